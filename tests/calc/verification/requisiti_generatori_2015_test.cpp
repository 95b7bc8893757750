/*
 * Checks the minimum efficiencies asked of boilers, heat pumps and chillers. The pure functions,
 * which give a limit or pick a table and type, are tested with tables of cases; the whole check is
 * then run on generators, plants and zones written into the project. Heat pump and chiller limits
 * come from the `RequisitiPdc` archive by table and type, so a test must fill that archive first.
 * Results are read as order 3 for useful efficiency and order 4 for COP and EER.
 */
#include "calc/verification/requisiti_generatori_2015.h"
#include "righe_verifiche_prova.h"

#include <cmath>

class Generatori2015Test : public RigheVerificheTest {
protected:
    // Returns the id of the new row. Generators pile up within a test, and each run examines those
    // present at that moment.
    qint64 generatore(Valori valori) { return progetto("GENERATORE", valori); }
    void caldaia(const char *nome, double pn, double rendimento)
    {
        generatore({{"TIPOGENERATORE", "CALDAIA"}, {"DESCRIZIONE", nome}, {"POTENZANOMINALE", pn},
                    {"RENDIMENTOUTILE100", rendimento}});
    }
    // The default code 18 is one for which the check applies; the rows of an earlier run stay
    // unless the test calls `svuota()`.
    void verifica(const char *lavori = "18") { VerificaGeneratori2015(*pratica, verifiche(), QLatin1String(lavori)); }
};

TEST_F(Generatori2015Test, UsefulEfficiencyGrowsWithTheLogarithmOfThePower)
{
    struct Caso {
        double pn, limite;
    };
    // The formula runs up to and including 400 kW, where it gives 95.204; above that the limit is
    // a flat 95.2. Zero and negative powers, which have no logarithm, take the flat value too. At
    // 1 kW the logarithm is 0 and leaves 90.
    const Caso casi[] = {{24, 90 + 2 * std::log10(24.0)}, {400, 90 + 2 * std::log10(400.0)}, {400.01, 95.2},
                         {500, 95.2}, {0, 95.2}, {-5, 95.2}, {1, 90}};
    for (const Caso &c : casi)
        EXPECT_DOUBLE_EQ(RendimentoUtileMinimo(c.pn), c.limite) << c.pn;
    EXPECT_NEAR(RendimentoUtileMinimo(24), 92.76, 0.005);
}

TEST_F(Generatori2015Test, UsefulEfficiencyRow)
{
    caldaia("Caldaia 24", 24, 92.5);
    verifica();
    auto r = riga(3, "etaU");
    ASSERT_TRUE(r);
    // The row holds the limit rounded to two decimals: 90 + 2 × log10(24) = 92.7604 is stored as
    // 92.76.
    EXPECT_DOUBLE_EQ(r->limite, 92.76);
    EXPECT_DOUBLE_EQ(r->calcolato, 92.5);
    EXPECT_EQ(r->unita, QStringLiteral("%"));
    EXPECT_EQ(r->descrizione, QStringLiteral("Rendimento termico utile nominale"));
    EXPECT_EQ(r->esito, QStringLiteral("NON Verificato [Caldaia 24]"));

    // the lowest limit met so far, with the efficiency of the generator that set it
    svuota();
    db::Table g(lavoro, QStringLiteral("GENERATORE"));
    g.open();
    // Raises the 24 kW boiler, the record on which the table opens, above its limit of 92.76. The
    // 100 kW boiler added next has a limit of 90 + 2 × 2 = 94, which is higher, so the row keeps
    // the figures of the first.
    imposta(g, {{"RENDIMENTOUTILE100", 93.0}});
    caldaia("Caldaia 100", 100, 93.5);
    verifica("15");
    r = riga(3);
    EXPECT_DOUBLE_EQ(r->limite, 92.76);
    EXPECT_DOUBLE_EQ(r->calcolato, 93.0);
    EXPECT_EQ(r->esito, QStringLiteral("VERIFICATO"));

    // plant-only works alone; district heating brings no limit
    for (const char *lavori : {"11", "14", "16"}) {
        svuota();
        verifica(lavori);
        EXPECT_TRUE(righe().empty()) << lavori;
    }
    // Goes back to the first record after each removal and ends when the table is empty, so no
    // step relies on where a removal leaves the cursor.
    for (g.first(); !g.isEmpty(); g.first())
        g.remove();
    // 50 % would fail any limit of the formula, so an empty result proves that this kind of
    // generator is skipped and not merely passed.
    generatore({{"TIPOGENERATORE", "TELERISCALDAMENTO"}, {"POTENZANOMINALE", 50.0}, {"RENDIMENTOUTILE100", 50.0}});
    svuota();
    verifica("18");
    EXPECT_TRUE(righe().empty());
    // a boiler of 500 kW after it
    caldaia("Caldaia 500", 500, 96);
    verifica("17");
    EXPECT_DOUBLE_EQ(riga(3)->limite, 95.2);
    EXPECT_EQ(riga(3)->esito, QStringLiteral("VERIFICATO"));
}

