/*
 * Checks the drawing primitives for segments, chained strokes, arcs, circles and ellipses by what
 * they leave on a recording canvas. Each test builds a prova::Disegno, calls a primitive through
 * its target b and compares the recorded calls with expected pixels from px, which flips north (y
 * = 99 - nord). In Registrazione mode the result is read from rig.Cache in world units instead.
 * The Cache test needs no canvas and appends records straight to a StatoRigenerazione.
 */
#include "cad/draw/primitive.h"

#include "prova_disegno.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using cad::ChiamataCanvas;
using prova::px;

// Reduces the recorded lines to their end points, in the order linee() gives them. Pen style and
// colour are dropped, so tests that care about them read d.linee() directly.
std::vector<std::pair<QPoint, QPoint>> tratti(const prova::Disegno &d)
{
    std::vector<std::pair<QPoint, QPoint>> r;
    for (const ChiamataCanvas &c : d.linee())
        r.emplace_back(c.A, c.B);
    return r;
}

TEST(Segmento, ZeroLengthLightsOnePixelEastAndRecordsUnchanged)
{
    prova::Disegno d;
    cad::DisegnaSegmento(d.b, cad::PennaCopia, cad::tipo_linea::Continua, 0, 7, 10, 10, 10, 10);
    ASSERT_EQ(d.linee().size(), 1u);
    EXPECT_EQ(d.linee()[0].A, px(10, 10));
    EXPECT_EQ(d.linee()[0].B, px(11, 10));

    // The first call ran in direct mode and left the cache empty, so the single record found below
    // comes from the second call.
    d.rig.Modo = cad::rigenerazione::Registrazione;
    cad::DisegnaSegmento(d.b, cad::PennaCopia, cad::tipo_linea::Continua, 0, 7, 10, 10, 10, 10);
    ASSERT_EQ(d.rig.Cache.size(), 1u);
    const cad::RFRigen &r = d.rig.Cache[0];
    EXPECT_EQ(r.Tipo, cad::rigenerazione::Tratto);
    EXPECT_EQ(r.Handle, 7);  // zero-length strokes keep the entity index
    // The one-pixel stretch belongs to the canvas call only; the record keeps the two equal world
    // ends.
    EXPECT_EQ(r.X1, r.X2);
    EXPECT_EQ(r.Y1, r.Y2);
}

TEST(Segmento, DottedLightsTheSamePixelsInBothDirections)
{
    prova::Disegno d;
    cad::DisegnaSegmento(d.b, cad::PennaCopia, cad::tipo_linea::Punteggiata, 0, 0, 50, 20, 10, 30);
    cad::DisegnaSegmento(d.b, cad::PennaCopia, cad::tipo_linea::Punteggiata, 0, 0, 10, 30, 50, 20);
    const auto t = tratti(d);
    ASSERT_EQ(t.size(), 2u);
    // Both calls must start from the western end, (10, 30), or the dots would fall on different
    // pixels when the same segment is drawn again reversed.
    EXPECT_EQ(t[0], t[1]);
    EXPECT_EQ(t[0].first, px(10, 30));
    EXPECT_EQ(d.linee()[0].Stilo.Stile, cad::StilePenna::Punteggiata);
}

TEST(Segmento, PatternWalksDashesAndGapsAndCapsAtTheEnd)
{
    prova::Disegno d;
    // Layer -1 with line type -1: layer 0's line type, "TRATTO".
    cad::DisegnaSegmento(d.b, cad::PennaCopia, cad::tipo_linea::DaLayer, -1, 0, 10, 5, 0, 5);
    // The walk starts at the west end although the call starts at 10. With a period of 3 the
    // dashes begin at 0, 3, 6 and 9; the last would reach 11 and is cut at 10.
    const std::vector<std::pair<QPoint, QPoint>> attesi = {
        {px(0, 5), px(2, 5)}, {px(3, 5), px(5, 5)}, {px(6, 5), px(8, 5)}, {px(9, 5), px(10, 5)}};
    EXPECT_EQ(tratti(d), attesi);

    // A period longer than the segment: only the first dash, capped.
    prova::Disegno corto;
    // The scale multiplies the pattern: the dash of 2 becomes 20, longer than the 10 units to
    // draw.
    corto.ctx.Impostazioni.ScalaTipoLinea = 10;
    cad::DisegnaSegmento(corto.b, cad::PennaCopia, 1, 0, 0, 10, 5, 0, 5);
    EXPECT_EQ(tratti(corto), (std::vector<std::pair<QPoint, QPoint>>{{px(0, 5), px(10, 5)}}));

    // The plain-line switch draws it solid.
    prova::Disegno bozza;
    bozza.ctx.Impostazioni.Bozza = true;
    cad::DisegnaSegmento(bozza.b, cad::PennaCopia, 1, 0, 0, 10, 5, 0, 5);
    EXPECT_EQ(tratti(bozza).size(), 1u);
}

