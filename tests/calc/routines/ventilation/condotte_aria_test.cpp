/*
 * Runs the air duct calculation on small trees of rows in the CONDOTTEARIA work table and checks
 * fans, coil and diameters beside it. A tree starts at a row of type "0", children point to their
 * parent through PADRE, and type "2" is supply while "1" is return. The walk started by giro
 * writes temperatures, flows and the GIACALCOLATA flag into the rows and the monthly result into
 * uscita, and the tests read both back. Duct losses use the inlet and outlet temperatures the walk
 * has stored, so the walk has to come first.
 */
#include "calc/routines/ventilation/condotte_aria.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/ventilation/perdite_condotte_aria.h"
#include "calc/routines/ventilation/unita_trattamento_aria.h"
#include "../routine_fixture.h"

#include "common/months.h"

#include <cmath>
#include <numbers>

namespace {

// Plant 7, ducts of the plant (zone -1); DATI with an external conductance of 25 W/m2K and an
// outdoor temperature of 10 °C in January, m + 1 °C in the other months.
class CondotteTest : public RoutineTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the loop below already writes through pratica.
        RoutineTest::SetUp();
        for (int m = 0; m < 12; ++m)
            scrivi(pratica->DBISAMTableDATI,
                   {{qPrintable(QStringLiteral("GLASER_TEMPEXT_") + MesiCalendario()[m]), esterna(m)}});
    }
    // Months differ so that a mixed-up month shows: index 1 gives 2 °C and index 11 gives 12 °C.
    // Only index 9 repeats the 10 °C of January.
    static double esterna(int m) { return m == 0 ? 10 : m + 1; }

    // Adds one duct and returns its key, which a child then passes as padre, so parents have to be
    // created first. The extra values are written in a second step on the row just found and can
    // therefore replace the defaults, as the duct of plant 8 does with IDIMPIANTO.
    qint64 condotta(qint64 padre, const char *tipo, Valori altri = {})
    {
        const qint64 k = riga(lavoro, "CONDOTTEARIA", {{"PADRE", padre}, {"IDZONA", -1}, {"IDIMPIANTO", 7}, {"TIPOCONDOTTA", tipo}});
        db::Table t(lavoro, QStringLiteral("CONDOTTEARIA"));
        t.open();
        EXPECT_TRUE(t.locate(QStringLiteral("IDUNICO"), k));
        scrivi(t, altri);
        return k;
    }
    // Opens the table afresh, so the value comes from the stored row and not from a cursor left
    // over from the set-up.
    double campo(qint64 chiave, const QString &nome)
    {
        db::Table t(lavoro, QStringLiteral("CONDOTTEARIA"));
        t.open();
        EXPECT_TRUE(t.locate(QStringLiteral("IDUNICO"), chiave));
        return t.field(nome).asDouble();
    }
    // Zone -1 and plant 7 have to agree with what condotta writes, or the walk would not find the
    // ducts.
    void giro(bool mandata, bool recupero = false, double efficienza = -1)
    {
        CalcolaTemperatureCondotteAria(*pratica, -1, mandata, uscita, MesiCalendario(), recupero, efficienza, 7);
    }

    // Shared by successive walks of one test. The walk has to replace the old values: in the
    // branch test a mean of 36.25 follows a maximum of 40.
    Mensili uscita{};
};

