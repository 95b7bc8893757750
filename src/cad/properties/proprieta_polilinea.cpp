/*
 * Measures one polyline, shows it a vertex at a time and writes the edits back to its head and the
 * vertex records behind it. RiempiPolilinea loads the head, the measures and the shown vertex;
 * MuoviVertice stores that vertex before it loads another; ApplicaPolilinea finally writes the
 * head and adds, realigns or removes the closing vertex. ApplicaPolilinea does not store the shown
 * vertex, so a pending edit reaches the list only if SalvaVerticeCorrente or MuoviVertice has run
 * before.
 */
#include "cad/properties/proprieta_polilinea.h"

#include "cad/draw/arco.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/ucs.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

constexpr double kPiPolilinea = kDuePi / 2;

// Since testa is at least 0 and below indice, and indice is below the size, both indices are in
// range before either record is read.
bool verticeDi(const ContestoDisegno &ctx, int testa, int indice)
{
    const ListaRecord &l = ctx.ListaEntita;
    return testa >= 0 && indice > testa && indice < int(l.size()) && l[std::size_t(indice)]->continuazione() &&
           l[std::size_t(indice)]->Entita == l[std::size_t(testa)]->Entita;
}

InfoEntita &rec(ContestoDisegno &ctx, int i) { return *ctx.ListaEntita[std::size_t(i)]; }

// The signed circular segment between a bulged side and its chord: positive when it lies
// outside the outline as seen from the mean point of the vertices.
double segmentoCircolare(const VerticeMisura &a, const VerticeMisura &b, double raggio, double ampiezza, double mediaE,
                         double mediaN, double tol)
{
    const double corda = Distanza2D(a.Est, a.Nord, b.Est, b.Nord);
    const double settore = raggio * raggio * ampiezza / 2;
    // The squared distance from the centre to the chord. For a half circle it is about 0 and
    // rounding may turn it negative, so values up to tol count as 0 and do not reach the root:
    // radius 5 and chord 10 leave the bare sector, about 39.27.
    const double d2 = raggio * raggio - corda * corda / 4;
    const double triangolo = corda * (d2 > tol ? std::sqrt(d2) : 0) / 2;
    // Past half a turn the centre lies on the arc's side of the chord, so the triangle belongs to
    // the segment instead of being cut from the sector.
    const double segmento = ampiezza < kPiPolilinea ? settore - triangolo : settore + triangolo;
    double da = AngoloDirezione(mediaE, mediaN, a.Est, a.Nord, tol);
    double verso = AngoloDirezione(mediaE, mediaN, b.Est, b.Nord, tol);
    // Compares the two directions the short way round: 6.1 and 0.2 differ by more than half a
    // turn, so 0.2 becomes 6.48 and b counts as after a.
    if (std::fabs(da - verso) > kPiPolilinea)
        (da < verso ? da : verso) += kDuePi;
    const bool orario = verso < da;
    // Running the outline backwards flips both the turning sense and the sign of the bulge, so the
    // result does not depend on the direction of drawing.
    return (orario && a.Bulge > 0) || (!orario && a.Bulge < 0) ? -segmento : segmento;
}

}  // namespace

MisurePolilinea MisuraPolilinea(const std::vector<VerticeMisura> &v, bool divisionBy0, double tol)
{
    MisurePolilinea m;
    // Leaves all measures at 0 and avoids dividing by zero in the mean.
    if (v.empty())
        return m;
    double mediaE = 0, mediaN = 0;
    for (const VerticeMisura &p : v) {
        mediaE += p.Est;
        mediaN += p.Nord;
    }
    mediaE /= double(v.size());
    mediaN /= double(v.size());
    double poligono = 0, segmenti = 0;
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        const VerticeMisura &a = v[i], &b = v[i + 1];
        if (std::fabs(a.Bulge) >= tol) {
            const ArcoDaBulge arco = CalcolaArcoDaBulge(a.Est, a.Nord, b.Est, b.Nord, a.Bulge, divisionBy0, tol);
            const double s = AngoloArcoDaBulge(a.Bulge, arco.Inizio, arco.Fine);
            const double l = arco.Raggio * s;
            m.Lunghezza2D += l;
            // Arc length and rise are taken as the two legs of a right triangle: an arc 3 long
            // that climbs 4 measures 5.
            m.Lunghezza3D += std::hypot(l, b.Quota - a.Quota);
            segmenti += segmentoCircolare(a, b, arco.Raggio, s, mediaE, mediaN, tol);
        } else {
            m.Lunghezza2D += Distanza2D(a.Est, a.Nord, b.Est, b.Nord);
            m.Lunghezza3D += Distanza3D(a.Est, a.Nord, a.Quota, b.Est, b.Nord, b.Quota);
        }
        // Signed trapezium between the side and the east axis. For (0,0), (4,0), (4,3), (0,3) the
        // sides give 0, 0 and 12, and the closing term below gives 0, so the area is 12.
        poligono += (a.Est - b.Est) * (a.Nord + b.Nord) / 2;
    }
    const VerticeMisura &ultimo = v.back(), &primo = v.front();
    // Adds 0 when the last vertex already repeats the first.
    poligono += (ultimo.Est - primo.Est) * (ultimo.Nord + primo.Nord) / 2;
    // The polygon loses its sign before the segments are added, because their sign already means
    // outside or inside; a polygon left negative would turn outward arcs into a loss.
    m.Area = std::fabs(std::fabs(poligono) + segmenti);
    return m;
}