TEST_F(Generatori2015Test, HeatPumpTypesInHeating)
{
    struct Caso {
        int tabella;
        const char *sorgente, *fluido;
        double pn;
        int tipo;
    };
    // Table 6 splits the water case at 35 kW, with 35 itself in the lower type, where table 8 has
    // one type. From there on its types run one ahead: source 3 gives 6 and 7 against 5 and 6. The
    // fluid is matched without regard to case.
    const Caso casi[] = {
        {6, "2", "ARIA", 10, 1}, {6, "1", "aria", 50, 1}, {8, "2", "ARIA", 10, 1},
        {6, "2", "ACQUA", 35, 2}, {6, "2", "ACQUA", 40, 3}, {8, "2", "ACQUA", 40, 2},
        {6, "3", "ARIA", 10, 6}, {8, "3", "ARIA", 10, 5}, {6, "3", "ACQUA", 10, 7}, {8, "3", "ACQUA", 10, 6},
        {6, "4", "ACQUA", 10, 9},  // ground: the previous type
    };
    // The 9 passed last is the previous type; it comes back for a source that the function does
    // not map, as in the last case.
    for (const Caso &c : casi)
        EXPECT_EQ(TipoPompaCaloreRiscaldamento(c.tabella, QLatin1String(c.sorgente), QLatin1String(c.fluido), c.pn, 9), c.tipo)
            << c.tabella << " " << c.sorgente << " " << c.fluido << " " << c.pn;

    struct Raffrescamento {
        int vettore, macchina;
        double pn;
        int tabella, tipo;
    };
    // Carrier 1 leads to table 7 and carriers 2 and 0 to table 9, where the type is 1 for the
    // machines tried. In table 7 machine 3 splits at 35 kW, as in heating.
    const Raffrescamento righeR[] = {{1, 1, 10, 7, 1}, {1, 2, 10, 7, 6}, {1, 3, 35, 7, 2}, {1, 3, 36, 7, 3},
                                     {1, 4, 10, 7, 7}, {1, 5, 10, 7, 9}, {2, 3, 50, 9, 1}, {0, 1, 10, 9, 1}};
    for (const Raffrescamento &c : righeR) {
        // The type goes in as 9 so that machine 5, which leaves it untouched, can be told from the
        // machines that set it.
        int tabella = 0, tipo = 9;
        TabellaTipoRaffrescamento(c.vettore, c.macchina, c.pn, tabella, tipo);
        EXPECT_EQ(tabella, c.tabella) << c.vettore << " " << c.macchina;
        EXPECT_EQ(tipo, c.tipo) << c.vettore << " " << c.macchina;
    }
}

TEST_F(Generatori2015Test, HeatPumpCopAgainstTheArchive)
{
    archivio("RequisitiPdc", {{"TABELLA", 6}, {"TIPO", 3}, {"LIMITE", 3.8}});
    archivio("RequisitiPdc", {{"TABELLA", 8}, {"TIPO", 2}, {"LIMITE", 1.2}});
    EXPECT_DOUBLE_EQ(LeggiRequisitoPompaCalore(6, 3, false), 3.8);
    // The flag lowers the limit by 5 %, from 3.8 to 3.61. A missing archive row gives -1, which
    // the check must not take for a limit.
    EXPECT_DOUBLE_EQ(LeggiRequisitoPompaCalore(6, 3, true), 3.8 - 0.05 * 3.8);
    EXPECT_DOUBLE_EQ(LeggiRequisitoPompaCalore(6, 2, false), -1);

    // an electric air-water heat pump of 40 kW reads table 6, type 3
    generatore({{"TIPOGENERATORE", "Pompa di calore"}, {"DESCRIZIONE", "PDC aria-acqua"}, {"SERVIZIO_RSC", true},
                {"PDC_TIPOLOGIAPOMPA", "1"}, {"COMBUSTIBILE", "Elettricità"}, {"PDC_FONTESORGFREDDA", "2"},
                {"FLUIDOTERMOVETTORE", "ACQUA"}, {"POTENZANOMINALE", 40.0}, {"COPPOMPA", 3.5}});
    verifica("17");
    auto r = riga(4, "COP");
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->limite, 3.8);
    EXPECT_DOUBLE_EQ(r->calcolato, 3.5);
    EXPECT_EQ(r->esito, QStringLiteral("NON Verificato [PDC aria-acqua]"));
    EXPECT_EQ(r->descrizione, QStringLiteral("Coefficiente di prestazione PDC riscaldamento"));
    EXPECT_EQ(riga(3), std::nullopt);  // heat pumps have no useful-efficiency limit

    // an absorption heat pump with outdoor air and water reads table 8, type 2
    svuota();
    db::Table g(lavoro, QStringLiteral("GENERATORE"));
    g.open();
    // The power stays at 40 kW. The change of pump type and fuel moves the lookup to table 8,
    // where 1.3 meets 1.2.
    imposta(g, {{"PDC_TIPOLOGIAPOMPA", "2"}, {"COMBUSTIBILE", "Metano"}, {"COPPOMPA", 1.3}});
    verifica("15");
    EXPECT_DOUBLE_EQ(riga(4, "COP")->limite, 1.2);
    EXPECT_EQ(riga(4, "COP")->esito, QStringLiteral("VERIFICATO"));

    // no archive row (an electric air-water pump of 30 kW: table 6, type 2): neither a pass nor a
    // fail; the note under it names the row to fill, and nothing else of the page changes
    svuota();
    // Another spelling of the electric fuel must lead to table 6 as well. 30 kW falls in type 2,
    // which the archive lacks, and the COP of 1.3 is carried over from the previous step.
    imposta(g, {{"POTENZANOMINALE", 30.0}, {"PDC_TIPOLOGIAPOMPA", "1"}, {"COMBUSTIBILE", "ELETTRICITA'"}});
    verifica("18");
    r = riga(4, "COP");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->esito, QStringLiteral("non verificabile"));
    EXPECT_DOUBLE_EQ(r->calcolato, 1.3);
    EXPECT_DOUBLE_EQ(r->limite, 0);
    const auto tutte = righe();
    // The note is a second row under the same order 4, with an empty verdict, so a lookup by order
    // alone is not enough to tell the two apart.
    ASSERT_EQ(tutte.size(), 2u);
    EXPECT_EQ(tutte[1].ordine, 4);
    EXPECT_TRUE(tutte[1].esito.isEmpty());
    EXPECT_EQ(tutte[1].descrizione,
              QStringLiteral("Limite da inserire: RequisitiPdc (DM 26/06/2015), TABELLA 6 TIPO 2, colonna LIMITE, negli "
                             "archivi ARCHIVI2015 (nessuna finestra)"));
}

