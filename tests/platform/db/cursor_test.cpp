/*
 * Drives db::Table cursors over a folder database through ordering, searching, filtering, editing
 * and notification, and checks the row, the flags and the text that each step leaves. Tests that
 * call makeTree work on the six rows of EDIFICIO and take their expected ids from that tree; the
 * others create small tables of their own. A cursor keeps its position, its edit buffer and its
 * view (order, range, filter) from one statement to the next, so the statements of a test depend
 * on those before them. Writes go through edit or append, then field assignments, then post or
 * cancel. Several tests open a second cursor on the same table, to read what was stored or to see
 * one cursor follow the writes of another.
 */
#include "fixture.h"

#include "platform/db/owner.h"

#include <cmath>

using db::FieldType;
using V = std::vector<qint64>;

TEST_F(DbTest, PrimaryIndexOrdersByParentThenPositionAndNamedIndexesByTheirFields)
{
    // The expectations here and below give the tree: row 1 is the root, rows 3, 2 and 6 are its
    // children in ORDINE order, rows 5 and 4 are the children of 3. The default order is PADRE,
    // then ORDINE, then IDUNICO, hence 1, 3, 2, 6, 5, 4. A row changed in the fixture shifts the
    // numbers expected in many tests.
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.open();
    EXPECT_EQ(ids(t), (V{1, 3, 2, 6, 5, 4}));
    t.setIndexName(QStringLiteral("CodIndex"));
    EXPECT_EQ(ids(t), (V{1, 2, 3, 4, 5, 6}));
    // Rows 2 and 3 share TIPO 1 and rows 4 and 5 share TIPO 2, so the tie rule decides within each
    // pair; row 6 holds 9 and closes the list. Were ties left to the primary order, 3 would come
    // before 2.
    t.setIndexFieldNames(QStringLiteral("TIPO"));  // equal keys keep insertion order
    EXPECT_EQ(ids(t), (V{1, 2, 3, 4, 5, 6}));
    EXPECT_THROW(t.setIndexName(QStringLiteral("Manca")), db::Error);
}

TEST_F(DbTest, NavigationFlagsRecordNumbersAndBookmarks)
{
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.setIndexName(QStringLiteral("CodIndex"));
    t.open();
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_FALSE(t.prior());
    EXPECT_TRUE(t.bof());
    // last() raises eof at once, without a failed next(), just as opening the table raises bof on
    // its first row.
    t.last();
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 6);
    EXPECT_FALSE(t.next());
    // moveBy returns the distance covered, with its sign: two rows back from row 6 in CodIndex
    // order is row 4, the one the bookmark then remembers.
    EXPECT_EQ(t.moveBy(-2), -2);
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 4);
    const db::Bookmark bm = t.bookmark();
    t.first();
    EXPECT_TRUE(t.gotoBookmark(bm));
    EXPECT_EQ(t.recNo(), 4);
    EXPECT_TRUE(t.setRecNo(2));
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Zona B"));
    EXPECT_EQ(t.recordCount(), 6);
    std::vector<qint64> back;
    // Going backwards, bof turns true when prior() finds no row above, not on arrival at the first
    // row. The body therefore still runs for row 1 before the loop ends, which gives 6 down to 1.
    for (t.last(); !t.bof(); t.prior())
        back.push_back(t.field(QStringLiteral("IDUNICO")).asInteger());
    EXPECT_EQ(back, (V{6, 5, 4, 3, 2, 1}));
    // a deleted row's bookmark is no longer valid
    t.gotoBookmark(bm);
    t.remove();
    EXPECT_FALSE(t.gotoBookmark(bm));
}

TEST_F(DbTest, LookupReadsOneFieldOfTheRowLocateWouldReachWithoutMoving)
{
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.open();
    // Parks the cursor away from row 5, which the next lookup finds, so that a lookup that moved
    // the cursor would show.
    t.locate(QStringLiteral("IDUNICO"), 6);
    // Rows 5 and 4 both have PADRE 3 and TIPO 2; row 5 comes first in the current order, so its
    // description is the answer.
    EXPECT_EQ(t.lookup(QStringLiteral("PADRE;TIPO"), {3, 2}, QStringLiteral("DESCRIZIONE")), QVariant(QStringLiteral("Bagno")));
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 6);  // the cursor stays
    const auto nullo = t.lookup(QStringLiteral("IDUNICO"), 1, QStringLiteral("RISCALDATA"));
    ASSERT_TRUE(nullo.has_value());  // a row whose field is null is not a missing row
    EXPECT_TRUE(nullo->isNull());
    EXPECT_FALSE(t.lookup(QStringLiteral("IDUNICO"), 99, QStringLiteral("VOLUME")).has_value());
    t.setFilter(QStringLiteral("IDUNICO <> 4"));
    t.setFiltered(true);
    EXPECT_FALSE(t.lookup(QStringLiteral("IDUNICO"), 4, QStringLiteral("VOLUME")).has_value());  // as locate: the view only
    EXPECT_THROW(t.lookup(QStringLiteral("IDUNICO"), 1, QStringLiteral("NONCE")), db::Error);
}

