/*
 * Tests, measures and cuts elliptic arcs by working in polar form around the centre, with angles
 * counted from the major axis. Each public routine on an Ellisse first derives the half-axes and
 * the rotation, then compares a point's distance from the centre with the curve's radius in that
 * direction. Arc ends are given as parameters and are turned into polar directions before any
 * comparison. The line cut solves in the ellipse's own frame and passes its results through the
 * same on-curve test.
 */
#include "cad/selection/geometria_ellisse.h"

#include "cad/geometry/geometria_piana.h"

#include <cmath>

namespace cad {

namespace {

struct Assi {
    double A = 0, B = 0, theta = 0;
};

Assi assi(const Ellisse &e)
{
    const double a = Distanza2D(0, 0, e.AsseEst, e.AsseNord);
    return {a, a * e.Rapporto, AngoloDirezione(0, 0, e.AsseEst, e.AsseNord)};
}

double raggioPolare(const Assi &s, double w)
{
    // Gives A at w = 0 and B at a quarter turn. Both half-axes must be nonzero, or the quotient
    // can become 0/0.
    const double sw = std::sin(w), cw = std::cos(w);
    return s.A * s.B / std::sqrt(s.A * s.A * sw * sw + s.B * s.B * cw * cw);
}

// Whether the arc spans the polar direction w (measured from the major axis); both ends count.
bool nellArco(const Ellisse &e, const Assi &s, double w)
{
    const double is = NormalizzaAngolo(e.Inizio), fs = NormalizzaAngolo(e.Fine);
    // A parameter is not a direction unless the axes are equal: with A = 4 and B = 2, the
    // parameter 45 degrees lies at about 26.6 degrees.
    const double ps = AngoloDirezione(0, 0, s.A * std::cos(is), s.B * std::sin(is));
    const double pe = AngoloDirezione(0, 0, s.A * std::cos(fs), s.B * std::sin(fs));
    if (pe > ps)
        return ps <= w && w <= pe;
    // Here the arc runs through direction 0, so either side will do. Equal ends accept every
    // direction.
    return w >= ps || w <= pe;
}

double direzionePolare(const Ellisse &e, const Assi &s, double est, double nord)
{
    return NormalizzaAngolo(AngoloDirezione(e.CentroEst, e.CentroNord, est, nord) - s.theta);
}

}  // namespace

// The record's second point is used as the axis vector from the centre, not as a position.
Ellisse EllisseDaRecord(const InfoEntita &r) { return {r.Est1, r.Nord1, r.Est2, r.Nord2, r.Val1, r.Ang1, r.Ang2}; }

PuntoPiano PuntoSuEllisse(double maggiore, double minore, double rotazione, double ce, double cn, double t)
{
    const double x = maggiore * std::cos(t), y = minore * std::sin(t);
    const double rho = Distanza2D(0, 0, x, y), phi = AngoloDirezione(0, 0, x, y);
    return {ce + rho * std::cos(phi + rotazione), cn + rho * std::sin(phi + rotazione)};
}

bool VerificaPuntoSuEllisse(const Ellisse &e, double est, double nord, double tol)
{
    const Assi s = assi(e);
    const double d = Distanza2D(e.CentroEst, e.CentroNord, est, nord);
    const double w = direzionePolare(e, s, est, nord);
    // The gap is taken along the ray from the centre, not at right angles to the curve.
    return std::fabs(raggioPolare(s, w) - d) < tol && nellArco(e, s, w);
}

double PuntoEllisseVersoPunto(const Ellisse &e, double est, double nord)
{
    const Assi s = assi(e);
    const double d = Distanza2D(e.CentroEst, e.CentroNord, est, nord);
    const double w = direzionePolare(e, s, est, nord);
    if (nellArco(e, s, w))
        return std::fabs(d - raggioPolare(s, w));
    const PuntoPiano a = PuntoSuEllisse(s.A, s.B, s.theta, e.CentroEst, e.CentroNord, e.Inizio);
    const PuntoPiano b = PuntoSuEllisse(s.A, s.B, s.theta, e.CentroEst, e.CentroNord, e.Fine);
    return std::min(Distanza2D(est, nord, a.Est, a.Nord), Distanza2D(est, nord, b.Est, b.Nord));
}

PuntiIntersezione IntersecaRettaEllisse(const Ellisse &e, double e1, double n1, double e2, double n2, bool limita)
{
    const Assi s = assi(e);
    const double c = std::cos(s.theta), sn = std::sin(s.theta);
    // Local coordinates: centre at the origin, major axis along x.
    const auto locX = [&](double est, double nord) { return c * (est - e.CentroEst) + sn * (nord - e.CentroNord); };
    const auto locY = [&](double est, double nord) { return -sn * (est - e.CentroEst) + c * (nord - e.CentroNord); };
    const double x1 = locX(e1, n1), y1 = locY(e1, n1), x2 = locX(e2, n2), y2 = locY(e2, n2);
    const double A = s.A, B = A * e.Rapporto;
    double px[2] = {0, 0}, py[2] = {0, 0};
    int n = 0;
    // A line almost parallel to the local y axis has no usable slope, so it is handled apart.
    // Otherwise y = m x + q0 goes into the ellipse equation: A = 2, B = 1 and y = 0 give delta =
    // 16 and x = ±2.
    if (std::fabs(x2 - x1) >= 1e-7) {
        const double m = (y2 - y1) / (x2 - x1), q0 = y1 - x1 * m;
        const double p = 2 * A * A * m * q0, q = B * B + A * A * m * m;
        const double delta = p * p - 4 * q * (A * A * q0 * q0 - A * A * B * B);
        if (delta == 0) {
            px[0] = -p / (2 * q), py[0] = q0 + m * px[0], n = 1;
        } else if (delta > 0) {
            px[0] = (std::sqrt(delta) - p) / (2 * q), py[0] = q0 + m * px[0];
            px[1] = (-p - std::sqrt(delta)) / (2 * q), py[1] = q0 + m * px[1];
            n = 2;
        }
    } else if (x1 == A || x1 == -A) {
        px[0] = x1, n = 1;
    } else if (-A < x1 && x1 < A) {
        // For x1 = 0, A = 2 and ratio 0.5, h is 1.
        const double h = e.Rapporto * std::sqrt(A * A - x1 * x1);
        px[0] = px[1] = x1, py[0] = h, py[1] = -h, n = 2;
    }
    PuntoPiano punti[2];
    for (int k = 0; k < 2; ++k)
        punti[k] = {e.CentroEst + px[k] * c - py[k] * sn, e.CentroNord + px[k] * sn + py[k] * c};
    const double me = (e1 + e2) / 2, mn = (n1 + n2) / 2, meta = Distanza2D(e1, n1, e2, n2) / 2;
    const auto accettato = [&](const PuntoPiano &pt) {
        // The point is already on the line, so being no farther from the midpoint than half the
        // length puts it on the segment.
        if (limita && Distanza2D(me, mn, pt.Est, pt.Nord) > meta + 1e-7)
            return false;
        return VerificaPuntoSuEllisse(e, pt.Est, pt.Nord, 1e-7);
    };
    // The second point is judged first, so that n is right when the first is accepted. If only the
    // second passes, the last return moves it to the front.
    if (n == 2 && !accettato(punti[1]))
        n = 1;
    if (n == 0)
        return {};
    if (accettato(punti[0]))
        return {n, punti[0], n == 2 ? punti[1] : PuntoPiano{}};
    if (n == 1)
        return {};
    return {1, punti[1], {}};
}

}  // namespace cad
