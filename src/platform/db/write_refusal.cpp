#include "platform/db/write_refusal.h"

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/statement.h"

#include <QByteArray>
#include <QFileInfo>
#include <sqlite3.h>

#include <atomic>
#include <cstdio>

namespace db {

namespace {

// The write to refuse, 0 when none: read once.
qint64 writeToRefuse()
{
    static const qint64 k = qgetenv("QV_DB_WRITE_REFUSAL").trimmed().toLongLong();
    return k;
}

} // namespace

void checkWriteRefusal(sqlite3 *connection, const QString &sql)
{
    const qint64 refuse = writeToRefuse();
    if (refuse <= 0)
        return;
    // A folder database only: MEMORY holds no data of the document.
    const char *file = sqlite3_db_filename(connection, "main");
    if (!file || QFileInfo(QString::fromUtf8(file)).fileName().compare(Database::kFileName, Qt::CaseInsensitive) != 0)
        return;
    static std::atomic<qint64> writes{0};
    if (++writes != refuse)
        return;
    // Said on the error stream as well, so that a test tells a refusal the program swallowed.
    std::fprintf(stderr, "QV_DB_WRITE_REFUSAL: scrittura %lld rifiutata: %s\n", static_cast<long long>(refuse),
                 sql.simplified().toUtf8().constData());
    std::fflush(stderr);
    throw sqliteError(nullptr, SQLITE_CONSTRAINT_TRIGGER, sql);  // as a trigger's RAISE(ABORT) is said
}

} // namespace db
