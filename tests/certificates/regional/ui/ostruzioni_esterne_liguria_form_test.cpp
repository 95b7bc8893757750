// The external-obstructions window offscreen: its eight rows, the text "OK" stores and reads
// back, a number typed the Italian way, "Chiudi", a text it cannot read whole, and Enter.

#include "certificates/regional/ui/ostruzioni_esterne_liguria_form.h"

#include "certificates/regional/liguria_fixture.h"
#include "common/recorded_messages.h"
#include "platform/ui/db_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Checks how the obstructions grid and the project's OSTRUZIONIESTERNELIGURIA text turn into each
// other. Showing the window reads the text into eight rows, each with a fixed exposure and three
// numbers. "OK" writes the whole grid back, with tabs between the values and a middle dot closing
// each row, and marks the project as modified; "Chiudi" leaves both untouched. Most tests write
// cells through the model, and one works through real editors and the Return key.
class OstruzioniFormTest : public LiguriaTest {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_regional_ui_tests"); }

    QString Testo() { return pratica->DBISAMTableDATI.field(QStringLiteral("OSTRUZIONIESTERNELIGURIA")).asString(); }
    static QVariant Cella(TOstruzioniEsterneLiguriaForm &f, int riga, int colonna)
    {
        // Reads the stored value rather than the displayed text, so an empty cell can be told from
        // a zero.
        return f.cxGridOSTRUZIONI->gridModel()->storedValue(riga, colonna);
    }
    // The cell editor the grid shows (a closed one waits hidden for its deletion).
    static QLineEdit *EditorAperto(ui::DbGrid *g)
    {
        for (QLineEdit *e : g->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    // Writes with the edit role, as a cell editor does, so the text goes through the same number
    // parsing. The result tells whether the model accepted it.
    static bool Scrivi(TOstruzioniEsterneLiguriaForm &f, int riga, int colonna, const QString &testo)
    {
        QAbstractItemModel *m = f.cxGridOSTRUZIONI->model();
        return m->setData(m->index(riga, colonna), testo, Qt::EditRole);
    }
};

TEST_F(OstruzioniFormTest, EightExposuresAndTheTextOfOK)
{
    ASSERT_TRUE(Testo().isEmpty());
    {
        TOstruzioniEsterneLiguriaForm f(*pratica);
        f.show();
        ASSERT_EQ(f.cxGridOSTRUZIONI->model()->rowCount(), 8);
        ASSERT_EQ(f.cxGridOSTRUZIONI->model()->columnCount(), 4);
        const QStringList esposizioni = {"N", "E", "S", "O", "N/E", "N/O", "S/E", "S/O"};
        for (int r = 0; r < 8; ++r) {
            EXPECT_EQ(Cella(f, r, 0).toString(), esposizioni[r]);
            // With no text stored the numbers are null, not zero, yet "OK" writes them as 0.
            EXPECT_TRUE(Cella(f, r, 1).isNull());
        }
        EXPECT_EQ(f.cxGridOSTRUZIONI->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QStringLiteral("Distanza edificio adiacente"));
        // The exposure column cannot be edited, since it names the row.
        EXPECT_FALSE(f.cxGridOSTRUZIONI->model()->flags(f.cxGridOSTRUZIONI->model()->index(0, 0)) & Qt::ItemIsEditable);
        // Cleared right before "OK", so that the flag found set at the end can only come from it.
        pratica->lPraticaModificata = false;
        f.ButtonOK->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    const QString testo = Testo();
    EXPECT_TRUE(testo.startsWith(QStringLiteral("4\tEsposizione\tAltezza edificio\tDistanza edificio adiacente\t"
                                                "Altezza edificio adiacente\t\u00B7N\t0\t0\t0\t\u00B7E\t0\t0\t0\t\u00B7")));
    // Eight rows of three numbers make 24 zeros.
    EXPECT_EQ(testo.count(QStringLiteral("\t0")), 24);
    // One dot closes the headings and one closes each of the eight rows, which makes 9.
    EXPECT_EQ(testo.count(QChar(0x00B7)), 9);
    EXPECT_TRUE(pratica->lPraticaModificata);
}

TEST_F(OstruzioniFormTest, ValuesComeBackAndAnItalianNumberIsStoredWithAPoint)
{
    {
        TOstruzioniEsterneLiguriaForm f(*pratica);
        f.show();
        EXPECT_TRUE(Scrivi(f, 0, 1, QStringLiteral("12,5")));
        EXPECT_TRUE(Scrivi(f, 0, 2, QStringLiteral("8")));
        // The point separates thousands and the comma decimals, so this is 1234.75; it is stored
        // as "1234.75", without a thousands separator.
        EXPECT_TRUE(Scrivi(f, 7, 3, QStringLiteral("1.234,75")));  // thousands as the program writes them
        EXPECT_DOUBLE_EQ(Cella(f, 0, 1).toDouble(), 12.5);
        f.ButtonOK->click();
    }
    EXPECT_TRUE(Testo().contains(QStringLiteral("\u00B7N\t12.5\t8\t0\t\u00B7")));
    EXPECT_TRUE(Testo().contains(QStringLiteral("\u00B7S/O\t0\t0\t1234.75\t\u00B7")));
    TOstruzioniEsterneLiguriaForm f(*pratica);
    // Set up before show(), because the text is read, and any warning given, while the window
    // opens.
    RecordedMessages messaggi;
    f.show();
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_DOUBLE_EQ(Cella(f, 0, 1).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Cella(f, 0, 2).toDouble(), 8.0);
    EXPECT_DOUBLE_EQ(Cella(f, 7, 3).toDouble(), 1234.75);
    EXPECT_DOUBLE_EQ(Cella(f, 4, 1).toDouble(), 0.0);
    EXPECT_EQ(Cella(f, 4, 0).toString(), QStringLiteral("N/E"));
}

TEST_F(OstruzioniFormTest, ChiudiStoresNothing)
{
    {
        TOstruzioniEsterneLiguriaForm f(*pratica);
        f.show();
        Scrivi(f, 1, 1, QStringLiteral("7"));
        // Stores a known 7 first, so that there is something "Chiudi" could wrongly change.
        f.ButtonOK->click();
    }
    const QString memorizzato = Testo();
    // "OK" has just set this flag, so it must be cleared before it can tell anything about
    // "Chiudi".
    pratica->lPraticaModificata = false;
    TOstruzioniEsterneLiguriaForm f(*pratica);
    f.show();
    EXPECT_DOUBLE_EQ(Cella(f, 1, 1).toDouble(), 7.0);
    Scrivi(f, 1, 1, QStringLiteral("9"));
    f.ButtonCHIUDI->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(Testo(), memorizzato);
    EXPECT_FALSE(pratica->lPraticaModificata);
}

TEST_F(OstruzioniFormTest, ATextThatCannotBeReadOpensWithZerosAndAWarning)
{
    // The text is broken in three places: a word where the leading number belongs, "cinque" among
    // the numbers of row N, and a row E that ends after two numbers without its closing dot. Row N
    // still gives 5, 0 and 3.
    ImpostaDati({{"OSTRUZIONIESTERNELIGURIA",
                  QStringLiteral("quattro\tEsposizione\t\u00B7N\t5\tcinque\t3\t\u00B7E\t1\t2\t")}});
    TOstruzioniEsterneLiguriaForm f(*pratica);
    RecordedMessages messaggi;
    f.show();
    // Several faults in the text give a single warning.
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts().front().startsWith(QStringLiteral("Attenzione: le ostruzioni esterne")));
    ASSERT_EQ(f.cxGridOSTRUZIONI->model()->rowCount(), 8);
    EXPECT_DOUBLE_EQ(Cella(f, 0, 1).toDouble(), 5.0);  // what can be read is kept
    EXPECT_DOUBLE_EQ(Cella(f, 0, 2).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(Cella(f, 0, 3).toDouble(), 3.0);
    // The text does hold a 1 here, but an incomplete row is dropped whole, so the cell is 0.
    EXPECT_DOUBLE_EQ(Cella(f, 1, 1).toDouble(), 0.0);  // the row the text breaks off in
    // A null value also converts to 0.0, so this check is what proves that the cell was filled
    // with a zero.
    EXPECT_FALSE(Cella(f, 7, 3).isNull());
    EXPECT_DOUBLE_EQ(Cella(f, 7, 3).toDouble(), 0.0);
    EXPECT_EQ(Cella(f, 1, 0).toString(), QStringLiteral("E"));
}

TEST_F(OstruzioniFormTest, EnterGoesToTheNextNumber)
{
    TOstruzioniEsterneLiguriaForm f(*pratica);
    f.show();
    ui::DbGrid *g = f.cxGridOSTRUZIONI;
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 2));
    g->edit(g->currentIndex());
    QLineEdit *editor = EditorAperto(g);
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("4,5"));
    // Return stores the open editor's text and moves one column to the right, from 2 to 3.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Cella(f, 0, 2).toDouble(), 4.5);
    EXPECT_EQ(g->currentIndex(), g->model()->index(0, 3));
    QTest::keyClick(g, Qt::Key_Return);  // from the last column to the first number of the next row
    // The move skips column 0, which holds the exposure and is not editable.
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, 1));
    // a value still in its editor goes in with "OK"
    g->setCurrentIndex(g->model()->index(1, 3));
    g->edit(g->currentIndex());
    // The editor has to be looked up again, because the earlier pointer belongs to one that has
    // been closed.
    ASSERT_NE(editor = EditorAperto(g), nullptr);
    editor->setText(QStringLiteral("2"));
    // Return is not pressed here: the 2 reaches the stored text only because "OK" takes in the
    // open editor before writing.
    f.ButtonOK->click();
    EXPECT_TRUE(Testo().contains(QStringLiteral("\u00B7N\t0\t4.5\t0\t\u00B7E\t0\t0\t2\t\u00B7")));
}

} // namespace
