/*
 * These tests check the cooling routines against results worked out by hand: part-load efficiency,
 * its appendix C correction, auxiliaries, storage losses, primary energy, air treatment, plant
 * kind and duct gains. The fixture provides one plant row and an appendix C table generated from a
 * known formula, so an expected value is that formula evaluated at the inputs. Tests rewrite
 * fields of the same plant row with scrivi, and what one step sets stays in force for the next, so
 * the order of steps within a test matters. The plain TEST cases need no database and call the
 * functions directly.
 */
#include "calc/routines/cooling/eer_carico_parziale.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/cooling/raffrescamento.h"
#include "common/physics/canali.h"
#include "../routine_fixture.h"

#include <cmath>

namespace {

// A chiller of the plant tree (EDIFICIO TIPO 10 carries every cooling field) and appendix C
// rows whose coefficient is g(column temperature) + 0.02 (TEMPERATURARIF - 7) + load/1000,
// g(T) = T²/1000: curved over the columns, so a wrong column pair shows.
class RaffrescamentoTest : public RoutineTest {
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        QStringList campi = {"TIPOMACCHINA:I", "FATTORECARICO:I", "TEMPERATURARIF"};
        for (int c = 1; c <= 7; ++c)
            campi << QStringLiteral("COLONNA%1").arg(c);
        // The index covers the three key columns, so rows can be read in key order although they
        // are appended with the reference temperatures out of order.
        creaArchivio(QStringLiteral("113003AppendiceC"), campi, {{{}, "TIPOMACCHINA;FATTORECARICO;TEMPERATURARIF", true, true, false}});
        const double aria[] = {15, 20, 25, 30, 35, 40, 45}, acqua[] = {16, 22, 26, 30, 32};
        db::Table t(archivi, QStringLiteral("113003AppendiceC"));
        t.open();
        // Kind 4 gets no rows on purpose; the appendix C test uses it for the missing-data path.
        for (int tipo : {1, 2, 3})
            for (int carico : {25, 50, 75, 100})
                for (double rif : {9, 5, 7}) {  // written out of order
                    t.append();
                    t.field("TIPOMACCHINA").setInteger(tipo);
                    t.field("FATTORECARICO").setInteger(carico);
                    t.field("TEMPERATURARIF").setDouble(rif);
                    // Kind 2 has only five water temperatures, so its columns 6 and 7 stay unset
                    // and must not enter an interpolation.
                    for (int c = 0; c < (tipo == 2 ? 5 : 7); ++c) {
                        const double T = tipo == 2 ? acqua[c] : aria[c];
                        // At 25 °C, reference 9 and load 100 the coefficient is 0.625 + 0.04 + 0.1
                        // = 0.765.
                        t.field(QStringLiteral("COLONNA%1").arg(c + 1)).setDouble(T * T / 1000 + 0.02 * (rif - 7) + carico / 1000.0);
                    }
                    t.post();
                }
        // EER1 to EER4 are the efficiencies at 100, 75, 50 and 25 % load, in falling order of
        // load.
        riga(lavoro, "EDIFICIO", {{"TIPO", 10}, {"TIPOMACCHINA_RFC", 1}, {"EER1_RFC", 3.0}, {"EER2_RFC", 3.4},
                                  {"EER3_RFC", 3.8}, {"EER4_RFC", 4.0}});
        impianto.setTableName(QStringLiteral("EDIFICIO"));
        apri(impianto);
    }
    static double g(double T) { return T * T / 1000; }
    // Straight line between two columns, the value linear interpolation must give. For 27 between
    // 25 and 30 it is 0.735, while g(27) is 0.729, so the choice of columns is visible well above
    // the tolerance.
    static double corda(double x, double a, double b) { return g(a) + (g(b) - g(a)) * (x - a) / (b - a); }

    db::Table impianto;
};

