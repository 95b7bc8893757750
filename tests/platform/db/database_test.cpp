#include "fixture.h"

#include <QFile>

using db::FieldType;
using V = std::vector<qint64>;

TEST(DatabaseOpen, MissingFolderOrFileIsAClearError)
{
    QTemporaryDir dir;
    try {
        db::Database::openFolder(dir.filePath(QStringLiteral("manca")));
        FAIL() << "opened a missing database";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Open);
        EXPECT_TRUE(e.message().contains(QStringLiteral("non esiste")));
    }
}

TEST(DatabaseOpen, CorruptFileIsRefused)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("TABELLE.DB")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    try {
        db::Database::openFolder(dir.path());
        FAIL() << "opened a corrupt database";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("non è un database valido"))) << e.message().toStdString();
    }
}

TEST_F(DbTest, SameFolderSharesOneDatabaseAndNewFilesCarryTheFormatVersion)
{
    EXPECT_EQ(db::Database::openFolder(dir.path() + QStringLiteral("/")).get(), db.get());
    EXPECT_EQ(db->formatVersion(), db::Database::kFormatVersion);
    EXPECT_EQ(db::Database::open(QStringLiteral("\\MEMORY")).get(), db::Database::memory().get());
}

TEST_F(DbTest, FieldAndIndexDefinitionsReadBackAsCreated)
{
    const std::vector<db::FieldDef> fields = {
        {QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}},   {QStringLiteral("CODICE"), FieldType::String, 10, {}},
        {QStringLiteral("N"), FieldType::SmallInt, 0, {}},        {QStringLiteral("I"), FieldType::Integer, 0, {}},
        {QStringLiteral("B"), FieldType::Boolean, 0, {}},         {QStringLiteral("F"), FieldType::Float, 0, {}},
        {QStringLiteral("D2"), FieldType::BCD, 2, {}},            {QStringLiteral("D4"), FieldType::BCD, 4, {}},
        {QStringLiteral("GIORNO"), FieldType::Date, 0, {}},       {QStringLiteral("ORA"), FieldType::Time, 0, {}},
        {QStringLiteral("QUANDO"), FieldType::DateTime, 0, {}},   {QStringLiteral("NOTE"), FieldType::Memo, 0, {}},
        {QStringLiteral("RTF"), FieldType::FmtMemo, 0, {}},       {QStringLiteral("FOTO"), FieldType::Graphic, 0, {}},
        {QStringLiteral("DATI"), FieldType::Blob, 0, {}},         {QStringLiteral("EPI-LIM"), FieldType::Float, 0, {}},
    };
    const std::vector<db::IndexDef> indexes = {
        {QString(), QStringLiteral("CODICE;IDUNICO"), true, true, false},
        {QStringLiteral("CodiceIndex"), QStringLiteral("CODICE"), false, false, false},
        {QStringLiteral("IndiceIndex"), QStringLiteral("I;N;IDUNICO"), false, true, false},
        {QStringLiteral("DiscIndex"), QStringLiteral("F;I"), false, false, true},
    };
    db->createTable(QStringLiteral("11300-1-2013-Prospetto20"), fields, indexes);
    EXPECT_TRUE(db->tableExists(QStringLiteral("11300-1-2013-PROSPETTO20")));
    EXPECT_EQ(db->fieldDefs(QStringLiteral("11300-1-2013-prospetto20")), fields);
    EXPECT_EQ(db->indexDefs(QStringLiteral("11300-1-2013-Prospetto20")), indexes);
    EXPECT_EQ(db->tables(), QStringList{QStringLiteral("11300-1-2013-Prospetto20")});
}

TEST_F(DbTest, CreatingAnExistingTableOrABadDefinitionFails)
{
    makeTree();
    EXPECT_THROW(db->createTable(QStringLiteral("edificio"), {db::fString(QStringLiteral("A"), 2)}), db::Error);
    EXPECT_THROW(db->createTable(QStringLiteral("X"), {}), db::Error);
    EXPECT_THROW(db->createTable(QStringLiteral("X"), {db::fString(QStringLiteral("A"), 2), db::fString(QStringLiteral("a"), 3)}), db::Error);
    EXPECT_THROW(db->createTable(QStringLiteral("X"), {db::fString(QStringLiteral("A"), 2)},
                                 {{QString(), QStringLiteral("B"), true, true, false}}), db::Error);
    EXPECT_FALSE(db->tableExists(QStringLiteral("X")));  // a failed creation leaves nothing behind
}

