#pragma once
// Look-ups of the project that the engine's steps and the routines below it share.

#include "calc/routines/mensili.h"

class Pratica;
class FinestraProgetto;

// Monthly temperature of a zone (TEMPERATURAINTERNA, or _RFC in cooling) or of an unheated
// space (standard evaluation: 20 − btr·(20 − outdoor); otherwise its own GLASER_TEMP_), in the
// order of the names given; `temperature` is left as it is for an unknown key or another kind.
// The window's EDIFICIO keeps its record, handlers and controls.
void LeggiTemperatureMensiliZona(Pratica &pratica, FinestraProgetto &finestra, qint64 idZona, const NomiMesi &mesi,
                                 Mensili &temperature, bool raffrescamento);

// Distribution kind of the reference building: 1 no air distribution, 2 air only, 3 air with
// a hydronic distribution.
int LeggiTipoDistribuzioneRiferimento(Pratica &pratica);
// Utilisation efficiency of the reference building: heating and cooling 0.81, 0.83 or 0.82 by
// distribution kind; hot water (and any other service) 0.7.
double LeggiEfficienzaUtilizzazioneRiferimento(int servizio, Pratica &pratica);

// FP_NREN of the natural-gas carrier of the shared archive; 1.05 without one.
double LeggiFattoreEnergiaPrimariaMetano(Pratica &pratica);

// The placeholder generator "IMPIANTO RISCALDAMENTO ASSENTE" is in the project; with
// `soloGeneratoreRiscaldamento`, only when it is the one generator serving heating.
bool ControllaImpiantoRiscaldamentoAssente(Pratica &pratica, bool soloGeneratoreRiscaldamento);
