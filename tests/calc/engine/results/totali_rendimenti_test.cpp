// The season's total of the efficiency rows: the ratio of the season's totals of the energies,
// for every item and plant that has the row, never the months' mean nor 0.

#include "calc/engine/results/totali_rendimenti.h"

#include "calc/engine/results/righe_risultati.h"

#include "../impianto_riscaldamento.h"

namespace {

using TotaliRendimenti = ImpiantoRiscaldamento;

// January, February and March of a row.
Mensili TreMesi(double a, double b, double c)
{
    Mensili m{};
    m[0] = a;
    m[1] = b;
    m[2] = c;
    return m;
}

TEST_F(TotaliRendimenti, TheRatioOfTheSeasonsTotalsOfEveryItem)
{
    const qint64 zona = Zona(), impianto = Impianto();
    // emission of the zone: Q'H 900, 300, 0 with losses 100, 100, 0; the months' ratios 90 %, 75 %
    // and none; the season's 1200 / 1400, not their mean
    Riga(zona, 11, -1, TreMesi(900, 300, 0));
    Riga(zona, 12, -1, TreMesi(100, 100, 0));
    Riga(zona, 32, -1, TreMesi(0, 100, 0));
    Riga(zona, 13, -1, TreMesi(90, 75, 0));
    Riga(zona, 14, -1, TreMesi(100, 400.0 / 5, 0));
    // the plant's distribution (item -2): 1000 out and 250 lost in January, 500 and 0 in February
    Riga(-2, 15, impianto, TreMesi(1000, 500, 0));
    Riga(-2, 16, impianto, TreMesi(250, 0, 0));
    Riga(-2, 17, impianto, TreMesi(80, 100, 0));
    // a generator of the plant: 900 and 600 out of 1000 and 750 in
    const qint64 generatore = -10 * 77;
    Riga(generatore, 27, impianto, TreMesi(1000, 750, 0));
    Riga(generatore, 19, impianto, TreMesi(90, 80, 0));
    // an efficiency without the energies it divides in the season: none to give, 0 as every
    // efficiency of a season without the service
    Riga(-1, 19, -1, TreMesi(100, 100, 0));
    // cooling: eta,mm 300 % and 250 % over the chiller's 100 and 40 kWh (the months' rows in MJ)
    Riga(c, -1, 31, -1, TreMesi(360, 144, 0));
    Riga(c, -1, 21, -1, TreMesi(300, 250, 0));

    ScriviTotaliRendimenti(h, false, QString());
    ScriviTotaliRendimenti(c, true, QString());

    EXPECT_NEAR(Totale(zona, 13, -1), 1200.0 / 1400 * 100, 0.005);
    EXPECT_NEAR(Totale(zona, 14, -1), 1400.0 / 1500 * 100, 0.005);
    EXPECT_NEAR(Totale(-2, 17, impianto), 1500.0 / 1750 * 100, 0.005);
    EXPECT_NEAR(Totale(generatore, 19, impianto), (900.0 + 600) / 1750 * 100, 0.005);
    EXPECT_DOUBLE_EQ(Totale(-1, 19, -1), 0);
    EXPECT_NEAR(Totale(-1, 21, -1, &c), (300.0 + 100) / 140 * 100, 0.005);
    // the energies and the months are left as they were
    EXPECT_NEAR(Totale(zona, 11, -1), 1200, 1e-9);
    EXPECT_NEAR(Mesi(zona, 13, -1)[1], 75, 1e-9);
}

// A row of another pass's columns is its pass's business: each pass writes its own total.
TEST_F(TotaliRendimenti, EachPassItsOwnColumns)
{
    const qint64 zona = Zona();
    const QString riferimento = QStringLiteral("_2021");
    Riga(h, zona, 11, -1, TreMesi(900, 0, 0), riferimento);
    Riga(h, zona, 12, -1, TreMesi(100, 0, 0), riferimento);
    Riga(h, zona, 13, -1, TreMesi(90, 0, 0), riferimento);
    ScriviTotaliRendimenti(h, false, riferimento);
    ASSERT_TRUE(Trova(zona, 13, -1));
    EXPECT_NEAR(h.field(QStringLiteral("TOTALE_2021")).asDouble(), 90, 0.005);
    EXPECT_DOUBLE_EQ(h.field(QStringLiteral("TOTALE")).asDouble(), 0);
}

} // namespace
