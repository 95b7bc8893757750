// Trim through its pick step: arcs, circles, ellipses, lines and polylines cut at the selected
// references, the piece at the pick removed.
#include "banco_taglia.h"

namespace {

using namespace prova::taglio;

TEST(Taglia, AnArcCutOnceLosesThePieceOnTheSideOfThePick)
{
    // The arc from 350 to 10 degrees, radius 10, crossed at 5 degrees by a line from the centre.
    struct Caso {
        double scelta;  // degrees
        double inizio, fine;
    } casi[] = {
        {355, 5, 10},         // between the start and the cut: the start moves
        {8, 350, 365},        // between the cut and the end: the end moves, past east
    };
    for (const Caso &k : casi) {
        BancoTaglia t;
        t.linea(0, 0, 20 * std::cos(5 * kGrado), 20 * std::sin(5 * kGrado));
        const int a = t.arco(0, 0, 10, 350 * kGrado, 370 * kGrado, false);
        EXPECT_EQ(t.scegli(ct::Taglia, 10 * std::cos(k.scelta * kGrado), 10 * std::sin(k.scelta * kGrado)),
                  QStringLiteral("Entità tagliata"))
            << k.scelta;
        EXPECT_NEAR(t.r(a).Ang1, k.inizio * kGrado, kEpsT) << k.scelta;
        EXPECT_NEAR(t.r(a).Ang2, k.fine * kGrado, kEpsT) << k.scelta;
        EXPECT_EQ(t.teste(e::Arco).size(), 1u);
        EXPECT_EQ(t.r(a).Selezionato, 0);
    }
    // A pick beside the arc just beyond its start (which the pick step does not hit, the kernel
    // given it) has a key near a whole turn: after the cut, the end piece goes.
    {
        BancoTaglia t;
        t.linea(0, 0, 20 * std::cos(5 * kGrado), 20 * std::sin(5 * kGrado));
        const int a = t.arco(0, 0, 10, 350 * kGrado, 370 * kGrado, false);
        t.ctx.ListaEntita[std::size_t(a)]->Selezionato = 2;
        EXPECT_EQ(cad::TagliaEntita(t.ctx, ct::Taglia, ++t.ctx.ContatoreUndo, 10 * std::cos(349.5 * kGrado),
                                    10 * std::sin(349.5 * kGrado)),
                  1);
        EXPECT_NEAR(t.r(a).Ang1, 350 * kGrado, kEpsT);
        EXPECT_NEAR(t.r(a).Ang2, 365 * kGrado, kEpsT);
    }
    // Cut twice, picked between: the arc ends at the first cut and a new arc starts at the second.
    BancoTaglia t;
    t.linea(0, 0, 20, 0);
    t.linea(0, 0, 0, 20);
    const int a = t.arco(0, 0, 10, 300 * kGrado, 460 * kGrado, false);
    EXPECT_EQ(t.scegli(ct::Taglia, 10 * std::cos(45 * kGrado), 10 * std::sin(45 * kGrado)), QStringLiteral("Entità tagliata"));
    ASSERT_EQ(t.teste(e::Arco).size(), 2u);
    EXPECT_NEAR(t.r(a).Ang1, 300 * kGrado, kEpsT);
    EXPECT_NEAR(t.r(a).Ang2, 360 * kGrado, kEpsT);
    const InfoEntita &nuovo = *t.teste(e::Arco)[1];
    EXPECT_NEAR(nuovo.Ang1, 90 * kGrado, kEpsT);
    EXPECT_NEAR(nuovo.Ang2, 100 * kGrado, kEpsT);
    EXPECT_EQ(nuovo.Undo, t.r(a).Undo);
}

TEST(Taglia, ALineCutTwiceKeepsThePiecesAwayFromThePickWithTheirHeights)
{
    // The line (0,0,0)-(10,0,10) crossed at east 3 and 7.
    struct Caso {
        double scelta;
        double inizio, fine;          // east of the record's ends
        double quotaInizio, quotaFine;
        bool nuova;                   // a second line from (10,0,10) to (7,0,7)
    } casi[] = {{5, 0, 3, 0, 3, true}, {1, 3, 10, 3, 10, false}, {9, 0, 7, 0, 7, false}};
    for (const Caso &k : casi) {
        BancoTaglia t;
        t.linea(3, -1, 3, 1);
        t.linea(7, -1, 7, 1);
        const int l = t.linea(0, 0, 10, 0, false, 0, 10);
        EXPECT_EQ(t.scegli(ct::Taglia, k.scelta, 0), QStringLiteral("Entità tagliata"));
        EXPECT_DOUBLE_EQ(t.r(l).Est1, k.inizio) << k.scelta;
        EXPECT_DOUBLE_EQ(t.r(l).Est2, k.fine) << k.scelta;
        EXPECT_DOUBLE_EQ(t.r(l).Quota1, k.quotaInizio) << k.scelta;
        EXPECT_DOUBLE_EQ(t.r(l).Quota2, k.quotaFine) << k.scelta;
        const auto linee = t.teste(e::Linea);
        ASSERT_EQ(linee.size(), k.nuova ? 4u : 3u) << k.scelta;
        if (k.nuova) {
            const InfoEntita &n = *linee.back();
            EXPECT_DOUBLE_EQ(n.Est1, 10);
            EXPECT_DOUBLE_EQ(n.Quota1, 10);
            EXPECT_DOUBLE_EQ(n.Est2, 7);
            EXPECT_DOUBLE_EQ(n.Quota2, 7);
            EXPECT_EQ(n.Undo, t.r(l).Undo);
        }
    }
}

TEST(Taglia, MoreCutPointsThanASixteenBitIndexCounts)
{
    BancoTaglia t;
    constexpr int kTagli = 33000;
    for (int i = 0; i < kTagli; ++i)
        cad::CreaEntitaLinea(t.ctx, 0, -1, -1, i + 0.5, -1, 0, i + 0.5, 1, 0, 0, 1, QLatin1Char(' '), 0, 1, 0);
    t.ctx.ContatoreSelezione = kTagli;
    const int l = t.linea(0, 0, kTagli, 0, false);
    EXPECT_EQ(t.scegli(ct::Taglia, 20000.2, 0), QStringLiteral("Entità tagliata"));
    EXPECT_DOUBLE_EQ(t.r(l).Est2, 19999.5);
    const InfoEntita &pezzo = *t.ctx.ListaEntita.back();
    EXPECT_DOUBLE_EQ(pezzo.Est1, kTagli);
    EXPECT_DOUBLE_EQ(pezzo.Est2, 20000.5);
}

TEST(Taglia, LinesAtFortyFiveDegreesSortByEastSteeperOnesByNorth)
{
    // At exactly 45 degrees a pick east of nothing but north of the first cut lies before it.
    BancoTaglia t;
    t.linea(2, 4, 4, 2);
    t.linea(6, 8, 8, 6);
    const int l = t.linea(0, 0, 10, 10, false);
    EXPECT_EQ(t.scegli(ct::Taglia, 2.5, 3.5), QStringLiteral("Entità tagliata"));
    EXPECT_DOUBLE_EQ(t.r(l).Est1, 3);
    EXPECT_DOUBLE_EQ(t.r(l).Nord2, 10);
    EXPECT_EQ(t.teste(e::Linea).size(), 3u);

    // A steep line picked between its cuts at north 3 and 7: the record keeps the low piece.
    BancoTaglia s;
    s.linea(-1, 3, 3, 3);
    s.linea(-1, 7, 3, 7);
    const int m = s.linea(2, 10, 0, 0, false);
    EXPECT_EQ(s.scegli(ct::Taglia, 1, 5), QStringLiteral("Entità tagliata"));
    EXPECT_DOUBLE_EQ(s.r(m).Nord1, 3);
    EXPECT_DOUBLE_EQ(s.r(m).Nord2, 0);
    EXPECT_DOUBLE_EQ(s.teste(e::Linea).back()->Nord1, 10);
    EXPECT_DOUBLE_EQ(s.teste(e::Linea).back()->Nord2, 7);
}

TEST(Taglia, CirclesNeedTwoDistinctCutsAndLoseOnlyThePieceAtThePick)
{
    // One cut: refused, nothing saved, the mark gone.
    BancoTaglia t;
    t.linea(0, 0, 10, 0);
    const int c1 = t.cerchio(0, 0, 5, false);
    const std::size_t passi = t.storia.Passi.size();
    EXPECT_EQ(t.scegli(ct::Taglia, 0, 5), QStringLiteral("Impossibile tagliare l'entità selezionata"));
    EXPECT_EQ(t.r(c1).Entita, QChar(e::Cerchio));
    EXPECT_EQ(t.r(c1).Selezionato, 0);
    EXPECT_EQ(t.storia.Passi.size(), passi);
    // Two references through one point of the circle are still one cut.
    t.linea(5, -3, 5, 3);
    EXPECT_EQ(t.scegli(ct::Taglia, 0, 5), QStringLiteral("Impossibile tagliare l'entità selezionata"));

    // Four cuts at 0, 90, 180 and 270 degrees, picked at 45: the arc from 90 round to 360.
    BancoTaglia q;
    q.linea(-20, 0, 20, 0);
    q.linea(0, -20, 0, 20);
    const int c4 = q.cerchio(0, 0, 10, false);
    EXPECT_EQ(q.scegli(ct::Taglia, 10 * std::cos(kPiT / 4), 10 * std::sin(kPiT / 4)), QStringLiteral("Entità tagliata"));
    EXPECT_EQ(q.r(c4).Entita, QChar(e::Arco));
    EXPECT_NEAR(q.r(c4).Ang1, kPiT / 2, kEpsT);
    EXPECT_NEAR(q.r(c4).Ang2, 2 * kPiT, kEpsT);
    EXPECT_DOUBLE_EQ(q.r(c4).Val1, 10);
    EXPECT_EQ(q.teste(e::Arco).size(), 1u);
}

TEST(Taglia, EllipsesWholeAndOpen)
{
    const auto punto = [](double t) { return std::pair{10 * std::cos(t), 5 * std::sin(t)}; };
    struct Caso {
        const char *nome;
        double inizio, fine;
        bool dueTagli;     // a reference crossing at 90 and 270 degrees, else only at 90
        double scelta;     // parameter of the pick
        double attesoInizio, attesoFine;
        bool nuova;        // a second elliptic arc from 270 to the old end
    } casi[] = {
        {"whole, one cut, picked before it", 0, 2 * kPiT, false, kPiT / 4, kPiT / 2, 2 * kPiT, false},
        {"whole, one cut, picked after it", 0, 2 * kPiT, false, 3 * kPiT / 4, 0, kPiT / 2, false},
        {"whole, two cuts, picked between", 0, 2 * kPiT, true, kPiT, 3 * kPiT / 2, kPiT / 2, false},
        {"whole, two cuts, picked after both", 0, 2 * kPiT, true, 7 * kPiT / 4, kPiT / 2, 3 * kPiT / 2, false},
        {"open, two cuts, picked between", kPiT / 4, 7 * kPiT / 4, true, kPiT, kPiT / 4, kPiT / 2, true},
    };
    for (const Caso &k : casi) {
        BancoTaglia t;
        t.linea(0, k.dueTagli ? -20 : 0, 0, 20);
        const int x = t.ellisse(0, 0, 10, 0, 0.5, k.inizio, k.fine, false);
        const auto [pe, pn] = punto(k.scelta);
        EXPECT_EQ(t.scegli(ct::Taglia, pe, pn), QStringLiteral("Entità tagliata")) << k.nome;
        EXPECT_NEAR(t.r(x).Ang1, k.attesoInizio, kEpsT) << k.nome;
        EXPECT_NEAR(t.r(x).Ang2, k.attesoFine, kEpsT) << k.nome;
        const auto ellissi = t.teste(e::Ellisse);
        ASSERT_EQ(ellissi.size(), k.nuova ? 2u : 1u) << k.nome;
        if (k.nuova) {
            EXPECT_NEAR(ellissi[1]->Ang1, 3 * kPiT / 2, kEpsT);
            EXPECT_NEAR(ellissi[1]->Ang2, 7 * kPiT / 4, kEpsT);
            EXPECT_DOUBLE_EQ(ellissi[1]->Est2, 10);
            EXPECT_DOUBLE_EQ(ellissi[1]->Val1, 0.5);
        }
    }
}

TEST(Taglia, APolylineCutTwiceSplitsAndLosesTheVertexBetween)
{
    // The pick aperture below 3 units: the pick (10,3) lies on the second side only.
    BancoTaglia t;
    t.ctx.Vista.ScalaVista = 0.5;
    t.linea(5, -1, 5, 1);
    t.linea(9, 5, 11, 5);
    const int h = t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}}, false, {0, 10, 20});
    EXPECT_EQ(t.scegli(ct::Taglia, 10, 3), QStringLiteral("Entità tagliata"));
    const auto teste = t.teste(e::Polilinea);
    ASSERT_EQ(teste.size(), 2u);
    const auto v = t.vertici(teste[0]), w = t.vertici(teste[1]);
    ASSERT_EQ(v.size(), 2u);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(std::pair(v[1]->Est1, v[1]->Nord1), std::pair(5.0, 0.0));
    EXPECT_DOUBLE_EQ(v[1]->Quota1, 5);
    EXPECT_EQ(std::pair(w[0]->Est1, w[0]->Nord1), std::pair(10.0, 5.0));
    EXPECT_DOUBLE_EQ(w[0]->Quota1, 15);
    EXPECT_EQ(std::pair(w[1]->Est1, w[1]->Nord1), std::pair(10.0, 10.0));
    // The new polyline follows the target in the list; all its records carry the pick's group.
    EXPECT_EQ(t.ctx.ListaEntita[std::size_t(h) + 3].get(), teste[1]);
    for (const InfoEntita *r : {teste[0], teste[1], v[0], v[1], w[0], w[1]}) {
        EXPECT_EQ(r->Undo, teste[0]->Undo);
        EXPECT_EQ(r->Selezionato, 0);
    }
    EXPECT_EQ(teste[1]->Layer, teste[0]->Layer);
    EXPECT_NE(teste[1]->Gestore, teste[0]->Gestore);
    EXPECT_EQ(t.ctx.ContatoreEntita, 4);
    // One undo brings the single polyline back.
    EXPECT_TRUE(t.annulla());
    ASSERT_EQ(t.teste(e::Polilinea).size(), 1u);
    EXPECT_EQ(t.vertici(t.teste(e::Polilinea)[0]).size(), 3u);
}

