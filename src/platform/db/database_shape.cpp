#include "platform/db/database.h"

#include "platform/db/database_internal.h"
#include "platform/db/error.h"
#include "platform/db/schema_sql.h"
#include "platform/db/schema_text.h"
#include "platform/db/statement.h"

#include <algorithm>
#include <sqlite3.h>

namespace db {

// Returns null when the table does not exist. The shape is shared and const: a caller holding one
// keeps it intact after the cache has moved on to a newer one.
std::shared_ptr<const TableShape> Database::tableShape(const QString &table) const
{
    // Every cursor opened needs the definition: it is read once, and after a change of the
    // schema (of any table, by anyone) only checked against what the table's schema rows say.
    const std::pair<qint64, qint64> versione = schemaVersion();
    const bool versioneLetta = versione.first >= 0 && versione.second >= 0;
    const QString key = table.toUpper();
    auto known = shapes_.find(key);
    if (known != shapes_.end() && versioneLetta && known->second.checkedAt == versione)
        return known->second.shape;
    // Without a known version the {-1, -1} pair makes storedDefinition() read this table's rows
    // alone and keep nothing.
    const StoredDefinition definizione = storedDefinition(table, versioneLetta ? versione : std::pair<qint64, qint64>{-1, -1});
    const QString &real = definizione.realName;
    // No row of type 'table' bears this name (a view does not count), so a shape kept from before
    // is dropped.
    if (real.isEmpty()) {
        if (known != shapes_.end())
            shapes_.erase(known);
        return nullptr;
    }
    // The schema changed, but not for this table: creating another table, for example, raises the
    // version and leaves these rows alike. The old shape stays and takes the new stamp, so the
    // next call returns at the first test.
    if (known != shapes_.end() && known->second.definition == definizione.rows) {
        if (versioneLetta)
            known->second.checkedAt = versione;
        return known->second.shape;
    }
    auto shape = std::make_shared<TableShape>();
    shape->realName = real;
    if (!shapeFromText(definizione, *shape)) {  // written by other SQL: SQLite says what it holds
        // shapeFromText() may have filled part of the shape before giving up. readFieldDefs()
        // appends to affinity, so the list must be empty here or the affinities would no longer
        // line up with the fields; fields and indexes are replaced whole.
        shape->affinity.clear();
        shape->fields = readFieldDefs(real, shape.get());
        shape->indexes = readIndexDefs(real);
    }
    const size_t n = shape->fields.size();
    shape->quoted.reserve(n);
    shape->selected.reserve(n);
    shape->index.reserve(qsizetype(n));
    shape->latin1Index.reserve(n);
    for (int i = 0; i < int(n); ++i) {
        const FieldDef &f = shape->fields[size_t(i)];
        // Names as this layer writes them, ASCII without lower-case letters, are their own upper
        // case and their own Latin-1 text: no look at Unicode's tables, no conversion.
        const bool plain = std::all_of(f.name.begin(), f.name.end(), [](QChar c) {
            // A double quote also rules a name out, because quotedPlain() does not double the
            // quotes inside a name.
            return c.unicode() < 0x80 && !(c >= u'a' && c <= u'z') && c != u'"';
        });
        const QString upper = plain ? f.name : f.name.toUpper();
        shape->index.insert(upper, i);
        if (plain) {
            std::string latin1(size_t(upper.size()), '\0');
            std::transform(upper.begin(), upper.end(), latin1.begin(), [](QChar c) { return char(c.unicode()); });
            shape->latin1Index.emplace(std::move(latin1), i);
        } else {
            shape->latin1Index.emplace(upper.toStdString(), i);
        }
        if (f.type == FieldType::AutoInc)
            shape->autoInc = i;
        shape->quoted.push_back(plain ? quotedPlain(f.name, u"\"") : quoteName(f.name));
        // The unary plus leaves the value as it is, but makes the term an expression instead of a
        // bare column: field NOME gives "NOME" in quoted and +"NOME" in selected.
        shape->selected.push_back(plain ? quotedPlain(f.name, u"+\"") : QLatin1Char('+') + shape->quoted.back());
    }
    // One flag per field, set whatever the field's place in an index: with fields A, B, C and one
    // index on "C;A" the flags are 1, 0, 1. The autoincrement field is flagged apart, since it
    // needs no entry in the index list.
    shape->indexed.assign(n, 0);
    for (const IndexDef &ix : shape->indexes)
        for (const QString &name : ix.fieldList())
            if (const auto f = shape->index.find(name.trimmed().toUpper()); f != shape->index.end())
                shape->indexed[size_t(*f)] = 1;
    if (shape->autoInc >= 0)
        shape->indexed[size_t(shape->autoInc)] = 1;
    // The stamp is the version read before the rows were. If another connection changes the schema
    // in between, the stamp is already old and the next call compares again.
    KnownShape &entry = shapes_[key];
    entry.shape = shape;
    entry.definition = definizione.rows;
    entry.checkedAt = versioneLetta ? versione : std::pair<qint64, qint64>{-1, -1};
    return shape;
}

namespace {

// Letters outside ASCII stay as they are, so "città" becomes "CITTà". The whole-schema map thus
// finds a table by the same rule as the filtered query.
QString AsciiUpper(QByteArrayView name)  // as COLLATE NOCASE folds
{
    QByteArray upper = name.toByteArray();
    for (char &c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return QString::fromUtf8(upper);
}

// The view points into the statement's own memory, so it must be used or copied before the next
// step. The text is fetched before its length, because fetching may convert the value. An SQL NULL
// gives a null view, which addRow tells apart from an empty text.
QByteArrayView ColumnText(sqlite3_stmt *h, int c)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(h, c));
    return p ? QByteArrayView(p, sqlite3_column_bytes(h, c)) : QByteArrayView();
}

} // namespace

