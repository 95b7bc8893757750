/*
 * Checks the month tables and the functions that turn a number into an Italian month name, find a
 * month in a text and count the days in part of a month. The tables are indexed from 0, while
 * NomeMese takes 1 to 12 and NumeroMeseDaTesto gives two digits from "01" to "12". Input that
 * names no month leaves an output argument untouched or gives a neutral result.
 */
#include "common/months.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(MesiAbbreviati, CalendarOrderAndLengths)
{
    const char *attese[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
    for (int m = 0; m < 12; ++m)
        EXPECT_STREQ(MesiAbbreviati[size_t(m)], attese[m]);
    // Index 1 is February. With 28 days there and a total of 365, the table describes a common
    // year and leaves leap years out.
    EXPECT_EQ(LunghezzeMesi[1], 28);
    EXPECT_EQ(std::accumulate(LunghezzeMesi.begin(), LunghezzeMesi.end(), 0), 365);
}

TEST(NomeMese, ItalianNamesAndOtherNumbersLeaveTheText)
{
    const char *attesi[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                            "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(NomeMese(m), QString::fromLatin1(attesi[m - 1]));
    // 0 and 13 lie just outside the valid range. The overload with an output argument must not
    // write to it in these cases, so callers can preset a default.
    for (int m : {0, 13, -1}) {
        QString testo = QStringLiteral("invariato");
        NomeMese(m, testo);
        EXPECT_EQ(testo, QStringLiteral("invariato"));
    }
}

struct CasoNumeroMese {
    const char *testo;
    const char *atteso;
};

class NumeroMeseDaTestoTest : public testing::TestWithParam<CasoNumeroMese> {};

TEST_P(NumeroMeseDaTestoTest, LastMonthInCalendarOrderWins)
{
    const CasoNumeroMese &c = GetParam();
    EXPECT_EQ(NumeroMeseDaTesto(QString::fromUtf8(c.testo)), QString::fromUtf8(c.atteso));
}

// The search ignores case and finds the abbreviation anywhere in the text, as in
// "TEMPERATURA_nov". With two months present the later one in the year is returned: "GEN e DIC"
// gives "12".
INSTANTIATE_TEST_SUITE_P(Cases, NumeroMeseDaTestoTest,
                         testing::Values(CasoNumeroMese{"luglio", "07"}, CasoNumeroMese{"GEN", "01"},
                                         CasoNumeroMese{"TEMPERATURA_nov", "11"},
                                         CasoNumeroMese{"settembre", "09"},  // holds no other abbreviation
                                         CasoNumeroMese{"GEN e DIC", "12"}, CasoNumeroMese{"dicembre", "12"},
                                         CasoNumeroMese{"xyz", ""}, CasoNumeroMese{"", ""}));

TEST(NumeroMeseDaTesto, LeavesTheResultWhenNoMonthIsFound)
{
    // Unlike the one-argument form, which returns an empty text when nothing matches, this
    // overload keeps the previous value.
    QString risultato = QStringLiteral("05");
    NumeroMeseDaTesto(QStringLiteral("nessuno"), risultato);
    EXPECT_EQ(risultato, QStringLiteral("05"));
    NumeroMeseDaTesto(QStringLiteral("ottobre"), risultato);
    EXPECT_EQ(risultato, QStringLiteral("10"));
}

// With daInizio true the count runs from day 1 to giorno, otherwise from giorno to the end of the
// month; both ends are included.
struct CasoGiorni {
    const char *mese;
    int giorno;
    bool daInizio;
    int atteso;
};

class ContaGiorniMeseTest : public testing::TestWithParam<CasoGiorni> {};

TEST_P(ContaGiorniMeseTest, CountsFromStartOrToEnd)
{
    const CasoGiorni &c = GetParam();
    EXPECT_EQ(ContaGiorniMese(QString::fromLatin1(c.mese), c.giorno, c.daInizio), c.atteso);
}

// FEB from day 10 gives 28 - 10 + 1 = 19, and GEN from day 31 still counts that day, giving 1. An
// abbreviation that is not matched exactly gives 1 in either direction.
INSTANTIATE_TEST_SUITE_P(Cases, ContaGiorniMeseTest,
                         testing::Values(CasoGiorni{"FEB", 10, false, 19}, CasoGiorni{"OTT", 15, true, 15},
                                         CasoGiorni{"DIC", 1, false, 31}, CasoGiorni{"GEN", 31, false, 1},
                                         CasoGiorni{"APR", 15, false, 16},
                                         CasoGiorni{"Gen", 5, false, 1},   // exact comparison
                                         CasoGiorni{"XYZ", 5, true, 1}));

} // namespace
