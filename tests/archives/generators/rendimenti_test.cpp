// The generation efficiencies of the tables (UNI/TS 11300-4 prospetti 12-17 for biomass,
// UNI/TS 11300-2 prospetti 25-29 for combustion) and the appendix B defaults, against values
// worked out by hand from the tables and formulas.

#include "archives/generators/rendimento_biomasse.h"
#include "archives/generators/rendimento_combustione.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Each case starts from the default data of a class and sets only what it is about. The expected
// value is spelled out as the base less its deductions, so a failure can be traced to a term.
TEST(RendimentoBiomasse, BaseValuesLessTheDeductionsOfTheClass)
{
    const auto d = [](const char *classe) {
        DatiRendimentoBiomasse x;
        x.classe = QLatin1String(classe);
        return x;
    };
    struct Caso {
        const char *nome;
        DatiRendimentoBiomasse dati;
        double atteso;
    };
    std::vector<Caso> casi;
    {
        auto x = d("3");
        // The field holds a code, not the ratio: "3" stands for ratio 2 here. The result is 75 - 2
        // - 2 = 71.
        x.rapportoPotenza = QStringLiteral("3");
        x.esterno = true;
        casi.push_back({"3, ratio 2, outdoors", x, 75 - 2 - 2});
    }
    {
        auto x = d("2");
        // For class 2 the base grows with the logarithm of the power: log10(100) = 2, so 47 + 6 *
        // 2 = 59.
        x.potenzaNominale = 100;
        casi.push_back({"2, 100 kW", x, 47 + 6 * 2});
    }
    {
        auto x = d("1");
        x.valoreDichiarato = true;
        x.valoreBase = 78;
        // The tank cancels the deduction that ratio code "4" would bring, so the declared 78 comes
        // out unchanged.
        x.serbatoioInerziale = true;
        x.rapportoPotenza = QStringLiteral("4");
        x.camino10Metri = false;
        casi.push_back({"1, declared 78, buffer tank", x, 78});
    }
    {
        auto x = d("4");
        x.tempMeseFreddo = QStringLiteral("1");
        casi.push_back({"4, return 40 °C", x, 75});
    }
    {
        auto x = d("4");
        // Code "4" is the band above 60 °C, while "1" in the case before is 40 °C and costs
        // nothing. Here 75 - 6 - 2 - 1 = 66.
        x.tempMeseFreddo = QStringLiteral("4");
        x.monostadio = true;
        x.rapportoPotenza = QStringLiteral("2");
        casi.push_back({"4, above 60 °C, single stage, ratio 1,5", x, 75 - 6 - 2 - 1});
    }
    {
        // The buffer tank ticked for another class still spares the ratio deduction; the
        // declared value does not count for class 7.
        auto x = d("7");
        x.ante1996 = true;
        x.serbatoioInerziale = true;
        // Codes are read per class: "3" is ratio 1,5 for class 7 but ratio 2 for classes 1 and 4.
        x.rapportoPotenza = QStringLiteral("3");
        x.valoreDichiarato = true;
        x.valoreBase = 95;
        casi.push_back({"7 before 1996, buffer ticked earlier", x, 86});
    }
    {
        auto x = d("8");
        // Only the sum is checked, 88 - 5 = 83, so two deductions swapped between these flags
        // would go unnoticed.
        x.esterno = x.temperaturaOltre65 = x.monostadio = x.assenzaChiusuraAria = true;
        casi.push_back({"8, every feature", x, 88 - 1 - 1 - 1 - 2});
    }
    {
        auto x = d("5");
        x.rapportoPotenza = QStringLiteral("4");
        x.camino10Metri = true;
        x.esterno = true;  // class 5 does not read it
        casi.push_back({"5, ratio 4, chimney", x, 50 - 6 - 4});
    }
    {
        auto x = d("6");
        // These three flags cost points in other classes; class 6 has to stay at its base of 75.
        x.esterno = x.camino10Metri = x.monostadio = true;
        casi.push_back({"6 reads no feature", x, 75});
    }
    for (const Caso &c : casi) {
        const EsitoRendimentoBiomasse e = CalcolaRendimentoBiomasse(c.dati);
        // EXPECT does not stop the loop, so the remaining cases still run, and the name in the
        // message tells which one failed.
        EXPECT_TRUE(e.errore.isEmpty()) << c.nome;
        EXPECT_NEAR(e.rendimento, c.atteso, 1e-9) << c.nome;
    }
}

