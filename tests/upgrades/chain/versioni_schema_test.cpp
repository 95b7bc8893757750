// Where documents and archives keep their schema version: reading it, and a stamp that writes
// only what differs.

#include "../ambiente_aggiornamenti.h"

#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/schema/archivi.h"
#include "project/schema/dati.h"

namespace {

// Fixture for a document folder reduced to its DATI table, with just the columns and the single
// row a case needs. The document test reads the version, stamps it and reads again, using the
// table's generation number to tell a real write from a stamp that found nothing to do. The
// archive test does the same on the first row of MATERIALI in complete archives.
class VersioniSchemaTest : public AmbienteAggiornamenti {
protected:
    db::DatabasePtr Dati(const std::vector<db::FieldDef> &campi, const QVariantList &riga)
    {
        const QString cartella = percorso(QStringLiteral("pratica"));
        const db::DatabasePtr database = db::Database::openFolder(cartella, db::Database::Mode::Create);
        database->createTable(QStringLiteral("DATI"), campi);
        // An empty list leaves DATI without rows, which is a different case from a row whose
        // version is empty: the first is never stamped, the second is.
        if (!riga.isEmpty()) {
            db::Table t(database, QStringLiteral("DATI"));
            t.open();
            t.appendRecord(riga);
        }
        return database;
    }
};

const db::FieldDef kVersione = db::fString(QStringLiteral("VERSIONEDATABASE"), 10);
// The presence of this column decides whether the stored version counts: with VERSIONEDATABASE
// alone, a stored "7.02e" is read as "3.02c"; with both columns it is read as "7.02e".
const db::FieldDef kTempoReale = db::fField(QStringLiteral("CALCOLIREALTIME"), db::FieldType::Boolean);

TEST_F(VersioniSchemaTest, ADocumentReadsItsVersionAndIsStampedOnlyWhenItDiffers)
{
    // For each case, letta is the version read before the stamp, dopoTimbro the text stored after
    // it and scrive whether the stamp writes to the table. A null dopoTimbro leaves the stamp out,
    // for the table that has no field to hold it.
    const struct {
        const char *caso;
        std::vector<db::FieldDef> campi;
        QVariantList riga;
        const char *letta, *dopoTimbro;
        bool scrive;
    } casi[] = {
        {"older than the real-time switch", {kVersione}, {QStringLiteral("7.02e")}, "3.02c", "8.01s", true},
        {"no version field either", {db::fString(QStringLiteral("ALTRO"), 1)}, {QStringLiteral("x")}, "3.02c", nullptr, false},
        {"an older version", {kTempoReale, kVersione}, {true, QStringLiteral("7.02e")}, "7.02e", "8.01s", true},
        {"the current version", {kTempoReale, kVersione}, {true, QStringLiteral("8.01s")}, "8.01s", "8.01s", false},
        {"the current version in upper case", {kTempoReale, kVersione}, {true, QStringLiteral("8.01S")}, "8.01S", "8.01S", false},
        {"an empty version", {kTempoReale, kVersione}, {true, QString()}, "", "8.01s", true},
        {"no row", {kTempoReale, kVersione}, {}, "", "", false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const db::DatabasePtr database = Dati(c.campi, c.riga);
        const QString cartella = database->folder();
        EXPECT_EQ(LeggiVersionePratica(cartella), QLatin1String(c.letta));
        if (c.dopoTimbro) {
            // Comparing the stored text would not tell an untouched row from one rewritten with
            // the same value, so the generation number is taken just before the stamp.
            const quint64 prima = database->tableGeneration(QStringLiteral("DATI"));
            ScriviVersionePratica(cartella);
            EXPECT_EQ(database->tableGeneration(QStringLiteral("DATI")) != prima, c.scrive);
            // The stamp may change the row but must not add one: a table without rows still has
            // none.
            EXPECT_EQ(database->rowCount(QStringLiteral("DATI")), c.riga.isEmpty() ? 0 : 1);
            db::Table t(database, QStringLiteral("DATI"));
            t.open();
            t.first();
            EXPECT_EQ(t.isEmpty() ? QString() : t.field(QStringLiteral("VERSIONEDATABASE")).asString(), QLatin1String(c.dopoTimbro));
        }
        // The cases share one folder, so DATI has to go before the next one creates it with other
        // columns. After the last case this also leaves the folder without DATI, as the check that
        // expects db::Error needs.
        database->dropTable(QStringLiteral("DATI"));
    }
    // "8.01S" is not rewritten, yet it still counts as older
    EXPECT_TRUE(VersionePrecedente(QStringLiteral("8.01S"), QLatin1String(VersioneCorrente)));
    EXPECT_THROW(LeggiVersionePratica(percorso(QStringLiteral("pratica"))), db::Error);  // no DATI
}

TEST_F(VersioniSchemaTest, TheArchivesReadTheirFirstMaterialAndAreStampedOnlyWhenItDiffers)
{
    const QString cartella = CreaArchivi();
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    const QString materiali = QStringLiteral("MATERIALI");
    // Overwrites the version in the first record of MATERIALI, the row from which the archives'
    // version is read.
    const auto primo = [&](const QVariant &v) {
        db::Table t(database, materiali);
        t.open();
        t.first();
        t.edit();
        t.field(QStringLiteral("VERSIONEARCHIVI")).setValue(v);
        t.post();
    };
    EXPECT_EQ(LeggiVersioneArchivi(), QStringLiteral("8.01s"));
    quint64 prima = database->tableGeneration(materiali);
    ScriviVersioneArchivi();
    EXPECT_EQ(database->tableGeneration(materiali), prima);  // nothing posted

    primo(QString());  // the field is there, empty: older than every version
    EXPECT_EQ(LeggiVersioneArchivi(), QString());
    ScriviVersioneArchivi();
    EXPECT_EQ(LeggiVersioneArchivi(), QStringLiteral("8.01s"));

    // Differs from the current version only in letter case, so the stamp leaves it alone and the
    // upper-case S is still there afterwards.
    primo(QStringLiteral("8.01S"));
    prima = database->tableGeneration(materiali);
    ScriviVersioneArchivi();
    EXPECT_EQ(database->tableGeneration(materiali), prima);
    EXPECT_EQ(LeggiVersioneArchivi(), QStringLiteral("8.01S"));

    RiportaArchiviAllaVersione(cartella, QStringLiteral("5.02b"));  // before the field came
    EXPECT_EQ(LeggiVersioneArchivi(), QStringLiteral("5.02b"));

    // The rows go first and the field comes back afterwards, which gives a table that has the
    // field but no record to hold a version; it reads as empty, not as "5.02b".
    database->emptyTable(materiali);
    // The restructure takes the complete list of fields, so the list starts from the present ones
    // and adds the version at the end.
    database->restructure(materiali, [&] {
        auto campi = database->fieldDefs(materiali);
        campi.push_back(db::fString(QStringLiteral("VERSIONEARCHIVI"), 10));
        return campi;
    }());
    EXPECT_EQ(LeggiVersioneArchivi(), QString());
    ScriviVersioneArchivi();
    EXPECT_EQ(database->rowCount(materiali), 0);  // nothing appended
}

} // namespace
