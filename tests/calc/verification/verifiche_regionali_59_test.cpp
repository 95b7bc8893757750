/*
 * Checks the rows that depend on the application date and on the region: renewable shares,
 * photovoltaic power and Piemonte's additional indices. SetUp writes one set of energy totals, and
 * each test moves the date or the region and runs the checks again, so a change in a row comes
 * from that setting. Totals replaced inside a test stay replaced for its later runs.
 */
#include "calc/verification/verifiche_legge_59.h"
#include "verifiche_regimi_fixture.h"

namespace {

class Regionali59Test : public RegimiTest {
protected:
    void SetUp() override
    {
        RegimiTest::SetUp();
        // Raised after the base SetUp, which sets it to 70, so the index of 80 passes here.
        LimitiProva::ep = 100;
        impostaDati({{"DATAAPPLICAZIONE", QDate(2012, 6, 1)}});
        // The boiler becomes the current generator. The photovoltaic row is added with progetto
        // alone, without moving onto it; its power is 20 m² × 0.2 = 4 kW.
        generatore({{"TIPOGENERATORE", "CALDAIA A COMBUSTIONE STANDARD"}, {"POTENZANOMINALE", 100.0}, {"SERVIZIO_RSC", true}});
        // footprint 400 m², 4 kW installed
        progetto("GENERATORE", {{"TIPOGENERATORE", "FOTOVOLTAICO"}, {"DESCRIZIONE", "FV tetto"},
                                {"FV_SUPERFICIE_EDIFICIO", 400.0}, {"FV_SUPERFICIE", 20.0}, {"FV_FATTOREPOTENZA", 0.2}});
        totale(h(), 21, 8000);
        totale(h(), 7, 21600);
        // With the hot water below this makes 10000 in all, and the two renewable parts make 1600,
        // a share of 16 %.
        totale(h(), 29, 9000);   // heating primary energy, total
        totale(h(), 30, 1000);   // hot water
        totale(h(), 280, 1000);  // renewable parts
        totale(h(), 281, 600);
    }
    void esegui()
    {
        rileggi();
        EseguiVerificheLegge59(*pratica, finestra, h(), c(), true, false);
    }
    void superficieNetta(double a)
    {
        db::Table e(lavoro, QStringLiteral("EDIFICIO"));
        e.open();
        // TIPO 0 is the building itself; the zones have TIPO 1 and keep their own data.
        ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 0));
        imposta(e, {{"SUPERFICIENETTA", a}});
    }
};

TEST_F(Regionali59Test, RenewableSharesAndPhotovoltaicPowerByDate)
{
    struct Caso {
        QDate data;
        bool centroStoricoPubblico;
        bool righe;
        double limiteAcs, limiteTotale, limiteFv;
        const char *esitoFv;
    };
    // The first two dates are one day apart and show where the requirement begins. A public
    // building in a historic centre has its limits multiplied by 0.55: 50 gives 27.5, 35 gives
    // 19.25, and 400 / 65 = 6.154 gives 3.38 once rounded to two decimals.
    const Caso casi[] = {
        {QDate(2012, 5, 31), false, false, 0, 0, 0, nullptr},
        {QDate(2012, 6, 1), false, true, 50, 20, 5.0, "NON Verificato [FV tetto]"},   // 400 / 80
        {QDate(2015, 3, 15), true, true, 27.5, 19.25, 3.38, "VERIFICATO"},          // 400 / 65 × 0.55
    };
    for (const Caso &k : casi) {
        impostaDati({{"DATAAPPLICAZIONE", k.data}, {"CENTROSTORICO", k.centroStoricoPubblico},
                     {"EDIFICIOPUBBLICO", k.centroStoricoPubblico}});
        esegui();
        const auto acs = riga(17), totale = riga(18), fv = riga(185);
        EXPECT_EQ(bool(acs), k.righe) << qPrintable(k.data.toString());
        EXPECT_EQ(bool(totale), k.righe);
        EXPECT_EQ(bool(fv), k.righe);
        // EXPECT does not stop the test, so a missing row must be caught here before it is
        // dereferenced.
        if (!k.righe || !acs || !totale || !fv)
            continue;
        EXPECT_DOUBLE_EQ(acs->limite, k.limiteAcs);
        EXPECT_NEAR(acs->calcolato, 60.0, 1e-9);  // 600 of 1000
        EXPECT_DOUBLE_EQ(totale->limite, k.limiteTotale);
        EXPECT_NEAR(totale->calcolato, 16.0, 1e-9);  // 1600 of 10000
        EXPECT_EQ(totale->esito, QStringLiteral("NON Verificato"));
        EXPECT_DOUBLE_EQ(fv->limite, k.limiteFv);
        EXPECT_DOUBLE_EQ(fv->calcolato, 4.0);
        // The same 4 kW fail against 5 and pass against 3.38; a failure names the generator.
        EXPECT_EQ(fv->esito, QLatin1String(k.esitoFv));
    }
    // Still refers to the last case, the one dated 2015.
    EXPECT_TRUE(riga(18)->descrizione.contains(QStringLiteral("lett. b)")));
}

