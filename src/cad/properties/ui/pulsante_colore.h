#pragma once
// Colour values ($00BBGGRR) on the screen, and the glyph of the current-colour buttons: the
// by-layer picture for -1, the by-block one for -2, else the swatch picture with its area of
// colour value 1 around the point (10, 10) flood-filled with the colour.

#include <QColor>
#include <QImage>
#include <cstdint>

namespace cad {

QColor QColorDaValore(std::int64_t colore);
std::int64_t ValoreDaQColor(const QColor &colore);

// The two pictures of the colour buttons (20 by 20 pixels).
QImage ImmagineColoreDaLayer();
QImage ImmagineColoreCampione();
// The by-block picture (block references only).
QImage ImmagineColoreDaBlocco();
// Fills the area of the pixel's colour that holds the point (4-connected) with the colour.
void RiempiArea(QImage &immagine, int x, int y, const QColor &colore);
// The glyph of the buttons for the current colour.
QImage GlifoColore(std::int64_t coloreCorrente);

}  // namespace cad
