/*
 * Finds the shared archives below the configured root and opens them as a folder database, either
 * whole or with a cursor on one table. Existence is checked before opening, so an unset root, like
 * a missing folder or table, ends in a calculation error.
 */
#include "calc/routines/base/tabelle_archivio.h"

#include "calc/routines/base/errore_calcolo.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"

#include <QDir>

namespace {

QString CartellaArchivi()
{
    const QString radice = os::programSettings().SystemPath2015;
    return radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice);
}

} // namespace

db::DatabasePtr DatabaseArchivi()
{
    const QString cartella = CartellaArchivi();
    if (cartella.isEmpty() || !QDir(cartella).exists(db::Database::kFileName))
        throw ErroreCalcolo(QStringLiteral("Archivi condivisi non trovati"));
    return db::Database::openFolder(cartella);
}

void ApriTabellaArchivio(db::Table &tabella, const QString &nome)
{
    // A cursor already open is left where it is; its table name is not compared with nome.
    if (tabella.active())
        return;
    const QString cartella = CartellaArchivi();
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, nome))
        throw ErroreCalcolo(QStringLiteral("Tabella \"%1\" mancante negli archivi").arg(nome));
    tabella.setDatabase(db::Database::openFolder(cartella));
    tabella.setTableName(nome);
    tabella.open();
}
