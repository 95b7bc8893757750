/*
 * Runs filter texts against small in-memory expectations: a text is set on an open table,
 * filtering is switched on, and the ids of the rows left are compared with a fixed list. One test
 * covers the accepted grammar, one checks that quoted values stay plain data, and one checks the
 * errors for texts that do not parse or that name an unknown column. The tests share the STR rows
 * built in the set-up, so changing a row there can change expected ids in several cases.
 */
#include "fixture.h"

#include "platform/db/filter.h"

using V = std::vector<qint64>;

class FilterTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the steps below already use db.
        DbTest::SetUp();
        makeTree();
        // EPI-LIM has a hyphen in its name on purpose: the filters below must write it in double
        // quotes or square brackets.
        db->createTable(QStringLiteral("STR"), {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}},
                                                db::fString(QStringLiteral("CODICESTRUTTURA"), 20),
                                                {QStringLiteral("ESCLUDIDAVERIFICHE"), db::FieldType::Boolean, 0, {}},
                                                {QStringLiteral("TIPO"), db::FieldType::Integer, 0, {}},
                                                db::fString(QStringLiteral("DESCRIZIONEBREVE"), 60),
                                                {QStringLiteral("IDZONA"), db::FieldType::Integer, 0, {}},
                                                {QStringLiteral("IDIMPIANTO"), db::FieldType::Integer, 0, {}},
                                                {QStringLiteral("EPI-LIM"), db::FieldType::Float, 0, {}}});
        db::Table t(db, QStringLiteral("STR"));
        t.open();
        // The null first value leaves IDUNICO to the auto-increment, so the four rows get ids 1 to
        // 4 in the order they are appended, and the expected lists rely on that. Rows 1 and 2
        // share a code but differ in the Boolean, the plant and the letter case of the
        // description.
        t.appendRecord({QVariant(), QStringLiteral("STR.001"), false, 0, QStringLiteral("Serramenti in legno"), -1, 4, 1.5});
        t.appendRecord({QVariant(), QStringLiteral("STR.001"), true, 0, QStringLiteral("serramenti pvc"), -1, 5, 2.5});
        // This row carries the apostrophe and the nulls in ESCLUDIDAVERIFICHE and EPI-LIM that the
        // quoting and null cases need.
        t.appendRecord({QVariant(), QStringLiteral("O'NEIL"), QVariant(), 1, QStringLiteral("Muro"), 3, 4, QVariant()});
        t.appendRecord({QVariant(), QStringLiteral("STR.002"), false, 1, QStringLiteral("Città"), -1, 4, 3.0});
    }

    V filtered(const QString &table, const QString &filter)
    {
        db::Table t(db, table);
        // The order of the ids matters, since vectors are compared element by element; EDIFICIO is
        // read through CodIndex, other tables with an empty index name.
        t.setIndexName(table == QLatin1String("EDIFICIO") ? QStringLiteral("CodIndex") : QString());
        t.open();
        t.setFilter(filter);
        t.setFiltered(true);
        return ids(t);
    }
};

