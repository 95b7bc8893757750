/*
 * Finds the limit by interpolating twice within one band of the table, first by degree-days and
 * then by shape factor. The open table is scanned from its first row, and the first band that fits
 * degree-days, category and reference date wins. The overload without a table opens the archive
 * for the scheme and hands over to that scan.
 */
#include "archives/envelope/limits/limite_ep_zona_climatica.h"

#include "calc/routines/base/tabelle_archivio.h"

#include "common/numbers.h"

#include <optional>

namespace {

struct Banda {
    double min = 0, max = 0;
    double da02 = 0, a02 = 0, da09 = 0, a09 = 0;
};

Banda LeggiBanda(db::Table &t)
{
    return {t.field(QStringLiteral("MINGRADIGIORNO")).asDouble(), t.field(QStringLiteral("MAXGRADIGIORNO")).asDouble(),
            t.field(QStringLiteral("EDIFICIOSUPVOL02DA")).asDouble(), t.field(QStringLiteral("EDIFICIOSUPVOL02A")).asDouble(),
            t.field(QStringLiteral("EDIFICIOSUPVOL09DA")).asDouble(), t.field(QStringLiteral("EDIFICIOSUPVOL09A")).asDouble()};
}

// Maps a date to the start of its period, since DALLADATA is matched on that exact day. The tax
// scheme never goes below 2008: a date in 2007 gives 2008 with it and 2006 without.
QDate DataRiferimento(const QDate &data, bool fiscale)
{
    if (data >= QDate(2010, 1, 1))
        return QDate(2010, 1, 1);
    if (data >= QDate(2008, 1, 1) || fiscale)
        return QDate(2008, 1, 1);
    return QDate(2006, 1, 1);
}

} // namespace

double LimiteEPZonaClimatica(db::Table &zone, int gradiGiorno, const QString &categoria, double superficie,
                             double volume, const QDate &dataApplicazione, bool fiscale)
{
    const double sv = volume != 0 ? superficie / volume : 0.0;
    if (sv == 0)
        return -1;
    const QDate riferimento = DataRiferimento(dataApplicazione, fiscale);

    std::optional<Banda> banda;
    for (zone.first(); !zone.eof(); zone.next()) {
        const Banda b = LeggiBanda(zone);
        // The lower bound is excluded and the upper one included, so a value on the boundary of
        // two adjoining bands fits just the lower band.
        if (b.min < gradiGiorno && gradiGiorno <= b.max &&
            zone.field(QStringLiteral("CATEDIFICIO")).asString() == categoria &&
            zone.field(QStringLiteral("DALLADATA")).asDate() == riferimento) {
            banda = b;
            break;
        }
    }
    if (!banda)
        return -1;

    // The straight line from the band's first degree-day to its last, also above 3000: the act
    // gives the zone over 3000 degree-days one column of its own ("oltre 3000 GG"), not the
    // line of the zone below carried on.
    const double g0 = banda->min + 1;
    const double span = banda->max - g0;
    const auto lungoBanda = [&](double da, double a) {
        // With a band from 1400 to 2101, g0 is 1401 and the span 700; 1576 degree-days lie a
        // quarter along, so 40 to 60 gives 45. A span of 0 would divide by zero and takes the
        // first value.
        return span != 0 ? da - (da - a) * (gradiGiorno - g0) / span : da;
    };
    const double e02 = lungoBanda(banda->da02, banda->a02);
    const double e09 = lungoBanda(banda->da09, banda->a09);
    double limite;
    // Beyond 0.2 and 0.9 the end values hold unchanged. A factor of 0.55 lies halfway, so 40 and
    // 90 give 65.
    if (sv <= 0.2)
        limite = e02;
    else if (sv >= 0.9)
        limite = e09;
    else
        limite = e02 + (e09 - e02) * (sv - 0.2) / (0.9 - 0.2);
    return ArrotondaDecimali(2, limite);
}

double LimiteEPZonaClimatica(int gradiGiorno, const QString &categoria, const QString & /*regione*/,
                             double superficie, double volume, const QDate &dataApplicazione, bool fiscale)
{
    db::Table zone;
    ApriTabellaArchivio(zone, fiscale ? QStringLiteral("ZONECLIMATICHEFISCALE") : QStringLiteral("ZONECLIMATICHE"));
    return LimiteEPZonaClimatica(zone, gradiGiorno, categoria, superficie, volume, dataApplicazione, fiscale);
}
