#pragma once
// The kernels of offset and stretch. Offset makes a parallel copy of the entity its pick marked 2
// (line, arc, circle, ellipse, polyline) at a distance in world units on the side shown; the
// source is never changed. Stretch moves by one displacement the points of the selected entities
// that the windows of the command found inside. Both save or create under the undo group given;
// the callers regenerate.

#include "cad/geometry/contesto_disegno.h"

namespace cad {

namespace codice_offset {
// The three steps of offset (distance, entity, side) and the two of stretch (windows, points).
inline constexpr int Distanza = 216, Entita = 217, Lato = 218, Finestre = 219, Punti = 220;
}

namespace modo_offset {
inline constexpr int PerPunto = 1, PerSegno = 2;
}

// The side is the point (`latoEst`, `latoNord`) in mode 1, the sign in mode 2 (below 0 the right
// of a line or polyline side and the inside of a curve, otherwise the left or the outside; an
// ellipse shrinks with 0). An ellipse copy has both semi-axes changed by the distance. A
// polyline copy is mitred, its sides taken as chords, a loop where it crosses itself cut away;
// a polyline flagged closed keeps its closing side and its flag. The marks of the source are
// cleared. False when no copy could be made: a radius or a semi-axis of 0 or less, no
// intersection found from an ellipse's side point, a polyline without a side, another kind.
bool OffsetEntita(ContestoDisegno &ctx, int modo, int codice, int gruppo, double distanza, double latoEst,
                  double latoNord, double segno);

// Moves by (`e2` - `e1`, `n2` - `n1`) the inside points of the selected unfrozen heads: a line's
// ends marked in `Val1` and `Val2`, the vertices of polylines, areas and faces marked
// `marcaVertici` (the sides of areas and faces follow), the side ends of hatches marked in
// `Val1` and `Val2`; arcs, circles, ellipses, points and texts move whole. Heights stay. Other
// kinds are left alone. Answers the entities changed.
int StiraEntitaSelezionate(ContestoDisegno &ctx, int marcaVertici, int codice, int gruppo, double e1, double n1,
                           double e2, double n2);

}  // namespace cad
