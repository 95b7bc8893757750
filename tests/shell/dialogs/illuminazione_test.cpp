// The lighting data of a room: the lists of UNI EN 15193 by zone category and calculation type,
// the enabling rules of the occupancy and daylight inputs, the row a first opening makes, and
// the dialog on the sample house (its buttons, "OK" and "Annulla").

#include "../shell_fixture.h"

#include "platform/db/database.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "shell/dialogs/illuminamento_mantenuto_form.h"
#include "shell/dialogs/illuminazione_interna_form.h"
#include "shell/dialogs/illuminazione_vano.h"
#include "support/dialogo_modale.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// Joins each entry's wording and number into one string, so a single list comparison checks text,
// value and order together. The number prints in its shortest form, which is why a zero reads "=
// 0" in the expected lists.
QStringList Testi(const QList<VoceIlluminazione> &voci)
{
    QStringList t;
    for (const VoceIlluminazione &v : voci)
        t << v.testo + QStringLiteral(" = ") + QString::number(v.valore);
    return t;
}

TEST(IlluminazioneVano, TheKindsOfBuildingOrRoomFollowCategoryAndCalculationType)
{
    // Calculation type "1" gives at most one line for the whole building, while "2" gives the list
    // of rooms. An empty expected list is a result too: the categories "E1 (1)", "E1 (2)" and "E9"
    // offer no kinds with the types paired here.
    const struct {
        const char *categoria, *tipoCalcolo;
        QStringList attese;
    } casi[] = {
        {"E2", "1", {QStringLiteral("Uffici = 0.2")}},
        {"E4 (3)", "1", {QStringLiteral("Hotel e ristoranti = 0")}},
        {"E6 (2)", "1", {QStringLiteral("Altre aree = 0")}},
        {"E7", "1", {QStringLiteral("Edifici a scopo scolastico = 0.2")}},
        {"E1 (1)", "1", {}},
        {"E1 (2)", "2", {}},
        {"E9", "2", {}},
        {"E4 (3)", "2",
         {QStringLiteral("Sale, aree aperte al pubblico = 0"), QStringLiteral("Magazzini e assimilabili = 0.2"),
          QStringLiteral("Servizi igienici = 0.9")}},
        {"E7", "",  // an empty type reads as room by room
         {QStringLiteral("Aule e uffici scolastici = 0"), QStringLiteral("Corridoi e assimilabili = 0.4"),
          QStringLiteral("Sale per insegnanti, laboratori, aule didattiche non regolarmente occupate = 0.5"),
          QStringLiteral("Servizi igienici, magazzini e assimilabili = 0.9")}},
    };
    // All cases share one assertion, so category and type are streamed to tell which pair failed.
    for (const auto &c : casi)
        EXPECT_EQ(Testi(TipiEdificioIlluminazione(QLatin1String(c.categoria), QLatin1String(c.tipoCalcolo))), c.attese)
            << c.categoria << " " << c.tipoCalcolo;
    // For these two categories just the length is checked; the dialog tests below also look at the
    // wording and value of some of the six "E2" lines.
    EXPECT_EQ(TipiEdificioIlluminazione(QStringLiteral("E1 (A)"), QStringLiteral("2")).size(), 5);
    EXPECT_EQ(TipiEdificioIlluminazione(QStringLiteral("E2"), QStringLiteral("2")).size(), 6);
    const QList<VoceIlluminazione> controllo = SistemiControlloIlluminazione();
    // Stops the test on a wrong size, because front() and back() on an empty list are undefined
    // behaviour.
    ASSERT_EQ(controllo.size(), 6);
    EXPECT_EQ(controllo.front().valore, 1.0);
    EXPECT_EQ(controllo.back().testo, QStringLiteral("Accensione manuale e spegnimento automatico"));
    EXPECT_EQ(controllo.back().valore, 0.8);
}

TEST(IlluminazioneVano, OccupancyInputsByTheThreeSwitches)
{
    // First three columns are the inputs, last three the expected enabling. The rows agree with:
    // the meeting-room box needs central activation off, the area box needs the meeting room off,
    // and the lists need central activation off and either a small area or a meeting room. For
    // example false, true, true gives lists on, since the meeting room lifts the block of the
    // large area.
    const struct {
        bool centrale, area, riunioni;
        bool salaRiunioni, areaMaggiore, liste;
    } casi[] = {
        {false, false, false, true, true, true},
        {true, false, false, false, true, false},
        {false, true, false, true, true, false},
        {false, true, true, true, false, true},
        {true, true, true, false, false, false},
    };
    for (const auto &c : casi) {
        // The three switches are plain bools told apart by position alone, so swapping two of them
        // would still compile.
        const StatoOccupazioneIlluminazione s = RegolaOccupazioneIlluminazione(c.centrale, c.area, c.riunioni);
        EXPECT_EQ(s.salaRiunioni, c.salaRiunioni) << c.centrale << c.area << c.riunioni;
        EXPECT_EQ(s.areaMaggiore, c.areaMaggiore) << c.centrale << c.area << c.riunioni;
        EXPECT_EQ(s.liste, c.liste) << c.centrale << c.area << c.riunioni;
    }
}

