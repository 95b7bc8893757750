/*
 * Brings geometry given in the object axes of a DXF extrusion direction into the drawing's world
 * axes. The direction is collected one component at a time from its group codes and turned into
 * three axes whenever a conversion needs them. Points and angles are returned untouched for the
 * standard upright direction; circles and ellipses are projected to plan through two conjugate
 * semi-diameters.
 */
#include "cad/files/estrusione_dxf.h"

#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/sistema_oggetto.h"

#include <cmath>

namespace cad {

namespace {

Normale normale(const EstrusioneDXF &e) { return {e.x, e.y, e.z}; }

}  // namespace

// Answers whether the code was one of the three components; other codes leave the direction
// unchanged.
bool EstrusioneDXF::codice(int codice, double valore)
{
    switch (codice) {
    case 210: x = valore; return true;
    case 220: y = valore; return true;
    case 230: z = valore; return true;
    default: return false;
    }
}

// A direction pointing straight down is vertical but not standard, so it is still converted.
bool EstrusioneDXF::standard() const { return verticale() && z > 0; }

bool EstrusioneDXF::verticale() const
{
    const Vettore3D n = AssiDaNormale(normale(*this)).Z;
    return std::fabs(n.x) < 1e-12 && std::fabs(n.y) < 1e-12;
}

void EstrusioneDXF::nelMondo(double &est, double &nord, double &quota) const
{
    if (standard())
        return;
    const Vettore3D p = AssiDaNormale(normale(*this)).NelMondo({est, nord, quota});
    est = p.x, nord = p.y, quota = p.z;
}

double EstrusioneDXF::angolo(double angolo) const
{
    if (standard())
        return angolo;
    const AssiOggetto a = AssiDaNormale(normale(*this));
    const Vettore3D &ax = a.X, &ay = a.Y;
    const double c = std::cos(angolo), s = std::sin(angolo);
    // The unit direction at that angle is written in world axes and its plan part measured again.
    // With X at (-1, 0) and Y at (0, 1), 30 degrees becomes 150.
    return NormalizzaAngolo(std::atan2(c * ax.y + s * ay.y, c * ax.x + s * ay.x));
}

namespace {

// The curve centre + p cos t + q sin t in plan (p and q the plan parts of two conjugate
// semi-diameters) as an ellipse of the drawing.
EstrusioneDXF::Ellisse inPianta(double px, double py, double qx, double qy, double inizio, double fine)
{
    const EllisseInPianta e = EllisseDaDiametriConiugati(px, py, qx, qy, inizio, fine);
    return {e.AsseEst, e.AsseNord, e.Rapporto, e.Inizio, e.Fine};
}

}  // namespace

EstrusioneDXF::Ellisse EstrusioneDXF::ellisse(double raggio, double inizio, double fine) const
{
    const AssiOggetto a = AssiDaNormale(normale(*this));
    const Vettore3D &ax = a.X, &ay = a.Y;
    // The radius along the object's X and Y axes gives the two semi-diameters; their elevations
    // are dropped.
    return inPianta(raggio * ax.x, raggio * ax.y, raggio * ay.x, raggio * ay.y, inizio, fine);
}

EstrusioneDXF::Ellisse EstrusioneDXF::ellisseDaAsse(double est, double nord, double quota, double rapporto,
                                                    double inizio, double fine) const
{
    // The major axis is used as given, without conversion, and the minor one is derived from it: Z
    // (0, 0, 1) with axis (4, 0, 0) gives (0, 4, 0), and ratio 0.5 shortens it to (0, 2) in plan.
    const Vettore3D minore = Vettoriale(AssiDaNormale(normale(*this)).Z, {est, nord, quota});
    return inPianta(est, nord, rapporto * minore.x, rapporto * minore.y, inizio, fine);
}

}  // namespace cad
