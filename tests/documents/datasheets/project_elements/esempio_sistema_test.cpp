// The sample house calculated and checked as the calculation command does, then its
// building-system data sheet printed to PDF (read back with poppler and libqpdf) and composed
// as RTF (read back by the kit's reader). With QV_CARTELLA_SCHERMATE set, the files produced are
// copied there to be looked at.

#include "common/number_text.h"
#include "documents/datasheets/common/schede_pennalo_form.h"
#include "documents/datasheets/common/stampa_scheda_form.h"
#include "platform/os/program_settings.h"
#include "platform/os/shell_open.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"
#include "support/segnalibri_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The calculation runs once for the suite, and the tests then print and compose from the same
// stored results. Only the print folder is new for each test, so a test that altered the project
// would change what the following ones read.
class EsempioSistemaTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AvviaApplicazioneDiTest<QGuiApplication>("documents_datasheets_tests");
        documento_ = DocumentoEsempio(QStringLiteral("PraticaEsempioSchede"));
        Pratica &p = *documento_->pratica;
        ASSERT_TRUE(CalcolaVerificaEsempio(p));
    }
    static void TearDownTestSuite() { documento_.reset(); }

    void SetUp() override
    {
        os::ProgramSettings s = os::programSettings();
        s.StampePath = stampe_.path();
        s.TipoWP = 2;
        os::setProgramSettings(s);
        // Reports success without opening anything, so no viewer starts during the run.
        os::setFileOpener([](const QUrl &) { return true; });
    }
    void TearDown() override { os::setFileOpener({}); }

    static Pratica &pratica() { return *documento_->pratica; }
    // Volume, envelope and their ratio as the calculation left them in DATI.
    static QStringList FigureEdificio(int decimaliRapporto = 4)
    {
        // Reads the record the table is already on, without seeking. Taking the expected figures
        // from the table instead of fixing them in the tests means that a changed calculation does
        // not break them, while a sheet that disagrees with the table does. With a volume of 500
        // and an envelope of 350 the third figure is 350 / 500 = 0.7, written with four decimals
        // by default. The volume must not be zero.
        db::Table &d = pratica().DBISAMTableDATI;
        const double v = d.field(QStringLiteral("VOLUMELORDO")).asDouble(), s = d.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble();
        return {FormattaNumero(v, 2), FormattaNumero(s, 2), FormattaNumero(s / v, decimaliRapporto)};
    }
    static void Conserva(const QString &file)
    {
        // Without the variable, or when the folder cannot be made, nothing is copied and the test
        // goes on; a failed copy does not fail it either.
        const QString cartella = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
        if (cartella.isEmpty() || !QDir().mkpath(cartella))
            return;
        const QString copia = QDir(cartella).filePath(QFileInfo(file).fileName());
        // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first.
        QFile::remove(copia);
        QFile::copy(file, copia);
    }

    static inline std::unique_ptr<DocumentoProva> documento_;
    QTemporaryDir stampe_;
};

