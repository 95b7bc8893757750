// Boiler generation by the two detailed methods, checked against the energy balance of the
// standard written out here.

#include "../impianti_fixture.h"

#include "calc/routines/generation/caldaie.h"
#include "calc/routines/generation/carico_generatore.h"

#include <algorithm>
#include <cmath>

namespace {

class Caldaie : public ImpiantiTest {
protected:
    void SetUp() override
    {
        ImpiantiTest::SetUp();
        esterna(5);
        mesi = MesiCalendario();
    }
    Mensili zero{}, rendH{}, rendW{}, nettaH{}, nettaW{}, auxH{}, auxW{};
    GiorniMensili giorniH{}, giorniW{};
    NomiMesi mesi;
};

// A non-condensing boiler at 10 kW mean load in a 30-day heating month.
TEST_F(Caldaie, AppendixB2MonthlyEfficiencyFromTheTestPoints)
{
    imposta(generatore, {{"TIPOGENERATORE", "CALDAIA A GAS"}, {"CALCOLA_TRITORNO", false}, {"B2_TMEDIAESERCIZIO", 60},
                         {"B2_TMEDIATESTNOMINALE", 70}, {"B2_TMEDIATESTINT", 50}, {"RENDIMENTOUTILE100", 90},
                         {"RENDIMENTOUTILE30", 92}, {"B2_FATTORERENDIMENTONOMINALE", 0.04}, {"B2_FATTORERENDIMENTOINT", 0.05},
                         {"B2_POTENZACARICONULLO", 150}, {"B2_PERDITECARICONULLO", 0.5}, {"POTENZANOMINALE", 24},
                         {"POTENZANOMINALEINT", 7.2}, {"ENERGIABRUCIATORE", 100}, {"ENERGIABRUCIATOREINT", 60},
                         {"ENERGIABRUCIATOREZERO", 20}, {"B2_UBICAZIONE", 3}});
    Mensili qh{};
    qh[0] = 10 * 3.6 * 720;
    giorniH[0] = 30;
    CalcolaGenerazioneAppendiceB2(pratica, zero, rendW, zero, rendH, qh, nettaH, nettaW, giorniH, giorniW, mesi,
                                  generatore, dati, false);

    const double etaInt = 92 + (50 - 60) * 0.05, etaNom = 90 + (70 - 60) * 0.04;
    const double p0 = 150 * std::pow((60.0 - 20) / (70 - 20), 1.25);
    const double lInt = 7.2 * (100 - etaInt) / etaInt * 1000, lNom = 24 * (100 - etaNom) / etaNom * 1000;
    const double l = (10 - 7.2) / (24 - 7.2) * (lNom - lInt) + lInt;
    const double perdite = 720 * l / 1000 * 3.6;
    const double waux = 60 + (10.0 / 24 - 0.3) * 40 / 0.7;
    const double recupero = (0.25 * waux * 720 / 1000 + 0.5 * p0 * 720 / 1000) * 3.6;  // location 3: k = 0
    EXPECT_NEAR(rendH[0], qh[0] / (perdite - recupero + qh[0]) * 100, 1e-9);
    EXPECT_GT(rendH[0], etaNom);
    EXPECT_LT(rendH[0], 100);
    EXPECT_EQ(rendH[1], 0);  // a month without load writes nothing
    EXPECT_EQ(nettaH[1], 0);
    EXPECT_EQ(motore.chiamateTemperaturaAcqua, 0);
}

TEST_F(Caldaie, AppendixB2CondensingBoilerUsesTheReturnTemperatureAndSharesHotWater)
{
    imposta(generatore, {{"TIPOGENERATORE", "CALDAIA A GAS A CONDENSAZIONE"}, {"SERVIZIO_ACS", true},
                         {"CALCOLA_TRITORNO", false}, {"B2_TRITORNOESERCIZIO", 35}, {"B2_TMEDIAESERCIZIO", 60},
                         {"B2_TMEDIATESTNOMINALE", 70}, {"B2_TMEDIATESTINT", 30}, {"RENDIMENTOUTILE100", 98},
                         {"RENDIMENTOUTILE30", 106}, {"B2_FATTORERENDIMENTONOMINALE", 0.2}, {"B2_FATTORERENDIMENTOINT", 0.2},
                         {"POTENZANOMINALE", 24}, {"POTENZANOMINALEINT", 7.2}, {"B2_UBICAZIONE", 3}});
    Mensili qh{}, qw{};
    qh[0] = 4 * 3.6 * 744;
    qw[0] = 1 * 3.6 * 744;
    giorniH[0] = giorniW[0] = 31;
    CalcolaGenerazioneAppendiceB2(pratica, zero, rendW, qw, rendH, qh, nettaH, nettaW, giorniH, giorniW, mesi,
                                  generatore, dati, true);
    // 5 kW on 7.2 kW of intermediate load: etaInt at 35 °C return is 106 − 0.2 × 5 = 105 %.
    const double lInt = 7.2 * (100 - 105.0) / 105 * 1000;
    const double perdite = 744 * (5 / 7.2 * lInt) / 1000 * 3.6;  // no standby loss given
    EXPECT_NEAR(rendH[0], qh[0] / (0.8 * perdite + qh[0]) * 100, 1e-9);
    EXPECT_NEAR(rendW[0], rendH[0], 1e-9);  // shared by energy: the same efficiency
    EXPECT_GT(rendH[0], 100);                // on the lower heating value
}

// The B3 balance over `ore` hours: what the burner delivers at load factor F, and the efficiency
// the method defines (fuel less the primary energy of the recovered auxiliaries).
struct BilancioB3 {
    double focolare = 25, pon = 8, poff = 0.5, penv = 1.5, n = 0.1, m = 0.15;
    double auxPrima = 100, auxDopo = 20, tNominale = 70, tAcqua = 60, tAmbiente = 20, k = 0.1, fp = 2.42;

