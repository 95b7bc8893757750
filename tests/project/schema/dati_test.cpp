/*
 * Checks the creator of DATI by making the table in a test folder and reading it back. The flag
 * selects DATI, which starts with one filled record, or its twin DATI_DGN, which starts empty and
 * repeats the fields of DATI before its own. The last two tests cover refusal: a table that exists
 * stays as it was, and a folder that is missing is reported and not created.
 */
#include "schema_fixture.h"

#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/schema/dati.h"

#include <QDate>
#include <QFileInfo>

namespace {

// Works on the row under the cursor, so a test must have moved to a record first.
int nonNullFields(db::Table &t)
{
    int n = 0;
    for (int i = 0; i < t.fieldCount(); ++i)
        n += t.field(i).isNull() ? 0 : 1;
    return n;
}

class DatiTest : public SchemaTest {};

TEST_F(DatiTest, HoldsOneRecordOfInitialValues)
{
    schema::CreaTabellaDATI(folder(), false);
    db::Table t(folderDb(), QStringLiteral("DATI"));
    t.open();
    ASSERT_EQ(t.recordCount(), 1);
    t.first();

    // The initial record names 71 fields; every other one stays null.
    EXPECT_EQ(nonNullFields(t), 71);
    EXPECT_TRUE(t.field("COMUNE").isNull());
    EXPECT_TRUE(t.field("GLASER_TEMPEXT_GEN").isNull());

    EXPECT_EQ(t.field("TIPOTERRENO").asString(), QStringLiteral("Argilla o Fango (Categoria 1)"));
    EXPECT_EQ(t.field("TIPOINTERVENTO").asString(), QStringLiteral("1"));
    EXPECT_EQ(t.field("VERSIONEDATABASE").asString(), QStringLiteral("8.01s"));
    EXPECT_EQ(t.field("PERMEABILITAALVENTO").asString(), QStringLiteral("Media"));
    EXPECT_DOUBLE_EQ(t.field("CONDUTTANZATERRENO").asDouble(), 1.5);
    EXPECT_DOUBLE_EQ(t.field("COEFFICIENTEVENTO").asDouble(), 0.02);
    EXPECT_DOUBLE_EQ(t.field("FATTORECONVERSIONEELETTRICA").asDouble(), 0.187);  // 4 decimals
    EXPECT_DOUBLE_EQ(t.field("ADDUTTANZAINTDISCENDENTE").asDouble(), 5.9);
    EXPECT_DOUBLE_EQ(t.field("RIFLETTANZACIRCOSTANTE").asDouble(), 0.2);
    EXPECT_EQ(t.field("LOMBARDIA_ANNOCOSTRUZIONE").asInteger(), 7);
    EXPECT_EQ(t.field("METODOCONVERSIONEELETTRICA").asInteger(), 3);
    EXPECT_EQ(t.field("LOMBARDIA_UBI_CALDAIA").asInteger(), 0);
    EXPECT_FALSE(t.field("LOMBARDIA_UBI_CALDAIA").isNull());
    EXPECT_TRUE(t.field("OMETTICONDENSAVIDEO").asBool());
    EXPECT_TRUE(t.field("INTERVENTO_SU_RFC").asBool());
    for (const char *f : {"DETRAZIONECOMMA344", "DETRAZIONECOMMA345", "DETRAZIONECOMMA346",
                          "DETRAZIONECOMMA347", "CALCOLIREALTIME", "HTDIVISOSUPTOTALE"}) {
        EXPECT_FALSE(t.field(f).isNull()) << f;  // false, not null
        EXPECT_FALSE(t.field(f).asBool()) << f;
    }
    EXPECT_EQ(t.field("DATAAPPLICAZIONE").asDate(), QDate::currentDate());
}

TEST_F(DatiTest, DiagnosisTwinIsEmptyAndAddsItsFieldsAfterThoseOfDati)
{
    schema::CreaTabellaDATI(folder(), false);
    schema::CreaTabellaDATI(folder(), true);
    const auto database = folderDb();
    const auto dati = database->fieldDefs(QStringLiteral("DATI"));
    const auto dgn = database->fieldDefs(QStringLiteral("DATI_DGN"));
    ASSERT_EQ(dati.size(), 296u);
    ASSERT_EQ(dgn.size(), 296u + 24u);
    // std::equal reads as many entries of dgn as dati has and does not look for the end of dgn, so
    // the two size assertions must come first.
    EXPECT_TRUE(std::equal(dati.begin(), dati.end(), dgn.begin()));
    // The shared fields take positions 0 to 295, so position 296 holds the first one that belongs
    // to the twin alone.
    EXPECT_EQ(dgn[296].name, QStringLiteral("DATAINCARICO_DGN"));
    EXPECT_EQ(database->rowCount(QStringLiteral("DATI_DGN")), 0);
    EXPECT_TRUE(database->indexDefs(QStringLiteral("DATI_DGN")).empty());
}

TEST_F(DatiTest, ExistingTableIsRefusedAndKept)
{
    schema::CreaTabellaDATI(folder(), false);
    // A plain throw check could not look at the error, so it is caught here to compare its kind
    // and the start of its message.
    try {
        schema::CreaTabellaDATI(folder(), false);
        FAIL() << "second creation accepted";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Exists);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile creare la tabella DATI: esiste già")))
            << e.message().toStdString();
    }
    // One row means that the refused call neither emptied the table nor added a second initial
    // record.
    EXPECT_EQ(folderDb()->rowCount(QStringLiteral("DATI")), 1);
}

TEST_F(DatiTest, MissingFolderIsAnErrorAndIsNotMade)
{
    const QString missing = folder() + QStringLiteral("/manca");
    EXPECT_THROW(schema::CreaTabellaDATI(missing, false), db::Error);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace
