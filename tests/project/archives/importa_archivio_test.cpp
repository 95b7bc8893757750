/*
 * Imports single records from a source database into a target database and checks what arrives:
 * the code given, the group it lands in, the layers that come along and the returned key. The
 * fixture fills a MATERIALI table on both sides; the structure and generator tests add their own
 * tables. An import takes the record the source table stands on, so each test goes through a
 * helper that locates it first. Two parallel lists collect old and new material codes across the
 * calls of one test, and a structure imported later reads its layer codes through them.
 */
#include "project/schema/schema_fixture.h"

#include "platform/db/table.h"

#include "project/archives/importa_archivio.h"
#include "project/schema/archivi.h"
#include "project/schema/elementi.h"
#include "project/schema/layouts.h"
#include "project/schema/table_layout.h"

#include <QDir>

namespace {

// The source is an older archive whose keys the test sets, to reach the excluded groups.
void creaSorgente(const db::DatabasePtr &d, const QString &table, const schema::TableLayout &layout)
{
    // Field list and indexes come from the same layout the program uses; the one change is that
    // IDUNICO becomes a plain integer, so a test can write keys such as 578 or 139 itself instead
    // of having the table number them.
    auto fields = schema::expandFields(layout.fields);
    for (db::FieldDef &f : fields)
        if (f.name == QLatin1String("IDUNICO"))
            f.type = db::FieldType::Integer;
    d->createTable(table, fields, schema::indexDefs(layout.indexes));
}

// Holds both databases, an open MATERIALI table on each side and the code map. Tests compare
// against the rows set up here, so adding a row shifts the expected codes, keys and row counts.
class ImportaArchivioTest : public SchemaTest {
protected:
    void SetUp() override
    {
        // Separate folders, because both databases hold a table of the same name.
        QDir(folder()).mkdir(QStringLiteral("origine"));
        QDir(folder()).mkdir(QStringLiteral("destinazione"));
        origine_ = db::Database::openFolder(folder() + QStringLiteral("/origine"), db::Database::Mode::Create);
        const QString d = folder() + QStringLiteral("/destinazione");
        destinazione_ = db::Database::openFolder(d, db::Database::Mode::Create);

        creaSorgente(origine_, QStringLiteral("MATERIALI"), schema::layouts::MATERIALI);
        // TIPO 0 marks a group and TIPO 1 an item, whose PADRE is the key of its group. Group 10
        // can be imported from; group 578 is there to be refused although it exists.
        schema::appendRecords(origine_, QStringLiteral("MATERIALI"), {
            {{"IDUNICO", 10}, {"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Isolanti"}},
            {{"IDUNICO", 578}, {"PADRE", 0}, {"ORDINE", 2}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Esclusi"}},
        });
        materiale(origine_, 11, 10, "MAT.012", "Polistirene espanso", 1450);
        materiale(origine_, 12, 10, "MAT.013", "Lana di roccia", 1030);
        materiale(origine_, 13, 578, "MAT.020", "Materiale escluso", 1000);
        // No record has key 99, so this item points to a group that cannot be found.
        materiale(origine_, 14, 99, "MAT.021", "Materiale senza categoria", 1000);
        // Takes the folder path rather than the open handle; the rows below then go through
        // destinazione_, which is open on that same folder.
        schema::CreaTabellaMATERIALI(d);
        schema::appendRecords(destinazione_, QStringLiteral("MATERIALI"),
                              {{{"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Intonaci"}}});
        // PADRE 1 relies on the group above being the first record of a self-numbering table.
        // MAT.012 is also the code of source record 11, but the material differs, which sets up
        // the clash.
        materiale(destinazione_, 0, 1, "MAT.012", "Intonaco di calce", 1000);
        // Same name, density and conductivity as source record 12, with 1000 against 1030. Its
        // code is also the highest in the target, from which the next code is counted.
        materiale(destinazione_, 0, 1, "MAT.040", "Lana di roccia", 1000);  // another specific heat
        sorgente_ = apri(origine_, QStringLiteral("MATERIALI"));
        bersaglio_ = apri(destinazione_, QStringLiteral("MATERIALI"));
    }

    // An item of the same density and conductivity for every test material; key 0 lets the
    // target number it.
    static void materiale(const db::DatabasePtr &d, int chiave, int padre, const char *codice, const char *nome,
                          int calore)
    {
        db::Table t(d, QStringLiteral("MATERIALI"));
        t.open();
        t.append();
        // With key 0 both IDUNICO and ORDINE stay unset; otherwise ORDINE repeats the key.
        if (chiave != 0) {
            t.field("IDUNICO").setInteger(chiave);
            t.field("ORDINE").setInteger(chiave);
        }
        t.field("PADRE").setInteger(padre);
        t.field("TIPO").setInteger(1);
        t.field("CODICE").setString(QLatin1String(codice));
        t.field("DESCRIZIONEBREVE").setString(QLatin1String(nome));
        t.field("CALORESPECIFICO").setInteger(calore);
        t.field("MASSAVOLUMICA").setInteger(30);
        t.field("CONDUTTIVITAUTILE").setDouble(0.036);
        t.post();
    }

    // The caller owns the returned table. Each one keeps its own current record, which importa and
    // trova move.
    static std::unique_ptr<db::Table> apri(const db::DatabasePtr &d, const QString &tabella)
    {
        auto t = std::make_unique<db::Table>(d, tabella);
        t->open();
        return t;
    }

    // Imports the source record of that key, checking that the source stays on it.
    qint64 importa(const QString &archivio, db::Table &da, db::Table &verso, qint64 chiave)
    {
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. After a failed locate the import still runs, on whatever record is
        // current.
        EXPECT_TRUE(da.locate(QStringLiteral("IDUNICO"), chiave));
        // The lists are passed on as they are and never cleared here, so pairs from earlier calls
        // in the same test remain.
        const qint64 risultato = ImportaRecordArchivio(archivio, da, verso, vecchi_, nuovi_);
        EXPECT_EQ(da.field("IDUNICO").asInteger(), chiave) << "source moved";
        return risultato;
    }

    qint64 importaMateriale(qint64 chiave) { return importa(QStringLiteral("MATERIALI"), *sorgente_, *bersaglio_, chiave); }

    // Returns the same table it was given, now standing on the record found. A second call moves
    // every reference to that table, so values needed later must be read before it.
    db::Table &trova(db::Table &t, qint64 chiave)
    {
        EXPECT_TRUE(t.locate(QStringLiteral("IDUNICO"), chiave));
        return t;
    }

    db::DatabasePtr origine_, destinazione_;
    // Declared after the databases, so these tables are destroyed before the handles they were
    // opened from.
    std::unique_ptr<db::Table> sorgente_, bersaglio_;
    QStringList vecchi_, nuovi_;
};

// Source record 11 carries MAT.012, which the target uses for another material. The highest target
// code is MAT.040, so the import gets MAT.041.
TEST_F(ImportaArchivioTest, ClashingCodeIsRenumberedAndMappedUnderTheImportGroup)
{
    const qint64 k = importaMateriale(11);
    ASSERT_GT(k, 0);
    db::Table &t = trova(*bersaglio_, k);
    EXPECT_EQ(t.field("CODICE").asString(), QStringLiteral("MAT.041"));
    EXPECT_EQ(t.field("DESCRIZIONEBREVE").asString(), QStringLiteral("Polistirene espanso"));
    EXPECT_DOUBLE_EQ(t.field("CALORESPECIFICO").asDouble(), 1450);
    EXPECT_EQ(t.field("ORDINE").asInteger(), k);
    // Read now, because locating the group below moves the table t refers to.
    const qint64 gruppo = t.field("PADRE").asInteger();
    EXPECT_EQ(vecchi_, QStringList{QStringLiteral("MAT.012")});
    EXPECT_EQ(nuovi_, QStringList{QStringLiteral("MAT.041")});

    db::Table &g = trova(*bersaglio_, gruppo);
    EXPECT_EQ(g.field("DESCRIZIONEBREVE").asString(), QStringLiteral("MATERIALI IMPORTATI"));
    EXPECT_EQ(g.field("TIPO").asInteger(), 0);
    EXPECT_EQ(g.field("PADRE").asInteger(), 0);
    EXPECT_EQ(g.field("ORDINE").asInteger(), gruppo);

    // A free code is kept, and mapped to itself; the group is found again, not made twice.
    const qint64 k2 = importaMateriale(12);
    // Leaves the table on record k2, which the PADRE check after it depends on.
    EXPECT_EQ(trova(*bersaglio_, k2).field("CODICE").asString(), QStringLiteral("MAT.013"));
    EXPECT_EQ(bersaglio_->field("PADRE").asInteger(), gruppo);
    EXPECT_EQ(vecchi_.last(), QStringLiteral("MAT.013"));
    EXPECT_EQ(nuovi_.last(), QStringLiteral("MAT.013"));
    // Three rows from SetUp, one import group and two materials; a second group would make it
    // seven.
    EXPECT_EQ(destinazione_->rowCount(QStringLiteral("MATERIALI")), 3 + 1 + 2);
}

// The first import stores the material as MAT.041. The second finds it by its values, although the
// source still says MAT.012, and returns the same key without adding a row. The map is not reduced
// to distinct pairs: it gains the same pair again.
TEST_F(ImportaArchivioTest, SameMaterialTwiceGivesOneRecord)
{
    const qint64 k = importaMateriale(11);
    const qint64 rows = destinazione_->rowCount(QStringLiteral("MATERIALI"));
    EXPECT_EQ(importaMateriale(11), k);
    EXPECT_EQ(destinazione_->rowCount(QStringLiteral("MATERIALI")), rows);
    // Matched under another code: the pair enters the map for the layers to come.
    EXPECT_EQ(vecchi_, (QStringList{QStringLiteral("MAT.012"), QStringLiteral("MAT.012")}));
    EXPECT_EQ(nuovi_, (QStringList{QStringLiteral("MAT.041"), QStringLiteral("MAT.041")}));
}

// Name, density and conductivity all agree with MAT.040, so the specific heat, 1030 against 1000,
// is the sole difference that keeps the two apart.
TEST_F(ImportaArchivioTest, OnlyExactlyEqualValuesMatch)
{
    // "Lana di roccia" is in the target with another specific heat: a new record.
    const qint64 k = importaMateriale(12);
    EXPECT_NE(trova(*bersaglio_, k).field("CODICE").asString(), QStringLiteral("MAT.040"));
    EXPECT_DOUBLE_EQ(bersaglio_->field("CALORESPECIFICO").asDouble(), 1030);
}

// Two results without a new record: 0 when there is nothing to import, -1 when the material's
// group is excluded or absent. Key 11 imports well under the exact name MATERIALI, so in its two
// rows here the archive name alone leads to 0.
TEST_F(ImportaArchivioTest, NothingOrAMissingGroupIsReported)
{
    const qint64 rows = destinazione_->rowCount(QStringLiteral("MATERIALI"));
    const struct {
        const char *what;
        const char *archivio;
        qint64 chiave, risultato;
    } cases[] = {
        {"a group record", "MATERIALI", 10, 0},
        {"another archive", "ZONECLIMATICHE", 11, 0},
        {"archive names are exact", "materiali", 11, 0},
        {"the excluded group", "MATERIALI", 13, -1},
        {"no group in the source", "MATERIALI", 14, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(importa(QLatin1String(c.archivio), *sorgente_, *bersaglio_, c.chiave), c.risultato) << c.what;
    // Refused imports must not leave an import group behind either, hence the count of all rows.
    EXPECT_EQ(destinazione_->rowCount(QStringLiteral("MATERIALI")), rows);
    EXPECT_TRUE(vecchi_.isEmpty());
}

// Structure 141 has two layers. MAT.012 is in the map and arrives as MAT.041; MAT.999 has no entry
// and arrives unchanged. Structure 142 belongs to group 139 and is left out with its layer.
TEST_F(ImportaArchivioTest, StructuresBringTheirLayersWithTheMappedMaterialCodes)
{
    creaSorgente(origine_, QStringLiteral("STRUTTUREV"), schema::layouts::STRUTTURE);
    creaSorgente(origine_, QStringLiteral("STRATISTRUTTUREV"), schema::layouts::STRATISTRUTTURE);
    schema::appendRecords(origine_, QStringLiteral("STRUTTUREV"), {
        {{"IDUNICO", 139}, {"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Strutture di sistema"}},
        {{"IDUNICO", 140}, {"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Pareti esterne"}},
        {{"IDUNICO", 141}, {"PADRE", 140}, {"TIPO", 1}, {"CODICE", "STR.001"}, {"DESCRIZIONEBREVE", "Parete a cappotto"},
         {"TRASMITTANZA", 0.28}, {"SPESSORE", 380}},
        {{"IDUNICO", 142}, {"PADRE", 139}, {"TIPO", 1}, {"CODICE", "STR.002"}, {"DESCRIZIONEBREVE", "Esclusa"}},
    });
    // Stored with ORDINE 2 before ORDINE 1, so copying in storage order would give the wrong
    // sequence.
    schema::appendRecords(origine_, QStringLiteral("STRATISTRUTTUREV"), {
        {{"IDUNICO", 1}, {"IDUNICOSTRUTTURA", 141}, {"ORDINE", 2}, {"CODICESTRATO", "MAT.999"}, {"SPESSORE", 300}},
        {{"IDUNICO", 2}, {"IDUNICOSTRUTTURA", 141}, {"ORDINE", 1}, {"CODICESTRATO", "MAT.012"}, {"SPESSORE", 80}},
        {{"IDUNICO", 3}, {"IDUNICOSTRUTTURA", 142}, {"ORDINE", 1}, {"CODICESTRATO", "MAT.012"}},
    });
    const QString d = folder() + QStringLiteral("/destinazione");
    // The first flag is true for the STRUTTUREV tables; the horizontal test passes false to get
    // STRUTTUREH.
    schema::CreaTabellaSTRUTTURE(d, true, true);
    schema::CreaTabellaSTRATISTRUTTURE(d, true, true);
    auto strutture = apri(origine_, QStringLiteral("STRUTTUREV"));
    auto bersaglio = apri(destinazione_, QStringLiteral("STRUTTUREV"));

    // Has to run before the structure is imported, because the layer codes are replaced from the
    // map as it stands then.
    importaMateriale(11);  // MAT.012 becomes MAT.041
    const QStringList mappa = nuovi_;
    // An excluded group gives 0 here, whereas for materials it gives -1.
    EXPECT_EQ(importa(QStringLiteral("STRUTTUREV"), *strutture, *bersaglio, 142), 0);
    const qint64 k = importa(QStringLiteral("STRUTTUREV"), *strutture, *bersaglio, 141);
    ASSERT_GT(k, 0);
    EXPECT_EQ(nuovi_, mappa) << "structure codes stay out of the map";
    EXPECT_EQ(trova(*bersaglio, k).field("CODICE").asString(), QStringLiteral("STR.001"));
    // Unlike materials, which gather under one import group, a structure lands in a group named as
    // in the source. PADRE is read from record k, where the line above left the table.
    EXPECT_EQ(trova(*bersaglio, bersaglio->field("PADRE").asInteger()).field("DESCRIZIONEBREVE").asString(),
              QStringLiteral("Pareti esterne"));

    db::Table strati(destinazione_, QStringLiteral("STRATISTRUTTUREV"));
    strati.open();
    // Fatal, because the loop below indexes a two-element array by layer. A count of three would
    // mean the layer of structure 142 came along.
    ASSERT_EQ(strati.recordCount(), 2);
    const char *attesi[] = {"MAT.041", "MAT.999"};  // in the source's layer order
    int i = 0;
    for (strati.first(); !strati.eof(); strati.next(), ++i) {
        EXPECT_EQ(strati.field("IDUNICOSTRUTTURA").asInteger(), k);
        EXPECT_EQ(strati.field("CODICESTRATO").asString(), QLatin1String(attesi[i]));
        // ORDINE is not copied from the source: each layer takes its own new key, which still
        // rises in layer order.
        EXPECT_EQ(strati.field("ORDINE").asInteger(), strati.field("IDUNICO").asInteger());
    }

    // Found again: the same key, no further layers.
    EXPECT_EQ(importa(QStringLiteral("STRUTTUREV"), *strutture, *bersaglio, 141), k);
    EXPECT_EQ(destinazione_->rowCount(QStringLiteral("STRATISTRUTTUREV")), 2);
}

// Groups 28 and 54 are both excluded for horizontal structures. Neither the items nor their groups
// reach the target, so its table stays empty.
TEST_F(ImportaArchivioTest, HorizontalStructuresOfTheSystemGroupsStayBehind)
{
    creaSorgente(origine_, QStringLiteral("STRUTTUREH"), schema::layouts::STRUTTURE);
    schema::appendRecords(origine_, QStringLiteral("STRUTTUREH"), {
        {{"IDUNICO", 28}, {"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Solai di sistema"}},
        {{"IDUNICO", 54}, {"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONEBREVE", "Coperture di sistema"}},
        {{"IDUNICO", 60}, {"PADRE", 28}, {"TIPO", 1}, {"CODICE", "SOL.001"}, {"DESCRIZIONEBREVE", "Solaio"}},
        {{"IDUNICO", 61}, {"PADRE", 54}, {"TIPO", 1}, {"CODICE", "SOL.002"}, {"DESCRIZIONEBREVE", "Copertura"}},
    });
    schema::CreaTabellaSTRUTTURE(folder() + QStringLiteral("/destinazione"), false, true);
    auto strutture = apri(origine_, QStringLiteral("STRUTTUREH"));
    auto bersaglio = apri(destinazione_, QStringLiteral("STRUTTUREH"));
    EXPECT_EQ(importa(QStringLiteral("STRUTTUREH"), *strutture, *bersaglio, 60), 0);
    EXPECT_EQ(importa(QStringLiteral("STRUTTUREH"), *strutture, *bersaglio, 61), 0);
    EXPECT_EQ(destinazione_->rowCount(QStringLiteral("STRUTTUREH")), 0);
}

// The target already has GEN.001 with the same description but a power of 28 instead of 24, so the
// import is a new record. It keeps GEN.001 even though the code is now there twice.
TEST_F(ImportaArchivioTest, GeneratorsKeepTheirCodeAndStayOutOfTheMap)
{
    const std::vector<db::FieldDef> campi = {
        db::fField(QStringLiteral("PADRE"), db::FieldType::Integer),
        db::fField(QStringLiteral("ORDINE"), db::FieldType::Integer),
        db::fField(QStringLiteral("IDUNICO"), db::FieldType::Integer),
        db::fField(QStringLiteral("TIPO"), db::FieldType::Integer),
        db::fString(QStringLiteral("CODICE"), 15),
        db::fString(QStringLiteral("DESCRIZIONE"), 100),
        db::fField(QStringLiteral("POTENZANOMINALE"), db::FieldType::BCD, 2),
    };
    origine_->createTable(QStringLiteral("GENERATORI"), campi);
    auto conChiave = campi;
    // Index 2 is IDUNICO in the list above; reordering campi means changing this index too.
    conChiave[2].type = db::FieldType::AutoInc;
    destinazione_->createTable(QStringLiteral("GENERATORI"), conChiave);
    schema::appendRecords(origine_, QStringLiteral("GENERATORI"), {
        {{"IDUNICO", 35}, {"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONE", "Caldaie"}},
        {{"IDUNICO", 36}, {"PADRE", 35}, {"TIPO", 1}, {"CODICE", "GEN.001"}, {"DESCRIZIONE", "Caldaia 24 kW"},
         {"POTENZANOMINALE", 24}},
    });
    schema::appendRecords(destinazione_, QStringLiteral("GENERATORI"),
                          {{{"TIPO", 1}, {"CODICE", "GEN.001"}, {"DESCRIZIONE", "Caldaia 24 kW"}, {"POTENZANOMINALE", 28}}});
    auto sorgente = apri(origine_, QStringLiteral("GENERATORI"));
    auto bersaglio = apri(destinazione_, QStringLiteral("GENERATORI"));
    const qint64 k = importa(QStringLiteral("GENERATORI"), *sorgente, *bersaglio, 36);
    ASSERT_GT(k, 0);
    EXPECT_EQ(trova(*bersaglio, k).field("CODICE").asString(), QStringLiteral("GEN.001"));
    // Also shows that k is the new record, since the one already in the target was given no PADRE.
    EXPECT_EQ(trova(*bersaglio, bersaglio->field("PADRE").asInteger()).field("DESCRIZIONE").asString(),
              QStringLiteral("Caldaie"));
    EXPECT_TRUE(vecchi_.isEmpty());
    EXPECT_TRUE(nuovi_.isEmpty());
}

} // namespace
