/*
 * Files the entity heads of a list under the cells of a grid and answers rectangle, segment and
 * ray queries with candidate positions. Costruisci boxes the heads with scatola, sizes the grid
 * and packs the positions cell by cell into voci_, with inizio_ marking where a cell's run starts.
 * The queries only choose which cells to visit; interroga adds the heads of sempre_, drops repeats
 * and sorts. Candidates may still fail the exact hit tests. Queries are const yet stamp visto_, so
 * one index serves one query at a time.
 */
#include "cad/selection/indice_spaziale.h"

#include "cad/draw/arco.h"
#include "cad/selection/intercetta.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cad {

namespace {

// Starts inverted, so the first point sets all four bounds. A NaN coordinate changes nothing,
// because std::min and std::max keep their first argument when the comparison fails.
struct Box {
    double minE = std::numeric_limits<double>::infinity(), minN = minE;
    double maxE = -std::numeric_limits<double>::infinity(), maxN = maxE;
    void aggiungi(double e, double n)
    {
        minE = std::min(minE, e), maxE = std::max(maxE, e);
        minN = std::min(minN, n), maxN = std::max(maxN, n);
    }
    void cerchio(double e, double n, double r)
    {
        aggiungi(e - r, n - r);
        aggiungi(e + r, n + r);
    }
    // Fails for a box that never received a usable point, whose bounds are still infinite, and for
    // one stretched by an infinite coordinate.
    bool valida() const { return std::isfinite(minE) && std::isfinite(maxE) && std::isfinite(minN) && std::isfinite(maxN); }
};

// A box that holds every point where the entity's hit tests and snap candidates can pass;
// an empty box for the kinds that are always candidates.
Box scatola(const ListaRecord &lista, int testa, int ultimo)
{
    const InfoEntita &r = *lista[testa];
    Box b;
    switch (r.Entita.unicode()) {
    case entita::Linea:
    case entita::Muro:
    case entita::MuroFittizio:
    case entita::Porta:
    case entita::Pilastro:
        b.aggiungi(r.Est1, r.Nord1);
        b.aggiungi(r.Est2, r.Nord2);
        break;
    case entita::Finestra: {
        b.aggiungi(r.Est1, r.Nord1);
        b.aggiungi(r.Est2, r.Nord2);
        // The tick joins the box so that a pick on it finds the window too.
        const Segmento t = TaccaFinestra(r);
        b.aggiungi(t.Est1, t.Nord1);
        b.aggiungi(t.Est2, t.Nord2);
        break;
    }
    case entita::Arco:
    // The whole circle stands in for an arc, so its angles need no reading; the excess only costs
    // a few extra candidates.
    case entita::Cerchio: b.cerchio(r.Est1, r.Nord1, std::fabs(r.Val1)); break;
    // The longer half-axis as radius covers any rotation: an axis (3, 4) with ratio 0.5 gives 5,
    // with ratio 2 it gives 10.
    case entita::Ellisse: b.cerchio(r.Est1, r.Nord1, std::hypot(r.Est2, r.Nord2) * std::max(1.0, std::fabs(r.Val1))); break;
    case entita::Punto: b.aggiungi(r.Est1, r.Nord1); break;
    case entita::Testo: {
        const qsizetype a_capo = r.Testo.indexOf(QLatin1Char('\n'));
        // The same width estimate as in IntercettaTesto, and the two must stay equal. Five
        // characters of height 2 give w = 8 and a radius of 10, more than the 8.25 to the far
        // corner, so the rotation does not matter.
        const double w = 0.8 * r.Val1 * double(a_capo < 0 ? r.Testo.size() : a_capo);
        b.cerchio(r.Est1, r.Nord1, std::fabs(w) + std::fabs(r.Val1));
        break;
    }
    case entita::Polilinea:
        for (int k = testa + 1; k <= ultimo; ++k) {
            const InfoEntita &a = *lista[k];
            b.aggiungi(a.Est1, a.Nord1);
            // The bulge belongs to the side towards the next vertex, so the last vertex has none
            // to add. The 1e-7 limit matches the one under which IntercettaPolilinea takes a side
            // as straight.
            if (k < ultimo && std::fabs(a.Val1) >= 1e-7 && std::lround(r.Val2) == 0) {
                const InfoEntita &c = *lista[k + 1];
                const ArcoDaBulge arco = CalcolaArcoDaBulge(a.Est1, a.Nord1, c.Est1, c.Nord1, a.Val1);
                b.cerchio(arco.CentroEst, arco.CentroNord, arco.Raggio);
            }
        }
        break;
    case entita::Tratteggio:
    case entita::Area:
    case entita::Faccia3D:
        for (int k = testa + 1; k <= ultimo; ++k) {
            b.aggiungi(lista[k]->Est1, lista[k]->Nord1);
            b.aggiungi(lista[k]->Est2, lista[k]->Nord2);
        }
        break;
    default: break;
    }
    return b;
}

constexpr long kMassimoCelle = 1 << 21;
constexpr long kCelleGrandi = 4096;  // a box over more cells is always a candidate

}  // namespace

