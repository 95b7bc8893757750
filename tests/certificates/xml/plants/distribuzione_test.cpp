// The distribution circuits of a plant service: where the efficiency comes from, the pipes and
// ducts listed, the mean water and air temperatures, the circuits' balances and efficiencies, and
// that the project's ducts are left as they were.

#include "certificates/xml/plants/distribuzione.h"
#include "../impianto_fixture.h"

#include <numbers>

namespace {

class DistribuzioneTest : public ImpiantoTest {
protected:
    // The plant's `distribuzione` as a document of its own; one without a root when the writer
    // left it out.
    xml::Document Distribuzione(const ServizioImpiantoXML &servizio, FormatoXML formato = FormatoXML::v5)
    {
        const xml::Document impianto = Parte(formato, "impianto", [&](ScritturaXML &s, xml::Element e) {
            ScriviDistribuzione(s, *contesto, *pratica, e, servizio);
        });
        const QByteArray testo = impianto.toBytes();
        const QByteArray chiusura("</distribuzione>");
        const qsizetype inizio = testo.indexOf("<distribuzione>"), fine = testo.lastIndexOf(chiusura);
        if (inizio < 0 || fine < inizio)
            return xml::Document();
        return xml::Document::parse(testo.mid(inizio, fine + chiusura.size() - inizio));
    }
    // The names of the circuits written.
    static QStringList Circuiti(const xml::Document &d)
    {
        QStringList nomi;
        for (const xml::Element &c : d.root().children(QStringLiteral("circuito")))
            nomi << Figli(c);
        return nomi;
    }
    // A duct of the plant.
    qint64 Condotta(ValoriProva valori) { return Aggiungi("CONDOTTEARIA", valori); }
};

TEST_F(DistribuzioneTest, SourceOfTheEfficiencyAndThePipesListed)
{
    // a pipe of another kind (hot water) and one of another plant never count
    Tubazione(2, {{"TRASMITTANZA", 0.3}, {"LUNGHEZZA", 10.0}});
    Tubazione(1, {{"TRASMITTANZA", 0.3}, {"LUNGHEZZA", 10.0}}, progetto.impianto + 1000);
    struct Caso {
        int metodo;
        bool tubazione;  // a pipe of the heating circuit of the plant
        const char *fonte;
        bool lista;
    } casi[] = {
        {1, false, "0", false},
        {2, true, "1", false},
        {1, true, "0", true},
        {0, true, "1", false},
    };
    // the circuit designed at 80/60 °C, for the efficiency declared or tabulated
    Imposta({{"ETAD_DELTATPROGETTO", 50.0}});
    qint64 tubazione = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.metodo << " " << c.tubazione);
        Imposta({{"METODO_ETAD", c.metodo}});
        if (c.tubazione && !tubazione)
            // a pipe with a need of 0 in every month: the mean water temperature is the room's
            tubazione = Tubazione(1, {{"TRASMITTANZA", 0.25}, {"LUNGHEZZA", 12.5}, {"TMANDATAPRG", 70.0},
                                      {"TRITORNOPRG", 50.0}, {"ESPONENTETERMINALI", 1.3}});
        if (c.tubazione)
            Aggiungi("IMPIANTIPERZONA", {{"IDZONA", progetto.zonaAbitazione}, {"IDIMPIANTO", progetto.impianto},
                                         {"RSC", true}, {"TIPOEMISSIONE", 4}, {"POTENZATERMICA_PRG", 5.0}});
        const xml::Document d = Distribuzione(Servizio('H'));
        const QString idraulico = QStringLiteral("circuito/circuitoIdraulico");
        EXPECT_EQ(Testo(d, idraulico + QStringLiteral("/fonteRendimento")), QLatin1String(c.fonte));
        EXPECT_EQ(Testi(d, idraulico + QStringLiteral("/listaTubazioni"), QStringLiteral("tubazione")).size(),
                  c.lista ? 1 : 0);
        const QStringList temperature = Testi(d, idraulico + QStringLiteral("/temperaturaMediaFluido"), QStringLiteral("valore"));
        if (c.metodo == 1 && !c.lista) {
            // a distribution calculated on no pipe has no water temperature: named, never 0 °C
            EXPECT_TRUE(temperature.isEmpty());
            EXPECT_EQ(scrittura->mancanti(),
                      QStringList(QStringLiteral("la temperatura media dell'acqua del circuito di riscaldamento "
                                                 "dell'impianto \"Impianto\": si calcola dalle tubazioni del circuito "
                                                 "con le loro temperature di progetto (Impianti | Distribuzione, "
                                                 "rendimento di distribuzione calcolato)")));
        } else {
            // with a need of 0 in every month the water is at the room's temperature
            EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
            EXPECT_EQ(temperature, Dodici("20.00"));
        }
    }
}

