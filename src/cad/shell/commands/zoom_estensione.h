#pragma once
// Fitting the view to the drawing: the extents of every entity (all) or of those not frozen
// (extents), with a margin of 2 % on each side, centred on the canvas.

#include "cad/geometry/contesto_disegno.h"

namespace cad {

// Zooms to the window of that centre and half-sizes: the scale that shows it whole, the
// window's lower-left corner at the canvas's lower-left corner.
void EseguiZoomFinestra(StatoVista &vista, double centroEst, double centroNord, double mezzoEst, double mezzoNord);

// The common routine of "Zoom estensione" and "Zoom tutto"; parks and resumes the running
// command. `rasterPresenti` tells whether the drawing holds raster images. False when the
// drawing has no extent and nothing changed.
bool ZoomEstensioneTutto(ContestoDisegno &ctx, bool tutto, bool rasterPresenti = false);

}  // namespace cad
