/*
 * GoogleTest cases for biomass generators: the share of the need they cover, their minimum power
 * and burner auxiliaries, and their auxiliary electricity month by month. The fixture keeps one
 * biomass generator and the monthly arrays; a test changes fields through the helpers, runs a
 * calculation and reads the row or the arrays. The helpers select that generator by key each time,
 * because adding other generators moves the cursor. Monthly energies are kWh times 3.6, that is
 * MJ.
 */
#include "archives/generators/biomasse.h"
#include "pratica_generatori.h"

#include "common/recorded_messages.h"

#include <cmath>

namespace {

class BiomasseTest : public PraticaGeneratori {
protected:
    void SetUp() override
    {
        PraticaGeneratori::SetUp();
        // The key must be stored before imposta runs, since imposta finds its row by it.
        id = nuovoGeneratore("GENERATORE A BIOMASSA");
        imposta({{"FLUIDOTERMOVETTORE", "ACQUA"}, {"SERVIZIO_RSC", true}, {"POTENZANOMINALE", 20},
                 {"POTENZANOMINALEINT", 6}, {"ENERGIABRUCIATORE", 47}, {"ENERGIABRUCIATOREINT", 22},
                 {"ENERGIABRUCIATOREZERO", 15}, {"ETAGN", 0.9}});
    }

    void imposta(std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        // A failed ASSERT leaves only this helper, not the calling test, and is allowed here
        // because the function returns void.
        ASSERT_TRUE(generatore.locate("IDUNICO", id));
        generatore.edit();
        for (const auto &[campo, v] : valori)
            generatore.field(campo).setValue(v);
        generatore.post();
    }

    // The storage flags belong to the plant's row in edificio, not to the generator.
    void accumulo(const char *campo, bool v)
    {
        ASSERT_TRUE(edificio.locate("IDUNICO", impianto));
        edificio.edit();
        edificio.field(campo).setBool(v);
        edificio.post();
    }

    int copertura()
    {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(generatore.locate("IDUNICO", id));
        const int p = PercentualeCoperturaBiomasse(pratica, generatore);
        EXPECT_EQ(generatore.field("IDUNICO").asInteger(), id);  // the walk comes back
        return p;
    }

    // Takes needs and days from the fixture's arrays and fills auxH and auxW. The arrays are not
    // cleared between runs, so a repeated run also shows that old results are replaced.
    void calcola()
    {
        ASSERT_TRUE(generatore.locate("IDUNICO", id));
        CalcolaBiomasseMensile(auxH, auxW, fabbH, fabbW, NomiMesi{}, giorni, giorniRisc, generatore, pratica);
    }

