// The default buttons of the combustion efficiency dialog on a generator row of the real
// layout, with a scripted value picker and terminal power calculator.

#include "archives/generators/default_combustione.h"
#include "riga_generatore.h"

#include "common/recorded_messages.h"

#include <cmath>
#include <deque>

namespace {

using enum DatoDefaultEtaGN;

// One opening of the value picker with the arguments it received, kept so that tests can check the
// order and the starting values.
struct Apertura {
    int indice, tipo;
    bool avanti;
    double attuale;
};

// Replaces the two dialogs the defaults depend on. Answers are taken from a queue, and each call
// is recorded before it is answered, so cancelled openings are counted too.
class DefaultCombustioneTest : public RigaGeneratore {
protected:
    void SetUp() override
    {
        RigaGeneratore::SetUp();
        servizi.scegliValore = [this](int indice, int tipo, bool avanti, double attuale) {
            aperture.push_back({indice, tipo, avanti, attuale});
            // An empty queue means that the user cancels, so a test without answers exercises the
            // refusal.
            if (risposte.empty())
                return SceltaValore{false, attuale, indice};  // "Annulla"
            // The value is copied before it is removed, because the reference to the front element
            // ends with the removal.
            const double v = risposte.front();
            risposte.pop_front();
            return SceltaValore{true, v, 0};
        };
        servizi.calcolaPotenza = [this](bool avanti, double attuale) {
            potenze.push_back(avanti);
            // Adding 1000 to the current value makes a call visible in the field: 500 becomes
            // 1500.
            return attuale + 1000;
        };
    }
    // Applies one default to the current row and leaves the row in edit state; tests post or
    // cancel before they go on.
    void esegui(DatoDefaultEtaGN d) { ImpostaDatoDefaultEtaGN(generatore, d, servizi); }

    ServiziDefaultEtaGN servizi;
    std::deque<double> risposte;
    std::vector<Apertura> aperture;
    std::vector<bool> potenze;
};

// The standby loss is derived from the nominal power. With a power of 0 there is nothing to
// derive, and the typed value must survive.
TEST_F(DefaultCombustioneTest, StandbyLossWithoutNominalPowerLeavesTheField)
{
    imposta({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"POTENZANOMINALE", 0},
             {"B2_POTENZACARICONULLO", 123.45}});
    esegui(ProspettoB6);
    EXPECT_DOUBLE_EQ(numero("B2_POTENZACARICONULLO"), 123.45);
    generatore.cancel();
    imposta({{"POTENZANOMINALE", 24}});
    esegui(ProspettoB6);
    // 24^-0.4 is about 0.2805, so the loss is about 572 W. The power is in kW inside the exponent
    // and in W as a factor.
    EXPECT_NEAR(numero("B2_POTENZACARICONULLO"), 24000 * 0.085 * std::pow(24, -0.4), 0.005);
    EXPECT_TRUE(generatore.editing());  // the dialog posts or cancels
}

// The minimum power is a share of the firing power that depends on the fuel, and it makes sense
// from two stages upwards.
TEST_F(DefaultCombustioneTest, MultiStageDataOnlyForMoreThanOneStage)
{
    for (const char *combustibile : {"G.P.L.", "METANO"}) {
        imposta({{"COMBUSTIBILE", combustibile}, {"B3_POTENZAFOCOLARE", 30}, {"B3_NUMEROSTADI", 2},
                 {"B3_MULTIPOTENZAMINIMA", 0}});
        esegui(ProspettoB15);
        // Of 30 kW, G.P.L. takes half, 15 kW, and METANO takes 0.3, 9 kW.
        EXPECT_DOUBLE_EQ(numero("B3_MULTIPOTENZAMINIMA"), QLatin1String(combustibile) == QLatin1String("G.P.L.") ? 15 : 9)
            << combustibile;
        generatore.post();
    }
    // With one stage the values 7, 3 and 11 have to come through unchanged, both when all defaults
    // are applied and when each button is pressed alone.
    imposta({{"B3_NUMEROSTADI", 1}, {"B3_MULTIPOTENZAMINIMA", 7}, {"B3_MULTIPCHONMINIMA", 3},
             {"B3_MULTIELETTRICAMINIMA", 11}, {"POTENZANOMINALE", 24}});
    // There are more answers than the run needs, so a picker opened by mistake would be accepted
    // and would overwrite a field instead of being cancelled.
    risposte = {0.1, 0.15, 1, 12, 1.2, 20, 12, 0.002, 99};
    ImpostaTuttiDefaultEtaGN(generatore, 3, servizi);
    EXPECT_DOUBLE_EQ(numero("B3_MULTIPOTENZAMINIMA"), 7);
    EXPECT_DOUBLE_EQ(numero("B3_MULTIPCHONMINIMA"), 3);
    EXPECT_DOUBLE_EQ(numero("B3_MULTIELETTRICAMINIMA"), 11);
    // Types 4 and 5 are the pickers of the multi-stage data.
    for (const Apertura &a : aperture)
        EXPECT_TRUE(a.tipo != 4 && a.tipo != 5) << a.tipo;
    for (auto d : {ProspettoB15, ProspettoB16, ProspettoB17})
        esegui(d);
    EXPECT_DOUBLE_EQ(numero("B3_MULTIPOTENZAMINIMA"), 7);
    EXPECT_DOUBLE_EQ(numero("B3_MULTIELETTRICAMINIMA"), 11);
}

