// The small buttons of the generator, zone and plant pages on the sample house: the values of
// the standards they write, the dialogs they open and what a cancel leaves.

#include "../../shell_fixture.h"
#include "../../scegli_valore_prova.h"

#include "archives/envelope/ui/calcola_eta_d_form.h"
#include "archives/generators/ui/calc_potenza_terminali_form.h"
#include "archives/generators/ui/scegli_valore_form.h"
#include "common/ui/formula_form.h"
#include "platform/ui/db_memo.h"
#include "platform/db/database.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/page_stack.h"
#include "shell/project_window/pages/valori_pulsanti.h"
#include "support/dialogo_modale.h"
#include "support/gestore_temporaneo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QPushButton>

namespace {

// Drives the buttons of the item pages on the opened sample project and reads the results back
// from the tables. A test picks an item in the tree, brings its row to a known state, queues the
// answer a dialog or message will need, and then presses a button or calls its click method. The
// tables are the window's own, so a helper acts on the record that is current at that moment. The
// answer has to be queued before the press, because the press may wait for it.
class PulsantiPagineTest : public EsempioApertoTest {
protected:
    // One table holds rooms, zones and plants alike, so the row behind this reference changes with
    // each Scegli, even for a reference taken earlier in the test.
    db::Table &Albero() { return finestra->pratica.DBISAMTableEDIFICIO; }
    db::Table &Generatore() { return finestra->pratica.DBISAMTableGENERATORE; }
    db::Table &Righe() { return finestra->pratica.DBISAMTableIMPIANTIPERZONA; }
    // Moves the table to the named row and then focuses the same key in the tree, which brings up
    // the item's page. A failed ASSERT leaves only this helper, so the calling test goes on with
    // the item that was current before.
    void Scegli(const QString &descrizione)
    {
        ASSERT_TRUE(Albero().locate(QStringLiteral("DESCRIZIONEBREVE"), descrizione)) << descrizione.toStdString();
        finestra->cxDBTreeListSTRUCT->focusKey(Albero().field(QStringLiteral("IDUNICO")).asInteger());
    }
    // A change as a control makes it: the field's handler runs, then the row is posted.
    static void Imposta(db::Table &t, const char *campo, const QVariant &valore)
    {
        // A row already in edit is kept as it is, so changes pending on it are posted together
        // with this one.
        if (!t.editing())
            t.edit();
        t.field(QLatin1String(campo)).setValue(valore);
        // The handler run by setValue may have posted the row already, so the state is asked again
        // before posting.
        if (t.editing())
            t.post();
    }
    static double Numero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }
    // DATI changed behind the window, as another program would, without its handlers.
    void ScriviDati(std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        // A second table object on the same folder has none of the window's handlers attached. The
        // window's table sees the new values only after the refresh at the end.
        db::Table d(db::Database::openFolder(finestra->pratica.cArchivioPath), QStringLiteral("DATI"));
        d.open();
        d.edit();
        for (const auto &[campo, v] : valori)
            d.field(QLatin1String(campo)).setValue(v);
        d.post();
        finestra->pratica.DBISAMTableDATI.refresh();
    }
    // Goes through the real button, so its enabled state counts: Qt ignores click() on a disabled
    // button, and the test then fails on the value it expected. The call returns only after the
    // handler has finished, including any modal dialog it opens.
    void Premi(const char *nome)
    {
        auto *b = finestra->findChild<QPushButton *>(QLatin1String(nome));
        ASSERT_NE(b, nullptr) << nome;
        b->click();
    }
    // The row counts from 0 and -1 is used for a cancelled choice. Call it before each press that
    // opens the picker.
    static void AlPicker(int riga) { RispostaAlPicker(riga); }
};

