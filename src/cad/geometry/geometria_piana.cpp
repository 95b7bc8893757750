/*
 * Measures directions and distances in the plane and converts angles between the internal form and
 * the user's unit. Distances to segments, circles and arcs are found by locating the nearest point
 * first, mostly through AngoloDirezione, and measuring to it with Distanza2D; distances to endless
 * lines come from the line's equation. The functions share no state. DistanzaPuntoSegmento relies
 * on the intersection functions, which themselves call back here for directions and arc distances.
 */
#include "cad/geometry/geometria_piana.h"

#include "cad/base/numeri.h"
#include "cad/geometry/intersezioni.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

constexpr double kPi = std::numbers::pi;

// The direction of (de, dn) by its quadrant; `verticale` when de counts as zero.
double direzione(double de, double dn, bool verticale)
{
    if (verticale)
        return dn > 0 ? kPi / 2 : (dn < 0 ? 3 * kPi / 2 : 0);
    // The arctangent covers only the east half, so a westward direction gets half a turn and a
    // south-east one a full turn: (-1, -1) gives π/4 + π = 5π/4, (1, -1) gives -π/4 + 2π = 7π/4.
    double t = std::atan(dn / de);
    if (de < 0)
        t += kPi;
    else if (dn < 0)
        t += kDuePi;
    return t;
}

}  // namespace

double AngoloDirezione(double e1, double n1, double e2, double n2, double tol)
{
    double t = direzione(e2 - e1, n2 - n1, std::fabs(e2 - e1) < tol);
    if (t > kDuePi)
        t -= kDuePi;
    if (t < 0)
        t += kDuePi;
    return t;
}

double AngoloDirezioneEsatto(double n1, double e1, double n2, double e2)
{
    return direzione(e2 - e1, n2 - n1, e2 - e1 == 0);
}

double Distanza2D(double e1, double n1, double e2, double n2) { return std::hypot(e2 - e1, n2 - n1); }

double Distanza3D(double e1, double n1, double q1, double e2, double n2, double q2)
{
    return std::sqrt((e2 - e1) * (e2 - e1) + (n2 - n1) * (n2 - n1) + (q2 - q1) * (q2 - q1));
}

double DistanzaPuntoRettaDuePunti(double e0, double n0, double e1, double n1, double e2, double n2, double tol)
{
    const double a = n2 - n1;
    const double b = e1 - e2;
    if (std::fabs(a) < tol && std::fabs(b) < tol)
        return Distanza2D(e1, n1, e0, n0);
    const double c = (e2 - e1) * n1 - (n2 - n1) * e1;
    return std::fabs(a * e0 + b * n0 + c) / std::sqrt(a * a + b * b);
}

double DistanzaPuntoRetta(double e0, double n0, double e1, double n1, double angolo, double tol)
{
    const double es = e1 + 100 * std::cos(angolo);
    const double ns = n1 + 100 * std::sin(angolo);
    const double a = ns - n1;
    const double b = es - e1;
    if (std::fabs(a) < tol && std::fabs(b) < tol)
        return Distanza2D(e0, n0, e1, n1);
    return std::fabs(a * e0 - b * n0 + (b * n1 - a * e1)) / std::sqrt(a * a + b * b);
}

double DistanzaPuntoSegmento(double e0, double n0, double e1, double n1, double e2, double n2, double tol)
{
    // The foot of the perpendicular counts only when it lies on the segment, else the nearer end
    // does: for the segment (0, 0) to (10, 0), point (5, 3) gives 3 and point (13, 4) gives 5, its
    // distance from the second end.
    const double direzione = AngoloDirezione(e1, n1, e2, n2, tol);
    PuntoPiano piede;
    if (IntersecaSegmentoRetta(piede, e0, n0, direzione + kPi / 2, e1, n1, e2, n2, tol))
        return Distanza2D(e0, n0, piede.Est, piede.Nord);
    return std::min(Distanza2D(e0, n0, e1, n1), Distanza2D(e0, n0, e2, n2));
}

double DistanzaPuntoCerchio(double e0, double n0, double ce, double cn, double raggio, double tol)
{
    const double d = AngoloDirezione(ce, cn, e0, n0, tol);
    return Distanza2D(e0, n0, ce + raggio * std::cos(d), cn + raggio * std::sin(d));
}

double DistanzaPuntoArco(double e0, double n0, double ce, double cn, double inizio, double fine, double raggio,
                         double tol)
{
    double theta = AngoloDirezione(ce, cn, e0, n0, tol);
    if (theta < inizio)
        theta += kDuePi;
    // Start, end and point are put on one rising scale: for an arc from 3π/2 to π/2 the end
    // becomes 5π/2 and a point at π/4 is tested as 9π/4, so it falls inside.
    const double fineArco = inizio > fine ? fine + kDuePi : fine;
    if (inizio <= theta && theta <= fineArco)
        return Distanza2D(e0, n0, ce + raggio * std::cos(theta), cn + raggio * std::sin(theta));
    return std::min(Distanza2D(e0, n0, ce + raggio * std::cos(inizio), cn + raggio * std::sin(inizio)),
                    Distanza2D(e0, n0, ce + raggio * std::cos(fine), cn + raggio * std::sin(fine)));
}

double ConvertiAngoloUtente(const UnitaAngoli &unita, int direzione, double angolo, double tol)
{
    const bool orario = unita.Senso == 1;
    const double zero = unita.DirezioneZero * kPi / 2;
    // With the zero at north (DirezioneZero 1) and clockwise angles, a user angle worth π/2
    // becomes π/2 - π/2 = 0, which is east; direction 1 undoes this.
    if (direzione == 0) {
        double v = angolo * unita.Fattore;
        if (orario)
            v = -v;
        v = ArrotondaVariante(zero + v, 8);
        if (v < 0)
            v += kDuePi;
        if (v >= kDuePi)
            v -= kDuePi;
        return v;
    }
    if (direzione == 1) {
        double v = angolo - zero;
        if (orario)
            v = -v;
        if (v >= kDuePi)
            v -= kDuePi;
        if (v < 0)
            v += kDuePi;
        if (std::fabs(v) < tol)
            v = 0;
        return v / unita.Fattore;
    }
    return angolo;
}

double NormalizzaAngolo(double angolo)
{
    // An infinite angle would keep the loops below running for ever.
    if (!std::isfinite(angolo))
        return angolo;
    // Far-off values are brought near first, so that the loops below stay short.
    if (std::fabs(angolo) > 1000 * kDuePi)
        angolo = std::fmod(angolo, kDuePi);
    while (angolo > kDuePi)
        angolo -= kDuePi;
    while (angolo < 0)
        angolo += kDuePi;
    return angolo;
}

bool AngoloPrecede(double a, double b)
{
    // Angles more than half a turn apart are taken to straddle the seam: with a = 0.1 and b = 6.2,
    // a becomes about 6.38 and b precedes it.
    if (std::fabs(a - b) > kPi) {
        if (a < b)
            a += kDuePi;
        else
            b += kDuePi;
    }
    return b < a;
}

int SettoreOrientamento(double angolo)
{
    if (angolo < 0)
        angolo += kDuePi;
    else if (angolo > kDuePi)
        angolo -= kDuePi;
    // Counter-clockwise from east: the eighth centred on each compass point.
    constexpr int kSettori[] = {1, 0, 7, 6, 5, 4, 3};
    for (int k = 0; k < 7; ++k)
        if (angolo >= (2 * k + 1) * kPi / 8 && angolo < (2 * k + 3) * kPi / 8)
            return kSettori[k];
    // East straddles the seam, so it is what no interval above holds.
    return 2;
}

}  // namespace cad
