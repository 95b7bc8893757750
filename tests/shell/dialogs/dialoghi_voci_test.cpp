// The new-item, new-room, new-generator and new-transport dialogs: the codes, names and
// presets they give back, and their layout. With QV_SCREENSHOT_DIR set, the layout test
// also leaves a picture of each dialog there.

#include "../shell_fixture.h"

#include "support/senza_sovrapposizioni.h"

#include "platform/db/database.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_spin_edit.h"
#include "shell/dialogs/nuova_voce_form.h"
#include "archives/generators/ui/nuovo_generatore_form.h"
#include "shell/dialogs/nuovo_vano_form.h"
#include "project/items/tipi_generatore.h"
#include "shell/project_window/soggetti.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>

namespace {

// Lets a test act inside a modal dialog. It must be called before the function that opens the
// dialog, since that one blocks, and passo then runs from the dialog's event loop. Each try waits
// 10 ms, so 500 retries give the dialog about five seconds. passo has to close the dialog, or the
// blocked call never returns.
template <class Dialogo>
void QuandoAppare(std::function<void(Dialogo &)> passo, int tentativi = 500)
{
    // Other event loops may run before the dialog's own: it is looked for until it shows.
    QTimer::singleShot(10, [passo, tentativi] {
        // The cast gives null both when nothing is modal and when the modal widget is of another
        // class, and either case leads to another try.
        auto *d = qobject_cast<Dialogo *>(QApplication::activeModalWidget());
        if (!d && tentativi > 0) {
            // A new timer is armed for each retry. passo is held by copy, so it outlives the call
            // that scheduled it.
            QuandoAppare<Dialogo>(passo, tentativi - 1);
            return;
        }
        ASSERT_NE(d, nullptr);
        passo(*d);
    });
}

TEST(NuovaVoce, EachEnableLevelAndEntryGivesItsCode)
{
    // On entry 3 the code follows the element kind: index 0 gives 3, index 2 gives 5 and index 3
    // gives 6. At level 3 with no entry clicked the code is 10. The mark for a zone not served
    // turns the zone's code from 1 to 9.
    const struct {
        int livello;
        int voce;        // the entry clicked, 0 none
        int elemento;    // the element kind chosen on entry 3
        bool nonServita;
        int codice;
        const char *nome;
    } casi[] = {
        {1, 0, 0, false, 1, "Nuova zona"},  {1, 0, 0, true, 9, "Nuova zona"},
        {1, 2, 0, false, 1, "Nuova zona"},  // a disabled entry cannot be chosen
        {2, 0, 0, false, 2, "Nuovo vano"},  {3, 0, 0, false, 10, "prima"},
        {3, 3, 3, false, 6, "prima"},       {3, 3, 0, false, 3, "prima"},
        {3, 3, 2, false, 5, "prima"},       {3, 5, 0, false, 12, "prima"},
        {3, 1, 0, false, 1, "Nuova zona"},
    };
    for (const auto &c : casi) {
        // The row is captured by copy, as the step runs later from a timer inside the call below.
        QuandoAppare<TNewVoceForm>([c](TNewVoceForm &v) {
            if (c.voce)
                v.Seleziona(c.voce);
            v.cxImageComboBoxTIPOELEMENTO->setCurrentIndex(c.elemento);
            v.cxCheckBoxZONANONSERVITA->setChecked(c.nonServita);
            v.ButtonOK->click();
        });
        // A starting name no preset uses tells a name written by the dialog from one left alone.
        // Zones and rooms replace it; codes 3, 5, 6, 10 and 12 give it back as it was.
        QString nome = QStringLiteral("prima");
        EXPECT_EQ(MostraNuovaVoce(c.livello, nome), c.codice) << c.livello << " " << c.voce;
        EXPECT_EQ(nome, QLatin1String(c.nome)) << c.livello << " " << c.voce;
    }
}

// Both ways out must count as no choice: -1 is none of the codes above, and at level 2 an accepted
// dialog would have changed the name to "Nuovo vano".
TEST(NuovaVoce, EscapeOrTheCloseBoxGiveNothingAndKeepTheName)
{
    for (bool chiusura : {false, true}) {
        QuandoAppare<TNewVoceForm>([chiusura](TNewVoceForm &v) {
            if (chiusura)
                v.close();
            else
                QTest::keyClick(&v, Qt::Key_Escape);
        });
        QString nome = QStringLiteral("Zona");
        EXPECT_EQ(MostraNuovaVoce(2, nome), -1);
        EXPECT_EQ(nome, QStringLiteral("Zona"));
    }
}

// The dialog is not run here: FormShow is called by hand, after nAbilita, which it reads. The
// second call on the same object shows that entries are enabled again as the level rises.
TEST(NuovaVoce, LevelOneOffersOnlyTheZone)
{
    TNewVoceForm v;
    v.nAbilita = 1;
    v.FormShow();
    // Etichetta counts from 0 while the entries clicked count from 1, so level 1 leaves index 0
    // and level 2 leaves indexes 0 and 1.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(v.Etichetta[i]->isEnabled(), i == 0) << i;
    v.nAbilita = 2;
    v.FormShow();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(v.Etichetta[i]->isEnabled(), i < 2) << i;
}

TEST(NuovoTrasporto, TheKindComesBackAsItsValue)
{
    QuandoAppare<TNuovoTrasportoForm>([](TNuovoTrasportoForm &t) {
        EXPECT_EQ(t.cxTextEditDESCRIZIONE->text(), QStringLiteral("Nuovo servizio di trasporto"));
        // The kind is picked by its text, but the caller gets the value stored for it: "Scala
        // mobile" comes back as "4".
        t.cxComboBoxTIPOLOGIA->setCurrentText(QStringLiteral("Scala mobile"));
        t.ButtonOK->click();
    });
    QString descrizione, tipo;
    // Both strings go in empty, so the description that comes back is the dialog's own default,
    // accepted untouched.
    EXPECT_TRUE(MostraNuovoTrasporto(descrizione, tipo));
    EXPECT_EQ(tipo, QStringLiteral("4"));
    EXPECT_EQ(descrizione, QStringLiteral("Nuovo servizio di trasporto"));
    QuandoAppare<TNuovoTrasportoForm>([](TNuovoTrasportoForm &t) { t.close(); });
    EXPECT_FALSE(MostraNuovoTrasporto(descrizione, tipo));
}

// The tests start from a new project, not from the sample house, and f is its window. Dialogs take
// either f or its pratica.
class DialoghiTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Avvia().btnNuovoClick();
        // Read after the new-project command, so that the active window is the one just opened.
        f = principale->FinestraAttiva();
        ASSERT_NE(f, nullptr);
    }
    TPraticaForm *f = nullptr;
};