// A declared or tabulated distribution efficiency has no pipes to give the water's temperature:
// the circuit's design difference between water and room (80/60 °C: 50 K) at the month's part
// load, 20 + 50 · (Pm / Pd)^(1/n), n = 1.3 of radiators and Pd = 4 kW. January's 744 kWh over 744
// hours and April's 360 kWh over the 15 days of the season in it (360 hours, not the month's
// 720) are both 1 kW: 20 + 50 · 0.25^(1/1.3) = 37.21. Fan coils alone are designed at their
// kind's 45 °C; without either the export names the design difference.
TEST_F(DistribuzioneTest, DeclaredEfficiencyMeanWaterTemperatureFromTheDesign)
{
    Mensili fabbisogno{};
    fabbisogno[0] = 744;
    fabbisogno[3] = 360;
    RigaH(-2, 15, 1104, fabbisogno);
    struct Caso {
        const char *nome;
        int metodo, emettitori;
        double differenza;
        const char *gennaio, *aprile;  // nullptr: missing
    } casi[] = {
        {"declared, radiators at 80/60", 2, 4, 50, "37.21", "37.21"},
        {"tabulated, radiators at 80/60", 0, 6, 50, "37.21", "37.21"},
        // 20 + 25 · 0.25 with n = 1
        {"declared, fan coils at 45 °C", 2, 2, 0, "26.25", "26.25"},
        {"declared, radiators without a design difference", 2, 4, 0, nullptr, nullptr},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        {
            db::Table legami(Lavoro(), QStringLiteral("IMPIANTIPERZONA"));
            legami.open();
            while (!legami.eof())
                legami.remove();
        }
        Aggiungi("IMPIANTIPERZONA", {{"IDZONA", progetto.zonaAbitazione}, {"IDIMPIANTO", progetto.impianto},
                                     {"RSC", true}, {"TIPOEMISSIONE", c.emettitori}, {"POTENZATERMICA_PRG", 4.0}});
        Imposta({{"METODO_ETAD", c.metodo}, {"ETAD_DELTATPROGETTO", c.differenza}});
        const xml::Document d = Distribuzione(Servizio('H'));
        const QStringList t =
            Testi(d, QStringLiteral("circuito/circuitoIdraulico/temperaturaMediaFluido"), QStringLiteral("valore"));
        if (!c.gennaio) {
            EXPECT_TRUE(t.isEmpty());
            EXPECT_EQ(scrittura->mancanti(),
                      QStringList(QStringLiteral("la differenza di temperatura di progetto tra il fluido e l'ambiente "
                                                 "del circuito di riscaldamento dell'impianto \"Impianto\", da cui la "
                                                 "sua temperatura media (Impianti | Distribuzione, Delta temperatura "
                                                 "tubazione-ambiente, UNI/TS 11300-2 prospetto 24)")));
            continue;
        }
        EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
        ASSERT_EQ(t.size(), 12);
        EXPECT_EQ(t[0], QLatin1String(c.gennaio));
        EXPECT_EQ(t[3], QLatin1String(c.aprile));
        EXPECT_EQ(t[6], QStringLiteral("20.00"));  // no heat in July: the room's temperature
    }
    // radiators of 3 kW and panels of 1 kW: the exponent weighted by power, (3 · 1.3 + 1 · 1.1) / 4
    // = 1.25; January 20 + 50 · 0.25^(1/1.25) = 36.49
    {
        db::Table legami(Lavoro(), QStringLiteral("IMPIANTIPERZONA"));
        legami.open();
        while (!legami.eof())
            legami.remove();
    }
    Aggiungi("IMPIANTIPERZONA", {{"IDZONA", progetto.zonaAbitazione}, {"IDIMPIANTO", progetto.impianto},
                                 {"RSC", true}, {"TIPOEMISSIONE", 7}, {"POTENZATERMICA_PRG", 3.0}});
    Aggiungi("IMPIANTIPERZONA", {{"IDZONA", progetto.zonaUffici}, {"IDIMPIANTO", progetto.impianto},
                                 {"RSC", true}, {"TIPOEMISSIONE", 9}, {"POTENZATERMICA_PRG", 1.0}});
    Imposta({{"METODO_ETAD", 2}, {"ETAD_DELTATPROGETTO", 50.0}});
    EXPECT_EQ(Testi(Distribuzione(Servizio('H')), QStringLiteral("circuito/circuitoIdraulico/temperaturaMediaFluido"),
                    QStringLiteral("valore"))
                  .value(0),
              QStringLiteral("36.49"));

    // in cooling the tables' chilled-water network gives no water temperature: named; without a
    // network of water there is none to give
    Imposta({{"METODO_ETAD", 2}, {"RFC_QLD_APPENDICEA", false}, {"TIPOQLDWRFC", 2}});
    Distribuzione(Servizio('C', -1));
    EXPECT_EQ(scrittura->mancanti().filter(QStringLiteral("circuito di raffrescamento")).size(), 1)
        << scrittura->messaggioMancanti().toStdString();
}