// One object is reused throughout, so each check builds on the fields left by the previous ones.
TEST(RendimentoBiomasse, NoResultWithoutNominalPowerOrClass)
{
    DatiRendimentoBiomasse x;
    x.classe = QStringLiteral("2");
    EXPECT_EQ(CalcolaRendimentoBiomasse(x).errore, TestoPotenzaNominaleMancante);
    // A negative power is reported like a missing one; the class 2 formula takes its logarithm,
    // which has no value there.
    x.potenzaNominale = -5;
    EXPECT_EQ(CalcolaRendimentoBiomasse(x).errore, TestoPotenzaNominaleMancante);
    x.valoreDichiarato = true;  // a declared value needs no power
    x.valoreBase = 70;
    EXPECT_TRUE(CalcolaRendimentoBiomasse(x).errore.isEmpty());
    // The declared value is still set at this point, which shows that it does not make up for an
    // unknown class.
    for (const char *classe : {"", "9", "0", "A"}) {
        x.classe = QLatin1String(classe);
        EXPECT_EQ(CalcolaRendimentoBiomasse(x).errore, TestoClasseGeneratoreMancante) << classe;
    }
}

TEST(RendimentoBiomasse, ControlsAndPowerRatiosOfEachClass)
{
    const StatoControlliBiomasse uno = StatoControlliClasseBiomasse(QStringLiteral("1"));
    EXPECT_TRUE(uno.cambia);
    EXPECT_TRUE(uno.camino10Metri && uno.valoreDichiarato && uno.serbatoioInerziale);
    EXPECT_FALSE(uno.esterno || uno.temperaturaOltre65 || uno.monostadio || uno.ante1996 || uno.tempMeseFreddo);
    // Each pair is the ratio shown and then the stored code. Codes can skip numbers: class 1 goes
    // from "1" to "3", so a code is not a list position.
    EXPECT_EQ(uno.rapporti, (QList<QPair<QString, QString>>{{"1", "1"}, {"2", "3"}, {"4", "4"}}));
    const StatoControlliBiomasse quattro = StatoControlliClasseBiomasse(QStringLiteral("4"));
    EXPECT_TRUE(quattro.tempMeseFreddo && quattro.monostadio && quattro.esterno);
    EXPECT_FALSE(quattro.camino10Metri || quattro.temperaturaOltre65);
    EXPECT_EQ(quattro.rapporti, (QList<QPair<QString, QString>>{{"1", "1"}, {"1,5", "2"}, {"2", "3"}}));
    const StatoControlliBiomasse sette = StatoControlliClasseBiomasse(QStringLiteral("7"));
    EXPECT_TRUE(sette.ante1996 && sette.esterno);
    EXPECT_FALSE(sette.valoreDichiarato || sette.serbatoioInerziale || sette.camino10Metri);
    EXPECT_EQ(sette.rapporti, (QList<QPair<QString, QString>>{{"1", "1"}, {"1,25", "2"}, {"1,5", "3"}}));
    // An empty class and an unknown one differ: the empty one leaves the ratio list alone, while
    // "9" asks for an update with an empty list.
    const StatoControlliBiomasse vuota = StatoControlliClasseBiomasse(QString());
    EXPECT_FALSE(vuota.cambia || vuota.aggiornaRapporti);
    const StatoControlliBiomasse ignota = StatoControlliClasseBiomasse(QStringLiteral("9"));
    EXPECT_TRUE(ignota.aggiornaRapporti && ignota.rapporti.isEmpty());
    EXPECT_FALSE(ignota.cambia);
}