Database::StoredDefinition Database::storedDefinition(const QString &table, std::pair<qint64, qint64> version) const
{
    // The table's own row, its indexes' and its triggers', in the order they were made; and the
    // connection's temporary triggers on it. The texts are compared as stored, without conversion.
    auto *self = const_cast<Database *>(this);
    // a row of the schema (type, name, sql) into the definition of its table
    const auto addRow = [](StoredDefinition &d, QByteArrayView type, QByteArrayView name, QByteArrayView sql) {
        // The NUL after each part keeps the borders visible: "ab", "c" and "a", "bc" would
        // otherwise leave the same bytes and hide a change.
        for (const QByteArrayView part : {type, name, sql}) {
            d.rows.append(part);
            d.rows.append('\0');
        }
        if (type == "table" && d.realName.isEmpty()) {
            d.realName = QString::fromUtf8(name);
            d.createTable = sql.toByteArray();
        } else if (type == "index" && !sql.isNull()) {
            // Indexes SQLite makes by itself for UNIQUE or PRIMARY KEY have no SQL. They count in
            // the compared rows but not in the list of indexes.
            d.indexes.emplace_back(QString::fromUtf8(name), sql.toByteArray());
        } else if (type == "trigger") {
            d.triggers = true;
        }
    };
    // With a known version, one pass reads the rows of all tables, and further tables are answered
    // from the map while the version holds. MEMORY is read table by table.
    const bool whole = !memory_ && version.first >= 0 && version.second >= 0;
    if (whole && schemaRowsVersion_ == version) {
        const auto it = schemaRows_.find(AsciiUpper(table.toUtf8()));
        return it == schemaRows_.end() ? StoredDefinition() : it->second;
    }
    const QString filter = whole ? QString() : QStringLiteral(" WHERE tbl_name = ?1 COLLATE NOCASE");
    const QString tempFilter = whole ? QString() : QStringLiteral(" AND tbl_name = ?1 COLLATE NOCASE");
    std::unordered_map<QString, StoredDefinition> rows;
    StoredDefinition single;
    const auto into = [&](QByteArrayView tblName) -> StoredDefinition & { return whole ? rows[AsciiUpper(tblName)] : single; };
    {
        Statement &s = self->cached(QStringLiteral("SELECT type, name, sql, tbl_name FROM %1.sqlite_master%2 ORDER BY rowid")
                                        .arg(schemaOf(*this), filter));
        StatementUse use(s);
        if (!whole)
            s.bind(1, table);
        sqlite3_stmt *h = s.handle();
        while (s.step())
            addRow(into(ColumnText(h, 3)), ColumnText(h, 0), ColumnText(h, 1), ColumnText(h, 2));
    }
    Statement &s = self->cached(
        QStringLiteral("SELECT name, sql, tbl_name FROM temp.sqlite_master WHERE type = 'trigger'%1 ORDER BY rowid").arg(tempFilter));
    StatementUse use(s);
    if (!whole)
        s.bind(1, table);
    sqlite3_stmt *h = s.handle();
    while (s.step()) {
        StoredDefinition &d = into(ColumnText(h, 2));
        // The length is given because the literal holds a NUL. The mark keeps a temporary trigger
        // from comparing equal to one of the database's own with the same name and text.
        d.rows.append("temp\0", 5);
        for (const QByteArrayView part : {ColumnText(h, 0), ColumnText(h, 1)}) {
            d.rows.append(part);
            d.rows.append('\0');
        }
        d.triggers = true;
    }
    if (!whole)
        return single;
    // Map and version are replaced together, after both reads are through, so the version never
    // vouches for rows of another state.
    schemaRows_ = std::move(rows);
    schemaRowsVersion_ = version;
    const auto it = schemaRows_.find(AsciiUpper(table.toUtf8()));
    return it == schemaRows_.end() ? StoredDefinition() : it->second;
}

