// Explode, join, divide and curve-fit through their commands.
#include "banco_modifica.h"

#include "cad/draw/blocchi.h"

#include <cmath>
#include <numbers>

namespace {

using prova::BancoModifica;
using cad::InfoEntita;
namespace e = cad::entita;
namespace c = cad::codice_modifica;
constexpr double kPi = std::numbers::pi;

TEST(Esplodi, OnlyThePolylineOfLineCirclePolylineExplodesAndNothingStaysSelected)
{
    BancoModifica t;
    t.linea(0, 0, 10, 0);
    t.cerchio(30, 0, 5);
    t.polilinea({{{0, 20, 0}, {10, 20, 0}, {10, 30, 0}}});
    t.avvia(c::Esplodi);
    EXPECT_EQ(t.ultima(), QStringLiteral("1 entità esplose - 2 entità ignorate"));
    EXPECT_EQ(t.teste(e::Linea).size(), 3u);
    EXPECT_TRUE(t.teste(e::Polilinea).empty());
    EXPECT_EQ(t.ctx.ContatoreEntita, 4);
    EXPECT_EQ(t.ctx.ContatoreSelezione, 0);
    for (const auto &r : t.ctx.ListaEntita)
        EXPECT_EQ(r->Selezionato, 0);
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
}

TEST(Esplodi, ABulgedSideGivesAnArcAtTheMeanHeightBetweenTwoLines)
{
    BancoModifica t;
    t.polilinea({{{0, 0, 0}, {10, 0, 1}, {20, 0, 0}, {20, 10, 0}}}, true, {0, 2, 4, 4});
    t.avvia(c::Esplodi);
    EXPECT_EQ(t.ultima(), QStringLiteral("1 entità esplose"));
    ASSERT_EQ(t.teste(e::Linea).size(), 2u);
    ASSERT_EQ(t.teste(e::Arco).size(), 1u);
    const InfoEntita &a = *t.teste(e::Arco).front();
    // A half circle counter-clockwise from (10,0) to (20,0): centre (15,0), radius 5, below.
    EXPECT_NEAR(a.Est1, 15, 1e-9);
    EXPECT_NEAR(a.Val1, 5, 1e-9);
    EXPECT_NEAR(a.Ang1, kPi, 1e-9);
    EXPECT_NEAR(a.Ang2, 2 * kPi, 1e-9);
    EXPECT_EQ(a.Quota1, 3);
    EXPECT_EQ(t.teste(e::Linea)[0]->Quota2, 2);
    EXPECT_EQ(t.teste(e::Linea)[1]->Est1, 20);
}

TEST(Esplodi, AnAreaGivesItsFillLinesAndAClosedPolylineOfFiveVerticesAHatchOnlyLines)
{
    BancoModifica t;
    t.motivoRighe();
    t.bordo(e::Area, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    t.avvia(c::Esplodi);
    ASSERT_EQ(t.teste(e::Polilinea).size(), 1u);
    const InfoEntita *p = t.teste(e::Polilinea).front();
    EXPECT_EQ(p->Val1, 1);
    const auto v = t.vertici(p);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[4]->Est1, v[0]->Est1);
    EXPECT_EQ(v[4]->Nord1, v[0]->Nord1);
    EXPECT_EQ(v[2]->Est1, 10);
    // Lines 1 apart across a square of 10, at height 0.
    EXPECT_GE(t.teste(e::Linea).size(), 9u);
    for (const InfoEntita *l : t.teste(e::Linea)) {
        EXPECT_EQ(l->Quota1, 0);
        EXPECT_EQ(l->Quota2, 0);
    }
    EXPECT_TRUE(t.teste(e::Area).empty());

    BancoModifica h;
    h.motivoRighe();
    h.bordo(e::Tratteggio, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    h.avvia(c::Esplodi);
    EXPECT_EQ(h.numeroTeste(), int(h.teste(e::Linea).size()));
    EXPECT_GE(h.teste(e::Linea).size(), 9u);
    EXPECT_EQ(h.ctx.ListaEntita.size(), h.teste(e::Linea).size());
}

TEST(Esplodi, FrozenNeverAndUndoRestoresTheExplodedAndRemovesTheNew)
{
    BancoModifica t;
    const int congelata = t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}});
    t.ctx.ListaEntita[congelata]->Congelato = 1;
    t.avvia(c::Esplodi);
    EXPECT_EQ(t.ultima(), QStringLiteral("Impossibile esplodere le entità selezionate!"));
    EXPECT_EQ(t.teste(e::Polilinea).size(), 1u);
    EXPECT_EQ(t.vertici(t.teste(e::Polilinea).front()).size(), 3u);

    BancoModifica u;
    u.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}});
    u.linea(50, 50, 60, 60, false);
    u.avvia(c::Esplodi);
    EXPECT_EQ(u.teste(e::Linea).size(), 4u);  // the closing side like the others
    ASSERT_TRUE(u.annulla());
    EXPECT_EQ(u.teste(e::Linea).size(), 1u);
    ASSERT_EQ(u.teste(e::Polilinea).size(), 1u);
    EXPECT_EQ(u.ctx.ListaEntita.back()->Entita, QChar(e::Polilinea));  // appended at the end
    EXPECT_EQ(u.vertici(u.teste(e::Polilinea).front()).size(), 4u);
    EXPECT_EQ(u.ctx.ContatoreEntita, 2);
}

