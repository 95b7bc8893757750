// Ellipse geometry: frame, angles, on-curve test, distance, line cuts, arc length and sampling,
// constructor and normalisation.
#include "cad/draw/ellisse.h"

#include "cad/geometry/contesto_disegno.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDuePi = 2 * kPi;

TEST(GeometriaEllisse, FrameEAngoli)
{
    struct Caso {
        double est, nord, rot, ce, cn, x, y;
    };
    const Caso casi[] = {
        {3, 2, 0, 1, 1, 2, 1},
        {1, 3, kPi / 2, 1, 1, 2, 0},    // north of the centre lies on an axis pointing north
        {0, 0, kPi, 1, 0, 1, 0},
        {2, 2, kPi / 4, 1, 1, std::sqrt(2.0), 0},
    };
    for (const Caso &c : casi) {
        EXPECT_NEAR(cad::CoordXLocaleEllisse(c.est, c.nord, c.rot, c.ce, c.cn), c.x, 1e-12);
        EXPECT_NEAR(cad::CoordYLocaleEllisse(c.est, c.nord, c.rot, c.ce, c.cn), c.y, 1e-12);
        EXPECT_NEAR(cad::EstDaLocaleEllisse(c.x, c.y, c.rot, c.ce), c.est, 1e-12);
        EXPECT_NEAR(cad::NordDaLocaleEllisse(c.x, c.y, c.rot, c.cn), c.nord, 1e-12);
    }
    // The polar angle of the point of parameter t is the direction of (A cos t, B sin t).
    for (const double rapporto : {0.5, 0.2, 1.0}) {
        for (const double t : {0.3, 1.2, 2.5, 4.0, 5.9}) {
            const double atteso = std::fmod(std::atan2(rapporto * std::sin(t), std::cos(t)) + kDuePi, kDuePi);
            const double polare = cad::AngoloPolareEllisse(t, rapporto);
            EXPECT_NEAR(polare, atteso, 1e-12);
            EXPECT_NEAR(cad::AngoloParametricoEllisse(polare, rapporto), t, 1e-12);
        }
    }
    EXPECT_EQ(cad::AngoloPolareEllisse(0.3, 0), 0);  // flat: no division by zero
    EXPECT_EQ(cad::AngoloPolareEllisse(2.0, 0), kPi);
}

TEST(GeometriaEllisse, RettaSullArcoESulSegmento)
{
    const cad::Ellisse intera{0, 0, 2, 0, 0.5, 0, kDuePi};
    cad::PuntiIntersezione x = cad::IntersecaRettaEllisse(intera, -5, 0, 5, 0, false);
    ASSERT_EQ(x.Numero, 2);
    EXPECT_NEAR(x.Primo.Est, 2, 1e-12);
    EXPECT_NEAR(x.Secondo.Est, -2, 1e-12);
    EXPECT_EQ(cad::IntersecaRettaEllisse(intera, 2, -1, 2, 1, false).Numero, 1);  // vertical at x = A
    EXPECT_EQ(cad::IntersecaRettaEllisse(intera, 0, 0, 1, 0, true).Numero, 0);     // stops before the curve
    EXPECT_EQ(cad::IntersecaRettaEllisse(intera, 0, 0, 1, 0, false).Numero, 2);
    // The upper half: the lower point is dropped and the kept one moves to the front.
    const cad::Ellisse sopra{0, 0, 2, 0, 0.5, 0, kPi};
    x = cad::IntersecaRettaEllisse(sopra, 1, -5, 1, 5, false);
    ASSERT_EQ(x.Numero, 1);
    EXPECT_GT(x.Primo.Nord, 0);
    // Turned and moved: the points found lie on the curve (x/A)² + (y/B)² = 1 of its frame.
    const cad::Ellisse ruotata{10, 5, 3, 4, 0.4, 0, kDuePi};
    x = cad::IntersecaRettaEllisse(ruotata, 4, 1, 16, 7, false);
    ASSERT_EQ(x.Numero, 2);
    for (const cad::PuntoPiano &p : {x.Primo, x.Secondo}) {
        const double theta = std::atan2(4.0, 3.0);
        const double lx = cad::CoordXLocaleEllisse(p.Est, p.Nord, theta, 10, 5);
        const double ly = cad::CoordYLocaleEllisse(p.Est, p.Nord, theta, 10, 5);
        EXPECT_NEAR(lx * lx / 25 + ly * ly / 4, 1, 1e-9);
    }
}

