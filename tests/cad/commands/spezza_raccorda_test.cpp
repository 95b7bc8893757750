// Break at a point and fillet at a corner through their steps.
#include "banco_taglia.h"

namespace {

using namespace prova::taglio;

TEST(Spezza, LinesArcsCirclesAndEllipses)
{
    // A line from height 0 to 2 broken in its middle: two lines meeting at height 1.
    BancoTaglia t;
    const int l = t.linea(0, 0, 10, 0, false, 0, 2);
    EXPECT_EQ(t.scegli(ct::Spezza, 5, 0), QStringLiteral("Entità spezzata"));
    EXPECT_DOUBLE_EQ(t.r(l).Est2, 5);
    EXPECT_DOUBLE_EQ(t.r(l).Quota2, 1);
    const InfoEntita &dopo = *t.teste(e::Linea).back();
    EXPECT_DOUBLE_EQ(dopo.Est1, 5);
    EXPECT_DOUBLE_EQ(dopo.Quota1, 1);
    EXPECT_DOUBLE_EQ(dopo.Est2, 10);
    EXPECT_DOUBLE_EQ(dopo.Quota2, 2);
    EXPECT_EQ(dopo.Undo, t.r(l).Undo);
    // Beyond its end the pick falls on the end: refused.
    EXPECT_EQ(t.scegli(ct::Spezza, 11, 0), QStringLiteral("Impossibile spezzare l'entità selezionata"));
    EXPECT_EQ(t.teste(e::Linea).size(), 2u);

    // An arc from 300 to 400 degrees broken at 10: the record ends there past east, the new arc
    // runs on to 40.
    BancoTaglia a;
    const int x = a.arco(0, 0, 10, 300 * kGrado, 400 * kGrado, false);
    EXPECT_EQ(a.scegli(ct::Spezza, 10.5 * std::cos(10 * kGrado), 10.5 * std::sin(10 * kGrado)),
              QStringLiteral("Entità spezzata"));
    EXPECT_NEAR(a.r(x).Ang2, 370 * kGrado, kEpsT);
    ASSERT_EQ(a.teste(e::Arco).size(), 2u);
    EXPECT_NEAR(a.teste(e::Arco)[1]->Ang1, 10 * kGrado, kEpsT);
    EXPECT_NEAR(a.teste(e::Arco)[1]->Ang2, 40 * kGrado, kEpsT);
    EXPECT_DOUBLE_EQ(a.teste(e::Arco)[1]->Val1, 10);

    // A circle picked beside it becomes an arc from the radial point round to it.
    BancoTaglia k;
    const int cc = k.cerchio(0, 0, 10, false);
    EXPECT_EQ(k.scegli(ct::Spezza, -2, 9), QStringLiteral("Entità spezzata"));
    EXPECT_EQ(k.r(cc).Entita, QChar(e::Arco));
    EXPECT_NEAR(k.r(cc).Ang1, std::atan2(9, -2), kEpsT);
    EXPECT_NEAR(k.r(cc).Ang2, std::atan2(9, -2) + 2 * kPiT, kEpsT);
    EXPECT_EQ(k.numeroTeste(), 1);

    // An elliptic arc past parameter 0 broken there: each piece within one turn.
    BancoTaglia y;
    const int el = y.ellisse(0, 0, 10, 0, 0.5, 5, 1 + 2 * kPiT, false);
    EXPECT_EQ(y.scegli(ct::Spezza, 10 * std::cos(0.5), 5 * std::sin(0.5)), QStringLiteral("Entità spezzata"));
    EXPECT_NEAR(y.r(el).Ang1, 5, kEpsT);
    EXPECT_NEAR(y.r(el).Ang2, 0.5 + 2 * kPiT, kEpsT);
    ASSERT_EQ(y.teste(e::Ellisse).size(), 2u);
    EXPECT_NEAR(y.teste(e::Ellisse)[1]->Ang1, 0.5, kEpsT);
    EXPECT_NEAR(y.teste(e::Ellisse)[1]->Ang2, 1, kEpsT);
}

TEST(Spezza, PolylinesAtAFootAVertexOrAnArcSide)
{
    // Near a side within the aperture: broken at the foot, at the height along the side.
    BancoTaglia t;
    const int h = t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}}, false, {0, 10, 0});
    EXPECT_EQ(t.scegli(ct::Spezza, 4, 2), QStringLiteral("Entità spezzata"));
    auto teste = t.teste(e::Polilinea);
    ASSERT_EQ(teste.size(), 2u);
    auto v = t.vertici(teste[0]), w = t.vertici(teste[1]);
    ASSERT_EQ(v.size(), 2u);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_DOUBLE_EQ(v[1]->Est1, 4);
    EXPECT_DOUBLE_EQ(v[1]->Nord1, 0);
    EXPECT_DOUBLE_EQ(v[1]->Quota1, 4);
    EXPECT_DOUBLE_EQ(w[0]->Est1, 4);
    EXPECT_DOUBLE_EQ(w[1]->Est1, 10);
    EXPECT_EQ(teste[1]->Undo, teste[0]->Undo);
    EXPECT_EQ(t.ctx.ContatoreEntita, 2);
    EXPECT_TRUE(t.annulla());
    EXPECT_EQ(t.teste(e::Polilinea).size(), 1u);

    // Exactly at the inner vertex of a closed polyline: two open ones sharing it; the second's
    // first side keeps the bulge that started there.
    BancoTaglia q;
    const int g = q.polilinea({{{0, 0, 0}, {10, 0, 0.5}, {10, 10, 0}, {0, 0, 0}}}, false);
    q.ctx.ListaEntita[std::size_t(g)]->Val1 = 1;
    EXPECT_EQ(q.scegli(ct::Spezza, 10, 0), QStringLiteral("Entità spezzata"));
    teste = q.teste(e::Polilinea);
    ASSERT_EQ(teste.size(), 2u);
    EXPECT_EQ(teste[0]->Val1, 0);
    v = q.vertici(teste[0]), w = q.vertici(teste[1]);
    ASSERT_EQ(v.size(), 2u);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_DOUBLE_EQ(w[0]->Est1, 10);
    EXPECT_DOUBLE_EQ(w[0]->Val1, 0.5);
    EXPECT_DOUBLE_EQ(v[1]->Val1, 0);

    // A half-circle side broken in its middle: two quarter circles.
    BancoTaglia s;
    s.polilinea({{{0, 0, 1}, {10, 0, 0}}}, false);
    EXPECT_EQ(s.scegli(ct::Spezza, 5, -5), QStringLiteral("Entità spezzata"));
    teste = s.teste(e::Polilinea);
    ASSERT_EQ(teste.size(), 2u);
    v = s.vertici(teste[0]), w = s.vertici(teste[1]);
    EXPECT_NEAR(v[0]->Val1, std::tan(kPiT / 8), kEpsT);
    EXPECT_NEAR(v[1]->Est1, 5, kEpsT);
    EXPECT_NEAR(v[1]->Nord1, -5, kEpsT);
    EXPECT_NEAR(w[0]->Val1, std::tan(kPiT / 8), kEpsT);
    EXPECT_DOUBLE_EQ(w[1]->Est1, 10);
    (void)h;
}

