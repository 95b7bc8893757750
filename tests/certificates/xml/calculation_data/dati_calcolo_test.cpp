// The frame of the calculation data section: the groups of zones by category, the building's
// ventilation summary, the walk over the plants and the services each one writes, and the
// containers a project without spaces, photovoltaics or transport still gets.

#include "certificates/xml/calculation_data/dati_calcolo.h"
#include "../impianto_fixture.h"
#include "project/items/nuove_voci.h"
#include "support/progetto_certificato_prova.h"

namespace {

// Builds the calculation data section out of a small test project and reads the resulting XML back
// as plain strings. A test first edits rows through the shared tables, then calls Fabbricato or
// Impianti, which run one writer against those same tables, and compares names, texts and order.
// Edits last until the test ends, so later steps of a test build on earlier ones, and a row has to
// be changed before the write that should show it. The writer of the latest document stays
// reachable through scrittura, where the list of missing data is read.
class DatiCalcoloFrameTest : public ImpiantoTest {
protected:
    // Imposta takes no row id, so the node has to be selected first. The selection stays there
    // afterwards: a test that goes on to edit the plant has to call PosizionaSu again.
    void ImpostaNodo(qint64 id, ValoriProva valori)
    {
        PosizionaSu(id);
        Imposta(valori);
    }
    // A link of the zone to the plant for the services named ("RSC", "ACS", "VEN", "RFC").
    void Lega(qint64 zona, const QStringList &servizi)
    {
        // Services not named are written as an explicit false, so the link row has a value in all
        // four service fields. With {"RSC", "ACS"}, VEN and RFC become false.
        const auto ha = [&](const char *s) { return servizi.contains(QLatin1String(s)); };
        Aggiungi("IMPIANTIPERZONA", {{"IDZONA", zona}, {"IDIMPIANTO", progetto.impianto}, {"RSC", ha("RSC")},
                                     {"ACS", ha("ACS")}, {"VEN", ha("VEN")}, {"RFC", ha("RFC")}});
    }
    // A zona of -1 writes the whole building; a zone id writes the certificate of that zone alone.
    xml::Document Fabbricato(FormatoXML formato, qint64 zona = -1)
    {
        return Parte(formato, "fabbricato", [&](ScritturaXML &s, xml::Element e) { ScriviFabbricato(s, *contesto, *pratica, e, zona); });
    }
    xml::Document Impianti(FormatoXML formato, qint64 zona = -1)
    {
        return Parte(formato, "impianti", [&](ScritturaXML &s, xml::Element e) { ScriviImpianti(s, *contesto, *pratica, e, zona); });
    }
    // Takes the direct children named impianto in document order, so comparing the list checks the
    // number of plants and their order as well as the texts.
    static QStringList Descrizioni(const xml::Document &d)
    {
        QStringList testi;
        for (const xml::Element &i : d.root().children(QStringLiteral("impianto")))
            testi << i.child(QStringLiteral("descrizione")).text();
        return testi;
    }
    // "service:zone,zone" of each service of the plant element
    static QStringList Servizi(const xml::Element &impianto)
    {
        // The zones keep the order of listaZone, so a reordered list fails the comparison too.
        // Heating for zones 3 and 5 would read "riscaldamento:3,5"; a service without zones keeps
        // its colon and ends there.
        QStringList servizi;
        for (const xml::Element &s : impianto.child(QStringLiteral("servizio")).children()) {
            QStringList zone;
            for (const xml::Element &z : s.child(QStringLiteral("listaZone")).children())
                zone << z.text();
            servizi << s.name() + u':' + zone.join(u',');
        }
        return servizi;
    }
    // Zone ids appear in the XML as plain decimal text, in listaZone and after the "EDIFICIO."
    // prefix.
    static QString Z(qint64 k) { return QString::number(k); }
};

TEST_F(DatiCalcoloFrameTest, OneGroupPerCategoryInTheOrderFirstMet)
{
    // The first zone gets the category that sorts last, so groups ordered by their code instead of
    // by first appearance would fail the checks below.
    ImpostaNodo(progetto.zonaAbitazione, {{"CATEGORIAZONA", QStringLiteral("E4 (1)")}});
    ImpostaNodo(progetto.zonaUffici, {{"CATEGORIAZONA", QStringLiteral("E1 (1)")}});
    AppendiZonaProgetto(*pratica, QStringLiteral("Bar"), false);
    // The id comes from the row the table stands on, so it has to be read right after the append
    // and before ImpostaNodo moves to another node.
    const qint64 bar = pratica->DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();
    ImpostaNodo(bar, {{"CATEGORIAZONA", QStringLiteral("E4 (1)")}, {"SUPERFICIENETTA", 20.0}, {"VOLUMENETTO", 60.0}});

    const xml::Document d = Fabbricato(FormatoXML::v5);
    const QList<xml::Element> gruppi = d.root().children(QStringLiteral("subEdificio"));
    ASSERT_EQ(gruppi.size(), 2);
    // the E4 (1) group holds the flat and the bar, named after the first
    EXPECT_EQ(Testo(gruppi[0], QStringLiteral("identificativo/id")), QStringLiteral("EDIFICIO.") + Z(progetto.zonaAbitazione));
    // 230.85 of the flat plus 60 of the bar. The bar was added after the office yet joins the
    // first group, so zones of a category need not be next to one another.
    EXPECT_EQ(Testo(gruppi[0], QStringLiteral("volumeNetto")), QStringLiteral("290.85"));
    EXPECT_EQ(Testo(gruppi[1], QStringLiteral("identificativo/id")), QStringLiteral("EDIFICIO.") + Z(progetto.zonaUffici));
    // The building adds both groups: 290.85 + 120 = 410.85.
    EXPECT_EQ(Testo(d, QStringLiteral("volumeNetto")), QStringLiteral("410.85"));

    // the certificate of the bar alone: its volume, but its group keeps the flat
    const xml::Document bar1 = Fabbricato(FormatoXML::v5, bar);
    // The office's group goes because the chosen zone is not in it. The remaining group is still
    // summed over its whole category, 290.85, while the building's own volume shrinks to the 60 of
    // the bar.
    const QList<xml::Element> soli = bar1.root().children(QStringLiteral("subEdificio"));
    ASSERT_EQ(soli.size(), 1);
    EXPECT_EQ(Testo(soli[0], QStringLiteral("volumeNetto")), QStringLiteral("290.85"));
    EXPECT_EQ(Testo(bar1, QStringLiteral("volumeNetto")), QStringLiteral("60.00"));
}

TEST_F(DatiCalcoloFrameTest, VentilationSummaryOfTheZones)
{
    // One row per ventilation kind, with the code expected in format 3 and in format 5. They
    // differ for kind "4" alone, 0 against 2; an empty kind gives 0 in both.
    struct Caso {
        const char *tipo;
        bool recupero;
        const char *codice3, *codice5, *efficienza;
    };
    // flat 230.85 m³ and office 120 m³; the flat's recovery is the one that counts
    const Caso casi[] = {
        // without recovery the efficiency is left out, as both schemas ask
        {"1", false, "0", "0", "<assente>"},
        {"2", true, "1", "1", "0.80"},
        {"3", false, "3", "3", "<assente>"},
        {"4", false, "0", "2", "<assente>"},
        {"", false, "0", "0", "<assente>"},
    };
    for (const Caso &c : casi) {
        // All the fields are set again on each pass, so no case inherits the recovery flag of the
        // one before it.
        ImpostaNodo(progetto.zonaAbitazione, {{"TIPOVENTILAZIONE", QLatin1String(c.tipo)}, {"VOLUMENETTO", 100.0},
                                              {"TASSORICAMBIOARIA", 0.5}, {"VENTILAZIONE_RECUPERATORE", c.recupero},
                                              {"VENTILAZIONE_ETAHRUN", 0.8}});
        ImpostaNodo(progetto.zonaUffici, {{"VOLUMENETTO", 120.0}, {"TASSORICAMBIOARIA", 1.25}});
        for (const auto &[formato, codice] : {std::pair{FormatoXML::v3, c.codice3}, std::pair{FormatoXML::v5, c.codice5}}) {
            const xml::Document d = Fabbricato(formato);
            // Volume times air changes, summed over the zones: 100 × 0.5 + 120 × 1.25 = 50 + 150 =
            // 200. The kind of ventilation and the recovery do not change it.
            EXPECT_EQ(Testo(d, QStringLiteral("altriDatiSintetici/portataVentilazioneEffettivaTotale")), QStringLiteral("200.00")) << c.tipo;
            EXPECT_EQ(Testo(d, QStringLiteral("altriDatiSintetici/tipologiaVentilazione")), QLatin1String(codice)) << c.tipo;
            // The mean is taken over the flow that has recovery, not over the total: 50 × 0.8 / 50
            // = 0.80, where dividing by all 200 would give 0.20.
            EXPECT_EQ(Testo(d, QStringLiteral("altriDatiSintetici/efficienzaRecuperoMedia")), QLatin1String(c.efficienza)) << c.tipo;
        }
    }
    // the quotient is the weighted flow over the flow: one zone with recovery, 100 m³, 0.5 1/h, 0.8
    ImpostaNodo(progetto.zonaAbitazione, {{"VENTILAZIONE_RECUPERATORE", true}, {"VENTILAZIONE_ETAHRUN", 0.8}});
    const RiepilogoVentilazione r = LeggiRiepilogoVentilazione(*pratica, progetto.zonaAbitazione);
    EXPECT_DOUBLE_EQ(r.portataRecupero, 50.0);
    // The recovered flow weighted by its efficiency: 50 × 0.8 = 40, the numerator of the quotient
    // checked next.
    EXPECT_DOUBLE_EQ(r.portataPesata, 40.0);
    EXPECT_DOUBLE_EQ(r.EfficienzaRecupero(), 0.8);
}

TEST_F(DatiCalcoloFrameTest, MeanOpaqueTransmittanceOrAMissingDatum)
{
    // no opaque dispersing wall: no mean to write, the file misses it
    Fabbricato(FormatoXML::v5);
    EXPECT_EQ(scrittura->mancanti(), QStringList{QStringLiteral("la trasmittanza media delle superfici opache: "
                                                                 "l'involucro non ha pareti opache disperdenti")});
    // a wall of 5 × 3 m losing 12 W/K: 0.8 W/m²K
    Aggiungi("ELEMENTI", {{"TIPO", 3}, {"DISPERSIONE_PER_K", 12.0}, {"DIMENSIONE", 5.0}, {"ALTEZZA", 3.0}});
    const xml::Document d = Fabbricato(FormatoXML::v5);
    EXPECT_EQ(Testo(d, QStringLiteral("altriDatiSintetici/superficieOpacaTrasmittanzaMedia")), QStringLiteral("0.8000"));
    // The entry found after the first write is gone, so the list belongs to a single write and
    // does not pile up over the test.
    EXPECT_TRUE(scrittura->mancanti().isEmpty());
}

TEST_F(DatiCalcoloFrameTest, PhotovoltaicsAndTransportOnlyWhenThereAreAny)
{
    // The first six children are skipped, since this test is about the tail: transport and
    // photovoltaics come after altriDatiSintetici, in that order.
    EXPECT_EQ(Figli(Fabbricato(FormatoXML::v5).root()).mid(6),
              QStringList({"altriDatiSintetici", "trasporto", "fotovoltaico"}));
    // format 3 has no transport plants
    EXPECT_EQ(Figli(Fabbricato(FormatoXML::v3).root()).mid(6), QStringList({"altriDatiSintetici", "fotovoltaico"}));
    contesto->DBISAMTableQUALIFICAZIONE.edit();
    // This flag alone removes trasporto. The change has to be posted before the next write.
    contesto->Campo(QStringLiteral("TRASPORTOINCLUSO")).setBool(false);
    contesto->DBISAMTableQUALIFICAZIONE.post();
    // The generator's row stays in the table; just its kind is changed to lower case, which no
    // longer counts as photovoltaic. So the container depends on the exact text of the kind, not
    // on the row being there.
    db::Table g(Lavoro(), QStringLiteral("GENERATORE"));
    g.open();
    ASSERT_TRUE(g.locate(QStringLiteral("IDUNICO"), progetto.fotovoltaico));
    g.edit();
    g.field(QStringLiteral("TIPOGENERATORE")).setString(QStringLiteral("fotovoltaico"));  // the kind compared exactly
    g.post();
    // Both containers are left out altogether, not written empty.
    EXPECT_EQ(Figli(Fabbricato(FormatoXML::v5).root()).mid(6), QStringList({"altriDatiSintetici"}));
}

TEST_F(DatiCalcoloFrameTest, ACombinedPlantWritesHeatingWithItsHotWater)
{
    // Both zones are heated, but hot water is linked to the flat alone, and cooling and
    // ventilation to the office alone. The zone lists below can therefore tell the services apart.
    Lega(progetto.zonaAbitazione, {"RSC", "ACS"});
    Lega(progetto.zonaUffici, {"RSC", "RFC", "VEN"});
    RigaH(kRisultatoImpianto, 22, 800);
    RigaC(kRisultatoImpianto, 19, 0);
    ImpostaNodo(progetto.zonaUffici, {{"ZONACONRFC", true}});
    const xml::Document d = Impianti(FormatoXML::v3);
    // no cooling plant: the plant's cooling output is 0
    EXPECT_EQ(Descrizioni(d), QStringList({"Impianto Riscaldamento e A.C.S."}));
    const xml::Element h = d.root().child(QStringLiteral("impianto"));
    // A combined plant still lists its services separately, each with its own zones: the office is
    // under riscaldamento but not under acs.
    EXPECT_EQ(Servizi(h), QStringList({"riscaldamento:" + Z(progetto.zonaAbitazione) + u',' + Z(progetto.zonaUffici),
                                       "acs:" + Z(progetto.zonaAbitazione)}));
    EXPECT_EQ(Figli(h), QStringList({"descrizione", "servizio", "generazione", "distribuzione", "ausiliariElettrici"}));

    // with cooling and ventilation: a cooling plant, and the air handling's ventilation under it
    db::Table &rfc = contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP;
    // The row with the zero output is taken away before one with 900 is written under the same
    // key, so one row answers for the plant's cooling output.
    ASSERT_TRUE(rfc.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {kRisultatoImpianto, 19}));
    rfc.remove();
    RigaC(kRisultatoImpianto, 19, 900);
    RigaH(kRisultatoImpianto, 150, 120);
    // ImpostaNodo left the selection on the office, so without this the three air handling flags
    // would land on the zone instead of the plant.
    PosizionaSu(progetto.impianto);
    Imposta({{"RFC_UTA", true}, {"RSC_UTA_VENT_RIPRESA", true}, {"RSC_UTA_VENT_MANDATA", true}});
    const xml::Document c = Impianti(FormatoXML::v3);
    EXPECT_EQ(Descrizioni(c), QStringList({"Impianto Riscaldamento e A.C.S.", "Impianto Raffrescamento"}));
    const QList<xml::Element> impianti = c.root().children(QStringLiteral("impianto"));
    ASSERT_EQ(impianti.size(), 2);
    // value(2) gives an empty string when there are fewer than three services, so a missing
    // ventilation shows up as a failed comparison and not as an access past the end.
    EXPECT_EQ(Servizi(impianti[0]).value(2), "ventilazione:" + Z(progetto.zonaUffici));
    EXPECT_EQ(Testo(impianti[0], QStringLiteral("servizio/ventilazione/tipoFlusso")), QStringLiteral("1"));
    // The office's ventilation appears under both plants, after riscaldamento and acs in the first
    // and after raffrescamento in the second.
    EXPECT_EQ(Servizi(impianti[1]), QStringList({"raffrescamento:" + Z(progetto.zonaUffici),
                                                 "ventilazione:" + Z(progetto.zonaUffici)}));
    EXPECT_EQ(Testo(impianti[1], QStringLiteral("servizio/raffrescamento/fabbisogno/valoreAnnuale")), QStringLiteral("0.00"));

