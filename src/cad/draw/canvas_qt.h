#pragma once
// The canvas of the drawing window: an image painted through QPainter, without antialiasing, so
// that inverting and exclusive-or strokes drawn twice give the image back. Straight strokes are
// set pixel by pixel, the last pixel left out, as the drawing rules count them.

#include "cad/draw/canvas.h"

#include <QImage>
#include <QPainter>

namespace cad {

// A colour value $00BBGGRR as a Qt colour.
QColor ColoreQt(int colore);
// The Qt font of a platform font (no GUI application: none is made and the default is given).
QFont FontQt(const FonteTesto &fonte);

class CanvasQt : public CanvasDisegno {
public:
    // Paints on the image, which must outlive the canvas (Format_RGB32).
    explicit CanvasQt(QImage &immagine);

    int Larghezza() const override { return immagine_.width(); }
    int Altezza() const override { return immagine_.height(); }
    void Riempi(int colore) override;
    void Linea(const Penna &penna, QPoint da, QPoint a) override;
    void Arco(const Penna &penna, QRect box, QPoint inizio, QPoint fine) override;
    void Ellisse(const Penna &penna, QRect box) override;
    void Poligoni(int colore, const std::vector<std::vector<QPoint>> &anelli, Riempimento r = Riempimento::Pieno) override;
    void Pixel(QPoint p, int colore) override;
    MetricheFonte Metriche(const FonteTesto &fonte) override;
    double LarghezzaTesto(const FonteTesto &fonte, const QString &testo) override;
    void Testo(const FonteTesto &fonte, int colore, QPoint p, const QString &testo) override;
    void Figura(const QImage &figura, QRect destinazione, ModoCopia modo) override;

private:
    void usa(const Penna &penna);
    void punto(int x, int y, const Penna &penna, QRgb colore);
    QImage &immagine_;
    uchar *bits_;
    qsizetype riga_;
    QPainter p_;
    Penna penna_;
    bool pennaValida_ = false;
};

}  // namespace cad

namespace cad {

// The metrics of a platform font and the width of a line of text in it, in pixels, from the
// installed font; without a GUI application a box of half the height per character.
MetricheFonte MisuraFonte(const FonteTesto &fonte);
double MisuraLarghezzaTesto(const FonteTesto &fonte, const QString &testo);

}  // namespace cad
