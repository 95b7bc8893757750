// The measures as the measurement window works on them: the list of groups, the measures of a
// group, the page and formula caption of a kind, and a deletion that takes exactly its openings.

#include "cad/building/elenco_misure.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace cad;

// Keeps the measure table open for the whole test, because grouping, filtering and deletion all
// work on that one table and its current row.
struct MisureDisegno : ::testing::Test {
    QTemporaryDir dir;
    LuogoMisure luogo;
    db::Table misure, gruppi;
    void SetUp() override
    {
        luogo = *LuogoMisureDisegno(dir.filePath(QStringLiteral("Casa.dxf")));
        // The tables must exist before the one for the measures is opened below.
        AssicuraTabelleMisure(luogo);
        misure.setDatabase(DatabaseMisure(luogo));
        misure.setTableName(luogo.TabellaMisure());
        misure.open();
    }
    void TearDown() override
    {
        // The group table is closed before it is dropped.
        gruppi.close();
        // The in-memory database is shared by the tests, so the list of one would be found by the
        // next.
        db::Database::memory()->dropTableIfExists(kTabellaGruppi);
    }
    qint64 misura(const QString &tipo, const QString &gruppo, const QString &nome)
    {
        misure.append();
        misure.field(QStringLiteral("TIPOLOGIA")).setString(tipo);
        misure.field(QStringLiteral("GRUPPO")).setString(gruppo);
        misure.field(QStringLiteral("DESCRIZIONE")).setString(nome);
        misure.post();
        // The key is read after the post, while the new row is still the current one.
        return misure.field(QStringLiteral("AUTOINC")).asInteger();
    }
    void fori(qint64 id, int quanti)
    {
        // A second table object on the same database, so the current row of misure does not move.
        db::Table t(DatabaseMisure(luogo), luogo.TabellaFori());
        t.open();
        for (int k = 0; k < quanti; ++k)
            t.appendRecord({id, QStringLiteral("Foro %1").arg(k)});
    }
    // Reads the owners of all stored openings without a filter, so lost and left-over rows both
    // show.
    std::vector<qint64> foriDi() const
    {
        db::Table t(DatabaseMisure(luogo), luogo.TabellaFori());
        t.open();
        std::vector<qint64> v;
        for (t.first(); !t.eof(); t.next())
            v.push_back(t.field(QStringLiteral("ID_MISURA")).asInteger());
        return v;
    }
    QStringList elencoGruppi()
    {
        // Refills gruppi from the measures; the loop then reads it in its stored order.
        RicostruisciGruppi(misure, gruppi);
        QStringList l;
        for (gruppi.first(); !gruppi.eof(); gruppi.next())
            l << gruppi.field(QStringLiteral("GRUPPO")).asString();
        return l;
    }
    QStringList nomiVisti(const QString &gruppo)
    {
        // The filter is put on the shared table and switched off before returning, otherwise later
        // calls would see just this group.
        misure.setFilter(FiltroGruppoMisure(gruppo));
        misure.setFiltered(true);
        QStringList l;
        for (misure.first(); !misure.eof(); misure.next())
            l << misure.field(QStringLiteral("DESCRIZIONE")).asString();
        misure.setFiltered(false);
        return l;
    }
};

TEST_F(MisureDisegno, GruppiUnaVoltaSenzaBadareAlleMaiuscole)
{
    // Even without measures the list has two rows: the empty one for measures without a group and
    // the one that shows them all.
    EXPECT_EQ(elencoGruppi(), (QStringList{QString(), kVisualizzaTutti}));
    misura(QStringLiteral("VANI"), QStringLiteral("Piano 1"), QStringLiteral("Cucina"));
    misura(QStringLiteral("MURI"), QString(), QStringLiteral("Muro"));
    misura(QStringLiteral("MURI"), QStringLiteral("piano 1"), QStringLiteral("Bagno"));
    misura(QStringLiteral("VANI"), QStringLiteral("Casa d'Anna"), QStringLiteral("Studio"));
    // Rebuilt twice: the list starts again, it does not grow.
    elencoGruppi();
    // In table order (kind first) the walls come before the rooms: "piano 1" is met first.
    EXPECT_EQ(elencoGruppi(), (QStringList{QString(), QStringLiteral("piano 1"), QStringLiteral("Casa d'Anna"), kVisualizzaTutti}));
    // A group shows its measures whatever their letter case; the empty row those without one.
    EXPECT_EQ(nomiVisti(QStringLiteral("PIANO 1")).size(), 2);
    // The apostrophe must not end the text inside the filter expression.
    EXPECT_EQ(nomiVisti(QStringLiteral("Casa d'Anna")), QStringList{QStringLiteral("Studio")});
    EXPECT_EQ(nomiVisti(QString()), QStringList{QStringLiteral("Muro")});
    EXPECT_EQ(nomiVisti(kVisualizzaTutti).size(), 4);
}

