#pragma once
// The property window of areas and 3D faces without its widgets: the outline's layer, line type
// (kept in Val2) and colour, the fill colour (kept in Ang2) and the fill settings, the area and
// perimeter of the outline in the user system, and one vertex at a time. A vertex is stored
// twice, as the start of its side and as the end of the side before it (the last side's end for
// the first vertex), and moving it moves both.

#include "cad/properties/cammino_vertici.h"
#include "cad/properties/proprieta_riempimento.h"

namespace cad {

struct ProprietaArea {
    CampiComuni Comuni;  // TipoLinea: the item of the outline's line type (Val2 + 1)
    std::int64_t ColoreTratt = -1;
    ProprietaRiempimento Riempimento;
    QString Area, Perimetro;  // shown only
    CamminoVertici Cammino;
    CampiPunto Vertice;       // the vertex shown
    QString GestoreVertice;
};

ProprietaArea RiempiAreaFaccia(const ContestoDisegno &ctx, int testa);
// The shown vertex stored into its side and into the end of the side before it.
void SalvaVerticeArea(ContestoDisegno &ctx, const ProprietaArea &p);
void MuoviVerticeArea(ContestoDisegno &ctx, ProprietaArea &p, MossaVertice mossa);
// At close: the head's fields and the frozen flag into every side record.
void ApplicaAreaFaccia(ContestoDisegno &ctx, const ProprietaArea &p, int testa);

}  // namespace cad
