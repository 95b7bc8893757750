#include "platform/db/copia_database.h"

#include "platform/db/error.h"
#include "platform/db/statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace db {

void CopiaDatabaseInCartella(Database &origine, const QString &cartella)
{
    if (origine.isMemory())
        throw Error(QStringLiteral("Il database in memoria non si copia in una cartella"), Error::Kind::Generic);
    const QString percorso = QDir::cleanPath(QFileInfo(cartella).absoluteFilePath());
    const QString file = QDir(percorso).filePath(Database::kFileName);
    if (percorso == origine.folder() || QFileInfo::exists(file))
        throw Error(QStringLiteral("La cartella \"%1\" contiene già un database").arg(QDir::toNativeSeparators(percorso)),
                    Error::Kind::Exists);
    if (!QDir().mkpath(percorso))
        throw Error(QStringLiteral("Impossibile creare la cartella \"%1\"").arg(QDir::toNativeSeparators(percorso)),
                    Error::Kind::Open);
    sqlite3 *copia = nullptr;
    int rc = sqlite3_open_v2(file.toUtf8().constData(), &copia, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) {
        if (sqlite3_backup *b = sqlite3_backup_init(copia, "main", origine.handle(), "main")) {
            rc = sqlite3_backup_step(b, -1);
            const int fine = sqlite3_backup_finish(b);
            if (rc == SQLITE_DONE)
                rc = fine;
        } else {
            rc = sqlite3_errcode(copia);
        }
    }
    const QString dettaglio = rc == SQLITE_OK ? QString() : sqliteText(copia, rc);
    sqlite3_close_v2(copia);
    if (rc != SQLITE_OK) {
        QFile::remove(file);
        throw Error(withTechnicalDetail(QStringLiteral("Impossibile copiare il database \"%1\" nella cartella \"%2\"")
                                            .arg(origine.displayName(), QDir::toNativeSeparators(percorso)),
                                        dettaglio),
                    Error::Kind::Generic);
    }
}

} // namespace db
