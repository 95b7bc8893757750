// The reference-table pickers of the window types (frames, glazing, curtains) and the table
// of outdoor air flows and occupancy indices, over rows put into temporary shared archives.

#include "ui_prova.h"

#include "archives/envelope/common/tabella_lavoro.h"
#include "archives/envelope/ui/comandi_tabelle.h"
#include "archives/envelope/ui/prospetti_infissi_form.h"
#include "archives/envelope/ui/tabella_ventilazione_minima_form.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "support/righe_prova.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Each test here registers a handler with QuandoModale, then calls the function that opens the
// picker. The handler works on the open form, and the checks on the out-parameters follow once the
// call has returned, so the handler must be registered first. The rows each picker reads are
// inserted beforehand through Riga, which returns their keys. The tests confirm a choice and
// cancel it, and check that a cancelled picker leaves the caller's values alone or, for
// ventilation, sets the numbers to -1. VentilazioneTest builds on this fixture with a small tree
// of categories and uses.
class ProspettiFormTest : public ArchiviUiProva {
protected:
    // Returns the key of the row inserted. Keys are taken to rise by one within a table: the tests
    // below write tripla + 1 and veneziana - 1 for neighbouring rows, so the order of the calls
    // matters.
    qint64 Riga(const char *tabella, ValoriProva valori)
    {
        return AggiungiRigaProva(archivi, QLatin1String(tabella), valori);
    }
};

TEST_F(ProspettiFormTest, TheGlazingKindDecidesTheThicknessesAndOkBeforeAChoiceTakesTheFirstRow)
{
    const qint64 doppia = Riga("PROSPETTOC1UG", {{"TIPO", 1}, {"EMISSIVITA", 1}, {"SPESSORE", 1}, {"GASINTERCAPEDINE", 1},
                                                 {"TRASMITTANZA", 3.3}});
    const qint64 tripla = Riga("PROSPETTOC1UG", {{"TIPO", 2}, {"EMISSIVITA", 3}, {"SPESSORE", 2}, {"GASINTERCAPEDINE", 2},
                                                 {"TRASMITTANZA", 1.6}});
    // This key is not kept. The test expects it as tripla + 1, so no other row may be inserted
    // between the two.
    Riga("PROSPETTOC1UG", {{"TIPO", 1}, {"EMISSIVITA", 3}, {"SPESSORE", 5}, {"GASINTERCAPEDINE", 2}, {"TRASMITTANZA", 1.3}});

    // The combo boxes count from 0 and the fields from 1: the row tripla has TIPO 2, which shows
    // as index 1, and SPESSORE 2, which shows as the second thickness, 8.
    QuandoModale<TPrelevaUGPROSPETTOC1Form>([](TPrelevaUGPROSPETTOC1Form &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("UNI/TS 11300-1 Prospetto C.1 - U vetrate"));
        EXPECT_EQ(f.cxComboBoxTIPO->currentText(), QStringLiteral("Vetrata tripla"));
        EXPECT_EQ(f.cxComboBoxSPESSORE->count(), 3) << "no 16 and 20 mm cavities in triple glazing";
        EXPECT_EQ(f.cxComboBoxSPESSORE->currentText(), QStringLiteral("8"));
        EXPECT_EQ(f.cxDBTextEditTRASMITTANZA->text(), QStringLiteral("1,60"));
        f.cxComboBoxTIPO->setCurrentIndex(0);
        EXPECT_EQ(f.cxComboBoxSPESSORE->count(), 5);
        // Index 4 is SPESSORE 5. Emissivity 3 and gas 2 are still those of the triple row the form
        // opened on, so with TIPO 1 the choice now matches the third row, 1.3.
        f.cxComboBoxSPESSORE->setCurrentIndex(4);
        EXPECT_EQ(f.cxDBTextEditTRASMITTANZA->text(), QStringLiteral("1,30")) << "double, ε ≤ 0,15, 20 mm, argon";
        // Index 2 asks for GASINTERCAPEDINE 3, which no row has. The form stays on the last row
        // matched, and that row's key and Ug are what OK returns below.
        f.cxComboBoxGAS->setCurrentIndex(2);
        EXPECT_EQ(f.cxDBTextEditTRASMITTANZA->text(), QStringLiteral("1,30")) << "a combination the table lacks";
        QTest::mouseClick(f.ButtonOK, Qt::LeftButton);
    });
    // The key goes both ways: on entry it names the row to show, on OK it receives the row chosen.
    qint64 chiave = tripla;
    double ug = 0;
    EXPECT_TRUE(ApriPrelevaUGProspettoC1(chiave, ug));
    EXPECT_DOUBLE_EQ(ug, 1.3);
    EXPECT_EQ(chiave, tripla + 1);

    QuandoModale<TPrelevaUGPROSPETTOC1Form>([](TPrelevaUGPROSPETTOC1Form &f) {
        EXPECT_EQ(f.cxComboBoxTIPO->currentIndex(), -1);
        QTest::mouseClick(f.ButtonOK, Qt::LeftButton);
    });
    // No row has key 0, so the form opens with nothing chosen in the type box.
    chiave = 0;
    EXPECT_TRUE(ApriPrelevaUGProspettoC1(chiave, ug));
    EXPECT_EQ(chiave, doppia) << "OK before any choice: the table's first row";
    EXPECT_DOUBLE_EQ(ug, 3.3);

    QuandoModale<TPrelevaUGPROSPETTOC1Form>([](TPrelevaUGPROSPETTOC1Form &f) {
        f.cxComboBoxTIPO->setCurrentIndex(1);
        QTest::mouseClick(f.ButtonCHIUDI, Qt::LeftButton);
    });
    chiave = doppia;
    // 2.9 differs from the 3.3 of the row doppia, so a value written by mistake on "Chiudi" would
    // show.
    ug = 2.9;
    EXPECT_FALSE(ApriPrelevaUGProspettoC1(chiave, ug));
    EXPECT_EQ(chiave, doppia);
    EXPECT_DOUBLE_EQ(ug, 2.9) << "\"Chiudi\" keeps the window type's Ug";
}

