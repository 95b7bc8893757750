/*
 * Computes where lines, segments, circles and arcs meet. Straight cases turn each pair of points
 * into a Retta, solve the two equations in incontro and, for segments, keep the point only if
 * sulSegmento accepts it. Cases with a circle solve a quadratic in IntersecaRettaCerchio, and two
 * circles are reduced to that case through the line on which their common points lie. Segment and
 * arc limits are applied afterwards by filtra, so the order of the points survives. The functions
 * share no state and report a miss by false or by a Numero of 0.
 */
#include "cad/geometry/intersezioni.h"

#include "cad/base/numeri.h"
#include "cad/geometry/geometria_piana.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {

constexpr double kPi = std::numbers::pi;

// A straight line as north = k * east + q, or vertical at an east.
struct Retta {
    bool verticale = false;
    double est = 0;
    // Slope and intercept are 0 for a vertical line and say nothing about it, so verticale has to
    // be tested before they are used.
    double k = 0;
    double q = 0;
};

Retta rettaPerPunti(double e1, double n1, double e2, double n2, bool verticale)
{
    if (verticale)
        return {true, e1, 0, 0};
    // The caller must pass verticale as true when the two easts are equal, or this divides by
    // zero.
    const double k = (n2 - n1) / (e2 - e1);
    return {false, e1, k, n1 - k * e1};
}

Retta rettaPerPunti(double e1, double n1, double e2, double n2, double tol)
{
    return rettaPerPunti(e1, n1, e2, n2, std::fabs(e2 - e1) < tol);
}

// The vertical cases come first because they have no slope to compare. Lines that coincide count
// as parallel and give no point, and p is left untouched whenever the answer is false.
bool incontro(const Retta &a, const Retta &b, bool parallele, PuntoPiano &p)
{
    if (a.verticale && b.verticale)
        return false;
    if (a.verticale) {
        p = {a.est, b.k * a.est + b.q};
        return true;
    }
    if (b.verticale) {
        p = {b.est, a.k * b.est + a.q};
        return true;
    }
    if (parallele)
        return false;
    // Equating the two norths gives the east: for k = 1, q = 0 and k = -1, q = 4 it is (4 - 0) /
    // (1 + 1) = 2, and the north is 2.
    p.Est = (b.q - a.q) / (a.k - b.k);
    p.Nord = a.k * p.Est + a.q;
    return true;
}

bool incontro(const Retta &a, const Retta &b, double tol, PuntoPiano &p)
{
    return incontro(a, b, std::fabs(a.k - b.k) < tol, p);
}

// Testing the bounding box is enough only because p already lies on the segment's line. The
// tolerance widens the box on all sides, so a meeting at an end point is accepted.
bool sulSegmento(const PuntoPiano &p, double e1, double n1, double e2, double n2, double tol)
{
    return p.Est >= std::min(e1, e2) - tol && p.Est <= std::max(e1, e2) + tol && p.Nord >= std::min(n1, n2) - tol
           && p.Nord <= std::max(n1, n2) + tol;
}

bool sullArco(const PuntoPiano &p, double ce, double cn, double inizio, double fine, double tol)
{
    // The point's angle is raised by a turn when it lies below the start, but the end is taken as
    // given: an arc from 3π/2 across east has to come with an end such as 5π/2, and a point at π/4
    // is then tested as 9π/4.
    double theta = AngoloDirezione(ce, cn, p.Est, p.Nord, tol);
    if (theta < inizio)
        theta += kDuePi;
    return inizio <= theta && theta <= fine;
}

// Keeps the points that pass the test, the first kept first.
template <class Test>
PuntiIntersezione filtra(const PuntiIntersezione &punti, Test test)
{
    PuntiIntersezione tenuti;
    for (int i = 0; i < punti.Numero; ++i) {
        // When the first point is rejected the second moves into Primo, so with Numero 1 the point
        // is found there.
        const PuntoPiano &p = i == 0 ? punti.Primo : punti.Secondo;
        if (!test(p))
            continue;
        (tenuti.Numero == 0 ? tenuti.Primo : tenuti.Secondo) = p;
        ++tenuti.Numero;
    }
    return tenuti;
}

}  // namespace

// The point may be written even when the answer is false, as the lines can meet outside the
// segments; read it only after true. Parallel segments give false even where they overlap.
bool IntersecaSegmenti(PuntoPiano &punto, double e1, double n1, double e2, double n2, double e3, double n3, double e4,
                       double n4, double tol)
{
    return incontro(rettaPerPunti(e1, n1, e2, n2, tol), rettaPerPunti(e3, n3, e4, n4, tol), tol, punto)
           && sulSegmento(punto, e1, n1, e2, n2, tol) && sulSegmento(punto, e3, n3, e4, n4, tol);
}

