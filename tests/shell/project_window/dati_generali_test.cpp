// The general data page's regional options, the project tree's menu by the kind of item,
// and the editing actions on the subjects page.

#include "../shell_fixture.h"
#include "../controlli_digitati.h"

#include "archives/envelope/ui/scambio_terreno_form.h"

#include "platform/db/database.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"

#include "common/months.h"
#include "shell/dialogs/selezione_strutture.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <tuple>

namespace {

// Drives the window of a new document by writing its tables, calling its handlers and pressing its
// controls, then reads back fields and widget states. The tests act on the current row of shared
// tables, so locating or adding a row comes before the command that uses it. PonteTest extends the
// fixture with a room and a wall component for the bridge, ground and wind tests. Modal windows
// block the call that opens them, so a timer set beforehand finds the active one and answers it.
class DatiGeneraliTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Avvia().btnNuovoClick();
        f = principale->FinestraAttiva();
        ASSERT_NE(f, nullptr);
    }
    // Posts province, region and date together, then runs the municipality picker's exit handler
    // by hand, because writing to the table never moves the focus out of that picker.
    void Dati(const QString &regione, const QDate &data)
    {
        db::Table &d = f->pratica.DBISAMTableDATI;
        d.edit();
        d.field(QStringLiteral("SIGLA")).setString(QStringLiteral("TO"));
        d.field(QStringLiteral("REGIONE")).setString(regione);
        d.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(data);
        d.post();
        f->cxDBLookupComboBoxCOMUNEExit();
    }
    // Searches the menu's own actions by object name and gives null when none matches. The callers
    // use the result at once, so the name passed must exist in the menu.
    QAction *Voce(const char *nome)
    {
        for (QAction *a : f->PopupMenuSTRUTTURAEDIFICIO->actions())
            if (a->objectName() == QLatin1String(nome))
                return a;
        return nullptr;
    }
    // Points to a window reached through principale, so it must be taken again whenever principale
    // is built anew, as the climate station test does.
    TPraticaForm *f = nullptr;
};

TEST_F(DatiGeneraliTest, TheRegionAndTheDateChooseTheRegionalOptions)
{
    const struct {
        const char *regione;
        QDate data;
        bool abilitata;
        const char *testo;
        bool omettiAcs, conversione;
    } casi[] = {
        {"PIEMONTE", {2015, 9, 30}, true, "Applicazione disposizioni e limiti Regione PIEMONTE", true, true},
        {"LIGURIA", {2015, 10, 1}, true, "Applicazione disposizioni e limiti Regione LIGURIA", true, false},
        {"LOMBARDIA", {2015, 10, 1}, false, "Applicazione disposizioni e limiti regionali", false, false},
        {"EMILIA ROMAGNA", {2010, 1, 1}, true, "Applicazione disposizioni e limiti Regione EMILIA ROMAGNA", false, true},
        {"VENETO", {2021, 1, 1}, false, "Applicazione disposizioni e limiti regionali", false, false},
    };
    // In order: Liguria keeps the visibility Piemonte gave the hot-water option.
    for (const auto &c : casi) {
        // Each row works on the state the previous one left in the same document, so a row moved
        // elsewhere can need different expectations.
        Dati(QLatin1String(c.regione), c.data);
        EXPECT_EQ(f->cxDBCheckBoxLEGGIREGIONALI->isEnabled(), c.abilitata) << c.regione;
        EXPECT_EQ(f->cxDBCheckBoxLEGGIREGIONALI->text(), QLatin1String(c.testo)) << c.regione;
        // isHidden tells only whether the widget itself was hidden; isVisible would also be false
        // when the page holding it is not the one shown.
        EXPECT_EQ(!f->cxDBCheckBoxOMETTI_FR_ACS_PIE->isHidden(), c.omettiAcs) << c.regione;
        EXPECT_EQ(!f->PanelCONVERSIONEELETTRICA->isHidden(), c.conversione) << c.regione;
    }
}

