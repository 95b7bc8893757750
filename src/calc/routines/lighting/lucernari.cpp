/*
 * Reads two factors of a rooflight from archive tables by bracketing the inputs between tabulated
 * values. The two well readers turn each ratio or tilt into a pair of codes, build one column name
 * from the first codes and one from the second, and leave the search by room index to
 * ValorePozzetto. The supply factor locates rows by latitude, orientation and angle instead, and
 * interpolates over illuminance, then angle, then latitude. Both paths open a table that is closed
 * and move its cursor, so a caller cannot count on the current row afterwards.
 */
#include "calc/routines/lighting/lucernari.h"

#include "calc/routines/base/errore_calcolo.h"
#include "common/numbers.h"

#include <utility>

namespace {

using Coppia = std::pair<QString, QString>;

// The value of the low and of the high column at the room index, over the rows in K order:
// the first row whose K reaches the index and the one before it.
double ValorePozzetto(db::Table &tabella, const QString &colonnaBassa, const QString &colonnaAlta, double indice)
{
    if (!tabella.active())
        tabella.open();
    double kPrima = 0, bassaPrima = 0, altaPrima = 0;
    bool primaRiga = true;
    // The search stops at the first row that reaches the index, so it depends on K ascending;
    // first() makes the result independent of where the cursor stood before.
    for (tabella.first(); !tabella.eof(); tabella.next()) {
        const double k = tabella.field(QStringLiteral("K")).asDouble();
        const double bassa = tabella.field(colonnaBassa).asDouble();
        const double alta = tabella.field(colonnaAlta).asDouble();
        // With rows K = 1 (low 0.6, high 0.5) and K = 2 (low 0.8, high 0.7), index 1.5 stops at
        // the second row: the columns give 0.7 and 0.6, and the result is 0.65.
        if (k >= indice) {
            // An index at or below the first K has no earlier row to interpolate from, so the
            // first row's mean is used without extrapolating.
            if (primaRiga)
                return (bassa + alta) / 2;
            // the two columns bracket the well's ratios from either side: their mean
            return (InterpolaLineare(indice, kPrima, k, bassaPrima, bassa) + InterpolaLineare(indice, kPrima, k, altaPrima, alta)) / 2;
        }
        kPrima = k;
        bassaPrima = bassa;
        altaPrima = alta;
        primaRiga = false;
    }
    // Reached with an empty table or an index above the last K; the last row's value is not
    // carried on.
    return 0;
}

} // namespace

double IndiceLocaleLucernario(double profondita, double larghezza, double altezza)
{
    // This also keeps the divisor below from being zero.
    if (profondita <= 0 || larghezza <= 0 || altezza <= 0)
        return 0;
    // Depth 4, width 6 and height 2 give 24 / (2 × 10) = 1.2.
    return profondita * larghezza / (altezza * (profondita + larghezza));
}

double LeggiRendimentoPozzettoProspettoC5(db::Table &tabella, double rapportoAS, double rapportoHS, double inclinazione,
                                          double indice)
{
    // Below the lowest tabulated value and from the highest one on, both codes of a pair are the
    // same, so that quantity stays at the edge of the table.
    const Coppia yw = inclinazione >= 90 ? Coppia{"90", "90"} : inclinazione >= 60 ? Coppia{"60", "90"}
                      : inclinazione >= 30 ? Coppia{"30", "60"} : Coppia{"30", "30"};
    const Coppia hs = rapportoHS >= 0.5 ? Coppia{"050", "050"} : rapportoHS >= 0.25 ? Coppia{"025", "050"} : Coppia{"025", "025"};
    const Coppia as = rapportoAS >= 5 ? Coppia{"5", "5"} : rapportoAS >= 2 ? Coppia{"2", "5"}
                      : rapportoAS >= 1 ? Coppia{"1", "2"} : Coppia{"1", "1"};
    // Tilt 70, rapportoHS 0.3 and rapportoAS 3 read VAL_60_025_2 and VAL_90_050_5: only the
    // all-first and all-second columns, no mixed ones.
    return ValorePozzetto(tabella, QStringLiteral("VAL_%1_%2_%3").arg(yw.first, hs.first, as.first),
                          QStringLiteral("VAL_%1_%2_%3").arg(yw.second, hs.second, as.second), indice);
}