TEST_F(DialoghiTest, TheGeneratorKindPresetsAndEnablesTheServices)
{
    // Driven without being run: the inputs are set first and FormShow then fills the list and the
    // boxes from them.
    TNuovoGeneratoreForm g;
    g.fPraticaForm = &f->pratica;
    g.cTipoGeneratore = QStringLiteral("CALDAIA A COMBUSTIONE STANDARD");
    g.lRSC = true;
    g.FormShow();
    EXPECT_EQ(g.cxComboBoxTIPOLOGIA->count(), 12);
    EXPECT_TRUE(g.cxCheckBoxRSC->isChecked());
    EXPECT_FALSE(g.cxCheckBoxACS->isChecked());
    // isHidden tells a box hidden on purpose even when the dialog is not on screen, where
    // isVisible would be false for every control.
    EXPECT_TRUE(g.cxCheckBoxRFC->isHidden());
    // Four rows start with ticks the kind must change. The electric boiler and the heat pump keep
    // theirs, and the boiler locks the hot water box while leaving it ticked.
    const struct {
        const char *tipo;
        bool rsc, acs;                  // ticks before
        bool rscDopo, acsDopo;          // after
        bool rscAbilitato, acsAbilitato;
    } casi[] = {
        {"IMPIANTO RISCALDAMENTO ASSENTE", false, true, true, false, false, false},
        {"BOLLITORE PER A.C.S.", true, false, false, true, false, false},
        {"FOTOVOLTAICO", true, true, false, false, false, false},
        {"SOLARE TERMICO", true, false, false, true, true, true},
        {"CALDAIA ELETTRICA", true, true, true, true, true, false},
        {"POMPA DI CALORE", false, true, false, true, true, true},
    };
    for (const auto &c : casi) {
        // Passing through a neutral kind makes each row a real change of selection and drops what
        // the previous row left. The ticks are set after it and before the kind under test, so the
        // kind's preset acts on them.
        g.cxComboBoxTIPOLOGIA->setCurrentText(QStringLiteral("COGENERATORE"));  // presets nothing
        g.cxCheckBoxRSC->setChecked(c.rsc);
        g.cxCheckBoxACS->setChecked(c.acs);
        g.cxComboBoxTIPOLOGIA->setCurrentText(QLatin1String(c.tipo));
        EXPECT_EQ(g.cxCheckBoxRSC->isChecked(), c.rscDopo) << c.tipo;
        EXPECT_EQ(g.cxCheckBoxACS->isChecked(), c.acsDopo) << c.tipo;
        EXPECT_EQ(g.cxCheckBoxRSC->isEnabled(), c.rscAbilitato) << c.tipo;
        EXPECT_EQ(g.cxCheckBoxACS->isEnabled(), c.acsAbilitato) << c.tipo;
    }

    // From the tree's menu, solar and photovoltaic have commands of their own.
    TNuovoGeneratoreForm menu;
    menu.fPraticaForm = &f->pratica;
    menu.lFromPopUpMenu = true;
    menu.FormShow();
    // Two fewer than the 12 of the full list.
    EXPECT_EQ(menu.cxComboBoxTIPOLOGIA->count(), 10);
    EXPECT_EQ(menu.cxComboBoxTIPOLOGIA->findText(QStringLiteral("SOLARE TERMICO")), -1);

    // For an improvement measure the services stay as given.
    TNuovoGeneratoreForm miglioramento;
    miglioramento.fPraticaForm = &f->pratica;
    miglioramento.lInterventiMigliorativi = true;
    miglioramento.FormShow();
    // The heat pump enables both services in the table above, so finding both disabled here comes
    // from the improvement flag.
    miglioramento.cxComboBoxTIPOLOGIA->setCurrentText(QStringLiteral("POMPA DI CALORE"));
    EXPECT_FALSE(miglioramento.cxCheckBoxRSC->isEnabled());
    EXPECT_FALSE(miglioramento.cxCheckBoxACS->isEnabled());
}

