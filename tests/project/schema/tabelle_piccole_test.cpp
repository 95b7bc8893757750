/*
 * Checks what the creators of the small project tables leave in a work folder: which tables start
 * with rows, what those rows hold and in what order they read. Each test calls a creator on the
 * fixture's folder, then opens the table through a database of its own on the same folder. Two
 * creators are shown to write rows, GGESCLUSIONEIMPIANTI_DGN three and ENEA one, while the tables
 * listed together must start empty.
 */
#include "schema_fixture.h"

#include "platform/db/table.h"
#include "project/schema/tabelle_piccole.h"
#include "common/months.h"

namespace {

class TabellePiccoleTest : public SchemaTest {};

TEST_F(TabellePiccoleTest, ExcludedDaysHoldOneRowPerServiceWithNoDays)
{
    schema::CreaTabellaGGESCLUSIONEIMPIANTI_DGN(folder());
    db::Table t(folderDb(), QStringLiteral("GGESCLUSIONEIMPIANTI_DGN"));
    t.setIndexFieldNames(QStringLiteral("IDUNICO"));  // order of appending
    t.open();
    ASSERT_EQ(t.recordCount(), 3);
    t.first();
    // The rows must come in this order: the loop moves one record on for each service.
    for (const char *servizio : {"RSC", "RFC", "ACS"}) {
        EXPECT_EQ(t.field("SERVIZIO").asString(), QLatin1String(servizio));
        for (const char *mese : MesiAbbreviati) {
            // Null is tested apart from zero, so a month left unset can't pass for one with no
            // excluded days.
            EXPECT_FALSE(t.field(mese).isNull()) << servizio << " " << mese;
            EXPECT_EQ(t.field(mese).asInteger(), 0) << servizio << " " << mese;
        }
        t.next();
    }
}

TEST_F(TabellePiccoleTest, EneaHoldsOneRecordForANaturalPersonByCadastre)
{
    schema::CreaTabellaENEA(folder());
    db::Table t(folderDb(), QStringLiteral("ENEA"));
    t.open();
    ASSERT_EQ(t.recordCount(), 1);
    t.first();
    EXPECT_EQ(t.field("TIPOBENEFICIARIO").asInteger(), 1);
    EXPECT_EQ(t.field("TIPODATICATASTALI").asInteger(), 1);
    // The codes are preset, but the beneficiary's name and the other data stay null until someone
    // enters them.
    EXPECT_TRUE(t.field("COGNOME_RAGSOC").isNull());
    EXPECT_TRUE(t.field("BA_W").isNull());
}

TEST_F(TabellePiccoleTest, OtherSmallTablesStartEmpty)
{
    const std::pair<const char *, void (*)(const QString &)> tables[] = {
        {"DETRAZIONI", schema::CreaTabellaDETRAZIONI},
        {"SCHEDAINFORMATIVA", schema::CreaTabellaSCHEDAINFORMATIVA},
        {"PDCPOTENZETERMICHE", schema::CreaTabellaPDCPOTENZETERMICHE},
        {"PDCPOTENZEAUX", schema::CreaTabellaPDCPOTENZEAUX},
        {"PDCCOP", schema::CreaTabellaPDCCOP},
        {"PDCPOTENZERESIDUE", schema::CreaTabellaPDCPOTENZERESIDUE},
        {"COGENERATORI", schema::CreaTabellaCOGENERATORI},
        {"COGENCURVE", schema::CreaTabellaCOGENCURVE},
        {"QUADROVENET", schema::CreaTabellaQUADROVENET},
        {"CONSUMI_DGN", schema::CreaTabellaCONSUMI_DGN},
        {"TORARIE_DGN", schema::CreaTabellaTORARIE_DGN},
    };
    // All the tables are made before any is counted, so they must also live side by side in one
    // folder.
    for (const auto &[name, create] : tables)
        create(folder());
    const auto database = folderDb();
    for (const auto &[name, create] : tables)
        EXPECT_EQ(database->rowCount(QLatin1String(name)), 0) << name;
}

TEST_F(TabellePiccoleTest, CogenerationCurveReadsInLoadFactorOrder)
{
    schema::CreaTabellaCOGENCURVE(folder());
    db::Table t(folderDb(), QStringLiteral("COGENCURVE"));
    t.open();
    // Appended out of order on purpose: in order of appending the first value read would be 0.75,
    // not 0.25. The four rows share one generator, so FC_EL alone decides their order, and no
    // index is chosen, so it is the table's default one.
    for (double fc : {0.75, 0.25, 1.0, 0.5}) {
        t.append();
        t.field("IDCOGENERATORE").setInteger(1);
        t.field("FC_EL").setDouble(fc);
        t.post();
    }
    t.first();
    for (double fc : {0.25, 0.5, 0.75, 1.0}) {
        EXPECT_DOUBLE_EQ(t.field("FC_EL").asDouble(), fc);
        t.next();
    }
}

} // namespace
