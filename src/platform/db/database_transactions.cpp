#include "platform/db/database.h"

#include "platform/db/database_internal.h"
#include "platform/db/error.h"
#include "platform/db/statement.h"

#include <QElapsedTimer>
#include <sqlite3.h>

namespace db {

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
