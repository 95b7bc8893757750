// The economics of a diagnosis measure against tables worked out by hand.

#include "analysis/diagnosis/investimento_diagnosi.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

DatiInvestimento Investimento(int anni)
{
    DatiInvestimento d;
    d.costoIntervento = 10000;
    d.costoPrima = 3000;
    d.costoDopo = 2000;
    d.risparmioEnergia = 1000;
    d.anni = anni;
    return d;
}

} // namespace

TEST(InvestimentoDiagnosi, TheHandWorkedInvestmentsOfTenAndTwelveYears)
{
    struct Caso {
        int anni;
        double van, ip, tir;
        int ritorno;
        double tempoRitorno;
        bool conveniente;
    };
    for (const Caso &c : {Caso{10, 0, 0, 0, 0, 0, false}, Caso{12, 2000, 0.2, 2.9229, 11, 11, true}}) {
        SCOPED_TRACE(c.anni);
        const EsitoInvestimento e = CalcolaInvestimento(Investimento(c.anni));
        ASSERT_EQ(e.righe.size(), std::size_t(c.anni) + 1);
        EXPECT_DOUBLE_EQ(e.righe[0].flussoCassa, -10000);
        EXPECT_DOUBLE_EQ(e.righe[1].flussoCassa, 1000);
        EXPECT_DOUBLE_EQ(e.righe[1].costoPrima, 3000);
        EXPECT_DOUBLE_EQ(e.righe[1].costoDopo, 2000);
        EXPECT_DOUBLE_EQ(e.righe.back().flussoCumulato, 1000.0 * c.anni - 10000);
        EXPECT_NEAR(e.van, c.van, 1e-9);
        EXPECT_NEAR(e.ip, c.ip, 1e-12);
        EXPECT_NEAR(e.tir.percentuale, c.tir, 1e-3);
        EXPECT_TRUE(e.tir.convergente);
        EXPECT_EQ(e.annoRitorno, c.ritorno);
        EXPECT_EQ(e.tempoRitorno(), c.tempoRitorno);
        EXPECT_EQ(e.conveniente, c.conveniente);
    }
}

TEST(InvestimentoDiagnosi, RatesDeductionsAndWhatIsNoInvestment)
{
    // prices rising 10 % a year, inflation 5 %, a discount of 3 %: year 3 by hand
    DatiInvestimento d = Investimento(3);
    d.risparmioManutenzione = 100;
    d.risparmioGestione = 50;
    d.detrazioni = 200;
    d.aumentoEnergia = 10;
    d.tassoInflazione = 5;
    d.tassoSconto = 3;
    EsitoInvestimento e = CalcolaInvestimento(d);
    const double fc3 = 1.21 * 1000 + 1.1025 * 150 + 200;
    EXPECT_NEAR(e.righe[3].flussoCassa, fc3, 1e-9);
    EXPECT_NEAR(e.righe[3].costoPrima, 1.21 * 3000 + 1.1025 * 150, 1e-9);
    EXPECT_NEAR(e.righe[3].manutenzione, 110.25, 1e-9);
    const double fc1 = 1000 + 150 + 200, fc2 = 1.1 * 1000 + 1.05 * 150 + 200;
    EXPECT_NEAR(e.van, -10000 + fc1 / 1.03 + fc2 / (1.03 * 1.03) + fc3 / std::pow(1.03, 3), 1e-9);
    // the deduction counts in every year of the flows, and is none in year 0 of the rows
    EXPECT_EQ(e.righe[0].detrazioni, 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(e.righe[std::size_t(i)].detrazioni, 200) << i;
    // no investment: every figure and every row 0, the data not read
    d.costoIntervento = 0;
    e = CalcolaInvestimento(d);
    EXPECT_EQ(e.van, 0);
    EXPECT_EQ(e.tir.percentuale, 0);
    EXPECT_EQ(e.tempoRitorno(), 0);
    for (const RigaInvestimento &r : e.righe)
        EXPECT_TRUE(r.flussoCassa == 0 && r.costoPrima == 0 && r.detrazioni == 0) << r.anno;
}

TEST(InvestimentoDiagnosi, TheRateOfReturnAlwaysEnds)
{
    // flows never positive after the investment
    EXPECT_EQ(TassoInternoRendimento({-10000, 0, -100, 0}).percentuale, -100);
    // Newton stopped at once: the bisection finds the rate, whose present value is 0
    const std::vector<double> flussi = {-10000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    const EsitoTasso uno = TassoInternoRendimento(flussi, 1);
    EXPECT_TRUE(uno.convergente);
    EXPECT_NEAR(ValoreAttuale(flussi, uno.percentuale / 100), 0, 1e-6);
    EXPECT_NEAR(uno.percentuale, TassoInternoRendimento(flussi).percentuale, 1e-6);
    // two changes of sign with no rate cancelling the value: a stated estimate, said to be one
    const EsitoTasso nessuno = TassoInternoRendimento({-100, 300, -300}, 0);
    EXPECT_FALSE(nessuno.convergente);
    EXPECT_TRUE(std::isfinite(nessuno.percentuale));
}
