/*
 * Runs AggiornaTutto on a temporary folder and checks which documents it accepts and which field
 * widths it changes. The DATI table made by CreaTabellaDATI already carries the current version,
 * so the widening tests show fields being corrected even where the version leaves no step to run.
 * Those tests create a table with the old widths, write a row, close the table, upgrade, then
 * reopen it to read the old value and store one that needs the new width.
 */
#include "upgrades/chain/aggiorna_pratica.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "project/schema/dati.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AggiornaPraticaTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so nothing runs on a
        // folder that could not be made.
        ASSERT_TRUE(dir.isValid());
        // The folder is opened once in Create mode; the tests then open the same path without
        // giving a mode.
        db::Database::openFolder(dir.path(), db::Database::Mode::Create);
    }
    // Overwrites the version in the first row of DATI. It edits an existing row and adds none, so
    // CreaTabellaDATI must have run before.
    void ScriviVersione(const QVariant &versione)
    {
        db::Table dati(db::Database::openFolder(dir.path()), QStringLiteral("DATI"));
        dati.open();
        dati.first();
        dati.edit();
        dati.field(QStringLiteral("VERSIONEDATABASE")).setValue(versione);
        dati.post();
    }
    // googletest builds a new fixture for each test, so tables and widths left by one test do not
    // reach the next; the folder is deleted with the fixture.
    QTemporaryDir dir;
};

TEST_F(AggiornaPraticaTest, ACurrentDocumentNeedsNothingAnOlderOneWithoutItsStepsIsRefusedUnstamped)
{
    schema::CreaTabellaDATI(dir.path(), false);
    Pratica pratica(QStringLiteral("PraticaForm1"));
    pratica.cArchivioPath = dir.path();
    // The new table reads as current without any call to ScriviVersione; the widening tests below
    // rely on this.
    EXPECT_EQ(LeggiVersionePratica(dir.path()), QStringLiteral("8.01s"));
    EXPECT_TRUE(AggiornaTutto(pratica));

    // The refusal must leave the old version in place: a document stamped as current without its
    // steps would be taken as upgraded at the next opening.
    ScriviVersione(QStringLiteral("7.02e"));
    EXPECT_FALSE(AggiornaTutto(pratica));
    EXPECT_EQ(LeggiVersionePratica(dir.path()), QStringLiteral("7.02e"));  // no step ran, no stamp
    EXPECT_THROW(LeggiVersionePratica(dir.path() + QStringLiteral("/manca")), db::Error);
}

// A document whose crawl-space openings field keeps 2 decimals gets 4, with its rows; the
// usual 0.003 m²/m then stays 0.003 instead of becoming 0.
TEST_F(AggiornaPraticaTest, TheCrawlSpaceOpeningsKeepFourDecimals)
{
    schema::CreaTabellaDATI(dir.path(), false);
    const db::DatabasePtr database = db::Database::openFolder(dir.path());
    // AREA has the same type and width as AREAAPERTURE and acts as the control: it must still have
    // 2 decimals afterwards, which shows that the widening goes by field and not by type.
    database->createTable(QStringLiteral("TERRENO"),
                          {db::fField(QStringLiteral("IDUNICO"), db::FieldType::AutoInc),
                           db::fField(QStringLiteral("AREAAPERTURE"), db::FieldType::BCD, 2),
                           db::fField(QStringLiteral("AREA"), db::FieldType::BCD, 2)});
    db::Table t(database, QStringLiteral("TERRENO"));
    t.open();
    t.append();
    // With 2 decimals 0.125 is stored as 0.13 and 108.256 as 108.26. The digits are lost here,
    // before the upgrade, so the checks after it expect the rounded values and not the ones
    // written.
    t.field(QStringLiteral("AREAAPERTURE")).setDouble(0.125);
    t.field(QStringLiteral("AREA")).setDouble(108.256);
    t.post();
    // Closed before the upgrade changes the table's layout. The same object is opened again
    // afterwards and then works with the new width, as the 0.003 below shows.
    t.close();

    Pratica pratica(QStringLiteral("PraticaForm1"));
    pratica.cArchivioPath = dir.path();
    EXPECT_TRUE(AggiornaTutto(pratica));
    for (const db::FieldDef &f : database->fieldDefs(QStringLiteral("TERRENO")))
        if (f.name == QLatin1String("AREAAPERTURE"))
            EXPECT_EQ(f.size, 4);
        else if (f.name == QLatin1String("AREA"))
            EXPECT_EQ(f.size, 2);  // the others as they were
    t.open();
    t.first();
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("AREAAPERTURE")).asDouble(), 0.13);  // the stored value kept
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("AREA")).asDouble(), 108.26);
    t.edit();
    t.field(QStringLiteral("AREAAPERTURE")).setDouble(0.003);
    t.post();
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("AREAAPERTURE")).asDouble(), 0.003);
    t.close();
    EXPECT_TRUE(AggiornaTutto(pratica));  // again: nothing to widen
}

