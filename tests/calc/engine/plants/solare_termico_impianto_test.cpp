/*
 * Checks how solar collectors lower the heat that a plant must generate for heating and hot water.
 * The fixture writes monthly needs as result rows, adds collectors, runs the calculation on the
 * shared state and reads January back. Rows are found by an id, an order number and a plant: the
 * id is a zone, -2 for the whole plant or -10 times the collector's key, and plant -1 holds a
 * zone's total over all plants. A test for a reference pass calls Riferimento before it writes the
 * needs, and Calcola comes after both needs and collectors.
 */
#include "calc/engine/plants/solare_termico_impianto.h"

#include "../impianto_motore.h"

namespace {

// One plant serving two zones under 5.4 MJ/m² a day of irradiation on its horizontal collectors
// of 4 m². In a reference pass the collectors give η × 4 × 5.4 MJ a day; in the real pass they
// follow the table of yearly solar fractions: a month gets its days' part of the yearly yield.
class SolareTermico : public ImpiantoMotore {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the lines below use the database and helpers it
        // provides. The table of solar fractions is then emptied so that it holds just the rows a
        // test adds.
        ImpiantoMotore::SetUp();
        database->emptyTable(QStringLiteral("SOLAREMETODOA"));
        // The two parts of the irradiation add up to the 5.4 MJ/m² a day used in the expected
        // values.
        Stazione(3, 2.4);
        p = Impianto();
        z1 = Zona();
        z2 = Zona();
        Collega(z1, p);
        Collega(z2, p);
        SuImpianto(p);
    }
    // The heat at the generation output that the distribution steps leave, with its backup.
    void Fabbisogni(int ordine, double zona1, double zona2)
    {
        // The backup order is the need's order plus 100. Callers pass 18 for heating or 22 for hot
        // water; anything else would land on 122.
        const int backup = ordine == 18 ? 118 : 122;
        // Each zone gets its need at this plant, an equal backup copy and its total over all
        // plants. The backup has to start equal, because the solar heat used is later found as
        // backup less remaining need.
        for (const auto &[z, v] : {std::pair{z1, zona1}, {z2, zona2}}) {
            Riga(z, ordine, p, Gennaio(v));
            Riga(z, backup, p, Gennaio(v));
            Riga(z, ordine, -1, Gennaio(v));
        }
        // The plant's own rows must be the sum of its zones, or the shares given to the zones
        // would not add up.
        Riga(-2, ordine, p, Gennaio(zona1 + zona2));
        Riga(-2, backup, p, Gennaio(zona1 + zona2));
    }
    qint64 Collettori(bool rsc, bool acs, double quota = kMeta, double ausiliariAnnui = 36.5)
    {
        // The two energy fields start at -1, a value no calculation gives, so a test can tell a
        // field left alone from one written as 0.
        const qint64 g = Generatore(p, "SOLARE TERMICO",
                                    {{"SERVIZIO_RSC", rsc}, {"SERVIZIO_ACS", acs}, {"METODO_SOLARE", 1},
                                     {"INCLINAZIONE", 0}, {"AZIMUT", 0}, {"FATTOREOMBREGGIATURA", 1},
                                     {"ST_SUPERFICIE", 4},
                                     {"FABBENERGIALOCALE", -1}, {"FABBENERGIARETE", -1}});
        db::Table tabella(database, QStringLiteral("SOLAREMETODOA"));
        tabella.open();
        // The yearly fraction is scaled up so that January alone covers quota of the need: 0.5 ×
        // 365 / 31 is about 5.89, and the calculation takes 31/365 of it again.
        Aggiungi(tabella, {{"IDGENERATORE", g}, {"FABBISOGNOAPPLICATO", 1e6}, {"FSOL", quota * 365 / 31},
                           {"QPAR", ausiliariAnnui}});
        return g;
    }
    // A reference pass whose collectors give `gennaio` MJ in January.
    void Riferimento(double gennaio)
    {
        stato->SuffissoCampi = QStringLiteral("_2015");
        // The efficiency is worked backwards from the wanted yield: 500 MJ needs 500 / (4 × 5.4 ×
        // 31), about 0.747. Larger yields may need a value above 1, which these tests accept.
        EfficienzeRiferimento({{16, gennaio / (4 * 5.4 * 31)}}, "H");
    }
    void Calcola()
    {
        // The calculation receives just the state, so the plant is selected again right before it
        // runs.
        SuImpianto(p);
        CalcolaContributoSolareTermico(*stato);
    }
    double Campo(qint64 g, const char *campo)
    {
        // Moves the cursor of the generators' table. A key that is not found is reported, but the
        // read still goes on with the current record.
        EXPECT_TRUE(stato->TabGeneratori->locate(QStringLiteral("IDUNICO"), g));
        return stato->TabGeneratori->field(QLatin1String(campo)).asDouble();
    }
    double Gen(qint64 id, int ordine, qint64 impianto) { return Mesi(id, ordine, impianto)[0]; }

    static constexpr double kMeta = 0.5;
    qint64 p = 0, z1 = 0, z2 = 0;
};

