// The report kit: page events, positions in millimetres, fitted and justified texts, tab
// cells, fonts, the page total, and the PDF as poppler reads it.

#include "platform/report/report_system.h"

#include "support/poppler.h"
#include "support/qt_applicazione.h"
#include "support/disco_pieno.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

// Makes a failed comparison show a QString as quoted text. Googletest finds PrintTo through the
// namespace of its argument, so it has to stand in the global one, where QString is declared, and
// not in the unnamed one below.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace report;

class ReportTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("platform_report_tests"); }

    // Runs a report whose body is `body`, on pages with 15-mm margins, Arial 8 pt.
    const std::vector<PageRecord> &run(const std::function<void(Report &)> &body, const QString &file = {})
    {
        // Both handlers are replaced at each run, while the other events, the title and the
        // orientation stay as the test set them on system_ beforehand.
        system_.onBeforePrint = [](Report &r) { r.setFont(QStringLiteral("Arial"), 8); };
        system_.onPrint = body;
        system_.execute(file);
        // The pages belong to system_, so a test reads them before it calls run again.
        return system_.pages();
    }

    QTemporaryDir dir_;
    ReportSystem system_;
};

TEST_F(ReportTest, ThreePagesNumberedWithTheirTotal)
{
    // The new-page event also comes for the first page, which no newPage call opens: three pages,
    // three calls.
    int newPages = 0;
    system_.onNewPage = [&newPages](Report &r) {
        ++newPages;
        r.printLeft(QStringLiteral("Intestazione"), r.marginLeft(), r.marginTop() + 5);
        // Decides where the body of each page begins: 15 + 19 = 34 mm from the top.
        r.gotoXY(r.marginLeft(), r.marginTop() + 19);
    };
    system_.onPrintFooter = [](Report &r) {
        // The event changes the font for itself and puts the body's 8 pt back before it ends.
        r.setFont(QStringLiteral("Arial"), 7);
        // The total is unknown while the first pages are printed, so kTotalPages marks its place
        // and the recorded text carries the 3 in the end. The right edge must fall on 210 - 15 =
        // 195 mm with that final text, so the position has to follow the number filled in.
        r.printRight(QStringLiteral("Pagina %1 di ").arg(r.currentPage()) + kTotalPages, r.pageWidth() - r.marginRight(),
                     r.pageHeight() - r.marginBottom());
        r.setFont(QStringLiteral("Arial"), 8);
    };
    system_.title = QStringLiteral("Prova");
    const QString pdf = dir_.filePath(QStringLiteral("tre pagine.pdf"));
    const auto &pages = run(
        [](Report &r) {
            r.printLeft(QStringLiteral("Primo"), r.xPos(), r.yPos());
            r.newPage();
            r.printLeft(QStringLiteral("Secondo"), r.xPos(), r.yPos());
            r.newPage();
            r.printLeft(QStringLiteral("Terzo"), r.xPos(), r.yPos());
        },
        pdf);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(newPages, 3);
    // Texts are kept in the order they were printed: the heading of the new-page event is at index
    // 0 and the body's word at 1.
    for (const PageRecord &p : pages) {
        const TextItem *footer = p.findText(QStringLiteral("Pagina %1 di 3").arg(p.number));
        ASSERT_NE(footer, nullptr) << p.text().toStdString();
        EXPECT_NEAR(footer->x + footer->width, 210 - 15, 1e-9);  // right-aligned on the margin
        EXPECT_EQ(footer->font.size, 7);
        // the body starts where the new-page event left the position
        EXPECT_EQ(p.texts()[1].y, 15 + 19);
    }
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Title")), QStringLiteral("Prova"));
    EXPECT_TRUE(PdfInfoField(pdf, QStringLiteral("Page size")).contains(QStringLiteral("A4")));
    const QString second = PdfText(pdf, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("Pagina 2 di 3"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Secondo")));
    EXPECT_FALSE(second.contains(QStringLiteral("Terzo")));
}

TEST_F(ReportTest, FittedTextsStayInsideTheirBoxes)
{
    const QString text = QStringLiteral("Muratura in laterizio alveolato");
    run([&](Report &r) {
        // Measured inside the report, since the width depends on the font in force there.
        const double w = r.textWidth(text);
        enum Esito { Intero, Accorciato, NienteOltreAiPuntini, Niente };
        // A text stays whole when the box is at least 2 mm wider than it is; with 0.1 mm less it
        // is shortened. At 1.9 mm no character fits, yet the dots are still printed. A box of zero
        // or negative width gets nothing, and neither does Block, however much room there is.
        const struct {
            double span;
            Justify justify;
            Esito esito;
        } cases[] = {
            {w + 2, Justify::Left, Intero},          // exactly 2 mm to spare
            {w + 2 - 0.1, Justify::Left, Accorciato},
            {1.9, Justify::Left, NienteOltreAiPuntini},
            {0, Justify::Left, Niente},
            {-5, Justify::Left, Niente},
            {w + 2, Justify::Block, Niente},
        };
        double y = 30;
        for (const auto &c : cases) {
            // The count tells a text that was left out from one recorded as empty.
            const size_t before = r.pages().back().items.size();
            r.printFitted(text, c.justify, 20, 20 + c.span, y += 5);
            const auto &items = r.pages().back().items;
            if (c.esito == Niente) {
                EXPECT_EQ(items.size(), before) << c.span;
                continue;
            }
            ASSERT_EQ(items.size(), before + 1) << c.span;
            const auto &t = std::get<TextItem>(items.back());
            EXPECT_EQ(t.x, 20);
            if (c.esito == Intero) {
                EXPECT_EQ(t.text, text);
            } else if (c.esito == NienteOltreAiPuntini) {
                EXPECT_EQ(t.text, QStringLiteral(" ..."));
            } else {
                EXPECT_TRUE(t.text.endsWith(QStringLiteral(" ..."))) << t.text.toStdString();
                EXPECT_EQ(t.text.size(), text.size() - 1);  // one character went, four became " ..."
                // Of 31 characters one is dropped, and the last four of the other 30 give way to
                // the dots, so the first 26 are the text's own.
                EXPECT_TRUE(text.startsWith(t.text.chopped(4)));
                EXPECT_LE(t.x + t.width, 20 + c.span);
            }
        }
        // right and centred: placed by the text's width
        r.printFitted(QStringLiteral("1.234,50"), Justify::Right, 100, 140, 80);
        const auto right = std::get<TextItem>(r.pages().back().items.back());
        EXPECT_NEAR(right.x + right.width, 140, 1e-9);
        r.printFitted(QStringLiteral("TITOLO"), Justify::Center, 14, 196, 90);
        const auto centre = std::get<TextItem>(r.pages().back().items.back());
        // The middle of the box, (14 + 196) / 2, which is also the middle of the sheet.
        EXPECT_NEAR(centre.x + centre.width / 2, 105, 1e-9);
        EXPECT_EQ(r.yPos(), 90);  // the position stays on the text's line
    });
}

// A text of a million characters without a space goes into its box as a short one does: the fitted
// text is the one its first thousand characters give (already far wider than the box), a memo's
// lines are each the longest start of the rest that fits and give the word back whole, and a text
// at a point keeps what covers the paper from there.
TEST_F(ReportTest, TextsOfAnyLengthAreLaidOutOnlyAsFarAsTheirBoxes)
{
    const QString word = QStringLiteral("Bianchi") + QString(1'000'000, QLatin1Char('W'));
    run([&](Report &r) {
        // the longest start with 2 mm to spare in 40 mm, its last four characters " ..."
        qsizetype fitting = 0;
        while (r.textWidth(word.left(fitting + 1)) + 2 <= 40)
            ++fitting;
        // Centred and right-aligned texts are placed by the width they have before the dots
        // replace their last four characters. What is printed is narrower, so at the right it
        // starts at 60 - width and ends short of 60; that is why the right edge is checked with
        // "at most" and not for equality.
        const double width = r.textWidth(word.left(fitting));
        const struct {
            Justify justify;
            double x;
        } placed[] = {{Justify::Left, 20}, {Justify::Center, (20 + 60 - width) / 2}, {Justify::Right, 60 - width}};
        for (const auto &p : placed) {
            r.printFitted(word, p.justify, 20, 60, 40);
            const TextItem &t = std::get<TextItem>(r.pages().back().items.back());
            EXPECT_EQ(t.text, word.left(fitting - 4) + QStringLiteral(" ..."));
            EXPECT_NEAR(t.x, p.x, 1e-9);
            EXPECT_LE(t.x + t.width, 60);
        }

        // A box from 30 to 90 mm, so each line has 60 mm.
        const Memo memo(r, word, 30, 90);
        QString joined;
        joined.reserve(word.size());
        for (int i = 0; i < memo.lineCount(); ++i) {
            const QString &line = memo.line(i).text;
            joined += line;
            // A failure here stops the loop, which otherwise could report the same fault for
            // thousands of lines.
            ASSERT_LE(r.textWidth(line), 60 + 1e-6) << i;
            // The next line's first character would have taken this one past 60 mm. The last line
            // has no follower and is not held to this.
            if (i + 1 < memo.lineCount())
                ASSERT_GT(r.textWidth(line + memo.line(i + 1).text.front()), 60) << i;
        }
        EXPECT_EQ(joined, word);

        r.printLeft(word, 20, 100);
        const TextItem &t = std::get<TextItem>(r.pages().back().items.back());
        // The limit is a loose one: the sheet has only 190 mm left from x = 20. What matters is
        // that the text kept runs past the edge at 210 mm, so that nothing visible is lost.
        EXPECT_LT(t.text.size(), 1000);
        EXPECT_TRUE(word.startsWith(t.text));
        EXPECT_GT(20 + t.width, r.pageWidth());
    });
}

TEST_F(ReportTest, TabCellsCarryTheirRulesShadeAndJustification)
{
    const auto &pages = run([](Report &r) {
        r.clearTabs();
        // A cell is given by its left edge, justification, width, inner margin, rules and shade.
        // With kAfterPrevious it starts where the one before ends, so the three run from 20 to 50,
        // 50 to 90 and 90 to 110 mm.
        r.setTab({20, Justify::Left, 30, 1, LineAll, 10});
        r.setTab({kAfterPrevious, Justify::Right, 40, 2, LineLeft | LineBottom, 0});
        r.setTab({kAfterPrevious, Justify::Center, 20, 0, LineNone, 0});
        r.saveTabs(1);
        r.printTab(QStringLiteral("Strato"));
        r.printTab(QStringLiteral("0,250"));
        r.printTab(QStringLiteral("m"));
        // The position is left at the right edge of the last cell, 90 + 20.
        EXPECT_EQ(r.xPos(), 110);
        r.clearTabs();
        // The cells were cleared after being saved, so the count of three can only come from slot
        // 1.
        r.restoreTabs(1);
        EXPECT_EQ(r.tabCount(), 3);
        // Cells are counted from 1: this is the one from 20 to 50 mm, as the end of its top rule
        // at x = 50 confirms below.
        r.tab(1).lines = LineTop;  // a rule changed for the rows that follow
        r.newLine();
        // An empty text records no text item, but the cell's shade and rule are still drawn.
        r.printTab(QString());
    });
    const PageRecord &p = pages.front();
    const auto texts = p.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].x, 21);                          // left margin of the cell
    EXPECT_NEAR(texts[1].x + texts[1].width, 88, 1e-9);  // 50 + 40 - 2
    EXPECT_NEAR(texts[2].x + texts[2].width / 2, 100, 1e-9);
    const auto rects = p.rects();
    ASSERT_EQ(rects.size(), 2u);  // the shading of the first cell, in both rows
    EXPECT_FALSE(rects[0].outlined);
    // A shade of 10 takes a tenth off white: 255 * 0.9 = 229.5, rounded to 230.
    EXPECT_EQ(rects[0].brush.color, QColor(230, 230, 230));
    EXPECT_EQ(rects[0].rect.left(), 20);
    EXPECT_EQ(rects[0].rect.width(), 30);
    const auto lines = p.lines();
    // Four rules for the first cell, two for the second, none for the third and one for the second
    // row. The indexes below rest on this order, 0 to 3 being the first cell's.
    ASSERT_EQ(lines.size(), 4u + 2u + 1u);
    const double top = rects[0].rect.top(), bottom = rects[0].rect.bottom();
    EXPECT_LT(top, texts[0].y);  // the text stands inside its cell
    EXPECT_GT(bottom, texts[0].y);
    EXPECT_EQ(lines[4].from, QPointF(50, top));     // the second cell's left rule
    EXPECT_EQ(lines[5].to, QPointF(90, bottom));    // and its bottom rule
    EXPECT_EQ(lines[6].from.y(), bottom);           // the next row's top rule: the first row's bottom
    EXPECT_EQ(lines[6].to, QPointF(50, bottom));
}

