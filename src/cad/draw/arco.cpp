/*
 * Converts between the bulge of a polyline side and the circle it lies on. One direction rebuilds
 * centre, radius and end angles from a bulge; the other finds the bulge from a starting tangent,
 * and a known arc is handled by computing its tangent first. The angle and length functions expect
 * the angles that CalcolaArcoDaBulge returns.
 */
#include "cad/draw/arco.h"

#include "cad/base/numeri.h"
#include "cad/geometry/geometria_piana.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {

constexpr double kPi = std::numbers::pi;

struct Punto {
    double x = 0, y = 0;
    double q() const { return x * x + y * y; }
};

// Centre of the circle x² + y² + Dx + Ey + F = 0 through a, b and c, solved with a as the
// reference point; a must not share b's east coordinate.
Punto centroCerchio(Punto a, Punto b, Punto c, bool divisionBy0)
{
    // Subtracting a's equation from the other two removes F, which leaves E to be solved first and
    // then D. For (0,0), (2,0) and (1,1), e is 0 and d is -2, so the centre is (1,0).
    const double e = DividiSicuro((b.x - a.x) * (c.q() - a.q()) + (c.x - a.x) * (a.q() - b.q()),
                                  (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y), 0, divisionBy0);
    const double d = DividiSicuro(a.q() - b.q() - (b.y - a.y) * e, b.x - a.x, 0, divisionBy0);
    return {-d / 2, -e / 2};
}

}  // namespace

ArcoDaBulge CalcolaArcoDaBulge(double e0, double n0, double e1, double n1, double bulge, bool divisionBy0, double tol)
{
    const double corda = Distanza2D(e0, n0, e1, n1);
    const double alfa = AngoloDirezione(e0, n0, e1, n1, tol);
    // Height of the arc over its chord, with the bulge's sign: from (0,0) to (10,0) with bulge 1
    // it is 5, and the middle point is (5,-5).
    const double freccia = corda / 2 * bulge;
    const Punto p0{e0, n0}, p1{e1, n1};
    // The point of the arc halfway between the ends, right of the chord for a positive bulge.
    const Punto q{(e0 + e1) / 2 + freccia * std::cos(alfa - kPi / 2), (n0 + n1) / 2 + freccia * std::sin(alfa - kPi / 2)};
    // A nearly north-south chord takes the middle point as reference instead.
    const Punto c = std::fabs(e1 - e0) > 1e-7 ? centroCerchio(p0, p1, q, divisionBy0) : centroCerchio(q, p1, p0, divisionBy0);

    ArcoDaBulge arco;
    arco.CentroEst = c.x;
    arco.CentroNord = c.y;
    arco.Raggio = Distanza2D(c.x, c.y, e0, n0);
    const double versoP0 = AngoloDirezione(c.x, c.y, e0, n0, tol);
    const double versoP1 = AngoloDirezione(c.x, c.y, e1, n1, tol);
    arco.Inizio = bulge > 0 ? versoP0 : versoP1;
    arco.Fine = bulge > 0 ? versoP1 : versoP0;
    const double b = std::fabs(bulge);
    const double scarto = std::fabs(arco.Inizio - arco.Fine);
    // Above 1 the arc must span more than half a turn, below 1 less. A quarter from 270 to 0
    // degrees differs by 270, so Fine becomes 360 and may exceed a full turn.
    if ((b > 1 && scarto < kPi) || (b < 1 && scarto > kPi))
        arco.Fine += kDuePi;
    return arco;
}

ArcoTangente ArcoTangenteDaDuePunti(double direzione, double e0, double n0, double e1, double n1, bool divisionBy0,
                                    double tol)
{
    const double h = AngoloDirezione(e0, n0, e1, n1, tol);
    const double corda = Distanza2D(e0, n0, e1, n1);
    // The angle between tangent and chord is half the included angle.
    double o = std::fabs(h - direzione);
    if (o > kPi)
        o = NormalizzaAngolo(kDuePi - o);
    const double incluso = 2 * o;

    ArcoTangente arco;
    arco.Raggio = std::fabs(DividiSicuro(corda, 2 * std::sin(o), 0, divisionBy0));
    const bool orario = AngoloPrecede(direzione, h);
    const double phi = orario ? -kPi / 2 : kPi / 2;
    arco.CentroEst = e0 + arco.Raggio * std::cos(direzione + phi);
    arco.CentroNord = n0 + arco.Raggio * std::sin(direzione + phi);

    const double d = Distanza2D(arco.CentroEst, arco.CentroNord, (e0 + e1) / 2, (n0 + n1) / 2);
    // The chord's middle lies d from the centre, and past a half circle the arc bulges on the far
    // side of it. Chord 14.14, radius 10 and d 7.07 give 2.93, so the bulge is 0.414.
    const double freccia = o < kPi / 2 ? arco.Raggio - d : arco.Raggio + d;
    const double bulge = DividiSicuro(freccia, corda / 2, 0, divisionBy0);
    arco.Bulge = orario ? -std::fabs(bulge) : std::fabs(bulge);
    // A bulge of exactly 1 never comes out, so that a half circle keeps its sense.
    if (std::fabs(arco.Bulge - 1) < 0.1)
        arco.Bulge += 1e-7;

    // The end tangent passes through the point where both tangents meet. In a half circle they are
    // parallel, so the direction is simply reversed; beyond it they meet behind the start, hence
    // the negative n.
    if (std::fabs(incluso - kPi) > 1e-7) {
        double n = std::fabs(std::tan(incluso / 2) * arco.Raggio);
        if (incluso > kPi)
            n = -n;
        const double te = e0 + n * std::cos(direzione);
        const double tn = n0 + n * std::sin(direzione);
        const double verso = AngoloDirezione(te, tn, e1, n1, tol);
        arco.DirezioneFinale = NormalizzaAngolo(incluso < kPi ? verso : verso + kPi);
    } else {
        arco.DirezioneFinale = NormalizzaAngolo(direzione + kPi);
    }
    return arco;
}

double CalcolaBulgeDaArco(double ce, double cn, double es, double ns, double ee, double ne, bool divisionBy0, double tol)
{
    // Counter-clockwise travel leaves the start a quarter turn left of the radius.
    const double tangente = NormalizzaAngolo(AngoloDirezione(ce, cn, es, ns, tol) + kPi / 2);
    return ArcoTangenteDaDuePunti(tangente, es, ns, ee, ne, divisionBy0, tol).Bulge;
}

// The plain difference may give the rest of the circle; the bulge's size picks the right part.
// Bulge 0.414 from 0 to 90 degrees first gives 270, then 90.
double AngoloArcoDaBulge(double bulge, double inizio, double fine)
{
    double g = bulge > 0 ? (fine > inizio ? inizio + kDuePi : inizio) - fine
                         : (fine < inizio ? fine + kDuePi : fine) - inizio;
    const double b = std::fabs(bulge);
    if ((g > kPi && b < 1) || (g < kPi && b > 1))
        g = kDuePi - g;
    return g;
}

double LunghezzaArcoDaBulge(double bulge, double raggio, double inizio, double fine)
{
    return raggio * AngoloArcoDaBulge(bulge, inizio, fine);
}

}  // namespace cad
