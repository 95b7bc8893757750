#pragma once
// Fitting the view to the drawing: the extents of every entity (all) or of those not frozen
// (extents), with a margin of 2 % on each side, centred on the canvas.

#include "cad/geometry/contesto_disegno.h"

namespace cad {

// Zooms to the window of that centre and half-sizes: the scale that shows it whole, the
// window's lower-left corner at the canvas's lower-left corner.
void EseguiZoomFinestra(StatoVista &vista, double centroEst, double centroNord, double mezzoEst, double mezzoNord);

// Fits the view to the drawing extents with a margin of 2 % of their size on each side, centred on
// the canvas, and remembers it as the fitted view.
void AdattaVistaEstensione(StatoVista &vista);
// When the view shown is still the fitted one (a drawing just opened, before its window has taken
// its size), fits it again to the canvas as it is now; false, and nothing changed, otherwise.
bool RiadattaVista(StatoVista &vista);

// The common routine of "Zoom estensione" and "Zoom tutto"; parks and resumes the running
// command. `rasterPresenti` tells whether the drawing holds raster images. False when the
// drawing has no extent and nothing changed.
bool ZoomEstensioneTutto(ContestoDisegno &ctx, bool tutto, bool rasterPresenti = false);

}  // namespace cad
