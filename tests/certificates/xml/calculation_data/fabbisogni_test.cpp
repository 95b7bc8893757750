// The energy balance of the real building, monthly and yearly, from the fixture's last
// calculation: months placed by their names, derived quantities, services included or not,
// the fuels, one zone, and the formats' decimals.

#include "certificates/xml/calculation_data/fabbisogni.h"
#include "../dati_calcolo_fixture.h"

#include "common/physics/cursori.h"

namespace {

// Writes the energy balance with ScriviFabbisogni into a fresh XML document and compares the
// resulting text with figures worked out by hand. The tests reach the writer through the helper
// Fabbisogni, which chooses monthly or yearly output, the format and the zone, and they read the
// result by element paths. Several tests first change rows in the working tables or the project's
// settings, so the change has to come before the document is written. Comparisons are mostly made
// on strings, which makes the number of decimals and the order of elements part of what is
// checked.
class FabbisogniTest : public DatiCalcoloTest {
protected:
    // The base SetUp runs first, because the generator rows are added on top of the fixture it
    // prepares.
    void SetUp() override
    {
        DatiCalcoloTest::SetUp();
        RigheGeneratori();
    }
    // The flag chooses both the root's name and the shape of the content, so the two cannot
    // disagree. A zona of -1 gives the whole building, and another value gives the balance of the
    // zone with that id.
    xml::Document Fabbisogni(bool mensile, FormatoXML formato = FormatoXML::v5, qint64 zona = -1)
    {
        return Scrivi(formato, mensile ? "valoriMensili" : "valoriAnnuali", [&](ScritturaXML &s, xml::Element e) {
            ScriviFabbisogni(s, *contesto, *pratica, e, *edificio, mensile, zona);
        });
    }
    // Takes the root's direct children, in document order, so index 0 is the first month written.
    // A yearly document gives an empty list.
    static QList<xml::Element> Mesi(const xml::Document &d) { return d.root().children(QStringLiteral("mese")); }
};

TEST_F(FabbisogniTest, YearlyBalanceOfEachService)
{
    const xml::Document d = Fabbisogni(false);
    // The yearly form has no month level: the services hang directly from the root.
    EXPECT_TRUE(Mesi(d).isEmpty());
    EXPECT_EQ(Figli(d.root()), (QStringList{"riscaldamento", "raffrescamento", "acs", "trasporto"}));
    const xml::Element r = d.root();
    EXPECT_EQ(
        Valori(r, "riscaldamento/involucro"),
        (QStringList{"extraFlusso=310.00", "trasmissione=7762.00", "ventilazione=2650.00", "apportiSolari=1480.00",
                     "apportiInterni=1920.00", "apportiLatenti=0.00", "QHnd=7400.00", "Qlr=120.00", "QHimp=7500.00"}));
    // The stages follow the heat from the rooms back to the generator, and each stage's output is
    // the previous output plus its loss: 7600 + 380 = 7980 after emission, + 420 = 8400 after
    // control, + 420 = 8820 after distribution.
    EXPECT_EQ(Figli(r.child(QStringLiteral("riscaldamento")).child(QStringLiteral("impianto"))),
              (QStringList{"emissione", "regolazione", "distribuzione", "accumulo", "generazione", "ausiliariElettrici",
                           "energiaPrimaria", "combustibile"}));
    EXPECT_EQ(Valori(r, "riscaldamento/impianto/emissione"), (QStringList{"QeOut=7600.00", "Qle=380.00", "ETAe=0.9524"}));
    // (100 − 95) / 95 × (7600 + 380); the efficiencies pure numbers: 7600 / 7980, 7980 / 8400, 8400 / 8820
    EXPECT_EQ(Valori(r, "riscaldamento/impianto/regolazione"), (QStringList{"Qlr=420.00", "ETAr=0.9500"}));
    EXPECT_EQ(Valori(r, "riscaldamento/impianto/distribuzione"),
              (QStringList{"QdOut=8400.00", "Qld=420.00", "ETAd=0.9524"}));
    // the year's generation efficiency is its output over its input, 8820 / 9700, never the
    // certificate's heating efficiency (0.89 in the record); the losses are the boiler's,
    // 6050 − 5500: a heat pump has none beside its COP
    EXPECT_EQ(Valori(r, "riscaldamento/impianto/generazione"),
              (QStringList{"QgOut=8820.00", "Qlg=550.00", "ETAg=0.9093", "Qintegrazione=150.00"}));
    EXPECT_EQ(
        Valori(r, "riscaldamento/impianto/ausiliariElettrici"),
        (QStringList{"ausiliariEmissione=40.00", "ausiliariDistribuzione=1750.00", "ausiliariGenerazione=60.00"}));
    // The total is the sum of the non-renewable and renewable parts: 9870 + 1180 = 11050.
    EXPECT_EQ(Valori(r, "riscaldamento/impianto/energiaPrimaria"),
              (QStringList{"QPnr=9870.00", "QPr=1180.00", "QP=11050.00"}));
    EXPECT_EQ(Valori(r, "riscaldamento/impianto/combustibile"),
              (QStringList{"tipoCombustibile=Metano", "cmb=1012.400", "unMisura=Nm³"}));

    // mid(6) drops the first six envelope values. Comparing the whole remainder with two entries
    // also shows that cooling has no Qlr between need and plant need, where heating has one.
    EXPECT_EQ(Valori(r, "raffrescamento/involucro").mid(6), (QStringList{"QCnd=1480.00", "QCimp=1520.00"}));
    // emission 1520 / 1580, control 1580 / 1625, distribution 1625 / (1625 + 30 + 25)
    EXPECT_EQ(Valori(r, "raffrescamento/impianto/emissione"), (QStringList{"QeOut=1520.00", "Qle=60.00", "ETAe=0.96"}));
    EXPECT_EQ(Valori(r, "raffrescamento/impianto/regolazione"), (QStringList{"Qlr=45.00", "ETAr=0.97"}));
    // The loss joins the 30 and 25 of the divisor into one figure, 55, so 1625 + 55 = 1680 is what
    // generation has to deliver.
    EXPECT_EQ(Valori(r, "raffrescamento/impianto/distribuzione"),
              (QStringList{"QdOut=1625.00", "Qld=55.00", "ETAd=0.97"}));
    // cooling's likewise 1680 / 1720, not the record's cooling efficiency (2.85); a chiller has no
    // generation losses
    EXPECT_EQ(Valori(r, "raffrescamento/impianto/generazione"),
              (QStringList{"QgOut=1680.00", "Qlg=0.00", "ETAg=0.98", "Qintegrazione=0.00"}));
    EXPECT_EQ(Valori(r, "raffrescamento/impianto/ausiliariElettrici").value(1),
              QStringLiteral("ausiliariDistribuzione=35.00"));
    EXPECT_EQ(Valori(r, "raffrescamento/impianto/combustibile"),
              (QStringList{"tipoCombustibile=Energia elettrica", "cmb=590.000", "unMisura=kWh"}));

    EXPECT_EQ(Valori(r, "acs/consumi"), (QStringList{"VolAcs=54.75", "Qw=2320.00"}));
    const xml::Element acs = r.child(QStringLiteral("acs")).child(QStringLiteral("impianto"));
    // Unlike heating, hot water has its emission values directly under the plant element and has
    // no control stage.
    EXPECT_EQ(Figli(acs), (QStringList{"QerOut", "Qler", "distribuzione", "accumulo", "generazione",
                                       "ausiliariElettrici", "energiaPrimaria", "combustibile"}));
    // the flat's emission losses (1 − 0.95) / 0.95 × 1720; distribution 2090 − (210 + 1720 + 90.53)
    EXPECT_EQ(Testo(acs, "QerOut"), QStringLiteral("1720.00"));
    EXPECT_EQ(Testo(acs, "Qler"), QStringLiteral("90.53"));
    // The output is the need plus the emission loss, 1720 + 90.53 = 1810.53. The loss is what
    // remains of the 2090 generated once that output and the 210 are taken off, and the efficiency
    // is 1810.53 / (1810.53 + 69.47) = 0.963.
    EXPECT_EQ(Valori(acs, "distribuzione"), (QStringList{"QdOut=1810.53", "Qld=69.47", "ETAd=0.96"}));
    // The loss is input less output, 2320 − 2090 = 230, and the efficiency 2090 / 2320 = 0.901.
    EXPECT_EQ(Valori(acs, "generazione"),
              (QStringList{"QgOut=2090.00", "Qlg=230.00", "ETAg=0.90", "Qintegrazione=45.00"}));
    EXPECT_EQ(Valori(acs, "ausiliariElettrici"),
              (QStringList{"ausiliariDistribuzione=15.00", "ausiliariGenerazione=20.00"}));
    EXPECT_EQ(Valori(acs, "energiaPrimaria"), (QStringList{"QPnr=2450.00", "QPr=310.00", "QP=2760.00"}));
    EXPECT_EQ(Figli(r.child(QStringLiteral("trasporto"))), (QStringList{"Qel", "energiaPrimaria"}));
    EXPECT_EQ(Valori(r, "trasporto/energiaPrimaria"), (QStringList{"QPnr=1600.00", "QPr=410.00", "QP=2010.00"}));
}

TEST_F(FabbisogniTest, MonthsArePlacedByTheirNames)
{
    xml::Document d = Fabbisogni(true);
    QList<xml::Element> mesi = Mesi(d);
    ASSERT_EQ(mesi.size(), 12);
    // The monthly root holds twelve months and nothing else, so no yearly total stands beside
    // them.
    EXPECT_EQ(Figli(d.root()), QStringList(12, QStringLiteral("mese")));
    EXPECT_EQ(Figli(mesi[6]), (QStringList{"riscaldamento", "raffrescamento", "acs", "trasporto"}));
    // the heating rows' columns start with October: January still comes first
    EXPECT_EQ(Testo(mesi[0], "riscaldamento/involucro/QHnd"), QStringLiteral("1554.00"));  // 7400 × 0.21
    EXPECT_EQ(Testo(mesi[11], "riscaldamento/involucro/QHnd"), QStringLiteral("1924.00"));
    // July lies outside the heating season, yet the element is still written, with a zero.
    EXPECT_EQ(Testo(mesi[6], "riscaldamento/involucro/QHnd"), QStringLiteral("0.00"));
    EXPECT_EQ(Testo(mesi[6], "raffrescamento/involucro/QCnd"), QStringLiteral("518.00"));  // 1480 × 0.35
    // a month's generation efficiency is its own output over its input; none outside the season
    EXPECT_EQ(Testo(mesi[0], "riscaldamento/impianto/generazione/ETAg"), QStringLiteral("0.9093"));
    EXPECT_EQ(Testo(mesi[11], "riscaldamento/impianto/generazione/ETAg"), QStringLiteral("0.9093"));
    EXPECT_EQ(Testo(mesi[6], "riscaldamento/impianto/generazione/ETAg"), QStringLiteral("0.0000"));
    // The year's 420 × 0.21. The loss is derived from the month's own efficiency, and in July that
    // is 0, so (100 − ETAr) / ETAr has to be skipped there.
    EXPECT_EQ(Testo(mesi[0], "riscaldamento/impianto/regolazione/Qlr"), QStringLiteral("88.20"));
    EXPECT_EQ(Testo(mesi[6], "riscaldamento/impianto/regolazione/Qlr"), QStringLiteral("0.00"));  // ETAr 0
    // the hot water's monthly primary energy is its two parts
    EXPECT_EQ(Testo(mesi[0], "acs/impianto/energiaPrimaria/QP"), QStringLiteral("234.60"));
    // a fuel of the year is listed in every month, also where it burns nothing
    EXPECT_EQ(Valori(mesi[6], "riscaldamento/impianto/combustibile"),
              (QStringList{"tipoCombustibile=Metano", "cmb=0.000", "unMisura=Nm³"}));
    // The exact product is 212.604, and three decimals would show the 4. The expected text
    // therefore proves that the month is read from the summary, already rounded, and not
    // recomputed from the year.
    EXPECT_EQ(Testo(mesi[0], "riscaldamento/impianto/combustibile/cmb"),
              QStringLiteral("212.600"));  // 1012.4 × 0.21 as the summary keeps it

    // a month that no column names reads 0, the year keeps its total
    db::Table &h = contesto->DBISAMTableVERIFICHEMENSILITEMP;
    // This row holds the month names of the columns. The assertion stops the test if it is not
    // found, since the edit below would otherwise change whichever row is current.
    ASSERT_TRUE(h.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, 70}));
    h.edit();
    // The columns do not start with January, so the one named GEN is searched by its content and
    // its name blanked. The figures in the other rows stay as they are.
    for (int colonna = 1; colonna <= 12; ++colonna)
        if (h.field(ColonnaNomeMese(colonna)).asString() == QLatin1String("GEN"))
            h.field(ColonnaNomeMese(colonna)).setString(QString());
    h.post();
    d = Fabbisogni(true);
    EXPECT_EQ(Testo(Mesi(d)[0], "riscaldamento/involucro/QHnd"), QStringLiteral("0.00"));
    // February keeps its 7400 × 0.18, so one unnamed column does not shift the others.
    EXPECT_EQ(Testo(Mesi(d)[1], "riscaldamento/involucro/QHnd"), QStringLiteral("1332.00"));
    // The yearly figure is read from the stored total. A sum of the months that could be placed
    // would give 7400 − 1554 = 5846.
    EXPECT_EQ(Testo(Fabbisogni(false), "riscaldamento/involucro/QHnd"), QStringLiteral("7400.00"));
}

