#pragma once
// Posting pending edits, MEMORY tables, copies of a record and look-ups by code.
// Database errors (a key violation, a required field) pass to the caller unchanged.

#include "platform/db/owner.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

#include <QString>
#include <optional>

// Posts the cursor when it is open and in edit or insert state; nothing otherwise.
void PostaSeInModifica(db::Table &dataset);

// Posts every open cursor of the owner in edit or insert state; with flush, the databases
// of all its open cursors then write their logs into their files.
void PostaTabelleAperte(db::TableOwner &owner, bool flush);

// Drops the table from MEMORY when it exists.
void CancellaTabellaMemoria(const QString &nomeTabella);

// A new MEMORY table (replacing one of that name) with the field definitions and the rows
// of the open query; with index fields (";"-separated) one unique index "Primary" on them,
// the first field descending when asked. The table stays until someone drops it.
void CopiaQueryInMemoria(db::Query &query, const QString &nomeTabella, const QString &campiIndice = {},
                         bool discendente = false);

// Appends a row to the target (aggiungi) or edits its current one, assigns every field of
// the source's current row that the target has under the same name, except the target's
// auto-increment fields (it keeps its own key), and posts.
void CopiaCampiRecord(db::Table &origine, db::Table &destinazione, bool aggiungi);

// Moves the cursor to the row whose CODICE is the code and gives its field of that name;
// nothing (and the cursor stays) when no row has the code.
std::optional<db::Field> TrovaCampoPerCodice(db::Table &dataset, const QString &codice, const QString &nomeCampo);
