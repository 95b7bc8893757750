// The generators of a plant service in the calculation data: which generators a list takes, the
// records of their kinds, their monthly results, and the chiller with its correction factors.

#include "certificates/xml/plants/lista_generatori.h"
#include "certificates/xml/plants/macchina_frigorifera.h"
#include "../impianti_zone_fixture.h"
#include "project/items/nuove_voci.h"

namespace {

// Generators are added through the application's own row builder and read back from the written
// XML, by position or by description. The fixture's plant already has a heat pump and a boiler, so
// the indexes and counts in the tests include whichever of those two the list takes.
class ListaGeneratoriTest : public ImpiantiZoneTest {
protected:
    // A generator of the plant, its fields set.
    qint64 Generatore(const char *descrizione, const char *tipo, bool rsc, bool acs, ValoriProva valori = {})
    {
        // The new row belongs to progetto.impianto; a test that wants it under another plant moves
        // it afterwards by changing IDIMPIANTO.
        AppendiNuovoGeneratore(*pratica, QString::fromUtf8(descrizione), QLatin1String(tipo), rsc, acs, false,
                               progetto.impianto);
        // Imposta and the key lookup both act on the record where the table stands, so they rely
        // on the append leaving it on the new row. Anything that moves the cursor must come after
        // the key is read.
        db::Table &g = pratica->DBISAMTableGENERATORE;
        progetto_certificato_prova::Imposta(g, valori);
        const qint64 id = g.field(QStringLiteral("IDUNICO")).asInteger();
        // The table belongs to the shared project, so it is handed back unfiltered to the code
        // that uses it next.
        g.setFiltered(false);
        return id;
    }
    // Works by key, so it changes the fixture's own generators as well as those a test has added.
    void ImpostaGeneratore(qint64 id, ValoriProva valori) { ImpostaRiga("GENERATORE", "IDUNICO", id, valori); }

