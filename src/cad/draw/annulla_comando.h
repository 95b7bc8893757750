#pragma once
// Cancelling the running command: its rubber band erased from the canvas (exclusive-or, white
// pen), the records of an entity left half-drawn removed or completed, the state reset and
// "- Annullato -" on the message line (not while a command is parked by a transparent one).

#include "cad/draw/primitive.h"

namespace cad {

// Without a target nothing is erased; the records and the state are handled the same way.
void AnnullaComandoCorrente(ContestoDisegno &ctx, Bersaglio *b);

}  // namespace cad
