/*
 * Runs EseguiVerificheLegge59 on a small project and compares the rows it leaves with figures
 * worked out by hand. A test first changes project data, result totals or generators through the
 * RegimiTest helpers, then calls esegui, then looks at the rows with riga or righe. Values set in
 * a test stay in force for its later runs, so the order of steps inside a test matters. The winter
 * index is judged against the fixed limit of LimitiProva, 70 here, and not against a legal table.
 */
#include "calc/verification/verifiche_legge_59.h"
#include "calc/verification/righe_verifica_legge.h"
#include "project/document/errori_calcolo.h"
#include "verifiche_regimi_fixture.h"

#include <cmath>

namespace {

// The base project has 100 m² of floor and 400 m³, so the totals written in SetUp divide into
// round indices: 8000 gives 80 per m², 1200 gives 12 per m² or 3 per m³.
class Verifiche59Test : public RegimiTest {
protected:
    void SetUp() override
    {
        // Must come first: it creates the empty result tables that totale fills below, and the
        // zone and plant rows the checks need.
        RegimiTest::SetUp();
        impostaDati({{"DATAAPPLICAZIONE", QDate(2011, 3, 1)}});
        generatore({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"DESCRIZIONE", "Caldaia"},
                    {"POTENZANOMINALE", 100.0}, {"SERVIZIO_RSC", true}});
        totale(h(), 21, 8000);   // EPi 80 kWh/m² against 70
        // Written in MJ, unlike the primary energy above: 21600 / 3.6 = 6000 kWh, and 6000 / 8000
        // = 75 %.
        totale(h(), 7, 21600);   // QH,nd 6000 kWh: global efficiency 75 %
        totale(h(), 24, 1500);   // hot water primary energy
        totale(c(), 11, 1200);   // cooling need
    }
    void esegui(bool omettiCondensa = true)
    {
        // Called before every run, so that a test changes its data and then needs no other step
        // than esegui.
        rileggi();
        EseguiVerificheLegge59(*pratica, finestra, h(), c(), omettiCondensa, false);
    }
};

TEST_F(Verifiche59Test, IndexRowsAndTheTransmittanceRowThatFollowsThem)
{
    struct Caso {
        double ep;
        bool punto6, mostraCalcolato;
        const char *esito;
        double mostrato;
        bool reale;       // hidden row 22 with the computed index
        const char *eta;  // row 3
        int modo7;        // 0: no row 7
    };
    // With 100 m² the totals give 60 and 80 against the limit 70. With DISPOSTOPUNTO6 the failing
    // 80 is accepted: row 2 then shows the limit 70 and keeps the true 80 in hidden row 22, unless
    // MOSTRAEPICALCOLATO asks for 80 in row 2 itself, which leaves row 22 out.
    const Caso casi[] = {
        {6000, false, false, "VERIFICATO", 60, false, "eta100", 0},
        {8000, false, false, "NON Verificato", 80, false, "eta100", 2},
        {8000, true, false, "VERIFICATO (All. I, comma 6)", 70, true, "etaU", 1},
        {8000, true, true, "VERIFICATO (All. I, comma 6)", 80, false, "etaU", 1},
    };
    for (const Caso &k : casi) {
        totale(h(), 21, k.ep);
        impostaDati({{"DISPOSTOPUNTO6", k.punto6}, {"MOSTRAEPICALCOLATO", k.mostraCalcolato}});
        esegui();
        const auto epi = riga(2, "EPi");
        ASSERT_TRUE(epi);
        EXPECT_EQ(epi->esito, QLatin1String(k.esito)) << k.ep << k.punto6;
        EXPECT_DOUBLE_EQ(epi->calcolato, k.mostrato);
        const auto reale = riga(22, "EPi,real");
        EXPECT_EQ(bool(reale), k.reale);
        if (reale) {
            EXPECT_DOUBLE_EQ(reale->calcolato, 80.0);
            EXPECT_FALSE(reale->visibile);
        }
        // 7000 is the limit 70 times 100 m²: the title is highlighted when comma 6 rescues an
        // index that would fail.
        EXPECT_EQ(finestra.titoloEvidenziato, k.punto6 && k.ep > 7000);
        EXPECT_EQ(riga(3)->tipo, QLatin1String(k.eta));
        const auto u = riga(7);
        EXPECT_EQ(bool(u), k.modo7 != 0);
        // Row 7 carries one of two flags: ulim when comma 6 applies, ulim30 when the index simply
        // fails. An index within its limit has no row 7.
        if (u)
            EXPECT_EQ(k.modo7 == 1 ? u->ulim : u->ulim30, true);
    }
    // public buildings: 0.9 times the limit
    impostaDati({{"EDIFICIOPUBBLICO", true}});
    // 0.9 × 70 = 63.
    esegui();
    EXPECT_DOUBLE_EQ(riga(2)->limite, 63.0);
}