TEST(Condotte, TransmittanceAndEndTemperature)
{
    // The logarithm takes the ratio of outer to inner diameter, 0.5/0.2 = 2.5. The sum is 10.412 +
    // 0.04, which gives about 0.3006 W/mK.
    EXPECT_NEAR(CalcolaTrasmittanzaLineareCondotta(0.5, 0.2, 0.044, 0.04),
                std::numbers::pi / (std::log(2.5) / (2 * 0.044) + 0.04), 1e-12);
    // A zero inner diameter, which would divide by zero in the ratio, means a duct without losses
    // and gives 0. A zero conductivity is treated as bad data and throws.
    EXPECT_EQ(CalcolaTrasmittanzaLineareCondotta(0.5, 0, 0.044, 0.04), 0);
    EXPECT_THROW(CalcolaTrasmittanzaLineareCondotta(0.5, 0.2, 0, 0.04), ErroreCalcolo);
    // 10 m at 0.3 W/mK carrying 300 m3/h at 35 °C into a 10 °C space: k = -0.03
    EXPECT_NEAR(CalcolaTemperaturaEstremoCondotta(true, 300, 3, 10, 0.3, 10, 35),
                (35 - 10 * (1 - std::exp(-0.03))) / std::exp(-0.03), 1e-12);
    // For supply the known temperature is the one at the served end, so the formula is solved
    // backwards and the air has to start warmer than 35 °C.
    EXPECT_NEAR(CalcolaTemperaturaEstremoCondotta(true, 300, 3, 10, 0.3, 10, 35), 35.76, 0.005);
    // Return air is followed forwards: it enters at 20 °C and loses 0.02955 of its 10 °C excess,
    // ending near 19.70 °C.
    EXPECT_NEAR(CalcolaTemperaturaEstremoCondotta(false, 300, 3, 10, 0.3, 10, 20), 20 - (1 - std::exp(-0.03)) * 10, 1e-12);
    // The flow divides the exponent, so a duct without air returns 0 instead of dividing by zero.
    EXPECT_EQ(CalcolaTemperaturaEstremoCondotta(true, 0, 3, 10, 0.3, 10, 35), 0);
}

TEST_F(CondotteTest, OneSupplyDuctUnderTheRoot)
{
    const qint64 radice = condotta(0, "0");
    const qint64 d = condotta(radice, "2", {{"UBICAZIONE", "4"}, {"LUNGHEZZA", 10}, {"DIAMETROESTERNO", 0.5},
                                            {"DIAMETROINTERNO", 0.2}, {"UISOLANTE", 0.044}, {"PORTATAARIA", 300},
                                            {"T_ZONASERVITA", 35}});
    giro(true);
    // The 25 is the external conductance from DATI, and 0.088 is twice the conductivity of 0.044.
    const double U = std::numbers::pi / (std::log(2.5) / 0.088 + 1 / 25.0);
    EXPECT_NEAR(uscita[0], 35.76, 0.005);
    for (int m = 0; m < 12; ++m) {
        // The exponent is about −0.0301, so E is near 0.970. In January (35 − 10 × 0.0296) / 0.970
        // gives the 35.76 checked above.
        const double E = std::exp(-U * 10 / 300 * 3);
        EXPECT_NEAR(uscita[m], (35 - esterna(m) * (1 - E)) / E, 1e-9) << m;
        // each month keeps its own surrounding temperature
        EXPECT_EQ(campo(d, QStringLiteral("TEMPERATURA_") + MesiCalendario()[m]), esterna(m));
    }
    EXPECT_EQ(campo(d, QStringLiteral("GIACALCOLATA")), 1);
}

// Two terminal ducts without losses under one branch: 300 m3/h at 35 °C and 100 m3/h at 40 °C.
TEST_F(CondotteTest, BranchTakesTheFlowWeightedMeanOrTheWalkMaximum)
{
    for (const char *tipo : {"2", "1"}) {
        db::Table t(lavoro, QStringLiteral("CONDOTTEARIA"));
        t.open();
        // The second pass builds another tree for the same plant, so the rows of the first have to
        // go or both trees would be walked.
        while (!t.isEmpty()) {
            t.first();
            t.remove();
        }
        const qint64 radice = condotta(0, "0");
        // The branch gets no flow of its own. The walk fills PORTATAARIA with the sum of its
        // children, 300 + 100 = 400.
        const qint64 ramo = condotta(radice, tipo, {{"UBICAZIONE", "4"}});
        condotta(ramo, tipo, {{"UBICAZIONE", "4"}, {"PORTATAARIA", 300}, {"T_ZONASERVITA", 35}});
        condotta(ramo, tipo, {{"UBICAZIONE", "4"}, {"PORTATAARIA", 100}, {"T_ZONASERVITA", 40}});
        const bool mandata = tipo[0] == '2';
        giro(mandata);
        // Supply has to satisfy the most demanding child, hence the higher temperature. Return air
        // mixes, and a plain mean of 37.5 would show that the flows were left out as weights.
        const double atteso = mandata ? 40 : (300 * 35 + 100 * 40) / 400.0;  // the mean is 36.25
        EXPECT_DOUBLE_EQ(uscita[0], atteso) << tipo;
        EXPECT_DOUBLE_EQ(campo(ramo, QStringLiteral("TEMPERATURAOUT_GEN")), atteso) << tipo;
        EXPECT_EQ(campo(ramo, QStringLiteral("PORTATAARIA")), 400);
    }
}