TEST_F(DatiGeneraliTest, TheTreeMenuOffersWhatTheItemKindAllows)
{
    Dati(QStringLiteral("PIEMONTE"), QDate(2021, 1, 1));
    db::Table &e = f->pratica.DBISAMTableEDIFICIO;
    // One row per kind of item, with the commands it must offer. Kind 10 accepts a new generator
    // but cannot be duplicated, while kind 11 can be, and is the only one of the four that may be
    // associated with a generator.
    const struct {
        int tipo;
        bool elimina, duplica, vano, zona, generatore, singolaZona;
    } casi[] = {
        {0, false, false, false, true, false, false},
        {1, true, true, true, true, false, true},
        {10, true, false, false, false, true, false},
        {11, true, true, false, false, true, false},
    };
    for (const auto &c : casi) {
        ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), c.tipo)) << c.tipo;
        // The handler is called directly, without opening the menu, and sets the actions for the
        // row just located; the locate must therefore come first.
        f->PopupMenuSTRUTTURAEDIFICIOPopup();
        EXPECT_EQ(Voce("ItemELIMINA")->isEnabled(), c.elimina) << c.tipo;
        EXPECT_EQ(Voce("RinominaProgetto1")->isEnabled(), c.elimina) << c.tipo;
        EXPECT_EQ(Voce("ItemDUPLICA")->isEnabled(), c.duplica) << c.tipo;
        EXPECT_EQ(Voce("ItemNUOVOVANO")->isEnabled(), c.vano) << c.tipo;
        EXPECT_EQ(Voce("ItemNUOVAZONA")->isEnabled(), c.zona) << c.tipo;
        EXPECT_EQ(Voce("ItemNUOVOGENERATORE")->isEnabled(), c.generatore) << c.tipo;
        EXPECT_EQ(Voce("ItemSINGOLAZONA")->isVisible(), c.singolaZona) << c.tipo;
        EXPECT_EQ(Voce("ItemASSOCIAGENERATORE")->isEnabled(), c.tipo == 11) << c.tipo;
        EXPECT_FALSE(Voce("ItemQUADROSICEE")->isVisible());
    }
}

TEST_F(DatiGeneraliTest, ARoomCannotBeAddedOutsideAZoneAndANewZoneGoesUnderTheBuilding)
{
    Dati(QStringLiteral("PIEMONTE"), QDate(2021, 1, 1));
    db::Table &e = f->pratica.DBISAMTableEDIFICIO;
    // The count before anything is added. The refused room leaves it unchanged, and the accepted
    // room and zone bring it to righe + 2 at the end.
    const int righe = e.recordCount();
    ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 0));
    f->ItemNUOVOVANOClick();
    EXPECT_EQ(e.recordCount(), righe);

    // From a room, the new zone goes under the building, named as typed.
    ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 1));
    // Adding the room leaves the table on the new row, of kind 2, so the next command starts from
    // a room and not from the zone located before.
    f->ItemNUOVOVANOClick();
    ASSERT_EQ(e.field(QStringLiteral("TIPO")).asInteger(), 2);
    // The answer is queued before the command, which asks for the description while it runs.
    messaggi.answerText(QStringLiteral("Zona giorno"));
    f->ItemNUOVAZONAClick();
    // A single message so far also means that neither room command above showed one.
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].title, QStringLiteral("Inserimento nuova zona termica"));
    EXPECT_EQ(messaggi.messages()[0].text, QStringLiteral("Digitare la descrizione:"));
    EXPECT_EQ(messaggi.messages()[0].proposed, QStringLiteral("Nuova zona"));
    EXPECT_EQ(e.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Zona giorno"));
    // Read before the next locate, which moves the same table from the new zone to the building.
    const qint64 padre = e.field(QStringLiteral("PADRE")).asInteger();
    ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 0));
    EXPECT_EQ(padre, e.field(QStringLiteral("IDUNICO")).asInteger());

    // A cancelled box adds nothing.
    messaggi.cancelText();
    f->ItemNUOVAZONAClick();
    e.refresh();
    EXPECT_EQ(e.recordCount(), righe + 2);
}