TEST_F(ProspettiFormTest, TheFramePickerReturnsTheRowChosenAndCloseKeepsUf)
{
    Riga("PROSPETTOC2", {{"DESCRIZIONE", "Telaio in legno"}, {"TRASMITTANZA", 1.8}});
    const qint64 metallo = Riga("PROSPETTOC2", {{"DESCRIZIONE", "Telaio metallico"}, {"TRASMITTANZA", 5.9}});
    QuandoModale<TTabellaUFProspettoC2Form>([](TTabellaUFProspettoC2Form &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Trasmittanza termica di telai per componenti finestrati (Prospetto C.2)"));
        // Rows count from 0, so 1 is the second row inserted, metallo.
        EXPECT_EQ(f.cxGridPROSPETTOC2->selectedRows(), QList<int>{1}) << "the row given is the only one selected";
        QTest::mouseClick(f.ButtonCHIUDI, Qt::LeftButton);
    });
    qint64 chiave = metallo;
    // 2.2 is the transmittance of neither row; it survives only if closing writes nothing back.
    double uf = 2.2;
    EXPECT_FALSE(ApriTabellaUFProspettoC2(chiave, uf));
    EXPECT_DOUBLE_EQ(uf, 2.2);
    EXPECT_EQ(chiave, metallo);

    // OK without touching the grid: the row selected on opening, from the key passed in, counts as
    // the choice and replaces 2.2 with 5.9.
    QuandoModale<TTabellaUFProspettoC2Form>([](TTabellaUFProspettoC2Form &f) { QTest::mouseClick(f.ButtonOK, Qt::LeftButton); });
    EXPECT_TRUE(ApriTabellaUFProspettoC2(chiave, uf));
    EXPECT_DOUBLE_EQ(uf, 5.9);
}

TEST_F(ProspettiFormTest, TheCurtainPickerWritesOnlyIntoTheCallersRow)
{
    Riga("PROSPETTOG5", {{"DESCRIZIONE", "Tenda bianca interna"}, {"VALORE", 0.25}});
    const qint64 veneziana = Riga("PROSPETTOG5", {{"DESCRIZIONE", "Veneziana esterna"}, {"VALORE", 0.15}});
    // The command returns nothing that is checked here, so this flag is what proves that the
    // picker opened and its handler ran.
    bool visto = false;
    QuandoModale<TProspettoG5Form>(
        [](TProspettoG5Form &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral(" Prospetto B.6 UNI/TS 11300-1:2014"));
            EXPECT_FALSE(f.ButtonOK->isVisible()) << "without a table the picker only shows";
            // An item view takes mouse events on its viewport, and visualRect gives coordinates of
            // that viewport, so the click must go there and not to the grid itself. The double
            // click must not act as OK in this mode, hence the check that the form is still
            // visible.
            QTest::mouseDClick(f.cxGridPROSPETTOG5->viewport(), Qt::LeftButton, {},
                               f.cxGridPROSPETTOG5->visualRect(f.cxGridPROSPETTOG5->model()->index(0, 0)).center());
            EXPECT_TRUE(f.isVisible());
        },
        &visto);
    EseguiComandoTabellaInvolucro(QStringLiteral("btnProspetto14"), nullptr);
    EXPECT_TRUE(visto);

    // A stand-alone table with just the two fields the picker fills: the factor and the key of the
    // row it came from.
    TabellaLavoro elemento(QStringLiteral("ELEMENTOTENDAGGI"),
                           {db::fField(QStringLiteral("FATTORETENDAGGI"), db::FieldType::BCD, 2),
                            db::fField(QStringLiteral("IDFATTORETENDAGGI"), db::FieldType::Integer)});
    // The caller's row starts on veneziana, the second row, so the picker has to open there.
    // Moving to the first row must then change both fields: 0.15 to 0.25, and the key to the one
    // before.
    AggiungiRigaProva(elemento.tabella(), {{"IDFATTORETENDAGGI", veneziana}, {"FATTORETENDAGGI", 0.15}});
    QuandoModale<TProspettoG5Form>([](TProspettoG5Form &f) {
        EXPECT_EQ(f.DBISAMTablePROSPETTOG5.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Veneziana esterna"));
        // Moving the table's cursor is enough to choose: OK takes the current record.
        f.DBISAMTablePROSPETTOG5.first();
        QTest::mouseClick(f.ButtonOK, Qt::LeftButton);
    });
    ApriProspettoG5(&elemento.tabella());
    EXPECT_DOUBLE_EQ(elemento.tabella().field(QStringLiteral("FATTORETENDAGGI")).asDouble(), 0.25);
    EXPECT_EQ(elemento.tabella().field(QStringLiteral("IDFATTORETENDAGGI")).asInteger(), veneziana - 1);
}

