// The renovation limits, the H'T limits and the national transmittance limits as the shared archives that the build writes carry
// them, read through the look-ups of the verifications. Expected values: the tables of the act
// as its copies give them (data/archivi/README.md), zone by zone.

#include "calc/verification/confronto_riferimento_2015.h"
#include "calc/verification/limiti_trasmittanza.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/schema/dati.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LimitiArchivioCostruito : public testing::Test {
protected:
    void SetUp() override
    {
        os::ProgramSettings s;
        s.SystemPath2015 = qEnvironmentVariable("QV_RADICE_ARCHIVI");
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


// The national limits of a project with the given zone, date and tax-deduction switch, on the
// built archive: the regime follows the date (59/2009 before October 2015, 2015 after).
class LimitiNazionaliArchivioCostruito : public LimitiArchivioCostruito {
protected:
    void SetUp() override
    {
        LimitiArchivioCostruito::SetUp();
        schema::CreaTabellaDATI(progetto.path(), false);
        dati.setDatabase(db::Database::openFolder(progetto.path()));
        dati.setTableName(QStringLiteral("DATI"));
        dati.open();
        if (dati.eof()) {
            dati.append();
            dati.post();
        }
    }
    double limite(const char *zona, const QDate &data, bool fiscali, int codice)
    {
        dati.edit();
        dati.field(QStringLiteral("ZONACLIMA")).setString(QLatin1String(zona));
        dati.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(data);
        dati.field(QStringLiteral("USALIMITIFISCALI")).setBool(fiscali);
        dati.field(QStringLiteral("LEGGIREGIONALI")).setBool(false);
        dati.post();
        return LeggiTrasmittanzaLimite(dati, codice);
    }
    QTemporaryDir progetto;
    db::Table dati;
};

struct LimitiFiscaliZona {
    const char *zona;
    double pareti, coperture, infissi, pavimenti, vetri2010;
};

TEST_F(LimitiNazionaliArchivioCostruito, TaxDeductionLimitsAndGlassByZone)
{
    // DM 26/01/2010 for the tax deduction; the glass of Table 4b from 1 July 2010
    const LimitiFiscaliZona casi[] = {
        {"A", 0.54, 0.32, 3.7, 0.60, 3.7}, {"B", 0.41, 0.32, 2.4, 0.46, 2.7}, {"C", 0.34, 0.32, 2.1, 0.40, 2.1},
        {"D", 0.29, 0.26, 2.0, 0.34, 1.9}, {"E", 0.27, 0.24, 1.8, 0.30, 1.7}, {"F", 0.26, 0.23, 1.6, 0.28, 1.3},
    };
    for (const LimitiFiscaliZona &c : casi) {
        SCOPED_TRACE(c.zona);
        // the 59/2009 regime from 2010 and the 2015 regime read the same tax-deduction column
        for (const QDate &data : {QDate(2010, 3, 15), QDate(2016, 5, 1)}) {
            EXPECT_DOUBLE_EQ(limite(c.zona, data, true, LimitePareti), c.pareti);
            EXPECT_DOUBLE_EQ(limite(c.zona, data, true, LimiteCoperture), c.coperture);
            EXPECT_DOUBLE_EQ(limite(c.zona, data, true, LimiteInfissi), c.infissi);
            EXPECT_DOUBLE_EQ(limite(c.zona, data, true, LimitePavimenti), c.pavimenti);
        }
        EXPECT_DOUBLE_EQ(limite(c.zona, QDate(2010, 7, 1), false, LimiteVetri), c.vetri2010);
        // the glass's period values, the walls of 2010 without the deduction
        const double vetri2008[] = {4.5, 3.4, 2.3, 2.1, 1.9, 1.7}, pareti2010[] = {0.62, 0.48, 0.40, 0.36, 0.34, 0.33};
        const size_t i = size_t(c.zona[0] - 'A');
        EXPECT_DOUBLE_EQ(limite(c.zona, QDate(2010, 6, 30), false, LimiteVetri), vetri2008[i]);
        EXPECT_DOUBLE_EQ(limite(c.zona, QDate(2010, 3, 15), false, LimitePareti), pareti2010[i]);
        // a value no copy gives reads as a missing limit (-1), never as "no limit" (0): the
        // glass for the deduction
        EXPECT_DOUBLE_EQ(limite(c.zona, QDate(2016, 5, 1), true, LimiteVetri), -1);
    }
}

// Annex C of D.Lgs. 192/2005 as amended in 2006, zone D, in its three periods (from 1 January
// 2006, 2008 and 2010; the glass switches on 1 July of 2008 and 2010): the maintainers'
// transcription that the archive ships.
TEST_F(LimitiNazionaliArchivioCostruito, AnnexCPeriodsOfZoneD)
{
    struct Periodo {
        QDate data;
        double pareti, coperture, pavimenti, infissi, vetri;
    };
    const Periodo casi[] = {
        {QDate(2006, 1, 1), 0.50, 0.46, 0.46, 3.1, 2.6},   {QDate(2007, 6, 1), 0.50, 0.46, 0.46, 3.1, 2.6},
        {QDate(2008, 6, 1), 0.40, 0.35, 0.41, 2.8, 2.6},   {QDate(2008, 7, 1), 0.40, 0.35, 0.41, 2.8, 2.1},
        {QDate(2009, 12, 31), 0.40, 0.35, 0.41, 2.8, 2.1}, {QDate(2010, 3, 15), 0.36, 0.32, 0.36, 2.4, 2.1},
        {QDate(2010, 7, 1), 0.36, 0.32, 0.36, 2.4, 1.9},
    };
    for (const Periodo &c : casi) {
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(limite("D", c.data, false, LimitePareti), c.pareti);
        EXPECT_DOUBLE_EQ(limite("D", c.data, false, LimiteCoperture), c.coperture);
        EXPECT_DOUBLE_EQ(limite("D", c.data, false, LimitePavimenti), c.pavimenti);
        EXPECT_DOUBLE_EQ(limite("D", c.data, false, LimiteInfissi), c.infissi);
        EXPECT_DOUBLE_EQ(limite("D", c.data, false, LimiteVetri), c.vetri);
    }
}

} // namespace
