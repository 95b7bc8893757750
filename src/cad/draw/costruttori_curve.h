#pragma once
// Constructors of arcs, circles, texts and points, and the circle through three points: each appends one
// head record with a new handle; a counted record (Selezionato not negative) widens the extents,
// and an undo group other than 0 opens (or reuses) the undo step of that group and command.

#include "cad/draw/primitive.h"

namespace cad {

// The centre of the circle through three points; false when two of them share an east or a
// north value or the three are collinear.
bool CentroCerchioTrePunti(double e1, double n1, double e2, double n2, double e3, double n3, double &ce, double &cn);

// The arc about the centre with the radius to the radius point, from the direction of the start
// point counter-clockwise to that of the end point (equal directions: a whole turn).
int CreaEntitaArcoDaPunti(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore,
                          double ce, double cn, double cq, double eRaggio, double nRaggio, double eInizio,
                          double nInizio, double eFine, double nFine, std::int16_t Congelato,
                          std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo);

// The arc of that centre and radius from the start to the end angle as given (the end may lie
// past 2π).
int CreaEntitaArco(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore, double ce,
                   double cn, double cq, double raggio, double inizio, double fine, std::int16_t Congelato,
                   std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo);

// The circle of that centre through the point (kept as its second point).
int CreaEntitaCerchio(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore, double ce,
                      double cn, double cq, double ep, double np, double qp, std::int16_t Congelato,
                      std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo);
// The circle through three points at the height of the first; -1 (nothing made) when they give
// no centre.
int CreaEntitaCerchioTrePunti(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t TipoLinea, std::int64_t Colore,
                              const Punto3D &p1, const Punto3D &p2, const Punto3D &p3, std::int16_t Congelato,
                              std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo);
// Draws the circle through three points (nothing when they give no centre).
void DisegnaCerchioTrePunti(Bersaglio &b, int modo, int tipoLinea, int layer, const Punto3D &p1, const Punto3D &p2,
                            const Punto3D &p3);

// A text: the height is the plan distance from the insertion point to the height point, the
// style index in TipoLinea, the width factor in Val2.
int CreaEntitaTesto(ContestoDisegno &ctx, const QString &testo, int stile, std::int64_t Layer, double eInserimento,
                    double nInserimento, double qInserimento, double eAltezza, double nAltezza, double qAltezza,
                    double angolo, double fattoreLarghezza, std::int64_t Colore, std::int16_t Congelato,
                    std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando, int GruppoUndo);

// A point entity at the position, on the layer with the colour given.
int CreaEntitaPunto(ContestoDisegno &ctx, std::int64_t Layer, std::int64_t Colore, std::int16_t Congelato, double Est,
                    double Nord, double Quota, std::int16_t Selezionato, QChar Top, int Gruppo, int CodiceComando,
                    int GruppoUndo);

}  // namespace cad
