#pragma once
// The running command's state outside its own routines: parking it while a transparent view
// command works and resuming it afterwards, the start of the point-collecting inquiries, the
// cancel of the running command and the object counter of the status bar.

#include "cad/geometry/contesto_disegno.h"
#include "cad/selection/selezione.h"

#include <QString>

namespace cad {

// Cursor slots of the drawing: 1 cross, 2 and 3 the snap cursors of the larger apertures, 4 pick.
inline constexpr int kCursoreCroce = 1, kCursoreSelezione = 4;

// The cross, or the snap cursor of the aperture when a snap mode is on.
int CursoreSnap(const ContestoDisegno &ctx);

// Cancels the running command on the drawing window's canvas: rubber band erased, a half-built
// entity removed or completed, state and counter 0; "- Annullato -" when a command was running
// and none is parked.
void AnnullaComandoCorrente(ContestoDisegno &ctx);

// Parks the running command (cancelling it, except in the circle and arc steps whose rubber
// band stays on screen); answers the cursor slot to show.
int SospendiComando(ContestoDisegno &ctx);
// Puts the parked command back (nothing parked: state 0), says "Ripreso comando ..." for the
// drawing commands and clears the parked copy; answers the cursor slot to show.
int RiprendiComandoSospeso(ContestoDisegno &ctx);
// The resume message of a state; empty for the states that write none.
QString MessaggioRipresa(int stato);

// Starts a point inquiry: state code + 999, with its prompt on the message line. Answers the
// cursor slot to show.
int AvviaComandoPunti(ContestoDisegno &ctx, int codice, const QString &richiesta);

// The number of entities, and in `selezionati` the selected ones.
int AggiornaContatoreOggetti(const ContestoDisegno &ctx, int &selezionati);
// "Ogg.:%s/Sel.:%s".
QString TestoContatoreOggetti(int oggetti, int selezionati);

}  // namespace cad
