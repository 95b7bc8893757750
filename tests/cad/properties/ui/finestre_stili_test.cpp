// The line-type, point-style, units and hatch-style windows through their commands.

#include "finestre_prova.h"

#include "cad/properties/ui/comandi_impostazioni.h"
#include "cad/properties/ui/finestra_tipo_linea.h"
#include "cad/properties/ui/finestre_stili.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <numbers>

namespace {

using namespace cad;

// Each test queues the steps of a window, runs its command through `comandi` and then checks the
// values in ctx, those written to the settings file and the code of the step left in `storia`. The
// command's two callbacks only count here, so a test can tell whether a redraw or a refresh of the
// lists was asked for.
struct FinestreStili : ::testing::Test, prova::FinestreProva {
    ComandiImpostazioni comandi{ctx, &storia};
    int rigenerazioni = 0, elenchi = 0;
    void SetUp() override
    {
        layer(QStringLiteral("0"));
        comandi.Rigenera = [this](bool) { ++rigenerazioni; };
        comandi.AggiornaElenchi = [this] { ++elenchi; };
    }
};

TEST_F(FinestreStili, LineTypeByLayerScaleRefusedAndASecondFileAppended)
{
    // -1 means "Da Layer" and values from 0 up are rows of the line-type list. The list of entries
    // puts "Da Layer" first, which is why the last check of this test looks up the value plus one:
    // -1 + 1 = 0.
    ctx.TipoLineaCorrente = -1;
    const QString altro = scrivi(QStringLiteral("ALTRE.LIN"), "*PUNTI,. . .\nA,0,-0.5\n");
    file.push_back(altro);
    poi<TFinTipoLinea>([](TFinTipoLinea &t) {
        EXPECT_EQ(t.TipoLineaSelezionato->text(), QStringLiteral("Da Layer"));
        EXPECT_TRUE(t.DaLayerButton->isEnabled());
        EXPECT_EQ(t.Fattore->text(), QStringLiteral("1.0000"));
        t.CaricaButtonClick();
        // The new type is appended to the two already there, so PUNTI lands on row 2 and the rows
        // in use keep their numbers.
        EXPECT_EQ(t.ElencoTipoLinea->count(), 3);
        // The name fills the first 28 characters of the row, padded with blanks, so it is cut out
        // and trimmed before the comparison.
        EXPECT_EQ(t.ElencoTipoLinea->item(2)->text().left(28).trimmed(), QStringLiteral("PUNTI"));
        t.ElencoTipoLineaClick(2);
        t.Fattore->setText(QStringLiteral("0"));
        // A factor of 0 is refused with the message checked below. The window stays open and the
        // next OK, with 0.5, is accepted.
        t.OkButtonClick();
        EXPECT_EQ(t.result(), 0);  // still open
        t.Fattore->setText(QStringLiteral("0.5"));
        t.OkButtonClick();
        return t.result();
    });
    comandi.Avvia(502);
    EXPECT_EQ(testiMostrati(), QStringList{QStringLiteral("Il fattore di ingrandimento non può essere negativo")});
    EXPECT_EQ(ctx.TipoLineaCorrente, 2);
    EXPECT_EQ(ctx.Impostazioni.ScalaTipoLinea, 0.5);
    // The settings keep the path of the file loaded, not the name of the line type chosen.
    EXPECT_EQ(ini("TIPOLINEA", "Nome"), altro);
    EXPECT_EQ(ini("TIPOLINEA", "Scala"), QStringLiteral("0.5"));
    EXPECT_EQ(storia.Passi.back().Codice, -5);
    EXPECT_EQ(rigenerazioni, 1);
    EXPECT_EQ(elenchi, 2);  // after the load, and at the end

    poi<TFinTipoLinea>([](TFinTipoLinea &t) {
        EXPECT_EQ(t.TipoLineaSelezionato->text(), QStringLiteral("PUNTI"));
        // A row is chosen first so that "Da Layer" has a choice to replace: the last one made
        // before OK counts.
        t.ElencoTipoLineaClick(1);
        t.DaLayerButtonClick();
        t.OkButtonClick();
        return t.result();
    });
    comandi.Avvia(502);
    EXPECT_EQ(ctx.TipoLineaCorrente, -1);
    EXPECT_EQ(ctx.VociElencoTipiLinea().value(ctx.TipoLineaCorrente + 1), QStringLiteral("Da Layer"));
}

TEST_F(FinestreStili, PointStyleSizesInPixelsAndMetres)
{
    poi<TFinStilePunto>([](TFinStilePunto &f) {
        EXPECT_EQ(f.Stili.size(), 20u);
        EXPECT_TRUE(f.Metri->isChecked());  // the default -1: one metre
        EXPECT_EQ(f.Dimensione->text(), QStringLiteral("1.0000"));
        // Stili is looked up by display code and not by position: it has 20 entries, and 66 is the
        // code that ends up in TipoPunto.
        f.Stili.at(66)->click();
        f.Pixel->setChecked(true);
        // Half a pixel is refused because a size in pixels must be at least one. The 2.7 that
        // follows is accepted and cut to 2, not rounded to 3.
        f.Dimensione->setText(QStringLiteral("0.5"));
        f.OkButtonClick();
        f.Dimensione->setText(QStringLiteral("2.7"));
        f.OkButtonClick();
        return f.result();
    });
    comandi.Avvia(503);
    EXPECT_EQ(ctx.Impostazioni.TipoPunto, 66);
    // The sign of ScalaPunto carries the unit: a positive value is in pixels, a negative one in
    // metres. So 2 is two pixels, and the 0.25 metres entered in the next run are stored as -0.25.
    EXPECT_EQ(ctx.Impostazioni.ScalaPunto, 2);
    EXPECT_EQ(ini("PUNTO", "Scala"), QStringLiteral("2"));
    EXPECT_EQ(testiMostrati(), QStringList{QStringLiteral("La dimensione in pixel deve essere intera e maggiore di zero")});
    poi<TFinStilePunto>([](TFinStilePunto &f) {
        EXPECT_TRUE(f.Pixel->isChecked());
        EXPECT_EQ(f.StileScelto(), 66);
        f.Metri->setChecked(true);
        f.Dimensione->setText(QStringLiteral("0.25"));
        f.OkButtonClick();
        return f.result();
    });
    comandi.Avvia(503);
    EXPECT_EQ(ctx.Impostazioni.ScalaPunto, -0.25);
    EXPECT_EQ(ini("PUNTO", "Scala"), QStringLiteral("-0.25"));
    EXPECT_EQ(ini("PUNTO", "Tipo"), QStringLiteral("66"));
    EXPECT_EQ(storia.Passi.back().Codice, -6);
    // One redraw for each of the two accepted runs; the refused OK in the first asked for none.
    EXPECT_EQ(rigenerazioni, 2);

    // A display code the window does not offer (a hand-made CAD.INI) is kept unless one is chosen.
    ctx.Impostazioni.TipoPunto = 5;
    poi<TFinStilePunto>([](TFinStilePunto &f) {
        f.OkButtonClick();
        return f.result();
    });
    comandi.Avvia(503);
    EXPECT_EQ(ctx.Impostazioni.TipoPunto, 5);
}

TEST_F(FinestreStili, DegreesGiveTheirFactorAndFormatTwo)
{
    poi<TFinUnitaMisura>([](TFinUnitaMisura &f) {
        EXPECT_EQ(f.Formato->checkedId(), 1);  // radians
        // The settings store this button's id, 2, while ctx keeps the factor that turns the unit
        // into radians: 90 degrees times pi/180 gives about 1.5708.
        f.Formato->button(2)->setChecked(true);
        f.Direzione->button(1)->setChecked(true);
        f.Senso->button(1)->setChecked(true);
        f.OkButtonClick();
        return f.result();
    });
    comandi.Avvia(504);
    EXPECT_DOUBLE_EQ(ctx.Impostazioni.Angoli.Fattore, std::numbers::pi / 180);
    EXPECT_EQ(ctx.Impostazioni.Angoli.DirezioneZero, 1);
    EXPECT_EQ(ctx.Impostazioni.Angoli.Senso, 1);
    EXPECT_EQ(ini("UNITAMISURA", "FormatoAngoli"), QStringLiteral("2"));
    EXPECT_EQ(storia.Passi.back().Codice, -7);
    // Changing the units records a step but asks for no redraw.
    EXPECT_EQ(rigenerazioni, 0);
    poi<TFinUnitaMisura>([](TFinUnitaMisura &f) {
        EXPECT_EQ(f.Formato->checkedId(), 2);
        EXPECT_EQ(f.Direzione->checkedId(), 1);
        return kModaleAnnulla;
    });
    comandi.Avvia(504);
    // Still the single step of the first run: a cancelled window must not add one that undo would
    // then go through for nothing.
    EXPECT_EQ(storia.Passi.size(), 1u);
}

TEST_F(FinestreStili, HatchAutomaticScaleAndAPatternLostWithAnotherFile)
{
    const QString due = scrivi(QStringLiteral("DUE.PAT"), "*ANSI31,diagonali\n45,0,0,0,3.175\n*NET,griglia\n0,0,0,0,3.175\n");
    const QString uno = scrivi(QStringLiteral("UNO.PAT"), "*ANSI31,diagonali\n45,0,0,0,3.175\n");
    // The first run loads DUE.PAT, where NET is row 1, and the second loads UNO.PAT, which has
    // only row 0. An index kept from the first file would point past the end of the second.
    file = {due, uno};
    poi<TFinStileTratteggio>([](TFinStileTratteggio &f) {
        EXPECT_EQ(f.Selezionato->text(), QStringLiteral("Nessun Tratteggio"));
        EXPECT_FALSE(f.ScalaAuto->isChecked());
        f.CaricaButtonClick();
        EXPECT_EQ(f.Elenco->count(), 2);
        f.ElencoClick(1);
        EXPECT_EQ(f.Selezionato->text(), QStringLiteral("NET"));
        f.ScalaAuto->setChecked(true);
        // setChecked does not emit clicked in Qt, so the handler is called by hand; it is what
        // disables the scale box.
        f.ScalaAutoClick();
        EXPECT_FALSE(f.Scala->isEnabled());
        f.OkButtonClick();
        return f.result();
    });
    comandi.Avvia(506);
    EXPECT_EQ(ctx.TratteggioCorrente, 1);
    // A scale of -1 stands for the automatic one, and the next opening must read it back as a
    // ticked box.
    EXPECT_EQ(ctx.Impostazioni.ScalaTratteggio, -1);
    EXPECT_EQ(ini("TRATTEGGIO", "Scala"), QStringLiteral("-1"));
    EXPECT_EQ(ini("TRATTEGGIO", "Nome"), due);
    EXPECT_EQ(storia.Passi.back().Codice, -9);

    poi<TFinStileTratteggio>([](TFinStileTratteggio &f) {
        EXPECT_EQ(f.Selezionato->text(), QStringLiteral("NET"));
        EXPECT_TRUE(f.ScalaAuto->isChecked());
        f.CaricaButtonClick();
        // Loading a file leaves the chosen name on the label. The name is matched against the new
        // patterns later, and the value after OK shows that it was not found.
        EXPECT_EQ(f.Selezionato->text(), QStringLiteral("NET"));  // kept
        f.ScalaAuto->setChecked(false);
        f.ScalaAutoClick();
        // With the automatic scale off the number counts again, so 0 is refused and the window
        // stays open until 2 is entered.
        f.Scala->setText(QStringLiteral("0"));
        f.OkButtonClick();
        f.Scala->setText(QStringLiteral("2"));
        f.OkButtonClick();
        return f.result();
    });
    comandi.Avvia(506);
    EXPECT_EQ(ctx.TratteggioCorrente, -1);  // "NET" is not in the new file
    EXPECT_EQ(ctx.Impostazioni.ScalaTratteggio, 2);
    EXPECT_EQ(ctx.TipoLineaCorrente, -1);   // untouched by the pattern file
    EXPECT_EQ(testiMostrati(), QStringList{QStringLiteral("Il fattore di ingrandimento deve essere maggiore di zero")});

    poi<TFinStileTratteggio>([](TFinStileTratteggio &f) {
        f.PienoButtonClick();
        f.OkButtonClick();
        return f.result();
    });
    comandi.Avvia(506);
    // TratteggioCorrente holds a row of the pattern list, -1 for no hatch or -2 for the solid
    // fill.
    EXPECT_EQ(ctx.TratteggioCorrente, -2);
}

}  // namespace
