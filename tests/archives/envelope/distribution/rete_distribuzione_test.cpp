// The valve calculator's formulas, the calculator row of a pipe run, and which runs belong to a
// distribution network.

#include "archives/envelope/distribution/temperature_rete.h"
#include "archives/envelope/distribution/tubazioni_distribuzione.h"

#include "platform/db/database.h"
#include "project/schema/impianti.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The second argument selects the quantity to be computed from the others: 1 is V1M, 2 is T1M and
// 4 is T1R. The function returns the value and also completes the circuit it was given, so that
// the two sides agree.
TEST(ValvolaRete, ThePartsCasesAndTheCopies)
{
    struct Caso {
        int valvola, dato;
        CircuitoValvola c;
        double atteso;
    };
    const Caso casi[] = {
        // mixing, T1M from the others: (1000 × 45 − 500 × 30) / 500
        {ValvolaMiscelatrice, 2, {.V1M = 500, .V2M = 1000, .T2M = 45, .T2R = 30}, 60},
        // diverting, T1R: (600 × 70 + 400 × 40) / 1000
        {ValvolaDeviatrice, 4, {.V1M = 1000, .T1M = 70, .V2M = 400, .T2R = 40}, 58},
        // mixing, V1M with T1M = T2R: no flow can be mixed in
        {ValvolaMiscelatrice, 1, {.V1M = 300, .T1M = 30, .V2M = 1000, .T2M = 45, .T2R = 30}, 0},
    };
    for (const Caso &k : casi) {
        // Worked on as a copy because the calculation writes into the circuit, while the cases are
        // constant.
        CircuitoValvola c = k.c;
        const std::optional<double> v = CalcolaValvola(k.valvola, k.dato, c);
        ASSERT_TRUE(v) << k.valvola << '/' << k.dato;
        EXPECT_DOUBLE_EQ(*v, k.atteso);
        // Each side returns the flow it receives. A mixing valve sends the secondary's return
        // temperature back to the primary, and a diverting valve passes the primary's supply
        // temperature on to the secondary.
        EXPECT_DOUBLE_EQ(c.V1R, c.V1M);
        EXPECT_DOUBLE_EQ(c.V2R, c.V2M);
        if (k.valvola == ValvolaMiscelatrice)
            EXPECT_DOUBLE_EQ(c.T1R, c.T2R);
        else
            EXPECT_DOUBLE_EQ(c.T2M, c.T1M);
    }
    CircuitoValvola c{.V1M = 1};
    // An unknown valve or quantity gives no value and must leave the circuit as it was, hence the
    // look at V1M afterwards.
    EXPECT_FALSE(CalcolaValvola(5, 2, c));
    EXPECT_FALSE(CalcolaValvola(ValvolaMiscelatrice, 0, c));
    EXPECT_DOUBLE_EQ(c.V1M, 1);
}

// Whatever it computes, a valve keeps the heat balance of its circuit.
TEST(ValvolaRete, EveryQuantityBalancesTheHeat)
{
    // Both circuits start out balanced, 1000 × 46 = 400 × 70 + 600 × 30 and 1000 × 58 = 400 × 40 +
    // 600 × 70. Whichever of the four quantities is recomputed, the balance must still hold, so a
    // wrong formula for any of them shows up. The circuits are rebuilt on each pass, so an error
    // can't carry over.
    for (int dato = 1; dato <= 4; ++dato) {
        // Mixing: supply V2M·T2M is V1M·T1M plus the return mixed in (V2M − V1M)·T2R.
        CircuitoValvola m{.V1M = 400, .T1M = 70, .V2M = 1000, .T2M = 46, .T2R = 30};
        ASSERT_TRUE(CalcolaValvola(ValvolaMiscelatrice, dato, m));
        EXPECT_NEAR(m.V2M * m.T2M, m.V1M * m.T1M + (m.V2M - m.V1M) * m.T2R, 1e-6) << dato;
        // Diverting: the return V1M·T1R is V2M·T2R plus the bypass (V1M − V2M)·T1M.
        CircuitoValvola d{.V1M = 1000, .T1M = 70, .T1R = 58, .V2M = 400, .T2R = 40};
        ASSERT_TRUE(CalcolaValvola(ValvolaDeviatrice, dato, d));
        EXPECT_NEAR(d.V1M * d.T1R, d.V2M * d.T2R + (d.V1M - d.V2M) * d.T1M, 1e-6) << dato;
    }
}

