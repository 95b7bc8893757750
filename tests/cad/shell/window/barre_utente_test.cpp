// The user tool bars of TOOLSBAR.INI, the snap preset kept at close, and the commands of the
// snap, preferences and predefined-text windows in the drawing window.

#include "../prova_finestra.h"

#include "cad/base/ini_file.h"
#include "cad/base/registro_cad.h"
#include "cad/shell/window/barre_utente.h"
#include "cad/shell/bindings/legame_preferenze.h"
#include "cad/shell/window/vista_disegno.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

using namespace cad;

struct Barre : prova::Finestra {
    // Has to be called before avvia, because the bars are built from this file when the window
    // starts.
    void barre(const QByteArray &testo) { prova::scriviFile(bin() + QStringLiteral("TOOLSBAR.INI"), testo); }
    // Opens the file anew at each call, so a test reads what the window has really written and not
    // an earlier copy.
    IniFile file() const { return IniFile(bin() + QStringLiteral("TOOLSBAR.INI")); }
    static QStringList suggerimenti(QToolBar *b)
    {
        QStringList t;
        // The tips are read from the buttons in bar order, so comparing the list checks both which
        // buttons exist and their sequence.
        for (QAction *a : b->actions())
            t << b->widgetForAction(a)->toolTip();
        return t;
    }
};

TEST(BarreUtente, ButtonsOnlyForCodesOfTheTableInListOrder)
{
    prova::Finestra f;
    TFinPrincipale &w = f.avvia();
    struct Caso {
        const char *buttons;
        int nMaxIco;
        std::vector<int> codici;
    };
    // Empty and non-numeric items are dropped, and so is 9999, which the command table lacks. The
    // list's order is kept without sorting, spaces around a code are ignored, and the limit keeps
    // the first ones: 2 out of three gives 101 and 102.
    for (const Caso &c : {Caso{"101,zoom,,105", 40, {101, 105}}, Caso{"9999,1,101", 40, {1, 101}},
                          Caso{"  ", 40, {}}, Caso{"101,102,103", 2, {101, 102}}, Caso{"105 , 101", 40, {105, 101}}})
        EXPECT_EQ(CodiciPulsantiBarra(w.Tabella(), QString::fromLatin1(c.buttons), c.nMaxIco), c.codici) << c.buttons;
}

TEST(BarreUtente, FloatingWindowKeptOnTheScreen)
{
    const QSize schermo(1920, 1080), finestra(120, 40);
    struct Caso {
        QPoint stored, shown;
    };
    // With a window of 120 by 40, x 5000 becomes 1920 - 120 = 1800 and y 1079 becomes 1080 - 40 =
    // 1040. The top never goes above 25. A stored x of 1915 is still on the screen and is left
    // alone, although the window then runs 115 pixels past the edge.
    for (const Caso &c : {Caso{{5000, 100}, {1800, 100}}, Caso{{-30, 100}, {0, 100}}, Caso{{100, 0}, {100, 25}},
                          Caso{{100, 1079}, {100, 1040}}, Caso{{1915, 500}, {1915, 500}}})
        EXPECT_EQ(PosizioneFinestraBarra(c.stored, finestra, schermo, 3), c.shown) << c.stored.x() << ',' << c.stored.y();
    // The prefix matches in any case and the digits after it give the number; 0 stands for a name
    // that is not a user bar's.
    EXPECT_EQ(NumeroBarraDaNome(QStringLiteral("toolsbar12")), 12);
    EXPECT_EQ(NumeroBarraDaNome(QStringLiteral("TOOLSBAR7")), 7);
    EXPECT_EQ(NumeroBarraDaNome(QStringLiteral("COBARRA1")), 0);
}

TEST(BarreUtente, MissingFileShowsNoBar)
{
    prova::Finestra f;
    TFinPrincipale &w = f.avvia();
    EXPECT_TRUE(w.BarreUtente->Finestre.empty());
    EXPECT_TRUE(w.BarreUtente->Agganciate.empty());
}

