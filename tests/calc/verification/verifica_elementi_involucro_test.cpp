/*
 * Runs VerificaTrasmittanzeLimite in modes 1 and 2 on small buildings written row by row, and
 * compares the result rows with limits and transmittances worked out by hand. A test writes
 * archive and project rows through the fixture, calls verifica, which rereads the project's
 * cursors and runs the check, and then reads the results back from tables in the in-memory
 * database. Single elements are reported in one table, and composites, whose parts share an
 * IDPARETE, in others. A new run replaces the rows of the earlier one, so a test can change its
 * data and check again.
 */
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "verifiche_fixture.h"

#include <cmath>
#include <vector>

// U of a structure stored with 7.7 / 25 given the conductances of its two sides, each step to
// three decimals.
static double UConAdduttanze(double u, double hInterna, double hEsterna)
{
    // Every intermediate value is rounded, not just the last, because the tests compare with
    // EXPECT_DOUBLE_EQ and a different rounding point can move the third decimal. With u 0.40 and
    // 10 inside: 2.5 - 0.04 gives 2.460, less 1/7.7 gives 2.330, plus 0.1 and 0.04 gives 2.470,
    // whose inverse is 0.405.
    const auto r3 = [](double x) { return std::round(x * 1000.0) / 1000.0; };
    // What is left is the resistance of the layers alone, with both stored surface resistances
    // taken off, so that other conductances can be put in their place.
    const double rn = r3(r3(1.0 / u - 1.0 / 25.0) - 1.0 / 7.7);
    return r3(1.0 / r3(1.0 / hInterna + rn + 1.0 / hEsterna));
}

