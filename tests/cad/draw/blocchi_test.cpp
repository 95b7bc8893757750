#include "cad/draw/blocchi.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

void linea(cad::ListaRecord &lista, double e1, double n1, double e2, double n2)
{
    auto r = std::make_unique<cad::InfoEntita>();
    r->Entita = QChar(cad::entita::Linea);
    r->Est1 = e1, r->Nord1 = n1, r->Est2 = e2, r->Nord2 = n2;
    lista.push_back(std::move(r));
}

TEST(Blocchi, DefinitionsByNameAndDuplicatesRefused)
{
    cad::ContestoDisegno ctx;
    EXPECT_FALSE(cad::CreaDefinizioneBlocco(ctx, QStringLiteral(" porta "), QStringLiteral("Battente"), 0, 1, 2, 3, 0));
    linea(ctx.ListaBlocchi, 0, 0, 1, 0);
    EXPECT_FALSE(cad::CreaDefinizioneBlocco(ctx, QStringLiteral("FINESTRA"), QString(), 0, 0, 0, 0, 0x808080));
    EXPECT_TRUE(cad::CreaDefinizioneBlocco(ctx, QStringLiteral("Porta"), QString(), 0, 0, 0, 0, 0));
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Il blocco Porta non è stato caricato perchè già presente!"));
    ASSERT_EQ(ctx.ListaBlocchi.size(), 3u);
    EXPECT_EQ(ctx.ListaBlocchi[0]->Testo, QStringLiteral("porta"));  // trimmed, its case kept
    EXPECT_EQ(ctx.ListaBlocchi[0]->Descrizione, QStringLiteral("Battente"));
    EXPECT_DOUBLE_EQ(ctx.ListaBlocchi[0]->Quota1, 3);
    EXPECT_EQ(cad::CercaDefinizioneBlocco(ctx.ListaBlocchi, QStringLiteral("finestra")), 2);
    EXPECT_EQ(cad::CercaDefinizioneBlocco(ctx.ListaBlocchi, QStringLiteral("ALTRO")), -1);

    cad::EliminaDefinizioneBlocco(ctx, QStringLiteral("porta"));
    ASSERT_EQ(ctx.ListaBlocchi.size(), 1u);  // with its line
    EXPECT_EQ(ctx.ListaBlocchi[0]->Testo, QStringLiteral("FINESTRA"));
}

TEST(Blocchi, ReferencesTakeAHandleAndOpenTheirUndoStep)
{
    cad::ContestoDisegno ctx;
    std::vector<std::pair<int, int>> passi;
    ctx.IniziaPassoUndo = [&](int gruppo, int codice) { passi.emplace_back(gruppo, codice); };
    const int i = cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QStringLiteral("Porta"), QString(), 1, 2, 3, 2, 1, 1,
                                        kPi / 2, 0, -1, 0, 0, 0, QLatin1Char(' '), 0, 20, 5);
    const cad::InfoEntita &r = *ctx.ListaEntita[i];
    EXPECT_EQ(r.Entita, QChar(cad::entita::Blocco));
    EXPECT_EQ(r.Gestore, 1);
    EXPECT_DOUBLE_EQ(r.Est2, 2);
    EXPECT_EQ(passi, (std::vector<std::pair<int, int>>{{5, 20}}));
    EXPECT_TRUE(cad::BloccoUsatoNelDisegno(ctx, QStringLiteral("PORTA")));
}

TEST(Blocchi, TransformScalesTurnsThenMoves)
{
    struct Caso {
        double e, n, q, sx, sy, sz, rot, attesoE, attesoN, attesoQ;
    };
    for (const Caso &c : {Caso{1, 0, 1, 1, 1, 1, 0, 11, 20, 1}, Caso{1, 0, 0, 2, 1, 1, kPi / 2, 10, 22, 0},
                          Caso{1, 1, 2, -1, 1, 3, 0, 9, 21, 6}, Caso{0, 0, 0, 5, 5, 5, 1, 10, 20, 0}}) {
        double e = c.e, n = c.n, q = c.q;
        cad::TrasformaPuntoBlocco(e, n, q, 10, 20, 0, c.sx, c.sy, c.sz, c.rot);
        EXPECT_NEAR(e, c.attesoE, 1e-12);
        EXPECT_NEAR(n, c.attesoN, 1e-12);
        EXPECT_NEAR(q, c.attesoQ, 1e-12);
    }
}

TEST(Blocchi, ReferenceExtentsHoldTheOriginUnlessModeZero)
{
    cad::ContestoDisegno ctx;
    cad::CreaDefinizioneBlocco(ctx, QStringLiteral("LONTANO"), QString(), 0, 50, 50, 0, 0);  // the base point plays no part
    linea(ctx.ListaBlocchi, 10, 10, 12, 11);
    cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QStringLiteral("lontano"), QString(), 100, 0, 0, 1, 1, 1, 0, 0, -1, 0, 0, 0,
                          QLatin1Char(' '), 0, 0, 0);
    const cad::Estensione &e = ctx.Vista.EstensioneDisegno;
    cad::AggiornaEstensioneBlocco(ctx, 0, 0);
    EXPECT_DOUBLE_EQ(e.MinEst, 110);
    EXPECT_DOUBLE_EQ(e.MaxEst, 112);
    EXPECT_DOUBLE_EQ(e.MinNord, 10);

    cad::AggiornaEstensioneBlocco(ctx, 0, 1);
    EXPECT_DOUBLE_EQ(e.MinEst, 100);  // the block origin on the insertion point
    EXPECT_DOUBLE_EQ(e.MaxNord, 11);

    ctx.Vista.EstensioneDisegno = {-5, -5, 0, 0, 0, 0};
    cad::AggiornaEstensioneBlocco(ctx, 0, 2);
    EXPECT_DOUBLE_EQ(e.MinEst, -5);
    EXPECT_DOUBLE_EQ(e.MaxEst, 112);

    // A reference whose definition is missing leaves the extents.
    ctx.ListaEntita[0]->Testo = QStringLiteral("NESSUNO");
    cad::AggiornaEstensioneBlocco(ctx, 0, 1);
    EXPECT_DOUBLE_EQ(e.MinEst, -5);
}

}  // namespace
