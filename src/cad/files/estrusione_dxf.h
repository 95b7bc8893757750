#pragma once
// The extrusion direction of an entity (codes 210, 220, 230): the normal of the plane its
// coordinates lie in. Arcs, circles, texts, references and 2D polylines give their points in
// that plane's own system (the arbitrary axis rule of the format), which is turned here into
// the drawing's.

namespace cad {

struct EstrusioneDXF {
    double x = 0, y = 0, z = 1;

    // True when a code of the direction was applied.
    bool codice(int codice, double valore);
    // The normal along the height, upwards: the file's points are the drawing's.
    bool standard() const;
    // Along the height, either way: the plane is the plan, seen from below when rovescia().
    bool verticale() const;
    bool rovescia() const { return z < 0; }

    // A point of the entity's own system into the drawing's.
    void nelMondo(double &est, double &nord, double &quota) const;
    // A direction of the entity's own plane (radians) as a direction angle in plan, 0 .. 2π.
    double angolo(double angolo) const;

    // A curve of a tilted plane in plan: an ellipse of semi-axis `asseEst`, `asseNord` (from
    // the centre), ratio of the axes, and the parameter range of the arc, each turned into
    // 0 .. 2π. `ellisse` takes an arc of that radius from `inizio` to `fine` (radians,
    // counter-clockwise about the normal); `ellisseDaAsse` an ellipse of the format, its major
    // axis given in the drawing's system, its minor axis that ratio of it, normal x major.
    struct Ellisse {
        double asseEst, asseNord, rapporto, inizio, fine;
    };
    Ellisse ellisse(double raggio, double inizio, double fine) const;
    Ellisse ellisseDaAsse(double est, double nord, double quota, double rapporto, double inizio, double fine) const;
};

}  // namespace cad
