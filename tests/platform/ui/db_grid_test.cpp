/*
 * Checks a ui::DbGrid joined to a table cursor from both sides: what the table does must show in
 * the grid, and what is clicked, typed or set in the grid must reach the table. GrigliaTest gives
 * every test a new grid over the source set up by its base fixture. Changes made through tabella
 * are read back as cell text from the model; changes made through the model, mouse or keys are
 * read back from the table's fields, or with Registrato as stored values. Grid rows count from 0
 * and recNo from 1, while VaiA takes the record's key.
 */
#include "kit_fixture.h"

#include "platform/ui/db_grid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

class GrigliaTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        griglia = std::make_unique<ui::DbGrid>();
        // The order of the addColumn calls gives the column numbers that the tests use as
        // literals: 0 description, 1 volume, 2 the heated check box. A column put in between would
        // shift them.
        griglia->addColumn({QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione"), 120});
        griglia->addColumn({QStringLiteral("VOLUME"), QStringLiteral("Volume"), 60});
        ui::Column riscaldata{QStringLiteral("RISCALDATA"), QStringLiteral("Riscaldata"), 40};
        riscaldata.checkBox = true;
        griglia->addColumn(riscaldata);
        griglia->setSource(sorgente.get());
        griglia->resize(400, 300);
        // The mouse tests take their click points from visualRect, so the grid needs a size and a
        // layout before they run.
        griglia->show();
    }
    void TearDown() override
    {
        // The grid is attached to sorgente, which comes from the base fixture, so it goes before
        // the base class tears its part down.
        griglia.reset();
        KitTest::TearDown();
    }
    ui::GridModel &modello() { return *griglia->gridModel(); }
    // Reads the display role, so handlers, styles and number formatting are included. An invalid
    // index gives an empty string instead of a failure.
    QString Cella(int riga, int colonna) { return modello().index(riga, colonna).data().toString(); }

    std::unique_ptr<ui::DbGrid> griglia;
};