std::vector<VerticeMisura> VerticiInUcs(const ContestoDisegno &ctx, int testa, int ultimo)
{
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    std::vector<VerticeMisura> v;
    for (int i = testa + 1; i <= ultimo && verticeDi(ctx, testa, i); ++i) {
        const InfoEntita &r = *ctx.ListaEntita[std::size_t(i)];
        v.push_back({TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, r.Est1, r.Nord1),
                     TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, r.Est1, r.Nord1), TrasformaQuotaUcs(imp.Ucs, 0, r.Quota1),
                     r.Val1});
    }
    return v;
}

VerticePolilinea VerticeDa(const ContestoDisegno &ctx, const InfoEntita &r)
{
    VerticePolilinea v;
    v.Punto = PuntoInUcs(ctx, r.Est1, r.Nord1, r.Quota1);
    v.Curvatura = CampoDa(r.Val1, ctx.Impostazioni.DecimaliCoordinate);
    const CampiComuni c = ComuniDa(r);
    v.Layer = c.Layer;
    v.TipoLinea = c.TipoLinea;
    v.Colore = c.Colore;
    v.Gestore = c.Gestore;
    return v;
}

void SalvaVertice(const ContestoDisegno &ctx, const VerticePolilinea &v, InfoEntita &r)
{
    PuntoDaUcs(ctx, v.Punto, r.Est1, r.Nord1, r.Quota1);
    r.Val1 = v.Curvatura.Letto();
    // A negative layer or line-type item means no choice and keeps the record's value. Item 0 is
    // stored as -1, by layer. The colour has no such test, as -1 is a real colour value.
    if (v.Layer >= 0)
        r.Layer = v.Layer;
    if (v.TipoLinea >= 0)
        r.TipoLinea = v.TipoLinea - 1;
    r.Colore = v.Colore;
}

// Rounds instead of comparing with 0: 0.4 is false, while 0.5 and -1 are true.
bool FlagPolilinea(double valore) { return std::lround(valore) != 0; }

ProprietaPolilinea RiempiPolilinea(const ContestoDisegno &ctx, int testa)
{
    const InfoEntita &h = *ctx.ListaEntita[std::size_t(testa)];
    ProprietaPolilinea p;
    p.Comuni = ComuniDa(h);
    p.Chiusa = FlagPolilinea(h.Val1);
    p.Arrotondata = FlagPolilinea(h.Val2);
    const int ultimoRecord = UltimoRecordEntita(ctx.ListaEntita, testa);
    const MisurePolilinea m = MisuraPolilinea(VerticiInUcs(ctx, testa, ultimoRecord), ctx.Impostazioni.DivisionBy0,
                                              ctx.TolleranzaGeometrica);
    p.Area = TestoLunghezza(ctx, m.Area);
    p.Lungh2D = TestoLunghezza(ctx, m.Lunghezza2D);
    p.Lungh3D = TestoLunghezza(ctx, m.Lunghezza3D);
    // The closing vertex repeats the first: the group leaves it out.
    const int ultimo = p.Chiusa && ultimoRecord > testa + 1 ? ultimoRecord - 1 : ultimoRecord;
    // For a closed polyline with head 10 and vertices 11 to 15 the path ends at 14, although the
    // measures above included 15. A lone vertex stays in the path even when the flag says closed.
    p.Cammino = CamminoVertici::Da(testa, ultimo);
    if (verticeDi(ctx, testa, p.Cammino.Corrente))
        p.Vertice = VerticeDa(ctx, *ctx.ListaEntita[std::size_t(p.Cammino.Corrente)]);
    return p;
}

void SalvaVerticeCorrente(ContestoDisegno &ctx, const ProprietaPolilinea &p)
{
    if (verticeDi(ctx, p.Cammino.Testata, p.Cammino.Corrente))
        SalvaVertice(ctx, p.Vertice, rec(ctx, p.Cammino.Corrente));
}

