// The CELESTE number form and code lists: the boundaries of each map, case-sensitive word
// tests, and the daylight obstruction index against the cosines of its angles in degrees.

#include "certificates/regional/liguria/codici_celeste.h"
#include "certificates/regional/liguria/valori_celeste.h"
#include "certificates/xml/sotto_ogni_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// The cases are chosen where plain printf formatting gives another result. 1234.5 and -12.5 with
// no decimals must become 1235 and -13, not the even neighbours. 2.675 is stored slightly below
// its written value and must still give 2.68. -0.004 rounds to zero and must lose its minus sign.
TEST(FormattaNumeroCeleste, FixedDecimalsHalvesAwayFromZeroWithAPointUnderEveryLocale)
{
    // The lambda receives the name of the setting it runs under, and each failure message carries
    // it, so a wrong separator can be traced to its locale.
    SottoOgniLocale([](const std::string &dove) {
        const struct {
            double valore;
            int decimali;
            const char *atteso;
        } casi[] = {
            {-0.5, 2, "-0.50"},  {1234.5, 2, "1234.50"}, {1234.5, 0, "1235"},   {2.675, 2, "2.68"},
            {-12.5, 0, "-13"},   {-0.004, 2, "0.00"},    {1234567.891, 3, "1234567.891"},
            {0.47, 3, "0.470"},  {19, 0, "19"},
        };
        for (const auto &c : casi)
            EXPECT_EQ(FormattaNumeroCeleste(c.valore, c.decimali), QLatin1String(c.atteso)) << c.valore << " " << dove;
    });
    // Qt compares a null and an empty QString as equal, so these two checks demand no text for a
    // non-finite number but do not tell the two apart.
    EXPECT_EQ(FormattaNumeroCeleste(std::numeric_limits<double>::quiet_NaN(), 2), QString());
    EXPECT_EQ(FormattaNumeroCeleste(std::numeric_limits<double>::infinity(), 2), QString());
}

TEST(CodiciCeleste, BoundariesOfTheMaps)
{
    // emitters: a room of exactly 4 m takes the first code
    EXPECT_EQ(CodiceTipoTerminali(2, 4.0), QStringLiteral("104"));
    // The limit of 4 belongs to the lower class: 4.0 gives 104, 4.01 already gives 204.
    EXPECT_EQ(CodiceTipoTerminali(2, 4.01), QStringLiteral("204"));
    // Types 18 and 17 give 211 and 212, against their numeric order, so the code cannot be
    // computed by adding an offset to the type.
    EXPECT_EQ(CodiceTipoTerminali(18, 6), QStringLiteral("211"));
    EXPECT_EQ(CodiceTipoTerminali(17, 6), QStringLiteral("212"));
    EXPECT_EQ(CodiceTipoTerminali(1, 9), QStringLiteral("105"));
    // Types 0 and 21 lie outside the accepted range and give an empty code instead of a
    // neighbouring one.
    EXPECT_EQ(CodiceTipoTerminali(0, 3), QString());
    EXPECT_EQ(CodiceTipoTerminali(21, 3), QString());

    // Each class opens one unit below its nominal value and includes that limit: 299 already
    // counts as 300, while 298.9 falls to 0.
    EXPECT_EQ(CodiceIlluminamento(298.9), QStringLiteral("0"));
    EXPECT_EQ(CodiceIlluminamento(299), QStringLiteral("300"));
    EXPECT_EQ(CodiceIlluminamento(498.9), QStringLiteral("300"));
    EXPECT_EQ(CodiceIlluminamento(499), QStringLiteral("500"));
    EXPECT_EQ(CodiceIlluminamento(749), QStringLiteral("750"));

    // Here the limits close the class from above, the reverse of the illuminance map: 0.3 and 0.6
    // still take the lower code.
    EXPECT_EQ(CodiceAssorbimentoSolare(0.3), QStringLiteral("0"));
    EXPECT_EQ(CodiceAssorbimentoSolare(0.31), QStringLiteral("1"));
    EXPECT_EQ(CodiceAssorbimentoSolare(0.6), QStringLiteral("1"));
    EXPECT_EQ(CodiceAssorbimentoSolare(0.61), QStringLiteral("2"));

    EXPECT_EQ(CodiceDestinazioneUso(QStringLiteral("E1 (A)")), QStringLiteral("14"));
    EXPECT_EQ(CodiceDestinazioneUso(QStringLiteral("E6 (3)")), QStringLiteral("3"));
    EXPECT_EQ(CodiceDestinazioneUso(QStringLiteral("e2")), QString());
    EXPECT_EQ(CodiceTipoPavimento(3), QStringLiteral("4"));
    EXPECT_EQ(CodiceTipoPavimento(5), QString());
    EXPECT_EQ(DescrizioneAttivitaACS(QStringLiteral("2")), QStringLiteral("Dormitori, Residence e B&B"));
    EXPECT_EQ(DescrizioneAttivitaACS(QStringLiteral("A")), QString());
}

