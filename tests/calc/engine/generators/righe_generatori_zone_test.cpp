/*
 * Checks how one generator's rows are divided between the two zones of a plant and summed into the
 * zone and plant rows. A test writes the heat weights with Pesi, adds a generator with its own
 * rows through ConRighe, and hands the generator to Somma, which makes it current and runs the
 * summing step. Results are read back from the same results table: plant -1 gives a zone's row
 * over its plants, plant p its row for this plant, and id -2 the plant's own row. The weights must
 * be written before Somma, since the shares come from them.
 */
#include "calc/engine/generators/righe_generatori_zone.h"

#include "../impianto_motore.h"

namespace {

// One plant serving two zones; each zone's part of the plant's heat at the generation output
// (rows 18 and 22) is set by each test.
class RigheGeneratori : public ImpiantoMotore {
protected:
    void SetUp() override
    {
        // The base creates the state and opens the tables that the lines below write to, so it
        // runs first.
        ImpiantoMotore::SetUp();
        p = Impianto();
        z1 = Zona();
        z2 = Zona();
        Collega(z1, p);
        Collega(z2, p);
        // Comes after both links exist; it selects the plant and narrows the links to it, as the
        // summing step finds them inside the plant loop.
        SuImpianto(p);
    }
    // The plant's row is the sum of the two zone rows, so in a month with heat the shares add up
    // to one: 600 and 400 give 1000, hence 0.6 and 0.4. A month at zero in both zones is also zero
    // for the plant, which is how a test asks for the fallback.
    void Pesi(int ordine, const Mensili &zona1, const Mensili &zona2)
    {
        Mensili impianto{};
        for (int m = 0; m < 12; ++m)
            impianto[m] = zona1[m] + zona2[m];
        Riga(-2, ordine, p, impianto);
        Riga(z1, ordine, p, zona1);
        Riga(z2, ordine, p, zona2);
    }
    // The generator's own rows as the generation steps leave them.
    qint64 ConRighe(const char *tipo, const Valori &campi, std::initializer_list<std::pair<int, Mensili>> righe)
    {
        // Generator rows are stored under -10 times the generator's id, so generator 3 writes
        // under -30 and cannot collide with zone ids or with the plant's -2.
        const qint64 g = Generatore(p, tipo, campi);
        for (const auto &[ordine, valori] : righe)
            Riga(-10 * g, ordine, p, valori);
        return g;
    }
    void Somma(qint64 g)
    {
        // The summing step takes no generator argument, so the right record has to be current
        // first. A failed assertion here leaves only this helper; the test goes on and its own
        // expectations then fail.
        ASSERT_TRUE(stato->TabGeneratori->locate(QStringLiteral("IDUNICO"), g));
        SommaRigheGeneratoriImpianto(*stato);
    }

