// The service zones of the calculation data: the heated and cooled zones with their envelope,
// emission and control balances, the Emilia-Romagna zone data, the hot-water, ventilated and
// lighting zones, and the lists of the zones per service.

#include "../impianti_zone_fixture.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

class ZoneServizioTest : public ImpiantiZoneTest {
protected:
    xml::Document ZonaH(qint64 zona, FormatoXML formato = FormatoXML::v3)
    {
        return Zona(formato, "zonaH", &ScriviZonaRiscaldamento, zona);
    }
    xml::Document ZonaC(qint64 zona, FormatoXML formato = FormatoXML::v3)
    {
        return Zona(formato, "zonaC", &ScriviZonaRaffrescamento, zona);
    }
    // The values of a month (0 January) or of the year (12) of a block of `risultati`.
    static QStringList Periodo(const xml::Document &d, const char *blocco, int periodo)
    {
        xml::Element b = d.root().child(QStringLiteral("risultati")).child(QLatin1String(blocco));
        return periodo < 12 ? Valori(b.child(QStringLiteral("valoriMensili")).children(QStringLiteral("mese")).value(periodo))
                            : Valori(b, QStringLiteral("valoriAnnuali"));
    }
    static QString Valore(const QStringList &valori, const char *nome)
    {
        for (const QString &v : valori)
            if (v.startsWith(QLatin1String(nome) + u'='))
                return v.section(u'=', 1);
        return QStringLiteral("<assente>");
    }
    // A zone of its own below the building, with the fields given.
    qint64 NuovaZona(ValoriProva valori)
    {
        edificio->locate(QStringLiteral("TIPO"), 0);
        const qint64 radice = edificio->field(QStringLiteral("IDUNICO")).asInteger();
        const qint64 id = Aggiungi("EDIFICIO", {{"TIPO", 1}, {"PADRE", radice}, {"ORDINE", 50},
                                                {"DESCRIZIONEBREVE", QStringLiteral("Zona di prova")}});
        ImpostaNodo(id, valori);
        return id;
    }
};

TEST_F(ZoneServizioTest, HeadAndDescriptorsOfAHeatedZone)
{
    const xml::Document d = ZonaH(progetto.zonaAbitazione);
    EXPECT_EQ(Figli(d.root()), QStringList({"identificativo", "superficieNetta", "volumeNetto", "altezzaNettaMedia",
                                            "emissione", "regolazione", "risultati"}));
    EXPECT_EQ(Valori(d.root(), QStringLiteral("identificativo")),
              QStringList({QStringLiteral("id=EDIFICIO.%1").arg(progetto.zonaAbitazione), "descrizione=Appartamento",
                           "noteSoftware="}));
    EXPECT_EQ(Testo(d, QStringLiteral("altezzaNettaMedia")), QStringLiteral("2.70"));
    EXPECT_EQ(Valori(d.root(), QStringLiteral("emissione")),
              QStringList({"tipoEmettitore=2", "potenzaTermica=6.50", "potenzaElettrica=0.04"}));
    EXPECT_EQ(Valori(d.root(), QStringLiteral("regolazione")), QStringList({"tipoRegolazione=5", "caratteristiche=2"}));
    EXPECT_EQ(Figli(d.root().child(QStringLiteral("risultati"))), QStringList({"involucro", "emissione", "regolazione"}));
    EXPECT_TRUE(scrittura->completa());
}

