/*
 * Checks how a building's energy indices are compared with their 2015 limits and 2021 reference,
 * by running the comparison on hand-set figures and reading back the check rows. SetUp gives
 * indices that meet their 2015 limits; a test alters v or the project data, calls esegui and looks
 * at the rows keyed by ORDINE. v works in both directions: the comparison also leaves nzeb and
 * datiMancanti in it, so a second run within a test starts from what the first one left. The last
 * test calls the limit and text helpers directly.
 */
#include "calc/verification/confronto_riferimento_2015.h"
#include "calc/verification/righe_verifica_legge.h"
#include "common/number_format.h"
#include "verifiche_fixture.h"

#include <map>

class ConfrontoTest : public VerificheTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because impostaDati and archivio write into what it
        // prepares.
        VerificheTest::SetUp();
        impostaDati({{"DATAAPPLICAZIONE", QDate(2016, 3, 1)}, {"ZONACLIMA", "E"}, {"TIPOINTERVENTO", "11"}});
        // The column is the climate zone and RIGA picks the case. With sv at 0.5 the row "2"
        // applies, so zone E gets 0.55.
        archivio("Coeff_Ht_Limite", {{"RIGA", "1"}, {"E", 0.50}});
        archivio("Coeff_Ht_Limite", {{"RIGA", "2"}, {"E", 0.55}});
        archivio("Coeff_Ht_Limite", {{"RIGA", "3"}, {"E", 0.75}});
        v.superficieNetta = 100;
        // Each triple holds the actual value (effettivo), the 2015 comparison value and the 2021
        // one. Needs and epGl are building totals, divided by superficieNetta before they are
        // shown: 4530 / 100 = 45.3. Efficiencies are not divided, and they pass by reaching the
        // reference instead of staying under it.
        v.qhNd = {4530, 4530, 5000};
        v.qcNdInv = {1200, 0, 0};
        v.epGl = {8000, 9000, 8500};
        v.etaH = {0.8, 0.7, 0.75};
        v.etaW = {0.6, 0.5, 0.55};
        v.etaC = {1.5, 1.4, 1.4};
        v.acsPresente = true;
        v.asolEstLuglio = 2.98;
        v.sv = 0.5;
    }
    struct Riga {
        QString tipo, descrizione, esito;
        double calcolato, limite;
    };
    // ORDINE → row, after one run on a fresh check table.
    std::map<int, Riga> esegui()
    {
        PassaggioVerificheLegge passaggio(*pratica, finestra);
        rileggi();
        VerificaConfrontoRiferimento2015(passaggio.Tabella(), dati(), cartella, v);
        // A repeated ORDINE overwrites the earlier entry, so this map tells which rows exist but
        // cannot reveal a duplicate.
        std::map<int, Riga> r;
        db::Table t(db::Database::memory(), pratica->DBISAMTableVERIFICHELEGGE.tableName());
        t.open();
        for (t.first(); !t.eof(); t.next())
            r[int(t.field(QStringLiteral("ORDINE")).asInteger())] = {
                t.field(QStringLiteral("TIPOCALCOLO")).asString(), t.field(QStringLiteral("DESCRIZIONE")).asString(),
                t.field(QStringLiteral("ESITO")).asString(), t.field(QStringLiteral("CALCOLATO")).asDouble(),
                t.field(QStringLiteral("LIMITE")).asDouble()};
        return r;
    }
    // The keys come out of the map in ascending order, so expected lists must be written in that
    // order too.
    static std::vector<int> ordini(const std::map<int, Riga> &r)
    {
        std::vector<int> o;
        for (const auto &[k, _] : r)
            o.push_back(k);
        return o;
    }
    FinestraVerificheSenzaVideo finestra;
    ValoriConfronto2015 v;
};

