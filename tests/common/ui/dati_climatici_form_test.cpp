// The climate data dialog over a small archive of two provinces.

#include "common/ui/widget_fixture.h"

#include "common/recorded_messages.h"
#include "common/ui/dati_climatici_form.h"
#include "common/ui/stazioni_climatiche_panel.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_line_edit.h"
#include "project/schema/archivi.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// Each test gets a temporary folder of its own, program settings that point at it and an archive
// of three provinces and 142 municipalities. The dialog works on the same archive as the handle
// archivi, so a test can act on the dialog and then check the stored rows apart from what the
// dialog shows.
class DatiClimaticiTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneQt(); }

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(radice.isValid());
        os::ProgramSettings s;
        s.SystemPath2015 = radice.path();
        os::setProgramSettings(s);
        // Asked for after the settings are in place, so that the tables land under the temporary
        // root.
        const QString cartella = os::sharedArchivesFolder();
        QDir().mkpath(cartella);
        schema::CreaTabellaDATIPROVINCE(cartella);
        schema::CreaTabellaDATICOMUNI(cartella);
        archivi = db::Database::openFolder(cartella);
        // One transaction holds the 145 rows that follow; provincia() and comune() open tables on
        // this same database, so their posts belong to it.
        db::Database::Transaction t(*archivi);
        provincia("COMO", "CO");
        provincia("LECCO", "LC");
        provincia("VARESE", "VA");
        // COMO gets COMUNE 001 to COMUNE 140, padded to three digits so that the order by name is
        // also the order by number. LECCO gets two municipalities and VARESE none.
        for (int i = 1; i <= 140; ++i)
            comune(QStringLiteral("COMUNE %1").arg(i, 3, 10, QLatin1Char('0')), "CO");
        comune(QStringLiteral("BARZIO"), "LC");
        comune(QStringLiteral("VALMADRERA"), "LC");
        t.commit();
    }
    void TearDown() override
    {
        // The archive is let go before the temporary folder is removed, and the default settings
        // come back so that the next test does not inherit this path.
        archivi.reset();
        os::setProgramSettings({});
    }

    void provincia(const char *nome, const char *sigla)
    {
        db::Table p(archivi, QStringLiteral("DATIPROVINCE"));
        p.open();
        p.append();
        p.field("PROVINCIA").setString(QLatin1String(nome));
        p.field("SIGLA").setString(QLatin1String(sigla));
        // The one climate figure in the archive. The monthly series test looks for it in the July
        // editor, and the duplication test looks for it in the copy.
        p.field("IRRADIAMENTOSELUG").setDouble(12.5);
        p.post();
    }
    void comune(const QString &nome, const char *sigla)
    {
        db::Table c(archivi, QStringLiteral("DATICOMUNI"));
        c.open();
        c.append();
        c.field("COMUNE").setString(nome);
        c.field("SIGLA").setString(QLatin1String(sigla));
        c.post();
    }
    // Scans the whole table through a table object of its own, so the count does not depend on the
    // province or the row the dialog stands on. A comparison that holds adds 1.
    qint64 comuniDi(const char *sigla)
    {
        db::Table c(archivi, QStringLiteral("DATICOMUNI"));
        c.open();
        qint64 n = 0;
        for (c.first(); !c.eof(); c.next())
            n += c.field("SIGLA").asString() == QLatin1String(sigla);
        return n;
    }
    // Shows the dialog on the province of that name.
    void apri(TTabellaDatiClimaticiForm &f, const char *nome)
    {
        f.show();
        // The choice goes through the combo box and not through the table, so the dialog's own
        // handling has to bring the table to that province.
        f.cxLookupComboBox1->setCurrentText(QLatin1String(nome));
        // A failed ASSERT leaves this helper only; the calling test is marked as failed but goes
        // on.
        ASSERT_EQ(f.DBISAMTableDATIPROVINCE.field("PROVINCIA").asString(), QLatin1String(nome));
    }

    // Declared before archivi and so destroyed after it: the folder outlives the database opened
    // in it.
    QTemporaryDir radice;
    db::DatabasePtr archivi;
    // Gives the prepared answers to the dialog's questions and keeps their texts. A test sets the
    // answer before the call that asks.
    RecordedMessages messaggi;
};

