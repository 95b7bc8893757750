/*
 * Runs single passes of the energy calculation on a small test project and checks what they write
 * and what they leave behind. The fixture adds a building and one heated zone. Each test adjusts
 * the input tables, starts a pass with its own choice of columns and flags, then moves a result
 * table's cursor to a row and reads that row's fields. A test window takes part in the pass: it
 * records input locking and can run code in the middle of the calculation. Cursor position is
 * shared state, so a row must be located before its fields are read or edited.
 */
#include "calc/engine/pass/calcolo_energetico.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/results/righe_risultati.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/servizi_motore.h"
#include "platform/db/error.h"
#include "../progetto_motore.h"

#include <QVariantList>
#include <cmath>
#include <functional>

namespace {

class FinestraDiProva : public FinestraProgetto {
public:
    void CalcolaZonaNonRiscaldata() override
    {
        // A test that sets no hook leaves the function empty, and calling an empty std::function
        // would throw std::bad_function_call in the middle of the pass.
        if (allaZonaNonRiscaldata)
            allaZonaNonRiscaldata();
    }
    void BloccaInput(bool blocca) override { blocchi << blocca; }
    std::function<void()> allaZonaNonRiscaldata;
    // Grows with every lock and unlock and is not reset by a pass, so a test that checks it after
    // a second pass must clear it in between.
    QList<bool> blocchi;
};

class CalcoloEnergetico : public ProgettoMotore {
protected:
    void SetUp() override
    {
        ProgettoMotore::SetUp();
        // The limit of 1.5 follows the monthly method: 5400 kJ/K over 100 W/K is a time constant
        // of 15 h, so a = 1 + 15/15 = 2 and (a + 1)/a = 1.5. The gains ratio is 200/1000 = 0.2,
        // well under it, so no day of the legal season drops out.
        Aggiungi(edificio(), {{"TIPO", 0}, {"DESCRIZIONEBREVE", "Edificio"}, {"VOLUMENETTO", 300}});
        // Htr 100 W/K, γH,lim 1.5; 200 W of gains against 1000 W of losses at 10 °C outside: the
        // whole legal season of zone E, and no cooling.
        zona = Aggiungi(edificio(), {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 1"}, {"DISPERSIONETRASMISSIONE", 2500},
                                     {"CAPACITATERMICAZONA", 5400}, {"SUPERFICIENETTA", 100}, {"CONSIDERA_QINT", true},
                                     {"APPORTIINTERNI", 200}, {"TEMPERATURAINTERNA", 20}, {"DISPERSIONEVENTILAZIONE", 500}});
    }
    void TearDown() override
    {
        for (db::Table *t : Risultati()) {
            // The name is taken before the table is closed, and the table is closed before its
            // memory copy is removed under that name.
            const QString nome = t->tableName();
            t->close();
            CancellaMemoria(nome);
        }
        ProgettoMotore::TearDown();
    }

    // Both the clean-up and the check for disabled controls walk this list, so a result table
    // added to the pass belongs here too.
    std::vector<db::Table *> Risultati()
    {
        return {&pratica.DBISAMTableVERIFICHEMENSILI, &pratica.DBISAMTableVERIFICHEMENSILIRFC,
                &pratica.DBISAMTableVERIFICHEMENSILIILL, &pratica.DBISAMTableVERIFICHEMENSILITRA};
    }
    db::Table &h() { return pratica.DBISAMTableVERIFICHEMENSILI; }
    db::Table &c() { return pratica.DBISAMTableVERIFICHEMENSILIRFC; }