// Gives the tests their own handles on the lighting table of the open project, apart from the
// dialog's table, so they check what was stored and not what a form still holds.
class IlluminazioneTest : public EsempioApertoTest {
protected:
    // This is the project's own table object, not a second cursor: a locate on it moves the
    // project's current row.
    db::Table &Albero() { return finestra->pratica.DBISAMTableEDIFICIO; }
    // The returned number is the key the tests pass to the dialog as the room and look up in
    // IDVANO.
    qint64 Scegli(const QString &descrizione) { return ScegliVoce(descrizione); }
    // Each call opens a new table that the caller owns, with its own cursor and edit state; it
    // goes away with the returned pointer.
    std::unique_ptr<db::Table> Illuminazione()
    {
        auto t = std::make_unique<db::Table>(db::Database::openFolder(finestra->pratica.cArchivioPath),
                                             QStringLiteral("ILLUMINAZIONE"));
        t->open();
        return t;
    }
    // Scans the whole table instead of using locate, which stops at a first match and could not
    // reveal a duplicate row. Each comparison adds 0 or 1 to the count.
    int RigheDelVano(qint64 vano)
    {
        db::Table t(db::Database::openFolder(finestra->pratica.cArchivioPath), QStringLiteral("ILLUMINAZIONE"));
        t.open();
        int n = 0;
        for (t.first(); !t.eof(); t.next())
            n += t.field(QStringLiteral("IDVANO")).asInteger() == vano;
        return n;
    }
    static QStringList Righe(ui::DbComboBox *c)
    {
        QStringList t;
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
        return t;
    }
    // Toggles through the control as a user would, so the form's reaction runs as well. A second
    // call undoes the first, so the result depends on the state the box was in.
    static void Clic(ui::DbCheckBox *c) { c->click(); }
};

TEST_F(IlluminazioneTest, AFirstOpeningMakesTheRoomsRowOnceWithItsDefaults)
{
    const qint64 vano = Scegli(QStringLiteral("Camera da letto"));
    {
        const auto t = Illuminazione();  // a room of another program may come without one
        // Looks up again after each removal, so the loop also clears several rows of the same room
        // and ends when none is found.
        while (t->locate(QStringLiteral("IDVANO"), vano))
            t->remove();
    }
    // With a row left over, the defaults read below would prove nothing about a newly made one.
    ASSERT_EQ(RigheDelVano(vano), 0);
    {
        // The form is neither shown nor executed: construction alone sets the title, makes the
        // missing row and leaves the table on it.
        TIlluminazioneInternaForm f(*finestra, QStringLiteral("E2"), vano);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Dati illuminazione interna vano [Camera da letto]"));
        db::Table &t = f.DBISAMTableILLUMINAZIONE;
        EXPECT_EQ(t.field(QStringLiteral("IDVANO")).asInteger(), vano);
        EXPECT_EQ(t.field(QStringLiteral("PENETRAZIONELUCE")).asString(), QStringLiteral("Media"));
        EXPECT_EQ(t.field(QStringLiteral("TIPOCALCOLO")).asString(), QStringLiteral("2"));
        EXPECT_EQ(t.field(QStringLiteral("FATTOREMANUTENZIONE")).asDouble(), 1.0);
        // room by room: the office lines
        EXPECT_EQ(Righe(f.cxDBImageComboBoxVALOREFA).size(), 6);
        // value(2) returns an empty string when the list is shorter, so a wrong list fails the
        // comparison without an out-of-range access.
        EXPECT_EQ(Righe(f.cxDBImageComboBoxVALOREFA).value(2), QStringLiteral("Uffici singoli"));
        f.ButtonOK->click();
    }
    {
        // The first form is already destroyed here, so this one has to find the stored row again.
        // If it made another, the count below would be 2.
        TIlluminazioneInternaForm f(*finestra, QStringLiteral("E2"), vano);
        f.ButtonOK->click();
    }
    EXPECT_EQ(RigheDelVano(vano), 1);
    // a row of an earlier version keeps its calculation type and factor
    const auto t = Illuminazione();
    ASSERT_TRUE(t->locate(QStringLiteral("IDVANO"), vano));
    t->edit();
    t->field(QStringLiteral("TIPOCALCOLO")).setString(QStringLiteral("1"));
    t->field(QStringLiteral("FATTOREMANUTENZIONE")).setDouble(0.8);
    // Posted before the next form is built, so that the form reads "1" and 0.8 from the row.
    // Getting "2" and 1.0 back would mean the defaults were applied to an existing row.
    t->post();
    TIlluminazioneInternaForm f(*finestra, QStringLiteral("E2"), vano);
    EXPECT_EQ(f.DBISAMTableILLUMINAZIONE.field(QStringLiteral("TIPOCALCOLO")).asString(), QStringLiteral("1"));
    EXPECT_EQ(f.DBISAMTableILLUMINAZIONE.field(QStringLiteral("FATTOREMANUTENZIONE")).asDouble(), 0.8);
}