    qint64 p = 0, z1 = 0, z2 = 0;
};

// Heating only, so shares follow rows 18 alone; the factor above zero lets the renewable row 280
// through.
const Valori kCaldaia{{"SERVIZIO_RSC", true}, {"FC_EPR", 0.5}};

TEST_F(RigheGeneratori, SharesByTheZonesPartOfThePlantHeatWithAFallbackByYearlyTotals)
{
    // January 600/400; February no plant heat; March 50/150.
    Mensili a{}, b{};
    a[0] = 600, b[0] = 400;
    a[2] = 50, b[2] = 150;
    Pesi(18, a, b);
    Mensili ingresso{}, rinnovabile{};
    // Each month takes a different path: January and March have plant heat, February has a
    // quantity but no heat to share by, and April has a negative quantity and no heat.
    ingresso[0] = 1000, ingresso[1] = 50, ingresso[2] = 100, ingresso[3] = -10;
    rinnovabile[0] = 100, rinnovabile[1] = 50;
    Somma(ConRighe("CALDAIA A GAS A CONDENSAZIONE", kCaldaia, {{27, ingresso}, {280, rinnovabile}}));

    // Yearly totals: plant 1200, zones 650 and 550.
    struct Caso {
        const char *nome;
        int ordine, mese;
        double zona1, zona2, impianto;
    } casi[] = {
        {"input, January 600/400", 27, 0, 600, 400, 1000},
        {"input, no plant heat: by yearly totals", 27, 1, 50.0 * 650 / 1200, 50.0 * 550 / 1200, 50},
        {"input, March 50/150", 27, 2, 25, 75, 100},
        {"a negative quantity has no fallback", 27, 3, 0, 0, 0},
        {"renewable, January", 280, 0, 60, 40, 100},
        {"renewable has no fallback", 280, 1, 0, 0, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The tolerance admits values rounded to two decimals, such as 27.08 for 27.0833. The
        // plant's row is the sum of two such values, so it gets about twice as much.
        EXPECT_NEAR(Mesi(z1, c.ordine, -1)[c.mese], c.zona1, 0.006);
        EXPECT_NEAR(Mesi(z2, c.ordine, -1)[c.mese], c.zona2, 0.006);
        EXPECT_NEAR(Mesi(-2, c.ordine, p)[c.mese], c.impianto, 0.011);
    }
    EXPECT_NEAR(Mesi(z1, 27, p)[0], 600, 1e-9);  // the zone's share of this plant
    // April's -10 must not lower the year's total: 600 + 27.08 + 25 = 652.08.
    EXPECT_NEAR(Totale(z1, 27, -1), 600 + 50.0 * 650 / 1200 + 25, 0.01);
}

TEST_F(RigheGeneratori, TwoGeneratorsAddUpAndTheRowsOfEachKeyAreThoseListed)
{
    // The two services get different shares on purpose, 0.6 and 0.4 for heating against 0.25 and
    // 0.75 for hot water, so a row shared by the wrong service shows.
    Pesi(18, Gennaio(600), Gennaio(400));
    Pesi(22, Gennaio(100), Gennaio(300));
    const std::initializer_list<std::pair<int, Mensili>> righe{
        {27, Gennaio(500)}, {20, Gennaio(10)}, {-21, Gennaio(10)}, {21, Gennaio(10)}, {280, Gennaio(10)},
        {29, Gennaio(10)},  {96, Gennaio(10)}, {282, Gennaio(10)}, {28, Gennaio(10)}, {23, Gennaio(10)},
        {-23, Gennaio(10)}, {24, Gennaio(10)}, {281, Gennaio(10)}, {30, Gennaio(10)}, {97, Gennaio(10)},
        {283, Gennaio(10)}};
    const Valori pdc{{"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}, {"FC_EPR", 1}};
    // The second call must add to the rows left by the first: zone 1 gets 0.6 × 500 + 0.6 × 300 =
    // 480. The boiler has row 27 only, so the other rows come from the heat pump alone.
    Somma(ConRighe("POMPA DI CALORE", pdc, righe));
    Somma(ConRighe("CALDAIA A GAS A CONDENSAZIONE", kCaldaia, {{27, Gennaio(300)}}));

    EXPECT_NEAR(Mesi(z1, 27, -1)[0], 480, 1e-9);
    EXPECT_NEAR(Mesi(z2, 27, -1)[0], 320, 1e-9);
    EXPECT_NEAR(Mesi(-2, 27, p)[0], 800, 1e-9);
    EXPECT_NEAR(Mesi(z2, 28, p)[0], 7.5, 1e-9);  // hot water by the rows 22: 300 of 400

    // Which of the three forms of a row must exist, by its order number: the zone's over its
    // plants, the zone's for this plant, and the plant's. A false is checked too, so an extra row
    // fails the test.
    struct Chiavi {
        int ordine;
        bool zona, zonaImpianto, impianto;
    } chiavi[] = {
        {27, true, true, true},   {20, true, true, true},   {-21, true, true, true}, {21, true, false, true},
        {280, true, false, true}, {29, true, false, false}, {96, true, true, true},  {282, true, false, false},
        {28, true, true, true},   {23, true, false, true},  {-23, true, false, true}, {24, true, false, true},
        {281, true, false, true}, {30, true, false, false}, {97, true, true, true},  {283, true, false, false},
    };
    for (const Chiavi &c : chiavi) {
        SCOPED_TRACE(c.ordine);
        EXPECT_EQ(Esiste(z1, c.ordine, -1), c.zona);
        EXPECT_EQ(Esiste(z1, c.ordine, p), c.zonaImpianto);
        EXPECT_EQ(Esiste(-2, c.ordine, p), c.impianto);
    }
    EXPECT_EQ(Testo(z1, 282, -1, "TIPOCALCOLO"), QStringLiteral("E,H,pdc,res"));
    EXPECT_EQ(Testo(z1, 282, -1, "UNITAMISURA"), QStringLiteral("MJ"));
}

TEST_F(RigheGeneratori, HeatingSharesStopAtTheSeasonHotWaterRunsTheYear)
{
    // Index 6 is the seventh month, just past a season of six. Need and weight are both present in
    // July, so only the season can bring the heating share to zero.
    stato->NumMesiH = 6;
    Mensili luglio{};
    luglio[6] = 100;
    Pesi(18, luglio, Mensili{});
    Pesi(22, luglio, Mensili{});
    Mensili g{};
    g[6] = 50;
    const Valori servizi{{"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}};
    Somma(ConRighe("CALDAIA A GAS A CONDENSAZIONE", servizi, {{27, g}, {28, g}}));
    EXPECT_EQ(Mesi(z1, 27, -1)[6], 0);
    EXPECT_NEAR(Mesi(z1, 28, -1)[6], 50, 1e-9);
    EXPECT_EQ(Testo(z1, 28, -1, "MESIRISCALDAMENTO"), QStringLiteral("6"));
}

TEST_F(RigheGeneratori, SolarCollectorsCountTheirAuxiliariesElectricityAsPrimaryEnergy)
{
    Pesi(18, Gennaio(600), Mensili{});
    Pesi(22, Gennaio(100), Mensili{});
    const Valori servizi{{"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}};
    // Electricity of 10 and 4 is turned into primary energy with the factors 1.95 and 0.47: 10 ×
    // 1.95 = 19.5, 10 × 0.47 = 4.7, together 24.2; likewise 7.8, 1.88 and 9.68 for hot water. Rows
    // 20 and 23 keep the electricity itself.
    Somma(ConRighe("SOLARE TERMICO", servizi, {{20, Gennaio(10)}, {23, Gennaio(4)}}));
    struct Caso {
        int ordine;
        double atteso;
    } casi[] = {{21, 19.5}, {280, 4.7}, {29, 24.2}, {24, 7.8}, {281, 1.88}, {30, 9.68}, {20, 10}, {23, 4}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.ordine);
        EXPECT_NEAR(Mesi(z1, c.ordine, -1)[0], c.atteso, 0.006);
        // The second zone has no heat in either service, so none of the auxiliaries may reach it.
        EXPECT_EQ(Mesi(z2, c.ordine, -1)[0], 0);
    }
}

TEST_F(RigheGeneratori, RenewableRowsAndTheStandardReferencePass)
{
    Pesi(18, Gennaio(600), Gennaio(400));
    struct Caso {
        const char *nome;
        double fcEpr;
        bool produzioneLocale, riferimento;
        bool rinnovabile;
        double elettricita;
    } casi[] = {
        {"grid renewable share", 0, false, false, true, 60},
        {"local production takes the grid's place", 0, true, false, false, 60},
        {"the generator's own renewable factor", 0.3, true, false, true, 60},
        {"standard reference: no renewable, no electricity", 0.3, false, true, false, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Clears the zone rows of the previous case, which would otherwise add up, but keeps the
        // weights in rows 18 that are written once above. The cursor advances only when nothing is
        // removed, because a removal already brings up the following row.
        for (risultati.first(); !risultati.eof();)
            if (risultati.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger() > 0
                && risultati.field(QStringLiteral("ORDINE")).asInteger() != 18)
                risultati.remove();
            else
                risultati.next();
        // Both flags are set in every case, as the state is shared by the whole loop.
        stato->ProduzioneLocale = c.produzioneLocale;
        stato->RiferimentoStandard = c.riferimento;
        const Valori campi{{"SERVIZIO_RSC", true}, {"FC_EPR", c.fcEpr}};
        Somma(ConRighe("CALDAIA A GAS A CONDENSAZIONE", campi, {{280, Gennaio(100)}, {96, Gennaio(100)}}));
        EXPECT_EQ(Esiste(z1, 280, -1), c.rinnovabile);
        EXPECT_NEAR(Mesi(z1, 96, -1)[0], c.elettricita, 1e-9);
    }
}

TEST_F(RigheGeneratori, CogeneratorsShareByBothServicesOverTheYear)
{
    stato->NumMesiH = 6;
    // Heating belongs to zone 1 alone and hot water to zone 2 alone. Shares by heating only would
    // give zone 1 everything; by both services it gets 800 of 1000, so 80 of the 100 in row 252.
    Pesi(18, Gennaio(800), Mensili{});
    Pesi(22, Mensili{}, Gennaio(200));
    Somma(ConRighe("COGENERATORE", {}, {{252, Gennaio(100)}, {253, Gennaio(50)}, {254, Gennaio(30)}}));
    EXPECT_NEAR(Mesi(z1, 252, -1)[0], 80, 1e-9);
    EXPECT_NEAR(Mesi(z2, 252, p)[0], 20, 1e-9);
    EXPECT_NEAR(Mesi(-2, 252, p)[0], 100, 1e-9);
    EXPECT_NEAR(Mesi(z2, 254, p)[0], 6, 1e-9);
    EXPECT_FALSE(Esiste(-2, 253, p));
    // The plant-specific row states twelve months although the season has six, while the zone's
    // row over its plants keeps the season's count.
    EXPECT_EQ(Testo(z1, 252, p, "MESIRISCALDAMENTO"), QStringLiteral("12"));
    EXPECT_EQ(Testo(z1, 252, -1, "MESIRISCALDAMENTO"), QStringLiteral("6"));
    EXPECT_FALSE(Esiste(z1, 27, -1));  // it serves neither heating nor hot water here
}

} // namespace
