// Several cursors over one table, edits that meet deletes, and rows that leave a view.
#include "fixture.h"

#include <functional>

using db::FieldType;
using V = std::vector<qint64>;

namespace {

qint64 id(db::Table &t) { return t.field(QStringLiteral("IDUNICO")).asInteger(); }

} // namespace

TEST_F(DbTest, MovingTheMasterPostsTheDetailsPendingEdit)
{
    db->createTable(QStringLiteral("PROVINCE"), {db::fString(QStringLiteral("SIGLA"), 2)},
                    {{QString(), QStringLiteral("SIGLA"), true, true, false}});
    db->createTable(QStringLiteral("COMUNI"), {db::fString(QStringLiteral("SIGLA"), 2), db::fString(QStringLiteral("COMUNE"), 40)},
                    {{QString(), QStringLiteral("SIGLA;COMUNE"), true, true, false}});
    db::Table prov(db, QStringLiteral("PROVINCE"));
    prov.open();
    prov.appendRecord({QStringLiteral("MI")});
    prov.appendRecord({QStringLiteral("RM")});
    db::Table com(db, QStringLiteral("COMUNI"));
    com.open();
    com.appendRecord({QStringLiteral("RM"), QStringLiteral("Anzio")});
    com.appendRecord({QStringLiteral("MI"), QStringLiteral("Rho")});
    prov.locate(QStringLiteral("SIGLA"), QStringLiteral("RM"));
    com.setMaster(&prov, QStringLiteral("SIGLA"));
    com.first();
    com.edit();
    com.field(QStringLiteral("COMUNE")).setString(QStringLiteral("Anzio modificato"));
    prov.locate(QStringLiteral("SIGLA"), QStringLiteral("MI"));
    EXPECT_EQ(com.state(), db::State::Browse);
    EXPECT_EQ(com.field(QStringLiteral("COMUNE")).asString(), QStringLiteral("Rho"));
    db::Table check(db, QStringLiteral("COMUNI"));
    check.open();
    EXPECT_TRUE(check.locate(QStringLiteral("COMUNE"), QStringLiteral("Anzio modificato")));
}

TEST_F(DbTest, PostingAnEditOfARowAnotherCursorDeletedIsAnError)
{
    makeTree();
    db::Table a(db, QStringLiteral("EDIFICIO"));
    db::Table b(db, QStringLiteral("EDIFICIO"));
    a.open();
    b.open();
    a.locate(QStringLiteral("IDUNICO"), 4);
    a.edit();
    a.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Cucina grande"));
    b.locate(QStringLiteral("IDUNICO"), 4);
    b.remove();
    try {
        a.post();
        FAIL() << "a post that wrote nothing reported success";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("eliminata"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("EDIFICIO")));
    }
    EXPECT_EQ(a.state(), db::State::Edit);
    EXPECT_EQ(a.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Cucina grande"));
    a.cancel();
    EXPECT_EQ(db->rowCount(QStringLiteral("EDIFICIO")), 5);
}

