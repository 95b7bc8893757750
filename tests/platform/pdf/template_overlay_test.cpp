// Pages drawn over a template PDF, read back as a viewer shows them: rendered, and their
// document information read by Qt PDF.

#include "platform/pdf/outline.h"
#include "platform/pdf/page_image.h"
#include "platform/pdf/template_overlay.h"

#include "support/qt_applicazione.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

class TemplateOverlayTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("platform_pdf_tests"); }

    // A4 pages, each drawn by one function on a painter in millimetres.
    QString Pages(const QString &name, const std::vector<std::function<void(QPainter &)>> &pages)
    {
        const QString file = dir_.filePath(name);
        QPdfWriter pdf(file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // Without margins the width and height of the writer are those of the whole sheet, which
        // the scale below counts on.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&pdf);
        // The painter's unit becomes the millimetre, from the sheet's top left corner. The scale
        // is set once and stays in force after newPage, so it must not be repeated for each page.
        p.scale(pdf.width() / 210.0, pdf.height() / 297.0);
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            pages[i](p);
        }
        return file;
    }

    static bool Black(const QImage &page, double xMm, double yMm)
    {
        // Turns millimetres into a pixel by proportion, so it works at whatever resolution the
        // page was rendered. At 50 dpi A4 is about 413 pixels wide, and x = 30 mm falls near 30 /
        // 210 * 413 = 59. The point must lie inside the sheet, under 210 and 297 mm. A grey under
        // 60 passes for black, which allows for small shifts in rendering.
        return qGray(page.pixel(int(xMm / 210.0 * page.width()), int(yMm / 297.0 * page.height()))) < 60;
    }

    QTemporaryDir dir_;
};

TEST_F(TemplateOverlayTest, EachOverlayPageLiesOverItsTemplatePageAndTheInformationIsSet)
{
    // The squares stand in a different place in each file and on each page, so one dark point
    // tells both the file and the page it came from.
    const QString modello = Pages("modello.pdf", {[](QPainter &p) { p.fillRect(QRectF(10, 10, 40, 40), Qt::black); },
                                                  [](QPainter &p) { p.fillRect(QRectF(10, 200, 40, 40), Qt::black); }});
    // the overlay's third page has no template page
    const QString sopra = Pages("sopra.pdf", {[](QPainter &p) { p.fillRect(QRectF(150, 250, 30, 30), Qt::black); },
                                              [](QPainter &p) { p.fillRect(QRectF(150, 20, 30, 30), Qt::black); },
                                              [](QPainter &p) { p.fillRect(QRectF(0, 0, 210, 297), Qt::black); }});
    const QString uscita = dir_.filePath("attestato.pdf");
    // The four texts are author, title, creator and producer, in this order.
    pdf::OverlayOnTemplate(modello, sopra, uscita,
                           {"Autore Srl", "Stampa dell'Attestato di Qualificazione Energetica", "Certificazione",
                            "Autore Srl (www.esempio.it)"});

    pdf::PageRenderer pagine;
    ASSERT_TRUE(pagine.load(uscita));
    // The template decides the number of pages: the overlay's third one, black all over, is
    // dropped.
    ASSERT_EQ(pagine.pageCount(), 2);
    const QImage prima = pagine.render(1, 50);
    // This square also shows that the overlay brings no opaque background, which would have hidden
    // it.
    EXPECT_TRUE(Black(prima, 30, 30));    // the template's own drawing
    EXPECT_TRUE(Black(prima, 165, 265));  // the overlay, in place
    EXPECT_FALSE(Black(prima, 100, 150));
    const QImage seconda = pagine.render(2, 50);
    EXPECT_TRUE(Black(seconda, 30, 220));
    EXPECT_TRUE(Black(seconda, 165, 35));
    // This place is black on page 1 only; ink here would mean that the first overlay page was used
    // again.
    EXPECT_FALSE(Black(seconda, 165, 265));

    QPdfDocument documento;
    ASSERT_EQ(documento.load(uscita), QPdfDocument::Error::None);
    EXPECT_EQ(documento.metaData(QPdfDocument::MetaDataField::Title).toString(),
              "Stampa dell'Attestato di Qualificazione Energetica");
    EXPECT_EQ(documento.metaData(QPdfDocument::MetaDataField::Author).toString(), "Autore Srl");
    EXPECT_EQ(documento.metaData(QPdfDocument::MetaDataField::Creator).toString(), "Certificazione");
    EXPECT_EQ(documento.metaData(QPdfDocument::MetaDataField::Producer).toString(), "Autore Srl (www.esempio.it)");
}

TEST_F(TemplateOverlayTest, AFileThatIsNoPdfIsRefusedAndTheOutputLeftAlone)
{
    const QString modello = Pages("modello.pdf", {[](QPainter &) {}});
    const QString rotto = dir_.filePath("rotto.pdf");
    QFile f(rotto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("non un pdf");
    f.close();
    const QString uscita = dir_.filePath("uscita.pdf");
    // The broken file is tried in both roles, as overlay and as template, each time beside a sound
    // one.
    EXPECT_THROW(pdf::OverlayOnTemplate(modello, rotto, uscita, {}), pdf::Error);
    EXPECT_THROW(pdf::OverlayOnTemplate(rotto, modello, uscita, {}), pdf::Error);
    EXPECT_FALSE(QFile::exists(uscita));
}

} // namespace
