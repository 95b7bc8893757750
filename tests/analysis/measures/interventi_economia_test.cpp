// The economics of the improvement measures, worked by hand: paybacks with and without spread
// deductions, the total's rule, the zone shares of the carriers' costs, the question about
// measures without a cost.

#include "analysis/measures/interventi_economia.h"
#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/raccomandazioni.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the money side of the measures with figures small enough to work by hand. The payback,
// deduction and zone-share tests are plain calls on literal values, compared with the expected
// years or euros. The test of the total cost needs a real table, so TabellaMisure builds one in a
// temporary folder, and a RecordedMessages object answers the question in place of a user and
// keeps its text for the checks.
struct CasoRitorno {
    const char *nome;
    double costo, prima, dopo, detrazioni;
    int anni;
    double atteso;
};

TEST(EconomiaInterventi, PaybackOfAMeasure)
{
    // The yearly benefit is the saving plus the deductions divided by their years, and the payback
    // is the cost over that benefit, in whole years. The sixth row gives -100 + 1000 / 10 = 0, and
    // a benefit of zero returns 0 instead of dividing. The last gives 1250 / 500 = 2.5, taken to
    // 3.
    const CasoRitorno casi[] = {
        {"10 000 € saving 500 € a year", 10000, 2000, 1500, 0, 0, 20},
        // 650 € a year of deductions: 10 000 / 1 150 = 8.7, taken to 9 whole years
        {"with 6 500 € over 10 years", 10000, 2000, 1500, 6500, 10, 9},
        {"deductions without years count nothing", 10000, 2000, 1500, 6500, 0, 20},
        {"unchanged cost and no deduction", 10000, 2000, 2000, 0, 0, 0},
        {"a higher energy cost", 10000, 2000, 2500, 0, 0, -20},
        {"a deduction that makes up for the higher cost", 1000, 2000, 2100, 1000, 10, 0},
        {"halves go away from zero", 1250, 1000, 500, 0, 0, 3},
    };
    // The function receives the saving, not the two yearly costs, so a measure that raises the
    // cost passes a negative number and gets a negative payback: 10 000 / -500 = -20.
    for (const CasoRitorno &c : casi)
        EXPECT_DOUBLE_EQ(TempoRitornoIntervento(c.costo, c.prima - c.dopo, c.detrazioni, c.anni), c.atteso) << c.nome;
}

TEST(EconomiaInterventi, PaybackOfAllMeasuresNeedsAPositiveBenefit)
{
    EXPECT_DOUBLE_EQ(TempoRitornoTotale(20000, 1500, 500), 10);
    EXPECT_DOUBLE_EQ(TempoRitornoTotale(20000, 0, 0), 0);
    // The benefit is -800 + 300 = -500. A single measure would show negative years here, but the
    // total returns 0 as soon as the sum is not positive.
    EXPECT_DOUBLE_EQ(TempoRitornoTotale(20000, -800, 300), 0);
    EXPECT_DOUBLE_EQ(TempoRitornoTotale(20000, -300, 300), 0);
    EXPECT_DOUBLE_EQ(TempoRitornoTotale(0, 1000, 0), 0);
    // deductions of measures never recalculated count as well
    EXPECT_DOUBLE_EQ(DetrazioniAnnueTotali({{10000, 6500, 10}, {3000, 900, 0}, {0, 1000, 5}}), 650 + 200);
}

TEST(EconomiaInterventi, ZoneSharesOfTheCarriersCosts)
{
    // Shares not set stay at their default, which must be 1: the untouched QuoteServizi further
    // down returns the plain sum of the six costs, 340.
    QuoteServizi zona;
    zona.riscaldamento = 0.4;
    EXPECT_DOUBLE_EQ(CostoAnnuoCombustibili({{100, 0, 0, 0, 0, 0}}, zona), 40);
    zona.acs = 0.5;
    // A share of 0 drops that service altogether: the second carrier's fourth cost, 40, adds
    // nothing, while its third, 30, counts in full.
    zona.illuminazione = 0;
    // two carriers: gas for heating and hot water, electricity for everything
    EXPECT_DOUBLE_EQ(CostoAnnuoCombustibili({{100, 60, 0, 0, 0, 0}, {10, 20, 30, 40, 50, 60}}, zona),
                     40 + 30 + 4 + 10 + 30 + 0 + 50 + 60);
    EXPECT_DOUBLE_EQ(CostoAnnuoCombustibili({{100, 60, 30, 40, 50, 60}}, QuoteServizi{}), 340);
    EXPECT_DOUBLE_EQ(CostoAnnuoCombustibili({}, zona), 0);
}

// RACCOMANDAZIONI with three measures of the given costs (0 for none written).
struct TabellaMisure {
    explicit TabellaMisure(std::initializer_list<double> costi)
    {
        schema::CreaTabellaRACCOMANDAZIONI(dir.path(), false);
        tabella.setDatabase(db::Database::openFolder(dir.path()));
        tabella.setTableName(QStringLiteral("RACCOMANDAZIONI"));
        tabella.open();
        for (const double c : costi) {
            tabella.append();
            tabella.field(QStringLiteral("PADRE")).setInteger(1);
            // A cost of 0 leaves the field unwritten, so the row looks like a measure whose cost
            // was never entered.
            if (c != 0)
                tabella.field(QStringLiteral("COSTOINTERVENTO")).setDouble(c);
            tabella.post();
        }
        // Back to the first row, so that the later check on recNo can tell whether the sum moved
        // the cursor.
        tabella.first();
    }
    // Declared before the table so that it is destroyed after it: the table goes first, then the
    // folder holding its files.
    QTemporaryDir dir;
    db::Table tabella;
};

TEST(EconomiaInterventi, AMeasureWithoutCostIsAskedAboutOnce)
{
    const QString domanda = QStringLiteral(
        "Attenzione il costo deve essere specificato per ciascun intervento migliorativo. In caso contrario non "
        "potrà essere calcolato il tempo di ritorno dell'investimento. Proseguire ugualmente?");
    // Two of the four costs are missing, yet one question is expected, not one for each gap.
    TabellaMisure m({1000, 0, 0, 2500});
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::Yes);
        EXPECT_DOUBLE_EQ(CostoTotaleInterventi(m.tabella, false), 3500);
        EXPECT_EQ(messaggi.texts(), QStringList{domanda});
        // The focus starts on No, so confirming without reading does not go on with incomplete
        // costs.
        EXPECT_EQ(messaggi.messages().front().focus, Button::No);
    }
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::No);
        // A refusal returns -1, which callers must tell apart from a sum; the costs present are
        // not returned.
        EXPECT_DOUBLE_EQ(CostoTotaleInterventi(m.tabella, false), -1);
        EXPECT_EQ(messaggi.texts().size(), 1);
    }
    {
        // No answer is prepared because passing true skips the question and still sums the costs
        // that exist, 1000 + 2500.
        RecordedMessages messaggi;
        EXPECT_DOUBLE_EQ(CostoTotaleInterventi(m.tabella, true), 3500);
        EXPECT_TRUE(messaggi.texts().isEmpty());
    }
    // the cursor stays on its row, the group rows add nothing
    EXPECT_EQ(m.tabella.recNo(), 1);
    TabellaMisure tutte({100, 200});
    RecordedMessages nessuna;
    EXPECT_DOUBLE_EQ(CostoTotaleInterventi(tutte.tabella, false), 300);
    EXPECT_TRUE(nessuna.texts().isEmpty());
}

} // namespace
