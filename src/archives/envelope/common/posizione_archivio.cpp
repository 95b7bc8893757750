/*
 * Chooses between the shared archive folder and the project folder the caller passes, opens a
 * table from the chosen one, and tests whether a folder can be written. Only the shared branch
 * depends on the program settings.
 */
#include "archives/envelope/common/posizione_archivio.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"

#include <QDir>
#include <QFileInfo>

QString CartellaArchivio(bool archivioSistema, const QString &cartellaPratica)
{
    if (!archivioSistema)
        return cartellaPratica;
    // With no root configured the result is an empty string, so a caller must be ready for having
    // no folder.
    const QString radice = os::programSettings().SystemPath2015;
    return radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice);
}

void ApriTabellaDaArchivio(db::Table &tabella, const QString &nome, bool archivioSistema, const QString &cartellaPratica)
{
    if (archivioSistema) {
        ApriTabellaArchivio(tabella, nome);
        return;
    }
    // A cursor already open stays on its present table; close it first to point it at another
    // folder.
    if (tabella.active())
        return;
    if (cartellaPratica.isEmpty() || !db::Database::folderHasTable(cartellaPratica, nome))
        throw ErroreCalcolo(QStringLiteral("Tabella \"%1\" mancante nella pratica").arg(nome));
    tabella.setDatabase(db::Database::openFolder(cartellaPratica));
    tabella.setTableName(nome);
    tabella.open();
}

bool CartellaScrivibile(const QString &cartella)
{
    const QFileInfo dir(cartella);
    if (!dir.isDir() || !dir.isWritable())
        return false;
    const QFileInfo file(QDir(cartella).filePath(db::Database::kFileName));
    // A database file that does not exist yet passes, because the folder has already proved
    // writable.
    return !file.exists() || file.isWritable();
}

QString TestoArchivioSolaLettura()
{
    return QStringLiteral("La cartella degli archivi di sistema non è modificabile da questo utente: le tabelle sono "
                          "aperte in sola lettura e le modifiche non sono possibili");
}
