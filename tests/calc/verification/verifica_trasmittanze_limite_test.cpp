/*
 * Runs VerificaTrasmittanzeLimite in modes 3 and 4: partitions between units against 0.8, and the
 * solar transmission of shaded windows. Each test writes structures and elements as project rows,
 * runs the check through verifica and reads the result table of that mode from the in-memory
 * database. The boolean result tells whether the rows passed, and is also true when there was
 * nothing to check, so the tests look at the rows as well.
 */
#include "calc/verification/verifica_trasmittanze_limite.h"
#include "verifiche_fixture.h"

#include <cmath>

// U with the project's internal conductance on both sides: the structure's own surface
// resistances taken off, each step to three decimals.
static double UDivisorio(double u, double hInt, double hEst, double hi)
{
    // The tests compare exactly, so each step must be rounded where the check rounds it. With u
    // 1.0 and hi 7.7: 0.960, then 0.830, then 0.830 + 2 / 7.7 = 1.090, whose inverse is 0.917. The
    // inside value is used twice because both faces of a partition look into a building.
    const auto r3 = [](double x) { return std::round(x * 1000.0) / 1000.0; };
    const double rn = r3(r3(1.0 / u - 1.0 / hEst) - 1.0 / hInt);
    return r3(1.0 / r3(1.0 / hi + rn + 1.0 / hi));
}

class TrasmittanzeTest : public VerificheTest {
protected:
    void SetUp() override
    {
        VerificheTest::SetUp();
        impostaDati({{"ZONACLIMA", "E"}, {"ADDUTTANZAINTSTRUTTURE", 7.7}, {"ADDUTTANZAEXTSTRUTTURE", 25.0}});
        // The two possible neighbours: a heated unit, against which partitions are checked, and an
        // unheated space, which counts only with the regional flag.
        riscaldata = progetto("EDIFICIO", {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Alloggio vicino"}});
        nonRiscaldata = progetto("EDIFICIO", {{"TIPO", 9}, {"ZONANONRISCALDATA", true}, {"DESCRIZIONEBREVE", "Cantina"}});
    }

    void struttura(const char *tabella, const char *codice, double u)
    {
        // The stored conductances are those UDivisorio is called with, so the expected values hold
        // only while the two agree.
        progetto(tabella, {{"CODICE", codice}, {"DESCRIZIONEBREVE", QStringLiteral("Struttura ") + codice},
                           {"TRASMITTANZA", u}, {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25.0}});
    }
    void elemento(Valori valori) { progetto("ELEMENTI", valori); }

    struct Riga {
        QString codice, descrizione;
        double limite, calcolato;
        int verificata;
    };
    std::vector<Riga> righe(db::Table &t)
    {
        std::vector<Riga> r;
        // A separate cursor on the same in-memory table leaves the position of the one in pratica
        // alone.
        db::Table letta(db::Database::memory(), t.tableName());
        letta.open();
        for (letta.first(); !letta.eof(); letta.next())
            r.push_back({letta.field(QStringLiteral("CODICE")).asString(), letta.field(QStringLiteral("DESCRIZIONE")).asString(),
                         letta.field(QStringLiteral("LIMITE")).asDouble(), letta.field(QStringLiteral("CALCOLATO")).asDouble(),
                         int(letta.field(QStringLiteral("VERIFICATA")).asInteger())});
        return r;
    }
    bool verifica(int modo, bool regionale = false)
    {
        // The rows were written beside the cursors of pratica, which must be reread before the
        // check uses them.
        rileggi();
        return VerificaTrasmittanzeLimite(*pratica, modo, regionale).Verificata();
    }

    qint64 riscaldata = 0, nonRiscaldata = 0;
};

TEST_F(TrasmittanzeTest, PartitionsBetweenUnitsAgainst08)
{
    struttura("STRUTTUREV", "STR.001", 0.5);   // partition towards the heated neighbour, and outside
    struttura("STRUTTUREV", "STR.002", 1.0);   // partition towards the cellar only
    struttura("STRUTTUREV", "STR.003", 0.7);   // excluded
    struttura("STRUTTUREH", "SOL.001", 1.0);   // floor towards the neighbour
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.001"}, {"PARETEINTERNA", true}, {"CONFINE", riscaldata}});
    // The outdoor use of STR.001 adds no row and does not hide its use as a partition.
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.001"}, {"PARETEINTERNA", false}});
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.002"}, {"PARETEINTERNA", true}, {"CONFINE", nonRiscaldata}});
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.003"}, {"PARETEINTERNA", true}, {"CONFINE", riscaldata},
              {"ESCLUDIDAVERIFICHE", true}});
    elemento({{"TIPO", 4}, {"CODICESTRUTTURA", "SOL.001"}, {"PARETEINTERNA", true}, {"CONFINE", riscaldata}});

