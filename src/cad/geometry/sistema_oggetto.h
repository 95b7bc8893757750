#pragma once
// The object coordinate system of the drawing files: a plane given by its normal (an entity's
// extrusion direction, codes 210, 220 and 230), its own axes by the arbitrary axis rule of the
// format; and the plan outline of a curve that lies in such a plane.

namespace cad {

struct Vettore3D {
    double x = 0, y = 0, z = 0;
};
Vettore3D Vettoriale(const Vettore3D &a, const Vettore3D &b);

// The normal of an entity's plane; along the height for the plan itself.
struct Normale {
    double x = 0, y = 0, z = 1;

    bool operator==(const Normale &) const = default;
    // Along the height, upwards: the entity's own points are the drawing's.
    bool Standard() const;
};

// The unit axes of the plane of that normal: X by the arbitrary axis rule (the height axis
// crossed with the normal, or the north axis for a normal within 1/64 of the height), Y the
// normal crossed with X, Z the unit normal. A null normal is taken as the height.
struct AssiOggetto {
    Vettore3D X, Y, Z;

    // A point (or vector) of the plane's own system in the drawing's, and back.
    Vettore3D NelMondo(const Vettore3D &p) const;
    Vettore3D NelPiano(const Vettore3D &p) const;
};
AssiOggetto AssiDaNormale(const Normale &n);

// The curve centre + p cos t + q sin t of the plan, for t from `inizio` to `fine` (radians), p
// and q two conjugate semi-diameters: as an ellipse record holds it, its major semi-axis
// (east, north), the ratio of the minor one, which lies on the major's left, and the parameter
// range turned to run from that axis, both ends in 0 .. 2π. Degenerate curves give ratio 0.
struct EllisseInPianta {
    double AsseEst = 0, AsseNord = 0, Rapporto = 0, Inizio = 0, Fine = 0;
};
EllisseInPianta EllisseDaDiametriConiugati(double pEst, double pNord, double qEst, double qNord, double inizio,
                                           double fine);

}  // namespace cad