TEST_F(PulsantiPagineTest, SolarAndPhotovoltaicDefaults)
{
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    db::Table &g = Generatore();
    // The area is written before the press, so that the expected 70 is the default for an area of
    // 4.
    Imposta(g, "ST_SUPERFICIE", 4);
    Premi("btnSolareTermicoWauxDefault");
    EXPECT_DOUBLE_EQ(Numero(g, "ST_WAUX"), 70);
    Premi("btnSolareTermicoTauxDefault");
    EXPECT_DOUBLE_EQ(Numero(g, "ST_TAUX"), 2000);
    // A circuit efficiency that is calculated keeps its value.
    Imposta(g, "ST_ETALOOP", 0.5);
    // With the flag set the button must leave 0.5 alone. The same press after the flag is cleared
    // writes 0.8, which shows that the flag alone decides.
    Imposta(g, "ST_ETALOOP_CALCOLATO", true);
    Premi("btnSolareTermicoEtaLoopDefault");
    EXPECT_DOUBLE_EQ(Numero(g, "ST_ETALOOP"), 0.5);
    Imposta(g, "ST_ETALOOP_CALCOLATO", false);
    Premi("btnSolareTermicoEtaLoopDefault");
    EXPECT_DOUBLE_EQ(Numero(g, "ST_ETALOOP"), 0.8);

    // A cancel comes first, while the type still reads 0, so that a write made in spite of it
    // would show.
    AlPicker(-1);
    Premi("btnSolareTermicoProspettoC2");
    EXPECT_EQ(g.field("ST_TIPOCOLLETTORE").asInteger(), 0);
    AlPicker(3);  // "Collettori non vetrati"
    Premi("btnSolareTermicoProspettoC2");
    // Row 3 of this list is stored as type 4, while row 2 of the module list below is stored as 2:
    // the two lists do not share the same offset between row and stored value. The choice also
    // writes the four coefficients of the collector in one go.
    EXPECT_EQ(g.field("ST_TIPOCOLLETTORE").asInteger(), 4);
    EXPECT_DOUBLE_EQ(Numero(g, "ST_ETAPERDITEZERO"), 0.76);
    EXPECT_DOUBLE_EQ(Numero(g, "ST_A1"), 15);
    EXPECT_DOUBLE_EQ(Numero(g, "ST_A2"), 0);
    EXPECT_DOUBLE_EQ(Numero(g, "ST_IAM"), 1);

    AlPicker(5);  // "Sud Est"
    Premi("btnFotoVoltaicoAzimut");
    // The azimuth is measured from south with east negative, so south east is -45.
    EXPECT_DOUBLE_EQ(Numero(g, "AZIMUT"), -45);
    AlPicker(2);  // "Film sottile di silicio amorfo"
    Premi("btnFotoVoltaicoProspetto11");
    EXPECT_DOUBLE_EQ(Numero(g, "FV_FATTOREPOTENZA"), 0.06);
    EXPECT_EQ(g.field("FV_TIPOMODULO").asInteger(), 2);
    // The buttons have to post what they write; a row left in edit would hold the values back from
    // the other readers of the table.
    EXPECT_FALSE(g.editing());
}

TEST_F(PulsantiPagineTest, TheCarriersFactorsBeforeAndAfterOctober2015)
{
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    db::Table &g = Generatore();
    // The factors are taken when the fuel changes, so the date and the project's electricity
    // factors must be in place before the fuel is set.
    ScriviDati({{"DATAAPPLICAZIONE", QDate(2014, 5, 1)}, {"ELE_FP_NREN", 2.42}, {"ELE_FP_REN", 0.1}});
    Imposta(g, "FC_EPR", 0.2);
    Imposta(g, "COMBUSTIBILE", QStringLiteral("Gasolio"));
    // Fuel oil keeps the renewable factor already in the row and fills in the other: 0.2 stays and
    // 1 - 0.2 gives 0.8. That is why FC_EPR is written first. Electricity instead replaces both
    // with the 2.42 and 0.1 of the project data.
    EXPECT_DOUBLE_EQ(Numero(g, "FC_EPNR"), 0.8);
    EXPECT_DOUBLE_EQ(Numero(g, "FC_EPR"), 0.2);
    Imposta(g, "COMBUSTIBILE", QStringLiteral("Elettricità"));
    EXPECT_DOUBLE_EQ(Numero(g, "FC_EPNR"), 2.42);
    EXPECT_DOUBLE_EQ(Numero(g, "FC_EPR"), 0.1);
    // From 1 October 2015 the carrier's own factors (DM 26/06/2015 for wood pellets).
    ScriviDati({{"DATAAPPLICAZIONE", QDate(2015, 10, 1)}});
    // Only the date has changed in the project data. Pellets now replace both factors left by
    // electricity, 2.42 and 0.1, with 0.2 and 0.8.
    Imposta(g, "COMBUSTIBILE", QStringLiteral("Pellets"));
    EXPECT_DOUBLE_EQ(Numero(g, "FC_EPNR"), 0.2);
    EXPECT_DOUBLE_EQ(Numero(g, "FC_EPR"), 0.8);
    EXPECT_FALSE(g.editing());
}

