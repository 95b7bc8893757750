// The results of the calculation data section: the reference buildings with their passes, the
// real building's general results, indices, CO2, renewable shares and electricity.

#include "certificates/xml/calculation_data/risultati_calcolo.h"
#include "../dati_calcolo_fixture.h"

namespace {

// Writes sections of the calculation data into new documents and compares names, order and
// decimals of their elements with the figures of the test project. Riferimento and Indici read the
// shared contesto and pratica when called, so a test changes the record first and calls them
// afterwards; a document taken earlier keeps the old values. The tests outside this fixture check
// the two calculations that need no record: the suffix of the reference pass and the split of the
// electricity.
class RisultatiCalcoloTest : public DatiCalcoloTest {
protected:
    // With classe true the 2021 pass is read whatever the date is; with false the application date
    // and the public use found in the record choose the pass. A zona of -1 stands for the whole
    // building.
    xml::Document Riferimento(bool classe, qint64 zona = -1)
    {
        return Scrivi(FormatoXML::v5, "edificioRiferimento", [&](ScritturaXML &s, xml::Element e) {
            ScriviEdificioRiferimento(s, *contesto, *pratica, e, classe, zona);
        });
    }
    xml::Document Indici(qint64 zona = -1)
    {
        return Scrivi(FormatoXML::v5, "indiciPrestazione",
                      [&](ScritturaXML &s, xml::Element e) { ScriviIndiciPrestazione(s, *contesto, e, zona); });
    }
};

TEST(SuffissoRiferimento, SwitchesTheDayAfterEachDate)
{
    // The rows stand on both sides of the two dates. Public use still gives _2015 on 1 January
    // 2019 and _2021 on the 2nd; a private building changes between 1 and 2 January 2021. The flag
    // classe comes before both, since 1 March 2016 gives _2021 with it, and a null date falls to
    // _2015.
    const struct {
        bool classe, pubblico;
        QDate data;
        const char *suffisso;
    } casi[] = {
        {true, false, QDate(2016, 3, 1), "_2021"},  {true, true, QDate(2016, 3, 1), "_2021"},
        {false, true, QDate(2019, 1, 1), "_2015"},  {false, true, QDate(2019, 1, 2), "_2021"},
        {false, false, QDate(2019, 1, 2), "_2015"}, {false, false, QDate(2021, 1, 1), "_2015"},
        {false, false, QDate(2021, 1, 2), "_2021"}, {false, true, QDate(2018, 6, 1), "_2015"},
        {false, false, QDate(), "_2015"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(SuffissoEdificioRiferimento(c.classe, c.pubblico, c.data), QLatin1String(c.suffisso))
            << c.classe << c.pubblico << c.data.toString(Qt::ISODate).toStdString();
}

TEST_F(RisultatiCalcoloTest, ReferenceBuildingsReadTheirPass)
{
    // the class: the 2021 pass
    xml::Document d = Riferimento(true);
    // The comparison of the lists covers the order of the elements too, not just their presence.
    EXPECT_EQ(Figli(d.root()),
              (QStringList{"Qh", "Qc", "EPhnd", "EPcnd", "EP", "ETAh", "ETAc", "ETAw", "emissioniCO2"}));
    EXPECT_EQ(Testo(d, "Qh"), QStringLiteral("6300.00"));
    EXPECT_EQ(Testo(d, "Qc"), QStringLiteral("1290.00"));
    EXPECT_EQ(Testo(d, "EPhnd"), QStringLiteral("50.1992"));  // its own: 6300 / 125.5, not the actual building's 64.32
    EXPECT_EQ(Testo(d, "EPcnd"), QStringLiteral("10.2789"));  // 1290 / 125.5
    // renewable: (1410 + 460 + 640) / 125.5; non-renewable EPGLEDRIF
    EXPECT_EQ(Valori(d.root(), "EP/EPnr"), (QStringList{"EPh=60.9562", "EPc=7.2510", "EPw=15.7769", "EPv=0.0000",
                                                        "EPl=0.0000", "EPt=0.0000", "EPgl=98.7600"}));
    // The renewable total is the sum of the services, 2510 / 125.5 = 20. The non-renewable total
    // above is not: its rows add up to 83.9841, while the value written is the stored 98.76.
    EXPECT_EQ(Valori(d.root(), "EP/EPr"), (QStringList{"EPh=11.2351", "EPc=5.0996", "EPw=3.6653", "EPv=0.0000",
                                                       "EPl=0.0000", "EPt=0.0000", "EPgl=20.0000"}));
    // The two parts are added before they are rounded: (7650 + 1410) / 125.5 = 72.1912, where the
    // printed 60.9562 and 11.2351 would add up to 72.1913. The total is 98.76 + 20 = 118.76.
    EXPECT_EQ(Valori(d.root(), "EP/EP"), (QStringList{"EPh=72.1912", "EPc=12.3506", "EPw=19.4422", "EPv=0.0000",
                                                      "EPl=0.0000", "EPt=0.0000", "EPgl=118.7600"}));
    // the limits of the legal checks
    EXPECT_EQ(Testo(d, "ETAh"), QStringLiteral("0.7800"));
    EXPECT_EQ(Testo(d, "ETAc"), QStringLiteral("1.8400"));
    EXPECT_EQ(Testo(d, "ETAw"), QStringLiteral("0.5200"));
    EXPECT_EQ(Testo(d, "emissioniCO2/CO2h"), QStringLiteral("19.870"));

    // the minimum requirements of a private building in June 2020: the 2015 pass
    d = Riferimento(false);
    EXPECT_EQ(Testo(d, "Qh"), QStringLiteral("6800.00"));
    EXPECT_EQ(Testo(d, "Qc"), QStringLiteral("1350.00"));
    // (1320 + 420 + 610) / 125.5
    EXPECT_EQ(Valori(d.root(), "EP/EPr").last(), QStringLiteral("EPgl=18.7251"));
    // 8420 / 125.5, where the 2021 pass has 7650 / 125.5 = 60.9562: the energies change with the
    // pass, not just the needs Qh and Qc.
    EXPECT_EQ(Valori(d.root(), "EP/EPnr").first(), QStringLiteral("EPh=67.0916"));
    // The first day of the later pass for a private building; the record still has no public use
    // here.
    ImpostaDati({{"DATAAPPLICAZIONE", QDate(2021, 1, 2)}});
    EXPECT_EQ(Testo(Riferimento(false), "Qh"), QStringLiteral("6300.00"));
    // a building of public use switches from 2 January 2019
    ImpostaDati({{"EDIFICIOUSOPUBBLICO", true}, {"DATAAPPLICAZIONE", QDate(2019, 1, 1)}});
    EXPECT_EQ(Testo(Riferimento(false), "Qh"), QStringLiteral("6800.00"));
    // Public use stays set from the call before, so the date alone moves the result. A private
    // building would still read the 2015 pass on this day.
    ImpostaDati({{"DATAAPPLICAZIONE", QDate(2019, 1, 2)}});
    EXPECT_EQ(Testo(Riferimento(false), "Qh"), QStringLiteral("6300.00"));
}

TEST_F(RisultatiCalcoloTest, IndicesOfTheRealBuilding)
{
    const xml::Document d = Indici();
    EXPECT_EQ(Figli(d.root()),
              (QStringList{"classe", "NZEB", "EPhnd", "EPcnd", "EP", "ETAh", "ETAc", "ETAw", "HT", "Asol"}));
    EXPECT_EQ(Testo(d, "classe"), QStringLiteral("D"));
    EXPECT_EQ(Testo(d, "NZEB"), QStringLiteral("0"));
    EXPECT_EQ(Testo(d, "EPcnd"), QStringLiteral("11.7928"));  // 1480 / 125.5
    // As for the reference building, EPgl is not the sum of the rows, which is 107.6494; a change
    // that added them up would fail here.
    EXPECT_EQ(Valori(d.root(), "EP/EPnr"), (QStringList{"EPh=78.6454", "EPc=9.4821", "EPw=19.5219", "EPv=0.0000",
                                                        "EPl=0.0000", "EPt=0.0000", "EPgl=112.4800"}));
    EXPECT_EQ(Valori(d.root(), "EP/EPr").last(), QStringLiteral("EPgl=18.2700"));
    EXPECT_EQ(Valori(d.root(), "EP/EP").first(), QStringLiteral("EPh=88.0478"));
    // The overall total adds the two stored totals: 112.48 + 18.27 = 130.75.
    EXPECT_EQ(Valori(d.root(), "EP/EP").last(), QStringLiteral("EPgl=130.7500"));
    EXPECT_EQ(Testo(d, "ETAh"), QStringLiteral("0.8100"));
    EXPECT_EQ(Testo(d, "ETAc"), QStringLiteral("2.8500"));
    EXPECT_EQ(Testo(d, "ETAw"), QStringLiteral("0.6900"));
    EXPECT_EQ(Testo(d, "HT"), QStringLiteral("0.49"));
    EXPECT_EQ(Testo(d, "Asol"), QStringLiteral("0.03"));

    // no useful area: the totals undivided, and no renewable sum for the reference building
    Imposta({{"SUPERFICIEUTILE", 0.0}});
    // A zero area must not become a divisor: the annual energies go out as they are, still with
    // four decimals, so EPcnd is 1480 instead of 1480 / 125.5 = 11.7928.
    const xml::Document senzaArea = Indici();
    EXPECT_EQ(Testo(senzaArea, "EPcnd"), QStringLiteral("1480.0000"));
    EXPECT_EQ(Valori(senzaArea.root(), "EP/EPnr").first(), QStringLiteral("EPh=9870.0000"));
    const xml::Document riferimento = Riferimento(true);
    EXPECT_EQ(Testo(riferimento, "EPcnd"), QStringLiteral("1290.0000"));
    EXPECT_EQ(Valori(riferimento.root(), "EP/EPr").first(), QStringLiteral("EPh=1410.0000"));
    // The services keep their undivided amounts, such as the 1410 above, but their sum 2510 is not
    // written as a total: it is 0 when there is no area.
    EXPECT_EQ(Valori(riferimento.root(), "EP/EPr").last(), QStringLiteral("EPgl=0.0000"));
}

TEST_F(RisultatiCalcoloTest, SingleZoneHasNoEfficienciesOfTheWholeBuilding)
{
    const qint64 zona = progetto.zonaAbitazione;
    // These rows belong to the zone alone. The first two form the divisor of ETAw, 2000 + 300, and
    // the third gives EPh, 6276 / 125.5 = 50.0080. The building's own rows would give 78.6454, so
    // a mix-up of the two sources shows at once.
    RigaH(zona, 24, 2000);
    RigaH(zona, 281, 300);
    RigaH(zona, 21, 6276);
    const xml::Document d = Indici(zona);
    // The whole building has 0.81, 2.85, 0.49 and 0.03 for these four values. For a zone the
    // elements are still written, with 0, so that the section keeps its form.
    EXPECT_EQ(Testo(d, "ETAh"), QStringLiteral("0.0000"));
    EXPECT_EQ(Testo(d, "ETAc"), QStringLiteral("0.0000"));
    EXPECT_EQ(Testo(d, "HT"), QStringLiteral("0.00"));
    EXPECT_EQ(Testo(d, "Asol"), QStringLiteral("0.00"));
    EXPECT_EQ(Testo(d, "ETAw"), QStringLiteral("0.7478"));                          // the zone's 1720 / (2000 + 300)
    EXPECT_EQ(Valori(d.root(), "EP/EPnr").first(), QStringLiteral("EPh=50.0080"));  // the zone's rows
    // the reference building keeps its limits
    EXPECT_EQ(Testo(Riferimento(true, zona), "ETAh"), QStringLiteral("0.7800"));
}

TEST_F(RisultatiCalcoloTest, GeneralResultsEmissionsAndRenewableShares)
{
    // Writes the section again at each call, so that the change of the generator further down
    // shows in the second document.
    const auto generali = [&] {
        return Scrivi(FormatoXML::v3, "risultatiGenerali",
                      [&](ScritturaXML &s, xml::Element e) { ScriviRisultatiGenerali(s, *contesto, *pratica, e, -1); });
    };
    // the garage, unheated, holds its air changes in the field of the heated zones' flow
    ASSERT_TRUE(edificio->locate(QStringLiteral("IDUNICO"), progetto.autorimessa));
    // Imposta works on the current row, so the garage has to be located first. Taken as a flow in
    // m³/s, this 1.0 would add 3600 m³/h to the total checked below.
    progetto_certificato_prova::Imposta(*edificio, {{"VENTILAZIONENATURALE", 1.0}});
    xml::Document d = generali();
    EXPECT_EQ(Figli(d.root()), (QStringList{"SPF", "Cm", "ricambiAria", "rapportoSV"}));
    EXPECT_EQ(Testo(d, "SPF"), QStringLiteral("3.20"));
    EXPECT_EQ(Testo(d, "Cm"), QStringLiteral("21580.00"));
    // the heated zones' natural flows as found, 0.5 h⁻¹ × 230.85 m³ + 1.2 h⁻¹ × 120 m³ = 259.425
    // m³/h, not through the four decimals of their m³/s fields ((0.0321 + 0.0400) × 3600 = 259.56)
    EXPECT_EQ(Testo(d, "ricambiAria"), QStringLiteral("259.43"));
    EXPECT_EQ(Testo(d, "rapportoSV"), QStringLiteral("0.69"));
    db::Table &g = pratica->DBISAMTableGENERATORE;
    g.locate(QStringLiteral("IDUNICO"), progetto.pompaDiCalore);
    g.edit();
    // SPF depends on the kind of the generator: once the heat pump is turned into a boiler the
    // element is left out altogether, not written as 0, and Cm becomes the first one.
    g.field(QStringLiteral("TIPOGENERATORE")).setString(QStringLiteral("CALDAIA A GAS"));
    g.post();
    EXPECT_EQ(Figli(generali().root()).first(), QStringLiteral("Cm"));

    // Both functions fill an element that the caller has already created, so the test appends the
    // two parents itself and gets both sections under one root.
    d = Scrivi(FormatoXML::v5, "edificioReale", [&](ScritturaXML &s, xml::Element e) {
        ScriviEmissioniCO2(s, *contesto, e.appendChild(QStringLiteral("emissioniCO2")));
        ScriviPercentualiFontiRinnovabili(s, *contesto, e.appendChild(QStringLiteral("percentualiFontiRinnovabili")),
                                          -1);
    });
    EXPECT_EQ(Figli(d.root().child(QStringLiteral("emissioniCO2"))),
              (QStringList{"CO2h", "CO2c", "CO2w", "CO2v", "CO2l", "CO2t"}));
    EXPECT_EQ(Testo(d, "emissioniCO2/CO2c"), QStringLiteral("2.110"));
    EXPECT_EQ(Testo(d, "emissioniCO2/CO2v"), QStringLiteral("0.000"));
    const QStringList quote = {"riscaldamento=62.50", "raffrescamento=30.20", "acs=51.30", "riscaldamentoACS=58.90",
                               "riscaldamentoRaffrescamentoAcs=54.00"};
    EXPECT_EQ(Valori(d.root(), "percentualiFontiRinnovabili"), quote);
    // a share without its legal-check row is 0
    db::Table &legge = contesto->DBISAMTableVERIFICHELEGGETEMP;
    // The row with ORDINE 184 feeds riscaldamentoACS: with it the share is 58.90, and after its
    // removal the element remains with 0.00.
    legge.locate(QStringLiteral("ORDINE"), 184);
    legge.remove();
    d = Scrivi(FormatoXML::v5, "percentualiFontiRinnovabili",
               [&](ScritturaXML &s, xml::Element e) { ScriviPercentualiFontiRinnovabili(s, *contesto, e, -1); });
    EXPECT_EQ(Testo(d, "riscaldamentoACS"), QStringLiteral("0.00"));
}

TEST(EnergiaElettrica, NeedSplitOverTheLocalProduction)
{
    // q is the need, p the production used on site and e the production exported. The grid gives q
    // - p but not less than 0, the local part is the smaller of p and q, the energy taken back is
    // the smaller of e and the grid's part, and e itself passes through unchanged.
    const struct {
        double q, p, e;
        EnergiaElettricaXML atteso;
    } casi[] = {
        // {grid, local, taken back, exported}
        {4100, 1650, 850, {2450, 1650, 850, 850}},  // the grid gives the need less what is used on site
        {1000, 1200, 300, {0, 1000, 0, 300}},       // more used on site than needed: the need, nothing from the grid
        {1200, 1200, 300, {0, 1200, 0, 300}},       // the need is what is used on site
        {2000, 0, 300, {2000, 0, 300, 300}},        // nothing used on site, all exported and taken back
        {2000, 100, 2500, {1900, 100, 1900, 2500}}, // more exported than the grid gives
        {2000, 0, 0, {2000, 0, 0, 0}},              // no production
        {0, 0, 0, {0, 0, 0, 0}},
    };
    for (const auto &c : casi) {
        const EnergiaElettricaXML e = RipartizioneEnergiaElettrica(c.q, c.p, c.e);
        EXPECT_DOUBLE_EQ(e.rete, c.atteso.rete) << c.q << " " << c.p;
        EXPECT_DOUBLE_EQ(e.produzioneLocale, c.atteso.produzioneLocale) << c.q << " " << c.p;
        EXPECT_DOUBLE_EQ(e.reimportata, c.atteso.reimportata) << c.q << " " << c.p;
        EXPECT_DOUBLE_EQ(e.esportata, c.atteso.esportata) << c.q << " " << c.p;
    }
}

// The need is rebuilt from the carriers: 2450 from the grid plus 2500 - 850 = 1650 used on site
// gives 4100. ScriviEnergiaElettrica then splits it by the rule tested above.
TEST_F(RisultatiCalcoloTest, ElectricityNeedComesFromTheEnergyBalance)
{
    // delivered from the grid 2450, produced 2500 of which 850 exported
    EXPECT_DOUBLE_EQ(FabbisognoElettricoBilancio(*pratica), 4100);
    const auto elettrica = [&] {
        return Valori(Scrivi(FormatoXML::v5, "energiaElettrica", [&](ScritturaXML &s, xml::Element e) {
                          ScriviEnergiaElettrica(s, *contesto, *pratica, e);
                      }).root());
    };
    EXPECT_EQ(elettrica(), (QStringList{"Qelrete=2450.00", "QelPL=1650.00", "Qrdel=850.00", "Qelexp=850.00"}));

    // no photovoltaic energy in the record: the whole need comes from the grid
    Imposta({{"CONSUMOFOTOVOLTAICO", 0.0}, {"FRENERGIAANNUALE_ELE", 0.0}});
    // The need is still 4100 although the photovoltaic fields of the record are now 0, because it
    // comes from the energy balance; those fields affect just the split.
    EXPECT_EQ(elettrica(), (QStringList{"Qelrete=4100.00", "QelPL=0.00", "Qrdel=0.00", "Qelexp=0.00"}));
}

} // namespace
