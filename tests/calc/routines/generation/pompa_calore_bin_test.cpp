#include "calc/routines/climate/bin_temperatura.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/generation/pompa_calore_bin.h"
#include "calc/routines/base/servizi_motore.h"
#include "generatore_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

double F2(double v) { return db::roundHalfAway(v, 2); }
double F3(double v) { return db::roundHalfAway(v, 3); }

struct Risultati {
    Mensili etaH{}, eAuxH{}, etaW{}, eAuxW{}, qIntH{}, qIntW{}, eInH{}, eInW{}, qRes{};
};

class PompaCaloreBinTest : public GeneratoreTest {
protected:
    void SetUp() override
    {
        GeneratoreTest::SetUp();
        // Electric water-to-water machine on a ground source at 10 °C, delivering at 35 °C.
        Generatore({{"PDC_TIPOLOGIAPOMPA", "1"}, {"COMBUSTIBILE", "Elettricità"},
                    {"PDC_FONTESORGFREDDA", "4"}, {"PDC_T_SORGFREDDA", 10}, {"PDC_T_POZZOCALDO_H", 35},
                    {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", false}, {"PDC_T_FREDDA_OFF", -20},
                    {"PDC_T_CALDA_OFF", 40}, {"PDC_TIPOFUNZIONAMENTO", "1"}, {"FLUIDOTERMOVETTORE", "Acqua"},
                    {"PDC_FATTORECC", 0.9}, {"PDC_FATTORECD", 0.25}, {"PDC_PN_AUX_ESTERNI", 50}});
        Punti(pratica->DBISAMTablePDCPOTENZETERMICHE, {{35, 0, 8}, {35, 10, 10}, {45, 0, 7}, {45, 10, 9}});
    }
    void COP(std::initializer_list<Punto> punti) { Punti(pratica->DBISAMTablePDCCOP, punti); }

    // January only: 3600 MJ (1000 kWh) of heating over 31 days, hot water as given.
    Risultati Calcola(double qH = 3600, double qW = 0, int giorniH = 31, int giorniW = 31)
    {
        Mensili qNeedH{}, qNeedW{};
        GiorniMensili dH{}, dW{};
        qNeedH[0] = qH;
        qNeedW[0] = qW;
        dH.fill(30);
        dW.fill(30);
        dH[0] = giorniH;
        dW[0] = giorniW;
        Risultati r;
        r.eInH.fill(-1);
        r.eInW.fill(-2);
        r.qRes.fill(-3);
        r.etaH.fill(-4);
        CalcolaPompaCaloreMetodoBin(r.etaH, r.eAuxH, r.etaW, r.eAuxW, qNeedH, qNeedW, r.qIntH, r.qIntW, r.eInH,
                                    r.eInW, r.qRes, MesiCalendario(), dW, dH, generatore(), *pratica);
        return r;
    }
};

} // namespace

// One bin per month for a ground source: the hours factor is the month's hours and the load
// ratio compares the month's load with the month's capacity. A machine with spare capacity
// covers the whole load (1000 kWh, 10 kW over 744 h): nothing goes to the back-up.
TEST_F(PompaCaloreBinTest, ElettricaSorgenteNonAriaMeseDiRiscaldamento)
{
    COP({{35, 0, 4}, {35, 10, 5}, {45, 0, 3}, {45, 10, 4}});
    const Risultati r = Calcola();
    // eta_II = 5/COPid(35, 10) = 5/12.326 -> 0.406; COP_ID at the bin 308.15/25 -> 12.33
    const double copPrimo = F2(0.406 * 12.33);                      // 5.01
    const double cr = 1000 / (10 * 744.0);                          // 0.1344, as the balance takes it
    const double f = F2(cr / (0.9 * cr + 1 - 0.9));                 // water: CR/(Cc CR + 1 - Cc) = 0.61
    const double cop = F2(copPrimo * f);                            // 3.06
    const double uscita = cr * 10 * 744;                            // the whole 1000 kWh
    const double ingresso = F2(uscita / cop);                       // 326.80
    EXPECT_NEAR(r.etaH[0], uscita / ingresso * 100, 1e-9);
    EXPECT_NEAR(r.eInH[0], 3.6 * ingresso, 1e-9);
    EXPECT_NEAR(r.eAuxH[0], 3.6 * F2(744 * 50 / 1000.0 * cr), 1e-9);  // runs CR of the month
    EXPECT_EQ(r.qIntH[0], 0);                                       // no back-up
    EXPECT_EQ(r.etaW[0], 0);
    EXPECT_EQ(r.eInW[0], 0);
    EXPECT_EQ(r.qIntW[0], 0);
    EXPECT_EQ(r.qRes[0], 0);
    // Months without need keep what the caller had in eIn and qRes, and zero the rest.
    for (std::size_t m = 1; m < 12; ++m) {
        EXPECT_EQ(r.eInH[m], -1);
        EXPECT_EQ(r.eInW[m], -2);
        EXPECT_EQ(r.qRes[m], -3);
        EXPECT_EQ(r.etaH[m], 0);
    }
}

