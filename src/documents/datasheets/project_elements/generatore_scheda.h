#pragma once
// What the generator sheet shows of one generator, in both media: its kind, its description
// and the rows of its characteristics table, those of its kind's section (a heat pump of
// either method, district heating, photovoltaic, solar thermal of either method, cogenerator,
// hot-water heater, and every other kind as a boiler) followed by the distribution, fluid
// and fuel rows.

#include "documents/datasheets/common/contenuto_scheda.h"

#include "platform/db/table.h"

struct ContenutoGeneratore {
    QString tipo;         // TIPOGENERATORE
    QString descrizione;  // DESCRIZIONE
    RigheScheda righe;
};

// The generator on which `generatori` stands; its cogeneration units are read from COGENERATORI
// of the same database, the reflectance of the surroundings from the project's DATI row.
ContenutoGeneratore ContenutoSchedaGeneratore(db::Table &generatori, db::Table &dati, Supporto supporto);
