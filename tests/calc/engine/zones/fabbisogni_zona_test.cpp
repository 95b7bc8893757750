#include "calc/engine/zones/fabbisogni_zona.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/engine/zones/scambi_zona.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "../progetto_motore.h"

#include <QVariantList>
#include <cmath>

namespace {

// One zone, a heating month of January (31 days at 5 °C) and a cooling month of July (31 days
// at 22 °C). Set-points 20 and 26 °C, design −5 °C: Htr = (2600 − 100)/25 = 100 W/K, ground
// 250/25 = 10 W/K, ventilation 40 W/K, H = 150 W/K, Cm = 40 000 kJ/K, 400 W of internal gains.
class FabbisogniZona : public ProgettoMotore {
protected:
    static constexpr double kMese = 86400.0 * 31 / 1e6;  // MJ per W over 31 days
    static constexpr double kCent = 0.005;               // the rows keep two decimals

    void SetUp() override
    {
        ProgettoMotore::SetUp();
        Imposta(dati(), {{"GLASER_TEMPEXT_GEN", 5}, {"GLASER_TEMPEXT_LUG", 22}, {"TEMPERATUREMESIINTERI_GEN", 5},
                         {"PRESSIONEGEN", 600}, {"TEMPERATUREMESIINTERI_LUG", 22}, {"PRESSIONELUG", 1500}});
        for (int i = 0; i < 2; ++i) {
            nomi[i] = QStringLiteral("FABBPROVA%1").arg(i);
            CancellaMemoria(nomi[i]);
            schema::CreaMemoriaRisultatiMensili(nomi[i]);
            risultati[i].setDatabase(db::Database::memory());
            risultati[i].setTableName(nomi[i]);
            risultati[i].open();
        }
    }
    void TearDown() override
    {
        for (int i = 0; i < 2; ++i) {
            risultati[i].close();
            CancellaMemoria(nomi[i]);
        }
        ProgettoMotore::TearDown();
    }

    std::unique_ptr<StatoCalcolo> Stato(const Valori &altri = {})
    {
        Valori v{{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 1"}, {"TEMPERATURAINTERNA", 20}, {"TEMPERATURAINTERNA_RFC", 26},
                 {"DISPERSIONETRASMISSIONE", 2600}, {"DISPERSIONETOTINFRAROSSA", 100}, {"DISPERSIONETERRENO", 250},
                 {"TIPOVENTILAZIONE", "1"}, {"CONSIDERA_QINT", true}, {"APPORTIINTERNI", 400},
                 {"SUPERFICIENETTA", 100}, {"AREAVETRATA", 10}, {"CAPACITATERMICAZONA", 40000},
                 {"COEFFICIENTEH", 150}, {"DISPERSIONEVENTILAZIONE", 1000}, {"DISP_TRASMISSIONE_GEN", 1500}};
        for (const auto &a : altri)
            v.push_back(a);
        zona = Aggiungi(edificio(), v);
        auto s = std::make_unique<StatoCalcolo>(pratica, finestra);
        s->TabDATI = &dati();
        s->RisultatiH = &risultati[0];
        s->RisultatiC = &risultati[1];
        s->TabZone.setDatabase(database);
        s->TabZone.setTableName(QStringLiteral("EDIFICIO"));
        s->TabZone.open();
        for (auto [t, nome] : {std::pair{&s->TabEdificioA, "EDIFICIO"}, {&s->TabEdificioC, "EDIFICIO"},
                               {&s->TabElementi, "ELEMENTI"}}) {
            t->setDatabase(database);
            t->setTableName(QLatin1String(nome));
            t->open();
        }
        s->TempEsterneDati = LeggiTemperatureEsterneDati(dati());
        EXPECT_TRUE(s->TabZone.locate(QStringLiteral("IDUNICO"), QVariantList{zona}));
        s->MesiH[0] = QStringLiteral("GEN");
        s->GiorniH[0] = 31;
        s->NumMesiH = 1;
        s->PrimoMeseH = 1;
        s->MesiC[0] = QStringLiteral("LUG");
        s->GiorniC[0] = 31;
        s->NumMesiC = 1;
        s->PrimoMeseC = 6;
        s->HveZona = 40;
        s->Zona.FlussoCieloNonRisc[0] = 30;
        s->Zona.FlussoCieloNonRisc[6] = 10;
        s->ApportiSolariZona = [](bool raffrescamento, const NomiMesi &) {
            ApportiSolariStagione a;
            a.vetrati[0] = raffrescamento ? 500 : 300;
            a.opachi[0] = raffrescamento ? 15 : 20;
            a.areaEstiva[0] = 2.5;
            a.totaleStagione = raffrescamento ? 555 : 333;
            return a;
        };
        return s;
    }

    // MESE1 and TOTALE of a zone row.
    std::pair<double, double> Riga(int tabella, int ordine)
    {
        db::Table &t = risultati[tabella];
        if (!t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{zona, ordine, -1})) {
            ADD_FAILURE() << "no row " << ordine;
            return {};
        }
        return {t.field("MESE1").asDouble(), t.field("TOTALE").asDouble()};
    }

