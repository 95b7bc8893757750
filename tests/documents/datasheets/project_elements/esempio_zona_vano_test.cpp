// The sample house calculated and checked as the calculation command does, then the data
// sheets of its first zone, of its rooms and of its transmittance checks printed to PDF (read
// back with poppler) and composed as RTF (read back by the kit's reader), with the project's
// element and window tables as they were. With QV_CARTELLA_SCHERMATE set, the files produced
// and a picture of a room page are kept there to be looked at.

#include "calc/verification/verifica_trasmittanze_limite.h"
#include "documents/datasheets/common/schede_pennalo_form.h"
#include "documents/datasheets/project_elements/verifica_trasmittanze_scheda.h"
#include "documents/datasheets/common/stampa_scheda_form.h"
#include "platform/db/database.h"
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

// The fixture calculates the sample project once for the whole suite, and the tests reach it
// through pratica(). They share that project and its folder, so a row changed by one test would be
// seen by the next, while the print folder is new for each test. Tabella, Contenuto and Voce read
// the tables from the project's folder with table objects of their own.
class EsempioZonaVanoTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The application is started first because Qt's fonts and painting need a QGuiApplication.
        AvviaApplicazioneDiTest<QGuiApplication>("documents_datasheets_tests");
        documento_ = DocumentoEsempio(QStringLiteral("PraticaEsempioZone"));
        Pratica &p = *documento_->pratica;
        // A failed ASSERT returns from this function, so the element checks below run only on a
        // calculated project.
        ASSERT_TRUE(CalcolaVerificaEsempio(p));
        // the element checks, as the project window's check page makes them
        for (int modo = 1; modo <= 4; ++modo)
            VerificaTrasmittanzeLimite(p, modo, false);
    }
    // Released here because a static member would otherwise last until after main has returned.
    static void TearDownTestSuite() { documento_.reset(); }

    void SetUp() override
    {
        // The settings are copied, changed and stored back, so the fields not named here keep
        // their values. gtest builds a new fixture object for each test, and stampe_ is a
        // different folder each time.
        os::ProgramSettings s = os::programSettings();
        s.StampePath = stampe_.path();
        s.TipoWP = 2;
        os::setProgramSettings(s);
        // Takes any URL and reports success, so no viewer starts when a sheet is finished.
        os::setFileOpener([](const QUrl &) { return true; });
    }
    void TearDown() override { os::setFileOpener({}); }

    static Pratica &pratica() { return *documento_->pratica; }
    static std::unique_ptr<db::Table> Tabella(const QString &nome)
    {
        auto t = std::make_unique<db::Table>(db::Database::openFolder(pratica().cArchivioPath), nome);
        t->open();
        return t;
    }
    // Every value of every row, to tell whether a table changed.
    static QStringList Contenuto(const QString &nome)
    {
        // Each row becomes one string of its field texts in table order, for example "7|A|" for 7,
        // A and an empty field. Comparing two lists shows a changed value, an added or removed row
        // and a different order. A null value and an empty text look the same.
        const auto t = Tabella(nome);
        QStringList righe;
        for (t->first(); !t->eof(); t->next()) {
            QStringList valori;
            for (int i = 0; i < t->fieldCount(); ++i)
                valori << t->field(i).value().toString();
            righe << valori.join(QLatin1Char('|'));
        }
        return righe;
    }
    // The first row of the tree of that kind: key and name.
    static std::pair<qint64, QString> Voce(int tipo)
    {
        const auto e = Tabella(QStringLiteral("EDIFICIO"));
        // The sample must have a row of that kind, since the fields are read from wherever the
        // table stands after this call. The tests ask for kind 1 for a zone and kind 2 for a room.
        e->locate(QStringLiteral("TIPO"), tipo);
        return {e->field(QStringLiteral("IDUNICO")).asInteger(), e->field(QStringLiteral("DESCRIZIONEBREVE")).asString()};
    }
    // A room of the sample with a window among its elements.
    static qint64 VanoConFinestra()
    {
        const auto e = Tabella(QStringLiteral("ELEMENTI"));
        // Elements of kind 5 are the windows. If there is none, the first room of the tree is
        // taken, so the caller still has a sheet to print.
        return e->locate(QStringLiteral("TIPO"), 5) ? e->field(QStringLiteral("IDVANO")).asInteger() : Voce(2).first;
    }
    static void Conserva(const QString &file)
    {
        const QString cartella = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
        // Without the variable nothing is kept. mkpath also succeeds when the folder is already
        // there.
        if (cartella.isEmpty() || !QDir().mkpath(cartella))
            return;
        const QString copia = QDir(cartella).filePath(QFileInfo(file).fileName());
        // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first.
        QFile::remove(copia);
        QFile::copy(file, copia);
    }
    static void Rileggi(const QString &file, richtext::Document &d)
    {
        QFile rtf(file);
        EXPECT_TRUE(rtf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(d.loadRtf(rtf.readAll()));
    }

    // Set by SetUpTestSuite and reset by TearDownTestSuite; pratica() dereferences it, so it may
    // be called only between the two.
    static inline std::unique_ptr<DocumentoProva> documento_;
    // The folder is deleted with its files when the test object goes, so a file to be looked at
    // later must pass through Conserva during the test.
    QTemporaryDir stampe_;
};