TEST_F(ZoneServizioTest, SizeAndPlantLinks)
{
    struct Caso {
        double area, volume;
        const char *altezza;
    };
    for (const Caso &c : {Caso{100, 270, "2.70"}, Caso{0, 270, "0"}, Caso{80, 0, "0.00"}}) {
        const qint64 z = NuovaZona({{"SUPERFICIENETTA", c.area}, {"VOLUMENETTO", c.volume}});
        EXPECT_EQ(Testo(ZonaH(z), QStringLiteral("altezzaNettaMedia")), QLatin1String(c.altezza)) << c.area;
        EXPECT_EQ(Testo(ZonaC(z), QStringLiteral("altezzaNettaMedia")), QLatin1String(c.altezza)) << c.area;
    }
    // two plant rows: their powers add up, the emitter and controls are the first's
    const qint64 z = NuovaZona({{"SUPERFICIENETTA", 50.0}});
    for (const auto &[ordine, potenza, emettitore] : {std::tuple{1, 5.0, 3}, std::tuple{2, 7.0, 9}})
        Aggiungi("IMPIANTIPERZONA", {{"IDZONA", z}, {"ORDINE", ordine}, {"POTENZATERMICA_PRG", potenza},
                                     {"ENERGIAEMISSIONE", 30}, {"TIPOEMISSIONE", emettitore},
                                     {"TIPOPRODOTTO", ordine == 1 ? QStringLiteral("On Off") : QStringLiteral("PI o PID")}});
    const xml::Document h = ZonaH(z);
    EXPECT_EQ(Valori(h.root(), QStringLiteral("emissione")),
              QStringList({"tipoEmettitore=11", "potenzaTermica=12.00", "potenzaElettrica=0.06"}));
    EXPECT_EQ(Testo(h, QStringLiteral("regolazione/caratteristiche")), QStringLiteral("0"));
    EXPECT_EQ(Testo(ZonaC(z), QStringLiteral("emissione/potenzaTermica")), QStringLiteral("12.00"));
    // without links: 0 and the codes of empty values
    const xml::Document senza = ZonaH(NuovaZona({}));
    EXPECT_EQ(Valori(senza.root(), QStringLiteral("emissione")),
              QStringList({"tipoEmettitore=", "potenzaTermica=0.00", "potenzaElettrica=0.00"}));
    // a key no zone has is named as missing
    ZonaH(987654);
    EXPECT_EQ(scrittura->mancanti(), QStringList({"Zona 987654: non si trova nell'albero dell'edificio"}));
}

TEST_F(ZoneServizioTest, VentilationCoefficientFromTheDesignTemperature)
{
    const qint64 z = NuovaZona({{"DISPERSIONEVENTILAZIONE", 500.0}});
    struct Caso {
        double temperatura;
        const char *hve;
        bool avviso;
    };
    for (const Caso &c : {Caso{-5, "20.00", false}, Caso{0, "25.00", false}, Caso{20, "0.00", true}}) {
        ImpostaDati({{"TEMPERATURA", c.temperatura}});
        const xml::Document d = ZonaH(z);
        const xml::Element involucro = d.root().child(QStringLiteral("risultati")).child(QStringLiteral("involucro"));
        for (const xml::Element &m : involucro.child(QStringLiteral("valoriMensili")).children(QStringLiteral("mese")))
            EXPECT_EQ(Testo(m, QStringLiteral("HVE")), QLatin1String(c.hve)) << c.temperatura;
        EXPECT_EQ(Testo(involucro, QStringLiteral("valoriAnnuali/HVE")), QLatin1String(c.hve)) << c.temperatura;
        EXPECT_EQ(scrittura->avvisi().size(), c.avviso ? 1 : 0) << c.temperatura;
        if (c.avviso)
            EXPECT_TRUE(scrittura->avvisi().value(0).contains(QStringLiteral("\"Zona di prova\""))) << scrittura->avvisi().value(0).toStdString();
        EXPECT_TRUE(scrittura->completa());
    }
}

TEST_F(ZoneServizioTest, EnvelopeBalanceOfTheZonesRows)
{
    const xml::Document d = ZonaH(progetto.zonaAbitazione);
    const xml::Element involucro = d.root().child(QStringLiteral("risultati")).child(QStringLiteral("involucro"));
    EXPECT_EQ(Testo(involucro, QStringLiteral("capacitaTermica")), QStringLiteral("12800.00"));
    // January: the zone's share 0.68 of each term, 0.21 of its year (its transmission 0.2 of 5498)
    EXPECT_EQ(Valori(involucro.child(QStringLiteral("valoriMensili")).children(QStringLiteral("mese")).value(0)),
              QStringList({"HTR=62.40", "HVE=28.00", "extraFlusso=44.27", "trasmissione=1099.60", "ventilazione=378.42",
                           "apportiSolari=211.34", "apportiInterni=274.18", "apportiInterniLatenti=0.00",
                           "fabbisogno=1056.72"}));
    EXPECT_EQ(Valori(involucro, QStringLiteral("valoriAnnuali")),
              QStringList({"HTR=62.40", "HVE=28.00", "extraFlusso=210.80", "trasmissione=5498.00", "ventilazione=1802.00",
                           "apportiSolari=1006.40", "apportiInterni=1305.60", "apportiInterniLatenti=0.00",
                           "fabbisogno=5032.00"}));
}

