/*
 * Checks the energy summary of a building or of one zone. A test writes result rows with riga(),
 * runs the summary through esegui() for an id (-1 is the building), then reads energia(), one row
 * per service in kWh, and indici(), the same services divided by the floor area. Runs within a
 * test share the result tables, the project's cursors and finestra, so what one run leaves is
 * carried into the next. The last test looks at that carried state, after a complete run and after
 * an exception.
 */
#include "riepilogo_fixture.h"

#include "platform/db/error.h"

namespace {

struct Servizio {
    const char *servizio;
    double nren, ren, tot;
};

} // namespace

class RiepilogoPrestazioneTest : public RiepilogoTest {
protected:
    // Building rows in kWh; the zone's heating rows in MJ as the engine leaves them.
    void righeProgetto()
    {
        // These six lines write one building service each, as non-renewable, renewable and total:
        // 1000 + 250 = 1250 for heating.
        riga(h(), -1, 21, 1000), riga(h(), -1, 280, 250), riga(h(), -1, 29, 1250);
        riga(c(), -1, 23, 400), riga(c(), -1, 284, 100), riga(c(), -1, 27, 500);
        riga(h(), -1, 24, 300), riga(h(), -1, 281, 60), riga(h(), -1, 30, 360);
        riga(h(), -1, 151, 200), riga(h(), -1, 152, 0), riga(h(), -1, 153, 200);
        riga(l(), -1, 4, 150), riga(l(), -1, 5, 50), riga(l(), -1, 6, 200);
        riga(tr(), -1, 9, 80), riga(tr(), -1, 8, 20), riga(tr(), -1, 10, 100);
        z = zona("Zona 1", 40);
        // Dividing by 3.6 gives the kWh expected for the zone: 3600 MJ becomes 1000, 720 becomes
        // 200, 4320 becomes 1200.
        riga(h(), z, 21, 3600, "MJ"), riga(h(), z, 280, 720, "MJ"), riga(h(), z, 29, 4320, "MJ");
        riga(c(), z, 23, 100), riga(c(), z, 27, 100);
        riga(h(), z, 24, 720, "MJ"), riga(h(), z, 30, 720, "MJ");
    }
    qint64 z = 0;
};

// The zone run follows the building run over the same rows, so its three services must replace the
// six already in the output table.
TEST_F(RiepilogoPrestazioneTest, BuildingAndZoneSummariesListTheServicesInTheirTwoOrders)
{
    righeProgetto();
    struct Caso {
        bool zona;
        double superficie;
        std::vector<Servizio> energia;  // in the order of the primary-energy table
        std::vector<const char *> indici;  // services of the index table, in its order
        bool c, l, v, t;
    };
    const std::vector<Servizio> edificio = {{"Riscaldamento (H)", 1000, 250, 1250},
                                            {"Acqua Calda Sanitaria (W)", 300, 60, 360},
                                            {"Raffrescamento (C)", 400, 100, 500},
                                            {"Ventilazione (V)", 200, 0, 200},
                                            {"Illuminazione (L)", 150, 50, 200},
                                            {"Trasporto (T)", 80, 20, 100}};
    const std::vector<Servizio> zona = {{"Riscaldamento (H)", 1000, 200, 1200},
                                        {"Acqua Calda Sanitaria (W)", 200, 0, 200},
                                        {"Raffrescamento (C)", 100, 0, 100}};
    // Cooling comes before hot water in the index table and after it in the energy table. The
    // index table also ends with EPgl, one row more than there are services.
    const Caso casi[] = {
        {false, 100, edificio, {"EPH", "EPC", "EPW", "EPV", "EPL", "EPT", "EPgl"}, true, true, true, true},
        {true, 40, zona, {"EPH", "EPC", "EPW", "EPgl"}, true, false, false, false},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.zona ? "zone" : "building");
        esegui(k.zona ? z : -1);
        const auto ep = energia();
        ASSERT_EQ(ep.size(), k.energia.size());
        double nren = 0, ren = 0, tot = 0;
        for (size_t i = 0; i < ep.size(); ++i) {
            const Servizio &s = k.energia[i];
            EXPECT_EQ(ep[i].at("SERVIZIO").toString(), QString::fromUtf8(s.servizio));
            EXPECT_EQ(ep[i].at("UM").toString(), QStringLiteral("kWh"));
            EXPECT_DOUBLE_EQ(valore(ep[i], "EPNREN"), s.nren);
            EXPECT_DOUBLE_EQ(valore(ep[i], "EPREN"), s.ren);
            EXPECT_DOUBLE_EQ(valore(ep[i], "EPTOT"), s.tot);
            EXPECT_DOUBLE_EQ(valore(ep[i], "QR"), r2(s.ren / s.tot * 100));
            // EPgl is the sum of the rounded indices, not the rounded quotient of the summed
            // energies, so each term is rounded before it is added. The zone's non-renewable part
            // gives 25 + 5 + 2.5 = 32.5.
            nren += r2(s.nren / k.superficie), ren += r2(s.ren / k.superficie), tot += r2(s.tot / k.superficie);
        }
        const auto ind = indici();
        ASSERT_EQ(ind.size(), k.indici.size());
        for (size_t i = 0; i < ind.size(); ++i) {
            EXPECT_TRUE(ind[i].at("SERVIZIO").toString().startsWith(QLatin1String(k.indici[i]) + QLatin1String(" - ")))
                << qPrintable(ind[i].at("SERVIZIO").toString());
            EXPECT_EQ(ind[i].at("UM").toString(), QStringLiteral("kWh/m²"));
        }
        const Servizio &riscaldamento = k.energia[0];
        EXPECT_DOUBLE_EQ(valore(ind[0], "EPINREN"), r2(riscaldamento.nren / k.superficie));
        EXPECT_DOUBLE_EQ(valore(ind[0], "EPITOT"), r2(riscaldamento.tot / k.superficie));
        EXPECT_DOUBLE_EQ(valore(ind.back(), "EPINREN"), r2(nren));
        EXPECT_DOUBLE_EQ(valore(ind.back(), "EPIREN"), r2(ren));
        EXPECT_DOUBLE_EQ(valore(ind.back(), "EPITOT"), r2(tot));
        // The building run has raised these flags, so the zone run must also lower those for
        // lighting, ventilation and transport.
        EXPECT_EQ(finestra.raffrescamento, k.c);
        EXPECT_EQ(finestra.illuminazione, k.l);
        EXPECT_EQ(finestra.ventilazione, k.v);
        EXPECT_EQ(finestra.trasporto, k.t);
    }
}