TEST_F(RaffrescamentoTest, PartLoadEerInterpolatesInTheIntervalOfTheLoad)
{
    struct Caso {
        int tipo;
        double F, eer;
    } casi[] = {
        {1, 1, 3.0},
        {1, 0.75, 3.4},
        {1, 0.6, 3.4 + 0.4 * 0.6},
        {1, 1.2, 3.0 - 0.4 * 0.8},                            // beyond full load: the first pair extended
        {3, 0.12, 4 * (0.87 + (0.94 - 0.87) * (0.12 - 0.1) / 0.05)},
        {1, 0.12, 4 * (0.73 + (0.85 - 0.73) * 0.4)},
        {1, 0.005, 4 * (0.26 - 0.12 * 1.5)},                  // below 0.01: the last pair extended
        {4, 0.22, 4 - (4 - 0.95 * 4) * 0.6},
    };
    for (const Caso &c : casi) {
        scrivi(impianto, {{"TIPOMACCHINA_RFC", c.tipo}});
        EXPECT_NEAR(InterpolaEERCaricoParziale(impianto, c.F), c.eer, 1e-9) << c.tipo << " " << c.F;
    }
}

// Interpolation runs over column temperature, chilled-water temperature and load. The first two
// are extended beyond the table, as with water at 10 °C or an inlet at 35 °C, but the load is not:
// 0.2 counts as 25 %, hence the 0.025. For kind 3 the water argument 12 is ignored in favour of
// RFC_T_ACQUAOUT, here 0, which gives 0.02 × (0 - 7) = -0.14. At -100 °C the sum would be -1.815,
// so the neutral 1 is returned.
TEST_F(RaffrescamentoTest, AppendixCByColumnAndLoad)
{
    struct Caso {
        int tipo;
        double acqua, esterna, acquaIn, acquaOut, F, atteso;
    } casi[] = {
        {1, 7, 27, 0, 0, 1, corda(27, 25, 30) + 0.1},
        {1, 8, 42, 0, 0, 0.6, corda(42, 40, 45) + 0.02 + 0.06},   // loads 50 and 75
        {1, 10, 17, 0, 0, 0.2, corda(17, 15, 20) + 0.06 + 0.025}, // above the last row: the last two
        {1, 7, 20, 0, 0, 0.3, g(20) + 0.03},                       // a band includes its lower bound
        {2, 7, 40, 24, 0, 0.75, corda(24, 22, 26) + 0.075},        // water-cooled: the inlet water
        {2, 7, 0, 35, 0, 0.9, corda(35, 30, 32) + 0.09},
        {3, 12, 32, 0, 0, 1, corda(32, 30, 35) - 0.14 + 0.1},      // its own chilled water, 0 °C
        {1, -100, 15, 0, 0, 1, 1},                                 // not positive: 1
    };
    for (const Caso &c : casi) {
        // All three fields are written for every case, so no inlet or outlet temperature is
        // carried over from the previous one.
        scrivi(impianto, {{"TIPOMACCHINA_RFC", c.tipo}, {"RFC_T_ACQUAIN", c.acquaIn}, {"RFC_T_ACQUAOUT", c.acquaOut}});
        EXPECT_NEAR(LeggiCorrezioneEERAppendiceC(impianto, c.acqua, c.esterna, c.F), c.atteso, 1e-9)
            << c.tipo << " " << c.esterna << " " << c.F;
    }
    scrivi(impianto, {{"TIPOMACCHINA_RFC", 4}});
    EXPECT_THROW(LeggiCorrezioneEERAppendiceC(impianto, 7, 30, 1), ErroreCalcolo);
    // asked to name them, the missing rows count as 1, each load named once
    QStringList mancanti;
    // A load of 0.9 lies between the 75 and 100 % rows, so both are reported; the same list goes
    // into the next call to show that 100 % is not added twice.
    EXPECT_DOUBLE_EQ(LeggiCorrezioneEERAppendiceC(impianto, 7, 30, 0.9, &mancanti), 1);
    EXPECT_DOUBLE_EQ(LeggiCorrezioneEERAppendiceC(impianto, 7, 30, 1, &mancanti), 1);
    EXPECT_EQ(mancanti, QStringList({"75%", "100%"}));
}

