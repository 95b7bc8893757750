#pragma once
// Monthly heat losses of the air ducts of a plant, from the temperatures the duct walk left
// in CONDOTTEARIA.

#include "calc/routines/base/mensili.h"
#include "platform/db/table.h"

class Pratica;

// Wh per month in `perdite` (cleared first) for the ducts of the plant in `condotte`, with
// the plant's mean ventilation factor and the ventilation time fraction of the project's
// first zone category (both worked out by the caller); writes each duct's surrounding
// temperatures. The cursor's filter is switched off at the end.
void CalcolaPerditeCondotteImpianto(Pratica &pratica, qint64 impianto, const NomiMesi &mesi, const GiorniMensili &giorni,
                                    Mensili &perdite, db::Table &condotte, double fattoreVentilazione,
                                    double frazioneTempo);
