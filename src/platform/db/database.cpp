#include "platform/db/database.h"

#include "platform/db/error.h"
#include "platform/db/schema_sql.h"
#include "platform/db/schema_text.h"
#include "platform/db/statement.h"
#include "platform/db/values.h"
#include "platform/db/write_refusal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <string>
#include <map>
#include <sqlite3.h>

// SQLite's hook for the rows a statement is about to change (this build of SQLite has it; its
// header declares it only to a program that says so).
extern "C" void *sqlite3_preupdate_hook(sqlite3 *,
                                        void (*)(void *, sqlite3 *, int, const char *, const char *, sqlite3_int64, sqlite3_int64),
                                        void *);

namespace db {

namespace {

const char *kMemoryUri = "file:/quovara-memory?vfs=memdb";
quint64 gRowSerial = 0;
int gOpenTransactions = 0;   // explicit transactions open on any connection of the program
Database *gMemory = nullptr;
// MEMORY's work goes through MEMORY's own connection, except while the transaction of a folder
// has read or written MEMORY (its SQL naming MEMORY's tables): that connection then holds
// MEMORY's lock, which MEMORY's own would wait on for ever, so MEMORY's statements, cursors and
// transactions go through it and commit or roll back with it.
sqlite3 *gMemoryOwn = nullptr;       // MEMORY's own connection
sqlite3 **gMemoryHandle = nullptr;   // the one MEMORY's work goes through now (its handle())
bool gMemoryOwnTransaction = false;  // a transaction of MEMORY begun on its own connection
std::vector<Database *> gHolders;    // folder databases with a transaction open

// How the folder databases wait for the disk: NORMAL (WAL synced at each checkpoint) unless
// QV_DB_SYNCHRONOUS says otherwise. The test programs set OFF: their thousands of scratch
// databases need not survive a power cut, and a process that dies loses nothing either way.
QString synchronousPragma()
{
    const QByteArray chosen = qgetenv("QV_DB_SYNCHRONOUS").trimmed().toUpper();
    const bool known = chosen == "OFF" || chosen == "NORMAL" || chosen == "FULL";
    return QStringLiteral("PRAGMA synchronous = %1").arg(known ? QString::fromLatin1(chosen) : QStringLiteral("NORMAL"));
}

// Where MEMORY's work goes now; MEMORY's handle follows.
sqlite3 *memoryConnection()
{
    sqlite3 *route = gMemoryOwn;
    if (!gMemoryOwnTransaction)
        for (Database *d : gHolders)
            if (sqlite3_txn_state(d->handle(), "MEMORY") != SQLITE_TXN_NONE) {
                route = d->handle();
                break;
            }
    if (gMemoryHandle)
        *gMemoryHandle = route;
    return route;
}

std::unordered_map<QString, std::unique_ptr<Statement>> *gMemoryStatements = nullptr;  // MEMORY's own
std::unordered_multimap<QString, std::unique_ptr<Statement>> *gMemorySpareStatements = nullptr;

// The holder's transaction ended, or it closes: MEMORY's statements made on its connection (kept
// by cursors, too) move back to MEMORY's own.
void releaseMemory(Database &holder)
{
    gHolders.erase(std::remove(gHolders.begin(), gHolders.end(), &holder), gHolders.end());
    if (!gMemoryStatements)
        return;
    for (auto &entry : *gMemoryStatements)
        if (entry.second->connection() == holder.handle())
            entry.second->moveTo(gMemoryOwn);
    for (auto &entry : *gMemorySpareStatements)
        if (entry.second->connection() == holder.handle())
            entry.second->moveTo(gMemoryOwn);
    memoryConnection();
}

void finishTransaction(Database &db)
{
    --gOpenTransactions;
    if (db.isMemory()) {
        gMemoryOwnTransaction = false;
        memoryConnection();
    } else {
        releaseMemory(db);
    }
}

sqlite3 *connectionOf(const Database &d) { return d.isMemory() ? memoryConnection() : d.handle(); }

void execOn(sqlite3 *connection, const QString &sql)
{
    char *err = nullptr;
    const int rc = sqlite3_exec(connection, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        sqlite3_free(err);
        throwSqlite(connection, sqlite3_extended_errcode(connection), sql);
    }
}

std::map<QString, std::weak_ptr<Database>> &registry()
{
    static std::map<QString, std::weak_ptr<Database>> r;
    return r;
}

// The folder databases held open by Database::KeepOpen, and how many of those live.
int gKeepOpenDepth = 0;
std::vector<DatabasePtr> &keptOpen()
{
    static std::vector<DatabasePtr> kept;
    return kept;
}

DatabasePtr keepIfAsked(DatabasePtr d)
{
    if (gKeepOpenDepth > 0 && std::find(keptOpen().begin(), keptOpen().end(), d) == keptOpen().end())
        keptOpen().push_back(d);
    return d;
}

// UPPER and LOWER with the whole of Unicode (accented Italian letters included).
void caseFunction(sqlite3_context *ctx, int, sqlite3_value **argv, bool upper)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QString s = QString::fromUtf8(p, sqlite3_value_bytes(argv[0]));
    const QByteArray out = (upper ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

void upperFunction(sqlite3_context *c, int n, sqlite3_value **v) { caseFunction(c, n, v, true); }
void lowerFunction(sqlite3_context *c, int n, sqlite3_value **v) { caseFunction(c, n, v, false); }

// qv_round(x, decimals): the rounding of BCD fields, for restructures done in SQL.
void roundFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_double(ctx, roundHalfAway(sqlite3_value_double(argv[0]), sqlite3_value_int(argv[1])));
}

// qv_number(x): a number, or null for a text that is no number (restructures to numeric fields).
void numberFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER: sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0])); return;
    case SQLITE_FLOAT: sqlite3_result_double(ctx, sqlite3_value_double(argv[0])); return;
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    default: break;
    }
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    double d = 0;
    if (p && parseNumberText(QString::fromUtf8(p, sqlite3_value_bytes(argv[0])), d))
        sqlite3_result_double(ctx, d);
    else
        sqlite3_result_null(ctx);
}

} // namespace

