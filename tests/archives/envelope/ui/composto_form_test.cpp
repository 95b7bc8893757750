// The structure picker in its modes and the composite wall editor on a project over the shipped
// archives: where the picker opens, which ticks count, what OK refuses; the editor's enabling,
// its grid verbs and a wall written through the real dialogs.

#include "ui_prova.h"

#include "archives/envelope/ui/definizione_parete_form.h"
#include "archives/envelope/ui/seleziona_strutture_parete_form.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"
#include "support/righe_prova.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// Tests the structure picker and the composite wall editor over shared archives and a new project.
// SetUp puts a category with two walls, a window and the thermal bridge that window names into the
// archives, while the project's own structure tables get rows only in the tests that need them.
// The picker is either shown directly on the project's folder or opened by the editor; in the
// second case the call blocks, so QuandoModale has to be armed before it with what to do in the
// picker. Results are read from cResult, from the editor's list of other structures and from the
// project's tables.
class CompostoFormTest : public ArchiviUiProva {
protected:
    void SetUp() override
    {
        ArchiviUiProva::SetUp();
        ApriPraticaDiProva(QStringLiteral("PraticaComposto"));
        vano = VanoDiProva();
        progetto = db::Database::openFolder(pratica->cArchivioPath);
        // TIPO 0 marks a category and TIPO 1 an item; PADRE holds the key of the parent, so the
        // category must be written first to have its key.
        const qint64 muri = AggiungiRigaProva(archivi, QStringLiteral("STRUTTUREV"), {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Murature"}});
        for (const char *codice : {"STR.801", "STR.802"})
            AggiungiRigaProva(archivi, QStringLiteral("STRUTTUREV"),
                              {{"TIPO", 1}, {"PADRE", muri}, {"CODICE", codice}, {"DESCRIZIONEBREVE", "Muro dell'archivio"},
                               {"TIPOLOGIA", "Muratura"}, {"TRASMITTANZA", 0.35}, {"SELEZIONATO", 0}});
        // The sizes are in millimetres here, while the wall editor works in metres. The flag and
        // the bridge code make the insertion of this window add a second row for its perimeter.
        AggiungiRigaProva(archivi, QStringLiteral("INFISSI"),
                          {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "INF.801"}, {"DESCRIZIONEBREVE", "Finestra doppio vetro"},
                           {"LARGHEZZAINFISSO", 1200}, {"ALTEZZAINFISSO", 1400}, {"SELEZIONATO", 0},
                           {"CONSIDERAPONTETERMICO", true}, {"CODICEPONTETERMICO", "PTR.801"}});
        AggiungiRigaProva(archivi, QStringLiteral("PONTITERMICI"),
                          {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "PTR.801"}, {"DESCRIZIONEBREVE", "Serramento a filo"},
                           {"TRASMITTANZALINEICA", 0.1}, {"PTDISISTEMA", false}});
    }

    // The mode that asks for one main structure. A default-made mode, as the ticks test uses, lets
    // several rows be ticked instead.
    static ModoSelezioneStruttureParete Principale()
    {
        ModoSelezioneStruttureParete m;
        m.lStrutturaPrincipale = true;
        return m;
    }

    qint64 vano = 0;
    db::DatabasePtr progetto;
};