TEST_F(RaffrescamentoTest, SeasonalEerWithCorrections)
{
    // The first four factors multiply to 0.9 × 0.95 = 0.855. The last two would add a further
    // 0.25, which makes it plain whether they were applied.
    scrivi(impianto, {{"RFC_ETAMM_ETA2", 0.9}, {"RFC_ETAMM_ETA3", 0.95}, {"RFC_ETAMM_ETA4", 1}, {"RFC_ETAMM_ETA5", 1},
                      {"RFC_ETAMM_ETA6", 0.5}, {"RFC_ETAMM_ETA7", 0.5}});
    // kind 1 without chilled-water temperature: corrected at 19 °C; ETA6 and ETA7 not used
    EXPECT_NEAR(CalcolaEERCaricoParziale(impianto, 26, 27, 1), 3.0 * (corda(27, 25, 30) + 0.24 + 0.1) * 0.855, 1e-9);
    // The water-cooled kind does use ETA6 and ETA7. Outlet water at 7 °C gives no shift, so the
    // correction is 0.58 + 0.1 = 0.68 and the result about 0.436.
    scrivi(impianto, {{"TIPOMACCHINA_RFC", 2}, {"RFC_T_ACQUAIN", 24}, {"RFC_T_ACQUAOUT", 7}});
    const double c2 = corda(24, 22, 26) + 0.1;
    EXPECT_NEAR(CalcolaEERCaricoParziale(impianto, 26, 27, 1), 3.0 * c2 * 0.855 * 0.25, 1e-9);
    // With this flag set the 0.25 of ETA6 and ETA7 drops out and the result rises to about 1.744.
    scrivi(impianto, {{"RFC_VALVOLAPRESSOSTATICA", true}});
    EXPECT_NEAR(CalcolaEERCaricoParziale(impianto, 26, 27, 1), 3.0 * c2 * 0.855, 1e-9);
    // One zero factor makes the whole product zero, and the function then leaves the efficiency at
    // 3 × 0.68 = 2.04 instead of returning zero.
    scrivi(impianto, {{"RFC_ETAMM_ETA2", 0}});
    EXPECT_NEAR(CalcolaEERCaricoParziale(impianto, 26, 27, 1), 3.0 * c2, 1e-9);  // no product: 1
}

TEST_F(RaffrescamentoTest, AuxiliariesOfTheMonth)
{
    scrivi(impianto, {{"TIPOQLDWRFC", 2}, {"W_AUX_DISTR_PO_RFC", 100}, {"VELOCITAPOMPA_RFC", 0.8},
                      {"W_AUX_DISTR_VN_RFC", 50}, {"W_AUX_GENERAZIONE_RFC", 200}, {"W_AUX_EMISSIONE_RFC", 30}});
    // Powers are in W and the month has 30 × 24 = 720 h. The load factor 0.5 reduces fans and
    // generation only; pumps follow their speed factor and emission runs all the time: 57.6 + 18 +
    // 72 + 21.6 = 169.2 kWh.
    const double pompe = 0.1 * 0.8 * 720, ventilatori = 0.05 * 0.5 * 720, generazione = 0.2 * 0.5 * 720, emissione = 0.03 * 720;
    EXPECT_NEAR(CalcolaAusiliariRaffrescamento(impianto, 30, "GIU", 0.5, 1), pompe + ventilatori + generazione + emissione, 1e-9);
    // The first flag removes the pumps and the second the emission part, leaving 18 + 72 = 90.
    scrivi(impianto, {{"RFC_QLD_APPENDICEA", true}, {"RFC_AUXEMISSIONE_113002", true}});
    EXPECT_NEAR(CalcolaAusiliariRaffrescamento(impianto, 30, "GIU", 0.5, 1), ventilatori + generazione, 1e-9);
    // TIPOQLDWRFC 1 leaves the pumps out as well. The emission flag is still set from the step
    // before, and the last argument scales the whole sum, giving 45.
    scrivi(impianto, {{"RFC_QLD_APPENDICEA", false}, {"TIPOQLDWRFC", 1}});
    EXPECT_NEAR(CalcolaAusiliariRaffrescamento(impianto, 30, "GIU", 0.5, 0.5), (ventilatori + generazione) / 2, 1e-9);
}