// Direct expansion (no network of chilled water): no water whose temperature the file could give.
// The schema's note on `distribuzione` ("NON valorizzare se ... espansione diretta") leaves the
// water circuit out, and the whole distribution without an air circuit, where the schema lets
// it (v5.0.0, and 4.00 as 5.00); v2.0.0 wants a circuit in every distribution, so 3.00 keeps the
// water circuit of a service that has no other, with twelve 0.
TEST_F(DistribuzioneTest, DirectExpansionHasNoWaterCircuit)
{
    Imposta({{"METODO_ETAD", 2}, {"RFC_QLD_APPENDICEA", false}, {"TIPOQLDWRFC", 1}});
    for (const FormatoXML formato : {FormatoXML::v4, FormatoXML::v5}) {
        EXPECT_FALSE(Distribuzione(Servizio('C', -1), formato).root()) << int(formato);
        EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
    }
    const xml::Document v3 = Distribuzione(Servizio('C', -1), FormatoXML::v3);
    EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
    EXPECT_EQ(Circuiti(v3), QStringList{QStringLiteral("circuitoIdraulico")});
    EXPECT_EQ(Testi(v3, QStringLiteral("circuito/circuitoIdraulico/temperaturaMediaFluido"), QStringLiteral("valore")),
              Dodici("0.00"));

    // with an air-handling unit's air distribution the air circuit stays, alone, in every format
    Imposta({{"DIST_ARIA_PRESENTE", true}, {"RFC_UTA", true}});
    for (const FormatoXML formato : {FormatoXML::v3, FormatoXML::v4, FormatoXML::v5})
        EXPECT_EQ(Circuiti(Distribuzione(Servizio('C', -1), formato)), QStringList{QStringLiteral("circuitoAeraulico")})
            << int(formato);

    // a chilled-water network keeps its water circuit
    Imposta({{"TIPOQLDWRFC", 2}, {"DIST_ARIA_PRESENTE", false}});
    EXPECT_EQ(Circuiti(Distribuzione(Servizio('C', -1))), QStringList{QStringLiteral("circuitoIdraulico")});
}

