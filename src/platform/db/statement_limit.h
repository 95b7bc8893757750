#pragma once
// Every statement runs under a time limit: SQLite's progress handler interrupts a statement (a
// call that steps it, or runs it whole) that has run past it, so that a damaged or hostile
// database never holds a program for ever. The limit is 30 s, or QV_DB_STATEMENT_LIMIT_MS
// milliseconds when set (tests set a short one).

#include <QtGlobal>

struct sqlite3;

namespace db {

// Counts the steps begun: the progress handler tells a new one from one still running. The
// connections are used by one thread (they are opened without SQLite's mutexes).
inline quint64 gStatementSerial = 0;
inline void statementBegins() { ++gStatementSerial; }

qint64 statementLimitMs();
// The progress handler and the trace of the statements' starts, on a new connection.
void limitStatements(sqlite3 *connection);

} // namespace db