TEST_F(PompaCaloreBinTest, FattoreDiCaricoParzialeDelleMacchineElettriche)
{
    COP({{35, 0, 4}, {35, 10, 5}});
    struct Caso {
        const char *funzionamento, *fluido;
        double caricoMinimo, fattore;
    };
    const double cr = 1000 / 7440.0;
    const Caso casi[] = {
        {"1", "ARIA", 0, F2(1 - 0.25 * (1 - cr))},      // 1 - Cd (1 - CR) = 0.78
        {"1", "acqua", 0, F2(cr / (0.9 * cr + 0.1))},   // fluid compared upper-cased
        {"2", "ARIA", 0.2, F2(1 - 0.25 * (1 - cr))},    // modulating below its minimum load
        {"2", "ARIA", 0.1, 1},                          // modulating above it: no penalty
    };
    for (const Caso &c : casi) {
        Generatore({{"PDC_TIPOFUNZIONAMENTO", c.funzionamento}, {"FLUIDOTERMOVETTORE", c.fluido},
                    {"PDC_CARICOMINIMO", c.caricoMinimo}});
        const Risultati r = Calcola();
        const double cop = F2(5.01 * c.fattore);
        EXPECT_NEAR(r.eInH[0], 3.6 * F2(1000 / cop), 1e-9) << c.funzionamento << c.fluido << c.caricoMinimo;
    }
}

TEST_F(PompaCaloreBinTest, AcquaCaldaEAusiliari)
{
    COP({{35, 0, 4}, {35, 10, 5}});
    Generatore({{"SERVIZIO_RSC", false}, {"SERVIZIO_ACS", true}, {"ENERGIAPOMPE", 40}, {"ACSENERGIAPOMPE", 30}});
    struct Caso {
        bool circuito, pompaACS, pompaRiscaldamento;
        double pompa;  // W of the circuit pump that runs with hot water
    };
    const Caso casi[] = {{false, true, true, 0}, {true, false, false, 0}, {true, true, false, 30}, {true, true, true, 40}};
    for (const Caso &c : casi) {
        Generatore({{"DISTRIB_INERZ", c.circuito}, {"SERVIZIO_ACS_POMPA", c.pompaACS},
                    {"SERVIZIO_RSC_POMPA", c.pompaRiscaldamento}});
        const Risultati r = Calcola(0, 720);
        // 200 kWh at 10 kW: 20 h of the month's 744; COP at the bin 5.01 as for heating.
        EXPECT_NEAR(r.eInW[0], 3.6 * F2(200 / 5.01), 1e-9);
        EXPECT_NEAR(r.etaW[0], 200 / F2(200 / 5.01) * 100, 1e-9);
        EXPECT_NEAR(r.eAuxW[0], 3.6 * F2(20 * (50 + c.pompa) / 1000), 1e-9) << c.pompa;
        EXPECT_EQ(r.qIntW[0], 0);
        EXPECT_EQ(r.eInH[0], 0);
        EXPECT_EQ(r.qIntH[0], 0);
    }
    // More than the month can give: 744 h at 10 kW, the rest to back-up.
    const Risultati r = Calcola(0, 3.6 * 8000);
    EXPECT_NEAR(r.eInW[0], 3.6 * F2(7440 / 5.01), 1e-9);
    EXPECT_NEAR(r.qIntW[0], 3.6 * 560, 1e-9);
}

