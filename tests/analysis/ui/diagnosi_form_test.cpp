// The energy-diagnosis view and its small dialogs, offscreen: the hourly profile with its chart,
// the switch-off days and the days of use of hot water, the reference gains by category, the
// zone choice, the validation parameters, and the controls each switch locks.

#include "analysis/ui/apporti_interni_utenza_form.h"
#include "analysis/ui/diagnosi_form.h"
#include "analysis/ui/giorni_esclusione_impianti_form.h"
#include "analysis/ui/grafico_temperature.h"
#include "analysis/ui/parametri_validazione_diagnosi_form.h"
#include "analysis/ui/seleziona_zona_form.h"
#include "analysis/ui/temperature_orarie_form.h"

#include "common/recorded_messages.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_spin_edit.h"
#include <QLabel>
#include "support/dialogo_modale.h"
#include "support/progetto_diagnosi.h"
#include "support/qt_applicazione.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for every test, so each one starts on its own project and
// nothing a test writes reaches the next. The tests call the dialogs' click handlers directly,
// then read the outcome from the widgets, from the tables behind them and from the flag that asks
// for a new calculation.
class DiagnosiFormTest : public testing::Test {
protected:
    // Runs once, before the first test of the suite: Qt needs the application object to exist
    // before any widget is built.
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("analysis_ui_tests"); }

    QString Cartella() const { return p->pratica->cArchivioPath; }

    // Selecting everything first makes the typed keys replace the old text instead of joining it.
    // The explicit commit ends the entry without having to move the focus away, and its result is
    // checked, so a refused value shows up here.
    static void Digita(ui::DbLineEdit *e, const QString &testo)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, testo);
        EXPECT_TRUE(e->commit());
    }

    // The two flags give the project results for cooling and hot water; the test on missing
    // services replaces it with one built without them.
    std::unique_ptr<ProgettoDiagnosi> p = std::make_unique<ProgettoDiagnosi>(ProgettoDiagnosi::Risultati{true, true});
};

} // namespace

TEST_F(DiagnosiFormTest, TheFirstCoolingProfileIsAt26AndOkGivesItsMean)
{
    TTemperatureOrarieForm f(Cartella(), QStringLiteral("RFC"), p->zona1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Temperature orarie"));
    EXPECT_TRUE(f.cxChartTEMPERATURE->raffrescamento());
    // Hours count from 1 and the arrays from 0, so hour 1 is at index 0 and hour 24 at index 23.
    // Editor and chart are compared hour by hour because each must show the same profile.
    for (int ora = 1; ora <= 24; ++ora) {
        EXPECT_EQ(f.cxDBTextEditORE[size_t(ora - 1)]->text(), QStringLiteral("26,00")) << ora;
        EXPECT_EQ(f.cxChartTEMPERATURE->ore()[size_t(ora - 1)], 26) << ora;
    }
    // The handler is called without exec(), so the dialog's outcome is read from result(). With 24
    // equal hours the mean is 24 × 26 / 24 = 26.
    f.ButtonOKClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(f.Risultato(), 26);
    EXPECT_EQ(TemperaturaPredefinita(QStringLiteral("RSC")), 20);
}

TEST_F(DiagnosiFormTest, AnHourTypedMovesOnlyItsPointAndCancelKeepsTheStoredProfile)
{
    TTemperatureOrarieForm f(Cartella(), QStringLiteral("RSC"), p->zona2);
    f.show();
    EXPECT_FALSE(f.cxChartTEMPERATURE->raffrescamento());
    // Index 6 is hour 7, the field read back from the table as ORE7 below.
    Digita(f.cxDBTextEditORE[6], QStringLiteral("18"));
    // the scale follows the values: the other hours stay level with each other, hour 7 below them
    const double livello = f.cxChartTEMPERATURE->puntoOra(1).y();
    for (int ora = 1; ora <= 24; ++ora) {
        EXPECT_EQ(f.cxChartTEMPERATURE->ore()[size_t(ora - 1)], ora == 7 ? 18 : 20) << ora;
        // Widget coordinates grow downwards, so the colder hour, 18 against 20, has the greater y.
        if (ora == 7)
            EXPECT_GT(f.cxChartTEMPERATURE->puntoOra(ora).y(), livello);
        else
            EXPECT_DOUBLE_EQ(f.cxChartTEMPERATURE->puntoOra(ora).y(), livello) << ora;
    }
    // The typed 18 was already committed to its field, so cancelling has to undo an entry, not
    // merely close. A cancelled dialog gives 0 as its result.
    f.ButtonANNULLAClick();
    EXPECT_EQ(f.Risultato(), 0);
    db::Table t(p->Lavoro(), QStringLiteral("TORARIE_DGN"));
    t.open();
    // Equal lower and upper bounds leave only the rows of this zone and service. The single row
    // still has 20 at hour 7, read through a table of the test's own rather than the form's.
    t.setRange({p->zona2, QStringLiteral("RSC")}, {p->zona2, QStringLiteral("RSC")});
    ASSERT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.field(QStringLiteral("ORE7")).asDouble(), 20);
}

