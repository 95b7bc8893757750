/*
 * Checks the points computed for a smoothed polyline against values worked out by hand, for a
 * single side, an open corner and a closed ring. Each test builds its record list with the helper
 * and passes index 0, where the header record sits.
 */
#include "cad/draw/curva_polilinea.h"

#include <gtest/gtest.h>

namespace {

// The header holds no vertex of its own: each pair becomes a continuation record after it, in the
// order given.
cad::ListaRecord polilinea(std::initializer_list<std::pair<double, double>> vertici)
{
    cad::ListaRecord lista;
    auto testa = std::make_unique<cad::InfoEntita>();
    testa->Entita = QChar(cad::entita::Polilinea);
    testa->Val2 = 1;
    lista.push_back(std::move(testa));
    for (const auto &[e, n] : vertici) {
        auto v = std::make_unique<cad::InfoEntita>();
        v->Tipo = QChar(cad::entita::Continuazione);
        v->Entita = QChar(cad::entita::Polilinea);
        v->Est1 = e, v->Nord1 = n;
        lista.push_back(std::move(v));
    }
    return lista;
}

TEST(CurvaPolilinea, TwoVerticesGiveTheStraightSide)
{
    const auto punti = cad::CalcolaPuntiCurvaPolilinea(polilinea({{0, 0}, {4, 0}}), 0, 0.5, 4);
    ASSERT_EQ(punti.size(), 3u);
    EXPECT_DOUBLE_EQ(punti[1].Est, 2);
    EXPECT_DOUBLE_EQ(punti[2].Est, 4);
}

TEST(CurvaPolilinea, CornersRoundFromMidpointToMidpoint)
{
    const auto punti = cad::CalcolaPuntiCurvaPolilinea(polilinea({{0, 0}, {4, 0}, {4, 4}}), 0, 0.5, 2);
    // V0, T, 3 inner points, T, last vertex.
    ASSERT_EQ(punti.size(), 7u);
    EXPECT_DOUBLE_EQ(punti[1].Est, 2);
    EXPECT_DOUBLE_EQ(punti[1].Nord, 0);
    // Its weights at the middle are 1/4, 1/2, 1/4: east 0.5 + 2 + 1 = 3.5, north 0 + 0 + 0.5.
    EXPECT_DOUBLE_EQ(punti[3].Est, 3.5);  // the middle of the quadratic curve (2,0)-(4,0)-(4,2)
    EXPECT_DOUBLE_EQ(punti[3].Nord, 0.5);
    EXPECT_DOUBLE_EQ(punti[5].Est, 4);
    EXPECT_DOUBLE_EQ(punti[5].Nord, 2);
}

TEST(CurvaPolilinea, AClosedSquareIsARingFromTheFirstMidpoint)
{
    // Repeating (0, 0) at the end closes the square, so that corner is rounded too and no original
    // vertex begins the result.
    const auto punti = cad::CalcolaPuntiCurvaPolilinea(polilinea({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}), 0, 0.5, 1);
    ASSERT_FALSE(punti.empty());
    EXPECT_DOUBLE_EQ(punti.front().Est, 2);
    EXPECT_DOUBLE_EQ(punti.front().Nord, 0);
    EXPECT_DOUBLE_EQ(punti.back().Est, 2);
    EXPECT_DOUBLE_EQ(punti.back().Nord, 0);
    EXPECT_EQ(punti.size(), 4u * 2 + 1);  // per corner its T and one inner point, and the closing point
}

}  // namespace
