#pragma once
// The outline of a measured surface as an area entity: a rectangle given by its diagonal, or the
// closed outline of walls around a point inside it. The points are drawing coordinates already
// snapped; the window converts and snaps the clicks.

#include "cad/geometry/contesto_disegno.h"

#include <vector>

namespace cad {

// One side of a candidate outline; arcs are followed along their chord, with their centre and
// radius kept.
struct SegmentoContorno {
    double Est1 = 0, Nord1 = 0, Est2 = 0, Nord2 = 0;
    double CentroEst = 0, CentroNord = 0, Raggio = 0;
    bool Usato = false;
};

// The four corners of the rectangle of the diagonal (a, b), its sides along the east and north
// axes, in the order of the area's sides: (Ea, Na), (Eb, Na), (Eb, Nb), (Ea, Nb).
std::vector<Punto3D> AngoliDiagonale(const Punto3D &a, const Punto3D &b);

// An area on the current layer with the current colour, line type, hatch and hatch scale, with
// one side from each corner to the next and the last back to the first. Answers its head.
int CreaAreaMisura(ContestoDisegno &ctx, const std::vector<Punto3D> &angoli, bool selezionata);

// The area of the rectangle of the diagonal (a, b); answers its head.
int CreaAreaDiagonale(ContestoDisegno &ctx, const Punto3D &a, const Punto3D &b, bool selezionata);

// The sides of the entities on the layer that are not frozen: lines, sides of areas,
// consecutive vertices of polylines, chords of arcs; duplicates (either direction) removed.
std::vector<SegmentoContorno> SegmentiMuri(const ContestoDisegno &ctx, int layer);
void RimuoviSegmentiDoppi(std::vector<SegmentoContorno> &segmenti, double tolleranza);

// The corners of the first closed path, in list order, that starts with the segment at `primo`
// and comes back to its start; empty when none.
std::vector<Punto3D> PercorsoChiuso(std::vector<SegmentoContorno> &segmenti, int primo, double tolleranza);

// The segment met nearest to the point by the horizontal line through it; -1 when none.
int SegmentoPiuVicino(const std::vector<SegmentoContorno> &segmenti, double est, double nord);

// The outline of walls on the layer around the point becomes an area (unselected, every corner at
// the height given); false, with nothing created, when no wall is met or no closed path exists.
bool AreaDaPuntoInterno(ContestoDisegno &ctx, int layerMuri, const Punto3D &punto);

}  // namespace cad
