#pragma once
// SQLite's reason for a failure, said in Italian for the "Dettaglio tecnico" line: by its result
// code, with the names SQLite's own text gives (a table, a field, a rule's message) kept.

#include <QString>

namespace db {

// `code`: SQLite's extended result code; `text`: its English message (may be null).
QString italianReason(int code, const char *text);

} // namespace db
