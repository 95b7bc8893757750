/*
 * Checks CalcolaElementoOpaco by filling project tables with a small layered wall or floor,
 * running the calculation and comparing the fields it writes back with values worked out
 * independently. The fixture's helpers are used in a fixed order: Struttura adds a structure and
 * its two layers, Elemento adds an element with the same code, Calcola runs the routine, and
 * Valore then reads the result from the tables. Later Imposta calls change the row the tables
 * stand on, so a case can vary one input without rebuilding the rest. The cases cover regulation
 * dates, roofs and floors, neighbouring spaces, ventilated walls, the reference pass, error input,
 * archive structures and shading.
 */
#include "../progetto_fixture.h"

#include "calc/routines/envelope/elemento_opaco.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// Suffixes of the monthly DISP_TRASMISSIONE_ fields. The index is zero-based, so month number m +
// 1 belongs to kMesi[m].
const char *const kMesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

// Rounds to three decimals: 1.51987 becomes 1.52. Expected values must round at the same steps as
// the calculation, because many checks compare with EXPECT_DOUBLE_EQ.
double r3(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}

// Flux towards the sky in January: vapour pressure 600 Pa, 5 °C.
const double kFlussoCielo = 5.67e-8 * (std::pow(278.0, 4) - std::pow(18 - 51.6 * std::exp(-0.6) + 273, 4));

class ElementoOpacoTest : public ProgettoTest {
protected:
    void SetUp() override
    {
        // The rest of the set-up writes through dati and materiali, which come from the base
        // fixture, so its SetUp goes first. The January pressure and temperature set next are the
        // ones kFlussoCielo is built on: a sky at about -10.3 °C and a flux of about 68.7 W/m².
        ProgettoTest::SetUp();
        Imposta(dati, {{"PRESSIONEGEN", 600.0}, {"TEMPERATUREMESIINTERI_GEN", 5.0}});
        Aggiungi(materiali, {{"CODICE", "MAT.ARIA"}, {"DESCRIZIONEESTESA", "Strato d'aria "}});
    }
    // concrete 200 mm (R 0.1) and insulation 50 mm (R 1.25), areal mass given by layer
    qint64 Struttura(db::Table &strutture, const char *codice, double massa1 = 480, double massa2 = 1.5)
    {
        // The table is recognised by its address: struttureV gets its layers in stratiV, and
        // whichever other table is passed gets them in stratiH.
        db::Table &strati = &strutture == &struttureV ? stratiV : stratiH;
        const qint64 id = Aggiungi(strutture, {{"CODICE", codice}, {"STRUTTURACALCOLATA", true}});
        Aggiungi(strati, {{"IDUNICOSTRUTTURA", id}, {"ORDINE", 1}, {"CODICESTRATO", "MAT.001"}, {"SPESSORE", 200},
                          {"CONDUTTANZAUNITARIA", 10.0}, {"RESISTENZATERMICA", 0.1}, {"MASSAVOLUMICA", 2400},
                          {"CALORESPECIFICO", 1000}, {"MASSASUPERFICIALE", massa1}, {"CONSIDERAMS", true}});
        Aggiungi(strati, {{"IDUNICOSTRUTTURA", id}, {"ORDINE", 2}, {"CODICESTRATO", "MAT.002"}, {"SPESSORE", 50},
                          {"CONDUTTANZAUNITARIA", 0.8}, {"RESISTENZATERMICA", 1.25}, {"MASSAVOLUMICA", 30},
                          {"CALORESPECIFICO", 1450}, {"MASSASUPERFICIALE", massa2}, {"CONSIDERAMS", true}});
        return id;
    }
    // Adds a 4.0 × 2.5 m element facing north, that is 10 m², and gives it the structure's code,
    // which must match the one passed to Struttura.
    void Elemento(const char *codice, int tipo, ValoriProgetto valori)
    {
        Aggiungi(elementi, {{"CODICESTRUTTURA", codice}, {"TIPO", tipo}, {"IDVANO", vano}, {"DIMENSIONE", 4.0},
                            {"ALTEZZA", 2.5}, {"ORIENTAMENTO", "Nord"}, {"COEFFICIENTEASSORBIMENTOSOLARE", 0.6},
                            {"CENED_FPT", "4"}, {"CENED_FT", "1"}});
        // Written after the defaults so that the caller's values win: SolaioTest replaces
        // DIMENSIONE 4.0 with 10.0, and the mass test sets the absorption coefficient to 0.
        Imposta(elementi, valori);
    }
    // Runs the routine on the current rows with fixed outside conditions: -5 °C, conductance 25
    // and latitude 45°. Only the suffix and btr vary, and only the reference pass changes them.
    void Calcola(db::Table &strutture, const QString &suffisso = {}, double btr = 1.0)
    {
        DatiCalcoloOpaco c;
        c.he = 25.0;
        c.thetaE = -5.0;
        c.latitudineGradi = 45;
        c.suffisso = suffisso;
        c.btr = btr;
        CalcolaElementoOpaco(contesto, strutture, &elementi, edificio, c, &dati, nullptr, nullptr);
    }
    // U of the two layers between the surfaces, as the project rounds it
    static double U(double hInt, double hEst)
    {
        return r3(1 / r3(1 / hInt + 1 / hEst + 1.35));
    }
};

