/*
 * Drives Document in memory through caret moves, searches, formats, tables, pictures, page breaks,
 * HTML, RTF fragments and plain text, and saves a PDF to a failing disk. Each test builds its own
 * Document, and its steps run in sequence: later expectations rest on the caret, selection and
 * typing format left by earlier calls. Text positions count from 0 with a paragraph end as one
 * character, table rows and columns from 1, and sizes are in twips, 1440 to the inch.
 */
#include "richtext_fixture.h"
#include "support/disco_pieno.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace richtext;

namespace {

// The base class starts the QGuiApplication once for the suite; Qt needs it for fonts and text
// layout.
class DocumentTest : public RichtextTest {};

TEST_F(DocumentTest, CaretAndSelection)
{
    Document d;
    d.setSelText(QStringLiteral("Relazione\r\ntecnica"));
    EXPECT_EQ(d.length(), 17);  // the paragraph end counts once
    struct Case {
        int start, length;
        int wantStart, wantLength;
        QString text;
    };
    // A length of -1 selects up to the end: from 10 that is 17 - 10 = 7. Too long a length is cut
    // there too, so 5 with 100 gives 12. A start beyond the end becomes 17 with nothing selected,
    // and a negative start becomes 0.
    const Case cases[] = {
        {0, 9, 0, 9, QStringLiteral("Relazione")},
        {10, -1, 10, 7, QStringLiteral("tecnica")},
        {5, 100, 5, 12, QStringLiteral("ione\ntecnica")},
        {99, 3, 17, 0, QString()},
        {-4, 2, 0, 2, QStringLiteral("Re")},
    };
    for (const Case &c : cases) {
        d.setSelStart(c.start);
        d.setSelLength(c.length);
        EXPECT_EQ(d.selStart(), c.wantStart) << c.start;
        EXPECT_EQ(d.selLength(), c.wantLength) << c.start;
        EXPECT_EQ(d.selText(), c.text) << c.start;
    }
    d.setSelStart(10);
    d.setSelLength(7);
    // The new text takes the place of the selection and the caret goes behind it: 10 + 10
    // characters = 20.
    d.setSelText(QStringLiteral("energetica"));
    EXPECT_EQ(d.plainText(), QStringLiteral("Relazione\nenergetica"));
    EXPECT_EQ(d.selStart(), 20);
}

TEST_F(DocumentTest, FindIsExactAndGoesOnFromTheCaret)
{
    Document d;
    d.setSelText(QStringLiteral("$NOME$ e $nome$ e $NOME$"));
    // A start position searches from there, and a hit becomes the selection. Without a position
    // the search goes on behind that selection, so the second call finds 18 and the third finds
    // nothing. The text at 9 differs only in case and is passed over.
    EXPECT_EQ(d.find(QStringLiteral("$NOME$"), 0), 0);
    EXPECT_EQ(d.selLength(), 6);
    EXPECT_EQ(d.find(QStringLiteral("$NOME$")), 18);
    EXPECT_EQ(d.find(QStringLiteral("$NOME$")), -1);
    EXPECT_EQ(d.find(QStringLiteral("$nome$"), 0), 9);
    EXPECT_EQ(d.findAll(QStringLiteral("$NOME$")), (QList<int>{0, 18}));
    // An empty search text is no hit at all, rather than a hit of length 0 at the start.
    EXPECT_EQ(d.find(QString(), 0), -1);
}

TEST_F(DocumentTest, FormatsAtTheCaretAndTheirQueries)
{
    Document d;
    d.setFontName(QStringLiteral("Times New Roman"));
    d.setPointSize(14);
    d.setBold(true);
    d.setSelStart(0);  // the caret stays: the typing format stays
    d.setSelText(QStringLiteral("Titolo"));
    d.setBold(false);
    d.setPointSize(0);  // no size of 0
    d.setSelText(QStringLiteral(" testo"));
    const CharStyle title = d.charStyleAt(0);
    EXPECT_EQ(title.font, QStringLiteral("Times New Roman"));
    EXPECT_EQ(title.points, 14);
    EXPECT_TRUE(title.bold);
    EXPECT_FALSE(d.charStyleAt(7).bold);
    EXPECT_EQ(d.charStyleAt(7).points, 14);
    // The selection covers positions 2, 3 and 4, so the checks at 1 and 4 watch both of its edges.
    d.setSelStart(2);
    d.setSelLength(3);
    d.setItalic(true);
    d.setColor(QColor(255, 0, 0));
    EXPECT_TRUE(d.charStyleAt(2).italic);
    EXPECT_FALSE(d.charStyleAt(1).italic);
    EXPECT_EQ(d.charStyleAt(4).color, QColor(255, 0, 0));
    // The invalid colour clears the red of the selected text; it does not turn into black.
    d.setColor(QColor());
    EXPECT_FALSE(d.charStyleAt(4).color.isValid());
    // Alignment belongs to the whole paragraph: position 0 lies outside the selection and is
    // centred as well.
    d.setAlignment(Alignment::Center);
    EXPECT_EQ(d.alignmentAt(0), Alignment::Center);
    EXPECT_EQ(d.alignment(), Alignment::Center);
}

TEST_F(DocumentTest, TablesByIdWithCellsAddressedFromOne)
{
    Document d;
    d.setSelText(QStringLiteral("prima\r\n"));
    const int t = d.insertTable(2, 3);
    ASSERT_GT(t, 0);
    EXPECT_EQ(d.tableRows(t), 2);
    EXPECT_EQ(d.tableColumns(t), 3);
    // An unknown table id answers with 0 rows, just as a cell outside the table answers with a
    // start of -1 below.
    EXPECT_EQ(d.tableRows(t + 100), 0);
    EXPECT_EQ(d.selStart(), d.cellStart(t, 1, 1));  // the caret in the first cell
    // New columns share the text width equally: 11906 less two margins of 1440 is 9026, and a
    // third of it, rounded down, is 3008.
    EXPECT_EQ(d.columnWidth(t, 1), (11906 - 2 * 1440) / 3);
    EXPECT_EQ(d.cellStart(t, 3, 1), -1);
    EXPECT_EQ(d.cellStart(t, 1, 4), -1);

    d.setBold(true);  // the typing format at the cell's start goes into it
    ASSERT_TRUE(d.setCellText(t, 1, 1, QStringLiteral("Zona")));
    ASSERT_TRUE(d.setCellText(t, 2, 3, QStringLiteral("45,10\r\nm²")));
    EXPECT_EQ(d.cellText(t, 1, 1), QStringLiteral("Zona"));
    EXPECT_EQ(d.cellText(t, 2, 3), QStringLiteral("45,10\nm²"));
    EXPECT_TRUE(d.charStyleAt(d.cellStart(t, 1, 1)).bold);
    EXPECT_FALSE(d.charStyleAt(d.cellStart(t, 2, 3)).bold);
    // Five characters, one paragraph end and two more make 8, which puts the last two at offset 6
    // from the cell's start.
    EXPECT_EQ(d.cellLength(t, 2, 3), 8);
    EXPECT_EQ(d.find(QStringLiteral("m²"), 0), d.cellStart(t, 2, 3) + 6);

    // Row or column 0: every one.
    EXPECT_TRUE(d.setCellBorders(t, 0, 2, 15));
    EXPECT_TRUE(d.setCellBorder(t, 2, 1, Side::Bottom, 30));
    EXPECT_TRUE(d.setCellBackground(t, 1, 0, QColor(192, 192, 192)));
    EXPECT_TRUE(d.setCellPadding(t, 2, 3, 100));
    EXPECT_TRUE(d.setColumnWidth(t, 0, 2000));
    // Row 3 of a table of two rows and an id that no table has are both refused with false.
    EXPECT_FALSE(d.setCellBorders(t, 3, 1, 15));
    EXPECT_FALSE(d.setCellBorders(t + 100, 1, 1, 15));
    EXPECT_EQ(d.cellStyle(t, 1, 2).border, (Sides{15, 15, 15, 15}));
    EXPECT_EQ(d.cellStyle(t, 2, 2).border, (Sides{15, 15, 15, 15}));
    // Bottom is the third value of Sides; setCellBorder leaves the other three sides as they were.
    EXPECT_EQ(d.cellStyle(t, 2, 1).border, (Sides{0, 0, 30, 0}));
    EXPECT_EQ(d.cellStyle(t, 1, 3).background, QColor(192, 192, 192));
    EXPECT_FALSE(d.cellStyle(t, 2, 3).background.isValid());
    EXPECT_EQ(d.cellStyle(t, 2, 3).padding, (Sides{100, 100, 100, 100}));
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(d.columnWidth(t, c), 2000);
    // The text of a cell never takes the cell's background.
    EXPECT_FALSE(d.charStyleAt(d.cellStart(t, 1, 1)).background.isValid());

    // A table inside a cell has an id of its own.
    d.setSelStart(d.cellStart(t, 2, 2));
    const int nested = d.insertTable(1, 2);
    EXPECT_EQ(d.tableIds(), (QList<int>{t, nested}));
    EXPECT_TRUE(d.setCellText(nested, 1, 2, QStringLiteral("interna")));
    EXPECT_EQ(d.cellText(nested, 1, 2), QStringLiteral("interna"));
}

TEST_F(DocumentTest, PicturesFromFilesAndImages)
{
    QTemporaryDir dir;
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::green);
    // At this resolution 200 pixels are one inch, so the natural size of the picture is 1440 by
    // 720 twips.
    image.setDotsPerMeterX(7874);  // 200 per inch
    image.setDotsPerMeterY(7874);
    const QString png = dir.filePath(QStringLiteral("foto.png"));
    const QString bmp = dir.filePath(QStringLiteral("foto.bmp"));
    ASSERT_TRUE(image.save(png));
    ASSERT_TRUE(image.save(bmp));
    Document d;
    EXPECT_TRUE(d.insertPicture(png));
    // For a file the two numbers are percentages of the natural size: 50% of 1440 is 720 and 200%
    // of 720 is 1440. For a QImage, on the next line, they are the size itself in twips.
    EXPECT_TRUE(d.insertPicture(bmp, 50, 200));
    EXPECT_TRUE(d.insertPicture(image, 1000, 500));
    // A file that does not exist and a null image insert nothing, which is why the length at the
    // end is still 3.
    EXPECT_FALSE(d.insertPicture(dir.filePath(QStringLiteral("mancante.png"))));
    EXPECT_FALSE(d.insertPicture(QImage()));
    const QString dump = d.dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("picture 1440x720 png 200x100px"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("picture 720x1440 png 200x100px")));  // stored as PNG
    EXPECT_TRUE(dump.contains(QStringLiteral("picture 1000x500 png 200x100px")));
    EXPECT_EQ(d.length(), 3);  // one character each
}

