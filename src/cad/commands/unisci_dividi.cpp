// Join into polylines, divide by points, curve-fit polylines.

#include "cad/commands/modifica_entita.h"

#include "cad/draw/arco.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/draw/ellisse.h"
#include "cad/draw/estensioni.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cad {

namespace {

// Turns marked entities into new polylines and points, or sets a curve flag on existing ones.
// Joining copies the marked lines, arcs and polylines into loose two-ended pieces, builds chains
// from those that touch, and deletes the sources last. Dividing works out every point before it
// creates the first one, so the list never grows while the entity is being read. All of it works
// on ctx.ListaEntita, where an entity is a header followed by its own records up to
// UltimoRecordEntita.
const QChar kVuotoUnione = QLatin1Char(' ');

// One straight or bulged piece of a chain, stored with its start west of its end.
struct PezzoUnione {
    Punto3D Inizio, Fine;
    double Bulge = 0;
    std::int64_t Layer = 0, Colore = -1, TipoLinea = -1;
};

bool siToccano(const Punto3D &a, const Punto3D &b)
{
    // Each axis is tested by itself, height included: ends that coincide in plan but lie 0.5 apart
    // in height do not join. Contact does not carry over, as 0 meets 0.0008 and that meets 0.0016,
    // yet 0 does not meet 0.0016.
    constexpr double d = 0.001;
    return std::abs(a.Est - b.Est) < d && std::abs(a.Nord - b.Nord) < d && std::abs(a.Quota - b.Quota) < d;
}

void aggiungiPezzo(std::vector<PezzoUnione> &pezzi, PezzoUnione p)
{
    // The sign of a bulge depends on the direction of travel, so it flips together with the ends:
    // (10,0) to (0,0) with bulge 0.5 is stored as (0,0) to (10,0) with -0.5. Pieces with equal
    // east coordinates are turned round too.
    if (p.Inizio.Est >= p.Fine.Est) {
        std::swap(p.Inizio, p.Fine);
        p.Bulge = -p.Bulge;
    }
    pezzi.push_back(p);
}

// The pieces of the selected lines, arcs and polylines (saved for undo, left marked for the
// removal); the other entities lose their marks. Answers the entities taken.
int raccogliPezzi(ContestoDisegno &ctx, int codice, int gruppo, std::vector<PezzoUnione> &pezzi)
{
    int prese = 0;
    ListaRecord &l = ctx.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        InfoEntita &r = *l[i];
        if (!r.testata())
            continue;
        const int ultimo = UltimoRecordEntita(l, i);
        const bool presa = r.Selezionato == 1 && (r.Entita == QChar(entita::Arco) || r.Entita == QChar(entita::Linea)
                                                  || r.Entita == QChar(entita::Polilinea));
        // The undo call covers the header and all its records before the joining changes anything.
        // Entities that are not taken lose the mark on every record, or the final removal of mark
        // 1 could reach them.
        for (int k = i; k <= ultimo; ++k) {
            if (!presa)
                l[k]->Selezionato = 0;
            else if (ctx.RegistraEntitaUndo)
                ctx.RegistraEntitaUndo(gruppo, codice, k);
        }
        if (!presa) {
            i = ultimo;
            continue;
        }
        if (r.Entita == QChar(entita::Arco)) {
            // The ends come from Ang1 and Ang2 in that order, since the bulge is worked out for
            // the counter-clockwise run between them. With centre (0,0), radius 10 and angles 0
            // and 90 degrees, the ends are (10,0) and (0,10) with bulge 0.414; aggiungiPezzo then
            // stores them swapped, with -0.414.
            const Punto3D a{r.Est1 + r.Val1 * std::cos(r.Ang1), r.Nord1 + r.Val1 * std::sin(r.Ang1), r.Quota1};
            const Punto3D b{r.Est1 + r.Val1 * std::cos(r.Ang2), r.Nord1 + r.Val1 * std::sin(r.Ang2), r.Quota1};
            aggiungiPezzo(pezzi, {a, b,
                                  CalcolaBulgeDaArco(r.Est1, r.Nord1, a.Est, a.Nord, b.Est, b.Nord,
                                                     ctx.Impostazioni.DivisionBy0, ctx.TolleranzaGeometrica),
                                  r.Layer, r.Colore, r.TipoLinea});
        } else if (r.Entita == QChar(entita::Linea)) {
            aggiungiPezzo(pezzi, {{r.Est1, r.Nord1, r.Quota1}, {r.Est2, r.Nord2, r.Quota2}, 0, r.Layer, r.Colore, r.TipoLinea});
        } else {
            // Each neighbouring pair of vertices gives one piece, so 4 vertices give 3. The bulge,
            // layer, colour and line type come from the first vertex of the pair.
            for (int k = i + 1; k < ultimo; ++k) {
                const InfoEntita &v = *l[k], &w = *l[k + 1];
                aggiungiPezzo(pezzi, {{v.Est1, v.Nord1, v.Quota1}, {w.Est1, w.Nord1, w.Quota1}, v.Val1, v.Layer, v.Colore,
                                      v.TipoLinea});
            }
        }
        r.Selezionato = 1;
        // The count drops once per entity, however many records it has.
        --ctx.ContatoreEntita;
        ++prese;
        i = ultimo;
    }
    // The order decides which chain starts first and which piece wins where several meet, because
    // the later searches take the first match. Equal starts keep their drawing order.
    std::stable_sort(pezzi.begin(), pezzi.end(),
                     [](const PezzoUnione &a, const PezzoUnione &b) { return a.Inizio.Est < b.Inizio.Est; });
    return prese;
}

