/*
 * Checks how a plant's monthly need is split among its generators in their order, up to each one's
 * full power, and what happens to heat that a generator cannot give. The split writes one weight
 * row per generator, service and month, and leaves the uncovered need in the arrays passed to it.
 * Some tests call that split directly; others run the whole step, which also adds the losses of
 * the generators' own circuits to the plant's rows and splits again. Table-driven tests share one
 * fixture among their cases, so each case first clears what the previous one left.
 */
#include "calc/engine/generators/ripartizione_generatori.h"

#include "../generatori_motore.h"

#include <algorithm>
#include <vector>

namespace {

using Ripartizione = GeneratoriMotore;

// One weight row in memory. The generator is its position in the order, not its record id, and
// months count from 1, unlike the indices of the monthly arrays.
struct RigaPeso {
    int generatore, servizio, mese;
    double valore, fabbisogno;
    bool operator<(const RigaPeso &o) const
    {
        // Only the key takes part in the comparison; the two amounts are compared later with a
        // tolerance.
        return std::tie(generatore, servizio, mese) < std::tie(o.generatore, o.servizio, o.mese);
    }
};

std::vector<RigaPeso> RighePesi(db::Table &pesi)
{
    std::vector<RigaPeso> r;
    for (pesi.first(); !pesi.eof(); pesi.next())
        r.push_back({int(pesi.field(QStringLiteral("IDGENERATORE")).asInteger()),
                     int(pesi.field(QStringLiteral("IDSERVIZIO")).asInteger()),
                     int(pesi.field(QStringLiteral("MESE")).asInteger()), pesi.field(QStringLiteral("VALORE")).asDouble(),
                     pesi.field(QStringLiteral("FABBRESIDUO")).asDouble()});
    // Sorted so that the tests do not depend on the order in which the split writes its rows.
    std::sort(r.begin(), r.end());
    return r;
}

// Full power of P kW over the days of a month, MJ.
double Capacita(double p, int giorni) { return 24.0 * giorni * p * 3.6; }

TEST_F(Ripartizione, PerPotenzaNellOrdineDeiGeneratori)
{
    struct Gen {
        const char *tipo;
        double potenza;
        bool rsc, acs;
    };
    // One plant and the outcome expected of it. The result is how many generators the split
    // reaches, which can exceed those with a row: at a load factor of exactly 1 it is 2, though
    // the second boiler gets nothing. A null error means that the list must stay empty.
    struct Caso {
        const char *nome;
        std::vector<Gen> generatori;
        Mensili h, w;
        bool acsLocale;
        int risultato;
        std::vector<RigaPeso> righe;
        double restoH, restoW;  // January
        const char *errore;
    };
    // January at full power: 24 × 31 × 8 × 3.6 = 21427.2 MJ for 8 kW and 26784 MJ for 10 kW.
    const double eGen8 = Capacita(8, 31), eGen10 = Capacita(10, 31);
    Mensili costante{};
    costante.fill(5000);
    std::vector<RigaPeso> tuttiIMesi;
    // A 24 kW boiler can give 64281.6 MJ in January, so 5000 MJ is covered in full every month and
    // each row carries the whole need with a weight of 1.
    for (int m = 1; m <= 12; ++m)
        tuttiIMesi.push_back({1, 1, m, 1, 5000});
    // The heat pump case leaves 30000 - 21427.2 = 8572.8 MJ to the boiler in January and nothing
    // in February. With two services 40000 MJ are asked of 26784, so the power is divided by need,
    // 0.75 and 0.25: 20088 and 6696 MJ given, 9912 and 3304 left. Hot water made in the zones gets
    // no row and its 400 MJ stay. A real generator without power is listed as error 01 and passed
    // over; the placeholder raises none.
    const Caso casi[] = {
        {"una caldaia che copre ogni mese", {{"CALDAIA A GAS A CONDENSAZIONE", 24, true, false}}, costante, {}, false, 1,
         tuttiIMesi, 0, 0, nullptr},
        {"pompa di calore da 8 kW poi caldaia",
         {{"POMPA DI CALORE", 8, true, false}, {"CALDAIA A GAS A CONDENSAZIONE", 24, true, false}},
         [] { Mensili h{}; h[0] = 30000; h[1] = 10000; return h; }(), {}, false, 2,
         {{1, 1, 1, 1, eGen8}, {1, 1, 2, 1, 10000}, {2, 1, 1, 1, 30000 - eGen8}}, 0, 0, nullptr},
        {"fattore di carico esattamente 1",
         {{"CALDAIA A GAS A CONDENSAZIONE", 10, true, false}, {"CALDAIA A GAS A CONDENSAZIONE", 10, true, false}},
         Mese(0, eGen10), {}, false, 2, {{1, 1, 1, 1, eGen10}}, 0, 0, nullptr},
        {"due servizi a piena potenza", {{"CALDAIA A GAS A CONDENSAZIONE", 10, true, true}}, Mese(0, 30000),
         Mese(0, 10000), false, 1, {{1, 1, 1, 0.75, eGen10 * 0.75}, {1, 2, 1, 0.25, eGen10 * 0.25}},
         30000 - eGen10 * 0.75, 10000 - eGen10 * 0.25, nullptr},
        {"acqua calda prodotta nelle zone", {{"CALDAIA A GAS A CONDENSAZIONE", 24, true, true}}, Mese(0, 1000),
         Mese(0, 400), true, 1, {{1, 1, 1, 1, 1000}}, 0, 400, nullptr},
        {"generatore senza potenza",
         {{"CALDAIA A GAS A CONDENSAZIONE", 0, true, false}, {"CALDAIA A GAS A CONDENSAZIONE", 24, true, false}},
         Mese(0, 1000), {}, false, 2, {{2, 1, 1, 1, 1000}}, 0, 0, "01"},
        {"segnaposto senza potenza", {{"IMPIANTO RISCALDAMENTO ASSENTE", 0, true, false}}, Mese(0, 1000), {}, false, 1,
         {}, 1000, 0, nullptr},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        database->emptyTable(QStringLiteral("GENERATORE"));
        // The table was emptied through the database, so the open cursor has to be brought up to
        // date before new generators are added.
        stato->TabGeneratori->refresh();
        errori().first();
        // Errors of the previous case would otherwise be counted in this one's comparison.
        while (!errori().isEmpty())
            errori().remove();
        int ordine = 0;
        for (const Gen &g : c.generatori)
            Generatore(g.tipo, {{"POTENZANOMINALE", g.potenza}, {"SERVIZIO_RSC", g.rsc}, {"SERVIZIO_ACS", g.acs}},
                       ++ordine);
        // Copies, because the split reduces both arrays to what remains uncovered and the cases
        // are constant.
        Mensili h = c.h, w = c.w;
        const GiorniMensili giorni = GiorniMesiCalendario();
        EXPECT_EQ(RipartisciFabbisognoPerPotenza(pratica, MesiCalendario(), giorni, giorni, h, w, *stato->TabGeneratori,
                                                 stato->TabPesiMese, c.acsLocale),
                  c.risultato);
        const std::vector<RigaPeso> righe = RighePesi(stato->TabPesiMese);
        // The weight rows are not cleared between cases here, so this also requires the split to
        // replace those of an earlier run. It stops the test on a mismatch because the loop below
        // indexes both vectors.
        ASSERT_EQ(righe.size(), c.righe.size());
        std::vector<RigaPeso> attese = c.righe;
        std::sort(attese.begin(), attese.end());
        for (std::size_t i = 0; i < righe.size(); ++i) {
            EXPECT_EQ(righe[i].generatore, attese[i].generatore) << i;
            EXPECT_EQ(righe[i].servizio, attese[i].servizio) << i;
            EXPECT_EQ(righe[i].mese, attese[i].mese) << i;
            EXPECT_NEAR(righe[i].valore, attese[i].valore, 1e-4) << i;
            EXPECT_NEAR(righe[i].fabbisogno, attese[i].fabbisogno, 1e-4) << i;
        }
        EXPECT_NEAR(h[0], c.restoH, 1e-6);
        EXPECT_NEAR(w[0], c.restoW, 1e-6);
        // Compares the whole list of codes, so a second or unexpected error fails as well.
        EXPECT_EQ(CodiciErrore(), c.errore ? QStringList{QLatin1String(c.errore)} : QStringList{});
    }
}

// A month with need but no days of service cannot be shared: it is listed and left uncovered.
TEST_F(Ripartizione, MeseSenzaGiorniEUnErrore)
{
    Generatore("CALDAIA A GAS A CONDENSAZIONE", {{"POTENZANOMINALE", 24}, {"SERVIZIO_RSC", true}});
    Mensili h = Mese(2, 1000), w{};
    GiorniMensili giorni = GiorniMesiCalendario();
    // Index 2 is March, the one month with need. With zero days its full-power heat is zero too,
    // so a load factor would divide by zero.
    giorni[2] = 0;
    EXPECT_EQ(RipartisciFabbisognoPerPotenza(pratica, MesiCalendario(), giorni, giorni, h, w, *stato->TabGeneratori,
                                             stato->TabPesiMese, false),
              1);
    EXPECT_TRUE(RighePesi(stato->TabPesiMese).empty());
    // The need must come back untouched, and exactly so, since nothing may be subtracted from it.
    EXPECT_EQ(h[2], 1000);
    ASSERT_EQ(CodiciErrore(), QStringList{QStringLiteral("13")});
    errori().first();
    // The message has to name the month, so that the user can find it.
    EXPECT_TRUE(errori().field(QStringLiteral("DESCRIZIONE")).asString().contains(QLatin1String("MAR")));
}

TEST_F(Ripartizione, PotenzaDelCogeneratoreDalleSueUnita)
{
    const qint64 cg = Generatore("COGENERATORE", {{"SERVIZIO_RSC", true}});
    db::Table unita(database, QStringLiteral("COGENERATORI"));
    unita.open();
    Aggiungi(unita, {{"IDGENERATORE", cg}, {"P_TH_OUT_NOM", 12}});
    Aggiungi(unita, {{"IDGENERATORE", cg}, {"P_TH_OUT_NOM", 8}});
    // A unit of another generator: the power must be 12 + 8 = 20 kW, not 70.
    Aggiungi(unita, {{"IDGENERATORE", cg + 1}, {"P_TH_OUT_NOM", 50}});
    Mensili h = Mese(0, 1000), w{};
    const GiorniMensili giorni = GiorniMesiCalendario();
    RipartisciFabbisognoPerPotenza(pratica, MesiCalendario(), giorni, giorni, h, w, *stato->TabGeneratori,
                                   stato->TabPesiMese, false);
    // The split works on this same cursor, so the cogenerator is located again before its field is
    // read.
    stato->TabGeneratori->locate(QStringLiteral("IDUNICO"), cg);
    EXPECT_DOUBLE_EQ(Campo("POTENZANOMINALE"), 20);
    // At 20 kW January offers 53568 MJ, so the need is covered in full; with the power left empty
    // it could not be.
    EXPECT_EQ(h[0], 0);
}

// The generator circuits' losses reach the plant's rows once, however many times the split runs.
TEST_F(Ripartizione, PerditeDeiCircuitiAggiunteUnaVolta)
{
    // Only an id for the zone's result row; the test makes no zone record.
    const qint64 zona = 5;
    ScriviRiga(-2, 18, impianto, Mese(0, 24000));
    // The zone holds half of the plant's heat, so half of the circuit's loss must reach it.
    ScriviRiga(zona, 18, impianto, Mese(0, 12000));
    const qint64 primo = Generatore("CALDAIA A GAS A CONDENSAZIONE",
                                    {{"POTENZANOMINALE", 10}, {"SERVIZIO_RSC", true}, {"DISTRIB_INERZ", true},
                                     {"METODO_ETAD", 2}, {"RENDIMENTODISTRIB", 0.8}},
                                    1);
    // Has no circuit of its own, so its efficiency must come out as 100 % and it must add no loss.
    const qint64 secondo =
        Generatore("CALDAIA A GAS A CONDENSAZIONE", {{"POTENZANOMINALE", 10}, {"SERVIZIO_RSC", true}}, 2);
    RipartisciFabbisogniGeneratori(*stato);

    // First split: 24000 MJ fit the first boiler, whose circuit adds 6000 MJ; the second split
    // reaches the second boiler, and the third finds the same count with the first at full power.
    const double e = Capacita(10, 31), perdita = 0.25 * e;
    EXPECT_EQ(stato->GeneratoriRaggiunti, 2);
    EXPECT_NEAR(Riga(-2, 18, impianto)[0], 24000 + perdita, 1e-6);
    EXPECT_NEAR(Riga(zona, 18, impianto)[0], 12000 + perdita / 2, 1e-6);
    EXPECT_NEAR(LeggiFabbisognoPesiMese(stato->TabPesiMese, 1, 1, 1), e, 1e-4);
    // What is left for the second boiler: 30696 - 26784 = 3912 MJ.
    EXPECT_NEAR(LeggiFabbisognoPesiMese(stato->TabPesiMese, 2, 1, 1), 24000 + perdita - e, 1e-4);
    EXPECT_EQ(stato->EnergiaResistenzaRsc, 0);
    // The circuit's rows: its heat at the distribution and 80 %; none on the plain boiler.
    EXPECT_NEAR(RigaGen(primo, -3)[0], e, 1e-4);
    EXPECT_NEAR(RigaGen(primo, 17)[0], 80, 1e-9);
    EXPECT_FALSE(Esiste(-10 * secondo, -3, impianto));
    // June has no need at all, yet the efficiency row is filled with 100.
    EXPECT_NEAR(RigaGen(secondo, 17)[5], 100, 1e-9);
    stato->TabGeneratori->locate(QStringLiteral("IDUNICO"), secondo);
    // The step writes the efficiency back to the generator's record, where this boiler had none
    // set.
    EXPECT_DOUBLE_EQ(Campo("RENDIMENTODISTRIB"), 1);
}

TEST_F(Ripartizione, PassaggioDiRiferimentoSenzaCircuitiPropri)
{
    const QString suffisso = QStringLiteral("_2015");
    // Set before the step runs, and the need is written under the same suffix, because a pass
    // reads and writes its rows by it.
    stato->SuffissoCampi = suffisso;
    ScriviRiga(-2, 18, impianto, Mese(0, 24000), suffisso);
    const qint64 gen = Generatore("CALDAIA A GAS A CONDENSAZIONE",
                                  {{"POTENZANOMINALE", 10}, {"SERVIZIO_RSC", true}, {"DISTRIB_INERZ", true},
                                   {"METODO_ETAD", 2}, {"RENDIMENTODISTRIB", 0.8}});
    RipartisciFabbisogniGeneratori(*stato);
    // With the circuit counted this would grow by a quarter of the heat given; in a reference pass
    // it must stay as written.
    EXPECT_NEAR(Riga(-2, 18, impianto, suffisso)[0], 24000, 1e-9);
    const Mensili etaD = RigaGen(gen, 17, suffisso);
    EXPECT_TRUE(std::all_of(etaD.begin(), etaD.end(), [](double v) { return v == 100; }));
    stato->TabGeneratori->locate(QStringLiteral("IDUNICO"), gen);
    // The 0.8 entered on the generator is replaced by 1 for this pass.
    EXPECT_DOUBLE_EQ(Campo("RENDIMENTODISTRIB"), 1);
}

TEST_F(Ripartizione, CaloreNonCopertoDallaPompaDiCalore)
{
    // Heat that the pump leaves goes to the boiler after it, on top of the share the boiler has:
    // 300 + 500 = 800. With no generator after the pump the electric resistance takes the 500. In
    // the reference pass nothing moves, so the share stays 300 and the resistance 0.
    struct Caso {
        const char *nome;
        bool caldaiaDopo;
        int servizio;
        double quotaPrima;  // the boiler's January share before the handover; 0 for none
        double attesoCaldaia, attesoResistenza;
        const char *suffisso = "";
    } casi[] = {
        // the boiler gives its own share and what the heat pump left: neither is lost
        {"alla caldaia che segue, oltre la sua quota", true, 1, 300, 800, 0},
        {"alla caldaia che segue, senza quota", true, 1, 0, 500, 0},
        {"acqua calda dall'ultima pompa di calore alla resistenza", false, 2, 0, 0, 500},
        {"riscaldamento dall'ultima pompa di calore alla resistenza", false, 1, 0, 0, 500},
        // the reference building's heat pump gives its whole share at the reference efficiency
        {"nulla nel passaggio di riferimento", true, 1, 300, 300, 0, "_2021"},
        {"nulla alla resistenza nel passaggio di riferimento", false, 2, 0, 0, 0, "_2021"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        database->emptyTable(QStringLiteral("GENERATORE"));
        stato->TabGeneratori->refresh();
        // The cursor is closed while its in-memory table is emptied and reopened on the empty
        // table.
        stato->TabPesiMese.close();
        db::Database::memory()->emptyTable(kPesi);
        stato->TabPesiMese.open();
        // Amounts for the resistance are kept on the state, so one case's 500 would otherwise show
        // up in the next.
        stato->QResistenzaAcs = stato->QResistenzaRsc = Mensili{};
        stato->EnergiaResistenzaAcs = stato->EnergiaResistenzaRsc = 0;
        if (c.caldaiaDopo)
            Generatore("CALDAIA A GAS A CONDENSAZIONE", {{"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}}, 2);
        // Written only when there is a share, so the case without one checks that the handover
        // creates the missing row.
        if (c.quotaPrima > 0)
            AggiungiRigaPesiMese(stato->TabPesiMese, 1, 2, c.servizio, 1, 1, c.quotaPrima);
        // Added after the boiler although it comes first: the position is given by the order
        // passed here, not by the sequence of insertion.
        Generatore("POMPA DI CALORE", {{"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}}, 1);
        stato->IndiceGeneratore = 1;
        stato->SuffissoCampi = QLatin1String(c.suffisso);
        // Only the service under test has heat left over, 500 MJ in January.
        stato->QHNonCopertoPdc = c.servizio == 1 ? Mese(0, 500) : Mensili{};
        stato->QWNonCopertoPdc = c.servizio == 2 ? Mese(0, 500) : Mensili{};
        CediFabbisognoNonCopertoPdc(*stato);
        EXPECT_NEAR(LeggiFabbisognoPesiMese(stato->TabPesiMese, 2, 1, c.servizio), c.attesoCaldaia, 1e-9);
        const Mensili &resistenza = c.servizio == 1 ? stato->QResistenzaRsc : stato->QResistenzaAcs;
        EXPECT_NEAR(resistenza[0], c.attesoResistenza, 1e-9);
        // January is the only month with heat, so the yearly energy equals that month's amount.
        EXPECT_NEAR(c.servizio == 1 ? stato->EnergiaResistenzaRsc : stato->EnergiaResistenzaAcs, c.attesoResistenza,
                    1e-9);
    }
}

TEST_F(Ripartizione, GeneratoriSuccessiviFinoAlPrimoDelServizio)
{
    const qint64 pdc = Generatore("POMPA DI CALORE", {{"SERVIZIO_RSC", true}}, 1);
    Generatore("SOLARE TERMICO", {{"SERVIZIO_ACS", true}}, 2);
    Generatore("CALDAIA A GAS A CONDENSAZIONE", {{"SERVIZIO_RSC", true}}, 3);
    const qint64 ultimo = Generatore("CALDAIA ELETTRICA", {}, 4);
    // Counts forward from the given generator up to and including the first that serves the
    // service. For heating the solar collectors at position 2 are passed and the boiler at 3 ends
    // the count, giving 2, not 3; for hot water the collectors end it at 1. After the last
    // generator there is nothing to count.
    EXPECT_EQ(ContaGeneratoriSuccessivi(*stato->TabGeneratori, impianto, 1, pdc), 2);
    EXPECT_EQ(ContaGeneratoriSuccessivi(*stato->TabGeneratori, impianto, 2, pdc), 1);
    EXPECT_EQ(ContaGeneratoriSuccessivi(*stato->TabGeneratori, impianto, 1, ultimo), 0);
}

} // namespace

namespace {

// The generator's own circuit by the analytical method takes its losses from its own pipes
// only: a circuit that carries heat without one is an error of the generator (code 03, whose
// link opens the generator's page) instead of losses of nothing. A pipe of another circuit or
// of the other service is none of its own; the table method, no circuit, no heat carried, the
// placeholder and the reference pass say nothing. Its hot water loses what its pipes lose
// unless a recirculation takes the method named.
TEST_F(Ripartizione, CircuitoDelGeneratoreSenzaTubazioni)
{
    // Who owns the one pipe of a case: this generator for its own service, this generator for the
    // other service, or the plant. Only the first may silence the error.
    enum Tubazione { Nessuna, Propria, AltroServizio, DellImpianto };
    struct Caso {
        const char *nome;
        bool acs;
        Valori generatore;
        Tubazione tubazione;
        bool errore;
        const char *tipo = "CALDAIA A GAS A CONDENSAZIONE";
        const char *suffisso = "";
        double fabbisogno = 10000;  // MJ in January, within the boiler's 24 kW
    };
    // Each heating case changes one condition of the first, which does raise the error, so a
    // failure points at that condition. The last ones do the same for hot water, where the table
    // method counts only together with the recirculation.
    const Caso casi[] = {
        {"riscaldamento senza tubazioni", false, {{"METODO_ETAD", 1}}, Nessuna, true},
        {"solo una tubazione dell'ACS", false, {{"METODO_ETAD", 1}}, AltroServizio, true},
        {"una tubazione dell'impianto", false, {{"METODO_ETAD", 1}}, DellImpianto, true},
        {"una tubazione del circuito", false, {{"METODO_ETAD", 1}}, Propria, false},
        {"metodo dei prospetti", false, {{"METODO_ETAD", 2}, {"RENDIMENTODISTRIB", 0.9}}, Nessuna, false},
        {"senza circuito proprio", false, {{"METODO_ETAD", 1}, {"DISTRIB_INERZ", false}}, Nessuna, false},
        {"nessun calore", false, {{"METODO_ETAD", 1}}, Nessuna, false, "CALDAIA A GAS A CONDENSAZIONE", "", 0},
        {"segnaposto", false, {{"METODO_ETAD", 1}}, Nessuna, false, "IMPIANTO RISCALDAMENTO ASSENTE"},
        {"passaggio di riferimento", false, {{"METODO_ETAD", 1}}, Nessuna, false, "CALDAIA A GAS A CONDENSAZIONE", "_2015"},
        {"ACS senza tubazioni", true, {{"METODO_ETADW", 1}}, Nessuna, true},
        {"ACS col Prospetto 30 senza ricircolo", true, {{"METODO_ETADW", 2}}, AltroServizio, true},
        {"ACS col Prospetto 30 e il ricircolo", true, {{"METODO_ETADW", 2}, {"ACSCONRICIRCOLO", true}}, Nessuna, false},
        {"ACS con una tubazione del circuito", true, {{"METODO_ETADW", 1}}, Propria, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Pipes are cleared along with generators: one left from an earlier case could belong to a
        // new generator with the same id and hide the error.
        for (const char *t : {"GENERATORE", "TUBAZIONI"})
            database->emptyTable(QLatin1String(t));
        stato->TabGeneratori->refresh();
        stato->TabTubazioni->refresh();
        // The plant's row of the previous case must go too, since its losses have already been
        // added to it.
        db::Database::memory()->emptyTable(kRisultati);
        risultati.refresh();
        errori().first();
        while (!errori().isEmpty())
            errori().remove();
        const QString suffisso = QLatin1String(c.suffisso);
        stato->SuffissoCampi = suffisso;
        ScriviRiga(-2, c.acs ? 22 : 18, impianto, Mese(0, c.fabbisogno), suffisso);
        Valori v{{"POTENZANOMINALE", 24}, {"SERVIZIO_RSC", !c.acs}, {"SERVIZIO_ACS", c.acs}, {"DISTRIB_INERZ", true},
                 {"ENERGIAPOMPE", 0}};
        // The case's fields follow the defaults, so that a later value replaces an earlier one:
        // the case without a circuit relies on its false coming after the true above.
        v.insert(v.end(), c.generatore.begin(), c.generatore.end());
        const qint64 gen = Generatore(c.tipo, v, 1);
        // Read while the new generator is still the current record; the expected message quotes
        // it.
        const QString nome = stato->TabGeneratori->field(QStringLiteral("DESCRIZIONE")).asString();
        if (c.tubazione != Nessuna) {
            // 15 m at 60 °C outside (10 °C), 0.25 W/(m K), not recoverable
            const bool acsTubo = c.tubazione == AltroServizio ? !c.acs : c.acs;
            // The owner is told by two links: a generator's pipe has the generator's id and -1 for
            // the zone, a plant's pipe has the plant's id in the zone field and -1 for the
            // generator.
            Aggiungi(*stato->TabTubazioni, {{"TIPO", acsTubo ? 2 : 1}, {"IDIMPIANTO", impianto},
                                            {"IDZONA", c.tubazione == DellImpianto ? impianto : -1},
                                            {"IDGENERATORE", c.tubazione == DellImpianto ? -1 : gen},
                                            {"UBICAZIONE", "7"}, {"LUNGHEZZA", 15.0}, {"TRASMITTANZA", 0.25},
                                            {"TEMPERATURA", 60.0}, {"PERDITARECUPERABILE", false}});
        }
        RipartisciFabbisogniGeneratori(*stato);
        // Exactly one error is allowed even though the step may split more than once, so repeated
        // runs must not list it again.
        ASSERT_EQ(CodiciErrore(), c.errore ? QStringList{QStringLiteral("03")} : QStringList{});
        if (c.errore) {
            errori().first();
            // The error carries the generator's id as its record, which the link needs to open the
            // right page.
            EXPECT_EQ(errori().field(QStringLiteral("IDRECORD")).asInteger(), gen);
            const QString servizio = c.acs ? QStringLiteral("dell'ACS") : QStringLiteral("del riscaldamento");
            EXPECT_EQ(errori().field(QStringLiteral("DESCRIZIONE")).asString(),
                      QStringLiteral("Il circuito di distribuzione del generatore [%1] calcola le perdite %2 con il "
                                     "metodo analitico (Appendice A) senza tubazioni: sarebbero nulle; %3")
                          .arg(nome, servizio,
                               c.acs ? QStringLiteral("inserire le tubazioni")
                                     : QStringLiteral("scegliere i Prospetti 21 o inserire le tubazioni")));
        }
        if (c.tubazione == Propria) {
            // L·U·(θw − θe)·t = 15 × 0.25 × 50 W over January's 31 days, in MJ, on the plant's row
            const double perdita = 15 * 0.25 * 50 * 31 * 86400 / 1e6;
            EXPECT_NEAR(Riga(-2, c.acs ? 22 : 18, impianto)[0], c.fabbisogno + perdita, 1e-6);
        }
    }
}

} // namespace