TEST_F(DocumentTest, PageBreaksMakePages)
{
    Document d;
    d.setSelText(QStringLiteral("uno"));
    EXPECT_EQ(d.pageCount(), 1);
    d.insertPageBreak();
    d.setSelText(QStringLiteral("due\r\ntre\r\nquattro"));
    EXPECT_EQ(d.pageCount(), 2);  // the paragraphs after the break do not repeat it
    PageSetup landscape;
    landscape.width = 16837;
    landscape.height = 11906;
    d.setPage(landscape);
    EXPECT_EQ(d.page(), landscape);
}

TEST_F(DocumentTest, HtmlEscapesTextsAndCarriesItsPictures)
{
    Document d;
    // The quote and the semicolon would end the font name inside a style attribute and start a
    // declaration of their own; toHtml must not let that part through.
    d.setFontName(QStringLiteral("Arial'; background:url(x)"));
    d.setSelText(QStringLiteral("<script>alert(\"x\")</script> & più"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    d.insertPicture(image, 60, 60);
    const QString html = d.toHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("&amp; più")));
    EXPECT_FALSE(html.contains(QStringLiteral("url(x)"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"data:image/png;base64,")));
    // The escaped text must come back as the same characters, and the picture from the data
    // embedded in the HTML, with no file beside it.
    Document back;
    back.loadHtml(html);
    EXPECT_TRUE(back.plainText().startsWith(QStringLiteral("<script>alert(\"x\")</script> & più")));
    EXPECT_TRUE(back.dump().contains(QStringLiteral("png 4x4px"))) << back.dump().toStdString();
}