TEST_F(ZoneServizioTest, HeatingEmissionAndControlBalances)
{
    const qint64 z = NuovaZona({});
    // January η14 95 on 950; February η14 0; March no output at all
    RigaH(z, 11, 900, {900});
    RigaH(z, 12, 50, {50});
    RigaH(z, 13, 95, {95, 90});
    RigaH(z, 14, 95, {95, 0});
    const xml::Document d = ZonaH(z);
    EXPECT_EQ(Periodo(d, "emissione", 0), QStringList({"fabbisogno=900.00", "energiaInIngresso=950.00", "perdite=50.00",
                                                       "energiaElettrica=0.00", "efficienza=0.95"}));
    EXPECT_EQ(Periodo(d, "regolazione", 0), QStringList({"fabbisogno=950.00", "energiaInIngresso=1000.00",
                                                         "perdite=50.00", "energiaElettrica=0.00", "efficienza=0.95"}));
    // the monthly efficiencies are ratios, like the yearly ones
    EXPECT_EQ(Valore(Periodo(d, "emissione", 1), "efficienza"), QStringLiteral("0.90"));
    EXPECT_EQ(Valore(Periodo(d, "regolazione", 1), "perdite"), QStringLiteral("0.00"));
    EXPECT_EQ(Valore(Periodo(d, "regolazione", 1), "efficienza"), QStringLiteral("0.00"));
    EXPECT_EQ(Periodo(d, "emissione", 12), QStringList({"fabbisogno=900.00", "energiaInIngresso=950.00",
                                                        "perdite=50.00", "energiaElettrica=0.00", "efficienza=0.95"}));
    EXPECT_EQ(Periodo(d, "regolazione", 12), QStringList({"fabbisogno=950.00", "energiaInIngresso=1000.00",
                                                          "perdite=50.00", "energiaElettrica=0.00", "efficienza=0.95"}));
    // a zone without output: 1 for the year in both blocks
    const xml::Document vuota = ZonaH(NuovaZona({}));
    EXPECT_EQ(Valore(Periodo(vuota, "emissione", 12), "efficienza"), QStringLiteral("1.00"));
    EXPECT_EQ(Valore(Periodo(vuota, "regolazione", 12), "efficienza"), QStringLiteral("1.00"));
}

TEST_F(ZoneServizioTest, CoolingZone)
{
    const xml::Document d = ZonaC(progetto.zonaUffici);
    EXPECT_EQ(Figli(d.root()), QStringList({"identificativo", "superficieNetta", "volumeNetto", "altezzaNettaMedia",
                                            "emissione", "regolazione", "risultati"}));
    EXPECT_EQ(Valori(d.root(), QStringLiteral("emissione")),
              QStringList({"tipoEmettitore=6", "potenzaTermica=3.20", "potenzaElettrica=0.12"}));
    EXPECT_EQ(Valori(d.root(), QStringLiteral("regolazione")), QStringList({"tipoRegolazione=2", "caratteristiche=2"}));
    // July: output 1520 · 0.32 · 0.35, emission losses 60 · 0.32 · 0.35, control losses 45 · 0.32 · 0.35
    EXPECT_EQ(Periodo(d, "emissione", 6), QStringList({"fabbisogno=170.24", "energiaInIngresso=176.96", "perdite=6.72",
                                                       "energiaElettrica=0.00", "efficienza=0.96"}));
    EXPECT_EQ(Periodo(d, "regolazione", 6), QStringList({"fabbisogno=176.96", "energiaInIngresso=182.00",
                                                         "perdite=5.04", "energiaElettrica=0.00", "efficienza=0.97"}));
    // a month without output: 0
    EXPECT_EQ(Valore(Periodo(d, "emissione", 0), "efficienza"), QStringLiteral("0.00"));
    EXPECT_EQ(Valore(Periodo(d, "regolazione", 0), "efficienza"), QStringLiteral("0.00"));
    const xml::Document vuota = ZonaC(NuovaZona({}));
    EXPECT_EQ(Valore(Periodo(vuota, "emissione", 12), "efficienza"), QStringLiteral("1.00"));
    EXPECT_EQ(Valore(Periodo(vuota, "regolazione", 12), "efficienza"), QStringLiteral("1.00"));
}

