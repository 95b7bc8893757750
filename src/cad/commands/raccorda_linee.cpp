// Fillet without a radius: both lines end at the crossing of their straight lines.

#include "cad/commands/taglia_estendi.h"

#include "cad/commands/pezzi_taglio.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/intersezioni.h"

#include <tuple>

namespace cad {

namespace {

struct LatoRaccordo {
    InfoEntita *Linea = nullptr;
    int Indice = -1;
};

LatoRaccordo lineaMarcata(ContestoDisegno &ctx, const IndiceSpaziale *indice, double est, double nord, int marca)
{
    const int i = TestaMarcata(ctx, indice, est, nord, marca);
    if (i < 0 || ctx.ListaEntita[i]->Entita != QChar(entita::Linea))
        return {};
    return {ctx.ListaEntita[i].get(), i};
}

// Moves the start (or the end) of the line to the corner; its height follows the line's slope,
// signed: a corner behind the start lies below it on a rising line.
void portaAlVertice(InfoEntita &l, bool inizio, const PuntoPiano &x)
{
    const double de = l.Est2 - l.Est1, dn = l.Nord2 - l.Nord1;
    const double t = ((x.Est - l.Est1) * de + (x.Nord - l.Nord1) * dn) / (de * de + dn * dn);
    const double q = l.Quota1 + (l.Quota2 - l.Quota1) * t;
    if (inizio)
        l.Est1 = x.Est, l.Nord1 = x.Nord, l.Quota1 = q;
    else
        l.Est2 = x.Est, l.Nord2 = x.Nord, l.Quota2 = q;
}

}  // namespace

bool RaccordaLinee(ContestoDisegno &ctx, int codice, int gruppo, double est1, double nord1, double est2, double nord2,
                   const IndiceSpaziale *indice)
{
    const double tol = ctx.TolleranzaGeometrica;
    const LatoRaccordo a = lineaMarcata(ctx, indice, est1, nord1, 2), b = lineaMarcata(ctx, indice, est2, nord2, 3);
    if (!a.Linea || !b.Linea)
        return false;
    InfoEntita &l1 = *a.Linea, &l2 = *b.Linea;
    // A line of no length has no direction to meet the other along.
    if (Coincidono(l1.Est1, l1.Nord1, l1.Est2, l1.Nord2, tol) || Coincidono(l2.Est1, l2.Nord1, l2.Est2, l2.Nord2, tol))
        return false;
    PuntoPiano x;
    if (!IntersecaRette(x, l1.Est1, l1.Nord1, l1.Est2, l1.Nord2, l2.Est1, l2.Nord1, l2.Est2, l2.Nord2, tol))
        return false;
    RegistraRecord(ctx, gruppo, codice, a.Indice, a.Indice);
    RegistraRecord(ctx, gruppo, codice, b.Indice, b.Indice);
    const bool incrociano = SegmentiSiIncrociano(l1.Est1, l1.Nord1, l1.Est2, l1.Nord2, l2.Est1, l2.Nord1, l2.Est2,
                                                 l2.Nord2, tol);
    for (auto [l, pe, pn] : {std::tuple{&l1, est1, nord1}, std::tuple{&l2, est2, nord2}}) {
        const double daInizio = Distanza2D(l->Est1, l->Nord1, x.Est, x.Nord);
        // Crossing: the part on the side of the pick stays; apart: the end nearer the corner
        // moves (the end on a tie).
        const bool inizio = incrociano ? daInizio <= Distanza2D(l->Est1, l->Nord1, pe, pn)
                                       : Distanza2D(l->Est2, l->Nord2, x.Est, x.Nord) > daInizio;
        portaAlVertice(*l, inizio, x);
        l->Undo = gruppo;
    }
    return true;
}

}  // namespace cad
