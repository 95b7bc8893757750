/*
 * Checks the rules on elements that need no tables, then the legal heating season of each climatic
 * zone. Categories are tested with one table of cases, where each line gives the inputs and the
 * expected number. The season tests first fix the months and heated days of each zone and then use
 * those days as weights for a mean outdoor temperature.
 */
#include "common/physics/elementi.h"
#include "common/physics/stagione_riscaldamento.h"

#include <gtest/gtest.h>

namespace {

TEST(Elementi, Tilt)
{
    EXPECT_EQ(InclinazioneElemento(5, ""), 90);
    EXPECT_EQ(InclinazioneElemento(5, "4"), 90);
    EXPECT_EQ(InclinazioneElemento(4, "3"), 0);
    EXPECT_EQ(InclinazioneElemento(4, "1"), 0);
    // Only a floor of kind "4" is sloped; the same kind on a wall or a window leaves it at 90.
    EXPECT_EQ(InclinazioneElemento(4, "4"), 20);
    EXPECT_EQ(InclinazioneElemento(3, "4"), 90);
    EXPECT_EQ(InclinazioneElemento(6, ""), 90);
}

struct CasoCategoria {
    const char *codice;
    bool pareteInterna;
    const char *orientamento;
    const char *tipoSolaio;
    Confine confine;
    int atteso;
};

class CategoriaElementoTest : public testing::TestWithParam<CasoCategoria> {};

TEST_P(CategoriaElementoTest, Category)
{
    const CasoCategoria &c = GetParam();
    EXPECT_EQ(CategoriaElemento(c.codice, c.pareteInterna, c.orientamento, c.tipoSolaio, c.confine), c.atteso)
        << c.codice << " " << c.pareteInterna << " " << c.orientamento << " " << c.tipoSolaio;
}

// M stands for no zone found, Z for a normal zone and N for an unheated one. Walls treat Z and N
// alike (3), while floors (13 against 14 or 15) and windows (23 against 21) do not.
constexpr Confine M = Confine::Mancante, Z = Confine::Zona, N = Confine::ZonaNonRiscaldata;

// The bounding zone counts only when the element is flagged as internal: a wall merely oriented
// "Parete Interna" stays at 2 even with Z. The orientation is compared without regard to case, but
// the code prefix is not, so "str.001" gives -1 like any unknown code.
INSTANTIATE_TEST_SUITE_P(
    Casi, CategoriaElementoTest,
    testing::Values(
        // walls
        CasoCategoria{"STR.001", false, "Nord", "", M, 1},
        CasoCategoria{"STR.001", false, "parete interna", "", M, 2},
        CasoCategoria{"STR.001", false, "Parete Interna", "", Z, 2},
        CasoCategoria{"STR.001", true, "Nord", "", M, 2},
        CasoCategoria{"STR.001", true, "Nord", "", Z, 3},
        CasoCategoria{"STR.001", true, "Nord", "", N, 3},
        // floors: the orientation does not matter
        CasoCategoria{"SOL.002", false, "Parete Interna", "3", M, 10},
        CasoCategoria{"SOL.002", false, "", "1", M, 11},
        CasoCategoria{"SOL.002", false, "", "5", M, 12},
        CasoCategoria{"SOL.002", true, "", "1", M, 12},
        CasoCategoria{"SOL.002", true, "", "1", Z, 13},
        CasoCategoria{"SOL.002", true, "", "2", N, 14},
        CasoCategoria{"SOL.002", true, "", "1", N, 15},
        // windows and doors
        CasoCategoria{"INF.003", false, "Sud", "", M, 21},
        CasoCategoria{"INF.003", false, "parete interna", "", M, 22},
        CasoCategoria{"INF.003", true, "Sud", "", M, 22},
        CasoCategoria{"INF.003", true, "Sud", "", N, 21},
        CasoCategoria{"INF.003", true, "Sud", "", Z, 23},
        // other codes, and a prefix in another case
        CasoCategoria{"PTR.004", false, "", "", M, -1},
        CasoCategoria{"str.001", false, "", "", M, -1},
        CasoCategoria{"", true, "", "", Z, -1}));

// The two lists run in parallel: the use at an index belongs to the code at the same index, and a
// repeated code updates its entry instead of adding one. SOL.002 goes from "1" to "2" when a lower
// use follows an upper one; once "2", an entry no longer changes.
TEST(Elementi, FloorUsesTurnMixedOnce)
{
    QStringList codici, usi;
    AggiungiUsoSolaio(codici, usi, "SOL.001", "1");
    AggiungiUsoSolaio(codici, usi, "SOL.002", "2");
    AggiungiUsoSolaio(codici, usi, "SOL.003", "1");
    AggiungiUsoSolaio(codici, usi, "SOL.001", "1");  // still only lower
    AggiungiUsoSolaio(codici, usi, "SOL.002", "1");  // now both
    AggiungiUsoSolaio(codici, usi, "SOL.003", "5");  // both
    AggiungiUsoSolaio(codici, usi, "SOL.003", "1");  // stays mixed
    EXPECT_EQ(codici, QStringList({"SOL.001", "SOL.002", "SOL.003"}));
    EXPECT_EQ(usi, QStringList({"0", "2", "2"}));
}

TEST(StagioneRiscaldamento, LegalSeasonOfEachZone)
{
    struct Caso {
        const char *zona;
        const char *primo;
        std::vector<int> giorni;
    };
    // Heated days of each month from the first of the season. Zone E has 17 in October, that is
    // from the 15th to the 31st, and 183 in all; February always counts 28.
    const Caso casi[] = {{"A", "DIC", {31, 31, 28, 15}},
                         {"B", "DIC", {31, 31, 28, 31}},
                         {"C", "NOV", {16, 31, 31, 28, 31}},
                         {"D", "NOV", {30, 31, 31, 28, 31, 15}},
                         {"E", "OTT", {17, 30, 31, 31, 28, 31, 15}},
                         {"F", "OTT", {27, 30, 31, 31, 28, 31, 22}}};
    for (const Caso &c : casi) {
        const StagioneRiscaldamentoLegale s = MesiStagioneRiscaldamentoLegale(c.zona);
        // Must stop the test on failure, because the loop below uses numeroMesi as the limit for
        // reading c.giorni.
        ASSERT_EQ(s.numeroMesi, int(c.giorni.size())) << c.zona;
        EXPECT_EQ(s.mesi[0], c.primo) << c.zona;
        // Goes through all twelve entries, since those after the season must be 0 and not left
        // unset.
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(s.giorniRiscaldati[k], k < s.numeroMesi ? c.giorni[k] : 0) << c.zona << " " << k;
    }
    const StagioneRiscaldamentoLegale e = MesiStagioneRiscaldamentoLegale("E");
    // The month list runs on through the whole year, past the end of the season, so for zone E it
    // ends with September.
    EXPECT_EQ(e.mesi[3], "GEN");
    EXPECT_EQ(e.mesi[11], "SET");
    // The full length of the month, kept apart from its heated days.
    EXPECT_EQ(e.giorniMese[4], 28);
}

TEST(StagioneRiscaldamento, MeanOutdoorTemperature)
{
    // zone E: 10 °C in October and April, 5 °C in the five months between
    std::array<double, 12> t{};
    t.fill(30.0);  // months outside the season must not count
    // The temperatures are indexed by calendar month from January = 0, not by season month: 9 is
    // October and 3 is April.
    t[9] = t[3] = 10.0;
    t[10] = t[11] = t[0] = t[1] = t[2] = 5.0;
    // Each month weighs by its heated days: October and April give 17 + 15 = 32, the five full
    // months 30 + 31 + 31 + 28 + 31 = 151.
    EXPECT_DOUBLE_EQ(TemperaturaMediaStagioneRiscaldamento("E", t, 183), (10.0 * 32 + 5.0 * 151) / 183);
    // zone A: December to the middle of March
    EXPECT_DOUBLE_EQ(TemperaturaMediaStagioneRiscaldamento("A", t, 105), 5.0);
    // Zero days must give 0 instead of a division by zero.
    EXPECT_EQ(TemperaturaMediaStagioneRiscaldamento("E", t, 0), 0.0);
}

} // namespace