TEST_F(DbTest, DropRenameEmptyAndCopy)
{
    makeTree();
    db->renameTable(QStringLiteral("EDIFICIO"), QStringLiteral("EDIFICIO2"));
    EXPECT_FALSE(db->tableExists(QStringLiteral("EDIFICIO")));
    EXPECT_EQ(db->indexDefs(QStringLiteral("EDIFICIO2")).size(), 2u);
    EXPECT_EQ(db->rowCount(QStringLiteral("EDIFICIO2")), 6);

    QTemporaryDir other;
    auto target = db::Database::openFolder(other.path(), db::Database::Mode::Create);
    db::Database::copyTable(*db, QStringLiteral("EDIFICIO2"), *target, QStringLiteral("EDIFICIO"));
    EXPECT_EQ(target->fieldDefs(QStringLiteral("EDIFICIO")), db->fieldDefs(QStringLiteral("EDIFICIO2")));
    EXPECT_EQ(target->indexDefs(QStringLiteral("EDIFICIO")), db->indexDefs(QStringLiteral("EDIFICIO2")));
    EXPECT_EQ(target->rowCount(QStringLiteral("EDIFICIO")), 6);
    EXPECT_THROW(db::Database::copyTable(*db, QStringLiteral("EDIFICIO2"), *target, QStringLiteral("EDIFICIO")), db::Error);

    // the copy keeps numbering after the source's last key
    db::Table t(target, QStringLiteral("EDIFICIO"));
    t.open();
    t.append();
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 7);

    db->emptyTable(QStringLiteral("EDIFICIO2"));
    EXPECT_EQ(db->rowCount(QStringLiteral("EDIFICIO2")), 0);
    db->dropTable(QStringLiteral("edificio2"));
    EXPECT_FALSE(db->tableExists(QStringLiteral("EDIFICIO2")));
    EXPECT_THROW(db->dropTable(QStringLiteral("EDIFICIO2")), db::Error);
    EXPECT_FALSE(db->dropTableIfExists(QStringLiteral("EDIFICIO2")));
}

TEST_F(DbTest, RestructureKeepsRowsAndNumbering)
{
    makeTree();
    {
        db::Table t(db, QStringLiteral("EDIFICIO"));
        t.setIndexName(QStringLiteral("CodIndex"));
        t.open();
        t.last();
        t.remove();  // key 6 is gone and must not come back
    }
    auto fields = db->fieldDefs(QStringLiteral("EDIFICIO"));
    fields[4].size = 5;                                       // DESCRIZIONE shrinks
    fields[5].size = 0;                                       // VOLUME to no decimals
    fields[3] = {QStringLiteral("TIPOELEMENTO"), FieldType::String, 4, QStringLiteral("TIPO")}; // renamed and retyped
    fields.erase(fields.begin() + 6);                         // RISCALDATA removed
    fields.push_back({QStringLiteral("NUOVO"), FieldType::Float, 0, {}});
    db->restructure(QStringLiteral("EDIFICIO"), fields);

    EXPECT_EQ(db->fieldDefs(QStringLiteral("EDIFICIO")), fields);
    EXPECT_EQ(db->indexDefs(QStringLiteral("EDIFICIO")).size(), 2u);
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.setIndexName(QStringLiteral("CodIndex"));
    t.open();
    EXPECT_EQ(t.recordCount(), 5);
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), 5));
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Bagno"));
    EXPECT_EQ(t.field(QStringLiteral("TIPOELEMENTO")).asString(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("VOLUME")).asDouble(), 13.0);  // 12.5 rounds away from zero
    EXPECT_TRUE(t.field(QStringLiteral("NUOVO")).isNull());
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), 4));
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Cucin"));
    t.append();
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 7);
}

