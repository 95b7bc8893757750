#pragma once
// The tree of the air ducts of a plant (table CONDOTTEARIA, through PADRE and ORDINE): its
// root, the air-handling unit "U.T.A." (TIPOCONDOTTA "0"), new, duplicated and deleted ducts,
// and which inputs of a duct take input. The cursor given is the dialog's, filtered on the
// plant (and zone) whose tree it shows.

#include "platform/db/table.h"

#include <QString>

// Appends the root of the plant when the cursor shows none; true when it did.
bool CreaRadiceCondotte(db::Table &condotte, qint64 impianto);

// A new duct under the row of key `padre` (nothing, false, when the cursor does not show it):
// at the end of its children, starting as a copy of the last of them (or of the parent), of
// the parent's kind ("2", supply, under the root), described "Nuova condotta aria" with a
// served zone at 20 °C. The cursor stays on the new duct.
bool InserisciCondotta(db::Table &condotte, qint64 padre, qint64 impianto, qint64 zona);

// A copy of the current duct (same parent, position and data); a root copied becomes a supply
// duct. False without a current row.
bool DuplicaCondotta(db::Table &condotte);

// Deletes the current duct and every duct below it in the whole table; false without a
// current row.
bool EliminaCondotta(db::Table &condotte);

// True when some row of the whole table has the duct as parent.
bool CondottaConFigli(db::Table &condotte, qint64 chiave);

// Which inputs of the detail panel take input for the current duct.
struct StatoDettaglioCondotta {
    bool dati = false;     // every editor and button; none for the root
    bool portata = false;  // PORTATAARIA and T_ZONASERVITA: leaves only
    bool zona = false;     // ZONAUBICAZIONE: inside rooms heated or not
};
StatoDettaglioCondotta RegolaDettaglioCondotta(bool radice, bool conFigli, const QString &ubicazione);
