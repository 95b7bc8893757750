// The storage tank of a plant service and the service's auxiliary electricity by subsystem.

#include "certificates/xml/plants/accumulo_ausiliari.h"
#include "../impianto_fixture.h"

namespace {

// Builds a plant in the test project, has the tank builder or the auxiliary electricity builder
// write its part into a small XML document, and compares the resulting texts. Each test first sets
// fields on the row under the shared cursor `edificio` and adds monthly result rows, then calls
// the builder, because the builder reads both when it runs. Field changes stay on the row until
// the test ends, so later cases start from what earlier ones left. Values are compared as text
// with two decimals, so the rounding is checked too.
class AccumuloTest : public ImpiantoTest {
protected:
    // The tank is written as a child of the root `impianto`, so a service without a tank leaves a
    // root with no children, which is what the first test looks for.
    xml::Document Accumulo(const ServizioImpiantoXML &servizio)
    {
        return Parte(FormatoXML::v5, "impianto", [&](ScritturaXML &s, xml::Element e) {
            ScriviAccumulo(s, *contesto, *pratica, e, servizio);
        });
    }
    // Here the root is the part itself: the monthly and annual blocks are its direct children,
    // with no wrapper to step through as there is for the tank.
    xml::Document Ausiliari(const ServizioImpiantoXML &servizio)
    {
        return Parte(FormatoXML::v5, "ausiliariElettrici", [&](ScritturaXML &s, xml::Element e) {
            ScriviAusiliariElettrici(s, *contesto, *pratica, e, servizio);
        });
    }
    static QString Serbatoio(const xml::Document &d, const char *campo)
    {
        return Testo(d, QStringLiteral("accumulo/serbatoio/") + QLatin1String(campo));
    }
};

TEST_F(AccumuloTest, OnlyAServiceWithATankHasOne)
{
    for (const char servizio : {'H', 'W', 'C'}) {
        SCOPED_TRACE(servizio);
        EXPECT_TRUE(Figli(Accumulo(Servizio(servizio)).root()).isEmpty());
    }
    // Only the hot water flag is set, so the still empty heating result shows that each service
    // looks at its own flag and not at a tank of another service.
    Imposta({{"ACCUMULATOREACS", true}});
    EXPECT_TRUE(Figli(Accumulo(Servizio('H')).root()).isEmpty());
    EXPECT_EQ(Figli(Accumulo(Servizio('W')).root()), QStringList{"accumulo"});
}

TEST_F(AccumuloTest, LossCoefficientTemperatureAndVolume)
{
    // A case lists only the fields it changes. The second heating case sets just the insulation to
    // 0 and keeps the surface of 2.0 and conductivity of 0.04 from the first; the third gets its
    // 9.00 from the ACCUMULATORERSCKBOLL set there. Reordering or removing a case can therefore
    // change the ones after it.
    struct Caso {
        char servizio;
        ValoriProva valori;
        // By the same formula hot water gives 3 / 0.06 × 0.03 = 1.50 and cooling 4 / 0.04 × 0.035
        // = 3.50. An insulation thickness of 0 must give 0.00, not a division by zero.
        const char *dispersione, *temperatura, *volume;
    } casi[] = {
        // 2 m² / 0.05 m × 0.04 W/mK
        {'H', {{"ACCUMULATORERSC", true}, {"ACCUMULATORERSCCALCOLATO", true}, {"ACCUMULATORERSCSUPERFICIE", 2.0},
               {"ACCUMULATORERSCISOLANTE", 0.05}, {"ACCUMULATORERSCCONDUTTIVITA", 0.04}, {"ACCUMULATORERSCKBOLL", 9.0},
               {"RSCTEMPERATURACALDA", 60}, {"ACCUMULATOREVOLUME", 300.0}},
         "1.60", "60.00", "300.00"},
        {'H', {{"ACCUMULATORERSCISOLANTE", 0.0}}, "0.00", "60.00", "300.00"},
        {'H', {{"ACCUMULATORERSCCALCOLATO", false}}, "9.00", "60.00", "300.00"},
        {'W', {{"ACCUMULATOREACS", true}, {"ACCUMULATOREACSCALCOLATO", true}, {"ACCUMULATOREACSSUPERFICIE", 3.0},
               {"ACCUMULATOREACSISOLANTE", 0.06}, {"ACCUMULATOREACSCONDUTTIVITA", 0.03}, {"ACSTEMPERATURACALDA", 55},
               {"ACCUMULATOREVOLUMEACS", 200.0}},
         "1.50", "55.00", "200.00"},
        // hot water tests the product: no conductivity, no coefficient
        {'W', {{"ACCUMULATOREACSCONDUTTIVITA", 0.0}}, "0.00", "55.00", "200.00"},
        {'W', {{"ACCUMULATOREACSCALCOLATO", false}, {"ACCUMULATOREACSKBOLL", 2.25}}, "2.25", "55.00", "200.00"},
        // cooling is always computed and has no volume
        {'C', {{"ACCUMULATORERFC", true}, {"ACCUMULATORERFCSUPERFICIE", 4.0}, {"ACCUMULATORERFCISOLANTE", 0.04},
               {"ACCUMULATORERFCCONDUTTIVITA", 0.035}, {"RFC_TMEDIA_ACCUMULO", 7.5}},
         "3.50", "7.50", "0.00"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.servizio << " " << c.dispersione);
        Imposta(c.valori);
        const xml::Document d = Accumulo(Servizio(c.servizio));
        EXPECT_EQ(Serbatoio(d, "dispersioneTermica"), QLatin1String(c.dispersione));
        EXPECT_EQ(Serbatoio(d, "temperaturaMedia"), QLatin1String(c.temperatura));
        EXPECT_EQ(Serbatoio(d, "volume"), QLatin1String(c.volume));
    }
}

TEST_F(AccumuloTest, PlaceOfTheTank)
{
    // A child item of the plant with TIPO 9, as opposed to a zone: a heating tank placed in it
    // must give 2, one in a zone 1, and a key of 0 or one that matches no item 0.
    const qint64 nonServita = Aggiungi("EDIFICIO", {{"TIPO", 9}, {"PADRE", progetto.impianto}});
    Imposta({{"ACCUMULATORERSC", true}, {"ACCUMULATORERFC", true}});
    struct Caso {
        char servizio;
        const char *campo;
        QVariant valore;
        // For cooling the place follows from the temperature around the tank, not from a zone: 20
        // to 26 gives 1 with both ends included, and 19.9 or 26.5 gives 0.
        const char *ubicazione;
    } casi[] = {
        {'H', "ACCUMULO_RSC_ZONA", nonServita, "2"},
        {'H', "ACCUMULO_RSC_ZONA", 999999, "0"},
        {'H', "ACCUMULO_RSC_ZONA", 0, "0"},
        {'H', "ACCUMULO_RSC_ZONA", progetto.zonaAbitazione, "1"},
        {'C', "RFCTEMPERATURAAMBIENTEACC", 26.0, "1"},
        {'C', "RFCTEMPERATURAAMBIENTEACC", 20.0, "1"},
        {'C', "RFCTEMPERATURAAMBIENTEACC", 27.0, "0"},
        {'C', "RFCTEMPERATURAAMBIENTEACC", 26.5, "0"},
        {'C', "RFCTEMPERATURAAMBIENTEACC", 19.9, "0"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.campo << " " << c.valore.toString().toStdString());
        Imposta({{c.campo, c.valore}});
        EXPECT_EQ(Serbatoio(Accumulo(Servizio(c.servizio)), "ubicazione"), QLatin1String(c.ubicazione));
    }
}

TEST_F(AccumuloTest, LossesOfTheTankByService)
{
    // All three tanks exist at once, so a service that picked up another's losses would show a
    // wrong sum.
    Imposta({{"ACCUMULATORERSC", true}, {"ACCUMULATOREACS", true}, {"ACCUMULATORERFC", true}});
    Mensili riscaldamento{}, acs{};
    riscaldamento[0] = 40;
    riscaldamento[11] = 60;
    acs[0] = 5;
    acs[6] = 7;
    // The third argument only fills January when no months are given, so here it has to agree with
    // the array: 40 + 60 = 100, and 5 + 7 = 12 in the next row.
    RigaH(-2, -6, 100, riscaldamento);
    RigaH(-2, -7, 12, acs);
    RigaC(-2, 17, 33);
    struct Caso {
        char servizio;
        // When combined, heating adds the hot water losses month by month: January 40 + 5 = 45,
        // July 0 + 7 = 7, year 100 + 12 = 112. Hot water and cooling keep to their own rows even
        // with the flag set.
        bool combinato;
        const char *gennaio, *luglio, *anno;
    } casi[] = {
        {'H', false, "40.00", "0.00", "100.00"},
        {'H', true, "45.00", "7.00", "112.00"},
        {'W', true, "5.00", "7.00", "12.00"},
        {'C', true, "33.00", "0.00", "33.00"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.servizio << c.combinato);
        const xml::Document d = Accumulo(Servizio(c.servizio, -2, c.combinato));
        const QString perdite = QStringLiteral("accumulo/serbatoio/risultati/perditeAccumulo");
        const QStringList mesi = Testi(d, perdite + QStringLiteral("/valoriMensili"), QStringLiteral("valore"));
        // Stops the test here if the list is short, since the indexing below would run past its
        // end.
        ASSERT_EQ(mesi.size(), 12);
        EXPECT_EQ(mesi[0], QLatin1String(c.gennaio));
        EXPECT_EQ(mesi[6], QLatin1String(c.luglio));
        EXPECT_EQ(Testo(d, perdite + QStringLiteral("/valoreAnnuale")), QLatin1String(c.anno));
    }
    // a zone's hot water reads the zone's rows
    PosizionaSu(progetto.zonaUffici);
    // The tank flag must be set again on the zone, because the service is handed the row the
    // cursor is now on and no longer the plant's.
    Imposta({{"ACCUMULATOREACS", true}});
    // The row carries plant -1, matching the plant key passed to the service below; the plant's
    // own 12 under key -2 must not appear.
    RigaH(progetto.zonaUffici, -7, 8, {}, -1);
    EXPECT_EQ(Testo(Accumulo(Servizio('W', progetto.zonaUffici, false, true, -1)),
                    QStringLiteral("accumulo/serbatoio/risultati/perditeAccumulo/valoreAnnuale")),
              QStringLiteral("8.00"));
}

TEST_F(AccumuloTest, AuxiliariesBySubsystem)
{
    // heating: the plant's two zone links, not another plant's
    for (const qint64 zona : {progetto.zonaAbitazione, progetto.zonaUffici})
        Aggiungi("IMPIANTIPERZONA", {{"IDZONA", zona}, {"IDIMPIANTO", progetto.impianto}});
    // The first zone is now linked to two plants; following this link as well would count that
    // zone twice or bring in the other plant's rows.
    Aggiungi("IMPIANTIPERZONA", {{"IDZONA", progetto.zonaAbitazione}, {"IDIMPIANTO", progetto.impianto + 1000}});
    for (const auto &[zona, totale] : {std::pair{progetto.zonaAbitazione, 100.0}, std::pair{progetto.zonaUffici, 50.0}}) {
        // For each zone, order 20 is the total, -20 the emission part and -21 the generation part:
        // 100, 10 and 20 for the first, 50, 5 and 10 for the second.
        RigaH(zona, 20, totale);
        RigaH(zona, -20, totale / 10);
        RigaH(zona, -21, totale / 5);
        // Same zone and order as the total but another plant, so the 1000 shows up in the result
        // if rows are not also filtered by plant.
        RigaH(zona, 20, 1000, {}, progetto.impianto + 1000);
    }
    // hot water and cooling: the plant's rows
    RigaH(-2, 23, 35);
    // Order 23 is the hot water total and -23 its generation part, leaving 35 - 20 = 15 to
    // distribution. In cooling 22 is the total, -24 emission and -25 generation, leaving 70 - 15 -
    // 25 = 30.
    RigaH(-2, -23, 20);
    RigaC(-2, 22, 70);
    RigaC(-2, -24, 15);
    RigaC(-2, -25, 25);
    struct Caso {
        char servizio;
        QStringList anno;
    } casi[] = {
        // 150 in all: emission 15, generation 30
        {'H', {"generazione=30.00", "uta=0.00", "distribuzione=105.00", "emissione=15.00"}},
        {'W', {"generazione=20.00", "uta=0.00", "distribuzione=15.00", "emissione=0.00"}},
        {'C', {"generazione=25.00", "uta=0.00", "distribuzione=30.00", "emissione=15.00"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.servizio);
        const xml::Document d = Ausiliari(Servizio(c.servizio));
        EXPECT_EQ(Figli(d.root()), (QStringList{"valoriMensili", "valoriAnnuali"}));
        EXPECT_EQ(Valori(d.root(), QStringLiteral("valoriAnnuali")), c.anno);
        const QList<xml::Element> mesi = d.root().child(QStringLiteral("valoriMensili")).children(QStringLiteral("mese"));
        // Guards the fixed indexes 0 and 7 used below.
        ASSERT_EQ(mesi.size(), 12);
        // the rows put the whole year in January
        EXPECT_EQ(Valori(mesi[0]), c.anno);
        // August has no values, so every part is 0.00: the split is made within each month and not
        // spread from the annual figure.
        EXPECT_EQ(Valori(mesi[7]), (QStringList{"generazione=0.00", "uta=0.00", "distribuzione=0.00", "emissione=0.00"}));
    }

    // a zone's heating: only that zone's link; parts above the total leave a negative rest
    db::Table &r = contesto->DBISAMTableVERIFICHEMENSILITEMP;
    // The key includes the plant and the assertion guards the removal, which acts on whatever row
    // the cursor is on. The old row has to go first, or two generation rows would share one key.
    ASSERT_TRUE(r.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), {progetto.zonaUffici, -21, progetto.impianto}));
    r.remove();
    RigaH(progetto.zonaUffici, -21, 90);
    // The office zone alone has a total of 50 and emission of 5, so distribution is 50 - 5 - 90 =
    // -45, written as it is and not raised to zero.
    EXPECT_EQ(Valori(Ausiliari(Servizio('H', progetto.zonaUffici)).root(), QStringLiteral("valoriAnnuali")),
              (QStringList{"generazione=90.00", "uta=0.00", "distribuzione=-45.00", "emissione=5.00"}));
}

} // namespace