TEST_F(DbTest, LocateFindKeyAndFindNearest)
{
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.open();
    EXPECT_TRUE(t.locate(QStringLiteral("PADRE;TIPO"), {3, 2}));
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Bagno"));  // first in index order
    EXPECT_FALSE(t.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("zona a")));
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Bagno"));   // a miss does not move
    // The first option ignores case, the second accepts a partial value: {true, false} reaches
    // "Zona A" from "zona a", and {true, true} below reaches row 6 from "gar".
    EXPECT_TRUE(t.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("zona a"), {true, false}));
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 3);
    EXPECT_TRUE(t.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("gar"), {true, true}));
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 6);
    // Rows 1 and 5 hold null here while rows 4 and 6 hold false; row 1 is the first null in the
    // order.
    EXPECT_TRUE(t.locate(QStringLiteral("RISCALDATA"), QVariant()));  // null matches null only
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 1);
    EXPECT_TRUE(t.locate(QStringLiteral("IDUNICO"), QStringLiteral("4")));  // text compared as a number
    EXPECT_THROW(t.locate(QStringLiteral("NONCE"), 1), db::Error);

    // findKey takes values for the leading fields of the current index, here PADRE 1 and ORDINE 2,
    // where locate takes field names. The values given must match exactly, so {1, 7} below finds
    // nothing.
    EXPECT_TRUE(t.findKey({1, 2}));
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 2);
    EXPECT_FALSE(t.findKey({1, 7}));
    t.findNearest({1, 2, 3});   // the first key not below (1,2,3) is (1,3,6)
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 6);
    t.findNearest({9});
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 4);  // past the end: the last row
}

// A search repeated with the same fields follows the order, the filter and the nulls of the moment.
TEST_F(DbTest, RepeatedSearchesFollowTheView)
{
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.open();
    // Gives the IDUNICO found, or 0 for a miss, a number no row has. The field names stay the same
    // in each call, so only the values and the view change: anything the cursor remembers of a
    // search has to follow both.
    const auto trova = [&](const QVariantList &valori) {
        return t.locate(QStringLiteral("PADRE;RISCALDATA"), valori) ? t.field(QStringLiteral("IDUNICO")).asInteger() : 0;
    };
    // Rows 3 and 2 both have PADRE 1 and RISCALDATA true, so the winner shows the order in force:
    // 3 in the primary order, 2 by IDUNICO, 3 again by DESCRIZIONE ("Zona A" before "Zona B"), and
    // 2 once the filter hides row 3.
    EXPECT_EQ(trova({1, true}), 3);
    t.setIndexName(QStringLiteral("CodIndex"));
    EXPECT_EQ(trova({1, true}), 2);
    t.setIndexFieldNames(QStringLiteral("DESCRIZIONE"));
    EXPECT_EQ(trova({1, true}), 3);
    t.setFilter(QStringLiteral("ORDINE=2"));
    t.setFiltered(true);
    EXPECT_EQ(trova({1, true}), 2);
    t.setFiltered(false);
    // The search goes from null (row 5) to false (row 4) and back to null with the same fields. In
    // SQL an = comparison with null is never true, so a search prepared for a value cannot serve
    // for a null.
    EXPECT_EQ(trova({3, QVariant()}), 5);
    EXPECT_EQ(trova({3, false}), 4);
    EXPECT_EQ(trova({3, QVariant()}), 5);
    EXPECT_EQ(trova({3, true}), 0);
    // One value for two field names is an error, not a search on the first field alone.
    EXPECT_THROW(trova({3}), db::Error);
    t.close();
    t.open();
    EXPECT_EQ(trova({1, false}), 6);
}

TEST_F(DbTest, RangesOnLeadingIndexFields)
{
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.open();
    t.setRange({1}, {1});
    EXPECT_EQ(ids(t), (V{3, 2, 6}));
    // Bounds compare field by field, as the index does: (1, 2) lets in rows 2 and 6 but not row 3,
    // whose ORDINE is smaller, and (3, 0) lets in row 5 but not row 4, whose ORDINE is larger.
    t.setRange({1, 2}, {3, 0});
    EXPECT_EQ(ids(t), (V{2, 6, 5}));
    // deleting every row of a range, the common idiom
    t.setRange({3}, {3});
    t.first();
    // remove() leaves the cursor on the row that follows, so the loop has no next(). With one,
    // deleting row 5 would put the cursor on row 4, next() would find nothing after it and raise
    // eof, and row 4 would stay.
    while (!t.eof())
        t.remove();
    EXPECT_EQ(t.recordCount(), 0);
    t.cancelRange();
    EXPECT_EQ(ids(t), (V{1, 3, 2, 6}));
}

TEST_F(DbTest, FilterSwitchAndAPostedRowLeavingTheFilter)
{
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.open();
    t.setFilter(QStringLiteral("TIPO = 1 OR TIPO = 9"));
    EXPECT_EQ(t.recordCount(), 6);  // not switched on yet
    t.setFiltered(true);
    EXPECT_EQ(ids(t), (V{3, 2, 6}));
    t.first();
    t.edit();
    t.field(QStringLiteral("TIPO")).setInteger(2);
    t.post();
    // The post takes row 3 out of the view at once, as its TIPO went from 1 to 2; no reopening is
    // needed.
    EXPECT_EQ(ids(t), (V{2, 6}));
    // filter text and switch are restored by callers
    const QString saved = t.filter();
    t.setFilter(QStringLiteral("TIPO = 2"));
    // With the switch on, a new text acts immediately. Row 3 is listed because of the edit above,
    // beside rows 5 and 4 that had TIPO 2 from the start.
    EXPECT_EQ(ids(t), (V{3, 5, 4}));
    t.setFilter(saved);
    t.setFiltered(false);
    EXPECT_EQ(t.recordCount(), 6);
    EXPECT_THROW(t.setFilter(QStringLiteral("TIPO = ")), db::Error);
    EXPECT_EQ(t.filter(), saved);  // a bad text leaves the old filter in place
}