TEST_F(EsempioSistemaTest, TheBuildingSystemPrintsWithABookmarkPerGenerator)
{
    const QString file = ApriStampaScheda(SchedaSistemaEdificioImpianto, 1, &pratica(), false, false);
    ASSERT_TRUE(QFileInfo(file).isFile());
    Conserva(file);
    // Text that is not a number converts to 0, so the check below also stops the test when the
    // page count could not be read.
    const int pagine = PdfInfoField(file, QStringLiteral("Pages")).toInt();
    ASSERT_GE(pagine, 2);
    // The last page number is both the page read here and the bookmark target expected at the end.
    // This holds only while the generator's sheet fits on one page: if it ran onto a second, its
    // heading would no longer be on the last page.
    const QString sintesi = PdfText(file), generatore = PdfText(file, pagine);  // the one generator last
    for (const char *testo : {"CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO", "DESCRIZIONE IMPIANTO:",
                              "Caldaia murale a condensazione", "Volume lordo riscaldato",
                              "FABBISOGNO PER RISCALDAMENTO ED A.C.S.", "FABBISOGNO PER RAFFRESCAMENTO ESTIVO",
                              "VERIFICHE DI LEGGE", "TOTALE"})
        EXPECT_TRUE(sintesi.contains(QString::fromUtf8(testo))) << testo;
    for (const QString &figura : FigureEdificio())
        EXPECT_TRUE(sintesi.contains(figura)) << figura.toStdString();
    // The heating and hot water table is expected in the summary too; finding it in the text of
    // the last page shows that the generator has its own.
    for (const char *testo : {"CALDAIA A GAS A CONDENSAZIONE", "Caratteristiche del generatore", "DESCRIZIONE:",
                              "Potenza termica utile nominale", "24,00", "Combustibile", "Metano",
                              "FABBISOGNO PER RISCALDAMENTO ED A.C.S."})
        EXPECT_TRUE(generatore.contains(QString::fromUtf8(testo))) << testo;

    const auto segnalibri = LeggiSegnalibriPdf(file);
    // The sizes are asserted before indexing, since an empty list would make the accesses below
    // invalid. The expected tree is one root on page 1 with one child for the generator; in a
    // three-page file the child points to page 3.
    ASSERT_EQ(segnalibri.size(), 1u);
    EXPECT_EQ(segnalibri[0].titolo, QStringLiteral("CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO"));
    EXPECT_EQ(segnalibri[0].pagina, 1);
    ASSERT_EQ(segnalibri[0].figli.size(), 1u);
    EXPECT_EQ(segnalibri[0].figli[0].titolo, QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"));
    EXPECT_EQ(segnalibri[0].figli[0].pagina, pagine);
}

TEST_F(EsempioSistemaTest, TheBuildingSystemComposesTheSameSheets)
{
    const QString file = ComponiSchedeElemento(0, ComposizioneSistemaEdificioImpianto, 2, &pratica());
    // An empty path has an empty file name, so this check would also stop the test if no path came
    // back.
    ASSERT_EQ(QFileInfo(file).fileName(), QStringLiteral("SCHEDA GENERATORE.RTF"));
    Conserva(file);
    QFile rtf(file);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    richtext::Document d;
    ASSERT_TRUE(d.loadRtf(rtf.readAll()));
    EXPECT_EQ(d.page().width, 16837);
    EXPECT_EQ(d.page().left, 1120);
    const QString testo = d.plainText();
    // The two description lines differ by the space before the tab: with it the line belongs to
    // the plant, without it to the generator. The space matters because "Caldaia murale" is also
    // the start of the plant's description.
    for (const char *atteso : {"CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO", "DESCRIZIONE: \tCaldaia murale a condensazione",
                               "CALDAIA A GAS A CONDENSAZIONE", "Caratteristiche del generatore", "DESCRIZIONE:\tCaldaia murale",
                               "Volume lordo riscaldato", "VERIFICHE DI LEGGE", "U.M"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    for (const QString &figura : FigureEdificio())
        EXPECT_TRUE(testo.contains(figura)) << figura.toStdString();
    // the generator's characteristics, label, value and unit, as read back
    int caratteristiche = 0;
    // Rows and columns count from 1, and 0 stands for no table found. The loop does not stop at a
    // match, so the last matching table would win if there were several.
    for (int id : d.tableIds())
        if (d.cellText(id, 1, 1) == QStringLiteral("Potenza termica utile nominale"))
            caratteristiche = id;
    ASSERT_NE(caratteristiche, 0);
    EXPECT_EQ(d.cellText(caratteristiche, 1, 2), QStringLiteral("24,00"));
    EXPECT_EQ(d.cellText(caratteristiche, 1, 3), QStringLiteral("kW"));
    EXPECT_EQ(d.tableRows(caratteristiche), 9);  // a boiler: seven rows, the fluid and the fuel

    // For a look: the composed document as the kit prints it.
    const QString pdf = QDir(stampe_.path()).filePath(QStringLiteral("SCHEDA GENERATORE composta.pdf"));
    // Saved in the test's temporary folder, which is removed with the fixture, so it outlasts the
    // test only if the next line copies it.
    ASSERT_TRUE(d.savePdf(pdf, {}));
    Conserva(pdf);
}

TEST_F(EsempioSistemaTest, TheCompleteDocumentBeginsWithTheBuildingSystem)
{
    const QString file = ComponiSchedeElemento(0, ComposizioneVerificheComplete, 0, &pratica());
    ASSERT_EQ(QFileInfo(file).fileName(), QStringLiteral("VERIFICHE COMPLETE.RTF"));
    QFile rtf(file);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    richtext::Document d;
    ASSERT_TRUE(d.loadRtf(rtf.readAll()));
    const QString testo = d.plainText();
    // Trimming drops blank lines and spaces at the start, so the check concerns the first visible
    // text. The heading must open the document, while the generator's title may stand anywhere in
    // it.
    EXPECT_TRUE(testo.trimmed().startsWith(QStringLiteral("CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO")));
    EXPECT_TRUE(testo.contains(QStringLiteral("CALDAIA A GAS A CONDENSAZIONE")));
}

} // namespace
