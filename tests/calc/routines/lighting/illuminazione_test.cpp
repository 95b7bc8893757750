/*
 * Checks the yearly and monthly lighting energy of a zone together with the factors behind it:
 * operating hours, occupancy and daylight. The zone routine goes through the rooms, reads their
 * lighting rows and adds to the caller's array, while the factor functions are also called
 * directly on the current rows. Daylight comes from a simplified method or a detailed one, chosen
 * by a project field, and the detailed one also draws on archive tables the tests fill themselves.
 * Expected values are worked out here by hand, so a changed coefficient shows up at its own step.
 */
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/lighting/illuminazione.h"
#include "calc/routines/lighting/luce_diurna.h"
#include "calc/routines/lighting/lucernari.h"
#include "../routine_fixture.h"

#include "common/months.h"

#include <cmath>
#include <numbers>

namespace {

// An office zone ("E2") with one room of 20 m2, 3 m high, and its lighting row.
class IlluminazioneTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        // The keys link the rows: the room's PADRE is the zone and the lighting row's IDVANO is
        // the room.
        zonaChiave = riga(lavoro, "EDIFICIO", {{"TIPO", 1}, {"PADRE", 1}, {"CATEGORIAZONA", "E2"}});
        vanoChiave = riga(lavoro, "EDIFICIO", {{"TIPO", 2}, {"PADRE", zonaChiave}, {"SUPERFICIENETTA", 20}, {"ALTEZZAMEDIA", 3}});
        riga(lavoro, "ILLUMINAZIONE", {{"IDVANO", vanoChiave}, {"POTENZAAPPARECCHI", 500}, {"FATTOREMANUTENZIONE", 0.8},
                                       {"ATTIVAMENTOCENTRALE", true}, {"ILLUMINAMENTOMANTENUTO", 500},
                                       {"ORARIOOPERATIVO817", true}, {"CONTROLLOAUTOILLUMIN", true}});
        // Three cursors on one table: zona and vano stay on their rows while vani is free for the
        // routine to scan the rooms.
        for (db::Table *t : {&zona, &vani, &vano})
            t->setTableName(QStringLiteral("EDIFICIO"));
        illuminazione.setTableName(QStringLiteral("ILLUMINAZIONE"));
        for (db::Table *t : {&zona, &vani, &vano, &illuminazione})
            apri(*t);
        // The functions work on the current row, so a failed search has to stop the test here.
        ASSERT_TRUE(zona.locate(QStringLiteral("IDUNICO"), zonaChiave));
        ASSERT_TRUE(vano.locate(QStringLiteral("IDUNICO"), vanoChiave));
        for (int m = 0; m < 12; ++m)
            giorni[m] = LunghezzeMesi[m];
    }
    // Daylight factor of the current room: 1 means no saving, and lower values mean less
    // artificial light.
    double fd(bool nonRiscaldata = false) { return CalcolaFattoreLuceDiurna(vano, illuminazione, *pratica, nonRiscaldata); }

    qint64 zonaChiave = 0, vanoChiave = 0;
    db::Table zona, vani, vano, illuminazione;
    GiorniMensili giorni{};
};

TEST_F(IlluminazioneTest, OfficeRoomByTheMonth)
{
    Mensili energia{};
    // Starting from 1 shows that the routine adds to the array and does not overwrite it.
    energia.fill(1);  // added to
    // The factor 0.9 is (1 + 0.8) / 2, from the maintenance factor of 0.8 with controlled
    // illuminance. The central switch keeps the occupancy factor at 1 and the lack of daylight
    // access the daylight factor at 1. The year's 1245 kWh are then shared out by the hours of the
    // month, 744 of 8760 for January.
    CalcolaEnergiaIlluminazioneZona(energia, giorni, *pratica, zona, vani, illuminazione, {});
    // 500 W x 0.9 x (2250 + 250) h = 1125 kWh a year, with 6 x 20 kWh of parasitic energy
    EXPECT_NEAR(energia[0], 1 + 1245.0 * 744 / 8760, 1e-9);
    EXPECT_NEAR(energia[0] - 1, 105.74, 0.005);
    EXPECT_NEAR(energia[1], 1 + 1245.0 * 672 / 8760, 1e-9);
    // The routine also writes the factor it used back to the lighting row.
    EXPECT_EQ(illuminazione.field("FATTORELUCEDIURNA").asDouble(), 1);

    scrivi(illuminazione, {{"POTENZAAPPARECCHI", 0}});
    Mensili vuota{};
    CalcolaEnergiaIlluminazioneZona(vuota, giorni, *pratica, zona, vani, illuminazione, {});
    EXPECT_EQ(vuota[0], 0);  // no luminaires: no parasitic energy either
    // The power is restored first, so the zero that follows can only come from the category, which
    // has no lighting hours.
    scrivi(illuminazione, {{"POTENZAAPPARECCHI", 500}});
    scrivi(zona, {{"CATEGORIAZONA", "E1 (1)"}});
    CalcolaEnergiaIlluminazioneZona(vuota, giorni, *pratica, zona, vani, illuminazione, {});
    EXPECT_EQ(vuota[0], 0);
}