// A free end of a piece: one that meets neither end of any other piece.
bool estremoLibero(const std::vector<PezzoUnione> &pezzi, std::size_t j, const Punto3D &p)
{
    // A piece is told from the others by its index, not its coordinates, so an exact duplicate
    // counts as a neighbour and leaves neither end free. A piece alone in the list is free at both
    // ends.
    for (std::size_t k = 0; k < pezzi.size(); ++k)
        if (k != j && (siToccano(p, pezzi[k].Inizio) || siToccano(p, pezzi[k].Fine)))
            return false;
    return true;
}

void verticeUnione(ContestoDisegno &ctx, const PezzoUnione &p, const Punto3D &v, double bulge, int codice, int gruppo)
{
    CreaVerticePolilinea(ctx, p.Layer, p.TipoLinea, p.Colore, v.Est, v.Nord, v.Quota, bulge, 0, 0,
                         int(ctx.ListaEntita.size()), kVuotoUnione, 0, codice, gruppo);
}

// One chain from the piece that starts it, grown at its end only.
void catenaUnione(ContestoDisegno &ctx, std::vector<PezzoUnione> &pezzi, int codice, int gruppo)
{
    // A closed ring has no free end; it keeps these defaults and starts forward from the
    // westernmost piece.
    std::size_t j = 0;
    bool avanti = true;
    const auto libero = [&](bool inizio) {
        for (std::size_t k = 0; k < pezzi.size(); ++k)
            if (estremoLibero(pezzi, k, inizio ? pezzi[k].Inizio : pezzi[k].Fine))
                return std::optional<std::size_t>(k);
        return std::optional<std::size_t>();
    };
    // A free start is preferred, so the chain tends to run eastwards. Two lines from (0,0) to
    // (10,5) and to (10,-5) have only their ends free: the chain then starts at (10,5) and walks
    // the first piece backwards.
    if (const auto k = libero(true)) {
        j = *k;
    } else if (const auto k2 = libero(false)) {
        j = *k2;
        avanti = false;
    }
    // This has to be a copy, because the erase below shifts the following pieces into its place.
    const PezzoUnione primo = pezzi[j];
    pezzi.erase(pezzi.begin() + std::ptrdiff_t(j));
    const int testa = CreaTestataPolilinea(ctx, 0, 0, kVuotoUnione, 0, gruppo);
    verticeUnione(ctx, primo, avanti ? primo.Inizio : primo.Fine, avanti ? primo.Bulge : -primo.Bulge, codice, gruppo);
    Punto3D ultimo = avanti ? primo.Fine : primo.Inizio;
    verticeUnione(ctx, primo, ultimo, 0, codice, gruppo);
    for (;;) {
        // A piece that starts at the chain's end is tried first, then one that ends there and is
        // walked backwards.
        auto k = std::find_if(pezzi.begin(), pezzi.end(), [&](const PezzoUnione &p) { return siToccano(p.Inizio, ultimo); });
        bool dritto = k != pezzi.end();
        if (!dritto)
            k = std::find_if(pezzi.begin(), pezzi.end(), [&](const PezzoUnione &p) { return siToccano(p.Fine, ultimo); });
        if (k == pezzi.end())
            break;
        const PezzoUnione p = *k;
        pezzi.erase(k);
        // A side's bulge sits on its first vertex, which was written with 0 before the next piece
        // was known. It must be set before verticeUnione adds a new last record. The shared point
        // is not written again, so two joined lines give 3 vertices.
        ctx.ListaEntita.back()->Val1 = dritto ? p.Bulge : -p.Bulge;
        ultimo = dritto ? p.Fine : p.Inizio;
        verticeUnione(ctx, p, ultimo, 0, codice, gruppo);
    }
    AggiornaEstensioneEntita(ctx, testa, ctx.ContatoreEntita, ctx.ListaEntita, false);
}

