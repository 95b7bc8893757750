#pragma once
// The energy carriers of the shared archives (COMBUSTIBILI): a flat table that every project
// reads, finding a carrier by its DESCRIZIONE. The verbs of its window.

#include "platform/db/table.h"

#include <QString>

// A carrier "Nuovo combustibile" in kg with heating values 0, posted; its key.
qint64 AppendiCombustibile(db::Table &combustibili);
// The current carrier after "Eliminare il combustibile selezionato?" (Cancel the default);
// false on an empty table or when the user cancels.
bool EliminaCombustibile(db::Table &combustibili);
// A copy of every field of the current carrier, named as it followed by " (copia)" (the name
// shortened to leave room for it), posted and current; its key, 0 on an empty table.
qint64 DuplicaCombustibile(db::Table &combustibili);

// The physical states of STATO, by value 0 to 3: "-", "Solido", "Liquido", "Gassoso".
QString TestoStatoCombustibile(int stato);
