/*
 * Names, fills, checks and deletes the folders that hold copies of the project, and brings the
 * stored paths back in line with them. The folder names are built from the work folder on each
 * call, and RiallineaPercorsiInterventi uses that same rule to correct FILENAME. Filling a folder
 * copies the database first and the loose files after it. A failed fill throws, whereas a failed
 * deletion is told through the result.
 */
#include "analysis/measures/interventi_cartelle.h"

#include "platform/db/copia_database.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/cartelle.h"
#include "project/document/documento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

QString Nativo(const QString &percorso) { return QDir::toNativeSeparators(percorso); }

// The database's own files, which the database copy brings (or which belong to its connection).
bool FileDelDatabase(const QString &nome)
{
    // Both sides are compared in upper case, so a database file whose name is written in another
    // case is still recognised.
    const QString n = nome.toUpper();
    const QString db = db::Database::kFileName.toUpper();
    return n == db || n == db + QStringLiteral("-WAL") || n == db + QStringLiteral("-SHM")
           || n == db + QStringLiteral("-JOURNAL") || n == QLatin1String("DBISAM.LCK");
}

} // namespace

QString CartellaCopiaIntervento(const QString &cartellaLavoro, qint64 idUnico)
{
    // Key 12 gives the folder INT12 in the work folder; a number can never produce the name
    // INT_TOT.
    return QDir(cartellaLavoro).filePath(QStringLiteral("INT") + QString::number(idUnico));
}

QString CartellaCopiaTotale(const QString &cartellaLavoro) { return QDir(cartellaLavoro).filePath(QStringLiteral("INT_TOT")); }

void CopiaFilePratica(const QString &cartellaLavoro, const QString &destinazione)
{
    // mkpath also succeeds on a folder that already exists, so this stops only when the folder
    // cannot be made.
    if (!QDir().mkpath(destinazione))
        throw std::runtime_error(
            QStringLiteral("Impossibile creare la cartella \"%1\"").arg(Nativo(destinazione)).toStdString());
    const db::DatabasePtr origine = db::Database::openFolder(cartellaLavoro);
    origine->checkpoint();
    db::CopiaDatabaseInCartella(*origine, destinazione);
    const QDir cartella(cartellaLavoro);
    for (const QFileInfo &f : cartella.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
        if (FileDelDatabase(f.fileName()))
            continue;
        const QString copia = QDir(destinazione).filePath(f.fileName());
        // A file already in the destination is kept as it is: QFile::copy refuses to overwrite,
        // and that refusal would end here as an error.
        if (!QFileInfo::exists(copia) && !QFile::copy(f.absoluteFilePath(), copia))
            throw std::runtime_error(QStringLiteral("Impossibile copiare il file \"%1\" nella cartella \"%2\"")
                                         .arg(Nativo(f.absoluteFilePath()), Nativo(destinazione))
                                         .toStdString());
    }
}

bool CopiaDaRifare(const QString &cartella) { return !ContienePratica(cartella); }

bool EliminaCopia(const QString &cartella)
{
    if (!QFileInfo(cartella).isDir())
        return true;
    return CancellaCartella(cartella);
}

void RiallineaPercorsiInterventi(db::Table &raccomandazioni, const QString &cartellaLavoro)
{
    const QString padre = QStringLiteral("PADRE");
    // The loop header has no step of its own: after a removal the cursor is taken to stand on the
    // following row, and a next() there would skip it.
    for (raccomandazioni.first(); !raccomandazioni.eof();) {
        if (raccomandazioni.field(padre).isNull()) {
            raccomandazioni.remove();
            continue;
        }
        // Rows whose parent is 0 are neither removed nor given a path.
        if (raccomandazioni.field(padre).asInteger() > 0) {
            const QString percorso =
                CartellaCopiaIntervento(cartellaLavoro, raccomandazioni.field(QStringLiteral("IDUNICO")).asInteger());
            if (raccomandazioni.field(QStringLiteral("FILENAME")).asString() != percorso) {
                raccomandazioni.edit();
                raccomandazioni.field(QStringLiteral("FILENAME")).setString(percorso);
                raccomandazioni.post();
            }
        }
        raccomandazioni.next();
    }
}