    // There is one entry per generator in document order, even for a generator without a
    // description, whose entry is the text "<assente>". This keeps the indexes here equal to those
    // that Generatore(d, n) takes.
    static QStringList Descrizioni(const xml::Document &d)
    {
        QStringList testi;
        for (const xml::Element &g : d.root().child(QStringLiteral("listaGeneratori")).children(QStringLiteral("generatore")))
            testi << Testo(g, QStringLiteral("datiGeneratore/descrizione"));
        return testi;
    }
    static xml::Element Generatore(const xml::Document &d, int n)
    {
        return d.root().child(QStringLiteral("listaGeneratori")).children(QStringLiteral("generatore")).value(n);
    }
    static xml::Element Generatore(const xml::Document &d, const char *descrizione)
    {
        // The first match wins. Generators that share a description, such as two water heaters,
        // cannot be told apart this way and must be walked one by one.
        return Generatore(d, int(Descrizioni(d).indexOf(QString::fromUtf8(descrizione))));
    }
    // The five values of a month (0 January) or of the year (12) of the generator's results.
    static QStringList Periodo(xml::Element generatore, int periodo)
    {
        // Each value comes back as "name=text" in the order need, input, losses, auxiliary
        // electricity, efficiency, so value(4) of the result is the efficiency.
        xml::Element r = generatore.child(QStringLiteral("datiGeneratore")).child(QStringLiteral("risultati"));
        return periodo < 12 ? Valori(r.child(QStringLiteral("valoriMensili")).children(QStringLiteral("mese")).value(periodo))
                            : Valori(r, QStringLiteral("valoriAnnuali"));
    }
};

// The choice depends on three things in the service record: its letter, the combined flag and the
// plant key. Each generator added here differs from the listed ones in one respect that should
// admit it or keep it out.
TEST_F(ListaGeneratoriTest, AListTakesTheGeneratorsOfItsServiceInTableOrder)
{
    // It serves hot water only, so it should appear for 'W' and for the combined 'H' but not for
    // plain heating. The lists show it under its kind, not under the description given here.
    Generatore("Bollitore a gas", "BOLLITORE PER A.C.S.", false, true, {{"POTENZANOMINALE", 18.0}});
    // Both service flags are on, so only the kind can keep the collectors out of the lists.
    Generatore("Collettori solari", "SOLARE TERMICO", true, true);
    const qint64 altroImpianto = Aggiungi("EDIFICIO", {{"TIPO", 10}, {"DESCRIZIONEBREVE", QStringLiteral("Altro impianto")}});
    // The row is created under the fixture's plant and then moved, so the plant key is all that
    // separates it from a listed heating generator.
    ImpostaGeneratore(Generatore("Caldaia dell'altro impianto", "CALDAIA A COMBUSTIONE STANDARD", true, false),
                      {{"IDIMPIANTO", altroImpianto}});

    struct Caso {
        // The service letter and the combined flag work together. A generator that serves both
        // heating and hot water, like the fixture's boiler, is listed only for the combined 'H';
        // plain 'H' takes the heating-only ones and 'W' the hot-water-only ones.
        char servizio;
        bool combinato;
        QStringList generatori;
    };
    const Caso casi[] = {
        // the combined plant also lists what serves only hot water; solar and photovoltaics never; the
    // table's order is the generators' priority (ORDINE), heat pumps before boilers
        {'H', true,
         {"Pompa di calore aria-acqua", "Caldaia murale a condensazione", "BOLLITORE PER A.C.S."}},
        {'H', false, {"Pompa di calore aria-acqua"}},
        {'W', false, {"BOLLITORE PER A.C.S."}},
    };
    for (const Caso &c : casi) {
        ServizioImpiantoXML i = Riscaldamento(c.combinato);
        // Only the letter is replaced; the plant key and the other settings stay those of the
        // heating service.
        i.servizio = c.servizio;
        EXPECT_EQ(Descrizioni(Generazione(FormatoXML::v3, i)), c.generatori) << c.combinato;
    }
    // a key below 0 takes the generators of every plant
    ServizioImpiantoXML tutti = Riscaldamento(false);
    // The list is still that of plain heating, so the fixture's boiler stays out because it also
    // serves hot water, while the other plant's heating-only boiler comes in.
    tutti.impianto = -1;
    EXPECT_EQ(Descrizioni(Generazione(FormatoXML::v3, tutti)),
              QStringList({"Pompa di calore aria-acqua", "Caldaia dell'altro impianto"}));
}

// The year's figures are the January ones without the factor 0.21: need 8400 · 0.7 = 5880, input
// 9100 · 0.7 = 6370, losses 6370 − 5880 = 490. The efficiency is need over input, 5880 / 6370 =
// 0.923, written 0.92.
TEST_F(ListaGeneratoriTest, ABoilerAndAHeatPumpWithTheirResultsOnlyTheHeatPumpWithSPF)
{
    // Switching off the hot water service makes the boiler heating-only, which is what lets the
    // non-combined list take it. With METODO_ETAGN 3 the nominal efficiency comes from
    // RENDIMENTOUTILE100: 97.8 % becomes the fraction 0.978, written 0.98.
    ImpostaGeneratore(progetto.caldaia, {{"SERVIZIO_ACS", false}, {"RENDIMENTOUTILE100", 97.8},
                                         {"ENERGIABRUCIATORE", 38.0}, {"METODO_ETAGN", 3}});
    const xml::Document d = Generazione(FormatoXML::v3, Riscaldamento(false));
    // The indexes 0 and 1 used below are meaningful only if this order holds, so a mismatch ends
    // the test here.
    ASSERT_EQ(Descrizioni(d), QStringList({"Pompa di calore aria-acqua", "Caldaia murale a condensazione"}));
    const xml::Element caldaia = Generatore(d, 1), pompa = Generatore(d, 0);
    EXPECT_EQ(Figli(caldaia), QStringList({"datiGeneratore", "generatoreCombustione"}));
    EXPECT_EQ(Valori(caldaia, QStringLiteral("generatoreCombustione")),
              QStringList({"fonteRendimento=0", "rendimentoTermicoNominale=0.98", "potenzaAusiliariCaricoNominale=38.00"}));
    // The boiler's results begin directly with the months; the SPF element is left out altogether,
    // not written empty.
    EXPECT_EQ(Figli(caldaia.child(QStringLiteral("datiGeneratore")).child(QStringLiteral("risultati"))),
              QStringList({"valoriMensili", "valoriAnnuali"}));
    EXPECT_EQ(Figli(pompa.child(QStringLiteral("datiGeneratore")).child(QStringLiteral("risultati"))),
              QStringList({"SPF", "valoriMensili", "valoriAnnuali"}));
    EXPECT_EQ(Testo(pompa, QStringLiteral("datiGeneratore/risultati/SPF")), QStringLiteral("3.20"));
    // January of the boiler: need 8400 · 0.7 · 0.21, input 9100 · 0.7 · 0.21, auxiliaries 45 · 0.7 · 0.21
    // (6.6149..., below the half)
    EXPECT_EQ(Periodo(caldaia, 0), QStringList({"fabbisogno=1234.80", "energiaInIngresso=1337.70", "perdite=102.90",
                                                "energiaElettrica=6.61", "efficienza=0.92"}));
    // the yearly losses are the months' summed
    EXPECT_EQ(Periodo(caldaia, 12), QStringList({"fabbisogno=5880.00", "energiaInIngresso=6370.00", "perdite=490.00",
                                                 "energiaElettrica=31.50", "efficienza=0.92"}));
}

TEST_F(ListaGeneratoriTest, ACombustionGeneratorsNominalEfficiencyIsTheOneItsMethodCalculatesWith)
{
    // the full-load useful efficiency (in %) for the appendix B methods, the generation efficiency
    // (a fraction) tabulated or declared otherwise; none of them stops the export naming it
    struct Caso {
        // METODO_ETAGN picks the source for the boilers: 1 and 2 take ETAGN, 3 and 4 take
        // RENDIMENTOUTILE100. For the biomass generator METODO_BM decides instead: with
        // METODO_ETAGN at 3 in both rows, 3 gives 89.6 % as 0.90 and 2 gives ETAGN, 0.81.
        int metodo, metodoBiomassa;
        const char *tipo;
        // Where both figures are filled in they differ enough to show which was used. Where the
        // needed one is 0 the other is not taken in its place: ETAGN 0.97 does not stand in for an
        // absent full-load value.
        double etaGn, utile100;
        // A null mancante means that the export must be complete. Otherwise scritto is empty: the
        // element is written without a value and the message names what has to be filled in.
        const char *scritto, *mancante;
    } casi[] = {
        {2, 0, "CALDAIA A GAS A CONDENSAZIONE", 0.97, 0, "0.97", nullptr},
        {1, 0, "CALDAIA A COMBUSTIONE STANDARD", 0.884, 95.0, "0.88", nullptr},
        {4, 0, "CALDAIA A GAS A CONDENSAZIONE", 0.97, 104.2, "1.04", nullptr},
        {3, 0, "CALDAIA A GAS A CONDENSAZIONE", 0.97, 0, "", "il rendimento utile al 100% della potenza del generatore"},
        {2, 0, "CALDAIA A BASSA TEMPERATURA", 0, 93.0, "", "il rendimento di generazione del generatore"},
        {3, 3, "GENERATORE A BIOMASSA", 0.8, 89.6, "0.90", nullptr},
        {3, 2, "GENERATORE A BIOMASSA", 0.81, 89.6, "0.81", nullptr},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.metodo));
        // All the cases reuse the same boiler row, so each one sets every field that plays a part;
        // a field left out would keep the value of the previous case.
        ImpostaGeneratore(progetto.caldaia, {{"SERVIZIO_ACS", false}, {"TIPOGENERATORE", QLatin1String(c.tipo)},
                                             {"METODO_ETAGN", c.metodo}, {"METODO_BM", c.metodoBiomassa},
                                             {"ETAGN", c.etaGn}, {"RENDIMENTOUTILE100", c.utile100}});
        // Both formats write this efficiency with two decimals, unlike the placeholder for an
        // absent plant, which has four in format 5.
        for (const FormatoXML formato : {FormatoXML::v3, FormatoXML::v5}) {
            const xml::Document d = Generazione(formato, Riscaldamento(false));
            // The boiler is looked up by description because the fixture's heat pump is on the
            // same list.
            EXPECT_EQ(Testo(Generatore(d, "Caldaia murale a condensazione"),
                            QStringLiteral("generatoreCombustione/rendimentoTermicoNominale")),
                      QLatin1String(c.scritto));
            // The whole list is compared, so a second message would fail too. The same single
            // message is expected after each format, which holds because the missing data are
            // collected afresh for each document.
            if (c.mancante)
                EXPECT_EQ(scrittura->mancanti(),
                          QStringList(QLatin1String(c.mancante) + QStringLiteral(" \"Caldaia murale a condensazione\" "
                                                                                 "(Impianti | Generatori)")));
            else
                EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
        }
    }
}

