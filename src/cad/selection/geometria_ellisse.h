#pragma once
// Ellipse geometry that the hit tests and the snaps need: the point at a parameter, the on-curve
// test, the distance to an elliptic arc and the cut with a straight line. An ellipse is given by
// its centre, its major-axis vector (from the centre), the ratio of the minor to the major axis
// and the start and end parameters of its arc (0 and 2π for a whole ellipse).

#include "cad/geometry/intersezioni.h"

namespace cad {

struct Ellisse {
    double CentroEst = 0, CentroNord = 0;
    double AsseEst = 0, AsseNord = 0;
    double Rapporto = 1;
    double Inizio = 0, Fine = 0;
};

// The ellipse of an entity record ('E').
Ellisse EllisseDaRecord(const InfoEntita &r);

PuntoPiano PuntoSuEllisse(double maggiore, double minore, double rotazione, double ce, double cn, double t);
// True when the point lies strictly within the tolerance of the curve, in a direction that the arc spans.
bool VerificaPuntoSuEllisse(const Ellisse &e, double est, double nord, double tol);
// The gap along the ray from the centre when the arc spans the point's direction, else the
// distance to the nearer end of the arc.
double PuntoEllisseVersoPunto(const Ellisse &e, double est, double nord);
// The points of the arc on the line through the two points (with `limita`, on the segment only),
// the kept ones first.
PuntiIntersezione IntersecaRettaEllisse(const Ellisse &e, double e1, double n1, double e2, double n2, bool limita);

}  // namespace cad