namespace {
// `name` between `before` and a closing quote, in one allocation.
QString quotedPlain(const QString &name, QStringView before)
{
    QString q(before.size() + name.size() + 1, Qt::Uninitialized);
    QChar *d = q.data();
    std::copy(before.begin(), before.end(), d);
    std::copy(name.begin(), name.end(), d + before.size());
    d[q.size() - 1] = QLatin1Char('"');
    return q;
}
} // namespace

QString quoteName(const QString &name)
{
    if (!name.contains(QLatin1Char('"')))
        return quotedPlain(name, u"\"");
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

Database::Database(const QString &folder, bool memory) : folder_(folder), memory_(memory) {}

Database::~Database()
{
    if (memory_) {
        statements_.clear();
        spareStatements_.clear();
        db_ = gMemoryOwn;
        gMemory = nullptr;
        gMemoryHandle = nullptr;
        gMemoryStatements = nullptr;
        gMemorySpareStatements = nullptr;
    } else {
        releaseMemory(*this);
    }
    statements_.clear();
    spareStatements_.clear();
    if (db_)
        sqlite3_close_v2(db_);
    if (!memory_)
        registry().erase(folder_);
}

DatabasePtr Database::memory()
{
    // Lives as long as the program, so MEMORY's tables do too.
    static DatabasePtr mem = [] {
        DatabasePtr d(new Database(QString(), true));
        d->openConnection(Mode::Create);
        gMemory = d.get();
        gMemoryOwn = d->db_;
        gMemoryHandle = &d->db_;
        gMemoryStatements = &d->statements_;
        gMemorySpareStatements = &d->spareStatements_;
        return d;
    }();
    return mem;
}

DatabasePtr Database::open(const QString &nameOrFolder, Mode mode)
{
    QString n = nameOrFolder.trimmed();
    while (n.startsWith(QLatin1Char('\\')) || n.startsWith(QLatin1Char('/')))
        n.remove(0, 1);
    if (n.compare(kMemoryName, Qt::CaseInsensitive) == 0)
        return memory();
    return openFolder(nameOrFolder, mode);
}

DatabasePtr Database::openFolder(const QString &folder, Mode mode)
{
    if (folder.trimmed().isEmpty())
        throw Error(QStringLiteral("Nessuna cartella indicata per il database"), Error::Kind::Open);
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    auto &reg = registry();
    if (auto it = reg.find(path); it != reg.end())
        if (auto existing = it->second.lock())
            return keepIfAsked(existing);
    DatabasePtr d(new Database(path, false));
    d->openConnection(mode);
    reg[path] = d;
    return keepIfAsked(d);
}

Database::KeepOpen::KeepOpen() { ++gKeepOpenDepth; }

Database::KeepOpen::~KeepOpen()
{
    if (--gKeepOpenDepth > 0)
        return;
    const std::vector<DatabasePtr> released = std::move(keptOpen());
    keptOpen().clear();
}

bool Database::folderHasTable(const QString &folder, const QString &table)
{
    const QString path = QDir(folder).filePath(kFileName);
    if (!QFileInfo::exists(path))
        return false;
    try {
        return openFolder(folder)->tableExists(table);
    } catch (const Error &) {
        return false;
    }
}

QString Database::filePath() const { return memory_ ? QString() : QDir(folder_).filePath(kFileName); }
QString Database::displayName() const { return memory_ ? kMemoryName : folder_; }

void Database::openConnection(Mode mode)
{
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    QByteArray target;
    bool created = false;
    if (memory_) {
        target = ":memory:";
    } else {
        const QString file = filePath();
        if (!QFileInfo::exists(file)) {
            if (mode != Mode::Create)
                throw Error(QStringLiteral("Il database della cartella \"%1\" non esiste").arg(folder_), Error::Kind::Open);
            if (!QDir().mkpath(folder_))
                throw Error(QStringLiteral("Impossibile creare la cartella \"%1\"").arg(folder_), Error::Kind::Open);
            flags |= SQLITE_OPEN_CREATE;
            created = true;
        }
        target = file.toUtf8();
    }
    // Counting SQLite's memory takes a global lock around every allocation, and nothing reads
    // the counts; possible only before SQLite starts, so the first database asks.
    static const int noMemoryCounts = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)noMemoryCounts;
    static quint64 connections = 0;
    connectionSerial_ = ++connections;
    const int rc = sqlite3_open_v2(target.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString detail = sqliteText(db_, rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw Error(withTechnicalDetail(QStringLiteral("Impossibile aprire il database \"%1\"").arg(displayName()), detail),
                    Error::Kind::Open);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_handler(db_, &Database::busy, this);
    if (!memory_)
        sqlite3_wal_hook(db_, &Database::logWritten, this);
    try {
        checkReadable();
        execOn(db_, QStringLiteral("PRAGMA case_sensitive_like = ON"));
        if (!memory_) {
            execOn(db_, QStringLiteral("PRAGMA journal_mode = WAL"));
            execOn(db_, synchronousPragma());
            if (created)
                setFormatVersion(kFormatVersion);
        }
        execOn(db_, QStringLiteral("ATTACH DATABASE '%1' AS %2").arg(QString::fromLatin1(kMemoryUri), quoteName(kMemoryName)));
    } catch (...) {
        statements_.clear();
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
    registerFunctions();
}

void Database::checkReadable()
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc == SQLITE_ROW)
        return;
    const int code = sqlite3_extended_errcode(db_);
    // A file that could not be read for want of room (its log and shared memory are made
    // beside it) is no damaged file: the disk is full.
    if (diskFull(db_, code) || diskFull(db_, rc))
        throw Error(withTechnicalDetail(diskFullMessage(QDir::toNativeSeparators(folder_)), sqliteText(db_, rc)),
                    Error::Kind::Full);
    if ((code & 0xff) != SQLITE_NOTADB && (code & 0xff) != SQLITE_CORRUPT && (code & 0xff) != SQLITE_OK) {
        const Error e = sqliteError(db_, code, QString());
        throw Error(QStringLiteral("Impossibile leggere il database \"%1\": ").arg(filePath()) + e.message(), Error::Kind::Open);
    }
    throw Error(withTechnicalDetail(QStringLiteral("Il file \"%1\" non è un database valido o è danneggiato").arg(filePath()),
                                    sqliteText(db_, rc)),
                Error::Kind::Open);
}

void Database::registerFunctions()
{
    const int f = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db_, "upper", 1, f, nullptr, upperFunction, nullptr, nullptr);
    sqlite3_create_function(db_, "lower", 1, f, nullptr, lowerFunction, nullptr, nullptr);
    sqlite3_create_function(db_, "qv_round", 2, f, nullptr, roundFunction, nullptr, nullptr);
    sqlite3_create_function(db_, "qv_number", 1, f, nullptr, numberFunction, nullptr, nullptr);
    sqlite3_update_hook(db_, &Database::rowChanged, this);
    if (keepRowsDepth_ > 0)
        watchRowChanges(true);
}

