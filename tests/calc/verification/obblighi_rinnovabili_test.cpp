/*
 * Checks the rows on renewable energy that three entry points write for a project: the heating,
 * cooling and hot-water shares, the photovoltaic peak power and the Piemonte hot-water share. Two
 * tests call the pure limit functions directly; the others fill the project data, the generators
 * and `v`, run one check and read the rows back by their order number. Rows, generators and
 * project fields outlive a single run inside a test, so `svuota()` comes before each new run while
 * generators and dates carry over on purpose. `v` goes in as input and comes back with the `nzeb`
 * flag.
 */
#include "calc/verification/obblighi_rinnovabili.h"
#include "righe_verifiche_prova.h"

#include <cmath>

// The starting values put both shares at 60 %: 30 / 50 for hot water and (60 + 30) / (100 + 50)
// for the total. The date of 1 June 2016 falls in the 35 % period, so a test that changes nothing
// passes on both rows.
class Rinnovabili2015Test : public RigheVerificheTest {
protected:
    void SetUp() override
    {
        RigheVerificheTest::SetUp();
        impostaDati({{"DATAAPPLICAZIONE", QDate(2016, 6, 1)}});
        v.tipoIntervento = QStringLiteral("11");
        v.epH = 100;
        v.epHRen = 60;
        v.epW = 50;
        v.epWRen = 30;
    }
    // Each call adds a further generator and leaves the earlier ones in place. The peak power that
    // the check works out is `pannelli` times `kWm2`, while `superficieEdificio` feeds the limit.
    void fotovoltaico(const char *nome, double superficieEdificio, double pannelli, double kWm2)
    {
        progetto("GENERATORE", {{"TIPOGENERATORE", "FOTOVOLTAICO"}, {"DESCRIZIONE", nome},
                                {"FV_SUPERFICIE_EDIFICIO", superficieEdificio}, {"FV_SUPERFICIE", pannelli},
                                {"FV_FATTOREPOTENZA", kWm2}});
    }
    // Passed to the checks by reference and read again afterwards for `nzeb`; a change made in one
    // step of a test is still there in the next.
    ValoriRinnovabili v;
};

TEST_F(Rinnovabili2015Test, ShareByPeriodBothSidesOfEveryBoundary)
{
    struct Caso {
        QDate data;
        bool emiliaRomagna;
        double quota;
        char lettera;
    };
    // The dates come in pairs, the last day of one period and the first day of the next. With the
    // region flag the 50 % step arrives on 1 January 2017, a year before the general one, so 15
    // March 2017 gives 35 or 50 for the same day. An invalid date gives share 0 and letter 0, like
    // a day before the first period.
    const Caso casi[] = {
        {QDate(2012, 5, 30), false, 0, 0},    {QDate(2012, 5, 31), false, 20, 'a'},
        {QDate(2013, 12, 31), false, 20, 'a'}, {QDate(2014, 1, 1), false, 35, 'b'},
        {QDate(2016, 12, 31), true, 35, 'b'},  {QDate(2017, 1, 1), true, 50, 'c'},
        {QDate(2017, 3, 15), false, 35, 'b'},  {QDate(2017, 3, 15), true, 50, 'c'},
        {QDate(2017, 12, 31), false, 35, 'b'}, {QDate(2018, 1, 1), false, 50, 'c'},
        {QDate(2018, 1, 1), true, 50, 'c'},    {QDate(2013, 12, 31), true, 20, 'a'},
        {QDate(), false, 0, 0},
    };
    for (const Caso &c : casi) {
        const PeriodoObbligo p = PeriodoObbligoRinnovabili(c.data, c.emiliaRomagna);
        EXPECT_EQ(p.quota, c.quota) << qPrintable(c.data.toString()) << c.emiliaRomagna;
        EXPECT_EQ(p.lettera, c.lettera) << qPrintable(c.data.toString()) << c.emiliaRomagna;
    }
    // The first flag halves the share and the second raises it by a tenth; both multiply. So 50 ×
    // 0.5 × 1.1 = 27.5, 50 × 1.1 = 55 and 35 × 0.5 = 17.5, while 20 without flags is unchanged.
    EXPECT_DOUBLE_EQ(AdeguaLimiteRinnovabili(50, true, true), 27.5);
    EXPECT_DOUBLE_EQ(AdeguaLimiteRinnovabili(50, false, true), 55);
    EXPECT_DOUBLE_EQ(AdeguaLimiteRinnovabili(35, true, false), 17.5);
    EXPECT_DOUBLE_EQ(AdeguaLimiteRinnovabili(20, false, false), 20);
}