TEST_F(DbTest, AfterItsPostACursorShowsWhatOtherCursorsChangedMeanwhile)
{
    makeTree();
    db::Table a(db, QStringLiteral("EDIFICIO"));
    db::Table b(db, QStringLiteral("EDIFICIO"));
    a.open();
    b.open();
    a.locate(QStringLiteral("IDUNICO"), 5);
    a.edit();
    a.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Bagno ospiti"));
    b.locate(QStringLiteral("IDUNICO"), 5);
    b.edit();
    b.field(QStringLiteral("TIPO")).setInteger(7);
    b.post();
    a.post();
    EXPECT_EQ(a.field(QStringLiteral("TIPO")).asInteger(), 7);
    EXPECT_EQ(a.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Bagno ospiti"));
    EXPECT_EQ(b.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Bagno ospiti"));
}

TEST_F(DbTest, ARowReachedBySearchAndDeletedElsewhereGivesWayToTheNextRow)
{
    makeTree();
    // In CodIndex order 1..6; in primary order 1, 3, 2, 6, 5, 4.
    struct Case {
        const char *how;
        QString index;
        std::function<void(db::Table &)> reach;
        qint64 reached, next;
    };
    const Case cases[] = {
        {"locate", QStringLiteral("CodIndex"), [](db::Table &t) { t.locate(QStringLiteral("IDUNICO"), 3); }, 3, 4},
        {"findKey", QStringLiteral("CodIndex"), [](db::Table &t) { t.findKey({2}); }, 2, 3},
        {"findNearest", QString(), [](db::Table &t) { t.findNearest({1, 2}); }, 2, 6},
        {"gotoBookmark", QString(), [](db::Table &t) {
             t.locate(QStringLiteral("IDUNICO"), 6);
             const db::Bookmark bm = t.bookmark();
             t.first();
             t.gotoBookmark(bm);
         }, 6, 5},
    };
    for (const bool staleRows : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.how) + (staleRows ? " after a change elsewhere" : ""));
            db->emptyTable(QStringLiteral("EDIFICIO"));
            db->dropTable(QStringLiteral("EDIFICIO"));
            makeTree();
            db::Table a(db, QStringLiteral("EDIFICIO"));
            db::Table b(db, QStringLiteral("EDIFICIO"));
            a.setIndexName(c.index);
            a.open();
            b.open();
            if (staleRows) {  // the cursor's row list is out of date when it searches
                b.locate(QStringLiteral("IDUNICO"), 1);
                b.edit();
                b.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Casa"));
                b.post();
            }
            c.reach(a);
            ASSERT_EQ(id(a), c.reached);
            b.locate(QStringLiteral("IDUNICO"), c.reached);
            b.remove();
            EXPECT_EQ(id(a), c.next);
            a.next();
            EXPECT_NE(id(a), c.next);
        }
    }
}

TEST_F(DbTest, ABookmarkOfADeletedRowNeverFindsTheRowThatReusedItsNumber)
{
    db->createTable(QStringLiteral("CODICI"), {db::fString(QStringLiteral("CODICE"), 8)});
    db::Table t(db, QStringLiteral("CODICI"));
    t.open();
    for (const char *c : {"A", "B", "C"})
        t.appendRecord({QLatin1String(c)});
    t.last();
    const db::Bookmark bm = t.bookmark();
    const db::Bookmark other = [&] { t.first(); return t.bookmark(); }();
    t.last();
    t.remove();
    t.appendRecord({QStringLiteral("D")});  // SQLite gives it the deleted row's number
    db::Query(db, QStringLiteral("INSERT INTO CODICI (CODICE) VALUES ('E')")).exec();
    EXPECT_FALSE(t.bookmarkValid(bm));
    EXPECT_FALSE(t.gotoBookmark(bm));
    EXPECT_TRUE(t.gotoBookmark(other));
    EXPECT_EQ(t.field(QStringLiteral("CODICE")).asString(), QStringLiteral("A"));
    // a bookmark taken of the new row finds it
    t.last();
    const db::Bookmark fresh = t.bookmark();
    t.first();
    EXPECT_TRUE(t.gotoBookmark(fresh));
    EXPECT_EQ(t.field(QStringLiteral("CODICE")).asString(), QStringLiteral("E"));
}

