/*
 * Checks the helpers that post pending edits, copy a query into the memory database, copy fields
 * between records and find a field by code. Besides the results, the tests pin what must stay
 * untouched: closed tables, the target's own key, fields the source lacks and the cursor after a
 * failed search.
 */
#include "common/table_routines.h"
#include "common/tree_fixture.h"

#include "platform/db/owner.h"

namespace {

using db::FieldType;

TEST_F(AlberoTest, PostsOnlyAPendingEdit)
{
    PostaSeInModifica(*albero);  // browsing: nothing
    EXPECT_EQ(albero->state(), db::State::Browse);
    albero->edit();
    albero->field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Villa"));
    PostaSeInModifica(*albero);
    EXPECT_EQ(albero->state(), db::State::Browse);
    // Reads the row again, so the next check sees the stored value and not an edit buffer.
    albero->refresh();
    EXPECT_EQ(albero->field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Villa"));

    // A table that was never opened must be left closed, not opened in order to post.
    db::Table chiusa(db, QStringLiteral("EDIFICIO"));
    PostaSeInModifica(chiusa);
    EXPECT_FALSE(chiusa.active());
}

TEST_F(AlberoTest, PostsEveryOpenTableOfTheOwner)
{
    // Declared before its tables, so it is destroyed after them. The three tables cover the
    // possible states: one with a pending append, one browsing, one closed.
    db::TableOwner finestra;
    db::Table a(db, QStringLiteral("EDIFICIO"), &finestra), b(db, QStringLiteral("EDIFICIO"), &finestra),
        chiusa(db, QStringLiteral("EDIFICIO"), &finestra);
    a.open();
    b.open();
    a.append();
    a.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Nuova"));
    PostaTabelleAperte(finestra, true);
    EXPECT_FALSE(a.editing());
    EXPECT_FALSE(chiusa.active());
    b.refresh();
    // The six rows of the tree plus the posted one, seen from another cursor.
    EXPECT_EQ(b.recordCount(), 7);
}

TEST_F(AlberoTest, QueryCopiedIntoMemoryAndDropped)
{
    const QString nome = QStringLiteral("COPIA_ALBERO_TEST");
    db::Query q(db, QStringLiteral("SELECT IDUNICO, ORDINE, DESCRIZIONE FROM EDIFICIO WHERE PADRE = 1"));
    q.open();
    CopiaQueryInMemoria(q, nome, QStringLiteral("IDUNICO;ORDINE"), true);
    // Three rows are expected below, not six: the second copy replaces the first and does not
    // append to it.
    CopiaQueryInMemoria(q, nome, QStringLiteral("IDUNICO;ORDINE"), true);  // again: replaced
    // The copy is found through this call, not through the fixture's folder database, so it does
    // not vanish with the test folder and is dropped explicitly below.
    const db::DatabasePtr mem = db::Database::memory();
    ASSERT_TRUE(mem->tableExists(nome));
    EXPECT_EQ(mem->rowCount(nome), 3);
    const std::vector<db::IndexDef> indici = mem->indexDefs(nome);
    ASSERT_EQ(indici.size(), 1u);
    EXPECT_EQ(indici[0].fields, QStringLiteral("IDUNICO;ORDINE"));
    EXPECT_TRUE(indici[0].primary);
    EXPECT_TRUE(indici[0].descending);
    // The third selected column keeps its type and its size of 40.
    EXPECT_EQ(mem->fieldDefs(nome)[2], (db::FieldDef{QStringLiteral("DESCRIZIONE"), FieldType::String, 40, {}}));

    CancellaTabellaMemoria(nome);
    EXPECT_FALSE(mem->tableExists(nome));
    CancellaTabellaMemoria(nome);  // missing: nothing
}

TEST_F(AlberoTest, RecordCopyKeepsTheTargetsKey)
{
    // IDUNICO exists in both tables but is generated here; NOTE exists only here. These are the
    // two cases the copy must treat differently.
    db->createTable(QStringLiteral("COPIA"), {{QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}},
                                              {QStringLiteral("DESCRIZIONE"), FieldType::String, 40, {}},
                                              {QStringLiteral("TEMPERATURAINTERNA"), FieldType::Float, 0, {}},
                                              {QStringLiteral("NOTE"), FieldType::String, 20, {}}});
    db::Table copia(db, QStringLiteral("COPIA"));
    copia.open();
    // The null key lets the table assign 1.
    copia.appendRecord({QVariant(), QStringLiteral("vuota"), QVariant(), QStringLiteral("mia")});

    ASSERT_TRUE(albero->locate(QStringLiteral("IDUNICO"), 6));
    // True appends a new row. Its key is the next one of the target, 2, not the garage's 6.
    CopiaCampiRecord(*albero, copia, true);
    EXPECT_EQ(copia.state(), db::State::Browse);
    EXPECT_EQ(copia.recordCount(), 2);
    EXPECT_EQ(copia.field(QStringLiteral("IDUNICO")).asInteger(), 2);
    EXPECT_EQ(copia.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Garage"));
    EXPECT_EQ(copia.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble(), 15.0);

    // onto the current row: nulls are copied too, fields the source lacks are kept
    copia.first();
    // Row 4 has no temperature, so copying it shows whether a null overwrites the target's value.
    ASSERT_TRUE(albero->locate(QStringLiteral("IDUNICO"), 4));
    CopiaCampiRecord(*albero, copia, false);
    EXPECT_EQ(copia.recordCount(), 2);
    EXPECT_EQ(copia.field(QStringLiteral("IDUNICO")).asInteger(), 1);
    EXPECT_EQ(copia.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Cucina"));
    EXPECT_TRUE(copia.field(QStringLiteral("TEMPERATURAINTERNA")).isNull());
    EXPECT_EQ(copia.field(QStringLiteral("NOTE")).asString(), QStringLiteral("mia"));
}

TEST_F(AlberoTest, FieldByCode)
{
    db->createTable(QStringLiteral("MATERIALI"), {{QStringLiteral("CODICE"), FieldType::String, 10, {}},
                                                  {QStringLiteral("CONDUTTIVITAUTILE"), FieldType::Float, 0, {}}});
    db::Table materiali(db, QStringLiteral("MATERIALI"));
    materiali.open();
    materiali.appendRecord({QStringLiteral("MAT.001"), 0.9});
    materiali.appendRecord({QStringLiteral("MAT.002"), 0.04});
    materiali.first();

    // On success the cursor stays on the row found, as the record number shows.
    const std::optional<db::Field> campo = TrovaCampoPerCodice(materiali, QStringLiteral("MAT.002"), QStringLiteral("CONDUTTIVITAUTILE"));
    ASSERT_TRUE(campo);
    EXPECT_EQ(campo->asDouble(), 0.04);
    EXPECT_EQ(materiali.recNo(), 2);

    // Back to row 1, so that a failed search that moved the cursor would be noticed.
    materiali.first();
    EXPECT_FALSE(TrovaCampoPerCodice(materiali, QStringLiteral("MAT.999"), QStringLiteral("CONDUTTIVITAUTILE")));
    EXPECT_EQ(materiali.recNo(), 1);  // stays where it was
}

} // namespace