double LeggiRendimentoPozzettoProspettoC6(db::Table &tabella, double rapportoHG, double inclinazioneYF,
                                          double inclinazioneYW, double indice)
{
    const double w = inclinazioneYW, f = inclinazioneYF;
    const Coppia yw = w >= 75 ? Coppia{"75", "75"} : w >= 60 ? Coppia{"60", "75"} : w >= 45 ? Coppia{"45", "60"}
                      : w >= 30 ? Coppia{"30", "45"} : Coppia{"30", "30"};
    const Coppia yf = f >= 90 ? Coppia{"90", "90"} : f >= 60 ? Coppia{"60", "90"} : f >= 45 ? Coppia{"45", "45"}
                      : f >= 30 ? Coppia{"30", "45"} : Coppia{"30", "30"};
    const Coppia hg = rapportoHG >= 1 ? Coppia{"1", "1"} : rapportoHG >= 0.5 ? Coppia{"05", "1"} : Coppia{"05", "05"};
    // The column name takes inclinazioneYW first, then inclinazioneYF, then the ratio, which is
    // the reverse of the parameter order.
    return ValorePozzetto(tabella, QStringLiteral("VAL_%1_%2_%3").arg(yw.first, yf.first, hg.first),
                          QStringLiteral("VAL_%1_%2_%3").arg(yw.second, yf.second, hg.second), indice);
}

double LeggiFattoreLuceDiurnaLucernario(db::Table &tabella, db::Table &illuminazione, const QString &classe,
                                        const QString &orientamento, int latitudine, double inclinazione)
{
    // Returns before the table is opened or the lighting row is read.
    if (classe == QLatin1String("Nessuna") || classe.isEmpty())
        return 0;
    const int lux = int(illuminazione.field(QStringLiteral("ILLUMINAMENTOMANTENUTO")).asInteger());
    // 400 lux is bracketed by 300 and 500; below 300 and from 750 on both ends name the same
    // column.
    const std::pair<int, int> luxPaio = lux >= 750 ? std::pair{750, 750} : lux >= 500 ? std::pair{500, 750}
                                        : lux >= 300 ? std::pair{300, 500} : std::pair{300, 300};
    // For orientation "H" the tilt passed in is ignored and the rows with angle 0 are sought.
    const bool orizzontale = orientamento == QLatin1String("H");
    const double angolo = orizzontale ? 0 : inclinazione;
    const std::pair<int, int> angoli = orizzontale    ? std::pair{0, 0}
                                       : angolo >= 90 ? std::pair{90, 90}
                                       : angolo >= 60 ? std::pair{60, 90}
                                       : angolo >= 45 ? std::pair{45, 60}
                                       : angolo >= 30 ? std::pair{30, 45}
                                                      : std::pair{30, 30};
    if (!tabella.active())
        tabella.open();
    // the row is sought with its values bound, never pasted into a filter text
    const auto valoreAngolo = [&](int lat, int a) {
        if (!tabella.locate(QStringLiteral("LATITUDINE;ORIENTAMENTO;ANGOLO"), QVariantList{lat, orientamento, a}))
            throw ErroreCalcolo(QStringLiteral("Prospetto C8: nessun valore per latitudine %1, orientamento \"%2\", angolo %3")
                                    .arg(lat)
                                    .arg(orientamento)
                                    .arg(a));
        // locate has left the cursor on the wanted row, and both columns must be read before the
        // next call moves it. At 400 lux they are the class name followed by _300 and by _500.
        const double v1 = tabella.field(QStringLiteral("%1_%2").arg(classe).arg(luxPaio.first)).asDouble();
        const double v2 = tabella.field(QStringLiteral("%1_%2").arg(classe).arg(luxPaio.second)).asDouble();
        return InterpolaLineare(lux, luxPaio.first, luxPaio.second, v1, v2);
    };
    // A tilt of 50 looks up angles 45 and 60 at the given latitude. When the pair holds one angle
    // twice, the same row is sought twice.
    const auto valoreLatitudine = [&](int lat) {
        return InterpolaLineare(angolo, angoli.first, angoli.second, valoreAngolo(lat, angoli.first),
                                valoreAngolo(lat, angoli.second));
    };
    // Rows for both 38 and 46 must exist whatever the site's latitude, since both are looked up
    // and a missing one throws.
    return InterpolaLineare(latitudine, 38, 46, valoreLatitudine(38), valoreLatitudine(46));
}
