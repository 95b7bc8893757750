/*
 * Fills a small project with archive limits, structures, elements and check rows, then compares
 * the figures the deduction functions return with those they leave in the QUALIFICAZIONE and
 * DETRAZIONI tables. Helpers write project rows through table handles of their own, so the tables
 * in pratica have to be reread before a calculation; epiSemplificato does that itself. The
 * simplified index is checked as a limit of 50 multiplied by an envelope factor and a generation
 * factor, neither of which may fall below 1. Missing data is told by -1.
 */
#include "calc/verification/figure_detrazioni.h"
#include "calc/verification/gestori_detrazioni.h"
#include "righe_verifiche_prova.h"

#include <cmath>

// The figures of the tax-deduction page: EPi and its limit, the simplified EPi of method "2",
// the rows of the replaced structures and the global efficiency their savings use.
class FigureDetrazioniTest : public RigheVerificheTest {
protected:
    void SetUp() override
    {
        RigheVerificheTest::SetUp();
        // zone E, 59/2009 regime: walls 0.5, roofs 0.4, windows 2.0, floors 0.45
        for (const auto &[tabella, u] : {std::pair{2, 0.5}, {3, 0.4}, {4, 2.0}, {6, 0.45}})
            archivio("REQUISITI", {{"TABELLA", tabella}, {"ZONA", "E"}, {"U2010", u}});
        // The callback in epiSemplificato expects the same degree days, envelope, volume and date,
        // so a change here has to be made there too. 300 / 600 gives the S/V of 0.5 that the mixed
        // zones test reads back.
        impostaDati({{"ZONACLIMA", "E"}, {"DATAAPPLICAZIONE", QDate(2010, 3, 15)}, {"USALIMITIFISCALI", false},
                     {"LEGGIREGIONALI", false}, {"EDIFICIOPUBBLICO", false}, {"GRADIGIORNO", 2400},
                     {"SUPERFICIEINVOLUCRO", 300.0}, {"VOLUMELORDO", 600.0}});
    }
    // Rows share ORDINE 10, so that column cannot tell them apart and the order of the calls
    // decides which comes first.
    void verifica(const char *tipo, double calcolato, double limite, bool visibile = true)
    {
        AggiungiRigaProva(db::Database::memory(), verifiche().tableName(),
                          {{"ORDINE", 10}, {"TIPOCALCOLO", tipo}, {"CALCOLATO", calcolato}, {"LIMITE", limite},
                           {"VISIBILE", visibile}});
        // The row was added by table name, not through this handle, which has to reread to see it.
        verifiche().refresh();
    }
    // Calls add up: a second one leaves the building with two zones, which is how the mixed case
    // is made.
    void zona(const char *categoria) { progetto("EDIFICIO", {{"TIPO", 1}, {"PADRE", 0}, {"CATEGORIAZONA", categoria}}); }
    // Writes the structure and one element that points to it by code; the area is width times
    // height, so 5 by 3 counts as 15 m².
    void parete(const char *codice, double u, double larghezza, double altezza)
    {
        progetto("STRUTTUREV", {{"CODICE", codice}, {"TRASMITTANZA", u}});
        elemento(3, codice, {{"DIMENSIONE", larghezza}, {"ALTEZZA", altezza}});
    }
    // The defaults describe an element that counts: not an inside wall, and with losses above
    // zero.
    void elemento(int tipo, const char *codice, Valori misure, bool interno = false)
    {
        db::Table t(lavoro, QStringLiteral("ELEMENTI"));
        t.open();
        t.append();
        imposta(t, {{"TIPO", tipo}, {"CODICESTRUTTURA", codice}, {"PARETEINTERNA", interno},
                    {"DISPERSIONETOTALE", 10.0}, {"DISPERSIONEUNITARIA", 1.0}});
        // Returns to the row just added, so that misure is written last and can replace a default,
        // as the element with DISPERSIONETOTALE 0 does.
        t.last();
        imposta(t, misure);
    }
    void generatore(double potenza, double rendimento)
    {
        progetto("GENERATORE", {{"POTENZANOMINALEUTILE", potenza}, {"RENDIMENTOUTILE100", rendimento}});
        rileggi();
        pratica->DBISAMTableGENERATORE.first();
    }
    // The simplified EPi against a limit of 50, with the category the limit was asked for.
    double epiSemplificato(QString *categoria = nullptr)
    {
        // Tests change structures and generators between two calls, and without this the second
        // call would work on the old values.
        rileggi();
        // A fixed limit stands in for the real look-up, so the result depends on the two factors
        // alone, while the expectations check what the look-up is asked for.
        return CalcolaEPiSemplificatoDetrazioni(*pratica, [categoria](int gg, const QString &c, double s, double v,
                                                                      const QDate &data) {
            EXPECT_EQ(gg, 2400);
            EXPECT_DOUBLE_EQ(s, 300.0);
            EXPECT_DOUBLE_EQ(v, 600.0);
            EXPECT_EQ(data, QDate(2010, 3, 15));
            if (categoria)
                *categoria = c;
            return 50.0;
        });
    }
    double qualificazione(const char *campo)
    {
        db::Table &q = pratica->DBISAMTableQUALIFICAZIONE;
        q.refresh();
        q.first();
        return q.field(QLatin1String(campo)).asDouble();
    }
};

