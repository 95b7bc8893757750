/*
 * Checks decimal rounding, linear interpolation and the reading of numbers from text. Rounding and
 * interpolation depend on their arguments alone, while VerificaNumero and TestoInNumero follow the
 * program-wide separators, which one test swaps through FormatoNumeriTemporaneo. The two readers
 * must agree on what counts as a number: one gives the verdict, the other the value or nullopt.
 */
#include "common/numbers.h"
#include "common/number_format_guard.h"

#include <gtest/gtest.h>

namespace {

struct CasoArrotonda {
    int decimali;
    double valore;
    double atteso;
};

class ArrotondaDecimaliTest : public testing::TestWithParam<CasoArrotonda> {};

TEST_P(ArrotondaDecimaliTest, HalvesAwayFromZero)
{
    const CasoArrotonda &c = GetParam();
    // The comparison is exact, so the function must return the same double as the decimal literal,
    // not merely one close to it.
    EXPECT_EQ(ArrotondaDecimali(c.decimali, c.valore), c.atteso) << c.valore << " to " << c.decimali;
}

// 1.005 scaled by 100 is just under 100.5; taken to four further decimals it becomes 100.5000,
// which rounds to 101 and gives 1.01. By contrast 12.344999 scales to 1234.4999, stays below the
// half and gives 12.34. With -1 decimals, 125 becomes 12.5, then 13, then 130.
INSTANTIATE_TEST_SUITE_P(Cases, ArrotondaDecimaliTest,
                         testing::Values(
                             // held as 2.67499999..., 1.00499999..., -1.00499999...
                             CasoArrotonda{2, 2.675, 2.68}, CasoArrotonda{2, 1.005, 1.01},
                             CasoArrotonda{2, -1.005, -1.01}, CasoArrotonda{0, 2.5, 3.0},
                             CasoArrotonda{0, -2.5, -3.0}, CasoArrotonda{0, 3.5, 4.0},
                             CasoArrotonda{0, 0.4, 0.0}, CasoArrotonda{1, -0.05, -0.1},
                             CasoArrotonda{2, 123456.785, 123456.79}, CasoArrotonda{4, 0.00005, 0.0001},
                             CasoArrotonda{3, 2.0004, 2.0}, CasoArrotonda{2, 12.344999, 12.34},
                             // the half is judged on four further decimals of the scaled value
                             CasoArrotonda{0, 0.99996, 1.0}, CasoArrotonda{0, 0.49994, 0.0},
                             // at most four decimals
                             CasoArrotonda{6, 1.23456789, 1.2346}, CasoArrotonda{5, -1.23456789, -1.2346},
                             // negative decimals round to tens
                             CasoArrotonda{-1, 125.0, 130.0},
                             // beyond 1e14 after scaling: the floating path
                             CasoArrotonda{2, 1e13, 1e13}, CasoArrotonda{2, -1e13, -1e13},
                             CasoArrotonda{0, 1e300, 1e300}, CasoArrotonda{0, 123456789012345.5, 123456789012346.0}));

// x1 and x2 are the ends on the x axis and y1 and y2 the values there; x may lie outside them.
struct CasoInterpola {
    double x, x1, x2, y1, y2, atteso;
};

class InterpolaLineareTest : public testing::TestWithParam<CasoInterpola> {};

TEST_P(InterpolaLineareTest, InterpolatesAndExtrapolates)
{
    const CasoInterpola &c = GetParam();
    // This comparison allows a few units in the last place, enough for the rounding of the
    // division.
    EXPECT_DOUBLE_EQ(InterpolaLineare(c.x, c.x1, c.x2, c.y1, c.y2), c.atteso);
}

// The line continues past both ends without clamping: x = 15 on 0..10 with values 0..3 gives 15 *
// 3 / 10 = 4.5. Equal x values would mean a division by zero, so that case has a result of its
// own.
INSTANTIATE_TEST_SUITE_P(Cases, InterpolaLineareTest,
                         testing::Values(CasoInterpola{5, 0, 10, 0, 3, 1.5},
                                         CasoInterpola{2, 0, 4, 10, 2, 6},       // falling line
                                         CasoInterpola{15, 0, 10, 0, 3, 4.5},    // beyond x2
                                         CasoInterpola{-5, 0, 10, 0, 3, -1.5},   // before x1
                                         CasoInterpola{0, 0, 10, 7, 9, 7},       // at the ends
                                         CasoInterpola{10, 0, 10, 7, 9, 9},
                                         CasoInterpola{5, 3, 3, 7, 9, 7}));      // x1 = x2 gives y1

// senzaMigliaia tells the reader to take out the thousands separators first; numero is the
// expected verdict.
struct CasoNumero {
    const char *testo;
    bool senzaMigliaia;
    bool numero;
};

class VerificaNumeroItalianoTest : public testing::TestWithParam<CasoNumero> {};

TEST_P(VerificaNumeroItalianoTest, FollowsTheProgramFormat)
{
    const CasoNumero &c = GetParam();
    EXPECT_EQ(VerificaNumero(QString::fromUtf8(c.testo), c.senzaMigliaia), c.numero) << '"' << c.testo << '"';
}

// "1.200,50" passes only with thousands separators taken out, and "1.5" fails because the point is
// not the decimal separator here. Spaces around the number are accepted but not inside it, digits
// may be missing before the comma, and an exponent needs digits. "1e400" is well formed but too
// large for a double, so it is refused.
INSTANTIATE_TEST_SUITE_P(Cases, VerificaNumeroItalianoTest,
                         testing::Values(CasoNumero{"1,5", false, true}, CasoNumero{"1.5", false, false},
                                         CasoNumero{"1.200,50", false, false}, CasoNumero{"1.200,50", true, true},
                                         CasoNumero{"-,5", false, true}, CasoNumero{"+3", false, true},
                                         CasoNumero{" 12 ", false, true}, CasoNumero{"1e3", false, true},
                                         CasoNumero{"2,5E-2", false, true}, CasoNumero{"", false, false},
                                         CasoNumero{"   ", false, false}, CasoNumero{"abc", false, false},
                                         CasoNumero{"1,2,3", false, false}, CasoNumero{"12a", false, false},
                                         CasoNumero{"1e", false, false}, CasoNumero{"-", false, false},
                                         CasoNumero{",", false, false}, CasoNumero{"1e400", false, false},
                                         CasoNumero{"1 000", false, false}));

TEST(TestoInNumero, ReadsItalianNumbers)
{
    // 1200.5 and -0.25 are exact in binary, so plain equality works. Refused text gives nullopt,
    // which keeps it distinct from a valid zero.
    EXPECT_EQ(TestoInNumero(QStringLiteral("1.200,50"), true), 1200.5);
    EXPECT_EQ(TestoInNumero(QStringLiteral("-0,25")), -0.25);
    EXPECT_EQ(TestoInNumero(QStringLiteral("1.200,50")), std::nullopt);
}

TEST(TestoInNumero, FollowsAPointFormat)
{
    // With the separators swapped, the comma only groups digits: "1,25" is refused without
    // removal, while "1,200.5" is read as 1200.5 with it.
    FormatoNumeriTemporaneo formato(u'.', u',');
    EXPECT_EQ(TestoInNumero(QStringLiteral("1.25")), 1.25);
    EXPECT_FALSE(VerificaNumero(QStringLiteral("1,25"), false));
    EXPECT_EQ(TestoInNumero(QStringLiteral("1,200.5"), true), 1200.5);
}

} // namespace
