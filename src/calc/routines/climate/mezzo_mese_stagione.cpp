/*
 * Tells from fixed rules whether a month is cut by the season's start or end; the DATI overload
 * only supplies the zone.
 */
#include "calc/routines/climate/mezzo_mese_stagione.h"

int LeggiMezzoMeseStagione(const QString &zonaClimatica, const QString &mese)
{
    // Only the zone's letter case is levelled: "e" with "OTT" gives 1, but "E" with "ott" gives 0.
    const QString z = zonaClimatica.left(1).toUpper();
    if (z == QLatin1String("A"))
        return mese == QLatin1String("MAR") ? 2 : 0;
    if (z == QLatin1String("C"))
        return mese == QLatin1String("NOV") ? 1 : 0;
    if (z == QLatin1String("D"))
        return mese == QLatin1String("APR") ? 2 : 0;
    if (z == QLatin1String("E") || z == QLatin1String("F"))
        return mese == QLatin1String("OTT") ? 1 : mese == QLatin1String("APR") ? 2 : 0;
    return 0;
}

int LeggiMezzoMeseStagione(db::Table &dati, const QString &mese)
{
    return LeggiMezzoMeseStagione(dati.field(QStringLiteral("ZONACLIMA")).asString(), mese);
}