// Rows in the order of the primary index PADRE;ORDINE;IDUNICO: Edificio, Zona A, Zona B,
// Garage, Bagno, Cucina.
TEST_F(GrigliaTest, ShowsTheRowsInTheCursorsOrder)
{
    ASSERT_EQ(modello().rowCount(), 6);
    QStringList nomi;
    for (int r = 0; r < 6; ++r)
        nomi << Cella(r, 0);
    EXPECT_EQ(nomi, (QStringList{"Edificio", "Zona A", "Zona B", "Garage", "Bagno", "Cucina"}));
    // The grid writes 12.5 with a decimal comma.
    EXPECT_EQ(Cella(4, 1), QStringLiteral("12,5"));
    EXPECT_EQ(modello().index(0, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(modello().index(4, 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked) << "null reads as unchecked";
}

TEST_F(GrigliaTest, GridAndCursorStayOnTheSameRowBothWays)
{
    EXPECT_EQ(griglia->focusedRow(), 0);
    VaiA(6);  // Garage, row 3
    EXPECT_EQ(griglia->focusedRow(), 3);
    // Following the cursor moves the selection as well as the focus: the old row 0 does not stay
    // selected.
    EXPECT_EQ(griglia->selectedRows(), QList<int>{3});
    tabella->next();
    EXPECT_EQ(griglia->focusedRow(), 4);

    // The user clicks a row: the cursor follows.
    const QRect r = griglia->visualRect(modello().index(1, 0));
    // An item view gets its mouse events on the viewport, and visualRect is in viewport
    // coordinates too. The key press below goes to the grid itself.
    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, r.center());
    // Grid row 1 is record 2, because recNo counts from 1.
    EXPECT_EQ(tabella->recNo(), 2);
    EXPECT_EQ(tabella->field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Zona A"));
    QTest::keyClick(griglia.get(), Qt::Key_Down);
    EXPECT_EQ(tabella->field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Zona B"));
}

TEST_F(GrigliaTest, ChangesMadeElsewhereShowAtOnce)
{
    VaiA(2);
    tabella->edit();
    tabella->field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Zona Due"));
    EXPECT_EQ(Cella(2, 0), QStringLiteral("Zona Due")) << "the record buffer shows before the post";
    tabella->post();
    // The values are key, PADRE, ORDINE, TIPO and DESCRIZIONE, with the key left null. PADRE 1 and
    // ORDINE 4 sort after Garage and before Bagno, whose parent is 3, so the new row is row 4 and
    // not the last one.
    tabella->appendRecord({QVariant(), 1, 4, 1, QStringLiteral("Zona C")});
    EXPECT_EQ(modello().rowCount(), 7);
    EXPECT_EQ(Cella(4, 0), QStringLiteral("Zona C"));
    EXPECT_EQ(griglia->focusedRow(), 4) << "the appended row is current";
}

// A display handler that reads another field of its row: every row shows its own text.
TEST_F(GrigliaTest, FieldDisplayHandlerShowsInEveryRow)
{
    tabella->setOnGetText(QStringLiteral("VOLUME"), [](db::Field f, bool) {
        // The handler reaches the other field through f.table(), which must stand for the row
        // being drawn, not the cursor's row; otherwise all lines would begin with "Edificio".
        // QString::number ignores the locale, hence "12.5" with a point here.
        return f.table().field(QStringLiteral("DESCRIZIONE")).asString() + QStringLiteral(": ") + QString::number(f.asDouble());
    });
    auto colonna = [this] {
        QStringList testi;
        for (int r = 0; r < modello().rowCount(); ++r)
            testi << Cella(r, 1);
        return testi;
    };
    EXPECT_EQ(colonna(), (QStringList{"Edificio: 1000", "Zona A: 500", "Zona B: 300", "Garage: 80", "Bagno: 12.5",
                                      "Cucina: 40"}));
    EXPECT_EQ(tabella->recNo(), 1) << "cells are read without moving the cursor";

    VaiA(2);
    tabella->edit();
    tabella->field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Zona Due"));
    EXPECT_EQ(colonna(), (QStringList{"Edificio: 1000", "Zona A: 500", "Zona Due: 300", "Garage: 80", "Bagno: 12.5",
                                      "Cucina: 40"}))
        << "the edited row shows its record buffer";
    tabella->cancel();

    tabella->append();
    // Nothing is written to VOLUME, so the null reads as 0 and the text becomes "Nuova: 0". The
    // new record covers row 2 and adds no row until it is posted, so the list keeps six entries.
    tabella->field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Nuova"));
    EXPECT_EQ(colonna(), (QStringList{"Edificio: 1000", "Zona A: 500", "Nuova: 0", "Garage: 80", "Bagno: 12.5",
                                      "Cucina: 40"}))
        << "the new record stands where the cursor was, as its other cells show";
    EXPECT_EQ(Cella(2, 0), QStringLiteral("Nuova"));
    tabella->cancel();
    // Cancelling uncovers the stored record that the new one hid.
    EXPECT_EQ(Cella(2, 1), QStringLiteral("Zona B: 300"));
}

TEST_F(GrigliaTest, NoRefreshWhileControlsAreDisabledOneAfterwards)
{
    tabella->disableControls();
    tabella->appendRecord({QVariant(), 1, 4, 1, QStringLiteral("Zona C")});
    tabella->appendRecord({QVariant(), 1, 5, 1, QStringLiteral("Zona D")});
    // Both records are already in the table, yet the model keeps its old count until the controls
    // are enabled again: 6, then 6 + 2 = 8.
    EXPECT_EQ(modello().rowCount(), 6);
    tabella->enableControls();
    EXPECT_EQ(modello().rowCount(), 8);
}

TEST_F(GrigliaTest, CheckBoxColumnPostsAtOnceOtherCellsOnLeavingTheRow)
{
    // Row 3 is Garage, key 6. The tick is stored without the row being left, so the state is back
    // to Browse straight away.
    ASSERT_TRUE(modello().setData(modello().index(3, 2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(tabella->state(), db::State::Browse);
    EXPECT_TRUE(Registrato(6, "RISCALDATA").toBool());

    // Removing the point leaves "1234,5", which the model reads with a decimal comma as 1234.5.
    ASSERT_TRUE(modello().setData(modello().index(1, 1), QStringLiteral("1.234,5").remove('.'), Qt::EditRole));
    EXPECT_EQ(tabella->state(), db::State::Edit) << "a typed cell waits for the row to be left";
    // Registrato gives the stored value, still 500 while the typed one waits in the record buffer.
    EXPECT_DOUBLE_EQ(Registrato(3, "VOLUME").toDouble(), 500.0);
    // Moving the focus from row 1 to row 2 moves the cursor, and that posts the pending edit.
    griglia->setFocusedRow(2);
    EXPECT_EQ(tabella->state(), db::State::Browse);
    EXPECT_DOUBLE_EQ(Registrato(3, "VOLUME").toDouble(), 1234.5);
    EXPECT_TRUE(errori.isEmpty());
}

TEST_F(GrigliaTest, BadCellValueIsReportedAndChangesNothing)
{
    // The text is not a number, so setData refuses it before the record is left in Edit state, and
    // the message lands in errori.
    EXPECT_FALSE(modello().setData(modello().index(1, 1), QStringLiteral("molto"), Qt::EditRole));
    EXPECT_EQ(errori.size(), 1);
    EXPECT_EQ(tabella->state(), db::State::Browse);
    EXPECT_EQ(Cella(1, 1), QStringLiteral("500"));
}

TEST_F(GrigliaTest, EditabilityByColumnAndByRow)
{
    modello().setCellEditable([](int riga, int) { return riga != 0; });  // the building row is read only
    EXPECT_FALSE(modello().flags(modello().index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(modello().flags(modello().index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(modello().flags(modello().index(0, 2)) & Qt::ItemIsUserCheckable);
    // Flags only guide the views. A direct setData call does not pass through them, so the model
    // has to apply the row rule here too.
    EXPECT_FALSE(modello().setData(modello().index(0, 0), QStringLiteral("X"), Qt::EditRole));

    ui::Column fissa{QStringLiteral("TIPO"), QStringLiteral("Tipo")};
    // Row 1 passes the row rule above, so only this column setting can make the cell read only.
    fissa.editable = false;
    const int c = griglia->addColumn(fissa);
    EXPECT_FALSE(modello().flags(modello().index(1, c)) & Qt::ItemIsEditable);
}

TEST_F(GrigliaTest, RuntimeAndHiddenColumns)
{
    ui::Column doppio;
    doppio.caption = QStringLiteral("Doppio");
    // A column with no field gets its cells from this function, called with the grid row.
    // storedValue returns the number and not the display text, so row 4 gives 12.5 * 2 = 25.
    doppio.value = [this](int riga) {
        return modello().storedValue(riga, 1).toDouble() * 2;
    };
    const int c = griglia->addColumn(doppio);
    EXPECT_EQ(Cella(4, c), QStringLiteral("25"));
    EXPECT_FALSE(modello().flags(modello().index(4, c)) & Qt::ItemIsEditable);

    ui::Column nascosta{QStringLiteral("IDUNICO"), QStringLiteral("Id")};
    nascosta.visible = false;
    const int h = griglia->addColumn(nascosta);
    EXPECT_TRUE(griglia->isColumnHidden(h));
    // The change is made on the model, and the view has to follow it.
    modello().setColumnVisible(h, true);
    EXPECT_FALSE(griglia->isColumnHidden(h));
}

TEST_F(GrigliaTest, CellStylesAndPainter)
{
    // The handler is asked about every cell and changes only what it sets. Cells it leaves alone
    // keep their own text and give no background at all, as row 2 shows.
    modello().setCellStyle([](int riga, int colonna, ui::CellStyle &s) {
        if (riga == 1 && colonna == 0) {
            s.background = QColor(240, 202, 166);
            s.bold = true;
            s.text = QStringLiteral("(calcolato)");
        }
    });
    EXPECT_EQ(modello().index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(240, 202, 166));
    EXPECT_TRUE(modello().index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(Cella(1, 0), QStringLiteral("(calcolato)"));
    EXPECT_FALSE(modello().index(2, 0).data(Qt::BackgroundRole).isValid());

    int dipinte = 0;
    griglia->setCellPainter([&](QPainter *, const QStyleOptionViewItem &, int, int colonna) {
        ++dipinte;
        return colonna == 0;
    });
    // grab() paints synchronously, so the painter has run by the time the counter is checked.
    griglia->grab();
    EXPECT_GT(dipinte, 0);
}

TEST_F(GrigliaTest, MultiRowSelection)
{
    griglia->setMultiSelect(true);
    griglia->selectRow(1, false);
    // With true the row joins those already selected. The rows are added as 1, 4, 2 and reported
    // in ascending order.
    griglia->selectRow(4, true);
    griglia->selectRow(2, true);
    EXPECT_EQ(griglia->selectedRows(), (QList<int>{1, 2, 4}));
    tabella->edit();
    tabella->field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("X"));
    tabella->post();
    EXPECT_EQ(griglia->selectedRows(), (QList<int>{1, 2, 4})) << "a post keeps the selection";
}

TEST_F(GrigliaTest, EmptyGridShowsItsText)
{
    // No record has TIPO 99, so the filter leaves the table open but without rows.
    tabella->setFilter(QStringLiteral("TIPO = 99"));
    tabella->setFiltered(true);
    ASSERT_EQ(modello().rowCount(), 0);
    // The text is painted and belongs to no cell, so the test compares pictures taken before and
    // after it is set.
    const QImage vuota = griglia->grab().toImage();
    griglia->setEmptyText(QStringLiteral("Nessun record inserito. Premere il pulsante Appendi [+]."));
    EXPECT_NE(griglia->grab().toImage(), vuota);
    tabella->setFiltered(false);
    EXPECT_EQ(modello().rowCount(), 6);
}

TEST_F(GrigliaTest, BandsDoubleTheHeader)
{
    const int alta = griglia->horizontalHeader()->sizeHint().height();
    griglia->addBand(QString());
    // addBand returns the number by which a column names its band. The new column shows VOLUME a
    // second time, since one field may feed several columns.
    const int mesi = griglia->addBand(QStringLiteral("Mesi"));
    ui::Column gen{QStringLiteral("VOLUME"), QStringLiteral("GEN")};
    gen.band = mesi;
    griglia->addColumn(gen);
    EXPECT_GT(griglia->horizontalHeader()->sizeHint().height(), alta);
    EXPECT_EQ(modello().bandCaption(mesi), QStringLiteral("Mesi"));
    griglia->grab();  // paints the banded header
}

// Typing into a cell holding a value, however its editor opened (the first key, F2, a click on
// the cell of the focused row) and even after a click into the editor that only places the
// cursor: the typed value replaces the one held, a part the user selected is replaced alone,
// and a refresh of the rows while typing leaves the typed text as it is.
TEST_F(GrigliaTest, TypingIntoACellReplacesTheValueItHolds)
{
    // Without an active window QApplication::focusWidget() is null, and the keys below would have
    // no target.
    QApplication::setActiveWindow(griglia.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(griglia.get()));
    const QModelIndex volume = modello().index(1, 1);  // Zona A, 500
    // Gives null when the focus is not in a line edit, which is how the loop notices an editor
    // that did not open.
    const auto editore = [] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); };
    const auto digita = [](const QString &testo) {
        // The focus widget is looked up for each character, because a key may open an editor that
        // takes the focus.
        for (const QChar c : testo)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    };
    const auto clicInFondo = [&] {  // into the editor, after its text
        QTest::mouseClick(editore(), Qt::LeftButton, {}, QPoint(editore()->width() - 3, editore()->height() / 2));
    };
    struct Caso {
        const char *nome;
        std::function<void()> apri;  // opens the editor, and maybe types
        const char *digitato;
        double atteso;
    };
    // All cases start from 500. The first key gives "1", then "00" makes 100. Selecting one
    // character from position 0 marks the 5, so "9" gives 900. In the last case "12" is typed, the
    // row is refreshed, and "3" must continue it to 123.
    const Caso casi[] = {
        {"the first key opens the editor", [&] { QTest::keyClick(griglia.get(), '1'); }, "00", 100},
        {"F2, then a click into the editor", [&] { QTest::keyClick(griglia.get(), Qt::Key_F2); clicInFondo(); }, "100", 100},
        {"a click on the focused cell, then into the editor", [&] { griglia->edit(volume); clicInFondo(); }, "100", 100},
        {"a part of the value selected", [&] { QTest::keyClick(griglia.get(), Qt::Key_F2); editore()->setSelection(0, 1); },
         "9", 900},
        {"the row refreshed while typing",
         [&] {
             QTest::keyClick(griglia.get(), Qt::Key_F2);
             digita(QStringLiteral("12"));
             // a handler of the row writes another of its fields: every cell is told again
             tabella->edit();
             tabella->field(QStringLiteral("TEMPERATURA")).setDouble(21);
         },
         "3", 123},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        griglia->setFocus();
        griglia->setCurrentIndex(volume);
        c.apri();
        ASSERT_NE(editore(), nullptr);
        digita(QString::fromUtf8(c.digitato));
        QTest::keyClick(editore(), Qt::Key_Return);
        QCoreApplication::processEvents();  // the editor writes its value right after the key
        // The value is read from the record buffer and never posted, so the cancel that follows
        // restores 500 for the next case.
        EXPECT_DOUBLE_EQ(tabella->field(QStringLiteral("VOLUME")).asDouble(), c.atteso);
        tabella->cancel();
    }
    EXPECT_TRUE(errori.isEmpty()) << errori.join(QLatin1Char('|')).toStdString();
}

// A column given a width narrower than its caption is as wide as the caption needs; a wider
// one keeps its width.
TEST_F(GrigliaTest, AColumnIsNeverNarrowerThanItsCaption)
{
    ui::Column stretta{QStringLiteral("TEMPERATURA"), QStringLiteral("Temperatura interna di progetto"), 40};
    const int c = griglia->addColumn(stretta);
    // The caption is measured in the header's own font, so the check holds whatever font the
    // platform uses.
    EXPECT_GE(griglia->columnWidth(c), griglia->horizontalHeader()->fontMetrics().horizontalAdvance(stretta.caption));
    EXPECT_EQ(griglia->columnWidth(0), 120);
}

TEST_F(GrigliaTest, ClosingTheTableEmptiesTheGrid)
{
    tabella->close();
    EXPECT_EQ(modello().rowCount(), 0);
    tabella->open();
    EXPECT_EQ(modello().rowCount(), 6);
    // Reopening puts the cursor on the first record, and the grid takes its focus from there.
    EXPECT_EQ(griglia->focusedRow(), 0);
}

} // namespace
