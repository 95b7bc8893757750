// The network temperature calculator and the distribution efficiency dialog on a new project:
// the valve pages, the calculator row of a run, the networks shown, the run commands and the
// result of each method.

#include "ui_prova.h"

#include "archives/envelope/distribution/tubazioni_distribuzione.h"
#include "archives/envelope/ui/calcola_eta_d_form.h"
#include "archives/envelope/ui/calcolatrice_temperature_rete_form.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/page_stack.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

// A new project is created in a temporary folder for each test, and the calculator and the
// efficiency dialog are run on its tables. Handlers registered with QuandoModale fill in the forms
// while they are open, and the opening call then returns the temperature or efficiency, with -1
// for a cancelled calculator. What must persist or vanish is checked on tables opened afresh from
// the project folder. The dialog's outside services are replaced by small functions that the tests
// steer through sceltaOk and scelta, and that record each request in richieste.
class ReteFormTest : public ArchiviUiProva {
protected:
    void SetUp() override
    {
        ArchiviUiProva::SetUp();
        // The temporary path is set and its folder created before the project is made, so that
        // work stays under the test's own root.
        os::ProgramSettings s = os::programSettings();
        s.TempPath = radice.path() + QStringLiteral("/temp");
        QDir().mkpath(s.TempPath);
        os::setProgramSettings(s);
        // NuovaPratica fills lavoro with the project folder, which everything below depends on. A
        // fatal failure in SetUp makes the framework skip the test body, while TearDown still
        // runs.
        ASSERT_TRUE(NuovaPratica(lavoro, s.SystemPath2015));
        // The path must be in place before ApriTutto opens the project's tables.
        pratica.cArchivioPath = lavoro;
        pratica.ApriTutto();
        // Takes the place of the value picker: it notes the kind of value asked for even when it
        // then refuses. On a refusal it returns false and leaves valore untouched, as a cancelled
        // pick does.
        servizi.scegliValore = [this](int tipo, double &valore) {
            richieste << tipo;
            if (!sceltaOk)
                return false;
            valore = scelta;
            return true;
        };
        // Hands back the transmittance it receives, so no result here depends on a pipe
        // calculation.
        servizi.uTubazione = [](db::Table &, const QString &, double u) { return u; };
    }
    void TearDown() override
    {
        // The project is released before the base fixture is taken down, the reverse of the order
        // in SetUp.
        pratica.Rilascia();
        ArchiviUiProva::TearDown();
    }
    // A run of the network, posted; its key.
    qint64 Tubo(bool acs, qint64 zona, qint64 generatore, qint64 impianto)
    {
        db::Table t(db::Database::openFolder(lavoro), QStringLiteral("TUBAZIONI"));
        t.open();
        // The insertion leaves the table on the new run, so the key can be read straight from the
        // current record. A -1 for zone, generator or plant means the run has no link of that
        // kind.
        InserisciNuovaTubazione(t, acs, zona, generatore, impianto);
        return t.field("IDUNICO").asInteger();
    }
    // Counts the calculator's rows for one run through its own table object, so it sees what is
    // stored, not what a form still holds in memory.
    int RigheTemperature(qint64 tubo)
    {
        db::Table t(db::Database::openFolder(lavoro), QStringLiteral("TEMPERATURERETE"));
        t.setFilter(QStringLiteral("IDUNICOTUBAZIONI = %1").arg(tubo));
        t.setFiltered(true);
        t.open();
        return t.recordCount();
    }
    // A value typed into a field of the form, as the user leaves it.
    static void Digita(ui::DbLineEdit *e, double valore)
    {
        // The fields expect a decimal comma, so 8.5 is typed as "8,5". QString::number keeps six
        // significant digits, enough for the values used here.
        e->setText(QString::number(valore).replace(QLatin1Char('.'), QLatin1Char(',')));
        // setText clears the modified flag of a line edit, so it is set again by hand to make the
        // text count as typed before commit.
        e->setModified(true);
        e->commit();
    }
    // Enters edit mode if needed and leaves the table in it: whoever needs the value stored must
    // post.
    static void Imposta(db::Table &t, const char *campo, const QVariant &v)
    {
        if (!t.editing())
            t.edit();
        t.field(QLatin1String(campo)).setValue(v);
    }