int Database::busy(void *self, int count)
{
    // Another program may hold the file for a moment: wait up to 5 s. A lock held by a
    // transaction of this program (MEMORY is shared by every connection) is never freed
    // by waiting on this thread: give up at once.
    if (static_cast<Database *>(self)->noWaiting_)
        return 0;
    const int own = static_cast<Database *>(self)->transactionDepth_ > 0 ? 1 : 0;
    if (gOpenTransactions > own || count >= 500)
        return 0;
    sqlite3_sleep(10);
    return 1;
}

// A commit of this connection reached the log of `schema`: of this database, or of another
// folder attached to it. The hook takes the place of SQLite's own checkpoint every thousand
// pages of log, which it keeps.
int Database::logWritten(void *self, sqlite3 *connection, const char *schema, int frames)
{
    auto *d = static_cast<Database *>(self);
    if (qstrcmp(schema, "main") == 0) {
        d->ownLog_ = true;
    } else if (const char *file = sqlite3_db_filename(connection, schema); file && *file) {
        for (const auto &entry : registry()) {
            const DatabasePtr other = entry.second.lock();
            if (other && other->db_ && qstrcmp(sqlite3_db_filename(other->db_, "main"), file) == 0)
                other->ownLog_ = true;
        }
    }
    if (frames >= 1000)
        sqlite3_wal_checkpoint_v2(connection, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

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

void Database::exec(const QString &sql)
{
    forgetKeptRowsBefore(sql);
    if (writeRefusalArmed())
        checkWriteRefusal(connectionOf(*this), sql);
    execOn(connectionOf(*this), sql);
}

Statement &Database::cached(const QString &sql)
{
    const auto make = [&] {
        return memory_ ? std::make_unique<Statement>(memoryConnection(), sql, &memoryConnection, true)
                       : std::make_unique<Statement>(db_, sql, nullptr, true);
    };
    auto it = statements_.find(sql);
    if (it == statements_.end())
        it = statements_.emplace(sql, make()).first;
    if (!it->second->inUse())
        return *it->second;
    // Being stepped by another user: a reset here would cut its rows short. A second copy serves.
    for (auto [spare, end] = spareStatements_.equal_range(sql); spare != end; ++spare)
        if (!spare->second->inUse())
            return *spare->second;
    return *spareStatements_.emplace(sql, make())->second;
}

QString Database::sqlName(const QString &table) const
{
    return (memory_ ? quoteName(kMemoryName) : QStringLiteral("main")) + QLatin1Char('.') + quoteName(table);
}

static QString schemaOf(const Database &d) { return d.isMemory() ? quoteName(Database::kMemoryName) : QStringLiteral("main"); }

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
                const char tipo = char(sqlite3_column_type(s, i));
                digest.addData(QByteArrayView(&tipo, 1));
                const void *dati = tipo == SQLITE_BLOB ? sqlite3_column_blob(s, i) : sqlite3_column_text(s, i);
                const int byte = sqlite3_column_bytes(s, i);
                const qint64 lunghezza = byte;
                digest.addData(QByteArrayView(reinterpret_cast<const char *>(&lunghezza), sizeof lunghezza));
                if (dati && byte > 0)
                    digest.addData(QByteArrayView(static_cast<const char *>(dati), byte));
            }
        }
        sqlite3_finalize(s);
        if (esito != SQLITE_DONE)
            throw Error(QString::fromUtf8(sqlite3_errmsg(c)));
    }
    return digest.result();
}

} // namespace

