/*
 * Checks the walks over the building tree: descendants, ancestors, leaves, and the temperature
 * comparison built on parents. The tree is 1 with children 3, 2, 6 in ORDINE order, and 3 with
 * children 5, 4. The walks append keys to a list that also serves as their record of visited rows,
 * and they must give the cursor back as they found it.
 */
#include "common/tree_walks.h"
#include "common/tree_fixture.h"

namespace {

// The walks return keys as decimal strings, so the expected ids are converted the same way.
QStringList Chiavi(std::initializer_list<int> ids)
{
    QStringList l;
    for (int id : ids)
        l << QString::number(id);
    return l;
}

TEST_F(AlberoTest, DescendantsDepthFirstInOrdineOrder)
{
    QStringList chiavi;
    ElencaDiscendenti(*albero, 1, chiavi, false);
    EXPECT_EQ(chiavi, Chiavi({1, 3, 5, 4, 2, 6}));

    chiavi.clear();
    ElencaDiscendenti(*albero, 3, chiavi, false);
    EXPECT_EQ(chiavi, Chiavi({3, 5, 4}));

    chiavi.clear();
    ElencaDiscendenti(*albero, 1, chiavi, true);  // nested: the building is not listed
    EXPECT_EQ(chiavi, Chiavi({3, 5, 4, 2, 6}));
}

// A key already in the list stops its whole branch: with 3 present, its children 5 and 4 are not
// listed either. Callers who want a full walk must start with an empty list.
TEST_F(AlberoTest, DescendantsSkipKeysAlreadyListed)
{
    QStringList chiavi = Chiavi({3});
    ElencaDiscendenti(*albero, 1, chiavi, false);
    EXPECT_EQ(chiavi, Chiavi({3, 1, 2, 6}));
}

TEST_F(AlberoTest, ACycleEndsTheWalks)
{
    // This also takes 3 away from the building. Going down from 4 gives 3, then 5, and stops at
    // the 4 already listed; going up gives 4, 3 and stops likewise.
    ImpostaCampo(3, "PADRE", 4);  // 3 -> 4 -> 3
    QStringList chiavi;
    ElencaDiscendenti(*albero, 4, chiavi, false);
    EXPECT_EQ(chiavi, Chiavi({4, 3, 5}));
    chiavi.clear();
    ElencaAntenati(*albero, 4, chiavi);
    EXPECT_EQ(chiavi, Chiavi({4, 3}));
}

TEST_F(AlberoTest, WalksKeepIndexAndCurrentRow)
{
    albero->setIndexName(QStringLiteral("CodIndex"));
    ASSERT_TRUE(albero->locate(QStringLiteral("IDUNICO"), 5));
    QStringList discendenti, altre;
    ElencaDiscendenti(*albero, 1, discendenti, false);
    // altre is filled by two walks and not checked, since here only their effect on the cursor
    // matters.
    ElencaAntenati(*albero, 4, altre);
    ElencaFoglieAlbero(*albero, altre);
    EXPECT_EQ(albero->indexName(), QStringLiteral("CodIndex"));
    EXPECT_EQ(albero->field(QStringLiteral("IDUNICO")).asInteger(), 5);
    EXPECT_EQ(discendenti, Chiavi({1, 3, 5, 4, 2, 6}));  // ORDINE order whatever the active index
}

// A range, a filter and a master link each hide rows from the cursor. The walks must still see the
// whole table, and afterwards the same restriction, row and row count must be in place.
TEST_F(AlberoTest, WalksReadTheWholeTableWhateverTheCursorShows)
{
    db::Table zone(db, QStringLiteral("EDIFICIO"));
    zone.open();
    zone.setFilter(QStringLiteral("TIPO = 1"));
    zone.setFiltered(true);
    albero->setRange({3}, {3});  // only the rooms of zone A
    db::Table stanze(db, QStringLiteral("EDIFICIO"));
    stanze.setMaster(&zone, QStringLiteral("IDUNICO"), QStringLiteral("PADRE"));
    stanze.open();
    for (db::Table *t : {albero.get(), &stanze, &zone}) {  // the detail before its master moves
        // An empty cursor would make the checks on the current row pointless.
        ASSERT_TRUE(t->recordCount() > 0);
        t->last();
        const qint64 corrente = t->field(QStringLiteral("IDUNICO")).asInteger();
        const int righe = t->recordCount();
        QStringList discendenti, foglie, antenati;
        ElencaDiscendenti(*t, 1, discendenti, false);
        ElencaFoglieAlbero(*t, foglie);
        ElencaAntenati(*t, 4, antenati);
        EXPECT_EQ(discendenti, Chiavi({1, 3, 5, 4, 2, 6}));
        EXPECT_EQ(foglie, Chiavi({2, 6, 5, 4}));
        EXPECT_EQ(antenati, Chiavi({4, 3}));
        EXPECT_EQ(t->field(QStringLiteral("IDUNICO")).asInteger(), corrente);
        EXPECT_EQ(t->recordCount(), righe);
        // last() put the cursor at the end, and this flag has to be restored along with the row.
        EXPECT_TRUE(t->eof());
    }
    EXPECT_TRUE(albero->hasRange());
    EXPECT_TRUE(zone.filtered());
}

// The starting row is listed, the building never: from 4 the result is 4, 3, and from the building
// itself nothing.
TEST_F(AlberoTest, AncestorsStopAboveTheBuilding)
{
    QStringList chiavi;
    ElencaAntenati(*albero, 4, chiavi);
    EXPECT_EQ(chiavi, Chiavi({4, 3}));
    chiavi.clear();
    ElencaAntenati(*albero, 1, chiavi);
    EXPECT_TRUE(chiavi.isEmpty());
    ElencaAntenati(*albero, 99, chiavi);  // no row: listed, and the walk ends
    EXPECT_EQ(chiavi, Chiavi({99}));
}

// Leaves follow the table's order, not the depth-first one: 2 and 6, children of the building,
// come before the rooms 5 and 4.
TEST_F(AlberoTest, LeavesInTableOrder)
{
    QStringList chiavi;
    ElencaFoglieAlbero(*albero, chiavi);
    EXPECT_EQ(chiavi, Chiavi({2, 6, 5, 4}));
}

TEST_F(AlberoTest, SameTemperatureOfTheItemsParentAndTheZone)
{
    // The first id is replaced by its parent: room 4 has no temperature of its own, so zone 3 is
    // compared with zone 2.
    EXPECT_TRUE(StessaTemperaturaZona(cartella.path(), 4, 2));   // room of zone A (20) and zone B (20)
    EXPECT_FALSE(StessaTemperaturaZona(cartella.path(), 4, 6));  // garage 15
    // An id without a row, on either side, counts as a different temperature.
    EXPECT_FALSE(StessaTemperaturaZona(cartella.path(), 99, 2));
    EXPECT_FALSE(StessaTemperaturaZona(cartella.path(), 4, 99));
    // A difference of a millionth of a degree is enough to make the zones differ. The change is
    // posted, so the function, which gets only the folder path, can read it.
    ImpostaCampo(3, "TEMPERATURAINTERNA", 20.000001);
    EXPECT_FALSE(StessaTemperaturaZona(cartella.path(), 4, 2));
}

} // namespace