TEST_F(FigureDetrazioniTest, SimplifiedIndexScalesTheLimitByEnvelopeAndGenerationFactors)
{
    // Um 0.6 against 0.5: fU = 1.2; no generator: fη = 1
    parete("SV.1", 0.6, 5, 3);
    QString categoria;
    // With a single wall the area cancels out: 0.6 * 15 / (0.5 * 15) = 1.2, hence 60.
    EXPECT_NEAR(epiSemplificato(&categoria), 1.2 * 50, 1e-9);
    EXPECT_EQ(categoria, QStringLiteral("E1"));  // no zone counts as residential
    // The stored copy is compared to within half a hundredth, the returned value far more closely.
    EXPECT_NEAR(qualificazione("EPI"), 60.0, 0.005);

    // 24 kW at 90 %: ηlim = 90 + 2 log10(24) = 92.7604, fη = 1.0307
    generatore(24, 90);
    const double etaLim = 90 + 2 * std::log10(24.0);
    EXPECT_NEAR(etaLim, 92.7604, 5e-5);
    EXPECT_NEAR(etaLim / 90, 1.0307, 5e-5);
    // Both factors multiply the limit: 1.2 * 1.0307 * 50 is about 61.84.
    EXPECT_NEAR(epiSemplificato(), 1.2 * etaLim / 90 * 50, 1e-9);

    // a better envelope and a better generator never lower the limit
    db::Table s(lavoro, QStringLiteral("STRUTTUREV"));
    s.open();
    s.first();
    // 0.4 / 0.5 = 0.8 and 92.7604 / 98 = 0.947 would together bring the limit down to about 37.9;
    // as each factor stops at 1, it stays at 50.
    imposta(s, {{"TRASMITTANZA", 0.4}});
    db::Table g(lavoro, QStringLiteral("GENERATORE"));
    g.open();
    g.first();
    imposta(g, {{"RENDIMENTOUTILE100", 98.0}});
    EXPECT_NEAR(epiSemplificato(), 50.0, 1e-9);
}

