#pragma once
// Cancelling the running command: its rubber band erased from the canvas (exclusive-or, white
// pen), the records of an entity left half-drawn removed or completed, the state reset and
// "- Annullato -" on the message line (not while a command is parked by a transparent one).

#include "cad/draw/primitive.h"

namespace cad {

// Without a target nothing is erased; the records and the state are handled the same way.
// `concluso`: the user ended the command, keeping what it made: the message says "- Terminato -"
// when the command's group holds an entity, "- Annullato -" when it made none.
void AnnullaComandoCorrente(ContestoDisegno &ctx, Bersaglio *b, bool concluso = false);

}  // namespace cad
