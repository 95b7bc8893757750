/*
 * Reads the version stamped in the shared archives and reports whether it has reached the current
 * one; nothing is written.
 */
#include "upgrades/aggiorna_archivi.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"
#include "project/versioni.h"

QString LeggiVersioneArchivi()
{
    const db::Database::KeepOpen aperto;  // the check and the read connect once
    const QString materiali = QStringLiteral("MATERIALI");
    const QString cartella = schema::PercorsoArchivi(os::programSettings().SystemPath2015);
    if (os::programSettings().SystemPath2015.isEmpty() || !db::Database::folderHasTable(cartella, materiali))
        return {};
    db::Table tabella(db::Database::openFolder(cartella), materiali);
    tabella.open();
    const QString campo = QStringLiteral("VERSIONEARCHIVI");
    // The column is looked up before any record is read, so even an empty table without it answers
    // "5.02b".
    if (tabella.fieldIndex(campo) < 0)
        return QStringLiteral("5.02b");
    tabella.first();
    // An empty table gives the same empty string as archives that cannot be found.
    return tabella.isEmpty() ? QString() : tabella.field(campo).asString();
}

bool AggiornaArchiviCondivisi()
{
    return !VersionePrecedente(LeggiVersioneArchivi(), QLatin1String(VersioneCorrente));
}