TEST_F(DatiGeneraliTest, SubjectsAreAppendedInsertedAndMovedOnTheirPage)
{
    Dati(QStringLiteral("PIEMONTE"), QDate(2021, 1, 1));
    db::Table &s = f->pratica.DBISAMTableSOGGETTI;
    f->MostraPaginaNumero(3);
    // With no subject yet there is nothing to detail; the panel is expected enabled at the end,
    // when three exist.
    EXPECT_FALSE(f->PanelDETTAGLIOSOGGETTI->isEnabled());
    f->Trafficator(5);  // append
    f->Trafficator(5);
    // The second subject appended is the current one. Its name lets it be found again after the
    // order changes.
    s.edit();
    s.field(QStringLiteral("NOMINATIVO")).setString(QStringLiteral("Ultimo"));
    s.post();
    s.first();
    // The order number of the first subject, which the inserted one must take over exactly. The
    // list then holds the new subject, the first appended and "Ultimo".
    const qint64 posto = s.field(QStringLiteral("ORDINE")).asInteger();
    f->Trafficator(6);  // insert before the first: it takes its place
    EXPECT_EQ(s.field(QStringLiteral("ORDINE")).asInteger(), posto);
    EXPECT_EQ(s.recNo(), 1);
    s.first();
    // The key identifies the subject whatever its position, so it shows whether moving the first
    // one up swapped it with another.
    const qint64 primo = s.field(QStringLiteral("IDUNICO")).asInteger();
    f->Trafficator(8);  // the first one up: nothing changes
    s.first();
    EXPECT_EQ(s.field(QStringLiteral("IDUNICO")).asInteger(), primo);
    ASSERT_TRUE(s.locate(QStringLiteral("NOMINATIVO"), QStringLiteral("Ultimo")));
    f->Trafficator(8);  // the last one up
    s.last();
    // "Ultimo" has changed places with the subject above it, so the order is now the inserted one,
    // "Ultimo", the first appended. The count of 3 is two appended and one inserted.
    EXPECT_NE(s.field(QStringLiteral("NOMINATIVO")).asString(), QStringLiteral("Ultimo"));
    EXPECT_EQ(s.recordCount(), 3);
    EXPECT_TRUE(f->PanelDETTAGLIOSOGGETTI->isEnabled());
    EXPECT_TRUE(messaggi.messages().empty());
}

} // namespace

