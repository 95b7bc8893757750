#pragma once
// The one-record tables that a regional window keeps in the project (LIGURIA, QUADROSICEE,
// QUADROSACE, QUADROVENET): opened in the work folder on their record, which is appended when
// the table has none. Every post of the record marks the project modified, as the project's own
// tables do.

#include "platform/db/table.h"

#include <QString>

class Pratica;

void ApriRecordUnicoPratica(db::Table &tabella, Pratica &pratica, const QString &nomeTabella);
