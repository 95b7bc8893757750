// Extend through its pick step: lines, polylines, arcs and ellipses to the nearest reference
// along their own continuation.
#include "banco_taglia.h"

namespace {

using namespace prova::taglio;

TEST(Estendi, ALineReachesTheNearestReferenceAheadOfItsPickedEndAtTheHeightOfItsSlope)
{
    // The line (0,0,0)-(10,0,1); references across it at east -5, 10 (touching the end), 15, 20.
    struct Caso {
        const char *nome;
        double scelta;
        double est1, quota1, est2, quota2;
    } casi[] = {
        {"midway: the first end", 5, -5, -0.5, 10, 1},
        {"near the second end: the touching reference is passed", 9, 0, 0, 15, 1.5},
    };
    for (const Caso &k : casi) {
        BancoTaglia t;
        for (double x : {-5.0, 10.0, 15.0, 20.0})
            t.linea(x, -1, x, 1);
        const int l = t.linea(0, 0, 10, 0, false, 0, 1);
        EXPECT_EQ(t.scegli(ct::Estendi, k.scelta, 0), QStringLiteral("Entità estesa")) << k.nome;
        EXPECT_DOUBLE_EQ(t.r(l).Est1, k.est1) << k.nome;
        EXPECT_DOUBLE_EQ(t.r(l).Quota1, k.quota1) << k.nome;
        EXPECT_DOUBLE_EQ(t.r(l).Est2, k.est2) << k.nome;
        EXPECT_DOUBLE_EQ(t.r(l).Quota2, k.quota2) << k.nome;
        EXPECT_EQ(t.r(l).Selezionato, 0);
    }
    // A reference behind the picked end is never reached: refused, nothing saved.
    BancoTaglia t;
    t.linea(-5, -1, -5, 1);
    const int l = t.linea(0, 0, 10, 0, false);
    const std::size_t copie = t.storia.Copie.size();
    EXPECT_EQ(t.scegli(ct::Estendi, 9, 0), QStringLiteral("Impossibile estendere l'entità selezionata"));
    EXPECT_DOUBLE_EQ(t.r(l).Est2, 10);
    EXPECT_EQ(t.r(l).Selezionato, 0);
    EXPECT_EQ(t.storia.Copie.size(), copie);
}

TEST(Estendi, ALevelLineExtendedEastReachesAPointFoundAWholeTurnRound)
{
    // The crossings with the turned ellipse come back a hair south of the line: seen from the
    // end they lie at 2π, the line runs at 0.
    BancoTaglia t;
    t.ellisse(20, 0, 4 * std::cos(0.0137), 4 * std::sin(0.0137), 0.5, 0, 2 * kPiT);
    const int l = t.linea(0, 0.31, 10, 0.31, false);
    EXPECT_EQ(t.scegli(ct::Estendi, 9, 0.31), QStringLiteral("Entità estesa"));
    EXPECT_NEAR(t.r(l).Est2, 16.062158986480551, 1e-9);
    EXPECT_NEAR(t.r(l).Nord2, 0.31, 1e-12);
}

TEST(Estendi, ABulgedPolylineReferenceIsAnArcToALineAndAChordToAPolyline)
{
    // The half circle from (20,-5) to (20,5) bowing east through (25,0).
    for (const bool polilinea : {false, true}) {
        BancoTaglia t;
        t.polilinea({{{20, -5, 1}, {20, 5, 0}}});
        const int b = polilinea ? t.polilinea({{{0, 0, 0}, {10, 0, 0}}}, false) + 2 : t.linea(0, 0, 10, 0, false);
        EXPECT_EQ(t.scegli(ct::Estendi, 9, 0), QStringLiteral("Entità estesa")) << polilinea;
        EXPECT_NEAR(polilinea ? t.r(b).Est1 : t.r(b).Est2, polilinea ? 20 : 25, kEpsT) << polilinea;
    }
}

TEST(Estendi, ThePolylineSideExtendedIsTheFirstOnlyWithinFourPixelsOfIt)
{
    struct Caso {
        double pe, pn;
        int vertice;  // the vertex that moves
        double est, nord, quota;
    } casi[] = {{2, 3, 0, -5, 0, -5}, {9, 1, 0, -5, 0, -5}, {10, 5, 2, 10, 15, 25}};
    for (const Caso &k : casi) {
        BancoTaglia t;
        t.linea(-5, -1, -5, 1);
        t.linea(9, 15, 11, 15);
        const int h = t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}}, false, {0, 10, 20});
        EXPECT_EQ(t.scegli(ct::Estendi, k.pe, k.pn), QStringLiteral("Entità estesa")) << k.pe << "," << k.pn;
        const auto v = t.vertici(&t.r(h));
        EXPECT_NEAR(v[std::size_t(k.vertice)]->Est1, k.est, kEpsT);
        EXPECT_NEAR(v[std::size_t(k.vertice)]->Nord1, k.nord, kEpsT);
        EXPECT_NEAR(v[std::size_t(k.vertice)]->Quota1, k.quota, kEpsT);
        EXPECT_DOUBLE_EQ(v[1]->Est1, 10);
        for (const InfoEntita *x : v)
            EXPECT_EQ(x->Undo, t.r(h).Undo);
    }
}