// The point at the fraction of a polyline side, its height interpolated; an arc side by the
// same fraction of its angle.
Punto3D puntoSulLato(const ContestoDisegno &ctx, const InfoEntita &v, const InfoEntita &w, double f)
{
    const double q = v.Quota1 + f * (w.Quota1 - v.Quota1);
    if (v.Val1 == 0)
        return {v.Est1 + f * (w.Est1 - v.Est1), v.Nord1 + f * (w.Nord1 - v.Nord1), q};
    const ArcoDaBulge a = CalcolaArcoDaBulge(v.Est1, v.Nord1, w.Est1, w.Nord1, v.Val1, ctx.Impostazioni.DivisionBy0,
                                             ctx.TolleranzaGeometrica);
    // AngoloArcoDaBulge gives the size of the sweep, and the sign makes a negative bulge run
    // clockwise. From (0,10) to (10,0) around (0,0) with bulge -0.414, the start is at 90 degrees
    // and g is -90, so f = 0.5 lands at 45 degrees. The start angle is taken from v itself, since
    // a.Inizio belongs to the other end when the bulge is negative.
    const double g = AngoloArcoDaBulge(v.Val1, a.Inizio, a.Fine) * (v.Val1 > 0 ? 1 : -1);
    const double t = std::atan2(v.Nord1 - a.CentroNord, v.Est1 - a.CentroEst) + f * g;
    return {a.CentroEst + a.Raggio * std::cos(t), a.CentroNord + a.Raggio * std::sin(t), q};
}

// Length in space: an arc side that also climbs is measured as the hypotenuse of its plan length
// and its rise, so 3 along and 4 up give 5.
double lunghezzaLato(const ContestoDisegno &ctx, const InfoEntita &v, const InfoEntita &w)
{
    if (v.Val1 == 0)
        return Distanza3D(v.Est1, v.Nord1, v.Quota1, w.Est1, w.Nord1, w.Quota1);
    const ArcoDaBulge a = CalcolaArcoDaBulge(v.Est1, v.Nord1, w.Est1, w.Nord1, v.Val1, ctx.Impostazioni.DivisionBy0,
                                             ctx.TolleranzaGeometrica);
    return std::hypot(LunghezzaArcoDaBulge(v.Val1, a.Raggio, a.Inizio, a.Fine), w.Quota1 - v.Quota1);
}

// The division points of the entity at the index; false for a kind that has none.
bool puntiDivisione(const ContestoDisegno &ctx, int i, int parti, std::vector<Punto3D> &punti)
{
    const ListaRecord &l = ctx.ListaEntita;
    const InfoEntita &r = *l[i];
    switch (r.Entita.unicode()) {
    case entita::Arco:
        // An open arc gets only inner points, parti - 1 of them: 0 to 90 degrees in 3 parts gives
        // 30 and 60.
        for (int k = 1; k < parti; ++k) {
            const double t = r.Ang1 + k * (r.Ang2 - r.Ang1) / parti;
            punti.push_back({r.Est1 + r.Val1 * std::cos(t), r.Nord1 + r.Val1 * std::sin(t), r.Quota1});
        }
        return true;
    case entita::Cerchio:
        // A circle has no ends, so it gets parti points, the first one due east of the centre.
        for (int k = 0; k < parti; ++k) {
            const double t = k * kDuePi / parti;
            punti.push_back({r.Est1 + r.Val1 * std::cos(t), r.Nord1 + r.Val1 * std::sin(t), r.Quota1});
        }
        return true;
    case entita::Linea:
        for (int k = 1; k < parti; ++k) {
            const double f = double(k) / parti;
            punti.push_back({r.Est1 + f * (r.Est2 - r.Est1), r.Nord1 + f * (r.Nord2 - r.Nord1),
                             r.Quota1 + f * (r.Quota2 - r.Quota1)});
        }
        return true;
    case entita::Ellisse: {
        auto e = EllisseDaRecord(r);
        e.Inizio = NormalizzaAngolo(e.Inizio);
        e.Fine = NormalizzaAngolo(e.Fine);
        // The stored angles tell a part from a whole: a difference near 0 or near a full turn
        // counts as the whole ellipse, which also gets a point at its start.
        const double d = std::abs(r.Ang2 - r.Ang1);
        const bool parziale = d >= kTolleranzaGeometrica && std::abs(d - kDuePi) >= kTolleranzaGeometrica;
        std::vector<PuntoCatena> catena;
        // Equal steps of angle do not give equal lengths on an ellipse, so the points are placed
        // by distance along a sampled path.
        const double lunghezza = CampionaArcoEllisse(ctx, catena, e);
        for (int k = parziale ? 1 : 0; k < parti; ++k) {
            double pe = 0, pn = 0;
            PuntoADistanzaSuPercorso(catena, pe, pn, k * lunghezza / parti);
            punti.push_back({pe, pn, r.Quota1});
        }
        return true;
    }
    case entita::Polilinea: {
        const int ultimo = UltimoRecordEntita(l, i);
        double totale = 0;
        for (int k = i + 1; k < ultimo; ++k)
            totale += lunghezzaLato(ctx, *l[k], *l[k + 1]);
        // A polyline of no length has no parts to divide.
        if (totale <= ctx.TolleranzaGeometrica)
            return false;
        // The side and the length before it carry over from one point to the next, as s only
        // grows. Sides of 10 and 20 in 3 parts: s = 10 falls at the end of the first side, s = 20
        // halfway along the second.
        int lato = i + 1;
        double inizioLato = 0;
        for (int k = 1; k < parti; ++k) {
            const double s = k * totale / parti;
            double lung = lunghezzaLato(ctx, *l[lato], *l[lato + 1]);
            while (lato + 1 < ultimo && inizioLato + lung < s) {
                inizioLato += lung;
                ++lato;
                lung = lunghezzaLato(ctx, *l[lato], *l[lato + 1]);
            }
            // The clamp takes up rounding at the last side, and a side of no length gives 0
            // instead of a division by zero.
            const double f = lung > 0 ? std::clamp((s - inizioLato) / lung, 0.0, 1.0) : 0;
            punti.push_back(puntoSulLato(ctx, *l[lato], *l[lato + 1], f));
        }
        // A nonzero Val1 on the header adds the first vertex, giving parti points as on a circle.
        // It comes last in the list.
        if (std::lround(r.Val1) != 0)
            punti.push_back({l[i + 1]->Est1, l[i + 1]->Nord1, l[i + 1]->Quota1});
        return true;
    }
    default: return false;
    }
}

}  // namespace

