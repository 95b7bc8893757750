#pragma once
// The hatch made of the selected lines and polylines: its head and boundary, the messages of
// valid and rejected entities, the extents and the undo step.

#include "cad/geometry/costruttori.h"

namespace cad {

// The hatch of every selected line and polyline before it (a polyline by its straight sides,
// bulges not followed, no closing side added). Answers the head's index (also
// IndiceUltimaTestata), or -1 when no entity could bound it: then nothing is left in the list and
// no undo step is begun.
int CreaTratteggioDaSelezione(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, int selettore,
                              double scala, double rotazione, double baseEst, double baseNord, std::int16_t Congelato,
                              std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo);

}  // namespace cad