TEST_F(DbTest, APostTakingTheRowOutOfTheViewMovesToTheRowAfterIt)
{
    makeTree();
    struct Case {
        const char *view;
        std::function<void(db::Table &)> narrow;
        std::function<void(db::Table &)> reach;
        const char *field;
        int value;
        qint64 current;
        int recNo;
    };
    const Case cases[] = {  // primary order 1, 3, 2, 6, 5, 4
        {"filter, first row", [](db::Table &t) { t.setFilter(QStringLiteral("TIPO = 1 OR TIPO = 9")); t.setFiltered(true); },
         [](db::Table &t) { t.first(); }, "TIPO", 2, 2, 1},
        {"filter, row found", [](db::Table &t) { t.setFilter(QStringLiteral("TIPO = 1 OR TIPO = 9")); t.setFiltered(true); },
         [](db::Table &t) { t.locate(QStringLiteral("IDUNICO"), 2); }, "TIPO", 5, 6, 2},
        {"range", [](db::Table &t) { t.setRange({1}, {1}); }, [](db::Table &t) { t.first(); t.next(); }, "PADRE", 3, 6, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        db->dropTable(QStringLiteral("EDIFICIO"));
        makeTree();
        db::Table t(db, QStringLiteral("EDIFICIO"));
        t.open();
        c.narrow(t);
        c.reach(t);
        t.edit();
        t.field(QLatin1String(c.field)).setInteger(c.value);
        t.post();
        EXPECT_EQ(id(t), c.current);
        EXPECT_EQ(t.recNo(), c.recNo);
    }
    // walking a filter while every row leaves it visits every row once
    db->dropTable(QStringLiteral("EDIFICIO"));
    makeTree();
    db::Table t(db, QStringLiteral("EDIFICIO"));
    t.open();
    t.setFilter(QStringLiteral("TIPO < 5"));
    t.setFiltered(true);
    V seen;
    for (t.first(); !t.eof() && t.recordCount() > 0;) {
        seen.push_back(id(t));
        t.edit();
        t.field(QStringLiteral("TIPO")).setInteger(5);
        t.post();
    }
    EXPECT_EQ(seen, (V{1, 3, 2, 5, 4}));
}

TEST_F(DbTest, RangesAndFindNearestFollowADescendingFirstField)
{
    db->createTable(QStringLiteral("CLASSI"), {{QStringLiteral("A"), FieldType::Integer, 0, {}}, {QStringLiteral("B"), FieldType::Integer, 0, {}}},
                    {{QString(), QStringLiteral("A;B"), true, true, true}});
    db::Table t(db, QStringLiteral("CLASSI"));
    t.open();
    for (const auto &[a, b] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}})
        t.appendRecord({a, b});
    const auto keys = [&] {
        std::vector<std::pair<qint64, qint64>> out;
        for (t.first(); !t.eof(); t.next())
            out.emplace_back(t.field(QStringLiteral("A")).asInteger(), t.field(QStringLiteral("B")).asInteger());
        return out;
    };
    using K = std::vector<std::pair<qint64, qint64>>;
    EXPECT_EQ(keys(), (K{{3, 1}, {2, 1}, {2, 2}, {1, 1}, {1, 2}}));
    t.setRange({2, 2}, {1, 1});
    EXPECT_EQ(keys(), (K{{2, 2}, {1, 1}}));
    t.setRange({3}, {2});
    EXPECT_EQ(keys(), (K{{3, 1}, {2, 1}, {2, 2}}));
    t.cancelRange();
    t.findNearest({2, 2});
    EXPECT_EQ(t.field(QStringLiteral("B")).asInteger() * 10 + t.field(QStringLiteral("A")).asInteger(), 22);
    t.findNearest({2, 3});  // past (2,2) comes (1,1)
    EXPECT_EQ(t.field(QStringLiteral("A")).asInteger(), 1);
    EXPECT_EQ(t.field(QStringLiteral("B")).asInteger(), 1);
    t.findNearest({0, 0});
    EXPECT_TRUE(t.eof());
}

