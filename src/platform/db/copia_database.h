#pragma once
// A whole folder database copied into another folder, consistently.

#include "platform/db/database.h"

#include <QString>

namespace db {

// Both copies are SQLite's online backup, read in one transaction: one state of the database,
// the rows still in its log included, whatever another program writes meanwhile (never a plain
// copy of a file that the log may still complete). The copy goes into a temporary file beside
// the folder's TABELLE.DB and takes that name only once whole and on the disk: a copy that fails
// (a full disk) leaves the folder as it was and throws db::Error with the reason. The folder is
// made when missing; a folder that already holds a database, or the database's own folder, is
// refused.

// Writes the database, as its connection sees it, into the folder.
void CopiaDatabaseInCartella(Database &origine, const QString &cartella);

// Writes the database of the folder `origine` into the folder `cartella`, reading it as it
// stands on disk and writing nothing of `origine`: for a folder the program does not own (the
// archives of another installation), of any storage format. A folder without a database file is
// refused (Error::Kind::NotFound), a file that is no database too (Error::Kind::Open).
void CopiaDatabaseDiCartella(const QString &origine, const QString &cartella);

} // namespace db
