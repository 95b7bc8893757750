/*
 * Checks the one-degree temperature bins that CalcolaBinMese appends for a month, and the weight
 * that decides how much of the January correction enters their spread. Expected values come from a
 * normal density computed here independently, with sigma worked out by hand for each case. Hours
 * are compared bin by bin and as a monthly sum.
 */
#include "calc/routines/climate/bin_temperatura.h"
#include "calc/routines/base/errore_calcolo.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Bins are one degree wide, so this density times the month's hours gives a bin's hours before
// scaling.
double Densita(double t, double media, double sigma)
{
    return std::exp(-0.5 * std::pow((t - media) / sigma, 2)) / (sigma * std::sqrt(2 * std::numbers::pi));
}

// A bin without a frequency counts as zero hours.
double Somma(const TabellaBin &bin)
{
    double s = 0;
    for (const RigaBin &r : bin)
        s += r.frequenza.value_or(0);
    return s;
}

} // namespace

TEST(BinTemperatura, PesoDellaCorrezioneDiGennaio)
{
    // The last case shows that the month name is matched with its case: "gen" gets no weight.
    const std::pair<const char *, double> casi[] = {{"GEN", 1}, {"FEB", 0.5}, {"DIC", 0.5}, {"MAR", 0},
                                                    {"LUG", 0}, {"NOV", 0}, {"gen", 0}};
    for (const auto &[mese, peso] : casi)
        EXPECT_EQ(PesoMeseDeviazioneBin(QLatin1String(mese)), peso) << mese;
}

TEST(BinTemperatura, MeseSenzaGiorniLasciaSessantunoBinSenzaOre)
{
    TabellaBin bin;
    // With no days the density cut doesn't apply: all bins from -20 to 40 remain, 20 + 1 + 40 =
    // 61, even those far from the mean of 8.
    CalcolaBinMese(bin, QStringLiteral("MAR"), 0, 5, 2, 10, -5, 8);
    ASSERT_EQ(bin.size(), 61u);
    EXPECT_EQ(bin.front().gradi, -20);
    EXPECT_EQ(bin.back().gradi, 40);
    for (const RigaBin &r : bin) {
        EXPECT_EQ(r.oreTeoriche, 0);
        EXPECT_FALSE(r.frequenza);
    }
}

// sigma = 1.8 + 0.16 H_m + w (0.06375 D^2 - 0.15825 D - 0.502 - 0.16 H_gen), 2 decimals;
// bins of density below 0.015 are dropped, the kept hours scaled to d·24.
TEST(BinTemperatura, DensitaNormaleEOreDelMese)
{
    struct Caso {
        const char *mese;
        int giorni;
        double hGen, tGen, hMese, tMin, tMese, sigma;
    };
    // GEN: D = 4.2 - (-8) = 12.2; 1.8 + 0.96 + (9.48855 - 1.93065 - 0.502 - 0.96) = 8.8559 -> 8.86
    // FEB: half of the correction: 1.8 + 1.28 + 0.5·6.0959 = 6.12795 -> 6.13
    // APR: 1.8 + 0.16·14.5 = 4.12
    const Caso casi[] = {{"GEN", 31, 6, 4.2, 6, -8, 4.2, 8.86},
                         {"FEB", 28, 6, 4.2, 8, -8, 5.6, 6.13},
                         {"APR", 30, 6, 4.2, 14.5, -8, 12.1, 4.12},
                         {"OTT", 17, 6, 4.2, 9, -8, 15.3, 3.24}};
    for (const Caso &c : casi) {
        TabellaBin bin;
        CalcolaBinMese(bin, QLatin1String(c.mese), c.giorni, c.hGen, c.tGen, c.hMese, c.tMin, c.tMese);
        const double ore = c.giorni * 24.0;
        double teoriche = 0;
        int tenuti = 0;
        // Repeats the cut to find which bins must survive. For APR, 0.015 is reached about 7.96
        // degrees from 12.1, so bins 5 to 20 stay, 16 in all.
        for (int t = -20; t <= 40; ++t)
            if (Densita(t, c.tMese, c.sigma) >= 0.015) {
                teoriche += Densita(t, c.tMese, c.sigma) * ore;
                ++tenuti;
            }
        ASSERT_EQ(int(bin.size()), tenuti) << c.mese;
        for (const RigaBin &r : bin) {
            EXPECT_NEAR(r.densita, Densita(r.gradi, c.tMese, c.sigma), 1e-12) << c.mese << " " << r.gradi;
            // Theoretical hours are density times ore; the factor ore / teoriche gives back the
            // hours of the dropped bins. The tolerance admits rounding to two decimals.
            EXPECT_NEAR(*r.frequenza, r.densita * ore * ore / teoriche, 0.005) << c.mese << " " << r.gradi;
        }
        // Rounding errors can add up, so the tolerance grows with the number of bins.
        EXPECT_NEAR(Somma(bin), ore, 0.005 * bin.size()) << c.mese;
    }
}

TEST(BinTemperatura, AppendeAlleRigheGiaPresenti)
{
    // Three default rows stand in front; the sum matches 744 hours only if they add none.
    TabellaBin bin(3);
    CalcolaBinMese(bin, QStringLiteral("MAG"), 31, 5, 2, 20, -5, 17);
    EXPECT_GT(bin.size(), 3u);
    EXPECT_NEAR(Somma(bin), 31 * 24, 0.1);
}

TEST(BinTemperatura, DispersioneNonPositivaEErrore)
{
    TabellaBin bin;
    // 1.8 + 0.16·(-12) = -0.12
    EXPECT_THROW(CalcolaBinMese(bin, QStringLiteral("MAR"), 31, 5, 2, -12, -5, 8), ErroreCalcolo);
}