TEST_F(DefaultCombustioneTest, AuxiliaryPowerAtMinimumInWatts)
{
    imposta({{"COMBUSTIBILE", "Metano"}, {"B3_NUMEROSTADI", 3}, {"B3_POTENZAFOCOLARE", 24}});
    // Has to come first: it sets the minimum power, 0.3 × 24 = 7.2 kW, which the auxiliary power
    // is multiplied by.
    esegui(ProspettoB15);
    risposte = {0.002};
    esegui(ProspettoB17);
    // 7,2 kW of minimum firing power at 0,002 kW of auxiliaries per kW: 14,4 W.
    EXPECT_NEAR(numero("B3_MULTIELETTRICAMINIMA"), 14.4, 1e-9);
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_EQ(aperture[0].tipo, 5);
    generatore.post();
    imposta({{"B3_MULTIPOTENZAMINIMA", 0}});
    // With a minimum power of 0 the result is 0 without any question, so the number of openings
    // stays at one.
    esegui(ProspettoB17);
    EXPECT_DOUBLE_EQ(numero("B3_MULTIELETTRICAMINIMA"), 0);
    EXPECT_EQ(aperture.size(), 1u);  // no picker without a minimum power
}

// The answer queue is empty, so the five pickers are all cancelled and the fields must keep what
// they had.
TEST_F(DefaultCombustioneTest, ACancelledPickerChangesNothing)
{
    imposta({{"B3_POTENZAFOCOLARE", 24}, {"PERDITEINVOLUCRO", 2.5}, {"B3_ESPONENTE_N", 0.1},
             {"PERDITECAMINOACCESO", 7}, {"B3_ESPONENTE_M", 0.05}});
    // This order fixes the positions in the record read below: B10 is entry 0, B9 entry 1 and B12
    // entry 3.
    for (auto d : {ProspettoB10, ProspettoB9, ProspettoB8, ProspettoB12, ProspettoB13})
        esegui(d);
    EXPECT_DOUBLE_EQ(numero("PERDITEINVOLUCRO"), 2.5);  // not "class 2" from the whole part of 2,5
    EXPECT_DOUBLE_EQ(numero("B3_ESPONENTE_N"), 0.1);
    EXPECT_DOUBLE_EQ(numero("PERDITECAMINOACCESO"), 7);
    EXPECT_DOUBLE_EQ(numero("B3_ESPONENTE_M"), 0.05);
    ASSERT_EQ(aperture.size(), 5u);
    // Each picker opens on the field's value and, when the list has it, on its row.
    EXPECT_EQ(aperture[0].tipo, 6);
    EXPECT_DOUBLE_EQ(aperture[0].attuale, 2.5);
    EXPECT_EQ(aperture[1].tipo, 1);
    EXPECT_EQ(aperture[1].indice, 1);
    EXPECT_EQ(aperture[3].tipo, 2);
    EXPECT_EQ(aperture[3].indice, 3);
    // A single button opens its picker with avanti false, while the run over all defaults passes
    // true.
    EXPECT_FALSE(aperture[0].avanti);
}

// The picker returns an insulation class and not a loss; the loss is computed from the class and
// the firing power, so the latter must be filled first.
TEST_F(DefaultCombustioneTest, EnvelopeLossFromTheInsulationClassAndFiringPower)
{
    imposta({{"POTENZANOMINALE", 24}});
    esegui(PotenzaFocolare);
    EXPECT_DOUBLE_EQ(numero("B3_POTENZAFOCOLARE"), 24);
    risposte = {2};
    esegui(ProspettoB10);
    // log10(24) is about 1.380, so class 2 gives 3.45 − 1.215 = 2.235.
    EXPECT_NEAR(numero("PERDITEINVOLUCRO"), 3.45 - 0.88 * std::log10(24.0), 0.005);
    generatore.post();
    // The logarithm needs a power above 0. Even with class 3 waiting in the queue, the old loss of
    // 1.5 stays.
    imposta({{"B3_POTENZAFOCOLARE", 0}, {"PERDITEINVOLUCRO", 1.5}});
    risposte = {3};
    esegui(ProspettoB10);
    EXPECT_DOUBLE_EQ(numero("PERDITEINVOLUCRO"), 1.5);  // no firing power: nothing to compute
}

