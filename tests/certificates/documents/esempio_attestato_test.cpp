// The sample house calculated as the certificate command does, its certificate record
// gathered and its APE printed: the record agrees with the calculation's own summaries, and
// the PDF shows the class and EPgl,nren.

#include "certificates/documents/attestato_senza_finestra.h"
#include "certificates/documents/calcolo_attestato.h"
#include "certificates/documents/contesto_certificato.h"
#include "certificates/documents/stampa_attestato_2015.h"
#include "calc/routines/results/classi_energetiche.h"
#include "calc/routines/results/energia_primaria.h"
#include "common/number_text.h"
#include "support/comune_digitato.h"
#include "support/documento_prova.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The sample over the archives of its sources, with the certificate's texts of the data folder.
std::unique_ptr<DocumentoProva> EsempioConTesti(const QString &nome)
{
    // Qt needs its application object before anything deals with fonts or drawing, and both tests
    // that use this helper print a PDF.
    AvviaApplicazioneDiTest<QGuiApplication>("certificates_documents_tests");
    const QString dati = qEnvironmentVariable("QV_DATA");
    // The caller becomes the owner and has to keep the pointer as long as it uses the project or
    // the folder inside it.
    auto documento = std::make_unique<DocumentoProva>(dati + QStringLiteral("/esempio/Esempio.QVN"),
                                                      qEnvironmentVariable("QV_SORGENTI_ARCHIVI"), nome);
    // The settings are read after the document has been built and only TestiPath is changed, so
    // what stands in the others by then is kept.
    os::ProgramSettings s = os::programSettings();
    s.TestiPath = dati + QStringLiteral("/TESTI");
    os::setProgramSettings(s);
    return documento;
}