TEST_F(DbTest, WalksAndGridReadsSeeChangesMadeMeanwhile)
{
    // Rows are read a page at a time: every change, by this cursor or another, shows at once.
    db->createTable(QStringLiteral("RIGHE"), {{QStringLiteral("N"), FieldType::Integer, 0, {}}, db::fString(QStringLiteral("T"), 10)},
                    {{QString(), QStringLiteral("N"), true, true, false}});
    db::Table a(db, QStringLiteral("RIGHE"));
    db::Table b(db, QStringLiteral("RIGHE"));
    a.open();
    {
        db::Database::Transaction tr(*db);
        for (int i = 0; i < 1000; ++i)
            a.appendRecord({i, QStringLiteral("r%1").arg(i)});
        tr.commit();
    }
    b.open();
    int n = 0;
    qint64 sum = 0;
    for (a.first(); !a.eof(); a.next(), ++n) {
        if (n % 97 == 0) {  // another cursor changes a row ahead
            b.locate(QStringLiteral("N"), n + 1);
            b.edit();
            b.field(QStringLiteral("T")).setString(QStringLiteral("b%1").arg(n + 1));
            b.post();
        }
        if (n % 89 == 0) {  // this cursor changes its own row
            a.edit();
            a.field(QStringLiteral("T")).setString(QStringLiteral("a%1").arg(n));
            a.post();
        }
        const QString text = a.field(QStringLiteral("T")).asString();
        const int k = int(a.field(QStringLiteral("N")).asInteger());
        EXPECT_EQ(k, n);
        const QString expected = k % 89 == 0 ? QStringLiteral("a%1").arg(k)
                                 : (k - 1) % 97 == 0 ? QStringLiteral("b%1").arg(k) : QStringLiteral("r%1").arg(k);
        EXPECT_EQ(text, expected) << k;
        sum += k;
    }
    EXPECT_EQ(n, 1000);
    EXPECT_EQ(sum, 999 * 1000 / 2);
    // grid reads backwards and after a change elsewhere
    b.locate(QStringLiteral("N"), 500);
    b.edit();
    b.field(QStringLiteral("T")).setString(QStringLiteral("nuovo"));
    b.post();
    for (int r = 999; r >= 0; r -= 7)
        EXPECT_EQ(a.valueAt(r, 0).toLongLong(), r);
    EXPECT_EQ(a.valueAt(500, 1).toString(), QStringLiteral("nuovo"));
    b.remove();
    EXPECT_EQ(a.recordCount(), 999);
    EXPECT_EQ(a.valueAt(500, 0).toLongLong(), 501);
}

TEST_F(DbTest, FieldsNotYetReadComeFromTheirOwnRow)
{
    // A cursor reads the fields it was asked for with each row; any other field, asked for later,
    // comes from the same row, in a walk, an edit, a grid's text handler and a copied row.
    db->createTable(QStringLiteral("CAMPI"),
                    {{QStringLiteral("N"), FieldType::Integer, 0, {}}, {QStringLiteral("A"), FieldType::Integer, 0, {}},
                     {QStringLiteral("B"), FieldType::Integer, 0, {}}, {QStringLiteral("C"), FieldType::Integer, 0, {}},
                     db::fString(QStringLiteral("T"), 10)},
                    {{QString(), QStringLiteral("N"), true, true, false}});
    db::Table t(db, QStringLiteral("CAMPI"));
    db::Table altro(db, QStringLiteral("CAMPI"));
    t.open();
    {
        db::Database::Transaction tr(*db);
        for (int i = 0; i < 900; ++i)
            t.appendRecord({i, 10 * i, 100 * i, 1000 * i, QStringLiteral("t%1").arg(i)});
        tr.commit();
    }
    t.close();
    t.open();
    altro.open();
    const auto intero = [&](const char *f) { return t.field(QLatin1String(f)).asInteger(); };
    int n = 0;
    for (t.first(); !t.eof(); t.next(), ++n) {
        ASSERT_EQ(intero("N"), n);
        if (n >= 300)
            EXPECT_EQ(intero("A"), 10 * n);
        if (n == 450) {  // another cursor changes a field this one has not read yet, a row ahead
            altro.locate(QStringLiteral("N"), 451);
            altro.edit();
            altro.field(QStringLiteral("C")).setInteger(-1);
            altro.post();
        }
        if (n == 451)
            EXPECT_EQ(intero("C"), -1);
        if (n == 600)
            EXPECT_EQ(intero("B"), 60000);
    }
    EXPECT_EQ(n, 900);

    // An edit that set one field reads the others from the row, and its own value back.
    t.locate(QStringLiteral("N"), 700);
    t.edit();
    t.field(QStringLiteral("T")).setString(QStringLiteral("nuovo"));
    EXPECT_EQ(t.field(QStringLiteral("T")).asString(), QStringLiteral("nuovo"));
    EXPECT_EQ(intero("C"), 700000);
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("T")).asString(), QStringLiteral("nuovo"));
    altro.locate(QStringLiteral("N"), 700);
    EXPECT_EQ(altro.field(QStringLiteral("T")).asString(), QStringLiteral("nuovo"));
    t.edit();
    t.field(QStringLiteral("B")).setInteger(5);
    t.cancel();
    EXPECT_EQ(intero("B"), 70000);

    // A grid's text handler reads a field of the row it shows, not of the current row.
    db::Table g(db, QStringLiteral("CAMPI"));
    g.setOnGetText(QStringLiteral("A"), [&](db::Field f, bool) {
        return QString::number(f.table().field(QStringLiteral("C")).asInteger());
    });
    g.open();
    g.locate(QStringLiteral("N"), 10);
    EXPECT_EQ(g.displayTextAt(5, g.fieldIndex(QStringLiteral("A"))), QStringLiteral("5000"));
    EXPECT_EQ(g.field(QStringLiteral("C")).asInteger(), 10000);

    // A copied row takes every field, read or not.
    db::Table c(db, QStringLiteral("CAMPI"));
    c.setCopyOnAppend(true);
    c.open();
    c.locate(QStringLiteral("N"), 20);
    c.append();
    c.field(QStringLiteral("N")).setInteger(5000);
    c.post();
    EXPECT_EQ(c.field(QStringLiteral("C")).asInteger(), 20000);
    EXPECT_EQ(c.field(QStringLiteral("T")).asString(), QStringLiteral("t20"));
}