    double carico(double f, double ore) const
    {
        const double ponF = ((tAcqua - tNominale) * 0.045 + pon) * std::pow(f, n);
        // standby and envelope losses follow the water's excess over the surroundings, never below none
        const double r = std::max(0.0, (tAcqua - tAmbiente) / (tNominale - 20));
        const double poffF = poff * r * std::pow(f, m), penvF = r * penv * k * std::pow(f, m);
        return f * ore * focolare * (1 - ponF / 100) + f * ore * 0.8 * auxPrima / 1000 + auxDopo * ore * 0.8 / 1000
            - ore * focolare * (1 - f) * poffF / 100 - ore * focolare * penvF / 100;
    }
    double rendimento(double f, double ore) const
    {
        const double recuperati = (auxDopo * ore + auxPrima * f * ore) * 0.8 / 1000;
        return carico(f, ore) / (f * ore * focolare - fp * recuperati) * 100;
    }
};

TEST_F(Caldaie, AppendixB3SingleStageAgreesWithTheEnergyBalance)
{
    const BilancioB3 b;
    imposta(dati, {{"ELE_FP_NREN", b.fp}});
    imposta(generatore, {{"TIPOGENERATORE", "CALDAIA A GAS"}, {"B3_POTENZAFOCOLARE", b.focolare}, {"B3_NUMEROSTADI", 1},
                         {"PERDITECAMINOACCESO", b.pon}, {"PERDITECAMINOSPENTO", b.poff}, {"PERDITEINVOLUCRO", b.penv},
                         {"B3_ESPONENTE_N", b.n}, {"B3_ESPONENTE_M", b.m}, {"B3_AUXPRIMAFOC", b.auxPrima},
                         {"B3_AUXDOPOFOC", b.auxDopo}, {"B2_TMEDIATESTNOMINALE", b.tNominale}, {"CALCOLA_TRITORNO", false},
                         {"B2_TMEDIAESERCIZIO", b.tAcqua}, {"B2_UBICAZIONE", 3}});
    const double ore = 30 * 24;
    for (const double f : {0.3, 0.6, 1.0}) {
        Mensili qh{};
        qh[0] = b.carico(f, ore) * 3.6;
        giorniH[0] = 30;
        CalcolaGenerazioneAppendiceB3(rendW, zero, rendH, qh, auxH, auxW, zero, giorniH, giorniW, mesi, generatore, dati, 1, false);
        EXPECT_NEAR(rendH[0], b.rendimento(f, ore), 0.001 * b.rendimento(f, ore)) << f;
        EXPECT_NEAR(auxH[0], (b.auxDopo * ore + b.auxPrima * f * ore) / 1000 * 3.6, 0.01 * auxH[0]) << f;
    }

    // A boiler without losses or auxiliaries delivers all its fuel.
    BilancioB3 ideale;
    ideale.pon = ideale.poff = ideale.penv = ideale.auxPrima = ideale.auxDopo = 0;
    imposta(generatore, {{"PERDITECAMINOACCESO", 0}, {"PERDITECAMINOSPENTO", 0}, {"PERDITEINVOLUCRO", 0},
                         {"B3_AUXPRIMAFOC", 0}, {"B3_AUXDOPOFOC", 0}, {"B2_TMEDIAESERCIZIO", 70}});
    ideale.tAcqua = 70;
    Mensili qh{};
    qh[0] = ideale.carico(0.5, ore) * 3.6;
    CalcolaGenerazioneAppendiceB3(rendW, zero, rendH, qh, auxH, auxW, zero, giorniH, giorniW, mesi, generatore, dati, 1, false);
    EXPECT_NEAR(rendH[0], 100, 1e-9);
}

// A boiler outdoors whose water is no warmer than the air around it loses nothing through its
// casing and its standby, and gains nothing either: the heat out never exceeds the fuel in.
TEST_F(Caldaie, AppendixB3WaterColderThanTheSurroundingsGainsNothing)
{
    BilancioB3 b;
    b.auxPrima = b.auxDopo = 0;  // the fuel is the only input
    b.pon = 2.5;                 // a flue loss small enough for a gain to show
    b.k = 1;                     // outdoors the whole loss counts
    imposta(generatore, {{"TIPOGENERATORE", "CALDAIA A GAS"}, {"B3_POTENZAFOCOLARE", b.focolare}, {"B3_NUMEROSTADI", 1},
                         {"PERDITECAMINOACCESO", b.pon}, {"PERDITECAMINOSPENTO", b.poff}, {"PERDITEINVOLUCRO", b.penv},
                         {"B3_ESPONENTE_N", b.n}, {"B3_ESPONENTE_M", b.m}, {"B3_AUXPRIMAFOC", 0}, {"B3_AUXDOPOFOC", 0},
                         {"B2_TMEDIATESTNOMINALE", b.tNominale}, {"CALCOLA_TRITORNO", false}, {"B2_UBICAZIONE", 1}});
    const double ore = 30 * 24;
    struct Caso {
        double tAcqua, tEsterna;
    };
    for (const Caso c : {Caso{15, 30}, Caso{30, 30}, Caso{40, 30}, Caso{60, -5}}) {
        b.tAcqua = c.tAcqua;
        b.tAmbiente = c.tEsterna;
        esterna(c.tEsterna);
        imposta(generatore, {{"B2_TMEDIAESERCIZIO", c.tAcqua}});
        for (const double f : {0.2, 0.6}) {
            Mensili qh{};
            qh[0] = b.carico(f, ore) * 3.6;
            giorniH[0] = 30;
            rendH.fill(0);
            CalcolaGenerazioneAppendiceB3(rendW, zero, rendH, qh, auxH, auxW, zero, giorniH, giorniW, mesi, generatore,
                                          dati, 1, false);
            EXPECT_LE(rendH[0], 100) << c.tAcqua << " °C against " << c.tEsterna << " °C at " << f;
            EXPECT_NEAR(rendH[0], b.rendimento(f, ore), 0.001 * b.rendimento(f, ore)) << c.tAcqua << " " << f;
        }
    }
}

TEST_F(Caldaie, AppendixB3ModulatingBurnerIteratesOnTheMeanPower)
{
    const double focolare = 25, minima = 8, ponPieno = 6, ponMinimo = 3, auxPrima = 120, auxMinima = 40, auxDopo = 10;
    const double penv = 1.0, k = 0.1, fp = 2.42, ore = 31 * 24, r = (60.0 - 20) / (70 - 20);
    imposta(dati, {{"ELE_FP_NREN", fp}});
    imposta(generatore, {{"TIPOGENERATORE", "CALDAIA A GAS"}, {"B3_POTENZAFOCOLARE", focolare}, {"B3_NUMEROSTADI", 2},
                         {"B3_MULTIPOTENZAMINIMA", minima}, {"PERDITECAMINOACCESO", ponPieno},
                         {"B3_MULTIPCHONMINIMA", ponMinimo}, {"PERDITECAMINOSPENTO", 0.3}, {"PERDITEINVOLUCRO", penv},
                         {"B3_ESPONENTE_N", 0.0}, {"B3_ESPONENTE_M", 0.0}, {"B3_AUXPRIMAFOC", auxPrima},
                         {"B3_MULTIELETTRICAMINIMA", auxMinima}, {"B3_AUXDOPOFOC", auxDopo}, {"B2_TMEDIATESTNOMINALE", 70},
                         {"CALCOLA_TRITORNO", false}, {"B2_TMEDIAESERCIZIO", 60}, {"B2_UBICAZIONE", 3}});
    // Continuous modulation at 15 kW: output = fuel less the burner-on loss at that power, plus the
    // recovered auxiliaries, less the envelope loss.
    const double phi = 15, s = (phi - minima) / (focolare - minima);
    const double pMin = ponMinimo + (60 - 70) * 0.045, pMax = ponPieno + (60 - 70) * 0.045;
    const double pon = pMin + s * (pMax - pMin);
    const double waux = s * (auxPrima - auxMinima) / 1000 + auxMinima / 1000;
    const double carico = ore * (phi * (1 - pon / 100) + waux * 0.8 - focolare * r * penv * k / 100) + auxDopo * ore * 0.8 / 1000;
    Mensili qh{};
    qh[0] = carico * 3.6;
    giorniH[0] = 31;
    CalcolaGenerazioneAppendiceB3(rendW, zero, rendH, qh, auxH, auxW, zero, giorniH, giorniW, mesi, generatore, dati, 1, false);
    const double ausiliari = (auxDopo / 1000 * ore + ore * waux) * 3.6;
    const double perdite = ore * phi - carico + ausiliari * 0.8 / 3.6;
    EXPECT_NEAR(auxH[0], ausiliari, 0.002 * ausiliari);
    EXPECT_NEAR(rendH[0], carico / (carico + perdite - fp * ausiliari / 3.6) * 100, 0.001 * rendH[0]);
}

TEST_F(Caldaie, AppendixB3NeedsAFireboxPowerAndHeatingHours)
{
    Mensili qh{};
    qh[0] = 1000;
    giorniH[0] = 30;
    CalcolaGenerazioneAppendiceB3(rendW, zero, rendH, qh, auxH, auxW, zero, giorniH, giorniW, mesi, generatore, dati, 12, false);
    EXPECT_EQ(rendH[0], 0);  // no firebox power: no result
    imposta(generatore, {{"B3_POTENZAFOCOLARE", 25}, {"PERDITECAMINOACCESO", 8}, {"B2_TMEDIATESTNOMINALE", 70}});
    giorniH[0] = 0;
    CalcolaGenerazioneAppendiceB3(rendW, zero, rendH, qh, auxH, auxW, zero, giorniH, giorniW, mesi, generatore, dati, 12, false);
    EXPECT_EQ(rendH[0], 0);  // a month without heating hours is skipped, not divided by zero
    EXPECT_TRUE(std::isfinite(auxH[0]));
}

TEST_F(Caldaie, CondensationRecoveryFromTheFlueGas)
{
    // Natural gas: 9.52 m³ of dry flue gas and 2 m³ of water vapour per m³, air 9.52 m³, Hi 9.97 kWh/m³.
    imposta(generatore, {{"CALCOLA_TRITORNO", false}, {"B2_TRITORNOESERCIZIO", 30}, {"B3_DELTATACQUAFUMI", 5},
                         {"B3_TENOREOSSIGENO", 3}, {"B3_VOLSTECHIOFUMI", 8.52}, {"B3_VOLSTECHIOARIA", 9.52},
                         {"B3_PRODSTECHIOVAPORE", 2.0}, {"B3_HUMAIR", 50}, {"B3_HUMFL", 100}, {"B3_TEMPARIA", 20},
                         {"B3_HI", 9.97}});
    const double vf = 20.94 / (20.94 - 3) * 8.52;
    const double xFumi = (0.03521 + 0.06331) / 2, xAria = 0.01912;  // flue gas at 35 °C, air at 20 °C
    const double acqua = 2.0 + xAria * (vf - 8.52 + 9.52) * 0.5 - vf * xFumi;
    EXPECT_NEAR(CalcolaRecuperoCondensazione(generatore, 0, 20, 30, 1, 0), 100 * acqua * (0.6947 - 0.000676 * 35) / 9.97, 1e-9);
    // Hot flue gas carries more vapour than the fuel makes: no condensation, never a negative gain.
    imposta(generatore, {{"B3_DELTATACQUAFUMI", 45}});
    EXPECT_EQ(CalcolaRecuperoCondensazione(generatore, 0, 20, 30, 1, 0), 0);
}

} // namespace
