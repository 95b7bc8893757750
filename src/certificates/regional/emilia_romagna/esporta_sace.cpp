/*
 * Writes the SACE file in two parts through one temporary file and tells the user the outcome.
 * EseguiEsportaSACE checks the settings and asks for the file; EsportaFileSACE checks territory
 * and data, and turns failures into one message; ScriviPartiSACE writes the regional part, then
 * the national one. The dialog and the national part sit in static slots that the Imposta
 * functions exchange. An empty dialog slot stops the export, while an empty national slot falls
 * back to ParteNazionaleEmiliaRomagna.
 */
#include "certificates/regional/emilia_romagna/esporta_sace.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/esportazione_xml.h"
#include "certificates/regional/common/regime_registri.h"
#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "certificates/regional/common/impostazioni_registri.h"
#include "certificates/regional/emilia_romagna/verifica_sace.h"
#include "certificates/regional/emilia_romagna/xml_sace.h"
#include "certificates/xml/writing/errore_esportazione.h"
#include "certificates/xml/certificate/esporta_xml_ape.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/error.h"
#include "platform/os/output_file.h"
#include "platform/os/program_settings.h"
#include "platform/xml/xml_error.h"
#include "project/document/nomi_uscita.h"
#include "project/document/pratica.h"

#include <utility>

namespace {

// A static inside the function is built at its first use, so the slot exists even if it is set
// during the start-up of another source file.
SceltaFileSACE &SceltaRegistrata()
{
    static SceltaFileSACE scelta;
    return scelta;
}

EsitoXMLAPE ParteNazionaleEmiliaRomagna(ContestoCertificato &certificato, const QString &file)
{
    // Must come before the export, which writes from the certificate into which the SACE record is
    // copied here.
    ImportaQuadroSACE(certificato);
    return EsportaDocumentoAPE(FormatoXML::v3, certificato, certificato.fPraticaForm, file, true, -1,
                               QStringLiteral("EMILIA ROMAGNA"));
}

ParteNazionaleSACE &ParteRegistrata()
{
    static ParteNazionaleSACE parte;
    return parte;
}

// Both parts into a temporary file beside the chosen one, which takes its place only whole;
// the failure's text when one failed.
QString ScriviPartiSACE(ContestoSACE &contesto, const QString &file)
{
    // Only commit puts the temporary file in the place of the chosen one. The return after a
    // failed national part and any exception skip it, and a file already there stays as it was.
    os::OutputFile uscita(file);
    const QString percorso = uscita.temporaryPath();
    ScriviXMLSACE(contesto, percorso);

    // the national part reads the record as the regional part left it (its CO2 fields)
    PostaTabelleAperte(contesto.Proprietario, true);
    ContestoCertificato certificato(contesto.fPraticaForm, kStampaXMLEmilia, false, -1, percorso);
    certificato.ApriTabelle();
    const ParteNazionaleSACE &parte = ParteRegistrata();
    const EsitoXMLAPE esito = parte ? parte(certificato, percorso) : ParteNazionaleEmiliaRomagna(certificato, percorso);
    certificato.ChiudiTabelle();
    if (!esito)
        return QStringLiteral("i dati di calcolo nazionali non sono stati aggiunti: ") + esito.messaggio;
    // Commit comes before the message, so that success is not announced while the file has yet to
    // take its place.
    uscita.commit();
    MostraMessaggio(esito.messaggio);
    return {};
}

} // namespace

QString NomeFileSACEProposto(const QString &documento) { return NomeFileXMLSenzaPunti(documento); }

SceltaFileSACE ImpostaSceltaFileSACE(SceltaFileSACE scelta)
{
    // Handing back the previous content lets a caller restore it later with a second call.
    return std::exchange(SceltaRegistrata(), std::move(scelta));
}

ParteNazionaleSACE ImpostaParteNazionaleSACE(ParteNazionaleSACE parte)
{
    return std::exchange(ParteRegistrata(), std::move(parte));
}

bool EsportaFileSACE(ContestoSACE &contesto, const QString &file)
{
    // a building outside the region is refused before its data are checked
    QString errore = RifiutoTerritorioRegistro(RegistroRegionale::EmiliaRomagna, contesto.fPraticaForm);
    try {
        // An empty text is the go-ahead here and also what ScriviPartiSACE returns on success.
        // Refusal, returned text and caught exception therefore all meet in the one message below.
        if (errore.isEmpty()) {
            // A failed data check leaves at once, without the general message below.
            if (!VerificaDatiSACE(contesto))
                return false;
            errore = ScriviPartiSACE(contesto, file);
        }
    } catch (const ErroreEsportazioneXML &e) {
        errore = e.messaggio();
    } catch (const xml::Error &e) {
        errore = e.message();
    } catch (const os::WriteError &e) {
        errore = e.message();
    } catch (const db::Error &e) {
        errore = e.message();
    }
    if (errore.isEmpty())
        return true;
    MostraMessaggioErrore(QStringLiteral("Il file SACE non è stato generato: ") + errore);
    return false;
}

bool EseguiEsportaSACE(ContestoSACE &contesto)
{
    // Pending edits are posted first, so that the data check and the writer work on what the user
    // entered last.
    PostaTabelleAperte(contesto.Proprietario, true);
    // Tested before the dialog opens, so that the user does not choose a file that could not be
    // written anyway.
    if (!ImpostazioniRegistroComplete(RegistroRegionale::EmiliaRomagna))
        return false;
    if (!SceltaRegistrata()) {
        MostraMessaggioErrore(QStringLiteral("La scelta del file da esportare non è disponibile in questa versione"));
        return false;
    }
    QString cartella = os::programSettings().StampePath;
    const QString file = SceltaRegistrata()(contesto.finestra, cartella,
                                            NomeFileSACEProposto(contesto.fPraticaForm.cNomeFileQuovara));
    // An empty name means that the dialog was cancelled, which ends the run without an error
    // message.
    if (file.isEmpty())
        return false;
    return EsportaFileSACE(contesto, file);
}