TEST_F(CondotteTest, ReturnAirThroughHeatRecovery)
{
    scrivi(pratica->DBISAMTableDATI, {{"GLASER_TEMPEXT_GEN", 0}});
    const qint64 radice = condotta(0, "0");
    condotta(radice, "1", {{"UBICAZIONE", "1"}, {"LUNGHEZZA", 5}, {"PORTATAARIA", 300}, {"T_ZONASERVITA", 20}});
    giro(false, true, 0.7);
    // With 0 °C outdoors the expected value is 5 + 0.7 × (20 − 5) = 15.5 and not 14, so the cold
    // side of the recovery counts as 5 °C here.
    EXPECT_NEAR(uscita[0], 5 + 0.7 * 15, 1e-9);
}

TEST_F(CondotteTest, TreeThatCanNeverBeCompletedEnds)
{
    // P waits for Q, which is neither a leaf nor the parent of one
    const qint64 radice = condotta(0, "0");
    const qint64 p = condotta(radice, "2", {{"UBICAZIONE", "4"}});
    condotta(p, "2", {{"UBICAZIONE", "4"}, {"PORTATAARIA", 100}, {"T_ZONASERVITA", 30}});
    // The tree is root, p, then a leaf and q, with x and its leaf below q. Only x has nothing but
    // leaves under it, so x can be computed and p cannot.
    const qint64 q = condotta(p, "2", {{"UBICAZIONE", "4"}});
    const qint64 x = condotta(q, "2", {{"UBICAZIONE", "4"}});
    condotta(x, "2", {{"UBICAZIONE", "4"}, {"PORTATAARIA", 50}, {"T_ZONASERVITA", 30}});
    // The walk has to notice that it makes no more progress, otherwise it would loop forever. Rows
    // finished before the throw stay written, so GIACALCOLATA tells which ones hold results.
    EXPECT_THROW(giro(true), ErroreCalcolo);
    EXPECT_EQ(campo(x, QStringLiteral("GIACALCOLATA")), 1);  // what could be computed is kept
    EXPECT_EQ(campo(p, QStringLiteral("GIACALCOLATA")), 0);
}