void MuoviVertice(ContestoDisegno &ctx, ProprietaPolilinea &p, MossaVertice mossa)
{
    // Must come before Corrente changes, since the record to store into is found through it;
    // otherwise the shown values would overwrite the vertex moved to.
    SalvaVerticeCorrente(ctx, p);
    p.Cammino.Corrente = p.Cammino.Destinazione(mossa);
    if (verticeDi(ctx, p.Cammino.Testata, p.Cammino.Corrente))
        p.Vertice = VerticeDa(ctx, rec(ctx, p.Cammino.Corrente));
}

void EstendiAiVertici(ContestoDisegno &ctx, ProprietaPolilinea &p, CampoVertici campo, std::int64_t valore)
{
    const int testa = p.Cammino.Testata;
    // The head is let through by name because verticeDi refuses it; the walk ends at the first
    // record that is not a vertex of this kind.
    for (int i = testa; i <= p.Cammino.Ultimo && (i == testa || verticeDi(ctx, testa, i)); ++i) {
        InfoEntita &r = rec(ctx, i);
        switch (campo) {
        case CampoVertici::Layer: r.Layer = valore; break;
        case CampoVertici::TipoLinea: r.TipoLinea = valore - 1; break;
        case CampoVertici::Colore: r.Colore = valore; break;
        }
    }
    // The shown copy must follow the records, or the next SalvaVerticeCorrente would write the old
    // value back. The line type stays an item here, one above what the record holds.
    switch (campo) {
    case CampoVertici::Layer: p.Vertice.Layer = int(valore); break;
    case CampoVertici::TipoLinea: p.Vertice.TipoLinea = int(valore); break;
    case CampoVertici::Colore: p.Vertice.Colore = valore; break;
    }
}

void ApplicaPolilinea(ContestoDisegno &ctx, const ProprietaPolilinea &p, int testa)
{
    InfoEntita &h = rec(ctx, testa);
    ApplicaComuni(p.Comuni, h, true);
    h.Val2 = p.Arrotondata ? 1.0 : 0.0;
    // The state before the change, read from the record: with p.Chiusa it selects one of the
    // branches below. An open polyline without vertices matches none and stays open.
    const bool chiusa = FlagPolilinea(h.Val1);
    int ultimo = UltimoRecordEntita(ctx.ListaEntita, testa);
    const int primo = testa + 1;
    if (chiusa && p.Chiusa && ultimo > primo) {
        // The path leaves the closing vertex out, so a move of the first vertex has not reached it
        // yet.
        InfoEntita &c = rec(ctx, ultimo);
        const InfoEntita &v = rec(ctx, primo);
        c.Est1 = v.Est1;
        c.Nord1 = v.Nord1;
        c.Quota1 = v.Quota1;
    } else if (!chiusa && p.Chiusa && ultimo >= primo) {
        h.Val1 = 1.0;
        auto c = std::make_unique<InfoEntita>();
        c->Tipo = QChar(entita::Continuazione);
        c->Entita = h.Entita;
        c->Congelato = h.Congelato;
        c->Selezionato = h.Selezionato;
        c->Layer = h.Layer;
        c->TipoLinea = h.TipoLinea;
        c->Colore = h.Colore;
        c->Top = h.Top;
        c->Undo = h.Undo;
        c->Gruppo = h.Gruppo;
        const InfoEntita &v = rec(ctx, primo);
        c->Est1 = v.Est1;
        c->Nord1 = v.Nord1;
        c->Quota1 = v.Quota1;
        c->Val1 = 0;
        c->Ordine = std::int32_t(ctx.ListaEntita.size() + 1);
        // A record of its own, so it gets a handle of its own.
        c->Gestore = ctx.NuovoGestore();
        // The list holds pointers, so h stays valid through the insertion, but the records behind
        // shift by one and indices to them must be found again.
        ctx.ListaEntita.insert(ctx.ListaEntita.begin() + (ultimo + 1), std::move(c));
        ++ultimo;
    } else if (chiusa && !p.Chiusa) {
        h.Val1 = 0.0;
        // With a single vertex only the flag is cleared; that vertex is kept.
        if (ultimo > primo) {
            ctx.ListaEntita.erase(ctx.ListaEntita.begin() + ultimo);
            --ultimo;
        }
    }
    // Runs after the insertion or removal, with ultimo adjusted, so a new closing vertex gets the
    // flag too and the next entity is left out.
    const std::int16_t congelato = p.Comuni.Congelato ? 1 : 0;
    for (int i = testa; i <= ultimo; ++i)
        rec(ctx, i).Congelato = congelato;
}

}  // namespace cad
