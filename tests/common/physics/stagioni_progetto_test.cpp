/*
 * Checks how season dates are written to a project record, how the mean heating-season temperature
 * is taken from a climate record, and how the nearest station is found. Each test builds small
 * tables through the shared fixture and passes an open table to the function. The results are then
 * read from that table's fields, its state or its current row.
 */
#include "common/physics/stagioni_progetto.h"
#include "tabelle_prova.h"

#include <stdexcept>

namespace {

// Holds one DATI row with the heating dates filled and the cooling dates null, so a test can tell
// a kept date from a written one.
class StagioniProgettoTest : public TabelleProva {
protected:
    void SetUp() override
    {
        crea("DATI", {"DATAINIZIORSC:D", "DATAFINERSC:D", "DATAINIZIORFC:D", "DATAFINERFC:D"});
        riga("DATI", {{"DATAINIZIORSC", QDate(2000, 1, 2)}, {"DATAFINERSC", QDate(2000, 3, 4)}});
        dati.open();
    }
    // Built before SetUp runs, so it can only name the table here; it is opened once SetUp has
    // created it.
    db::Table dati{db, "DATI"};
};

// Month names and lengths are matched by position. The heating lists start in October and the
// cooling lists in June, and the day counts passed by the tests follow the same order.
const QStringList kRisc = {"OTT", "NOV", "DIC", "GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET"};
const QList<int> kLungRisc = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
const QStringList kRaff = {"GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC", "GEN", "FEB", "MAR", "APR", "MAG"};
const QList<int> kLungRaff = {30, 31, 31, 30, 31, 30, 31, 31, 28, 31, 30, 31};

TEST_F(StagioniProgettoTest, WritesAndPostsTheDates)
{
    const int y = QDate::currentDate().year();
    // A first month counts back from its end: 17 days of October start on 31 - 17 + 1 = 15, and 10
    // days of June on 21. A last month counts from its first day, so 15 days end on 15 April, in
    // the following year.
    ImpostaDateStagioniCalcolo(dati, 7, 4, kRisc, kRaff, kLungRisc, kLungRaff, {17, 30, 31, 31, 28, 31, 15, 0, 0, 0, 0, 0},
                               {10, 31, 31, 12, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(dati.state(), db::State::Browse);
    // A second handle on the table shows that the dates were posted and not just held in the
    // edited row.
    db::Table letto(db, "DATI");
    letto.open();
    EXPECT_EQ(letto.field("DATAINIZIORSC").asDate(), QDate(y, 10, 15));
    EXPECT_EQ(letto.field("DATAFINERSC").asDate(), QDate(y + 1, 4, 15));
    EXPECT_EQ(letto.field("DATAINIZIORFC").asDate(), QDate(y, 6, 21));
    EXPECT_EQ(letto.field("DATAFINERFC").asDate(), QDate(y, 9, 12));
}

TEST_F(StagioniProgettoTest, EmptyEndsKeepHeatingAndDefaultCooling)
{
    const int y = QDate::currentDate().year();
    // With 0 days in both end months, the heating dates keep their SetUp values, while the cooling
    // dates are set to 1 July and 31 August.
    ImpostaDateStagioniCalcolo(dati, 7, 4, kRisc, kRaff, kLungRisc, kLungRaff, {0, 30, 31, 31, 28, 31, 0, 0, 0, 0, 0, 0},
                               {0, 31, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(dati.field("DATAINIZIORSC").asDate(), QDate(2000, 1, 2));
    EXPECT_EQ(dati.field("DATAFINERSC").asDate(), QDate(2000, 3, 4));
    EXPECT_EQ(dati.field("DATAINIZIORFC").asDate(), QDate(y, 7, 1));
    EXPECT_EQ(dati.field("DATAFINERFC").asDate(), QDate(y, 8, 31));
}

TEST_F(StagioniProgettoTest, BadDayTouchesNothing)
{
    // 40 days do not fit in October's 31. The exception must come before the row is edited, so the
    // state stays Browse and the cooling date stays null.
    EXPECT_THROW(ImpostaDateStagioniCalcolo(dati, 1, 0, {"OTT"}, {}, {31}, {}, {40}, {}), std::invalid_argument);
    EXPECT_EQ(dati.state(), db::State::Browse);
    EXPECT_TRUE(dati.field("DATAINIZIORFC").isNull());
}

TEST_F(StagioniProgettoTest, MeanSeasonTemperatureOfTheRecord)
{
    crea("CLIMA", {"ZONACLIMA:S:1", "GGRISCALDAMENTO:F", "GLASER_TEMPEXT_GEN:F", "GLASER_TEMPEXT_FEB:F",
                   "GLASER_TEMPEXT_MAR:F", "GLASER_TEMPEXT_APR:F", "GLASER_TEMPEXT_MAG:F", "GLASER_TEMPEXT_GIU:F",
                   "GLASER_TEMPEXT_LUG:F", "GLASER_TEMPEXT_AGO:F", "GLASER_TEMPEXT_SET:F", "GLASER_TEMPEXT_OTT:F",
                   "GLASER_TEMPEXT_NOV:F", "GLASER_TEMPEXT_DIC:F"});
    // Months are weighted by their heated days: October and April give 17 + 15 = 32 days at 10°,
    // November to March 151 days at 5°, hence 1075 / 183, about 5.87. July's 30° would show up if
    // an unheated month were counted.
    riga("CLIMA", {{"ZONACLIMA", "E"}, {"GGRISCALDAMENTO", 183}, {"GLASER_TEMPEXT_OTT", 10}, {"GLASER_TEMPEXT_APR", 10},
                   {"GLASER_TEMPEXT_NOV", 5}, {"GLASER_TEMPEXT_DIC", 5}, {"GLASER_TEMPEXT_GEN", 5},
                   {"GLASER_TEMPEXT_FEB", 5}, {"GLASER_TEMPEXT_MAR", 5}, {"GLASER_TEMPEXT_LUG", 30}});
    db::Table clima(db, "CLIMA");
    clima.open();
    EXPECT_DOUBLE_EQ(TemperaturaMediaStagioneRiscaldamento(clima), (10.0 * 32 + 5.0 * 151) / 183);
}

class StazioniTest : public TabelleProva {
protected:
    void SetUp() override
    {
        crea("STAZIONI", {"NOME:S:20", "LATITUDINEGRADI:I", "LATITUDINEPRIMI:I", "LATITUDINESECONDI:I",
                          "LONGITUDINEGRADI:I", "LONGITUDINEPRIMI:I", "LONGITUDINESECONDI:I", "ZONAVENTO:I"});
        stazione("Milano", 45, 28, 0, 9, 11, 0, 1);
        stazione("Bergamo", 45, 41, 0, 9, 40, 0, 2);
        stazione("Gemella", 45, 41, 0, 9, 40, 0, 2);  // same place: the first stays
        stazione("Roma", 41, 54, 0, 12, 29, 0, 3);
        stazioni.open();
    }
    void stazione(const char *nome, int lg, int lp, int ls, int og, int op, int os, int zona)
    {
        riga("STAZIONI", {{"NOME", nome}, {"LATITUDINEGRADI", lg}, {"LATITUDINEPRIMI", lp}, {"LATITUDINESECONDI", ls},
                          {"LONGITUDINEGRADI", og}, {"LONGITUDINEPRIMI", op}, {"LONGITUDINESECONDI", os},
                          {"ZONAVENTO", zona}});
    }
    db::Table stazioni{db, "STAZIONI"};
};

TEST_F(StazioniTest, NearestStation)
{
    // Brescia
    EXPECT_TRUE(CercaLocalitaPiuVicina(45, 32, 0, 10, 13, 0, stazioni, false, 0));
    // The station found is left as the table's current row. Brescia is 9' of latitude and 33' of
    // longitude from Bergamo, but 4' and 62' from Milano.
    EXPECT_EQ(stazioni.field("NOME").asString(), "Bergamo");
    // Lodi, nearer to Milano
    EXPECT_TRUE(CercaLocalitaPiuVicina(45, 19, 0, 9, 30, 0, stazioni, false, 3));
    // Zone 3 is passed with the filter switched off, so it has no effect: Milano is in zone 1.
    EXPECT_EQ(stazioni.field("NOME").asString(), "Milano");
}

TEST_F(StazioniTest, WindZoneFilterIsRemovedAfterwards)
{
    EXPECT_TRUE(CercaLocalitaPiuVicina(45, 32, 0, 10, 13, 0, stazioni, true, 3));
    EXPECT_EQ(stazioni.field("NOME").asString(), "Roma");
    EXPECT_FALSE(stazioni.filtered());
    EXPECT_TRUE(stazioni.filter().isEmpty());
    EXPECT_EQ(stazioni.recordCount(), 4);

    // no station of that zone
    EXPECT_FALSE(CercaLocalitaPiuVicina(45, 32, 0, 10, 13, 0, stazioni, true, 4));
    // The filter must also be removed when the search fails, or the caller would be left with an
    // empty view of the table.
    EXPECT_FALSE(stazioni.filtered());
    EXPECT_EQ(stazioni.recordCount(), 4);
}

TEST_F(StazioniTest, EmptyTable)
{
    crea("VUOTA", {"LATITUDINEGRADI:I", "LATITUDINEPRIMI:I", "LATITUDINESECONDI:I", "LONGITUDINEGRADI:I",
                   "LONGITUDINEPRIMI:I", "LONGITUDINESECONDI:I", "ZONAVENTO:I"});
    db::Table vuota(db, "VUOTA");
    vuota.open();
    EXPECT_FALSE(CercaLocalitaPiuVicina(45, 0, 0, 9, 0, 0, vuota, false, 0));
}

} // namespace
