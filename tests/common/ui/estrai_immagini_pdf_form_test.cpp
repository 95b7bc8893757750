// A picture field filled from a PDF file: stored at once when there is no choice, through the
// dialog otherwise, into a temporary file of its own without a field, and the files that give
// nothing said in a message.

#include "common/ui/widget_fixture.h"

#include "common/recorded_messages.h"
#include "common/ui/estrai_immagini_pdf_form.h"
#include "platform/os/program_settings.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <vector>

namespace {

// Adds to the table fixture a second table with one record and an empty picture field, a temporary
// path inside a folder of the test's own, and a maker of PDF files with known pages and pictures.
class EstraiImmaginiPdfTest : public TabellaUiTest {
protected:
    void SetUp() override
    {
        // The base comes first because it supplies db, used from the next line on.
        TabellaUiTest::SetUp();
        // A table left behind by a run that was cut short would get in the way of the creation.
        db->dropTableIfExists(QStringLiteral("QVNUIFOTO"));
        db->createTable(QStringLiteral("QVNUIFOTO"), {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}},
                                                      {QStringLiteral("FOTO"), db::FieldType::Graphic, 0, {}}},
                        {});
        foto = std::make_unique<db::Table>(db, QStringLiteral("QVNUIFOTO"));
        foto->open();
        // One record with nothing in FOTO: the tests fill this field, and the last one expects to
        // find it still null.
        foto->append();
        foto->post();
        // The current settings are copied so that the temporary path alone changes.
        os::ProgramSettings s = os::programSettings();
        s.TempPath = dir.filePath(QStringLiteral("temp"));
        os::setProgramSettings(s);
    }
    void TearDown() override
    {
        // The table object goes before its table is dropped, and the base, which owns the
        // connection, is torn down last.
        foto.reset();
        db->dropTableIfExists(QStringLiteral("QVNUIFOTO"));
        os::setProgramSettings({});
        TabellaUiTest::TearDown();
    }
    // A PDF of that many pages, the pictures given drawn on the first.
    QString Pdf(const QString &nome, int pagine, const std::vector<QSize> &immagini)
    {
        const QString file = dir.filePath(nome);
        QPdfWriter pdf(file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // At 72 dots per inch one unit is one point, so the positions below are points on an A4
        // page of about 595 by 842.
        pdf.setResolution(72);
        QPainter p(&pdf);
        int x = 10;
        for (const QSize &s : immagini) {
            QImage i(s, QImage::Format_RGB32);
            // The colour depends on the position, so the pictures differ: at x = 10 the red is 400
            // % 255 = 145; after a picture 80 wide x is 100 and the red 4000 % 255 = 175.
            i.fill(QColor(40 * x % 255, 90, 160));
            p.drawImage(QPoint(x, 10), i);
            x += s.width() + 10;
        }
        // Starts at 1 because the writer already has its first page; 3 pages add "Pagina 2" and
        // "Pagina 3".
        for (int k = 1; k < pagine; ++k) {
            pdf.newPage();
            p.drawText(20, 200, QStringLiteral("Pagina %1").arg(k + 1));
        }
        // On return the painter is destroyed before the writer, which completes the file before
        // the caller opens it.
        return file;
    }
    QImage Salvata()
    {
        // Reads the stored bytes back as a JPEG; an empty field or another format gives a null
        // image.
        foto->first();
        return QImage::fromData(foto->field(QStringLiteral("FOTO")).asBytes(), "JPG");
    }

    QTemporaryDir dir;
    std::unique_ptr<db::Table> foto;
    RecordedMessages messaggi;
};

// One page with one picture counts as no choice, and the picture wins over the page. A second page
// or a second picture is enough to ask.
TEST(ComeScegliereDaPdfTest, TheDialogOnlyWhenThereIsAChoice)
{
    struct Caso {
        int pagine, immagini;
        SceltaPdf attesa;
    };
    const Caso casi[] = {
        {0, 0, SceltaPdf::Nulla},        {1, 0, SceltaPdf::PrimaPagina}, {3, 0, SceltaPdf::Dialogo},
        {1, 1, SceltaPdf::PrimaImmagine}, {1, 2, SceltaPdf::Dialogo},     {2, 1, SceltaPdf::Dialogo},
    };
    // The two numbers after the check tell which case failed.
    for (const Caso &k : casi)
        EXPECT_EQ(ComeScegliereDaPdf(k.pagine, k.immagini), k.attesa) << k.pagine << ' ' << k.immagini;
}

TEST_F(EstraiImmaginiPdfTest, AOnePageFileWithoutPicturesFillsTheFieldWithoutADialog)
{
    int dialoghi = 0;
    // Takes the place of running the dialog: it counts the call and gives back 0, the result of a
    // rejected dialog.
    const auto conta = [&dialoghi](TExtractImagesFromPDFForm &) { return ++dialoghi, 0; };
    EXPECT_TRUE(ApriExtractImagesFromPDF(foto->field(QStringLiteral("FOTO")), Pdf(QStringLiteral("una.pdf"), 1, {}), nullptr, conta));
    EXPECT_EQ(dialoghi, 0);
    const QImage pagina = Salvata();
    ASSERT_FALSE(pagina.isNull());
    // 297 / 210 is about 1.414; the tolerance covers the rounding of the page to whole pixels.
    EXPECT_NEAR(double(pagina.height()) / pagina.width(), 297.0 / 210.0, 0.01);  // the A4 page
    // one page with one picture stores the picture
    EXPECT_TRUE(ApriExtractImagesFromPDF(foto->field(QStringLiteral("FOTO")), Pdf(QStringLiteral("foto.pdf"), 1, {{80, 50}}),
                                         nullptr, conta));
    EXPECT_EQ(dialoghi, 0);
    // The exact size shows that the picture itself was stored, not a drawing of the page around
    // it, and that it replaced the earlier one.
    EXPECT_EQ(Salvata().size(), QSize(80, 50));
}

