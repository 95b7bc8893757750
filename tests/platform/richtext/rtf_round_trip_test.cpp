/*
 * Writes documents with toRtf, loads them into a second Document and expects the same dump, the
 * text form of structure and formats. Some tests also save a PDF and let the poppler tools read
 * its pages, properties and pictures, so the printed result is judged from outside the library.
 * Documents are built by editing calls or from short RTF strings, and the PDF files go into
 * temporary directories.
 */
#include "composed_document.h"
#include "richtext_fixture.h"
#include "platform/richtext/rtf.h"

#include <QBuffer>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextTable>

using namespace richtext;

namespace {

class RtfRoundTripTest : public RichtextTest {};

TEST_F(RtfRoundTripTest, ComposedDocumentReadsBackWithTheSameStructure)
{
    Document d;
    ComponiDocumentoDiProva(d);
    const QString before = d.dump();
    // These lines pin real values first; two dumps that had both lost the table or the picture
    // would still be equal.
    EXPECT_TRUE(before.contains(QStringLiteral("table 4 columns: 1000 6900 1200 400")));
    EXPECT_TRUE(before.contains(QStringLiteral("border 10 10 10 10 padding 20 80 20 80 background #C0C0C0")));
    EXPECT_TRUE(before.contains(QStringLiteral("picture 1800x900 png 120x60px")));
    Document back;
    ASSERT_TRUE(back.loadRtf(d.toRtf()));
    EXPECT_EQ(back.dump(), before);
}

TEST_F(RtfRoundTripTest, ComposedDocumentPrintsTwoA4PagesWithTheCellsInOrder)
{
    QTemporaryDir dir;
    Document d;
    ComponiDocumentoDiProva(d);
    const QString pdf = dir.filePath(QStringLiteral("composto.pdf"));
    // The three texts are title, author and creator, in that order, as the property checks below
    // read them back.
    ASSERT_TRUE(d.savePdf(pdf, {QStringLiteral("Verifica"), QStringLiteral("Velmora"), QStringLiteral("Quovara")}));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_TRUE(PdfInfoField(pdf, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Title")), QStringLiteral("Verifica"));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Author")), QStringLiteral("Velmora"));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Creator")), QStringLiteral("Quovara"));

    // Row by row as on the page.
    const QString first = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                                 QStringLiteral("1"), QStringLiteral("-l"),
                                                                 QStringLiteral("1"), pdf, QStringLiteral("-")});
    // The first line of the floor's row runs across all columns, so 0,24 comes before the nested
    // table, whose own rows stand lower in the same cell.
    const QStringList order = {QStringLiteral("Verifica delle trasmittanze"), QStringLiteral("Codice"),
                               QStringLiteral("Descrizione"), QStringLiteral("STR.001"),
                               QStringLiteral("Muratura in laterizio alveolato da 30 cm"), QStringLiteral("0,29"),
                               QStringLiteral("SOL.002"), QStringLiteral("Solaio su vespaio"), QStringLiteral("0,24"),
                               QStringLiteral("Strato"), QStringLiteral("Spessore"), QStringLiteral("Massetto"),
                               QStringLiteral("5 cm"), QStringLiteral("Pianta dell'edificio")};
    // Each search starts behind the previous hit, which is what proves the order. A text that is
    // not found leaves the position alone, so the remaining ones are still checked from the last
    // good place.
    qsizetype at = 0;
    for (const QString &text : order) {
        const qsizetype found = first.indexOf(text, at);
        EXPECT_GE(found, 0) << text.toStdString() << " not after position " << at << " in:\n" << first.toStdString();
        if (found >= 0)
            at = found + text.size();
    }
    EXPECT_FALSE(first.contains(QStringLiteral("Fine della relazione")));
    const QString second = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"),
                                                                  QStringLiteral("-l"), QStringLiteral("2"), pdf,
                                                                  QStringLiteral("-")});
    // The page break must leave the closing line alone on the second page.
    EXPECT_EQ(second.trimmed(), QStringLiteral("Fine della relazione"));
}