struct CasoRegime {
    QDate data;
    double esposizione;  // applied to the loss
};

class RegimeTest : public ElementoOpacoTest, public testing::WithParamInterface<CasoRegime> {};

TEST_P(RegimeTest, WallTowardsOutside)
{
    const CasoRegime c = GetParam();
    Imposta(dati, {{"DATAAPPLICAZIONE", c.data}});
    Struttura(struttureV, "STR.010");
    Elemento("STR.010", 3, {});
    Calcola(struttureV);

    const double u = U(7.7, 25.0);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "TRASMITTANZA"), u);
    // The coefficient is stored as 1.2 in both regimes, but it enters the loss only in the 2006
    // case.
    EXPECT_DOUBLE_EQ(Valore(elementi, "COEFFICIENTEESPOSIZIONE"), 1.2);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "DELTATEMPERATURE"), 25.0);
    // Rounded to two decimals before the area is applied: 0.658 × 25 gives 16.45 for the 2012
    // date, and 19.74 with the factor 1.2 for the 2006 one.
    const double unitaria = std::round(u * 25 * c.esposizione * 100) / 100;
    EXPECT_DOUBLE_EQ(Valore(elementi, "DISPERSIONEUNITARIA"), unitaria);
    // extra flow towards the sky of a vertical wall: half the sky
    const double infrarossa = 0.5 * 0.9 * 10 * u * 0.04 * kFlussoCielo;
    EXPECT_NEAR(Valore(elementi, "DISPERSIONETOTINFRAROSSA"), infrarossa, 0.006);
    // The sky term, about 8.14, is added after the unit loss has been multiplied by the 10 m². The
    // tolerance leaves room for the rounding of both parts.
    EXPECT_NEAR(Valore(elementi, "DISPERSIONETOTALE"), unitaria * 10 + infrarossa, 0.011);
    // The loss per kelvin leaves out the sky term: 164.5 / 25 = 6.58 for the 2012 date. The months
    // then scale it by the difference from 20 °C, which falls from 19 in January to 8 in December.
    const double H = unitaria * 10 / 25;
    EXPECT_NEAR(Valore(elementi, "DISPERSIONE_PER_K"), H, 0.0001);
    for (int m = 0; m < 12; ++m)
        EXPECT_NEAR(Valore(elementi, (QByteArray("DISP_TRASMISSIONE_") + kMesi[m]).constData()), H * (20 - (m + 1)),
                    0.0002);
    EXPECT_NEAR(Valore(elementi, "AREAEFFETTIVASOLEGGIATA"), u * 10 * 0.04 * 0.6, 0.0001);
    // The element has no obstruction, overhang or fin, so the factor is 1 and the absence of
    // shading tables isn't reported; the empty error list below depends on that.
    EXPECT_DOUBLE_EQ(Valore(elementi, "FATTOREOMBREGGIATURA"), 1.0);
    EXPECT_NEAR(Valore(elementi, "U_PT_CORRETTO"), u * 1.1, 0.0005);
    // Compared with the stored U_PT_CORRETTO, not with u * 1.1, so that the rounding of that field
    // isn't multiplied by the area.
    EXPECT_NEAR(Valore(elementi, "CENED_HT"), Valore(elementi, "U_PT_CORRETTO") * 10, 0.01);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "MASSASUPERFICIALE"), 481.5);
    EXPECT_TRUE(struttureV.field(QStringLiteral("MASSAVERIFICATA")).asBool());
    EXPECT_GT(Valore(elementi, "UPERIODICA"), 0.0);  // the periodic model ran
    EXPECT_TRUE(Errori().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Regimi, RegimeTest,
                         testing::Values(CasoRegime{QDate(2012, 5, 1), 1.0}, CasoRegime{QDate(2006, 1, 1), 1.2}));