TEST_F(Generatori2015Test, ChillersOfCentralPlantsAndOfLocalUnits)
{
    archivio("RequisitiPdc", {{"TABELLA", 7}, {"TIPO", 2}, {"LIMITE", 3.0}});
    archivio("RequisitiPdc", {{"TABELLA", 9}, {"TIPO", 1}, {"LIMITE", 0.6}});
    // A central chiller just under 12 kW; carrier 1 and machine 3 lead to table 7, type 2, once
    // the power is large enough.
    const qint64 centrale = progetto("EDIFICIO", {{"TIPO", 10}, {"TIPOGENERAZIONERFC", 2}, {"POTENZANOMINALE_RFC", 11.9},
                                                  {"VETTOREENERGETICO_RFC", 1}, {"TIPOMACCHINA_RFC", 3}, {"EER1_RFC", 2.5}});
    verifica();
    EXPECT_EQ(riga(4, "EER"), std::nullopt);  // below 12 kW
    db::Table e(lavoro, QStringLiteral("EDIFICIO"));
    e.open();
    ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), centrale));
    // 12 kW itself is examined: the threshold belongs to the checked side.
    imposta(e, {{"POTENZANOMINALE_RFC", 12.0}});
    verifica();
    auto r = riga(4, "EER");
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->limite, 3.0);
    EXPECT_DOUBLE_EQ(r->calcolato, 2.5);
    EXPECT_EQ(r->esito, QStringLiteral("NON Verificato [Impianto centralizzato]"));
    EXPECT_EQ(r->descrizione, QStringLiteral("Coefficiente di prestazione PDC raffrescamento"));

    // local units in two cooled zones, the first failing; a zone of another plant is not looked at
    svuota();
    // From here the cooling data are read from the zones linked to this plant, and the verdict
    // names a zone instead of the central plant.
    imposta(e, {{"TIPOGENERAZIONERFC", 3}});
    const qint64 impianto = centrale;
    // Builds a cooled zone and its link to a plant. With `servita` false the link points to an id
    // that is not this plant's.
    const auto zona = [&](const char *nome, bool servita, double eer) {
        const qint64 id = progetto("EDIFICIO", {{"TIPO", 1}, {"DESCRIZIONEBREVE", nome}, {"ZONACONRFC", true},
                                                {"POTENZANOMINALE_RFC", 12.0}, {"VETTOREENERGETICO_RFC", 2},
                                                {"EER1_RFC", eer}});
        progetto("IMPIANTIPERZONA", {{"IDZONA", id}, {"IDIMPIANTO", servita ? impianto : impianto + 1000}});
    };
    // Its EER of 0.1 is the worst of the three, so it would show in the row if zones of other
    // plants were examined.
    zona("Altro impianto", false, 0.1);
    zona("Zona 1", true, 0.5);
    zona("Zona 2", true, 0.4);
    verifica();
    r = riga(4, "EER");
    EXPECT_DOUBLE_EQ(r->limite, 0.6);
    // Zone 2 fails as well, with a lower 0.4, but the row keeps the value and the name of the
    // first failure.
    EXPECT_DOUBLE_EQ(r->calcolato, 0.5);
    EXPECT_EQ(r->esito, QStringLiteral("NON Verificato [Zona 1]"));

    // no cooling generation: nothing examined
    svuota();
    // The failing zones are still in the project, so the empty result is due to the plant's
    // setting alone.
    imposta(e, {{"TIPOGENERAZIONERFC", 1}});
    verifica();
    EXPECT_TRUE(righe().empty());
}