// In format 3 the temperatures come from the pump's performance rows, or are fixed at 55 and 20
// with METODO_PDC 2. Formats 4 and 5 write one value per month instead. The test moves the same
// three pumps through these cases, so the order of its steps matters.
TEST_F(ListaGeneratoriTest, HeatPumpTemperaturesFromItsMethodOrItsOwnPerformanceRows)
{
    const qint64 seconda = Generatore("Pompa di calore geotermica", "POMPA DI CALORE", true, false,
                                      {{"COMBUSTIBILE", QStringLiteral("Energia elettrica")}});
    {  // the pairs of the test instead of the fixture's
        // The table is emptied in its own block, so this handle is gone before Aggiungi adds the
        // new rows. Going back to the first record on each pass keeps the loop valid while records
        // disappear.
        db::Table prestazioni(Lavoro(), QStringLiteral("PDCPOTENZETERMICHE"));
        prestazioni.open();
        while (!prestazioni.isEmpty()) {
            prestazioni.first();
            prestazioni.remove();
        }
    }
    // The first pump has three pairs but only two distinct temperatures on each side: 35 and 45
    // for the hot well, 7 and −7 for the cold source. Each must be written once. The second pump's
    // single pair shows that rows are not mixed between generators.
    for (const auto &[generatore, caldo, freddo] : {std::tuple{progetto.pompaDiCalore, 35, 7}, std::tuple{progetto.pompaDiCalore, 35, -7},
                                                   std::tuple{progetto.pompaDiCalore, 45, 7}, std::tuple{seconda, 50, 10}})
        Aggiungi("PDCPOTENZETERMICHE", {{"IDGENERATORE", generatore}, {"TSORGENTECALDA", caldo},
                                        {"TSORGENTEFREDDA", freddo}, {"VALORE", 8.0}});
    // This pump deliberately gets no performance rows, to show what happens when the temperatures
    // cannot be found.
    const qint64 senzaRighe = Generatore("Pompa di calore senza prestazioni", "POMPA DI CALORE", true, false);
    // The position is the pump's place in the plain heating list: the fixture's pump is 0, the
    // geothermal one 1 and the one without rows 2. The fixture's boiler does not shift them, since
    // it also serves hot water.
    const auto pompa = [&](const xml::Document &d, int n) { return Generatore(d, n).child(QStringLiteral("pompaDiCalore")); };

    const xml::Document d = Generazione(FormatoXML::v3, Riscaldamento(false));
    EXPECT_EQ(Valori(pompa(d, 0), QStringLiteral("temperaturePozzo")), QStringList({"temperature=35", "temperature=45"}));
    EXPECT_EQ(Valori(pompa(d, 0), QStringLiteral("temperatureSorgente")), QStringList({"temperature=7", "temperature=-7"}));
    EXPECT_EQ(Valori(pompa(d, 1), QStringLiteral("temperaturePozzo")), QStringList({"temperature=50"}));
    EXPECT_EQ(Valori(pompa(d, 1), QStringLiteral("temperatureSorgente")), QStringList({"temperature=10"}));
    // Without rows the two temperature elements are left out, while the rest of the record is
    // still written.
    EXPECT_EQ(Figli(pompa(d, 2)), QStringList({"copNominale", "fonteEnergetica", "tipologia", "temperaturaCutOff"}));
    // format 3's schema wants the temperatures: the pump without performance rows stops the export
    EXPECT_EQ(scrittura->mancanti(), QStringList({"le prestazioni della pompa di calore \"Pompa di calore senza prestazioni\" "
                                                  "alle temperature del pozzo caldo e della sorgente fredda"}));

    // With method 2 the performance rows no longer count: all three pumps get the same pair of
    // temperatures, and the one without rows stops blocking the export.
    for (const qint64 id : {progetto.pompaDiCalore, seconda, senzaRighe})
        ImpostaGeneratore(id, {{"METODO_PDC", 2}});
    const xml::Document fisso = Generazione(FormatoXML::v3, Riscaldamento(false));
    EXPECT_TRUE(scrittura->completa());
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Valori(pompa(fisso, n), QStringLiteral("temperaturePozzo")), QStringList({"temperature=55"}));
        EXPECT_EQ(Valori(pompa(fisso, n), QStringLiteral("temperatureSorgente")), QStringList({"temperature=20"}));
    }
    // formats 4 and 5: twelve months
    for (const FormatoXML formato : {FormatoXML::v4, FormatoXML::v5}) {
        // The pumps still use method 2, so the fixed pair is repeated twelve times. The values are
        // now named "valore" and have two decimals, where format 3 writes whole degrees under
        // "temperature".
        const xml::Document mensile = Generazione(formato, Riscaldamento(false));
        EXPECT_EQ(Valori(pompa(mensile, 0), QStringLiteral("temperaturePozzo")), QStringList(12, "valore=55.00"));
        EXPECT_EQ(Valori(pompa(mensile, 0), QStringLiteral("temperatureSorgente")), QStringList(12, "valore=20.00"));
        EXPECT_TRUE(scrittura->completa());
    }
    // With method 1 the monthly temperatures come from the generator's own fields. The values 45
    // and 2.5 differ both from the fixed pair and from the first performance row, so January alone
    // shows where they came from.
    ImpostaGeneratore(progetto.pompaDiCalore, {{"METODO_PDC", 1}, {"PDC_T_POZZOCALDO_H_GEN", 45.0}, {"PDC_T_SORGFREDDA_GEN", 2.5}});
    const xml::Document mensile = Generazione(FormatoXML::v5, Riscaldamento(false));
    EXPECT_EQ(Valori(pompa(mensile, 0), QStringLiteral("temperaturePozzo")).value(0), QStringLiteral("valore=45.00"));
    EXPECT_EQ(Valori(pompa(mensile, 0), QStringLiteral("temperatureSorgente")).value(0), QStringLiteral("valore=2.50"));
}

