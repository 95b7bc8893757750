/*
 * Splits an outline into triangles with an advancing front, using side crossing, point-in-polygon
 * and interference tests that can also be called alone. Sides are found and removed by the names
 * of their points, and they go into two lists: the front, kept sorted by western end, and the
 * boundary, in no fixed order, read by the inside test. Each round closes the first side of the
 * front with a third point and updates both lists together, so they hold the same sides when the
 * next round starts.
 */
#include "cad/geometry/poligoni.h"

#include "cad/base/testi.h"
#include "cad/geometry/geometria_piana.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

constexpr double kPendenzaVerticale = 9999999.99993;
constexpr double kRaggio = 1000000;  // length of the rays of the inside tests

// Quicksort on a key with the middle element as pivot; equal keys keep no order.
template <class T, class Chiave>
void quicksort(std::vector<T> &v, int primo, int ultimo, Chiave chiave)
{
    if (primo >= ultimo)
        return;
    int i = primo;
    int j = ultimo;
    // The pivot's key is copied because the swaps may move the pivot element. Both scans stop at a
    // key equal to the pivot, so they need no bounds check.
    const double perno = chiave(v[(primo + ultimo) / 2]);
    do {
        while (chiave(v[i]) < perno)
            ++i;
        while (chiave(v[j]) > perno)
            --j;
        if (i <= j) {
            std::swap(v[i], v[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    quicksort(v, primo, j, chiave);
    quicksort(v, i, ultimo, chiave);
}

// Sorts by the first key, then each run of equal first keys by the second.
template <class T, class Prima, class Seconda>
void ordinaDoppio(std::vector<T> &v, Prima prima, Seconda seconda, double tol)
{
    if (v.empty())
        return;
    quicksort(v, 0, int(v.size()) - 1, prima);
    for (int inizio = 0; inizio < int(v.size());) {
        int fine = inizio;
        // A run is measured from its first element, so small steps cannot chain into one wider
        // than the tolerance: with tol 0.01, keys 0, 0.008 and 0.016 give a run of two and a run
        // of one.
        while (fine + 1 < int(v.size()) && std::fabs(prima(v[fine + 1]) - prima(v[inizio])) < tol)
            ++fine;
        quicksort(v, inizio, fine, seconda);
        inizio = fine + 1;
    }
}

bool stessoPunto(double xa, double ya, double xb, double yb, double tol)
{
    return std::fabs(xa - xb) < tol && std::fabs(ya - yb) < tol;
}

bool stessoPunto3D(const IPunti &a, const IPunti &b, double tol)
{
    return stessoPunto(a.x, a.y, b.x, b.y, tol) && std::fabs(a.z - b.z) < tol;
}

bool unisce(const ICont &l, const QString &a, const QString &b)
{
    return (l.PuntoA == a && l.PuntoB == b) || (l.PuntoA == b && l.PuntoB == a);
}

// The side between two points, the one with the smaller east first (the second on a tie).
ICont lato(const QString &nomeP, double xp, double yp, double zp, const QString &nomeQ, double xq, double yq, double zq,
           const QString &tipo)
{
    if (xp < xq)
        return {nomeP, xp, yp, zp, nomeQ, xq, yq, zq, tipo};
    return {nomeQ, xq, yq, zq, nomeP, xp, yp, zp, tipo};
}

ICont lato(const IPunti &p, const IPunti &q, const QString &tipo)
{
    return lato(p.Nome, p.x, p.y, p.z, q.Nome, q.x, q.y, q.z, tipo);
}

struct PuntoNominato {
    QString nome;
    double x, y, z;
};

// Looks for a repeated side or a crossing. The list must be sorted by x1, since the inner loop
// stops at the first side that starts east of l's end. A meeting point that is an end of either
// side is not a crossing, so neighbours in the outline pass.
bool latiSovrapposti(const std::vector<ICont> &fronte, double tol)
{
    for (size_t i = 0; i < fronte.size(); ++i) {
        const ICont &l = fronte[i];
        for (size_t j = i + 1; j < fronte.size() && fronte[j].x1 <= l.x2; ++j) {
            const ICont &m = fronte[j];
            const bool diretto = stessoPunto(l.x1, l.y1, m.x1, m.y1, tol) && std::fabs(l.z1 - m.z1) < tol
                                 && stessoPunto(l.x2, l.y2, m.x2, m.y2, tol) && std::fabs(l.z2 - m.z2) < tol;
            // On equal easts `lato` puts the second point first, so a vertical side walked both
            // ways is stored in both directions.
            const bool inverso = stessoPunto(l.x1, l.y1, m.x2, m.y2, tol) && std::fabs(l.z1 - m.z2) < tol
                                 && stessoPunto(l.x2, l.y2, m.x1, m.y1, tol) && std::fabs(l.z2 - m.z1) < tol;
            if (diretto || inverso)
                return true;
            PuntoPiano p;
            if (IntersecaSegmenti(p, l.x1, l.y1, l.x2, l.y2, m.x1, m.y1, m.x2, m.y2, tol)
                && !stessoPunto(p.Est, p.Nord, l.x1, l.y1, tol) && !stessoPunto(p.Est, p.Nord, l.x2, l.y2, tol)
                && !stessoPunto(p.Est, p.Nord, m.x1, m.y1, tol) && !stessoPunto(p.Est, p.Nord, m.x2, m.y2, tol))
                return true;
        }
    }
    return false;
}

// The triangle A, B, C stored with its vertices turning clockwise, starting at A.
ITri triangoloOrario(const ICont &ab, const IPunti &c)
{
    const PuntoNominato a{ab.PuntoA, ab.x1, ab.y1, ab.z1};
    const PuntoNominato b{ab.PuntoB, ab.x2, ab.y2, ab.z2};
    const PuntoNominato cc{c.Nome, c.x, c.y, c.z};
    // The farther east of B and C gives a line from A, and the side of that line on which the
    // other point lies gives the turn. For A (0, 0), B (4, 0) and C (2, -2), B is the eastern one,
    // the line passes over C at north 0, and A, B, C is already clockwise.
    const bool bEst = b.x > cc.x;
    const PuntoNominato &p = bEst ? b : cc;
    const PuntoNominato &q = bEst ? cc : b;
    bool abc = true;
    // When the eastern point has the same east as A there is no slope to divide by, and the order
    // A, B, C stays.
    if (p.x != a.x) {
        const double nordRetta = a.y + (p.y - a.y) * (q.x - a.x) / (p.x - a.x);
        const bool sopra = nordRetta > q.y;
        abc = (!sopra && !bEst) || (sopra && bEst);
    }
    const PuntoNominato &secondo = abc ? b : cc;
    const PuntoNominato &terzo = abc ? cc : b;
    return {a.nome, a.x, a.y, a.z, secondo.nome, secondo.x, secondo.y, secondo.z, terzo.nome, terzo.x, terzo.y, terzo.z};
}

}  // namespace

int IntersecaLati(PuntoPiano &primo, PuntoPiano &secondo, double x1, double y1, double x2, double y2, double x3,
                  double y3, double x4, double y4, double tol)
{
    struct Forma {
        bool verticale;
        double m, q;
    };
    const auto forma = [tol](double xa, double ya, double xb, double yb) {
        if (std::fabs(xb - xa) >= tol) {
            const double m = (yb - ya) / (xb - xa);
            return Forma{false, m, ya - m * xa};
        }
        return Forma{true, kPendenzaVerticale, 0};
    };
    const Forma f1 = forma(x1, y1, x2, y2);
    const Forma f2 = forma(x3, y3, x4, y4);

    PuntoPiano candidati[2];
    int numero = 0;
    // Two vertical sides have the same marker slope and a zero intercept, so they reach the
    // overlap branch even at different easts; the box test at the end then drops their points.
    if (std::fabs(f1.m - f2.m) >= tol || std::fabs(f1.q - f2.q) >= tol) {
        if (std::fabs(f1.m - f2.m) < tol)
            return 0;  // parallel
        PuntoPiano p;
        if (!f1.verticale && !f2.verticale) {
            p.Est = (f2.q - f1.q) / (f1.m - f2.m);
            p.Nord = f1.m * p.Est + f1.q;
        } else if (f2.verticale) {
            p = {x3, f1.m * x3 + f1.q};
        } else {
            p = {x1, f2.m * x1 + f2.q};
        }
        candidati[numero++] = p;
    } else {
        // On one line: the overlap runs from the larger of the smaller ends to the smaller of
        // the larger ends, along north for a vertical line.
        const bool verticale = f1.verticale;
        const double a1 = verticale ? y1 : x1, a2 = verticale ? y2 : x2;
        const double b1 = verticale ? y3 : x3, b2 = verticale ? y4 : x4;
        // Spans 0 to 4 and 3 to 6 give da = 3 and a = 4, hence two points; spans 0 to 4 and 4 to 6
        // give the single point 4. A gap no wider than the tolerance still counts as touching.
        const double da = std::max(std::min(a1, a2), std::min(b1, b2));
        const double a = std::min(std::max(a1, a2), std::max(b1, b2));
        if (da > a + tol)
            return 0;
        const auto punto = [&](double t) { return verticale ? PuntoPiano{x1, t} : PuntoPiano{t, f1.m * t + f1.q}; };
        candidati[numero++] = punto(da);
        if (std::fabs(a - da) >= tol)
            candidati[numero++] = punto(a);
    }

    const auto inScatola = [tol](const PuntoPiano &p, double xa, double ya, double xb, double yb) {
        return p.Est >= std::min(xa, xb) - tol && p.Est <= std::max(xa, xb) + tol && p.Nord >= std::min(ya, yb) - tol
               && p.Nord <= std::max(ya, yb) + tol;
    };
    int contati = 0;
    for (int i = 0; i < numero; ++i) {
        // The candidates lie on the infinite lines, so both boxes must accept one. `secondo` is
        // written only when two pass, and with a result of 0 neither output is touched.
        if (!inScatola(candidati[i], x1, y1, x2, y2) || !inScatola(candidati[i], x3, y3, x4, y4))
            continue;
        (contati == 0 ? primo : secondo) = candidati[i];
        ++contati;
    }
    return contati;
}

bool PuntoInPoligonoRaggio(double est, double nord, const std::vector<ICont> &lati, double tol)
{
    struct Trovato {
        PuntoPiano punto;
        int sotto = 0;
        int sopra = 0;
    };
    std::vector<Trovato> trovati;
    int incroci = 0;
    for (const ICont &l : lati) {
        if (nord < std::min(l.y1, l.y2) || nord > std::max(l.y1, l.y2))
            continue;
        PuntoPiano punti[2];
        const int n = IntersecaLati(punti[0], punti[1], est - kRaggio, nord, est, nord, l.x1, l.y1, l.x2, l.y2, tol);
        for (int i = 0; i < n; ++i) {
            // Two sides that share a vertex on the ray give the same point twice, so it is looked
            // up first and counts as one crossing.
            auto t = std::find_if(trovati.begin(), trovati.end(), [&](const Trovato &f) {
                return stessoPunto(f.punto.Est, f.punto.Nord, punti[i].Est, punti[i].Nord, tol);
            });
            if (t == trovati.end()) {
                trovati.push_back({punti[i]});
                t = std::prev(trovati.end());
                ++incroci;
            }
            // Where the ray passes through an end of the side, note which way the side goes.
            if (std::fabs(l.y1 - nord) < tol || std::fabs(l.y2 - nord) < tol) {
                // A level side has no end above the ray and so is counted with those going down.
                if (std::max(l.y1, l.y2) - nord >= tol)
                    ++t->sopra;
                else
                    ++t->sotto;
            }
        }
    }
    // A vertex the ray only touches (both sides the same way) counts one crossing more.
    for (const Trovato &t : trovati) {
        // With one side down and one up the outline passes through the ray and the single crossing
        // stands. At a peak sotto is 2 and sopra 0, so one more crossing makes 2 and the parity
        // does not change.
        if (t.sotto <= 1 && t.sopra <= 1)
            continue;
        if (t.sotto % 2 == 0 || t.sopra % 2 == 0)
            ++incroci;
    }
    return incroci % 2 == 1;
}

bool TriangoloInterferisce(const QString &a, const QString &b, const QString &c, const std::vector<ICont> &fronte,
                           double xa, double ya, double xb, double yb, double xc, double yc, double tol)
{
    struct LatoTriangolo {
        QString n1, n2;
        double x1, y1, x2, y2;
    };
    const LatoTriangolo lati[3] = {{a, b, xa, ya, xb, yb}, {a, c, xa, ya, xc, yc}, {b, c, xb, yb, xc, yc}};
    const double estMassimo = std::max({xa, xb, xc});
    const double nordMinimo = std::min({ya, yb, yc});
    const double nordMassimo = std::max({ya, yb, yc});
    PuntoPiano p1, p2;
    const auto incroci = [&](double x1, double y1, double x2, double y2) {
        int somma = 0;
        for (const LatoTriangolo &t : lati)
            somma += IntersecaLati(p1, p2, x1, y1, x2, y2, t.x1, t.y1, t.x2, t.y2, tol);
        return somma;
    };

    for (const ICont &f : fronte) {
        // This exit needs the front sorted by x1: no later side can then reach back into the
        // triangle's box.
        if (f.x1 > estMassimo)
            break;
        if (std::max(f.y1, f.y2) < nordMinimo || std::min(f.y1, f.y2) > nordMassimo)
            continue;
        int somma = 0;
        for (const LatoTriangolo &t : lati) {
            // Sides with a common vertex meet there, which would otherwise pass for a crossing.
            const bool comune = f.PuntoA == t.n1 || f.PuntoA == t.n2 || f.PuntoB == t.n1 || f.PuntoB == t.n2;
            if (!comune)
                somma += IntersecaLati(p1, p2, f.x1, f.y1, f.x2, f.y2, t.x1, t.y1, t.x2, t.y2, tol);
        }
        if (somma > 0)
            return true;
        const PuntoNominato estremi[2] = {{f.PuntoA, f.x1, f.y1, f.z1}, {f.PuntoB, f.x2, f.y2, f.z2}};
        for (const PuntoNominato &e : estremi) {
            if (e.nome == a || e.nome == b || e.nome == c)
                continue;
            // An end inside the triangle meets one side to the east, or two when the ray goes
            // through a vertex; the ray to the west then gives exactly one. An end outside that
            // meets several to the east has none to the west.
            const int verso = incroci(e.x, e.y, e.x + kRaggio, e.y);
            if (verso == 1)
                return true;
            if (verso > 1 && incroci(e.x, e.y, e.x - kRaggio, e.y) == 1)
                return true;
        }
    }
    // A flat triangle: two of its sides overlap along a line.
    return IntersecaLati(p1, p2, xc, yc, xb, yb, xc, yc, xa, ya, tol) == 2
           || IntersecaLati(p1, p2, xb, yb, xc, yc, xb, yb, xa, ya, tol) == 2
           || IntersecaLati(p1, p2, xa, ya, xb, yb, xa, ya, xc, yc, tol) == 2;
}

void OrdinaPuntiPerEst(std::vector<IPunti> &punti, int primo, int ultimo)
{
    quicksort(punti, primo, ultimo, [](const IPunti &p) { return p.x; });
}

void OrdinaPuntiPerNord(std::vector<IPunti> &punti, int primo, int ultimo)
{
    quicksort(punti, primo, ultimo, [](const IPunti &p) { return p.y; });
}

void OrdinaLatiPerEst1(std::vector<ICont> &lati, int primo, int ultimo)
{
    quicksort(lati, primo, ultimo, [](const ICont &l) { return l.x1; });
}

void OrdinaLatiPerEst2(std::vector<ICont> &lati, int primo, int ultimo)
{
    quicksort(lati, primo, ultimo, [](const ICont &l) { return l.x2; });
}

// Does nothing when no side joins the names. Erasing keeps the order of the rest, which the sorted
// front relies on.
void EliminaLato(const QString &a, const QString &b, std::vector<ICont> &lati)
{
    const auto l = std::find_if(lati.begin(), lati.end(), [&](const ICont &c) { return unisce(c, a, b); });
    if (l != lati.end())
        lati.erase(l);
}

// The side goes last, with its ends in the order given, so this suits the boundary but not the
// sorted front.
void AggiungiLato(const QString &a, const QString &b, bool controlla, std::vector<ICont> &lati, double x1, double y1,
                  double z1, double x2, double y2, double z2)
{
    if (controlla && std::any_of(lati.begin(), lati.end(), [&](const ICont &c) { return unisce(c, a, b); }))
        return;
    lati.push_back({a, x1, y1, z1, b, x2, y2, z2, QStringLiteral("S")});
}

int OrdinaVerticiPoligono(std::vector<IPunti> &punti, std::vector<ITri> &triangoli, double tol)
{
    // 1. Coincident points share the name of the first of them.
    int contatore = 0;
    for (size_t i = 0; i < punti.size(); ++i) {
        bool trovato = false;
        // Earlier points already have their final names, so points P, Q, P become 1, 2, 1.
        for (size_t j = i; j-- > 0;) {
            if (stessoPunto3D(punti[j], punti[i], tol)) {
                punti[i].Nome = Maiuscolo(TogliSpazi(punti[j].Nome));
                trovato = true;
                break;
            }
        }
        if (!trovato)
            punti[i].Nome = QString::number(++contatore);
    }

    // 2. The sides, one copy in the front and one in the boundary. Two consecutive points of one
    // name are one point: a side between them would have no length and no third point.
    std::vector<ICont> fronte;
    std::vector<ICont> contorno;
    const auto aggiungi = [&](const IPunti &p, const IPunti &q) {
        if (p.Nome == q.Nome)
            return;
        fronte.push_back(lato(p, q, QStringLiteral("C")));
        contorno.push_back(fronte.back());
    };
    for (size_t i = 0; i + 1 < punti.size(); ++i)
        aggiungi(punti[i], punti[i + 1]);
    if (punti.size() > 2)
        aggiungi(punti.back(), punti.front());

    // 3 and 4. Sorted by the western ends; refused when sides repeat or cross.
    ordinaDoppio(fronte, [](const ICont &l) { return l.x1; }, [](const ICont &l) { return l.x2; }, tol);
    if (latiSovrapposti(fronte, tol))
        return triangolazione::LatiSovrapposti;

    // 5. Points sorted by east and north, each once.
    ordinaDoppio(punti, [](const IPunti &p) { return p.x; }, [](const IPunti &p) { return p.y; }, tol);
    // The caller's list comes back sorted and shortened. Heights are compared too, so points one
    // above the other both stay.
    punti.erase(std::unique(punti.begin(), punti.end(),
                            [tol](const IPunti &a, const IPunti &b) { return stessoPunto3D(a, b, tol); }),
                punti.end());

    // 6 to 9. The front advances from the west until every side is closed.
    while (!fronte.empty()) {
        const ICont ab = fronte.front();
        const double lunghezza = Distanza2D(ab.x1, ab.y1, ab.x2, ab.y2);
        // Two points one above the other make a side of no length in plan: no radius would grow.
        if (lunghezza < tol)
            return triangolazione::TerzoPuntoMancante;
        // The search radius is a power of the pass number times the length, and grows faster for
        // short sides: length 2 gives 2, 32, 162, while length 0.1 gives 0.1, 6.4, 72.9.
        const int esponente = lunghezza < 0.5 ? 6 : 4;
        const double me = (ab.x1 + ab.x2) / 2;
        const double mn = (ab.y1 + ab.y2) / 2;
        // The front's first side is its westernmost, so only points from its western end eastward
        // are looked at. The binary search needs the east order made above.
        const auto inizio = std::lower_bound(punti.begin(), punti.end(), ab.x1,
                                             [](const IPunti &p, double x) { return p.x < x; });
        double limiteInferiore = -0.001;
        std::vector<bool> provato(punti.size(), false);
        int scelto = -1;
        for (int passo = 1; scelto < 0; ++passo) {
            const double raggio = std::pow(double(passo), esponente) * lunghezza;
            // Past this radius the search gives up; triangles found so far stay in `triangoli`.
            if (raggio > 100000000)
                return triangolazione::TerzoPuntoMancante;
            std::vector<IDist> candidati;
            for (auto p = inizio; p != punti.end() && p->x - me <= raggio + 0.001; ++p) {
                const int indice = int(p - punti.begin());
                if (std::fabs(p->x - me) > raggio + 0.001 || std::fabs(p->y - mn) >= raggio || p->Nome == ab.PuntoA
                    || p->Nome == ab.PuntoB || provato[indice])
                    continue;
                // The score adds the distances from the side's middle and both its ends, so
                // compact triangles come first. It is never below the distance from the middle, so
                // the box test above loses no point that could pass here.
                const double punteggio = Distanza2D(p->x, p->y, me, mn) + Distanza2D(p->x, p->y, ab.x1, ab.y1)
                                         + Distanza2D(p->x, p->y, ab.x2, ab.y2);
                if (punteggio < raggio && punteggio >= limiteInferiore)
                    candidati.push_back({indice, punteggio, p->x, p->y, p->Nome});
            }
            // The next ring starts just under this radius, so rounding leaves no gap between the
            // two; `provato` stops a point in the overlap from being tried twice.
            limiteInferiore = raggio - 0.000001;
            if (!candidati.empty())
                quicksort(candidati, 0, int(candidati.size()) - 1, [](const IDist &d) { return d.Distanza; });
            for (const IDist &c : candidati) {
                provato[c.Posizione] = true;
                // The test point is halfway from the side's middle to the candidate, hence within
                // the new triangle: for a side from (0, 0) to (4, 0) and candidate (2, 4) it is
                // (2, 2). It must fall in the area still open, which keeps the triangle off the
                // outer side of the outline.
                if (PuntoInPoligonoRaggio((me + c.x) / 2, (mn + c.y) / 2, contorno, tol)
                    && !TriangoloInterferisce(ab.PuntoA, ab.PuntoB, c.Nome, fronte, ab.x1, ab.y1, ab.x2, ab.y2, c.x,
                                              c.y, tol)) {
                    scelto = c.Posizione;
                    break;
                }
            }
        }
        const IPunti c = punti[scelto];
        triangoli.push_back(triangoloOrario(ab, c));

        EliminaLato(ab.PuntoA, ab.PuntoB, fronte);
        EliminaLato(ab.PuntoA, ab.PuntoB, contorno);
        const ICont nuovi[2] = {lato(ab.PuntoA, ab.x1, ab.y1, ab.z1, c.Nome, c.x, c.y, c.z, QStringLiteral("S")),
                                lato(ab.PuntoB, ab.x2, ab.y2, ab.z2, c.Nome, c.x, c.y, c.z, QStringLiteral("S"))};
        for (const ICont &n : nuovi) {
            // A new side already in the front is closed by this triangle and leaves both lists. On
            // a square the first triangle takes the front from 4 sides to 3 and the second empties
            // it.
            if (std::any_of(fronte.begin(), fronte.end(), [&](const ICont &f) { return unisce(f, n.PuntoA, n.PuntoB); })) {
                EliminaLato(n.PuntoA, n.PuntoB, fronte);
                EliminaLato(n.PuntoA, n.PuntoB, contorno);
                continue;
            }
            // Going in before the first side with a greater x1 keeps the order that the choice of
            // the next side and the early exit of TriangoloInterferisce need.
            const auto dopo = std::find_if(fronte.begin(), fronte.end(), [&](const ICont &f) { return f.x1 > n.x1; });
            fronte.insert(dopo, n);
            AggiungiLato(n.PuntoA, n.PuntoB, true, contorno, n.x1, n.y1, n.z1, n.x2, n.y2, n.z2);
        }
    }
    // Also the result for an empty list or a single point, with no triangle appended.
    return triangolazione::Riuscita;
}

}  // namespace cad
