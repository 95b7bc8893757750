/*
 * Checks two look-ups of energy limits against small tables with values chosen by hand: one by
 * climate band, date and shape ratio, the other by region, volume and degree days. Both fixtures
 * create their archive table after the base fixture's SetUp, then fill it row by row. The climate
 * look-up is called both on an open table and through the overload that finds the archive by
 * itself. The regional one also reads the project's DATI row, so its tests rewrite that row before
 * they ask for a limit.
 */
#include "archives/envelope/limits/limite_ep_zona_climatica.h"
#include "archives/envelope/limits/limite_requisito_regionale.h"

#include "calc/routines/base/errore_calcolo.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"
#include "project/schema/dati.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/archivi_prova.h"

namespace {

using db::FieldType;

// One row of ZONECLIMATICHE. The da/a pairs are the limits at the start and end of the degree-day
// band, 02 for S/V 0.2 and 09 for S/V 0.9.
struct Banda {
    int min, max;
    const char *categoria;
    QDate data;
    double da02, a02, da09, a09;
};


class LimiteEPTest : public ArchiviProva {
protected:
    void SetUp() override
    {
        // The base SetUp must run first: the archivi handle used on the next line belongs to it.
        ArchiviProva::SetUp();
        archivi->createTable("ZONECLIMATICHE",
                             {{"IDUNICO", FieldType::AutoInc, 0, {}}, {"PADRE", FieldType::Integer, 0, {}},
                              {"ORDINE", FieldType::Integer, 0, {}}, {"TIPO", FieldType::Integer, 0, {}},
                              {"MINGRADIGIORNO", FieldType::Integer, 0, {}}, {"MAXGRADIGIORNO", FieldType::Integer, 0, {}},
                              {"CATEDIFICIO", FieldType::String, 10, {}}, {"DALLADATA", FieldType::Date, 0, {}},
                              {"EDIFICIOSUPVOL02DA", FieldType::BCD, 2, {}}, {"EDIFICIOSUPVOL02A", FieldType::BCD, 2, {}},
                              {"EDIFICIOSUPVOL09DA", FieldType::BCD, 2, {}}, {"EDIFICIOSUPVOL09A", FieldType::BCD, 2, {}}},
                             {{QString(), "PADRE;ORDINE;IDUNICO", true, true, false}});
        // Three starting dates for the same E1 band of 2100 to 3000 let the tests tell which
        // period was picked: at 3000 GG and S/V 0.2 the rows give 46.8, 55 and 60.
        const QDate d2010(2010, 1, 1), d2008(2008, 1, 1), d2006(2006, 1, 1);
        // Neighbouring bands share a bound, as in 900 to 1400 and 1400 to 2100. The limits differ
        // at 1400 (21.0 against 21.3), so that bound shows which band owns it; at 2100 both give
        // 34 and would hide a mistake.
        const Banda bande[] = {
            {0, 900, "E1", d2010, 8.5, 12.8, 36, 48},         {900, 1400, "E1", d2010, 12.8, 21.0, 48, 68},
            {1400, 2100, "E1", d2010, 21.3, 34, 68, 88},      {2100, 3000, "E1", d2010, 34, 46.8, 88, 116},
            {3000, 100000, "E1", d2010, 46.8, 46.8, 116, 116}, {2100, 3000, "E1", d2008, 40, 55, 90, 120},
            {2100, 3000, "E1", d2006, 50, 60, 95, 125},       {2100, 3000, "E2", d2010, 9, 12, 20, 30},
            {500, 501, "E4", d2010, 7, 9, 20, 30},
        };
        db::Table t(archivi, "ZONECLIMATICHE");
        t.open();
        int ordine = 0;
        for (const Banda &b : bande) {
            t.append();
            // ORDINE counts up from 1, which keeps the rows apart in the PADRE;ORDINE;IDUNICO
            // index.
            t.field("ORDINE").setInteger(++ordine);
            t.field("TIPO").setInteger(1);
            t.field("MINGRADIGIORNO").setInteger(b.min);
            t.field("MAXGRADIGIORNO").setInteger(b.max);
            t.field("CATEDIFICIO").setString(b.categoria);
            t.field("DALLADATA").setDate(b.data);
            t.field("EDIFICIOSUPVOL02DA").setDouble(b.da02);
            t.field("EDIFICIOSUPVOL02A").setDouble(b.a02);
            t.field("EDIFICIOSUPVOL09DA").setDouble(b.da09);
            t.field("EDIFICIOSUPVOL09A").setDouble(b.a09);
            t.post();
        }
    }
};

// Limits run in straight lines from min + 1 to max and are rounded to two decimals: 2000 GG gives
// 21.3 + 12.7 x 599 / 699 = 32.183, so 32.18. The same holds between shapes: S/V 0.55 lies halfway
// between 34 and 88, hence 61. Outside 0.2 to 0.9 the nearer column is used. For the band 500 to
// 501, start and end fall on the same degree day, so there is no span to divide by and the start
// value 7 is expected.
TEST_F(LimiteEPTest, BandeDateRapportoDiFormaEGradiGiorno)
{
    struct Caso {
        const char *nome;
        int gg;
        const char *categoria;
        double s, v;
        QDate data;
        bool fiscale;
        double atteso;
    };
    // The first day of validity itself, so the cases also show that a row counts from its
    // DALLADATA on. A date before every row falls back to the 2006 values, or to the 2008 ones
    // when fiscale is set: 60 and 55 for 2004.
    const QDate d2010(2010, 1, 1);
    const Caso casi[] = {
        {"fine banda", 2100, "E1", 200, 1000, d2010, false, 34},
        {"primo grado-giorno della banda", 1401, "E1", 200, 1000, d2010, false, 21.3},
        {"il minimo appartiene alla banda prima", 1400, "E1", 200, 1000, d2010, false, 21.0},
        {"dentro la banda", 2000, "E1", 200, 1000, d2010, false, 32.18},
        {"S/V 0,9", 2100, "E1", 900, 1000, d2010, false, 88},
        {"S/V sotto 0,2", 2100, "E1", 100, 1000, d2010, false, 34},
        {"S/V 0,55", 2100, "E1", 550, 1000, d2010, false, 61},
        {"3000 gradi-giorno", 3000, "E1", 200, 1000, d2010, false, 46.8},
        // above 3000 the zone's own column, as the act gives it: not the line of the band below carried on
        {"3001 nella banda oltre 3000", 3001, "E1", 200, 1000, d2010, false, 46.8},
        {"4500 nella banda oltre 3000", 4500, "E1", 200, 1000, d2010, false, 46.8},
        {"3001 con S/V oltre 0,9", 3001, "E1", 1000, 1000, d2010, false, 116},
        {"31/12/2009", 3000, "E1", 200, 1000, QDate(2009, 12, 31), false, 55},
        {"prima del 2006", 3000, "E1", 200, 1000, QDate(2004, 5, 1), false, 60},
        {"prima del 2008, fiscale", 3000, "E1", 200, 1000, QDate(2004, 5, 1), true, 55},
        {"altra categoria", 3000, "E2", 200, 1000, d2010, false, 12},
        {"maiuscole diverse", 3000, "e1", 200, 1000, d2010, false, -1},
        {"volume nullo", 2100, "E1", 200, 0, d2010, false, -1},
        {"superficie nulla", 2100, "E1", 0, 1000, d2010, false, -1},
        {"nessuna banda", 2100, "E3", 200, 1000, d2010, false, -1},
        {"banda di un solo grado-giorno: il valore d'inizio", 501, "E4", 200, 1000, d2010, false, 7},
    };
    db::Table zone(archivi, "ZONECLIMATICHE");
    zone.open();
    // A result of -1 means no limit: a null surface or volume, or a category without a band.
    // Categories are compared with their case, so "e1" finds nothing.
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(LimiteEPZonaClimatica(zone, c.gg, c.categoria, c.s, c.v, c.data, c.fiscale), c.atteso) << c.nome;
}

// This overload opens the shared archive by itself. With fiscale set it turns to another table,
// which the fixture does not create, and a missing table must come out as an error naming it, not
// as -1.
TEST_F(LimiteEPTest, DagliArchiviCondivisi)
{
    EXPECT_DOUBLE_EQ(LimiteEPZonaClimatica(2100, "E1", "PIEMONTE", 200, 1000, QDate(2012, 3, 1), false), 34);
    try {
        LimiteEPZonaClimatica(2100, "E1", "", 200, 1000, QDate(2012, 3, 1), true);
        // Reached only when nothing was thrown; without it a silent return would pass the test.
        FAIL() << "manca ZONECLIMATICHEFISCALE";
    } catch (const ErroreCalcolo &e) {
        EXPECT_TRUE(e.messaggio().contains("ZONECLIMATICHEFISCALE"));
    }
}

// Needs both sides of the look-up: the regional table in the shared archives and a DATI table in a
// project folder of its own.
class LimiteRegionaleTest : public ArchiviProva {
protected:
    void SetUp() override
    {
        ArchiviProva::SetUp();
        archivi->createTable("REQUISITIREGIONALI",
                             {{"REGIONE", FieldType::String, 30, {}}, {"TABELLA", FieldType::Integer, 0, {}},
                              {"SCAGLIONE", FieldType::Integer, 0, {}}, {"DESCRIZIONE", FieldType::String, 60, {}},
                              {"VALORE1", FieldType::BCD, 2, {}}, {"VALORE2", FieldType::BCD, 2, {}}},
                             {{QString(), "REGIONE;TABELLA;SCAGLIONE", true, true, false}});
        db::Table t(archivi, "REQUISITIREGIONALI");
        t.open();
        // The rows of 101 are out of volume order on purpose of the data: 5000 comes before 1000,
        // so a look-up that trusted the order of insertion would pick wrong neighbours. VALORE1 is
        // the limit up to 3000 GG and VALORE2 the one at 5000 GG.
        const struct { const char *regione; int tabella, scaglione; double v1, v2; } righe[] = {
            {"PIEMONTE", 101, 5000, 50, 80}, {"PIEMONTE", 101, 1000, 60, 90}, {"PIEMONTE", 101, 10000, 40, 70},
            {"PIEMONTE", 103, 1000, 20, 30}, {"PIEMONTE", 103, 10000, 10, 20}, {"LOMBARDIA", 101, 1000, 99, 99},
        };
        for (const auto &r : righe)
            t.appendRecord({r.regione, r.tabella, r.scaglione, QString(), r.v1, r.v2});
        schema::CreaTabellaDATI(progetto.path(), false);
        dati.setDatabase(db::Database::openFolder(progetto.path()));
        dati.setTableName("DATI");
        dati.open();
        // Must follow dati.open(), since imposta edits the open table's current row.
        imposta(true, "PIEMONTE", QDate(2012, 1, 1), 1000, 2000);
    }

