/*
 * Pipe losses of one zone are checked for January alone, with each expected value written as
 * length × transmittance × temperature difference × days × 0.0864. The fixture adds a heated zone
 * to the building table, tubo appends pipes with common defaults, and calcola runs the routine and
 * returns the monthly losses. Location codes decide the temperature around the pipe and how much
 * of the loss is regained, and the tests go through them one after another. The final hot-water
 * network follows a separate formula based on the water it holds.
 */
#include "../impianti_fixture.h"

#include "calc/routines/distribution_emission/tubazioni.h"

#include <numbers>

namespace {

class Tubazioni : public ImpiantiTest {
protected:
    void SetUp() override
    {
        ImpiantiTest::SetUp();
        esterna(5);
        edificio.append();
        edificio.field(QStringLiteral("TIPO")).setInteger(1);
        edificio.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(20);
        edificio.field(QStringLiteral("TEMPERATURAINTERNA_RFC")).setDouble(26);
        edificio.post();
        zona = edificio.field(QStringLiteral("IDUNICO")).asInteger();
        // Only January has days, so the other months must come out as zero.
        giorni.fill(0);
        giorni[0] = 31;
    }
    // The defaults describe a 20 m pipe at 70 °C belonging to plant 7. An idZona of -2 stands for
    // the zone made in SetUp, because a default argument cannot read a member, and leaves -1 free
    // as a real value.
    void tubo(std::initializer_list<std::pair<const char *, QVariant>> valori, int tipo = 1, qint64 impianto = 7,
              qint64 idZona = -2)
    {
        tubazioni.append();
        ImpostaCampi(tubazioni, {{"TIPO", tipo}, {"IDZONA", idZona == -2 ? zona : idZona}, {"IDGENERATORE", -1},
                                 {"IDIMPIANTO", impianto}, {"LUNGHEZZA", 20.0}, {"TRASMITTANZA", 0.3}, {"TEMPERATURA", 70}});
        // Written after the defaults, so a field given by the test replaces the common one.
        ImpostaCampi(tubazioni, valori);
        tubazioni.post();
    }
    static void ImpostaCampi(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        for (const auto &[campo, valore] : valori)
            t.field(QLatin1String(campo)).setValue(valore);
    }
    Mensili calcola(bool acs = false, qint64 recupero = -1, bool raffrescamento = false)
    {
        Mensili perdite;
        // Filled with 99 beforehand, so a month the routine fails to reset shows up.
        perdite.fill(99);
        // Tests move the building cursor when they add or edit other rows, so it is put back on
        // the zone before each calculation.
        edificio.locate(QStringLiteral("IDUNICO"), zona);
        CalcolaPerditeTubazioni(pratica, tubazioni, dati, edificio, Mensili{}, giorni, MesiCalendario(), perdite, 0, 7, acs,
                                recupero, raffrescamento);
        return perdite;
    }
    qint64 zona = 0;
    GiorniMensili giorni{};
};

TEST_F(Tubazioni, PipeInTheBoilerRoomLosesAtFiveDegreesAboveOutside)
{
    tubo({{"UBICAZIONE", "1"}});
    // This pipe and the next two each differ in one selection key (plant, zone, circuit), and
    // counting any of them would double the expected loss.
    tubo({{"UBICAZIONE", "1"}}, 1, 8);        // another plant
    tubo({{"UBICAZIONE", "1"}}, 1, 7, 999);   // another zone
    tubo({{"UBICAZIONE", "1"}}, 2);           // the hot-water circuit
    const Mensili p = calcola();
    // The surroundings are at 5 + 5 = 10 °C, hence 60 K; 0.0864 turns W over a day into MJ.
    EXPECT_NEAR(p[0], 20 * 0.3 * 60 * 31 * 0.0864, 1e-9);
    EXPECT_NEAR(p[0], 964.224, 1e-6);
    EXPECT_EQ(p[1], 0);  // zeroed first, no days
    // The routine must leave no filter behind, otherwise the first() below could miss rows.
    EXPECT_FALSE(tubazioni.filtered());
    tubazioni.first();
    // The routine also stores the surrounding temperature it used in the pipe row.
    EXPECT_EQ(tubazioni.field(QStringLiteral("TEMPERATURA_GEN")).asDouble(), 10);
}

// The share is what remains after recovery. Regulation kind 2 brings a factor 0.95: location 2
// keeps 0.05 of the loss, location 9 keeps 1 - 0.9025 = 0.0975. For location 12 the recovered part
// is first weighted by 3 / (1 + 3) = 0.75, which leaves 0.2875.
TEST_F(Tubazioni, RecoverableShareByLocationAndRegulation)
{
    imposta(edificio, {{"TIPOREGOLAZIONE_APPENDICEA", 2}});
    const double intera = 20 * 0.3 * (70 - 26) * 31 * 0.0864;  // zone at 26 °C in cooling
    struct Caso { const char *ubicazione; double ui, ue, quota; };
    for (const Caso &c : {Caso{"2", 0, 0, 1 - 0.95}, Caso{"9", 0, 0, 1 - 0.95 * 0.95}, Caso{"3", 0, 0, 1},
                          Caso{"8", 0, 0, 1}, Caso{"12", 1.0, 3.0, 1 - 0.75 * 0.95}}) {
        // Each case needs its own pipe alone, since the losses of matching pipes are added
        // together.
        database_->emptyTable(QStringLiteral("TUBAZIONI"));
        tubazioni.refresh();
        tubo({{"UBICAZIONE", c.ubicazione}, {"PERDITARECUPERABILE", true}, {"ZONAUBICAZIONE", zona},
              {"U_INCASSO_INTERNO", c.ui}, {"U_INCASSO_ESTERNO", c.ue}});
        // Location 8 faces the outside air at 5 °C and the others here the zone at 20 °C.
        const double ambiente = QString::fromLatin1(c.ubicazione) == QStringLiteral("8") ? 5 : 20;
        const double attesa = 20 * 0.3 * (70 - ambiente) * 31 * 0.0864 * c.quota;
        EXPECT_NEAR(calcola()[0], attesa, 1e-9) << c.ubicazione;
        if (QString::fromLatin1(c.ubicazione) == QStringLiteral("2"))
            EXPECT_NEAR(calcola(false, -1, true)[0], intera, 1e-9);  // in cooling nothing is regained
    }
}

TEST_F(Tubazioni, UnheatedSpaceByItsStandardFactorOrItsOwnTemperatures)
{
    edificio.append();
    ImpostaCampi(edificio, {{"TIPO", 9}, {"ZONANONRISCALDATA", true}, {"TIPOVALUTAZIONE", 2}, {"FATTOREBTRX", "3"},
                            {"GLASER_TEMP_GEN", 8.0}});
    edificio.post();
    const qint64 cantina = edificio.field(QStringLiteral("IDUNICO")).asInteger();
    tubo({{"UBICAZIONE", "10"}, {"ZONAUBICAZIONE", cantina}});
    // Standard evaluation: 20 °C less 0.6 of the difference to 5 °C outside, 11 °C.
    EXPECT_NEAR(calcola()[0], 20 * 0.3 * (70 - 11) * 31 * 0.0864, 1e-9);
    // calcola left the cursor on the heated zone, so the cellar must be found again before it is
    // edited. With evaluation kind 1 its own 8 °C is used in place of the factor.
    edificio.locate(QStringLiteral("IDUNICO"), cantina);
    imposta(edificio, {{"TIPOVALUTAZIONE", 1}});
    EXPECT_NEAR(calcola()[0], 20 * 0.3 * (70 - 8) * 31 * 0.0864, 1e-9);
}

TEST_F(Tubazioni, HotWaterFinalNetworkCoolsTheWaterItHolds)
{
    giorni[0] = 30;
    tubo({{"UBICAZIONE", "2"}, {"ZONAUBICAZIONE", zona}, {"RETEUTENZA", true}, {"TRASMITTANZA", 0.02}, {"LUNGHEZZA", 10.0},
          {"TEMPERATURA", 55}, {"PERDITARECUPERABILE", true}, {"ZONARECUPERO", zona}},
         2);
    // For this network the TRASMITTANZA value 0.02 enters as the diameter in metres: 0.02² =
    // 0.0004, which gives about 3.14 litres in 10 m.
    const double litri = std::numbers::pi / 4 * 0.0004 * 10 * 1000;
    EXPECT_NEAR(litri, 3.1416, 1e-4);
    // The water cools from 55 to 20 °C three times a day for 30 days; 1.162 Wh per litre and
    // kelvin and the factor 3.6 bring it to about 41.4 MJ.
    const double perdita = litri * 1.162 * 0.001 * 3 * 35 * 30 * 3.6;
    EXPECT_NEAR(perdita, 41.4, 0.05);
    EXPECT_NEAR(calcola(true)[0], perdita, 1e-9);
    // With a recovery zone given, the result is the regained part, 0.95 of the loss or about 39.3,
    // and no longer the loss itself.
    EXPECT_NEAR(calcola(true, zona)[0], perdita * 1.0 * 0.95, 1e-9);  // regained in its zone
    EXPECT_EQ(calcola(true, zona + 1)[0], 0);                          // not in another one
}

} // namespace
