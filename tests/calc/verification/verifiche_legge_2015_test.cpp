/*
 * Runs the 2015 legal checks on a small one-zone building and compares the rows they leave in an
 * in-memory results table with values worked out by hand. The fixture loads the monthly tables
 * with totals and two sets of reference values; a test then adds or spoils data, runs the checks
 * and looks rows up by their ORDINE. The data must be in place before the run, because it reads
 * the project and monthly tables and writes both result rows and project fields. Two tests skip
 * the full run and call the rule for the limit columns or for the summer mass directly.
 */
#include "calc/verification/requisiti_involucro_2015.h"
#include "calc/verification/righe_verifica_legge.h"
#include "calc/verification/verifiche_legge_2015.h"
#include "common/table_routines.h"
#include "project/document/errori_calcolo.h"
#include "project/schema/memoria.h"
#include "verifiche_fixture.h"

#include <map>

// Base building shared by the tests: it has heating and cooling but no hot water and no generator,
// so a test that needs either adds it. The figures are chosen so that divisions by the 100 m²
// floor area come out round.
class Verifiche2015Test : public VerificheTest {
protected:
    void SetUp() override
    {
        VerificheTest::SetUp();
        // The five tables are rebuilt with the columns of the real schema before riga() appends to
        // them, since it writes TOTALE_2015 and TOTALE_2021 by name.
        for (db::Table *t : {&h(), &c(), &l(), &tr()})
            ricrea(*t, schema::CreaMemoriaRisultatiMensili);
        ricrea(pratica->DBISAMTableERRORI, schema::CreaMemoriaErroriCalcolo);
        // NZEB starts false, so finding it true later proves that a run stored it. The 400 m³ are
        // the divisor for categories that are judged by volume.
        impostaDati({{"DATAAPPLICAZIONE", QDate(2016, 3, 1)}, {"ZONACLIMA", "E"}, {"TIPOINTERVENTO", "14"},
                     {"TIPOVALUTAZIONE", 1}, {"VOLUMELORDO", 400.0}, {"SUPERFICIEINVOLUCRO", 200.0},
                     {"NZEB", false}});
        progetto("EDIFICIO", {{"TIPO", 0}, {"DESCRIZIONEBREVE", "Edificio"}, {"SUPERFICIENETTA", 100.0}});
        // The id of the zone is kept because some tests locate this record again to change its
        // category.
        zona = progetto("EDIFICIO", {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 1"}, {"CATEGORIAZONA", "E1 (1)"}});
        progetto("IMPIANTIPERZONA", {{"IDZONA", zona}, {"RSC", true}, {"POTENZATERMICA_PRG", 10.0}});
        // heating need 16200 MJ = 4500 kWh against a reference of 5000; global index from heating only
        riga(h(), 7, 16200, 18000, 18000);
        riga(h(), 11, 4000, 4000, 4000);
        riga(h(), 29, 5000, 6000, 5600);  // ηH 4500 / 5000 against the references' 5000 / 6000 and 5000 / 5600
        // Cooling need of 1000 and, in row 27, cooling primary energy of 500: over 100 m² the need
        // gives 10, and the need over the primary energy gives an efficiency of 2.
        riga(c(), 70, 1000, 1200, 1200);
        riga(c(), 27, 500, 800, 800);
    }
    void TearDown() override
    {
        // The loop reaches the tables through pratica, so it runs before the base class takes down
        // its own state.
        for (db::Table *t : {&h(), &c(), &l(), &tr(), &pratica->DBISAMTableERRORI}) {
            const QString nome = t->tableName();
            t->close();
            CancellaTabellaMemoria(nome);
        }
        VerificheTest::TearDown();
    }
    // Swaps the structure under an existing table object: it closes it, drops the in-memory table,
    // creates it again under the same name and reopens it. The object itself stays the same, so
    // references to it remain valid. It relies on tableName() still answering after close().
    static void ricrea(db::Table &t, void (*crea)(const QString &))
    {
        t.close();
        CancellaTabellaMemoria(t.tableName());
        crea(t.tableName());
        t.open();
    }
    // Appends one building-wide result: the -1 ids stand in the same key that the tests use with
    // locate(). The last two numbers are the reference values for the two sets of limits. It
    // doesn't look for an existing ORDINE, so a second call with the same one adds another record,
    // and the month columns are left unset.
    static void riga(db::Table &t, int ordine, double totale, double t2015, double t2021)
    {
        t.append();
        t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(-1);
        t.field(QStringLiteral("ORDINE")).setInteger(ordine);
        t.field(QStringLiteral("IDIMPIANTO")).setInteger(-1);
        t.field(QStringLiteral("TOTALE")).setDouble(totale);
        t.field(QStringLiteral("TOTALE_2015")).setDouble(t2015);
        t.field(QStringLiteral("TOTALE_2021")).setDouble(t2021);
        t.post();
    }
    // These return references into pratica, so what a test writes through them is what the run
    // receives.
    db::Table &h() { return pratica->DBISAMTableVERIFICHEMENSILI; }
    db::Table &c() { return pratica->DBISAMTableVERIFICHEMENSILIRFC; }
    db::Table &l() { return pratica->DBISAMTableVERIFICHEMENSILIILL; }
    db::Table &tr() { return pratica->DBISAMTableVERIFICHEMENSILITRA; }

    // Holds copies of the fields, so rows from an earlier run can still be compared after the next
    // one has rewritten the table.
    struct Riga {
        QString tipo, descrizione, esito;
        double calcolato;
        bool visibile;
    };
    // Rows in table order (ORDINE).
    std::vector<std::pair<int, Riga>> esegui()
    {
        rileggi();
        // The first flag omits the condensation check, which is why row 53 carries a "press
        // Calcola" text here instead of a verdict.
        EseguiVerificheLegge2015(*pratica, finestra, h(), c(), l(), tr(), true, false);
        std::vector<std::pair<int, Riga>> r;
        // Reads through a table object of its own, so the result doesn't depend on the position or
        // state in which the run left the one in pratica.
        db::Table t(db::Database::memory(), pratica->DBISAMTableVERIFICHELEGGE.tableName());
        t.open();
        for (t.first(); !t.eof(); t.next())
            r.push_back({int(t.field(QStringLiteral("ORDINE")).asInteger()),
                         {t.field(QStringLiteral("TIPOCALCOLO")).asString(), t.field(QStringLiteral("DESCRIZIONE")).asString(),
                          t.field(QStringLiteral("ESITO")).asString(), t.field(QStringLiteral("CALCOLATO")).asDouble(),
                          t.field(QStringLiteral("VISIBILE")).asBool()}});
        return r;
    }
    // Returns the first row with that ORDINE, or nullptr. Note rows share the ORDINE of their
    // check and come after it, so the first match is the check itself. The pointer refers into the
    // vector: keep the result of esegui() in a variable for as long as the pointer is used.
    static const Riga *trova(const std::vector<std::pair<int, Riga>> &r, int ordine)
    {
        for (const auto &[o, riga] : r)
            if (o == ordine)
                return &riga;
        return nullptr;
    }
    // Stands in for the window and records what the run asks of it; the tests read colonneEsito
    // and uscitaGriglia to tell a page of verdicts from a page of errors.
    FinestraVerificheSenzaVideo finestra;
    qint64 zona = 0;
};

TEST_F(Verifiche2015Test, LimitColumnsSwitchWithTheSecondSetOfValues)
{
    struct Caso {
        QDate data;
        bool pubblico;
        const char *suffisso;
    };
    // Both switch days are tried from each side: public buildings change on 1 January 2019 and the
    // others on 1 January 2021, with the day itself already on the new columns. A public building
    // in 2019 thus uses "_2021" two years before a private one.
    const Caso casi[] = {{QDate(2018, 12, 31), true, "_2015"}, {QDate(2019, 1, 1), true, "_2021"},
                         {QDate(2019, 1, 2), true, "_2021"},   {QDate(2020, 12, 31), false, "_2015"},
                         {QDate(2021, 1, 1), false, "_2021"},  {QDate(2021, 1, 2), false, "_2021"}};
    for (const Caso &k : casi) {
        impostaDati({{"DATAAPPLICAZIONE", k.data}, {"EDIFICIOPUBBLICO", k.pubblico}});
        EXPECT_EQ(SuffissoLimiti2015(dati()), QLatin1String(k.suffisso)) << qPrintable(k.data.toString());
    }
}

TEST_F(Verifiche2015Test, BuildingTotalsAgainstTheReferenceAndNzebStored)
{
    // H'T 40 W/K over 100 m² = 0.4 against 0.55; Asol,est 2 m² in July over 100 m²
    archivio("Coeff_Ht_Limite", {{"RIGA", "2"}, {"E", 0.55}});
    progetto("ELEMENTI", {{"TIPO", 3}, {"DIMENSIONE", 10.0}, {"ALTEZZA", 10.0}, {"DISPERSIONE_PER_K", 40.0}});
    riga(c(), 7, 2.0, 2.0, 2.0);
    // riga() sets only totals, while the solar area is judged on July, so the month's name and
    // value are written into the record here. 2.0 m² over 100 m² gives the 0.02 expected in row
    // 41.
    ASSERT_TRUE(c().locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, 7}));
    imposta(c(), {{"NOMEMESE7", "LUG"}, {"MESE7", 2.0}});
    riga(h(), 280, 3000, 0, 0);  // renewable share 3000 / 5500 above the 35 % of 2016
    auto r = esegui();
    ASSERT_NE(trova(r, 30), nullptr);
    EXPECT_DOUBLE_EQ(trova(r, 30)->calcolato, 45.0);  // 16200 MJ / 3.6 / 100 m²
    EXPECT_EQ(trova(r, 30)->esito, QStringLiteral("VERIFICATO"));
    EXPECT_DOUBLE_EQ(trova(r, 31)->calcolato, 10.0);
    EXPECT_DOUBLE_EQ(trova(r, 32)->calcolato, 55.0);  // heating and cooling primary energy
    EXPECT_DOUBLE_EQ(trova(r, 33)->calcolato, 0.9);   // QH,nd 16200 MJ / 3.6 over 5000, not the net 4000
    EXPECT_DOUBLE_EQ(trova(r, 35)->calcolato, 2.0);   // 1000 / 500
    EXPECT_EQ(trova(r, 34), nullptr);                 // no hot water
    EXPECT_DOUBLE_EQ(trova(r, 40)->calcolato, 0.4);
    EXPECT_DOUBLE_EQ(trova(r, 41)->calcolato, 0.02);
    const Riga *invol = trova(r, 20);
    ASSERT_NE(invol, nullptr);
    // Row 20 holds the same 45 kWh/m² as row 30 but is stored hidden.
    EXPECT_FALSE(invol->visibile);
    EXPECT_DOUBLE_EQ(invol->calcolato, 45.0);
    EXPECT_EQ(invol->tipo, QStringLiteral("EPi,invol"));
    ASSERT_NE(trova(r, 21), nullptr);
    // Row 22 is absent for this building; the Emilia Romagna test adds a hot water need and gets
    // it.
    EXPECT_EQ(trova(r, 22), nullptr);
    // No row may be left without a verdict; the omitted condensation check is the one exception.
    for (const auto &[o, riga] : r)
        EXPECT_TRUE(riga.esito == QLatin1String("VERIFICATO") || riga.esito == QLatin1String("NON Verificato")
                    || (o == 53 && riga.esito == QStringLiteral("omessa a video: premere \"Calcola\"")))
            << o;
    // The run writes NZEB to the project table, so the record must be read again before the field
    // is checked.
    dati().refresh();
    EXPECT_TRUE(dati().field(QStringLiteral("NZEB")).asBool());
    // The run is expected to leave the heating table filtered and its controls enabled again.
    EXPECT_TRUE(h().filtered());
    EXPECT_FALSE(h().controlsDisabled());

