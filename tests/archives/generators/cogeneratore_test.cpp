/*
 * Checks the monthly electricity, efficiencies and allocation shares of a cogenerator under two
 * calculation methods, together with the pure functions they rest on. The first method reads a
 * coverage fraction from a table; the second spreads each month over a typical day and loads the
 * units one after the other along their curves. Tests add units to the fixture's generator, fill
 * the needs in MJ and call the calculation, which writes its results into the fixture's arrays.
 * Those arrays start in October, so a month's index is not its calendar number. The second fixture
 * extends the first with the climate tables and switches the method.
 */
#include "archives/generators/cogeneratore.h"
#include "archives/generators/cogeneratore_giorno_tipo.h"
#include "pratica_generatori.h"

#include "common/months.h"
#include "platform/db/error.h"

#include <cmath>

namespace {

// Pins the coverage fraction at the edges of the table's bands, where an off-by-one comparison
// would show.
TEST(CoperturaCogeneratore, Prospetto)
{
    struct Caso {
        int n;
        double rDim, rAcc, atteso;
    };
    // Each case is the number of units, the size ratio, the storage ratio and the expected
    // fraction. A storage ratio of 1.2 gives the size ratio capped at 1. A band includes its upper
    // end: for one unit 0.625 still gives 0.6, while 0.626 gives 0.605. Beyond the table the
    // answer is -1, as for two units at 7.5, and four units get their ratio back unchanged, even
    // 1.1.
    const Caso casi[] = {
        {1, 0.8, 1.2, 0.8},    {1, 1.7, 1.2, 1},      {2, 0.61, 0.5, 0.6},   {1, 0.96, 0.5, 0.48},
        {3, 0.96, 0.5, 0.96},  {3, 1.1, 0.5, 0.744},  {1, 0.5, 0.5, 0.5},    {2, 0.5, 0, 0.5},
        {3, 0.5, 0, 0.5},      {1, 0.6, 0, 0.6},      {1, 0.625, 0, 0.6},    {1, 0.626, 0, 0.605},
        {2, 1.0, 0, 0.65},     {2, 1.01, 0, 0.7},     {3, 9, 0, 0.5},        {2, 7, 0, 0.19},
        {2, 7.5, 0, -1},       {1, 2.6, 0, -1},       {3, 9.5, 0, -1},       {4, 1.1, 0, 1.1},
        {1, 0, 0, 0},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(FrazioneCoperturaCogeneratore(c.n, c.rDim, c.rAcc), c.atteso) << c.n << ' ' << c.rDim << ' ' << c.rAcc;
}

TEST(CoperturaCogeneratore, RapportoDiAccumulo)
{
    // 1000 l over 20 K: 1000 × 0.987 × 4.186 × 20 / 3600 kWh
    const double capacita = 1000 * 0.987 * 4.186 * 20 / 3600;
    // The capacity is about 22.95 kWh. Three times Pth would be 300 here, so the smaller divisor,
    // 279, is used and the ratio is about 0.082; in the next call 3 × 20 = 60 is smaller and the
    // ratio rises to about 0.383.
    EXPECT_NEAR(RapportoAccumuloCogeneratore(1000, 70, 50, 1000, 100, 100), capacita / 279, 1e-12);
    EXPECT_NEAR(RapportoAccumuloCogeneratore(1000, 70, 50, 1000, 100, 20), capacita / 60, 1e-12);  // 3 × Pth smaller
    // Without needs the divisor would be 0; the function answers 0 instead of dividing. Without a
    // volume the ratio is 0 as well.
    EXPECT_EQ(RapportoAccumuloCogeneratore(1000, 70, 50, 0, 0, 20), 0);
    EXPECT_EQ(RapportoAccumuloCogeneratore(0, 70, 50, 1000, 0, 20), 0);
}

// Holds one generator with the inputs and outputs of the monthly calculation as members, so that a
// test can change a need or a setting and simply calculate again.
class CogeneratoreTest : public PraticaGeneratori {
protected:
    void SetUp() override
    {
        // The base has to run first: it prepares the tables in which the generator is created and
        // edited below.
        PraticaGeneratori::SetUp();
        id = nuovoGeneratore("COGENERATORE");
        // Method 1 is the coverage table; the typical day fixture later changes this to 2.
        imposta("CG_METODOCALCOLO", 1);
        imposta("SERVIZIO_RSC", true);
        // Flow and return are 20 K apart, the difference from which the capacity of a storage is
        // worked out.
        imposta("B2_TMANDATAESERCIZIO", 70);
        imposta("B2_TRITORNOESERCIZIO", 50);
        // Names and lengths are rotated with the same index so that they stay paired: index 0
        // gives 9, October with 31 days, and index 3 gives 0, January.
        for (size_t i = 0; i < 12; ++i) {
            mesi[i] = QLatin1String(MesiAbbreviati[(i + 9) % 12]);  // October first
            giorni[i] = LunghezzeMesi[(i + 9) % 12];
        }
    }

    // Writes to the row under the cursor and posts at once, so the cursor must be on the intended
    // generator when this is called.
    void imposta(const char *campo, const QVariant &v)
    {
        generatore.edit();
        generatore.field(campo).setValue(v);
        generatore.post();
    }

    // Adds one unit and returns its identifier, which is read after the post. A gen of 0 stands
    // for the fixture's own generator.
    qint64 modulo(double pEl, double pTh, double etaEl, double etaTh, bool attivo = true, qint64 gen = 0)
    {
        unita.append();
        unita.field("IDGENERATORE").setInteger(gen ? gen : id);
        unita.field("MODULOATTIVO").setBool(attivo);
        unita.field("P_EL_OUT_NOM").setDouble(pEl);
        unita.field("P_TH_OUT_NOM").setDouble(pTh);
        unita.field("ETA_EL_NOM").setDouble(etaEl);
        unita.field("ETA_TH_NOM").setDouble(etaTh);
        unita.post();
        return unita.field("IDUNICO").asInteger();
    }

    void calcola()
    {
        // Creating a second generator moves the cursor, so the right row is found again before
        // each run. The fatal assertion is also why this helper returns void.
        ASSERT_TRUE(generatore.locate("IDUNICO", id));
        CalcolaCogeneratoreMensile(etaH, etaW, mesi, giorni, fabbH, fabbW, qel, fEl, fTh, generatore, dati, pratica, "");
    }

    qint64 id = 0;
    NomiMesi mesi;
    GiorniMesi giorni{};
    Mensili fabbH{}, fabbW{}, etaH{}, etaW{}, qel{};
    // Starting from -1 shows that the calculation really wrote the shares, including when they
    // come out as 0.
    double fEl = -1, fTh = -1;
};

// Follows the coverage method through a month inside the table, one beyond it and months without
// need, then repeats it with a storage.
TEST_F(CogeneratoreTest, MetodoACopertura)
{
    modulo(20, 40, 0.33, 0.5);
    fabbH[0] = 3.6 * 40000;  // October: Rdim = 40 × 24 × 31 / 40000 = 0.744, one unit: 0.615
    fabbH[1] = 3.6 * 4000;   // November: Rdim 7.2, beyond the table for one unit
    calcola();
    // 40000 kWh × 0.615 is 24600 kWh of covered heat; divided by the thermal efficiency 0.5 it is
    // 49200 kWh of input, of which 33 % is electricity: 16236 kWh, or 58449.6 MJ.
    EXPECT_NEAR(qel[0], 40000 * 0.615 / 0.5 * 0.33 * 3.6, 1e-6);
    // A month outside the table yields no electricity and leaves the message checked below; it
    // does not stop the other months.
    EXPECT_EQ(qel[1], 0);
    EXPECT_EQ(qel[2], 0);  // no need, no electricity
    // Efficiencies come out in percent, and also for months that have no need.
    EXPECT_DOUBLE_EQ(etaH[0], 50);
    EXPECT_DOUBLE_EQ(etaW[5], 50);
    // Each efficiency is divided by its own constant first: 0.33 / 0.413 = 0.799 and 0.5 / 0.9 =
    // 0.556, so the electric share is 0.799 / 1.355. The two shares add up to 1.
    EXPECT_NEAR(fEl, 0.5899, 5e-5);
    EXPECT_NEAR(fTh, 0.4101, 5e-5);
    // Fatal, because the lines below index the first message.
    ASSERT_EQ(testiErrori().size(), 1);
    EXPECT_TRUE(testiErrori()[0].contains("fuori dal prospetto"));
    EXPECT_TRUE(testiErrori()[0].endsWith("[Generatore 1]"));

    // a large storage on the plant node: the need is covered up to the units' output
    ASSERT_TRUE(edificio.locate("IDUNICO", impianto));
    edificio.edit();
    edificio.field("ACCUMULATOREVOLUME").setDouble(100000);
    edificio.post();
    calcola();
    // 100000 l over 20 K hold about 2295 kWh against a divisor of at most 3 × 40, so the storage
    // ratio is far above 1 and the fraction becomes the size ratio capped at 1: 0.744 for October
    // and 1 for November.
    EXPECT_NEAR(qel[0], 40000 * 0.744 / 0.5 * 0.33 * 3.6, 1e-6);
    EXPECT_NEAR(qel[1], 4000 * 1.0 / 0.5 * 0.33 * 3.6, 1e-6);
}

// Two extra units with exaggerated figures must stay out of the totals: letting one of them in
// would raise the electric power from 50 to 149.
TEST_F(CogeneratoreTest, QuoteDiAllocazioneEUnitaAttive)
{
    modulo(20, 40, 0.33, 0.5);
    modulo(30, 60, 0.33, 0.5);
    modulo(99, 99, 0.9, 0.9, false);                             // inactive
    const qint64 altro = nuovoGeneratore("COGENERATORE", "Altro");
    modulo(99, 99, 0.9, 0.9, true, altro);                       // another generator's
    calcola();
    EXPECT_NEAR(fEl, 0.5899, 5e-5);
    EXPECT_EQ(ContaModuliCogenerazione(generatore), 2);
    double eEl, eTh, pEl, pTh;
    // The four results are returned through references. Powers are summed over the active units,
    // while the efficiencies keep the value the two units have in common.
    TotaliModuliCogenerazione(generatore, eEl, eTh, pEl, pTh);
    EXPECT_DOUBLE_EQ(pEl, 50);
    EXPECT_DOUBLE_EQ(pTh, 100);
    EXPECT_NEAR(eEl, 0.33, 1e-12);
    EXPECT_NEAR(eTh, 0.5, 1e-12);
    EXPECT_TRUE(testiErrori().isEmpty());
}

// The single unit is inactive, so there is need in each month but nothing to cover it.
TEST_F(CogeneratoreTest, SenzaUnitaAttiveErroreEUsciteNulle)
{
    modulo(20, 40, 0.33, 0.5, false);
    fabbH.fill(1000);
    calcola();
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(qel[i], 0);
        EXPECT_EQ(etaH[i], 0);
    }
    EXPECT_EQ(fEl, 0);
    EXPECT_EQ(fTh, 0);
    // Comparing the whole list also proves that the message appears once and not once a month.
    EXPECT_EQ(testiErrori(),
              QStringList{"E' stato impostato a \"0\" il rendimento di generazione per il generatore [Generatore 1]"});
    // Started at 1 so that the zeros are known to be written by the call.
    double eEl = 1, eTh = 1, pEl = 1, pTh = 1;
    TotaliModuliCogenerazione(generatore, eEl, eTh, pEl, pTh);
    EXPECT_EQ(eEl + eTh + pEl + pTh, 0);
}

// Loading a standard curve replaces the points of one unit and must leave those of the other unit
// alone.
TEST_F(CogeneratoreTest, CurvaStandard)
{
    const qint64 u1 = modulo(50, 100, 0.3, 0.6), u2 = modulo(50, 100, 0.3, 0.6);
    db::Table c(db, "COGENCURVE");
    c.open();
    // The range restricts the table to one unit; loading, counting and emptying below all act
    // within it.
    c.setRange({u2}, {u2});
    CaricaCurveStandardCogeneratore(c, 1, u2);
    c.setRange({u1}, {u1});
    // An extra point that the next load has to remove: curve 2 has 9 points, so a leftover would
    // make 10.
    AggiungiPuntoCurvaCogeneratore(c, u1, 0.05, 1, 1);
    CaricaCurveStandardCogeneratore(c, 2, u1);
    EXPECT_EQ(c.recordCount(), 9);
    c.first();
    EXPECT_DOUBLE_EQ(c.field("FC_EL").asDouble(), 0.2);  // ascending; the old point is gone
    EXPECT_DOUBLE_EQ(c.field("PARAMETRO_GAMMA").asDouble(), 0.831);
    c.last();
    EXPECT_DOUBLE_EQ(c.field("PARAMETRO_DELTA").asDouble(), 1);
    c.setRange({u2}, {u2});
    EXPECT_EQ(c.recordCount(), 10);
    c.first();
    EXPECT_DOUBLE_EQ(c.field("PARAMETRO_DELTA").asDouble(), 0.317);
    // Emptying deletes just the rows in the range, as the count for the first unit shows
    // afterwards.
    SvuotaCurvaCogeneratore(c);
    EXPECT_EQ(c.recordCount(), 0);
    c.setRange({u1}, {u1});
    EXPECT_EQ(c.recordCount(), 9);
}

// The hourly weights are percentages of a day's hot water, so a sum other than 100 would create or
// lose need.
TEST(GiornoTipo, PesiOrariAcqua)
{
    double somma = 0;
    for (int h = 1; h <= 24; ++h)
        somma += PesoOrarioACS(h);
    EXPECT_NEAR(somma, 100, 1e-9);
    for (int h : {4, 5, 6, 23, 24})
        EXPECT_EQ(PesoOrarioACS(h), 0) << h;
    EXPECT_EQ(PesoOrarioACS(8), 13.9);
}

// The lookup key is the last member of each point, the thermal load factor, and not the first one.
TEST(GiornoTipo, InterpolazioneDellaCurva)
{
    const std::vector<PuntoCurvaCogenerazione> curva = {
        {0.5, 25, 40, 80, 0.4}, {0.8, 40, 70, 110, 0.7}, {1, 50, 100, 140, 1}};
    const auto controlla = [](ValoriCurva v, double fc, double el, double in) {
        EXPECT_NEAR(v.fcEl, fc, 1e-12);
        EXPECT_NEAR(v.pElOut, el, 1e-12);
        EXPECT_NEAR(v.pIn, in, 1e-12);
    };
    controlla(InterpolaCurvaCogeneratore(curva, 0), 0, 0, 0);
    controlla(InterpolaCurvaCogeneratore(curva, 1.2), 1, 50, 140);
    // 0.55 lies halfway between 0.4 and 0.7, so each value is the midpoint: (0.5 + 0.8) / 2 =
    // 0.65, (25 + 40) / 2 = 32.5 and (80 + 110) / 2 = 95. Above the last point, as at 1.2, the
    // last point is returned.
    controlla(InterpolaCurvaCogeneratore(curva, 0.55), 0.65, 32.5, 95);
    controlla(InterpolaCurvaCogeneratore(curva, 0.3), 0.5, 25, 80);  // below the first point: the first point
    // A curve of one point returns that point and an empty one returns zeros, so neither needs a
    // neighbour to interpolate with.
    controlla(InterpolaCurvaCogeneratore({{0.5, 25, 40, 80, 0.4}}, 0.9), 0.5, 25, 80);
    controlla(InterpolaCurvaCogeneratore({}, 0.5), 0, 0, 0);
}

// Method B on a flat hourly shape: every hour carries 1/24 of the heating need.
class GiornoTipoTest : public CogeneratoreTest {
protected:
    // Adds what the second method reads besides the generator: an hourly shape, the province with
    // its monthly excursions and the outdoor temperatures of the project.
    void SetUp() override
    {
        CogeneratoreTest::SetUp();
        imposta("CG_METODOCALCOLO", 2);
        imposta("CG_TIPOMOTORE", 1);
        using db::FieldType;
        std::vector<db::FieldDef> g5 = {{"ORA", FieldType::Integer, 0, {}}};
        std::vector<db::FieldDef> province = {{"SIGLA", FieldType::String, 2, {}}, {"PROSPETTOG5", FieldType::String, 1, {}}};
        // Both tables have one column for each month, with names built from the same abbreviations
        // that the calculation receives.
        for (const char *m : MesiAbbreviati) {
            g5.push_back({m, FieldType::BCD, 2, {}});
            province.push_back({QStringLiteral("ESCURSIONE") + m, FieldType::BCD, 2, {}});
        }
        archivi->createTable("11300-4-ProspettoG5", g5);
        archivi->createTable("DATIPROVINCE", province);
        db::Table t(archivi, "11300-4-ProspettoG5");
        t.open();
        // The 24 rows of a month carry the same value, which is what keeps the heating profile
        // flat.
        for (int h = 1; h <= 24; ++h) {
            t.append();
            t.field("ORA").setInteger(h);
            for (const char *m : MesiAbbreviati)
                t.field(m).setDouble(0);
            t.field("GEN").setDouble(20);  // January's hours are all above 17 °C
            t.post();
        }
        db::Table p(archivi, "DATIPROVINCE");
        p.open();
        p.append();
        p.field("SIGLA").setString("TO");
        p.field("PROSPETTOG5").setString("A");
        for (const char *m : MesiAbbreviati)
            p.field(QStringLiteral("ESCURSIONE") + m).setDouble(1);
        p.post();
        dati.edit();
        // The same code as in the province row above, which ties the project to its excursions and
        // shape.
        dati.field("SIGLA").setString("TO");
        dati.field("ZONACLIMA").setString("E");
        dati.field("GLASER_TEMPEXT_MM1").setDouble(5);
        dati.field("GLASER_TEMPEXT_MM2").setDouble(5);
        for (const char *m : MesiAbbreviati)
            dati.field(QStringLiteral("GLASER_TEMPEXT_") + m).setDouble(5);
        dati.post();
    }