TEST_F(CompostoFormTest, AnEmptyProjectTableOpensOnTheArchivesAndACategoryIsNoAnswer)
{
    TSelezionaStrutturePareteForm f(pratica->cArchivioPath, Principale());
    f.show();
    EXPECT_TRUE(f.cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Selezione della struttura principale della parete"));
    // Page 1 holds the windows, which cannot be the main structure of a wall.
    EXPECT_FALSE(f.PageControlSTRUTTURE->isTabVisible(1));
    EXPECT_FALSE(f.PageControlSTRUTTURE->isTabVisible(3));
    // the category: OK neither answers nor closes
    ASSERT_TRUE(f.Tabella().locate(QStringLiteral("TIPO"), 0));
    // The locate above moved the table to the category; giving its key to the tree puts the focus
    // there, so that OK is tried on a category.
    f.cxDBTreeListSTRUTTURA->focusKey(f.Tabella().field(QStringLiteral("IDUNICO")).asInteger());
    f.ButtonOKClick();
    EXPECT_TRUE(f.cResult.isEmpty());
    EXPECT_TRUE(f.isVisible());
    ASSERT_TRUE(f.Scegli(QStringLiteral("STR.802")));
    EXPECT_TRUE(f.ButtonOK->isEnabled());
    f.ButtonOKClick();
    // The answer for a single choice: a digit, the code, a tab and the short description. The
    // digit depends on what is picked; the floor in the layer mode below gives 5.
    EXPECT_EQ(f.cResult, QStringLiteral("3STR.802\tMuro dell'archivio"));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(CompostoFormTest, OnlyTheTicksOfTheSourceShownAtOkAreAnswered)
{
    // Both rows are stored as already ticked, to show that ticks found in the table do not carry
    // over into a new choice.
    for (const char *codice : {"STR.010", "STR.011"})
        AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREV"), {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", codice}, {"SELEZIONATO", 1}});
    TSelezionaStrutturePareteForm f(pratica->cArchivioPath, {});
    f.show();
    EXPECT_FALSE(f.cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked());
    EXPECT_EQ(f.nSelezionati, 0);  // the old ticks were put back at opening
    EXPECT_FALSE(f.ButtonOK->isEnabled());
    for (const char *codice : {"STR.010", "STR.011"}) {
        ASSERT_TRUE(f.Scegli(QLatin1String(codice)));
        f.CommutaSelezione();
    }
    f.cxCheckBoxSTRUTTUREFROMARCHIVIO->setChecked(true);
    ASSERT_TRUE(f.Scegli(QStringLiteral("STR.801")));
    f.CommutaSelezione();
    // The counter spans both sources, two project rows and one archive row, although the answer
    // below lists just the archive's.
    EXPECT_EQ(f.nSelezionati, 3);
    f.ButtonOKClick();
    // With ticks, each row becomes a line ended by CR LF, and the type of masonry stands between
    // dollar signs after the code.
    EXPECT_EQ(f.cResult, QStringLiteral("3STR.801$Muratura$\tMuro dell'archivio\r\n"));
}

TEST_F(CompostoFormTest, ANewWallStartsWithTheRoomHeightAndOkWaitsForItsStructureAndOrientationOrZone)
{
    TDefinizionePareteForm f(pratica.get());
    // Set before show, which is when the form takes it over as the height of a new wall.
    f.nAltezzaMedia = 2.7;
    f.show();
    EXPECT_EQ(f.AltreStrutture().recordCount(), 0);
    EXPECT_DOUBLE_EQ(f.cxSpinEditALTEZZA->value(), 2.7);
    EXPECT_FALSE(f.ButtonOK->isEnabled());
    f.cxSpinEditLUNGHEZZA->setValue(5);
    // The area follows length and height: 5 · 2.7 = 13.5.
    EXPECT_DOUBLE_EQ(f.cxSpinEditSUPERFICIE->value(), 13.5);
    EXPECT_FALSE(f.ButtonOK->isEnabled());  // no main structure yet
    QuandoModale<TSelezionaStrutturePareteForm>([](TSelezionaStrutturePareteForm &p) {
        ASSERT_TRUE(p.Scegli(QStringLiteral("STR.801")));
        p.ButtonOKClick();
    });
    f.ScegliStrutturaPrincipale();
    EXPECT_EQ(f.cxTextEditSTRUTTURAMAINCODICE->text(), QStringLiteral(" STR.801"));
    EXPECT_FALSE(f.ButtonOK->isEnabled());  // no orientation yet
    f.cxComboBoxORIENTAMENTO->setCurrentText(QStringLiteral("Sud"));
    EXPECT_TRUE(f.ButtonOK->isEnabled());
    // Bordering on a zone takes the place of the orientation: Sud no longer counts, and OK waits
    // for a zone.
    f.cxCheckBoxCONFINACONZONA->setChecked(true);
    EXPECT_FALSE(f.cxComboBoxORIENTAMENTO->isEnabled());
    EXPECT_FALSE(f.ButtonOK->isEnabled());  // adjacent, but to no zone
    f.cxImageComboBoxZONA->setCurrentIndex(1);
    EXPECT_TRUE(f.ButtonOK->isEnabled());
    // A height of 0 leaves the wall without area, so OK is withdrawn although structure and zone
    // are both set.
    f.cxSpinEditALTEZZA->setValue(0);
    EXPECT_FALSE(f.ButtonOK->isEnabled());
}

