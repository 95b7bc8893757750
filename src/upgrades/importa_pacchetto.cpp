/*
 * Unpacks an archive package into a temporary folder, opens that folder as a database and either
 * lists its tables or feeds their records, table by table, to the record import. One object owns
 * both folder and database, so its lifetime bounds the work on the package.
 */
#include "upgrades/importa_pacchetto.h"

#include "common/pacchetto_archivi.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/zip/zip_error.h"
#include "platform/zip/zip_reader.h"
#include "project/importa_archivio.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>

namespace {

bool TabellaStrati(const QString &t)
{
    return t.compare(QLatin1String("STRATISTRUTTUREV"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("STRATISTRUTTUREH"), Qt::CaseInsensitive) == 0;
}

QString ErroreNonPacchetto(const QString &file)
{
    return QStringLiteral("Il file \"%1\" non è un archivio di Quovara Certificazione Energetica.")
        .arg(QDir::toNativeSeparators(file));
}

// The package unpacked in a folder of its own; the folder goes with the object.
class PacchettoEstratto {
public:
    explicit PacchettoEstratto(const QString &file)
        : cartella_(radice() + QStringLiteral("/IMPORTAARCHIVI-XXXXXX"))
    {
        if (!cartella_.isValid())
            throw db::Error(QStringLiteral("Impossibile creare la cartella di lavoro per l'importazione degli archivi: ") +
                            cartella_.errorString());
        const auto voci = zipfile::listEntries(file);
        // The package must hold exactly one entry with the expected name. This is checked before
        // anything is extracted; if it fails, the folder member is already built and is removed as
        // the exception leaves the constructor.
        const bool valido = voci.size() == 1 && voci.front().name == VocePacchettoArchivi();
        if (!valido)
            throw db::Error(ErroreNonPacchetto(file));
        zipfile::extractAll(file, cartella_.path());
        db_ = db::Database::openFolder(cartella_.path());
    }
    // The database is let go before the folder is deleted, so its files are not held open by this
    // object during the removal.
    ~PacchettoEstratto() { db_.reset(); }
    db::Database &db() { return *db_; }
    QStringList tabelle() const
    {
        QStringList t = db_->tables();
        std::sort(t.begin(), t.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        return t;
    }

private:
    static QString radice()
    {
        const QString r = os::programSettings().TempPath;
        // The test for an empty path is needed because QDir takes an empty string as the current
        // directory, which would pass exists().
        return !r.isEmpty() && QDir(r).exists() ? r : QDir::tempPath();
    }
    QTemporaryDir cartella_;
    std::shared_ptr<db::Database> db_;
};

} // namespace

QStringList TabellePacchettoArchivi(const QString &file)
{
    return PacchettoEstratto(file).tabelle();
}

qint64 ImportaPacchettoArchivi(const QString &file, const QString &cartellaArchivi)
{
    PacchettoEstratto pacchetto(file);
    auto archivi = db::Database::openFolder(cartellaArchivi);
    QStringList vecchi, nuovi;  // the codes the materials changed, for the layers of the structures
    qint64 aggiunti = 0;
    for (const QString &nome : pacchetto.tabelle()) {
        // The layer tables are passed over before the existence test, so the archives need not
        // have them for this loop to go on.
        if (TabellaStrati(nome))
            continue;
        if (!archivi->tableExists(nome))
            throw db::Error(QStringLiteral("La tabella %1 dell'archivio importato non esiste negli archivi del programma: "
                                           "importazione interrotta.")
                                .arg(nome),
                            db::Error::Kind::NotFound);
        db::Table origine(pacchetto.db().shared_from_this(), nome);
        db::Table destinazione(archivi, nome);
        origine.open();
        destinazione.open();
        const qint64 prima = destinazione.recordCount();
        for (origine.first(); !origine.eof(); origine.next())
            ImportaRecordArchivio(nome, origine, destinazione, vecchi, nuovi);
        // Counted by growth, not by records read: from 120 records, three read with one reused
        // give 122, so 2 are added.
        aggiunti += destinazione.recordCount() - prima;
    }
    return aggiunti;
}