// Each category has a group row with PADRE 0 and TIPO 0, and uses with TIPO 1 whose PADRE is the
// group's key. The group must therefore be inserted before its uses. E3 has two uses, to tell the
// row asked for from the first one; E8 is there for its different answer.
class VentilazioneTest : public ProspettiFormTest {
protected:
    void SetUp() override
    {
        // The base fixture must be set up first, since Riga writes into its archives.
        ProspettiFormTest::SetUp();
        const qint64 e1 = Riga("VENTILAZIONEMINIMA", {{"CAT", "E1"}, {"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONE", "Residenze"}});
        abitazione = Riga("VENTILAZIONEMINIMA", {{"CAT", "E1"}, {"PADRE", e1}, {"TIPO", 1}, {"DESCRIZIONE", "Abitazioni civili"},
                                                 {"QOP", 11}, {"NS", 0.04}, {"QOS", 0}, {"FVET", 1}});
        const qint64 e3 = Riga("VENTILAZIONEMINIMA", {{"CAT", "E3"}, {"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONE", "Ospedali"}});
        degenza = Riga("VENTILAZIONEMINIMA", {{"CAT", "E3"}, {"PADRE", e3}, {"TIPO", 1}, {"DESCRIZIONE", "Degenze"},
                                              {"QOP", 11}, {"NS", 0.08}, {"QOS", 2}, {"FVET", 1}});
        ambulatorio = Riga("VENTILAZIONEMINIMA", {{"CAT", "E3"}, {"PADRE", e3}, {"TIPO", 1}, {"DESCRIZIONE", "Ambulatori"},
                                                  {"QOP", 8.5}, {"NS", 0.1}, {"QOS", 1.5}, {"FVET", 0.8}});
        const qint64 e8 = Riga("VENTILAZIONEMINIMA", {{"CAT", "E8"}, {"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONE", "Industrie"}});
        officina = Riga("VENTILAZIONEMINIMA", {{"CAT", "E8"}, {"PADRE", e8}, {"TIPO", 1}, {"DESCRIZIONE", "Officine"},
                                               {"QOP", 16}, {"NS", 0.2}, {"QOS", 0}, {"FVET", 1}});
    }
    qint64 abitazione = 0, degenza = 0, ambulatorio = 0, officina = 0;
};