TEST(Spezza, ARefusedPolylineBreakLeavesItUntouched)
{
    // A closed polyline picked at its first vertex: refused, still closed, its group unchanged.
    BancoTaglia t;
    const int h = t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}}, false);
    t.ctx.ListaEntita[std::size_t(h)]->Val1 = 1;
    const int undo = t.r(h).Undo;
    const std::size_t copie = t.storia.Copie.size();
    EXPECT_EQ(t.scegli(ct::Spezza, 0, 0), QStringLiteral("Impossibile spezzare l'entità selezionata"));
    EXPECT_EQ(t.r(h).Val1, 1);
    EXPECT_EQ(t.r(h).Undo, undo);
    EXPECT_EQ(t.r(h).Selezionato, 0);
    EXPECT_EQ(t.storia.Copie.size(), copie);
    EXPECT_EQ(t.teste(e::Polilinea).size(), 1u);
}

TEST(Raccorda, CornersOfCrossingAndApartLines)
{
    struct Caso {
        const char *nome;
        double l1[4], l2[4], p1[2], p2[2];
        double atteso1[4], atteso2[4];
    } casi[] = {
        {"crossing, picked on the far sides", {0, 0, 10, 0}, {5, -5, 5, 5}, {8, 0}, {5, 3}, {5, 0, 10, 0}, {5, 0, 5, 5}},
        {"crossing, picked on the near sides", {0, 0, 10, 0}, {5, -5, 5, 5}, {2, 0}, {5, -3}, {0, 0, 5, 0}, {5, -5, 5, 0}},
        {"apart, both extended", {0, 0, 4, 0}, {6, 2, 6, 10}, {1, 0}, {6, 9}, {0, 0, 6, 0}, {6, 0, 6, 10}},
    };
    for (const Caso &k : casi) {
        BancoTaglia t;
        t.ctx.Vista.ScalaVista = 0.5;  // a pick aperture of 2: each pick on its line only
        const int a = t.linea(k.l1[0], k.l1[1], k.l1[2], k.l1[3], false);
        const int b = t.linea(k.l2[0], k.l2[1], k.l2[2], k.l2[3], false);
        EXPECT_EQ(t.avviaTaglia(ct::Raccorda), 4);
        EXPECT_EQ(t.ultima(), QStringLiteral("RACCORDA: Selezionare la prima linea"));
        t.batti(k.p1[0], k.p1[1]);
        EXPECT_EQ(t.ultima(), QStringLiteral("RACCORDA: Selezionare la seconda linea"));
        EXPECT_EQ(t.batti(k.p2[0], k.p2[1]), 1);
        EXPECT_EQ(t.ultima(), QStringLiteral("Linee raccordate")) << k.nome;
        EXPECT_EQ(t.ctx.Comando.Codice, 0);
        for (auto [i, atteso] : {std::pair{a, k.atteso1}, std::pair{b, k.atteso2}}) {
            EXPECT_DOUBLE_EQ(t.r(i).Est1, atteso[0]) << k.nome;
            EXPECT_DOUBLE_EQ(t.r(i).Nord1, atteso[1]) << k.nome;
            EXPECT_DOUBLE_EQ(t.r(i).Est2, atteso[2]) << k.nome;
            EXPECT_DOUBLE_EQ(t.r(i).Nord2, atteso[3]) << k.nome;
            EXPECT_EQ(t.r(i).Selezionato, 0);
        }
        // One undo step takes both back.
        EXPECT_TRUE(t.annulla());
        EXPECT_DOUBLE_EQ(t.teste(e::Linea)[0]->Est2, k.l1[2]);
        EXPECT_DOUBLE_EQ(t.teste(e::Linea)[1]->Nord1, k.l2[1]);
    }
}

