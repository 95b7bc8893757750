/*
 * Derives the limit from the volume bands of the regional table, each row holding one value for up
 * to 3000 degree-days and one for 5000 and over. The two neighbouring bands are interpolated by
 * volume first, and the resulting pair is then interpolated by degree-days. The overload that
 * opens the archive checks the regional rules beforehand, so other projects never need the table.
 */
#include "archives/envelope/limits/limite_requisito_regionale.h"

#include "calc/routines/base/tabelle_archivio.h"

#include "common/numbers.h"

#include <QDate>

namespace {

const QString Piemonte = QStringLiteral("PIEMONTE");

bool RegoleRegionali(db::Table &dati)
{
    return dati.field(QStringLiteral("LEGGIREGIONALI")).asBool() && dati.field(QStringLiteral("REGIONE")).asString() == Piemonte;
}

} // namespace

double LimiteRequisitoRegionale(db::Table &requisiti, db::Table &dati, const QString &classe, bool climaRiferimento,
                                double volume)
{
    if (!RegoleRegionali(dati))
        return 0;
    const bool nonResidenziale =
        classe != QLatin1String("E1") && dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() > QDate(2009, 9, 30);
    const int tabella = nonResidenziale ? 103 : 101;
    const double v = volume > -1 ? volume : dati.field(QStringLiteral("VOLUMELORDO")).asDouble();
    if (v <= 0)
        return 0;
    const qint64 gradiProgetto = dati.field(QStringLiteral("GRADIGIORNO")).asInteger();
    if (gradiProgetto <= 0)
        return 0;
    // 2617 lies below 3000, so the reference climate ends on VALORE1. The project's own
    // degree-days must still be above 0 to get here.
    const double g = climaRiferimento ? 2617.0 : double(gradiProgetto);
    // 4000 degree-days give the midpoint of the two values.
    const auto clima = [g](double a, double b) {
        if (g <= 3000)
            return a;
        if (g >= 5000)
            return b;
        return a + (b - a) * (g - 3000) / (5000 - 3000);
    };

    // the bands of the region's table by ascending volume limit
    requisiti.setIndexFieldNames(QStringLiteral("REGIONE;TABELLA;SCAGLIONE"));
    requisiti.setRange({Piemonte, tabella}, {Piemonte, tabella});
    requisiti.first();
    if (requisiti.eof())
        return 0;
    double s0 = 0, a0 = 0, b0 = 0;
    bool primo = true;
    for (; !requisiti.eof(); requisiti.next()) {
        const double s = requisiti.field(QStringLiteral("SCAGLIONE")).asDouble();
        const double a1 = requisiti.field(QStringLiteral("VALORE1")).asDouble();
        const double b1 = requisiti.field(QStringLiteral("VALORE2")).asDouble();
        if (s >= v) {
            // No lower band exists yet, so a volume up to the first limit takes that band's values
            // unchanged.
            if (primo)
                return clima(a1, b1);
            return clima(InterpolaLineare(v, s0, s, a0, a1), InterpolaLineare(v, s0, s, b0, b1));
        }
        s0 = s;
        a0 = a1;
        b0 = b1;
        primo = false;
    }
    return clima(a0, b0);  // beyond the last band
}

double LimiteRequisitoRegionale(db::Table &dati, const QString &classe, bool climaRiferimento, double volume)
{
    if (!RegoleRegionali(dati))
        return 0;
    db::Table requisiti;
    ApriTabellaArchivio(requisiti, QStringLiteral("REQUISITIREGIONALI"));
    return LimiteRequisitoRegionale(requisiti, dati, classe, climaRiferimento, volume);
}
