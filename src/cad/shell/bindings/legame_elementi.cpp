/*
 * Runs the building element commands on the canvas and drives the wall tracing from its buttons.
 * The element commands are registered in the window's event table, one shared routine for their
 * clicks, keys and moves and one starter per code, and their steps started here go through passo.
 * Tracing instead uses the polyline of the drawing commands, reached through a tool window made on
 * first use, so the Comandi binding must exist before a tracing button is pressed. Both kinds of
 * button leave a negative code in UltimoComando, which Ripeti turns back into the same action.
 */
#include "cad/shell/bindings/legame_elementi.h"

#include "cad/base/messaggi.h"
#include "cad/building/simboli_elementi.h"
#include "cad/building/ui/finestra_tracciamento.h"
#include "cad/draw/orientamento.h"
#include "cad/geometry/orto_griglia.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_comandi.h"
#include "cad/shell/bindings/legame_vani.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/window/vista_disegno.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace cad {

namespace {

struct PulsanteElementi {
    const char *Didascalia;
    const char *Ripeti;  // the repeat item's caption
    int Modo;            // tracing mode, 0 for the vertex move
    const char *Tasti;
};

// The first six rows must stay in mode order, because PulsanteTracciamento reads row modo - 1:
// mode 3 takes index 2, the "Tramezzatura" row. The vertex move stays last, outside that range.
constexpr PulsanteElementi kPulsantiElementi[] = {
    {"Muro verso l'esterno", "Ripeti input Muro esterno", 1, "Ctrl+Alt+E"},
    {"Muro verso altra zona", "Ripeti input Muro divisorio", 2, "Ctrl+Alt+D"},
    {"Tramezzatura interna alla zona", "Ripeti input Tramezzatura", 3, "Ctrl+Alt+T"},
    {"Chiusura virtuale", "Ripeti input Chiusura virtuale", 4, "Ctrl+Alt+V"},
    {"Porta", "Ripeti input Porta", 5, "Ctrl+Alt+P"},
    {"Infisso", "Ripeti input Finestra", 6, "Ctrl+Alt+F"},
    {"Sposta vertice", "Sposta vertice", 0, ""},
};

}  // namespace

LegameElementi::LegameElementi(TFinPrincipale &finestra)
    : QObject(&finestra), finestra_(finestra), elementi_(std::make_unique<ComandiElementi>(finestra.Contesto()))
{
    InstallaSimboliElementi();
    ContestoDisegno &ctx = finestra.Contesto();
    elementi_->Osnap = [this](int passo, double &e, double &n, double &q, double ce, double cn) {
        return finestra_.Selezione && finestra_.Selezione->CercaPuntoOsnap(passo, e, n, q, ce, cn);
    };
    // As for the drawing commands, the base point is received east first and passed on north
    // first.
    elementi_->VincolaOrtogonale = [&ctx](double &e, double &n, double eBase, double nBase) {
        VincolaOrtogonale(ctx, e, n, nBase, eBase);
    };
    elementi_->AggiornaElencoLayer = [this] { finestra_.AggiornaElenchi(); };

    // The window's event table has to be set before this binding is built, since it is
    // dereferenced here at once.
    EventiFinestra &eventi = *finestra.Eventi;
    // The three functions serve a click, a key and a mouse move. The first two return the cursor
    // the step asked for; the key step first loads the typed text, which the command reads from
    // RigaComando.
    const RoutineStato routine{
        [this](Bersaglio *b, int x, int y, int p) {
            elementi_->PassoMouse(x, y, p, b);
            return elementi_->Cursore;
        },
        [this](Bersaglio *b, int t, const QString &testo) {
            elementi_->RigaComando = testo;
            elementi_->PassoTastiera(t, b);
            return elementi_->Cursore;
        },
        [this](Bersaglio *b, int x, int y) { elementi_->Elastico(x, y, b); }};
    eventi.Tabella().RegistraIntervallo(codice_comando::Muro, codice_comando::Pilastro, routine);
    eventi.Tabella().Registra({codice_comando::SpostaVertice}, routine);
    // The code is captured by value, so the starter registered for a code keeps its own number
    // after the loop has moved on.
    for (int codice = codice_comando::Muro; codice <= codice_comando::Pilastro; ++codice)
        eventi.RegistraComando(codice, [this, codice] {
            passo([this, codice](Bersaglio *b) { elementi_->Avvia(codice, b); });
            finestra_.Comando->setFocus();
        });
    eventi.RegistraComando(codice_comando::SpostaVertice, [this] { PulsanteSpostaVertice(); });

    // The tracing and element-editing buttons, on the "Termodinamica" bar and menu.
    std::vector<QAction *> azioni;
    for (const PulsanteElementi &p : kPulsantiElementi) {
        // The binding owns the actions; the tool bar and the menu only show them, and they
        // disappear from both when it is destroyed.
        auto *a = new QAction(AssegnaTesto(QString::fromUtf8(p.Didascalia)), this);
        a->setObjectName(QString::fromUtf8(p.Didascalia));
        if (*p.Tasti)
            a->setShortcut(QKeySequence(QString::fromLatin1(p.Tasti)));
        const int modo = p.Modo;
        // Mode 0 marks the vertex move; a positive mode opens the tracing.
        connect(a, &QAction::triggered, this, [this, modo] { modo > 0 ? PulsanteTracciamento(modo) : PulsanteSpostaVertice(); });
        azioni.push_back(a);
    }
    AggiungiATermodinamica(finestra, azioni, true);
}