// The province picker drives the municipality picker and the title, and the municipality picker in
// turn moves its table.
TEST_F(DatiClimaticiTest, ChoosingAProvinceShowsItsMunicipalitiesAndTitle)
{
    TTabellaDatiClimaticiForm f;
    apri(f, "LECCO");
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->count(), 2);
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->currentText(), QStringLiteral("BARZIO"));
    EXPECT_EQ(f.titoloComuni->text(), QStringLiteral("  Dati climatici comunali della provincia di LECCO"));
    f.cxLookupComboBoxCOMUNE->setCurrentText(QStringLiteral("VALMADRERA"));
    EXPECT_EQ(f.DBISAMTableDATICOMUNI.field("COMUNE").asString(), QStringLiteral("VALMADRERA"));
    // Going from 2 to 140 entries shows that the list is replaced, not added to, and that a long
    // one is loaded whole.
    f.cxLookupComboBox1->setCurrentText(QStringLiteral("COMO"));
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->count(), 140);
    // with QV_CARTELLA_SCHERMATE set, a picture of the dialog to be looked at
    const QString schermate = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
    // An unset variable reads as empty and skips the picture. Pending events are processed first
    // so that the layout is settled when the dialog is grabbed.
    if (!schermate.isEmpty() && QDir().mkpath(schermate)) {
        QApplication::processEvents();
        f.grab().save(QDir(schermate).filePath(QStringLiteral("dati_climatici.png")));
    }
}

// The series chosen gives a field prefix, and each editor adds its month to it: IRRADIAMENTOSE
// becomes IRRADIAMENTOSEGEN for editor 0 and IRRADIAMENTOSEDIC for editor 11.
TEST_F(DatiClimaticiTest, TheMonthlySeriesBindsTheTwelveEditors)
{
    TTabellaDatiClimaticiForm f;
    apri(f, "COMO");
    EXPECT_EQ(f.mensili[0]->link().fieldName(), QStringLiteral("TEMPERATURAGEN"));
    f.cxComboBoxSCEGLIDATIMENSILI->setCurrentText(QStringLiteral("Irradiamento Sud Est:"));
    EXPECT_EQ(f.PrefissoMensili(), QStringLiteral("IRRADIAMENTOSE"));
    EXPECT_EQ(f.mensili[0]->link().fieldName(), QStringLiteral("IRRADIAMENTOSEGEN"));
    EXPECT_EQ(f.mensili[11]->link().fieldName(), QStringLiteral("IRRADIAMENTOSEDIC"));
    // Editor 6 is July, bound to IRRADIAMENTOSELUG, where provincia() stored 12.5; it shows with a
    // decimal comma and two decimals.
    EXPECT_EQ(f.mensili[6]->text(), QStringLiteral("12,50"));
}

TEST_F(DatiClimaticiTest, NewDuplicatedAndRenamedProvincesAreUpperCase)
{
    TTabellaDatiClimaticiForm f;
    apri(f, "LECCO");
    // COMO is already in the archive and the new name is accepted all the same, so two provinces
    // bear it from here on.
    messaggi.answerText(QStringLiteral("como"));
    f.RinominaProvincia();
    EXPECT_EQ(f.DBISAMTableDATIPROVINCE.field("PROVINCIA").asString(), QStringLiteral("COMO"));

    messaggi.answerText(QStringLiteral("monza e brianza"));
    // A new province gets "--" as its SIGLA until one is given, and the picker moves to it.
    f.NuovaProvincia();
    EXPECT_EQ(f.DBISAMTableDATIPROVINCE.field("PROVINCIA").asString(), QStringLiteral("MONZA E BRIANZA"));
    EXPECT_EQ(f.DBISAMTableDATIPROVINCE.field("SIGLA").asString(), QStringLiteral("--"));
    EXPECT_EQ(f.cxLookupComboBox1->currentText(), QStringLiteral("MONZA E BRIANZA"));

    apri(f, "VARESE");
    // The copy takes over the figures but not the SIGLA, which becomes "--" in place of VA. The
    // added "(copia)" stays in lower case.
    f.DuplicaProvincia();
    EXPECT_EQ(f.DBISAMTableDATIPROVINCE.field("PROVINCIA").asString(), QStringLiteral("VARESE (copia)"));
    EXPECT_EQ(f.DBISAMTableDATIPROVINCE.field("SIGLA").asString(), QStringLiteral("--"));
    EXPECT_DOUBLE_EQ(f.DBISAMTableDATIPROVINCE.field("IRRADIAMENTOSELUG").asDouble(), 12.5);
    // Three provinces from SetUp, the new one and the copy; the rename added none.
    EXPECT_EQ(archivi->rowCount(QStringLiteral("DATIPROVINCE")), 5);

    messaggi.cancelText();
    f.NuovaProvincia();
    EXPECT_EQ(archivi->rowCount(QStringLiteral("DATIPROVINCE")), 5) << "a cancelled question changes nothing";
}

