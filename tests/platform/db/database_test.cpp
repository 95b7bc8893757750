#include "fixture.h"

#include "platform/db/copia_database.h"
#include "platform/db/statement.h"
#include "platform/db/values.h"

#include <QFile>
#include <QRegularExpression>
#include <sqlite3.h>

#include <cmath>
#include <limits>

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

// While a KeepOpen lives a folder let go is not closed: the check of a table and the open that
// follows share one connection; once it ends, the folder closes with its last user.
TEST(DatabaseOpen, KeepOpenHoldsTheFoldersOpenedUntilItEnds)
{
    QTemporaryDir dir;
    db::Database::openFolder(dir.path(), db::Database::Mode::Create)->createTable(QStringLiteral("T"), {db::fField(QStringLiteral("N"), db::FieldType::Integer)});
    std::weak_ptr<db::Database> visto;
    {
        const db::Database::KeepOpen aperti;
        EXPECT_TRUE(db::Database::folderHasTable(dir.path(), QStringLiteral("T")));
        {
            const db::Database::KeepOpen interno;  // nested: the outer one decides
            visto = db::Database::openFolder(dir.path());
        }
        EXPECT_FALSE(visto.expired());
        EXPECT_EQ(db::Database::openFolder(dir.path()).get(), visto.lock().get());
    }
    EXPECT_TRUE(visto.expired());
    std::weak_ptr<db::Database> dopo = db::Database::openFolder(dir.path());
    EXPECT_TRUE(dopo.expired());  // without one, a database let go closes at once
}

// The lines before the technical detail, which the user reads, with no English word of SQLite's.
void ExpectItalianFirstLines(const QString &message)
{
    const qsizetype detail = message.indexOf(QStringLiteral("\nDettaglio tecnico: "));
    ASSERT_GT(detail, 0) << message.toStdString();
    EXPECT_GT(message.size(), detail + 20) << message.toStdString();  // SQLite's text follows
    const QString shown = message.left(detail);
    static const QRegularExpression english(
        QStringLiteral("\\b(is|not|the|of|malformed|disk|image|unable|error|locked|such|corrupt|encrypted)\\b"));
    EXPECT_FALSE(english.match(shown).hasMatch()) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QLatin1Char('('))) << shown.toStdString();
}

TEST(DatabaseOpen, DamagedFilesAreRefusedInItalian)
{
    // not a database at all, and a database whose pages were overwritten after its header
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("TABELLE.DB")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    try {
        db::Database::openFolder(dir.path());
        FAIL() << "opened a corrupt database";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Open);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Il file \"%1\" non è un database valido o è danneggiato")
                                               .arg(f.fileName())))
            << e.message().toStdString();
        ExpectItalianFirstLines(e.message());
    }

    QTemporaryDir other;
    {
        auto d = db::Database::openFolder(other.path(), db::Database::Mode::Create);
        d->createTable(QStringLiteral("T"), {db::fString(QStringLiteral("S"), 200)});
        db::Table t(d, QStringLiteral("T"));
        t.open();
        for (int i = 0; i < 200; ++i)
            t.appendRecord({QString(150, QLatin1Char('a' + i % 26))});
        t.close();
        d->checkpoint();
    }
    QFile g(other.filePath(QStringLiteral("TABELLE.DB")));
    ASSERT_TRUE(g.open(QIODevice::ReadWrite));
    ASSERT_GT(g.size(), 4 * 4096);
    g.seek(2 * 4096);
    g.write(QByteArray(2 * 4096, char(0x5a)));
    g.close();
    try {
        auto d = db::Database::openFolder(other.path());
        db::Table t(d, QStringLiteral("T"));
        t.open();
        for (t.first(); !t.eof(); t.next())
            t.field(QStringLiteral("S")).asString();
        FAIL() << "read a damaged database";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Open);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Il database è danneggiato o non è un database valido")))
            << e.message().toStdString();
        ExpectItalianFirstLines(e.message());
    }
}