TEST_F(DbTest, RestructureCanReplaceIndexes)
{
    makeTree();
    db->restructure(QStringLiteral("EDIFICIO"), db->fieldDefs(QStringLiteral("EDIFICIO")),
                    std::vector<db::IndexDef>{{QStringLiteral("DescrizioneIndex"), QStringLiteral("DESCRIZIONE"), false, false, false}});
    const auto ix = db->indexDefs(QStringLiteral("EDIFICIO"));
    ASSERT_EQ(ix.size(), 1u);
    EXPECT_EQ(ix[0].name, QStringLiteral("DescrizioneIndex"));
    EXPECT_EQ(db->rowCount(QStringLiteral("EDIFICIO")), 6);
}

TEST(MemoryDatabase, IsSharedByEveryUserAndVisibleToFolderSql)
{
    auto mem = db::Database::memory();
    mem->dropTableIfExists(QStringLiteral("PROVA_MEM"));
    mem->createTable(QStringLiteral("PROVA_MEM"), {{QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}}, db::fString(QStringLiteral("T"), 5)});
    db::Table a(db::Database::open(QStringLiteral("MEMORY")), QStringLiteral("PROVA_MEM"));
    a.open();
    a.appendRecord({QVariant(), QStringLiteral("uno")});
    EXPECT_EQ(mem->rowCount(QStringLiteral("prova_mem")), 1);
    EXPECT_TRUE(mem->tables().contains(QStringLiteral("PROVA_MEM")));
    // a cursor stays usable while other tables are made, changed and dropped
    mem->createTable(QStringLiteral("PROVA_ALTRA"), {db::fString(QStringLiteral("X"), 3)});
    mem->dropTable(QStringLiteral("PROVA_ALTRA"));
    a.first();
    EXPECT_EQ(a.field(QStringLiteral("T")).asString(), QStringLiteral("uno"));
    a.close();
    auto fields = mem->fieldDefs(QStringLiteral("PROVA_MEM"));
    fields.push_back({QStringLiteral("AGGIUNTO"), FieldType::BCD, 2, {}});
    mem->restructure(QStringLiteral("PROVA_MEM"), fields);
    a.open();
    EXPECT_EQ(a.field(QStringLiteral("T")).asString(), QStringLiteral("uno"));
    EXPECT_TRUE(a.field(QStringLiteral("AGGIUNTO")).isNull());
    a.appendRecord({QVariant(), QStringLiteral("due"), 1.005});
    EXPECT_EQ(a.field(QStringLiteral("IDUNICO")).asInteger(), 2);
    EXPECT_DOUBLE_EQ(a.field(QStringLiteral("AGGIUNTO")).asDouble(), 1.01);
    a.close();
    mem->dropTable(QStringLiteral("PROVA_MEM"));
}

TEST_F(DbTest, AFailedCommitRollsBackAndNothingStaysLocked)
{
    auto mem = db::Database::memory();
    mem->dropTableIfExists(QStringLiteral("PROVA_BLOCCO"));
    mem->createTable(QStringLiteral("PROVA_BLOCCO"), {{QStringLiteral("N"), FieldType::Integer, 0, {}}});
    db::Table m(mem, QStringLiteral("PROVA_BLOCCO"));
    m.open();
    m.appendRecord({1});
    {
        // MEMORY's own connection reads inside a transaction, so it holds a read lock on MEMORY
        db::Database::Transaction reading(*mem);
        EXPECT_EQ(m.recordCount(), 1);
        db::Database::Transaction t(*db);
        db::Query(db, QStringLiteral("INSERT INTO MEMORY.PROVA_BLOCCO (N) VALUES (2)")).exec();
        EXPECT_THROW(t.commit(), db::Error);  // COMMIT cannot take MEMORY while it is read
        reading.commit();
    }
    EXPECT_EQ(mem->rowCount(QStringLiteral("PROVA_BLOCCO")), 1);  // the insert was rolled back
    // the connection is free: another folder attaches MEMORY, and both write it again
    QTemporaryDir other;
    auto second = db::Database::openFolder(other.path(), db::Database::Mode::Create);
    db::Query(second, QStringLiteral("INSERT INTO MEMORY.PROVA_BLOCCO (N) VALUES (3)")).exec();
    db::Query(db, QStringLiteral("INSERT INTO MEMORY.PROVA_BLOCCO (N) VALUES (4)")).exec();
    m.appendRecord({5});
    EXPECT_EQ(mem->rowCount(QStringLiteral("PROVA_BLOCCO")), 4);
    m.close();
    mem->dropTable(QStringLiteral("PROVA_BLOCCO"));
}