TEST(Esplodi, APlatformFontTextCountsAsExplodedIntoOneTextPerLineOnTheCurrentLayer)
{
    BancoModifica t;
    t.ctx.ListaStiliTesto[0].Fonte = -1;
    t.ctx.LayerCorrente = 1;
    t.conta(cad::CreaEntitaTesto(t.ctx, QStringLiteral("Cucina\nBagno"), 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, -1, 0, 0,
                                 QLatin1Char(' '), 0, 10, ++t.ctx.ContatoreUndo),
            true);
    t.avvia(c::Esplodi);
    EXPECT_EQ(t.ultima(), QStringLiteral("1 entità esplose"));
    ASSERT_EQ(t.teste(e::Testo).size(), 2u);
    EXPECT_EQ(t.teste(e::Testo)[1]->Testo, QStringLiteral("Bagno"));
    EXPECT_EQ(t.teste(e::Testo)[1]->Layer, 1);
    EXPECT_EQ(t.ctx.ContatoreEntita, 2);
    // One undo step takes both lines away and brings the text back.
    ASSERT_TRUE(t.annulla());
    ASSERT_EQ(t.teste(e::Testo).size(), 1u);
    EXPECT_EQ(t.teste(e::Testo)[0]->Testo, QStringLiteral("Cucina\nBagno"));
}

TEST(Esplodi, ABlockReferenceGivesTheEntitiesOfItsBlockPlacedByIt)
{
    BancoModifica t;
    cad::CreaDefinizioneBlocco(t.ctx, QStringLiteral("TAVOLO"), {}, 0, 0, 0, 0, -1);
    auto linea = std::make_unique<InfoEntita>();
    linea->Entita = QChar(e::Linea);
    linea->Layer = 1;
    linea->Est2 = 2;
    t.ctx.ListaBlocchi.push_back(std::move(linea));
    t.conta(cad::CreaEntitaBlocco(t.ctx, t.ctx.ListaEntita, QStringLiteral("TAVOLO"), {}, 10, 5, 0, 3, 3, 1, kPi / 2, 0, -1,
                                  0, 0, 0, QLatin1Char(' '), 0, 20, ++t.ctx.ContatoreUndo),
            true);
    t.avvia(c::Esplodi);
    ASSERT_EQ(t.teste(e::Linea).size(), 1u);
    const InfoEntita &l = *t.teste(e::Linea).front();
    EXPECT_NEAR(l.Est1, 10, 1e-9);
    EXPECT_NEAR(l.Est2, 10, 1e-9);
    EXPECT_NEAR(l.Nord2, 11, 1e-9);
    EXPECT_EQ(l.Layer, 1);
    EXPECT_TRUE(t.teste(e::Blocco).empty());
}

