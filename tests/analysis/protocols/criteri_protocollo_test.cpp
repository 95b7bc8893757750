// The criteria of the two scoring protocols as functions of their inputs: the point bands of
// 2.1.6 and 2.2.1 at and around every threshold, each percentage against values worked by
// hand, and a zero divisor (or an input missing) leaving the criterion not assessed.

#include "analysis/protocols/criteri_itaca.h"
#include "analysis/protocols/criteri_veaitaca.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Feeds the criteria of the two protocols with hand-filled input records and compares the optional
// number they return. The functions take all their data from the record, so no project or database
// is needed and a case is just a few fields set on a fresh or reused record. An empty optional
// means not assessed and equals no number, which keeps it apart from a score of 0 points. The
// point criteria are checked against tables of thresholds, the percentages through one shared loop
// per protocol.
constexpr std::optional<double> kNonValutato = std::nullopt;

TEST(CriteriITACA, Score216AtAndAroundItsThresholds)
{
    const struct {
        double yie;
        std::optional<double> punti;
    } casi[] = {
        {0.05, 5}, {0.12, 5}, {0.1201, 3}, {0.136, 3}, {0.1361, 0}, {0.162, 0}, {0.1621, -1}, {0.5, -1},
        {0, kNonValutato},  // no periodic transmittance: no score
    };
    for (const auto &c : casi) {
        IngressiITACA d;
        d.YIETOT = c.yie;
        EXPECT_EQ(CalcolaCriterio216(d), c.punti) << c.yie;
    }
}

// Here a higher share scores better and a threshold opens its band: with 4 floors 61.99 gives 0
// and 62 gives 3. The same 50 % is worth 0 points with 4 floors but 5 in a historic centre, and 45
// % with 12 floors gives 0 where 4 floors would give -1.
TEST(CriteriITACA, Score221ByFloorsAndHistoricCentre)
{
    const struct {
        double quota;
        int piani;
        bool centro;
        double punti;
    } casi[] = {
        // up to 4 floors: 50, 62, 70
        {49.99, 4, false, -1}, {50, 4, false, 0}, {61.99, 4, false, 0}, {62, 4, false, 3}, {69.99, 4, false, 3},
        {70, 4, false, 5}, {50, 1, false, 0},
        // 5 floors or more: 40, 52, 60
        {39.99, 5, false, -1}, {40, 5, false, 0}, {51.99, 5, false, 0}, {52, 5, false, 3}, {59.99, 5, false, 3},
        {60, 5, false, 5}, {45, 12, false, 0},
        // a historic centre: 20, 38, 50 whatever the floors
        {19.99, 3, true, -1}, {20, 3, true, 0}, {37.99, 8, true, 0}, {38, 8, true, 3}, {49.99, 2, true, 3},
        {50, 2, true, 5}, {50, 9, true, 5},
    };
    for (const auto &c : casi) {
        IngressiITACA d;
        // The criterion is not assessed without a hot-water energy, so it is set here to let the
        // share and the floors decide.
        d.EPACS = 20;
        d.EPACSFS = c.quota;
        d.NPIANI = c.piani;
        d.CENTROSTORICO = c.centro;
        EXPECT_EQ(CalcolaCriterio221(d), c.punti) << c.quota << " " << c.piani << " " << c.centro;
    }
    // A share of 80 % with 2 floors would earn 5 points; the EPACS left unset is what takes the
    // score away.
    IngressiITACA senzaAcs;
    senzaAcs.EPACSFS = 80;
    senzaAcs.NPIANI = 2;
    EXPECT_EQ(CalcolaCriterio221(senzaAcs), kNonValutato);
    // the floors choose the bands: without them no score, unless a historic centre chooses
    IngressiITACA senzaPiani;
    senzaPiani.EPACS = 20;
    // A share of 0 is a value and not a gap: once the historic centre supplies the bands it falls
    // below 20 and scores -1.
    senzaPiani.EPACSFS = 0;
    EXPECT_EQ(CalcolaCriterio221(senzaPiani), kNonValutato);
    senzaPiani.CENTROSTORICO = true;
    EXPECT_EQ(CalcolaCriterio221(senzaPiani), -1);
}