    QString lavoro;
    Pratica pratica{QStringLiteral("ReteFormTest")};
    ServiziEtaD servizi;
    QList<int> richieste;
    // The two answers of the picker function: whether a value was chosen, and which one.
    bool sceltaOk = true;
    double scelta = 0;
};

TEST_F(ReteFormTest, TheValveCasesOnTheirPages)
{
    const qint64 tubo = Tubo(false, -1, 1, -1);
    struct Caso {
        int valvola, dato;
        std::vector<std::pair<const char *, double>> valori;
        double atteso;
    };
    // First case, mixing valve: T1M = (1000·45 − 500·30)/500 = 60. Second, diverting valve: T1R =
    // (600·70 + 400·40)/1000 = 58. Third, mixing again with V1M unknown: T1M equals T2R, so the
    // divisor T1M − T2R is zero and the expected result is 0.
    const Caso casi[] = {
        {3, 2, {{"V1M", 500}, {"V2M", 1000}, {"T2M", 45}, {"T2R", 30}}, 60},
        {4, 4, {{"V1M", 1000}, {"V2M", 400}, {"T1M", 70}, {"T2R", 40}}, 58},
        {3, 1, {{"V2M", 1000}, {"T2M", 45}, {"T1M", 30}, {"T2R", 30}}, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.atteso);
        // Copied out of the handler because the form no longer exists when the checks run.
        int pagina = -1;
        bool calcolatoInSolaLettura = false;
        QuandoModale<TCalcolatriceTemperatureReteForm>([&](TCalcolatriceTemperatureReteForm &f) {
            db::Table &t = f.DBISAMTableTEMPERATURERETE;
            // The calculator is opened with 3 each time, so in the second case it is this field
            // that turns the page to 4. The kind of valve and the unknown are set before any
            // figure is typed, because they decide which field is computed.
            Imposta(t, "TIPOCALCOLO", c.valvola);
            Imposta(t, "TIPODATOVALVOLA", c.dato);
            pagina = f.PageControl->currentIndex();
            const auto &campi = c.valvola == 3 ? f.CampiMiscelatrice : f.CampiDeviatrice;
            for (const auto &[campo, v] : c.valori)
                Digita(campi.value(QLatin1String(campo)), v);
            // Holds for the three cases above only. With another unknown the computed field
            // changes; for TIPODATOVALVOLA 4 on the mixing page it would be T2M.
            const char *calcolato = c.dato == 2 ? "T1M" : c.dato == 1 ? "V1M" : "T1R";
            calcolatoInSolaLettura = campi.value(QLatin1String(calcolato))->isReadOnly();
            f.OkButton->click();
        });
        EXPECT_DOUBLE_EQ(ApriCalcolatriceTemperatureRete(tubo, 3, lavoro), c.atteso);
        EXPECT_EQ(pagina, c.valvola);
        EXPECT_TRUE(calcolatoInSolaLettura);
    }
    // Three openings for the run, one row.
    EXPECT_EQ(RigheTemperature(tubo), 1);
}