// The question names the province, and after the deletion both pickers must stand on what is left.
TEST_F(DatiClimaticiTest, DeletingAProvinceTakesAllItsMunicipalitiesAndShowsTheNext)
{
    TTabellaDatiClimaticiForm f;
    apri(f, "COMO");
    messaggi.answer(Button::Ok);
    f.EliminaProvincia();
    EXPECT_EQ(messaggi.texts().last(), QStringLiteral("Eliminare la provincia di COMO e tutti i comuni ad essa collegata?"));
    // Counted in the table, because the picker already lists the municipalities of LECCO by now.
    // Zero out of 140 also rules out a deletion that skips rows while the set shrinks under it.
    EXPECT_EQ(comuniDi("CO"), 0);
    EXPECT_EQ(comuniDi("LC"), 2);
    EXPECT_EQ(f.cxLookupComboBox1->currentText(), QStringLiteral("LECCO"));
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->currentText(), QStringLiteral("BARZIO"));
    EXPECT_EQ(f.cxLookupComboBox1->count(), 2);
}

// A municipality given to another province leaves the list being shown, and here it was the last
// one in it, so there is no following row to move to.
TEST_F(DatiClimaticiTest, MovingTheLastMunicipalityLeavesThePickerOnTheCurrentOne)
{
    TTabellaDatiClimaticiForm f;
    apri(f, "LECCO");
    f.cxLookupComboBoxCOMUNE->setCurrentText(QStringLiteral("VALMADRERA"));
    // The answer is the SIGLA of the target province, taken in lower case too.
    messaggi.answerText(QStringLiteral("va"));
    f.CambiaProvincia();
    EXPECT_EQ(comuniDi("VA"), 1);
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->count(), 1);
    // The picker and the table have to agree on the row; a picker left on VALMADRERA would name a
    // municipality that is no longer the one being edited.
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->currentText(), f.DBISAMTableDATICOMUNI.field("COMUNE").asString());
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->currentText(), QStringLiteral("BARZIO"));

    messaggi.answerText(QStringLiteral("lago"));
    // The new municipality takes the SIGLA of the province shown, LC, and becomes the current one,
    // so the deletion below acts on LAGO.
    f.NuovoComune();
    EXPECT_EQ(f.DBISAMTableDATICOMUNI.field("COMUNE").asString(), QStringLiteral("LAGO"));
    EXPECT_EQ(f.DBISAMTableDATICOMUNI.field("SIGLA").asString(), QStringLiteral("LC"));
    messaggi.answer(Button::Ok);
    f.EliminaComune();
    EXPECT_EQ(comuniDi("LC"), 1);
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->currentText(), QStringLiteral("BARZIO"));
}

// The climate stations' part, over an archive that has their table and no station yet.
class StazioniClimaticheTest : public DatiClimaticiTest {
protected:
    void SetUp() override
    {
        // The base has to run first: it sets the program settings from which the shared folder is
        // found.
        DatiClimaticiTest::SetUp();
        schema::CreaTabellaDATISTAZIONI(os::sharedArchivesFolder());
    }
    // The picker's entries in the order shown, each as the name with the SIGLA in brackets.
    QStringList Stazioni(TStazioniClimatichePanel &s)
    {
        QStringList v;
        for (int i = 0; i < s.cxLookupComboBoxSTAZIONE->count(); ++i)
            v << s.cxLookupComboBoxSTAZIONE->itemText(i);
        return v;
    }
};

