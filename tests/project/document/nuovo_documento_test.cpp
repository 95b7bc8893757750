// A new project document over the shared archives that ship with the programs.

#include "project/schema/schema_fixture.h"

#include "platform/db/table.h"

#include "common/recorded_messages.h"
#include "project/archives/archivi_condivisi.h"
#include "project/items/generatori.h"
#include "project/schema/pratica.h"

#include <QTemporaryDir>

namespace {

// Builds a new project's tables from shared archives and checks the rows they bring along, then
// adds a generator to such a project. SetUp creates the archives under a temporary root, and each
// test calls schema::CreaTabellePratica with that root before it opens a table through folderDb().
class NuovoDocumentoTest : public SchemaTest {
protected:
    void SetUp() override { CreaArchiviCondivisi(radice_.path()); }
    QString radice() const { return radice_.path(); }

private:
    QTemporaryDir radice_;
};

TEST_F(NuovoDocumentoTest, CarriesItsOwnCopyOfTheArchiveTables)
{
    RecordedMessages messages;
    ASSERT_TRUE(schema::CreaTabellePratica(folder(), radice()));
    EXPECT_TRUE(messages.messages().empty());
    const auto d = folderDb();
    EXPECT_EQ(d->tables().size(), 57);
    const struct {
        const char *tabella;
        qint64 righe;
    } cases[] = {{"MATERIALI", 9}, {"SOLAI", 2}, {"MURATURE", 2}, {"ORIENTAMENTO", 9}, {"PDCPROSPETTO2728", 20}};
    for (const auto &c : cases)
        EXPECT_EQ(d->rowCount(QLatin1String(c.tabella)), c.righe) << c.tabella;

    db::Table materiali(d, QStringLiteral("MATERIALI"));
    materiali.open();
    materiali.first();  // the archive's version stands on its first record
    EXPECT_EQ(materiali.field("VERSIONEARCHIVI").asString(), QStringLiteral("8.01s"));
    // The index is set only after the version has been read, because another order may put a
    // different record first. findKey then looks up the code through this index.
    materiali.setIndexName(QStringLiteral("CodiceIndex"));
    ASSERT_TRUE(materiali.findKey({QStringLiteral("MAT.004")}));
    EXPECT_DOUBLE_EQ(materiali.field("CONDUTTIVITAUTILE").asDouble(), 0.0357);

    db::Table prospetto(d, QStringLiteral("PDCPROSPETTO2728"));
    prospetto.open();
    for (prospetto.first(); !prospetto.eof(); prospetto.next())
        EXPECT_TRUE(prospetto.field("IDGENERATORE").isNull());  // the template rows only
    // The loop has left the cursor past the end, so it is moved back onto a record before fields
    // are read.
    prospetto.last();
    EXPECT_EQ(prospetto.field("PROSPETTO").asInteger(), 28);
    EXPECT_DOUBLE_EQ(prospetto.field("CD").asDouble(), 1.0);
}

TEST_F(NuovoDocumentoTest, TakesAGeneratorWithItsModules)
{
    schema::CreaTabellePratica(folder(), radice());
    db::Table g(folderDb(), QStringLiteral("GENERATORE"));
    g.open();
    const qint64 k = AggiungiGeneratore(g, 1, 2, QStringLiteral("POMPA DI CALORE"), QStringLiteral("PdC"), true, true,
                                        false);
    EXPECT_EQ(k, 1);
    // These counts cover whole tables, so they hold only while the project has this one generator:
    // a single call brings 3 rows here and 30 in COGENCURVE.
    EXPECT_EQ(folderDb()->rowCount(QStringLiteral("COGENERATORI")), 3);
    EXPECT_EQ(folderDb()->rowCount(QStringLiteral("COGENCURVE")), 30);
}

} // namespace
