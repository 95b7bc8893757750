// The thermal element commands and their symbols on the recording canvas.

#include "banco_elementi.h"

#include "cad/building/simboli_elementi.h"
#include "cad/draw/rigenerazione.h"

namespace {

using namespace cad;
using prova::BancoElementi;

// The tolerance is far below a pixel, so points that come from clicks must be chosen on whole
// pixels, that is multiples of 0.01 m.
void expectPunti(const InfoEntita &r, double e1, double n1, double e2, double n2)
{
    EXPECT_NEAR(r.Est1, e1, 1e-9);
    EXPECT_NEAR(r.Nord1, n1, 1e-9);
    EXPECT_NEAR(r.Est2, e2, 1e-9);
    EXPECT_NEAR(r.Nord2, n2, 1e-9);
}

TEST(ComandoMuro, ClicArretranoIlPezzoSuccessivoDigitatiNo)
{
    BancoElementi c;
    c.avvia(codice_comando::Muro);
    EXPECT_EQ(c.ultima(), QStringLiteral("MURO: Inserire il primo punto (e,n,q)"));
    // The first click only fixes the start and each later one closes a wall, so three clicks give
    // two walls.
    c.clic(0, 0);
    c.clic(4, 0);
    c.clic(4, 3);
    auto muri = c.teste(entita::Muro);
    ASSERT_EQ(muri.size(), 2u);
    expectPunti(*muri[0], 0, 0, 4, 0);
    expectPunti(*muri[1], 3.75, 0, 4, 3);  // B' 0.25 before B along A-B
    EXPECT_DOUBLE_EQ(muri[0]->Val1, 0.5);
    EXPECT_EQ(c.ctx.Comando.Codice, codice_comando::Muro);  // chains until cancelled
    // Button 1 ends the chain; the walls already drawn stay in the list.
    c.clic(0, 0, 1);
    EXPECT_EQ(c.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(c.ctx.Comando.Codice, 0);
    EXPECT_EQ(c.teste(entita::Muro).size(), 2u);

    // The same three points typed: the second wall starts at the corner itself, at 4 and not at
    // 3.75. The unreadable fourth point is refused and adds no wall.
    BancoElementi d;
    d.avvia(codice_comando::Muro);
    d.digita(QStringLiteral("0,0"));
    d.digita(QStringLiteral("4,0"));
    d.digita(QStringLiteral("4,3"));
    d.digita(QStringLiteral("x,3"));
    EXPECT_EQ(d.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    muri = d.teste(entita::Muro);
    ASSERT_EQ(muri.size(), 2u);
    expectPunti(*muri[1], 4, 0, 4, 3);

    // Fictitious walls keep the corner even when they are clicked, so the shift of half the
    // thickness belongs to clicked real walls.
    BancoElementi f;
    f.avvia(codice_comando::MuroFittizio);
    f.clic(0, 0);
    f.clic(4, 0);
    f.clic(4, 3);
    auto fittizi = f.teste(entita::MuroFittizio);
    ASSERT_EQ(fittizi.size(), 2u);
    expectPunti(*fittizi[1], 4, 0, 4, 3);
}

TEST(ComandoMuro, SimboloSullaTela)
{
    BancoElementi c;
    c.avvia(codice_comando::Muro);
    // Drops whatever starting the command drew, so the checks below see only what the two clicks
    // draw.
    c.canvas.Chiamate.clear();
    c.clic(0, 0);
    c.clic(4, 0);
    // The outline 0.5 wide around the axis, the axis dotted.
    EXPECT_TRUE(c.linea(0, 0.25, 4, 0.25));
    EXPECT_TRUE(c.linea(0, -0.25, 4, -0.25));
    EXPECT_TRUE(c.linea(0, -0.25, 0, 0.25));
    EXPECT_TRUE(c.linea(4, -0.25, 4, 0.25));
    // linea looks for a solid pen by default, so a dotted axis does not match here.
    EXPECT_FALSE(c.linea(0, 0, 4, 0));
}

TEST(ComandoMuro, LayerTermodinamicaUnaVolta)
{
    BancoElementi c;
    // Each start makes the thermal layer current. The commands are left unfinished on purpose of
    // the count: the first start adds the layer and the next two must find it again.
    c.avvia(codice_comando::Muro);
    c.avvia(codice_comando::PortaElemento);
    c.avvia(codice_comando::Pilastro);
    int quanti = 0;
    for (const DatiLayer &l : c.ctx.ListaLayer)
        quanti += l.Nome == QStringLiteral("TERMODINAMICA");
    EXPECT_EQ(quanti, 1);
    EXPECT_EQ(c.ctx.ListaLayer[std::size_t(c.ctx.LayerCorrente)].Nome, QStringLiteral("TERMODINAMICA"));
    EXPECT_EQ(c.ctx.ListaLayer[std::size_t(c.ctx.LayerCorrente)].Colore, 8421504);
    // The axis order is read when a command starts, so the change shows in the next prompt.
    c.ctx.Impostazioni.AsseNordPrima = 1;
    c.avvia(codice_comando::FinestraElemento);
    EXPECT_EQ(c.ultima(), QStringLiteral("FINESTRA: Inserire il punto di inserimento  (n,e,q)"));
}

// Gives each test a real wall 0.30 thick along the east axis from 0 to 10. It is made directly,
// without a command, and is entry 0 of ListaEntita.
struct Apertura : ::testing::Test {
    BancoElementi c;
    void SetUp() override
    {
        CreaEntitaMuro(c.ctx, 0, -1, -1, 0, 40, 0, QLatin1Char(' '), 0, 0, 0.30, 0, 0, 10, 0, 0, 0);
        c.canvas.Chiamate.clear();
    }
};

TEST_F(Apertura, FinestraECliccataSulMuro)
{
    c.avvia(codice_comando::FinestraElemento);
    // One pixel off the axis is still a hit, and the window lands on the axis itself: north 0, not
    // 0.01. Its width of 2 is centred on the click, from 3 to 5, and Val1 takes the thickness of
    // the wall.
    c.clic(4, 0.01);
    const auto f = c.teste(entita::Finestra);
    ASSERT_EQ(f.size(), 1u);
    expectPunti(*f[0], 3, 0, 5, 0);
    EXPECT_DOUBLE_EQ(f[0]->Val1, 0.30);
    EXPECT_DOUBLE_EQ(f[0]->Val2, 1.4);
    EXPECT_EQ(c.ctx.Comando.Codice, 0);
    EXPECT_TRUE(c.testi().contains(QStringLiteral("2.00")));
    EXPECT_TRUE(c.testi().contains(QStringLiteral("1.40")));
    EXPECT_TRUE(c.linea(3, 0, 5, 0));
    EXPECT_TRUE(c.linea(4, -0.30, 4, 0.30));  // across the middle, twice the thickness
}

TEST_F(Apertura, PortaCliccataEDigitata)
{
    c.avvia(codice_comando::PortaElemento);
    c.clic(4, 0);
    auto p = c.teste(entita::Porta);
    ASSERT_EQ(p.size(), 1u);
    // A clicked door is 1.10 wide, so it reaches 0.55 to each side of 4.
    expectPunti(*p[0], 3.45, 0, 4.55, 0);
    EXPECT_DOUBLE_EQ(p[0]->Val2, 2.1);
    EXPECT_TRUE(c.testi().contains(QStringLiteral("1.10")));
    EXPECT_TRUE(c.testi().contains(QStringLiteral("2.10")));
    EXPECT_EQ(c.ctx.Comando.Codice, 0);

    c.avvia(codice_comando::FinestraElemento);
    // The comma parts the coordinates, so decimals take a point. Centred on 1.5, the window runs
    // from 0.5 to 2.5.
    c.digita(QStringLiteral("1.5,0"));
    const auto f = c.teste(entita::Finestra);
    ASSERT_EQ(f.size(), 1u);
    expectPunti(*f[0], 0.5, 0, 2.5, 0);

    c.avvia(codice_comando::PortaElemento);
    c.digita(QStringLiteral("7,0"));
    p = c.teste(entita::Porta);
    ASSERT_EQ(p.size(), 2u);
    // A typed door is 2 wide, from 6 to 8 around 7, where the clicked one was 1.10.
    expectPunti(*p[1], 6, 0, 8, 0);
    EXPECT_EQ(c.ctx.Comando.Codice, codice_comando::PortaElemento);  // a typed point keeps the command
    c.digita(QStringLiteral("niente"));
    EXPECT_EQ(c.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
}

TEST_F(Apertura, LontanoFittizioOCongelatoNonCreaNulla)
{
    // One start serves all the clicks below, because a click that finds no usable wall leaves the
    // command running.
    c.avvia(codice_comando::FinestraElemento);
    c.clic(4, 0.2);  // 20 pixels from the axis
    EXPECT_TRUE(c.teste(entita::Finestra).empty());
    EXPECT_EQ(c.ctx.Comando.Codice, codice_comando::FinestraElemento);
    // Entry 0 is the wall of the fixture. The next click falls right on its axis, so only the
    // frozen state can make it fail.
    c.ctx.ListaEntita[0]->Congelato = 1;
    c.clic(4, 0);
    EXPECT_TRUE(c.teste(entita::Finestra).empty());
    CreaEntitaMuroFittizio(c.ctx, 0, -1, -1, 0, 41, 0, QLatin1Char(' '), 0, 0, 0.5, 0, 5, 10, 0, 5, 0);
    c.clic(4, 5);
    EXPECT_TRUE(c.teste(entita::Finestra).empty());
    EXPECT_EQ(c.ctx.Comando.Codice, codice_comando::FinestraElemento);
    c.clic(4, 5, 1);
    EXPECT_EQ(c.ctx.Comando.Codice, 0);
}

TEST_F(Apertura, PilastroERigenerazioneConISimboli)
{
    c.avvia(codice_comando::Pilastro);
    c.clic(4, 0);
    const auto p = c.teste(entita::Pilastro);
    ASSERT_EQ(p.size(), 1u);
    expectPunti(*p[0], 3, 0, 5, 0);
    // The regeneration draws the symbols once they are installed, else plain segments.
    InstallaSimboloElementoTermico(nullptr);
    // Cleared before each regeneration, or segments recorded earlier could satisfy the checks that
    // follow.
    c.canvas.Chiamate.clear();
    RigeneraDisegno(c.b, true);
    EXPECT_TRUE(c.linea(0, 0, 10, 0));
    EXPECT_FALSE(c.linea(0, 0.15, 10, 0.15));
    InstallaSimboliElementi();
    c.canvas.Chiamate.clear();
    RigeneraDisegno(c.b, true);
    // With the symbols installed the wall shows its two faces, half of 0.30 to each side of the
    // axis.
    EXPECT_TRUE(c.linea(0, 0.15, 10, 0.15));
    EXPECT_TRUE(c.linea(0, -0.15, 10, -0.15));
    // The installed symbol is not tied to this drawing, so it is removed again to keep it from
    // reaching other tests.
    InstallaSimboloElementoTermico(nullptr);
}

TEST(SimboloPorta, CernieraEtichetteDalLatoGiusto)
{
    BancoElementi c;
    // Eastward: hinge at the start, the leaf at 30 degrees.
    DisegnaSimboloPorta(c.b, PennaCopia, -2, 0, 0, 2.1, 0.3, 0, 2, 0, 1);
    // The leaf is 1 long: from (1, 0) it ends at about (1.866, 0.5).
    EXPECT_TRUE(c.linea(1, 0, 1 + std::cos(M_PI / 6), std::sin(M_PI / 6)));
    c.canvas.Chiamate.clear();
    // Southward: hinge at the end point, the leaf turned back from it.
    DisegnaSimboloPorta(c.b, PennaCopia, -2, 0, 0, 2.1, 0.3, 1, 0, 2, 0);
    // Again a leaf of length 1, from (0, 1) to about (-0.5, 1.866). The canvas was cleared in
    // between, so the two texts counted next are those of this door alone.
    EXPECT_TRUE(c.linea(0, 1, -0.5, 1 + std::sin(M_PI / 3)));
    EXPECT_EQ(c.canvas.DiTipo(ChiamataCanvas::Testo).size(), 2u);
}

}  // namespace