TEST(GeometriaEllisse, RettaLocale)
{
    struct Caso {
        double x1, y1, x2, y2;
        int numero;
        double px1, py1, px2, py2;
    };
    // A = 2, B = 1.
    const Caso casi[] = {
        {-3, 0, 3, 0, 2, 2, 0, -2, 0},
        {-3, 1, 3, 1, 1, 0, 1, 0, 0},   // tangent at the top
        {-3, 2, 3, 2, 0, 0, 0, 0, 0},
        {2, -1, 2, 1, 1, 2, 0, 0, 0},   // vertical at x = A exactly
        {1, -1, 1, 1, 2, 1, std::sqrt(0.75), 1, -std::sqrt(0.75)},
        {3, -1, 3, 1, 0, 0, 0, 0, 0},
    };
    for (const Caso &c : casi) {
        cad::PuntoPiano p1, p2;
        ASSERT_EQ(cad::IntersecaRettaEllisseLocale(p1, p2, 2, 0, 0.5, c.x1, c.y1, c.x2, c.y2), c.numero) << c.x1 << c.y1;
        if (c.numero >= 1) {
            EXPECT_NEAR(p1.Est, c.px1, 1e-12);
            EXPECT_NEAR(p1.Nord, c.py1, 1e-12);
        }
        if (c.numero == 2) {
            EXPECT_NEAR(p2.Est, c.px2, 1e-12);
            EXPECT_NEAR(p2.Nord, c.py2, 1e-12);
        }
    }
}

TEST(GeometriaEllisse, ArcoAttraversoZeroEDistanza)
{
    const cad::Ellisse arco{0, 0, 2, 0, 0.5, 5.5, 0.5};
    EXPECT_TRUE(cad::VerificaPuntoSuEllisse(arco, 2, 0, 1e-6));
    EXPECT_FALSE(cad::VerificaPuntoSuEllisse(arco, -2, 0, 1e-6));
    EXPECT_NEAR(cad::PuntoEllisseVersoPunto(arco, 2.5, 0), 0.5, 1e-12);
    // Outside the span: to the nearer end of the arc.
    const cad::PuntoPiano fine = cad::PuntoSuEllisse(2, 1, 0, 0, 0, 0.5);
    EXPECT_NEAR(cad::PuntoEllisseVersoPunto(arco, fine.Est, 3), 3 - fine.Nord, 1e-9);
    // A whole ellipse accepts its points in every direction.
    const cad::Ellisse intera{1, 1, 0, 3, 0.5, 0, kDuePi};
    for (double t = 0; t < kDuePi; t += 0.37) {
        const cad::PuntoPiano p = cad::PuntoSuEllisse(3, 1.5, kPi / 2, 1, 1, t);
        EXPECT_TRUE(cad::VerificaPuntoSuEllisse(intera, p.Est, p.Nord, 1e-9)) << t;
    }
}

TEST(GeometriaEllisse, EllisseDegenere)
{
    // Zero size: the ellipse is its centre, never a NaN.
    const cad::Ellisse punto{1, 1, 0, 0, 0.5, 0, kDuePi};
    EXPECT_TRUE(cad::VerificaPuntoSuEllisse(punto, 1, 1, 1e-7));
    EXPECT_FALSE(cad::VerificaPuntoSuEllisse(punto, 2, 1, 1e-7));
    EXPECT_NEAR(cad::PuntoEllisseVersoPunto(punto, 4, 5), 5, 1e-12);
    // Flat: the segment along the axis.
    const cad::Ellisse piatta{0, 0, 2, 0, 0, 0, kDuePi};
    EXPECT_TRUE(cad::VerificaPuntoSuEllisse(piatta, 2, 0, 1e-7));
    EXPECT_NEAR(cad::PuntoEllisseVersoPunto(piatta, 0, 3), 3, 1e-12);
}

TEST(GeometriaEllisse, LunghezzaECampionamento)
{
    cad::ContestoDisegno ctx;
    ctx.Impostazioni.PrecisioneCerchio = 100;
    // A circle of radius 1 in 400 chords of π/200.
    const double corde = 400 * 2 * std::sin(kPi / 400);
    EXPECT_NEAR(cad::LunghezzaArcoEllisse(ctx, {0, 0, 1, 0, 1, 0, kDuePi}), corde, 1e-9);
    // Ramanujan's perimeter of A 2, B 1; the chords fall short of it by a few millionths.
    const double h = 1.0 / 9;
    const double perimetro = kPi * 3 * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
    const double l = cad::LunghezzaArcoEllisse(ctx, {5, 5, 0, 2, 0.5, 0, kDuePi});
    EXPECT_NEAR(l, perimetro, 1e-3);
    EXPECT_LT(l, perimetro);
    // Through parameter 0: 5.5 to 0.5 is the arc of 0.5 + 2π − 5.5 on the unit circle.
    const double ampiezza = 0.5 + kDuePi - 5.5;
    EXPECT_NEAR(cad::LunghezzaArcoEllisse(ctx, {0, 0, 1, 0, 1, 5.5, 0.5}), ampiezza, 1e-4);

    std::vector<cad::PuntoCatena> punti;
    const cad::Ellisse quarto{0, 0, 2, 0, 0.5, 0, kPi / 2};
    const double lq = cad::CampionaArcoEllisse(ctx, punti, quarto);
    ASSERT_EQ(punti.size(), 102u);  // start, 100 chords, the end as given
    EXPECT_NEAR(lq, l / 4, 1e-9);
    EXPECT_NEAR(punti.back().Est, 0, 1e-12);
    EXPECT_NEAR(punti.back().Nord, 1, 1e-12);

    struct Caso {
        double distanza;
        bool dentro;
        double est, nord;
    };
    const Caso casi[] = {{0, true, 2, 0}, {lq, false, 0, 1}, {lq + 1, false, 0, 1}, {-1, false, 2, 0}};
    for (const Caso &c : casi) {
        double e = -9, n = -9;
        EXPECT_EQ(cad::PuntoADistanzaSuPercorso(punti, e, n, c.distanza), c.dentro) << c.distanza;
        EXPECT_NEAR(e, c.est, 1e-9);
        EXPECT_NEAR(n, c.nord, 1e-9);
    }
    double e = 0, n = 0;
    // Half way along the chain: on the curve.
    ASSERT_TRUE(cad::PuntoADistanzaSuPercorso(punti, e, n, lq / 2));
    EXPECT_NEAR(e * e / 4 + n * n, 1, 1e-4);
    std::vector<cad::PuntoCatena> uno{{1, 1, 0}};
    EXPECT_FALSE(cad::PuntoADistanzaSuPercorso(uno, e, n, 0));
    EXPECT_EQ(e, 0);
    EXPECT_EQ(n, 0);
}

