/*
 * Runs the survey of building components from the chosen archive item to the window that records
 * it. AvviaRilievo stores the item and then takes one of two paths: kinds 1 and 3 set a command
 * state whose clicks arrive in clic, while kind 2 hands over to Misure, which reports back through
 * FineAreaRilievo. Both paths end in ApriFunzioniMisura, which reads the stored item again by its
 * kind. Voci is therefore the link between start and end, and must be filled before either path
 * begins.
 */
#include "cad/building/ui/dimensioni_fori_form.h"
#include "cad/building/ui/finestra_misure.h"
#include "cad/shell/bindings/legame_rilievo.h"

#include "cad/base/messaggi.h"
#include "cad/building/ui/finestra_misure.h"
#include "cad/building/ui/rilievo_componenti_form.h"
#include "cad/commands/convenzioni_comandi.h"
#include "cad/selection/passo_selezione.h"
#include "cad/selection/selezione.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/window/finestra_principale.h"
#include "cad/shell/bindings/legame_misure.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/commands/stato_comando.h"

#include <QAction>
#include <QToolBar>

namespace cad {

LegameRilievo::LegameRilievo(TFinPrincipale &finestra) : QObject(&finestra), finestra_(finestra)
{
    if (finestra.Eventi) {
        RoutineStato routine;
        routine.Clic = [this](Bersaglio *b, int x, int y, int pulsante) { return clic(b, x, y, pulsante); };
        finestra.Eventi->Tabella().Registra({stato_rilievo::StruttureVerticali, stato_rilievo::Infissi}, routine);
    }
    // Misure must already exist when this object is constructed, otherwise a finished area has no
    // way back to the survey.
    if (finestra.Misure)
        finestra.Misure->FineAreaRilievo = [this](int testa) { FineAreaRilievo(testa); };
    // The bar is looked up by its exact title; when it is not there the button pointer stays null.
    if (auto b = finestra.Barre.find(QStringLiteral("Misurazioni")); b != finestra.Barre.end()) {
        PulsanteVisualizzaMisure = b->second->addAction(AssegnaTesto(QStringLiteral("  Visualizza Misure   ")));
        connect(PulsanteVisualizzaMisure, &QAction::triggered, this, [this] { ApriMisurazioni(); });
    }
    if (auto b = finestra.Barre.find(QStringLiteral("Legge 10")); b != finestra.Barre.end()) {
        PulsanteVisualizzaRilevate = b->second->addAction(AssegnaTesto(QStringLiteral("Visualizza Entità Rilevate")));
        connect(PulsanteVisualizzaRilevate, &QAction::triggered, this, [this] { ApriFunzioniMisura(tipo_rilievo::Elenco); });
    }
}

void LegameRilievo::AvviaRilievo(int tipo, const VoceRilievo &voce)
{
    if (tipo < tipo_rilievo::StruttureVerticali || tipo > tipo_rilievo::Infissi)
        return;
    // Refused before anything is drawn for it: the survey's table lives beside the drawing file.
    if (!LuogoMisureDisegno(finestra_.NomeDisegno)) {
        MostraInformazione(AssegnaTesto(MessaggioDisegnoSenzaNome()));
        return;
    }
    ContestoDisegno &ctx = finestra_.Contesto();
    // Kinds start at 1 and the array at 0, so kind 3 goes to Voci[2]. A refused survey returns
    // earlier and leaves the previous item in place.
    Voci[std::size_t(tipo - 1)] = voce;
    AnnullaComandoCorrente(ctx);
    DeselezionaTutto(ctx, false);
    finestra_.RigeneraDisegno(false);
    MostraInformazione(TestoAvvioRilievo(tipo, voce.Descrizione));
    if (tipo == tipo_rilievo::StruttureOrizzontali) {
        if (finestra_.Misure)
            finestra_.Misure->AvviaAreaRilievo();
        return;
    }
    // The state is set last, after the running command has been cancelled, so that the
    // cancellation cannot act on the new one.
    ctx.Comando.Codice = tipo == tipo_rilievo::Infissi ? stato_rilievo::Infissi : stato_rilievo::StruttureVerticali;
    ctx.Comando.Passo = 0;
}

int LegameRilievo::clic(Bersaglio *, int x, int y, int pulsante)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    // Read before the reset below, because the kind of window to open is derived from it.
    const int stato = ctx.Comando.Codice;
    // Button 1 ends the selection; another button selects at the clicked point and keeps the
    // state, so entities can be picked one after another.
    if (pulsante == 1) {
        ctx.Comando.Codice = 0;
        ctx.Comando.Passo = 0;
        ApriFunzioniMisura(stato == stato_rilievo::Infissi ? tipo_rilievo::Infissi : tipo_rilievo::StruttureVerticali);
        return kCursoreCroce;
    }
    if (finestra_.Selezione) {
        const Punto3D p = PuntoCliccato(ctx, x, y, -1, {});
        finestra_.Selezione->Passo().SelezioneConMouse(p.Est, p.Nord, 0);
    }
    return kCursoreSelezione;
}

void LegameRilievo::FineAreaRilievo(int testa)
{
    ContestoDisegno &ctx = finestra_.Contesto();
    std::int64_t gestore = -1;
    // With -1 or an index past the list, gestore stays -1 and the window opens all the same,
    // without an area.
    if (testa >= 0 && testa < int(ctx.ListaEntita.size())) {
        // The area drawn for the survey is the one surveyed.
        DeselezionaTutto(ctx, false);
        ctx.ListaEntita[std::size_t(testa)]->Selezionato = 1;
        ctx.ContatoreSelezione = 1;
        gestore = ctx.ListaEntita[std::size_t(testa)]->Gestore;
    }
    finestra_.RigeneraDisegno(false);
    ApriFunzioniMisura(tipo_rilievo::StruttureOrizzontali, gestore);
}

bool LegameRilievo::ApriFunzioniMisura(int tipo, std::int64_t gestoreArea)
{
    // Kind 2 reads Voci[1]; a kind outside 1 to 3, such as the full list, gets an empty item.
    const VoceRilievo voce = tipo >= 1 && tipo <= 3 ? Voci[std::size_t(tipo - 1)] : VoceRilievo{};
    if (FinestraFunzioni)
        return FinestraFunzioni(tipo, voce, gestoreArea);
    return cad::ApriFunzioniMisura(
        finestra_.Contesto(), finestra_.NomeDisegno, tipo, voce, [this] { finestra_.RigeneraDisegno(true); }, gestoreArea,
        &finestra_);
}

void LegameRilievo::ApriMisurazioni()
{
    // "Edita..." of the measurement window opens the openings window of this drawing window.
    ApriDimensioniForiMisura = [this](const QString &titolo, int numeroFori, qint64 chiave, const LuogoMisure &luogo) {
        TFinDimensioni dimensioni(finestra_.Contesto().Cartelle, &finestra_);
        dimensioni.Mostra(titolo, numeroFori, chiave, luogo);
    };
    cad::ApriMisurazioni(finestra_.NomeDisegno, &finestra_);
    // The hook is not a member of this class and its lambda captures this, so it is emptied as
    // soon as the call returns.
    ApriDimensioniForiMisura = nullptr;
}

}  // namespace cad