bool Database::shapeFromText(const StoredDefinition &d, TableShape &shape)
{
    if (d.triggers || !fieldsFromCreateTable(d.createTable, shape.fields, shape.affinity))
        return false;
    // No defaults in what this layer writes, and no triggers: a new row holds what was written.
    shape.insertsAsWritten = true;
    std::vector<IndexDef> indexes;
    for (const auto &[name, sql] : d.indexes) {
        IndexDef ix;
        // An index whose name does not parse is left out of the shape without failing it. One
        // whose name parses but whose SQL does not makes the whole text route fail.
        if (!parseIndexName(name, ix))
            continue;
        QStringList columns;
        if (!columnsFromCreateIndex(sql, columns, ix.unique, ix.descending))
            return false;
        // The columns as the table names them, as SQLite gives them back.
        for (QString &c : columns) {
            const FieldDef *f = findDef(shape.fields, c);
            if (!f)
                return false;
            c = f->name;
        }
        ix.fields = columns.join(QLatin1Char(';'));
        indexes.push_back(std::move(ix));
    }
    shape.indexes = std::move(indexes);
    return true;
}

// Turns the null of tableShape() into a NotFound error. fieldDefs() and indexDefs() then return
// copies, which do not depend on the cache.
static std::shared_ptr<const TableShape> requireShape(const Database &d, const QString &table)
{
    auto shape = d.tableShape(table);
    if (!shape)
        throw Error(QStringLiteral("La tabella \"%1\" non esiste nel database \"%2\"").arg(table, d.displayName()), Error::Kind::NotFound);
    return shape;
}

std::vector<FieldDef> Database::fieldDefs(const QString &table) const { return requireShape(*this, table)->fields; }
std::vector<IndexDef> Database::indexDefs(const QString &table) const { return requireShape(*this, table)->indexes; }