    // The sky flow of a month, W/m².
    static double Cielo(double te, double p)
    {
        const double sky = 18 - 51.6 * std::exp(-p / 1000);
        return 5.67e-8 * (std::pow(te + 273, 4) - std::pow(sky + 273, 4));
    }
    static double Round2(double x) { return std::round(x * 100) / 100; }
    // The utilisation factor from its defining formula, with a = a0 + τ/τ0.
    static double Eta(double gamma, double a)
    {
        return gamma == 1 ? a / (a + 1) : (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
    }

    FinestraSenzaVideo finestra;
    db::Table risultati[2];
    QString nomi[2];
    qint64 zona = 0;
};

TEST_F(FabbisogniZona, UnaZonaRiscaldamentoERaffrescamento)
{
    auto s = Stato();
    CalcolaScambiZona(*s);
    CalcolaFabbisogniZona(*s);
    ScriviFabbisognoResiduoH(*s);

    // Heating: sky 100 W (January is the design month) + 30 W through unheated spaces,
    // transmission 100·15, ground 10·15.
    const double qtr = Round2((100 + 1500 + 30 + 150) * kMese) - 20;
    const double qve = 40 * 15 * kMese, qint = 400 * kMese;
    const double qht = qtr + qve;
    const double tau = 40000 * 1000.0 / 3600 / 150;
    const double eta = Eta((300 + qint) / qht, 1 + tau / 15);
    const double qhnd = qht - (300 + qint) * eta;
    EXPECT_NEAR(Riga(0, 1).first, qtr, kCent);
    EXPECT_NEAR(Riga(0, -201).first, Round2(130 * kMese), kCent);
    EXPECT_NEAR(Riga(0, 2).first, qve, kCent);
    EXPECT_NEAR(Riga(0, 3).first, qht, kCent);
    EXPECT_EQ(Riga(0, 4), std::make_pair(300.0, 333.0));  // the routine's seasonal total
    EXPECT_NEAR(Riga(0, 5).first, qint, kCent);
    EXPECT_NEAR(Riga(0, 6).first, 100 * eta, kCent);
    EXPECT_EQ(Riga(0, 6).second, 0);
    for (int ordine : {7, 70, 35}) {
        EXPECT_NEAR(Riga(0, ordine).first, qhnd, std::abs(qhnd) * 1e-3) << ordine;
        EXPECT_NEAR(Riga(0, ordine).second, Riga(0, ordine).first, kCent) << ordine;
    }

    // Cooling: sky scaled by the July flow, transmission 100·4, ground 10·4, 10 W through
    // unheated spaces; η of the losses with a = 8.1 − 13·Aw/Af + τ/17.
    const double sky = 100 * Cielo(22, 1500) / Cielo(5, 600);
    const double qctr = Round2((sky + 400 + 10 + 40) * kMese) - 15;
    const double qcve = 40 * 4 * kMese;
    const double qcht = qctr + qcve;
    const double g = (500 + qint) / qcht;
    const double a = 8.1 - 13 * 10.0 / 100 + tau / 17;
    const double etaC = (1 - std::pow(g, -a)) / (1 - std::pow(g, -(a + 1)));
    const double qcnd = (500 + qint) - etaC * qcht;
    EXPECT_NEAR(Riga(1, 1).first, qctr, kCent);
    EXPECT_NEAR(Riga(1, -201).first, Round2((sky + 10) * kMese), kCent);
    EXPECT_NEAR(Riga(1, 2).first, qcve, kCent);
    EXPECT_NEAR(Riga(1, 3).first, qcht, kCent);
    EXPECT_EQ(Riga(1, 4), std::make_pair(500.0, 555.0));
    EXPECT_NEAR(Riga(1, 5).first, qint, kCent);
    EXPECT_NEAR(Riga(1, 6).first, 100 * etaC, kCent);
    EXPECT_EQ(Riga(1, 7), std::make_pair(2.5, 0.0));
    for (int ordine : {11, 32, 70})
        EXPECT_NEAR(Riga(1, ordine).first, qcnd, std::abs(qcnd) * 1e-3) << ordine;
}

TEST_F(FabbisogniZona, VentilazioneDaImpiantoDiCondizionamento)
{
    auto s = Stato({{"TIPOVENTILAZIONE", "4"}});
    CalcolaScambiZona(*s);
    s->Diagnosi = true;  // the seasons stay those of the pass
    CalcolaFabbisogniZona(*s);

    const double qtr = Round2((100 + 1500 + 30 + 150) * kMese) - 20;
    const double qht = qtr + 40 * 15 * kMese, gains = 300 + 400 * kMese;
    EXPECT_NEAR(Riga(0, 3).first, qtr, kCent);  // the air-handling plant covers the ventilation
    // The plant's need: the envelope's monthly flow (1500 W) and H less 1000/(20 + 5) W/K; the
    // flow through unheated spaces is computed again (the zone has none).
    const double tauImp = 40000 * 1000.0 / 3600 / 110;
    const double qImp = Round2((100 + 1500 + 0 + 150) * kMese) - 20;
    EXPECT_NEAR(Riga(0, 7).first, qImp - gains * Eta(gains / qImp, 1 + tauImp / 15), kCent);
    const double tau = 40000 * 1000.0 / 3600 / 150;
    EXPECT_NEAR(Riga(0, 70).first, qht - gains * Eta(gains / qht, 1 + tau / 15), kCent);
}

// The plant of a zone ventilated by its air-conditioning unit sees the seasons of the envelope
// alone: Htr = 2500/25 = 100 W/K and τ = 5400·1000/3600/100 = 15 h give aH = 2 and a limit
// γ = 1.5 on the ratio 1000/(100·(20 − θe)). October (ratios 5, 2.5, 1000/850) stays out;
// November, with start (2.5 + 1000/850)/2 and end (1000/850 + 1000/1500)/2, is in for
// 30·(0.5 + 0.5·(1.5 − γNov)/(start − γNov)) days; December (ratios all below 1.5) is whole.
// With the ventilation (another 100 W/K) every ratio halves and October would be in.
TEST_F(FabbisogniZona, VentilazioneDaImpiantoSuStagioneDellInvolucro)
{
    const Mensili te{3, 5, 9, 12, 16, 20, 24, 23, 18, 16, 11.5, 5};
    TemperatureEsterne(te);
    Imposta(dati(), {{"GLASER_TEMPEXT_MM1", 16}, {"GLASER_TEMPEXT_MM2", 12}});
    auto s = Stato({{"TIPOVENTILAZIONE", "4"}, {"DISPERSIONETRASMISSIONE", 2500}, {"DISPERSIONETOTINFRAROSSA", 0},
                    {"DISPERSIONETERRENO", 0}, {"CAPACITATERMICAZONA", 5400}, {"APPORTIINTERNI", 1000},
                    {"DISPERSIONEVENTILAZIONE", 2500}, {"DISP_TRASMISSIONE_NOV", 1000},
                    {"DISP_TRASMISSIONE_DIC", 1200}});
    s->TempEsterneDati = te;
    s->Zona.FlussoCieloNonRisc = Mensili{};
    s->Zona.PhiInt = 1000;
    PreparaGrandezzeImpianto(*s);

    const double gNov = 1000.0 / 850, inizio = (2.5 + gNov) / 2;
    const int novembre = int(30 * (0.5 + 0.5 * (1.5 - gNov) / (inizio - gNov)));
    ASSERT_EQ(s->MesiH[0], QStringLiteral("NOV"));
    EXPECT_EQ(s->MesiH[1], QStringLiteral("DIC"));
    EXPECT_EQ(s->PrimoMeseH, 11);
    EXPECT_EQ(s->GiorniH[0], novembre);
    EXPECT_EQ(s->GiorniH[1], 31);
    // The plant's exchange over those days: the envelope's flow less the opaque solar gains
    // (20 MJ in the first month of the season).
    EXPECT_NEAR(s->Zona.QHhtImp[0], Round2(1000 * 86400.0 * novembre / 1e6) - 20, kCent);
    EXPECT_NEAR(s->Zona.QHhtImp[1], Round2(1200 * 86400.0 * 31 / 1e6), kCent);
    EXPECT_NEAR(s->Zona.QintHImp[0], 1000 * 86400.0 * novembre / 1e6, kCent);
    // The outdoor temperatures are back as saved.
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(dati().field(QStringLiteral("GLASER_TEMPEXT_") + MesiCalendario()[m]).asDouble(), te[m]);
}

TEST_F(FabbisogniZona, SenzaApportiInterni)
{
    auto s = Stato({{"CONSIDERA_QINT", false}});
    CalcolaScambiZona(*s);
    CalcolaFabbisogniZona(*s);
    EXPECT_EQ(Riga(0, 5).first, 0);
    EXPECT_EQ(Riga(1, 5).first, 0);
    const double qht = Round2((100 + 1500 + 30 + 150) * kMese) - 20 + 40 * 15 * kMese;
    const double tau = 40000 * 1000.0 / 3600 / 150;
    EXPECT_NEAR(Riga(0, 7).first, qht - 300 * Eta(300 / qht, 1 + tau / 15), kCent);
}

// Without any gain in a cooling month the loss ratio is 0 and its factor 1: the formula gives
// minus the losses, the need is none (QC,nd = max(0, Qgn − η Qht)).
TEST_F(FabbisogniZona, SenzaApportiNessunFabbisognoDiRaffrescamento)
{
    auto s = Stato({{"CONSIDERA_QINT", false}});
    s->ApportiSolariZona = [](bool, const NomiMesi &) { return ApportiSolariStagione{}; };
    CalcolaScambiZona(*s);
    CalcolaFabbisogniZona(*s);
    EXPECT_GT(Riga(1, 3).first, 1000);  // July's losses
    EXPECT_NEAR(Riga(1, 6).first, 100, kCent);
    for (int ordine : {11, 32, 70}) {
        EXPECT_EQ(Riga(1, ordine).first, 0.0) << ordine;
        EXPECT_EQ(Riga(1, ordine).second, 0.0) << ordine;
    }
}

// An independent check of the heating need: a 10 × 10 × 3 m box, walls and roof U = 0.5, floor
// on an unheated basement left out, windows 12 m² U = 2; set-point 20 °C, 31 days at 5 °C.
TEST_F(FabbisogniZona, ScatolaDiVerifica)
{
    const double htr = 0.5 * (4 * 10 * 3 - 12) + 0.5 * 100 + 2.0 * 12;  // 128 W/K
    const double hve = 0.5 * 300 * 1200 / 3600;                        // 0.5 vol/h: 50 W/K
    const double h = htr + hve;
    auto s = Stato({{"DISPERSIONETRASMISSIONE", htr * 25}, {"DISPERSIONETOTINFRAROSSA", 0},
                    {"DISPERSIONETERRENO", 0}, {"COEFFICIENTEH", h}, {"CAPACITATERMICAZONA", 165 * 100}});
    s->HveZona = hve;
    s->Zona.FlussoCieloNonRisc = Mensili{};
    s->ApportiSolariZona = [](bool, const NomiMesi &) {
        ApportiSolariStagione a;
        a.vetrati[0] = 400;
        return a;
    };
    CalcolaScambiZona(*s);
    CalcolaFabbisogniZona(*s);

    const double seconds = 31 * 86400.0;
    const double qht = h * 15 * seconds / 1e6, qgn = 400 + 400 * seconds / 1e6;
    const double tau = 165 * 100 * 1000.0 / 3600 / h;  // hours
    const double a = 1 + tau / 15, gamma = qgn / qht;
    const double eta = (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
    EXPECT_NEAR(Riga(0, 7).first, qht - eta * qgn, (qht - eta * qgn) * 1e-3);
}

TEST(FattoreUtilizzazione, Casi)
{
    struct Caso {
        bool raffrescamento;
        double aw, af, g1, g2, q, h, cm, dt, atteso;
    };
    // τ = 30 h with Cm = 10 800 kJ/K and H = 100 W/K: heating a = 3.
    const Caso casi[] = {
        {false, 0, 0, 0, 0, 0, 100, 10800, 15, 3.0 / 4},           // no exchange: γ = 1
        {false, 0, 0, 50, 50, 100, 100, 10800, 15, 3.0 / 4},       // γ = 1
        {false, 0, 0, 0, 0, 100, 100, 10800, 15, 1},               // no gains
        {false, 0, 0, -10, 0, 100, 100, 10800, 15, 1},             // γ < 0
        {false, 0, 0, 50, 0, 100, 100, 10800, -15, (1 - 0.125) / (1 - 0.0625)},  // |τ|
        {false, 0, 0, 50, 0, 100, 0, 10800, 15, 0.5 / (1 - 0.25)},  // H·ΔT = 0: τ = 0, a = 1
        {true, 10, 0, 50, 50, 100, 100, 10800, 4, 0},              // no floor area: a = 0
        {true, 100, 100, 50, 50, 100, 100, 10800, 4, 0},           // a below 0 becomes 0
        {true, 0, 100, 0, 0, -100, 100, 10800, 4, 1},              // losses of the wrong sign
    };
    for (const Caso &c : casi)
        EXPECT_NEAR(CalcolaFattoreUtilizzazione(c.raffrescamento, c.aw, c.af, c.g1, c.g2, c.q, c.h, c.cm, c.dt), c.atteso,
                    1e-12)
            << c.g1 << " " << c.q << " " << c.dt;
    // Cooling, γ = 2 with a = 8.1 + 30/17: η = (1 − 2^−a)/(1 − 2^−(a+1)).
    const double a = 8.1 + 30.0 / 17;
    EXPECT_NEAR(CalcolaFattoreUtilizzazione(true, 0, 100, 100, 100, 100, 100, 10800, 4),
                (1 - std::pow(2, -a)) / (1 - std::pow(2, -(a + 1))), 1e-12);
}

} // namespace
