/*
 * Builds a plane graph from wall segments, cuts its edges where they meet and walks around the
 * faces to measure rooms. Nodes closer than the tolerance are merged, and edges are unique by
 * their pair of nodes. The splitting must come before the capacities are set, because it adds
 * nodes and raises degrees, and the capacities must be set before a walk, which uses them to
 * decide which nodes it may enter. Adding a node or an edge drops the adjacency cache, which the
 * next walk rebuilds.
 */
#include "cad/building/grafo_vani.h"

#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/intersezioni.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

constexpr double kPiGrafo = std::numbers::pi;
constexpr int kPassateMassime = 16;  // splits make no new crossings: a second pass finds none

// Types 0 and 1 count as boundary: their edges go to the front of the list, and their nodes get no
// extra degree in PreparaCapacitaNodi.
bool latoDiConfine(int tipo) { return tipo == 0 || tipo == 1; }

}  // namespace

void GrafoVani::Svuota()
{
    nodi_.clear();
    lati_.clear();
    // The slots in coppie_ are relative to fronte_, so the two are reset together with the edges.
    fronte_ = 0;
    coppie_.clear();
    celleNodi_.clear();
    adiacenti_.clear();
    visitati_.clear();
}

// The smaller node goes in the high half, so direction does not matter: (7, 3) and (3, 7) both
// give 3 * 2^32 + 7 = 12884901895. The unsigned cast stops the low half from extending its sign
// over the high one.
long long GrafoVani::chiaveCoppia(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    return (static_cast<long long>(a) << 32) | static_cast<unsigned int>(b);
}

// Returns the index of an existing node closer than TolleranzaVani, or of a new one. Cells are as
// wide as the tolerance, so the 3 by 3 block around the point holds every candidate. If several
// are near, the lowest index wins, whatever the cell order; the node found keeps its own
// coordinates and the z passed in is ignored.
int GrafoVani::AggiungiNodoVani(double x, double y, double z)
{
    const long long cx = static_cast<long long>(std::floor(x / TolleranzaVani));
    const long long cy = static_cast<long long>(std::floor(y / TolleranzaVani));
    int trovato = -1;
    for (long long dx = -1; dx <= 1; ++dx)
        for (long long dy = -1; dy <= 1; ++dy) {
            const auto c = celleNodi_.find({cx + dx, cy + dy});
            if (c == celleNodi_.end())
                continue;
            for (int i : c->second)
                if ((trovato < 0 || i < trovato) && Distanza2D(nodi_[std::size_t(i)].X, nodi_[std::size_t(i)].Y, x, y) < TolleranzaVani)
                    trovato = i;
        }
    if (trovato >= 0)
        return trovato;
    NodoVani n;
    n.X = x, n.Y = y, n.Z = z;
    n.Numero = int(nodi_.size()) + 1;
    nodi_.push_back(n);
    celleNodi_[{cx, cy}].push_back(int(nodi_.size()) - 1);
    adiacenti_.clear();
    return int(nodi_.size()) - 1;
}

void GrafoVani::AggiungiLatoVani(int nodo1, int nodo2, int tipo, int sorgente, bool conta)
{
    // The degrees grow even when the pair is already present, because this precedes the duplicate
    // check.
    if (conta) {
        ++nodi_[std::size_t(nodo1)].Grado;
        ++nodi_[std::size_t(nodo2)].Grado;
    }
    const long long chiave = chiaveCoppia(nodo1, nodo2);
    if (const auto c = coppie_.find(chiave); c != coppie_.end()) {
        LatoVani &l = lati_[std::size_t(posizione(c->second))];
        // A repeated pair takes the new type and source but keeps its place in the list, its
        // direction and its number.
        l.Tipo = tipo;
        l.Sorgente = sorgente;
        return;
    }
    LatoVani l;
    l.Nodo1 = nodo1;
    l.Nodo2 = nodo2;
    l.Tipo = tipo;
    l.Sorgente = sorgente;
    l.Numero = int(lati_.size()) + 1;
    // An insertion at the front shifts every index, so coppie_ stores slots that stay valid: index
    // minus fronte_. The first edge gets slot 0; a boundary edge then goes to index 0 with fronte_
    // 1 and slot -1, while the first, now at index 1, still has slot 0.
    if (latoDiConfine(tipo) && !lati_.empty()) {
        lati_.push_front(l);
        ++fronte_;
        coppie_[chiave] = -fronte_;
    } else {
        lati_.push_back(l);
        coppie_[chiave] = int(lati_.size()) - 1 - fronte_;
    }
    adiacenti_.clear();
}

