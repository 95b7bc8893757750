#include "cad/files/estrusione_dxf.h"

#include "cad/geometry/geometria_piana.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {

struct Vettore {
    double x, y, z;
};

Vettore unitario(Vettore v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? Vettore{v.x / l, v.y / l, v.z / l} : Vettore{0, 0, 1};
}

Vettore vettoriale(Vettore a, Vettore b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The axes of the plane's own system by the arbitrary axis rule.
void assi(Vettore n, Vettore &ax, Vettore &ay)
{
    constexpr double kSoglia = 1.0 / 64;
    ax = std::fabs(n.x) < kSoglia && std::fabs(n.y) < kSoglia ? unitario({n.z, 0, -n.x}) : unitario({-n.y, n.x, 0});
    ay = unitario(vettoriale(n, ax));
}

}  // namespace

bool EstrusioneDXF::codice(int codice, double valore)
{
    switch (codice) {
    case 210: x = valore; return true;
    case 220: y = valore; return true;
    case 230: z = valore; return true;
    default: return false;
    }
}

bool EstrusioneDXF::standard() const { return verticale() && z > 0; }

bool EstrusioneDXF::verticale() const
{
    const Vettore n = unitario({x, y, z});
    return std::fabs(n.x) < 1e-12 && std::fabs(n.y) < 1e-12;
}

void EstrusioneDXF::nelMondo(double &est, double &nord, double &quota) const
{
    if (standard())
        return;
    const Vettore n = unitario({x, y, z});
    Vettore ax, ay;
    assi(n, ax, ay);
    const double e = est, q = nord, h = quota;
    est = e * ax.x + q * ay.x + h * n.x;
    nord = e * ax.y + q * ay.y + h * n.y;
    quota = e * ax.z + q * ay.z + h * n.z;
}

double EstrusioneDXF::angolo(double angolo) const
{
    if (standard())
        return angolo;
    const Vettore n = unitario({x, y, z});
    Vettore ax, ay;
    assi(n, ax, ay);
    const double c = std::cos(angolo), s = std::sin(angolo);
    return NormalizzaAngolo(std::atan2(c * ax.y + s * ay.y, c * ax.x + s * ay.x));
}

namespace {

// The curve centre + p cos t + q sin t in plan (p and q the plan parts of two conjugate
// semi-diameters) as an ellipse of the drawing: major semi-axis, the minor one on its left, and
// the parameter turned to run from that axis.
EstrusioneDXF::Ellisse inPianta(double px, double py, double qx, double qy, double inizio, double fine)
{
    // The principal axes lie at the parameter t0 where the two diameters turn orthogonal.
    const double t0 = 0.5 * std::atan2(2 * (px * qx + py * qy), px * px + py * py - qx * qx - qy * qy);
    const double c = std::cos(t0), s = std::sin(t0);
    double ax = px * c + qx * s, ay = py * c + qy * s;    // at t0
    double bx = -px * s + qx * c, by = -py * s + qy * c;  // a quarter turn on
    double fase = t0;
    if (std::hypot(bx, by) > std::hypot(ax, ay)) {
        // The longer one is the major axis: a quarter turn on, the other one reversed.
        const double x = ax, y = ay;
        ax = bx, ay = by;
        bx = -x, by = -y;
        fase += std::numbers::pi / 2;
    }
    const double a = std::hypot(ax, ay), b = std::hypot(bx, by);
    double t1 = inizio - fase, t2 = fine - fase;
    if (ax * by - ay * bx < 0) {
        // The minor axis on the right: the parameter runs the other way.
        const double t = t1;
        t1 = -t2;
        t2 = -t;
    }
    return {ax, ay, a > 0 ? b / a : 0, NormalizzaAngolo(t1), NormalizzaAngolo(t2)};
}

}  // namespace

EstrusioneDXF::Ellisse EstrusioneDXF::ellisse(double raggio, double inizio, double fine) const
{
    const Vettore n = unitario({x, y, z});
    Vettore ax, ay;
    assi(n, ax, ay);
    return inPianta(raggio * ax.x, raggio * ax.y, raggio * ay.x, raggio * ay.y, inizio, fine);
}

EstrusioneDXF::Ellisse EstrusioneDXF::ellisseDaAsse(double est, double nord, double quota, double rapporto,
                                                    double inizio, double fine) const
{
    const Vettore n = unitario({x, y, z});
    const Vettore minore = vettoriale(n, {est, nord, quota});
    return inPianta(est, nord, rapporto * minore.x, rapporto * minore.y, inizio, fine);
}

}  // namespace cad