TEST_F(DbTest, FieldsGivenInAdvanceComeWithTheRowsAsTheyAreNow)
{
    // A cursor opened again for the same work takes the fields the last one read: they come with
    // its rows, changes made meanwhile by another cursor included, and other fields still read.
    db->createTable(QStringLiteral("ANTICIPO"),
                    {{QStringLiteral("N"), FieldType::Integer, 0, {}}, {QStringLiteral("A"), FieldType::Integer, 0, {}},
                     {QStringLiteral("B"), FieldType::Integer, 0, {}}, db::fString(QStringLiteral("T"), 10)},
                    {{QString(), QStringLiteral("N"), true, true, false}});
    db::Table primo(db, QStringLiteral("ANTICIPO"));
    EXPECT_THROW(primo.readFields({QStringLiteral("N")}), db::Error);
    primo.open();
    {
        db::Database::Transaction tr(*db);
        for (int i = 0; i < 600; ++i)
            primo.appendRecord({i, 10 * i, 100 * i, QStringLiteral("t%1").arg(i)});
        tr.commit();
    }
    primo.close();
    primo.open();
    for (primo.first(); !primo.eof(); primo.next())
        primo.field(QStringLiteral("B")).asInteger();
    primo.field(QStringLiteral("N")).asInteger();
    EXPECT_TRUE(primo.fieldsRead().contains(QStringLiteral("B")));
    EXPECT_TRUE(primo.fieldsRead().contains(QStringLiteral("N")));
    EXPECT_FALSE(primo.fieldsRead().contains(QStringLiteral("A")));
    EXPECT_FALSE(primo.fieldsRead().contains(QStringLiteral("T")));

    db::Table secondo(db, QStringLiteral("ANTICIPO"));
    db::Table altro(db, QStringLiteral("ANTICIPO"));
    secondo.open();
    altro.open();
    secondo.readFields(primo.fieldsRead() << QStringLiteral("MANCANTE"));
    EXPECT_EQ(secondo.fieldsRead(), primo.fieldsRead());
    int n = 0;
    for (secondo.first(); !secondo.eof(); secondo.next(), ++n) {
        if (n == 300) {  // a row ahead changes after this cursor's page was read
            altro.locate(QStringLiteral("N"), 301);
            altro.edit();
            altro.field(QStringLiteral("B")).setInteger(-1);
            altro.post();
        }
        ASSERT_EQ(secondo.field(QStringLiteral("N")).asInteger(), n);
        EXPECT_EQ(secondo.field(QStringLiteral("B")).asInteger(), n == 301 ? -1 : 100 * n) << n;
        if (n % 50 == 0)
            EXPECT_EQ(secondo.field(QStringLiteral("T")).asString(), QStringLiteral("t%1").arg(n));
    }
    EXPECT_EQ(n, 600);
}

