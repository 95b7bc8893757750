#pragma once
// Intersections of segments, lines, circles and arcs in east and north. Lines are taken in
// slope-intercept form, one with an east difference below the tolerance as vertical; parallel
// lines (collinear ones too) have no intersection. A point is on a segment when it lies in the
// segment's box widened by the tolerance; on an arc when its direction from the centre, raised
// by 2π when below the start, lies from start to end.

#include "cad/geometry/info_entita.h"

namespace cad {

struct PuntoPiano {
    double Est = 0;
    double Nord = 0;
};

// Up to two points; with one, it is the first.
struct PuntiIntersezione {
    int Numero = 0;
    PuntoPiano Primo, Secondo;
};

bool SegmentiSiIncrociano(double e1, double n1, double e2, double n2, double e3, double n3, double e4, double n4,
                          double tol = kTolleranzaGeometrica);
bool IntersecaSegmenti(PuntoPiano &punto, double e1, double n1, double e2, double n2, double e3, double n3, double e4,
                       double n4, double tol = kTolleranzaGeometrica);
bool IntersecaRette(PuntoPiano &punto, double e1, double n1, double e2, double n2, double e3, double n3, double e4,
                    double n4, double tol = kTolleranzaGeometrica);
// Each line's second point is taken 10 units along its direction.
bool IntersecaRetteAngolo(PuntoPiano &punto, double e1, double n1, double angoloA, double e2, double n2,
                          double angoloB, double tol = kTolleranzaGeometrica);
// The line's second point is taken 100 units along its direction; vertical and parallel are
// decided on the east differences and the slope difference rounded to 5 decimals.
bool IntersecaSegmentoRetta(PuntoPiano &punto, double e0, double n0, double angolo, double e1, double n1, double e2,
                            double n2, double tol = kTolleranzaGeometrica);
bool PiedePerpendicolareSegmento(PuntoPiano &punto, double e0, double n0, double e1, double n1, double e2, double n2,
                                 double tol = kTolleranzaGeometrica);
bool PiedePerpendicolareRetta(PuntoPiano &punto, double e0, double n0, double e1, double n1, double e2, double n2,
                              double tol = kTolleranzaGeometrica);

// A line that is not vertical always gives 2 points (a tangent gives the same point twice).
PuntiIntersezione IntersecaRettaCerchio(double ce, double cn, double raggio, double e1, double n1, double e2, double n2,
                                        double tol = kTolleranzaGeometrica);
PuntiIntersezione IntersecaSegmentoCerchio(double ce, double cn, double raggio, double e1, double n1, double e2,
                                           double n2, double tol = kTolleranzaGeometrica);
int ContaIntersezioniSegmentoCerchio(double ce, double cn, double raggio, double e1, double n1, double e2, double n2,
                                     double tol = kTolleranzaGeometrica);
PuntiIntersezione IntersecaRettaArco(double ce, double cn, double raggio, double inizio, double fine, double e1,
                                     double n1, double e2, double n2, double tol = kTolleranzaGeometrica);
PuntiIntersezione IntersecaSegmentoArco(double ce, double cn, double raggio, double inizio, double fine, double e1,
                                        double n1, double e2, double n2, double tol = kTolleranzaGeometrica);
int ContaIntersezioniSegmentoArco(double ce, double cn, double raggio, double inizio, double fine, double e1, double n1,
                                  double e2, double n2, double tol = kTolleranzaGeometrica);
// Concentric circles give no point.
PuntiIntersezione IntersecaCerchi(double ceA, double cnA, double raggioA, double ceB, double cnB, double raggioB,
                                  double tol = kTolleranzaGeometrica);
PuntiIntersezione IntersecaCerchioArco(double ce, double cn, double raggio, double aceA, double acnA, double araggio,
                                       double inizio, double fine, double tol = kTolleranzaGeometrica);
PuntiIntersezione IntersecaArchi(double ceA, double cnA, double raggioA, double inizioA, double fineA, double ceB,
                                 double cnB, double raggioB, double inizioB, double fineB,
                                 double tol = kTolleranzaGeometrica);

}  // namespace cad