TEST(BarreUtente, FloatingToDockedAndBackWrittenAtOnce)
{
    Barre f;
    // Bar 3 has a title and a button but no Visible key, and so it is not shown: a missing key
    // counts as off.
    f.barre("[MAIN]\r\nNMaxWin=3\r\n[TOOLSBAR2]\r\nVisible=1\r\nTitle=Zoom\r\nButtons=101,zoom,,105\r\n"
            "[TOOLSBAR3]\r\nTitle=Spenta\r\nButtons=1\r\n");
    TFinPrincipale &w = f.avvia();
    BarreStrumenti &b = *w.BarreUtente;
    // The key is looked up before at(), which throws when it is absent, and the pointer is tested
    // as well because it is dereferenced below.
    ASSERT_TRUE(b.Finestre.count(2) && b.Finestre.at(2));
    TFinStrumenti *fin = b.Finestre.at(2);
    EXPECT_EQ(fin->objectName(), QStringLiteral("TOOLSBAR2"));
    EXPECT_EQ(fin->windowTitle(), QStringLiteral("Zoom"));
    EXPECT_EQ(Barre::suggerimenti(fin->BoxBt), (QStringList{QStringLiteral("Zoom finestra"), QStringLiteral("Zoom tutto")}));
    // The window fits its two buttons, with no room for a third.
    const int bottone = fin->BoxBt->widgetForAction(fin->BoxBt->actions().front())->sizeHint().width();
    EXPECT_GE(fin->width(), 2 * bottone);
    EXPECT_LT(fin->width(), 3 * bottone);
    EXPECT_FALSE(b.Finestre.count(3));

    // Tag names the bar that Ancora acts on, so it must be set first. The argument is the new
    // anchor: 1 docks the bar on the left, -1 makes it float again.
    b.Tag = 2;
    b.Ancora(1);
    EXPECT_TRUE(b.Finestre.empty());
    ASSERT_TRUE(b.Agganciate.count(2) && b.Agganciate.at(2));
    QToolBar *barra = b.Agganciate.at(2);
    EXPECT_EQ(w.toolBarArea(barra), Qt::LeftToolBarArea);
    EXPECT_EQ(barra->orientation(), Qt::Vertical);
    EXPECT_EQ(Barre::suggerimenti(barra).size(), 2);
    // The default 99 is not an anchor used here, so a key that was never written cannot pass for
    // the right value. The window is still open: the change is saved at once, not at close.
    EXPECT_EQ(f.file().readInteger(QStringLiteral("TOOLSBAR2"), QStringLiteral("AnchorType"), 99), 1);

    b.Ancora(-1);
    EXPECT_TRUE(b.Agganciate.empty());
    // The floating window is looked up again, since the one held in fin left the map when the bar
    // was docked.
    ASSERT_TRUE(b.Finestre.count(2) && b.Finestre.at(2));
    EXPECT_EQ(b.Finestre.at(2)->BoxBt->orientation(), Qt::Vertical);
    EXPECT_EQ(f.file().readInteger(QStringLiteral("TOOLSBAR2"), QStringLiteral("AnchorType"), 99), -1);
}

TEST(BarreUtente, PopupListsTheBuiltBarsAndSwitchesThem)
{
    Barre f;
    // NMaxWin=2 limits the bars considered, so section 5 gets no menu entry even though it exists.
    // Bar 1 is hidden but keeps its anchor for when it is switched on.
    f.barre("[MAIN]\r\nNMaxWin=2\r\n[TOOLSBAR1]\r\nVisible=0\r\nTitle=Prima\r\nAnchorType=3\r\nButtons=101\r\n"
            "[TOOLSBAR2]\r\nVisible=1\r\nTitle=Seconda\r\nButtons=105\r\n[TOOLSBAR5]\r\nTitle=Oltre\r\n");
    TFinPrincipale &w = f.avvia();
    BarreStrumenti &b = *w.BarreUtente;
    // With no bar selected, the popup hides its position entry.
    b.Tag = 0;
    b.PMFunzioniFSPopup();
    EXPECT_FALSE(b.Posizione1->isVisible());
    ASSERT_TRUE(b.Voci.count(1) && b.Voci.count(2));
    EXPECT_FALSE(b.Voci.count(5));
    EXPECT_EQ(b.Voci.at(1)->objectName(), QStringLiteral("LINKTOOLSBAR1"));
    EXPECT_FALSE(b.Voci.at(1)->isChecked());
    EXPECT_TRUE(b.Voci.at(2)->isChecked());
    // Switching on bar 1 ticks its entry, stores Visible and docks it at the top, as its
    // AnchorType=3 asks. The same call on bar 2, already visible, hides it.
    b.EsempioLinkClick(1);
    EXPECT_TRUE(b.Voci.at(1)->isChecked());
    EXPECT_TRUE(f.file().readBool(QStringLiteral("TOOLSBAR1"), QStringLiteral("Visible"), false));
    ASSERT_TRUE(b.Agganciate.count(1));
    EXPECT_EQ(w.toolBarArea(b.Agganciate.at(1)), Qt::TopToolBarArea);
    b.EsempioLinkClick(2);
    EXPECT_TRUE(b.Finestre.empty());
}

