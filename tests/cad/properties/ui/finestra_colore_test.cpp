// The colour picker: its sample, swatches, logical buttons and code label; the picker from a
// property window and the simple one; command 501 with its undo step; the glyph of the colour
// buttons, pixel by pixel.

#include "finestre_prova.h"

#include "cad/properties/ui/comandi_impostazioni.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/pulsante_colore.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace cad;

struct FinestraColore : ::testing::Test, prova::FinestreProva {};

TEST_F(FinestraColore, SwatchesLogicalButtonsAndTheCodeLabel)
{
    TFinColore f;
    // Called by hand because the window is not opened in this test.
    f.FormShow();
    EXPECT_EQ(f.ColoreGrigio1->Campione.Colore, 0x424242);
    EXPECT_EQ(f.ColoreGrigio3->Campione.Colore, 0xC0C0C0);
    // isVisibleTo asks whether the button would show if the window did, so it works on a window
    // that is still closed.
    EXPECT_FALSE(f.ColoreDaBlocco->isVisibleTo(&f));
    // Colours are stored with red in the lowest byte, so 0x0000FF is red and 0xFFFF00 is cyan. The
    // style, not the number, marks the logical choices: by block also carries 0x0000FF. Cyan has
    // to come last, because the colour grid below is expected to start from it.
    const struct {
        QWidget *sorgente;
        StileCampione stile;
        std::int64_t colore;
        const char *etichetta;
    } casi[] = {{f.ColoreRosso, StileCampione::Pieno, 0x0000FF, "Codice colore: $000000FF"},
                {f.ColoreDaLayer, StileCampione::DaLayer, 0x000000, "Codice colore: DA LAYER"},
                {f.ColoreGrigio2, StileCampione::Pieno, 0x808080, "Codice colore: $00808080"},
                {f.ColoreDaBlocco, StileCampione::DaBlocco, 0x0000FF, "Codice colore: DA BLOCCO"},
                {f.ColoreCyan, StileCampione::Pieno, 0xFFFF00, "Codice colore: $00FFFF00"}};
    for (const auto &c : casi) {
        f.ImpostaColore(c.sorgente);
        EXPECT_EQ(f.Campione().Stile, c.stile) << c.etichetta;
        EXPECT_EQ(f.Campione().Colore, c.colore) << c.etichetta;
        EXPECT_EQ(f.LabelCode->text(), QString::fromLatin1(c.etichetta));
    }
    // Stands in for the colour grid and answers at once. The hook is static and shared by all
    // pickers, so it is cleared after use.
    TFinColore::GrigliaColori = [](std::int64_t inizio) {
        EXPECT_EQ(inizio, 0xFFFF00);
        return std::optional<std::int64_t>(0x102030);
    };
    f.ColorePersonaleClick();
    TFinColore::GrigliaColori = nullptr;
    EXPECT_EQ(f.LabelCode->text(), QStringLiteral("Codice colore: $00102030"));
}

TEST_F(FinestraColore, ThePickerGivesByLayerByBlockOrAColourOnlyOnOk)
{
    // Outside the window -1 means by layer and -2 by block. The third case picks white but
    // cancels, so the value must stay -2.
    const struct {
        std::int64_t inizio;
        bool blocco;
        const char *etichetta;
        std::function<void(TFinColore &)> scelta;
        int esito;
        std::int64_t atteso;
    } casi[] = {
        {0x00FF00, false, "Codice colore: $0000FF00", [](TFinColore &c) { c.ImpostaColore(c.ColoreDaLayer); }, kModaleOk, -1},
        {-1, false, "Codice colore: DA LAYER", [](TFinColore &c) { c.ImpostaColore(c.ColoreBlu); }, kModaleOk, 0xFF0000},
        {-2, true, "Codice colore: DA BLOCCO", [](TFinColore &c) { c.ImpostaColore(c.ColoreBianco); }, kModaleAnnulla, -2},
        {0x00FF00, true, "Codice colore: $0000FF00", [](TFinColore &c) { c.ImpostaColore(c.ColoreDaBlocco); }, kModaleOk, -2},
    };
    for (const auto &c : casi) {
        // The action is registered first because ScegliColore returns only after the window has
        // closed; the function runs on the open window and its return value is the result of the
        // dialog.
        poi<TFinColore>([&](TFinColore &f) {
            EXPECT_EQ(f.LabelCode->text(), QString::fromLatin1(c.etichetta));
            EXPECT_EQ(f.ColoreDaBlocco->isVisibleTo(&f), c.blocco);
            EXPECT_TRUE(f.ColoreDaLayer->isEnabled());
            c.scelta(f);
            return c.esito;
        });
        // ScegliColore changes its argument in place, so it gets a copy of the starting value.
        std::int64_t valore = c.inizio;
        EXPECT_EQ(ScegliColore(valore, true, c.blocco), c.esito == kModaleOk);
        EXPECT_EQ(valore, c.atteso) << c.etichetta;
    }
}