    // the cooling need above its 2021 reference clears the flag; stored only for design evaluations
    h().setFiltered(false);
    ASSERT_TRUE(c().locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, 70}));
    imposta(c(), {{"TOTALE", 1300.0}});
    // The order of the two runs matters. The flag is still true from the first run, so finding it
    // true after a run of kind 2 shows that nothing was stored, although 1300 exceeds the
    // reference of 1200. The same data under kind 1 then clears it.
    impostaDati({{"TIPOVALUTAZIONE", 2}});
    esegui();
    dati().refresh();
    EXPECT_TRUE(dati().field(QStringLiteral("NZEB")).asBool());
    impostaDati({{"TIPOVALUTAZIONE", 1}});
    esegui();
    dati().refresh();
    EXPECT_FALSE(dati().field(QStringLiteral("NZEB")).asBool());
}

// The same building whose reference boiler lacks its heating efficiency in EtaGn_EdRef (code
// 14 of the error list, row 2) and whose zone lacks the H'T limit: the checks that need them say
// "non verificabile" with the row to fill under them; the others keep their verdicts, the page
// keeps its rows and no headline replaces them.
TEST_F(Verifiche2015Test, MissingReferenceValuesMakeOnlyTheirChecksNonVerificabile)
{
    progetto("ELEMENTI", {{"TIPO", 3}, {"DIMENSIONE", 10.0}, {"ALTEZZA", 10.0}, {"DISPERSIONE_PER_K", 40.0}});
    archivio("Coeff_Ht_Limite", {{"RIGA", "2"}, {"E", 0.55}});
    // Baseline taken while every limit is present; the two gaps are made only afterwards, so
    // differences between the runs come from them.
    const auto prima = esegui();
    AggiungiErroreCalcolo(pratica->DBISAMTableERRORI, QStringLiteral("EtaGn_EdRef: vuota la colonna H"), 2, QStringLiteral("14"));
    impostaDati({{"ZONACLIMA", "F"}});  // Coeff_Ht_Limite has no column F here
    const auto r = esegui();
    // Notes are told apart from checks by their empty TIPOCALCOLO and grouped under the ORDINE
    // they share with the check.
    std::map<int, QStringList> note;
    for (const auto &[o, riga] : r)
        if (riga.tipo.isEmpty())
            note[o] << riga.descrizione;
    // The global index and the heating efficiency both depend on the reference boiler, so one gap
    // in the archive affects two checks, each with exactly one note.
    for (int ordine : {32, 33}) {
        ASSERT_NE(trova(r, ordine), nullptr) << ordine;
        EXPECT_EQ(trova(r, ordine)->esito, QStringLiteral("non verificabile")) << ordine;
        EXPECT_EQ(note[ordine], QStringList{QStringLiteral("Valore da inserire: EtaGn_EdRef (DM 26/06/2015, Tab. 8), "
                                                            "TIPOGENERATORE 2, colonna H, negli archivi ARCHIVI2015 "
                                                            "(nessuna finestra)")})
            << ordine;
    }
    EXPECT_EQ(trova(r, 40)->esito, QStringLiteral("non verificabile"));
    EXPECT_TRUE(note[40].value(0).startsWith(QStringLiteral("Limite da inserire: Coeff_Ht_Limite"))) << note[40].join(' ').toStdString();
    // the other checks as before, and only the note rows added
    for (int ordine : {30, 31, 35, 41})
        EXPECT_EQ(trova(r, ordine)->esito, trova(prima, ordine)->esito) << ordine;
    // The three extra rows are one note each under 32, 33 and 40.
    EXPECT_EQ(r.size(), prima.size() + 3);
    EXPECT_NE(r[0].second.descrizione, QStringLiteral("IMPOSSIBILE EFFETTUARE CORRETTAMENTE I CALCOLI E LE VERIFICHE DI LEGGE"));
    EXPECT_TRUE(finestra.colonneEsito);
    dati().refresh();
    EXPECT_FALSE(dati().field(QStringLiteral("NZEB")).asBool());  // not claimed on an unverified check
}

