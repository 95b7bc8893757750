#pragma once
// Arc geometry of polyline sides: the bulge of a side (the tangent of a quarter of its included
// angle, positive counter-clockwise from the first end to the second, 0 straight, 1 a half
// circle) and the arc it stands for. Angles are radians counter-clockwise from east.

#include "cad/geometry/info_entita.h"

namespace cad {

// The arc always runs counter-clockwise from Inizio to Fine.
struct ArcoDaBulge {
    double CentroEst = 0, CentroNord = 0, Raggio = 0;
    double Inizio = 0, Fine = 0;
};

// The arc of a bulged side from point 0 to point 1. Callers pass bulged sides only: coincident
// ends or a bulge of 0 give the safe divisions' zero centre.
ArcoDaBulge CalcolaArcoDaBulge(double e0, double n0, double e1, double n1, double bulge, bool divisionBy0 = false,
                               double tol = kTolleranzaGeometrica);

struct ArcoTangente {
    double Bulge = 0;
    double CentroEst = 0, CentroNord = 0, Raggio = 0;
    double DirezioneFinale = 0;  // direction of travel at the end point
};

// The arc that leaves point 0 in the given direction of travel and ends at point 1.
ArcoTangente ArcoTangenteDaDuePunti(double direzione, double e0, double n0, double e1, double n1,
                                    bool divisionBy0 = false, double tol = kTolleranzaGeometrica);
// The bulge of the counter-clockwise arc of that centre from the start point to the end point.
double CalcolaBulgeDaArco(double ce, double cn, double es, double ns, double ee, double ne, bool divisionBy0 = false,
                          double tol = kTolleranzaGeometrica);
// The included angle of a bulged side, from the angles CalcolaArcoDaBulge gives.
double AngoloArcoDaBulge(double bulge, double inizio, double fine);
double LunghezzaArcoDaBulge(double bulge, double raggio, double inizio, double fine);

}  // namespace cad
