// A PDF page rendered to a JPEG picture, read back with Qt's image reader.

#include "platform/pdf/page_image.h"

#include "support/qt_applicazione.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PageImageTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("platform_pdf_tests"); }

    // Two pages of 100 by 50 mm: the first with a black square in its left half, the second white.
    QString DuePagine()
    {
        const QString file = dir_.filePath(QStringLiteral("pianta.pdf"));
        QPdfWriter pdf(file);
        pdf.setPageSize(QPageSize(QSizeF(100, 50), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&pdf);
        p.fillRect(0, 0, pdf.width() / 2, pdf.height(), Qt::black);
        pdf.newPage();
        return file;
    }

    QTemporaryDir dir_;
};

TEST_F(PageImageTest, TheChosenPageBecomesAJpegOfItsSizeAtTheResolutionAsked)
{
    const QString pdf = DuePagine();
    const QString jpeg = dir_.filePath(QStringLiteral("pianta1.JPG"));
    ASSERT_TRUE(pdf::RenderPageToJpeg(pdf, 1, 300, 100, jpeg));
    QImageReader lettore(jpeg);
    EXPECT_EQ(lettore.format(), QByteArray("jpeg"));
    const QImage immagine = lettore.read();
    // 100 mm at 300 dpi are 1181 pixels, 50 mm 591 (the writer keeps the page in whole points)
    EXPECT_NEAR(immagine.width(), 1181, 3);
    EXPECT_NEAR(immagine.height(), 591, 3);
    EXPECT_LT(qGray(immagine.pixel(100, 300)), 30);
    EXPECT_GT(qGray(immagine.pixel(1000, 300)), 225);
    EXPECT_NEAR(immagine.dotsPerMeterX(), 11811, 2);

    ASSERT_TRUE(pdf::RenderPageToJpeg(pdf, 2, 72, 90, jpeg));
    const QImage seconda(jpeg);
    EXPECT_NEAR(seconda.width(), 283, 1);
    EXPECT_GT(qGray(seconda.pixel(50, 50)), 225);
}

TEST_F(PageImageTest, AFileThatIsNoPdfOrAPageThatIsMissingLeavesNoPicture)
{
    const QString jpeg = dir_.filePath(QStringLiteral("x1.JPG"));
    const QString testo = dir_.filePath(QStringLiteral("finto.pdf"));
    QFile f(testo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a pdf");
    f.close();
    EXPECT_FALSE(pdf::RenderPageToJpeg(testo, 1, 300, 100, jpeg));
    EXPECT_FALSE(pdf::RenderPageToJpeg(dir_.filePath(QStringLiteral("manca.pdf")), 1, 300, 100, jpeg));
    EXPECT_FALSE(pdf::RenderPageToJpeg(DuePagine(), 3, 300, 100, jpeg));
    EXPECT_FALSE(pdf::RenderPageToJpeg(DuePagine(), 0, 300, 100, jpeg));
    EXPECT_FALSE(QFile::exists(jpeg));
}

} // namespace