TEST_F(ConfrontoTest, NewBuildingComparedWithItsReference)
{
    // a 10 m² wall losing 4 W/K: H'T 0.4 against the S/V row "2"
    progetto("ELEMENTI", {{"TIPO", 3}, {"DIMENSIONE", 5.0}, {"ALTEZZA", 2.0}, {"DISPERSIONE_PER_K", 4.0}});
    impostaDati({{"SUPERFICIEINVOLUCRO", 10.0}});
    auto r = esegui();
    // Compared before the single rows, since r[n] on an absent key adds a blank row, whose empty
    // texts and zeros would then be what the checks below read.
    EXPECT_EQ(ordini(r), (std::vector<int>{30, 31, 32, 33, 34, 35, 40, 41}));
    EXPECT_EQ(r[30].tipo, QStringLiteral("EpH,nd"));
    EXPECT_DOUBLE_EQ(r[30].calcolato, 45.3);  // equal to the limit: passes
    EXPECT_EQ(r[30].esito, QStringLiteral("VERIFICATO"));
    EXPECT_EQ(r[31].esito, QStringLiteral("VERIFICATO"));  // no reference cooling: no limit
    EXPECT_EQ(r[32].descrizione, QStringLiteral("Indice prestazione energetica globale dell'edificio, totale "));
    EXPECT_EQ(r[32].esito, QStringLiteral("VERIFICATO"));
    EXPECT_DOUBLE_EQ(r[33].calcolato, 0.8);
    EXPECT_EQ(r[33].esito, QStringLiteral("VERIFICATO"));
    EXPECT_DOUBLE_EQ(r[40].calcolato, 0.4);
    EXPECT_DOUBLE_EQ(r[40].limite, 0.55);
    EXPECT_EQ(r[40].esito, QStringLiteral("VERIFICATO"));
    EXPECT_DOUBLE_EQ(r[41].limite, 0.03);
    // 2.98 / 100 = 0.0298, which at two decimals looks equal to the 0.03 limit although it passes;
    // the description is expected to carry the longer figure.
    EXPECT_EQ(r[41].descrizione, QStringLiteral("Area solare equivalente estiva DM 26/06/2015 (valore effettivo calcolato 0,0298)"));
    EXPECT_EQ(r[41].esito, QStringLiteral("VERIFICATO"));
    // the cooling need is above its 2021 reference of 0
    EXPECT_FALSE(v.nzeb);
}

TEST_F(ConfrontoTest, IndexAndEfficiencyOutcomes)
{
    v.qhNd = {4531, 4530, 5000};
    v.etaH = {0, 0, 0};
    v.epGl = {0, 100, 100};
    v.asolEstLuglio = 3.0;
    // The actual need of 12 stays under a reference of 13, so cooling does not disturb the
    // outcomes under test.
    v.qcNdInv = {1200, 1300, 1300};
    auto r = esegui();
    EXPECT_EQ(r[30].esito, QStringLiteral("NON Verificato"));  // 45.31 > 45.3
    EXPECT_EQ(r[32].esito, QStringLiteral("NON Verificato"));  // a global index of 0
    EXPECT_DOUBLE_EQ(r[33].calcolato, 1.0);                    // 0 against 0 shows 1 and 1
    EXPECT_DOUBLE_EQ(r[33].limite, 1.0);
    EXPECT_EQ(r[33].esito, QStringLiteral("VERIFICATO"));
    EXPECT_EQ(r[41].esito, QStringLiteral("NON Verificato"));  // equal to 0.03 fails
    EXPECT_EQ(r[41].descrizione, QStringLiteral("Area solare equivalente estiva DM 26/06/2015 (valore effettivo calcolato 0,03)"));
    // 0.0245 is below the limit at two decimals as well, and here the description is expected
    // without the effective value.
    v.asolEstLuglio = 2.45;
    r = esegui();
    EXPECT_EQ(r[41].descrizione, QStringLiteral("Area solare equivalente estiva DM 26/06/2015"));
}

TEST_F(ConfrontoTest, RowsByKindOfWorks)
{
    // The steps from here on build on each other: a field that impostaDati is not given keeps its
    // value from the step before, so their order matters.
    impostaDati({{"TIPOINTERVENTO", "16"}, {"INTERVENTO_SU_RSC", false}, {"INTERVENTO_SU_ACS", false},
                 {"INTERVENTO_SU_RFC", false}});
    EXPECT_TRUE(esegui().empty());
    impostaDati({{"TIPOINTERVENTO", "17"}, {"INTERVENTO_SU_RSC", true}});
    EXPECT_EQ(ordini(esegui()), (std::vector<int>{33}));
    impostaDati({{"INTERVENTO_SU_RSC", false}, {"INTERVENTO_SU_ACS", true}});
    EXPECT_EQ(ordini(esegui()), (std::vector<int>{34}));
    // INTERVENTO_SU_ACS is still true, yet row 34 goes once the building has no hot water.
    v.acsPresente = false;
    EXPECT_TRUE(esegui().empty());
    impostaDati({{"TIPOINTERVENTO", "13"}});
    EXPECT_EQ(ordini(esegui()), (std::vector<int>{40, 41}));
    impostaDati({{"TIPOINTERVENTO", "15"}});
    EXPECT_EQ(ordini(esegui()), (std::vector<int>{40}));
    impostaDati({{"INTERVENTO_SU_RFC", true}});
    EXPECT_EQ(ordini(esegui()), (std::vector<int>{35, 40}));
    v.etaC.effettivo = 0;  // no cooling: no row
    EXPECT_EQ(ordini(esegui()), (std::vector<int>{40}));
    // The day before 1 October 2015, when the decree's requirements take effect.
    impostaDati({{"DATAAPPLICAZIONE", QDate(2015, 9, 30)}});
    EXPECT_TRUE(esegui().empty());
}

