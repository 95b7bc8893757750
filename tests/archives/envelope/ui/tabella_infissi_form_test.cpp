// The window archive over the shipped archives: the detail pages following a double window,
// the frame material and the glazing kind, the row computed once per change, the pickers, the
// tree verbs, the project's copy of one type computed on its element, replace mode, and the
// chosen types appended to a room with the bridge wizard on the bridge they bring.

#include "ui_prova.h"

#include "archives/envelope/windows/infissi_archivio.h"
#include "archives/envelope/common/scelta_valore_archivi.h"
#include "archives/envelope/ui/prospetti_infissi_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/trova_form.h"
#include "archives/envelope/ui/wizard_pt_form.h"
#include "calc/routines/windows/componenti_infisso.h"
#include "platform/db/query.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_write.h"
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "support/righe_prova.h"
#include "support/senza_sovrapposizioni.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Exercises the window archive on a small tree, one category with one type, in the shared archives
// that the base fixture prepares. A test opens the form, goes to a row, acts on its bound controls
// or menu actions, and then compares the row, the visible groups and the form's count of
// recalculations. That count is compared with a reading taken just before the action, since
// earlier steps compute as well. The derived fixture adds a project with a room for the copy,
// replace and append paths.
class InfissiFormTest : public ArchiviUiProva {
protected:
    // The category goes in first, because NuovoTipo takes its id as the parent of the type.
    void SetUp() override
    {
        ArchiviUiProva::SetUp();
        db::Table t(archivi, QStringLiteral("INFISSI"));
        t.open();
        categoria = AggiungiRigaProva(t, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Finestre"}, {"SELEZIONATO", -1}});
        tipo = NuovoTipo(t, "INF.001");
    }

    // Adds a type under the category and returns its id. The given values are written after the
    // defaults, so they win over them.
    qint64 NuovoTipo(db::Table &t, const char *codice, ValoriProva valori = {})
    {
        t.append();
        t.field("TIPO").setInteger(1);
        t.field("PADRE").setInteger(categoria);
        t.field("CODICE").setString(QLatin1String(codice));
        t.field("DESCRIZIONEBREVE").setString(QStringLiteral("Finestra ") + QLatin1String(codice));
        t.field("SELEZIONATO").setInteger(0);
        ValoriNuovoInfisso(t);
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
        // The order number repeats the row's id, which is read once the row is posted; hence the
        // second edit and post.
        const qint64 id = t.field("IDUNICO").asInteger();
        t.edit();
        t.field("ORDINE").setInteger(id);
        t.post();
        return id;
    }

    // Returns the form not yet shown, so that a test can set its project, mode and codes before
    // Attiva shows it.
    std::unique_ptr<TTabellaInfissiForm> Apri(bool selezione = false)
    {
        auto f = std::make_unique<TTabellaInfissiForm>();
        f->lSelezione = selezione;
        return f;
    }
    // Brings both the table and the tree to one row. The branches are opened first, so that the
    // line of a nested type is there to take the focus.
    static void Vai(TTabellaInfissiForm &f, qint64 id)
    {
        ASSERT_TRUE(f.DBISAMTableINFISSI.locate(QStringLiteral("IDUNICO"), id));
        f.cxDBTreeListINFISSI->expandAll();
        f.cxDBTreeListINFISSI->focusKey(id);
    }
    // The user's choice of the line of that value in a list bound to the row.
    static void Scegli(ui::DbComboBox *c, const QVariant &valore)
    {
        // Looks the line up by the value stored in the row, not by its text or position; a value
        // missing from the list fails here instead of clearing the choice.
        const int i = c->findValue(valore);
        ASSERT_GE(i, 0) << valore.toString().toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Finds a menu action by its exact text and gives a null pointer when there is none.
    static QAction *Voce(QWidget &f, const QString &testo)
    {
        for (QAction *a : f.findChildren<QAction *>())
            if (a->text() == testo)
                return a;
        return nullptr;
    }
    static double Valore(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }

    qint64 categoria = 0, tipo = 0;
    TTrovaForm trova;
};

TEST_F(InfissiFormTest, ADoubleWindowShowsItsOuterPanelsAndTheDeclaredFrameTakesUfInPlaceOfUw)
{
    auto f = Apri();
    Attiva(*f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Archivio componenti finestrati (UNI EN ISO 10077-1)"));
    Vai(*f, tipo);
    // Value 3 is the frame declared by the maker, which has a page of its own.
    Scegli(f->cxDBCombo.value(QStringLiteral("TIPOCALCOLOTELAIO")), 3);
    EXPECT_EQ(f->PageControlTELAIO->currentIndex(), kPaginaDichiarato);
    // One edit serves two fields: on a single window it holds the Uw of the whole window, on a
    // double one the Uf of the inner frame.
    EXPECT_EQ(f->cxDBEditDICHIARATO->link().fieldName(), QStringLiteral("CONDUTTIVITATERMICA"));
    EXPECT_EQ(f->LabelSIMBOLODICHIARATO->text(), QStringLiteral(" Uw"));
    // In these pairs of groups index 0 is the inner, or only, window and index 1 the outer one.
    EXPECT_TRUE(f->GroupBoxTELAIO[1]->isHidden() && f->GroupBoxSTRUTTURA[1]->isHidden() && f->PanelINTERCAPEDINE->isHidden());

    const int prima = f->Ricalcoli();
    QTest::mouseClick(f->cxDBCheckBoxINFISSODOPPIO, Qt::LeftButton);
    db::Table &t = f->DBISAMTableINFISSI;
    EXPECT_TRUE(t.field("INFISSODOPPIO").asBool());
    EXPECT_FALSE(t.editing());
    // The tick changes the row and rebinds controls, yet it must lead to exactly one computation.
    EXPECT_EQ(f->Ricalcoli(), prima + 1);
    for (const auto *gruppi : {&f->GroupBoxSTRUTTURA, &f->GroupBoxDICHIARATO, &f->GroupBoxTELAIO, &f->GroupBoxTELAIOAPPENDICE,
                               &f->GroupBoxVETRO, &f->GroupBoxVETROAPPENDICE, &f->GroupBoxVETRODICHIARATO, &f->GroupBoxPANNELLO})
        EXPECT_FALSE((*gruppi)[1]->isHidden()) << (*gruppi)[1]->title().toStdString();
    EXPECT_FALSE(f->PanelINTERCAPEDINE->isHidden());
    EXPECT_FALSE(f->GroupBoxTELAIODICHIARATOEXT->isHidden());
    EXPECT_TRUE(f->cxDBCombo.value(QStringLiteral("PATTERNVETROEXT"))->isEnabled());
    EXPECT_EQ(f->cxDBEditDICHIARATO->link().fieldName(), QStringLiteral("COEFTRASMITTANZATELAIO"));
    EXPECT_EQ(f->LabelSIMBOLODICHIARATO->text(), QStringLiteral(" Uf"));
    EXPECT_EQ(f->GroupBoxTELAIO[0]->title(), QStringLiteral(" Telaio infisso interno: "));
    EXPECT_EQ(f->ItemVEDIINFISSO->text(), QStringLiteral("Vedi infisso interno ..."));
    EXPECT_TRUE(f->ItemVEDIESTERNO->isVisible());

    // the typed frame value is the inner frame's Uf now
    f->PageControlDETTAGLIO->setCurrentWidget(f->TabSheetTELAIO);
    f->cxDBEditDICHIARATO->setFocus();
    // The old text is selected so that the typed one replaces it; the decimal comma is stored as
    // 1.6.
    f->cxDBEditDICHIARATO->selectAll();
    QTest::keyClicks(f->cxDBEditDICHIARATO, QStringLiteral("1,6"));
    QTest::keyClick(f->cxDBEditDICHIARATO, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Valore(t, "COEFTRASMITTANZATELAIO"), 1.6);
    // a frame that loses no heat, or gains it, is refused
    {
        QStringList errori;
        // This local name hides the counter of the same name and keeps the reporter in use before.
        // It must be put back before the block ends, because the lambda refers to the local list
        // of errors.
        const ui::ErrorReporter prima = ui::setErrorReporter([&errori](const QString &e) { errori << e; });
        f->cxDBEditDICHIARATO->selectAll();
        QTest::keyClicks(f->cxDBEditDICHIARATO, QStringLiteral("-0,5"));
        QTest::keyClick(f->cxDBEditDICHIARATO, Qt::Key_Return);
        ui::setErrorReporter(prima);
        // The refused number never reaches the row, which still has 1.6, and the user gets one
        // message.
        EXPECT_DOUBLE_EQ(Valore(t, "COEFTRASMITTANZATELAIO"), 1.6);
        EXPECT_EQ(errori, QStringList{QStringLiteral("Il valore di \"Trasmittanza dichiarata\" deve essere maggiore di zero")});
        f->cxDBEditDICHIARATO->selectAll();
        QTest::keyClicks(f->cxDBEditDICHIARATO, QStringLiteral("1,6"));
        QTest::keyClick(f->cxDBEditDICHIARATO, Qt::Key_Return);
    }

    f->PageControlDETTAGLIO->setCurrentWidget(f->TabSheetGENERALI);
    // The second click must undo all that the first one showed, including the titles and the field
    // behind the edit.
    QTest::mouseClick(f->cxDBCheckBoxINFISSODOPPIO, Qt::LeftButton);
    EXPECT_TRUE(f->GroupBoxTELAIO[1]->isHidden());
    EXPECT_EQ(f->cxDBEditDICHIARATO->link().fieldName(), QStringLiteral("CONDUTTIVITATERMICA"));
    EXPECT_EQ(f->GroupBoxTELAIO[0]->title(), QStringLiteral(" Telaio infisso: "));
    EXPECT_EQ(f->GroupBoxVETRO[0]->title(), QStringLiteral(" Vetro infisso: "));
    EXPECT_EQ(f->GroupBoxSTRUTTURA[0]->title(), QStringLiteral(" Struttura infisso : "));
    EXPECT_EQ(f->ItemVEDIINFISSO->text(), QStringLiteral("Vedi infisso ..."));
    EXPECT_FALSE(f->ItemVEDIESTERNO->isVisible());
    // Edits made in the archive outside the selection mode leave this answer to the caller, though
    // nothing was chosen.
    EXPECT_EQ(f->cResult, QStringLiteral("VERO"));
}

TEST_F(InfissiFormTest, AThermallyBrokenMetalFrameShowsItsSectionsWithD1AloneAndTheAreasForItsSections)
{
    auto f = Apri();
    Attiva(*f);
    Vai(*f, tipo);
    f->PageControlDETTAGLIO->setCurrentWidget(f->TabSheetTELAIO);
    // Asks the control at the moment of the call, so the same helper serves before and after each
    // choice.
    const auto abilitato = [&f](const char *campo) { return f->cxDBEdit.value(QLatin1String(campo))->isEnabled(); };
    Scegli(f->cxDBCombo.value(QStringLiteral("MATERIALETELAIO")), 1);
    EXPECT_FALSE(f->cxDBComboBoxSEZIONILEGNO[0]->isHidden());
    EXPECT_TRUE(abilitato("TIPOTELAIODIM2")) << "wood section 1: d1 and d2";

    const int prima = f->Ricalcoli();
    // Going from wood to this metal swaps the two section lists and disables dimensions, all
    // within one recalculation.
    Scegli(f->cxDBCombo.value(QStringLiteral("MATERIALETELAIO")), 3);
    EXPECT_EQ(f->Ricalcoli(), prima + 1);
    EXPECT_TRUE(f->cxDBComboBoxSEZIONILEGNO[0]->isHidden());
    EXPECT_FALSE(f->cxDBComboBoxSEZIONIMETALLO[0]->isHidden());
    EXPECT_TRUE(abilitato("TIPOTELAIODIM1"));
    // The first metal section needs d1 alone; the areas stay closed too until a section that uses
    // them is chosen.
    for (const char *campo : {"TIPOTELAIODIM2", "TIPOTELAIODIM3", "TIPOTELAIODIM4", "TELAIOAREA_ADI", "TELAIOAREA_AFE"})
        EXPECT_FALSE(abilitato(campo)) << campo;

    Scegli(f->cxDBComboBoxSEZIONIMETALLO[0], 7);
    // The count is still measured from before the material was chosen: one for the material, one
    // for the section.
    EXPECT_EQ(f->Ricalcoli(), prima + 2);
    for (const char *campo : {"TELAIOAREA_ADI", "TELAIOAREA_ADE", "TELAIOAREA_AFI", "TELAIOAREA_AFE"})
        EXPECT_TRUE(abilitato(campo)) << campo;
    EXPECT_FALSE(abilitato("TIPOTELAIODIM2"));

    Scegli(f->cxDBCombo.value(QStringLiteral("MATERIALETELAIO")), 6);
    // The parent is checked, since PVC hides the whole box and not just one of its two lists.
    EXPECT_TRUE(f->cxDBComboBoxSEZIONIMETALLO[0]->parentWidget()->isHidden()) << "PVC: no section";
    EXPECT_FALSE(abilitato("TIPOTELAIODIM1"));
}

// Every frame material shows its whole name in the list, the two PVC profiles that differ only
// in their last word among them, on the inner frame of a double window too.
TEST_F(InfissiFormTest, EveryFrameMaterialShowsItsWholeName)
{
    db::Table t(archivi, QStringLiteral("INFISSI"));
    t.open();
    // The type is added before the form opens, so the form finds it when it loads its rows.
    const qint64 doppia = NuovoTipo(t, "INF.002", {{"INFISSODOPPIO", true}});
    auto f = Apri();
    Attiva(*f);
    Vai(*f, doppia);
    f->PageControlDETTAGLIO->setCurrentWidget(f->TabSheetTELAIO);
    for (const char *campo : {"MATERIALETELAIO", "MATERIALETELAIOEXT"}) {
        SCOPED_TRACE(campo);
        QComboBox *c = f->cxDBCombo.value(QLatin1String(campo));
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->count(), 7);
        EXPECT_EQ(c->itemText(6), QStringLiteral("PVC profilo vuoto con tre camere"));
        for (int i = 0; i < c->count(); ++i) {
            c->setCurrentIndex(i);
            // Pending layout events are handled before measuring, or the width could belong to the
            // state before the change.
            QCoreApplication::processEvents();
            QStyleOptionComboBox opzioni;
            opzioni.initFrom(c);
            opzioni.currentText = c->currentText();
            // The style gives the part of the combo left for text, without the frame and the
            // arrow; the total width of the control would make the check pass for names that are
            // cut.
            const QRect testo = c->style()->subControlRect(QStyle::CC_ComboBox, &opzioni, QStyle::SC_ComboBoxEditField, c);
            EXPECT_GE(testo.width(), c->fontMetrics().horizontalAdvance(c->itemText(i))) << c->itemText(i).toStdString();
        }
    }
}

// A wooden frame computed by UNI 10077-1 over an empty frame table warns that its material is
// not there; the maker's value chosen instead, the row is computed again and the warning goes.
// (The glazing by the maker's value too, as its cavity table ships empty as well.)
TEST_F(InfissiFormTest, TheFrameWarningGoesOnceTheMakersValueIsChosen)
{
    auto f = Apri();
    Attiva(*f);
    Vai(*f, tipo);
    // With the glazing out of the calculation, a message shown below can be put down to the frame.
    Scegli(f->cxDBCombo.value(QStringLiteral("TIPOCALCOLOVETRO")), 3);
    Scegli(f->cxDBCombo.value(QStringLiteral("TIPOCALCOLOTELAIO")), 1);
    Scegli(f->cxDBCombo.value(QStringLiteral("MATERIALETELAIO")), 1);
    ASSERT_TRUE(f->LabelMESSAGGI->isVisible()) << "the shipped frame table is empty";
    EXPECT_TRUE(f->LabelMESSAGGI->text().contains(QStringLiteral("nella tabella delle trasmittanze dei telai")))
        << f->LabelMESSAGGI->text().toStdString();

    const int prima = f->Ricalcoli();
    // The label has to be cleared by the new computation itself; the test neither reopens the form
    // nor moves to another row.
    Scegli(f->cxDBCombo.value(QStringLiteral("TIPOCALCOLOTELAIO")), 3);
    EXPECT_EQ(f->Ricalcoli(), prima + 1);
    EXPECT_FALSE(f->LabelMESSAGGI->isVisible()) << f->LabelMESSAGGI->text().toStdString();
}

// Every page of the detail, for a single window and for a double one, lays its controls out
// side by side, none over another (the frame factor's explanation once sat on its value).
TEST_F(InfissiFormTest, EveryPageOfTheDetailLaysOutItsControlsWithoutOverlaps)
{
    db::Table t(archivi, QStringLiteral("INFISSI"));
    t.open();
    // Two sashes on both the inner and the outer window bring in the controls that a single sash
    // leaves disabled.
    const qint64 doppia = NuovoTipo(t, "INF.002", {{"INFISSODOPPIO", true}, {"NUMEROANTE", 2}, {"NUMEROANTEEXT", 2}});
    auto f = Apri();
    f->resize(1366, 740);
    Attiva(*f);
    for (const qint64 id : {tipo, doppia}) {
        Vai(*f, id);
        for (int i = 0; i < f->PageControlDETTAGLIO->count(); ++i) {
            // Which tabs are shown depends on the form's state, and a hidden page has no layout
            // worth checking.
            if (!f->PageControlDETTAGLIO->isTabVisible(i))
                continue;
            f->PageControlDETTAGLIO->setCurrentIndex(i);
            // The row id and the tab's title go into the name, so a failure tells which window and
            // page it belongs to.
            const std::string nome = "infissi_" + std::to_string(id) + "_" + f->PageControlDETTAGLIO->tabText(i).toStdString();
            SenzaSovrapposizioni(*f, nome.c_str());
        }
    }
}

TEST_F(InfissiFormTest, ASecondSashComputesTheRowOnceAndEnablesTheCentralPieceAnOuterDoubleGlazingItsPanes)
{
    auto f = Apri();
    Attiva(*f);
    Vai(*f, tipo);
    db::Table &t = f->DBISAMTableINFISSI;
    f->PageControlDETTAGLIO->setCurrentWidget(f->TabSheetSTRUTTURA);
    EXPECT_FALSE(f->cxDBEdit.value(QStringLiteral("DIMTELAIOCENTRALE"))->isEnabled());
    const int prima = f->Ricalcoli();
    // The recalculation writes its results into the same row whose changes start it, so without a
    // guard this single step would count more than once.
    f->cxDBSpin.value(QStringLiteral("NUMEROANTE"))->stepBy(1);
    EXPECT_EQ(t.field("NUMEROANTE").asInteger(), 2);
    EXPECT_EQ(f->Ricalcoli(), prima + 1) << "the recalculation's own writes start no second one";
    EXPECT_TRUE(f->cxDBEdit.value(QStringLiteral("DIMTELAIOCENTRALE"))->isEnabled());
    // two sashes of 500 × 1100 mm of glass (frame 100 at the sides and top, 200 at the bottom)
    EXPECT_NEAR(Valore(t, "PERIMETROVETRO"), 2 * 2 * (0.5 + 1.1), 1e-9);
    // The glass is 1200 - 2 · 100 = 1000 mm wide in all and 1400 - 100 - 200 = 1100 mm high. A
    // second sash leaves the area at 1.1 m², while the perimeter grows from 2 · (1.0 + 1.1) = 4.2
    // m to 6.4 m.
    EXPECT_NEAR(Valore(t, "SUPERFICIEVETRO"), 1.1, 1e-9);

    // an outer window whose glazing becomes double
    t.edit();
    t.field("INFISSODOPPIO").setBool(true);
    t.field("TIPOVETROEXT").setString(QStringLiteral("Singolo"));
    t.post();
    // The row was changed through the table and not through the controls, so the test asks for the
    // groups to be brought in line with it.
    f->AggiornaAspettoInfisso();
    EXPECT_FALSE(f->GroupBoxDOPPIOVETRO[1]->isEnabled());
    f->PageControlDETTAGLIO->setCurrentWidget(f->TabSheetVETRO);
    // The combo is found by object name inside the outer glazing group, index 1.
    Scegli(f->GroupBoxVETRO[1]->findChild<ui::DbComboBox *>(QStringLiteral("cxDBComboBoxTIPOVETROEXT")),
           QStringLiteral("Doppio"));
    EXPECT_TRUE(f->GroupBoxDOPPIOVETRO[1]->isEnabled());
    EXPECT_FALSE(f->GroupBoxTRIPLOVETRO[1]->isEnabled());
    // A double glazing has one cavity, so the first resistance is shown and the second stays
    // hidden until the glazing is triple.
    EXPECT_FALSE(f->cxDBEdit.value(QStringLiteral("RESISTENZAINTERCAPVETRO1EXT"))->isHidden());
    EXPECT_TRUE(f->cxDBEdit.value(QStringLiteral("RESISTENZAINTERCAPVETRO2EXT"))->isHidden());
    // The three are the sash, the posted row and the glazing. The two fields posted together count
    // as one.
    EXPECT_EQ(f->Ricalcoli(), prima + 3) << "the double window posted, then its glazing chosen";
}

TEST_F(InfissiFormTest, APickerClosedLeavesUfAndUgAChoiceWritesTheValueAndOnlyPreselectsTheSharedKey)
{
    const qint64 legno = AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC2"), {{"DESCRIZIONE", "Legno"}, {"TRASMITTANZA", 1.8}});
    const qint64 metallo =
        AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC2"), {{"DESCRIZIONE", "Metallo"}, {"TRASMITTANZA", 5.9}});
    (void)legno;
    auto f = Apri();
    Attiva(*f);
    Vai(*f, tipo);
    db::Table &t = f->DBISAMTableINFISSI;
    // Everything the pickers start from is posted before the counter is read, as a post computes
    // the row.
    t.edit();
    t.field("INFISSODOPPIO").setBool(true);
    t.field("TIPOCALCOLOTELAIO").setInteger(2);
    t.field("TIPOCALCOLOVETRO").setInteger(2);
    t.field("COEFTRASMITTANZATELAIOEXT").setDouble(2.4);
    t.field("COEFTRASMITTANZAVETRO").setDouble(1.4);
    t.post();
    const int prima = f->Ricalcoli();
    // The flag proves that the picker really opened; without it an unchanged value would pass even
    // if the call did nothing.
    bool visto = false;
    QuandoModale<TPrelevaUGPROSPETTOC1Form>([](TPrelevaUGPROSPETTOC1Form &d) { d.reject(); }, &visto);
    f->ScegliUg(kFinestraInterna);
    EXPECT_TRUE(visto);
    EXPECT_DOUBLE_EQ(Valore(t, "COEFTRASMITTANZAVETRO"), 1.4);
    QuandoModale<TTabellaUFProspettoC2Form>([](TTabellaUFProspettoC2Form &d) { d.reject(); });
    f->ScegliUf(kFinestraEsterna);
    EXPECT_DOUBLE_EQ(Valore(t, "COEFTRASMITTANZATELAIOEXT"), 2.4);
    EXPECT_EQ(f->Ricalcoli(), prima) << "nothing chosen, nothing computed";

    QuandoModale<TTabellaUFProspettoC2Form>([](TTabellaUFProspettoC2Form &d) {
        // Both the grid's selection and the table's cursor go to the second row, the metal one, so
        // the two agree when "Ok" is pressed.
        d.cxGridPROSPETTOC2->selectRow(1, false);
        d.DBISAMTablePROSPETTOC2.last();
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    });
    f->ScegliUf(kFinestraEsterna);
    EXPECT_DOUBLE_EQ(Valore(t, "COEFTRASMITTANZATELAIOEXT"), 5.9);
    // The row's id is remembered in one field for the inner and the outer frame alike, whereas the
    // value 5.9 goes to the outer frame's own field.
    EXPECT_EQ(t.field("PROSPETTOC2ID").asInteger(), metallo);
    EXPECT_EQ(f->Ricalcoli(), prima + 1);
    EXPECT_FALSE(t.editing());
    // the inner picker opens on the row the outer one chose: the key only preselects it
    qint64 aperto = 0;
    QuandoModale<TTabellaUFProspettoC2Form>([&aperto](TTabellaUFProspettoC2Form &d) {
        aperto = d.DBISAMTablePROSPETTOC2.field("IDUNICO").asInteger();
        d.reject();
    });
    f->ScegliUf(kFinestraInterna);
    EXPECT_EQ(aperto, metallo);
    // Opening on the metal row and closing again writes nothing: had the shared key counted as a
    // choice, 5.9 would be here.
    EXPECT_TRUE(t.field("COEFTRASMITTANZATELAIO").isNull()) << "the inner frame keeps its own value";
}

TEST_F(InfissiFormTest, TheSolarTransmittancePickedIsRoundedAndStartsNoRecalculation)
{
    // The test registers its own picker and keeps the one it replaces. It checks that list 30 is
    // asked for with the present 0.7, then answers 0.6749, which is stored with two decimals as
    // 0.67.
    const ScegliValoreArchivi precedente = RegistraScegliValoreArchivi([](int tipoLista, double &valore) {
        EXPECT_EQ(tipoLista, 30);
        EXPECT_DOUBLE_EQ(valore, 0.7);
        valore = 0.6749;
        return true;
    });
    auto f = Apri();
    Attiva(*f);
    Vai(*f, tipo);
    const int prima = f->Ricalcoli();
    f->ScegliTrasmissioneSolare();
    EXPECT_DOUBLE_EQ(Valore(f->DBISAMTableINFISSI, "TRASMISSIONESOLAREVETRO"), 0.67);
    EXPECT_EQ(f->Ricalcoli(), prima);
    // The field's change handler must be there after the write: left detached, later edits of this
    // field would go unnoticed.
    EXPECT_TRUE(static_cast<bool>(f->DBISAMTableINFISSI.onChange(QStringLiteral("TRASMISSIONESOLAREVETRO")))) << "attached again";
    // A picker that returns false means nothing was chosen, so the value from the first call
    // stays.
    RegistraScegliValoreArchivi([](int, double &) { return false; });
    f->ScegliTrasmissioneSolare();
    EXPECT_DOUBLE_EQ(Valore(f->DBISAMTableINFISSI, "TRASMISSIONESOLAREVETRO"), 0.67);
    // The registration outlives the form and this test, so the former picker must be restored for
    // whoever asks next.
    RegistraScegliValoreArchivi(precedente);

    // The confirmation is queued now and used by EmissivitaDefault; the 0.2 written in between
    // shows that the default really replaces a value.
    messaggi.answer(Button::Ok);
    f->DBISAMTableINFISSI.edit();
    f->DBISAMTableINFISSI.field("EMISSIVITARADIAZIONIVETRI").setDouble(0.2);
    f->DBISAMTableINFISSI.post();
    f->EmissivitaDefault();
    EXPECT_DOUBLE_EQ(Valore(f->DBISAMTableINFISSI, "EMISSIVITARADIAZIONIVETRI"), 0.837);
}

TEST_F(InfissiFormTest, ANewTypeGoesIntoTheCategoryOrBesideTheTypeComputedOnceADuplicatedCategoryNothing)
{
    auto f = Apri();
    Attiva(*f);
    Vai(*f, categoria);
    EXPECT_TRUE(f->PageControlDETTAGLIO->isHidden()) << "a category has no detail";
    QAction *nuovo = Voce(*f, QStringLiteral("Nuovo infisso"));
    ASSERT_NE(nuovo, nullptr);
    db::Table &t = f->DBISAMTableINFISSI;
    // A cancelled name leaves no row behind, so the number of rows is taken before the action and
    // compared after it.
    messaggi.cancelText();
    const int righe = t.recordCount();
    nuovo->trigger();
    EXPECT_EQ(t.recordCount(), righe) << "cancelled";

    // The counter is read again before each action, because moving between rows and the earlier
    // actions are not part of what is checked.
    int prima = f->Ricalcoli();
    messaggi.answerText(QStringLiteral("Porta finestra"));
    nuovo->trigger();
    ASSERT_EQ(t.recordCount(), righe + 1);
    EXPECT_EQ(messaggi.messages().back().title, QStringLiteral("Nuovo Infisso"));
    EXPECT_EQ(messaggi.messages().back().text, QStringLiteral("Digitare il nome del nuovo infisso: "));
    EXPECT_EQ(t.field("PADRE").asInteger(), categoria);
    EXPECT_EQ(t.field("ORDINE").asInteger(), t.field("IDUNICO").asInteger());
    EXPECT_EQ(t.field("DESCRIZIONEBREVE").asString(), QStringLiteral("Porta finestra"));
    EXPECT_EQ(t.field("DESCRIZIONEESTESA").asString(), QStringLiteral("Porta finestra"));
    // The code follows the one taken by the fixture's type: INF.001 exists, so the new type gets
    // INF.002.
    EXPECT_EQ(t.field("CODICE").asString(), QStringLiteral("INF.002"));
    EXPECT_EQ(f->Ricalcoli(), prima + 1);
    // The glass measures (1200 - 2 · 100) × (1400 - 100 - 200) mm, that is 1.0 · 1.1 = 1.1 m².
    EXPECT_NEAR(Valore(t, "SUPERFICIEVETRO"), 1.1, 1e-9) << "computed: 1200 × 1400 mm less the frame";
    EXPECT_FALSE(f->PageControlDETTAGLIO->isHidden());

    prima = f->Ricalcoli();
    messaggi.answerText(QStringLiteral("Finestra a nastro"));
    nuovo->trigger();
    // The cursor was on the type just made, and a type is no parent: the new row takes that type's
    // PADRE and becomes its sibling.
    EXPECT_EQ(t.field("PADRE").asInteger(), categoria) << "beside the type, in its category";
    EXPECT_EQ(f->Ricalcoli(), prima + 1);

    Vai(*f, categoria);
    const int tutte = t.recordCount();
    // On a category the action does nothing at all, and the cursor stays where it was.
    Voce(*f, QStringLiteral("Duplica"))->trigger();
    EXPECT_EQ(t.recordCount(), tutte);
    EXPECT_EQ(t.field("IDUNICO").asInteger(), categoria);

    Vai(*f, tipo);
    prima = f->Ricalcoli();
    Voce(*f, QStringLiteral("Duplica"))->trigger();
    EXPECT_EQ(t.recordCount(), tutte + 1);
    EXPECT_EQ(t.field("DESCRIZIONEBREVE").asString(), QStringLiteral("Finestra INF.001 (copia)"));
    // The copy adds one row and leaves the counter alone, in contrast with a new type, which is
    // computed once.
    EXPECT_EQ(f->Ricalcoli(), prima) << "a copy is not computed";

    // The name is queued before the action that asks for it, and the category is focused in
    // between because the duplicate had become the current row.
    messaggi.answerText(QStringLiteral("Serramenti in PVC"));
    Vai(*f, categoria);
    Voce(*f, QStringLiteral("Rinomina"))->trigger();
    EXPECT_EQ(t.field("DESCRIZIONEBREVE").asString(), QStringLiteral("Serramenti in PVC"));
    EXPECT_EQ(messaggi.messages().back().title, QStringLiteral("Rinomina infisso"));
}

TEST_F(InfissiFormTest, TheBridgeListOffersEveryBridgeWhenNoCategoryMentionsWindows)
{
    db::Table ponti(archivi, QStringLiteral("PONTITERMICI"));
    ponti.open();
    // The only category added is about corners, so no category of this test names windows and the
    // list has nothing to narrow itself by.
    const qint64 angoli = AggiungiRigaProva(ponti, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Angoli"}});
    AggiungiRigaProva(ponti, {{"TIPO", 1}, {"PADRE", angoli}, {"CODICE", "PTR.401"}, {"DESCRIZIONEBREVE", "Angolo"}});
    // The expected number is counted in the archive instead of written here, so bridges already
    // present there are included.
    db::Query q(archivi, QStringLiteral("SELECT COUNT(*) AS N FROM PONTITERMICI WHERE TIPO = 1"));
    q.open();
    const int tutti = int(q.field(QStringLiteral("N")).asInteger());
    auto f = Apri();
    Attiva(*f);
    EXPECT_EQ(f->cxDBCombo.value(QStringLiteral("CODICEPONTETERMICO"))->count(), tutti);
}

// A new project over the same shared archives, its tree on one room.
class InfissiProgettoTest : public InfissiFormTest {
protected:
    // The shared archives are filled before the project opens; then the project gets a room and an
    // outside coefficient of its own.
    void SetUp() override
    {
        InfissiFormTest::SetUp();
        ApriPraticaDiProva(QStringLiteral("InfissiTest"));
        vano = VanoDiProva();
        pratica->nAdduttanzaExtStrutture = 23;
    }
    qint64 vano = 0;
};

TEST_F(InfissiProgettoTest, TheProjectsCopyHidesTheTreeAndIsComputedOnItsElementBeforeItShows)
{
    // The copy is stored as 1200 × 1400 mm while the element below measures 1.0 × 2.0 m, so the
    // sizes read later tell which of the two was used.
    const qint64 copia = AggiungiRigaProva(pratica->DBISAMTableINFISSI,
                                           {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "INF.001"}, {"INFISSOCALCOLATO", true},
                                            {"LARGHEZZAINFISSO", 1200}, {"ALTEZZAINFISSO", 1400}, {"NUMEROANTE", 1},
                                            {"DIMTELAIOLATERALE", 100}, {"DIMTELAIOSUPERIORE", 100},
                                            {"DIMTELAIOINFERIORE", 100}, {"TIPOCALCOLOTELAIO", 3},
                                            {"TIPOCALCOLOVETRO", 3}, {"COEFTRASMITTANZAVETRO", 1.0},
                                            {"CONDUTTIVITATERMICA", 1.5}, {"ADDUTTANZAINTERNA", 7.7}});
    (void)copia;
    const qint64 elemento = AggiungiRigaProva(pratica->DBISAMTableELEMENTI,
                                              {{"IDVANO", vano}, {"TIPO", 5}, {"CODICESTRUTTURA", "INF.001"},
                                               {"DIMENSIONE", 1.0}, {"ALTEZZA", 2.0}, {"ORIENTAMENTO", "Sud"}});
    db::Table &dati = pratica->DBISAMTableDATI;
    dati.edit();
    dati.field("TIPOCALCOLOFATTORELUCE").setString(QStringLiteral("2"));  // the daylight factor by another method
    dati.post();
    auto f = Apri();
    // Project, archive, code and element are set before the form is shown, since the type has to
    // be computed on its element by the time it appears.
    f->fPraticaForm = pratica.get();
    f->lArchivioSistema = false;
    f->cCodiceInfisso = QStringLiteral("INF.001");
    f->nIDUnicoElemento = elemento;
    Attiva(*f);
    db::Table &t = f->DBISAMTableINFISSI;
    // The form's table must be in the project's folder; the shared archive also has an INF.001, so
    // the code alone would not tell the two apart.
    EXPECT_EQ(t.database()->folder(), db::Database::openFolder(pratica->cArchivioPath)->folder());
    EXPECT_FALSE(f->PanelALBERO->isVisible());
    // the element's size went into the type and the type was computed on it
    EXPECT_EQ(t.field("LARGHEZZAINFISSO").asInteger(), 1000);
    // The element is in metres and the type in millimetres: 1.0 m becomes 1000 and 2.0 m becomes
    // 2000.
    EXPECT_EQ(t.field("ALTEZZAINFISSO").asInteger(), 2000);
    // With 100 mm of frame on each side the glass is (1000 - 200) × (2000 - 200) mm, 0.8 · 1.8 =
    // 1.44 m².
    EXPECT_NEAR(Valore(t, "SUPERFICIEVETRO"), 0.8 * 1.8, 1e-9);
    // A cursor of its own reads the element as it is stored, not as the project's open table may
    // still show it.
    db::Table e(db::Database::openFolder(pratica->cArchivioPath), QStringLiteral("ELEMENTI"));
    e.open();
    ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), elemento));
    EXPECT_GT(e.field("DISPERSIONE_PER_K").asDouble(), 0) << "the element's loss is computed before the user sees it";

    EXPECT_TRUE(f->PanelDIMENSIONI->isVisible());
    EXPECT_EQ(static_cast<QVBoxLayout *>(f->TabSheetGENERALI->layout())->indexOf(f->PanelDIMENSIONI), 0);
    // The size belongs to the element here, so it can be seen in the form but not typed.
    EXPECT_TRUE(f->cxDBEdit.value(QStringLiteral("LARGHEZZAINFISSO"))->isReadOnly());
    EXPECT_FALSE(f->PanelADDUTTANZE->isVisible());
    EXPECT_TRUE(f->GroupBoxMURETTO->isHidden() && f->GroupBoxPONTETERMICO->isHidden());
    EXPECT_FALSE(f->PageControlDETTAGLIO->isTabVisible(f->PageControlDETTAGLIO->indexOf(f->TabSheetILLUMINAZIONE)))
        << "no daylight data of windows in this project";
    EXPECT_FALSE(f->cxDBCheckBoxLUCERNARIO->isVisible());
    // An empty list of messages shows that the double click did not even open a question about the
    // code.
    QTest::mouseDClick(f->cxDBTextEditCODICE, Qt::LeftButton);
    EXPECT_TRUE(messaggi.messages().empty()) << "no code change in a project";
}

