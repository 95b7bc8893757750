/*
 * Runs the combustion efficiency dialog on one generator row through its three pages, of which the
 * first looks the efficiency up from tables and the other two work on the B2_ and B3_ fields. The
 * opener returns the efficiency after OK and -1 when the dialog is left in another way. The edits
 * follow a different rule: Annulla undoes them, while the close box keeps them. The value picker
 * and the terminal power dialog open from buttons inside it, so their callbacks are queued within
 * the outer callback, just before the click that opens them.
 */
#include "archives/generators/ui/calcola_eta_gn_form.h"
#include "dialoghi_fixture.h"

#include "archives/generators/ui/calc_potenza_terminali_form.h"
#include "archives/generators/ui/scegli_valore_form.h"
#include "common/recorded_messages.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

class CombustioneFormTest : public DialoghiGeneratore {
protected:
    // pagina counts from 1 while the tab index counts from 0, so page 2 shows tab 1. The
    // dispersions default to an empty set and are passed just by the test that calculates the
    // terminal power.
    double apri(int pagina, std::function<void(TCalcolaEtaGNForm &)> passo, const DispersioniProgetto &d = {})
    {
        QuandoAppare<TCalcolaEtaGNForm>(std::move(passo));
        return ApriCalcolaEtaGN(generatore, pagina, d);
    }
};

TEST_F(CombustioneFormTest, TablesPageGivesTheEfficiencyOnOk)
{
    imposta({{"P23TIPO", 1}, {"P23RAPPORTOPOTENZA", 6}, {"P23ESTERNO", true}, {"P23CAMINO10METRI", true},
             {"P23TEMPERATURAOLTRE65", true}});
    // Nothing is changed in the dialog here, so 71 comes entirely from the fields written above.
    EXPECT_DOUBLE_EQ(apri(1, [](TCalcolaEtaGNForm &f) {
                         EXPECT_EQ(f.PageControl->currentIndex(), 0);
                         EXPECT_EQ(f.windowTitle(), QStringLiteral(" Calcolo rendimento di generazione"));
                         f.ButtonOK->click();
                     }),
                     71);
    // Chosen in the dialog: class 6, below 12 °C, single stage, above 60 °C, outdoors.
    EXPECT_DOUBLE_EQ(apri(1,
                          [](TCalcolaEtaGNForm &f) {
                              // The class must be chosen first: it opens the water-flue difference
                              // list used below and refills the power ratio list. Position 5 is
                              // class 6, as the stored field confirms after the run.
                              Scegli(f.cxDBImageComboBoxP23TIPO, 5);
                              EXPECT_TRUE(f.righe["P23DIFFERENZAACQUAFUMI"].controllo->isEnabled());
                              EXPECT_FALSE(f.righe["P23CAMINO10METRI"].controllo->isEnabled());
                              EXPECT_EQ(f.cxDBImageComboBoxP23RAPPORTOPOTENZA->itemText(1), QStringLiteral("1,25"));
                              Scegli(static_cast<QComboBox *>(f.righe["P23DIFFERENZAACQUAFUMI"].controllo), 0);
                              Scegli(static_cast<QComboBox *>(f.righe["P23TEMPMESEFREDDO"].controllo), 0);
                              static_cast<ui::DbCheckBox *>(f.righe["P23GENERATOREMONOSTADIO"].controllo)->click();
                              // The result starts from 104 and loses 3, 7 and 1, which leaves 93.
                              // The outdoor flag was not touched in this run; it is still the one
                              // written before the first.
                              f.ButtonOK->click();
                          }),
                     104 - 3 - 7 - 1);
    EXPECT_EQ(generatore.field("P23TIPO").asInteger(), 6);
    EXPECT_FALSE(generatore.editing());
}

TEST_F(CombustioneFormTest, NoClassGivesMinusOne)
{
    RecordedMessages messaggi;
    imposta({{"P23TIPO", 0}});
    // Without a class the dialog still closes on OK, but the result is -1 and the user gets one
    // message.
    EXPECT_DOUBLE_EQ(apri(1, [](TCalcolaEtaGNForm &f) { f.ButtonOK->click(); }), -1);
    EXPECT_EQ(messaggi.texts().size(), 1);
}

