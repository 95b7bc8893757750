#pragma once
// Constructors of hatches: the head with the fill selector, scale, rotation and base point of the
// pattern, the boundary records, and the hatch made of the selected lines and polylines.

#include "cad/geometry/contesto_disegno.h"

namespace cad {

// A hatch head; IndiceUltimaTestata becomes its index. A head created with a negative
// Selezionato is not counted. No extents and no undo step: its boundary brings them.
int CreaTestataTratteggio(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, int selettore, double scala,
                          double rotazione, double baseEst, double baseNord, std::int16_t Congelato,
                          std::int16_t Selezionato, QChar Top, int Gruppo, int GruppoUndo);
// One boundary record of the hatch being built (layer 0, colour and line type by layer).
int CreaBordoTratteggio(ContestoDisegno &ctx, QChar Top, int Gruppo, int CodiceComando, double Est1, double Nord1,
                        double Quota1, double Est2, double Nord2, double Quota2, int GruppoUndo);

// The hatch of every selected line and polyline before it (a polyline by its straight sides,
// bulges not followed, no closing side added), with the messages of valid and rejected entities.
// Answers the head's index (also IndiceUltimaTestata), or -1 when no entity could bound it: then
// nothing is left in the list and no undo step is begun.
int CreaTratteggioDaSelezione(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, int selettore,
                              double scala, double rotazione, double baseEst, double baseNord, std::int16_t Congelato,
                              std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo);

}  // namespace cad
