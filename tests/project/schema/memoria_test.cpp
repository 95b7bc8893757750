/*
 * Checks the creators of result tables kept in the in-memory database, where a table's name is a
 * prefix joined to the name of a project window. The tests go either through CreaTabellaRisultati,
 * which picks a creator by prefix, or straight to a creator with the full name. That database is
 * shared by the whole process, so the counts and the emptiness checks rely on the fixture dropping
 * its tables after each test.
 */
#include "schema_fixture.h"

#include "golden.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "project/schema/memoria.h"

namespace {

class MemoriaTest : public SchemaTest {};

TEST_F(MemoriaTest, TwoProjectWindowsOwnDisjointTables)
{
    for (const auto &t : schema::TabelleRisultati()) {
        schema::CreaTabellaRisultati(QLatin1String(t.prefisso), QStringLiteral("PraticaForm1"));
        schema::CreaTabellaRisultati(QLatin1String(t.prefisso), QStringLiteral("PraticaForm2"));
    }
    const QStringList tables = db::Database::memory()->tables();
    // A name shared by the two windows would bring the count below two per prefix.
    EXPECT_EQ(tables.size(), 2 * int(schema::TabelleRisultati().size()));
    EXPECT_TRUE(tables.contains(QStringLiteral("VERIFICALEGGE_PraticaForm1")));
    EXPECT_TRUE(tables.contains(QStringLiteral("VERIFICALEGGE_PraticaForm2")));
}

TEST_F(MemoriaTest, ResidualNeedTableIsMadeAgainEmpty)
{
    const QString name = QStringLiteral("CALCOLOPESI_PraticaForm1");
    schema::CreaMemoriaFabbisognoResiduo(name);
    const auto memory = db::Database::memory();
    {
        db::Table t(memory, name);
        t.open();
        // The values go by field position, with the fifth left null; the row is there only to be
        // lost at the second creation.
        t.appendRecord({1, 2, 3, 4, QVariant(), 0.5, 0.25});
    }
    ASSERT_EQ(memory->rowCount(name), 1);
    // Making this table again must neither throw nor keep the row: the count goes from 1 to 0 and
    // the layout is still the golden one.
    schema::CreaMemoriaFabbisognoResiduo(name);
    EXPECT_EQ(memory->rowCount(name), 0);
    EXPECT_TRUE(matchesGolden(*memory, name, readGolden(QStringLiteral("MEMORIA_FabbisognoResiduo"))));
}

TEST_F(MemoriaTest, OtherResultTablesAreNotMadeOverAnExistingOne)
{
    const QString name = QStringLiteral("VERIFICALEGGE_PraticaForm1");
    schema::CreaMemoriaVerificheLegge(name);
    try {
        schema::CreaMemoriaVerificheLegge(name);
        // Reached only when the second call does not throw; FAIL then ends the test.
        FAIL() << "second creation accepted";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Exists);
        EXPECT_TRUE(e.message().contains(name)) << e.message().toStdString();
    }
}

TEST_F(MemoriaTest, MonthlyRowsMayShareBuildingIndexAndPlant)
{
    const QString name = QStringLiteral("VERIFICA_PraticaForm1");
    schema::CreaMemoriaRisultatiMensili(name);
    db::Table t(db::Database::memory(), name);
    t.open();
    // Both rows carry the same triple 5, 1, 2, so a unique key over these fields would make the
    // second post fail.
    for (int i = 0; i < 2; ++i) {
        t.append();
        t.field("IDUNICOEDIFICIO").setInteger(5);
        t.field("INDICE").setInteger(1);
        t.field("IDIMPIANTO").setInteger(2);
        t.post();
    }
    EXPECT_EQ(t.recordCount(), 2);
}

TEST_F(MemoriaTest, UnknownPrefixIsRefused)
{
    try {
        schema::CreaTabellaRisultati(QStringLiteral("VERIFICHE_"), QStringLiteral("PraticaForm1"));
        FAIL() << "unknown prefix accepted";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tabella dei risultati sconosciuta: VERIFICHE_"));
    }
    // The refusal must come before any table is made.
    EXPECT_TRUE(db::Database::memory()->tables().isEmpty());
}

} // namespace
