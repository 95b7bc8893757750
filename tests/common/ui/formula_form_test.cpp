/*
 * Drives the modal formula dialog over the test table and checks the value it gives back and the
 * formula it stores in SUPERFICIENETTAFORMULA. The call that opens the dialog returns once it is
 * closed, so each test hands its actions to Apri, which schedules them before opening. The actions
 * copy what they see into local variables, and most checks follow after the return.
 */
#include "common/ui/formula_form.h"
#include "widget_fixture.h"

#include "common/recorded_messages.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/popup_menu.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

class FormulaTest : public TabellaUiTest {
protected:
    // Posted at once, so the dialog finds a stored formula and a table that is not being edited.
    void ImpostaFormula(const QVariant &formula)
    {
        tabella->edit();
        tabella->field(QStringLiteral("SUPERFICIENETTAFORMULA")).setValue(formula);
        tabella->post();
    }
    // Reads through a second table object, so it sees what was posted and not an edit still
    // pending in tabella.
    QString FormulaRegistrata()
    {
        db::Table altra(db, QStringLiteral("QVNUITEST"));
        altra.open();
        return altra.field(QStringLiteral("SUPERFICIENETTAFORMULA")).asString();
    }
    // Opens the dialog on the first record; `azioni` run on it once it is shown.
    double Apri(std::function<void(TFormulaForm &)> azioni)
    {
        // Scheduled before the dialog opens and run by the dialog's own event loop, when it is
        // already the active modal window.
        QTimer::singleShot(0, [azioni] {
            auto *d = qobject_cast<TFormulaForm *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            azioni(*d);
            if (d->isVisible())  // never leave the test waiting on an open dialog
                QTimer::singleShot(0, d, [d] { d->ButtonANNULLAClick(); });
        });
        return ApriFormulaCampo(QStringLiteral("SUPERFICIENETTA"), *tabella);
    }
};

// The label is filled on opening, without any typing: 2*3 shows as "6,00 ", blank at the end
// included.
TEST_F(FormulaTest, StoredFormulaShowsItsValueAtOnceAndSaveKeepsIt)
{
    ImpostaFormula(QStringLiteral("2*3"));
    QString etichetta, titolo;
    const double valore = Apri([&](TFormulaForm &d) {
        etichetta = d.cxLabelFORMULA->text();
        titolo = d.windowTitle();
        d.SpeedButtonSALVA->click();
    });
    EXPECT_EQ(etichetta, QStringLiteral("6,00 "));
    EXPECT_EQ(titolo, QStringLiteral("Formula per SUPERFICIENETTA"));
    EXPECT_DOUBLE_EQ(valore, 6.0);
    EXPECT_EQ(FormulaRegistrata(), QStringLiteral("2*3"));
}

// The formula is worth 1,5 * 4 = 6 with the comma that the typed point turns into.
TEST_F(FormulaTest, TypedFormulaWithPointIsSavedTrimmed)
{
    QString etichetta;
    const double valore = Apri([&](TFormulaForm &d) {
        QTest::keyClicks(d.cxDBMemoFORMULA, QStringLiteral("  1.5*4 "));
        etichetta = d.cxLabelFORMULA->text();
        d.SpeedButtonSALVA->click();
    });
    EXPECT_EQ(etichetta, QStringLiteral("6,00 "));
    EXPECT_DOUBLE_EQ(valore, 6.0);
    EXPECT_EQ(FormulaRegistrata(), QStringLiteral("1,5*4")) << "\".\" typed as \",\", blanks trimmed";
    EXPECT_EQ(tabella->state(), db::State::Browse);
}