TEST_F(RtfRoundTripTest, ARunKeepsItsOwnStyleAfterABoldParagraphMark)
{
    Document d;
    d.setBold(true);  // on an empty paragraph: its mark turns bold too
    d.setSelText(QStringLiteral("Etichetta: "));
    d.setBold(false);
    d.setItalic(true);
    d.setSelText(QStringLiteral("testo"));
    // The case only means something if the paragraph mark is bold while the second run is not, so
    // that is made sure before writing.
    ASSERT_TRUE(d.model().body[0].paragraph.mark.bold);
    Document back;
    ASSERT_TRUE(back.loadRtf(d.toRtf()));
    // The model is held in a variable of its own because runs is a reference into it.
    const auto modello = back.model();
    const auto &runs = modello.body[0].paragraph.runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].style.bold);
    // A bold setting carried over from the mark or the first run would show here.
    EXPECT_FALSE(runs[1].style.bold);
    EXPECT_TRUE(runs[1].style.italic);
    EXPECT_EQ(back.dump(), d.dump());
}

TEST_F(RtfRoundTripTest, ALandscapePagePrintsLandscape)
{
    QTemporaryDir dir;
    Document d;
    PageSetup p = d.page();
    // Only the paper sides are swapped; the margins stay as they were.
    std::swap(p.width, p.height);
    d.setPage(p);
    d.setSelText(QStringLiteral("Pagina orizzontale"));
    const QString pdf = dir.filePath(QStringLiteral("orizzontale.pdf"));
    ASSERT_TRUE(d.savePdf(pdf, {}));
    const QString foglio = PdfInfoField(pdf, QStringLiteral("Page size"));
    // A twip is a twentieth of a point: A4's 16838 by 11906 twips are 841.9 by 595.3 points, which
    // pdfinfo rounds off.
    EXPECT_TRUE(foglio.startsWith(QStringLiteral("842 x 595"))) << foglio.toStdString();
    EXPECT_EQ(Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).trimmed(), QStringLiteral("Pagina orizzontale"));
}

TEST_F(RtfRoundTripTest, FooterNumbersEveryPage)
{
    QTemporaryDir dir;
    Document d;
    ASSERT_TRUE(d.loadRtf("{\\rtf1{\\footer\\pard\\qc Pagina $PAGINA$\\par}uno\\page due\\page tre\\par}"));
    // The marker stands once in the footer, however many pages repeat it, so the count is 1. It
    // becomes a field that takes its number when the page is printed.
    EXPECT_EQ(d.makePageNumbers(QStringLiteral("$PAGINA$")), 1);
    Document back;
    ASSERT_TRUE(back.loadRtf(d.toRtf()));
    EXPECT_EQ(back.dump(), d.dump());
    const QString pdf = dir.filePath(QStringLiteral("pagine.pdf"));
    // The reloaded document is printed, not the first one, so the field must have survived the RTF
    // to give 1, 2 and 3.
    ASSERT_TRUE(back.savePdf(pdf, {}));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
    const QString text = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina 3")));
}