TEST_F(EsempioZonaVanoTest, TheZoneSheetPrintedAndComposed)
{
    const auto [zona, nome] = Voce(1);
    const QString file = ApriStampaScheda(SchedaZona, zona, &pratica(), false, false);
    ASSERT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Caratteristiche della zona.PDF"));
    Conserva(file);
    const QString testo = PdfText(file);
    for (const QString &atteso : {QStringLiteral("Caratteristiche della zona"), nome.toUpper(), QStringLiteral("Temperatura"),
                                  QStringLiteral("Terminali di erogazione:"), QStringLiteral("DESCRIZIONE DEL VANO"),
                                  QStringLiteral("FABBISOGNO PER RAFFRESCAMENTO ESTIVO"), QStringLiteral("TOTALE")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString();
    const auto segnalibri = LeggiSegnalibriPdf(file);
    // One zone printed means one bookmark; the ASSERT also guards the index that follows.
    ASSERT_EQ(segnalibri.size(), 1u);
    EXPECT_EQ(segnalibri[0].titolo, nome.toUpper());

    const QString rtf = ComponiSchedeElemento(0, ComposizioneZona, zona, &pratica());
    ASSERT_EQ(QFileInfo(rtf).fileName(), QStringLiteral("SCHEDA ZONA.RTF"));
    Conserva(rtf);
    richtext::Document d;
    Rileggi(rtf, d);
    // In twips, 1440 to the inch: the 297 mm long side of A4 comes to 16837, so the page is
    // landscape.
    EXPECT_EQ(d.page().width, 16837);
    const QString composto = d.plainText();
    for (const char *atteso : {"Caratteristiche della zona", "GENERATORE:", "DESCRIZIONE DEL VANO", "U.M"})
        EXPECT_TRUE(composto.contains(QString::fromUtf8(atteso))) << atteso;
    EXPECT_TRUE(composto.contains(nome.toUpper()));
}

TEST_F(EsempioZonaVanoTest, TheRoomSheetLeavesTheProjectsElementsAndWindowsAsTheyWere)
{
    const qint64 vano = VanoConFinestra();
    // Both tables are read before anything is printed or composed, and compared after both have
    // been done, so a change left behind by either medium fails the test.
    const QStringList elementi = Contenuto(QStringLiteral("ELEMENTI")), infissi = Contenuto(QStringLiteral("INFISSI"));
    const QString file = ApriStampaScheda(SchedaVano, vano, &pratica(), false, false);
    ASSERT_TRUE(QFileInfo(file).isFile());
    Conserva(file);
    const QString testo = PdfText(file);
    for (const char *atteso : {"Caratteristiche del vano", "ZONA:", "Superficie netta calpestabile", "Dispersione TOTALE",
                               "Trasmittanza convenzionale", "CODICE", "STRUTTURA", "U o Ul", "INF."})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    const QString rtf = ComponiSchedeElemento(0, ComposizioneVano, vano, &pratica());
    ASSERT_EQ(QFileInfo(rtf).fileName(), QStringLiteral("SCHEDA VANO.RTF"));
    Conserva(rtf);
    richtext::Document d;
    Rileggi(rtf, d);
    const QString composto = d.plainText();
    for (const char *atteso : {"Caratteristiche del vano", "ZONA:", "GENERATORE:", "Htr", "CONFINE o"})
        EXPECT_TRUE(composto.contains(QString::fromUtf8(atteso))) << atteso;
    {
        // For a look: the composed sheet as the kit prints it.
        richtext::Document d;
        // This d hides the one outside the block and is read afresh from the RTF file.
        Rileggi(rtf, d);
        const QString pdf = QDir(stampe_.path()).filePath(QStringLiteral("SCHEDA VANO composta.pdf"));
        ASSERT_TRUE(d.savePdf(pdf, {}));
        Conserva(pdf);
    }
    EXPECT_EQ(Contenuto(QStringLiteral("ELEMENTI")), elementi);
    EXPECT_EQ(Contenuto(QStringLiteral("INFISSI")), infissi);

    // a picture of the page, for a look
    const QString cartella = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
    if (!cartella.isEmpty())
        Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                             file, QDir(cartella).filePath(QStringLiteral("scheda_vano"))});
}

TEST_F(EsempioZonaVanoTest, TheTransmittanceChecksPrintedAloneAndInTheCompleteDocument)
{
    const QString file = ApriStampaScheda(SchedaVerificaTrasmittanze, 0, &pratica(), false, false, false, false, false, -1, true);
    ASSERT_TRUE(QFileInfo(file).isFile());
    Conserva(file);
    const QString testo = PdfText(file);
    EXPECT_TRUE(testo.contains(QStringLiteral("VERIFICA DELLA TRASMITTANZA LIMITE DELLE STRUTTURE")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Trasmittanza strutture ed infissi"))) << testo.left(400).toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Verificata")));

    const QString rtf = ComponiSchedeElemento(0, ComposizioneVerificheComplete, 0, &pratica());
    richtext::Document d;
    Rileggi(rtf, d);
    const QString composto = d.plainText();
    EXPECT_TRUE(composto.contains(QStringLiteral("Caratteristiche della zona")));
    EXPECT_TRUE(composto.contains(QStringLiteral("Caratteristiche del vano")));
    // the sample's checks ask for the partitions only, and it has none: no check sheet
    EXPECT_TRUE(ContenutoVerificaTrasmittanze(pratica(), Supporto::Composizione, false).empty());
    // The content just asked for is empty, and with no rows the title must be left out of the
    // document as well.
    EXPECT_FALSE(composto.contains(QStringLiteral("VERIFICA TRASMITTANZA LIMITE")));
}

} // namespace
