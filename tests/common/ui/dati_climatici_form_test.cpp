// The climate data dialog over a small archive of two provinces.

#include "common/ui/widget_fixture.h"

#include "common/recorded_messages.h"
#include "common/ui/dati_climatici_form.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_line_edit.h"
#include "project/schema/archivi.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

namespace {

class DatiClimaticiTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneQt(); }

    void SetUp() override
    {
        ASSERT_TRUE(radice.isValid());
        os::ProgramSettings s;
        s.SystemPath2015 = radice.path();
        os::setProgramSettings(s);
        const QString cartella = os::sharedArchivesFolder();
        QDir().mkpath(cartella);
        schema::CreaTabellaDATIPROVINCE(cartella);
        schema::CreaTabellaDATICOMUNI(cartella);
        archivi = db::Database::openFolder(cartella);
        db::Database::Transaction t(*archivi);
        provincia("COMO", "CO");
        provincia("LECCO", "LC");
        provincia("VARESE", "VA");
        for (int i = 1; i <= 140; ++i)
            comune(QStringLiteral("COMUNE %1").arg(i, 3, 10, QLatin1Char('0')), "CO");
        comune(QStringLiteral("BARZIO"), "LC");
        comune(QStringLiteral("VALMADRERA"), "LC");
        t.commit();
    }
    void TearDown() override
    {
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
        f.cxLookupComboBox1->setCurrentText(QLatin1String(nome));
        ASSERT_EQ(f.DBISAMTableDATIPROVINCE.field("PROVINCIA").asString(), QLatin1String(nome));
    }

    QTemporaryDir radice;
    db::DatabasePtr archivi;
    RecordedMessages messaggi;
};

TEST_F(DatiClimaticiTest, ChoosingAProvinceShowsItsMunicipalitiesAndTitle)
{
    TTabellaDatiClimaticiForm f;
    apri(f, "LECCO");
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->count(), 2);
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->currentText(), QStringLiteral("BARZIO"));
    EXPECT_EQ(f.titoloComuni->text(), QStringLiteral("  Dati climatici comunali della provincia di LECCO"));
    f.cxLookupComboBoxCOMUNE->setCurrentText(QStringLiteral("VALMADRERA"));
    EXPECT_EQ(f.DBISAMTableDATICOMUNI.field("COMUNE").asString(), QStringLiteral("VALMADRERA"));
    f.cxLookupComboBox1->setCurrentText(QStringLiteral("COMO"));
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->count(), 140);
    // with QV_CARTELLA_SCHERMATE set, a picture of the dialog to be looked at
    const QString schermate = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
    if (!schermate.isEmpty() && QDir().mkpath(schermate)) {
        QApplication::processEvents();
        f.grab().save(QDir(schermate).filePath(QStringLiteral("dati_climatici.png")));
    }
}

TEST_F(DatiClimaticiTest, TheMonthlySeriesBindsTheTwelveEditors)
{
    TTabellaDatiClimaticiForm f;
    apri(f, "COMO");
    EXPECT_EQ(f.mensili[0]->link().fieldName(), QStringLiteral("TEMPERATURAGEN"));
    f.cxComboBoxSCEGLIDATIMENSILI->setCurrentText(QStringLiteral("Irradiamento Sud Est:"));
    EXPECT_EQ(f.PrefissoMensili(), QStringLiteral("IRRADIAMENTOSE"));
    EXPECT_EQ(f.mensili[0]->link().fieldName(), QStringLiteral("IRRADIAMENTOSEGEN"));
    EXPECT_EQ(f.mensili[11]->link().fieldName(), QStringLiteral("IRRADIAMENTOSEDIC"));
    EXPECT_EQ(f.mensili[6]->text(), QStringLiteral("12,50"));
}

TEST_F(DatiClimaticiTest, NewDuplicatedAndRenamedProvincesAreUpperCase)
{
    TTabellaDatiClimaticiForm f;
    apri(f, "LECCO");
    messaggi.answerText(QStringLiteral("como"));
    f.RinominaProvincia();
    EXPECT_EQ(f.DBISAMTableDATIPROVINCE.field("PROVINCIA").asString(), QStringLiteral("COMO"));

    messaggi.answerText(QStringLiteral("monza e brianza"));
    f.NuovaProvincia();
    EXPECT_EQ(f.DBISAMTableDATIPROVINCE.field("PROVINCIA").asString(), QStringLiteral("MONZA E BRIANZA"));
    EXPECT_EQ(f.DBISAMTableDATIPROVINCE.field("SIGLA").asString(), QStringLiteral("--"));
    EXPECT_EQ(f.cxLookupComboBox1->currentText(), QStringLiteral("MONZA E BRIANZA"));

    apri(f, "VARESE");
    f.DuplicaProvincia();
    EXPECT_EQ(f.DBISAMTableDATIPROVINCE.field("PROVINCIA").asString(), QStringLiteral("VARESE (copia)"));
    EXPECT_EQ(f.DBISAMTableDATIPROVINCE.field("SIGLA").asString(), QStringLiteral("--"));
    EXPECT_DOUBLE_EQ(f.DBISAMTableDATIPROVINCE.field("IRRADIAMENTOSELUG").asDouble(), 12.5);
    EXPECT_EQ(archivi->rowCount(QStringLiteral("DATIPROVINCE")), 5);

    messaggi.cancelText();
    f.NuovaProvincia();
    EXPECT_EQ(archivi->rowCount(QStringLiteral("DATIPROVINCE")), 5) << "a cancelled question changes nothing";
}

TEST_F(DatiClimaticiTest, DeletingAProvinceTakesAllItsMunicipalitiesAndShowsTheNext)
{
    TTabellaDatiClimaticiForm f;
    apri(f, "COMO");
    messaggi.answer(Button::Ok);
    f.EliminaProvincia();
    EXPECT_EQ(messaggi.texts().last(), QStringLiteral("Eliminare la provincia di COMO e tutti i comuni ad essa collegata?"));
    EXPECT_EQ(comuniDi("CO"), 0);
    EXPECT_EQ(comuniDi("LC"), 2);
    EXPECT_EQ(f.cxLookupComboBox1->currentText(), QStringLiteral("LECCO"));
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->currentText(), QStringLiteral("BARZIO"));
    EXPECT_EQ(f.cxLookupComboBox1->count(), 2);
}

TEST_F(DatiClimaticiTest, MovingTheLastMunicipalityLeavesThePickerOnTheCurrentOne)
{
    TTabellaDatiClimaticiForm f;
    apri(f, "LECCO");
    f.cxLookupComboBoxCOMUNE->setCurrentText(QStringLiteral("VALMADRERA"));
    messaggi.answerText(QStringLiteral("va"));
    f.CambiaProvincia();
    EXPECT_EQ(comuniDi("VA"), 1);
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->count(), 1);
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->currentText(), f.DBISAMTableDATICOMUNI.field("COMUNE").asString());
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->currentText(), QStringLiteral("BARZIO"));

    messaggi.answerText(QStringLiteral("lago"));
    f.NuovoComune();
    EXPECT_EQ(f.DBISAMTableDATICOMUNI.field("COMUNE").asString(), QStringLiteral("LAGO"));
    EXPECT_EQ(f.DBISAMTableDATICOMUNI.field("SIGLA").asString(), QStringLiteral("LC"));
    messaggi.answer(Button::Ok);
    f.EliminaComune();
    EXPECT_EQ(comuniDi("LC"), 1);
    EXPECT_EQ(f.cxLookupComboBoxCOMUNE->currentText(), QStringLiteral("BARZIO"));
}

} // namespace
