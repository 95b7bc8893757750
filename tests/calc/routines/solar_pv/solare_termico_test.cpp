#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/solar_pv/solare_termico.h"
#include "../routine_fixture.h"

#include "common/months.h"

#include <cmath>

namespace {

// The liquid-system f-chart correlation as Duffie and Beckman publish it.
double FChartDuffieBeckman(double X, double Y)
{
    return 1.029 * Y - 0.065 * X - 0.245 * Y * Y + 0.0018 * X * X + 0.0215 * std::pow(Y, 3);
}

TEST(FrazioneFChart, AgreesWithThePublishedCorrelation)
{
    EXPECT_NEAR(FrazioneFChart(1, 0.5, 0.4), 0.3417, 1e-4);
    const double coppie[][2] = {{0.5, 0.4}, {1, 0.8}, {2, 1.2}, {4, 1.5}, {0.2, 0.3}};
    for (const auto &c : coppie)
        EXPECT_NEAR(FrazioneFChart(1, c[0], c[1]), FChartDuffieBeckman(c[0], c[1]), 0.001) << c[0] << " " << c[1];
    // the second set: 0.863 Y - 0.147 X - 0.263 Y2 + 0.008 X2 + 0.029 Y3 + 0.025 X3 at X 1, Y 1
    EXPECT_NEAR(FrazioneFChart(2, 1, 1), 0.863 - 0.147 - 0.263 + 0.008 + 0.029 + 0.025, 1e-12);
}

class SolareTermicoTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        scrivi(pratica->DBISAMTableDATI, {{"GGRISCALDAMENTO", 180}});
        for (const QString &m : MesiCalendario())
            scrivi(pratica->DBISAMTableDATI, {{qPrintable(QStringLiteral("GLASER_TEMPEXT_") + m), 5}});
        chiave = riga(lavoro, "GENERATORE",
                      {{"TIPOGENERATORE", "Solare termico"}, {"SERVIZIO_RSC", true}, {"ST_SUPERFICIE", 4},
                       {"ST_ETAPERDITEZERO", 0.8}, {"ST_A1", 3.5}, {"ST_A2", 0.015}, {"ST_IAM", 0.95},
                       {"ST_ETALOOP", 0.9}, {"ST_VOLUMEACCUMULO", 300}, {"ST_VOLUMEBACKUP", 100},
                       {"ST_COEFFCONTROLLO", 0.5}, {"ST_TIPOSISTEMA", 1}, {"ST_TAUX", 2000}, {"ST_WAUX", 50}});
        generatore.setTableName(QStringLiteral("GENERATORE"));
        apri(generatore);
        sole.irradiazione.fill(3);  // kWh/m2 a day: 125 W/m2
        sole.temperaturaAcquaFredda = 15;
        for (int m = 0; m < 12; ++m)
            giorni[m] = LunghezzeMesi[m];
        qh.fill(3600);  // 1000 kWh
        qw.fill(0);
        for (Mensili *a : {&cH, &cW, &aH, &aW})
            a->fill(99);  // what a caller may leave in them
    }
    void calcola(const QString &suffisso = {})
    {
        CalcolaSolareTermico(MesiCalendario(), giorni, cH, cW, aH, aW, qh, qw, generatore, pratica->DBISAMTableDATI,
                             suffisso, sole);
    }
    // The f-chart of January computed from the collector data of SetUp, in MJ.
    double FChartGennaio(bool acs, double fS)
    {
        const double A = 4, uLoop = (5 + 0.5 * A) / A + 3.5 + 40 * 0.015, h = 744;
        const double dT = acs ? 58.8 + 3.86 * 15 - 2.32 * 5 : 100 - 5;
        const double X = A * uLoop * 0.9 * dT * fS * h / 1000 / 1000;
        const double Y = 0.8 * 0.95 * A * 0.9 * 125 * h / 1000 / 1000;
        return FChartDuffieBeckman(X, Y) * 1000 * 3.6;
    }

    qint64 chiave = 0;
    db::Table generatore{nullptr};  // named in SetUp
    SoleCollettori sole;
    GiorniMensili giorni{};
    Mensili qh{}, qw{}, cH{}, cW{}, aH{}, aW{};
};

