/*
 * Checks how numbers become display text: grouping and decimals, amounts with euro, percent and
 * sign, and the removal of trailing decimal zeros. The separators come from a program-wide format,
 * Italian in these tests unless FormatoNumeriTemporaneo replaces it for the length of a scope.
 */
#include "common/number_text.h"
#include "common/number_format_guard.h"

#include <gtest/gtest.h>

namespace {

struct CasoFormato {
    double valore;
    int decimali;
    const char *atteso;
};

class FormattaNumeroTest : public testing::TestWithParam<CasoFormato> {};

TEST_P(FormattaNumeroTest, WritesTheItalianWay)
{
    const CasoFormato &c = GetParam();
    EXPECT_EQ(FormattaNumero(c.valore, c.decimali), QString::fromUtf8(c.atteso));
}

// Rounding takes halves away from zero as written in decimal, so 2.675 gives "2,68" although its
// binary value lies slightly below. The carry in 999.995 must create a new group, and -0.004 must
// lose its minus sign once it rounds to zero. 1e20 exceeds a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Cases, FormattaNumeroTest,
                         testing::Values(CasoFormato{1234.5, 2, "1.234,50"}, CasoFormato{1200, 2, "1.200,00"},
                                         CasoFormato{2.675, 2, "2,68"}, CasoFormato{-2.675, 2, "-2,68"},
                                         CasoFormato{-1234567.891, 2, "-1.234.567,89"},
                                         CasoFormato{999.995, 2, "1.000,00"}, CasoFormato{0.005, 2, "0,01"},
                                         CasoFormato{-0.004, 2, "0,00"}, CasoFormato{0, 0, "0"},
                                         CasoFormato{0, 3, "0,000"}, CasoFormato{123, 0, "123"},
                                         CasoFormato{0.5, 0, "1"}, CasoFormato{123456, 0, "123.456"},
                                         CasoFormato{0.1, 8, "0,10000000"}, CasoFormato{1e-7, 8, "0,00000010"},
                                         CasoFormato{1e20, 0, "100.000.000.000.000.000.000"}));

TEST(FormattaNumero, FollowsAPointFormat)
{
    // The guard must stay a named local: its destructor puts back the Italian separators that the
    // other tests rely on.
    FormatoNumeriTemporaneo formato(u'.', u',');
    EXPECT_EQ(FormattaNumero(1234567.5, 2), QStringLiteral("1,234,567.50"));
}

TEST(FormattaImportoTesto, ZeroIsEmptyWhateverTheFlags)
{
    // The three low bits of the counter drive the three switches, so 0 to 7 covers every
    // combination.
    for (int flags = 0; flags < 8; ++flags)
        EXPECT_EQ(FormattaImportoTesto(18, 2, flags & 1, flags & 2, 0.0, flags & 4), QString()) << flags;
}

TEST(FormattaImportoTesto, PutsEuroPercentAndSign)
{
    // The switches put the euro sign in front, the percent sign behind and an explicit sign before
    // the digits. That sign stands apart from the number and after the euro sign, as in "€ +
    // 12,50". The first argument, 18, does not pad these shorter results.
    EXPECT_EQ(FormattaImportoTesto(18, 2, false, false, 1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(FormattaImportoTesto(18, 2, true, true, 1234.5), QStringLiteral("€ 1.234,50 %"));
    EXPECT_EQ(FormattaImportoTesto(18, 0, false, true, 12.5), QStringLiteral("13 %"));
    EXPECT_EQ(FormattaImportoTesto(18, 2, false, false, -12.5, true), QStringLiteral("- 12,50"));
    EXPECT_EQ(FormattaImportoTesto(18, 2, true, false, 12.5, true), QStringLiteral("€ + 12,50"));
}

struct CasoZeri {
    const char *testo;
    const char *atteso;
};

class TogliZeriDecimaliTest : public testing::TestWithParam<CasoZeri> {};

TEST_P(TogliZeriDecimaliTest, DropsTrailingZerosAndSeparator)
{
    const CasoZeri &c = GetParam();
    EXPECT_EQ(TogliZeriDecimali(QString::fromUtf8(c.testo)), QString::fromUtf8(c.atteso));
}

// Zeros are dropped only behind a decimal separator, so "100" and "000" stay whole.
// "1.200,00000000" loses its zeros and the comma, and removal stops there, keeping the zeros of
// 1.200. A decimal point is handled too.
INSTANTIATE_TEST_SUITE_P(Cases, TogliZeriDecimaliTest,
                         testing::Values(CasoZeri{"12,50000000", "12,5"}, CasoZeri{"3,00000000", "3"},
                                         CasoZeri{"0,00000000", "0"}, CasoZeri{"1.200,00000000", "1.200"},
                                         CasoZeri{"12.50000000", "12.5"}, CasoZeri{"-0,01000000", "-0,01"},
                                         CasoZeri{"000", "000"}, CasoZeri{"100", "100"}, CasoZeri{"", ""}));

} // namespace