TEST_F(FabbisogniTest, ControlLossesAuxiliariesAndIntegrationOfOneZone)
{
    const qint64 zona = progetto.zonaUffici;
    // The totals are chosen so that the auxiliaries' parts exceed their whole: 50 against 30 + 30
    // for heating, 10 against 25 for hot water, and 10 against 8 + 6 for cooling in the next loop.
    // Without a floor at zero the distribution share would come out negative.
    for (const auto &[ordine, totale] :
         {std::pair{11, 900.0}, std::pair{12, 100.0}, std::pair{14, 95.0}, std::pair{20, 50.0}, std::pair{-20, 30.0},
          std::pair{-21, 30.0}, std::pair{23, 10.0}, std::pair{-23, 25.0}, std::pair{-998, 33.0}, std::pair{-999, 7.0}})
        RigaH(zona, ordine, totale);
    for (const auto &[ordine, totale] : {std::pair{20, 10.0}, std::pair{-24, 8.0}, std::pair{-25, 6.0}})
        RigaC(zona, ordine, totale);
    // This row is stored under an id that is not the zone's. The 12.00 expected below for the zone
    // shows that cooling's integration is not divided among zones.
    RigaC(-999990, 21, 12);
    const xml::Document d = Fabbisogni(false, FormatoXML::v5, zona);
    const xml::Element r = d.root().child(QStringLiteral("riscaldamento")).child(QStringLiteral("impianto"));
    EXPECT_EQ(Testo(r, "regolazione/Qlr"), QStringLiteral("52.63"));  // (100 − 95) / 95 × (900 + 100)
    // auxiliaries: the remainder is never negative
    EXPECT_EQ(Testo(r, "ausiliariElettrici/ausiliariDistribuzione"), QStringLiteral("0.00"));
    EXPECT_EQ(Testo(d, "raffrescamento/impianto/ausiliariElettrici/ausiliariDistribuzione"), QStringLiteral("0.00"));
    EXPECT_EQ(Testo(d, "acs/impianto/ausiliariElettrici/ausiliariDistribuzione"), QStringLiteral("0.00"));
    // the zone's own integration rows; cooling's is the building's
    EXPECT_EQ(Testo(r, "generazione/Qintegrazione"), QStringLiteral("33.00"));
    EXPECT_EQ(Testo(d, "acs/impianto/generazione/Qintegrazione"), QStringLiteral("7.00"));
    EXPECT_EQ(Testo(d, "raffrescamento/impianto/generazione/Qintegrazione"), QStringLiteral("12.00"));
    // a zone without rows: zeros, and no division by its missing inputs
    const xml::Document vuota = Fabbisogni(false, FormatoXML::v5, progetto.zonaAbitazione + 1000);
    EXPECT_EQ(Testo(vuota, "riscaldamento/impianto/regolazione/Qlr"), QStringLiteral("0.00"));
    EXPECT_EQ(Testo(vuota, "acs/impianto/generazione/ETAg"), QStringLiteral("0.00"));
    EXPECT_EQ(Testo(vuota, "raffrescamento/impianto/distribuzione/ETAd"), QStringLiteral("0.00"));
    // Zeros taken from absent rows do not make the output count as incomplete.
    EXPECT_TRUE(scrittura->completa());
}