TEST(Unisci, EndsMeetWithinAThousandthAndAHeightOf0002KeepsThemApart)
{
    BancoModifica t;
    t.linea(0, 0, 10, 0);
    t.linea(10.0009, 0.0005, 10, 10);
    t.avvia(c::Unisci);
    EXPECT_EQ(t.ultima(), QStringLiteral("UNISCI: 2 entità unite"));
    ASSERT_EQ(t.teste(e::Polilinea).size(), 1u);
    EXPECT_EQ(t.vertici(t.teste(e::Polilinea).front()).size(), 3u);
    EXPECT_TRUE(t.teste(e::Linea).empty());

    BancoModifica q;
    q.linea(0, 0, 10, 0);
    q.linea(10, 0, 10, 10, true, 0.002, 0);
    q.avvia(c::Unisci);
    ASSERT_EQ(q.teste(e::Polilinea).size(), 2u);
    EXPECT_EQ(q.vertici(q.teste(e::Polilinea)[0]).size(), 2u);
}

TEST(Unisci, FourSidesOfASquareGiveFiveVerticesWithoutTheClosedFlagAndUndoBringsThemBack)
{
    BancoModifica t;
    t.linea(0, 0, 10, 0);
    t.linea(10, 10, 10, 0);
    t.linea(0, 10, 10, 10);
    t.linea(0, 10, 0, 0);
    t.cerchio(50, 50, 1);
    t.avvia(c::Unisci);
    EXPECT_EQ(t.ultima(), QStringLiteral("UNISCI: 4 entità unite"));
    ASSERT_EQ(t.teste(e::Polilinea).size(), 1u);
    const InfoEntita *p = t.teste(e::Polilinea).front();
    EXPECT_EQ(p->Val1, 0);
    const auto v = t.vertici(p);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[4]->Est1, v[0]->Est1);
    EXPECT_EQ(v[4]->Nord1, v[0]->Nord1);
    EXPECT_EQ(t.teste(e::Cerchio).front()->Selezionato, 0);
    EXPECT_EQ(t.ctx.ContatoreEntita, 2);
    ASSERT_TRUE(t.annulla());
    EXPECT_EQ(t.teste(e::Linea).size(), 4u);
    EXPECT_TRUE(t.teste(e::Polilinea).empty());
}

TEST(Unisci, AnArcKeepsItsSignedBulgeForTheDirectionOfTravel)
{
    BancoModifica t;
    // The upper half circle from (10,0) to (0,0) about (5,0), then a line on from (0,0) west.
    t.arco(5, 0, 5, 0, kPi);
    t.linea(-10, 0, 0, 0);
    t.avvia(c::Unisci);
    ASSERT_EQ(t.teste(e::Polilinea).size(), 1u);
    const auto v = t.vertici(t.teste(e::Polilinea).front());
    ASSERT_EQ(v.size(), 3u);
    // From the free west end: the line, then the arc travelled clockwise from (0,0) to (10,0).
    EXPECT_EQ(v[0]->Est1, -10);
    EXPECT_EQ(v[0]->Val1, 0);
    EXPECT_NEAR(v[1]->Val1, -1, 1e-6);
    EXPECT_NEAR(v[2]->Est1, 10, 1e-9);
}

