#include "shell/commands/comando_calcolo.h"

#include "calc/routines/base/archivi_calcolo.h"
#include "calc/engine/pass/calcolo_energetico.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "calc/verification/controlli_legge.h"
#include "common/calculation_progress.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/error.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/page_stack.h"
#include "project/items/generatori_zone.h"
#include "project/document/modifiche_pratica.h"
#include "project/document/ricalcolo.h"
#include "project/document/scritture_derivate.h"
#include "project/items/zone.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/commands/dati_calcolo.h"
#include "shell/project_window/pages/pagine_risultati.h"
#include "shell/project_window/pratica_form.h"
#include "shell/dialogs/zona_non_riscaldata_form.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <optional>

namespace {

QSet<const TPraticaForm *> &InCorso()
{
    static QSet<const TPraticaForm *> finestre;
    return finestre;
}

// What the engine's pass asks of the window.
class FinestraCalcolo final : public FinestraProgetto {
public:
    explicit FinestraCalcolo(TPraticaForm &f) : f_(f) {}
    void AgganciaEventiZona(bool aggancia) override { ::AgganciaEventiZona(f_, aggancia); }
    void CalcolaZonaNonRiscaldata() override { ::CalcolaZonaNonRiscaldata(f_); }
    void BloccaInput(bool) override {}  // the command holds the window for the whole run

private:
    TPraticaForm &f_;
};

bool EdificioSoloResidenziale(Pratica &pratica)
{
    return ZoneSoloDiCategorie(pratica.cArchivioPath, {QStringLiteral("E1 (1)"), QStringLiteral("E1 (2)")});
}

// The data-aware controls of every table of the window, disabled for the run and enabled on
// every way out; the window refuses input meanwhile.
class FinestraBloccata {
public:
    explicit FinestraBloccata(TPraticaForm &f) : f_(f), pagina_(f.PageControlDATI->currentWidget())
    {
        InCorso().insert(&f_);
        tabelle_ = f_.pratica.TabelleProgetto();
        for (db::Table *t : tabelle_)
            t->disableControls();
        // A disabled focus would pass to the next window of the frame, which would come forward:
        // the frame of this window holds it meanwhile.
        if (QWidget *w = f_.window()->focusWidget(); w && f_.isAncestorOf(w)) {
            fuoco_ = w;
            if (QWidget *cornice = f_.parentWidget())
                cornice->setFocus(Qt::OtherFocusReason);
        }
        f_.setEnabled(false);
    }
    ~FinestraBloccata()
    {
        db::restoreOnExit([&] {
            f_.setEnabled(true);
            for (db::Table *t : tabelle_)
                t->enableControls();
            InCorso().remove(&f_);
            if (fuoco_)
                fuoco_->setFocus();
        });
    }
    // The page shown when the command was given, which it shows again at its end.
    QWidget *Pagina() const { return pagina_; }
    FinestraBloccata(const FinestraBloccata &) = delete;
    FinestraBloccata &operator=(const FinestraBloccata &) = delete;

private:
    TPraticaForm &f_;
    std::vector<db::Table *> tabelle_;
    QPointer<QWidget> pagina_, fuoco_;
};

// What the recalculation check asks of the window.
class PraticaForm final : public PraticaDaStampare {
public:
    explicit PraticaForm(TPraticaForm &f) : f_(f) {}
    bool EsisteGeneratoreNonAssociato() override
    {
        db::Table generatori(db::Database::openFolder(f_.pratica.cArchivioPath), QStringLiteral("GENERATORE"));
        db::Table collegati(db::Database::openFolder(f_.pratica.cArchivioPath), QStringLiteral("GENERATORIPERZONA"));
        generatori.open();
        collegati.open();
        for (generatori.first(); !generatori.eof(); generatori.next())
            if (!collegati.locate(QStringLiteral("IDGENERATORE"), generatori.field(QStringLiteral("IDUNICO")).asInteger()))
                return true;
        return false;
    }
    void AssociaGeneratoriZone() override { ::AssociaGeneratoriZone(f_.pratica, false); }
    bool MostraRisultatiCalcolo() const override
    {
        const QString p = f_.PaginaAttiva();
        return p == QLatin1String("TabSheetCALCOLI") || p == QLatin1String("TabSheetFABBISOGNICOMBUSTIBILE");
    }

private:
    TPraticaForm &f_;
};

} // namespace

bool CalcoloFinestraInCorso(const TPraticaForm &finestra) { return InCorso().contains(&finestra); }

bool CalcoloSeNecessario(TPraticaForm &f) { return CalcoloSeNecessario(f, {}, MittenteCalcolo::Nessuno); }

bool CalcoloSeNecessario(TPraticaForm &f, const std::function<void()> &preparazione, MittenteCalcolo mittente)
{
    PraticaForm p(f);
    if (!RicalcoloNecessario(p))
        return true;
    if (preparazione)
        preparazione();
    return EseguiComandoCalcolo(f, mittente);
}

