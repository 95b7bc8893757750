#include "cad/shell/bindings/legame_taglia.h"

#include "cad/base/messaggi.h"
#include "cad/base/modi_osnap.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_modifica.h"
#include "cad/shell/bindings/legame_vani.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/window/vista_disegno.h"

#include <QAction>
#include <QLineEdit>
#include <QToolBar>

namespace cad {

LegameTaglia::LegameTaglia(TFinPrincipale &finestra)
    : QObject(&finestra), finestra_(finestra), comandi_(std::make_unique<ComandiTaglia>(finestra.Contesto()))
{
    comandi_->Osnap = OsnapFinestra(finestra);
    comandi_->Rigenera = RigeneraDopoModifica(finestra);
    comandi_->Servizi = [this] {
        return finestra_.Selezione ? finestra_.Selezione->ServiziAggiornati() : ServiziSelezione{};
    };
    AggiungiChiusuraSelezione(finestra, [this](int stato, int selezionate, Bersaglio &b) {
        return comandi_->ChiudiSelezione(stato, selezionate, &b);
    });
    if (finestra.Eventi) {
        using namespace codice_taglia;
        for (int codice : {Taglia, Estendi, Spezza, Raccorda})
            finestra.Eventi->RegistraComando(codice, [this, codice] { avvia(codice); });
        finestra.Eventi->Tabella().Registra(
            {SceltaTaglia, SceltaEstendi, Spezza, Raccorda},
            {[this](Bersaglio *b, int x, int y, int pulsante) {
                 const int cursore = comandi_->PassoMouse(x, y, pulsante, b);
                 finestra_.Comando->clear();
                 return cursore;
             },
             [this](Bersaglio *b, int tasto, const QString &testo) { return comandi_->PassoTastiera(tasto, testo, b); },
             {}});
    }
    if (auto barra = finestra.Barre.find(QStringLiteral("Modifica")); barra != finestra.Barre.end()) {
        barra->second->addSeparator();
        SpezzaVertice = pulsanteSpezza("btnSpezzaVertice", "Spezza su vertice", 453);
        SpezzaIntersezione = pulsanteSpezza("btnSpezzaIntersezione", "Spezza su intersezione", 456);
        SpezzaLibero = pulsanteSpezza("btnSpezzaLibero", "Spezza libero", 458);
        for (QAction *a : {SpezzaVertice, SpezzaIntersezione, SpezzaLibero})
            barra->second->addAction(a);
    }
}

LegameTaglia::~LegameTaglia() = default;

QAction *LegameTaglia::pulsanteSpezza(const char *nome, const char *testo, int codiceSnap)
{
    auto *a = new QAction(AssegnaTesto(QString::fromUtf8(testo)), this);
    a->setObjectName(QString::fromUtf8(nome));
    a->setToolTip(a->text());
    connect(a, &QAction::triggered, this, [this, codiceSnap] {
        // An element edit: the rooms window, when open, goes back to its editing mode.
        if (finestra_.Vani)
            finestra_.Vani->ModalitaModifica();
        // The one snap mode of the button, shown on the snap items, then the break.
        finestra_.Contesto().Osnap.Modi = ModiDaCodiceSnap(codiceSnap - 451);
        for (auto &[codice, voce] : finestra_.AzioniOsnap)
            voce->setChecked(codice == codiceSnap);
        avvia(codice_taglia::Spezza);
    });
    return a;
}

void LegameTaglia::avvia(int codice)
{
    const int cursore = finestra_.Disegno->Passo([&](Bersaglio &b) { return comandi_->Avvia(codice, &b); });
    finestra_.Comando->clear();
    finestra_.Comando->setFocus();
    finestra_.ImpostaCursoreSe(cursore);
}

}  // namespace cad