TEST_F(InfissiProgettoTest, ReplaceModeAnswersOnlyThroughTheButtonAndOnACategoryWithNothing)
{
    // The same steps run on a category, which cannot answer, and on a type, which can.
    for (const bool suCategoria : {true, false}) {
        auto f = Apri(true);
        f->fPraticaForm = pratica.get();
        f->lSostituisci = true;
        Attiva(*f);
        EXPECT_EQ(f->ButtonAPPENDI->text(), QStringLiteral("Sostituisci"));
        // Nothing is ticked, yet the button is enabled: replace mode works on the focused line,
        // whereas the append mode waits for a tick.
        EXPECT_TRUE(f->ButtonAPPENDI->isEnabled());
        Vai(*f, suCategoria ? categoria : tipo);
        // The click lands in the middle of the focused line, so it falls on the row and not on the
        // empty part of the tree.
        QTest::mouseDClick(f->cxDBTreeListINFISSI->viewport(), Qt::LeftButton, {},
                           f->cxDBTreeListINFISSI->visualRect(f->cxDBTreeListINFISSI->currentIndex()).center());
        EXPECT_EQ(f->nSelezionati, 0) << "a double click chooses nothing";
        // An edit gives the answer "VERO" when the archive is opened by itself; in replace mode
        // the answer must come from the button alone, so on a category it stays empty.
        f->DBISAMTableINFISSI.edit();
        f->DBISAMTableINFISSI.field("DESCRIZIONEESTESA").setString(QStringLiteral("ritoccata"));
        f->DBISAMTableINFISSI.post();  // an edit before the choice is no answer
        QTest::mouseClick(f->ButtonAPPENDI, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
        // The prefix "OK -" comes before the code of a type that has just been copied into the
        // project.
        EXPECT_EQ(f->cResult, suCategoria ? QString() : QStringLiteral("OK -INF.001"));
    }
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM INFISSI WHERE CODICE = 'INF.001'"), 1);
    // The form copies the type and hands back its code; it adds no element to the room.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM ELEMENTI"), 0);
}

TEST_F(InfissiProgettoTest, TheTickedTypeIsAppendedToTheRoomAndItsBridgeOpensTheWizard)
{
    db::Table ponti(archivi, QStringLiteral("PONTITERMICI"));
    ponti.open();
    // The formula has a variable, and that is what makes the wizard open when the bridge arrives
    // with its window.
    AggiungiRigaProva(ponti, {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "PTR.110"}, {"DESCRIZIONEBREVE", "Serramento"},
                              {"FORMULAPT", "0.05*VAR1"}, {"DESCPTVAR1", "Spessore"}});
    db::Table t(archivi, QStringLiteral("INFISSI"));
    t.open();
    const qint64 conPonte = NuovoTipo(t, "INF.005", {{"CONSIDERAPONTETERMICO", true}, {"CODICEPONTETERMICO", "PTR.110"}});

    auto f = Apri(true);
    f->fPraticaForm = pratica.get();
    Attiva(*f);
    EXPECT_FALSE(f->ButtonAPPENDI->isEnabled());
    Vai(*f, conPonte);
    f->cxDBTreeListINFISSI->setFocus();
    // The space bar ticks the focused line, so the tree needs the keyboard focus first; the tick
    // is what enables the button.
    QTest::keyClick(f->cxDBTreeListINFISSI, Qt::Key_Space);
    EXPECT_EQ(f->nSelezionati, 1);
    ASSERT_TRUE(f->ButtonAPPENDI->isEnabled());
    QString ponteMostrato;
    bool visto = false;
    QuandoModale<TWizardPTForm>([&ponteMostrato](TWizardPTForm &w) {
        // The wizard works on the project's current element, which at that moment must be the
        // bridge and not the window appended with it.
        ponteMostrato = w.fPraticaForm->DBISAMTableELEMENTI.field("CODICESTRUTTURA").asString();
        w.reject();
    }, &visto);
    QTest::mouseClick(f->ButtonAPPENDI, Qt::LeftButton);
    EXPECT_TRUE(visto) << "the bridge's formula is filled in the wizard";
    EXPECT_EQ(ponteMostrato, QStringLiteral("PTR.110"));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->cResult, QStringLiteral("VERO"));
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM ELEMENTI WHERE TIPO = 5 AND CODICESTRUTTURA = 'INF.005'"), 1);
    // The bridge runs around the window: 2 · (1.2 + 1.4) = 5.2 m. Its row is there although the
    // wizard was dismissed.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM ELEMENTI WHERE TIPO = 6 AND LUNGHEZZAPONTE = 5.2"), 1);
    // The bridge's definition has been copied into the project along with the window that names
    // it.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM PONTITERMICI WHERE CODICE = 'PTR.110'"), 1);
    EXPECT_EQ(pratica->DBISAMTableELEMENTI.recordCount(), 2) << "the room's grid shows them";
}

} // namespace

namespace {

// "Nuovo infisso" starts from a frame whose Uf the archives give: PVC with three chambers (2.0
// W/m²K by EN ISO 10077-1, no table needed) while the shared frame table has no hard wood, hard
// wood when it has; never Uf 0 with a warning.
TEST_F(InfissiFormTest, ANewTypeStartsWithAFrameWhoseUfTheArchivesGive)
{
    // The order of the passes matters: the wood row added in the second one stays in the archive,
    // so the case without wood has to run first.
    for (const bool legno : {false, true}) {
        SCOPED_TRACE(legno);
        if (legno)
            AggiungiRigaProva(archivi, QStringLiteral("TRASMITTANZATELAI"), {{"MATERIALE", 1}, {"SPESSORE", 40}, {"VALORE", 1.8}});
        // A new form for each pass reads the frame table as it is after that pass has prepared it.
        auto f = Apri();
        Attiva(*f);
        Vai(*f, categoria);
        messaggi.answerText(legno ? QStringLiteral("Finestra in legno") : QStringLiteral("Finestra"));
        Voce(*f, QStringLiteral("Nuovo infisso"))->trigger();
        db::Table &t = f->DBISAMTableINFISSI;
        // Material 1 is the wood just added to the table, material 7 the PVC with three chambers.
        EXPECT_EQ(t.field("MATERIALETELAIO").asInteger(), legno ? 1 : 7);
        EXPECT_NEAR(Valore(t, "COEFTRASMITTANZATELAIO"), legno ? 1.8 : 2.0, 1e-9);
        // The Uw of the window has been computed as well, so the type can be used without opening
        // its pages first.
        EXPECT_GT(Valore(t, "CONDUTTIVITATERMICA"), 0.0);
        EXPECT_FALSE(f->LabelMESSAGGI->text().contains(QStringLiteral("telai"))) << f->LabelMESSAGGI->text().toStdString();
    }
}

} // namespace

