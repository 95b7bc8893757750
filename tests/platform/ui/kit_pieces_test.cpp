/*
 * Checks small pieces of the ui layer without a database: colour conversion, the wait cursor,
 * popup shortcuts, drag and drop, the wizard, the page stack and the navigation bar. The tests
 * build their objects locally, drive them with clicks, keys or events sent by code, and compare
 * the resulting state or what the callbacks recorded in local variables. They have only the
 * QApplication in common, which the fixture starts before the first test because Qt widgets cannot
 * be built without one.
 */
#include "kit_fixture.h"

#include "platform/ui/colors.h"
#include "platform/ui/drag_drop.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/nav_bar.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/wizard_frame.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

class PezziTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazione(); }
};

TEST_F(PezziTest, ColoursFromTheStoredBgrValues)
{
    struct Caso {
        quint32 valore;
        QColor atteso;
    };
    const QPalette p;
    // The low byte is red and the third byte is blue: 10930928 is 0xA6CAF0, so red is 0xF0 = 240,
    // green 0xCA = 202 and blue 0xA6 = 166. The values with the top bit set name a role of the
    // palette, so their expected colours are read from the same palette that is passed in.
    const Caso casi[] = {
        {10930928, QColor(240, 202, 166)},  // the read-only colour of calculated values
        {0x000000FF, QColor(255, 0, 0)},
        {0x00FF0000, QColor(0, 0, 255)},
        {0x80000010, p.color(QPalette::Dark)},    // button shadow
        {0x8000000F, p.color(QPalette::Button)},  // button face
        {0x80000008, p.color(QPalette::Text)},    // window text
        {0x1FFFFFFF, QColor()},                   // no colour
    };
    for (const Caso &c : casi) {
        // Adds the stored value to a failure message, which would otherwise show only the two
        // colours.
        SCOPED_TRACE(c.valore);
        EXPECT_EQ(ui::colorFromBgr(c.valore, p), c.atteso);
    }
    // The way back: 166 * 65536 + 202 * 256 + 240 = 10930928.
    EXPECT_EQ(ui::bgrFromColor(QColor(240, 202, 166)), 10930928u);
}