TEST_F(Verifiche2015Test, ByVolumeForOtherCategoriesAndEmiliaRomagnaHotWater)
{
    db::Table e(lavoro, QStringLiteral("EDIFICIO"));
    e.open();
    ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), zona));
    // Category E2 is judged by gross volume: 4500 kWh over 400 m³ gives 11.25, where E1 (1) gave
    // 45 per m² of floor.
    imposta(e, {{"CATEGORIAZONA", "E2"}});
    impostaDati({{"LEGGIREGIONALI", true}, {"REGIONE", "Emilia Romagna"}});
    riga(h(), 9, 2000, 2000, 2000);
    const auto r = esegui();
    EXPECT_DOUBLE_EQ(trova(r, 20)->calcolato, 4500.0 / 400.0);
    ASSERT_NE(trova(r, 22), nullptr);
    // The hot water need is reported as the plain total, divided by neither area nor volume.
    EXPECT_DOUBLE_EQ(trova(r, 22)->calcolato, 2000.0);
}

TEST_F(Verifiche2015Test, MissingDataAndCalculationErrorsGiveTheErrorRows)
{
    // a second zone heated by no plant, terminals without power in the first, no volume
    progetto("EDIFICIO", {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 2"}, {"CATEGORIAZONA", "E1 (1)"}});
    db::Table i(lavoro, QStringLiteral("IMPIANTIPERZONA"));
    i.open();
    // SetUp adds a single plant record, so it is the current one after open() and needs no
    // locate().
    imposta(i, {{"POTENZATERMICA_PRG", 0.0}});
    impostaDati({{"VOLUMELORDO", 0.0}});
    const auto r = esegui();
    // The headline is at index 0 and the missing terminal power at 2. Each entry of the error list
    // then takes two rows, the message and its advice: 3 and 4 for the zone without a plant, 5 and
    // 6 for the volume.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].second.descrizione, QStringLiteral("IMPOSSIBILE EFFETTUARE CORRETTAMENTE I CALCOLI E LE VERIFICHE DI LEGGE"));
    EXPECT_EQ(r[2].second.descrizione, QStringLiteral("Specificare la potenza termica dei terminali di ciascuna zona termica. [zona: Zona 1]"));
    // This row blocks without a code, whereas entries of the error list show "CODICE." and their
    // number.
    EXPECT_EQ(r[2].second.esito, QStringLiteral("BLOCCANTE"));
    EXPECT_EQ(r[3].first, 4);
    EXPECT_EQ(r[3].second.descrizione, QStringLiteral("Non è stato associato nessun impianto alla zona termica [Zona 2]"));
    EXPECT_EQ(r[3].second.esito, QStringLiteral("CODICE.08"));
    // under it, of the same ORDINE: that it blocks and what to do
    EXPECT_EQ(r[4].first, 4);
    EXPECT_EQ(r[4].second.descrizione, QStringLiteral("    [08] BLOCCA I CALCOLI. Cosa fare: associare un impianto alla zona "
                                                      "(scheda IMPIANTI della zona), poi premere \"Calcola\"."));
    EXPECT_TRUE(r[4].second.esito.isEmpty());
    // the missing volume is an entry of the error list too: its code, a link, what to do
    EXPECT_EQ(r[5].first, 5);
    EXPECT_EQ(r[5].second.descrizione, QStringLiteral("Specificare il volume lordo dell'edificio (pagina \"Parametri e opzioni\")"));
    EXPECT_EQ(r[5].second.esito, QStringLiteral("CODICE.13"));
    EXPECT_EQ(r[6].second.descrizione, QStringLiteral("    [13] BLOCCA I CALCOLI. Cosa fare: inserire il dato o compilare la "
                                                      "tabella indicata, poi premere \"Calcola\"."));
    db::Table &errori = pratica->DBISAMTableERRORI;
    // IDERRORE repeats the ORDINE of the row that shows the entry, 4 and 5, so a row can be
    // matched with its record.
    errori.first();
    EXPECT_EQ(errori.field(QStringLiteral("IDERRORE")).asInteger(), 4);
    errori.next();
    EXPECT_EQ(errori.field(QStringLiteral("CODICERRORE")).asString(), QStringLiteral("13"));
    EXPECT_EQ(errori.field(QStringLiteral("IDERRORE")).asInteger(), 5);
    EXPECT_FALSE(finestra.colonneEsito);
    EXPECT_FALSE(finestra.uscitaGriglia);  // the error links stay clickable
}

TEST_F(Verifiche2015Test, HotWaterNeedWithoutAGenerator)
{
    riga(h(), 24, 800, 900, 900);  // hot water primary energy: hot water is present
    auto r = esegui();
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[2].second.descrizione, QStringLiteral("E' presente fabbisogno di energia termica utile per ACS ma non è "
                                                      "stato indicato nessun sistema di generazione"));
    // hot water made in the zones: one plant row keeps the mark
    const qint64 primo = progetto("EDIFICIO", {{"TIPO", 10}, {"ACS_LOCALEPERZONA", true}});
    const qint64 secondo = progetto("EDIFICIO", {{"TIPO", 10}, {"ACS_LOCALEPERZONA", true}});
    // With plants that make hot water in the zones, the same need no longer stops the run and the
    // hot water efficiency gets its row.
    r = esegui();
    ASSERT_NE(trova(r, 34), nullptr);
    EXPECT_EQ(trova(r, 1), nullptr);
    EXPECT_TRUE(finestra.uscitaGriglia);
    // Opened after the run, which changes the project itself: of the two marked plants the first
    // keeps ACS_LOCALEPERZONA and the second loses it.
    db::Table e(lavoro, QStringLiteral("EDIFICIO"));
    e.open();
    ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), primo));
    EXPECT_TRUE(e.field(QStringLiteral("ACS_LOCALEPERZONA")).asBool());
    ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), secondo));
    EXPECT_FALSE(e.field(QStringLiteral("ACS_LOCALEPERZONA")).asBool());
}