TEST_F(DbTest, MasterDetailFollowsTheMasterAndNewRowsTakeItsKey)
{
    makeTree();
    db::Table zones(db, QStringLiteral("EDIFICIO"));
    zones.setFilter(QStringLiteral("TIPO = 1"));
    zones.setFiltered(true);
    zones.open();
    db::Table rooms(db, QStringLiteral("EDIFICIO"));
    // The master field is named first, the detail field second: rooms shows the rows whose PADRE
    // equals the IDUNICO of the current zone. Both cursors read the same table, but only zones is
    // filtered, to rows 3 and 2.
    rooms.setMaster(&zones, QStringLiteral("IDUNICO"), QStringLiteral("PADRE"));
    rooms.open();
    int scrolls = 0;
    rooms.afterScroll = [&](db::Table &) { ++scrolls; };
    EXPECT_EQ(zones.field(QStringLiteral("IDUNICO")).asInteger(), 3);
    EXPECT_EQ(ids(rooms), (V{5, 4}));
    // Drops the scrolls counted while rooms opened and was read, so that the check below sees only
    // those caused by the master moving from zone 3 to zone 2.
    scrolls = 0;
    zones.next();
    EXPECT_GT(scrolls, 0);
    EXPECT_EQ(rooms.recordCount(), 0);
    // The new row takes PADRE 2 from the current zone with no assignment here. With a null PADRE
    // it would fall outside the detail view after the post, and the count below would stay 0.
    rooms.append();
    EXPECT_EQ(rooms.field(QStringLiteral("PADRE")).asInteger(), 2);
    rooms.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Camera"));
    rooms.post();
    EXPECT_EQ(rooms.recordCount(), 1);
    zones.prior();
    EXPECT_EQ(rooms.recordCount(), 2);
}

TEST_F(DbTest, CopyOnAppendCopiesEverythingButTheKey)
{
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.setIndexName(QStringLiteral("CodIndex"));
    t.open();
    // append() copies the row the cursor stands on, so the source has to be located first: row 4,
    // "Cucina", with PADRE 3 and VOLUME 40.
    t.locate(QStringLiteral("IDUNICO"), 4);
    t.setCopyOnAppend(true);
    t.append();
    // The key stays null until the post, which numbers the row: six rows exist, so it becomes 7. A
    // copied key would be that of row 4.
    EXPECT_TRUE(t.field(QStringLiteral("IDUNICO")).isNull());
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Cucina"));
    t.post();
    t.setCopyOnAppend(false);
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 7);  // readable right after the post
    EXPECT_EQ(t.field(QStringLiteral("PADRE")).asInteger(), 3);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("VOLUME")).asDouble(), 40.0);
    t.append();
    EXPECT_TRUE(t.field(QStringLiteral("DESCRIZIONE")).isNull());
    t.cancel();
    EXPECT_EQ(t.field(QStringLiteral("IDUNICO")).asInteger(), 7);  // cancel returns to the row
}

TEST_F(DbTest, StatesEditCancelAndErrors)
{
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    EXPECT_THROW(t.first(), db::Error);
    t.open();
    EXPECT_EQ(t.state(), db::State::Browse);
    EXPECT_THROW(t.field(QStringLiteral("TIPO")).setInteger(1), db::Error);  // not in edit
    try {
        // FAIL() leaves the test, so a field() that did not throw could not pass by skipping the
        // catch. The message must name both the field and the table.
        t.field(QStringLiteral("NONESISTE"));
        FAIL();
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NONESISTE")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("EDIFICIO")));
    }
    t.edit();
    EXPECT_EQ(t.state(), db::State::Edit);
    t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Altro"));
    // A value that does not convert is refused at the assignment, not at the post, and the edit
    // stays open. The cancel below then has to undo "Altro", which had been accepted.
    EXPECT_THROW(t.field(QStringLiteral("PADRE")).setString(QStringLiteral("abc")), db::Error);
    EXPECT_THROW(t.field(QStringLiteral("RISCALDATA")).setString(QStringLiteral("forse")), db::Error);
    EXPECT_THROW(t.field(QStringLiteral("VOLUME")).setBytes(QByteArray("x")), db::Error);
    t.cancel();
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Edificio"));
    // a move posts a pending edit, as the original engine does
    t.edit();
    t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Condominio"));
    // next() stores "Condominio" before it moves; first() comes back to read it from the row.
    t.next();
    t.first();
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Condominio"));
}

TEST_F(DbTest, UniqueIndexViolationIsReportedAndTheRowKept)
{
    // The index on CODICE is not the primary one but is unique, so two rows with the same code
    // collide even though each has its own IDUNICO.
    db->createTable(QStringLiteral("R"), {{QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}}, db::fString(QStringLiteral("CODICE"), 8)},
                    {{QStringLiteral("CodiceIndex"), QStringLiteral("CODICE"), false, true, false}});
    db::Table t(db, QStringLiteral("R"));
    t.open();
    t.appendRecord({QVariant(), QStringLiteral("STR.001")});
    t.append();
    t.field(QStringLiteral("CODICE")).setString(QStringLiteral("STR.001"));
    try {
        t.post();
        FAIL();
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::KeyViolation);
    }
    EXPECT_EQ(t.state(), db::State::Insert);  // the user can correct and post again
    t.field(QStringLiteral("CODICE")).setString(QStringLiteral("STR.002"));
    t.post();
    EXPECT_EQ(t.recordCount(), 2);
}

