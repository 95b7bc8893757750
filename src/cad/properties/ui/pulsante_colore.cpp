/*
 * Converts colour values to and from QColor and paints the 20 by 20 button glyphs. GlifoColore
 * picks a fixed picture for the two logical colours, or flood-fills the swatch.
 */
#include "cad/properties/ui/pulsante_colore.h"

#include <QPainter>
#include <vector>

namespace cad {

namespace {
constexpr int kLato = 20;
const QColor kValoreUno(1, 0, 0);  // the colour value 1 marks the area to fill
}

QColor QColorDaValore(std::int64_t colore)
{
    // Red is in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255. Bits above the third
    // byte are dropped.
    const auto v = std::uint32_t(colore);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

std::int64_t ValoreDaQColor(const QColor &c) { return std::int64_t(c.red()) | (c.green() << 8) | (c.blue() << 16); }

// The picture of a logical colour: a framed square with the brush's pattern.
QImage immagineLogica(const QBrush &pennello)
{
    QImage im(kLato, kLato, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setPen(Qt::black);
    p.drawRect(2, 2, 15, 15);
    p.setBrush(pennello);
    p.drawRect(4, 4, 11, 11);
    return im;
}

QImage ImmagineColoreDaLayer() { return immagineLogica(QBrush(Qt::black, Qt::DiagCrossPattern)); }

QImage ImmagineColoreCampione()
{
    QImage im(kLato, kLato, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setPen(Qt::black);
    // Differs from the black outline by one step of red, invisible to the eye but enough for the
    // flood fill to stop at the frame.
    p.setBrush(kValoreUno);
    p.drawRect(2, 2, 15, 15);
    return im;
}

void RiempiArea(QImage &immagine, int x, int y, const QColor &colore)
{
    if (!immagine.rect().contains(x, y))
        return;
    const QRgb vecchio = immagine.pixel(x, y), nuovo = colore.rgb();
    // Without this exit painted pixels would still match the old colour and the loop would never
    // end.
    if (vecchio == nuovo)
        return;
    std::vector<QPoint> pila{{x, y}};
    while (!pila.empty()) {
        const QPoint q = pila.back();
        pila.pop_back();
        // Points are checked when taken off the stack, so neighbours outside the image or pushed
        // twice are simply skipped.
        if (!immagine.rect().contains(q) || immagine.pixel(q) != vecchio)
            continue;
        immagine.setPixel(q, nuovo);
        pila.insert(pila.end(), {{q.x() + 1, q.y()}, {q.x() - 1, q.y()}, {q.x(), q.y() + 1}, {q.x(), q.y() - 1}});
    }
}

QImage ImmagineColoreDaBlocco() { return immagineLogica(QBrush(Qt::red, Qt::VerPattern)); }

QImage GlifoColore(std::int64_t coloreCorrente)
{
    if (coloreCorrente == -1)
        return ImmagineColoreDaLayer();
    if (coloreCorrente == -2)
        return ImmagineColoreDaBlocco();
    QImage im = ImmagineColoreCampione();
    // The point lies inside the square drawn from 2 to 17. Colour 1 changes nothing, as the area
    // already has it.
    RiempiArea(im, 10, 10, QColorDaValore(coloreCorrente));
    return im;
}

}  // namespace cad