TEST_F(ReportTest, MemosWrapJustifiedAndLinesRunOntoNewPages)
{
    const QString paragraph = QStringLiteral(
        "La trasmittanza termica della struttura e il suo controllo igrometrico sono calcolati secondo le norme "
        "della serie UNI/TS 11300.");
    const auto &pages = run([&](Report &r) {
        // The paragraph takes at least two lines of 60 mm and the second row one more. The line
        // break that closes the text must not add another.
        const Memo memo(r, paragraph + QStringLiteral("\r\nSeconda riga\r\n"), 30, 90, Justify::Block);
        ASSERT_GE(memo.lineCount(), 3);
        EXPECT_EQ(memo.line(memo.lineCount() - 1).text, QStringLiteral("Seconda riga"));  // no empty line at the end
        // The line before "Seconda riga" closes the first paragraph, and this mark goes with its
        // not being stretched to the box when printed.
        EXPECT_TRUE(memo.line(memo.lineCount() - 2).paragraphEnd);
        for (int i = 0; i < memo.lineCount(); ++i)
            EXPECT_LE(r.textWidth(memo.line(i).text), 60 + 1e-6);
        const double y = r.yPos();
        memo.printLines(r, 0, memo.lineCount());
        EXPECT_NEAR(r.yPos(), y + memo.lineCount() * r.lineHeight(), 1e-9);  // below the last line
        // A word wider than the box breaks at a character.
        const Memo narrow(r, QStringLiteral("Trasmittanza"), 0, r.textWidth(QStringLiteral("Trasm")));
        ASSERT_GE(narrow.lineCount(), 2);
        QString joined;
        for (int i = 0; i < narrow.lineCount(); ++i)
            joined += narrow.line(i).text;
        EXPECT_EQ(joined, QStringLiteral("Trasmittanza"));
        // Lines past the bottom margin go on on a new page.
        const int left = r.linesLeft();
        EXPECT_GT(left, 50);
        for (int i = 0; i < left; ++i)
            r.newLine();
        EXPECT_EQ(r.currentPage(), 2);
    });
    const auto texts = pages.front().texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_TRUE(texts[0].justified);
    EXPECT_EQ(texts[0].x, 30);
    // A stretched line is recorded with the width of its box, 90 - 30, and not with the natural
    // width of its text.
    EXPECT_EQ(texts[0].width, 60);
    // The narrow memo was measured but never printed, so the last two texts of the page are the
    // paragraph's last line and "Seconda riga".
    EXPECT_FALSE(texts[texts.size() - 2].justified);  // a paragraph's last line keeps its width
    EXPECT_LT(texts[texts.size() - 2].width, 60);
}

