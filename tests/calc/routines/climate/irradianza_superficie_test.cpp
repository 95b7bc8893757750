#include "calc/routines/climate/irradianza_superficie.h"
#include "calc/routines/windows/leggi_valore_mensile_orientamento.h"

#include "common/physics/tabelle_prova.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The beam ratio by brute force: the positive part of the incidence cosine integrated over
// the day's hour angles, over the integral of the zenith cosine.
double RapportoNumerico(double lat, double decl, double beta, double gamma)
{
    const double phi = lat * kPi / 180, d = decl * kPi / 180, b = beta * kPi / 180, g = gamma * kPi / 180;
    const double ws = std::acos(-std::tan(phi) * std::tan(d));
    const int passi = 200000;
    double piano = 0, orizzontale = 0;
    for (int i = 0; i < passi; ++i) {
        const double w = -ws + (i + 0.5) * 2 * ws / passi;
        const double cosTheta = std::sin(d) * std::sin(phi) * std::cos(b) - std::sin(d) * std::cos(phi) * std::sin(b) * std::cos(g)
            + std::cos(d) * std::cos(phi) * std::cos(b) * std::cos(w)
            + std::cos(d) * std::sin(phi) * std::sin(b) * std::cos(g) * std::cos(w)
            + std::cos(d) * std::sin(b) * std::sin(g) * std::sin(w);
        piano += std::max(0.0, cosTheta);
        orizzontale += std::sin(d) * std::sin(phi) + std::cos(d) * std::cos(phi) * std::cos(w);
    }
    return piano / orizzontale;
}

struct CasoPiano {
    const char *nome;
    double lat, decl, beta, gamma;
};

class RapportoDiretta : public testing::TestWithParam<CasoPiano> {};

TEST_P(RapportoDiretta, MatchesTheIntegralOverTheHoursInSight)
{
    const CasoPiano &c = GetParam();
    EXPECT_NEAR(RapportoRadiazioneDiretta(c.lat, c.decl, c.beta, c.gamma), RapportoNumerico(c.lat, c.decl, c.beta, c.gamma),
                2e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Piani, RapportoDiretta,
    testing::Values(CasoPiano{"orizzontale", 45, -20.9, 0, 0}, CasoPiano{"sud_inverno", 45, -20.9, 90, 0},
                    CasoPiano{"sud_estate", 45, 23.04, 90, 0},
                    // sees the sun after sunrise and again before sunset
                    CasoPiano{"nord_estate_due_intervalli", 45, 23.04, 90, 180}, CasoPiano{"nord_palermo", 38.1, 18.67, 90, 180},
                    CasoPiano{"est", 45, 9.48, 90, -90}, CasoPiano{"ovest_inverno", 42, -18.04, 90, 90},
                    CasoPiano{"sud_est", 45, 13.99, 90, -45}, CasoPiano{"nord_ovest_estate", 45, 21.35, 90, 135},
                    CasoPiano{"tetto_sud_30", 45, 23.04, 30, 0}, CasoPiano{"tetto_ovest_60", 40, -8.22, 60, 70}),
    [](const testing::TestParamInfo<CasoPiano> &i) { return std::string(i.param.nome); });

TEST(IrradianzaPiano, NorthWallInWinterSeesNoSunAndKeepsTheDiffuseAndReflectedParts)
{
    EXPECT_DOUBLE_EQ(RapportoRadiazioneDiretta(45, -20.9, 90, 180), 0.0);
    Mensili dir{}, dif{};
    dir.fill(3.6);
    dif.fill(1.8);
    Piano nord{90, 180, 0.2, 1};
    const Mensili v = IrradianzaPiano(dir, dif, 12, 45, nord, true);  // December first
    EXPECT_NEAR(v[0], 0.5 * 0.5 + 0.2 * 1.5 * 0.5, 1e-12);
}

TEST(IrradianzaPiano, HorizontalPlaneTakesBeamAndDiffuseWhole)
{
    Mensili dir{}, dif{};
    for (size_t i = 0; i < 12; ++i) {
        dir[i] = 2.0 + i;
        dif[i] = 1.0 + 0.5 * i;
    }
    const Mensili mj = IrradianzaPiano(dir, dif, 1, 45.5, Piano{0, 0, 0.3, 1}, false);
    const Mensili kwh = IrradianzaPiano(dir, dif, 1, 45.5, Piano{0, 0, 0.3, 1}, true);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_NEAR(mj[i], dir[i] + dif[i], 1e-9) << i;
        EXPECT_NEAR(kwh[i], (dir[i] + dif[i]) / 3.6, 1e-9) << i;
    }
}

