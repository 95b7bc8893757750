#pragma once
// The text renderer: a text of one or more lines (line feeds) at its insertion point (the left
// end of the first baseline), with a height, angle, width factor and text style, in a platform
// font or in one of the program's stroke fonts.

#include "cad/draw/primitive.h"

#include <QString>

namespace cad {

// The platform face of a style whose font is negative; empty for a stroke font or an unknown one.
QString NomeFonteStile(const ContestoDisegno &ctx, const InfoStile &stile);
// The style of the index; the default style when there is none.
InfoStile StileTesto(const ContestoDisegno &ctx, int indice);

// Draws the text on the target's canvas or report page: the height is the plan distance from the
// insertion point to the height point. While the cache is recorded a platform-font text becomes
// one text record and a stroke-font text its strokes. Without a target the text is exploded: a
// platform-font text into one text per line, a stroke-font text into its strokes as lines (or,
// for a list of texts, into one copy); true when the text became new entities of that kind.
bool DisegnaTesto(Bersaglio &b, const QString &testo, int stile, bool punteggiato, double eInserimento,
                  double nInserimento, double eAltezza, double nAltezza, double angolo, double fattoreLarghezza,
                  double fattoreAltezza = 1, int handle = 0);

}  // namespace cad