// Same scheme as the biomass table test, but the function returns a bare number, with -1 for a
// class outside the tables.
TEST(RendimentoCombustione, TablesOfProspetti25To29)
{
    struct Caso {
        const char *nome;
        DatiProspetti25_29 d;
        double atteso;
    };
    const auto classe = [](int c) {
        DatiProspetti25_29 d;
        d.classe = c;
        return d;
    };
    std::vector<Caso> casi;
    {
        auto d = classe(1);
        d.rapportoPotenza = 6;
        d.esterno = d.camino10Metri = d.temperaturaOltre65 = true;
        casi.push_back({"1, ratio 4, outdoors, chimney, above 65 °C", d, 90 - 6 - 9 - 2 - 2});
        // push_back stored a copy, so d can be changed for the next case. The age lowers the base
        // from 90 to 84 and keeps the deductions: 71 becomes 65.
        d.ante1996 = true;
        casi.push_back({"the same before 1996", d, 84 - 6 - 9 - 2 - 2});
    }
    {
        auto d = classe(6);
        // The water to flue gas difference selects the base: code 1 gives 104, 2 gives 101 and 3
        // gives 99.
        d.differenzaAcquaFumi = 1;
        d.monostadio = true;
        d.tempMeseFreddo = 4;
        d.esterno = true;
        casi.push_back({"6, below 12 °C, single stage, above 60 °C, outdoors", d, 104 - 3 - 7 - 1});
        // Going from above 60 °C to 40 °C removes only the 7 points of the return temperature: 93
        // becomes 100.
        d.tempMeseFreddo = 1;
        casi.push_back({"the same at 40 °C", d, 104 - 3 - 1});
        d.differenzaAcquaFumi = 3;
        d.tempMeseFreddo = 3;
        casi.push_back({"6, above 24 °C, 60 °C", d, 99 - 2 - 2 - 1});
        d.differenzaAcquaFumi = 2;
        d.tempMeseFreddo = 2;
        d.monostadio = false;
        casi.push_back({"6, 12 to 24 °C, 50 °C", d, 101 - 2 - 1});
    }
    {
        auto d = classe(3);
        d.rapportoPotenza = 5;
        d.esterno = d.temperaturaOltre65 = d.camino10Metri = d.ante1996 = true;  // chimney, age not read
        casi.push_back({"3", d, 93 - 2 - 4 - 1});
    }
    {
        auto d = classe(5);
        // All the inputs set here together take off 5 points: 88 - 2 - 1 - 2 = 83.
        d.rapportoPotenza = 4;
        d.monostadio = d.assenzaChiusuraAria = d.accumuloEsterno = true;
        casi.push_back({"5", d, 88 - 2 - 1 - 2});
    }
    {
        auto d = classe(8);
        d.esterno = d.monostadio = true;
        casi.push_back({"8", d, 90 - 3});
    }
    {
        auto d = classe(10);
        d.esterno = true;
        casi.push_back({"10", d, 93 - 2});
    }
    {
        auto d = classe(11);
        d.esterno = true;
        casi.push_back({"11", d, 100 - 1});
    }
    // Classes 0 and 12 lie just outside the range 1 to 11, so they check both ends.
    casi.push_back({"no class", classe(0), -1});
    casi.push_back({"12", classe(12), -1});
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(RendimentoProspetti25_29(c.d), c.atteso) << c.nome;
}

TEST(RendimentoCombustione, ControlsOfTheClass)
{
    const StatoProspetti25_29 uno = StatoControlliProspetti25_29(1);
    EXPECT_TRUE(uno.rapportoPotenza && uno.camino10Metri && uno.temperaturaOltre65 && uno.ante1996 && uno.esterno);
    EXPECT_FALSE(uno.monostadio || uno.differenzaAcquaFumi || uno.accumuloEsterno);
    EXPECT_EQ(uno.rapporti.size(), 3);
    // Codes need not start at 1: the second entry of class 1 has code 5, and the table test uses 6
    // for ratio 4.
    EXPECT_EQ(uno.rapporti[1].first, 5);
    const StatoProspetti25_29 sei = StatoControlliProspetti25_29(6);
    EXPECT_TRUE(sei.differenzaAcquaFumi && sei.tempMeseFreddo && sei.monostadio);
    EXPECT_EQ(sei.rapporti[2], (QPair<int, QString>{4, QStringLiteral("1,5")}));
    const StatoProspetti25_29 nove = StatoControlliProspetti25_29(9);
    EXPECT_FALSE(nove.rapportoPotenza || nove.camino10Metri || nove.ante1996);
    EXPECT_EQ(nove.rapporti[1], (QPair<int, QString>{3, QStringLiteral("1,3")}));
}

