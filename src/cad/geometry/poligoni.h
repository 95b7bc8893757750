#pragma once
// Polygon routines and the triangulation of room outlines. An outline is a list of named
// points; coincident points get one name, the sides are built with their western end first, and
// an advancing front that always works on the westernmost side closes it into triangles turning
// clockwise. All geometry is on east and north; heights are carried along.

#include "cad/geometry/info_entita.h"
#include "cad/geometry/intersezioni.h"

#include <QString>
#include <vector>

namespace cad {

struct IPunti {
    QString Nome;
    double x = 0, y = 0, z = 0;
    double xRif = 0, yRif = 0, zRif = 0;
};

// A side between two named points: Tpl "C" a side of the outline, "S" one made by the
// triangulation. The end with the smaller east is PuntoA.
struct ICont {
    QString PuntoA;
    double x1 = 0, y1 = 0, z1 = 0;
    QString PuntoB;
    double x2 = 0, y2 = 0, z2 = 0;
    QString Tpl;
};

// A candidate third point: its index in the point list, its score, position and name.
struct IDist {
    int Posizione = 0;
    double Distanza = 0;
    double x = 0, y = 0;
    QString Nome;
};

struct ITri {
    QString PuntoA;
    double x1 = 0, y1 = 0, z1 = 0;
    QString PuntoB;
    double x2 = 0, y2 = 0, z2 = 0;
    QString PuntoC;
    double x3 = 0, y3 = 0, z3 = 0;
};

namespace triangolazione {
inline constexpr int Riuscita = 0;
inline constexpr int LatiSovrapposti = 1;   // a repeated side or sides that cross
inline constexpr int TerzoPuntoMancante = 2;
}  // namespace triangolazione

// Names the points (they keep the new names), checks the sides and appends the triangles of the
// outline; a code of `triangolazione`.
int OrdinaVerticiPoligono(std::vector<IPunti> &punti, std::vector<ITri> &triangoli, double tol = kTolleranzaGeometrica);

// The points shared by two sides: a crossing, or the two ends of a collinear overlap (one when
// they coincide); each only when it lies in both sides' boxes widened by the tolerance.
int IntersecaLati(PuntoPiano &primo, PuntoPiano &secondo, double x1, double y1, double x2, double y2, double x3,
                  double y3, double x4, double y4, double tol = kTolleranzaGeometrica);
// Inside by the parity of the crossings of a ray from the west; a vertex that the ray only
// touches counts as not crossed.
bool PuntoInPoligonoRaggio(double est, double nord, const std::vector<ICont> &lati, double tol = kTolleranzaGeometrica);
// True when the triangle crosses a side of the front, holds an end of one, or is flat.
bool TriangoloInterferisce(const QString &a, const QString &b, const QString &c, const std::vector<ICont> &fronte,
                           double xa, double ya, double xb, double yb, double xc, double yc,
                           double tol = kTolleranzaGeometrica);

// Ascending sorts of a range (first and last index included).
void OrdinaPuntiPerEst(std::vector<IPunti> &punti, int primo, int ultimo);
void OrdinaPuntiPerNord(std::vector<IPunti> &punti, int primo, int ultimo);
void OrdinaLatiPerEst1(std::vector<ICont> &lati, int primo, int ultimo);
void OrdinaLatiPerEst2(std::vector<ICont> &lati, int primo, int ultimo);

// Removes the first side joining the two names, in either order.
void EliminaLato(const QString &a, const QString &b, std::vector<ICont> &lati);
// Appends a side "S"; with `controlla`, nothing when a side already joins the two names.
void AggiungiLato(const QString &a, const QString &b, bool controlla, std::vector<ICont> &lati, double x1, double y1,
                  double z1, double x2, double y2, double z2);

}  // namespace cad
