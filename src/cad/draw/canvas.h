#pragma once
// The surface the drawing primitives paint on, in pixels (rows grow downwards): lines, arcs,
// ellipses, filled polygons, single pixels and texts, each with the pen of the call. The window
// paints on an image through QPainter; the tests record the calls.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace cad {

// The pen modes of the canvas: copy for finished entities, inverting for rubber bands (drawn
// twice to erase), exclusive-or for the erase of a cancelled command.
enum ModoPenna : int { PennaInverti = 3, PennaCopia = 4, PennaXor = 14 };
enum class StilePenna { Continua, Punteggiata };

struct Penna {
    int Colore = 0xFFFFFF;  // $00BBGGRR
    StilePenna Stile = StilePenna::Continua;
    int Modo = PennaCopia;
    bool operator==(const Penna &) const = default;
};

// A platform font as the text renderer asks for it: the face, the character height in pixels
// (the em size), the width factor over the face's own width and the angle in tenths of a degree
// counter-clockwise.
struct FonteTesto {
    QString Nome;
    int Altezza = 0;
    double Larghezza = 1;
    int Angolo = 0;
    bool operator==(const FonteTesto &) const = default;
};

// How a polygon is filled: solid, or with back-diagonal lines (the highlight of a hatch).
enum class Riempimento { Pieno, DiagonaliInverse };

// How a picture is combined with what the canvas holds, pixel by pixel (S the picture, D the
// canvas): the raster operations of the background pictures.
enum class ModoCopia {
    Copia,              // S
    CopiaInvertita,     // not S
    And,                // S and D
    Or,                 // S or D
    Xor,                // S xor D
    Nero,               // black
    Bianco,             // white
    InvertiDestinazione,  // not D
    NonSorgenteOr,      // (not S) or D
    NonSorgenteNonDest, // not (S or D)
    SorgenteNonDest,    // S and not D
};

struct MetricheFonte {
    double Ascendente = 0;     // pixels from the top of the line to the baseline
    double LarghezzaMedia = 0; // average character width, pixels
};

class CanvasDisegno {
public:
    virtual ~CanvasDisegno() = default;
    virtual int Larghezza() const = 0;
    virtual int Altezza() const = 0;
    virtual void Riempi(int colore) = 0;
    // From the first pixel, lit, to the last, not lit (a stroke to the next pixel is a dot).
    virtual void Linea(const Penna &penna, QPoint da, QPoint a) = 0;
    // The outline of the ellipse in the box, counter-clockwise from the radial through `inizio`
    // to the radial through `fine`.
    virtual void Arco(const Penna &penna, QRect box, QPoint inizio, QPoint fine) = 0;
    virtual void Ellisse(const Penna &penna, QRect box) = 0;
    // Rings filled together by the even-odd rule (a ring inside another is a hole), each outlined
    // with the fill colour when solid.
    virtual void Poligoni(int colore, const std::vector<std::vector<QPoint>> &anelli, Riempimento r = Riempimento::Pieno) = 0;
    void Poligono(int colore, const std::vector<QPoint> &vertici, Riempimento r = Riempimento::Pieno)
    {
        Poligoni(colore, {vertici}, r);
    }
    virtual void Pixel(QPoint p, int colore) = 0;
    virtual MetricheFonte Metriche(const FonteTesto &fonte) = 0;
    virtual double LarghezzaTesto(const FonteTesto &fonte, const QString &testo) = 0;
    // The text with its top-left corner at the point, turned by the font's angle about it.
    virtual void Testo(const FonteTesto &fonte, int colore, QPoint p, const QString &testo) = 0;
    // The picture stretched into the rectangle and combined by the mode; canvases that hold no
    // pixels draw nothing.
    virtual void Figura(const QImage &figura, QRect destinazione, ModoCopia modo)
    {
        (void)figura, (void)destinazione, (void)modo;
    }
};

}  // namespace cad
