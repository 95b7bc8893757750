#pragma once
// A refusal of the database injected by tests: with QV_DB_WRITE_REFUSAL=k in the environment the
// k-th write into a folder database (a statement that changes rows or tables, counted from the
// program's start) is refused as a rule of the database would refuse it, and that one only. A
// test runs a program once for every k, to see each write refused in turn.

#include <QString>
#include <QtGlobal>

struct sqlite3;

namespace db {

inline bool writeRefusalArmed()
{
    static const bool armed = !qEnvironmentVariableIsEmpty("QV_DB_WRITE_REFUSAL");
    return armed;
}

// Throws the refusal when this write (on `connection`, of `sql`) is the one to refuse.
void checkWriteRefusal(sqlite3 *connection, const QString &sql);

} // namespace db
