#include "calc/routines/generation/caldaia_elettrica.h"
#include "calc/routines/base/errore_calcolo.h"
#include "generatore_fixture.h"

#include <QDate>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class CaldaiaElettricaTest : public GeneratoreTest {
protected:
    void SetUp() override
    {
        GeneratoreTest::SetUp();
        // Before October 2015 with the 2.18 factor of the national system.
        Dati({{"DATAAPPLICAZIONE", QDate(2014, 5, 1)}, {"METODOCONVERSIONEELETTRICA", 3}, {"ELE_FP_NREN", 0}});
        OgniMese(dati(), QStringLiteral("GLASER_TEMPEXT_"), 5);
        Generatore({{"POTENZANOMINALE", 10}, {"GELE_TMEDIA", 60}, {"GELE_DELTA_T", 50}, {"B2_UBICAZIONE", 1}});
        giorni.fill(31);
    }
    void Calcola() { CalcolaCaldaiaElettrica(qNeed, acs, z, altro, eta, MesiCalendario(), giorni, generatore(), *pratica); }
    Mensili qNeed{}, acs{}, z{}, altro{}, eta{};
    GiorniMensili giorni{};
};

} // namespace

TEST_F(CaldaiaElettricaTest, FattoreDiPerdita)
{
    EXPECT_NEAR(CalcolaFattorePerditaCaldaiaElettrica(generatore()), 1.5 - 0.44, 1e-12);  // log10(10) = 1
    Generatore({{"GELE_FATTORE_PERDITA_NOTO", true}, {"GELE_FATTORE_PERDITA", 1.2}, {"POTENZANOMINALE", 0}});
    EXPECT_DOUBLE_EQ(CalcolaFattorePerditaCaldaiaElettrica(generatore()), 1.2);
    Generatore({{"GELE_FATTORE_PERDITA_NOTO", false}});
    EXPECT_THROW(CalcolaFattorePerditaCaldaiaElettrica(generatore()), ErroreCalcolo);
}

TEST_F(CaldaiaElettricaTest, RendimentoPerUbicazione)
{
    // Loss L = P_N f (T_media - theta_a)/DeltaT · days · 24, kWh, joined to the need in MJ.
    const double f = 1.5 - 0.44;
    const double perditaEsterna = 10 * f * (60 - 5) / 50 * 31 * 24;
    const double q = 36000;
    const std::pair<int, double> casi[] = {
        {1, q / (q + 3.6 * perditaEsterna * 2.18) * 100},  // outdoors
        {2, q / (q + 3.6 * perditaEsterna * 2.18) * 100},  // boiler room: the month's outdoor temperature too
        {3, 100},                                          // the loss goes back to the heated space
        {4, 100},
    };
    for (const auto &[ubicazione, atteso] : casi) {
        Generatore({{"B2_UBICAZIONE", ubicazione}});
        qNeed.fill(q);
        Calcola();
        EXPECT_NEAR(eta[0], atteso, 1e-9) << ubicazione;
        EXPECT_NEAR(eta[11], atteso, 1e-9) << ubicazione;
    }
}

TEST_F(CaldaiaElettricaTest, MeseSenzaFabbisognoEDatiMancanti)
{
    qNeed[0] = 3600;
    z.fill(7);
    eta.fill(-1);
    Calcola();
    EXPECT_GT(eta[0], 0);
    EXPECT_LT(eta[0], 100);
    EXPECT_EQ(z[0], 7);   // a month with need keeps the caller's value
    EXPECT_EQ(z[1], 0);   // without need: 0, and the efficiency left as it was
    EXPECT_EQ(eta[1], -1);

    Generatore({{"GELE_DELTA_T", 0}});
    EXPECT_THROW(Calcola(), ErroreCalcolo);
    Generatore({{"B2_UBICAZIONE", 3}, {"POTENZANOMINALE", 0}});  // no loss counted: nothing missing
    Calcola();
    EXPECT_DOUBLE_EQ(eta[0], 100);
}
