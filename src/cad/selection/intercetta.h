#pragma once
// Hit tests of one entity at a time. Mode 0 asks whether the point is inside a closed entity,
// 1 whether the entity passes within the tolerance of the picked point (corner 1), 2 whether it
// lies wholly inside the rectangle from corner 1 (minimum) to corner 2 (maximum), 3 whether it
// lies inside or crosses a side. Every bound is inclusive. World coordinates, angles in radians.

#include "cad/draw/evidenzia.h"
#include "cad/geometry/contesto_disegno.h"

namespace cad {

namespace modo_intercetta {
inline constexpr int Interno = 0, Punto = 1, Finestra = 2, Intersezione = 3;
}

// The pick geometry: corner 1 (the picked point in mode 1), corner 2, tolerance.
struct Finestra {
    double Est1 = 0, Nord1 = 0, Est2 = 0, Nord2 = 0, Tolleranza = 0;
};

// What the tests read of the drawing settings: the point style and size, the view scale, the
// selection options of the snap modes, the curve of curve-fitted polylines.
struct ParametriIntercetta {
    int TipoPunto = 0;
    double ScalaPunto = -1;
    double ScalaVista = 1;
    std::uint16_t Modi = 0;
    double PolyArrotond = 0.5;
    int PolyPrecis = 4;

    // The half-size of point symbols in world units.
    double RaggioPunto() const { return ScalaPunto > 0 ? ScalaPunto * ScalaVista : -ScalaPunto; }
};

ParametriIntercetta ParametriDa(const ContestoDisegno &ctx);

// Shapes of the point symbols, r already in world units.
bool IntercettaNodo(int modo, double e, double n, const Finestra &f);
bool IntercettaCroce(int modo, double e, double n, const Finestra &f, double r);
bool IntercettaCroceX(int modo, double e, double n, const Finestra &f, double r);
bool IntercettaTacca(int modo, double e, double n, const Finestra &f, double r);
bool IntercettaCerchioSimbolo(int modo, double e, double n, const Finestra &f, double r);
bool IntercettaQuadratoSimbolo(int modo, double e, double n, const Finestra &f, double r);

// A point entity on the symbol of the current point style; a style outside the known codes is
// never hit, style 1 (drawn as nothing) still as a bare point.
bool IntercettaPunto(const ParametriIntercetta &p, int modo, double e, double n, const Finestra &f);
// Lines, walls, fictitious walls, windows' ticks, sides.
bool IntercettaSegmento(int modo, double ea, double na, double eb, double nb, const Finestra &f);
// The arc runs counter-clockwise from the start angle to the end angle, which must be the larger
// for an arc through east.
bool IntercettaArco(int modo, double ce, double cn, double inizio, double fine, double raggio, const Finestra &f);
bool IntercettaCerchio(int modo, double ce, double cn, double raggio, const Finestra &f);
bool IntercettaEllisse(int modo, double ce, double cn, double ae, double an, double rapporto, double inizio,
                       double fine, const Finestra &f);
// The insertion point always; the box of the first line only with the text selection option.
bool IntercettaTesto(const ParametriIntercetta &p, const QString &testo, int stile, int modo, double e, double n,
                     double altezza, double rotazione, const Finestra &f);
// The records read from the list: the head at `testa` and its continuation records of the letter.
bool IntercettaPolilinea(const ParametriIntercetta &p, const ListaRecord &lista, int testa, int modo, QChar lettera,
                         const Finestra &f);
bool IntercettaPoligono(const ParametriIntercetta &p, const ListaRecord &lista, int testa, int modo, QChar lettera,
                        const Finestra &f);
bool IntercettaArea(const ParametriIntercetta &p, QChar lettera, const ListaRecord &lista, int testa, int modo,
                    const Finestra &f);


}  // namespace cad