    qint64 id = 0;
    Mensili auxH{}, auxW{}, fabbH{}, fabbW{};
    GiorniMesi giorni{}, giorniRisc{};
};

TEST_F(BiomasseTest, PercentualeDiCopertura)
{
    EXPECT_EQ(copertura(), 100);  // alone in the table
    // A solar generator does not count as a second one, so the share stays at 100. The boiler
    // added next does, and without it the cases below would not show their reductions.
    nuovoGeneratore("SOLARE TERMICO", "Solare");
    EXPECT_EQ(copertura(), 100);
    nuovoGeneratore("CALDAIA", "Caldaia");

    // For caricamento and aria, 1 means automatic and 2 manual; accumulo is the storage of the
    // service under test.
    struct Caso {
        const char *nome;
        const char *fluido;
        bool rsc, acs, accumulo;
        int caricamento, aria;
        bool esterno;
        const char *classe;
        int atteso;
    };
    // On water with storage, manual loading gives 75 and manual air control as well gives 55;
    // without storage the same steps give 65 and 40. If water serves both uses, the heating rule
    // applies, as in the second case. Air with both services, an unknown fluid or no service at
    // all gives 100. Lower-case "aria" is treated like "ARIA".
    const Caso casi[] = {
        {"acqua, riscaldamento, accumulo, automatico", "ACQUA", true, false, true, 1, 1, false, "1", 90},
        {"acqua, accumulo, manuale", "ACQUA", true, true, true, 2, 1, false, "1", 75},
        {"acqua, accumulo, manuale, aria manuale", "ACQUA", true, false, true, 2, 2, false, "1", 55},
        {"acqua, senza accumulo, automatico", "ACQUA", true, false, false, 1, 2, false, "1", 90},
        {"acqua, senza accumulo, manuale", "ACQUA", true, false, false, 2, 1, false, "1", 65},
        {"acqua, senza accumulo, manuale, aria manuale", "ACQUA", true, false, false, 2, 2, false, "1", 40},
        {"sanitario, accumulo, esterno", "ACQUA", false, true, true, 2, 2, true, "1", 100},
        {"sanitario, accumulo, automatico", "ACQUA", false, true, true, 1, 1, false, "1", 90},
        {"sanitario, accumulo, manuale", "ACQUA", false, true, true, 2, 1, false, "1", 50},
        {"sanitario, senza accumulo", "ACQUA", false, true, false, 2, 1, false, "1", 100},
        {"sanitario, senza accumulo, classe 4", "ACQUA", false, true, false, 1, 1, false, "4", 0},
        {"acqua, nessun servizio", "ACQUA", false, false, false, 2, 2, false, "4", 100},
        {"aria, riscaldamento, automatico", "aria", true, false, false, 1, 1, false, "1", 50},
        {"aria, riscaldamento, manuale", "ARIA", true, false, true, 2, 1, false, "1", 30},
        {"aria, due servizi", "ARIA", true, true, false, 2, 1, false, "1", 100},
        {"altro fluido", "VAPORE", true, false, false, 2, 2, false, "1", 100},
    };
    for (const Caso &c : casi) {
        // Every case writes all its fields, so nothing carries over from the case before.
        imposta({{"FLUIDOTERMOVETTORE", c.fluido}, {"SERVIZIO_RSC", c.rsc}, {"SERVIZIO_ACS", c.acs},
                 {"BM_TIPOCARICAMENTO", c.caricamento}, {"BM_TIPOCONTROLLOARIA", c.aria}, {"BM_ESTERNO", c.esterno},
                 {"BM_TIPOBIOMASSA", c.classe}});
        // the storage of the service: heating's own, or a combined or hot-water one
        accumulo("ACCUMULATORERSC", c.accumulo && c.rsc);
        accumulo("ACCUMULATOREACS", c.accumulo && !c.rsc);
        EXPECT_EQ(copertura(), c.atteso) << c.nome;
    }
}

TEST_F(BiomasseTest, PotenzaMinimaEAusiliari)
{
    RecordedMessages messaggi;
    imposta({{"BM_TIPOCARICAMENTO", 2}});
    // With manual loading the minimum is 70 % of the nominal power, 14 of 20 kW; with automatic
    // loading it is 30 %, 6 kW.
    ImpostaPotenzaMinimaBiomasse(generatore);
    EXPECT_DOUBLE_EQ(generatore.field("POTENZANOMINALEINT").asDouble(), 14);
    imposta({{"BM_TIPOCARICAMENTO", 1}});
    ImpostaPotenzaMinimaBiomasse(generatore);
    EXPECT_DOUBLE_EQ(generatore.field("POTENZANOMINALEINT").asDouble(), 6);

    imposta({{"B2_TIPOBRUCIATORE", 1}});
    CalcolaAusiliariProspettoB4(generatore);
    EXPECT_EQ(generatore.field("ENERGIABRUCIATORE").asDouble(), 47);
    EXPECT_EQ(generatore.field("ENERGIABRUCIATOREINT").asDouble(), 22);
    EXPECT_EQ(generatore.field("ENERGIABRUCIATOREZERO").asDouble(), 15);
    imposta({{"B2_TIPOBRUCIATORE", 2}});
    CalcolaAusiliariProspettoB4(generatore);
    // 20 to the power 0.48 is about 4.212, which gives about 189.5 here and 63.2 below. The
    // tolerance of 0.5 allows for a result rounded to a whole number.
    EXPECT_NEAR(generatore.field("ENERGIABRUCIATORE").asDouble(), 45 * std::pow(20, 0.48), 0.5);
    EXPECT_NEAR(generatore.field("ENERGIABRUCIATOREINT").asDouble(), 15 * std::pow(20, 0.48), 0.5);
    imposta({{"FLUIDOTERMOVETTORE", "ARIA"}, {"B2_TIPOBRUCIATORE", 1}});
    CalcolaAusiliariProspettoB4(generatore);
    EXPECT_EQ(generatore.field("ENERGIABRUCIATORE").asDouble(), 0);
    EXPECT_EQ(generatore.field("ENERGIABRUCIATOREZERO").asDouble(), 0);
    // "Acqua" matches neither "ACQUA" nor "ARIA", so the 33 written here must survive the call.
    imposta({{"FLUIDOTERMOVETTORE", "Acqua"}, {"ENERGIABRUCIATORE", 33}});
    CalcolaAusiliariProspettoB4(generatore);
    EXPECT_EQ(generatore.field("ENERGIABRUCIATORE").asDouble(), 33);  // the fluid is compared as stored
    EXPECT_TRUE(messaggi.texts().isEmpty());

    // Without a nominal power each of the two functions shows the message once and leaves the row
    // unchanged.
    imposta({{"POTENZANOMINALE", 0}, {"POTENZANOMINALEINT", 5}});
    ImpostaPotenzaMinimaBiomasse(generatore);
    CalcolaAusiliariProspettoB4(generatore);
    EXPECT_EQ(generatore.field("POTENZANOMINALEINT").asDouble(), 5);
    EXPECT_EQ(generatore.field("ENERGIABRUCIATORE").asDouble(), 33);
    EXPECT_EQ(messaggi.texts(), QStringList(2, "Per proseguire è necessario inserire la potenza nominale del generatore."));
}

// The auxiliary electricity of a month by hand (B.18 with the break point at 30 % load), kWh,
// with the mean power kept to 2 decimals and the load factor and power to 3, as the work
// table keeps them.
double AusiliariAMano(double g, double ore, double pn, double e100, double eInt, double e0, bool sempre)
{
    const auto q = [](double v, int d) { return std::round(v * std::pow(10, d)) / std::pow(10, d); };
    // Each value is rounded before it enters the next step; rounding only the final result could
    // differ in the last decimal. For 1500 kWh over 720 h the mean is 2.08 kW and the load factor
    // 0.104.
    const double media = q(g / ore, 2);
    const double fc = q(media / pn, 3);
    // At exactly 0.3 the lower branch applies and yields eInt. A factor of 0.104 with 22 and 15 W
    // gives 17.427 W.
    const double p = q(fc > 0.3 ? (fc - 0.3) * (e100 - eInt) / 0.7 + eInt : fc / 0.3 * (eInt - e0) + e0, 3);
    // With auxiliaries that stay on, all hours count at the running power. Otherwise 0.104 of 720
    // h gives 74.88 h on and 645.12 h off, and the month comes to 10.982 kWh.
    const double tOn = q(sempre ? ore : fc * ore, 2), tOff = q(sempre ? 0 : (1 - fc) * ore, 2);
    return q((tOn * p + tOff * e0) / 1000, 3);
}

TEST_F(BiomasseTest, AusiliariMeseperMese)
{
    giorni.fill(30);
    giorniRisc.fill(30);
    // 15 heating days make 360 hours, which is what brings the second month to full load.
    giorniRisc[1] = 15;             // half the month in the season
    fabbH[0] = 3.6 * 4320;          // 6 kW over 720 h: 30 % load exactly
    fabbH[1] = 3.6 * 7200;          // 20 kW over 360 h: full load
    calcola();
    // 216 h is 30 % of 720 h, at 22 W; the other 504 h count at the 15 W of zero load.
    EXPECT_NEAR(auxH[0], (216 * 22 + 504 * 15) / 1000.0 * 3.6, 1e-9);  // the lower branch gives the intermediate power
    EXPECT_NEAR(auxH[1], 360 * 47 / 1000.0 * 3.6, 1e-9);
    for (size_t i = 2; i < 12; ++i)
        EXPECT_EQ(auxH[i], 0);
    for (double w : auxW)
        EXPECT_EQ(w, 0);
    // The work table in the memory database must be gone after each calculation.
    EXPECT_FALSE(db::Database::memory()->tableExists("BIOMASSETEMP"));

    // January now counts 720 h at 22 W, 15.84 kWh instead of 12.312.
    imposta({{"AUXSEMPREACCESI", true}});
    calcola();
    EXPECT_NEAR(auxH[0], AusiliariAMano(4320, 720, 20, 47, 22, 15, true) * 3.6, 1e-9);

    // both services: the whole month counts and the energy is split by the needs
    imposta({{"AUXSEMPREACCESI", false}, {"SERVIZIO_ACS", true}});
    // Clears the January and February needs, so that only March has any.
    fabbH = {};
    fabbH[2] = 3.6 * 1000;
    fabbW[2] = 3.6 * 500;
    // Only 10 heating days: with 240 hours the mean power would be 6.25 kW, not the 2.08 kW of the
    // whole month.
    giorniRisc[2] = 10;
    calcola();
    const double q = AusiliariAMano(1500, 720, 20, 47, 22, 15, false);
    EXPECT_NEAR(auxH[2], q * 1000 / 1500 * 3.6, 1e-9);
    EXPECT_NEAR(auxW[2], q * 500 / 1500 * 3.6, 1e-9);
}

TEST_F(BiomasseTest, SanitarioSenzaAccumuloClasse4NonCopreNulla)
{
    // A generator alone in the table covers everything, so a boiler is needed for the share to
    // drop to 0.
    nuovoGeneratore("CALDAIA", "Caldaia");
    imposta({{"SERVIZIO_RSC", false}, {"SERVIZIO_ACS", true}, {"BM_TIPOBIOMASSA", "4"}});
    giorni.fill(30);
    fabbW.fill(3.6 * 100);
    calcola();
    for (size_t i = 0; i < 12; ++i) {
        // With a share of 0 not even the 15 W of zero load is counted, although every month has a
        // need of 100 kWh.
        EXPECT_EQ(auxW[i], 0);
        EXPECT_EQ(auxH[i], 0);
    }
}

} // namespace
