/*
 * Checks the shared handlers that forms attach to their editors, grids and trees: Enter moving the
 * focus, the typed point turned into the decimal separator, the wheel moving the record, and the
 * moving of selected rows. The tests send key and wheel events to widgets bound to one data source
 * over the test table, then read the outcome in the widget, in the table or in both. Widgets are
 * bound to their fields before the handlers are attached, and tests that depend on the focus
 * activate their window first.
 */
#include "common/ui/form_handlers.h"
#include "widget_fixture.h"

#include "common/field_display.h"
#include "common/number_format.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Adds a data source over the base fixture's table, whose five rows are Elemento 1 to Elemento 5.
class GestoriTest : public TabellaUiTest {
protected:
    void SetUp() override
    {
        TabellaUiTest::SetUp();
        // The source is built on the bare table pointer, so it is made after the base's SetUp and
        // released before the base's TearDown.
        sorgente = std::make_unique<ui::DataSource>(tabella.get());
    }
    void TearDown() override
    {
        sorgente.reset();
        TabellaUiTest::TearDown();
    }
    static void Rotella(QAbstractItemView *v, int delta)
    {
        // Goes to the viewport, which is where an item view gets its wheel events. A step of 120
        // is one notch, negative towards the user. The event is sent, not posted, so its effect is
        // there on return.
        QWheelEvent e(QPointF(5, 5), v->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v->viewport(), &e);
    }
    std::unique_ptr<ui::DataSource> sorgente;
};

// Return and keypad Enter act like Tab: they pass over what cannot take the focus that way and go
// from the last control back to the first.
TEST_F(GestoriTest, EnterMovesToTheNextTabStopAndWraps)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *primo = new QLineEdit, *spento = new QLineEdit, *ultimo = new QLineEdit;
    auto *secondo = new ui::DbLineEdit;
    auto *pulsante = new QPushButton(QStringLiteral("Salva"));
    pulsante->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    spento->setEnabled(false);
    // Adding a control to the layout makes it a child of the form, and this order becomes the tab
    // order: primo, spento, secondo, pulsante, ultimo.
    for (QWidget *w : std::initializer_list<QWidget *>{primo, spento, secondo, pulsante, ultimo})
        layout->addWidget(w);
    secondo->bind(sorgente.get(), QStringLiteral("DESCRIZIONE"));
    AttaccaGestoriEditor(&form);
    Attiva(form);

    primo->setFocus();
    QTest::keyClick(primo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), secondo) << "the disabled edit is passed over";
    secondo->selectAll();
    QTest::keyClicks(secondo, QStringLiteral("Parete nord"));
    QTest::keyClick(secondo, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), ultimo) << "a control that is no tab stop is passed over";
    EXPECT_EQ(tabella->field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Parete nord"));
    // Leaving the editor with Enter stores the text, and the table must not be left in its editing
    // state.
    EXPECT_EQ(tabella->state(), db::State::Browse);
    QTest::keyClick(ultimo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), primo) << "the tab order wraps";
    EXPECT_TRUE(primo->text().isEmpty()) << "Enter is swallowed";
}

// The same key gives a comma in the editor of a number field and stays a point in that of a text
// field.
TEST_F(GestoriTest, PointBecomesTheDecimalSeparatorInNumberFieldsOnly)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *numero = new ui::DbLineEdit, *testo = new ui::DbLineEdit;
    layout->addWidget(numero);
    layout->addWidget(testo);
    numero->bind(sorgente.get(), QStringLiteral("TEMPERATURA"));
    testo->bind(sorgente.get(), QStringLiteral("DESCRIZIONE"));
    AttaccaGestoriEditor(&form);
    Attiva(form);

    numero->setFocus();
    numero->selectAll();
    QTest::keyClicks(numero, QStringLiteral("21.5"));
    EXPECT_EQ(numero->text(), QStringLiteral("21,5"));
    // Taking the focus away commits the number, which is why the table is read after this line.
    testo->setFocus();
    EXPECT_DOUBLE_EQ(tabella->field(QStringLiteral("TEMPERATURA")).asDouble(), 21.5);
    testo->selectAll();
    QTest::keyClicks(testo, QStringLiteral("v.1"));
    EXPECT_EQ(testo->text(), QStringLiteral("v.1"));

    // With the point as decimal separator there is nothing to replace. The format in force before
    // is kept and put back at the end, or later tests would run with the point.
    const FormatoNumeri italiano = ImpostaFormatoNumeri({u'.', u','});  // as the CAD program sets it
    numero->setFocus();
    numero->selectAll();
    QTest::keyClicks(numero, QStringLiteral("3.5"));
    EXPECT_EQ(numero->text(), QStringLiteral("3.5"));
    ImpostaFormatoNumeri(italiano);
}