bool EseguiComandoCalcolo(TPraticaForm &f, MittenteCalcolo mittente)
{
    if (CalcoloFinestraInCorso(f) || CalcoloInCorso(f.pratica) || !DatiGeneraliPerCalcolo(f))
        return false;
    Pratica &pratica = f.pratica;
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    const db::Bookmark posizione = albero.bookmark();
    OpzioniCalcoloPratica o;
    o.diagnosi = mittente == MittenteCalcolo::DiagnosiPrincipale;
    o.soloEdificioReale = mittente == MittenteCalcolo::ActionDiagnosi;
    o.mostraProgresso = true;
    o.miglioramento = mittente == MittenteCalcolo::QuadroInterventi || mittente == MittenteCalcolo::StampaInterventi;
    const bool miglioramento = mittente == MittenteCalcolo::QuadroInterventi;
    bool eseguito = false;
    std::optional<ScrittureDerivate> derivate;
    QPointer<QWidget> pagina;
    {
        FinestraBloccata bloccata(f);
        pagina = bloccata.Pagina();
        struct Fine {
            TPraticaForm &f;
            ~Fine() { db::restoreOnExit([&] { f.risultati->FineCalcolo(); }); }
        } fine{f};
        f.risultati->InizioCalcolo();
        FinestraCalcolo finestra(f);
        {
            ui::Hourglass clessidra;
            pratica.lProgressBarVisibile = true;
            SessioneProgressBar progresso(true);
            struct Chiudi {
                Pratica &p;
                ~Chiudi()
                {
                    p.lProgressBarVisibile = false;
                    if (ProgressBarCondivisa())
                        ProgressBarCondivisa()->lNeverCloseForm = false;
                }
            } chiudi{pratica};
            // The database may refuse a write (a full disk under the work folder, a rule of the
            // document's database): the message, and the work folder as it was before the
            // command, the user's own edits posted first.
            EsitoCalcoloPratica esito;
            try {
                PostaTabelleAperte(pratica.Proprietario, true);
                derivate.emplace(pratica);  // the run writes what it derives from the data
                ModifichePratica modifiche(pratica);
                esito = EseguiCalcoloPratica(pratica, finestra, o);
                eseguito = esito.eseguito;
                if (eseguito && !o.diagnosi) {
                    db::Table &dati = pratica.DBISAMTableDATI;
                    // the first calculation of an open window runs the check: nothing else has
                    // given its verdict yet
                    const bool omettiCondensa = mittente == MittenteCalcolo::BarraNavigazione
                                                && dati.field(QStringLiteral("OMETTICONDENSAVIDEO")).asBool()
                                                && f.condensaRicordata.has_value();
                    EseguiVerificheLegge(pratica, f.risultati->Verifiche(), omettiCondensa, miglioramento);
                    if (!miglioramento)
                        RicordaORipristinaCondensa(f.condensaRicordata, db::Database::openFolder(pratica.cArchivioPath),
                                                   pratica.DBISAMTableVERIFICHELEGGE, omettiCondensa);
                }
                modifiche.Conferma();
            } catch (const db::Error &e) {
                eseguito = false;
                esito = {};
                MostraMessaggioErrore(QStringLiteral("Impossibile completare i calcoli e le verifiche.\r\n")
                                      + MessaggioErrorePratica(e));
            }
            if (!eseguito && !esito.messaggio.isEmpty()) {
                MostraMessaggio(esito.messaggio);
                if (auto *w = f.PageControlDATI->findChild<QWidget *>(esito.pagina); w && !esito.pagina.isEmpty())
                    pagina = w;  // shown at the end of the command, in place of the page it started on
            }
        }
        if (eseguito) {
            const bool altri = !EdificioSoloResidenziale(pratica);
            albero.gotoBookmark(posizione);
            const std::vector<PassaggioCalcolo> passaggi =
                PianificaPassaggiCalcolo(o.diagnosi ? pratica.DBISAMTableDATI_DGN : pratica.DBISAMTableDATI, o);
            f.risultati->SceltaEdificio(passaggi.size() > 1 ? passaggi[1].suffisso : QString(), o.diagnosi);
            f.VisualizzaColonneCalcoli(altri, altri, QString());
        }
    }
    albero.gotoBookmark(posizione);
    f.DBISAMTableEDIFICIOAfterScroll();
    if (pagina)  // the item's page follows the tree, the results stay where they were asked for
        f.MostraPagina(pagina);
    return eseguito;
}

bool PrimaDelCollegamento(TPraticaForm &f, int collegamento)
{
    // 5 transmittance checks, 6 efficiencies and needs, 7 energy balance, 8 tax deductions.
    if (collegamento == 5) {
        // without real time the losses are not kept up to date
        if (!f.pratica.DBISAMTableDATI.field(QStringLiteral("CALCOLIREALTIME")).asBool() && f.CalcolaElementiDisperdenti) {
            ui::Hourglass clessidra;
            f.CalcolaElementiDisperdenti();
        }
        return true;
    }
    if (collegamento < 6 || collegamento > 8)
        return true;
    PraticaForm p(f);
    if (RicalcoloNecessario(p) && !EseguiComandoCalcolo(f, MittenteCalcolo::BarraNavigazione)
        && !DatiGeneraliPerCalcoloPresenti(f))
        return false;  // the general data page is open on what is missing
    if (collegamento == 7)
        f.risultati->RiepilogaBilancio();
    return true;
}

// --- the project window's own entries ---

bool TPraticaForm::cxBtnVerificaClick(MittenteCalcolo mittente) { return EseguiComandoCalcolo(*this, mittente); }

bool TPraticaForm::cxBtnVerificaClick() { return EseguiComandoCalcolo(*this, MittenteCalcolo::Nessuno); }