TEST_F(CondotteTest, LossesOfThePlantDucts)
{
    // No month has 99 °C outdoors, so finding it in a row proves that the GLASER_TEMPEXT_MM1
    // column was used.
    scrivi(pratica->DBISAMTableDATI, {{"ZONACLIMA", "E"}, {"GLASER_TEMPEXT_MM1", 99}});
    const qint64 radice = condotta(0, "0");
    const qint64 d = condotta(radice, "2", {{"UBICAZIONE", "5"}, {"PORTATAARIANOMINALE", 300}, {"PORTATAARIA", 300},
                                            {"T_ZONASERVITA", 35}, {"LUNGHEZZA", 10}, {"DIAMETROESTERNO", 0.5},
                                            {"DIAMETROINTERNO", 0.2}, {"UISOLANTE", 0.044}});
    // Its large flow and 90 °C inlet would swamp the sums if the losses were not limited to plant
    // 7.
    condotta(0, "2", {{"IDIMPIANTO", 8}, {"PORTATAARIANOMINALE", 1000}, {"TEMPERATURAIN_GEN", 90}});  // another plant
    giro(true);
    EXPECT_EQ(campo(d, QStringLiteral("TEMPERATURA_OTT")), 99);  // the walk: the season starts mid-month
    db::Table condotte(lavoro, QStringLiteral("CONDOTTEARIA"));
    condotte.open();
    GiorniMensili giorni{};
    giorni.fill(30);
    Mensili perdite{};
    // Needs the inlet and outlet temperatures left by giro. It also rewrites the surrounding
    // temperature: October goes from 99 back to 10.
    CalcolaPerditeCondotteImpianto(*pratica, 7, MesiCalendario(), giorni, perdite, condotte, 0.8, 0.5);
    for (int m = 0; m < 12; ++m) {
        const QString mese = MesiCalendario()[m];
        const double salto = campo(d, QStringLiteral("TEMPERATURAIN_") + mese) - campo(d, QStringLiteral("TEMPERATURAOUT_") + mese);
        EXPECT_NEAR(perdite[m], 300 * 0.33333 * salto * 0.5 * 0.8 * 30 * 24, 1e-6) << m;
        // Air at 99 °C heats the duct, so the inlet is colder than the outlet and that month's
        // loss is negative.
        if (m != 9)  // October's duct stood in 99 °C air during the walk
            EXPECT_GT(perdite[m], 0);
    }
    EXPECT_EQ(campo(d, QStringLiteral("TEMPERATURA_OTT")), esterna(9));  // the losses: outside only
    // The caller owns this table and goes on using it, so a filter set for the plant must not
    // remain.
    EXPECT_FALSE(condotte.filtered());
}

TEST_F(CondotteTest, SurroundingsOfTheCrossedZones)
{
    // A heated zone lends the duct its internal temperature, while the unheated zone below has its
    // own value for the month, 8 in January and 9 in February.
    const qint64 riscaldata = riga(lavoro, "EDIFICIO", {{"TIPO", 1}, {"TEMPERATURAINTERNA", 20}});
    const qint64 fredda = riga(lavoro, "EDIFICIO", {{"TIPO", 9}, {"ZONANONRISCALDATA", true}, {"GLASER_TEMP_GEN", 8},
                                                    {"GLASER_TEMP_FEB", 9}});
    const qint64 radice = condotta(0, "0");
    const qint64 a = condotta(radice, "2", {{"UBICAZIONE", "2"}, {"ZONAUBICAZIONE", riscaldata}, {"PORTATAARIA", 100}});
    const qint64 b = condotta(radice, "2", {{"UBICAZIONE", "3"}, {"ZONAUBICAZIONE", fredda}, {"PORTATAARIA", 100}});
    const qint64 c = condotta(radice, "2", {{"UBICAZIONE", "3"}, {"ZONAUBICAZIONE", 999}, {"PORTATAARIA", 100}});
    // The error comes only when the walk reaches c, so a and b already have their surrounding
    // temperatures.
    EXPECT_THROW(giro(true), ErroreCalcolo);  // a crossed zone that does not exist
    EXPECT_EQ(campo(a, QStringLiteral("TEMPERATURA_FEB")), 20);
    EXPECT_EQ(campo(b, QStringLiteral("TEMPERATURA_GEN")), 8);
    EXPECT_EQ(campo(b, QStringLiteral("TEMPERATURA_FEB")), 9);
    EXPECT_EQ(campo(c, QStringLiteral("GIACALCOLATA")), 0);
}

TEST_F(CondotteTest, FlowOfTheFirstTree)
{
    EXPECT_EQ(SommaPortataCondotte(*pratica), 0);
    const qint64 radice = condotta(0, "0");
    condotta(radice, "1", {{"PORTATAARIA", 250}});
    EXPECT_EQ(SommaPortataCondotte(*pratica), 250);  // no supply: the return
    condotta(radice, "2", {{"PORTATAARIA", 300}});
    condotta(radice, "2", {{"PORTATAARIA", 120}});
    // Once supply ducts exist the return no longer counts: the sum is 300 + 120, without the 250.
    EXPECT_EQ(SommaPortataCondotte(*pratica), 420);
}