TEST(Dividi, LinesCirclesAndPolylinesAreDividedByPointsABlockIsNot)
{
    struct Caso {
        const char *nome;
        std::vector<std::array<double, 3>> attesi;
    };
    const auto dividi = [](BancoModifica &t, double e, double n, const char *parti) {
        t.avvia(c::Dividi);
        EXPECT_EQ(t.ultima(), QStringLiteral("DIVIDI: Selezionare l'entità da dividere"));
        t.clic(e, n);
        t.digita(QString::fromLatin1(parti));
    };
    const auto punti = [](const BancoModifica &t) {
        std::vector<std::array<double, 3>> p;
        for (const InfoEntita *r : t.teste(e::Punto))
            p.push_back({r->Est1, r->Nord1, r->Quota1});
        return p;
    };
    const auto vicini = [](const std::vector<std::array<double, 3>> &a, const std::vector<std::array<double, 3>> &b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int k = 0; k < 3; ++k)
                if (std::abs(a[i][k] - b[i][k]) > 1e-9)
                    return false;
        return true;
    };
    {
        BancoModifica t;
        t.linea(0, 0, 10, 0, false);
        dividi(t, 5, 0, "4");
        EXPECT_EQ(t.ultima(), QStringLiteral("Entità divisa"));
        EXPECT_TRUE(vicini(punti(t), {{2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}}));
        EXPECT_EQ(t.teste(e::Linea).front()->Selezionato, 0);
    }
    {
        BancoModifica t;
        t.linea(0, 0, 0, 20, false, 0, 10);
        dividi(t, 0, 3, "2");
        EXPECT_TRUE(vicini(punti(t), {{0, 10, 5}}));
    }
    {
        BancoModifica t;
        t.cerchio(0, 0, 10, false);
        dividi(t, 10, 0, "4");
        EXPECT_TRUE(vicini(punti(t), {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, -10, 0}}));
    }
    {
        BancoModifica t;
        const int p = t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}}, false);
        t.ctx.ListaEntita[p]->Val1 = 1;
        dividi(t, 5, 0, "4");
        EXPECT_TRUE(vicini(punti(t), {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}));
    }
    {
        BancoModifica t;
        t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}}, false);
        dividi(t, 5, 0, "4");
        EXPECT_EQ(punti(t).size(), 3u);
    }
    {
        BancoModifica t;
        t.linea(0, 0, 10, 0, false);
        t.avvia(c::Dividi);
        t.clic(50, 50);
        EXPECT_EQ(t.ultima(), QStringLiteral("Entità non trovata o non valida"));
        t.clic(5, 0);
        EXPECT_EQ(t.ultima(), QStringLiteral("Inserire il numero di tratti"));
        t.digita(QStringLiteral("1"));
        EXPECT_EQ(t.ultima(), QStringLiteral("Il numero di tratti deve essere maggiore di 1"));
        t.digita(QStringLiteral("2.5"));
        EXPECT_EQ(t.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
        EXPECT_EQ(t.ctx.Comando.Passo, 1);
        // Undo takes the points away.
        t.digita(QStringLiteral("2"));
        EXPECT_EQ(t.teste(e::Punto).size(), 1u);
        ASSERT_TRUE(t.annulla());
        EXPECT_TRUE(t.teste(e::Punto).empty());
    }
    {
        BancoModifica t;
        cad::CreaDefinizioneBlocco(t.ctx, QStringLiteral("B"), {}, 0, 0, 0, 0, -1);
        auto tratto = std::make_unique<InfoEntita>();
        tratto->Entita = QChar(e::Linea);
        tratto->Est2 = 2;
        t.ctx.ListaBlocchi.push_back(std::move(tratto));
        const int k = cad::CreaEntitaBlocco(t.ctx, t.ctx.ListaEntita, QStringLiteral("B"), {}, 5, 5, 0, 1, 1, 1, 0, 0, -1, 0,
                                            0, 0, QLatin1Char(' '), 0, 20, 0);
        dividi(t, 6, 5, "3");
        EXPECT_EQ(t.ultima(), QStringLiteral("Impossibile dividere l'entità selezionata"));
        EXPECT_EQ(t.ctx.ListaEntita[k]->Selezionato, 0);
        EXPECT_TRUE(t.teste(e::Punto).empty());
    }
    {
        // Cancelled after the pick: the entity does not keep the reference mark.
        BancoModifica t;
        const int l = t.linea(0, 0, 10, 0, false);
        t.avvia(c::Dividi);
        t.clic(5, 0);
        EXPECT_EQ(t.ctx.ListaEntita[l]->Selezionato, 2);
        t.esc();
        EXPECT_EQ(t.ultima(), QStringLiteral("- Annullato -"));
        EXPECT_EQ(t.ctx.ListaEntita[l]->Selezionato, 0);
        EXPECT_EQ(t.ctx.Comando.Codice, 0);
    }
}