bool SegmentiSiIncrociano(double e1, double n1, double e2, double n2, double e3, double n3, double e4, double n4,
                          double tol)
{
    PuntoPiano p;
    return IntersecaSegmenti(p, e1, n1, e2, n2, e3, n3, e4, n4, tol);
}

bool IntersecaRette(PuntoPiano &punto, double e1, double n1, double e2, double n2, double e3, double n3, double e4,
                    double n4, double tol)
{
    return incontro(rettaPerPunti(e1, n1, e2, n2, tol), rettaPerPunti(e3, n3, e4, n4, tol), tol, punto);
}

bool IntersecaRetteAngolo(PuntoPiano &punto, double e1, double n1, double angoloA, double e2, double n2,
                          double angoloB, double tol)
{
    return IntersecaRette(punto, e1, n1, e1 + 10 * std::cos(angoloA), n1 + 10 * std::sin(angoloA), e2, n2,
                          e2 + 10 * std::cos(angoloB), n2 + 10 * std::sin(angoloB), tol);
}

bool IntersecaSegmentoRetta(PuntoPiano &punto, double e0, double n0, double angolo, double e1, double n1, double e2,
                            double n2, double tol)
{
    // The second point lies 100 units along the direction. For an angle of π/2 the cosine is not
    // exactly 0, and the rounding in nulla makes the line count as vertical all the same.
    const double es = e0 + 100 * std::cos(angolo);
    const double ns = n0 + 100 * std::sin(angolo);
    // A difference that rounds to 0 at five decimals counts as zero.
    const auto nulla = [](double v) { return ArrotondaDecimaliCAD(5, std::fabs(v)) == 0; };
    const Retta retta = rettaPerPunti(e0, n0, es, ns, nulla(es - e0));
    const Retta segmento = rettaPerPunti(e1, n1, e2, n2, nulla(e2 - e1));
    const bool parallele = !retta.verticale && !segmento.verticale && nulla(retta.k - segmento.k);
    return incontro(retta, segmento, parallele, punto) && sulSegmento(punto, e1, n1, e2, n2, tol);
}

// The answer is false when the foot falls beyond the ends of the segment; PiedePerpendicolareRetta
// finds it there too.
bool PiedePerpendicolareSegmento(PuntoPiano &punto, double e0, double n0, double e1, double n1, double e2, double n2,
                                 double tol)
{
    return IntersecaSegmentoRetta(punto, e0, n0, AngoloDirezione(e1, n1, e2, n2, tol) + kPi / 2, e1, n1, e2, n2, tol);
}

bool PiedePerpendicolareRetta(PuntoPiano &punto, double e0, double n0, double e1, double n1, double e2, double n2,
                              double tol)
{
    const double direzione = AngoloDirezione(e1, n1, e2, n2, tol);
    return IntersecaRetteAngolo(punto, e1, n1, direzione, e0, n0, direzione + kPi / 2, tol);
}

PuntiIntersezione IntersecaRettaCerchio(double ce, double cn, double raggio, double e1, double n1, double e2, double n2,
                                        double tol)
{
    PuntiIntersezione r;
    if (std::fabs(e2 - e1) >= tol) {
        const double k = (n2 - n1) / (e2 - e1);
        const double q = n1 - k * e1;
        // Putting north = k * east + q into the circle's equation gives a * east² + b * east + c =
        // 0. For radius 5 about (0, 0) and the line north = 3, a = 1, b = 0, c = -16 and d = 64,
        // so the points are (4, 3) and (-4, 3), the larger east first.
        const double a = 1 + k * k;
        const double b = -2 * ce - 2 * cn * k + 2 * k * q;
        const double c = ce * ce + cn * cn - raggio * raggio + q * q - 2 * cn * q;
        const double d = b * b - 4 * a * c;
        if (d < 0)
            return r;
        const double primo = (std::sqrt(d) - b) / (2 * a);
        const double secondo = (-b - std::sqrt(d)) / (2 * a);
        // A tangent line, with d = 0, still gives Numero 2 with the same point twice, and the
        // counting functions pass that on.
        return {2, {primo, k * primo + q}, {secondo, k * secondo + q}};
    }
    // Vertical line: the larger north first.
    const double c = ce * ce + cn * cn - raggio * raggio + e1 * e1 - 2 * ce * e1;
    // This is a quarter of the usual discriminant, hence the roots without a division: for radius
    // 5 about (0, 0) and east 3, c = -16 and d = 16, which gives norths 4 and -4.
    const double d = cn * cn - c;
    if (d < 0)
        return r;
    return {2, {e1, cn + std::sqrt(d)}, {e2, cn - std::sqrt(d)}};
}

