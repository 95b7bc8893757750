/*
 * Sums the rooms of a zone through one shared loop, fed either by a cursor opened and filtered
 * here or by the caller's cursor narrowed to a range.
 */
#include "calc/routines/envelope/calcola_superficie_volume_vani.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <cmath>

namespace {

// The rooms among the rows of the cursor's view.
double SommaVani(db::Table &vani, double &superficie)
{
    double volume = 0.0;
    superficie = 0.0;
    for (vani.first(); !vani.eof(); vani.next()) {
        // The range set on the caller's cursor selects by PADRE alone, so rows of other kinds can
        // turn up and must be skipped.
        if (vani.field(QStringLiteral("TIPO")).asInteger() != 2)
            continue;
        const double s = vani.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
        superficie += s;
        volume += s * vani.field(QStringLiteral("ALTEZZAMEDIA")).asDouble();
    }
    return volume;
}

} // namespace

double VolumeNettoVano(double superficie, double altezza, double dato)
{
    const double calcolato = superficie * altezza;
    // Half a hundredth of the area times the height, half a hundredth of the volume.
    const double scarto = 0.005 * std::abs(altezza) + 0.005 + 1e-9;
    // With 12.35 and 2.70 the product is 33.345 and the tolerance 0.0185: a stored 33.36 is kept,
    // 33.40 gives way to 33.345.
    return dato > 0 && std::abs(dato - calcolato) <= scarto ? dato : calcolato;
}

double CalcolaSuperficieVolumeVani(qint64 chiaveZona, const QString &cartellaLavoro, double &superficie)
{
    db::Table vani(db::Database::openFolder(cartellaLavoro), QStringLiteral("EDIFICIO"));
    vani.setFilter(QStringLiteral("TIPO = 2 AND PADRE = %1").arg(chiaveZona));
    vani.setFiltered(true);
    vani.open();
    return SommaVani(vani, superficie);
}

double CalcolaSuperficieVolumeVani(qint64 chiaveZona, db::Table &vani, double &superficie)
{
    vani.setRange({chiaveZona}, {chiaveZona});
    return SommaVani(vani, superficie);
}