struct CasoSolaio {
    const char *solaio;
    double hInt, hEst;     // stored on the structure
    double inclinazione;   // -1: no extra flow
    bool areaSolare;
};

class SolaioTest : public ElementoOpacoTest, public testing::WithParamInterface<CasoSolaio> {};

TEST_P(SolaioTest, FloorsAndRoofsTowardsOutside)
{
    const CasoSolaio c = GetParam();
    Struttura(struttureH, "SOL.010");
    // For a floor or roof DIMENSIONE is already the area: the expected values use 10 m², and the
    // ALTEZZA of 2.5 left by Elemento doesn't count.
    Elemento("SOL.010", 4, {{"TIPOSOLAIO", c.solaio}, {"DIMENSIONE", 10.0}});
    Calcola(struttureH);
    EXPECT_DOUBLE_EQ(Valore(struttureH, "ADDUTTANZAINTERNA"), c.hInt);
    EXPECT_DOUBLE_EQ(Valore(struttureH, "ADDUTTANZAESTERNA"), c.hEst);
    const double u = U(c.hInt, c.hEst);
    EXPECT_DOUBLE_EQ(Valore(struttureH, "TRASMITTANZA"), u);
    // The share of sky seen is (1 + cos) / 2: 1 for the flat roof, about 0.970 at 20° and none for
    // the floor over the portico, whose -1 is only a marker and must not reach the cosine.
    const double infrarossa =
        c.inclinazione < 0 ? 0.0 : (1 + std::cos(c.inclinazione * pi / 180)) / 2 * 0.9 * 10 * u * 0.04 * kFlussoCielo;
    EXPECT_NEAR(Valore(elementi, "DISPERSIONETOTINFRAROSSA"), infrarossa, 0.006);
    // a roof's outside surface is its first conductance
    EXPECT_NEAR(Valore(elementi, "AREAEFFETTIVASOLEGGIATA"), c.areaSolare ? u * 10 / c.hInt * 0.6 : 0.0, 0.0001);
}

INSTANTIATE_TEST_SUITE_P(Solai, SolaioTest,
                         testing::Values(CasoSolaio{"3", 25.0, 10.0, 0.0, true},   // flat roof
                                         CasoSolaio{"4", 25.0, 10.0, 20.0, true},  // inclined roof
                                         CasoSolaio{"1", 5.9, 25.0, -1, false}));  // floor over a portico

struct CasoConfine {
    const char *nome;
    int confine;  // 0 heated neighbour, 1 unheated space, 2 not served
    // Temperature on the far side used for the design loss, and the January difference that
    // multiplies the loss per kelvin. The two are independent: the unheated space has 8 °C for the
    // first, but 0.8 of the outdoor difference of 19 for the second.
    double esterna, differenzaGennaio;
};

class ConfineOpacoTest : public ElementoOpacoTest, public testing::WithParamInterface<CasoConfine> {};

TEST_P(ConfineOpacoTest, InternalWallTowardsAnotherSpace)
{
    const CasoConfine c = GetParam();
    // The order must follow the numbers of CasoConfine::confine, which index this array.
    const qint64 chiavi[] = {zonaVicina, nonRiscaldata, nonServita};
    Struttura(struttureV, "STR.011");
    Elemento("STR.011", 3, {{"PARETEINTERNA", true}, {"CONFINE", chiavi[c.confine]}});
    Calcola(struttureV);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "TEMPERATURAESTERNA"), c.esterna) << c.nome;
    EXPECT_DOUBLE_EQ(Valore(elementi, "COEFFICIENTEESPOSIZIONE"), 1.0);
    EXPECT_DOUBLE_EQ(Valore(elementi, "DISPERSIONETOTINFRAROSSA"), 0.0);
    const double u = U(7.7, 7.7);
    const double dt = 20 - c.esterna;
    // With equal temperatures the quotient would be 0 / 0, so the expected loss is set to zero.
    // For the heated neighbour 0.621 × 2 rounds to 1.24, and 1.24 × 10 / 2 gives 6.2 per kelvin.
    const double H = dt == 0 ? 0.0 : std::round(u * dt * 100) / 100 * 10 / dt;
    EXPECT_NEAR(Valore(elementi, "DISP_TRASMISSIONE_GEN"), H * c.differenzaGennaio, 0.001) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Confini, ConfineOpacoTest,
                         testing::Values(CasoConfine{"zona riscaldata", 0, 18.0, 2.0},
                                         CasoConfine{"zona non riscaldata btr", 1, 8.0, 0.8 * 19.0},
                                         CasoConfine{"zona non servita", 2, 20.0, 0.0}));