TEST_F(ReportTest, SymbolLettersPrintAsGreekUnlessTheFallbackIsForced)
{
    EXPECT_TRUE(installedFonts().contains(QStringLiteral("Arial")));
    EXPECT_TRUE(installedFonts().contains(QStringLiteral("Times New Roman")));
    EXPECT_TRUE(installedFonts().contains(QStringLiteral("Symbol")));
    // Each character is read as a code of the Symbol font: S gives sigma, W omega, 0xA3 the sign
    // for less or equal. U+0394 is the Greek capital delta, not the increment sign U+2206 that
    // looks the same.
    EXPECT_EQ(fromSymbolFont(QStringLiteral("SlrdDmW") + QChar(0xB0) + QChar(0xA3)), QStringLiteral("Σλρδ") + QChar(0x394) +
                                                                                          QStringLiteral("μΩ°≤"));
    const QString pdf = dir_.filePath(QStringLiteral("simboli.pdf"));
    const auto print = [](Report &r) {
        r.saveFont();
        r.setFont(QStringLiteral("Symbol"), 10);
        r.printLeft(QStringLiteral("l r"), 20, 30);
        r.restoreFont();
        EXPECT_EQ(r.font().name, QStringLiteral("Arial"));
        EXPECT_EQ(r.font().size, 8);
        r.printLeft(QStringLiteral("W/mK"), r.xPos() + 1, 30);
    };
    // The letters are Greek already in the recorded text, so what the PDF gives back can be
    // compared with the same string.
    EXPECT_EQ(run(print, pdf).front().texts()[0].text, QStringLiteral("λ ρ"));
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("λ ρ")));

    // The setting is shared by the whole process and outlives this test, so the earlier state is
    // kept here and put back at the end.
    const bool before = setSymbolFontAvailable(false);
    EXPECT_FALSE(installedFonts().contains(QStringLiteral("Symbol")));
    // With the fallback forced, the letters stay as they were passed in.
    EXPECT_EQ(run(print).front().texts()[0].text, QStringLiteral("l r"));
    setSymbolFontAvailable(before);
}