// Column or row of a coordinate, not yet limited to the grid: with a side of 10 and origin 0, 27
// gives 2 and -3 gives -1. Callers clamp the result before indexing.
long IndiceSpaziale::cella(double v, double origine) const
{
    return long(std::floor((v - origine) / lato_));
}

void IndiceSpaziale::Costruisci(const ListaRecord &lista)
{
    // The address, the size and the record pointers are kept for comparison in Valido only; the
    // index owns no record.
    dati_ = lista.data();
    numero_ = lista.size();
    record_.assign(lista.size(), nullptr);
    sempre_.clear();
    voci_.clear();
    visto_.assign(lista.size(), 0);
    interrogazione_ = 0;
    std::vector<std::pair<int, Box>> scatole;
    Box tutto;
    for (int i = 0; i < int(lista.size()); ++i) {
        record_[i] = lista[i].get();
        if (!lista[i]->testata())
            continue;
        const int ultimo = UltimoRecordEntita(lista, i);
        const Box b = scatola(lista, i, ultimo);
        const QChar k = lista[i]->Entita;
        if (!b.valida()) {
            // A door or pillar without a finite box goes into neither list, so no query returns
            // it.
            if (k != QChar(entita::Porta) && k != QChar(entita::Pilastro))
                sempre_.push_back(i);
        } else {
            scatole.emplace_back(i, b);
            tutto.aggiungi(b.minE, b.minN);
            tutto.aggiungi(b.maxE, b.maxN);
        }
        for (int k2 = i + 1; k2 <= ultimo; ++k2)
            record_[k2] = lista[k2].get();
        i = ultimo;
    }
    colonne_ = righe_ = 1;
    lato_ = 1;
    origineEst_ = origineNord_ = 0;
    if (!scatole.empty()) {
        // The lower limit keeps the area above zero when the entities share one point or one
        // axis-parallel line, so that lato_ can divide.
        const double larghezza = std::max(tutto.maxE - tutto.minE, 1e-6);
        const double altezza = std::max(tutto.maxN - tutto.minN, 1e-6);
        // About one entity per cell, within a bounded number of cells.
        const double celle = std::clamp(double(scatole.size()), 1.0, double(kMassimoCelle));
        // 100 boxes over 1000 by 400 give a side of 63.2, hence 16 columns and 7 rows. The second
        // term rules for thin drawings: it holds each direction to about 2049 cells, where a
        // nearly flat extent would otherwise give a tiny side and a huge count.
        lato_ = std::max(std::sqrt(larghezza * altezza / celle), std::max(larghezza, altezza) / 2048.0);
        origineEst_ = tutto.minE;
        origineNord_ = tutto.minN;
        colonne_ = std::max(1L, long(larghezza / lato_) + 1);
        righe_ = std::max(1L, long(altezza / lato_) + 1);
    }
    // Two passes: count per cell, then place.
    std::vector<std::uint32_t> conta(size_t(colonne_ * righe_) + 1, 0);
    std::vector<std::pair<int, Box>> filed;
    filed.reserve(scatole.size());
    for (const auto &[i, b] : scatole) {
        const long c0 = std::clamp(cella(b.minE, origineEst_), 0L, colonne_ - 1);
        const long c1 = std::clamp(cella(b.maxE, origineEst_), 0L, colonne_ - 1);
        const long r0 = std::clamp(cella(b.minN, origineNord_), 0L, righe_ - 1);
        const long r1 = std::clamp(cella(b.maxN, origineNord_), 0L, righe_ - 1);
        // 64 by 64 cells are still filed, 65 by 64 are not. Skipping the count here and leaving
        // the box out of `filed` go together, or the second pass would write past the counted
        // room.
        if ((c1 - c0 + 1) * (r1 - r0 + 1) > kCelleGrandi) {
            sempre_.push_back(i);
            continue;
        }
        for (long r = r0; r <= r1; ++r)
            for (long c = c0; c <= c1; ++c)
                ++conta[size_t(r * colonne_ + c)];
        filed.emplace_back(i, b);
    }
    std::sort(sempre_.begin(), sempre_.end());
    inizio_.assign(conta.size(), 0);
    // Counts 2, 0, 3 become starts 0, 2, 2 and a closing 5, so the run of cell k is always
    // inizio_[k] up to inizio_[k + 1], the last cell included.
    std::uint32_t somma = 0;
    for (size_t c = 0; c + 1 < conta.size(); ++c) {
        inizio_[c] = somma;
        somma += conta[c];
    }
    inizio_.back() = somma;
    voci_.assign(somma, 0);
    // A moving write position per cell, copied so that inizio_ keeps the starts. The ranges below
    // must be computed just as in the counting pass, or a run would spill into its neighbour.
    std::vector<std::uint32_t> posto(inizio_.begin(), inizio_.end() - 1);
    for (const auto &[i, b] : filed) {
        const long c0 = std::clamp(cella(b.minE, origineEst_), 0L, colonne_ - 1);
        const long c1 = std::clamp(cella(b.maxE, origineEst_), 0L, colonne_ - 1);
        const long r0 = std::clamp(cella(b.minN, origineNord_), 0L, righe_ - 1);
        const long r1 = std::clamp(cella(b.maxN, origineNord_), 0L, righe_ - 1);
        for (long r = r0; r <= r1; ++r)
            for (long c = c0; c <= c1; ++c)
                voci_[posto[size_t(r * colonne_ + c)]++] = i;
    }
    valido_ = true;
}

