#pragma once
// Rows of a project's work folder linked to an item by one key field, deleted or copied as a
// whole, and a transaction over the project that leaves its tables as they were on failure.

#include "platform/db/database.h"

#include <QString>
#include <functional>
#include <vector>

class Pratica;

// The table of what an element of the kind points to by its CODICESTRUTTURA: 3 STRUTTUREV,
// 4 STRUTTUREH, 5 INFISSI, 6 PONTITERMICI; empty for other kinds.
QString TabellaStrutture(int tipo);

// Deletes the rows of the table whose field equals the value; 0 when the table is missing.
int EliminaRigheCollegate(db::Database &database, const QString &tabella, const QString &campo, qint64 valore);

// The keys (IDUNICO) of the rows whose field equals the value, in key order or in the order
// of the fields given (";"-separated).
std::vector<qint64> ChiaviCollegate(db::Database &database, const QString &tabella, const QString &campo,
                                    qint64 valore, const QString &ordine = QStringLiteral("IDUNICO"));

// Copies each row whose field equals `vecchio` into a new row (new key) whose field is `nuovo`;
// the pairs (old key, new key) in key order. Nothing when the table is missing.
std::vector<std::pair<qint64, qint64>> CopiaRigheCollegate(db::Database &database, const QString &tabella,
                                                           const QString &campo, qint64 vecchio, qint64 nuovo);

// Runs the work in one transaction of the work folder: on success the project's open tables
// are reread; on an error every change is rolled back, the project's cursors are reread on
// the old rows and the error passes on.
void InTransazione(Pratica &pratica, const std::function<void()> &lavoro);
