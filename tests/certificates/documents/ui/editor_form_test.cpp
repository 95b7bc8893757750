/*
 * Drives TEditorForm as a user would: a test writes a small RTF or HTML file, opens it with Apri,
 * works the buttons and lists, then checks the document model, the state of the widgets or the PDF
 * produced. Input files and PDFs lie in two separate temporary folders, the second being the
 * program's TempPath. The file opener is replaced by one that records paths, so no viewer starts
 * and the recorded path leads the test to the PDF. PDFs are read back with the external programs
 * pdfinfo and pdftotext, which must be on the PATH. Opener, settings and printer hook outlive a
 * single test, so each is reset after use.
 */
#include "certificates/documents/ui/editor_form.h"
#include "certificates/documents/ui/stile_carattere.h"
#include "common/recorded_messages.h"
#include "platform/os/program_settings.h"
#include "platform/os/shell_open.h"
#include "support/qt_applicazione.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Returns the trimmed text after "campo:" on the first line of pdfinfo's output that starts that
// way: "Title:   APE" gives "APE". The result is empty when no line matches and also when the
// program does not start, so a missing tool shows up as a failed comparison.
QString PdfInfo(const QString &pdf, const QString &campo)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    // The colon belongs to the prefix: asking for "Page" would match neither "Pages:" nor "Page
    // size:".
    for (const QString &riga : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (riga.startsWith(campo + QLatin1Char(':')))
            return riga.mid(campo.size() + 1).trimmed();
    return {};
}

class EditorFormTest : public testing::Test {
protected:
    // No widget can be built before a QApplication exists, so it is started once, ahead of the
    // first test.
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_documents_ui_tests"); }

