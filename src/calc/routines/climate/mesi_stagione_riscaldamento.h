#pragma once
// The legal heating season of a climate zone as twelve month entries from its first month.

#include "calc/routines/base/mensili.h"

#include <QString>

// Month names from the season's first month on, wrapping after December; heating days and
// days of the month for the season's months, 0 for the entries after the season. Returns
// the number of season months.
int ImpostaMesiStagioneRiscaldamento(const QString &zonaClimatica, NomiMesi &mesi, GiorniMensili &giorniRiscaldati,
                                     GiorniMensili &giorniMese);
