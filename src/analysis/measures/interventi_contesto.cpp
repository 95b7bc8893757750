/*
 * Runs the calculation on one copy folder at a time through a second project object.
 * ApriCopiaIntervento closes what is open, changes the folder path and opens the tables there;
 * CalcolaCopia then works on those open tables, so it must come after an opening. Two flags carry
 * the state: one says whether the project tables may be open, the other that the archives were
 * already opened and need no second opening. Temporary changes to the rating and the table
 * bindings are undone on failure as well as on success.
 */
#include "analysis/measures/interventi_contesto.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/finestra_verifiche.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "calc/verification/righe_verifica_legge.h"
#include "common/table_routines.h"
#include "platform/db/restore_on_exit.h"

namespace {

const QString kTipoValutazione = QStringLiteral("TIPOVALUTAZIONE");
const QString kTipoIntervento = QStringLiteral("TIPOINTERVENTO");

// An edit already begun on the row is carried on, and its pending values are posted together with
// this one.
void Scrivi(db::Table &t, const QString &campo, const QVariant &valore)
{
    if (!t.editing())
        t.edit();
    t.field(campo).setValue(valore);
    t.post();
}

// The copy rated as an asset for one run, and written back as it was by Ripristina on every way
// out (through db::withWriteBack).
class ValutazioneStandard {
public:
    explicit ValutazioneStandard(db::Table &dati) : dati_(dati)
    {
        // A copy already rated 2 is left alone: cambiata_ stays false and Ripristina then does
        // nothing.
        if (dati_.field(kTipoValutazione).asInteger() == 2)
            return;
        // Read before the rating is written, so that Ripristina can put back the value the row had
        // before the run.
        intervento_ = dati_.field(kTipoIntervento).value();
        cambiata_ = true;
        Scrivi(dati_, kTipoValutazione, 2);
    }
    void Ripristina()
    {
        if (!cambiata_ || !dati_.active())
            return;
        try {
            if (!dati_.editing())
                dati_.edit();
            dati_.field(kTipoValutazione).setInteger(1);
            dati_.field(kTipoIntervento).setValue(intervento_);
            dati_.post();
        } catch (...) {
            // The failure is swallowed, but the row must not stay in edit mode, or a later write
            // would post half-restored values.
            if (dati_.editing())
                dati_.cancel();
        }
        cambiata_ = false;
    }
    // A second object on the same row would write the rating back twice, so copying is ruled out.
    ValutazioneStandard(const ValutazioneStandard &) = delete;
    ValutazioneStandard &operator=(const ValutazioneStandard &) = delete;

private:
    db::Table &dati_;
    QVariant intervento_;
    bool cambiata_ = false;
};

} // namespace

ContestoInterventi::ContestoInterventi(Pratica &progetto)
    : copia_(std::make_unique<Pratica>(progetto.NomeComponente() + QStringLiteral("_INT")))
{
}

ContestoInterventi::~ContestoInterventi()
{
    // An exception that left a destructor would end the program, so a failed posting stops here
    // and the closing below still happens.
    try {
        ChiudiTabelleCopia();
    } catch (...) {
        // what failed first is what the user was told
    }
    copia_->Proprietario.closeAll();
    copia_->Proprietario.dropMemoryTables();
}

void ContestoInterventi::ApriTabelleCopia()
{
    if (!archivi_) {
        copia_->ApriTabelleArchivio();
        archivi_ = true;
    }
    // Set before the opening, so that when ApriTutto throws half way ChiudiTabelleCopia still
    // closes the tables that did open.
    aperta_ = true;
    copia_->ApriTutto();
}

void ContestoInterventi::ChiudiTabelleCopia()
{
    if (!aperta_)
        return;
    // Cleared before posting: if that throws, a later call, such as the destructor's, returns at
    // once and does not post again.
    aperta_ = false;
    // The release sits in a destructor so that the tables are closed and detached from the
    // database even when the posting below throws.
    struct Rilascio {
        Pratica &p;
        ~Rilascio()
        {
            db::restoreOnExit([&] {
                for (db::Table *t : p.TabelleProgetto()) {
                    t->close();
                    t->setDatabase(nullptr);
                }
            });
        }
    } rilascio{*copia_};
    PostaTabelleAperte(copia_->Proprietario, true);
}

void ContestoInterventi::ApriCopiaIntervento(const QString &cartella, bool climatici)
{
    // Comes before the path changes, so that pending rows are posted while the tables are still
    // bound to the previous folder.
    ChiudiTabelleCopia();
    copia_->cArchivioPath = cartella;
    ApriTabelleCopia();
    if (climatici)
        CalcolaDatiClimaticiComune(*copia_, QStringLiteral("SIGLA"));
    copia_->DBISAMTableGENERATORE.setFiltered(false);
}

EsitoCalcoloPratica ContestoInterventi::CalcolaCopia()
{
    Pratica &p = *copia_;
    db::Table &dati = p.DBISAMTableDATI;
    // with real time on the engine would take the losses of the elements as up to date: a copy
    // is written without it, so they are always worked out again
    if (dati.field(QStringLiteral("CALCOLIREALTIME")).asBool())
        Scrivi(dati, QStringLiteral("CALCOLIREALTIME"), false);
    ValutazioneStandard standard(dati);
    // Held in a lambda so that withWriteBack can put the rating back after any of the returns
    // below, or after an exception.
    const auto calcola = [&]() -> EsitoCalcoloPratica {
        OpzioniCalcoloPratica opzioni;
        opzioni.miglioramento = true;
        FinestraSenzaVideo finestra;
        EsitoCalcoloPratica esito = EseguiCalcoloPratica(p, finestra, opzioni);
        // A run that did not succeed is handed back with its own message; the legal checks and the
        // summary are skipped.
        if (!esito)
            return esito;
        FinestraVerificheSenzaVideo verifiche;
        EseguiVerificheLegge(p, verifiche, false, true);
        // With a filter still on, the summary for the whole building would see only part of the
        // monthly rows.
        for (db::Table *t : {&p.DBISAMTableVERIFICHEMENSILI, &p.DBISAMTableVERIFICHEMENSILIRFC,
                             &p.DBISAMTableVERIFICHEMENSILIILL, &p.DBISAMTableVERIFICHEMENSILITRA})
            if (t->active())
                t->setFiltered(false);
        // Blocking errors turn a finished run into one reported as not executed, and the summary
        // is not made.
        if (VerificheConErroriBloccanti(p)) {
            esito.eseguito = false;
            esito.messaggio = QStringLiteral("Sono stati trovati errori bloccanti per il calcolo");
            return esito;
        }
        FinestraBilancioSenzaVideo bilancio;
        RiepilogaIndiciPrestazioneEnergetica(p, bilancio, -1);
        return esito;
    };
    return db::withWriteBack(dati, calcola, [&] { standard.Ripristina(); });
}
