#pragma once
// A Boolean field that only some of the tables a routine accepts carry.

#include "platform/db/table.h"

// The flag of the current row; false when the table has no such field.
inline bool SegnoRiga(db::Table &t, const QString &nome)
{
    const auto campo = t.findField(nome);
    return campo && campo->asBool();
}
