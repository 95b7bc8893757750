/*
 * Exercises the data-bound controls both as a user does, with keys, clicks and focus changes, and
 * as code does, by setting fields, posting and moving the cursor. The controls are bound to
 * `sorgente`, which stands over `tabella`, and the tests compare what the control shows, the state
 * of the table and the stored record read by Registrato. Typed text stays pending in its control
 * until the focus leaves, Enter is pressed or a post or commit asks for it. Messages reported on
 * the way are gathered in `errori`, so a test that expects none checks that it is empty.
 */
#include "kit_fixture.h"

#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_image.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_spin_edit.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// A shown, active window holding the controls, so that focus moves as for the user.
class Finestra : public QWidget {
public:
    // `altro` is the first widget of the layout; those added later are put above it, and it stays
    // at the bottom as a neutral place for the focus.
    Finestra() : layout_(new QVBoxLayout(this)), altro(new QLineEdit(this)) { layout_->addWidget(altro); }
    // Inserting into the layout makes the window the parent of the control, so one created with
    // new is deleted along with the window. The pointer comes back with its own type, ready for
    // bind.
    template <class W> W *aggiungi(W *w)
    {
        layout_->insertWidget(0, w);
        return w;
    }
    // Waits until the window is active, because keyboard focus is not delivered to an inactive
    // one. The ASSERT leaves this method alone: the test is marked as failed, but its caller goes
    // on. May be called again after adding a control.
    void mostra()
    {
        show();
        QApplication::setActiveWindow(this);
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
    }
    QVBoxLayout *layout_;
    QLineEdit *altro;  // takes the focus away from the control under test
};

using DataWidgetsTest = KitTest;

TEST_F(DataWidgetsTest, EditPostsItsFieldWhenTheFocusLeaves)
{
    Finestra f;
    auto *edit = f.aggiungi(new ui::DbLineEdit);
    edit->bind(sorgente.get(), QStringLiteral("DESCRIZIONE"));
    f.mostra();
    EXPECT_EQ(edit->text(), QStringLiteral("Edificio"));

    // Selecting everything first makes the typed text replace "Edificio" instead of being inserted
    // into it.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Palazzina"));
    EXPECT_EQ(tabella->state(), db::State::Browse) << "nothing is written while typing";
    f.altro->setFocus();

    // Back in Browse together with the new stored value: losing the focus both wrote the field and
    // posted the record, instead of leaving the table in Edit.
    EXPECT_EQ(tabella->state(), db::State::Browse);
    EXPECT_EQ(Registrato(1, "DESCRIZIONE").toString(), QStringLiteral("Palazzina"));
    EXPECT_TRUE(errori.isEmpty());
}

