#pragma once
// Monthly calculation of a heat-pump water heater (hot water only, no performance map:
// its nominal power and one declared COP serve every month). Energies in MJ, efficiencies
// in per cent.

#include "calc/routines/base/mensili.h"

class Pratica;
namespace db { class Table; }

// A production temperature above the maximum cut-off leaves the results as they were;
// ErroreCalcolo for a machine without nominal power.
void CalcolaScaldacquaPompaCalore(Mensili &eInW, Mensili &etaW, Mensili &eAuxW, const Mensili &qNeedW,
                                  Mensili &qIntW, const NomiMesi &mesi, const GiorniMensili &giorniACS,
                                  const GiorniMensili &giorniRiscaldamento, db::Table &generatore, Pratica &pratica);
