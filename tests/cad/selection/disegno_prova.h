/*
 * Builds entity records directly at the end of a drawing's list, without going through any
 * command. Every builder gets its record from `aggiungi`, which sets the kind and a new handle,
 * then fills in the geometry and returns an index into the list. For a figure of several records
 * that index is the head's, and its parts follow it as continuation records. The values are stored
 * as given, with no checks.
 */
#pragma once
// Small drawings for the selection and snap tests: records appended straight to the list.

#include "cad/geometry/contesto_disegno.h"

#include <initializer_list>

namespace prova {

// The height comes last, after the bulge: {1, 2, 0, 5} is a straight vertex at height 5. `lati`
// does not use the bulge.
struct Vertice {
    double e = 0, n = 0, bulge = 0, q = 0;
};

// The list owns the record through a pointer, so the reference returned stays good when later
// records make the list grow. A continuation keeps the kind of its figure and differs from the
// head by Tipo.
inline cad::InfoEntita &aggiungi(cad::ContestoDisegno &ctx, char16_t k, bool continuazione = false)
{
    auto r = std::make_unique<cad::InfoEntita>();
    r->Entita = QChar(k);
    if (continuazione)
        r->Tipo = QChar(cad::entita::Continuazione);
    r->Gestore = ctx.NuovoGestore();
    ctx.ListaEntita.push_back(std::move(r));
    return *ctx.ListaEntita.back();
}

// On an empty list this gives -1.
inline int ultimo(const cad::ContestoDisegno &ctx) { return int(ctx.ListaEntita.size()) - 1; }

inline int segmento(cad::ContestoDisegno &ctx, char16_t k, double e1, double n1, double e2, double n2, double q1 = 0,
                    double q2 = 0, double val1 = 0)
{
    cad::InfoEntita &r = aggiungi(ctx, k);
    r.Est1 = e1, r.Nord1 = n1, r.Quota1 = q1, r.Est2 = e2, r.Nord2 = n2, r.Quota2 = q2, r.Val1 = val1;
    return ultimo(ctx);
}

inline int linea(cad::ContestoDisegno &ctx, double e1, double n1, double e2, double n2, double q1 = 0, double q2 = 0)
{
    return segmento(ctx, cad::entita::Linea, e1, n1, e2, n2, q1, q2);
}

inline int punto(cad::ContestoDisegno &ctx, double e, double n, double q = 0)
{
    cad::InfoEntita &r = aggiungi(ctx, cad::entita::Punto);
    r.Est1 = e, r.Nord1 = n, r.Quota1 = q;
    return ultimo(ctx);
}

inline int arco(cad::ContestoDisegno &ctx, double ce, double cn, double raggio, double inizio, double fine,
                double q = 0)
{
    cad::InfoEntita &r = aggiungi(ctx, cad::entita::Arco);
    r.Est1 = ce, r.Nord1 = cn, r.Quota1 = q, r.Val1 = raggio, r.Ang1 = inizio, r.Ang2 = fine;
    return ultimo(ctx);
}

inline int cerchio(cad::ContestoDisegno &ctx, double ce, double cn, double raggio, double q = 0)
{
    cad::InfoEntita &r = aggiungi(ctx, cad::entita::Cerchio);
    // The second point lies on the circle due east of the centre: centre (5, 5) with radius 2
    // gives (7, 5).
    r.Est1 = ce, r.Nord1 = cn, r.Quota1 = q, r.Val1 = raggio, r.Est2 = ce + raggio, r.Nord2 = cn;
    return ultimo(ctx);
}

inline int ellisse(cad::ContestoDisegno &ctx, double ce, double cn, double ae, double an, double rapporto,
                   double inizio, double fine, double q = 0)
{
    cad::InfoEntita &r = aggiungi(ctx, cad::entita::Ellisse);
    r.Est1 = ce, r.Nord1 = cn, r.Quota1 = q, r.Est2 = ae, r.Nord2 = an, r.Val1 = rapporto, r.Ang1 = inizio,
    r.Ang2 = fine;
    return ultimo(ctx);
}

inline int testo(cad::ContestoDisegno &ctx, const QString &t, double e, double n, double altezza, double rotazione = 0)
{
    cad::InfoEntita &r = aggiungi(ctx, cad::entita::Testo);
    r.Testo = t, r.Est1 = e, r.Nord1 = n, r.Val1 = altezza, r.Ang1 = rotazione, r.Val2 = 1, r.TipoLinea = 0;
    return ultimo(ctx);
}

inline int polilinea(cad::ContestoDisegno &ctx, std::initializer_list<Vertice> vertici, double val1 = 0,
                     double val2 = 0)
{
    cad::InfoEntita &h = aggiungi(ctx, cad::entita::Polilinea);
    h.Val1 = val1, h.Val2 = val2;
    // The head's index is taken before the vertices are added, because afterwards `ultimo` would
    // give the last vertex.
    const int testa = ultimo(ctx);
    for (const Vertice &v : vertici) {
        cad::InfoEntita &r = aggiungi(ctx, cad::entita::Polilinea, true);
        r.Est1 = v.e, r.Nord1 = v.n, r.Quota1 = v.q, r.Val1 = v.bulge;
    }
    return testa;
}

// A hatch, area or face: one side record per pair of consecutive corners, closed.
inline int lati(cad::ContestoDisegno &ctx, char16_t k, std::initializer_list<std::initializer_list<Vertice>> anelli)
{
    aggiungi(ctx, k);
    const int testa = ultimo(ctx);
    for (const auto &anello : anelli) {
        const Vertice *v = anello.begin();
        const size_t n = anello.size();
        for (size_t i = 0; i < n; ++i) {
            cad::InfoEntita &s = aggiungi(ctx, k, true);
            s.Est1 = v[i].e, s.Nord1 = v[i].n, s.Quota1 = v[i].q;
            // The modulo closes each ring: four corners give four sides, the last one ending on
            // corner 0. Rings follow one another with nothing between them, and an empty one adds
            // no side.
            s.Est2 = v[(i + 1) % n].e, s.Nord2 = v[(i + 1) % n].n, s.Quota2 = v[(i + 1) % n].q;
        }
    }
    return testa;
}

// A drawing context with the view scale and point style of the tests.
inline void prepara(cad::ContestoDisegno &ctx, double scala = 0.01)
{
    ctx.Vista.ScalaVista = scala;
    ctx.Impostazioni.TipoPunto = 0;
    ctx.Impostazioni.ScalaPunto = -1;
    ctx.Impostazioni.Rigenera = 0;
    // The layer is appended, so on a context that has none it gets index 0; a second call would
    // add another.
    ctx.ListaLayer.push_back({QStringLiteral("0"), 7, 0, 0});
}

}  // namespace prova
