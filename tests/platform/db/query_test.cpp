/*
 * Runs SQL through db::Query and checks the rows, field definitions and counts that come back. A
 * query is built, given its parameters by name or position, then opened to be read as a cursor,
 * executed for a row count, or copied into the MEMORY database. The fixture adds a table of
 * elements whose IDVANO refers to rows of the tree. Tests that fill MEMORY drop their table at the
 * end, because that database is shared and outlives the test's folder. The last test works one
 * level lower, stepping cached statements by hand.
 */
#include "fixture.h"

#include "platform/db/owner.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"

using db::FieldType;
using V = std::vector<qint64>;

class QueryTest : public DbTest {
protected:
    void SetUp() override
    {
        // Must come first: it opens the database that makeTree and the rest of this method write
        // to.
        DbTest::SetUp();
        makeTree();
        db->createTable(QStringLiteral("ELEMENTI"), {{QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}},
                                                     {QStringLiteral("IDVANO"), FieldType::Integer, 0, {}},
                                                     db::fString(QStringLiteral("CODICESTRUTTURA"), 10),
                                                     {QStringLiteral("SUPERFICIE"), FieldType::BCD, 2, {}}});
        db::Table e(db, QStringLiteral("ELEMENTI"));
        e.open();
        // The null IDUNICO leaves the numbering to the AutoInc field. Elements 1 and 2 belong to
        // row 4 of the tree, element 3 to row 5; 99 matches no row, which gives the outer join
        // below something to keep.
        e.appendRecord({QVariant(), 4, QStringLiteral("STR.001"), 10.25});
        e.appendRecord({QVariant(), 4, QStringLiteral("INF.001"), 2.5});
        e.appendRecord({QVariant(), 5, QStringLiteral("STR.001"), 7.0});
        e.appendRecord({QVariant(), 99, QStringLiteral("STR.002"), 1.0});
    }
};

TEST_F(QueryTest, SelectShapesWithBoundParameters)
{
    db::Query q(db, QStringLiteral("SELECT IDVANO, SUM(SUPERFICIE) AS TOTALE FROM ELEMENTI WHERE CODICESTRUTTURA NOT LIKE :P "
                                   "GROUP BY IDVANO ORDER BY IDVANO DESC"));
    q.bind(QStringLiteral("P"), QStringLiteral("INF%"));
    db::Table &r = q.open();
    // The pattern leaves out INF.001, so three groups remain, in the order 99, 5, 4.
    EXPECT_EQ(r.recordCount(), 3);
    EXPECT_EQ(r.field(QStringLiteral("IDVANO")).asInteger(), 99);
    EXPECT_EQ(r.field(QStringLiteral("IDVANO")).type(), FieldType::Integer);
    r.next();
    r.next();
    // Two steps on is group 4: its total is 10.25, where the excluded element would have made it
    // 12.75.
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("TOTALE")).asDouble(), 10.25);

    db::Query j(db, QStringLiteral("SELECT E.IDUNICO, V.DESCRIZIONE FROM ELEMENTI E LEFT OUTER JOIN EDIFICIO V ON V.IDUNICO = E.IDVANO "
                                   "WHERE E.IDVANO IN (SELECT IDUNICO FROM EDIFICIO WHERE TIPO = ?) OR E.IDVANO = 99 ORDER BY E.IDUNICO"));
    // Position 1 is the single question mark, so the subquery picks the tree rows whose TIPO is 2.
    j.bind(1, 2);
    j.open();
    std::vector<QString> names;
    for (; !j.eof(); j.next())
        names.push_back(j.field(QStringLiteral("DESCRIZIONE")).asString());
    // Element 4 has no row in the tree: the OR lets it through and the outer join gives it a null
    // DESCRIZIONE, read as an empty text.
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("Cucina"), QStringLiteral("Cucina"), QStringLiteral("Bagno"), QString()}));
    EXPECT_EQ(j.result().field(QStringLiteral("DESCRIZIONE")).type(), FieldType::String);
    EXPECT_EQ(j.result().field(QStringLiteral("DESCRIZIONE")).size(), 40);  // the source field's definition
}

