/*
 * Constrains a point to the user axes through a base point, and snaps a screen position to the
 * grid. Both work in the frame of the user coordinate system and write the result into the
 * caller's variables, which stay as they are when the aid does not apply. The snap goes from
 * screen to drawing to user coordinates, then back the same way.
 */
#include "cad/geometry/orto_griglia.h"

#include "cad/geometry/geometria_piana.h"
#include "cad/geometry/ucs.h"

#include <cmath>
#include <numbers>

namespace cad {

// The base is passed north first, the point east first.
void VincolaOrtogonale(const ContestoDisegno &ctx, double &est, double &nord, double baseNord, double baseEst)
{
    const int stato = ctx.Comando.Codice;
    if ((stato != 1 && stato != 3 && stato != 40 && stato != 41) || ctx.Comando.Passo < 1)
        return;
    constexpr double pi = std::numbers::pi;
    double d = ConvertiAngoloUtente(ctx.Impostazioni.Angoli, 0, ctx.Impostazioni.Ucs.Rotazione);
    while (d > pi / 2)
        d -= pi / 2;
    const double w = AngoloDirezione(baseEst, baseNord, est, nord);
    const double h = Distanza2D(baseEst, baseNord, est, nord);
    // Position in the turn starting at d - π/4: the first quarter and the third are the sectors
    // of the axis in direction d.
    double r = std::fmod(w - d + pi / 4, 2 * pi);
    if (r < 0)
        r += 2 * pi;
    // The offset across the chosen axis is removed and the part along it stays. With d = 0, base
    // (0, 0) and point (10, 3), r is about 1.08, j is 3 and the point becomes (10, 0).
    if (r < pi / 2 || (r >= pi && r < 3 * pi / 2)) {
        const double j = h * std::sin(w - d);
        est += j * std::sin(d);
        nord -= j * std::cos(d);
    } else {
        const double k = h * std::cos(w - d);
        est -= k * std::cos(d);
        nord -= k * std::sin(d);
    }
}

bool GrigliaUtilizzabile(const ContestoDisegno &ctx)
{
    const double passo = ctx.Impostazioni.Griglia.Passo;
    return passo > 0 && passo / 2 > ctx.Vista.ScalaVista;
}

bool AgganciaGriglia(const ContestoDisegno &ctx, int &x, int &y)
{
    if (!GrigliaUtilizzabile(ctx))
        return false;
    const ImpostazioniCAD &imp = ctx.Impostazioni;
    const GrigliaImpostata &g = imp.Griglia;
    const auto utente = [&](double e, double n) {
        return std::pair{TrasformaEstUcs(imp.Ucs, imp.Angoli, 0, e, n), TrasformaNordUcs(imp.Ucs, imp.Angoli, 0, e, n)};
    };
    const auto [ea, na] = utente(g.xMin, g.yMin);
    const auto [eb, nb] = utente(g.xMax, g.yMax);
    const auto [ep, np] = utente(ctx.Vista.SchermoXAEst(x), ctx.Vista.SchermoYANord(y));
    if (ep < ea || ep > eb || np < na || np > nb)
        return false;
    // Lines are counted from the grid's lower corner. With origin 0 and step 5, 8 goes to 10,
    // while 7.5 is a tie and stays on 5 because the comparison is strict.
    const auto linea = [&](double p, double origine) {
        double i = std::floor((p - origine) / g.Passo);
        if (std::abs(origine + (i + 1) * g.Passo - p) < std::abs(p - (origine + i * g.Passo)))
            i += 1;
        return origine + i * g.Passo;
    };
    const double eu = linea(ep, ea), nu = linea(np, na);
    const double e = TrasformaEstUcs(imp.Ucs, imp.Angoli, 1, eu, nu), n = TrasformaNordUcs(imp.Ucs, imp.Angoli, 1, eu, nu);
    x = int(ctx.Vista.EstASchermoX(e));
    y = int(ctx.Vista.NordASchermoY(n));
    return true;
}

}  // namespace cad
