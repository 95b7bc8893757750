/*
 * Checks the crossings of lines, segments, circles and arcs against points worked out by hand.
 * Functions with at most one crossing return a bool and fill a PuntoPiano, while those with up to
 * two return a PuntiIntersezione whose Numero says how many of Primo and Secondo count. Segment
 * and arc variants drop the points off their span, and a single point left over is found in Primo.
 * The tests therefore check the bool or Numero before they read coordinates.
 */
#include "cad/geometry/intersezioni.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Height of the unit circle at half its radius, √(1 - 0.25); most circle cases cross at x = 0.5 to
// use it.
const double kR3 = std::sqrt(3.0) / 2;

TEST(Segmenti, VerticalParallelAndTheWidenedBox)
{
    // The array holds east and north of the four ends, first segment then second. The expected
    // point has a meaning only when incrocio is true.
    struct Caso {
        const char *nome;
        double s[8];
        bool incrocio;
        double e, n;
    };
    // An overshoot of 5e-8 past the end is still a crossing, one of 0.001 is not. Overlapping
    // collinear segments share many points but count as parallel, so a caller cannot detect an
    // overlap this way.
    const std::vector<Caso> casi = {
        {"one vertical", {0, 0, 10, 0, 5, -1, 5, 1}, true, 5, 0},
        {"within the widened box", {0, 0, 10, 0, 10.00000005, -1, 10.00000005, 1}, true, 10.00000005, 0},
        {"beyond the box", {0, 0, 10, 0, 10.001, -1, 10.001, 1}, false, 0, 0},
        {"collinear overlap", {0, 0, 10, 0, 5, 0, 15, 0}, false, 0, 0},
        {"parallel", {0, 0, 10, 10, 0, 1, 10, 11}, false, 0, 0},
        {"both vertical", {0, 0, 0, 10, 0, 5, 0, 15}, false, 0, 0},
        {"crossing", {0, 0, 4, 4, 0, 4, 4, 0}, true, 2, 2},
        {"lines cross off the segments", {0, 0, 1, 1, 3, 0, 4, -1}, false, 0, 0},
        {"touching at an end", {0, 0, 2, 0, 2, 0, 2, 5}, true, 2, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const double *s = c.s;
        cad::PuntoPiano p;
        EXPECT_EQ(cad::IntersecaSegmenti(p, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]), c.incrocio);
        // Both functions run on the same table because they must give the same answer; this one
        // just returns no point.
        EXPECT_EQ(cad::SegmentiSiIncrociano(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]), c.incrocio);
        if (c.incrocio) {
            EXPECT_NEAR(p.Est, c.e, 1e-12);
            EXPECT_NEAR(p.Nord, c.n, 1e-12);
        }
    }
}

TEST(Rette, VerticalAndParallelRules)
{
    cad::PuntoPiano p;
    EXPECT_FALSE(cad::IntersecaRette(p, 0, 0, 0, 1, 3, 0, 3, 5));           // two verticals
    EXPECT_FALSE(cad::IntersecaRette(p, 0, 0, 1, 1, 0, 1e-8, 1, 1 + 1e-8));  // y = x and y = x + 1e-8
    // Lines have no ends here: (5, 5) is well past (1, 1) and (5, 1), the points that define them.
    ASSERT_TRUE(cad::IntersecaRette(p, 0, 0, 1, 1, 5, 0, 5, 1));            // off both "segments"
    EXPECT_NEAR(p.Est, 5, 1e-12);
    EXPECT_NEAR(p.Nord, 5, 1e-12);
    ASSERT_TRUE(cad::IntersecaRetteAngolo(p, 0, 0, 0, 3, -2, kPi / 2));
    EXPECT_NEAR(p.Est, 3, 1e-9);
    EXPECT_NEAR(p.Nord, 0, 1e-9);
    // The angles differ by half a turn, which is the same line direction, so the two are parallel.
    EXPECT_FALSE(cad::IntersecaRetteAngolo(p, 0, 0, kPi / 4, 1, 0, 5 * kPi / 4));
    ASSERT_TRUE(cad::PiedePerpendicolareRetta(p, 3, 5, 0, 0, 10, 0));
    EXPECT_NEAR(p.Est, 3, 1e-9);
    EXPECT_NEAR(p.Nord, 0, 1e-9);
}