// With a width of 3, "JPEG" does not fit whole. The row with "PDF" is written before the upgrade
// to check that widening a text field keeps its content.
TEST_F(AggiornaPraticaTest, APlanBackgroundExtensionTakesFourLetters)
{
    schema::CreaTabellaDATI(dir.path(), false);
    const db::DatabasePtr database = db::Database::openFolder(dir.path());
    database->createTable(QStringLiteral("TAVOLE"), {db::fField(QStringLiteral("IDTAVOLA"), db::FieldType::AutoInc),
                                                     db::fField(QStringLiteral("ESTENSIONE"), db::FieldType::String, 3)});
    db::Table t(database, QStringLiteral("TAVOLE"));
    t.open();
    t.append();
    t.field(QStringLiteral("ESTENSIONE")).setString(QStringLiteral("PDF"));
    t.post();
    t.close();

    Pratica pratica(QStringLiteral("PraticaForm1"));
    pratica.cArchivioPath = dir.path();
    AggiornaTutto(pratica);
    t.open();
    t.first();
    EXPECT_EQ(t.field(QStringLiteral("ESTENSIONE")).asString(), QStringLiteral("PDF"));
    // A second row, so the long extension goes through an append on the widened table and the old
    // row stays as it was.
    t.append();
    t.field(QStringLiteral("ESTENSIONE")).setString(QStringLiteral("JPEG"));
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("ESTENSIONE")).asString(), QStringLiteral("JPEG"));
}

// The woodland area of the Piemonte sheet is a few hundredths of a hectare: an earlier
// document's 2 decimals become 5, and 0.02842 ha is then kept; the efficiencies, which the
// SICEE file writes with 4 decimals, keep 4.
TEST_F(AggiornaPraticaTest, TheSiceeWoodlandAreaKeepsFiveDecimals)
{
    schema::CreaTabellaDATI(dir.path(), false);
    const QString bosco = QStringLiteral("BOSCOEQUIVALENTE"), etag = QStringLiteral("ETAG");
    db::Database::openFolder(dir.path())->createTable(
        QStringLiteral("QUADROSICEE"), {db::fField(QStringLiteral("IDUNICO"), db::FieldType::AutoInc),
                                        db::fField(bosco, db::FieldType::BCD, 2), db::fField(etag, db::FieldType::BCD, 2)});
    db::Table t(db::Database::openFolder(dir.path()), QStringLiteral("QUADROSICEE"));
    t.open();
    // appendRecord takes the values in the order of the fields in createTable; the null QVariant
    // stands in the place of the AutoInc key.
    t.appendRecord({QVariant(), 1.5, 0.82});
    t.close();

    Pratica pratica(QStringLiteral("PraticaForm1"));
    pratica.cArchivioPath = dir.path();
    AggiornaTutto(pratica);
    t.open();
    t.first();
    EXPECT_DOUBLE_EQ(t.field(bosco).asDouble(), 1.5);
    t.edit();
    t.field(bosco).setDouble(0.02842);
    // Each value has one digit that tells the widths apart. 0.02842 would come back as 0.0284 with
    // 4 decimals. 0.82345 comes back as 0.8235, so ETAG has gone from 2 decimals to 4 and not to
    // 5.
    t.field(etag).setDouble(0.82345);
    t.post();
    EXPECT_DOUBLE_EQ(t.field(bosco).asDouble(), 0.02842);
    EXPECT_DOUBLE_EQ(t.field(etag).asDouble(), 0.8235);
}