TEST(Taglia, APolylineReferenceThroughAnInnerVertexAndAClosedPolyline)
{
    // Cut at the inner vertex (10,0) and at (10,5), picked between: the first polyline ends at the
    // vertex, with no side of no length.
    BancoTaglia t;
    t.ctx.Vista.ScalaVista = 0.5;
    t.linea(8, -2, 12, 2);
    t.linea(9, 5, 11, 5);
    t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}}, false);
    EXPECT_EQ(t.scegli(ct::Taglia, 10, 3), QStringLiteral("Entità tagliata"));
    auto teste = t.teste(e::Polilinea);
    ASSERT_EQ(teste.size(), 2u);
    EXPECT_EQ(t.vertici(teste[0]).size(), 2u);
    EXPECT_DOUBLE_EQ(t.vertici(teste[0]).back()->Est1, 10);
    EXPECT_DOUBLE_EQ(t.vertici(teste[0]).back()->Nord1, 0);
    // Cut at that vertex alone and picked before it: the polyline starts at the vertex, not
    // at a copy of it.
    BancoTaglia u;
    u.linea(8, -2, 12, 2);
    u.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}}, false);
    EXPECT_EQ(u.scegli(ct::Taglia, 5, 0), QStringLiteral("Entità tagliata"));
    const auto rimasti = u.vertici(u.teste(e::Polilinea)[0]);
    ASSERT_EQ(rimasti.size(), 2u);
    EXPECT_EQ(std::pair(rimasti[0]->Est1, rimasti[0]->Nord1), std::pair(10.0, 0.0));
    EXPECT_EQ(std::pair(rimasti[1]->Est1, rimasti[1]->Nord1), std::pair(10.0, 10.0));

    // A closed square is trimmed as open from its first vertex, and stays open.
    BancoTaglia q;
    q.ctx.Vista.ScalaVista = 0.5;
    q.linea(5, -1, 5, 1);
    const int h = q.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}}, false);
    q.ctx.ListaEntita[std::size_t(h)]->Val1 = 1;
    EXPECT_EQ(q.scegli(ct::Taglia, 2, 0), QStringLiteral("Entità tagliata"));
    teste = q.teste(e::Polilinea);
    ASSERT_EQ(teste.size(), 1u);
    EXPECT_EQ(teste[0]->Val1, 0);
    const auto v = q.vertici(teste[0]);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_DOUBLE_EQ(v[0]->Est1, 5);
}