TEST_F(DataWidgetsTest, EnterWritesTheEdit)
{
    Finestra f;
    auto *edit = f.aggiungi(new ui::DbLineEdit);
    edit->bind(sorgente.get(), QStringLiteral("VOLUME"));
    f.mostra();
    edit->setFocus();
    edit->selectAll();
    // The comma is the decimal mark. The focus stays in the edit, so Return alone causes the
    // write, and the third decimal is rounded: 1234,567 is stored as 1234.57.
    QTest::keyClicks(edit, QStringLiteral("1234,567"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Registrato(1, "VOLUME").toDouble(), 1234.57);  // BCD of 2 decimals
}

// Typing into a numeric field replaces the value it shows, however the field got the focus (a
// click, the Enter key's move, Tab), and a cell of a grid likewise: "10", then "15" typed, is 15.
// A text field keeps the place of the click; a drag still selects a part of the number.
TEST_F(DataWidgetsTest, TypingIntoANumericFieldReplacesItsValue)
{
    Finestra f;
    auto *volume = f.aggiungi(new ui::DbLineEdit);
    volume->bind(sorgente.get(), QStringLiteral("VOLUME"));
    auto *descrizione = f.aggiungi(new ui::DbLineEdit);
    descrizione->bind(sorgente.get(), QStringLiteral("DESCRIZIONE"));
    f.mostra();
    // Starts from `altro` so that `fuoco` really brings the focus in, then types without selecting
    // anything: the old number goes away only if the control selects it by itself. Going back to
    // `altro` posts, so the returned value is the stored one.
    const auto digita = [&](const std::function<void()> &fuoco, const char *valore) {
        f.altro->setFocus();
        fuoco();
        QTest::keyClicks(volume, QLatin1String(valore));
        f.altro->setFocus();
        return Registrato(1, "VOLUME").toDouble();
    };
    // Clicks near the right edge and then near the left one, where the caret would land after or
    // before the number. If it merely stayed there, the new digits would be joined to the old
    // ones, as in 1510 for "15" typed in front of 10.
    EXPECT_DOUBLE_EQ(digita([&] { QTest::mouseClick(volume, Qt::LeftButton, {}, QPoint(volume->width() - 4, volume->height() / 2)); },
                            "10"),
                     10.0);
    EXPECT_DOUBLE_EQ(digita([&] { QTest::mouseClick(volume, Qt::LeftButton, {}, QPoint(4, volume->height() / 2)); }, "15"),
                     15.0);
    EXPECT_DOUBLE_EQ(digita([&] { volume->setFocus(Qt::OtherFocusReason); }, "20"), 20.0);
    EXPECT_DOUBLE_EQ(digita([&] { volume->setFocus(Qt::TabFocusReason); }, "25"), 25.0);
    // a click in a text keeps its place
    f.altro->setFocus();
    QTest::mouseClick(descrizione, Qt::LeftButton, {}, QPoint(descrizione->width() - 4, descrizione->height() / 2));
    // With text selected here, the next key would wipe out the whole description.
    EXPECT_FALSE(descrizione->hasSelectedText());

    ui::DbGrid griglia;
    griglia.setSource(sorgente.get());
    griglia.addColumn({QStringLiteral("VOLUME"), QStringLiteral("Volume"), 80});
    f.aggiungi(&griglia);
    f.mostra();
    griglia.setFocus();
    griglia.setCurrentIndex(griglia.model()->index(0, 0));
    // the first key opens the cell's editor on the typed text alone
    QTest::keyClick(griglia.viewport(), '1');
    // The grid creates the editor itself, so the test reaches it through the focus.
    auto *cella = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(cella, nullptr);
    // The second key must add to the first. An editor that selected its content on receiving the
    // focus, as the numeric edit does, would lose the "1" and end with "5".
    QTest::keyClicks(cella, QStringLiteral("5"));
    EXPECT_EQ(cella->text(), QStringLiteral("15"));
    QTest::keyClick(cella, Qt::Key_Escape);
    // The grid is a local variable, unlike the controls made with new, so the parenthood that
    // aggiungi gave to the window is undone before both go out of scope.
    f.layout_->removeWidget(&griglia);
    griglia.setParent(nullptr);
}

TEST_F(DataWidgetsTest, TextThatIsNoNumberIsRefusedNamingTheCaptionAndTheStoredValueComesBack)
{
    Finestra f;
    auto *edit = f.aggiungi(new ui::DbLineEdit);
    edit->bind(sorgente.get(), QStringLiteral("TEMPERATURA"));
    // Gives the caption that the message quotes. Without a rule the message names the field
    // instead, as the test on pending text that is no number shows.
    edit->setNumberRule({QStringLiteral("Temperatura esterna"), false});
    f.mostra();
    const QString prima = edit->text();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("venti"));
    f.altro->setFocus();

    EXPECT_EQ(errori, QStringList{QStringLiteral("Valore non valido per \"Temperatura esterna\"")});
    EXPECT_EQ(edit->text(), prima);
    // The text is refused before the table is touched, so there is no edit to cancel.
    EXPECT_EQ(tabella->state(), db::State::Browse) << "no edit begun";
    EXPECT_DOUBLE_EQ(Registrato(1, "TEMPERATURA").toDouble(), 20.0);
}

// A check of the typed text: what it returns is written (its own spelling), what it refuses is
// reported and never reaches the field, and the stored value comes back into the control.
TEST_F(DataWidgetsTest, ACheckOfTheTypedTextWritesItsSpellingOrRefusesWithItsMessage)
{
    Finestra f;
    auto *edit = f.aggiungi(new ui::DbLineEdit);
    edit->bind(sorgente.get(), QStringLiteral("NOTE"));
    // The contract of a check: return the text to store, or std::nullopt after filling `messaggio`
    // with what is to be reported.
    edit->setTextCheck([](const QString &t, QString &messaggio) -> std::optional<QString> {
        // The length test is needed because contains() also accepts an empty text and runs such as
        // "AB". With it, " e" is trimmed to one letter and returned as "E", while "1" is refused.
        if (t.trimmed().size() == 1 && QStringLiteral("ABCDEF").contains(t.trimmed().toUpper()))
            return t.trimmed().toUpper();
        messaggio = QStringLiteral("Zona non valida: \"%1\"").arg(t);
        return std::nullopt;
    });
    f.mostra();
    const auto digita = [&](const QString &testo) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, testo);
        f.altro->setFocus();
    };
    digita(QStringLiteral(" e"));
    EXPECT_TRUE(errori.isEmpty());
    EXPECT_EQ(Registrato(1, "NOTE").toString(), QStringLiteral("E"));
    EXPECT_EQ(edit->text(), QStringLiteral("E"));
    digita(QStringLiteral("1"));
    // The message quotes the text as typed, and the list holds just this one entry: the accepted "
    // e" reported nothing.
    EXPECT_EQ(errori, QStringList{QStringLiteral("Zona non valida: \"1\"")});
    EXPECT_EQ(Registrato(1, "NOTE").toString(), QStringLiteral("E"));
    EXPECT_EQ(edit->text(), QStringLiteral("E"));
    EXPECT_EQ(tabella->state(), db::State::Browse);
}