    // One failing row is enough for a negative result: SOL.001 gives 0.917 against 0.8, while
    // STR.001 passes with 0.478.
    EXPECT_FALSE(verifica(3));
    auto r = righe(pratica->DBISAMTableTRASMITTANZADIVISORI);
    ASSERT_EQ(r.size(), 2u);
    // rows by CODICE: SOL.001 before STR.001
    EXPECT_EQ(r[0].codice, QStringLiteral("SOL.001"));
    EXPECT_DOUBLE_EQ(r[0].calcolato, UDivisorio(1.0, 7.7, 25.0, 7.7));
    EXPECT_EQ(r[0].verificata, 0);
    EXPECT_EQ(r[1].codice, QStringLiteral("STR.001"));
    EXPECT_EQ(r[1].descrizione, QStringLiteral("Struttura STR.001"));
    EXPECT_DOUBLE_EQ(r[1].limite, 0.8);
    EXPECT_DOUBLE_EQ(r[1].calcolato, UDivisorio(0.5, 7.7, 25.0, 7.7));
    EXPECT_EQ(r[1].verificata, 1);

    // with the regional flag any partition counts, the one towards the cellar too
    EXPECT_FALSE(verifica(3, true));
    r = righe(pratica->DBISAMTableTRASMITTANZADIVISORI);
    // STR.003 stays out in this run too, since the regional flag does not override an exclusion.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].codice, QStringLiteral("STR.002"));
    EXPECT_EQ(r[2].verificata, 0);
    // the work tables are gone
    EXPECT_FALSE(db::Database::memory()->tableExists(QStringLiteral("QVNTRX_8_PraticaVerifiche")));
}

TEST_F(TrasmittanzeTest, NoPartitionLimitOutsideZonesCToF)
{
    struttura("STRUTTUREV", "STR.002", 1.0);
    elemento({{"TIPO", 3}, {"CODICESTRUTTURA", "STR.002"}, {"PARETEINTERNA", true}, {"CONFINE", riscaldata}});
    // The partition has 0.917 and would fail wherever the limit applies, so a positive result
    // means it was not checked. Zone letters are matched by case: "e" is not taken for E.
    for (const char *zona : {"A", "B", "", "e"}) {
        impostaDati({{"ZONACLIMA", zona}});
        EXPECT_TRUE(verifica(3)) << zona;
        EXPECT_TRUE(righe(pratica->DBISAMTableTRASMITTANZADIVISORI).empty()) << zona;
    }
    // The same partition fails as soon as the zone is C, the first one with a limit.
    impostaDati({{"ZONACLIMA", "C"}});
    EXPECT_FALSE(verifica(3));
}

