// The renovation limits and the H'T limits as the shared archives that the build writes carry
// them, read through the look-ups of the verifications. Expected values: the tables of the act
// as its copies give them (data/archivi/README.md), zone by zone.

#include "calc/verification/confronto_riferimento_2015.h"
#include "calc/verification/limiti_trasmittanza.h"
#include "platform/os/program_settings.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

class LimitiArchivioCostruito : public testing::Test {
protected:
    void SetUp() override
    {
        os::ProgramSettings s;
        s.SystemPath2015 = QStringLiteral(QV_RADICE_ARCHIVI);
        os::setProgramSettings(s);
    }
    void TearDown() override { os::setProgramSettings({}); }
};

struct LimiteZona {
    int tabella;
    const char *zona;
    double u2015, u2021;
};

TEST_F(LimitiArchivioCostruito, RenovationLimitsByZoneAndPeriod)
{
    const LimiteZona casi[] = {
        // walls, roofs, floors, windows; zones A and B share the act's column
        {1, "A", 0.45, 0.40}, {1, "B", 0.45, 0.40}, {1, "C", 0.40, 0.36}, {1, "D", 0.36, 0.32}, {1, "E", 0.30, 0.28},
        {1, "F", 0.28, 0.26}, {2, "A", 0.34, 0.32}, {2, "B", 0.34, 0.32}, {2, "C", 0.34, 0.32}, {2, "D", 0.28, 0.26},
        {2, "E", 0.26, 0.24}, {2, "F", 0.24, 0.22}, {3, "A", 0.48, 0.42}, {3, "B", 0.48, 0.42}, {3, "C", 0.42, 0.38},
        {3, "D", 0.36, 0.32}, {3, "E", 0.31, 0.29}, {3, "F", 0.30, 0.28}, {4, "A", 3.20, 3.00}, {4, "B", 3.20, 3.00},
        {4, "C", 2.40, 2.00}, {4, "D", 2.10, 1.80}, {4, "E", 1.90, 1.40}, {4, "F", 1.70, 1.00},
    };
    for (const LimiteZona &c : casi) {
        SCOPED_TRACE(testing::Message() << c.tabella << " " << c.zona);
        const QString zona = QLatin1String(c.zona);
        // private buildings switch on 1 January 2021, public ones on 1 January 2019
        EXPECT_DOUBLE_EQ(LeggiTrasmittanzaLimite2015(c.tabella, zona, false, QDate(2020, 12, 31)), c.u2015);
        EXPECT_DOUBLE_EQ(LeggiTrasmittanzaLimite2015(c.tabella, zona, false, QDate(2021, 1, 1)), c.u2021);
        EXPECT_DOUBLE_EQ(LeggiTrasmittanzaLimite2015(c.tabella, zona, true, QDate(2018, 12, 31)), c.u2015);
        EXPECT_DOUBLE_EQ(LeggiTrasmittanzaLimite2015(c.tabella, zona, true, QDate(2019, 1, 2)), c.u2021);
    }
    EXPECT_DOUBLE_EQ(LeggiTrasmittanzaLimite2015(5, QStringLiteral("E"), false, QDate(2016, 1, 1)), 0);  // glass
}

struct LimiteHt {
    const char *zona;
    double sv07, sv04, sotto04;  // S/V >= 0.7; 0.4 <= S/V < 0.7; S/V < 0.4
    double ampliamenti;          // extensions and second-level renovations
};

TEST_F(LimitiArchivioCostruito, HtLimitsByZoneAndShapeFactor)
{
    const LimiteHt casi[] = {
        {"A", 0.58, 0.63, 0.80, 0.73}, {"B", 0.58, 0.63, 0.80, 0.73}, {"C", 0.55, 0.60, 0.80, 0.70},
        {"D", 0.53, 0.58, 0.80, 0.68}, {"E", 0.50, 0.55, 0.75, 0.65}, {"F", 0.48, 0.53, 0.70, 0.62},
    };
    for (const LimiteHt &c : casi) {
        SCOPED_TRACE(c.zona);
        const QString zona = QLatin1String(c.zona);
        for (const char *lavori : {"11", "14"}) {
            EXPECT_DOUBLE_EQ(LeggiCoefficienteHtLimite(zona, QLatin1String(lavori), 0.95), c.sv07);
            EXPECT_DOUBLE_EQ(LeggiCoefficienteHtLimite(zona, QLatin1String(lavori), 0.7), c.sv07);
            EXPECT_DOUBLE_EQ(LeggiCoefficienteHtLimite(zona, QLatin1String(lavori), 0.69), c.sv04);
            EXPECT_DOUBLE_EQ(LeggiCoefficienteHtLimite(zona, QLatin1String(lavori), 0.4), c.sv04);
            EXPECT_DOUBLE_EQ(LeggiCoefficienteHtLimite(zona, QLatin1String(lavori), 0.39), c.sotto04);
        }
        // second-level renovations and extensions have their own row, whatever S/V
        for (const char *lavori : {"12", "13", "15"})
            for (double sv : {0.2, 0.5, 0.9})
                EXPECT_DOUBLE_EQ(LeggiCoefficienteHtLimite(zona, QLatin1String(lavori), sv), c.ampliamenti);
    }
    EXPECT_DOUBLE_EQ(LeggiCoefficienteHtLimite(QStringLiteral("G"), QStringLiteral("11"), 0.5), -1);
}

} // namespace