TEST_F(PulsantiPagineTest, AnElectricHeatPumpByAbsorptionIsRefused)
{
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    db::Table &g = Generatore();
    Imposta(g, "TIPOGENERATORE", QStringLiteral("POMPA DI CALORE"));
    Imposta(g, "COMBUSTIBILE", QStringLiteral("Elettricità"));
    Imposta(g, "PDC_TIPOLOGIAPOMPA", QStringLiteral("2"));
    int aperture = 0;
    // Counts the requests to open the performance dialog, so a refusal reads 0 and an accepted
    // press reads 1.
    GestoreTemporaneo apri(finestra->ApriPrestazioniPompaDiCalore, [&aperture] { ++aperture; });
    messaggi.clear();
    Premi("SpeedButtonCalcolaEtaGNPdC");
    EXPECT_EQ(aperture, 0);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Per Pompe di Calore a motore elettrico non è possibile "
                                                           "selezionare \"Tipologia pompa ad assorbimento\".")});
    // Only the pump type changes between the two presses, so the refusal depends on the pair of
    // electricity and absorption, not on either the fuel or the button.
    Imposta(g, "PDC_TIPOLOGIAPOMPA", QStringLiteral("1"));
    Premi("SpeedButtonCalcolaEtaGNPdC");
    EXPECT_EQ(aperture, 1);
}

TEST_F(PulsantiPagineTest, TheStandardCurveOfACogenerationUnit)
{
    Scegli(QStringLiteral("Caldaia murale a condensazione"));
    db::Table &g = Generatore();
    Imposta(g, "TIPOGENERATORE", QStringLiteral("COGENERATORE"));
    db::Table &unita = finestra->pratica.DBISAMTableCOGENERATORI;
    db::Table &curva = finestra->pratica.DBISAMTableCOGENCURVE;
    // The curve is loaded for the current unit, so one has to exist first.
    unita.append();
    unita.post();
    messaggi.clear();
    int prima = curva.recordCount();
    // Each pass first cancels, which must keep the points of the pass before, and then confirms.
    // Loading replaces the curve: going from motor 3 to motor 1 gives 10 points, not 9 + 10 = 19.
    // Motor 1 is repeated at the end to show this with a curve of a different length.
    for (const auto [motore, punti] : {std::pair{1, 10}, std::pair{2, 9}, std::pair{3, 9}, std::pair{1, 10}}) {
        Imposta(g, "CG_TIPOMOTORE", motore);
        messaggi.answer(Button::Cancel);
        finestra->btnCaricaCurveStandardClick();
        EXPECT_EQ(curva.recordCount(), prima);
        messaggi.answer(Button::Ok);
        finestra->btnCaricaCurveStandardClick();
        EXPECT_EQ(curva.recordCount(), punti) << motore;
        prima = punti;
    }
    // The question overwrites data, so its preselected button is Cancel.
    EXPECT_EQ(messaggi.messages().front().focus, Button::Cancel);
    EXPECT_EQ(messaggi.texts().front(), QStringLiteral("Inserire per questa unità la curva prestazionale standard da UNI "
                                                       "11300-4 Appendice I?\n\nNB: i dati della curva attualmente "
                                                       "caricati saranno sovrascritti."));
    // Deleting a point asks for confirmation too. The last curve loaded has 10 points, so 9
    // remain.
    messaggi.answer(Button::Ok);
    finestra->btnDelCoGenCurvaClick();
    EXPECT_EQ(curva.recordCount(), 9);
}

