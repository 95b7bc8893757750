#pragma once
// The drawing primitives: every stroke, arc, circle, ellipse and point symbol of the drawing goes
// through them onto a canvas in the view of the drawing, onto a report page of the print, or,
// while the regeneration cache is being recorded, into the cache; with no target at all the
// curves become polylines (explode). The caller sets the pen colour first (ImpostaColoreDisegno);
// the primitives never change it. Line-type index: -3 dotted, -2 solid, -1 the layer's line
// type, 0 or more a line type of the list; the curves also take -4 (solid chords) and -5 (a
// dotted outline).

#include "cad/draw/cache_rigenerazione.h"
#include "cad/draw/canvas.h"
#include "cad/draw/pagina.h"
#include "cad/geometry/contesto_disegno.h"

#include <functional>
#include <vector>

namespace cad {

namespace tipo_linea {
inline constexpr int CordeTratteggiate = -5, CordeContinue = -4, Punteggiata = -3, Continua = -2, DaLayer = -1;
}


// Drawing with no canvas and no page: the curves become polylines and the texts simpler
// entities of the drawing (explode). The values the new records take from the caller.
struct Conversione {
    int Sorgente = -1;    // the entity whose frozen flag and Top the new records keep
    std::int64_t Colore = -1;
    double Quota = 0;
    int Gruppo = 0;       // undo group and command code
    int Codice = 0;
    bool ElencoTesti = false;  // the texts' target is a list of texts: a stroke-font text is copied whole
};

// Where the primitives draw: a canvas in the view of the drawing, a report page of the print,
// the regeneration cache while it is recorded, or new entities (conversion); and the pen colour
// of the moment.
struct Bersaglio {
    ContestoDisegno &Ctx;
    CanvasDisegno *Canvas = nullptr;
    StatoRigenerazione *Rigenerazione = nullptr;
    int Colore = 0xFFFFFF;
    PaginaDisegno *Pagina = nullptr;
    Conversione *Converti = nullptr;
    // A block nested deeper than blocks are followed was left out of this drawing.
    bool AnnidamentoTroncato = false;
    bool Registra() const { return Rigenerazione && Rigenerazione->Modo == rigenerazione::Registrazione; }
    bool SenzaTela() const { return !Canvas && !Pagina && !Registra() && Converti; }
};

// The pattern position of a chain of chords: the current element (1-based) and what is left of it.
struct StatoTipoLinea {
    int Elemento = 1;
    double Rimanente = 0;
};

struct PuntoCatena {
    double Est = 0, Nord = 0, Quota = 0;
};

// Pen and font colour: with a layer, -1 takes the layer's colour and the background colour
// becomes black (white on black).
void ImpostaColoreDisegno(Bersaglio &b, int colore, int layer);

// One stroke in world coordinates: clipped to the view widened by 100 pixels and skipped when it
// misses it; recorded instead while the cache is recorded.
void DisegnaSegmentoClippato(Bersaglio &b, int modo, StilePenna stile, double e1, double n1, double e2, double n2,
                             int handle = 0);

// A segment from the start to the end point with its line type (layer below 0 taken as 0).
void DisegnaSegmento(Bersaglio &b, int modo, int tipoLinea, int layer, int indice, double eFine, double nFine,
                     double eInizio, double nInizio);
// One chord of a longer curve, the pattern carried on through the state.
void DisegnaSegmentoContinuo(Bersaglio &b, StatoTipoLinea &stato, int modo, int layer, int tipoLinea, double eFine,
                             double nFine, double eInizio, double nInizio);
// The points as one chain, the pattern running on from point to point.
void DisegnaSpezzataConTipoLinea(Bersaglio &b, const std::vector<PuntoCatena> &punti, int modo, int tipoLinea,
                                 int layer);

// The arc counter-clockwise from the direction of the start point to that of the end point
// (equal directions: a whole turn), with radii along east and north turned by the rotation.
void DisegnaArco(Bersaglio &b, int modo, int tipoLinea, int layer, double ce, double cn, double raggioEst,
                 double raggioNord, double rotazione, double eInizio, double nInizio, double eFine, double nFine);
// The circle of that centre through the point.
void DisegnaCerchio(Bersaglio &b, int modo, int tipoLinea, int layer, double ce, double cn, double ep, double np);
// The ellipse of that centre, major-axis vector and axis ratio, from parameter `inizio` to `fine`.
void DisegnaEllisse(Bersaglio &b, int modo, int tipoLinea, int layer, double ce, double cn, double asseEst,
                    double asseNord, double rapporto, double inizio, double fine);
// The point symbol of the style: 0 a dot, 1 nothing, 2 a cross, 3 an x, 4 a tick above the point;
// plus 32 a circle, plus 64 a square, plus 96 both (34, 35, 66, 67, 98, 99 with the inner piece
// of half size); other codes a dot. A negative style (or 0) draws dotted. The size in pixels when
// positive, in drawing units when not.
void DisegnaSimboloPunto(Bersaglio &b, int modo, int stile, double dimensione, double est, double nord);

// Accepted geometry: in the fast mode recorded into the regeneration cache first, then painted.
void DisegnaERegistra(Bersaglio &b, const std::function<void(Bersaglio &)> &disegna);

// The chord step of curves: (101 - P) π / 200 with P the circle precision, at most 90 for dotted.
double PassoCorde(const ContestoDisegno &ctx, bool punteggiata);
// The line type drawn for an index and layer: -1 the layer's; -1 as well for none in the list.
int TipoLineaEffettivo(const ContestoDisegno &ctx, int tipoLinea, int layer);

}  // namespace cad
