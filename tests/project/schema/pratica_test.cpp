// A new project document: every table in creation order with the golden layouts and the
// initial rows, and the tables copied from the shared archives.

#include "golden.h"
#include "schema_fixture.h"

#include "common/recorded_messages.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/schema/archivi.h"
#include "project/schema/generatore.h"
#include "project/schema/layouts.h"
#include "project/schema/pratica.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// One line of PRATICA.txt, as table;golden;rows. The golden layout has a name of its own, so it
// may differ from the table's.
struct RigaPratica {
    QString table, golden;
    qint64 rows = 0;
};

// Reads the expected tables in file order, which matters because the test compares them by
// position. Blank lines and those starting with # are skipped; a file that can't be opened throws,
// so it can't pass for an empty list.
std::vector<RigaPratica> readPratica()
{
    QFile file(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/project/schema/data/PRATICA.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("missing PRATICA.txt");
    std::vector<RigaPratica> rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList p = line.split(u';');
        // A part missing from the line reads as an empty string, and a missing or non-numeric row
        // count as 0.
        rows.push_back({p.value(0), p.value(1), p.value(2).toLongLong()});
    }
    return rows;
}

// A small shared archive below its own root: the five tables a project copies, with the
// archive's own PDCPROSPETTO2728 beside the base version that new projects take.
class PraticaTest : public SchemaTest {
protected:
    void SetUp() override
    {
        // The archive folder has to be there before the creators and openFolder are given its
        // path.
        QDir(root_.path()).mkdir(QLatin1String(schema::CartellaArchivi));
        const QString a = schema::PercorsoArchivi(root_.path());
        schema::CreaTabellaMATERIALI(a);
        schema::CreaTabellaSOLAI(a);
        schema::CreaTabellaMURATURE(a);
        schema::CreaTabellaORIENTAMENTO(a);
        // The flag chooses between the two tables filled below, PDCPROSPETTO2728 and
        // PDCPROSPETTO2728_BASE.
        schema::CreaTabellaPDCPROSPETTO2728(a, false);
        schema::CreaTabellaPDCPROSPETTO2728(a, true);
        const auto database = archives();
        schema::appendRecords(database, QStringLiteral("MATERIALI"), {
            {{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Intonaci"}},
            {{"PADRE", 1}, {"ORDINE", 2}, {"TIPO", 1}, {"CODICE", "MAT.001"}, {"DESCRIZIONEBREVE", "Intonaco di calce"}},
        });
        schema::appendRecords(database, QStringLiteral("SOLAI"), {{{"TIPO", 1}, {"CODICE", "SOL.001"}}});
        schema::appendRecords(database, QStringLiteral("MURATURE"), {{{"TIPO", 1}, {"CODICE", "MUR.001"}}});
        schema::appendRecords(database, QStringLiteral("ORIENTAMENTO"), {
            {{"ORIENTAMENTO", "NORD"}, {"VALORE", 1.2}},
            {{"ORIENTAMENTO", "SUD"}, {"VALORE", 1.0}},
        });
        // Three rows with no IDGENERATORE, against one row in the archive's own table: the count
        // alone tells which of the two was copied.
        schema::appendRecords(database, QStringLiteral("PDCPROSPETTO2728_BASE"), {
            {{"PROSPETTO", 27}, {"CR", 0.5}, {"CD", 0.909}},
            {{"PROSPETTO", 27}, {"CR", 1.0}, {"CD", 1.0}},
            {{"PROSPETTO", 28}, {"CR", 1.0}, {"CD", 1.0}},
        });
        // Generator 9 and CD 0.7 occur in no base row, so either one found in a project betrays a
        // copy from the wrong table.
        schema::appendRecords(database, QStringLiteral("PDCPROSPETTO2728"),
                              {{{"IDGENERATORE", 9}, {"PROSPETTO", 27}, {"CR", 0.5}, {"CD", 0.7}}});
    }

    QString root() const { return root_.path(); }
    // Opens the archive folder, not the project's work folder that folderDb() opens.
    db::DatabasePtr archives() const { return db::Database::openFolder(schema::PercorsoArchivi(root_.path())); }

private:
    QTemporaryDir root_;
};

TEST_F(PraticaTest, NewDocumentHoldsEveryTableInOrderWithGoldenLayoutsAndInitialRows)
{
    RecordedMessages messages;
    // True means that the shared tables were copied too; a missing one would give false and a
    // message.
    EXPECT_TRUE(schema::CreaTabellePratica(folder(), root()));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();

    const auto expected = readPratica();
    // 57 is the 52 tables made by the creators plus the 5 copied from the archives.
    ASSERT_EQ(expected.size(), 57u);
    const auto database = folderDb();
    const QStringList tables = database->tables();
    // An assertion, not an expectation, because the loop indexes tables by the same positions and
    // must not run past its end.
    ASSERT_EQ(tables.size(), qsizetype(expected.size())) << tables.join(u' ').toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        const RigaPratica &e = expected[i];
        // Position counts as well as presence: a table made too early or too late fails here even
        // if its layout and rows are right.
        EXPECT_EQ(tables[qsizetype(i)], e.table) << "table " << i + 1;
        EXPECT_TRUE(matchesGolden(*database, e.table, readGolden(e.golden))) << e.table.toStdString();
        EXPECT_EQ(database->rowCount(e.table), e.rows) << e.table.toStdString();
    }
}

TEST_F(PraticaTest, CreatedTablesAreTheListedOnesDatiFirstEneaLast)
{
    const auto tabelle = schema::TabellePratica();
    // TabellePratica lists the created tables only; the five copied ones are not among them and
    // come after ENEA in the folder.
    ASSERT_EQ(tabelle.size(), 52u);
    EXPECT_STREQ(tabelle.front().nome, "DATI");
    EXPECT_STREQ(tabelle.back().nome, "ENEA");
    schema::CreaTabellePratica(folder(), root());
    const QStringList tables = folderDb()->tables();
    // value() gives an empty string past the end, so a short list fails the comparison instead of
    // stopping the program.
    for (size_t i = 0; i < tabelle.size(); ++i)
        EXPECT_EQ(tables.value(qsizetype(i)), QLatin1String(tabelle[i].nome));
}

TEST_F(PraticaTest, HeatPumpTableIsTheArchiveBaseVersion)
{
    schema::CreaTabellePratica(folder(), root());
    db::Table t(folderDb(), QStringLiteral("PDCPROSPETTO2728"));
    t.open();
    // The three base rows; the archive's own table would give 1.
    ASSERT_EQ(t.recordCount(), 3);
    for (t.first(); !t.eof(); t.next()) {
        EXPECT_TRUE(t.field("IDGENERATORE").isNull());  // no row of the archive's generator 9
        EXPECT_NE(t.field("CD").asDouble(), 0.7);
    }
    db::Table m(folderDb(), QStringLiteral("MATERIALI"));
    // findKey searches the fields of the current index, so the index by code is chosen before the
    // key MAT.001 is looked up.
    m.setIndexName(QStringLiteral("CodiceIndex"));
    m.open();
    // A found key also moves the cursor to its row, which the next line reads.
    EXPECT_TRUE(m.findKey({QStringLiteral("MAT.001")}));
    EXPECT_EQ(m.field("DESCRIZIONEBREVE").asString(), QStringLiteral("Intonaco di calce"));
}

TEST_F(PraticaTest, MissingArchiveTablesAreNamedAndTheOthersCopied)
{
    // SOLAI comes before MURATURE in the copying order, so finding MURATURE later shows that a
    // missing table does not stop the copying.
    archives()->dropTable(QStringLiteral("SOLAI"));
    archives()->dropTable(QStringLiteral("PDCPROSPETTO2728_BASE"));
    RecordedMessages messages;
    EXPECT_FALSE(schema::CreaTabellePratica(folder(), root()));
    // Two tables are missing but one message names them both, in copying order.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, RecordedMessage::Kind::Error);
    EXPECT_EQ(messages.messages()[0].text,
              QStringLiteral("Impossibile copiare nel documento le tabelle SOLAI, PDCPROSPETTO2728_BASE "
                             "dell'archivio condiviso: non si trovano in %1.")
                  .arg(QDir::toNativeSeparators(schema::PercorsoArchivi(root()))));
    const auto database = folderDb();
    EXPECT_TRUE(database->tableExists(QStringLiteral("MURATURE")));
    EXPECT_FALSE(database->tableExists(QStringLiteral("SOLAI")));
    // The archive still has its own PDCPROSPETTO2728, yet it does not stand in for the missing
    // base version: the project is left without the table.
    EXPECT_FALSE(database->tableExists(QStringLiteral("PDCPROSPETTO2728")));
    EXPECT_TRUE(database->tableExists(QStringLiteral("ENEA")));  // the document itself is whole
}

TEST_F(PraticaTest, NoArchivesAtAllNameEveryTable)
{
    // An unset root and a root whose folder was never made must end alike: false, and a single
    // message with all five names.
    const struct {
        const char *what;
        QString root;
    } cases[] = {
        {"root not set", QString()},
        {"root without archives", folder() + QStringLiteral("/altrove")},
    };
    for (const auto &c : cases) {
        // Recorded afresh for each case, so that the count of 1 belongs to this call alone.
        RecordedMessages messages;
        EXPECT_FALSE(schema::CopiaArchiviPratica(folder(), c.root)) << c.what;
        ASSERT_EQ(messages.messages().size(), 1u) << c.what;
        EXPECT_TRUE(messages.messages()[0].text.contains(
            QStringLiteral("le tabelle MATERIALI, SOLAI, MURATURE, ORIENTAMENTO, PDCPROSPETTO2728_BASE ")))
            << messages.messages()[0].text.toStdString();
    }
}

TEST_F(PraticaTest, TableTheFolderHasIsNotReplaced)
{
    // The project's table holds one row, EST, while the archive's holds NORD and SUD; what is read
    // back tells whether it was kept, replaced or added to.
    schema::CreaTabellaORIENTAMENTO(folder());
    schema::appendRecords(folderDb(), QStringLiteral("ORIENTAMENTO"), {{{"ORIENTAMENTO", "EST"}, {"VALORE", 1.15}}});
    RecordedMessages messages;
    // A table already in the folder is not a failure: the result is still true, and the others,
    // such as MATERIALI, are copied.
    EXPECT_TRUE(schema::CopiaArchiviPratica(folder(), root()));
    db::Table t(folderDb(), QStringLiteral("ORIENTAMENTO"));
    t.open();
    // Replacing the table would give 2 rows and adding to it 3.
    ASSERT_EQ(t.recordCount(), 1);
    t.first();
    EXPECT_EQ(t.field("ORIENTAMENTO").asString(), QStringLiteral("EST"));
    EXPECT_TRUE(folderDb()->tableExists(QStringLiteral("MATERIALI")));
}

TEST_F(PraticaTest, FirstFailureEndsTheSequenceKeepingWhatWasMade)
{
    schema::CreaTabellaGENERATORE(folder());  // in the way of the twelfth creator
    RecordedMessages messages;
    // The creator of GENERATORE finds its table already there and throws; the error reaches the
    // caller and nothing made before it is undone.
    EXPECT_THROW(schema::CreaTabellePratica(folder(), root()), db::Error);
    const QStringList tables = folderDb()->tables();
    // TERRENO is made before the failure and stays, QUALIFICAZIONE would come after it, and
    // MATERIALI shows that the copying from the archives was not reached.
    EXPECT_TRUE(tables.contains(QStringLiteral("TERRENO")));
    EXPECT_FALSE(tables.contains(QStringLiteral("QUALIFICAZIONE")));
    EXPECT_FALSE(tables.contains(QStringLiteral("MATERIALI")));
}

} // namespace