// Applies the whole set twice to the same row, first as a condensing boiler and then as a standard
// one, to show which values follow the type.
TEST_F(DefaultCombustioneTest, AllDataOfAppendixB2)
{
    imposta({{"TIPOGENERATORE", "CALDAIA A GAS A CONDENSAZIONE"}, {"COMBUSTIBILE", "Gasolio"},
             {"B2_TIPOBRUCIATORE", 2}, {"POTENZANOMINALE", 30}, {"CALCOLA_TRITORNO", false},
             {"POTENZATERMINALIEROGAZIONE", 500}});
    ImpostaTuttiDefaultEtaGN(generatore, 2, servizi);
    EXPECT_DOUBLE_EQ(numero("B2_PERDITECARICONULLO"), 0.75);
    EXPECT_DOUBLE_EQ(numero("B2_FATTORERENDIMENTONOMINALE"), 0.1);
    EXPECT_DOUBLE_EQ(numero("B2_FATTORERENDIMENTOINT"), 0.1);
    EXPECT_DOUBLE_EQ(numero("B2_TMEDIATESTINT"), 70);
    // 30^-0.35 is about 0.304, so the loss is about 438 W; the factor and the exponent differ from
    // those of the standard boiler tested above.
    EXPECT_NEAR(numero("B2_POTENZACARICONULLO"), 30000 * 0.048 * std::pow(30, -0.35), 0.005);
    EXPECT_DOUBLE_EQ(numero("B2_TMEDIAESERCIZIO"), 70);
    EXPECT_DOUBLE_EQ(numero("B2_TMEDIATESTNOMINALE"), 70);
    EXPECT_DOUBLE_EQ(numero("B2_TRITORNOESERCIZIO"), 30);
    EXPECT_DOUBLE_EQ(numero("CURVATERMINALIEROGAZIONE"), 1.3);
    EXPECT_DOUBLE_EQ(numero("B2_TACSESERCIZIO"), 40);
    EXPECT_TRUE(potenze.empty());  // the calculator waits for calculated return temperatures
    EXPECT_DOUBLE_EQ(numero("POTENZATERMINALIEROGAZIONE"), 500);
    generatore.post();
    // Two conditions change for the second run: the boiler type, which brings other temperatures
    // and a factor of 0.04, and the calculated return temperature, which lets the power calculator
    // run.
    imposta({{"CALCOLA_TRITORNO", true}, {"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"},
             {"B2_TMEDIATESTINT", 0}});
    ImpostaTuttiDefaultEtaGN(generatore, 2, servizi);
    EXPECT_EQ(potenze, std::vector<bool>{true});
    EXPECT_DOUBLE_EQ(numero("POTENZATERMINALIEROGAZIONE"), 1500);
    EXPECT_DOUBLE_EQ(numero("B2_TMEDIATESTINT"), 50);
    EXPECT_DOUBLE_EQ(numero("B2_TMEDIAESERCIZIO"), 50);
    EXPECT_DOUBLE_EQ(numero("B2_FATTORERENDIMENTONOMINALE"), 0.04);
}

