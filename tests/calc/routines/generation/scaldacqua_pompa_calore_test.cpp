#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/generation/scaldacqua_pompa_calore.h"
#include "generatore_fixture.h"

#include <gtest/gtest.h>

namespace {

class ScaldacquaTest : public GeneratoreTest {
protected:
    void SetUp() override
    {
        GeneratoreTest::SetUp();
        Generatore({{"PDC_T_POZZOCALDO_W", 55}, {"PDC_T_CALDA_OFF", 60.4}, {"POTENZANOMINALE", 2}, {"COPPOMPA", 2.5}});
    }
    void Calcola()
    {
        CalcolaScaldacquaPompaCalore(eIn, eta, eAux, qNeed, qInt, MesiCalendario(), giorni, giorni, generatore(),
                                     *pratica);
    }
    Mensili eIn{}, eta{}, eAux{}, qNeed{}, qInt{};
    GiorniMensili giorni{};
};

} // namespace

TEST_F(ScaldacquaTest, MesiDelloScaldacqua)
{
    struct Caso {
        double fabbisogno;  // MJ
        int giorni;
        double ingresso, rendimento, integrazione;  // kWh, %, kWh
    };
    const Caso casi[] = {
        {720, 31, 200 / 2.5, 250, 0},                         // 100 h of the 744 available
        // capped at 672 h: the 100 kWh of back-up are not the machine's, its efficiency stays its COP
        {3.6 * 1444, 28, 1344 / 2.5, 250, 100},
        {360, 0, 0, 0, 100},                                  // no days: all of it to back-up
        {0, 30, 0, 0, 0},
    };
    for (std::size_t m = 0; m < std::size(casi); ++m) {
        qNeed[m] = casi[m].fabbisogno;
        giorni[m] = casi[m].giorni;
    }
    eAux.fill(-5);
    Calcola();
    for (std::size_t m = 0; m < std::size(casi); ++m) {
        EXPECT_NEAR(eIn[m], 3.6 * casi[m].ingresso, 1e-9) << m;
        EXPECT_NEAR(eta[m], casi[m].rendimento, 1e-9) << m;
        EXPECT_NEAR(qInt[m], 3.6 * casi[m].integrazione, 1e-9) << m;
    }
    EXPECT_EQ(eAux[0], -5);  // not the water heater's to write
}

// However small the machine against the month's need, the heat it gives is its input times its
// COP, and its efficiency never exceeds the COP.
TEST_F(ScaldacquaTest, RendimentoMaiOltreIlCOP)
{
    for (const double potenza : {0.1, 0.5, 2.0, 20.0}) {
        Generatore({{"POTENZANOMINALE", potenza}});
        qNeed.fill(3.6 * 500);
        giorni.fill(30);
        Calcola();
        EXPECT_NEAR(eta[0], 250, 1e-6) << potenza;
        // heat out = need - back-up = input x COP, within the two decimals of the hours
        EXPECT_NEAR(qNeed[0] - qInt[0], eIn[0] * 2.5, 0.01 * 3.6 * potenza + 0.02) << potenza;
    }
}

TEST_F(ScaldacquaTest, ProduzioneSopraIlCutOffLasciaIRisultati)
{
    qNeed.fill(720);
    giorni.fill(30);
    for (const double produzione : {61.0, 60.2}) {  // the cut-off 60.4 counts as 60
        eIn.fill(-1);
        eta.fill(-2);
        qInt.fill(-3);
        Generatore({{"PDC_T_POZZOCALDO_W", produzione}});
        Calcola();
        for (std::size_t m = 0; m < 12; ++m) {
            EXPECT_EQ(eIn[m], -1);
            EXPECT_EQ(eta[m], -2);
            EXPECT_EQ(qInt[m], -3);
        }
    }
    Generatore({{"PDC_T_POZZOCALDO_W", 60}});
    Calcola();
    EXPECT_NEAR(eIn[0], 720 / 2.5, 1e-9);
}

TEST_F(ScaldacquaTest, SenzaCOPNonAssorbeESenzaPotenzaEErrore)
{
    qNeed[0] = 720;
    giorni[0] = 31;
    Generatore({{"COPPOMPA", 0}});
    Calcola();
    EXPECT_EQ(eIn[0], 0);
    EXPECT_EQ(eta[0], 0);
    EXPECT_EQ(qInt[0], 0);
    Generatore({{"POTENZANOMINALE", 0}});
    EXPECT_THROW(Calcola(), ErroreCalcolo);
}
