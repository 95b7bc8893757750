/*
 * Computes mean external temperatures from the monthly fields of the current DATI row. The heating
 * and cooling means share one weighted sum and differ only in the field that divides it; the
 * yearly mean weighs its months equally.
 */
#include "calc/routines/climate/temperature_medie.h"

#include "platform/db/table.h"

#include <algorithm>

namespace {

double MediaStagione(db::Table &dati, std::span<const QString> mesi, std::span<const int> giorni, const char *campoGiorni)
{
    // The divisor comes from DATI, not from adding up `giorni`; testing it first keeps the
    // division below away from zero.
    const double gradiGiorno = dati.field(QLatin1String(campoGiorni)).asDouble();
    if (gradiGiorno <= 0.0)
        return 0.0;
    double somma = 0.0;
    for (size_t i = 0; i < std::min(mesi.size(), giorni.size()); ++i)
        somma += dati.field(QStringLiteral("GLASER_TEMPEXT_") + mesi[i]).asDouble() * giorni[i];
    return somma / gradiGiorno;
}

} // namespace

double CalcolaTemperaturaMediaRiscaldamento(db::Table &dati, std::span<const QString> mesi, std::span<const int> giorni)
{
    return MediaStagione(dati, mesi, giorni, "GGRISCALDAMENTO");
}

double CalcolaTemperaturaMediaRaffrescamento(db::Table &dati, std::span<const QString> mesi, std::span<const int> giorni)
{
    return MediaStagione(dati, mesi, giorni, "GGRAFFRESCAMENTO");
}

double CalcolaTemperaturaMediaAnnua(db::Table &dati, std::span<const QString> mesi)
{
    double somma = 0.0;
    for (const QString &m : mesi)
        somma += dati.field(QStringLiteral("TEMPERATUREMESIINTERI_") + m).asDouble();
    // The divisor is fixed, so a shorter span lowers the mean: six months at 12 give 6.
    return somma / 12.0;
}
