#pragma once
// Small services of the CAD program: the file copy that asks before overwriting and the two
// routines for tables of the embedded database.

#include <QString>

namespace db {
class Table;
}

namespace cad {

// Copies source onto destination. With `conferma` an existing destination is replaced only
// after "OK" to "Il file <destination> è già presente. Sostituire con il nuovo file?". The new
// file takes the destination's place only once it is complete, so a failed copy leaves the old
// one. True when the copy succeeded.
bool CopiaFileConConferma(const QString &sorgente, const QString &destinazione, bool conferma);

// Posts a table that is open and in edit or insert state; does nothing otherwise.
void PostaTabellaInModifica(db::Table &tabella);
// Drops the table of that name from the in-memory database "MEMORY" when it is there.
void EliminaTabellaMemoriaCAD(const QString &nomeTabella);

}  // namespace cad
