#pragma once
// Tables of the shared archives ("ARCHIVI2015" below SystemPath2015) that the calculations read.

#include "platform/db/table.h"

#include <QString>

// Points the cursor at the archive table and opens it. A missing archive folder or table
// stops the calculation (ErroreCalcolo) with a text naming the table.
void ApriTabellaArchivio(db::Table &tabella, const QString &nome);
