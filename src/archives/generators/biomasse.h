#pragma once
// Biomass generators ("GENERATORE A BIOMASSA"): the monthly electricity of their auxiliaries
// by the load-dependent power of UNI/TS 11300-2 (prospetto B.4, formula B.18), and the
// routines that fill the generator row.

#include "archives/generators/mesi_motore.h"

#include "platform/db/table.h"

class Pratica;

// For the engine: the auxiliary electricity charged to heating and to hot water, MJ, split
// in the ratio of the two needs. The months' figures go through the MEMORY work table
// BIOMASSETEMP, dropped at the end.
void CalcolaBiomasseMensile(Mensili &auxH, Mensili &auxW, const Mensili &fabbisognoH, const Mensili &fabbisognoW,
                            const NomiMesi &mesi, const GiorniMesi &giorni, const GiorniMesi &giorniRiscaldamento,
                            db::Table &generatore, Pratica &pratica);

// POTENZANOMINALEINT from the nominal power (70 % with manual loading, else 30 %), posted;
// without a nominal power the user is told and nothing changes.
void ImpostaPotenzaMinimaBiomasse(db::Table &generatore);

// G + H × P^n.
double CalcolaFormulaB18(double p, double g, double h, double n);
// The auxiliary powers at full, intermediate and zero load (W) from the nominal power by
// prospetto B.4, posted; without a nominal power the user is told and nothing changes.
void CalcolaAusiliariProspettoB4(db::Table &generatore);

// Whether the plant node of the generator has a storage for the service it gives.
bool AccumuloPresenteBiomasse(Pratica &pratica, db::Table &generatore);
// The default share of the need covered by the biomass generator, per cent: 100 when the
// table holds only biomass, solar thermal and photovoltaic generators.
int PercentualeCoperturaBiomasse(Pratica &pratica, db::Table &generatore);