    void SetUp() override
    {
        os::ProgramSettings s;
        s.TempPath = temp.path();
        os::setProgramSettings(s);
        // The lambda writes into this fixture object, which gtest destroys after each test.
        // TearDown therefore has to remove it, or a later opening would reach a dead aperti.
        os::setFileOpener([this](const QUrl &url) {
            aperti << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        os::setFileOpener({});
        os::setProgramSettings({});
    }

    // Writes the bytes unchanged into cartella, replacing a file of the same name, and returns the
    // full path. The QFile is closed and flushed by its destructor on return, so the caller can
    // open the file at once.
    QString scrivi(const QString &nome, const QByteArray &dati)
    {
        const QString file = cartella.filePath(nome);
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(dati);
        return file;
    }

    QTemporaryDir temp;
    QTemporaryDir cartella;
    // Local paths handed to the opener, in order; a test that loops must clear it between turns.
    QStringList aperti;
    RecordedMessages messaggi;
};

// \fs counts half points, so the first paragraph is 14 pt and the others 10 pt; they are centred,
// left-aligned and justified. The tests rely on the positions in the plain text: ATTESTATO fills 0
// to 8, the paragraph break is 9, "Classe" starts at 10 and the single D stands at 28.
const QByteArray kAttestato =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\f0\\fs28\\b ATTESTATO\\par"
    "\\pard\\f0\\fs20 Classe energetica {\\b\\strike D}\\par\\pard\\qj\\f0\\fs20 Testo giustificato\\par}";

// The title depends on the file name and not on the content: the three RTF cases hold the same
// bytes yet expect AQE, APE and the plain base name.
TEST_F(EditorFormTest, PdfOfTheQualificationCertificateIsTitledAqe)
{
    struct Caso {
        QString file;
        QString pdf;
        QString titolo;
    };
    const Caso casi[] = {
        {QStringLiteral("Attestato di qualificazione energetica.RTF"),
         QStringLiteral("Attestato di qualificazione energetica.PDF"), QStringLiteral("AQE")},
        {QStringLiteral("Attestato di prestazione energetica.RTF"),
         QStringLiteral("Attestato di prestazione energetica.PDF"), QStringLiteral("APE")},
        {QStringLiteral("Attestato di qualificazione energetica.HTML"),
         QStringLiteral("Attestato di qualificazione energetica.PDF"), QStringLiteral("AQE")},
        {QStringLiteral("Annuncio commerciale.RTF"), QStringLiteral("Annuncio commerciale.PDF"),
         QStringLiteral("Annuncio commerciale")},
    };
    for (const Caso &c : casi) {
        aperti.clear();
        TEditorForm form;
        const QByteArray dati = c.file.endsWith(QLatin1String("HTML")) ? QByteArray("<p>ATTESTATO</p>") : kAttestato;
        ASSERT_TRUE(form.Apri(scrivi(c.file, dati)));
        form.btnPDF->click();
        // The first and third cases expect the same path, so a PDF already lying in TempPath must
        // not lead to a different name.
        const QString pdf = QDir(temp.path()).filePath(c.pdf);
        EXPECT_EQ(aperti, QStringList{pdf}) << c.file.toStdString();
        EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Title")), c.titolo);
        EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Author")), QStringLiteral("Velmora"));
        EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    }
    // The file shown is never written back.
    QFile f(cartella.filePath(QStringLiteral("Attestato di prestazione energetica.RTF")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kAttestato);
}

// The composed certificate of the fixture: tables, a picture, a footer with the page number.
TEST_F(EditorFormTest, ComposedCertificateBecomesItsPdf)
{
    const QString file = qEnvironmentVariable("QV_TEST_DATA")
                         + QStringLiteral("/certificates/documents/ui/fixtures/Attestato di prestazione energetica.RTF");
    TEditorForm form;
    ASSERT_TRUE(form.Apri(file));
    EXPECT_EQ(form.documento().tableIds().size(), 2);
    EXPECT_EQ(form.documento().page().left, 1120);
    form.btnPDF->click();
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("Attestato di prestazione energetica.PDF"));
    // A fatal check, because everything below reads the file at this path.
    ASSERT_EQ(aperti, QStringList{pdf});
    EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("APE"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *atteso : {"ATTESTATO DI PRESTAZIONE ENERGETICA", "Superficie utile riscaldata", "93,27 m²",
                               "103,50 kWh/m² anno", "Pagina 1"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
}

// The size box must drop letters one by one and not reject the whole entry: "ab" typed over the
// selected 14 leaves 14, while "2x4" loses its x and becomes 24, which is applied to the
// selection.
TEST_F(EditorFormTest, LettersInTheSizeListDoNothing)
{
    TEditorForm form;
    ASSERT_TRUE(form.Apri(scrivi(QStringLiteral("a.rtf"), kAttestato)));
    form.show();
    QTextCursor c = form.Toc1->textCursor();
    c.setPosition(0);
    c.setPosition(9, QTextCursor::KeepAnchor);
    form.Toc1->setTextCursor(c);
    EXPECT_EQ(form.cbDimensione->currentText(), QStringLiteral("14"));
    form.cbDimensione->lineEdit()->selectAll();
    QTest::keyClicks(form.cbDimensione->lineEdit(), QStringLiteral("ab"));
    EXPECT_EQ(form.cbDimensione->currentText(), QStringLiteral("14"));
    EXPECT_EQ(form.documento().charStyleAt(0).points, 14);
    form.cbDimensione->lineEdit()->selectAll();
    QTest::keyClicks(form.cbDimensione->lineEdit(), QStringLiteral("2x4"));
    EXPECT_EQ(form.cbDimensione->currentText(), QStringLiteral("24"));
    EXPECT_EQ(form.documento().charStyleAt(0).points, 24);
    EXPECT_EQ(form.documento().charStyleAt(8).points, 24);
    // Position 8 is the last selected letter and 10 the first of the next paragraph, which keeps
    // its own 10 pt: the change stops at the edge of the selection.
    EXPECT_EQ(form.documento().charStyleAt(10).points, 10);
}

TEST_F(EditorFormTest, ButtonsShowTheStyleOfTheSelectionAndTheParagraph)
{
    TEditorForm form;
    ASSERT_TRUE(form.Apri(scrivi(QStringLiteral("a.rtf"), kAttestato)));
    // textCursor() returns a copy, so the selection takes effect only when setTextCursor hands it
    // back.
    auto seleziona = [&](int da, int a) {
        QTextCursor c = form.Toc1->textCursor();
        c.setPosition(da);
        c.setPosition(a, QTextCursor::KeepAnchor);
        form.Toc1->setTextCursor(c);
    };
    seleziona(0, 3);  // bold, centred
    EXPECT_TRUE(form.btnGrassetto->isChecked());
    EXPECT_FALSE(form.btnCorsivo->isChecked());
    EXPECT_TRUE(form.btnCentro->isChecked());
    EXPECT_FALSE(form.btnSinistra->isChecked());
    const int d = int(form.documento().plainText().indexOf(QLatin1Char('D')));
    seleziona(d, d + 1);  // bold and struck out: a style above 7
    EXPECT_FALSE(form.btnGrassetto->isChecked());
    EXPECT_FALSE(form.btnCorsivo->isChecked());
    EXPECT_FALSE(form.btnSottolineato->isChecked());
    EXPECT_TRUE(form.btnSinistra->isChecked());
    seleziona(d - 3, d + 1);  // plain first, then the first that differs shows
    EXPECT_FALSE(form.btnGrassetto->isChecked());
    // D is at 28 and its paragraph break at 29, so 31 to 33 lies inside the justified paragraph.
    // The left button expected here was set by the selection before, so the order of these steps
    // matters.
    seleziona(d + 3, d + 5);  // a justified paragraph leaves the alignment buttons
    EXPECT_TRUE(form.btnSinistra->isChecked());

    bool g, c, s;
    DecodificaStileCarattere(7, g, c, s);
    EXPECT_TRUE(g && c && s);
    // The three flags are still true from the call with 7, so this also proves that the function
    // clears them. 10 is above 7 and gives no style at all, although 10 = 8 + 2.
    DecodificaStileCarattere(10, g, c, s);
    EXPECT_FALSE(g || c || s);
    DecodificaStileCarattere(0, g, c, s);
    EXPECT_FALSE(g || c || s);
}

TEST_F(EditorFormTest, StyleAlignmentColourAndFontChangeTheSelection)
{
    TEditorForm form;
    ASSERT_TRUE(form.Apri(scrivi(QStringLiteral("a.rtf"), kAttestato)));
    form.show();
    QTextCursor c = form.Toc1->textCursor();
    c.setPosition(10);
    c.setPosition(17, QTextCursor::KeepAnchor);  // "Classe "
    form.Toc1->setTextCursor(c);
    // Two clicks on the same selection: the first sets italic, the second must take it off again.
    QTest::mouseClick(form.btnCorsivo, Qt::LeftButton);
    EXPECT_TRUE(form.documento().charStyleAt(10).italic);
    EXPECT_TRUE(form.btnCorsivo->isChecked());
    QTest::mouseClick(form.btnCorsivo, Qt::LeftButton);
    EXPECT_FALSE(form.documento().charStyleAt(10).italic);
    form.btnDestra->click();
    EXPECT_EQ(form.documento().alignmentAt(10), richtext::Alignment::Right);
    EXPECT_TRUE(form.btnDestra->isChecked());
    EXPECT_FALSE(form.btnCentro->isChecked());
    QAction *rosso = nullptr;
    for (QAction *a : form.btnColore->menu()->actions())
        if (a->text() == QStringLiteral("Rosso"))
            rosso = a;
    ASSERT_TRUE(rosso);
    // The menu keeps a colour as a number with red in the lowest byte: 255 becomes QColor(255, 0,
    // 0), whereas in a QRgb the lowest byte is blue.
    EXPECT_EQ(rosso->data().toUInt(), 255u);
    rosso->trigger();
    EXPECT_EQ(form.documento().charStyleAt(11).color, QColor(255, 0, 0));
    form.cbCarattere->setCurrentFont(QFont(QStringLiteral("Liberation Serif")));
    EXPECT_EQ(form.documento().charStyleAt(11).font, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(form.btnColore->menu()->actions().size(), 16);
}

// Enter in a QTextEdit gives the new paragraph the format of the current one, so a page break kept
// in that format would be repeated. Here "due" opens page 2, and "tre" and the empty last
// paragraph must stay on it, leaving two pages.
TEST_F(EditorFormTest, EnterAfterAPageBreakMakesNoNewPage)
{
    TEditorForm form;
    ASSERT_TRUE(form.Apri(scrivi(QStringLiteral("a.rtf"), "{\\rtf1 uno\\page due\\par}")));
    form.show();
    form.Toc1->moveCursor(QTextCursor::End);
    QTest::keyClick(form.Toc1, Qt::Key_Return);
    QTest::keyClicks(form.Toc1, QStringLiteral("tre"));
    QTest::keyClick(form.Toc1, Qt::Key_Return);
    EXPECT_EQ(form.documento().plainText(), QStringLiteral("uno\ndue\ntre\n"));
    EXPECT_EQ(form.documento().pageCount(), 2);
}

// The counter is read right after click(), so the print function has to run within the click and
// not from a later event.
TEST_F(EditorFormTest, PrintIsADirectCall)
{
    int stampe = 0;
    TEditorForm::ImpostaStampante([&](richtext::Document &d) {
        ++stampe;
        EXPECT_TRUE(d.plainText().startsWith(QStringLiteral("ATTESTATO")));
        return true;
    });
    TEditorForm form;
    ASSERT_TRUE(form.Apri(scrivi(QStringLiteral("a.rtf"), kAttestato)));
    form.btnStampa->click();
    EXPECT_EQ(stampe, 1);
    // The hook is static and its lambda refers to the local stampe, so it must be gone before this
    // test returns; TearDown does not clear it.
    TEditorForm::ImpostaStampante({});
}

TEST_F(EditorFormTest, AFileThatCannotBeReadShowsNoWindow)
{
    EXPECT_FALSE(ShowTextEditor(cartella.filePath(QStringLiteral("mancante.rtf"))));
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Errore durante l'apertura ")
                                            + cartella.filePath(QStringLiteral("mancante.rtf")) + '.'});
    TEditorForm form;
    // Thousands of nested groups, none of them closed: Apri has to give up and return false. The
    // messages were compared before this step, so only those of the missing file count there.
    EXPECT_FALSE(form.Apri(scrivi(QStringLiteral("rotto.rtf"), "{\\rtf1 " + QByteArray(6000, '{'))));
}

} // namespace