TEST_F(ZoneServizioTest, HeatingDescriptorsWithTheMissingPlantPlaceholder)
{
    AppendiNuovoGeneratore(*pratica, QStringLiteral("Impianto assente"), QStringLiteral("IMPIANTO RISCALDAMENTO ASSENTE"),
                           true, false, false, progetto.impianto);
    pratica->DBISAMTableGENERATORE.setFiltered(false);
    const QStringList conDescrittori = {"identificativo", "superficieNetta", "volumeNetto", "altezzaNettaMedia",
                                        "emissione", "regolazione", "risultati"};
    EXPECT_EQ(Figli(ZonaH(progetto.zonaAbitazione).root()), conDescrittori);
    for (const FormatoXML formato : {FormatoXML::v4, FormatoXML::v5}) {
        const xml::Document d = ZonaH(progetto.zonaAbitazione, formato);
        EXPECT_EQ(Figli(d.root()),
                  QStringList({"identificativo", "superficieNetta", "volumeNetto", "altezzaNettaMedia", "risultati"}));
        EXPECT_EQ(Figli(d.root().child(QStringLiteral("risultati"))), QStringList({"involucro", "emissione", "regolazione"}));
    }
}

TEST_F(ZoneServizioTest, EmiliaRomagnaZoneData)
{
    const qint64 z = NuovaZona({{"TEMPERATURAINTERNA", 20.0}, {"TEMPERATURAINTERNA_RFC", 26.0},
                                {"TIPOVENTILAZIONE", QStringLiteral("2")}, {"TASSORICAMBIOARIA", 0.0}});
    Imposta({{"SIS_DISTRIBUZIONE_SACE", QStringLiteral("3")}});
    // six heating months at 95 %, the others 0
    const Mensili inverno = {95, 95, 95, 0, 0, 0, 0, 0, 0, 95, 95, 95};
    for (int ordine : {13, 14, 17})
        RigaH(z, ordine, 95, inverno);
    RigaH(z, 7, 4200);
    RigaH(z, 21, 5100);
    RigaH(z, 280, 600);
    RigaH(z, 9, 1300);
    EXPECT_EQ(Figli(ZonaH(z).root()).last(), QStringLiteral("risultati"));  // outside Emilia-Romagna

    // in the national files of every format, in Emilia-Romagna too, none of the registry's data
    ImpostaDati({{"REGIONE", QStringLiteral("EMILIA ROMAGNA")}});
    for (const FormatoXML f : {FormatoXML::v3, FormatoXML::v4, FormatoXML::v5})
        EXPECT_EQ(Figli(ZonaH(z, f).root()).last(), QStringLiteral("risultati"));
    fileEmiliaRomagna = true;  // the registry's own file
    const xml::Document d = ZonaH(z);
    const QStringList valori = Valori(d.root());
    const qsizetype inizio = valori.indexOf(QRegularExpression(QStringLiteral("^risultati=")));
    EXPECT_EQ(valori.mid(inizio + 1, 12),
              QStringList({"TemperaturaInternaRegolazioneRiscaldamento=20.00",
                           "TemperaturaInternaRegolazioneRaffrescamento=26.00", "tipologiaVentilazione=1",
                           "PortataVentilazioneEffettiva=0.00",
                           "FabbisognoEnergiaTermicaUtileClimatizzazioneInvernale=4200.00",
                           "FabbisognoGlobaleEnergiaPrimariaRiscaldamento=5700.00",
                           "FabbisognoEnergiaTermicaUtileProduzioneACS=1300.00", "IDTipoSistemaDistribuzione=3",
                           "ETAe=95.00", "ETAr=95.00", "ETAd=95.00", "ETArValoriMensili="}));
    EXPECT_EQ(valori.size(), inizio + 13);  // no air-change rate at 0
    EXPECT_EQ(Valori(d.root(), QStringLiteral("ETArValoriMensili")).value(0), QStringLiteral("valore=95.00"));

    struct Caso {
        const char *ventilazione;
        FormatoXML formato;
        const char *codice;
    };
    for (const Caso &c : {Caso{"1", FormatoXML::v3, "0"}, Caso{"3", FormatoXML::v3, "3"}, Caso{"4", FormatoXML::v3, "<assente>"},
                          Caso{"", FormatoXML::v3, "<assente>"}}) {
        ImpostaNodo(z, {{"TIPOVENTILAZIONE", QLatin1String(c.ventilazione)}, {"TASSORICAMBIOARIA", 0.8}});
        const xml::Document e = ZonaH(z, c.formato);
        EXPECT_EQ(Testo(e, QStringLiteral("tipologiaVentilazione")), QLatin1String(c.codice)) << c.ventilazione;
        EXPECT_EQ(Testo(e, QStringLiteral("TassoRicambioOrarioAria")), QStringLiteral("0.80"));
    }
    // no active month: the means are 0
    const xml::Document senzaMesi = ZonaH(NuovaZona({}));
    EXPECT_EQ(Testo(senzaMesi, QStringLiteral("ETAr")), QStringLiteral("0.00"));
}

