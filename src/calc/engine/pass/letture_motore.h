#pragma once
// Look-ups of the project that the engine's steps and the routines below it share.

#include "calc/engine/results/riferimento_edificio.h"
#include "calc/routines/base/mensili.h"

class Pratica;
class FinestraProgetto;

// Monthly temperature of a zone (TEMPERATURAINTERNA, or _RFC in cooling) or of an unheated
// space (standard evaluation: 20 − btr·(20 − outdoor); otherwise its own GLASER_TEMP_), in the
// order of the names given; `temperature` is left as it is for an unknown key or another kind.
// The window's EDIFICIO keeps its record, handlers and controls.
void LeggiTemperatureMensiliZona(Pratica &pratica, FinestraProgetto &finestra, qint64 idZona, const NomiMesi &mesi,
                                 Mensili &temperature, bool raffrescamento);

// FP_NREN of the natural-gas carrier of the shared archive; 1.05 without one.
double LeggiFattoreEnergiaPrimariaMetano(Pratica &pratica);