TEST_F(CombustioneFormTest, AnnullaCancelsWhatTheDialogChangedTheCloseBoxKeepsIt)
{
    imposta({{"P23TIPO", 2}, {"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"POTENZANOMINALE", 24},
             {"B2_TIPOBRUCIATORE", 1}});
    EXPECT_DOUBLE_EQ(apri(2,
                          [](TCalcolaEtaGNForm &f) {
                              EXPECT_EQ(f.PageControl->currentIndex(), 1);
                              // The two default buttons write to the row at once, which gives
                              // Annulla something to undo.
                              f.pulsantiDefault[DatoDefaultEtaGN::ProspettoB5]->click();
                              f.pulsantiDefault[DatoDefaultEtaGN::ProspettoB6]->click();
                              auto *e = static_cast<ui::DbLineEdit *>(f.righe["RENDIMENTOUTILE100"].controllo);
                              e->setText(QStringLiteral("91,5"));
                              e->setModified(true);
                              // Sends the text to the row before Annulla. Without it the field
                              // could be null at the end merely because the value had never left
                              // the control.
                              e->commit();
                              f.ButtonANNULLA->click();
                          }),
                     -1);
    // The fields must return to null, as they were before the dialog, and not to zero.
    EXPECT_TRUE(valore("B2_PERDITECARICONULLO").isNull());
    EXPECT_TRUE(valore("B2_POTENZACARICONULLO").isNull());
    EXPECT_TRUE(valore("RENDIMENTOUTILE100").isNull());
    EXPECT_FALSE(generatore.editing());

    // The same default button, but left by the close box: the 0.5 it wrote stays and is posted,
    // although the result is again -1.
    EXPECT_DOUBLE_EQ(apri(2,
                          [](TCalcolaEtaGNForm &f) {
                              f.pulsantiDefault[DatoDefaultEtaGN::ProspettoB5]->click();
                              f.close();
                          }),
                     -1);
    EXPECT_DOUBLE_EQ(numero("B2_PERDITECARICONULLO"), 0.5);
    EXPECT_FALSE(generatore.editing());
}

TEST_F(CombustioneFormTest, APickerLeftWithAnnullaChangesNothing)
{
    imposta({{"B3_POTENZAFOCOLARE", 24}, {"PERDITEINVOLUCRO", 2.5}, {"B3_ESPONENTE_N", 0.1}});
    apri(3, [](TCalcolaEtaGNForm &f) {
        for (auto d : {DatoDefaultEtaGN::ProspettoB10, DatoDefaultEtaGN::ProspettoB9}) {
            QuandoAppare<TScegliValoreForm>([](TScegliValoreForm &p) {
                // Moves the selection before leaving, so that a picker which returned its current
                // row in spite of Annulla would be noticed.
                p.cxImageComboBox1->setCurrentIndex(4);
                p.AnnullaButton->click();
            });
            // This click opens the picker modally and returns when the queued callback has closed
            // it, so the next turn of the loop starts with no picker open.
            f.pulsantiDefault[d]->click();
        }
        // Chosen with OK, the class gives the loss from the firing power.
        QuandoAppare<TScegliValoreForm>([](TScegliValoreForm &p) {
            EXPECT_EQ(p.nTipo, 6);
            p.cxImageComboBox1->setCurrentIndex(1);
            p.OkButton->click();
        });
        f.pulsantiDefault[DatoDefaultEtaGN::ProspettoB10]->click();
        f.ButtonOK->click();
    });
    // Its picker was left with Annulla and never confirmed, so the exponent is the one set at the
    // start.
    EXPECT_DOUBLE_EQ(numero("B3_ESPONENTE_N"), 0.1);
    // With a firing power of 24 the class chosen gives 3.45 - 0.88 × log10(24), about 2.235, in
    // place of the initial 2.5. The tolerance allows for two decimals.
    EXPECT_NEAR(numero("PERDITEINVOLUCRO"), 3.45 - 0.88 * std::log10(24.0), 0.005);
}

TEST_F(CombustioneFormTest, StageAndCondensingPartsFollowTheGenerator)
{
    imposta({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"B3_NUMEROSTADI", 1}, {"COMBUSTIBILE", "METANO"},
             {"B3_POTENZAFOCOLARE", 30}, {"B3_MULTIPOTENZAMINIMA", 4}});
    apri(3, [](TCalcolaEtaGNForm &f) {
        EXPECT_FALSE(f.PageControlB3->tabBar()->isVisible());
        // isHidden looks at the group's own hidden state, while isVisible would also be false if a
        // parent were not on the screen.
        EXPECT_TRUE(f.GroupBoxMULTISTADIO->isHidden());
        // The button is clicked although the multistage group is hidden: with a single stage it
        // must leave the minimum power at 4.
        f.pulsantiDefault[DatoDefaultEtaGN::ProspettoB15]->click();
        f.ButtonOK->click();
    });
    EXPECT_DOUBLE_EQ(numero("B3_MULTIPOTENZAMINIMA"), 4);
    // Just the generator type and the number of stages change; the firing power of 30 and the
    // minimum of 4 are still in the row.
    imposta({{"TIPOGENERATORE", "CALDAIA A GAS A CONDENSAZIONE"}, {"B3_NUMEROSTADI", 2}});
    apri(3, [](TCalcolaEtaGNForm &f) {
        EXPECT_TRUE(f.PageControlB3->tabBar()->isVisible());
        EXPECT_FALSE(f.GroupBoxMULTISTADIO->isHidden());
        EXPECT_TRUE(f.GroupBoxCONDENSAZIONE->isEnabled());
        f.pulsantiDefault[DatoDefaultEtaGN::ProspettoB15]->click();
        f.ButtonOK->click();
    });
    // With two stages the same button does fill the field, and 9 replaces the 4 it left alone
    // before.
    EXPECT_DOUBLE_EQ(numero("B3_MULTIPOTENZAMINIMA"), 9);
}

