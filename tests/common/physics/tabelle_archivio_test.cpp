/*
 * Checks the functions that read shading factors, province irradiation and pipe tables from
 * database tables. Each fixture fills its tables with values that follow a simple formula, so an
 * expected result can be worked by hand and a read from the wrong row, month or column shows. The
 * readers find the rows, then interpolate over angle, latitude, or diameter and temperature.
 * Shading reports a missing row through a flag, and irradiation reports missing data by returning
 * false.
 */
#include "common/physics/appendice_d.h"
#include "common/physics/canali.h"
#include "common/physics/irradiazione.h"
#include "tabelle_prova.h"

#include "common/months.h"

namespace {

using db::FieldType;

// APPENDICED1 with January and February rows at 0..40: value 1 - angle/100 - (lat-36)/1000
// for the S columns and 0.5 - angle/100 for DIFFUSA; APPENDICED2 at 0, 30, 45, 60 for January.
class AppendiceDTest : public TabelleProva {
protected:
    void SetUp() override
    {
        // Each of the five column groups gets a column for every even latitude from 36 to 46,
        // named like "SEO42"; the diffuse column has no latitude.
        std::vector<db::FieldDef> campi = {{"MESE", FieldType::Integer, 0, {}}, {"ANGOLO", FieldType::Integer, 0, {}}};
        for (int lat = 36; lat <= 46; lat += 2)
            for (const char *g : {"S", "EO", "SEO", "NEO", "N"})
                campi.push_back({QLatin1String(g) + QString::number(lat), FieldType::Float, 0, {}});
        campi.push_back({"DIFFUSA", FieldType::Float, 0, {}});
        for (const char *t : {"APPENDICED1", "APPENDICED2", "APPENDICED3"})
            db->createTable(t, campi, {{"MeseAngoloIndex", "MESE;ANGOLO", false, false, false}});
        // February is 0.1 below January in the S columns, so reading the wrong month changes the
        // result.
        for (int mese : {1, 2})
            for (int a : {0, 10, 20, 30, 40})
                scrivi("APPENDICED1", mese, a, mese == 1 ? 0.0 : 0.1);
        for (int a : {0, 30, 45, 60})
            scrivi("APPENDICED2", 1, a, 0.0);
        // These are pointers to the fixture's own tables, which stay closed until a reader needs
        // them.
        tabelle = {&d1, &d2, &d3};
    }

    // Fills only the S columns and DIFFUSA; the other groups stay empty. The shift applies to the
    // S columns alone.
    void scrivi(const char *tabella, int mese, int angolo, double spostamento)
    {
        // Uses its own handle so that the fixture's tables stay closed, which the tests check.
        db::Table t(db, tabella);
        t.open();
        t.append();
        t.field("MESE").setInteger(mese);
        t.field("ANGOLO").setInteger(angolo);
        for (int lat = 36; lat <= 46; lat += 2)
            t.field(QStringLiteral("S%1").arg(lat)).setDouble(1 - angolo / 100.0 - (lat - 36) / 1000.0 - spostamento);
        t.field("DIFFUSA").setDouble(0.5 - angolo / 100.0);
        t.post();
    }