// Here each condition is met (condensing, two stages, calculated return, a fuel with its own
// values), so the run goes through the complete sequence of pickers.
TEST_F(DefaultCombustioneTest, AllDataOfAppendixB3ForACondensingBoiler)
{
    imposta({{"TIPOGENERATORE", "CALDAIA A GAS A CONDENSAZIONE"}, {"COMBUSTIBILE", "Metano"}, {"POTENZANOMINALE", 24},
             {"B3_NUMEROSTADI", 2}, {"CALCOLA_TRITORNO", true}});
    // n, m, insulation class, chimney on, chimney off, flue gas ΔT, P'ch,on,min, auxiliaries.
    risposte = {0.1, 0.15, 1, 12, 1.2, 20, 5, 0.002};
    ImpostaTuttiDefaultEtaGN(generatore, 3, servizi);
    // An empty queue shows that no picker was skipped, and the exact list of types below shows
    // that none was added.
    EXPECT_TRUE(risposte.empty());
    std::vector<int> tipi;
    for (const Apertura &a : aperture) {
        tipi.push_back(a.tipo);
        EXPECT_TRUE(a.avanti);
    }
    EXPECT_EQ(tipi, (std::vector<int>{1, 2, 6, 7, 8, 3, 4, 5}));
    EXPECT_DOUBLE_EQ(numero("B3_POTENZAFOCOLARE"), 24);
    EXPECT_DOUBLE_EQ(numero("B3_ESPONENTE_N"), 0.1);
    EXPECT_DOUBLE_EQ(numero("B3_ESPONENTE_M"), 0.15);
    // Class 1 uses another pair of coefficients: 1.72 − 0.44 × 1.380 is about 1.113.
    EXPECT_NEAR(numero("PERDITEINVOLUCRO"), 1.72 - 0.44 * std::log10(24.0), 0.005);
    EXPECT_DOUBLE_EQ(numero("PERDITECAMINOACCESO"), 12);
    EXPECT_DOUBLE_EQ(numero("PERDITECAMINOSPENTO"), 1.2);
    EXPECT_DOUBLE_EQ(numero("B3_DELTATACQUAFUMI"), 20);
    EXPECT_DOUBLE_EQ(numero("B3_TENOREOSSIGENO"), 6);
    EXPECT_DOUBLE_EQ(numero("B3_HUMAIR"), 50);
    EXPECT_DOUBLE_EQ(numero("B3_HUMFL"), 100);
    EXPECT_DOUBLE_EQ(numero("B3_VOLSTECHIOFUMI"), 8.52);
    EXPECT_DOUBLE_EQ(numero("B3_VOLSTECHIOARIA"), 9.52);
    EXPECT_DOUBLE_EQ(numero("B3_PRODSTECHIOVAPORE"), 1.65);
    EXPECT_DOUBLE_EQ(numero("B3_HI"), 9.94);
    // 0.3 × 24 kW. The auxiliaries below build on this value, so the run has to set it before it
    // asks for them.
    EXPECT_NEAR(numero("B3_MULTIPOTENZAMINIMA"), 7.2, 1e-9);
    EXPECT_DOUBLE_EQ(numero("B3_MULTIPCHONMINIMA"), 5);
    EXPECT_NEAR(numero("B3_MULTIELETTRICAMINIMA"), 14.4, 1e-9);
    EXPECT_EQ(potenze, std::vector<bool>{true});
}

// Two filters are tested: the boiler type, which silently blocks the condensing data, and the
// fuel, which leads to a question when it has no values of its own.
TEST_F(DefaultCombustioneTest, CondensingDataOnlyForCondensingBoilersAndFuelsOfTheTable)
{
    imposta({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"COMBUSTIBILE", "Metano"}});
    for (auto d : {ProspettoB18DeltaT, ProspettoB18Ossigeno, ProspettoB18UmiditaAria, ProspettoB18UmiditaFumi,
                   ProspettoB23})
        esegui(d);
    // A standard boiler opens no picker and its fields stay null, which is not the same as 0.
    EXPECT_TRUE(aperture.empty());
    EXPECT_TRUE(valore("B3_TENOREOSSIGENO").isNull());
    EXPECT_TRUE(valore("B3_HI").isNull());
    generatore.post();

    imposta({{"TIPOGENERATORE", "CALDAIA A GAS A CONDENSAZIONE"}, {"COMBUSTIBILE", "Biogas"}});
    RecordedMessages messaggi;
    // The answer is queued before the call that asks the question; Cancel must leave the field
    // null.
    messaggi.answer(Button::Cancel);
    esegui(ProspettoB23);
    EXPECT_TRUE(valore("B3_HI").isNull());
    messaggi.answer(Button::Ok);
    esegui(ProspettoB23);
    // The same value that Metano receives directly, now taken for Biogas after the confirmation.
    EXPECT_DOUBLE_EQ(numero("B3_HI"), 9.94);
    ASSERT_EQ(messaggi.messages().size(), 2u);
    EXPECT_EQ(messaggi.messages()[0].text,
              QStringLiteral("La norma UNI/TS 11300-2 non prevede valori di default per il combustibile selezionato\r\n"
                             "Inserire i dati previsti per il metano (gas di prova G20)?"));
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
    generatore.post();
    imposta({{"COMBUSTIBILE", "BUTANO"}});
    esegui(ProspettoB23);
    EXPECT_DOUBLE_EQ(numero("B3_HI"), 36.779);
    EXPECT_DOUBLE_EQ(numero("B3_PRODSTECHIOVAPORE"), 4.03);
    // Still two messages: BUTANO has its own values, so nothing is asked.
    EXPECT_EQ(messaggi.messages().size(), 2u);
}

} // namespace