bool IndiceSpaziale::Valido(const ListaRecord &lista) const
{
    // Coordinates edited inside the same record leave all these values equal, so such a change
    // needs a call to Invalida.
    if (!valido_ || lista.data() != dati_ || lista.size() != numero_)
        return false;
    // A record replaced in place shows at its first and last positions most of the time.
    return lista.empty() || (lista.front().get() == record_.front() && lista.back().get() == record_.back());
}

template <class Celle>
void IndiceSpaziale::interroga(std::vector<int> &posizioni, Celle &&celle) const
{
    posizioni.clear();
    // A new number makes all older stamps stale without clearing them. When the counter wraps to 0
    // the stamps are cleared, since old ones could otherwise match a new query.
    if (++interrogazione_ == 0) {
        std::fill(visto_.begin(), visto_.end(), 0);
        interrogazione_ = 1;
    }
    const auto prendi = [&](int i) {
        if (visto_[size_t(i)] != interrogazione_) {
            visto_[size_t(i)] = interrogazione_;
            posizioni.push_back(i);
        }
    };
    for (int i : sempre_)
        prendi(i);
    // Also guards an index never built, whose inizio_ is empty and could not be read.
    if (!voci_.empty())
        celle([&](long r, long c) {
            const size_t k = size_t(r * colonne_ + c);
            for (std::uint32_t v = inizio_[k]; v < inizio_[k + 1]; ++v)
                prendi(voci_[v]);
        });
    std::sort(posizioni.begin(), posizioni.end());
}

