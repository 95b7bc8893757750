#include "project/document/documento.h"

#include "common/messages.h"
#include "project/document/avanzamento.h"
#include "project/document/copie_sicurezza.h"
#include "project/document/formato_tabelle.h"
#include "project/document/provvisori.h"

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/foreign_objects.h"
#include "platform/os/file_tree.h"
#include "platform/os/program_settings.h"
#include "platform/os/work_folders.h"
#include "platform/zip/folder_zip.h"
#include "platform/zip/zip_error.h"
#include "project/schema/pratica.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kACapo = QStringLiteral("\r\n");
const QString kTabellaPratica = QStringLiteral("DATI");

QString nativo(const QString &path) { return QDir::toNativeSeparators(path); }

// The status-bar bar around an unpacking: shown when asked, hidden in every case.
class BarraStato {
public:
    explicit BarraStato(bool mostra) : mostra_(mostra)
    {
        if (mostra_)
            statusProgressBar().showBar();
    }
    ~BarraStato() { statusProgressBar().hideBar(); }
    void posizione(int percento)
    {
        if (mostra_)
            statusProgressBar().setPosition(percento);
    }

private:
    bool mostra_;
};

// Why the folder holds no usable project database; empty when it does.
QString motivoDatabase(const QString &cartella, const QString &senzaDatabase)
{
    if (!QFileInfo::exists(QDir(cartella).filePath(db::Database::kFileName)))
        return senzaDatabase;
    try {
        if (!db::Database::openFolder(cartella)->tableExists(kTabellaPratica))
            return QStringLiteral("Il database del progetto non contiene la tabella %1").arg(kTabellaPratica);
    } catch (const db::Error &e) {
        return e.message();
    }
    return {};
}

// What the work copy held besides its tables (removed before anything ran), or the reason it
// could not be removed.
QString rimuoviEstranei(const QString &cartella, QStringList &rimossi)
{
    try {
        rimossi = db::removeForeignObjects(*db::Database::openFolder(cartella));
    } catch (const db::Error &e) {
        return e.message();
    }
    return {};
}

QString scompatta(const QString &documentPath, const QString &cartella, bool lProgressBar, QStringList &rimossi)
{
    try {
        BarraStato barra(lProgressBar);
        zipfile::extractAll(documentPath, cartella, [&barra](int percento) { barra.posizione(percento); });
    } catch (const zipfile::Error &e) {
        return e.message();
    }
    QString motivo = motivoDatabase(cartella, QStringLiteral("Il documento non contiene il database del progetto"));
    if (motivo.isEmpty())
        motivo = rimuoviEstranei(cartella, rimossi);
    if (!motivo.isEmpty())
        return motivo;
    const EsitoPratica formato = AggiornaFormatoTabelle(cartella, documentPath);
    return formato ? QString() : formato.messaggio;
}

// Writes the logs of the folder's databases into their files, so that each file alone is
// complete: the project database always, those of sub-folders when their log holds data. Rows
// that stay outside the file (another program reading an older state of the database holds
// them back) would be left out of the archive with the log: the reason then. A log the file
// holds whole may stay while another program reads: it is left out with nothing of its own.
QString completaDatabase(const QString &workFolder)
{
    const QString log = db::Database::kFileName + QStringLiteral("-wal");
    QStringList cartelle{QFileInfo(workFolder).absoluteFilePath()};
    QDirIterator it(workFolder, {log}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().size() > 0 && !cartelle.contains(it.fileInfo().absolutePath()))
            cartelle << it.fileInfo().absolutePath();
    }
    for (const QString &cartella : cartelle) {
        try {
            // the project database checked through the connection that wrote it, when still open
            const db::DatabasePtr d = db::Database::openFolder(cartella);
            if (cartella == cartelle.front())
                d->checkpointWhole();
            else
                d->checkpoint();
        } catch (const db::Error &e) {
            return e.message();
        }
    }
    return {};
}

bool sincronizza(const QString &path)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

// Writes the new archive beside the document and checks it; the reason of a failure, after
// which nothing is left behind.
QString scriviArchivio(const QString &workFolder, const QString &archivio, const std::function<bool(int)> &avanzamento)
{
    try {
        const auto scritte = zipfile::zipFolder(workFolder, archivio, {zipfile::workFolderLeftovers(workFolder), avanzamento});
        if (zipfile::verifyArchive(archivio) != scritte)
            throw zipfile::Error(QStringLiteral("L'archivio scritto non corrisponde alla cartella di lavoro"));
        if (!sincronizza(archivio))
            throw zipfile::Error(QStringLiteral("Impossibile scrivere il file \"%1\"").arg(nativo(archivio)));
        return {};
    } catch (const zipfile::Error &e) {
        QFile::remove(archivio);
        return e.message();
    }
}

// Claims the first free numbered folder below TempPath; the reason when there is none.
QString claimFolder(QString &cartella)
{
    const QString radice = os::programSettings().TempPath;
    if (radice.trimmed().isEmpty())
        return QStringLiteral("La cartella dei file temporanei non è impostata");
    cartella = os::createNumberedFolder(radice);
    if (cartella.isEmpty())
        return QStringLiteral("Impossibile creare una cartella di lavoro in \"%1\"").arg(nativo(radice));
    return {};
}

} // namespace

bool ContienePratica(const QString &workFolder) { return db::Database::folderHasTable(workFolder, kTabellaPratica); }

