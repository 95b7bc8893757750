// The pictures embedded in a PDF file and its pages rendered one by one, on files that Qt's PDF
// writer makes.

#include "platform/pdf/embedded_images.h"
#include "platform/pdf/page_image.h"

#include "support/qt_applicazione.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

class EmbeddedImagesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("platform_pdf_tests"); }

    // A picture of w x h pixels, in one colour with a black band across its top.
    static QImage Immagine(int w, int h, QColor colore, bool alfa = false)
    {
        QImage i(w, h, alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        i.fill(colore);
        for (int y = 0; y < h / 4; ++y)
            for (int x = 0; x < w; ++x)
                i.setPixel(x, y, qRgb(0, 0, 0));
        return i;
    }
    // One page per list of pictures, each drawn at its place.
    QString Pdf(const QString &nome, const std::vector<std::vector<QImage>> &pagine)
    {
        const QString file = dir_.filePath(nome);
        QPdfWriter pdf(file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(72);
        QPainter p(&pdf);
        for (size_t k = 0; k < pagine.size(); ++k) {
            if (k > 0)
                pdf.newPage();
            int x = 10;
            for (const QImage &i : pagine[k]) {
                p.drawImage(QPoint(x, 10), i);
                x += i.width() + 10;
            }
            p.drawText(20, 400, QStringLiteral("Pagina %1").arg(k + 1));
        }
        return file;
    }

    QTemporaryDir dir_;
};

TEST_F(EmbeddedImagesTest, EachPictureOnceWithItsSizeAndColours)
{
    const QImage rosso = Immagine(60, 40, Qt::red), verde = Immagine(30, 90, Qt::green), grigio = Immagine(20, 20, Qt::gray);
    const QString file = Pdf(QStringLiteral("tre.pdf"), {{rosso, verde}, {rosso, grigio}});
    const std::vector<QImage> immagini = pdf::EmbeddedImages(file);
    ASSERT_EQ(immagini.size(), 3u);  // the red one is the same object on both pages
    const QSize attese[] = {{60, 40}, {30, 90}, {20, 20}};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(immagini[i].size(), attese[i]) << i;
    // the samples come back: black band on top, the colour below (JPEG may shade them a little)
    const QRgb sotto = immagini[0].pixel(30, 35), sopra = immagini[0].pixel(30, 2);
    EXPECT_GT(qRed(sotto), 200);
    EXPECT_LT(qGreen(sotto), 60);
    EXPECT_LT(qGray(sopra), 40);
    EXPECT_GT(qGreen(immagini[1].pixel(15, 80)), 200);

    EXPECT_EQ(pdf::EmbeddedImages(file, 2).size(), 2u);   // at most as many as asked
    EXPECT_EQ(pdf::EmbeddedImages(file, 200, 50).size(), 1u);  // none with a side over 50 pixels
}

TEST_F(EmbeddedImagesTest, APageWithoutPicturesAndAFileThatIsNoPdf)
{
    const QString vuoto = Pdf(QStringLiteral("testo.pdf"), {{}, {}});
    EXPECT_TRUE(pdf::EmbeddedImages(vuoto).empty());
    pdf::PageRenderer pagine;
    ASSERT_TRUE(pagine.load(vuoto));
    EXPECT_EQ(pagine.pageCount(), 2);
    const QImage prima = pagine.render(1, 72);
    EXPECT_NEAR(prima.width(), 595, 1);  // A4 in points
    EXPECT_TRUE(pagine.render(3, 72).isNull());
    const QImage ridotta = pagine.render(1, 300, 1000);
    EXPECT_EQ(std::max(ridotta.width(), ridotta.height()), 1000);

    const QString falso = dir_.filePath(QStringLiteral("falso.pdf"));
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 non proprio");
    f.close();
    EXPECT_TRUE(pdf::EmbeddedImages(falso).empty());
    pdf::PageRenderer nessuna;
    EXPECT_FALSE(nessuna.load(falso));
    EXPECT_EQ(nessuna.pageCount(), 0);
}

} // namespace
