#pragma once
// The note of the climate page when the site has no climate station in the archives: what the
// calculation needs of the project's own climate (ValoriClimaMancanti, the calculation's own list)
// and which of it is still missing.

#include "calc/routines/climate/clima_digitato.h"

#include <QString>

// The text the page shows above the table.
QString TestoClimaMancante(const ClimaMancante &mancanti, bool conVento);
// The longest text the page can show above the table (every row with eleven months missing, the
// single values too): the room it keeps for the text, so that the table below does not move.
QString TestoClimaMancantePiuLungo();
