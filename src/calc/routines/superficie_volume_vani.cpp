/*
 * Sums net area and area times mean height over the type 2 rows directly under the zone, so rooms
 * of 20 m2 by 2.7 m and 10 m2 by 3 m give 30 m2 and return 84 m3.
 */
#include "calc/routines/superficie_volume_vani.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

double CalcolaSuperficieVolumeVani(qint64 idZona, const QString &cartellaLavoro, double &superficie)
{
    db::Table vani(db::Database::openFolder(cartellaLavoro), QStringLiteral("EDIFICIO"));
    vani.setFilter(QStringLiteral("TIPO = 2 AND PADRE = %1").arg(idZona));
    vani.setFiltered(true);
    vani.open();
    double volume = 0.0;
    superficie = 0.0;
    for (vani.first(); !vani.eof(); vani.next()) {
        const double area = vani.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
        superficie += area;
        volume += area * vani.field(QStringLiteral("ALTEZZAMEDIA")).asDouble();
    }
    return volume;
}
