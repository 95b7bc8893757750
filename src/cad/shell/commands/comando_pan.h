#pragma once
// The two-point pan (code 123): the first and second points clicked or typed, the segment
// between them following the cursor in the inverting pen, then the view moved by the vector
// from the first to the second point and the parked command resumed. The steps answer the
// cursor slot to show, or 0 to keep the cursor.

#include "cad/draw/primitive.h"

#include <functional>

namespace cad {

inline constexpr int kCodicePan = 123;

// The snap of a clicked point (the object snap of the window); none leaves it as clicked.
using AgganciaPunto = std::function<void(Punto3D &punto)>;

int ComandoPan(ContestoDisegno &ctx, Bersaglio *b);
// Button 0 left, 1 right.
int ClicPan(ContestoDisegno &ctx, Bersaglio *b, int x, int y, int pulsante, const AgganciaPunto &aggancia = {});
// Key 13 Enter with the command line's text, 27 Esc.
int TastoPan(ContestoDisegno &ctx, Bersaglio *b, int tasto, const QString &testo);
void ElasticoPan(ContestoDisegno &ctx, Bersaglio *b, int x, int y);

}  // namespace cad