// One pass in three stages: edges are put in a grid, the meeting points of neighbours are
// collected, then each edge is cut at its own points. Returns whether some edge was really cut.
bool GrafoVani::spezzaPassata(double tolleranza)
{
    const int n = int(lati_.size());
    if (n < 2)
        return false;
    // A grid over the edges' boxes, so that only neighbours are paired.
    double eMin = nodi_[std::size_t(lati_[0].Nodo1)].X, eMax = eMin;
    double nMin = nodi_[std::size_t(lati_[0].Nodo1)].Y, nMax = nMin;
    for (const LatoVani &l : lati_)
        for (int k : {l.Nodo1, l.Nodo2}) {
            eMin = std::min(eMin, nodi_[std::size_t(k)].X), eMax = std::max(eMax, nodi_[std::size_t(k)].X);
            nMin = std::min(nMin, nodi_[std::size_t(k)].Y), nMax = std::max(nMax, nodi_[std::size_t(k)].Y);
        }
    // The cell side is at least 0.5 and otherwise keeps about 128 cells along the longer extent: a
    // plan of 256 by 40 gives max(0.5, 2, 0.3125) = 2.
    const double lato = std::max({0.5, (eMax - eMin) / 128, (nMax - nMin) / 128});
    const auto cella = [&](double v, double minimo) { return static_cast<long long>(std::floor((v - minimo) / lato)); };
    std::unordered_map<Cella, std::vector<int>, HashCella> griglia;
    const std::size_t quanti = lati_.size();
    std::vector<Cella> da(quanti), a(quanti);
    for (int i = 0; i < n; ++i) {
        const NodoVani &p = nodi_[std::size_t(lati_[std::size_t(i)].Nodo1)], &q = nodi_[std::size_t(lati_[std::size_t(i)].Nodo2)];
        // Boxes are widened by the tolerance so that edges which nearly touch across a cell border
        // still share a cell.
        da[std::size_t(i)] = {cella(std::min(p.X, q.X) - tolleranza, eMin), cella(std::min(p.Y, q.Y) - tolleranza, nMin)};
        a[std::size_t(i)] = {cella(std::max(p.X, q.X) + tolleranza, eMin), cella(std::max(p.Y, q.Y) + tolleranza, nMin)};
        for (long long x = da[std::size_t(i)].x; x <= a[std::size_t(i)].x; ++x)
            for (long long y = da[std::size_t(i)].y; y <= a[std::size_t(i)].y; ++y)
                griglia[{x, y}].push_back(i);
    }

    // Every meeting point inside an edge, by edge.
    std::vector<std::vector<PuntoPiano>> tagli(quanti);
    // visto[j] holds the last i tested against j, so a pair sharing several cells is intersected
    // once; j <= i excludes the mirrored pair.
    std::vector<int> visto(quanti, -1);
    bool trovati = false;
    for (int i = 0; i < n; ++i) {
        const LatoVani &li = lati_[std::size_t(i)];
        const NodoVani &a1 = nodi_[std::size_t(li.Nodo1)], &a2 = nodi_[std::size_t(li.Nodo2)];
        for (long long x = da[std::size_t(i)].x; x <= a[std::size_t(i)].x; ++x)
            for (long long y = da[std::size_t(i)].y; y <= a[std::size_t(i)].y; ++y)
                for (int j : griglia[{x, y}]) {
                    if (j <= i || visto[std::size_t(j)] == i)
                        continue;
                    visto[std::size_t(j)] = i;
                    const LatoVani &lj = lati_[std::size_t(j)];
                    const NodoVani &b1 = nodi_[std::size_t(lj.Nodo1)], &b2 = nodi_[std::size_t(lj.Nodo2)];
                    PuntoPiano p;
                    if (!IntersecaSegmenti(p, a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y, tolleranza))
                        continue;
                    // A point near an end of an edge does not cut that edge. If one edge runs from
                    // (0, 0) to (10, 0) and another from (4, 0) to (4, 5), only the first is cut
                    // at (4, 0).
                    const auto dentro = [&p](const NodoVani &u, const NodoVani &v) {
                        return Distanza2D(p.Est, p.Nord, u.X, u.Y) > TolleranzaVani
                               && Distanza2D(p.Est, p.Nord, v.X, v.Y) > TolleranzaVani;
                    };
                    if (dentro(a1, a2)) {
                        tagli[std::size_t(i)].push_back(p);
                        trovati = true;
                    }
                    if (dentro(b1, b2)) {
                        tagli[std::size_t(j)].push_back(p);
                        trovati = true;
                    }
                }
    }
    if (!trovati)
        return false;

    // The pieces of each edge between its split nodes, in order along it. New edges go to the
    // ends of the list: the edges being split keep their places (a deque keeps references).
    std::vector<LatoVani *> originali(quanti);
    // Pointers rather than indices, since a boundary piece pushed to the front would shift the
    // indices.
    for (int i = 0; i < n; ++i)
        originali[std::size_t(i)] = &lati_[std::size_t(i)];
    bool spezzato = false;
    for (int i = 0; i < n; ++i) {
        if (tagli[std::size_t(i)].empty())
            continue;
        LatoVani &l = *originali[std::size_t(i)];
        const int inizio = l.Nodo1, fine = l.Nodo2;
        // Copies, because AggiungiNodoVani below appends to nodi_ while they are still in use.
        const NodoVani p = nodi_[std::size_t(inizio)], q = nodi_[std::size_t(fine)];
        const double lunghezza2 = (q.X - p.X) * (q.X - p.X) + (q.Y - p.Y) * (q.Y - p.Y);
        std::vector<std::pair<double, int>> lungo;
        for (const PuntoPiano &t : tagli[std::size_t(i)]) {
            const int nodo = AggiungiNodoVani(t.Est, t.Nord, 0);
            // The cut may have merged with an end of the edge, and then there is nothing to split.
            if (nodo == inizio || nodo == fine)
                continue;
            const NodoVani &k = nodi_[std::size_t(nodo)];
            // Position along the edge as a fraction of its length: on an edge from x = 0 to x = 10
            // a node at x = 4 gets 0.4. It is computed from the merged node, so equal nodes get
            // equal values and end up adjacent for unique below.
            const double s = lunghezza2 > 0 ? ((k.X - p.X) * (q.X - p.X) + (k.Y - p.Y) * (q.Y - p.Y)) / lunghezza2 : 0;
            lungo.emplace_back(s, nodo);
        }
        std::sort(lungo.begin(), lungo.end());
        lungo.erase(std::unique(lungo.begin(), lungo.end(), [](const auto &u, const auto &v) { return u.second == v.second; }),
                    lungo.end());
        if (lungo.empty())
            continue;
        spezzato = true;
        const int tipo = l.Tipo, sorgente = l.Sorgente;
        // The edge now ends at the first node.
        const long long vecchia = chiaveCoppia(inizio, fine);
        // The pair entry follows the shortened edge, whose slot does not change, but only if it
        // refers to this very edge; emplace leaves an entry already present for the shorter pair
        // alone.
        if (const auto c = coppie_.find(vecchia); c != coppie_.end() && &lati_[std::size_t(posizione(c->second))] == &l) {
            const int slot = c->second;
            coppie_.erase(c);
            coppie_.emplace(chiaveCoppia(inizio, lungo.front().second), slot);
        }
        l.Nodo2 = lungo.front().second;
        // The original edge keeps the first piece and the rest are added. Edge 1-2 cut at nodes 8
        // and 9 becomes 1-8, plus 8-9 and 9-2.
        for (std::size_t k = 0; k < lungo.size(); ++k) {
            const int da = lungo[k].second;
            const int verso = k + 1 < lungo.size() ? lungo[k + 1].second : fine;
            // Each cut node gains the two pieces that meet there, while the outer ends keep their
            // degree; that is why the edges are added with `conta` false. Two crossing edges give
            // their new common node degree 4.
            nodi_[std::size_t(da)].Grado += 2;
            AggiungiLatoVani(da, verso, tipo, sorgente, false);
        }
    }
    adiacenti_.clear();
    return spezzato;
}