TEST_F(MisureDisegno, EliminaLaMisuraConEsattamenteISuoiFori)
{
    const qint64 a = misura(QStringLiteral("VANI"), QString(), QStringLiteral("A"));
    const qint64 b = misura(QStringLiteral("MURI"), QString(), QStringLiteral("B"));
    fori(a, 3);
    fori(b, 2);
    // For positive keys a + b + 10 equals neither a nor b, so this opening belongs to no measure.
    fori(a + b + 10, 1);  // of no measure
    // The deletion takes no key: it acts on the current row, which must be set first.
    ASSERT_TRUE(misure.locate(QStringLiteral("AUTOINC"), a));
    EliminaMisuraCorrente(misure, luogo);
    EXPECT_EQ(misure.recordCount(), 1);
    misure.first();
    EXPECT_EQ(misure.field(QStringLiteral("AUTOINC")).asInteger(), b);
    // The openings of b and the one without an owner stay, so rows are removed by key and not by
    // clearing out whatever has no measure.
    EXPECT_EQ(foriDi(), (std::vector<qint64>{b, b, a + b + 10}));
    // The page now follows the remaining measure.
    EXPECT_EQ(PaginaTipologia(misure.field(QStringLiteral("TIPOLOGIA")).asString()), 4);
    // Removes b and its two openings; the next call finds an empty table.
    EliminaMisuraCorrente(misure, luogo);
    EliminaMisuraCorrente(misure, luogo);  // nothing left: nothing happens
    EXPECT_EQ(foriDi(), (std::vector<qint64>{a + b + 10}));
}

TEST(PaginaMisura, PaginaEtichettaETitoloPerTipologia)
{
    // An empty kind opens page 0 but has no title, while "vani" in lower case is treated like
    // "VANI". Page numbers are not the tags of the opening lists: "PARETI" is page 3, but its
    // title leads to tag 5.
    struct Caso {
        const char *tipo;
        int pagina;
        const char *titolo;
    } casi[] = {{"VANI", 0, "Dimensioni fori vano"},          {"STRUTTURE", 1, "Dimensioni fori struttura"},
                {"PROSPETTI", 2, "Dimensioni fori prospetto"}, {"PARETI", 3, "Dimensioni fori parete"},
                {"MURI", 4, "Dimensioni fori muro"},           {"", 0, ""},
                {"vani", 0, "Dimensioni fori vano"}};
    for (const Caso &c : casi) {
        EXPECT_EQ(PaginaTipologia(QString::fromUtf8(c.tipo)), c.pagina) << c.tipo;
        EXPECT_EQ(TitoloForiTipologia(QString::fromUtf8(c.tipo)), QString::fromUtf8(c.titolo)) << c.tipo;
    }
    EXPECT_EQ(EtichettaFormula(1), QStringLiteral(" Formula di calcolo (Erone): "));
    EXPECT_EQ(EtichettaFormula(2), QStringLiteral(" Formula di calcolo (Triangoli): "));
    EXPECT_EQ(EtichettaFormula(3), QStringLiteral(" Formula di calcolo (Rettangoli): "));
    // Values on both sides of 1 to 3 get the plain caption, with no method named.
    for (int altro : {0, 4, -1})
        EXPECT_EQ(EtichettaFormula(altro), QStringLiteral(" Formula di calcolo: "));
}

}  // namespace
