/*
 * Keeps a temporary copy of a database and feeds its tables to the record import. The folder is
 * filled first, by copiaDatabase or by a caller that writes into percorso(); apri then upgrades
 * the table format there, opens the result and keeps it. ImportaTabellaArchivio walks one table of
 * an open database and passes each row to ImportaRecordArchivio.
 */
#include "upgrades/imports/cartella_importazione.h"

#include "platform/db/copia_database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/document/formato_tabelle.h"
#include "project/archives/importa_archivio.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Radice()
{
    const QString r = os::programSettings().TempPath;
    // The empty test comes first because QDir of an empty string means the current directory,
    // which exists and would be taken as the root.
    return !r.isEmpty() && QDir(r).exists() ? r : QDir::tempPath();
}

} // namespace

CartellaImportazione::CartellaImportazione() : cartella_(QStringLiteral("IMPORTAARCHIVI"), Radice())
{
    if (!cartella_.isValid())
        throw db::Error(QStringLiteral("Impossibile creare la cartella di lavoro per l'importazione degli archivi: ") +
                        cartella_.errorString());
}

// The database is let go before cartella_ removes the folder, since Windows does not delete a file
// that is still open.
CartellaImportazione::~CartellaImportazione() { db_.reset(); }

bool CartellaImportazione::copiaDatabase(const QString &cartella)
{
    if (!QFileInfo(QDir(cartella).filePath(db::Database::kFileName)).isFile())
        return false;
    // Another program may be writing that folder: one state of it, the rows of its log included.
    db::CopiaDatabaseDiCartella(cartella, percorso());
    return true;
}

db::Database &CartellaImportazione::apri(const QString &origine)
{
    // Format upgrade and opening happen once; later calls return the same database and ignore
    // `origine`.
    if (!db_) {
        const QString copia = QDir(percorso()).filePath(db::Database::kFileName);
        const EsitoPratica formato = AggiornaFormatoTabelle(percorso(), copia);
        if (!formato)
            throw db::Error(QStringLiteral("Impossibile importare gli archivi di \"%1\": %2")
                                .arg(QDir::toNativeSeparators(origine), formato.messaggio));
        db_ = db::Database::openFolder(percorso());
    }
    return *db_;
}

qint64 ImportaTabellaArchivio(const QString &nome, db::Database &origine, const db::DatabasePtr &archivi,
                              QStringList &codiciVecchi, QStringList &codiciNuovi,
                              const std::function<void(const QString &, int)> &inizio, const std::function<void()> &riga)
{
    if (!archivi->tableExists(nome))
        throw db::Error(QStringLiteral("La tabella %1 dell'archivio importato non esiste negli archivi del programma: "
                                       "importazione interrotta.")
                            .arg(nome),
                        db::Error::Kind::NotFound);
    // shared_from_this needs `origine` to be owned by a shared_ptr, as the database from apri is.
    db::Table sorgente(origine.shared_from_this(), nome);
    db::Table destinazione(archivi, nome);
    sorgente.open();
    destinazione.open();
    if (inizio)
        inizio(nome, sorgente.recordCount());
    // Counting the target before and after leaves out rows that matched an existing record: 100
    // rows before and 106 after 10 source rows give 6.
    const qint64 prima = destinazione.recordCount();
    for (sorgente.first(); !sorgente.eof(); sorgente.next()) {
        ImportaRecordArchivio(nome, sorgente, destinazione, codiciVecchi, codiciNuovi);
        if (riga)
            riga();
    }
    return destinazione.recordCount() - prima;
}
