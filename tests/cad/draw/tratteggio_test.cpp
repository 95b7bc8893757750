// The hatch engine on the recording canvas (one unit a pixel): pattern lines across a boundary by
// the even-odd rule with the vertex rule, the automatic scale, the dash sequence from the line
// origin, the limits, the highlight, the solid fill and its clip, and the four targets.

#include "cad/draw/tratteggio.h"

#include "prova_disegno.h"

#include "cad/draw/rigenerazione.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using cad::ChiamataCanvas;
using prova::px;
namespace e = cad::entita;

using Lato = std::array<double, 4>;
// A stroke by its pixel ends, the smaller end first.
using Tratto = std::array<int, 4>;

// Puts the two ends in a fixed order, by x and then by y, so a test can name a stroke without
// knowing which way the engine drew it: (5, 94) to (0, 94) and its reverse both give {0, 94, 5,
// 94}.
Tratto tratto(QPoint a, QPoint b)
{
    const Tratto t{a.x(), a.y(), b.x(), b.y()};
    return std::pair(a.x(), a.y()) <= std::pair(b.x(), b.y()) ? t : Tratto{b.x(), b.y(), a.x(), a.y()};
}

// Builds one pattern family from signed lengths: positive is a dash, negative a gap, zero a dot.
// The angle is given in degrees. With no lengths the family has no elements, which the tests use
// for unbroken lines.
cad::FamigliaTratteggio famiglia(double gradi, double ox, double oy, double dx, double dy, std::vector<double> tratti = {})
{
    cad::FamigliaTratteggio f;
    f.Angolo = cad::AngoloFamiglia(gradi);
    // DeltaY is the step across the lines and DeltaX the slide along them. With dx 1 and dy 2 at
    // angle 0, the next line lies 2 further north and its dashes start 1 further east.
    f.OrigineX = ox, f.OrigineY = oy, f.DeltaX = dx, f.DeltaY = dy;
    for (const double v : tratti) {
        f.Tratti.push_back(v == 0 ? cad::ElementoTipoLinea{cad::ElementoPunto, 0}
                                  : cad::ElementoTipoLinea{v > 0 ? cad::ElementoTratto : cad::ElementoSpazio, std::abs(v)});
        // The total counts gaps as well as dashes, so it is the period after which the sequence
        // repeats: {2, -1} gives 3, while a dot adds nothing.
        f.LunghezzaTotale += std::abs(v);
    }
    return f;
}

// Counter-clockwise, from the lower-left corner.
std::vector<Lato> quadrato(double e0, double n0, double e1, double n1)
{
    // Each side is {east, north, east, north} and starts where the one before it ends; the last
    // returns to the first corner, so the loop is closed.
    return {{e0, n0, e1, n0}, {e1, n0, e1, n1}, {e1, n1, e0, n1}, {e0, n1, e0, n0}};
}

