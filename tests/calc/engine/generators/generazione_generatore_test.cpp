#include "calc/engine/generators/ausiliari_generatore.h"
#include "calc/engine/generators/calcolatori_generatori.h"
#include "calc/engine/generators/generazione_generatore.h"
#include "calc/engine/generators/ripartizione_generatori.h"
#include "calc/routines/generation/carico_generatore.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/results/fattori_elettrici.h"

#include "../generatori_motore.h"

namespace {

using Generazione = GeneratoriMotore;

// Fixed, reference and standard-reference efficiencies of the generation step.
TEST_F(Generazione, RendimentoPerTipoEPassaggio)
{
    // The five fractions all differ, so the expected per cent shows which entry was read: 91 can
    // only come from the fixed heating one, and 250 would betray the heat pump's own.
    riferimenti[{1, 2, false}] = 0.88;   // combustion, heating
    riferimenti[{3, 2, false}] = 0.80;   // combustion, hot water
    riferimenti[{1, 2, true}] = 0.91;    // the reference boiler
    riferimenti[{3, 2, true}] = 0.85;
    riferimenti[{1, 6, false}] = 2.5;    // heat pump
    struct Caso {
        const char *nome, *tipo;
        // A fraction, as ETAGN stores it; the state and the rows hold per cent, so 0.95 becomes
        // 95.
        double etagn;
        const char *suffisso;
        bool standard;
        // The season starts in January, so the first mesi months are inside it.
        int mesi;
        // A fixed efficiency fills only the months of the season, and the others stay at 0; a
        // reference efficiency fills all twelve and the hot-water months as well. In the standard
        // reference even the heat pump gets the boiler's 91 and 85.
        double eta, etaAltri, etaAcs;  // months inside the season, outside it, hot water
        // Code 03 is listed for an efficiency of 0 and also for exactly 1; in the second case the
        // 100 % is still used for the months of the season.
        const char *errore;
    } casi[] = {
        {"condensazione con rendimento fisso", "CALDAIA A GAS A CONDENSAZIONE", 0.95, "", false, 7, 95, 0, 0, nullptr},
        {"la stessa nel passaggio 2015", "CALDAIA A GAS A CONDENSAZIONE", 0.95, "_2015", false, 7, 88, 88, 80, nullptr},
        {"riferimento standard: caldaia di riferimento", "CALDAIA A GAS A CONDENSAZIONE", 0.95, "_2021", true, 7, 91, 91,
         85, nullptr},
        {"pompa di calore nel riferimento standard", "POMPA DI CALORE", 0, "_2021", true, 12, 91, 91, 85, nullptr},
        {"rendimento 0", "CALDAIA A COMBUSTIONE STANDARD", 0, "", false, 7, 0, 0, 0, "03"},
        {"valore tabellare mai calcolato", "CALDAIA A GAS A CONDENSAZIONE", 1, "", false, 7, 100, 0, 0, "03"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        database->emptyTable(QStringLiteral("GENERATORE"));
        stato->TabGeneratori->refresh();
        // Errors add up over the cases, so the list is emptied record by record before the next
        // one.
        while (!errori().isEmpty()) {
            errori().first();
            errori().remove();
        }
        stato->SuffissoCampi = QLatin1String(c.suffisso);
        stato->RiferimentoStandard = c.standard;
        stato->NumMesiH = c.mesi;
        // Cleared so that months which a case leaves untouched show 0 and not the values of the
        // case before.
        stato->EtaGnMese = stato->EtaGnMeseAcs = Mensili{};
        const qint64 gen =
            Generatore(c.tipo, {{"POTENZANOMINALE", 24}, {"SERVIZIO_RSC", true}, {"METODO_ETAGN", 1}, {"ETAGN", c.etagn}});
        stato->IndiceGeneratore = 1;
        CalcolaGenerazioneGeneratore(*stato);
        for (int m = 0; m < 12; ++m) {
            EXPECT_NEAR(stato->EtaGnMese[m], m < c.mesi ? c.eta : c.etaAltri, 1e-9) << m;
            EXPECT_NEAR(stato->EtaGnMeseAcs[m], c.etaAcs, 1e-9) << m;
        }
        // The row of the generator: "etaGn-1", as efficiencies in per cent.
        ASSERT_TRUE(Esiste(-10 * gen, 19, impianto));
        // Reads the record on which Esiste has just left the cursor, so it must come before
        // RigaGen, which reads the same table again.
        EXPECT_EQ(risultati.field(QStringLiteral("TIPOCALCOLO")).asString(), QStringLiteral("etaGn-1"));
        EXPECT_NEAR(RigaGen(gen, 19, stato->SuffissoCampi)[0], c.eta, 1e-9);
        const QStringList codici = CodiciErrore();
        if (c.errore)
            EXPECT_TRUE(codici.contains(QLatin1String(c.errore))) << codici.join(QLatin1Char(' ')).toStdString();
        else
            EXPECT_FALSE(codici.contains(QStringLiteral("03")));
    }
}

TEST_F(Generazione, UscitaDellaQuotaDelGeneratore)
{
    const qint64 gen = Generatore("CALDAIA A GAS A CONDENSAZIONE",
                                  {{"POTENZANOMINALE", 24}, {"SERVIZIO_RSC", true}, {"METODO_ETAGN", 1}, {"ETAGN", 0.9}});
    // The second number is the index of the generator and the last the need in MJ. Only the row
    // matching IndiceGeneratore may count, so 900 is expected and not 900 + 555 = 1455.
    AggiungiRigaPesiMese(stato->TabPesiMese, 1, 1, 1, 1, 1, 900);
    AggiungiRigaPesiMese(stato->TabPesiMese, 1, 2, 1, 1, 1, 555);  // another generator's share
    stato->IndiceGeneratore = 1;
    CalcolaGenerazioneGeneratore(*stato);
    EXPECT_EQ(stato->QHRichiesto[0], 900);
    const Mensili uscita = RigaGen(gen, -1);
    EXPECT_EQ(uscita[0], 900);
    EXPECT_EQ(uscita[1], 0);
}

// A reference pass of a heat pump whose data the bin method cannot use: the reference
// efficiency still gives its input, and a reference efficiency of 0 gives none and is listed.
TEST_F(Generazione, PompaDiCaloreNelPassaggioDiRiferimento)
{
    // With 2.5 the input is 1000 / 2.5 = 400 MJ. With 0 it must be 0, not an infinite quotient,
    // and code 03 appears.
    for (double riferimento : {2.5, 0.0}) {
        SCOPED_TRACE(riferimento);
        riferimenti[{1, 6, false}] = riferimento;
        database->emptyTable(QStringLiteral("GENERATORE"));
        stato->TabGeneratori->refresh();
        while (!errori().isEmpty()) {
            errori().first();
            errori().remove();
        }
        // Takes away the 1000 MJ share of the first round, which would otherwise still be there
        // beside the new one; the table is closed while it is emptied and then opened again.
        stato->TabPesiMese.close();
        db::Database::memory()->emptyTable(kPesi);
        stato->TabPesiMese.open();
        stato->SuffissoCampi = QStringLiteral("_2015");
        Generatore("POMPA DI CALORE", {{"POTENZANOMINALE", 8}, {"SERVIZIO_RSC", true}, {"COMBUSTIBILE", "Elettricità"}});
        AggiungiRigaPesiMese(stato->TabPesiMese, 1, 1, 1, 1, 1, 1000);
        stato->IndiceGeneratore = 1;
        // Reset, or the 400 MJ of the first round could pass for a result of the second.
        stato->EnergiaIngressoPdcRsc = Mensili{};
        stato->QresGeneratore = Mese(0, 42);
        CalcolaGenerazioneGeneratore(*stato);
        // The residual heat row holds the heat pump's residual heat (kWh), not its share of the need.
        EXPECT_NEAR(Riga(-10 * ChiaveCorrente(), -5, -1)[0], 42, 1e-9);
        EXPECT_NEAR(stato->EnergiaIngressoPdcRsc[0], riferimento > 0 ? 1000 / riferimento : 0, 1e-9);
        EXPECT_TRUE(std::isfinite(stato->EnergiaIngressoPdcRsc[0]));
        EXPECT_EQ(CodiciErrore().contains(QStringLiteral("03")), riferimento == 0);
    }
}

TEST_F(Generazione, PompaDiCaloreNonInFunzione)
{
    Generatore("POMPA DI CALORE", {{"SERVIZIO_RSC", true}});
    struct Caso {
        double ingresso, scoperto;
        // Code 07 needs both conditions: no energy absorbed and some heat left uncovered. An input
        // of 50 MJ or nothing uncovered is enough to avoid it.
        bool errore;
    } casi[] = {{0, 100, true}, {50, 100, false}, {0, 0, false}};
    for (const Caso &c : casi) {
        while (!errori().isEmpty()) {
            errori().first();
            errori().remove();
        }
        stato->EnergiaIngressoPdcRsc = Mese(0, c.ingresso);
        // The uncovered hot water falls in April while the input is a January value, so the check
        // has to look at the whole year and not month by month.
        stato->QWNonCopertoPdc = Mese(3, c.scoperto);
        ControllaPompaCaloreInFunzione(*stato);
        EXPECT_EQ(stato->EnergiaIngressoPdc, c.ingresso);
        // The whole list is compared, so no other code may appear either.
        EXPECT_EQ(CodiciErrore(), c.errore ? QStringList{QStringLiteral("07")} : QStringList{}) << c.ingresso;
    }
}

TEST_F(Generazione, ImpiantoSenzaGeneratoreDiRiscaldamento)
{
    // The flag starts as true so that the false expected below proves that the step cleared it.
    Imposta(dati(), {{"RESISTENZAELETTRICA", true}, {"DATAAPPLICAZIONE", QDate(2016, 1, 1)}});
    riferimenti[{1, 2, false}] = 0.82;
    db::Table &legami = stato->TabImpiantiPerZona;
    Aggiungi(legami, {{"IDZONA", 3}, {"IDIMPIANTO", impianto}});
    Aggiungi(legami, {{"IDZONA", 4}, {"IDIMPIANTO", impianto}});
    // Zone 6 belongs to another plant, so its 5000 MJ must stay out of the sum.
    Aggiungi(legami, {{"IDZONA", 6}, {"IDIMPIANTO", impianto + 1}});
    // Zone rows carry the zone's plain key and −1 as plant. The plant's output is the sum over its
    // linked zones, 700 + 300 = 1000 MJ, although no share was entered in TabPesiMese.
    ScriviRiga(3, 7, -1, Mese(0, 700));
    ScriviRiga(4, 7, -1, Mese(0, 300));
    ScriviRiga(6, 7, -1, Mese(0, 5000));
    const qint64 gen = Generatore("IMPIANTO RISCALDAMENTO ASSENTE", {{"SERVIZIO_RSC", true}});
    stato->IndiceGeneratore = 1;
    CalcolaGenerazioneGeneratore(*stato);
    EXPECT_EQ(RigaGen(gen, -1)[0], 1000);
    EXPECT_FALSE(dati().field(QStringLiteral("RESISTENZAELETTRICA")).asBool());
    ASSERT_TRUE(Esiste(-10 * gen, 19, impianto));
    EXPECT_EQ(risultati.field(QStringLiteral("TIPOCALCOLO")).asString(), QStringLiteral("etaGn"));
    // Here the row names its source and its type is plain "etaGn", unlike the "etaGn-1" of a
    // generator with an efficiency of its own.
    EXPECT_EQ(risultati.field(QStringLiteral("DESCRIZIONE")).asString(),
              QStringLiteral("Rendimento generazione (DM Requisiti Minimi 26/06/2015,Tabella 8)"));
    EXPECT_NEAR(stato->EtaGnMese[0], 82, 1e-9);
}

using Ausiliari = GeneratoriMotore;

// Burner auxiliaries of a boiler serving both services, split by energy and by days.
TEST_F(Ausiliari, BruciatoreRipartitoTraRiscaldamentoEAcqua)
{
    Generatore("CALDAIA A GAS A CONDENSAZIONE",
               {{"POTENZANOMINALE", 24}, {"POTENZANOMINALEINT", 8}, {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true},
                {"METODO_ETAGN", 1}, {"ENERGIABRUCIATORE", 100}, {"ENERGIABRUCIATOREINT", 40},
                {"ENERGIABRUCIATOREZERO", 10}});
    stato->GiorniH[6] = 0;            // July: out of the heating season
    stato->GiorniH[3] = 15;           // April: half of it
    stato->QHRichiesto = Mese(0, 3000);
    stato->QHRichiesto[3] = 1500;
    // Hot water is needed in every month, heating only in January and April, so the checks can
    // meet a shared month, a month for water alone and a mixed one.
    stato->QWRichiesto.fill(1000);
    stato->IndiceGeneratore = 1;
    CalcolaAusiliariGeneratore(*stato);
    // Mean power in watts over whole days, turned into MJ: 10 W for 31 days are about 26.8 MJ.
    const auto mj = [](double watt, int giorni) { return watt * 86400 * giorni / 1e6; };
    // The expected power comes from the interpolation routine itself, so this test proves the
    // choice of energy and days and the split between services, not the interpolation.
    const auto b = [](double energia, int giorni) { return InterpolaPerditaCaricoParziale(100, 40, 10, giorni, 24, 8, energia); };
    const Mensili &h = stato->Zona.QHauxEl, &w = stato->Zona.QWauxEl;
    // January: 3 : 1 over the energy of the whole month.
    const double gennaio = mj(b(4000, 31), 31);
    // The shares follow the energy: 3000 / (3000 + 1000) = 0.75 for heating and the rest for
    // water.
    EXPECT_NEAR(h[0], 0.75 * gennaio, 1e-9);
    EXPECT_NEAR(w[0], 0.25 * gennaio, 1e-9);
    EXPECT_NEAR(h[0] / w[0], 3, 1e-12);
    // July: all of it to hot water, on the month's days.
    EXPECT_EQ(h[6], 0);
    EXPECT_NEAR(w[6], mj(b(1000, 31), 31), 1e-9);
    // April: the heating days carry half the water; the other 15 days run for water alone.
    const double x = 15.0 / 30 * 1000, aprile = mj(b(x + 1500, 15), 15);
    // x is 500 MJ, the water of the 15 heating days, so the burner runs at 2000 MJ over them and
    // heating bears 1500 / 2000 = 0.75.
    EXPECT_NEAR(h[3], 1500 / (1500 + x) * aprile, 1e-9);
    // Water pays its quarter of the heating days and all of the other 15 days, worked out apart at
    // their own lower load of 500 MJ.
    EXPECT_NEAR(w[3], x / (x + 1500) * aprile + mj(b(500, 15), 15), 1e-9);
    // The rows of the generator, in MJ.
    const qint64 gen = stato->TabGeneratori->field(QStringLiteral("IDUNICO")).asInteger();
    EXPECT_NEAR(RigaGen(gen, 20)[0], h[0], 0.005);
    // Each service is stored twice, under 20 and −21 for heating and under 23 and −23 for water,
    // and the two rows must agree.
    EXPECT_NEAR(RigaGen(gen, -21)[0], h[0], 0.005);
    EXPECT_NEAR(RigaGen(gen, 23)[6], w[6], 0.005);
    EXPECT_NEAR(RigaGen(gen, -23)[6], w[6], 0.005);
}

TEST_F(Ausiliari, AnnuiDelGeneratoreDiSolaAcquaEPassaggioDiRiferimento)
{
    Generatore("BOLLITORE PER A.C.S.", {{"SERVIZIO_ACS", true}, {"KWH_AUX_ACS", 365}, {"POTENZANOMINALE", 2}});
    // June loses 10 days of production, leaving 20.
    stato->GiorniEsclusioneW[5] = 10;
    stato->QWRichiesto.fill(100);
    stato->IndiceGeneratore = 1;
    // 3.6 MJ a day of production; counting the hours, only those the 2 kW need for 100 MJ.
    for (bool ore : {false, true}) {
        Imposta(dati(), {{"AUXWORE", ore}});
        CalcolaAusiliariGeneratore(*stato);
        for (int m = 0; m < 12; ++m) {
            const int giorni = GiorniMesiCalendario()[m] - (m == 5 ? 10 : 0);
            // By hours the 2 kW need 100 / 7.2 = 13.9 h. In June that is 13.9 of 480 h, so 72 MJ
            // shrink to about 2.08. The days cancel out, so each month gives this same figure,
            // whatever its length.
            const double quota = ore ? 100 / (3.6 * 2) / (24.0 * giorni) : 1;
            EXPECT_NEAR(stato->Zona.QWauxEl[m], 3.6 * giorni * quota, 1e-9) << m;
        }
        EXPECT_EQ(stato->GiorniMeseH, GiorniMesiCalendario());  // the days come back
    }

    // A reference pass counts no auxiliaries.
    Generatore("CALDAIA A GAS A CONDENSAZIONE", {{"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true},
                                                 {"ENERGIABRUCIATORE", 100}, {"POTENZANOMINALE", 24}});
    stato->SuffissoCampi = QStringLiteral("_2015");
    // Filled with 5 so that the zeros expected below show that the step cleared the arrays and did
    // not merely leave them alone.
    stato->Zona.QHauxEl.fill(5);
    stato->Zona.QWauxEl.fill(5);
    stato->QHRichiesto.fill(1000);
    CalcolaAusiliariGeneratore(*stato);
    EXPECT_EQ(stato->Zona.QHauxEl, Mensili{});
    EXPECT_EQ(stato->Zona.QWauxEl, Mensili{});
}

TEST_F(Ausiliari, PompaDiCaloreSenzaBruciatoreNePompeDelCircuito)
{
    // Burner and pump data are entered on purpose: for a heat pump neither may add to the
    // auxiliaries already in the state, so the 7 MJ come out unchanged.
    Generatore("POMPA DI CALORE", {{"SERVIZIO_RSC", true}, {"ENERGIABRUCIATORE", 100}, {"DISTRIB_INERZ", true},
                                   {"SERVIZIO_RSC_POMPA", true}, {"ENERGIAPOMPE", 80}, {"POTENZANOMINALE", 8}});
    stato->Zona.QHauxEl = Mese(0, 7);  // from the bin method
    stato->QHRichiesto = Mese(0, 3000);
    stato->IndiceGeneratore = 1;
    CalcolaAusiliariGeneratore(*stato);
    EXPECT_EQ(stato->Zona.QHauxEl, Mese(0, 7));
}

} // namespace

namespace {

// The pumps of the generator's own circuit: one for heating, or one for both services split by
// energy.
TEST_F(Ausiliari, PompeDelCircuitoDelGeneratore)
{
    Imposta(dati(), {{"AUXWORE", false}});
    // The arguments repeat the generator's data below: 80 W, speed setting 1 and 24 kW. As the
    // figure comes from the routine itself, the test covers which energy goes into it and how the
    // result is split.
    const auto pompa = [](double energia, int giorni) {
        return CalcolaEnergiaAusiliari(giorni, true, 80, 1, 24, energia, 0, true);
    };
    struct Caso {
        const char *nome;
        // Switches the hot-water service and its use of the pump together. With both services the
        // pump is worked out once on 3000 + 1000 MJ and then shared 3 : 1.
        bool pompaAcs;
        double attesoH, attesoW;
    } casi[] = {
        {"solo riscaldamento", false, pompa(3000, 31), 0},
        {"una pompa per i due servizi", true, 0.75 * pompa(4000, 31), 0.25 * pompa(4000, 31)},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        database->emptyTable(QStringLiteral("GENERATORE"));
        stato->TabGeneratori->refresh();
        Generatore("CALDAIA A GAS A CONDENSAZIONE",
                   {{"POTENZANOMINALE", 24}, {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", c.pompaAcs},
                    {"DISTRIB_INERZ", true}, {"SERVIZIO_RSC_POMPA", true}, {"SERVIZIO_ACS_POMPA", c.pompaAcs},
                    {"ENERGIAPOMPE", 80}, {"VELOCITAPOMPA", 1}});
        stato->QHRichiesto = Mese(0, 3000);
        stato->QWRichiesto = c.pompaAcs ? Mese(0, 1000) : Mensili{};
        // Emptied because the state outlives the case, and the auxiliaries of the first must not
        // count in the second.
        stato->Zona.QHauxEl = stato->Zona.QWauxEl = Mensili{};
        stato->IndiceGeneratore = 1;
        CalcolaAusiliariGeneratore(*stato);
        // Guards the comparison: if the routine returned 0, the equalities below would hold
        // without proving anything.
        EXPECT_GT(c.attesoH, 0);
        EXPECT_NEAR(stato->Zona.QHauxEl[0], c.attesoH, 1e-9);
        EXPECT_NEAR(stato->Zona.QWauxEl[0], c.attesoW, 1e-9);
    }
}

// Gives fixed biomass results, 12 MJ for heating and 3 for water, and records the days it was
// called with. The cogenerator call has to exist for the interface but does nothing.
class CalcolatoriDiProva final : public CalcolatoriGeneratori {
public:
    void CalcolaBiomasseMensile(Mensili &auxH, Mensili &auxW, const Mensili &, const Mensili &, const NomiMesi &,
                                const GiorniMensili &giorni, const GiorniMensili &, db::Table &, Pratica &) override
    {
        auxH[0] = 12;
        auxW[0] = 3;
        // Kept as a copy, since the state's GiorniMeseH is back at the full month by the time the
        // test looks.
        giorniVisti = giorni;
    }
    void CalcolaCogeneratoreMensile(Mensili &, Mensili &, const NomiMesi &, const GiorniMensili &, const Mensili &,
                                    const Mensili &, Mensili &, double &, double &, db::Table &, db::Table &, Pratica &,
                                    const QString &) override
    {
    }
    GiorniMensili giorniVisti{};
};

// The generator archive's calculators are reached through their registration; without one the
// generator is a calculation error.
TEST_F(Generazione, BiomassaConICalcolatoriRegistrati)
{
    Generatore("GENERATORE A BIOMASSA", {{"POTENZANOMINALE", 20}, {"SERVIZIO_RSC", true}, {"METODO_BM", 1},
                                         {"ETAGN", 0.85}});
    stato->IndiceGeneratore = 1;
    // Nothing is registered yet, so the step must throw instead of going on without biomass
    // results.
    EXPECT_THROW(CalcolaGenerazioneGeneratore(*stato), ErroreCalcolo);

    CalcolatoriDiProva calcolatori;
    // The registration takes the address of a local object, so it is withdrawn below, before the
    // test ends and the object is destroyed.
    RegistraCalcolatoriGeneratori(&calcolatori);
    // Five January days without hot water leave 31 − 5 = 26 for the calculator, while the state
    // must show 31 again afterwards.
    stato->GiorniEsclusioneW[0] = 5;
    CalcolaGenerazioneGeneratore(*stato);
    CalcolaAusiliariGeneratore(*stato);
    RegistraCalcolatoriGeneratori(nullptr);
    EXPECT_EQ(calcolatori.giorniVisti[0], 26);  // the days of hot-water production
    EXPECT_EQ(stato->GiorniMeseH[0], 31);
    EXPECT_EQ(stato->Zona.QHauxEl[0], 12);      // no burner auxiliaries on top
    EXPECT_NEAR(stato->EtaGnMese[0], 85, 1e-9);
}

} // namespace