// The periods of the file, by the years that open and close each of them.
TEST(CodiciCeleste, ConstructionPeriodsOfTheYearsAndTheirCodes)
{
    // Both end years of a period are tested, so a shifted comparison shows up at once. Surrounding
    // blanks are ignored, as in " 2024 ", but a decimal, a word or a year outside the accepted
    // span gives no period.
    const std::pair<const char *, const char *> anni[] = {
        {"1000", "Prima del 1976"}, {"1975", "Prima del 1976"}, {"1976", "1976 - 1985"}, {"1985", "1976 - 1985"},
        {"1986", "1986 - 1991"},    {"1991", "1986 - 1991"},    {"1992", "1992 - 2001"}, {"2001", "1992 - 2001"},
        {"2002", "2002 - 2011"},    {"2011", "2002 - 2011"},    {"2012", "Dopo il 2011"}, {" 2024 ", "Dopo il 2011"},
        {"", ""}, {"abc", ""}, {"1975,5", ""}, {"999", ""}, {"2101", ""},
    };
    for (const auto &[anno, periodo] : anni)
        EXPECT_EQ(PeriodoCostruzioneCeleste(QLatin1String(anno)), QLatin1String(periodo)) << anno;
    // The labels are the ones PeriodoCostruzioneCeleste returns and must match to the character:
    // "1976-1985" without its blanks finds no code.
    const std::pair<const char *, const char *> codici[] = {
        {"Prima del 1976", "1"}, {"1976 - 1985", "2"}, {"1986 - 1991", "3"}, {"1992 - 2001", "4"},
        {"2002 - 2011", "5"},    {"Dopo il 2011", "6"}, {"", ""},            {"1976-1985", ""},
    };
    for (const auto &[periodo, codice] : codici)
        EXPECT_EQ(CodicePeriodoCostruzioneCeleste(QLatin1String(periodo)), QLatin1String(codice)) << periodo;
}

