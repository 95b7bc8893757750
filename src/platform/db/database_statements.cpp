/*
 * Quotes names for SQL text, runs one-off SQL and keeps prepared statements by their text.
 * cached() serves SQL that is repeated, exec() SQL that runs once; both pick the connection at the
 * call, since MEMORY's can change.
 */
#include "platform/db/database.h"

#include "platform/db/database_internal.h"
#include "platform/db/statement.h"
#include "platform/db/write_refusal.h"

#include <algorithm>

namespace db {

QString quotedPlain(const QString &name, QStringView before)
{
    // The buffer starts uninitialized, so the two copies and the last quote must fill it exactly.
    QString q(before.size() + name.size() + 1, Qt::Uninitialized);
    QChar *d = q.data();
    std::copy(before.begin(), before.end(), d);
    std::copy(name.begin(), name.end(), d + before.size());
    d[q.size() - 1] = QLatin1Char('"');
    return q;
}

QString quoteName(const QString &name)
{
    if (!name.contains(QLatin1Char('"')))
        return quotedPlain(name, u"\"");
    // Quotes inside are doubled, as SQL asks: a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

void Database::exec(const QString &sql)
{
    forgetKeptRowsBefore(sql);
    if (writeRefusalArmed())
        checkWriteRefusal(connectionOf(*this), sql);
    execOn(connectionOf(*this), sql);
}

// The reference outlives later insertions, since the maps own statements by pointer. Take a
// StatementUse on it at once: inUse() decides whether the next call with the same text gets this
// statement or a spare.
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

QString schemaOf(const Database &d) { return d.isMemory() ? quoteName(Database::kMemoryName) : QStringLiteral("main"); }

} // namespace db
