/*
 * Checks the functions that write text, RTF, placeholders and table cells into a
 * richtext::Document, and those that hand a saved document to an editor program. The first group
 * works on the TX document of the base fixture, and the positions it returns can be fed to the
 * next insertion. Error messages collect in messaggi and are compared as whole lists, so an
 * unexpected extra one fails the test. The editor tests replace the program starter and the file
 * opener with functions that only record their arguments, which must be removed again after each
 * test.
 */
#include "templates_fixture.h"

#include "platform/os/program_start.h"
#include "platform/os/shell_open.h"

#include <QFile>
#include <QUrl>

namespace {

class ComposizioneTest : public ControlloTxTest {};

TEST_F(ComposizioneTest, InsertedTextsReturnTheCaretAfterThem)
{
    TX.setSelText(QStringLiteral("0123456789ABCDEF"));
    // The \r\n pair becomes one paragraph break that counts as one position, so the caret goes
    // from 10 to 11, not 12.
    EXPECT_EQ(InserisciTestoTX(TX, QStringLiteral("\r\n"), 10), 11);
    EXPECT_EQ(InserisciTestoTX(TX, QStringLiteral("abc"), 10), 13);
    EXPECT_EQ(TX.plainText(), QStringLiteral("0123456789abc\nABCDEF"));
    // Chained, as the compositions write a document piece by piece.
    int p = InserisciTestoTX(TX, QStringLiteral("Zona: "), 100000);
    // Position 100000 is past the end of the 20 characters, so "Zona: " was appended and p became
    // 26. This piece adds 9 + 1 + 6 positions and brings p to 42, the length of the document.
    p = InserisciTestoTX(TX, QStringLiteral("Soggiorno\r\nVano 2"), p);
    EXPECT_EQ(p, TX.length());
    EXPECT_TRUE(TX.plainText().endsWith(QStringLiteral("ABCDEFZona: Soggiorno\nVano 2")));
}

// The caret ends just after the last replacement, or at 0 when the placeholder is not found. In "a
// [$NOME$] b [$NOME$]" that is 2 + 8 + 3 + 8 = 21. The search must go on after the inserted text:
// a text that holds its own placeholder would otherwise be replaced again without end.
TEST_F(ComposizioneTest, PlaceholdersAreReplacedOnceEach)
{
    struct Caso {
        const char *nome;
        QString documento, segnaposto, testo, atteso;
        int cursore;
    };
    const Caso casi[] = {
        {"missing", QStringLiteral("Relazione $ALTRO$"), QStringLiteral("NOME"), QStringLiteral("x"),
         QStringLiteral("Relazione $ALTRO$"), 0},
        {"every occurrence", QStringLiteral("$NOME$, via $NOME$"), QStringLiteral("NOME"), QStringLiteral("Rossi"),
         QStringLiteral("Rossi, via Rossi"), 16},
        {"its own placeholder inside", QStringLiteral("a $NOME$ b $NOME$"), QStringLiteral("NOME"),
         QStringLiteral("[$NOME$]"), QStringLiteral("a [$NOME$] b [$NOME$]"), 21},
        {"empty text removes", QStringLiteral("x$NOME$y"), QStringLiteral("NOME"), QString(), QStringLiteral("xy"), 1},
        {"case counts", QStringLiteral("$nome$ $NOME$"), QStringLiteral("NOME"), QStringLiteral("R"),
         QStringLiteral("$nome$ R"), 8},
        {"lines", QStringLiteral("$NOTE$."), QStringLiteral("NOTE"), QStringLiteral("uno\r\ndue"),
         QStringLiteral("uno\ndue."), 7},
    };
    for (const Caso &c : casi) {
        // A new document for each case, so that neither text nor caret carries over from the one
        // before.
        richtext::Document d;
        d.setSelText(c.documento);
        SostituisciSegnapostoTX(d, c.segnaposto, c.testo, false);
        EXPECT_EQ(d.plainText(), c.atteso) << c.nome;
        EXPECT_EQ(d.selStart(), c.cursore) << c.nome;
    }
}

TEST_F(ComposizioneTest, PlaceholdersTakeRtfAndKeepTheirFormat)
{
    TX.setBold(true);
    TX.setSelText(QStringLiteral("$ZONA$"));
    TX.setBold(false);
    TX.setSelText(QStringLiteral(" e $DESCRIZIONE$ e $DESCRIZIONE$"));
    SostituisciSegnapostoTX(TX, QStringLiteral("ZONA"), QStringLiteral("Soggiorno"), false);
    // The last argument marks the text as RTF. Its closing \par must not open a new paragraph, or
    // the words after the placeholder would move to another line.
    SostituisciSegnapostoTX(TX, QStringLiteral("DESCRIZIONE"),
                            QStringLiteral("{\\rtf1 {\\i Parete} è \\u8364?\\par}"), true);
    EXPECT_EQ(TX.plainText(), QStringLiteral("Soggiorno e Parete è € e Parete è €"));
    // In the result "Soggiorno" fills positions 0 to 8 and keeps the bold of its placeholder. The
    // first "Parete" starts at 12 with the italic of the RTF, and 19 is the "è" after it, where
    // the italic has ended.
    EXPECT_TRUE(TX.charStyleAt(0).bold);
    EXPECT_TRUE(TX.charStyleAt(12).italic);
    EXPECT_FALSE(TX.charStyleAt(19).italic);
}

TEST_F(ComposizioneTest, RtfTextsMustBeRtf)
{
    TX.setSelText(QStringLiteral("testo"));
    EXPECT_FALSE(InserisciRTFTX(TX, QStringLiteral("non RTF"), true));
    // A single space before the brace is enough for a refusal: the text must begin with the RTF
    // header itself.
    EXPECT_FALSE(InserisciRTFTX(TX, QStringLiteral(" {\\rtf1 x}"), true));
    EXPECT_EQ(TX.plainText(), QStringLiteral("testo"));
    // The insertion goes to the caret, which setSelText left after "testo"; without this move the
    // result would not be "Il testo".
    TX.setSelStart(0);
    EXPECT_TRUE(InserisciRTFTX(TX, QStringLiteral("{\\rtf1 Il }"), true));
    EXPECT_EQ(TX.plainText(), QStringLiteral("Il testo"));
}

TEST_F(ComposizioneTest, BorderKindsChooseTheirAttributes)
{
    // The kinds add up bits: 1 gives attribute 6, 2 gives 7, 4 gives 8 and 8 gives 5, while 15,
    // all four together, gives the single attribute 2. Values outside 1 to 15 give none. The order
    // inside a list counts in the comparison: 12 gives 5 then 8, but 13 gives 6, 8, 5.
    const std::pair<int, QList<int>> casi[] = {
        {15, {2}}, {7, {6, 7, 8}}, {0, {}}, {16, {}}, {-1, {}}, {1, {6}}, {8, {5}}, {12, {5, 8}}, {13, {6, 8, 5}},
    };
    for (const auto &[tipo, attributi] : casi)
        EXPECT_EQ(AttributiBordo(tipo), attributi) << tipo;
}

TEST_F(ComposizioneTest, CellsBeyondTheTableAreReportedAndNotWritten)
{
    const int id = TX.insertTable(4, 3);
    const QString prima = TX.dump();
    ScriviCellaTabellaTX(TX, id, 5, 1, 0, 15, 1, QStringLiteral("x"));
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Errore di riga nella tabella %1:\r\nRighe presenti: 4\r\n"
                                                           "Tentativo inserimento riga n. 5.")
                                                .arg(id)});
    messaggi.clear();
    // Row and column are checked separately, so a cell outside on both counts gives two messages,
    // the row first.
    ScriviCellaTabellaTX(TX, id, 6, 4, 0, 15, 1, QStringLiteral("x"));
    EXPECT_EQ(messaggi.texts(),
              (QStringList{QStringLiteral("Errore di riga nella tabella %1:\r\nRighe presenti: 4\r\n"
                                          "Tentativo inserimento riga n. 6.")
                               .arg(id),
                           QStringLiteral("Errore di colonna nella tabella %1:\r\nColonne presenti: 3\r\n"
                                          "Tentativo inserimento colonna n. 4.")
                               .arg(id)}));
    // The dump taken before the calls shows that the refused writes left the whole document as it
    // was, not just the table's texts.
    EXPECT_EQ(TX.dump(), prima);
}

