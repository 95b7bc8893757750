/*
 * Exercises the heat-pump map functions on small maps whose results can be worked out by hand. COP
 * points become ideal COP and second-law efficiency; a map is cut at one hot-well temperature into
 * rows of service type, key and cold-source column; those rows are then interpolated at a given
 * temperature. Only the last test needs the database, to read back one generator's points.
 */
#include "calc/routines/generation/mappe_pompa_calore.h"
#include "generatore_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Empty both when the pair is absent and when it is there without a value, so EXPECT_FALSE on the
// result accepts either.
std::optional<double> Valore(const Mappa &m, int caldo, int freddo)
{
    for (const PuntoMappa &p : m)
        if (p.caldo == caldo && p.freddo == freddo)
            return p.valore;
    return std::nullopt;
}

double Arrotonda3(double v) { return std::round(v * 1000) / 1000; }

// Two heating keys over a map with cold-source columns -7, 0 and 7.
TabellaInterpolata Tabella(int tipo, std::vector<int> chiavi)
{
    // The cut at 35 °C falls exactly on the map's column, so the rows keep 2, 3 and 4: one more
    // for every 7 degrees of cold source.
    const Mappa m = {{35, -7, 2}, {35, 0, 3}, {35, 7, 4}};
    TabellaInterpolata t;
    InterpolaMappaPozzoCaldo(t, tipo, chiavi, {-7, 0, 7}, 35, m, m);
    return t;
}

} // namespace

TEST(MappePompaCalore, COPIdealeERendimentoDiSecondoPrincipio)
{
    const Mappa cop = {{35, 7, 4.4}, {35, 35, 9}, {45, -7, 2.1}};
    const Mappa ideale = CalcolaMappaCOPIdeale(cop, false, 0);
    EXPECT_DOUBLE_EQ(*Valore(ideale, 35, 7), 11.005);  // 308.15/28 = 11.00536
    EXPECT_DOUBLE_EQ(*Valore(ideale, 45, -7), 6.118);  // 318.15/52
    EXPECT_FALSE(Valore(ideale, 35, 35));              // hot and cold coincide
    const Mappa n = CalcolaMappaRendimentoSecondoPrincipio(cop, ideale);
    EXPECT_DOUBLE_EQ(*Valore(n, 35, 7), 0.4);          // 4.4/11.005 = 0.39982
    EXPECT_DOUBLE_EQ(*Valore(n, 45, -7), 0.343);       // 2.1/6.118
    EXPECT_FALSE(Valore(n, 35, 35));

    // Absorption with a burner at 150 °C: (150 - 7)·308.15/423.15/28.
    const Mappa assorbimento = CalcolaMappaCOPIdeale(cop, true, 150);
    EXPECT_DOUBLE_EQ(*Valore(assorbimento, 35, 7), Arrotonda3(143 * 308.15 / 423.15 / 28));
    EXPECT_DOUBLE_EQ(*Valore(assorbimento, 45, -7), Arrotonda3(157 * 318.15 / 423.15 / 52));
}

TEST(MappePompaCalore, TemperatureFreddeDistinteInOrdine)
{
    const Mappa m = {{35, -7, 1}, {35, 2, 1}, {35, 7, 1}, {45, -7, 1}, {45, 2, 1}, {45, 7, 1}};
    EXPECT_EQ(ElencoTemperatureFredde(m), (std::vector<int>{-7, 2, 7}));
}

TEST(MappePompaCalore, IntervalloDiColonna)
{
    struct Caso {
        std::vector<double> colonna;
        double obiettivo;
        std::optional<double> inferiore, superiore;
    };
    // The lower bound is the last value strictly below the target and the upper the first one not
    // below it; when either is lacking, both take the nearest end of the column.
    const Caso casi[] = {
        {{-7, 2, 7}, -10, -7, -7},  // below the first: the first row both ways
        {{-7, 2, 7}, -7, -7, -7},
        {{-7, 2, 7}, 0, -7, 2},
        {{-7, 2, 7}, 2, -7, 2},     // equal to an inner value: the one before is the lower
        {{-7, 2, 7}, 5, 2, 7},
        {{-7, 2, 7}, 12, 7, 7},     // past the last: the last both ways
        {{0, 10}, -3, 0, 0},        // an axis value of 0 is an ordinary value
        {{35, 35, 45, 45}, 40, 35, 45},
        {{}, 3, std::nullopt, std::nullopt},
    };
    for (const Caso &c : casi) {
        // 99 is in none of the columns, so a bound left unwritten would show; the empty column has
        // to clear both.
        std::optional<double> inferiore = 99, superiore = 99;
        CercaIntervalloColonna(inferiore, superiore, c.colonna, c.obiettivo);
        EXPECT_EQ(inferiore, c.inferiore) << c.obiettivo;
        EXPECT_EQ(superiore, c.superiore) << c.obiettivo;
    }
}