TEST_F(DistribuzioneTest, PipesAndTheirMeanWaterTemperatureInCooling)
{
    Imposta({{"METODO_ETAD", 1}, {"RFC_QLD_APPENDICEA", true}});
    // in cooling the mean of flow and return: 40 and 50
    Tubazione(1, {{"RETEUTENZA", true}, {"TRASMITTANZA", 0.214}, {"LUNGHEZZA", 8.4}, {"SPESSORE3", 0.02},
                  {"TMANDATAPRG_RFC", 35.0}, {"TRITORNOPRG_RFC", 45.0}, {"TEMPERATURARFC_LUG", 27.5},
                  {"TEMPERATURA_LUG", 99.0}});
    Tubazione(1, {{"TRASMITTANZA", 0.3}, {"LUNGHEZZA", 3.0}, {"TMANDATAPRG_RFC", 45.0}, {"TRITORNOPRG_RFC", 55.0}});
    const xml::Document d = Distribuzione(Servizio('C', -1));
    const QString idraulico = QStringLiteral("circuito/circuitoIdraulico");
    EXPECT_EQ(Testo(d, idraulico + QStringLiteral("/descrizione")), QStringLiteral("Distribuzione ad acqua per raffrescamento"));
    EXPECT_EQ(Testi(d, idraulico + QStringLiteral("/temperaturaMediaFluido"), QStringLiteral("valore")), Dodici("45.00"));
    const QList<xml::Element> tubi = d.root().child(QStringLiteral("circuito")).child(QStringLiteral("circuitoIdraulico"))
                                         .child(QStringLiteral("listaTubazioni")).children(QStringLiteral("tubazione"));
    ASSERT_EQ(tubi.size(), 2);
    EXPECT_EQ(Valori(tubi[0]).mid(0, 4), (QStringList{"tipo=2", "trasmittanza=0.21", "presenzaIsolamento=1", "lunghezza=8.40"}));
    EXPECT_EQ(Valori(tubi[1]).mid(0, 4), (QStringList{"tipo=0", "trasmittanza=0.30", "presenzaIsolamento=0", "lunghezza=3.00"}));
    // the cooling temperatures around the pipe
    EXPECT_EQ(Testi(d, idraulico + QStringLiteral("/listaTubazioni/tubazione/temperatureUbicazione"),
                    QStringLiteral("valore"))
                  .value(6),
              QStringLiteral("27.50"));

    // cooling without the pipes' method of appendix A has no pipes: a network of the tables
    Imposta({{"RFC_QLD_APPENDICEA", false}, {"TIPOQLDWRFC", 2}});
    EXPECT_EQ(Testo(Distribuzione(Servizio('C', -1)), idraulico + QStringLiteral("/fonteRendimento")), QStringLiteral("1"));
}

TEST_F(DistribuzioneTest, HeatingMeanWaterTemperatureAtPartLoad)
{
    // 20 + ((70 + 50) / 2 − 20) · (Pm / Pd)^(1/n) with n = 1 and Pd = 4 kW: January's need of
    // 744 kWh is 1 kW over its 744 hours, 30 °C; February's 1344 kWh over 672 hours 2 kW, 40 °C
    Imposta({{"METODO_ETAD", 1}});
    Tubazione(1, {{"TMANDATAPRG", 70.0}, {"TRITORNOPRG", 50.0}, {"ESPONENTETERMINALI", 1.0}});
    Aggiungi("IMPIANTIPERZONA", {{"IDZONA", progetto.zonaAbitazione}, {"IDIMPIANTO", progetto.impianto},
                                 {"POTENZATERMICA_PRG", 4.0}});
    Mensili fabbisogno{};
    fabbisogno[0] = 744;
    fabbisogno[1] = 1344;
    RigaH(-2, 15, 2088, fabbisogno);
    const xml::Document d = Distribuzione(Servizio('H'));
    EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
    const QStringList t = Testi(d, QStringLiteral("circuito/circuitoIdraulico/temperaturaMediaFluido"), QStringLiteral("valore"));
    EXPECT_EQ(t.mid(0, 3), (QStringList{"30.00", "40.00", "20.00"}));

    // without the emitters' design power the temperature cannot be computed: the export stops
    {
        db::Table legami(Lavoro(), QStringLiteral("IMPIANTIPERZONA"));
        legami.open();
        while (!legami.eof())
            legami.remove();
    }
    Distribuzione(Servizio('H'));
    ASSERT_FALSE(scrittura->completa());
    EXPECT_TRUE(scrittura->messaggioMancanti().contains(QStringLiteral("Potenza termica di progetto dei terminali")))
        << scrittura->messaggioMancanti().toStdString();
}

