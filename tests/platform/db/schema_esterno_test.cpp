// A database that comes from outside the program: what its schema holds besides this layer's
// tables is removed, no statement of it runs past the time limit, no English reason of SQLite's
// reaches the user, and a database opened only to be read gets nothing made beside it.

#include "fixture.h"

#include "platform/db/foreign_objects.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace {

QStringList Schema(db::Database &d)
{
    db::Query q(d.shared_from_this(), QStringLiteral("SELECT type || ' ' || name AS R FROM sqlite_master ORDER BY type, name"));
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(QStringLiteral("R")).asString();
    return out;
}

// Every trigger, view, index of another form, table rule and SQLite's statistics go; what this
// layer wrote stays, rows included, and a table of another form keeps its fields and rows.
TEST_F(DbTest, WhatTheSchemaHoldsBesidesTheTablesIsRemovedAndNamed)
{
    makeTree();
    db->createTable(QStringLiteral("ZONE"), {{QStringLiteral("ID"), db::FieldType::Integer, 0, {}},
                                             {QStringLiteral("NOME"), db::FieldType::String, 20, {}}},
                    {{QStringLiteral("PER_NOME"), QStringLiteral("NOME")}});
    db->exec(QStringLiteral("INSERT INTO ZONE (ID, NOME) VALUES (1, 'a'), (2, 'b')"));
    db->exec(QStringLiteral("CREATE TABLE REGOLE (\"X\" INTEGER CHECK (X < 10), \"Y\" VARCHAR(5) DEFAULT 'z')"));
    db->exec(QStringLiteral("INSERT INTO REGOLE (X) VALUES (3)"));
    db->exec(QStringLiteral("CREATE TRIGGER scrive AFTER UPDATE ON ZONE BEGIN UPDATE ZONE SET NOME = 'x'; END"));
    db->exec(QStringLiteral("CREATE VIEW tutte AS SELECT * FROM ZONE"));
    db->exec(QStringLiteral("CREATE INDEX altro ON ZONE (ID DESC)"));
    db->exec(QStringLiteral("CREATE INDEX \"ZONE$ix$FINTO\" ON ZONE (abs(ID))"));  // this layer's name, not its form
    db->exec(QStringLiteral("ANALYZE"));
    const QStringList before = Schema(*db);

    const QStringList removed = db::removeForeignObjects(*db);
    const QStringList expected = {QStringLiteral("il trigger \"scrive\" della tabella \"ZONE\""),
                                  QStringLiteral("la vista \"tutte\""),
                                  QStringLiteral("le regole della tabella \"REGOLE\" (vincoli, valori predefiniti o campi calcolati)"),
                                  QStringLiteral("l'indice \"altro\" della tabella \"ZONE\""),
                                  QStringLiteral("l'indice \"ZONE$ix$FINTO\" della tabella \"ZONE\""),
                                  QStringLiteral("le statistiche di SQLite (\"sqlite_stat1\")")};
    for (const QString &e : expected)
        EXPECT_TRUE(removed.contains(e)) << e.toStdString() << "\n" << removed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(removed.size(), expected.size()) << removed.join(QLatin1Char('\n')).toStdString();

    const QStringList after = Schema(*db);
    EXPECT_TRUE(after.contains(QStringLiteral("index ZONE$ix$PER_NOME")));
    for (const char *gone : {"trigger scrive", "view tutte", "index altro", "index ZONE$ix$FINTO", "table sqlite_stat1"})
        EXPECT_FALSE(after.contains(QLatin1String(gone))) << gone;
    for (const QString &row : before)
        if (row.startsWith(QLatin1String("table ")) && row != QLatin1String("table sqlite_stat1"))
            EXPECT_TRUE(after.contains(row)) << row.toStdString();
    EXPECT_EQ(db->rowCount(QStringLiteral("ZONE")), 2);
    // the rule no longer refuses, the row and its fields are as they were
    db->exec(QStringLiteral("UPDATE REGOLE SET X = 50"));
    db->exec(QStringLiteral("INSERT INTO REGOLE (X) VALUES (4)"));
    db::Table regole(db, QStringLiteral("REGOLE"));
    regole.open();
    EXPECT_EQ(regole.recordCount(), 2);
    EXPECT_EQ(regole.field(QStringLiteral("X")).asInteger(), 50);
    EXPECT_EQ(regole.field(QStringLiteral("Y")).asString(), QStringLiteral("z"));  // as it was stored
    regole.last();
    EXPECT_TRUE(regole.field(QStringLiteral("Y")).isNull());  // no default any more
    ASSERT_EQ(db->fieldDefs(QStringLiteral("REGOLE")).size(), 2u);
    EXPECT_EQ(db->fieldDefs(QStringLiteral("REGOLE"))[1].size, 5);
    regole.close();
    // a second pass finds nothing
    EXPECT_TRUE(db::removeForeignObjects(*db).isEmpty());
}

