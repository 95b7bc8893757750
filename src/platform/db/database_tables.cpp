/*
 * Looks up, creates, changes, copies and digests the tables of a database. Methods that alter an
 * existing table first ask realTableName() for its stored spelling, which the kept shapes and
 * sqlite_sequence rows are then addressed by. createTable(), renameTable(), restructure() and
 * copyTable() build inside a Transaction, and after the commit forget the shapes concerned and
 * call touchAll(). Index names in SQL are made from the table's name, so a rename has to drop the
 * indexes and make them again.
 */
#include "platform/db/database.h"

#include "platform/db/database_internal.h"
#include "platform/db/error.h"
#include "platform/db/schema_sql.h"
#include "platform/db/statement.h"

#include <QCryptographicHash>
#include <algorithm>
#include <sqlite3.h>

namespace db {

// Returns the name as the schema spells it, or an empty string when there is no such table. NOCASE
// ignores case for ASCII letters alone.
QString Database::realTableName(const QString &table) const
{
    Statement &s = const_cast<Database *>(this)->cached(
        QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE").arg(schemaOf(*this)));
    StatementUse use(s);
    s.bind(1, table);
    return s.step() ? s.column(0).toString() : QString();
}

bool Database::tableExists(const QString &table) const { return !realTableName(table).isEmpty(); }

QStringList Database::tables() const
{
    // The underscore is a wildcard in LIKE, so it is escaped; otherwise a table named sqliteX
    // would be hidden as well. Names ending in $new are left out too.
    Statement &s = const_cast<Database *>(this)->cached(
        QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                       "AND name NOT LIKE '%$new' ORDER BY rowid").arg(schemaOf(*this)));
    StatementUse use(s);
    QStringList out;
    while (s.step())
        out << s.column(0).toString();
    return out;
}

qint64 Database::rowCount(const QString &table) const
{
    // Checked first so that a missing table gives a NotFound error with its name. The count itself
    // always yields one row, hence the step without a test.
    if (!tableExists(table))
        throw Error(QStringLiteral("La tabella \"%1\" non esiste nel database \"%2\"").arg(table, displayName()), Error::Kind::NotFound);
    Statement s(connectionOf(*this), QStringLiteral("SELECT count(*) FROM %1").arg(sqlName(table)));
    StatementUse use(s);
    s.step();
    return s.columnInt(0);
}

namespace {

// The digest of Database::contentDigest, of the schema `schema` of a connection.
QByteArray DigestOf(sqlite3 *c, const char *schema)
{
    // Works on a bare connection handle, so it serves both an open Database and a Copy. Table
    // names go in by order of creation and rows by rowid, so the same rows stored in another order
    // give another digest.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    const auto prepare = [c](const QByteArray &sql) {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(c, sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            throw Error(QString::fromUtf8(sqlite3_errmsg(c)));
        }
        return s;
    };
    // the tables as Database::tables() lists them
    QStringList tables;
    {
        sqlite3_stmt *s = prepare(QByteArray("SELECT name FROM ") + schema
                                  + ".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                    "AND name NOT LIKE '%$new' ORDER BY rowid");
        while (sqlite3_step(s) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    for (const QString &table : tables) {
        digest.addData(table.toUtf8());
        sqlite3_stmt *s = prepare(QStringLiteral("SELECT * FROM %1.%2 ORDER BY rowid").arg(QLatin1String(schema), quoteName(table)).toUtf8());
        int esito;
        while ((esito = sqlite3_step(s)) == SQLITE_ROW) {
            const int n = sqlite3_column_count(s);
            for (int i = 0; i < n; ++i) {
                // The type is read before the value, because fetching a number as text may convert
                // it and leave the type undefined. The type also goes into the digest: integer 1
                // and text "1" have the same text but differ there.
                const char tipo = char(sqlite3_column_type(s, i));
                digest.addData(QByteArrayView(&tipo, 1));
                const void *dati = tipo == SQLITE_BLOB ? sqlite3_column_blob(s, i) : sqlite3_column_text(s, i);
                const int byte = sqlite3_column_bytes(s, i);
                const qint64 lunghezza = byte;
                // The length marks where a value ends: without it "ab", "c" and "a", "bc" would
                // digest alike. A NULL adds its type and a length of 0. The length goes in with
                // the machine's own byte order, so digests compare between machines that share it.
                digest.addData(QByteArrayView(reinterpret_cast<const char *>(&lunghezza), sizeof lunghezza));
                if (dati && byte > 0)
                    digest.addData(QByteArrayView(static_cast<const char *>(dati), byte));
            }
        }
        // The loop ends on anything that is not a row. The statement is released first, then any
        // result but SQLITE_DONE throws, so a digest of half a table is never returned.
        sqlite3_finalize(s);
        if (esito != SQLITE_DONE)
            throw Error(QString::fromUtf8(sqlite3_errmsg(c)));
    }
    return digest.result();
}

} // namespace

QByteArray Database::contentDigest() const
{
    // The name is pasted into SQL here and so carries its quotes; copy() hands the bare name to
    // the backup call.
    return DigestOf(connectionOf(*this), memory_ ? "\"MEMORY\"" : "main");
}

// Two equal stamps of a folder database mean nothing was written between them. The row changes
// counted are this connection's own, data_version moves when another connection commits, and
// schema_version covers changes of the schema, which the row count misses. The counters compare
// within one connection, so its serial is part of the stamp.
Database::WriteStamp Database::writeStamp() const
{
    WriteStamp stamp;
    stamp.connection = connectionSerial_;
    if (memory_)
        return stamp;  // MEMORY goes with the program: nothing compares it
    stamp.changes = sqlite3_total_changes64(db_);
    auto *self = const_cast<Database *>(this);
    const auto read = [](Statement &v) {
        StatementUse use(v);
        return v.step() ? v.columnInt(0) : qint64(-1);
    };
    stamp.otherCommits = read(self->cached(QStringLiteral("PRAGMA main.data_version")));
    stamp.schema = read(self->cached(QStringLiteral("PRAGMA main.schema_version")));
    return stamp;
}

std::unique_ptr<Database::Copy> Database::copy() const
{
    std::unique_ptr<Copy> out(new Copy);
    // SQLite usually hands back a handle even when opening fails. Since out already owns it, the
    // message can be read from it and the destructor closes it.
    if (sqlite3_open_v2(":memory:", &out->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw sqliteError(out->db_, sqlite3_errcode(out->db_), QStringLiteral("copia del database"));
    sqlite3 *source = connectionOf(*this);
    sqlite3_backup *b = sqlite3_backup_init(out->db_, "main", source, memory_ ? "MEMORY" : "main");
    if (!b)
        throw sqliteError(out->db_, sqlite3_errcode(out->db_), QStringLiteral("copia del database"));
    // -1 copies all pages in one step, so the copy shows a single state of the source. The backup
    // is finished before the result is tested, which releases it on failure too.
    const int rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE)
        throw sqliteError(source, rc, QStringLiteral("copia del database"));
    return out;
}

Database::Copy::~Copy() { sqlite3_close_v2(db_); }

QByteArray Database::Copy::contentDigest() const { return DigestOf(db_, "main"); }

void Database::createTable(const QString &table, const std::vector<FieldDef> &fields, const std::vector<IndexDef> &indexes)
{
    if (tableExists(table))
        throw Error(QStringLiteral("La tabella \"%1\" esiste già nel database \"%2\"").arg(table, displayName()), Error::Kind::Exists);
    // The table must exist before createIndexes() runs, because that reads the field definitions
    // back from the database.
    Transaction t(*this);
    exec(createTableSql(sqlName(table), table, fields));
    createIndexes(table, indexes);
    t.commit();
    forgetShape(table);  // read while its indexes were being made
    touchAll();
}

void Database::createIndexes(const QString &table, const std::vector<IndexDef> &indexes)
{
    const auto fields = fieldDefs(table);
    for (const IndexDef &ix : indexes)
        exec(createIndexSql(schemaOf(*this), table, ix, fields));
}

void Database::dropIndexes(const QString &table)
{
    // The loop runs over a copy of the list, so dropping an index does not disturb it.
    for (const IndexDef &ix : indexDefs(table))
        exec(QStringLiteral("DROP INDEX IF EXISTS %1.%2").arg(schemaOf(*this), quoteName(indexSqlName(table, ix))));
}

void Database::dropTable(const QString &table)
{
    if (!dropTableIfExists(table))
        throw Error(QStringLiteral("La tabella \"%1\" non esiste nel database \"%2\"").arg(table, displayName()), Error::Kind::NotFound);
}

// For a missing table it returns false and changes nothing; dropTable() turns that into an error.
bool Database::dropTableIfExists(const QString &table)
{
    const QString real = realTableName(table);
    if (real.isEmpty())
        return false;
    forgetShape(real);
    exec(QStringLiteral("DROP TABLE %1").arg(sqlName(real)));
    touchAll();
    return true;
}

void Database::renameTable(const QString &from, const QString &to)
{
    const QString real = realTableName(from);
    if (real.isEmpty())
        throw Error(QStringLiteral("La tabella \"%1\" non esiste nel database \"%2\"").arg(from, displayName()), Error::Kind::NotFound);
    // A change of case alone is allowed: renaming Clienti to CLIENTI would otherwise be refused,
    // as tableExists() finds the very table being renamed.
    if (real.compare(to, Qt::CaseInsensitive) != 0 && tableExists(to))
        throw Error(QStringLiteral("La tabella \"%1\" esiste già nel database \"%2\"").arg(to, displayName()), Error::Kind::Exists);
    // Read before dropIndexes(), since afterwards the schema no longer holds them.
    const auto indexes = indexDefs(real);
    Transaction t(*this);
    dropIndexes(real);
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(sqlName(real), quoteName(to)));
    createIndexes(to, indexes);
    t.commit();
    forgetShape(real);
    // createIndexes() read the shape under the new name while its indexes were still being made,
    // so that one is forgotten as well as the old.
    forgetShape(to);
    touchAll();
}

void Database::emptyTable(const QString &table, bool restartAutoInc)
{
    const QString real = realTableName(table);
    if (real.isEmpty())
        throw Error(QStringLiteral("La tabella \"%1\" non esiste nel database \"%2\"").arg(table, displayName()), Error::Kind::NotFound);
    {
        // A calculation empties its work tables each time: the statements are kept.
        Statement &s = cached(QStringLiteral("DELETE FROM %1").arg(sqlName(real)));
        StatementUse use(s);
        s.step();
    }
    // A value above 0 also proves that sqlite_sequence exists; in a database without it the DELETE
    // could not be prepared. With the row gone and the table empty, numbering starts again at 1.
    if (restartAutoInc && autoIncSequence(real) > 0) {
        Statement &s = cached(QStringLiteral("DELETE FROM %1.sqlite_sequence WHERE name = ?1").arg(schemaOf(*this)));
        StatementUse use(s);
        s.bind(1, real);
        s.step();
    }
    touchTable(real.toUpper());  // only this table's cursors read again
}

void Database::restructure(const QString &table, const std::vector<FieldDef> &fields,
                           const std::optional<std::vector<IndexDef>> &indexes)
{
    const QString real = realTableName(table);
    if (real.isEmpty())
        throw Error(QStringLiteral("La tabella \"%1\" non esiste nel database \"%2\"").arg(table, displayName()), Error::Kind::NotFound);
    const auto oldFields = fieldDefs(real);
    const auto oldIndexes = indexDefs(real);
    // The rows wait in a copy of the old columns (same names and affinities, so the values stay
    // as stored) in the connection's temporary schema while the table is made again under its
    // own name: renaming a new table onto the name would have SQLite parse and rewrite the
    // definition of every table of the database, then read them all again.
    const QString create = createTableSql(sqlName(real), real, fields);
    const QString held = QStringLiteral("temp.") + quoteName(real + QStringLiteral("$old"));
    Transaction t(*this);
    // A holding table left on this connection would make the CREATE fail. WHERE 0 then copies the
    // columns without rows, and the rows follow in a step of their own.
    exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(held));
    exec(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2 WHERE 0").arg(held, sqlName(real)));
    exec(copyRowsSql(sqlName(real), oldFields, held, oldFields));
    // Must be read before the DROP, since SQLite removes the table's row from sqlite_sequence
    // along with it.
    const qint64 seq = autoIncSequence(real);
    dropIndexes(real);
    exec(QStringLiteral("DROP TABLE %1").arg(sqlName(real)));
    exec(create);
    exec(copyRowsSql(held, oldFields, sqlName(real), fields));
    exec(QStringLiteral("DROP TABLE %1").arg(held));
    // Comes after the rows are back: with rows 1 to 3 and an old sequence of 10, copying alone
    // would leave 3 and hand out 4 next; this raises it to 10, so the next is 11.
    setAutoIncSequence(real, seq);
    // No value means the old indexes, adapted to the new fields; an empty list means no indexes at
    // all.
    createIndexes(real, indexes ? *indexes : indexesAfterRestructure(oldIndexes, oldFields, fields));
    t.commit();
    forgetShape(real);
    touchAll();
}

qint64 Database::lastAutoInc(const QString &table)
{
    const QString nome = realTableName(table);
    return nome.isEmpty() ? 0 : autoIncSequence(nome);
}

// Raises the counter and never lowers it; a missing table is passed over without an error.
void Database::raiseAutoInc(const QString &table, qint64 last)
{
    const QString nome = realTableName(table);
    if (!nome.isEmpty())
        setAutoIncSequence(nome, last);
}

qint64 Database::autoIncSequence(const QString &table)
{
    // SQLite creates sqlite_sequence with the first AUTOINCREMENT table, and a query naming it
    // earlier would not prepare. Hence the look at the schema, and 0 when it is absent or has no
    // row for the table.
    Statement &s = cached(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE name = 'sqlite_sequence'").arg(schemaOf(*this)));
    StatementUse use(s);
    if (!s.step())
        return 0;
    Statement &q = cached(QStringLiteral("SELECT seq FROM %1.sqlite_sequence WHERE name = ?1").arg(schemaOf(*this)));
    StatementUse use2(q);
    q.bind(1, table);
    return q.step() ? q.columnInt(0) : 0;
}

void Database::setAutoIncSequence(const QString &table, qint64 seq)
{
    if (seq <= 0)
        return;
    bool hasAutoInc = false;
    // Tables without an autoincrement field are left alone: they have no use for a sequence row,
    // and sqlite_sequence may not exist.
    for (const auto &f : fieldDefs(table))
        hasAutoInc |= f.type == FieldType::AutoInc;
    if (!hasAutoInc)
        return;
    const QString s = schemaOf(*this);
    // max() keeps the higher number: with 5 stored, asking for 3 leaves 5, and the row still
    // counts as changed, so no INSERT follows.
    Statement &u = cached(QStringLiteral("UPDATE %1.sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1").arg(s));
    {
        StatementUse use(u);
        u.bind(1, table);
        u.bind(2, seq);
        u.step();
    }
    // No row changed means the table has none in sqlite_sequence yet, as before its first insert.
    // sqlite3_changes() speaks of the latest write on the connection, so no other write may come
    // between the UPDATE and this test.
    if (sqlite3_changes(connectionOf(*this)) == 0) {
        Statement &i = cached(QStringLiteral("INSERT INTO %1.sqlite_sequence (name, seq) VALUES (?1, ?2)").arg(s));
        StatementUse use(i);
        i.bind(1, table);
        i.bind(2, seq);
        i.step();
    }
}

void Database::copyTable(Database &source, const QString &table, Database &target, const QString &targetName, bool replace)
{
    const QString real = source.realTableName(table);
    if (real.isEmpty())
        throw Error(QStringLiteral("La tabella \"%1\" non esiste nel database \"%2\"").arg(table, source.displayName()), Error::Kind::NotFound);
    // An empty target name keeps the source's spelling. Copying a table onto itself returns at
    // once; going on with replace set would drop the source.
    const QString name = targetName.isEmpty() ? real : targetName;
    if (&source == &target && name.compare(real, Qt::CaseInsensitive) == 0)
        return;
    const auto fields = source.fieldDefs(real);
    const auto indexes = source.indexDefs(real);
    if (target.tableExists(name)) {
        if (!replace)
            throw Error(QStringLiteral("La tabella \"%1\" esiste già nel database \"%2\"").arg(name, target.displayName()), Error::Kind::Exists);
        target.dropTable(name);
    }
    Transaction t(target);
    target.exec(createTableSql(target.sqlName(name), name, fields));
    copyRowsBetween(source, real, fields, target, name);
    // Set after the rows, so numbers handed out in the source beyond its last row are not given
    // again in the copy.
    target.setAutoIncSequence(name, source.autoIncSequence(real));
    target.createIndexes(name, indexes);
    t.commit();
    target.forgetShape(name);
    touchAll();
}

void Database::copyRowsBetween(Database &source, const QString &from, const std::vector<FieldDef> &fields,
                               Database &target, const QString &to)
{
    // Without an autoincrement field the rowid is copied explicitly: rows 1 and 3 stay 1 and 3
    // instead of becoming 1 and 2. With one, that field is itself the rowid and travels as an
    // ordinary column.
    const bool keepRowid = std::none_of(fields.begin(), fields.end(), [](const FieldDef &f) { return f.type == FieldType::AutoInc; });
    QStringList cols, marks;
    if (keepRowid) {
        cols << QStringLiteral("rowid");
        marks << QStringLiteral("?");
    }
    for (const auto &f : fields) {
        cols << quoteName(f.name);
        marks << QStringLiteral("?");
    }
    // Reading and writing are separate statements because source and target may lie on different
    // connections. Both use the same column list, so positions match.
    Statement read(source.db_, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(cols.join(','), source.sqlName(from)));
    Statement write(target.db_, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(target.sqlName(to), cols.join(','), marks.join(',')));
    StatementUse useRead(read);
    while (read.step()) {
        StatementUse useWrite(write);
        // Columns count from 0 and parameters from 1.
        for (int i = 0; i < cols.size(); ++i)
            write.bind(i + 1, read.column(i));
        write.step();
    }
}
} // namespace db