TEST_F(ListaGeneratoriTest, HeatPumpCodes)
{
    struct Caso {
        // The source code is the entered one less 1, up to 3, and an empty entry also gives 3. The
        // kind code depends on the fuel first. An electric pump gives 0 or 1 by its operation.
        // Another gives 2 for PDC_TIPOLOGIAPOMPA 1, and for 2 it gives 3 or 4 by its operation.
        const char *combustibile, *fonte, *tipologia, *funzionamento, *codiceFonte, *codiceTipologia;
    };
    // The second row is in lower case, so the search for the electric fuel must ignore case.
    const Caso casi[] = {
        {"Elettricità", "1", "1", "1", "0", "0"}, {"elettricità da rete", "2", "1", "2", "1", "1"},
        // "Energia elettrica" has no "ELETTRICIT": the heat pump counts as not electric
        {"Energia elettrica", "1", "2", "1", "0", "3"},
        {"Metano", "3", "1", "1", "2", "2"},            {"Metano", "", "2", "1", "3", "3"},
        {"Metano", "4", "2", "2", "3", "4"},
    };
    for (const Caso &c : casi) {
        // The COP and the cut-off temperature are the same in each case, since they must not
        // depend on the codes: 3.456 is rounded to 3.46 and −10 keeps its sign.
        ImpostaGeneratore(progetto.pompaDiCalore,
                          {{"COMBUSTIBILE", QString::fromUtf8(c.combustibile)}, {"PDC_FONTESORGFREDDA", QLatin1String(c.fonte)},
                           {"PDC_TIPOLOGIAPOMPA", QLatin1String(c.tipologia)},
                           {"PDC_TIPOFUNZIONAMENTO", QLatin1String(c.funzionamento)}, {"COPPOMPA", 3.456},
                           {"PDC_T_FREDDA_OFF", -10.0}});
        const xml::Element p = Generatore(Generazione(FormatoXML::v3, Riscaldamento(false)), 0).child(QStringLiteral("pompaDiCalore"));
        EXPECT_EQ(Testo(p, QStringLiteral("fonteEnergetica")), QLatin1String(c.codiceFonte)) << c.combustibile << c.fonte;
        EXPECT_EQ(Testo(p, QStringLiteral("tipologia")), QLatin1String(c.codiceTipologia)) << c.combustibile << c.fonte;
        EXPECT_EQ(Testo(p, QStringLiteral("copNominale")), QStringLiteral("3.46"));
        EXPECT_EQ(Testo(p, QStringLiteral("temperaturaCutOff")), QStringLiteral("-10.00"));
    }
}

// Power, unit count and efficiencies come from the COGENERATORI rows of the generator, and
// inactive modules are left out. The efficiencies are weighted by nominal power, each by its own
// kind of power.
TEST_F(ListaGeneratoriTest, CogeneratorFromItsActiveModules)
{
    const qint64 cg = Generatore("Microcogeneratore", "COGENERATORE", true, false,
                                 {{"COMBUSTIBILE", QStringLiteral("Metano")}, {"CG_TIPOMOTORE", 3}});
    {  // the modules of its own, instead of the one a new cogenerator gets
        db::Table moduli(Lavoro(), QStringLiteral("COGENERATORI"));
        moduli.open();
        // Only the rows with this generator's key are removed; the search starts again after each
        // removal until none is left.
        while (moduli.locate(QStringLiteral("IDGENERATORE"), cg))
            moduli.remove();
    }
    // The electrical efficiency is (50 · 0.30 + 100 · 0.36) / 150 = 0.34, where a plain mean would
    // give 0.33. The inactive module has much larger figures, so counting it by mistake would
    // change each total visibly.
    for (const auto &[attivo, pEl, etaEl, pTh, etaTh] :
         {std::tuple{true, 50.0, 0.30, 80.0, 0.50}, std::tuple{true, 100.0, 0.36, 150.0, 0.56},
          std::tuple{false, 400.0, 0.9, 400.0, 0.9}})
        Aggiungi("COGENERATORI", {{"IDGENERATORE", cg}, {"MODULOATTIVO", attivo}, {"P_EL_OUT_NOM", pEl},
                                  {"ETA_EL_NOM", etaEl}, {"P_TH_OUT_NOM", pTh}, {"ETA_TH_NOM", etaTh}});
    const xml::Document d = Generazione(FormatoXML::v3, Riscaldamento(false));
    const xml::Element g = Generatore(d, "Microcogeneratore");
    // The generator's nominal power is the thermal power of the active modules, 80 + 150; the
    // electrical 150 appears only in the cogenerator's record.
    EXPECT_EQ(Testo(g, QStringLiteral("datiGeneratore/potenzaNominale")), QStringLiteral("230.00"));
    // thermal (80 · 0.50 + 150 · 0.56) / 230 = 0.539
    EXPECT_EQ(Valori(g, QStringLiteral("cogeneratore")),
              QStringList({"numeroUnitaCogenerative=2", "tipoMotore=2", "rendimentoElettricoNominale=0.34",
                           "rendimentoTermicoNominale=0.54", "potenzaElettricaNominale=150.00"}));
}

