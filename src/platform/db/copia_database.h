#pragma once
// A whole folder database copied into another folder, consistently.

#include "platform/db/database.h"

#include <QString>

namespace db {

// Writes the database, as its connection sees it (the rows still in its log included), into the
// folder's TABELLE.DB by SQLite's online backup: never a plain copy of a file that the log may
// still complete. The folder is made when missing; a folder that already holds a database file,
// or the database's own folder, is refused.
void CopiaDatabaseInCartella(Database &origine, const QString &cartella);

} // namespace db
