#pragma once
// Plane geometry: directions, distances and the user's angles. Internal angles are radians
// counter-clockwise from east, directions in 0 to 2π. Points are passed coordinate by
// coordinate, east before north. The tolerance is the drawing's (ContestoDisegno::
// TolleranzaGeometrica), which the room detection raises for a while: pass it on.

#include "cad/base/impostazioni_cad.h"
#include "cad/geometry/info_entita.h"

namespace cad {

inline constexpr double kDuePi = 6.283185307179586476925286766559;

// Direction from point 1 to point 2; an east difference below the tolerance is vertical (π/2
// or 3π/2, 0 for coincident points).
double AngoloDirezione(double e1, double n1, double e2, double n2, double tol = kTolleranzaGeometrica);
// The same with exact zero tests, north first; not wrapped into 0 to 2π.
double AngoloDirezioneEsatto(double n1, double e1, double n2, double e2);
double Distanza2D(double e1, double n1, double e2, double n2);
double Distanza3D(double e1, double n1, double q1, double e2, double n2, double q2);
// Distance from point 0 to the line through points 1 and 2 (to point 1 when they coincide).
double DistanzaPuntoRettaDuePunti(double e0, double n0, double e1, double n1, double e2, double n2,
                                  double tol = kTolleranzaGeometrica);
// Distance from point 0 to the line through point 1 with that direction.
double DistanzaPuntoRetta(double e0, double n0, double e1, double n1, double angolo, double tol = kTolleranzaGeometrica);
double DistanzaPuntoSegmento(double e0, double n0, double e1, double n1, double e2, double n2,
                             double tol = kTolleranzaGeometrica);
double DistanzaPuntoCerchio(double e0, double n0, double ce, double cn, double raggio, double tol = kTolleranzaGeometrica);
// The arc runs counter-clockwise from start to end (an end below the start goes past east).
double DistanzaPuntoArco(double e0, double n0, double ce, double cn, double inizio, double fine, double raggio,
                         double tol = kTolleranzaGeometrica);

// Direction 0: a user angle to internal radians (rounded to 8 decimals); direction 1: radians
// to the user's unit. Any other direction gives the angle unchanged.
double ConvertiAngoloUtente(const UnitaAngoli &unita, int direzione, double angolo, double tol = kTolleranzaGeometrica);
double NormalizzaAngolo(double angolo);
// True when b comes before a, across the 0/2π seam.
bool AngoloPrecede(double a, double b);

// The sector of a direction, in eighths of a turn centred on the compass points: 0 north,
// 1 north-east, 2 east, 3 south-east, 4 south, 5 south-west, 6 west, 7 north-west. The angle is
// brought into 0 to 2π by one turn at most.
int SettoreOrientamento(double angolo);

}  // namespace cad