TEST(Raffrescamento, SmallFormulas)
{
    // The load factor is the two needs added together over capacity times hours, 150 / (10 × 720),
    // about 0.021. With no capacity it is 1, not a division by zero.
    EXPECT_NEAR(CalcolaFattoreCaricoRaffrescamento(30, "GIU", 100, 50, 10), 150.0 / 7200, 1e-12);
    EXPECT_EQ(CalcolaFattoreCaricoRaffrescamento(30, "GIU", 100, 50, 0), 1);
    // The difference 20 - 7 = 13 K over 720 h gives 14.976. The third argument is a divisor, and
    // zero there yields no loss.
    EXPECT_NEAR(CalcolaPerditeAccumuloRaffrescamento(720, 2, 0.05, 0.04, 7, 20), 2 / 0.05 * 13 * 720 * 0.04 / 1000, 1e-12);
    EXPECT_EQ(CalcolaPerditeAccumuloRaffrescamento(720, 2, 0, 0.04, 7, 20), 0);
    // 24.2 plus 150 / 3 × 1.05 = 52.5 makes 76.7; a zero divisor drops the second term and keeps
    // the first.
    EXPECT_NEAR(CalcolaEnergiaPrimariaRaffrescamento(10, 2.42, 100, 50, 3, 1.05), 24.2 + 150 / 3.0 * 1.05, 1e-12);
    EXPECT_NEAR(CalcolaEnergiaPrimariaRaffrescamento(10, 2.42, 100, 50, 0, 1.05), 24.2, 1e-12);
}

TEST(Raffrescamento, AirTreatmentIsNeverNegative)
{
    // moist air: enthalpy from temperature and vapour pressure (x = 0.622 p / (P - p))
    const double x = 0.622 * 2000 / (101325 - 2000.0);
    const double h = 1.005 * 30 + x * (2501.3 + 1.82 * 30);
    // The enthalpy is about 62.16, so the bracket is about 26.09, multiplied by a flow of 100 and
    // the 744 hours of 31 days.
    EXPECT_NEAR(CalcolaFabbisognoTrattamentoAria(nullptr, 31, 30, 2000, 100), (h * 1.3615 - 58.54) * 100 * 744, 1e-6);
    // Here the enthalpy is about 17.8 and the bracket negative, so the need is cut off at zero.
    EXPECT_EQ(CalcolaFabbisognoTrattamentoAria(nullptr, 31, 10, 500, 100), 0);  // dry cool air
    // A vapour pressure equal to the total pressure would make the denominator P - p zero.
    EXPECT_THROW(CalcolaFabbisognoTrattamentoAria(nullptr, 31, 30, 101325, 100), ErroreCalcolo);
}

