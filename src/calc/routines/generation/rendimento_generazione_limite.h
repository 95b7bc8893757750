#pragma once
// Monthly limit of the seasonal generation efficiency that the engine's generation step
// checks, by the rules in force at the project's application date.

#include "calc/routines/base/mensili.h"

#include <functional>

namespace db { class Table; }

// The reference building's generation efficiency (a fraction) for space heating.
using LettoreEfficienzaRiferimento = std::function<double()>;

// Fills the twelve limits (%, the same every month): from 1 October 2015 the reference
// building's efficiency; before, 100 / ELE_FP_NREN when the specific need (kWh per m² of the
// plant's floor area for dwellings, per m³ otherwise) is above the climate zone's threshold,
// else 75 + 3 log10(P) (4 log10(P) for public buildings) with P the zones' design loss in kW.
// Throws ErroreCalcolo when the rule in force has no value (no design loss, no electricity
// factor). `energia` is in MJ; EDIFICIO keeps its row.
void CalcolaRendimentoGenerazioneLimite(Mensili &limiti, double energia, db::Table &dati, db::Table &edificio,
                                        const LettoreEfficienzaRiferimento &riferimento);
