// The property windows driven as a user would: the check of a box when it is left, the colour
// button through the picker, the text window's "Stile..." button, the walk buttons.

#include "finestre_prova.h"

#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/finestre_proprieta.h"
#include "cad/properties/ui/finestre_stile_testo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace cad;

// The sample text uses style 1, QUOTE, and holds a blank line between its two lines, a detail that
// a careless split and join would lose.
struct FinestreProprietaProva : ::testing::Test, prova::FinestreProva {
    InfoEntita testo;
    void SetUp() override
    {
        layer(QStringLiteral("0"));
        layer(QStringLiteral("TESTI"));
        ctx.ListaStiliTesto = {{QStringLiteral("STANDARD"), -1, 0, 1}, {QStringLiteral("QUOTE"), 2, 0.25, 0.8}};
        ctx.Impostazioni.DecimaliCoordinate = 2;
        testo.Entita = QChar(entita::Testo);
        // For a text this field holds the index of its style, not a line type.
        testo.TipoLinea = 1;
        testo.Layer = 1;
        testo.Est2 = 0, testo.Nord2 = 0.5;
        testo.Val1 = 0.5, testo.Val2 = 0.8, testo.Ang1 = 0.3;
        testo.Testo = QStringLiteral("abc\n\ndef");
    }
    // Leaves the box with that text: true when it was refused.
    bool lascia(QLineEdit *e, const char *t)
    {
        // Counted beforehand so that a refusal left by an earlier case is not taken for a new one.
        const auto prima = risposte.mostrati.size();
        e->setText(QString::fromLatin1(t));
        // setText does not emit this signal, so the departure from the box is simulated.
        emit e->editingFinished();
        return risposte.mostrati.size() > prima && risposte.mostrati.back().testo == QStringLiteral("Valore non valido");
    }
};

TEST_F(FinestreProprietaProva, BoxesAreCheckedWhenLeft)
{
    TFinInfoTesto t(ctx);
    t.Riempi(RiempiTesto(ctx, testo));
    TFinInfoCerchio c(ctx);
    // Pairs of a refused and an accepted text for each box. A radius or a text height of 0 is
    // refused; fdsx refuses 0 but takes -1; a coordinate may be negative; an angle with a decimal
    // comma is refused.
    const struct {
        QLineEdit *casella;
        const char *testo;
        bool rifiutato;
    } casi[] = {{c.Raggio, "0", true},    {c.Raggio, "2.5", false}, {c.Est, "abc", true}, {c.Est, "-3", false},
                {t.HTesto, "0", true},    {t.HTesto, "0.2", false}, {t.fdsx, "0", true},  {t.fdsx, "-1", false},
                {t.Angolo, "1,5", true}, {t.Angolo, "45", false}};
    for (const auto &k : casi) {
        // Adds the typed text to a failure message, since all cases share the same check.
        SCOPED_TRACE(k.testo);
        EXPECT_EQ(lascia(k.casella, k.testo), k.rifiutato);
    }
}

TEST_F(FinestreProprietaProva, TextWindowKeepsItsLinesAndPicksAStyle)
{
    TFinInfoTesto t(ctx);
    t.Riempi(RiempiTesto(ctx, testo));
    EXPECT_EQ(t.Stile->text(), QStringLiteral("QUOTE"));
    poi<TFinImpostaStileFonte>([](TFinImpostaStileFonte &f) {
        // Tag is the index of the chosen style, here 0 for STANDARD.
        f.Tag = 0;
        return kModaleOk;
    });
    t.FonteButton->click();
    EXPECT_EQ(t.Stile->text(), QStringLiteral("STANDARD"));
    InfoEntita s = testo;
    ApplicaTesto(ctx, t.Leggi(), s);
    EXPECT_EQ(s.TipoLinea, 0);
    // Text, sizes and angle come back exactly as they went in: choosing a style changes only the
    // style index, and the passage through the boxes must lose nothing.
    EXPECT_EQ(s.Testo, testo.Testo);
    EXPECT_EQ(s.Val1, 0.5);
    EXPECT_EQ(s.Val2, 0.8);
    EXPECT_EQ(s.Ang1, 0.3);
    EXPECT_EQ(s.Layer, 1);
}

// The picker is run twice with the same choice, so the result alone decides: Cancel leaves -1, by
// layer, and OK stores the blue.
TEST_F(FinestreProprietaProva, ColourButtonChangesOnlyOnOk)
{
    InfoEntita linea;
    linea.Entita = QChar(entita::Linea);
    linea.Colore = -1;
    TFinInfoLinea l(ctx);
    l.Riempi(RiempiLinea(ctx, linea));
    poi<TFinColore>([](TFinColore &c) {
        c.ImpostaColore(c.ColoreBlu);
        return int(TFinColore::kRisultatoAnnulla);
    });
    l.Colore->click();
    EXPECT_EQ(l.LeggiComuni().Colore, -1);
    poi<TFinColore>([](TFinColore &c) {
        c.ImpostaColore(c.ColoreBlu);
        return int(TFinColore::kRisultatoOk);
    });
    l.Colore->click();
    // Blue sits in the high byte of the stored colour and red in the low one.
    EXPECT_EQ(l.LeggiComuni().Colore, 0xFF0000);
}

// The position in the walk decides which buttons work: 1 of 1 disables both, 2 of 3 enables both.
// The closing result tells the caller where to go: 1 next, 2 previous, 3 stop.
TEST_F(FinestreProprietaProva, WalkButtonsAndTheirResults)
{
    TFinInfoPunto p(ctx);
    p.ImpostaCammino(QStringLiteral("Punto"), 1, 1, QLatin1Char(' '));
    EXPECT_FALSE(p.SuccessivoButton->isEnabled());
    EXPECT_FALSE(p.PrecedenteButton->isEnabled());
    // The next button stays the default one even while it is disabled.
    EXPECT_TRUE(p.SuccessivoButton->isDefault());
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Punto (1/1)  "));
    // The middle position is needed for the clicks below, because click() does nothing on a
    // disabled button. The last argument is the mark shown at the end of the title.
    p.ImpostaCammino(QStringLiteral("Punto"), 2, 3, QLatin1Char('*'));
    EXPECT_TRUE(p.SuccessivoButton->isEnabled());
    EXPECT_TRUE(p.PrecedenteButton->isEnabled());
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Punto (2/3) *"));
    const std::pair<QPushButton *, int> pulsanti[] = {{p.SuccessivoButton, 1}, {p.PrecedenteButton, 2}, {p.ChiudiButton, 3}};
    for (const auto &[b, esito] : pulsanti) {
        b->click();
        EXPECT_EQ(p.result(), esito);
    }
}

}  // namespace
