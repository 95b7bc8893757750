#include "platform/db/database.h"

#include "platform/db/database_internal.h"
#include "platform/db/error.h"
#include "platform/db/statement.h"
#include "platform/db/statement_limit.h"
#include "platform/db/values.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <map>
#include <sqlite3.h>

namespace db {

namespace {

const char *kMemoryUri = "file:/quovara-memory?vfs=memdb";

// How the folder databases wait for the disk: NORMAL (WAL synced at each checkpoint) unless
// QV_DB_SYNCHRONOUS says otherwise. The test programs set OFF: their thousands of scratch
// databases need not survive a power cut, and a process that dies loses nothing either way.
QString synchronousPragma()
{
    const QByteArray chosen = qgetenv("QV_DB_SYNCHRONOUS").trimmed().toUpper();
    const bool known = chosen == "OFF" || chosen == "NORMAL" || chosen == "FULL";
    return QStringLiteral("PRAGMA synchronous = %1").arg(known ? QString::fromLatin1(chosen) : QStringLiteral("NORMAL"));
}

QStringList &readOnlyRoots()
{
    static QStringList roots;
    return roots;
}

bool belowReadOnlyRoot(const QString &folder)
{
    for (const QString &root : readOnlyRoots())
        if (folder == root || folder.startsWith(root + QLatin1Char('/')))
            return true;
    return false;
}

// The URI of a database file opened only to be read. Without a log beside it (no program is
// writing it, none left rows outside the file) it is opened as unchanging: SQLite then makes
// no log or shared memory beside it and takes no lock, and a read-only disk or folder serves.
QByteArray readOnlyUri(const QString &file)
{
    QByteArray uri = "file:" + QUrl::toPercentEncoding(file, "/") + "?mode=ro";
    const QFileInfo log(file + QStringLiteral("-wal"));
    if (!log.exists() || log.size() == 0)
        uri += "&immutable=1";
    return uri;
}

} // namespace

void Database::readOnlyBelow(const QString &root)
{
    if (root.trimmed().isEmpty())
        return;
    const QString path = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    if (!readOnlyRoots().contains(path))
        readOnlyRoots() << path;
}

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
    statementBegins();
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

namespace {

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
        readOnly_ = !created && (belowReadOnlyRoot(folder_) || !QFileInfo(file).isWritable() || !QFileInfo(folder_).isWritable());
        if (readOnly_)
            flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        target = readOnly_ ? readOnlyUri(file) : file.toUtf8();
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
    // A database's schema is data: a function, view or trigger of its own may not run what the
    // program did not mark as harmless.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    limitStatements(db_);
    sqlite3_busy_handler(db_, &Database::busy, this);
    if (!memory_ && !readOnly_)
        sqlite3_wal_hook(db_, &Database::logWritten, this);
    try {
        checkReadable();
        execOn(db_, QStringLiteral("PRAGMA case_sensitive_like = ON"));
        if (!memory_ && !readOnly_) {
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
    // Without side effects: usable by a schema that is not trusted.
    const int f = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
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
    if (memory_ || readOnly_)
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

void Database::checkpointWhole(int waitMs)
{
    checkpoint(waitMs);
    if (memory_)
        return;
    // Through this connection, whose schema is read already: the schema's pages read back, and
    // the file as long as the pages the database counts, none cut off.
    const auto number = [this](const char *sql) {
        sqlite3_stmt *st = nullptr;
        qint64 n = -1;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        const int code = sqlite3_extended_errcode(db_);
        sqlite3_finalize(st);
        if (n < 0)
            throwSqlite(db_, code, QString::fromLatin1(sql));
        return n;
    };
    number("SELECT count(*) FROM main.sqlite_master");
    const qint64 pages = number("PRAGMA main.page_count"), size = number("PRAGMA main.page_size");
    if (QFileInfo(filePath()).size() != pages * size)
        throw Error(QStringLiteral("Il database \"%1\" è danneggiato: il suo file non ha la lunghezza delle pagine che contiene")
                        .arg(QDir::toNativeSeparators(filePath())),
                    Error::Kind::Open);
}

void Database::flush()
{
    if (memory_ || readOnly_ || !ownLog_ || inTransaction())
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
} // namespace db