QByteArray Database::contentDigest() const
{
    return DigestOf(connectionOf(*this), memory_ ? "\"MEMORY\"" : "main");
}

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
    if (sqlite3_open_v2(":memory:", &out->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw sqliteError(out->db_, sqlite3_errcode(out->db_), QStringLiteral("copia del database"));
    sqlite3 *source = connectionOf(*this);
    sqlite3_backup *b = sqlite3_backup_init(out->db_, "main", source, memory_ ? "MEMORY" : "main");
    if (!b)
        throw sqliteError(out->db_, sqlite3_errcode(out->db_), QStringLiteral("copia del database"));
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
    const StoredDefinition definizione = storedDefinition(table, versioneLetta ? versione : std::pair<qint64, qint64>{-1, -1});
    const QString &real = definizione.realName;
    if (real.isEmpty()) {
        if (known != shapes_.end())
            shapes_.erase(known);
        return nullptr;
    }
    if (known != shapes_.end() && known->second.definition == definizione.rows) {
        if (versioneLetta)
            known->second.checkedAt = versione;
        return known->second.shape;
    }
    auto shape = std::make_shared<TableShape>();
    shape->realName = real;
    if (!shapeFromText(definizione, *shape)) {  // written by other SQL: SQLite says what it holds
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
        shape->selected.push_back(plain ? quotedPlain(f.name, u"+\"") : QLatin1Char('+') + shape->quoted.back());
    }
    shape->indexed.assign(n, 0);
    for (const IndexDef &ix : shape->indexes)
        for (const QString &name : ix.fieldList())
            if (const auto f = shape->index.find(name.trimmed().toUpper()); f != shape->index.end())
                shape->indexed[size_t(*f)] = 1;
    if (shape->autoInc >= 0)
        shape->indexed[size_t(shape->autoInc)] = 1;
    KnownShape &entry = shapes_[key];
    entry.shape = shape;
    entry.definition = definizione.rows;
    entry.checkedAt = versioneLetta ? versione : std::pair<qint64, qint64>{-1, -1};
    return shape;
}

namespace {

QString AsciiUpper(QByteArrayView name)  // as COLLATE NOCASE folds
{
    QByteArray upper = name.toByteArray();
    for (char &c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return QString::fromUtf8(upper);
}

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
        for (const QByteArrayView part : {type, name, sql}) {
            d.rows.append(part);
            d.rows.append('\0');
        }
        if (type == "table" && d.realName.isEmpty()) {
            d.realName = QString::fromUtf8(name);
            d.createTable = sql.toByteArray();
        } else if (type == "index" && !sql.isNull()) {
            d.indexes.emplace_back(QString::fromUtf8(name), sql.toByteArray());
        } else if (type == "trigger") {
            d.triggers = true;
        }
    };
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
        d.rows.append("temp\0", 5);
        for (const QByteArrayView part : {ColumnText(h, 0), ColumnText(h, 1)}) {
            d.rows.append(part);
            d.rows.append('\0');
        }
        d.triggers = true;
    }
    if (!whole)
        return single;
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

static std::shared_ptr<const TableShape> requireShape(const Database &d, const QString &table)
{
    auto shape = d.tableShape(table);
    if (!shape)
        throw Error(QStringLiteral("La tabella \"%1\" non esiste nel database \"%2\"").arg(table, d.displayName()), Error::Kind::NotFound);
    return shape;
}

std::vector<FieldDef> Database::fieldDefs(const QString &table) const { return requireShape(*this, table)->fields; }
std::vector<IndexDef> Database::indexDefs(const QString &table) const { return requireShape(*this, table)->indexes; }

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

void Database::dropIndexes(const QString &table)
{
    for (const IndexDef &ix : indexDefs(table))
        exec(QStringLiteral("DROP INDEX IF EXISTS %1.%2").arg(schemaOf(*this), quoteName(indexSqlName(table, ix))));
}

void Database::dropTable(const QString &table)
{
    if (!dropTableIfExists(table))
        throw Error(QStringLiteral("La tabella \"%1\" non esiste nel database \"%2\"").arg(table, displayName()), Error::Kind::NotFound);
}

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
    if (real.compare(to, Qt::CaseInsensitive) != 0 && tableExists(to))
        throw Error(QStringLiteral("La tabella \"%1\" esiste già nel database \"%2\"").arg(to, displayName()), Error::Kind::Exists);
    const auto indexes = indexDefs(real);
    Transaction t(*this);
    dropIndexes(real);
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(sqlName(real), quoteName(to)));
    createIndexes(to, indexes);
    t.commit();
    forgetShape(real);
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
    exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(held));
    exec(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2 WHERE 0").arg(held, sqlName(real)));
    exec(copyRowsSql(sqlName(real), oldFields, held, oldFields));
    const qint64 seq = autoIncSequence(real);
    dropIndexes(real);
    exec(QStringLiteral("DROP TABLE %1").arg(sqlName(real)));
    exec(create);
    exec(copyRowsSql(held, oldFields, sqlName(real), fields));
    exec(QStringLiteral("DROP TABLE %1").arg(held));
    setAutoIncSequence(real, seq);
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

void Database::raiseAutoInc(const QString &table, qint64 last)
{
    const QString nome = realTableName(table);
    if (!nome.isEmpty())
        setAutoIncSequence(nome, last);
}

qint64 Database::autoIncSequence(const QString &table)
{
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
    for (const auto &f : fieldDefs(table))
        hasAutoInc |= f.type == FieldType::AutoInc;
    if (!hasAutoInc)
        return;
    const QString s = schemaOf(*this);
    Statement &u = cached(QStringLiteral("UPDATE %1.sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1").arg(s));
    {
        StatementUse use(u);
        u.bind(1, table);
        u.bind(2, seq);
        u.step();
    }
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
    target.setAutoIncSequence(name, source.autoIncSequence(real));
    target.createIndexes(name, indexes);
    t.commit();
    target.forgetShape(name);
    touchAll();
}

void Database::copyRowsBetween(Database &source, const QString &from, const std::vector<FieldDef> &fields,
                               Database &target, const QString &to)
{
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
    Statement read(source.db_, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(cols.join(','), source.sqlName(from)));
    Statement write(target.db_, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(target.sqlName(to), cols.join(','), marks.join(',')));
    StatementUse useRead(read);
    while (read.step()) {
        StatementUse useWrite(write);
        for (int i = 0; i < cols.size(); ++i)
            write.bind(i + 1, read.column(i));
        write.step();
    }
}

int Database::formatVersion() const
{
    Statement s(db_, QStringLiteral("PRAGMA main.user_version"));
    StatementUse use(s);
    return s.step() ? int(s.columnInt(0)) : 0;
}

void Database::setFormatVersion(int version)
{
    if (memory_)
        return;
    execOn(db_, QStringLiteral("PRAGMA main.user_version = %1").arg(version));
}

bool Database::checkpointOnce()
{
    // The busy handler would wait for every reader of another program to end, only to empty the
    // log once the file holds it; what the file holds is what matters.
    int log = -1, written = -1;
    noWaiting_ = true;
    const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, &log, &written);
    noWaiting_ = false;
    if ((rc & 0xff) == SQLITE_BUSY)
        return log >= 0 && log == written;  // -1: another program's checkpoint is running
    if (rc != SQLITE_OK)
        throwSqlite(db_, sqlite3_extended_errcode(db_), QStringLiteral("PRAGMA wal_checkpoint"));
    return log == written;  // -1 and -1 without a log
}

