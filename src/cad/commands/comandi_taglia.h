#pragma once
// Trim (209), extend (211), break (213) and fillet (221) as state machines over the drawing's
// command state. Trim and extend first wait for the references in the selection step (209, 211;
// a selection made before becomes the references at once), then take one pick after another
// (210, 212) against them; break takes picks (213) with the break point snapped when clicked;
// fillet takes two lines and ends. Every pick that reaches a kernel is one undo group.

#include "cad/commands/convenzioni_comandi.h"
#include "cad/commands/taglia_estendi.h"
#include "cad/draw/primitive.h"
#include "cad/selection/selezione.h"

#include <QString>
#include <functional>

namespace cad {

class ComandiTaglia {
public:
    explicit ComandiTaglia(ContestoDisegno &ctx) : ctx_(ctx) {}

    // The command codes Avvia starts.
    static bool AvviaCodice(int codice);
    // The states whose clicks and keys come here.
    static bool GestisceStato(int stato);

    // Each routine answers the cursor slot to show (0 keeps it): 1 cross, 2 and 3 the snap
    // cursors, 4 the pick cursor.
    int Avvia(int codice, Bersaglio *b = nullptr);
    // Button 0 left, 1 right; other buttons do nothing.
    int PassoMouse(int x, int y, int pulsante, Bersaglio *b = nullptr);
    // Key 13 Enter with the text of the command line, 27 Esc; others do nothing.
    int PassoTastiera(int tasto, const QString &testo, Bersaglio *b = nullptr);
    // The selection step closed in 209 or 211 with entities selected: they are the references
    // and the picks begin. 0 for the states that are not ours.
    int ChiudiSelezione(int stato, int selezionate, Bersaglio *b = nullptr);

    // The snap of a clicked break point.
    FunzioneOsnap Osnap;
    // Regeneration after a change of the drawing (none: the target is regenerated with rebuild).
    std::function<void()> Rigenera;
    // What the picks select with: the spatial index valid for the drawing, the highlight, the
    // hourglass (none: the whole list is walked).
    std::function<ServiziSelezione()> Servizi;

private:
    DatiComando &stato() { return ctx_.Comando; }
    void scrivi(const QString &testo);
    void penna(Bersaglio *b);
    void rigenera(Bersaglio *b);
    ServiziSelezione servizi() const;
    int annulla();
    // The pick of trim, extend or break at the world point.
    void scelta(const Punto3D &p, bool cliccato, Bersaglio *b);
    void richiesta();
    // The line of the fillet at the point: the first, or the second and the corner.
    int sceltaRaccorda(const Punto3D &p, Bersaglio *b);

    ContestoDisegno &ctx_;
};

}  // namespace cad
