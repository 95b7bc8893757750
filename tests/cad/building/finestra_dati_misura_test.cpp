// The data windows by kind: captions and editors, and Enter / Ctrl+Enter moving between the
// editors.

#include "cad/building/comandi_misura.h"
#include "cad/building/ui/finestra_dati_misura.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace cad;

// Builds each data window through CreaFinestraDati and compares its titles, flags and editors with
// a table of cases, then drives the wall window from the keyboard. The windows of the table are
// not shown, so visibility is judged by what was hidden explicitly. The keyboard test needs a
// shown and active window, because focus cannot be checked without one.
TEST(FinestreDatiMisura, FormaPerTipologia)
{
    ContestoDisegno ctx;
    const CartelleCAD cartelle;
    struct Caso {
        int stato;
        QString titolo, oggetto;
        bool altezza, spessore, metodo;
    } casi[] = {
        {stato_misura::Vani, QStringLiteral("Computo: Vano"), QStringLiteral("FinInsDatiVano"), true, false, true},
        {stato_misura::Strutture, QStringLiteral("Computo: Struttura"), QStringLiteral("FinInsDatiStrutt"), true, false, true},
        {stato_misura::Prospetti, QStringLiteral("Computo: Prospetto"), QStringLiteral("FinInsDatiProsp"), false, false, true},
        {stato_misura::Pareti, QStringLiteral("Computo: Parete"), QStringLiteral("FinInsDatiParete"), true, false, false},
        {stato_misura::Muri, QStringLiteral("Computo: Muro"), QStringLiteral("FinInsDatiMuro"), true, true, false},
    };
    for (const Caso &c : casi) {
        const auto d = CreaFinestraDati(c.stato, ctx, cartelle);
        ASSERT_TRUE(d) << c.stato;
        EXPECT_EQ(d->windowTitle(), c.titolo);
        EXPECT_EQ(d->objectName(), c.oggetto);
        // isHidden reports an explicit hide; isVisible would be false for each editor here, since
        // the parent window has not been shown.
        EXPECT_EQ(!d->EAltezza->isHidden(), c.altezza) << c.stato;
        EXPECT_EQ(!d->ESpessore->isHidden(), c.spessore) << c.stato;
        // The choice of method is hidden through the container of the radio button, whose own
        // isHidden would stay false.
        EXPECT_EQ(!d->RBErone->parentWidget()->isHidden(), c.metodo) << c.stato;
        EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(d->isModal());
    }
    // A state that has no data window gives an empty pointer, which a caller has to test before
    // using it.
    EXPECT_FALSE(CreaFinestraDati(7002, ctx, cartelle));
}

TEST(FinestreDatiMisura, InvioAvantiCtrlInvioIndietro)
{
    ContestoDisegno ctx;
    TFinInsDatiMuro d(ctx, CartelleCAD{});
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.CBNome->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(d.CBNome->hasFocus());
    // The key goes to whichever widget holds the focus, so each press continues from where the
    // previous one led.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(d.EditGRUPPO->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(d.EAltezza->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(d.EditGRUPPO->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(d.CBNome->hasFocus());
    EXPECT_EQ(d.Risultato, -1);  // the key saved nothing
    d.hide();
}

}  // namespace
