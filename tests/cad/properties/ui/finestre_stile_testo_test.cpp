// The text-style list and its dialog through command 505: adding, modifying, the font chosen,
// the checks of name, height and width, the loading of a font, and "Annulla" of the list.

#include "finestre_prova.h"

#include "cad/properties/ui/comandi_impostazioni.h"
#include "cad/properties/ui/finestre_stile_testo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using namespace cad;

// The fixture runs command 505 itself and lets the queued steps of prova::FinestreProva play the
// user. Steps must be queued before Avvia is called and in the order the windows open, because
// each window takes the front step and a window that finds the queue empty is answered with
// kModaleAnnulla.
struct FinestreStileTesto : ::testing::Test, prova::FinestreProva {
    ComandiImpostazioni comandi{ctx, &storia};
    int rigenerazioni = 0;
    void SetUp() override
    {
        ctx.FontiWindows.FontiWindows = QStringList{QStringLiteral("Arial"), QStringLiteral("Courier New")};
        ctx.ListaFonti.resize(2);
        ctx.ListaFonti[0].Nome = QStringLiteral("/TIPI/TXT.FNT");
        ctx.ListaFonti[1].Nome = QStringLiteral("/TIPI/ROMANS.FNT");
        // Fonte tells the two kinds of font apart by its sign and counts from one: 1 and 2 are the
        // entries of ListaFonti, -1 and -2 those of the Windows list. STANDARD therefore starts on
        // Arial.
        ctx.ListaStiliTesto = {{QStringLiteral("STANDARD"), -1, 0, 1}};
        comandi.Rigenera = [this](bool) { ++rigenerazioni; };
    }
    // The list adds a style with the dialog worked by `compila`, then closes with `esito`.
    void aggiungi(std::function<int(TFinNuovoModificaStile &)> compila, int esito)
    {
        // The list's step goes first: the dialog opens inside AggiungiButtonClick, while this step
        // is still running. That nesting works because a step leaves the queue before it is run,
        // so the dialog finds its own step at the front.
        poi<TFinImpostaStileFonte>([esito](TFinImpostaStileFonte &l) {
            l.AggiungiButtonClick();
            return esito;
        });
        poi<TFinNuovoModificaStile>(std::move(compila));
    }
};

TEST_F(FinestreStileTesto, AStyleOfTheSecondStrokeFontAndOneOfTheFirstWindowsFont)
{
    aggiungi(
        [](TFinNuovoModificaStile &d) {
            EXPECT_EQ(d.Altezza->text(), QStringLiteral("0"));
            EXPECT_EQ(d.Larghezza->text(), QStringLiteral("1"));
            EXPECT_EQ(d.ElencoFontiVetto->count(), 2);
            d.NomeStile->setText(QStringLiteral("quote"));
            // Rows count from zero, so row 1 is ROMANS.FNT and is stored as Fonte 2. The choice
            // must also clear the Windows list, since a style has one font.
            d.ElencoFontiVettoClick(1);
            EXPECT_EQ(d.Gruppo1->title(), QStringLiteral("Font selezionato: /TIPI/ROMANS.FNT"));
            EXPECT_TRUE(d.ElencoFontiWin->selectedItems().isEmpty());
            d.Altezza->setText(QStringLiteral("0.25"));
            d.Larghezza->setText(QStringLiteral("0"));
            // A width of 0 is refused with a message and the dialog stays open. The second OK,
            // with 0.8, is the one that sets the result returned below.
            d.OkButtonClick();
            d.Larghezza->setText(QStringLiteral("0.8"));
            d.OkButtonClick();
            return d.result();
        },
        kModaleOk);
    comandi.Avvia(505);
    ASSERT_EQ(ctx.ListaStiliTesto.size(), 2u);
    const InfoStile &s = ctx.ListaStiliTesto[1];
    // The name typed as "quote" is stored in upper case.
    EXPECT_EQ(s.Nome, QStringLiteral("QUOTE"));
    EXPECT_EQ(s.Fonte, 2);
    EXPECT_EQ(s.HTesto, 0.25);
    EXPECT_EQ(s.LTesto, 0.8);
    EXPECT_EQ(testiMostrati(), QStringList{QStringLiteral("Il fattore di larghezza deve essere maggiore di zero")});
    EXPECT_EQ(ctx.StileTestoCorrente, 0);  // the list's selection was kept
    EXPECT_EQ(storia.Passi.back().Codice, -8);

    aggiungi(
        [](TFinNuovoModificaStile &d) {
            d.NomeStile->setText(QStringLiteral("TITOLI"));
            d.OkButtonClick();  // the first Windows font is chosen at the start
            return d.result();
        },
        kModaleOk);
    comandi.Avvia(505);
    // The second run adds to the list left by the first, so the new style is at index 2. Row 0 of
    // the Windows fonts gives -1.
    EXPECT_EQ(ctx.ListaStiliTesto.at(2).Fonte, -1);
}

