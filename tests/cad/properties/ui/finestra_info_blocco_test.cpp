// The block reference's window driven as a user would: the compass of the north symbol, the
// normal layout, the by-block colour, the checks of its boxes, and "Imposta orientamento"
// opening the compass through the properties walk.

#include "finestre_prova.h"

#include "cad/commands/comando_orientamento.h"
#include "cad/properties/percorso_proprieta.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/finestra_info_blocco.h"
#include "cad/properties/ui/mostra_proprieta.h"
#include "cad/properties/ui/pulsante_colore.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <numbers>

namespace {

using namespace cad;
constexpr double kPiFinestra = std::numbers::pi;

// One normal block and one north symbol are defined, so that a test can place either on the north
// layer. Windows are answered by functions queued with poi, which run when the code under test
// opens a window of that type; their return value stands for the window's result.
struct FinestraBlocco : ::testing::Test, prova::FinestreProva {
    FinestreProprietaQt finestre;
    int nord = 0;
    void SetUp() override
    {
        layer(QStringLiteral("0"));
        nord = layer(QStringLiteral("^ORIENTAMENTO"));
        ctx.Impostazioni.DecimaliCoordinate = 2;
        ctx.Impostazioni.DecimaliAngoli = 3;
        // The first value is the radians in one degree, so the windows show degrees while Ang1
        // stays in radians: 270.000 in the box is 3 pi / 2 in the entity.
        ctx.Impostazioni.Angoli = {kPiFinestra / 180, 0, 0};
        for (const char *nome : {"PORTA", "^ORIENTAMENTO"})
            definizioneBlocco(nome);
    }
    int riferimento(const char *nome, int layer, std::int64_t colore = -1)
    {
        const int i = entita(entita::Blocco, layer, 1, 0, colore);
        InfoEntita &r = *ctx.ListaEntita[std::size_t(i)];
        r.Testo = QString::fromLatin1(nome);
        // The three scale factors, with X different from the others so that a mix-up of axes would
        // show.
        r.Est2 = 4, r.Nord2 = 1, r.Quota2 = 1;
        // Has to agree with the entity's own selection flag; a test that wants nothing selected
        // resets both.
        ctx.ContatoreSelezione = 1;
        return i;
    }
    static bool grassetto(const QPushButton *b) { return b->font().bold(); }
};

// The compass has eight sectors of 45 degrees counted clockwise from north, and the symbol's angle
// runs the other way. East is sector 2, so the angle is 360 - 2 x 45 = 270 degrees.
TEST_F(FinestraBlocco, TheEastButtonPointsNorthEastAndTheWindowReopensOnIt)
{
    const int s = riferimento("^ORIENTAMENTO", nord);
    ctx.SettoreNordCorrente = 0;
    // Only queued here; it runs inside ModificaProprietaSelezionate below, so the checks on the
    // stored entity have to come after that call.
    poi<TFinInfoBlocco>([](TFinInfoBlocco &f) {
        EXPECT_TRUE(f.InOrientamento());
        EXPECT_FALSE(f.GBOrientamento->isHidden());
        EXPECT_TRUE(f.Angolo->isHidden());
        EXPECT_TRUE(f.GBVarie->isHidden());
        EXPECT_FALSE(f.Layer->isEnabled());
        EXPECT_FALSE(f.NomeBlocco->isEnabled());
        EXPECT_EQ(f.BBNord->text(), QStringLiteral("NORD"));
        f.BBEst->click();
        EXPECT_EQ(f.BBEst->text(), QStringLiteral("NORD"));
        EXPECT_TRUE(grassetto(f.BBEst));
        EXPECT_FALSE(grassetto(f.BBNord));
        EXPECT_TRUE(f.BBNord->text().isEmpty());
        // The hidden angle box still follows the compass buttons.
        EXPECT_EQ(f.Angolo->text(), QStringLiteral("270.000"));
        f.ChiudiButton->click();
        return f.result();
    });
    ModificaProprietaSelezionate(ctx, finestre, 0, 0);
    EXPECT_NEAR(r(s).Ang1, 3 * kPiFinestra / 2, 1e-8);
    EXPECT_EQ(ctx.SettoreNordCorrente, 2);

    // The second opening must start from the state the first one left, hence the bold east button.
    // South-west is sector 5, 225 degrees clockwise.
    poi<TFinInfoBlocco>([](TFinInfoBlocco &f) {
        EXPECT_TRUE(grassetto(f.BBEst));
        f.BBSO->click();
        f.BtChiudi->click();
        return f.result();
    });
    ModificaProprietaSelezionate(ctx, finestre, 0, 0);
    EXPECT_EQ(ctx.SettoreNordCorrente, 5);
    EXPECT_TRUE(finestre.SalvaRichiesto);
}

// The block's name, and not its layer, decides the layout: PORTA sits on the north layer and still
// gets the ordinary boxes. The current sector starts at 3 so that an unwanted write to it would
// show.
TEST_F(FinestraBlocco, AnotherBlockOnTheNorthLayerOpensTheNormalLayout)
{
    const int b = riferimento("PORTA", nord, -2);
    ctx.SettoreNordCorrente = 3;
    // The user coordinate system scales X by 2, so the box shows 4 / 2 = 2.00 and closing must
    // bring Est2 back to 4.
    ctx.Impostazioni.Ucs = {true, 0, 0, 0, 0, 2, 1, 1};
    poi<TFinInfoBlocco>([this](TFinInfoBlocco &f) {
        EXPECT_FALSE(f.InOrientamento());
        EXPECT_TRUE(f.GBOrientamento->isHidden());
        EXPECT_FALSE(f.Angolo->isHidden());
        EXPECT_TRUE(f.NomeBlocco->isEnabled());
        EXPECT_EQ(f.Scalax->text(), QStringLiteral("2.00"));
        // Both sides are converted to one format because QImage equality also compares the format.
        EXPECT_EQ(f.Colore->icon().pixmap(20, 20).toImage().convertToFormat(QImage::Format_RGB32),
                  GlifoColore(-2).convertToFormat(QImage::Format_RGB32));
        const auto prima = risposte.mostrati.size();
        f.Scalay->setText(QStringLiteral("x"));
        // setText does not emit editingFinished, so leaving the box has to be simulated.
        emit f.Scalay->editingFinished();
        EXPECT_EQ(risposte.mostrati.size(), prima + 1);
        f.Scalay->setText(QStringLiteral("3"));
        // By layer, then by block again through the picker.
        poi<TFinColore>([](TFinColore &c) {
            EXPECT_FALSE(c.ColoreDaBlocco->isHidden());
            c.ImpostaColore(c.ColoreDaLayer);
            return int(TFinColore::kRisultatoOk);
        });
        // Opens the picker while the block window is still running, so its answer had to be queued
        // just before the click.
        f.Colore->click();
        // -1 stands for by layer and -2 for by block.
        EXPECT_EQ(f.LeggiComuni().Colore, -1);
        poi<TFinColore>([](TFinColore &c) {
            c.ImpostaColore(c.ColoreDaBlocco);
            return int(TFinColore::kRisultatoOk);
        });
        f.Colore->click();
        f.ChiudiButton->click();
        return f.result();
    });
    ModificaProprietaSelezionate(ctx, finestre, 121, 0);
    EXPECT_EQ(testiMostrati().value(0), QStringLiteral("Valore non valido"));
    EXPECT_EQ(r(b).Est2, 4);
    EXPECT_EQ(r(b).Nord2, 3);
    EXPECT_EQ(r(b).Colore, -2);
    EXPECT_EQ(ctx.SettoreNordCorrente, 3);
    EXPECT_FALSE(finestre.SalvaRichiesto);
}

TEST_F(FinestraBlocco, ImpostaOrientamentoOpensTheCompassOfThePlacedSymbol)
{
    const int s = riferimento("^ORIENTAMENTO", nord);
    // Undoes the selection made by riferimento(): the command has to find the symbol without the
    // user's help.
    ctx.ListaEntita[std::size_t(s)]->Selezionato = 0;
    ctx.ContatoreSelezione = 0;
    SimboloOrientamento o(ctx);
    // Connects the command to the same properties walk the other tests call directly.
    o.ModificaProprietaSelezionate = [this](int codice, int gruppo) {
        ModificaProprietaSelezionate(ctx, finestre, codice, gruppo);
    };
    poi<TFinInfoBlocco>([](TFinInfoBlocco &f) {
        EXPECT_TRUE(f.InOrientamento());
        // Sector 7 gives 360 - 7 x 45 = 45 degrees, the pi / 4 checked below.
        f.Settori[7]->click();
        f.ChiudiButton->click();
        return f.result();
    });
    o.ComandoImpostaOrientamento(nullptr);
    EXPECT_EQ(titoli.size(), 1);
    EXPECT_EQ(ctx.SettoreNordCorrente, 7);
    EXPECT_NEAR(r(s).Ang1, kPiFinestra / 4, 1e-8);
    // The symbol is left unselected, as it was before the command.
    EXPECT_EQ(r(s).Selezionato, 0);
    // The change is one undo step of its own.
    ASSERT_EQ(storia.Copie.size(), 1u);
    // The history holds the entity as it was before the change, with its angle still 0.
    EXPECT_EQ(storia.Copie[0].Entita.Ang1, 0);
}

}  // namespace