    // a certificate of one zone: every list holds that zone alone
    const xml::Document z = Impianti(FormatoXML::v3, progetto.zonaUffici);
    // The colon in the expected ending is what proves the zone is alone: a list such as
    // "riscaldamento:3,5" ends with ",5" and not with ":5".
    for (const xml::Element &i : z.root().children(QStringLiteral("impianto")))
        for (const QString &s : Servizi(i))
            EXPECT_TRUE(s.endsWith(u':' + Z(progetto.zonaUffici))) << s.toStdString();
}

TEST_F(DatiCalcoloFrameTest, HotWaterAndCoolingZoneByZone)
{
    // hot water made zone by zone: never combined with the heating, whatever the boiler serves
    Imposta({{"ACS_LOCALEPERZONA", true}, {"TIPOGENERAZIONERFC", 3}});
    RigaH(kRisultatoImpianto, 22, 800);
    RigaC(kRisultatoImpianto, 19, 900);
    // Hot water in both zones and cooling in the office alone make two hot-water plants and one
    // cooling plant.
    ImpostaNodo(progetto.zonaAbitazione, {{"ZONACONACS", true}, {"ZONACONRFC", false}});
    ImpostaNodo(progetto.zonaUffici, {{"ZONACONACS", true}, {"ZONACONRFC", true}});
    // A yearly figure for the office by itself; its hot-water plant has to show this 333 and not
    // the plant's total.
    RigaImpianto(contesto->DBISAMTableVERIFICHEMENSILITEMP, progetto.zonaUffici, 28, -1, 333);
    const xml::Document d = Impianti(FormatoXML::v5);
    EXPECT_EQ(Descrizioni(d), QStringList({"Impianto Riscaldamento", "Impianto A.C.S.", "Impianto A.C.S.",
                                           "Impianto Raffrescamento"}));
    const QList<xml::Element> impianti = d.root().children(QStringLiteral("impianto"));
    // Stops the test here if a plant is missing, since the lines below index up to the fourth one.
    ASSERT_EQ(impianti.size(), 4);
    EXPECT_EQ(Servizi(impianti[1]), QStringList({"acs:" + Z(progetto.zonaAbitazione)}));
    EXPECT_EQ(Servizi(impianti[2]), QStringList({"acs:" + Z(progetto.zonaUffici)}));
    EXPECT_EQ(Testo(impianti[2], QStringLiteral("servizio/acs/fabbisogno/valoreAnnuale")), QStringLiteral("333.00"));
    EXPECT_EQ(Figli(impianti[2]), QStringList({"descrizione", "servizio", "generazione", "distribuzione", "ausiliariElettrici"}));
    EXPECT_EQ(Servizi(impianti[3]), QStringList({"raffrescamento:" + Z(progetto.zonaUffici)}));

    // the certificate of the flat: its own hot-water plant only, no cooled zone of its own
    EXPECT_EQ(Descrizioni(Impianti(FormatoXML::v5, progetto.zonaAbitazione)),
              QStringList({"Impianto Riscaldamento", "Impianto A.C.S."}));
}

