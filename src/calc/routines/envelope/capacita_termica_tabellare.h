#pragma once
// Areal thermal capacity of a building from its construction features (UNI/TS 11300-1).

#include <QString>

namespace db {
class Table;
}

// kJ/m²K by the zone's INTONACI, PAVIMENTI, ISOLAMENTO, PARETIESTERNE and DATI's NUMEROPIANI
// (codes as text, compared exactly; any value other than those listed takes the last row or
// column of its group).
double CalcolaCapacitaTermicaTabellare(db::Table &dati, db::Table &zona);
double CapacitaTermicaTabellare(const QString &intonaci, const QString &pavimenti, const QString &numeroPiani,
                                const QString &isolamento, const QString &paretiEsterne);