namespace {

class PonteTest : public DatiGeneraliTest {
protected:
    void SetUp() override
    {
        DatiGeneraliTest::SetUp();
        Dati(QStringLiteral("PIEMONTE"), QDate(2021, 1, 1));
        db::Table &e = f->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 1));
        f->ItemNUOVOVANOClick();
        vano = e.field(QStringLiteral("IDUNICO")).asInteger();
        db::Table &s = f->pratica.DBISAMTableSTRUTTUREV;
        s.append();
        s.field(QStringLiteral("PADRE")).setInteger(0);
        s.field(QStringLiteral("TIPO")).setInteger(1);
        s.field(QStringLiteral("CODICE")).setString(QStringLiteral("STR.001"));
        s.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Muratura in blocchi"));
        // A third decimal makes the rounding visible: the bridge variable must receive 0.35. The
        // thickness of 300 must likewise arrive as 0.3.
        s.field(QStringLiteral("TRASMITTANZA")).setDouble(0.345);
        s.field(QStringLiteral("SPESSORE")).setInteger(300);
        s.post();
    }
    // A new floor on the ground appended in the room's ground window and given to the room.
    qint64 NuovoPavimento()
    {
        bool visto = false;
        // Set before the click below, which does not return until the ground window closes. If
        // another window or none is active when the timer fires, visto stays false and the
        // expectation after the click fails.
        QTimer::singleShot(50, [&visto] {
            auto *dialogo = qobject_cast<TScambioTerrenoForm *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            visto = true;
            dialogo->Appendi1->trigger();
            dialogo->ButtonOK->click();
        });
        f->cxDBButtonEditCALCOLADISPERSIONETERRENOPropertiesButtonClick();
        EXPECT_TRUE(visto);
        // The key is read from the current row of EDIFICIO, so the room has to be current when
        // this is called.
        return f->pratica.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICOTERRENO")).asInteger();
    }
    // Appends a bridge element to the room and runs the scroll handler by hand, so the page shows
    // the new row. Variable 1 is given button kind 1 and variable 2 kind 3; the third is given
    // none.
    void Ponte(const QString &codice, bool personale)
    {
        db::Table &el = f->pratica.DBISAMTableELEMENTI;
        el.append();
        el.field(QStringLiteral("IDVANO")).setInteger(vano);
        el.field(QStringLiteral("TIPO")).setInteger(6);
        el.field(QStringLiteral("DESCRIZIONE")).setString(codice);
        el.field(QStringLiteral("CODICESTRUTTURA")).setString(codice);
        el.field(QStringLiteral("PTPERSONALE")).setBool(personale);
        el.field(QStringLiteral("TIPOBTNCLICKPTVAR1")).setInteger(1);
        el.field(QStringLiteral("TIPOBTNCLICKPTVAR2")).setInteger(3);
        el.post();
        f->DBISAMTableELEMENTIAfterScroll();
    }
    qint64 vano = 0;
};

TEST_F(PonteTest, TheBridgePageGreysTheFormulaOfCustomBridgesAndHidesTheVariables)
{
    // Adding the room in SetUp has already brought its page forward; the element pages checked
    // below belong to it.
    ASSERT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetVANO"));
    // The formula is open only in the first case. PTT.050 greys it although the bridge is not
    // custom, and the custom mark greys it even for PTT.105, whose formula is otherwise open.
    for (const auto &[codice, personale, grigio] :
         {std::tuple{"PTT.105", false, false}, std::tuple{"PTT.050", false, true}, std::tuple{"PTT.105", true, true}}) {
        Ponte(QLatin1String(codice), personale);
        EXPECT_EQ(f->PageControlELEMENTI->currentIndex(), 3);
        EXPECT_EQ(f->EditFormulaPonte->isEnabled(), !grigio) << codice << personale;
        for (const auto &riga : f->RigaVariabilePonte)
            for (QWidget *w : riga)
                EXPECT_TRUE(w->isHidden());
        EXPECT_TRUE(f->LabelFuoriLimitePonte->isHidden());
    }
    // The tips follow the button kinds Ponte writes: 1 asks for a transmittance, 3 for a
    // thickness. The third variable has no kind, so its button stays disabled.
    EXPECT_EQ(f->PulsanteVariabilePonte[0]->toolTip(), QStringLiteral("Trasmittanza del componente adiacente"));
    EXPECT_EQ(f->PulsanteVariabilePonte[1]->toolTip(), QStringLiteral("Spessore della struttura"));
    EXPECT_FALSE(f->PulsanteVariabilePonte[2]->isEnabled());
}

