// The materials archive dialog over the shipped archives, with the shared archive dialog and
// the search dialog it is built on.

#include "ui_prova.h"

#include "archives/envelope/structures/materiali_archivio.h"
#include "archives/envelope/common/posizione_archivio.h"
#include "archives/envelope/ui/tabella_materiali_form.h"
#include "archives/envelope/ui/trova_form.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_write.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"
#include "support/righe_prova.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The structures dialog that asks for layers: its layer table and its own cursors.
class StruttureProva : public StruttureChiamante {
public:
    // The layers are a detail of the structure row, so the order matters: the master table is
    // opened and given one row before the layer table is tied to it through IDUNICO and
    // IDUNICOSTRUTTURA. Without that row a layer would have no structure to belong to.
    explicit StruttureProva(const QString &cartella)
    {
        // the shipped archives have the tables, empty
        const auto db = db::Database::openFolder(cartella);
        strutture.setDatabase(db);
        strutture.setTableName(QStringLiteral("STRUTTUREV"));
        strutture.open();
        AggiungiRigaProva(strutture, {{"TIPO", 1}});
        strati.setDatabase(db);
        strati.setTableName(QStringLiteral("STRATISTRUTTUREV"));
        strati.open();
        strati.setMaster(&strutture, QStringLiteral("IDUNICO"), QStringLiteral("IDUNICOSTRUTTURA"));
        // Kinds run from 1 to 3 and the array from 0, so kind 3 opens in copie[2]. The leading ::
        // on TabellaMateriali picks the free function that gives the table name; without it the
        // member of the same name, which returns a table, would be found first.
        for (int tipo = 1; tipo <= 3; ++tipo) {
            copie[size_t(tipo - 1)].setDatabase(db);
            copie[size_t(tipo - 1)].setTableName(::TabellaMateriali(tipo));
            copie[size_t(tipo - 1)].open();
        }
    }
    // The dialog gets a reference, so the layers it appends or changes land in the same table
    // object the tests read afterwards.
    db::Table &TabellaStrati() override { return strati; }
    // Takes only 1 to 3. A kind of 0 would turn into a huge unsigned index, and operator[] does
    // not check it.
    db::Table &TabellaMateriali(int tipo) override { return copie[size_t(tipo - 1)]; }
    // Both recalculations raise the same counter, so an expected count of 1 means one request in
    // all, whichever of the two was made.
    void RicalcolaStruttura() override { ++ricalcoli; }
    void RicalcolaStrutture() override { ++ricalcoli; }
    db::Table strutture, strati;
    std::array<db::Table, 3> copie;
    int ricalcoli = 0;
};

class MaterialiFormTest : public ArchiviUiProva {
protected:
    // Fills in what the dialog must know before it opens, but does not open it. A test sets any
    // further fields on the result and then calls Attiva. A kind of 0 asks for the selection mode
    // with all three pages.
    std::unique_ptr<TTabellaMaterialiForm> Apri(int tipo, bool sistema = true)
    {
        auto f = std::make_unique<TTabellaMaterialiForm>();
        f->nTipoArchivio = tipo;
        f->lArchivioSistema = sistema;
        // The system archive goes with an empty project path; a project copy is pointed at the
        // test folder.
        f->cPraticaPath = sistema ? QString() : cartella;
        return f;
    }
    static QString Testo(TTabellaMaterialiForm &f, const char *campo)
    {
        // The name must be a key of cxDBEdit, since the editor looked up is used at once with no
        // null test.
        return f.cxDBEdit.value(QLatin1String(campo))->text();
    }
    static bool Riga(TTabellaMaterialiForm &f, const char *campo)
    {
        // isVisibleTo asks whether the editor would show if the dialog did, so the answer depends
        // on what is hidden between the two and not on whether the dialog itself is on screen.
        return f.cxDBEdit.value(QLatin1String(campo))->isVisibleTo(&f);
    }
    // Keeps the menu order and drops separators, so callers can compare the whole list and notice
    // an extra command as well as a missing one.
    static QStringList Voci(QMenu *menu)
    {
        QStringList v;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                v << a->text();
        return v;
    }
    static void Vai(TTabellaMaterialiForm &f, const QString &codice)
    {
        // ASSERT_TRUE leaves only this helper. When the code is not found the test is marked
        // failed but carries on from whatever record the cursor is at.
        ASSERT_TRUE(f.DBISAMTableMATERIALI.locate(QStringLiteral("CODICE"), codice)) << codice.toStdString();
    }
    // As a fixture member it outlives the form each test holds in a local pointer, and the tests
    // look at it directly to see what the form's search keys did.
    TTrovaForm trova;  // made at start-up, as the program does
};

