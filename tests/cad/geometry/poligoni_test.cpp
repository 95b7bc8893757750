/*
 * Checks the triangulation of outlines and the plane geometry beneath it: point in polygon,
 * crossing of two sides, the test of a candidate triangle against the front, and the lists of
 * sides and points. Small helpers turn one list of coordinate pairs into either the points the
 * triangulation takes or the closed ring of sides the polygon test takes. The triangulation
 * rewrites its points and fills a list of triangles, so its results are judged by properties such
 * as turning direction, total area and position, not by a fixed list of triangles.
 */
#include "cad/geometry/poligoni.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using Contorno = std::vector<std::pair<double, double>>;

// All points get the same name and height 0, so the distinct names found after a triangulation
// were given by the triangulation itself.
std::vector<cad::IPunti> punti(const Contorno &c)
{
    std::vector<cad::IPunti> p;
    for (const auto &[x, y] : c)
        p.push_back({QStringLiteral("x"), x, y, 0});
    return p;
}

// Side i runs from point i to the next, and the modulo joins the last point to the first. An
// outline that already repeats its first point therefore ends with a side of zero length.
std::vector<cad::ICont> lati(const Contorno &c)
{
    std::vector<cad::ICont> l;
    for (size_t i = 0; i < c.size(); ++i) {
        const auto &[x1, y1] = c[i];
        const auto &[x2, y2] = c[(i + 1) % c.size()];
        l.push_back({QString::number(i), x1, y1, 0, QString::number((i + 1) % c.size()), x2, y2, 0, QStringLiteral("C")});
    }
    return l;
}

