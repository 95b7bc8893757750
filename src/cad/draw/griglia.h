#pragma once
// The grid dots and the rubber rectangle of a dragged window, drawn on the canvas.

#include "cad/draw/primitive.h"

namespace cad {

// Draws the grid dots (the background colour inverted) while the grid is shown, or erases them
// (the background colour) when it is not; nothing when the step is two pixels or less.
void DisegnaPuntiGriglia(Bersaglio &b);

// The rubber rectangle in the inverting pen (a second drawing erases it): mode 1 solid, mode 2
// dotted when dragged leftwards (a crossing), solid otherwise; any other mode draws nothing.
void DisegnaRettangoloSelezione(Bersaglio &b, int x1, int y1, int x2, int y2, int modo);

}  // namespace cad