TEST_F(MaterialiFormTest, OneKindOpensItsOwnPageWithItsValues)
{
    auto f = Apri(kTipoMateriali);
    Attiva(*f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tabella dei materiali da costruzione"));
    EXPECT_TRUE(f->cxPageControlMATERIALI->isTabVisible(0));
    EXPECT_FALSE(f->cxPageControlMATERIALI->isTabVisible(1));
    EXPECT_FALSE(f->ButtonAPPENDI->isVisible());
    EXPECT_EQ(f->DBISAMTableMATERIALI.tableName(), QStringLiteral("MATERIALI"));
    EXPECT_FALSE(f->lSelezione);

    Vai(*f, QStringLiteral("MAT.004"));
    EXPECT_EQ(f->cxDBTextEditCODICE->text(), QStringLiteral("MAT.004"));
    EXPECT_EQ(f->cxDBMemoDESCRIZIONEBREVE->toPlainText(), QStringLiteral("Polistirene espanso sinterizzato"));
    // Editors show a decimal comma and a format that depends on the field: four decimals here, two
    // for the density below.
    EXPECT_EQ(Testo(*f, "CONDUTTIVITAUTILE"), QStringLiteral("0,0357"));
    EXPECT_EQ(Testo(*f, "MASSAVOLUMICA"), QStringLiteral("30,00"));
    EXPECT_EQ(Testo(*f, "RESISTENZAVAPORE"), QStringLiteral("48,25"));
    EXPECT_TRUE(f->PanelPROPRIETA->isVisible());
    EXPECT_TRUE(Riga(*f, "CONDUTTIVITAINDICATIVA"));
    EXPECT_FALSE(Riga(*f, "SPESSORE"));
    EXPECT_FALSE(Riga(*f, "RESISTENZAGIUNTO5MM"));
    EXPECT_EQ(f->cxDBTextEditCODICE->focusPolicy(), Qt::NoFocus) << "the code is changed by double click only";
    EXPECT_EQ(f->cxDBEdit.value(QStringLiteral("CONDUTTIVITAUTILE"))->focusPolicy(), Qt::NoFocus);

    // Moving the cursor is enough to switch the panels; nothing is clicked between the material
    // and the category.
    f->DBISAMTableMATERIALI.first();  // a category: no values, no long description
    EXPECT_FALSE(f->PanelPROPRIETA->isVisible());
    EXPECT_FALSE(f->cxDBMemoDESCRIZIONEESTESA->isVisible());
    EXPECT_FALSE(f->cxDBTextEditCODICE->isEnabled());
    EXPECT_EQ(f->cxDBTreeListMATERIALI->model()->index(0, 0).data().toString(), QStringLiteral("Intonaci e malte"));
}

TEST_F(MaterialiFormTest, TypedValuesComputeTheUsefulConductivityAndTheVapourFactor)
{
    auto f = Apri(kTipoMateriali);
    Attiva(*f);
    Vai(*f, QStringLiteral("MAT.002"));
    // Types a value the way a user would and commits it with Return. Selecting everything first
    // makes the new text replace the old one; otherwise the digits would be added to it.
    const auto digita = [&](const char *campo, const char *testo) {
        ui::DbLineEdit *e = f->cxDBEdit.value(QLatin1String(campo));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QLatin1String(testo));  // "." is the decimal separator as typed
        QTest::keyClick(e, Qt::Key_Return);
    };
    // Two entries feed the useful conductivity: 0.5 raised by 20 per cent gives 0.5 * 1.20 = 0.6.
    // The vapour factor follows from the permeability alone, and 386 must give 0.5.
    digita("CONDUTTIVITAINDICATIVA", "0.5");
    digita("MAGGIORAZIONE", "20");
    digita("PERMEABILITA1", "386");
    db::Table &t = f->DBISAMTableMATERIALI;
    EXPECT_FALSE(t.editing()) << "each value posted";
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("CONDUTTIVITAUTILE")).asDouble(), 0.6);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("RESISTENZAVAPORE")).asDouble(), 0.5);
    EXPECT_EQ(Testo(*f, "CONDUTTIVITAUTILE"), QStringLiteral("0,6000"));
    EXPECT_EQ(Testo(*f, "RESISTENZAVAPORE"), QStringLiteral("0,5"));
    // A posted change is reported to the caller through cResult, as the text VERO.
    EXPECT_EQ(f->cResult, QStringLiteral("VERO"));

    // no material has a density of zero or below: refused, naming its caption
    const double densita = t.field(QStringLiteral("MASSAVOLUMICA")).asDouble();
    QStringList errori;
    // The reporter is replaced to collect the messages and the earlier one is kept. It must be put
    // back before errori goes out of scope, because the lambda holds a reference to that local
    // list.
    const ui::ErrorReporter prima = ui::setErrorReporter([&errori](const QString &e) { errori << e; });
    for (const char *v : {"0", "-1200"}) {
        digita("MASSAVOLUMICA", v);
        // A refused value must leave the stored density as it was read before the loop.
        EXPECT_DOUBLE_EQ(t.field(QStringLiteral("MASSAVOLUMICA")).asDouble(), densita) << v;
    }
    ui::setErrorReporter(prima);
    // One message for each of the two refused values, with the caption the user sees in place of
    // the field name.
    EXPECT_EQ(errori, QStringList(2, QStringLiteral("Il valore di \"Massa volumica\" deve essere maggiore di zero")));
    // After two refusals the same editor must still accept a valid value.
    digita("MASSAVOLUMICA", "1200");
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("MASSAVOLUMICA")).asDouble(), 1200);
}