TEST_F(ReportTest, LandscapePagesPicturesAndAFileThatCannotBeWritten)
{
    // Set before run, since the page size must be settled when the first page opens.
    system_.orientation = Orientation::Landscape;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString pdf = dir_.filePath(QStringLiteral("orizzontale.pdf"));
    const auto &pages = run(
        [&](Report &r) {
            EXPECT_EQ(r.pageWidth(), 297);
            // 297 less the two margins of 15 mm.
            EXPECT_EQ(r.printWidth(), 267);
            r.printImage(QRectF(QPointF(20, 30), QPointF(60, 50)), image);
            r.setBrush({Qt::white, Qt::SolidPattern});
            // Two opposite corners, here given from bottom right to top left; the recorded
            // rectangle is put in order, with its left at 80, its top at 30 and a size of 20 by
            // 10.
            r.rectangle(100, 40, 80, 30);
        },
        pdf);
    const auto &items = pages.front().items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::get<ImageItem>(items[0]).rect, QRectF(20, 30, 40, 20));
    EXPECT_EQ(std::get<RectItem>(items[1]).rect, QRectF(80, 30, 20, 10));
    const QString formato = PdfInfoField(pdf, QStringLiteral("Page size"));
    // 297 x 210 mm in whole points: 297 * 72 / 25.4 = 841.9 and 210 * 72 / 25.4 = 595.3.
    EXPECT_TRUE(formato.contains(QStringLiteral("842 x 595")) && formato.contains(QStringLiteral("A4"))) << formato.toStdString();
    // pdftoppm draws the blue picture where it was placed: 20..60 mm across, 30..50 down
    const QString png = dir_.filePath(QStringLiteral("pagina"));
    // At 25.4 dpi one pixel is one millimetre. With -singlefile no page number is added to the
    // name, so the picture is found at png + ".png".
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("25.4"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, png});
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // The centre of the picture; the point at 70 mm checked after it lies between the picture's
    // edge at 60 and the rectangle's at 80.
    const QColor blu = page.pixelColor(40, 40);
    EXPECT_TRUE(blu.red() < 5 && blu.green() < 5 && blu.blue() > 250) << blu.name().toStdString();
    EXPECT_EQ(page.pixelColor(70, 40), QColor(Qt::white));

    // The folder manca does not exist, so the report can be laid out but not written.
    EXPECT_THROW(run([](Report &) {}, dir_.filePath(QStringLiteral("manca/file.pdf"))), Error);
}

