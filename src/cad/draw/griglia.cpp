/*
 * Paints two view aids straight on the canvas, without recording them. The grid is laid out in
 * user coordinates and each dot is then turned into world and screen coordinates; the rectangle is
 * given in pixels from the start.
 */
#include "cad/draw/griglia.h"

#include "cad/geometry/orto_griglia.h"
#include "cad/geometry/ucs.h"

#include <algorithm>
#include <cmath>

namespace cad {

void DisegnaPuntiGriglia(Bersaglio &b)
{
    const ContestoDisegno &ctx = b.Ctx;
    if (!b.Canvas || !GrigliaUtilizzabile(ctx))
        return;
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    const GrigliaImpostata &g = imp.Griglia;
    const StatoVista &v = ctx.Vista;
    const auto utente = [&](double e, double n) {
        return std::pair{TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, e, n), TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, e, n)};
    };
    const auto [ea, na] = utente(g.xMin, g.yMin);
    const auto [eb, nb] = utente(g.xMax, g.yMax);
    // Only the rows and columns that can meet the canvas are walked: the view's corners in user
    // coordinates bound them.
    double vMinE = ea, vMaxE = eb, vMinN = na, vMaxN = nb;
    {
        const int w = std::max(v.LarghezzaCanvas, 1), h = std::max(v.AltezzaCanvas, 1);
        double minE = 1e300, maxE = -1e300, minN = 1e300, maxN = -1e300;
        // All four corners are needed, since with a turned user system any of them can be the
        // extreme one.
        for (const auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
            const auto [e, n] = utente(v.SchermoXAEst(x), v.SchermoYANord(y));
            minE = std::min(minE, e), maxE = std::max(maxE, e), minN = std::min(minN, n), maxN = std::max(maxN, n);
        }
        vMinE = std::max(ea, minE - g.Passo), vMaxE = std::min(eb, maxE + g.Passo);
        vMinN = std::max(na, minN - g.Passo), vMaxN = std::min(nb, maxN + g.Passo);
    }
    // Counted in whole steps from the grid's lower limit, so the dots do not shift with the view.
    // With ea 0, step 10 and the canvas starting at 37, vMinE is 27 and the first column is 3, at
    // 30.
    const double i0 = std::max(0.0, std::ceil((vMinE - ea) / g.Passo));
    const double j0 = std::max(0.0, std::ceil((vMinN - na) / g.Passo));
    const Penna penna{g.Attivata ? imp.ColoreSfondo ^ 0xFFFFFF : imp.ColoreSfondo, StilePenna::Continua, PennaCopia};
    for (double i = i0; ea + i * g.Passo <= std::min(eb, vMaxE); ++i) {
        // Multiplied out rather than summed step by step, so rounding does not build up.
        const double eu = ea + i * g.Passo;
        for (double j = j0; na + j * g.Passo <= std::min(nb, vMaxN); ++j) {
            const double nu = na + j * g.Passo;
            const double e = TrasformaEstUcs(imp.Ucs, imp.Angoli, 1, eu, nu);
            const double n = TrasformaNordUcs(imp.Ucs, imp.Angoli, 1, eu, nu);
            const QPoint p(int(v.EstASchermoX(e)), int(v.NordASchermoY(n)));
            b.Canvas->Linea(penna, p, p + QPoint(0, 1));
        }
    }
}

void DisegnaRettangoloSelezione(Bersaglio &b, int x1, int y1, int x2, int y2, int modo)
{
    if (modo != 1 && modo != 2)
        return;
    ImpostaColoreDisegno(b, kColoreBianco, 0);
    if (!b.Canvas)
        return;
    // A drag of no width counts as leftwards. The erasing call must repeat corners and mode, or it
    // inverts other pixels.
    const bool punteggiata = modo == 2 && x2 <= x1;
    const Penna penna{b.Colore, punteggiata ? StilePenna::Punteggiata : StilePenna::Continua, PennaInverti};
    const QPoint v[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    for (int i = 0; i < 4; ++i)
        b.Canvas->Linea(penna, v[i], v[i + 1]);
}

}  // namespace cad