TEST(Dividi, TheMessageOfAKindThatCannotBeDivided)
{
    BancoModifica t;
    t.bordo(e::Area, {{{0, 0}, {10, 0}, {10, 10}}}, false);
    t.avvia(c::Dividi);
    t.clic(5, 0);
    t.digita(QStringLiteral("3"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Impossibile dividere l'entità selezionata"));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
}

TEST(Arrotonda, ThreePolylinesOfFiveSelectedAreFittedAndTheLinesStaySelected)
{
    BancoModifica t;
    for (int k = 0; k < 3; ++k)
        t.polilinea({{{0, 10.0 * k, 0}, {10, 10.0 * k, 0}, {10, 10.0 * k + 5, 0}}});
    t.linea(50, 0, 60, 0);
    t.linea(50, 10, 60, 10);
    t.avvia(c::Arrotonda);
    EXPECT_TRUE(t.scritto(QStringLiteral("ARROTONDA: Trovati 5")));
    EXPECT_EQ(t.ultima(), QStringLiteral("3 entità arrotondate - 2 entità ignorate"));
    EXPECT_EQ(t.ctx.ContatoreSelezione, 2);
    for (const InfoEntita *p : t.teste(e::Polilinea)) {
        EXPECT_EQ(p->Val2, 1);
        EXPECT_EQ(p->Selezionato, 0);
    }
    EXPECT_EQ(t.teste(e::Linea).front()->Selezionato, 1);
    ASSERT_TRUE(t.annulla());
    for (const InfoEntita *p : t.teste(e::Polilinea))
        EXPECT_EQ(p->Val2, 0);
}

TEST(Arrotonda, PicksAndWindowsCollectPolylinesOnlyThenTheRightButtonFitsThem)
{
    BancoModifica t;
    t.polilinea({{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}}, false);
    t.polilinea({{{0, 20, 0}, {10, 20, 0}, {10, 25, 0}}}, false);
    t.polilinea({{{0, 40, 0}, {10, 40, 0}, {10, 45, 0}}}, false);
    t.cerchio(5, 60, 2, false);
    t.avvia(c::Arrotonda);
    EXPECT_EQ(t.ultima(), QStringLiteral("ARROTONDA: Selezionare le polilinee"));
    t.clic(5, 0);
    EXPECT_EQ(t.ultima(), QStringLiteral("Trovato: 1"));
    t.clic(-5, 15);
    EXPECT_EQ(t.ultima(), QStringLiteral("Inserire il secondo punto"));
    t.mod.Elastico(250, 100, &t.b);
    t.clic(20, 70);
    EXPECT_EQ(t.ultima(), QStringLiteral("Trovati: 2"));
    t.clic(0, 0, 1);
    EXPECT_EQ(t.ultima(), QStringLiteral("3 entità arrotondate"));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
    // With nothing collected the right button says so.
    t.avvia(c::Arrotonda);
    t.esc();
    EXPECT_EQ(t.ultima(), QStringLiteral("Impossibile arrotondare le entità selezionate!"));
}

TEST(Arrotonda, TwoHundredFiftySixPolylinesAreASuccess)
{
    BancoModifica t;
    for (int k = 0; k < 256; ++k)
        t.polilinea({{{0, double(k), 0}, {10, double(k), 0}, {10, k + 0.5, 0}}});
    t.avvia(c::Arrotonda);
    EXPECT_EQ(t.ultima(), QStringLiteral("256 entità arrotondate"));
}

}  // namespace
