// Behaviour of the creators beyond their layouts: keys, twins and initial rows.

#include "schema_fixture.h"

#include "platform/db/table.h"
#include "project/schema/certificati.h"
#include "project/schema/elementi.h"
#include "project/schema/impianti.h"
#include "project/schema/raccomandazioni.h"

namespace {

class CreatoriTest : public SchemaTest {};

// Counts the fields of the current row that hold a value, so the cursor must stand on a row. A
// test that compares the count with the fields it has checked also catches an initial value in a
// field it never names.
int nonNullFields(db::Table &t)
{
    int n = 0;
    for (int i = 0; i < t.fieldCount(); ++i)
        n += t.field(i).isNull() ? 0 : 1;
    return n;
}

// Looks the key up by its name IDUNICO in the layout the database reports. A table without that
// field gives Unknown, which equals neither of the two types the tests expect, so a missing key
// fails the comparison too.
db::FieldType keyType(const db::Database &database, const QString &table)
{
    for (const db::FieldDef &f : database.fieldDefs(table))
        if (f.name == QLatin1String("IDUNICO"))
            return f.type;
    return db::FieldType::Unknown;
}

TEST_F(CreatoriTest, OnlyTheExactMemoryNameGivesThePlainIntegerKey)
{
    const struct {
        const char *directory;
        db::FieldType key;
    } cases[] = {
        {"MEMORY", db::FieldType::Integer},
        {"memory", db::FieldType::AutoInc},
        {"\\MEMORY", db::FieldType::AutoInc},
    };
    const auto memory = db::Database::memory();
    // All three spellings lead to the same in-memory database, but of these just the exact
    // capitals switch the key to a plain Integer. With "memory" the table is still made there, and
    // IDUNICO stays AutoInc.
    for (const auto &c : cases) {
        schema::CreaTabellaELEMENTI(QLatin1String(c.directory), true);
        schema::CreaTabellaINFISSI(QLatin1String(c.directory), true);
        EXPECT_EQ(keyType(*memory, QStringLiteral("ELEMENTI")), c.key) << c.directory;
        EXPECT_EQ(keyType(*memory, QStringLiteral("INFISSI")), c.key) << c.directory;
        // Both tables go before the next spelling is tried, because the creators would otherwise
        // meet the names of the previous round in the same database and refuse them.
        memory->dropTable(QStringLiteral("ELEMENTI"));
        memory->dropTable(QStringLiteral("INFISSI"));
    }
    // A folder is never the in-memory database, whatever its name.
    schema::CreaTabellaPONTITERMICI(folder(), true);
    EXPECT_EQ(keyType(*folderDb(), QStringLiteral("PONTITERMICI")), db::FieldType::AutoInc);
}

TEST_F(CreatoriTest, TwinsAndBothStructureTablesShareOneLayout)
{
    const auto d = folder();
    schema::CreaTabellaELEMENTI(d, true);
    schema::CreaTabellaELEMENTI(d, false);
    // The first flag chooses between V and H and the second between the plain name and NON_RISC,
    // so these two calls make STRUTTUREVNON_RISC and STRUTTUREHNON_RISC.
    schema::CreaTabellaSTRUTTURE(d, true, false);
    schema::CreaTabellaSTRUTTURE(d, false, false);
    const auto database = folderDb();
    EXPECT_EQ(database->fieldDefs(QStringLiteral("ELEMENTI")), database->fieldDefs(QStringLiteral("ELEMENTINON_RISC")));
    EXPECT_EQ(database->indexDefs(QStringLiteral("ELEMENTI")), database->indexDefs(QStringLiteral("ELEMENTINON_RISC")));
    EXPECT_EQ(database->fieldDefs(QStringLiteral("STRUTTUREVNON_RISC")),
              database->fieldDefs(QStringLiteral("STRUTTUREHNON_RISC")));
    EXPECT_FALSE(database->tableExists(QStringLiteral("STRUTTUREV")));
}

TEST_F(CreatoriTest, LightingInMemoryStillNumbersItsKeys)
{
    // ELEMENTI and INFISSI get a plain Integer key under this same name; ILLUMINAZIONE must go on
    // numbering its rows.
    schema::CreaTabellaILLUMINAZIONE(QStringLiteral("MEMORY"));
    db::Table t(db::Database::memory(), QStringLiteral("ILLUMINAZIONE"));
    t.open();
    for (int vano : {7, 7}) {
        t.append();
        t.field("IDVANO").setInteger(vano);
        t.post();
    }
    t.first();
    // The first key is kept before moving on, since a field reads the row under the cursor. The
    // keys are compared with each other, so any positive start passes, for example 1 then 2.
    const qint64 first = t.field("IDUNICO").asInteger();
    t.next();
    EXPECT_GT(first, 0);
    EXPECT_EQ(t.field("IDUNICO").asInteger(), first + 1);
}

TEST_F(CreatoriTest, MeasuresStartWithThePlantThenTheBuilding)
{
    for (bool diagnosi : {false, true}) {
        schema::CreaTabellaRACCOMANDAZIONI(folder(), diagnosi);
        db::Table t(folderDb(), diagnosi ? QStringLiteral("RACCOMANDAZIONI_DGN") : QStringLiteral("RACCOMANDAZIONI"));
        // The index of these tables is named Primay, and readers must ask for it by that spelling;
        // the end of the test shows that Primary is not accepted.
        t.setIndexName(QStringLiteral("Primay"));
        t.open();
        ASSERT_EQ(t.recordCount(), 2);
        t.first();
        for (const auto &[descrizione, icona, ordine] :
             {std::tuple{"Impianto", 10, 1}, std::tuple{"Edificio", 0, 2}}) {
            EXPECT_EQ(t.field("DESCRIZIONEBREVE").asString(), QLatin1String(descrizione));
            EXPECT_EQ(t.field("ICONA").asInteger(), icona);
            EXPECT_EQ(t.field("ORDINE").asInteger(), ordine);
            EXPECT_EQ(t.field("PADRE").asInteger(), 0);
            EXPECT_FALSE(t.field("PADRE").isNull());
            EXPECT_EQ(nonNullFields(t), 5) << descrizione;  // the four above and the key
            t.next();
        }
    }
    db::Table wrong(folderDb(), QStringLiteral("RACCOMANDAZIONI"));
    EXPECT_ANY_THROW({
        wrong.setIndexName(QStringLiteral("Primary"));
        wrong.open();
    });
}

TEST_F(CreatoriTest, ScoringSheetsHoldOneRowEach)
{
    schema::CreaTabellaITACA(folder());
    schema::CreaTabellaVEAITACA(folder());
    db::Table itaca(folderDb(), QStringLiteral("ITACA"));
    itaca.open();
    ASSERT_EQ(itaca.recordCount(), 1);
    itaca.first();
    EXPECT_FALSE(itaca.field("CENTROSTORICO").isNull());
    EXPECT_FALSE(itaca.field("CENTROSTORICO").asBool());
    EXPECT_EQ(nonNullFields(itaca), 2);

    db::Table vea(folderDb(), QStringLiteral("VEAITACA"));
    vea.open();
    ASSERT_EQ(vea.recordCount(), 1);
    vea.first();
    // The key is positive, hence not null, so a count of 1 means that it is the single value in
    // the row.
    EXPECT_EQ(nonNullFields(vea), 1);
    EXPECT_GT(vea.field("IDUNICO").asInteger(), 0);
}

TEST_F(CreatoriTest, NetworkTemperaturesAreMadeAgainEmpty)
{
    schema::CreaTabellaTEMPERATURERETE(folder());
    {
        // The inner block ends the life of this cursor before the table is made again, and the
        // posted row is what the second creation has to remove.
        db::Table t(folderDb(), QStringLiteral("TEMPERATURERETE"));
        t.open();
        t.append();
        t.field("IDUNICOTUBAZIONI").setInteger(3);
        t.post();
    }
    schema::CreaTabellaTEMPERATURERETE(folder());
    EXPECT_EQ(folderDb()->rowCount(QStringLiteral("TEMPERATURERETE")), 0);
    // The other creators refuse a table that exists.
    schema::CreaTabellaTUBAZIONI(folder());
    EXPECT_ANY_THROW(schema::CreaTabellaTUBAZIONI(folder()));
}

TEST_F(CreatoriTest, DeclarationWithoutKeyTakesIdenticalRows)
{
    schema::CreaTabellaAUTODICHIARAZIONEG(folder());
    db::Table t(folderDb(), QStringLiteral("AUTODICHIARAZIONEG"));
    t.open();
    for (int i = 0; i < 2; ++i)
        t.appendRecord({});
    EXPECT_EQ(t.recordCount(), 2);
}

TEST_F(CreatoriTest, PlansNumberThemselvesByIdTavola)
{
    schema::CreaTabellaTAVOLE(folder());
    db::Table t(folderDb(), QStringLiteral("TAVOLE"));
    t.open();
    t.append();
    t.field("IDZONA").setInteger(5);
    t.post();
    // The number is read from the row just posted, with nothing in the test having set IDTAVOLA.
    EXPECT_GT(t.field("IDTAVOLA").asInteger(), 0);
    EXPECT_FALSE(t.findField(QStringLiteral("IDUNICO")).has_value());
}

} // namespace