TEST_F(MaterialiFormTest, TheTreeMenuMakesANewMaterialInTheCurrentCategory)
{
    auto f = Apri(kTipoMateriali);
    Attiva(*f);
    auto *menu = f->findChild<ui::PopupMenu *>(QStringLiteral("PopupMenuALBERO"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Voci(menu), (QStringList{"Appendi", "Elimina", "Duplica", "Sposta su", "Sposta giù", "Trova ...",
                                       "Trova il prossimo"}));
    // The current record decides where the new one goes: the category's IDUNICO, 3, must come back
    // as the PADRE of the new material.
    f->DBISAMTableMATERIALI.locate(QStringLiteral("IDUNICO"), 3);  // "Isolanti"
    f->cxDBTreeListMATERIALI->setFocus();
    // The shortcut is sent to the tree itself, which has been given the focus first.
    QTest::keyClick(f->cxDBTreeListMATERIALI, Qt::Key_Insert, Qt::ControlModifier);
    db::Table &t = f->DBISAMTableMATERIALI;
    EXPECT_EQ(t.field(QStringLiteral("CODICE")).asString(), QStringLiteral("MAT.006"));
    EXPECT_EQ(t.field(QStringLiteral("PADRE")).asInteger(), 3);
    // The tree must have moved to the new record too, so its focused key is compared with the
    // table's current IDUNICO.
    EXPECT_EQ(f->cxDBTreeListMATERIALI->focusedKey(), t.field(QStringLiteral("IDUNICO")).asInteger());
    EXPECT_EQ(f->cResult, QStringLiteral("VERO"));
}

TEST_F(MaterialiFormTest, AProjectCopyOffersOnlyTheSearches)
{
    auto f = Apri(kTipoMateriali, false);
    Attiva(*f);
    auto *menu = f->findChild<ui::PopupMenu *>(QStringLiteral("PopupMenuALBERO"));
    ASSERT_NE(menu, nullptr);
    // The list is compared whole, so append, delete, duplicate and the moves must all be absent.
    EXPECT_EQ(Voci(menu), (QStringList{"Trova ...", "Trova il prossimo"}));
}

TEST_F(MaterialiFormTest, PagesOfTheSelectionModeShowTheFieldsOfTheirKind)
{
    // Declared before the form, which keeps its address: locals are destroyed in reverse order, so
    // the form goes first and its pointer never outlives the structures.
    StruttureProva strutture(cartella);
    auto f = Apri(0);
    f->fTabellaStruttureForm = &strutture;
    Attiva(*f);
    // The test never sets lSelezione; it follows from the way the dialog was opened, while a
    // single kind leaves it false.
    EXPECT_TRUE(f->lSelezione);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f->cxPageControlMATERIALI->isTabVisible(i));
    // Page indexes are one below the kinds, so index 2 is kind 3. Changing page also moves
    // DBISAMTableMATERIALI to another table, which is why each search by code comes after the page
    // change.
    f->cxPageControlMATERIALI->setCurrentIndex(2);
    EXPECT_EQ(f->TipoPagina(), kTipoMurature);
    EXPECT_EQ(f->DBISAMTableMATERIALI.tableName(), QStringLiteral("MURATURE"));
    Vai(*f, QStringLiteral("MUR.001"));
    EXPECT_TRUE(Riga(*f, "SPESSORE"));
    EXPECT_TRUE(Riga(*f, "RESISTENZAGIUNTO5MM"));
    EXPECT_FALSE(Riga(*f, "CONDUTTIVITAINDICATIVA"));
    // The caption has no member to reach it by, so all labels are searched by text, leading space
    // included. Visibility counts as well, since a hidden label with the same text must not
    // satisfy the test.
    bool correzione = false;
    for (QLabel *l : f->findChildren<QLabel *>())
        correzione = correzione || (l->text() == QStringLiteral(" Fattore di correzione:") && l->isVisibleTo(f.get()));
    EXPECT_TRUE(correzione) << "the masonry's own caption of MAGGIORAZIONE";
    EXPECT_EQ(Testo(*f, "SPESSORE"), QStringLiteral("300"));
    EXPECT_EQ(Testo(*f, "RESISTENZAGIUNTO5MM"), QStringLiteral("1,6170"));
    f->cxPageControlMATERIALI->setCurrentIndex(1);
    EXPECT_EQ(f->DBISAMTableMATERIALI.tableName(), QStringLiteral("SOLAI"));
    Vai(*f, QStringLiteral("SOL.001"));
    EXPECT_FALSE(Riga(*f, "MAGGIORAZIONE"));
    EXPECT_FALSE(Riga(*f, "RESISTENZAGIUNTO5MM"));
    EXPECT_EQ(Testo(*f, "RESISTENZAGIUNTO12MM"), QStringLiteral("0,3300"));
}