void LegameElementi::AggiungiATermodinamica(TFinPrincipale &finestra, const std::vector<QAction *> &azioni, bool separatore)
{
    QToolBar *barra = finestra.Barre.count(QStringLiteral("Termodinamica")) ? finestra.Barre.at(QStringLiteral("Termodinamica")) : nullptr;
    QMenu *menu = nullptr;
    // Looks for the submenu one level below the menu bar. The loops do not stop at a match, so
    // with two matching submenus the last one is used.
    for (QAction *a : finestra.menuBar()->actions())
        if (a->menu())
            for (QAction *b : a->menu()->actions())
                if (b->menu() && b->text().contains(QLatin1String("Termodinamica")))
                    menu = b->menu();
    if (separatore) {
        if (barra)
            barra->addSeparator();
        if (menu)
            menu->addSeparator();
    }
    // Without the submenu an action is added to the window itself, which keeps its shortcut
    // working even if there is no tool bar either.
    for (QAction *a : azioni) {
        if (barra)
            barra->addAction(a);
        if (menu)
            menu->addAction(a);
        else
            finestra.addAction(a);
    }
}

LegameElementi::~LegameElementi()
{
    // The window reaches the polyline command, which goes with the drawing commands' binding.
    delete tracciamento_.data();
    // The drawing commands can outlive this object, so both callbacks are emptied and nothing can
    // be called through them afterwards.
    if (finestra_.Comandi) {
        finestra_.Comandi->Disegno().ScriviAttributiUltimoLato = nullptr;
        finestra_.Comandi->Disegno().AggiornaTracciamento = nullptr;
    }
}

int LegameElementi::passo(const std::function<void(Bersaglio *)> &azione)
{
    // Both requests are cleared before the step, otherwise a cursor or a regeneration asked for by
    // an earlier step would be served again.
    elementi_->Cursore = 0;
    elementi_->Rigenera = false;
    const int cursore = finestra_.Eventi->Passo([&](Bersaglio *b) {
        azione(b);
        return elementi_->Cursore;
    });
    finestra_.Comando->setText(elementi_->RigaComando);
    finestra_.ImpostaCursoreSe(cursore);
    // The regeneration waits until the step has finished painting, and redraws the whole drawing
    // only when the step asked for it.
    if (elementi_->Rigenera)
        finestra_.RigeneraDisegno(true);
    return cursore;
}