// Answers the number of entities taken, not of polylines made: three touching lines give 3 and one
// polyline. Each chain uses up at least one piece, so the loop ends, and a piece that touches
// nothing becomes a polyline of two vertices.
int UnisciEntitaSelezionate(ContestoDisegno &ctx, int codice, int gruppo)
{
    std::vector<PezzoUnione> pezzi;
    const int unite = raccogliPezzi(ctx, codice, gruppo, pezzi);
    while (!pezzi.empty())
        catenaUnione(ctx, pezzi, codice, gruppo);
    EliminaEntitaSelezionate(ctx, 1, 0);
    return unite;
}

// Works on the first record marked 2. Fewer than 2 parts, or a kind with no division points,
// answers false and creates nothing, but the marks are cleared all the same.
bool DividiEntita(ContestoDisegno &ctx, int parti, int codice, int gruppo)
{
    ListaRecord &l = ctx.ListaEntita;
    const auto trovata = std::find_if(l.begin(), l.end(), [](const auto &r) { return r->Selezionato == 2; });
    if (trovata == l.end())
        return false;
    const int i = int(trovata - l.begin());
    std::vector<Punto3D> punti;
    const bool fatta = parti >= 2 && puntiDivisione(ctx, i, parti, punti);
    for (int k = i; k <= UltimoRecordEntita(l, i); ++k)
        l[k]->Selezionato = 0;
    for (const Punto3D &p : punti)
        CreaEntitaPunto(ctx, ctx.LayerCorrente, ctx.ColoreCorrente, 0, p.Est, p.Nord, p.Quota, 0, kVuotoUnione, 0, codice,
                        gruppo);
    return fatta;
}

// The vertices keep their positions; only Val2 on the header marks the polyline as curved. Each
// record goes to the undo call before it is altered, and then takes the group number in Undo.
int ArrotondaPolilinee(ContestoDisegno &ctx, int codice, int gruppo)
{
    int arrotondate = 0;
    ListaRecord &l = ctx.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        if (!l[i]->testata() || l[i]->Entita != QChar(entita::Polilinea) || l[i]->Selezionato != 1)
            continue;
        const int ultimo = UltimoRecordEntita(l, i);
        for (int k = i; k <= ultimo; ++k) {
            if (ctx.RegistraEntitaUndo)
                ctx.RegistraEntitaUndo(gruppo, codice, k);
            l[k]->Selezionato = 0;
            l[k]->Undo = gruppo;
        }
        l[i]->Val2 = 1;
        ++arrotondate;
        i = ultimo;
    }
    return arrotondate;
}

}  // namespace cad