TEST(CriteriITACA, PercentagesAndTheirGuards)
{
    using Imposta = std::function<void(IngressiITACA &, double numeratore, double divisore)>;
    // A row pairs a criterion with a setter for its own two fields, so one loop can test them all.
    // The setter takes the numerator first and the divisor second; swapped, 0.36 and 0.48 would
    // give 133.3 instead of 75.
    const struct {
        const char *nome;
        std::optional<double> (*calcola)(const IngressiITACA &);
        Imposta imposta;
    } criteri[] = {
        {"2.1.2", CalcolaCriterio212, [](IngressiITACA &d, double n, double l) { d.UMEDIA = n, d.UMEDIALIM = l; }},
        {"2.1.3", CalcolaCriterio213, [](IngressiITACA &d, double n, double l) { d.QH = n, d.QHLIM = l; }},
        {"2.1.4", CalcolaCriterio214, [](IngressiITACA &d, double n, double l) { d.EPI = n, d.EPILIM = l; }},
        {"2.1.7", CalcolaCriterio217, [](IngressiITACA &d, double n, double l) { d.QC = n, d.QCLIM = l; }},
        {"2.1.8", CalcolaCriterio218, [](IngressiITACA &d, double n, double l) { d.EPE = n, d.EPELIM = l; }},
    };
    for (const auto &c : criteri) {
        SCOPED_TRACE(c.nome);
        IngressiITACA d;
        c.imposta(d, 0.36, 0.48);
        // value_or(-1) turns a missing result into a number far from the expected one, so the
        // check fails without reading an empty optional.
        EXPECT_NEAR(c.calcola(d).value_or(-1), 75, 1e-9);
        // The percentage is not capped: a value above its limit gives more than 100.
        c.imposta(d, 130, 100);
        EXPECT_NEAR(c.calcola(d).value_or(-1), 130, 1e-9);
        // The setter overwrites both fields, so nothing of the previous case is left in the reused
        // record. The numerator stays positive, which leaves the divisor as the sole cause of the
        // missing result.
        c.imposta(d, 50, 0);
        EXPECT_EQ(c.calcola(d), kNonValutato);
        c.imposta(d, 50, -3);
        EXPECT_EQ(c.calcola(d), kNonValutato);
    }
    // 2.1.8 also needs a cooling primary energy
    IngressiITACA d;
    // The limit is valid and EPE keeps its default, so the result is not assessed rather than 0 %.
    d.EPELIM = 20;
    EXPECT_EQ(CalcolaCriterio218(d), kNonValutato);
}

TEST(CriteriVEAITACA, PercentagesAndTheirGuards)
{
    using Imposta = std::function<void(IngressiVEAITACA &, double numeratore, double divisore)>;
    // Same scheme as for ITACA, but the guard is checked with a zero divisor and not with a
    // negative one.
    const struct {
        const char *nome;
        std::optional<double> (*calcola)(const IngressiVEAITACA &);
        Imposta imposta;
    } criteri[] = {
        {"B.1.2", CalcolaCriterioB12, [](IngressiVEAITACA &d, double n, double l) { d.EPI = n, d.EPILIM = l; }},
        {"B.3.3", CalcolaCriterioB33, [](IngressiVEAITACA &d, double n, double l) { d.QGEL = n, d.QEL = l; }},
        {"B.6.2", CalcolaCriterioB62, [](IngressiVEAITACA &d, double n, double l) { d.EPEINVOL = n, d.EPEINVOLLIM = l; }},
        {"B.6.3", CalcolaCriterioB63, [](IngressiVEAITACA &d, double n, double l) { d.UMEDIA = n, d.UMEDIALIM = l; }},
        {"B.6.4", CalcolaCriterioB64,
         [](IngressiVEAITACA &d, double n, double l) { d.SOMMATORIA_G_INF = n, d.SOMMATORIA_PESO_ESP = l; }},
        {"B.6.5", CalcolaCriterioB65, [](IngressiVEAITACA &d, double n, double l) { d.YIEMED = n, d.YIELIM = l; }},
        {"C.1.2", CalcolaCriterioC12, [](IngressiVEAITACA &d, double n, double l) { d.CO2 = n, d.CO2_EDIFICIO_STD = l; }},
    };
    for (const auto &c : criteri) {
        SCOPED_TRACE(c.nome);
        IngressiVEAITACA d;
        c.imposta(d, 0.36, 0.48);
        EXPECT_NEAR(c.calcola(d).value_or(-1), 75, 1e-9);
        c.imposta(d, 1, 1);
        EXPECT_NEAR(c.calcola(d).value_or(-1), 100, 1e-9);
        c.imposta(d, 50, 0);
        EXPECT_EQ(c.calcola(d), kNonValutato);
    }
}

// The steps change one record in turn, so their order counts: FP goes back to 1.05 before FPEL is
// cleared, which leaves one factor missing at a time.
TEST(CriteriVEAITACA, PrimaryEnergyForHotWater)
{
    IngressiVEAITACA d;
    d.QW = 15;
    d.QLW = 5;
    d.QGW = 4;
    d.FP = 1.05;
    d.QAUXW = 2;
    d.QGELW = 0.5;
    d.FPEL = 2.42;
    // (15 + 5 - 4) × 1.05 + (2 - 0.5) × 2.42 = 16.8 + 3.63
    EXPECT_NEAR(CalcolaEPacsVEAITACA(d).value_or(-1), 20.43, 1e-9);
    // without the carrier's factor there is no primary energy; without the grid's, only when
    // the grid feeds the auxiliaries
    d.FP = 0;
    EXPECT_EQ(CalcolaEPacsVEAITACA(d), kNonValutato);
    d.FP = 1.05;
    d.FPEL = 0;
    EXPECT_EQ(CalcolaEPacsVEAITACA(d), kNonValutato);
    // FPEL is still 0 here. With the auxiliaries' 2 fully covered, 2 - 2 = 0 is left for the grid,
    // so its factor is not needed and the result is the heat part alone, 16 × 1.05 = 16.8.
    d.QGELW = 2;
    EXPECT_NEAR(CalcolaEPacsVEAITACA(d).value_or(-1), 16.8, 1e-9);
}

} // namespace