TEST(EsempioAttestato, RecordAgreesWithTheCalculationAndThePdfShowsClassAndIndex)
{
    // Checked before the helper is called, which would otherwise build a document on a file that
    // doesn't exist.
    if (!QFileInfo::exists(qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN")))
        GTEST_SKIP() << "no sample project";
    const auto esempio = EsempioConTesti(QStringLiteral("PraticaEsempioAttestato"));
    DocumentoProva &documento = *esempio;
    Pratica &pratica = *documento.pratica;
    const EsitoCalcoloAttestato calcolo = CalcolaPerAttestato(pratica);
    ASSERT_TRUE(calcolo) << calcolo.messaggio.toStdString();

    ContestoCertificato c(pratica, kStampaAPE);
    // Comes after the calculation, whose results it gathers into the record, and before any field
    // is read or the certificate is printed.
    PreparaAttestato2015(c);
    const auto campo = [&](const char *nome) { return c.Campo(QLatin1String(nome)); };
    const double superficie = campo("SUPERFICIEUTILE").asDouble();
    EXPECT_NEAR(superficie, 93.27, 0.01);
    EXPECT_TRUE(c.lResidenziale);  // one zone "E1 (1)"
    EXPECT_EQ(campo("DESTINAZIONEUSO").asString(), QStringLiteral("E1 (1)"));

    // the whole building: every share is 1, so the record holds the summaries as they are
    db::Table riepilogo(db::Database::memory(), pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI.tableName());
    riepilogo.open();
    // v reads whichever row the cursor is on, so the test can't go on unless the methane row has
    // been found.
    ASSERT_TRUE(riepilogo.locate(QStringLiteral("COMBUSTIBILE"), QStringLiteral("METANO"), {true}));
    const auto v = [&](const char *n) { return riepilogo.field(QLatin1String(n)).asDouble(); };
    // The record holds one figure for the fuel, the summary one for each of three services. The
    // tolerance leaves room for a value rounded to two decimals, which is off by 0.005 at most.
    EXPECT_NEAR(campo("CONSUMOGASNATURALE").asDouble(), v("RSCCONSUMO") + v("ACSCONSUMO") + v("RFCCONSUMO"), 0.006);
    EXPECT_GT(campo("CONSUMOGASNATURALE").asDouble(), 0);

    // The index is summed again from the calculation's four monthly tables, apart from the record.
    // The empty suffix selects the building's own results, and the same call with "_2021" the
    // reference to classify against.
    const double ep = SommaEnergiaPrimariaNonRinnovabile(pratica.DBISAMTableVERIFICHEMENSILI, pratica.DBISAMTableVERIFICHEMENSILIRFC,
                                                         pratica.DBISAMTableVERIFICHEMENSILIILL, pratica.DBISAMTableVERIFICHEMENSILITRA,
                                                         QString(), superficie, -1);
    const double riferimento = SommaEnergiaPrimariaNonRinnovabile(
        pratica.DBISAMTableVERIFICHEMENSILI, pratica.DBISAMTableVERIFICHEMENSILIRFC, pratica.DBISAMTableVERIFICHEMENSILIILL,
        pratica.DBISAMTableVERIFICHEMENSILITRA, QStringLiteral("_2021"), superficie, -1);
    // The class comes from comparing the two sums, so a reference of zero would leave nothing to
    // compare with.
    ASSERT_GT(riferimento, 0);
    EXPECT_NEAR(campo("EPGLNREN").asDouble(), ep, 0.006);
    // The check above sets two results of one calculation side by side, and they could drift
    // together; this one ties them to a fixed figure, between 100.5 and 106.5.
    EXPECT_NEAR(ep, 103.5, 3.0);  // the sample's documented figure
    const QString classe = campo("CLASSEENERGETICA").asString();
    EXPECT_EQ(classe, CalcolaClasseEnergetica2015(ep, riferimento));
    EXPECT_TRUE(campo("RISCALDAMENTOINCLUSO").asBool());
    EXPECT_TRUE(campo("ACSINCLUSO").asBool());
    EXPECT_EQ(campo("COMBUSTIBILE").asString(), QStringLiteral("Gas naturale"));
    EXPECT_GT(campo("EMCO2").asDouble(), 0);
    EXPECT_TRUE(QStringList({"1", "2", "3"}).contains(campo("FACCIAEPHND").asString()));

    const QString pdf = documento.dir.filePath(QStringLiteral("APE.pdf"));
    ASSERT_EQ(StampaAttestato2015(c, pdf), pdf);
    const QString testo = PdfText(pdf, 0, true);
    EXPECT_TRUE(testo.contains(QStringLiteral("Classe energetica: ") + classe)) << testo.left(3000).toStdString();
    // The expected text is built from the record's field, not from ep, so that it carries the same
    // rounding as the printed one.
    EXPECT_TRUE(testo.contains(QStringLiteral("EPgl,nren: ") + FormattaNumero(campo("EPGLNREN").asDouble(), 2)));
    EXPECT_TRUE(testo.contains(QStringLiteral("ATTESTATO")) || testo.contains(QStringLiteral("DATI GENERALI")));
}

// The same house moved by its municipality field alone, Firenze -> Milano -> Palermo -> Firenze,
// each typed as a user may type it: the certificate run takes the site from the municipality
// archive each time, and the APE shows its province, coordinates and climate zone.
TEST(EsempioAttestato, TheApeFollowsTheMunicipality)
{
    const auto documento = EsempioConTesti(QStringLiteral("PraticaAttestatoSito"));
    Pratica &pratica = *documento->pratica;
    // The second case is typed in lower case and must still find PALERMO in the archive. The last
    // one returns to the starting town, which shows that nothing of Palermo stays behind.
    const struct {
        const char *digitato, *comune, *sigla, *coordinate, *zona;
    } casi[] = {
        {"Milano", "MILANO", "MI", "Lat: 45°28' 0'' Long: 9°10' 0''", "E"},
        {"palermo", "PALERMO", "PA", "Lat: 38°8' 0'' Long: 13°20' 0''", "B"},
        {"Firenze", "FIRENZE", "FI", "Lat: 43°47' 0'' Long: 11°15' 0''", "D"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.digitato);
        // The project is the same in every round and only this field changes, so it must be typed
        // before the calculation that looks the site up.
        DigitaComune(pratica, QLatin1String(c.digitato));
        const EsitoCalcoloAttestato calcolo = CalcolaPerAttestato(pratica);
        ASSERT_TRUE(calcolo) << calcolo.messaggio.toStdString();
        // Blocking errors are reported apart from the outcome tested above, so both are checked
        // before printing.
        ASSERT_FALSE(calcolo.erroriBloccanti) << calcolo.messaggio.toStdString();
        // A new context for each town, so that no value gathered for the previous one can reach
        // the print.
        ContestoCertificato contesto(pratica, kStampaAPE);
        PreparaAttestato2015(contesto);
        // The province in the name, as in APE_MI.pdf, keeps a round from reading the file printed
        // by another.
        const QString pdf = documento->dir.filePath(QStringLiteral("APE_%1.pdf").arg(QLatin1String(c.sigla)));
        ASSERT_EQ(StampaAttestato2015(contesto, pdf), pdf);
        const QString testo = PdfText(pdf, 0, true);
        // The coordinates contain the degree sign, which takes two bytes in UTF-8, hence fromUtf8;
        // the other texts are plain ASCII.
        for (const QString &atteso : {QStringLiteral("Comune: %1 (%2)").arg(QLatin1String(c.comune), QLatin1String(c.sigla)),
                                      QStringLiteral("Coordinate GIS: ") + QString::fromUtf8(c.coordinate),
                                      QStringLiteral("Zona climatica: ") + QLatin1String(c.zona)})
            EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.left(2000).toStdString();
    }
}

} // namespace
