/*
 * Tests the emission and regulation steps of a heating plant, from the bare efficiency tables up
 * to the whole chain of one link between a zone and a plant. Most cases seed result rows under a
 * key, a row number and a plant, place the shared state on the link, run a step, then check the
 * state and the rows it wrote. Row 35 holds the need still to be served and row 11 what a link
 * takes of it; rows 12 and 32 are the two losses. Plant −1 means the zone over its plants, key −2
 * the plant's own row. Seeded rows must carry the field suffix of the pass, since a reference pass
 * works on its own columns.
 */
#include "calc/engine/plants/emissione_regolazione.h"

#include "calc/engine/results/riferimento_edificio.h"
#include "../impianto_riscaldamento.h"

#include <cmath>

namespace {

using EmissioneRegolazione = ImpiantoRiscaldamento;

// Both edges of the load bands belong to the middle band: for type 13, 3.99 is still in the first,
// 4 and 10 are in the second, 10.01 is in the third. Types 0 and 21 have no entry and give 1, an
// efficiency that adds no loss.
TEST(ProspettoEmissione, CasiDelleTabelle)
{
    struct Caso {
        int tipo;
        double carico, altezza, atteso;
    };
    const Caso casi[] = {
        {13, 5, 8, 0.93},     // aerotherms in an 8 m hall: load L2, height up to 10 m
        {13, 5, 3, 0.94},     // the same in a 3 m room: standard table
        {4, 5, 8, 0.97},      // radiators keep the standard table whatever the height
        {13, 3.99, 6, 0.96},  // L1, up to 6 m
        {13, 4, 10.5, 0.92},  // 4 W/m³ is already L2; above 10 m
        {13, 10, 4, 0.94},    // 10 W/m³ is still L2; 4 m is a high room
        {13, 10.01, 12, 0.90},
        {8, 2, 12, 0.97},
        {9, 12, 5, 0.95},
        {17, 4, 6, 0.97},
        {10, 11, 8, 0.93},  // ceiling panels: standard table in any room
        {20, 1, 9, 0.97},
        {2, 20, 2.7, 0.94},
        {0, 5, 3, 1},
        {21, 5, 8, 1},
    };
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(RendimentoEmissioneProspetto(c.tipo, c.carico, c.altezza), c.atteso)
            << c.tipo << " " << c.carico << " " << c.altezza;
}

// System and product are matched by their text in any letter case. The last figure, ηu · γ, weighs
// heavily on manual control, while a room regulator hardly feels it: at 0.7 radiators with "PI o
// PID" keep 0.995, where the manual formula would give 0.95 − 0.42 = 0.53. An unlisted system
// gives 1.
TEST(ProspettoRegolazione, CasiDelleTabelle)
{
    struct Caso {
        const char *sistema, *prodotto;
        int tipo;
        double etaUGamma, atteso;
    };
    const Caso casi[] = {
        {"Regolazione manuale", "", 4, 0.5, 0.65},  // radiators: 0.95 − 0.6 · 0.5
        {"REGOLAZIONE MANUALE", "", 8, 0.5, 0.59},
        {"Regolazione manuale", "", 17, 0, 0.93},
        {"Solo climatica (con sonda esterna)", "", 17, 0.1, 0.92},
        {"SOLO CLIMATICA (CON SONDA ESTERNA)", "", 1, 0.2, 0.88},
        {"Solo ambiente con regolatore", "PI o PID", 4, 0.7, 0.995},
        {"Solo ambiente con regolatore", "On-off", 9, 0.7, 0.88},
        {"Climatica + ambiente con regolatore", "Regolatore modulante (banda passante 2 °C)", 19, 0, 0.96},
        {"solo zona con regolatore", "regolatore modulante (banda passante 1 °c)", 9, 0, 0.91},
        {"Climatica + zona con regolatore", "Regolatore modulante (banda passante 0,5 °C)", 6, 0, 0.98},
        {"Climatica + zona con regolatore", "altro", 11, 0, 0.92},  // any other product is on-off
        {"Nessuna", "PI o PID", 4, 0.5, 1},
    };
    // The texts need fromUtf8 because some hold "°", two bytes in UTF-8; read as Latin-1 it would
    // become two characters and the product would no longer match.
    for (const Caso &c : casi)
        EXPECT_NEAR(RendimentoRegolazioneProspetto(QString::fromUtf8(c.sistema), QString::fromUtf8(c.prodotto), c.tipo,
                                                   c.etaUGamma),
                    c.atteso, 1e-12)
            << c.sistema << " / " << c.prodotto << " / " << c.tipo;
}

// One zone, two plants: the first link with a share or a power cap, the second takes the rest.
TEST_F(EmissioneRegolazione, FabbisognoDiviso)
{
    // The cap comes first and the share works on the capped heat: 864 × 60 % = 518.4, which leaves
    // 481.6. Recoveries lower the net need but not the residual. A link with a share gets that
    // part of them (60 % of 50 = 30), a link without one gets them divided by the number of links
    // (50 / 2 = 25). The net need is not held at zero, so a second link with nothing left to serve
    // ends at −25.
    struct Caso {
        const char *nome;
        double quota1, potenza1;  // first link's PERCFABBSODD and terminal power (kW)
        double recuperoAcs;       // the zone's reclaimed hot-water losses in January
        double netto1, residuo1, netto2;
    };
    // January: need 1000 MJ over 10 heating days; a 1 kW terminal gives 1 × 3.6 × 10 × 24 = 864 MJ.
    const Caso casi[] = {
        {"quota 60/40", 60, 100, 0, 600, 400, 400},
        {"tetto di potenza", 0, 1, 0, 864, 136, 136},
        {"tetto, poi quota", 60, 1, 0, 518.4, 481.6, 481.6},
        {"recuperi ACS divisi per quota", 60, 100, 50, 600 - 30, 400, 400 - 25},
        {"recuperi ACS divisi per legami", 0, 100, 50, 1000 - 25, 0, -25},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // New records in each case give the rows new keys, so cases can share the tables without
        // meeting each other's heat.
        const qint64 zona = Zona();
        const qint64 p1 = Impianto(), p2 = Impianto();
        Legame(zona, p1, {{"PERCFABBSODD", c.quota1}, {"POTENZATERMICA_PRG", c.potenza1}});
        Legame(zona, p2, {{"POTENZATERMICA_PRG", 100}});
        GiorniMensili giorni{};
        giorni[0] = 10;
        GiorniZona(zona, giorni);
        Riga(zona, 35, -1, Gennaio(1000));
        Riga(zona, 10, -1, Gennaio(c.recuperoAcs));

        Posiziona(zona, p1);
        CalcolaFabbisognoNettoLink(*stato);
        EXPECT_NEAR(stato->Zona.QHnetto[0], c.netto1, 1e-9);
        EXPECT_NEAR(Mesi(zona, 11, p1)[0], c.netto1, 0.005);
        EXPECT_NEAR(Mesi(zona, 35, -1)[0], c.residuo1, 0.005);
        Posiziona(zona, p2);
        CalcolaFabbisognoNettoLink(*stato);
        EXPECT_NEAR(Mesi(zona, 11, p2)[0], c.netto2, 0.005);
        EXPECT_NEAR(Mesi(zona, 11, -1)[0], c.netto1 + c.netto2, 0.01);  // accumulated over the plants
        EXPECT_NEAR(Mesi(-2, 11, p1)[0], c.netto1, 0.005);
        EXPECT_NEAR(Mesi(zona, 35, -1)[0], 0, 0.005);  // nothing left for a third plant
    }
}

TEST_F(EmissioneRegolazione, UnSoloLegameSenzaTettoEConAccumulo)
{
    const qint64 zona = Zona();
    const qint64 impianto = Impianto({{"ACCUMULO_RSC_ZONA", zona}});
    // A cap of one watt would leave almost the whole need unserved, but it does not apply to a
    // zone's single link, which takes all 1000 MJ. The 40 MJ regained from the tank then give 1000
    // − 40 = 960, and the residual still drops to zero.
    Legame(zona, impianto, {{"POTENZATERMICA_PRG", 0.001}});
    Riga(zona, 35, -1, Gennaio(1000));
    Riga(-2, 33, impianto, Gennaio(40));  // storage losses regained in the zone that houses the tank
    Posiziona(zona, impianto);
    CalcolaFabbisognoNettoLink(*stato);
    EXPECT_NEAR(stato->Zona.QHnetto[0], 960, 1e-9);
    EXPECT_NEAR(Mesi(zona, 35, -1)[0], 0, 1e-9);
    // A reference pass leaves the tank's losses out.
    stato->SuffissoCampi = QStringLiteral("_2015");
    // The need is seeded again under the suffix because the first call consumed the one in the
    // plain columns.
    Riga(h, zona, 35, -1, Gennaio(1000), QStringLiteral("_2015"));
    CalcolaFabbisognoNettoLink(*stato);
    EXPECT_NEAR(stato->Zona.QHnetto[0], 1000, 1e-9);
}

// Load 5 W/m³ from the zone's Q'H: T = 5 W/m³ · 100 days · 24 h · 1000 m³ = 12,000 kWh = 43,200 MJ.
TEST_F(EmissioneRegolazione, RendimentoDiEmissione)
{
    Imposta(dati(), {{"GGRISCALDAMENTO", 100}, {"VOLUMELORDO", 2000}, {"DATAAPPLICAZIONE", QDate(2016, 1, 1)}});
    stato->VolumeNettoEdificio = 1600;
    struct Caso {
        const char *nome;
        Valori legame;
        bool assente;
        const char *suffisso;
        double atteso;
    };
    const double riferimento = LeggiEfficienzaUtilizzazioneRiferimento(1, pratica);
    // Pinning the value keeps the reference cases below from comparing one call of the function
    // with another; if it is not 0.81 the test stops here.
    ASSERT_DOUBLE_EQ(riferimento, 0.81);  // no air distribution in the building
    // At 5 W/m³ the tables give 0.97 for radiators, which the correction of −0.02 brings to 0.95.
    // A manual efficiency wins over the emitter type, and a manual 0 counts as 1; taken as it is,
    // it would divide by zero in the loss (1 − ηe) / ηe. Embedded panels are scaled by the inner
    // side's part of the transmittance, 3 / (3 + 1) = 0.75. Reference passes and the absent plant
    // ignore the emitter altogether.
    const Caso casi[] = {
        {"aerotermi 8 m", {{"TIPOEMISSIONE", 13}, {"ALTEZZALOCALI", 8}}, false, "", 0.93},
        {"aerotermi 3 m", {{"TIPOEMISSIONE", 13}, {"ALTEZZALOCALI", 3}}, false, "", 0.94},
        {"radiatori corretti", {{"TIPOEMISSIONE", 4}, {"ALTEZZALOCALI", 3}, {"FATTCORREMISSIONE", -0.02}}, false, "", 0.95},
        {"manuale", {{"METODO_ETAE", 1}, {"ETAE", 0.9}, {"TIPOEMISSIONE", 13}}, false, "", 0.9},
        {"manuale nullo", {{"METODO_ETAE", 1}, {"ETAE", 0}, {"TIPOEMISSIONE", 13}}, false, "", 1},
        {"pannelli annegati", {{"TIPOEMISSIONE", 9}, {"ALTEZZALOCALI", 3}, {"ETAE_CONSIDERA_FEMB", true},
                               {"ETAE__FEMB_ULATOINT", 3}, {"ETAE__FEMB_ULATOEXT", 1}}, false, "", 0.98 * 0.75},
        {"passaggio di riferimento", {{"TIPOEMISSIONE", 13}, {"ALTEZZALOCALI", 8}}, false, "_2015", riferimento},
        {"impianto assente dal 2015", {{"TIPOEMISSIONE", 13}, {"ALTEZZALOCALI", 8}}, true, "", riferimento},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The zone's own gross volume is 1000 m³, the same as the building's 2000 m³ shared by net
        // volume, 800 / 1600, so either way leads to 5 W/m³.
        const qint64 zona = Zona({{"VOLUMENETTO", 800}, {"VOLUMELORDO", 1000}});
        const qint64 impianto = Impianto();
        Legame(zona, impianto, c.legame);
        stato->SuffissoCampi = QLatin1String(c.suffisso);
        stato->ImpiantoAssente = c.assente;
        Riga(h, zona, 11, impianto, Gennaio(43200), stato->SuffissoCampi);
        Posiziona(zona, impianto);
        CalcolaRendimentoEmissione(*stato);
        EXPECT_NEAR(stato->EtaE, c.atteso, 1e-12);
    }
}

TEST_F(EmissioneRegolazione, CaricoSpecificoDalVolumeNettoQuandoMancaIlLordo)
{
    Imposta(dati(), {{"GGRISCALDAMENTO", 100}, {"VOLUMELORDO", 2000}});
    stato->VolumeNettoEdificio = 1600;
    const qint64 zona = Zona({{"VOLUMENETTO", 800}});
    const qint64 impianto = Impianto();
    Legame(zona, impianto, {{"TIPOEMISSIONE", 13}, {"ALTEZZALOCALI", 8}});
    Riga(zona, 11, impianto, Gennaio(43200));
    Posiziona(zona, impianto);
    CalcolaRendimentoEmissione(*stato);
    // 2000 m³ × 800 / 1600 = 1000 m³ of the zone.
    EXPECT_NEAR(stato->CaricoTermicoSpecifico, 5, 1e-9);
    // Without degree days the load is taken as 1 W/m³.
    Imposta(dati(), {{"GGRISCALDAMENTO", 0}});
    // The load is worked out afresh at each call. With zero degree days the division by the hours
    // has no meaning, so the fallback of 1 W/m³ applies and lands in the lowest band.
    CalcolaRendimentoEmissione(*stato);
    EXPECT_DOUBLE_EQ(stato->CaricoTermicoSpecifico, 1);
    EXPECT_DOUBLE_EQ(stato->EtaE, 0.95);  // L1, 8 m
}

TEST_F(EmissioneRegolazione, TrasmittanzaMancanteDeiPannelliUnaVoltaPerDescrizione)
{
    const qint64 a = Zona({{"DESCRIZIONEBREVE", "Piano terra"}}), b = Zona({{"DESCRIZIONEBREVE", "Primo piano"}});
    const qint64 p1 = Impianto(), p2 = Impianto();
    const Valori pannelli{{"TIPOEMISSIONE", 8}, {"ETAE_CONSIDERA_FEMB", true}, {"ETAE__FEMB_ULATOINT", 2}};
    // The first element spells out std::pair because a braced list of bare braces has no type to
    // deduce; the others convert to it.
    for (auto [zona, impianto] : {std::pair{a, p1}, {a, p2}, {b, p1}})
        Legame(zona, impianto, pannelli);
    for (auto [zona, impianto] : {std::pair{a, p1}, {a, p2}, {b, p1}}) {
        Posiziona(zona, impianto);
        CalcolaRendimentoEmissione(*stato);
        EXPECT_DOUBLE_EQ(stato->EtaE, 0.99);  // left uncorrected
    }
    // Three links lack the outer transmittance but two of them belong to the same zone and would
    // produce the same text, so the list gets one entry for each zone.
    EXPECT_EQ(Errori(QStringLiteral("06")), 2);
    ASSERT_TRUE(errori().locate(QStringLiteral("IDRECORD"), a));
    EXPECT_EQ(errori().field(QStringLiteral("DESCRIZIONE")).asString(),
              QStringLiteral("Non è stata indicata la trasmittanza della struttura in cui sono annegati i pannelli "
                             "nella zona  [Piano terra]"));
}

TEST_F(EmissioneRegolazione, RendimentoDiRegolazione)
{
    // Row 3 is the heat loss, rows 4 and 5 the gains, row 6 the utilisation in per cent: (300 +
    // 200) / 1000 × 100 % = 0.5, hence 0.95 − 0.6 × 0.5 = 0.65 for manual control. A project value
    // replaces the table, and both the reference pass and the absent plant give 1.
    struct Caso {
        const char *nome;
        Valori legame;
        const char *suffisso;
        bool assente;
        double atteso;
    };
    // QH,ht 1000, Qsol,w 300, Qint 200: γ = 0.5; ηu 100 %.
    const Caso casi[] = {
        {"manuale su radiatori", {{"TIPOEMISSIONE", 4}, {"SISTEMAREGOLAZIONE", "Regolazione manuale"}}, "", false, 0.65},
        {"valore di progetto", {{"METODO_ETAR", 1}, {"ETAR", 0.93}, {"SISTEMAREGOLAZIONE", "Regolazione manuale"}},
         "", false, 0.93},
        {"passaggio di riferimento", {{"TIPOEMISSIONE", 4}, {"SISTEMAREGOLAZIONE", "Regolazione manuale"}}, "_2021",
         false, 1},
        {"impianto assente", {{"TIPOEMISSIONE", 4}, {"SISTEMAREGOLAZIONE", "Regolazione manuale"}}, "", true, 1},
    };
    Imposta(dati(), {{"DATAAPPLICAZIONE", QDate(2015, 10, 1)}});
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const qint64 zona = Zona();
        const qint64 impianto = Impianto();
        Legame(zona, impianto, c.legame);
        stato->SuffissoCampi = QLatin1String(c.suffisso);
        stato->ImpiantoAssente = c.assente;
        for (auto [ordine, v] : {std::pair{3, 1000.0}, {4, 300.0}, {5, 200.0}, {6, 100.0}})
            Riga(h, zona, ordine, -1, Gennaio(v), stato->SuffissoCampi);
        Posiziona(zona, impianto);
        CalcolaRendimentoRegolazione(*stato);
        EXPECT_NEAR(stato->EtaRg[0], c.atteso, 1e-12);
    }
}

