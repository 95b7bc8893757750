// The project window's technical report and sworn statement on the sample house: the refusals
// before anything is composed, and the documents composed from the shipped templates into the
// print folder and opened.

#include "../shell_fixture.h"

#include "platform/db/table.h"
#include "platform/os/shell_open.h"
#include "project/items/nuove_voci.h"

#include <QUrl>

namespace {

// Runs command 12 and the sworn statement's menu entry on the sample project and reads the outcome
// from the recorded messages, the files in the print folder and the names handed to the file
// opener. SetUp puts a recorder in place of the real opener, so no program starts, and points
// TestiPath at the shipped templates. The refusal tests change one condition of the project and
// expect a message with no file, while the last test expects both documents and no message.
class RelazioniTest : public EsempioConComuniTest {
protected:
    void SetUp() override
    {
        EsempioConComuniTest::SetUp();
        os::ProgramSettings s = os::programSettings();
        s.TestiPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/TESTI");
        os::setProgramSettings(s);
        // The opener in force before is kept for TearDown. Returning true tells the caller that
        // the file was opened.
        precedente = os::setFileOpener([this](const QUrl &url) {
            aperti << QFileInfo(url.toLocalFile()).fileName();
            return true;
        });
    }
    void TearDown() override
    {
        // The recorder holds this, so it is taken out before the fixture goes.
        os::setFileOpener(precedente);
        EsempioConComuniTest::TearDown();
    }
    void ImpostaDati(const char *campo, const QVariant &valore)
    {
        db::Table &d = finestra->pratica.DBISAMTableDATI;
        d.edit();
        d.field(QLatin1String(campo)).setValue(valore);
        d.post();
        // Drops what the post itself may have said, because the tests compare the whole list of
        // messages.
        messaggi.clear();
    }
    QStringList Stampe() const { return QDir(percorso("stampe")).entryList(QDir::Files); }

    QStringList aperti;
    os::FileOpener precedente;
};

TEST_F(RelazioniTest, TheReportIsRefusedInTaxLimitModeAndAtBlockingErrors)
{
    ImpostaDati("USALIMITIFISCALI", true);
    finestra->Trafficator(12);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Per la stampa della documentazione è necessario disattivare "
                                                           "la modalità:\r\n\r\n\"Usa limiti per detrazioni fiscali "
                                                           "(D.M. 26/01/2010)\".")});
    // With the mode still on, the first refusal would hide the one for blocking errors.
    ImpostaDati("USALIMITIFISCALI", false);
    // a zone without elements stops the checks
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Zona senza elementi"), true);
    finestra->Trafficator(12);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Sono stati trovati errori bloccanti per il calcolo. Premere "
                                                           "su OK per visualizzarli.")});
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetCALCOLI"));
    EXPECT_TRUE(Stampe().isEmpty());
    EXPECT_TRUE(aperti.isEmpty());
}

TEST_F(RelazioniTest, BeforeTheFirstRegimeThereIsNoReport)
{
    ImpostaDati("DATAAPPLICAZIONE", QDate(2004, 1, 1));
    finestra->Trafficator(12);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("La data di applicazione non rientra in alcun regime "
                                                           "legislativo: non c'è una relazione tecnica da comporre.")});
    EXPECT_TRUE(Stampe().isEmpty());
}

TEST_F(RelazioniTest, TheReportOfTheRegimeAndTheSwornStatementAreComposedAndOpened)
{
    finestra->Trafficator(12);
    principale->Voce(QStringLiteral("btnComponiAsseverazione"))->trigger();  // from the main window's menu
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(QLatin1Char('\n')).toStdString();
    const QStringList attesi{QStringLiteral("Esempio - Relazione2015_NuoveCostruzioni.DOC"),
                             QStringLiteral("Esempio - Asseverazione.DOC")};
    EXPECT_EQ(aperti, attesi);
    // entryList sorts by name, so the statement comes before the report although it was composed
    // after it.
    EXPECT_EQ(Stampe(), (QStringList{attesi[1], attesi[0]}));
}

} // namespace