TEST_F(DbTest, ValuesNullZeroEmptyBcdAndDates)
{
    // The number beside a type is the length for a string (5 characters for S) and the count of
    // decimals for BCD: 2 for D, 4 for D4.
    db->createTable(QStringLiteral("V"), {db::fString(QStringLiteral("S"), 5), {QStringLiteral("I"), FieldType::Integer, 0, {}},
                                          {QStringLiteral("N"), FieldType::SmallInt, 0, {}}, {QStringLiteral("D"), FieldType::BCD, 2, {}},
                                          {QStringLiteral("D4"), FieldType::BCD, 4, {}}, {QStringLiteral("B"), FieldType::Boolean, 0, {}},
                                          {QStringLiteral("G"), FieldType::Date, 0, {}}, {QStringLiteral("M"), FieldType::Memo, 0, {}}});
    db::Table t(db, QStringLiteral("V"));
    t.open();
    t.append();
    t.post();
    // A row posted with nothing assigned holds nulls, not zeros or empty texts. The edit that
    // follows stores "", 0 and false and expects each to remain distinct from null; it writes
    // QString("") because a default QString() is null.
    for (const char *f : {"S", "I", "D", "B", "G", "M"})
        EXPECT_TRUE(t.field(QLatin1String(f)).isNull()) << f;
    t.edit();
    t.field(QStringLiteral("S")).setString(QString(""));
    t.field(QStringLiteral("I")).setInteger(0);
    t.field(QStringLiteral("B")).setBool(false);
    t.post();
    EXPECT_FALSE(t.field(QStringLiteral("S")).isNull());
    EXPECT_FALSE(t.field(QStringLiteral("I")).isNull());
    EXPECT_FALSE(t.field(QStringLiteral("B")).isNull());

    struct Case { double in; int decimals; double out; };
    // Halves round away from zero as the decimal number is written, not as the double holds it:
    // 2.675 is slightly below the half in binary, yet must give 2.68. 0.125 gives 0.13, where
    // rounding half to even would give 0.12. 12.344999 must stay 12.34: rounding it first to
    // 12.345 and then again would give 12.35.
    const Case cases[] = {{2.675, 2, 2.68}, {-2.675, 2, -2.68}, {1.005, 2, 1.01}, {0.125, 2, 0.13},
                          {1.23455, 4, 1.2346}, {-0.00005, 4, -0.0001}, {12.344999, 2, 12.34}, {999.995, 2, 1000.0}};
    for (const auto &c : cases) {
        t.edit();
        t.field(c.decimals == 2 ? QStringLiteral("D") : QStringLiteral("D4")).setDouble(c.in);
        t.post();
        EXPECT_DOUBLE_EQ(t.field(c.decimals == 2 ? QStringLiteral("D") : QStringLiteral("D4")).asDouble(), c.out) << c.in;
    }
    t.edit();
    t.field(QStringLiteral("S")).setString(QStringLiteral("abcdefgh"));    // cut to the size
    t.field(QStringLiteral("D")).setString(QStringLiteral("1234,567"));   // Italian decimal comma
    t.field(QStringLiteral("G")).setString(QStringLiteral("05/03/2015"));
    // On the text field S the same empty string is kept as a value, as the checks above show.
    t.field(QStringLiteral("I")).setString(QString(""));                  // "" clears a number
    // SmallInt ends at 32767, so 40000 is refused; the edit survives the error, and the post below
    // stores the other fields.
    EXPECT_THROW(t.field(QStringLiteral("N")).setInteger(40000), db::Error);
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("S")).asString(), QStringLiteral("abcde"));
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("D")).asDouble(), 1234.57);
    EXPECT_EQ(t.field(QStringLiteral("G")).asDate(), QDate(2015, 3, 5));
    EXPECT_TRUE(t.field(QStringLiteral("I")).isNull());
    EXPECT_EQ(t.field(QStringLiteral("D")).displayText(), QStringLiteral("1234,57"));

    // large BCD values keep fixed-point text, never an exponent
    const std::pair<double, const char *> large[] = {{1e15, "1000000000000000"}, {2.5e16, "25000000000000000"},
                                                     {-1234567890123456.0, "-1234567890123456"}, {123456789012.25, "123456789012.25"}};
    for (const auto &[value, text] : large) {
        t.edit();
        t.field(QStringLiteral("D")).setDouble(value);
        t.post();
        // asString keeps the decimal point, while displayText writes a comma and no thousands
        // separator: 123456789012.25 shows as 123456789012,25.
        EXPECT_EQ(t.field(QStringLiteral("D")).asString(), QLatin1String(text));
        EXPECT_EQ(t.field(QStringLiteral("D")).displayText(), QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
}

// After an insert the cursor holds the new row exactly as the table gives it back: the stored
// type, the sign of a zero, a null or empty text, and what defaults and triggers put there.
TEST_F(DbTest, NewRowReadsAsTheTableStoresIt)
{
    db->createTable(QStringLiteral("W"), {db::fString(QStringLiteral("S"), 10), {QStringLiteral("I"), FieldType::Integer, 0, {}},
                                          {QStringLiteral("F"), FieldType::Float, 0, {}}, {QStringLiteral("D"), FieldType::BCD, 2, {}},
                                          {QStringLiteral("B"), FieldType::Boolean, 0, {}}, {QStringLiteral("G"), FieldType::Date, 0, {}},
                                          {QStringLiteral("M"), FieldType::Memo, 0, {}}, {QStringLiteral("X"), FieldType::Blob, 0, {}}});
    // One value per column, in the order S, I, F, D, B, G, M, X. Several cannot simply be kept as
    // assigned: the integer 5 goes into a Float column, "1e5" and "12" look like numbers but
    // belong to text columns, and a lone surrogate such as 0xD800 has no valid UTF-8 form. The
    // cursor must hold what a read would return.
    const QVariantList rows[] = {
        {QStringLiteral("àèìòù"), 7, 5, 5.0, true, QVariant(), QStringLiteral("memo"), QVariant()},
        {QStringLiteral("a"), 0, -0.0, -0.0, false, QVariant(), QStringLiteral("12"), QVariant()},
        {QStringLiteral("1e5"), -3, 2.5, 0.125, QVariant(), QVariant(), QVariant(), QVariant()},
        {QVariant(), QVariant(), 1e300, -1234.5, QVariant(), QVariant(), QVariant(), QVariant()},
        {QString(""), QVariant(), 1e17, 1e17, QVariant(), QDate(2021, 2, 3), QString(), QByteArray("ab")},
        {QString(QChar(0xD800)), QVariant(), 9007199254740993.0, QVariant(), QVariant(), QVariant(), QString(QChar(0xDC00)), QByteArray()},
    };
    db::Table t(db, QStringLiteral("W"));
    t.open();
    for (const QVariantList &row : rows) {
        t.append();
        for (int f = 0; f < row.size(); ++f)
            t.field(f).setValue(row[f]);
        t.post();
        // A cursor opened after the post has nothing left over from the insert, so its last row
        // comes from the table. The rowid check makes sure both cursors stand on the same row
        // before their fields are compared.
        db::Table fresh(db, QStringLiteral("W"));
        fresh.open();
        fresh.last();
        ASSERT_EQ(fresh.currentRowid(), t.currentRowid());
        for (int f = 0; f < t.fieldCount(); ++f) {
            // recNo counts from 1, valueAt from 0.
            const QVariant kept = t.valueAt(t.recNo() - 1, f), stored = fresh.valueAt(fresh.recNo() - 1, f);
            // Equality alone would miss differences: QVariant compares numbers across types, -0.0
            // equals 0.0, and a null QString equals an empty one. Type, sign and nullness are
            // therefore checked apart.
            EXPECT_EQ(kept.typeId(), stored.typeId()) << f << " " << stored.toString().toStdString();
            EXPECT_EQ(kept, stored) << f;
            if (stored.typeId() == QMetaType::Double)
                EXPECT_EQ(std::signbit(kept.toDouble()), std::signbit(stored.toDouble())) << f;
            if (stored.typeId() == QMetaType::QString)
                EXPECT_EQ(kept.toString().isNull(), stored.toString().isNull()) << f;
        }
    }

    db->exec(QStringLiteral("CREATE TABLE main.\"DEF\" (\"A\" INTEGER, \"B\" VARCHAR(10) DEFAULT 'x')"));
    db->exec(QStringLiteral("CREATE TABLE main.\"TRG\" (\"A\" INTEGER, \"B\" INTEGER)"));
    db->exec(QStringLiteral("CREATE TRIGGER main.\"TRG_DOPPIO\" AFTER INSERT ON \"TRG\" "
                            "BEGIN UPDATE \"TRG\" SET \"B\" = NEW.\"A\" * 2 WHERE rowid = NEW.rowid; END"));
    // B is never assigned here. SQLite applies a default only to a column the INSERT leaves out,
    // so an explicit null would lose the "x" of DEF. In TRG the trigger changes the row after the
    // insert, 3 * 2 = 6, so the cursor has to read the row back to show it.
    for (const char *table : {"DEF", "TRG"}) {
        db::Table d(db, QLatin1String(table));
        d.open();
        d.append();
        d.field(QStringLiteral("A")).setInteger(3);
        d.post();
        EXPECT_EQ(d.field(QStringLiteral("B")).asString(), QLatin1String(table) == QLatin1String("DEF") ? QStringLiteral("x") : QStringLiteral("6"));
    }
}

TEST_F(DbTest, EventsAndFieldHandlers)
{
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    QStringList log;
    // Runs inside the assignment, before any post: "change 3 3" below is the value 3 and the
    // number of the state during an append. What it writes to ORDINE belongs to the same pending
    // row, so one post stores TIPO 3 and ORDINE 30 together.
    const auto handler = [&](db::Field f) {
        log << QStringLiteral("change %1 %2").arg(f.asInteger()).arg(int(f.table().state()));
        f.table().field(QStringLiteral("ORDINE")).setInteger(f.asInteger() * 10);  // handlers may write other fields
    };
    t.setOnChange(QStringLiteral("TIPO"), handler);
    t.setOnChange(QStringLiteral("TIPO"), handler);  // attaching again replaces, never doubles
    t.beforePost = [&](db::Table &) { log << QStringLiteral("before"); };
    t.afterPost = [&](db::Table &) { log << QStringLiteral("after"); };
    t.onNewRecord = [&](db::Table &x) { log << QStringLiteral("new"); x.field(QStringLiteral("PADRE")).setInteger(1); };
    t.afterDelete = [&](db::Table &) { log << QStringLiteral("deleted"); };
    t.afterOpen = [&](db::Table &) { log << QStringLiteral("open"); };
    t.open();
    // append() calls onNewRecord, whose assignment to PADRE adds no "change" line because only
    // TIPO has a change handler.
    t.append();
    t.field(QStringLiteral("TIPO")).setInteger(3);
    t.post();
    EXPECT_EQ(log, (QStringList{QStringLiteral("open"), QStringLiteral("new"), QStringLiteral("change 3 3"),
                                QStringLiteral("before"), QStringLiteral("after")}));
    EXPECT_EQ(t.field(QStringLiteral("ORDINE")).asInteger(), 30);
    log.clear();
    // read back, so that a routine can detach a handler and attach the same one again
    const db::Table::FieldEvent letto = t.onChange(QStringLiteral("tipo"));
    // Field names match whatever their case: the handler attached to "TIPO" is found as "tipo".
    ASSERT_TRUE(bool(letto));
    EXPECT_FALSE(bool(t.onChange(QStringLiteral("PADRE"))));
    t.clearOnChange(QStringLiteral("TIPO"));
    EXPECT_FALSE(bool(t.onChange(QStringLiteral("TIPO"))));
    t.edit();
    t.field(QStringLiteral("TIPO")).setInteger(4);
    t.post();
    t.remove();
    EXPECT_EQ(log, (QStringList{QStringLiteral("before"), QStringLiteral("after"), QStringLiteral("deleted")}));

    // The second argument tells the two uses apart: displayText passes true and gets "300 m³",
    // editText passes false and gets the bare "300" that a user can change.
    t.setOnGetText(QStringLiteral("VOLUME"), [](db::Field f, bool display) {
        return display ? QStringLiteral("%1 m³").arg(f.asDouble()) : QString::number(f.asDouble());
    });
    t.locate(QStringLiteral("IDUNICO"), 2);
    EXPECT_EQ(t.field(QStringLiteral("VOLUME")).displayText(), QStringLiteral("300 m³"));
    EXPECT_EQ(t.field(QStringLiteral("VOLUME")).editText(), QStringLiteral("300"));
    // handlers survive a close and reopen
    t.close();
    t.open();
    t.locate(QStringLiteral("IDUNICO"), 2);
    EXPECT_EQ(t.field(QStringLiteral("VOLUME")).displayText(), QStringLiteral("300 m³"));
}

// What a change handler compares a new value with: the stored one, kept across several
// assignments of one edit, null for a row not yet stored.
TEST_F(DbTest, OldValueIsTheStoredValueUntilThePost)
{
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    QVariantList visti;
    // Each assignment adds two entries, old value then new. The two below give 300, 310, 300, 320:
    // the second old value is the stored 300, not the 310 assigned just before.
    t.setOnChange(QStringLiteral("VOLUME"), [&](db::Field f) { visti << f.oldValue() << f.value(); });
    t.open();
    t.locate(QStringLiteral("IDUNICO"), 2);
    EXPECT_EQ(t.field(QStringLiteral("VOLUME")).oldValue().toDouble(), 300.0);  // outside an edit: the value
    t.edit();
    t.field(QStringLiteral("VOLUME")).setDouble(310);
    t.field(QStringLiteral("VOLUME")).setDouble(320);
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).oldValue().toString(), QStringLiteral("Zona B"));  // not assigned
    t.post();
    // The post makes 320 the stored value, and so the old value of the next edit.
    EXPECT_EQ(t.field(QStringLiteral("VOLUME")).oldValue().toDouble(), 320.0);
    ASSERT_EQ(visti.size(), 4);
    EXPECT_EQ(visti[0].toDouble(), 300.0);
    EXPECT_EQ(visti[1].toDouble(), 310.0);
    EXPECT_EQ(visti[2].toDouble(), 300.0);
    EXPECT_EQ(visti[3].toDouble(), 320.0);
    visti.clear();
    t.append();
    t.field(QStringLiteral("VOLUME")).setDouble(5);
    ASSERT_EQ(visti.size(), 2);
    EXPECT_FALSE(visti[0].isValid());
    t.cancel();
}