TEST(IrradianzaPiano, ShadingAboveOneIsIgnoredAndBelowScales)
{
    Mensili dir{}, dif{};
    dir.fill(5.0);
    dif.fill(2.0);
    const Mensili pieno = IrradianzaPiano(dir, dif, 1, 44, Piano{60, 20, 0.2, 1.0}, false);
    const Mensili oltre = IrradianzaPiano(dir, dif, 1, 44, Piano{60, 20, 0.2, 1.2}, false);
    const Mensili meta = IrradianzaPiano(dir, dif, 1, 44, Piano{60, 20, 0.2, 0.5}, false);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(oltre[i], pieno[i]);
        EXPECT_DOUBLE_EQ(meta[i], pieno[i] / 2);
    }
}

TEST(IrradianzaPiano, FirstMonthTenPairsTheEntriesWithOctoberOnwards)
{
    Mensili dir{}, dif{};
    dir.fill(4.0);
    dif.fill(2.0);
    const Piano sud{90, 0, 0, 1};
    const Mensili v = IrradianzaPiano(dir, dif, 10, 45, sud, true);
    for (size_t i = 0; i < 12; ++i) {
        const double decl = kDeclinazioneMese[(9 + i) % 12];
        EXPECT_NEAR(v[i], 4.0 / 3.6 * RapportoRadiazioneDiretta(45, decl, 90, 0) + 2.0 / 3.6 / 2, 1e-12) << i;
    }
}

// When A equals B the half-angle root has no denominator: the value must stay finite and
// agree with the planes a hair away on either side.
TEST(IrradianzaPiano, RootWithEqualCoefficientsIsTheLimitOfItsNeighbours)
{
    const double lat = 45, decl = 9.48, gamma = 60;
    const double phi = lat * kPi / 180, d = decl * kPi / 180, g = gamma * kPi / 180;
    // tilt at which A - B = 0: solve a·cos β + b·sin β = 0
    const double a = std::sin(d) * std::sin(phi) - std::cos(d) * std::cos(phi);
    const double b = -std::sin(d) * std::cos(phi) * std::cos(g) - std::cos(d) * std::sin(phi) * std::cos(g);
    const double beta = std::atan2(-a, b) * 180 / kPi;
    const double rb = RapportoRadiazioneDiretta(lat, decl, beta, gamma);
    ASSERT_TRUE(std::isfinite(rb));
    EXPECT_NEAR(rb, RapportoNumerico(lat, decl, beta, gamma), 2e-4);
    EXPECT_NEAR(rb, RapportoRadiazioneDiretta(lat, decl, beta + 1e-6, gamma), 1e-5);
}

