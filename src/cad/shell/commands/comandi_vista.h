#pragma once
// The view commands besides the zoom window: zoom in and out about the view's centre, zoom
// previous, the wheel zoom about the cursor, the scroll bars and the view moved between two
// points. Each parks the running command and resumes it; the regeneration goes to the target
// given (none: the caller regenerates). The routines that end a command answer the cursor slot.

#include "cad/draw/primitive.h"

namespace cad {

inline constexpr double kScalaVistaMinima = 1e-7, kScalaVistaMassima = 1e11;

// Pushes the view and moves its origin by minus the vector from P to Q.
void SpostaVistaTraPunti(ContestoDisegno &ctx, Bersaglio *b, double qNord, double qEst, double pNord, double pEst);

// Codes 102 and 103: the scale divided or multiplied by the zoom factor, the centre kept.
int ComandoZoomIn(ContestoDisegno &ctx, Bersaglio *b);
int ComandoZoomOut(ContestoDisegno &ctx, Bersaglio *b);
// Code 106: the newest stored view back ("Nessuna vista memorizzata" when none).
int ComandoZoomPrecedente(ContestoDisegno &ctx, Bersaglio *b);

// The wheel over the drawing: a turn away from the user (delta above 0) zooms in, towards the
// user out, about the cursor's pixel (x, y). False when the scale would leave 1e-7 to 1e11.
bool ZoomRotella(ContestoDisegno &ctx, Bersaglio *b, int delta, int x, int y);

// Scroll-bar moves: a line is a tenth of the visible size, a page 1/2.5 of it.
enum class Scorrimento { LineaMeno, LineaPiu, PaginaMeno, PaginaPiu };
// Horizontal: minus is leftwards; vertical: minus is upwards.
void ScorriVista(ContestoDisegno &ctx, Bersaglio *b, bool orizzontale, Scorrimento passo);
// The thumb position that tells where the view lies in the drawing's extent; 50 without extent.
int PosizioneScorrimento(const ContestoDisegno &ctx, bool orizzontale);

}  // namespace cad