TEST_F(QueryTest, UpdateAndDeleteCountRowsAndOpenCursorsSeeThem)
{
    db::Table e(db, QStringLiteral("ELEMENTI"));
    e.open();
    // Reads the row before the update, so the check after it shows that an open cursor drops the
    // value it already had: 10.25 becomes 20.5 with no refresh in between.
    EXPECT_EQ(e.field(QStringLiteral("SUPERFICIE")).asDouble(), 10.25);
    db::Query u(db, QStringLiteral("UPDATE ELEMENTI SET SUPERFICIE = SUPERFICIE * 2 WHERE CODICESTRUTTURA = :C"));
    u.bind(QStringLiteral("C"), QStringLiteral("STR.001"));
    EXPECT_EQ(u.exec(), 2);
    EXPECT_EQ(e.field(QStringLiteral("SUPERFICIE")).asDouble(), 20.5);
    db::Query d(db, QStringLiteral("DELETE FROM ELEMENTI WHERE IDVANO = :V"));
    d.bind(QStringLiteral("V"), 99);
    EXPECT_EQ(d.exec(), 1);
    EXPECT_EQ(e.recordCount(), 3);
    // a hostile value is only a value
    d.bind(QStringLiteral("V"), QStringLiteral("1 OR 1=1"));
    // The same query runs again with a new value. The text is compared whole with IDVANO and
    // equals none, so nothing is deleted.
    EXPECT_EQ(d.exec(), 0);
    EXPECT_THROW(db::Query(db, QStringLiteral("SELEC * FROM ELEMENTI")).open(), db::Error);
    db::Query missing(db, QStringLiteral("SELECT * FROM ELEMENTI WHERE IDVANO = :V"));
    // Binding a name the statement lacks must not throw here; the error is expected at open, with
    // V still without a value.
    missing.bind(QStringLiteral("X"), 1);
    EXPECT_THROW(missing.open(), db::Error);
}

TEST_F(QueryTest, SelectIntoMemoryKeepsSourceDefinitionsAlsoFromAnAttachedArchive)
{
    QTemporaryDir archiveDir;
    auto archive = db::Database::openFolder(archiveDir.path(), db::Database::Mode::Create);
    archive->createTable(QStringLiteral("MATERIALI"), {{QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}},
                                                       db::fString(QStringLiteral("CODICE"), 12), {QStringLiteral("LAMBDA"), FieldType::BCD, 3, {}}});
    db::Table m(archive, QStringLiteral("MATERIALI"));
    m.open();
    m.appendRecord({QVariant(), QStringLiteral("MAT.001"), 0.7});
    m.appendRecord({QVariant(), QStringLiteral("MAT.002"), 0.035});

    db::Query q(archive, QStringLiteral("SELECT CODICE, LAMBDA FROM MATERIALI WHERE LAMBDA < :L"));
    q.bind(QStringLiteral("L"), 0.5);
    // Only 0.035 is below 0.5, so one row is copied.
    EXPECT_EQ(q.selectInto(QStringLiteral("MATMEM")), 1);
    auto mem = db::Database::memory();
    const auto defs = mem->fieldDefs(QStringLiteral("MATMEM"));
    ASSERT_EQ(defs.size(), 2u);
    // The copy keeps the length of 12 and the three decimals of the source fields, though it was
    // made from a query's result.
    EXPECT_EQ(defs[0], db::fString(QStringLiteral("CODICE"), 12));
    EXPECT_EQ(defs[1], (db::FieldDef{QStringLiteral("LAMBDA"), FieldType::BCD, 3, {}}));

    db->attach(*archive, QStringLiteral("ARCHIVIO"));
    db::Query x(db, QStringLiteral("SELECT E.IDUNICO, M.CODICE FROM ELEMENTI E, ARCHIVIO.MATERIALI M, MEMORY.MATMEM K "
                                   "WHERE M.CODICE = K.CODICE ORDER BY E.IDUNICO"));
    x.open();
    // Nothing ties E to the other two tables, so each of the four elements pairs with the one
    // material in both M and K.
    EXPECT_EQ(x.recordCount(), 4);
    EXPECT_EQ(x.field(QStringLiteral("CODICE")).asString(), QStringLiteral("MAT.002"));
    // Closed before the detach, because SQLite refuses to detach a database that a statement is
    // still reading.
    x.close();
    db->detach(QStringLiteral("ARCHIVIO"));
    mem->dropTable(QStringLiteral("MATMEM"));
}

