/*
 * Checks how a wall layer takes its thermal and vapour data from a material or masonry block, how
 * much condensate it may hold, and how cavity and frame values are read from their archives. The
 * layer functions look a code up in the table they are given, then write into the layer's current
 * row without posting it. The archive readers return a number and open their table themselves when
 * needed. Thickness is stored in millimetres and enters the formulas in metres.
 */
#include "common/physics/intercapedini_telai.h"
#include "common/physics/strati.h"
#include "tabelle_prova.h"

#include "platform/db/error.h"

namespace {

// Holds one layer, 300 mm thick with resistance 1.25, and two source tables with different
// columns. Tests rely on that starting resistance to see whether the layer was touched.
class StratiTest : public TabelleProva {
protected:
    void SetUp() override
    {
        crea("STRATO", {"SPESSORE:F", "RESISTENZATERMICA:F", "CONDUTTANZAUNITARIA:F", "CALORESPECIFICO:F",
                        "MASSAVOLUMICA:F", "MASSASUPERFICIALE:F", "FATTOREIGROSCOPICO:F", "RESISTENZAVAPORE:F"});
        crea("MATERIALI", {"CODICE:S:15", "CONDUTTIVITAUTILE:F", "CALORESPECIFICO:F", "MASSAVOLUMICA:F",
                           "MASSASUPERFICIALE:F", "PERMEABILITA1:F", "CONDENSAAMMISSIBILE:F",
                           "TIPOFORMULACONDENSA:I", "SPESSORE:F", "RESISTENZAGIUNTO12MM:F"},
             {{"CODICEIndex", "CODICE", false, false, false}});
        // masonry blocks keep no conductivity
        crea("MURATURE", {"CODICE:S:15", "CALORESPECIFICO:F", "MASSAVOLUMICA:F", "MASSASUPERFICIALE:F",
                          "CONDENSAAMMISSIBILE:F", "TIPOFORMULACONDENSA:I", "SPESSORE:F", "RESISTENZAGIUNTO12MM:F"});
        // The areal mass of 99 is deliberately at odds with density times thickness, 1800 × 0.3 =
        // 540, so the result shows which one was used.
        riga("MATERIALI", {{"CODICE", "MAT.001"}, {"CONDUTTIVITAUTILE", 0.5}, {"CALORESPECIFICO", 840},
                           {"MASSAVOLUMICA", 1800}, {"MASSASUPERFICIALE", 99}, {"PERMEABILITA1", 20},
                           {"CONDENSAAMMISSIBILE", 0.5}, {"TIPOFORMULACONDENSA", 1}});
        // This conductivity makes 1 - 1.7 λ vanish, the denominator of condensate kind 2.
        riga("MATERIALI", {{"CODICE", "MAT.002"}, {"CONDUTTIVITAUTILE", 1 / 1.7}, {"MASSAVOLUMICA", 1000},
                           {"CONDENSAAMMISSIBILE", 0.5}, {"TIPOFORMULACONDENSA", 2}, {"PERMEABILITA1", 0}});
        riga("MATERIALI", {{"CODICE", "MAT.003"}, {"CONDUTTIVITAUTILE", 0.2}, {"MASSAVOLUMICA", 1000},
                           {"CONDENSAAMMISSIBILE", 0.5}, {"TIPOFORMULACONDENSA", 2}});
        // Kind 7 has no formula, but the row still has an admissible value of its own.
        riga("MATERIALI", {{"CODICE", "MAT.004"}, {"CONDENSAAMMISSIBILE", 0.3}, {"TIPOFORMULACONDENSA", 7}});
        riga("MURATURE", {{"CODICE", "MUR.001"}, {"CALORESPECIFICO", 1000}, {"MASSAVOLUMICA", 800},
                          {"MASSASUPERFICIALE", 210}, {"CONDENSAAMMISSIBILE", 0.4}, {"TIPOFORMULACONDENSA", 2},
                          {"SPESSORE", 300}, {"RESISTENZAGIUNTO12MM", 1.5}});
        // The joint resistance is left null to reach the case where it would be a divisor.
        riga("MURATURE", {{"CODICE", "MUR.002"}, {"TIPOFORMULACONDENSA", 2}, {"SPESSORE", 300}});
        riga("STRATO", {{"SPESSORE", 300}, {"RESISTENZATERMICA", 1.25}});
        strato.open();
        materiali.open();
        murature.open();
    }

