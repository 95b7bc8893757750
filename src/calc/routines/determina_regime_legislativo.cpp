/*
 * Maps the application date to a regime code and sets the region text from the DATI row. The
 * region is settled before the date is looked at, so it is filled even when 0 is returned.
 */
#include "calc/routines/determina_regime_legislativo.h"

#include "platform/db/table.h"

int DeterminaRegimeLegislativo(db::Table &dati, QString &regione, const QDate &data)
{
    regione.clear();
    const auto leggiRegionali = dati.findField(QStringLiteral("LEGGIREGIONALI"));
    const auto campoRegione = dati.findField(QStringLiteral("REGIONE"));
    if (leggiRegionali && leggiRegionali->asBool() && campoRegione) {
        const QString r = campoRegione->asString();
        if (r == QLatin1String("PIEMONTE"))
            regione = QStringLiteral("Piemonte");
        else if (r == QLatin1String("LOMO_BARDIA"))
            regione = r;
    }
    if (!data.isValid() || data < QDate(2005, 10, 8))
        return 0;
    // Each end date is inclusive and relies on the earlier returns: 1 February 2007 gives 192, the
    // next day 311.
    if (data <= QDate(2007, 2, 1))
        return 192;
    if (data <= QDate(2009, 6, 24))
        return 311;
    if (data <= QDate(2015, 9, 30))
        return 59;
    return 2015;
}
