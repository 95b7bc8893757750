/*
 * Brings the tables in a document's work folder up to the requested data format, one version step
 * at a time. The stored version is compared first, then the whole chain of steps is checked, then
 * the document is copied, and only after that are the tables changed.
 */
#include "project/formato_tabelle.h"

#include "platform/db/error.h"

#include <QDir>
#include <QFile>

namespace {

const PassoFormato *passoDa(const FormatoTabelle &formato, int versione)
{
    for (const PassoFormato &p : formato.passi)
        if (p.daVersione == versione)
            return &p;
    return nullptr;
}

// Every version from `versione` up to the current one has its step.
bool convertibile(const FormatoTabelle &formato, int versione)
{
    for (int v = versione; v < formato.versione; ++v)
        if (!passoDa(formato, v))
            return false;
    return true;
}

bool copiaDocumento(const QString &documentPath)
{
    const QString copia = documentPath + QStringLiteral(".OLD");
    // QFile::copy refuses to overwrite, so the copy from an earlier update has to go first.
    QFile::remove(copia);
    return QFile::copy(documentPath, copia);
}

} // namespace

const FormatoTabelle &FormatoCorrente()
{
    // With an empty step list, tables of an older version are refused as unknown.
    static const FormatoTabelle formato{db::Database::kFormatVersion, {}};
    return formato;
}

EsitoPratica AggiornaFormatoTabelle(const QString &workFolder, const QString &documentPath, const FormatoTabelle &formato)
{
    try {
        const db::DatabasePtr database = db::Database::openFolder(workFolder);
        const int versione = database->formatVersion();
        if (versione == formato.versione)
            return {};
        if (versione > formato.versione)
            return EsitoPratica::errore(
                QStringLiteral("Il documento è stato salvato da una versione più recente del programma "
                               "(formato dei dati %1; questa versione legge fino al formato %2)")
                    .arg(versione).arg(formato.versione));
        if (versione < 1 || !convertibile(formato, versione))
            return EsitoPratica::errore(
                QStringLiteral("Il formato dei dati del documento (%1) è sconosciuto").arg(versione));
        if (!copiaDocumento(documentPath))
            return EsitoPratica::errore(
                QStringLiteral("Impossibile creare la copia \"%1\" del documento prima di aggiornarne il formato dei dati")
                    .arg(QDir::toNativeSeparators(documentPath + QStringLiteral(".OLD"))));
        // Going from 3 to 5 runs the steps for 3 and 4 and stores 4, then 5. Each step is
        // committed together with its new number, so if the second one throws, the stored number
        // is still 4. convertibile has already ruled out a null step.
        for (int v = versione; v < formato.versione; ++v) {
            db::Database::Transaction passo(*database);
            passoDa(formato, v)->aggiorna(*database);
            database->setFormatVersion(v + 1);
            passo.commit();
        }
        return {};
    } catch (const db::Error &e) {
        return EsitoPratica::errore(QStringLiteral("Impossibile aggiornare il formato dei dati del documento: ")
                                    + e.message());
    }
}