TEST_F(RaffrescamentoTest, GenerationKindOfTheFirstPlantThatIsNotPlain)
{
    // Replaces all rows of EDIFICIO with one plant per listed kind and hands back the key of the
    // second. With fewer than two plants, seconda keeps its old value.
    const auto tipi = [&](std::initializer_list<int> valori, qint64 &seconda) {
        db::Table t(lavoro, QStringLiteral("EDIFICIO"));
        t.open();
        while (!t.isEmpty()) {
            t.first();
            t.remove();
        }
        int i = 0;
        for (int v : valori) {
            const qint64 k = riga(lavoro, "EDIFICIO", {{"TIPO", 10}, {"TIPOGENERAZIONERFC", v}});
            if (i++ == 1)
                seconda = k;
        }
        riga(lavoro, "EDIFICIO", {{"TIPO", 1}, {"TIPOGENERAZIONERFC", 5}});  // a zone: not a plant
    };
    qint64 seconda = 0, chiave = -1;
    // Kind 1 is passed over and the search stops at the next plant, whose kind is 0; the 3 after
    // it is not reached. The key starts at -1, so finding 0 proves that the function wrote it.
    tipi({1, 0, 3}, seconda);
    EXPECT_EQ(LeggiTipoGenerazioneRaffrescamento(chiave, *pratica), 0);
    EXPECT_EQ(chiave, 0);
    tipi({1, 3}, seconda);
    EXPECT_EQ(LeggiTipoGenerazioneRaffrescamento(chiave, *pratica), 3);
    EXPECT_EQ(chiave, seconda);
    // Only the zone row is left, and its kind 5 is ignored, so the default 1 comes back.
    tipi({}, seconda);
    EXPECT_EQ(LeggiTipoGenerazioneRaffrescamento(chiave, *pratica), 1);
}

// Prospetti whose loss per metre equals the surrounding temperature, at every diameter.
TEST_F(RaffrescamentoTest, DuctGainsInsideAndOutside)
{
    creaArchivio(QStringLiteral("PROSPETTIA10A13"), {"PROSPETTO:I", "DIAMETRO", "ULINEARE", "COLONNA1", "COLONNA2",
                                                      "COLONNA3", "COLONNA4", "COLONNA5"},
                 {{{}, "PROSPETTO;DIAMETRO", true, true, false}});
    // Both diameters get identical rows, so interpolating to the 0.3 used below cannot alter the
    // result and only the temperatures count.
    for (int p : {10, 11, 12, 13})
        for (double d : {0.1, 0.5}) {
            const std::vector<double> t = TemperatureColonneProspetto(p);
            db::Table tab(archivi, QStringLiteral("PROSPETTIA10A13"));
            tab.open();
            tab.append();
            tab.field("PROSPETTO").setInteger(p);
            tab.field("DIAMETRO").setDouble(d);
            for (size_t c = 0; c < t.size(); ++c)
                tab.field(QStringLiteral("COLONNA%1").arg(c + 1)).setDouble(t[c]);
            tab.post();
        }
    // unconditioned rooms of kind 4 (b 0.8) at 30 °C outside: 26 - (26 - 30) 0.8 = 29.2 °C
    const double interno = 29.2 * 10 * 31 * 24 / 1000;
    for (double ambiente : {26.0, 55.0, 18.0})  // out of range: 26 °C
        EXPECT_NEAR(CalcolaPerditeCanalizzazioniAria(false, 4, ambiente, 30, 10, 0, 0.3, 3, 31, "LUG"), interno, 1e-9) << ambiente;
    // An indoor temperature within range is used as given: 24 + 6 × 0.8 = 28.8 °C around the duct.
    EXPECT_NEAR(CalcolaPerditeCanalizzazioniAria(false, 4, 24, 30, 10, 0, 0.3, 3, 31, "LUG"),
                (24 - (24 - 30) * 0.8) * 10 * 31 * 24 / 1000, 1e-9);
    // The outdoor stretch of 5 m faces the full 30 °C with no reduction and adds 111.6 to the
    // 217.248 of the indoor stretch.
    EXPECT_NEAR(CalcolaPerditeCanalizzazioniAria(true, 4, 26, 30, 10, 5, 0.3, 3, 31, "LUG"), interno + 30 * 5 * 31 * 24 / 1000.0, 1e-9);
    EXPECT_EQ(CalcolaPerditeCanalizzazioniAria(true, 4, 26, 30, 0, 0, 0.3, 3, 31, "LUG"), 0);
}

} // namespace
