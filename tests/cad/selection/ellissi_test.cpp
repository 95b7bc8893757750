// The crossing of two ellipses and the routines it is built from.
#include "cad/selection/ellissi.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDuePi = 2 * std::numbers::pi;

std::vector<double> ordinate(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

struct CasoPolinomio {
    std::vector<double> coefficienti;  // from the constant up
    std::vector<double> radici;        // sorted
};

TEST(Polinomi, RisolviCubica)
{
    const CasoPolinomio casi[] = {
        {{-6, 11, -6, 1}, {1, 2, 3}},          // (x-1)(x-2)(x-3)
        {{-8, 0, 0, 1}, {2}},                  // one real root
        {{0, 0, 0, 2}, {0}},                   // triple root at 0
        {{2, -3, 0, 1}, {-2, 1}},              // (x-1)²(x+2): double root, two values
        {{-2, 1, -2, 1}, {2}},                 // (x-2)(x²+1)
        {{6, -5, -2, 1}, {-2, 1, 3}},
    };
    for (const CasoPolinomio &c : casi) {
        const auto &k = c.coefficienti;
        const std::vector<double> r = ordinate(cad::RisolviCubica(k[0], k[1], k[2], k[3]));
        ASSERT_EQ(r.size(), c.radici.size()) << k[0];
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_NEAR(r[i], c.radici[i], 1e-6) << k[0];
    }
}

TEST(Polinomi, RisolviQuadraticaERadiceCubica)
{
    const CasoPolinomio casi[] = {
        {{-4, 0, 1}, {-2, 2}},
        {{1, 2, 1}, {-1}},
        {{1, 0, 1}, {}},
        {{6, -5, 1}, {2, 3}},
    };
    for (const CasoPolinomio &c : casi) {
        const auto &k = c.coefficienti;
        EXPECT_EQ(ordinate(cad::RisolviQuadratica(k[0], k[1], k[2])), c.radici) << k[0];
    }
    // The larger root first.
    EXPECT_EQ(cad::RisolviQuadratica(-4, 0, 1), (std::vector<double>{2, -2}));
    EXPECT_DOUBLE_EQ(cad::RadiceCubica(-27), -3);
    EXPECT_EQ(cad::RadiceCubica(5e-8), 0);
}

TEST(Ellissi, DueCerchiUnitari)
{
    cad::PuntoPiano p[12];
    const int n = cad::IntersecaEllissi(p, 12, 0, 0, 1, 0, 1, 0, kDuePi, 1, 0, 1, 0, 1, 0, kDuePi);
    ASSERT_EQ(n, 2);
    std::sort(p, p + n, [](auto a, auto b) { return a.Nord > b.Nord; });
    EXPECT_NEAR(p[0].Est, 0.5, 1e-6);
    EXPECT_NEAR(p[0].Nord, std::sqrt(3) / 2, 1e-6);
    EXPECT_NEAR(p[1].Est, 0.5, 1e-6);
    EXPECT_NEAR(p[1].Nord, -std::sqrt(3) / 2, 1e-6);
}

TEST(Ellissi, QuattroPuntiSenzaDoppioni)
{
    // x²/4 + y² = 1 against x² + y²/4 = 1: four points at ±2/√5.
    cad::PuntoPiano p[12];
    const int n = cad::IntersecaEllissi(p, 12, 0, 0, 2, 0, 0.5, 0, kDuePi, 0.0, 0, 0, 2, 0.5, 0, kDuePi);
    ASSERT_EQ(n, 4);
    const double v = 2 / std::sqrt(5.0);
    for (int i = 0; i < n; ++i) {
        // The second ellipse was moved east by 0.001 of the first's major semi-axis.
        EXPECT_NEAR(std::fabs(p[i].Nord), v, 0.01) << i;
        EXPECT_NEAR(std::fabs(p[i].Est - 0.001), v, 0.01) << i;
    }
    // Room for fewer points than found.
    EXPECT_EQ(cad::IntersecaEllissi(p, 3, 0, 0, 2, 0, 0.5, 0, kDuePi, 0.0, 0, 0, 2, 0.5, 0, kDuePi), 3);
    // Arcs whose whole curves cross but which do not meet.
    EXPECT_EQ(cad::IntersecaEllissi(p, 12, 0, 0, 2, 0, 0.5, 0.1, 0.2, 0, 0, 0, 2, 0.5, 0.1, 0.2), 0);
    // Concentric circles of different radius: none.
    EXPECT_EQ(cad::IntersecaEllissi(p, 12, 5, 5, 1, 0, 1, 0, kDuePi, 5, 5, 2, 0, 1, 0, kDuePi), 0);
}

TEST(Ellissi, CircoloControEllisseRuotata)
{
    // A circle of radius 1.5 about the origin against the ellipse of axes 2 and 1 turned by 90°.
    cad::PuntoPiano p[12];
    const int n = cad::IntersecaEllissi(p, 12, 3, 0, 1.5, 0, 1, 0, kDuePi, 3.2, 0, 0, 2, 0.5, 0, kDuePi);
    ASSERT_EQ(n, 4);
    for (int i = 0; i < n; ++i) {
        const double dx = p[i].Est - 3, dy = p[i].Nord;
        EXPECT_NEAR(std::hypot(dx, dy), 1.5, 1e-3);
        const double ex = p[i].Est - 3.2;
        EXPECT_NEAR(ex * ex + dy * dy / 4, 1, 1e-3);
    }
}

TEST(Ellissi, Matrici)
{
    const cad::EllisseNormalizzata e{3, 4, 0, 2, 1, std::numbers::pi / 6};
    const cad::MatriceAffine2D avanti = cad::MatriceEllisseACerchio(e), indietro = cad::MatriceCerchioAEllisse(e);
    const cad::PuntoPiano p{0.3, -0.8};
    const cad::PuntoPiano q = cad::TrasformaPunto2D(cad::TrasformaPunto2D(p, indietro), avanti);
    EXPECT_NEAR(q.Est, p.Est, 1e-12);
    EXPECT_NEAR(q.Nord, p.Nord, 1e-12);
    // The conic holds the points of the ellipse.
    const cad::Conica c = cad::CoefficientiConicaEllisse(e);
    const cad::PuntoPiano s = cad::TrasformaPunto2D({std::cos(1.0), std::sin(1.0)}, indietro);
    EXPECT_NEAR(c.A * s.Est * s.Est + 2 * c.B * s.Est * s.Nord + c.C * s.Nord * s.Nord + 2 * c.D * s.Est
                    + 2 * c.E * s.Nord + c.F,
                0, 1e-9);
    // Moved by a matrix, it holds the moved points.
    cad::MatriceAffine2D t;
    cad::RuotaMatrice2D(t, 0.4);
    cad::TraslaMatrice2D(t, 1, -2);
    const cad::Conica m = cad::TrasformaConica(c, t);
    const cad::PuntoPiano u = cad::TrasformaPunto2D(s, t);
    EXPECT_NEAR(m.A * u.Est * u.Est + 2 * m.B * u.Est * u.Nord + m.C * u.Nord * u.Nord + 2 * m.D * u.Est
                    + 2 * m.E * u.Nord + m.F,
                0, 1e-9);
}

}  // namespace
