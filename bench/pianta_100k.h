/*
 * Fills a drawing context with a fixed plan that is the same on every run, so that timings can be
 * compared. The filling function walks one index, from which it derives both the grid position and
 * the kind of figure. Each record goes through one helper, which allocates it, gives it a handle
 * and appends it to the context's list. A polyline takes several records in a row, a head and its
 * vertices, so their order in the list matters.
 */
#pragma once
// The plan of 100,000 entities the CAD benchmarks share: walls, windows, lines, closed polylines
// with attribute lines, texts and arcs on a grid of 300 columns.

#include "cad/geometry/contesto_disegno.h"

namespace cad_bench {

// Counts figures, not records: 16,667 of them are polylines with five more records each, so
// 183,335 records are appended.
constexpr int kEntita = 100000;

// The reference returned points to the heap object, so it stays valid when the list grows.
inline cad::InfoEntita &aggiungi(cad::ContestoDisegno &ctx, char16_t entita, bool continuazione = false)
{
    auto r = std::make_unique<cad::InfoEntita>();
    r->Entita = QChar(entita);
    if (continuazione)
        r->Tipo = QChar(cad::entita::Continuazione);
    r->Gestore = ctx.NuovoGestore();
    ctx.ListaEntita.push_back(std::move(r));
    return *ctx.ListaEntita.back();
}

// A plan: walls, windows, lines, closed polylines with attributes, texts, arcs and room areas.
inline void riempi(cad::ContestoDisegno &ctx)
{
    ctx.ListaLayer.push_back({QStringLiteral("MURI"), 0xFF, 0, 0});
    for (int i = 0; i < kEntita; ++i) {
        // Index 301 is column 1 of row 1, so x is 3.5 and y is 2.25. As 300 is a multiple of 6, a
        // column holds one kind of figure from top to bottom.
        const double x = (i % 300) * 3.5, y = (i / 300) * 2.25;
        switch (i % 6) {
        case 0: {
            cad::InfoEntita &m = aggiungi(ctx, cad::entita::Muro);
            m.Layer = 1, m.Est1 = x, m.Nord1 = y, m.Est2 = x + 3, m.Nord2 = y, m.Val1 = 0.3;
            break;
        }
        case 1: {
            cad::InfoEntita &w = aggiungi(ctx, cad::entita::Finestra);
            w.Est1 = x, w.Nord1 = y, w.Est2 = x + 1.2, w.Nord2 = y, w.Val1 = 0.3, w.Val2 = 1.4;
            break;
        }
        case 2: {
            cad::InfoEntita &l = aggiungi(ctx, cad::entita::Linea);
            l.Est1 = x, l.Nord1 = y, l.Est2 = x + 1.125, l.Nord2 = y + 2.5, l.Colore = 0x00FF00;
            break;
        }
        case 3: {
            cad::InfoEntita &h = aggiungi(ctx, cad::entita::Polilinea);
            h.Val1 = 1, h.Layer = 1;
            h.Attributi = QStringList{QStringLiteral("TIPO=MURO"), QStringLiteral("ALTEZZA=2.700")};
            // The fifth point repeats the first and closes the outline.
            const double v[][2] = {{0, 0}, {3, 0}, {3, 2}, {0, 2}, {0, 0}};
            for (const auto &p : v) {
                cad::InfoEntita &vertice = aggiungi(ctx, cad::entita::Polilinea, true);
                vertice.Est1 = x + p[0], vertice.Nord1 = y + p[1], vertice.Layer = 1;
            }
            break;
        }
        case 4: {
            cad::InfoEntita &t = aggiungi(ctx, cad::entita::Testo);
            t.Testo = QStringLiteral("Vano %1").arg(i);
            t.Est1 = x, t.Nord1 = y, t.Val1 = 0.25, t.Val2 = 1, t.TipoLinea = 0;
            break;
        }
        default: {
            cad::InfoEntita &a = aggiungi(ctx, cad::entita::Arco);
            a.Est1 = x, a.Nord1 = y, a.Val1 = 0.9, a.Ang1 = 0, a.Ang2 = 1.5707963267948966;
            break;
        }
        }
    }
    ctx.ContatoreEntita = kEntita;
}

}  // namespace cad_bench
