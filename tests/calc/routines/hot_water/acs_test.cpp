/*
 * Checks the chain of domestic hot water: litres a day from the use of the zone, heat need of the
 * month, then distribution and storage losses with the share regained by heating. The loss tests
 * set fields on one plant row of EDIFICIO, call the routine and read its monthly arrays, mostly at
 * January. Fields set by one call of imposta stay on the row for the next, so the order of the
 * steps within a test matters. Energies are in MJ.
 */
#include "../impianti_fixture.h"

#include "calc/routines/hot_water/acs.h"

namespace {

TEST(VolumeACS, DailyVolumeByUse)
{
    // The rows of use "1" pin the size bands and their limits: 30 m2 gives the floor of 50 litres
    // and 300 m2 the ceiling of 250. A zone that is 40 of 80 m2 takes half the volume of the
    // whole, (1.067 x 80 + 36.67) / 2 = 61.0 litres. A reference area of zero and an unknown code
    // both give 0.
    struct Caso { const char *codice; int unita; double zona, riferimento, litri; };
    for (const Caso &c : {Caso{"1", 1, 40, 40, 2.667 * 40 - 43.33}, Caso{"1", 1, 40, 80, (1.067 * 80 + 36.67) * 40 / 80},
                          Caso{"1", 1, 30, 30, 50}, Caso{"1", 1, 300, 300, 250}, Caso{"O", 3, 1, 1, 150},
                          Caso{"F", 0, 1, 1, 50}, Caso{"G", 4, 120, 100, 24}, Caso{"2", 2, 1, 0, 0}, Caso{"Z", 1, 1, 1, 0}})
        EXPECT_NEAR(CalcolaVolumeACSGiornaliero(QLatin1String(c.codice), c.unita, c.zona, c.riferimento), c.litri, 1e-9)
            << c.codice << " " << c.riferimento;
    EXPECT_NEAR(CalcolaVolumeACSGiornaliero(QStringLiteral("1"), 1, 40, 40), 63.35, 1e-9);
}

TEST(FabbisognoACS, NeedOfTheMonth)
{
    // 63.35 litres over 31 days, heated by 25 K at 0.0041832 MJ per litre and kelvin, need about
    // 205.4 MJ.
    EXPECT_NEAR(CalcolaFabbisognoACS(63.35, 31, 15, 40), 63.35 * 31 * 0.0041832 * 25, 1e-9);
    EXPECT_EQ(CalcolaFabbisognoACS(0.4, 31, 15, 40), 0);   // under half a litre a day
    EXPECT_EQ(CalcolaFabbisognoACS(60, 0, 15, 40), 0);
    EXPECT_EQ(CalcolaFabbisognoACS(60, 31, 45, 40), 0);    // delivery below inlet: never negative
}

// One plant row with hot water at 50 °C and the same need in every month. The figures keep the
// sums short: 900 MJ at an emission efficiency of 0.9 puts 1000 MJ on the network, and 15 heating
// days against 30 days of use let heating regain half of what is recoverable.
class PerditeACS : public ImpiantiTest {
protected:
    void SetUp() override
    {
        ImpiantiTest::SetUp();
        esterna(5);
        // The new row stays current after post(), and imposta writes to the current row.
        edificio.append();
        edificio.field(QStringLiteral("TIPO")).setInteger(10);
        edificio.field(QStringLiteral("ACSTEMPERATURACALDA")).setInteger(50);
        edificio.post();
        qw.fill(900);
        uso.fill(30);
        riscaldamento.fill(15);
    }
    void distribuzione(const QString &suffisso = {}, double rendimentoEmissione = 0.9)
    {
        // 7 is the plant id the base fixture gives the GENERATORE row. The suffix selects the
        // pass: empty for the real building, "_2015" for a reference one.
        CalcolaPerditeDistribuzioneACS(pratica, qw, edificio, dati, tubazioni, MesiCalendario(), uso, totale, recuperate,
                                       perdite, riscaldamento, 7, false, -1, rendimentoEmissione, -1, suffisso, false, {});
    }
    Mensili qw{}, totale{}, recuperate{}, perdite{};
    GiorniMensili uso{}, riscaldamento{};
};

TEST_F(PerditeACS, GivenDistributionEfficiency)
{
    // Method 3 takes the efficiency from the row, so the network receives 1000 / 0.9 and loses the
    // difference; with this method nothing is regained.
    imposta(edificio, {{"ACSCONRICIRCOLO", true}, {"METODO_ETADW", 3}, {"RENDIMENTODISTRIBW", 0.9}});
    distribuzione();
    EXPECT_NEAR(perdite[0], 1000 / 0.9 - 1000, 1e-9);  // 111.1 MJ
    EXPECT_NEAR(perdite[0], 111.1, 0.05);
    EXPECT_NEAR(totale[0], 900 + 100 + perdite[0], 1e-9);  // need, emission loss, distribution
    EXPECT_EQ(recuperate[0], 0);
}

TEST_F(PerditeACS, LossFractionByAgeAndPlaceOfTheNetwork)
{
    // The age sets the loss, 8 % or 12 %, and age and place together the recoverable part: an old
    // network gets 0.5 even inside the heated space, where a newer one gets 0.9.
    struct Caso { bool prima76, inClima; double perdita, recupero; };
    for (const Caso &c : {Caso{false, true, 0.08, 0.9}, Caso{false, false, 0.08, 0.5}, Caso{true, true, 0.12, 0.5}}) {
        imposta(edificio, {{"ACSCONRICIRCOLO", true}, {"METODO_ETADW", 2}, {"ACSPRECEDENTE76", c.prima76},
                           {"ACSAMBIENTECLIMA", c.inClima}});
        distribuzione();
        EXPECT_NEAR(perdite[0], 1000 * c.perdita, 1e-9);
        // First case: 80 MJ lost x 0.9 x 15/30 = 36 MJ regained; the others give 20 and 30.
        EXPECT_NEAR(recuperate[0], 1000 * c.perdita * c.recupero * 15 / 30, 1e-9);
    }
    uso[1] = 0;  // a month without days of use regains nothing, no division by zero
    distribuzione();
    EXPECT_EQ(recuperate[1], 0);
}

// A network without recirculation on the tabulated method still loses its fraction of the need;
// only the analytic method leaves the losses to the pipe list (here empty: all regained, none lost).
TEST_F(PerditeACS, TabulatedLossesWithoutRecirculation)
{
    imposta(edificio, {{"ACSCONRICIRCOLO", false}, {"METODO_ETADW", 2}, {"ACSPRECEDENTE76", false},
                       {"ACSAMBIENTECLIMA", false}});
    distribuzione();
    EXPECT_NEAR(perdite[0], 900 / 0.9 * 0.08, 1e-9);
    EXPECT_NEAR(totale[0], 900 + 100 + 80, 1e-9);
    // Only the method changes; the other fields keep the values set above. TUBAZIONI was emptied
    // by the base fixture, so there is no pipe to lose heat.
    imposta(edificio, {{"METODO_ETADW", 1}});
    distribuzione();
    EXPECT_EQ(perdite[0], 0);
    EXPECT_NEAR(totale[0], 900 + 100, 1e-9);
}

TEST_F(PerditeACS, TankOfALocalPlantAndTheReferenceBuilding)
{
    // A distribution efficiency of 1 takes the pipes out of the sum, so what exceeds 1000 MJ is
    // the tank's loss alone.
    imposta(edificio, {{"ACSCONRICIRCOLO", true}, {"METODO_ETADW", 3}, {"RENDIMENTODISTRIBW", 1.0},
                       {"ACCUMULATOREACS", true}, {"ACCUMULATOREACSCALCOLATO", true}, {"ACCUMULATOREACSSUPERFICIE", 2.0},
                       {"ACCUMULATOREACSISOLANTE", 0.05}, {"ACCUMULATOREACSCONDUTTIVITA", 0.04},
                       {"ACCUMULATOREACSINTERNO", true}, {"TEMPERATURAINTERNA", 15.0}});  // in its own heated zone
    CalcolaPerditeDistribuzioneACS(pratica, qw, edificio, dati, tubazioni, MesiCalendario(), uso, totale, recuperate,
                                   perdite, riscaldamento, 7, false, 0, 0.9, -1, {}, false, {});
    // 2 m2 / 0.05 m x 0.04 W/mK = 1.6 W/K; at 35 K that is 56 W, or about 145.2 MJ in 30 days.
    // Half of it is regained, as 15 of the 30 days are heated.
    const double accumulo = 30 * (2.0 / 0.05 * 0.04 * (50 - 15)) * 86400 / 1e6;
    EXPECT_NEAR(totale[0], 1000 + accumulo, 1e-9);
    EXPECT_NEAR(recuperate[0], accumulo * 15 / 30, 1e-9);

    distribuzione(QStringLiteral("_2015"));  // reference passes take the reference efficiency
    // 0.7 comes from the engine stub, not from the row's 1.0. The base is the bare need of 900:
    // neither the emission efficiency passed in nor the tank enters the total of 1285.7 MJ.
    EXPECT_NEAR(perdite[0], (1 - 0.7) / 0.7 * 900, 1e-9);
    EXPECT_NEAR(totale[0], 900 / 0.7, 1e-9);
}

TEST_F(PerditeACS, StorageTanksOfThePlant)
{
    // Saved while the plant row is current, because append() moves the cursor to the new zone.
    const qint64 centrale = edificio.field(QStringLiteral("IDUNICO")).asInteger();
    edificio.append();  // the heated zone that houses the tanks
    edificio.field(QStringLiteral("TIPO")).setInteger(1);
    edificio.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(20);
    edificio.post();
    const qint64 zona = edificio.field(QStringLiteral("IDUNICO")).asInteger();
    // Back to the plant row; without this the tank fields would be written to the zone.
    edificio.locate(QStringLiteral("IDUNICO"), centrale);
    imposta(edificio, {{"ACCUMULATORERSC", true}, {"ACCUMULATORERSCCALCOLATO", false}, {"ACCUMULATORERSCKBOLL", 2.0},
                       {"RSCTEMPERATURACALDA", 60.0}, {"ACCUMULO_RSC_ZONA", zona}, {"ACCUMULATOREACS", true},
                       {"ACCUMULATOREACSCALCOLATO", true}, {"ACCUMULATOREACSISOLANTE", 0.0}});
    double annua = 0, recupero = 0;
    Mensili perdita{}, recuperata{};
    CalcolaPerditeAccumuloACS(pratica, annua, recupero, perdita, recuperata, edificio, dati, MesiCalendario(), uso,
                              riscaldamento, true, false, {});
    // 2 W/K x (60 - 20) K over 15 heating days is 103.68 MJ. The 20 °C belongs to the zone named
    // in ACCUMULO_RSC_ZONA, and the 30 days of use play no part for the heating tank.
    EXPECT_NEAR(perdita[0], 2.0 * 40 * 15 * 86400 / 1e6, 1e-9);  // over the heating days
    EXPECT_EQ(recuperata[0], perdita[0]);                              // all of it in a heated zone
    EXPECT_NEAR(annua, 12 * perdita[0], 1e-9);
    // With the first flag false the hot-water tank is computed instead. annua still holds the
    // heating tank's total, so the zero below also shows that it is overwritten.
    CalcolaPerditeAccumuloACS(pratica, annua, recupero, perdita, recuperata, edificio, dati, MesiCalendario(), uso,
                              riscaldamento, false, false, {});
    EXPECT_EQ(annua, 0);  // insulation of no thickness: no loss computed
}

} // namespace
