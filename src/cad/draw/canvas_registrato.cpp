/*
 * Turns the drawing calls defined here into ChiamataCanvas records at the end of Chiamate, in call
 * order, and paints nothing. The drawing methods start from chiamata and add the values it takes
 * no argument for; DiTipo later copies out the records of one kind. Text measures come from the
 * font's own numbers, so they do not depend on installed fonts.
 */
#include "cad/draw/canvas_registrato.h"

namespace cad {

namespace {

// Values not passed keep their defaults, so a stroke's record has Colore 0 whatever its pen.
ChiamataCanvas chiamata(ChiamataCanvas::Genere tipo, const Penna &penna = {}, QPoint a = {}, QPoint b = {}, QRect box = {})
{
    ChiamataCanvas c;
    c.Tipo = tipo;
    c.Stilo = penna;
    c.A = a;
    c.B = b;
    c.Box = box;
    return c;
}

}  // namespace

void CanvasRegistrato::Riempi(int colore)
{
    ChiamataCanvas c = chiamata(ChiamataCanvas::Riempi);
    c.Colore = colore;
    Chiamate.push_back(c);
}

void CanvasRegistrato::Linea(const Penna &penna, QPoint da, QPoint a)
{
    Chiamate.push_back(chiamata(ChiamataCanvas::Linea, penna, da, a));
}

void CanvasRegistrato::Arco(const Penna &penna, QRect box, QPoint inizio, QPoint fine)
{
    // The start radial goes to A and the end radial to B.
    Chiamate.push_back(chiamata(ChiamataCanvas::Arco, penna, inizio, fine, box));
}

void CanvasRegistrato::Ellisse(const Penna &penna, QRect box)
{
    Chiamate.push_back(chiamata(ChiamataCanvas::Ellisse, penna, {}, {}, box));
}

void CanvasRegistrato::Poligoni(int colore, const std::vector<std::vector<QPoint>> &anelli, Riempimento r)
{
    ChiamataCanvas c = chiamata(ChiamataCanvas::Poligono);
    for (const std::vector<QPoint> &a : anelli)
        c.Vertici.insert(c.Vertici.end(), a.begin(), a.end());
    c.Anelli = anelli;
    c.Colore = colore;
    c.Fill = r;
    Chiamate.push_back(c);
}

void CanvasRegistrato::Pixel(QPoint p, int colore)
{
    ChiamataCanvas c = chiamata(ChiamataCanvas::Pixel, {}, p);
    c.Colore = colore;
    Chiamate.push_back(c);
}

MetricheFonte CanvasRegistrato::Metriche(const FonteTesto &fonte)
{
    // Height 10 with width factor 0.8 gives an ascent of 8 and an average width of 4.
    return {0.8 * fonte.Altezza, 0.5 * fonte.Altezza * fonte.Larghezza};
}

double CanvasRegistrato::LarghezzaTesto(const FonteTesto &fonte, const QString &testo)
{
    // The size counts UTF-16 units, so a character stored as a surrogate pair counts twice; an
    // empty text gives 0.
    return testo.size() * Metriche(fonte).LarghezzaMedia;
}

void CanvasRegistrato::Testo(const FonteTesto &fonte, int colore, QPoint p, const QString &testo)
{
    ChiamataCanvas c = chiamata(ChiamataCanvas::Testo, {}, p);
    c.Fonte = fonte;
    c.Scritta = testo;
    c.Colore = colore;
    Chiamate.push_back(c);
}

std::vector<ChiamataCanvas> CanvasRegistrato::DiTipo(ChiamataCanvas::Genere tipo) const
{
    std::vector<ChiamataCanvas> r;
    for (const ChiamataCanvas &c : Chiamate)
        if (c.Tipo == tipo)
            r.push_back(c);
    return r;
}

}  // namespace cad