TEST_F(VentilazioneTest, ACancelledChoiceReturnsMinusOneAndAChosenUseItsIndices)
{
    QuandoModale<TTabellaVentilazioneMinimaForm>([this](TTabellaVentilazioneMinimaForm &f) {
        EXPECT_EQ(f.ButtonCHIUDI->text(), QStringLiteral("Annulla"));
        EXPECT_EQ(f.cxComboBoxCATEGORIA->currentIndex(), 2);
        EXPECT_EQ(f.DBISAMTableVENTILAZIONEMINIMA.field(QStringLiteral("IDUNICO")).asInteger(), ambulatorio);
        QTest::mouseClick(f.ButtonCHIUDI, Qt::LeftButton);
    });
    DatiVentilazioneRec r;
    r.cDestinazioneUsoVapore = QStringLiteral("prima");
    // Values other than -1, so that the checks after the cancel show these fields were really
    // overwritten. The description is the exception: it keeps "prima".
    r.nQOS = r.nFvet = 7;
    ApriTabellaVentilazioneMinima(false, QStringLiteral("E3"), int(ambulatorio), r);
    EXPECT_EQ(r.nQOP, -1);
    EXPECT_EQ(r.nNS, -1);
    EXPECT_EQ(r.nQOS, -1);
    EXPECT_EQ(r.nFvet, -1);
    EXPECT_EQ(r.nIDUnico, -1);
    EXPECT_EQ(r.cDestinazioneUsoVapore, QStringLiteral("prima"));

    // The key passed in belongs to E1 while the category is E3. The category wins, and the form
    // falls back to the first E3 row, which is the group "Ospedali".
    QuandoModale<TTabellaVentilazioneMinimaForm>([this](TTabellaVentilazioneMinimaForm &f) {
        db::Table &t = f.DBISAMTableVENTILAZIONEMINIMA;
        EXPECT_EQ(t.field(QStringLiteral("CAT")).asString(), QStringLiteral("E3")) << "another category's key";
        EXPECT_EQ(t.recNo(), 1) << "the first E3 row is current";
        EXPECT_FALSE(f.ButtonSELEZIONA->isEnabled()) << "a group cannot be chosen";
        // The button follows the current record, so moving from the group to a use enables it. A
        // failed ASSERT leaves only this lambda, before the click.
        ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), degenza));
        EXPECT_TRUE(f.ButtonSELEZIONA->isEnabled());
        QTest::mouseClick(f.ButtonSELEZIONA, Qt::LeftButton);
    });
    ApriTabellaVentilazioneMinima(false, QStringLiteral("E3"), int(abitazione), r);
    EXPECT_DOUBLE_EQ(r.nQOP, 11);
    EXPECT_DOUBLE_EQ(r.nNS, 0.08);
    EXPECT_DOUBLE_EQ(r.nQOS, 2);
    EXPECT_DOUBLE_EQ(r.nFvet, 1);
    EXPECT_EQ(r.nIDUnico, degenza);
    EXPECT_EQ(r.cDestinazioneUsoVapore, QStringLiteral("Degenze"));

    QuandoModale<TTabellaVentilazioneMinimaForm>([](TTabellaVentilazioneMinimaForm &f) {
        QTest::mouseClick(f.ButtonSELEZIONA, Qt::LeftButton);
    });
    // officina is the seventh row inserted, and it is confirmed as it stands. Unlike the E3 case
    // above, nIDUnico does not bring back the key of the row chosen.
    ApriTabellaVentilazioneMinima(false, QStringLiteral("E8"), int(officina), r);
    EXPECT_EQ(r.nIDUnico, 2) << "an industrial use always answers 2";
}

TEST_F(VentilazioneTest, BrowseModeHidesSelezionaAndKeepsTheIndicesEditable)
{
    bool visto = false;
    QuandoModale<TTabellaVentilazioneMinimaForm>(
        [](TTabellaVentilazioneMinimaForm &f) {
            EXPECT_FALSE(f.ButtonSELEZIONA->isVisible());
            EXPECT_EQ(f.ButtonCHIUDI->text(), QStringLiteral("Chiudi"));
            f.cxComboBoxCATEGORIA->setCurrentIndex(2);
            db::Table &t = f.DBISAMTableVENTILAZIONEMINIMA;
            EXPECT_EQ(t.recordCount(), 3) << "the group and the uses of E3";
            // The last row of E3 is ambulatorio, whose QOP is 8.5; the final check looks that row
            // up by key.
            t.last();
            ui::DbLineEdit *qop = f.cxDBEdit.value(QStringLiteral("QOP"));
            // Qt gives keyboard focus only within the active window, so the form is activated
            // before the field is focused.
            Attiva(f);
            qop->setFocus();
            // With the old text selected, the typed 9 replaces it instead of being added to it. No
            // Enter follows: closing the form has to save the pending edit.
            qop->selectAll();
            QTest::keyClicks(qop, QStringLiteral("9"));
            QTest::mouseClick(f.ButtonCHIUDI, Qt::LeftButton);
        },
        &visto);
    EseguiComandoTabellaInvolucro(QStringLiteral("btnVentilazioneMinima"), nullptr);
    EXPECT_TRUE(visto);
    // A second table on the same archives reads what was stored, not the edit buffer of the form.
    // If the row were missing, value_or would give an empty value, hence 0, and the check would
    // fail cleanly.
    db::Table t(archivi, QStringLiteral("VENTILAZIONEMINIMA"));
    t.open();
    EXPECT_EQ(t.lookup(QStringLiteral("IDUNICO"), ambulatorio, QStringLiteral("QOP")).value_or(QVariant()).toDouble(), 9)
        << "posted at close";
}

} // namespace
