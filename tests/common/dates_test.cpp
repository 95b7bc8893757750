#include "common/dates.h"

#include <gtest/gtest.h>

namespace {

TEST(FormattaDataEstesa, DayMonthNameYear)
{
    EXPECT_EQ(FormattaDataEstesa(QDate(2015, 3, 5)), QStringLiteral("5 marzo 2015"));
    EXPECT_EQ(FormattaDataEstesa(QDate(2015, 1, 1)), QStringLiteral("1 gennaio 2015"));
    EXPECT_EQ(FormattaDataEstesa(QDate(2020, 12, 31)), QStringLiteral("31 dicembre 2020"));
    EXPECT_EQ(FormattaDataEstesaOVuota(QDate(2015, 8, 15)), QStringLiteral("15 agosto 2015"));
    EXPECT_EQ(FormattaDataEstesaOVuota(QDate()), QString());
}

struct CasoMesi {
    QDate inizio, fine;
    int atteso;
};

class ContaMesiTraDateTest : public testing::TestWithParam<CasoMesi> {};

TEST_P(ContaMesiTraDateTest, BothMonthsIncludedOverTheYearEnd)
{
    const CasoMesi &c = GetParam();
    EXPECT_EQ(ContaMesiTraDate(c.inizio, c.fine), c.atteso) << c.inizio.toString().toStdString() << " - "
                                                            << c.fine.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ContaMesiTraDateTest,
                         testing::Values(CasoMesi{QDate(2015, 10, 15), QDate(2016, 4, 15), 7},
                                         CasoMesi{QDate(2015, 11, 1), QDate(2016, 3, 31), 5},
                                         CasoMesi{QDate(2015, 3, 1), QDate(2015, 11, 30), 9},
                                         CasoMesi{QDate(2015, 12, 1), QDate(2016, 1, 31), 2},
                                         CasoMesi{QDate(2015, 1, 1), QDate(2015, 12, 31), 12},
                                         CasoMesi{QDate(2015, 6, 1), QDate(2015, 6, 30), 1},
                                         // only the months count, not the years
                                         CasoMesi{QDate(2015, 6, 1), QDate(2017, 6, 30), 1},
                                         CasoMesi{QDate(), QDate(2015, 6, 30), 0}));

} // namespace