TEST_F(MaterialiFormTest, SelectionModeStartsUntickedAndAppendsTheChosenItemsAsLayers)
{
    // an earlier opening left two items chosen
    for (const char *codice : {"MAT.001", "MAT.003"}) {
        // The marks are written through a separate table object and posted before the dialog
        // exists, so it finds them already stored in the archive.
        db::Table t(archivi, QStringLiteral("MATERIALI"));
        t.open();
        t.locate(QStringLiteral("CODICE"), QLatin1String(codice));
        t.edit();
        t.field(QStringLiteral("SELEZIONATO")).setInteger(1);
        t.post();
    }
    StruttureProva strutture(cartella);
    auto f = Apri(0);
    f->fTabellaStruttureForm = &strutture;
    Attiva(*f);
    EXPECT_EQ(f->nSelezionati, 0);
    EXPECT_FALSE(f->ButtonAPPENDI->isEnabled());
    EXPECT_TRUE(f->ButtonAPPENDI->isVisible());
    // An independent, filtered cursor on the same table checks the stored marks and not just the
    // dialog's own counter. It stays open and is read again after the append.
    db::Table conta(archivi, QStringLiteral("MATERIALI"));
    conta.open();
    conta.setFilter(QStringLiteral("SELEZIONATO = 1"));
    conta.setFiltered(true);
    EXPECT_EQ(conta.recordCount(), 0);

    ui::DbTreeList *albero = f->cxDBTreeListMATERIALI;
    albero->setFocus();
    // Ticked in the reverse of code order on purpose of the check further down: MAT.004 goes
    // first, yet MAT.002 must be the first layer.
    for (const char *codice : {"MAT.004", "MAT.002"}) {
        Vai(*f, QLatin1String(codice));
        QTest::keyClick(albero, Qt::Key_Space);
    }
    f->DBISAMTableMATERIALI.first();
    QTest::keyClick(albero, Qt::Key_Space);  // a category does not count
    EXPECT_EQ(f->nSelezionati, 2);
    EXPECT_TRUE(f->ButtonAPPENDI->isEnabled());
    // The tree finds its items by IDUNICO, and 8 is the one of this material.
    const QModelIndex voce = albero->treeModel()->indexOfKey(8);  // MAT.004
    EXPECT_FALSE(voce.data(Qt::DecorationRole).isNull()) << "a ticked box";

    QTest::mouseClick(f->ButtonAPPENDI, Qt::LeftButton);
    ASSERT_EQ(strutture.strati.recordCount(), 2);
    strutture.strati.first();
    // Layers follow the order of the archive and not the order of ticking.
    EXPECT_EQ(strutture.strati.field(QStringLiteral("CODICESTRATO")).asString(), QStringLiteral("MAT.002"));
    strutture.strati.next();
    EXPECT_EQ(strutture.strati.field(QStringLiteral("CODICESTRATO")).asString(), QStringLiteral("MAT.004"));
    EXPECT_EQ(strutture.strati.field(QStringLiteral("SPESSORE")).asInteger(), 10);
    // Two layers are added but the structure is recalculated once, after the whole append and not
    // for each layer.
    EXPECT_EQ(strutture.ricalcoli, 1);
    EXPECT_TRUE(f->isVisible()) << "the dialog stays open";
    EXPECT_EQ(conta.recordCount(), 0) << "the items are no longer chosen";
}

