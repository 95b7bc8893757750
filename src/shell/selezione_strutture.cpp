/*
 * Lists the ground exchanges in the working folder's TERRENO table, lets the user pick one and
 * returns its key. Two lists are filled in step, the texts shown and the keys, and the position of
 * the chosen text leads back to its key.
 */
#include "shell/selezione_strutture.h"

#include "common/messages.h"
#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QInputDialog>

qint64 ApriScambioTerreno(const QString &cartellaLavoro)
{
    // A folder without the table ends quietly with -1; an empty table also shows a message.
    if (!db::Database::folderHasTable(cartellaLavoro, QStringLiteral("TERRENO")))
        return -1;
    db::Table terreno(db::Database::openFolder(cartellaLavoro), QStringLiteral("TERRENO"));
    terreno.open();
    QStringList voci;
    QList<qint64> chiavi;
    const bool descritto = terreno.findField(QStringLiteral("DESCRIZIONE")).has_value();
    for (terreno.first(); !terreno.eof(); terreno.next()) {
        const qint64 chiave = terreno.field(QStringLiteral("IDUNICO")).asInteger();
        chiavi << chiave;
        // The key in brackets keeps rows with the same description apart, so indexOf below finds
        // the right one. Without a DESCRIZIONE column, key 12 reads " [12]".
        voci << (descritto ? terreno.field(QStringLiteral("DESCRIZIONE")).asString() : QString())
                    + QStringLiteral(" [") + QString::number(chiave) + QLatin1Char(']');
    }
    if (voci.isEmpty()) {
        MostraMessaggio(QStringLiteral("Nessuno scambio terreno-pavimenti definito nel progetto"));
        return -1;
    }
    bool ok = false;
    const QString scelta = QInputDialog::getItem(nullptr, QStringLiteral("Scambio terreno-pavimenti"),
                                                 QStringLiteral("Scambio terreno:"), voci, 0, false, &ok);
    return ok ? chiavi.value(int(voci.indexOf(scelta)), -1) : -1;
}
