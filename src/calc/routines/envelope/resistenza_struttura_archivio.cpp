/*
 * Splits the layers of one structure at a given layer and sums the resistances on each side, then
 * inverts each sum. The structure's IDUNICO narrows the layer table, so both the search for the
 * key and the loop see that structure's rows only.
 */
#include "calc/routines/envelope/resistenza_struttura_archivio.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

bool LeggiResistenzaStrutturaArchivio(double &uPrima, double &uDopo, int tipo, qint64 chiaveStrato,
                                      const QString &codice, const QString &cartellaLavoro)
{
    const QString nome = tipo == 3 ? QStringLiteral("STRUTTUREV") : QStringLiteral("STRUTTUREH");
    const db::DatabasePtr database = db::Database::openFolder(cartellaLavoro);
    db::Table strutture(database, nome);
    strutture.open();
    if (!strutture.locate(QStringLiteral("CODICE"), codice))
        return false;
    const qint64 id = strutture.field(QStringLiteral("IDUNICO")).asInteger();

    db::Table strati(database, QStringLiteral("STRATI") + nome);
    strati.open();
    strati.setRange({id}, {id});
    if (!strati.locate(QStringLiteral("IDUNICO"), chiaveStrato))
        return false;
    double prima = 0.0, dopo = 0.0;
    bool dopoScelto = false;
    // The loop restarts from the first row because locate moved the cursor. Resistances 0.5 before
    // the key layer and 0.25 after it give U 2 and 4; the key layer's own resistance counts on
    // neither side.
    for (strati.first(); !strati.eof(); strati.next()) {
        if (strati.field(QStringLiteral("IDUNICO")).asInteger() == chiaveStrato) {
            dopoScelto = true;
            continue;
        }
        (dopoScelto ? dopo : prima) += strati.field(QStringLiteral("RESISTENZATERMICA")).asDouble();
    }
    if (prima > 0.0)
        uPrima = 1.0 / prima;
    if (dopo > 0.0)
        uDopo = 1.0 / dopo;
    return prima > 0.0 || dopo > 0.0;
}