TEST_F(ListaGeneratoriTest, OtherKindsAndAKindWithoutRecord)
{
    // The loss factor contains the logarithm of the power, which has no value at 0, so this boiler
    // starts in the state where the factor cannot be calculated.
    const qint64 elettrica = Generatore("Caldaia elettrica", "CALDAIA ELETTRICA", true, false,
                                        {{"POTENZANOMINALE", 0.0}});
    Generatore("Generatore sconosciuto", "STUFA A LEGNA", true, false);
    const xml::Document d = Generazione(FormatoXML::v3, Riscaldamento(false));
    // a kind outside the tables: no description, no power, no record of its kind
    ASSERT_EQ(Descrizioni(d).size(), 3);
    // The generator has no description to look for, so it is found through the text that Testo
    // returns for an absent element.
    const xml::Element ignoto = Generatore(d, int(Descrizioni(d).indexOf(QStringLiteral("<assente>"))));
    EXPECT_EQ(Figli(ignoto), QStringList({"datiGeneratore"}));
    // The unknown kind still gets its general data and its results, so its energy is not lost from
    // the list.
    EXPECT_EQ(Figli(ignoto.child(QStringLiteral("datiGeneratore"))),
              QStringList({"combustibile", "ubicazione", "fluidoTermovettore", "risultati"}));
    // an electric boiler without power has no loss factor: it is named as missing
    EXPECT_EQ(Testo(Generatore(d, "Caldaia elettrica"), QStringLiteral("caldaiaElettrica/fattoreDiPerdita")), QString());
    // Exactly one message is expected and it names the electric boiler, so the unknown kind does
    // not stop the export by itself.
    ASSERT_EQ(scrittura->mancanti().size(), 1);
    EXPECT_TRUE(scrittura->mancanti().value(0).contains(QStringLiteral("Caldaia elettrica")));
    ImpostaGeneratore(elettrica, {{"POTENZANOMINALE", 10.0}});
    // 1.5 − 0.44 · log10(10)
    EXPECT_EQ(Testo(Generatore(Generazione(FormatoXML::v3, Riscaldamento(false)), "Caldaia elettrica"),
                    QStringLiteral("caldaiaElettrica/fattoreDiPerdita")),
              QStringLiteral("1.06"));
    // The unknown generator is still on the list here: filling in the electric boiler's power is
    // enough to make the export complete.
    EXPECT_TRUE(scrittura->completa());
}

TEST_F(ListaGeneratoriTest, DistrictHeatingAndWaterHeaterRecords)
{
    // With TR_KSS_NOTO set, the entered TR_KSS is written as the loss factor, rounded to two
    // decimals.
    Generatore("Sottostazione", "TELERISCALDAMENTO", true, false,
               {{"TR_KSS_NOTO", true}, {"TR_KSS", 12.345}, {"TR_UBICAZIONE_SS", 1}});
    // Both water heaters have the same kind, and ACSPROSPETTO31INDEX decides their record: 8 gives
    // a storage heater with its electrical power, 2 a gas water heater with its auxiliary power.
    // Both powers are read from POTENZANOMINALE.
    Generatore("Bollitore elettrico", "BOLLITORE PER A.C.S.", true, false,
               {{"ACSPROSPETTO31INDEX", 8}, {"POTENZANOMINALE", 1.5}});
    Generatore("Scaldacqua a gas", "BOLLITORE PER A.C.S.", true, false,
               {{"ACSPROSPETTO31INDEX", 2}, {"POTENZANOMINALE", 0.12}});
    const xml::Document d = Generazione(FormatoXML::v3, Riscaldamento(false));
    EXPECT_EQ(Valori(Generatore(d, "Sottostazione"), QStringLiteral("teleriscaldamento")),
              QStringList({"fattoreDiPerdita=12.35"}));
    // the water heaters' description is their kind
    const QStringList descrizioni = Descrizioni(d);
    EXPECT_EQ(descrizioni.count(QStringLiteral("BOLLITORE PER A.C.S.")), 2);
    QStringList scaldacqua;
    // The two heaters share a description, so the elements are walked directly. The child at index
    // 1, after datiGeneratore, is the record of the kind; its name is joined to its values so that
    // one comparison checks both.
    for (const xml::Element &g : d.root().child(QStringLiteral("listaGeneratori")).children(QStringLiteral("generatore")))
        if (Testo(g, QStringLiteral("datiGeneratore/descrizione")) == QLatin1String("BOLLITORE PER A.C.S."))
            scaldacqua << Figli(g).value(1) + u':' + Valori(g.children().value(1)).join(u',');
    EXPECT_EQ(scaldacqua, QStringList({"bollitoreAdAccumulo:potenzaElettrica=1.50", "scaldaAcquaGas:potenzaAusiliari=0.12"}));
}