// Asol,est/Asup,utile of the certificate and of the SACE summary: an earlier document's 2
// decimals become the 4 the files carry, so that 0.0254 is no longer 0.03 (the 2015 limit).
TEST_F(AggiornaPraticaTest, TheSummerSolarAreaRatioKeepsFourDecimals)
{
    schema::CreaTabellaDATI(dir.path(), false);
    const QString asol = QStringLiteral("ASOLASUP");
    // Both tables end up in the same folder. In the first round QUADROSACE does not exist yet and
    // AggiornaTutto must still succeed; in the second QUALIFICAZIONE is already widened and must
    // not get in the way.
    for (const char *tabella : {"QUALIFICAZIONE", "QUADROSACE"}) {
        SCOPED_TRACE(tabella);
        const QString nome = QLatin1String(tabella);
        const db::DatabasePtr database = db::Database::openFolder(dir.path());
        database->createTable(nome, {db::fField(QStringLiteral("IDUNICO"), db::FieldType::AutoInc),
                                     db::fField(asol, db::FieldType::BCD, 2), db::fField(QStringLiteral("YIE"), db::FieldType::BCD, 2)});
        db::Table t(database, nome);
        t.open();
        // Stored with 2 decimals as 0.03 and 0.05. YIE is the control field that has to keep its
        // width.
        t.appendRecord({QVariant(), 0.0254, 0.054});
        t.close();

        Pratica pratica(QStringLiteral("PraticaForm1"));
        pratica.cArchivioPath = dir.path();
        EXPECT_TRUE(AggiornaTutto(pratica));
        for (const db::FieldDef &f : database->fieldDefs(nome))
            if (f.name == asol)
                EXPECT_EQ(f.size, 4);
            else if (f.name == QLatin1String("YIE"))
                EXPECT_EQ(f.size, 2);
        t.open();
        t.first();
        EXPECT_DOUBLE_EQ(t.field(asol).asDouble(), 0.03);  // the stored value kept until recalculated
        t.edit();
        // 0.025449 must be rounded once, straight to 4 decimals, giving 0.0254. Passing through 5
        // decimals would give 0.02545 and then 0.0255.
        t.field(asol).setDouble(0.025449);
        t.post();
        EXPECT_DOUBLE_EQ(t.field(asol).asDouble(), 0.0254);
        t.close();
    }
}

// "E1 (1.2)" has 8 characters and the old field holds 6, so the code fits only after the widening;
// the short "E2" already stored must come through unchanged.
TEST_F(AggiornaPraticaTest, TheSaceUseKeepsItsWholeCode)
{
    schema::CreaTabellaDATI(dir.path(), false);
    const QString uso = QStringLiteral("DESTINAZIONEUSO");
    db::Database::openFolder(dir.path())->createTable(
        QStringLiteral("QUADROSACE"), {db::fField(QStringLiteral("IDUNICO"), db::FieldType::AutoInc),
                                       db::fString(uso, 6)});
    db::Table t(db::Database::openFolder(dir.path()), QStringLiteral("QUADROSACE"));
    t.open();
    t.appendRecord({QVariant(), QStringLiteral("E2")});
    t.close();

    Pratica pratica(QStringLiteral("PraticaForm1"));
    pratica.cArchivioPath = dir.path();
    AggiornaTutto(pratica);
    t.open();
    t.first();
    EXPECT_EQ(t.field(uso).asString(), QStringLiteral("E2"));
    t.edit();
    t.field(uso).setString(QStringLiteral("E1 (1.2)"));
    t.post();
    EXPECT_EQ(t.field(uso).asString(), QStringLiteral("E1 (1.2)"));
}

} // namespace
