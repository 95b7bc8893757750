/*
 * Checks that a date is written as day without leading zero, Italian month name in lower case and
 * year.
 */
#include "common/dates.h"

#include <gtest/gtest.h>

namespace {

TEST(FormattaDataEstesa, DayMonthNameYear)
{
    EXPECT_EQ(FormattaDataEstesa(QDate(2015, 3, 5)), QStringLiteral("5 marzo 2015"));
    EXPECT_EQ(FormattaDataEstesa(QDate(2015, 1, 1)), QStringLiteral("1 gennaio 2015"));
    EXPECT_EQ(FormattaDataEstesa(QDate(2020, 12, 31)), QStringLiteral("31 dicembre 2020"));
    EXPECT_EQ(FormattaDataEstesaOVuota(QDate(2015, 8, 15)), QStringLiteral("15 agosto 2015"));
    // An invalid date gives an empty text here.
    EXPECT_EQ(FormattaDataEstesaOVuota(QDate()), QString());
}

} // namespace
