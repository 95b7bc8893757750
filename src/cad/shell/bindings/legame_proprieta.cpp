/*
 * Connects the layer and settings commands to the window's command table, menu, layer box and
 * colour buttons. The constructor creates the two command objects, gives them callbacks into the
 * window and then registers the codes that lead to them. A layer command starts in avvia; its
 * later clicks and keys arrive through the routine of the two reference states, and the end of a
 * selection arrives through ChiudiSelezione. Both command objects work on the drawing context of
 * the window, so the callbacks are what brings lists, buttons and view back in step with it.
 */
#include "cad/shell/bindings/legame_proprieta.h"

#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/properties/layer.h"
#include "cad/properties/ui/pulsante_colore.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_modifica.h"
#include "cad/shell/window/vista_disegno.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

namespace cad {

LegameProprieta::LegameProprieta(TFinPrincipale &finestra)
    : QObject(&finestra), finestra_(finestra),
      layer_(std::make_unique<ComandiLayer>(finestra.Contesto(), finestra.Eventi ? &finestra.Eventi->Undo() : nullptr)),
      impostazioni_(std::make_unique<ComandiImpostazioni>(finestra.Contesto(),
                                                          finestra.Eventi ? &finestra.Eventi->Undo() : nullptr, &finestra))
{
    layer_->Osnap = OsnapFinestra(finestra);
    // The drawing counts as modified only when a rebuild is asked for; a plain redraw leaves the
    // flag alone. The settings commands take over this same callback below, so it has to be
    // assigned first.
    layer_->Rigenera = [this](bool ricostruisci) {
        if (ricostruisci)
            finestra_.Contesto().DisegnoModificato = true;
        finestra_.RigeneraDisegno(ricostruisci);
    };
    layer_->AggiornaLayer = [this] { finestra_.AggiornaElenchi(); };
    impostazioni_->AnnullaComando = [this] {
        finestra_.Disegno->Passo([this](Bersaglio &b) {
            AnnullaComandoCorrente(finestra_.Contesto(), &b);
            return 0;
        });
    };
    // The layer items of the menu run outside the command table: they mark the drawing themselves.
    impostazioni_->Rigenera = layer_->Rigenera;
    impostazioni_->AggiornaElenchi = [this] { finestra_.AggiornaElenchi(); };
    impostazioni_->AggiornaPulsanteColore = [this] { AggiornaPulsanteColore(); };

    AggiungiChiusuraSelezione(finestra, [this](int stato, int selezionate, Bersaglio &b) {
        return layer_->ChiudiSelezione(stato, selezionate, &b);
    });
    if (finestra.Eventi) {
        // The code is captured by value because the loop variable no longer exists when the
        // command runs.
        for (int codice : {codice_layer::CambiaColore, codice_layer::CambiaLayer, codice_layer::CongelaLayer})
            finestra.Eventi->RegistraComando(codice, [this, codice] { avvia(codice); });
        for (int codice = 500; codice <= 506; ++codice)
            finestra.Eventi->RegistraComando(codice, [this, codice] { impostazioni_->Avvia(codice); });
        finestra.Eventi->Tabella().Registra(
            {codice_layer::RiferimentoColore, codice_layer::RiferimentoLayer},
            {[this](Bersaglio *b, int x, int y, int pulsante) {
                 // The cursor is kept in a local so that the command line can be cleared after the
                 // step and before returning.
                 const int cursore = layer_->PassoMouse(x, y, pulsante, b);
                 finestra_.Comando->clear();
                 return cursore;
             },
             [this](Bersaglio *b, int tasto, const QString &testo) {
                 const int cursore = layer_->PassoTastiera(tasto, testo, b);
                 // Enter (13) and Esc (27) finish the typed text, so the line is emptied; after
                 // another key the text stays for further typing.
                 if (tasto == 13 || tasto == 27)
                     finestra_.Comando->clear();
                 return cursore;
             },
             {}});
    }
    // Qt emits activated only for a choice made by the user, so the setCurrentIndex call in
    // ScegliLayerCorrente does not come back here.
    connect(finestra.ElencoLayer, &QComboBox::activated, this, &LegameProprieta::ScegliLayerCorrente);
    if (finestra.SpeedColore)
        connect(finestra.SpeedColore, &QToolButton::clicked, this, [this] { finestra_.EseguiComando(501); });
    if (finestra.MenuImposta) {
        QMenu *m = finestra.MenuImposta;
        m->addSeparator();
        connect(m->addAction(AssegnaTesto(QStringLiteral("Congela/Sco&ngela..."))), &QAction::triggered, this,
                [this] { impostazioni_->CongelaScongela(); });
        connect(m->addAction(AssegnaTesto(QStringLiteral("Scongela &Tutto"))), &QAction::triggered, this,
                [this] { impostazioni_->ScongelaTutto(); });
        connect(m->addAction(AssegnaTesto(QStringLiteral("&Elimina Layer Vuoti..."))), &QAction::triggered, this,
                [this] { impostazioni_->EliminaLayerVuoti(); });
    }
    AggiornaPulsanteColore();
}

LegameProprieta::~LegameProprieta() = default;

void LegameProprieta::avvia(int codice)
{
    const int cursore = finestra_.Disegno->Passo([&](Bersaglio &b) { return layer_->Avvia(codice, &b); });
    finestra_.Comando->clear();
    finestra_.Comando->setFocus();
    finestra_.ImpostaCursoreSe(cursore);
}

void LegameProprieta::AggiornaPulsanteColore()
{
    const QIcon glifo(QPixmap::fromImage(GlifoColore(finestra_.Contesto().ColoreCorrente)));
    if (finestra_.SpeedColore)
        finestra_.SpeedColore->setIcon(glifo);
    // The bar may have no action for 501, hence the null check.
    if (QAction *a = finestra_.AzioneComando(501))
        a->setIcon(glifo);
}

void LegameProprieta::ScegliLayerCorrente(int indice)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    // The cad:: prefix is required: without it the member of the same name hides the free function
    // and the call does not compile.
    cad::ScegliLayerCorrente(ctx, indice, finestra_.ElencoLayer->itemText(indice));
    // A frozen layer's item puts the box back on the current layer.
    finestra_.ElencoLayer->setCurrentIndex(ctx.LayerCorrente);
    finestra_.Comando->setFocus();
}

}  // namespace cad