TEST_F(DialoghiTest, LocalHotWaterPerZoneKeepsTheHotWaterServiceOutOfTheUsersHands)
{
    db::Table &e = f->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 10));
    e.edit();
    // The mark is posted on the plant's row before FormShow, which has to find it there to set
    // lACSdiZona.
    e.field(QStringLiteral("ACS_LOCALEPERZONA")).setBool(true);
    e.post();
    TNuovoGeneratoreForm g;
    g.fPraticaForm = &f->pratica;
    g.cTipoGeneratore = QStringLiteral("POMPA DI CALORE");
    g.FormShow();
    EXPECT_TRUE(g.lACSdiZona);
    // Goes through the whole list because some kinds, solar and heat pump among them, would
    // otherwise enable the box.
    for (const TipoGeneratore &t : TipiGeneratore()) {
        g.cxComboBoxTIPOLOGIA->setCurrentText(QLatin1String(t.nome));
        EXPECT_FALSE(g.cxCheckBoxACS->isEnabled()) << t.nome;
    }
    g.cxComboBoxTIPOLOGIA->setCurrentText(QStringLiteral("BOLLITORE PER A.C.S."));
    // Only the user is locked out: the preset of the kind still ticks the box.
    EXPECT_TRUE(g.cxCheckBoxACS->isChecked());
}

TEST_F(DialoghiTest, TheGeneratorDialogGivesBackWhatWasChosenAndFalseWhenClosed)
{
    QuandoAppare<TNuovoGeneratoreForm>([](TNuovoGeneratoreForm &g) {
        // No box is touched. Heating goes from true to false and hot water from false to true
        // through the preset of this kind, and the call returns both.
        g.cxComboBoxTIPOLOGIA->setCurrentText(QStringLiteral("SOLARE TERMICO"));
        g.cxTextEditDESCRIZIONE->setText(QStringLiteral("Collettori"));
        g.ButtonOK->click();
    });
    QString descrizione = QStringLiteral("Nuovo generatore"), tipo = QStringLiteral("CALDAIA A COMBUSTIONE STANDARD");
    bool rsc = true, acs = false, rfc = false;
    // Description, kind and services go in as starting values and come back changed through the
    // same variables.
    EXPECT_TRUE(MostraNuovoGeneratore(&f->pratica, descrizione, tipo, rsc, acs, rfc, false, false));
    EXPECT_EQ(descrizione, QStringLiteral("Collettori"));
    EXPECT_EQ(tipo, QStringLiteral("SOLARE TERMICO"));
    EXPECT_FALSE(rsc);
    EXPECT_TRUE(acs);
    QuandoAppare<TNuovoGeneratoreForm>([](TNuovoGeneratoreForm &g) { g.close(); });
    EXPECT_FALSE(MostraNuovoGeneratore(&f->pratica, descrizione, tipo, rsc, acs, rfc, false, false));
}