// Limits of zone E: walls 0.34, roofs 0.30, windows 2.2, glass 1.7, floors 0.33 before 2015;
// 0.30, 0.25, 1.9, none, 0.29 from 1 October 2015.
class InvolucroTest : public VerificheTest {
protected:
    // The base SetUp has to come first: it opens the databases and places the DATI cursor that the
    // lines below write through.
    void SetUp() override
    {
        VerificheTest::SetUp();
        // The TABELLA codes follow the order of the class comment: 2 walls, 3 roofs, 4 windows, 5
        // glass, 6 floors. Both value columns get the same number, so the expected limits do not
        // depend on which one is read.
        const std::pair<int, double> nazionali[] = {{2, 0.34}, {3, 0.30}, {4, 2.2}, {5, 1.7}, {6, 0.33}};
        for (const auto &[codice, u] : nazionali)
            archivio("REQUISITI", {{"TABELLA", codice}, {"ZONA", "E"}, {"U2010", u}, {"FISCALE2010", u}});
        // The later archive has its own numbering, with floors at 3 and windows at 4, so a code
        // cannot be carried over from the list above.
        const std::pair<int, double> dal2015[] = {{1, 0.30}, {2, 0.25}, {3, 0.29}, {4, 1.9}};
        for (const auto &[tabella, u] : dal2015)
            archivio("REQUISITI2015", {{"TABELLA", tabella}, {"ZONA", "E"}, {"U2015", u}, {"U2021", u}});
        // The date lies before the 2015 change, so a test that leaves it alone is checked against
        // the first set of limits. The last two conductances replace 7.7 inside roofs and lower
        // floors.
        impostaDati({{"ZONACLIMA", "E"}, {"DATAAPPLICAZIONE", QDate(2012, 5, 1)}, {"ADDUTTANZAINTSTRUTTURE", 7.7},
                     {"ADDUTTANZAEXTSTRUTTURE", 25.0}, {"ADDUTTANZAINTASCENDENTE", 10.0},
                     {"ADDUTTANZAINTDISCENDENTE", 5.9}});
        // The room hangs below the zone through PADRE, which is how a test that changes the zone's
        // category reaches the elements of that room.
        zona = progetto("EDIFICIO", {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 1"}, {"CATEGORIAZONA", "E1"}});
        vano = progetto("EDIFICIO", {{"TIPO", 2}, {"PADRE", zona}, {"DESCRIZIONEBREVE", "Soggiorno"}});
        // This factor makes btr 0.5 for the cellar, which doubles a limit where the exchange
        // factor applies.
        cantina = progetto("EDIFICIO", {{"TIPO", 9}, {"ZONANONRISCALDATA", true}, {"DESCRIZIONEBREVE", "Cantina"},
                                        {"FATTOREBTRX", "2"}});
    }
    // The stored conductances must stay 7.7 and 25, since UConAdduttanze takes exactly these off
    // again.
    void struttura(const char *tabella, const char *codice, double u)
    {
        progetto(tabella, {{"CODICE", codice}, {"DESCRIZIONEBREVE", QStringLiteral("Struttura ") + codice},
                           {"TRASMITTANZA", u}, {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25.0}});
    }
    qint64 elemento(Valori valori) { return progetto("ELEMENTI", valori); }
    bool verifica(int modo, bool regionale = false)
    {
        // Elements and structures are written through other cursors than those of pratica, so
        // without this the check could work on rows read earlier.
        rileggi();
        return VerificaTrasmittanzeLimite(*pratica, modo, regionale).Verificata();
    }
    struct Riga {
        QString codice, descrizione, confine;
        double limite, calcolato, larghezza;
        int verificata;
    };
    // Reads through a cursor of its own, found by the table's name, so the position of the one in
    // pratica is not disturbed. Rows come in the order the table gives them, and the tests index
    // them by that order.
    std::vector<Riga> righe(db::Table &t)
    {
        std::vector<Riga> r;
        db::Table letta(db::Database::memory(), t.tableName());
        letta.open();
        const auto testo = [&](const char *campo) {
            const auto f = letta.findField(QLatin1String(campo));
            return f ? f->asString() : QString();
        };
        for (letta.first(); !letta.eof(); letta.next())
            r.push_back({testo("CODICE"), testo("DESCRIZIONE"), testo("CONFINE"),
                         letta.field(QStringLiteral("LIMITE")).asDouble(), letta.field(QStringLiteral("CALCOLATO")).asDouble(),
                         testo("LARGHEZZAINFISSO").toDouble(), int(letta.field(QStringLiteral("VERIFICATA")).asInteger())});
        return r;
    }
    std::vector<Riga> limite() { return righe(pratica->DBISAMTableTRASMITTANZALIMITE); }
    std::vector<Riga> media() { return righe(pratica->DBISAMTableTRASMITTANZAMEDIA); }

    // Keys of the EDIFICIO rows made in SetUp, for use in IDVANO, PADRE and CONFINE.
    qint64 zona = 0, vano = 0, cantina = 0;
};

TEST_F(InvolucroTest, CompositeWallIsTheWeightedMeanPlusBridges)
{
    // The third structure serves as a door. Its 5.0 is far from the others so that counting it
    // would show: the mean would be 6.8 / 6, about 1.13, instead of 0.36.
    struttura("STRUTTUREV", "STR.001", 0.30);
    struttura("STRUTTUREV", "STR.002", 0.40);
    struttura("STRUTTUREV", "STR.009", 5.0);
    // The shared IDPARETE makes these rows one composite, and the row with ISMAINSTRU is its main
    // structure. DIMENSIONE is the weight in the mean.
    elemento({{"TIPO", 3}, {"IDVANO", vano}, {"IDPARETE", 7}, {"ISMAINSTRU", true}, {"CODICESTRUTTURA", "STR.001"},
              {"DIMENSIONE", 2.0}, {"ORIENTAMENTO", "Nord"}});
    elemento({{"TIPO", 3}, {"IDVANO", vano}, {"IDPARETE", 7}, {"CODICESTRUTTURA", "STR.002"}, {"DIMENSIONE", 3.0},
              {"ORIENTAMENTO", "Nord"}, {"ESCLUDIDAVERIFICHE", true}});  // a part counts whatever its own flag
    elemento({{"TIPO", 3}, {"IDVANO", vano}, {"IDPARETE", 7}, {"CODICESTRUTTURA", "STR.009"}, {"DIMENSIONE", 1.0},
              {"DESCRIZIONE", "Porta"}});
    // The bridge adds its linear transmittance times its length, spread over the 5.0 of the two
    // walls without the door: 0.1 * 5.0 / 5.0 = 0.1.
    elemento({{"TIPO", 6}, {"IDVANO", vano}, {"IDPARETE", 7}, {"TRASMITTANZALINEICA", 0.1}, {"LUNGHEZZAPONTE", 5.0}});
    // a composite of a door only has no weight; an excluded main structure drops its composite
    elemento({{"TIPO", 3}, {"IDVANO", vano}, {"IDPARETE", 8}, {"ISMAINSTRU", true}, {"CODICESTRUTTURA", "STR.009"},
              {"DIMENSIONE", 1.0}, {"DESCRIZIONE", "Porta"}});
    elemento({{"TIPO", 3}, {"IDVANO", vano}, {"IDPARETE", 9}, {"ISMAINSTRU", true}, {"CODICESTRUTTURA", "STR.001"},
              {"DIMENSIONE", 1.0}, {"ESCLUDIDAVERIFICHE", true}});

    EXPECT_FALSE(verifica(1));
    auto r = media();
    // Of the three composites only number 7 gives a row.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].descrizione, QStringLiteral("Parete (ID 7)"));
    EXPECT_EQ(r[0].confine, QStringLiteral("Nord"));
    EXPECT_DOUBLE_EQ(r[0].calcolato, (0.30 * 2 + 0.40 * 3) / 5.0 + 0.1 * 5.0 / 5.0);  // 0.46
    EXPECT_DOUBLE_EQ(r[0].limite, 0.34);
    EXPECT_EQ(r[0].verificata, 0);
    // parts of a composite are not checked one by one
    EXPECT_TRUE(limite().empty());

    // Mode 2 writes to a table of its own and allows 30 % more: 0.34 * 1.3 = 0.442. The 0.46 of
    // the wall is still above it.
    EXPECT_FALSE(verifica(2));
    r = righe(pratica->DBISAMTableTRASMITTANZAMEDIA30);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0].limite, 0.442);
}

