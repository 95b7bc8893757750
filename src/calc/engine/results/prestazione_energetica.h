#pragma once
// The yearly non-renewable primary energy of each service (kWh) copied from the real
// building's result rows into the project: the building's into DATI, each zone's into its
// EDIFICIO record, so that they can be read without calculating the project again.

namespace db {
class Table;
}

void ScriviCampiPrestazioneEnergetica(db::Table &risultati, db::Table &risultatiRaffrescamento,
                                      db::Table &risultatiIlluminazione, db::Table &dati, db::Table &zone);