    db::Table strato{db, "STRATO"}, materiali{db, "MATERIALI"}, murature{db, "MURATURE"};
};

TEST_F(StratiTest, LayerFromMaterial)
{
    AggiornaStratoDaMateriale(strato, materiali, "MAT.001");
    EXPECT_EQ(strato.state(), db::State::Edit);  // the caller posts
    // Resistance is thickness over conductivity, 0.3 / 0.5 = 0.6, and conductance is its inverse.
    EXPECT_NEAR(strato.field("RESISTENZATERMICA").asDouble(), 0.6, 1e-12);
    EXPECT_NEAR(strato.field("CONDUTTANZAUNITARIA").asDouble(), 1.6667, 1e-4);
    EXPECT_EQ(strato.field("CALORESPECIFICO").asDouble(), 840);
    EXPECT_EQ(strato.field("MASSAVOLUMICA").asDouble(), 1800);
    EXPECT_NEAR(strato.field("MASSASUPERFICIALE").asDouble(), 540, 1e-9);  // from thickness, not the material's
}

TEST_F(StratiTest, MaterialsTableWithoutArealMass)
{
    // the materials archive has no areal mass of its own; blocks do
    crea("SENZAMASSA", {"CODICE:S:15", "CONDUTTIVITAUTILE:F", "CALORESPECIFICO:F", "MASSAVOLUMICA:F"});
    riga("SENZAMASSA", {{"CODICE", "MAT.001"}, {"CONDUTTIVITAUTILE", 0.5}, {"MASSAVOLUMICA", 1800}});
    // The two rows differ only in their code. The MUR prefix makes the areal mass column required,
    // so the same table works for one code and throws for the other.
    riga("SENZAMASSA", {{"CODICE", "MUR.001"}, {"CONDUTTIVITAUTILE", 0.5}, {"MASSAVOLUMICA", 1800}});
    db::Table senza(db, "SENZAMASSA");
    senza.open();
    AggiornaStratoDaMateriale(strato, senza, "MAT.001");
    EXPECT_NEAR(strato.field("MASSASUPERFICIALE").asDouble(), 540, 1e-9);
    EXPECT_NEAR(strato.field("RESISTENZATERMICA").asDouble(), 0.6, 1e-12);
    // The call above left the layer in Edit; cancelling drops its changes before the next case.
    strato.cancel();
    EXPECT_THROW(AggiornaStratoDaMateriale(strato, senza, "MUR.001"), db::Error);
}

TEST_F(StratiTest, BlockWithoutConductivityKeepsItsResistance)
{
    AggiornaStratoDaMateriale(strato, murature, "MUR.001");
    // With no conductivity to divide by, the layer's own 1.25 stays and the conductance follows as
    // 1 / 1.25 = 0.8. The mass is the block's stored 210, not 800 × 0.3 = 240.
    EXPECT_EQ(strato.field("RESISTENZATERMICA").asDouble(), 1.25);
    EXPECT_NEAR(strato.field("CONDUTTANZAUNITARIA").asDouble(), 0.8, 1e-12);
    EXPECT_EQ(strato.field("MASSASUPERFICIALE").asDouble(), 210);
}

TEST_F(StratiTest, UnknownCodeOrMissingFieldLeavesTheLayer)
{
    // A code that is not found is no error: both functions return without putting the layer in
    // Edit.
    AggiornaStratoDaMateriale(strato, materiali, "MAT.999");
    AggiornaVaporeStrato(strato, materiali, "MAT.999");
    EXPECT_EQ(strato.state(), db::State::Browse);
    EXPECT_EQ(strato.field("RESISTENZATERMICA").asDouble(), 1.25);

    crea("POVERI", {"CODICE:S:15", "CONDUTTIVITAUTILE:F", "MASSAVOLUMICA:F"});
    riga("POVERI", {{"CODICE", "MAT.001"}, {"CONDUTTIVITAUTILE", 0.5}});
    db::Table poveri(db, "POVERI");
    poveri.open();
    // The table has no CALORESPECIFICO. The failure must come before anything is written, so that
    // no half-updated layer is left behind.
    EXPECT_THROW(AggiornaStratoDaMateriale(strato, poveri, "MAT.001"), db::Error);
    EXPECT_EQ(strato.state(), db::State::Browse);
    EXPECT_EQ(strato.field("RESISTENZATERMICA").asDouble(), 1.25);
}

TEST_F(StratiTest, VapourData)
{
    AggiornaVaporeStrato(strato, materiali, "MAT.001");
    EXPECT_DOUBLE_EQ(strato.field("FATTOREIGROSCOPICO").asDouble(), 10);
    EXPECT_DOUBLE_EQ(strato.field("RESISTENZAVAPORE").asDouble(), 0.3 / 20);
    AggiornaVaporeStrato(strato, materiali, "MAT.002");
    EXPECT_EQ(strato.field("FATTOREIGROSCOPICO").asDouble(), 0);
    EXPECT_EQ(strato.field("RESISTENZAVAPORE").asDouble(), 0);
    // A permeability of 0 is not divided by, and the fields are set to a real 0, not left null.
    EXPECT_FALSE(strato.field("FATTOREIGROSCOPICO").isNull());
    // a table without permeability gives 0 as well
    strato.field("FATTOREIGROSCOPICO").setDouble(5);
    // The 5 stored just before proves that this call writes the 0 itself.
    AggiornaVaporeStrato(strato, murature, "MUR.001");
    EXPECT_EQ(strato.field("FATTOREIGROSCOPICO").asDouble(), 0);
}

// Kind 2 is e (ρ G d) / (1 - 1.7 e), where e is the conductivity or, for a block, thickness over
// joint resistance. MAT.003 gives 0.2 × 150 / 0.66, about 45.5; MUR.001 gives 0.2 × 96 / 0.66,
// about 29.1. Every case that cannot be worked out gives 0.
TEST_F(StratiTest, AdmissibleCondensate)
{
    // without look-up: the materials' current row
    materiali.locate("CODICE", "MAT.004");
    // Without look-up the code passed is ignored and the current row's value is returned as it
    // stands, with no formula applied.
    EXPECT_EQ(CalcolaCondensaAmmissibile(strato, materiali, "MAT.001", false), 0.3);
    // kind 1: G ρ d
    EXPECT_NEAR(CalcolaCondensaAmmissibile(strato, materiali, "MAT.001", true), 0.5 * 1800 * 0.3, 1e-9);
    // kind 2, e = λ = 1/1.7: no denominator
    EXPECT_EQ(CalcolaCondensaAmmissibile(strato, materiali, "MAT.002", true), 0.0);
    // kind 2, e = λ = 0.2
    EXPECT_NEAR(CalcolaCondensaAmmissibile(strato, materiali, "MAT.003", true), 0.2 * (1000 * 0.5 * 0.3) / (1 - 0.34), 1e-9);
    // kind 2 for a block: e = 0.3 / 1.5
    EXPECT_NEAR(CalcolaCondensaAmmissibile(strato, murature, "MUR.001", true), 0.2 * (800 * 0.4 * 0.3) / (1 - 0.34), 1e-9);
    // a block without joint resistance: 0, not a division by zero
    EXPECT_EQ(CalcolaCondensaAmmissibile(strato, murature, "MUR.002", true), 0.0);
    // unknown kind, unknown code
    EXPECT_EQ(CalcolaCondensaAmmissibile(strato, materiali, "MAT.004", true), 0.0);
    EXPECT_EQ(CalcolaCondensaAmmissibile(strato, materiali, "MAT.999", true), 0.0);
}

// Its tables are created and filled but left closed, because opening them is part of what the
// readers do.
class ArchiviTelaiTest : public TabelleProva {
protected:
    void SetUp() override
    {
        crea("TRASMITTANZAINTERCAPEDINI", {"GAS:I", "SPESSORE:I", "EMISSIVITA:I", "VALORE:F"});
        riga("TRASMITTANZAINTERCAPEDINI", {{"GAS", 1}, {"SPESSORE", 12}, {"EMISSIVITA", 2}, {"VALORE", 0.17}});
        riga("TRASMITTANZAINTERCAPEDINI", {{"GAS", 2}, {"SPESSORE", 12}, {"EMISSIVITA", 2}, {"VALORE", 0.19}});
        crea("TRASMITTANZATELAI", {"MATERIALE:I", "SPESSORE:I", "VALORE:F"});
        // rows out of order on purpose; material 1 is the one read
        riga("TRASMITTANZATELAI", {{"MATERIALE", 3}, {"SPESSORE", 50}, {"VALORE", 3.0}});
        riga("TRASMITTANZATELAI", {{"MATERIALE", 3}, {"SPESSORE", 10}, {"VALORE", 5.0}});
        riga("TRASMITTANZATELAI", {{"MATERIALE", 3}, {"SPESSORE", 30}, {"VALORE", 4.0}});
        // A value far from the others, under another material: if the reader mixed materials, the
        // results for material 3 would shift.
        riga("TRASMITTANZATELAI", {{"MATERIALE", 1}, {"SPESSORE", 20}, {"VALORE", 9.0}});
    }
    db::Table intercapedini{db, "TRASMITTANZAINTERCAPEDINI"}, telai{db, "TRASMITTANZATELAI"};
};

TEST_F(ArchiviTelaiTest, CavityByKeyOpensOnFirstUse)
{
    EXPECT_FALSE(intercapedini.active());
    EXPECT_DOUBLE_EQ(LeggiTrasmittanzaIntercapedine(intercapedini, 2, 12, 2), 0.19);
    EXPECT_TRUE(intercapedini.active());
    // Cavities match on the exact key. A thickness of 15 has no row and gives 0; it is not
    // interpolated as frame thicknesses are.
    EXPECT_EQ(LeggiTrasmittanzaIntercapedine(intercapedini, 2, 15, 2), 0.0);
}

TEST_F(ArchiviTelaiTest, FrameThickness)
{
    EXPECT_DOUBLE_EQ(LeggiTrasmittanzaTelaio(telai, 3, 30), 4.0);   // own row
    EXPECT_DOUBLE_EQ(LeggiTrasmittanzaTelaio(telai, 3, 5), 5.0);    // below the first
    EXPECT_DOUBLE_EQ(LeggiTrasmittanzaTelaio(telai, 3, 20), 4.5);   // between 10 and 30
    // Between 30 and 50 the value falls from 4.0 to 3.0, so 40.5 gives 4 - 10.5 / 20 = 3.475.
    EXPECT_DOUBLE_EQ(LeggiTrasmittanzaTelaio(telai, 3, 40.5), 3.475);
    EXPECT_DOUBLE_EQ(LeggiTrasmittanzaTelaio(telai, 3, 29.5), 4.025);  // not rounded onto row 30
    EXPECT_DOUBLE_EQ(LeggiTrasmittanzaTelaio(telai, 3, 80), 3.0);   // beyond the last
    // A material with no rows gives 0.
    EXPECT_EQ(LeggiTrasmittanzaTelaio(telai, 7, 20), 0.0);
}

} // namespace
