// The rules of the project window's pages that depend only on the project's values: captions
// of the transmittance checks by regime, the option panels of the parameters page, the colours
// of composite walls and the texts of the fuel-needs grids; and the look of the navigation bar.

#include "../../shell_fixture.h"

#include "platform/ui/nav_bar.h"
#include "shell/project_window/navigazione_pratica.h"
#include "shell/project_window/pages/regole_pagine.h"

#include <QImage>
#include <QLayout>
#include <QPainter>

namespace {

// Each row gives a regime, the tax-limit mark, a region and a date, and the four captions that
// must come out. The captions are compared whole, leading spaces included, so even a spacing
// change in the rule breaks a row.
TEST(RegolePagine, TransmittancePanelsNameTheRuleOfTheRegime)
{
    const struct {
        int regime;
        // In the regime 59 row this mark outweighs the region: with Piemonte set, the first three
        // captions cite Tabella 2 of D.M. 26/01/2010 and no regional act, while the caption for
        // dividing walls keeps comma 7 of D.Lgs. 311/2006.
        bool fiscali;
        // Written both as "Piemonte" and "PIEMONTE"; both spellings must bring a regional act into
        // the captions, so the rule can't compare the name case-sensitively.
        const char *regione;
        // The rows with a regional act sit on neighbouring days: 1 April 2010 (regime 311) expects
        // the DCR n.98-1247, 2 April 2010 (regime 59) the DGR n.46-11968.
        QDate data;
        // The third text equals the second except in the last row, where regime 311 without a
        // region adds "All. I, c. 1" and starts with two spaces.
        const char *media, *strutture, *strutture30, *divisori;
    } casi[] = {
        {2015, false, "", QDate(2024, 3, 1), " Trasmittanza media strutture composte (D.M. 26/06/2015)",
         " Trasmittanza strutture ed infissi (D.M. 26/06/2015)", " Trasmittanza strutture ed infissi (D.M. 26/06/2015)",
         " Trasmittanza divisori tra unità immobiliari (D.M. 26/06/2015)"},
        // the tax limits do not change the captions of the 2015 regime
        {2015, true, "", QDate(2024, 3, 1), " Trasmittanza media strutture composte (D.M. 26/06/2015)",
         " Trasmittanza strutture ed infissi (D.M. 26/06/2015)", " Trasmittanza strutture ed infissi (D.M. 26/06/2015)",
         " Trasmittanza divisori tra unità immobiliari (D.M. 26/06/2015)"},
        {192, true, "", QDate(2006, 1, 1), " Trasmittanza media strutture composte (All. C D.Lgs. 192/2005)",
         " Trasmittanza strutture ed infissi (All. C D.Lgs. 192/2005)",
         " Trasmittanza strutture ed infissi (All. C D.Lgs. 192/2005)",
         " Trasmittanza divisori tra unità immobiliari (All. I, comma 9, D.Lgs. 192/2005)"},
        {59, true, "Piemonte", QDate(2011, 1, 1), " Trasmittanza media strutture composte (Tabella 2, D.M. 26/01/2010)",
         " Trasmittanza strutture ed infissi (Tabella 2, D.M. 26/01/2010)",
         " Trasmittanza strutture ed infissi (Tabella 2, D.M. 26/01/2010)",
         " Trasmittanza divisori tra unità immobiliari (All. I, comma 7, D.Lgs. 311/2006)"},
        {59, false, "Piemonte", QDate(2010, 4, 2),
         " Trasmittanza media strutture composte (All. C D.Lgs. 311/2006; DGR Piemonte n.46-11968)",
         " Trasmittanza strutture ed infissi (All. C D.Lgs. 311/2006; DGR Piemonte n.46-11968)",
         " Trasmittanza strutture ed infissi (All. C D.Lgs. 311/2006; DGR Piemonte n.46-11968)",
         " Trasmittanza divisori tra unità immobiliari (All. I, comma 7, D.Lgs. 311/2006; DGR Piemonte n.46-11968)"},
        {311, false, "PIEMONTE", QDate(2010, 4, 1),
         " Trasmittanza media strutture composte (All. C D.Lgs. 311/2006; DCR Piemonte n.98-1247)",
         " Trasmittanza strutture ed infissi (All. C D.Lgs. 311/2006; DCR Piemonte n.98-1247)",
         " Trasmittanza strutture ed infissi (All. C D.Lgs. 311/2006; DCR Piemonte n.98-1247)",
         " Trasmittanza divisori tra unità immobiliari (All. I, comma 7, D.Lgs. 311/2006; DCR Piemonte n.98-1247)"},
        {311, false, "", QDate(2008, 5, 1), " Trasmittanza media strutture composte (All. C D.Lgs. 311/2006)",
         " Trasmittanza strutture ed infissi (All. C D.Lgs. 311/2006)",
         "  Trasmittanza strutture ed infissi (All. C e All. I, c. 1, D.Lgs. 311/2006)",
         " Trasmittanza divisori tra unità immobiliari (All. I, comma 7, D.Lgs. 311/2006)"},
    };
    for (const auto &c : casi) {
        // The region is plain ASCII, so Latin-1 is enough here. The expected captions need
        // fromUtf8, because the "à" of "unità" takes two bytes and would turn into two wrong
        // characters.
        const TitoliTrasmittanze t = TitoliPannelliTrasmittanze(c.regime, c.fiscali, QLatin1String(c.regione), c.data);
        SCOPED_TRACE(c.regime);
        EXPECT_EQ(t.media, QString::fromUtf8(c.media));
        EXPECT_EQ(t.strutture, QString::fromUtf8(c.strutture));
        EXPECT_EQ(t.strutture30, QString::fromUtf8(c.strutture30));
        EXPECT_EQ(t.divisori, QString::fromUtf8(c.divisori));
    }
    // Vector equality checks the order of the modes as well as their presence. Regime 192 lacks
    // mode 2, and mode 4 belongs to 2015 alone among these three. The parentheses keep the macro
    // from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(ModiVerificaTrasmittanze(192), (std::vector<int>{1, 3}));
    EXPECT_EQ(ModiVerificaTrasmittanze(311), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ModiVerificaTrasmittanze(2015), (std::vector<int>{1, 2, 3, 4}));
}

TEST(RegolePagine, TheKindOfWorksChoosesTheProvisionsOfTheParametersPage)
{
    const struct {
        int regime;
        const char *tipo;
        // In these rows art11 comes on for regime 192 with works "3" but not "5", comma6 for works
        // "4" and "2", and comma9 in the rows of regimes 311, 59 and 0, whatever the works.
        bool art11, comma6, comma9;
    } casi[] = {
        {192, "3", true, false, false},  {192, "5", false, false, false}, {311, "11", false, false, true},
        {311, "4", false, true, true},   {59, "5", false, false, true},   {2015, "14", false, false, false},
        {0, "2", false, true, true},
    };
    for (const auto &c : casi) {
        const std::optional<PannelliParametri> p = PannelliPaginaParametri(c.regime, QLatin1String(c.tipo));
        // A fatal check, because the optional is dereferenced just below. An empty kind of works
        // gives no value at all, which a caller can tell apart from a value with the three panels
        // off.
        ASSERT_TRUE(p) << c.tipo;
        EXPECT_EQ(p->art11, c.art11) << c.regime << " " << c.tipo;
        EXPECT_EQ(p->comma6, c.comma6) << c.regime << " " << c.tipo;
        EXPECT_EQ(p->comma9, c.comma9) << c.regime << " " << c.tipo;
    }
    EXPECT_FALSE(PannelliPaginaParametri(192, QString()));  // the panels stay as they are
}

TEST(RegolePagine, CompositeWallsTakeTheirColourByNumberModuloSix)
{
    const QColor celeste(166, 202, 240), argento(192, 192, 192);
    // 6 and 12 both leave remainder 0 and share a colour, 7 leaves 1, and 5 leaves 5.
    EXPECT_EQ(ColoreParetecomposta(6), celeste);
    EXPECT_EQ(ColoreParetecomposta(12), celeste);
    EXPECT_EQ(ColoreParetecomposta(7), argento);
    EXPECT_EQ(ColoreParetecomposta(5), QColor(128, 0, 0));
    // Zero also leaves remainder 0, yet it must not get the colour of 6, so numbers below 1 have
    // to be turned away before the modulo is used. In C++ -3 % 6 is -3, which matches no remainder
    // from 0 to 5.
    EXPECT_FALSE(ColoreParetecomposta(0).isValid());
    EXPECT_FALSE(ColoreParetecomposta(-3).isValid());
    EXPECT_EQ(TestoIdParete(7, true), QStringLiteral("7"));
    // The number appears when the flag is true and the number is not 0; either condition failing
    // gives an empty text, as this line and the next show.
    EXPECT_TRUE(TestoIdParete(7, false).isEmpty());
    EXPECT_TRUE(TestoIdParete(0, true).isEmpty());
}

TEST(RegolePagine, FuelNeedsShowNoZerosAndCostsInEuro)
{
    // Amounts arrive as text in Italian format, with a comma for decimals and a point for
    // thousands. "0,00" becomes an empty cell, while "0,001" further down must stay, so a value
    // can't be rounded to two decimals before the zero test.
    EXPECT_TRUE(TestoCostoCombustibile(QStringLiteral("0,00")).isEmpty());
    EXPECT_EQ(TestoCostoCombustibile(QStringLiteral("12,50")), QStringLiteral("€ 12,50"));
    EXPECT_EQ(TestoCostoCombustibile(QStringLiteral("1.234,00")), QStringLiteral("€ 1.234,00"));
    EXPECT_TRUE(TestoConsumoCombustibile(QStringLiteral("0,00")).isEmpty());
    EXPECT_EQ(TestoConsumoCombustibile(QStringLiteral("0,001")), QStringLiteral("0,001"));
    EXPECT_EQ(TestoQuotaRinnovabile(QStringLiteral("35,20")), QStringLiteral("35,20 %"));
}

// Gives the navigation tests a suite name of their own on top of ShellTest. GoogleTest wants one
// fixture class per suite, so further tests under this name must use TEST_F.
class NavigazioneTest : public ShellTest {};

TEST_F(NavigazioneTest, TheDiagnosisBarOfView100HasTighterMarginsThanAnyOther)
{
    // The view has to be registered before setView can pick it by number, and the fatal check
    // below stops the test if it is not.
    RegistraVistaNavigazionePratica();
    ASSERT_TRUE(ui::navBarViewRegistered(kVistaNavigazionePratica));
    ui::NavBar diagnosi, altra;
    // The names are what set the two bars apart: with the same view, dxNavBarDIAGNOSI gets 3 and 0
    // and the other bar 7 and 4.
    diagnosi.setObjectName(QStringLiteral("dxNavBarDIAGNOSI"));
    altra.setObjectName(QStringLiteral("dxNavBar1"));
    EXPECT_EQ(diagnosi.groupEdges(), QSize(4, 4));  // the kit's own view until 100 is chosen
    diagnosi.setView(kVistaNavigazionePratica);
    altra.setView(kVistaNavigazionePratica);
    EXPECT_EQ(diagnosi.groupEdges(), QSize(3, 0));
    EXPECT_EQ(altra.groupEdges(), QSize(7, 4));
    // Ties groupEdges to the real layout: the width 7 is the left and right margin, the height 4
    // the top and bottom one.
    EXPECT_EQ(altra.widget()->layout()->contentsMargins(), QMargins(7, 4, 7, 4));
    EXPECT_NE(ui::lookAndFeelPainter(QStringLiteral("MyPainter")), nullptr);
}

TEST_F(NavigazioneTest, TheProjectWindowsBarTakesViewAndPainter)
{
    Avvia().btnNuovoClick();
    TPraticaForm *f = principale->FinestraAttiva();
    ASSERT_NE(f, nullptr);
    // The test sets no view itself, so 7 and 4 instead of the kit's 4 and 4 prove that the window
    // chose the registered view for its bar.
    EXPECT_EQ(f->dxNavBar1->groupEdges(), QSize(7, 4));
    // Compares pointers: the bar must use the very object the look-up by name returns, not an
    // equal copy.
    EXPECT_EQ(f->dxNavBar1->style(), ui::lookAndFeelPainter(QStringLiteral("MyPainter")));
}

TEST_F(NavigazioneTest, ADefaultButtonHasTwoNestedRedFramesAnyOtherOne)
{
    TMyCustomPainter pittore;
    EXPECT_EQ(pittore.LookAndFeelName(), QStringLiteral("MyPainter"));
    EXPECT_EQ(pittore.LookAndFeelStyle(), 5);
    const QColor rosso(255, 0, 0);
    using Stato = TMyCustomPainter::StatoPulsante;
    for (const Stato stato : {Stato::Predefinito, Stato::Normale, Stato::Evidenziato, Stato::Premuto}) {
        QImage immagine(20, 10, QImage::Format_RGB32);
        // A new QImage has undefined pixels. White gives a known ground on which a missing red
        // line shows.
        immagine.fill(Qt::white);
        {
            // The inner block destroys the painter, and so ends the drawing, before the pixels are
            // read.
            QPainter p(&immagine);
            pittore.DrawButtonBorder(&p, immagine.rect(), stato);
        }
        const bool doppia = stato == Stato::Predefinito;
        SCOPED_TRACE(int(stato));
        // On a 20 by 10 image the last pixel is (19, 9), so these points touch opposite corners,
        // the top edge and the left edge of the outer frame.
        for (const QPoint bordo : {QPoint(0, 0), QPoint(19, 9), QPoint(10, 0), QPoint(0, 5)})
            EXPECT_EQ(immagine.pixelColor(bordo), rosso);
        // One pixel further in. Comparing "is red" with doppia checks both ways: red for the
        // default button, not red in the other three states.
        for (const QPoint dentro : {QPoint(1, 1), QPoint(18, 8), QPoint(10, 1)})
            EXPECT_EQ(immagine.pixelColor(dentro) == rosso, doppia);
        EXPECT_NE(immagine.pixelColor(QPoint(10, 5)), rosso);  // the face is not painted
    }
}

} // namespace
