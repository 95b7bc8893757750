/*
 * Checks the two functions that adjust a point while drawing, the orthogonal constraint and the
 * snap to the grid, on contexts filled in by hand. Both read the settings from the context and
 * rewrite the coordinates they are given: the constraint works on world coordinates, the snap on
 * screen pixels. Each case therefore loads fresh variables, calls the function once and compares
 * what is left in them. Expected pixels come from the view's own conversion, so the snap cases
 * depend on that conversion too.
 */
#include "cad/geometry/orto_griglia.h"

#include "cad/geometry/geometria_piana.h"

#include <QPoint>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kGradi = std::numbers::pi / 180;

// Command 1 at step 1 is a state in which the constraint acts; at step 0 it would leave the point
// alone. The base point is not set here, as each call passes it separately.
cad::ContestoDisegno lineaAlSecondoPunto(double rotazioneGradi)
{
    cad::ContestoDisegno ctx;
    ctx.Impostazioni.Angoli.Fattore = kGradi;  // the user's unit: degrees
    ctx.Impostazioni.Ucs.Rotazione = rotazioneGradi;
    ctx.Comando.Codice = 1;
    ctx.Comando.Passo = 1;
    return ctx;
}

TEST(Orto, PointGoesOntoTheNearerAxisThroughTheBase)
{
    struct Caso {
        double rotazione, e, n, attesoE, attesoN;
    };
    // Length left after projecting a point 10 units away onto an axis 10 degrees off: about 9.848,
    // which on the 30-degree axis gives about (8.529, 4.924).
    const double d = 10 * std::cos(10 * kGradi);
    const Caso casi[] = {
        {0, 10, 3, 10, 0},
        {0, 3, 10, 0, 10},
        {0, -10, 3, -10, 0},
        {0, 3, -10, 0, -10},
        // 20 degrees is nearer the 30-degree axis: 10 cos 10° along it.
        {30, 10 * std::cos(20 * kGradi), 10 * std::sin(20 * kGradi), d * std::cos(30 * kGradi), d * std::sin(30 * kGradi)},
        // 100 degrees lies by the 120-degree axis: 10 cos 20° along it.
        {30, 10 * std::cos(100 * kGradi), 10 * std::sin(100 * kGradi), 10 * std::cos(20 * kGradi) * std::cos(120 * kGradi),
         10 * std::cos(20 * kGradi) * std::sin(120 * kGradi)},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.rotazione << " " << c.e << " " << c.n);
        const cad::ContestoDisegno ctx = lineaAlSecondoPunto(c.rotazione);
        double e = c.e, n = c.n;
        cad::VincolaOrtogonale(ctx, e, n, 0, 0);
        // The rotation is taken to radians on 8 decimals.
        EXPECT_NEAR(e, c.attesoE, 1e-6);
        EXPECT_NEAR(n, c.attesoN, 1e-6);
    }
}

TEST(Orto, TiesFollowTheHalfOpenSectors)
{
    const cad::ContestoDisegno ctx = lineaAlSecondoPunto(0);
    // Exactly at 45 degrees: the second axis (north); at -45: the first (east).
    double e = 5, n = 5;
    cad::VincolaOrtogonale(ctx, e, n, 0, 0);
    EXPECT_NEAR(e, 0, 1e-9);
    EXPECT_NEAR(n, 5, 1e-9);
    // The call above has overwritten both variables, so the second tie needs them loaded again.
    e = 5, n = -5;
    cad::VincolaOrtogonale(ctx, e, n, 0, 0);
    EXPECT_NEAR(e, 5, 1e-9);
    EXPECT_NEAR(n, 0, 1e-9);
}

TEST(Orto, OnlyLinePolylineAndWallStepsAfterTheirFirstPoint)
{
    for (const auto [stato, passo, vincolato] : {std::tuple{1, 0, false}, {3, 2, true}, {40, 1, true}, {41, 1, true},
                                                 {4, 1, false}, {0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << stato << " " << passo);
        cad::ContestoDisegno ctx = lineaAlSecondoPunto(0);
        ctx.Comando.Codice = stato;
        ctx.Comando.Passo = passo;
        double e = 10, n = 3;
        cad::VincolaOrtogonale(ctx, e, n, 0, 0);
        // The point (10, 3) is nearer the east axis, so a constrained n becomes 0 and a free one
        // stays 3; n alone tells whether the constraint acted.
        EXPECT_EQ(std::abs(n) < 1e-9, vincolato);
    }
}

// A view of 400 × 200 pixels at 0.125 units per pixel from (0, 0); grid (1, 1) to (11, 6), step 1.
cad::ContestoDisegno conGriglia()
{
    cad::ContestoDisegno ctx;
    ctx.Vista.LarghezzaCanvas = 400;
    ctx.Vista.AltezzaCanvas = 200;
    ctx.Vista.ScalaVista = 0.125;
    // One step of 1 unit at 0.125 units per pixel is 8 pixels, wide enough for the snap to act.
    ctx.Impostazioni.Griglia = {true, 1, 1, 11, 6, 1};
    return ctx;
}

TEST(AgganciaGriglia, NearestDotTiesToTheLowerLineNothingOutside)
{
    const cad::ContestoDisegno ctx = conGriglia();
    const cad::StatoVista &v = ctx.Vista;
    const auto schermo = [&](double e, double n) { return QPoint(int(v.EstASchermoX(e)), int(v.NordASchermoY(n))); };
    struct Caso {
        double e, n;
        bool aggancia;
        double attesoE, attesoN;
    };
    const Caso casi[] = {
        {3.3, 2.8, true, 3, 3},
        {3.5, 2.5, true, 3, 2},  // halfway: the lower lines
        {10.9, 5.9, true, 11, 6},
        {0.5, 3, false, 0, 0},   // left of the grid
        {5, 6.5, false, 0, 0},   // above it
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.e << " " << c.n);
        QPoint p = schermo(c.e, c.n);
        const QPoint prima = p;
        int x = p.x(), y = p.y();
        EXPECT_EQ(cad::AgganciaGriglia(ctx, x, y), c.aggancia);
        // A refused snap must hand back the same pixel, because the caller's x and y are the only
        // output besides the result.
        EXPECT_EQ(QPoint(x, y), c.aggancia ? schermo(c.attesoE, c.attesoN) : prima);
    }
}

TEST(AgganciaGriglia, NoSnapWithoutStepOrWithTwoPixelsOrLess)
{
    // The second pair draws the dots 1 / 0.5 = 2 pixels apart, the widest spacing that still gives
    // no snap.
    for (const auto [passo, scala] : {std::pair{0.0, 0.125}, {1.0, 0.5}}) {
        cad::ContestoDisegno ctx = conGriglia();
        ctx.Impostazioni.Griglia.Passo = passo;
        ctx.Vista.ScalaVista = scala;
        int x = 33, y = 150;
        EXPECT_FALSE(cad::AgganciaGriglia(ctx, x, y));
        EXPECT_EQ(x, 33);
    }
}

}  // namespace
