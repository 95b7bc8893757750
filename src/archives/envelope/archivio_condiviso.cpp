/*
 * Points the caller's table at a table of the shared archives and opens it, or throws
 * ErroreCalcolo when it isn't there.
 */
#include "archives/envelope/archivio_condiviso.h"

#include "calc/routines/errore_calcolo.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"

void ApriTabellaArchivio(db::Table &tabella, const QString &nome)
{
    const QString radice = os::programSettings().SystemPath2015;
    const QString cartella = schema::PercorsoArchivi(radice);
    if (radice.isEmpty() || !db::Database::folderHasTable(cartella, nome))
        throw ErroreCalcolo(QStringLiteral("Tabella \"%1\" non trovata negli archivi condivisi").arg(nome));
    // Closed only after the check, so a missing archive leaves the caller's table as it was.
    tabella.close();
    tabella.setDatabase(db::Database::openFolder(cartella));
    tabella.setTableName(nome);
    tabella.open();
}
