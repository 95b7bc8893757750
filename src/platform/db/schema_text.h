#pragma once
// Reading back the definitions this layer writes (schema_sql.h) from the text SQLite stores for
// them: a table's fields and its indexes' columns without a PRAGMA statement for each table. A
// text of any other form (written by other SQL: defaults, constraints, bare names) is not read:
// the caller asks SQLite then.

#include "platform/db/types.h"

#include <QByteArrayView>
#include <QStringList>
#include <vector>

namespace db {

// The fields of `CREATE TABLE "T" ("F" TYPE[(n)] [PRIMARY KEY [AUTOINCREMENT]], ...)`, each with
// its column's affinity; false (and nothing set) for any other text.
bool fieldsFromCreateTable(QByteArrayView sql, std::vector<FieldDef> &fields, std::vector<char> &affinity);

// The key columns of `CREATE [UNIQUE] INDEX "I" ON "T" ("F" [ASC|DESC], ...)`, as written, and
// whether it is unique and its first column descending; false for any other text.
bool columnsFromCreateIndex(QByteArrayView sql, QStringList &columns, bool &unique, bool &descending);

} // namespace db
