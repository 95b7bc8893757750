// Hit tests of every kind and mode, as tables of picks, windows and crossings.
#include "cad/selection/intercetta.h"
#include "disegno_prova.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

using cad::Finestra;
constexpr double kT = 0.04;  // 4 pixels at 0.01 world units per pixel
constexpr double kGradi = std::numbers::pi / 180;

Finestra pick(double e, double n) { return {e, n, 0, 0, kT}; }
Finestra win(double e1, double n1, double e2, double n2) { return {e1, n1, e2, n2, 0}; }

cad::ParametriIntercetta parametri(int stile, double scala, std::uint16_t modi = 0)
{
    cad::ParametriIntercetta p;
    p.TipoPunto = stile;
    p.ScalaPunto = scala;
    p.ScalaVista = 0.01;
    p.Modi = modi;
    return p;
}

struct CasoPunto {
    int stile;
    double scala;  // pixels above 0, world units otherwise
    int modo;
    Finestra f;
    bool atteso;
};

TEST(IntercettaPunto, StiliDelSimbolo)
{
    const CasoPunto casi[] = {
        {0, -1, 1, pick(0.04, -0.04), true},   // bare point: both differences within the tolerance
        {0, -1, 1, pick(0.0401, 0), false},
        {1, -1, 1, pick(0.03, 0.03), true},    // drawn as nothing, still picked
        {5, -1, 1, pick(0, 0), false},         // unknown style: never hit
        {5, -1, 2, win(-1, -1, 1, 1), false},
        {5, -1, 3, win(-1, -1, 1, 1), false},
        {34, 10, 1, pick(0.12, 0), true},      // the cross: 10 + 4 pixels reach 12
        {33, 10, 1, pick(0.15, 0), false},
        {35, 10, 1, pick(0.12, 0), false},     // diagonal cross and half circle miss the axis at 12
        {2, 10, 1, pick(0.14, 0.04), true},
        {2, 10, 1, pick(0.1401 + 0.0001, 0), false},
        {3, 10, 1, pick(0.05, 0.05), true},
        {4, 10, 1, pick(0, 0.14), true},       // the tick rises from the point
        {4, 10, 1, pick(0, -0.01), false},
        {65, 10, 1, pick(0.1, 0.05), true},    // square side
        {65, 10, 1, pick(0, 0), false},
        {64, 10, 1, pick(0, 0), true},         // square and bare point
        {2, 10, 2, win(-0.1, -0.1, 0.1, 0.1), true},
        {2, 10, 2, win(-0.1, -0.1, 0.0999, 0.1), false},
        {2, 10, 3, win(0.05, -1, 1, 1), true},  // the horizontal bar crosses the left side
        {4, 10, 2, win(-1, 0, 1, 0.1), true},
        {4, 10, 2, win(-1, 0.0001, 1, 0.1), false},
        {0, -0.5, 1, pick(0.5, 0), false},     // a world size does not widen the bare point
        {32, -0.5, 1, pick(0.5, 0.01), true},  // ... but the circle of radius 0.5
    };
    for (const CasoPunto &c : casi)
        EXPECT_EQ(cad::IntercettaPunto(parametri(c.stile, c.scala), c.modo, 0, 0, c.f), c.atteso)
            << "stile " << c.stile << " modo " << c.modo << " a " << c.f.Est1 << "," << c.f.Nord1;
}

TEST(IntercettaPunto, Stile33ColpitoSulCerchio)
{
    EXPECT_TRUE(cad::IntercettaPunto(parametri(33, 10, 0), 1, 0, 0, pick(0.13, 0)));
}

struct CasoSegmento {
    int modo;
    Finestra f;
    bool atteso;
};