TEST_F(EstraiImmaginiPdfTest, TwoPicturesShowTheDialogAndTheChosenOneIsStored)
{
    bool mostrato = false;
    // Called with the prepared dialog in place of showing it; the result it returns decides
    // whether the choice is stored.
    const auto scegli = [&mostrato](TExtractImagesFromPDFForm &f) {
        mostrato = true;
        EXPECT_EQ(f.cxSpinEditPAGES->maximum(), 1);
        EXPECT_EQ(f.cxSpinEditIMAGES->maximum(), 2);
        // Tab 1 holds the pictures, and the 1 passed to Ultimo and Successivo means that same tab.
        f.cxPageControl->setCurrentIndex(1);
        f.Ultimo(1);
        EXPECT_EQ(f.cxSpinEditIMAGES->value(), 2);
        f.Successivo(1);  // already the last
        EXPECT_EQ(f.cxSpinEditIMAGES->value(), 2);
        // The second picture drawn, 30 by 70, so the preview follows the number.
        EXPECT_EQ(f.cxImageIMAGES->pixmap().size(), QSize(30, 70));
        f.cxButtonOK->click();
        return f.result();
    };
    EXPECT_TRUE(ApriExtractImagesFromPDF(foto->field(QStringLiteral("FOTO")), Pdf(QStringLiteral("due.pdf"), 1, {{80, 50}, {30, 70}}),
                                         nullptr, scegli));
    EXPECT_TRUE(mostrato);
    EXPECT_EQ(Salvata().size(), QSize(30, 70));
    // cancelled: nothing stored
    const auto annulla = [](TExtractImagesFromPDFForm &f) {
        f.cxButtonANNULLA->click();
        return f.result();
    };
    // Three pages without pictures lead to the dialog as well. After the cancel the field keeps
    // the 30 by 70 picture stored above.
    EXPECT_FALSE(ApriExtractImagesFromPDF(foto->field(QStringLiteral("FOTO")), Pdf(QStringLiteral("tre.pdf"), 3, {}), nullptr, annulla));
    EXPECT_EQ(Salvata().size(), QSize(30, 70));
}

// The same file is extracted twice on purpose: a name made from the PDF's alone would let the
// second picture overwrite the first.
TEST_F(EstraiImmaginiPdfTest, WithoutAFieldEachPictureGetsATemporaryFileOfItsOwn)
{
    const QString pdf = Pdf(QStringLiteral("una.pdf"), 1, {{64, 32}});
    QString primo, secondo;
    ASSERT_TRUE(ApriExtractImagesFromPDF(std::nullopt, pdf, &primo));
    ASSERT_TRUE(ApriExtractImagesFromPDF(std::nullopt, pdf, &secondo));
    EXPECT_NE(primo, secondo);
    for (const QString &f : {primo, secondo}) {
        EXPECT_TRUE(f.startsWith(os::programSettings().TempPath));
        EXPECT_TRUE(f.endsWith(QStringLiteral(".jpg")));
        EXPECT_EQ(QImage(f).size(), QSize(64, 32));
    }
}

// Not a PDF, too large and missing: three failures, each with a message, and none of them touches
// the field.
TEST_F(EstraiImmaginiPdfTest, FilesThatGiveNothing)
{
    const QString falso = dir.filePath(QStringLiteral("falso.pdf"));
    {
        // The inner block closes the file, so that its bytes are on disk before it is read.
        QFile f(falso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("non un PDF");
    }
    const QString grande = dir.filePath(QStringLiteral("grande.pdf"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Sets the length without writing any data; one byte over the limit is the smallest size
        // to be refused.
        ASSERT_TRUE(f.resize(kMassimoFilePdf + 1));
    }
    const db::Field campo = foto->field(QStringLiteral("FOTO"));
    EXPECT_FALSE(ApriExtractImagesFromPDF(campo, falso));
    EXPECT_FALSE(ApriExtractImagesFromPDF(campo, grande));
    EXPECT_FALSE(ApriExtractImagesFromPDF(campo, dir.filePath(QStringLiteral("manca.pdf"))));
    const QStringList testi = messaggi.texts();
    // Fatal on a mismatch, because the texts are read by index below.
    ASSERT_EQ(testi.size(), 3);
    EXPECT_EQ(testi[0], QStringLiteral("Nessun immagine trovata nel file PDF selezionato."));
    EXPECT_TRUE(testi[1].contains(QStringLiteral("troppo grande")));
    EXPECT_TRUE(testi[2].contains(QStringLiteral("manca.pdf")));
    foto->first();
    EXPECT_TRUE(foto->field(QStringLiteral("FOTO")).isNull());
}

} // namespace