TEST_F(PonteTest, AVariableButtonTakesItsValueFromTheComponentPicked)
{
    Ponte(QStringLiteral("PTT.105"), false);
    db::Table &el = f->pratica.DBISAMTableELEMENTI;
    // Variable 1 takes the transmittance 0.345 as 0.35; variable 2 takes the thickness 300 as 0.3.
    // The variable's number names the field, and the button's index is one less.
    for (const auto &[variabile, atteso] : {std::pair{"1", 0.35}, std::pair{"2", 0.3}}) {  // two decimals kept
        // The picker is modal, so the timer chooses the component and confirms while the trigger
        // below is still waiting for it.
        QTimer::singleShot(50, [] {
            auto *p = qobject_cast<TSelezionaStrutturePareteForm *>(QApplication::activeModalWidget());
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(p->Scegli(QStringLiteral("STR.001")));
            p->ButtonOKClick();
        });
        f->PulsanteVariabilePonte[QString::fromLatin1(variabile).toInt() - 1]->trigger();
        EXPECT_DOUBLE_EQ(el.field(QStringLiteral("FORMULAPTVAR") + QLatin1String(variabile)).asDouble(), atteso);
    }
    // Cancelling the picker changes nothing.
    QTimer::singleShot(50, [] { QApplication::activeModalWidget()->close(); });
    f->PulsanteVariabilePonte[0]->trigger();
    // The value is the one stored by the first pass of the loop, so a cancel that cleared or
    // rewrote the field would show.
    EXPECT_DOUBLE_EQ(el.field(QStringLiteral("FORMULAPTVAR1")).asDouble(), 0.35);
}

} // namespace

