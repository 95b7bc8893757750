// The structures archive over the shipped archives: a layered wall of their materials, its
// values computed again as its layers change, a structure entered by hand, the project's copy
// of one structure, and the structures chosen appended to a room of a project.

#include "ui_prova.h"

#include "archives/envelope/common/copia_in_progetto.h"
#include "archives/envelope/structures/strutture_archivio.h"
#include "archives/envelope/ui/comandi_tabelle.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "archives/envelope/ui/trova_form.h"
#include "common/physics/strati.h"
#include "platform/db/query.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_write.h"
#include "platform/ui/popup_menu.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "support/righe_prova.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

// Fixture for the structures dialog. SetUp stores one category and, under it, one wall with three
// layers in the vertical archive; a test then builds the form with Apri, sets what else it needs,
// shows it with Attiva and moves to a row with Vai. The ids kept in categoria and muro are how the
// tests find those two rows again.
class StruttureFormTest : public ArchiviUiProva {
protected:
    void SetUp() override
    {
        // The base fixture runs first because the tables below are opened on archivi, which it
        // provides.
        ArchiviUiProva::SetUp();
        db::Table s(archivi, QStringLiteral("STRUTTUREV"));
        s.open();
        categoria = AggiungiRigaProva(s, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", "Pareti perimetrali"},
                                          {"SELEZIONATO", -1}});
        // The wall's PADRE is the id returned for the category, so the category has to be stored
        // first. The two conductances are the ones ResistenzaMuro adds as 1/7.7 and 1/25; changing
        // them here means changing that formula too.
        muro = AggiungiRigaProva(s, {{"TIPO", 1}, {"PADRE", categoria}, {"CODICE", "STR.001"},
                                     {"DESCRIZIONEBREVE", "Muratura in laterizio isolata"}, {"TIPOLOGIA", "Parete"},
                                     {"STRUTTURACALCOLATA", true}, {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25},
                                     {"TEMPERATURAINTERNA", 20}, {"TEMPERATURAESTERNA", 0}, {"SELEZIONATO", 0}});
        db::Table l(archivi, QStringLiteral("STRATISTRUTTUREV"));
        l.open();
        // From the inside to the outside, thickness in millimetres: 15 + 300 + 80 = 395, the total
        // the tests look for under the section.
        const std::pair<const char *, int> strati[] = {{"MAT.001", 15}, {"MUR.001", 300}, {"MAT.004", 80}};
        for (const auto &[codice, spessore] : strati) {
            const QString c = QLatin1String(codice);
            // The code's prefix chooses the archive the layer's data comes from: MUR.001 is looked
            // up in MURATURE, MAT.001 and MAT.004 in MATERIALI.
            db::Table archivio(archivi, c.startsWith(QLatin1String("MUR.")) ? QStringLiteral("MURATURE")
                                                                               : QStringLiteral("MATERIALI"));
            archivio.open();
            l.append();
            l.field("IDUNICOSTRUTTURA").setInteger(muro);
            l.field("CODICESTRATO").setString(c);
            l.field("SPESSORE").setInteger(spessore);
            l.field("CONSIDERAMS").setBool(true);
            if (c.startsWith(QLatin1String("MUR."))) {
                // Set before AggiornaStratoDaMateriale is called. The expected resistance of the
                // wall counts this 1.47 as it stands, while the two MAT layers count thickness
                // over conductivity.
                l.field("RESISTENZATERMICA").setDouble(1.47);  // the block's joint resistance
                l.field("MASSASUPERFICIALE").setDouble(255);
            }
            AggiornaStratoDaMateriale(l, archivio, c);
            l.post();
            // The row is posted and then edited again because ORDINE takes the row's own IDUNICO,
            // which is read here once the row has been stored.
            l.edit();
            l.field("ORDINE").setInteger(l.field("IDUNICO").asInteger());
            l.post();
        }
        // RicalcolaStrutturaArchivio is given the table and no id, so the wall has to be the
        // current row before the call. It runs last, when the three layers are already stored.
        s.locate(QStringLiteral("IDUNICO"), muro);
        RicalcolaStrutturaArchivio(s);
    }

    // The form is returned not yet shown: a caller can still set the project, the temperatures or
    // the structure's code before Attiva.
    std::unique_ptr<TTabellaStruttureForm> Apri(bool selezione = false)
    {
        auto f = std::make_unique<TTabellaStruttureForm>();
        f->nTipoArchivio = kStruttureVerticali;
        f->lSelezione = selezione;
        return f;
    }
    // The ASSERT ends this helper and not the test that called it: after a missing id the failure
    // is recorded and the test goes on from whatever row is current.
    static void Vai(TTabellaStruttureForm &f, qint64 id)
    {
        ASSERT_TRUE(f.DBISAMTableSTRUTTURE.locate(QStringLiteral("IDUNICO"), id));
    }
    // The section shows its layers: the lines between the bands are drawn.
    static int PuntiScuri(const QImage &immagine)
    {
        // Counts the pixels darker than middle grey: black (0) counts, white (255) does not. A
        // null image has no width or height and gives 0.
        int n = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x)
                n += qGray(immagine.pixel(x, y)) < 128;
        return n;
    }
    static double Valore(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }
    // The text has to match to the character, as in "Stampa scheda ..." with its space and dots.
    // Without a match the result is nullptr, and the callers use it at once.
    static QAction *Voce(QWidget &f, const QString &testo)
    {
        // findChildren goes down the whole tree of children, so an action owned by a menu inside
        // the form is found as well.
        for (QAction *a : f.findChildren<QAction *>())
            if (a->text() == testo)
                return a;
        return nullptr;
    }

    // The wall's resistance from its layers, the block's joint resistance and the surface
    // conductances 7.7 and 25 W/m²K (UNI EN ISO 6946).
    static double ResistenzaMuro(int spessoreIsolante)
    {
        // With 80 mm of insulation: 0.01875 + 1.47 + 2.2409 + 0.1299 + 0.04 = 3.8995 m²K/W, so U
        // is about 0.256. With 120 mm the insulation gives 3.3613 and the total is 5.0200. The
        // insulation's thickness is the one term that varies.
        return 0.015 / 0.8 + 1.47 + spessoreIsolante / 1000.0 / 0.0357 + 1 / 7.7 + 1 / 25.0;
    }

    qint64 categoria = 0, muro = 0;
    TTrovaForm trova;
};

