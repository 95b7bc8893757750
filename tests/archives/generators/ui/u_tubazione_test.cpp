// The pipe data dialog on a run of TUBAZIONI: OK computes and returns the transmittance, bad
// data keep the dialog open with the reason, "Annulla" gives back the value passed in and the
// run as it came.

#include "archives/generators/ui/u_tubazione_form.h"
#include "dialoghi_fixture.h"

#include "archives/envelope/distribution/tubazioni_distribuzione.h"
#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/ui/db_line_edit.h"
#include "project/schema/dati.h"
#include "project/schema/impianti.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

namespace {

class UTubazioneTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("archives_generators_ui_tests"); }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        schema::CreaTabellaTUBAZIONI(dir.path());
        tubazioni.setDatabase(db::Database::openFolder(dir.path()));
        tubazioni.setTableName(QStringLiteral("TUBAZIONI"));
        tubazioni.open();
        InserisciNuovaTubazione(tubazioni, false, -1, 1, -1);
    }
    void scrivi(std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        tubazioni.edit();
        for (const auto &[campo, v] : valori)
            tubazioni.field(QLatin1String(campo)).setValue(v);
        tubazioni.post();
    }
    QTemporaryDir dir;
    db::Table tubazioni;
    RecordedMessages messaggi;
};

TEST_F(UTubazioneTest, OkReturnsTheTransmittanceOfTheRun)
{
    scrivi({{"UBICAZIONE", "5"}, {"DIAMETROESTERNO", 20}});
    QuandoAppare<TUTubazioneForm>([](TUTubazioneForm &f) {
        EXPECT_FALSE(f.cxDBButtonEdit6->isEnabled());  // a run in air has no structure around it
        f.ButtonOK->click();
    });
    EXPECT_NEAR(ApriUTubazione(tubazioni, dir.path(), 0.1), std::numbers::pi * 16.5 * 0.02, 1e-9);
    // A run embedded in a structure takes its value.
    scrivi({{"UBICAZIONE", "9"}, {"SPESSOREMURO", 50}});
    QuandoAppare<TUTubazioneForm>([](TUTubazioneForm &f) {
        EXPECT_TRUE(f.cxDBButtonEdit6->isEnabled());
        f.ButtonOK->click();
    });
    EXPECT_NEAR(ApriUTubazione(tubazioni, dir.path(), 0.1), std::numbers::pi / (std::log(4 * 0.05 / 0.02) / (2 * 0.7)), 1e-9);
}

TEST_F(UTubazioneTest, AFailedOkStaysOpenAndAnnullaGivesBackTheValuePassedIn)
{
    scrivi({{"UBICAZIONE", "2"}, {"DIAMETROESTERNO", 30}});
    bool aperto = false;
    QuandoAppare<TUTubazioneForm>([&](TUTubazioneForm &f) {
        f.cxDBTextEditSPESSORE[0]->setText(QStringLiteral("20"));
        f.cxDBTextEditSPESSORE[0]->setModified(true);
        f.cxDBTextEditSPESSORE[0]->commit();  // as the user leaves the field
        f.cxDBTextEditUISOLANTE[0]->setText(QStringLiteral("0,04"));
        f.cxDBTextEditUISOLANTE[0]->setModified(true);
        f.cxDBTextEditUISOLANTE[0]->commit();
        f.ButtonOK->click();
        aperto = f.isVisible();
        f.ButtonANNULLA->click();
    });
    EXPECT_DOUBLE_EQ(ApriUTubazione(tubazioni, dir.path(), 0.123), 0.123);
    EXPECT_TRUE(aperto);
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts().front().contains(
        QStringLiteral("Il diametro esterno della tubazione più il primo strato di isolante,\r\nnon può essere minore")));
    // The layer typed in the dialog went with "Annulla".
    EXPECT_DOUBLE_EQ(tubazioni.field("SPESSORE1").asDouble(), 0);
    EXPECT_FALSE(tubazioni.editing());
}

} // namespace