void GrafoVani::SpezzaLatiIntersecati(double tolleranza)
{
    // Stops at the first pass that cuts nothing, or at the limit.
    for (int passata = 0; passata < kPassateMassime && spezzaPassata(tolleranza); ++passata) {
    }
}

// Uses Visite as a temporary mark for nodes touched by a boundary edge, then gives the others one
// more degree and clears the mark. Each call adds again, and the increase reaches the capacities
// only if CapacitaDaGrado runs afterwards.
void GrafoVani::PreparaCapacitaNodi()
{
    for (NodoVani &n : nodi_)
        n.Visite = 0;
    for (const LatoVani &l : lati_)
        if (latoDiConfine(l.Tipo))
            nodi_[std::size_t(l.Nodo1)].Visite = nodi_[std::size_t(l.Nodo2)].Visite = 1;
    for (NodoVani &n : nodi_) {
        if (n.Visite == 0)
            ++n.Grado;
        n.Visite = 0;
    }
}

void GrafoVani::CapacitaDaGrado()
{
    for (NodoVani &n : nodi_)
        n.Capacita = n.Grado;
}

void GrafoVani::adiacenze()
{
    adiacenti_.assign(nodi_.size(), {});
    for (int i = 0; i < int(lati_.size()); ++i) {
        adiacenti_[std::size_t(lati_[std::size_t(i)].Nodo1)].push_back(i);
        // An edge with both ends on the same node is listed once.
        if (lati_[std::size_t(i)].Nodo2 != lati_[std::size_t(i)].Nodo1)
            adiacenti_[std::size_t(lati_[std::size_t(i)].Nodo2)].push_back(i);
    }
}