// A generation loss is what a generator takes in beyond the heat it gives out: the boiler's
// (6050 − 5500 kWh of heating, 2320 − 2090 of hot water); a heat pump of COP 3 (1100 kWh for its
// 3320) and a chiller of EER 2.8 (600 kWh for 1680) have none of their own, never a negative one.
// A zone takes its part by its heat at the generation output, as the calculation shares the
// generator's input: the office has 40 % of the plant's heat in every month.
TEST_F(FabbisogniTest, GenerationLossesAreTheGeneratorsOwnAndNeverNegative)
{
    using namespace calcolo_certificato_prova;
    db::Table &h = contesto->DBISAMTableVERIFICHEMENSILITEMP;
    // The key includes the plant, and the generator's rows are filed under its id times −10. The
    // fixture's input row is removed first so that the 1100 replaces it and does not stand beside
    // it.
    ASSERT_TRUE(h.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"),
                         {-10 * progetto.pompaDiCalore, 27, progetto.impianto}));
    h.remove();
    const ValoriProva impianto{{"IDIMPIANTO", progetto.impianto}};
    RigaMensileProva(h, -10 * progetto.pompaDiCalore, 27, Ripartisci(1100, kInverno), 1100, 9, impianto);
    // The plant's 8820 are the boiler's 5500 and the heat pump's 3320. With inputs of 6050 + 1100
    // = 7150, a loss taken on the plant's totals would be −1670, so it has to be worked out
    // generator by generator.
    RigaMensileProva(h, -2, 18, Ripartisci(8820, kInverno), 8820, 9, impianto);
    // The office's share is 3528 / 8820 = 0.4 for heating, and 836 / 2090 = 0.4 for hot water
    // below.
    RigaMensileProva(h, progetto.zonaUffici, 18, Ripartisci(3528, kInverno), 3528, 9, impianto);
    RigaMensileProva(h, -2, 22, Ripartisci(2090, kAnno), 2090, 9, impianto);
    RigaMensileProva(h, progetto.zonaUffici, 22, Ripartisci(836, kAnno), 836, 9, impianto);
    db::Table &c = contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP;
    ASSERT_TRUE(c.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, 31}));
    c.remove();
    // Input less output would be 600 − 1680 = −1080 for the chiller, which has to be written as
    // zero.
    RigaMensileProva(c, -1, 31, Ripartisci(600, kEstate), 600);

    const xml::Document edificio = Fabbisogni(false);
    EXPECT_EQ(Testo(edificio, "riscaldamento/impianto/generazione/Qlg"), QStringLiteral("550.00"));
    EXPECT_EQ(Testo(edificio, "acs/impianto/generazione/Qlg"), QStringLiteral("230.00"));
    EXPECT_EQ(Testo(edificio, "raffrescamento/impianto/generazione/Qlg"), QStringLiteral("0.00"));
    const xml::Document ufficio = Fabbisogni(false, FormatoXML::v5, progetto.zonaUffici);
    // The zone receives its 40 % of the boiler's losses: 550 × 0.4 = 220, and 230 × 0.4 = 92 for
    // hot water.
    EXPECT_EQ(Testo(ufficio, "riscaldamento/impianto/generazione/Qlg"), QStringLiteral("220.00"));
    EXPECT_EQ(Testo(ufficio, "acs/impianto/generazione/Qlg"), QStringLiteral("92.00"));
    const QList<xml::Element> mesi = Mesi(Fabbisogni(true, FormatoXML::v5, progetto.zonaUffici));
    ASSERT_EQ(mesi.size(), 12);
    EXPECT_EQ(Testo(mesi[0], "riscaldamento/impianto/generazione/Qlg"), QStringLiteral("46.20"));  // 550 × 0.21 × 0.4
    EXPECT_EQ(Testo(mesi[6], "riscaldamento/impianto/generazione/Qlg"), QStringLiteral("0.00"));
    // The bound is checked month by month, since a negative month could hide in a yearly total
    // that is positive. The service's name is printed on failure.
    for (const xml::Element &mese : Mesi(Fabbisogni(true)))
        for (const char *servizio : {"riscaldamento", "acs", "raffrescamento"})
            EXPECT_GE(Testo(mese, QLatin1String(servizio) + QStringLiteral("/impianto/generazione/Qlg")).toDouble(), 0)
                << servizio;
}