TEST_F(DbTest, FolderTransactionsMixedWithMemoryWorkOrFailCleanly)
{
    makeTree();
    auto mem = db::Database::memory();
    mem->dropTableIfExists(QStringLiteral("PROVA_MISTA"));
    mem->createTable(QStringLiteral("PROVA_MISTA"), {{QStringLiteral("N"), FieldType::Integer, 0, {}}});
    db::Table m(mem, QStringLiteral("PROVA_MISTA"));
    m.open();
    auto result = std::make_unique<db::Query>(db, QStringLiteral("SELECT IDUNICO FROM EDIFICIO"));
    result->open();
    {
        db::Database::Transaction t(*db);
        db::Query(db, QStringLiteral("UPDATE EDIFICIO SET TIPO = 4 WHERE IDUNICO = 1")).exec();
        // folder SQL reads and writes MEMORY inside the transaction
        db::Query(db, QStringLiteral("INSERT INTO MEMORY.PROVA_MISTA (N) SELECT IDUNICO FROM EDIFICIO")).exec();
        // MEMORY through its own connection meanwhile (a query result, a cursor): each works,
        // or fails at once with an error, and leaves nothing behind
        try {
            db::Query count(db, QStringLiteral("SELECT count(*) AS N FROM MEMORY.PROVA_MISTA"));
            EXPECT_EQ(count.open().field(QStringLiteral("N")).asInteger(), 6);
        } catch (const db::Error &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("locked"))) << e.message().toStdString();
        }
        try {
            m.appendRecord({7});
        } catch (const db::Error &) {
            EXPECT_EQ(m.state(), db::State::Browse);
        }
        // a query result dropped while MEMORY is locked does not throw from its destructor
        EXPECT_NO_THROW(result.reset());
        t.commit();
    }
    m.appendRecord({8});
    EXPECT_GE(mem->rowCount(QStringLiteral("PROVA_MISTA")), 7);
    db::Table e(db, QStringLiteral("EDIFICIO"));
    e.open();
    EXPECT_EQ(e.field(QStringLiteral("TIPO")).asInteger(), 4);
    QTemporaryDir other;
    EXPECT_NO_THROW(db::Database::openFolder(other.path(), db::Database::Mode::Create));
    m.close();
    mem->dropTable(QStringLiteral("PROVA_MISTA"));
}

TEST_F(DbTest, RestructuringTextToNumbersNullsWhatIsNoNumber)
{
    db->createTable(QStringLiteral("CONV"), {db::fString(QStringLiteral("S"), 10), db::fString(QStringLiteral("T"), 10)});
    db::Table t(db, QStringLiteral("CONV"));
    t.open();
    const std::vector<std::pair<QString, QVariant>> cases = {
        {QStringLiteral("x7"), QVariant()}, {QStringLiteral("12"), 12}, {QStringLiteral(" 7,6"), 8},
        {QStringLiteral("-3.4"), -3}, {QString(""), QVariant()}, {QStringLiteral("7x"), QVariant()}};
    for (const auto &c : cases)
        t.appendRecord({c.first, c.first});
    t.close();
    db->restructure(QStringLiteral("CONV"), {{QStringLiteral("S"), FieldType::Integer, 0, {}}, {QStringLiteral("T"), FieldType::BCD, 1, {}}});
    t.open();
    size_t i = 0;
    for (t.first(); !t.eof(); t.next(), ++i) {
        SCOPED_TRACE(cases[i].first.toStdString());
        EXPECT_EQ(t.field(QStringLiteral("S")).isNull(), cases[i].second.isNull());
        EXPECT_EQ(t.field(QStringLiteral("S")).asInteger(), cases[i].second.toLongLong());
        EXPECT_EQ(t.field(QStringLiteral("T")).isNull(), cases[i].second.isNull());
    }
    EXPECT_EQ(i, cases.size());
    t.locate(QStringLiteral("S"), 8);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("T")).asDouble(), 7.6);
}
