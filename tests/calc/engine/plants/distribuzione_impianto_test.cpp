#include "calc/engine/plants/distribuzione_impianto.h"

#include "calc/engine/plants/emissione_regolazione.h"
#include "calc/engine/results/totali_edificio.h"
#include "../impianto_riscaldamento.h"

namespace {

using DistribuzioneImpianto = ImpiantoRiscaldamento;

// Standard method: QH,l,d = (1 − η)/η · QH,gn,out, added to what the zones put on the plant row.
TEST_F(DistribuzioneImpianto, MetodoStandard)
{
    struct Caso {
        double eta, attese;
        int errori;
    };
    for (const Caso c : {Caso{0.9, 100, 0}, Caso{0.8, 225, 0}, Caso{0, 0, 1}}) {
        SCOPED_TRACE(c.eta);
        const qint64 impianto = Impianto({{"METODO_ETAD", 2}, {"RENDIMENTODISTRIB", c.eta}});
        Riga(-2, 18, impianto, Gennaio(900));
        Riga(-2, 16, impianto, Gennaio(5));
        Posiziona(impianto);
        CalcolaDistribuzioneImpianto(*stato);
        EXPECT_NEAR(Mesi(-2, 16, impianto)[0], 5 + c.attese, 0.006);
        EXPECT_NEAR(stato->QHldImpianto[0], c.attese, 1e-9);
        if (c.errori) {
            // The fault is the plant's: its record is named.
            ASSERT_TRUE(errori().locate(QStringLiteral("CODICERRORE"), QStringLiteral("02")));
            EXPECT_EQ(errori().field(QStringLiteral("IDRECORD")).asInteger(), impianto);
            EXPECT_EQ(errori().field(QStringLiteral("DESCRIZIONE")).asString(),
                      QStringLiteral("E' stato impostato a \"0\" il rendimento di distribuzione"));
        }
        EXPECT_EQ(Errori(QStringLiteral("02")), c.errori);
    }
}

// The analytical method takes the plant's losses from its pipes only: a plant that distributes
// heat without any heating pipe is an error of the plant (code 02) instead of losses of nothing.
// A pipe of the plant (its own or a zone's) or no heat to distribute says nothing, nor does the
// placeholder generator; a hot-water pipe is no heating pipe.
TEST_F(DistribuzioneImpianto, MetodoAnaliticoSenzaTubazioniDelRiscaldamento)
{
    struct Caso {
        const char *nome;
        int tubazione;  // 0 none, else its TIPO (1 heating, 2 hot water)
        bool zona, assente;
        double uscita;
        int errori;
    };
    for (const Caso c : {Caso{"senza tubazioni", 0, false, false, 900, 1}, Caso{"tubazione dell'ACS", 2, false, false, 900, 1},
                         Caso{"tubazione dell'impianto", 1, false, false, 900, 0},
                         Caso{"tubazione di una zona", 1, true, false, 900, 0},
                         Caso{"nessun calore distribuito", 0, false, false, 0, 0},
                         Caso{"impianto assente", 0, false, true, 900, 0}}) {
        SCOPED_TRACE(c.nome);
        errori().first();
        while (!errori().isEmpty())
            errori().remove();
        pratica.DBISAMTableTUBAZIONI.first();
        while (!pratica.DBISAMTableTUBAZIONI.isEmpty())
            pratica.DBISAMTableTUBAZIONI.remove();
        const qint64 impianto = Impianto({{"METODO_ETAD", 1}, {"DESCRIZIONEBREVE", "Centrale"}});
        if (c.tubazione)
            Aggiungi(pratica.DBISAMTableTUBAZIONI, {{"TIPO", c.tubazione}, {"IDIMPIANTO", impianto},
                                                    {"IDZONA", c.zona ? Zona() : impianto}, {"IDGENERATORE", -1}});
        Riga(-2, 15, impianto, Gennaio(c.uscita));
        stato->ImpiantoAssente = c.assente;
        Posiziona(impianto);
        CalcolaDistribuzioneImpianto(*stato);
        EXPECT_EQ(Errori(QStringLiteral("02")), c.errori);
        if (c.errori) {
            ASSERT_TRUE(errori().locate(QStringLiteral("CODICERRORE"), QStringLiteral("02")));
            EXPECT_EQ(errori().field(QStringLiteral("IDRECORD")).asInteger(), impianto);
            EXPECT_EQ(errori().field(QStringLiteral("DESCRIZIONE")).asString(),
                      QStringLiteral("L'impianto [Centrale] calcola la distribuzione del riscaldamento con il metodo "
                                     "analitico (UNI/TS 11300-2, Appendice A) ma non ha tubazioni del riscaldamento: le "
                                     "perdite di distribuzione del riscaldamento sono nulle"));
        }
    }
}

// A plant heated only by the placeholder generator takes, under the 2015 rules, the reference
// building's utilisation efficiency for emission, regulation and distribution (DM 26/06/2015,
// App. A, Table 7): no distribution losses of its own on top; before them its declared
// efficiency counts.
TEST_F(DistribuzioneImpianto, ImpiantoAssenteConLeRegoleDel2015)
{
    for (const auto &[data, attese] : {std::pair{QDate(2015, 10, 1), 0.0}, std::pair{QDate(2015, 9, 30), 100.0}}) {
        SCOPED_TRACE(data.toString(Qt::ISODate).toStdString());
        Imposta(dati(), {{"DATAAPPLICAZIONE", data}});
        const qint64 impianto = Impianto({{"METODO_ETAD", 2}, {"RENDIMENTODISTRIB", 0.9}});
        Riga(-2, 18, impianto, Gennaio(900));
        stato->ImpiantoAssente = true;
        Posiziona(impianto);
        CalcolaDistribuzioneImpianto(*stato);
        EXPECT_NEAR(stato->QHldImpianto[0], attese, 1e-9);
        EXPECT_NEAR(Mesi(-2, 16, impianto)[0], attese, 0.006);
    }
}

// QH,gn,out = QH,l,a + QH,l,d + QH,d,out, with the coil's heat when it is a water coil.
TEST_F(DistribuzioneImpianto, GenerazioneDellImpianto)
{
    const qint64 zona = Zona();
    for (const auto [batteria, attesa] : {std::pair{1, 380.0}, {2, 330.0}, {0, 330.0}}) {
        const qint64 impianto = Impianto({{"RSC_UTA_TIPOBATTERIA", batteria}});
        Legame(zona, impianto);
        for (auto [ordine, v] : {std::pair{-6, 10.0}, {16, 20.0}, {15, 300.0}, {71, 50.0}, {18, 1.0}})
            Riga(-2, ordine, impianto, Gennaio(v));
        Posiziona(impianto);
        CalcolaGenerazioneImpianto(*stato);
        EXPECT_NEAR(Mesi(-2, 18, impianto)[0], attesa, 1e-9) << batteria;
        EXPECT_NEAR(Mesi(-2, 118, impianto)[0], attesa, 1e-9);
    }
}

TEST_F(DistribuzioneImpianto, AccumuloCombinato)
{
    struct Caso {
        const char *nome;
        double acs, suffissoVuoto;
        double riscaldamento, acqua;
    };
    // Tank losses 100 MJ for heating (the whole tank) and 30 for hot water in January; heat out
    // of distribution 800 MJ.
    const Caso casi[] = {
        {"senza ACS le perdite restano al riscaldamento", 0, true, 100, 0},
        {"ripartite secondo i fabbisogni", 200, true, 80, 20},
        {"passaggio di riferimento", 200, false, 0, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const qint64 impianto = Impianto({{"ACCUMULATORECOMBINATO", true}});
        const QString suffisso = c.suffissoVuoto ? QString() : QStringLiteral("_2015");
        stato->SuffissoCampi = suffisso;
        for (auto [ordine, v] : {std::pair{15, 800.0}, {9, c.acs}, {-6, 100.0}, {-7, 30.0}})
            Riga(h, -2, ordine, impianto, Gennaio(v), suffisso);
        Posiziona(impianto);
        RipartisciAccumuloCombinato(*stato);
        EXPECT_NEAR(Mesi(-2, -6, impianto, suffisso)[0], c.riscaldamento, 1e-9);
        EXPECT_NEAR(Mesi(-2, -7, impianto, suffisso)[0], c.acqua, 1e-9);
    }
    // A separate tank keeps its rows.
    stato->SuffissoCampi.clear();
    const qint64 separato = Impianto();
    Riga(-2, -7, separato, Gennaio(30));
    Posiziona(separato);
    RipartisciAccumuloCombinato(*stato);
    EXPECT_NEAR(Mesi(-2, -7, separato)[0], 30, 1e-9);
}

// An electric coil's heat is electricity of the auxiliaries one to one.
TEST_F(DistribuzioneImpianto, AusiliariConBatteriaElettrica)
{
    const qint64 zona = Zona();
    const qint64 impianto = Impianto({{"RSC_UTA_TIPOBATTERIA", 2}, {"ENERGIAPOMPE", 100}, {"VELOCITAPOMPA", 1}});
    Legame(zona, impianto, {{"POTENZATERMICA_PRG", 10}});
    Riga(-2, 71, impianto, Gennaio(50));
    Riga(-2, 18, impianto, Gennaio(300));
    Riga(-2, 21, impianto, Gennaio(7));  // the zones' primary energy stays and the plant's adds up
    Posiziona(impianto);
    CalcolaAusiliariImpianto(*stato);
    const double pompe = 100 * 0.001 * 31 * 24 * 3.6;
    EXPECT_NEAR(Mesi(-2, 20, impianto)[0], 50 + pompe, 0.006);
    EXPECT_EQ(Testo(-2, 20, impianto, "TIPOCALCOLO"), QStringLiteral("QH,aux,el-Imp"));
    EXPECT_NEAR(Mesi(-2, 96, impianto)[0], 50 + pompe, 0.006);
    EXPECT_NEAR(Mesi(-2, 21, impianto)[0], 7 + 1.95 * (50 + pompe), 0.006);
    EXPECT_NEAR(Mesi(-2, 280, impianto)[0], 0.47 * (50 + pompe), 0.006);
}

TEST_F(DistribuzioneImpianto, AusiliariDiRiferimentoEProduzioneLocale)
{
    const qint64 impianto = Impianto({{"RSC_UTA_TIPOBATTERIA", 2}, {"ENERGIAPOMPE", 100}});
    const QString rif = QStringLiteral("_2021");
    stato->SuffissoCampi = rif;
    stato->ProduzioneLocale = true;
    Riga(h, -2, 71, impianto, Gennaio(39), rif);
    Posiziona(impianto);
    CalcolaAusiliariImpianto(*stato);
    // No pumps in a reference pass; the coil's electricity remains.
    EXPECT_NEAR(Mesi(-2, 20, impianto, rif)[0], 39, 1e-9);
    EXPECT_NEAR(Mesi(-2, 21, impianto, rif)[0], 1.95 * 39, 0.006);
    EXPECT_FALSE(Trova(-2, 280, impianto));
}

// Two zones whose heat out of distribution in the plant is 30 % and 70 % of the plant's.
TEST_F(DistribuzioneImpianto, RipartizioneTraLeZone)
{
    const qint64 a = Zona(), b = Zona(), senzaAcs = Zona();
    const qint64 impianto = Impianto();
    Legame(a, impianto, {{"ACS", true}});
    Legame(b, impianto, {{"ACS", true}});
    Legame(senzaAcs, impianto, {{"RSC", false}, {"ACS", false}});
    struct Riga_ {
        int ordine;
        double valore;
    };
    for (const Riga_ r : {Riga_{15, 1000}, {16, 80}, {18, 1200}, {71, 40}, {20, 100}, {96, 100}, {9, 400},
                          {116, 60}, {22, 500}, {23, 40}, {97, 40}})
        Riga(-2, r.ordine, impianto, Gennaio(r.valore));
    Riga(a, 15, impianto, Gennaio(300));
    Riga(b, 15, impianto, Gennaio(700));
    Riga(a, 9, -1, Gennaio(100));
    Riga(b, 9, -1, Gennaio(300));
    Riga(senzaAcs, 9, -1, Gennaio(400));  // its hot water comes from another plant
    Riga(a, 18, impianto, Gennaio(999));  // what the zone step left is replaced by the share
    Riga(a, 22, impianto, Gennaio(999));
    Riga(a, 16, -1, Gennaio(5));          // the zone's own pipe losses
    stato->QHldImpianto = Gennaio(50);    // of the 80 on the plant row, 50 are the plant's own
    Posiziona(impianto);
    RipartisciImpiantoZone(*stato);

    struct Atteso {
        int ordine;
        qint64 impianto;
        double a, b;
    };
    const Atteso attesi[] = {
        {16, -1, 5 + 15, 35},   {18, -1, 360, 840},   {18, impianto, 360, 840}, {118, -1, 360, 840},
        {71, -1, 12, 28},       {20, -1, 30, 70},     {20, impianto, 30, 70},   {96, -1, 30, 70},
        {21, -1, 58.5, 136.5},  {280, -1, 14.1, 32.9}, {116, -1, 15, 45},       {22, -1, 125, 375},
        {22, impianto, 125, 375}, {122, impianto, 125, 375}, {23, -1, 10, 30}, {97, impianto, 10, 30},
        {24, -1, 19.5, 58.5},   {281, -1, 4.7, 14.1},
    };
    for (const Atteso &x : attesi) {
        EXPECT_NEAR(Mesi(a, x.ordine, x.impianto)[0], x.a, 0.006) << x.ordine << " " << x.impianto;
        EXPECT_NEAR(Mesi(b, x.ordine, x.impianto)[0], x.b, 0.006) << x.ordine << " " << x.impianto;
    }
    EXPECT_EQ(Testo(a, 20, -1, "TIPOCALCOLO"), QStringLiteral("QH,aux,el"));
    EXPECT_EQ(Testo(a, 118, impianto, "DESCRIZIONE"), QStringLiteral("backup del Qp di zona"));
    EXPECT_NEAR(Totale(a, 18, impianto), 360, 0.006);
    for (int ordine : {18, 22, 23, 116})
        EXPECT_NEAR(Mesi(senzaAcs, ordine, -1)[0], 0, 1e-9) << ordine;
}

// Which electricity and renewable rows the zones receive.
TEST_F(DistribuzioneImpianto, RipartizioneConRiferimentoStandardOProduzioneLocale)
{
    struct Caso {
        bool riferimentoStandard, produzioneLocale;
        bool qhel, ephRen, qwel, epwRen;
    };
    const Caso casi[] = {
        {false, false, true, true, true, true},
        {true, false, false, false, false, true},
        {false, true, true, false, true, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.riferimentoStandard << c.produzioneLocale);
        const qint64 a = Zona();
        const qint64 impianto = Impianto();
        Legame(a, impianto, {{"ACS", true}});
        for (auto [ordine, v] : {std::pair{15, 100.0}, {20, 10.0}, {96, 10.0}, {9, 50.0}, {23, 4.0}, {97, 4.0}})
            Riga(-2, ordine, impianto, Gennaio(v));
        Riga(a, 15, impianto, Gennaio(100));
        Riga(a, 9, -1, Gennaio(50));
        stato->RiferimentoStandard = c.riferimentoStandard;
        stato->ProduzioneLocale = c.produzioneLocale;
        Posiziona(impianto);
        RipartisciImpiantoZone(*stato);
        EXPECT_NEAR(Mesi(a, 20, -1)[0], 10, 1e-9);
        EXPECT_NEAR(Mesi(a, 23, -1)[0], 4, 1e-9);
        EXPECT_EQ(Trova(a, 96, -1), c.qhel);
        EXPECT_EQ(Trova(a, 280, -1), c.ephRen);
        EXPECT_EQ(Trova(a, 97, impianto), c.qwel);
        EXPECT_EQ(Trova(a, 281, -1), c.epwRen);
    }
}

TEST_F(DistribuzioneImpianto, VentilazioneAlleZoneVentilateMeccanicamente)
{
    const qint64 meccanica = Zona({{"TIPOVENTILAZIONE", "2"}, {"VENT_MEC_ZONA_GEN", 100}});
    const qint64 daImpianto = Zona({{"TIPOVENTILAZIONE", "4"}, {"VENTILAZIONE_COEFFICIENTE", 300}});
    const qint64 naturale = Zona({{"TIPOVENTILAZIONE", "1"}, {"VENT_MEC_ZONA_GEN", 500}});
    const qint64 impianto = Impianto();
    for (qint64 z : {meccanica, daImpianto, naturale})
        Legame(z, impianto);
    for (auto [ordine, v] : {std::pair{150, 200.0}, {151, 390.0}, {152, 94.0}, {153, 484.0}})
        Riga(-2, ordine, impianto, Gennaio(v));
    Posiziona(impianto);
    RipartisciVentilazioneZone(*stato);
    for (auto [ordine, v] : {std::pair{150, 200.0}, {151, 390.0}, {152, 94.0}, {153, 484.0}}) {
        EXPECT_NEAR(Mesi(meccanica, ordine, -1)[0], 0.25 * v, 0.006) << ordine;
        EXPECT_NEAR(Mesi(daImpianto, ordine, -1)[0], 0.75 * v, 0.006) << ordine;
        EXPECT_FALSE(Trova(naturale, ordine, -1)) << ordine;
    }
    EXPECT_NEAR(Mesi(daImpianto, 150, impianto)[0], 150, 0.006);
    // February: the mechanical zone has no flow, the other takes it all.
    Riga(-2, 150, impianto, {0, 80});
    Posiziona(impianto);
    RipartisciVentilazioneZone(*stato);
    EXPECT_NEAR(Mesi(daImpianto, 150, -1)[1], 80, 0.006);
}

TEST_F(DistribuzioneImpianto, VentilatoriDellUnita)
{
    const qint64 impianto = Impianto({{"RSC_UTA", true}, {"DIST_ARIA_PRESENTE", true}, {"RSC_UTA_VENT_MANDATA", true},
                                      {"RSC_UTA_WEFFETTIVA_MANDATA", 500}});
    Posiziona(impianto);
    CalcolaVentilatoriUTA(*stato);
    const double e = 500 * 31 * 24 / 1000.0 * 3.6;
    EXPECT_NEAR(Mesi(-2, 150, impianto)[0], e, 0.006);
    EXPECT_NEAR(Mesi(-2, 151, impianto)[0], 1.95 * e, 0.006);
    EXPECT_NEAR(Mesi(-2, 152, impianto)[0], 0.47 * e, 0.006);
    EXPECT_NEAR(Mesi(-2, 153, impianto)[0], 2.42 * e, 0.006);
    // Without an air-handling unit nothing is written.
    const qint64 senza = Impianto({{"DIST_ARIA_PRESENTE", true}});
    Posiziona(senza);
    CalcolaVentilatoriUTA(*stato);
    CalcolaBatteriaUTA(*stato);
    EXPECT_FALSE(Trova(-2, 150, senza));
    EXPECT_FALSE(Trova(-2, 71, senza));
}

// One supply duct of no length at 35 °C from the unit; 360 m³/h of mechanical ventilation.
TEST_F(DistribuzioneImpianto, BatteriaDellUnita)
{
    struct Caso {
        int aeraulica;
        double ingresso;
    };
    for (const Caso c : {Caso{1, 20}, Caso{2, 10}}) {  // all-air: intake 20 °C; mixed: outdoor air
        SCOPED_TRACE(c.aeraulica);
        const qint64 impianto = Impianto({{"RSC_UTA", true}, {"DIST_ARIA_PRESENTE", true}, {"TIPOAERAULICA", c.aeraulica}});
        const qint64 zona = Zona({{"TIPOVENTILAZIONE", "2"}, {"VENTILAZIONENATURALE", 0.1}, {"VENTILAZIONE_FCVE", 1}});
        Legame(zona, impianto);
        db::Table condotte(database, QStringLiteral("CONDOTTEARIA"));
        condotte.open();
        const qint64 radice = Aggiungi(condotte, {{"PADRE", 0}, {"TIPOCONDOTTA", "0"}, {"IDZONA", -1},
                                                  {"IDIMPIANTO", impianto}, {"UBICAZIONE", "4"}});
        Aggiungi(condotte, {{"PADRE", radice}, {"TIPOCONDOTTA", "2"}, {"IDZONA", -1}, {"IDIMPIANTO", impianto},
                            {"UBICAZIONE", "4"}, {"PORTATAARIA", 360}, {"LUNGHEZZA", 0}, {"T_ZONASERVITA", 35}});
        Posiziona(impianto);
        CalcolaBatteriaUTA(*stato);
        EXPECT_DOUBLE_EQ(stato->PortataUTA, 360);
        EXPECT_NEAR(Mesi(-2, 71, impianto)[0], 0.33333 * 360 * (35 - c.ingresso) * 31 * 24 / 1000 * 3.6, 0.006);
        EXPECT_EQ(Testo(-2, 71, impianto, "TIPOCALCOLO"), QStringLiteral("QH,batt"));
    }
}

// The duct losses of an all-air plant come in Wh: 360 m³/h losing 5 °C over January's 744 h.
TEST_F(DistribuzioneImpianto, PerditeDelleCondotteInMJ)
{
    const qint64 impianto = Impianto({{"DIST_ARIA_PRESENTE", true}, {"TIPOAERAULICA", 1}});
    const qint64 zona = Zona({{"CATEGORIAZONA", "E1 (1)"}, {"TIPOVENTILAZIONE", "2"}, {"VENTILAZIONENATURALE", 0.1},
                              {"VENTILAZIONE_FCVE", 1}});
    Legame(zona, impianto);
    db::Table condotte(database, QStringLiteral("CONDOTTEARIA"));
    condotte.open();
    Aggiungi(condotte, {{"PADRE", 0}, {"TIPOCONDOTTA", "2"}, {"IDIMPIANTO", impianto}, {"UBICAZIONE", "4"},
                        {"PORTATAARIANOMINALE", 360}, {"TEMPERATURAIN_GEN", 35}, {"TEMPERATURAOUT_GEN", 30}});
    Riga(-2, 16, impianto, Gennaio(3));
    Posiziona(impianto);
    CalcolaDistribuzioneImpianto(*stato);
    const double wh = 360 * 0.33333 * 5 * 31 * 24;
    EXPECT_NEAR(stato->QHldImpianto[0], wh * 0.0036, 1e-9);  // 1 Wh = 3600 J
    EXPECT_NEAR(Mesi(-2, 16, impianto)[0], 3 + wh * 0.0036, 0.006);
}

TEST_F(DistribuzioneImpianto, SenzaModelloDiImpiantoNessunaPerditaPropria)
{
    // The zone steps already put their losses on the plant row; the plant adds none of its own.
    const qint64 impianto = Impianto({{"METODO_ETAD", 0}});
    Riga(-2, 16, impianto, Gennaio(40));
    stato->Zona.QHld = Gennaio(40);
    Posiziona(impianto);
    CalcolaDistribuzioneImpianto(*stato);
    EXPECT_NEAR(Mesi(-2, 16, impianto)[0], 40, 1e-9);
    EXPECT_EQ(stato->QHldImpianto, Mensili{});
}

// A zone D season by hand: January whole (31 days), April a part month (15 days), October two
// days. The link has manual ηe = ηrg = 0.9, a 40 W pump running round the clock and no pipes
// of its own (design method); the plant declares ηd = 0.95. The pump's heat in the water,
// 0.85 · 40 W · 24 h · d, is as large in a part month as the days make it, while the losses of
// a declared efficiency follow the heat: in April it is more than what the pipes lose. It is a
// term of its own: the losses stay ≥ 0, ηd = QH,d,out / (QH,d,out + QH,l,d) ≤ 1, and the heat
// asked of generation is QH,d,out + QH,l,d − QH,d,aux,rvd (never below 0).
TEST_F(DistribuzioneImpianto, MeseParzialePerditeNonNegativeERecuperoAParte)
{
    const qint64 zona = Zona();
    const qint64 impianto = Impianto({{"METODO_ETAD", 2}, {"RENDIMENTODISTRIB", 0.95}});
    Legame(zona, impianto, {{"METODO_ETAE", 1}, {"ETAE", 0.9}, {"METODO_ETAR", 1}, {"ETAR", 0.9},
                            {"METODO_ETAD", 1}, {"POTENZATERMICA_PRG", 6}, {"ENERGIAPOMPE", 40},
                            {"VELOCITAPOMPA", 1}});
    GiorniMensili giorni{};
    giorni[0] = 31;
    giorni[3] = 15;
    giorni[9] = 2;
    GiorniZona(zona, giorni);
    stato->GiorniH = giorni;
    Mensili netto{};
    netto[0] = 4860;  // MJ: QH,d,out = 4860 / 0.81 = 6000
    netto[3] = 162;   // 200
    netto[9] = 2.43;  // 3
    Riga(zona, 35, -1, netto);

    Posiziona(zona, impianto);
    CalcolaEmissioneRegolazioneLink(*stato);
    Posiziona(impianto);
    CalcolaDistribuzioneImpianto(*stato);
    CalcolaRendimentoDistribuzioneRiga(*stato, stato->TabImpianti, -2, impianto);
    CalcolaGenerazioneImpianto(*stato);
    RipartisciImpiantoZone(*stato);

    // The hand calculation, MJ. Pump heat: 0.85 · 0.040 kW · 24 h · d · 3.6, at most the heat
    // the circuit takes in (October: 5.8752 > 3, so 3). Plant losses: (1 − 0.95) / 0.95 of what
    // the zone's circuit asks, QH,d,out − recovered heat.
    struct Mese {
        int indice;
        double uscita, recuperata, perdite, eta, generazione;
    };
    const Mese attesi[] = {
        {0, 6000, 91.0656, 310.99655, 0.950722, 6219.93095},
        {3, 200, 44.064, 8.20716, 0.960582, 164.14316},
        {9, 3, 3, 0, 1, 0},
    };
    const Mensili perdite = Mesi(-2, 16, impianto), recuperata = Mesi(-2, 37, impianto);
    const Mensili uscita = Mesi(-2, 15, impianto), generazione = Mesi(-2, 18, impianto);
    const Mensili eta = Mesi(-2, 17, impianto);
    for (const Mese &m : attesi) {
        SCOPED_TRACE(m.indice);
        EXPECT_NEAR(uscita[m.indice], m.uscita, 0.006);
        EXPECT_NEAR(recuperata[m.indice], m.recuperata, 0.006);
        EXPECT_NEAR(perdite[m.indice], m.perdite, 0.006);
        EXPECT_NEAR(eta[m.indice], 100 * m.eta, 0.006);
        EXPECT_NEAR(generazione[m.indice], m.generazione, 0.015);  // three rows of 2 decimals
        // the zone's rows carry the same: its own recovered heat, the plant's losses by its share
        EXPECT_NEAR(Mesi(zona, 16, -1)[m.indice], m.perdite, 0.006);
        EXPECT_NEAR(Mesi(zona, 37, -1)[m.indice], m.recuperata, 0.006);
        EXPECT_NEAR(Mesi(zona, 18, -1)[m.indice], m.generazione, 0.015);
    }
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(perdite[k], 0);
        EXPECT_LE(eta[k], 100 + 1e-9);
        EXPECT_GE(generazione[k], 0);
    }
    EXPECT_EQ(Testo(-2, 37, impianto, "TIPOCALCOLO"), QStringLiteral("QH,d,aux,rvd"));
}

} // namespace