    // A unit of 50 kW electric and 100 kW thermal with a standard curve; the round 100 kW makes a
    // load in kW readable as a percentage.
    qint64 moduloStandard(int tipo)
    {
        const qint64 u = modulo(50, 100, 0.3, 0.6);
        db::Table c(db, "COGENCURVE");
        c.open();
        c.setRange({u}, {u});
        CaricaCurveStandardCogeneratore(c, tipo, u);
        return u;
    }

    // The month's heating need (MJ) of a constant hourly load (kW).
    double fabbisogno(double carico, int giorniMese) { return carico * 24 * giorniMese * 3.6; }

    void provincia(const char *prospetto)
    {
        // The table holds a single row, so no search is needed after opening it.
        db::Table p(archivi, "DATIPROVINCE");
        p.open();
        p.edit();
        p.field("PROSPETTOG5").setString(prospetto);
        p.post();
    }
};

// A point of the standard engine curve with the outputs the method derives (4 decimals kept).
PuntoCurvaCogenerazione PuntoStandard(double fc, double gamma, double delta, double pEl, double pTh)
{
    const auto q = [](double v) { return std::round(v * 1e4) / 1e4; };
    // Heat is what remains of γ δ (Pel + Pth) after the electricity. At fc 0.4 it is 0.988 × 0.664
    // × 150 − 20 = 78.4048 kW, a thermal factor of 0.784. Rounding at each step repeats the
    // precision of the stored columns. The input power stays 0 because the test does not read it.
    const double el = q(fc * pEl), th = q(gamma * delta * (pEl + pTh) - el);
    return {fc, el, th, 0, q(th / pTh)};
}

// Units are filled in order: each takes load up to its full heat before the next one starts.
TEST_F(GiornoTipoTest, UnitaInCascata)
{
    const qint64 u1 = moduloStandard(1);
    moduloStandard(1);
    moduloStandard(1);
    fabbH[0] = fabbisogno(80, giorni[0]);   // one unit at 80 % of its heat
    fabbH[1] = fabbisogno(150, giorni[1]);  // unit 1 saturated, unit 2 takes the remaining 50 kW, unit 3 off
    calcola();

    // by hand on the standard curve: P_TH(fc) = γ δ (Pel + Pth) − fc Pel
    const PuntoCurvaCogenerazione p01 = PuntoStandard(0.1, 0.981, 0.317, 50, 100),
                                  p02 = PuntoStandard(0.2, 0.983, 0.486, 50, 100),
                                  p04 = PuntoStandard(0.4, 0.988, 0.664, 50, 100),
                                  p05 = PuntoStandard(0.5, 0.991, 0.716, 50, 100);
    // A load of 0.8 falls between the points at 0.784 and 0.8143, which gives about 22.6 kW of
    // electricity.
    const double el80 = p04.pElOut + (p05.pElOut - p04.pElOut) * (0.8 - p04.fcTh) / (p05.fcTh - p04.fcTh);
    // The second unit's 50 kW is a factor of 0.5, between 0.4165 and 0.6166, which gives about 7.1
    // kW on top of the 50 kW of the saturated first unit.
    const double el50 = p01.pElOut + (p02.pElOut - p01.pElOut) * (0.5 - p01.fcTh) / (p02.fcTh - p01.fcTh);
    // The tolerance is relative, to absorb the four-decimal rounding of the curve.
    EXPECT_NEAR(qel[0], giorni[0] * 24 * el80 * 3.6, 2e-4 * qel[0]);
    EXPECT_NEAR(qel[1], giorni[1] * 24 * (50 + el50) * 3.6, 2e-4 * qel[1]);
    EXPECT_EQ(qel[2], 0);
    EXPECT_NEAR(etaH[0], 60, 1e-9);
    EXPECT_NEAR(fEl, (0.3 / 0.413) / (0.3 / 0.413 + 0.6 / 0.9), 1e-12);

    // the derived columns of the curve, full-load point: FC_TH 1 and the nominal heat
    db::Table c(db, "COGENCURVE");
    c.open();
    c.setRange({u1}, {u1});
    // Points are in ascending order of load, so the last one is full load, where γ δ is 1 and the
    // heat is 150 − 50 = 100 kW.
    c.last();
    EXPECT_DOUBLE_EQ(c.field("FC_TH").asDouble(), 1);
    EXPECT_DOUBLE_EQ(c.field("P_TH_OUT").asDouble(), 100);
    EXPECT_NEAR(c.field("P_IN").asDouble(), 50 / 0.3 * 1, 1e-4);
    // The hourly profile is a work table in the shared MEMORY database and must not outlive the
    // calculation.
    EXPECT_FALSE(db::Database::memory()->tableExists("CG_PROFILO_GG"));
}

TEST_F(GiornoTipoTest, OreSopra17GradiEProspettoB)
{
    moduloStandard(1);
    // index 3 is January: its shape column keeps every hour above 17 °C
    fabbH[3] = fabbisogno(80, giorni[3]);
    fabbH[2] = fabbisogno(80, giorni[2]);  // December
    fabbH[1] = fabbisogno(80, giorni[1]);  // November
    calcola();
    // Hours above 17 °C carry no heating need, so a month made up of such hours produces no
    // electricity despite its need.
    EXPECT_EQ(qel[3], 0);
    EXPECT_GT(qel[2], 0);
    provincia("B");  // December now reads January's column
    calcola();
    EXPECT_EQ(qel[2], 0);
    EXPECT_GT(qel[1], 0);  // November reads December's
    // hot water alone still loads the units
    fabbW[3] = fabbisogno(80, giorni[3]);
    // The hot water need is not subject to the 17 °C limit. The heating need of January is still
    // set, but it adds nothing.
    calcola();
    EXPECT_GT(qel[3], 0);
}

TEST_F(GiornoTipoTest, IlProfiloSparisceAncheSuErrore)
{
    moduloStandard(1);
    fabbH.fill(fabbisogno(80, 30));
    // Index 5 is March, so the failure comes after five valid months, when the calculation is
    // already under way.
    mesi[5] = "XYZ";  // no such month column
    // The method is called directly below, without the helper that would position the generator.
    ASSERT_TRUE(generatore.locate("IDUNICO", id));
    EXPECT_THROW(CalcolaCogeneratoreMetodoB(etaH, etaW, mesi, giorni, fabbH, fabbW, qel, generatore, pratica), db::Error);
    EXPECT_FALSE(db::Database::memory()->tableExists("CG_PROFILO_GG"));
}

// Runs the same load twice, with the correction tables first empty and then with one matching row,
// so the difference comes from the factor alone.
TEST_F(GiornoTipoTest, CorrezioneStirling)
{
    using db::FieldType;
    for (const char *l : {"11300-4-ProspettoL1", "11300-4-ProspettoL2", "11300-4-ProspettoL3"})
        archivi->createTable(l, {{"FCH", FieldType::BCD, 1, {}}, {"FCH-1", FieldType::BCD, 1, {}},
                                 {"VALORE", FieldType::BCD, 4, {}}});
    moduloStandard(3);
    imposta("CG_TIPOMOTORE", 3);
    fabbH[0] = fabbisogno(80, giorni[0]);
    calcola();
    const double senzaCorrezione = qel[0];
    // the factor 0.5 on the thermal load brings 0.8 below the curve's first point (FC_EL 0.2,
    // FC_TH about 0.765), whose 10 kW the unit then gives
    db::Table l1(archivi, "11300-4-ProspettoL1");
    l1.open();
    l1.appendRecord({0.8, 0.0, 0.5});
    calcola();
    // 10 kW for 31 × 24 = 744 hours is 7440 kWh, or 26784 MJ.
    EXPECT_NEAR(qel[0], giorni[0] * 24 * 10 * 3.6, 1e-6);
    EXPECT_GT(senzaCorrezione, qel[0]);
}

} // namespace
