/*
 * Checks the electricity conversion factors and the small formulas for pumps, burners and
 * generators against hand-worked numbers. FattoriProgetto extends the plant fixture with a
 * COMBUSTIBILI table of its own, which starts empty so that each test decides which carriers
 * exist. The remaining tests call plain functions and need no tables. Across the formulas energy
 * is in MJ and mean power in kW, hence the repeated factor 3.6.
 */
#include "../impianti_fixture.h"

#include "calc/routines/generation/carico_generatore.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/results/fattori_elettrici.h"

#include <QDate>

namespace {

TEST(FattoriElettrici, FactorOfEachConversionMethod)
{
    struct Caso { int metodo; double autorita, atteso; };
    // Method 0 is the one that uses the second argument: 0.187 × 11.86 = 2.21782. The unknown
    // method 9 ignores it and falls back to 2.18, the value of method 3.
    for (const Caso &c : {Caso{0, 0.187, 2.21782}, Caso{1, 0, 1 / 0.36}, Caso{2, 0, 1 / 0.46}, Caso{3, 0, 2.18},
                          Caso{9, 0.187, 2.18}})
        EXPECT_NEAR(FattoreElettricoMetodo(c.metodo, c.autorita), c.atteso, 1e-12) << c.metodo;
}

class FattoriProgetto : public ImpiantiTest {
protected:
    void SetUp() override
    {
        // Has to come first: the lines below already use database_.
        ImpiantiTest::SetUp();
        database_->dropTableIfExists(QStringLiteral("COMBUSTIBILI"));
        database_->createTable(QStringLiteral("COMBUSTIBILI"), {{"IDUNICO", db::FieldType::AutoInc},
                                                               {"DESCRIZIONE", db::FieldType::String, 60},
                                                               {"FP_NREN", db::FieldType::Float},
                                                               {"FP_REN", db::FieldType::Float}}, {});
        combustibili.setDatabase(database_);
        combustibili.setTableName(QStringLiteral("COMBUSTIBILI"));
        combustibili.open();
    }
    void vettore(const char *descrizione, double nren, double ren)
    {
        // Values follow the column order of the table; the empty first one leaves IDUNICO to the
        // auto-increment. The text is decoded as UTF-8 because carrier names contain accented
        // letters.
        combustibili.appendRecord({QVariant(), QString::fromUtf8(descrizione), nren, ren});
    }
    db::Table combustibili;
};

TEST_F(FattoriProgetto, BeforeOctober2015StoredFactorsUnlessRecomputed)
{
    imposta(dati, {{"DATAAPPLICAZIONE", QDate(2015, 9, 30)}, {"ELE_FP_NREN", 2.42}, {"ELE_FP_REN", 0.1},
                   {"METODOCONVERSIONEELETTRICA", 1}});
    // Start values differ from the expected ones, so the checks prove that both arguments were
    // written.
    double nren = 0, ren = -1;
    CalcolaFattoriEnergiaElettrica(dati, combustibili, nren, ren, false);
    EXPECT_DOUBLE_EQ(nren, 2.42);
    EXPECT_DOUBLE_EQ(ren, 0.1);
    // With the last argument true the stored pair is ignored and method 1 applies: 1 / 0.36 ≈
    // 2.7778, with a renewable part of 0.
    CalcolaFattoriEnergiaElettrica(dati, combustibili, nren, ren, true);
    EXPECT_DOUBLE_EQ(nren, 2.7777777777777777);
    EXPECT_DOUBLE_EQ(ren, 0);
}

TEST_F(FattoriProgetto, From2015TheLastElectricityCarrierWhateverTheCase)
{
    imposta(dati, {{"DATAAPPLICAZIONE", QDate(2015, 10, 1)}, {"ELE_FP_NREN", 2.42}});
    double nren = 9, ren = 9;
    CalcolaFattoriEnergiaElettrica(dati, combustibili, nren, ren, false);
    EXPECT_EQ(nren, 9);  // no carrier: the caller's values stay
    vettore("Metano", 1.05, 0);
    // Two rows match, one capitalised and one not; the later one has to win. The stored
    // ELE_FP_NREN no longer counts from this date.
    vettore("Elettricità da rete (vecchi fattori)", 2.42, 0);
    vettore("elettricità da rete", 1.95, 0.47);
    CalcolaFattoriEnergiaElettrica(dati, combustibili, nren, ren, false);
    EXPECT_DOUBLE_EQ(nren, 1.95);
    EXPECT_DOUBLE_EQ(ren, 0.47);
}

TEST(EnergiaAusiliari, PumpEnergyByRunningAndLoad)
{
    // 90 W over 31 × 24 = 744 h is 66.96 kWh, times 3.6 gives 241.056 MJ. With the last flag false
    // the result is 0.85 of that.
    EXPECT_NEAR(CalcolaEnergiaAusiliari(31, true, 90, 1, 10, 0, 0, true), 241.056, 1e-9);
    EXPECT_NEAR(CalcolaEnergiaAusiliari(31, true, 90, 1, 10, 0, 0, false), 204.8976, 1e-9);
    // Variable speed: the load factor of the circuit, 3600 MJ = 1000 kWh over 744 h × 10 kW.
    const double fc = 1000.0 / (744 * 10);
    EXPECT_NEAR(fc, 0.1344, 1e-4);
    // The hours cancel out: 0.09 kW × (1000 kWh / 10 kW) × 3.6 = 32.4 MJ.
    EXPECT_NEAR(CalcolaEnergiaAusiliari(31, true, 90, 2, 10, 3600, 0, true), 90 * 0.001 * fc * 744 * 3.6, 1e-9);
    EXPECT_EQ(CalcolaEnergiaAusiliari(0, true, 90, 1, 10, 0, 0, true), 0);
    EXPECT_EQ(CalcolaEnergiaAusiliari(31, true, 90, 1, 0, 0, 0, true), 0);
}

TEST(CaricoGeneratore, SmallFormulas)
{
    EXPECT_EQ(CalcolaPotenzaMedia(0, 100), 0);
    // 3.6 × 720 MJ is 720 kWh, spread over the 720 h of 30 days: 1 kW.
    EXPECT_NEAR(CalcolaPotenzaMedia(30, 3.6 * 720), 1, 1e-12);
    // The divisor comes first: 5 / 2 = 2.5, and a divisor of 0 gives 0.
    EXPECT_EQ(DividiSePositivo(0, 5), 0);
    EXPECT_EQ(DividiSePositivo(2, 5), 2.5);
    // With the flag true the factor is 1 and zero inputs are accepted. Otherwise it is 250 / (100
    // × 10) = 0.25, and a zero in either divisor throws.
    EXPECT_EQ(CalcolaFattoreCarico(0, true, 0, 0), 1);
    EXPECT_NEAR(CalcolaFattoreCarico(100, false, 10, 250), 0.25, 1e-12);
    EXPECT_THROW(CalcolaFattoreCarico(0, false, 10, 250), ErroreCalcolo);
    EXPECT_THROW(CalcolaFattoreCarico(100, false, 0, 250), ErroreCalcolo);

    // Burner auxiliaries: 100 / 60 / 20 W at 20 and 6 kW; 3 kW mean gives 40 W, 13 kW gives 80 W.
    EXPECT_NEAR(InterpolaPerditaCaricoParziale(100, 60, 20, 30, 20, 6, 3 * 3.6 * 720), 40, 1e-9);
    // Two straight lines meet at 6 kW. Below it, 20 + 40 × 3/6 = 40; above it, 60 + 40 × 7/14 =
    // 80.
    EXPECT_NEAR(InterpolaPerditaCaricoParziale(100, 60, 20, 30, 20, 6, 13 * 3.6 * 720), 80, 1e-9);

    // Return temperature at a quarter of the emitters' power.
    const double energia = 0.25 * 10 * 3.6 * 30 * 24;
    // Energy is in MJ but emitter power in W, so 10 kW is passed as 10000. The result is about
    // 30.3 °C.
    EXPECT_NEAR(CalcolaTemperaturaRitorno(30, true, energia, 10000, 50, 20, 1.3), 20 + 30 * std::pow(0.25, 1 / 1.3), 1e-9);
    // With the flag false or no days, the 50 passed in comes back unchanged; zero emitter power
    // throws instead.
    EXPECT_EQ(CalcolaTemperaturaRitorno(30, false, energia, 10000, 50, 20, 1.3), 50);
    EXPECT_EQ(CalcolaTemperaturaRitorno(0, true, energia, 10000, 50, 20, 1.3), 50);
    EXPECT_THROW(CalcolaTemperaturaRitorno(30, true, energia, 0, 50, 20, 1.3), ErroreCalcolo);
    EXPECT_EQ(CalcolaTemperaturaMediaAcqua(true, 40, 60, 0), 50);
    EXPECT_EQ(CalcolaTemperaturaMediaAcqua(false, 40, 60, 47), 47);

    // Saturation table: points, interpolation, extension beyond both ends.
    EXPECT_DOUBLE_EQ(InterpolaTabellaVaporeSaturo(20), 0.01912);
    EXPECT_NEAR(InterpolaTabellaVaporeSaturo(25), (0.01912 + 0.03521) / 2, 1e-12);
    // The first 10-degree step is carried on downwards and lands on 0 at −10; at 80 the last step
    // is added once more, giving 0.5217.
    EXPECT_NEAR(InterpolaTabellaVaporeSaturo(-10), 0.00493 - (0.00986 - 0.00493), 1e-12);
    EXPECT_NEAR(InterpolaTabellaVaporeSaturo(80), 0.3596 + (0.3596 - 0.1975), 1e-12);
}

} // namespace