    // The suffix selects the columns written: empty for the real building, "_2015" for a reference
    // one. With primo true the results start afresh; with false the pass adds its columns to the
    // rows of the passes before it.
    bool Passaggio(const QString &suffisso, bool primo)
    {
        return EseguiCalcoloEnergetico(pratica, finestra, dati(), h(), pratica.DBISAMTableGENERATORE, c(),
                                       pratica.DBISAMTableTUBAZIONI, pratica.DBISAMTableVERIFICHEMENSILIILL,
                                       pratica.DBISAMTableVERIFICHEMENSILITRA, false, suffisso, primo, false, false);
    }
    // The id is a zone's key, or -2 for the whole building; plant -1 marks a row that belongs to
    // no single plant. On success the cursor stays on the row, which is what the field reads after
    // it rely on.
    static bool Trova(db::Table &t, qint64 id, int ordine)
    {
        return t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{id, ordine, -1});
    }
    // Reads the current row, so a successful Trova must come first. Index 0 is MESE1, the first
    // month of the table's own year and not January; with the suffix "_2015" it reads MESE1_2015.
    static GiorniMensili Giorni(db::Table &t, const QString &suffisso = {})
    {
        GiorniMensili g{};
        for (int k = 0; k < 12; ++k)
            g[k] = int(t.field(QStringLiteral("MESE%1").arg(k + 1) + suffisso).asDouble());
        return g;
    }
    QString TabellaPesi() const { return QStringLiteral("CALCOLOPESI_") + pratica.NomeComponente(); }
    bool TabellaPesiPresente() const { return db::Database::memory()->tableExists(TabellaPesi()); }
    // The weights work table stays between passes, but nothing of a pass is left in it.
    qint64 RighePesi() const { return TabellaPesiPresente() ? db::Database::memory()->rowCount(TabellaPesi()) : 0; }
    // What must hold after any pass, whether it returned or threw. It expects exactly one lock
    // followed by one unlock, hence one pass since the list of locks was last empty.
    void LasciatoInOrdine()
    {
        EXPECT_EQ(RighePesi(), 0);
        EXPECT_FALSE(CalcoloInCorso(pratica));
        // The lookup throws when no services are registered, so the exception shows that the pass
        // withdrew its own.
        EXPECT_THROW(ServiziMotoreRegistrati(), ErroreCalcolo);
        for (db::Table *t : Risultati())
            EXPECT_FALSE(t->controlsDisabled()) << t->tableName().toStdString();
        EXPECT_EQ(finestra.blocchi, (QList<bool>{true, false}));
    }

    FinestraDiProva finestra;
    qint64 zona = 0;
};

// 15 October to 15 April, counted from October: 17 + 30 + 31 + 31 + 28 + 31 + 15 = 183 days.
const GiorniMensili kLegaleE{17, 30, 31, 31, 28, 31, 15, 0, 0, 0, 0, 0};

TEST_F(CalcoloEnergetico, UnaZonaUnPassaggio)
{
    ASSERT_TRUE(Passaggio({}, true));
    LasciatoInOrdine();

    ASSERT_TRUE(Trova(h(), zona, -101));
    EXPECT_EQ(h().field("TIPOCALCOLO").asString(), "gg H");
    EXPECT_EQ(h().field("UNITAMISURA").asString(), "gg");
    EXPECT_EQ(h().field("NOMEMESE1").asString(), "OTT");
    EXPECT_EQ(h().field("MESIRISCALDAMENTO").asInteger(), 7);
    EXPECT_EQ(Giorni(h()), kLegaleE);
    EXPECT_DOUBLE_EQ(h().field("TOTALE").asDouble(), 183);
    // With a single zone the building's season is that zone's season.
    ASSERT_TRUE(Trova(h(), -2, -101));
    EXPECT_EQ(Giorni(h()), kLegaleE);
    // No cooling day: the empty cooling rows are gone.
    EXPECT_FALSE(Trova(c(), zona, -101));
    EXPECT_FALSE(Trova(c(), -2, -101));

    // The pass writes its day counts and dates into the project's row; without a new read the
    // fields could still show the old values.
    dati().refresh();
    EXPECT_EQ(dati().field("GGRISCALDAMENTO").asInteger(), 183);
    EXPECT_EQ(dati().field("GGRAFFRESCAMENTO").asInteger(), 0);
    EXPECT_DOUBLE_EQ(dati().field("GLASER_TEMPEXT_OTT").asDouble(), 10);  // the working copy is undone
    const QDate inizio = dati().field("DATAINIZIORSC").asDate();
    EXPECT_EQ(inizio.month(), 10);
    EXPECT_EQ(inizio.day(), 15);
    EXPECT_EQ(errori().recordCount(), 0);

    // The grids show every number, and nothing for a total of 0.
    ASSERT_TRUE(Trova(h(), -2, -101));
    EXPECT_EQ(h().field("MESE8").displayText(), "0,00");
    EXPECT_EQ(h().field("TOTALE").displayText(), "183,00");
    ScriviRigaRisultatiMensili(h(), -1, 5, 7, "x", "y", "MJ", MesiCalendario(), Mensili{}, 0, false, true, 1, {}, false,
                               -1, false);
    EXPECT_EQ(h().field("TOTALE").displayText(), "");
}