TEST_F(PulsantiPagineTest, EmissionAndHotWaterButtonsOfTheZone)
{
    Scegli(QStringLiteral("Abitazione"));
    // The methods called below work on the zone and on its plant row, so the test stops here if
    // another page is showing.
    ASSERT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetZONA"));
    db::Table &r = Righe();
    db::Table &z = Albero();
    // Prospetto 36 lists auxiliaries only for fan terminals and warm-air heaters.
    Imposta(r, "ENERGIAEMISSIONE", 25);
    // No picker answer is queued for these types: the button has to write 0 without asking. The 25
    // set before makes the first write visible.
    for (const int tipo : {3, 6, 20}) {
        Imposta(r, "TIPOEMISSIONE", tipo);
        finestra->btnAuxEmisioneP36Click();
        EXPECT_EQ(r.field("ENERGIAEMISSIONE").asInteger(), 0) << tipo;
    }
    Imposta(r, "TIPOEMISSIONE", 1);
    AlPicker(1);  // "da 200 a 400 m³/h"
    finestra->btnAuxEmisioneP36Click();
    EXPECT_EQ(r.field("ENERGIAEMISSIONE").asInteger(), 50);
    AlPicker(-1);
    finestra->btnAuxEmisioneP36Click();
    EXPECT_EQ(r.field("ENERGIAEMISSIONE").asInteger(), 50);

    // The flow temperature's correction factor.
    for (const auto &[testo, atteso] : {std::pair{"70", -0.01}, std::pair{"90", -0.02}, std::pair{" (55,0) ", 0.0}}) {
        // The typed text is read leniently: blanks and brackets are dropped and the comma is the
        // decimal sign, so " (55,0) " counts as 55 and gives 0.
        messaggi.answerText(QLatin1String(testo));
        finestra->cxDBButtonEditFATTCORREMISSIONEClick();
        EXPECT_DOUBLE_EQ(Numero(r, "FATTCORREMISSIONE"), atteso) << testo;
    }
    messaggi.answerText(QStringLiteral("caldo"));
    finestra->cxDBButtonEditFATTCORREMISSIONEClick();
    EXPECT_DOUBLE_EQ(Numero(r, "FATTCORREMISSIONE"), 0.0);

    // The typical delivery efficiency, after a confirmation.
    Imposta(z, "ETAWER", 0.9);
    // The value starts at 0.9, away from the default of 1.0, so a write after the cancel could not
    // go unnoticed.
    messaggi.answer(Button::Cancel);
    finestra->btnEtaWerZONADefaultClick();
    EXPECT_DOUBLE_EQ(Numero(z, "ETAWER"), 0.9);
    messaggi.answer(Button::Ok);
    finestra->btnEtaWerZONADefaultClick();
    EXPECT_EQ(Numero(z, "ETAWER"), 1.0);
}

TEST_F(PulsantiPagineTest, Prospetti8And9MultiplyWhereThePartSaysAndACancelWritesNothing)
{
    db::Table &z = Albero();
    // The two tables are multiplied by the power of 10 kW in opposite places. On the zone, table 8
    // gives 40 × 10 = 400 and table 9 stays at 30; on the plant, table 8 stays at 40 and table 9
    // gives 30 × 10 = 300. Each pass works on its own row of the tree table, so the power is
    // written again.
    for (const bool zona : {true, false}) {
        SCOPED_TRACE(zona);
        Scegli(zona ? QStringLiteral("Abitazione") : QStringLiteral("Impianto di riscaldamento e ACS"));
        Imposta(z, "POTENZANOMINALE_RFC", 10);
        AlPicker(1);  // 40 W per kW of terminals
        finestra->btnProspetto8Click(zona);
        EXPECT_DOUBLE_EQ(Numero(z, "W_AUX_EMISSIONE_RFC"), zona ? 400 : 40);
        AlPicker(0);  // 30 W per kW of the condensers
        finestra->btnProspetto9Click(zona);
        EXPECT_DOUBLE_EQ(Numero(z, "W_AUX_GENERAZIONE_RFC"), zona ? 30 : 300);
        AlPicker(-1);
        finestra->btnProspetto8Click(zona);
        AlPicker(-1);
        finestra->btnProspetto9Click(zona);
        EXPECT_DOUBLE_EQ(Numero(z, "W_AUX_EMISSIONE_RFC"), zona ? 400 : 40);
        EXPECT_DOUBLE_EQ(Numero(z, "W_AUX_GENERAZIONE_RFC"), zona ? 30 : 300);
    }
}