TEST_F(InvolucroTest, CompositeFloorTowardsTheCellarDividesByBtrFrom2015)
{
    struttura("STRUTTUREH", "SOL.001", 0.30);
    // CONFINE holds the key of the EDIFICIO row on the other side, and the result shows that row's
    // short description instead.
    elemento({{"TIPO", 4}, {"IDVANO", vano}, {"IDPARETE", 3}, {"ISMAINSTRU", true}, {"CODICESTRUTTURA", "SOL.001"},
              {"DIMENSIONE", 20.0}, {"TIPOSOLAIO", "1"}, {"PARETEINTERNA", true}, {"CONFINE", cantina}});
    // The two dates are the last day of the old limits and the first of the new ones. Before, the
    // limit is the plain 0.33; after, it is 0.29 / 0.5 = 0.58.
    for (const auto &[data, limiteAtteso] : {std::pair{QDate(2015, 9, 30), 0.33}, std::pair{QDate(2015, 10, 1), 0.58}}) {
        impostaDati({{"DATAAPPLICAZIONE", data}});
        EXPECT_TRUE(verifica(1)) << qPrintable(data.toString());
        const auto r = media();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].descrizione, QStringLiteral("Solaio (ID 3)"));
        EXPECT_EQ(r[0].confine, QStringLiteral("Cantina"));
        EXPECT_DOUBLE_EQ(r[0].limite, limiteAtteso);
        // A composite keeps the stored transmittance of its structure. Rebuilt with the downward
        // 5.9 it would be 0.297 instead of 0.3.
        EXPECT_DOUBLE_EQ(r[0].calcolato, 0.3);
    }
    // the regional flag keeps only elements towards outside
    EXPECT_TRUE(verifica(1, true));
    // With nothing left to check the outcome is positive, so the empty table is what proves that
    // the floor was dropped.
    EXPECT_TRUE(media().empty());
}

