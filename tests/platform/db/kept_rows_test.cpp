// The rows a calculation keeps for all its cursors: after any kind of change, what a cursor reads is
// what the database holds.
#include "fixture.h"

#include <algorithm>
#include <functional>
#include <sqlite3.h>
#include <tuple>

using db::FieldType;

namespace {

using Riga = std::tuple<qint64, QString, double, double>;  // IDUNICO, NOME, VALORE, QUOTA

// Several statements below spell VALORI inside their SQL text, so a new name here has to be
// carried into them too.
const QString kValori = QStringLiteral("VALORI");

std::vector<db::FieldDef> Campi()
{
    return {db::fField(QStringLiteral("IDUNICO"), FieldType::Integer), db::fString(QStringLiteral("NOME"), 20),
            db::fField(QStringLiteral("VALORE"), FieldType::Float), db::fField(QStringLiteral("QUOTA"), FieldType::BCD, 2)};
}

// Drops the table first because the MEMORY database is shared by the whole program: a case that
// ran there earlier leaves its table behind for the next.
void CreaValori(db::Database &d, int righe)
{
    d.dropTableIfExists(kValori);
    d.createTable(kValori, Campi(), {{QString(), QStringLiteral("IDUNICO"), true, true, false}});
    db::Table t(d.shared_from_this(), kValori);
    t.open();
    // Row 4 becomes "Riga 4", 6.0 and 1.0. Multiples of 1.5 and 0.25 are exact in binary, and the
    // second needs no more than QUOTA's two decimals, so the tests can compare doubles with plain
    // equality.
    for (int i = 1; i <= righe; ++i)
        t.appendRecord({i, QStringLiteral("Riga %1").arg(i), i * 1.5, i * 0.25});
}

// What the database holds, read by SQL on its connection, past every cursor.
std::vector<Riga> Contenuto(db::Database &d)
{
    std::vector<Riga> out;
    sqlite3_stmt *s = nullptr;
    // Ordered by IDUNICO, the field of the primary index, so that the list lines up row by row
    // with a cursor's walk.
    const QByteArray sql = QStringLiteral("SELECT IDUNICO, NOME, VALORE, QUOTA FROM %1 ORDER BY IDUNICO").arg(d.sqlName(kValori)).toUtf8();
    // An EXPECT, since ASSERT cannot be used in a function that returns a value. If the prepare
    // fails, s stays null, the first step returns no row and the list comes back empty.
    EXPECT_EQ(sqlite3_prepare_v2(d.handle(), sql.constData(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(d.handle());
    while (sqlite3_step(s) == SQLITE_ROW)
        out.emplace_back(sqlite3_column_int64(s, 0), QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1))),
                         sqlite3_column_double(s, 2), sqlite3_column_double(s, 3));
    sqlite3_finalize(s);
    return out;
}

// Takes the fields in the order of Riga's elements, the same as the SELECT in Contenuto; the three
// must change together.
Riga Corrente(db::Table &t)
{
    return {t.field(QStringLiteral("IDUNICO")).asInteger(), t.field(QStringLiteral("NOME")).asString(),
            t.field(QStringLiteral("VALORE")).asDouble(), t.field(QStringLiteral("QUOTA")).asDouble()};
}

// A walk of every row (pages) and a search of each (one row at a time).
std::vector<Riga> Percorso(db::Table &t)
{
    std::vector<Riga> out;
    for (t.first(); !t.eof(); t.next())
        out.push_back(Corrente(t));
    return out;
}

// Looks up each expected row by its IDUNICO. One that is not found is left out, so the result is
// shorter than attese and the comparison fails.
std::vector<Riga> Ricerche(db::Table &t, const std::vector<Riga> &attese)
{
    std::vector<Riga> out;
    for (const Riga &r : attese)
        if (t.locate(QStringLiteral("IDUNICO"), std::get<0>(r)))
            out.push_back(Corrente(t));
    return out;
}

// Works through a cursor of its own, so to the cursors of the test the change comes from
// elsewhere.
void Modifica(db::Database &d, qint64 id, const QString &nome, double valore)
{
    db::Table b(d.shared_from_this(), kValori);
    b.open();
    // Leaves only this function when it fails: the failure is recorded, but the caller goes on
    // with the row unchanged.
    ASSERT_TRUE(b.locate(QStringLiteral("IDUNICO"), id));
    b.edit();
    b.field(QStringLiteral("NOME")).setString(nome);
    b.field(QStringLiteral("VALORE")).setDouble(valore);
    b.post();
}

void Sql(db::Database &d, const QString &sql) { db::Query(d.shared_from_this(), sql).exec(); }

// One kind of change. With memoria set, the table is made in the MEMORY database and d refers to
// that; cartella is the folder database in either case, so a change can also arrive through the
// other connection.
struct Caso {
    const char *nome;
    bool memoria;
    std::function<void(db::Database &d, db::Database &cartella)> cambia;  // d: the table's
};

} // namespace

TEST(RigheTenute, OgniCursoreLeggeCioCheIlDatabaseContieneDopoOgniModifica)
{
    const std::vector<Caso> casi = {
        {"un altro cursore modifica una riga", false, [](db::Database &d, db::Database &) { Modifica(d, 5, QStringLiteral("Cambiata"), 99.25); }},
        {"un altro cursore modifica una riga di MEMORY", true, [](db::Database &d, db::Database &) { Modifica(d, 7, QStringLiteral("Cambiata"), -3.5); }},
        {"SQL senza WHERE", false, [](db::Database &d, db::Database &) { Sql(d, QStringLiteral("UPDATE VALORI SET VALORE = VALORE * 2, NOME = NOME || '!'")); }},
        {"SQL della cartella su una tabella di MEMORY", true,
         [](db::Database &, db::Database &cartella) {
             // Reaches the table through the folder's connection by the schema name MEMORY, while
             // the cursors that read it belong to the MEMORY database itself.
             Sql(cartella, QStringLiteral("UPDATE \"MEMORY\".VALORI SET VALORE = VALORE + 0.125, NOME = 'Da cartella'"));
         }},
        {"una riga cancellata e un'altra con lo stesso rowid", false,
         [](db::Database &d, db::Database &) {
             // Row 3 goes and row 300 takes its rowid. Values kept under that number must not be
             // given out as the new row's: 4.5 was there, 7.75 is now.
             Sql(d, QStringLiteral("DELETE FROM VALORI WHERE IDUNICO = 3"));
             Sql(d, QStringLiteral("INSERT INTO VALORI (rowid, IDUNICO, NOME, VALORE, QUOTA) VALUES (3, 300, 'Nuova', 7.75, 1.5)"));
         }},
        {"INSERT OR REPLACE che sostituisce una riga", false,
         [](db::Database &d, db::Database &) {
             // IDUNICO 4 collides in the unique index, so SQLite removes the old row without a
             // DELETE statement and adds the new one.
             Sql(d, QStringLiteral("INSERT OR REPLACE INTO VALORI (IDUNICO, NOME, VALORE, QUOTA) VALUES (4, 'Sostituita', 0.5, 2.25)"));
         }},
        {"tabella svuotata e riempita di nuovo", false,
         [](db::Database &d, db::Database &) {
             d.emptyTable(kValori, true);
             db::Table t(d.shared_from_this(), kValori);
             t.open();
             // Fewer rows than before and other values under the same IDUNICO: row 4 held 6.0 and
             // now holds -8.0, while rows 13 to 30 must no longer be found.
             for (int i = 1; i <= 12; ++i)
                 t.appendRecord({i, QStringLiteral("Altra %1").arg(i), i * -2.0, i * 1.25});
         }},
        {"tabella di MEMORY svuotata", true, [](db::Database &d, db::Database &) { d.emptyTable(kValori, true); }},
        {"tabella eliminata e creata di nuovo", false,
         [](db::Database &d, db::Database &) {
             d.dropTable(kValori);
             d.createTable(kValori, Campi(), {{QString(), QStringLiteral("IDUNICO"), true, true, false}});
             db::Table t(d.shared_from_this(), kValori);
             t.open();
             for (int i = 1; i <= 20; ++i)
                 t.appendRecord({i, QStringLiteral("Ricreata %1").arg(i), i * 3.0, 0.75});
         }},
        {"una transazione annullata", false,
         [](db::Database &d, db::Database &) {
             // No commit follows, so the end of the scope undoes the changes. The cursor letta,
             // declared later, is destroyed before that happens.
             db::Database::Transaction t(d);
             Modifica(d, 2, QStringLiteral("Annullata"), 1e6);
             Sql(d, QStringLiteral("UPDATE VALORI SET QUOTA = 9.99"));
             db::Table letta(d.shared_from_this(), kValori);
             letta.open();
             ASSERT_EQ(Percorso(letta).size(), 30u);  // the changed rows read, and kept
         }},
        {"un savepoint annullato", false,
         [](db::Database &d, db::Database &) {
             db::Database::Savepoint s(d);
             Modifica(d, 9, QStringLiteral("Annullata"), -1e6);
             db::Table letta(d.shared_from_this(), kValori);
             letta.open();
             // Reads the changed rows by search, where the transaction case reads them by a walk,
             // so that both ways of keeping a row meet a rollback.
             ASSERT_EQ(Ricerche(letta, Contenuto(d)).size(), 30u);
         }},
        {"tabella ristrutturata", false,
         [](db::Database &d, db::Database &) {
             // The added field leaves the comparison valid, because Contenuto and Corrente name
             // their four fields. The update after it touches rows 21 to 30 only: row 24 goes from
             // 36.0 to -36.0.
             std::vector<db::FieldDef> campi = Campi();
             campi.push_back(db::fString(QStringLiteral("NOTA"), 10));
             d.restructure(kValori, campi);
             Sql(d, QStringLiteral("UPDATE VALORI SET VALORE = -VALORE WHERE IDUNICO > 20"));
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const db::DatabasePtr cartella = db::Database::openFolder(dir.path(), db::Database::Mode::Create);
        db::Database &d = c.memoria ? *db::Database::memory() : *cartella;
        CreaValori(d, 30);
        // Has to live across the first reads, the change and the last reads, since rows kept from
        // before the change are what could be out of date. A new one is made for each case.
        const db::Database::KeepRows righe;
        db::Table a(d.shared_from_this(), kValori);
        a.open();
        // Reads every row by walk and by search before the change; without this there would be
        // nothing kept that the change could make stale.
        ASSERT_EQ(Percorso(a), Contenuto(d));
        ASSERT_EQ(Ricerche(a, Contenuto(d)), Contenuto(d));
        c.cambia(d, *cartella);
        // Taken after the change, straight from SQL, so no case has to spell out its expected
        // rows.
        const std::vector<Riga> attese = Contenuto(d);
        db::Table dopo(d.shared_from_this(), kValori);
        dopo.open();
        EXPECT_EQ(Percorso(dopo), attese);
        EXPECT_EQ(Ricerche(dopo, attese), attese);
    }
    // The MEMORY database outlives this test, so the last case's table is removed by hand.
    db::Database::memory()->dropTableIfExists(kValori);
}

// A row a post writes stays kept with the values the table stores, the others' reads see them.
TEST(RigheTenute, UnaRigaScrittaELettaDagliAltriCursoriComeLaTabellaLaConserva)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const db::DatabasePtr d = db::Database::openFolder(dir.path(), db::Database::Mode::Create);
    CreaValori(*d, 30);
    const db::Database::KeepRows righe;
    db::Table a(d, kValori);
    a.open();
    Percorso(a);
    ASSERT_TRUE(a.locate(QStringLiteral("IDUNICO"), 6));
    a.edit();
    // The three values are ones the table may store in a form other than the one given. The
    // expected rows are therefore read back by SQL and not written out as literals.
    a.field(QStringLiteral("VALORE")).setDouble(4.0);          // a whole number in a REAL column
    a.field(QStringLiteral("QUOTA")).setDouble(1.005);         // rounded to two decimals
    a.field(QStringLiteral("NOME")).setString(QString());      // an empty text
    a.post();
    // A second edit of the row just posted: the kept copy must follow this post too, and not stop
    // at the empty name.
    a.edit();
    a.field(QStringLiteral("NOME")).setString(QStringLiteral("Città"));
    a.post();
    db::Table b(d, kValori);
    b.open();
    EXPECT_EQ(Percorso(b), Contenuto(*d));
    EXPECT_EQ(Ricerche(b, Contenuto(*d)), Contenuto(*d));
    ASSERT_TRUE(b.locate(QStringLiteral("IDUNICO"), 6));
    EXPECT_EQ(b.field(QStringLiteral("NOME")).asString(), QStringLiteral("Città"));
    // Comparing numbers would not tell an integer 4 from a double 4.0, so the type of the value is
    // checked as well.
    EXPECT_EQ(b.field(QStringLiteral("VALORE")).value().typeId(), QMetaType::Double);
}

// Rows kept with some fields only, by a cursor that read fewer of them: the next cursor's pages
// take those from the kept rows and read the others.
TEST(RigheTenute, UnCursoreCheLeggeAltriCampiDelleRigheTenuteInParte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const db::DatabasePtr d = db::Database::openFolder(dir.path(), db::Database::Mode::Create);
    CreaValori(*d, 300);
    const db::Database::KeepRows righe;
    db::Table pochi(d, kValori);
    pochi.open();
    std::vector<double> valori;
    // Asks for IDUNICO on every row and VALORE on every third; NOME and QUOTA are never asked for.
    // Of 300 rows, 100 give a value.
    for (pochi.first(); !pochi.eof(); pochi.next())
        if (pochi.field(QStringLiteral("IDUNICO")).asInteger() % 3 == 0)
            valori.push_back(pochi.field(QStringLiteral("VALORE")).asDouble());
    ASSERT_EQ(valori.size(), 100u);
    // Row 150 is a multiple of 3, so its VALORE was among those read: the next cursor must see
    // 12.5 and not the earlier 225.0.
    Modifica(*d, 150, QStringLiteral("Cambiata"), 12.5);
    db::Table tutti(d, kValori);
    tutti.open();
    EXPECT_EQ(Percorso(tutti), Contenuto(*d));
    // Walks the same rows from the end, so pages are also filled backwards; the list is then
    // reversed to match the ascending order of Contenuto.
    tutti.last();
    std::vector<Riga> indietro;
    for (; !tutti.bof(); tutti.prior())
        indietro.push_back(Corrente(tutti));
    std::reverse(indietro.begin(), indietro.end());
    EXPECT_EQ(indietro, Contenuto(*d));
}