// Cooling and hot water stay in the list when excluded, reduced to the part that describes the
// need. Transport has no such part and disappears altogether. Heating is left as it was.
TEST_F(FabbisogniTest, ServicesNotIncludedKeepOnlyTheirNeeds)
{
    Imposta({{"RAFFRESCAMENTOINCLUSO", false},
             {"ACSINCLUSO", false},
             {"TRASPORTOINCLUSO", false},
             {"VENTILAZIONEINCLUSO", true},
             {"ILLUMINAZIONEINCLUSO", true}});
    for (const bool mensile : {false, true}) {
        const xml::Document d = Fabbisogni(mensile);
        // Both forms hold the same services one level apart, so the same expectations serve the
        // month and the year.
        const xml::Element periodo = mensile ? Mesi(d)[0] : d.root();
        EXPECT_EQ(Figli(periodo),
                  (QStringList{"riscaldamento", "raffrescamento", "acs", "ventilazione", "illuminazione"}));
        EXPECT_EQ(Figli(periodo.child(QStringLiteral("raffrescamento"))), QStringList{QStringLiteral("involucro")});
        EXPECT_EQ(Figli(periodo.child(QStringLiteral("acs"))), QStringList{QStringLiteral("consumi")});
        EXPECT_EQ(Figli(periodo.child(QStringLiteral("ventilazione"))),
                  (QStringList{"ausiliariElettrici", "energiaPrimaria"}));
        EXPECT_EQ(Figli(periodo.child(QStringLiteral("illuminazione"))), (QStringList{"Qel", "energiaPrimaria"}));
    }
}

