/*
 * Checks the dialog that works out the emitters' power as recovery factor × area + ventilation +
 * transmission. The opener gets the row, a flag for use as a step in a sequence, the dispersions
 * and a starting value, which comes back unless OK is clicked. The factor is edited in the row
 * itself, so the tests also look at who posts or cancels that edit. The last test shows the form
 * directly, on a generator and then on a zone, because the button that proposes a factor depends
 * on the table.
 */
#include "archives/generators/ui/calc_potenza_terminali_form.h"
#include "dialoghi_fixture.h"

#include "common/recorded_messages.h"
#include "platform/ui/db_line_edit.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PotenzaTerminaliTest : public DialoghiGeneratore {
protected:
    const DispersioniProgetto d{2000, 5000, 100};  // ventilation, transmission W, area m²
};

TEST_F(PotenzaTerminaliTest, OkComputesAnnullaAfterCalcolaGivesBackTheValuePassedIn)
{
    imposta({{"FATTOREDIRIPRESA", 10}});
    QString mostrato;
    QuandoAppare<TCalcPotenzaTerminaliForm>([&](TCalcPotenzaTerminaliForm &f) {
        EXPECT_EQ(f.OkButton->text(), QStringLiteral("&Ok"));
        EXPECT_EQ(f.cxTextEditRISULTATO->text(), QStringLiteral("1.234,00"));
        // Button1 calculates and shows the result without closing the dialog, so the text can be
        // read before Annulla discards it.
        f.Button1->click();
        mostrato = f.cxTextEditRISULTATO->text();
        f.AnnullaButton->click();
    });
    EXPECT_DOUBLE_EQ(ApriCalcPotenzaTerminali(generatore, false, nullptr, d, 1234), 1234);
    EXPECT_EQ(mostrato, QStringLiteral("8.000,00"));

    QuandoAppare<TCalcPotenzaTerminaliForm>([](TCalcPotenzaTerminaliForm &f) {
        EXPECT_EQ(f.OkButton->text(), QStringLiteral("&Avanti"));
        f.OkButton->click();
    });
    // The flag changes the button's caption but not the sum: 1000 + 2000 + 5000 = 8000.
    EXPECT_DOUBLE_EQ(ApriCalcPotenzaTerminali(generatore, true, nullptr, d, 1234), 10 * 100 + 2000 + 5000);

    QuandoAppare<TCalcPotenzaTerminaliForm>([](TCalcPotenzaTerminaliForm &f) { f.close(); });
    EXPECT_DOUBLE_EQ(ApriCalcPotenzaTerminali(generatore, false, nullptr, d, 99), 99);
}

TEST_F(PotenzaTerminaliTest, ATypedFactorCountsOnOkAndComesBackOnAnnulla)
{
    imposta({{"FATTOREDIRIPRESA", 10}});
    // Puts a text in the factor box as if typed: setText alone leaves the field marked as
    // unmodified.
    const auto digita = [](TCalcPotenzaTerminaliForm &f, const char *testo) {
        f.cxDBTextEditFR->setText(QLatin1String(testo));
        f.cxDBTextEditFR->setModified(true);
    };
    QuandoAppare<TCalcPotenzaTerminaliForm>([&](TCalcPotenzaTerminaliForm &f) {
        digita(f, "20");
        f.OkButton->click();
    });
    EXPECT_DOUBLE_EQ(ApriCalcPotenzaTerminali(generatore, false, nullptr, d, 0), 20 * 100 + 7000);
    EXPECT_DOUBLE_EQ(numero("FATTOREDIRIPRESA"), 20);
    EXPECT_FALSE(generatore.editing());  // the dialog began the edit, so it posts it

    QuandoAppare<TCalcPotenzaTerminaliForm>([&](TCalcPotenzaTerminaliForm &f) {
        digita(f, "35");
        f.Button1->click();
        f.AnnullaButton->click();
    });
    // Calcola had already used 35, yet Annulla returns the 5 passed in, and the row goes back to
    // the 20 posted by the previous run.
    EXPECT_DOUBLE_EQ(ApriCalcPotenzaTerminali(generatore, false, nullptr, d, 5), 5);
    EXPECT_DOUBLE_EQ(numero("FATTOREDIRIPRESA"), 20);

    // Within the combustion dialog the row is being edited: it stays in its caller's hands.
    generatore.edit();
    QuandoAppare<TCalcPotenzaTerminaliForm>([&](TCalcPotenzaTerminaliForm &f) {
        digita(f, "15");
        f.OkButton->click();
    });
    ApriCalcPotenzaTerminali(generatore, false, nullptr, d, 0);
    EXPECT_TRUE(generatore.editing());
    EXPECT_DOUBLE_EQ(numero("FATTOREDIRIPRESA"), 15);
    // The caller can still undo the dialog's 15, which shows that the dialog left the edit
    // unposted.
    generatore.cancel();
    EXPECT_DOUBLE_EQ(numero("FATTOREDIRIPRESA"), 20);
}

TEST_F(PotenzaTerminaliTest, TheFactorByTheEmittersOnlyOnAZone)
{
    TCalcPotenzaTerminaliForm g;
    // The table is assigned before show, since the visibility of the factor button depends on it.
    g.DBISAMTableGENERATORE = &generatore;
    g.show();
    EXPECT_FALSE(g.cxDBTextEditFRButton->isVisible());
    g.AnnullaButtonClick();

    ASSERT_TRUE(edificio.locate("TIPO", 10));
    scrivi(edificio, {{"TIPOEMISSIONE", 4}, {"FATTOREDIRIPRESA", 12}});
    TCalcPotenzaTerminaliForm z;
    z.DBISAMTableGENERATORE = &edificio;
    z.show();
    EXPECT_TRUE(z.cxDBTextEditFRButton->isVisible());
    RecordedMessages messaggi;
    // The answer has to be ready before the click that asks the question. Cancel must leave the
    // factor at 12; Ok, further down, replaces it with 1.3.
    messaggi.answer(Button::Cancel);
    z.cxDBTextEditFRPropertiesButtonClick();
    EXPECT_DOUBLE_EQ(edificio.field("FATTOREDIRIPRESA").asDouble(), 12);
    messaggi.answer(Button::Ok);
    z.cxDBTextEditFRPropertiesButtonClick();
    EXPECT_DOUBLE_EQ(edificio.field("FATTOREDIRIPRESA").asDouble(), 1.3);  // radiators
    EXPECT_FALSE(edificio.editing());
    EXPECT_EQ(messaggi.texts().first(),
              QStringLiteral("Calcolare il fattore di ripresa dei terminali in base alla tipologia inserita nella zona?"));
    // The first question is the one examined here: its focus is on Cancel, so pressing Enter by
    // habit does not overwrite the factor.
    EXPECT_EQ(messaggi.messages().front().focus, Button::Cancel);
    z.AnnullaButtonClick();
    EXPECT_DOUBLE_EQ(edificio.field("FATTOREDIRIPRESA").asDouble(), 1.3);  // confirmed and posted: it stays
}

} // namespace