TEST_F(ReteFormTest, T1ROnTheDivertingPageRecomputesAndAnnullaLeavesNoRow)
{
    const qint64 tubo = Tubo(false, -1, 1, -1);
    double mostrato = 0;
    QuandoModale<TCalcolatriceTemperatureReteForm>([&](TCalcolatriceTemperatureReteForm &f) {
        db::Table &t = f.DBISAMTableTEMPERATURERETE;
        Imposta(t, "TIPOCALCOLO", 4);
        Imposta(t, "TIPODATOVALVOLA", 2);  // T1M = (V1M·T1R − V2M·T2R)/(V1M − V2M)
        // Typing the fourth figure completes the data: (1000·58 − 400·40)/600 = 70.
        for (const auto &[campo, v] : {std::pair{"V1M", 1000.0}, {"V2M", 400.0}, {"T2R", 40.0}, {"T1R", 58.0}})
            Digita(f.CampiDeviatrice.value(QLatin1String(campo)), v);
        EXPECT_DOUBLE_EQ(t.field("T1M").asDouble(), 70);
        // Changing one input must recompute at once: (64000 − 16000)/600 = 80, read before the
        // form is cancelled.
        Digita(f.CampiDeviatrice.value(QStringLiteral("T1R")), 64);
        mostrato = t.field("T1M").asDouble();
        f.AnnullaButton->click();
    });
    EXPECT_DOUBLE_EQ(ApriCalcolatriceTemperatureRete(tubo, 4, lavoro), -1);
    EXPECT_DOUBLE_EQ(mostrato, (1000.0 * 64 - 400.0 * 40) / 600);
    // Opening the calculator made a row for the run, and cancelling has to take it away again.
    EXPECT_EQ(RigheTemperature(tubo), 0);

    // A row kept by an OK comes back as it was after a later "Annulla".
    QuandoModale<TCalcolatriceTemperatureReteForm>([&](TCalcolatriceTemperatureReteForm &f) {
        Digita(f.CampiMiscelatrice.value(QStringLiteral("T2R")), 35);
        f.OkButton->click();
    });
    // The result is left unchecked because most of the inputs were never given; this opening
    // serves to store a row with T2R 35.
    ApriCalcolatriceTemperatureRete(tubo, 3, lavoro);
    QuandoModale<TCalcolatriceTemperatureReteForm>([&](TCalcolatriceTemperatureReteForm &f) {
        EXPECT_DOUBLE_EQ(f.DBISAMTableTEMPERATURERETE.field("T2R").asDouble(), 35);
        Digita(f.CampiMiscelatrice.value(QStringLiteral("T2R")), 20);
        // Closing the window by other means counts as "Annulla": the call returns -1, and the 20
        // already committed to the field must not survive.
        f.close();
    });
    EXPECT_DOUBLE_EQ(ApriCalcolatriceTemperatureRete(tubo, 3, lavoro), -1);
    db::Table t(db::Database::openFolder(lavoro), QStringLiteral("TEMPERATURERETE"));
    t.open();
    ASSERT_EQ(t.recordCount(), 1);
    EXPECT_DOUBLE_EQ(t.field("T2R").asDouble(), 35);
}

TEST_F(ReteFormTest, TheTablesMethodGivesItsEfficiencyOrTheOnePassedIn)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    // The test needs one generator to carry the choices, and adds it if the new project has none.
    if (g.isEmpty()) {
        g.append();
        g.post();
    }
    for (const auto &[campo, v] : {std::pair{"ETAD_TIPOIMPIANTO", 3}, {"ETAD_TIPODISTRIBUZIONE", 1}, {"ETAD_ISOLAMENTO", 1},
                                   {"ETAD_ALTEZZA", 2}})
        Imposta(g, campo, v);
    // The choices are posted before the dialog opens, so they are the state that "Annulla" later
    // has to restore.
    g.post();
    QuandoModale<TCalcolaEtaDForm>([](TCalcolaEtaDForm &f) {
        // Method 2 is shown on page 1, since pages count from 0.
        EXPECT_EQ(f.PageControl->currentIndex(), 1);
        EXPECT_TRUE(f.cxDBImageComboBoxALTEZZA->isEnabled());
        EXPECT_FALSE(f.cxDBButtonEdit16->isEnabled());  // a generator has no design temperature difference
        f.ButtonOK->click();
    });
    // The four choices 3, 1, 1 and 2 lead to 0.933 in the tables, which replaces the 0.88 passed
    // in.
    EXPECT_DOUBLE_EQ(ApriCalcolaEtaD(pratica, 2, false, 0.88, -1, g.field("IDUNICO").asInteger(), -1, servizi), 0.933);
    QuandoModale<TCalcolaEtaDForm>([](TCalcolaEtaDForm &f) {
        // The edit goes through the project the dialog works on. After "Annulla" the same field,
        // read through g, must be 2 again, and the efficiency passed in comes back.
        Imposta(f.fPraticaForm.DBISAMTableGENERATORE, "ETAD_ALTEZZA", 4);
        f.ButtonANNULLA->click();
    });
    EXPECT_DOUBLE_EQ(ApriCalcolaEtaD(pratica, 2, false, 0.88, -1, g.field("IDUNICO").asInteger(), -1, servizi), 0.88);
    EXPECT_EQ(g.field("ETAD_ALTEZZA").asInteger(), 2);
    // The design method gives no efficiency.
    for (const bool ok : {true, false}) {
        QuandoModale<TCalcolaEtaDForm>([ok](TCalcolaEtaDForm &f) { (ok ? f.ButtonOK : f.ButtonANNULLA)->click(); });
        // Unlike the tables method, cancelling does not give back 0.88: both buttons lead to -1.
        EXPECT_DOUBLE_EQ(ApriCalcolaEtaD(pratica, 1, false, 0.88, -1, g.field("IDUNICO").asInteger(), -1, servizi), -1);
    }
}