TEST_F(DbTest, APostWritesOnlyWhatChanged)
{
    db->createTable(QStringLiteral("VAL"), {{QStringLiteral("N"), FieldType::Integer, 0, {}}, {QStringLiteral("X"), FieldType::BCD, 2, {}}},
                    {{QString(), QStringLiteral("N"), true, true, false}});
    // the observer outlives the cursor, which tells it of its end
    struct Conta : db::TableObserver {
        int dati = 0;
        void dataChanged(db::Table &) override { ++dati; }
    } conta;
    db::Table a(db, QStringLiteral("VAL"));
    db::Table b(db, QStringLiteral("VAL"));
    a.open();
    a.appendRecord({1, 5.0});
    b.open();
    a.addObserver(&conta);
    const auto x = [](db::Table &t) { return t.field(QStringLiteral("X")).asDouble(); };

    // The same number, whatever form it is given in, changes nothing.
    a.edit();
    a.field(QStringLiteral("X")).setInteger(5);
    a.post();
    a.edit();
    a.field(QStringLiteral("X")).setDouble(5.0);
    a.post();
    EXPECT_EQ(conta.dati, 0);
    a.edit();
    a.field(QStringLiteral("X")).setDouble(5.5);
    a.post();
    EXPECT_EQ(conta.dati, 1);
    b.refresh();
    EXPECT_EQ(x(b), 5.5);

    // Another cursor wrote the row after this one read it: setting the value read is a change.
    a.edit();
    b.edit();
    b.field(QStringLiteral("X")).setDouble(7.0);
    b.post();
    a.field(QStringLiteral("X")).setDouble(5.5);
    a.post();
    b.refresh();
    EXPECT_EQ(x(b), 5.5);

    // A field set before its cursor read it is compared with what the row holds.
    Conta altra;
    db::Table c(db, QStringLiteral("VAL"));
    c.open();
    c.locate(QStringLiteral("N"), 1);
    c.addObserver(&altra);
    c.edit();
    c.field(QStringLiteral("X")).setDouble(5.5);
    c.post();
    EXPECT_EQ(altra.dati, 0);
    db::Table d(db, QStringLiteral("VAL"));
    d.open();
    d.locate(QStringLiteral("N"), 1);
    d.edit();
    d.field(QStringLiteral("X")).setDouble(6.25);
    EXPECT_EQ(d.field(QStringLiteral("X")).oldValue().toDouble(), 5.5);
    d.post();
    b.refresh();
    EXPECT_EQ(x(b), 6.25);
}

TEST_F(DbTest, WalksInAnOrderOtherThanTheTablesSeeEveryRowAndEveryChange)
{
    // The rows of a page lie far apart in the table, close together, or are a few at the start of
    // a walk; each comes with its own values, a field first asked for in the middle of the walk too,
    // and what another cursor writes ahead of the walk shows when the walk gets there.
    db->createTable(QStringLiteral("SPARSE"),
                    {db::fField(QStringLiteral("N"), FieldType::Integer), db::fString(QStringLiteral("T"), 10),
                     db::fField(QStringLiteral("V"), FieldType::Integer)},
                    {{QString(), QStringLiteral("N"), true, true, false}});
    db::Table a(db, QStringLiteral("SPARSE"));
    db::Table b(db, QStringLiteral("SPARSE"));
    a.open();
    const int rows = 300;
    {
        db::Database::Transaction tr(*db);
        for (int i = 0; i < rows; ++i) {
            const int n = i < 100 ? i * 37 % 100 : i;  // the first hundred written out of order
            a.appendRecord({n, QStringLiteral("r%1").arg(n), 2 * n});
        }
        tr.commit();
    }
    b.open();
    int n = 0;
    for (a.first(); !a.eof(); a.next(), ++n) {
        if (n % 23 == 0 && n + 3 < rows) {
            b.locate(QStringLiteral("N"), n + 3);
            b.edit();
            b.field(QStringLiteral("V")).setInteger(-1);
            b.post();
        }
        ASSERT_EQ(a.field(QStringLiteral("N")).asInteger(), n);
        EXPECT_EQ(a.field(QStringLiteral("T")).asString(), QStringLiteral("r%1").arg(n));
        if (n >= 40) {  // read first here, for the page the walk is on
            const int expected = n >= 3 && (n - 3) % 23 == 0 ? -1 : 2 * n;
            EXPECT_EQ(a.field(QStringLiteral("V")).asInteger(), expected) << n;
        }
    }
    EXPECT_EQ(n, rows);

    // Fields every page brings, read on some rows only, as they stand when read.
    db::Table c(db, QStringLiteral("SPARSE"));
    c.open();
    c.readFieldsWithEveryPage({QStringLiteral("T"), QStringLiteral("V"), QStringLiteral("MANCA")});
    n = 0;
    for (c.first(); !c.eof(); c.next(), ++n) {
        if (n == 150) {
            b.locate(QStringLiteral("N"), 151);
            b.edit();
            b.field(QStringLiteral("T")).setString(QStringLiteral("b151"));
            b.post();
        }
        if (n % 2 == 0)
            EXPECT_EQ(c.field(QStringLiteral("V")).asInteger(), n >= 3 && (n - 3) % 23 == 0 ? -1 : 2 * n) << n;
        else
            EXPECT_EQ(c.field(QStringLiteral("T")).asString(), n == 151 ? QStringLiteral("b151") : QStringLiteral("r%1").arg(n));
    }
    EXPECT_EQ(n, rows);
}

