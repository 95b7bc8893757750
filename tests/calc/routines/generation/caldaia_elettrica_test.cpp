#include "calc/routines/generation/caldaia_elettrica.h"
#include "calc/routines/base/errore_calcolo.h"
#include "generatore_fixture.h"

#include <QDate>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

class CaldaiaElettricaTest : public GeneratoreTest {
protected:
    void SetUp() override
    {
        GeneratoreTest::SetUp();
        // A grid primary factor (2.18 before October 2015) that the efficiency must not see.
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
    Generatore({{"GELE_FATTORE_PERDITA_NOTO", false}, {"POTENZANOMINALE", 2000}});
    EXPECT_NEAR(CalcolaFattorePerditaCaldaiaElettrica(generatore()), 0.047547, 1e-6);  // 2 MW: 0.05 %
    // Above about 2.5 MW the correlation would fall below zero: no loss, never a gain.
    Generatore({{"POTENZANOMINALE", 20000}});
    EXPECT_EQ(CalcolaFattorePerditaCaldaiaElettrica(generatore()), 0);
    Generatore({{"POTENZANOMINALE", 0}});
    EXPECT_THROW(CalcolaFattorePerditaCaldaiaElettrica(generatore()), ErroreCalcolo);
}

TEST_F(CaldaiaElettricaTest, RendimentoPerUbicazione)
{
    // 10 kW, default loss factor 1.5 - 0.44 = 1.06 % of the power at the rating difference of
    // 50 K; at 60 °C against 5 °C outdoors it loses 10 x 0.0106 x 55/50 = 0.1166 kW, over the
    // 744 hours of January 86.7504 kWh, beside the 10,000 kWh it gives.
    const double esterna = 10000.0 / (10000 + 86.7504) * 100;  // 99.14 %
    const double q = 36000;
    const std::pair<int, double> casi[] = {
        {1, esterna},  // outdoors
        {2, esterna},  // boiler room: the month's outdoor temperature too
        {3, 100},      // the loss goes back to the heated space
        {4, 100},
    };
    for (const auto &[ubicazione, atteso] : casi) {
        Generatore({{"B2_UBICAZIONE", ubicazione}});
        qNeed.fill(q);
        Calcola();
        EXPECT_NEAR(eta[0], atteso, 1e-9) << ubicazione;
        EXPECT_NEAR(eta[11], atteso, 1e-9) << ubicazione;
    }
    // The electricity taken is the heat plus the loss whatever the grid's primary factor.
    Generatore({{"B2_UBICAZIONE", 1}});
    Dati({{"ELE_FP_NREN", 1.95}});
    Calcola();
    EXPECT_NEAR(eta[0], esterna, 1e-9);
}

// No month of any boiler gives more heat than the electricity it takes: a boiler colder than its
// surroundings gains nothing from them, and the loss factor stays a small share of the power up
// to 20 MW.
TEST_F(CaldaiaElettricaTest, CaloreMaiOltreLElettricitaAssorbita)
{
    struct Caso {
        double potenza, tMedia, tEsterna;
        int ubicazione;
    };
    std::vector<Caso> casi;
    for (const double potenza : {1.0, 24.0, 300.0, 2500.0, 5000.0, 20000.0})
        for (const double tMedia : {-10.0, 0.0, 5.0, 20.0, 45.0, 80.0})
            for (const double tEsterna : {-15.0, 5.0, 25.0})
                for (const int ubicazione : {1, 2, 3})
                    casi.push_back({potenza, tMedia, tEsterna, ubicazione});
    for (const Caso &c : casi) {
        Generatore({{"POTENZANOMINALE", c.potenza}, {"GELE_TMEDIA", c.tMedia}, {"B2_UBICAZIONE", c.ubicazione}});
        OgniMese(dati(), QStringLiteral("GLASER_TEMPEXT_"), c.tEsterna);
        qNeed.fill(c.potenza * 3.6 * 744 * 0.3);  // a third of the month at full power
        Calcola();
        const std::string caso = std::to_string(c.potenza) + " kW, " + std::to_string(c.tMedia) + " °C contro "
                                 + std::to_string(c.tEsterna) + " °C, ubicazione " + std::to_string(c.ubicazione);
        EXPECT_LE(eta[0], 100) << caso;
        // The standing loss of the default factor is at most 1.5 % of the power at the rating
        // difference: (80 + 15)/50 of it at most here, against 30 % of the month's energy.
        EXPECT_GE(eta[0], 30 / (30 + 1.5 * 95 / 50) * 100 - 1e-9) << caso;
        if (c.ubicazione == 3 || c.tMedia <= c.tEsterna)
            EXPECT_DOUBLE_EQ(eta[0], 100) << caso;
    }
    // 24 kW at 80 °C outdoors at -15 °C: 1.5 - 0.44 log10 24 = 0.8927 % of 24 kW, x 95/50.
    Generatore({{"POTENZANOMINALE", 24}, {"GELE_TMEDIA", 80}, {"B2_UBICAZIONE", 1}});
    OgniMese(dati(), QStringLiteral("GLASER_TEMPEXT_"), -15);
    qNeed.fill(24 * 3.6 * 744 * 0.3);
    Calcola();
    const double perdita = 24 * 0.0089272 * 95 / 50 * 744;  // kWh
    EXPECT_NEAR(eta[0], 24 * 744 * 0.3 / (24 * 744 * 0.3 + perdita) * 100, 1e-3);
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

    for (const double deltaT : {0.0, -5.0}) {
        Generatore({{"GELE_DELTA_T", deltaT}});
        EXPECT_THROW(Calcola(), ErroreCalcolo) << deltaT;
    }
    Generatore({{"B2_UBICAZIONE", 3}, {"POTENZANOMINALE", 0}});  // no loss counted: nothing missing
    Calcola();
    EXPECT_DOUBLE_EQ(eta[0], 100);
}