TEST_F(DatiCalcoloFrameTest, TheSimulatedHeatingPlantSaysSoWhereTheFormatHasIt)
{
    // The generator is added once, before the loop, so all three formats write the same data and
    // any difference comes from the format.
    AppendiNuovoGeneratore(*pratica, QStringLiteral("Impianto assente"), QStringLiteral("IMPIANTO RISCALDAMENTO ASSENTE"),
                           true, false, false, progetto.impianto);
    // Format 3 has no element for a simulated plant and writes it like a real one. Formats 4 and 5
    // write the marker and drop generation, distribution and auxiliaries.
    for (const auto &[formato, simulato] : {std::pair{FormatoXML::v3, false}, std::pair{FormatoXML::v4, true},
                                            std::pair{FormatoXML::v5, true}}) {
        const xml::Element h = Impianti(formato).root().child(QStringLiteral("impianto"));
        EXPECT_EQ(Testo(h, QStringLiteral("servizio/riscaldamento/impiantoSimulato")),
                  simulato ? QStringLiteral("SIMULATO IN QUANTO ASSENTE") : QStringLiteral("<assente>"));
        EXPECT_EQ(Figli(h).contains(QStringLiteral("generazione")), !simulato);
        EXPECT_EQ(Figli(h).contains(QStringLiteral("distribuzione")), !simulato);
        EXPECT_EQ(Figli(h).contains(QStringLiteral("ausiliariElettrici")), !simulato);
    }
}

