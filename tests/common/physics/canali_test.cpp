/*
 * Checks the choice of a duct loss table, the interpolation in it by diameter and temperature, and
 * two lookups that turn a code into a factor and a description. The interpolation takes its column
 * temperatures from the prospetto number and its values from the rows passed in, so the tests
 * build small tables with known answers. A first set of cases uses a plane, where every pair of
 * points gives the same result; later tests use uneven values to show which rows and columns are
 * read.
 */
#include "common/physics/canali.h"
#include "common/physics/fattori_semplificati.h"

#include <gtest/gtest.h>

namespace {

// When the last argument is true, the first one decides between 10 and 11, and 4.5 still belongs
// to 10. When it is false, the middle argument decides between 12 and 13.
TEST(Canali, ProspettoNumber)
{
    EXPECT_EQ(NumeroProspettoA10A13(3, true, true), 10);
    EXPECT_EQ(NumeroProspettoA10A13(6, false, true), 11);
    EXPECT_EQ(NumeroProspettoA10A13(4.5, false, true), 10);
    EXPECT_EQ(NumeroProspettoA10A13(6, false, false), 12);
    EXPECT_EQ(NumeroProspettoA10A13(6, true, false), 13);
}

// value = diameter × 100 + column temperature, so that every interpolation is exact
std::vector<RigaProspettoA10A13> Righe(int prospetto, std::initializer_list<double> diametri)
{
    // The column temperatures come from the code under test, so each value in the row matches the
    // column the interpolation will assign to it.
    const std::vector<double> t = TemperatureColonneProspetto(prospetto);
    std::vector<RigaProspettoA10A13> righe;
    for (double d : diametri) {
        RigaProspettoA10A13 r;
        r.diametro = d;
        for (size_t j = 0; j < t.size(); ++j)
            r.colonne[j] = d * 100 + t[j];
        righe.push_back(r);
    }
    return righe;
}

struct CasoCanale {
    int prospetto;
    double diametro, temperatura, atteso;
};

class ProspettoTest : public testing::TestWithParam<CasoCanale> {};

// The expected value is always diameter * 100 + temperature, also outside the table: 0.05 and 32
// give 5 + 32 = 37.
TEST_P(ProspettoTest, BilinearWithExtrapolation)
{
    const CasoCanale &c = GetParam();
    EXPECT_NEAR(InterpolaProspettoA10A13(c.prospetto, Righe(c.prospetto, {0.1, 0.2, 0.4}), c.diametro, c.temperatura),
                c.atteso, 1e-9)
        << c.prospetto << " " << c.diametro << " " << c.temperatura;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ProspettoTest,
    testing::Values(CasoCanale{10, 0.3, 27, 57},     // inside the table
                    CasoCanale{10, 0.2, 28, 48},     // on a row and a column
                    CasoCanale{12, 0.2, 30, 50},     // above 25 °C: from 25 and 24
                    CasoCanale{12, 0.2, 10, 30},     // below 16 °C: from 21.5 and 16
                    CasoCanale{13, 0.2, 26.75, 46.75},
                    CasoCanale{11, 0.05, 32, 37},    // below the first row: rows 1 and 2
                    CasoCanale{11, 0.6, 26, 86},     // beyond the last row: the last two
                    CasoCanale{12, 0.1, 16, 26}));

TEST(Canali, ExtrapolationUsesTheTableValuesNotAShape)
{
    // prospetto 12 at 30 °C from the 25 and 24 columns: 5 steps beyond 25
    std::vector<RigaProspettoA10A13> righe(2);
    // The columns run from warm to cold: the first two belong to 25 and 24 °C, the last two to
    // 21.5 and 16 °C.
    righe[0] = {0.1, {10, 8, 7, 5, 3}};
    righe[1] = {0.2, {20, 16, 14, 10, 2}};
    // Going from 25 to 24 the value drops by 2, so 5 degrees above 25 adds 10 and the result is
    // 20.
    EXPECT_NEAR(InterpolaProspettoA10A13(12, righe, 0.1, 30), 10 + (8 - 10) * (30 - 25) / (24.0 - 25), 1e-12);
    // On the cold side the last two columns are used: 5 - 2 * 11.5 / 5.5, about 0.82. It stays
    // positive, so the floor at zero does not hide the slope.
    EXPECT_NEAR(InterpolaProspettoA10A13(12, righe, 0.1, 10), 5 + (3 - 5) * (10 - 21.5) / (16 - 21.5), 1e-12);
}

TEST(Canali, DiameterRowsAroundTheDiameter)
{
    // a loss not linear in the diameter shows which two rows are read
    std::vector<RigaProspettoA10A13> righe(3);
    // Equal values along a row take the temperature out of the result, leaving the diameter alone
    // to decide.
    righe[0] = {0.1, {10, 10, 10, 10, 10}};
    righe[1] = {0.2, {20, 20, 20, 20, 20}};
    righe[2] = {0.4, {80, 80, 80, 80, 80}};
    // 0.3 lies halfway between 20 and 80, giving 50. Below the table the first two rows give 10 -
    // 5 = 5, and above it the last two give 80 + 0.1 * 300 = 110.
    EXPECT_NEAR(InterpolaProspettoA10A13(10, righe, 0.3, 27), 50, 1e-12);
    EXPECT_NEAR(InterpolaProspettoA10A13(10, righe, 0.2, 27), 20, 1e-12);
    EXPECT_NEAR(InterpolaProspettoA10A13(10, righe, 0.05, 27), 5, 1e-12);
    EXPECT_NEAR(InterpolaProspettoA10A13(10, righe, 0.5, 27), 110, 1e-12);
}

TEST(Canali, NeverNegativeAndEmptyTable)
{
    std::vector<RigaProspettoA10A13> righe(2);
    righe[0] = {0.1, {2, 1, 0.5, 0.1, 0}};
    righe[1] = {0.2, {3, 2, 1, 0.5, 0.2}};
    // Extrapolating to 5 °C would give 0.1 - 0.1 * 16.5 / 5.5 = -0.2, which is raised to exactly
    // 0. An empty table also gives 0.
    EXPECT_EQ(InterpolaProspettoA10A13(12, righe, 0.1, 5), 0.0);
    EXPECT_EQ(InterpolaProspettoA10A13(12, {}, 0.1, 20), 0.0);
    // a single row serves every diameter
    EXPECT_NEAR(InterpolaProspettoA10A13(12, {righe[0]}, 0.5, 24), 1.0, 1e-12);
}

TEST(FattoriSemplificati, BoundaryReduction)
{
    QString d;
    // Codes that are empty, not whole numbers or outside the known range all fall back to factor 1
    // and the outdoor description, so a bad code applies no reduction.
    for (const char *codice : {"", "0", "14", "x", "2.5", "-1"}) {
        EXPECT_EQ(FattoreRiduzioneConfine(codice, d), 1.0) << codice;
        EXPECT_EQ(d, "Ambiente esterno") << codice;
    }
    EXPECT_EQ(FattoreRiduzioneConfine("2", d), 0.45);
    EXPECT_EQ(d, "Terreno");
    EXPECT_EQ(FattoreRiduzioneConfine("11", d), 0.8);
    EXPECT_EQ(d, "Soletta sospesa (vespaio)");
    EXPECT_EQ(FattoreRiduzioneConfine("13", d), 0.2);
    EXPECT_EQ(d, "Ambienti interni riscaldati da altro impianto");
}

TEST(FattoriSemplificati, ThermalBridgeSurcharge)
{
    QString d;
    const QString prima = "Parete con isolamento dall'esterno (a cappotto senza aggetti-balconi)";
    // An unknown code is treated like code 1: no surcharge and the description of the first wall
    // type. "0" and "8" lie just outside the valid codes 1 to 7.
    for (const char *codice : {"x", "", "0", "8"}) {
        EXPECT_EQ(MaggiorazionePontiTermiciParete(codice, d), 0) << codice;
        EXPECT_EQ(d, prima) << codice;
    }
    // Codes start at 1 and the array at 0, hence i - 1. The values do not rise steadily, as code 7
    // returns to 10.
    const int attesi[] = {0, 5, 5, 10, 20, 30, 10};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(MaggiorazionePontiTermiciParete(QString::number(i), d), attesi[i - 1]) << i;
    // The description is still the one written by the last call of the loop, code 7.
    EXPECT_EQ(d, "Parete a cassa vuota con isolamento nell'intercapedine (pt corretto)");
}

} // namespace
