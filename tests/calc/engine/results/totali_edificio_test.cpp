/*
 * Seeds monthly energy rows, runs one calculation and checks the efficiency or sum rows derived
 * from them. A row is found by item, order number and plant; item -1 with plant -1 is the building
 * and item -2 stands for a plant. The first tests call single steps on rows written by hand. The
 * last three run CalcolaTotaliEdificio, where the zones have to be summed before the building's
 * own ratios can be taken from those sums.
 */
#include "calc/engine/results/totali_edificio.h"

#include "calc/engine/results/righe_risultati.h"

#include "../impianto_riscaldamento.h"

namespace {

using TotaliEdificio = ImpiantoRiscaldamento;

// Per-cent rows of emission and regulation from Q'H, QH,l,e and QH,l,rg.
TEST_F(TotaliEdificio, RendimentiDiEmissioneERegolazione)
{
    struct Caso {
        double netto, emissione, regolazione, etaE, etaRg;
    };
    // Emission is 900 / (900 + 100) = 90 %, and regulation takes that sum as its output: 1000 /
    // (1000 + 250) = 80 %. A zero or negative denominator, such as -10 + 5 = -5, has to give 0.
    const Caso casi[] = {
        {900, 100, 0, 90, 100},
        {900, 100, 250, 90, 80},
        {0, 0, 0, 0, 0},
        {-10, 5, 0, 0, 0},  // no positive denominator
    };
    for (const Caso &c : casi) {
        const qint64 zona = Zona();
        Riga(zona, 11, -1, Gennaio(c.netto));
        Riga(zona, 12, -1, Gennaio(c.emissione));
        Riga(zona, 32, -1, Gennaio(c.regolazione));
        ScriviRendimentiEmissioneRegolazione(*stato, zona);
        // The tolerance lets through a figure rounded to two decimals, which is off by at most
        // 0.005.
        EXPECT_NEAR(Mesi(zona, 13, -1)[0], c.etaE, 0.006) << c.netto << " " << c.regolazione;
        EXPECT_NEAR(Mesi(zona, 14, -1)[0], c.etaRg, 0.006) << c.netto << " " << c.regolazione;
        // This step fills in the months only; a season's efficiency is a ratio of season totals,
        // so adding up the months would be meaningless.
        EXPECT_DOUBLE_EQ(Totale(zona, 13, -1), 0);
        EXPECT_EQ(Testo(zona, 13, -1, "UNITAMISURA"), QStringLiteral("%"));
        EXPECT_EQ(Testo(zona, 14, -1, "TIPOCALCOLO"), QStringLiteral("etaRg"));
    }
}

TEST_F(TotaliEdificio, RendimentoDiDistribuzione)
{
    struct Caso {
        const char *nome;
        int metodo;
        bool assente;
        const char *suffisso;
        double etaD, rendimento;
    };
    // Row 17 is 900 / (900 + 100) = 90 %. Method 1 also stores it in the plant as the fraction
    // 0.9, while method 2 leaves the 0.5 alone. An absent plant or the suffixed pass yields 100 %
    // and 1 despite the 100 of losses.
    const Caso casi[] = {
        {"di progetto", 1, false, "", 90, 0.9},
        {"standard: il campo resta", 2, false, "", 90, 0.5},
        {"impianto assente", 1, true, "", 100, 1},
        {"passaggio di riferimento", 1, false, "_2015", 100, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const qint64 impianto = Impianto({{"METODO_ETAD", c.metodo}, {"RENDIMENTODISTRIB", 0.5}});
        // Another plant of the design method, on which the cursor stands, keeps its value.
        const qint64 altro = Impianto({{"METODO_ETAD", 1}, {"RENDIMENTODISTRIB", 0.5}});
        const QString suffisso = QLatin1String(c.suffisso);
        // The rows are seeded and read back in the suffixed columns, so the state has to carry the
        // same suffix before the call.
        stato->SuffissoCampi = suffisso;
        stato->ImpiantoAssente = c.assente;
        Riga(h, -2, 15, impianto, Gennaio(900), suffisso);
        Riga(h, -2, 16, impianto, Gennaio(100), suffisso);
        Posiziona(altro);
        CalcolaRendimentoDistribuzioneRiga(*stato, stato->TabImpianti, -2, impianto);
        EXPECT_NEAR(Mesi(-2, 17, impianto, suffisso)[0], c.etaD, 0.006);
        // A month without energies counts as 100 % here, while emission and regulation give 0 for
        // it.
        EXPECT_NEAR(Mesi(-2, 17, impianto, suffisso)[1], 100, 1e-9);  // nothing in February
        // The plant is passed by key, and the caller's cursor has to come back to the record it
        // stood on.
        EXPECT_EQ(stato->TabImpianti.field(QStringLiteral("IDUNICO")).asInteger(), altro);
        EXPECT_DOUBLE_EQ(stato->TabImpianti.field(QStringLiteral("RENDIMENTODISTRIB")).asDouble(), 0.5);
        // This moves the cursor, so the checks on the other plant have to come first.
        ASSERT_TRUE(stato->TabImpianti.locate(QStringLiteral("IDUNICO"), impianto));
        EXPECT_NEAR(stato->TabImpianti.field(QStringLiteral("RENDIMENTODISTRIB")).asDouble(), c.rendimento, 1e-4);
    }
}

// Key -1 is no zone, so the building's row gets 900 / (900 + 300) = 75 % but there is no record to
// store the fraction in. The zone under the cursor uses method 1, for which the field is written,
// so a step that trusted the cursor would turn its 0.7 into 0.75.
TEST_F(TotaliEdificio, LEdificioNonScriveSullaZonaDelCursore)
{
    const qint64 zona = Zona({{"METODO_ETAD", 1}, {"RENDIMENTODISTRIB", 0.7}});
    Riga(-1, 15, -1, Gennaio(900));
    Riga(-1, 16, -1, Gennaio(300));
    stato->TabZone.refresh();
    ASSERT_TRUE(stato->TabZone.locate(QStringLiteral("IDUNICO"), zona));
    CalcolaRendimentoDistribuzioneRiga(*stato, stato->TabZone, -1, -1);
    EXPECT_NEAR(Mesi(-1, 17, -1)[0], 75, 0.006);
    EXPECT_DOUBLE_EQ(stato->TabZone.field(QStringLiteral("RENDIMENTODISTRIB")).asDouble(), 0.7);
}

TEST_F(TotaliEdificio, RendimentoDiGenerazione)
{
    struct Caso {
        bool soloAssente;
        QDate data;
        double ingresso, atteso;
        const char *descrizione;
    };
    // Generation is 900 / 1000 = 90 %, or 0 without input. With only the absent plant, row 15
    // replaces row 18 as the output: 800 / 1000 = 80 %. The last two dates are neighbours and pin
    // the day on which the description changes.
    const Caso casi[] = {
        {false, QDate(2016, 1, 1), 1000, 90, "Rendimento sottosistema di generazione"},
        {false, QDate(2016, 1, 1), 0, 0, "Rendimento sottosistema di generazione"},
        {true, QDate(2015, 9, 30), 1000, 80, "Rendimento medio (DM 26/6/09, Allegato 1)"},
        {true, QDate(2015, 10, 1), 1000, 80, "Rendimento generazione (DM Requisiti Minimi 26/06/2015,Tabella 8)"},
    };
    for (const Caso &c : casi) {
        const qint64 zona = Zona();
        Imposta(dati(), {{"DATAAPPLICAZIONE", c.data}});
        stato->SoloImpiantoAssente = c.soloAssente;
        Riga(zona, 15, -1, Gennaio(800));  // the placeholder plant has only its distribution's output
        Riga(zona, 18, -1, Gennaio(900));
        Riga(zona, 27, -1, Gennaio(c.ingresso));
        ScriviRendimentoGenerazione(*stato, zona);
        EXPECT_NEAR(Mesi(zona, 19, -1)[0], c.atteso, 0.006) << c.descrizione;
        EXPECT_EQ(Testo(zona, 19, -1, "DESCRIZIONE"), QString::fromUtf8(c.descrizione));
        EXPECT_EQ(Testo(zona, 19, -1, "TIPOCALCOLO"), QStringLiteral("etaGn"));
    }
}

TEST_F(TotaliEdificio, CoefficienteDiGenerazioneInRaffrescamento)
{
    // The first column follows the season, not the calendar: index 0 is May and index 4 is
    // September.
    stato->MesiC = MesiStagioneDa(5);
    stato->NumMesiC = 4;
    // May gives 300 / 100 = 300 %. September would give 50 / 25 = 200 %, but it lies outside the
    // season and has to stay 0.
    Riga(c, -1, 19, -1, {300, 0, 0, 0, 50});
    Riga(c, -1, 31, -1, {100, 0, 0, 0, 25});
    ScriviRendimentoGenerazioneRaffrescamento(*stato, -1);
    const Mensili eta = Mesi(-1, 21, -1, {}, &c);
    EXPECT_NEAR(eta[0], 300, 0.006);
    EXPECT_NEAR(eta[4], 0, 1e-9);  // after the season's four months
    EXPECT_EQ(Testo(-1, 21, -1, "NOMEMESE1", &c), QStringLiteral("MAG"));
    EXPECT_EQ(Testo(-1, 21, -1, "TIPOCALCOLO", &c), QStringLiteral("eta,mm"));
}

// The building rows add up the zones' own rows (not those in a plant); TOTALE adds up the
// zones' totals even where they differ from their months.
TEST_F(TotaliEdificio, RigheDellEdificioSommaDelleZone)
{
    stato->MesiH = MesiStagioneDa(10);
    stato->NumMesiH = 7;
    const qint64 a = Zona(), b = Zona();
    const qint64 impianto = Impianto();
    // The last argument is a TOTALE that disagrees with the months on purpose: the months sum to
    // 30 and 3, the totals to 99 + 1 = 100.
    Riga(h, a, 4, -1, {10, 1}, {}, "Qsol,w", 99);
    Riga(h, b, 4, -1, {20, 2}, {}, "Qsol,w", 1);
    Riga(h, a, 4, impianto, {1000}, {}, "Qsol,w", 1000);
    // A building row left from before is replaced, values and text alike; its 500 must not enter
    // the new sum.
    Riga(h, -1, 4, -1, {500}, {}, "vecchia", 500);
    Riga(h, a, 6, -1, {50});    // the utilisation factor is no sum
    // One zone with the row is enough for the building to get it.
    Riga(h, a, 280, -1, {3});
    Riga(h, b, 282, -1, {4}, {}, "");  // a row without symbol gives no building row
    Riga(c, a, 11, -1, {7, 8});
    Riga(c, b, 11, -1, {1, 1});
    Riga(l, a, 1, -1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5});
    Riga(t, b, 12, -1, {2});
    CalcolaTotaliEdificio(*stato);

    const Mensili sol = Mesi(-1, 4, -1);
    EXPECT_NEAR(sol[0], 30, 1e-9);
    EXPECT_NEAR(sol[1], 3, 1e-9);
    EXPECT_NEAR(Totale(-1, 4, -1), 100, 1e-9);
    EXPECT_EQ(Testo(-1, 4, -1, "TIPOCALCOLO"), QStringLiteral("Qsol,w"));
    EXPECT_EQ(Testo(-1, 4, -1, "NOMEMESE1"), QStringLiteral("OTT"));
    EXPECT_EQ(Testo(-1, 4, -1, "MESIRISCALDAMENTO"), QStringLiteral("7"));
    EXPECT_FALSE(Trova(-1, 6, -1));
    EXPECT_NEAR(Mesi(-1, 280, -1)[0], 3, 1e-9);
    EXPECT_FALSE(Trova(-1, 282, -1));
    EXPECT_NEAR(Mesi(-1, 11, -1, {}, &c)[1], 9, 1e-9);
    // Without a total of its own a seeded row holds the sum of its months, here 15 + 2 = 17.
    EXPECT_NEAR(Totale(-1, 11, -1, &c), 17, 1e-9);
    // Lighting and transport keep the twelve calendar months.
    EXPECT_NEAR(Mesi(-1, 1, -1, {}, &l)[11], 5, 1e-9);
    EXPECT_EQ(Testo(-1, 1, -1, "NOMEMESE12", &l), QStringLiteral("DIC"));
    EXPECT_EQ(Testo(-1, 1, -1, "MESIRISCALDAMENTO", &l), QStringLiteral("12"));
    EXPECT_NEAR(Mesi(-1, 12, -1, {}, &t)[0], 2, 1e-9);
}

// Zone rows left waiting because empty count as rows read: the building row is there as if
// they had been written, with the texts of the last zone in the table's order.
TEST_F(TotaliEdificio, RigheDiZonaVuoteInAttesaContanoNellaSomma)
{
    const qint64 a = Zona(), b = Zona();
    // Empty rows are held back while this object lives, so it has to exist before the rows are
    // seeded and last through the calculation.
    RigheVuoteRinviate attesa{&h, &c, &l, &t};
    Riga(h, a, 21, -1, {}, {}, "prima");
    Riga(h, b, 21, -1, {}, {}, "seconda");
    Riga(h, a, 24, -1, {5}, {}, "piena");
    Riga(h, b, 24, -1, {}, {}, "vuota");
    // Makes sure the row really is waiting; if it were stored, the checks below would prove
    // nothing about held rows.
    ASSERT_FALSE(Trova(b, 24, -1));
    CalcolaTotaliEdificio(*stato);
    ASSERT_TRUE(Trova(-1, 21, -1));
    EXPECT_EQ(Testo(-1, 21, -1, "TIPOCALCOLO"), QStringLiteral("seconda"));
    EXPECT_DOUBLE_EQ(Totale(-1, 21, -1), 0);
    EXPECT_EQ(Testo(-1, 24, -1, "TIPOCALCOLO"), QStringLiteral("vuota"));
    EXPECT_NEAR(Mesi(-1, 24, -1)[0], 5, 1e-9);
}

TEST_F(TotaliEdificio, RendimentiDelleZoneEDellEdificio)
{
    const qint64 a = Zona(), b = Zona();
    // Zone a: 900 net, 100 emission, 0 regulation; zone b: 300, 0, 100.
    for (auto [zona, netto, emissione, regolazione] : {std::tuple{a, 900.0, 100.0, 0.0}, {b, 300.0, 0.0, 100.0}}) {
        Riga(zona, 11, -1, Gennaio(netto));
        Riga(zona, 12, -1, Gennaio(emissione));
        Riga(zona, 32, -1, Gennaio(regolazione));
        // Distribution is 1000 / 1250 and generation 1250 / 1562.5, 80 % in either zone and
        // therefore also for the building.
        Riga(zona, 15, -1, Gennaio(1000));
        Riga(zona, 16, -1, Gennaio(250));
        Riga(zona, 18, -1, Gennaio(1250));
        Riga(zona, 27, -1, Gennaio(1562.5));
    }
    CalcolaTotaliEdificio(*stato);
    EXPECT_NEAR(Mesi(a, 13, -1)[0], 90, 0.006);
    EXPECT_NEAR(Mesi(b, 14, -1)[0], 75, 0.006);
    // The building divides the summed energies: 1200 / 1300 is 92.31 %, whereas the mean of the
    // zones' 90 % and 100 % would be 95 %.
    EXPECT_NEAR(Mesi(-1, 13, -1)[0], 1200.0 / 1300 * 100, 0.006);
    EXPECT_NEAR(Mesi(-1, 14, -1)[0], 1300.0 / 1400 * 100, 0.006);
    EXPECT_NEAR(Mesi(-1, 17, -1)[0], 80, 0.006);
    EXPECT_NEAR(Mesi(-1, 19, -1)[0], 80, 0.006);
    // The cooling coefficient's building row is written even though this test seeds nothing in
    // that table.
    EXPECT_TRUE(Trova(-1, 21, -1, &c));
}

} // namespace