TEST(Segmento, ElementLimitEndsTheSegmentSolid)
{
    prova::Disegno d;
    d.ctx.Impostazioni.LimiteTipoLinea = 3;
    cad::DisegnaSegmento(d.b, cad::PennaCopia, 1, 0, 0, 30, 5, 0, 5);
    const auto t = tratti(d);
    ASSERT_EQ(t.size(), 3u);  // dash, dash, then the rest solid from the fourth element
    // The dashes cover 0-2 and 3-5 and the gap up to 6 is still left open, so the solid remainder
    // runs from 6 to 30.
    EXPECT_EQ(t.back(), std::pair(px(6, 5), px(30, 5)));
}

TEST(Segmento, ChainCarriesThePatternFromChordToChord)
{
    prova::Disegno d;
    const std::vector<cad::PuntoCatena> punti = {{0, 5}, {1.5, 5}, {4, 5}};
    cad::DisegnaSpezzataConTipoLinea(d.b, punti, cad::PennaCopia, 1, 0);
    // Dash 0-1.5 (first chord), dash 1.5-2 (second chord), gap 2-3, dash 3-4.
    const auto t = tratti(d);
    ASSERT_EQ(t.size(), 3u);
    // If the pattern restarted at the second chord, its dash would run from 1.5 to 3.5 and no
    // stroke would begin at 3.
    EXPECT_EQ(t[2], std::pair(px(3, 5), px(4, 5)));
}

TEST(Cache, StrokeStoredWithTheWesternEndFirstVerticalKeepsItsOrder)
{
    cad::StatoRigenerazione s;
    // Given from (9, 1) to (2, 3): the ends are swapped as whole points, so Y1 follows X1.
    cad::AggiungiElementoRigenerazione(s, cad::rigenerazione::Tratto, cad::StilePenna::Continua, 0, 5, 0, {}, 9, 1, 0, 2, 3, 0);
    // Both ends have X = 4, so neither is further west and the given order, 8 then 1, stays.
    cad::AggiungiElementoRigenerazione(s, cad::rigenerazione::Tratto, cad::StilePenna::Continua, 0, 5, 0, {}, 4, 8, 0, 4, 1, 0);
    EXPECT_EQ(s.Cache[0].X1, 2);
    EXPECT_EQ(s.Cache[0].Y1, 3);
    EXPECT_EQ(s.Cache[1].Y1, 8);
    EXPECT_GE(s.Cache.capacity(), cad::rigenerazione::Capacita);
}

TEST(Arco, ChordsFollowThePrecisionAndEndExactlyOnTheEndPoint)
{
    prova::Disegno d;
    // A quarter circle of radius 40 around (100, 50), solid chords.
    cad::DisegnaArco(d.b, cad::PennaCopia, cad::tipo_linea::CordeContinue, 0, 100, 50, 40, 40, 0, 140, 50, 100, 90);
    const auto t = tratti(d);
    ASSERT_EQ(t.size(), 100u);  // π/200 per chord
    EXPECT_EQ(t.front().first, px(140, 50));
    EXPECT_EQ(t.back().second, px(100, 90));

    struct Caso {
        double precisione;
        int tipo;
        // Chords in a whole turn, rounded up: 400 / 1 = 400, 400 / 51 = 7.8 gives 8, and dotted,
        // with precision held at 90 and a step of 11π/200, 400 / 11 = 36.4 gives 37.
        std::size_t corde;
    };
    // Equal directions give a whole turn; precision 50 a step of 51π/200; dotted at most 90.
    for (const Caso c : {Caso{100, cad::tipo_linea::CordeContinue, 400}, Caso{50, cad::tipo_linea::CordeContinue, 8},
                         Caso{100, cad::tipo_linea::Punteggiata, 37}}) {
        prova::Disegno g;
        g.ctx.Impostazioni.PrecisioneCerchio = c.precisione;
        cad::DisegnaArco(g.b, cad::PennaCopia, c.tipo, 0, 100, 50, 40, 40, 0, 140, 50, 140, 50);
        EXPECT_EQ(g.linee().size(), c.corde) << c.precisione << " " << c.tipo;
    }
}