TEST_F(ElementoOpacoTest, MassOfExactly230DoesNotPass)
{
    // 228.5 + 1.5 is exactly 230, which a double holds without error, so this pins the limit
    // itself: the mass must exceed 230 to pass.
    Struttura(struttureV, "STR.012", 228.5, 1.5);
    Elemento("STR.012", 3, {{"COEFFICIENTEASSORBIMENTOSOLARE", 0.0}});
    Calcola(struttureV);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "MASSASUPERFICIALE"), 230.0);
    EXPECT_FALSE(struttureV.field(QStringLiteral("MASSAVERIFICATA")).asBool());
    // no absorption coefficient: the area without it
    EXPECT_NEAR(Valore(elementi, "AREAEFFETTIVASOLEGGIATA"), U(7.7, 25) * 10 * 0.04, 0.0001);
}

TEST_F(ElementoOpacoTest, VentilatedWallTakesTheFactorOfItsAirLayer)
{
    const qint64 id = Aggiungi(struttureV, {{"CODICE", "STR.013"}, {"STRUTTURACALCOLATA", true}});
    const double r[] = {0.1, 0.18, 0.2};
    // The second code is the material added in SetUp; it marks the air layer that splits the wall
    // into an inner and an outer part.
    const char *codici[] = {"MAT.001", "MAT.ARIA", "MAT.003"};
    const int mm[] = {200, 40, 100};
    for (int i = 0; i < 3; ++i)
        Aggiungi(stratiV, {{"IDUNICOSTRUTTURA", id}, {"ORDINE", i + 1}, {"CODICESTRATO", codici[i]}, {"SPESSORE", mm[i]},
                           {"CONDUTTANZAUNITARIA", 1 / r[i]}, {"RESISTENZATERMICA", r[i]}, {"MASSAVOLUMICA", 1000},
                           {"CALORESPECIFICO", 1000}});
    Elemento("STR.013", 3, {{"ELEMENTOVENTILATO", true}});
    Calcola(struttureV);
    // R takes all three layers, 0.1 + 0.18 + 0.2 = 0.48, while RA and RB take only the part on
    // their own side, leaving out the air layer's 0.18. The results are 0.650, 0.230 and 0.240.
    const double R = r3(1 / 7.7 + 0.04 + 0.48), RA = r3(1 / 7.7 + 0.1), RB = r3(0.04 + 0.2);
    // 40 mm of air times 2.5 m over 10 m² is 0.01. The value doesn't enter V; the assertion only
    // confirms that it lies in the range for which the weights 0.8 and 0.2 below are meant.
    const double t = 0.04 * 2.5 / 10;  // opening ratio 0.01: f = 0.8
    ASSERT_LE(t, 0.05);
    // Weighted mean of the unventilated wall, 0.8 / 0.65, and the path through the air layer, 0.2
    // × 0.770, about 1.385 in all. The solar area uses this value in place of the plain
    // transmittance.
    const double V = 0.8 / R + 0.2 * (1 / RA) * (1 / RB) / (1 / RA + 1 / RB + 15);
    EXPECT_NEAR(Valore(elementi, "AREAEFFETTIVASOLEGGIATA"), V * 10 * 0.04 * 0.6, 0.0001);
}

