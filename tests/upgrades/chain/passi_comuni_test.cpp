// What the steps share: the guard, fields added only where missing, the first-row update that
// inserts on an empty table, the loop over filtered rows, the plant key, the twin tables.

#include "upgrades/chain/passi_comuni.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "support/righe_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test starts from a new temporary folder whose database holds two tables without rows. The
// helpers under test receive the folder path, not this handle, so what they write is read back
// through a separate way in: the tests open their own db::Table on `database`.
class PassiComuniTest : public testing::Test {
protected:
    void SetUp() override
    {
        database = db::Database::openFolder(dir.path(), db::Database::Mode::Create);
        database->createTable(QStringLiteral("EDIFICIO"), {db::fField(QStringLiteral("IDUNICO"), db::FieldType::AutoInc),
                                                           db::fField(QStringLiteral("TIPO"), db::FieldType::Integer),
                                                           db::fString(QStringLiteral("DESCRIZIONEBREVE"), 30)});
        // Holds one of the two fields the first test asks for, so AggiungiCampiMancanti has one to
        // add and one to leave alone.
        database->createTable(QStringLiteral("DATI_DGN"), {db::fString(QStringLiteral("TIPOINTERVENTO"), 2)});
    }
    // Returns the new row's key, which the tests compare with IDUNICO values and with the plant
    // key.
    qint64 Riga(int tipo, const char *descrizione)
    {
        return AggiungiRigaProva(database, QStringLiteral("EDIFICIO"), {{"TIPO", tipo}, {"DESCRIZIONEBREVE", QString::fromUtf8(descrizione)}});
    }
    QTemporaryDir dir;
    // Declared after `dir`, so it is destroyed first and the handle is released before the folder
    // is removed.
    db::DatabasePtr database;
};

TEST_F(PassiComuniTest, TheFirstRowUpdateInsertsOnAnEmptyTableAndWritesTheFirstRowOtherwise)
{
    const QString cartella = dir.path();
    const ElencoCampi campi{{QStringLiteral("HTDIVISOSUPTOTALE"), QStringLiteral("ftBoolean")},
                            {QStringLiteral("TIPOINTERVENTO"), QStringLiteral("ftString"), 2}};
    // Asked in lower case while the field is declared in capitals: the lookup must ignore case.
    EXPECT_FALSE(HaCampo(cartella, QStringLiteral("DATI_DGN"), QStringLiteral("htdivisosuptotale")));
    EXPECT_TRUE(AggiungiCampiMancanti(cartella, QStringLiteral("DATI_DGN"), campi));
    EXPECT_TRUE(HaCampo(cartella, QStringLiteral("DATI_DGN"), QStringLiteral("htdivisosuptotale")));
    EXPECT_FALSE(AggiungiCampiMancanti(cartella, QStringLiteral("DATI_DGN"), campi));  // none missing: no values either

    const auto scrivi = [](bool valore) {
        // Captures by copy, because the parameter is gone once the outer lambda returns.
        return [valore](db::Table &t) { t.field(QStringLiteral("HTDIVISOSUPTOTALE")).setBool(valore); };
    };
    ScriviPrimaRiga(cartella, QStringLiteral("DATI_DGN"), scrivi(true));
    // Writes the opposite value, so the false read below can come from this second write and not
    // from the first.
    ScriviPrimaRiga(cartella, QStringLiteral("DATI_DGN"), scrivi(false));
    db::Table t(database, QStringLiteral("DATI_DGN"));
    t.open();
    ASSERT_EQ(t.recordCount(), 1);  // one row: the first update made it, the second wrote into it
    t.first();
    EXPECT_FALSE(t.field(QStringLiteral("HTDIVISOSUPTOTALE")).asBool());
    EXPECT_TRUE(t.field(QStringLiteral("TIPOINTERVENTO")).isNull());
}

TEST_F(PassiComuniTest, EveryFilteredRowIsWrittenOnceEvenWhenTheWriteTakesItOutOfTheFilter)
{
    EXPECT_EQ(ChiaveImpianto(dir.path()), 2);  // no plant row
    Riga(0, "Edificio");
    // Two zones with plants between them, and two plants, so that the key returned must be that of
    // the first.
    const qint64 zona1 = Riga(1, "Zona 1");
    const qint64 impianto = Riga(10, "Impianto");
    Riga(10, "Secondo impianto");
    const qint64 zona2 = Riga(1, "Zona 2");
    EXPECT_EQ(ChiaveImpianto(dir.path()), impianto);

    QList<qint64> scritte;
    // The callback notes the key and then changes the field the filter tests. A loop that moved on
    // from a row no longer in the filter could skip zona2.
    ScriviOgniRiga(dir.path(), QStringLiteral("EDIFICIO"), QStringLiteral("TIPO = 1"), [&](db::Table &r) {
        scritte << r.field(QStringLiteral("IDUNICO")).asInteger();
        r.field(QStringLiteral("TIPO")).setInteger(9);
    });
    EXPECT_EQ(scritte, (QList<qint64>{zona1, zona2}));
    db::Table t(database, QStringLiteral("EDIFICIO"));
    t.setFilter(QStringLiteral("TIPO = 9"));
    t.setFiltered(true);
    t.open();
    // No row was added with TIPO 9, so a count of 2 means both zones were changed and the building
    // and plants were not.
    EXPECT_EQ(t.recordCount(), 2);
}

TEST(TabellaGemella, ElementTablesHaveTheUnheatedTwinDatiAndMeasuresTheDiagnosisOne)
{
    EXPECT_EQ(TabellaEGemella(QStringLiteral("INFISSI")), (QStringList{"INFISSI", "INFISSINON_RISC"}));
    EXPECT_EQ(TabellaEGemella(QStringLiteral("STRUTTUREH")), (QStringList{"STRUTTUREH", "STRUTTUREHNON_RISC"}));
    EXPECT_EQ(TabellaEGemella(QStringLiteral("DATI")), (QStringList{"DATI", "DATI_DGN"}));
    EXPECT_EQ(TabellaEGemella(QStringLiteral("RACCOMANDAZIONI")), (QStringList{"RACCOMANDAZIONI", "RACCOMANDAZIONI_DGN"}));
    // Without a twin the list holds just the table itself, and TabellaGemella gives an empty
    // string.
    EXPECT_EQ(TabellaEGemella(QStringLiteral("EDIFICIO")), QStringList{"EDIFICIO"});
    EXPECT_EQ(TabellaGemella(QStringLiteral("STRATISTRUTTUREV")), QString());
}

} // namespace