TEST_F(InvolucroTest, WallsFrom2015ByBoundaryWithTheExchangeFactor)
{
    impostaDati({{"DATAAPPLICAZIONE", QDate(2016, 3, 1)}});
    // A second unheated space whose factor gives btr 0, the value by which a limit cannot be
    // divided.
    const qint64 garage = progetto("EDIFICIO", {{"TIPO", 9}, {"ZONANONRISCALDATA", true}, {"DESCRIZIONEBREVE", "Garage"},
                                                {"FATTOREBTRX", "10"}});
    struttura("STRUTTUREV", "STR.001", 0.5);
    // Six elements of one structure give three rows. The two outdoor walls merge although they
    // face different ways, each unheated space has its own row, and the parapet and the wall
    // oriented as "Parete Interna" are left out.
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.001"}, {"ORIENTAMENTO", "Sud"}});
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.001"}, {"ORIENTAMENTO", "Est"}});
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.001"}, {"PARETEINTERNA", true}, {"CONFINE", cantina}});
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.001"}, {"PARETEINTERNA", true}, {"CONFINE", garage}});
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.001"}, {"DESCRIZIONE", "Parapetto"}});
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.001"}, {"ORIENTAMENTO", "Parete Interna"}});

    EXPECT_FALSE(verifica(1));
    const auto r = limite();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].descrizione, QStringLiteral("Struttura STR.001"));
    // The calculated value is 0.5 in the rows asserted here, so the limit alone decides: it fails
    // against 0.30 outside and passes against 0.60 towards the cellar.
    EXPECT_DOUBLE_EQ(r[0].limite, 0.30);
    EXPECT_EQ(r[0].verificata, 0);
    EXPECT_EQ(r[1].descrizione, QStringLiteral("Struttura STR.001 (verso Cantina)"));
    EXPECT_DOUBLE_EQ(r[1].limite, 0.60);  // btr 0.5 doubles the limit
    EXPECT_EQ(r[1].verificata, 1);
    EXPECT_EQ(r[2].descrizione, QStringLiteral("Struttura STR.001 (verso Garage)"));
    EXPECT_DOUBLE_EQ(r[2].limite, 0.30);  // btr 0: the limit itself
    // The conductances are the stored ones, so the value comes back unchanged: 1.960, 1.830, 2.000
    // and then 0.5.
    EXPECT_DOUBLE_EQ(r[0].calcolato, UConAdduttanze(0.5, 7.7, 25.0));
}

TEST_F(InvolucroTest, FloorsBefore2015AsUpperAndLowerSides)
{
    struttura("STRUTTUREH", "SOL.001", 0.40);
    struttura("STRUTTUREH", "SOL.002", 0.40);
    struttura("STRUTTUREV", "POR.001", 2.0);
    // SOL.001 is used both ways and so gives two rows, told apart by a suffix. SOL.002 is used in
    // one way and keeps its plain name.
    elemento({{"TIPO", 4}, {"CODICESTRUTTURA", "SOL.001"}, {"TIPOSOLAIO", "2"}});
    elemento({{"TIPO", 4}, {"CODICESTRUTTURA", "SOL.001"}, {"TIPOSOLAIO", "1"}});
    elemento({{"TIPO", 4}, {"CODICESTRUTTURA", "SOL.002"}, {"TIPOSOLAIO", "1"}});
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "POR.001"}, {"DESCRIZIONE", "Porta"}});

    EXPECT_FALSE(verifica(1));
    const auto r = limite();
    ASSERT_EQ(r.size(), 4u);
    // CODICE order: POR before SOL
    EXPECT_EQ(r[0].codice, QStringLiteral("POR.001"));
    EXPECT_DOUBLE_EQ(r[0].limite, 2.2);  // a door against the window limit
    // The upper side comes before the lower one here, while the pass for dates from 2015 lists
    // them the other way round.
    EXPECT_EQ(r[1].descrizione, QStringLiteral("Struttura SOL.001 (sup.)"));
    EXPECT_DOUBLE_EQ(r[1].limite, 0.30);
    EXPECT_EQ(r[2].descrizione, QStringLiteral("Struttura SOL.001 (inf.)"));
    EXPECT_DOUBLE_EQ(r[2].limite, 0.33);
    EXPECT_EQ(r[3].descrizione, QStringLiteral("Struttura SOL.002"));
    // upward flow inside a roof, downward inside a lower floor
    EXPECT_DOUBLE_EQ(r[1].calcolato, UConAdduttanze(0.40, 10.0, 25.0));
    // The values are 0.405 for the roof and 0.394 for the lower floor, both from a stored 0.40 and
    // both above their limits.
    EXPECT_DOUBLE_EQ(r[2].calcolato, UConAdduttanze(0.40, 5.9, 25.0));
}

