/*
 * Steps through the paged dialog that collects correction coefficients from η1 on, and checks the
 * product it stores in RFC_ETAMM_ETA2TO7. The fixture adds a zone beside the plant row, so the
 * same dialog can run on either. The first argument decides where the pages end: 1 stops at η5, 2
 * goes on to η7, and 4 stops at η4 once the valve is ticked. Choices are made inside the callback,
 * while stored values are read after the dialog has closed and the table has been refreshed.
 */
#include "archives/generators/ui/scegli_coeff_correttivi_rfc_form.h"
#include "dialoghi_fixture.h"

#include "common/recorded_messages.h"

#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

class CoefficientiRfcFormTest : public DialoghiGeneratore {
protected:
    // The plant's id has to be read before append, which leaves the plant row for a new one. The
    // zone's id is read after post, while the cursor is still on the zone.
    void SetUp() override
    {
        DialoghiGeneratore::SetUp();
        ASSERT_TRUE(edificio.locate("TIPO", 10));
        impianto = int(edificio.field("IDUNICO").asInteger());
        edificio.append();
        edificio.field("TIPO").setInteger(1);
        edificio.field("DESCRIZIONEBREVE").setString("Zona 1");
        edificio.post();
        zona = int(edificio.field("IDUNICO").asInteger());
    }
    // Passing -1 as idZona means the plant's own row, with impianto saying which one that is. The
    // dialog receives a folder path and not this table object, so the refresh is what lets campo
    // see the values it wrote.
    void apri(int tipo, int idZona, std::function<void(TScegliCoeffCorrettiviRFCForm &)> passo)
    {
        QuandoAppare<TScegliCoeffCorrettiviRFCForm>(std::move(passo));
        ApriScegliCoeffCorrettiviRFC(tipo, idZona, dir.path(), {}, impianto);
        edificio.refresh();
    }
    // The row of the plant (-1) or of the zone.
    double campo(int idZona, const char *nome)
    {
        // EXPECT is used because an ASSERT macro cannot stand in a function that returns a value.
        EXPECT_TRUE(idZona == -1 ? edificio.locate("IDUNICO", impianto) : edificio.locate("IDUNICO", idZona));
        return edificio.field(nome).asDouble();
    }
    static void ScegliLista(TScegliCoeffCorrettiviRFCForm &f, const char *lista, int riga)
    {
        Scegli(f.combo[QLatin1String(lista)], riga);
    }
    int impianto = 0, zona = 0;
};

TEST_F(CoefficientiRfcFormTest, AirAirMachineOfAZone)
{
    // Filled by reference inside the callback; it can be compared afterwards because apri returns
    // when the dialog is done.
    QStringList pulsanti;
    apri(1, zona, [&](TScegliCoeffCorrettiviRFCForm &f) {
        EXPECT_FALSE(f.ButtonINDIETRO->isEnabled());
        ScegliLista(f, "cxDBImageComboBoxVelocVenti", 0);  // page η1 has no list: nothing chosen yet
        for (int eta = 1; eta <= 5; ++eta) {
            EXPECT_EQ(f.PaginaCorrente(), eta);
            pulsanti << f.ButtonAVANTI->text();
            // Replaces row 0, which was chosen while page η1 was showing, so the product must use
            // the later choice.
            if (eta == 2)
                ScegliLista(f, "cxDBImageComboBoxVelocVenti", 1);  // "Media"
            if (eta == 3)
                ScegliLista(f, "cxDBImageComboBoxETA3Aria", 4);  // "20 metri"
            if (eta == 4) {
                EXPECT_FALSE(f.cxDBCheckBoxETA4Valvola->isVisible());
                ScegliLista(f, "cxDBImageComboBoxETA4Aria", 3);  // 110 %
            }
            if (eta == 5)
                ScegliLista(f, "cxDBImageComboBoxETA5Aria", 1);  // 90 %
            f.ButtonAVANTI->click();
        }
    });
    EXPECT_EQ(pulsanti, (QStringList{"&Avanti >", "&Avanti >", "&Avanti >", "&Avanti >", "&OK"}));
    // Pages η2 to η5 give one factor each: 0.99 × 0.94 × 1.02 × 0.97 is about 0.92074. The
    // tolerance accepts a value kept to four decimals, such as 0.9207.
    EXPECT_NEAR(campo(zona, "RFC_ETAMM_ETA2TO7"), 0.99 * 0.94 * 1.02 * 0.97, 0.00005);
    EXPECT_DOUBLE_EQ(campo(-1, "RFC_ETAMM_ETA2"), 1);  // the plant's row is untouched
}

