// The sample house's window and thermal-bridge sheets printed to PDF (read back with poppler)
// and composed as RTF, alone and in the complete document, with the project's element and
// window tables as they were. With QV_CARTELLA_SCHERMATE set, the files and a picture of a
// double window's page are kept there to be looked at.

#include "documents/datasheets/common/schede_pennalo_form.h"
#include "documents/datasheets/common/stampa_scheda_form.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "platform/os/shell_open.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The calculated document is static and shared by the suite, since building it takes a whole
// verification; the print folder belongs to the single test. A change a test makes in the
// project's tables therefore stays there for the tests that follow.
class EsempioInfissiPontiTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The application comes first, because the document and its calculation run under it. The
        // assertion stops the suite's preparation when the calculation fails.
        AvviaApplicazioneDiTest<QGuiApplication>("documents_datasheets_tests");
        documento_ = DocumentoEsempio(QStringLiteral("PraticaEsempioInfissi"));
        ASSERT_TRUE(CalcolaVerificaEsempio(*documento_->pratica));
    }
    // Released here rather than with the static objects, which are destroyed after main has ended.
    static void TearDownTestSuite() { documento_.reset(); }

    void SetUp() override
    {
        // The settings are read, changed and written back whole, so that the other values stay as
        // they are. Prints go to the temporary folder.
        os::ProgramSettings s = os::programSettings();
        s.StampePath = stampe_.path();
        s.TipoWP = 2;
        os::setProgramSettings(s);
        // Answers as if the file had been opened, so that printing starts no viewer on the machine
        // running the tests.
        os::setFileOpener([](const QUrl &) { return true; });
    }
    void TearDown() override { os::setFileOpener({}); }

    static Pratica &pratica() { return *documento_->pratica; }
    static QStringList Contenuto(const QString &nome)
    {
        // The table is opened anew at each call, so two calls give two independent pictures of it.
        // Lists are equal when rows, their order and the text of their fields are equal; a null
        // value and an empty text look the same here.
        db::Table t(db::Database::openFolder(pratica().cArchivioPath), nome);
        t.open();
        QStringList righe;
        for (t.first(); !t.eof(); t.next()) {
            QStringList valori;
            for (int i = 0; i < t.fieldCount(); ++i)
                valori << t.field(i).value().toString();
            righe << valori.join(QLatin1Char('|'));
        }
        return righe;
    }
    // The first element of that kind: its key.
    static qint64 PrimoElemento(int tipo, const QString &codice = {})
    {
        db::Table e(db::Database::openFolder(pratica().cArchivioPath), QStringLiteral("ELEMENTI"));
        e.open();
        // An empty `codice` accepts the first row of that TIPO; otherwise both must match.
        for (e.first(); !e.eof(); e.next())
            if (e.field(QStringLiteral("TIPO")).asInteger() == tipo
                && (codice.isEmpty() || e.field(QStringLiteral("CODICESTRUTTURA")).asString() == codice))
                return e.field(QStringLiteral("IDUNICO")).asInteger();
        // 0 stands for "not found", which is why the test asserts that the key differs from 0.
        return 0;
    }
    static void Conserva(const QString &file)
    {
        const QString cartella = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
        if (cartella.isEmpty() || !QDir().mkpath(cartella))
            return;
        const QString copia = QDir(cartella).filePath(QFileInfo(file).fileName());
        // QFile::copy does not overwrite: without the removal, the copy of an earlier run would
        // stay.
        QFile::remove(copia);
        QFile::copy(file, copia);
    }
    static QString TestoRtf(const QString &file)
    {
        QFile rtf(file);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void and this one
        // returns the text.
        EXPECT_TRUE(rtf.open(QIODevice::ReadOnly));
        richtext::Document d;
        EXPECT_TRUE(d.loadRtf(rtf.readAll()));
        return d.plainText();
    }

    static inline std::unique_ptr<DocumentoProva> documento_;
    QTemporaryDir stampe_;
};

