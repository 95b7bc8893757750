/*
 * Turns measurement outlines into area entities and finds a closed outline starting from a point
 * inside it. The inside-point path collects the walls of one layer as loose segments, drops the
 * doubles, picks the segment nearest to the point along its east-west line and follows touching
 * ends until the loop closes. The corners then go to the same builder that the diagonal uses. That
 * builder writes with the layer, colour, hatch and undo number current in the drawing, so these
 * must be set beforehand.
 */
#include "cad/building/contorno_misura.h"

#include "cad/commands/comandi_disegno.h"
#include "cad/draw/estensioni.h"
#include "cad/geometry/costruttori.h"

#include <cmath>

namespace cad {

namespace {

// Each axis is tested apart, so this accepts a square where Vicino accepts a circle: with a
// tolerance of 1, an offset of (0.9, 0.9) passes here but fails there, at a distance of about
// 1.27.
bool Coincide(double e1, double n1, double e2, double n2, double tolleranza)
{
    return std::abs(e1 - e2) <= tolleranza && std::abs(n1 - n2) <= tolleranza;
}

bool Vicino(double e1, double n1, double e2, double n2, double tolleranza)
{
    return std::hypot(e1 - e2, n1 - n2) <= tolleranza;
}

// Depth-first: a side from the current end to a free segment that touches it, on until the
// target comes back; the path lists the sides from the closing one back to the first.
bool Cerca(std::vector<SegmentoContorno> &segmenti, std::vector<SegmentoContorno> &percorso, double eFine, double nFine,
           double eMeta, double nMeta, double tolleranza)
{
    for (SegmentoContorno &s : segmenti) {
        if (s.Usato)
            continue;
        SegmentoContorno lato = s;
        if (Coincide(s.Est1, s.Nord1, eFine, nFine, tolleranza)) {
        } else if (Coincide(s.Est2, s.Nord2, eFine, nFine, tolleranza)) {
            std::swap(lato.Est1, lato.Est2);
            std::swap(lato.Nord1, lato.Nord2);
        } else {
            continue;
        }
        // The mark stops a path from using a side twice. It is taken back when the side leads
        // nowhere, so that another branch may use it.
        s.Usato = true;
        if (Coincide(lato.Est2, lato.Nord2, eMeta, nMeta, tolleranza) ||
            Cerca(segmenti, percorso, lato.Est2, lato.Nord2, eMeta, nMeta, tolleranza)) {
            percorso.push_back(lato);
            return true;
        }
        s.Usato = false;
    }
    return false;
}

}  // namespace

// The first two corners take the height of the first point, the last two that of the second. From
// (0, 0) to (4, 3) the order is (0, 0), (4, 0), (4, 3), (0, 3).
std::vector<Punto3D> AngoliDiagonale(const Punto3D &a, const Punto3D &b)
{
    return {{a.Est, a.Nord, a.Quota}, {b.Est, a.Nord, a.Quota}, {b.Est, b.Nord, b.Quota}, {a.Est, b.Nord, b.Quota}};
}

int CreaAreaMisura(ContestoDisegno &ctx, const std::vector<Punto3D> &angoli, bool selezionata)
{
    const int testa = CreaEntitaGenerica(ctx, QChar(entita::Area), ctx.LayerCorrente, ctx.ColoreCorrente,
                                         ctx.ColoreCorrente, ctx.TipoLineaCorrente, ctx.TratteggioCorrente,
                                         ctx.Impostazioni.ScalaTratteggio, 0, 0, 0, 0, selezionata ? 1 : 0,
                                         QLatin1Char(' '), 0, ctx.ContatoreUndo);
    // The remainder makes the last side end at the first corner, so callers must not repeat that
    // corner: four corners give four sides.
    for (std::size_t i = 0; i < angoli.size(); ++i) {
        const Punto3D &p = angoli[i], &q = angoli[(i + 1) % angoli.size()];
        CreaRecordSecondario(ctx, QChar(entita::Area), QLatin1Char(' '), 0, p.Est, p.Nord, p.Quota, q.Est, q.Nord,
                             q.Quota, codice_comando::Area, ctx.ContatoreUndo);
    }
    AggiornaEstensionePolilinea(ctx, testa, ctx.ContatoreEntita == 1 ? 1 : 2, QChar(entita::Area), ctx.ListaEntita);
    return testa;
}

int CreaAreaDiagonale(ContestoDisegno &ctx, const Punto3D &a, const Punto3D &b, bool selezionata)
{
    return CreaAreaMisura(ctx, AngoliDiagonale(a, b), selezionata);
}

std::vector<SegmentoContorno> SegmentiMuri(const ContestoDisegno &ctx, int layer)
{
    std::vector<SegmentoContorno> segmenti;
    const ListaRecord &lista = ctx.ListaEntita;
    for (int i = 0; i < int(lista.size()); ++i) {
        const InfoEntita &t = *lista[std::size_t(i)];
        if (!t.testata() || t.Layer != layer || t.Congelato != 0)
            continue;
        const int ultimo = UltimoRecordEntita(lista, i);
        const char16_t k = t.Entita.unicode();
        if (k == entita::Linea) {
            segmenti.push_back({t.Est1, t.Nord1, t.Est2, t.Nord2});
        } else if (k == entita::Area) {
            for (int j = i + 1; j <= ultimo; ++j) {
                const InfoEntita &c = *lista[std::size_t(j)];
                segmenti.push_back({c.Est1, c.Nord1, c.Est2, c.Nord2});
            }
        } else if (k == entita::Polilinea) {
            // Vertices are read from the first point of each record after the head, so a side
            // needs two records: three give two sides, one gives none.
            for (int j = i + 2; j <= ultimo; ++j) {
                const InfoEntita &a = *lista[std::size_t(j - 1)], &b = *lista[std::size_t(j)];
                segmenti.push_back({a.Est1, a.Nord1, b.Est1, b.Nord1});
            }
        } else if (k == entita::Arco) {
            // An arc enters as its chord, with centre and radius kept beside it; the searches
            // below read the chord ends.
            const double r = t.Val1;
            segmenti.push_back({t.Est1 + r * std::cos(t.Ang1), t.Nord1 + r * std::sin(t.Ang1),
                                t.Est1 + r * std::cos(t.Ang2), t.Nord1 + r * std::sin(t.Ang2), t.Est1, t.Nord1, r});
        }
        i = ultimo;
    }
    RimuoviSegmentiDoppi(segmenti, ctx.TolleranzaGeometrica);
    return segmenti;
}

// Two copies of a side would let a loop close at once, out along one and back along the other. The
// first copy is kept, whatever the direction of the later ones.
void RimuoviSegmentiDoppi(std::vector<SegmentoContorno> &segmenti, double tolleranza)
{
    std::vector<SegmentoContorno> restano;
    for (const SegmentoContorno &s : segmenti) {
        bool doppio = false;
        for (const SegmentoContorno &r : restano)
            if ((Vicino(s.Est1, s.Nord1, r.Est1, r.Nord1, tolleranza) && Vicino(s.Est2, s.Nord2, r.Est2, r.Nord2, tolleranza)) ||
                (Vicino(s.Est1, s.Nord1, r.Est2, r.Nord2, tolleranza) && Vicino(s.Est2, s.Nord2, r.Est1, r.Nord1, tolleranza))) {
                doppio = true;
                break;
            }
        if (!doppio)
            restano.push_back(s);
    }
    segmenti = std::move(restano);
}

// Distance is measured east and west along the line through the point. For a side from (2, 0) to
// (4, 4) and the point (0, 1), t is -1 / -4 = 0.25, so the crossing is at 2.5 and the distance is
// 2.5. Equal distances keep the earlier side; no crossing gives -1.
int SegmentoPiuVicino(const std::vector<SegmentoContorno> &segmenti, double est, double nord)
{
    int migliore = -1;
    double distanza = 999999;
    for (int i = 0; i < int(segmenti.size()); ++i) {
        const SegmentoContorno &s = segmenti[std::size_t(i)];
        const double d1 = s.Nord1 - nord, d2 = s.Nord2 - nord;
        // A side along the line itself meets it nowhere in particular.
        if (d1 == d2 || (d1 > 0 && d2 > 0) || (d1 < 0 && d2 < 0))
            continue;
        const double t = d1 / (d1 - d2);
        const double e = s.Est1 + t * (s.Est2 - s.Est1);
        const double d = std::abs(e - est);
        if (d < distanza) {
            distanza = d;
            migliore = i;
        }
    }
    return migliore;
}

// Marks left by an earlier search are wiped first. The result has one corner per side, from the
// chosen side on, with height 0; an index out of range or a chain that does not close gives an
// empty list.
std::vector<Punto3D> PercorsoChiuso(std::vector<SegmentoContorno> &segmenti, int primo, double tolleranza)
{
    for (SegmentoContorno &s : segmenti)
        s.Usato = false;
    if (primo < 0 || primo >= int(segmenti.size()))
        return {};
    SegmentoContorno &partenza = segmenti[std::size_t(primo)];
    partenza.Usato = true;
    std::vector<SegmentoContorno> percorso;
    if (!Cerca(segmenti, percorso, partenza.Est2, partenza.Nord2, partenza.Est1, partenza.Nord1, tolleranza))
        return {};
    percorso.push_back(partenza);
    // Sides from the first one on: each continues from the end of the one before.
    std::vector<Punto3D> angoli;
    for (auto it = percorso.rbegin(); it != percorso.rend(); ++it)
        angoli.push_back({it->Est1, it->Nord1, 0});
    return angoli;
}

bool AreaDaPuntoInterno(ContestoDisegno &ctx, int layerMuri, const Punto3D &punto)
{
    std::vector<SegmentoContorno> segmenti = SegmentiMuri(ctx, layerMuri);
    const int primo = SegmentoPiuVicino(segmenti, punto.Est, punto.Nord);
    if (primo < 0)
        return false;
    std::vector<Punto3D> angoli = PercorsoChiuso(segmenti, primo, ctx.TolleranzaGeometrica);
    // This also catches the empty list of a loop that was not found, so nothing is added to the
    // drawing in either case.
    if (angoli.size() < 3)
        return false;
    for (Punto3D &p : angoli)
        p.Quota = punto.Quota;
    CreaAreaMisura(ctx, angoli, false);
    return true;
}

}  // namespace cad
