/*
 * Tests the cooling chain of a plant: the efficiency tables, the need taken by each link, the
 * losses, the generation coefficient, the auxiliaries and the energy supplied. Heat moves through
 * numbered rows, from the residual need in 32 to the link's need in 11, the losses in 13 to 17,
 * the heat asked of generation in 19, the coefficient in 21 and the electricity and primary energy
 * after it. Needs are in MJ and the losses in kWh, hence the many factors of 3.6. The losses must
 * run before generation, which starts from row 19. Only June has a need, with 30 days or 720
 * hours.
 */
#include "calc/engine/plants/raffrescamento_impianto.h"

#include "calc/engine/results/riferimento_edificio.h"
#include "calc/routines/base/errore_calcolo.h"
#include "../passo_impianto.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"

#include <QDir>

namespace {

// The shared archives a chiller reads: appendix C coefficients of 1 for machine kind 1, so that
// the generation coefficient is the part-load EER itself, and the reference chiller's 2.5.
class Raffrescamento : public PassoImpianto {
protected:
    void SetUp() override
    {
        PassoImpianto::SetUp();
        // The settings are global to the process. They are saved before the archive path is
        // pointed at the temporary folder, so that TearDown can restore them and later tests do
        // not look for archives in a folder that is gone.
        precedenti = os::programSettings();
        os::ProgramSettings impostazioni = precedenti;
        impostazioni.SystemPath2015 = radice.path();
        os::setProgramSettings(impostazioni);
        const QString cartella = schema::PercorsoArchivi(radice.path());
        QDir().mkpath(cartella);
        archivi = db::Database::openFolder(cartella, db::Database::Mode::Create);

        std::vector<db::FieldDef> campi{{QStringLiteral("TIPOMACCHINA"), db::FieldType::Integer, 0, {}},
                                        {QStringLiteral("FATTORECARICO"), db::FieldType::Integer, 0, {}},
                                        {QStringLiteral("TEMPERATURARIF"), db::FieldType::Float, 0, {}}};
        for (int c = 1; c <= 7; ++c)
            campi.push_back({QStringLiteral("COLONNA%1").arg(c), db::FieldType::Float, 0, {}});
        archivi->createTable(QStringLiteral("113003AppendiceC"), campi);
        db::Table appendice(archivi, QStringLiteral("113003AppendiceC"));
        appendice.open();
        for (int carico : {25, 50, 75, 100}) {
            Valori v{{"TIPOMACCHINA", 1}, {"FATTORECARICO", carico}, {"TEMPERATURARIF", 7}};
            for (const char *c : {"COLONNA1", "COLONNA2", "COLONNA3", "COLONNA4", "COLONNA5", "COLONNA6", "COLONNA7"})
                v.emplace_back(c, 1.0);
            Aggiungi(appendice, v);
        }
        schema::CreaTabellaArchivio(cartella, QStringLiteral("EtaGn_EdRef"));
        db::Table riferimento(archivi, QStringLiteral("EtaGn_EdRef"));
        riferimento.open();
        // The chiller's own figures start at 3, so a result of 2.5 proves that the reference
        // machine was used.
        Aggiungi(riferimento, {{"TIPOGENERATORE", 7}, {"C", 2.5}, {"H", 1}, {"W", 1}});
    }
    void TearDown() override
    {
        os::setProgramSettings(precedenti);
        PassoImpianto::TearDown();
    }