TEST_F(IlluminazioneTest, TheKindListFollowsTheCalculationTypeAndKeepsTheStoredValue)
{
    const qint64 vano = Scegli(QStringLiteral("Soggiorno e cucina"));
    TIlluminazioneInternaForm f(*finestra, QStringLiteral("E2"), vano);
    ui::DbComboBox *tipo = f.cxDBImageComboBoxVALOREFA;
    tipo->setCurrentIndex(3);  // "Corridoi e assimilabili" 0.4
    // Qt emits activated for a user's choice, not for setCurrentIndex, so the test sends it by
    // hand to make the form write the field.
    emit tipo->activated(3);
    EXPECT_DOUBLE_EQ(f.DBISAMTableILLUMINAZIONE.field(QStringLiteral("VALOREFA")).asDouble(), 0.4);
    ui::DbComboBox *calcolo = f.cxDBImageComboBoxTIPOCALCOLO;
    // Finds the line by its stored value "1", so the test does not depend on its position in the
    // list.
    calcolo->setCurrentIndex(calcolo->findValue(QStringLiteral("1")));
    emit calcolo->activated(calcolo->currentIndex());
    EXPECT_EQ(f.DBISAMTableILLUMINAZIONE.field(QStringLiteral("TIPOCALCOLO")).asString(), QStringLiteral("1"));
    // Must hold before itemData(0) is read below.
    ASSERT_EQ(Righe(tipo), QStringList{QStringLiteral("Uffici")});
    EXPECT_DOUBLE_EQ(tipo->itemData(0).toDouble(), 0.2);
    // The refilled list offers just 0.2, yet the row still holds the 0.4 chosen before: changing
    // the calculation type refills the choices and must not overwrite the stored value.
    EXPECT_DOUBLE_EQ(f.DBISAMTableILLUMINAZIONE.field(QStringLiteral("VALOREFA")).asDouble(), 0.4);

    // a room of a dwelling has no kinds at all
    TIlluminazioneInternaForm casa(*finestra, QStringLiteral("E1 (1)"), Scegli(QStringLiteral("Bagno")));
    EXPECT_TRUE(Righe(casa.cxDBImageComboBoxVALOREFA).isEmpty());
}

