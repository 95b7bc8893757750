/*
 * Uses the caller's table as a lookup cursor: it is closed, pointed at the archive that suits the
 * element's kind and left open on the row found, which the returned field belongs to.
 */
#include "documents/datasheets/common/archivio_elemento.h"

std::optional<db::Field> CampoArchivioDiElemento(db::Table &archivio, db::Table &elemento, const QString &campo)
{
    // Database, table name and index are changed while the table is closed.
    archivio.close();
    archivio.setDatabase(elemento.database());
    switch (elemento.field(QStringLiteral("TIPO")).asInteger()) {
    case 3: archivio.setTableName(QStringLiteral("STRUTTUREV")); break;
    case 4: archivio.setTableName(QStringLiteral("STRUTTUREH")); break;
    case 5: archivio.setTableName(QStringLiteral("INFISSI")); break;
    case 6: archivio.setTableName(QStringLiteral("PONTITERMICI")); break;
    default: break;  // the name it had
    }
    // Reached with an element of another kind and a table that was never given a name: there is
    // nothing to open.
    if (archivio.tableName().isEmpty())
        return std::nullopt;
    archivio.setIndexName(QStringLiteral("CodiceIndex"));
    archivio.open();
    if (!archivio.findKey({elemento.field(QStringLiteral("CODICESTRUTTURA")).value()}))
        return std::nullopt;
    return archivio.findField(campo);
}