TEST_F(ComposizioneTest, CellsTakeTextAlignmentAndBorders)
{
    TX.setPage({11906, 16837, 1120, 1120, 1120, 1120});
    const int id = TX.insertTable(2, 4);
    // The widths add up to 9500, which fits the 9666 left between the margins of the page set
    // above (11906 - 2 * 1120).
    const int larghezze[4] = {1000, 6900, 1200, 400};
    // A border kind of -1 sets the width alone: cell (1, 1), never written later, still has no
    // borders further down.
    for (int c = 1; c <= 4; ++c)
        EXPECT_TRUE(ImpostaBordiCellaTX(TX, id, c, larghezze[c - 1], -1, 1));
    // An unknown column or table is refused by the return value alone; unlike the cell writer,
    // this function shows no message, as the empty list below confirms.
    EXPECT_FALSE(ImpostaBordiCellaTX(TX, id, 5, 1000, -1, 1));
    EXPECT_FALSE(ImpostaBordiCellaTX(TX, id + 1, 1, 1000, -1, 1));
    ScriviCellaTabellaTX(TX, id, 1, 2, 2, 15, 1, QStringLiteral("Descrizione"));
    ScriviCellaTabellaTX(TX, id, 2, 3, 1, 5, 10, QStringLiteral("0,29"));
    // No flag tells the cell writer that this is RTF: it recognises the text by its content, so
    // the cell holds "Muratura" in bold and not the markup.
    ScriviCellaTabellaTX(TX, id, 2, 2, 9, 8, 20, QStringLiteral("{\\rtf1 {\\b Muratura}\\par}"));
    EXPECT_TRUE(messaggi.texts().isEmpty());
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(TX.columnWidth(id, c), larghezze[c - 1]);
    EXPECT_EQ(TX.cellText(id, 1, 2), QStringLiteral("Descrizione"));
    EXPECT_EQ(TX.alignmentAt(TX.cellStart(id, 1, 2)), richtext::Alignment::Center);
    EXPECT_EQ(TX.cellStyle(id, 1, 2).border, (richtext::Sides{1, 1, 1, 1}));
    EXPECT_EQ(TX.alignmentAt(TX.cellStart(id, 2, 3)), richtext::Alignment::Right);
    // Kind 5 is 1 + 4, so the first and third sides take the width 10 and the others stay at 0.
    EXPECT_EQ(TX.cellStyle(id, 2, 3).border, (richtext::Sides{10, 0, 10, 0}));
    EXPECT_EQ(TX.cellText(id, 2, 2), QStringLiteral("Muratura"));
    EXPECT_TRUE(TX.charStyleAt(TX.cellStart(id, 2, 2)).bold);
    EXPECT_EQ(TX.cellStyle(id, 2, 2).border, (richtext::Sides{0, 0, 0, 20}));
    EXPECT_EQ(TX.cellStyle(id, 1, 1).border, (richtext::Sides{0, 0, 0, 0}));
    EXPECT_EQ(TX.selLength(), 0);
    // Borders of a whole column.
    EXPECT_TRUE(ImpostaBordiCellaTX(TX, id, 4, -1, 7, 3));
    EXPECT_EQ(TX.cellStyle(id, 1, 4).border, (richtext::Sides{3, 3, 3, 0}));
    EXPECT_EQ(TX.cellStyle(id, 2, 4).border, (richtext::Sides{3, 3, 3, 0}));
    // The width of -1 passed with the borders left the column at its 400.
    EXPECT_EQ(TX.columnWidth(id, 4), 400);
}