TEST_F(SolareTermico, FiveHundredMegajoulesOnNeedsOfSixAndFourHundred)
{
    Riferimento(500);
    Fabbisogni(18, 600, 400);
    const qint64 g = Collettori(true, false);
    Calcola();
    // The 500 MJ are shared by need: 600/1000 of them, 300, go to the first zone and 200 to the
    // second. Cases with impianto false read the row over all plants.
    struct Caso {
        const char *nome;
        qint64 id;
        int ordine;
        bool impianto;
        double atteso;
    } casi[] = {
        {"producibility of the collector", -10 * g, -8, true, 500},
        {"producibility of the plant", -2, -8, true, 500},
        {"first zone keeps", z1, 18, true, 300},
        {"second zone keeps", z2, 18, true, 200},
        {"the plant keeps the sum", -2, 18, true, 500},
        {"solar heat of the first zone", z1, 218, true, 300},
        {"solar heat of the second zone", z2, 218, true, 200},
        {"solar heat of the plant", -2, 218, true, 500},
        {"solar heat of the zone over all plants", z1, 218, false, 300},
        {"need of the zone over all plants, less the solar heat", z1, 18, false, 300},
        {"renewable primary energy of the zone", z1, 280, false, 300},
        {"renewable primary energy of the plant", -2, 280, true, 500},
        {"backup untouched", z1, 118, true, 600},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(Gen(c.id, c.ordine, c.impianto ? p : -1), c.atteso, 0.011);
    }
    EXPECT_NEAR(Totale(-2, 18, p), 500, 0.011);
    EXPECT_FALSE(Esiste(-2, 280, -1));  // the plant's own row, as for hot water
    // The field is in kWh while the rows are in MJ: 500 / 3.6 is about 138.9.
    EXPECT_NEAR(Campo(g, "FABBENERGIALOCALE"), 500 / 3.6, 0.006);
    EXPECT_EQ(Testo(-10 * g, 96, p, "TIPOCALCOLO"), QStringLiteral("QH,el-1"));
    EXPECT_EQ(Testo(-2, 96, p, "TIPOCALCOLO"), QStringLiteral("QH,el"));
    EXPECT_FALSE(Esiste(-10 * g, -9, p));  // it does not serve hot water
}

TEST_F(SolareTermico, TheTableOfFractionsAndTheAuxiliariesOverTheSeason)
{
    // The season is cut to six months so that rows running over the whole year differ from those
    // limited to heating. Without Riferimento this is the real pass, which reads the table.
    stato->NumMesiH = 6;
    Fabbisogni(18, 600, 400);
    const qint64 g = Collettori(true, false, 0.5, 36.5);
    Calcola();
    // FSOL is held with two decimals: 5.89 of the yearly need of 1000 MJ, January's 31 days of it.
    const double P = 1000 * 5.89 * 31 / 365;
    EXPECT_NEAR(Gen(-10 * g, -8, p), P, 0.006);
    EXPECT_NEAR(Gen(z1, 18, p), 600 - 600 * P / 1000, 0.006);
    // Auxiliaries: 36.5 kWh a year by days; the electricity row and the field over the season.
    EXPECT_NEAR(Gen(-10 * g, 20, p), 3.1 * 3.6, 0.006);
    // August, outside the season, still has its 31 days of auxiliaries in row 20, whereas the
    // electricity row 96 must be 0 there. Each day takes 36.5 / 365 = 0.1 kWh, so the field sums
    // 181 days to 18.1 kWh.
    EXPECT_NEAR(Mesi(-10 * g, 20, p)[7], 3.1 * 3.6, 0.006);
    EXPECT_NEAR(Campo(g, "FABBENERGIARETE"), 36.5 * (31 + 28 + 31 + 30 + 31 + 30) / 365, 0.006);
    EXPECT_NEAR(Gen(-10 * g, 96, p), 3.1 * 3.6, 0.006);
    EXPECT_EQ(Mesi(-10 * g, 96, p)[7], 0);
    EXPECT_NEAR(Gen(-2, 96, p), 3.1 * 3.6, 0.006);
}

TEST_F(SolareTermico, MoreThanTheNeedLeavesNothingAndNeverLess)
{
    Riferimento(3000);  // three times the need
    Fabbisogni(18, 600, 400);
    Collettori(true, false);
    Calcola();
    // The remaining need stops at exactly 0, and the solar heat used is capped at the zone's 600
    // MJ even though its share of the yield would be 1800.
    EXPECT_EQ(Gen(z1, 18, p), 0);
    EXPECT_EQ(Gen(z2, 18, p), 0);
    EXPECT_NEAR(Gen(z1, 218, p), 600, 0.011);
}