TEST_F(IlluminazioneTest, OccupancyAndDaylightInputsFollowTheirSwitches)
{
    // The category is an argument of the form, so a room of a dwelling can be opened here under
    // office rules.
    TIlluminazioneInternaForm f(*finestra, QStringLiteral("E2"), Scegli(QStringLiteral("Bagno")));
    const auto liste = [&f] {
        return f.cxDBImageComboBoxVALOREFOC->isEnabled() && f.cxDBImageComboBoxTIPOCALCOLO->isEnabled()
               && f.cxDBImageComboBoxVALOREFA->isEnabled();
    };
    // Not the negation of the check above: that would already be true with one list disabled,
    // while this one asks for all three.
    const auto nessunaLista = [&f] {
        return !f.cxDBImageComboBoxVALOREFOC->isEnabled() && !f.cxDBImageComboBoxTIPOCALCOLO->isEnabled()
               && !f.cxDBImageComboBoxVALOREFA->isEnabled();
    };
    EXPECT_TRUE(liste());
    Clic(f.cxDBCheckBoxATTIVAMENTOCENTRALE);
    EXPECT_FALSE(f.cxDBCheckBoxSALARIUNIONI->isEnabled());
    EXPECT_TRUE(nessunaLista());
    // Switches central activation off again, so that the next click tests the large area alone.
    Clic(f.cxDBCheckBoxATTIVAMENTOCENTRALE);
    Clic(f.cxDBCheckBoxAREAMAGGIORE30M);
    EXPECT_TRUE(nessunaLista());
    Clic(f.cxDBCheckBoxSALARIUNIONI);
    // Area and meeting room are both on now, the case false, true, true of the table above: the
    // lists return and the area box locks.
    EXPECT_TRUE(liste());
    EXPECT_FALSE(f.cxDBCheckBoxAREAMAGGIORE30M->isEnabled());

    // daylight: its inputs go with the switch, their values stay
    db::Table &t = f.DBISAMTableILLUMINAZIONE;
    Clic(f.cxDBCheckBoxACCESSOLUCEDIURNA);
    // Confirms that the click switched daylight on. Had the box started ticked, the click would
    // have turned it off and the rest would test the wrong direction.
    ASSERT_TRUE(f.cxDBTextEditILLUMINAMENTOMANTENUTO->isEnabled());
    t.edit();
    t.field(QStringLiteral("ILLUMINAMENTOMANTENUTO")).setInteger(500);
    t.field(QStringLiteral("OSTRUZIONI")).setDouble(12.5);
    // The values are in the row before the switch goes off, so the checks at the end can tell a
    // disabled input from a cleared one.
    t.post();
    Clic(f.cxDBCheckBoxACCESSOLUCEDIURNA);
    // The element type is spelled out because the controls are of different classes; a plain
    // braced list of their pointers could not be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{f.cxDBTextEditILLUMINAMENTOMANTENUTO, f.btnUNI12464,
                                                       f.cxDBCheckBoxCONTROLLOAUTOILLUMIN, f.cxDBCheckBoxORARIOOPERATIVO817,
                                                       f.cxDBComboBoxPENETRAZIONELUCE, f.EditLuceDiurna(QStringLiteral("OSTRUZIONI")),
                                                       f.EditLuceDiurna(QStringLiteral("PROFONDITAZONA"))})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(t.field(QStringLiteral("ILLUMINAMENTOMANTENUTO")).asInteger(), 500);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("OSTRUZIONI")).asDouble(), 12.5);
}

TEST_F(IlluminazioneTest, TheDaylightMethodOfTheProjectChoosesThePanel)
{
    const qint64 vano = Scegli(QStringLiteral("Bagno"));
    // Writes the method into the project's data, so it has to run before the form is built: the
    // panel is already chosen when the constructor returns.
    const auto metodo = [this](const char *valore) {
        db::Table &d = finestra->pratica.DBISAMTableDATI;
        d.edit();
        d.field(QStringLiteral("TIPOCALCOLOFATTORELUCE")).setString(QLatin1String(valore));
        d.post();
    };
    metodo("1");
    {
        TIlluminazioneInternaForm f(*finestra, QStringLiteral("E2"), vano);
        // isHidden tells whether the panel itself was hidden. isVisible would be false for both
        // panels, since the form is not shown.
        EXPECT_FALSE(f.PanelLUCEDIURNADETTAGLIATO->isHidden());
        EXPECT_TRUE(f.PanelLUCEDIURNASEMPLIFICATO->isHidden());
    }
    metodo("2");
    TIlluminazioneInternaForm f(*finestra, QStringLiteral("E2"), vano);
    EXPECT_TRUE(f.PanelLUCEDIURNADETTAGLIATO->isHidden());  // the angles are never shown
    EXPECT_FALSE(f.PanelLUCEDIURNASEMPLIFICATO->isHidden());
}

TEST_F(IlluminazioneTest, AnnullaGivesTheRowBackOkKeepsIt)
{
    const qint64 vano = Scegli(QStringLiteral("Bagno"));
    // Reads through a new handle on each call, so it returns the stored power and not what a form
    // has in its controls.
    const auto potenza = [this, vano] {
        const auto t = Illuminazione();
        t->locate(QStringLiteral("IDVANO"), vano);
        return t->field(QStringLiteral("POTENZAAPPARECCHI")).asDouble();
    };
    const auto digita = [](TIlluminazioneInternaForm &f, const QString &testo) {
        DigitaCampo(f.cxDBTextEditPOTENZAAPPARECCHI, testo);
    };
    {
        TIlluminazioneInternaForm f(*finestra, QStringLiteral("E2"), vano);
        digita(f, QStringLiteral("120"));
        f.ButtonOK->click();
    }
    // This 120 is the value that "Annulla" has to bring back below.
    EXPECT_DOUBLE_EQ(potenza(), 120);
    {
        TIlluminazioneInternaForm f(*finestra, QStringLiteral("E2"), vano);
        digita(f, QStringLiteral("300"));  // posted at once, as every control does
        f.ButtonANNULLA->click();
    }
    // The 300 had already reached the row, so dropping a pending edit would not be enough:
    // "Annulla" has to restore the earlier contents.
    EXPECT_DOUBLE_EQ(potenza(), 120);
}

