// The cursors of a whole calculation: handed back to the next pass as just opened, whatever the
// last one left; without a calculation in progress, each routine opens its own.

#include "tree_fixture.h"

#include "common/cursori_calcolo.h"

#include <vector>

namespace {

std::vector<qint64> Chiavi(db::Table &t)
{
    std::vector<qint64> out;
    for (t.first(); !t.eof(); t.next())
        out.push_back(t.field(QStringLiteral("IDUNICO")).asInteger());
    return out;
}

// What a routine leaves on its cursor: another order, a range, another filter, a master, the last
// row in an edit not posted, fields read.
void LasciaInDisordine(db::Table &t, db::Table &padre)
{
    t.setIndexFieldNames(QStringLiteral("PADRE;ORDINE;IDUNICO"));
    t.setFilter(QStringLiteral("TIPO = 2"));
    t.setMaster(&padre, QStringLiteral("IDUNICO"), QStringLiteral("PADRE"));
    t.last();
    t.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble();
    t.edit();
    t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("mai scritta"));
}

TEST_F(AlberoTest, ACalculationHandsItsCursorBackAsJustOpened)
{
    std::unique_ptr<db::Table> proprio;
    ASSERT_TRUE(albero->locate(QStringLiteral("IDUNICO"), 3));  // zone A, whose rooms are 4 and 5
    {
        const CursoriCalcolo calcolo;
        db::Table &t = CursoriCalcolo::Apri(proprio, QStringLiteral("zone"), db, QStringLiteral("EDIFICIO"),
                                            QStringLiteral("IDUNICO"), QStringLiteral("TIPO = 1"));
        EXPECT_FALSE(proprio);  // the calculation holds it
        EXPECT_EQ(Chiavi(t), (std::vector<qint64>{2, 3}));
        LasciaInDisordine(t, *albero);
        ASSERT_EQ(Chiavi(t), (std::vector<qint64>{5, 4}));

        db::Table &dinuovo = CursoriCalcolo::Apri(proprio, QStringLiteral("zone"), db, QStringLiteral("EDIFICIO"),
                                                  QStringLiteral("IDUNICO"), QStringLiteral("TIPO = 1"));
        EXPECT_EQ(&dinuovo, &t);
        EXPECT_FALSE(t.editing());
        EXPECT_EQ(t.master(), nullptr);
        EXPECT_EQ(t.indexFields(), QStringList{QStringLiteral("IDUNICO")});
        EXPECT_EQ(t.fieldsRead(), QStringList{QStringLiteral("IDUNICO")});
        EXPECT_FALSE(t.bof() && t.eof());
        EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 2);  // on its first row
        EXPECT_EQ(Chiavi(t), (std::vector<qint64>{2, 3}));
        ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), 3));
        EXPECT_NE(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("mai scritta"));

        // another slot is another cursor, even on the same table
        db::Table &altro = CursoriCalcolo::Apri(proprio, QStringLiteral("vani"), db, QStringLiteral("EDIFICIO"));
        EXPECT_NE(&altro, &t);
        EXPECT_EQ(Chiavi(altro), (std::vector<qint64>{1, 3, 2, 6, 5, 4}));
    }
    // Without a calculation: the caller's own, opened anew every time.
    db::Table &primo = CursoriCalcolo::Apri(proprio, QStringLiteral("zone"), db, QStringLiteral("EDIFICIO"),
                                            QStringLiteral("IDUNICO"), QStringLiteral("TIPO = 1"));
    EXPECT_EQ(&primo, proprio.get());
    LasciaInDisordine(primo, *albero);
    db::Table &secondo = CursoriCalcolo::Apri(proprio, QStringLiteral("zone"), db, QStringLiteral("EDIFICIO"),
                                              QStringLiteral("IDUNICO"), QStringLiteral("TIPO = 1"));
    EXPECT_EQ(&secondo, proprio.get());
    EXPECT_EQ(Chiavi(secondo), (std::vector<qint64>{2, 3}));
}

} // namespace