// The caller's table is left filtered and on its last record. The writer must find the fuels
// without disturbing either, since whoever owns that table goes on using it.
TEST_F(FabbisogniTest, FuelsThroughACursorOfTheirOwnWithTheCoolingFallback)
{
    db::Table &riepilogo = pratica->DBISAMTableRIEPILOGOCOMBUSTIBILI;
    ApriSeChiusa(riepilogo);
    riepilogo.setFilter(QStringLiteral("ORDINE >= 1"));
    riepilogo.setFiltered(true);
    riepilogo.last();
    riepilogo.edit();
    // With no consumption left on the electricity row, cooling has no fuel of the year, and the
    // fuel named in the project's settings takes its place with a quantity of zero.
    riepilogo.field(QStringLiteral("RFCCONSUMO")).setDouble(0);
    riepilogo.post();
    Imposta({{"RAFFRESCAMENTOCOMBUSTIBILE", QStringLiteral("Energia elettrica da rete")}});

    const xml::Document d = Fabbisogni(true);
    for (const xml::Element &mese : Mesi(d))
        EXPECT_EQ(Valori(mese, "raffrescamento/impianto/combustibile"),
                  (QStringList{"tipoCombustibile=Energia elettrica da rete", "cmb=0.000", "unMisura=kWh"}));
    EXPECT_EQ(riepilogo.filter(), QStringLiteral("ORDINE >= 1"));
    EXPECT_TRUE(riepilogo.filtered());
    // Still the last record, where the test had left the cursor before writing.
    EXPECT_EQ(riepilogo.field(QStringLiteral("COMBUSTIBILE")).asString(), QStringLiteral("Energia elettrica"));

    // heating has no such fallback
    riepilogo.first();
    riepilogo.edit();
    riepilogo.field(QStringLiteral("RSCCONSUMO")).setDouble(0);
    riepilogo.post();
    const xml::Document annuo = Fabbisogni(false);
    // A fuel is listed when the year has some consumption of it. This is why methane appears with
    // 0.000 in July in the monthly test, but is absent here once its yearly heating figure is
    // zero.
    EXPECT_TRUE(annuo.root()
                    .child(QStringLiteral("riscaldamento"))
                    .child(QStringLiteral("impianto"))
                    .children(QStringLiteral("combustibile"))
                    .isEmpty());
}

