#pragma once
// What the sources of the database layer share of its connections: MEMORY's routing between
// connections, the open folder databases, the transactions open in the program.

#include "platform/db/database.h"
#include "platform/db/statement.h"

#include <QString>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace db {

inline quint64 gRowSerial = 0;
inline int gOpenTransactions = 0;   // explicit transactions open on any connection of the program
inline Database *gMemory = nullptr;
// MEMORY's work goes through MEMORY's own connection, except while the transaction of a folder
// has read or written MEMORY (its SQL naming MEMORY's tables): that connection then holds
// MEMORY's lock, which MEMORY's own would wait on for ever, so MEMORY's statements, cursors and
// transactions go through it and commit or roll back with it.
inline sqlite3 *gMemoryOwn = nullptr;       // MEMORY's own connection
inline sqlite3 **gMemoryHandle = nullptr;   // the one MEMORY's work goes through now (its handle())
inline bool gMemoryOwnTransaction = false;  // a transaction of MEMORY begun on its own connection
inline std::vector<Database *> gHolders;    // folder databases with a transaction open
inline std::unordered_map<QString, std::unique_ptr<Statement>> *gMemoryStatements = nullptr;  // MEMORY's own
inline std::unordered_multimap<QString, std::unique_ptr<Statement>> *gMemorySpareStatements = nullptr;

// Where MEMORY's work goes now; MEMORY's handle follows.
sqlite3 *memoryConnection();
// The holder's transaction ended, or it closes: MEMORY's statements made on its connection (kept
// by cursors, too) move back to MEMORY's own.
void releaseMemory(Database &holder);
void finishTransaction(Database &db);
sqlite3 *connectionOf(const Database &d);
void execOn(sqlite3 *connection, const QString &sql);
// The open folder databases by folder.
std::map<QString, std::weak_ptr<Database>> &registry();
// "main", or MEMORY's quoted name.
QString schemaOf(const Database &d);
// `name` between `before` and a closing quote, in one allocation.
QString quotedPlain(const QString &name, QStringView before);

} // namespace db
