#pragma once
// Lookups of the reference building and plant tests that the engine, the exports and the
// verifications share.

#include <QString>

class Pratica;
struct StatoCalcolo;

// 1 no air distribution, 2 air distribution alone, 3 air and hydronic distribution, from the
// building row (the first of EDIFICIO) of the work folder.
int LeggiTipoDistribuzioneRiferimento(Pratica &pratica);

// Utilisation efficiency of the reference building (Table 7 of Appendix A of DM 26/06/2015,
// held in the source): heating (1) and cooling (2) 0.81, 0.83 or 0.82 by the distribution
// kind; any other service (hot water) 0.70.
double LeggiEfficienzaUtilizzazioneRiferimento(int servizio, Pratica &pratica);
// The same in a pass, whose steps change neither the building's distribution nor its pipes: the
// distribution kind is read once for the pass.
double EfficienzaUtilizzazioneRiferimentoPassaggio(int servizio, StatoCalcolo &s);

// A plant heated only by the placeholder generator, under the 2015 rules: the reference
// building's utilisation efficiency stands for its emission, regulation and distribution.
bool UtilizzazioneRiferimento(const StatoCalcolo &s);

// CATEGORIAZONA of the first thermal zone of the work folder; "E1 (1)" when there is none.
void LeggiCategoriaPrimaZona(const QString &cartellaPratica, QString &categoria);

// A placeholder generator "IMPIANTO RISCALDAMENTO ASSENTE" among the project's generators; with
// `soloGeneratoreRiscaldamento`, only when it is the one generator that serves heating.
bool ControllaImpiantoRiscaldamentoAssente(Pratica &pratica, bool soloGeneratoreRiscaldamento);

// A simulated hot-water boiler ("BOLLITORE PER A.C.S." with ACSSIMULATA) among the generators.
bool ControllaBollitoreACSSimulato(Pratica &pratica);