TEST_F(ComposizioneTest, A4PageByOrientation)
{
    // A size that is neither orientation of A4, to show that the call replaces the size and keeps
    // the margins.
    TX.setPage({100, 200, 1120, 1120, 1120, 1120});
    EXPECT_TRUE(PreparaControlliTX(TX, true));
    EXPECT_EQ(TX.page(), richtext::PageSetup({11906, 16837, 1120, 1120, 1120, 1120}));
    EXPECT_TRUE(PreparaControlliTX(TX, false));
    EXPECT_EQ(TX.page().width, 16837);
    EXPECT_EQ(TX.page().height, 11906);
}

// Both replacements return true, as if the launch had worked, so no real program starts while the
// tests run. They capture this and write into its members, so they must not outlive the test.
class EditorPennaloTest : public ControlloTxTest {
protected:
    void SetUp() override
    {
        os::setProgramStarter([this](const QString &p, const QStringList &a, const QString &w) {
            programma = p;
            argomenti = a;
            cartellaLavoro = w;
            return true;
        });
        os::setFileOpener([this](const QUrl &url) {
            aperti << url.toLocalFile();
            return true;
        });
        // An empty file with the execute permission plays the editor; its presence in the folder
        // passed to AvviaEditorPennalo makes that function choose the starter over the file
        // opener.
        QFile editor(file(QStringLiteral("Pennalo")));
        ASSERT_TRUE(editor.open(QIODevice::WriteOnly));
        editor.close();
        editor.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile documento(file(QStringLiteral("Relazione prova.vel")));
        ASSERT_TRUE(documento.open(QIODevice::WriteOnly));
    }
    void TearDown() override
    {
        // An empty function takes the replacement away; left in place, it would write into a
        // destroyed fixture at the next launch.
        os::setProgramStarter({});
        os::setFileOpener({});
    }
    QString programma, cartellaLavoro;
    QStringList argomenti, aperti;
};