TEST(SegmentoRetta, FiveDecimalRoundingDecidesVerticalAndParallel)
{
    // The line is a point and an angle, the segment its two ends.
    struct Caso {
        const char *nome;
        double e0, n0, angolo, e1, n1, e2, n2;
        bool incrocio;
        double e, n;
    };
    // In the first case the segment climbs at 45 degrees from (2, 0) and meets north 1 at east 3.
    // The one beyond the segment would meet at east 1, outside 2 to 3, while a meeting exactly at
    // an end is accepted.
    const std::vector<Caso> casi = {
        {"horizontal line, slanted segment", 0, 1, 0, 2, 0, 4, 2, true, 3, 1},
        // An east difference of 0.000004 rounds to 0.00000: the segment counts as vertical.
        {"nearly vertical segment", 0, 1, 0, 5, 0, 5.000004, 2, true, 5, 1},
        {"vertical line", 2, 0, kPi / 2, 0, 1, 4, 1, true, 2, 1},
        {"parallel after rounding", 0, 0, kPi / 4, 0, 1, 1, 2.000001, false, 0, 0},
        {"meets the line beyond the segment", 0, 0, 0, 2, 1, 3, 2, false, 0, 0},
        {"at the segment's end", 0, 0, 0, 2, 0, 3, 2, true, 2, 0},
        {"both vertical", 1, 0, kPi / 2, 2, 0, 2, 5, false, 0, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        cad::PuntoPiano p;
        EXPECT_EQ(cad::IntersecaSegmentoRetta(p, c.e0, c.n0, c.angolo, c.e1, c.n1, c.e2, c.n2), c.incrocio);
        if (c.incrocio) {
            EXPECT_NEAR(p.Est, c.e, 1e-9);
            EXPECT_NEAR(p.Nord, c.n, 1e-9);
        }
    }
    cad::PuntoPiano piede;
    EXPECT_TRUE(cad::PiedePerpendicolareSegmento(piede, 3, 7, 0, 0, 10, 0));
    EXPECT_NEAR(piede.Est, 3, 1e-9);
    EXPECT_NEAR(piede.Nord, 0, 1e-9);
    // The foot would be at east 13, past the end at 10: on a segment a perpendicular may have no
    // foot, unlike on a line.
    EXPECT_FALSE(cad::PiedePerpendicolareSegmento(piede, 13, 7, 0, 0, 10, 0));
}

TEST(Cerchi, LinesAndSegments)
{
    // Tangent: two equal points.
    cad::PuntiIntersezione t = cad::IntersecaRettaCerchio(0, 0, 1, -5, 1, 5, 1);
    // A tangent is reported with a count of 2, so the count alone does not tell it from a true
    // crossing; the two points have to be compared.
    ASSERT_EQ(t.Numero, 2);
    EXPECT_NEAR(t.Primo.Est, 0, 1e-12);
    EXPECT_NEAR(t.Primo.Nord, 1, 1e-12);
    EXPECT_NEAR(t.Secondo.Est, 0, 1e-12);
    EXPECT_NEAR(t.Secondo.Nord, 1, 1e-12);

    // Vertical line: the larger north first.
    cad::PuntiIntersezione v = cad::IntersecaRettaCerchio(0, 0, 1, 0.5, -3, 0.5, 3);
    ASSERT_EQ(v.Numero, 2);
    EXPECT_NEAR(v.Primo.Nord, kR3, 1e-12);
    EXPECT_NEAR(v.Secondo.Nord, -kR3, 1e-12);
    EXPECT_EQ(cad::IntersecaRettaCerchio(0, 0, 1, 2, -3, 2, 3).Numero, 0);
    EXPECT_EQ(cad::IntersecaRettaCerchio(0, 0, 1, -5, 2, 5, 2).Numero, 0);

    // A segment from the centre outwards keeps one root, moved to the first place.
    cad::PuntiIntersezione s = cad::IntersecaSegmentoCerchio(0, 0, 2, -5, 0, 0, 0);
    // The line meets the circle at east -2 and 2, but the segment stops at 0.
    ASSERT_EQ(s.Numero, 1);
    EXPECT_NEAR(s.Primo.Est, -2, 1e-12);
    EXPECT_EQ(cad::ContaIntersezioniSegmentoCerchio(0, 0, 2, -5, 0, 5, 0), 2);
    // A segment wholly inside the circle touches nothing: only crossings of the outline count.
    EXPECT_EQ(cad::ContaIntersezioniSegmentoCerchio(0, 0, 2, -1, 0, 1, 0), 0);
    EXPECT_EQ(cad::ContaIntersezioniSegmentoCerchio(0, 0, 2, 0.5, -5, 0.5, 0), 1);  // vertical segment
}

TEST(Cerchi, ArcsKeepThePointsOnTheirSpan)
{
    // The upper half of the unit circle, across a horizontal line.
    cad::PuntiIntersezione r = cad::IntersecaRettaArco(0, 0, 1, 0, kPi, -5, 0.5, 5, 0.5);
    // North 0.5 is met at π/6 and 5π/6, both within 0 to π.
    EXPECT_EQ(r.Numero, 2);
    // The right half (from -π/2 given as 3π/2 to π/2 + 2π) against the vertical line x = 0.5.
    cad::PuntiIntersezione a = cad::IntersecaRettaArco(0, 0, 1, 3 * kPi / 2, 5 * kPi / 2, 0.5, -5, 0.5, 5);
    // The upper point is at π/3, which falls in the span 3π/2 to 5π/2 only once a full turn is
    // added (7π/3). Without that step the count would be 1.
    EXPECT_EQ(a.Numero, 2);
    cad::PuntiIntersezione b = cad::IntersecaSegmentoArco(0, 0, 1, 0, kPi / 2, 0.5, -5, 0.5, 5);
    ASSERT_EQ(b.Numero, 1);
    EXPECT_NEAR(b.Primo.Nord, kR3, 1e-12);
    cad::PuntiIntersezione c = cad::IntersecaSegmentoArco(0, 0, 1, kPi, 2 * kPi, 0.5, -5, 0.5, 5);
    ASSERT_EQ(c.Numero, 1);  // only the lower root: moved into the first pair
    EXPECT_NEAR(c.Primo.Nord, -kR3, 1e-12);
    // The segment meets the circle only in its upper half and the arc is the lower one: a point
    // must lie on both spans to count.
    EXPECT_EQ(cad::ContaIntersezioniSegmentoArco(0, 0, 1, kPi, 2 * kPi, 0.5, 0, 0.5, 5), 0);
}

TEST(Cerchi, CircleCircleCrossings)
{
    cad::PuntiIntersezione p = cad::IntersecaCerchi(0, 0, 1, 1, 0, 1);
    ASSERT_EQ(p.Numero, 2);
    EXPECT_NEAR(p.Primo.Est, 0.5, 1e-12);
    EXPECT_NEAR(p.Primo.Nord, kR3, 1e-12);
    EXPECT_NEAR(p.Secondo.Est, 0.5, 1e-12);
    EXPECT_NEAR(p.Secondo.Nord, -kR3, 1e-12);

    // Centres one above the other: the radical line is horizontal.
    cad::PuntiIntersezione q = cad::IntersecaCerchi(0, 0, 1, 0, 1, 1);
    // Which side comes first is left open here: the check takes the absolute east and then asks
    // that the two mirror each other.
    ASSERT_EQ(q.Numero, 2);
    EXPECT_NEAR(std::fabs(q.Primo.Est), kR3, 1e-12);
    EXPECT_NEAR(q.Primo.Nord, 0.5, 1e-12);
    EXPECT_NEAR(q.Primo.Est, -q.Secondo.Est, 1e-12);

    // Any pair of circles: the points lie on both.
    cad::PuntiIntersezione g = cad::IntersecaCerchi(2, 3, 4, 7, -1, 5);
    ASSERT_EQ(g.Numero, 2);
    for (const cad::PuntoPiano &x : {g.Primo, g.Secondo}) {
        // No coordinates are worked out for this pair; being at 4 from one centre and 5 from the
        // other is what defines a crossing.
        EXPECT_NEAR(std::hypot(x.Est - 2, x.Nord - 3), 4, 1e-9);
        EXPECT_NEAR(std::hypot(x.Est - 7, x.Nord + 1), 5, 1e-9);
    }

    // Two identical circles share their whole outline and still give 0, as do the circles too far
    // apart and the one inside the other.
    EXPECT_EQ(cad::IntersecaCerchi(0, 0, 1, 0, 0, 1).Numero, 0);  // same centre
    EXPECT_EQ(cad::IntersecaCerchi(0, 0, 1, 5, 0, 1).Numero, 0);  // apart
    EXPECT_EQ(cad::IntersecaCerchi(0, 0, 3, 0.5, 0, 1).Numero, 0);  // one inside the other
}

TEST(Cerchi, ArcsAgainstCirclesAndArcs)
{
    // Upper half of the first circle: only (0.5, +√3/2) lies on it.
    cad::PuntiIntersezione a = cad::IntersecaCerchioArco(1, 0, 1, 0, 0, 1, 0, kPi);
    // The circle's three values come first, then the five of the arc centred at the origin. Seen
    // from there the crossings are at π/3 and 5π/3, and only the first is within 0 to π.
    ASSERT_EQ(a.Numero, 1);
    EXPECT_NEAR(a.Primo.Nord, kR3, 1e-12);

    // Circles crossing at (0.5, ±√3/2): the first arc holds both, the second only the lower one.
    cad::PuntiIntersezione b = cad::IntersecaArchi(0, 0, 1, 3 * kPi / 2, 5 * kPi / 2, 1, 0, 1, kPi, 3 * kPi / 2);
    // Each point is tested against both arcs from their own centres: the lower one is at 5π/3 from
    // the first and at 4π/3 from the second, within both spans.
    ASSERT_EQ(b.Numero, 1);
    EXPECT_NEAR(b.Primo.Est, 0.5, 1e-12);
    EXPECT_NEAR(b.Primo.Nord, -kR3, 1e-12);
    // The first arc now ends at π/4, short of the crossing at π/3, so nothing is left.
    EXPECT_EQ(cad::IntersecaArchi(0, 0, 1, 0, kPi / 4, 1, 0, 1, kPi, 3 * kPi / 2).Numero, 0);
}

}  // namespace