TEST_F(DocumentTest, RtfFragmentsGoInPlaceOfTheSelection)
{
    Document d;
    d.setSelText(QStringLiteral("Zona: $NOME$ fine"));
    // find leaves the marker selected, and insertRtf with true replaces just that selection. The 9
    // letters go in at 6, so the caret ends at 15 and the old text from there on stays unbold.
    d.find(QStringLiteral("$NOME$"), 0);
    ASSERT_TRUE(d.insertRtf("{\\rtf1 {\\b Soggiorno}\\par}", true));
    EXPECT_EQ(d.plainText(), QStringLiteral("Zona: Soggiorno fine"));
    EXPECT_TRUE(d.charStyleAt(6).bold);
    EXPECT_FALSE(d.charStyleAt(16).bold);
    EXPECT_EQ(d.selStart(), 15);

    d.setSelStart(0);
    ASSERT_TRUE(d.insertRtf("{\\rtf1 uno\\par\\qc due\\par}", true));
    // The fragment's last paragraph end is not inserted: its text joins what follows.
    EXPECT_EQ(d.plainText(), QStringLiteral("uno\ndueZona: Soggiorno fine"));
    // Position 4 is the start of the second paragraph. The joined paragraph takes the alignment of
    // the fragment, not that of the text it runs into.
    EXPECT_EQ(d.alignmentAt(4), Alignment::Center);

    const QString before = d.dump();
    // A fragment that cannot be read changes nothing, even with false, which otherwise replaces
    // the whole document as the last call here does.
    EXPECT_FALSE(d.insertRtf("non RTF", true));
    EXPECT_FALSE(d.insertRtf("", false));
    EXPECT_EQ(d.dump(), before);
    ASSERT_TRUE(d.insertRtf("{\\rtf1 tutto nuovo}", false));
    EXPECT_EQ(d.plainText(), QStringLiteral("tutto nuovo"));
}