void IndiceSpaziale::Candidati(double minEst, double minNord, double maxEst, double maxNord,
                               std::vector<int> &posizioni) const
{
    interroga(posizioni, [&](auto &&visita) {
        // Written as a negation so that NaN bounds leave here as well as inverted ones; the heads
        // of sempre_ are still returned.
        if (!(maxEst >= minEst && maxNord >= minNord))
            return;
        const long c0 = std::clamp(cella(minEst, origineEst_), 0L, colonne_ - 1);
        const long c1 = std::clamp(cella(maxEst, origineEst_), 0L, colonne_ - 1);
        const long r0 = std::clamp(cella(minNord, origineNord_), 0L, righe_ - 1);
        const long r1 = std::clamp(cella(maxNord, origineNord_), 0L, righe_ - 1);
        for (long r = r0; r <= r1; ++r)
            for (long c = c0; c <= c1; ++c)
                visita(r, c);
    });
}

void IndiceSpaziale::CandidatiLungo(double e1, double n1, double e2, double n2, double margine,
                                    std::vector<int> &posizioni) const
{
    interroga(posizioni, [&](auto &&visita) {
        if (!std::isfinite(e1) || !std::isfinite(n1) || !std::isfinite(e2) || !std::isfinite(n2))
            return;
        const double m = std::fabs(margine);
        const double minE = std::min(e1, e2), maxE = std::max(e1, e2);
        const long c0 = std::clamp(cella(minE - m, origineEst_), 0L, colonne_ - 1);
        const long c1 = std::clamp(cella(maxE + m, origineEst_), 0L, colonne_ - 1);
        // North of the segment at a given east. A vertical segment has no such function, so below
        // it takes its full north range in the column.
        const auto nord = [&](double e) { return e2 == e1 ? n1 : n1 + (e - e1) / (e2 - e1) * (n2 - n1); };
        for (long c = c0; c <= c1; ++c) {
            // The piece of the segment over the column widened by the margin: every point within
            // the margin of the segment lies in a cell of the column that this covers.
            const double a = std::max(minE, origineEst_ + double(c) * lato_ - m);
            const double b = std::min(maxE, origineEst_ + double(c + 1) * lato_ + m);
            // The segment does not reach this column even with the margin, as when it lies wholly
            // beside the grid and clamping gave a border column.
            if (a > b)
                continue;
            // For (0, 0) to (100, 50) with side 10, margin 1 and origin 0, column 3 sees east 29
            // to 41, so north 14.5 to 20.5, widened to 13.5 to 21.5: rows 1 and 2.
            double basso = e2 == e1 ? std::min(n1, n2) : std::min(nord(a), nord(b));
            double alto = e2 == e1 ? std::max(n1, n2) : std::max(nord(a), nord(b));
            basso -= m, alto += m;
            const long r0 = std::clamp(cella(basso, origineNord_), 0L, righe_ - 1);
            const long r1 = std::clamp(cella(alto, origineNord_), 0L, righe_ - 1);
            for (long r = r0; r <= r1; ++r)
                visita(r, c);
        }
    });
}

void IndiceSpaziale::CandidatiRaggio(double est, double nord, double angolo, double margine,
                                     std::vector<int> &posizioni) const
{
    // Far enough to leave the grid from any point.
    const double fineEst = origineEst_ + double(colonne_) * lato_, fineNord = origineNord_ + double(righe_) * lato_;
    // The hypotenuse of the larger offsets is the distance to the farthest corner of the grid, so
    // a segment of this length passes the grid in whatever direction it points.
    const double d = std::max(std::hypot(std::max(std::fabs(est - origineEst_), std::fabs(est - fineEst)),
                                         std::max(std::fabs(nord - origineNord_), std::fabs(nord - fineNord))),
                              lato_)
                     + lato_;
    CandidatiLungo(est, nord, est + d * std::cos(angolo), nord + d * std::sin(angolo), margine, posizioni);
}

}  // namespace cad
