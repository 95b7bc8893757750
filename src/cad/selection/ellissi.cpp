/*
 * Crosses two elliptic arcs by looking for the mixes of their two conic equations that break up
 * into straight lines, since those lines pass through the common points. IntersecaEllissi first
 * rescales so that ellipse 1 has its centre at the origin and a major half-axis of 1.
 * IntersecaConiche then finds the mixes with a cubic, splits each into lines and cuts them with
 * ellipse 1 seen as a unit circle. Candidates must pass a test on the other ellipse and then on
 * both arcs. Matrices act on row vectors, so each shift, turn or scale is applied after those
 * already in the matrix.
 */
#include "cad/selection/ellissi.h"

#include "cad/geometry/geometria_piana.h"
#include "cad/draw/ellisse.h"

#include <array>
#include <cmath>

namespace cad {

namespace {

using M3 = std::array<std::array<double, 3>, 3>;

M3 matrice(const Conica &c) { return {{{c.A, c.B, c.D}, {c.B, c.C, c.E}, {c.D, c.E, c.F}}}; }
// Reads only the upper triangle, so the matrix must be symmetric.
Conica conica(const M3 &m) { return {m[0][0], m[0][1], m[1][1], m[0][2], m[1][2], m[2][2]}; }

double det(const M3 &m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
           + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

M3 aggiunta(const M3 &m)
{
    M3 a{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Indices that wrap modulo 3 give each cofactor its sign without a separate factor,
            // and taking rows from j and columns from i does the transposing. For i = 0, j = 1
            // this is m21 m02 - m22 m01.
            const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
            a[i][j] = m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
        }
    return a;
}

double tracciaProdotto(const M3 &p, const M3 &q)
{
    double t = 0;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            t += p[i][k] * q[k][i];
    return t;
}

// A zero divisor gives 0 instead of an infinity or NaN; the comparison is exact, so tiny divisors
// still divide.
double dividi(double a, double b) { return b == 0 ? 0 : a / b; }

constexpr double kPi = 3.14159265358979323846;

// The straight lines (two points each) of a degenerate conic.
std::vector<std::pair<PuntoPiano, PuntoPiano>> rette(const Conica &c)
{
    std::vector<std::pair<PuntoPiano, PuntoPiano>> r;
    if (QuasiZero(c.A) && QuasiZero(c.B) && QuasiZero(c.C)) {
        if (std::fabs(c.D) > std::fabs(c.E))
            r.push_back({{-c.F / (2 * c.D), 0}, {-(c.F + 2 * c.E) / (2 * c.D), 1}});
        else if (c.E != 0)
            r.push_back({{0, -c.F / (2 * c.E)}, {1, -(c.F + 2 * c.D) / (2 * c.E)}});
        return r;
    }
    // The angle of the axes, whose turn removes the xy term. The larger of 2B and A - C is the
    // divisor, which keeps the quotient within ±1; A = C with B = 1 gives 45 degrees.
    const double phi = std::fabs(2 * c.B) >= std::fabs(c.A - c.C) ? (kPi / 2 - std::atan(dividi(c.A - c.C, 2 * c.B))) / 2
                                                                  : std::atan(dividi(2 * c.B, c.A - c.C)) / 2;
    MatriceAffine2D giro;
    RuotaMatrice2D(giro, -phi);
    MatriceAffine2D indietro;
    RuotaMatrice2D(indietro, phi);
    // A zero here means parallel or coincident lines. After the turn one square term is left, and
    // each real root is the fixed coordinate of one line; no real root gives no line.
    if (QuasiZero(c.B * c.B - c.A * c.C)) {
        const Conica g = TrasformaConica(c, giro);
        if (QuasiZero(g.C)) {
            for (double x : RisolviQuadratica(g.F, 2 * g.D, g.A))
                r.push_back({TrasformaPunto2D({x, -1}, indietro), TrasformaPunto2D({x, 1}, indietro)});
        } else {
            for (double y : RisolviQuadratica(g.F, 2 * g.E, g.C))
                r.push_back({TrasformaPunto2D({-1, y}, indietro), TrasformaPunto2D({1, y}, indietro)});
        }
        return r;
    }
    const double den = c.B * c.B - c.A * c.C;
    // The centre, where both partial derivatives vanish. For (x - 1)(y - 2) = 0, B = 0.5, D = -1
    // and E = -0.5, so den = 0.25 and the centre is (1, 2).
    const double x0 = (c.C * c.D - c.B * c.E) / den, y0 = (c.E * c.A - c.D * c.B) / den;
    MatriceAffine2D sposta;
    TraslaMatrice2D(sposta, -x0, -y0);
    RuotaMatrice2D(sposta, -phi);
    const Conica g = TrasformaConica(c, sposta);
    // Around its centre the conic is A x² + C y² = 0, with lines along (s1, s2) and (s1, -s2). A =
    // 1, C = -4 gives 1 and 0.5, the lines y = ±x/2. With equal signs only the centre is real, yet
    // two lines still come out; the later tests on the ellipses sift their points.
    double s1 = std::sqrt(std::fabs(dividi(1, g.A))), s2 = std::sqrt(std::fabs(dividi(1, g.C)));
    const double massimo = std::max(s1, s2);
    if (massimo > 0)
        s1 /= massimo, s2 /= massimo;
    MatriceAffine2D ritorno;
    RuotaMatrice2D(ritorno, phi);
    TraslaMatrice2D(ritorno, x0, y0);
    r.push_back({TrasformaPunto2D({s1, s2}, ritorno), TrasformaPunto2D({-s1, -s2}, ritorno)});
    r.push_back({TrasformaPunto2D({s1, -s2}, ritorno), TrasformaPunto2D({-s1, s2}, ritorno)});
    return r;
}

}  // namespace

void TraslaMatrice2D(MatriceAffine2D &m, double dx, double dy)
{
    m.tx += dx;
    m.ty += dy;
}

// Turns each row as a vector, the translation included, so the turn is about the origin. To turn
// about another centre, shift it to the origin first.
void RuotaMatrice2D(MatriceAffine2D &m, double t)
{
    const double c = std::cos(t), s = std::sin(t);
    const auto gira = [&](double &u, double &v) {
        const double nu = u * c - v * s, nv = v * c + u * s;
        u = nu, v = nv;
    };
    gira(m.m11, m.m12);
    gira(m.m21, m.m22);
    gira(m.tx, m.ty);
}

void ScalaMatrice2D(MatriceAffine2D &m, double sx, double sy)
{
    m.m11 *= sx, m.m21 *= sx, m.tx *= sx;
    m.m12 *= sy, m.m22 *= sy, m.ty *= sy;
}

PuntoPiano TrasformaPunto2D(const PuntoPiano &p, const MatriceAffine2D &m)
{
    return {p.Est * m.m11 + p.Nord * m.m21 + m.tx, p.Est * m.m12 + p.Nord * m.m22 + m.ty};
}

// The order is fixed: centre to the origin, major axis onto x, then both half-axes to 1. With
// centre (3, 0), a = 2 and theta = 0, the point (5, 0) goes to (2, 0) and then to (1, 0).
MatriceAffine2D MatriceEllisseACerchio(const EllisseNormalizzata &e)
{
    MatriceAffine2D m;
    TraslaMatrice2D(m, -e.x, -e.y);
    RuotaMatrice2D(m, -e.theta);
    ScalaMatrice2D(m, dividi(1, e.a), dividi(1, e.b));
    return m;
}

// Undoes MatriceEllisseACerchio by taking the opposite steps in reverse order.
MatriceAffine2D MatriceCerchioAEllisse(const EllisseNormalizzata &e)
{
    MatriceAffine2D m;
    ScalaMatrice2D(m, e.a, e.b);
    RuotaMatrice2D(m, e.theta);
    TraslaMatrice2D(m, e.x, e.y);
    return m;
}

// Scaled so that the left side is -1 at the centre and 0 on the curve. Both half-axes must be
// nonzero. For a = 2, b = 1, theta = 0 and centre (3, 0), F = 9/4 - 1 = 1.25.
Conica CoefficientiConicaEllisse(const EllisseNormalizzata &e)
{
    const double c = std::cos(e.theta), s = std::sin(e.theta);
    const double a2 = e.a * e.a, b2 = e.b * e.b, cx = e.x, cy = e.y;
    Conica k;
    k.A = c * c / a2 + s * s / b2;
    k.B = (b2 - a2) * 2 * c * s / (2 * a2 * b2);
    k.C = c * c / b2 + s * s / a2;
    k.D = -(k.B * cy + k.A * cx);
    k.E = -(k.B * cx + k.C * cy);
    k.F = (cx * cx + cy * cy) * (1 / a2 + 1 / b2) / 2 - 1 + (c * c - s * s) * (cx * cx - cy * cy) * (1 / a2 - 1 / b2) / 2
          + 2 * c * s * (1 / a2 - 1 / b2) * cx * cy;
    return k;
}

Conica TrasformaConica(const Conica &c, const MatriceAffine2D &t)
{
    // The inverse of T as a 3x3 matrix of rows with last column (0, 0, 1).
    const double d = t.m11 * t.m22 - t.m12 * t.m21;
    const double i11 = dividi(t.m22, d), i12 = dividi(-t.m12, d), i21 = dividi(-t.m21, d), i22 = dividi(t.m11, d);
    const double itx = -(t.tx * i11 + t.ty * i21), ity = -(t.tx * i12 + t.ty * i22);
    const M3 n = {{{i11, i12, 0}, {i21, i22, 0}, {itx, ity, 1}}};
    const M3 m = matrice(c);
    // A new point p comes from p N in the old plane, so the new matrix is N M Nᵀ. Moving the unit
    // circle by tx = 3 gives D = -3 and F = 8.
    M3 nm{}, r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                nm[i][j] += n[i][k] * m[k][j];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r[i][j] += nm[i][k] * n[j][k];
    return conica(r);
}

bool QuasiZero(double x) { return std::fabs(x) < kTolleranzaGeometrica / 100; }

// c2 must not be 0. A discriminant near zero counts as one double root, given once; x² - 3x + 2
// gives 2 and 1.
std::vector<double> RisolviQuadratica(double c0, double c1, double c2)
{
    const double disc = c1 * c1 - 4 * c2 * c0;
    if (QuasiZero(disc))
        return {-c1 / (2 * c2)};
    if (disc > 0)
        return {(std::sqrt(disc) - c1) / (2 * c2), (-c1 - std::sqrt(disc)) / (2 * c2)};
    return {};
}

double RadiceCubica(double x)
{
    if (std::fabs(x) < kTolleranzaGeometrica)
        return 0;
    // The sign is taken out first because std::pow gives NaN for a negative base with a fractional
    // exponent.
    return x > 0 ? std::pow(x, 1.0 / 3) : -std::pow(-x, 1.0 / 3);
}

std::vector<double> RisolviCubica(double a0, double a1, double a2, double a3)
{
    // With x = t - b/3 the cubic becomes t³ + 3 p3 t + 2q = 0, and the sign of disc tells the
    // number of real roots. For x³ - 6x² + 11x - 6, q = 0 and p3 = -1/3, so disc is negative and t
    // = 1, 0, -1 gives 3, 2, 1.
    const double b = a2 / a3, c = a1 / a3, d = a0 / a3;
    const double q = (2 * b * b * b / 27 - b * c / 3 + d) / 2;
    const double p3 = (c - b * b / 3) / 3;
    const double disc = q * q + p3 * p3 * p3;
    std::vector<double> t;
    if (QuasiZero(disc)) {
        if (QuasiZero(q)) {
            t = {0};
        } else {
            const double m = RadiceCubica(-q);
            t = {2 * m, -m};
        }
    } else if (disc > 0) {
        t = {RadiceCubica(std::sqrt(disc) - q) - RadiceCubica(q + std::sqrt(disc))};
    } else {
        // A negative disc forces p3 below 0, so both square roots are real and the cosine lies
        // within ±1.
        const double phi = std::acos(-q / std::sqrt(-p3 * p3 * p3)) / 3, m = 2 * std::sqrt(-p3);
        t = {m * std::cos(phi), -m * std::cos(phi + kPi / 3), -m * std::cos(phi - kPi / 3)};
    }
    for (double &x : t)
        x -= b / 3;
    return t;
}

std::vector<PuntoPiano> IntersecaLineaCerchio(const PuntoPiano &p1, const PuntoPiano &p2, double ce, double cn,
                                              double raggio)
{
    const double dx = p2.Est - p1.Est, dy = p2.Nord - p1.Nord;
    const double A = dx * dx + dy * dy;
    const double B = 2 * (dx * (p1.Est - ce) + dy * (p1.Nord - cn));
    const double C = (p1.Est - ce) * (p1.Est - ce) + (p1.Nord - cn) * (p1.Nord - cn) - raggio * raggio;
    const double disc = B * B - 4 * A * C;
    // Comparisons with NaN are false, hence the separate finite test. Two equal points give A = B
    // = 0, so disc is 0 and they stop here too.
    if (!std::isfinite(disc) || disc <= 0)
        return {};
    const double t1 = dividi(std::sqrt(disc) - B, 2 * A), t2 = dividi(-B - std::sqrt(disc), 2 * A);
    return {{p1.Est + t1 * dx, p1.Nord + t1 * dy}, {p1.Est + t2 * dx, p1.Nord + t2 * dy}};
}

std::vector<PuntoPiano> IntersecaConiche(const EllisseNormalizzata &e1, const EllisseNormalizzata &e2)
{
    const MatriceAffine2D t1 = MatriceEllisseACerchio(e1), t2 = MatriceEllisseACerchio(e2);
    const MatriceAffine2D t1inv = MatriceCerchioAEllisse(e1);
    const M3 m1 = matrice(CoefficientiConicaEllisse(e1)), m2 = matrice(CoefficientiConicaEllisse(e2));
    // The coefficients of det(M1 + λ M2) in rising powers of λ; each root is a mix that
    // degenerates into lines.
    const double a0 = det(m1), a1 = tracciaProdotto(aggiunta(m1), m2), a2 = tracciaProdotto(aggiunta(m2), m1),
                 a3 = det(m2);
    std::vector<PuntoPiano> buffer;
    if (a3 == 0)
        return buffer;
    for (double lambda : RisolviCubica(a0, a1, a2, a3)) {
        M3 m{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = m1[i][j] + lambda * m2[i][j];
        for (const auto &[p, q] : rette(conica(m)))
            for (const PuntoPiano &x : IntersecaLineaCerchio(TrasformaPunto2D(p, t1), TrasformaPunto2D(q, t1), 0, 0, 1))
                buffer.push_back(TrasformaPunto2D(x, t1inv));
    }
    std::vector<PuntoPiano> restano;
    // In the plane where ellipse 2 is the unit circle, a common point must lie within 0.001 of
    // distance 1 from the origin.
    for (const PuntoPiano &p : buffer) {
        const PuntoPiano u = TrasformaPunto2D(p, t2);
        if (u.Est < 2 && u.Nord < 2 && std::fabs(1 - std::sqrt(u.Est * u.Est + u.Nord * u.Nord)) < 0.001)
            restano.push_back(p);
    }
    return restano;
}

int IntersecaEllissi(PuntoPiano *punti, int capacita, double ce1, double cn1, double ae1, double an1, double rapporto1,
                     double inizio1, double fine1, double ce2, double cn2, double ae2, double an2, double rapporto2,
                     double inizio2, double fine2)
{
    const double r = Distanza2D(0, 0, ae1, an1);
    if (r == 0)
        return 0;
    const EllisseNormalizzata e1{0, 0, 0, 1, rapporto1, AngoloDirezione(0, 0, ae1, an1)};
    const double a2 = Distanza2D(0, 0, ae2, an2) / r;
    EllisseNormalizzata e2{(ce2 - ce1) / r, (cn2 - cn1) / r, 0, a2, a2 * rapporto2, AngoloDirezione(0, 0, ae2, an2)};
    // The shift touches only the conic being solved: arco2 keeps the true centre, and its
    // tolerance of 0.002 is wider than the shift.
    if (std::fabs(e2.x - e1.x) < kTolleranzaGeometrica)
        e2.x += 0.001;
    std::vector<PuntoPiano> tutti = IntersecaConiche(e1, e2);
    // Solved again with the roles exchanged, so a point missed one way can be found the other; the
    // loop below drops repeats.
    for (const PuntoPiano &p : IntersecaConiche(e2, e1))
        tutti.push_back(p);
    const Ellisse arco1{0, 0, ae1 / r, an1 / r, rapporto1, inizio1, fine1};
    const Ellisse arco2{(ce2 - ce1) / r, (cn2 - cn1) / r, ae2 / r, an2 / r, rapporto2, inizio2, fine2};
    int n = 0;
    std::vector<PuntoPiano> tenuti;
    for (const PuntoPiano &p : tutti) {
        bool doppio = false;
        for (const PuntoPiano &q : tenuti)
            doppio = doppio || (std::fabs(q.Est - p.Est) < 0.001 && std::fabs(q.Nord - p.Nord) < 0.001);
        if (doppio || !VerificaPuntoSuEllisse(arco1, p.Est, p.Nord, 0.002)
            || !VerificaPuntoSuEllisse(arco2, p.Est, p.Nord, 0.002))
            continue;
        // Kept even when the output is full, while n stops at capacita. Tolerances apply in units
        // of r; the scale and the centre of ellipse 1 return only on writing.
        tenuti.push_back(p);
        if (n < capacita)
            punti[n++] = {p.Est * r + ce1, p.Nord * r + cn1};
    }
    return n;
}

}  // namespace cad
