#pragma once
// The zoom window command (code 101): two corners clicked or typed, the rectangle following the
// cursor in the inverting pen, then the view zoomed to it and the parked command resumed. The
// steps draw on the target given (none: nothing drawn) and answer the cursor slot to show, or
// 0 to keep the cursor.

#include "cad/draw/primitive.h"

#include <optional>

namespace cad {

inline constexpr int kCodiceZoomFinestra = 101;

// Draws the rectangle from the first point to the cursor point, or erases it when it is on
// screen (the inverting pen either way).
void RettangoloAngoli(ContestoDisegno &ctx, Bersaglio *b, bool disegna);
// The point on the message line in the user coordinate system.
void EcoPunto(ContestoDisegno &ctx, const Punto3D &p);
// A point typed on the command line, echoed, in world coordinates; nothing, with "Punto non
// valido - Reinserirlo" on the message line, when it is not a point.
std::optional<Punto3D> PuntoDigitato(ContestoDisegno &ctx, const QString &testo);

int AvviaZoomFinestra(ContestoDisegno &ctx, Bersaglio *b);
// Button 0 left, 1 right.
int GestisciPuntoZoomFinestra(ContestoDisegno &ctx, Bersaglio *b, int x, int y, int pulsante);
// Key 13 Enter with the command line's text, 27 Esc.
int GestisciDigitazioneZoomFinestra(ContestoDisegno &ctx, Bersaglio *b, int tasto, const QString &testo);
void ElasticoZoomFinestra(ContestoDisegno &ctx, Bersaglio *b, int x, int y);

}  // namespace cad
