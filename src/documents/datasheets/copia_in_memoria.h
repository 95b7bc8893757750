#pragma once
// Copies of project rows in MEMORY, so that a sheet can recalculate them without writing into
// the project.

#include "platform/db/table.h"

#include <QString>

// Makes the MEMORY table `nome` (replacing one of that name) with the layout and indexes of
// the cursor's table, its auto-increment keys kept as plain integers, and copies into it the
// row the cursor stands on (soloRigaCorrente) or every row it shows; the cursor goes back to
// its row.
void CopiaRigheInMemoria(db::Table &sorgente, const QString &nome, bool soloRigaCorrente);