TEST_F(Regionali59Test, EmiliaRomagnaLimitsAndSecondPhotovoltaicRequirement)
{
    db::Table g(lavoro, QStringLiteral("GENERATORE"));
    g.open();
    ASSERT_TRUE(g.locate(QStringLiteral("TIPOGENERATORE"), QStringLiteral("FOTOVOLTAICO")));
    // The national limit is 400 / 50 = 8 kW, so 50 m² × 0.2 = 10 kW meets it.
    imposta(g, {{"FV_SUPERFICIE", 50.0}});  // 10 kW against 400 / 50
    impostaDati({{"DATAAPPLICAZIONE", QDate(2017, 3, 15)}});
    esegui();
    // National share for this date, without the 0.55 of the previous test; the region raises it to
    // 50.
    EXPECT_DOUBLE_EQ(riga(18)->limite, 35.0);
    impostaDati({{"LEGGIREGIONALI", true}, {"REGIONE", "Emilia Romagna"}});
    esegui();
    EXPECT_DOUBLE_EQ(riga(18)->limite, 50.0);
    EXPECT_DOUBLE_EQ(riga(185)->limite, 1.0);  // residential
    EXPECT_EQ(riga(185)->esito, QStringLiteral("VERIFICATO"));

    categoria("E2");
    struct Caso {
        double a, limite;
    };
    // The figures fit 0.5 kW for each 100 m², counted to the nearest hundred and at least one: 240
    // counts as 2 and gives 1.0, 250 as 3 and gives 1.5, 40 would count as 0 and is raised to 0.5.
    for (const Caso &k : {Caso{240, 1.0}, Caso{250, 1.5}, Caso{40, 0.5}}) {
        superficieNetta(k.a);
        esegui();
        EXPECT_DOUBLE_EQ(riga(185)->limite, k.limite) << k.a;
    }
}

TEST_F(Regionali59Test, PiemonteRowsAndSolarShare)
{
    impostaDati({{"DATAAPPLICAZIONE", QDate(2011, 3, 1)}, {"LEGGIREGIONALI", true}, {"REGIONE", "Piemonte"}});
    totale(h(), 9, 2500);        // hot water need
    totale(h(), 18, 7200);       // generation output
    // The efficiency is read from the first month, which is why the total is left at 0.
    totale(h(), 13, 0, 95.0);    // emission efficiency in its first month
    totale(h(), 222, 300);       // solar thermal for hot water
    // Replaces the 1000 of SetUp, so 300 of solar heat covers 60 %.
    totale(h(), 30, 500);
    esegui();
    EXPECT_DOUBLE_EQ(riga(22, "QHW")->calcolato, 2500.0);
    EXPECT_FALSE(riga(22)->visibile);
    EXPECT_NEAR(riga(23, "etaGn")->calcolato, 0.8, 1e-9);  // 7200 / (8000 + 1000 renewable)
    EXPECT_NEAR(riga(24, "etaE")->calcolato, 0.95, 1e-9);
    // With no distribution output there is nothing to divide, and the efficiency falls back to 1.
    EXPECT_DOUBLE_EQ(riga(25, "etaRg")->calcolato, 1.0);   // no distribution output
    EXPECT_FALSE(riga(26));                                // etaD 0
    const auto pie = riga(15, "EPi-Pie");
    ASSERT_TRUE(pie);
    // 21600 MJ are 6000 kWh, over 100 m², against the regional limit of 50 from LimitiProva.
    EXPECT_DOUBLE_EQ(pie->calcolato, 60.0);  // the envelope need over A after September 2009
    EXPECT_EQ(pie->esito, QStringLiteral("NON Verificato"));
    EXPECT_EQ(pie->descrizione, QStringLiteral("Fabbisogno energetico, Regione Piemonte DGR n.46/2009"));
    const auto solare = riga(16, "%ren");
    ASSERT_TRUE(solare);
    EXPECT_NEAR(solare->calcolato, 60.0, 1e-9);
    EXPECT_EQ(solare->esito, QStringLiteral("VERIFICATO"));

    // solar heat with no hot-water primary energy cannot give a share
    totale(h(), 30, 0);
    // The 300 of solar heat are still there; dividing them by zero is replaced by an error row.
    esegui();
    EXPECT_EQ(riga(3)->descrizione, QStringLiteral("Impossibile calcolare la quota di energia per ACS coperta da Solare "
                                                   "Termico: il fabbisogno di energia primaria per ACS è nullo"));

    impostaDati({{"DATAAPPLICAZIONE", QDate(2009, 7, 1)}});
    esegui();
    // At the earlier date the index is the primary energy, 8000 / 100 = 80, and not the envelope
    // need of 60.
    EXPECT_DOUBLE_EQ(riga(15)->calcolato, 80.0);
    EXPECT_EQ(riga(15)->descrizione, QStringLiteral("Fabbisogno energetico, Regione Piemonte DCR n.98-1247/2007"));
    EXPECT_FALSE(riga(16));
}

} // namespace