TEST_F(DataWidgetsTest, ValueTheFieldRefusesIsReportedAndKeptInTheControl)
{
    Finestra f;
    auto *edit = f.aggiungi(new ui::DbLineEdit);
    edit->bind(sorgente.get(), QStringLiteral("DESCRIZIONE"));
    // Runs inside the post, when the emptied text has already been accepted by the field; throwing
    // stops the record from being stored. Unlike a text that is no number, which is replaced by
    // the stored value, this one stays in the control for the user to correct.
    tabella->beforePost = [](db::Table &t) {
        if (t.field(QStringLiteral("DESCRIZIONE")).asString().isEmpty())
            throw db::Error(QStringLiteral("Descrizione obbligatoria"), db::Error::Kind::Value);
    };
    f.mostra();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    f.altro->setFocus();

    ASSERT_EQ(errori.size(), 1);
    EXPECT_EQ(errori[0], QStringLiteral("Descrizione obbligatoria"));
    EXPECT_TRUE(edit->text().isEmpty()) << "what was typed is not lost";
    EXPECT_EQ(Registrato(1, "DESCRIZIONE").toString(), QStringLiteral("Edificio"));
}

TEST_F(DataWidgetsTest, DisplayTextOutsideEditTextInside)
{
    // The flag tells the two uses apart: true for the text shown without the focus, false for the
    // one offered for editing. With 1000 stored they are "[1000]" and "1000".
    tabella->setOnGetText(QStringLiteral("VOLUME"), [](db::Field f, bool display) {
        return display ? QStringLiteral("[%1]").arg(f.asDouble()) : QString::number(f.asDouble());
    });
    Finestra f;
    auto *edit = f.aggiungi(new ui::DbLineEdit);
    edit->bind(sorgente.get(), QStringLiteral("VOLUME"));
    f.mostra();
    EXPECT_EQ(edit->text(), QStringLiteral("[1000]"));
    edit->setFocus();
    EXPECT_EQ(edit->text(), QStringLiteral("1000"));
    // The text changed twice without the user typing, so leaving must not take the difference
    // between the two forms for a modification.
    f.altro->setFocus();
    EXPECT_EQ(edit->text(), QStringLiteral("[1000]"));
    EXPECT_EQ(tabella->state(), db::State::Browse) << "focus alone writes nothing";
}

// Every kind of control shows a value assigned by code and the row the cursor moves to.
struct Controllo {
    const char *nome;
    const char *campo;
    QVariant valore;  // assigned by code
    // Returns a control already bound but without a parent; the caller owns it.
    std::function<QWidget *(ui::DataSource *, const char *)> crea;
    // Casts the widget to the class that `crea` of the same entry makes. The cast is unchecked, so
    // the two functions have to be changed together.
    std::function<QString(QWidget *)> mostrato;
    QString atteso;   // shown for `valore`
    QString riga4;    // shown on row 4 (Cucina)
};

// One entry for each case of control, used by the test below. An entry pairs the value assigned by
// code with its text, and adds the text for row 4, where an empty field shows as an empty string
// in the memo and as a single blank in the date edit.
std::vector<Controllo> Controlli()
{
    return {
        {"text edit", "DESCRIZIONE", QStringLiteral("Nuova zona"),
         [](ui::DataSource *s, const char *c) { auto *w = new ui::DbLineEdit; w->bind(s, QLatin1String(c)); return w; },
         [](QWidget *w) { return static_cast<ui::DbLineEdit *>(w)->text(); }, QStringLiteral("Nuova zona"),
         QStringLiteral("Cucina")},
        {"memo", "NOTE", QStringLiteral("riga"),
         [](ui::DataSource *s, const char *c) { auto *w = new ui::DbMemo; w->bind(s, QLatin1String(c)); return w; },
         [](QWidget *w) { return static_cast<ui::DbMemo *>(w)->toPlainText(); }, QStringLiteral("riga"), QString()},
        {"combo storing text", "DESCRIZIONE", QStringLiteral("Zona B"),
         [](ui::DataSource *s, const char *c) {
             auto *w = new ui::DbComboBox;
             // Here the item's text is itself the stored value, so "Cucina" is listed for row 4 to
             // be found.
             w->setTextItems({QStringLiteral("Zona A"), QStringLiteral("Zona B"), QStringLiteral("Cucina")});
             w->bind(s, QLatin1String(c));
             return w;
         },
         [](QWidget *w) { return static_cast<ui::DbComboBox *>(w)->currentText(); }, QStringLiteral("Zona B"),
         QStringLiteral("Cucina")},
        {"image combo", "TIPO", 9,
         [](ui::DataSource *s, const char *c) {
             auto *w = new ui::DbComboBox;
             w->addItem(0, QStringLiteral("Edificio"));
             w->addItem(1, QStringLiteral("Zona termica"));
             w->addItem(2, QStringLiteral("Vano"));
             // The stored value and the position in the list are different things: 9 belongs to
             // the fourth line, and a combo that used it as an index would find nothing there.
             w->addItem(9, QStringLiteral("Zona non servita"));
             w->bind(s, QLatin1String(c));
             return w;
         },
         [](QWidget *w) { return static_cast<ui::DbComboBox *>(w)->currentText(); }, QStringLiteral("Zona non servita"),
         QStringLiteral("Vano")},
        {"check box", "RISCALDATA", false,
         [](ui::DataSource *s, const char *c) { auto *w = new ui::DbCheckBox; w->bind(s, QLatin1String(c)); return w; },
         [](QWidget *w) { return QString::number(static_cast<ui::DbCheckBox *>(w)->isChecked()); }, QStringLiteral("0"),
         QStringLiteral("0")},
        {"spin edit", "ORDINE", 7,
         [](ui::DataSource *s, const char *c) { auto *w = new ui::DbSpinEdit; w->bind(s, QLatin1String(c)); return w; },
         [](QWidget *w) { return QString::number(static_cast<ui::DbSpinEdit *>(w)->value()); }, QStringLiteral("7"),
         QStringLiteral("1")},
        {"date edit", "DATA", QDate(2015, 10, 1),
         [](ui::DataSource *s, const char *c) { auto *w = new ui::DbDateEdit; w->bind(s, QLatin1String(c)); return w; },
         [](QWidget *w) { return static_cast<ui::DbDateEdit *>(w)->text(); }, QStringLiteral("01/10/2015"),
         QStringLiteral(" ")},
    };
}