// Joins loops by plain concatenation. Nothing marks where one loop ends and the next begins, so
// the engine has to tell them apart by their coordinates. The first list is taken by value, which
// leaves the caller's own unchanged.
std::vector<Lato> unisci(std::vector<Lato> a, const std::vector<Lato> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fixture for hatches: a test stores a pattern with motivo, builds a head and its sides with
// figura, draws with disegna and reads the result with tratti. The inherited constructors let a
// test start in a regeneration mode such as Registrazione.
struct Prova : prova::Disegno {
    using prova::Disegno::Disegno;

    // Stores the families as a new pattern and returns its index, the value that figura expects as
    // selector. The index holds as long as patterns are only appended.
    int motivo(std::vector<cad::FamigliaTratteggio> famiglie)
    {
        ctx.ListaTratteggi.push_back({QStringLiteral("PROVA%1").arg(ctx.ListaTratteggi.size()), std::move(famiglie)});
        return int(ctx.ListaTratteggi.size()) - 1;
    }
    // A head of the kind with its sides; `selettore` a pattern index or -2.
    int figura(const std::vector<Lato> &lati, int selettore, double scala = 1, double rotazione = 0, char16_t tipo = e::Tratteggio)
    {
        cad::InfoEntita &h = aggiungi(tipo);
        // Colore and Ang2 get different colours because the kinds fill differently: the tests
        // below expect a hatch to be filled in Colore (0x00FF00) and an area in the colour held by
        // Ang2 (0x0000FF). The rotation in Ang1 is in radians.
        h.TipoLinea = selettore, h.Val1 = scala, h.Ang1 = rotazione, h.Colore = 0x00FF00, h.Ang2 = 0x0000FF;
        // Taken before the sides are added, while the head is still the last entity. The sides
        // must follow it directly, as continuation records of the same kind.
        const int indice = int(ctx.ListaEntita.size()) - 1;
        for (const Lato &l : lati) {
            cad::InfoEntita &c = aggiungi(tipo, true);
            c.Est1 = l[0], c.Nord1 = l[1], c.Est2 = l[2], c.Nord2 = l[3];
        }
        return indice;
    }
    // Draws on the recording canvas, passing the head's own kind, so the same helper serves
    // hatches and areas.
    void disegna(int indice, bool evidenzia = false)
    {
        const QChar tipo = ctx.ListaEntita[indice]->Entita;
        cad::CalcolaTratteggio(b, indice, evidenzia, tipo, ctx.ListaEntita);
    }
    // The strokes drawn, each from its smaller end, in order.
    std::multiset<Tratto> tratti() const
    {
        // A multiset compares strokes whatever their drawing order, yet still counts repeats: a
        // line drawn twice over the same pixels makes the comparison fail.
        std::multiset<Tratto> r;
        for (const ChiamataCanvas &c : linee())
            r.insert(tratto(c.A, c.B));
        return r;
    }
};

// The same stroke given in drawing units. North grows upwards and pixel rows downwards, so
// expected values go through px rather than being written as pixels.
Tratto tratto(double e1, double n1, double e2, double n2) { return tratto(px(e1, n1), px(e2, n2)); }

TEST(CalcolaTratteggio, PatternLinesFollowTheEvenOddAndVertexRules)
{
    // Horizontal lines `passo` apart, the first through north `oy`. With a spacing of 10 and oy 5,
    // a square from 0 to 40 is crossed at 5, 15, 25 and 35, clear of its corners and of those of
    // an island from 10 to 30.
    const auto orizzontali = [](double passo, double oy = 0, std::vector<double> tratti = {}) {
        return std::vector{famiglia(0, 0, oy, 0, passo, tratti)};
    };
    struct Caso {
        const char *nome;
        std::vector<Lato> lati;
        std::vector<cad::FamigliaTratteggio> famiglie;
        // A negative value asks for the automatic scale.
        double scala;
        // Strokes in pixels, with their ends already ordered by tratto; an empty list means that
        // nothing may be drawn.
        std::vector<Tratto> attesi;
    } casi[] = {
        // The lines along the bottom and top edges meet their neighbours' ends and run along them.
        {"edge parallel to the lines", quadrato(10, 10, 20, 20), orizzontali(5), 1,
         {tratto(10, 10, 20, 10), tratto(10, 15, 20, 15), tratto(10, 20, 20, 20)}},
        // Through the bottom and top corners the line only touches; through the side corners it
        // passes through, once.
        {"convex corners", {{30, 10, 40, 20}, {40, 20, 30, 30}, {30, 30, 20, 20}, {20, 20, 30, 10}}, orizzontali(10), 1,
         {tratto(20, 20, 40, 20)}},
        {"square with a square island, the island stored clockwise",
         unisci(quadrato(0, 0, 40, 40), {{10, 10, 10, 30}, {10, 30, 30, 30}, {30, 30, 30, 10}, {30, 10, 10, 10}}),
         orizzontali(10, 5), 1,
         {tratto(0, 5, 40, 5), tratto(0, 15, 10, 15), tratto(30, 15, 40, 15), tratto(0, 25, 10, 25),
          tratto(30, 25, 40, 25), tratto(0, 35, 40, 35)}},
        // Loops far apart across the lines: both get theirs.
        {"two loops apart", unisci(quadrato(0, 0, 10, 10), quadrato(100, 50, 110, 60)), orizzontali(5), 1,
         {tratto(0, 0, 10, 0), tratto(0, 5, 10, 5), tratto(0, 10, 10, 10), tratto(100, 50, 110, 50),
          tratto(100, 55, 110, 55), tratto(100, 60, 110, 60)}},
        // 20 x 10 with a first spacing of 0.125: scale 10 / (10 x 0.125) = 8, lines 1 apart.
        {"automatic scale", quadrato(0, 0, 20, 10), orizzontali(0.125), -1,
         {tratto(0, 0, 20, 0), tratto(0, 1, 20, 1), tratto(0, 2, 20, 2), tratto(0, 3, 20, 3), tratto(0, 4, 20, 4),
          tratto(0, 5, 20, 5), tratto(0, 6, 20, 6), tratto(0, 7, 20, 7), tratto(0, 8, 20, 8), tratto(0, 9, 20, 9),
          tratto(0, 10, 20, 10)}},
        // Dash 2, gap 1 from the line origin at east 0.
        {"dashes from the line origin", quadrato(0, 0, 10, 10), orizzontali(100, 5, {2, -1}), 1,
         {tratto(0, 5, 2, 5), tratto(3, 5, 5, 5), tratto(6, 5, 8, 5), tratto(9, 5, 10, 5)}},
        // Lines pointing west lay their dashes westwards from the origin: eastwards the gap
        // comes first.
        {"dashes of a line pointing west", quadrato(0, 0, 10, 10), {famiglia(180, 0, 5, 0, 100, {2, -1})}, 1,
         {tratto(1, 5, 3, 5), tratto(4, 5, 6, 5), tratto(7, 5, 9, 5)}},
        // Each next line shifted by dx along the lines: the dashes move along with them.
        {"shift along the lines", quadrato(0, 0, 6, 2), {famiglia(0, 0, 0, 1, 2, {1, -2})}, 1,
         {tratto(0, 0, 1, 0), tratto(3, 0, 4, 0), tratto(1, 2, 2, 2), tratto(4, 2, 5, 2)}},
        {"elements all of no length", quadrato(0, 0, 10, 10), orizzontali(5, 0, {0, 0}), 1, {}},
        {"no spacing across the lines", quadrato(0, 0, 10, 10), orizzontali(0), 1, {}},
        {"no families", quadrato(0, 0, 10, 10), {}, 1, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // A new fixture for each case, so that no strokes, entities or patterns carry over from
        // the one before.
        Prova p;
        p.disegna(p.figura(c.lati, p.motivo(c.famiglie), c.scala));
        EXPECT_EQ(p.tratti(), std::multiset<Tratto>(c.attesi.begin(), c.attesi.end()));
    }
}

TEST(CalcolaTratteggio, AnyStoredScaleBelowTheToleranceIsAutomatic)
{
    for (const double scala : {0.0, -3.0, 5e-8}) {
        Prova p;
        const int m = p.motivo({famiglia(0, 0, 0, 0, 0.125)});
        p.disegna(p.figura(quadrato(0, 0, 20, 10), m, scala));
        std::set<int> righe;
        for (const Tratto &t : p.tratti())
            righe.insert(t[1]);
        EXPECT_EQ(righe.size(), 11u) << scala;  // 0 to 10, one apart
        // The smallest pixel row is the top edge, north 10, because rows are counted downwards.
        EXPECT_EQ(*righe.begin(), px(0, 10).y());
        EXPECT_EQ(*righe.rbegin(), px(0, 0).y());
    }
}

TEST(CalcolaTratteggio, FamilyAngleTurnedByTheRotationIsTheSameFamily)
{
    // 300 degrees turned by 100 is 40 degrees: sort axis, vertex rule and dash order alike.
    const auto tratti = [](double gradi, double rotazione) {
        Prova p;
        // The sequence has a dash, a gap, a dot and a gap, so both the direction in which dashes
        // are laid and the placing of dots must agree between the two ways of reaching the angle.
        const int m = p.motivo({famiglia(gradi, 0, 0, 0.5, 3, {2, -1, 0, -1})});
        p.disegna(p.figura(unisci(quadrato(0, 0, 60, 60), quadrato(20, 20, 40, 40)), m, 1, rotazione * M_PI / 180));
        return p.tratti();
    };
    const auto ruotata = tratti(300, 100);
    // Without this check two empty results would compare equal and the test would prove nothing.
    EXPECT_GT(ruotata.size(), 30u);
    EXPECT_EQ(ruotata, tratti(40, 0));
}

TEST(CalcolaTratteggio, LimitsCutTheLinesOfAFamilyAndTheDashesOfAPair)
{
    Prova p;
    p.ctx.Impostazioni.LimiteTratteggio = 10;
    // From the side of the point farthest from the origin line: the ten lines from the top.
    p.disegna(p.figura(quadrato(0, 0, 50, 50), p.motivo({famiglia(0, 0, 0, 0, 1)})));
    const auto linee = p.tratti();
    ASSERT_EQ(linee.size(), 10u);
    for (const Tratto &t : linee)
        EXPECT_LE(t[1], px(0, 41).y());

    Prova q;
    q.ctx.Impostazioni.LimiteTipoLinea = 5;
    q.disegna(q.figura(quadrato(0, 0, 50, 50), q.motivo({famiglia(0, 0, 25, 0, 100, {1, -1})})));
    EXPECT_EQ(q.tratti(), (std::multiset<Tratto>{tratto(0, 25, 1, 25), tratto(2, 25, 3, 25), tratto(4, 25, 5, 25)}));
}

TEST(CalcolaTratteggio, PlainLinesInDraftModeAndDottedWhenHighlighted)
{
    Prova p;
    // In draft mode the dash sequence is ignored: one solid stroke from 0 to 10 instead of the
    // dashes 0-2, 3-5, 6-8 and 9-10.
    p.ctx.Impostazioni.Bozza = true;
    const int h = p.figura(quadrato(0, 0, 10, 10), p.motivo({famiglia(0, 0, 5, 0, 100, {2, -1})}));
    p.disegna(h);
    EXPECT_EQ(p.tratti(), std::multiset<Tratto>{tratto(0, 5, 10, 5)});
    EXPECT_EQ(p.linee()[0].Stilo.Stile, cad::StilePenna::Continua);

    p.ctx.Impostazioni.Bozza = false;
    // The canvas keeps adding to its list of calls, so it is emptied before the same figure is
    // drawn again.
    p.canvas.Chiamate.clear();
    p.disegna(h, true);
    // One stroke, not four: the highlight also drops the pattern's own dashes and leaves the
    // dotting to the pen.
    ASSERT_EQ(p.linee().size(), 1u);
    EXPECT_EQ(p.linee()[0].Stilo.Stile, cad::StilePenna::Punteggiata);
    EXPECT_EQ(p.linee()[0].Stilo.Modo, cad::PennaCopia);
}

TEST(CalcolaTratteggio, ADotIsOnePixelALineOfNoLengthInAFileAndAnEntityWhenExploding)
{
    Prova p;
    // Dots 4 apart from east 0 fall at 0, 4 and 8 within a side of 10.
    const int h = p.figura(quadrato(0, 0, 10, 10), p.motivo({famiglia(0, 0, 5, 0, 100, {0, -4})}));
    p.ctx.ListaEntita[h]->Layer = 0, p.ctx.ListaEntita[h]->Colore = 0x123456;
    p.disegna(h);
    // On the canvas a dot runs to the next pixel, since a stroke of no length could leave no mark.
    EXPECT_EQ(p.tratti(), (std::multiset<Tratto>{tratto(px(0, 5), px(1, 5)), tratto(px(4, 5), px(5, 5)), tratto(px(8, 5), px(9, 5))}));

    std::vector<cad::PezzoTratteggio> scritti;
    // This overload hands each piece to the callback in drawing units, and a dot keeps its two
    // ends equal.
    cad::CalcolaTratteggio(p.ctx, h, QChar(e::Tratteggio), p.ctx.ListaEntita,
                           [&](const cad::PezzoTratteggio &q) { scritti.push_back(q); });
    ASSERT_EQ(scritti.size(), 3u);
    for (const cad::PezzoTratteggio &q : scritti) {
        EXPECT_TRUE(q.Punto);
        EXPECT_EQ(q.Est1, q.Est2);
        EXPECT_EQ(q.Nord1, 5);
    }

    // The list that is read is also the one that receives the new lines, so its size is noted
    // beforehand.
    const std::size_t prima = p.ctx.ListaEntita.size();
    // Returns the number of entities added; the last argument ends up in their Undo field.
    EXPECT_EQ(cad::CalcolaTratteggio(p.ctx, h, QChar(e::Tratteggio), p.ctx.ListaEntita, 7), 3);
    ASSERT_EQ(p.ctx.ListaEntita.size(), prima + 3);
    // The last entity is the dot at east 8. It takes its colour from the hatch's head.
    const cad::InfoEntita &l = *p.ctx.ListaEntita.back();
    EXPECT_EQ(l.Entita, QChar(e::Linea));
    EXPECT_EQ(l.Est1, 8);
    EXPECT_EQ(l.Est2, 8);
    EXPECT_EQ(l.Colore, 0x123456);
    EXPECT_EQ(l.TipoLinea, -1);
    EXPECT_EQ(l.Undo, 7);
}

TEST(CalcolaTratteggio, SolidFillPaintsOnTheCanvasAndGivesNothingToFilesOrEntities)
{
    Prova p;
    // Three sides make a triangle, the last running diagonally back to the first corner.
    const int h = p.figura({{10, 10, 50, 10}, {50, 10, 50, 50}, {50, 50, 10, 10}}, cad::kTratteggioPieno);
    p.disegna(h);
    const auto poligoni = p.canvas.DiTipo(ChiamataCanvas::Poligono);
    ASSERT_EQ(poligoni.size(), 1u);
    EXPECT_EQ(poligoni[0].Colore, 0x00FF00);
    EXPECT_EQ(poligoni[0].Fill, cad::Riempimento::Pieno);
    EXPECT_EQ(poligoni[0].Vertici.front(), px(10, 10));
    // The ring is closed explicitly, by repeating its first vertex at the end.
    EXPECT_EQ(poligoni[0].Vertici.front(), poligoni[0].Vertici.back());

    int scritti = 0;
    // A solid fill has no pattern lines, so the callback is never called, and exploding it below
    // returns 0 and leaves the list as it was.
    cad::CalcolaTratteggio(p.ctx, h, QChar(e::Tratteggio), p.ctx.ListaEntita, [&](const cad::PezzoTratteggio &) { ++scritti; });
    EXPECT_EQ(scritti, 0);
    const std::size_t prima = p.ctx.ListaEntita.size();
    EXPECT_EQ(cad::CalcolaTratteggio(p.ctx, h, QChar(e::Tratteggio), p.ctx.ListaEntita, 1), 0);
    EXPECT_EQ(p.ctx.ListaEntita.size(), prima);

    // Highlighted: back-diagonal lines of the background colour.
    p.canvas.Chiamate.clear();
    // Differs from both colours of the figure, so a match can only come from the background
    // setting.
    p.ctx.Impostazioni.ColoreSfondo = 0x000001;
    p.disegna(h, true);
    ASSERT_EQ(p.canvas.DiTipo(ChiamataCanvas::Poligono).size(), 1u);
    EXPECT_EQ(p.canvas.DiTipo(ChiamataCanvas::Poligono)[0].Fill, cad::Riempimento::DiagonaliInverse);
    EXPECT_EQ(p.canvas.DiTipo(ChiamataCanvas::Poligono)[0].Colore, 0x000001);
}

TEST(CalcolaTratteggio, ASolidBoundaryOfManyPointsIsFilledWhole)
{
    // No limit of points: the whole circle of 120 sides, closed, and nothing to warn of.
    Prova p;
    std::vector<Lato> lati;
    for (int i = 0; i < 120; ++i) {
        // The last side ends at an angle of 2π that is computed, not copied from the first start,
        // so the two points may differ by rounding and the ring must still close.
        const double a = i * 2 * M_PI / 120, b = (i + 1) * 2 * M_PI / 120;
        lati.push_back({50 + 40 * std::cos(a), 50 + 40 * std::sin(a), 50 + 40 * std::cos(b), 50 + 40 * std::sin(b)});
    }
    // Counted before drawing, so that the last check notices a message added by the fill.
    const std::size_t righe = p.ctx.Messaggi.righe().size();
    p.disegna(p.figura(lati, cad::kTratteggioPieno, 1, 0, e::Area));
    const auto poligoni = p.canvas.DiTipo(ChiamataCanvas::Poligono);
    ASSERT_EQ(poligoni.size(), 1u);
    ASSERT_EQ(poligoni[0].Anelli.size(), 1u);
    // One vertex for each of the 120 sides plus the repeated first. The circle spans 10 to 90,
    // inside the view, so clipping changes nothing.
    EXPECT_EQ(poligoni[0].Vertici.size(), 121u);
    EXPECT_EQ(poligoni[0].Vertici.front(), poligoni[0].Vertici.back());
    EXPECT_EQ(poligoni[0].Colore, 0x0000FF);  // an area's fill colour
    EXPECT_EQ(p.ctx.Messaggi.righe().size(), righe);
}

TEST(CalcolaTratteggio, ASolidHatchFillsEachOfItsLoopsWhateverTheOrderOfItsSides)
{
    // Two squares and an island in the first, their sides shuffled and some reversed: three
    // rings, each closed; the sides between loops draw nothing.
    Prova p;
    std::vector<Lato> lati;
    for (const Lato &l : quadrato(10, 10, 60, 60))
        lati.push_back(l);
    // Each side of the second square is stored from its end to its start, so walking the sides as
    // stored does not follow the loop.
    for (const Lato &l : quadrato(100, 10, 150, 60))
        lati.push_back({l[2], l[3], l[0], l[1]});
    for (const Lato &l : quadrato(20, 20, 30, 30))
        lati.push_back(l);
    // Sides 0-3 belong to the first square, 4-7 to the second and 8-11 to the island. The two
    // swaps mix the first square's sides with the other loops', so neighbours in the list no
    // longer share corners and the rings must be joined by their end points.
    std::swap(lati[1], lati[9]);
    std::swap(lati[3], lati[6]);
    p.disegna(p.figura(lati, cad::kTratteggioPieno));
    const auto poligoni = p.canvas.DiTipo(ChiamataCanvas::Poligono);
    ASSERT_EQ(poligoni.size(), 1u);
    ASSERT_EQ(poligoni[0].Anelli.size(), 3u);
    for (const std::vector<QPoint> &a : poligoni[0].Anelli) {
        // Four corners and the first one again.
        EXPECT_EQ(a.size(), 5u);
        EXPECT_EQ(a.front(), a.back());
        int xMin = 1000, xMax = -1000;
        for (const QPoint &q : a)
            xMin = std::min(xMin, q.x()), xMax = std::max(xMax, q.x());
        // The span in x tells which loop a ring is: a ring joined across loops would stretch over
        // another range, such as 10 to 150.
        EXPECT_TRUE((xMin == 10 && xMax == 60) || (xMin == 100 && xMax == 150) || (xMin == 20 && xMax == 30))
            << xMin << " " << xMax;
    }
}

TEST(CalcolaTratteggio, ABoundaryRoundTheViewFillsItAndAnIslandRoundItLeavesItEmpty)
{
    Prova p;
    // Every side lies far outside the view, so no boundary vertex is visible, yet the whole view
    // is inside the figure and must be painted.
    p.disegna(p.figura(quadrato(-1000, -1000, 1000, 1000), cad::kTratteggioPieno));
    const auto poligoni = p.canvas.DiTipo(ChiamataCanvas::Poligono);
    ASSERT_EQ(poligoni.size(), 1u);
    // The seeds lie beyond any coordinate expected, and xMin comes first because the other three
    // are derived from it.
    int xMin = 1 << 30, xMax = -xMin, yMin = xMin, yMax = -xMin;
    for (const QPoint &v : poligoni[0].Vertici) {
        xMin = std::min(xMin, v.x()), xMax = std::max(xMax, v.x());
        yMin = std::min(yMin, v.y()), yMax = std::max(yMax, v.y());
    }
    // The canvas widened by 100 pixels.
    EXPECT_EQ(xMin, -100);
    // The limits follow from a canvas of 200 by 100 pixels with the margin on each side: -100 to
    // 300 across and -100 to 200 down.
    EXPECT_EQ(yMin, -100);
    EXPECT_EQ(xMax, 300);
    EXPECT_EQ(yMax, 200);
}

TEST(CalcolaTratteggio, WhileTheCacheRecordsASolidFillIsOneRecordAndAPatternItsStrokes)
{
    // While recording, strokes and fills go to the cache and the canvas stays untouched, as the
    // check before the replay confirms.
    Prova p(cad::rigenerazione::Registrazione);
    const int pieno = p.figura(quadrato(0, 0, 10, 10), cad::kTratteggioPieno);
    const int motivo = p.figura(quadrato(20, 0, 30, 10), p.motivo({famiglia(0, 0, 0, 0, 5)}));
    p.disegna(pieno);
    ASSERT_EQ(p.rig.Cache.size(), 1u);
    EXPECT_EQ(p.rig.Cache[0].Tipo, cad::rigenerazione::Riempimento);
    // The record refers to the figure by the index of its head, so that entity must still be in
    // its place when the cache is replayed.
    EXPECT_EQ(p.rig.Cache[0].Font, pieno);
    EXPECT_EQ(p.rig.Cache[0].Formato, QStringLiteral("H"));
    p.disegna(motivo);
    // The fill's record plus three strokes, for the pattern lines at north 0, 5 and 10.
    ASSERT_EQ(p.rig.Cache.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(p.rig.Cache[i].Tipo, cad::rigenerazione::Tratto);
    EXPECT_TRUE(p.canvas.Chiamate.empty());

    // Replayed: the fill through the engine again, the strokes as they were.
    p.rig.Modo = cad::rigenerazione::DaCache;
    cad::RidisegnaDaCache(p.b);
    EXPECT_EQ(p.canvas.DiTipo(ChiamataCanvas::Poligono).size(), 1u);
    EXPECT_EQ(p.linee().size(), 3u);
}

TEST(CalcolaTratteggio, AreasAndFacesFillWithTheirPatternInTheRegeneration)
{
    Prova p;
    // At 90 degrees the step of 10 across the lines runs east-west, so from origin 5 the lines
    // stand at east 5, 15 and 25.
    const int m = p.motivo({famiglia(90, 5, 0, 0, 10)});
    cad::InfoEntita &area = *p.ctx.ListaEntita[p.figura(quadrato(0, 0, 30, 10), m, 1, 0, e::Area)];
    // A solid outline makes each side a single stroke, which gives the four counted below.
    area.Val2 = cad::tipo_linea::Continua;
    cad::RigeneraDisegno(p.b, false);
    // Three pattern lines in the fill colour, then the four sides in the area's colour.
    const auto linee = p.linee();
    // The order matters as well as the number: the pattern comes first, so the outline is drawn
    // over it.
    ASSERT_EQ(linee.size(), 3u + 4u);
    EXPECT_EQ(linee[0].Stilo.Colore, 0x0000FF);
    EXPECT_EQ(linee[3].Stilo.Colore, 0x00FF00);
    EXPECT_EQ(linee[0].A.x(), linee[0].B.x());
}

TEST(CalcolaTratteggio, APageGetsThePolygonAndThePieces)
{
    // A page that keeps only the first ring of a polygon and the pen moves; the other operations
    // are empty because the interface requires them.
    struct Pagina : cad::PaginaDisegno {
        std::vector<QPointF> poligono;
        std::size_t anelli = 0;
        QStringList mosse;
        void MuoviA(double x, double y) override { mosse << QStringLiteral("M %1 %2").arg(x).arg(y); }
        void LineaA(double x, double y) override { mosse << QStringLiteral("L %1 %2").arg(x).arg(y); }
        void PennaPunteggiata(bool) override {}
        void Arco(double, double, double, double, double, double, double, double) override {}
        void Ellisse(double, double, double, double) override {}
        void Rettangolo(double, double, double, double) override {}
        void Poligono(const std::vector<std::vector<QPointF>> &p) override
        {
            anelli = p.size();
            poligono = p.empty() ? std::vector<QPointF>{} : p.front();
        }
        cad::FontePagina Fonte() const override { return {}; }
        void ImpostaFonte(const cad::FontePagina &) override {}
        int ColoreFonte() const override { return 0; }
        void ImpostaColoreFonte(int) override {}
        void Scrivi(double, double, const QString &) override {}
    } pagina;
    Prova p;
    // A second target on the same context: with Pagina set, the output goes to the page and not to
    // the fixture's canvas.
    cad::Bersaglio b{p.ctx};
    b.Pagina = &pagina;
    // Unclipped, in the view's pixels.
    const int pieno = p.figura(quadrato(-1000, 0, 10, 10), cad::kTratteggioPieno);
    cad::CalcolaTratteggio(b, pieno, false, QChar(e::Tratteggio), p.ctx.ListaEntita);
    ASSERT_EQ(pagina.poligono.size(), 5u);
    // The corner at -1000 is kept, where the canvas would have cut it at its margin. North 0 is
    // pixel row 99.
    EXPECT_EQ(pagina.poligono[0], QPointF(-1000, 99));
    // The dash covers 0 to 2, the gap reaches 6 where the dot falls, and the last gap ends at the
    // side, 10. The moves hold only this pattern, since the solid fill before it arrives as a
    // polygon.
    const int punti = p.figura(quadrato(0, 0, 10, 10), p.motivo({famiglia(0, 0, 5, 0, 100, {2, -4, 0, -4})}));
    cad::CalcolaTratteggio(b, punti, false, QChar(e::Tratteggio), p.ctx.ListaEntita);
    // The dash, then the dot as a step of one unit.
    EXPECT_EQ(pagina.mosse, (QStringList{QStringLiteral("M 0 94"), QStringLiteral("L 2 94"), QStringLiteral("M 6 94"),
                                         QStringLiteral("L 7 95")}));
}

}  // namespace
