/*
 * Decides whether an entity is hit by a picked point or by a selection rectangle, with the mode
 * choosing the question. Mode 1 reads only corner 1 and the tolerance, while modes 2 and 3 read
 * both corners, and mode 3 adds crossing tests to the inside test. The shapes rest on a few
 * helpers for a point in the rectangle, a segment against its sides and a ray count.
 * IntercettaPunto combines the symbol shapes, and the polyline and area tests walk the list
 * records and reuse the segment and arc tests. Nothing is stored between calls.
 */
#include "cad/selection/intercetta.h"

#include "cad/draw/arco.h"
#include "cad/draw/curva_polilinea.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/intersezioni.h"
#include "cad/draw/ellisse.h"

#include <cmath>

namespace cad {

namespace {

// Turns the arm length of a diagonal cross into its reach along each axis: an arm of 10 reaches
// 7.07 east and north.
constexpr double kCos45 = 0.70710678118654752440;

// Corner 1 must hold the minimums; with swapped corners no point passes.
bool dentro(double e, double n, const Finestra &f)
{
    return f.Est1 <= e && e <= f.Est2 && f.Nord1 <= n && n <= f.Nord2;
}

// Two opposite corners are enough, as the square is parallel to the rectangle. It is also an exact
// test for a circle of radius r, which touches all four sides of that square.
bool quadratoDentro(double e, double n, double r, const Finestra &f)
{
    return dentro(e - r, n - r, f) && dentro(e + r, n + r, f);
}

// The segment meets one of the four sides of the rectangle.
bool attraversa(double ea, double na, double eb, double nb, const Finestra &f)
{
    // A segment wholly inside meets no side and gives false, so callers in mode 3 test for inside
    // as well.
    return SegmentiSiIncrociano(ea, na, eb, nb, f.Est1, f.Nord1, f.Est1, f.Nord2)
           || SegmentiSiIncrociano(ea, na, eb, nb, f.Est2, f.Nord1, f.Est2, f.Nord2)
           || SegmentiSiIncrociano(ea, na, eb, nb, f.Est1, f.Nord1, f.Est2, f.Nord1)
           || SegmentiSiIncrociano(ea, na, eb, nb, f.Est1, f.Nord2, f.Est2, f.Nord2);
}

// Calls `taglia` with the ends of the west, east, south and north sides in turn, stopping at the
// first that answers true.
template <class Taglia>
bool latoFinestra(const Finestra &f, Taglia taglia)
{
    return taglia(f.Est1, f.Nord1, f.Est1, f.Nord2) || taglia(f.Est2, f.Nord1, f.Est2, f.Nord2)
           || taglia(f.Est1, f.Nord1, f.Est2, f.Nord1) || taglia(f.Est1, f.Nord2, f.Est2, f.Nord2);
}

// Looks at the outline only: a rectangle lying wholly within the circle meets nothing and is no
// hit.
bool cerchioAttraversa(double ce, double cn, double r, const Finestra &f)
{
    return latoFinestra(f, [&](double a, double b, double c, double d) {
        return IntersecaSegmentoCerchio(ce, cn, r, a, b, c, d).Numero > 0;
    });
}

// The horizontal ray from the point eastwards: the sides it meets at an east above (or, with
// `uguale`, at least) the point's.
bool contaRaggio(double pe, double pn, double ea, double na, double eb, double nb, bool uguale)
{
    PuntoPiano p;
    if (!IntersecaSegmentoRetta(p, pe, pn, 0, ea, na, eb, nb))
        return false;
    // Drops the crossings west of the point. From (5, 5), a side at east 10 counts and one at east
    // 0 does not.
    return uguale ? p.Est >= pe : p.Est > pe;
}

}  // namespace

ParametriIntercetta ParametriDa(const ContestoDisegno &ctx)
{
    // The values are matched to the fields by position. ScalaPunto and ScalaVista are both double,
    // so a swap here or in the struct would compile without a word.
    return {ctx.Impostazioni.TipoPunto, ctx.Impostazioni.ScalaPunto, ctx.Vista.ScalaVista, ctx.Osnap.Modi,
            ctx.Impostazioni.PolyArrotond, ctx.Impostazioni.PolyPrecis};
}

bool IntercettaNodo(int modo, double e, double n, const Finestra &f)
{
    // The tolerance is a square, not a circle: with tolerance 1 an offset of (0.9, 0.9) hits,
    // though it is 1.27 away.
    if (modo == 1)
        return std::fabs(f.Est1 - e) <= f.Tolleranza && std::fabs(f.Nord1 - n) <= f.Tolleranza;
    return (modo == 2 || modo == 3) && dentro(e, n, f);
}

bool IntercettaCroce(int modo, double e, double n, const Finestra &f, double r)
{
    const double t = f.Tolleranza, R = r + t;
    if (modo == 1) {
        const double de = std::fabs(f.Est1 - e), dn = std::fabs(f.Nord1 - n);
        // Within the tolerance of either arm. With r = 5 and tolerance 1, an offset of (6, 1) hits
        // and (3, 2) does not.
        return (de <= R && dn <= t) || (de <= t && dn <= R);
    }
    if (modo != 2 && modo != 3)
        return false;
    if (quadratoDentro(e, n, R, f))
        return true;
    if (modo != 3)
        return false;
    const auto orizzontale = [&](double ea, double na, double eb, double nb) {
        return SegmentiSiIncrociano(ea, na, eb, nb, e - R, n, e + R, n);
    };
    const auto verticale = [&](double ea, double na, double eb, double nb) {
        return SegmentiSiIncrociano(ea, na, eb, nb, e, n - R, e, n + R);
    };
    // Each arm is tested only against the two sides perpendicular to it, as those are the ones it
    // can pass through.
    return verticale(f.Est1, f.Nord1, f.Est2, f.Nord1) || verticale(f.Est1, f.Nord2, f.Est2, f.Nord2)
           || orizzontale(f.Est1, f.Nord1, f.Est1, f.Nord2) || orizzontale(f.Est2, f.Nord1, f.Est2, f.Nord2);
}

bool IntercettaCroceX(int modo, double e, double n, const Finestra &f, double r)
{
    const double t = f.Tolleranza, R = t + r * kCos45;
    if (modo == 1) {
        const double de = std::fabs(f.Est1 - e), dn = std::fabs(f.Nord1 - n);
        // The two offsets are equal on the diagonals, so their difference measures how far the
        // pick strays from them. With r = 10 and tolerance 1, R is 8.07: (6, 5.5) hits, (6, 4)
        // does not.
        return de <= R && dn <= R && std::fabs(de - dn) <= t;
    }
    if (modo != 2 && modo != 3)
        return false;
    if (quadratoDentro(e, n, R, f))
        return true;
    return modo == 3 && (attraversa(e - R, n - R, e + R, n + R, f) || attraversa(e - R, n + R, e + R, n - R, f));
}

// The tick rises north from the point, so the point is its foot and not its middle. The tolerance
// lengthens the top only: in mode 1 a pick south of the foot misses.
bool IntercettaTacca(int modo, double e, double n, const Finestra &f, double r)
{
    const double t = f.Tolleranza, R = r + t;
    if (modo == 1)
        return std::fabs(f.Est1 - e) <= t && 0 <= f.Nord1 - n && f.Nord1 - n <= R;
    if (modo != 2 && modo != 3)
        return false;
    if (f.Est1 <= e && e <= f.Est2 && n >= f.Nord1 && n + R <= f.Nord2)
        return true;
    // A vertical tick can pass only through the south and north sides, so the other two are not
    // tried.
    return modo == 3
           && (SegmentiSiIncrociano(e, n, e, n + R, f.Est1, f.Nord1, f.Est2, f.Nord1)
               || SegmentiSiIncrociano(e, n, e, n + R, f.Est1, f.Nord2, f.Est2, f.Nord2));
}

bool IntercettaCerchioSimbolo(int modo, double e, double n, const Finestra &f, double r)
{
    // Measures the distance from the outline, so a pick at the centre misses unless the radius is
    // within the tolerance.
    if (modo == 1)
        return std::fabs(Distanza2D(f.Est1, f.Nord1, e, n) - r) <= f.Tolleranza;
    if (modo != 2 && modo != 3)
        return false;
    return quadratoDentro(e, n, r, f) || (modo == 3 && cerchioAttraversa(e, n, r, f));
}

bool IntercettaQuadratoSimbolo(int modo, double e, double n, const Finestra &f, double r)
{
    const double t = f.Tolleranza;
    if (modo == 1) {
        const double de = std::fabs(f.Est1 - e), dn = std::fabs(f.Nord1 - n);
        // Near a horizontal side or near a vertical one, the interior not counting. With r = 5 and
        // tolerance 1, an offset of (3, 5.5) hits while (3, 3) misses, being 2 away from both.
        return (de <= r + t && std::fabs(dn - r) <= t) || (std::fabs(de - r) <= t && dn <= r + t);
    }
    if (modo != 2 && modo != 3)
        return false;
    if (quadratoDentro(e, n, r, f))
        return true;
    if (modo != 3)
        return false;
    const auto orizzontali = [&](double ea, double na, double eb, double nb) {
        return SegmentiSiIncrociano(ea, na, eb, nb, e - r, n - r, e + r, n - r)
               || SegmentiSiIncrociano(ea, na, eb, nb, e - r, n + r, e + r, n + r);
    };
    const auto verticali = [&](double ea, double na, double eb, double nb) {
        return SegmentiSiIncrociano(ea, na, eb, nb, e - r, n - r, e - r, n + r)
               || SegmentiSiIncrociano(ea, na, eb, nb, e + r, n - r, e + r, n + r);
    };
    return orizzontali(f.Est1, f.Nord1, f.Est1, f.Nord2) || orizzontali(f.Est2, f.Nord1, f.Est2, f.Nord2)
           || verticali(f.Est1, f.Nord1, f.Est2, f.Nord1) || verticali(f.Est1, f.Nord2, f.Est2, f.Nord2);
}

bool IntercettaPunto(const ParametriIntercetta &p, int modo, double e, double n, const Finestra &f)
{
    const double r = p.RaggioPunto();
    const int stile = p.TipoPunto;
    // The low five bits choose the base mark and the rest the frame, 32 for the circle and 64 for
    // the square. Style 35 splits into base 3 and frame 32, a diagonal cross with a circle.
    const int base = stile & 31, cornice = stile & ~31;
    if (base > 4 || (cornice != 0 && cornice != 32 && cornice != 64 && cornice != 96) || stile < 0)
        return false;
    // Circle and square shrink to half when a cross shares the symbol.
    const double rCornice = (base == 2 || base == 3) ? r / 2 : r;
    if ((cornice & 32) && IntercettaCerchioSimbolo(modo, e, n, f, rCornice))
        return true;
    if ((cornice & 64) && IntercettaQuadratoSimbolo(modo, e, n, f, rCornice))
        return true;
    switch (base) {
    case 0: return IntercettaNodo(modo, e, n, f);
    // Style 1 alone answers as a bare point; with a frame, as in 33, only the frame tested above
    // can be hit.
    case 1: return cornice == 0 && IntercettaNodo(modo, e, n, f);
    case 2: return IntercettaCroce(modo, e, n, f, r);
    case 3: return IntercettaCroceX(modo, e, n, f, r);
    // Only base 4 gets here, since larger ones were refused at the start.
    default: return IntercettaTacca(modo, e, n, f, r);
    }
}

bool IntercettaSegmento(int modo, double ea, double na, double eb, double nb, const Finestra &f)
{
    const double t = f.Tolleranza;
    switch (modo) {
    case 1: {
        // Ends closer than 1e-7 on both axes define no direction for a line, so the distance to
        // the point is used instead.
        const double d = std::fabs(ea - eb) < 1e-7 && std::fabs(na - nb) < 1e-7
                             ? Distanza2D(f.Est1, f.Nord1, ea, na)
                             : DistanzaPuntoRettaDuePunti(f.Est1, f.Nord1, ea, na, eb, nb);
        // The distance is to the unlimited line, so the box of the ends, widened by the tolerance,
        // cuts it to the segment. For (0, 0) to (10, 0) with tolerance 1, a pick at (11.5, 0) has
        // distance 0 but misses.
        return d <= t && std::min(ea, eb) - t <= f.Est1 && f.Est1 <= std::max(ea, eb) + t
               && std::min(na, nb) - t <= f.Nord1 && f.Nord1 <= std::max(na, nb) + t;
    }
    case 2: return dentro(ea, na, f) && dentro(eb, nb, f);
    case 3: return (dentro(ea, na, f) && dentro(eb, nb, f)) || attraversa(ea, na, eb, nb, f);
    default: return false;
    }
}

bool IntercettaArco(int modo, double ce, double cn, double inizio, double fine, double raggio, const Finestra &f)
{
    if (modo == 1) {
        double theta = AngoloDirezione(ce, cn, f.Est1, f.Nord1);
        // Brings the angle of the pick into the range of an arc whose end lies beyond a full turn.
        // For 5.5 to 7, a pick at 0.3 becomes 6.58 and falls inside.
        if (theta < inizio)
            theta += kDuePi;
        return std::fabs(Distanza2D(f.Est1, f.Nord1, ce, cn) - raggio) <= f.Tolleranza && inizio <= theta
               && theta <= fine;
    }
    if (modo != 2 && modo != 3)
        return false;
    const double m = (inizio + fine) / 2;
    bool tutti = true;
    // The ends and the quarter points of the sweep stand for the arc: 0 to pi is sampled at 0,
    // pi/4, pi/2, 3pi/4 and pi.
    for (double a : {inizio, fine, m, (inizio + m) / 2, (fine + m) / 2})
        tutti = tutti && dentro(ce + raggio * std::cos(a), cn + raggio * std::sin(a), f);
    if (tutti)
        return true;
    return modo == 3 && latoFinestra(f, [&](double a, double b, double c, double d) {
               return IntersecaSegmentoArco(ce, cn, raggio, inizio, fine, a, b, c, d).Numero > 0;
           });
}

bool IntercettaCerchio(int modo, double ce, double cn, double raggio, const Finestra &f)
{
    if (modo == 1)
        return std::fabs(Distanza2D(f.Est1, f.Nord1, ce, cn) - raggio) <= f.Tolleranza;
    if (modo != 2 && modo != 3)
        return false;
    return quadratoDentro(ce, cn, raggio, f) || (modo == 3 && cerchioAttraversa(ce, cn, raggio, f));
}

bool IntercettaEllisse(int modo, double ce, double cn, double ae, double an, double rapporto, double inizio,
                       double fine, const Finestra &f)
{
    // A full turn bypasses NormalizzaAngolo and ends just short of 2 pi, so that start and end
    // remain distinct and in ascending order.
    if (inizio < 1e-7 && fine > kDuePi - 1e-7) {
        inizio = 0;
        fine = kDuePi - 2e-7;
    } else {
        inizio = NormalizzaAngolo(inizio);
        fine = NormalizzaAngolo(fine);
    }
    const Ellisse el{ce, cn, ae, an, rapporto, inizio, fine};
    if (modo == 1)
        return VerificaPuntoSuEllisse(el, f.Est1, f.Nord1, f.Tolleranza);
    if (modo != 2 && modo != 3)
        return false;
    // (ae, an) is the half-axis as a vector from the centre, giving both length and rotation: (3,
    // 4) with ratio 0.5 has half-axes 5 and 2.5.
    const double a = Distanza2D(0, 0, ae, an), rot = AngoloDirezione(0, 0, ae, an);
    const double m = (inizio + fine) / 2;
    bool tutti = true;
    for (double t : {inizio, fine, m, (inizio + m) / 2, (fine + m) / 2}) {
        const PuntoPiano q = PuntoSuEllisse(a, a * rapporto, rot, ce, cn, t);
        tutti = tutti && dentro(q.Est, q.Nord, f);
    }
    if (tutti)
        return true;
    return modo == 3 && latoFinestra(f, [&](double a1, double b1, double c1, double d1) {
               return IntersecaRettaEllisse(el, a1, b1, c1, d1, true).Numero > 0;
           });
}

bool IntercettaTesto(const ParametriIntercetta &p, const QString &testo, int, int modo, double e, double n,
                     double altezza, double rotazione, const Finestra &f)
{
    if (IntercettaNodo(modo, e, n, f))
        return true;
    if (!(p.Modi & 0x100))
        return false;
    const qsizetype a_capo = testo.indexOf(QLatin1Char('\n'));
    // The width is estimated from the character count of the first line, not measured from a font:
    // 10 characters of height 3 give 24.
    const double w = 0.8 * altezza * double(a_capo < 0 ? testo.size() : a_capo);
    const double ue = std::cos(rotazione), un = std::sin(rotazione);
    const double ve = std::cos(rotazione + kDuePi / 4), vn = std::sin(rotazione + kDuePi / 4);
    // The corners go round the box from the insertion point, along the baseline first. The loops
    // below join each corner to the next, and the modulo closes the last side back to the first.
    const double ee[4] = {e, e + w * ue, e + w * ue + altezza * ve, e + altezza * ve};
    const double nn[4] = {n, n + w * un, n + w * un + altezza * vn, n + altezza * vn};
    if (modo == 1) {
        int conta = 0;
        for (int k = 0; k < 4; ++k)
            conta += contaRaggio(f.Est1, f.Nord1, ee[k], nn[k], ee[(k + 1) % 4], nn[(k + 1) % 4], false);
        // One crossing to the east means inside. A pick west of the box usually crosses two sides,
        // and one that is level with no side crosses none.
        return conta == 1;
    }
    if (modo != 2 && modo != 3)
        return false;
    bool tutti = true;
    for (int k = 0; k < 4; ++k)
        tutti = tutti && dentro(ee[k], nn[k], f);
    // Mode 2 is settled here either way; mode 3 goes on to look for a side that crosses.
    if (tutti || modo == 2)
        return tutti;
    for (int k = 0; k < 4; ++k)
        if (attraversa(ee[k], nn[k], ee[(k + 1) % 4], nn[(k + 1) % 4], f))
            return true;
    return false;
}

bool IntercettaPolilinea(const ParametriIntercetta &p, const ListaRecord &lista, int testa, int modo, QChar lettera,
                         const Finestra &f)
{
    if (modo == 0)
        return false;
    const bool ogni = modo == 2 || modo > 3;
    // Modes 1 and 3 stop at the first side that hits; the others need every side inside.
    const auto lato = [&](bool colpito) { return ogni ? !colpito : colpito; };
    // A curve-fitted polyline is tested on the chain of computed curve points, and the bulges of
    // its records are not read.
    if (std::lround(lista[testa]->Val2) != 0) {
        const std::vector<PuntoCurva> punti = CalcolaPuntiCurvaPolilinea(lista, testa, p.PolyArrotond, p.PolyPrecis);
        for (size_t k = 0; k + 1 < punti.size(); ++k)
            if (lato(IntercettaSegmento(ogni ? 2 : modo, punti[k].Est, punti[k].Nord, punti[k + 1].Est,
                                        punti[k + 1].Nord, f)))
                return !ogni;
        return ogni;
    }
    const int ultimo = UltimoRecordEntita(lista, testa);
    // The check against `ultimo` comes first, so k + 1 never leaves the entity. The walk also ends
    // at a following record of another letter.
    for (int k = testa + 1; k < ultimo && lista[k + 1]->Entita == lettera; ++k) {
        const InfoEntita &a = *lista[k], &b = *lista[k + 1];
        bool colpito;
        // When every side must be inside, a bulged side is judged by its two ends, like a straight
        // one.
        if (std::fabs(a.Val1) < 1e-7 || ogni) {
            colpito = IntercettaSegmento(ogni ? 2 : modo, a.Est1, a.Nord1, b.Est1, b.Nord1, f);
        } else {
            ArcoDaBulge c = CalcolaArcoDaBulge(a.Est1, a.Nord1, b.Est1, b.Nord1, a.Val1);
            // IntercettaArco needs the end above the start: 5.5 to 0.7 becomes 5.5 to 6.98.
            if (c.Inizio > c.Fine)
                c.Fine += kDuePi;
            colpito = IntercettaArco(modo, c.CentroEst, c.CentroNord, c.Inizio, c.Fine, c.Raggio, f);
        }
        if (lato(colpito))
            return !ogni;
    }
    return ogni;
}

bool IntercettaPoligono(const ParametriIntercetta &p, const ListaRecord &lista, int testa, int modo, QChar,
                        const Finestra &f)
{
    const int ultimo = UltimoRecordEntita(lista, testa);
    if (modo == 0 || (modo == 1 && (p.Modi & 0x200))) {
        int conta = 0;
        for (int k = testa + 1; k <= ultimo; ++k) {
            const InfoEntita &s = *lista[k];
            conta += contaRaggio(f.Est1, f.Nord1, s.Est1, s.Nord1, s.Est2, s.Nord2, true);
        }
        // An odd count means inside. In a square from 0 to 10, a ray from (5, 5) meets one side
        // and one from (-5, 5) meets two. The records need no order, since each carries both ends
        // of its side.
        return conta % 2 == 1;
    }
    if (modo == 1)
        return false;
    // One side end in the rectangle is enough here. Sides that cross it with both ends outside are
    // found by the segment walk in IntercettaArea.
    if (modo == 3) {
        for (int k = testa + 1; k <= ultimo; ++k)
            if (dentro(lista[k]->Est1, lista[k]->Nord1, f) || dentro(lista[k]->Est2, lista[k]->Nord2, f))
                return true;
        return false;
    }
    for (int k = testa + 1; k <= ultimo; ++k)
        if (!dentro(lista[k]->Est1, lista[k]->Nord1, f) || !dentro(lista[k]->Est2, lista[k]->Nord2, f))
            return false;
    return true;
}

bool IntercettaArea(const ParametriIntercetta &p, QChar lettera, const ListaRecord &lista, int testa, int modo,
                    const Finestra &f)
{
    // The interior or the side ends may already settle the answer; otherwise the sides are tried
    // one by one.
    if (IntercettaPoligono(p, lista, testa, modo, lettera, f))
        return true;
    // Mode 0 asks about the interior alone, so the sides have no say.
    if (modo == 0)
        return false;
    const int ultimo = UltimoRecordEntita(lista, testa);
    const bool ogni = modo == 2 || modo > 3;
    for (int k = testa + 1; k <= ultimo; ++k) {
        const InfoEntita &s = *lista[k];
        const bool colpito = IntercettaSegmento(ogni ? 2 : modo, s.Est1, s.Nord1, s.Est2, s.Nord2, f);
        // Leaves with false at the first side not inside when all must be, or with true at the
        // first side hit when one is enough.
        if (colpito != ogni)
            return colpito;
    }
    return ogni;
}


}  // namespace cad
