/*
 * Tests the date against ascending upper bounds, each check relying on the earlier ones having
 * failed, and sets the region independently of the date.
 */
#include "calc/routines/regime_legislativo.h"

#include "platform/db/table.h"

int DeterminaRegimeLegislativo(db::Table &dati, QString &regione, const QDate &data)
{
    regione.clear();
    if (dati.field(QStringLiteral("LEGGIREGIONALI")).asBool()) {
        const QString r = dati.field(QStringLiteral("REGIONE")).asString();
        if (r == QLatin1String("PIEMONTE"))
            regione = QStringLiteral("Piemonte");
        else if (r == QLatin1String("LOMO_BARDIA"))
            regione = r;
    }
    // An invalid date also gives 0; the region has already been filled in by then.
    if (!data.isValid() || data < QDate(2005, 10, 8))
        return 0;
    if (data <= QDate(2007, 2, 1))
        return 192;
    if (data <= QDate(2009, 6, 24))
        return 311;
    if (data <= QDate(2015, 9, 30))
        return 59;
    return 2015;
}