// Visits the wall and then the category in the same open form, so the second half also proves that
// the wall's section, values and layers are taken away when the row changes.
TEST_F(StruttureFormTest, ALayeredWallShowsItsLayersItsValuesAndItsSectionACategoryNone)
{
    auto f = Apri();
    Attiva(*f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Strutture complesse verticali"));
    // Moving the table's cursor is enough: the layers, the values and the section follow the
    // current structure without a click in the tree.
    Vai(*f, muro);
    EXPECT_TRUE(f->cxGridSTRATI->isVisible());
    ASSERT_EQ(f->DBISAMTableSTRATI.recordCount(), 3);
    const ui::GridModel &m = *f->cxGridSTRATI->gridModel();
    EXPECT_EQ(m.text(0, 0), QStringLiteral("MAT.001"));
    EXPECT_EQ(m.text(0, 1), QStringLiteral("Intonaco di calce e sabbia"));
    EXPECT_EQ(m.text(1, 1), QStringLiteral("Muratura in blocchi di laterizio alveolato, spessore 30 cm"));
    EXPECT_EQ(m.column(1).caption, QStringLiteral("S T R A T I G R A F I A  (interno -> esterno)"));
    EXPECT_NEAR(Valore(f->DBISAMTableSTRUTTURE, "RESISTENZA"), ResistenzaMuro(80), 0.002);
    EXPECT_NEAR(Valore(f->DBISAMTableSTRUTTURE, "TRASMITTANZA"), 1 / ResistenzaMuro(80), 0.001);
    EXPECT_EQ(f->LabelPIEDE->text(), QStringLiteral("mm. 395"));
    EXPECT_FALSE(f->ImageSEZIONE->pixmap().isNull());
    // Three layers have four border lines, two outside and two between the layers. Each is
    // expected to give at least 200 dark pixels, hence more than 800 together.
    EXPECT_GT(PuntiScuri(f->Sezione), 4 * 200) << "the borders of the three layers";
    EXPECT_FALSE(f->cxDBEdit.value(QStringLiteral("TRASMITTANZA"))->isEnabled()) << "computed from the layers";
    EXPECT_TRUE(f->PanelARCHIVIO->isVisible());

    Vai(*f, categoria);
    // Both the image kept by the form and the pixmap on the label must be emptied, or the wall's
    // section would stay on show beside a category.
    EXPECT_TRUE(f->Sezione.isNull());
    EXPECT_TRUE(f->ImageSEZIONE->pixmap().isNull());
    EXPECT_FALSE(f->PanelVALORI->isVisible());
    EXPECT_FALSE(f->cxGridSTRATI->isVisible());
    EXPECT_FALSE(Voce(*f, QStringLiteral("Appendi strato"))->isEnabled());
    EXPECT_FALSE(Voce(*f, QStringLiteral("Stampa scheda ..."))->isEnabled()) << "no sheet print registered";
}

// Takes the wall from computed to hand-entered and back again. The layers are hidden meanwhile,
// not deleted, which is what lets the last part find the computed resistance again.
TEST_F(StruttureFormTest, AStructureEnteredByHandHidesItsLayersAndItsTypedUGivesTheResistance)
{
    // Declared ahead of the form and of the reporter that holds a reference to it, so it outlives
    // both.
    QStringList errori;
    auto f = Apri();
    Attiva(*f);
    Vai(*f, muro);
    // SetUp stored the wall as computed, so this first click turns the flag off; the second one,
    // further down, turns it on again.
    QTest::mouseClick(f->cxDBCheckBoxSTRUTTURACALCOLATA, Qt::LeftButton);
    db::Table &s = f->DBISAMTableSTRUTTURE;
    EXPECT_FALSE(s.field("STRUTTURACALCOLATA").asBool());
    EXPECT_FALSE(f->cxGridSTRATI->isVisible());
    EXPECT_TRUE(f->PanelSPESSORE->isVisible());
    EXPECT_TRUE(f->Sezione.isNull());
    ui::DbLineEdit *u = f->cxDBEdit.value(QStringLiteral("TRASMITTANZA"));
    ASSERT_TRUE(u->isEnabled());
    // Types over the whole content and presses Return, which is expected to post the row as well:
    // the check on editing() right after the first use depends on it.
    const auto digita = [&](const char *testo) {
        u->setFocus();
        u->selectAll();
        QTest::keyClicks(u, QLatin1String(testo));
        QTest::keyClick(u, Qt::Key_Return);
    };
    // Typed here with a point and later with a comma; both must be read as 0.4, and the resistance
    // becomes 1 / 0.4 = 2.5.
    digita("0.4");
    EXPECT_FALSE(s.editing());
    EXPECT_DOUBLE_EQ(Valore(s, "TRASMITTANZA"), 0.4);
    EXPECT_DOUBLE_EQ(Valore(s, "RESISTENZA"), 2.5);
    // no wall has a transmittance of zero or below: refused, naming its caption
    const ui::ErrorReporter prima = ui::setErrorReporter([&errori](const QString &t) { errori << t; });
    // Zero is the limit itself and -0,5 lies beyond it. After each refusal the field must still
    // hold the 0.4 typed before.
    for (const char *t : {"0", "-0,5"}) {
        digita(t);
        EXPECT_DOUBLE_EQ(Valore(s, "TRASMITTANZA"), 0.4) << t;
    }
    // The previous reporter goes back before the checks that follow, so that a later error does
    // not end up in this test's list.
    ui::setErrorReporter(prima);
    // QStringList(2, text) is the same text twice: exactly one message for each refused value.
    EXPECT_EQ(errori, QStringList(2, QStringLiteral("Il valore di \"Trasmittanza\" deve essere maggiore di zero")));
    // A valid value must be accepted again after the two refusals, with no trace of them left in
    // the editor.
    digita("0,4");
    EXPECT_DOUBLE_EQ(Valore(s, "RESISTENZA"), 2.5);
    EXPECT_FALSE(Voce(*f, QStringLiteral("Elimina strato"))->isEnabled());

    // computed again from its layers
    QTest::mouseClick(f->cxDBCheckBoxSTRUTTURACALCOLATA, Qt::LeftButton);
    // The layers are back with the thicknesses they had, and the typed resistance of 2.5 gives way
    // to the computed 3.8995.
    EXPECT_TRUE(f->cxGridSTRATI->isVisible());
    EXPECT_NEAR(Valore(s, "RESISTENZA"), ResistenzaMuro(80), 0.002);
    EXPECT_EQ(f->cResult, QStringLiteral("VERO"));
}

// Tries the same cell on two rows: the thickness of the masonry block is refused, that of the
// insulation is taken and carried through to the layer and then to the wall.
TEST_F(StruttureFormTest, OnlyAMaterialsThicknessIsTypedAndItComputesTheLayerAndTheWallAgain)
{
    auto f = Apri();
    Attiva(*f);
    Vai(*f, muro);
    ui::GridModel &m = *f->cxGridSTRATI->gridModel();
    EXPECT_FALSE(m.isEditable(1, 2)) << "a masonry block is as thick as it is made";
    // Called on the model directly, without the grid's editor, to show that the model itself
    // refuses the value and not merely the view.
    EXPECT_FALSE(m.setData(m.index(1, 2), QStringLiteral("250"), Qt::EditRole));
    // valueAt reads the stored value by row number, so the check does not rely on which layer is
    // current.
    EXPECT_EQ(f->DBISAMTableSTRATI.valueAt(1, f->DBISAMTableSTRATI.fieldIndex(QStringLiteral("SPESSORE"))).toInt(), 300);

    ASSERT_TRUE(m.isEditable(2, 2));
    ASSERT_TRUE(m.setData(m.index(2, 2), QStringLiteral("120"), Qt::EditRole));
    db::Table &l = f->DBISAMTableSTRATI;
    l.post();
    // 0.12 m over 0.0357 W/mK gives 3.3613 m²K/W, and 0.12 m at 30 kg/m³ gives 3.6 kg/m².
    EXPECT_NEAR(Valore(l, "RESISTENZATERMICA"), 0.12 / 0.0357, 0.0001);
    EXPECT_NEAR(Valore(l, "MASSASUPERFICIALE"), 0.12 * 30, 0.01);
    db::Table &s = f->DBISAMTableSTRUTTURE;
    EXPECT_NEAR(Valore(s, "RESISTENZA"), ResistenzaMuro(120), 0.002);
    // 15 + 300 + 120 = 435 mm. The stored thickness and the label under the section must both
    // change.
    EXPECT_DOUBLE_EQ(Valore(s, "SPESSORE"), 435);
    EXPECT_EQ(f->LabelPIEDE->text(), QStringLiteral("mm. 435"));
}

// Deletes the first and the last layer together and then the remaining one, checking the wording
// of the question and the wall's values as the layers go.
TEST_F(StruttureFormTest, TwoSelectedLayersAreDeletedAfterOneQuestion)
{
    auto f = Apri();
    Attiva(*f);
    Vai(*f, muro);
    f->cxGridSTRATI->selectRow(0, false);
    // The second call adds to the selection instead of replacing it, so rows 0 and 2 are selected
    // and the masonry between them is not.
    f->cxGridSTRATI->selectRow(2, true);
    // The answer is queued before EliminaStrato, which asks its question while it runs. After
    // Cancel the three layers must still be there.
    messaggi.answer(Button::Cancel);
    f->EliminaStrato();
    EXPECT_EQ(f->DBISAMTableSTRATI.recordCount(), 3);
    messaggi.answer(Button::Ok);
    f->EliminaStrato();
    // Two entries because the refused attempt asked as well; within one attempt a single question
    // covers both layers.
    EXPECT_EQ(messaggi.texts(), (QStringList{"Eliminare gli strati selezionati?", "Eliminare gli strati selezionati?"}));
    // The focus rests on Cancel, so a hasty Return does not delete.
    EXPECT_EQ(messaggi.messages().back().focus, Button::Cancel);
    ASSERT_EQ(f->DBISAMTableSTRATI.recordCount(), 1);
    EXPECT_EQ(f->DBISAMTableSTRATI.field("CODICESTRATO").asString(), QStringLiteral("MUR.001"));
    EXPECT_DOUBLE_EQ(Valore(f->DBISAMTableSTRUTTURE, "SPESSORE"), 300);
    // Only the block and the two surfaces are left: 1.47 + 0.1299 + 0.04 = 1.6399 m²K/W.
    EXPECT_NEAR(Valore(f->DBISAMTableSTRUTTURE, "RESISTENZA"), 1.47 + 1 / 7.7 + 1 / 25.0, 0.002);

    // one layer: the question in the singular
    messaggi.clear();
    messaggi.answer(Button::Ok);
    f->cxGridSTRATI->selectRow(0, false);
    f->EliminaStrato();
    EXPECT_EQ(messaggi.texts(), QStringList{"Eliminare lo strato selezionato?"});
    EXPECT_TRUE(f->DBISAMTableSTRATI.isEmpty());
}

// Only the category is current when the deletion starts, yet the wall below it and the wall's
// three layers must go too.
TEST_F(StruttureFormTest, ACategoryGoesWithItsWholeSubtreeAndTheLayersOfItsStructures)
{
    auto f = Apri();
    Attiva(*f);
    Vai(*f, categoria);
    messaggi.answer(Button::Ok);
    Voce(*f, QStringLiteral("Elimina"))->trigger();
    EXPECT_EQ(messaggi.texts(), QStringList{"Eliminare l'intera categoria di strutture?"});
    EXPECT_TRUE(f->DBISAMTableSTRUTTURE.isEmpty());
    // Counted over the whole archive table rather than in the form's own layer table, so that
    // layers left without a structure would show up in the count.
    db::Query q(archivi, QStringLiteral("SELECT COUNT(*) AS N FROM STRATISTRUTTUREV"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("N")).asInteger(), 0);
}

// Runs each command and reads the title and one label from the dialog it opens, since the same
// form class serves both archives.
TEST_F(StruttureFormTest, TheMainWindowsCommandsOpenTheTwoArchives)
{
    for (const auto &[comando, caption] : {std::pair{"btnTabellaStruttureVerticali", " Strutture complesse verticali"},
                                           std::pair{"btnTabellaStruttureOrizzontali", " Strutture complesse orizzontali"}}) {
        QString titolo, adduttanza;
        // Registered before the command runs, because the command opens the dialog modally. The
        // texts are copied out while the dialog exists and compared after the command has
        // returned.
        QuandoModale<TTabellaStruttureForm>([&](TTabellaStruttureForm &d) {
            titolo = d.windowTitle();
            adduttanza = d.LabelADDUTTANZAINTERNA->text();
        });
        EXPECT_TRUE(EseguiComandoTabellaInvolucro(QLatin1String(comando), nullptr));
        EXPECT_EQ(titolo, QLatin1String(caption));
        // A horizontal structure has an upper and a lower face, so the label that says "interna"
        // for a wall says "superiore" there.
        EXPECT_EQ(adduttanza, QLatin1String(comando) == QLatin1String("btnTabellaStruttureVerticali")
                                  ? QStringLiteral(" Adduttanza interna:")
                                  : QStringLiteral(" Adduttanza superiore:"));
    }
    EXPECT_TRUE(messaggi.messages().empty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
}

// A new project over the same shared archives, its tree on one room.
class StruttureProgettoTest : public StruttureFormTest {
protected:
    // The wall has to be in the archive before the project is opened, and the project has to be
    // open before VanoDiProva can give it a room.
    void SetUp() override
    {
        StruttureFormTest::SetUp();
        ApriPraticaDiProva(QStringLiteral("StruttureTest"));
        vano = VanoDiProva();
        // Deliberately not the 25 stored with the archive's wall: the check on the copy can then
        // tell which of the two values was used.
        pratica->nAdduttanzaExtStrutture = 23;
    }
    qint64 vano = 0;
};

// Appends the same wall in two separate openings of the dialog. Each opening adds an element to
// the room, but the structure and its layers are copied into the project the first time only.
TEST_F(StruttureProgettoTest, TheStructuresTickedAreAppendedToTheRoomOnceEach)
{
    for (int volta = 1; volta <= 2; ++volta) {
        auto f = Apri(true);
        // The project and the two temperatures are set before Attiva. The -5 outside differs from
        // the 0 stored in the archive, so its origin can be recognised in the copy.
        f->fPraticaForm = pratica.get();
        f->nTemperaturaINT = 20;
        f->nTemperaturaEXT = -5;
        Attiva(*f);
        EXPECT_TRUE(f->ButtonAPPENDI->isVisible());
        EXPECT_FALSE(f->ButtonAPPENDI->isEnabled()) << "nothing ticked: every tick of the last time cleared";
        // The wall is a child of the category, so the tree is opened before its node takes the
        // focus; Space then ticks the focused node.
        f->cxDBTreeListSTRUTTURE->expandAll();
        f->cxDBTreeListSTRUTTURE->focusKey(muro);
        f->cxDBTreeListSTRUTTURE->setFocus();
        QTest::keyClick(f->cxDBTreeListSTRUTTURE, Qt::Key_Space);
        // One, although SetUp stored the category with SELEZIONATO at -1 and the first round
        // ticked the wall too: marks left in the archive are not counted.
        EXPECT_EQ(f->nSelezionati, 1);
        ASSERT_TRUE(f->ButtonAPPENDI->isEnabled());
        QTest::mouseClick(f->ButtonAPPENDI, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->cResult, QStringLiteral("VERO"));
        // Grows with the rounds: one element after the first, two after the second.
        EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM ELEMENTI WHERE CODICESTRUTTURA='STR.001'"), volta);
    }
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM STRUTTUREV WHERE CODICE='STR.001'"), 1);
    // Three and not six: the second round finds the structure already in the project and does not
    // copy its layers again.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM STRATISTRUTTUREV"), 3);
    db::Table &s = pratica->DBISAMTableSTRUTTUREV;
    ASSERT_TRUE(s.locate(QStringLiteral("CODICE"), QStringLiteral("STR.001")));
    // The copy stands at the root, without the category the wall has in the archive.
    EXPECT_EQ(s.field("PADRE").asInteger(), 0);
    // The outside conductance is the project's 23 and not the archive's 25, while the inside one
    // keeps the archive's 7.7; the outside temperature is the one given to the form.
    EXPECT_DOUBLE_EQ(s.field("ADDUTTANZAESTERNA").asDouble(), 23);
    EXPECT_DOUBLE_EQ(s.field("ADDUTTANZAINTERNA").asDouble(), 7.7);
    EXPECT_DOUBLE_EQ(s.field("TEMPERATURAESTERNA").asDouble(), -5);
    // Both elements must belong to the same room, taken here as the row of TIPO 2 with the highest
    // id.
    EXPECT_EQ(ContaInPratica("SELECT COUNT(*) AS N FROM ELEMENTI WHERE IDVANO=(SELECT MAX(IDUNICO) FROM EDIFICIO WHERE TIPO=2)"), 2);
}

// Opens the form on the project's database instead of the shared archive, with a structure's code
// to start from, and checks that just that structure's detail can be seen and that its code stays
// as it is.
TEST_F(StruttureProgettoTest, TheProjectsCopyOfAStructureShowsOnlyItsDetailWithTheCodeLocked)
{
    db::Table archivio(archivi, QStringLiteral("STRUTTUREV"));
    archivio.open();
    ASSERT_TRUE(archivio.locate(QStringLiteral("IDUNICO"), muro));
    CondizioniStrutturaProgetto c;
    c.adduttanzaEsterna = 25;
    ASSERT_TRUE(CopiaStrutturaInProgetto(archivio, db::Database::openFolder(pratica->cArchivioPath), c));
    // A second structure in the same table, so that the form has to look for STR.001 by its code
    // and cannot be right merely by staying on the one row there is.
    AggiungiRigaProva(pratica->DBISAMTableSTRUTTUREV, {{"TIPO", 1}, {"CODICE", "STR.009"}});

    auto f = Apri();
    f->fPraticaForm = pratica.get();
    // With this off and a project given, the form works on the project's tables; the check on the
    // database folder below confirms it.
    f->lArchivioSistema = false;
    f->cCodiceStruttura = QStringLiteral("STR.001");
    Attiva(*f);
    EXPECT_EQ(f->DBISAMTableSTRUTTURE.field("CODICE").asString(), QStringLiteral("STR.001"));
    EXPECT_EQ(f->DBISAMTableSTRUTTURE.database()->folder(), db::Database::openFolder(pratica->cArchivioPath)->folder());
    EXPECT_FALSE(f->PanelALBERO->isVisible()) << "the detail alone";
    EXPECT_FALSE(f->PanelARCHIVIO->isVisible());
    EXPECT_EQ(f->DBISAMTableSTRATI.recordCount(), 3);
    EXPECT_EQ(f->cxDBTextEditCODICE->focusPolicy(), Qt::NoFocus);
    // Focus is already refused to the code's editor; a double-click must not offer another way in,
    // so neither a message nor a new code may follow.
    QTest::mouseDClick(f->cxDBTextEditCODICE, Qt::LeftButton);
    EXPECT_TRUE(messaggi.messages().empty()) << "no code change in a project";
    EXPECT_EQ(f->DBISAMTableSTRUTTURE.field("CODICE").asString(), QStringLiteral("STR.001"));
    EXPECT_TRUE(Voce(*f, QStringLiteral("Verifica condensa ..."))->isEnabled());
}

} // namespace

namespace {

// A roof of the archive whose U (0.226 W/m²K) was found with 7.7 W/m²K above and 25 below takes,
// in a project, the conductances of its position (UNI EN ISO 6946): as a roof towards the
// outside 10 inside and 25 outside (upward flow), as a lower floor towards the outside 5.9 and
// 25 (downward flow). The editor says so with the U each position gives, worked by hand: layers
// R = (1/0.226 → 4.425) − 1/25 − 1/7.7 = 4.255 m²K/W; roof 1/(4.255 + 1/10 + 1/25) = 0.228,
// floor 1/(4.255 + 1/5.9 + 1/25) = 0.224 W/m²K.
TEST_F(StruttureFormTest, AHorizontalStructureShowsTheUItTakesInEachPositionOfAProject)
{
    // The horizontal archive is a table of its own, so the wall stored by SetUp does not appear in
    // this form.
    db::Table s(archivi, QStringLiteral("STRUTTUREH"));
    s.open();
    // Entered by hand, with no layers to add up: the form can get the layers' resistance only from
    // the stored values, 4.425 less the two surface resistances.
    const qint64 copertura = AggiungiRigaProva(s, {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "SOL.001"},
                                                   {"DESCRIZIONEBREVE", "Copertura in legno isolata"},
                                                   {"STRUTTURACALCOLATA", false}, {"TRASMITTANZA", 0.226}, {"RESISTENZA", 4.425},
                                                   {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25}, {"SELEZIONATO", 0}});
    // Built here and not with Apri, which sets the vertical archive.
    auto f = std::make_unique<TTabellaStruttureForm>();
    f->nTipoArchivio = kStruttureOrizzontali;
    Attiva(*f);
    Vai(*f, copertura);
    f->cxDBTreeListSTRUTTURE->focusKey(copertura);
    // Lets pending events run, so that the label is read after the form has followed the change of
    // row.
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->LabelUPROGETTO->isVisible());
    const QString testo = f->LabelUPROGETTO->text();
    // Looked for inside the text because one label carries the sentences for both positions. The
    // numbers are written with a decimal comma.
    EXPECT_TRUE(testo.contains(QStringLiteral("come copertura verso l'esterno (flusso ascendente: interna 10, esterna 25 W/m²K) U = 0,228 W/m²K")))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("come solaio inferiore verso l'esterno (flusso discendente: interna 5,9, esterna 25 W/m²K) U = 0,224 W/m²K")))
        << testo.toStdString();
}

} // namespace
