#pragma once
// Generation efficiencies of the reference building, from the archive table "EtaGn_EdRef".

#include "platform/db/table.h"

// The efficiency of the service (1 heating H, 2 cooling C, 3 hot water W) for the generator
// type of the table's TIPOGENERATORE; `inSitu` gets the row's INSITU. A type with no row
// throws ErroreCalcolo.
double LeggiEfficienzaGenerazioneRiferimento(double &inSitu, int servizio, int tipoGeneratore, db::Table &generatore);