TEST(BarreUtente, FarWindowPulledBackAndPositionsKeptAfterARestart)
{
    Barre f;
    f.barre("[MAIN]\r\nNMaxWin=1\r\n[TOOLSBAR1]\r\nVisible=1\r\nLeft=5000\r\nTop=200\r\nButtons=101,102\r\n");
    {
        TFinPrincipale &w = f.avvia();
        TFinStrumenti *fin = w.BarreUtente->Finestre.at(1);
        ASSERT_TRUE(fin);
        const QSize schermo = fin->screen()->geometry().size();
        // The stored 5000 lies beyond the screen, so the window is moved until its right edge
        // touches the screen's.
        EXPECT_EQ(fin->x() + fin->width(), schermo.width());
        fin->move(300, 220);
        // The flag is cleared so that unsaved changes cannot hold up the close, which is what
        // writes the window's position.
        w.Contesto().DisegnoModificato = false;
        w.close();
    }
    EXPECT_EQ(f.file().readInteger(QStringLiteral("TOOLSBAR1"), QStringLiteral("Left"), 0), 300);
    EXPECT_EQ(f.file().readInteger(QStringLiteral("TOOLSBAR1"), QStringLiteral("Top"), 0), 220);
    // The second start in the same folder reads the file just written, so the position makes the
    // full round trip.
    TFinPrincipale &w = f.avvia();
    ASSERT_TRUE(w.BarreUtente->Finestre.count(1));
    EXPECT_EQ(w.BarreUtente->Finestre.at(1)->pos(), QPoint(300, 220));
}

TEST(BarreUtente, MenuBarPanelFollowsCadIni)
{
    prova::Finestra f;
    f.ini("[STRUMENTI]\r\nBarra=0\r\n");
    TFinPrincipale &w = f.avvia();
    EXPECT_FALSE(w.menuBar()->isVisible());
}

TEST(SnapPreset, PresetCommandsLeaveTheirCodeAtClose)
{
    for (const auto [comando, codice] : {std::pair{461, 10}, {462, 11}, {451, 0}}) {
        prova::Finestra f;
        TFinPrincipale &w = f.avvia();
        // Command 456 goes first in every case, so the code stored at close has to come from the
        // command after it: 10 for 461, 11 for 462, 0 for 451.
        w.EseguiComando(456);
        w.EseguiComando(comando);
        w.Contesto().DisegnoModificato = false;
        w.close();
        const os::Settings machine(os::SettingsRoot::Machine, QLatin1String(kChiaveRegistroCAD));
        const os::Settings user(os::SettingsRoot::User, QLatin1String(kChiaveRegistroCAD));
        // The preset is kept under the machine's settings for an administrator and under the
        // user's otherwise, so the test reads the same place for whoever runs it.
        const auto valore = UtenteAmministratore() ? machine.value(QStringLiteral("SavedOsnap")) : user.value(QStringLiteral("SavedOsnap"));
        EXPECT_EQ(valore, QString::number(codice)) << comando;
    }
}

TEST(PreferenzeFinestra, PredefinedTextPlacedByAClickThroughTheWindow)
{
    prova::Finestra f;
    TFinPrincipale &w = f.avviaConVista(1);
    // The text and its height are prepared here directly, in place of a choice made in the
    // preferences window.
    w.Preferenze->Preparato = {QStringLiteral("PIANTA"), 0.5};
    AvviaTestoPredefinito(w.Contesto());
    const int prima = int(w.Contesto().ListaEntita.size());
    // The right button ends the command without placing anything, so it has to be started again
    // before the left click, which adds exactly one entity and ends it too.
    QTest::mouseClick(w.Disegno, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(int(w.Contesto().ListaEntita.size()), prima);
    EXPECT_EQ(w.Contesto().Comando.Codice, 0);
    AvviaTestoPredefinito(w.Contesto());
    QTest::mouseClick(w.Disegno, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(int(w.Contesto().ListaEntita.size()), prima + 1);
    EXPECT_EQ(w.Contesto().ListaEntita.back()->Testo, QStringLiteral("PIANTA"));
    EXPECT_EQ(w.Contesto().Comando.Codice, 0);
}

}  // namespace