// Taken about the first point, so that map coordinates keep their decimals.
double areaConSegno(const Contorno &c)
{
    double a = 0;
    // Reads the first point unconditionally, so the outline must not be empty. The sum is positive
    // for a counter-clockwise outline: the 4 by 4 square adds 16 + 16 and halves it to 16.
    const auto &[x0, y0] = c[0];
    for (size_t i = 0; i < c.size(); ++i) {
        const auto &[x1, y1] = c[i];
        const auto &[x2, y2] = c[(i + 1) % c.size()];
        a += (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    }
    return a / 2;
}

// Signed area, negative when the corners run clockwise: (0,0), (0,1), (1,0) gives (0 * 0 - 1 * 1)
// / 2 = -0.5. A flat triangle gives 0.
double areaTriangolo(const cad::ITri &t)
{
    return ((t.x2 - t.x1) * (t.y3 - t.y1) - (t.x3 - t.x1) * (t.y2 - t.y1)) / 2;
}

// Counter-clockwise from the east, with the corners on the circle and the first one not repeated.
// The polygon is inscribed, so its area is a little below that of the circle.
Contorno cerchio(int lati, double raggio, double ce = 0, double cn = 0)
{
    Contorno c;
    for (int i = 0; i < lati; ++i) {
        const double a = 2 * std::numbers::pi * i / lati;
        c.emplace_back(ce + raggio * std::cos(a), cn + raggio * std::sin(a));
    }
    return c;
}

// The expected number of triangles is two less than the number of distinct points, including
// points that lie along a straight side: the square has 4 points and 2 triangles, the comb 22 and
// 20.
struct CasoTriangolazione {
    const char *nome;
    Contorno contorno;
    double area;  // analytic area of the outline
    size_t triangoli;
};

class Triangolazione : public ::testing::TestWithParam<CasoTriangolazione> {};

// Every triangle turns clockwise, lies inside the outline, and their areas add up to it.
TEST_P(Triangolazione, CoversTheOutlineWithClockwiseTriangles)
{
    const CasoTriangolazione &c = GetParam();
    // A separate copy, because the call sorts, renames and merges the points, while the checks
    // below still need the outline in drawing order.
    std::vector<cad::IPunti> p = punti(c.contorno);
    std::vector<cad::ITri> t;
    ASSERT_EQ(cad::OrdinaVerticiPoligono(p, t), cad::triangolazione::Riuscita);
    EXPECT_EQ(t.size(), c.triangoli);
    const std::vector<cad::ICont> bordo = lati(c.contorno);
    double somma = 0;
    for (const cad::ITri &tri : t) {
        const double a = areaTriangolo(tri);
        EXPECT_LT(a, 0) << tri.PuntoA.toStdString() << tri.PuntoB.toStdString() << tri.PuntoC.toStdString();
        // Each area is negative, so subtracting it builds a positive total.
        somma -= a;
        // The centroid of a triangle that is not flat lies strictly inside it, away from the
        // sides. This can expose a triangle lying across a notch even where the areas happen to
        // add up.
        const double ge = (tri.x1 + tri.x2 + tri.x3) / 3;
        const double gn = (tri.y1 + tri.y2 + tri.y3) / 3;
        EXPECT_TRUE(cad::PuntoInPoligonoRaggio(ge, gn, bordo)) << ge << "," << gn;
    }
    // The tolerance grows with the area but never drops below 1e-9, which suits both the 0.09
    // square and the larger outlines.
    EXPECT_NEAR(somma, c.area, 1e-9 * std::max(1.0, c.area));
    // Checks the hand-written area of the case against the outline itself; the absolute value is
    // needed because outlines are drawn in either direction.
    EXPECT_NEAR(std::fabs(areaConSegno(c.contorno)), c.area, 1e-9 * std::max(1.0, c.area));
}

// 32 triangles from the centre, each 25 / 2 * sin(2π / 32), about 78.04 in all against 78.54 for
// the full circle.
const double kAreaCerchio32 = 16 * 25 * std::sin(2 * std::numbers::pi / 32);

// Ten points 36 degrees apart, starting at the top: even ones at radius 5, odd ones at radius 2.
// The centre splits it into ten triangles of 5 * sin 36°, hence the 50 * sin(π / 5) expected for
// it.
Contorno stella()
{
    Contorno c;
    for (int i = 0; i < 10; ++i) {
        const double a = std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 ? 2 : 5;
        c.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return c;
}

// Expected areas are written as the sums they come from. The room in map coordinates is its 8.5 by
// 5.6 rectangle less the 3.75 by 2.1 corner, 39.725.
INSTANTIATE_TEST_SUITE_P(
    Contorni, Triangolazione,
    ::testing::Values(
        CasoTriangolazione{"square, first point repeated", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, 16, 2},
        CasoTriangolazione{"square drawn clockwise", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 16, 2},
        CasoTriangolazione{"point repeated inside the outline", {{0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}}, 16, 2},
        CasoTriangolazione{"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 4},
        CasoTriangolazione{"U shape", {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {0, 4}}, 18, 6},
        CasoTriangolazione{"comb", {{0, 0}, {10, 0}, {10, 5}, {9, 5}, {9, 1}, {8, 1}, {8, 5}, {7, 5}, {7, 1}, {6, 1},
                                   {6, 5}, {5, 5}, {5, 1}, {4, 1}, {4, 5}, {3, 5}, {3, 1}, {2, 1}, {2, 5}, {1, 5},
                                   {1, 1}, {0, 1}}, 30, 20},
        CasoTriangolazione{"five-pointed star", stella(), 50 * std::sin(std::numbers::pi / 5), 8},
        CasoTriangolazione{"collinear points on a side", {{0, 0}, {2, 0}, {4, 0}, {4, 3}, {0, 3}}, 12, 3},
        CasoTriangolazione{"small sides", {{10, 10}, {10.3, 10}, {10.3, 10.3}, {10, 10.3}}, 0.09, 2},
        CasoTriangolazione{"circle as a 32-sided polyline", cerchio(32, 5, 100, -40), kAreaCerchio32, 30},
        CasoTriangolazione{"room in map coordinates",
                           {{1500123.25, 5040017.5}, {1500131.75, 5040017.5}, {1500131.75, 5040023.1},
                            {1500127.0, 5040023.1}, {1500127.0, 5040021.0}, {1500123.25, 5040021.0}},
                           8.5 * 5.6 - 3.75 * 2.1, 4}),
    [](const ::testing::TestParamInfo<CasoTriangolazione> &info) {
        // GoogleTest does not accept spaces or punctuation in a parameter name, so "L shape"
        // becomes "L_shape". Two cases must not reduce to the same name.
        std::string nome;
        for (const char ch : std::string(info.param.nome))
            nome += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return nome;
    });

TEST(OrdinaVerticiPoligono, RefusesCrossingAndRepeatedSides)
{
    // In the first outline the sides (0,0)-(2,2) and (2,0)-(0,2) cross at (1,1). The second goes
    // up from (4,0) to (4,4), back down and up again. Both give the same code and leave no
    // triangles behind.
    for (const Contorno &c : {Contorno{{0, 0}, {2, 2}, {2, 0}, {0, 2}},                    // bow tie
                              Contorno{{0, 0}, {4, 0}, {4, 4}, {4, 0}, {4, 4}, {0, 4}}}) {  // a side twice
        std::vector<cad::IPunti> p = punti(c);
        std::vector<cad::ITri> t;
        EXPECT_EQ(cad::OrdinaVerticiPoligono(p, t), cad::triangolazione::LatiSovrapposti);
        EXPECT_TRUE(t.empty());
    }
}

TEST(OrdinaVerticiPoligono, CoincidentPointsShareOneName)
{
    // "d" lies 5e-8 from "c" in every coordinate: the same point; "f" lies 2e-7 from "a": another.
    std::vector<cad::IPunti> p = {{QStringLiteral("a"), 0, 0, 0}, {QStringLiteral("b"), 4, 0, 0},
                                  {QStringLiteral("c"), 4, 4, 0}, {QStringLiteral("d"), 4 + 5e-8, 4 + 5e-8, 5e-8},
                                  {QStringLiteral("e"), 0, 4, 0}, {QStringLiteral("f"), 2e-7, 2e-7, 0}};
    std::vector<cad::ITri> t;
    // Only the renaming matters here, so the returned code is not looked at.
    cad::OrdinaVerticiPoligono(p, t);
    QStringList nomi;
    for (const cad::IPunti &x : p)
        nomi << x.Nome;
    // The points come back in the order the function gave them; sorting the names makes the
    // comparison independent of it. Sorting as text is enough while the names have one digit.
    nomi.sort();
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                 QStringLiteral("5")}));  // sorted, and each point once

    // A square closed on its first point: the last point is "1" again, and only four names are used.
    std::vector<cad::IPunti> q = punti({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
    std::vector<cad::ITri> u;
    ASSERT_EQ(cad::OrdinaVerticiPoligono(q, u), cad::triangolazione::Riuscita);
    // Merging shortens the caller's list as well: five points went in, and the repeated one is
    // gone.
    EXPECT_EQ(q.size(), 4u);
    for (const cad::ITri &tri : u)
        for (const QString &n : {tri.PuntoA, tri.PuntoB, tri.PuntoC})
            EXPECT_TRUE(n == QLatin1String("1") || n == QLatin1String("2") || n == QLatin1String("3")
                        || n == QLatin1String("4"))
                << n.toStdString();
}

TEST(PuntoInPoligono, VertexTouchesCountByParity)
{
    struct Caso {
        const char *nome;
        Contorno contorno;
        double e, n;
        bool dentro;
    };
    // Counting crossings towards smaller east shows what the cases hold apart. From (12, 5) the
    // diamond's two side vertices each count once, which is even and outside. From (8, 5) the
    // notch vertex has both sides going up, so it adds an even number, and the left side makes the
    // total odd, so inside.
    const std::vector<Caso> casi = {
        {"inside a square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 2, 2, true},
        {"outside a square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 5, 2, false},
        {"diamond, ray through a vertex passed", {{5, 0}, {10, 5}, {5, 10}, {0, 5}}, 7, 5, true},
        {"diamond, ray through both side vertices", {{5, 0}, {10, 5}, {5, 10}, {0, 5}}, 12, 5, false},
        {"vertex below, both sides upward", {{0, 10}, {2, 0}, {4, 10}}, 3, 0, false},
        {"apex, both sides downward", {{0, 0}, {2, 10}, {4, 0}}, 3, 10, false},
        {"notch vertex touched from inside", {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 5}, {4, 10}, {0, 10}}, 8, 5, true},
        {"inside the notch", {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 5}, {4, 10}, {0, 10}}, 5, 8, false},
        {"ray along the top side", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1.5, 2, false},
        {"L shape, left arm", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0.5, 1, true},
        {"L shape, arm", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1.5, 0.5, true},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(cad::PuntoInPoligonoRaggio(c.e, c.n, lati(c.contorno)), c.dentro) << c.nome;
}

TEST(PuntoInPoligono, CirclesAsPolylines)
{
    // With 64 sides the middle of a side is 3 * cos(π / 64), about 2.996, from the centre. Radii
    // below 2.9 are thus inside at every angle and 3.1 is outside, with the thin band between left
    // out.
    const Contorno c = cerchio(64, 3);
    const std::vector<cad::ICont> l = lati(c);
    for (double r = 0; r < 2.9; r += 0.37)
        for (double a = 0.1; a < 6.2; a += 0.7)
            EXPECT_TRUE(cad::PuntoInPoligonoRaggio(r * std::cos(a), r * std::sin(a), l)) << r << " " << a;
    for (double a = 0.1; a < 6.2; a += 0.7)
        EXPECT_FALSE(cad::PuntoInPoligonoRaggio(3.1 * std::cos(a), 3.1 * std::sin(a), l)) << a;
}

TEST(IntersecaLati, CrossingsAndCollinearOverlaps)
{
    struct Caso {
        const char *nome;
        // Two sides one after the other: start and end of the first, then start and end of the
        // second, each as east and north.
        double s[8];
        int punti;
        double e1, n1, e2, n2;
    };
    // The coordinates after the count matter only up to that count; the remaining zeros are filler
    // and are not compared. An overlap gives its two ends, lower one first: (0..4) and (2..6)
    // share 2 to 4.
    const std::vector<Caso> casi = {
        {"crossing", {0, 0, 4, 4, 0, 4, 4, 0}, 1, 2, 2, 0, 0},
        {"meeting at an end", {0, 0, 2, 0, 2, 0, 3, 5}, 1, 2, 0, 0, 0},
        {"lines meet off the sides", {0, 0, 1, 0, 3, -1, 3, 1}, 0, 0, 0, 0, 0},
        {"parallel", {0, 0, 4, 0, 0, 1, 4, 1}, 0, 0, 0, 0, 0},
        {"collinear overlap", {0, 0, 4, 0, 2, 0, 6, 0}, 2, 2, 0, 4, 0},
        {"collinear, end to end", {0, 0, 2, 0, 2, 0, 6, 0}, 1, 2, 0, 0, 0},
        {"collinear apart", {0, 0, 1, 0, 2, 0, 3, 0}, 0, 0, 0, 0, 0},
        {"vertical overlap", {1, 0, 1, 4, 1, 3, 1, 9}, 2, 1, 3, 1, 4},
        {"two verticals apart", {1, 0, 1, 4, 2, 0, 2, 4}, 0, 0, 0, 0, 0},
        {"vertical across slanted", {2, -5, 2, 5, 0, 0, 4, 2}, 1, 2, 1, 0, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        cad::PuntoPiano a, b;
        const double *s = c.s;
        // The count tells which of a and b hold a result, so it has to match before either is
        // read.
        ASSERT_EQ(cad::IntersecaLati(a, b, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]), c.punti);
        if (c.punti >= 1) {
            EXPECT_NEAR(a.Est, c.e1, 1e-12);
            EXPECT_NEAR(a.Nord, c.n1, 1e-12);
        }
        if (c.punti == 2) {
            EXPECT_NEAR(b.Est, c.e2, 1e-12);
            EXPECT_NEAR(b.Nord, c.n2, 1e-12);
        }
    }
}

TEST(TriangoloInterferisce, FrontSidesInsideAcrossOrFlat)
{
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C");
    // Builds one side of the front. The names matter as much as the coordinates, since the
    // triangle's own side A-B is in the list and must not count as an obstacle.
    const auto lato = [](const char *n1, double x1, double y1, const char *n2, double x2, double y2) {
        return cad::ICont{QLatin1String(n1), x1, y1, 0, QLatin1String(n2), x2, y2, 0, QStringLiteral("C")};
    };
    // Triangle (0,0), (4,0), (2,4).
    EXPECT_FALSE(cad::TriangoloInterferisce(a, b, c, {lato("A", 0, 0, "B", 4, 0)}, 0, 0, 4, 0, 2, 4));
    // X-Y enters through A-B at (4/3, 0) and leaves through B-C at (2.4, 3.2), so neither of its
    // ends is inside the triangle.
    EXPECT_TRUE(cad::TriangoloInterferisce(a, b, c, {lato("A", 0, 0, "B", 4, 0), lato("X", 1, -1, "Y", 3, 5)}, 0, 0,
                                           4, 0, 2, 4));  // crosses
    EXPECT_TRUE(cad::TriangoloInterferisce(a, b, c, {lato("A", 0, 0, "B", 4, 0), lato("X", 2, 1, "Y", 9, 1)}, 0, 0, 4,
                                           0, 2, 4));  // an end inside
    EXPECT_FALSE(cad::TriangoloInterferisce(a, b, c, {lato("A", 0, 0, "B", 4, 0), lato("X", 5, 1, "Y", 9, 1)}, 0, 0,
                                            4, 0, 2, 4));  // beside it
    // The third corner (2, 0) lies on A-B, so the area is zero; such a triangle is refused
    // although nothing else is in its way.
    EXPECT_TRUE(cad::TriangoloInterferisce(a, b, c, {lato("A", 0, 0, "B", 4, 0)}, 0, 0, 4, 0, 2, 0));  // flat
}

TEST(ListeLati, SortsRemoveAndAdd)
{
    std::vector<cad::ICont> l;
    cad::AggiungiLato(QStringLiteral("1"), QStringLiteral("2"), true, l, 5, 0, 0, 6, 0, 0);
    // A side has no direction here: 2-1 matches the stored 1-2, and the list ends up with three
    // sides from four calls.
    cad::AggiungiLato(QStringLiteral("2"), QStringLiteral("1"), true, l, 5, 0, 0, 6, 0, 0);  // already there
    cad::AggiungiLato(QStringLiteral("3"), QStringLiteral("4"), false, l, 1, 0, 0, 9, 0, 0);
    cad::AggiungiLato(QStringLiteral("5"), QStringLiteral("6"), false, l, 3, 0, 0, 4, 0, 0);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].Tpl, QStringLiteral("S"));
    // Both bounds are included, so a list of three is sorted with 0 and 2. The first ends are at
    // 5, 1 and 3, the second ends at 6, 9 and 4, which is why a different side leads after each
    // sort.
    cad::OrdinaLatiPerEst1(l, 0, 2);
    EXPECT_EQ(l[0].PuntoA, QStringLiteral("3"));
    EXPECT_EQ(l[2].PuntoA, QStringLiteral("1"));
    cad::OrdinaLatiPerEst2(l, 0, 2);
    EXPECT_EQ(l[0].PuntoA, QStringLiteral("5"));
    cad::EliminaLato(QStringLiteral("2"), QStringLiteral("1"), l);
    // No side has these names, so the list must stay as it is; only the call before it, with its
    // names reversed, removes one.
    cad::EliminaLato(QStringLiteral("7"), QStringLiteral("8"), l);
    EXPECT_EQ(l.size(), 2u);

    // Two points share east 1 and two share north 1. Only the first and last values are checked,
    // so the order among equals is left open.
    std::vector<cad::IPunti> p = punti({{3, 1}, {1, 2}, {2, 0}, {1, 1}});
    cad::OrdinaPuntiPerEst(p, 0, 3);
    EXPECT_DOUBLE_EQ(p[0].x, 1);
    EXPECT_DOUBLE_EQ(p[3].x, 3);
    cad::OrdinaPuntiPerNord(p, 0, 3);
    EXPECT_DOUBLE_EQ(p[0].y, 0);
    EXPECT_DOUBLE_EQ(p[3].y, 2);
}

}  // namespace