TEST_F(CombustioneFormTest, CalculatedReturnTemperaturesOpenTheTerminalPower)
{
    imposta({{"CALCOLA_TRITORNO", false}, {"FATTOREDIRIPRESA", 10}, {"POTENZATERMINALIEROGAZIONE", 100}});
    apri(
        2,
        [](TCalcolaEtaGNForm &f) {
            EXPECT_FALSE(f.pulsantiDefault[DatoDefaultEtaGN::CalcolaPotenzaB2]->isEnabled());
            EXPECT_TRUE(f.righe["B2_TMEDIAESERCIZIO"].controllo->isEnabled());
            // Switching to calculated return temperatures swaps what is open: the typed average
            // temperature closes, and the power buttons of both the B2 and the B3 page become
            // available.
            static_cast<ui::DbCheckBox *>(f.righe["CALCOLA_TRITORNO"].controllo)->click();
            EXPECT_TRUE(f.pulsantiDefault[DatoDefaultEtaGN::CalcolaPotenzaB2]->isEnabled());
            EXPECT_TRUE(f.pulsantiDefault[DatoDefaultEtaGN::CalcolaPotenzaB3]->isEnabled());
            EXPECT_FALSE(f.righe["B2_TMEDIAESERCIZIO"].controllo->isEnabled());
            QuandoAppare<TCalcPotenzaTerminaliForm>([](TCalcPotenzaTerminaliForm &t) {
                EXPECT_FALSE(t.cxDBTextEditFRButton->isVisible());  // on a generator row
                t.OkButton->click();
            });
            f.pulsantiDefault[DatoDefaultEtaGN::CalcolaPotenzaB2]->click();
            f.ButtonOK->click();
        },
        {2000, 5000, 100});
    // The nested dialog's result reaches the row: 10 × 100 for the area, plus 2000 and 5000, gives
    // 8000 in place of the initial 100.
    EXPECT_DOUBLE_EQ(numero("POTENZATERMINALIEROGAZIONE"), 8000);
    EXPECT_TRUE(generatore.field("CALCOLA_TRITORNO").asBool());
}

} // namespace