    // A chiller's data on a zone or plant record: electric, 10 kW, EER 3 at full load.
    static Valori Refrigeratore(const Valori &altri = {})
    {
        // The caller's values are appended after the defaults and the later entry for a field
        // wins. The test of the missing EER depends on this: its EER3_RFC of 0 has to replace the
        // 3.8 given here.
        Valori v{{"TIPOMACCHINA_RFC", 1}, {"POTENZANOMINALE_RFC", 10}, {"EER1_RFC", 3.0}, {"EER2_RFC", 3.4},
                 {"EER3_RFC", 3.8}, {"EER4_RFC", 4.0}, {"VETTOREENERGETICO_RFC", 1}, {"TEMPERATURAINTERNA_RFC", 26}};
        v.insert(v.end(), altri.begin(), altri.end());
        return v;
    }
    // A zone with cooling whose residual need in June is `residuo` MJ, and its days in June.
    qint64 ZonaRaffrescata(double residuo, const Valori &altri = {})
    {
        Valori v{{"ZONACONRFC", true}};
        v.insert(v.end(), altri.begin(), altri.end());
        const qint64 id = Zona(v);
        GiorniRaffrescamento(id, stato->GiorniC);
        RigaRfc(id, 32, -1, Giugno(residuo));
        return id;
    }
    void Catena(db::Table &dati, qint64 stagione)
    {
        // Generation reads the heat that the loss steps leave in row 19, so swapping the two calls
        // would work on a missing or old figure.
        CalcolaPerditeCatenaRaffrescamento(*stato, dati, stagione);
        CalcolaGenerazioneCatenaRaffrescamento(*stato, dati, stagione);
    }
    double Giu(qint64 id, int ordine, qint64 impianto) { return Mesi(*stato->RisultatiC, id, ordine, impianto)[kGiugno]; }
    bool TrovaC(qint64 id, int ordine, qint64 impianto) { return Trova(*stato->RisultatiC, id, ordine, impianto); }
    static EseguiPassoCalcolo Diretto()
    {
        // The step runs without a catch, so an error thrown inside it fails the test instead of
        // being collected.
        return [](qint64, const std::function<void()> &passo) { passo(); };
    }

