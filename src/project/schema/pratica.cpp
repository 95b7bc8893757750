/*
 * Builds the tables of a new project document from two constant lists, one of creators and one of
 * archive copies. CreaTabellePratica runs the creators in list order and then calls
 * CopiaArchiviPratica, which can also be called alone to fill in archive tables that a project
 * lacks. A failing creator stops the sequence by exception, whereas a missing archive table is
 * only collected, reported once at the end and turned into a false result.
 */
#include "project/schema/pratica.h"

#include "common/messages.h"
#include "platform/db/database.h"
#include "project/schema/archivi.h"
#include "project/schema/certificati.h"
#include "project/schema/dati.h"
#include "project/schema/edificio.h"
#include "project/schema/elementi.h"
#include "project/schema/generatore.h"
#include "project/schema/impianti.h"
#include "project/schema/raccomandazioni.h"
#include "project/schema/tabelle_piccole.h"

#include <QDir>
#include <QFileInfo>

namespace schema {

namespace {

using D = const QString &;

// Creators with extra flags are wrapped in lambdas without captures, which convert to the plain
// function pointer of the row. The flags pick the variant: STRUTTUREH passes false, true and
// STRUTTUREHNON_RISC passes false, false. The name in a row is not passed to its creator, so both
// must be kept in step by hand.
constexpr TabellaPratica kTabelle[] = {
    {"DATI", [](D d) { CreaTabellaDATI(d, false); }},
    {"SOGGETTI", CreaTabellaSOGGETTI},
    {"EDIFICIO", CreaTabellaEDIFICIO},
    {"ELEMENTI", [](D d) { CreaTabellaELEMENTI(d, true); }},
    {"STRUTTUREV", [](D d) { CreaTabellaSTRUTTURE(d, true, true); }},
    {"STRUTTUREH", [](D d) { CreaTabellaSTRUTTURE(d, false, true); }},
    {"STRATISTRUTTUREV", [](D d) { CreaTabellaSTRATISTRUTTURE(d, true, true); }},
    {"STRATISTRUTTUREH", [](D d) { CreaTabellaSTRATISTRUTTURE(d, false, true); }},
    {"INFISSI", [](D d) { CreaTabellaINFISSI(d, true); }},
    {"PONTITERMICI", [](D d) { CreaTabellaPONTITERMICI(d, true); }},
    {"TERRENO", CreaTabellaTERRENO},
    {"GENERATORE", CreaTabellaGENERATORE},
    {"QUALIFICAZIONE", CreaTabellaQUALIFICAZIONE},
    {"DETRAZIONI", CreaTabellaDETRAZIONI},
    {"SCHEDAINFORMATIVA", CreaTabellaSCHEDAINFORMATIVA},
    {"LIGURIA", CreaTabellaLIGURIA},
    {"TUBAZIONI", CreaTabellaTUBAZIONI},
    {"AUTODICHIARAZIONEG", CreaTabellaAUTODICHIARAZIONEG},
    {"ELEMENTINON_RISC", [](D d) { CreaTabellaELEMENTI(d, false); }},
    {"STRUTTUREVNON_RISC", [](D d) { CreaTabellaSTRUTTURE(d, true, false); }},
    {"STRUTTUREHNON_RISC", [](D d) { CreaTabellaSTRUTTURE(d, false, false); }},
    {"STRATISTRUTTUREVNON_RISC", [](D d) { CreaTabellaSTRATISTRUTTURE(d, true, false); }},
    {"STRATISTRUTTUREHNON_RISC", [](D d) { CreaTabellaSTRATISTRUTTURE(d, false, false); }},
    {"INFISSINON_RISC", [](D d) { CreaTabellaINFISSI(d, false); }},
    {"PONTITERMICINON_RISC", [](D d) { CreaTabellaPONTITERMICI(d, false); }},
    {"QUADROSICEE", CreaTabellaQUADROSICEE},
    {"QUADROSACE", CreaTabellaQUADROSACE},
    {"RACCOMANDAZIONI", [](D d) { CreaTabellaRACCOMANDAZIONI(d, false); }},
    {"PLANIMETRIE", CreaTabellaPLANIMETRIE},
    {"TAVOLE", CreaTabellaTAVOLE},
    {"ITACA", CreaTabellaITACA},
    {"GENERATORIPERZONA", CreaTabellaGENERATORIPERZONA},
    {"SOLAREMETODOA", CreaTabellaSOLAREMETODOA},
    {"PDCPOTENZETERMICHE", CreaTabellaPDCPOTENZETERMICHE},
    {"PDCPOTENZEAUX", CreaTabellaPDCPOTENZEAUX},
    {"PDCCOP", CreaTabellaPDCCOP},
    {"PDCPOTENZERESIDUE", CreaTabellaPDCPOTENZERESIDUE},
    {"COGENERATORI", CreaTabellaCOGENERATORI},
    {"COGENCURVE", CreaTabellaCOGENCURVE},
    {"VEAITACA", CreaTabellaVEAITACA},
    {"QUADROVENET", CreaTabellaQUADROVENET},
    {"ILLUMINAZIONE", CreaTabellaILLUMINAZIONE},
    {"TEMPERATURERETE", CreaTabellaTEMPERATURERETE},
    {"CONDOTTEARIA", CreaTabellaCONDOTTEARIA},
    {"IMPIANTIPERZONA", CreaTabellaIMPIANTIPERZONA},
    {"TRASPORTO", CreaTabellaTRASPORTO},
    {"DATI_DGN", [](D d) { CreaTabellaDATI(d, true); }},
    {"CONSUMI_DGN", CreaTabellaCONSUMI_DGN},
    {"TORARIE_DGN", CreaTabellaTORARIE_DGN},
    {"GGESCLUSIONEIMPIANTI_DGN", CreaTabellaGGESCLUSIONEIMPIANTI_DGN},
    {"RACCOMANDAZIONI_DGN", [](D d) { CreaTabellaRACCOMANDAZIONI(d, true); }},
    {"ENEA", CreaTabellaENEA},
};
// Adding or dropping a row stops the build until this count is changed too.
static_assert(std::size(kTabelle) == 52);

// Source name first, project name second; they differ only for PDCPROSPETTO2728_BASE, which loses
// its suffix in the project.
constexpr CopiaArchivio kCopie[] = {
    {"MATERIALI", "MATERIALI"},
    {"SOLAI", "SOLAI"},
    {"MURATURE", "MURATURE"},
    {"ORIENTAMENTO", "ORIENTAMENTO"},
    {"PDCPROSPETTO2728_BASE", "PDCPROSPETTO2728"},
};

// Shows one message for the whole list, so several missing tables do not raise several dialogs.
void segnalaMancanti(const QStringList &mancanti, const QString &cartella)
{
    const QString testo = mancanti.size() == 1
        ? QStringLiteral("Impossibile copiare nel documento la tabella %1 dell'archivio condiviso: "
                         "non si trova in %2")
        : QStringLiteral("Impossibile copiare nel documento le tabelle %1 dell'archivio condiviso: "
                         "non si trovano in %2");
    // Both values go into a single arg call, which replaces %1 and %2 in one pass; with chained
    // calls, a "%2" inside the first value would be replaced as well.
    MostraMessaggioErrore(testo.arg(mancanti.join(QStringLiteral(", ")), QDir::toNativeSeparators(cartella)));
}

} // namespace

std::span<const TabellaPratica> TabellePratica() { return kTabelle; }
std::span<const CopiaArchivio> CopieArchiviPratica() { return kCopie; }

bool CreaTabellePratica(const QString &directory, const QString &radiceArchivi)
{
    // The object lives until the function returns, so it also covers the archive copies made by
    // the last call.
    const db::Database::KeepOpen aperti;  // one connection for every table made
    for (const TabellaPratica &t : kTabelle)
        t.crea(directory);
    // Runs only when no creator has thrown, so the copies are not attempted on a half-made
    // document.
    return CopiaArchiviPratica(directory, radiceArchivi);
}

bool CopiaArchiviPratica(const QString &directory, const QString &radiceArchivi)
{
    const QString cartella = PercorsoArchivi(radiceArchivi);
    // Create mode is asked for only when the folder is already there; otherwise the database has
    // to exist.
    const auto pratica = db::Database::openFolder(
        directory, QFileInfo(directory).isDir() ? db::Database::Mode::Create : db::Database::Mode::Existing);
    // An archive root that is not set or holds no archives leaves every table missing.
    db::DatabasePtr archivi;
    // Looking for the database file first means openFolder is called only on an archive folder
    // that has one; otherwise archivi stays null and the loop below treats each source as missing.
    if (!radiceArchivi.trimmed().isEmpty() && QFileInfo::exists(QDir(cartella).filePath(db::Database::kFileName)))
        archivi = db::Database::openFolder(cartella);

    QStringList mancanti;
    for (const CopiaArchivio &c : kCopie) {
        const QString nome = QLatin1String(c.pratica);
        // This test comes before the one on the archives: a project that already holds all five
        // tables gives true even with no archive root set, and its own data is left as it is.
        if (pratica->tableExists(nome))
            continue;
        const QString sorgente = QLatin1String(c.archivio);
        if (!archivi || !archivi->tableExists(sorgente)) {
            // The archive name is recorded, not the project name, because the message tells the
            // user what to look for in the archive folder.
            mancanti << sorgente;
            // Goes on to the next table: with only MURATURE missing, the other four are still
            // copied and the result is false.
            continue;
        }
        db::Database::copyTable(*archivi, sorgente, *pratica, nome);
    }
    if (!mancanti.isEmpty())
        segnalaMancanti(mancanti, cartella);
    return mancanti.isEmpty();
}

} // namespace schema