TEST_F(PompaCaloreBinTest, AusiliariDelRiscaldamento)
{
    COP({{35, 0, 4}, {35, 10, 5}});
    Generatore({{"ENERGIAPOMPE", 40}, {"SERVIZIO_RSC_POMPA", true}});
    const double ore = 744, cr = 1000 / (10 * ore);
    struct Caso {
        bool sempreAccesi, circuito;
        double velocita, ausiliari;  // kWh
    };
    const Caso casi[] = {
        {false, false, 1, ore * 0.05 * cr},                       // the machine's auxiliaries run CR of the time
        {true, false, 1, ore * 0.05},                             // always on
        {false, true, 1, ore * 0.05 * cr + ore * 0.04 * cr},      // constant-speed circuit pump follows CR
        {false, true, 2, ore * 0.05 * cr + ore * 0.04},           // variable speed: the whole time
    };
    for (const Caso &c : casi) {
        Generatore({{"AUXSEMPREACCESI", c.sempreAccesi}, {"DISTRIB_INERZ", c.circuito}, {"VELOCITAPOMPA", c.velocita}});
        EXPECT_NEAR(Calcola().eAuxH[0], 3.6 * F2(c.ausiliari), 1e-9) << c.sempreAccesi << c.circuito << c.velocita;
    }
}

TEST_F(PompaCaloreBinTest, TemperaturaMensileDelPozzoCaldoInterpolaLaMappa)
{
    COP({{35, 10, 5}, {45, 10, 4}});
    dati();
    generatore().edit();
    generatore().field(QStringLiteral("TEMPMENSILI_POZZO_CALDO")).setBool(true);
    generatore().field(QStringLiteral("PDC_T_POZZOCALDO_H_GEN")).setDouble(40);
    generatore().field(QStringLiteral("PDC_TIPOFUNZIONAMENTO")).setString(QStringLiteral("3"));  // no part-load model
    generatore().post();
    const Risultati r = Calcola();
    // eta_II 0.406 at 35 °C and 4/COPid(45, 10) = 4/9.090 -> 0.440 at 45 °C: 0.423 at 40 °C;
    // power 10 and 9: 9.5 kW; COP_ID = 313.15/30 -> 10.44
    const double copPrimo = F2(F3((0.406 + 0.44) / 2) * F2(313.15 / 30));
    const double uscita = 1000;  // 9.5 kW over 744 h cover the month
    EXPECT_NEAR(r.eInH[0], 3.6 * F2(uscita / copPrimo), 1e-9);
    EXPECT_NEAR(r.etaH[0], uscita / F2(uscita / copPrimo) * 100, 1e-9);
}

TEST_F(PompaCaloreBinTest, AssorbimentoConIlProspettoDelModoDiFunzionamento)
{
    Generatore({{"PDC_TIPOLOGIAPOMPA", "2"}, {"COMBUSTIBILE", "Metano"}, {"PDC_T_NOMINALE_BRUCIATORE", 150},
                {"PDC_TIPOFUNZIONAMENTO", "2"}});
    COP({{35, 0, 1.3}, {35, 10, 1.5}});
    EXPECT_THROW(Calcola(), ErroreCalcolo);  // no degradation points for the machine
    db::Table &prospetti = pratica->DBISAMTablePDCPROSPETTO2728;
    for (const auto &[prospetto, cr, cd] : {std::tuple{27, 0.1, 0.5}, {27, 1.0, 0.6}, {28, 0.1, 0.85},
                                            {28, 0.5, 0.95}, {28, 1.0, 1.0}}) {
        prospetti.append();
        prospetti.field(QStringLiteral("IDGENERATORE")).setInteger(id);
        prospetti.field(QStringLiteral("PROSPETTO")).setInteger(prospetto);
        prospetti.field(QStringLiteral("CR")).setDouble(cr);
        prospetti.field(QStringLiteral("CD")).setDouble(cd);
        prospetti.post();
    }
    const Risultati r = Calcola();
    // COPid(35, 10) = 140·308.15/423.15/25 -> 4.078; eta_II = 1.5/4.078 -> 0.368; at the bin
    // COP_ID -> 4.08; prospetto 28 between CR 0.1 and 0.5: 0.85 + 0.1·0.03/0.4 -> 0.86
    const double copPrimo = F2(F3(1.5 / F3(140 * 308.15 / 423.15 / 25)) * F2(140 * 308.15 / (423.15 * 25)));
    const double cop = F2(copPrimo * F2(0.85 + 0.1 * 0.03 / 0.4));
    EXPECT_NEAR(r.eInH[0], 3.6 * F2(1000 / cop), 1e-9);
    EXPECT_EQ(r.qRes[0], 0);
}