TEST(CodiciCeleste, WordTestsInTheirOrderAndLetterCase)
{
    // "Sud-Est" contains both words, so the south must be tested before the east, or the result
    // would be 90.
    EXPECT_EQ(OrientamentoEsposizione(QStringLiteral("Sud-Est")), QStringLiteral("180"));
    EXPECT_EQ(OrientamentoEsposizione(QStringLiteral("Nord-Ovest")), QStringLiteral("0"));
    EXPECT_EQ(OrientamentoEsposizione(QStringLiteral("Ovest")), QStringLiteral("270"));  // no capital "Est" in it
    EXPECT_EQ(OrientamentoEsposizione(QStringLiteral("Est")), QStringLiteral("90"));
    // "Solaio" outranks the "Sud" that follows it. The result 0 is also the fallback for unmatched
    // text, as the lower-case "sud" shows.
    EXPECT_EQ(OrientamentoEsposizione(QStringLiteral("Solaio su Sud")), QStringLiteral("0"));
    EXPECT_EQ(OrientamentoEsposizione(QStringLiteral("sud")), QStringLiteral("0"));

    // Only the capitalised "Porta" selects 5; the lower-case word leaves type 3 at its ordinary
    // code 2.
    EXPECT_EQ(CodiceTipoSuperficie(3, QString(), QStringLiteral("Porta d'ingresso")), QStringLiteral("5"));
    EXPECT_EQ(CodiceTipoSuperficie(3, QString(), QStringLiteral("porta")), QStringLiteral("2"));
    // For type 4 the second argument decides, and the three values tested each give the code one
    // below: 4 to 3, 2 to 1, 1 to 0.
    EXPECT_EQ(CodiceTipoSuperficie(4, QStringLiteral("4"), QString()), QStringLiteral("3"));
    EXPECT_EQ(CodiceTipoSuperficie(4, QStringLiteral("2"), QString()), QStringLiteral("1"));
    EXPECT_EQ(CodiceTipoSuperficie(4, QStringLiteral("1"), QString()), QStringLiteral("0"));
    EXPECT_EQ(CodiceTipoSuperficie(5, QString(), QString()), QStringLiteral("4"));
    EXPECT_EQ(CodiceTipoSuperficie(6, QString(), QString()), QString());

    // The letters before the first point count as well as the group after it: with the same
    // STR.12, IP gives 1 and EP gives 4.
    EXPECT_EQ(CodiceTipoStruttura(QStringLiteral("IP.STR.12")), QStringLiteral("1"));
    EXPECT_EQ(CodiceTipoStruttura(QStringLiteral("EP.STR.12")), QStringLiteral("4"));
    EXPECT_EQ(CodiceTipoStruttura(QStringLiteral("ID.SOL.3")), QStringLiteral("2"));
    EXPECT_EQ(CodiceTipoStruttura(QStringLiteral("EU.SOL.3")), QStringLiteral("6"));
    EXPECT_EQ(CodiceTipoStruttura(QStringLiteral("id.SOL.3")), QString());

    EXPECT_EQ(NomeEsposizioneSolaio(QStringLiteral("4")), QStringLiteral("Solaio esterno"));
    // An empty exposure still gets a name, unlike the code maps above that answer unknown input
    // with empty text.
    EXPECT_EQ(NomeEsposizioneSolaio(QString()), QStringLiteral("Solaio interno alla zona"));
}

TEST(IndiceOstruzioneLuce, AnglesInDegreesAndACourtyardNeverBelowZero)
{
    OstruzioneLuce d;
    EXPECT_DOUBLE_EQ(IndiceOstruzioneLuce(d), 1.0);  // nothing obstructs

    d.ostruzioni = 40;  // cos(60°)
    EXPECT_NEAR(IndiceOstruzioneLuce(d), 0.5, 1e-12);
    // The separate reductions multiply: 0.5 from the obstruction still set, 0.9 from the fins and
    // 0.8 from the double facade give 0.36.
    d.sporgenzeV = 30;  // 1 - 30/300
    d.doppieFacciate = 0.8;
    EXPECT_NEAR(IndiceOstruzioneLuce(d), 0.5 * 0.9 * 0.8, 1e-12);
    d = {};
    d.sporgenzeH = 30;
    // An overhang of 30 enters the cosine as 39.9 degrees, 1.33 times its value. std::cos expects
    // radians, hence the conversion.
    EXPECT_NEAR(IndiceOstruzioneLuce(d), std::cos(39.9 * std::numbers::pi / 180), 1e-12);
    d.sporgenzeH = 67.5;  // from here on no reduction
    d.ostruzioni = 60;
    EXPECT_DOUBLE_EQ(IndiceOstruzioneLuce(d), 1.0);

    // a courtyard up to 1.18 takes nothing; above, 1 - 0.85 x index is below zero: none of the light
    d = {};
    d.tipoCortile = QStringLiteral("1");
    d.cortiliAtri = 1.18;
    EXPECT_DOUBLE_EQ(IndiceOstruzioneLuce(d), 1.0);
    // 1 - 0.85 x 2.0 is -0.7, which must be cut to zero before or after the other factors apply;
    // otherwise the index would turn negative.
    d.cortiliAtri = 2.0;
    d.ostruzioni = 20;
    EXPECT_DOUBLE_EQ(IndiceOstruzioneLuce(d), 0.0);
    // The index 2.0 and the obstruction of 20 carry over from the courtyard case, so this shows
    // that positive glazing factors do not lift the atrium's result above zero.
    d.tipoCortile = QStringLiteral("2");  // an atrium, with its glazing
    d.trasmittanzaLuceAtrio = 0.7;
    d.kAtrio1 = d.kAtrio2 = d.kAtrio3 = 0.9;
    EXPECT_DOUBLE_EQ(IndiceOstruzioneLuce(d), 0.0);
}

} // namespace