TEST_F(FabbisogniTest, HeatingEfficienciesAndHotWaterIntegrationByFormat)
{
    // The expected values are kept as text, because the formats differ in decimals: 8820 / 9700 is
    // 0.91 in formats 3 and 4 and 0.9093 in format 5. Format 3 also writes zero for the hot
    // water's integration where the other two give 45.
    const struct {
        FormatoXML formato;
        const char *etaE, *etaR, *etaD, *etaG, *integrazioneACS;
    } casi[] = {
        // pure numbers, ratios of the year's energies (emission 7600 / 7980, control 7980 / 8400,
        // distribution 8400 / 8820, generation 8820 / 9700)
        {FormatoXML::v3, "0.95", "0.95", "0.95", "0.91", "0.00"},
        {FormatoXML::v4, "0.95", "0.95", "0.95", "0.91", "45.00"},
        {FormatoXML::v5, "0.9524", "0.9500", "0.9524", "0.9093", "45.00"},
    };
    for (const auto &c : casi) {
        const xml::Document d = Fabbisogni(false, c.formato);
        const xml::Element r = d.root().child(QStringLiteral("riscaldamento")).child(QStringLiteral("impianto"));
        EXPECT_EQ(Testo(r, "regolazione/ETAr"), QLatin1String(c.etaR));
        EXPECT_EQ(Testo(r, "distribuzione/ETAd"), QLatin1String(c.etaD));
        EXPECT_EQ(Testo(r, "generazione/ETAg"), QLatin1String(c.etaG));
        EXPECT_EQ(Testo(d, "acs/impianto/generazione/Qintegrazione"), QLatin1String(c.integrazioneACS));
        EXPECT_EQ(Testo(r, "emissione/ETAe"), QLatin1String(c.etaE));
        // cooling's keeps 2 decimals
        EXPECT_EQ(Testo(d, "raffrescamento/impianto/generazione/ETAg"), QStringLiteral("0.98"));
    }
}

} // namespace