TEST_F(MaterialiFormTest, TheLayerViewShowsOneItemAndCarriesAConfirmedChangeIntoTheLayers)
{
    StruttureProva strutture(cartella);
    // The layer is tied to the archive by its code alone, and starts from the thickness of 300
    // that MUR.001 has in the archive.
    AggiungiRigaProva(strutture.strati, {{"CODICESTRATO", "MUR.001"}, {"SPESSORE", 300}});
    auto f = Apri(kTipoMurature);
    f->fTabellaStruttureForm = &strutture;
    // A layer code turns the dialog into a view of that one item: it moves to the record and hides
    // the tree. It has to be set before the dialog opens.
    f->cCodiceStrato = QStringLiteral("MUR.001");
    f->lModificabile = true;
    Attiva(*f);
    EXPECT_EQ(f->DBISAMTableMATERIALI.field(QStringLiteral("CODICE")).asString(), QStringLiteral("MUR.001"));
    EXPECT_FALSE(f->PanelALBERO->isVisible());
    EXPECT_FALSE(f->ButtonOPERAZIONI->isVisible());
    EXPECT_FALSE(f->PanelDETTAGLIO->isEnabled());
    EXPECT_TRUE(f->ButtonMODIFICA->isVisible());

    // The detail panel is disabled until this click, and an editor inside a disabled panel could
    // not take the focus, so the click must come before the typing.
    QTest::mouseClick(f->ButtonMODIFICA, Qt::LeftButton);
    EXPECT_EQ(f->ButtonCHIUDI->text(), QStringLiteral("Conferma"));
    EXPECT_FALSE(f->ButtonMODIFICA->isEnabled());
    EXPECT_TRUE(f->PanelDETTAGLIO->isEnabled());
    ui::DbLineEdit *spessore = f->cxDBEdit.value(QStringLiteral("SPESSORE"));
    spessore->setFocus();
    spessore->selectAll();
    QTest::keyClicks(spessore, QStringLiteral("250"));
    // No Return was pressed after 250, so the confirming click must also commit the text still in
    // the editor.
    QTest::mouseClick(f->ButtonCHIUDI, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // The rows are read again before the check, so that it sees what the confirmation stored.
    strutture.strati.refresh();
    strutture.strati.first();
    EXPECT_EQ(strutture.strati.field(QStringLiteral("SPESSORE")).asInteger(), 250);
    // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the layer must hold 1.47
    // itself and not a longer fraction that rounds to it.
    EXPECT_DOUBLE_EQ(strutture.strati.field(QStringLiteral("RESISTENZATERMICA")).asDouble(), 1.47);
    EXPECT_EQ(strutture.ricalcoli, 1);
}

TEST_F(MaterialiFormTest, ALayerViewWithoutChangesHasNoModifyButton)
{
    auto f = Apri(kTipoMateriali);
    f->cCodiceStrato = QStringLiteral("MAT.999");
    f->lModificabile = false;
    Attiva(*f);
    EXPECT_FALSE(f->ButtonMODIFICA->isVisible());
    EXPECT_EQ(f->DBISAMTableMATERIALI.recNo(), 1) << "a code the table lacks: the first record";
}

TEST_F(MaterialiFormTest, AReadOnlyArchiveSaysSoAndChangesNothing)
{
    auto f = Apri(kTipoMateriali);
    // Set before opening, because the message and the title suffix are both produced as the dialog
    // opens.
    f->lSolaLettura = true;
    Attiva(*f);
    EXPECT_EQ(messaggi.texts(), QStringList{TestoArchivioSolaLettura() + QLatin1Char('.')});
    EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" (sola lettura)")));
    // The count is taken before the keys are sent, so that neither Ctrl+Insert nor F7 can add or
    // remove a row unnoticed.
    const int righe = int(archivi->rowCount(QStringLiteral("MATERIALI")));
    f->cxDBTreeListMATERIALI->setFocus();
    QTest::keyClick(f->cxDBTreeListMATERIALI, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(f->cxDBTreeListMATERIALI, Qt::Key_F7);
    EXPECT_EQ(archivi->rowCount(QStringLiteral("MATERIALI")), righe);
    EXPECT_FALSE(f->cxDBEdit.value(QStringLiteral("MASSAVOLUMICA"))->link().canModify());
    EXPECT_TRUE(f->cxDBMemoDESCRIZIONEBREVE->isReadOnly());
}

