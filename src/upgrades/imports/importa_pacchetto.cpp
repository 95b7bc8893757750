/*
 * Unpacks an archive package into a work folder and imports its tables into the shared archives.
 * PacchettoEstratto checks the zip's entries, extracts them and opens the database through
 * CartellaImportazione::apri; the two functions below build one for the length of a call.
 */
#include "upgrades/imports/importa_pacchetto.h"

#include "common/pacchetto_archivi.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/zip/zip_error.h"
#include "platform/zip/zip_reader.h"
#include "upgrades/imports/cartella_importazione.h"

#include <QDir>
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

} // namespace

PacchettoEstratto::PacchettoEstratto(const QString &file)
{
    const auto voci = zipfile::listEntries(file);
    // The zip must hold exactly one entry, under the expected name; this is settled before
    // anything is extracted.
    const bool valido = voci.size() == 1 && voci.front().name == VocePacchettoArchivi();
    if (!valido)
        throw db::Error(ErroreNonPacchetto(file));
    zipfile::extractAll(file, cartella_.percorso());
    // Points at the database cartella_ owns, so it is valid only as long as this object.
    db_ = &cartella_.apri(file);
}

QStringList PacchettoEstratto::tabelle() const
{
    QStringList t = db_->tables();
    // The import relies on this order: MATERIALI, MURATURE and SOLAI sort before STRUTTUREH and
    // STRUTTUREV, so the changed codes are known when the structures come.
    std::sort(t.begin(), t.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return t;
}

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
    // No transaction spans this loop. The layer tables are passed over, as they are not imported
    // by themselves.
    for (const QString &nome : pacchetto.tabelle())
        if (!TabellaStrati(nome))
            aggiunti += ImportaTabellaArchivio(nome, pacchetto.db(), archivi, vecchi, nuovi);
    return aggiunti;
}