TEST(MappePompaCalore, InterpolazioneAlPozzoCaldo)
{
    const Mappa n = {{35, -7, 0.3}, {35, 7, 0.4}, {45, -7, 0.5}, {45, 7, 0.6}};
    const Mappa potenze = {{35, -7, 6}, {35, 7, 9}, {45, -7, 5}};  // (45, 7) missing: read as 0
    struct Caso {
        double tCaldo;
        double n7, p7;
    };
    const Caso casi[] = {
        {40, 0.5, 4.5},   // halfway: 0.4 + 0.1, 9 + (0 - 9)/2
        {30, 0.4, 9},     // below the map: the lowest hot-well column
        {50, 0.6, 0},     // above: the highest
        {35, 0.4, 9},
    };
    for (const Caso &c : casi) {
        TabellaInterpolata tn, tp;
        InterpolaMappaPozzoCaldo(tn, 2, {-3, 4}, {-7, 7}, c.tCaldo, n, n);
        // Bounds come from the efficiency map n, values from potenze: at 40 °C the cold column 7
        // goes halfway from 9 to the absent point's 0, hence 4.5.
        InterpolaMappaPozzoCaldo(tp, 2, {-3, 4}, {-7, 7}, c.tCaldo, n, potenze);
        ASSERT_EQ(tn.size(), 4u);
        for (const RigaInterpolata &r : tn) {
            EXPECT_EQ(r.tipo, 2);
            EXPECT_EQ(r.caldo, c.tCaldo);
        }
        EXPECT_EQ(tn[0].chiave, -3);
        EXPECT_EQ(tn[0].freddo, -7);
        EXPECT_EQ(tn[1].freddo, 7);
        EXPECT_NEAR(tn[1].valore, c.n7, 1e-12) << c.tCaldo;
        EXPECT_NEAR(tp[3].valore, c.p7, 1e-12) << c.tCaldo;
    }
    // An empty efficiency map gives no bounds: every value reads 0.
    TabellaInterpolata vuota;
    InterpolaMappaPozzoCaldo(vuota, 1, {1}, {-7, 7}, 40, {}, potenze);
    ASSERT_EQ(vuota.size(), 2u);
    EXPECT_EQ(vuota[0].valore, 0);
}

TEST(MappePompaCalore, ValoreDiUnBin)
{
    // The heating keys are the bin temperatures looked up below; hot water has the single key 1,
    // which matches neither of its temperatures, -10 and 3.
    const TabellaInterpolata riscaldamento = RigheServizio(Tabella(2, {-5, 0, 3, 10}), 2);
    const TabellaInterpolata acs = Tabella(1, {1});
    struct Caso {
        double t;
        int tipo;
        double offMin, offMax, atteso;
    };
    // At -5 the value lies 2/7 of the way from column -7 to column 0, so 2 + 2/7. A cut-off turns
    // a heating result into 0, while type 1 ignores it: -10 still gives 2 with a minimum of 0.
    const Caso casi[] = {
        {3, 2, -20, 40, 3 + 3.0 / 7},  // between 0 and 7
        {0, 2, -20, 40, 3},
        {-5, 2, -20, 40, 2 + 2.0 / 7},
        {10, 2, -20, 40, 4},          // above the last column: clamped
        {-5, 2, -4, 40, 0},           // below the minimum cut-off
        {10, 2, -20, 9, 0},           // above the maximum cut-off
        {-10, 1, 0, 5, 2},            // hot water: no cut-off, clamped at the first column
        {3, 1, 0, 2, 3 + 3.0 / 7},
    };
    for (const Caso &c : casi) {
        const TabellaInterpolata &righe = c.tipo == 2 ? riscaldamento : acs;
        EXPECT_NEAR(InterpolaMappaBin(c.t, righe, c.offMin, c.offMax, c.tipo), c.atteso, 1e-12) << c.t;
    }
}

TEST(MappePompaCalore, InterpolazioneDirettaSenzaCutOff)
{
    // 3.5 is not among the keys -5 and 3: only the cold-source columns count, giving 3 + 3.5/7 =
    // 3.5.
    const TabellaInterpolata righe = Tabella(2, {-5, 3});
    EXPECT_NEAR(InterpolaMappaDiretta(3.5, righe), 3.5, 1e-12);
    EXPECT_NEAR(InterpolaMappaDiretta(-15, righe), 2, 1e-12);
    EXPECT_NEAR(InterpolaMappaDiretta(30, righe), 4, 1e-12);
    EXPECT_EQ(InterpolaMappaDiretta(3, {}), 0);
}

class MappeGeneratoreTest : public GeneratoreTest {};

TEST_F(MappeGeneratoreTest, SoloIPuntiDelGeneratoreInOrdineDiIndice)
{
    Punti(pratica->DBISAMTablePDCCOP, {{45, 7, 3.1}, {35, 7, 4.4}, {35, -7, 2.9}});
    Punti(pratica->DBISAMTablePDCCOP, {{35, 7, 9.9}}, id + 1);
    // Written field by field because Punti always sets VALORE: a value left blank has to come back
    // as no value, not as 0, and the point still counts.
    pratica->DBISAMTablePDCCOP.append();
    pratica->DBISAMTablePDCCOP.field(QStringLiteral("IDGENERATORE")).setInteger(id);
    pratica->DBISAMTablePDCCOP.field(QStringLiteral("TSORGENTECALDA")).setInteger(50);
    pratica->DBISAMTablePDCCOP.field(QStringLiteral("TSORGENTEFREDDA")).setInteger(0);
    pratica->DBISAMTablePDCCOP.post();
    const Mappa m = LeggiMappaGeneratore(pratica->DBISAMTablePDCCOP, id);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].caldo, 35);
    EXPECT_EQ(m[0].freddo, -7);
    EXPECT_EQ(m[1].valore, 4.4);
    EXPECT_EQ(m[2].caldo, 45);
    EXPECT_FALSE(m[3].valore);
}