TEST_F(DataWidgetsTest, ChangeFromCodeShowsInEveryControl)
{
    for (const Controllo &c : Controlli()) {
        SCOPED_TRACE(c.nome);
        VaiA(1);
        // Destroyed at the end of each turn, so the control of one case is no longer bound when
        // the next case changes the table.
        std::unique_ptr<QWidget> w(c.crea(sorgente.get(), c.campo));
        tabella->edit();
        tabella->field(QLatin1String(c.campo)).setValue(c.valore);
        // Checked before any post: a control follows the field while the record is still being
        // edited.
        EXPECT_EQ(c.mostrato(w.get()), c.atteso);
        // Throws the assigned value away, so that the next case finds row 1 as it was. The
        // controls were not touched by the user and have nothing to write of their own.
        tabella->cancel();
        VaiA(4);
        EXPECT_EQ(c.mostrato(w.get()), c.riga4);
    }
    EXPECT_TRUE(errori.isEmpty());
}

TEST_F(DataWidgetsTest, ChoicesAreWrittenAndPostedAtOnce)
{
    Finestra f;
    auto *tipo = f.aggiungi(new ui::DbComboBox);
    tipo->addItem(1, QStringLiteral("Zona termica"));
    tipo->addItem(9, QStringLiteral("Zona non servita"));
    tipo->bind(sorgente.get(), QStringLiteral("TIPO"));
    auto *riscaldata = f.aggiungi(new ui::DbCheckBox(QStringLiteral("Riscaldata")));
    riscaldata->bind(sorgente.get(), QStringLiteral("RISCALDATA"));
    f.mostra();
    VaiA(2);
    EXPECT_EQ(tipo->currentText(), QStringLiteral("Zona termica"));
    EXPECT_TRUE(riscaldata->isChecked());

    tipo->setFocus();
    QTest::keyClick(tipo, Qt::Key_Down);  // the user picks the next line
    // The focus is still on the combo, so the choice itself wrote and posted the value: 9, the one
    // given to addItem, not the position 1.
    EXPECT_EQ(Registrato(2, "TIPO").toInt(), 9);
    // The click falls near the left edge, where the box is drawn.
    QTest::mouseClick(riscaldata, Qt::LeftButton, {}, QPoint(6, riscaldata->height() / 2));
    EXPECT_FALSE(Registrato(2, "RISCALDATA").toBool());
    EXPECT_EQ(tabella->state(), db::State::Browse);
}

TEST_F(DataWidgetsTest, LookupComboListsTheRowsOfItsTableAndStoresTheKey)
{
    db->createTable(QStringLiteral("ZONE"), {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}},
                                              {QStringLiteral("NOME"), db::FieldType::String, 20, {}}});
    db::Table zone(db, QStringLiteral("ZONE"));
    zone.open();
    // The null first value leaves the key to the AutoInc field: "Nord" gets 1, "Sud" 2 and,
    // further down, "Est" 3.
    zone.appendRecord({QVariant(), QStringLiteral("Nord")});
    zone.appendRecord({QVariant(), QStringLiteral("Sud")});
    ui::DataSource elenco(&zone);

    // Declared after `zone` and `elenco`, so the window and its combo are destroyed before the
    // table and the source they list from.
    Finestra f;
    auto *combo = f.aggiungi(new ui::DbComboBox);
    combo->setLookup(&elenco, QStringLiteral("IDUNICO"), QStringLiteral("NOME"));
    combo->bind(sorgente.get(), QStringLiteral("ORDINE"));  // row 1 has ORDINE 1: "Nord"
    f.mostra();
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Nord"));

    zone.appendRecord({QVariant(), QStringLiteral("Est")});
    EXPECT_EQ(combo->count(), 3) << "the list follows its table";
    combo->setFocus();
    // End goes to the last line, "Est", which was appended after the list had been filled; its key
    // 3 is what ORDINE receives, not its text.
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(Registrato(1, "ORDINE").toInt(), 3);
    combo->setCurrentIndex(-1);
}

TEST_F(DataWidgetsTest, ReadOnlyLinkRefusesWrites)
{
    ui::DbLineEdit edit;
    edit.bind(sorgente.get(), QStringLiteral("DESCRIZIONE"));
    // The setting is made on the link but has two effects: the control turns read-only, and
    // write() called by code returns false without starting an edit.
    edit.link().setReadOnly(true);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_FALSE(edit.link().write(QStringLiteral("X")));
    EXPECT_EQ(tabella->state(), db::State::Browse);

    tabella->close();
    EXPECT_TRUE(edit.text().isEmpty()) << "a closed table shows nothing";
    // The binding survives closing and reopening: the text comes back without another bind.
    tabella->open();
    edit.link().setReadOnly(false);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(edit.text(), QStringLiteral("Edificio"));
}