TEST_F(IlluminazioneTest, TheIlluminancePickerWritesOnlyAValueAboveZero)
{
    const qint64 vano = Scegli(QStringLiteral("Bagno"));
    // the table of UNI EN 12464 ships empty: a heading and a value, as a user fills it
    db::Table valori(db::Database::openFolder(percorso("archivi") + QStringLiteral("/ARCHIVI2015")),
                     QStringLiteral("VALORI-12464"));
    valori.open();
    // Values go by column position. The heading leaves its number null, so it has nothing above
    // zero to offer; the entry after it carries 500. The callbacks reach them with first() and
    // last(), so the order of the two appends matters.
    valori.appendRecord({QVariant(), QStringLiteral("1"), QStringLiteral("Uffici"), QVariant(), QVariant()});
    valori.appendRecord({QVariant(), QStringLiteral("0"), QStringLiteral("Scrittura, lettura"), 500.0, QStringLiteral("300-750")});
    TIlluminazioneInternaForm f(*finestra, QStringLiteral("E2"), vano);
    // The callback has to be registered before btnUNI12464Click, which opens the picker it acts
    // on.
    QuandoAppare<TTabellaIlluminamentoMantenutoForm>([this](TTabellaIlluminamentoMantenutoForm &p) {
        p.DBISAMTableVALORI.first();  // the heading
        // Emptied so that the exact comparison below sees just the message of this click.
        messaggi.clear();
        p.ButtonOK->click();
        EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Selezionare una voce con valore maggiore di zero.")});
        EXPECT_TRUE(p.isVisible());
        // The refused "OK" left the picker open, so the callback has to close it itself.
        p.ButtonANNULLA->click();
    });
    f.btnUNI12464Click();
    // A refused choice followed by "Annulla" leaves the illuminance at 0.
    EXPECT_EQ(f.DBISAMTableILLUMINAZIONE.field(QStringLiteral("ILLUMINAMENTOMANTENUTO")).asInteger(), 0);
    QuandoAppare<TTabellaIlluminamentoMantenutoForm>([](TTabellaIlluminamentoMantenutoForm &p) {
        p.DBISAMTableVALORI.last();
        p.ButtonOK->click();
    });
    f.btnUNI12464Click();
    EXPECT_EQ(f.DBISAMTableILLUMINAZIONE.field(QStringLiteral("ILLUMINAMENTOMANTENUTO")).asInteger(), 500);
}

TEST_F(IlluminazioneTest, TheRoomButtonFollowsTheZoneAndOpensTheDialog)
{
    Scegli(QStringLiteral("Bagno"));
    auto *luce = finestra->TabSheetVANO->findChild<QPushButton *>(QStringLiteral("SpeedButtonIlluminazioneInterna"));
    ASSERT_NE(luce, nullptr);
    EXPECT_FALSE(luce->isEnabled());  // a dwelling has no lighting need
    QString titolo;
    QStringList tipi;
    // Title and list are copied out while the dialog exists, because the checks run after it has
    // closed.
    QuandoAppare<TIlluminazioneInternaForm>([&](TIlluminazioneInternaForm &f) {
        titolo = f.windowTitle();
        tipi = Righe(f.cxDBImageComboBoxVALOREFA);
        f.ButtonANNULLA->click();
    });
    // Calls the handler directly: the button is disabled here, and click() on a disabled button
    // does nothing.
    finestra->SpeedButtonIlluminazioneInternaClick();
    EXPECT_EQ(titolo, QStringLiteral("Dati illuminazione interna vano [Bagno]"));
    EXPECT_TRUE(tipi.isEmpty());  // the category of its zone, "E1 (1)"

    // an office zone enables it
    db::Table &albero = Albero();
    // This moves the project's current row from the room to its zone, which is why the room is
    // selected again after the post, before the button is checked.
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Abitazione")));
    albero.edit();
    albero.field(QStringLiteral("CATEGORIAZONA")).setString(QStringLiteral("E2"));
    albero.post();
    Scegli(QStringLiteral("Bagno"));
    EXPECT_TRUE(luce->isEnabled());
}

} // namespace