    // Rewrites the five DATI fields that the tests vary, so nothing from an earlier call is left
    // in them.
    void imposta(bool leggi, const char *regione, const QDate &data, double volume, int gg)
    {
        dati.edit();
        dati.field("LEGGIREGIONALI").setBool(leggi);
        dati.field("REGIONE").setString(regione);
        dati.field("DATAAPPLICAZIONE").setDate(data);
        dati.field("VOLUMELORDO").setDouble(volume);
        dati.field("GRADIGIORNO").setInteger(gg);
        dati.post();
    }

    // Declared before dati, so it is destroyed after it and the folder outlives the table.
    QTemporaryDir progetto;
    db::Table dati;
};

// Two straight lines are at work. By volume, 3000 lies halfway between 1000 (60) and 5000 (50),
// which gives 55; below the first step and above the last the end values hold. By climate, 4000 GG
// lies halfway between 3000 (60) and 5000 (90), which gives 75.
TEST_F(LimiteRegionaleTest, BandeDiVolumeEClima)
{
    struct Caso {
        const char *nome;
        const char *classe;
        double volume;
        int gg;
        bool riferimento;
        double atteso;
    };
    const Caso casi[] = {
        {"sotto la prima banda", "E1", 500, 2000, false, 60},
        {"al limite di banda", "E1", 1000, 2000, false, 60},
        {"tra due bande", "E1", 3000, 2000, false, 55},
        {"oltre l'ultima", "E1", 20000, 2000, false, 40},
        {"3000 GG", "E1", 1000, 3000, false, 60},
        {"5000 GG", "E1", 1000, 5000, false, 90},
        {"4000 GG", "E1", 1000, 4000, false, 75},
        {"clima di riferimento", "E1", 1000, 4500, true, 60},
        {"volume di DATI", "E1", -1, 2000, false, 60},
        {"volume nullo", "E1", 0, 2000, false, 0},
        {"non residenziale", "TUTTI", 1000, 2000, false, 20},
        {"gradi-giorno nulli, riferimento", "E1", 1000, 0, true, 0},
    };
    // DATI keeps a volume of 1000 here. A volume of -1 asks for that value and yields 60, while 0
    // is taken as a real volume and yields no limit. With the reference climate, 4500 GG still
    // gives the 60 of VALORE1, yet degree days of 0 give 0.
    for (const Caso &c : casi) {
        imposta(true, "PIEMONTE", QDate(2012, 1, 1), 1000, c.gg);
        EXPECT_DOUBLE_EQ(LimiteRequisitoRegionale(dati, c.classe, c.riferimento, c.volume), c.atteso) << c.nome;
    }
}

// Here 0 stands for no limit. Class TUTTI moves from table 101 to 103 on 1 October 2009, so the
// two days around the change give 60 and 20.
TEST_F(LimiteRegionaleTest, RegioneEDataDiApplicazione)
{
    imposta(true, "PIEMONTE", QDate(2009, 9, 30), 1000, 2000);
    EXPECT_DOUBLE_EQ(LimiteRequisitoRegionale(dati, "TUTTI", false, -1), 60);  // still table 101
    imposta(true, "PIEMONTE", QDate(2009, 10, 1), 1000, 2000);
    EXPECT_DOUBLE_EQ(LimiteRequisitoRegionale(dati, "TUTTI", false, -1), 20);
    imposta(false, "PIEMONTE", QDate(2012, 1, 1), 1000, 2000);
    EXPECT_DOUBLE_EQ(LimiteRequisitoRegionale(dati, "E1", false, -1), 0);
    // The region is matched with its case, so this spelling finds no limit.
    imposta(true, "Piemonte", QDate(2012, 1, 1), 1000, 2000);
    EXPECT_DOUBLE_EQ(LimiteRequisitoRegionale(dati, "E1", false, -1), 0);
    // LOMBARDIA does have a row of 99 in table 101; the 0 shows that a row alone is not enough for
    // a region to get a limit.
    imposta(true, "LOMBARDIA", QDate(2012, 1, 1), 1000, 2000);
    EXPECT_DOUBLE_EQ(LimiteRequisitoRegionale(dati, "E1", false, -1), 0);
}

} // namespace