TEST_F(DialoghiTest, TheNewRoomDialogWritesTheRoomItsLightingAndOnlyTheFloorsChosen)
{
    db::Table &e = f->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 1));
    const qint64 zona = e.field(QStringLiteral("IDUNICO")).asInteger();
    // Both counts are taken before the cancelled run, so the checks after it and after the
    // accepted one share a starting point.
    const int righe = e.recordCount();
    const int luci = f->pratica.DBISAMTableILLUMINAZIONE.recordCount();

    // The volume follows area and height at once, before anything is posted; a cancel then
    // writes nothing.
    QuandoAppare<TNuovoVanoForm>([](TNuovoVanoForm &v) {
        v.VANOTEMP.edit();
        v.VANOTEMP.field(QStringLiteral("SUPERFICIENETTA")).setDouble(20);
        v.VANOTEMP.field(QStringLiteral("ALTEZZAMEDIA")).setDouble(2.7);
        // 20 x 2.7 = 54. The field holds the number, while the control shows it with two decimals
        // and a comma.
        EXPECT_DOUBLE_EQ(v.VANOTEMP.field(QStringLiteral("VOLUMENETTO")).asDouble(), 54.0);
        EXPECT_EQ(v.cxDBTextEditVOLUME->text(), QStringLiteral("54,00"));
        EXPECT_EQ(v.VANOTEMP.state(), db::State::Edit);
        v.ButtonANNULLA->click();
    });
    qint64 vano = 0;
    // -1 stands for a cancel. An accepted dialog returns the number of walls asked for, so 0 is a
    // valid result, as the last run shows.
    EXPECT_EQ(MostraNuovoVano(f, zona, vano), -1);
    e.refresh();
    EXPECT_EQ(e.recordCount(), righe);
    // The dialog's working table lives in the memory database shared by the process, and must go
    // with the dialog even after a cancel.
    EXPECT_FALSE(db::Database::memory()->tableExists(QStringLiteral("VANOTEMP")));

    // A floor on the ground keeps the ground exchange chosen; no structure, no element.
    QuandoAppare<TNuovoVanoForm>([](TNuovoVanoForm &v) {
        EXPECT_EQ(v.cxButtonEditSOLAIOSUP->text(),
                  QStringLiteral(" Premere il pulsante per inserire la struttura del solaio superiore"));
        const int terreno = v.cxDBComboTIPOSOLAIOINF->findText(QStringLiteral("Solaio su terreno"));
        v.cxDBComboTIPOSOLAIOINF->setCurrentIndex(terreno);
        emit v.cxDBComboTIPOSOLAIOINF->activated(terreno);  // as the user's choice
        EXPECT_EQ(v.cxButtonEditSOLAIOINF->text(),
                  QStringLiteral(" Premere il pulsante per inserire lo scambio terreno-pavimenti"));
        // Set directly in place of opening the ground exchange. The key is kept only because the
        // lower floor was set to the ground kind above.
        v.nIDUnicoScambioTerreno = 7;
        v.cxDBSpinEditNUMEROPARETI->setValue(3);
        v.ButtonOK->click();
    });
    EXPECT_EQ(MostraNuovoVano(f, zona, vano), 3);
    // A table of its own on the project folder, so the checks read what was written and leave the
    // window's cursor alone.
    db::Table t(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), vano));
    EXPECT_EQ(t.field(QStringLiteral("PADRE")).asInteger(), zona);
    EXPECT_EQ(t.field(QStringLiteral("TIPO")).asInteger(), 2);
    // Its own key as the place puts the room last, the same rule as for a subject added at the
    // end.
    EXPECT_EQ(t.field(QStringLiteral("ORDINE")).asInteger(), vano);
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Nuovo vano"));
    EXPECT_EQ(t.field(QStringLiteral("IDUNICOTERRENO")).asInteger(), 7);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("TASSORICAMBIOARIA")).asDouble(), 0.5);
    f->pratica.DBISAMTableILLUMINAZIONE.refresh();
    // One lighting row more than at the start: the accepted room adds one, and the cancelled room
    // added none.
    EXPECT_EQ(f->pratica.DBISAMTableILLUMINAZIONE.recordCount(), luci + 1);
    EXPECT_TRUE(f->pratica.DBISAMTableILLUMINAZIONE.locate(QStringLiteral("IDVANO"), vano));
    EXPECT_DOUBLE_EQ(f->pratica.DBISAMTableILLUMINAZIONE.field(QStringLiteral("FATTOREMANUTENZIONE")).asDouble(), 1.0);
    db::Table el(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("ELEMENTI"));
    el.open();
    // The three walls are only returned as a number. With no structure chosen for the floors
    // either, the dialog writes no element for the room.
    EXPECT_FALSE(el.locate(QStringLiteral("IDVANO"), vano));

    // Another lower floor kind writes no ground key, even when one was chosen before.
    QuandoAppare<TNuovoVanoForm>([](TNuovoVanoForm &v) {
        // The floor kind is left at its default this time, so the key 7 must be dropped and the
        // column stay null.
        v.nIDUnicoScambioTerreno = 7;
        v.ButtonOK->click();
    });
    EXPECT_EQ(MostraNuovoVano(f, zona, vano), 0);
    t.refresh();
    // The second accepted run has overwritten vano, so this is the new room and not the one that
    // holds 7.
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), vano));
    EXPECT_TRUE(t.field(QStringLiteral("IDUNICOTERRENO")).isNull());
}

