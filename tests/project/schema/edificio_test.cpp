/*
 * Checks the tree table in a folder and in memory, using one helper for the rows that a new tree
 * must hold. The helper walks the rows in index order, which is the reverse of the order in which
 * they were appended. The in-memory case also compares the layout with the golden file.
 */
#include "schema_fixture.h"

#include "golden.h"
#include "platform/db/table.h"
#include "project/schema/edificio.h"

namespace {

class EdificioTest : public SchemaTest {};

// The two top nodes, in the order of the primary index (PADRE, ORDINE): plant, building.
void expectInitialNodes(const db::DatabasePtr &database)
{
    // No index is named, so the rows come in primary order, where ORDINE 0 puts the plant ahead of
    // the building with ORDINE 1.
    db::Table t(database, QStringLiteral("EDIFICIO"));
    t.open();
    ASSERT_EQ(t.recordCount(), 2);

    t.first();
    EXPECT_EQ(t.field("TIPO").asInteger(), 10);
    EXPECT_EQ(t.field("DESCRIZIONEBREVE").asString(), QStringLiteral("Impianto"));
    EXPECT_EQ(t.field("ORDINE").asInteger(), 0);
    EXPECT_EQ(t.field("ICONA").asInteger(), 10);
    EXPECT_DOUBLE_EQ(t.field("VELOCITAPOMPA").asDouble(), 0.6);
    EXPECT_DOUBLE_EQ(t.field("RFC_T_ACQUAIN").asDouble(), 22);
    EXPECT_DOUBLE_EQ(t.field("RFC_ETAMM_ETA2TO7").asDouble(), 1);
    for (const char *f : {"RFC_ETAMM_ETA2", "RFC_ETAMM_ETA7"})
        EXPECT_DOUBLE_EQ(t.field(f).asDouble(), 1) << f;
    EXPECT_FALSE(t.field("RFC_UTA").isNull());
    EXPECT_FALSE(t.field("RFC_UTA").asBool());
    EXPECT_TRUE(t.field("CALCOLOTERMINALI").asBool());
    EXPECT_TRUE(t.field("TEMPERATURAINTERNA").isNull());
    // Kept for the comparison after the move, because the fields then read the building's row.
    const qint64 plantKey = t.field("IDUNICO").asInteger();

    t.next();
    EXPECT_EQ(t.field("TIPO").asInteger(), 0);
    EXPECT_EQ(t.field("DESCRIZIONEBREVE").asString(), QStringLiteral("Edificio"));
    EXPECT_EQ(t.field("PADRE").asInteger(), 0);
    EXPECT_EQ(t.field("ORDINE").asInteger(), 1);
    EXPECT_EQ(t.field("ICONA").asInteger(), 0);
    EXPECT_TRUE(t.field("METODO_ETAD").isNull());
    EXPECT_LT(t.field("IDUNICO").asInteger(), plantKey);  // appended first
}

TEST_F(EdificioTest, NewTreeHoldsTheBuildingAndThePlant)
{
    schema::CreaTabellaEDIFICIO(folder());
    expectInitialNodes(folderDb());
}

TEST_F(EdificioTest, InMemoryTreeHasTheSameLayoutAndNodes)
{
    // The clipboard of project items makes its EDIFICIO in MEMORY.
    schema::CreaTabellaEDIFICIO(QStringLiteral("MEMORY"));
    const auto memory = db::Database::memory();
    // The golden file is used as it stands, so EDIFICIO keeps in memory the same key type as in a
    // folder, unlike the element tables, whose key becomes a plain Integer there.
    EXPECT_TRUE(matchesGolden(*memory, QStringLiteral("EDIFICIO"), readGolden(QStringLiteral("EDIFICIO"))));
    expectInitialNodes(memory);
}

} // namespace