TEST_F(PompaCaloreBinTest, EndotermicaConMappaGUEECaloreResiduo)
{
    Generatore({{"COMBUSTIBILE", "Metano"}, {"PDC_CARICOMINIMO", 0.1}, {"PDC_FATTORECD_MINIMO", 0.8},
                {"PDC_FATTORECD_50", 0.88}, {"PDC_FATTORECD_70", 0.95}, {"PDC_FATTORECP", 0.5},
                {"PDC_FATTORECP_50", 0.9}, {"PDC_FATTORECP_70", 0.95}});
    COP({{35, 0, 1.2}, {35, 10, 1.4}});
    Punti(pratica->DBISAMTablePDCPOTENZERESIDUE, {{35, 0, 3000}, {35, 10, 4000}});
    const Risultati r = Calcola();
    const double cr = 1000 / 7440.0;
    const double fCop = F2(0.8 + (0.88 - 0.8) * (cr - 0.1) / (0.5 - 0.1));  // 0.81
    const double fPres = F2(0.5 + (0.9 - 0.5) * (cr - 0.1) / (0.5 - 0.1));  // 0.53
    EXPECT_NEAR(r.eInH[0], 3.6 * F2(1000 / F2(1.4 * fCop)), 1e-9);
    EXPECT_NEAR(r.qRes[0], F2(cr * 4000 * fPres * 744 / 1000), 1e-9);  // kWh, no bin hours
}

TEST_F(PompaCaloreBinTest, DatiCheRendonoIlCalcoloImpossibile)
{
    COP({{35, 10, 5}});
    Generatore({{"FLUIDOTERMOVETTORE", "Olio"}});
    try {
        Calcola();
        FAIL() << "fluid accepted";
    } catch (const ErroreCalcolo &e) {
        EXPECT_TRUE(e.messaggio().contains(QStringLiteral("PDC 1"))) << e.messaggio().toStdString();
    }
    Generatore({{"FLUIDOTERMOVETTORE", "Aria"}, {"PDC_TIPOLOGIAPOMPA", ""}});
    EXPECT_THROW(Calcola(), ErroreCalcolo);
}

TEST_F(PompaCaloreBinTest, CasiCheMandanoTuttoInIntegrazione)
{
    COP({{35, 0, 4}, {35, 10, 5}});
    struct Caso {
        const char *descrizione;
        Valori generatore;
        int giorniH;
    };
    const Caso casi[] = {
        {"sorgente fuori dal campo di funzionamento", {{"PDC_T_FREDDA_OFF", 12}}, 31},
        {"nessun giorno di riscaldamento", {}, 0},
        {"pozzo caldo non piu caldo della sorgente", {{"PDC_T_POZZOCALDO_H", 10}}, 31},
    };
    for (const Caso &c : casi) {
        Generatore({{"PDC_T_FREDDA_OFF", -20}, {"PDC_T_POZZOCALDO_H", 35}});
        Generatore(c.generatore);
        const Risultati r = Calcola(3600, 0, c.giorniH);
        EXPECT_EQ(r.eInH[0], 0) << c.descrizione;
        EXPECT_EQ(r.etaH[0], 0) << c.descrizione;
        EXPECT_NEAR(r.qIntH[0], 3600, 1e-9) << c.descrizione;
    }
}

// An outdoor-air machine: hot water first; the heating hours of a bin are those it left.
class PompaCaloreAriaTest : public PompaCaloreBinTest {
protected:
    void SetUp() override
    {
        PompaCaloreBinTest::SetUp();
        Generatore({{"PDC_FONTESORGFREDDA", "2"}, {"SERVIZIO_ACS", true}, {"PDC_TIPOFUNZIONAMENTO", "3"}});
        Dati({{"ZONACLIMA", "E"}, {"TEMPERATURA", -5}, {"GLASER_TEMPEXT_GEN", 2}, {"IRRADIAMENTOORIZGEN", 5},
              {"IRRADIAMENTOORIZMM1", 3}});
        OgniMese(dati(), QStringLiteral("GLASER_TEMPEXT_"), 6);
        OgniMese(dati(), QStringLiteral("IRRADIAMENTOORIZ"), 9);
        COP({{35, -20, 2}, {35, 40, 6}});
    }
    EsitoMeseBin Mese(const TabellaBin &bin, double qH, double qW)
    {
        const PompaCaloreBin pompa(generatore(), *pratica);
        return pompa.ValutaMese(bin, 35, qH, qW, 31, 31);
    }
};

TEST_F(PompaCaloreAriaTest, AcquaCaldaPrimaDelRiscaldamentoNeiBinComuni)
{
    const TabellaBin bin = {{0, 0, 0, 100.0}, {5, 0, 0, 200.0}};
    // Small power: hot water takes every hour of both bins and heating is left without any.
    Punti(pratica->DBISAMTablePDCPOTENZETERMICHE, {{35, -20, 1}, {35, 40, 1}});
    const EsitoMeseBin pieno = Mese(bin, 3600, 3600);
    EXPECT_GT(pieno.etaW, 0);
    EXPECT_EQ(pieno.eInH, 0);
    EXPECT_NEAR(pieno.qIntH, 3600, 1e-9);
    // Without hot water the same bins serve heating.
    const EsitoMeseBin soloRiscaldamento = Mese(bin, 3600, 0);
    EXPECT_GT(soloRiscaldamento.eInH, 0);
    EXPECT_EQ(soloRiscaldamento.eInW, 0);
}