// Given a shape, it also appends each column's affinity and settles insertsAsWritten, which a
// default or a trigger makes false.
std::vector<FieldDef> Database::readFieldDefs(const QString &real, TableShape *shape) const
{
    std::vector<FieldDef> out;
    bool defaults = false;
    {
        // One statement for every table of the connection: the table's name is bound.
        Statement &s = const_cast<Database *>(this)->cached(
            QStringLiteral("SELECT name, type, pk, dflt_value IS NOT NULL FROM pragma_table_info(?1, ?2)"));
        StatementUse use(s);
        s.bind(1, real);
        // Bound as a value, the schema name goes without quotes; schemaOf() quotes it for use
        // inside SQL text.
        s.bind(2, memory_ ? kMemoryName : QStringLiteral("main"));
        sqlite3_stmt *h = s.handle();
        while (s.step()) {
            const QByteArrayView declared(reinterpret_cast<const char *>(sqlite3_column_text(h, 1)), sqlite3_column_bytes(h, 1));
            out.push_back(fieldFromDeclared(
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(h, 0)), sqlite3_column_bytes(h, 0)), declared,
                sqlite3_column_int(h, 2) > 0));
            if (shape)
                shape->affinity.push_back(columnAffinity(declared));
            defaults = defaults || sqlite3_column_int(h, 3) != 0;
        }
    }
    if (shape) {
        Statement &t = const_cast<Database *>(this)->cached(
            QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE "
                           "UNION ALL SELECT 1 FROM temp.sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE")
                .arg(schemaOf(*this)));
        StatementUse use(t);
        t.bind(1, real);
        shape->insertsAsWritten = !defaults && !t.step();
    }
    return out;
}

// SQLite raises schema_version at each schema change, whichever connection makes it. The temporary
// schema has its own counter, needed because temporary triggers belong to the definition too.
std::pair<qint64, qint64> Database::schemaVersion() const
{
    auto *self = const_cast<Database *>(this);
    const auto read = [](Statement &v) {
        StatementUse use(v);
        return v.step() ? v.columnInt(0) : qint64(-1);
    };
    const qint64 own = read(self->cached(QStringLiteral("PRAGMA %1.schema_version").arg(schemaOf(*this))));
    return {own, read(self->cached(QStringLiteral("PRAGMA temp.schema_version")))};
}

std::vector<IndexDef> Database::readIndexDefs(const QString &real) const
{
    // Every key column of every index of the table made by CREATE INDEX, in the order the
    // indexes were made: one statement for every table of the connection.
    Statement &s = const_cast<Database *>(this)->cached(
        QStringLiteral("SELECT m.name, l.\"unique\", x.name, x.\"desc\" FROM %1.sqlite_master m "
                       "JOIN pragma_index_list(?1, ?2) l ON l.name = m.name JOIN pragma_index_xinfo(m.name, ?2) x "
                       "WHERE m.type = 'index' AND m.tbl_name = ?1 AND m.sql IS NOT NULL AND x.key "
                       "ORDER BY m.rowid, x.seqno").arg(schemaOf(*this)));
    StatementUse use(s);
    s.bind(1, real);
    s.bind(2, memory_ ? kMemoryName : QStringLiteral("main"));
    std::vector<IndexDef> out;
    QString current;
    bool kept = false;  // the current index's name is one this layer writes
    QStringList cols;
    // Rows come one per key column, grouped by index, so an index is complete when the name
    // changes or the rows end. Rows (X, A), (X, B), (Y, C) give "A;B" and "C". The columns of an
    // index not kept are gathered and thrown away; testing kept also guards out.back() while the
    // list is still empty.
    const auto finish = [&] {
        if (kept)
            out.back().fields = cols.join(QLatin1Char(';'));
        cols.clear();
    };
    sqlite3_stmt *h = s.handle();
    while (s.step()) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(h, 0)), sqlite3_column_bytes(h, 0));
        if (name != current) {
            finish();
            current = name;
            IndexDef ix;
            kept = parseIndexName(name, ix);
            if (kept) {
                ix.unique = sqlite3_column_int(h, 1) != 0;
                ix.descending = sqlite3_column_int(h, 3) != 0;  // of the first key column
                out.push_back(ix);
            }
        }
        cols << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(h, 2)), sqlite3_column_bytes(h, 2));
    }
    finish();
    return out;
}
} // namespace db
