/*
 * Supplies the fixed settings of the climate-zone window: table name, tree rules and the limits
 * title with its unit.
 */
#include "archives/envelope/limits/zone_climatiche_archivio.h"

QString TabellaZoneClimatiche(bool fiscale)
{
    return fiscale ? QStringLiteral("ZONECLIMATICHEFISCALE") : QStringLiteral("ZONECLIMATICHE");
}

RegoleAlberoArchivio RegoleZoneClimatiche()
{
    RegoleAlberoArchivio r;
    r.vociAllaRadice = true;
    r.confermaEliminaVoce = QStringLiteral("Eliminare la zona selezionata?");
    // Deleting a category asks the same question as deleting a row.
    r.confermaEliminaCategoria = r.confermaEliminaVoce;
    return r;
}

QString TitoloLimitiZona(const QString &categoria)
{
    return categoria == QLatin1String("E1") ? QStringLiteral(" EPi in kWh/m² anno") : QStringLiteral(" EPi in kWh/m³ anno");
}