TEST_F(PulsantiPagineTest, TheTerminalPowerIsStoredInKilowatts)
{
    Scegli(QStringLiteral("Abitazione"));
    // The callback is registered before the press, because the press does not return while the
    // dialog is open.
    QuandoAppare<TCalcPotenzaTerminaliForm>([](TCalcPotenzaTerminaliForm &f) {
        EXPECT_GT(f.nMaxDispersioniTr, 0);  // the zone's losses, just calculated
        EXPECT_DOUBLE_EQ(f.nValoreAttuale, 6000);
        // The dialog reckons in watts and the row keeps kilowatts: 10000 + 2500 = 12500 W is
        // stored as 12.5. Fixed losses replace the calculated ones, so the result does not hang on
        // the sample house.
        f.nMaxDispersioniVe = 2500;
        f.nMaxDispersioniTr = 10000;
        f.nSupUtileRSC = 0;
        f.OkButton->click();
    });
    Premi("btnCalcolaPOTENZATERMICA_PRG");
    EXPECT_DOUBLE_EQ(Numero(Righe(), "POTENZATERMICA_PRG"), 12.5);
    QuandoAppare<TCalcPotenzaTerminaliForm>([](TCalcPotenzaTerminaliForm &f) { f.AnnullaButton->click(); });
    Premi("btnCalcolaPOTENZATERMICA_PRG");
    EXPECT_DOUBLE_EQ(Numero(Righe(), "POTENZATERMICA_PRG"), 12.5);
}

TEST_F(PulsantiPagineTest, AWritingButtonRecalculatesOnceInRealTimeMode)
{
    Scegli(QStringLiteral("Abitazione"));
    int calcoli = 0;
    // Counts the calls for a recalculation, so the test can tell one from two where the resulting
    // values would look the same.
    GestoreTemporaneo conta(finestra->CalcolaElementiDisperdenti, [&calcoli] { ++calcoli; });
    messaggi.answer(Button::Ok);
    finestra->btnEtaWerZONADefaultClick();
    EXPECT_EQ(calcoli, 0);
    ScriviDati({{"CALCOLIREALTIME", true}});
    Imposta(Albero(), "POTENZANOMINALE_RFC", 10);
    // Writing the power just above may itself have asked for a recalculation in real time mode, so
    // the count starts again from zero.
    calcoli = 0;
    messaggi.answer(Button::Ok);
    finestra->btnEtaWerZONADefaultClick();
    EXPECT_EQ(calcoli, 1);
    AlPicker(1);
    finestra->btnProspetto8Click(true);
    EXPECT_EQ(calcoli, 2);
    // A cancelled picker writes nothing, so the count must stay at 2.
    AlPicker(-1);
    finestra->btnProspetto8Click(true);
    EXPECT_EQ(calcoli, 2);
}