TEST_F(RiepilogoPrestazioneTest, RenewableShareAndMissingRows)
{
    struct Caso {
        const char *nome;
        std::function<void()> righe;
        const char *servizio;
        std::optional<double> nren, tot;
        double qr;
    };
    // A total of 0 gives the share no divisor. With 300 of renewable energy the result then
    // depends on the service: 100 for cooling, 0 for heating.
    const Caso casi[] = {
        // cooling wholly covered by renewables: no non-renewable primary energy left
        {"cooling", [&] { riga(c(), -1, 23, 0), riga(c(), -1, 284, 300), riga(c(), -1, 27, 0); },
         "Raffrescamento (C)", 0.0, 0.0, 100},
        {"heating", [&] { riga(h(), -1, 21, 0), riga(h(), -1, 280, 300), riga(h(), -1, 29, 0); },
         "Riscaldamento (H)", 0.0, 0.0, 0},
        // without a total row the total is the non-renewable part
        {"no total", [&] { riga(h(), -1, 24, 500), riga(h(), -1, 281, 100); }, "Acqua Calda Sanitaria (W)", 500.0, 500.0,
         20},
        {"renewable only", [&] { riga(h(), -1, 152, 80); }, "Ventilazione (V)", std::nullopt, std::nullopt, 0},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        // The cases write to these two tables only; rows kept from one case would be counted in
        // the next.
        for (db::Table *t : {&h(), &c()})
            ricrea(*t, schema::CreaMemoriaRisultatiMensili);
        k.righe();
        esegui();
        const auto ep = energia();
        const RigaTabella *r = trova(ep, "SERVIZIO", QString::fromUtf8(k.servizio));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(vuoto(*r, "EPNREN"), !k.nren);
        EXPECT_EQ(vuoto(*r, "EPTOT"), !k.tot);
        if (k.tot)
            EXPECT_DOUBLE_EQ(valore(*r, "EPTOT"), *k.tot);
        // Without a total row the share is taken on the 500 that replaces it: 100 / 500 = 20. A
        // lone renewable row still lists its service, with empty amounts and a share of 0.
        EXPECT_DOUBLE_EQ(valore(*r, "QR"), k.qr);
    }
}

