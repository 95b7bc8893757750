/*
 * Runs the UNI 10200 export from the save dialog to the written file. The command asks a
 * registered dialog function for the path, then hands over to the writer, which gathers the data
 * and either saves the document or returns the reasons for refusing. The command turns refusals
 * and database or XML errors into messages, while the writer itself reports success.
 */
#include "analysis/exports/export_uni10200.h"

#include "analysis/exports/uni10200_file.h"
#include "analysis/exports/uni10200_raccolta.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/xml/xml_error.h"
#include "project/document/nomi_uscita.h"
#include "project/document/pratica.h"

#include <QFileInfo>

namespace {

SceltaFileUNI10200 &SceltaRegistrata()
{
    // Created on first use, so a dialog can be registered from any start-up code; until then the
    // function is empty, which the command tests for.
    static SceltaFileUNI10200 scelta;
    return scelta;
}

} // namespace

SceltaFileUNI10200 ImpostaSceltaFileUNI10200(SceltaFileUNI10200 scelta)
{
    // Handing back the previous function lets a caller put it back afterwards.
    return std::exchange(SceltaRegistrata(), std::move(scelta));
}

bool ScriviXMLUNI10200(Pratica &pratica, bool diagnosi, QString &motivi, const QString &file)
{
    // The refresh must come before the data are gathered, so that the document is built on the
    // renewed summary.
    if (!diagnosi) {
        FinestraBilancioSenzaVideo finestra;
        RiepilogaIndiciPrestazioneEnergetica(pratica, finestra, -1);
    }
    RaccoltaUNI10200 raccolta = RaccogliDatiUNI10200(SorgentiUNI10200Pratica(pratica, diagnosi));
    // Overwrites whatever the caller passed in; a text left empty means that the project can be
    // exported.
    motivi = raccolta.motivi;
    if (!motivi.isEmpty())
        return false;
    // An exception from the save skips the completion message.
    CreaDocumentoUNI10200(raccolta.dati).save(file);
    MostraMessaggio(QStringLiteral("Esportazione completata, il file ") + QFileInfo(file).absoluteFilePath()
                    + QStringLiteral(" è stato creato."));
    return true;
}

bool EseguiExportUNI10200(Pratica &pratica, QWidget *proprietario, bool diagnosi)
{
    PostaTabelleAperte(pratica.Proprietario, true);
    if (!SceltaRegistrata()) {
        MostraMessaggioErrore(QStringLiteral("La scelta del file da esportare non è disponibile in questa versione"));
        return false;
    }
    const QString file = SceltaRegistrata()(proprietario, os::programSettings().StampePath,
                                            NomeFileXMLSenzaPunti(pratica.cNomeFileQuovara));
    // A cancelled dialog ends silently, before the summary is refreshed.
    if (file.isEmpty())
        return false;
    QString motivi, errore;
    try {
        if (ScriviXMLUNI10200(pratica, diagnosi, motivi, file))
            return true;
    } catch (const db::Error &e) {
        errore = e.message();
    } catch (const xml::Error &e) {
        errore = e.message();
    }
    // An exception leaves its text in errore, while a refusal leaves errore empty and its reasons
    // in motivi; this decides which message is shown.
    if (!errore.isEmpty())
        MostraMessaggioErrore(QStringLiteral("Il file di esportazione non è stato creato: ") + errore);
    else
        MostraMessaggio(QStringLiteral("Attenzione non è stato possibile creare il file di esportazione in quanto:")
                        + motivi);
    return false;
}