TEST(IntercettaSegmento, PickFinestraIntersezione)
{
    // The line (0,0)-(10,0).
    const CasoSegmento casi[] = {
        {1, pick(5, 0.04), true},         // exactly 4 pixels off
        {1, pick(5, 0.0401), false},
        {1, pick(10.04, 0), true},        // on the extension, within the widened box
        {1, pick(10.05, 0), false},       // on the extension, beyond it
        {2, win(0, 0, 10, 0), true},      // the border passes through both ends
        {2, win(0, -1, 9.99, 1), false},
        {3, win(4, -1, 6, 1), true},
        {3, win(4, 0.5, 6, 1), false},
        {0, pick(5, 0), false},
    };
    for (const CasoSegmento &c : casi)
        EXPECT_EQ(cad::IntercettaSegmento(c.modo, 0, 0, 10, 0, c.f), c.atteso) << c.modo << " " << c.f.Est1;
    // A segment shorter than 1e-7 is measured to its first end.
    EXPECT_TRUE(cad::IntercettaSegmento(1, 1, 1, 1 + 1e-8, 1, pick(1.02, 1.02)));
    EXPECT_FALSE(cad::IntercettaSegmento(1, 1, 1, 1 + 1e-8, 1, pick(1.03, 1.03)));
}

TEST(IntercettaArco, AttraversoEst)
{
    // 350° to 10°, stored with the end above 2π.
    const double a1 = 350 * kGradi, a2 = 370 * kGradi;
    EXPECT_TRUE(cad::IntercettaArco(1, 0, 0, a1, a2, 1, pick(std::cos(5 * kGradi), std::sin(5 * kGradi))));
    EXPECT_TRUE(cad::IntercettaArco(1, 0, 0, a1, a2, 1, pick(std::cos(-5 * kGradi), std::sin(-5 * kGradi))));
    EXPECT_FALSE(cad::IntercettaArco(1, 0, 0, a1, a2, 1, pick(std::cos(20 * kGradi), std::sin(20 * kGradi))));
    EXPECT_FALSE(cad::IntercettaArco(1, 0, 0, a1, a2, 1, pick(1.05, 0)));
    // Stored the other way round the arc spans nothing through east.
    EXPECT_FALSE(cad::IntercettaArco(1, 0, 0, a1, 10 * kGradi, 1, pick(1, 0)));
    // Window on five points; crossing on the sides.
    EXPECT_TRUE(cad::IntercettaArco(2, 0, 0, 0, std::numbers::pi / 2, 1, win(0, 0, 1, 1)));
    EXPECT_FALSE(cad::IntercettaArco(2, 0, 0, 0, std::numbers::pi / 2, 1, win(0, 0, 0.99, 1)));
    EXPECT_TRUE(cad::IntercettaArco(3, 0, 0, 0, std::numbers::pi / 2, 1, win(0.5, 0.5, 2, 2)));
    EXPECT_FALSE(cad::IntercettaArco(3, 0, 0, 0, std::numbers::pi / 2, 1, win(-2, -2, -1.5, -1.5)));
}

TEST(IntercettaCerchio, Modi)
{
    EXPECT_TRUE(cad::IntercettaCerchio(1, 0, 0, 2, pick(2.039, 0)));
    EXPECT_FALSE(cad::IntercettaCerchio(1, 0, 0, 2, pick(1.95, 0)));
    EXPECT_TRUE(cad::IntercettaCerchio(2, 0, 0, 2, win(-2, -2, 2, 2)));
    EXPECT_FALSE(cad::IntercettaCerchio(2, 0, 0, 2, win(-2, -2, 1.9, 2)));
    EXPECT_TRUE(cad::IntercettaCerchio(3, 0, 0, 2, win(1, -0.5, 3, 0.5)));
    EXPECT_FALSE(cad::IntercettaCerchio(3, 0, 0, 2, win(-0.5, -0.5, 0.5, 0.5)));  // wholly inside the circle
}