TEST_F(CompostoFormTest, AWallWithAnArchiveWindowIsWrittenAndReopensAsItWas)
{
    TDefinizionePareteForm f(pratica.get());
    f.nAltezzaMedia = 3;
    f.show();
    f.cxSpinEditLUNGHEZZA->setValue(5);
    f.cxComboBoxORIENTAMENTO->setCurrentText(QStringLiteral("Sud"));
    QuandoModale<TSelezionaStrutturePareteForm>([](TSelezionaStrutturePareteForm &p) {
        ASSERT_TRUE(p.Scegli(QStringLiteral("STR.801")));
        p.ButtonOKClick();
    });
    f.ScegliStrutturaPrincipale();
    QuandoModale<TSelezionaStrutturePareteForm>([](TSelezionaStrutturePareteForm &p) {
        p.ApriPagina(1);
        // The source is settled for each page from its own table: the project has no windows, so
        // this page shows the archives.
        EXPECT_TRUE(p.cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked());
        ASSERT_TRUE(p.Scegli(QStringLiteral("INF.801")));
        p.CommutaSelezione();
        p.ButtonOKClick();
    });
    f.InserisciStrutture(false);
    db::Table &altre = f.AltreStrutture();
    ASSERT_EQ(altre.recordCount(), 2);  // the window and its perimeter bridge
    EXPECT_EQ(f.cxGridALTRESTRUTTURE->model()->rowCount(), 2);
    // The gross area is 5 · 3 = 15 and the window takes 1.2 · 1.4 = 1.68, which leaves 13.32. The
    // bridge has a length but no area and subtracts nothing.
    EXPECT_EQ(f.LabelSUPERFICIENETTA->text(), QStringLiteral("Superficie netta della struttura principale: 13,32 m²"));
    altre.first();
    EXPECT_DOUBLE_EQ(altre.field(QStringLiteral("LUNGHEZZA")).asDouble(), 1.2);
    altre.next();
    // The bridge runs round the window: 2 · (1.2 + 1.4) = 5.2 m.
    EXPECT_DOUBLE_EQ(altre.field(QStringLiteral("LUNGHEZZA")).asDouble(), 5.2);
    // Emitting the signal by hand runs the code that prepares the menu for the current row without
    // opening a popup, which would wait for a click.
    emit f.PopupMenuGRID->aboutToShow();
    EXPECT_FALSE(f.Duplicastruttura2->isVisible());  // not on a bridge
    altre.first();
    emit f.PopupMenuGRID->aboutToShow();
    EXPECT_TRUE(f.Duplicastruttura2->isVisible());
    f.ButtonOKClick();
    EXPECT_TRUE(f.lResult);
    // The main structure, the window and its bridge are three elements tied by the same IDPARETE.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM ELEMENTI WHERE IDPARETE = 1"), 3);
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM ELEMENTI WHERE ISMAINSTRU AND DIMENSIONE = 13.32"), 1);
    // The window came from the archives; saving the wall copies its record into the project.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM INFISSI WHERE CODICE = 'INF.801'"), 1);

    // A second editor, given just the wall and room keys before show, must rebuild the wall from
    // what the first one stored.
    TDefinizionePareteForm g(pratica.get());
    g.nIdPareteDaModificare = 1;
    g.nIdVano = vano;
    g.show();
    EXPECT_EQ(g.AltreStrutture().recordCount(), 2);
    EXPECT_DOUBLE_EQ(g.cxSpinEditLUNGHEZZA->value(), 5);
    EXPECT_EQ(g.cxComboBoxORIENTAMENTO->currentText(), QStringLiteral("Sud"));
    EXPECT_EQ(g.cxTextEditSTRUTTURAMAINCODICE->text(), QStringLiteral(" STR.801"));
    EXPECT_TRUE(g.ButtonOK->isEnabled());
}