TEST_F(ZoneServizioTest, HotWaterZone)
{
    const xml::Document d = Zona(FormatoXML::v3, "zonaW", &ScriviZonaACS, progetto.zonaAbitazione);
    // the mains temperature is the mean of the months' whole-degree temperatures
    EXPECT_EQ(Valori(d.root()).mid(1, 3), QStringList({"fabbisognoGiornaliero=54.75", "temperaturaErogazione=48.00",
                                                       "temperaturaRete=15.17"}));
    EXPECT_EQ(Figli(d.root().child(QStringLiteral("fabbisogno"))), QStringList({"valoriMensili", "valoreAnnuale"}));
    EXPECT_EQ(Testo(d, QStringLiteral("fabbisogno/valoreAnnuale")), QStringLiteral("1720.00"));
}

TEST_F(ZoneServizioTest, VentilatedZoneAndTheAirtightnessClass)
{
    const xml::Document d = Zona(FormatoXML::v3, "zonaV", &ScriviZonaVentilazione, progetto.zonaUffici);
    EXPECT_EQ(Valori(d.root()).mid(1, 8),
              QStringList({"meccanica=1", "portataAriaImmissione=120.00", "temperaturaImmissione=18.00",
                           "portataAriaEstrazione=110.00", "facciateEsposte=1", "permeabilitaInvolucro=1", "n50=4.00",
                           "fabbisogno="}));
    EXPECT_EQ(Testo(d, QStringLiteral("fabbisogno/valoreAnnuale")), QStringLiteral("310.00"));
    EXPECT_EQ(Valori(Zona(FormatoXML::v5, "zonaV", &ScriviZonaVentilazione, progetto.zonaUffici).root(),
                     QStringLiteral("temperaturaImmissione")),
              QStringList(12, "valore=18.00"));

    struct Caso {
        const char *classe;
        bool monofamiliare;
        const char *codice, *n50;
    };
    for (const Caso &c : {Caso{"Bassa", false, "0", "1.00"}, Caso{"BASSA", false, "0", "1.00"}, Caso{"media", true, "1", "7.00"},
                          Caso{"Alta", true, "2", "14.00"}, Caso{"", false, "2", "4.00"}}) {
        ImpostaDati({{"PERMEABILITAALVENTO", QLatin1String(c.classe)}, {"RESIDENZIALEMONOFAMILIARE", c.monofamiliare},
                     {"PIUFACCEALVENTO", false}});
        const xml::Document v = Zona(FormatoXML::v3, "zonaV", &ScriviZonaVentilazione, progetto.zonaUffici);
        EXPECT_EQ(Testo(v, QStringLiteral("permeabilitaInvolucro")), QLatin1String(c.codice)) << c.classe;
        EXPECT_EQ(Testo(v, QStringLiteral("n50")), QLatin1String(c.n50)) << c.classe;
        EXPECT_EQ(Testo(v, QStringLiteral("facciateEsposte")), QStringLiteral("0"));
    }
    ImpostaNodo(progetto.zonaUffici, {{"TIPOVENTILAZIONE", QStringLiteral("1")}});
    EXPECT_EQ(Testo(Zona(FormatoXML::v3, "zonaV", &ScriviZonaVentilazione, progetto.zonaUffici), QStringLiteral("meccanica")),
              QStringLiteral("0"));
}

