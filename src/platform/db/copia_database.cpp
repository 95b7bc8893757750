#include "platform/db/copia_database.h"

#include "platform/db/error.h"
#include "platform/db/statement.h"
#include "platform/os/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <sqlite3.h>

#include <cerrno>
#include <functional>

namespace db {

namespace {

constexpr int kAttesaMs = 5000;  // for a writer of another program holding the file's lock

QString nativo(const QString &percorso) { return QDir::toNativeSeparators(percorso); }
QString assoluto(const QString &percorso) { return QDir::cleanPath(QFileInfo(percorso).absoluteFilePath()); }

// How one backup ended: SQLITE_OK, or SQLite's code with the reason.
struct Esito {
    int rc = SQLITE_OK;
    bool pieno = false;
    Error errore{QString()};
    QString dettaglio;  // SQLite's own text
};

// Copies the main database of `origine` into the empty file `file` in one step: one read
// transaction of the origin, so one state of it.
Esito backup(sqlite3 *origine, const QString &file)
{
    sqlite3 *copia = nullptr;
    Esito e;
    e.rc = sqlite3_open_v2(file.toUtf8().constData(), &copia, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (e.rc == SQLITE_OK) {
        sqlite3_extended_result_codes(copia, 1);
        // a new file of this copy alone, renamed only when whole: no journal, and one sync at the rename
        e.rc = sqlite3_exec(copia, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    }
    if (e.rc == SQLITE_OK) {
        if (sqlite3_backup *b = sqlite3_backup_init(copia, "main", origine, "main")) {
            const int passo = sqlite3_backup_step(b, -1);
            const int fine = sqlite3_backup_finish(b);
            e.rc = passo == SQLITE_DONE ? fine : passo;
        } else {
            e.rc = sqlite3_extended_errcode(copia);
        }
    }
    if (e.rc != SQLITE_OK) {
        e.pieno = diskFull(copia, e.rc);
        e.errore = sqliteError(copia, e.rc, QString());
        e.dettaglio = sqliteText(copia, e.rc);
    }
    sqlite3_close_v2(copia);
    return e;
}

// Copies a folder's database `file`, opened as another program's: what its log holds is read with
// it but never written into it (a reader never checkpoints another program's log). A log this
// connection makes, the file having none, it removes again when it closes, so that the folder is
// left as it was found.
Esito backupDaFile(const QString &file, const QString &copia, bool immutabile)
{
    const bool logAltrui = QFileInfo::exists(file + QStringLiteral("-wal"));
    const QByteArray nome = immutabile
                                ? QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded).toUtf8() + "?immutable=1"
                                : file.toUtf8();
    const int modo = (immutabile ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    sqlite3 *origine = nullptr;
    Esito e;
    e.rc = sqlite3_open_v2(nome.constData(), &origine, modo, nullptr);
    if (e.rc == SQLITE_OK) {
        sqlite3_extended_result_codes(origine, 1);
        sqlite3_busy_timeout(origine, kAttesaMs);
        if (logAltrui)
            sqlite3_db_config(origine, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        e = backup(origine, copia);
    } else {
        e.errore = sqliteError(origine, e.rc, QString());
    }
    sqlite3_close_v2(origine);
    return e;
}

// The folder that receives a copy, with the folders made for it (to go again when it fails).
struct Destinazione {
    QString cartella;
    QString file;
    QStringList fatte;  // innermost first
};

Destinazione preparaDestinazione(const QString &cartella, const QString &origine)
{
    Destinazione d;
    d.cartella = assoluto(cartella);
    d.file = QDir(d.cartella).filePath(Database::kFileName);
    // a log left without its file would be read into the copy as its own
    if (d.cartella == origine || QFileInfo::exists(d.file) || QFileInfo::exists(d.file + QStringLiteral("-wal")))
        throw Error(QStringLiteral("La cartella \"%1\" contiene già un database").arg(nativo(d.cartella)), Error::Kind::Exists);
    for (QString c = d.cartella; !QFileInfo(c).exists(); c = QFileInfo(c).absolutePath())
        d.fatte << c;
    errno = 0;
    if (!QDir().mkpath(d.cartella)) {
        const int motivo = errno;
        throw Error(QStringLiteral("Impossibile creare la cartella \"%1\"").arg(nativo(d.cartella))
                        + (motivo != 0 ? QStringLiteral(": ") + os::writeFailureReason(motivo) : QString()),
                    motivo == ENOSPC ? Error::Kind::Full : Error::Kind::Open);
    }
    return d;
}

// The copy that `scrivi` makes into the file it is given, taken as the folder's database once
// whole and synced; the folder as it was when it fails, and the reason after `cosa`.
void copiaIn(const Destinazione &d, const QString &cosa, const std::function<Esito(const QString &)> &scrivi)
{
    const QString prefisso = QStringLiteral("Impossibile copiare %1 nella cartella \"%2\": ").arg(cosa, nativo(d.cartella));
    const auto togliCartelle = [&d] {
        for (const QString &c : d.fatte)
            QDir().rmdir(c);
    };
    try {
        os::OutputFile file(d.file);
        const Esito e = scrivi(file.temporaryPath());
        if (e.pieno)
            throw Error(withTechnicalDetail(prefisso + os::writeFailureReason(ENOSPC), e.dettaglio),
                        Error::Kind::Full);
        if (e.rc != SQLITE_OK) {
            QString motivo = e.errore.message();
            if (!motivo.isEmpty())
                motivo[0] = motivo[0].toLower();
            throw Error(prefisso + motivo, e.errore.kind());
        }
        file.commit();
    } catch (const os::WriteError &w) {
        togliCartelle();
        throw Error(prefisso + w.reason(),
                    w.reason() == os::writeFailureReason(ENOSPC) ? Error::Kind::Full : Error::Kind::Generic);
    } catch (const Error &) {
        togliCartelle();
        throw;
    }
}

} // namespace

void CopiaDatabaseInCartella(Database &origine, const QString &cartella)
{
    if (origine.isMemory())
        throw Error(QStringLiteral("Il database in memoria non si copia in una cartella"), Error::Kind::Generic);
    const Destinazione d = preparaDestinazione(cartella, origine.folder());
    copiaIn(d, QStringLiteral("il database \"%1\"").arg(nativo(origine.folder())),
            [&origine](const QString &file) { return backup(origine.handle(), file); });
}

void CopiaDatabaseDiCartella(const QString &origine, const QString &cartella)
{
    const QString sorgente = assoluto(origine);
    const QString file = QDir(sorgente).filePath(Database::kFileName);
    if (!QFileInfo(file).isFile())
        throw Error(QStringLiteral("La cartella \"%1\" non contiene un database").arg(nativo(sorgente)),
                    Error::Kind::NotFound);
    const Destinazione d = preparaDestinazione(cartella, sorgente);
    copiaIn(d, QStringLiteral("il database della cartella \"%1\"").arg(nativo(sorgente)), [&file](const QString &copia) {
        Esito e = backupDaFile(file, copia, false);
        // A file in the log's format on a disk where its log cannot be made (read-only media):
        // with no log beside it no program is writing it, and it is read as it stands.
        const int codice = e.rc & 0xff;
        if ((codice == SQLITE_CANTOPEN || codice == SQLITE_READONLY) && !QFileInfo::exists(file + QStringLiteral("-wal"))
            && QFile::resize(copia, 0))
            e = backupDaFile(file, copia, true);
        return e;
    });
}

} // namespace db
