/*
 * Checks the fuel look-ups and the useful output of a generator row against small tables that are
 * built again for each test. The fixture fills COMBUSTIBILI and leaves GENERATORE empty, so a test
 * that needs generators adds its rows before the call that reads them. Heating values and CO2
 * factors follow different matching rules, and the fuel rows are chosen so that the two give
 * different answers for the same gas.
 */
#include "common/physics/combustibili.h"
#include "tabelle_prova.h"

namespace {

class CombustibiliTest : public TabelleProva {
protected:
    void SetUp() override
    {
        crea("COMBUSTIBILI", {"DESCRIZIONE:S:60", "PCI:F", "PCS:F", "UNITAMISURA:S:10", "FATTORECO2:F"});
        riga("COMBUSTIBILI", {{"DESCRIZIONE", "Gas naturale"}, {"PCI", 9.45}, {"PCS", 10.5}, {"UNITAMISURA", "Nm3"}, {"FATTORECO2", 0.2}});
        riga("COMBUSTIBILI", {{"DESCRIZIONE", "GPL"}, {"PCI", 12.8}, {"PCS", 13.9}, {"UNITAMISURA", "kg"}, {"FATTORECO2", 0.23}});
        // Contains the name of the first gas row and comes after it, so it shows whether a search
        // stops at the first match or runs on to the last. It sets no heating values.
        riga("COMBUSTIBILI", {{"DESCRIZIONE", "gas naturale (rete)"}, {"FATTORECO2", 0.21}});
        riga("COMBUSTIBILI", {{"DESCRIZIONE", "Teleriscaldamento"}, {"FATTORECO2", 0.3}});
        crea("GENERATORE", {"TIPOGENERATORE:S:40", "FC_CO2:F", "POTENZANOMINALE:F", "PERDITECAMINOACCESO:F",
                            "PERDITEINVOLUCRO:F", "CONDENSAZIONE_C30:F", "CONDENSAZIONE_C50:F",
                            "TEMPERATURARITORNO:F", "COMBUSTIBILE:S:60"});
    }
};

TEST_F(CombustibiliTest, HeatingValues)
{
    DatiCombustibile d;
    LeggiDatiCombustibile(db, "GAS NATURALE", d);
    EXPECT_EQ(d.nPCI, 9.45);
    EXPECT_EQ(d.nPCS, 10.5);
    EXPECT_EQ(d.cUNITAMISURA, "Nm3");
    // d still holds the gas values here, so the -1, -1 and empty unit show that a failed look-up
    // resets the structure.
    LeggiDatiCombustibile(db, "Gasolio", d);
    EXPECT_EQ(d.nPCI, -1);
    EXPECT_EQ(d.nPCS, -1);
    EXPECT_EQ(d.cUNITAMISURA, "");
}

TEST_F(CombustibiliTest, CO2FactorLastMatchAnywhereAnyCase)
{
    db::Table combustibili(db, "COMBUSTIBILI");
    combustibili.open();
    combustibili.locate("DESCRIZIONE", "GPL");
    EXPECT_DOUBLE_EQ(LeggiFattoreCO2(combustibili, dir.path(), "Gas Naturale"), 0.21);
    EXPECT_DOUBLE_EQ(LeggiFattoreCO2(combustibili, dir.path(), "NATUR"), 0.21);
    EXPECT_DOUBLE_EQ(LeggiFattoreCO2(combustibili, dir.path(), "gpl"), 0.23);
    EXPECT_EQ(LeggiFattoreCO2(combustibili, dir.path(), "Gasolio"), 0.0);
    // An empty text is contained in every description, so without a case of its own it would yield
    // the last row's 0.3.
    EXPECT_EQ(LeggiFattoreCO2(combustibili, dir.path(), ""), 0.0);
    EXPECT_EQ(combustibili.field("DESCRIZIONE").asString(), "GPL");  // position restored
}

TEST_F(CombustibiliTest, DistrictHeatingTakesTheNetworkFactor)
{
    db::Table combustibili(db, "COMBUSTIBILI");
    combustibili.open();
    // no network factor: the fuel's own
    riga("GENERATORE", {{"TIPOGENERATORE", "TELERISCALDAMENTO"}, {"FC_CO2", 0}});
    EXPECT_DOUBLE_EQ(LeggiFattoreCO2(combustibili, dir.path(), "TELERISCALDAMENTO"), 0.3);
    // the first non-zero factor of the district-heating generators
    riga("GENERATORE", {{"TIPOGENERATORE", "CALDAIA A GAS"}, {"FC_CO2", 0.9}});
    riga("GENERATORE", {{"TIPOGENERATORE", "TELERISCALDAMENTO"}, {"FC_CO2", 0.12}});
    riga("GENERATORE", {{"TIPOGENERATORE", "TELERISCALDAMENTO"}, {"FC_CO2", 0.15}});
    // The boiler's 0.9 is passed over for its type and the first row's 0 for its value, which
    // leaves 0.12 ahead of 0.15.
    EXPECT_DOUBLE_EQ(LeggiFattoreCO2(combustibili, dir.path(), "Teleriscaldamento"), 0.12);
}

TEST_F(CombustibiliTest, UsefulOutputOfTheRow)
{
    riga("GENERATORE", {{"TIPOGENERATORE", "CALDAIA A GAS A CONDENSAZIONE"}, {"POTENZANOMINALE", 24},
                        {"PERDITEINVOLUCRO", 2}, {"PERDITECAMINOACCESO", 6}, {"CONDENSAZIONE_C30", 10},
                        {"CONDENSAZIONE_C50", 4}, {"TEMPERATURARITORNO", 40}, {"COMBUSTIBILE", "gas naturale"}});
    db::Table generatore(db, "GENERATORE");
    generatore.open();
    // The difference between PCS and PCI cancels out of the gain, leaving 250 h / PCI; h is 7,
    // halfway between 10 and 4 because 40 lies halfway between 30 and 50.
    const double r = 250.0 * 7 / 9.45;
    EXPECT_NEAR(CalcolaPotenzaUtileGeneratore(generatore, db), 24 - (2 + 6 - r) * 24 / 100, 1e-9);
    generatore.edit();
    generatore.field("COMBUSTIBILE").setString("Gasolio");  // unknown carrier: no gain
    generatore.post();
    // Only the losses remain: 24 - (2 + 6) * 24 / 100 = 22.08.
    EXPECT_NEAR(CalcolaPotenzaUtileGeneratore(generatore, db), 22.08, 1e-9);
}

} // namespace