TEST_F(ElementoOpacoTest, ReferencePassUsesTheReferenceTransmittance)
{
    ParametriRiferimento({{"TABELLA", 1}, {"ZONA", "E"}, {"U2015", 0.3}, {"U2021", 0.28}});
    Struttura(struttureV, "STR.014");
    Elemento("STR.014", 3, {});
    Calcola(struttureV, QStringLiteral("_2015"), 0.5);
    // The reference value is divided by btr: 0.3 / 0.5 = 0.6, where the U2021 value would have
    // given 0.56. The unit loss is then 0.6 × 25 = 15, with no exposure factor of 1.2.
    EXPECT_DOUBLE_EQ(Valore(struttureV, "TRASMITTANZA_2015"), 0.6);
    EXPECT_DOUBLE_EQ(Valore(elementi, "DISPERSIONEUNITARIA"), 15.0);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "TRASMITTANZA"), U(7.7, 25));  // the real one stays
}

TEST_F(ElementoOpacoTest, ZeroSurfaceConductanceIsAnError)
{
    Imposta(dati, {{"ADDUTTANZAINTSTRUTTURE", 0.0}});
    Struttura(struttureV, "STR.015");
    Elemento("STR.015", 3, {});
    Calcola(struttureV);
    EXPECT_DOUBLE_EQ(Valore(elementi, "DISPERSIONETOTALE"), 0.0);
    // ASSERT, not EXPECT: it ends the test before Errori()[0] would read from an empty list.
    ASSERT_FALSE(Errori().isEmpty());
    EXPECT_TRUE(Errori()[0].startsWith(QLatin1String("Struttura [STR.015]: adduttanza superficiale nulla")));
    // A zero conductance has no finite reciprocal, so the periodic results are checked for
    // infinities and NaN as well as the loss.
    for (const char *campo : {"UPERIODICA", "CMUNITARIA", "SFASAMENTO"})
        EXPECT_TRUE(std::isfinite(Valore(struttureV, campo))) << campo;
}

TEST_F(ElementoOpacoTest, ArchiveStructureWithoutElement)
{
    Struttura(struttureV, "STR.016");
    // Without an element or project data the conductances come from the structure's own row, so
    // they have to be set before the call. They give the same 1.52 and 0.658 as the outside wall.
    Imposta(struttureV, {{"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25.0}});
    CalcolaElementoOpaco(contesto, struttureV, nullptr, edificio, DatiCalcoloOpaco{}, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "RESISTENZA"), 1.52);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "TRASMITTANZA"), 0.658);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "SPESSORE"), 250);
    EXPECT_GT(Valore(struttureV, "UPERIODICA"), 0.0);

    // computed but without layers: its stored values stand, no periodic recalculation
    Aggiungi(struttureV, {{"CODICE", "STR.017"}, {"STRUTTURACALCOLATA", true}, {"RESISTENZA", 2.0}, {"TRASMITTANZA", 0.5},
                          {"MASSASUPERFICIALE", 300.0}, {"SFASAMENTO", 7.0}});
    CalcolaElementoOpaco(contesto, struttureV, nullptr, edificio, DatiCalcoloOpaco{}, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "TRASMITTANZA"), 0.5);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "SFASAMENTO"), 7.0);
    EXPECT_TRUE(struttureV.field(QStringLiteral("MASSAVERIFICATA")).asBool());
}

} // namespace

