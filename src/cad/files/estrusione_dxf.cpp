#include "cad/files/estrusione_dxf.h"

#include "cad/geometry/geometria_piana.h"

#include <cmath>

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

double scalare(Vettore a, Vettore b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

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

EstrusioneDXF::Ellisse EstrusioneDXF::ellisse(double raggio, double inizio, double fine) const
{
    // The major axis is the plane's horizontal direction; the minor one, shortened by the tilt,
    // runs on the left of it when the normal points up and on the right when it points down.
    const Vettore n = unitario({x, y, z});
    Vettore ax, ay;
    assi(n, ax, ay);
    const Vettore u = unitario({-n.y, n.x, 0});
    const double fase = std::atan2(scalare(u, ay), scalare(u, ax));
    double t1 = inizio - fase, t2 = fine - fase;
    if (n.z < 0) {
        const double t = t1;
        t1 = -t2;
        t2 = -t;
    }
    return {raggio * u.x, raggio * u.y, std::fabs(n.z), NormalizzaAngolo(t1), NormalizzaAngolo(t2)};
}

}  // namespace cad