TEST_F(ZoneServizioTest, LightingZoneWeighsTheIlluminancesByTheRoomsAreas)
{
    const qint64 z = NuovaZona({{"SUPERFICIENETTA", 40.0}});
    const auto vano = [&](double area, double potenza, int lux) {
        const qint64 v = Aggiungi("EDIFICIO", {{"TIPO", 2}, {"PADRE", z}, {"SUPERFICIENETTA", area}});
        Aggiungi("ILLUMINAZIONE", {{"IDVANO", v}, {"POTENZAAPPARECCHI", potenza}, {"ILLUMINAMENTOMANTENUTO", lux}});
        return v;
    };
    const qint64 primo = vano(10, 400.25, 300);
    vano(30, 850.25, 500);
    Aggiungi("EDIFICIO", {{"TIPO", 2}, {"PADRE", z}, {"SUPERFICIENETTA", 60.0}});  // without lighting
    // a second row of the first room is not read
    Aggiungi("ILLUMINAZIONE", {{"IDVANO", primo}, {"POTENZAAPPARECCHI", 999.0}, {"ILLUMINAMENTOMANTENUTO", 2000}});
    RigaMensileProva(contesto->DBISAMTableVERIFICHEMENSILIILLTEMP, z, 1, {}, 812.345);
    const QLocale precedente;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const xml::Document d = Zona(FormatoXML::v3, "zonaL", &ScriviZonaIlluminazione, z);
    QLocale::setDefault(precedente);
    // (300 · 10 + 500 · 30) / 40 = 450
    EXPECT_EQ(Valori(d.root()).mid(1),
              QStringList({"tipoLampada=Lampade da 1250.5 Watt totali", "lux=450", "fabbisogno=812.35"}));

    // rooms without area: the plain mean; truncated
    const qint64 senzaArea = NuovaZona({});
    for (const int lux : {300, 501}) {
        const qint64 v = Aggiungi("EDIFICIO", {{"TIPO", 2}, {"PADRE", senzaArea}});
        Aggiungi("ILLUMINAZIONE", {{"IDVANO", v}, {"POTENZAAPPARECCHI", 100.0}, {"ILLUMINAMENTOMANTENUTO", lux}});
    }
    EXPECT_EQ(Testo(Zona(FormatoXML::v3, "zonaL", &ScriviZonaIlluminazione, senzaArea), QStringLiteral("lux")),
              QStringLiteral("400"));
    const xml::Document buia = Zona(FormatoXML::v3, "zonaL", &ScriviZonaIlluminazione, NuovaZona({}));
    EXPECT_EQ(Valori(buia.root()).mid(1, 2), QStringList({"tipoLampada=Lampade da 0 Watt totali", "lux=0"}));
}

TEST_F(ZoneServizioTest, TheZoneListsPerService)
{
    const auto zone = [&](FormatoXML formato) {
        return Scrivi(formato, "zone", [&](ScritturaXML &s, xml::Element e) { ScriviZoneServizi(s, *contesto, *pratica, e); });
    };
    const auto elenco = [](const xml::Document &d) {
        QStringList righe;
        for (const xml::Element &lista : d.root().children()) {
            QStringList voci;
            for (const xml::Element &z : lista.children())
                voci << z.name() + u':' + Testo(z, QStringLiteral("identificativo/descrizione"));
            righe << lista.name() + u'=' + voci.join(u',');
        }
        return righe;
    };
    // cooling zone by zone: the office only
    EXPECT_EQ(elenco(zone(FormatoXML::v3)),
              QStringList({"zoneHeating=zonaH:Appartamento,zonaH:Ufficio", "zoneCooling=zonaC:Ufficio",
                           "zoneWater=zonaW:Appartamento", "zoneVentilation=zonaV:Ufficio", "zoneLithing=zonaL:Ufficio"}));
    EXPECT_EQ(elenco(zone(FormatoXML::v4)).last(), QStringLiteral("zoneLithing=zonaL:Ufficio"));
    EXPECT_EQ(elenco(zone(FormatoXML::v5)).last(), QStringLiteral("zoneLighting=zonaL:Ufficio"));
    // cooling generated centrally: every zone; otherwise none
    ImpostaNodo(progetto.impianto, {{"TIPOGENERAZIONERFC", 2}});
    EXPECT_EQ(elenco(zone(FormatoXML::v3)).value(1), QStringLiteral("zoneCooling=zonaC:Appartamento,zonaC:Ufficio"));
    ImpostaNodo(progetto.impianto, {{"TIPOGENERAZIONERFC", 1}});
    EXPECT_EQ(elenco(zone(FormatoXML::v3)).value(1), QStringLiteral("zoneCooling="));
}

} // namespace
