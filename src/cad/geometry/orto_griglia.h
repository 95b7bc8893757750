#pragma once
// Two drawing aids that move a point: the ortho constraint (the second point of a line,
// polyline or wall onto one of the two axes through the previous point, turned with the user
// coordinate system) and the snap to the grid dots.

#include "cad/geometry/contesto_disegno.h"

namespace cad {

// Moves the point (east, north) onto the nearer axis through the base point: only in the line,
// polyline, wall and fictitious-wall states once a first point is given.
void VincolaOrtogonale(const ContestoDisegno &ctx, double &est, double &nord, double baseNord, double baseEst);

// Whether the grid has a step and that step is more than two pixels on screen.
bool GrigliaUtilizzabile(const ContestoDisegno &ctx);

// Moves the screen point onto the nearest grid dot (ties to the lower line); false, and the
// point unchanged, outside the grid rectangle or when the grid is unusable.
bool AgganciaGriglia(const ContestoDisegno &ctx, int &x, int &y);

}  // namespace cad