TEST_F(DialoghiTest, SubjectsGoAtTheEndOrInThePlaceOfTheCurrentOne)
{
    db::Table &s = f->pratica.DBISAMTableSOGGETTI;
    // false asks for the place of the current subject, true for the end. With no current subject
    // to displace, the place is 1.
    NuovoSoggetto(f->pratica, false);  // into an empty list: place 1
    EXPECT_EQ(s.field(QStringLiteral("ORDINE")).asInteger(), 1);
    // Removed so that the next case starts from an empty list again.
    s.remove();
    NuovoSoggetto(f->pratica, true);  // at the end: its own key
    EXPECT_EQ(s.field(QStringLiteral("ORDINE")).asInteger(), s.field(QStringLiteral("IDUNICO")).asInteger());
    s.remove();
    for (int i = 1; i <= 4; ++i) {
        s.append();
        s.field(QStringLiteral("PADRE")).setInteger(0);
        s.field(QStringLiteral("ORDINE")).setInteger(i);
        s.field(QStringLiteral("NOMINATIVO")).setString(QStringLiteral("S%1").arg(i));
        s.post();
    }
    // The new subject goes where the cursor stands, so S3 is made current first. It takes place 3,
    // S3 moves to 4 and S4 to 5, while S1 and S2 stay.
    ASSERT_TRUE(s.locate(QStringLiteral("ORDINE"), 3));
    NuovoSoggetto(f->pratica, false);
    EXPECT_EQ(s.field(QStringLiteral("ORDINE")).asInteger(), 3);
    QStringList ordine;
    // Walks the table in its own order: the new row, added last, must come third.
    for (s.first(); !s.eof(); s.next())
        ordine << s.field(QStringLiteral("NOMINATIVO")).asString() + QLatin1Char(':') + s.field(QStringLiteral("ORDINE")).asString();
    EXPECT_EQ(ordine, (QStringList{"S1:1", "S2:2", "Nuovo Soggetto:3", "S3:4", "S4:5"}));

    EXPECT_EQ(TestoSoggetto(QStringLiteral("Rossi"), QStringLiteral("Mario"), QStringLiteral("Tecnico")),
              QStringLiteral("Rossi Mario (Tecnico)"));
    // An empty first name leaves no double space before the bracket.
    EXPECT_EQ(TestoSoggetto(QStringLiteral("Rossi"), QString(), QStringLiteral("Tecnico")), QStringLiteral("Rossi (Tecnico)"));
    // A name that already has its brackets comes back alone, without the first name or the role.
    EXPECT_EQ(TestoSoggetto(QStringLiteral("Studio (TO)"), QStringLiteral("Mario"), QStringLiteral("Tecnico")),
              QStringLiteral("Studio (TO)"));
}

// No two visible controls of the dialog overlap.
void SenzaSovrapposizioni(QDialog &d, const char *nome)
{
    // The cast picks the overload for widgets from the support header. Without it the call would
    // choose this same function and recurse without end.
    SenzaSovrapposizioni(static_cast<QWidget &>(d), nome);
    d.close();
}

TEST_F(DialoghiTest, TheDialogsLayOutTheirControlsWithoutOverlaps)
{
    // The dialogs get their inputs before the check, so they are laid out as they are in use.
    TNuovoVanoForm v(f);
    v.fPraticaForm = f;
    SenzaSovrapposizioni(v, "nuovo_vano");
    TNuovoGeneratoreForm g;
    g.fPraticaForm = &f->pratica;
    g.cTipoGeneratore = QStringLiteral("POMPA DI CALORE");
    g.cDescriBreve = QStringLiteral("Nuovo generatore");
    SenzaSovrapposizioni(g, "nuovo_generatore");
    TNewVoceForm n;
    // The highest level used by these tests, where entries beyond zone and room can be chosen.
    n.nAbilita = 3;
    SenzaSovrapposizioni(n, "nuova_voce");
    TNuovoTrasportoForm t;
    SenzaSovrapposizioni(t, "nuovo_trasporto");
}

} // namespace