TEST_F(Verifiche59Test, GeneratorWalkReportsTheLowestLimit)
{
    // Both figures of this boiler pass: log10(24) is about 1.38, so the limits are 84 + 2.76 =
    // 86.76 at full load, against 90, and 80 + 4.14 = 84.14 at 30 %, against 85.
    generatore({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"POTENZANOMINALE", 24.0}, {"RENDIMENTOUTILE100", 90.0},
                {"RENDIMENTOUTILE30", 85.0}});
    // At 300 kW the full load limit would be about 88.95. Rows 3 and 4 must not show this boiler,
    // whose limit is higher than that of the 24 kW one.
    generatore({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"POTENZANOMINALE", 300.0}, {"RENDIMENTOUTILE100", 80.0}});
    generatore({{"TIPOGENERATORE", "FOTOVOLTAICO"}, {"POTENZANOMINALE", 3.0}});
    // generatore leaves the row it added as the current one, here the photovoltaic one, so the
    // cursor goes back to the first generator.
    pratica->DBISAMTableGENERATORE.first();
    esegui();
    const double l = std::log10(24.0);
    EXPECT_NEAR(riga(3, "eta100")->limite, 84 + 2 * l, 0.005);
    EXPECT_DOUBLE_EQ(riga(3)->calcolato, 90.0);
    EXPECT_EQ(riga(3)->esito, QStringLiteral("VERIFICATO"));
    EXPECT_NEAR(riga(4, "eta30")->limite, 80 + 3 * l, 0.005);
    EXPECT_DOUBLE_EQ(riga(4)->calcolato, 85.0);
    // the global efficiency takes the smallest heating generator: 24 kW has no SERVIZIO_RSC
    EXPECT_NEAR(riga(6, "etaG")->limite, 75 + 3 * std::log10(100.0), 0.005);
    // 6000 kWh of need over 8000 of primary energy. The limit beside it is 75 + 3 × 2 = 81, yet
    // the row is hidden under the fixture's TIPOINTERVENTO 1; GlobalEfficiencyLimits sets 6 and
    // sees it.
    EXPECT_NEAR(riga(6)->calcolato, 75.0, 1e-9);
    EXPECT_FALSE(riga(6)->visibile);
}

TEST_F(Verifiche59Test, HeatPumpAloneWithoutComma6HasNoBoilerLimits)
{
    db::Table &g = pratica->DBISAMTableGENERATORE;
    // Turns the boiler of SetUp, still the current row, into a heat pump, so no boiler is left in
    // the project.
    imposta(g, {{"TIPOGENERATORE", "POMPA DI CALORE"}, {"COPPOMPA", 3.5}});
    esegui();
    // The rows must still exist, with zero for both limit and value, and count as verified.
    for (int ordine : {3, 4}) {
        const auto r = riga(ordine);
        ASSERT_TRUE(r);
        EXPECT_DOUBLE_EQ(r->limite, 0.0);
        EXPECT_DOUBLE_EQ(r->calcolato, 0.0);
        EXPECT_EQ(r->esito, QStringLiteral("VERIFICATO"));
    }
}

TEST_F(Verifiche59Test, GlobalEfficiencyLimits)
{
    struct Caso {
        const char *tipo;
        double potenza;
        bool piemonte, pubblico;
        double limite;
        bool visibile;
    };
    const double l = std::log10(300.0);
    // At 1500 kW the limits are those of 1000 kW: 75 + 3 × 3 = 84, or 77 + 3 × 3 = 86 in Piemonte,
    // where the true power would give about 84.53 and 86.53. District heating and a missing plant
    // have power 0, whose logarithm has no value, and get the fixed 84.
    const Caso casi[] = {
        {"CALDAIA A COMBUSTIONE STANDARD", 1500, false, false, 84, true},
        {"CALDAIA A COMBUSTIONE STANDARD", 1500, true, false, 86, true},
        {"CALDAIA A COMBUSTIONE STANDARD", 300, true, false, 77 + 3 * l, true},
        {"CALDAIA A COMBUSTIONE STANDARD", 300, false, true, 75 + 4 * l, true},
        {"CALDAIA A COMBUSTIONE STANDARD", 300, false, false, 75 + 3 * l, true},
        {"TELERISCALDAMENTO", 0, false, false, 84, true},
        {"IMPIANTO RISCALDAMENTO ASSENTE", 0, false, false, 84, false},
    };
    impostaDati({{"TIPOINTERVENTO", "6"}});
    for (const Caso &k : casi) {
        // Rewrites the one generator in place, so no boiler of an earlier case remains to set the
        // limit.
        imposta(pratica->DBISAMTableGENERATORE, {{"TIPOGENERATORE", k.tipo}, {"POTENZANOMINALE", k.potenza}});
        // REGIONE stays PIEMONTE throughout: LEGGIREGIONALI alone decides whether the regional
        // limit applies.
        impostaDati({{"LEGGIREGIONALI", k.piemonte}, {"REGIONE", "PIEMONTE"}, {"EDIFICIOPUBBLICO", k.pubblico}});
        esegui();
        const auto etaG = riga(6, "etaG");
        ASSERT_TRUE(etaG) << k.tipo << k.potenza;
        EXPECT_NEAR(etaG->limite, k.limite, 0.005) << k.tipo << k.potenza << k.piemonte;
        EXPECT_EQ(etaG->visibile, k.visibile) << k.tipo;
    }
}