TEST_F(PezziTest, HourglassIsRestoredOnEveryWayOut)
{
    // The override cursor belongs to the whole application. One left over from earlier would make
    // the last check of this test fail for a reason that lies elsewhere.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        ui::Hourglass esterna;
        {
            ui::Hourglass interna;
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "the outer guard still holds";
        // Leaves the block by an exception, so only the destructor of the outer guard, run while
        // the stack unwinds, can take the cursor away.
        throw std::runtime_error("errore di calcolo");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PezziTest, PopupShortcutsWorkWhileTheControlHasTheFocus)
{
    QWidget finestra;
    auto *layout = new QVBoxLayout(&finestra);
    auto *albero = new QLineEdit;
    auto *altro = new QLineEdit;
    layout->addWidget(albero);
    layout->addWidget(altro);
    ui::PopupMenu menu(&finestra);
    int eliminati = 0, duplicati = 0;
    // This item exists before the menu is attached and the F7 item comes after, in a sub-menu, so
    // both orders of building a menu are covered.
    menu.addItem(QStringLiteral("Elimina"), [&] { ++eliminati; }, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    menu.attachTo(albero);
    ui::PopupMenu *appendi = menu.addSubMenu(QStringLiteral("Appendi"));
    appendi->addItem(QStringLiteral("Duplica"), [&] { ++duplicati; }, QKeySequence(Qt::Key_F7));
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    // Keyboard focus needs an active window. Without this wait the key presses could arrive before
    // the line edit has the focus, and the counters would stay at zero.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));

    albero->setFocus();
    QTest::keyClick(albero, Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(albero, Qt::Key_F7);
    EXPECT_EQ(eliminati, 1);
    EXPECT_EQ(duplicati, 1) << "items of sub-menus, added after attaching, too";
    altro->setFocus();
    // The same key goes to the sibling in the same window. The counter stays at 1, so the shortcut
    // is bound to the attached control and not to the window that is the menu's parent.
    QTest::keyClick(altro, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(eliminati, 1) << "not while another control has the focus";
}

TEST_F(PezziTest, DragDataCarriesItsNamedFormatOnly)
{
    // The data comes back as a raw pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<QMimeData> dati(ui::makeDragData(QStringLiteral("QuovaraCEDragInterno"), "12;13"));
    EXPECT_TRUE(ui::hasDragFormat(dati.get(), QStringLiteral("QuovaraCEDragInterno")));
    EXPECT_FALSE(ui::hasDragFormat(dati.get(), QStringLiteral("QuovaraCEDragFromTree")));
    EXPECT_EQ(ui::dragPayload(dati.get(), QStringLiteral("QuovaraCEDragInterno")), QByteArray("12;13"));
    // An absent format gives an empty payload, not an error, so hasDragFormat is what tells
    // "absent" from "present but empty".
    EXPECT_TRUE(ui::dragPayload(dati.get(), QStringLiteral("QuovaraCEDragFromTree")).isEmpty());
}

TEST_F(PezziTest, DropTargetAcceptsItsFormatsAndAsksBeforeDropping)
{
    QLabel bersaglio;
    QStringList ricevuti;
    // The first callback judges the payload and the second receives it. The payload "no" has the
    // right format, so only the first callback can turn it away.
    new ui::DropTarget(
        &bersaglio, {QStringLiteral("QuovaraCEDragInterno")},
        [](const QString &, const QByteArray &dati, const QPoint &) { return dati != "no"; },
        [&](const QString &formato, const QByteArray &dati, const QPoint &) {
            ricevuti << formato + QLatin1Char(':') + QString::fromLatin1(dati);
        });
    EXPECT_TRUE(bersaglio.acceptDrops());
    auto lascia = [&](const QString &formato, const QByteArray &dati) {
        std::unique_ptr<QMimeData> m(ui::makeDragData(formato, dati));
        QDragEnterEvent entra(QPoint(1, 1), Qt::MoveAction, m.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&bersaglio, &entra);
        // The drop is sent even when the enter event was refused. The final list therefore also
        // proves that a refused format or payload never reaches the drop callback.
        QDropEvent lascia(QPointF(1, 1), Qt::MoveAction, m.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&bersaglio, &lascia);
        return entra.isAccepted();
    };
    EXPECT_TRUE(lascia(QStringLiteral("QuovaraCEDragInterno"), "5"));
    EXPECT_FALSE(lascia(QStringLiteral("QuovaraCEDragFromTree"), "6"));
    EXPECT_FALSE(lascia(QStringLiteral("QuovaraCEDragInterno"), "no"));
    EXPECT_EQ(ricevuti, QStringList{QStringLiteral("QuovaraCEDragInterno:5")});
}

TEST_F(PezziTest, WizardHandledPressStopsTheDefaultMove)
{
    ui::WizardFrame mago;
    for (int i = 1; i <= 3; ++i)
        mago.addPage(new QLabel, QStringLiteral("Pagina %1").arg(i));
    EXPECT_EQ(mago.currentPage(), 0);
    EXPECT_FALSE(mago.button(ui::WizardButton::Back)->isEnabled());
    EXPECT_FALSE(mago.button(ui::WizardButton::Finish)->isEnabled());

    bool blocca = false;
    QList<ui::WizardButton> premuti;
    // The handler runs before the default move and can cancel it by setting the flag behind the
    // pointer.
    QObject::connect(&mago, &ui::WizardFrame::buttonClicked, [&](ui::WizardButton b, bool *gestito) {
        premuti << b;
        if (blocca) {
            *gestito = true;
            // Page 2 is not where Next would lead from page 0, so the check after the click can
            // tell the jump from the default move to page 1.
            mago.setCurrentPage(2);  // the handler jumps on its own
        }
    });
    QSignalSpy accettato(&mago, &ui::WizardFrame::accepted), annullato(&mago, &ui::WizardFrame::rejected);

    mago.button(ui::WizardButton::Next)->click();
    EXPECT_EQ(mago.currentPage(), 1);
    mago.button(ui::WizardButton::Back)->click();
    EXPECT_EQ(mago.currentPage(), 0);
    blocca = true;
    mago.button(ui::WizardButton::Next)->click();
    EXPECT_EQ(mago.currentPage(), 2) << "handled: no default move after the jump";
    // Must be switched off again, or the handler would also claim the Finish and Cancel presses
    // below and stop what they do by default.
    blocca = false;
    EXPECT_TRUE(mago.button(ui::WizardButton::Finish)->isEnabled());
    EXPECT_FALSE(mago.button(ui::WizardButton::Next)->isEnabled());
    mago.button(ui::WizardButton::Finish)->click();
    EXPECT_EQ(accettato.count(), 1);
    mago.button(ui::WizardButton::Cancel)->click();
    EXPECT_EQ(annullato.count(), 1);
    // Next, Back, the handled Next, Finish and Cancel: the signal is sent for the handled press
    // and for the closing buttons too.
    EXPECT_EQ(premuti.size(), 5);
}

TEST_F(PezziTest, PageStackChosenByCodeWithTabsHidden)
{
    ui::PageStack pagine;
    for (int i = 0; i < 3; ++i)
        pagine.addTab(new QLabel, QString::number(i));
    pagine.setTabsHidden(true);
    // isVisible() is false for a child of a window not yet shown. Without this call the next check
    // would pass for any tab bar, and the last one could not succeed.
    pagine.show();
    EXPECT_FALSE(pagine.tabBar()->isVisible());
    pagine.setCurrentIndex(2);
    EXPECT_EQ(pagine.currentIndex(), 2);
    pagine.setTabsHidden(false);
    EXPECT_TRUE(pagine.tabBar()->isVisible());
}

TEST_F(PezziTest, NavBarGroupsFoldAndLinksReport)
{
    ui::NavBar barra;
    ui::NavGroup *dati = barra.addGroup(QStringLiteral("Dati generali"));
    QToolButton *opera = dati->addLink(QStringLiteral("Dati dell'opera"));
    dati->addLink(QStringLiteral("Soggetti"));
    ui::NavGroup *struttura = barra.addGroup(QStringLiteral("Struttura dell'edificio"));
    struttura->setControl(new QLabel(QStringLiteral("albero")));
    struttura->setCollapsible(false);
    // Needed for the visibility check below: a link in a bar that is not shown counts as invisible
    // whether its group is folded or not.
    barra.show();

    QList<QString> cliccati;
    QObject::connect(&barra, &ui::NavBar::linkClicked,
                     [&](ui::NavGroup *g, QToolButton *l) { cliccati << g->caption() + QLatin1Char('/') + l->text(); });
    opera->click();
    EXPECT_EQ(cliccati, QList<QString>{QStringLiteral("Dati generali/Dati dell'opera")});
    dati->setExpanded(false);
    EXPECT_FALSE(opera->isVisible());
    struttura->setExpanded(true);
    EXPECT_TRUE(struttura->expanded());
    // Folding hides the links but keeps them in the group, so both are still counted.
    EXPECT_EQ(dati->links().size(), 2u);
}

} // namespace
