/*
 * Checks the routine that moves a record up or down by exchanging its ORDINE with a neighbour's.
 * The moves run on the fixture's cursor, and the stored result is read through a second one, so
 * the checks do not disturb the position being tested.
 */
#include "common/record_order.h"
#include "common/tree_fixture.h"

namespace {

// Counts the data notifications a table sends to its observers.
struct Vista : db::TableObserver {
    int dati = 0;
    void dataChanged(db::Table &) override { ++dati; }
};

qint64 Ordine(db::Table &t, qint64 id)
{
    // A separate cursor leaves t on its row and sees posted values only. A missing id gives -1,
    // which no row expected here has.
    db::Table altra(t.database(), t.tableName());
    altra.open();
    return altra.locate(QStringLiteral("IDUNICO"), id) ? altra.field(QStringLiteral("ORDINE")).asInteger() : -1;
}

// Zone A (3, ORDINE 1), zone B (2, ORDINE 2) and the garage (6, ORDINE 3, TIPO 9) are the
// building's children, in this order.
TEST_F(AlberoTest, SwapsOrderWithTheNeighbourAndStaysOnTheMovedRecord)
{
    ASSERT_TRUE(albero->locate(QStringLiteral("IDUNICO"), 2));
    Vista vista;
    albero->addObserver(&vista);
    // The first flag true moves towards lower ORDINE, false towards higher.
    EXPECT_TRUE(SpostaRecordPerOrdine(*albero, true, false));
    // Removed before vista leaves scope, as the table holds its address.
    albero->removeObserver(&vista);
    EXPECT_EQ(Ordine(*albero, 2), 1);
    EXPECT_EQ(Ordine(*albero, 3), 2);
    EXPECT_EQ(albero->field(QStringLiteral("IDUNICO")).asInteger(), 2);
    EXPECT_EQ(vista.dati, 2) << "one refresh after enabling, one of the final refresh; none in between";

    EXPECT_TRUE(SpostaRecordPerOrdine(*albero, false, false));
    EXPECT_EQ(Ordine(*albero, 2), 2);
    EXPECT_EQ(Ordine(*albero, 3), 1);
}

TEST_F(AlberoTest, NothingMovesPastTheEndsOrAnotherKind)
{
    albero->last();
    const qint64 ultimo = albero->field(QStringLiteral("IDUNICO")).asInteger();
    const qint64 ordine = albero->field(QStringLiteral("ORDINE")).asInteger();
    EXPECT_FALSE(SpostaRecordPerOrdine(*albero, false, false));
    EXPECT_EQ(Ordine(*albero, ultimo), ordine);
    EXPECT_EQ(albero->field(QStringLiteral("IDUNICO")).asInteger(), ultimo);

    albero->first();
    EXPECT_FALSE(SpostaRecordPerOrdine(*albero, true, false));
    EXPECT_EQ(albero->field(QStringLiteral("IDUNICO")).asInteger(), 1);

    ASSERT_TRUE(albero->locate(QStringLiteral("IDUNICO"), 6));  // the garage (TIPO 9) after zone B (TIPO 1)
    // With the last flag true, a neighbour of another TIPO blocks the move.
    EXPECT_FALSE(SpostaRecordPerOrdine(*albero, true, true));
    EXPECT_EQ(Ordine(*albero, 6), 3);
    EXPECT_EQ(Ordine(*albero, 2), 2);
    EXPECT_EQ(albero->field(QStringLiteral("IDUNICO")).asInteger(), 6);
}

TEST_F(AlberoTest, EmptyTableChangesNothing)
{
    // No row has this TIPO, so the cursor is empty. The early return must not leave the controls
    // disabled.
    albero->setFilter(QStringLiteral("TIPO = 99"));
    albero->setFiltered(true);
    EXPECT_FALSE(SpostaRecordPerOrdine(*albero, true, false));
    EXPECT_FALSE(albero->controlsDisabled());
}

} // namespace