TEST_F(FormulaTest, CancelDiscardsTheTypingAndGivesBackTheFieldsValue)
{
    ImpostaFormula(QStringLiteral("2*3"));
    const double valore = Apri([&](TFormulaForm &d) {
        d.cxDBMemoFORMULA->selectAll();
        QTest::keyClicks(d.cxDBMemoFORMULA, QStringLiteral("100"));
        // The typed 100 is now in the record being edited, so the cancel has to undo the table's
        // edit as well as drop the text.
        d.cxDBMemoFORMULA->commit();  // as when the focus leaves the memo
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Neither the typed 100 nor the 6 of the stored formula, but the value of the field itself.
    EXPECT_DOUBLE_EQ(valore, 10.0) << "SUPERFICIENETTA when the dialog opened";
    EXPECT_EQ(FormulaRegistrata(), QStringLiteral("2*3"));
    EXPECT_EQ(tabella->field(QStringLiteral("SUPERFICIENETTAFORMULA")).asString(), QStringLiteral("2*3"));
    EXPECT_EQ(tabella->state(), db::State::Browse);
}

// Blanks alone are not an error: the dialog closes, the old formula is gone and the value is 0.
TEST_F(FormulaTest, BlankFormulaClosesWithZero)
{
    ImpostaFormula(QStringLiteral("2*3"));
    bool chiuso = false;
    const double valore = Apri([&](TFormulaForm &d) {
        d.cxDBMemoFORMULA->selectAll();
        QTest::keyClicks(d.cxDBMemoFORMULA, QStringLiteral("   "));
        d.SpeedButtonSALVA->click();
        chiuso = !d.isVisible();
    });
    EXPECT_TRUE(chiuso);
    EXPECT_DOUBLE_EQ(valore, 0.0);
    EXPECT_EQ(FormulaRegistrata(), QString());
}

TEST_F(FormulaTest, BadFormulaIsRefusedAndNothingIsStored)
{
    // Records the error message, so that no message box waits for an answer during the test.
    RecordedMessages messaggi;
    bool aperto = false;
    QString etichetta, suggerimento;
    Apri([&](TFormulaForm &d) {
        // The missing bracket shows while typing, with an empty label and the error in the tool
        // tip; saving then adds one error message. The dialog left open is closed by the cancel in
        // Apri.
        QTest::keyClicks(d.cxDBMemoFORMULA, QStringLiteral("2*(3"));
        etichetta = d.cxLabelFORMULA->text();
        suggerimento = d.toolTip();
        d.SpeedButtonSALVA->click();
        aperto = d.isVisible();
    });
    EXPECT_TRUE(etichetta.isEmpty());
    EXPECT_TRUE(suggerimento.startsWith(QStringLiteral("Errore"))) << suggerimento.toStdString();
    EXPECT_TRUE(aperto) << "the dialog stays open";
    ASSERT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
    EXPECT_EQ(FormulaRegistrata(), QString());
}

TEST_F(FormulaTest, FunctionTemplatePutsTheCaretAtItsMark)
{
    QString testo;
    int cursore = -1;
    Apri([&](TFormulaForm &d) {
        // The bar marks where the caret goes and is taken out of the text: it stood after "&(",
        // hence position 2.
        d.ScriviFormulaInMemo(QStringLiteral("&(|Lato1;Lato2;Lato3)"));
        testo = d.cxDBMemoFORMULA->toPlainText();
        cursore = d.cxDBMemoFORMULA->textCursor().position();
    });
    EXPECT_EQ(testo, QStringLiteral("&(Lato1;Lato2;Lato3)"));
    EXPECT_EQ(cursore, 2);
}

TEST_F(FormulaTest, MenuListsClipboardThenFunctions)
{
    QStringList voci;
    Apri([&](TFormulaForm &d) {
        for (QAction *a : d.PopupMenuFORMULE->actions())
            voci << (a->isSeparator() ? QStringLiteral("-") : a->text());
    });
    // The 18 entries include the separators; the clipboard commands and the first separator fill
    // the first four places.
    ASSERT_EQ(voci.size(), 18);
    EXPECT_EQ(voci.mid(0, 5), (QStringList{"Taglia", "Copia", "Incolla", "-", "Formula di Erone"}));
    EXPECT_EQ(voci.last(), QStringLiteral("Area Trapezio (h)"));
}

} // namespace