TEST_F(DistribuzioneTest, EfficiencyOfEachCircuit)
{
    Imposta({{"DIST_ARIA_PRESENTE", true}});
    // the water circuit of heating: the plant's rows; a summer month without input
    Mensili ingresso{}, perdite{};
    ingresso[0] = 1000;
    perdite[0] = 100;
    RigaH(-2, 18, 1000, ingresso);
    RigaH(-2, 16, 100, perdite);
    Mensili fabbisogno{};
    fabbisogno[0] = 900;
    RigaH(-2, 15, 900, fabbisogno);
    // a month without the service has 0 in every circuit and every format, as every other
    // efficiency of the file
    for (const FormatoXML formato : {FormatoXML::v3, FormatoXML::v4, FormatoXML::v5}) {
        SCOPED_TRACE(ProfiloFormato(formato).nome.toStdString());
        const xml::Document d = Distribuzione(Servizio('H'), formato);
        EXPECT_EQ(Circuiti(d), (QStringList{"circuitoIdraulico", "circuitoAeraulico"}));
        const QString idraulico = QStringLiteral("circuito/circuitoIdraulico");
        EXPECT_EQ(Testo(d, idraulico + QStringLiteral("/rendimento")), QStringLiteral("0.90"));
        EXPECT_EQ(Valori(d.root().child(QStringLiteral("circuito")).child(QStringLiteral("circuitoIdraulico")),
                         QStringLiteral("risultati/valoriAnnuali")),
                  (QStringList{"fabbisogno=900.00", "energiaInIngresso=1000.00", "perdite=100.00",
                               "energiaElettrica=0.00", "efficienza=0.90"}));
        const QStringList mesi = InOgniMese(d, idraulico + QStringLiteral("/risultati/valoriMensili"), QStringLiteral("efficienza"));
        EXPECT_EQ(mesi.value(0), QStringLiteral("0.90"));
        EXPECT_EQ(mesi.value(6), QStringLiteral("0.00"));
        // the air circuit of the plant (building key -2) reads the same rows; no electricity
        const xml::Element aria = d.root().children(QStringLiteral("circuito")).value(1).child(QStringLiteral("circuitoAeraulico"));
        EXPECT_EQ(Testo(aria, QStringLiteral("rendimento")), QStringLiteral("0.90"));
        EXPECT_EQ(Testo(aria.child(QStringLiteral("risultati")).child(QStringLiteral("valoriMensili"))
                            .children(QStringLiteral("mese")).value(6), QStringLiteral("efficienza")),
                  QStringLiteral("0.00"));
    }
    // no service in the year: 0
    const xml::Document acs = Distribuzione(Servizio('W'));
    EXPECT_EQ(Testo(acs, QStringLiteral("circuito/circuitoACS/rendimento")), QStringLiteral("0.00"));
    EXPECT_EQ(InOgniMese(acs, QStringLiteral("circuito/circuitoACS/risultati/valoriMensili"), QStringLiteral("efficienza")),
              Dodici("0.00"));
}

// The pumps' heat that the water takes back (20 of the pumps' electricity) is no input from the
// generation: the input is less than need plus losses, the efficiency need / (need + losses).
TEST_F(DistribuzioneTest, ThePumpsHeatIsNoInputOfTheCircuit)
{
    RigaH(-2, 15, 900);
    RigaH(-2, 16, 100);
    RigaH(-2, 18, 980);
    RigaH(-2, 20, 23.53);
    const xml::Document d = Distribuzione(Servizio('H'));
    EXPECT_EQ(Valori(d.root().child(QStringLiteral("circuito")).child(QStringLiteral("circuitoIdraulico")),
                     QStringLiteral("risultati/valoriAnnuali")),
              (QStringList{"fabbisogno=900.00", "energiaInIngresso=980.00", "perdite=100.00",
                           "energiaElettrica=23.53", "efficienza=0.90"}));
    EXPECT_EQ(InOgniMese(d, QStringLiteral("circuito/circuitoIdraulico/risultati/valoriMensili"),
                         QStringLiteral("efficienza"))
                  .value(0),
              QStringLiteral("0.90"));
}