TEST_F(Verifiche59Test, SummerMassSparesNorthWallsAndReportsUncomputablePeriodicTransmittance)
{
    provincia(26.0);
    impostaDati({{"ZONACLIMA", "D"}, {"TIPOVALUTAZIONECM", 1}});
    // The north wall has the worst value of the two and must not count; the south one at 0.1
    // passes.
    parete("STR.001", "Nord", {{"UPERIODICA", 0.3}});
    parete("STR.002", "Sud", {{"UPERIODICA", 0.1}});
    esegui();
    const auto ms = riga(11, "Ms");
    ASSERT_TRUE(ms);
    EXPECT_EQ(ms->esito, QStringLiteral("VERIFICATA"));
    EXPECT_EQ(ms->descrizione, QStringLiteral("Massa superficiale o trasmittanza periodica (DPR 59/2009, art. 4, c. 18)"));
    // Facing east at 0.13 it fails, so the limit lies between 0.1 and 0.13, and the outcome names
    // this wall alone, not the north one.
    parete("STR.003", "Est", {{"UPERIODICA", 0.13}});
    esegui();
    EXPECT_EQ(riga(11)->esito, QStringLiteral("NON Verificata [STR.003]"));

    // A periodic transmittance of zero is taken as not computed. It must give an error row naming
    // the structure, not pass as a very good value.
    parete("STR.004", "Est", {{"UPERIODICA", 0.0}});
    esegui();
    EXPECT_EQ(riga(3)->descrizione,
              QStringLiteral("Impossibile calcolare la U periodica per alcune strutture, verificare il calore specifico dei "
                             "materiali [STR.004]"));
}

TEST_F(Verifiche59Test, SummerIndexAndInformationRows)
{
    // Zone E is the one set by the fixture. E1 is the limit for the residential zone, ALTRI for
    // the other categories.
    archivio("REQUISITIEPE", {{"ZONA", "E"}, {"E1", 10.0}, {"ALTRI", 4.0}});
    esegui();
    const auto epe = riga(13, "EPe");
    ASSERT_TRUE(epe);
    // 1200 / 100 m² = 12 against 10.
    EXPECT_DOUBLE_EQ(epe->calcolato, 12.0);
    EXPECT_DOUBLE_EQ(epe->limite, 10.0);
    EXPECT_EQ(epe->esito, QStringLiteral("NON Verificato"));
    // The 21600 MJ of SetUp are 6000 kWh, over 100 m²; the hot water row below is 1500 / 100 = 15.
    EXPECT_DOUBLE_EQ(riga(20, "EPi,invol")->calcolato, 60.0);
    EXPECT_DOUBLE_EQ(riga(21, "EPacs")->calcolato, 15.0);
    EXPECT_FALSE(riga(21)->visibile);

    categoria("E2");  // by volume, with the other column
    esegui();
    // 1200 / 400 m³ = 3, now within the limit 4 of the other column.
    EXPECT_DOUBLE_EQ(riga(13)->calcolato, 3.0);
    EXPECT_DOUBLE_EQ(riga(13)->limite, 4.0);
    EXPECT_EQ(riga(13)->unita, QStringLiteral("kWh/m³"));
    // LimitiProva keeps the category of its last call, which shows what the check asked the limit
    // for.
    EXPECT_EQ(LimitiProva::categoria, QStringLiteral("TUTTI"));
}

