// The project window's data-sheet commands on the sample house: the building system printed
// and composed from the plant page, the complete verification document, and the refusals.

#include "shell_fixture.h"

#include "platform/os/shell_open.h"
#include "support/esempio_verificato.h"
#include "support/poppler.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// Runs the window's commands 11, 22 and 23 through Trafficator and judges them by two records: the
// paths handed to the file opener, gathered in aperti, and the texts of the message boxes. A
// command that works adds one path and no message; a refused one adds one message and no path.
// aperti is never emptied within a test, so its size counts the documents opened so far.
class SchedeComandiTest : public EsempioConComuniTest {
protected:
    void SetUp() override
    {
        // Answering true without starting anything keeps the documents from opening in an external
        // program.
        os::setFileOpener([this](const QUrl &url) {
            aperti << url.toLocalFile();
            return true;
        });
        EsempioConComuniTest::SetUp();
        // without it the calculation has blocking errors
        AggiungiRendimentoCaldaiaEsempio(finestra->pratica);
    }
    void TearDown() override
    {
        // The opener holds this fixture's pointer, so it is taken away before the fixture goes.
        os::setFileOpener({});
        EsempioConComuniTest::TearDown();
    }
    void PaginaImpianto()
    {
        ASSERT_TRUE(finestra->pratica.DBISAMTableEDIFICIO.locate(QStringLiteral("IDUNICO"), 2));
        finestra->MostraPagina(finestra->TabSheetIMPIANTO);
    }
    QString Stampa(const QString &nome) const { return QDir(percorso("stampe")).filePath(nome); }

    QStringList aperti;
};

TEST_F(SchedeComandiTest, ThePlantPagePrintsAndComposesTheBuildingSystem)
{
    PaginaImpianto();
    finestra->Trafficator(11);
    const QString pdf = Stampa(QStringLiteral("Caratteristiche del sistema edificio-impianto.PDF"));
    ASSERT_EQ(aperti, QStringList{pdf});
    const QString testo = PdfText(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Caratteristiche del generatore")));

    finestra->Trafficator(22);
    // Stops the test before aperti[1] is read out of range, and shows the messages that tell why
    // nothing was opened.
    ASSERT_EQ(aperti.size(), 2) << messaggi.texts().join(u'\n').toStdString();
    EXPECT_EQ(aperti[1], Stampa(QStringLiteral("SCHEDA GENERATORE.DOC")));
    finestra->Trafficator(23);
    ASSERT_EQ(aperti.size(), 3);
    EXPECT_EQ(aperti[2], Stampa(QStringLiteral("VERIFICHE COMPLETE.DOC")));
    EXPECT_GT(QFileInfo(aperti[2]).size(), QFileInfo(aperti[1]).size());
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'\n').toStdString();
}

TEST_F(SchedeComandiTest, TheTaxLimitModeAndOtherPagesComposeNothing)
{
    db::Table &dati = finestra->pratica.DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("USALIMITIFISCALI")).setBool(true);
    dati.post();
    PaginaImpianto();
    for (const int azione : {11, 22, 23}) {
        // Emptied on each pass, so that the count of 1 belongs to this command alone.
        messaggi.clear();
        finestra->Trafficator(azione);
        ASSERT_EQ(messaggi.texts().size(), 1) << azione;
        EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Per la stampa della documentazione è necessario disattivare")));
    }
    EXPECT_TRUE(aperti.isEmpty());

    messaggi.clear();
    // USALIMITIFISCALI is still set here, yet command 22 gives only the message about the page:
    // the page is judged before the tax limits.
    finestra->MostraPaginaNumero(5);  // a zone has no composed sheet: the command says where it is
    finestra->Trafficator(22);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("La scheda si compone dalla pagina degli impianti o da un elemento "
                                                           "della pagina del vano: selezionare la voce nell'albero del progetto.")});
    EXPECT_TRUE(aperti.isEmpty());
}

} // namespace