TEST_F(FilterTest, ExpressionsOfTheProgram)
{
    // Expected ids are traced from the rows: IDZONA=-1 keeps 1, 2 and 4, then IDIMPIANTO=4 drops
    // 2, giving {1, 4}. Note that = NULL matches a null field here, unlike standard SQL, so
    // "EPI-LIM" = NULL finds row 3.
    struct Case { const char *table; QString filter; V expected; };
    const Case cases[] = {
        {"EDIFICIO", QStringLiteral("TIPO = 1 OR TIPO = 9"), {2, 3, 6}},
        {"EDIFICIO", QStringLiteral("TIPO = 10 or TIPO =1"), {2, 3}},
        {"EDIFICIO", QStringLiteral("PADRE>0"), {2, 3, 4, 5, 6}},
        {"EDIFICIO", QStringLiteral("RISCALDATA"), {2, 3}},
        {"EDIFICIO", QStringLiteral("RISCALDATA = True"), {2, 3}},
        {"EDIFICIO", QStringLiteral("NOT RISCALDATA"), {4, 6}},            // null is neither true nor false
        {"EDIFICIO", QStringLiteral("RISCALDATA IS NULL"), {1, 5}},
        {"EDIFICIO", QStringLiteral("TIPO IN (0, 9)"), {1, 6}},
        {"EDIFICIO", QStringLiteral("VOLUME BETWEEN 12.5 AND 80"), {4, 5, 6}},
        {"EDIFICIO", QStringLiteral("IDUNICO<0 AND (ORDINE>7 OR ORDINE<0)"), {}},
        {"EDIFICIO", QStringLiteral("VOLUME / 2 >= 150 AND -TIPO < 0"), {2, 3}},
        {"STR", QStringLiteral("IDZONA=-1 AND IDIMPIANTO=") + QString::number(4), {1, 4}},
        {"STR", QStringLiteral("CODICESTRUTTURA=") + db::filterQuote(QStringLiteral("STR.001")) + QStringLiteral(" AND NOT ESCLUDIDAVERIFICHE"), {1}},
        {"STR", QStringLiteral("TIPO=0 AND UPPER(DESCRIZIONEBREVE) LIKE '%SERRAMENTI%'"), {1, 2}},
        {"STR", QStringLiteral("DESCRIZIONEBREVE LIKE '%serramenti%'"), {2}},  // LIKE minds letter case
        {"STR", QStringLiteral("UPPER(DESCRIZIONEBREVE) = 'CITTÀ'"), {4}},
        {"STR", QStringLiteral("DESCRIZIONEBREVE NOT LIKE 'S%'"), {2, 3, 4}},
        {"STR", QStringLiteral("CODICESTRUTTURA = 'O''NEIL'"), {3}},
        {"STR", QStringLiteral("\"EPI-LIM\" > 2 AND [EPI-LIM] < 3"), {2}},
        {"STR", QStringLiteral("\"EPI-LIM\" = NULL"), {3}},
        {"STR", QString(), {1, 2, 3, 4}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed filter text tells which
    // case failed.
    for (const auto &c : cases)
        EXPECT_EQ(filtered(QLatin1String(c.table), c.filter), c.expected) << c.filter.toStdString();
}

TEST_F(FilterTest, AQuotedValueNeverChangesWhatTheFilterDoes)
{
    for (const QString &hostile : {QStringLiteral("x' OR '1'='1"), QStringLiteral("'; DROP TABLE STR; --"), QStringLiteral("\" OR 1=1 --")}) {
        EXPECT_EQ(filtered(QStringLiteral("STR"), QStringLiteral("CODICESTRUTTURA=") + db::filterQuote(hostile)), V{}) << hostile.toStdString();
        db::Table t(db, QStringLiteral("STR"));
        t.open();
        // locate takes the raw value, with no filterQuote, and must find nothing either.
        EXPECT_FALSE(t.locate(QStringLiteral("CODICESTRUTTURA"), hostile));
    }
    EXPECT_TRUE(db->tableExists(QStringLiteral("STR")));
    // A positive match is needed too: the empty results above would also come from quoting that
    // never matched anything.
    EXPECT_EQ(filtered(QStringLiteral("STR"), QStringLiteral("CODICESTRUTTURA=") + db::filterQuote(QStringLiteral("O'NEIL"))), V{3});
}

TEST_F(FilterTest, BadTextsAreReportedWithTheText)
{
    const QString bad[] = {QStringLiteral("TIPO = "), QStringLiteral("TIPO = 'aperto"), QStringLiteral("(TIPO = 1"),
                           QStringLiteral("TIPO == 1"), QStringLiteral("TIPO = 1 AND"), QStringLiteral("TIPO # 2"),
                           QStringLiteral("TIPO IS 3")};
    // parse gets no table, so these texts must fail on syntax alone, such as a missing operand, an
    // open string or an unclosed bracket.
    for (const QString &text : bad) {
        try {
            db::FilterExpression::parse(text);
            ADD_FAILURE() << "parsed: " << text.toStdString();
        } catch (const db::Error &e) {
            EXPECT_EQ(e.kind(), db::Error::Kind::Filter);
            EXPECT_TRUE(e.message().contains(text)) << e.message().toStdString();
        }
    }
    db::Table t(db, QStringLiteral("STR"));
    t.open();
    try {
        // The syntax is valid here; the column is what STR lacks. The error must come from
        // setFilter itself, before filtering is switched on, and name both column and table.
        t.setFilter(QStringLiteral("MANCANTE = 1"));
        FAIL();
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("MANCANTE")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("STR")));
    }
}
