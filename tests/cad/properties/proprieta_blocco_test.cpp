// The block reference's window without its widgets: scales and rotation through the user
// system and angle settings, the block name, and the north symbol's sector.

#include "disegno_layer.h"

#include "cad/draw/orientamento.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/properties/proprieta_blocco.h"

#include <numbers>

namespace {

using namespace cad;
constexpr double kPiBlocco = std::numbers::pi;

struct Blocchi : ::testing::Test, prova::DisegnoLayer {
    int nord = 0;
    void SetUp() override
    {
        layer(QStringLiteral("0"));
        nord = layer(QStringLiteral("^ORIENTAMENTO"));
        ctx.Impostazioni.DecimaliCoordinate = 2;
        ctx.Impostazioni.DecimaliAngoli = 3;
        ctx.Impostazioni.Angoli = {kPiBlocco / 180, 0, 0};
        for (const char *nome : {"PORTA", "^ORIENTAMENTO"})
            definizioneBlocco(nome);
    }
    InfoEntita riferimento(const char *nome, int layer)
    {
        InfoEntita r;
        r.Entita = QChar(entita::Blocco);
        r.Testo = QString::fromLatin1(nome);
        r.Layer = layer;
        r.Est2 = r.Nord2 = r.Quota2 = 1;
        return r;
    }
};

TEST_F(Blocchi, TheCompassSectorRotatesTheSymbolAndBecomesTheDrawingsSector)
{
    InfoEntita s = riferimento(" ^orientamento ", nord);
    ctx.SettoreNordCorrente = 0;
    ProprietaBlocco p = RiempiBlocco(ctx, s);
    ASSERT_TRUE(p.SimboloNord);
    EXPECT_EQ(p.Settore, 0);
    EXPECT_EQ(p.NomeBlocco, 1);
    EXPECT_TRUE(ModoOrientamento(QStringLiteral("+ ^ORIENTAMENTO"), QStringLiteral("^ORIENTAMENTO")));
    ScegliSettore(ctx, p, 2);
    EXPECT_EQ(p.Angolo.Testo, QStringLiteral("270.000"));
    ApplicaBlocco(ctx, p, s);
    EXPECT_NEAR(s.Ang1, 3 * kPiBlocco / 2, 1e-8);
    EXPECT_EQ(ctx.SettoreNordCorrente, 2);
    // The drawing's north read back from the symbol is the sector chosen.
    EXPECT_EQ(RiempiBlocco(ctx, s).Settore, 2);
    ctx.SettoreNordCorrente = -1;
    EXPECT_EQ(RiempiBlocco(ctx, s).Settore, 2);

    // Every sector points the arrow (the symbol's north, a quarter turn past its rotation) its way.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        ProprietaBlocco q = RiempiBlocco(ctx, s);
        ScegliSettore(ctx, q, k);
        ApplicaBlocco(ctx, q, s);
        EXPECT_EQ(ctx.SettoreNordCorrente, k);
        EXPECT_EQ(SettoreOrientamento(s.Ang1 + kPiBlocco / 2), k);
    }
    // In radians with 3 decimals the box shows 4.712, and the rotation stored is still exact.
    ctx.Impostazioni.Angoli = {1, 0, 0};
    ProprietaBlocco q = RiempiBlocco(ctx, s);
    ScegliSettore(ctx, q, 2);
    EXPECT_EQ(q.Angolo.Testo, QStringLiteral("4.712"));
    ApplicaBlocco(ctx, q, s);
    EXPECT_NEAR(s.Ang1, 3 * kPiBlocco / 2, 1e-8);
}

TEST_F(Blocchi, AnOrdinaryReferenceLeavesTheSectorAlone)
{
    ctx.SettoreNordCorrente = 3;
    const struct Caso {
        const char *nome;
        int layer;
    } casi[] = {{"^ORIENTAMENTO", 0}, {"PORTA", 1}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        InfoEntita r = riferimento(c.nome, c.layer == 1 ? nord : 0);
        ProprietaBlocco p = RiempiBlocco(ctx, r);
        EXPECT_FALSE(p.SimboloNord);
        p.Settore = 5;
        ApplicaBlocco(ctx, p, r);
        EXPECT_EQ(ctx.SettoreNordCorrente, 3);
    }
    EXPECT_FALSE(ModoOrientamento(QStringLiteral("+ ^ORIENTAMENTO"), QStringLiteral("PORTA")));
    EXPECT_FALSE(ModoOrientamento(QStringLiteral("+ 0"), QStringLiteral("^ORIENTAMENTO")));
}

TEST_F(Blocchi, ScalesThroughTheUserSystemAndTheRotationWithoutTheZeroDirection)
{
    InfoEntita r = riferimento("PORTA", 0);
    r.Est2 = 4, r.Nord2 = 1, r.Quota2 = 3;
    ctx.Impostazioni.Ucs = {true, 0, 0, 0, 0, 2, 2, 1};
    ProprietaBlocco p = RiempiBlocco(ctx, r);
    EXPECT_EQ(p.Scalax.Testo, QStringLiteral("2.00"));
    EXPECT_EQ(p.Scalay.Testo, QStringLiteral("0.50"));
    EXPECT_EQ(p.Scalaz.Testo, QStringLiteral("3.00"));
    ApplicaBlocco(ctx, p, r);
    EXPECT_EQ(r.Est2, 4);
    EXPECT_EQ(r.Nord2, 1);
    p.Scalay.Testo = QStringLiteral("1.5");
    ApplicaBlocco(ctx, p, r);
    EXPECT_EQ(r.Nord2, 3);

    // Zero direction north, counter-clockwise: the rotation 0 shows 0, not the user's value of
    // east; a quarter turn shows as the same turn less a whole one.
    ctx.Impostazioni.Ucs.Attivo = false;
    ctx.Impostazioni.Angoli = {kPiBlocco / 180, 1, 0};
    for (const auto &[angolo, mostrato] : {std::pair{0.0, "0.000"}, std::pair{kPiBlocco / 2, "-270.000"}}) {
        r.Ang1 = angolo;
        p = RiempiBlocco(ctx, r);
        EXPECT_EQ(p.Angolo.Testo, QLatin1String(mostrato));
        p.Angolo.Testo = QStringLiteral("45");
        ApplicaBlocco(ctx, p, r);
        EXPECT_NEAR(r.Ang1, kPiBlocco / 4, 1e-8);
    }
}

TEST_F(Blocchi, ANameNotAmongTheDefinitionsIsKept)
{
    InfoEntita r = riferimento("FINESTRA", 0);
    ProprietaBlocco p = RiempiBlocco(ctx, r);
    EXPECT_EQ(p.NomeBlocco, -1);
    EXPECT_EQ(p.NomiBlocchi, (QStringList{QStringLiteral("PORTA"), QStringLiteral("^ORIENTAMENTO")}));
    ApplicaBlocco(ctx, p, r);
    EXPECT_EQ(r.Testo, QStringLiteral("FINESTRA"));
    p.NomeBlocco = 0;
    ApplicaBlocco(ctx, p, r);
    EXPECT_EQ(r.Testo, QStringLiteral("PORTA"));
}

}  // namespace