TEST_F(EmissioneRegolazione, SenzaDispersioniGammaNullo)
{
    // Row 3 is left out on purpose, so the gains would be divided by a loss of zero. γ must then
    // count as 0, which leaves manual control on radiators at its full 0.95.
    const qint64 zona = Zona();
    const qint64 impianto = Impianto();
    Legame(zona, impianto, {{"TIPOEMISSIONE", 4}, {"SISTEMAREGOLAZIONE", "Regolazione manuale"}});
    Riga(zona, 5, -1, Gennaio(200));
    Riga(zona, 6, -1, Gennaio(100));
    Posiziona(zona, impianto);
    CalcolaRendimentoRegolazione(*stato);
    EXPECT_DOUBLE_EQ(stato->EtaRg[0], 0.95);
}

// The chain of one link with manual ηe = ηrg = 0.9 on a 900 MJ January need over 31 days.
TEST_F(EmissioneRegolazione, CatenaDelLegame)
{
    const qint64 zona = Zona();
    const qint64 impianto = Impianto();
    Legame(zona, impianto, {{"METODO_ETAE", 1}, {"ETAE", 0.9}, {"METODO_ETAR", 1}, {"ETAR", 0.9},
                            {"POTENZATERMICA_PRG", 10}, {"ENERGIAPOMPE", 100}, {"VELOCITAPOMPA", 1},
                            {"ENERGIAEMISSIONE", 50}, {"AUXEMISSIONESEMPREACCESA", true}});
    Riga(zona, 35, -1, Gennaio(900));
    Riga(zona, 12, impianto, Gennaio(777));  // a stale row of the zone in the plant is replaced
    Posiziona(zona, impianto);
    CalcolaEmissioneRegolazioneLink(*stato);

    const double pompe = 100 * 0.001 * 31 * 24 * 3.6, emettitori = 50 * 0.001 * 31 * 24 * 3.6;
    // Each loss is taken on the heat that leaves the step before it: 900 MJ lose 100 in emission,
    // and the resulting 1000 lose 111.11 in regulation. Of the 1111.11 MJ the emitters'
    // electricity covers 133.92, as it ends up as heat in the room, and 977.19 are passed on.
    const double emissione = 0.1 / 0.9 * 900, regolazione = 0.1 / 0.9 * 1000;
    const double uscita = 900 / 0.81 - emettitori;
    struct Atteso {
        qint64 id, impianto;
        int ordine;
        double valore;
    };
    // Most quantities are expected at several levels: the zone over its plants, the zone in this
    // plant, and the plant. No pipes are described, so row 16 is zero and row 18 equals row 15;
    // the pumps count as auxiliaries here but do not lower the heat. Row 21 is the auxiliaries at
    // 1.95 and row 280 the same energy at 0.47.
    const Atteso attesi[] = {
        {zona, -1, 12, emissione},   {zona, impianto, 12, emissione}, {-2, impianto, 12, emissione},
        {zona, -1, 32, regolazione}, {zona, impianto, 32, regolazione}, {-2, impianto, 32, regolazione},
        {zona, -1, 15, uscita},      {zona, impianto, 15, uscita},  {-2, impianto, 15, uscita},
        {zona, -1, 16, 0},           {zona, impianto, 18, uscita},  {-2, impianto, 18, uscita},
        {zona, impianto, 118, uscita},
        {zona, -1, 20, pompe + emettitori}, {zona, impianto, 20, pompe + emettitori},
        {-2, impianto, 20, pompe + emettitori}, {zona, -1, -20, emettitori}, {-2, impianto, -20, emettitori},
        {zona, -1, 96, pompe + emettitori}, {zona, -1, 21, 1.95 * (pompe + emettitori)},
        {-2, impianto, 280, 0.47 * (pompe + emettitori)},
    };
    for (const Atteso &a : attesi)
        EXPECT_NEAR(Mesi(a.id, a.ordine, a.impianto)[0], a.valore, 0.006) << a.id << " " << a.ordine;
    EXPECT_EQ(Testo(zona, 12, -1, "DESCRIZIONE"), QStringLiteral("Perdite di emissione per riscaldamento"));
    EXPECT_NEAR(Totale(zona, 15, -1), Mesi(zona, 15, -1)[0], 1e-9);
}

