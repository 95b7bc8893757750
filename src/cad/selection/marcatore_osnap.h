#pragma once
// The shapes of the live snap marker and of the grid-snap marker around a screen point (rows
// grow downwards), as lines, ellipses in a box and closed outlines. The window draws them in
// exclusive-or mode with a pen of width 2 in the marker colour XOR the background, so that
// drawing a marker twice erases it.

#include <vector>

namespace cad {

struct FiguraMarcatore {
    enum Tipo { Linea, Ellisse, Contorno } tipo = Linea;
    std::vector<int> punti;  // x, y pairs: two points for lines, the box corners for ellipses
};

// The marker of a snap kind code, of size `dimensione` pixels; none for Tangente, Tratteggio,
// Nessuno and unknown codes.
std::vector<FiguraMarcatore> FigureMarcatoreOsnap(int x, int y, int tipo, int dimensione);
// The grid-snap marker: a small square and a cross.
std::vector<FiguraMarcatore> FigureMarcatoreSnap(int x, int y, int dimensione);
// The pen colour of the markers: the marker colour XOR the background.
inline int ColorePennaMarcatore(int colore, int sfondo) { return colore ^ sfondo; }

}  // namespace cad
