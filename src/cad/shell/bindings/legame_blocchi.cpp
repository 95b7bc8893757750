/*
 * Connects the block library window, the graphic block insertion, the orientation symbol and the
 * entity check to the main window. The constructor registers commands and state handlers; the
 * event table then routes clicks, keys and moves to them according to the current command code.
 * Steps that may change the drawing go through passo, which supplies the drawing target and
 * notices when the number of entities has changed. The insertion parameters live in inserimento_
 * and are refreshed from the library window before each click or move.
 */
#include "cad/shell/bindings/legame_blocchi.h"

#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/draw/libreria_blocchi.h"
#include "cad/files/controlla_entita.h"
#include "cad/properties/percorso_proprieta.h"
#include "cad/properties/ui/mostra_proprieta.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/dialogs/finestra_blocchi.h"
#include "cad/shell/dialogs/finestra_controllo.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/window/servizi_finestra.h"
#include "cad/shell/commands/stato_comando.h"
#include "cad/shell/window/vista_disegno.h"

#include <QComboBox>
#include <QLineEdit>

namespace cad {

LegameBlocchi::LegameBlocchi(TFinPrincipale &finestra)
    : QObject(&finestra), finestra_(finestra),
      orientamento_(std::make_unique<SimboloOrientamento>(finestra.Contesto())),
      finestre_(std::make_unique<FinestreProprietaQt>(&finestra))
{
    ContestoDisegno &ctx = finestra.Contesto();
    // The point is both input and output, so the cursor position is copied first and passed
    // separately. ctx is itself a reference to the window's context, so the stored lambdas can go
    // on using it after the constructor ends.
    const auto snap = [this, &ctx](double &e, double &n, double &q) {
        const double ce = e, cn = n;
        return finestra_.Selezione && finestra_.Selezione->CercaPuntoOsnap(ctx.Comando.Passo, e, n, q, ce, cn);
    };
    inserimento_.Snap = snap;
    SimboloOrientamento &o = *orientamento_;
    o.Snap = snap;
    o.AggiornaElenchi = [this] { finestra_.AggiornaElenchi(); };
    o.Rigenera = [this] { finestra_.RigeneraDisegno(true); };
    o.ModificaProprietaSelezionate = [this, &ctx](int codice, int gruppo) {
        cad::ModificaProprietaSelezionate(ctx, *finestre_, codice, gruppo);
    };
    o.TitoloProgramma = TFinPrincipale::TitoloProgramma();

    // Without an event dispatcher no command or state is registered, but the callbacks set above
    // remain usable through the public methods.
    if (!finestra.Eventi)
        return;
    finestra.Eventi->RegistraComando(kComandoInserisciBlocco, [this] { ComandoDisegnaBlocco(); });
    finestra.Eventi->RegistraComando(21, [this] { ComandoCaricaBlocco(); });
    TabellaStati &stati = finestra.Eventi->Tabella();
    stati.Registra({kStatoInserimentoBlocco},
                   {[this, &ctx](Bersaglio *b, int x, int y, int pulsante) {
                        parametriDaFinestra();
                        // The click draws on the target that passo supplies, not on the one
                        // received, so that a placed block is noticed as a change to the drawing.
                        // The move handler below uses the received target directly, since it only
                        // drags the preview.
                        const int cursore = passo([&](Bersaglio *t) {
                            return t ? InserisciBloccoGrafico(ctx, *t, inserimento_, x, y, pulsante) : 0;
                        });
                        (void)b;
                        finestra_.Comando->clear();
                        return cursore;
                    },
                    {},
                    [this, &ctx](Bersaglio *b, int x, int y) {
                        parametriDaFinestra();
                        if (b)
                            TrascinaBloccoGrafico(ctx, *b, inserimento_, x, y, false);
                    }});
    stati.Registra({kStatoSimboloOrientamento},
                   {[this](Bersaglio *, int x, int y, int pulsante) {
                        const int cursore =
                            passo([&](Bersaglio *t) { return orientamento_->InserisciSimboloOrientamento(t, x, y, pulsante); });
                        finestra_.Comando->clear();
                        salvaSeRichiesto();
                        return cursore;
                    },
                    [this](Bersaglio *, int tasto, const QString &testo) {
                        // Kept from before the step, because the step itself may change the code.
                        // A key that leaves the code as it was has not finished the placement, so
                        // the text typed so far stays and no save is offered.
                        const int codice = finestra_.Contesto().Comando.Codice;
                        const int cursore = passo(
                            [&](Bersaglio *t) { return orientamento_->TastoSimboloOrientamento(t, tasto, testo); });
                        // Placed: the command line empties, as after a click.
                        if (finestra_.Contesto().Comando.Codice != codice) {
                            finestra_.Comando->clear();
                            salvaSeRichiesto();
                        }
                        return cursore;
                    },
                    [this](Bersaglio *b, int x, int y) { orientamento_->TrascinaSimboloOrientamento(b, x, y, false); }});
}

LegameBlocchi::~LegameBlocchi()
{
    // The library window's callbacks capture this object, so it must not outlive it. Deleting a
    // null pointer does nothing, so dialogs that were never opened need no check.
    delete blocchi_.data();
    delete controllo_.data();
}

TFBlocchi &LegameBlocchi::Blocchi()
{
    // Created at first use and wired once; later calls return the same window, with the scales and
    // angle the user left in it.
    if (!blocchi_) {
        blocchi_ = new TFBlocchi(finestra_.Contesto(), &finestra_);
        TFBlocchi &f = *blocchi_;
        // Lends the library window a drawing target for one action. The cursor that passo returns
        // has no use here, hence the 0.
        f.Disegna = [this](const std::function<void(Bersaglio &)> &azione) {
            passo([&](Bersaglio *b) {
                if (b)
                    azione(*b);
                return 0;
            });
        };
        f.AggiornaElenchi = [this] { finestra_.AggiornaElenchi(); };
        f.AvviaInserimentoGrafico = [this](const QString &nome) { AvviaInserimentoGrafico(nome); };
        f.DopoInserimento = [this] { finestra_.AggiornaContatoreOggetti(); };
        f.ScegliFile = [this](const QString &titolo, const QString &filtro, const QString &cartella) {
            return finestra_.ScegliFileApri ? finestra_.ScegliFileApri(titolo, filtro, cartella) : QString();
        };
    }
    return *blocchi_;
}

// Runs one drawing step and returns the cursor it asks for. A change is recognised by the size of
// the list: 120 records before and 121 after mark the drawing as modified, inform the selection
// and refresh the object counter. An edit that leaves the size equal is not noticed here.
int LegameBlocchi::passo(const std::function<int(Bersaglio *)> &azione)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    const std::size_t prima = ctx.ListaEntita.size();
    const int cursore = finestra_.Disegno->Passo([&](Bersaglio &b) { return azione(&b); });
    if (finestra_.Selezione)
        finestra_.Selezione->CancellaMarcatoreSeFermo();
    if (ctx.ListaEntita.size() != prima) {
        ctx.DisegnoModificato = true;
        if (finestra_.Selezione)
            finestra_.Selezione->DisegnoCambiato();
        finestra_.AggiornaContatoreOggetti();
    }
    return cursore;
}