TEST_F(CoefficientiRfcFormTest, WaterWaterWithTheValveEndsOnEta4)
{
    ASSERT_TRUE(edificio.locate("IDUNICO", impianto));
    // These start away from 1 so that the product shows whether they were counted. Without them it
    // is 1.03 × 0.986 = 1.01558; with them it would be about 0.950.
    scrivi(edificio, {{"RFC_ETAMM_ETA5", 1.047}, {"RFC_ETAMM_ETA6", 0.907}, {"RFC_ETAMM_ETA7", 0.985}});
    QStringList pulsanti;
    apri(4, -1, [&](TScegliCoeffCorrettiviRFCForm &f) {
        f.ButtonAVANTI->click();
        ScegliLista(f, "cxDBImageComboBoxDeltaTacqua", 3);  // 1,03
        f.ButtonAVANTI->click();
        ScegliLista(f, "cxDBImageComboBoxETA3acqua", 2);  // 0,986
        f.ButtonAVANTI->click();
        EXPECT_TRUE(f.cxDBCheckBoxETA4Valvola->isVisible());
        pulsanti << f.ButtonAVANTI->text();
        // The box is clicked three times, on, off and on again, and the button's text follows it.
        // The odd number of clicks leaves it ticked, which is what makes the last click on the
        // button close the dialog at η4.
        f.cxDBCheckBoxETA4Valvola->click();
        pulsanti << f.ButtonAVANTI->text();
        f.cxDBCheckBoxETA4Valvola->click();
        pulsanti << f.ButtonAVANTI->text();
        f.cxDBCheckBoxETA4Valvola->click();
        f.ButtonAVANTI->click();  // "&OK" closes
    });
    EXPECT_EQ(pulsanti, (QStringList{"&Avanti >", "&OK", "&Avanti >"}));
    EXPECT_NEAR(campo(-1, "RFC_ETAMM_ETA2TO7"), 1.03 * 0.986, 0.00005);
    // Reads the row that campo has just located, so it must stay after the line above.
    EXPECT_TRUE(edificio.field("RFC_VALVOLAPRESSOSTATICA").asBool());
}

TEST_F(CoefficientiRfcFormTest, WaterAirWithoutTheValveCoversEveryCoefficient)
{
    apri(2, zona, [&](TScegliCoeffCorrettiviRFCForm &f) {
        EXPECT_TRUE(f.cxDBTextEditTIN->isVisible());
        // Pages 1 to 4 are passed without a choice and leave the product alone, so the result is
        // 0.91 × 0.934 × 0.991, about 0.8423.
        for (int eta = 1; eta <= 7; ++eta) {
            if (eta == 6)
                ScegliLista(f, "cxDBImageComboBoxETA6acqua", 3);  // 0,934
            if (eta == 7) {
                EXPECT_EQ(f.ButtonAVANTI->text(), QStringLiteral("&OK"));
                ScegliLista(f, "cxDBImageComboBoxETA7acqua", 1);  // 0,991
            }
            if (eta == 5)
                ScegliLista(f, "cxDBImageComboBoxETA5Acqua", 0);  // 0,91
            f.ButtonAVANTI->click();
        }
    });
    EXPECT_NEAR(campo(zona, "RFC_ETAMM_ETA2TO7"), 0.91 * 0.934 * 0.991, 0.00005);
    // Kind 1 now: η6 chosen for the water-air machine still counts.
    apri(1, zona, [](TScegliCoeffCorrettiviRFCForm &f) { f.close(); });
    EXPECT_NEAR(campo(zona, "RFC_ETAMM_ETA2TO7"), 0.91 * 0.934 * 0.991, 0.00005);
    EXPECT_DOUBLE_EQ(campo(zona, "RFC_ETAMM_ETA6"), 0.934);
}

TEST_F(CoefficientiRfcFormTest, AnnullaRestoresEverything)
{
    ASSERT_TRUE(edificio.locate("IDUNICO", impianto));
    // The stored product, 0.95, differs from what η2 alone would give, 0.99, so a product
    // recalculated on the way out could not pass for the restored one.
    scrivi(edificio, {{"RFC_ETAMM_ETA2TO7", 0.95}, {"RFC_ETAMM_ETA2", 0.99}, {"RFC_T_ACQUAOUT", 7}});
    apri(2, -1, [](TScegliCoeffCorrettiviRFCForm &f) {
        f.cxDBTextEditTOUT->setText(QStringLiteral("19"));
        // In Qt setText clears the modified flag, so it is set by hand to make the text count as
        // typed.
        f.cxDBTextEditTOUT->setModified(true);
        f.ButtonAVANTI->click();
        ScegliLista(f, "cxDBImageComboBoxVelocVenti", 2);
        f.ButtonAVANTI->click();
        f.ButtonAVANTI->click();
        f.cxDBCheckBoxETA4Valvola->click();
        // Ticking the valve makes η4 the last page, but going back to η3 must bring the forward
        // caption back.
        f.ButtonINDIETRO->click();
        EXPECT_EQ(f.PaginaCorrente(), 3);
        EXPECT_EQ(f.ButtonAVANTI->text(), QStringLiteral("&Avanti >"));
        f.ButtonANNULLA->click();
    });
    EXPECT_DOUBLE_EQ(campo(-1, "RFC_ETAMM_ETA2TO7"), 0.95);
    EXPECT_DOUBLE_EQ(campo(-1, "RFC_ETAMM_ETA2"), 0.99);
    EXPECT_DOUBLE_EQ(campo(-1, "RFC_T_ACQUAOUT"), 7);
    EXPECT_FALSE(edificio.field("RFC_VALVOLAPRESSOSTATICA").asBool());
}

TEST_F(CoefficientiRfcFormTest, AMissingRowOpensNothing)
{
    RecordedMessages messaggi;
    // No callback is queued, because neither call should open a dialog: the first has an unknown
    // zone, the second an unknown table.
    ApriScegliCoeffCorrettiviRFC(1, 4242, dir.path(), {}, impianto);
    ApriScegliCoeffCorrettiviRFC(1, -1, dir.path(), QStringLiteral("RACCOMANDAZIONI"), impianto);  // no such table
    // Stops the test here if a message is absent, before the list is indexed.
    ASSERT_EQ(messaggi.texts().size(), 2);
    EXPECT_EQ(messaggi.texts()[0],
              QStringLiteral("Zona non trovata: impossibile impostare i coefficienti di correzione."));
}

} // namespace