TEST(IntercettaEllisse, InteraEArchi)
{
    const double dp = 2 * std::numbers::pi;
    // A whole ellipse of axes 2 and 1: judged on its quadrant points in a window.
    EXPECT_TRUE(cad::IntercettaEllisse(2, 0, 0, 2, 0, 0.5, 0, dp, win(-2.0001, -1.0001, 2.0001, 1.0001)));
    EXPECT_FALSE(cad::IntercettaEllisse(2, 0, 0, 2, 0, 0.5, 0, dp, win(-2, -1, 2, 0.99)));
    EXPECT_TRUE(cad::IntercettaEllisse(1, 0, 0, 2, 0, 0.5, 0, dp, pick(0, 1.03)));
    EXPECT_FALSE(cad::IntercettaEllisse(1, 0, 0, 2, 0, 0.5, 0, dp, pick(0, 1.05)));
    EXPECT_TRUE(cad::IntercettaEllisse(3, 0, 0, 2, 0, 0.5, 0, dp, win(1.5, -0.2, 3, 0.2)));
    // The upper half only.
    EXPECT_FALSE(cad::IntercettaEllisse(1, 0, 0, 2, 0, 0.5, 0, std::numbers::pi, pick(0, -1)));
    // An arc through parameter 0 (from 300° to 60°): m = 180° lies on the part the arc leaves
    // out, so a window around the arc alone does not hold it.
    EXPECT_FALSE(cad::IntercettaEllisse(2, 0, 0, 2, 0, 0.5, 300 * kGradi, 60 * kGradi, win(0.9, -0.5, 2, 0.5)));
    EXPECT_TRUE(cad::IntercettaEllisse(2, 0, 0, 2, 0, 0.5, 300 * kGradi, 60 * kGradi, win(-2, -1, 2, 1)));
}

TEST(IntercettaTesto, PuntoDiInserimentoEScatola)
{
    const QString t = QStringLiteral("ABCDE\nseconda riga lunga");  // box 0.8 × 1 × 5 = 4 wide, 1 high
    const auto senza = parametri(0, -1, 0), con = parametri(0, -1, 0x100);
    EXPECT_TRUE(cad::IntercettaTesto(senza, t, 0, 1, 0, 0, 1, 0, pick(0.02, 0.02)));
    EXPECT_FALSE(cad::IntercettaTesto(senza, t, 0, 1, 0, 0, 1, 0, pick(2, 0.5)));
    EXPECT_TRUE(cad::IntercettaTesto(con, t, 0, 1, 0, 0, 1, 0, pick(2, 0.5)));
    EXPECT_FALSE(cad::IntercettaTesto(con, t, 0, 1, 0, 0, 1, 0, pick(4.5, 0.5)));  // beyond the first line
    // Turned by 90°: the box stands north of the insertion point, west of it.
    EXPECT_TRUE(cad::IntercettaTesto(con, t, 0, 1, 0, 0, 1, std::numbers::pi / 2, pick(-0.5, 2)));
    // A window holding the insertion point selects though the box sticks out.
    EXPECT_TRUE(cad::IntercettaTesto(senza, t, 0, 2, 0, 0, 1, 0, win(-1, -1, 1, 1)));
    EXPECT_TRUE(cad::IntercettaTesto(con, t, 0, 2, 0.5, 0, 1, 0, win(0, -1, 5, 2)));
    EXPECT_TRUE(cad::IntercettaTesto(con, t, 0, 3, 0.5, 0, 1, 0, win(1, -1, 2, 2)));
    EXPECT_FALSE(cad::IntercettaTesto(senza, t, 0, 3, 0.5, 0, 1, 0, win(1, -1, 2, 2)));
}

TEST(IntercettaPoligono, TratteggioPariEIsole)
{
    cad::ContestoDisegno ctx;
    prova::prepara(ctx);
    const int h = prova::lati(ctx, cad::entita::Tratteggio,
                              {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}});
    const auto senza = parametri(0, -1, 0), con = parametri(0, -1, 0x200);
    const QChar H(cad::entita::Tratteggio);
    EXPECT_FALSE(cad::IntercettaPoligono(senza, ctx.ListaEntita, h, 1, H, pick(2, 3)));
    EXPECT_TRUE(cad::IntercettaPoligono(con, ctx.ListaEntita, h, 1, H, pick(2, 3)));
    EXPECT_FALSE(cad::IntercettaPoligono(con, ctx.ListaEntita, h, 1, H, pick(5, 5.5)));  // inside the island
    EXPECT_TRUE(cad::IntercettaPoligono(senza, ctx.ListaEntita, h, 0, H, pick(2, 3)));
    EXPECT_FALSE(cad::IntercettaPoligono(senza, ctx.ListaEntita, h, 0, H, pick(12, 3)));
    // Crossing: a window inside the hatch with no boundary point in it selects nothing.
    EXPECT_FALSE(cad::IntercettaPoligono(senza, ctx.ListaEntita, h, 3, H, win(1, 1, 3, 3)));
    EXPECT_TRUE(cad::IntercettaPoligono(senza, ctx.ListaEntita, h, 3, H, win(3, 3, 4.5, 4.5)));
    EXPECT_TRUE(cad::IntercettaPoligono(senza, ctx.ListaEntita, h, 2, H, win(0, 0, 10, 10)));
    EXPECT_FALSE(cad::IntercettaPoligono(senza, ctx.ListaEntita, h, 2, H, win(0, 0, 10, 9)));
}