TEST_F(DbTest, CursorsOverOneTableSeeEachOthersPosts)
{
    makeTree();
    db::Table a(db, QStringLiteral("EDIFICIO"));
    // The second cursor comes from an openFolder call of its own. Nothing in the test refreshes or
    // reopens b, so what it shows after a's posts comes from the cursors following each other's
    // writes.
    db::Table b(db::Database::openFolder(dir.path()), QStringLiteral("EDIFICIO"));
    a.setIndexName(QStringLiteral("CodIndex"));
    b.setIndexName(QStringLiteral("CodIndex"));
    a.open();
    b.open();
    EXPECT_EQ(b.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Edificio"));
    a.edit();
    a.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Villa"));
    a.post();
    EXPECT_EQ(b.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Villa"));
    a.appendRecord({QVariant(), 2, 1, 2, QStringLiteral("Studio")});
    EXPECT_EQ(b.recordCount(), 7);
    b.last();
    EXPECT_EQ(b.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Studio"));
    EXPECT_EQ(a.recNo(), 7);
    // Both cursors stand on row 7, which a appended. With it gone there is no later row, so a
    // falls back to row 6.
    b.remove();
    EXPECT_EQ(a.recordCount(), 6);
    EXPECT_EQ(a.field(QStringLiteral("IDUNICO")).asInteger(), 6);  // a's row was the deleted one: it moves on
}

TEST_F(DbTest, DisabledControlsHoldNotificationsUntilTheLastEnable)
{
    struct Counter : db::TableObserver {
        int data = 0, records = 0;
        void dataChanged(db::Table &) override { ++data; }
        void recordChanged(db::Table &) override { ++records; }
    } counter;
    makeTree();
    db::TableOwner owner;
    db::Table t(db, QStringLiteral("EDIFICIO"), &owner);
    t.open();
    t.addObserver(&counter);
    // Two holds are now in force, the owner's and the table's own. enableControls() lifts only the
    // second, so the table still reports its controls disabled and the counter stays at 0 until
    // enableAll().
    owner.disableAll();
    t.disableControls();
    EXPECT_TRUE(t.controlsDisabled());
    t.next();
    t.edit();
    t.field(QStringLiteral("TIPO")).setInteger(5);
    t.post();
    t.enableControls();
    EXPECT_TRUE(t.controlsDisabled());
    EXPECT_EQ(counter.data + counter.records, 0);
    owner.enableAll();
    EXPECT_FALSE(t.controlsDisabled());
    // The move, the edit and the post made during the hold arrive as a single dataChanged. The
    // plain move that follows is told as a recordChanged instead.
    EXPECT_EQ(counter.data, 1);
    t.next();
    EXPECT_EQ(counter.records, 1);
    t.removeObserver(&counter);
}

TEST_F(DbTest, OwnerPostsEveryTableAndDropsItsMemoryTables)
{
    makeTree();
    auto mem = db::Database::memory();
    {
        // The owner is declared before t and m, so it is destroyed after them: both cursors are
        // gone by the time it drops the memory table.
        db::TableOwner owner;
        db::Table t(db, QStringLiteral("EDIFICIO"), &owner);
        t.open();
        t.edit();
        t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Posta"));
        mem->dropTableIfExists(QStringLiteral("ERRORI_Pratica1"));
        mem->createTable(QStringLiteral("ERRORI_Pratica1"), {db::fString(QStringLiteral("T"), 10)});
        // Hands the dropping of the table to the owner. The database mem outlives the block, so
        // the check after it can tell that the table went with the owner.
        owner.ownMemoryTable(QStringLiteral("ERRORI_Pratica1"));
        db::Table m(mem, QStringLiteral("ERRORI_Pratica1"), &owner);
        m.open();
        // Posts the edit left open on t; with true it also writes the log into the database file,
        // which is why the "-wal" file must then be absent or empty.
        owner.postAll(true);
        EXPECT_EQ(t.state(), db::State::Browse);
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("TABELLE.DB-wal"))) && QFileInfo(dir.filePath(QStringLiteral("TABELLE.DB-wal"))).size() > 0);
    }
    EXPECT_FALSE(mem->tableExists(QStringLiteral("ERRORI_Pratica1")));
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.open();
    EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Posta"));
}