TEST_F(EditorPennaloTest, ArgumentsOfTheSiblingEditor)
{
    // The path contains a space and comes in quotes, as on a command line. The starter takes a
    // list of arguments, so the quotes must be gone from what it receives.
    const QString documento = QLatin1Char('"') + file(QStringLiteral("Relazione prova.vel")) + QLatin1Char('"');
    const QString esistente = file(QStringLiteral("Pennalo"));
    const QString senza = file(QStringLiteral("Relazione prova.vel"));
    struct Caso {
        QString argomento;
        QStringList attesi;
    };
    // Only a bare name of an existing file gets the /FIELDS: prefix. An argument that already has
    // a switch, or names a missing file, passes unchanged, and an empty one adds nothing. The
    // editor's own path serves here just as a file that exists.
    const Caso casi[] = {
        {QStringLiteral("/EF5:x"), {senza, QStringLiteral("/EF5:x")}},
        {esistente, {senza, QStringLiteral("/FIELDS:") + esistente}},
        {QString(), {senza}},
        {QStringLiteral("/EF5:") + esistente, {senza, QStringLiteral("/EF5:") + esistente}},
        {QStringLiteral("mancante.txt"), {senza, QStringLiteral("mancante.txt")}},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(ArgomentiEditorPennalo(documento, c.argomento), c.attesi) << c.argomento.toStdString();
        EXPECT_EQ(AvviaEditorPennalo(dir.path(), documento, c.argomento, dir.path()), 33);
        EXPECT_EQ(programma, file(QStringLiteral("Pennalo")));
        EXPECT_EQ(argomenti, c.attesi);
        EXPECT_EQ(cartellaLavoro, dir.path());
    }
    EXPECT_TRUE(aperti.isEmpty());
}

TEST_F(EditorPennaloTest, WithoutTheEditorTheDocumentOpensWithItsProgram)
{
    const QString documento = file(QStringLiteral("Relazione prova.vel"));
    EXPECT_EQ(AvviaEditorPennalo(QString(), QLatin1Char('"') + documento + QLatin1Char('"'), QString(), QString()), 33);
    EXPECT_EQ(aperti, QStringList{documento});
    // A folder without the editor behaves like an empty folder name, and the document path is
    // accepted without quotes too.
    EXPECT_EQ(AvviaEditorPennalo(file(QStringLiteral("nessuna")), documento, QString(), QString()), 33);
    EXPECT_EQ(aperti.size(), 2);
    EXPECT_TRUE(programma.isEmpty());
}

} // namespace
