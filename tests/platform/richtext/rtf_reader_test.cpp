/*
 * Reads RTF with readRtf and Document::loadRtf and compares what comes out, mostly as the indented
 * text that dump() makes of a model. One fixture file is followed through the bare reader, into a
 * Document and out again through toRtf; short byte strings cover damaged input, data that is not
 * RTF and two documents in one buffer.
 */
#include "richtext_fixture.h"
#include "platform/richtext/rtf.h"

#include <QFile>

using namespace richtext;

namespace {

class RtfReaderTest : public RichtextTest {};

// Looks below the directory named by QV_TEST_DATA. A file that cannot be opened gives an empty
// array, which loadRtf refuses, so a wrong path shows as a failed read.
QByteArray Fixture(const QString &name)
{
    QFile f(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/platform/richtext/fixtures/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a word processor writes: fonts and colours, ANSI and Unicode texts, a table whose rows
// divide it differently, a cell merged down, a nested table, a picture with its fallback,
// a page-number field in the footer, a page break and destinations to leave alone.
TEST_F(RtfReaderTest, ReadsTheDocumentOfAWordProcessor)
{
    // Spans are columns by rows. The first cell of row 2 spans 1x2, so row 3 has no cell 1 and
    // begins with cell 2. The three columns come from the edges of all rows together: row 1 has
    // two cells of 3000, the second split by the rows below into 1500 and 1500.
    const QString expected = QStringLiteral(R"(page 11906x16838 margins 1134 1417 1134 1134
footer
  paragraph center mark Arial 8
    "Pagina " Arial 8
    field page "1" Arial 8
body
  paragraph center space 0 120 mark Arial 14 bold color #000080
    "Relazione tecnica" Arial 14 bold color #000080
  paragraph justify mark Arial 10
    "Città di Firenze, costo 1.200 €, Σ = " Arial 10
    "S" Symbol 10
  table 3 columns: 3000 1500 1500
    row 1
      cell 1 border 10 10 10 10 padding 20 108 20 108 background #C0C0C0
        paragraph center mark Arial 10 bold
          "Zona" Arial 10 bold
      cell 2 span 2x1 border 10 10 10 10 padding 20 108 20 108 background #C0C0C0
        paragraph center mark Arial 10 bold
          "Superficie" Arial 10 bold
    row 2
      cell 1 span 1x2 border 0 0 0 10 padding 20 108 20 108
        paragraph left mark Arial 10
          "Zona 1" Arial 10
      cell 2 border 0 0 0 10 padding 20 108 20 108
        paragraph right mark Arial 10
          "50,00" Arial 10
      cell 3 border 0 10 0 0 padding 20 108 20 108
        paragraph right mark Arial 10
          "45,10" Arial 10
    row 3
      cell 2 span 2x1 border 0 0 0 0 padding 20 108 20 108
        table 2 columns: 1000 1000
          row 1
            cell 1 border 0 0 5 0 padding 20 50 20 50
              paragraph left mark Arial 9
                "a" Arial 9
            cell 2 border 0 0 0 0 padding 20 50 20 50
              paragraph left mark Arial 9
                "b" Arial 9
        paragraph left mark Arial 10
  paragraph left mark Arial 10
    picture 600x300 png 4x2px
  paragraph left page-break mark Arial 10
    "Seconda pagina" Arial 10
)");
    const RtfRead read = readRtf(Fixture(QStringLiteral("word_relazione.rtf")));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    // readRtf returns the page it read beside the model, while dump prints the page of the model
    // itself, so it is copied across first.
    Model m = read.model;
    m.page = PageSetup{read.page.width, read.page.height, read.page.left, read.page.top, read.page.right,
                       read.page.bottom};
    EXPECT_EQ(dump(m), expected);

    // Into the document and out again through the kit's own writer. Qt's text document keeps
    // a paragraph before a table at the start of a cell.
    QString inDocument = expected;
    inDocument.replace(QStringLiteral("        table 2 columns"),
                       QStringLiteral("        paragraph left mark Arial 10\n        table 2 columns"));
    Document d;
    ASSERT_TRUE(d.loadRtf(Fixture(QStringLiteral("word_relazione.rtf"))));
    EXPECT_EQ(d.dump(), inDocument);
    // The second load must equal the first one exactly; the paragraph added before the nested
    // table must not be added once more on each trip.
    Document again;
    ASSERT_TRUE(again.loadRtf(d.toRtf()));
    EXPECT_EQ(again.dump(), inDocument);
}

TEST_F(RtfReaderTest, DamagedOrForeignData)
{
    struct Case {
        const char *name;
        QByteArray data;
        bool ok;
        QString text;
    };
    const Case cases[] = {
        {"empty", "", false, {}},
        {"not RTF", "Relazione tecnica", false, {}},
        {"HTML", "<html><body>x</body></html>", false, {}},
        {"unclosed group", "{\\rtf1\\ansi abc", true, QStringLiteral("abc")},
        {"binary data skipped", "{\\rtf1 a{\\*\\blob\\bin4 }}{x} b}", true, QStringLiteral("a b")},
        {"Unicode fallback of two", "{\\rtf1\\uc2 x\\u8364\\'80\\'80 y}", true, QStringLiteral("x€ y")},
        {"escaped braces", "{\\rtf1 \\{a\\}\\\\}", true, QStringLiteral("{a}\\")},
        {"text after the document", "{\\rtf1 a}junk", true, QStringLiteral("a")},
    };
    for (const Case &c : cases) {
        Document d;
        EXPECT_EQ(d.loadRtf(c.data), c.ok) << c.name;
        if (c.ok)
            EXPECT_EQ(d.plainText(), c.text) << c.name;
    }
    // The braces balance, 6000 plus the outer one against 6001, so it is the depth of nesting that
    // gets this refused.
    QByteArray deep = "{\\rtf1 ";
    deep += QByteArray(6000, '{');
    deep += 'x';
    deep += QByteArray(6001, '}');
    EXPECT_FALSE(readRtf(deep).ok);
}

TEST_F(RtfReaderTest, EndOffsetLetsDocumentsFollowEachOther)
{
    const QByteArray data = "{\\rtf1 primo\\par}{\\rtf1 secondo\\par}";
    const RtfRead first = readRtf(data);
    ASSERT_TRUE(first.ok);
    // The end offset is the position just behind the first document's closing brace, where the
    // next read can start.
    EXPECT_EQ(first.end, data.indexOf("}{") + 1);
    const RtfRead second = readRtf(data, first.end);
    ASSERT_TRUE(second.ok);
    // The final \par closes the paragraph and does not open an empty second one.
    ASSERT_EQ(second.model.body.size(), 1u);
    EXPECT_EQ(second.model.body[0].paragraph.runs[0].text, QStringLiteral("secondo"));
}

} // namespace