TEST_F(DbTest, DisplayTextOfAnotherRowAndObserverHooks)
{
    struct Hooks : db::TableObserver {
        int updates = 0, destroyed = 0;
        void updateRecord(db::Table &) override { ++updates; }
        void tableDestroyed(db::Table &) override { ++destroyed; }
    } hooks;
    makeTree();
    {
        db::Table t(db, QStringLiteral("EDIFICIO"));
        t.setIndexName(QStringLiteral("CodIndex"));
        t.open();
        t.addObserver(&hooks);
        // The handler reads a second field through f.table(), so displayTextAt has to make the
        // requested row the current one while the handler runs, and then put back the position,
        // the edit buffer and the state.
        t.setOnGetText(QStringLiteral("VOLUME"), [](db::Field f, bool) {
            return f.table().field(QStringLiteral("DESCRIZIONE")).asString() + QStringLiteral(": ") + f.asString();
        });
        // Rows count from 0 here: 2 is the third row in CodIndex order, the one with IDUNICO 3.
        EXPECT_EQ(t.displayTextAt(2, t.fieldIndex(QStringLiteral("VOLUME"))), QStringLiteral("Zona A: 500"));
        EXPECT_EQ(t.displayTextAt(0, t.fieldIndex(QStringLiteral("VOLUME"))), QStringLiteral("Edificio: 1000"));
        EXPECT_EQ(t.recNo(), 1);  // the cursor did not move
        t.edit();
        t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("In modifica"));
        EXPECT_EQ(t.displayTextAt(1, t.fieldIndex(QStringLiteral("VOLUME"))), QStringLiteral("Zona B: 300"));
        EXPECT_EQ(t.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("In modifica"));  // the edit buffer is back
        EXPECT_EQ(t.state(), db::State::Edit);
        // For the row being edited the text comes from the buffer, before any post, while other
        // rows show what is stored.
        EXPECT_EQ(t.displayTextAt(0, t.fieldIndex(QStringLiteral("VOLUME"))), QStringLiteral("In modifica: 1000"));
        t.post();
        EXPECT_EQ(hooks.updates, 1);
        t.append();  // a new row is not among the rows: every row shows as stored
        EXPECT_EQ(t.displayTextAt(0, t.fieldIndex(QStringLiteral("VOLUME"))), QStringLiteral("In modifica: 1000"));
        EXPECT_EQ(t.valueAt(0, t.fieldIndex(QStringLiteral("DESCRIZIONE"))).toString(), QStringLiteral("In modifica"));
        t.cancel();
    }
    // The observer is declared outside the block because the table calls it while being destroyed.
    EXPECT_EQ(hooks.destroyed, 1);
}

