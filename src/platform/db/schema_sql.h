#pragma once
// How field and index definitions are written into SQLite and read back.
//
// The declared column type records the field type and size:
//   String(n) VARCHAR(n)   SmallInt SMALLINT   Integer INTEGER   Boolean BOOLEAN
//   Float FLOAT   BCD(d) BCD(d)   Date DATE   Time TIME   DateTime DATETIME
//   AutoInc INTEGER PRIMARY KEY AUTOINCREMENT   Memo TEXT   FmtMemo FMTTEXT
//   Blob BLOB   Graphic GRAPHIC_BLOB
// (each with the SQLite affinity that keeps its values as written). An index is
// named "<table>$pk$<name>" (primary) or "<table>$ix$<name>".

#include "platform/db/types.h"

#include <QByteArrayView>

#include <vector>

namespace db {

QString declaredType(const FieldDef &f);
FieldDef fieldFromDeclared(const QString &name, const QString &declared, bool primaryKey);
FieldDef fieldFromDeclared(const QString &name, QByteArrayView declared, bool primaryKey);  // UTF-8
// The affinity SQLite gives a column of this declared type: 'I', 'T', 'B', 'R' or 'N'.
char columnAffinity(const QString &declared);
char columnAffinity(QByteArrayView declared);  // UTF-8
QString createTableSql(const QString &sqlName, const QString &table, const std::vector<FieldDef> &fields);
QString indexSqlName(const QString &table, const IndexDef &ix);
bool parseIndexName(const QString &sqlIndexName, IndexDef &ix);
QString createIndexSql(const QString &schema, const QString &table, const IndexDef &ix, const std::vector<FieldDef> &fields);
// INSERT ... SELECT that moves the rows of a table into its restructured copy.
QString copyRowsSql(const QString &fromSql, const std::vector<FieldDef> &from, const QString &toSql,
                    const std::vector<FieldDef> &to);
// The old indexes that still make sense once the fields changed (renamed fields followed).
std::vector<IndexDef> indexesAfterRestructure(const std::vector<IndexDef> &old, const std::vector<FieldDef> &oldFields,
                                              const std::vector<FieldDef> &newFields);
const FieldDef *findDef(const std::vector<FieldDef> &fields, const QString &name);

} // namespace db