TEST(Arco, SolidOutlineIsOneCanvasArcAndNothingForEqualPoints)
{
    prova::Disegno d;
    cad::DisegnaArco(d.b, cad::PennaInverti, cad::tipo_linea::Continua, 0, 100, 50, 40, 40, 0, 140, 50, 100, 90);
    // Equal end points draw nothing here, whereas the chord types above take them as a full turn.
    cad::DisegnaArco(d.b, cad::PennaInverti, cad::tipo_linea::Continua, 0, 100, 50, 40, 40, 0, 140, 50, 140, 50);
    const auto archi = d.canvas.DiTipo(ChiamataCanvas::Arco);
    ASSERT_EQ(archi.size(), 1u);
    // The centre falls on pixel (100, 49), so a radius of 40 spans 60 to 140 and 9 to 89.
    EXPECT_EQ(archi[0].Box, QRect(QPoint(60, 9), QPoint(140, 89)));
    EXPECT_EQ(archi[0].A, px(140, 50));
    EXPECT_EQ(archi[0].B, px(100, 90));
    EXPECT_EQ(archi[0].Stilo.Modo, cad::PennaInverti);
}

TEST(Cerchio, SolidIsACanvasEllipseOtherwiseChords)
{
    prova::Disegno d;
    cad::DisegnaCerchio(d.b, cad::PennaCopia, cad::tipo_linea::Continua, 0, 100, 50, 100, 70);
    ASSERT_EQ(d.canvas.DiTipo(ChiamataCanvas::Ellisse).size(), 1u);
    EXPECT_EQ(d.canvas.DiTipo(ChiamataCanvas::Ellisse)[0].Box, QRect(QPoint(80, 29), QPoint(120, 69)));
    // Type 0 is the list's first entry, the continuous line type, yet it goes through chords; only
    // tipo_linea::Continua gets the canvas ellipse.
    cad::DisegnaCerchio(d.b, cad::PennaCopia, 0, 0, 100, 50, 100, 70);
    EXPECT_EQ(d.linee().size(), 400u);
}

TEST(Ellisse, DottedOutlineForMinusTwoAndNothingForMinusFive)
{
    prova::Disegno d;
    cad::DisegnaEllisse(d.b, cad::PennaCopia, cad::tipo_linea::CordeTratteggiate, 0, 100, 50, 40, 0, 0.5, 0, 2 * M_PI);
    EXPECT_TRUE(d.canvas.Chiamate.empty());
    cad::DisegnaEllisse(d.b, cad::PennaInverti, cad::tipo_linea::Continua, 0, 100, 50, 40, 0, 0.5, 0, 2 * M_PI);
    const auto t = d.linee();
    ASSERT_EQ(t.size(), 400u);
    EXPECT_EQ(t[0].Stilo.Stile, cad::StilePenna::Punteggiata);
    // The points follow the ellipse: a quarter turn in lies on the minor axis.
    prova::Disegno q;
    // The major half-axis is the vector (40, 0) and the ratio 0.5 makes the minor one 20, so the
    // quarter turn ends at (100, 70).
    cad::DisegnaEllisse(q.b, cad::PennaCopia, cad::tipo_linea::CordeContinue, 0, 100, 50, 40, 0, 0.5, 0, M_PI / 2);
    EXPECT_EQ(q.linee().front().A, px(140, 50));
    EXPECT_EQ(q.linee().back().B, px(100, 70));
}

}  // namespace
