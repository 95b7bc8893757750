#pragma once
// Declarative table layouts: the field rows and index rows of one table, and the one
// routine that turns them into a table of a database.

#include "platform/db/database.h"
#include "platform/db/types.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace schema {

// One row of a field list. A name may stand for a series:
//   "NAME_<mese>" -> NAME_GEN .. NAME_DIC (the twelve MesiAbbreviati, calendar order)
//   "NAME<1..12>" -> NAME1 .. NAME12 (the range is inclusive)
struct FieldRow {
    const char *name = nullptr;
    db::FieldType type = db::FieldType::Unknown;
    int size = 0;  // length of a String, decimals of a BCD; 0 for the other types
};

enum class IndexKind { Plain, Primary, Unique };

struct IndexRow {
    const char *name;    // empty for the primary index
    const char *fields;  // "A;B;C"
    IndexKind kind = IndexKind::Plain;
};

struct TableLayout {
    std::span<const FieldRow> fields;
    std::span<const IndexRow> indexes;  // empty: the table has no index at all
};

// Lists of rows one after the other: a twin's own fields after those of its table, or the
// parts that several layouts share.
template <std::size_t... N>
constexpr std::array<FieldRow, (N + ...)> joinRows(const FieldRow (&...parts)[N])
{
    std::array<FieldRow, (N + ...)> rows{};
    std::size_t at = 0;
    ((std::copy(parts, parts + N, rows.begin() + at), at += N), ...);
    return rows;
}

// The names a row's name stands for, in order (one name when it is no series).
QStringList expandName(const QString &pattern);

std::vector<db::FieldDef> expandFields(std::span<const FieldRow> rows);
std::vector<db::IndexDef> indexDefs(std::span<const IndexRow> rows);

// Creates the table with the layout's fields and indexes. A table of that name that
// already exists is left as it is and the creation refused (db::Error, Kind::Exists).
void createTable(db::Database &database, const QString &table, const TableLayout &layout);
// The same in the database of a creator's `directory` (a folder or "MEMORY"), returned.
db::DatabasePtr createTable(const QString &directory, const QString &table, const TableLayout &layout);
// The same, but a table of that name is dropped first, rows and all.
db::DatabasePtr recreateTable(const QString &directory, const QString &table, const TableLayout &layout);

// The element set keeps its keys when copied to the clipboard: made in the database named
// exactly "MEMORY" (letter case counts; "memory" or a leading backslash do not), IDUNICO is a
// plain Integer.
db::DatabasePtr createElementTable(const QString &directory, const QString &table,
                                   const TableLayout &layout);

// The table of the element set for heated zones, or its twin for unheated ones ("NON_RISC").
QString elementTableName(const char *table, bool riscaldato);

// One value of an initial record; a series name gives the value to every field of the series.
struct InitialValue {
    const char *field;
    QVariant value;
};
using InitialRecord = std::initializer_list<InitialValue>;

// Appends and posts the records in order; the fields a record does not name stay null.
void appendRecords(const db::DatabasePtr &database, const QString &table,
                   std::initializer_list<InitialRecord> records);

} // namespace schema