TEST(Raccorda, HeightsFollowTheSlopeSignedAndParallelLinesAreRefused)
{
    // The line (0,0,0)-(10,0,10) meets its corner at (12,0) and, with the other line, at (-2,0).
    for (const double x : {12.0, -2.0}) {
        BancoTaglia t;
        const int a = t.linea(0, 0, 10, 0, false, 0, 10);
        t.linea(x, 1, x, 8, false);
        t.avviaTaglia(ct::Raccorda);
        t.batti(5, 0);
        t.batti(x, 5);
        EXPECT_EQ(t.ultima(), QStringLiteral("Linee raccordate"));
        const bool fine = x > 0;
        EXPECT_DOUBLE_EQ(fine ? t.r(a).Est2 : t.r(a).Est1, x);
        EXPECT_DOUBLE_EQ(fine ? t.r(a).Quota2 : t.r(a).Quota1, x) << x;
    }
    BancoTaglia p;
    p.ctx.Vista.ScalaVista = 0.5;
    p.linea(0, 0, 10, 0, false);
    p.linea(0, 3, 10, 3, false);
    p.avviaTaglia(ct::Raccorda);
    p.batti(5, 0);
    // The first line again is no second line.
    p.batti(5, 0);
    EXPECT_EQ(p.ultima(), QStringLiteral("L'entità selezionata non è corretta - Selezionare la prima linea"));
    EXPECT_EQ(p.ctx.Comando.Passo, 1);
    const std::size_t passi = p.storia.Passi.size();
    p.batti(5, 3);
    EXPECT_EQ(p.ultima(), QStringLiteral("Impossibile raccordare le linee selezionate"));
    EXPECT_EQ(p.storia.Passi.size(), passi);
    EXPECT_DOUBLE_EQ(p.teste(e::Linea)[0]->Est2, 10);
    EXPECT_EQ(p.ctx.Comando.Codice, 0);
    for (const InfoEntita *l : p.teste(e::Linea))
        EXPECT_EQ(l->Selezionato, 0);
    // A line of no length has no slope to give the corner a height: refused.
    BancoTaglia z;
    z.ctx.Vista.ScalaVista = 0.5;
    z.linea(3, 3, 3, 3, false);
    z.linea(0, 0, 10, 0, false);
    z.avviaTaglia(ct::Raccorda);
    z.batti(3, 3);
    z.batti(5, 0);
    EXPECT_EQ(z.ultima(), QStringLiteral("Impossibile raccordare le linee selezionate"));
    EXPECT_DOUBLE_EQ(z.teste(e::Linea)[1]->Est1, 0);
}

}  // namespace