TEST_F(ReteFormTest, AZonesHotWaterNetworkAndItsRuns)
{
    // The first run matches the network opened below in every respect. Each of the others differs
    // in one: no plant, plant 8, generator 2, not hot water. Two rows are expected, so the
    // selection accepts just one of these differences.
    Tubo(true, 5, -1, 9);
    Tubo(true, 5, -1, -1);
    Tubo(true, 5, -1, 8);
    Tubo(true, 5, 2, 9);
    Tubo(false, 5, -1, 9);
    QuandoModale<TCalcolaEtaDForm>([this](TCalcolaEtaDForm &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral(" Calcolo rendimento di distribuzione per A.C.S."));
        EXPECT_EQ(f.DBISAMTableTUBAZIONI.recordCount(), 2);
        EXPECT_TRUE(f.ButtonOK->isEnabled());
        // A double click on a grid with rows adds none; the menu item does.
        f.cxGridTUBAZIONIDBTableView1DblClick();
        EXPECT_EQ(f.DBISAMTableTUBAZIONI.recordCount(), 2);
        f.Inseriscitubazione1->trigger();
        ASSERT_EQ(f.DBISAMTableTUBAZIONI.recordCount(), 3);
        // 48 is the starting temperature of a new hot-water run; for a heating run the next test
        // expects 52.
        EXPECT_EQ(f.DBISAMTableTUBAZIONI.field("TEMPERATURA").asInteger(), 48);
        f.Duplicastruttura1->trigger();
        EXPECT_EQ(f.DBISAMTableTUBAZIONI.recordCount(), 4);
        // The answer is prepared before the command, because the question is asked and answered
        // while trigger() runs.
        messaggi.answer(Button::Cancel);
        f.Eliminastruttura1->trigger();
        EXPECT_EQ(f.DBISAMTableTUBAZIONI.recordCount(), 4);
        messaggi.answer(Button::Ok);
        f.Eliminastruttura1->trigger();
        EXPECT_EQ(f.DBISAMTableTUBAZIONI.recordCount(), 3);
        // A run of the final network to the users holds a diameter.
        EXPECT_EQ(f.cxLabelTRASMITTANZA->text(), QStringLiteral(" Trasmittanza (W/mK): "));
        EXPECT_TRUE(f.PulsanteTRASMITTANZA->isVisible());
        // Setting the field is enough to change the label and hide the button; the row need not be
        // posted first.
        Imposta(f.DBISAMTableTUBAZIONI, "RETEUTENZA", true);
        EXPECT_EQ(f.cxLabelTRASMITTANZA->text(), QStringLiteral(" Diametro (mm): "));
        EXPECT_FALSE(f.PulsanteTRASMITTANZA->isVisible());
        // The hot-water temperature from prospetti 32 and 33; a cancelled pick keeps it.
        sceltaOk = false;
        f.btnProspetti32e33_11300_2->click();
        EXPECT_EQ(f.DBISAMTableTUBAZIONI.field("TEMPERATURA").asInteger(), 48);
        sceltaOk = true;
        scelta = 60;
        f.btnProspetti32e33_11300_2->click();
        EXPECT_EQ(f.DBISAMTableTUBAZIONI.field("TEMPERATURA").asInteger(), 60);
        f.ButtonOK->click();
    });
    EXPECT_DOUBLE_EQ(ApriCalcolaEtaD(pratica, 1, true, -1, 5, -1, 9, servizi), -1);
    // Both clicks asked for kind 23, so the refused pick did reach the picker function.
    EXPECT_EQ(richieste, (QList<int>{23, 23}));
    db::Table t;
    ApriTubazioniRete(t, lavoro, true, 5, -1, 9);
    // Two runs at the start, one inserted, one duplicated and one deleted leave three, now counted
    // in the stored table.
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(messaggi.texts().value(0), QStringLiteral("Eliminare la tubazione selezionata?"));
}