TEST_F(PulsantiPagineTest, TheDistributionDialogFromThePages)
{
    // The zone's plant row by the tables method: the efficiency of prospetto 23 is stored.
    Scegli(QStringLiteral("Abitazione"));
    db::Table &r = Righe();
    db::Table &z = Albero();
    // The method and the efficiency belong to the zone's plant row, while the inputs of the table
    // lookup below are fields of the zone's own row.
    Imposta(r, "METODO_ETAD", 2);
    Imposta(r, "RENDIMENTODISTRIB", 0.9);
    for (const auto &[campo, v] : {std::pair{"ETAD_TIPOIMPIANTO", 3}, {"ETAD_TIPODISTRIBUZIONE", 1}, {"ETAD_ISOLAMENTO", 1},
                                   {"ETAD_ALTEZZA", 2}, {"ETAD_DELTATPROGETTO", 0}})
        Imposta(z, campo, v);
    QuandoAppare<TCalcolaEtaDForm>([](TCalcolaEtaDForm &f) { f.ButtonANNULLA->click(); });
    finestra->SpeedButtonCalcolaETADClick(QStringLiteral("SpeedButtonCalcolaETADZONA"));
    EXPECT_DOUBLE_EQ(Numero(r, "RENDIMENTODISTRIB"), 0.9);
    QuandoAppare<TCalcolaEtaDForm>([](TCalcolaEtaDForm &f) {
        f.ButtonOK->click();
        // If OK is refused the dialog stays modal and the press would not return. Recording the
        // failure and cancelling lets the test end.
        if (f.isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            f.ButtonANNULLA->click();
        }
    });
    finestra->SpeedButtonCalcolaETADClick(QStringLiteral("SpeedButtonCalcolaETADZONA"));
    EXPECT_EQ(messaggi.texts(), QStringList{});
    EXPECT_DOUBLE_EQ(Numero(r, "RENDIMENTODISTRIB"), 0.933);
    // The zone's hot-water losses open the design method; it gives no efficiency to store.
    Imposta(z, "RENDIMENTODISTRIBW", 0.85);
    // Set only inside the callback, so it also proves that the dialog appeared. With no runs
    // entered OK is disabled, cancel is the way out, and the stored 0.85 must survive.
    bool progetto = false;
    QuandoAppare<TCalcolaEtaDForm>([&progetto](TCalcolaEtaDForm &f) {
        progetto = f.PageControl->currentIndex() == 0 && f.lACS && !f.ButtonOK->isEnabled();  // no runs yet
        f.ButtonANNULLA->click();
    });
    finestra->SpeedButton7Click(false);
    EXPECT_TRUE(progetto);
    EXPECT_DOUBLE_EQ(Numero(z, "RENDIMENTODISTRIBW"), 0.85);
}

TEST_F(PulsantiPagineTest, AMeasureFromItsFormula)
{
    Scegli(QStringLiteral("Soggiorno e cucina"));
    db::Table &e = finestra->pratica.DBISAMTableELEMENTI;
    // The formula writes to the current element, so a wall is made current to match the wall's
    // edit passed below.
    ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 3));
    QuandoAppare<TFormulaForm>([](TFormulaForm &f) {
        // Typing replaces the selected text, so a formula already stored cannot mix with the new
        // one. The comma is the decimal sign: 2 × 3.5 = 7.
        f.cxDBMemoFORMULA->selectAll();
        QTest::keyClicks(f.cxDBMemoFORMULA, QStringLiteral("2*3,5"));
        f.SpeedButtonSALVA->click();
    });
    finestra->FormulaMisuraClick(finestra->EditDimensioneParete);
    EXPECT_DOUBLE_EQ(Numero(e, "DIMENSIONE"), 7);
    EXPECT_FALSE(e.editing());
}

// Checks the value functions on their own, without a window, at the edges that the page tests do
// not reach.
TEST(ValoriPulsanti, CollectorsAndEmissionFactor)
{
    EXPECT_DOUBLE_EQ(CoefficientiCollettoreSolare(1).iam, 0.97);
    // A fractional type is not rounded up: 3.9 gives an a1 of 3.5, whereas type 4 has 15. Above
    // the list the last type is used, so 7 gives type 4.
    EXPECT_DOUBLE_EQ(CoefficientiCollettoreSolare(3.9).a1, 3.5);
    EXPECT_EQ(CoefficientiCollettoreSolare(7).tipo, 4);
    // 45 falls between tabulated values and gives 0.02 / 3, about 0.0067, hence the tolerance. At
    // the top the factor stays flat, with -0.02 at both 85 and 120.
    EXPECT_NEAR(FattoreCorrettivoEmissione(45), 0.02 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(FattoreCorrettivoEmissione(70), -0.01);
    EXPECT_DOUBLE_EQ(FattoreCorrettivoEmissione(85), -0.02);
    EXPECT_DOUBLE_EQ(FattoreCorrettivoEmissione(120), -0.02);
}

} // namespace