PuntiIntersezione IntersecaSegmentoCerchio(double ce, double cn, double raggio, double e1, double n1, double e2,
                                           double n2, double tol)
{
    return filtra(IntersecaRettaCerchio(ce, cn, raggio, e1, n1, e2, n2, tol),
                  [&](const PuntoPiano &p) { return sulSegmento(p, e1, n1, e2, n2, tol); });
}

int ContaIntersezioniSegmentoCerchio(double ce, double cn, double raggio, double e1, double n1, double e2, double n2,
                                     double tol)
{
    return IntersecaSegmentoCerchio(ce, cn, raggio, e1, n1, e2, n2, tol).Numero;
}

PuntiIntersezione IntersecaRettaArco(double ce, double cn, double raggio, double inizio, double fine, double e1,
                                     double n1, double e2, double n2, double tol)
{
    return filtra(IntersecaRettaCerchio(ce, cn, raggio, e1, n1, e2, n2, tol),
                  [&](const PuntoPiano &p) { return sullArco(p, ce, cn, inizio, fine, tol); });
}

PuntiIntersezione IntersecaSegmentoArco(double ce, double cn, double raggio, double inizio, double fine, double e1,
                                        double n1, double e2, double n2, double tol)
{
    return filtra(IntersecaRettaCerchio(ce, cn, raggio, e1, n1, e2, n2, tol), [&](const PuntoPiano &p) {
        return sulSegmento(p, e1, n1, e2, n2, tol) && sullArco(p, ce, cn, inizio, fine, tol);
    });
}

int ContaIntersezioniSegmentoArco(double ce, double cn, double raggio, double inizio, double fine, double e1, double n1,
                                  double e2, double n2, double tol)
{
    return IntersecaSegmentoArco(ce, cn, raggio, inizio, fine, e1, n1, e2, n2, tol).Numero;
}

PuntiIntersezione IntersecaCerchi(double ceA, double cnA, double raggioA, double ceB, double cnB, double raggioB,
                                  double tol)
{
    // The radical line m E + p N + c = 0, the difference of the two circle equations.
    const double m = 2 * (ceB - ceA);
    const double p = 2 * (cnB - cnA);
    const double c = (ceA * ceA + cnA * cnA - raggioA * raggioA) - (ceB * ceB + cnB * cnB - raggioB * raggioB);
    // Circles with the same centre have no such line, so they give no points, even when they are
    // the same circle.
    if (std::fabs(m) <= tol && std::fabs(p) <= tol)
        return {};
    // Two points of the line are taken 200 units apart along the axis whose coefficient is not
    // divided by, which keeps the divisor above the tolerance. For radius 5 about (0, 0) and (6,
    // 0), m = 12, p = 0 and c = -36, so the line is east = 3 and the points are (3, 4) and (3,
    // -4). Circles too far apart give a line that misses the first circle.
    if (std::fabs(p) > tol)
        return IntersecaRettaCerchio(ceA, cnA, raggioA, -100, -(c - 100 * m) / p, 100, -(c + 100 * m) / p, tol);
    return IntersecaRettaCerchio(ceA, cnA, raggioA, -(c - 100 * p) / m, -100, -(c + 100 * p) / m, 100, tol);
}

PuntiIntersezione IntersecaCerchioArco(double ce, double cn, double raggio, double aceA, double acnA, double araggio,
                                       double inizio, double fine, double tol)
{
    // The points already lie on the arc's circle, so a distance within the tolerance means they
    // are on the arc or just past one of its ends. Unlike sullArco, this accepts an end angle
    // below the start.
    return filtra(IntersecaCerchi(ce, cn, raggio, aceA, acnA, araggio, tol), [&](const PuntoPiano &p) {
        return DistanzaPuntoArco(p.Est, p.Nord, aceA, acnA, inizio, fine, araggio, tol) <= tol;
    });
}

PuntiIntersezione IntersecaArchi(double ceA, double cnA, double raggioA, double inizioA, double fineA, double ceB,
                                 double cnB, double raggioB, double inizioB, double fineB, double tol)
{
    return filtra(IntersecaCerchi(ceA, cnA, raggioA, ceB, cnB, raggioB, tol), [&](const PuntoPiano &p) {
        return DistanzaPuntoArco(p.Est, p.Nord, ceA, cnA, inizioA, fineA, raggioA, tol) <= tol
               && DistanzaPuntoArco(p.Est, p.Nord, ceB, cnB, inizioB, fineB, raggioB, tol) <= tol;
    });
}

}  // namespace cad