TEST_F(InvolucroTest, IndustrialBuildingChecksOnlyLowerFloors)
{
    impostaDati({{"DATAAPPLICAZIONE", QDate(2016, 3, 1)}});
    db::Table e(lavoro, QStringLiteral("EDIFICIO"));
    e.open();
    // The cursor stays on the zone's row, since imposta edits the current row, and the category is
    // changed a second time further down.
    ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), zona));
    imposta(e, {{"CATEGORIAZONA", "E8"}});
    struttura("STRUTTUREH", "SOL.001", 0.40);
    progetto("INFISSI", {{"CODICE", "INF.001"}, {"DESCRIZIONEBREVE", "Finestra"}});
    // TIPOSOLAIO 3 ends up as an upper floor, as 2 does in the test before; 1 is the lower one.
    elemento({{"TIPO", 4}, {"CODICESTRUTTURA", "SOL.001"}, {"TIPOSOLAIO", "3"}});
    elemento({{"TIPO", 4}, {"CODICESTRUTTURA", "SOL.001"}, {"TIPOSOLAIO", "1"}});
    elemento({{"TIPO", 5}, {"IDVANO", vano}, {"CODICESTRUTTURA", "INF.001"}, {"DIMENSIONE", 1.2}, {"ALTEZZA", 1.4}});

    verifica(1);
    auto r = limite();
    ASSERT_EQ(r.size(), 1u);
    // The suffix is there even though the upper side gives no row for this category.
    EXPECT_EQ(r[0].descrizione, QStringLiteral("Struttura SOL.001 (inf.)"));
    EXPECT_DOUBLE_EQ(r[0].limite, 0.29);

    // The same elements in a residential zone show that the category alone held back the window
    // and the upper floor.
    imposta(e, {{"CATEGORIAZONA", "E1"}});
    verifica(1);
    r = limite();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].codice, QStringLiteral("INF.001"));
    EXPECT_EQ(r[1].descrizione, QStringLiteral("Struttura SOL.001 (inf.)"));
    EXPECT_EQ(r[2].descrizione, QStringLiteral("Struttura SOL.001 (sup.)"));
}

TEST_F(InvolucroTest, GroundFloorsAreNumberedFromOne)
{
    // A ground exchange is reached through the room that names it in IDUNICOTERRENO, and the row
    // is described by that room's name.
    const qint64 t1 = progetto("TERRENO", {{"TRASMITTANZAGLOBALE", 0.25}});
    const qint64 t2 = progetto("TERRENO", {{"TRASMITTANZAGLOBALE", 0.40}});
    const qint64 t3 = progetto("TERRENO", {{"TRASMITTANZAGLOBALE", 0.90}, {"ESCLUDIDAVERIFICHE", true}});
    progetto("EDIFICIO", {{"TIPO", 2}, {"DESCRIZIONEBREVE", "Cucina"}, {"IDUNICOTERRENO", t1}, {"DISPERSIONETRASMISSIONE", 10.0}});
    // Bagno is skipped for the exclusion on its ground row and Ripostiglio for its zero
    // transmission loss. The second ground is therefore reported through Camera.
    progetto("EDIFICIO", {{"TIPO", 2}, {"DESCRIZIONEBREVE", "Bagno"}, {"IDUNICOTERRENO", t3}, {"DISPERSIONETRASMISSIONE", 10.0}});
    progetto("EDIFICIO", {{"TIPO", 2}, {"DESCRIZIONEBREVE", "Ripostiglio"}, {"IDUNICOTERRENO", t2}, {"DISPERSIONETRASMISSIONE", 0.0}});
    progetto("EDIFICIO", {{"TIPO", 2}, {"DESCRIZIONEBREVE", "Camera"}, {"IDUNICOTERRENO", t2}, {"DISPERSIONETRASMISSIONE", 5.0}});

    EXPECT_FALSE(verifica(1));
    const auto r = limite();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].codice, QStringLiteral("STP.001"));
    EXPECT_EQ(r[0].descrizione, QStringLiteral("Scambio terreno-pavimento (Cucina)"));
    EXPECT_DOUBLE_EQ(r[0].calcolato, 0.25);
    EXPECT_EQ(r[0].verificata, 1);
    // Skipped rooms use up no number: the code counts the rows written, so Camera gets 2 although
    // it is the fourth room. Its 0.40 is above the floor limit of 0.33.
    EXPECT_EQ(r[1].codice, QStringLiteral("STP.002"));
    EXPECT_DOUBLE_EQ(r[1].limite, 0.33);
    EXPECT_EQ(r[1].verificata, 0);
}

