/*
 * Checks how a document's schema version is read from its DATI table and what the full upgrade
 * does with a current and an older one. Each test works on a database newly created in its own
 * temporary folder. Between calls a test rewrites the stored version directly, so one document can
 * be made older and stamped again.
 */
#include "upgrades/aggiorna_pratica.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/pratica.h"
#include "project/schema/dati.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AggiornaPraticaTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db::Database::openFolder(dir.path(), db::Database::Mode::Create);
    }
    // Edits the first row in place, so DATI must already exist in the folder with a row.
    void ScriviVersione(const QVariant &versione)
    {
        db::Table dati(db::Database::openFolder(dir.path()), QStringLiteral("DATI"));
        dati.open();
        dati.first();
        dati.edit();
        dati.field(QStringLiteral("VERSIONEDATABASE")).setValue(versione);
        dati.post();
    }
    QTemporaryDir dir;
};

TEST_F(AggiornaPraticaTest, ACurrentDocumentNeedsNothingAnOlderOneIsLeftUnstamped)
{
    schema::CreaTabellaDATI(dir.path(), false);
    Pratica pratica(QStringLiteral("PraticaForm1"));
    pratica.cArchivioPath = dir.path();
    EXPECT_EQ(LeggiVersionePratica(dir.path()), QStringLiteral("8.01s"));
    EXPECT_TRUE(AggiornaTutto(pratica));

    ScriviVersione(QStringLiteral("7.02e"));
    EXPECT_FALSE(AggiornaTutto(pratica));
    EXPECT_EQ(LeggiVersionePratica(dir.path()), QStringLiteral("7.02e"));  // no step ran, no stamp

    // Stamping is a call of its own: it replaces the 7.02e that the refused upgrade left.
    ScriviVersionePratica(dir.path());
    EXPECT_EQ(LeggiVersionePratica(dir.path()), QStringLiteral("8.01s"));
}

TEST_F(AggiornaPraticaTest, TablesOlderThanTheRealTimeSwitchRead302c)
{
    db::Database::openFolder(dir.path())->createTable(
        QStringLiteral("DATI"), {db::fString(QStringLiteral("VERSIONEDATABASE"), 10)});
    // The table has no row, so 3.02c cannot come from a stored value.
    EXPECT_EQ(LeggiVersionePratica(dir.path()), QStringLiteral("3.02c"));
    EXPECT_EQ(LeggiVersionePratica(dir.path() + QStringLiteral("/manca")), QString());
}

} // namespace