TEST_F(Rinnovabili2015Test, PhotovoltaicMinimumByPeriod)
{
    struct Caso {
        QDate data;
        bool emiliaRomagna;
        double perMetro;  // kW per m² of footprint
    };
    // The divisor falls from 80 to 65 to 50, so 200 m² ask 2.5 kW, then about 3.08, then 4. The
    // 1/50 step starts on 1 January 2017, a year before the general 50 % share, and with the
    // region flag it already holds in June 2013.
    const Caso casi[] = {
        {QDate(2012, 6, 1), false, 1.0 / 80},   {QDate(2013, 12, 31), false, 1.0 / 80},
        {QDate(2014, 1, 1), false, 1.0 / 65},   {QDate(2016, 12, 31), false, 1.0 / 65},
        {QDate(2017, 1, 1), false, 1.0 / 50},   {QDate(2013, 6, 1), true, 1.0 / 50},
    };
    // The tight tolerance holds because the function returns the plain quotient; the rounding to
    // two decimals shows up only in the row's limit.
    for (const Caso &c : casi)
        EXPECT_NEAR(PotenzaFotovoltaicaMinima(200, c.data, c.emiliaRomagna), 200 * c.perMetro, 1e-12)
            << qPrintable(c.data.toString());
}

TEST_F(Rinnovabili2015Test, RowsOfNewBuildingsAndRelevantRenovationsAfterMay2012)
{
    struct Caso {
        const char *lavori;
        bool rilevante;
        QDate data;
        bool scritte;
    };
    // Code 15 needs the relevant-renovation flag, 11, 12 and 14 do without it, and 13 and 16 get
    // no rows even with it. The rows start on 1 June 2012, although the share function already
    // answers 20 % for 31 May.
    const Caso casi[] = {
        {"11", false, QDate(2016, 6, 1), true},   {"12", false, QDate(2016, 6, 1), true},
        {"14", false, QDate(2016, 6, 1), true},   {"15", true, QDate(2016, 6, 1), true},
        {"15", false, QDate(2016, 6, 1), false},  {"13", true, QDate(2016, 6, 1), false},
        {"16", true, QDate(2016, 6, 1), false},   {"11", false, QDate(2012, 5, 31), false},
        {"11", false, QDate(2012, 6, 1), true},
    };
    // Added once, before the loop: `svuota()` clears the rows and not the generators, so row 185
    // comes back in every case that writes rows.
    fotovoltaico("FV tetto", 200, 16, 0.2);
    for (const Caso &c : casi) {
        svuota();
        impostaDati({{"DATAAPPLICAZIONE", c.data}, {"RISTRUTTURAZIONERILEVANTE", c.rilevante}});
        v.tipoIntervento = QLatin1String(c.lavori);
        VerificaObblighiRinnovabili(*pratica, verifiche(), v);
        EXPECT_EQ(ordini(), (c.scritte ? std::vector<int>{170, 180, 185} : std::vector<int>{})) << c.lavori;
    }
    // Reads what the last case of the loop left behind, the run dated 1 June 2012. Reordering the
    // cases would change the limit and the letter in the text.
    const auto r180 = riga(180);
    ASSERT_TRUE(r180);
    EXPECT_DOUBLE_EQ(r180->limite, 20);  // 1 June 2012
    EXPECT_EQ(r180->descrizione, QStringLiteral("% del Fabbisogno di Energia Primaria per riscaldamento, raffrescamento e "
                                                "ACS coperto da fonti rinnovabili (punto 1, lett. a), all. 3, D.Lgs. 28/2011)"));
    EXPECT_EQ(r180->unita, QStringLiteral("%"));
    EXPECT_DOUBLE_EQ(r180->calcolato, 60.0);  // (60 + 30) / (100 + 50)
}