// Gives each test an empty folder with the pipe and temperature tables. Runs are added through the
// program's own insertion and recognised afterwards by their description.
class ReteTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        schema::CreaTabellaTUBAZIONI(dir.path());
        schema::CreaTabellaTEMPERATURERETE(dir.path());
    }
    void tubo(int tipo, qint64 zona, qint64 generatore, qint64 impianto, const char *descrizione)
    {
        db::Table t(db::Database::openFolder(dir.path()), QStringLiteral("TUBAZIONI"));
        t.open();
        // Type 2 is hot water and anything else heating; -1 stands for no zone, generator or
        // plant. The new run remains the current record, which is why the description can be set
        // straight after.
        InserisciNuovaTubazione(t, tipo == 2, zona, generatore, impianto);
        t.edit();
        t.field("DESCRIZIONE").setString(QLatin1String(descrizione));
        t.post();
    }
    // Opens the network as the program does and returns the descriptions of the runs it shows, in
    // table order, so one comparison covers both which runs belong and their sequence.
    QStringList rete(bool acs, qint64 zona, qint64 generatore, qint64 impianto)
    {
        db::Table t;
        ApriTubazioniRete(t, dir.path(), acs, zona, generatore, impianto);
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.field("DESCRIZIONE").asString();
        return out;
    }
    QTemporaryDir dir;
};

TEST_F(ReteTest, ANetworkShowsItsOwnRuns)
{
    tubo(2, 5, -1, 9, "zona 5 impianto 9");
    tubo(2, 5, -1, -1, "zona 5 senza impianto");
    tubo(2, 5, -1, 8, "zona 5 altro impianto");
    tubo(2, 5, 3, 9, "zona 5 con generatore");
    tubo(1, 5, -1, 9, "riscaldamento zona 5");
    tubo(2, -1, 3, -1, "generatore 3");
    tubo(1, -1, 3, -1, "riscaldamento generatore 3");
    tubo(2, 6, -1, 8, "zona 6 altro impianto");
    // A run without a plant belongs to the zone whatever plant is asked for, whereas one tied to
    // another plant or to a generator is kept out.
    EXPECT_EQ(rete(true, 5, -1, 9), (QStringList{"zona 5 impianto 9", "zona 5 senza impianto"}));
    EXPECT_EQ(rete(false, 5, -1, 9), QStringList{"riscaldamento zona 5"});
    EXPECT_EQ(rete(true, -1, 3, -1), QStringList{"generatore 3"});
    EXPECT_EQ(rete(false, -1, 3, -1), QStringList{"riscaldamento generatore 3"});
    // A zone whose plant has no run of its own shows the zone's runs.
    EXPECT_EQ(rete(true, 6, -1, 7), QStringList{"zona 6 altro impianto"});
    // Falling back to the zone's runs applies only without a generator: with generator 3 the same
    // zone shows nothing.
    EXPECT_EQ(rete(true, 6, 3, 7), QStringList{});
    // The filter says nothing of heating or hot water; that choice is made apart from it, as the
    // two results for zone 5 show.
    EXPECT_EQ(FiltroTubazioni(5, -1, 9), QStringLiteral("IDZONA = 5 AND (IDIMPIANTO = 9 OR IDIMPIANTO = -1) AND IDGENERATORE = -1"));
}