TFinGestMuri &LegameElementi::Tracciamento()
{
    // The guarded pointer becomes null when the window is destroyed, so the next call builds a new
    // one with fresh services.
    if (!tracciamento_) {
        ServiziTracciamento s;
        s.Passo = [this](const std::function<void(Bersaglio *)> &azione) {
            finestra_.Eventi->Passo([&](Bersaglio *b) {
                azione(b);
                return 0;
            });
            // Command line and cursor come from the drawing commands, not from elementi_, because
            // it is their polyline that the tracing window drives.
            ComandiDisegno &cmd = finestra_.Comandi->Disegno();
            finestra_.Comando->setText(cmd.RigaComando);
            finestra_.ImpostaCursoreSe(cmd.Cursore);
        };
        s.Rigenera = [this] { finestra_.RigeneraDisegno(true); };
        s.AggiornaElencoLayer = [this] { finestra_.AggiornaElenchi(); };
        s.FocusComando = [this] { finestra_.Comando->setFocus(); };
        s.ModalitaModificaVani = [this] {
            if (finestra_.Vani)
                finestra_.Vani->ModalitaModifica();
        };
        // Read at the time of the call, so a working folder changed after the window was made is
        // still followed.
        s.Cartelle = [this] {
            return CartelleStrutture{finestra_.CartellaLavoro, finestra_.Contesto().Cartelle.SystemPath2015};
        };
        tracciamento_ = new TFinGestMuri(finestra_.Contesto(), finestra_.Comandi->Disegno(), std::move(s), &finestra_);
    }
    return *tracciamento_;
}

bool LegameElementi::TracciamentoAperto() const { return !tracciamento_.isNull(); }

void LegameElementi::FineInputPolilinea()
{
    ComandiDisegno &cmd = finestra_.Comandi->Disegno();
    finestra_.Eventi->Passo([&](Bersaglio *b) {
        // Button 1 is the right button, which ends a polyline; the position 0, 0 is just a filler.
        // Unlike passo, this leaves the command line and the cursor as they are.
        cmd.PassoMouse(0, 0, 1, b);
        return 0;
    });
}

void LegameElementi::PulsanteTracciamento(int modo)
{
    // The range also protects the table lookup below: 0 would read before the first row and 7
    // would give the vertex move's texts.
    if (modo < 1 || modo > 6)
        return;
    DirezioneNord(finestra_.Contesto());
    const PulsanteElementi &p = kPulsantiElementi[modo - 1];
    // Stored negative for Ripeti: mode 3 becomes -3, and Ripeti(-3) calls this method with 3
    // again.
    finestra_.UltimoComando = -modo;
    finestra_.Ripeticomando1->setVisible(true);
    finestra_.Ripeticomando1->setText(AssegnaTesto(QString::fromUtf8(p.Ripeti)));
    Tracciamento().ApriTracciamentoMuri(modo);
    finestra_.Contesto().DisegnoModificato = true;
    // The points are typed next: the command line keeps the focus the tool window took.
    finestra_.activateWindow();
    finestra_.Comando->setFocus();
}

void LegameElementi::PulsanteSpostaVertice()
{
    // A polyline still being traced is ended first, before the rooms change mode and the vertex
    // move takes over the command state.
    FineInputPolilinea();
    if (finestra_.Vani)
        finestra_.Vani->ModalitaModifica();
    passo([this](Bersaglio *b) { elementi_->Avvia(codice_comando::SpostaVertice, b); });
    finestra_.Comando->setFocus();
    finestra_.UltimoComando = -10;
    finestra_.Ripeticomando1->setVisible(true);
    finestra_.Ripeticomando1->setText(AssegnaTesto(QStringLiteral("Sposta vertice")));
}

bool LegameElementi::Ripeti(int codice)
{
    // Codes -1 to -6 give modes 1 to 6. Others, such as -7, fall through to false unless they are
    // -10.
    if (codice >= -6 && codice <= -1) {
        PulsanteTracciamento(-codice);
        return true;
    }
    if (codice == -10) {
        PulsanteSpostaVertice();
        return true;
    }
    return false;
}

}  // namespace cad