TEST_F(FinestreStileTesto, ADuplicateNameIsRefusedAndAStyleKeepsItsOwnName)
{
    aggiungi(
        [](TFinNuovoModificaStile &d) {
            // Typed in lower case on purpose: the name must collide with STANDARD whatever its
            // case.
            d.NomeStile->setText(QStringLiteral("standard"));
            d.OkButtonClick();
            // A result of 0 means that neither accept nor reject has run, so the refused OK left
            // the dialog open.
            EXPECT_EQ(d.result(), 0);
            return kModaleAnnulla;
        },
        kModaleAnnulla);
    comandi.Avvia(505);
    EXPECT_EQ(ctx.ListaStiliTesto.size(), 1u);
    EXPECT_EQ(testiMostrati(), QStringList{QStringLiteral("Questo stile esiste già. Usare un altro nome")});

    poi<TFinImpostaStileFonte>([](TFinImpostaStileFonte &l) {
        EXPECT_EQ(l.StileCorrente->text(), QStringLiteral("Stile corrente: STANDARD"));
        l.ModificaButtonClick();
        // Read after ModificaButtonClick has returned, when the dialog is already closed: the row
        // must have been rewritten by then. The font name is padded to 21 characters, then come
        // height and width with four decimals.
        EXPECT_EQ(l.ElencoStili->item(0)->text(), QStringLiteral("STANDARD   ") + QStringLiteral("Courier New").leftJustified(21) + QStringLiteral("   0.0000    1.5000"));
        return kModaleOk;
    });
    poi<TFinNuovoModificaStile>([](TFinNuovoModificaStile &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Modifica stile"));
        EXPECT_EQ(d.Gruppo1->title(), QStringLiteral("Font selezionato: Arial"));
        d.ElencoFontiWinClick(1);
        d.Larghezza->setText(QStringLiteral("1.5"));
        d.OkButtonClick();
        return d.result();
    });
    comandi.Avvia(505);
    EXPECT_EQ(ctx.ListaStiliTesto[0].Fonte, -2);
    // The counter covers both runs of this test, and the cancelled one adds nothing to it.
    EXPECT_EQ(rigenerazioni, 1);
}

TEST_F(FinestreStileTesto, CancellingTheListKeepsTheNewStyleAndTheCurrentOne)
{
    aggiungi(
        [](TFinNuovoModificaStile &d) {
            d.NomeStile->setText(QStringLiteral("NUOVO"));
            // Nothing chosen in either list: the first font, never none.
            d.ElencoFontiWin->clearSelection();
            d.OkButtonClick();
            return d.result();
        },
        kModaleAnnulla);
    comandi.Avvia(505);
    ASSERT_EQ(ctx.ListaStiliTesto.size(), 2u);
    EXPECT_EQ(ctx.ListaStiliTesto[1].Fonte, -1);
    EXPECT_EQ(ctx.StileTestoCorrente, 0);
    // Cancelling the list asks for no redraw, yet the command must still have recorded its step,
    // or the undo below would have nothing to take back.
    EXPECT_EQ(rigenerazioni, 0);
    // Undoing the command's step brings the list back.
    ComandoAnnulla(ctx, storia, nullptr);
    EXPECT_EQ(ctx.ListaStiliTesto.size(), 1u);
}

TEST_F(FinestreStileTesto, AFontLoadedTwiceIsRefusedWithItsUpperCasePath)
{
    const QString fonte = scrivi(QStringLiteral("mia.fnt"), "*0,4,Prova\r\n6,2,2,0\r\n*041,3,A\r\n1,024,0\r\n");
    // Each press of "Carica..." takes one name from this queue, so the same path is offered twice.
    // The second load must leave the count at 3: the two fonts of SetUp and this one.
    file = {fonte, fonte};
    aggiungi(
        [](TFinNuovoModificaStile &d) {
            d.CaricaButtonClick();
            EXPECT_EQ(d.ElencoFontiVetto->count(), 3);
            d.CaricaButtonClick();
            EXPECT_EQ(d.ElencoFontiVetto->count(), 3);
            return kModaleAnnulla;
        },
        kModaleAnnulla);
    comandi.Avvia(505);
    EXPECT_EQ(ctx.ListaFonti.size(), 3u);  // loaded for the drawing though the dialog was cancelled
    EXPECT_EQ(testiMostrati(), QStringList{QStringLiteral("La fonte %1 è già caricata").arg(fonte.toUpper())});
}

}  // namespace
