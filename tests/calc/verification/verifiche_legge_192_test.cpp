#include "calc/verification/controlli_legge.h"
#include "calc/verification/verifiche_legge_192.h"
#include "verifiche_regimi_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

class Verifiche192Test : public RegimiTest {
protected:
    void SetUp() override
    {
        RegimiTest::SetUp();
        impostaDati({{"DATAAPPLICAZIONE", QDate(2006, 5, 1)}, {"GGRISCALDAMENTO", 183}, {"TEMPERATURA", 10.0}});
        for (const char *m : {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"})
            impostaDati({{qPrintable(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(m)), 5.0}});
        // 100 kW with 10 % of losses: 90 kW of useful output
        generatore({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"POTENZANOMINALE", 100.0},
                    {"PERDITEINVOLUCRO", 2.0}, {"PERDITECAMINOACCESO", 8.0}});
        totale(h(), 21, 8000);  // primary energy, kWh: FAEP 80 kWh/m²
        totale(h(), 11, 6000);  // net need: global efficiency 75 %
        totale(h(), 19, 0);     // the generation efficiency row, whose total is always 0
        totale(h(), 18, 900);
        totale(h(), 27, 1000);
    }
    void esegui(bool omettiCondensa = true)
    {
        rileggi();
        EseguiVerificheLegge192(*pratica, finestra, h(), omettiCondensa);
    }
};

TEST_F(Verifiche192Test, NewBuildingAboveTheLimitPassesByArt11WithThePlantsGlobalEfficiency)
{
    esegui();
    const auto faep = riga(2, "FAEP");
    ASSERT_TRUE(faep);
    EXPECT_EQ(faep->esito, QStringLiteral("VERIFICATO (all. I, art. 11, comma 5)"));
    EXPECT_DOUBLE_EQ(faep->calcolato, 70.0);  // the limit is shown
    EXPECT_EQ(faep->unita, QStringLiteral("kWh/m²"));
    EXPECT_EQ(finestra.titolo, QStringLiteral(" Verifiche di legge (FAEP 80,00 > FAEP limite 70,00):"));
    EXPECT_EQ(LimitiProva::categoria, QStringLiteral("E1"));
    EXPECT_TRUE(LimitiProva::regione.isEmpty());

    // FEN over the season's mean outdoor temperature of 5 °C, not DATI TEMPERATURA
    const auto fen = riga(1, "FEN");
    ASSERT_TRUE(fen);
    EXPECT_NEAR(fen->calcolato, 8000 * 3.6 * 1000 / (400.0 * 183 * 15), 0.005);
    EXPECT_EQ(fen->esito, QStringLiteral("Verifica non richiesta (D.Lgs. 192/2005)"));

    // the limits rest on the useful output, which the generator row keeps
    pratica->DBISAMTableGENERATORE.refresh();
    EXPECT_DOUBLE_EQ(pratica->DBISAMTableGENERATORE.field(QStringLiteral("POTENZANOMINALEUTILE")).asDouble(), 90.0);
    const auto etaG = riga(6, "etaG");
    ASSERT_TRUE(etaG);
    EXPECT_NEAR(etaG->calcolato, 75.0, 1e-9);  // Q'H / Ep of the plant
    EXPECT_NEAR(etaG->limite, 75 + 3 * std::log10(90.0), 0.005);
    EXPECT_EQ(etaG->esito, QStringLiteral("NON Verificato"));
    const auto ulim = riga(7, "U lim");
    ASSERT_TRUE(ulim);
    EXPECT_TRUE(ulim->ulim);
    EXPECT_TRUE(h().filtered());
    EXPECT_FALSE(h().controlsDisabled());
}

TEST_F(Verifiche192Test, RowsByKindOfWorks)
{
    struct Caso {
        const char *lavori;
        bool zonaE8;            // by volume then: FAEP 20 kWh/m³
        double limite;
        const char *esitoFaep;  // nullptr: no row
        std::vector<QString> righe;
    };
    const Caso casi[] = {
        {"1", false, 70, "VERIFICATO (all. I, art. 11, comma 5)",
         {"1 FEN", "2 FAEP", "3 eta100", "4 eta30", "6 etaG", "7 U lim", "10 U lim", "11 Cond"}},
        {"1", true, 15, "NON Verificato", {"1 FEN", "2 FAEP", "3 eta100", "4 eta30", "10 U lim"}},
        {"5", false, 70, nullptr, {"3 eta100", "4 eta30", "7 U lim", "10 U lim", "11 Cond"}},
        {"6", false, 70, "VERIFICATO", {"1 FEN", "2 FAEP", "3 eta100", "4 eta30"}},  // limit 105
        {"8", false, 70, "NON Verificato", {"1 FEN", "2 FAEP", "3 eta100", "4 eta30", "5 etaP"}},
    };
    for (const Caso &k : casi) {
        impostaDati({{"TIPOINTERVENTO", k.lavori}});
        categoria(k.zonaE8 ? "E8" : "E1 (1)");
        LimitiProva::ep = k.limite;
        esegui();
        EXPECT_EQ(tipi(), k.righe) << k.lavori;
        const auto faep = riga(2);
        EXPECT_EQ(bool(faep), k.esitoFaep != nullptr) << k.lavori;
        if (faep && k.esitoFaep)
            EXPECT_EQ(faep->esito, QLatin1String(k.esitoFaep)) << k.lavori;
        // omitted for speed, the check keeps its row and says how to run it
        if (const auto condensa = riga(11))
            EXPECT_EQ(condensa->esito, QStringLiteral("omessa a video: premere \"Calcola\"")) << k.lavori;
    }
    impostaDati({{"TIPOINTERVENTO", "6"}});
    categoria("E1 (1)");
    LimitiProva::ep = 70;
    esegui();
    EXPECT_DOUBLE_EQ(riga(2)->limite, 105.0);
    // works 8: heat produced over the energy entering generation
    impostaDati({{"TIPOINTERVENTO", "8"}});
    esegui();
    EXPECT_NEAR(riga(5)->calcolato, 90.0, 1e-9);
    EXPECT_NEAR(riga(5)->limite, 77 + 3 * std::log10(90.0), 0.005);
    EXPECT_EQ(riga(5)->esito, QStringLiteral("VERIFICATO"));
}

TEST_F(Verifiche192Test, ArticleElevenDeclaredKeepsTheCaption)
{
    impostaDati({{"DISPOSTOART11", true}});
    totale(h(), 21, 5000);  // FAEP 50, below the limit
    esegui();
    EXPECT_EQ(riga(2)->esito, QStringLiteral("VERIFICATO (all. I, art. 11, comma 5)"));
    EXPECT_EQ(finestra.titolo, QStringLiteral(" Verifiche di legge"));
    EXPECT_TRUE(riga(6, "etaG"));
}

TEST_F(Verifiche192Test, BoilerEfficienciesByType)
{
    struct Caso {
        const char *tipo;
        double nominale, parziale;  // limits at 100 kW without losses
    };
    const double l = std::log10(100.0);
    const Caso casi[] = {{"CALDAIA A COMBUSTIONE STANDARD", 84 + 2 * l, 80 + 3 * l},
                         {"CALDAIA A GAS A CONDENSAZIONE", 91 + l, 97 + l},
                         {"CALDAIA A BASSA TEMPERATURA", 87.5 + 1.5 * l, 87.5 + 1.5 * l},
                         {"CALDAIA A BIOMASSA", 0, 0}};
    for (const Caso &k : casi) {
        generatore({{"TIPOGENERATORE", k.tipo}, {"POTENZANOMINALE", 100.0}, {"RENDIMENTOUTILE100", 88.0}});
        esegui();
        EXPECT_NEAR(riga(3, "eta100")->limite, k.nominale, 0.005) << k.tipo;
        EXPECT_NEAR(riga(4, "eta30")->limite, k.parziale, 0.005) << k.tipo;
        EXPECT_EQ(riga(3)->esito, QLatin1String(88.0 < k.nominale ? "NON Verificato" : "VERIFICATO")) << k.tipo;
        EXPECT_EQ(riga(4)->esito, QStringLiteral("VERIFICATO")) << k.tipo;  // no value given
    }
    generatore({{"TIPOGENERATORE", "Pompa di calore"}, {"POTENZANOMINALE", 10.0}});
    esegui();
    EXPECT_FALSE(riga(3));
    EXPECT_FALSE(riga(4));
}

TEST_F(Verifiche192Test, WallMassOnSunnySitesOfWarmZones)
{
    // north walls are not exempt under these rules
    parete("STR.001", "Nord", {{"MASSAVERIFICATA", false}});
    parete("STR.002", "Sud", {{"MASSAVERIFICATA", true}});
    struct Caso {
        const char *zona;
        double irradiamento;
        const char *categoriaZona;
        const char *esito;  // nullptr: no row
    };
    const Caso casi[] = {{"D", 21.6, "E1 (1)", "NON Verificata [STR.001]"},
                         {"D", 21.5, "E1 (1)", nullptr},
                         {"E", 25.0, "E1 (1)", nullptr},
                         {"C", 25.0, "E5", nullptr}};
    for (const Caso &k : casi) {
        archivi->exec(QStringLiteral("DELETE FROM DATIPROVINCE"));
        provincia(k.irradiamento);
        impostaDati({{"ZONACLIMA", k.zona}});
        categoria(k.categoriaZona);
        esegui(false);
        const auto ms = riga(10, "Ms");
        EXPECT_EQ(bool(ms), k.esito != nullptr) << k.zona << k.irradiamento;
        if (ms && k.esito)
            EXPECT_EQ(ms->esito, QLatin1String(k.esito));
    }
    // the mass row follows the partition row of the same position; condensation last; the
    // archives here carry no transmittance limits: the envelope's row says so in a note (two rows)
    impostaDati({{"ZONACLIMA", "D"}});
    categoria("E1 (1)");
    esegui(false);
    const std::vector<QString> attese = {"1 FEN", "2 FAEP", "3 eta100", "4 eta30", "6 etaG", "7 U lim", "7 ",
                                         "7 ",     "10 U lim", "10 Ms",   "11 Cond"};
    EXPECT_EQ(tipi(), attese);
}

TEST_F(Verifiche192Test, MissingGeneratorPowerGivesTheErrorRows)
{
    generatore({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"POTENZANOMINALE", 0.0}});
    LimitiProva::ep = -1;
    esegui();
    const auto r = righe();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].descrizione, QStringLiteral("Specificare la potenza nominale del generatore (pagina Edificio)"));
    // S and V are there: the band the limit table lacks is no reason to stop, only its check
    // cannot be made (see the next test), so it is not in the list
    EXPECT_FALSE(finestra.colonneEsito);
    EXPECT_EQ(finestra.suggerimento, SuggerimentoTipoIntervento(1));

    // without the envelope's surface there is no S/V to look the limit up with
    impostaDati({{"SUPERFICIEINVOLUCRO", 0.0}});
    esegui();
    EXPECT_EQ(righe().back().descrizione,
              QStringLiteral("Specificare la superficie dell'involucro edilizio ed il volume lordo per il "
                             "calcolo del rapporto S/V (pagina Parametri di Calcolo)"));
}