TEST(Estendi, ArcsMoveOnlyThePickedEndAndStayAboveTheirStartPastEast)
{
    // From 300 to 350 degrees, the end picked, a reference at 20 degrees: the end goes past east.
    BancoTaglia t;
    t.linea(0, 0, 20 * std::cos(20 * kGrado), 20 * std::sin(20 * kGrado));
    const int a = t.arco(0, 0, 10, 300 * kGrado, 350 * kGrado, false);
    EXPECT_EQ(t.scegli(ct::Estendi, 10 * std::cos(345 * kGrado), 10 * std::sin(345 * kGrado)),
              QStringLiteral("Entità estesa"));
    EXPECT_NEAR(t.r(a).Ang1, 300 * kGrado, kEpsT);
    EXPECT_NEAR(t.r(a).Ang2, 380 * kGrado, kEpsT);

    // The circle meets the reference at 210 and 330 degrees: the nearer to the picked start wins.
    BancoTaglia s;
    s.linea(-20, -5, 20, -5);
    const int b = s.arco(0, 0, 10, 0, kPiT / 2, false);
    EXPECT_EQ(s.scegli(ct::Estendi, 10 * std::cos(10 * kGrado), 10 * std::sin(10 * kGrado)), QStringLiteral("Entità estesa"));
    EXPECT_NEAR(s.r(b).Ang1, 330 * kGrado, kEpsT);
    EXPECT_NEAR(s.r(b).Ang2, kPiT / 2 + 2 * kPiT, kEpsT);
}

TEST(Estendi, AnEllipseReachesALinesContinuationButOnlyTheSideOfAnArea)
{
    // The quarter (10,0) to (0,5); the line y = -3 east of it meets the whole ellipse at (8,-3),
    // a little clockwise of the start: the start moves there, though the end is farther round
    // counter-clockwise.
    BancoTaglia t;
    t.linea(20, -3, 25, -3);
    const int x = t.ellisse(0, 0, 10, 0, 0.5, 0, kPiT / 2, false);
    EXPECT_EQ(t.scegli(ct::Estendi, 10 * std::cos(0.2), 5 * std::sin(0.2)), QStringLiteral("Entità estesa"));
    EXPECT_NEAR(t.r(x).Ang1, std::atan2(-0.6, 0.8) + 2 * kPiT, 1e-7);
    EXPECT_NEAR(t.r(x).Ang2, kPiT / 2 + 2 * kPiT, kEpsT);

    // The same segment as the side of an area does not reach.
    BancoTaglia s;
    s.bordo(e::Area, {{{20, -3}, {25, -3}, {25, -10}}});
    const int y = s.ellisse(0, 0, 10, 0, 0.5, 0, kPiT / 2, false);
    EXPECT_EQ(s.scegli(ct::Estendi, 10 * std::cos(0.2), 5 * std::sin(0.2)),
              QStringLiteral("Impossibile estendere l'entità selezionata"));
    EXPECT_DOUBLE_EQ(s.r(y).Ang1, 0);
}

TEST(Estendi, KindsThatCannotBeExtended)
{
    BancoTaglia t;
    t.linea(20, -1, 20, 1);
    const int c1 = t.cerchio(0, 0, 5, false);
    EXPECT_EQ(t.scegli(ct::Estendi, 5, 0), QStringLiteral("Impossibile estendere l'entità selezionata"));
    EXPECT_EQ(t.r(c1).Selezionato, 0);
    // A line of no length has no direction.
    const int l = t.linea(30, 0, 30, 0, false);
    EXPECT_EQ(t.scegli(ct::Estendi, 30, 0), QStringLiteral("Impossibile estendere l'entità selezionata"));
    EXPECT_DOUBLE_EQ(t.r(l).Est2, 30);
}

}  // namespace