TEST_F(ReteTest, ANewRunHoldsItsDefaults)
{
    for (const bool acs : {false, true}) {
        db::Table t;
        ApriTubazioniRete(t, dir.path(), acs, 4, -1, 6);
        InserisciNuovaTubazione(t, acs, 4, -1, 6);
        EXPECT_EQ(t.field("TIPO").asInteger(), acs ? 2 : 1);
        EXPECT_EQ(t.field("TEMPERATURA").asInteger(), acs ? 48 : 52);
        EXPECT_EQ(t.field("UBICAZIONE").asString(), QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(t.field("TRASMITTANZA").asDouble(), 0.1);
        EXPECT_DOUBLE_EQ(t.field("LUNGHEZZA").asDouble(), 1);
        EXPECT_TRUE(t.field("TERMINALICOLLEGATIDIRETTAMENTE").asBool());
        EXPECT_EQ(t.field("IDIMPIANTO").asInteger(), 6);
        // Both passes write to the same folder, so on the second one the heating run is already
        // there. A count of 1 shows that the opened table is limited to its own type of run.
        EXPECT_EQ(t.recordCount(), 1);
    }
}

TEST_F(ReteTest, TheDetailsThatApplyByLocation)
{
    struct Caso {
        const char *ubicazione;
        bool profondita, zona, recuperabile;
        int zone;
    };
    // The last number is the kind of zones to offer for the location. It can be 0 even where a
    // zone applies, as for 6 and 12, so it can't be used to tell whether the zone detail is
    // active. Locations are text, and 10 and 12 are codes of their own, not variants of 1.
    const Caso casi[] = {{"1", false, false, false, 0}, {"2", false, true, false, 1}, {"3", false, true, true, 2},
                         {"4", true, false, true, 0},   {"5", false, false, false, 0}, {"6", true, true, true, 0},
                         {"10", false, true, false, 2}, {"12", true, true, true, 0}};
    for (const Caso &c : casi) {
        const StatoDettaglioTubazione s = StatoTubazione(QLatin1String(c.ubicazione), true, false, false, false);
        EXPECT_EQ(s.profondita, c.profondita) << c.ubicazione;
        EXPECT_EQ(s.zonaUbicazione, c.zona) << c.ubicazione;
        EXPECT_EQ(s.perditaRecuperabile, c.recuperabile) << c.ubicazione;
        EXPECT_EQ(TipoZoneUbicazione(QLatin1String(c.ubicazione)), c.zone) << c.ubicazione;
    }
    EXPECT_FALSE(StatoTubazione("1", true, false, false, false).calcolaTemperatura);
    EXPECT_TRUE(StatoTubazione("1", false, true, false, false).datiRecupero);
    // Only a hot-water run of the final network holds a diameter.
    EXPECT_TRUE(StatoTubazione("1", true, false, true, true).diametro);
    // Where the run holds a diameter, the transmittance label changes to match, so the detail has
    // to be read together with its label.
    EXPECT_EQ(StatoTubazione("1", true, false, true, true).etichettaTrasmittanza, QStringLiteral(" Diametro (mm): "));
    EXPECT_FALSE(StatoTubazione("1", true, false, false, true).diametro);
}

TEST_F(ReteTest, ARunKeepsOneCalculatorRow)
{
    db::Table t(db::Database::openFolder(dir.path()), QStringLiteral("TEMPERATURERETE"));
    t.open();
    // A row of another caller of the same run is not the calculator's.
    t.append();
    t.field("IDUNICOTUBAZIONI").setInteger(7);
    t.field("CODICECHIAMANTI").setString(QStringLiteral("ALTRO"));
    t.post();
    // The result is true when a row had to be created. The existing row for run 7 has a different
    // caller code, so it isn't taken over.
    EXPECT_TRUE(PosizionaRigaTemperaturaRete(t, 7));
    const qint64 riga = t.field("IDUNICO").asInteger();
    EXPECT_EQ(t.field("TIPOCALCOLO").asInteger(), 3);
    EXPECT_EQ(t.field("TIPODATOVALVOLA").asInteger(), 2);
    EXPECT_TRUE(PosizionaRigaTemperaturaRete(t, 8));
    // Run 7 now has its row, so the call returns false and moves back to it from the row of run 8;
    // the identifier proves it is the same one.
    EXPECT_FALSE(PosizionaRigaTemperaturaRete(t, 7));
    EXPECT_EQ(t.field("IDUNICO").asInteger(), riga);
    // The other caller's row and one each for runs 7 and 8: the repeated call added nothing.
    EXPECT_EQ(t.recordCount(), 3);
}

} // namespace
