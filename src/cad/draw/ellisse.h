#pragma once
// Ellipse geometry: the point at a parameter, the frame of the ellipse, polar and parameter
// angles, the on-curve test, the distance to an arc, the cut with a straight line, the arc
// length and its chain of points, the constructor and the normalisation of a record. An ellipse
// is given by its centre, its major-axis vector (from the centre), the ratio of the minor to the
// major axis and the start and end parameters of its arc (0 and 2π for a whole ellipse; an end
// not above the start runs past parameter 0).

#include "cad/draw/primitive.h"
#include "cad/geometry/intersezioni.h"

#include <vector>

namespace cad {

struct Ellisse {
    double CentroEst = 0, CentroNord = 0;
    double AsseEst = 0, AsseNord = 0;
    double Rapporto = 1;
    double Inizio = 0, Fine = 0;
};

// The ellipse of an entity record ('E').
Ellisse EllisseDaRecord(const InfoEntita &r);

PuntoPiano PuntoSuEllisse(double maggiore, double minore, double rotazione, double ce, double cn, double t);

// The frame of the ellipse: origin at the centre, x along the major axis.
double CoordXLocaleEllisse(double est, double nord, double rotazione, double ce, double cn);
double CoordYLocaleEllisse(double est, double nord, double rotazione, double ce, double cn);
double EstDaLocaleEllisse(double x, double y, double rotazione, double ce);
double NordDaLocaleEllisse(double x, double y, double rotazione, double cn);

// Polar angle (seen from the centre, from the major axis) of the point of parameter t, and back.
// A ratio of 0 flattens the ellipse onto its major axis: the polar angle is then 0 or π.
double AngoloPolareEllisse(double parametro, double rapporto);
double AngoloParametricoEllisse(double polare, double rapporto);

// True when the point lies strictly within the tolerance of the curve, in a direction that the
// arc spans. An ellipse of zero size is its centre.
bool VerificaPuntoSuEllisse(const Ellisse &e, double est, double nord, double tol);
// The gap along the ray from the centre when the arc spans the point's direction, else the
// distance to the nearer end of the arc.
double PuntoEllisseVersoPunto(const Ellisse &e, double est, double nord);

// The line through two points against the ellipse centred at the origin with its major axis
// (length of the axis vector) along x: 0, 1 or 2 points of the whole curve.
int IntersecaRettaEllisseLocale(PuntoPiano &p1, PuntoPiano &p2, double asseX, double asseY, double rapporto, double x1,
                                double y1, double x2, double y2);
// The points of the arc on the line through the two points (with `limita`, on the segment only),
// the kept ones first.
PuntiIntersezione IntersecaRettaEllisse(const Ellisse &e, double e1, double n1, double e2, double n2, bool limita);

// The length of the arc as the sum of its chords at the drawing's chord step.
double LunghezzaArcoEllisse(const ContestoDisegno &ctx, const Ellisse &e);
// The same, appending the points of the chords to the list (east and north); answers the length.
double CampionaArcoEllisse(const ContestoDisegno &ctx, std::vector<PuntoCatena> &punti, const Ellisse &e);
// The point at that distance along the chain from its first point: true when the distance falls
// within the chain; at or past its end the last point, before its start the first, and false.
bool PuntoADistanzaSuPercorso(const std::vector<PuntoCatena> &punti, double &est, double &nord, double distanza);

// Appends an ellipse record ('E'); a counted record (Selezionato not negative) widens the
// extents. Answers its index.
int CreaEntitaEllisse(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore, double Est1,
                      double Nord1, double Quota1, double Est2, double Nord2, double Quota2, double rapporto,
                      double inizio, double fine, std::int16_t Congelato, std::int16_t Selezionato, QChar Top,
                      int Gruppo, int CodiceComando, int GruppoUndo);

namespace normalizza_ellisse {
inline constexpr int NonEllisse = 1, Invariata = 0, Normalizzata = 4;
}
// Makes the axis vector the longer axis (ratio at most 1), keeping the drawn curve.
int NormalizzaEllisse(ContestoDisegno &ctx, int indice);

}  // namespace cad