TEST_F(ConfrontoTest, NzebHoldsOnlyWhenEveryRowMeetsThe2021Reference)
{
    // SetUp's 2021 cooling value of 0 would clear the flag; 12 against 13 meets it.
    v.qcNdInv = {1200, 1300, 1300};
    progetto("ELEMENTI", {{"TIPO", 3}, {"DIMENSIONE", 5.0}, {"ALTEZZA", 2.0}, {"DISPERSIONE_PER_K", 4.0}});
    impostaDati({{"SUPERFICIEINVOLUCRO", 10.0}});
    esegui();
    EXPECT_TRUE(v.nzeb);
    v.qcNdInv = {0, 1300, 1300};  // no cooling need clears the flag
    esegui();
    EXPECT_FALSE(v.nzeb);
    esegui();  // a cleared flag stays cleared
    EXPECT_FALSE(v.nzeb);
    EXPECT_TRUE(v.datiMancanti.isEmpty());
    // Raised by hand, because a run can clear the flag but does not raise it again. The 0.6 below
    // still passes its limit of 0.5 and misses only the 0.65 of 2021.
    v.nzeb = true;
    v.qcNdInv = {1200, 1300, 1300};
    v.etaW = {0.6, 0.5, 0.65};  // below the 2021 reference efficiency
    esegui();
    EXPECT_FALSE(v.nzeb);
}

TEST_F(ConfrontoTest, ReferenceOfMinusOneAsksForTheEnvelopeData)
{
    // A -1 in the comparison position counts as missing data, and one message is expected for it.
    v.qhNd = {4530, -1, 5000};
    esegui();
    ASSERT_EQ(v.datiMancanti.size(), 1);
    EXPECT_TRUE(v.datiMancanti[0].startsWith(QStringLiteral("Specificare la superficie dell'involucro edilizio")));
}

TEST_F(ConfrontoTest, HtLimitRowsBySurfaceToVolumeAndWorks)
{
    struct Caso {
        const char *lavori;
        double sv, atteso;
    };
    // The bounds belong to the higher band: 0.7 takes row "1", 0.4 takes row "2" and 0.39 falls to
    // row "3". Works "13" are also read by S/V while the archive has no row "4".
    for (const Caso &c : {Caso{"11", 0.7, 0.50}, Caso{"11", 0.4, 0.55}, Caso{"11", 0.39, 0.75}, Caso{"13", 0.8, 0.50}})
        EXPECT_DOUBLE_EQ(LeggiCoefficienteHtLimite(QStringLiteral("E"), QLatin1String(c.lavori), c.sv), c.atteso)
            << c.lavori << " " << c.sv;
    archivio("Coeff_Ht_Limite", {{"RIGA", "4"}, {"E", 0.65}});
    EXPECT_DOUBLE_EQ(LeggiCoefficienteHtLimite(QStringLiteral("E"), QStringLiteral("13"), 0.8), 0.65);
    // Row "4" serves works "13" but not "14", which keep the S/V row.
    EXPECT_DOUBLE_EQ(LeggiCoefficienteHtLimite(QStringLiteral("E"), QStringLiteral("14"), 0.8), 0.50);
    // A zone without a column gives -1, not a limit of 0.
    EXPECT_DOUBLE_EQ(LeggiCoefficienteHtLimite(QStringLiteral("X"), QStringLiteral("11"), 0.8), -1.0);
    EXPECT_DOUBLE_EQ(LimiteAsolEstSuAsup(QStringLiteral("TUTTI")), 0.04);
    EXPECT_DOUBLE_EQ(LimiteAsolEstSuAsup(QStringLiteral("E1")), 0.03);
    EXPECT_EQ(TogliZeriFinali(QStringLiteral("0,0320"), 4), QStringLiteral("0,032"));
    // When no decimals are left the comma goes too; a count of -1 leaves the text as it is.
    EXPECT_EQ(TogliZeriFinali(QStringLiteral("1,0000"), 4), QStringLiteral("1"));
    EXPECT_EQ(TogliZeriFinali(QStringLiteral("1,0000"), -1), QStringLiteral("1,0000"));
}
