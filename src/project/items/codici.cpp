#include "project/items/codici.h"

#include "common/numbers.h"

#include <cmath>

namespace {

// Beyond this a number no longer counts exactly; such a code cannot be the last one made.
constexpr double kNumeroMassimo = 1e15;

} // namespace

QString ProssimoCodiceLibero(const db::Table &tabella, const QString &prefisso)
{
    db::Table codici(tabella.database(), tabella.tableName());
    codici.open();
    qint64 candidato = 1;
    for (codici.first(); !codici.eof(); codici.next()) {
        const auto n = TestoInNumero(codici.field("CODICE").asString().mid(4, 99));
        if (!n || *n != std::floor(*n) || std::fabs(*n) >= kNumeroMassimo)
            continue;
        if (qint64(*n) >= candidato)
            candidato = qint64(*n) + 1;
    }
    return prefisso + QStringLiteral("%1").arg(candidato, 3, 10, QLatin1Char('0'));
}
