#pragma once
// What every command does the same way with the points it takes: the axis order of prompts and
// echoes, the default height, the object snap of a clicked point, the reading of a typed point
// (user coordinates to world) and the echo of a world point in user coordinates.

#include "cad/geometry/contesto_disegno.h"

#include "cad/draw/primitive.h"

#include <QString>
#include <functional>
#include <optional>

namespace cad {

// The object snap of a clicked point (`passo`: points given so far, -1 no perpendicular); true
// when it moved the point, whose height it then sets too.
using FunzioneOsnap = std::function<bool(int passo, double &e, double &n, double &q, double ce, double cn)>;

// "(e,n,q)", or "(n,e,q)" with the north-first axis order.
QString AssiCoordinate(const ContestoDisegno &ctx);
// The default height, raised by the user system's origin while it is on.
double QuotaPredefinita(const ContestoDisegno &ctx);
// The point passed through the object snap; a point that snaps to nothing keeps its east and
// north and gets `quotaSenzaSnap` (default: the default height).
Punto3D AgganciaPuntoCliccato(const ContestoDisegno &ctx, Punto3D p, int passoSnap, const FunzioneOsnap &osnap,
                              std::optional<double> quotaSenzaSnap = std::nullopt);
// The world point of a canvas pixel at the default height, through the object snap.
Punto3D PuntoCliccato(const ContestoDisegno &ctx, int x, int y, int passoSnap, const FunzioneOsnap &osnap);
// A typed point "x,y" or "x,y,z" in user coordinates as world point; nothing when it does not
// read. `comeDigitato` gets the values as typed.
std::optional<Punto3D> PuntoDigitato(const ContestoDisegno &ctx, const QString &testo, Punto3D *comeDigitato = nullptr);
// The world point `distanza` along the user north axis from the world point, at its height.
Punto3D PuntoLungoNordUtente(const ImpostazioniCAD &imp, const Punto3D &p, double distanza);
// A world point in user coordinates.
Punto3D PuntoUtente(const ContestoDisegno &ctx, const Punto3D &p);
// Writes a world point on a new message line in user coordinates.
void EcoPuntoMondo(ContestoDisegno &ctx, const Punto3D &p);
// The cursor slot of a point step: by the snap aperture while a snap mode is on, else the cross.
int CursoreSnapComando(const ContestoDisegno &ctx);
// The rubber line of a point step, from the cursor to the first point (inverting, solid, current layer).
void ElasticoLineaComando(Bersaglio &b);
// The rubber window of a crossing selection, from the first point to the cursor.
void ElasticoRettangoloComando(Bersaglio &b);
// Fixed notation with that many decimals, trimmed.
QString TestoFisso(double v, int decimali);

}  // namespace cad
