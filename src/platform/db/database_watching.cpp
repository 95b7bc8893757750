#include "platform/db/database.h"

#include "platform/db/database_internal.h"
#include "platform/db/statement.h"

#include <QByteArray>
#include <sqlite3.h>

// SQLite's hook for the rows a statement is about to change (this build of SQLite has it; its
// header declares it only to a program that says so).
extern "C" void *sqlite3_preupdate_hook(sqlite3 *,
                                        void (*)(void *, sqlite3 *, int, const char *, const char *, sqlite3_int64, sqlite3_int64),
                                        void *);

namespace db {

Database *Database::databaseOfSchema(Database *self, const char *schema)
{
    if (qstrcmp(schema, "MEMORY") == 0)
        return gMemory;
    if (qstrcmp(schema, "main") == 0 && !self->memory_)
        return self;
    return nullptr;
}

void Database::rowChanging(void *self, sqlite3 *, int, const char *schema, const char *table, sqlite3_int64 before,
                           sqlite3_int64 after)
{
    // Called for every row a statement inserts, changes or deletes, an emptied table's too (with
    // this hook SQLite empties a table row by row) and the rows a REPLACE pushes out.
    if (keepRowsDepth_ <= 0)
        return;
    Database *const target = databaseOfSchema(static_cast<Database *>(self), schema);
    if (!target) {
        ++keepRowsEpoch_;  // a schema whose database is not known here: every row is read again
        return;
    }
    target->forgetKeptRow(table, before);
    if (after != before)
        target->forgetKeptRow(table, after);
}

void Database::rowChanged(void *self, int op, const char *schema, const char *table, long long rowid)
{
    if (op != SQLITE_INSERT)
        return;
    Database *const target = databaseOfSchema(static_cast<Database *>(self), schema);
    if (!target || target->watches_.empty())
        return;
    const auto it = target->watches_.find(QByteArray(table).toUpper());
    if (it == target->watches_.end())
        return;
    RowWatch &w = it->second;
    if (rowid <= w.highest)
        w.reused[rowid] = ++gRowSerial;
    else
        w.highest = rowid;
}

void Database::forgetKeptRowsBefore(const QString &sql)
{
    // The rows a statement inserts, changes or deletes are reported one by one (a trigger's too),
    // and a new table, index or trigger changes no row there is; any other statement may change a
    // table's structure, or every row of it, without a report.
    if (keepRowsDepth_ <= 0)
        return;
    const QString word = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    for (const char *rows : {"INSERT", "UPDATE", "DELETE", "REPLACE", "SELECT", "CREATE"})
        if (word == QLatin1String(rows))
            return;
    ++keepRowsEpoch_;
}

// SQLite matches names by their ASCII letters only: so do the kept rows' keys.
static void asciiCapitals(std::string &name)
{
    for (char &c : name)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
}

std::string Database::keptRowsKey(QStringView table)
{
    std::string key = table.toUtf8().toStdString();
    asciiCapitals(key);
    return key;
}

void Database::watchRowChanges(bool on)
{
    if (!on)
        keptRows_.clear();  // rows no longer watched are no longer known
    // MEMORY's handle may be lent to a folder connection for a while: its own is the one to watch.
    if (sqlite3 *own = memory_ ? gMemoryOwn : db_)
        sqlite3_preupdate_hook(own, on ? &Database::rowChanging : nullptr, this);
}

void Database::watchEveryConnection(bool on)
{
    for (const auto &entry : registry())
        if (const DatabasePtr d = entry.second.lock())
            d->watchRowChanges(on);
    if (gMemory)
        gMemory->watchRowChanges(on);
}

Database::KeepRows::KeepRows()
{
    if (keepRowsDepth_++ == 0)
        watchEveryConnection(true);
    ++keepRowsEpoch_;
}

Database::KeepRows::~KeepRows()
{
    ++keepRowsEpoch_;
    // Nothing kept outlives the last one: the memory goes back at once.
    if (--keepRowsDepth_ == 0)
        watchEveryConnection(false);
}

Database::KeptRows *Database::keptRows(const std::string &key, size_t fields)
{
    if (keepRowsDepth_ <= 0)
        return nullptr;
    KeptRows &k = keptRows_[key];
    if (k.epoch != keepRowsEpoch_ || k.fields != fields) {
        k.rows.clear();
        k.epoch = keepRowsEpoch_;
        k.fields = fields;
    }
    return &k;
}

void Database::forgetKeptRow(const char *table, qint64 rowid)
{
    if (keptRows_.empty())
        return;
    std::string &key = changedKey_;
    key.assign(table);
    asciiCapitals(key);
    const auto it = keptRows_.find(key);
    if (it != keptRows_.end())
        it->second.rows.erase(rowid);
}

quint64 Database::rowSerial(const QString &tableKey)
{
    const QByteArray key = tableKey.toUpper().toUtf8();
    if (watches_.find(key) == watches_.end()) {
        Statement &s = cached(QStringLiteral("SELECT max(rowid) FROM %1").arg(sqlName(tableKey)));
        StatementUse use(s);
        watches_[key].highest = s.step() ? s.columnInt(0) : 0;
    }
    return gRowSerial;
}

bool Database::rowReusedSince(const QString &tableKey, qint64 rowid, quint64 serial) const
{
    const auto it = watches_.find(tableKey.toUpper().toUtf8());
    if (it == watches_.end())
        return false;
    const auto r = it->second.reused.find(rowid);
    return r != it->second.reused.end() && r->second > serial;
}
quint64 Database::tableGeneration(const QString &tableKey) const
{
    auto it = generations_.find(tableKey);
    return it == generations_.end() ? 0 : it->second;
}

void Database::touchTable(const QString &tableKey, bool rowsOrKeys)
{
    ++generations_[tableKey];
    if (rowsOrKeys)
        ++keyGenerations_[tableKey];
}
const quint64 *Database::keyGenerationSlot(const QString &tableKey) { return &keyGenerations_[tableKey]; }
const quint64 *Database::generationSlot(const QString &tableKey) { return &generations_[tableKey]; }

} // namespace db