TEST_F(Verifiche192Test, AMissingEnergyLimitMakesOnlyItsCheckNonVerificabile)
{
    LimitiProva::ep = -1;
    esegui();
    const auto faep = riga(2, "FAEP");
    ASSERT_TRUE(faep);
    EXPECT_EQ(faep->esito, QStringLiteral("non verificabile"));
    EXPECT_DOUBLE_EQ(faep->calcolato, 80.0);
    EXPECT_TRUE(riga(1, "FEN"));
    // no limit to exceed: article 11's alternative by the global efficiency does not come in
    EXPECT_FALSE(riga(6, "etaG"));
    QStringList note;
    for (const auto &r : righe())
        if (r.ordine == 2 && r.tipo.isEmpty())
            note << r.descrizione;
    EXPECT_EQ(note.join(QLatin1Char(' ')), QStringLiteral("Limite da inserire: ZONECLIMATICHE, categoria E1, in Strumenti > Tabelle di "
                                      "sistema > Requisiti energetici degli edifici (Allegato C, D.Lgs. 311/06) > 1. "
                                      "Indice di prestazione energetica per la climatizzazione invernale"));
    for (const auto &r : righe())
        EXPECT_NE(r.descrizione, QStringLiteral("IMPOSSIBILE EFFETTUARE CORRETTAMENTE I CALCOLI E LE VERIFICHE DI LEGGE"));
    EXPECT_TRUE(finestra.colonneEsito);
}

} // namespace

