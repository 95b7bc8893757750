/*
 * Runs SQL statements with stored bindings and turns the rows of a SELECT into a table that can be
 * browsed. open() and selectInto() both go through materialize(), which reads all rows into
 * memory, works out the column definitions and writes a new table in one transaction. open() then
 * puts a cursor on that table, which lasts until close(); setSql(), the next open() and the
 * destructor call close() too. Bindings outlive a run and a change of text, until clearBindings().
 */
#include "platform/db/query.h"

#include "platform/db/error.h"
#include "platform/db/owner.h"
#include "platform/db/schema_sql.h"
#include "platform/db/statement.h"

#include <sqlite3.h>

namespace db {

namespace {

// Shared by all queries of the program, so that two results open together in MEMORY get different
// table names: __QUERY_1, __QUERY_2.
int gQueryCounter = 0;

// The definition of a result column: the source field's when the column is one, else
// from the values it holds.
FieldDef columnDef(const QString &name, const QString &declared, const std::vector<std::vector<QVariant>> &rows, int col)
{
    // SQLite gives a declared type just for a column taken straight from a table, not for an
    // expression. With false for the primary key, a source's AUTOINCREMENT field becomes a plain
    // Integer, so a join may repeat its values.
    if (!declared.isEmpty()) {
        FieldDef f = fieldFromDeclared(name, declared, false);
        if (f.type != FieldType::Unknown)
            return f;
    }
    // Nulls are passed over and leave no mark: 1 and null give Integer, 1 and 2.5 give Float, and
    // a column of nulls alone, or with no rows, falls through to Float.
    bool anyText = false, anyReal = false, anyInt = false, anyBlob = false;
    int longest = 1;
    for (const auto &r : rows) {
        const QVariant &v = r[size_t(col)];
        if (!v.isValid()) continue;
        switch (v.typeId()) {
        case QMetaType::LongLong: anyInt = true; break;
        case QMetaType::Double: anyReal = true; break;
        case QMetaType::QByteArray: anyBlob = true; break;
        default: anyText = true; longest = std::max(longest, int(v.toString().size())); break;
        }
    }
    // The order settles mixed columns: a blob outweighs text, and text outweighs numbers. A
    // longest text of 250 characters gives String(250), one of 251 gives Memo.
    if (anyBlob) return {name, FieldType::Blob, 0, {}};
    if (anyText) return longest <= 250 ? FieldDef{name, FieldType::String, 250, {}} : FieldDef{name, FieldType::Memo, 0, {}};
    if (anyInt && !anyReal) return {name, FieldType::Integer, 0, {}};
    return {name, FieldType::Float, 0, {}};
}

} // namespace

Query::Query(DatabasePtr database, TableOwner *owner) : db_(std::move(database)), owner_(owner) {}

Query::Query(DatabasePtr database, const QString &sql, TableOwner *owner) : Query(std::move(database), owner) { sql_ = sql; }

Query::~Query()
{
    // Also while an exception unwinds: a result table that cannot be dropped now (MEMORY
    // locked by a transaction) is left to the end of the program.
    try {
        close();
    } catch (const Error &) {
    }
}

// The bindings are kept, so a name the new text does not contain makes the next run throw in
// bindAll(), unless clearBindings() is called in between.
void Query::setSql(const QString &sql)
{
    close();
    sql_ = sql;
}

void Query::bind(const QString &name, const QVariant &value)
{
    // Binding a name again replaces its value, so the list holds one entry per name; names are
    // compared with case.
    for (auto &p : named_)
        if (p.first == name) { p.second = value; return; }
    named_.emplace_back(name, value);
}

void Query::bind(int position, const QVariant &value)
{
    for (auto &p : positional_)
        if (p.first == position) { p.second = value; return; }
    positional_.emplace_back(position, value);
}

void Query::clearBindings()
{
    named_.clear();
    positional_.clear();
}

namespace {
void bindAll(Statement &s, const std::vector<std::pair<QString, QVariant>> &named,
             const std::vector<std::pair<int, QVariant>> &positional)
{
    for (const auto &[name, value] : named)
        if (!s.bind(name, value))
            throw Error(QStringLiteral("Parametro \"%1\" non presente nell'istruzione SQL: %2").arg(name, s.sql()), Error::Kind::Sql);
    for (const auto &[pos, value] : positional)
        s.bind(pos, value);
}
} // namespace

int Query::exec()
{
    if (sql_.trimmed().isEmpty())
        throw Error(QStringLiteral("Istruzione SQL vuota"), Error::Kind::Sql);
    Database::forgetKeptRowsBefore(sql_);
    Statement &s = db_->cached(sql_);
    StatementUse use(s);
    bindAll(s, named_, positional_);
    // SQLite finishes a statement only when it is stepped to its end; rows it may return are
    // thrown away.
    while (s.step()) {}
    Database::touchAll();
    // Rows changed by triggers or foreign key actions are not in this count.
    return sqlite3_changes(db_->handle());
}

int Query::materialize(Database &target, const QString &table)
{
    Statement &s = db_->cached(sql_);
    // Rows are gathered before the target is touched, so the SELECT may read the very table that
    // is about to be replaced.
    std::vector<std::vector<QVariant>> rows;
    std::vector<FieldDef> defs;
    {
        StatementUse use(s);
        bindAll(s, named_, positional_);
        const int n = s.columnCount();
        // An UPDATE has no result columns and is refused here, before its first step, so it
        // changes nothing.
        if (n == 0)
            throw Error(QStringLiteral("L'istruzione SQL non restituisce righe: %1").arg(sql_), Error::Kind::Sql);
        while (s.step()) {
            std::vector<QVariant> r(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                r[size_t(i)] = s.column(i);
            rows.push_back(std::move(r));
        }
        // Column names must differ without regard to case: ID, id, ID become ID, id_1, ID_2.
        QStringList seen;
        for (int i = 0; i < n; ++i) {
            QString name = s.columnName(i);
            QString unique = name;
            for (int k = 1; seen.contains(unique, Qt::CaseInsensitive); ++k)
                unique = name + QStringLiteral("_%1").arg(k);
            seen << unique;
            defs.push_back(columnDef(unique, s.columnDeclType(i), rows, i));
        }
    }
    Database::Transaction t(target);
    target.dropTableIfExists(table);
    target.createTable(table, defs);
    QStringList cols;
    for (const auto &d : defs)
        cols << quoteName(d.name);
    // One placeholder per column, three columns giving VALUES (?,?,?); values are bound by
    // position, from 1.
    Statement ins(target.handle(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(target.sqlName(table), cols.join(','), QStringList(cols.size(), QStringLiteral("?")).join(',')));
    for (const auto &r : rows) {
        StatementUse use(ins);
        for (size_t i = 0; i < r.size(); ++i)
            ins.bind(int(i) + 1, r[i]);
        ins.step();
    }
    t.commit();
    Database::touchAll();
    return int(rows.size());
}

Table &Query::open()
{
    close();
    const DatabasePtr mem = Database::memory();
    // The name is stored before the table is made, so that close() can still drop the table if a
    // later step fails.
    resultTable_ = QStringLiteral("__QUERY_%1").arg(++gQueryCounter);
    materialize(*mem, resultTable_);
    result_ = std::make_unique<Table>(mem, resultTable_, owner_);
    result_->open();
    return *result_;
}

void Query::close()
{
    // The cursor goes before the table it reads. The name is cleared only after the drop succeeds,
    // so a later close() can try a failed drop again.
    if (result_) {
        result_->close();
        result_.reset();
    }
    if (!resultTable_.isEmpty()) {
        Database::memory()->dropTableIfExists(resultTable_);
        resultTable_.clear();
    }
}

Table &Query::result()
{
    // The cursor can also be closed on its own while the query still holds it; that counts as
    // closed too.
    if (!result_ || !result_->active())
        throw Error(QStringLiteral("La query non è aperta: %1").arg(sql_), Error::Kind::State);
    return *result_;
}

int Query::selectInto(const QString &memoryTable) { return materialize(*Database::memory(), memoryTable); }

void copyQueryToMemory(Query &query, const QString &table, const QString &indexFields, bool descending)
{
    Table &res = query.result();
    const DatabasePtr mem = Database::memory();
    std::vector<IndexDef> indexes;
    // The values are name, fields, primary, unique and descending. Fields "A;B" with descending
    // give a unique index on A DESC, B.
    if (!indexFields.trimmed().isEmpty())
        indexes.push_back({QStringLiteral("Primary"), indexFields, true, true, descending});
    Database::Transaction t(*mem);
    mem->dropTableIfExists(table);
    mem->createTable(table, res.fieldDefs(), {});
    // SELECT * matches columns by position, which holds because the new table was created from the
    // same field list. The rows come from the whole result table, wherever the cursor stands.
    mem->exec(QStringLiteral("INSERT INTO %1 SELECT * FROM %2 ORDER BY rowid").arg(mem->sqlName(table), mem->sqlName(res.tableName())));
    // The index is made once the rows are in; a repeated key makes it fail before the commit.
    for (const auto &ix : indexes)
        mem->exec(createIndexSql(quoteName(Database::kMemoryName), table, ix, res.fieldDefs()));
    t.commit();
    Database::touchAll();
}

} // namespace db
