#pragma once
// The front view of a window or door (INFISSI record): low wall, roller-shutter box,
// opaque panel, glass, rails, transom light, stiles, panes between transoms, sashes and
// the bevelled frames round them, each part filled with its pattern.

#include "common/drawing/patterns.h"
#include "platform/db/table.h"

#include <QImage>

// `esterno` draws the outer frame of a double window: the frame fields are then read with
// the suffix "EXT" (width, heights of the whole, low wall and box excepted). The longer of
// width and total height becomes `dimensione` pixels, the other a multiple of 16. A part
// whose pattern is 0 keeps the pattern of the part drawn before it.
void DisegnaInfisso(db::Table &infisso, QImage &immagine, bool esterno, int dimensione, const ElencoPattern &pattern);