TEST_F(IlluminazioneTest, UnheatedZoneIsItsOwnRoom)
{
    // A row of type 9 has no rooms below it: its own key is in IDVANO and its own 10 m2 count as
    // the floor area.
    const qint64 locale = riga(lavoro, "EDIFICIO", {{"TIPO", 9}, {"PADRE", 1}, {"CATEGORIAZONA", "E2"}, {"SUPERFICIENETTA", 10}});
    riga(lavoro, "ILLUMINAZIONE", {{"IDVANO", locale}, {"POTENZAAPPARECCHI", 100}, {"FATTOREMANUTENZIONE", 1},
                                   {"ATTIVAMENTOCENTRALE", true}});
    ASSERT_TRUE(zona.locate(QStringLiteral("IDUNICO"), locale));
    Mensili energia{};
    CalcolaEnergiaIlluminazioneZona(energia, giorni, *pratica, zona, vani, illuminazione, {});
    // 250 kWh of light plus 60 of parasitic energy for 10 m2, times January's share of the year,
    // is about 26.3 kWh.
    EXPECT_NEAR(energia[0], (100 * 1.0 * 2500 / 1000 + 60) * 744 / 8760, 1e-9);
    EXPECT_EQ(vani.indexName(), QString());  // the rooms cursor is back on its parent index
}

TEST_F(IlluminazioneTest, OccupancyFactor)
{
    // Central switching or a large area gives 1 whatever the absence, except that a meeting room
    // follows the absence curve even when large. On the curve, with F_OC 0.9, low absence falls
    // linearly from 1 (0.95 at 0.1), the middle range is F_OC + 0.2 - F_A (0.6 at 0.5), and near
    // full absence (7 - 10 F_OC)(F_A - 1) gives 0.1 at 0.95. Beyond 1 the result is held at 0.
    struct Caso {
        bool centrale, area30, sala;
        double foc, fa;
        const char *suffisso;
        double fo;
    } casi[] = {
        {true, false, false, 0.9, 0.5, "", 1},
        {false, true, false, 0.9, 0.5, "", 1},
        {false, true, true, 0.9, 0.5, "", 0.6},
        {false, false, false, 0.9, 0.5, "", 0.6},
        {false, false, false, 0.9, 0, "", 1},
        {false, false, false, 0.9, 0.1, "", 1 - 0.1 * 0.1 / 0.2},
        {false, false, false, 0.9, 0.95, "", -0.05 * (7 - 9)},
        {false, false, false, 0.9, 1.2, "", 0},
        {false, false, false, 0, 0.5, "", 1 + 0.2 - 0.5},          // no F_OC given: 1
        {false, false, false, 0.5, 0.5, "_2015", 0.95 + 0.2 - 0.5}, // the reference F_OC
    };
    for (const Caso &c : casi) {
        // All five inputs are written for every case, since the row keeps what the previous case
        // left.
        scrivi(illuminazione, {{"ATTIVAMENTOCENTRALE", c.centrale}, {"AREAMAGGIORE30M", c.area30}, {"SALARIUNIONI", c.sala},
                               {"VALOREFOC", c.foc}, {"VALOREFA", c.fa}});
        EXPECT_NEAR(CalcolaFattoreOccupazione(illuminazione, QLatin1String(c.suffisso)), c.fo, 1e-12) << c.fa << c.suffisso;
    }
}