TEST_F(DatiCalcoloFrameTest, EveryContainerOfAProjectWithoutPlantsOrSpaces)
{
    TogliAmbientiConfinanti();
    PosizionaSu(progetto.impianto);
    edificio->edit();
    // With this kind the node no longer counts as a plant, which is what leaves the impianti
    // container empty below.
    edificio->field(QStringLiteral("TIPO")).setInteger(7);
    edificio->post();
    ImpostaNodo(progetto.zonaAbitazione, {{"ZONACONACS", false}});
    ImpostaNodo(progetto.zonaUffici, {{"ZONACONACS", false}, {"CATEGORIAZONA", QStringLiteral("E1 (2)")}});
    // The name of the lighting container depends on the format: zoneLithing in 3 and 4,
    // zoneLighting in 5. Names are compared exactly, so making the spellings alike would break the
    // test.
    for (const auto &[formato, luce, ambienti] :
         {std::tuple{FormatoXML::v3, "zoneLithing", QStringList{"ambientiNonClimatizzati", "ambientiClimatizzati"}},
          std::tuple{FormatoXML::v4, "zoneLithing", QStringList{}},
          std::tuple{FormatoXML::v5, "zoneLighting", QStringList{}}}) {
        const xml::Document d = Parte(formato, "datiCalcolo", [&](ScritturaXML &s, xml::Element e) {
            ScriviDatiCalcolo(s, *contesto, *pratica, e, -1);
        });
        // All eight containers are there in this fixed order even when they have nothing to hold.
        EXPECT_EQ(Figli(d.root()), QStringList({"info", "datiGenerali", "fabbricato", "impianti", "zone",
                                                "altriAmbientiConfinanti", "componenti", "risultatiCalcolo"}));
        EXPECT_TRUE(Figli(d.root().child(QStringLiteral("impianti"))).isEmpty());
        xml::Element zone = d.root().child(QStringLiteral("zone"));
        EXPECT_EQ(Figli(zone), QStringList({"zoneHeating", "zoneCooling", "zoneWater", "zoneVentilation", QLatin1String(luce)}));
        // Heating and cooling zones are left out of this loop: their containers are checked for
        // presence alone.
        for (const char *vuota : {"zoneWater", "zoneVentilation", luce})
            EXPECT_TRUE(Figli(zone.child(QLatin1String(vuota))).isEmpty()) << vuota;
        EXPECT_EQ(Figli(d.root().child(QStringLiteral("altriAmbientiConfinanti"))), ambienti);
        // one placeholder space of each kind in format 3
        for (const QString &tipo : ambienti)
            EXPECT_EQ(d.root().child(QStringLiteral("altriAmbientiConfinanti")).child(tipo).children().size(), 1);
    }
}

TEST_F(DatiCalcoloFrameTest, TheVersionOfTheSection)
{
    // The version and its date follow from the format alone, so the project is used as the fixture
    // leaves it. The regional variant 4-RL has a version of its own, apart from format 4.
    for (const auto &[formato, versione, data] :
         {std::tuple{FormatoXML::v3, "3.00", "2016-01-27"}, std::tuple{FormatoXML::v4, "4.00", "2016-06-09"},
          std::tuple{FormatoXML::v4RL, "4-RL.00", "2016-11-11"}, std::tuple{FormatoXML::v5, "5.00", "2016-12-19"}}) {
        const xml::Document d = Parte(formato, "datiCalcolo", [&](ScritturaXML &s, xml::Element e) {
            ScriviDatiCalcolo(s, *contesto, *pratica, e, -1);
        });
        // Valori gives "name=text" for the children of info, so this checks names, texts and order
        // in one comparison.
        EXPECT_EQ(Valori(d.root(), QStringLiteral("info")),
                  QStringList({"copyright=FORMATO XML APE2015 STANDARD NAZIONALE - COMPLETO",
                               QStringLiteral("versione=") + QLatin1String(versione),
                               QStringLiteral("dataVersione=") + QLatin1String(data)}));
    }
}

} // namespace
