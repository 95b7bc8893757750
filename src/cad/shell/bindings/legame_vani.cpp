#include "cad/shell/bindings/legame_vani.h"

#include "cad/base/messaggi.h"
#include "cad/building/evidenzia_vano.h"
#include "cad/building/sincronizza_planimetria.h"
#include "cad/building/ui/finestra_esportazione.h"
#include "cad/building/ui/finestra_tracciamento.h"
#include "cad/building/ui/finestra_vani.h"
#include "cad/building/ui/finestre_strumento.h"
#include "cad/selection/selezione.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_elementi.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/window/servizi_finestra.h"
#include "cad/shell/commands/tabella_comandi.h"
#include "cad/shell/window/vista_disegno.h"
#include "cad/shell/commands/zoom_estensione.h"
#include "project/document/messaggio_cad.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>

namespace cad {

LegameVani::LegameVani(TFinPrincipale &finestra) : QObject(&finestra), finestra_(finestra), vani_(finestra.Contesto())
{
    auto *a = new QAction(AssegnaTesto(QStringLiteral("Riconoscimento vani")), this);
    a->setObjectName(QStringLiteral("Riconoscimento vani"));
    connect(a, &QAction::triggered, this, [this] { RiconoscimentoVani(); });
    auto *sincronizza = new QAction(AssegnaTesto(QStringLiteral("Sincronizza pratica")), this);
    sincronizza->setObjectName(QStringLiteral("Sincronizza pratica"));
    connect(sincronizza, &QAction::triggered, this, [this] { SincronizzaPratica(); });
    LegameElementi::AggiungiATermodinamica(finestra, {a, sincronizza}, false);
    // After the selection's: this filter sees the canvas's clicks first.
    finestra.Disegno->installEventFilter(this);
}

LegameVani::~LegameVani()
{
    if (finestra_.Disegno)
        finestra_.Disegno->removeEventFilter(this);
    delete finestraVani_.data();
}

TFinGestVani &LegameVani::FinestraVani()
{
    if (!finestraVani_) {
        ServiziVani s;
        s.Rigenera = [this] { finestra_.RigeneraDisegno(true); };
        s.AggiornaElencoLayer = [this] { finestra_.AggiornaElenchi(); };
        s.NascondiTracciamento = [this] {
            if (finestra_.Elementi && finestra_.Elementi->TracciamentoAperto())
                finestra_.Elementi->Tracciamento().hide();
        };
        s.Sincronizza = [this] { SincronizzaPratica(); };
        s.ApriEditor = [](const QString &file) { return ApriInBloccoNote(file, QFileInfo(file).absolutePath()); };
        s.Cartelle = [this] {
            return CartelleStrutture{finestra_.CartellaLavoro, finestra_.Contesto().Cartelle.SystemPath2015};
        };
        s.Tela = [this]() -> TelaEvidenziazione * {
            return finestra_.Selezione ? finestra_.Selezione->Passo().Servizi.Tela : nullptr;
        };
        finestraVani_ = new TFinGestVani(finestra_.Contesto(), vani_, std::move(s), &finestra_);
    }
    return *finestraVani_;
}

void LegameVani::RiconoscimentoVani()
{
    if (finestra_.Elementi)
        finestra_.Elementi->FineInputPolilinea();
    TFinGestVani &w = FinestraVani();
    w.MostraElencoVani(false);
    w.ButtonCREAVANIClick();
}

void LegameVani::SincronizzaPratica()
{
    if (finestra_.Elementi)
        finestra_.Elementi->FineInputPolilinea();
    ContestoDisegno &ctx = finestra_.Contesto();
    FinestraVani();  // made, not shown: its highlight serves the export window
    // The project is the folder of the drawing when the start named none.
    const QString cartella =
        finestra_.CartellaLavoro.isEmpty() && !finestra_.NomeDisegno.isEmpty() ? QFileInfo(finestra_.NomeDisegno).absolutePath()
                                                                              : finestra_.CartellaLavoro;
    const EsitoSincronizzazione esito = cad::SincronizzaPratica(ctx, vani_, cartella, finestra_.NomeDisegno);
    if (!esito.Riuscita) {
        MostraErrore(esito.Errore);
        return;
    }
    // The whole plan in sight while its rooms are picked in the export window.
    ZoomEstensioneTutto(ctx, true);
    finestra_.RigeneraDisegno(true);
    ServiziEsportazione e;
    e.Cartelle = {cartella, ctx.Cartelle.SystemPath2015};
    e.MostraVano = [this](int id) { FinestraVani().EvidenziaVanoPerID(id, false); };
    e.Salva = [this] {
        // The modes' freezes are the program's: the plan's file keeps its walls and rooms in sight.
        vani_.ScongelaLayerElementi();
        return finestra_.ComandoSalva();
    };
    e.Trasmetti = [] { InviaMessaggioCAD(); };
    e.ChiudiDisegno = [this] { finestra_.close(); };
    e.ModalitaModifica = [this] { ModalitaModifica(); };
    e.SenzaNord = !esito.ConNord;
    e.Misure = esito.Misure;
    // The tool windows stay on top of everything: out of the export window's way while it is open.
    const std::vector<QPointer<QWidget>> nascoste = NascondiFinestreStrumento(finestra_);
    ApriFinestraEsportazione(e, esito.IDTavola, esito.IDZona, &finestra_);
    MostraFinestre(nascoste, finestra_);
}

void LegameVani::DisegnoAperto()
{
    vani_.Grafo.Svuota();
    vani_.Percorso = {};
    vani_.ElencoVani.clear();
    vani_.ElencoAperture.clear();
    vani_.DisegnoCambiato();
    vani_.EsistonoVani();
    if (finestraVani_)
        finestraVani_->DisegnoCambiato();
}

void LegameVani::ModalitaModifica()
{
    if (finestraVani_)
        finestraVani_->SBModeInsertClick();
}

bool LegameVani::ClicSelezioneElementi(int x, int y)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    // A selection window being drawn is closed by the ordinary selection.
    if (!finestra_.Selezione || finestra_.Selezione->Passo().FinestraAperta())
        return false;
    RimuoviEvidenziaVano(ctx);
    DeselezionaTutto(ctx, false);
    finestra_.RigeneraDisegno(true);
    int indice = -1;
    const int tipo = CercaAperturaSottoCursore(ctx, indice, ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y),
                                               finestra_.Selezione->Passo().Servizi.Tela);
    if (tipo < 0)
        return false;
    ctx.Messaggi.ScriviMessaggio(
        AssegnaTesto(QStringLiteral("Trovato: %1")).arg(QString::fromUtf8(DescrizioniElementi[std::size_t(tipo)])));
    ctx.Comando.Passo = 0;
    ctx.Comando.Elastico = false;
    finestra_.RigeneraDisegno();
    finestra_.Comando->clear();
    return true;
}

bool LegameVani::eventFilter(QObject *o, QEvent *e)
{
    if (o != finestra_.Disegno || e->type() != QEvent::MouseButtonPress || finestra_.Contesto().Comando.Codice != 0)
        return false;
    const auto *m = static_cast<QMouseEvent *>(e);
    if (m->button() != Qt::LeftButton && m->button() != Qt::RightButton)
        return false;
    switch (vani_.ModoSelezioneOggetti) {
    case 1:
        // The right button stays the ordinary selection's: the quick menu, or the cancel of a window.
        if (m->button() != Qt::LeftButton)
            return false;
        finestra_.Comando->setFocus();
        return ClicSelezioneElementi(m->position().toPoint().x(), m->position().toPoint().y());
    case 2: return true;
    default: return false;
    }
}

}  // namespace cad
