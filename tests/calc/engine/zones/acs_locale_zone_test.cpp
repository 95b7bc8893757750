/*
 * Computes the hot water generation of zones that heat their own water and checks its rows for the
 * zone, the zone within its plant, and the plant (item -2). SetUp links one zone to one plant and
 * seeds row 22, the heat to be generated. Each test then alters the zone or the state, runs
 * Calcola and reads January back through Gen. Calcola is given no plant, so SuImpianto has to
 * select it beforehand. Energies are in MJ, hence the factor 3.6 on kWh.
 */
#include "calc/engine/zones/acs_locale_zone.h"

#include "../impianto_motore.h"

namespace {

// A plant whose zones heat their own water; the zone's heat at the generation output is
// 100 MJ in January (31 days), its heater 80 % efficient with 365 kWh a year of auxiliaries.
class AcsLocale : public ImpiantoMotore {
protected:
    void SetUp() override
    {
        ImpiantoMotore::SetUp();
        p = Impianto({{"ACS_LOCALEPERZONA", true}});
        z = Zona({{"ZONACONACS", true}, {"KWH_AUX_ACS", 365}, {"ACSETAGN", 0.8}, {"COMBUSTIBILEACS", "Metano"},
                  {"ACSPROSPETTO31INDEX", 1}});
        Collega(z, p);
        SuImpianto(p);
        Riga(z, 22, p, Gennaio(100));
    }
    void ZonaCon(const Valori &v)
    {
        // Imposta edits the record under the cursor, so the zone has to be located again before
        // each change.
        ASSERT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), z));
        Imposta(stato->TabZone, v);
    }
    void Calcola() { GenerazioneAcsLocaleImpianto(*stato); }
    double Gen(int ordine, qint64 impianto = -1) { return Mesi(z, ordine, impianto)[0]; }

    qint64 p = 0, z = 0;
    // That is 1 kWh a day, so 31 kWh or 111.6 MJ in January.
    static constexpr double kAux = 31 * 3.6;  // 365 kWh a year over 31 days
};

TEST_F(AcsLocale, ElectricAndGasWaterHeaters)
{
    // Gas: 100 / 0.8 = 125 of input and 125 + 111.6 * 1.95 = 342.62 of primary energy. The
    // electric storage heater's input is already divided by 1.95, 64.10, and its electricity is
    // 64.10 + 111.6 = 175.70. The instantaneous one keeps 125 as input but uses the same
    // electricity. An efficiency of 0 leaves the heat undivided.
    struct Caso {
        const char *nome, *combustibile;
        int prospetto;
        double eta;
        double ingresso, elettricita, primaria;
    } casi[] = {
        {"gas heater", "Metano", 1, 0.8, 125, kAux, 125 + kAux * 1.95},
        {"electric storage heater", "Elettricità", 7, 0.8, 125 / 1.95, 125 / 1.95 + kAux, 125 + kAux * 1.95},
        {"electric instantaneous heater", "Elettricità da rete", 1, 0.8, 125, 125 / 1.95 + kAux, 125 + kAux * 1.95},
        {"no efficiency: the heat itself", "Metano", 1, 0, 100, kAux, 100 + kAux * 1.95},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Clears the previous case's results but keeps the seeded heat. Removing a row brings the
        // cursor to the following one, so next is called only for rows that stay.
        for (risultati.first(); !risultati.eof();)
            if (risultati.field(QStringLiteral("ORDINE")).asInteger() != 22)
                risultati.remove();
            else
                risultati.next();
        ZonaCon({{"COMBUSTIBILEACS", c.combustibile}, {"ACSPROSPETTO31INDEX", c.prospetto}, {"ACSETAGN", c.eta}});
        Calcola();
        EXPECT_NEAR(Gen(23), kAux, 0.006);
        EXPECT_NEAR(Gen(24), c.primaria, 0.006);
        EXPECT_NEAR(Gen(28), c.ingresso, 0.006);
        EXPECT_NEAR(Gen(28, p), c.ingresso, 0.006);
        EXPECT_NEAR(Mesi(-2, 28, p)[0], c.ingresso, 0.006);
        for (qint64 chiave : {qint64(-1), p})
            EXPECT_NEAR(Gen(97, chiave), c.elettricita, 0.006);
        EXPECT_NEAR(Mesi(-2, 97, p)[0], c.elettricita, 0.006);
        // Row 281 covers the heater's and the auxiliaries' electricity together: 175.70 * 0.47 =
        // 82.58 for the electric cases.
        EXPECT_NEAR(Gen(281), c.elettricita * 0.47, 0.006);
        EXPECT_NEAR(Mesi(z, 23, -1)[1], 28 * 3.6, 0.006);  // February: 28 days of auxiliaries
    }
    EXPECT_EQ(Testo(z, 23, -1, "TIPOCALCOLO"), QStringLiteral("QW,aux"));
}

