#pragma once
// Electric boiler: monthly generation efficiency from its loss to the surroundings.

#include "calc/routines/base/mensili.h"

class Pratica;
namespace db { class Table; }

// The declared loss factor, or 1.5 - 0.44·log10(P_N) and never below 0: a per cent of the
// nominal power at the rating temperature difference. ErroreCalcolo without a positive power.
double CalcolaFattorePerditaCaldaiaElettrica(db::Table &generatore);

// For each month with heating need, the efficiency η_H in per cent; a month without need
// sets z to 0 and leaves η_H. Inside the heated space the loss is returned and η_H is 100;
// elsewhere η_H is the heat over the electricity taken, never above 100.
void CalcolaCaldaiaElettrica(const Mensili &qNeedH, const Mensili &acs, Mensili &z, Mensili &nonUsato,
                             Mensili &etaH, const NomiMesi &mesi, const GiorniMensili &giorniRiscaldamento,
                             db::Table &generatore, Pratica &pratica);
