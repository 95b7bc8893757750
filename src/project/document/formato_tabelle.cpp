/*
 * Brings project databases and shared archives to the format version the program writes, or
 * refuses them with a text for the user. Both entry points first ask motivoIlleggibile whether the
 * version found can be read, and only then let converti run the steps one version at a time. That
 * order matters, because converti relies on the check having found a step for each version. For a
 * document, all its databases are checked and the file is copied before the first one is changed;
 * archives are converted in place.
 */
#include "project/document/formato_tabelle.h"

#include "platform/db/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Null when no step starts from that version; convertibile uses this to find gaps in the list.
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
    // With current version 4 and a database at 2, steps from 2 and from 3 must both exist. At the
    // current version the loop does not run and the answer is true.
    for (int v = versione; v < formato.versione; ++v)
        if (!passoDa(formato, v))
            return false;
    return true;
}

// What the refusals say of the database: a document's or the shared archives'.
struct Testi {
    std::function<QString(int trovato, int letto)> piuRecente;
    std::function<QString(int trovato)> sconosciuto;
    QString fallito;  // followed by the engine's message
};

Testi TestiDocumento()
{
    return {[](int trovato, int letto) {
                return QStringLiteral("Il documento è stato salvato da una versione più recente del programma "
                                      "(formato dei dati %1; questa versione legge fino al formato %2)")
                    .arg(trovato).arg(letto);
            },
            [](int trovato) { return QStringLiteral("Il formato dei dati del documento (%1) è sconosciuto").arg(trovato); },
            QStringLiteral("Impossibile aggiornare il formato dei dati del documento: ")};
}

Testi TestiArchivi(const QString &cartella)
{
    const QString nome = QDir::toNativeSeparators(cartella);
    // The lambdas outlive this function, so they hold nome by value. The strings go into one arg
    // call, which fills the places in a single pass: a folder name containing "%2" is not taken
    // for a place to fill.
    return {[nome](int trovato, int letto) {
                return QStringLiteral("Gli archivi condivisi \"%1\" sono stati salvati da una versione più recente del "
                                      "programma (formato dei dati %2; questa versione legge fino al formato %3)")
                    .arg(nome, QString::number(trovato), QString::number(letto));
            },
            [nome](int trovato) {
                return QStringLiteral("Il formato dei dati degli archivi condivisi \"%1\" (%2) è sconosciuto")
                    .arg(nome, QString::number(trovato));
            },
            QStringLiteral("Impossibile aggiornare il formato dei dati degli archivi condivisi \"%1\": ").arg(nome)};
}

// Why a database of that format cannot be read; empty when it is current or convertible.
QString motivoIlleggibile(int versione, const FormatoTabelle &formato, const Testi &testi)
{
    if (versione > formato.versione)
        return testi.piuRecente(versione, formato.versione);
    // Versions below 1 are unknown even if a step were listed for them. An older version with a
    // gap in its steps is refused here too, before anything is changed.
    if (versione < formato.versione && (versione < 1 || !convertibile(formato, versione)))
        return testi.sconosciuto(versione);
    return {};
}

// Each step in one transaction with the new version number, so a failing step leaves the
// version before it.
void converti(db::Database &database, const FormatoTabelle &formato)
{
    // The step is used without a null check, so motivoIlleggibile must have accepted this version
    // first. From 2 to 4, the step from 2 runs and 3 is stored, then the step from 3 runs and 4 is
    // stored. A database already current is left untouched.
    for (int v = database.formatVersion(); v < formato.versione; ++v) {
        db::Database::Transaction passo(database);
        passoDa(formato, v)->aggiorna(database);
        database.setFormatVersion(v + 1);
        passo.commit();
    }
}

bool copiaDocumento(const QString &documentPath)
{
    const QString copia = documentPath + QStringLiteral(".OLD");
    // QFile::copy does not overwrite an existing file, so an earlier copy has to go first.
    QFile::remove(copia);
    return QFile::copy(documentPath, copia);
}

// The work folder's database, then those of its direct sub-folders (the copies of the project
// that the improvement measures keep).
std::vector<db::DatabasePtr> databaseDocumento(const QString &workFolder)
{
    std::vector<db::DatabasePtr> elenco{db::Database::openFolder(workFolder)};
    const QDir cartella(workFolder);
    // One level only: a database deeper down is neither checked nor converted. Sub-folders without
    // a database file are skipped.
    for (const QString &sotto : cartella.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
        if (QFileInfo(QDir(cartella.filePath(sotto)).filePath(db::Database::kFileName)).isFile())
            elenco.push_back(db::Database::openFolder(cartella.filePath(sotto)));
    return elenco;
}

} // namespace

const FormatoTabelle &FormatoCorrente()
{
    // With the list of steps empty, any older version is refused as unknown. When kFormatVersion
    // is raised, a step from each version still to be read has to be added here.
    static const FormatoTabelle formato{db::Database::kFormatVersion, {}};
    return formato;
}

EsitoPratica AggiornaFormatoTabelle(const QString &workFolder, const QString &documentPath, const FormatoTabelle &formato)
{
    const Testi testi = TestiDocumento();
    try {
        const std::vector<db::DatabasePtr> elenco = databaseDocumento(workFolder);
        bool precedente = false;
        // This pass only reads versions, so a refusal by a later database leaves the earlier ones
        // unconverted.
        for (const db::DatabasePtr &database : elenco) {
            const int versione = database->formatVersion();
            if (const QString motivo = motivoIlleggibile(versione, formato, testi); !motivo.isEmpty())
                return EsitoPratica::errore(motivo);
            // One older database is enough to require the copy: with the project at 4 and a
            // sub-folder at 3, the document is copied and only the sub-folder's database changes.
            precedente |= versione < formato.versione;
        }
        if (!precedente)
            return {};
        if (!copiaDocumento(documentPath))
            return EsitoPratica::errore(
                QStringLiteral("Impossibile creare la copia \"%1\" del documento prima di aggiornarne il formato dei dati")
                    .arg(QDir::toNativeSeparators(documentPath + QStringLiteral(".OLD"))));
        for (const db::DatabasePtr &database : elenco)
            converti(*database, formato);
        return {};
    } catch (const db::Error &e) {
        // Also reached when a database cannot be opened. Databases converted before the failure
        // stay converted in the work folder.
        return EsitoPratica::errore(testi.fallito + e.message());
    }
}

EsitoPratica AggiornaFormatoArchivi(const QString &cartella, const FormatoTabelle &formato)
{
    const Testi testi = TestiArchivi(cartella);
    try {
        const db::DatabasePtr database = db::Database::openFolder(cartella);
        if (const QString motivo = motivoIlleggibile(database->formatVersion(), formato, testi); !motivo.isEmpty())
            return EsitoPratica::errore(motivo);
        converti(*database, formato);
        return {};
    } catch (const db::Error &e) {
        return EsitoPratica::errore(testi.fallito + e.message());
    }
}