// The diagnosis reads its season dates from its own data table, and days of plant shutdown are
// taken off the month they fall in.
TEST_F(CalcoloEnergetico, PassaggioDiDiagnosi)
{
    db::Table &d = pratica.DBISAMTableDATI_DGN;
    Valori v{{"ZONACLIMA", "E"}, {"TEMPERATURA", -5}, {"DDINI_RSC", QDateTime(QDate(2023, 10, 15), QTime())},
             {"DDFIN_RSC", QDateTime(QDate(2024, 4, 15), QTime())}, {"DDINI_RFC", QDateTime(QDate(2024, 6, 1), QTime())},
             {"DDFIN_RFC", QDateTime(QDate(2024, 8, 31), QTime())}};
    Aggiungi(d, v);
    db::Table esclusioni(database, QStringLiteral("GGESCLUSIONEIMPIANTI_DGN"));
    esclusioni.open();
    Aggiungi(esclusioni, {{"SERVIZIO", "RSC"}, {"DIC", 10}});
    ASSERT_TRUE(EseguiCalcoloEnergetico(pratica, finestra, d, h(), pratica.DBISAMTableGENERATORE, c(),
                                        pratica.DBISAMTableTUBAZIONI, pratica.DBISAMTableVERIFICHEMENSILIILL,
                                        pratica.DBISAMTableVERIFICHEMENSILITRA, false, {}, true, false, true));
    ASSERT_TRUE(Trova(h(), zona, -101));
    // December, in third place, loses the 10 excluded days: 31 - 10 = 21, and the season 183 - 10
    // = 173. February counts 28 days although the dates given run through 2024.
    EXPECT_EQ(Giorni(h()), (GiorniMensili{17, 30, 21, 31, 28, 31, 15, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(Trova(c(), zona, -101));
    // The cooling table's year starts in June, so the same column number means a different month
    // than in the heating table. June to August gives 30 + 31 + 31 = 92 days.
    EXPECT_EQ(c().field("NOMEMESE1").asString(), "GIU");
    EXPECT_EQ(Giorni(c()), (GiorniMensili{30, 31, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    d.refresh();
    EXPECT_EQ(d.field("GGRISCALDAMENTO").asInteger(), 173);
    EXPECT_EQ(d.field("GGRAFFRESCAMENTO").asInteger(), 92);
}

TEST_F(CalcoloEnergetico, PassaggioDiRiferimentoPoiEdificioReale)
{
    // Emptied first, so that a date found after the reference pass could come from that pass
    // alone.
    Imposta(dati(), {{"DATAINIZIORSC", QVariant()}});
    ASSERT_TRUE(Passaggio(QStringLiteral("_2015"), true));
    dati().refresh();
    EXPECT_TRUE(dati().field("DATAINIZIORSC").isNull());  // season dates: real building only
    ASSERT_TRUE(Passaggio({}, false));
    ASSERT_TRUE(Trova(h(), zona, -101));
    int righeGiorni = 0;  // one season-days row of the zone and one of the building, shared by the passes
    for (h().first(); !h().eof(); h().next())
        righeGiorni += h().field("ORDINE").asInteger() == -101;
    EXPECT_EQ(righeGiorni, 2);
    // The counting loop left the cursor past the last row, so the zone's row has to be located
    // again.
    ASSERT_TRUE(Trova(h(), zona, -101));
    EXPECT_EQ(Giorni(h(), "_2015"), kLegaleE);
    EXPECT_EQ(Giorni(h()), kLegaleE);
}

TEST_F(CalcoloEnergetico, PerditeDiAccumuloDegliImpianti)
{
    // 2 W/K of tank at 60 °C in 20 °C surroundings: 80 W.
    const qint64 impianto = Aggiungi(edificio(), {{"TIPO", 10}, {"ACCUMULATORERSC", true}, {"ACCUMULATORERSCKBOLL", 2},
                                                  {"RSCTEMPERATURACALDA", 60}});
    // Energy in MJ, rounded to two decimals like the stored value. For 17 days: 80 W × 17 × 86400
    // s / 1e6 = 117.50 MJ, which the checks divide by 3.6 to get 32.64 kWh; the tolerance of 0.006
    // covers the rounding of that result.
    auto perdita = [](int giorni) { return std::round(80.0 * giorni * 86400 / 1e6 * 100) / 100; };
    auto riga = [&](int ordine) {
        return h().locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{-2, ordine, impianto});
    };
    ASSERT_TRUE(Passaggio({}, true));
    ASSERT_TRUE(riga(-6));
    EXPECT_EQ(h().field("TIPOCALCOLO").asString(), "QH,l,a");
    // Converted into kWh at the end of the pass, over the heating days (17 in October).
    EXPECT_NEAR(h().field("MESE1").asDouble(), perdita(17) / 3.6, 0.006);
    EXPECT_NEAR(h().field("MESE7").asDouble(), perdita(15) / 3.6, 0.006);
    // May has no heating day, so the tank loses nothing to the heating service.
    EXPECT_DOUBLE_EQ(h().field("MESE8").asDouble(), 0);
    EXPECT_FALSE(riga(-7));  // no hot-water tank: an empty row, deleted
    EXPECT_FALSE(riga(33));  // nothing returned to the heated space

    // A combined tank counts the whole months.
    edificio().locate("IDUNICO", impianto);
    // Changes the row under the cursor, which is why the plant is located just before.
    Imposta(edificio(), {{"ACCUMULATORECOMBINATO", true}});
    ASSERT_TRUE(Passaggio({}, true));
    ASSERT_TRUE(riga(-6));
    // October now counts 31 days instead of 17: 214.27 MJ, or 59.52 kWh. The twelfth month is
    // September, with 30.
    EXPECT_NEAR(h().field("MESE1").asDouble(), perdita(31) / 3.6, 0.006);
    EXPECT_NEAR(h().field("MESE12").asDouble(), perdita(30) / 3.6, 0.006);

    // None in a reference pass.
    ASSERT_TRUE(Passaggio(QStringLiteral("_2015"), true));
    // This pass starts a new run, so the row written by the previous one must be gone as well.
    EXPECT_FALSE(riga(-6));
}

// The plant's hot-water steps run when any of its links has hot water, here the first of two.
TEST_F(CalcoloEnergetico, AcquaCaldaDellImpiantoDaQualsiasiCollegamento)
{
    edificio().locate("IDUNICO", zona);
    Imposta(edificio(), {{"ZONACONACS", true}, {"DESTINAZIONEZONA", "1"}, {"ACSTEMPERATURACALDA", 40}});
    const qint64 seconda = Aggiungi(edificio(), {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 2"}, {"TEMPERATURAINTERNA", 20},
                                                 {"DISPERSIONETRASMISSIONE", 2500}, {"CAPACITATERMICAZONA", 5400}});
    const qint64 impianto = Aggiungi(edificio(), {{"TIPO", 10}, {"ACSCONRICIRCOLO", true}, {"POMPASEMPREACCESA_ACS", 1},
                                                  {"ACSENERGIAPOMPE", 100}});
    db::Table legami(database, QStringLiteral("IMPIANTIPERZONA"));
    legami.open();
    Aggiungi(legami, {{"IDZONA", zona}, {"IDIMPIANTO", impianto}, {"ACS", true}});
    // The link without hot water comes last on purpose of the case: code that kept just the last
    // link's flag would skip the plant's hot-water steps.
    Aggiungi(legami, {{"IDZONA", seconda}, {"IDIMPIANTO", impianto}, {"ACS", false}});
    ASSERT_TRUE(Passaggio({}, true));
    EXPECT_TRUE(h().locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{zona, 22, impianto}));
    ASSERT_TRUE(h().locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{-2, 23, impianto}));
    // 100 W over January's 31 days, in kWh at the end of the pass.
    const int gennaio = h().field("NOMEMESE4").asString() == "GEN" ? 4 : 0;
    // The heating table's year starts in October, which puts January fourth; the check below reads
    // that fixed column. The pump runs without pause, so 0.1 kW × 24 h × 31 = 74.4 kWh.
    ASSERT_EQ(gennaio, 4);
    EXPECT_NEAR(h().field("MESE4").asDouble(), 100 * 86400.0 * 31 / 1e6 / 3.6, 0.006);
    ASSERT_TRUE(Trova(h(), zona, 9));
    EXPECT_GT(h().field("TOTALE").asDouble(), 0);
}

// The outdoor design temperature equals the zone's 20 °C, so the 2500 W of losses would be divided
// by a difference of 0 K. The pass must report this in the error list instead of failing.
TEST_F(CalcoloEnergetico, TemperaturaDiProgettoDi20GradiVaNegliErrori)
{
    Imposta(dati(), {{"TEMPERATURA", 20}});
    ASSERT_TRUE(Passaggio({}, true));
    LasciatoInOrdine();
    ASSERT_EQ(errori().recordCount(), 1);
    errori().first();
    EXPECT_TRUE(errori().field("DESCRIZIONE").asString().contains("Zona 1"));
    EXPECT_EQ(errori().field("IDRECORD").asInteger(), zona);
    // The zone keeps the legal season and the pass goes on.
    ASSERT_TRUE(Trova(h(), zona, -101));
    EXPECT_EQ(Giorni(h()), kLegaleE);
}

TEST_F(CalcoloEnergetico, ErroreDelDatabaseANessunaTraccia)
{
    // An unheated zone makes the pass call the window's hook, the point where this test breaks in.
    Aggiungi(edificio(), {{"TIPO", 9}, {"ZONANONRISCALDATA", true}, {"TIPOVALUTAZIONE", 1}});
    // A filter set by the caller, which the pass replaces while it works and must put back even
    // when an exception ends it.
    edificio().setFilter(QStringLiteral("TIPO<>5"));
    edificio().setFiltered(true);
    bool rifiutato = false, durante = false;
    finestra.allaZonaNonRiscaldata = [&] {
        // Records that the work table, the running mark, the disabled controls and the pass's own
        // filter are really there at this moment; otherwise finding them gone afterwards would
        // prove nothing.
        durante = TabellaPesiPresente() && CalcoloInCorso(pratica) && h().controlsDisabled()
            && edificio().filter() == QLatin1String("TIPO=9");
        // The refused start must not lock or unlock the window either: the list of locks is later
        // expected to hold the outer pass's pair alone.
        rifiutato = !Passaggio({}, true);  // a second start while one runs
        throw db::Error(QStringLiteral("Errore di prova"), db::Error::Kind::Sql);
    };
    EXPECT_THROW(Passaggio({}, true), db::Error);
    EXPECT_TRUE(durante);
    EXPECT_TRUE(rifiutato);
    LasciatoInOrdine();
    EXPECT_EQ(edificio().filter(), "TIPO<>5");
    EXPECT_TRUE(edificio().filtered());
    EXPECT_EQ(RighePesi(), 0);

    // The next run starts clean.
    finestra.allaZonaNonRiscaldata = {};
    // The failed pass already left its pair in the list, and the check below expects a single one.
    finestra.blocchi.clear();
    edificio().setFiltered(false);
    ASSERT_TRUE(Passaggio({}, true));
    LasciatoInOrdine();
}

// The plant loop reaches the photovoltaic step (here without climate data, so it lists why),
// except in the standard reference pass.
TEST_F(CalcoloEnergetico, IlFotovoltaicoTranneNelPassaggioDiRiferimentoStandard)
{
    const qint64 impianto = Aggiungi(edificio(), {{"TIPO", 10}, {"DESCRIZIONEBREVE", "Impianto"}});
    db::Table legami(database, QStringLiteral("IMPIANTIPERZONA"));
    legami.open();
    Aggiungi(legami, {{"IDZONA", zona}, {"IDIMPIANTO", impianto}, {"RSC", true}});
    Aggiungi(pratica.DBISAMTableGENERATORE, {{"IDIMPIANTO", impianto}, {"TIPOGENERATORE", "FOTOVOLTAICO"}});
    // Needed because the fixture's own helper fixes the standard-reference flag at false.
    const auto passaggio = [&](const QString &suffisso, bool primo, bool riferimentoStandard) {
        return EseguiCalcoloEnergetico(pratica, finestra, dati(), h(), pratica.DBISAMTableGENERATORE, c(),
                                       pratica.DBISAMTableTUBAZIONI, pratica.DBISAMTableVERIFICHEMENSILIILL,
                                       pratica.DBISAMTableVERIFICHEMENSILITRA, false, suffisso, primo,
                                       riferimentoStandard, false);
    };
    ASSERT_TRUE(passaggio(QStringLiteral("_2021"), true, true));
    EXPECT_EQ(errori().recordCount(), 0);
    // Continues the same run with the real building. The list was empty after the reference pass,
    // so the one error comes from here.
    ASSERT_TRUE(passaggio({}, false, false));
    ASSERT_EQ(errori().recordCount(), 1);
    errori().first();
    EXPECT_TRUE(errori().field("DESCRIZIONE").asString().contains("fotovoltaici"));
    // The error points to the plant, not to the photovoltaic generator's row.
    EXPECT_EQ(errori().field("IDRECORD").asInteger(), impianto);
    EXPECT_FALSE(pratica.DBISAMTableGENERATORE.filtered());
}

} // namespace
