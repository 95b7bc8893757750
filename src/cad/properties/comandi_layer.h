#pragma once
// The layer commands on a selection: "Cambia colore" (296), "Cambia layer" (298) and "Congela
// layer" (299). Each waits for a selection in its own state; the close of the selection freezes
// the layers (299) or asks for the reference entity (state 297 for the layer, 295 for the colour),
// which a click or a typed point picks.

#include "cad/commands/convenzioni_comandi.h"
#include "cad/draw/passi_undo.h"

#include <functional>

namespace cad {

namespace codice_layer {
inline constexpr int CambiaColore = 296, CambiaLayer = 298, CongelaLayer = 299;
inline constexpr int RiferimentoColore = 295, RiferimentoLayer = 297;
}

class ComandiLayer {
public:
    explicit ComandiLayer(ContestoDisegno &ctx, StoriaUndo *storia = nullptr) : ctx_(ctx), storia_(storia) {}

    static bool AvviaCodice(int codice);
    static bool GestisceStato(int stato);

    // Each answers the cursor slot to show (0 keeps it): 1 cross, 4 the pick cursor.
    int Avvia(int codice, Bersaglio *b = nullptr);
    int ChiudiSelezione(int stato, int selezionate, Bersaglio *b = nullptr);
    int PassoMouse(int x, int y, int pulsante, Bersaglio *b = nullptr);
    int PassoTastiera(int tasto, const QString &testo, Bersaglio *b = nullptr);

    FunzioneOsnap Osnap;
    // Regeneration: without rebuild after a deselection, with rebuild after a change.
    std::function<void(bool ricostruisci)> Rigenera;
    // The window's layer box after the layers changed.
    std::function<void()> AggiornaLayer;

private:
    int riferimento(const Punto3D &p, Bersaglio *b);
    int annulla();
    int fine();
    void rigenera(Bersaglio *b, bool ricostruisci);
    void scrivi(const char *testo);

    ContestoDisegno &ctx_;
    StoriaUndo *storia_;
};

}  // namespace cad