TEST_F(ListaGeneratoriTest, CentralHotWaterAndCoolingReadThePlantsRows)
{
    const qint64 bollitore = Generatore("Bollitore a gas", "BOLLITORE PER A.C.S.", false, true, {{"POTENZANOMINALE", 18.0}});
    // A plant generator's monthly rows are stored under its key times −10. Row −2 is the need, 28
    // the input and 23 the auxiliary electricity. January therefore gives losses of 125 − 100 = 25
    // and an efficiency of 100 / 125 = 0.80.
    RigaImpianto(-10 * bollitore, -2, 150, {100, 50});
    RigaImpianto(-10 * bollitore, 28, 200, {125, 75});
    RigaImpianto(-10 * bollitore, 23, 4, {3, 1});
    ServizioImpiantoXML acs = Riscaldamento(false);
    acs.servizio = 'W';
    // Index 0 is the water heater, because the fixture's boiler serves heating too and the plain
    // 'W' list leaves it out.
    const xml::Element g = Generatore(Generazione(FormatoXML::v3, acs), 0);
    EXPECT_EQ(Periodo(g, 0), QStringList({"fabbisogno=100.00", "energiaInIngresso=125.00", "perdite=25.00",
                                          "energiaElettrica=3.00", "efficienza=0.80"}));
    EXPECT_EQ(Periodo(g, 12), QStringList({"fabbisogno=150.00", "energiaInIngresso=200.00", "perdite=50.00",
                                           "energiaElettrica=4.00", "efficienza=0.75"}));

    // a central chiller: the plant's rows (-2 and its key), the plant row's data
    ImpostaNodo(progetto.impianto, {{"POTENZANOMINALE_RFC", 12.0}, {"VETTOREENERGETICO_RFC", 2},
                                    {"COMBUSTIBILERFC", QStringLiteral("Metano")}});
    // July is the only month with a value, so the 900 read at index 6 below can come only from
    // this row.
    RigaMensileProva(contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP, -2, 19, {0, 0, 0, 0, 0, 0, 900}, 900, 0,
                     {{"IDIMPIANTO", progetto.impianto}});
    ServizioImpiantoXML rfc = Riscaldamento(false);
    rfc.servizio = 'C';
    const xml::Element c = Generatore(Generazione(FormatoXML::v3, rfc), 0);
    // The plant row's data reach the chiller's record: 12 kW of nominal power, and methane as fuel
    // code 0.
    EXPECT_EQ(Valori(c, QStringLiteral("datiGeneratore")).mid(0, 3),
              QStringList({"descrizione=Macchina frigorifera", "potenzaNominale=12.00", "combustibile=0"}));
    EXPECT_EQ(Periodo(c, 6).value(0), QStringLiteral("fabbisogno=900.00"));
}

// The placeholder stands for a heating plant that does not exist, so its efficiency is looked up
// in the archive and its need comes from the building. The test checks the normal file, then the
// registry's power, then the archive without its row.
TEST_F(ListaGeneratoriTest, TheMissingHeatingPlantsPlaceholder)
{
    // the reference efficiency of the combustion generator (kind 2) in the shared archive
    db::Table riferimento(db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015)),
                          QStringLiteral("EtaGn_EdRef"));
    riferimento.open();
    // An existing row is edited and a new one is added only when there is none, so the kind never
    // ends up with two reference rows.
    if (!riferimento.locate(QStringLiteral("TIPOGENERATORE"), 2))
        riferimento.append();
    else
        riferimento.edit();
    riferimento.field(QStringLiteral("TIPOGENERATORE")).setInteger(2);
    // Four significant decimals make the formats distinguishable: 3 and 4 round the value to 0.95,
    // while 5 writes 0.9512.
    riferimento.field(QStringLiteral("H")).setDouble(0.9512);
    riferimento.post();
    // With the heat pump out of heating and the boiler serving both uses, the placeholder is the
    // only generator on the plain heating list, which is why index 0 is enough below.
    ImpostaGeneratore(progetto.pompaDiCalore, {{"SERVIZIO_RSC", false}});
    const qint64 assente = Generatore("Impianto assente", "IMPIANTO RISCALDAMENTO ASSENTE", true, false);
    // its need is the plant's distribution output (row 15 of the building), the rest its own
    RigaImpianto(-1, 15, 1000, {400, 600});
    // The input has its own row under the generator's key. January then combines two sources: need
    // 400 from the building and input 440 from here, which gives losses of 40.
    RigaImpianto(-10 * assente, 27, 1100, {440, 660});
    for (const auto &[formato, rendimento] : {std::pair{FormatoXML::v3, "0.95"}, std::pair{FormatoXML::v4, "0.95"},
                                              std::pair{FormatoXML::v5, "0.9512"}}) {
        const xml::Element g = Generatore(Generazione(formato, Riscaldamento(false)), 0);
        EXPECT_EQ(Valori(g, QStringLiteral("datiGeneratore")).mid(0, 2),
                  QStringList({"descrizione=Impianto riscaldamento assente", "potenzaNominale=0.00"}));
        EXPECT_EQ(Valori(g, QStringLiteral("generatoreCombustione")),
                  QStringList({"fonteRendimento=1", QStringLiteral("rendimentoTermicoNominale=") + QLatin1String(rendimento),
                               "potenzaAusiliariCaricoNominale=0.00"}));
        EXPECT_EQ(Periodo(g, 0).mid(0, 3), QStringList({"fabbisogno=400.00", "energiaInIngresso=440.00", "perdite=40.00"}));
        EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
    }
    // in the Emilia-Romagna registry's file its power is the zones' design heat loss, kW
    ImpostaNodo(progetto.zonaAbitazione, {{"DISPERSIONETOTALE", 3200.0}});
    ImpostaNodo(progetto.zonaUffici, {{"DISPERSIONETOTALE", 1450.0}});
    // The region alone must not change the power, which is still 0.00 in the next check. Only the
    // fileEmiliaRomagna flag switches it to the zones' heat loss: (3200 + 1450) W = 4.65 kW.
    ImpostaDati({{"REGIONE", QStringLiteral("EMILIA ROMAGNA")}});
    EXPECT_EQ(Testo(Generatore(Generazione(FormatoXML::v3, Riscaldamento(false)), 0),
                    QStringLiteral("datiGeneratore/potenzaNominale")),
              QStringLiteral("0.00"));
    fileEmiliaRomagna = true;
    EXPECT_EQ(Testo(Generatore(Generazione(FormatoXML::v3, Riscaldamento(false)), 0),
                    QStringLiteral("datiGeneratore/potenzaNominale")),
              QStringLiteral("4.65"));
    // without the archive's row it is named as missing
    riferimento.locate(QStringLiteral("TIPOGENERATORE"), 2);
    // The removal acts on the current record, so the row is located again just before it.
    riferimento.remove();
    // The document itself is not needed here; the call is made for the list of missing data that
    // it leaves in scrittura.
    Generazione(FormatoXML::v3, Riscaldamento(false));
    ASSERT_EQ(scrittura->mancanti().size(), 1);
    EXPECT_TRUE(scrittura->mancanti().value(0).contains(QStringLiteral("EtaGn_EdRef")));
}