void Database::checkpoint(int waitMs)
{
    if (memory_)
        return;
    QElapsedTimer waited;
    waited.start();
    while (!checkpointOnce()) {
        // A reader that holds the log back leaves rows outside the file: say so, never pass silently.
        if (waited.elapsed() >= waitMs)
            throw Error(QStringLiteral("Il database \"%1\" è in uso da un altro programma, che trattiene le ultime "
                                       "modifiche fuori dal suo file: riprovare quando l'altro programma ha finito di leggerlo")
                            .arg(QDir::toNativeSeparators(displayName())),
                        Error::Kind::Generic);
        sqlite3_sleep(10);
    }
    ownLog_ = false;
}

void Database::flush()
{
    if (memory_ || !ownLog_ || inTransaction())
        return;
    if (checkpointOnce())
        ownLog_ = false;
}

void Database::attach(const Database &other, const QString &alias)
{
    if (other.memory_)
        return;  // MEMORY is attached to every database already
    Statement s(db_, QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(quoteName(alias)));
    StatementUse use(s);
    s.bind(1, other.filePath());
    s.step();
}

void Database::detach(const QString &alias)
{
    exec(QStringLiteral("DETACH DATABASE %1").arg(quoteName(alias)));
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

// Begins a transaction that holds the write lock of the connection's own database from its
// start. BEGIN IMMEDIATE would take that of every attached one, MEMORY's too, and then no
// connection opened meanwhile (an archive package unpacked by an upgrade step) could attach
// MEMORY: the lock is taken on main alone, by writing its user version back unchanged. The busy
// handler waits a few seconds at a time; a writer of another program may take longer.
static void beginWritingMain(sqlite3 *c, int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        execOn(c, QStringLiteral("BEGIN"));
        sqlite3_stmt *lettura = nullptr;
        qint64 versione = 0;
        int rc = sqlite3_prepare_v2(c, "PRAGMA main.user_version", -1, &lettura, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(lettura);
            if (rc == SQLITE_ROW) {
                versione = sqlite3_column_int64(lettura, 0);
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(lettura);
        if (rc == SQLITE_OK) {
            const QByteArray scrittura = "PRAGMA main.user_version = " + QByteArray::number(versione);
            rc = sqlite3_exec(c, scrittura.constData(), nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_OK)
            return;
        const int errore = sqlite3_extended_errcode(c);
        sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
        if ((errore & 0xff) != SQLITE_BUSY || waited.elapsed() >= waitMs)
            throwSqlite(c, errore, QStringLiteral("BEGIN IMMEDIATE"));
        sqlite3_sleep(20);
    }
}

Database::Transaction::Transaction(Database &db) : Transaction(db, -1) {}

Database::Transaction::Transaction(Database &db, int waitMs) : db_(db)
{
    if (db_.transactionDepth_ == 0) {
        if (db_.memory_ && memoryConnection() != gMemoryOwn) {
            // MEMORY held by a folder's transaction: this one joins it
        } else {
            sqlite3 *c = db_.memory_ ? gMemoryOwn : db_.db_;
            if (waitMs < 0 || db_.memory_) {
                execOn(c, QStringLiteral("BEGIN"));
            } else {
                beginWritingMain(c, waitMs);
            }
            owner_ = true;
            ++gOpenTransactions;
            if (db_.memory_) {
                gMemoryOwnTransaction = true;
                memoryConnection();
            } else {
                gHolders.push_back(&db_);
            }
        }
    }
    ++db_.transactionDepth_;
}

Database::Transaction::~Transaction()
{
    if (!done_ && owner_) {
        sqlite3 *c = db_.memory_ ? gMemoryOwn : db_.db_;
        if (!sqlite3_get_autocommit(c))
            sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
        // MEMORY's tables changed through a folder's connection were taken back with it
        db_.forgetShapes();
        if (gMemory && !db_.memory_)
            gMemory->forgetShapes();
        Database::touchAll();
        finishTransaction(db_);
    }
    --db_.transactionDepth_;
}

void Database::Transaction::commit()
{
    if (done_ || !owner_) {
        done_ = true;
        return;
    }
    sqlite3 *c = db_.memory_ ? gMemoryOwn : db_.db_;
    done_ = true;
    const int rc = sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        finishTransaction(db_);
        return;
    }
    // A failed COMMIT (a lock of another connection) leaves the transaction open: end it,
    // or the connection stays locked for good.
    const int code = sqlite3_extended_errcode(c);
    const QString detail = sqliteText(c, code);
    // A disk without room and a rule of the database say so; any other failure says what was lost.
    const Error reason = sqliteError(c, code, QStringLiteral("COMMIT"));
    if (!sqlite3_get_autocommit(c))
        sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
    db_.forgetShapes();
    if (gMemory && !db_.memory_)
        gMemory->forgetShapes();
    Database::touchAll();
    finishTransaction(db_);
    if (reason.kind() == Error::Kind::Full || reason.kind() == Error::Kind::Refused)
        throw Error(reason.message().section(QLatin1Char('\n'), 0, 0) + QStringLiteral(". Le modifiche sono state annullate")
                        + reason.message().mid(reason.message().indexOf(QLatin1Char('\n'))),
                    reason.kind());
    throw Error(withTechnicalDetail(QStringLiteral("Impossibile completare la transazione nel database \"%1\": le modifiche sono "
                                                   "state annullate").arg(db_.displayName()), detail),
                (code & 0xff) == SQLITE_CONSTRAINT ? Error::Kind::KeyViolation : Error::Kind::Sql);
}

Database::Savepoint::Savepoint(Database &db) : db_(db)
{
    if (db_.transactionDepth_ == 0 || db_.memory_) {
        own_ = std::make_unique<Transaction>(db_);
        return;
    }
    static quint64 serial = 0;
    name_ = "qv_parte_" + QByteArray::number(++serial);
    execOn(db_.db_, QStringLiteral("SAVEPOINT ") + QString::fromLatin1(name_));
    ++db_.transactionDepth_;
}

Database::Savepoint::~Savepoint()
{
    if (!done_)
        undo();
}

void Database::Savepoint::undo() noexcept
{
    done_ = true;
    if (own_) {
        own_.reset();  // rolls back
        return;
    }
    const QByteArray back = "ROLLBACK TO " + name_ + "; RELEASE " + name_;
    sqlite3_exec(db_.db_, back.constData(), nullptr, nullptr, nullptr);
    db_.forgetShapes();
    if (gMemory)
        gMemory->forgetShapes();
    Database::touchAll();
    --db_.transactionDepth_;
}

void Database::Savepoint::commit()
{
    if (done_)
        return;
    if (own_) {
        done_ = true;
        own_->commit();
        return;
    }
    const QByteArray release = "RELEASE " + name_;
    if (sqlite3_exec(db_.db_, release.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const Error e = sqliteError(db_.db_, sqlite3_extended_errcode(db_.db_), QString::fromLatin1(release));
        undo();
        throw e;
    }
    done_ = true;
    --db_.transactionDepth_;
}

} // namespace db