TEST_F(FigureDetrazioniTest, WindowsCountTheirSizeInMillimetresAndOnlyDispersingElementsCount)
{
    parete("SV.1", 0.5, 5, 3);  // 15 m² at its limit
    progetto("INFISSI", {{"CODICE", "IN.1"}, {"CONDUTTIVITATERMICA", 2.4}, {"LARGHEZZAINFISSO", 1200},
                         {"ALTEZZAINFISSO", 1500}});
    // The element has no measures of its own: the size comes from the INFISSI row, 1200 by 1500
    // mm.
    elemento(5, "IN.1", {});
    // left out: an inside wall, an element without losses, a structure the project lacks
    progetto("STRUTTUREV", {{"CODICE", "SV.9"}, {"TRASMITTANZA", 3.0}});
    // SV.9 has U 3.0 over 30 m², so counting it even once would lift fU from about 1.06 to 3.90
    // and the test could not miss it.
    elemento(3, "SV.9", {{"DIMENSIONE", 10.0}, {"ALTEZZA", 3.0}}, true);
    elemento(3, "SV.8", {{"DIMENSIONE", 10.0}, {"ALTEZZA", 3.0}});
    elemento(3, "SV.9", {{"DIMENSIONE", 10.0}, {"ALTEZZA", 3.0}, {"DISPERSIONETOTALE", 0.0}});
    const double a = 1.2 * 1.5;
    EXPECT_DOUBLE_EQ(a, 1.8);
    // (4.32 + 7.5) / (3.6 + 7.5) = 1.0649, a limit of about 53.24. With millimetres taken as
    // metres the window would swamp the wall and give nearly 60.
    const double fU = (2.4 * a + 0.5 * 15) / (2.0 * a + 0.5 * 15);
    EXPECT_NEAR(epiSemplificato(), fU * 50, 1e-9);
}

TEST_F(FigureDetrazioniTest, FloorsAndRoofsTakeTheirOwnLimits)
{
    progetto("STRUTTUREH", {{"CODICE", "SH.1"}, {"TRASMITTANZA", 0.9}});
    // With one element the area cancels out, so the result shows which limit was used: 0.9 / 0.45
    // gives 100, and 0.9 / 0.4 gives 112.5 once TIPOSOLAIO becomes "2".
    elemento(4, "SH.1", {{"DIMENSIONE", 100.0}, {"TIPOSOLAIO", "1"}});
    EXPECT_NEAR(epiSemplificato(), 0.9 / 0.45 * 50, 1e-9);  // a floor
    db::Table e(lavoro, QStringLiteral("ELEMENTI"));
    e.open();
    e.first();
    imposta(e, {{"TIPOSOLAIO", "2"}});
    EXPECT_NEAR(epiSemplificato(), 0.9 / 0.4 * 50, 1e-9);  // a roof
}

TEST_F(FigureDetrazioniTest, MixedZonesAreNotResidential)
{
    zona("E1 (1)");
    QString categoria;
    epiSemplificato(&categoria);
    EXPECT_EQ(categoria, QStringLiteral("E1"));
    // The returned unit follows the category: square metres while the building is residential,
    // cubic metres once the E2 zone joins it. The same text is stored in UNITAMISURAEPI.
    EXPECT_EQ(CalcolaLimiteEPiDetrazioni(*pratica, dati(), pratica->DBISAMTableQUALIFICAZIONE, verifiche()),
              QStringLiteral("kWh/(m²·anno)"));
    zona("E2");
    epiSemplificato(&categoria);
    EXPECT_EQ(categoria, QStringLiteral("TUTTI"));
    EXPECT_EQ(CalcolaLimiteEPiDetrazioni(*pratica, dati(), pratica->DBISAMTableQUALIFICAZIONE, verifiche()),
              QStringLiteral("kWh/(m³·anno)"));
    pratica->DBISAMTableQUALIFICAZIONE.refresh();
    pratica->DBISAMTableQUALIFICAZIONE.first();
    EXPECT_EQ(pratica->DBISAMTableQUALIFICAZIONE.field(QStringLiteral("UNITAMISURAEPI")).asString(),
              QStringLiteral("kWh/(m³·anno)"));
    EXPECT_DOUBLE_EQ(qualificazione("RAPPORTOSV"), 0.5);
}