TEST_F(CompostoFormTest, AnEmbeddingWallAnswersItsResistanceOrOneOfItsLayers)
{
    const qint64 muro = AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREH"),
                                          {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "SOL.010"}, {"DESCRIZIONEBREVE", "Massetto radiante"},
                                           {"RESISTENZA", 1234.5}});
    qint64 strati[2] = {};
    for (int i = 0; i < 2; ++i)
        strati[i] = AggiungiRigaProva(progetto, QStringLiteral("STRATISTRUTTUREH"),
                                      {{"IDUNICOSTRUTTURA", muro}, {"ORDINE", i}, {"CODICESTRATO", "MAT.001"}, {"SPESSORE", 50}});
    ModoSelezioneStruttureParete resistenza = Principale();
    resistenza.lOrizzontaliEVerticali = true;
    ModoSelezioneStruttureParete strato = Principale();
    strato.lSelezionaStrato = true;
    // The two modes share the project's floor and differ in the answer: the resistance as a
    // number, or the floor with the key of one of its layers.
    for (const auto &modo : {resistenza, strato}) {
        TSelezionaStrutturePareteForm f(pratica->cArchivioPath, modo);
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Selezione della muratura o solaio di incasso"));
        EXPECT_TRUE(f.PageControlSTRUTTURE->isTabVisible(0));
        EXPECT_TRUE(f.PageControlSTRUTTURE->isTabVisible(2));
        EXPECT_FALSE(f.PageControlSTRUTTURE->isTabVisible(1));
        EXPECT_TRUE(f.cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked());  // the project has no wall
        f.ApriPagina(2);
        // The choice of source made for the wall page does not bind this one: the project has a
        // floor, so its own table can be shown.
        f.cxCheckBoxSTRUTTUREFROMARCHIVIO->setChecked(false);  // it has floors
        EXPECT_FALSE(f.cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked());
        ASSERT_TRUE(f.Scegli(QStringLiteral("SOL.010")));
        // The second layer is chosen, so an answer built from the first one would fail.
        if (modo.lSelezionaStrato)
            ASSERT_TRUE(f.ScegliStrato(strati[1]));
        f.ButtonOKClick();
        // no grouping in the resistance: its readers take it back as a number
        EXPECT_EQ(f.cResult, modo.lSelezionaStrato ? QStringLiteral("5SOL.010\tMassetto radiante\t") + QString::number(strati[1])
                                                   : QStringLiteral("1234,5000"));
    }
}

TEST_F(CompostoFormTest, OtherElementsWaitForTheMainStructureAndADoubleClickInsertsOnlyIntoAnEmptyList)
{
    TDefinizionePareteForm f(pratica.get());
    f.show();
    // without a main structure the editor asks first; Cancel picks nothing (a picker would
    // keep the call from returning)
    messaggi.answer(Button::Cancel);
    f.InserisciStrutture(false);
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("E' necessario selezionare dapprima la struttura principale.")));

    QuandoModale<TSelezionaStrutturePareteForm>([](TSelezionaStrutturePareteForm &p) {
        ASSERT_TRUE(p.Scegli(QStringLiteral("STR.801")));
        p.ButtonOKClick();
    });
    f.ScegliStrutturaPrincipale();
    EXPECT_EQ(f.cxTextEditSTRUTTURAMAINCODICE->text(), QStringLiteral(" STR.801"));
    // The row is written straight into the editor's table: all that matters below is that the list
    // is no longer empty.
    AggiungiRigaProva(f.AltreStrutture(), {{"TIPO", 3}, {"CODICE", "STR.802"}, {"LUNGHEZZA", 1}, {"ALTEZZA", 1}});
    // True stands for the double click. No handler is armed here, so a picker opened by mistake
    // would block the test.
    f.InserisciStrutture(true);  // the list has a row: no picker
    bool picker = false;
    // The empty action picks nothing; the flag tells that the picker did open, which the unchanged
    // row count alone could not show.
    QuandoModale<TSelezionaStrutturePareteForm>([](TSelezionaStrutturePareteForm &) {}, &picker);
    f.InserisciStrutture(false);  // the menu item inserts anyway
    EXPECT_TRUE(picker);
    EXPECT_EQ(f.AltreStrutture().recordCount(), 1);  // cancelled: nothing more
}

} // namespace
