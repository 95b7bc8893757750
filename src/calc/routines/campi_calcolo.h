#pragma once
// Reading and writing numeric fields of the row being calculated.

#include "platform/db/table.h"

#include <QString>

inline double LeggiCampo(db::Table &t, const QString &nome)
{
    return t.field(nome).asDouble();
}

// Stores the value and gives it back as stored: the fixed-point precision of the field is
// part of the results that follow.
inline double ScriviCampo(db::Table &t, const QString &nome, double valore)
{
    const db::Field f = t.field(nome);
    f.setDouble(valore);
    return f.asDouble();
}

// Copies fields of the same name from one row to the other (the target in edit state).
inline void CopiaCampi(db::Table &da, db::Table &a, std::initializer_list<const char *> nomi)
{
    for (const char *nome : nomi)
        a.field(QLatin1String(nome)).setValue(da.field(QLatin1String(nome)).value());
}
