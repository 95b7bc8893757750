#pragma once
// The calculation error list (table ERRORI of the project): every calculation step adds the
// errors it finds here; the verifications turn them into legal-check rows.
#include <QString>

namespace db { class Table; }

// Appends a row (DESCRIZIONE, IDRECORD, CODICERRORE) unless the table is closed or already
// holds a row with the same description (exact comparison).
void AggiungiErroreCalcolo(db::Table &errori, const QString &descrizione, int idRecord,
                           const QString &codice);