TEST_F(ReportTest, ClippedTextsShowOnlyTheirBandAndPagesDrawOnAPagedDevice)
{
    const QString pdf = dir_.filePath(QStringLiteral("ritaglio.pdf"));
    const auto &pages = run(
        [&](Report &r) {
            r.setFont(QStringLiteral("Arial"), 40);
            // The last two numbers are the left and right edges of the visible band. A text wholly
            // inside it is recorded without a clip and one wholly outside is not recorded, so
            // these three calls leave two texts.
            r.printClipped(QStringLiteral("MMMMMMMM"), 20, 60, 30, 50);   // cut on both sides
            r.printClipped(QStringLiteral("I"), 100, 60, 90, 150);       // wholly inside
            r.printClipped(QStringLiteral("MM"), 20, 100, 150, 180);     // wholly outside
            r.newPage();
            r.printLeft(QStringLiteral("due"), 20, 40);
        },
        pdf);
    ASSERT_EQ(pages.size(), 2u);
    const auto texts = pages[0].texts();
    ASSERT_EQ(texts.size(), 2u);
    // The clip limits only the width: in height it spans the sheet, from 0 to 297 mm.
    EXPECT_EQ(texts[0].clip, QRectF(QPointF(30, 0), QPointF(50, 297)));
    EXPECT_TRUE(texts[1].clip.isNull());
    // pdftoppm at 1 pixel per mm: ink between 30 and 50 mm only on the first line.
    const QString png = dir_.filePath(QStringLiteral("ritaglio"));
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("25.4"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, png});
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    int inside = 0, outside = 0;  // a pixel of smoothing at each edge aside
    // These rows hold the letters that stand on y = 60, and stopping at x = 85 leaves out the "I"
    // printed at 100. Columns 29 and 50, beside the edges of the band, count neither as inside nor
    // as outside.
    for (int y = 40; y < 62; ++y)
        for (int x = 0; x < 85; ++x)
            if (qGray(page.pixel(x, y)) < 128 && (x < 29 || x > 50 || (x >= 30 && x < 50)))
                (x >= 30 && x < 50 ? inside : outside)++;
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);

    // The same pages drawn on a paged device, one after the other.
    const QString copy = dir_.filePath(QStringLiteral("copia.pdf"));
    {
        // The writer's life ends with this block, so the file is complete before poppler opens it.
        QPdfWriter writer(copy);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        // Works from the recorded pages alone; the body of the report is not run again.
        drawPages(writer, pages, QStringLiteral("copia"));
    }
    EXPECT_EQ(PdfInfoField(copy, QStringLiteral("Pages")), QStringLiteral("2"));
    QPdfWriter empty(dir_.filePath(QStringLiteral("vuoto.pdf")));
    // Without pages there is nothing to draw, and that is reported as an error.
    EXPECT_THROW(drawPages(empty, {}, QStringLiteral("vuoto")), Error);
}

TEST_F(ReportTest, AFullOrReadOnlyDiskLeavesTheOldPdfAndSaysWhy)
{
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        DiscoPieno disco(guasto);
        // An earlier file stands at the same path, so that a failed write has something to spoil.
        disco.prepara(QStringLiteral("scheda.pdf"), "%PDF-1.4 il file di prima");
        // The disk fails from here on, before the report starts, so the whole of its writing meets
        // the fault.
        disco.guasta();
        try {
            run([](Report &r) { r.printLeft(QStringLiteral("Una riga"), r.xPos(), r.yPos()); }, disco.file(QStringLiteral("scheda.pdf")));
            ADD_FAILURE() << "scritto senza errore";
        } catch (const report::Error &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                                                   .arg(disco.file(QStringLiteral("scheda.pdf")), disco.motivoAtteso())))
                << e.message().toStdString();
        }
        disco.controllaInvariato();
    }
}

} // namespace
