// The small dialogs of the envelope archives over the shipped archives: the calculators of
// the layer items, the heat-capacity table, the energy carriers, the exposure coefficients of
// a project, the requirement and climate-zone tables, and the main window's commands.

#include "ui_prova.h"

#include "archives/envelope/structures/materiali_archivio.h"
#include "archives/envelope/ui/calcolatori_strato_form.h"
#include "archives/envelope/ui/comandi_tabelle.h"
#include "archives/envelope/ui/tabella_cm_prospetto16_form.h"
#include "archives/envelope/ui/tabella_coefficienti_ce_form.h"
#include "archives/envelope/ui/tabella_combustibili_form.h"
#include "archives/envelope/ui/tabella_materiali_form.h"
#include "archives/envelope/ui/tabella_requisiti_form.h"
#include "archives/envelope/ui/tabella_zone_climatiche_form.h"
#include "number_format_guard.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "support/righe_prova.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Fixture for the small dialogs, with two helpers: one reads the headings of a grid, the other
// types into an editor as a user would and then leaves it. The tests add the rows they need to the
// archive and open the form on them.
class TabelleFormTest : public ArchiviUiProva {
protected:
    // By default hidden columns are left out, so a position in this list is not a column number of
    // the model. The deduction table below shows two headings, yet its value is read from model
    // column 4.
    static QStringList Intestazioni(ui::DbGrid *g, bool soloVisibili = true)
    {
        QStringList out;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!soloVisibili || !g->isColumnHidden(c))
                out << g->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    static void Digita(QWidget *e, const QString &testo)
    {
        // The focus has to be on the editor first, and Tab at the end takes it away again: leaving
        // the editor is what makes it hand over the typed text.
        e->setFocus();
        // Only a line edit has its old content selected and so replaced; in any other widget the
        // keys go to whatever it already holds.
        if (auto *l = qobject_cast<QLineEdit *>(e))
            l->selectAll();
        QTest::keyClicks(e, testo);
        QTest::keyClick(e, Qt::Key_Tab);
    }
};

// Opens the calculator twice on the same material, confirming the first time and cancelling the
// second, and compares the row after each.
TEST_F(TabelleFormTest, ThePermeabilityCalculatorFillsTheRowOnlyWhenConfirmed)
{
    db::Table materiali(archivi, QStringLiteral("MATERIALI"));
    materiali.open();
    // The table carries the archive's own change handlers before the calculator adds its own, so
    // the test can see which of them remain afterwards.
    AgganciaGestoriMateriali(materiali, kTipoMateriali, true);  // as the archive dialog has them
    materiali.locate(QStringLiteral("CODICE"), QStringLiteral("MAT.001"));
    {
        // The block ends the form's life before the checks below, which look at the table once the
        // calculator is gone.
        TCalcolaPermeabilitaForm f;
        f.MyDBISAMTableMATERIALI = &materiali;
        Attiva(f);
        EXPECT_EQ(f.windowTitle(), QStringLiteral(" Calcolatrice Permeabilità al Vapore"));
        Digita(f.Editor(QStringLiteral("RESISTENZAVAPORE")), QStringLiteral("10"));
        // The result appears as soon as the resistance's editor is left, before any button is
        // pressed.
        EXPECT_EQ(f.Editor(QStringLiteral("PERMEABILITA1"))->text(), QStringLiteral("19,3"));
        QTest::mouseClick(f.ButtonOK, Qt::LeftButton);
        EXPECT_TRUE(f.lPremutoOk);
    }
    // OK must have posted the row: both the typed 10 and the computed 19.3 are stored, and the
    // table is no longer in edit.
    EXPECT_FALSE(materiali.editing());
    EXPECT_DOUBLE_EQ(materiali.field(QStringLiteral("PERMEABILITA1")).asDouble(), 19.3);
    EXPECT_DOUBLE_EQ(materiali.field(QStringLiteral("RESISTENZAVAPORE")).asDouble(), 10);
    EXPECT_FALSE(materiali.hasOnChange(QStringLiteral("RESISTENZAVAPORE"))) << "the calculator's handler goes with it";
    // The archive's handler on the permeability was there before the calculator and must survive
    // it.
    EXPECT_TRUE(materiali.hasOnChange(QStringLiteral("PERMEABILITA1")));
    {
        TCalcolaPermeabilitaForm f;
        f.MyDBISAMTableMATERIALI = &materiali;
        Attiva(f);
        // Zero resistance is the edge case: the result reads 0 instead of the outcome of a
        // division by zero.
        Digita(f.Editor(QStringLiteral("RESISTENZAVAPORE")), QStringLiteral("0"));
        EXPECT_EQ(f.Editor(QStringLiteral("PERMEABILITA1"))->text(), QStringLiteral("0"));
        QTest::mouseClick(f.ButtonANNULLA, Qt::LeftButton);
        EXPECT_FALSE(f.lPremutoOk);
    }
    EXPECT_DOUBLE_EQ(materiali.field(QStringLiteral("PERMEABILITA1")).asDouble(), 19.3) << "cancelled: nothing kept";
}