namespace {

class OmbreggiaturaTest : public ElementoOpacoTest {
protected:
    // one January row per angle, columns of the north group at 44° and 46° and the sky vault
    db::Table &Appendice(const char *nome, int angolo, double n44, double n46, double diffusa)
    {
        database->createTable(QLatin1String(nome),
                              {db::fField(QStringLiteral("MESE"), db::FieldType::Integer),
                               db::fField(QStringLiteral("ANGOLO"), db::FieldType::Integer),
                               db::fField(QStringLiteral("N44"), db::FieldType::Float),
                               db::fField(QStringLiteral("N46"), db::FieldType::Float),
                               db::fField(QStringLiteral("DIFFUSA"), db::FieldType::Float)},
                              {{QStringLiteral("MeseAngoloIndex"), QStringLiteral("MESE;ANGOLO"), false, false, false}});
        auto &t = *tabelle.emplace_back(std::make_unique<db::Table>(database, QLatin1String(nome)));
        t.open();
        Aggiungi(t, {{"MESE", 1}, {"ANGOLO", angolo}, {"N44", n44}, {"N46", n46}, {"DIFFUSA", diffusa}});
        return t;
    }
    // Owns the tables, while contesto.appendiceD holds plain pointers to them. Through unique_ptr
    // each table keeps its address when the vector grows, so pointers taken earlier stay good.
    std::vector<std::unique_ptr<db::Table>> tabelle;
};

TEST_F(OmbreggiaturaTest, ObstructionOverhangAndFinMultiply)
{
    // Each table holds different values, so a mixed-up table or column changes the products. The
    // first gives (0.6 + 0.8) / 2 = 0.7, and the three together 0.504 for the north side and about
    // 0.829 for the sky.
    contesto.appendiceD.d1 = &Appendice("APPENDICED1", 30, 0.6, 0.8, 0.9);
    contesto.appendiceD.d2 = &Appendice("APPENDICED2", 30, 0.9, 0.9, 0.95);
    contesto.appendiceD.d3 = &Appendice("APPENDICED3", 45, 0.8, 0.8, 0.97);
    Struttura(struttureV, "STR.020");
    Elemento("STR.020", 3, {{"OSTRUZIONIESTERNE", 30.0}, {"AGGETTIORIZZONTALI", 30.0}, {"AGGETTIVERTICALI", 45.0}});
    Calcola(struttureV);
    // latitude 45°: halfway between the columns of 44° and 46°
    EXPECT_NEAR(Valore(elementi, "FATTOREOMBREGGIATURA"), 0.7 * 0.9 * 0.8, 1e-4);
    EXPECT_NEAR(Valore(elementi, "FOMBREGGIATURA_VCELESTE"), 0.9 * 0.95 * 0.97, 1e-4);
    // the sky factor enters the extra flow towards the sky
    const double u = U(7.7, 25.0);
    EXPECT_NEAR(Valore(elementi, "DISPERSIONETOTINFRAROSSA"), 0.5 * 0.9 * 0.95 * 0.97 * 0.9 * 10 * u * 0.04 * kFlussoCielo, 0.006);
    EXPECT_TRUE(Errori().isEmpty());
}

TEST_F(OmbreggiaturaTest, MissingTablesAreReportedAndInternalWallsAreNotShaded)
{
    Struttura(struttureV, "STR.021");
    Elemento("STR.021", 3, {{"OSTRUZIONIESTERNE", 30.0}});
    Calcola(struttureV);
    EXPECT_DOUBLE_EQ(Valore(elementi, "FATTOREOMBREGGIATURA"), 1.0);
    ASSERT_EQ(Errori().size(), 1);
    EXPECT_TRUE(Errori()[0].contains(QLatin1String("ombreggiatura")));

    // The same element becomes an internal wall and keeps its obstruction of 30°. The error list
    // isn't emptied between runs, so a size still at 1 shows that the second run added nothing.
    Imposta(elementi, {{"PARETEINTERNA", true}, {"CONFINE", zonaVicina}});
    Calcola(struttureV);
    EXPECT_DOUBLE_EQ(Valore(elementi, "FATTOREOMBREGGIATURA"), 1.0);
    EXPECT_EQ(Errori().size(), 1);
}

// The tables exist but lack the element's angle (the archives ship them empty): unshaded,
// and said so, not a silent factor of 1.
TEST_F(OmbreggiaturaTest, TablesWithoutTheAnglesRowAreReported)
{
    contesto.appendiceD.d1 = &Appendice("APPENDICED1", 30, 0.6, 0.8, 0.9);
    contesto.appendiceD.d2 = &Appendice("APPENDICED2", 30, 0.9, 0.9, 0.95);
    contesto.appendiceD.d3 = &Appendice("APPENDICED3", 45, 0.8, 0.8, 0.97);
    Struttura(struttureV, "STR.022");
    // 20° is neither interpolated nor moved to the nearest row. The message must name the table
    // that lacks the angle, which tells this case from the one with no tables at all.
    Elemento("STR.022", 3, {{"OSTRUZIONIESTERNE", 20.0}});  // D.1 holds only the row of 30°
    Calcola(struttureV);
    EXPECT_DOUBLE_EQ(Valore(elementi, "FATTOREOMBREGGIATURA"), 1.0);
    ASSERT_EQ(Errori().size(), 1);
    EXPECT_TRUE(Errori()[0].contains(QLatin1String("APPENDICED1"))) << Errori()[0].toStdString();
}

} // namespace
