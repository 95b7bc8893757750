/*
 * Checks the tabulated distribution efficiency, its correction for the design temperature
 * difference and the choices offered for each kind of plant. The first test calls the lookup
 * directly with the four codes; the fixture builds a small correction table and a plant table, so
 * that CalcolaEtaDTabellata can be followed from the plant's record through the lookup to the
 * corrected value. The correction needs its table only when a temperature difference is given.
 */
#include "archives/envelope/distribution/efficienza_distribuzione_tabellata.h"

#include "calc/routines/base/errore_calcolo.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/archivi_prova.h"

namespace {

using db::FieldType;

TEST(EfficienzaDistribuzione, Prospetti)
{
    struct Caso {
        int impianto, distribuzione, isolamento, piani;
        double atteso;
    };
    // Codes outside the usual range still give a value: for plant 4, insulation 9 yields the same
    // 0.92 as insulation 4, and plant 0 or distribution 0 also return an efficiency. Plant 5 gives
    // 1.0, that is no loss.
    const Caso casi[] = {
        {1, 1, 1, 0, 0.99},   {1, 1, 5, 0, 0.99},   {1, 2, 1, 0, 0.96},   {1, 2, 5, 0, 0.95},  {2, 3, 1, 0, 0.94},
        {2, 7, 5, 0, 0.93},   {4, 1, 1, 0, 0.964},  {4, 1, 3, 0, 0.92},   {4, 2, 2, 0, 0.965}, {4, 3, 4, 0, 0.92},
        {4, 3, 9, 0, 0.92},   {5, 2, 3, 4, 1.0},    {3, 1, 1, 2, 0.933},  {3, 1, 4, 1, 0.873}, {3, 2, 3, 3, 0.914},
        {3, 2, 2, 4, 0.933},  {3, 3, 1, 9, 0.99},   {3, 3, 4, 4, 0.972},  {3, 0, 3, 2, 0.966}, {0, 1, 2, 3, 0.923},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(EfficienzaDistribuzioneTabellata(c.impianto, c.distribuzione, c.isolamento, c.piani), c.atteso)
            << c.impianto << '/' << c.distribuzione << '/' << c.isolamento << '/' << c.piani;
}

class CorrezioneDeltaTTest : public ArchiviProva {
protected:
    void SetUp() override
    {
        ArchiviProva::SetUp();
        archivi->createTable("11300-2-2013-Prospetto24", {{"DELTATEMPERATURE", FieldType::BCD, 2, {}},
                                                          {"FATTOREDICORREZIONE", FieldType::BCD, 3, {}}});
        db::Table p(archivi, "11300-2-2013-Prospetto24");
        p.open();
        // The points lie on the line f = dt / 50, so any value interpolated between them is easy
        // to check by hand.
        for (auto [dt, f] : {std::pair{30.0, 0.6}, {40.0, 0.8}, {50.0, 1.0}, {60.0, 1.2}})
            p.appendRecord({dt, f});
        archivi->createTable("IMPIANTO", {{"ETAD_TIPOIMPIANTO", FieldType::Integer, 0, {}},
                                          {"ETAD_TIPODISTRIBUZIONE", FieldType::Integer, 0, {}},
                                          {"ETAD_ISOLAMENTO", FieldType::Integer, 0, {}},
                                          {"ETAD_ALTEZZA", FieldType::Integer, 0, {}},
                                          {"ETAD_DELTATPROGETTO", FieldType::BCD, 2, {}}});
        impianto.setDatabase(archivi);
        impianto.setTableName("IMPIANTO");
        impianto.open();
    }
    // Appends a plant and calculates from it while the record is still unposted. Distribution 1,
    // insulation 1 and height 2 are fixed, so plant 3 starts from the 0.933 already checked in the
    // lookup test.
    double eta(int tipo, double deltaT)
    {
        impianto.append();
        impianto.field("ETAD_TIPOIMPIANTO").setInteger(tipo);
        impianto.field("ETAD_TIPODISTRIBUZIONE").setInteger(1);
        impianto.field("ETAD_ISOLAMENTO").setInteger(1);
        impianto.field("ETAD_ALTEZZA").setInteger(2);
        impianto.field("ETAD_DELTATPROGETTO").setDouble(deltaT);
        return CalcolaEtaDTabellata(impianto);
    }

    db::Table impianto;
};

TEST_F(CorrezioneDeltaTTest, FattoreDelProspetto24)
{
    db::Table p(archivi, "11300-2-2013-Prospetto24");
    p.open();
    // 45 falls halfway between 40 and 50 and gives 0.9. Outside the table the end values hold: 20
    // takes the factor of 30, and 75 that of 60.
    for (auto [dt, f] : {std::pair{20.0, 0.6}, {30.0, 0.6}, {45.0, 0.9}, {60.0, 1.2}, {75.0, 1.2}})
        EXPECT_NEAR(FattoreCorrezioneDeltaT(p, dt), f, 1e-12) << dt;
}

TEST_F(CorrezioneDeltaTTest, EfficienzaCorretta)
{
    EXPECT_DOUBLE_EQ(eta(3, 0), 0.933);
    // The factor scales the loss, not the efficiency: 0.067 × 0.9 leaves 0.9397. Plant 5 has no
    // loss to scale, so it remains at 1.
    EXPECT_NEAR(eta(3, 45), 1 - (1 - 0.933) * 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(eta(5, 45), 1.0);
    archivi->dropTable("11300-2-2013-Prospetto24");
    EXPECT_DOUBLE_EQ(eta(3, 0), 0.933);  // no correction asked, no table needed
    EXPECT_THROW(eta(3, 45), ErroreCalcolo);
}

TEST(EfficienzaDistribuzione, VociPerTipoDiImpianto)
{
    const VociEtaDTabellata montanti = VociEtaD(3);
    EXPECT_TRUE(montanti.pianiAttivi);
    EXPECT_EQ(montanti.etichettaIsolamento, " Isolamento distribuzione nel cantinato: ");
    ASSERT_EQ(montanti.isolamento.size(), 4u);
    // The first member of an entry is the code to store, which need not follow its position: plant
    // 1 offers two insulation entries, and the second has code 5.
    EXPECT_EQ(montanti.isolamento[3].first, 4);
    const VociEtaDTabellata autonomo = VociEtaD(1);
    EXPECT_FALSE(autonomo.pianiAttivi);
    ASSERT_EQ(autonomo.isolamento.size(), 2u);
    EXPECT_EQ(autonomo.isolamento[1].first, 5);
    // Plant 5 has nothing to choose, in keeping with its fixed efficiency of 1: no distribution
    // list and no temperature difference.
    const VociEtaDTabellata espansione = VociEtaD(5);
    EXPECT_FALSE(espansione.distribuzioneAttiva);
    EXPECT_FALSE(espansione.deltaTAttivo);
    EXPECT_TRUE(espansione.distribuzione.empty());
}

} // namespace
