#pragma once
// The shared archive tables the routines read, below the program's archive folder.

#include "platform/db/table.h"

#include <QString>

// The folder database of the shared archives; a missing folder throws ErroreCalcolo.
db::DatabasePtr DatabaseArchivi();

// Points the cursor at the table of that name in the shared archives and opens it (when it
// is not open yet). A missing folder or table throws ErroreCalcolo naming the table.
void ApriTabellaArchivio(db::Table &tabella, const QString &nome);