TEST_F(DbTest, SqlErrorsShowTheProgramsTextAndSqlitesAsDetail)
{
    makeTree();
    const struct {
        const char *sql, *first;
    } cases[] = {{"SELECT * FROM NESSUNA", "Errore del database nell'esecuzione di un'istruzione SQL"},
                 {"CREATE UNIQUE INDEX U ON EDIFICIO (TIPO)", "Violazione di chiave: un'altra riga ha già gli stessi valori della chiave"}};
    for (const auto &c : cases) {
        try {
            db::Query(db, QLatin1String(c.sql)).exec();
            ADD_FAILURE() << c.sql;
        } catch (const db::Error &e) {
            const QStringList lines = e.message().split(QLatin1Char('\n'));
            ASSERT_EQ(lines.size(), 3) << e.message().toStdString();
            EXPECT_EQ(lines[0], QString::fromUtf8(c.first));
            EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Dettaglio tecnico: "))) << lines[1].toStdString();
            EXPECT_EQ(lines[2], QStringLiteral("Istruzione: ") + QLatin1String(c.sql));
            ExpectItalianFirstLines(e.message());
        }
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

// Tables made by other SQL (another program, an older tool) than this layer writes: bare names,
// defaults, constraints, an index on a bare column; and a name with a quote in it. Their
// definitions read as SQL declares them.
TEST_F(DbTest, DefinitionsWrittenByOtherSqlReadAsDeclared)
{
    const struct {
        const char *sql;
        std::vector<db::FieldDef> fields;
        std::vector<db::IndexDef> indexes;
    } cases[] = {
        {"CREATE TABLE A (x integer primary key autoincrement, y float, z varchar ( 12 )); CREATE INDEX \"A$ix$Zeta\" ON A (z)",
         {{QStringLiteral("x"), FieldType::AutoInc, 0, {}}, {QStringLiteral("y"), FieldType::Float, 0, {}},
          {QStringLiteral("z"), FieldType::String, 12, {}}},
         {{QStringLiteral("Zeta"), QStringLiteral("z"), false, false, false}}},
        {"CREATE TABLE \"B\" (\"N\" INTEGER DEFAULT 5, \"P\" BCD(2) NOT NULL, \"Q\" TEXT)",
         {{QStringLiteral("N"), FieldType::Integer, 0, {}}, {QStringLiteral("P"), FieldType::BCD, 2, {}},
          {QStringLiteral("Q"), FieldType::Memo, 0, {}}},
         {}},
        {"CREATE TABLE \"C\" (\"A\"\"B\" INTEGER, \"D\" VARCHAR(3)); CREATE INDEX \"C$ix$Giu\" ON \"C\" (\"D\" DESC, \"A\"\"B\")",
         {{QStringLiteral("A\"B"), FieldType::Integer, 0, {}}, {QStringLiteral("D"), FieldType::String, 3, {}}},
         {{QStringLiteral("Giu"), QStringLiteral("D;A\"B"), false, false, true}}},
        {"CREATE TABLE \"E\" (\"K\" INTEGER, \"V\" FLOAT, UNIQUE (\"V\")); CREATE UNIQUE INDEX \"E$pk$\" ON \"E\" (\"K\")",
         {{QStringLiteral("K"), FieldType::Integer, 0, {}}, {QStringLiteral("V"), FieldType::Float, 0, {}}},
         {{QString(), QStringLiteral("K"), true, true, false}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        db::Query(db, QString::fromUtf8(c.sql).section(QLatin1Char(';'), 0, 0)).exec();
        if (const QString index = QString::fromUtf8(c.sql).section(QLatin1Char(';'), 1).trimmed(); !index.isEmpty())
            db::Query(db, index).exec();
        const QString table = QString::fromUtf8(c.sql).section(QLatin1Char(' '), 2, 2).remove(QLatin1Char('"'));
        EXPECT_EQ(db->fieldDefs(table), c.fields);
        EXPECT_EQ(db->indexDefs(table), c.indexes);
    }
    // A default of the table is in the new row the cursor shows.
    db::Table b(db, QStringLiteral("B"));
    b.open();
    b.append();
    b.field(QStringLiteral("P")).setDouble(1.25);
    b.post();
    EXPECT_EQ(b.field(QStringLiteral("N")).asInteger(), 5);
}

// Another program changes a table's definition while this one holds it: a field added, a trigger
// that writes into new rows. The cursors opened afterwards see them.
TEST_F(DbTest, ADefinitionChangedByAnotherProgramIsReadAgain)
{
    db->createTable(QStringLiteral("T"), {{QStringLiteral("A"), FieldType::Integer, 0, {}}, {QStringLiteral("S"), FieldType::String, 10, {}}});
    ASSERT_EQ(db->fieldDefs(QStringLiteral("T")).size(), 2u);
    sqlite3 *altro = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db->filePath().toUtf8().constData(), &altro, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(altro,
                           "ALTER TABLE T ADD COLUMN \"NOTA\" VARCHAR(7);"
                           "CREATE TRIGGER segna AFTER INSERT ON T BEGIN UPDATE T SET S = 'scritto' WHERE rowid = new.rowid; END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(altro);
    const std::vector<db::FieldDef> attesi = {{QStringLiteral("A"), FieldType::Integer, 0, {}},
                                             {QStringLiteral("S"), FieldType::String, 10, {}},
                                             {QStringLiteral("NOTA"), FieldType::String, 7, {}}};
    EXPECT_EQ(db->fieldDefs(QStringLiteral("T")), attesi);
    db::Table t(db, QStringLiteral("T"));
    t.open();
    t.append();
    t.field(QStringLiteral("A")).setInteger(1);
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("S")).asString(), QStringLiteral("scritto"));  // the trigger's, read back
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

TEST_F(DbTest, CopyIntoAFolderHoldsTheLastWritesAndRefusesAnExistingDatabase)
{
    makeTree();
    // a write still in the log only: a copy of the file alone would lose it
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.open();
    t.append();
    t.field(QStringLiteral("VOLUME")).setDouble(77);
    t.post();
    ASSERT_GT(QFileInfo(dir.filePath(QStringLiteral("TABELLE.DB-wal"))).size(), 0);

    QTemporaryDir other;
    const QString copia = other.filePath(QStringLiteral("INT3"));
    db::CopiaDatabaseInCartella(*db, copia);
    {
        auto d = db::Database::openFolder(copia);
        EXPECT_EQ(d->formatVersion(), db->formatVersion());
        EXPECT_EQ(d->indexDefs(QStringLiteral("EDIFICIO")), db->indexDefs(QStringLiteral("EDIFICIO")));
        db::Table c(d, QStringLiteral("EDIFICIO"));
        c.open();
        EXPECT_EQ(c.recordCount(), 7);
        EXPECT_TRUE(c.locate(QStringLiteral("VOLUME"), 77.0));
        // the copy numbers on after the source's last key
        c.append();
        c.post();
        EXPECT_EQ(c.field(QStringLiteral("IDUNICO")).asInteger(), 8);
        // a database in the folder, or the source itself, is never overwritten
        EXPECT_THROW(db::CopiaDatabaseInCartella(*db, copia), db::Error);
        EXPECT_THROW(db::CopiaDatabaseInCartella(*db, dir.path()), db::Error);
    }
    EXPECT_THROW(db::CopiaDatabaseInCartella(*db::Database::memory(), other.filePath(QStringLiteral("M"))), db::Error);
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

// What a restructure leaves of the fields it keeps: every row under its own rowid, every value
// with the storage class and bytes it had (a text of digits stays a text, a real of many digits
// stays that real, a large integer stays exact), through a table without an AutoInc key.
TEST_F(DbTest, RestructureKeepsEveryStoredValueAndRowid)
{
    db->createTable(QStringLiteral("GREZZI"), {db::fString(QStringLiteral("S"), 10), db::fField(QStringLiteral("I"), FieldType::Integer),
                                               db::fField(QStringLiteral("F"), FieldType::Float), db::fField(QStringLiteral("M"), FieldType::Memo)});
    db->exec(QStringLiteral("INSERT INTO main.GREZZI (rowid, S, I, F, M) VALUES "
                            "(2, '007', 9007199254740993, 0.30000000000000004, x'00ff'), "
                            "(5, '1e3', NULL, -1e-300, 'testo'), (9, NULL, -7, 12.0, '')"));
    const auto dump = [&] {
        db::Statement s(db->handle(), QStringLiteral("SELECT rowid, typeof(S), quote(S), typeof(I), quote(I), typeof(F), "
                                                     "quote(F), typeof(M), quote(M) FROM main.GREZZI ORDER BY rowid"));
        QStringList righe;
        while (s.step()) {
            QStringList r;
            for (int i = 0; i < 9; ++i)
                r << s.column(i).toString();
            righe << r.join(QLatin1Char('|'));
        }
        return righe;
    };
    const QStringList prima = dump();
    ASSERT_EQ(prima.size(), 3);
    auto fields = db->fieldDefs(QStringLiteral("GREZZI"));
    fields.push_back(db::fField(QStringLiteral("NUOVO"), FieldType::Integer));
    db->restructure(QStringLiteral("GREZZI"), fields);
    EXPECT_EQ(dump(), prima);
    EXPECT_EQ(db->fieldDefs(QStringLiteral("GREZZI")), fields);
    EXPECT_EQ(db->tables().filter(QStringLiteral("GREZZI")), QStringList{QStringLiteral("GREZZI")});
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

// Inside a folder's transaction, folder SQL reads and writes MEMORY (so that connection holds
// MEMORY's lock); MEMORY's own work meanwhile (query results, cursors, tables made and dropped,
// SQL on MEMORY, MEMORY's transactions) goes through the same connection: everything commits
// together, or rolls back together.
TEST_F(DbTest, FolderTransactionsCarryMemoryWorkAndCommitOrRollBackWithIt)
{
    makeTree();
    auto mem = db::Database::memory();
    mem->dropTableIfExists(QStringLiteral("PROVA_MISTA"));
    mem->createTable(QStringLiteral("PROVA_MISTA"), {{QStringLiteral("N"), FieldType::Integer, 0, {}}});
    db::Table m(mem, QStringLiteral("PROVA_MISTA"));
    m.open();
    m.appendRecord({100});  // a cursor of MEMORY that keeps its statements from before
    auto before = std::make_unique<db::Query>(db, QStringLiteral("SELECT IDUNICO FROM EDIFICIO"));
    before->open();
    const auto count = [&](const QString &sql) {
        db::Query q(db, sql);
        return q.open().field(QStringLiteral("N")).asInteger();
    };
    const auto work = [&](int tipo, int extra) {
        db::Query(db, QStringLiteral("UPDATE EDIFICIO SET TIPO = %1 WHERE IDUNICO = 1").arg(tipo)).exec();
        db::Query(db, QStringLiteral("INSERT INTO MEMORY.PROVA_MISTA (N) SELECT IDUNICO FROM EDIFICIO")).exec();
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) AS N FROM MEMORY.PROVA_MISTA")), 7);
        m.appendRecord({extra});
        m.last();
        EXPECT_EQ(m.field(QStringLiteral("N")).asInteger(), extra);
        EXPECT_EQ(m.recordCount(), 8);
        // a MEMORY table made and written by SQL, read back by a cursor
        db::Query(mem, QStringLiteral("CREATE TABLE MEMORY.PROVA_SQL (N INTEGER)")).exec();
        db::Query(db, QStringLiteral("INSERT INTO MEMORY.PROVA_SQL SELECT N FROM MEMORY.PROVA_MISTA WHERE N < 5")).exec();
        db::Table sql(mem, QStringLiteral("PROVA_SQL"));
        sql.open();
        EXPECT_EQ(sql.recordCount(), 4);
        {
            db::Database::Transaction own(*mem);  // joins the folder's
            mem->createTable(QStringLiteral("PROVA_TABELLA"), {{QStringLiteral("X"), FieldType::Integer, 0, {}}});
            db::Table t(mem, QStringLiteral("PROVA_TABELLA"));
            t.open();
            t.appendRecord({tipo});
            own.commit();
        }
        db::Query into(db, QStringLiteral("SELECT TIPO FROM EDIFICIO WHERE IDUNICO = 1"));
        EXPECT_EQ(into.selectInto(QStringLiteral("PROVA_INTO")), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT TIPO AS N FROM MEMORY.PROVA_INTO")), tipo);
        before.reset();  // a query result dropped meanwhile
    };
    {
        db::Database::Transaction t(*db);
        work(4, 70);
        t.commit();
    }
    EXPECT_EQ(mem->rowCount(QStringLiteral("PROVA_MISTA")), 8);
    EXPECT_EQ(mem->rowCount(QStringLiteral("PROVA_SQL")), 4);
    EXPECT_EQ(mem->rowCount(QStringLiteral("PROVA_TABELLA")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT TIPO AS N FROM EDIFICIO WHERE IDUNICO = 1")), 4);
    m.appendRecord({101});  // MEMORY's own connection again, with the cursor's statements
    EXPECT_EQ(m.recordCount(), 9);

    for (const char *t : {"PROVA_SQL", "PROVA_TABELLA", "PROVA_INTO"})
        mem->dropTable(QLatin1String(t));
    before = std::make_unique<db::Query>(db, QStringLiteral("SELECT IDUNICO FROM EDIFICIO"));
    before->open();
    db::Query(mem, QStringLiteral("DELETE FROM MEMORY.PROVA_MISTA WHERE N <> 100")).exec();
    m.refresh();
    {
        db::Database::Transaction t(*db);
        work(6, 71);
    }  // rolled back: the folder's rows and MEMORY's alike
    EXPECT_EQ(count(QStringLiteral("SELECT TIPO AS N FROM EDIFICIO WHERE IDUNICO = 1")), 4);
    EXPECT_EQ(mem->rowCount(QStringLiteral("PROVA_MISTA")), 1);
    for (const char *t : {"PROVA_SQL", "PROVA_TABELLA", "PROVA_INTO"})
        EXPECT_FALSE(mem->tableExists(QLatin1String(t))) << t;
    m.refresh();
    m.first();
    EXPECT_EQ(m.field(QStringLiteral("N")).asInteger(), 100);
    m.appendRecord({102});
    EXPECT_EQ(m.recordCount(), 2);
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

// A transaction that holds the write lock from its start takes it on its own database alone:
// a folder opened meanwhile (a package unpacked by an upgrade step) still reaches MEMORY.
TEST_F(DbTest, AWriteLockedTransactionLetsOtherFoldersOpenMeanwhile)
{
    makeTree();
    {
        db::Database::Transaction t(*db, 1000);
        QTemporaryDir other;
        db::DatabasePtr altro;
        ASSERT_NO_THROW(altro = db::Database::openFolder(other.path(), db::Database::Mode::Create));
        altro->createTable(QStringLiteral("ALTRA"), {{QStringLiteral("N"), FieldType::Integer, 0, {}}});
        db::Query(db, QStringLiteral("UPDATE EDIFICIO SET TIPO = 9 WHERE IDUNICO = 1")).exec();
        EXPECT_EQ(db->formatVersion(), db::Database::kFormatVersion);
    }  // rolled back
    db::Query q(db, QStringLiteral("SELECT TIPO FROM EDIFICIO WHERE IDUNICO = 1"));
    EXPECT_NE(q.open().field(QStringLiteral("TIPO")).asInteger(), 9);
}

// A savepoint inside a transaction undoes its own part alone; outside any, it is the
// transaction. Transactions begun inside it join it.
TEST_F(DbTest, SavepointsUndoOnlyTheirOwnPart)
{
    makeTree();
    const auto tipo = [&](int id) {
        db::Query q(db, QStringLiteral("SELECT TIPO FROM EDIFICIO WHERE IDUNICO = %1").arg(id));
        return q.open().field(QStringLiteral("TIPO")).asInteger();
    };
    const auto scrivi = [&](int id, int valore) {
        db::Query(db, QStringLiteral("UPDATE EDIFICIO SET TIPO = %1 WHERE IDUNICO = %2").arg(valore).arg(id)).exec();
    };
    const qint64 prima1 = tipo(1), prima2 = tipo(2);
    {
        db::Database::Transaction esterna(*db);
        scrivi(1, 41);
        {
            db::Database::Savepoint parte(*db);
            scrivi(2, 42);
            {
                db::Database::Transaction interna(*db);  // joins the savepoint
                scrivi(3, 43);
                interna.commit();
            }
        }  // not committed: its part goes
        EXPECT_EQ(tipo(1), 41);
        EXPECT_EQ(tipo(2), prima2);
        {
            db::Database::Savepoint parte(*db);
            scrivi(2, 52);
            parte.commit();
        }
        esterna.commit();
    }
    EXPECT_EQ(tipo(1), 41);
    EXPECT_EQ(tipo(2), 52);
    EXPECT_FALSE(db->inTransaction());
    {
        db::Database::Savepoint sola(*db);  // no transaction open: it is the transaction
        EXPECT_TRUE(db->inTransaction());
        scrivi(1, prima1);
    }
    EXPECT_EQ(tipo(1), 41);
    EXPECT_FALSE(db->inTransaction());
}

// A rule that the document's database holds of its own (a trigger, a check) refuses a write as
// the database's refusal, not as a key of this program; a unique index still reads as a key.
TEST_F(DbTest, ARuleOfTheDatabaseItselfIsARefusalNotAKeyViolation)
{
    makeTree();
    db->exec(QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE ON EDIFICIO BEGIN SELECT RAISE(ABORT, 'no'); END"));
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.open();
    t.edit();
    t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Altro"));
    try {
        t.post();
        FAIL() << "a refused update was posted";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Refused);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Il database ha rifiutato la modifica: una sua regola interna "
                                                          "(trigger o vincolo) non la ammette\n")))
            << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("Violazione di chiave"))) << e.message().toStdString();
    }
    EXPECT_EQ(t.state(), db::State::Edit);  // the edit stays for the user to mend or cancel
    t.cancel();
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Edificio"));
}

// Stored values at the ends of what the database holds (a damaged or hostile document's):
// compared, read and written over without undefined behaviour.
TEST_F(DbTest, ExtremeStoredNumbersReadAndWriteWithoutOverflow)
{
    db->createTable(QStringLiteral("E"), {{QStringLiteral("I"), FieldType::Integer, 0, {}}, {QStringLiteral("F"), FieldType::Float, 0, {}},
                                          {QStringLiteral("D"), FieldType::BCD, 2, {}}});
    db->exec(QStringLiteral("INSERT INTO E (I, F, D) VALUES (-9223372036854775808, -9223372036854775808, -9223372036854775808), "
                            "(1e300, 9e999, -9e999), (9007199254740993, 9007199254740993, -9007199254740993)"));
    db::Table t(db, QStringLiteral("E"));
    t.open();
    t.first();
    EXPECT_EQ(t.field(QStringLiteral("I")).asInteger(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(t.field(QStringLiteral("F")).asDouble(), -9223372036854775808.0);
    // Writing a double over the lowest integer (kept as an integer by the numeric column of a
    // BCD field) compares the two, and stores the double.
    t.edit();
    t.field(QStringLiteral("F")).setDouble(-9223372036854775808.0);
    t.field(QStringLiteral("D")).setDouble(-9223372036854775808.0);
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("F")).asDouble(), -9223372036854775808.0);
    EXPECT_EQ(t.field(QStringLiteral("D")).asDouble(), -9223372036854775808.0);
    t.edit();
    t.field(QStringLiteral("D")).setDouble(12.5);
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("D")).asDouble(), 12.5);
    t.next();
    EXPECT_EQ(t.field(QStringLiteral("I")).asInteger(), std::numeric_limits<qint64>::max());  // held at the end
    EXPECT_TRUE(std::isinf(t.field(QStringLiteral("F")).asDouble()));
    // An infinite value is refused as a number that is none, naming no table or field.
    t.edit();
    try {
        t.field(QStringLiteral("F")).setDouble(std::numeric_limits<double>::infinity());
        FAIL() << "stored an infinite number";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::NotFinite);
        EXPECT_EQ(e.message(), QStringLiteral("Il valore \"inf\" non è un numero finito e non può essere registrato"));
    }
    EXPECT_THROW(t.field(QStringLiteral("D")).setValue(std::nan("")), db::Error);
    t.field(QStringLiteral("F")).setDouble(1.5);
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("F")).asDouble(), 1.5);
    t.next();
    // beyond 2^53 an integer and a double are never taken for the same stored value
    t.edit();
    t.field(QStringLiteral("F")).setDouble(9007199254740992.0);
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("F")).asDouble(), 9007199254740992.0);
}