TEST_F(Verifiche2015Test, SummerMassRequirementByProvinceIrradiance)
{
    // The threshold lies between 25.05 and 25.06, and the higher of July and August counts: PA
    // passes on July alone, BA on August (26.0) despite a July of 20.0, and TO stays just below in
    // both months.
    archivio("DATIPROVINCE", {{"SIGLA", "PA"}, {"IRRADIAMENTOORIZLUG", 25.06}, {"IRRADIAMENTOORIZAGO", 24.0}});
    archivio("DATIPROVINCE", {{"SIGLA", "TO"}, {"IRRADIAMENTOORIZLUG", 25.05}, {"IRRADIAMENTOORIZAGO", 25.05}});
    archivio("DATIPROVINCE", {{"SIGLA", "BA"}, {"IRRADIAMENTOORIZLUG", 20.0}, {"IRRADIAMENTOORIZAGO", 26.0}});
    EXPECT_TRUE(MassaEstivaRichiesta(QStringLiteral("PA"), false));
    EXPECT_FALSE(MassaEstivaRichiesta(QStringLiteral("PA"), true));  // E6 or E8 zones: never
    EXPECT_FALSE(MassaEstivaRichiesta(QStringLiteral("TO"), false));
    EXPECT_TRUE(MassaEstivaRichiesta(QStringLiteral("BA"), false));
    // A province that isn't in the archive gives no requirement.
    EXPECT_FALSE(MassaEstivaRichiesta(QStringLiteral("XX"), false));
}