TEST_F(DataWidgetsTest, WithoutAutoPostTheEditWaitsAndCancelGivesTheValueBack)
{
    ui::DbMemo memo;
    memo.bind(sorgente.get(), QStringLiteral("NOTE"));
    memo.link().setAutoPost(false);
    memo.setPlainText(QStringLiteral("2*3"));
    // setPlainText clears the modified mark of the document, so it is set by hand to make the text
    // count as typed; otherwise commit would find nothing pending.
    memo.document()->setModified(true);
    ASSERT_TRUE(memo.commit());
    EXPECT_EQ(tabella->state(), db::State::Edit);
    // The field has the new text but the record has not been posted. Registrato reads what is
    // stored, which is still null, and the cancel below therefore empties the memo.
    EXPECT_TRUE(Registrato(1, "NOTE").isNull());
    tabella->cancel();
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

TEST_F(DataWidgetsTest, TabLeavesAMemoAndItsTextIsWrittenWithoutATab)
{
    Finestra f;
    auto *memo = f.aggiungi(new ui::DbMemo);
    memo->bind(sorgente.get(), QStringLiteral("NOTE"));
    f.mostra();
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("Casa"));
    // Tab moves the focus out instead of entering a tab character, and the loss of focus writes
    // the text.
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_EQ(Registrato(1, "NOTE").toString(), QStringLiteral("Casa"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Casa"));
}

TEST_F(DataWidgetsTest, MemoWithoutLineBreaksTakesPastedLinesAsOne)
{
    ui::DbMemo memo;
    memo.setAcceptLineBreaks(false);
    // The line break in the pasted text becomes a blank, and the Return key adds nothing, hence
    // "1+ 2".
    QApplication::clipboard()->setText(QStringLiteral("1+\n2"));
    memo.paste();
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("1+ 2"));
}

TEST_F(DataWidgetsTest, ControlsOutliveTheirDataSource)
{
    ui::DbLineEdit edit;
    {
        ui::DataSource breve(tabella.get());
        edit.bind(&breve, QStringLiteral("DESCRIZIONE"));
        EXPECT_EQ(edit.text(), QStringLiteral("Edificio"));
    }
    // Lets anything queued by the destruction of the source run before the table is moved.
    QCoreApplication::processEvents();
    // Moving the cursor notifies whoever observes the table; a registration left by the destroyed
    // source would be called here.
    tabella->next();  // no observer left behind
    EXPECT_FALSE(edit.link().canModify());
    EXPECT_FALSE(edit.link().write(QStringLiteral("X")));
}

TEST_F(DataWidgetsTest, TableDestroyedBeforeItsDataSourceIsForgotten)
{
    // A second table over the same data, so that it can be destroyed while `tabella` of the
    // fixture stays open.
    auto breve = std::make_unique<db::Table>(db, QStringLiteral("EDIFICIO"));
    breve->open();
    ui::DataSource s(breve.get());
    ui::DbLineEdit edit;
    edit.bind(&s, QStringLiteral("DESCRIZIONE"));
    ui::DbGrid griglia;
    griglia.addColumn({QStringLiteral("DESCRIZIONE")});
    griglia.setSource(&s);
    ASSERT_EQ(edit.text(), QStringLiteral("Edificio"));
    ASSERT_EQ(griglia.gridModel()->rowCount(), 6);

    breve.reset();
    EXPECT_EQ(s.table(), nullptr);
    EXPECT_TRUE(edit.text().isEmpty()) << "the controls show nothing";
    EXPECT_EQ(griglia.gridModel()->rowCount(), 0);
    // setText clears the modified mark, so it is set again afterwards: this imitates text still
    // pending when the table has gone. commitControls must pass over it without an error or a
    // message.
    edit.setText(QStringLiteral("X"));
    edit.setModified(true);
    s.commitControls();
    EXPECT_FALSE(edit.link().write(QStringLiteral("X"))) << "and write nothing";
    EXPECT_TRUE(errori.isEmpty());
}

// Code that posts, for instance from a toolbar button that takes no focus, first gets what
// was typed into a control and not yet written.
TEST_F(DataWidgetsTest, PostFromCodeWritesThePendingTypedText)
{
    struct Caso {
        const char *nome;
        bool editing;  // the table is in edit already (code or another control began it)
        // The action that has to collect the pending text. It takes no focus from the edit, so a
        // write cannot be due to the control being left.
        std::function<void(db::Table &, ui::DataSource &)> posta;
    };
    const Caso casi[] = {
        {"post", true, [](db::Table &t, ui::DataSource &) { t.post(); }},
        {"move to the next row", true, [](db::Table &t, ui::DataSource &) { t.next(); }},
        {"post, controls disabled", true,
         [](db::Table &t, ui::DataSource &) {
             // While controls are disabled they are not refreshed from the table, yet the post
             // must still ask them for their pending text.
             t.disableControls();
             t.post();
             t.enableControls();
         }},
        {"commit while browsing", false, [](db::Table &, ui::DataSource &s) { s.commitControls(); }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        VaiA(1);
        Finestra f;
        auto *edit = f.aggiungi(new ui::DbLineEdit);
        edit->bind(sorgente.get(), QStringLiteral("DESCRIZIONE"));
        f.mostra();
        if (c.editing)
            tabella->edit();
        edit->setFocus();
        edit->selectAll();
        // The name of the case is part of the text, so a value stored by an earlier turn cannot
        // satisfy the check.
        const QString scritto = QStringLiteral("Palazzina ") + QLatin1String(c.nome);
        QTest::keyClicks(edit, scritto);
        c.posta(*tabella, *sorgente);
        // Row 1 is read even when the action moved to the next row: the text belongs to the record
        // being left and must be written before the cursor moves.
        EXPECT_EQ(Registrato(1, "DESCRIZIONE").toString(), scritto);
        // With the mark still set, the same text would count as pending again and could be written
        // at a later commit, perhaps on another row.
        EXPECT_FALSE(edit->isModified());
        EXPECT_EQ(tabella->state(), db::State::Browse);
    }
    EXPECT_TRUE(errori.isEmpty());
}

TEST_F(DataWidgetsTest, PendingTextThatIsNoNumberGivesWayToTheStoredValueWhenAPostAsksForIt)
{
    Finestra f;
    auto *edit = f.aggiungi(new ui::DbLineEdit);
    edit->bind(sorgente.get(), QStringLiteral("TEMPERATURA"));
    f.mostra();
    const QString prima = edit->text();
    tabella->edit();
    // A good change in another field of the same record: it must be stored even though the pending
    // temperature cannot be read as a number.
    tabella->field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Palazzina"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("venti"));

    // The post goes on with what the field holds; the message comes once it is over.
    EXPECT_NO_THROW(tabella->post());
    EXPECT_EQ(tabella->state(), db::State::Browse);
    EXPECT_EQ(Registrato(1, "DESCRIZIONE").toString(), QStringLiteral("Palazzina"));
    EXPECT_DOUBLE_EQ(Registrato(1, "TEMPERATURA").toDouble(), 20.0);
    EXPECT_EQ(edit->text(), prima);
    // Nothing is reported during the post. The message waits for the event loop, so it appears
    // only after processEvents below.
    EXPECT_TRUE(errori.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(errori, QStringList{QStringLiteral("Valore non valido per \"TEMPERATURA\"")});

}

// A toolbar command takes no focus: it asks the focused control for its typed text while
// the table is still browsing.
TEST_F(DataWidgetsTest, FocusedControlWritesItsPendingText)
{
    struct Caso {
        const char *nome;
        const char *campo;
        const char *scritto;
        bool combo;      // an editable combo: the focus is on its own edit
        bool registrato; // the field takes the text
    };
    const Caso casi[] = {
        {"edit", "DESCRIZIONE", "Palazzina", false, true},
        {"editable combo", "DESCRIZIONE", "Villetta", true, true},
        {"text that is no number", "TEMPERATURA", "venti", false, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The last case leaves a message, so each turn starts with an empty list.
        errori.clear();
        VaiA(1);
        const QVariant prima = Registrato(1, c.campo);
        Finestra f;
        QWidget *controllo = nullptr;
        // The edit that receives the keys. It is the control itself in the plain case, and the
        // inner edit of the combo in the other.
        QLineEdit *testo = nullptr;
        if (c.combo) {
            auto *combo = f.aggiungi(new ui::DbComboBox);
            // Has to come before lineEdit() is asked for, since a combo that is not editable has
            // none.
            combo->setEditable(true);
            combo->bind(sorgente.get(), QLatin1String(c.campo));
            controllo = combo;
            testo = combo->lineEdit();
        } else {
            auto *edit = f.aggiungi(new ui::DbLineEdit);
            edit->bind(sorgente.get(), QLatin1String(c.campo));
            controllo = testo = edit;
        }
        f.mostra();
        controllo->setFocus();
        testo->selectAll();
        QTest::keyClicks(testo, QLatin1String(c.scritto));

        ui::commitFocusedControl();

        // The focus has not moved, which is the difference from the other tests: the text was
        // written while the control stayed active.
        EXPECT_TRUE(controllo->hasFocus());
        EXPECT_EQ(tabella->state(), db::State::Browse);
        EXPECT_FALSE(testo->isModified());
        if (c.registrato) {
            EXPECT_EQ(testo->text(), QLatin1String(c.scritto));
            EXPECT_EQ(Registrato(1, c.campo).toString(), QLatin1String(c.scritto));
            EXPECT_TRUE(errori.isEmpty());
        } else {  // no number: the stored value comes back
            // The control still has the focus, and the refused "venti" has been replaced by the
            // stored 20; the mark was cleared as well, so leaving later will not report it a
            // second time.
            EXPECT_EQ(testo->text(), QStringLiteral("20"));
            EXPECT_EQ(Registrato(1, c.campo), prima);
            EXPECT_EQ(errori.size(), 1) << "reported as leaving the control would";
        }
    }
}

// A button edit bound to no field shows what its form gives it (what its button chose): the
// focus coming and going leaves the text, and nothing can be typed over it.
TEST_F(DataWidgetsTest, AnEditWithoutFieldKeepsTheTextItIsGiven)
{
    Finestra f;
    auto *scelta = f.aggiungi(new ui::DbLineEdit);
    scelta->addButton();
    f.mostra();
    // The leading blank is part of the value: the checks below expect it back, so the text must
    // not be trimmed on the way.
    scelta->setText(QStringLiteral(" Solaio in laterocemento"));
    // Having no field to write to makes the edit read-only, and this is why the "x" typed below
    // has no effect.
    EXPECT_TRUE(scelta->isReadOnly());
    QTest::mouseClick(scelta, Qt::LeftButton);
    ASSERT_TRUE(scelta->hasFocus());
    EXPECT_EQ(scelta->text(), QStringLiteral(" Solaio in laterocemento"));
    QTest::keyClicks(scelta, QStringLiteral("x"));
    f.altro->setFocus();
    EXPECT_EQ(scelta->text(), QStringLiteral(" Solaio in laterocemento"));
    EXPECT_TRUE(errori.isEmpty());
}

TEST_F(DataWidgetsTest, FocusOnAnUnboundWidgetWritesNothing)
{
    Finestra f;
    auto *edit = f.aggiungi(new ui::DbLineEdit);
    edit->bind(sorgente.get(), QStringLiteral("DESCRIZIONE"));
    f.mostra();
    f.altro->setFocus();
    edit->setText(QStringLiteral("Palazzina"));  // pending in a control without the focus
    // setText has just cleared this mark; without it there would be no pending text and the test
    // would prove nothing.
    edit->setModified(true);
    QTest::keyClicks(f.altro, QStringLiteral("altro testo"));

    ui::commitFocusedControl();

    EXPECT_EQ(Registrato(1, "DESCRIZIONE").toString(), QStringLiteral("Edificio"));
    EXPECT_EQ(tabella->state(), db::State::Browse);
    // The text is still waiting: commitFocusedControl looks at the control with the focus, not at
    // the others bound to the same source, as commitControls does.
    EXPECT_TRUE(edit->isModified());
    EXPECT_TRUE(errori.isEmpty());
}

TEST_F(DataWidgetsTest, PostLeavesAnUntouchedSpinEditOut)
{
    // Values are given in field order and stop before ORDINE, which stays null. The cursor is left
    // on the new record, so the edits below apply to it.
    tabella->appendRecord({QVariant(), 1, QVariant(), 1, QStringLiteral("Zona C")});  // 7, no ORDINE
    ui::DbSpinEdit ordine;
    ordine.bind(sorgente.get(), QStringLiteral("ORDINE"));
    EXPECT_EQ(ordine.value(), 0);
    tabella->edit();
    tabella->field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Zona Tre"));
    // The post asks the bound spin edit for its value. It shows 0 because it has no way to show a
    // null, and writing that would turn "not given" into a number.
    tabella->post();
    EXPECT_EQ(Registrato(7, "DESCRIZIONE").toString(), QStringLiteral("Zona Tre"));
    EXPECT_TRUE(Registrato(7, "ORDINE").isNull()) << "the 0 shown for a null is not written";

    tabella->edit();
    // The same post now finds a changed value and stores 4; what counts is that the control was
    // touched, not what it displays.
    ordine.setValue(4);  // as typed, before the focus leaves
    tabella->post();
    EXPECT_EQ(Registrato(7, "ORDINE").toInt(), 4);
}

TEST_F(DataWidgetsTest, ImageStoresAndShowsAPicture)
{
    db->createTable(QStringLiteral("FOTO"), {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}},
                                              {QStringLiteral("DISEGNO"), db::FieldType::Graphic, 0, {}}});
    db::Table foto(db, QStringLiteral("FOTO"));
    foto.open();
    foto.appendRecord({QVariant(), QVariant()});
    ui::DataSource s(&foto);
    ui::DbImage immagine;
    immagine.bind(&s, QStringLiteral("DISEGNO"));
    EXPECT_TRUE(immagine.image().isNull());
    // The picture goes in through setImage, which writes and posts at once, and is then checked
    // twice: by its size in the control and by decoding the stored bytes. PNG loses nothing, so
    // the red can be compared exactly.
    QImage rossa(20, 10, QImage::Format_RGB32);
    rossa.fill(Qt::red);
    ASSERT_TRUE(immagine.setImage(rossa, "PNG"));
    EXPECT_EQ(foto.state(), db::State::Browse);
    EXPECT_EQ(immagine.image().size(), QSize(20, 10));
    EXPECT_EQ(QImage::fromData(foto.field(QStringLiteral("DISEGNO")).asBytes()).pixelColor(5, 5), QColor(Qt::red));
}

} // namespace

// The day comes first, whatever the separator: slash, dash, dot or blank. Without separators the
// length decides, so 010324 is read as 01 03 24 and 01031998 as 01 03 1998. Two-digit years can
// fall in either century: 24 gives 2024 and 87 gives 1987. A day that does not exist, a missing
// year or a word gives an invalid date, not a guess.
TEST_F(DataWidgetsTest, DatesAreReadAsWrittenInItalian)
{
    EXPECT_EQ(ui::DbDateEdit::dateItaliana(QStringLiteral("1/3/2024")), QDate(2024, 3, 1));
    EXPECT_EQ(ui::DbDateEdit::dateItaliana(QStringLiteral("01-03-24")), QDate(2024, 3, 1));
    EXPECT_EQ(ui::DbDateEdit::dateItaliana(QStringLiteral("1.3.2024")), QDate(2024, 3, 1));
    EXPECT_EQ(ui::DbDateEdit::dateItaliana(QStringLiteral("010324")), QDate(2024, 3, 1));
    EXPECT_EQ(ui::DbDateEdit::dateItaliana(QStringLiteral("01031998")), QDate(1998, 3, 1));
    EXPECT_EQ(ui::DbDateEdit::dateItaliana(QStringLiteral("15 6 87")), QDate(1987, 6, 15));
    EXPECT_FALSE(ui::DbDateEdit::dateItaliana(QStringLiteral("31/2/2024")).isValid());
    EXPECT_FALSE(ui::DbDateEdit::dateItaliana(QStringLiteral("1/3")).isValid());
    EXPECT_FALSE(ui::DbDateEdit::dateItaliana(QStringLiteral("marzo")).isValid());
}

TEST_F(DataWidgetsTest, ATypedDateIsWrittenWhenTheFocusLeaves)
{
    Finestra f;
    auto *edit = f.aggiungi(new ui::DbDateEdit);
    edit->bind(sorgente.get(), QStringLiteral("DATA"));
    f.mostra();
    // left by a click elsewhere or by the Tab key, whose date sections must not take it back
    for (const auto &[scritto, tab] : {std::pair{QStringLiteral("1/3/2024"), false}, std::pair{QStringLiteral("01.03.24"), false},
                                       std::pair{QStringLiteral("010324"), false}, std::pair{QStringLiteral("01/03/2024"), true}}) {
        SCOPED_TRACE(scritto.toStdString() + (tab ? " Tab" : ""));
        VaiA(4);
        // A null date is shown as a single blank. The typing below starts from it without
        // selecting anything.
        ASSERT_EQ(edit->text(), QStringLiteral(" ")) << "a blank date to start with";
        edit->setFocus();
        QTest::keyClicks(edit, scritto);
        if (tab) {
            // A Qt date edit normally uses Tab to step from day to month to year; here it has to
            // leave the control at once and write the date like any other loss of focus.
            QTest::keyClick(edit, Qt::Key_Tab);
            EXPECT_FALSE(edit->hasFocus());
        } else {
            f.altro->setFocus();
        }
        EXPECT_EQ(Registrato(4, "DATA").toDate(), QDate(2024, 3, 1));
        EXPECT_EQ(edit->text(), QStringLiteral("01/03/2024"));
        // Empties the date again, so the next spelling starts from a blank and cannot pass on the
        // value stored by this one.
        tabella->edit();
        tabella->field(QStringLiteral("DATA")).setValue(QVariant());
        tabella->post();
    }
    EXPECT_TRUE(errori.isEmpty());
}

TEST_F(DataWidgetsTest, ATypedDateThatIsNoDateLeavesTheFieldAsItWas)
{
    Finestra f;
    auto *edit = f.aggiungi(new ui::DbDateEdit);
    edit->bind(sorgente.get(), QStringLiteral("DATA"));
    f.mostra();
    VaiA(1);
    tabella->edit();
    tabella->field(QStringLiteral("DATA")).setValue(QDate(2015, 10, 1));
    tabella->post();
    edit->setFocus();
    edit->selectAll();
    // The two Backspaces after this remove the year and leave "31/02/". Leaving the control must
    // then neither store a date near it nor empty the field: 1 October 2015 stays and is shown
    // again.
    QTest::keyClicks(edit, QStringLiteral("31/02/20"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    f.altro->setFocus();
    EXPECT_EQ(Registrato(1, "DATA").toDate(), QDate(2015, 10, 1));
    EXPECT_EQ(edit->text(), QStringLiteral("01/10/2015"));
}

TEST_F(DataWidgetsTest, TheCalendarOfABlankDateOpensOnTodayWithoutWritingIt)
{
    Finestra f;
    auto *edit = f.aggiungi(new ui::DbDateEdit);
    edit->bind(sorgente.get(), QStringLiteral("DATA"));
    f.mostra();
    VaiA(4);
    edit->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));  // the arrow
    // Checked before the page is read: the click has to land on the arrow for the calendar to
    // open.
    ASSERT_TRUE(edit->calendarWidget()->isVisible());
    EXPECT_EQ(edit->calendarWidget()->yearShown(), QDate::currentDate().year());
    EXPECT_EQ(edit->calendarWidget()->monthShown(), QDate::currentDate().month());
    // Closes the popup without choosing a day. Opening on today's month is just a starting page,
    // so the blank and the null field must both remain.
    edit->calendarWidget()->window()->hide();
    EXPECT_EQ(edit->text(), QStringLiteral(" "));
    EXPECT_FALSE(Registrato(4, "DATA").toDate().isValid());
}