TEST_F(DistribuzioneTest, AirCircuitOnlyWhenThePlantDistributesAir)
{
    Imposta({{"TIPOQLDWRFC", 2}});  // cooling by a network of chilled water
    struct Caso {
        char servizio;
        bool aria, utaRaffrescamento;
        QStringList circuiti;
    } casi[] = {
        {'H', false, true, {"circuitoIdraulico"}},
        {'H', true, false, {"circuitoIdraulico", "circuitoAeraulico"}},
        {'C', true, false, {"circuitoIdraulico"}},
        {'C', false, true, {"circuitoIdraulico"}},
        {'C', true, true, {"circuitoIdraulico", "circuitoAeraulico"}},
        {'W', true, true, {"circuitoACS"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.servizio << c.aria << c.utaRaffrescamento);
        Imposta({{"DIST_ARIA_PRESENTE", c.aria}, {"RFC_UTA", c.utaRaffrescamento}});
        EXPECT_EQ(Circuiti(Distribuzione(Servizio(c.servizio, -1))), c.circuiti);
    }
}

// Format 3's schema wants the ducts of every air circuit: a plant without them stops that export;
// formats 4 and 5 leave the list out.
TEST_F(DistribuzioneTest, AnAirCircuitWithoutDuctsStopsFormat3)
{
    Imposta({{"DIST_ARIA_PRESENTE", true}});
    for (const FormatoXML formato : {FormatoXML::v3, FormatoXML::v4, FormatoXML::v5}) {
        SCOPED_TRACE(ProfiloFormato(formato).nome.toStdString());
        const xml::Document d = Distribuzione(Servizio('H'), formato);
        const xml::Element aria = d.root().children(QStringLiteral("circuito")).value(1).child(QStringLiteral("circuitoAeraulico"));
        ASSERT_TRUE(aria);
        EXPECT_FALSE(aria.child(QStringLiteral("listaCanali")));
        const QStringList mancanti = scrittura->mancanti().filter(QStringLiteral("condotte di mandata e di ripresa"));
        EXPECT_EQ(mancanti.size(), formato == FormatoXML::v3 ? 1 : 0) << scrittura->mancanti().join(u'\n').toStdString();
    }
}

TEST_F(DistribuzioneTest, CoolingAirCircuitCarriesTheAirTreatmentNeedAndTheDuctLosses)
{
    Imposta({{"DIST_ARIA_PRESENTE", true}, {"RFC_UTA", true}, {"TIPOQLDWRFC", 2}});
    RigaC(-2, 20, 400);  // QC,v
    RigaC(-2, 15, 100);  // QC,l,da
    RigaC(-2, 16, 55);   // the water pipes' losses stay in the water circuit
    const xml::Document d = Distribuzione(Servizio('C'));
    const xml::Element aria = d.root().children(QStringLiteral("circuito")).value(1).child(QStringLiteral("circuitoAeraulico"));
    EXPECT_EQ(Testo(aria, QStringLiteral("rendimento")), QStringLiteral("0.80"));
    EXPECT_EQ(Valori(aria, QStringLiteral("risultati/valoriAnnuali")),
              (QStringList{"fabbisogno=400.00", "energiaInIngresso=500.00", "perdite=100.00", "energiaElettrica=0.00",
                           "efficienza=0.80"}));
}

TEST_F(DistribuzioneTest, DuctsAndTheAirTemperatureLeaveTheProjectAsItWas)
{
    // the water circuit's efficiency declared: it needs no pipe (its water at 80/60 °C)
    Imposta({{"DIST_ARIA_PRESENTE", true}, {"METODO_ETAD", 2}, {"ETAD_DELTATPROGETTO", 50.0}});
    Aggiungi("IMPIANTIPERZONA", {{"IDZONA", progetto.zonaAbitazione}, {"IDIMPIANTO", progetto.impianto},
                                 {"RSC", true}, {"TIPOEMISSIONE", 4}, {"POTENZATERMICA_PRG", 4.0}});
    db::Table &dati = pratica->DBISAMTableDATI;
    dati.first();
    progetto_certificato_prova::Imposta(dati, {{"ADDUTTANZAEXTSTRUTTURE", 25.0}});
    const qint64 radice = Condotta({{"TIPOCONDOTTA", QStringLiteral("0")}, {"IDIMPIANTO", progetto.impianto},
                                    {"IDZONA", -1}, {"PADRE", 0}});
    // a return duct of no length: the air reaches the unit as it leaves the room
    Condotta({{"TIPOCONDOTTA", QStringLiteral("1")}, {"IDIMPIANTO", progetto.impianto}, {"IDZONA", -1},
              {"PADRE", radice}, {"DIAMETROESTERNO", 0.2}, {"DIAMETROINTERNO", 0.2}, {"LUNGHEZZA", 0.0},
              {"PORTATAARIA", 300.0}, {"T_ZONASERVITA", 20.0}, {"UBICAZIONE", QStringLiteral("4")},
              {"TEMPERATURA_GEN", 7.5}});
    // an insulated supply duct: ln(0.25 / 0.2) / (2 · 0.04) + 0.04 of resistance
    Condotta({{"TIPOCONDOTTA", QStringLiteral("2")}, {"IDIMPIANTO", progetto.impianto}, {"IDZONA", -1},
              {"PADRE", radice}, {"DIAMETROESTERNO", 0.25}, {"DIAMETROINTERNO", 0.2}, {"UISOLANTE", 0.04},
              {"LUNGHEZZA", 6.5}});
    // another plant's duct
    Condotta({{"TIPOCONDOTTA", QStringLiteral("1")}, {"IDIMPIANTO", progetto.impianto + 1000}, {"PADRE", 0}});

    const auto righe = [&] {
        QStringList r;
        db::Table t(Lavoro(), QStringLiteral("CONDOTTEARIA"));
        t.open();
        for (t.first(); !t.eof(); t.next())
            r << t.field(QStringLiteral("GIACALCOLATA")).asString() + u' ' + t.field(QStringLiteral("TEMPERATURAIN_GEN")).asString() +
                     u' ' + t.field(QStringLiteral("TEMPERATURA_FEB")).asString();
        return r;
    };
    const QStringList prima = righe();
    const xml::Document d = Distribuzione(Servizio('H'));
    EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
    EXPECT_EQ(righe(), prima);

    const xml::Element aria = d.root().children(QStringLiteral("circuito")).value(1).child(QStringLiteral("circuitoAeraulico"));
    const QList<xml::Element> canali = aria.child(QStringLiteral("listaCanali")).children(QStringLiteral("canale"));
    ASSERT_EQ(canali.size(), 2);
    // π / 0.04 and π / (ln 1.25 / 0.08 + 0.04)
    EXPECT_EQ(Valori(canali[0]).mid(0, 3), (QStringList{"tipo=1", "trasmittanza=78.54", "lunghezza=0.00"}));
    EXPECT_EQ(Testo(canali[0], QStringLiteral("temperatureUbicazione/valore")), QStringLiteral("7.50"));
    const double attesa = std::numbers::pi / (std::log(1.25) / 0.08 + 0.04);
    EXPECT_EQ(Valori(canali[1]).mid(0, 3),
              (QStringList{"tipo=0", QStringLiteral("trasmittanza=") + QString::number(attesa, 'f', 2), "lunghezza=6.50"}));
    QStringList temperature;
    for (const xml::Element &v : aria.child(QStringLiteral("temperaturaAria")).children(QStringLiteral("valore")))
        temperature << v.text();
    EXPECT_EQ(temperature, Dodici("20.00"));

    // an outside surface conductance of 0 gives no transmittance: the export stops
    progetto_certificato_prova::Imposta(dati, {{"ADDUTTANZAEXTSTRUTTURE", 0.0}});
    Distribuzione(Servizio('H'));
    EXPECT_TRUE(scrittura->messaggioMancanti().contains(QStringLiteral("Adduttanza esterna")))
        << scrittura->messaggioMancanti().toStdString();
    EXPECT_EQ(righe(), prima);
}

TEST_F(DistribuzioneTest, PerZoneCoolingPipesOfTheZone)
{
    Imposta({{"METODO_ETAD", 1}, {"RFC_QLD_APPENDICEA", true}});
    for (const qint64 zona : {progetto.zonaAbitazione, progetto.zonaUffici})
        Tubazione(1, {{"IDZONA", zona}, {"LUNGHEZZA", zona == progetto.zonaAbitazione ? 5.0 : 7.0}}, -1);
    struct Caso {
        qint64 chiave;
        QStringList lunghezze;
    } casi[] = {
        {progetto.zonaAbitazione, {"5.00"}},
        {progetto.zonaUffici, {"7.00"}},
        {-1, {"5.00", "7.00"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.chiave);
        const xml::Document d = Distribuzione(Servizio('C', c.chiave, false, true, -1));
        QStringList lunghezze;
        for (const xml::Element &t : d.root().child(QStringLiteral("circuito")).child(QStringLiteral("circuitoIdraulico"))
                                         .child(QStringLiteral("listaTubazioni")).children(QStringLiteral("tubazione")))
            lunghezze << Testo(t, QStringLiteral("lunghezza"));
        EXPECT_EQ(lunghezze, c.lunghezze);
    }
}

TEST_F(DistribuzioneTest, HotWaterCircuit)
{
    Imposta({{"METODO_ETADW", 1}});
    const qint64 plant = progetto.impianto;
    Tubazione(2, {{"IDZONA", plant}, {"RETEUTENZA", true}, {"LUNGHEZZA", 4.0}});
    Tubazione(2, {{"IDZONA", plant}, {"LUNGHEZZA", 6.0}, {"SPESSORE1", 0.01}, {"TEMPERATURA_GEN", 15.0}});
    Tubazione(2, {{"IDZONA", progetto.zonaUffici}, {"LUNGHEZZA", 9.0}});  // of another item
    RigaH(-2, 22, 2000);
    RigaH(-2, 116, 200);
    RigaH(-2, 23, 30);
    const xml::Document d = Distribuzione(Servizio('W'));
    const xml::Element acs = d.root().child(QStringLiteral("circuito")).child(QStringLiteral("circuitoACS"));
    EXPECT_EQ(Figli(acs), (QStringList{"descrizione", "rendimento", "fonteRendimento", "listaTubazioni",
                                       "temperaturaMediaFluido", "risultati"}));
    EXPECT_EQ(Testo(acs, QStringLiteral("fonteRendimento")), QStringLiteral("0"));
    EXPECT_EQ(Testo(acs, QStringLiteral("temperaturaMediaFluido")), QStringLiteral("48.00"));
    EXPECT_TRUE(acs.child(QStringLiteral("temperaturaMediaFluido")).children().isEmpty());
    QStringList tubi;
    for (const xml::Element &t : acs.child(QStringLiteral("listaTubazioni")).children(QStringLiteral("tubazione")))
        tubi << Testo(t, QStringLiteral("tipo")) + u' ' + Testo(t, QStringLiteral("presenzaIsolamento")) + u' ' +
                    Testo(t, QStringLiteral("lunghezza")) + u' ' + Testo(t, QStringLiteral("temperatureUbicazione/valore"));
    EXPECT_EQ(tubi, (QStringList{"3 0 4.00 0.00", "0 1 6.00 15.00"}));
    EXPECT_EQ(Testo(acs, QStringLiteral("rendimento")), QStringLiteral("0.90"));
    EXPECT_EQ(Valori(acs, QStringLiteral("risultati/valoriAnnuali")),
              (QStringList{"fabbisogno=1800.00", "energiaInIngresso=2000.00", "perdite=200.00", "energiaElettrica=30.00",
                           "efficienza=0.90"}));

    // handled zone by zone: the zone's own rows, and its pipes as pipes of a zone
    PosizionaSu(progetto.zonaUffici);
    Imposta({{"METODO_ETADW", 1}});
    RigaH(progetto.zonaUffici, 22, 500, {}, -1);
    const xml::Document zona = Distribuzione(Servizio('W', progetto.zonaUffici, false, true, -1));
    EXPECT_EQ(Testi(zona, QStringLiteral("circuito/circuitoACS/listaTubazioni"), QStringLiteral("tubazione")).size(), 0);
    EXPECT_EQ(Testo(zona, QStringLiteral("circuito/circuitoACS/risultati/valoriAnnuali/energiaInIngresso")),
              QStringLiteral("500.00"));
    Tubazione(2, {{"IDZONA", progetto.zonaUffici}, {"LUNGHEZZA", 2.0}}, -1);
    EXPECT_EQ(Testo(Distribuzione(Servizio('W', progetto.zonaUffici, false, true, -1)),
                    QStringLiteral("circuito/circuitoACS/listaTubazioni/tubazione/tipo")),
              QStringLiteral("1"));

    // another method: no pipes
    Imposta({{"METODO_ETADW", 2}});
    const xml::Document altro = Distribuzione(Servizio('W', progetto.zonaUffici, false, true, -1));
    EXPECT_EQ(Testo(altro, QStringLiteral("circuito/circuitoACS/fonteRendimento")), QStringLiteral("1"));
    EXPECT_EQ(Testo(altro, QStringLiteral("circuito/circuitoACS/listaTubazioni")), QStringLiteral("<assente>"));
}

} // namespace