TEST(Taglia, ACutBulgedSideKeepsItsCurve)
{
    // A half circle from (0,0) to (10,0) bowing south, cut at its middle (5,-5) by a line: the
    // piece left is the quarter circle from (5,-5) to (10,0).
    BancoTaglia t;
    t.linea(5, -10, 5, -2);
    const int h = t.polilinea({{{0, 0, 1}, {10, 0, 0}}}, false);
    const double scelta = 1.2 * kPiT;
    EXPECT_EQ(t.scegli(ct::Taglia, 5 + 5 * std::cos(scelta), 5 * std::sin(scelta)), QStringLiteral("Entità tagliata"));
    const auto v = t.vertici(&t.r(h));
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0]->Est1, 5, kEpsT);
    EXPECT_NEAR(v[0]->Nord1, -5, kEpsT);
    EXPECT_NEAR(v[0]->Val1, std::tan(kPiT / 8), kEpsT);
}

TEST(Taglia, ReferencesCoincidentFrozenOrNotSelected)
{
    // Two references through one point cut as one.
    BancoTaglia t;
    t.linea(4, -1, 4, 1);
    t.linea(3, -1, 5, 1);
    const int l = t.linea(0, 0, 10, 0, false);
    EXPECT_EQ(t.scegli(ct::Taglia, 2, 0), QStringLiteral("Entità tagliata"));
    EXPECT_DOUBLE_EQ(t.r(l).Est1, 4);
    EXPECT_DOUBLE_EQ(t.r(l).Est2, 10);
    EXPECT_EQ(t.teste(e::Linea).size(), 3u);

    // A selected but frozen reference, and one that only touches the target's end, give nothing.
    BancoTaglia f;
    const int g = f.linea(4, -1, 4, 1);
    f.ctx.ListaEntita[std::size_t(g)]->Congelato = 1;
    f.linea(10, -1, 10, 1);
    const int m = f.linea(0, 0, 10, 0, false);
    EXPECT_EQ(f.scegli(ct::Taglia, 2, 0), QStringLiteral("Impossibile tagliare l'entità selezionata"));
    EXPECT_DOUBLE_EQ(f.r(m).Est1, 0);
    EXPECT_EQ(f.r(m).Selezionato, 0);
}