TEST_F(TrasmittanzeTest, SolarTransmissionOfShadedGlazing)
{
    // The limit comes from U2021 of this row, which is found although it is written for zone A and
    // the project lies in zone E.
    archivio("PARAMETRIEDIFICIORIF", {{"TABELLA", 6}, {"ZONA", "A"}, {"U2015", 0.0}, {"U2021", 0.35}});
    const qint64 soggiorno = progetto("EDIFICIO", {{"TIPO", 2}, {"DESCRIZIONEBREVE", "Soggiorno"}});
    const qint64 camera = progetto("EDIFICIO", {{"TIPO", 2}, {"DESCRIZIONEBREVE", "Camera"}});
    progetto("INFISSI", {{"CODICE", "INF.001"}, {"DESCRIZIONEBREVE", "Finestra"}});
    // Extra fields are set in a second step on the row just written, because an initializer list
    // cannot be extended. The ASSERT inside leaves only the lambda, not the test.
    const auto finestra = [&](qint64 vano, const char *orientamento, double ggl, double fattore, Valori altri = {}) {
        const qint64 id = progetto("ELEMENTI", {{"TIPO", 5}, {"IDVANO", vano}, {"CODICESTRUTTURA", "INF.001"}, {"ORIENTAMENTO", orientamento},
                  {"TRASMISSIONESOLARETOTALE", ggl}, {"FATTORETENDAGGI", fattore}});
        if (altri.size()) {
            db::Table e(lavoro, QStringLiteral("ELEMENTI"));
            e.open();
            ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), id));
            imposta(e, altri);
        }
    };
    // The Camera window is written first although its room was created second, so the expected
    // order of the results cannot come from the order of writing.
    finestra(camera, "Ovest", 0.6, 0.5);
    finestra(soggiorno, "Sud", 0.7, 0.6);
    // From here on no window may give a row: two face north-west and north, one has a zero shading
    // factor, one is excluded and one is internal. Apart from the zero factor their product is
    // 0.81, far above the limit.
    finestra(soggiorno, "Nord Ovest", 0.9, 0.9);
    finestra(soggiorno, "Nord", 0.9, 0.9);
    finestra(soggiorno, "Est", 0.9, 0.0);
    finestra(soggiorno, "Est", 0.9, 0.9, {{"ESCLUDIDAVERIFICHE", true}});
    finestra(soggiorno, "Est", 0.9, 0.9, {{"PARETEINTERNA", true}});

    EXPECT_FALSE(verifica(4));
    const auto r = righe(pratica->DBISAMTableTRASMISSIONESOLARE);
    ASSERT_EQ(r.size(), 2u);
    // ordered by room key within the window code
    EXPECT_EQ(r[0].descrizione, QStringLiteral("Finestra orientamento Sud - Soggiorno"));
    // The value is the total solar transmission times the shading factor: 0.7 * 0.6 = 0.42 fails
    // against 0.35, and 0.6 * 0.5 = 0.3 passes.
    EXPECT_DOUBLE_EQ(r[0].calcolato, 0.42);
    EXPECT_DOUBLE_EQ(r[0].limite, 0.35);
    EXPECT_EQ(r[0].verificata, 0);
    EXPECT_EQ(r[1].descrizione, QStringLiteral("Finestra orientamento Ovest - Camera"));
    EXPECT_DOUBLE_EQ(r[1].calcolato, 0.3);
    EXPECT_EQ(r[1].verificata, 1);
}

TEST_F(TrasmittanzeTest, SolarLimitFallsBackTo08AndOtherModesCheckNothing)
{
    progetto("INFISSI", {{"CODICE", "INF.001"}, {"DESCRIZIONEBREVE", "Finestra"}});
    // The element names no room, so its description ends after the dash. This test adds no limit
    // row, and 0.9 * 0.8 = 0.72 passes against the fallback of 0.8.
    elemento({{"TIPO", 5}, {"CODICESTRUTTURA", "INF.001"}, {"ORIENTAMENTO", "Ovest"},
              {"TRASMISSIONESOLARETOTALE", 0.9}, {"FATTORETENDAGGI", 0.8}});
    EXPECT_TRUE(verifica(4));
    auto r = righe(pratica->DBISAMTableTRASMISSIONESOLARE);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0].limite, 0.8);
    EXPECT_DOUBLE_EQ(r[0].calcolato, 0.72);
    EXPECT_EQ(r[0].descrizione, QStringLiteral("Finestra orientamento Ovest - "));

    // Modes outside the known ones report success without clearing the table, so the row of the
    // mode 4 run is still there.
    for (int modo : {0, 5})
        EXPECT_TRUE(verifica(modo));
    EXPECT_EQ(righe(pratica->DBISAMTableTRASMISSIONESOLARE).size(), 1u);  // left as it was
}