TEST(IntercettaArea, ContornoSempreInternoConOpzione)
{
    cad::ContestoDisegno ctx;
    prova::prepara(ctx);
    const int r = prova::lati(ctx, cad::entita::Area, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    const QChar R(cad::entita::Area);
    const auto senza = parametri(0, -1, 0), con = parametri(0, -1, 0x200);
    EXPECT_TRUE(cad::IntercettaArea(senza, R, ctx.ListaEntita, r, 1, pick(5, 0.03)));
    EXPECT_FALSE(cad::IntercettaArea(senza, R, ctx.ListaEntita, r, 1, pick(5, 5)));
    EXPECT_TRUE(cad::IntercettaArea(con, R, ctx.ListaEntita, r, 1, pick(5, 5)));
    EXPECT_TRUE(cad::IntercettaArea(senza, R, ctx.ListaEntita, r, 3, win(-1, 4, 1, 6)));
    EXPECT_FALSE(cad::IntercettaArea(senza, R, ctx.ListaEntita, r, 0, pick(15, 5)));
    // Without sides an area counts as inside any window.
    const int vuota = prova::lati(ctx, cad::entita::Area, {});
    EXPECT_TRUE(cad::IntercettaArea(senza, R, ctx.ListaEntita, vuota, 2, win(0, 0, 1, 1)));
}

TEST(IntercettaPolilinea, LatiRettiEBulge)
{
    cad::ContestoDisegno ctx;
    prova::prepara(ctx);
    // (0,0) to (4,0) bulged by a half circle below (bulge 1), then up to (4,3).
    const int o = prova::polilinea(ctx, {{0, 0, 1}, {4, 0}, {4, 3}});
    const QChar O(cad::entita::Polilinea);
    const auto p = parametri(0, -1);
    EXPECT_TRUE(cad::IntercettaPolilinea(p, ctx.ListaEntita, o, 1, O, pick(2, -2)));      // on the arc
    EXPECT_FALSE(cad::IntercettaPolilinea(p, ctx.ListaEntita, o, 1, O, pick(2, 0)));      // on its chord
    EXPECT_TRUE(cad::IntercettaPolilinea(p, ctx.ListaEntita, o, 1, O, pick(4.03, 1.5)));
    EXPECT_FALSE(cad::IntercettaPolilinea(p, ctx.ListaEntita, o, 1, O, pick(2, 1.5)));     // no closing side
    // A window holding the vertices selects though the bulge leaves it.
    EXPECT_TRUE(cad::IntercettaPolilinea(p, ctx.ListaEntita, o, 2, O, win(0, 0, 4, 3)));
    EXPECT_FALSE(cad::IntercettaPolilinea(p, ctx.ListaEntita, o, 2, O, win(0, 0, 4, 2.9)));
    EXPECT_TRUE(cad::IntercettaPolilinea(p, ctx.ListaEntita, o, 3, O, win(1, -3, 3, -1.5)));
    EXPECT_FALSE(cad::IntercettaPolilinea(p, ctx.ListaEntita, o, 0, O, pick(2, -1)));
    const int vuota = prova::polilinea(ctx, {});
    EXPECT_TRUE(cad::IntercettaPolilinea(p, ctx.ListaEntita, vuota, 2, O, win(0, 0, 1, 1)));
    EXPECT_FALSE(cad::IntercettaPolilinea(p, ctx.ListaEntita, vuota, 1, O, pick(0, 0)));
}

}  // namespace