TEST(InterpolaMesiParziali, EqualDayTablesLeaveTheValues)
{
    Mensili v{};
    for (size_t i = 0; i < 12; ++i)
        v[i] = i * 1.5;
    const Mensili prima = v;
    const GiorniMensili giorni{31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
    InterpolaMesiParziali(v, giorni, giorni);
    EXPECT_EQ(v, prima);
}

TEST(InterpolaMesiParziali, PartialMonthsLeanOnTheirNeighbourInOrder)
{
    Mensili v{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    const GiorniMensili mese{31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
    GiorniMensili periodo = mese;
    periodo[0] = 17;  // first entry: its neighbour is the next one
    periodo[6] = 15;  // others: the previous one
    periodo[7] = 0;   // ... which may itself have been corrected
    InterpolaMesiParziali(v, mese, periodo);
    EXPECT_DOUBLE_EQ(v[0], 20 + (17.0 + 30) / (31 + 30) * (10 - 20));
    const double luglio = 60 + (15.0 + 31) / (30 + 31) * (70 - 60);
    EXPECT_DOUBLE_EQ(v[6], luglio);
    EXPECT_DOUBLE_EQ(v[7], luglio + (0.0 + 15) / (31 + 30) * (80 - luglio));
    EXPECT_DOUBLE_EQ(v[1], 20);
}

TEST(InterpolaMesiParziali, MonthsWithoutDaysAreLeftAlone)
{
    Mensili v{};
    v.fill(7.0);
    v[1] = 3.0;
    GiorniMensili vuoti{};
    GiorniMensili periodo{};
    periodo.fill(-1);
    InterpolaMesiParziali(v, vuoti, periodo);
    EXPECT_DOUBLE_EQ(v[1], 3.0);
    for (double x : v)
        EXPECT_TRUE(std::isfinite(x));
}

class IrradianzaTabelle : public TabelleProva {};

TEST_F(IrradianzaTabelle, ReadsLatitudeFromTheSiteAndHorizontalValuesFromTheStation)
{
    crea(QStringLiteral("DATI"), {"LATITUDINEGRADI:I", "LATITUDINEPRIMI:I"});
    crea(QStringLiteral("STAZIONI"), {"IRRADIAMENTOORIZDIRGEN", "IRRADIAMENTOORIZDIFGEN", "IRRADIAMENTOORIZDIRFEB",
                                      "IRRADIAMENTOORIZDIFFEB"});
    riga(QStringLiteral("DATI"), {{"LATITUDINEGRADI", 45}, {"LATITUDINEPRIMI", 30}});
    riga(QStringLiteral("STAZIONI"), {{"IRRADIAMENTOORIZDIRGEN", 3.6}, {"IRRADIAMENTOORIZDIFGEN", 1.8},
                                      {"IRRADIAMENTOORIZDIRFEB", 7.2}, {"IRRADIAMENTOORIZDIFFEB", 3.6}});
    db::Table sito(db, QStringLiteral("DATI")), stazione(db, QStringLiteral("STAZIONI"));
    sito.open();
    stazione.open();
    // only January and February carry data; the others must then be 0
    NomiMesi mesi{"GEN", "FEB", "GEN", "FEB", "GEN", "FEB", "GEN", "FEB", "GEN", "FEB", "GEN", "FEB"};
    GiorniMensili giorni{};
    giorni.fill(30);
    Mensili v{};
    ASSERT_TRUE(CalcolaIrradianzaSuperficie(v, mesi, giorni, giorni, 1, Piano{90, 0, 0, 1}, sito, stazione, true, true));
    EXPECT_NEAR(v[0], 1.0 * RapportoRadiazioneDiretta(45.5, -20.9, 90, 0) + 0.5 / 2, 1e-12);
    EXPECT_NEAR(v[1], 2.0 * RapportoRadiazioneDiretta(45.5, -12.61, 90, 0) + 1.0 / 2, 1e-12);
    // the third entry is March by position, with January's data
    EXPECT_NEAR(v[2], 1.0 * RapportoRadiazioneDiretta(45.5, -2.04, 90, 0) + 0.5 / 2, 1e-12);

    // no station row: said so, not a silent sun-less site
    stazione.first();
    stazione.remove();
    EXPECT_FALSE(CalcolaIrradianzaSuperficie(v, mesi, giorni, giorni, 1, Piano{90, 0, 0, 1}, sito, stazione, true, true));
    EXPECT_EQ(v, Mensili{});
}

// A site without a station: the project's monthly irradiation by orientation, read as the
// climate page shows it, between orientations and between the vertical and the horizontal.
TEST_F(IrradianzaTabelle, WithoutAStationThePlaneTakesTheProjectsOwnIrradiation)
{
    const char *orientamenti[] = {"N", "NW", "W", "SW", "S", "SE", "E", "NE", "ORIZ"};
    const double gennaio[] = {1.0, 1.5, 3.0, 6.0, 8.0, 6.2, 3.2, 1.6, 5.0};
    QStringList campi;
    std::vector<db::FieldDef> colonne;
    for (const char *o : orientamenti)
        for (const char *m : {"GEN", "FEB"}) {
            campi << QStringLiteral("IRRADIAMENTO%1%2").arg(QLatin1String(o), QLatin1String(m));
            colonne.push_back(db::fField(campi.back(), db::FieldType::Float));
        }
    db->createTable(QStringLiteral("DATI"), colonne);
    db::Table dati(db, QStringLiteral("DATI"));
    dati.open();
    dati.append();
    for (size_t k = 0; k < 9; ++k) {
        dati.field(QStringLiteral("IRRADIAMENTO%1GEN").arg(QLatin1String(orientamenti[k]))).setDouble(gennaio[k]);
        dati.field(QStringLiteral("IRRADIAMENTO%1FEB").arg(QLatin1String(orientamenti[k]))).setDouble(2 * gennaio[k]);
    }
    dati.post();
    NomiMesi mesi{"GEN", "FEB"};
    GiorniMensili giorni{};
    giorni.fill(30);
    struct Caso {
        double inclinazione, azimut, ombre;
        bool kWh;
        double atteso;  // January, MJ/m² unless kWh
    };
    const Caso casi[] = {
        {90, 0, 1, false, 8.0},                      // south wall: its own orientation
        {90, 180, 1, false, 1.0},                    // north
        {90, -90, 1, false, 3.2},                    // east
        {90, -135, 1, false, 1.6},                   // north-east
        {90, 225, 1, false, 1.6},                    // the same azimuth once round
        {90, 22.5, 1, false, (8.0 + 6.0) / 2},       // half-way from south to south-west
        {0, 0, 1, false, 5.0},                       // horizontal
        {0, 120, 1, false, 5.0},                     // horizontal whatever its azimuth
        {45, 0, 1, false, (8.0 + 5.0) / 2},          // tilted half-way between south and horizontal
        {30, 90, 1, false, 5.0 + (3.0 - 5.0) / 3},   // a third of the way to the west wall
        {90, 0, 0.5, false, 4.0},                    // shading below 1 scales
        {90, 0, 1, true, 8.0 / 3.6},                 // in kWh
    };
    for (const Caso &c : casi) {
        Mensili v{};
        ASSERT_TRUE(IrradianzaDatiProgetto(v, mesi, giorni, giorni, Piano{c.inclinazione, c.azimut, 0.2, c.ombre}, dati,
                                           c.kWh, true));
        EXPECT_NEAR(v[0], c.atteso, 1e-12) << c.inclinazione << " " << c.azimut;
        EXPECT_NEAR(v[1], 2 * c.atteso, 1e-12) << c.inclinazione << " " << c.azimut;
        for (size_t k = 2; k < 12; ++k)
            EXPECT_EQ(v[k], 0.0);  // months not named
    }
    // a project without any irradiation: said so, not a sun-less site
    dati.edit();
    for (const QString &c : campi)
        dati.field(c).setDouble(0);
    dati.post();
    Mensili v{};
    v.fill(7);
    EXPECT_FALSE(IrradianzaDatiProgetto(v, mesi, giorni, giorni, Piano{90, 0, 0, 1}, dati, false, true));
    EXPECT_EQ(v, Mensili{});
}

TEST(ValoreMensileOrientamento, ShadingFractionsByOrientationAndMonth)
{
    EXPECT_DOUBLE_EQ(LeggiValoreMensileOrientamento(QStringLiteral("sud est"), 1), (0.81 + 0.52) / 2);
    EXPECT_NEAR(LeggiValoreMensileOrientamento(QStringLiteral("sud est"), 1), 0.665, 1e-12);
    EXPECT_NEAR(LeggiValoreMensileOrientamento(QStringLiteral("NORD OVEST"), 11), 0.15, 1e-12);
    EXPECT_DOUBLE_EQ(LeggiValoreMensileOrientamento(QStringLiteral("Ovest"), 7), 0.73);
    EXPECT_DOUBLE_EQ(LeggiValoreMensileOrientamento(QStringLiteral("SUD"), 12), 0.86);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_DOUBLE_EQ(LeggiValoreMensileOrientamento(QStringLiteral("ORIZ"), m), 0.0);
        EXPECT_DOUBLE_EQ(LeggiValoreMensileOrientamento(QStringLiteral("NORD"), m), 0.0);
    }
    EXPECT_DOUBLE_EQ(LeggiValoreMensileOrientamento(QStringLiteral("SUD"), 13), 0.0);
}

} // namespace