EsitoPratica ApriPratica(const QString &documentPath, bool lProgressBar, QString &workFolder)
{
    workFolder.clear();
    const auto rifiuta = [&documentPath](const QString &motivo) {
        return EsitoPratica::errore(QStringLiteral("Impossibile aprire il documento ") + nativo(documentPath) + kACapo + motivo);
    };
    QString cartella;
    QString motivo = claimFolder(cartella);
    const db::Database::KeepOpen aperti;  // the checks and the format update read the database once
    QStringList rimossi;
    if (motivo.isEmpty() && QFileInfo::exists(documentPath)) {
        CompletaCopieSicurezza(documentPath);  // a save that was killed
        motivo = scompatta(documentPath, cartella, lProgressBar, rimossi);
        if (!motivo.isEmpty())
            os::removeTree(cartella, os::programSettings().TempPath);
    }
    if (!motivo.isEmpty())
        return rifiuta(motivo);
    workFolder = cartella;
    if (!rimossi.isEmpty())
        MostraMessaggio(QStringLiteral("Il documento %1 conteneva oggetti che non fanno parte delle tabelle del progetto e "
                                       "che sono stati rimossi prima di leggerlo:%2%3%2Il file del documento resta com'era "
                                       "finché non viene salvato")
                            .arg(nativo(documentPath), kACapo, QStringLiteral("- ") + rimossi.join(kACapo + QStringLiteral("- "))));
    return {};
}

EsitoPratica ApriDocumentoEsistente(const QString &documentPath, QString &workFolder)
{
    workFolder.clear();
    if (!QFileInfo(documentPath).isFile())
        return EsitoPratica::errore(QStringLiteral("Impossibile aprire il documento ") + nativo(documentPath) + kACapo
                                    + (QFileInfo::exists(documentPath) ? QStringLiteral("Il percorso indicato non è un file")
                                                                       : QStringLiteral("Il file non esiste")));
    return ApriPratica(documentPath, false, workFolder);
}

EsitoPratica NuovaPratica(QString &workFolder, const QString &radiceArchivi)
{
    workFolder.clear();
    QString cartella;
    QString motivo = claimFolder(cartella);
    if (motivo.isEmpty()) {
        try {
            // Archive tables that are missing are reported by the copy itself; the document stands.
            schema::CreaTabellePratica(cartella, radiceArchivi.isEmpty() ? os::programSettings().SystemPath2015 : radiceArchivi);
        } catch (const db::Error &e) {
            motivo = e.message();
            os::removeTree(cartella, os::programSettings().TempPath);
        }
    }
    if (!motivo.isEmpty())
        return EsitoPratica::errore(QStringLiteral("Impossibile creare il nuovo documento") + kACapo + motivo);
    workFolder = cartella;
    return {};
}

EsitoPratica SalvaPratica(const QString &workFolder, const QString &documentPath, const std::function<bool(int)> &avanzamento)
{
    const bool esisteva = QFileInfo::exists(documentPath);
    const auto rifiuta = [&](const QString &motivo) {
        return EsitoPratica::errore(
            QStringLiteral("Impossibile salvare il documento ") + nativo(documentPath) + kACapo + motivo + kACapo
            + (esisteva ? QStringLiteral("Il documento precedente e le sue copie di sicurezza sono rimasti invariati")
                        : QStringLiteral("Il documento non è stato scritto")));
    };
    if (esisteva && !QFileInfo(documentPath).isFile())
        return rifiuta(QStringLiteral("Il percorso indicato non è un file"));
    // One connection for the checks and the checkpoint: the one that wrote the database when it is
    // still open, else one opened once.
    const db::Database::KeepOpen aperti;
    QString motivo = motivoDatabase(workFolder, QStringLiteral("La cartella di lavoro \"%1\" non contiene il database del progetto")
                                                    .arg(nativo(workFolder)));
    if (!motivo.isEmpty())
        return rifiuta(motivo);
    motivo = completaDatabase(workFolder);
    if (!motivo.isEmpty())
        return rifiuta(motivo);

    // What a killed save left half done: its backups are moved on, its temporary files go.
    CompletaCopieSicurezza(documentPath);
    RimuoviProvvisoriAbbandonati(documentPath);

    const FileProvvisorio nuovo(documentPath);
    motivo = scriviArchivio(workFolder, nuovo.nome(), avanzamento);
    if (!motivo.isEmpty())
        return rifiuta(motivo);
    PassoSalvataggio();
    if (esisteva) {
        QFile::setPermissions(nuovo.nome(), QFile::permissions(documentPath));
        if (!ConservaDocumentoPrecedente(documentPath))
            return rifiuta(QStringLiteral("Impossibile conservare il documento precedente come copia di sicurezza"));
        PassoSalvataggio();
    }
    // The one step that changes the document: the old one or the new one stands, never neither.
    if (rename(QFile::encodeName(nuovo.nome()).constData(), QFile::encodeName(documentPath).constData()) != 0) {
        if (esisteva)
            QFile::remove(NomeCopiaSicurezza(documentPath, 0));
        return rifiuta(QStringLiteral("Impossibile sostituire il documento con quello nuovo"));
    }
    sincronizza(QFileInfo(documentPath).absolutePath());
    PassoSalvataggio();
    RuotaCopieSicurezza(documentPath);
    return {};
}