// A statement that would never end is interrupted at the limit (set short for this test
// program), said as a damaged database, and the connection goes on.
TEST_F(DbTest, AStatementPastTheTimeLimitIsInterruptedAndSaidDamaged)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("QV_DB_STATEMENT_LIMIT_MS"));
    makeTree();
    try {
        db::Query(db, QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c"))
            .exec();
        FAIL() << "an endless statement ended";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::TimedOut);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Il database della cartella \"%1\" è danneggiato: una sua istruzione "
                                                          "non è terminata entro ").arg(QDir::toNativeSeparators(dir.path()))))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Dettaglio tecnico: istruzione interrotta"))) << e.message().toStdString();
    }
    EXPECT_EQ(db->rowCount(QStringLiteral("EDIFICIO")), 6);
    // the schema is not trusted
    int trusted = -1;
    sqlite3_db_config(db->handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
    EXPECT_EQ(trusted, 0);
}

// SQLite's reason said in Italian, with the names it gives kept.
TEST_F(DbTest, SqlitesReasonIsSaidInItalian)
{
    makeTree();
    db->exec(QStringLiteral("CREATE TABLE OBBLIGO (\"A\" INTEGER NOT NULL)"));
    db->exec(QStringLiteral("CREATE UNIQUE INDEX U ON EDIFICIO (IDUNICO)"));
    const struct {
        const char *sql, *detail;
    } cases[] = {
        {"SELECT * FROM NESSUNA", "tabella inesistente: NESSUNA"},
        {"SELECT NESSUNO FROM EDIFICIO", "campo inesistente: NESSUNO"},
        {"SELEC 1", "errore di sintassi vicino a \"SELEC\""},
        {"INSERT INTO OBBLIGO (A) VALUES (NULL)", "valore obbligatorio mancante: OBBLIGO.A"},
        {"INSERT INTO EDIFICIO (IDUNICO) SELECT IDUNICO FROM EDIFICIO", "valore di chiave già presente: EDIFICIO.IDUNICO"},
        {"CREATE TABLE OBBLIGO (B INTEGER)", "la tabella OBBLIGO esiste già"},
    };
    static const QRegularExpression english(QStringLiteral("\\b(no|such|table|column|near|syntax|error|constraint|failed|"
                                                           "already|exists|unique)\\b"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            db::Query(db, QLatin1String(c.sql)).exec();
            ADD_FAILURE() << "not refused";
        } catch (const db::Error &e) {
            const QString detail = e.message().section(QLatin1Char('\n'), 1, 1);
            EXPECT_EQ(detail, QStringLiteral("Dettaglio tecnico: ") + QString::fromUtf8(c.detail));
            EXPECT_FALSE(english.match(detail).hasMatch()) << detail.toStdString();
        }
    }
}

// A folder below a root declared only read: read as usual, a write refused in Italian, and no
// log or shared memory made beside its file.
TEST(DatabaseReadOnly, AFolderOnlyReadGetsNothingMadeBesideIt)
{
    QTemporaryDir dir;
    const QString cartella = dir.filePath(QStringLiteral("archivi/ARCHIVI2015"));
    {
        const auto d = db::Database::openFolder(cartella, db::Database::Mode::Create);
        d->createTable(QStringLiteral("COMUNI"), {{QStringLiteral("NOME"), db::FieldType::String, 30, {}}});
        d->exec(QStringLiteral("INSERT INTO COMUNI (NOME) VALUES ('Aosta')"));
        d->checkpoint();
    }
    for (const char *beside : {"-wal", "-shm"})
        QFile::remove(QDir(cartella).filePath(db::Database::kFileName + QLatin1String(beside)));
    db::Database::readOnlyBelow(dir.filePath(QStringLiteral("archivi")));
    const QStringList before = QDir(cartella).entryList(QDir::Files | QDir::Hidden);
    {
        const auto d = db::Database::openFolder(cartella);
        EXPECT_TRUE(d->isReadOnly());
        db::Table t(d, QStringLiteral("COMUNI"));
        t.open();
        EXPECT_EQ(t.field(QStringLiteral("NOME")).asString(), QStringLiteral("Aosta"));
        try {
            d->exec(QStringLiteral("DELETE FROM COMUNI"));
            ADD_FAILURE() << "a database only read was written";
        } catch (const db::Error &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Il database non può essere modificato"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("Dettaglio tecnico: il database è in sola lettura")))
                << e.message().toStdString();
        }
        EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::Hidden), before);
    }
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::Hidden), before);
}

} // namespace