    // Members are destroyed in reverse order: the database handle declared after this folder goes
    // first, and then the folder is deleted.
    QTemporaryDir radice;
    db::DatabasePtr archivi;
    os::ProgramSettings precedenti;
};

TEST(TabelleRaffrescamento, RendimentiDiEmissioneRegolazioneEDistribuzione)
{
    // Kinds outside 1 to 6 give 1, which means no loss.
    const std::pair<int, double> emissione[] = {{1, 0.98}, {2, 0.97}, {3, 0.97}, {4, 0.97},
                                                {5, 0.97}, {6, 0.98}, {0, 1},    {7, 1}};
    for (const auto &[tipo, eta] : emissione)
        EXPECT_DOUBLE_EQ(LeggiRendimentoEmissioneRaffrescamento(tipo), eta) << tipo;

    struct Regolazione {
        int sistema, regolatore;
        double eta;
    } regolazione[] = {{1, 1, 0.84}, {1, 2, 0.90}, {1, 3, 0.90}, {2, 1, 0.93}, {2, 2, 0.97}, {2, 3, 0.95},
                       {3, 1, 0.94}, {3, 2, 0.98}, {3, 3, 0.96}, {0, 2, 0.98}, {3, 0, 1},    {1, 4, 1}};
    // An unknown system with a known regulator reads the values of system 3, as 0 with 2 gives
    // 0.98, while an unknown regulator gives 1 for any system tried here.
    for (const Regolazione &r : regolazione)
        EXPECT_DOUBLE_EQ(LeggiRendimentoRegolazioneRaffrescamento(r.sistema, r.regolatore), r.eta)
            << r.sistema << " " << r.regolatore;

    struct Rete {
        int tipo, piani;
        double eta;
    } rete[] = {{2, 1, 0.975}, {2, 2, 0.98}, {2, 3, 0.985}, {2, 4, 0.99}, {2, 5, 0.99}, {2, 7, 0.99}, {2, 0, 0.99},
                {3, 1, 0.98},  {3, 3, 0.98}, {3, 4, 0.99},  {3, 9, 0.99}, {1, 1, 1},    {0, 3, 1},    {4, 2, 1}};
    // For network 2 the efficiency rises by 0.005 a floor up to 0.99 at four floors, and a count
    // of 0 also gives 0.99. Network 3 has a single step, between three and four floors. Other
    // kinds give 1.
    for (const Rete &r : rete)
        EXPECT_DOUBLE_EQ(LeggiRendimentoDistribuzioneRaffrescamento(r.tipo, r.piani), r.eta) << r.tipo << " " << r.piani;
}

TEST_F(Raffrescamento, IlLegameTieneAlPiuLaPotenzaDeiTerminali)
{
    struct Caso {
        int tipoGenerazione;
        double potenze[2];
        int legami;
        double presi[2], residui[2];
    } casi[] = {
        // 5 kW over June's 30 days: 12960 MJ; the second link takes the rest.
        {2, {5, 10}, 2, {12960, 7040}, {7040, 0}},
        {2, {5, 2}, 2, {12960, 2 * 3.6 * 720}, {7040, 7040 - 2 * 3.6 * 720}},
        {2, {5, 0}, 1, {20000, 0}, {0, 0}},       // one link: the whole residual
        {3, {5, 10}, 2, {20000, 0}, {0, 0}},      // generation per zone: no limit
    };
    for (const Caso &c : casi) {
        Ricomincia();
        const qint64 zona = ZonaRaffrescata(20000);
        qint64 impianti[2];
        // All links are written before the first one is computed, because the power limit depends
        // on how many links the zone has. In the second case 2 kW give 2 × 3.6 × 720 = 5184 MJ,
        // and 1856 of the 7040 stay unserved.
        for (int i = 0; i < c.legami; ++i) {
            impianti[i] = Impianto({{"TIPOGENERAZIONERFC", c.tipoGenerazione}});
            Legame(zona, impianti[i], {{"POTENZATERMICA_PRG", c.potenze[i]}, {"RFC", true}});
        }
        for (int i = 0; i < c.legami; ++i) {
            SuLegame(zona, impianti[i]);
            CalcolaFabbisognoRaffrescamentoLink(*stato);
            EXPECT_NEAR(Giu(zona, 11, impianti[i]), c.presi[i], 0.02) << c.tipoGenerazione << " " << i;
            EXPECT_NEAR(Giu(-2, 11, impianti[i]), c.presi[i], 0.02);
            EXPECT_NEAR(Giu(zona, 32, -1), c.residui[i], 0.02);
        }
    }
}

TEST_F(Raffrescamento, PerditeDiEmissioneRegolazioneERete)
{
    // Ducted air outlets, single-room control On-Off, ring network on one floor, on 3600 MJ.
    const qint64 impianto = Impianto({{"TIPOGENERAZIONERFC", 3}});
    const qint64 zona = ZonaRaffrescata(0, {{"TIPOEMISSIONERFC", 4}, {"SISTEMAREGOLAZIONERFC", 3},
                                            {"TIPOREGOLAZIONERFC", 1}, {"TIPOQLDWRFC", 2}, {"NUMEROPIANIQLDW", 1}});
    Legame(zona, impianto, {{"RFC", true}});
    SuLegame(zona, impianto);
    RigaRfc(zona, 11, impianto, Giugno(3600));
    CalcolaPerditeCatenaRaffrescamento(*stato, stato->TabZone, zona);
    // 3600 MJ are 1000 kWh. Each loss is taken on the heat plus the losses before it: 30.93 on
    // 1000, 65.80 on 1030.93 and 28.12 on 1096.73, which makes 1124.85 kWh asked of generation.
    const double e = 0.03 / 0.97 * 1000, g = 0.06 / 0.94 * (1000 + e), w = 0.025 / 0.975 * (1000 + e + g);
    EXPECT_NEAR(Giu(zona, 13, -1), 30.93, 0.005);
    EXPECT_NEAR(Giu(zona, 14, -1), 65.80, 0.005);
    EXPECT_NEAR(Giu(zona, 16, -1), 28.12, 0.005);
    EXPECT_NEAR(Giu(zona, 15, -1), 0, 1e-12);  // no ducts
    EXPECT_FALSE(TrovaC(zona, 17, -1));        // no storage
    EXPECT_NEAR(Giu(zona, 19, -1), 1000 + e + g + w, 0.02);

    // The zone row is replaced, the link and plant rows add up the calls.
    CalcolaPerditeCatenaRaffrescamento(*stato, stato->TabZone, zona);
    // Running a loss step again on the same link therefore doubles the link and plant rows but not
    // the zone's, so each link must go through the chain once in a pass.
    EXPECT_NEAR(Giu(zona, 13, -1), e, 0.02);
    EXPECT_NEAR(Giu(zona, 13, impianto), 2 * e, 0.02);
    EXPECT_NEAR(Giu(-2, 13, impianto), 2 * e, 0.02);
    EXPECT_EQ(stato->RisultatiC->field("UNITAMISURA").asString(), "kWh");

    struct Rete {
        int tipo, piani;
        double eta;
    } reti[] = {{2, 7, 0.99}, {1, 1, 1}, {3, 2, 0.98}};
    for (const Rete &r : reti) {
        Imposta(stato->TabZone, {{"TIPOQLDWRFC", r.tipo}, {"NUMEROPIANIQLDW", r.piani}});
        CalcolaPerditeReteAccumuloRaffrescamento(*stato, stato->TabZone, zona);
        // The link's rows already hold two calls, so the network serves 1000 + 61.86 + 131.60 =
        // 1193.46 kWh. With seven floors it loses 0.01 / 0.99 of that, 12.06 kWh. The zone's row
        // can be compared at each turn because it is replaced.
        const double servita = 1000 + Giu(zona, 13, impianto) + Giu(zona, 14, impianto);  // the link's rows
        EXPECT_NEAR(Giu(zona, 16, -1), (1 - r.eta) / r.eta * servita, 0.02) << r.tipo << " " << r.piani;
    }

    // A regulator kind 0 loses nothing; a chilled-water tank of 2 m², 5 cm of insulation.
    Imposta(stato->TabZone, {{"TIPOREGOLAZIONERFC", 0}, {"ACCUMULATORERFC", true}, {"ACCUMULATORERFCSUPERFICIE", 2},
                             {"ACCUMULATORERFCISOLANTE", 0.05}, {"ACCUMULATORERFCCONDUTTIVITA", 0.04},
                             {"RFC_TMEDIA_ACCUMULO", 7}, {"RFCTEMPERATURAAMBIENTEACC", 27}});
    CalcolaPerditeRegolazioneRaffrescamento(*stato, stato->TabZone);
    EXPECT_NEAR(Giu(zona, 14, -1), 0, 1e-12);
    CalcolaPerditeReteAccumuloRaffrescamento(*stato, stato->TabZone, zona);
    // Area over thickness times conductivity is 2 / 0.05 × 0.04 = 1.6 W/K; over 27 − 7 = 20 K and
    // 720 hours the tank gains 23.04 kWh.
    EXPECT_NEAR(Giu(zona, 17, -1), 2 / 0.05 * 20 * 720 * 0.04 / 1000, 0.02);
}

TEST_F(Raffrescamento, TabellaDellAppendiceCVuotaCalcolaELoSegnala)
{
    // The archives ship the table of the standard empty: the EER goes uncorrected and the error
    // list names the table and the rows to fill, once for the machine.
    db::Table appendice(archivi, QStringLiteral("113003AppendiceC"));
    appendice.open();
    while (!appendice.eof())
        appendice.remove();
    const qint64 impianto = Impianto({{"TIPOGENERAZIONERFC", 3}});
    const qint64 zona = ZonaRaffrescata(0, Refrigeratore({{"DESCRIZIONEBREVE", "Piano terra"}}));
    Legame(zona, impianto, {{"RFC", true}});
    SuLegame(zona, impianto);
    // 3600 × 1.2 = 4320 kWh over 720 hours at 10 kW is a load factor of 0.6. Between 3.4 at 75 %
    // and 3.8 at 50 % the EER is 3.64, and row 21 stores it as a percentage, 364.
    RigaRfc(zona, 19, impianto, Giugno(3600 * 1.2));  // 0.6 of full load: loads 50 and 75
    CalcolaCoefficienteGenerazioneRaffrescamento(*stato, stato->TabZone, zona);
    EXPECT_NEAR(Giu(zona, 21, -1), 100 * (3.4 + (3.8 - 3.4) * 0.15 / 0.25), 0.02);
    // Several loads are missing but they are gathered in one message, filed under the zone that
    // holds the machine's data.
    ASSERT_EQ(errori().recordCount(), 1);
    errori().first();
    const QString testo = errori().field("DESCRIZIONE").asString();
    EXPECT_TRUE(testo.contains("\"113003AppendiceC\"")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("macchina di tipo 1 ai carichi 50%, 75%, 100%")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("[Piano terra]")) << testo.toStdString();
    EXPECT_TRUE(testo.endsWith("Compilare la tabella negli archivi condivisi.")) << testo.toStdString();
    EXPECT_EQ(errori().field("IDRECORD").asInteger(), zona);
}

TEST_F(Raffrescamento, EERMancantiSegnalatiUnaVolta)
{
    const qint64 impianto = Impianto({{"TIPOGENERAZIONERFC", 3}});
    const qint64 zona = ZonaRaffrescata(0, Refrigeratore({{"EER3_RFC", 0}, {"DESCRIZIONEBREVE", "Piano terra"}}));
    Legame(zona, impianto, {{"RFC", true}});
    SuLegame(zona, impianto);
    // 7200 kWh out of generation in June: full load of 10 kW, EER 3.
    RigaRfc(zona, 19, impianto, Giugno(7200));
    // The second call checks two rules at once: the same machine is not listed twice, and the
    // coefficient in the plant's row is replaced, since adding two calls would give 600.
    for (int volta = 0; volta < 2; ++volta)
        CalcolaCoefficienteGenerazioneRaffrescamento(*stato, stato->TabZone, zona);
    ASSERT_EQ(errori().recordCount(), 1);
    errori().first();
    EXPECT_EQ(errori().field("DESCRIZIONE").asString(),
              "Non sono stati indicati i coefficienti di prestazione EER alle varie percentuali per l'impianto  "
              "[Piano terra]");
    EXPECT_EQ(errori().field("CODICERRORE").asString(), "09");
    EXPECT_EQ(errori().field("IDRECORD").asInteger(), zona);
    EXPECT_NEAR(Giu(zona, 21, -1), 300, 0.02);
    EXPECT_NEAR(Giu(-2, 21, impianto), 300, 0.02);  // replaced, not added
    // A coefficient has no meaning as a sum over the months, so the annual total stays at zero.
    EXPECT_DOUBLE_EQ(Totale(*stato->RisultatiC, zona, 21, impianto), 0);

    // Half load interpolates between the rated points; a chiller with all four adds no error.
    Imposta(stato->TabZone, {{"EER3_RFC", 3.8}});
    // A load factor of 0.6 needs the 50 % point that was missing before. The error count below
    // stays at 1: the earlier entry is kept and no new one is added.
    RigaRfc(zona, 19, impianto, Giugno(3600 * 1.2));
    CalcolaCoefficienteGenerazioneRaffrescamento(*stato, stato->TabZone, zona);
    EXPECT_NEAR(Giu(zona, 21, -1), 100 * (3.4 + (3.8 - 3.4) * (0.6 - 0.75) / (0.5 - 0.75)), 0.02);
    EXPECT_EQ(errori().recordCount(), 1);
}

TEST_F(Raffrescamento, ElettricitaEPrimariaDelRefrigeratore)
{
    // 1 kW of generation auxiliaries and 100 W of emitter auxiliaries on the plant.
    const qint64 impianto = Impianto({{"TIPOGENERAZIONERFC", 3}, {"W_AUX_GENERAZIONE_RFC", 1000},
                                      {"W_AUX_EMISSIONE_RFC", 100}});
    const qint64 zona = ZonaRaffrescata(0, Refrigeratore());
    Legame(zona, impianto, {{"RFC", true}});
    SuLegame(zona, impianto);
    // The link's and the plant's need are both seeded by hand because the step that writes them is
    // not run here. No emitter, regulation or network kind is given, so the 3600 kWh reach
    // generation without losses.
    RigaRfc(zona, 11, impianto, Giugno(3.6 * 3600));  // 3600 kWh: load factor 0.5, EER 3.8
    RigaRfc(-2, 11, impianto, Giugno(3.6 * 3600));
    Catena(stato->TabZone, zona);

    const double o = 3600, eta = 3.8, fc = o / (720 * 10);
    // Generation auxiliaries follow the load factor and emitter auxiliaries run at full power:
    // (0.5 + 0.1) kW × 720 h = 432 kWh, or 1555.2 MJ.
    const double ausiliari = (1 * fc + 0.1) * 720 * 3.6, emissione = 0.1 * 720 * 3.6;  // MJ
    EXPECT_NEAR(Giu(zona, 21, -1), 380, 0.02);
    EXPECT_NEAR(Giu(zona, 22, -1), ausiliari, 0.02);
    EXPECT_NEAR(Giu(zona, -24, -1), emissione, 0.02);
    // of which the generation's 1 kW at the load factor, on the zone, the link and the plant
    EXPECT_NEAR(Giu(zona, -25, -1), 1 * fc * 720 * 3.6, 0.02);
    EXPECT_NEAR(Giu(zona, -25, impianto), 1 * fc * 720 * 3.6, 0.02);
    EXPECT_NEAR(Giu(-2, -25, impianto), 1 * fc * 720 * 3.6, 0.02);
    EXPECT_NEAR(Giu(zona, 31, -1), o / eta, 0.02);
    // The chiller draws 3600 / 3.8 = 947.37 kWh. With the 432 of the auxiliaries this makes
    // 1379.37 kWh of electricity, and 1.95 times that is 2689.77 kWh of primary energy. The
    // auxiliaries are divided by 3.6 first because their row is in MJ.
    const double nren = ausiliari / 3.6 * 1.95 + o / eta * 1.95;
    EXPECT_NEAR(Giu(zona, 23, -1), nren, 0.02);
    EXPECT_NEAR(Giu(zona, 284, -1), nren / 1.95 * 0.47, 0.02);
    EXPECT_NEAR(Giu(zona, 25, -1), ausiliari / 3.6 + o / eta, 0.02);
    EXPECT_NEAR(Giu(-2, 25, impianto), ausiliari / 3.6 + o / eta, 0.02);

    // On a fuel the archive lacks (fP,nren 1, fP,ren 0, and the list says so) the grid supplies
    // the auxiliaries alone.
    db::Database::memory()->emptyTable(stato->RisultatiC->tableName());
    stato->RisultatiC->refresh();
    // The results were emptied because link and plant rows add up over calls; the days and the
    // need have to be seeded again before the chain can run.
    GiorniRaffrescamento(zona, stato->GiorniC);
    RigaRfc(zona, 11, impianto, Giugno(3.6 * 3600));
    RigaRfc(-2, 11, impianto, Giugno(3.6 * 3600));
    Imposta(stato->TabZone, {{"VETTOREENERGETICO_RFC", 2}, {"COMBUSTIBILERFC", "GAS"}});
    Catena(stato->TabZone, zona);
    // The grid factor now applies to the auxiliaries alone: 432 × 1.95 + 947.37 × 1 = 1789.77 kWh.
    EXPECT_NEAR(Giu(zona, 23, -1), ausiliari / 3.6 * 1.95 + o / eta, 0.02);
    EXPECT_NEAR(Giu(zona, 284, -1), 0, 0.02);
    EXPECT_NEAR(Giu(zona, 25, -1), ausiliari / 3.6, 0.02);
    ASSERT_EQ(errori().recordCount(), 1);
    errori().first();
    EXPECT_TRUE(errori().field("DESCRIZIONE").asString().startsWith(
        QStringLiteral("Il combustibile \"GAS\" del raffrescamento")))
        << errori().field("DESCRIZIONE").asString().toStdString();
}

TEST_F(Raffrescamento, PassaggiDiRiferimento)
{
    struct Caso {
        bool standard;
    } casi[] = {{false}, {true}};
    for (const Caso &c : casi) {
        Ricomincia();
        stato->SuffissoCampi = QStringLiteral("_2015");
        stato->RiferimentoStandard = c.standard;
        const qint64 impianto = Impianto({{"TIPOGENERAZIONERFC", 3}, {"W_AUX_GENERAZIONE_RFC", 1000}});
        const qint64 zona = ZonaRaffrescata(0, Refrigeratore({{"TIPOQLDWRFC", 2}, {"ACCUMULATORERFC", true},
                                                             {"ACCUMULATORERFCISOLANTE", 0.05},
                                                             {"ACCUMULATORERFCSUPERFICIE", 2}, {"QCLDA_LUNGHEZZAINT", 10}}));
        Legame(zona, impianto, {{"RFC", true}});
        SuLegame(zona, impianto);
        RigaRfc(zona, 11, impianto, Giugno(3600));
        Catena(stato->TabZone, zona);

        // Index 2 asks for the cooling efficiency, where the heating tests ask for index 1. It
        // replaces the whole set of losses, so the network, tank and duct data given above must
        // leave no trace in the results.
        const double etaE = LeggiEfficienzaUtilizzazioneRiferimento(2, pratica);
        const double e = (1 - etaE) / etaE * 1000;
        EXPECT_NEAR(Giu(zona, 13, -1), e, 0.02) << c.standard;
        EXPECT_NEAR(Giu(zona, 14, -1), 0, 1e-12);
        for (int ordine : {16, 17, 22, -24})
            EXPECT_FALSE(TrovaC(zona, ordine, -1)) << ordine;
        // Unlike the rows checked above, which must be missing, the duct row has to exist and hold
        // twelve zeros.
        ASSERT_TRUE(TrovaC(zona, 15, -1));
        EXPECT_EQ(Mesi(*stato->RisultatiC, zona, 15, -1), Mensili{});
        EXPECT_NEAR(Giu(zona, 21, -1), 250, 0.02);
        EXPECT_NEAR(Giu(zona, 31, -1), (1000 + e) / 2.5, 0.02);
        EXPECT_NEAR(Giu(zona, 23, -1), (1000 + e) / 2.5 * 1.95, 0.02);
        // The two kinds of reference pass part here: the standard one writes no row 284 and leaves
        // row 25 at zero, while the other fills both.
        EXPECT_EQ(TrovaC(zona, 284, -1), !c.standard);
        ASSERT_TRUE(TrovaC(zona, 25, -1));
        EXPECT_NEAR(Giu(zona, 25, -1), c.standard ? 0 : (1000 + e) / 2.5, 0.02);
        EXPECT_EQ(errori().recordCount(), 0);
    }
}

TEST_F(Raffrescamento, LaGenerazioneDecideLaRigaDeiDatiELaStagione)
{
    // The plant's emitters are fan coils (0.98), the zone's ducted outlets (0.97); the building's
    // season has July too.
    GiorniMensili edificio = stato->GiorniC;
    // July is added to the building's season alone, so the days left in the state show which of
    // the two seasons the step loaded.
    edificio[kGiugno + 1] = 31;
    GiorniRaffrescamento(-2, edificio);
    struct Caso {
        int tipoGenerazione;
        double etaE;
        GiorniMensili giorni;
    } casi[] = {{3, 0.97, stato->GiorniC}, {2, 0.98, edificio}};
    // With generation kind 3 the machine's data and the season come from the zone, with kind 2
    // from the plant and the building: the emission loss is 30.93 kWh in one case and 20.41 in the
    // other. The expected days of the first case were copied into the list before any run could
    // change the state.
    for (const Caso &c : casi) {
        const qint64 impianto = Impianto(Refrigeratore({{"TIPOGENERAZIONERFC", c.tipoGenerazione}, {"TIPOEMISSIONERFC", 1}}));
        const qint64 zona = ZonaRaffrescata(3600, Refrigeratore({{"TIPOEMISSIONERFC", 4}}));
        const qint64 senzaRfc = ZonaRaffrescata(3600, Refrigeratore({{"TIPOEMISSIONERFC", 4}}));
        const qint64 zonaNonRaffrescata = ZonaRaffrescata(3600, {{"ZONACONRFC", false}});
        Legame(zona, impianto, {{"RFC", true}});
        Legame(senzaRfc, impianto, {{"RFC", false}});
        Legame(zonaNonRaffrescata, impianto, {{"RFC", true}});
        // The step works through the links and the plant record it finds selected, so both have to
        // be set up before the call.
        FiltraLegami(impianto);
        ASSERT_TRUE(stato->TabImpianti.locate(QStringLiteral("IDUNICO"), impianto));
        CalcolaRaffrescamentoImpianto(*stato, Diretto());

        EXPECT_NEAR(Giu(zona, 13, impianto), (1 - c.etaE) / c.etaE * 1000, 0.02) << c.tipoGenerazione;
        EXPECT_EQ(stato->GiorniC, c.giorni);
        // A link without its own cooling takes its need but runs no chain.
        EXPECT_NEAR(Giu(senzaRfc, 11, impianto), 3600, 0.02);
        EXPECT_FALSE(TrovaC(senzaRfc, 13, impianto));
        EXPECT_FALSE(TrovaC(zonaNonRaffrescata, 11, impianto));
        // Two links of 3600 MJ each: the one without its own cooling is counted, the zone that is
        // not cooled is not.
        EXPECT_NEAR(Giu(-2, 11, impianto), 7200, 0.02);
    }

    // No cooling plant: nothing at all.
    Ricomincia();
    Impianto({{"TIPOGENERAZIONERFC", 1}});
    CalcolaRaffrescamentoImpianto(*stato, Diretto());
    EXPECT_EQ(stato->RisultatiC->recordCount(), 0);
}

TEST_F(Raffrescamento, LePompeDellImpiantoSiDividonoSuTuttoIlSuoCalore)
{
    // Two equal links of a plant with one generation and Appendix A pumps of 100 W always on:
    // 259.2 MJ in June for the plant, half to each link, whatever their order.
    const qint64 impianto = Impianto(Refrigeratore({{"TIPOGENERAZIONERFC", 2}, {"RFC_QLD_APPENDICEA", true},
                                                    {"ENERGIAPOMPE", 100}, {"VELOCITAPOMPA", 1}}));
    qint64 zone[2];
    for (qint64 &z : zone) {
        z = ZonaRaffrescata(3600);
        Legame(z, impianto, {{"RFC", true}, {"POTENZATERMICA_PRG", 5}});
    }
    GiorniRaffrescamento(-2, stato->GiorniC);
    FiltraLegami(impianto);
    ASSERT_TRUE(stato->TabImpianti.locate(QStringLiteral("IDUNICO"), impianto));
    CalcolaRaffrescamentoImpianto(*stato, Diretto());
    const double pompe = 100 * 0.001 * 720 * 3.6;
    // Both links need 3600 MJ, so each must get half of the 259.2 MJ, 129.6. The share has to be
    // taken on the plant's full 7200 MJ: dividing by the heat gathered so far would give the first
    // link 3600 / 3600, the whole amount, and the second one half of it again.
    const double resto = Giu(zone[0], 22, impianto) - pompe / 2;  // the plant's own auxiliaries
    EXPECT_NEAR(Giu(zone[1], 22, impianto), pompe / 2 + resto, 0.02);
    EXPECT_NEAR(Giu(-2, 22, impianto), pompe + 2 * resto, 0.02);
    // Without this line an equal surplus on both links would pass the two checks above.
    EXPECT_NEAR(resto, 0, 0.02);  // no other auxiliary power is given
}

TEST_F(Raffrescamento, UnPassoImpossibileLasciaAgliAltriLaLoroParte)
{
    // Without the appendix C table no coefficient can be worked out: the error is the step's,
    // the auxiliaries and their electricity are still there.
    archivi->dropTable(QStringLiteral("113003AppendiceC"));
    const qint64 impianto = Impianto({{"TIPOGENERAZIONERFC", 3}, {"W_AUX_EMISSIONE_RFC", 100}});
    const qint64 zona = ZonaRaffrescata(3600, Refrigeratore());
    Legame(zona, impianto, {{"RFC", true}});
    FiltraLegami(impianto);
    ASSERT_TRUE(stato->TabImpianti.locate(QStringLiteral("IDUNICO"), impianto));
    QStringList elencati;
    // The caller decides what an error does. Here each step has its own catch for calculation
    // errors, so a failed step is noted under its zone and the next ones still run; other
    // exceptions pass through and fail the test.
    CalcolaRaffrescamentoImpianto(*stato, [&](qint64 id, const std::function<void()> &passo) {
        try {
            passo();
        } catch (const ErroreCalcolo &e) {
            elencati << QStringLiteral("%1 %2").arg(id).arg(e.messaggio());
        }
    });
    ASSERT_EQ(elencati.size(), 1);
    EXPECT_TRUE(elencati[0].startsWith(QString::number(zona)));
    EXPECT_FALSE(TrovaC(zona, 21, -1));
    // 100 W over June's 720 hours are 72 kWh, or 259.2 MJ, and 140.4 kWh of primary energy at
    // 1.95. With no coefficient to divide by, the chiller's own electricity counts as zero, so
    // rows 23 and 25 hold the auxiliaries alone.
    const double ausiliari = 0.1 * 720 * 3.6;
    EXPECT_NEAR(Giu(zona, 22, impianto), ausiliari, 0.02);
    EXPECT_NEAR(Giu(zona, 23, impianto), ausiliari / 3.6 * 1.95, 0.02);
    EXPECT_NEAR(Giu(zona, 25, impianto), ausiliari / 3.6, 0.02);
    EXPECT_NEAR(Giu(zona, 31, impianto), 0, 1e-12);
}

} // namespace