TEST_F(SolareTermico, HotWaterOnly)
{
    Riferimento(200);
    Fabbisogni(18, 600, 400);
    Fabbisogni(22, 100, 300);
    const qint64 g = Collettori(false, true);
    Calcola();
    // 200 MJ on a need of 400 halve both zones: 100 becomes 50 and 300 becomes 150.
    EXPECT_NEAR(Gen(z1, 22, p), 50, 0.011);
    EXPECT_NEAR(Gen(z2, 22, p), 150, 0.011);
    EXPECT_NEAR(Gen(z2, 222, -1), 150, 0.011);
    EXPECT_NEAR(Gen(z2, 281, -1), 150, 0.011);
    EXPECT_NEAR(Gen(-2, 281, p), 200, 0.011);
    EXPECT_NEAR(Gen(z1, 18, p), 600, 1e-9);  // heating untouched
    EXPECT_FALSE(Esiste(-10 * g, -8, p));
    // Still the initial -1: collectors without heating service leave the heating fields alone and
    // write their yield to the hot water field.
    EXPECT_NEAR(Campo(g, "FABBENERGIALOCALE"), -1, 1e-9);
    EXPECT_NEAR(Campo(g, "FABBENERGIARETE"), -1, 1e-9);
    EXPECT_NEAR(Campo(g, "FABBENERGIALOCALEACQUA"), 200 / 3.6, 0.006);
    EXPECT_EQ(Testo(-10 * g, 97, p, "TIPOCALCOLO"), QStringLiteral("QW,el-1"));
    EXPECT_FALSE(Esiste(-2, 97, p));
}

TEST_F(SolareTermico, TwoCollectorsWorkOnWhatTheFirstLeft)
{
    Riferimento(250);
    Fabbisogni(18, 600, 400);
    Collettori(true, false);
    Collettori(true, false);
    Calcola();
    EXPECT_NEAR(Gen(-2, -8, p), 500, 0.011);
    EXPECT_NEAR(Gen(z1, 18, p), 300, 0.011);  // 600 → 450 → 300
    EXPECT_NEAR(Gen(z2, 18, p), 200, 0.011);
    // 600 − 300 counts the heat of both collectors, so the second must not replace what the first
    // one gave.
    EXPECT_NEAR(Gen(z1, 218, -1), 300, 0.011);
}

TEST_F(SolareTermico, TheStandardReferencePassLeavesTheNeeds)
{
    Fabbisogni(18, 600, 400);
    const qint64 g = Collettori(true, false);
    stato->SuffissoCampi = QStringLiteral("_2021");
    stato->RiferimentoStandard = true;
    // The needs are entered again under the new suffix. The checks still expect 600 and 1000, so
    // the second entry must not add to the first.
    Fabbisogni(18, 600, 400);
    Calcola();
    // The producibility row is still written in this pass, but with 0, while the rows of solar
    // heat used and renewable energy are not created.
    EXPECT_TRUE(Esiste(-10 * g, -8, p));
    EXPECT_EQ(Gen(-10 * g, -8, p), 0);
    EXPECT_NEAR(Gen(z1, 18, p), 600, 1e-9);
    EXPECT_NEAR(Gen(-2, 18, p), 1000, 1e-9);
    for (int ordine : {218, 222, 280, 281})
        EXPECT_FALSE(Esiste(z1, ordine, -1)) << ordine;
    EXPECT_EQ(Gen(-10 * g, 96, p), 0);  // no electricity in that pass
}

TEST_F(SolareTermico, ThePlantWithoutCollectorsWritesNothing)
{
    Fabbisogni(18, 600, 400);
    // Counted after the needs are written, so that any further row comes from the calculation.
    const int righe = risultati.recordCount();
    Generatore(p, "CALDAIA A GAS A CONDENSAZIONE", {{"SERVIZIO_RSC", true}});
    Calcola();
    EXPECT_EQ(risultati.recordCount(), righe);
    EXPECT_FALSE(stato->FlagSolare);
}

TEST_F(SolareTermico, SolarHeatUsedIsTheBackupLessTheRemainingNeedBeyondOneMegajoule)
{
    struct Caso {
        // A difference up to 1 MJ counts as nothing: 600 − 599 gives 0. Beyond that the whole
        // difference counts, so 600 − 598.99 gives 1.01 and not 0.01.
        double backup, resto, atteso;
    } casi[] = {{600, 599.2, 0}, {600, 599, 0}, {600, 598.99, 1.01}, {600, 300, 300}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.resto);
        Riga(z1, 18, p, Gennaio(c.resto));
        Riga(z1, 118, p, Gennaio(c.backup));
        // The zone's total over all plants is set back to 0 for each case, so that the value read
        // below comes from this call alone.
        Riga(z1, 218, -1, Mensili{});
        ScriviRigheSolareUtilizzato(risultati, 12, stato->MesiH, p, {});
        EXPECT_NEAR(Gen(z1, 218, p), c.atteso, 1e-9);
        EXPECT_NEAR(Totale(z1, 218, p), c.atteso, 1e-9);
        EXPECT_NEAR(Gen(z1, 218, -1), c.atteso, 1e-9);
        EXPECT_EQ(Testo(z1, 218, p, "TIPOCALCOLO"), QStringLiteral("QH,sol,out"));
    }
}

} // namespace
