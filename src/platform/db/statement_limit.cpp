#include "platform/db/statement_limit.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <sqlite3.h>

namespace db {

namespace {

// Virtual machine instructions between two looks at the clock: a look costs far less than the
// work done meanwhile.
constexpr int kInstructions = 10000;

int progress(void *)
{
    static quint64 seen = 0;
    static QElapsedTimer started;
    if (seen != gStatementSerial || !started.isValid()) {
        seen = gStatementSerial;
        started.start();
        return 0;
    }
    return started.elapsed() > statementLimitMs() ? 1 : 0;
}

// SQLite says when a statement, or a trigger's program inside it, starts running.
int traced(unsigned, void *, void *, void *)
{
    statementBegins();
    return 0;
}

} // namespace

qint64 statementLimitMs()
{
    static const qint64 limit = [] {
        bool ok = false;
        const qint64 asked = qgetenv("QV_DB_STATEMENT_LIMIT_MS").trimmed().toLongLong(&ok);
        return ok && asked > 0 ? asked : qint64(30000);
    }();
    return limit;
}

void limitStatements(sqlite3 *connection)
{
    sqlite3_progress_handler(connection, kInstructions, &progress, nullptr);
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &traced, nullptr);
}

} // namespace db
