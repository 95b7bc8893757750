#pragma once
// Short readers of a cursor's fields and a writer of one element, shared by the CELESTE
// sections that walk the project's tables.

#include "certificates/regional/liguria/stato_celeste.h"
#include "certificates/regional/liguria/valori_celeste.h"
#include "platform/db/table.h"

namespace celeste {

inline QString Testo(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asString(); }
inline qint64 Intero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asInteger(); }
inline double Numero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }
inline bool Vero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asBool(); }
// The field with the decimals of its declared size.
inline QString Dim(db::Table &t, const char *campo) { return FormattaCampoCeleste(t.field(QLatin1String(campo))); }
inline QString F2(double v) { return FormattaNumeroCeleste(v, 2); }
inline QString F2(db::Table &t, const char *campo) { return F2(Numero(t, campo)); }
inline QString Flag(bool vero) { return vero ? QStringLiteral("1") : QStringLiteral("0"); }
inline xml::Element Aggiungi(xml::Element padre, const char *nome, const QString &testo)
{
    return AggiungiTestoCeleste(padre, QLatin1String(nome), testo);
}

} // namespace celeste