TEST_F(FigureDetrazioniTest, WithoutALimitTheSimplifiedIndexIsAnErrorNotANegativeNumber)
{
    db::Table &errori = pratica->DBISAMTableERRORI;
    const QString nome = errori.tableName();
    // Starts from an empty error table, so that the count of one below can come only from this
    // calculation.
    CancellaTabellaMemoria(nome);
    schema::CreaMemoriaErroriCalcolo(nome);
    errori.open();
    parete("SV.1", 0.6, 5, 3);
    rileggi();
    // A negative limit means that none was found. Scaling it by fU would give -1.2; instead the
    // result is exactly -1, the stored EPI is 0 and one error row is written.
    const double epi = CalcolaEPiSemplificatoDetrazioni(
        *pratica, [](int, const QString &, double, double, const QDate &) { return -1.0; });
    EXPECT_DOUBLE_EQ(epi, -1.0);
    EXPECT_DOUBLE_EQ(qualificazione("EPI"), 0.0);
    errori.refresh();
    EXPECT_EQ(errori.recordCount(), 1);
    errori.first();
    EXPECT_TRUE(errori.field(QStringLiteral("DESCRIZIONE")).asString().startsWith(QStringLiteral("EPi semplificato")));
    errori.close();
    CancellaTabellaMemoria(nome);
}