TEST_F(RiepilogoPrestazioneTest, ZeroAreaAndZeroTransportLeaveRowsOut)
{
    struct Caso {
        double superficie;
        size_t righeIndici;
    };
    // Transport rows with a zero total are no service; heating and hot water show even at zero,
    // and a zero global total writes no EPgl.
    riga(h(), -1, 21, 0), riga(h(), -1, 29, 0);
    riga(h(), -1, 24, 0);
    riga(tr(), -1, 9, 0), riga(tr(), -1, 8, 0), riga(tr(), -1, 10, 0);
    // The same rows are summed for two areas. With 100 the index table holds heating and hot
    // water; with 0 there is no divisor and it must be empty, while the energy table keeps both
    // services.
    for (const Caso &k : {Caso{100, 2}, Caso{0, 0}}) {
        db::Table e(lavoro, QStringLiteral("EDIFICIO"));
        e.open();
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), edificio));
        imposta(e, {{"SUPERFICIENETTA", k.superficie}});
        esegui();
        const auto ep = energia();
        ASSERT_EQ(ep.size(), 2u);
        EXPECT_EQ(ep[0].at("SERVIZIO").toString(), QStringLiteral("Riscaldamento (H)"));
        EXPECT_EQ(ep[1].at("SERVIZIO").toString(), QStringLiteral("Acqua Calda Sanitaria (W)"));
        EXPECT_EQ(indici().size(), k.righeIndici) << k.superficie;
        EXPECT_FALSE(finestra.trasporto);
        EXPECT_FALSE(finestra.raffrescamento);
    }
}

TEST_F(RiepilogoPrestazioneTest, ResultTablesComeBackAfterARunAndAfterAnError)
{
    riga(h(), -1, 21, 100);
    const qint64 z = zona("Zona 1", 50);
    db::Table &tree = pratica->DBISAMTableEDIFICIO;
    // The failing run has to come last, because it drops a table that a complete run needs.
    for (bool errore : {false, true}) {
        SCOPED_TRACE(errore ? "error" : "complete");
        // The cursors start in different states: a filter switched on, a filter set but switched
        // off, a named index and an empty index name. A run that put one default everywhere would
        // be noticed.
        h().setFilter(QStringLiteral("IDUNICOEDIFICIO < 0"));
        h().setFiltered(true);
        c().setFilter(QStringLiteral("ORDINE = 23"));
        c().setFiltered(false);
        l().setIndexName(QStringLiteral("IndiceIndex"));
        h().setIndexName(QString());
        rileggi();
        // The tree stands on the zone while the summary is for the building, so a position moved
        // and not put back would show.
        ASSERT_TRUE(tree.locate(QStringLiteral("IDUNICO"), z));
        finestra.chiamate = 0;
        if (errore) {
            // The generator table goes missing: the carrier step's query fails.
            pratica->DBISAMTableGENERATORE.close();
            lavoro->dropTableIfExists(QStringLiteral("GENERATORE"));
            EXPECT_THROW(RiepilogaIndiciPrestazioneEnergetica(*pratica, finestra, -1), db::Error);
        } else {
            esegui();
        }
        EXPECT_TRUE(h().filtered());
        EXPECT_EQ(h().filter(), QStringLiteral("IDUNICOEDIFICIO < 0"));
        EXPECT_FALSE(c().filtered());
        EXPECT_EQ(c().filter(), QStringLiteral("ORDINE = 23"));
        // This setting differs by outcome: from an empty name, a complete run leaves IndiceIndex
        // on the heating table, while a failed run leaves the name empty.
        EXPECT_EQ(h().indexName(), errore ? QString() : QStringLiteral("IndiceIndex"));
        EXPECT_EQ(l().indexName(), QStringLiteral("IndiceIndex"));
        // Each disabling of the controls needs its matching enable on the exception path too.
        for (db::Table *t : {&h(), &c(), &l(), &tr(), &tree, &pratica->DBISAMTableENERGIAPRIMARIA,
                             &pratica->DBISAMTableINDICIPRESTAZIONE})
            EXPECT_FALSE(t->controlsDisabled()) << qPrintable(t->tableName());
        EXPECT_EQ(tree.field(QStringLiteral("IDUNICO")).asInteger(), z);
        EXPECT_EQ(finestra.chiamate, 1);
        // What was posted before the error stays.
        ASSERT_EQ(energia().size(), 1u);
        for (const QString &nome : {QStringLiteral("RPGSOLARE_"), QStringLiteral("RPGCOMBUSTIBILE_"),
                                    QStringLiteral("RPGVETTORIMENSILI_")})
            EXPECT_FALSE(db::Database::memory()->tableExists(nome + pratica->NomeComponente()));
    }
}