TEST_F(Verifiche2015Test, ZoneCategoriesAndProvinceDecideTheEnvelopeRows)
{
    // Replaces the real condensation check with one that gives a fixed verdict, so the test
    // depends only on whether the row appears.
    struct Condensa {
        static void Verifica(Pratica &, bool, QString &esito) { esito = QStringLiteral("VERIFICATA"); }
    };
    const VerificaCondensaProgetto precedente = ImpostaVerificaCondensa(&Condensa::Verifica);
    archivio("DATIPROVINCE", {{"SIGLA", "PA"}, {"IRRADIAMENTOORIZLUG", 26.0}});
    impostaDati({{"SIGLA", "PA"}});
    db::Table e(lavoro, QStringLiteral("EDIFICIO"));
    e.open();
    ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), zona));
    // Does the work of esegui() but lets the caller choose whether condensation is omitted, and
    // keeps only the envelope rows from 50 to 53.
    const auto righeInvolucro = [&](bool omettiCondensa) {
        rileggi();
        EseguiVerificheLegge2015(*pratica, finestra, h(), c(), l(), tr(), omettiCondensa, false);
        std::vector<int> r;
        db::Table t(db::Database::memory(), pratica->DBISAMTableVERIFICHELEGGE.tableName());
        t.open();
        for (t.first(); !t.eof(); t.next())
            if (const int o = int(t.field(QStringLiteral("ORDINE")).asInteger()); o >= 50 && o <= 53)
                r.push_back(o);
        return r;
    };
    EXPECT_EQ(righeInvolucro(false), (std::vector<int>{50, 52, 53}));
    EXPECT_EQ(righeInvolucro(true), (std::vector<int>{50, 52, 53})) << "omitted, the check keeps its row";
    // The province still asks for the summer mass, so the loss of row 52 is due to the category
    // alone.
    imposta(e, {{"CATEGORIAZONA", "E6 (1)"}});  // no summer requirement
    EXPECT_EQ(righeInvolucro(false), (std::vector<int>{50, 53}));
    // E8 drops the whole group, including the condensation row that was asked for.
    imposta(e, {{"CATEGORIAZONA", "E8"}});
    EXPECT_EQ(righeInvolucro(false), std::vector<int>{});
    // The installed check outlives the test, so the earlier one is put back to keep the fixed
    // verdict out of later tests.
    ImpostaVerificaCondensa(precedente);
}