// The graphic insertion reads the scales and the angle of the library window at every step.
void LegameBlocchi::parametriDaFinestra()
{
    // Blocchi() creates the library window if needed, so a step can run even when the user has not
    // opened it.
    const ParametriBlocco p = Blocchi().Parametri();
    inserimento_.ScalaX = p.ScalaX;
    inserimento_.ScalaY = p.ScalaY;
    inserimento_.ScalaZ = p.ScalaZ;
    inserimento_.Rotazione = p.Rotazione;
}

void LegameBlocchi::ComandoDisegnaBlocco() { Blocchi().ApriGestioneBlocchi(1); }

void LegameBlocchi::ComandoCaricaBlocco() { Blocchi().ApriGestioneBlocchi(0); }

void LegameBlocchi::AvviaInserimentoGrafico(const QString &nome)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    passo([&](Bersaglio *b) {
        // The running command is cancelled before the new state is set further down; in the
        // opposite order the cancellation would meet the insertion just being started.
        AnnullaComandoCorrente(ctx, b);
        const bool nordPrima = ctx.Impostazioni.AsseNordPrima != 0;
        ctx.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("BLOCCO: Inserire il punto")) + QLatin1Char(' ')
                                     + (nordPrima ? QStringLiteral("(n,e,q)") : QStringLiteral("(e,n,q)")));
        if (b)
            ImpostaColoreDisegno(*b, kColoreBianco, ctx.LayerCorrente);
        return 0;
    });
    finestra_.Comando->clear();
    finestra_.Comando->setFocus();
    ctx.Comando.Codice = kStatoInserimentoBlocco;
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = false;
    // No preview is on the screen yet, so the first move has none to erase.
    inserimento_.Fantasma = false;
    inserimento_.Nome = nome;
    // The insertion gets a fresh undo number: a counter at 41 moves to 42 and the insertion
    // carries 42.
    inserimento_.Undo = ++ctx.ContatoreUndo;
    parametriDaFinestra();
    finestra_.ImpostaCursoreSe(CursoreSnap(ctx));
}

void LegameBlocchi::InserisciOrientamento()
{
    // The step runs first and its result becomes the cursor; the command line is then emptied and
    // focused, ready for a typed point.
    finestra_.ImpostaCursoreSe(passo([this](Bersaglio *b) { return orientamento_->ComandoSimboloOrientamento(b); }));
    finestra_.Comando->clear();
    finestra_.Comando->setFocus();
}

void LegameBlocchi::ModificaOrientamento()
{
    orientamento_->ModificaOrientamento();
    salvaSeRichiesto();
}

void LegameBlocchi::salvaSeRichiesto()
{
    // Called after the step has finished, so that a confirmed save includes what the step changed.
    if (finestre_->SalvataggioConfermato(finestra_.Contesto()))
        finestra_.ComandoSalva();
}

void LegameBlocchi::ImpostaOrientamento()
{
    finestra_.ImpostaCursoreSe(passo([this](Bersaglio *b) { return orientamento_->ComandoImpostaOrientamento(b); }));
    finestra_.Comando->clear();
    finestra_.Comando->setFocus();
    salvaSeRichiesto();
}

void LegameBlocchi::ComandoControllaEntita()
{
    if (!CreaFormSeManca(controllo_, &finestra_))
        return;
    // MostraTipoControllo, when set, takes the place of the modal dialog and its answer counts as
    // the user's acceptance.
    const bool ok = MostraTipoControllo ? MostraTipoControllo(*controllo_) : controllo_->exec() == QDialog::Accepted;
    if (ok) {
        // The options are read from the dialog, so the check runs before LiberaForm releases it.
        // In the last callback the selection learns of the change before the redraw, so that the
        // redraw does not run with selection data from the old list.
        ControllaDisegno(finestra_.Contesto(), controllo_->Opzioni(), [this] { finestra_.AggiornaElenchi(); }, [this] {
            if (finestra_.Selezione)
                finestra_.Selezione->DisegnoCambiato();
            finestra_.RigeneraDisegno(true);
        });
    }
    LiberaForm(controllo_);
}

}  // namespace cad
