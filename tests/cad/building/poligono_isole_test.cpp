// The polygon with islands: clean-up and closing, point in polygon at the awkward levels, the
// interior point of a concave ring, the turning sense against the shoelace sign.

#include "cad/building/poligono_isole.h"

#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace {

using namespace cad;
using Punti = std::vector<std::pair<double, double>>;

CPolig poligono(const Punti &punti)
{
    CPolig p;
    for (const auto &[x, y] : punti)
        p.AddVertex(x, y, 0);
    return p;
}

// Twice the signed area by the shoelace formula: negative for a clockwise ring.
double doppiaAreaConSegno(const Punti &punti)
{
    double s = 0;
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const auto &[x1, y1] = punti[i];
        const auto &[x2, y2] = punti[(i + 1) % punti.size()];
        s += x1 * y2 - x2 * y1;
    }
    return s;
}

Punti rovescia(Punti p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

TEST(CPolig, CheckClosesCleansAndRefuses)
{
    struct Caso {
        const char *nome;
        Punti punti;
        std::uint8_t esito;
        std::size_t vertici;  // after the check
    };
    const Caso casi[] = {
        {"square without its closing copy", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, esito_poligono::Corretto, 5},
        {"square already closed", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, esito_poligono::Valido, 5},
        // The first of two vertices closer than the precision goes.
        {"closed square with a doubled corner", {{0, 0}, {4, 0}, {4, 0.004}, {4, 4}, {0, 4}, {0, 0}},
         esito_poligono::Corretto, 5},
        {"triangle losing a corner", {{0, 0}, {3, 0}, {3, 0.005}, {0, 0}}, esito_poligono::PochiVertici, 3},
        {"two points", {{0, 0}, {3, 0}}, esito_poligono::PochiVertici, 2},
        {"empty", {}, esito_poligono::SenzaVertici, 0},
    };
    for (const Caso &c : casi) {
        CPolig p = poligono(c.punti);
        EXPECT_EQ(p.Check(0.01), c.esito) << c.nome;
        EXPECT_EQ(p.Vert.size(), c.vertici) << c.nome;
        if (c.esito <= esito_poligono::Corretto) {
            EXPECT_DOUBLE_EQ(p.Vert.back().X, p.Vert.front().X) << c.nome;
            EXPECT_DOUBLE_EQ(p.Vert.back().Y, p.Vert.front().Y) << c.nome;
        }
    }
    CPolig doppio = poligono({{0, 0}, {4, 0}, {4, 0.004}, {4, 4}, {0, 4}, {0, 0}});
    doppio.Check(0.01);
    EXPECT_DOUBLE_EQ(doppio.Vert[1].Y, 0.004);  // the second of the pair stays

    // A negative precision counts by its size; one below 1e-7 is raised to it.
    CPolig vicino = poligono({{0, 0}, {4, 0}, {4, 0.004}, {4, 4}, {0, 4}});
    EXPECT_EQ(vicino.Check(-0.01), esito_poligono::Corretto);
    EXPECT_EQ(vicino.Vert.size(), 5u);
    CPolig fine = poligono({{0, 0}, {4, 0}, {4, 1e-8}, {4, 4}, {0, 4}, {0, 0}});
    fine.Check(0);
    EXPECT_EQ(fine.Vert.size(), 5u);

    // An island that fails makes the polygon fail; a corrected one counts as a correction.
    CPolig conIsola = poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    conIsola.AddIsleVertex(-1, 4, 4, 0, 0, {}, {}, 0, kColoreBianco, 0);
    conIsola.AddIsleVertex(0, 6, 4, 0, 0, {}, {}, 0, kColoreBianco, 0);
    CPolig copia;
    conIsola.CopyTo(copia, true);
    EXPECT_EQ(conIsola.Check(0.01), esito_poligono::IsolaNonValida);
    copia.AddIsleVertex(0, 6, 6, 0, 0, {}, {}, 0, kColoreBianco, 0);
    copia.AddIsleVertex(0, 4, 6, 0, 0, {}, {}, 0, kColoreBianco, 0);
    EXPECT_EQ(copia.Check(0.01), esito_poligono::Corretto);
    EXPECT_EQ(copia.Isle[0].Vert.size(), 5u);
}

TEST(CPolig, PointInsideOnBorderAndAtVertexLevels)
{
    const CPolig quadrato = poligono({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
    // A notch whose bottom vertex (4, 2) the ray from (2.5, 2) only touches.
    const CPolig valle = poligono({{2, 0}, {6, 0}, {6, 4}, {4, 2}, {2, 4}, {2, 0}});
    // A peak of the lower outline at (4, 2) below the ray from (1, 2).
    const CPolig picco = poligono({{0, 0}, {2, 0}, {4, 2}, {6, 0}, {8, 0}, {8, 4}, {0, 4}, {0, 0}});
    // The ray from (1, 2) passes through the vertex (8, 2), one side above it and one below.
    const CPolig punta = poligono({{0, 0}, {6, 0}, {8, 2}, {6, 4}, {0, 4}, {0, 0}});
    struct Caso {
        const char *nome;
        const CPolig &p;
        double x, y;
        std::uint8_t esito;
    };
    const Caso casi[] = {
        {"inside", quadrato, 1, 1, esito_poligono::Interno},
        {"outside", quadrato, 5, 1, esito_poligono::Esterno},
        {"on a side", quadrato, 4, 2, esito_poligono::SulBordo},
        {"on a vertex", quadrato, 0, 0, esito_poligono::SulBordo},
        {"level with the bottom side, to its left", quadrato, -1, 0, esito_poligono::Esterno},
        {"grazing a valley", valle, 2.5, 2, esito_poligono::Interno},
        {"grazing a peak", picco, 1, 2, esito_poligono::Interno},
        {"through a vertex", punta, 1, 2, esito_poligono::Interno},
        {"beyond the vertex passed through", punta, 9, 2, esito_poligono::Esterno},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(c.p.PntInside(c.x, c.y, false), c.esito) << c.nome;

    // An unclosed ring answers as its closed form.
    EXPECT_EQ(poligono({{0, 0}, {4, 0}, {4, 4}, {0, 4}}).PntInside(1, 3, false), esito_poligono::Interno);
}

TEST(CPolig, IslandsCountOnlyWithConIsole)
{
    CPolig p = poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    for (const auto &[x, y] : Punti{{4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}})
        p.AddIsleVertex(0, x, y, 0, 0, {}, {}, 0, kColoreBianco, 0);
    ASSERT_EQ(p.Isle.size(), 1u);
    EXPECT_EQ(p.PntInside(5, 5, true), esito_poligono::Esterno);
    EXPECT_EQ(p.PntInside(5, 5, false), esito_poligono::Interno);
    EXPECT_EQ(p.PntInside(4, 5, true), esito_poligono::Interno);  // on the island's border
    EXPECT_EQ(p.PntInside(2, 2, true), esito_poligono::Interno);

    // The interior point avoids the island when asked to.
    double x = 0, y = 0;
    ASSERT_TRUE(p.PntGetInt(x, y, true, 0));
    EXPECT_EQ(p.PntInside(x, y, true), esito_poligono::Interno);

    CPolig copia;
    p.CopyTo(copia, false);
    EXPECT_TRUE(copia.Isle.empty());
    EXPECT_EQ(copia.Vert.size(), 5u);
    p.ClearOnlyIsle();
    EXPECT_TRUE(p.Isle.empty());
    EXPECT_EQ(p.PntInside(5, 5, true), esito_poligono::Interno);
}

TEST(CPolig, LShapeInteriorPointAndTurningSense)
{
    // The centre of the box (3, 3) lies outside.
    const Punti elle = {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}};
    CPolig p = poligono(elle);
    EXPECT_EQ(p.PntInside(3, 3, false), esito_poligono::Esterno);
    double x = 0, y = 0;
    ASSERT_TRUE(p.PntGetInt(x, y, false, 0));
    EXPECT_EQ(p.PntInside(x, y, false), esito_poligono::Interno);
    double xMin, yMin, xMax, yMax;
    p.Limits(xMin, yMin, xMax, yMax);
    EXPECT_EQ(std::vector<double>({xMin, yMin, xMax, yMax}), std::vector<double>({0, 0, 6, 6}));
    p.Barycenter(x, y);
    EXPECT_DOUBLE_EQ(x, 16.0 / 6);
    EXPECT_DOUBLE_EQ(y, 16.0 / 6);

    // The sense agrees with the shoelace sign, closed or not, either way round.
    const Punti quadrato = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Punti stella = {{0, 0}, {3, 1}, {6, 0}, {5, 3}, {6, 6}, {3, 5}, {0, 6}, {1, 3}};
    for (const Punti &forma : {elle, quadrato, stella})
        for (const Punti &giro : {forma, rovescia(forma)}) {
            const bool orario = doppiaAreaConSegno(giro) < 0;
            EXPECT_EQ(poligono(giro).ClockWise(), orario);
            Punti chiuso = giro;
            chiuso.push_back(giro.front());
            EXPECT_EQ(poligono(chiuso).ClockWise(), orario);
        }
}

TEST(CPolig, EmptyAndDegenerate)
{
    CPolig vuoto;
    EXPECT_EQ(vuoto.PntDistance(1, 1), std::numeric_limits<double>::max());
    EXPECT_EQ(vuoto.PntInside(0, 0, true), esito_poligono::Esterno);
    EXPECT_FALSE(vuoto.ClockWise());
    double x = 7, y = 7;
    EXPECT_FALSE(vuoto.PntGetInt(x, y, true, 0));
    double a, b, c, d;
    vuoto.Limits(a, b, c, d);
    EXPECT_EQ(std::vector<double>({a, b, c, d}), std::vector<double>(4, 0));
    vuoto.Center(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    const CPolig quadrato = poligono({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_DOUBLE_EQ(quadrato.PntDistance(2, 1), 1);
    EXPECT_DOUBLE_EQ(quadrato.PntDistance(1, 2), 1);  // the closing side counts
    EXPECT_DOUBLE_EQ(quadrato.PntDistance(7, 8), 5);

    CPolig p = quadrato;
    p.Name = QStringLiteral("VANO");
    p.Color = 0x0000FF;
    p.AddIsleVertex(5, 1, 1, 0, 0, {}, {}, 0, kColoreBianco, 0);  // past the last: a new island
    EXPECT_EQ(p.Isle.size(), 1u);
    p.Clear(false);
    EXPECT_TRUE(p.Name.isEmpty());
    EXPECT_EQ(p.Color, kColoreBianco);
    EXPECT_TRUE(p.Vert.empty());
    EXPECT_EQ(p.Isle.size(), 1u);
    p.Clear(true);
    EXPECT_TRUE(p.Isle.empty());
}

}  // namespace