// One long sequence in which each step works on the stations left by the one before, so the steps
// cannot be reordered freely.
TEST_F(StazioniClimaticheTest, StationsAreMadeDuplicatedRenamedAndDeletedThroughTheirMenu)
{
    TTabellaDatiClimaticiForm f;
    f.show();
    TStazioniClimatichePanel &s = *f.PanelStazioni;
    EXPECT_EQ(f.PageControl->currentWidget(), &s);  // none yet: the stations come first
    QStringList voci;
    for (QAction *a : s.menuStazioni->actions())
        voci << a->text();
    EXPECT_EQ(voci, (QStringList{QStringLiteral("Nuova"), QStringLiteral("Duplica"), QStringLiteral("Rinomina"),
                                 QStringLiteral("Incolla valori mensili"), QStringLiteral("Elimina")}));
    // nothing to act on: no question, nothing written
    s.DuplicaStazione();
    s.RinominaStazione();
    s.EliminaStazione();
    EXPECT_TRUE(messaggi.texts().isEmpty());
    // Twelve well formed values, so the missing station is the one reason to refuse them.
    s.IncollaValoriMensili(QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12"));
    EXPECT_TRUE(messaggi.texts().join(u'|').contains(QStringLiteral("Creare prima la stazione")));
    EXPECT_TRUE(s.Vuoto());

    // The trailing blank is dropped and the name put in upper case, as "COMO (copia)" shows
    // further down.
    messaggi.answerText(QStringLiteral("como "));
    s.NuovaStazione();
    db::Table &t = s.DBISAMTableDATISTAZIONI;
    t.edit();
    t.field("SIGLA").setString(QStringLiteral("CO"));
    t.post();
    // two rows: temperatures and pressures, the irradiation left as it was; a sheet's numbers as
    // an Italian sheet shows them (points grouping thousands) or with a decimal point
    messaggi.clear();
    // The first row is split at semicolons, the second at blanks. In 1.000 and 1.210 the point
    // stands before three digits and groups thousands, giving 1000 and 1210. The line end after
    // the second row does not count as a third.
    s.IncollaValoriMensili(
        QStringLiteral("1,5;2;3;4;5;6;7;8;9;10;11;12,5\r\n600 610 620 630 640 650 660 670 680 690 1.000 1.210\r\n"));
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(t.field("TEMPERATURAGEN").asDouble(), 1.5);
    EXPECT_DOUBLE_EQ(t.field("TEMPERATURADIC").asDouble(), 12.5);
    EXPECT_DOUBLE_EQ(t.field("PRESSIONENOV").asDouble(), 1000);
    EXPECT_DOUBLE_EQ(t.field("PRESSIONEDIC").asDouble(), 1210);
    // The third series, which a two-row paste does not reach.
    EXPECT_TRUE(t.field("IRRADIAMENTOORIZDIRGEN").isNull());
    // Here the point is decimal: 1.5 stays 1.5, and 1200.25 has two digits after the point, which
    // cannot be a group of thousands.
    s.IncollaValoriMensili(QStringLiteral("1.5\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t1200.25"));
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(t.field("TEMPERATURAGEN").asDouble(), 1.5);
    EXPECT_DOUBLE_EQ(t.field("TEMPERATURADIC").asDouble(), 1200.25);
    // Puts the temperatures back, so that December is 12.5 again and not 1200.25.
    s.IncollaValoriMensili(QStringLiteral("1,5;2;3;4;5;6;7;8;9;10;11;12,5"));
    // five rows are one too many: nothing changes
    s.IncollaValoriMensili(QString(QStringLiteral("0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n")).repeated(5));
    EXPECT_TRUE(messaggi.texts().join(u'|').contains(QStringLiteral("ne contengono 5"))) << messaggi.texts().join(u'|').toStdString();
    // A zero here would mean that rows were written before their number was checked.
    EXPECT_DOUBLE_EQ(t.field("TEMPERATURAGEN").asDouble(), 1.5);

    // The copy becomes the current station, so the rename and the deletions below act on it.
    s.DuplicaStazione();
    EXPECT_EQ(t.field("STAZIONE").asString(), QStringLiteral("COMO (copia)"));
    EXPECT_DOUBLE_EQ(t.field("PRESSIONEDIC").asDouble(), 1210);
    messaggi.answerText(QStringLiteral("cantù"));
    s.RinominaStazione();
    EXPECT_EQ(t.field("STAZIONE").asString(), QStringLiteral("CANTÙ"));
    // The accented letter is put in upper case too, CANTÙ sorts before COMO, and the copy has kept
    // the SIGLA CO, unlike a duplicated province.
    EXPECT_EQ(Stazioni(s), (QStringList{QStringLiteral("CANTÙ (CO)"), QStringLiteral("COMO (CO)")}));

    messaggi.clear();
    // The same deletion is asked for twice: refused, it leaves both stations; confirmed, it takes
    // the current one, CANTÙ.
    messaggi.answer(Button::Cancel);
    s.EliminaStazione();
    EXPECT_EQ(t.recordCount(), 2);
    messaggi.answer(Button::Ok);
    s.EliminaStazione();
    EXPECT_EQ(Stazioni(s), QStringList{QStringLiteral("COMO (CO)")});
    EXPECT_TRUE(messaggi.texts().join(u'|').contains(QStringLiteral("Eliminare la stazione climatica di CANTÙ?")));
}

// Built on the base fixture, which does not create the stations table. The dialog must still open,
// on another page, with the reason given in the panel.
TEST_F(DatiClimaticiTest, WithoutTheStationsTableTheStationsPartSaysSoAndStaysDisabled)
{
    TTabellaDatiClimaticiForm f;
    f.show();
    EXPECT_FALSE(f.PanelStazioni->isEnabled());
    EXPECT_NE(f.PageControl->currentWidget(), f.PanelStazioni);
    EXPECT_TRUE(f.PanelStazioni->LabelPROVENIENZA->text().contains(QStringLiteral("non contiene la tabella")));
}

} // namespace