TEST_F(InvolucroTest, OneWindowRowPerSize)
{
    progetto("INFISSI", {{"CODICE", "INF.001"}, {"DESCRIZIONEBREVE", "Finestra"}});
    // The size is width and height together. The third window repeats the first in another
    // orientation and adds no row, and the last is left out for its orientation despite its new
    // size.
    const qint64 grande = elemento({{"TIPO", 5}, {"IDVANO", vano}, {"CODICESTRUTTURA", "INF.001"}, {"DIMENSIONE", 1.2},
                                    {"ALTEZZA", 1.4}, {"ORIENTAMENTO", "Sud"}});
    const qint64 piccola = elemento({{"TIPO", 5}, {"IDVANO", vano}, {"CODICESTRUTTURA", "INF.001"}, {"DIMENSIONE", 0.8},
                                     {"ALTEZZA", 1.4}, {"ORIENTAMENTO", "Sud"}});
    elemento({{"TIPO", 5}, {"IDVANO", vano}, {"CODICESTRUTTURA", "INF.001"}, {"DIMENSIONE", 1.2}, {"ALTEZZA", 1.4},
              {"ORIENTAMENTO", "Est"}});
    elemento({{"TIPO", 5}, {"IDVANO", vano}, {"CODICESTRUTTURA", "INF.001"}, {"DIMENSIONE", 2.0}, {"ALTEZZA", 2.0},
              {"ORIENTAMENTO", "Parete Interna"}});

    verifica(1);
    const auto r = limite();
    ASSERT_EQ(r.size(), 2u);
    // Rows follow the order in which the sizes were written, not the width.
    EXPECT_DOUBLE_EQ(r[0].larghezza, 1.2);
    EXPECT_DOUBLE_EQ(r[1].larghezza, 0.8);
    EXPECT_DOUBLE_EQ(r[0].limite, 2.2);
    // Riga has no room for the element key and the glass limit, so these are read through a
    // separate cursor, which stands on the first row once opened.
    db::Table righeLimite(db::Database::memory(), pratica->DBISAMTableTRASMITTANZALIMITE.tableName());
    righeLimite.open();
    // A row shared by several windows keeps the key of the first one.
    EXPECT_EQ(righeLimite.field(QStringLiteral("IDUNICOELEMENTO")).asInteger(), grande);
    EXPECT_DOUBLE_EQ(righeLimite.field(QStringLiteral("LIMITEVETRO")).asDouble(), 1.7);
    righeLimite.next();
    EXPECT_EQ(righeLimite.field(QStringLiteral("IDUNICOELEMENTO")).asInteger(), piccola);
    // the window row holds the values of the last size checked
    db::Table infissi(lavoro, QStringLiteral("INFISSI"));
    infissi.open();
    // The check writes into the project's own INFISSI table, where the width of 0.8 is held as
    // 800.
    EXPECT_DOUBLE_EQ(infissi.field(QStringLiteral("LARGHEZZAINFISSO")).asDouble(), 800.0);
}

TEST_F(InvolucroTest, RegionalFlagDropsPartitionsButNotWindowsBefore2015)
{
    struttura("STRUTTUREV", "STR.001", 0.30);
    progetto("INFISSI", {{"CODICE", "INF.001"}, {"DESCRIZIONEBREVE", "Finestra"}});
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.001"}, {"PARETEINTERNA", true}, {"CONFINE", cantina}});
    elemento({{"TIPO", 5}, {"IDVANO", vano}, {"CODICESTRUTTURA", "INF.001"}, {"DIMENSIONE", 1.0}, {"ALTEZZA", 1.0},
              {"PARETEINTERNA", true}, {"CONFINE", cantina}});
    verifica(1);
    // Without the flag both elements towards the cellar are checked. With it the wall goes and the
    // window stays, and the count of 1 also shows that the first run's rows were cleared.
    EXPECT_EQ(limite().size(), 2u);
    verifica(1, true);
    const auto r = limite();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].codice, QStringLiteral("INF.001"));
}
