// The photovoltaic section of the building data and the transport plants, by format.

#include "certificates/xml/plants/fotovoltaico_trasporto.h"
#include "../impianto_fixture.h"

namespace {

// Fixture for the photovoltaic and transport sections. A test first changes the project tables or
// the result rows held by contesto, then Fotovoltaico or Trasporto has Parte write that single
// section in the wanted format. The outcome is compared as lists of "name=value" strings, so the
// order of the elements is checked along with their text. Changes stay in the tables for the rest
// of the test, and later cases build on earlier ones.
class FotovoltaicoTrasportoTest : public ImpiantoTest {
protected:
    // The default zona of -1 asks for the whole building; a zone's id makes the writer take the
    // rows stored under that zone instead.
    xml::Document Fotovoltaico(FormatoXML formato, qint64 zona = -1)
    {
        return Parte(formato, "fotovoltaico", [&](ScritturaXML &s, xml::Element e) {
            ScriviFotovoltaico(s, *contesto, *pratica, e, zona);
        });
    }
    xml::Document Trasporto(FormatoXML formato)
    {
        return Parte(formato, "trasporto", [&](ScritturaXML &s, xml::Element e) {
            ScriviTrasporto(s, *contesto, *pratica, e);
        });
    }
    // The project's one transport row with the fields given.
    void Ascensore(ValoriProva valori)
    {
        // Fields left out of valori keep what an earlier call stored: the last case of
        // DailyTripsByFormatAndRegion still gets potenza=7.50 from the first call. A failed
        // ASSERT_EQ returns from this helper, not from the calling test.
        db::Table t(Lavoro(), QStringLiteral("TRASPORTO"));
        t.open();
        ASSERT_EQ(t.recordCount(), 1);
        progetto_certificato_prova::Imposta(t, valori);
    }
    void Regione(const char *regione)
    {
        // This is the table the writers read through contesto, so the region holds for the
        // following writes of the test until it is set again.
        db::Table &q = contesto->DBISAMTableQUALIFICAZIONE;
        q.first();
        progetto_certificato_prova::Imposta(q, {{"EDIFICIO_REGIONE", QLatin1String(regione)}});
    }
    // A building row of the certificate's tables (plant -1), the year in January.
    static void RigaEdificio(db::Table &t, int ordine, double totale, qint64 voce = -1)
    {
        // The plant argument is fixed at -1, while voce may be a zone's id. Because the whole
        // total falls in January, that month alone must repeat the yearly figures.
        RigaImpianto(t, voce, ordine, -1, totale);
    }
};

TEST_F(FotovoltaicoTrasportoTest, PanelsOfEveryPlantInOneList)
{
    // A second plant with its own panels shows that the list is gathered over the plants and not
    // from the fixture's plant alone.
    const qint64 altro = Aggiungi("EDIFICIO", {{"TIPO", 10}, {"DESCRIZIONEBREVE", QStringLiteral("Impianto condominiale")}});
    db::Table g(Lavoro(), QStringLiteral("GENERATORE"));
    g.open();
    // Imposta writes to the row the cursor is on, so the generator has to be found first.
    ASSERT_TRUE(g.locate(QStringLiteral("IDUNICO"), progetto.fotovoltaico));
    progetto_certificato_prova::Imposta(g, {{"FV_SUPERFICIE", 16.5}, {"INCLINAZIONE", 30}, {"AZIMUT", -45},
                                            {"FV_FATTOREPOTENZA", 0.15}});
    Aggiungi("GENERATORE", {{"TIPOGENERATORE", QStringLiteral("FOTOVOLTAICO")}, {"IDIMPIANTO", altro}, {"ORDINE", 99},
                            {"FV_SUPERFICIE", 8.25}, {"INCLINAZIONE", 15}, {"AZIMUT", 90}, {"FV_FATTOREPOTENZA", 0.06}});
    const xml::Document d = Fotovoltaico(FormatoXML::v5);
    QStringList pannelli;
    for (const xml::Element &p : d.root().child(QStringLiteral("listaPannelli")).children(QStringLiteral("pannelli")))
        pannelli << Valori(p).join(u' ');
    // Azimuth -45 gives orientation 3 and 90 gives 6, that is three codes for 135 degrees, or 45
    // degrees a code. The power factors 0.15 and 0.06 give tipologia 0 and 2.
    EXPECT_EQ(pannelli, (QStringList{
                            "superficiePannelli=16.50 inclinazionePannelli=30 orientamentoPannelli=3 tipologia=0",
                            "superficiePannelli=8.25 inclinazionePannelli=15 orientamentoPannelli=6 tipologia=2",
                        }));
}

TEST_F(FotovoltaicoTrasportoTest, ProductionItsUsesAndTheRestExported)
{
    // 500 produced, 300 used: 60 heating, 40 hot water, 50 ventilation, 70 cooling, 30 lighting,
    // 50 transport
    db::Table &h = contesto->DBISAMTableVERIFICHEMENSILITEMP;
    // An ordine has meaning only together with its table: 250, 98, 99 and 154 are read from the
    // first table, while 26, 7 and 12 belong to the cooling, lighting and transport tables.
    RigaEdificio(h, 250, 500);
    RigaEdificio(h, 98, 60);
    RigaEdificio(h, 99, 40);
    RigaEdificio(h, 154, 50);
    RigaEdificio(contesto->DBISAMTableVERIFICHEMENSILIRFCTEMP, 26, 70);
    RigaEdificio(contesto->DBISAMTableVERIFICHEMENSILIILLTEMP, 7, 30);
    RigaEdificio(contesto->DBISAMTableVERIFICHEMENSILITRATEMP, 12, 50);
    // the production of a plant (-2) and of a generator are not the building's
    RigaImpianto(h, -2, 250, progetto.impianto, 9000);
    // Both foreign rows share ordine 250 with the building's production, so only the other keys
    // tell them apart. The 9000 is large enough to show at once if either were added to the 500.
    RigaImpianto(h, -10 * progetto.fotovoltaico, 250, progetto.impianto, 9000);
    // Format 3 has no energiaUtileT and leaves transport out of the uses: 500 - 250 = 250
    // exported. Formats 4 and 5 subtract it as well: 500 - 300 = 200. The order of the elements
    // differs too, with lighting first in format 3.
    struct Caso {
        FormatoXML formato;
        QStringList anno;
    } casi[] = {
        {FormatoXML::v3, {"energiaUtileL=30.00", "energiaUtileW=40.00", "energiaUtileC=70.00", "energiaProdotta=500.00",
                          "energiaUtileH=60.00", "energiaUtileV=50.00", "energiaEsportata=250.00"}},
        {FormatoXML::v4, {"energiaProdotta=500.00", "energiaUtileH=60.00", "energiaUtileC=70.00", "energiaUtileW=40.00",
                          "energiaUtileV=50.00", "energiaUtileL=30.00", "energiaUtileT=50.00", "energiaEsportata=200.00"}},
        {FormatoXML::v5, {"energiaProdotta=500.00", "energiaUtileH=60.00", "energiaUtileC=70.00", "energiaUtileW=40.00",
                          "energiaUtileV=50.00", "energiaUtileL=30.00", "energiaUtileT=50.00", "energiaEsportata=200.00"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(ProfiloFormato(c.formato).nome.toStdString());
        const xml::Document d = Fotovoltaico(c.formato);
        EXPECT_EQ(Valori(d.root(), QStringLiteral("risultati/valoriAnnuali")), c.anno);
        const QList<xml::Element> mesi = d.root().child(QStringLiteral("risultati")).child(QStringLiteral("valoriMensili"))
                                             .children(QStringLiteral("mese"));
        // Stops the test here when months are missing, since mesi[0] below needs a filled list.
        ASSERT_EQ(mesi.size(), 12);
        // January holds the full yearly amounts, so its element must list the same values in the
        // same order as valoriAnnuali.
        EXPECT_EQ(Valori(mesi[0]), c.anno);
    }

    // uses above the production export nothing
    ASSERT_TRUE(h.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {-1, 98}));
    // The old heating row is removed so that one row remains for the key. The uses become 1000 +
    // 40 + 50 + 70 + 30 + 50 = 1240 against 500 produced, and the difference is held at 0.00
    // instead of going negative.
    h.remove();
    RigaEdificio(h, 98, 1000);
    EXPECT_EQ(Testo(Fotovoltaico(FormatoXML::v5), QStringLiteral("risultati/valoriAnnuali/energiaEsportata")),
              QStringLiteral("0.00"));

    // a zone's own production row holds its share already
    RigaEdificio(h, 250, 125, progetto.zonaUffici);
    // The building's uses still add up to 1240 here; taking them off the zone's 125 would give
    // 0.00, so the full 125.00 shows that they are left out.
    EXPECT_EQ(Testo(Fotovoltaico(FormatoXML::v5, progetto.zonaUffici), QStringLiteral("risultati/valoriAnnuali/energiaEsportata")),
              QStringLiteral("125.00"));
}

TEST_F(FotovoltaicoTrasportoTest, TransportPlantOfFormat5)
{
    Regione("TOSCANA");
    // The second code matters for type 1, where 1 and 4 lead to different results. Type 9 stands
    // for an unknown type: its tipologia element is still written, but empty. Types 4 and 5 have
    // no portata although the row holds 630.
    struct Caso {
        const char *tipo, *tipologia;
        const char *codice;
        bool portata;
    } casi[] = {
        {"1", "1", "1", true}, {"1", "4", "2", true}, {"2", "", "5", true}, {"3", "", "6", true},
        {"4", "", "3", false}, {"5", "", "4", false}, {"9", "", "", true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.tipologia);
        // The same row is rewritten on each pass, so tipologia is set even when empty; otherwise
        // the value of the previous case would remain.
        Ascensore({{"TIPOTRASPORTO", QLatin1String(c.tipo)}, {"TIPOLOGIAIMPIANTO", QLatin1String(c.tipologia)},
                   {"PORTATA", 630.0}, {"NUMEROMEDIOCORSE", 140}, {"CORSAIMPIANTO", 12.6}});
        const xml::Document d = Trasporto(FormatoXML::v5);
        const xml::Element impianto = d.root().child(QStringLiteral("impianto"));
        QStringList attesi{QStringLiteral("tipologia=") + QLatin1String(c.codice)};
        if (c.portata)
            attesi << QStringLiteral("portata=630.00");
        // The height is rounded to the nearest whole number: 12.6 becomes 13 here, and 4.4 becomes
        // 4 in the next test.
        attesi << QStringLiteral("corseGiornaliere=140") << QStringLiteral("dislivello=13");
        EXPECT_EQ(Valori(impianto), attesi);
    }
}

TEST_F(FotovoltaicoTrasportoTest, DailyTripsByFormatAndRegion)
{
    // Zero trips is the case under test. What is written for it depends on format and region,
    // while the rest of the row stays fixed.
    Ascensore({{"TIPOTRASPORTO", QStringLiteral("4")}, {"NUMEROMEDIOCORSE", 0}, {"CORSAIMPIANTO", 4.4},
               {"POTENZAMOTORE", 7.5}});
    // With format 5 the zero becomes 1 for TOSCANA and the element is dropped for PIEMONTE. Format
    // 4 writes 1 for PIEMONTE too, and v4RL does so for LIGURIA. The two variants of format 4 give
    // the power in place of dislivello.
    struct Caso {
        FormatoXML formato;
        const char *regione;
        QStringList valori;
    } casi[] = {
        {FormatoXML::v5, "TOSCANA", {"tipologia=3", "corseGiornaliere=1", "dislivello=4"}},
        {FormatoXML::v5, "PIEMONTE", {"tipologia=3", "dislivello=4"}},
        {FormatoXML::v4, "PIEMONTE",
         {"tipologia=3", "potenza=7.50", "potenzaProQuota=7.50", "corseGiornaliere=1"}},
        {FormatoXML::v4RL, "LIGURIA",
         {"tipologia=3", "potenza=7.50", "potenzaProQuota=7.50", "corseGiornaliere=1"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << ProfiloFormato(c.formato).nome.toStdString() << " " << c.regione);
        // The region must be in the table before Trasporto runs, as the writer looks at it during
        // the call.
        Regione(c.regione);
        EXPECT_EQ(Valori(Trasporto(c.formato).root(), QStringLiteral("impianto")), c.valori);
    }
    // format 3 has no transport plants
    EXPECT_TRUE(Figli(Trasporto(FormatoXML::v3).root()).isEmpty());
    // format 4 with trips
    Ascensore({{"TIPOTRASPORTO", QStringLiteral("1")}, {"TIPOLOGIAIMPIANTO", QStringLiteral("1")}, {"PORTATA", 480.0},
               {"NUMEROMEDIOCORSE", 120}});
    // A count above zero is written as stored. The region is still LIGURIA from the last case of
    // the loop.
    EXPECT_EQ(Valori(Trasporto(FormatoXML::v4).root(), QStringLiteral("impianto")),
              (QStringList{"tipologia=1", "portata=480.00", "potenza=7.50", "potenzaProQuota=7.50", "corseGiornaliere=120"}));
}

} // namespace