TEST_F(IlluminazioneTest, DaylightCoefficientsAndSimplifiedFactor)
{
    double a = 0, b = 0;
    CalcolaCoefficientiLuceDiurna(a, b, 400, QStringLiteral("Media"));
    EXPECT_NEAR(a, 1.2761, 1e-12);
    EXPECT_NEAR(b, -0.01115, 1e-12);
    CalcolaCoefficientiLuceDiurna(a, b, 600, QStringLiteral("Debole"));
    // 600 lux lies 0.4 of the way from 500 to 750, so a = 0.9432 - 0.274 x 0.4 = 0.8336.
    EXPECT_NEAR(a, 0.9432 + (0.6692 - 0.9432) * 0.4, 1e-12);
    // a and b still hold the previous values, so the zeros show that both are written for the
    // class without daylight.
    CalcolaCoefficientiLuceDiurna(a, b, 600, QStringLiteral("Nessuna"));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);

    EXPECT_EQ(fd(), 1);  // no daylight access
    scrivi(pratica->DBISAMTableDATI, {{"TIPOCALCOLOFATTORELUCE", "0"}});  // a new project's is "1"
    scrivi(illuminazione, {{"ACCESSOLUCEDIURNA", true}, {"PENETRAZIONELUCE", "Media"}, {"ILLUMINAMENTOMANTENUTO", 400}});
    // 1.2761 - 0.5068 = 0.7693. With automatic control, 0.77 for "Media", the factor is 1 - 0.5924
    // = 0.4076.
    const double fds = 1.2761 - 0.01115 * 45.45;
    EXPECT_NEAR(fd(), 1 - fds * 0.77, 1e-9);
    EXPECT_NEAR(fd(), 0.40761, 1e-5);
    scrivi(illuminazione, {{"ORARIOOPERATIVO817", false}, {"CONTROLLOAUTOILLUMIN", false}});
    // Clearing both flags brings in the reduction of 0.7 and the manual control factor of 0.3, so
    // the factor rises to about 0.838.
    EXPECT_NEAR(fd(), 1 - 0.7 * fds * 0.3, 1e-9);
    // Without a penetration class there are no coefficients to read, and the factor stays at 1.
    scrivi(illuminazione, {{"PENETRAZIONELUCE", ""}});
    EXPECT_EQ(fd(), 1);
    EXPECT_EQ(LeggiFattoreControlloLuceDiurna(true, QStringLiteral("Forte")), 0.85);
}

// Detailed method: two windows of type F1 (2 m2 each) in the room, 4 m deep daylit area.
TEST_F(IlluminazioneTest, DetailedVerticalWindows)
{
    scrivi(pratica->DBISAMTableDATI, {{"TIPOCALCOLOFATTORELUCE", "1"}});
    scrivi(illuminazione, {{"ACCESSOLUCEDIURNA", true}, {"PROFONDITAZONA", 4}, {"HAREAOPERATIVA", 0.8}, {"OSTRUZIONI", 20}});
    // Only the two F1 elements of this room may count: 4 m2 of window on 20 m2 of floor.
    riga(lavoro, "INFISSI", {{"CODICE", "F1"}, {"SUPERFICIEINFISSO", 2}, {"TAUD65", 0.8}, {"KOBL01", 0.9},
                             {"KOBL02", 0.9}, {"KOBL03", 0.9}});
    riga(lavoro, "INFISSI", {{"CODICE", "L1"}, {"LUCERNARIO", true}, {"TAUD65", 0.1}});  // not a window
    creaArchivio(QStringLiteral("15193-ProspettoC6"), {"K"});  // no row: no light from the rooflight
    for (int i = 0; i < 2; ++i)
        riga(lavoro, "ELEMENTI", {{"IDVANO", vanoChiave}, {"CODICESTRUTTURA", "F1"}});
    // If this element were counted, the glazed area would be 6 m2 and D would leave the "Media"
    // band.
    riga(lavoro, "ELEMENTI", {{"IDVANO", vanoChiave + 1}, {"CODICESTRUTTURA", "F1"}});  // another room's
    // The obstruction angle of 20° enters as cos(1.5 x 20°).
    const double iOB = std::cos(30 * std::numbers::pi / 180);
    EXPECT_NEAR(iOB, 0.8660, 1e-4);
    // The depth index is 4 / (3 - 0.8), the daylit depth over the height above the working plane.
    // Numerically (4 + 4.13 - 2.473) x 0.866 x 0.8 x 0.729 = 2.86, and the last two factors are
    // the glass transmittance and the three reductions of 0.9.
    const double D = (20 * 4.0 / 20 + 4.13 - 1.36 * 4 / 2.2) * iOB * 0.8 * 0.9 * 0.9 * 0.9;
    ASSERT_GE(D, 2);  // "Media"
    ASSERT_LT(D, 3);
    // The class found from D replaces PENETRAZIONELUCE, which is not set here; at 500 lux the
    // "Media" coefficients are 1.2425 and -0.0117.
    EXPECT_NEAR(fd(), 1 - (1.2425 - 0.0117 * 45.45) * 0.77, 1e-9);
    EXPECT_EQ(ClasseLuceDiurnaFinestre(D), "Media");
    // an open courtyard of index 1.5 takes the factor below zero: no daylight
    scrivi(illuminazione, {{"CORTILIATRI", 1.5}, {"TIPOCORTILE", "1"}});
    EXPECT_EQ(fd(), 1);
    // an unheated zone always takes the simplified method
    scrivi(illuminazione, {{"PENETRAZIONELUCE", "Forte"}});
    // The project still asks for the detailed method and the courtyard is still set, yet the class
    // on the row decides: 1 - 0.8221 x 0.85 = 0.301.
    EXPECT_NEAR(fd(true), 1 - (1.322 - 0.011 * 45.45) * 0.85, 1e-9);
}