TEST(GeometriaEllisse, CostruttoreENormalizzazione)
{
    cad::ContestoDisegno ctx;
    int passi = 0;
    ctx.IniziaPassoUndo = [&](int, int) { ++passi; };
    const int i = cad::CreaEntitaEllisse(ctx, 2, -1, 5, 10, 20, 3, 3, 0, 4, 2.0, 0, kDuePi, 0, 0, QChar(u'N'), 0, 30, 7);
    const cad::InfoEntita &r = *ctx.ListaEntita[i];
    EXPECT_EQ(r.Entita, QChar(cad::entita::Ellisse));
    EXPECT_EQ(ctx.ContatoreEntita, 1);
    EXPECT_EQ(passi, 1);
    EXPECT_NE(r.Gestore, 0);
    // Ratio 2 on an east axis of 3: the extents reach 6 north and south of the centre.
    EXPECT_NEAR(ctx.Vista.EstensioneDisegno.MaxNord, 26, 1e-9);
    EXPECT_NEAR(ctx.Vista.EstensioneDisegno.MinEst, 7, 1e-9);

    ASSERT_EQ(cad::NormalizzaEllisse(ctx, i), cad::normalizza_ellisse::Normalizzata);
    EXPECT_NEAR(r.Est2, 0, 1e-12);
    EXPECT_NEAR(r.Nord2, 6, 1e-12);
    EXPECT_NEAR(r.Val1, 0.5, 1e-12);
    EXPECT_EQ(r.Ang1, 0);
    EXPECT_EQ(r.Ang2, kDuePi);
    EXPECT_EQ(cad::NormalizzaEllisse(ctx, i), cad::normalizza_ellisse::Invariata);
    EXPECT_EQ(cad::NormalizzaEllisse(ctx, i + 1), cad::normalizza_ellisse::NonEllisse);

    // An arc keeps its ends where they were.
    const int j = cad::CreaEntitaEllisse(ctx, 0, -1, 0, 0, 0, 0, 1, 1, 0, 3.0, 0.4, 2.0, 0, -1, QChar(u'N'), 0, 0, 0);
    EXPECT_EQ(ctx.ContatoreEntita, 1);  // not counted
    const double a = std::sqrt(2.0);
    const cad::PuntoPiano s0 = cad::PuntoSuEllisse(a, 3 * a, kPi / 4, 0, 0, 0.4);
    const cad::PuntoPiano f0 = cad::PuntoSuEllisse(a, 3 * a, kPi / 4, 0, 0, 2.0);
    ASSERT_EQ(cad::NormalizzaEllisse(ctx, j), cad::normalizza_ellisse::Normalizzata);
    const cad::InfoEntita &q = *ctx.ListaEntita[j];
    const double rot = std::atan2(q.Nord2, q.Est2);
    const cad::PuntoPiano s1 = cad::PuntoSuEllisse(3 * a, a, rot, 0, 0, q.Ang1);
    const cad::PuntoPiano f1 = cad::PuntoSuEllisse(3 * a, a, rot, 0, 0, q.Ang2);
    EXPECT_NEAR(s1.Est, s0.Est, 1e-9);
    EXPECT_NEAR(s1.Nord, s0.Nord, 1e-9);
    EXPECT_NEAR(f1.Est, f0.Est, 1e-9);
    EXPECT_NEAR(f1.Nord, f0.Nord, 1e-9);
    EXPECT_NEAR(q.Val1, 1.0 / 3, 1e-12);
}

}  // namespace