TEST_F(QueryTest, CopyQueryToMemoryWithADescendingPrimaryIndexReplacingTheOldTable)
{
    db::Query q(db, QStringLiteral("SELECT IDUNICO, ORDINE, DESCRIZIONE FROM EDIFICIO WHERE PADRE = 1"));
    q.open();
    // The second run finds the table of the first and must replace it, not fail or add to its
    // rows.
    for (int run = 0; run < 2; ++run) {  // called again on every recalculation
        db::copyQueryToMemory(q, QStringLiteral("COPIA_TEST"), QStringLiteral("IDUNICO;ORDINE"), true);
        auto mem = db::Database::memory();
        const auto ix = mem->indexDefs(QStringLiteral("COPIA_TEST"));
        ASSERT_EQ(ix.size(), 1u);
        EXPECT_EQ(ix[0], (db::IndexDef{QStringLiteral("Primary"), QStringLiteral("IDUNICO;ORDINE"), true, true, true}));
        db::Table t(mem, QStringLiteral("COPIA_TEST"));
        t.open();
        // The index begins with IDUNICO and descends, so the children of row 1 come out from the
        // highest number down.
        EXPECT_EQ(ids(t), (V{6, 3, 2}));
    }
    db::Database::memory()->dropTable(QStringLiteral("COPIA_TEST"));
}

// Texts are bound in place and a column's text read again is shared: every row must still read
// exactly what was written, whatever its neighbour held.
TEST_F(QueryTest, TextsBoundAndReadBackRowByRowKeepEveryValue)
{
    db->exec(QStringLiteral("CREATE TABLE TESTI (A TEXT, B TEXT)"));
    // Neighbours are chosen to be confused: equal texts, texts of one length that differ in the
    // last letter, and a null between two empty texts.
    const QList<QVariant> valori{QStringLiteral("Gen"), QStringLiteral("Gen"), QStringLiteral("Feb"),
                                 QStringLiteral("Fex"), QStringLiteral("città"), QStringLiteral("cittb"),
                                 QString(""), QVariant(), QString(""), QStringLiteral("Una descrizione più lunga di quindici caratteri")};
    db::Statement &scrivi = db->cached(QStringLiteral("INSERT INTO TESTI (A, B) VALUES (?, ?)"));
    for (const QVariant &v : valori) {
        // Lives for one row, so the statement is released and ready for new values at each turn.
        db::StatementUse uso(scrivi);
        scrivi.bind(1, QStringLiteral("provvisorio"));
        scrivi.bind(1, v);  // bound again before the reset: the last value counts
        scrivi.bind(2, v.isValid() ? QVariant(v.toString() + QStringLiteral("!")) : QVariant());
        scrivi.step();
    }
    db::Statement &leggi = db->cached(QStringLiteral("SELECT A, B FROM TESTI ORDER BY rowid"));
    db::StatementUse uso(leggi);
    for (const QVariant &atteso : valori) {
        ASSERT_TRUE(leggi.step());
        const QVariant a = leggi.column(0), b = leggi.column(1);
        EXPECT_EQ(a.isValid(), atteso.isValid());
        EXPECT_EQ(a.toString(), atteso.toString());
        // QString treats null and empty as equal, so the comparison above cannot tell them apart;
        // this one requires that a written empty text comes back empty and not null.
        EXPECT_EQ(a.toString().isNull(), atteso.toString().isNull() && !atteso.isValid());
        EXPECT_EQ(b.toString(), atteso.isValid() ? atteso.toString() + QStringLiteral("!") : QString());
    }
    EXPECT_FALSE(leggi.step());
}