TEST_F(SolareTermicoTest, FChartOfAHeatingOnlyCollector)
{
    calcola();
    const double fS = std::pow(75 * 4 / (300 * (1 - 0.5 * 100 / 300.0)), 0.25);
    EXPECT_NEAR(cH[0], FChartGennaio(false, fS), 1e-6);
    EXPECT_EQ(cW[0], 0);
    // pumps: 2000 h a year shared by irradiance, scaled to the heating days
    EXPECT_NEAR(aH[0], 50 * (180 * (2000.0 * 125 / 1500) / 365) / 1000 * 3.6, 1e-9);
    EXPECT_EQ(aW[0], 0);
}

TEST_F(SolareTermicoTest, DhwOnlyCollectorPutsEverythingInHotWater)
{
    scrivi(generatore, {{"SERVIZIO_RSC", false}, {"SERVIZIO_ACS", true}});
    std::swap(qh, qw);
    calcola();
    const double fS = std::pow(75 * 4 / 250.0, 0.25);
    EXPECT_NEAR(cW[0], FChartGennaio(true, fS), 1e-6);
    EXPECT_EQ(cH[0], 0);
    EXPECT_NEAR(aW[0], 50 * (2000.0 * 125 / 1500) / 1000 * 3.6, 1e-9);
    EXPECT_EQ(aH[0], 0);
}

TEST_F(SolareTermicoTest, NoStorageMeansNoLossTerm)
{
    scrivi(generatore, {{"ST_VOLUMEACCUMULO", 0}});
    calcola();
    EXPECT_NEAR(cH[0], FChartGennaio(false, 0), 1e-6);  // X = 0
}

TEST_F(SolareTermicoTest, OtherGeneratorsAndEmptyCollectorsGiveNothing)
{
    scrivi(generatore, {{"ST_SUPERFICIE", 0}});
    calcola();
    for (const Mensili *a : {&cH, &cW, &aH, &aW})
        for (double v : *a)
            EXPECT_EQ(v, 0);  // cleared, not the caller's 99 times 3.6
    scrivi(generatore, {{"ST_SUPERFICIE", 4}, {"TIPOGENERATORE", "CALDAIA"}});
    calcola();
    EXPECT_EQ(cH[5], 0);
    EXPECT_EQ(aH[5], 0);
}

TEST_F(SolareTermicoTest, ContributionNeverExceedsTheNeed)
{
    sole.irradiazione.fill(30);  // a large field on a small need: the correlation would pass 1
    qh.fill(36);
    calcola();
    for (int m = 0; m < 12; ++m)
        EXPECT_LE(cH[m], qh[m] + 1e-9);
}

// The loop loses heat to the outdoors: in a month whose outdoor air is hotter than the
// correlation's reference difference allows, that loss is none, never a gain over X = 0.
TEST_F(SolareTermicoTest, LoopLossToTheOutdoorsIsNeverAGain)
{
    scrivi(generatore, {{"SERVIZIO_RSC", false}, {"SERVIZIO_ACS", true}});
    std::swap(qh, qw);
    sole.temperaturaAcquaFredda = 5;
    scrivi(pratica->DBISAMTableDATI, {{"GLASER_TEMPEXT_GEN", 60}});  // 58.8 + 3.86 x 5 - 2.32 x 60 < 0
    calcola();
    EXPECT_NEAR(cW[0], FChartGennaio(true, 0), 1e-6);
    // February, 5 °C outdoors, keeps its loss: less than without it
    const double yFebbraio = 0.8 * 0.95 * 4 * 0.9 * 125 * 672 / 1e6;
    EXPECT_LT(cW[1], FChartDuffieBeckman(0, yFebbraio) * 3600 - 1);
}