TEST_F(ReteFormTest, AnEmptyGridTakesARunOnADoubleClick)
{
    QuandoModale<TCalcolaEtaDForm>([](TCalcolaEtaDForm &f) {
        EXPECT_FALSE(f.ButtonOK->isEnabled());
        EXPECT_FALSE(f.PanelDETTAGLIO->isVisible());
        EXPECT_EQ(f.cxGridTUBAZIONI->emptyText(),
                  QStringLiteral("Utilizzare le funzioni del popup menu (oppure doppio click) per inserire le tubazioni"));
        f.cxGridTUBAZIONIDBTableView1DblClick();
        // The first run also switches the form over: OK becomes available and the detail panel
        // appears.
        EXPECT_EQ(f.DBISAMTableTUBAZIONI.recordCount(), 1);
        EXPECT_TRUE(f.ButtonOK->isEnabled());
        EXPECT_TRUE(f.PanelDETTAGLIO->isVisible());
        EXPECT_EQ(f.DBISAMTableTUBAZIONI.field("TEMPERATURA").asInteger(), 52);
        f.ButtonOK->click();
    });
    ApriCalcolaEtaD(pratica, 1, false, -1, -1, 3, -1, servizi);
    db::Table t;
    // Opening the same network afresh finds the run, so the double click gave it the generator the
    // dialog was opened for.
    ApriTubazioniRete(t, lavoro, false, -1, 3, -1);
    EXPECT_EQ(t.recordCount(), 1);
}

TEST_F(ReteFormTest, CalcolaWritesTheCalculatorsTemperatureOnlyOnOk)
{
    const qint64 tubo = Tubo(false, -1, 1, -1);
    {
        db::Table t(db::Database::openFolder(lavoro), QStringLiteral("TUBAZIONI"));
        t.open();
        ASSERT_TRUE(t.locate("IDUNICO", tubo));
        // With this set to false the calculator button is enabled. It is posted through a table of
        // its own, before the dialog opens.
        Imposta(t, "TERMINALICOLLEGATIDIRETTAMENTE", false);
        t.post();
    }
    // The cancelled pass comes first because the other one stores 50 in the run, after which the
    // untouched value would no longer be 52.
    for (const bool ok : {false, true}) {
        int temperatura = 0;
        QuandoModale<TCalcolaEtaDForm>([&](TCalcolaEtaDForm &f) {
            EXPECT_TRUE(f.btnCalcolaTMensili->isEnabled());
            // Registered from inside the outer handler, before the click below opens the
            // calculator on top of the dialog.
            QuandoModale<TCalcolatriceTemperatureReteForm>([ok](TCalcolatriceTemperatureReteForm &c) {
                db::Table &r = c.DBISAMTableTEMPERATURERETE;
                Imposta(r, "TIPODATOVALVOLA", 4);  // T2M = (V1M·T1M + (V2M − V1M)·T2R)/V2M
                // (500·70 + 500·30)/1000 = 50, which differs from the run's starting 52, so the
                // two outcomes can be told apart.
                for (const auto &[campo, v] : {std::pair{"V1M", 500.0}, {"V2M", 1000.0}, {"T1M", 70.0}, {"T2R", 30.0}})
                    Digita(c.CampiMiscelatrice.value(QLatin1String(campo)), v);
                (ok ? c.OkButton : c.AnnullaButton)->click();
            });
            // The click returns only once the calculator has closed, so the temperature read next
            // already reflects its OK or "Annulla".
            f.btnCalcolaTMensili->click();
            temperatura = int(f.DBISAMTableTUBAZIONI.field("TEMPERATURA").asInteger());
            f.ButtonOK->click();
        });
        ApriCalcolaEtaD(pratica, 1, false, -1, -1, 1, -1, servizi);
        EXPECT_EQ(temperatura, ok ? 50 : 52) << ok;
    }
}

} // namespace