namespace {

// Every regime's pass by the application date: 192/2005 also for dates before it.
TEST_F(Verifiche192Test, TheRegimeOfTheDateRunsItsPass)
{
    struct Caso {
        QDate data;
        const char *riga;  // a row only that pass writes; the 2015 pass is told by writing none of them
    };
    const Caso casi[] = {{QDate(2005, 10, 7), "1 FEN"},  {QDate(2007, 2, 1), "1 FEN"},  {QDate(2007, 2, 2), "6 etaG"},
                         {QDate(2009, 6, 25), "13 EPe"}, {QDate(2015, 10, 1), nullptr}};
    for (const Caso &k : casi) {
        impostaDati({{"DATAAPPLICAZIONE", k.data}});
        rileggi();
        EseguiVerificheLegge(*pratica, finestra, true, false);
        const auto t = tipi();
        const auto scritta = [&](const char *r) { return std::find(t.begin(), t.end(), QLatin1String(r)) != t.end(); };
        if (k.riga)
            EXPECT_TRUE(scritta(k.riga)) << qPrintable(k.data.toString());
        else
            EXPECT_FALSE(scritta("1 FEN") || scritta("6 etaG") || scritta("13 EPe"));
        EXPECT_EQ(scritta("1 FEN"), k.data < QDate(2007, 2, 2)) << qPrintable(k.data.toString());
        EXPECT_EQ(scritta("13 EPe"), k.data == QDate(2009, 6, 25)) << qPrintable(k.data.toString());
    }
}

} // namespace
