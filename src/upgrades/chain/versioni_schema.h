#pragma once
// Where project documents and the shared archives keep their schema version, and the routines
// that read and stamp it. Each opens its own cursor for the call: none keeps a table open.

#include <QString>

// DATI VERSIONEDATABASE of the folder as text, or "3.02c" when DATI has no field
// CALCOLIREALTIME (tables older than that version), whatever VERSIONEDATABASE holds; empty
// when the field or the row is empty, which is older than every version. A folder without
// DATI passes the database's error on (db::Error).
QString LeggiVersionePratica(const QString &cartella);
// Writes the current version into the row of DATI when the stored one differs from it
// without regard to letter case ("8.01S" stays, and still counts as older); a DATI without a
// row stays empty.
void ScriviVersionePratica(const QString &cartella);

// The folder of the shared archives: "ARCHIVI2015" below SystemPath2015.
QString CartellaArchiviCondivisi();
// VERSIONEARCHIVI of the first record of MATERIALI (in its primary order) in the shared
// archives, or "5.02b" when MATERIALI has no such field; empty when the field or the table is
// empty. Archives without MATERIALI pass the database's error on (db::Error).
QString LeggiVersioneArchivi();
// Writes the current version into that record when the stored one differs from it without
// regard to letter case; an empty MATERIALI stays empty.
void ScriviVersioneArchivi();