TEST_F(DocumentTest, TextKeepsUnicodeAndParagraphs)
{
    Document d;
    // Both a CR LF pair and a lone CR end one paragraph, so two ends give three blocks.
    d.loadText(QStringLiteral("Città\r\nΣ 1.200 €\rfine"));
    EXPECT_EQ(d.toText(), QStringLiteral("Città\nΣ 1.200 €\nfine"));
    EXPECT_EQ(d.textDocument().blockCount(), 3);
}

TEST_F(RichtextTest, APdfOnAFullOrReadOnlyDiskLeavesTheOldFileAndSaysWhy)
{
    richtext::Document d;
    d.loadText(QStringLiteral("Attestato di prestazione energetica"));
    // The earlier PDF has to be in place before guasta() is called, since the test is about what a
    // failed save leaves behind. The message is compared only at its start, so more text may
    // follow the reason.
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        DiscoPieno disco(guasto);
        disco.prepara(QStringLiteral("APE.pdf"), "%PDF-1.4 l'attestato di prima");
        disco.guasta();
        QString errore;
        EXPECT_FALSE(d.savePdf(disco.file(QStringLiteral("APE.pdf")), {QStringLiteral("APE"), QStringLiteral("Velmora"),
                                                                        QStringLiteral("Velmora")}, &errore));
        EXPECT_TRUE(errore.startsWith(QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                                          .arg(disco.file(QStringLiteral("APE.pdf")), disco.motivoAtteso())))
            << errore.toStdString();
        disco.controllaInvariato();
    }
}

} // namespace