TEST_F(Verifiche2015Test, PlantAndRenewableRowsOfAPlantRenovation)
{
    impostaDati({{"TIPOINTERVENTO", "15"}, {"RISTRUTTURAZIONERILEVANTE", true}, {"DATAAPPLICAZIONE", QDate(2018, 3, 1)}});
    progetto("GENERATORE", {{"TIPOGENERATORE", "CALDAIA"}, {"DESCRIZIONE", "Caldaia"}, {"POTENZANOMINALE", 24.0},
                            {"RENDIMENTOUTILE100", 95.0}});
    riga(h(), 280, 2000, 0, 0);  // EP,H,ren: 2000 of 5000 + 500
    riga(c(), 284, 1000, 0, 0);
    auto r = esegui();
    // The whole sequence is compared, so an extra, missing or misplaced row fails the test as
    // well.
    std::vector<int> ordini;
    for (const auto &[o, x] : r)
        ordini.push_back(o);
    // H'T's limit table is empty in these archives: its row and the note of what to fill
    EXPECT_EQ(ordini, (std::vector<int>{3, 7, 20, 21, 33, 35, 40, 40, 51, 53, 170, 180, 181, 182, 184}));
    EXPECT_EQ(trova(r, 40)->esito, QStringLiteral("non verificabile"));
    EXPECT_NEAR(trova(r, 180)->calcolato, 3000.0 / 5500.0 * 100.0, 0.005);  // stored to 2 decimals
    EXPECT_EQ(trova(r, 180)->esito, QStringLiteral("VERIFICATO"));
    // Heating alone: 2000 of 5000 is 40 %, kept as a hidden row beside the overall share of about
    // 54.55 %.
    EXPECT_DOUBLE_EQ(trova(r, 181)->calcolato, 40.0);
    EXPECT_FALSE(trova(r, 181)->visibile);
    EXPECT_EQ(trova(r, 3)->esito, QStringLiteral("VERIFICATO"));
}
