/*
 * Runs the layer commands as a state machine whose state is the command code in the shared drawing
 * context. Avvia arms a selecting state; ChiudiSelezione then freezes at once or moves on to a
 * reference state, where a click or typed point must find one entity before the change is applied.
 * A change takes a new undo group first and refreshes the layer box and the drawing last.
 * Completion and cancellation both leave through the same reset.
 */
#include "cad/properties/comandi_layer.h"

#include "cad/base/messaggi.h"
#include "cad/draw/annulla_comando.h"
#include "cad/draw/rigenerazione.h"
#include "cad/geometry/punti_digitati.h"
#include "cad/properties/congelamento.h"
#include "cad/properties/passo_impostazioni.h"
#include "cad/selection/selezione.h"

namespace cad {

using namespace codice_layer;

namespace {
constexpr int kCursoreCroce = 1, kCursoreScelta = 4;
}

bool ComandiLayer::AvviaCodice(int codice)
{
    return codice == CambiaColore || codice == CambiaLayer || codice == CongelaLayer;
}

bool ComandiLayer::GestisceStato(int stato) { return stato == RiferimentoColore || stato == RiferimentoLayer; }

void ComandiLayer::scrivi(const char *testo) { ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QString::fromUtf8(testo))); }

// The callback wins over the target: once it is set, b is ignored, and with neither of them
// nothing is redrawn.
void ComandiLayer::rigenera(Bersaglio *b, bool ricostruisci)
{
    if (Rigenera)
        Rigenera(ricostruisci);
    else if (b)
        RigeneraDisegno(*b, ricostruisci);
}

int ComandiLayer::fine()
{
    ctx_.Comando.Codice = 0;
    ctx_.Comando.Passo = 0;
    ctx_.Comando.Elastico = false;
    return kCursoreCroce;
}

int ComandiLayer::Avvia(int codice, Bersaglio *b)
{
    if (!AvviaCodice(codice))
        return 0;
    AnnullaComandoCorrente(ctx_, b);
    if (ContaSelezionate(ctx_) > 0) {
        DeselezionaTutto(ctx_, false);
        ctx_.ContatoreSelezione = 0;
        rigenera(b, false);
    }
    switch (codice) {
    case CambiaColore: scrivi("COLORE LAYER: Selezionare le entità"); break;
    case CambiaLayer: scrivi("CAMBIA LAYER: Selezionare le entità"); break;
    default: scrivi("CONGELA LAYER: Selezionare le entità"); break;
    }
    ctx_.Comando.Codice = codice;
    ctx_.Comando.Passo = 0;
    ctx_.Comando.Elastico = false;
    return kCursoreScelta;
}

int ComandiLayer::ChiudiSelezione(int stato, int selezionate, Bersaglio *b)
{
    // Equality with the running code is not enough: 297 against 297 would pass it, but AvviaCodice
    // refuses the reference states, so closing a selection there changes nothing.
    if (selezionate <= 0 || ctx_.Comando.Codice != stato || !AvviaCodice(stato))
        return 0;
    if (stato == CongelaLayer) {
        const int gruppo = ++ctx_.ContatoreUndo;
        // Opened before the freeze writes to the layers; a step opened afterwards could only see
        // them already frozen.
        ApriPassoUndo(ctx_, storia_, gruppo, CongelaLayer, true);
        CongelaLayerSelezionati(ctx_);
        if (AggiornaLayer)
            AggiornaLayer();
        rigenera(b, true);
        return fine();
    }
    if (stato == CambiaLayer) {
        scrivi("CAMBIA LAYER: selezionare l'entità sul layer di destinazione");
        ctx_.Comando.Codice = RiferimentoLayer;
    } else {
        scrivi("COLORE LAYER: selezionare l'entità sul layer di destinazione");
        ctx_.Comando.Codice = RiferimentoColore;
    }
    ctx_.Comando.Passo = 0;
    return kCursoreScelta;
}

int ComandiLayer::annulla()
{
    scrivi("- Annullato -");
    return fine();
}

int ComandiLayer::riferimento(const Punto3D &p, Bersaglio *b)
{
    // The routines below find their reference by the mark 2 in the entity list, not by an
    // argument. A miss keeps the state and uses up no undo group, so the user can pick again.
    if (SelezionaEntitaPerModo(ctx_, 1, 2, 2, p.Est, p.Nord, 0, 0, QStringLiteral("*"), QString(), false) == 0) {
        scrivi("Entità non trovata - Selezionarne un'altra");
        return 0;
    }
    const int gruppo = ++ctx_.ContatoreUndo;
    // The layer change records each entity itself, while the colour change records nothing and
    // needs its step opened here.
    if (ctx_.Comando.Codice == RiferimentoLayer) {
        CambiaLayerDaRiferimento(ctx_, storia_, CambiaLayer, gruppo);
    } else {
        ApriPassoUndo(ctx_, storia_, gruppo, CambiaColore, true);
        CambiaColoreLayerDaRiferimento(ctx_);
    }
    if (AggiornaLayer)
        AggiornaLayer();
    rigenera(b, true);
    return fine();
}

int ComandiLayer::PassoMouse(int x, int y, int pulsante, Bersaglio *b)
{
    if (!GestisceStato(ctx_.Comando.Codice) || (pulsante != 0 && pulsante != 1))
        return 0;
    if (pulsante == 1)
        return annulla();
    return riferimento(PuntoCliccato(ctx_, x, y, 0, Osnap), b);
}

int ComandiLayer::PassoTastiera(int tasto, const QString &testo, Bersaglio *b)
{
    if (!GestisceStato(ctx_.Comando.Codice))
        return 0;
    if (tasto == 27)
        return annulla();
    if (tasto != 13)
        return 0;
    // A text that gives no point leaves the state as it was; a valid one is snapped and then
    // treated like a click.
    const std::optional<Punto3D> p = PuntoDigitato(ctx_, testo);
    if (!p) {
        scrivi(kPuntoNonValido);
        return 0;
    }
    return riferimento(AgganciaPuntoCliccato(ctx_, *p, 0, Osnap), b);
}

}  // namespace cad