    db::Table d1{db, "APPENDICED1"}, d2{db, "APPENDICED2"}, d3{db, "APPENDICED3"};
    TabelleAppendiceD tabelle;
};

TEST_F(AppendiceDTest, ReadsTheMonthAndInterpolates)
{
    EXPECT_EQ(LeggiFattoreOmbreAppendiceD(tabelle, "APPENDICED1", "SUD", 41, 30, 1, 0.0, true), 1.0);
    EXPECT_FALSE(d1.active());  // angle 0 opens nothing
    EXPECT_NEAR(LeggiFattoreOmbreAppendiceD(tabelle, "APPENDICED1", "SUD", 41, 30, 1, 25, true), 1 - 0.25 - 0.0055, 1e-12);
    EXPECT_TRUE(d1.active());
    // The reader also selects the month and angle index when it opens the table.
    EXPECT_EQ(d1.indexName(), "MeseAngoloIndex");
    // 25° and 41.5° give 0.7445 in January, less the shift of 0.1 in February: 0.6445.
    EXPECT_NEAR(LeggiFattoreOmbreAppendiceD(tabelle, "APPENDICED1", "SUD", 41, 30, 2, 25, true), 1 - 0.25 - 0.0055 - 0.1, 1e-12);
    // 45° is beyond the last obstruction row and is read at 40.
    EXPECT_NEAR(LeggiFattoreOmbreAppendiceD(tabelle, "APPENDICED1", "DIFFUSA", 41, 30, 1, 45, true), 0.5 - 0.40, 1e-12);
    // overhangs: 40° between the rows 30 and 45
    EXPECT_NEAR(LeggiFattoreOmbreAppendiceD(tabelle, "APPENDICED2", "PARETE INTERNA", 36, 0, 1, 40, false), 1 - 0.40, 1e-12);
    // a month the table lacks: no reduction, and the caller told
    bool mancante = false;
    // APPENDICED2 holds January rows only, so month 7 finds nothing.
    EXPECT_EQ(LeggiFattoreOmbreAppendiceD(tabelle, "APPENDICED2", "SUD", 36, 0, 7, 40, false, &mancante), 1.0);
    EXPECT_TRUE(mancante);
    // any other name reads D.3 (empty here)
    mancante = false;
    EXPECT_EQ(LeggiFattoreOmbreAppendiceD(tabelle, "ALTRO", "SUD", 36, 0, 1, 40, false, &mancante), 1.0);
    EXPECT_TRUE(mancante);
    // The open table proves that the unknown name was sent to D.3 and not rejected.
    EXPECT_TRUE(d3.active());
    // a table not given (the archives lack it): the same
    mancante = false;
    TabelleAppendiceD senza;
    EXPECT_EQ(LeggiFattoreOmbreAppendiceD(senza, "APPENDICED1", "SUD", 36, 0, 1, 20, true, &mancante), 1.0);
    EXPECT_TRUE(mancante);
}

class IrradiazioneTest : public TabelleProva {
protected:
    void SetUp() override
    {
        std::vector<db::FieldDef> campi = {{"SIGLA", FieldType::String, 2, {}}, {"LATITUDINEGRADI", FieldType::Integer, 0, {}},
                                           {"LATITUDINEPRIMI", FieldType::Integer, 0, {}}};
        for (const char *o : {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "ORIZ"})
            for (const char *m : MesiAbbreviati)
                campi.push_back({QStringLiteral("IRRADIAMENTO") + o + m, FieldType::Float, 0, {}});
        db->createTable("DATIPROVINCE", campi, {{"SiglaIndex", "SIGLA", false, false, false}});
        // The bases of 10 and 20 tell the provinces apart: November holds 21 in MI and 31 in BG.
        provincia("MI", 45, 28, 10);
        provincia("BG", 45, 42, 20);
        crea("DATICOMUNI", {"PROVINCIARIF1:S:2", "PROVINCIARIF2:S:2", "LATITUDINEGRADI:I", "LATITUDINEPRIMI:I", "ZONACLIMA:S:1"});
        // Provinces are looked up by their code, which this index covers.
        province.setIndexName("SiglaIndex");
        province.open();
        // zone E: October to April
        const int lunghezze[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const int riscaldati[] = {17, 30, 31, 31, 28, 31, 15, 0, 0, 0, 0, 0};
        for (int k = 0; k < 12; ++k) {
            const int m = (9 + k) % 12;
            // Slot 0 is October, since (9 + 0) % 12 = 9, and slot 3 is January. The heated days
            // are already in season order, while the lengths are in calendar order.
            mesi[k] = {MesiAbbreviati[m], lunghezze[m], riscaldati[k]};
        }
    }

    // every field of the province holds `base` plus its month number
    void provincia(const char *sigla, int gradi, int primi, double base)
    {
        db::Table t(db, "DATIPROVINCE");
        t.open();
        t.append();
        t.field("SIGLA").setString(sigla);
        t.field("LATITUDINEGRADI").setInteger(gradi);
        t.field("LATITUDINEPRIMI").setInteger(primi);
        for (const char *o : {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "ORIZ"})
            for (int m = 0; m < 12; ++m)
                t.field(QStringLiteral("IRRADIAMENTO") + o + MesiAbbreviati[m]).setDouble(base + m + 1);
        t.post();
    }

    // Adds a town and returns the table placed on it. The calculation takes the town from the
    // current row, so without the move to the last row a later call in the same test could use an
    // earlier town.
    db::Table &comune(const char *p1, const char *p2, int gradi, int primi)
    {
        riga("DATICOMUNI", {{"PROVINCIARIF1", p1}, {"PROVINCIARIF2", p2}, {"LATITUDINEGRADI", gradi},
                            {"LATITUDINEPRIMI", primi}, {"ZONACLIMA", "E"}});
        comuni.open();
        comuni.last();
        return comuni;
    }

    db::Table province{db, "DATIPROVINCE"}, comuni{db, "DATICOMUNI"};
    MesiStagioneIrradiazione mesi;
};

TEST_F(IrradiazioneTest, InterpolatedByLatitudeBetweenTheProvinces)
{
    IrradiazioneStagione r;
    // halfway between 45°28' and 45°42'
    ASSERT_TRUE(CalcolaIrradiazioneStagione(mesi, 7, "S", province, comune("MI", "BG", 45, 35), r));
    // The town lies midway, so the bases average to 15. October is a part month: 26 + (25 - 26) ×
    // 47 / 61, where 47 is its 17 heated days plus November's 30.
    EXPECT_DOUBLE_EQ(r.mensile[1], 15 + 11);  // November
    EXPECT_DOUBLE_EQ(r.mensile[0], 15 + 11 - 47 / 61.0);  // October weighted towards November
    // The horizontal values are those of the first and last season months, October and April, with
    // no part-month weighting.
    EXPECT_DOUBLE_EQ(r.orizzontalePrimo, 15 + 10);
    EXPECT_DOUBLE_EQ(r.orizzontaleUltimo, 15 + 4);
}

TEST_F(IrradiazioneTest, OneProvinceOrNone)
{
    IrradiazioneStagione r;
    // No field holds -1, so finding it again after the failed calls shows that they wrote nothing.
    r.mensile.fill(-1);
    // only the first province: its own values
    ASSERT_TRUE(CalcolaIrradiazioneStagione(mesi, 7, "N", province, comune("BG", "XX", 40, 0), r));
    // With a single province there is nothing to interpolate, and the town's latitude of 40° has
    // no effect.
    EXPECT_DOUBLE_EQ(r.mensile[3], 20 + 1);
    // no first province, or a bad orientation: nothing changes
    r.mensile.fill(-1);
    // The second province cannot stand in for the first, even when it exists.
    EXPECT_FALSE(CalcolaIrradiazioneStagione(mesi, 7, "S", province, comune("", "MI", 45, 0), r));
    EXPECT_FALSE(CalcolaIrradiazioneStagione(mesi, 7, "S", province, comune("XX", "MI", 45, 0), r));
    EXPECT_FALSE(CalcolaIrradiazioneStagione(mesi, 7, "Sud", province, comune("MI", "BG", 45, 0), r));
    EXPECT_EQ(r.mensile[3], -1);
}

class ProspettiTest : public TabelleProva {
protected:
    void SetUp() override
    {
        crea("PROSPETTIA10A13", {"PROSPETTO:I", "DIAMETRO:F", "ULINEARE:F", "COLONNA1:F", "COLONNA2:F", "COLONNA3:F",
                                 "COLONNA4:F", "COLONNA5:F"},
             {{{}, "PROSPETTO;DIAMETRO", true, true, false}});
        // written out of order; the primary index sorts them
        for (int p : {13, 10, 12, 11})
            for (double d : {0.4, 0.1, 0.2}) {
                // Each cell is table number + 100 × diameter + column temperature. That is linear
                // in both directions, so linear interpolation returns the formula exactly, and a
                // row from a neighbouring table would be off by at least 1. The fifth column stays
                // null where a table has only four temperatures.
                const std::vector<double> t = TemperatureColonneProspetto(p);
                riga("PROSPETTIA10A13", {{"PROSPETTO", p}, {"DIAMETRO", d}, {"COLONNA1", p + d * 100 + t[0]},
                                          {"COLONNA2", p + d * 100 + t[1]}, {"COLONNA3", p + d * 100 + t[2]},
                                          {"COLONNA4", p + d * 100 + t[3]},
                                          {"COLONNA5", t.size() > 4 ? QVariant(p + d * 100 + t[4]) : QVariant()}});
            }
    }
};

TEST_F(ProspettiTest, ReadsOnlyItsProspetto)
{
    // The first number and the two flags choose the table: these four calls reach 10, 11, 12 and
    // 13 in turn. Here 0.3 lies halfway between the rows 0.2 and 0.4, giving 10 + 30 + 27 = 67.
    EXPECT_NEAR(LeggiProspettoA10A13(db, 3, false, true, 0.3, 27), 10 + 30 + 27, 1e-9);
    EXPECT_NEAR(LeggiProspettoA10A13(db, 6, false, true, 0.3, 27), 11 + 30 + 27, 1e-9);
    EXPECT_NEAR(LeggiProspettoA10A13(db, 6, false, false, 0.15, 30), 12 + 15 + 30, 1e-9);
    // 0.6 is beyond the largest diameter, 0.4, and the result follows the line onward to 60
    // instead of stopping at 40.
    EXPECT_NEAR(LeggiProspettoA10A13(db, 3, true, false, 0.6, 10), 13 + 60 + 10, 1e-9);
}

} // namespace