TEST_F(Verifiche59Test, MissingTerminalPowerAndCalculationErrorsListedAsErrorRows)
{
    db::Table i(lavoro, QStringLiteral("IMPIANTIPERZONA"));
    i.open();
    // Zona 1 has a plant with no terminal power, Zona 2 has no plant row at all. Both must give
    // the same message.
    imposta(i, {{"POTENZATERMICA_PRG", 0.0}});
    progetto("EDIFICIO", {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 2"}, {"CATEGORIAZONA", "E1 (1)"}});  // heated by no plant
    AggiungiErroreCalcolo(pratica->DBISAMTableERRORI, QStringLiteral("Rendimento di generazione nullo"), 7,
                          QStringLiteral("03"));
    esegui();
    const auto r = righe();
    // Two leading rows not looked at here, one row for each zone, the error itself and its remedy
    // in two.
    ASSERT_EQ(r.size(), 7u);  // the error's remedy takes two rows
    for (int k : {1, 2})
        EXPECT_EQ(r[size_t(k + 1)].descrizione,
                  QStringLiteral("Specificare la potenza termica dei terminali di ciascuna zona termica. [zona: Zona %1]").arg(k));
    EXPECT_EQ(r[4].ordine, 5);
    EXPECT_EQ(r[4].descrizione, QStringLiteral("Rendimento di generazione nullo"));
    EXPECT_EQ(r[4].esito, QStringLiteral("CODICE.03"));
    EXPECT_EQ(r[5].ordine, 5);
    EXPECT_EQ(r[6].ordine, 5);
    // The remedy is too long for one row and is split at a space, so joining the halves with one
    // space gives back the whole sentence.
    EXPECT_EQ(r[5].descrizione + QLatin1Char(' ') + r[6].descrizione,
              QStringLiteral("    [03] BLOCCA I CALCOLI. Cosa fare: ") + RimedioErroreCalcolo(QStringLiteral("03"))
                  + QStringLiteral(", poi premere \"Calcola\"."));
    db::Table &errori = pratica->DBISAMTableERRORI;
    errori.first();
    // The error record carries the same number as the ordine of the three rows that list it.
    EXPECT_EQ(errori.field(QStringLiteral("IDERRORE")).asInteger(), 5);
    EXPECT_FALSE(finestra.colonneEsito);
    EXPECT_FALSE(finestra.uscitaGriglia);
}

} // namespace

namespace {

TEST_F(Verifiche59Test, PiemonteMassRulesAndTheOmittedCheck)
{
    provincia(10.0);  // Piemonte's least mass 170 kg/m²
    const qint64 solaio = progetto("STRUTTUREH", {{"CODICE", "STR.010"}, {"UPERIODICA", 0.15}});
    (void)solaio;
    // The element repeats the floor's value, and the check finds the structure by CODICESTRUTTURA.
    progetto("ELEMENTI", {{"TIPO", 4}, {"CODICESTRUTTURA", "STR.010"}, {"TIPOSOLAIO", 1}, {"UPERIODICA", 0.15}});
    parete("STR.001", "Sud", {{"MASSASUPERFICIALE", 200.0}, {"UPERIODICA", 0.5}});
    struct Caso {
        bool piemonte;
        const char *esito;
    };
    // a floor of 0.15 W/m²K passes the national 0.2 and fails Piemonte's 0.12; the wall is heavy
    // enough for Piemonte and not verified elsewhere
    const Caso casi[] = {{false, "NON Verificata [STR.001]"}, {true, "NON Verificata [STR.010]"}};
    for (const Caso &k : casi) {
        // provincia adds a row under the same SIGLA each time, so the old one must go or two rows
        // would answer for XX.
        archivi->exec(QStringLiteral("DELETE FROM DATIPROVINCE"));
        provincia(k.piemonte ? 10.0 : 26.0);
        impostaDati({{"LEGGIREGIONALI", k.piemonte}, {"REGIONE", "PIEMONTE"}});
        esegui();
        const auto ms = riga(11, "Ms");
        ASSERT_TRUE(ms) << k.piemonte;
        EXPECT_EQ(ms->esito, QLatin1String(k.esito)) << k.piemonte;
    }
    EXPECT_EQ(riga(11)->descrizione,
              QStringLiteral("Massa superficiale o trasmittanza periodica (Regione Piemonte D.C.R. 98-1247, All. 3, punto b)"));
    // STR.010 still fails by its values, and the regional settings of the last case still hold:
    // the omission alone turns the outcome to verified and changes the description.
    impostaDati({{"OMETTIVERIFICAMS", true}});
    esegui();
    EXPECT_EQ(riga(11)->esito, QStringLiteral("VERIFICATA"));
    EXPECT_EQ(riga(11)->descrizione, QStringLiteral("Massa superficiale e trasmittanza periodica omessa ai sensi (Regione "
                                                    "Piemonte D.C.R. 98-1247, All. 3, punto b)"));
}

} // namespace