// The certificate holds one hot water power for the whole building. It is divided by the number of
// items in the service's view, 24 / 4 = 6.00, and not by their area or need.
TEST_F(ListaGeneratoriTest, PerZoneHotWaterSharesTheCertificatesPowerAmongTheZones)
{
    Imposta({{"ACSPOTENZANOMINALE", 24.0}});
    // four items in the view: the two zones, the garage and the stairwell
    for (const auto &[prospetto, elemento, valore] :
         {std::tuple{8, "bollitoreAdAccumulo", "potenzaElettrica=6.00"}, std::tuple{3, "scaldaAcquaGas", "potenzaAusiliari=6.00"}}) {
        // For per-zone hot water the kind of heater is read from the zone's node instead of from a
        // generator row: 8 gives the storage heater and 3 the gas one. The shared power goes into
        // the record of either.
        ImpostaNodo(progetto.zonaAbitazione, {{"ACSPROSPETTO31INDEX", prospetto}});
        const xml::Document d = Generazione(FormatoXML::v3, DiZona('W', progetto.zonaAbitazione,
                                                                   QStringLiteral("TIPO = 1 OR TIPO = 9")));
        const xml::Element g = Generatore(d, 0);
        EXPECT_EQ(Figli(g), QStringList({"datiGeneratore", QLatin1String(elemento)}));
        EXPECT_EQ(Valori(g, QLatin1String(elemento)), QStringList({QLatin1String(valore)}));
        // No generator row stands behind this element, so its description is a fixed text and its
        // power is the zone's share.
        EXPECT_EQ(Valori(g, QStringLiteral("datiGeneratore")).mid(0, 5),
                  QStringList({"descrizione=Generatore ACS di zona", "potenzaNominale=6.00", "combustibile=0",
                               "ubicazione=2", "fluidoTermovettore=0"}));
    }
}

// The year's efficiency is calculated from the yearly totals, 190 / 200 = 0.95; it is not the mean
// of the monthly ones, which are 0.90, 0 and 1.00 here.
TEST_F(ListaGeneratoriTest, HotWaterEfficiencyIsNeedOverInputAndZeroWithoutInput)
{
    // February has neither need nor input, which is the case where the division has to be avoided.
    RigaH(progetto.zonaAbitazione, -2, 190, {90, 0, 100});
    RigaH(progetto.zonaAbitazione, 28, 200, {100, 0, 100});
    const xml::Element g = Generatore(Generazione(FormatoXML::v3, DiZona('W', progetto.zonaAbitazione,
                                                                          QStringLiteral("ZONACONACS"))),
                                      0);
    // No auxiliary row is given for the zone, and the electricity is written as 0.00 instead of
    // stopping the export.
    EXPECT_EQ(Periodo(g, 0), QStringList({"fabbisogno=90.00", "energiaInIngresso=100.00", "perdite=10.00",
                                          "energiaElettrica=0.00", "efficienza=0.90"}));
    EXPECT_EQ(Periodo(g, 1).value(4), QStringLiteral("efficienza=0.00"));
    EXPECT_EQ(Periodo(g, 2).value(4), QStringLiteral("efficienza=1.00"));
    EXPECT_EQ(Periodo(g, 12), QStringList({"fabbisogno=190.00", "energiaInIngresso=200.00", "perdite=10.00",
                                           "energiaElettrica=0.00", "efficienza=0.95"}));
}

// Macchina stores the document it has just written in documento, so a test can also read the
// chiller's general data and results. Each call replaces it, so documento always refers to the
// latest format and data.
class MacchinaFrigoriferaTest : public ListaGeneratoriTest {
protected:
    xml::Element Macchina(FormatoXML formato = FormatoXML::v3)
    {
        documento = Generazione(formato, DiZona('C', progetto.zonaUffici,
                                                QStringLiteral("ZONACONRFC")));
        return Generatore(documento, 0).child(QStringLiteral("macchinaFrigorifera"));
    }
    // The correction table is emptied first, so after the call only the given kind has
    // coefficients. Passing a kind other than the chiller's therefore reproduces an archive
    // without them.
    void SostituisciCorrezioni(int tipo, double coefficiente)
    {
        db::Table t(db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015)),
                    QStringLiteral("113003AppendiceC"));
        t.open();
        while (!t.isEmpty()) {
            t.first();
            t.remove();
        }
        CorrezioniAppendiceC(tipo, coefficiente);
    }
    static QStringList Eta1(xml::Element m) { return Valori(m, QStringLiteral("fattoriCorrezione/eta1")); }
    xml::Document documento;
};