namespace {

// A single window whose maker declares Uw takes neither Ug nor Uf into it: the glazing page says
// so (Ug stays typed, for the glazing check and the certificate's files); computed frames and
// double windows, whose Uw is made of Ug, do not.
TEST_F(InfissiFormTest, TheGlazingPageSaysWhenUgDoesNotEnterTheWindowsUw)
{
    auto f = Apri();
    Attiva(*f);
    Vai(*f, tipo);
    f->PageControlDETTAGLIO->setCurrentWidget(f->TabSheetVETRO);
    // Each case gives the frame's calculation kind, whether the window is double, and whether the
    // note is expected. The declared kind 3 appears twice, because on a double window the declared
    // value is the frame's Uf and the note has to go.
    const struct {
        int telaio;
        bool doppio, nota;
    } casi[] = {{3, false, true}, {1, false, false}, {2, false, false}, {3, true, false}};
    for (const auto &c : casi) {
        // The trace packs the case into one number: 30 is a single window with a declared frame,
        // 31 the double one.
        SCOPED_TRACE(c.telaio * 10 + c.doppio);
        // The click toggles the box, so it is made only when the row differs from the case; an
        // unconditional click would undo the wanted state.
        if (f->DBISAMTableINFISSI.field("INFISSODOPPIO").asBool() != c.doppio)
            QTest::mouseClick(f->cxDBCheckBoxINFISSODOPPIO, Qt::LeftButton);
        Scegli(f->cxDBCombo.value(QStringLiteral("TIPOCALCOLOTELAIO")), c.telaio);
        EXPECT_EQ(f->LabelNOTAVETRO->isVisibleTo(f.get()), c.nota);
        if (c.nota)
            EXPECT_TRUE(f->LabelNOTAVETRO->text().startsWith(
                QStringLiteral("La trasmittanza complessiva dell'infisso (Uw) è dichiarata dal produttore")));
    }
}

} // namespace
