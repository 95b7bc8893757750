/*
 * Checks the biomass efficiency dialog over one generator row: the tests write BM_ fields, open
 * the dialog and compare the number returned, the fields left in the row or the state of the
 * controls. For the modal runs the steps are queued with QuandoAppare first, and the opener's
 * return value is read once those steps have closed the dialog. The test of the controls shows the
 * form itself, without the opener, so that it can switch class and look again.
 */
#include "archives/generators/ui/calcola_eta_gn_biomasse_form.h"
#include "dialoghi_fixture.h"

#include "archives/generators/testi_rendimento.h"
#include "common/recorded_messages.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"

namespace {

class BiomasseFormTest : public DialoghiGeneratore {
protected:
    // The click has to be queued before the opener runs, because the opener gives no control back
    // until a button closes the dialog.
    double ok()
    {
        QuandoAppare<TCalcolaEtaGNBiomasseForm>([](TCalcolaEtaGNBiomasseForm &f) { f.ButtonOK->click(); });
        return ApriCalcolaEtaGNBiomasse(generatore);
    }
};

TEST_F(BiomasseFormTest, OkGivesTheEfficiencyOfTheRow)
{
    // With the declared value ticked, class 1 gives BM_VALOREBASE back unchanged: 78 goes in and
    // 78 comes out, with no deduction for the tank or the power ratio.
    imposta({{"BM_TIPOBIOMASSA", "1"}, {"BM_VALOREDICHIARATO", true}, {"BM_VALOREBASE", 78},
             {"BM_SERBATOIOINERZIALE", true}, {"BM_RAPPORTOPOTENZA", "4"}});
    EXPECT_DOUBLE_EQ(ok(), 78);
    imposta({{"BM_TIPOBIOMASSA", "4"}, {"BM_VALOREDICHIARATO", false}, {"BM_SERBATOIOINERZIALE", false},
             {"BM_RAPPORTOPOTENZA", "1"}, {"BM_TEMPMESEFREDDO", "1"}});
    EXPECT_DOUBLE_EQ(ok(), 75);
    // The buffer tank ticked for class 1 still counts for class 7, whose control is disabled.
    imposta({{"BM_TIPOBIOMASSA", "7"}, {"BM_ANTE1996", true}, {"BM_SERBATOIOINERZIALE", true},
             {"BM_RAPPORTOPOTENZA", "3"}});
    EXPECT_DOUBLE_EQ(ok(), 86);
}

TEST_F(BiomasseFormTest, AnnullaGivesNothingAndTheFeaturesChangedStay)
{
    imposta({{"BM_TIPOBIOMASSA", "2"}, {"BM_ESTERNO", false}, {"POTENZANOMINALE", 100}});
    QuandoAppare<TCalcolaEtaGNBiomasseForm>([](TCalcolaEtaGNBiomasseForm &f) {
        // Both changes go through the controls, so they are already in the row when Annulla is
        // clicked; it drops the result to 0 but not these edits.
        static_cast<ui::DbCheckBox *>(f.rigaF2.controllo)->click();
        Scegli(f.cxDBImageComboBox2, 2);  // class "3"
        f.ButtonANNULLA->click();
    });
    EXPECT_DOUBLE_EQ(ApriCalcolaEtaGNBiomasse(generatore), 0);
    EXPECT_TRUE(generatore.field("BM_ESTERNO").asBool());
    EXPECT_EQ(generatore.field("BM_TIPOBIOMASSA").asString(), QStringLiteral("3"));
    EXPECT_FALSE(generatore.editing());
}

TEST_F(BiomasseFormTest, TheClassSetsTheControls)
{
    imposta({{"BM_TIPOBIOMASSA", "1"}, {"BM_VALOREDICHIARATO", true}});
    TCalcolaEtaGNBiomasseForm f;
    f.DBISAMTableGENERATORE = &generatore;
    f.show();
    EXPECT_TRUE(f.rigaF3.controllo->isEnabled());
    EXPECT_FALSE(f.rigaF2.controllo->isEnabled());
    EXPECT_TRUE(f.rigaVALOREBASE.controllo->isEnabled());
    EXPECT_EQ(f.cxDBImageComboBoxF1->count(), 3);
    EXPECT_EQ(f.cxDBImageComboBoxF1->itemText(1), QStringLiteral("2"));
    // The list position, the text and the stored code differ: position 1 reads "2" and stores "3".
    EXPECT_EQ(f.cxDBImageComboBoxF1->itemData(1).toString(), QStringLiteral("3"));
    Scegli(f.cxDBImageComboBox2, 6);  // class "7": no declared value, before 1996 open
    EXPECT_FALSE(f.rigaVALOREDICHIARATO.controllo->isEnabled());
    EXPECT_FALSE(f.rigaVALOREBASE.controllo->isEnabled());
    EXPECT_TRUE(f.rigaANTE96.controllo->isEnabled());
    EXPECT_EQ(f.cxDBImageComboBoxF1->itemText(1), QStringLiteral("1,25"));
    Scegli(f.cxDBImageComboBox2, 3);  // class "4"
    EXPECT_TRUE(f.rigaF7.controllo->isEnabled());
    EXPECT_TRUE(f.rigaVALOREBASE.controllo->isEnabled());
    // The box starts ticked from the fields set above, so this one click clears it and closes the
    // base value for class 4 too.
    static_cast<ui::DbCheckBox *>(f.rigaVALOREDICHIARATO.controllo)->click();
    EXPECT_FALSE(f.rigaVALOREBASE.controllo->isEnabled());
    f.ButtonANNULLAClick();
}

TEST_F(BiomasseFormTest, WithoutNominalPowerOrClassTheUserIsToldAndNothingIsGiven)
{
    // It must exist before the dialogs open, since it collects the message that each of the two
    // runs gives, in that order.
    RecordedMessages messaggi;
    imposta({{"BM_TIPOBIOMASSA", "2"}, {"POTENZANOMINALE", 0}});
    EXPECT_DOUBLE_EQ(ok(), 0);
    imposta({{"BM_TIPOBIOMASSA", QVariant()}});
    EXPECT_DOUBLE_EQ(ok(), 0);
    EXPECT_EQ(messaggi.texts(), (QStringList{TestoPotenzaNominaleMancante + QLatin1Char('.'),
                                             TestoClasseGeneratoreMancante + QLatin1Char('.')}));
}

} // namespace
