/*
 * Compares the zone's upper-cased first letter, then the month text exactly as given, so zone B
 * and any unlisted pair fall through to 0.
 */
#include "calc/routines/mezzo_mese_stagione.h"

int LeggiMezzoMeseStagione(db::Table &dati, const QString &mese)
{
    const QString zona = dati.field(QStringLiteral("ZONACLIMA")).asString().left(1).toUpper();
    if (zona == QLatin1String("A"))
        return mese == QLatin1String("MAR") ? 2 : 0;
    if (zona == QLatin1String("C"))
        return mese == QLatin1String("NOV") ? 1 : 0;
    if (zona == QLatin1String("D"))
        return mese == QLatin1String("APR") ? 2 : 0;
    if (zona == QLatin1String("E") || zona == QLatin1String("F")) {
        // Only these two zones have two such months.
        if (mese == QLatin1String("OTT"))
            return 1;
        if (mese == QLatin1String("APR"))
            return 2;
    }
    return 0;
}