TEST(StoredValues, NumbersCompareByValueWithinTheExactIntegersOfADouble)
{
    const qlonglong minimo = std::numeric_limits<qlonglong>::min(), massimo = std::numeric_limits<qlonglong>::max();
    const qlonglong esatto = qlonglong(1) << 53;
    const struct {
        QVariant a, b;
        bool uguali;
    } casi[] = {
        {qlonglong(5), 5.0, true},
        {5.0, qlonglong(5), true},
        {qlonglong(5), 5.5, false},
        {minimo, double(minimo), false},  // the lowest integer: no magnitude to take
        {double(minimo), minimo, false},
        {massimo, double(massimo), false},
        {esatto - 1, double(esatto - 1), true},
        {-(esatto - 1), double(-(esatto - 1)), true},
        {esatto, double(esatto), false},
        {-esatto, double(-esatto), false},
        {minimo, minimo, true},
        {QStringLiteral("5"), qlonglong(5), false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(db::sameStored(c.a, c.b), c.uguali) << c.a.toString().toStdString() << " " << c.b.toString().toStdString();
}

// The digest of what a folder holds changes with a write through a cursor, through SQL and
// through another program's connection to the file, not with reads, and comes back when the
// values do.
TEST_F(DbTest, TheContentDigestFollowsTheRowsWhoeverWritesThem)
{
    makeTree();
    const QByteArray prima = db->contentDigest();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.open();
    for (t.first(); !t.eof(); t.next())
        t.field(QStringLiteral("VOLUME")).asDouble();
    EXPECT_EQ(db->contentDigest(), prima);

    t.first();
    const double volume = t.field(QStringLiteral("VOLUME")).asDouble();
    t.edit();
    t.field(QStringLiteral("VOLUME")).setDouble(volume + 1);
    t.post();
    EXPECT_NE(db->contentDigest(), prima);
    db::Query q(db, QStringLiteral("UPDATE EDIFICIO SET VOLUME = ?1 WHERE IDUNICO = ?2"));
    q.bind(1, volume);
    q.bind(2, t.field(QStringLiteral("IDUNICO")).asInteger());
    q.exec();
    EXPECT_EQ(db->contentDigest(), prima);

    // another program: a connection of its own on the same file
    sqlite3 *altro = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db->filePath().toUtf8().constData(), &altro, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(altro, "UPDATE EDIFICIO SET VOLUME = VOLUME + 2", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(altro);
    EXPECT_NE(db->contentDigest(), prima);
}
