/*
 * Draws the highlight onto a Bersaglio, which either paints or records. Each entity routine first
 * puts the highlight colour into b.Colore, passes its shape to the shared primitives and on
 * request adds grips through DisegnaPresa. The grips use a pen of their own and leave b.Colore
 * alone, so shapes and grips can alternate without setting the colour again. The record lists are
 * read, not changed.
 */
#include "cad/draw/evidenziazione.h"

#include "cad/draw/arco.h"
#include "cad/draw/testo.h"

#include <cmath>

namespace cad {

namespace {

constexpr int kMezzaPresa = 3;

// The colour stays in b after the routine returns; whoever draws next has to set its own.
void penna(Bersaglio &b) { b.Colore = kColoreEvidenziazione; }

}  // namespace

void DisegnaPresa(Bersaglio &b, double est, double nord)
{
    // The record keeps the world position, not pixels, so it does not depend on the current view.
    if (b.Registra()) {
        AggiungiElementoRigenerazione(*b.Rigenerazione, rigenerazione::PuntoControllo, StilePenna::Continua, 0, 0, 0, {},
                                      est, nord, 0, 0, 0, 0);
        return;
    }
    if (!b.Canvas)
        return;
    const StatoVista &v = b.Ctx.Vista;
    const QPoint c(int(v.EstASchermoX(est)), int(v.NordASchermoY(nord)));
    const Penna p{b.Ctx.Impostazioni.ColorePuntoControllo, StilePenna::Continua, PennaCopia};
    const QPoint a = c - QPoint(kMezzaPresa, kMezzaPresa), d = c + QPoint(kMezzaPresa, kMezzaPresa);
    b.Canvas->Linea(p, a, QPoint(d.x(), a.y()));
    b.Canvas->Linea(p, QPoint(d.x(), a.y()), d);
    b.Canvas->Linea(p, d, QPoint(a.x(), d.y()));
    b.Canvas->Linea(p, QPoint(a.x(), d.y()), a);
}

void EvidenziaLinea(Bersaglio &b, bool prese, double e1, double n1, double e2, double n2)
{
    penna(b);
    DisegnaSegmento(b, PennaCopia, tipo_linea::Punteggiata, 0, 0, e2, n2, e1, n1);
    if (prese)
        for (const auto &[e, n] : {std::pair{e1, n1}, {e2, n2}, {(e1 + e2) / 2, (n1 + n2) / 2}})
            DisegnaPresa(b, e, n);
}

void EvidenziaArco(Bersaglio &b, bool prese, double ce, double cn, double inizio, double fine, double raggio)
{
    penna(b);
    const auto punto = [&](double a) { return std::pair{ce + raggio * std::cos(a), cn + raggio * std::sin(a)}; };
    const auto [e0, n0] = punto(inizio);
    const auto [e1, n1] = punto(fine);
    DisegnaArco(b, PennaCopia, tipo_linea::Punteggiata, 0, ce, cn, raggio, raggio, 0, e0, n0, e1, n1);
    if (prese) {
        // The end is raised above the start before halving. In degrees, 350 to 10 becomes 350 to
        // 370 with its middle at 360, not 180. Equal angles count as a full turn, so the third
        // grip falls opposite the start.
        double f = fine;
        while (f <= inizio)
            f += 2 * M_PI;
        for (const double a : {inizio, fine, (inizio + f) / 2}) {
            const auto [e, n] = punto(a);
            DisegnaPresa(b, e, n);
        }
    }
}

void EvidenziaCerchio(Bersaglio &b, bool prese, double ce, double cn, double raggio)
{
    penna(b);
    // A circle is an arc whose start and end are the same point.
    DisegnaArco(b, PennaCopia, tipo_linea::Punteggiata, 0, ce, cn, raggio, raggio, 0, ce + raggio, cn, ce + raggio, cn);
    if (prese)
        for (const auto &[e, n] : {std::pair{ce, cn}, {ce + raggio, cn}, {ce, cn + raggio}, {ce - raggio, cn}, {ce, cn - raggio}})
            DisegnaPresa(b, e, n);
}

void EvidenziaEllisse(Bersaglio &b, bool prese, double ce, double cn, double asseEst, double asseNord, double rapporto,
                      double inizio, double fine)
{
    penna(b);
    DisegnaEllisse(b, PennaCopia, tipo_linea::Punteggiata, 0, ce, cn, asseEst, asseNord, rapporto, inizio, fine);
    if (!prese)
        return;
    DisegnaPresa(b, ce, cn);
    const double a = std::hypot(asseEst, asseNord), th = std::atan2(asseNord, asseEst);
    // t is the ellipse parameter, not the direction from the centre: the point is found along the
    // axes, then turned by th. With axis (0, 2), ratio 0.5 and t = π/2, x is 0 and y is 1, which
    // lands at (ce - 1, cn).
    const auto punto = [&](double t) {
        const double x = a * std::cos(t), y = a * rapporto * std::sin(t);
        return std::pair{ce + x * std::cos(th) - y * std::sin(th), cn + x * std::sin(th) + y * std::cos(th)};
    };
    // A sweep of 0 or of one full turn, wherever it starts, is a whole ellipse and has its axis
    // ends marked; a partial one has its two ends.
    const bool intera = std::abs(fine - inizio - 2 * M_PI) < 1e-7 || std::abs(fine - inizio) < 1e-7;
    const std::vector<double> parametri = intera ? std::vector{0.0, M_PI / 2, M_PI, 3 * M_PI / 2} : std::vector{inizio, fine};
    for (const double t : parametri) {
        const auto [e, n] = punto(t);
        DisegnaPresa(b, e, n);
    }
}

void EvidenziaTesto(Bersaglio &b, const QString &testo, int stile, bool prese, double est, double nord, double altezza,
                    double angolo, double fattoreLarghezza)
{
    penna(b);
    DisegnaTesto(b, testo, stile, true, est, nord, est, nord + altezza, angolo, fattoreLarghezza);
    if (prese)
        DisegnaPresa(b, est, nord);
}

void EvidenziaPunto(Bersaglio &b, int stile, bool prese, double est, double nord)
{
    penna(b);
    DisegnaSimboloPunto(b, PennaCopia, stile, b.Ctx.Impostazioni.ScalaPunto, est, nord);
    if (prese)
        DisegnaPresa(b, est, nord);
}

void EvidenziaPolilinea(Bersaglio &b, const ListaRecord &lista, int testa, bool prese)
{
    penna(b);
    const int ultimo = UltimoRecordEntita(lista, testa);
    for (int k = testa + 1; k <= ultimo; ++k) {
        const InfoEntita &v = *lista[k];
        if (prese)
            DisegnaPresa(b, v.Est1, v.Nord1);
        // The last vertex has its grip but starts no side, so its bulge is not used: three
        // vertices give three grips and two sides.
        if (k == ultimo)
            break;
        const InfoEntita &w = *lista[k + 1];
        if (std::abs(v.Val1) >= b.Ctx.TolleranzaGeometrica) {
            const ArcoDaBulge a = CalcolaArcoDaBulge(v.Est1, v.Nord1, w.Est1, w.Nord1, v.Val1, b.Ctx.Impostazioni.DivisionBy0,
                                                     b.Ctx.TolleranzaGeometrica);
            // Called without grips, so the middle of a bulged side stays unmarked.
            EvidenziaArco(b, false, a.CentroEst, a.CentroNord, a.Inizio, a.Fine, a.Raggio);
        } else {
            DisegnaSegmento(b, PennaCopia, tipo_linea::Punteggiata, 0, 0, w.Est1, w.Nord1, v.Est1, v.Nord1);
        }
    }
}

void EvidenziaLati(Bersaglio &b, const ListaRecord &lista, int testa, bool prese)
{
    penna(b);
    const int ultimo = UltimoRecordEntita(lista, testa);
    for (int k = testa + 1; k <= ultimo; ++k) {
        const InfoEntita &l = *lista[k];
        DisegnaSegmento(b, PennaCopia, tipo_linea::Punteggiata, 0, 0, l.Est2, l.Nord2, l.Est1, l.Nord1);
        // One grip per side, at its first end: in a closed boundary that marks each corner once.
        if (prese)
            DisegnaPresa(b, l.Est1, l.Nord1);
    }
}

}  // namespace cad
