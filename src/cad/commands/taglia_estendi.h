#pragma once
// The kernels of trim, extend, break and fillet: each changes the entity (the two lines) that the
// command's pick marked, saving its records for undo under the group first and giving every
// record it changes or makes that group, and answers whether it did. Trim and extend take as
// references the heads marked 1 and not frozen. With a spatial index valid for the drawing they
// look only at the entities near the pick and the pieces involved. The callers regenerate.

#include "cad/geometry/contesto_disegno.h"

namespace cad {

class IndiceSpaziale;

namespace codice_taglia {
// The commands and the pick stages of trim and extend.
inline constexpr int Taglia = 209, SceltaTaglia = 210, Estendi = 211, SceltaEstendi = 212, Spezza = 213,
                     Raccorda = 221;
}

// Removes the piece of the entity marked 2 (arc, circle, ellipse, line, polyline) that holds the
// pick and is bounded by its nearest crossings with the references or by its own ends: an arc,
// elliptic arc, line or polyline cut on both sides splits in two, a circle becomes an arc, a
// whole ellipse an elliptic arc. Answers 1 when trimmed, else 0 (the mark cleared).
int TagliaEntita(ContestoDisegno &ctx, int codice, int gruppo, double est, double nord,
                 const IndiceSpaziale *indice = nullptr);

// Extends the end nearer the pick of the line, the first or last side of the polyline, the arc
// or the elliptic arc marked 2 to the nearest point where its continuation meets a reference.
int EstendiEntita(ContestoDisegno &ctx, int codice, int gruppo, double est, double nord,
                  const IndiceSpaziale *indice = nullptr);

// Breaks the entity marked 2 (line, arc, circle, ellipse, polyline) in two at the pick brought
// onto it; a circle becomes an arc from the point round to it. A break at an end is refused.
int SpezzaEntita(ContestoDisegno &ctx, int codice, int gruppo, double est, double nord,
                 const IndiceSpaziale *indice = nullptr);

// Trims or extends the line marked 2 and the line marked 3 to the crossing of their straight
// lines; the picks choose the sides kept where the lines cross. False for parallel lines (or a
// line of no length), with nothing changed or saved.
bool RaccordaLinee(ContestoDisegno &ctx, int codice, int gruppo, double est1, double nord1, double est2, double nord2,
                   const IndiceSpaziale *indice = nullptr);

}  // namespace cad