namespace {

// Every button of the pages whose dialog came with a later part of the program opens it.
TEST_F(PulsantiPagineTest, TheButtonsOfThePagesOpenTheirDialogs)
{
    // One row per button: the item whose page carries it, its object name, the class name of the
    // dialog expected, and an optional step that brings the data to the state the button needs.
    struct Caso {
        const char *voce, *pulsante, *dialogo;
        std::function<void()> prepara;
    };
    // Returns a closure to be run later. It keeps the bare pointer to the type's name, so pass it
    // a string literal, which outlives the call.
    const auto generatore = [this](const char *tipo) {
        return [this, tipo] { Imposta(Generatore(), "TIPOGENERATORE", QLatin1String(tipo)); };
    };
    const Caso casi[] = {
        {"Soggiorno e cucina", "SpeedButtonIlluminazioneInterna", "TIlluminazioneInternaForm",
         [this] {  // a dwelling has no lighting need: an office
             // The category belongs to the zone but the button is on the room's page. The loop
             // selects the item before this step runs, so the step has to return to the room
             // itself.
             Scegli(QStringLiteral("Abitazione"));
             Imposta(Albero(), "CATEGORIAZONA", QStringLiteral("E2"));
             Scegli(QStringLiteral("Soggiorno e cucina"));
         }},
        {"Abitazione", "btnVENTILAZIONE_NATURALE", "TTabellaVentilazioneMinimaForm",
         [this] {
             Imposta(Albero(), "TIPOVENTILAZIONE", QStringLiteral("1"));
             Imposta(Albero(), "VENTILAZIONEPERVANO", false);
         }},
        {"Abitazione", "btn11300_1_AppendiceF", "TCalcolo11300_1_AppendiceFForm",
         [this] {
             Imposta(Albero(), "TIPOVENTILAZIONE", QStringLiteral("2"));
             Imposta(Albero(), "VENT_TIPOFLUSSO", QStringLiteral("3"));
             Imposta(Albero(), "VENTILAZIONE_RECUPERATORE", true);
         }},
        {"Soggiorno e cucina", "SpeedButtonVENTILAZIONEPERVANO", "TVentilazioneVanoForm",
         [this] {
             Scegli(QStringLiteral("Abitazione"));
             Imposta(Albero(), "TIPOVENTILAZIONE", QStringLiteral("1"));
             Imposta(Albero(), "VENTILAZIONEPERVANO", true);
             Scegli(QStringLiteral("Soggiorno e cucina"));
         }},
        {"Soggiorno e cucina", "SpeedButton4", "TCalcoloFattoreOmbreggiaturaForm",
         [this] { ASSERT_TRUE(finestra->pratica.DBISAMTableELEMENTI.locate(QStringLiteral("TIPO"), 3)); }},
        {"Soggiorno e cucina", "SpeedButton2", "TCalcoloFattoreOmbreggiaturaForm",
         [this] { ASSERT_TRUE(finestra->pratica.DBISAMTableELEMENTI.locate(QStringLiteral("TIPO"), 5)); }},
        {"Soggiorno e cucina", "SpeedButton5", "TCalcoloFattoreOmbreggiaturaForm",
         [this] { ASSERT_TRUE(finestra->pratica.DBISAMTableELEMENTI.locate(QStringLiteral("TIPO"), 4)); }},
        {"Impianto di riscaldamento e ACS", "btnCalcolaAeraulica", "TCalcolaEtaDAriaForm",
         [this] {
             Imposta(Albero(), "DIST_ARIA_PRESENTE", true);
             Imposta(Albero(), "METODO_ETADARIA", 2);
         }},
        {"Impianto di riscaldamento e ACS", "btnRecuperatoreUTA", "TCalcolo11300_1_AppendiceFForm",
         [this] {
             Imposta(Albero(), "DIST_ARIA_PRESENTE", true);
             Imposta(Albero(), "RSC_UTA", true);
             Imposta(Albero(), "RSC_UTA_CONRECUPERO", true);
         }},
        {"Impianto di riscaldamento e ACS", "SpeedButtonCalcolaETADIMPIANTO", "TCalcolaEtaDForm", {}},
        {"Impianto di riscaldamento e ACS", "SpeedButtonCalcolaETADWIMPIANTO", "TCalcolaEtaDForm",
         [this] {
             Imposta(Albero(), "ACS_LOCALEPERZONA", false);
             Imposta(Albero(), "METODO_ETADW", 2);
             Imposta(Albero(), "ACSCONRICIRCOLO", true);
         }},
        {"Caldaia murale a condensazione", "SpeedButtonCalcolaEtaGN", "TCalcolaEtaGNForm",
         [this] { Imposta(Generatore(), "METODO_ETAGN", 1); }},
        // the losses of the analytical method (a new generator starts on the table method)
        {"Caldaia murale a condensazione", "SpeedButtonCalcolaETADW", "TCalcolaEtaDForm",
         [this] { Imposta(Generatore(), "METODO_ETADW", 1); }},
        {"Caldaia murale a condensazione", "SpeedButtonTEMPMENSILI_SORGENTE_FREDDA", "TTemperatureMensiliPdCForm",
         [this, generatore] {
             // The trailing call runs the closure at once. The type comes first because the two
             // fields below concern a heat pump.
             generatore("POMPA DI CALORE")();
             Imposta(Generatore(), "PDC_FONTESORGFREDDA", QStringLiteral("1"));  // a source of monthly temperatures
             Imposta(Generatore(), "TEMPMENSILI_SORGENTE_FREDDA", true);
         }},
        {"Caldaia murale a condensazione", "btnAddCoGenCurva", "TNuovaCurvaCoGenForm",
         [this] {
             Imposta(Generatore(), "TIPOGENERATORE", QStringLiteral("COGENERATORE"));
             db::Table &unita = finestra->pratica.DBISAMTableCOGENERATORI;
             unita.append();
             unita.post();
         }},
    };
    // The cases share one window and one project, and what a step writes stays for the cases after
    // it. Each step therefore sets every field it relies on, as with the ventilation type, which
    // goes from 1 to 2 and back to 1. The generator's type is changed only in the last cases.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.pulsante);
        Scegli(QLatin1String(c.voce));
        if (c.prepara)
            c.prepara();
        QCoreApplication::processEvents();
        messaggi.clear();
        // the first modal dialog that shows is named and closed
        QString aperto;
        // A click that opens a modal dialog blocks until it closes, so the test cannot look for it
        // afterwards. The timer keeps firing in the dialog's own event loop and must be started
        // before the click.
        QTimer spia;
        spia.setInterval(10);
        QObject::connect(&spia, &QTimer::timeout, [&aperto] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                // Only the first dialog gives its name, but any that follow are rejected as well,
                // so that the click can return.
                if (aperto.isEmpty())
                    aperto = QLatin1String(d->metaObject()->className());
                d->reject();
            }
        });
        spia.start();
        if (auto *b = finestra->findChild<QPushButton *>(QLatin1String(c.pulsante))) {
            // Waits for the page to enable the button after the data changed, since a click on a
            // disabled one would do nothing and look like a missing dialog.
            QV_WAIT_TRUE(b->isEnabled());
            b->click();
        } else if (auto *a = finestra->findChild<QAction *>(QLatin1String(c.pulsante))) {
            ASSERT_TRUE(a->isEnabled());
            a->trigger();
        } else {
            // Ends the whole test, so the remaining cases are not tried.
            FAIL() << "no such control";
        }
        spia.stop();
        // An empty name means that no dialog came up; the messages shown meanwhile are added to
        // the failure, as they may tell why.
        EXPECT_EQ(aperto.toStdString(), c.dialogo) << messaggi.texts().join(u'|').toStdString();
    }
}

} // namespace
