/*
 * Runs the 311 checks on a building with a 100 kW boiler whose heating index exceeds its limit,
 * and compares the stored rows and the window title with expected values. The base fixture
 * supplies the project data and the lookups by ORDINE and type; each test changes the works,
 * climate zone, generator or region and runs again. The index decides the path: above the limit
 * the comma 6 checks apply, below it the ordinary boiler rows.
 */
#include "calc/verification/verifiche_legge_311.h"
#include "verifiche_regimi_fixture.h"

#include <cmath>

namespace {

// The starting data takes the comma 6 path, so a test that wants the other one must lower the
// total of row 21 or choose other works.
class Verifiche311Test : public RegimiTest {
protected:
    void SetUp() override
    {
        RegimiTest::SetUp();
        impostaDati({{"DATAAPPLICAZIONE", QDate(2008, 3, 1)}});
        generatore({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"POTENZANOMINALE", 100.0},
                    {"RENDIMENTOUTILE100", 95.0}});
        totale(h(), 21, 8000);  // EPi 80 kWh/m² against 70
        // 6000 over the 8000 of row 21 gives the global efficiency of 75 % expected below.
        totale(h(), 11, 6000);
    }
    // Condensation is left out unless a test passes false. Results are read afterwards with riga()
    // and tipi().
    void esegui(bool omettiCondensa = true)
    {
        rileggi();
        EseguiVerificheLegge311(*pratica, finestra, h(), omettiCondensa);
    }
};

TEST_F(Verifiche311Test, IndexAboveTheLimitTakesComma6)
{
    struct Caso {
        bool mostraCalcolato;
        double mostrato;
    };
    // The option changes only the figure in the row: when off, the limit of 70 is shown in place
    // of the calculated 80. The verdict stays the same and the title names both numbers.
    for (const Caso &k : {Caso{false, 70.0}, Caso{true, 80.0}}) {
        impostaDati({{"MOSTRAEPICALCOLATO", k.mostraCalcolato}});
        esegui();
        const auto epi = riga(2, "EPi");
        ASSERT_TRUE(epi);
        EXPECT_EQ(epi->esito, QStringLiteral("VERIFICATO (All. I, comma 6)"));
        EXPECT_DOUBLE_EQ(epi->calcolato, k.mostrato);
        EXPECT_EQ(finestra.titolo,
                  QStringLiteral(" Verifiche di legge, applicazione comma 6, All. I (EPi calcolato 80,00 > EPi limite 70,00):"));
        EXPECT_TRUE(finestra.titoloEvidenziato);
        const auto eta = riga(3);
        ASSERT_TRUE(eta);
        EXPECT_EQ(eta->tipo, QStringLiteral("etaU"));
        // For 100 kW this is 93 + 2 × 2 = 97, so the boiler's 95 fails.
        EXPECT_NEAR(eta->limite, 93 + 2 * std::log10(100.0), 1e-9);  // climate zone E
        EXPECT_EQ(eta->esito, QStringLiteral("NON Verificato"));
        EXPECT_TRUE(riga(7)->ulim);
    }
    // below the limit: the boiler rows and the transmittances raised by 30 %
    totale(h(), 21, 6000);
    esegui();
    EXPECT_EQ(riga(2)->esito, QStringLiteral("VERIFICATO"));
    EXPECT_FALSE(finestra.titoloEvidenziato);
    EXPECT_EQ(riga(3)->tipo, QStringLiteral("eta100"));
    EXPECT_TRUE(riga(7)->ulim30);
    EXPECT_TRUE(riga(7)->descrizione.endsWith(QStringLiteral("Ulim +30%")));
}

TEST_F(Verifiche311Test, GlobalEfficiencyLimitsByPowerAndWorks)
{
    struct Caso {
        const char *lavori;
        double potenza, limite;
        bool visibile;
    };
    const double l = std::log10(300.0);
    // Works 1 and 2 start from 65, works 6 and 7 from 75, plus three times the logarithm of the
    // power. At 300 kW that makes about 72.43 and 82.43. At 1500 kW the limit stays at 74 and 84,
    // the values for 1000 kW; without that cap it would be about 74.53 and 84.53, which the
    // tolerance would reject.
    const Caso casi[] = {{"1", 1500, 74, true},          {"6", 1500, 84, true},         {"7", 300, 75 + 3 * l, true},
                         {"2", 300, 65 + 3 * l, true},    {"5", 1500, 0, false},        {"8", 300, 0, false}};
    for (const Caso &k : casi) {
        generatore({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"POTENZANOMINALE", k.potenza}});
        impostaDati({{"TIPOINTERVENTO", k.lavori}});
        esegui();
        const auto etaG = riga(6, "etaG");
        ASSERT_TRUE(etaG) << k.lavori;
        EXPECT_NEAR(etaG->limite, k.limite, 0.005) << k.lavori;
        EXPECT_NEAR(etaG->calcolato, 75.0, 1e-9) << k.lavori;
        EXPECT_EQ(etaG->visibile, k.visibile) << k.lavori;
        // For works 5 and 8 the row is still stored with its calculated value, but hidden, with
        // limit 0 and no verdict.
        EXPECT_EQ(etaG->esito.isEmpty(), !k.visibile) << k.lavori;
    }
}