// Three elements go through the same round: print, read the PDF, compose, read the RTF. The
// complete document is then composed once, and the tables are compared with their state before the
// round.
TEST_F(EsempioInfissiPontiTest, TheWindowAndBridgeSheetsPrintedComposedAndInTheCompleteDocument)
{
    // the sample's second window type made a double window, its outer frame like the inner one
    {
        // The block ends the table's life after the post, before the tables are read again below.
        db::Table t(db::Database::openFolder(pratica().cArchivioPath), QStringLiteral("INFISSI"));
        t.open();
        ASSERT_TRUE(t.locate(QStringLiteral("CODICE"), QStringLiteral("INF.002")));
        t.edit();
        t.field(QStringLiteral("INFISSODOPPIO")).setBool(true);
        // The outer frame's fields have the inner one's name plus EXT: NUMEROANTE is copied into
        // NUMEROANTEEXT.
        for (const char *campo : {"NUMEROANTE", "DIMTELAIOLATERALE", "DIMTELAIOCENTRALE", "DIMTELAIOSUPERIORE",
                                  "DIMTELAIOINFERIORE", "NUMTRAVERSE", "DIMTRAVERSE", "COEFTRASMITTANZATELAIO",
                                  "COEFTRASMITTANZAVETRO", "TRASMITTANZADISTANZIAVETRO", "PATTERNTELAIO", "PATTERNVETRO"})
            t.field(QLatin1String(campo) + QStringLiteral("EXT")).setValue(t.field(QLatin1String(campo)).value());
        t.post();
    }
    // Taken after the double window is posted, so the comparison at the end sees what printing and
    // composing change and not the test's own edit.
    const QStringList elementi = Contenuto(QStringLiteral("ELEMENTI")), infissi = Contenuto(QStringLiteral("INFISSI"));
    struct Caso {
        int tipo;
        const char *codice, *sottotitolo, *atteso;
    };
    // The last text tells the cases apart: ESTERNO is looked for on INF.002, the window just made
    // double.
    const Caso casi[] = {
        {5, "INF.001", "Caratteristiche dell'infisso", "INFISSO"},
        {5, "INF.002", "Caratteristiche dell'infisso", "ESTERNO"},
        {6, "PTR.002", "Caratteristiche del ponte termico", "TRASMITTANZA ELEMENTO 1"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.codice);
        const qint64 elemento = PrimoElemento(k.tipo, QLatin1String(k.codice));
        ASSERT_NE(elemento, 0);
        const QString file = ApriStampaScheda(k.tipo, elemento, &pratica(), false, false);
        ASSERT_TRUE(QFileInfo(file).isFile());
        Conserva(file);
        const QString testo = PdfText(file);
        for (const char *atteso : {k.sottotitolo, k.codice, k.atteso})
            EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
        EXPECT_EQ(PdfInfoField(file, QStringLiteral("Pages")), QStringLiteral("1"));
        const QString cartella = qEnvironmentVariable("QV_CARTELLA_SCHERMATE");
        // pdftoppm takes the last argument as a prefix and adds the page number and the extension
        // itself.
        if (!cartella.isEmpty())
            Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), file,
                                                 QDir(cartella).filePath(QStringLiteral("scheda_") + QLatin1String(k.codice))});

        const QString rtf = ComponiSchedeElemento(k.tipo, ComposizioneElemento, elemento, &pratica());
        // The name is the same for the three elements, so the kept RTF is the last one's, while
        // the pictures carry the code in their name.
        ASSERT_EQ(QFileInfo(rtf).fileName(), QStringLiteral("SCHEDA ELEMENTO.RTF"));
        Conserva(rtf);
        const QString composto = TestoRtf(rtf);
        for (const char *atteso : {k.sottotitolo, k.codice, k.atteso})
            EXPECT_TRUE(composto.contains(QString::fromUtf8(atteso))) << atteso;
        if (!cartella.isEmpty()) {
            // the composed sheet as the kit prints it, for a look
            QFile f(rtf);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            richtext::Document d;
            ASSERT_TRUE(d.loadRtf(f.readAll()));
            const QString pdf = QDir(cartella).filePath(QStringLiteral("composta_") + QLatin1String(k.codice) + QStringLiteral(".pdf"));
            ASSERT_TRUE(d.savePdf(pdf, {}));
            // -f 1 and -l 1 limit the pictures to the first page.
            Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                                                 QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                                 QDir(cartella).filePath(QStringLiteral("composta_") + QLatin1String(k.codice))});
        }
        // Removed so that the next case cannot read the sheet composed for this one.
        QFile::remove(rtf);
    }

    // Kind and key are 0 here: the composition covers the project and not a chosen element.
    const QString completo = TestoRtf(ComponiSchedeElemento(0, ComposizioneVerificheComplete, 0, &pratica()));
    EXPECT_TRUE(completo.contains(QStringLiteral("Caratteristiche dell'infisso")));
    EXPECT_TRUE(completo.contains(QStringLiteral("Caratteristiche del ponte termico")));
    EXPECT_TRUE(completo.contains(QStringLiteral("DESCRIZIONE ESTESA DEL PONTE TERMICO")));
    EXPECT_EQ(Contenuto(QStringLiteral("ELEMENTI")), elementi);
    EXPECT_EQ(Contenuto(QStringLiteral("INFISSI")), infissi);
    // No bitmap may remain in the print folder once the sheets are done.
    EXPECT_TRUE(QDir(stampe_.path()).entryList({QStringLiteral("*.bmp"), QStringLiteral("*.BMP")}, QDir::Files).isEmpty());
}

} // namespace