// Several of these functions return an optional. The star reads it without a check, so a lookup
// that finds nothing would be undefined behaviour here, not a plain test failure.
TEST(RendimentoCombustione, DefaultsOfAppendixB)
{
    const QString standard = QStringLiteral("CALDAIA A COMBUSTIONE STANDARD");
    const QString condensazione = QStringLiteral("CALDAIA A GAS A CONDENSAZIONE");
    const QString bassa = QStringLiteral("CALDAIA A BASSA TEMPERATURA");
    // The power goes in as kW and the loss comes out in W, hence 24 and 24000 in one formula:
    // 24000 * 0.085 * 24^-0.4 is about 572.
    EXPECT_NEAR(*PotenzaCaricoNulloB6(standard, 1, 24), 24000 * 0.085 * std::pow(24, -0.4), 1e-9);
    EXPECT_NEAR(*PotenzaCaricoNulloB6(condensazione, 1, 24), 24000 * 0.048 * std::pow(24, -0.35), 1e-9);
    // For the low temperature boiler the second argument picks the coefficient: 0.05 for 2 and
    // 0.065 for 1.
    EXPECT_NEAR(*PotenzaCaricoNulloB6(bassa, 2, 30), 30000 * 0.05 * std::pow(30, -0.35), 1e-9);
    EXPECT_NEAR(*PotenzaCaricoNulloB6(bassa, 1, 30), 30000 * 0.065 * std::pow(30, -0.35), 1e-9);
    // A negative exponent gives infinity at zero and NaN for a negative power, so both have to
    // yield an empty result.
    EXPECT_FALSE(PotenzaCaricoNulloB6(standard, 1, 0));
    EXPECT_FALSE(PotenzaCaricoNulloB6(standard, 1, -3));

    // The flag matters for the condensing boiler: 70 when true, 30 when false.
    EXPECT_DOUBLE_EQ(TemperaturaTestIntermedioB2(condensazione, true), 70);
    EXPECT_DOUBLE_EQ(TemperaturaTestIntermedioB2(condensazione, false), 30);
    EXPECT_DOUBLE_EQ(TemperaturaTestIntermedioB2(bassa, false), 40);
    EXPECT_DOUBLE_EQ(TemperaturaTestIntermedioB2(standard, true), 50);
    EXPECT_DOUBLE_EQ(FattoreRendimentoNominaleB1(false, true), 0.04);
    EXPECT_DOUBLE_EQ(FattoreRendimentoNominaleB1(true, true), 0.1);
    EXPECT_DOUBLE_EQ(FattoreRendimentoIntermedioB2(true, false), 0.2);
    EXPECT_DOUBLE_EQ(FattoreRendimentoIntermedioB2(false, false), 0.05);
    EXPECT_DOUBLE_EQ(FrazioneRecuperataB5(1), 0.5);
    EXPECT_DOUBLE_EQ(FrazioneRecuperataB5(2), 0.75);

    EXPECT_NEAR(*PerditeInvolucroB10(2, 24), 3.45 - 0.88 * std::log10(24.0), 1e-12);
    // With 100 kW the logarithm is exactly 2, so the loss is 10.35 - 5.28 = 5.07.
    EXPECT_NEAR(*PerditeInvolucroB10(5, 100), 10.35 - 2 * 2.64, 1e-12);
    // Code 0 is a valid choice with a loss of zero, unlike the empty result for zero power below.
    EXPECT_DOUBLE_EQ(*PerditeInvolucroB10(0, 24), 0);
    EXPECT_FALSE(PerditeInvolucroB10(3, 0));  // log10(0): no value, not an infinity

    // The minimum is a share of the nominal power: half for G.P.L. and Gasolio, 0.3 for METANO, so
    // 30 gives 15 or 9.
    EXPECT_DOUBLE_EQ(PotenzaMinimaMultistadioB15(QStringLiteral("G.P.L."), 30), 15);
    EXPECT_DOUBLE_EQ(PotenzaMinimaMultistadioB15(QStringLiteral("Gasolio"), 30), 15);
    EXPECT_DOUBLE_EQ(PotenzaMinimaMultistadioB15(QStringLiteral("METANO"), 30), 9);

    EXPECT_DOUBLE_EQ(DatiCombustibileProspettoB23(QStringLiteral("propano"))->potereCalorifico, 28.988);
    EXPECT_DOUBLE_EQ(DatiCombustibileProspettoB23(QStringLiteral("Gas G20"))->volumeFumi, 8.52);
    // A fuel without a row in the table gives an empty result, not a row of zeros.
    EXPECT_FALSE(DatiCombustibileProspettoB23(QStringLiteral("Pellet")));
}

} // namespace