// A rooflight in a well: archive tables C5 (well efficiency) and C8 (supply factor).
TEST_F(IlluminazioneTest, DetailedRooflight)
{
    scrivi(pratica->DBISAMTableDATI, {{"TIPOCALCOLOFATTORELUCE", "1"}, {"LATITUDINEGRADI", 42}});
    scrivi(illuminazione, {{"ACCESSOLUCEDIURNA", true}, {"PROFONDITAZONA", 4}, {"LARGHEZZAZONA", 6}, {"HAREAOPERATIVA", 0.8}});
    riga(lavoro, "INFISSI", {{"CODICE", "L1"}, {"LUCERNARIO", true}, {"TIPOLUCERNARIO", "1"}, {"EF_LUCERNARIO", 0.8},
                             {"EXT_LUCERNARIO", 1}, {"AS_APERTURA", 1.5}, {"BS_APERTURA", 1}, {"HS_POZZETTO", 0.3},
                             {"YW_POZZETTO", 45}, {"ARB_POZZETTO", 10}, {"BRB_POZZETTO", 10}, {"TAUD65", 0.8},
                             {"KOBL01", 1}, {"KOBL02", 1}, {"KOBL03", 1}});
    // AS/BS 1.5: "1"-"2"; HS/BS 0.3: "025"-"050"; tilt 45: "30"-"60"
    creaArchivio(QStringLiteral("15193-ProspettoC5"), {"K", "VAL_30_025_1", "VAL_60_050_2"}, {{{}, "K", true, true, false}});
    // K is the room index. Only the two opposite corner columns of the bracket are filled, because
    // the efficiency is the mean of those two.
    riga(archivi, "15193-ProspettoC5", {{"K", 0.5}, {"VAL_30_025_1", 0.7}, {"VAL_60_050_2", 0.9}});
    riga(archivi, "15193-ProspettoC5", {{"K", 1}, {"VAL_30_025_1", 0.8}, {"VAL_60_050_2", 1}});
    riga(archivi, "15193-ProspettoC5", {{"K", 2}, {"VAL_30_025_1", 0.9}, {"VAL_60_050_2", 1}});
    creaArchivio(QStringLiteral("15193-ProspettoC8"), {"LATITUDINE:I", "ORIENTAMENTO:S", "ANGOLO:I", "Debole_500", "Debole_750"});
    const struct {
        int lat, angolo;
        double v500, v750;
    } c8[] = {{38, 30, 0.5, 0.6}, {38, 45, 0.7, 0.8}, {38, 60, 0.1, 0.1}, {46, 30, 0.3, 0.4}, {46, 45, 0.5, 0.6}, {46, 60, 0.1, 0.1}};
    for (const auto &r : c8)
        riga(archivi, "15193-ProspettoC8", {{"LATITUDINE", r.lat}, {"ORIENTAMENTO", "S"}, {"ANGOLO", r.angolo},
                                            {"Debole_500", r.v500}, {"Debole_750", r.v750}});

    // Depth x width over the height above the working plane times their sum: 24 / 22 = 1.09,
    // between the rows K = 1 and K = 2.
    const double k = 4.0 * 6 / (2.2 * 10);
    EXPECT_NEAR(IndiceLocaleLucernario(4, 6, 2.2), k, 1e-12);
    // Interpolated on K first, 0.809 and 1, then averaged to 0.905.
    const double eta = ((0.8 + 0.1 * (k - 1)) + 1.0) / 2;
    // With the 10 x 10 opening over 20 m2 of floor, 0.64 x 5 x 0.905 = 2.89, which the rooflight
    // scale calls "Debole" although the window scale would call it "Media".
    const double D = 0.8 * 0.8 * (100 / 20.0) * eta;
    ASSERT_GE(D, 2);  // "Debole"
    ASSERT_LT(D, 4);
    // 500 lux, tilt 45 (the lower end of 45-60), latitude 42 halfway between 0.7 (38°) and 0.5 (46°)
    EXPECT_NEAR(fd(), 1 - 0.6 * 0.75, 1e-9);

    // the orientation is a value of the search, never part of an expression
    db::Table tabella(archivi, QStringLiteral("15193-ProspettoC8"));
    EXPECT_THROW(LeggiFattoreLuceDiurnaLucernario(tabella, illuminazione, QStringLiteral("Debole"),
                                                  QStringLiteral("S' OR ORIENTAMENTO <> '"), 42, 45),
                 ErroreCalcolo);
    // The table has no column for "Nessuna"; the answer is 0, not an error.
    EXPECT_EQ(LeggiFattoreLuceDiurnaLucernario(tabella, illuminazione, QStringLiteral("Nessuna"), QStringLiteral("S"), 42, 45), 0);
}