TEST_F(Rinnovabili2015Test, SharesAgainstTheAdjustedLimits)
{
    // The period gives 50 %, and the two flags bring it to 50 × 0.5 × 1.1 = 27.5 for both the
    // hot-water row and the total row.
    impostaDati({{"DATAAPPLICAZIONE", QDate(2018, 1, 1)}, {"CENTROSTORICO", true}, {"EDIFICIOPUBBLICO", true}});
    VerificaObblighiRinnovabili(*pratica, verifiche(), v);
    EXPECT_DOUBLE_EQ(riga(170)->limite, 27.5);
    EXPECT_DOUBLE_EQ(riga(180)->limite, 27.5);
    EXPECT_DOUBLE_EQ(riga(170)->calcolato, 60.0);  // 30 / 50
    EXPECT_EQ(riga(170)->esito, QStringLiteral("VERIFICATO"));
    EXPECT_EQ(riga(185), std::nullopt);  // no photovoltaic generator
    EXPECT_TRUE(v.nzeb);

    // renewables not above the locally produced electricity count for nothing
    svuota();
    // Only the two flags are rewritten, so the date of 2018 stays and the limit goes back to a
    // full 50 %.
    impostaDati({{"CENTROSTORICO", false}, {"EDIFICIOPUBBLICO", false}});
    v.epW = 100;
    v.epWRen = 40;
    // The 40 of hot-water renewables do not exceed the 50 of local electricity, so row 170 counts
    // 0. Row 180 still adds the same 40, because this exclusion is not applied to the total.
    v.qwElUsata = 50;
    VerificaObblighiRinnovabili(*pratica, verifiche(), v);
    EXPECT_DOUBLE_EQ(riga(170)->calcolato, 0.0);
    EXPECT_EQ(riga(170)->esito, QStringLiteral("NON Verificato"));
    // the share worked out is 0 %: shown beside its verdict, not an empty cell
    ASSERT_TRUE(verifiche().locate(QStringLiteral("ORDINE"), 170));
    EXPECT_FALSE(verifiche().field(QStringLiteral("CALCOLATO")).isNull());
    EXPECT_DOUBLE_EQ(riga(180)->calcolato, 100.0 / 200.0 * 100.0);  // (60 + 40) / (100 + 100)
    EXPECT_EQ(riga(180)->esito, QStringLiteral("VERIFICATO"));       // 50 against 50
    EXPECT_TRUE(v.nzeb);  // the hot-water share alone does not clear the flag

    svuota();
    // One unit less gives (59 + 40) / 200 = 49.5 %, just under 50. The total row is the one that
    // clears `nzeb`; the failing hot-water row above left it set.
    v.epHRen = 59;
    VerificaObblighiRinnovabili(*pratica, verifiche(), v);
    EXPECT_EQ(riga(180)->esito, QStringLiteral("NON Verificato"));
    EXPECT_FALSE(v.nzeb);

    // no primary energy at all: 0 against the limit
    svuota();
    // The reset also empties the demand figures, so the share would be 0 / 0; the check must turn
    // that into 0 and fail against 50, not store a value that is not a number.
    v = {};
    v.tipoIntervento = QStringLiteral("11");
    VerificaObblighiRinnovabili(*pratica, verifiche(), v);
    EXPECT_DOUBLE_EQ(riga(180)->calcolato, 0.0);
    EXPECT_FALSE(v.nzeb);
}