// A picture put in several places is one picture of the document: the RTF carries it at each
// place, the PDF once (the header's on every page included).
TEST_F(RtfRoundTripTest, APictureUsedInSeveralPlacesIsWrittenOnceInThePdf)
{
    QImage blu(30, 20, QImage::Format_RGB32);
    blu.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(blu.save(&buffer, "PNG"));
    // RTF carries picture bytes as hexadecimal digits. The goal sizes are in twips, here 20 for
    // each pixel of the 30 by 20 image.
    const QByteArray pict = "{\\pict\\pngblip\\picwgoal600\\pichgoal400 " + png.toHex() + "}";
    Document d;
    ASSERT_TRUE(d.loadRtf("{\\rtf1{\\header\\pard " + pict + "\\par}uno " + pict + pict + "\\page due\\par}"));
    d.setSelStart(d.length());
    QImage spunta(48, 48, QImage::Format_ARGB32_Premultiplied);
    spunta.fill(Qt::darkGreen);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(d.insertPicture(spunta, 240, 240));
    // Six placements, one blue in the header, two in the text and three green, share two stored
    // pictures. The blue ones were read from separate copies of the same bytes, so equal data is
    // recognised as one picture.
    EXPECT_EQ(d.model().pictures.size(), 2u);
    Document back;
    ASSERT_TRUE(back.loadRtf(d.toRtf()));
    EXPECT_EQ(back.dump(), d.dump());
    EXPECT_EQ(back.dump().count(QStringLiteral("picture 240x240 png 48x48px")), 3) << back.dump().toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("immagini.pdf"));
    ASSERT_TRUE(d.savePdf(pdf, {}));
    // pdfimages -list: a line per picture drawn, its object number in the eleventh column
    QSet<QString> oggetti;
    int disegnate = 0;
    for (const QString &riga : Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'))) {
        // simplified() reduces the padding between columns to single spaces, so that split gives
        // one entry per column. The heading lines, and rows of another type such as soft masks,
        // fail the test on the third column and are not counted.
        const QStringList c = riga.simplified().split(QLatin1Char(' '));
        if (c.size() < 16 || c[2] != QLatin1String("image"))
            continue;
        ++disegnate;
        oggetti.insert(c[10]);
    }
    EXPECT_EQ(disegnate, 7);  // 2 + 3 in the text, the header's on both pages
    EXPECT_EQ(oggetti.size(), 2);
}

TEST_F(RtfRoundTripTest, TextsOfEveryKindComeBackAsTheyWere)
{
    // The line separator breaks the line without ending the paragraph, so the whole text has to
    // return as a single run of the first paragraph.
    const QString text = QStringLiteral("a\\b{c}d € Σλ 漢字 \"q\" \t x") + QChar(QChar::LineSeparator) + QStringLiteral("y");
    Document d;
    d.setSelText(text);
    const QByteArray rtf = d.toRtf();
    // The euro sign is written as its Unicode number followed by its Windows-1252 byte, 80 in
    // hexadecimal, for readers that know no Unicode. A reader that does must skip that byte, or
    // the sign would come back twice.
    EXPECT_TRUE(rtf.contains("\\u8364 \\'80")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("a\\\\b\\{c\\}d"));
    Document back;
    ASSERT_TRUE(back.loadRtf(rtf));
    EXPECT_EQ(back.model().body[0].paragraph.runs[0].text, text);
}

TEST_F(RtfRoundTripTest, MergedCellsAndTablesInARowKeepTheirShape)
{
    Document d;
    const int t = d.insertTable(3, 3);
    QTextCursor c(&d.textDocument());
    c.setPosition(d.cellStart(t, 1, 1));
    // Qt counts rows and columns from 0, while cellStart counts from 1: this joins rows 1 and 2
    // with columns 1 and 2 into one cell, still addressed as 1, 1.
    c.currentTable()->mergeCells(0, 0, 2, 2);
    d.setCellText(t, 1, 1, QStringLiteral("unita"));
    d.setCellText(t, 3, 3, QStringLiteral("fine"));
    // The caret is still in the first table; without this move the second one would be nested in
    // it.
    d.setSelStart(d.length());
    d.insertTable(1, 2);
    const QString before = d.dump();
    EXPECT_TRUE(before.contains(QStringLiteral("cell 1 span 2x2")));
    Document back;
    ASSERT_TRUE(back.loadRtf(d.toRtf()));
    // Two tables one after the other stay two, an empty paragraph between them.
    EXPECT_EQ(back.tableIds().size(), 2);
    EXPECT_TRUE(back.dump().contains(QStringLiteral("cell 1 span 2x2")));
    // The comparison is between the first and the second reload, not with the source, because the
    // first trip may add the paragraph between the tables. From then on nothing may change.
    Document again;
    ASSERT_TRUE(again.loadRtf(back.toRtf()));
    EXPECT_EQ(again.dump(), back.dump());
}

} // namespace