TEST_F(IlluminazioneTest, WellEfficiencyOfAConstructionOpening)
{
    // YW 50: "45"-"60"; YF 70: "60"-"90"; HG/HW 0.7: "05"-"1"
    creaArchivio(QStringLiteral("15193-ProspettoC6"), {"K", "VAL_45_60_05", "VAL_60_90_1"}, {{{}, "K", true, true, false}});
    riga(archivi, "15193-ProspettoC6", {{"K", 1}, {"VAL_45_60_05", 0.4}, {"VAL_60_90_1", 0.6}});
    riga(archivi, "15193-ProspettoC6", {{"K", 3}, {"VAL_45_60_05", 0.8}, {"VAL_60_90_1", 0.8}});
    db::Table c6(archivi, QStringLiteral("15193-ProspettoC6"));
    // At K = 2, halfway between the rows, the columns give 0.6 and 0.7, and their mean is 0.65.
    EXPECT_NEAR(LeggiRendimentoPozzettoProspettoC6(c6, 0.7, 70, 50, 2), (0.6 + 0.7) / 2, 1e-12);
    // Below the first row the index is held at K = 1, while above the last one the result drops to
    // 0.
    EXPECT_NEAR(LeggiRendimentoPozzettoProspettoC6(c6, 0.7, 70, 50, 0.5), (0.4 + 0.6) / 2, 1e-12);  // the first row
    EXPECT_EQ(LeggiRendimentoPozzettoProspettoC6(c6, 0.7, 70, 50, 4), 0);  // beyond the table
}

TEST_F(IlluminazioneTest, ExteriorLighting)
{
    scrivi(zona, {{"POTENZAAPPARECCHIEXT_ILL", 2}, {"RIDUZIONEFLUSSO_ILL", true}});
    Mensili e{};
    // Unlike the indoor routine this one overwrites: none of the 5 may remain in the result.
    e.fill(5);
    CalcolaEnergiaIlluminazioneEsterna(e, giorni, zona);
    // 2 x 4200 = 8400 a year, halved by the flux reduction and shared out by days, not by hours.
    EXPECT_NEAR(e[0], 4200.0 / 365 * 31, 1e-9);
    EXPECT_NEAR(e[0], 356.71, 0.005);
    scrivi(zona, {{"RIDUZIONEFLUSSO_ILL", false}});
    CalcolaEnergiaIlluminazioneEsterna(e, giorni, zona);
    EXPECT_NEAR(e[1], 8400.0 / 365 * 28, 1e-9);
    // A dwelling category has no exterior lighting, so the values left from the previous call must
    // go back to 0.
    scrivi(zona, {{"CATEGORIAZONA", "E1 (2)"}});
    CalcolaEnergiaIlluminazioneEsterna(e, giorni, zona);
    EXPECT_EQ(e[0], 0);
}

TEST(Illuminazione, OperatingHoursByCategory)
{
    const struct {
        const char *categoria;
        double giorno, notte;
    } casi[] = {{"E1 (3)", 3000, 2000}, {"E2", 2250, 250}, {"E4 (2)", 1250, 250}, {"E7", 1800, 200},
                {"E8", 2500, 1500}, {"E1 (1)", 0, 0}};
    for (const auto &c : casi) {
        // The -1 start values prove that both outputs are written even for a category with no
        // hours.
        double g = -1, n = -1;
        LeggiOreFunzionamentoIlluminazione(QLatin1String(c.categoria), g, n);
        EXPECT_EQ(g, c.giorno) << c.categoria;
        EXPECT_EQ(n, c.notte) << c.categoria;
    }
}

} // namespace