TEST_F(MaterialiFormTest, TheNextSearchBeforeTheDialogWasEverShownFindsNothingAndShowsIt)
{
    auto f = Apri(kTipoMateriali);
    Attiva(*f);
    Vai(*f, QStringLiteral("MAT.003"));
    f->cxDBTreeListMATERIALI->setFocus();
    // F3 asks for the next match without opening the search dialog. With nothing to find, one
    // message appears, the dialog is shown so that a search can be entered, and the current record
    // stays put.
    QTest::keyClick(f->cxDBTreeListMATERIALI, Qt::Key_F3);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Nessuna corrispondenza trovata.")});
    EXPECT_TRUE(trova.isVisible());
    EXPECT_EQ(f->DBISAMTableMATERIALI.field(QStringLiteral("CODICE")).asString(), QStringLiteral("MAT.003"));
}

TEST_F(MaterialiFormTest, TheSearchDialogFindsFirstAndNextAndTheTreeFollows)
{
    auto f = Apri(kTipoMateriali);
    Attiva(*f);
    f->cxDBTreeListMATERIALI->setFocus();
    QTest::keyClick(f->cxDBTreeListMATERIALI, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(trova.isVisible());
    EXPECT_EQ(trova.windowTitle(), QStringLiteral("Trova voce"));
    EXPECT_EQ(trova.ComboBoxCAMPO->count(), 3);
    EXPECT_EQ(trova.ComboBoxCAMPO->currentText(), QStringLiteral("DESCRIZIONEESTESA"));
    // The search works on the form's own table object, not on a second cursor, so a match moves
    // the form and its tree directly.
    EXPECT_EQ(trova.ricerca.Archivio().tabella, &f->DBISAMTableMATERIALI);
    QTest::keyClicks(trova.EditVALORE, QStringLiteral("malta"));
    // Typed letters are turned to capitals in the editor, so "malta" becomes "MALTA".
    EXPECT_EQ(trova.EditVALORE->text(), QStringLiteral("MALTA"));
    // The dialog starts on the long description, so the field is changed before the first search.
    trova.ComboBoxCAMPO->setCurrentText(QStringLiteral("DESCRIZIONEBREVE"));
    QTest::mouseClick(trova.ButtonPRIMO, Qt::LeftButton);
    db::Table &t = f->DBISAMTableMATERIALI;
    EXPECT_EQ(t.field(QStringLiteral("CODICE")).asString(), QStringLiteral("MAT.002"));
    EXPECT_EQ(f->cxDBTreeListMATERIALI->focusedKey(), t.field(QStringLiteral("IDUNICO")).asInteger());
    EXPECT_TRUE(trova.ButtonSUCCESSIVO->isEnabled());
    // MAT.002 is the only match, so going on from it finds nothing: the user is told and the
    // cursor does not move.
    QTest::mouseClick(trova.ButtonSUCCESSIVO, Qt::LeftButton);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Nessuna corrispondenza trovata.")});
    EXPECT_EQ(t.field(QStringLiteral("CODICE")).asString(), QStringLiteral("MAT.002"));
    EXPECT_TRUE(trova.isVisible()) << "shown again after the message";
    // the next search unseen, from the tree, starts after the last match too
    trova.hide();
    // Emptied so that the later check covers only the search that follows.
    messaggi.clear();
    trova.ComboBoxCAMPO->setCurrentText(QStringLiteral("CODICE"));
    trova.EditVALORE->setText(QStringLiteral("MAT.005"));
    // The search dialog was the last window used, so the form is made active again before its tree
    // takes the focus and the key.
    Attiva(*f);
    f->cxDBTreeListMATERIALI->setFocus();
    QTest::keyClick(f->cxDBTreeListMATERIALI, Qt::Key_F3);
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_EQ(t.field(QStringLiteral("CODICE")).asString(), QStringLiteral("MAT.005"));
    // A successful F3 leaves the search dialog hidden; it comes up only when nothing is found.
    EXPECT_FALSE(trova.isVisible());
}

} // namespace