// Follows a thickness and a conductivity to the resistance shown in the calculator, and from there
// to a second field that the calculator does not show being filled here.
TEST_F(TabelleFormTest, TheThermalResistanceCalculatorOnAMasonryBlock)
{
    db::Table murature(archivi, QStringLiteral("MURATURE"));
    murature.open();
    // The masonry handlers are what fill RESISTENZAGIUNTO5MM when the 12 mm value changes; without
    // them the 0.55 expected below would have no source.
    AgganciaGestoriMateriali(murature, kTipoMurature, true);
    murature.locate(QStringLiteral("CODICE"), QStringLiteral("MUR.001"));
    TCalcolaResistenzaTermicaForm f;
    f.MyDBISAMTableMATERIALI = &murature;
    Attiva(f);
    Digita(f.Editor(QStringLiteral("SPESSORE")), QStringLiteral("250"));
    // 250 mm is 0.25 m, and 0.25 / 0.5 = 0.5 m²K/W. The value is typed with a point and the result
    // is shown with a comma and four decimals.
    Digita(f.Editor(QStringLiteral("CONDUTTIVITATERMICA")), QStringLiteral("0.5"));
    EXPECT_EQ(f.Editor(QStringLiteral("RESISTENZAGIUNTO12MM"))->text(), QStringLiteral("0,5000"));
    QTest::mouseClick(f.ButtonOK, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(murature.field(QStringLiteral("RESISTENZAGIUNTO12MM")).asDouble(), 0.5);
    // 0.5 increased by 10 % is 0.55.
    EXPECT_DOUBLE_EQ(murature.field(QStringLiteral("RESISTENZAGIUNTO5MM")).asDouble(), 0.55) << "the archive's own 10 %";
    EXPECT_EQ(murature.field(QStringLiteral("SPESSORE")).asInteger(), 250);
}

// Closes the table once without choosing and once with OK, and compares what the opening function
// returns in the two cases.
TEST_F(TabelleFormTest, TheHeatCapacityTableReturnsTheChosenValueOrZero)
{
    // Two rows for one floor and one for three floors, so the number of rows shown tells which
    // filter is in force.
    for (const auto &[piani, valore] : {std::pair{1, 165.0}, std::pair{1, 200.0}, std::pair{3, 110.0}})
        AggiungiRigaProva(archivi, QStringLiteral("PROSPETTO16CM"),
                          {{"NUMEROPIANI", piani}, {"INTONACI", "Gesso"}, {"CMUNITARIA", valore}});
    // Set by QuandoModale when the dialog appears. The first call returns 0, so without this flag
    // a dialog that did not open could pass for one closed without a choice.
    bool visto = false;
    QuandoModale<TTabellaCMProspetto16Form>(
        [](TTabellaCMProspetto16Form &f) {
            // The table opens filtered on one floor: the rows with 165 and 200, not the one with
            // 110.
            EXPECT_EQ(f.DBISAMTablePROSPETTO16CM.recordCount(), 2);
            QTest::mouseClick(f.ButtonCHIUDI, Qt::LeftButton);
        },
        &visto);
    EXPECT_EQ(ApriTabellaCMProspetto16(), 0);
    EXPECT_TRUE(visto);
    QuandoModale<TTabellaCMProspetto16Form>([](TTabellaCMProspetto16Form &f) {
        // The third entry leaves the single row with 110, which is therefore the current one when
        // OK is pressed.
        f.cxComboBoxNUMEROPIANI->setCurrentIndex(2);  // ">=3"
        EXPECT_EQ(f.DBISAMTablePROSPETTO16CM.recordCount(), 1);
        QTest::mouseClick(f.ButtonOK, Qt::LeftButton);
    });
    EXPECT_EQ(ApriTabellaCMProspetto16(), 110);
}

// Checks the headings and the first shipped row, then copies, inserts and deletes with the
// keyboard, and finally edits a unit in its cell.
TEST_F(TabelleFormTest, TheEnergyCarriersGridAndItsVerbs)
{
    TTabellaCombustibiliForm f;
    Attiva(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Tabella vettori energetici"));
    ui::DbGrid *g = f.cxGridCOMBUSTIBILI;
    EXPECT_EQ(Intestazioni(g), (QStringList{"Nome combustibile", "P.C.I.", "CO2", "u.m.", "Costo unitario", "Stato",
                                            "fp,nren", "fp,ren"}));
    EXPECT_FALSE(g->horizontalHeader()->sectionsMovable());
    const QAbstractItemModel *m = g->model();
    // The shipped row of methane, read as the grid displays it: numbers with a decimal comma, and
    // the state as a word.
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("Metano"));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("34,02"));
    EXPECT_EQ(m->index(0, 3).data().toString(), QStringLiteral("m³"));
    EXPECT_EQ(m->index(0, 4).data().toString(), QStringLiteral("0,863"));
    EXPECT_EQ(m->index(0, 5).data().toString(), QStringLiteral("Gassoso"));
    EXPECT_EQ(m->index(0, 6).data().toString(), QStringLiteral("1,05"));

    // The later counts are relative to this one, so the test does not depend on how many carriers
    // the archive ships with.
    const int righe = m->rowCount();
    g->setFocus();
    // F7 copies the current row, so methane is made current first.
    g->setCurrentIndex(m->index(0, 0));
    QTest::keyClick(g, Qt::Key_F7);
    ASSERT_EQ(m->rowCount(), righe + 1);
    // Read from the table's current record: after the copy the cursor has to stand on the new row.
    // The same holds for the insertion that follows.
    EXPECT_EQ(f.DBISAMTableCOMBUSTIBILI.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Metano (copia)"));
    QTest::keyClick(g, Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_EQ(m->rowCount(), righe + 2);
    EXPECT_EQ(f.DBISAMTableCOMBUSTIBILI.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Nuovo combustibile"));
    // Queued before the key is pressed, since the question is asked while the key is being
    // handled. The row deleted is the one just inserted, so the copy of methane remains: righe +
    // 1.
    messaggi.answer(Button::Ok);
    QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(m->rowCount(), righe + 1);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare il combustibile selezionato?")});

    // the unit: a list of "m³" and "kg", any text accepted, posted as the cell is left
    const int riga = f.DBISAMTableCOMBUSTIBILI.recNo() - 1;
    // recNo counts from 1 and the model's rows from 0, hence the subtraction above: record 1 is
    // row 0.
    g->setCurrentIndex(m->index(riga, 3));
    g->edit(g->currentIndex());
    // Qt makes a cell's editor a child of the view's viewport, so the combo box is looked for
    // there.
    auto *unita = g->viewport()->findChild<QComboBox *>();
    ASSERT_NE(unita, nullptr);
    EXPECT_EQ(unita->count(), 2);
    // "t" is not one of the two entries, so this shows that the list suggests units without
    // limiting them.
    unita->setCurrentText(QStringLiteral("t"));
    QTest::keyClick(unita, Qt::Key_Return);
    // Return both closes the editor and posts the row; no other key or change of row is needed.
    EXPECT_FALSE(f.DBISAMTableCOMBUSTIBILI.editing());
    EXPECT_EQ(f.DBISAMTableCOMBUSTIBILI.field(QStringLiteral("UNITAMISURA")).asString(), QStringLiteral("t"));
}

// Hovers over the headings by sending events to the header, and reads the hint the form keeps
// after each one.
TEST_F(TabelleFormTest, TheHeaderHintsOfTheHeatingValueAndTheCO2Factor)
{
    TTabellaCombustibiliForm f;
    Attiva(f);
    QHeaderView *h = f.cxGridCOMBUSTIBILI->horizontalHeader();
    // Aims at the middle of the section: one that starts at 100 and is 60 wide gives x = 130. The
    // event goes to the header's viewport, where Qt delivers mouse events for a scrolling view,
    // and sendEvent returns after it has been handled, so the hint can be read at once.
    const auto muovi = [&](int colonna) {
        const QPoint p(h->sectionViewportPosition(colonna) + h->sectionSize(colonna) / 2, h->height() / 2);
        QMouseEvent e(QEvent::MouseMove, p, h->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(h->viewport(), &e);
        return f.cGridHeaderHint;
    };
    EXPECT_EQ(muovi(1), QStringLiteral("Valore in MJ"));
    EXPECT_EQ(muovi(2), QStringLiteral("Fattore emissioni CO2 Kg/kWh"));
    // A column without a hint must also remove the hint of the column visited before.
    EXPECT_EQ(muovi(0), QString());
    // Sets a hint again, so that leaving the header has something to clear.
    muovi(2);
    QEvent uscita(QEvent::Leave);
    QApplication::sendEvent(h->viewport(), &uscita);
    EXPECT_EQ(f.cGridHeaderHint, QString());
}

// Adds an open project whose date of application falls where the coefficients are in use; Data
// lets a test move that date before it builds the form.
class EsposizioneTest : public TabelleFormTest {
protected:
    void SetUp() override
    {
        TabelleFormTest::SetUp();
        ApriPraticaDiProva(QStringLiteral("EsposizioneTest"));
        Data(QDate(2006, 6, 1));  // the 192 regime, the only one that reads the coefficients
    }
    // Writes the date into the first row of the project's DATI table. An invalid QDate clears the
    // field, which is how a project with no date is obtained.
    void Data(const QDate &data)
    {
        db::Table &d = pratica->DBISAMTableDATI;
        d.first();
        d.edit();
        if (data.isValid())
            d.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(data);
        else
            d.field(QStringLiteral("DATAAPPLICAZIONE")).clear();
        d.post();
    }
};

// Outside the 192 regime the losses follow UNI/TS 11300-1, which has no exposure coefficient:
// the table is shown disabled with the reason, from the first to the last day of each regime.
TEST_F(EsposizioneTest, OutsideThe192RegimeTheCoefficientsAreShownUnusedWithTheReason)
{
    // The dates stand on both sides of each limit: 7 and 8 October 2005 at the start, 1 and 2
    // February 2007 at the end, with the first and last day of use included. A later date and a
    // missing one count as outside.
    const struct {
        QDate data;
        bool usati;
    } casi[] = {{QDate(2005, 10, 7), false}, {QDate(2005, 10, 8), true}, {QDate(2007, 2, 1), true},
                {QDate(2007, 2, 2), false}, {QDate(2024, 3, 1), false}, {QDate(), false}};
    for (const auto &c : casi) {
        // Names the date in any failure of this round; for the missing date the trace is empty.
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString());
        // The date is stored before the form is built, so each round shows a form opened on its
        // own regime.
        Data(c.data);
        TTabellaCoefficientiCEForm f(*pratica);
        Attiva(f);
        EXPECT_EQ(f.cxGridORIENTAMENTO->isEnabled(), c.usati);
        // The reason is shown exactly when the grid is disabled, so one of the two must change
        // with the other.
        EXPECT_EQ(f.LabelREGIME->isVisible(), !c.usati);
        if (!c.usati)
            EXPECT_TRUE(f.LabelREGIME->text().startsWith(QStringLiteral("Coefficienti non usati dal calcolo: maggiorano "
                                                                        "le dispersioni di progetto solo nel regime del "
                                                                        "D.Lgs. 192/2005")))
                << f.LabelREGIME->text().toStdString();
        // The reason also quotes the project's date, written day/month/year.
        if (c.data == QDate(2024, 3, 1))
            EXPECT_TRUE(f.LabelREGIME->text().contains(QStringLiteral("(01/03/2024)")));
        f.accept();
    }
}

// Types the same text, 0.95, under two number formats, one with the comma as decimal separator and
// one with the point, and expects the same stored value.
TEST_F(EsposizioneTest, ACoefficientTypedWithAPointIsStoredAsItReads)
{
    for (const QChar separatore : {QChar(u','), QChar(u'.')}) {
        // The other character becomes the thousands separator. Under the comma format the typed
        // point is thus a grouping sign, and the value must still be 0.95 and not 95. The object
        // is named so that the format lasts for the whole round.
        FormatoNumeriTemporaneo formato(separatore, separatore == u',' ? u'.' : u',');
        TTabellaCoefficientiCEForm f(*pratica);
        Attiva(f);
        ui::DbGrid *g = f.cxGridORIENTAMENTO;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Coefficienti di esposizione/orientamento"));
        EXPECT_EQ(g->model()->index(0, 0).data().toString(), QStringLiteral("NORD"));
        EXPECT_EQ(g->currentIndex().column(), 1) << "the coefficient, not the orientation, has the focus";
        g->edit(g->model()->index(0, 1));
        // Opening the cell gives its editor the focus, and that is how it is found here.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("0.95"));
        QTest::keyClick(editor, Qt::Key_Return);
        db::Table &t = pratica->DBISAMTableORIENTAMENTO;
        EXPECT_FALSE(t.editing()) << "posted at once";
        // The edited row is the first, NORD, so the cursor is put there before the value is read.
        t.first();
        EXPECT_DOUBLE_EQ(t.field(QStringLiteral("VALORE")).asDouble(), 0.95) << QString(separatore).toStdString();
        f.accept();
    }
}

// Tries the keys that add or delete rows in the other grids and expects nine rows at the end in
// the grid, in the project's table and in the shared archive.
TEST_F(EsposizioneTest, RowsCannotBeAddedNorTheOrientationsChanged)
{
    TTabellaCoefficientiCEForm f(*pratica);
    Attiva(f);
    ui::DbGrid *g = f.cxGridORIENTAMENTO;
    const int righe = g->model()->rowCount();
    ASSERT_EQ(righe, 9);
    // The orientation in column 0 is read-only and the coefficient in column 1 can be edited.
    EXPECT_FALSE(g->model()->flags(g->model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(g->model()->flags(g->model()->index(0, 1)) & Qt::ItemIsEditable);
    g->setFocus();
    // On the last row, where Down has no further row to go to and could otherwise append one.
    g->setCurrentIndex(g->model()->index(righe - 1, 1));
    for (const auto &[tasto, modifica] : {std::pair{Qt::Key_Down, Qt::NoModifier}, std::pair{Qt::Key_Insert, Qt::NoModifier},
                                          std::pair{Qt::Key_Insert, Qt::ControlModifier},
                                          std::pair{Qt::Key_Delete, Qt::ControlModifier}})
        QTest::keyClick(g, tasto, modifica);
    // One of the keys may have opened a cell editor; Escape closes it without keeping anything
    // before the rows are counted.
    if (QWidget *editor = QApplication::focusWidget(); editor && editor != g)
        QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(g->model()->rowCount(), righe);
    // The table is counted as well as the model, so a row added to one and not shown by the other
    // would be noticed.
    EXPECT_EQ(pratica->DBISAMTableORIENTAMENTO.recordCount(), righe);
    db::Table archivio(archivi, QStringLiteral("ORIENTAMENTO"));
    archivio.open();
    EXPECT_EQ(archivio.recordCount(), righe) << "the shared archive's table is not touched";
}

// Stores rows for two deduction tables and opens one of them, to check the filter, the single
// value column and the double-click that does nothing.
TEST_F(TabelleFormTest, TheDeductionTablesShowTheirColumnOnlyAndOpenNoEditor)
{
    for (const auto &[tabella, zona, u2006, fiscale] : {std::tuple{2, "E", 0.46, 0.27}, std::tuple{2, "F", 0.44, 0.26},
                                                         std::tuple{3, "E", 0.43, 0.24}})
        AggiungiRigaProva(archivi, QStringLiteral("REQUISITI"),
                          {{"TABELLA", tabella}, {"ZONA", zona}, {"U2006", u2006}, {"FISCALE2010", fiscale}});
    TTabellaRequisitiAllCForm f;
    // Number 20 shows the rows stored with TABELLA 2, under the title of the tax deductions: zones
    // E and F appear, and the row with TABELLA 3 is left out.
    f.nTabella = 20;
    Attiva(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Interventi di riqualificazione energetica"));
    EXPECT_TRUE(f.cxLabelTITOLO->text().startsWith(QStringLiteral("Requisiti per ammissione a detrazioni fiscali (55%)\n")));
    EXPECT_EQ(Intestazioni(f.cxGridREQUISITI), (QStringList{"Zona climatica", "DM 26/01/2010"}));
    ASSERT_EQ(f.cxGridREQUISITI->model()->rowCount(), 2);
    // Model column 4 although two columns are visible: the others are hidden, not removed, and the
    // numbering counts them.
    EXPECT_EQ(f.cxGridREQUISITI->model()->index(0, 4).data().toString(), QStringLiteral("0,27"));
    // The handler is called directly, and no modal window may be open afterwards: these limits are
    // for reading only.
    f.cxGridREQUISITIDblClick();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Opens the editor of a row twice, confirming one value and then cancelling another, and compares
// the stored fields.
TEST_F(TabelleFormTest, ARowOfTheLimitsIsCorrectedInItsEditor)
{
    // U2008 and U2010 are left out and so stay null; the test fills the first of them and expects
    // the second to remain null after the cancelled edit.
    AggiungiRigaProva(archivi, QStringLiteral("REQUISITI"), {{"TABELLA", 5}, {"ZONA", "E"}, {"U2006", 2.8}});
    TTabellaRequisitiAllCForm f;
    f.nTabella = 5;
    Attiva(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Requisiti prestazionali (Allegato C, D.Lgs. 311/2006)"));
    EXPECT_EQ(f.nContestoAiuto, 167);
    EXPECT_EQ(Intestazioni(f.cxGridREQUISITI),
              (QStringList{"Zona climatica", "Dal 01.01.2006 al 31.06.2008", "Dal 01.07.2008", "Dal 01.07.2010*"}));
    bool visto = false;
    // Registered before the double-click because the editor runs modally inside that call. The
    // three boxes follow the order of the value columns, so index 1 is the limit from 2008.
    QuandoModale<TTabellaRequisitiAllCModForm>(
        [](TTabellaRequisitiAllCModForm &m) {
            EXPECT_EQ(m.windowTitle(), QStringLiteral("Modifica valori limite"));
            ASSERT_EQ(m.valori.size(), 3);
            EXPECT_EQ(m.etichette[1]->text(), QStringLiteral(" Dal 01.07.2008:"));
            EXPECT_EQ(m.valori[0]->text(), QStringLiteral("2,8"));
            // Typed with a point although the box beside it shows 2,8 with a comma; 2.4 must be
            // stored.
            Digita(m.valori[1], QStringLiteral("2.4"));
            QTest::mouseClick(m.ButtonCONFERMA, Qt::LeftButton);
        },
        &visto);
    f.cxGridREQUISITIDblClick();
    EXPECT_TRUE(visto);
    db::Table &t = f.DBISAMTableREQUISITI;
    // Confirming posts the row, so nothing is left in edit for the second opening.
    EXPECT_FALSE(t.editing());
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("U2008")).asDouble(), 2.4);
    QuandoModale<TTabellaRequisitiAllCModForm>([](TTabellaRequisitiAllCModForm &m) {
        Digita(m.valori[2], QStringLiteral("9"));
        QTest::mouseClick(m.ButtonANNULLA, Qt::LeftButton);
    });
    f.cxGridREQUISITIDblClick();
    // Still null, not 9 and not zero: cancelling leaves an empty limit empty.
    EXPECT_TRUE(t.field(QStringLiteral("U2010")).isNull()) << "cancelled";
}

// The regional limits come from a table of their own and have two value columns with a
// description, where the national ones have a climate zone and three dates.
TEST_F(TabelleFormTest, ThePiedmontTablesHaveTwoValuesAndTheirCaptions)
{
    AggiungiRigaProva(archivi, QStringLiteral("REQUISITIREGIONALI"),
                      {{"REGIONE", "PIEMONTE"}, {"TABELLA", 101}, {"SCAGLIONE", 1000}, {"DESCRIZIONE", "Fino a 1000 m³"},
                       {"VALORE1", 90}, {"VALORE2", 140}});
    // A row of another table of the same region; it must not be shown, so one row is expected when
    // table 101 is opened.
    AggiungiRigaProva(archivi, QStringLiteral("REQUISITIREGIONALI"),
                      {{"REGIONE", "PIEMONTE"}, {"TABELLA", 103}, {"SCAGLIONE", 1000}, {"VALORE1", 30}});
    TTabellaRequisitiAllCForm f;
    f.nTabella = 101;
    Attiva(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Regione Piemonte - Requisiti prestazionali edifici residenziali"));
    EXPECT_EQ(Intestazioni(f.cxGridREQUISITI), (QStringList{"Descrizione", "Fino a 3000 GG", "Oltre 5000 GG"}));
    ASSERT_EQ(f.cxGridREQUISITI->model()->rowCount(), 1);
    // Column 0 is the description, so column 2 is the second value, VALORE2 = 140.
    EXPECT_EQ(f.cxGridREQUISITI->model()->index(0, 2).data().toString(), QStringLiteral("140"));
    // The editor adapts to the table: two boxes here instead of three, labelled with the headings
    // of the grid's value columns.
    QuandoModale<TTabellaRequisitiAllCModForm>([](TTabellaRequisitiAllCModForm &m) {
        EXPECT_EQ(m.valori.size(), 2);
        EXPECT_EQ(m.etichette[0]->text(), QStringLiteral(" Fino a 3000 GG: "));
    });
    f.cxGridREQUISITIDblClick();
}

// Starts from an empty table, so it also covers the hidden panel, the first row appended and the
// unit in the title before a category is chosen.
TEST_F(TabelleFormTest, TheClimateZoneLimitsAppendRowsAndTitleTheirUnitByCategory)
{
    TTabellaZoneClimaticheForm f;
    // Chooses the table of the limits for tax deductions, and has to be set before the form is
    // shown; title and table name below both depend on it.
    f.lFiscale = true;
    Attiva(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Valori limite di prestazione energetica per la climatizzazione "
                                              "invernale per riqualificazione energetica (55%)"));
    EXPECT_EQ(f.DBISAMTableZONECLIMATICHE.tableName(), QStringLiteral("ZONECLIMATICHEFISCALE"));
    EXPECT_FALSE(f.PanelPROPRIETA->isVisible()) << "an empty table";
    f.cxDBTreeListSTRUCT->setFocus();
    // The key goes to the tree, which has no node yet: the insertion must work without a current
    // row and make a root, with PADRE 0.
    QTest::keyClick(f.cxDBTreeListSTRUCT, Qt::Key_Insert, Qt::ControlModifier);
    db::Table &t = f.DBISAMTableZONECLIMATICHE;
    ASSERT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.field(QStringLiteral("PADRE")).asInteger(), 0);
    // A new row takes its own id as its order, so it comes after the rows added before it.
    EXPECT_EQ(t.field(QStringLiteral("ORDINE")).asInteger(), t.field(QStringLiteral("IDUNICO")).asInteger());
    EXPECT_TRUE(f.PanelPROPRIETA->isVisible());
    // With no category yet the unit is per cubic metre; once E1 is chosen the title changes to
    // square metres.
    EXPECT_EQ(f.PanelPROPRIETA->title(), QStringLiteral(" EPi in kWh/m³ anno"));
    f.cxDBComboBoxCATEDIFICIO->setFocus();
    f.cxDBComboBoxCATEDIFICIO->setCurrentText(QStringLiteral("E1"));
    // Typing in this field moves the focus out of the combo box, so the category is checked after
    // it has been left, not straight after its text was set.
    Digita(f.cxDBTextEdit(QStringLiteral("EDIFICIOSUPVOL02DA")), QStringLiteral("34"));
    EXPECT_EQ(t.field(QStringLiteral("CATEDIFICIO")).asString(), QStringLiteral("E1"));
    EXPECT_EQ(f.PanelPROPRIETA->title(), QStringLiteral(" EPi in kWh/m² anno"));
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("EDIFICIOSUPVOL02DA")).asDouble(), 34);
    // The focus goes back to the tree, since F7 copies the row there and the last key pressed was
    // in an editor.
    f.cxDBTreeListSTRUCT->setFocus();
    QTest::keyClick(f.cxDBTreeListSTRUCT, Qt::Key_F7);
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(f.cResult, QStringLiteral("VERO"));
}

// Goes through the commands one by one, checking that each is recognised and that the dialog it
// opens has the expected title; then tries one that does not belong to this group.
TEST_F(TabelleFormTest, TheMainWindowsCommandsOpenTheirTables)
{
    // Some titles begin with a space, which is part of the text compared. Two commands share the
    // title of the materials table, so the title alone does not tell them apart.
    const struct {
        const char *comando, *caption;
    } casi[] = {
        {"btnTabellaMateriali", "Tabella dei materiali da costruzione"},
        {"btnTabellaMaterialiMurature", "Tabella dei materiali da costruzione"},
        {"btnTabellaCombustibili", " Tabella vettori energetici"},
        {"btnReqZoneClimatiche", " Valori limite di prestazione energetica per la climatizzazione invernale"},
        {"btnReqTrasmittanzaInfissi", " Requisiti prestazionali (Allegato C, D.Lgs. 311/2006)"},
        {"btnFISCALEReqTrasmittanzaPavimenti", "Interventi di riqualificazione energetica"},
        {"btnUMaxPiemonte2009", " Regione Piemonte - Requisiti prestazionali"},
        {"btnTabellaLimitiEPe", " Requisiti prestazionali estivi (EPe, invol)"},
        {"btnTabellaLimitiEPiInvol", " Requisiti prestazionali invernali dell'involucro (EPi, invol)"},
        {"btnTabellaInfissi", "Archivio componenti finestrati (UNI EN ISO 10077-1)"},
    };
    for (const auto &c : casi) {
        QString caption;
        // Asked for as a plain QDialog because the commands open forms of different classes; only
        // the title is read.
        QuandoModale<QDialog>([&caption](QDialog &d) { caption = d.windowTitle(); });
        // The first function says whether the command belongs to these tables, and the second runs
        // it and says whether it did. The two must agree, for the commands accepted and for the
        // one refused below.
        EXPECT_TRUE(ComandoTabellaInvolucro(QLatin1String(c.comando)));
        EXPECT_TRUE(EseguiComandoTabellaInvolucro(QLatin1String(c.comando), nullptr));
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.comando;
    }
    EXPECT_FALSE(ComandoTabellaInvolucro(QStringLiteral("btnTabellaGeneratoriCalore")));
    // No dialog is awaited here: a command from outside the group must return false without
    // opening one.
    EXPECT_FALSE(EseguiComandoTabellaInvolucro(QStringLiteral("btnTabellaGeneratoriCalore"), nullptr));
    // None of the openings may have shown a message; if one did, its text is printed with the
    // failure.
    EXPECT_TRUE(messaggi.messages().empty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
