#pragma once
// Monthly temperature of a zone of the project tree.

#include "calc/routines/mensili.h"

class Pratica;

// A heated zone: TEMPERATURAINTERNA (TEMPERATURAINTERNA_RFC with `raffrescamento`) in every
// month; an unheated zone evaluated by the standard factor (TIPOVALUTAZIONE 2): 20 °C less the
// factor of FATTOREBTRX times the difference to the month's outdoor temperature; any other
// unheated zone its own monthly GLASER_TEMP_ values. A zone key with no row throws ErroreCalcolo.
void LeggiTemperatureMensiliZona(Pratica &pratica, qint64 zona, const NomiMesi &mesi, bool raffrescamento,
                                 Mensili &temperature);
