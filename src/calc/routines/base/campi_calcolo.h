#pragma once
// Reading and writing numeric fields of the row being calculated.

#include "platform/db/table.h"

#include <QString>
#include <QVariant>

#include <cstddef>
#include <initializer_list>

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

// Sets the field only when the value it would store differs from the one the row holds; the
// row goes in edit at the first difference. A recalculation that finds a row already holding
// its results leaves it unwritten (no edit, no UPDATE): the caller posts it only if in edit.
void AggiornaCampo(db::Field campo, const QVariant &valore);
inline void AggiornaCampo(db::Table &t, const QString &nome, double valore)
{
    AggiornaCampo(t.field(nome), QVariant(valore));
}

// CopiaCampi through AggiornaCampo.
void AggiornaCampi(db::Table &da, db::Table &a, std::initializer_list<const char *> nomi);

// DISP_TRASMISSIONE_GEN .. DISP_TRASMISSIONE_DIC, the monthly transmission losses of a row.
const QString &CampoDispersioneMese(size_t mese);