TEST_F(Verifiche311Test, RowsByKindOfWorksAndClimateZone)
{
    struct Caso {
        const char *lavori, *zona;
        std::vector<QString> righe;
    };
    // Each entry is the ORDINE followed by the type. Row 3 changes type with the path: etaU when
    // the index is checked and exceeded, eta100 for works that have no EPi row.
    const Caso casi[] = {
        {"8", "E", {"3 eta100", "4 eta30", "6 etaG"}},
        {"1", "F", {"2 EPi", "3 etaU", "4 eta30", "6 etaG", "7 U lim", "10 U lim", "12 Cond"}},
        {"1", "B", {"2 EPi", "3 etaU", "4 eta30", "6 etaG", "7 U lim", "11 Ms", "12 Cond"}},
        {"5", "B", {"3 eta100", "4 eta30", "6 etaG", "7 U lim", "11 Ms", "12 Cond"}},
    };
    // The same high irradiance serves all cases, so the surface mass row appearing in zone B and
    // not in F comes from the climate zone.
    provincia(26.0);
    for (const Caso &k : casi) {
        impostaDati({{"TIPOINTERVENTO", k.lavori}, {"ZONACLIMA", k.zona}});
        esegui(false);
        EXPECT_EQ(tipi(), k.righe) << k.lavori << k.zona;
    }
    // These read the last case of the loop, works 5 in zone B.
    EXPECT_FALSE(riga(6)->visibile);
    EXPECT_TRUE(riga(7)->ulim);  // works 5 check the plain limits
}

TEST_F(Verifiche311Test, HeatPumpUnderComma6)
{
    generatore({{"TIPOGENERATORE", "POMPA DI CALORE"}, {"POTENZANOMINALE", 10.0}, {"COPPOMPA", 3.2}});
    esegui();
    const auto eta = riga(3, "etaU");
    ASSERT_TRUE(eta);
    // A COP of 3.2 is compared as 320 %, and a heat pump gets no row 4 for part load.
    EXPECT_DOUBLE_EQ(eta->calcolato, 320.0);
    EXPECT_DOUBLE_EQ(eta->limite, 93.0);  // 90 + 3 log 10
    EXPECT_FALSE(riga(4));
}

TEST_F(Verifiche311Test, PiemonteMassOfWallsAndFloorsAndEnergyNeed)
{
    impostaDati({{"LEGGIREGIONALI", true}, {"REGIONE", "Piemonte"}, {"ZONACLIMA", "E"}});
    provincia(13.0);  // limit 230 kg/m²
    parete("STR.001", "Nord", {{"MASSASUPERFICIALE", 240.0}});
    const qint64 solaio = progetto("STRUTTUREH", {{"CODICE", "STR.010"}, {"MASSASUPERFICIALE", 200.0}});
    (void)solaio;
    // At 200 kg/m² the floor is below the 230 required, but an element of kind 5 doesn't bring it
    // into the check; the wall at 240 passes.
    progetto("ELEMENTI", {{"TIPO", 4}, {"CODICESTRUTTURA", "STR.010"}, {"TIPOSOLAIO", 5}});
    esegui();
    auto ms = riga(11, "Ms");
    ASSERT_TRUE(ms);
    EXPECT_EQ(ms->esito, QStringLiteral("VERIFICATA"));  // the floor's element is of kind 5
    EXPECT_EQ(ms->descrizione, QStringLiteral("Massa superficiale pareti opache Regione Piemonte D.C.R. 98-1247, All. 3, punto b"));
    // A second element uses the same floor with another kind, which is enough to have its mass
    // checked; the verdict then names the structure that fails.
    progetto("ELEMENTI", {{"TIPO", 4}, {"CODICESTRUTTURA", "STR.010"}, {"TIPOSOLAIO", 1}});
    esegui();
    EXPECT_EQ(riga(11)->esito, QStringLiteral("NON Verificata [STR.010]"));
    // The limits used in the test record the region they were asked for, which shows that the
    // regional setting reached them.
    EXPECT_EQ(LimitiProva::regione, QStringLiteral("Piemonte"));
    const auto pie = riga(15, "EPi-Pie");
    ASSERT_TRUE(pie);
    EXPECT_DOUBLE_EQ(pie->calcolato, 80.0);
    EXPECT_DOUBLE_EQ(pie->limite, 50.0);
    EXPECT_EQ(pie->esito, QStringLiteral("NON Verificato"));

    // a province not in the archive sets no least mass
    archivi->exec(QStringLiteral("DELETE FROM DATIPROVINCE"));
    esegui();
    // The 200 kg/m² floor passes now, since there is no minimum to compare it with.
    EXPECT_EQ(riga(11)->esito, QStringLiteral("VERIFICATA"));

    impostaDati({{"REGIONE", "Emilia Romagna"}});
    esegui();
    EXPECT_EQ(LimitiProva::regione, QStringLiteral("Emilia Romagna"));
    // The extra energy row belongs to Piemonte: another region still reaches the limits but
    // doesn't get it.
    EXPECT_FALSE(riga(15));
}

} // namespace