TEST_F(EmissioneRegolazione, PerditeDiZonaConMetodoDiProgetto)
{
    // No pipes in the zone: no losses; the pumps' heat passed to the water (85 %) is recovered
    // apart and lowers the heat asked of generation.
    const qint64 zona = Zona();
    const qint64 impianto = Impianto();
    Legame(zona, impianto, {{"METODO_ETAD", 1}, {"POTENZATERMICA_PRG", 10}, {"ENERGIAPOMPE", 100},
                            {"VELOCITAPOMPA", 1}});
    Posiziona(zona, impianto);
    // The distribution output is set by hand in place of the earlier steps. The order of the two
    // calls matters: the first leaves the recovered pump heat in the state, 0.85 × 267.84 = 227.66
    // MJ, and the second subtracts it from the 500.
    stato->Zona.QHdOut = Gennaio(500);
    CalcolaPerditeDistribuzioneZona(*stato);
    const double recuperata = 0.85 * 100 * 0.001 * 31 * 24 * 3.6;
    EXPECT_NEAR(stato->Zona.QHld[0], 0, 1e-9);
    EXPECT_NEAR(stato->Zona.QHauxDrvd[0], recuperata, 1e-9);
    EXPECT_NEAR(Mesi(zona, 37, -1)[0], recuperata, 0.006);
    CalcolaUscitaGenerazione(*stato);
    EXPECT_NEAR(stato->Zona.QHgnOut[0], 500 - recuperata, 1e-9);
}