TEST_F(PompaCaloreAriaTest, BinDelMeseDaiDatiClimatici)
{
    Punti(pratica->DBISAMTablePDCPOTENZETERMICHE, {{35, -20, 5}, {35, 40, 5}});
    Mensili qNeedH{}, qNeedW{};
    qNeedH[9] = 1800;  // October: the season starts halfway (zone E), so the half-month irradiation
    qNeedW[9] = 500;
    GiorniMensili dH{}, dW{};
    dH[9] = 17;
    dW[9] = 31;
    Risultati r;
    CalcolaPompaCaloreMetodoBin(r.etaH, r.eAuxH, r.etaW, r.eAuxW, qNeedH, qNeedW, r.qIntH, r.qIntW, r.eInH, r.eInW,
                                r.qRes, MesiCalendario(), dW, dH, generatore(), *pratica);
    // Both services: the bins spread the hot-water days.
    TabellaBin bin;
    CalcolaBinMese(bin, QStringLiteral("OTT"), 31, 5, 2, 3, -5, 6);
    const EsitoMeseBin atteso = Mese(bin, 1800, 500);
    EXPECT_DOUBLE_EQ(r.eInH[9], atteso.eInH);
    EXPECT_DOUBLE_EQ(r.eInW[9], atteso.eInW);
    EXPECT_DOUBLE_EQ(r.qIntH[9], atteso.qIntH);
    EXPECT_GT(r.eInH[9], 0);

    // Heating only: the heating days.
    Generatore({{"SERVIZIO_ACS", false}});
    CalcolaPompaCaloreMetodoBin(r.etaH, r.eAuxH, r.etaW, r.eAuxW, qNeedH, qNeedW, r.qIntH, r.qIntW, r.eInH, r.eInW,
                                r.qRes, MesiCalendario(), dW, dH, generatore(), *pratica);
    bin.clear();
    CalcolaBinMese(bin, QStringLiteral("OTT"), 17, 5, 2, 3, -5, 6);
    EXPECT_DOUBLE_EQ(r.eInH[9], Mese(bin, 1800, 0).eInH);
}

TEST_F(PompaCaloreAriaTest, BinAlCutOffMassimoNonRiceveCarico)
{
    Generatore({{"SERVIZIO_ACS", false}, {"PDC_T_CALDA_OFF", 25}});
    Punti(pratica->DBISAMTablePDCPOTENZETERMICHE, {{35, -20, 10}, {35, 40, 10}});
    const EsitoMeseBin conBinCaldo = Mese({{0, 0, 0, 100.0}, {10, 0, 0, 100.0}, {25, 0, 0, 100.0}}, 1080, 0);
    const EsitoMeseBin senza = Mese({{0, 0, 0, 100.0}, {10, 0, 0, 100.0}}, 1080, 0);
    EXPECT_GT(senza.eInH, 0);
    EXPECT_DOUBLE_EQ(conBinCaldo.eInH, senza.eInH);
    EXPECT_DOUBLE_EQ(conBinCaldo.qIntH, senza.qIntH);
    EXPECT_DOUBLE_EQ(conBinCaldo.eAuxH, senza.eAuxH);
}

// A bin where the map gives no power cannot serve its load: it goes to back-up rather than
// vanishing from the month's balance.
TEST_F(PompaCaloreAriaTest, BinSenzaPotenzaVaInIntegrazione)
{
    Generatore({{"SERVIZIO_ACS", false}});
    // The map's columns are those of the efficiency map: -20 and 40 °C.
    Punti(pratica->DBISAMTablePDCPOTENZETERMICHE, {{35, -20, 0}, {35, 40, 60}});
    // Degree-hours 40·100 at -20 °C and 10·100 at 10 °C: 800 and 200 of the 1000 kWh.
    const EsitoMeseBin e = Mese({{-20, 0, 0, 100.0}, {10, 0, 0, 100.0}}, 3600, 0);
    EXPECT_GT(e.eInH, 0);
    EXPECT_NEAR(e.qIntH, 3.6 * 800, 1e-9);
}
