#include "project/schema/schema_fixture.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/schema/memoria.h"

namespace {

class ErroriCalcoloTest : public SchemaTest {};

TEST_F(ErroriCalcoloTest, AppendsEachDescriptionOnceAndNothingWhenClosed)
{
    schema::CreaMemoriaErroriCalcolo(QStringLiteral("ERRORI_T"));
    db::Table errori(db::Database::memory(), QStringLiteral("ERRORI_T"));
    AggiungiErroreCalcolo(errori, QStringLiteral("chiusa"), 1, QStringLiteral("01"));  // not open
    errori.open();
    EXPECT_EQ(errori.recordCount(), 0);

    AggiungiErroreCalcolo(errori, QStringLiteral("Manca il rendimento  [Caldaia]"), 7, QStringLiteral("06"));
    AggiungiErroreCalcolo(errori, QStringLiteral("Manca il rendimento  [Caldaia]"), 8, QStringLiteral("01"));
    AggiungiErroreCalcolo(errori, QStringLiteral("manca il rendimento  [caldaia]"), 9, QStringLiteral("02"));
    ASSERT_EQ(errori.recordCount(), 2);  // the comparison counts letter case
    errori.first();
    EXPECT_EQ(errori.field("IDRECORD").asInteger(), 7);
    EXPECT_EQ(errori.field("CODICERRORE").asString(), QStringLiteral("06"));
}

// A description longer than the field keeps is kept by its first 250 characters, and the same
// fault reported again (a generator with a long name, each time the split runs) finds that row.
TEST_F(ErroriCalcoloTest, ALongDescriptionIsKeptOnceByWhatTheFieldHolds)
{
    schema::CreaMemoriaErroriCalcolo(QStringLiteral("ERRORI_L"));
    db::Table errori(db::Database::memory(), QStringLiteral("ERRORI_L"));
    errori.open();
    const QString lunga = QStringLiteral("Il generatore [%1] non ha tubazioni").arg(QString(300, QLatin1Char('x')));
    for (int volta = 0; volta < 3; ++volta)
        AggiungiErroreCalcolo(errori, lunga, 4, QStringLiteral("03"));
    ASSERT_EQ(errori.recordCount(), 1);
    errori.first();
    EXPECT_EQ(errori.field("DESCRIZIONE").asString(), lunga.left(250));
}

} // namespace