TEST_F(SolareTermicoTest, ComputedLoopEfficiencyNeedsItsDivisor)
{
    scrivi(generatore, {{"ST_ETALOOP_CALCOLATO", true}, {"ST_UST", 0}});
    EXPECT_THROW(calcola(), ErroreCalcolo);
    scrivi(generatore, {{"ST_UST", 56}});
    calcola();
    const double etaL = 1 - 4 * 0.8 * 3.5 / 56;
    const double Y = 0.8 * 0.95 * 4 * etaL * 125 * 744 / 1e6;
    const double X = 4 * 5.85 * etaL * 95 * std::pow(1.2, 0.25) * 744 / 1e6;
    EXPECT_NEAR(cH[0], FChartDuffieBeckman(X, Y) * 3600, 1e-6);
}

// Annual need 12000 kWh (1000 a month, heating only) against rows of the table method.
TEST_F(SolareTermicoTest, TableMethodBracketsTheAnnualNeed)
{
    scrivi(generatore, {{"METODO_SOLARE", 1}});
    struct Caso {
        double fabbisogni[3];
        double resa, parassita;  // kWh a year
    } casi[] = {
        {{8000, 16000, 20000}, 12000 * 0.45, 125},  // between the first two: fsol 0.45, qpar 125
        {{4000, 6000, 10000}, 10000 * 0.3, 150},    // above the last: the last row's own yield
        {{20000, 30000, 40000}, 12000 * 0.5, 100},  // below the first: its fraction of the need
    };
    for (const Caso &c : casi) {
        db::Table righe(lavoro, QStringLiteral("SOLAREMETODOA"));
        righe.open();
        while (!righe.isEmpty()) {
            righe.first();
            righe.remove();
        }
        const double fsol[] = {0.5, 0.4, 0.3}, qpar[] = {100, 150, 150};
        for (int i = 0; i < 3; ++i)
            riga(lavoro, "SOLAREMETODOA",
                 {{"IDGENERATORE", chiave}, {"FABBISOGNOAPPLICATO", c.fabbisogni[i]}, {"FSOL", fsol[i]}, {"QPAR", qpar[i]}});
        riga(lavoro, "SOLAREMETODOA", {{"IDGENERATORE", chiave + 1}, {"FABBISOGNOAPPLICATO", 12000}, {"FSOL", 0.9}});
        calcola();
        // uniform irradiance: each month its share of the hours of the year
        const double peso = 31 * 24 / 8760.0;
        EXPECT_NEAR(cH[0], c.resa * peso * 3.6, 1e-6) << c.fabbisogni[0];
        EXPECT_NEAR(aH[0], c.parassita * peso * 3.6, 1e-6) << c.fabbisogni[0];
        EXPECT_EQ(aW[0], 0);
    }
}

TEST_F(SolareTermicoTest, ReferencePassUsesTheFixedYield)
{
    creaArchivio(QStringLiteral("EtaGn_EdRef"), {"TIPOGENERATORE:I", "H", "C", "W", "INSITU"});
    riga(archivi, "EtaGn_EdRef", {{"TIPOGENERATORE", 16}, {"H", 0.4}, {"INSITU", 0.1}});
    qw.fill(1800);  // both services: two thirds to heating
    scrivi(generatore, {{"SERVIZIO_ACS", true}, {"ST_ETAPERDITEZERO", 0.1}, {"ST_VOLUMEACCUMULO", 0}});
    calcola(QStringLiteral("_2015"));
    const double produzione = 0.4 * 4 * 3 * 31;  // kWh
    EXPECT_NEAR(cH[0], produzione * 2 / 3 * 3.6, 1e-9);
    EXPECT_NEAR(cW[0], produzione / 3 * 3.6, 1e-9);
    EXPECT_EQ(aH[0], 0);
}

} // namespace