namespace {

TEST_F(PonteTest, TheRoomsGroundButtonStoresTheExchangeChosenAndNothingWhenCancelled)
{
    // A row is written through a separate table object on the project's folder, so the ground
    // window opens with a floor already there for "Ok" to assign.
    db::Table terreno(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("TERRENO"));
    terreno.open();
    terreno.append();
    terreno.post();
    const qint64 chiave = terreno.field(QStringLiteral("IDUNICO")).asInteger();
    db::Table &e = f->pratica.DBISAMTableEDIFICIO;
    // The button writes into the current row of EDIFICIO, so the room must still be the current
    // one before the presses begin.
    ASSERT_EQ(e.field(QStringLiteral("IDUNICO")).asInteger(), vano);
    // "Annulla" leaves the room as it was, "Ok" assigns the current floor, the clearing item 0
    const auto premi = [this](const std::function<void(TScambioTerrenoForm &)> &azione) {
        bool visto = false;
        QTimer::singleShot(50, [azione, &visto] {
            auto *d = qobject_cast<TScambioTerrenoForm *>(QApplication::activeModalWidget());
            if (!d)
                return;
            visto = true;
            azione(*d);
        });
        f->cxDBButtonEditCALCOLADISPERSIONETERRENOPropertiesButtonClick();
        EXPECT_TRUE(visto);
    };
    // The order matters: cancelling is tried while the field is still null, then "Ok" stores the
    // key, so the clearing item has a value to remove.
    premi([](TScambioTerrenoForm &d) { d.ButtonANNULLA->click(); });
    EXPECT_TRUE(e.field(QStringLiteral("IDUNICOTERRENO")).isNull());
    premi([](TScambioTerrenoForm &d) { d.ButtonOK->click(); });
    EXPECT_EQ(e.field(QStringLiteral("IDUNICOTERRENO")).asInteger(), chiave);
    // No "Ok" is pressed here, so the menu item itself has to close the window for the call to
    // return.
    premi([](TScambioTerrenoForm &d) { d.AnnullaValore1->trigger(); });
    EXPECT_EQ(e.field(QStringLiteral("IDUNICOTERRENO")).asInteger(), 0);
}

// The general data's ground conductivity starts each new floor on the ground (and the buried
// pipes); the losses read each floor's own, which a later change here leaves as it is. The page
// says so beside the field.
TEST_F(PonteTest, TheGeneralGroundConductivityStartsTheNewFloorsAndSaysSo)
{
    // The page must be shown first, since isVisible on the note is true only when the pages and
    // windows around it are visible too.
    f->MostraPagina(f->TabSheetPARAMETRI);
    QLabel *nota = f->findChild<QLabel *>(QStringLiteral("LabelNOTACONDUTTANZATERRENO"));
    ASSERT_NE(nota, nullptr);
    EXPECT_TRUE(nota->isVisible());
    EXPECT_TRUE(nota->text().contains(QStringLiteral("Il calcolo delle dispersioni usa la conduttività di ciascuno "
                                                     "scambio con il terreno")));
    db::Table &d = f->pratica.DBISAMTableDATI;
    // Writes only the kind of ground; the conductivity checked after each call, 2.0 and then 3.5,
    // has to be derived by the window from that text.
    const auto terreno = [&d](const char *tipo) {
        d.edit();
        d.field(QStringLiteral("TIPOTERRENO")).setString(QLatin1String(tipo));
        d.post();
    };
    terreno("Sabbia o Ghiaia (Categoria 2)");
    EXPECT_DOUBLE_EQ(d.field(QStringLiteral("CONDUTTANZATERRENO")).asDouble(), 2.0);
    // Created between the two changes of ground, so it starts from 2.0; the second floor starts
    // from 3.5. Reading the first one again at the end shows whether the later change reached it.
    const qint64 primo = NuovoPavimento();
    terreno("Roccia omogenea (Categoria 3)");
    EXPECT_DOUBLE_EQ(d.field(QStringLiteral("CONDUTTANZATERRENO")).asDouble(), 3.5);
    const qint64 secondo = NuovoPavimento();
    // Different keys prove that the second press appended another floor and did not change the
    // first.
    ASSERT_NE(primo, secondo);
    db::Table pavimenti(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("TERRENO"));
    pavimenti.open();
    ASSERT_TRUE(pavimenti.locate(QStringLiteral("IDUNICO"), primo));
    EXPECT_DOUBLE_EQ(pavimenti.field(QStringLiteral("CONDUTTIVITATERRENO")).asDouble(), 2.0) << "kept as it was";
    ASSERT_TRUE(pavimenti.locate(QStringLiteral("IDUNICO"), secondo));
    EXPECT_DOUBLE_EQ(pavimenti.field(QStringLiteral("CONDUTTIVITATERRENO")).asDouble(), 3.5);
}

// The class of protection from the wind picked on the page sets the shielding factor fw (in any
// letter case; another text leaves it), and a new floor on the ground starts from it.
TEST_F(PonteTest, TheWindProtectionClassSetsTheShieldingFactorOfTheNewFloors)
{
    f->MostraPagina(f->TabSheetPARAMETRI);
    db::Table &d = f->pratica.DBISAMTableDATI;
    const auto fw = [&d] { return d.field(QStringLiteral("COEFFICIENTEVENTO")).asDouble(); };
    // The picker is found by the field it is bound to, so the choice goes through the control and
    // not straight into the table.
    auto *classe = ControlloDelCampo<ui::DbComboBox>(f->TabSheetPARAMETRI, "PROTEZIONEVENTO");
    ASSERT_NE(classe, nullptr);
    const struct {
        const char *scelta;
        double fw;
    } scelte[] = {{"Posizione esposta", 0.1}, {"Posizione protetta", 0.02}, {"Posizione media", 0.05}};
    // Each choice expects a factor different from the one before, so a pick without effect fails.
    // The last leaves 0.05, and the upper-case text below must therefore really bring it to 0.1.
    for (const auto &c : scelte) {
        ScegliTesto(classe, QString::fromUtf8(c.scelta));
        // Posts only if the pick left the row in edit.
        if (d.state() != db::State::Browse)
            d.post();
        EXPECT_DOUBLE_EQ(fw(), c.fw) << c.scelta;
    }
    const auto scrivi = [&d](const char *testo) {
        d.edit();
        d.field(QStringLiteral("PROTEZIONEVENTO")).setString(QLatin1String(testo));
        d.post();
    };
    scrivi("POSIZIONE ESPOSTA");
    EXPECT_DOUBLE_EQ(fw(), 0.1);
    scrivi("Sopra una collina");
    EXPECT_DOUBLE_EQ(fw(), 0.1) << "an unknown class leaves the factor";
    // The factor is still 0.1 from the last class recognised, since the unknown text did not touch
    // it, and that is what the new floor must hold.
    const qint64 pavimento = NuovoPavimento();
    db::Table pavimenti(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("TERRENO"));
    pavimenti.open();
    ASSERT_TRUE(pavimenti.locate(QStringLiteral("IDUNICO"), pavimento));
    EXPECT_DOUBLE_EQ(pavimenti.field(QStringLiteral("COEFFICIENTEVENTO")).asDouble(), 0.1);
}

// A new project in Milano with the shipped archives, which hold no climate station: before any
// calculation the climate page says which monthly values it needs and frames the empty ones.
TEST_F(DatiGeneraliTest, WithoutAStationTheClimatePageNamesTheMonthlyValuesToType)
{
    // the shipped municipalities, with the window that holds the archives open closed meanwhile
    Chiudi(f);
    // The window f pointed to goes with principale, so f must not be used until it is taken again
    // from the new one below.
    principale.reset();
    QDir(percorso("archivi")).removeRecursively();
    // The environment variable QV_DATA must name the data folder, because the sources of the
    // shared archives are read from under it.
    CreaArchiviCondivisi(percorso("archivi"), qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"));
    Avvia().btnNuovoClick();
    f = principale->FinestraAttiva();
    ASSERT_NE(f, nullptr);
    db::Table &d = f->pratica.DBISAMTableDATI;
    d.edit();
    d.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(QDate(2024, 3, 1));
    d.post();
    d.edit();
    d.field(QStringLiteral("SIGLA")).setString(QStringLiteral("MI"));
    d.field(QStringLiteral("COMUNE")).setString(QStringLiteral("MILANO"));
    // The row may already have been posted while the municipality was being written, so it is
    // posted here only if still being edited.
    if (d.state() != db::State::Browse)
        d.post();
    f->cxDBLookupComboBoxCOMUNEExit();
    ASSERT_EQ(d.field(QStringLiteral("ZONACLIMA")).asString(), QStringLiteral("E"));  // the municipality was taken
    f->MostraPagina(f->TabSheetDATICLIMATICI);
    QLabel *avviso = f->findChild<QLabel *>(QStringLiteral("LabelCLIMAMANCANTE"));
    ASSERT_NE(avviso, nullptr);
    EXPECT_TRUE(avviso->isVisible());
    // Collects the fields whose cells carry the missing-value mark, searching the whole window, so
    // a cell framed on another page would be counted too.
    const auto incorniciate = [this] {
        QStringList campi;
        for (ui::DbLineEdit *e : f->findChildren<ui::DbLineEdit *>())
            if (e->property("valoreMancante").toBool())
                campi << e->link().fieldName();
        return campi;
    };
    // temperatures, humidities and nine irradiations, twelve months each, and the design temperature
    EXPECT_EQ(incorniciate().size(), 133);
    for (const char *riga : {"Temperature: tutti i mesi", "Umidità Relativa: tutti i mesi", "Irradiamento Sud: tutti i mesi",
                             "Irradiamento Orizzontale: tutti i mesi", "Temperatura min", "OPERAZIONI > Modifica dati",
                             "UNI 10349"})
        EXPECT_TRUE(avviso->text().contains(QString::fromUtf8(riga))) << riga;
    EXPECT_FALSE(avviso->text().contains(QStringLiteral("vento")));  // no suspended floor

    // Typing the values one by one changes the note, never the place of the table under it.
    f->Consentimodificadeivalori1Click();
    // A fixed window size keeps the width at which the note wraps, so a shift of the table can
    // come only from the note's changing text.
    f->window()->resize(1100, 800);
    QCoreApplication::processEvents();
    QWidget *tabella = f->findChild<QWidget *>(QStringLiteral("PanelDATIMENSILI"));
    ASSERT_NE(tabella, nullptr);
    // Pending layout work is carried out before measuring; otherwise a move caused by the new text
    // could come after the position was read.
    const auto posizione = [&] {
        QCoreApplication::processEvents();
        return tabella->mapTo(f->window(), QPoint(0, 0));
    };
    const QPoint prima = posizione();
    const QString testoPrima = avviso->text();
    // Two months of one row and one of another change the note from whole rows missing to rows
    // partly missing, and the table's place is checked after each cell.
    for (const char *campo : {"GLASER_TEMPEXT_GEN", "GLASER_TEMPEXT_FEB", "IRRADIAMENTONGEN"}) {
        ui::DbLineEdit *cella = nullptr;
        for (ui::DbLineEdit *e : tabella->findChildren<ui::DbLineEdit *>())
            if (e->link().fieldName() == QLatin1String(campo))
                cella = e;
        ASSERT_NE(cella, nullptr) << campo;
        DigitaCampo(cella, QStringLiteral("4"));
        emit cella->editingFinished();
        EXPECT_EQ(posizione(), prima) << campo;
    }
    EXPECT_NE(avviso->text(), testoPrima);
    d.edit();
    for (const char *mese : MesiAbbreviati)
        for (const char *o : {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "ORIZ"})
            d.field(QStringLiteral("IRRADIAMENTO") + QLatin1String(o) + QLatin1String(mese)).setDouble(5);
    d.post();
    // The irradiations were written straight into the table, so the note is brought up to date by
    // hand before the position is measured.
    f->AggiornaClimaMancante();
    EXPECT_EQ(posizione(), prima) << avviso->text().toStdString();

    // Typed in: 0 °C is a temperature; an irradiation of 0 is still missing.
    d.edit();
    d.field(QStringLiteral("TEMPERATURA")).setDouble(-5);
    for (const char *mese : MesiAbbreviati) {
        d.field(QStringLiteral("GLASER_UMIDITAEXT_") + QLatin1String(mese)).setDouble(75);
        // January is given 0 and the other months 8, so the exact list expected below also proves
        // that a temperature of zero counts as typed.
        d.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(mese)).setDouble(QLatin1String(mese) == QLatin1String("GEN") ? 0 : 8);
        for (const char *o : {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "ORIZ"})
            d.field(QStringLiteral("IRRADIAMENTO") + QLatin1String(o) + QLatin1String(mese)).setDouble(5);
    }
    // The last write wins over the 5 set in the loop, leaving December's south irradiation as the
    // only value that counts as missing.
    d.field(QStringLiteral("IRRADIAMENTOSDIC")).setDouble(0);
    d.post();
    f->AggiornaClimaMancante();
    EXPECT_EQ(incorniciate(), QStringList{QStringLiteral("IRRADIAMENTOSDIC")});
    EXPECT_TRUE(avviso->text().contains(QStringLiteral("Valori mancanti (bordati in rosso): Irradiamento Sud: dic.")))
        << avviso->text().toStdString();

    // A suspended floor reads the wind speed too.
    db::Table terreno(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("TERRENO"));
    terreno.open();
    terreno.append();
    // Kind 3 is a floor suspended over a crawl space, which brings the wind speed among the values
    // needed; until now the note did not mention it.
    terreno.field(QStringLiteral("TIPO")).setInteger(3);
    terreno.post();
    d.edit();
    // A wind speed of 0 counts as missing, like an irradiation, so its cell must now be framed and
    // the note must name it.
    d.field(QStringLiteral("VELOCITAVENTO")).setDouble(0);
    d.post();
    f->AggiornaClimaMancante();
    EXPECT_TRUE(incorniciate().contains(QStringLiteral("VELOCITAVENTO")));
    EXPECT_TRUE(avviso->text().contains(QStringLiteral("Velocità Vento"))) << avviso->text().toStdString();
}

} // namespace
