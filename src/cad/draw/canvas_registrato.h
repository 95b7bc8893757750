#pragma once
// A canvas that keeps the calls it receives, for the tests of the drawing rules.

#include "cad/draw/canvas.h"

namespace cad {

struct ChiamataCanvas {
    enum Genere { Riempi, Linea, Arco, Ellisse, Poligono, Pixel, Testo };
    Genere Tipo = Riempi;
    cad::Penna Stilo;
    QPoint A, B;              // line ends; arc radials; pixel; text position
    QRect Box;                // arc and ellipse box
    std::vector<QPoint> Vertici;               // a fill's rings one after the other
    std::vector<std::vector<QPoint>> Anelli;   // and apart
    FonteTesto Fonte;
    QString Scritta;
    int Colore = 0;           // fills, pixels, texts
    Riempimento Fill = Riempimento::Pieno;
};

class CanvasRegistrato : public CanvasDisegno {
public:
    CanvasRegistrato(int larghezza, int altezza) : larghezza_(larghezza), altezza_(altezza) {}
    int Larghezza() const override { return larghezza_; }
    int Altezza() const override { return altezza_; }
    void Riempi(int colore) override;
    void Linea(const Penna &penna, QPoint da, QPoint a) override;
    void Arco(const Penna &penna, QRect box, QPoint inizio, QPoint fine) override;
    void Ellisse(const Penna &penna, QRect box) override;
    void Poligoni(int colore, const std::vector<std::vector<QPoint>> &anelli, Riempimento r = Riempimento::Pieno) override;
    void Pixel(QPoint p, int colore) override;
    // A font of the given height has an ascent of 0.8 and an average width of 0.5 of it; a line
    // is as wide as its characters.
    MetricheFonte Metriche(const FonteTesto &fonte) override;
    double LarghezzaTesto(const FonteTesto &fonte, const QString &testo) override;
    void Testo(const FonteTesto &fonte, int colore, QPoint p, const QString &testo) override;

    std::vector<ChiamataCanvas> Chiamate;
    // The calls of one kind.
    std::vector<ChiamataCanvas> DiTipo(ChiamataCanvas::Genere tipo) const;

private:
    int larghezza_, altezza_;
};

}  // namespace cad