TEST_F(EmissioneRegolazione, PassaggioDiRiferimento)
{
    const qint64 zona = Zona();
    const qint64 impianto = Impianto();
    Legame(zona, impianto, {{"TIPOEMISSIONE", 4}, {"SISTEMAREGOLAZIONE", "Regolazione manuale"},
                            {"POTENZATERMICA_PRG", 10}, {"ENERGIAPOMPE", 100}, {"VELOCITAPOMPA", 1}});
    const QString rif = QStringLiteral("_2015");
    stato->SuffissoCampi = rif;
    Riga(h, zona, 35, -1, Gennaio(810), rif);
    Posiziona(zona, impianto);
    // The single loss is 0.19 / 0.81 × 810 = 190 MJ, so 1000 MJ reach generation. The link has
    // pumps and manual regulation, yet neither may show: the auxiliary and pipe rows are zero, the
    // regulation row is missing, and the loss is written for the zone but not for the link.
    CalcolaEmissioneRegolazioneLink(*stato);
    // ηe = 0.81 stands for the whole chain; ηrg = 1; no auxiliaries or pipe losses.
    EXPECT_NEAR(Mesi(zona, 12, -1, rif)[0], 0.19 / 0.81 * 810, 0.006);
    EXPECT_EQ(Testo(zona, 12, -1, "DESCRIZIONE"),
              QStringLiteral("Perdite di emissione, regolazione, distribuzione e accumulo"));
    EXPECT_FALSE(Trova(zona, 12, impianto));
    EXPECT_FALSE(Trova(zona, 32, -1));
    EXPECT_NEAR(Mesi(zona, 15, -1, rif)[0], 1000, 0.006);
    EXPECT_NEAR(Mesi(zona, 18, impianto, rif)[0], 1000, 0.006);
    EXPECT_NEAR(Mesi(zona, 20, -1, rif)[0], 0, 1e-9);
    EXPECT_NEAR(Mesi(zona, 16, -1, rif)[0], 0, 1e-9);
}

} // namespace