TEST_F(Rinnovabili2015Test, PhotovoltaicPeakPowerOfEachGenerator)
{
    // 200 m² in 2016: 200/65 = 3.08 kW, met by 16 m² × 0.2 kW/m² = 3.2 kW; in 2017 4 kW is not
    fotovoltaico("FV sud", 200, 16, 0.2);
    VerificaObblighiRinnovabili(*pratica, verifiche(), v);
    auto r = riga(185, "P,FV");
    ASSERT_TRUE(r);
    // The row stores the limit rounded to two decimals, 200 / 65 = 3.0769 becoming 3.08.
    EXPECT_DOUBLE_EQ(r->limite, 3.08);
    EXPECT_DOUBLE_EQ(r->calcolato, 3.2);
    EXPECT_EQ(r->unita, QStringLiteral("kW"));
    EXPECT_EQ(r->esito, QStringLiteral("VERIFICATO"));

    svuota();
    // The divisor becomes 50, so the first generator needs 200 / 50 = 4 kW and its 3.2 kW fail. A
    // limit of 4 in the row proves that the second generator, whose area is 0, did not overwrite
    // it.
    impostaDati({{"DATAAPPLICAZIONE", QDate(2017, 1, 1)}});
    fotovoltaico("FV nord", 0, 10, 0.2);  // not examined after the first fails
    VerificaObblighiRinnovabili(*pratica, verifiche(), v);
    r = riga(185);
    EXPECT_DOUBLE_EQ(r->limite, 4.0);
    EXPECT_EQ(r->esito, QStringLiteral("NON Verificato [FV sud]"));

    // a generator without the building's area has no limit and fails; one without power passes
    svuota();
    db::Table g(lavoro, QStringLiteral("GENERATORE"));
    g.open();
    // The edit lands on the first generator, on which the freshly opened table stands. With a
    // power factor of 0 it passes, so the check moves on to the second one.
    imposta(g, {{"FV_FATTOREPOTENZA", 0.0}});
    VerificaObblighiRinnovabili(*pratica, verifiche(), v);
    r = riga(185);
    EXPECT_EQ(r->esito, QStringLiteral("NON Verificato [FV nord]"));
    // 10 m² × 0.2 kW/m² = 2 kW. The limit is 0 for want of a building area, yet the verdict is
    // negative: a comparison of 2 with 0 alone would have passed it.
    EXPECT_DOUBLE_EQ(r->calcolato, 2.0);  // value and limit of the last generator examined
    EXPECT_DOUBLE_EQ(r->limite, 0.0);
}

TEST_F(Rinnovabili2015Test, EmiliaRomagnaAlsoAsksPowerByFloorArea)
{
    v.regione = QStringLiteral("EMILIA ROMAGNA");
    v.gruppoCategoria = QStringLiteral("TUTTI");
    // Power equal to the limit counts as met, so this generator goes on to the second, floor-area
    // limit.
    fotovoltaico("FV", 100, 10, 0.2);  // 2 kW against 100/50 = 2 kW
    struct Caso {
        double superficie;
        const char *gruppo;
        double limite;
    };
    // The row carries the second limit once the first is met, here 0.5 kW at both 40 and 140 m².
    // At 450 m² the category group alone changes it from 2.0 to 1.0.
    const Caso casi[] = {{140, "TUTTI", 0.5}, {40, "TUTTI", 0.5}, {450, "TUTTI", 2.0}, {450, "E1", 1.0}};
    for (const Caso &c : casi) {
        svuota();
        v.superficieNetta = c.superficie;
        v.gruppoCategoria = QLatin1String(c.gruppo);
        VerificaObblighiRinnovabili(*pratica, verifiche(), v);
        EXPECT_DOUBLE_EQ(riga(185)->limite, c.limite) << c.superficie;
        EXPECT_EQ(riga(185)->esito, QStringLiteral("VERIFICATO")) << c.superficie;
    }
    // the second limit is not asked of a generator that already failed the first
    svuota();
    db::Table g(lavoro, QStringLiteral("GENERATORE"));
    g.open();
    // 9 m² × 0.2 = 1.8 kW misses the first limit of 2 kW. The values left by the last case would
    // give a second limit of 1.0, so 2.0 in the row shows that the second was not applied.
    imposta(g, {{"FV_SUPERFICIE", 9.0}});
    VerificaObblighiRinnovabili(*pratica, verifiche(), v);
    EXPECT_DOUBLE_EQ(riga(185)->limite, 2.0);
    EXPECT_EQ(riga(185)->esito, QStringLiteral("NON Verificato [FV]"));
}

