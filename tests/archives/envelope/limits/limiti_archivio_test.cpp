// The winter-index limits of the 311/2006 regime as the shared archives that the build writes
// carry them, read through the look-up of the verifications. Expected values: the columns of
// Tables 1.1-1.3 of Annex C (data/archivi/sorgenti/README.md), interpolated by hand as the act
// says, in straight lines between the columns and between S/V 0.2 and 0.9.

#include "archives/envelope/limits/limite_ep_zona_climatica.h"

#include "platform/os/program_settings.h"

#include <gtest/gtest.h>

namespace {

class LimiteEPArchivioCostruito : public testing::Test {
protected:
    void SetUp() override
    {
        precedenti = os::programSettings();
        os::ProgramSettings s = precedenti;
        s.SystemPath2015 = qEnvironmentVariable("QV_RADICE_ARCHIVI");
        os::setProgramSettings(s);
    }
    void TearDown() override { os::setProgramSettings(precedenti); }
    os::ProgramSettings precedenti;
};

TEST_F(LimiteEPArchivioCostruito, ResidentialLimitsOfTheActByDegreeDaysShapeAndPeriod)
{
    struct Caso {
        const char *nome;
        int gg;
        double s;  // envelope over a volume of 1000 m³
        QDate data;
        double atteso;
    };
    const QDate d2010(2012, 3, 1), d2008(2008, 6, 1), d2006(2007, 5, 1);
    const Caso casi[] = {
        // Florence, 1821 degree days, S/V 0.5, from 2010: zone D between 1401 GG (21.3; 68) and
        // 2100 GG (34; 88): 28.9309 at S/V 0.2 and 80.0172 at 0.9, three sevenths of the way
        {"D 1821 GG S/V 0,5 (2010)", 1821, 500, d2010, 50.83},
        // zone E from 2008, 2500 GG, S/V 0.2: 37 + (52 - 37) x 399 / 899
        {"E 2500 GG S/V 0,2 (2008)", 2500, 200, d2008, 43.66},
        // zone C from 2010, 1200 GG, S/V 0.2 and 0.9: 12.8 + 8.5 x 299 / 499, 48 + 20 x 299 / 499
        {"C 1200 GG S/V 0,2 (2010)", 1200, 200, d2010, 17.89},
        {"C 1200 GG S/V 0,9 (2010)", 1200, 900, d2010, 59.98},
        // the columns themselves, on each side of the zones' bounds
        {"A 600 GG", 600, 200, d2010, 8.5},       {"B 601 GG", 601, 200, d2010, 8.5},
        {"B 900 GG", 900, 200, d2010, 12.8},      {"C 901 GG", 901, 200, d2010, 12.8},
        {"D 2100 GG S/V 0,9", 2100, 900, d2010, 88},
        {"E 3000 GG", 3000, 200, d2010, 46.8},    {"F 3001 GG", 3001, 200, d2010, 46.8},
        {"F 4200 GG S/V 1", 4200, 1000, d2010, 116},
        {"E 2101 GG S/V 0,9 (2006)", 2101, 900, d2006, 110},
        {"E 3000 GG S/V 0,2 (2006)", 3000, 200, d2006, 55},
        // the 2008 values hold until 31/12/2009, the 2010 ones from 1/1/2010
        {"F 3500 GG 31/12/2009", 3500, 200, QDate(2009, 12, 31), 52},
        {"F 3500 GG 1/1/2010", 3500, 200, QDate(2010, 1, 1), 46.8},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(LimiteEPZonaClimatica(c.gg, QStringLiteral("E1"), QString(), c.s, 1000, c.data, false), c.atteso)
            << c.nome;
}

TEST_F(LimiteEPArchivioCostruito, TablesWithoutACopyGiveNoLimit)
{
    // Tables 2.1-2.3 (the other buildings) and the tax-deduction table ship without rows
    EXPECT_DOUBLE_EQ(LimiteEPZonaClimatica(2100, QStringLiteral("TUTTI"), QString(), 200, 1000, QDate(2012, 3, 1), false), -1);
    EXPECT_DOUBLE_EQ(LimiteEPZonaClimatica(2100, QStringLiteral("E1"), QString(), 200, 1000, QDate(2012, 3, 1), true), -1);
}

} // namespace
