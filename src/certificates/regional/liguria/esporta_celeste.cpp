/*
 * Runs the CELESTE export from start to finish. `EsportaDocumentoCeleste` checks the territory,
 * lets the section writers fill one document in memory through a shared `StatoCeleste`, and saves
 * it only if none of them reported an error. `WriteCelesteXml` wraps it for the window, turning
 * the outcome or a database or XML exception into a message and a yes-or-no result.
 */
#include "certificates/regional/liguria/esporta_celeste.h"

#include "certificates/regional/common/regime_registri.h"
#include "certificates/regional/liguria/contesto_liguria.h"
#include "certificates/regional/liguria/dati_generali_celeste.h"
#include "certificates/regional/liguria/stato_celeste.h"
#include "certificates/regional/liguria/strutture_celeste.h"
#include "certificates/regional/liguria/superfici_celeste.h"
#include "certificates/regional/liguria/unita_celeste.h"
#include "certificates/regional/liguria/zone_celeste.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/error.h"
#include "platform/xml/document.h"
#include "platform/xml/xml_error.h"
#include "project/document/pratica.h"

namespace {

// The in-memory tables of a run go on every way out of it.
struct TabelleMemoriaCeleste {
    // Runs on normal returns and on exceptions alike. The catch sits inside the loop, so a failure
    // on the first table does not skip the second, and no exception leaves the destructor, which
    // would end the program.
    ~TabelleMemoriaCeleste()
    {
        for (const char *nome : {"PDCPOTENZETERMICHE_1", "PDCCOP_1"}) {
            try {
                CancellaTabellaMemoria(QLatin1String(nome));
            } catch (...) {
                // the run's own outcome matters more
            }
        }
    }
};

QString MessaggioErrori(const QStringList &errori)
{
    QString testo = QStringLiteral("Attenzione, sono stati riscontratti i seguenti errori:\n");
    for (const QString &riga : errori)
        testo += riga + QLatin1Char('\n');
    return testo + QStringLiteral("Impossibile creare il file. Inserire le informazioni mancanti.");
}

} // namespace

EsitoCeleste EsportaDocumentoCeleste(ContestoLiguria &contesto, const QString &file)
{
    // A project outside the registry's territory is refused before anything is built; the reason
    // becomes both the single error line and the message.
    if (const QString fuori = RifiutoTerritorioRegistro(RegistroRegionale::Liguria, contesto.fPraticaForm); !fuori.isEmpty()) {
        EsitoCeleste esito;
        esito.errori << QStringLiteral("- ") + fuori;
        esito.messaggio = fuori;
        return esito;
    }
    // Declared before `stato`, so it is destroyed after it: the tables are dropped once the state
    // is gone.
    TabelleMemoriaCeleste tabelle;
    StatoCeleste stato(contesto);
    xml::Document documento = xml::Document::create(QStringLiteral("Celeste2_dati"));
    documento.root().setAttribute(QStringLiteral("version"), QStringLiteral("v1.0_rev001_20140731_083000"));
    xml::Element attestato = documento.root().appendChild(QStringLiteral("attestato"));
    ScriviIntestazioneCeleste(stato, attestato);
    ScriviDatiGeneraliCeleste(stato, attestato);
    ScriviElencoUnitaCeleste(stato, attestato);
    ScriviAttivitaACSCeleste(stato, attestato);
    ScriviZoneCeleste(stato, attestato);
    ScriviAmbientiCeleste(stato, attestato);
    // Takes no element, as it works on the state alone; the exposures are written to the document
    // by the last call.
    ElencaEsposizioniCeleste(stato);
    ScriviSuperficiCeleste(stato, attestato);
    ScriviPontiTermiciCeleste(stato, attestato);
    ScriviStruttureOpacheCeleste(stato, attestato);
    ScriviInfissiPortePontiCeleste(stato, attestato);
    ScriviEsposizioniCeleste(stato, attestato);

    EsitoCeleste esito;
    esito.errori = stato.errori;
    // Checked only after all sections have run, so the user gets the missing items in one list.
    if (!esito.errori.isEmpty()) {
        esito.messaggio = MessaggioErrori(esito.errori);
        return esito;
    }
    documento.save(file, xml::Layout::Tabbed);
    esito.scritto = true;
    esito.messaggio = QStringLiteral(
        "Operazione completata. Attenzione! Attualmente il file XML generato non può essere inviato direttamente ma è "
        "necessario accedere a Celeste 2.0, caricarlo nel software regionale tramite la funzione \"Importa XML\" e "
        "completarlo inserendo i dati della Centrale Termica");
    return esito;
}

bool WriteCelesteXml(ContestoLiguria &contesto, const QString &file)
{
    QString errore;
    try {
        // Missing data is an ordinary outcome, shown like the completion message and returning
        // false; only exceptions reach the error message below.
        const EsitoCeleste esito = EsportaDocumentoCeleste(contesto, file);
        MostraMessaggio(esito.messaggio);
        return esito.scritto;
    } catch (const xml::Error &e) {
        errore = e.message();
    } catch (const db::Error &e) {
        errore = e.message();
    }
    MostraMessaggioErrore(QStringLiteral("Impossibile creare il file XML per Celeste: %1").arg(errore));
    return false;
}
