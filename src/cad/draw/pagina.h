#pragma once
// A report page of the print as the drawing primitives see it: the print sets the view state so
// that the world-to-screen conversions give page coordinates, and the primitives draw with the
// page's own pen moves, lines, arcs, ellipses, rectangles and texts. Pen modes do not apply.

#include <QPointF>
#include <QString>
#include <vector>

namespace cad {

// The report font: face, size in points, width and rotation in degrees.
struct FontePagina {
    QString Nome;
    int Punti = 10;
    int Larghezza = 0;
    int Rotazione = 0;
    bool operator==(const FontePagina &) const = default;
};

class PaginaDisegno {
public:
    virtual ~PaginaDisegno() = default;
    virtual void MuoviA(double x, double y) = 0;
    virtual void LineaA(double x, double y) = 0;
    virtual void PennaPunteggiata(bool punteggiata) = 0;
    // The outline of the ellipse in the box, counter-clockwise from the radial through the
    // first point to the radial through the second.
    virtual void Arco(double x1, double y1, double x2, double y2, double xa, double ya, double xb, double yb) = 0;
    virtual void Ellisse(double x1, double y1, double x2, double y2) = 0;
    virtual void Rettangolo(double x1, double y1, double x2, double y2) = 0;
    // The rings filled together by the even-odd rule with the page's brush (a ring inside another
    // is a hole), each outlined with its pen.
    virtual void Poligono(const std::vector<std::vector<QPointF>> &anelli) = 0;
    virtual FontePagina Fonte() const = 0;
    virtual void ImpostaFonte(const FontePagina &fonte) = 0;
    virtual int ColoreFonte() const = 0;
    virtual void ImpostaColoreFonte(int colore) = 0;
    // A line of text with its font's baseline start at the point.
    virtual void Scrivi(double x, double y, const QString &testo) = 0;
};

}  // namespace cad
