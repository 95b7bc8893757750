// The air-handling unit of a heating plant and the solar thermal field of a plant service.

#include "certificates/xml/plants/uta_solare.h"
#include "../impianto_fixture.h"

namespace {

class UtaSolareTest : public ImpiantoTest {
protected:
    xml::Document UTA(const ServizioImpiantoXML &servizio)
    {
        return Parte(FormatoXML::v5, "impianto", [&](ScritturaXML &s, xml::Element e) { ScriviUTA(s, *contesto, e, servizio); });
    }
    xml::Document Solare(const ServizioImpiantoXML &servizio, FormatoXML formato = FormatoXML::v5)
    {
        return Parte(formato, "impianto", [&](ScritturaXML &s, xml::Element e) {
            ScriviSolareTermico(s, *contesto, *pratica, e, servizio);
        });
    }
    // A solar thermal generator of the plant (or of `impianto`) with the fields given.
    qint64 Collettore(bool rsc, bool acs, ValoriProva valori, qint64 impianto = 0)
    {
        const qint64 id = Aggiungi("GENERATORE", {{"TIPOGENERATORE", QStringLiteral("SOLARE TERMICO")},
                                                  {"SERVIZIO_RSC", rsc}, {"SERVIZIO_ACS", acs},
                                                  {"IDIMPIANTO", impianto ? impianto : progetto.impianto},
                                                  {"ORDINE", 100 + int(++collettori)}});
        db::Table g(Lavoro(), QStringLiteral("GENERATORE"));
        g.open();
        EXPECT_TRUE(g.locate(QStringLiteral("IDUNICO"), id));
        progetto_certificato_prova::Imposta(g, valori);
        return id;
    }
    int collettori = 0;
};

TEST_F(UtaSolareTest, AirHandlingUnit)
{
    Imposta({{"RSC_UTA", true}});
    EXPECT_TRUE(Figli(UTA(Servizio('H')).root()).isEmpty());
    Imposta({{"DIST_ARIA_PRESENTE", true}, {"RSC_UTA_ETA_NOM_RECUPERATORE", 0.72}});
    const QString unita = QStringLiteral("UTA/unitaTrattamentoAria");
    struct Caso {
        bool recupero;
        int umidificazione;
        QStringList valori;
    } casi[] = {
        {false, 1, {"descrizione=UTA", "recuperatore=0", "efficienzaRecuperatore=0.00", "umidificatore=0", "deumidificatore=0"}},
        {true, 2, {"descrizione=UTA", "recuperatore=1", "efficienzaRecuperatore=0.72", "umidificatore=1", "deumidificatore=0"}},
        {true, 3, {"descrizione=UTA", "recuperatore=1", "efficienzaRecuperatore=0.72", "umidificatore=1", "deumidificatore=0"}},
        {false, 0, {"descrizione=UTA", "recuperatore=0", "efficienzaRecuperatore=0.00", "umidificatore=1", "deumidificatore=0"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.recupero << c.umidificazione);
        Imposta({{"RSC_UTA_CONRECUPERO", c.recupero}, {"HUM_TIPOUMIDIFCAZIONE", c.umidificazione}});
        EXPECT_EQ(Valori(UTA(Servizio('H')).root(), unita).mid(0, 5), c.valori);
    }
    Mensili batteria{};
    batteria[0] = 300;
    batteria[1] = 200;
    RigaH(-2, 71, 500, batteria);
    RigaH(-2, 150, 80);
    const xml::Document d = UTA(Servizio('H'));
    EXPECT_EQ(Valori(d.root(), unita + QStringLiteral("/risultati/valoriAnnuali")),
              (QStringList{"fabbisogno=500.00", "energiaElettrica=80.00"}));
    const QStringList mesi = InOgniMese(d, unita + QStringLiteral("/risultati/valoriMensili"), QStringLiteral("fabbisogno"));
    EXPECT_EQ(mesi.mid(0, 3), (QStringList{"300.00", "200.00", "0.00"}));
}

TEST_F(UtaSolareTest, CollectorsServingTheService)
{
    const qint64 soloRsc = Collettore(true, false, {{"ST_SUPERFICIE", 1.0}, {"METODO_SOLARE", 2}});
    const qint64 soloAcs = Collettore(false, true, {{"ST_SUPERFICIE", 2.0}, {"METODO_SOLARE", 2}});
    Collettore(true, true, {{"ST_SUPERFICIE", 40.0}, {"METODO_SOLARE", 2}}, progetto.impianto + 1000);
    Q_UNUSED(soloRsc);
    Q_UNUSED(soloAcs);
    struct Caso {
        char servizio;
        bool combinato;
        qint64 impianto;
        const char *superficie;
    } casi[] = {
        {'H', false, 0, "1.00"},
        {'H', true, 0, "3.00"},
        {'W', false, 0, "2.00"},
        // a plant key below 0 takes the collectors of every plant
        {'W', false, -1, "42.00"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.servizio << c.combinato << c.impianto);
        EXPECT_EQ(Testo(Solare(Servizio(c.servizio, -2, c.combinato, false, c.impianto)),
                        QStringLiteral("solareTermico/superficieCollettori")),
                  QLatin1String(c.superficie));
    }
    // a plant without collectors for the service, and a service without solar heat
    EXPECT_TRUE(Figli(Solare(Servizio('W', -2, false, false, progetto.impianto + 2000)).root()).isEmpty());
    EXPECT_TRUE(Figli(Solare(Servizio('C')).root()).isEmpty());
}

TEST_F(UtaSolareTest, CollectorDataFromTheFirstGenerator)
{
    struct Caso {
        ValoriProva primo;
        const char *tipo, *circolazione, *volume;
    } casi[] = {
        {{{"METODO_SOLARE", 2}, {"ST_TIPOCOLLETTORE", 3}, {"ST_TIPOCIRCOLAZIONE", 2}, {"ST_VOLUMEACCUMULO", 299.9}}, "2", "1", "299"},
        {{{"ST_TIPOCOLLETTORE", 0}, {"ST_TIPOCIRCOLAZIONE", 1}, {"ST_VOLUMEACCUMULO", 300.9}}, "4", "0", "300"},
        // method A: "4" whatever the kind
        {{{"METODO_SOLARE", 1}, {"ST_TIPOCOLLETTORE", 2}}, "4", "0", "300"},
    };
    const qint64 primo = Collettore(true, true, {{"INCLINAZIONE", 30}, {"AZIMUT", 0}, {"ST_SUPERFICIE", 3.0}});
    // two method-B collectors of 4 and 6 m² after it
    Collettore(true, false, {{"METODO_SOLARE", 2}, {"ST_SUPERFICIE", 4.0}, {"ST_TIPOCOLLETTORE", 1}});
    Collettore(false, true, {{"METODO_SOLARE", 2}, {"ST_SUPERFICIE", 6.0}});
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        db::Table g(Lavoro(), QStringLiteral("GENERATORE"));
        g.open();
        ASSERT_TRUE(g.locate(QStringLiteral("IDUNICO"), primo));
        progetto_certificato_prova::Imposta(g, c.primo);
        const xml::Document d = Solare(Servizio('H', -2, true));
        const bool metodoB = g.field(QStringLiteral("METODO_SOLARE")).asInteger() == 2;
        EXPECT_EQ(Valori(d.root(), QStringLiteral("solareTermico")).mid(0, 6),
                  (QStringList{QStringLiteral("tipoCollettori=") + QLatin1String(c.tipo),
                               QStringLiteral("superficieCollettori=") + (metodoB ? QStringLiteral("13.00") : QStringLiteral("10.00")),
                               "inclinazioneCollettori=30.00", "orientamentoCollettori=4",
                               QStringLiteral("circolazione=") + QLatin1String(c.circolazione),
                               QStringLiteral("volumeAccumulo=") + QLatin1String(c.volume)}));
    }
}

TEST_F(UtaSolareTest, ProducedUsefulAndExtraEnergy)
{
    const qint64 a = Collettore(true, true, {{"METODO_SOLARE", 2}});
    const qint64 b = Collettore(true, true, {{"METODO_SOLARE", 2}});
    // producible heat of each generator for heating (-8) and hot water (-9), per month
    Mensili pa{}, pb{};
    pa[0] = 60;
    pb[0] = 40;
    pa[5] = 50;
    RigaH(-10 * a, -8, 100, pa, -1);
    RigaH(-10 * b, -8, 50, pb, -1);
    RigaH(-10 * a, -9, 40, {}, -1);
    RigaH(-10 * b, -9, 10, {}, -1);
    Mensili utileH{}, utileW{};
    utileH[0] = 30;
    utileW[0] = 50;
    utileH[5] = 30;
    utileW[5] = 50;
    RigaH(-2, 218, 60, utileH);
    RigaH(-2, 222, 100, utileW);
    const xml::Document d = Solare(Servizio('H', -2, true));
    // January: 60 + 40 + 40 + 10 produced, 30 + 50 used; June: 50 produced, 80 used
    const QList<xml::Element> mesi = d.root().child(QStringLiteral("solareTermico")).child(QStringLiteral("risultati"))
                                         .child(QStringLiteral("valoriMensili")).children(QStringLiteral("mese"));
    ASSERT_EQ(mesi.size(), 12);
    EXPECT_EQ(Valori(mesi[0]), (QStringList{"energiaProdotta=150.00", "energiaUtileH=30.00", "energiaUtileW=50.00",
                                            "energiaExtra=70.00"}));
    EXPECT_EQ(Valori(mesi[5]), (QStringList{"energiaProdotta=50.00", "energiaUtileH=30.00", "energiaUtileW=50.00",
                                            "energiaExtra=0.00"}));
    // the year from the totals: 100 + 50 + 40 + 10
    EXPECT_EQ(Valori(d.root(), QStringLiteral("solareTermico/risultati/valoriAnnuali")),
              (QStringList{"energiaProdotta=200.00", "energiaUtileH=60.00", "energiaUtileW=100.00", "energiaExtra=40.00"}));
}

TEST_F(UtaSolareTest, ExtraEnergyOfAMonth)
{
    const qint64 a = Collettore(false, true, {{"METODO_SOLARE", 2}});
    struct Caso {
        double prodotta, utileH, utileW;
        const char *extra;
    } casi[] = {{100, 30, 50, "20.00"}, {100, 0, 100, "0.00"}, {100, 60, 50, "0.00"}, {0, 0, 0, "0.00"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.extra);
        for (db::Table *t : {&contesto->DBISAMTableVERIFICHEMENSILITEMP}) {
            for (t->first(); !t->eof();)
                if (const int o = int(t->field(QStringLiteral("ORDINE")).asInteger()); o == -9 || o == 218 || o == 222)
                    t->remove();
                else
                    t->next();
        }
        RigaH(-10 * a, -9, c.prodotta, {}, -1);
        RigaH(-2, 218, c.utileH);
        RigaH(-2, 222, c.utileW);
        EXPECT_EQ(Testo(Solare(Servizio('W')), QStringLiteral("solareTermico/risultati/valoriAnnuali/energiaExtra")),
                  QLatin1String(c.extra));
    }
}

} // namespace
