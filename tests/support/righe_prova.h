#pragma once
// Rows for test fixtures and benchmarks: a row appended with the named fields, its IDUNICO back
// (0 when the table has none).

#include "platform/db/table.h"

#include <QVariant>
#include <initializer_list>
#include <utility>

using ValoriProva = std::initializer_list<std::pair<const char *, QVariant>>;

inline qint64 AggiungiRigaProva(db::Table &t, ValoriProva valori)
{
    t.append();
    for (const auto &[campo, v] : valori)
        t.field(QLatin1String(campo)).setValue(v);
    t.post();
    const auto chiave = t.findField(QStringLiteral("IDUNICO"));
    return chiave ? chiave->asInteger() : 0;
}

inline qint64 AggiungiRigaProva(const db::DatabasePtr &database, const QString &tabella, ValoriProva valori)
{
    db::Table t(database, tabella);
    t.open();
    return AggiungiRigaProva(t, valori);
}