TEST_F(Rinnovabili2015Test, PiemonteHotWaterShare)
{
    v.regione = QStringLiteral("PIEMONTE");
    // A demand of 100 makes the sum of the two contributions read directly as a percentage.
    v.epW = 100;
    struct Caso {
        double solare, pdc;
        const char *fonte;
        double valore;
    };
    // The description names the sources that contribute, and falls back to the solar text when
    // both are zero. The second case passes on the sum, 30 + 40 = 70, although neither part
    // reaches 60.
    const Caso casi[] = {
        {0, 70, "energia aerotermica, geotermica o idrotermica", 70},
        {30, 40, "Solare Termico e da energia aerotermica, geotermica o idrotermica", 70},
        {50, 0, "Solare Termico", 50},
        {0, 0, "Solare Termico", 0},
    };
    for (const Caso &c : casi) {
        svuota();
        v.qwSolare = c.solare;
        v.ewPdc = c.pdc;
        VerificaAcsRinnovabilePiemonte(*pratica, verifiche(), v);
        const auto r = riga(169, "%ren");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->descrizione, QStringLiteral("% del Fabbisogno di Energia Primaria per ACS coperto da ") + QLatin1String(c.fonte));
        EXPECT_DOUBLE_EQ(r->calcolato, c.valore);
        EXPECT_DOUBLE_EQ(r->limite, 60);
        EXPECT_EQ(r->esito, c.valore >= 60 ? QStringLiteral("VERIFICATO") : QStringLiteral("NON Verificato"));
    }
    // not asked when omitted, for E8 zones, for plant-only works or elsewhere
    const auto nessuna = [&](auto cambia) {
        svuota();
        // Each condition changes its own copy, so one exclusion cannot hide behind another that an
        // earlier call left in `v`.
        ValoriRinnovabili w = v;
        cambia(w);
        VerificaAcsRinnovabilePiemonte(*pratica, verifiche(), w);
        return righe().empty();
    };
    EXPECT_TRUE(nessuna([](ValoriRinnovabili &w) { w.zonaE8 = true; }));
    EXPECT_TRUE(nessuna([](ValoriRinnovabili &w) { w.tipoIntervento = QStringLiteral("17"); }));
    EXPECT_TRUE(nessuna([](ValoriRinnovabili &w) { w.regione.clear(); }));
    // Code 16 does get the row, which places the cut between 16 and 17.
    EXPECT_FALSE(nessuna([](ValoriRinnovabili &w) { w.tipoIntervento = QStringLiteral("16"); }));
    impostaDati({{"OMETTI_FR_ACS_PIE", true}});
    // The copy is left unchanged, so the project field alone must suppress the row.
    EXPECT_TRUE(nessuna([](ValoriRinnovabili &) {}));
}

TEST_F(Rinnovabili2015Test, HiddenSharesWhateverTheWorks)
{
    // The hidden rows are written even for code 18, and the 2016 date gives them the 35 % limit.
    v.tipoIntervento = QStringLiteral("18");
    v.epC = 40;
    v.epCRen = 10;
    // Equal amounts count as not exceeding: 10 against 10 brings the cooling share to 0 instead of
    // 10 / 40 = 25 %.
    v.qcElUsata = 10;  // the cooling renewables do not exceed the local electricity
    RigheRinnovabiliNascoste(*pratica, verifiche(), v);
    const auto r = righe();
    ASSERT_EQ(ordini(), (std::vector<int>{181, 182, 184}));
    for (const Riga &x : r) {
        EXPECT_FALSE(x.visibile);
        EXPECT_EQ(x.tipo, QStringLiteral("%ren"));
        EXPECT_DOUBLE_EQ(x.limite, 35);
    }
    EXPECT_DOUBLE_EQ(r[0].calcolato, 60);
    EXPECT_EQ(r[0].descrizione, QStringLiteral("% del Fabbisogno di Energia Primaria per riscaldamento coperto da fonti rinnovabili"));
    EXPECT_DOUBLE_EQ(r[1].calcolato, 0);
    EXPECT_EQ(r[1].esito, QStringLiteral("NON Verificato"));
    EXPECT_DOUBLE_EQ(r[2].calcolato, 60);  // (60 + 30) / (100 + 50)
    EXPECT_EQ(r[2].esito, QStringLiteral("VERIFICATO"));

    // the first period's texts, and none before it
    svuota();
    impostaDati({{"DATAAPPLICAZIONE", QDate(2013, 12, 31)}});
    RigheRinnovabiliNascoste(*pratica, verifiche(), v);
    EXPECT_EQ(righe()[2].descrizione,
              QStringLiteral("% del Fabbisogno di Energia Primaria per riscaldamento e ACS coperto da fonti rinnovabili)"));
    svuota();
    impostaDati({{"DATAAPPLICAZIONE", QDate(2012, 5, 30)}});
    RigheRinnovabiliNascoste(*pratica, verifiche(), v);
    // On the day before the first period the rows are still written, with limit 0 and no text, and
    // a share of 0 meets a limit of 0.
    for (const Riga &x : righe()) {
        EXPECT_DOUBLE_EQ(x.limite, 0);
        EXPECT_TRUE(x.descrizione.isEmpty());
        EXPECT_EQ(x.esito, QStringLiteral("VERIFICATO"));
    }
}
