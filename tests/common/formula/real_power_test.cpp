/*
 * Runs a table of base and exponent pairs through PotenzaReale and compares both the outcome code
 * and the value. In the cases that end in an error the value must be 0 as well, so each row fixes
 * both fields.
 */
#include "common/formula/real_power.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CasoPotenza {
    double base, esponente;
    EsitoPotenza esito;
    double valore;
};

class PotenzaRealeTest : public testing::TestWithParam<CasoPotenza> {};

TEST_P(PotenzaRealeTest, RealResultsOnly)
{
    const CasoPotenza &c = GetParam();
    const Potenza p = PotenzaReale(c.base, c.esponente);
    EXPECT_EQ(p.esito, c.esito) << c.base << "^" << c.esponente;
    // The tolerance is 1e-12 absolute for expected values up to 1 in size and relative above that,
    // so 8 may be off by 8e-12.
    EXPECT_NEAR(p.valore, c.valore, 1e-12 * std::max(1.0, std::fabs(c.valore))) << c.base << "^" << c.esponente;
}

// A negative base needs an exponent that is an integer or recognised as a fraction with an odd
// denominator: 1.0 / 3 gives -2 for -8, while 0.3333 is NonReale. 0^0 gives 0 here, and underflow
// is Ok with 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PotenzaRealeTest,
    testing::Values(CasoPotenza{2, 3, EsitoPotenza::Ok, 8}, CasoPotenza{-2, 2, EsitoPotenza::Ok, 4},
                    CasoPotenza{-2, 3, EsitoPotenza::Ok, -8}, CasoPotenza{-2, -1, EsitoPotenza::Ok, -0.5},
                    CasoPotenza{-2, 0, EsitoPotenza::Ok, 1}, CasoPotenza{-8, 1.0 / 3, EsitoPotenza::Ok, -2},
                    CasoPotenza{-8, 2.0 / 3, EsitoPotenza::Ok, 4}, CasoPotenza{-4, 0.5, EsitoPotenza::NonReale, 0},
                    CasoPotenza{-2, 0.3333, EsitoPotenza::NonReale, 0}, CasoPotenza{-1, 1e20, EsitoPotenza::Ok, 1},
                    CasoPotenza{0, 5, EsitoPotenza::Ok, 0}, CasoPotenza{0, 0, EsitoPotenza::Ok, 0},
                    CasoPotenza{0, -1, EsitoPotenza::DivisionePerZero, 0},
                    CasoPotenza{10, 400, EsitoPotenza::Overflow, 0}, CasoPotenza{10, -400, EsitoPotenza::Ok, 0}));

} // namespace
