#pragma once
// Monthly temperature of a zone of the project tree.

#include "calc/routines/base/mensili.h"

class Pratica;
namespace db { class Table; }

// From the zone row the cursor stands on: a heated zone (TIPO 1) TEMPERATURAINTERNA
// (TEMPERATURAINTERNA_RFC with `raffrescamento`) in every month; an unheated zone (TIPO 9)
// evaluated by the standard factor (TIPOVALUTAZIONE 2) 20 °C less the factor of FATTOREBTRX
// times the difference to DATI's outdoor temperature of the month, otherwise its own monthly
// GLASER_TEMP_ values. Rows of any other kind leave the values as they were.
void TemperatureMensiliRecordZona(db::Table &zona, db::Table &dati, const NomiMesi &mesi, bool raffrescamento,
                                  Mensili &temperature);

// The same for a zone key, on cursors of its own; a key with no row throws ErroreCalcolo.
void LeggiTemperatureMensiliZona(Pratica &pratica, qint64 zona, const NomiMesi &mesi, bool raffrescamento,
                                 Mensili &temperature);
