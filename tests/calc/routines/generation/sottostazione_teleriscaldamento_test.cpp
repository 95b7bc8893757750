#include "calc/routines/generation/sottostazione_teleriscaldamento.h"
#include "generatore_fixture.h"

#include <cmath>
#include <string>
#include <gtest/gtest.h>

namespace {

class SottostazioneTest : public GeneratoreTest {
protected:
    void SetUp() override
    {
        GeneratoreTest::SetUp();
        OgniMese(dati(), QStringLiteral("GLASER_TEMPEXT_"), 5);
        Dati({{"GLASER_TEMPEXT_GEN", 2}});
        Generatore({{"TR_KSS_NOTO", true}, {"TR_KSS", 2}, {"TR_TETA_SS_W", 70}, {"POTENZANOMINALE", 100},
                    {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", false}});
        dH.fill(31);
        dW.fill(31);
    }
    void Calcola()
    {
        CalcolaPerditeSottostazioneTeleriscaldamento(etaH, etaW, MesiCalendario(), dH, dW, qH, qW, generatore(),
                                                     dati(), *pratica);
    }
    Mensili etaH{}, etaW{}, qH{}, qW{};
    GiorniMensili dH{}, dW{};
};

double K(double potenza) { return 2.24 - 0.57 * std::log10(potenza); }

} // namespace

TEST(EnergiaSottostazione, PerditaDichiarataODiDefault)
{
    // Declared Kss: Q/3.6 + b n (theta_ss - theta_a) Kss/1000.
    EXPECT_NEAR(CalcolaEnergiaSottostazione(true, 744, 3600, 100, 0.3, 15, 70, 2), 1000 + 0.3 * 744 * 55 * 2 / 1000.0, 1e-9);
    EXPECT_NEAR(CalcolaEnergiaSottostazione(true, 744, 3600, 100, 0, 20, 70, 2), 1000, 1e-9);
    // Default: n P_N (theta_ss - theta_a) k/65/100, whatever the location share.
    EXPECT_NEAR(CalcolaEnergiaSottostazione(false, 744, 3600, 100, 0, 20, 70, 2), 1000 + 744 * 100 * 50 * K(100) / 6500,
                1e-9);
    EXPECT_NEAR(CalcolaEnergiaSottostazione(false, 744, 3600, 0, 1, 20, 70, 2), 1000, 1e-9);  // no power: no loss
}

TEST_F(SottostazioneTest, RiscaldamentoPerUbicazione)
{
    qH.fill(3600);
    struct Caso {
        int ubicazione;
        bool kssNoto;
        double energia;  // kWh
    };
    const Caso casi[] = {
        {1, true, 1000 + 0.3 * 744 * (70 - 15) * 2 / 1000.0},
        {2, true, 1000},                                  // in the heated space: nothing counts
        {3, true, 1000 + 744 * (70 - 2) * 2 / 1000.0},    // outdoors: January's 2 °C
        {1, false, 1000 + 744 * 100 * (70 - 15) * K(100) / 6500},
        {2, false, 1000 + 744 * 100 * (70 - 20) * K(100) / 6500},
        {3, false, 1000 + 744 * 100 * (70 - 2) * K(100) / 6500},
    };
    for (const Caso &c : casi) {
        Generatore({{"TR_UBICAZIONE_SS", c.ubicazione}, {"TR_KSS_NOTO", c.kssNoto}});
        Calcola();
        EXPECT_NEAR(etaH[0], 3600 / (3.6 * c.energia) * 100, 1e-9) << c.ubicazione << c.kssNoto;
        EXPECT_EQ(etaW[0], 0);
    }
}

TEST_F(SottostazioneTest, AcquaCaldaERiscaldamentoInsieme)
{
    Generatore({{"TR_UBICAZIONE_SS", 3}, {"SERVIZIO_ACS", true}});
    qH.fill(3600);
    qW.fill(720);
    const auto energia = [](double ore, double q) { return q / 3.6 + ore * (70 - 2) * 2 / 1000.0; };

    Calcola();  // same days: one efficiency for both
    EXPECT_NEAR(etaH[0], 4320 / (3.6 * energia(744, 4320)) * 100, 1e-9);
    EXPECT_DOUBLE_EQ(etaW[0], etaH[0]);

    // 20 heating days of 31: the hot water of those days goes with heating.
    dH[0] = 20;
    Calcola();
    const double q1 = 3600 + 20 * 720 / 31.0;
    const double etaRisc = q1 / (3.6 * energia(480, q1)) * 100;
    EXPECT_NEAR(etaH[0], etaRisc, 1e-9);
    const double resto = energia(24 * 11, 11 * 720 / 31.0) + 20 * 720 / 31.0 / 3.6 / (etaRisc / 100);
    EXPECT_NEAR(etaW[0], 720 / (3.6 * resto) * 100, 1e-9);

    // No heating days: hot water alone.
    dH[0] = 0;
    Calcola();
    EXPECT_EQ(etaH[0], 0);
    EXPECT_NEAR(etaW[0], 720 / (3.6 * energia(744, 720)) * 100, 1e-9);

    // No hot-water days of its own: produced with heating.
    dH[0] = 31;
    dW[0] = 0;
    Calcola();
    EXPECT_NEAR(etaH[0], 4320 / (3.6 * energia(744, 4320)) * 100, 1e-9);
    EXPECT_DOUBLE_EQ(etaW[0], etaH[0]);
}

TEST_F(SottostazioneTest, FattoreDiPerdita)
{
    EXPECT_DOUBLE_EQ(CalcolaFattorePerditaSottostazione(generatore(), dati()), 2);  // Kss itself, W/K
    Generatore({{"TR_KSS_NOTO", false}});
    EXPECT_NEAR(CalcolaFattorePerditaSottostazione(generatore(), dati()), (70 - 2) * K(100) / 6500, 1e-12);
    Generatore({{"POTENZANOMINALE", 0}});
    EXPECT_EQ(CalcolaFattorePerditaSottostazione(generatore(), dati()), 0);
}

// Whatever its fluid temperature, location, power and loss data, no month of a substation gives
// either service more heat than the network delivers to it.
TEST_F(SottostazioneTest, CaloreMaiOltreQuelloConsegnato)
{
    OgniMese(dati(), QStringLiteral("GLASER_TEMPEXT_"), 25);  // a hot month outdoors
    qH.fill(3600);
    qW.fill(720);
    for (const double potenza : {10.0, 100.0, 1000.0, 8000.0, 9000.0, 20000.0})
        for (const double tSottostazione : {0.0, 10.0, 18.0, 20.0, 40.0, 90.0})
            for (const int ubicazione : {1, 2, 3})
                for (const bool kssNoto : {true, false})
                    for (const int giorniRiscaldamento : {31, 20, 0}) {
                        Generatore({{"POTENZANOMINALE", potenza}, {"TR_TETA_SS_W", tSottostazione},
                                    {"TR_UBICAZIONE_SS", ubicazione}, {"TR_KSS_NOTO", kssNoto},
                                    {"SERVIZIO_ACS", true}});
                        dH[0] = giorniRiscaldamento;
                        Calcola();
                        const std::string caso = std::to_string(potenza) + " kW, " + std::to_string(tSottostazione)
                                                 + " °C, ubicazione " + std::to_string(ubicazione)
                                                 + (kssNoto ? ", Kss dichiarato, " : ", Kss di default, ")
                                                 + std::to_string(giorniRiscaldamento) + " giorni";
                        EXPECT_LE(etaH[0], 100) << caso;
                        EXPECT_LE(etaW[0], 100) << caso;
                        EXPECT_GT(etaW[0], 0) << caso;
                        EXPECT_GE(CalcolaFattorePerditaSottostazione(generatore(), dati()), 0) << caso;
                    }
}

TEST(EnergiaSottostazione, PerditaMaiNegativa)
{
    struct Caso {
        bool kssNoto;
        double potenza, b, tAmbiente, tSottostazione, kss, energia;  // kW, -, °C, °C, W/K, kWh
    };
    const Caso casi[] = {
        // Fluid colder than its boiler room, the heated space or the outdoors: no loss, no gain.
        {true, 100, 0.3, 15, 10, 2, 1000},
        {true, 100, 1, 25, 0, 2, 1000},
        {false, 100, 1, 20, 0, 2, 1000},
        {false, 100, 1, 20, 20, 2, 1000},
        // A declared coefficient below zero loses nothing.
        {true, 100, 1, 5, 70, -2, 1000},
        // The default coefficient: 2.24 - 0.57 log10 P per cent of P at 65 K; 1.10 % at 100 kW,
        // 0.53 % at 1 MW, 0.01524 % at 8 MW, none above about 8.5 MW.
        {false, 100, 1, 5, 70, 0, 1000 + 744 * 100 * 0.0110},
        {false, 1000, 1, 5, 70, 0, 1000 + 744 * 1000 * 0.0053},
        {false, 8000, 1, 5, 70, 0, 1000 + 744 * 8000 * 0.0001524},
        {false, 9000, 1, 5, 70, 0, 1000},
        {false, 20000, 1, 5, 70, 0, 1000},
    };
    for (const Caso &c : casi)
        EXPECT_NEAR(CalcolaEnergiaSottostazione(c.kssNoto, 744, 3600, c.potenza, c.b, c.tAmbiente, c.tSottostazione,
                                                c.kss),
                    c.energia, 1e-4 * c.energia)
            << c.potenza << " kW, " << c.tSottostazione << " °C against " << c.tAmbiente << " °C";
}
