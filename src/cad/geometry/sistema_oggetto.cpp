#include "cad/geometry/sistema_oggetto.h"

#include "cad/geometry/geometria_piana.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {

Vettore3D unitario(Vettore3D v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? Vettore3D{v.x / l, v.y / l, v.z / l} : Vettore3D{0, 0, 1};
}

}  // namespace

Vettore3D Vettoriale(const Vettore3D &a, const Vettore3D &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

bool Normale::Standard() const
{
    const Vettore3D n = unitario({x, y, z});
    return std::fabs(n.x) < 1e-12 && std::fabs(n.y) < 1e-12 && n.z > 0;
}

AssiOggetto AssiDaNormale(const Normale &normale)
{
    constexpr double kSoglia = 1.0 / 64;
    AssiOggetto a;
    a.Z = unitario({normale.x, normale.y, normale.z});
    const Vettore3D &n = a.Z;
    a.X = std::fabs(n.x) < kSoglia && std::fabs(n.y) < kSoglia ? unitario(Vettoriale({0, 1, 0}, n))
                                                               : unitario(Vettoriale({0, 0, 1}, n));
    a.Y = unitario(Vettoriale(n, a.X));
    return a;
}

Vettore3D AssiOggetto::NelMondo(const Vettore3D &p) const
{
    return {p.x * X.x + p.y * Y.x + p.z * Z.x, p.x * X.y + p.y * Y.y + p.z * Z.y, p.x * X.z + p.y * Y.z + p.z * Z.z};
}

Vettore3D AssiOggetto::NelPiano(const Vettore3D &p) const
{
    return {p.x * X.x + p.y * X.y + p.z * X.z, p.x * Y.x + p.y * Y.y + p.z * Y.z, p.x * Z.x + p.y * Z.y + p.z * Z.z};
}

EllisseInPianta EllisseDaDiametriConiugati(double px, double py, double qx, double qy, double inizio, double fine)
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

}  // namespace cad