// Searches repeated on the key fields of a table of result rows, while this cursor and another
// add, change and remove rows: each search finds the first row of the order that holds the values.
TEST_F(DbTest, RepeatedKeySearchesFollowTheWritesOfEveryCursor)
{
    using db::FieldType;
    // The primary order ends with IDUNICO, so rows equal in ID and ORDINE stand in the order of
    // their numbers. IMP is not part of that order, yet the searches below include it.
    db->createTable(QStringLiteral("RIGHE"),
                    {{QStringLiteral("IDUNICO"), FieldType::AutoInc, 0, {}}, {QStringLiteral("ID"), FieldType::Integer, 0, {}},
                     {QStringLiteral("ORDINE"), FieldType::Integer, 0, {}}, {QStringLiteral("IMP"), FieldType::Integer, 0, {}},
                     {QStringLiteral("VALORE"), FieldType::Float, 0, {}}},
                    {{QString(), QStringLiteral("ID;ORDINE;IDUNICO"), true, true, false},
                     {QStringLiteral("ImpIndex"), QStringLiteral("ID;IMP;IDUNICO"), false, true, false}});
    db::Table t(db, QStringLiteral("RIGHE")), u(db, QStringLiteral("RIGHE"));
    t.open();
    u.open();
    const auto trova = [&](qint64 id, qint64 ordine, qint64 imp) {
        return t.locate(QStringLiteral("ID;ORDINE;IMP"), {id, ordine, imp}) ? t.field(QStringLiteral("IDUNICO")).asInteger() : 0;
    };
    // Returns the number the table gave the new row, which the cursor stands on after
    // appendRecord.
    const auto aggiungi = [](db::Table &c, qint64 id, qint64 ordine, qint64 imp) {
        c.appendRecord({QVariant(), id, ordine, imp, 1.0});
        return c.field(QStringLiteral("IDUNICO")).asInteger();
    };
    for (int k = 0; k < 20; ++k)  // often enough for the cursor to read the keys whole
        EXPECT_EQ(trova(9, k, -1), 0);
    const qint64 primo = aggiungi(t, 1, 5, -1);
    EXPECT_EQ(trova(1, 5, -1), primo);
    const qint64 secondo = aggiungi(t, 1, 5, -1);
    EXPECT_EQ(trova(1, 5, -1), primo);  // the first of the order
    const qint64 altrui = aggiungi(u, 2, 7, 3);
    EXPECT_EQ(trova(2, 7, 3), altrui);
    EXPECT_EQ(trova(9, 3, -1), 0);

    // VALORE is in neither index, so this edit by u leaves the row where it was; t must find it in
    // the same place and still read the new 7.5.
    ASSERT_TRUE(u.locate(QStringLiteral("IDUNICO"), primo));
    u.edit();
    u.field(QStringLiteral("VALORE")).setDouble(7.5);
    u.post();
    EXPECT_EQ(trova(1, 5, -1), primo);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("VALORE")).asDouble(), 7.5);
    u.edit();
    u.field(QStringLiteral("IMP")).setInteger(9);
    u.post();
    // With IMP changed to 9 the first row no longer holds the values sought, so the search falls
    // through to the second row, which has the same ID and ORDINE.
    EXPECT_EQ(trova(1, 5, -1), secondo);
    EXPECT_EQ(trova(1, 5, 9), primo);
    // Deletes primo, because the search just above left t on it; swapping the two checks would
    // delete secondo instead.
    t.remove();
    EXPECT_EQ(trova(1, 5, 9), 0);

    // An assertion, not an expectation: the edit below changes whatever row t stands on, and the
    // later checks need that row to be secondo.
    ASSERT_EQ(trova(1, 5, -1), secondo);
    t.edit();
    t.field(QStringLiteral("ORDINE")).setInteger(6);
    t.post();
    EXPECT_EQ(trova(1, 5, -1), 0);
    EXPECT_EQ(trova(1, 6, -1), secondo);

    t.setFilter(QStringLiteral("ID=2"));
    t.setFiltered(true);
    EXPECT_EQ(trova(1, 6, -1), 0);
    EXPECT_EQ(trova(2, 7, 3), altrui);
    t.setFiltered(false);
    EXPECT_EQ(trova(1, 6, -1), secondo);

    // In an order of the values, a new row of the same keys may come first.
    t.setIndexFieldNames(QStringLiteral("VALORE"));
    // The misses are repeated because the order has changed: the earlier ones ran in the primary
    // order.
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(trova(9, k, -1), 0);
    EXPECT_EQ(trova(1, 6, -1), secondo);
    // 0.5 sorts before the 1.0 of secondo, so the new row wins although its IDUNICO is higher. In
    // the primary order secondo would still be found.
    t.appendRecord({QVariant(), 1, 6, -1, 0.5});
    const qint64 terzo = t.field(QStringLiteral("IDUNICO")).asInteger();
    EXPECT_EQ(trova(1, 6, -1), terzo);
    t.remove();
    t.setIndexName(QString());

    // A deletion made by SQL, with no cursor involved: t must stop finding the row all the same.
    db::Query(db, QStringLiteral("DELETE FROM RIGHE WHERE ID = 2")).exec();
    EXPECT_EQ(trova(2, 7, 3), 0);
    // The second argument restarts the numbering as well as removing the rows.
    db->emptyTable(QStringLiteral("RIGHE"), true);
    EXPECT_EQ(trova(1, 6, -1), 0);
    EXPECT_EQ(aggiungi(u, 1, 6, -1), 1);  // numbered again from 1, as in a table made anew
    EXPECT_EQ(trova(1, 6, -1), 1);
}
