#pragma once
// The crossing points of two ellipses or elliptic arcs (circles and arcs pass as ellipses of
// ratio 1), by the degenerate members of the pencil of their conics, and the small affine,
// conic and polynomial routines it is built from.

#include "cad/geometry/intersezioni.h"

#include <vector>

namespace cad {

// Rows (m11, m12), (m21, m22), (tx, ty): (x, y) maps to (x m11 + y m21 + tx, x m12 + y m22 + ty).
struct MatriceAffine2D {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, tx = 0, ty = 0;
};

struct EllisseNormalizzata {
    double x = 0, y = 0, z = 0;
    double a = 1, b = 1, theta = 0;
};

// A x² + 2B xy + C y² + 2D x + 2E y + F = 0.
struct Conica {
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
};

void TraslaMatrice2D(MatriceAffine2D &m, double dx, double dy);
void RuotaMatrice2D(MatriceAffine2D &m, double angolo);
void ScalaMatrice2D(MatriceAffine2D &m, double sx, double sy);
PuntoPiano TrasformaPunto2D(const PuntoPiano &p, const MatriceAffine2D &m);
MatriceAffine2D MatriceEllisseACerchio(const EllisseNormalizzata &e);
MatriceAffine2D MatriceCerchioAEllisse(const EllisseNormalizzata &e);
Conica CoefficientiConicaEllisse(const EllisseNormalizzata &e);
Conica TrasformaConica(const Conica &c, const MatriceAffine2D &t);

bool QuasiZero(double x);
// The real roots of c2 x² + c1 x + c0.
std::vector<double> RisolviQuadratica(double c0, double c1, double c2);
double RadiceCubica(double x);
// The real roots of a3 x³ + a2 x² + a1 x + a0 (a3 not 0).
std::vector<double> RisolviCubica(double a0, double a1, double a2, double a3);
// The line through two points against a circle: none when it misses or touches, else two.
std::vector<PuntoPiano> IntersecaLineaCerchio(const PuntoPiano &p1, const PuntoPiano &p2, double ce, double cn,
                                              double raggio);
// The points of ellipse 1 that lie on ellipse 2.
std::vector<PuntoPiano> IntersecaConiche(const EllisseNormalizzata &e1, const EllisseNormalizzata &e2);

// Ellipse: centre, major-axis vector from the centre, ratio, start and end parameter. Writes
// at most `capacita` points; answers their number.
int IntersecaEllissi(PuntoPiano *punti, int capacita, double ce1, double cn1, double ae1, double an1, double rapporto1,
                     double inizio1, double fine1, double ce2, double cn2, double ae2, double an2, double rapporto2,
                     double inizio2, double fine2);

}  // namespace cad
