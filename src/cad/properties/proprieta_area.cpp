/*
 * Shows the head record of an outline and one of its vertices at a time, and writes both back. The
 * fill builds a path from the head to the last record of the entity and measures the closed
 * outline; from then on the path's Corrente says which vertex the boxes hold. A move stores that
 * vertex before it shows the next. The closing apply writes just the head's fields and the frozen
 * flag, so the vertex on show needs its own SalvaVerticeArea call.
 */
#include "cad/properties/proprieta_area.h"

#include "cad/properties/proprieta_polilinea.h"

#include <cmath>

namespace cad {

namespace {

void mostraVertice(const ContestoDisegno &ctx, ProprietaArea &p)
{
    if (!p.Cammino.Contiene(p.Cammino.Corrente, int(ctx.ListaEntita.size())))
        return;
    const InfoEntita &r = *ctx.ListaEntita[std::size_t(p.Cammino.Corrente)];
    p.Vertice = PuntoInUcs(ctx, r.Est1, r.Nord1, r.Quota1);
    p.GestoreVertice = ComuniDa(r).Gestore;
}

}  // namespace

// testa must be a valid index of ListaEntita, since it is used unchecked here and in
// ApplicaAreaFaccia.
ProprietaArea RiempiAreaFaccia(const ContestoDisegno &ctx, int testa)
{
    const InfoEntita &h = *ctx.ListaEntita[std::size_t(testa)];
    ProprietaArea p;
    p.Comuni = ComuniDa(h);
    // Replaces the line type ComuniDa gave: a Val2 of 2 selects item 3, and the apply takes the 1
    // off again.
    p.Comuni.TipoLinea = int(std::lround(h.Val2)) + 1;
    p.ColoreTratt = std::int64_t(std::trunc(h.Ang2));
    p.Riempimento = RiempimentoDa(ctx, h, true);
    p.Cammino = CamminoVertici::Da(testa, UltimoRecordEntita(ctx.ListaEntita, testa));
    // The outline closed back to its first vertex, with straight sides.
    std::vector<VerticeMisura> v = VerticiInUcs(ctx, testa, p.Cammino.Ultimo);
    if (!v.empty())
        v.push_back(v.front());
    for (VerticeMisura &x : v)
        x.Bulge = 0;
    const MisurePolilinea m = MisuraPolilinea(v, false, ctx.TolleranzaGeometrica);
    p.Area = TestoLunghezza(ctx, m.Area);
    p.Perimetro = TestoLunghezza(ctx, m.Lunghezza2D);
    mostraVertice(ctx, p);
    return p;
}

void SalvaVerticeArea(ContestoDisegno &ctx, const ProprietaArea &p)
{
    const CamminoVertici &c = p.Cammino;
    if (!c.Contiene(c.Corrente, int(ctx.ListaEntita.size())))
        return;
    InfoEntita &r = *ctx.ListaEntita[std::size_t(c.Corrente)];
    PuntoDaUcs(ctx, p.Vertice, r.Est1, r.Nord1, r.Quota1);
    // With the head at 10 and the last record at 14, vertex 13 also ends side 12, while vertex 11,
    // the first, ends side 14.
    InfoEntita &prima = *ctx.ListaEntita[std::size_t(c.Corrente > c.Testata + 1 ? c.Corrente - 1 : c.Ultimo)];
    prima.Est2 = r.Est1;
    prima.Nord2 = r.Nord1;
    prima.Quota2 = r.Quota1;
}

void MuoviVerticeArea(ContestoDisegno &ctx, ProprietaArea &p, MossaVertice mossa)
{
    // Must come before Corrente changes, because the boxes are written to the record Corrente
    // points to.
    SalvaVerticeArea(ctx, p);
    p.Cammino.Corrente = p.Cammino.Destinazione(mossa);
    mostraVertice(ctx, p);
}

void ApplicaAreaFaccia(ContestoDisegno &ctx, const ProprietaArea &p, int testa)
{
    InfoEntita &h = *ctx.ListaEntita[std::size_t(testa)];
    ApplicaComuni(p.Comuni, h, false);
    // A negative item means no choice, and Val2 keeps its value.
    if (p.Comuni.TipoLinea >= 0)
        h.Val2 = double(p.Comuni.TipoLinea - 1);
    h.Ang2 = double(p.ColoreTratt);
    ApplicaRiempimento(ctx, p.Riempimento, h);
    CongelatoAiRecord(ctx, testa);
}

}  // namespace cad