TEST_F(AcsLocale, PumpActivationAndExclusionDays)
{
    const double pompa = 10 * 86400.0 * 31 / 1000000;  // 10 W over January, MJ
    // The pump takes 26.784 MJ when always on. The activation value is no plain multiplier: 0.5
    // halves the energy, but 0.8 leaves a fifth of it. Without recirculation it is ignored, so 0.5
    // still gives the full amount.
    struct Caso {
        const char *nome;
        bool ricircolo;
        double attivazione;
        double aux;
    } casi[] = {
        {"recirculation, continuous", true, 1, pompa},
        {"recirculation, timed", true, 0.5, pompa / 2},
        {"recirculation, by temperature", true, 0.8, pompa / 5},
        {"no recirculation", false, 0.5, pompa},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ZonaCon({{"KWH_AUX_ACS", 0}, {"ACSENERGIAPOMPE", 10}, {"ACSCONRICIRCOLO", c.ricircolo},
                 {"POMPASEMPREACCESA_ACS", c.attivazione}});
        Calcola();
        EXPECT_NEAR(Gen(23), c.aux, 0.006);
    }
    ZonaCon({{"KWH_AUX_ACS", 365}, {"ACSENERGIAPOMPE", 0}});
    // Excluded days shorten the month: 31 - 11 = 20 days at 1 kWh each, 72 MJ.
    stato->GiorniEsclusioneW[0] = 11;
    Calcola();
    EXPECT_NEAR(Gen(23), 20 * 3.6, 0.006);
    EXPECT_EQ(stato->GiorniMeseH[0], 31);  // the month lengths come back
}

TEST_F(AcsLocale, RowsWrittenAndRowsKept)
{
    // A zone without hot water, and one served by another plant, get nothing.
    const qint64 senza = Zona({{"ZONACONACS", false}, {"KWH_AUX_ACS", 365}});
    Collega(senza, p);
    const qint64 altra = Zona({{"ZONACONACS", true}, {"KWH_AUX_ACS", 365}});
    const qint64 q = Impianto();
    Collega(altra, q);
    // Another plant has been added since SetUp, so the first one is selected again for Calcola.
    SuImpianto(p);
    Riga(altra, 22, q, Gennaio(500));
    Calcola();
    for (qint64 id : {senza, altra})
        for (int ordine : {23, 24, 28, 97})
            EXPECT_FALSE(Esiste(id, ordine, -1)) << id << " " << ordine;
    EXPECT_NEAR(Mesi(-2, 28, p)[0], 125, 0.006);  // only the plant's own zone
    EXPECT_NEAR(Gen(281), kAux * 0.47, 0.006);  // gas: the auxiliaries' electricity only
}

TEST_F(AcsLocale, AuxiliariesOfNothingKeepTheStoredTotalAndZeroMonthsKeepTheRenewableRow)
{
    ZonaCon({{"KWH_AUX_ACS", 0}, {"ACSENERGIAPOMPE", 0}});
    Riga(z, 23, -1, Costante(0));
    // Besides checking, this leaves the cursor on the row that is edited next.
    ASSERT_TRUE(Esiste(z, 23, -1));
    risultati.edit();
    risultati.field(QStringLiteral("TOTALE")).setDouble(42);
    risultati.post();
    // Seeded with a total of 84; afterwards the months still hold 7 while the total becomes 0, so
    // the two no longer agree.
    Riga(z, 281, -1, Costante(7));
    Calcola();
    EXPECT_NEAR(Totale(z, 23, -1), 42, 1e-9);
    // No electricity in any month: the renewable months keep what they held.
    EXPECT_NEAR(Mesi(z, 281, -1)[3], 7, 1e-9);
    EXPECT_NEAR(Totale(z, 281, -1), 0, 1e-9);  // the sum of the months written
}

TEST_F(AcsLocale, StandardReferencePassTakesTheReferenceHeaterAndWritesNoElectricity)
{
    EfficienzeRiferimento({{2, 0.5}}, "W");
    stato->SuffissoCampi = QStringLiteral("_2021");
    stato->RiferimentoStandard = true;
    // SetUp seeded the heat before the suffix was set, so this pass needs it again.
    Riga(z, 22, p, Gennaio(100));
    Calcola();
    EXPECT_NEAR(Gen(28), 200, 0.006);  // 100 / 0.5
    EXPECT_NEAR(Gen(24), 200 + kAux * 1.95, 0.006);
    EXPECT_NEAR(Gen(23), kAux, 0.006);
    EXPECT_FALSE(Esiste(z, 97, -1));
    EXPECT_FALSE(Esiste(z, 281, -1));
}

TEST_F(AcsLocale, AnElectricHeaterWithoutAGridFactorIsAnError)
{
    ZonaCon({{"COMBUSTIBILEACS", "Elettricità"}});
    // The heater's electricity is its input divided by this factor, so with 0 the zone gets no
    // input row and one error is recorded.
    stato->FpEleNren = 0;
    Calcola();
    EXPECT_FALSE(Esiste(z, 28, -1));
    EXPECT_EQ(errori().recordCount(), 1);
    errori().first();
    EXPECT_TRUE(errori().field(QStringLiteral("DESCRIZIONE")).asString().contains(QStringLiteral("Zona")));
}

} // namespace