TEST_F(FigureDetrazioniTest, MethodOneTakesEPiFromTheCheckRowsUnlessFAEPComesFirst)
{
    // An empty method is treated as method "1", and the calculation writes that choice back to
    // DATI.
    impostaDati({{"FISCOMETODOCALCOLO", ""}});
    verifica("FAEP", 1.5, 2.0);
    verifica("EPi", 80.0, 90.0);
    CalcolaLimiteEPiDetrazioni(*pratica, dati(), pratica->DBISAMTableQUALIFICAZIONE, verifiche());
    EXPECT_EQ(dati().field(QStringLiteral("FISCOMETODOCALCOLO")).asString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(qualificazione("EPI"), 0.0);
    EXPECT_DOUBLE_EQ(qualificazione("EPILIM"), 0.0);

    svuota();
    // The type is matched in either spelling, "EPi" or "EPI". With this row ahead of FAEP its two
    // values are taken.
    verifica("EPI", 80.0, 90.0);
    verifica("FAEP", 1.5, 2.0);
    CalcolaLimiteEPiDetrazioni(*pratica, dati(), pratica->DBISAMTableQUALIFICAZIONE, verifiche());
    EXPECT_DOUBLE_EQ(qualificazione("EPI"), 80.0);
    EXPECT_DOUBLE_EQ(qualificazione("EPILIM"), 90.0);

    // Both figures are passed in and out, so they start from values that no row contains. The
    // label is replaced even when zero or negative values leave the figures alone.
    double epi = 7, limite = 8;
    QString etichetta = QStringLiteral("x");
    svuota();
    verifica("EPi", 0.0, -3.0);  // values not positive keep what came in
    LeggiEPiVerifiche(verifiche(), epi, limite, etichetta);
    EXPECT_EQ(etichetta, QStringLiteral("EPi"));
    EXPECT_DOUBLE_EQ(epi, 7);
    EXPECT_DOUBLE_EQ(limite, 8);
}

TEST_F(FigureDetrazioniTest, GlobalEfficiencyIsFoundAmongHiddenRowsAndTheFilterComesBack)
{
    EXPECT_DOUBLE_EQ(LeggiRendimentoGlobaleVerifiche(verifiche()), -1.0);  // no row
    verifica("EPi", 80.0, 90.0);
    verifica("ETAG", 85.0, 0.0, false);
    // The filter hides the ETAG row, so the look-up has to get past it and then restore both the
    // text and the active state.
    verifiche().setFilter(QStringLiteral("VISIBILE = True"));
    verifiche().setFiltered(true);
    EXPECT_DOUBLE_EQ(LeggiRendimentoGlobaleVerifiche(verifiche()), 85.0);
    EXPECT_TRUE(verifiche().filtered());
    EXPECT_EQ(verifiche().filter(), QStringLiteral("VISIBILE = True"));
    // Two rows exist and one is visible, which proves that the filter is really applied again and
    // not merely set.
    EXPECT_EQ(verifiche().recordCount(), 1);
    verifiche().close();
    // A closed table gives the same -1 as a missing row; it is reopened so the fixture finds it as
    // before.
    EXPECT_DOUBLE_EQ(LeggiRendimentoGlobaleVerifiche(verifiche()), -1.0);
    verifiche().open();
}

TEST_F(FigureDetrazioniTest, InsertAllElementsListsStructuresThenWindowsWithoutRunningTheSavings)
{
    for (const char *c : {"SV.1", "SV.2", "SV.3"})
        progetto("STRUTTUREV", {{"CODICE", c}, {"DESCRIZIONEBREVE", "Parete"}, {"TRASMITTANZA", 0.3}});
    for (const char *c : {"SH.1", "SH.2"})
        progetto("STRUTTUREH", {{"CODICE", c}, {"DESCRIZIONEBREVE", "Solaio"}, {"TRASMITTANZA", 0.25}});
    for (const char *c : {"IN.1", "IN.2", "IN.3", "IN.4"})
        progetto("INFISSI", {{"CODICE", c}, {"DESCRIZIONEBREVE", "Finestra"}, {"CONDUTTIVITATERMICA", 1.4}});
    rileggi();
    AgganciaGestoriDetrazioni(*pratica);
    db::Table &r = pratica->DBISAMTableDETRAZIONI;
    // A leftover row with savings of 12, which must be gone after the fill: the list checked below
    // starts at SV.1.
    AggiungiRigaProva(r, {{"TIPO", 3}, {"CODICESTRUTTURA", "VECCHIA"}, {"RISPARMIO", 12.0}});

    // every row is posted with the savings pair detached; the pair is back afterwards
    std::vector<bool> conGestori;
    // The probe replaces the handler instead of calling it, and holds a reference to a local
    // vector, so the saved handler has to be put back after the fill.
    const auto dopoPost = r.afterPost;
    r.afterPost = [&conGestori](db::Table &t) {
        conGestori.push_back(t.hasOnChange(QStringLiteral("TRASMITTANZAPRECEDENTE")) ||
                             t.hasOnChange(QStringLiteral("SUPERFICIESOSTITUITA")));
    };
    RiempiDetrazioniDaStrutture(*pratica);
    r.afterPost = dopoPost;
    // Nine entries for 3 + 2 + 4 structures, so a row posted twice or left out fails here as well.
    EXPECT_EQ(conGestori, std::vector<bool>(9, false));
    EXPECT_TRUE(r.hasOnChange(QStringLiteral("TRASMITTANZAPRECEDENTE")));
    EXPECT_TRUE(r.hasOnChange(QStringLiteral("SUPERFICIESOSTITUITA")));

    QStringList codici;
    std::vector<qint64> tipi;
    for (r.first(); !r.eof(); r.next()) {
        codici << r.field(QStringLiteral("CODICESTRUTTURA")).asString();
        tipi.push_back(r.field(QStringLiteral("TIPO")).asInteger());
        EXPECT_DOUBLE_EQ(r.field(QStringLiteral("RISPARMIO")).asDouble(), 0.0);
        // Checked apart from the value, because the savings must be a stored zero and not an empty
        // field.
        EXPECT_FALSE(r.field(QStringLiteral("RISPARMIO")).isNull());
    }
    EXPECT_EQ(codici, QStringList({"SV.1", "SV.2", "SV.3", "SH.1", "SH.2", "IN.1", "IN.2", "IN.3", "IN.4"}));
    EXPECT_EQ(tipi, (std::vector<qint64>{3, 3, 3, 4, 4, 5, 5, 5, 5}));
    r.first();
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("TRASMITTANZA")).asDouble(), 0.3);
    r.last();
    // For windows the transmittance is taken from CONDUTTIVITATERMICA, here 1.4.
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("TRASMITTANZA")).asDouble(), 1.4);
    EXPECT_EQ(r.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Finestra"));
}