// Losses are input minus output, so a chiller's are negative: 66.50 − 189.00 = −122.50 in July.
// The efficiency written is the stored 2.90, not the ratio 189.00 / 66.50, which would be 2.84.
TEST_F(MacchinaFrigoriferaTest, TheChillersDataAndResults)
{
    const xml::Element m = Macchina();
    const xml::Element dati = Generatore(documento, 0).child(QStringLiteral("datiGeneratore"));
    EXPECT_EQ(Valori(dati).mid(0, 5), QStringList({"descrizione=Macchina frigorifera", "potenzaNominale=6.50",
                                                   "combustibile=5", "ubicazione=2", "fluidoTermovettore=1"}));
    // July: output 540 · 0.35, input 190 · 0.35, auxiliaries 185 · 0.35, the stored EER
    EXPECT_EQ(Periodo(Generatore(documento, 0), 6), QStringList({"fabbisogno=189.00", "energiaInIngresso=66.50",
                                                                  "perdite=-122.50", "energiaElettrica=64.75",
                                                                  "efficienza=2.90"}));
    EXPECT_EQ(Testo(m, QStringLiteral("eer")), QStringLiteral("3.100"));
    EXPECT_EQ(Testo(m, QStringLiteral("tipologia")), QStringLiteral("1"));
    // the season's months corrected, the others not
    EXPECT_EQ(Eta1(m), QStringList({"valore=1.00", "valore=1.00", "valore=1.00", "valore=1.00", "valore=1.00",
                                    "valore=0.90", "valore=0.90", "valore=0.90", "valore=0.90", "valore=1.00",
                                    "valore=1.00", "valore=1.00"}));
    // 0 and above 1 do not correct
    EXPECT_EQ(Valori(m, QStringLiteral("fattoriCorrezione")).mid(1),
              QStringList({"eta2=0.950", "eta3=1.000", "eta4=1.000", "eta5=0.980", "eta6=0.970", "eta7=1.000"}));
    EXPECT_TRUE(scrittura->avvisi().isEmpty());
    // formats: the EER's decimals, the fuel list
    EXPECT_EQ(Testo(Macchina(FormatoXML::v4), QStringLiteral("eer")), QStringLiteral("3.100"));
    // This call also replaces documento, so the fuel check that follows reads format 5, where the
    // fuel written as 5 in format 3 has code 13.
    EXPECT_EQ(Testo(Macchina(FormatoXML::v5), QStringLiteral("eer")), QStringLiteral("3.1000"));
    EXPECT_EQ(Testo(Generatore(documento, 0), QStringLiteral("datiGeneratore/combustibile")), QStringLiteral("13"));
}

TEST_F(MacchinaFrigoriferaTest, KindCodesAndEnteredFactors)
{
    // The code comes from the energy carrier and the regulation together: carrier 1 gives 0 or 1
    // for regulation 1 or 3, and carrier 2 gives 3 or 4 for regulation 1 or 2.
    struct Caso {
        int vettore, regolazione;
        const char *tipologia;
    };
    for (const Caso &c : {Caso{1, 1, "0"}, Caso{1, 3, "1"}, Caso{2, 1, "3"}, Caso{2, 2, "4"}}) {
        ImpostaNodo(progetto.zonaUffici, {{"VETTOREENERGETICO_RFC", c.vettore}, {"TIPOREGOLAZIONERFC", c.regolazione}});
        EXPECT_EQ(Testo(Macchina(), QStringLiteral("tipologia")), QLatin1String(c.tipologia)) << c.vettore << c.regolazione;
    }
    // a negative factor is written as it stands
    ImpostaNodo(progetto.zonaUffici, {{"RFC_ETAMM_ETA5", -0.2}, {"RFC_ETAMM_ETA6", 1.0001}});
    // Only 0 and values above 1 are replaced by 1; a negative factor passes through with its sign.
    EXPECT_EQ(Testo(Macchina(), QStringLiteral("fattoriCorrezione/eta5")), QStringLiteral("-0.200"));
    EXPECT_EQ(Testo(Macchina(), QStringLiteral("fattoriCorrezione/eta6")), QStringLiteral("1.000"));
}

TEST_F(MacchinaFrigoriferaTest, CorrectionsAboveOneOrMissingCountAsOne)
{
    // The coefficients belong to the chiller's own kind, so they are found and limited to 1: no
    // warning is due, unlike in the second half of the test.
    SostituisciCorrezioni(1, 1.05);
    EXPECT_EQ(Eta1(Macchina()), QStringList(12, "valore=1.00"));
    EXPECT_TRUE(scrittura->avvisi().isEmpty());
    // the archive lacks the kind's coefficients: 1, as the calculation took them, and a warning
    // that names the table
    SostituisciCorrezioni(2, 0.8);
    // The 0.8 now in the table belongs to another kind and must not be used for this chiller.
    EXPECT_EQ(Eta1(Macchina()), QStringList(12, "valore=1.00"));
    ASSERT_EQ(scrittura->avvisi().size(), 1);
    EXPECT_TRUE(scrittura->avvisi().value(0).contains(QStringLiteral("113003AppendiceC")));
    // A warning does not count as missing data, so the export still goes through.
    EXPECT_TRUE(scrittura->completa());
}

TEST_F(MacchinaFrigoriferaTest, TheWholeBuildingsRowsWithoutThePerZoneFlag)
{
    // the building's season runs from 8 June to 14 September as the zone's; without days the
    // whole year is uncorrected
    ServizioImpiantoXML i = DiZona('C', progetto.zonaUffici, QStringLiteral("ZONACONRFC"));
    // The writer is called directly, because its last argument chooses between the building's
    // season (false) and the zone's (true). The chiller's element is the document's root here, so
    // Eta1 starts from there.
    xml::Document d = Scrivi(FormatoXML::v3, "macchinaFrigorifera", [&](ScritturaXML &s, xml::Element e) {
        ScriviMacchinaFrigorifera(s, *contesto, *pratica, e, i.edificio, false);
    });
    // Index 5 is June: a month that the season covers only in part is corrected like a full one.
    EXPECT_EQ(Eta1(d.root()).value(5), QStringLiteral("valore=0.90"));
    db::Table &rfc = contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP;
    // The removal acts on the record that was found, so the test stops here if the building's
    // season row is not there.
    ASSERT_TRUE(rfc.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, -101}));
    rfc.remove();
    d = Scrivi(FormatoXML::v3, "macchinaFrigorifera", [&](ScritturaXML &s, xml::Element e) {
        ScriviMacchinaFrigorifera(s, *contesto, *pratica, e, i.edificio, false);
    });
    EXPECT_EQ(Eta1(d.root()), QStringList(12, "valore=1.00"));
    d = Scrivi(FormatoXML::v3, "macchinaFrigorifera", [&](ScritturaXML &s, xml::Element e) {
        ScriviMacchinaFrigorifera(s, *contesto, *pratica, e, i.edificio, true);
    });
    // With the per-zone flag the correction is back although the building's row is gone, so the
    // season is read from the zone's own row.
    EXPECT_EQ(Eta1(d.root()).value(5), QStringLiteral("valore=0.90"));
}

} // namespace