TEST_F(FinestraColore, TheSimplePickerOffersSolidColoursOnly)
{
    // The logical choices are hidden for this use, so the marker can only receive a real colour.
    poi<TFinColore>([](TFinColore &f) {
        EXPECT_FALSE(f.GruppoLogici->isVisibleTo(&f));
        EXPECT_FALSE(f.ColoreDaLayer->isVisibleTo(&f));
        f.ImpostaColore(f.ColoreGiallo);
        return kModaleOk;
    });
    std::int64_t marcatore = 0x00FF00;
    EXPECT_TRUE(ScegliColoreSemplice(marcatore));
    EXPECT_EQ(marcatore, 0x00FFFF);
    // The next showing has them again.
    TFinColore f;
    EXPECT_TRUE(f.GruppoLogici->isVisibleTo(&f));
    poi<TFinColore>([](TFinColore &) { return kModaleAnnulla; });
    // Cancelling answers false and leaves the yellow chosen before.
    EXPECT_FALSE(ScegliColoreSemplice(marcatore));
    EXPECT_EQ(marcatore, 0x00FFFF);
}

TEST_F(FinestraColore, CommandSetColourRecordsItsStepAndRedrawsTheButtons)
{
    ComandiImpostazioni comandi{ctx, &storia};
    int pulsanti = 0;
    comandi.AggiornaPulsanteColore = [&] { ++pulsanti; };
    poi<TFinColore>([](TFinColore &f) {
        EXPECT_EQ(f.LabelCode->text(), QStringLiteral("Codice colore: DA LAYER"));
        f.ImpostaColore(f.ColoreMagenta);
        return kModaleOk;
    });
    EXPECT_TRUE(comandi.Avvia(501));
    EXPECT_EQ(ctx.ColoreCorrente, 0xFF00FF);
    EXPECT_EQ(pulsanti, 1);
    // The step holds the colour from before the change, -1, which is what the undo at the end
    // restores.
    ASSERT_EQ(storia.Passi.size(), 1u);
    EXPECT_EQ(storia.Passi[0].Codice, -4);
    EXPECT_EQ(storia.Passi[0].ColoreCorrente, -1);
    poi<TFinColore>([](TFinColore &f) {
        f.ImpostaColore(f.ColoreNero);
        return kModaleAnnulla;
    });
    comandi.Avvia(501);
    // A cancelled picker changes neither the colour nor the number of undo steps.
    EXPECT_EQ(ctx.ColoreCorrente, 0xFF00FF);
    EXPECT_EQ(storia.Passi.size(), 1u);
    ComandoAnnulla(ctx, storia, nullptr);
    EXPECT_EQ(ctx.ColoreCorrente, -1);
}

TEST(GlifoColore, TheSwatchIsFilledWithTheColourAndByLayerHasItsOwnPicture)
{
    const QImage rosso = GlifoColore(0x0000FF);
    ASSERT_EQ(rosso.size(), QSize(20, 20));
    // The fill runs from pixel 3 to pixel 16 on the diagonal, with the frame at 2 and white at the
    // corner, so the points test both ends and the middle of the swatch.
    for (const QPoint p : {QPoint(10, 10), QPoint(3, 3), QPoint(16, 16)})
        EXPECT_EQ(QColor(rosso.pixel(p)), QColor(255, 0, 0)) << p.x() << "," << p.y();
    EXPECT_EQ(QColor(rosso.pixel(2, 2)), QColor(Qt::black));   // the frame
    EXPECT_EQ(QColor(rosso.pixel(0, 0)), QColor(Qt::white));   // outside the swatch
    // Shows the byte order: in 0xFF8000 the high byte is blue and the low one red, so the pixel is
    // red 0, green 0x80, blue 0xFF.
    EXPECT_EQ(QColor(GlifoColore(0xFF8000).pixel(10, 10)), QColor(0, 0x80, 0xFF));
    // Black is filled as any colour; by layer is the other picture.
    EXPECT_EQ(QColor(GlifoColore(0).pixel(10, 10)), QColor(Qt::black));
    // By layer must differ from a white swatch too, so that -1 cannot pass for an ordinary colour.
    EXPECT_EQ(GlifoColore(-1), ImmagineColoreDaLayer());
    EXPECT_NE(GlifoColore(-1), GlifoColore(0xFFFFFF));
}

}  // namespace