TEST_F(DbTest, AViewIsListedAgainWhenAFieldThatShapesItChanges)
{
    // Rows written by another cursor keep their places in a view unless the field changed decides
    // the view: its filter's field, its order's field (indexed or not), the rows' presence.
    db->createTable(QStringLiteral("VISTA"),
                    {db::fField(QStringLiteral("N"), FieldType::Integer), db::fString(QStringLiteral("T"), 10),
                     db::fField(QStringLiteral("V"), FieldType::Integer)},
                    {{QString(), QStringLiteral("N"), true, true, false}});
    db::Table w(db, QStringLiteral("VISTA"));
    w.open();
    for (int n = 1; n <= 6; ++n)
        w.appendRecord({n, QStringLiteral("t%1").arg(7 - n), n * 10});
    const auto listed = [](db::Table &t, const char *field) {
        std::vector<qint64> out;
        for (t.first(); !t.eof(); t.next())
            out.push_back(t.field(QLatin1String(field)).asInteger());
        return out;
    };
    const auto set = [&](int n, const char *field, const QVariant &v) {
        ASSERT_TRUE(w.locate(QStringLiteral("N"), n));
        w.edit();
        w.field(QLatin1String(field)).setValue(v);
        w.post();
    };

    db::Table filtered(db, QStringLiteral("VISTA"));
    filtered.setFilter(QStringLiteral("V > 25"));
    filtered.setFiltered(true);
    filtered.open();
    db::Table byText(db, QStringLiteral("VISTA"));  // ordered by a field no index holds
    byText.setIndexFieldNames(QStringLiteral("T"));
    byText.open();
    db::Table byNumber(db, QStringLiteral("VISTA"));
    byNumber.open();
    EXPECT_EQ(listed(filtered, "N"), (std::vector<qint64>{3, 4, 5, 6}));
    EXPECT_EQ(listed(byText, "N"), (std::vector<qint64>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(listed(byNumber, "N"), (std::vector<qint64>{1, 2, 3, 4, 5, 6}));

    set(4, "V", 5);  // leaves the filter
    EXPECT_EQ(listed(filtered, "N"), (std::vector<qint64>{3, 5, 6}));
    EXPECT_EQ(listed(byNumber, "V"), (std::vector<qint64>{10, 20, 30, 5, 50, 60}));
    set(6, "T", QStringLiteral("t9"));  // moves from the start to the end of the text order
    EXPECT_EQ(listed(byText, "N"), (std::vector<qint64>{5, 4, 3, 2, 1, 6}));
    set(2, "N", 9);  // an indexed field: the number order changes
    EXPECT_EQ(listed(byNumber, "N"), (std::vector<qint64>{1, 3, 4, 5, 6, 9}));
    EXPECT_EQ(listed(filtered, "N"), (std::vector<qint64>{3, 5, 6}));
    w.appendRecord({7, QStringLiteral("t0"), 70});
    EXPECT_EQ(listed(filtered, "N"), (std::vector<qint64>{3, 5, 6, 7}));
    EXPECT_EQ(listed(byText, "N"), (std::vector<qint64>{7, 5, 4, 3, 9, 1, 6}));
}
