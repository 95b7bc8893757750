#pragma once
// The interactive selection step of the drawing window: a click or a typed point picks, or on
// nothing (always in "Seleziona finestra") opens a window; the second corner, clicked, typed or
// where a drag ends, selects by window (by crossing when drawn leftwards), and a right click or
// Esc closes the selection for the command that asked for it.

#include "cad/geometry/intersezioni.h"
#include "cad/selection/selezione.h"

#include <functional>

namespace cad {

class PassoSelezione {
public:
    PassoSelezione(ContestoDisegno &ctx, ServiziSelezione servizi) : Servizi(std::move(servizi)), ctx_(ctx) {}

    // The highlight canvas, the index and the hourglass the selections use.
    ServiziSelezione Servizi;

    // What the window does for the step; every member may be empty.
    std::function<void()> Rigenera;        // redraw without rebuilding the display list
    std::function<void()> MenuRapido;      // the quick menu at the cursor
    std::function<void()> PulisciComando;  // empties the command line
    std::function<void()> CancellaRettangolo;  // erases the rubber band on the screen
    // The commands that consume the selection (delete, move, properties ...): true when the
    // command took it for its code; otherwise the selection ends with "- Annullato -".
    std::function<bool(int codice, int conteggio)> ChiudiSelezione;

    // The states in which clicks, keys and moves go to the selection step.
    static bool StatoDiSelezione(int codice);
    bool FinestraAperta() const { return ctx_.Comando.Passo == 1; }
    PuntoPiano PrimoAngolo, SecondoAngolo;

    // pulsante 0 left, 1 right; world coordinates.
    void SelezioneConMouse(double est, double nord, int pulsante);
    // tasto 13 Enter (the command line's text read as a point) or 27 Esc.
    void SelezioneDaTastiera(int tasto, const QString &testo);
    // The second corner follows the mouse while a window is open.
    void TrascinaFinestraSelezione(double est, double nord);

private:
    bool selezionaPunto();
    void apriFinestra();
    void selezionaFinestra();
    void chiudi(bool destro);
    void scrivi(const QString &testo);

    ContestoDisegno &ctx_;
};

}  // namespace cad
