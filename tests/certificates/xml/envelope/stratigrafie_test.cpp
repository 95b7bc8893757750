// The structures layer by layer and the window types of the envelope components, per format.

#include "certificates/xml/envelope/stratigrafie.h"
#include "certificates/xml/envelope/vetrate.h"
#include "../involucro_fixture.h"

#include <list>

namespace {

// Each test adds rows to the project's tables, has the whole list written into a new XML document
// and looks elements up in it by id. The rows must be in place before Lista() or Vetrate() runs,
// because the document holds what the tables had at that moment. `scrittura` comes from the base
// fixture, and the tests read it after a write for what was listed as missing.
class StratigrafieTest : public InvolucroTest {
protected:
    // The callback gets the root element and fills it from the project. Format 3 is the default,
    // so only tests that compare formats pass one.
    xml::Document Lista(FormatoXML formato = FormatoXML::v3)
    {
        return Scrivi(formato, "listaStratigrafie",
                      [&](ScritturaXML &s, xml::Element e) { ScriviListaStratigrafie(s, *pratica, e); });
    }
    xml::Document Vetrate(FormatoXML formato = FormatoXML::v3)
    {
        return Scrivi(formato, "listaVetrate", [&](ScritturaXML &s, xml::Element e) { ScriviListaVetrate(s, *pratica, e); });
    }
    // The `stratigrafia` whose id is the text.
    static xml::Element Stratigrafia(const xml::Document &d, const QString &id)
    {
        // Compares the id text with the root's direct children and stops at the first match.
        // Without a match the caller gets a null element, which is why tests assert isNull()
        // before reading values from it.
        for (const xml::Element &s : d.root().children())
            if (Testo(s, QStringLiteral("identificativo/id")) == id)
                return s;
        return {};
    }
    // The glazing list keeps its id at the same path, `identificativo/id`, so the same search
    // serves it.
    static xml::Element Vetrata(const xml::Document &d, const QString &id) { return Stratigrafia(d, id); }
    // A vertical structure of that key with its layers (code, thickness mm, conductance, own resistance).
    void Struttura(qint64 chiave, std::initializer_list<std::tuple<const char *, int, double, double>> strati)
    {
        // The layers below refer to this row by its key, IDUNICO. The key also forms the id in the
        // file: key 12 is found as "STRUTTUREV.12".
        Aggiungi("STRUTTUREV", {{"IDUNICO", chiave}, {"CODICE", QStringLiteral("PX%1").arg(chiave)},
                                {"DESCRIZIONEBREVE", QStringLiteral("Prova")}, {"TRASMITTANZA", 0.5}});
        // ORDINE counts from 1 in the order of the argument list. The tests index the written
        // layers in that same order.
        int ordine = 0;
        for (const auto &[codice, spessore, conduttanza, resistenza] : strati)
            Aggiungi("STRATISTRUTTUREV", {{"IDUNICOSTRUTTURA", chiave}, {"ORDINE", ++ordine},
                                          {"CODICESTRATO", QLatin1String(codice)}, {"SPESSORE", spessore},
                                          {"CONDUTTANZAUNITARIA", conduttanza}, {"RESISTENZATERMICA", resistenza},
                                          {"CALORESPECIFICO", 1000.0}, {"MASSAVOLUMICA", 1800.0}});
    }
};

TEST_F(StratigrafieTest, EveryStructureWithItsLayersAndTheirValues)
{
    const xml::Document d = Lista();
    ASSERT_EQ(d.root().children(QStringLiteral("stratigrafia")).size(), 4);  // PE01, PI01, then SO01, CO01
    // An id is the table's name, a dot and the row's key, so a vertical and a horizontal structure
    // with the same key stay distinct. Index 2 being horizontal also shows that the vertical ones
    // come first.
    EXPECT_TRUE(Testo(d.root().children().at(2), QStringLiteral("identificativo/id")).startsWith(QLatin1String("STRUTTUREH.")));

    db::Table v(Lavoro(), QStringLiteral("STRUTTUREV"));
    v.open();
    // The expected id is built from this row's key, so the test must stop here if the code isn't
    // found.
    ASSERT_TRUE(v.locate(QStringLiteral("CODICE"), QStringLiteral("STR.001")));
    const xml::Element parete = Stratigrafia(d, QStringLiteral("STRUTTUREV.%1").arg(v.field(QStringLiteral("IDUNICO")).asInteger()));
    ASSERT_FALSE(parete.isNull());
    EXPECT_EQ(Testo(parete, QStringLiteral("identificativo/descrizione")), QStringLiteral("Parete esterna in laterizio con cappotto"));
    EXPECT_EQ(Testo(parete, QStringLiteral("conduttanza")), QStringLiteral("0.280"));
    const QList<xml::Element> strati = parete.child(QStringLiteral("listaStrati")).children();
    // A hard check, because the lines below index the layers 0 to 2.
    ASSERT_EQ(strati.size(), 3);
    // plaster (material, resistance from its item), masonry block (always kind 1), insulation (own resistance)
    EXPECT_EQ(Valori(strati[0]), (QStringList{"descrizione=Intonaco di calce e gesso", "tipoStrato=0", "spessore=0.0150",
                                              "conduttivitaTermica=0.700", "caloreSpecifico=1000", "densita=1400.00",
                                              "resistenzaTermica=0.0214285714"}));
    // The resistances that come from the item have ten decimals: for the plaster 0.015 / 0.7 =
    // 0.0214285714. One stored with the layer keeps the decimals its field declares.
    EXPECT_EQ(Testo(strati[1], QStringLiteral("tipoStrato")), QStringLiteral("1"));
    EXPECT_EQ(Testo(strati[1], QStringLiteral("resistenzaTermica")), QStringLiteral("0.8333000000"));  // RESISTENZAGIUNTO5MM
    EXPECT_EQ(Testo(strati[2], QStringLiteral("resistenzaTermica")), QStringLiteral("2.8571"));        // its own, 4 declared decimals
    // the conductivity is the layer's: its thickness over it gives its resistance
    for (const xml::Element &s : strati) {
        // Thickness is written in metres, so it divides by the conductivity directly. The
        // tolerance of 0.01 absorbs the rounding of the conductivity to three decimals in this
        // format.
        const double spessore = Testo(s, QStringLiteral("spessore")).toDouble();
        const double lambda = Testo(s, QStringLiteral("conduttivitaTermica")).toDouble();
        EXPECT_NEAR(spessore / lambda, Testo(s, QStringLiteral("resistenzaTermica")).toDouble(), 0.01)
            << Testo(s, QStringLiteral("descrizione")).toStdString();
    }
    EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();

    // the roof without layers is its own single layer
    const xml::Element tetto = d.root().children().last();
    // The layer is made from the structure's own totals, and its conductivity follows from
    // thickness and resistance: 0.3 / 4.167 = 0.072.
    EXPECT_EQ(Valori(tetto, QStringLiteral("listaStrati/strato")),
              (QStringList{"descrizione=strato unico", "tipoStrato=1", "spessore=0.3000", "conduttivitaTermica=0.072",
                           "caloreSpecifico=1", "densita=1200.00", "resistenzaTermica=4.167"}));
}

TEST_F(StratigrafieTest, LayerEdgeCases)
{
    // The expected resistances follow from these conductivities: 0.080 / 0.04 = 2.0 for the panel
    // and 0.120 / 0.8 = 0.15 for the concrete.
    Aggiungi("MATERIALI", {{"CODICE", QStringLiteral("MAT.900")}, {"DESCRIZIONEBREVE", QStringLiteral("Pannello")},
                           {"CONDUTTIVITAUTILE", 0.04}});
    Aggiungi("MATERIALI", {{"CODICE", QStringLiteral("MAT.901")}, {"DESCRIZIONEBREVE", QStringLiteral("Calcestruzzo")},
                           {"CONDUTTIVITAUTILE", 0.8}});
    // The last number of each layer is its own resistance; 0 means none is stored, so the item has
    // to supply it. The conductances agree with the items, for example 0.04 / 0.080 = 0.5.
    Struttura(12, {{"MAT.900", 80, 0.5, 0}, {"MAT.901", 0, 0, 0}, {"MAT.901", 120, 6.6667, 0}});
    // No layer rows are added for key 13, so it is written as a single layer. With a thickness of
    // 0 its surface mass of 360 cannot be turned into a density.
    Aggiungi("STRUTTUREV", {{"IDUNICO", 13}, {"CODICE", QStringLiteral("PX13")}, {"SPESSORE", 0},
                            {"MASSASUPERFICIALE", 360.0}, {"TRASMITTANZA", 1.2}, {"RESISTENZA", 0.833}});
    const xml::Document d = Lista();

    const xml::Element dodici = Stratigrafia(d, QStringLiteral("STRUTTUREV.12"));
    ASSERT_FALSE(dodici.isNull());
    const QList<xml::Element> strati = dodici.child(QStringLiteral("listaStrati")).children();
    // With the second layer gone, index 1 below is the third one of the argument list, the 120 mm
    // of concrete.
    ASSERT_EQ(strati.size(), 2);  // the layer of thickness 0 is left out
    // no stored resistance: thickness over the item's conductivity, 10 decimals
    EXPECT_EQ(Testo(strati[0], QStringLiteral("resistenzaTermica")), QStringLiteral("2.0000000000"));
    EXPECT_EQ(Testo(strati[1], QStringLiteral("resistenzaTermica")), QStringLiteral("0.1500000000"));

    // a single layer of thickness 0 has no density
    EXPECT_EQ(Testo(Stratigrafia(d, QStringLiteral("STRUTTUREV.13")), QStringLiteral("listaStrati/strato/densita")),
              QStringLiteral("0.00"));

    // The function takes the thickness in millimetres, as stored in the layer rows. An unknown
    // code gives nullopt, not 0, so a missing item can be told from a real resistance.
    EXPECT_EQ(CalcolaResistenzaStrato(Lavoro(), QStringLiteral("MAT.900"), 80), std::optional<double>(2.0));
    EXPECT_EQ(CalcolaResistenzaStrato(Lavoro(), QStringLiteral("SOL.020"), 200), std::optional<double>(0.303));
    EXPECT_EQ(CalcolaResistenzaStrato(Lavoro(), QStringLiteral("MAT.999"), 80), std::nullopt);
    EXPECT_EQ(LeggiMaggiorazioneMuratura(Lavoro(), QStringLiteral("MUR.030")), 5.0);
    // An unknown masonry code counts as no increase, unlike an unknown resistance, which is
    // reported as absent.
    EXPECT_EQ(LeggiMaggiorazioneMuratura(Lavoro(), QStringLiteral("MUR.999")), 0.0);
}

TEST_F(StratigrafieTest, AMissingItemWithoutResistanceIsListedNotWrittenAsZero)
{
    // MAT.999 is in no archive row and the layer stores no resistance of its own, so no source is
    // left for the value.
    Struttura(20, {{"MAT.999", 50, 0.8, 0}});
    // This item exists, but thickness over a conductivity of 0 has no result. It must be listed
    // just like the absent item.
    Aggiungi("MATERIALI", {{"CODICE", QStringLiteral("MAT.902")}, {"CONDUTTIVITAUTILE", 0.0}});
    Struttura(21, {{"MAT.902", 50, 0.8, 0}});
    const xml::Document d = Lista();
    // The element is there with an empty text. An element that is left out would read "<assente>".
    EXPECT_EQ(Testo(Stratigrafia(d, QStringLiteral("STRUTTUREV.20")), QStringLiteral("listaStrati/strato/resistenzaTermica")),
              QString());
    // One entry for each of the two layers. The entry names both the structure's id and the item's
    // code, so the user can find the row to correct.
    EXPECT_EQ(scrittura->mancanti().size(), 2);
    EXPECT_TRUE(scrittura->mancanti().first().contains(QLatin1String("STRUTTUREV.20")));
    EXPECT_TRUE(scrittura->mancanti().first().contains(QLatin1String("MAT.999")));
}

TEST_F(StratigrafieTest, ConductivityDecimalsAndIncreasesByFormatAndRegion)
{
    // The conductivity is the conductance times the thickness: 0.456 × 0.1 m = 0.0456, chosen
    // because three and four decimals show it differently. MUR.030 is the masonry item with an
    // increase of 5%.
    Struttura(30, {{"MAT.010", 100, 0.456, 0}, {"MUR.030", 300, 1.2, 0}});
    // the layers' elements, kept with their document
    std::list<xml::Document> documenti;
    // Every call writes a new document. A list leaves its earlier entries in place when it grows,
    // so elements from a previous call still have their document behind them.
    const auto strati = [&](FormatoXML f) {
        documenti.push_back(Lista(f));
        return Stratigrafia(documenti.back(), QStringLiteral("STRUTTUREV.30")).child(QStringLiteral("listaStrati")).children();
    };
    EXPECT_EQ(Testo(strati(FormatoXML::v3).first(), QStringLiteral("conduttivitaTermica")), QStringLiteral("0.046"));
    for (const FormatoXML f : {FormatoXML::v4, FormatoXML::v4RL, FormatoXML::v5})
        EXPECT_EQ(Testo(strati(f).first(), QStringLiteral("conduttivitaTermica")), QStringLiteral("0.0456"));
    // The masonry item has an increase in the archive, yet the element must be absent here, not
    // written as zero.
    EXPECT_EQ(Testo(strati(FormatoXML::v3)[1], QStringLiteral("maggiorazioneConduttivitaTermicaPercentuale")),
              QStringLiteral("<assente>"));

    ImpostaDati({{"REGIONE", QStringLiteral("EMILIA ROMAGNA")}});
    // the national file has no increases, in Emilia-Romagna too: its schema has none
    EXPECT_EQ(Figli(strati(FormatoXML::v3)[1]).size(), 7);
    fileEmiliaRomagna = true;  // the registry's own file
    // The flag acts on the next write, so the document has to be written again after setting it.
    const QList<xml::Element> emilia = strati(FormatoXML::v3);
    // The comparison covers the order too: the increase of the conductivity comes right after the
    // conductivity, that of the resistance at the end.
    EXPECT_EQ(Figli(emilia[1]),
              (QStringList{"descrizione", "tipoStrato", "spessore", "conduttivitaTermica",
                           "maggiorazioneConduttivitaTermicaPercentuale", "caloreSpecifico", "densita",
                           "resistenzaTermica", "maggiorazioneResistenzaTermicaPercentuale"}));
    EXPECT_EQ(Testo(emilia[1], QStringLiteral("maggiorazioneConduttivitaTermicaPercentuale")), QStringLiteral("5.00"));
    EXPECT_EQ(Testo(emilia[1], QStringLiteral("maggiorazioneResistenzaTermicaPercentuale")), QStringLiteral("5.00"));
    // A layer without an increase still gets the element, with 0.00.
    EXPECT_EQ(Testo(emilia[0], QStringLiteral("maggiorazioneConduttivitaTermicaPercentuale")), QStringLiteral("0.00"));
    EXPECT_EQ(Testo(Stratigrafia(Lista(), QStringLiteral("STRUTTUREV.30")), QStringLiteral("identificativo/id")),
              QStringLiteral("STRUTTUREV.30"));
    // the later formats have none
    EXPECT_EQ(Figli(strati(FormatoXML::v5)[1]).size(), 7);
}

TEST_F(StratigrafieTest, WindowTypesGlazingAndSpacerByFormat)
{
    // The last two columns are the spacer's expected text in format 3 and in the formats after it.
    // Zero becomes 0.01 in format 3 and a negative value is written as it stands, while the later
    // formats leave both out. A positive value is the same everywhere.
    const struct {
        const char *tipoVetro;
        double distanziatore;
        const char *descrizione, *codice, *formato3, *successivi;
    } casi[] = {
        {"", 0.0, "Vetro singolo", "0", "0.01", "<assente>"},
        {"", -0.02, "Vetro singolo", "0", "-0.020", "<assente>"},
        {"doppio", 0.06, "doppio", "1", "0.060", "0.060"},
    };
    int chiave = 57;
    for (const auto &c : casi)
        Aggiungi("INFISSI", {{"IDUNICO", chiave++}, {"CODICE", QStringLiteral("FX%1").arg(chiave)},
                             {"TIPOVETRO", QLatin1String(c.tipoVetro)}, {"TRASMITTANZADISTANZIAVETRO", c.distanziatore},
                             {"COEFTRASMITTANZAVETRO", 2.8}, {"COEFTRASMITTANZATELAIO", 2.2}, {"MATERIALETELAIO", 3}});
    for (const FormatoXML f : {FormatoXML::v3, FormatoXML::v4, FormatoXML::v5}) {
        const xml::Document d = Vetrate(f);
        // The three rows are read back for each format, so the key starts again at 57 and must
        // advance in step with `casi`.
        chiave = 57;
        for (const auto &c : casi) {
            const xml::Element v = Vetrata(d, QStringLiteral("INFISSI.%1").arg(chiave++));
            ASSERT_FALSE(v.isNull()) << chiave;
            EXPECT_EQ(Testo(v, QStringLiteral("vetro/descrizione")), QLatin1String(c.descrizione));
            EXPECT_EQ(Testo(v, QStringLiteral("vetro/tipoVetro")), QLatin1String(c.codice));
            EXPECT_EQ(Testo(v, QStringLiteral("vetro/trasmittanzaDistanziatore")),
                      QLatin1String(f == FormatoXML::v3 ? c.formato3 : c.successivi))
                << c.distanziatore;
            // The frame's description comes from its material code, 3, not from a text in the row.
            EXPECT_EQ(Valori(v, QStringLiteral("telaio")),
                      (QStringList{"descrizione=Metallo", "tipoTelaio=3", "trasmittanza=2.200"}));
        }
    }
    // glazing from the standard's table with an empty text: the description of its code
    const db::DatabasePtr archivi = DatabaseArchiviXML();
    ASSERT_TRUE(archivi);
    // The returned row key is what PROSPETTOC1ID refers to further down.
    const qint64 doppio = AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 2}, {"EMISSIVITA", 1}});
    const qint64 bassoEmissivo = AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 2}, {"EMISSIVITA", 2}});
    // The single glazing has an EMISSIVITA of 3 but still gets code 0; the two rows of TIPO 2 are
    // the ones told apart by it.
    const qint64 singolo = AggiungiRigaProva(archivi, QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 1}, {"EMISSIVITA", 3}});
    // TIPOCALCOLOVETRO 2 makes the glazing come from the linked table row. Keys 70 to 72 keep
    // clear of 57 to 59 used above.
    for (const auto &[riga, chiaveVetrata] : {std::pair{doppio, 70}, std::pair{bassoEmissivo, 71}, std::pair{singolo, 72}})
        Aggiungi("INFISSI", {{"IDUNICO", chiaveVetrata}, {"TIPOCALCOLOVETRO", 2}, {"PROSPETTOC1ID", riga}});
    const xml::Document d = Vetrate();
    for (const auto &[id, codice, descrizione] :
         {std::tuple{"INFISSI.70", "1", "Vetro doppio"}, std::tuple{"INFISSI.71", "2", "Doppio basso-emissivo"},
          std::tuple{"INFISSI.72", "0", "Vetro singolo"}}) {
        EXPECT_EQ(Testo(Vetrata(d, QLatin1String(id)), QStringLiteral("vetro/tipoVetro")), QLatin1String(codice)) << id;
        EXPECT_EQ(Testo(Vetrata(d, QLatin1String(id)), QStringLiteral("vetro/descrizione")), QLatin1String(descrizione)) << id;
    }
    // The empty glazing texts and the zero and negative spacers have their replacements, so they
    // must not be listed as missing.
    EXPECT_TRUE(scrittura->completa());
}

} // namespace