TEST_F(DiagnosiFormTest, TheSwitchOffDaysAddUpAndSetTheDaysOfUseOfHotWater)
{
    {
        // The inner scope destroys this dialog before the next one opens, so the second can know
        // the days only from what was stored.
        TGiorniEsclusioneImpiantiForm f(Cartella(), QStringLiteral("RSC"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Giorni di spegnimento dell'impianto per la climatizzazione invernale"));
        // Months are indexed from 0: January has 31 days, February 28 with no leap year, November
        // (index 10) 30.
        EXPECT_EQ(f.cxSpinEditMESE[0]->maximum(), 31);
        EXPECT_EQ(f.cxSpinEditMESE[1]->maximum(), 28);
        EXPECT_EQ(f.cxSpinEditMESE[10]->maximum(), 30);
        db::Table &t = f.DBISAMTableGGESCLUSIONE;
        t.edit();
        t.field(QStringLiteral("GEN")).setInteger(5);
        t.field(QStringLiteral("DIC")).setInteger(3);
        // The edit is still pending here: accept() has to take it in as well. The total is 5 + 3 =
        // 8, with the other months adding nothing.
        f.accept();
        EXPECT_EQ(f.Totale(), 8);
        EXPECT_TRUE(f.Modificato());
    }
    {
        // opened again: the same days, nothing changed
        TGiorniEsclusioneImpiantiForm f(Cartella(), QStringLiteral("RSC"));
        // GEN is set to the 5 it already holds and the dialog is rejected, so the total stays 8
        // and no change is reported.
        db::Table &t = f.DBISAMTableGGESCLUSIONE;
        t.edit();
        t.field(QStringLiteral("GEN")).setInteger(5);
        f.reject();
        EXPECT_EQ(f.Totale(), 8);
        EXPECT_FALSE(f.Modificato());
    }
    EXPECT_EQ(TitoloGiorniEsclusione(QStringLiteral("RFC")),
              QStringLiteral("Giorni di spegnimento dell'impianto per la climatizzazione estiva"));

    auto vista = IncorporaDiagnosi(*p->pratica, nullptr);
    ASSERT_TRUE(vista);
    auto &f = static_cast<TDiagnosiForm &>(*vista);
    // Cleared first, so that finding it true at the end can only come from the click.
    f.dati.RicalcoloRichiesto = false;
    // The handler has to be in place before the click, because the click opens the dialog modally
    // and comes back only once accept() has closed it.
    QuandoAppare<TGiorniEsclusioneImpiantiForm>([](TGiorniEsclusioneImpiantiForm &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Giorni di spegnimento dell'impianto per la produzione di ACS"));
        d.DBISAMTableGGESCLUSIONE.edit();
        d.DBISAMTableGGESCLUSIONE.field(QStringLiteral("LUG")).setInteger(3);
        d.DBISAMTableGGESCLUSIONE.field(QStringLiteral("AGO")).setInteger(2);
        d.accept();
    });
    f.SpeedButtonACSClick(QStringLiteral("ACS"));
    // Days of use are the year less the days switched off: 365 - (3 + 2) = 360.
    EXPECT_EQ(f.dati.DBISAMTableDATI_DGN.field(QStringLiteral("GGUTILIZZOACS")).asInteger(), 360);
    EXPECT_TRUE(f.dati.RicalcoloRichiesto);
}

TEST_F(DiagnosiFormTest, ResidentialZonesSeeTheDwellingsGainsAloneAndTheOthersThreeTabs)
{
    TApportiInterniUtenzaForm casa(QStringLiteral("E1 (2)"));
    EXPECT_EQ(casa.windowTitle(), QStringLiteral("Apporti interni con valutazione adattata all'utenza"));
    EXPECT_TRUE(casa.Residenziale());
    // The null pointer tells that the form built no page control of its own; the search through
    // the children below rules out a tab widget under any other name.
    EXPECT_EQ(casa.PageControlAPPORTI, nullptr);
    EXPECT_TRUE(casa.findChildren<QTabWidget *>().isEmpty());
    ASSERT_NE(casa.cxGridAPPORTIGLOBALI, nullptr);
    EXPECT_EQ(casa.cxGridAPPORTIGLOBALI->horizontalHeaderItem(2)->text(), QStringLiteral("Soggiorno e cucina [W/m²]"));
    EXPECT_EQ(casa.cxGridAPPORTIGLOBALI->rowCount(), 9);
    // Row and column count from 0, so this is the fourth cell of the fourth row, written with a
    // decimal comma.
    EXPECT_EQ(casa.cxGridAPPORTIGLOBALI->item(3, 3)->text(), QStringLiteral("2,67"));

    TApportiInterniUtenzaForm ufficio(QStringLiteral("E2"));
    EXPECT_FALSE(ufficio.Residenziale());
    ASSERT_NE(ufficio.PageControlAPPORTI, nullptr);
    ASSERT_EQ(ufficio.PageControlAPPORTI->count(), 3);
    EXPECT_EQ(ufficio.PageControlAPPORTI->tabText(0), QStringLiteral("Apporti globali"));
    EXPECT_EQ(ufficio.PageControlAPPORTI->tabText(1), QStringLiteral("Apporti dagli occupanti"));
    EXPECT_EQ(ufficio.PageControlAPPORTI->tabText(2), QStringLiteral("Apporti apparecchiature"));
    EXPECT_EQ(ufficio.PageControlAPPORTI->currentIndex(), 0);
    EXPECT_EQ(ufficio.cxGridAPPORTIGLOBALI->horizontalHeaderItem(2)->text(), QStringLiteral("Ambienti ufficio [W/m²]"));
    EXPECT_EQ(ufficio.cxGridAPPORTIOCCUPANTI->rowCount(), 5);
    EXPECT_EQ(ufficio.cxGridAPPORTIAPPARECCHIATURE->rowCount(), 10);
    EXPECT_LT(casa.height(), ufficio.height());  // no tab bar
}

TEST_F(DiagnosiFormTest, TheZoneChoiceAsksBeforeChoosing)
{
    TSelezionaZonaForm f(Cartella(), p->zona1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Selezionare la zona da cui copiare i dati"));
    ASSERT_EQ(f.DBISAMTableZONE.recordCount(), 1);  // the other zone only
    RecordedMessages messaggi;
    // Answers are used in the order they are queued: Cancel for the first click, Ok for the
    // second.
    messaggi.answer(Button::Cancel);
    messaggi.answer(Button::Ok);
    f.ButtonOKClick();
    // -1 stands for no zone chosen, so a refused question leaves both the choice and the dialog as
    // they were.
    EXPECT_EQ(f.Risultato(), -1);
    EXPECT_EQ(f.result(), 0);  // still open
    f.ButtonOKClick();
    EXPECT_EQ(f.Risultato(), p->zona2);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(messaggi.texts().value(0), QStringLiteral("Copiare tutti i dati dalla zona termica Zona notte ?"));
    // The question opens with the focus on Cancel: overwriting a zone's data takes a deliberate
    // Ok.
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
}

TEST_F(DiagnosiFormTest, TheValidationParametersAskForTheCalculationOnlyWhenTheyChange)
{
    auto vista = IncorporaDiagnosi(*p->pratica, nullptr);
    ASSERT_TRUE(vista);
    auto &f = static_cast<TDiagnosiForm &>(*vista);
    struct Caso {
        const char *campo;
        double valore;
        bool ricalcolo;
    };
    // The order matters, since all cases work on the same view and each finds what the one before
    // stored. The first two confirm values already there, so no calculation is asked for; the last
    // sets NONCONFORMITA to 2 against the 1 just confirmed, which is a change.
    for (const Caso &c : {Caso{"CONGRUITAALTA", 5, false}, Caso{"NONCONFORMITA", 1, false},
                          Caso{"CONGRUITABASSA", 20, true}, Caso{"NONCONFORMITA", 2, true}}) {
        SCOPED_TRACE(c.campo);
        // Without this reset the true left by the third case would let the fourth pass whatever
        // the dialog did.
        f.dati.RicalcoloRichiesto = false;
        QuandoAppare<TParametriValidazioneDiagnosiForm>([c](TParametriValidazioneDiagnosiForm &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Validazione modello diagnosi"));
            d.DBISAMTableDATI_DGN.edit();
            d.DBISAMTableDATI_DGN.field(QLatin1String(c.campo)).setDouble(c.valore);
            d.accept();  // posts the pending edit
        });
        f.SpeedButtonPARAMETRIVALIDAZIONEClick();
        EXPECT_EQ(f.dati.RicalcoloRichiesto, c.ricalcolo);
        // Read through the view's own table, not the dialog's: the view must see the new value
        // once the dialog has closed.
        EXPECT_EQ(f.dati.DBISAMTableDATI_DGN.field(QLatin1String(c.campo)).asDouble(), c.valore);
    }
}

TEST_F(DiagnosiFormTest, EachSwitchLocksItsControlsAndKeepsTheStoredValues)
{
    auto vista = IncorporaDiagnosi(*p->pratica, nullptr);
    ASSERT_TRUE(vista);
    auto &f = static_cast<TDiagnosiForm &>(*vista);
    f.resize(1200, 800);
    f.show();
    EXPECT_EQ(f.PaginaAttiva(), f.TabSheetDATIGENERALI);
    // Disabled yet ticked: heating is part of the diagnosis and cannot be taken out here.
    EXPECT_FALSE(f.cxDBCheckBoxSERVIZIO_RSC_DGN->isEnabled());
    EXPECT_TRUE(f.cxDBCheckBoxSERVIZIO_RSC_DGN->isChecked());
    db::Table &z = f.dati.DBISAMTableEDIFICIO_DGN;
    // Moving the zone table's cursor is enough to turn the view from the general data to the
    // zone's page.
    ASSERT_TRUE(z.locate(QStringLiteral("IDUNICO"), p->zona1));
    EXPECT_EQ(f.PaginaAttiva(), f.TabSheetZONA);

    struct Caso {
        const char *interruttore;
        std::vector<QWidget *> controlli;
    };
    // The button joins the ventilation fields because one switch has to lock them together.
    std::vector<QWidget *> ventilazione(f.cxDBEditVENTILAZIONE.begin(), f.cxDBEditVENTILAZIONE.end());
    ventilazione.push_back(f.SpeedButtonVENTILAZIONE);
    const Caso casi[] = {
        {"APPORTI_PRATICA", {f.cxDBEditAPPORTIINTERNI_DGN}},
        {"VENTILAZIONE_PRATICA", ventilazione},
        {"ACS_PRATICA", {f.cxDBEditNUMEROBAGNI_DGN, f.cxDBEditACSTEMPERATURACALDA_DGN}},
    };
    // Taken before any switch is set, to be compared once all three are on.
    const double qop = z.field(QStringLiteral("MINIMOARIAQOP_DGN")).asDouble();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.interruttore);
        // The switches of earlier rounds stay on, so this also shows that none of them locks the
        // controls of another.
        for (QWidget *w : c.controlli)
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        f.dati.RicalcoloRichiesto = false;
        z.edit();
        z.field(QLatin1String(c.interruttore)).setBool(true);
        z.post();
        EXPECT_TRUE(f.dati.RicalcoloRichiesto);
        for (QWidget *w : c.controlli)
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    // Locking only disables: the stored value is the same and the locked field goes on showing it.
    EXPECT_EQ(z.field(QStringLiteral("MINIMOARIAQOP_DGN")).asDouble(), qop);
    EXPECT_EQ(f.cxDBEditVENTILAZIONE[0]->text(), QStringLiteral("39,60"));
    // another zone has its own switches
    ASSERT_TRUE(z.locate(QStringLiteral("IDUNICO"), p->zona2));
    // The locks follow the current record: zone 2 has its ventilation switch off, so moving to it
    // frees the same widgets again.
    EXPECT_TRUE(f.cxDBEditVENTILAZIONE[0]->isEnabled());

    // cooling left out of the diagnosis: its dates and the zone's cooling temperature are locked
    const std::vector<QWidget *> raffrescamento = {f.cxDBDateEditDDINI_RFC, f.cxDBDateEditDDFIN_RFC, f.SpeedButtonRFC,
                                                   f.cxDBEditTEMPERATURAINTERNA_RFC_DGN, f.SpeedButtonTEMPERATURARFC};
    for (QWidget *w : raffrescamento)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    db::Table &d = f.dati.DBISAMTableDATI_DGN;
    d.edit();
    d.field(QStringLiteral("SERVIZIO_RFC_DGN")).setBool(false);
    d.post();
    for (QWidget *w : raffrescamento)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Leaving cooling out must not touch the heating temperature beside it.
    EXPECT_TRUE(f.cxDBEditTEMPERATURAINTERNA_DGN->isEnabled());
    EXPECT_TRUE(f.cxDBCheckBoxSERVIZIO_RFC_DGN->isEnabled());  // the results have cooling: it may come back
    // The casts give both pointers one type, which a braced list in a range-for needs.
    for (QWidget *w : {static_cast<QWidget *>(f.cxDBEditGGUTILIZZOACS), static_cast<QWidget *>(f.SpeedButtonACS)})
        EXPECT_TRUE(w->isEnabled());
    d.edit();
    d.field(QStringLiteral("SERVIZIO_ACS_DGN")).setBool(false);
    d.post();
    for (QWidget *w : {static_cast<QWidget *>(f.cxDBEditGGUTILIZZOACS), static_cast<QWidget *>(f.SpeedButtonACS)})
        EXPECT_FALSE(w->isEnabled());
}

TEST_F(DiagnosiFormTest, ServicesTheResultsLackAreOffAndLocked)
{
    // Replaced before the view is created, as the view reads the project it is given. This one has
    // no results for cooling or hot water.
    p = std::make_unique<ProgettoDiagnosi>();
    auto vista = IncorporaDiagnosi(*p->pratica, nullptr);
    ASSERT_TRUE(vista);
    auto &f = static_cast<TDiagnosiForm &>(*vista);
    for (ui::DbCheckBox *c : {f.cxDBCheckBoxSERVIZIO_RFC_DGN, f.cxDBCheckBoxSERVIZIO_ACS_DGN}) {
        EXPECT_FALSE(c->isEnabled());
        EXPECT_FALSE(c->isChecked());
    }
    // The lock goes beyond the tick boxes to the fields that depend on each service.
    EXPECT_FALSE(f.cxDBDateEditDDINI_RFC->isEnabled());
    EXPECT_FALSE(f.cxDBEditGGUTILIZZOACS->isEnabled());
}

TEST_F(DiagnosiFormTest, TheProjectWindowsActionsWorkOnTheBillsShown)
{
    auto vista = IncorporaDiagnosi(*p->pratica, nullptr);
    ASSERT_TRUE(vista);
    auto &f = static_cast<TDiagnosiForm &>(*vista);
    EXPECT_FALSE(f.MostraConsumi());
    f.dxNavBarDIAGNOSILinkClick(QStringLiteral("Consumi reali"));
    EXPECT_TRUE(f.MostraConsumi());
    EXPECT_FALSE(f.cxDBEditCONSUMO->isEnabled());  // no bill yet
    // Appending a bill makes a current record, which is what unlocks the editors.
    f.MenuItemAppendiConsumoClick();
    EXPECT_EQ(f.dati.DBISAMTableCONSUMI_DGN.recordCount(), 1);
    EXPECT_TRUE(f.cxDBSpinEditANNO->isEnabled());
    db::Table &b = f.dati.DBISAMTableCONSUMI_DGN;
    // Each field gets its own edit and post on the bill just added. The first pair spells out the
    // type that the other two are converted to.
    for (const auto &[campo, valore] : {std::pair<const char *, QVariant>{"COMBUSTIBILE", QStringLiteral("Metano")},
                                        {"CONSUMO", 1450.0}, {"COSTOTOTALE", 1740.0}}) {
        b.edit();
        b.field(QLatin1String(campo)).setValue(valore);
        b.post();
    }
    // The unit comes from the fuel: Metano is measured in m³, so the unit cost is in €/m³.
    EXPECT_EQ(f.cxLabelCOSTOUNITARIO->text(), QStringLiteral(" Unitario (€/m³):"));
    const auto cella = [&](int colonna) { return f.cxGridCONSUMI->model()->index(0, colonna).data().toString(); };
    EXPECT_EQ(cella(5), QStringLiteral("1.450,00 m³"));
    EXPECT_EQ(cella(6), QStringLiteral("€ 1.740,00"));
    // Worked out from the other two columns: 1740 / 1450 = 1.20.
    EXPECT_EQ(cella(7), QStringLiteral("1,20 €/m³"));
    EXPECT_EQ(cella(8), QStringLiteral("100,00"));
    RecordedMessages messaggi;
    // Deleting asks for confirmation, so the answer is queued before the click.
    messaggi.answer(Button::Ok);
    f.MenuItemEliminaConsumoClick();
    EXPECT_EQ(f.dati.DBISAMTableCONSUMI_DGN.recordCount(), 0);
    EXPECT_FALSE(f.cxDBSpinEditANNO->isEnabled());

    // without bills the calculation is refused with the list of what is missing; the page stays
    messaggi.clear();
    // With the flag up, opening the results page has to calculate first. The refusal leaves it up,
    // so the calculation is still due at the next attempt.
    f.dati.RicalcoloRichiesto = true;
    f.dxNavBarDIAGNOSILinkClick(QStringLiteral("Risultati"));
    // Comparing the whole list also shows that this was the only message.
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Attenzione sono stati individuati i seguenti errori:\r\n\r\n"
                                                           "- Non è stata indicata nessuna bolletta nella pagina dei "
                                                           "\"Consumi reali\".")});
    EXPECT_TRUE(f.MostraConsumi());
    EXPECT_FALSE(f.MostraRisultati());
    EXPECT_TRUE(f.dati.RicalcoloRichiesto);
}

TEST_F(DiagnosiFormTest, TheMoneyFormatOfTheGrids)
{
    // Works on the text and cuts to two decimals without rounding: 1.234,567 gives ,56 where
    // rounding would give ,57. Text with no decimals gets none added.
    EXPECT_EQ(TestoMoneta(QStringLiteral("1.234,567")), QStringLiteral("€ 1.234,56"));
    EXPECT_EQ(TestoMoneta(QStringLiteral("12,50")), QStringLiteral("€ 12,50"));
    EXPECT_EQ(TestoMoneta(QStringLiteral("12")), QStringLiteral("€ 12"));
}
