/*
 * Finds the structure by its code, then divides the summed thickness of its non-insulating layers
 * by their summed resistance; -1 tells the caller that there is no usable value.
 */
#include "calc/routines/envelope/conduttivita_equivalente.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

double CalcolaConduttivitaEquivalenteStruttura(const QString &cartellaLavoro, int tipoElemento, const QString &codice)
{
    const db::DatabasePtr database = db::Database::openFolder(cartellaLavoro);
    const QString tabella = tipoElemento == 3 ? QStringLiteral("STRUTTUREV") : QStringLiteral("STRUTTUREH");
    db::Table struttura(database, tabella);
    struttura.open();
    if (!struttura.locate(QStringLiteral("CODICE"), codice))
        return -1.0;
    db::Table strati(database, QStringLiteral("STRATI") + tabella);
    strati.setFilter(QStringLiteral("IDUNICOSTRUTTURA = %1").arg(struttura.field(QStringLiteral("IDUNICO")).asInteger()));
    strati.setFiltered(true);
    strati.open();
    double spessori = 0.0, resistenze = 0.0;
    for (strati.first(); !strati.eof(); strati.next()) {
        const double s = strati.field(QStringLiteral("SPESSORE")).asDouble();
        const double r = strati.field(QStringLiteral("RESISTENZATERMICA")).asDouble();
        // The resistance is tested first because the next test divides by it. 100 mm with 2.5
        // gives 0.04 and is skipped; 120 mm with 0.2 gives 0.6 and counts.
        if (strati.field(QStringLiteral("CODICESTRATO")).asString().startsWith(QLatin1String("MAT"))
            && (r <= 0.0 || s / r / 1000.0 <= 0.07))
            continue;
        spessori += s;
        resistenze += r;
    }
    // A zero in either sum fails here, which also protects the division.
    if (spessori * resistenze > 0.0)
        return spessori / resistenze / 1000.0;
    return -1.0;
}