// Walks from Nodo1 to Nodo2 of the given edge and at each node takes the smallest turn if
// `destra`, else the largest, until it is back at Nodo1. Returns the enclosed area, or 0 when no
// edge can be taken; `percorso` then holds the partial path. Every step uses up capacity, so the
// loop ends.
double GrafoVani::PercorriVano(int lato, bool destra, PercorsoVano &percorso)
{
    if (adiacenti_.size() != nodi_.size())
        adiacenze();
    // Only the nodes touched by the previous walk are reset, which spares a sweep of the whole
    // graph for each start edge.
    for (int k : visitati_)
        nodi_[std::size_t(k)].Visite = 0;
    visitati_.clear();
    const LatoVani &inizio = lati_[std::size_t(lato)];
    const int s = inizio.Nodo1;
    percorso.Nodi = {s, inizio.Nodo2};
    percorso.Lati = {lato};
    // Visits grow only as edges are appended: the start node must still take the closing edge.
    for (;;) {
        const int p = percorso.Nodi[percorso.Nodi.size() - 2], c = percorso.Nodi.back();
        const NodoVani &np = nodi_[std::size_t(p)], &nc = nodi_[std::size_t(c)];
        const double entrata = AngoloDirezione(np.X, np.Y, nc.X, nc.Y);
        int scelto = -1, altroScelto = -1;
        double svoltaScelta = 0;
        for (int e : adiacenti_[std::size_t(c)]) {
            const LatoVani &l = lati_[std::size_t(e)];
            const int o = l.Nodo1 == c ? l.Nodo2 : l.Nodo1;
            if (o == p)
                continue;
            const NodoVani &no = nodi_[std::size_t(o)];
            // Passing through a node costs two visits, one to enter and one to leave. A node of
            // capacity 2 is entered once and then refused (2 - 1 = 1); one of capacity 4 can be
            // crossed twice.
            if (no.Capacita - no.Visite <= 1)
                continue;
            // The turn is brought into -pi..pi, with 0 for straight on: entering at 3.0 and
            // leaving at -3.0 gives -6.0, which becomes about 0.283.
            double svolta = AngoloDirezione(nc.X, nc.Y, no.X, no.Y) - entrata;
            while (svolta > kPiGrafo)
                svolta -= 2 * kPiGrafo;
            while (svolta < -kPiGrafo)
                svolta += 2 * kPiGrafo;
            if (scelto < 0 || (destra ? svolta < svoltaScelta : svolta > svoltaScelta)) {
                scelto = e;
                altroScelto = o;
                svoltaScelta = svolta;
            }
        }
        if (scelto < 0)
            return 0;
        percorso.Lati.push_back(scelto);
        percorso.Nodi.push_back(altroScelto);
        for (int k : {c, altroScelto}) {
            if (nodi_[std::size_t(k)].Visite++ == 0)
                visitati_.push_back(k);
        }
        if (altroScelto == s)
            return AreaPercorsoVano(percorso);
    }
}

// Sums the signed trapezoids between each side and the X axis; fabs makes the walking direction
// irrelevant. For (0, 0), (4, 0), (4, 3), (0, 3) the terms are 0, 0, 12 and 0. A closed path
// repeats its start node at the end, so the wrap-around term is zero.
double GrafoVani::AreaPercorsoVano(const PercorsoVano &percorso) const
{
    const std::vector<int> &v = percorso.Nodi;
    if (v.size() < 3)
        return 0;
    double somma = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const NodoVani &a = nodi_[std::size_t(v[i])], &b = nodi_[std::size_t(v[(i + 1) % v.size()])];
        somma += (a.Y + b.Y) * (a.X - b.X) / 2;
    }
    return std::fabs(somma);
}

// The wrap-around also closes a path that does not return to its start; on a closed one it adds
// nothing.
double GrafoVani::PerimetroPercorsoVano(const PercorsoVano &percorso) const
{
    const std::vector<int> &v = percorso.Nodi;
    if (v.size() < 2)
        return 0;
    double somma = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const NodoVani &a = nodi_[std::size_t(v[i])], &b = nodi_[std::size_t(v[(i + 1) % v.size()])];
        somma += Distanza2D(a.X, a.Y, b.X, b.Y);
    }
    return somma;
}

}  // namespace cad