// The handler is attached to the grid before any cell editor exists, yet it has to act on the
// editor the grid creates.
TEST_F(GestoriTest, PointInAGridCellOfANumberField)
{
    ui::DbGrid griglia;
    griglia.addColumn({QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione")});
    griglia.addColumn({QStringLiteral("SUPERFICIENETTA"), QStringLiteral("Superficie")});
    griglia.setSource(sorgente.get());
    TastoPremutoEditor(&griglia);
    Attiva(griglia);
    griglia.setCurrentIndex(griglia.gridModel()->index(0, 1));
    griglia.edit(griglia.currentIndex());
    // Once the cell is being edited its editor has the focus, and that is how the test gets hold
    // of it.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("12.75"));
    EXPECT_EQ(editor->text(), QStringLiteral("12,75"));
}

// The display format has to reach the rows that are not current too: 20,00 to 50,00 come from
// records the table is not standing on.
TEST_F(GestoriTest, NumberDisplayShowsInEveryGridRow)
{
    ImpostaTestoNumeroCampi(*tabella);
    ui::DbGrid griglia;
    griglia.addColumn({QStringLiteral("SUPERFICIENETTA"), QStringLiteral("Superficie")});
    griglia.setSource(sorgente.get());
    tabella->edit();
    // Not posted: the first row shows the value still being edited, 1.234,50, and the cancel at
    // the end discards it.
    tabella->field(QStringLiteral("SUPERFICIENETTA")).setDouble(1234.5);
    QStringList celle;
    for (int r = 0; r < griglia.gridModel()->rowCount(); ++r)
        celle << griglia.gridModel()->index(r, 0).data().toString();
    EXPECT_EQ(celle, (QStringList{"1.234,50", "20,00", "30,00", "40,00", "50,00"}));
    tabella->cancel();
}

// The wheel moves the current record and not just the view, and leaves the row it reaches as the
// whole selection.
TEST_F(GestoriTest, WheelMovesTheGridRowAndKeepsItSelected)
{
    ui::DbGrid griglia;
    griglia.addColumn({QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione")});
    griglia.setSource(sorgente.get());
    griglia.setMultiSelect(true);
    RotellaGrigliaDB(&griglia);
    griglia.show();

    Rotella(&griglia, -120);
    EXPECT_EQ(tabella->recNo(), 2) << "towards the user: next row";
    Rotella(&griglia, 120);
    // From record 2 the first notch goes to 1 and the second finds nothing before it.
    Rotella(&griglia, 120);
    EXPECT_EQ(tabella->recNo(), 1) << "not before the first";
    // Leaves row 3 selected and the focused row not. The notch that follows cannot move from the
    // first record, but it still has to put the selection right.
    griglia.selectRow(3, true);
    griglia.selectionModel()->select(griglia.currentIndex(), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    Rotella(&griglia, 120);
    EXPECT_EQ(griglia.selectedRows(), QList<int>{0}) << "the focused row alone is selected";
}

TEST_F(GestoriTest, WheelMovesTheTreeNode)
{
    ui::DbTreeList albero;
    albero.setKeyFields(QStringLiteral("IDUNICO"), QStringLiteral("IDVANO"), 0);
    albero.addColumn({QStringLiteral("DESCRIZIONE")});
    albero.setSource(sorgente.get());  // every row hangs from key 1
    RotellaAlbero(&albero);
    albero.show();
    // The other rows are children of key 1, so the next node can be key 2 only while that one is
    // open.
    albero.expandAll();
    ASSERT_EQ(albero.focusedKey(), 1);
    Rotella(&albero, -120);
    EXPECT_EQ(albero.focusedKey(), 2);
    EXPECT_EQ(tabella->field(QStringLiteral("IDUNICO")).asInteger(), 2);
    Rotella(&albero, 120);
    EXPECT_EQ(albero.focusedKey(), 1);
}

// Without an argument the question is whether any grid has the focus, with one whether that grid
// has it.
TEST_F(GestoriTest, GridFocusAndSelectionRoutines)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *griglia = new ui::DbGrid;
    auto *edit = new QLineEdit;
    layout->addWidget(griglia);
    layout->addWidget(edit);
    griglia->addColumn({QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione")});
    griglia->setSource(sorgente.get());
    griglia->setMultiSelect(true);
    Attiva(form);

    edit->setFocus();
    EXPECT_FALSE(GrigliaHaFuoco());
    griglia->setFocus();
    EXPECT_TRUE(GrigliaHaFuoco(griglia));
    EXPECT_TRUE(GrigliaHaFuoco());
    ui::DbGrid altra;
    EXPECT_FALSE(GrigliaHaFuoco(&altra));
    // Editing moves the focus from the grid to an editor inside it.
    griglia->edit(griglia->gridModel()->index(0, 0));
    EXPECT_TRUE(GrigliaHaFuoco(griglia)) << "a cell editor counts as the grid";

    // Two more rows are selected so that there is something to clear; the focused one alone must
    // remain.
    griglia->selectRow(2, true);
    griglia->selectRow(4, true);
    SelezionaSoloRigaCorrente(griglia);
    EXPECT_EQ(griglia->selectedRows(), QList<int>{griglia->focusedRow()});
}

// The second argument is false for down and true for up.
TEST_F(GestoriTest, SelectedRowsMoveDownAndStaySelected)
{
    ui::DbGrid griglia;
    griglia.addColumn({QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione")});
    griglia.setSource(sorgente.get());
    griglia.setMultiSelect(true);
    for (int r : {0, 1, 3})
        griglia.selectRow(r, true);

    // Rows 0, 1 and 3 each go down by one: Elemento 1 and 2 pass Elemento 3, Elemento 4 passes
    // Elemento 5, and the selection follows to 1, 2 and 4.
    SpostaRigheSelezionate(griglia, false);
    EXPECT_EQ(Descrizioni(), (QStringList{"Elemento 3", "Elemento 1", "Elemento 2", "Elemento 5", "Elemento 4"}));
    EXPECT_EQ(griglia.selectedRows(), (QList<int>{1, 2, 4}));

    SpostaRigheSelezionate(griglia, false);  // the last row is selected: nothing moves
    EXPECT_EQ(Descrizioni(), (QStringList{"Elemento 3", "Elemento 1", "Elemento 2", "Elemento 5", "Elemento 4"}));
    // Going up by one undoes the first move, both the order and the selection.
    SpostaRigheSelezionate(griglia, true);
    EXPECT_EQ(Descrizioni(), (QStringList{"Elemento 1", "Elemento 2", "Elemento 3", "Elemento 4", "Elemento 5"}));
    EXPECT_EQ(griglia.selectedRows(), (QList<int>{0, 1, 3}));
}

// The look and the lock go together, and lifting the lock must also let the field link modify the
// record again.
TEST_F(GestoriTest, ReadOnlyLook)
{
    EXPECT_EQ(ColoreSolaLettura(), QColor(240, 202, 166));
    ui::DbLineEdit edit;
    edit.bind(sorgente.get(), QStringLiteral("TEMPERATURA"));
    ImpostaSolaLettura(&edit, true);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.palette().color(QPalette::Base), ColoreSolaLettura());
    // The text keeps the normal window colour, so a locked value stays as readable as any other.
    EXPECT_EQ(edit.palette().color(QPalette::Text), QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(edit.cursor().shape(), Qt::ForbiddenCursor);
    ImpostaSolaLettura(&edit, false);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_TRUE(edit.link().canModify());
}

} // namespace