TEST_F(CondotteTest, FansOfTheUnit)
{
    // The supply fan has 500 W but its flag is not set, so only the 200 W of the return fan count
    // at first.
    riga(lavoro, "EDIFICIO", {{"TIPO", 10}, {"RSC_UTA_VENT_RIPRESA", true}, {"RSC_UTA_WEFFETTIVA_RIPRESA", 200},
                              {"RSC_UTA_WEFFETTIVA_MANDATA", 500}, {"RSC_UTA_CONRECUPERO", true}});
    db::Table impianto(lavoro, QStringLiteral("EDIFICIO"));
    impianto.open();
    GiorniMensili giorni{};
    giorni.fill(31);
    Mensili e{};
    // The 7 must not survive: the result replaces the array and is not added to it.
    e.fill(7);
    CalcolaEnergiaVentilatoriUTA(impianto, false, false, {}, e, 1000, giorni);
    // 200 W over 31 × 24 = 744 hours make 148.8 kWh.
    EXPECT_NEAR(e[0], 148.8, 1e-9);
    // The first flag converts kWh to MJ: 148.8 × 3.6 = 535.68.
    CalcolaEnergiaVentilatoriUTA(impianto, true, false, {}, e, 1000, giorni);
    EXPECT_NEAR(e[0], 535.68, 1e-9);
    // reference: the specific fan power of the unit (return fan alone) or the default
    CalcolaEnergiaVentilatoriUTA(impianto, false, false, QStringLiteral("_2015"), e, 1000, giorni);
    EXPECT_NEAR(e[0], 744 * 0.25 * 1000 / 1000, 1e-9);
    scrivi(impianto, {{"RSC_UTA_VENT_MANDATA", true}});
    CalcolaEnergiaVentilatoriUTA(impianto, false, false, QStringLiteral("_2015"), e, 1000, giorni);
    EXPECT_NEAR(e[0], 744 * 0.5, 1e-9);
    // With the second flag set the result falls back to 0.25 even though both fans are present.
    CalcolaEnergiaVentilatoriUTA(impianto, false, true, QStringLiteral("_2015"), e, 1000, giorni);
    EXPECT_NEAR(e[0], 744 * 0.25, 1e-9);
}

TEST(Condotte, CoilAndDiameters)
{
    // Warming 1000 m3/h by 20 °C, from 15 to 35, for 744 hours gives about 4960 kWh.
    EXPECT_NEAR(CalcolaFabbisognoBatteriaUTA(744, 1000, 15, 35, 1, 1), 0.33333 * 1000 * 20 * 744 / 1000, 1e-9);
    EXPECT_NEAR(CalcolaDiametroEquivalente(0.5, 0.3), 1.3 * std::pow(0.15, 0.625) / std::pow(0.8, 0.25), 1e-12);
    EXPECT_NEAR(CalcolaDiametroEquivalente(0.5, 0.3), 0.420, 0.0005);
    EXPECT_EQ(CalcolaDiametroEquivalente(0, 0), 0);
    // A negative side makes the product negative, and a fractional power of it would be NaN. The
    // function returns 0 instead.
    EXPECT_EQ(CalcolaDiametroEquivalente(-0.5, 0.3), 0);
    // 300 m3/h at 3 m/s need 0.0278 m2, a circle of 0.188 m. Zero speed would divide by zero and a
    // negative one would need the root of a negative number, so both give 0.
    EXPECT_NEAR(CalcolaDiametroDaPortata(3, 300), 0.188, 0.0005);
    EXPECT_EQ(CalcolaDiametroDaPortata(0, 300), 0);
    EXPECT_EQ(CalcolaDiametroDaPortata(-3, 300), 0);
}

} // namespace