TEST(Taglia, EachPickIsOneUndoStepAndAFailedPickStillTakesAGroup)
{
    BancoTaglia t;
    t.linea(3, -1, 3, 1);
    t.linea(7, -1, 7, 1);
    const int l = t.linea(0, 0, 10, 0, false);
    t.avviaTaglia(ct::Taglia);
    const int gruppo = t.ctx.ContatoreUndo;
    t.batti(9, 0);
    t.batti(5, 0);
    EXPECT_EQ(t.ctx.ContatoreUndo, gruppo + 2);
    EXPECT_DOUBLE_EQ(t.r(l).Est2, 3);
    EXPECT_EQ(t.r(l).Undo, gruppo + 2);
    // A pick on empty space finds nothing and takes no group; a pick refused by the kernel does.
    t.batti(50, 50);
    EXPECT_EQ(t.esito(), QStringLiteral("Entità non trovata o non valida"));
    EXPECT_EQ(t.ctx.ContatoreUndo, gruppo + 2);
    t.batti(1, 0);
    EXPECT_EQ(t.esito(), QStringLiteral("Impossibile tagliare l'entità selezionata"));
    EXPECT_EQ(t.ctx.ContatoreUndo, gruppo + 3);
    // Undone one pick at a time.
    EXPECT_TRUE(t.annulla());
    EXPECT_EQ(t.teste(e::Linea).size(), 3u);
    const InfoEntita *dopoUno = t.teste(e::Linea).back();
    EXPECT_DOUBLE_EQ(dopoUno->Est1, 0);
    EXPECT_DOUBLE_EQ(dopoUno->Est2, 7);
    EXPECT_TRUE(t.annulla());
    EXPECT_DOUBLE_EQ(t.teste(e::Linea).back()->Est2, 10);
}

}  // namespace
