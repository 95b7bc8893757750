/*
 * Checks the geographic helpers (degrees, distances, wind zone factors) and the calendar
 * arithmetic that turns heated and cooled days per month into season dates. For the dates, the
 * month names, month lengths and days are parallel lists that begin with the first month of the
 * season, and a separate count tells how many entries belong to it. The first entry gives the
 * start day, the last one within the count gives the end day.
 */
#include "common/physics/geografia.h"
#include "common/physics/stagioni.h"

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

namespace {

constexpr double rad = std::numbers::pi / 180.0;

TEST(Geografia, DecimalDegrees)
{
    // 45 + 30 / 60 + 36 / 3600 = 45.51.
    EXPECT_DOUBLE_EQ(ConvertiGradiDecimali(45, 30, 36), 45.51);
    EXPECT_DOUBLE_EQ(ConvertiGradiDecimali(9, 0, 0), 9.0);
}

TEST(Geografia, GreatCircleDistance)
{
    // identical points: the cosine may round above 1, the distance must still be 0
    for (double lat : {45.0, 45.51, 12.3456789, 89.9})
        EXPECT_EQ(DistanzaSferica(lat * rad, 9.19 * rad, lat * rad, 9.19 * rad), 0.0) << lat;
    // One degree of longitude shrinks with the cosine of the latitude: about 111.2 km at the
    // equator, 78.6 km at 45 degrees.
    EXPECT_NEAR(DistanzaSferica(45 * rad, 9 * rad, 45 * rad, 10 * rad), 78.6, 0.1);
    // a quarter of the meridian
    EXPECT_NEAR(DistanzaSferica(0, 0, 90 * rad, 0), kRaggioTerrestre * std::numbers::pi / 2, 1e-9);
}

TEST(Geografia, WindZoneFactorTable)
{
    // Rows are the station's zone and columns the zone of the place, while the function takes the
    // place first. Place 3 with station 1 is therefore atteso[0][2] = 2.78.
    const double atteso[4][4] = {{1, 1.78, 2.78, 4}, {0.562, 1, 1.56, 2.25}, {0.36, 0.64, 1, 1.44},
                                 {0.25, 0.445, 0.694, 1}};
    for (int stazione = 1; stazione <= 4; ++stazione)
        for (int luogo = 1; luogo <= 4; ++luogo)
            EXPECT_DOUBLE_EQ(FattoreZonaVento(luogo, stazione), atteso[stazione - 1][luogo - 1])
                << luogo << " " << stazione;
    EXPECT_DOUBLE_EQ(FattoreZonaVento(3, 1), 2.78);
    EXPECT_DOUBLE_EQ(FattoreZonaVento(7, 2), 2.25);  // 7 counts as 4
    EXPECT_DOUBLE_EQ(FattoreZonaVento(0, -1), 1.0);  // both count as 4
}

struct CasoMesi {
    QDate inizio, fine;
    int atteso;
};

class ContaMesiTest : public testing::TestWithParam<CasoMesi> {};

// Counts the calendar months touched, both ends included, whatever the days: 20 November to 10
// February is 4, and 1 to 31 March is 1.
TEST_P(ContaMesiTest, ForwardOverTheYearEnd)
{
    const CasoMesi &c = GetParam();
    EXPECT_EQ(ContaMesiTraDate(c.inizio, c.fine), c.atteso) << qPrintable(c.inizio.toString(Qt::ISODate)) << " " << qPrintable(c.fine.toString(Qt::ISODate));
}

INSTANTIATE_TEST_SUITE_P(Casi, ContaMesiTest,
                         testing::Values(CasoMesi{{2015, 10, 15}, {2016, 4, 15}, 7},
                                         CasoMesi{{2015, 4, 15}, {2015, 10, 15}, 7},
                                         CasoMesi{{2015, 3, 1}, {2015, 3, 31}, 1},
                                         CasoMesi{{2015, 11, 20}, {2016, 2, 10}, 4},
                                         CasoMesi{{2015, 12, 1}, {2016, 1, 1}, 2},
                                         CasoMesi{{2015, 2, 1}, {2016, 1, 1}, 12},
                                         CasoMesi{{2015, 6, 1}, {2015, 9, 30}, 4}));

// Each list of names goes with the list of lengths below it, index by index, so a change to one
// needs the same change to the other.
const QStringList kRiscaldamento = {"OTT", "NOV", "DIC", "GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET"};
const QList<int> kLunghezzeRisc = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
const QStringList kRaffrescamento = {"GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC", "GEN", "FEB", "MAR", "APR", "MAG"};
const QList<int> kLunghezzeRaff = {30, 31, 31, 30, 31, 30, 31, 31, 28, 31, 30, 31};

TEST(DateStagioni, HeatingOverTheYearEnd)
{
    const QList<int> giorniR = {17, 30, 31, 31, 28, 31, 15, 0, 0, 0, 0, 0};
    const QList<int> giorniF = {10, 31, 31, 12, 0, 0, 0, 0, 0, 0, 0, 0};
    // After the year come the numbers of heating and cooling months, 7 and 4, which pick the last
    // entry: index 6 is April, index 3 September.
    const DateStagioniCalcolo d = CalcolaDateStagioniCalcolo(2024, 7, 4, kRiscaldamento, kRaffrescamento,
                                                             kLunghezzeRisc, kLunghezzeRaff, giorniR, giorniF);
    // Heated days are taken from the end of the first month: 31 - 17 + 1 = 15.
    EXPECT_EQ(d.inizioRiscaldamento, QDate(2024, 10, 15));
    // In the last month they run from the 1st, so 15 days end on the 15th; April comes before
    // October in the calendar, which moves the end to 2025.
    EXPECT_EQ(d.fineRiscaldamento, QDate(2025, 4, 15));
    // The same rule for June: 30 - 10 + 1 = 21.
    EXPECT_EQ(d.inizioRaffrescamento, QDate(2024, 6, 21));
    EXPECT_EQ(d.fineRaffrescamento, QDate(2024, 9, 12));
}

TEST(DateStagioni, EmptyEndMonthsKeepOrDefault)
{
    // no heating days at either end: the heating dates stay as they are,
    // the cooling season falls back to 1 July - 31 August
    const QList<int> giorniR = {0, 30, 31, 31, 28, 31, 0, 0, 0, 0, 0, 0};
    const QList<int> giorniF = {0, 31, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const DateStagioniCalcolo d = CalcolaDateStagioniCalcolo(2024, 7, 4, kRiscaldamento, kRaffrescamento,
                                                             kLunghezzeRisc, kLunghezzeRaff, giorniR, giorniF);
    EXPECT_FALSE(d.inizioRiscaldamento.has_value());
    EXPECT_FALSE(d.fineRiscaldamento.has_value());
    EXPECT_EQ(d.inizioRaffrescamento, QDate(2024, 7, 1));
    EXPECT_EQ(d.fineRaffrescamento, QDate(2024, 8, 31));

    // no season months at all: the same defaults, no out-of-range reads
    const DateStagioniCalcolo vuota = CalcolaDateStagioniCalcolo(2024, 0, 0, {}, {}, {}, {}, {}, {});
    EXPECT_FALSE(vuota.inizioRiscaldamento.has_value());
    EXPECT_EQ(vuota.inizioRaffrescamento, QDate(2024, 7, 1));
}

TEST(DateStagioni, SeasonWithinOneYearEndsInThatYear)
{
    const QStringList mesi = {"NOV", "DIC"};
    const DateStagioniCalcolo d =
        CalcolaDateStagioniCalcolo(2024, 2, 0, mesi, {}, {30, 31}, {}, {16, 31}, {});
    // 30 - 16 + 1 = 15; December follows November, so the year does not advance.
    EXPECT_EQ(d.inizioRiscaldamento, QDate(2024, 11, 15));
    EXPECT_EQ(d.fineRiscaldamento, QDate(2024, 12, 31));
}

TEST(DateStagioni, DayOutsideTheMonthIsAnError)
{
    // more heating days than the month has: day 0
    EXPECT_THROW(CalcolaDateStagioniCalcolo(2024, 1, 0, {"OTT"}, {}, {31}, {}, {32}, {}), std::invalid_argument);
    // an end day beyond the month's length
    EXPECT_THROW(CalcolaDateStagioniCalcolo(2024, 2, 0, {"OTT", "FEB"}, {}, {31, 28}, {}, {10, 30}, {}),
                 std::invalid_argument);
    // an unknown month abbreviation
    EXPECT_THROW(CalcolaDateStagioniCalcolo(2024, 1, 0, {"Ott"}, {}, {31}, {}, {10}, {}), std::invalid_argument);
}

TEST(DateStagioni, SempreFalso)
{
    EXPECT_FALSE(SempreFalso());
}

} // namespace
