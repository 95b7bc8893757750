#pragma once
// The smooth curve of a curve-fitted polyline (head Val2 1): from midpoint to midpoint of the
// sides, a quadratic curve at every corner, shaped by CAD.INI [ARROTONDAPOLY] PolyArrotond (the
// fraction k of each side where the curve leaves it) and PolyPrecis (2^n - 1 inner points per
// corner).

#include "cad/geometry/info_entita.h"

#include <vector>

namespace cad {

struct PuntoCurva {
    double Est = 0, Nord = 0, Quota = 0;
};

// The points of the curve of the polyline whose head is at the index of the list; a polyline
// of fewer than two vertices gives its vertices.
std::vector<PuntoCurva> CalcolaPuntiCurvaPolilinea(const ListaRecord &lista, int testa, double arrotondamento,
                                                   int precisione);
// Appends the inner points of the quadratic curve with control points c, b, a, from c to a.
void SuddividiCurvaQuadratica(int profondita, PuntoCurva a, PuntoCurva b, PuntoCurva c, std::vector<PuntoCurva> &punti);

}  // namespace cad
