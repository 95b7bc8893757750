#pragma once
// A new project in Venezia for the tests of the Veneto registry file: the general data of a
// calculated project, the two municipalities in the shared archive, the rows of its last legal
// checks, and the project's QUADROVENET record opened through its context (appended when
// missing) without the gathering.

#include "certificates/documents/certificato_fixture.h"
#include "certificates/regional/veneto/contesto_veneto.h"
#include "support/progetto_certificato_prova.h"

#include <QDate>

class VenetoTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        CertificatoTest::SetUp();
        ImpostaDati({{"COMUNE", QStringLiteral("VENEZIA")}, {"SIGLA", QStringLiteral("VE")},
                     {"REGIONE", QStringLiteral("VENETO")}, {"UBICAZIONE", QStringLiteral("Calle Larga 12\r\nSan Marco")},
                     {"VOLUMELORDO", 1200.0}, {"SUPERFICIEINVOLUCRO", 600.0}, {"NUMEROUNITA", 4}, {"GRADIGIORNO", 2101},
                     {"EPGLRAGG", 55.5}, {"TEMPORITORNORAGG", 8.0}, {"DATAAPPLICAZIONE", QDate(2014, 5, 1)},
                     {"ELE_FP_NREN", 2.5}, {"ELE_FP_REN", 0.0}});
        for (const auto &[comune, sigla, codice] : {std::tuple{"VENEZIA", "VE", "027042"}, std::tuple{"Padova", "PD", "28060"}})
            AggiungiRigaProva(pratica->DBISAMTableDATICOMUNI.database(), QStringLiteral("DATICOMUNI"),
                              {{"COMUNE", QLatin1String(comune)}, {"SIGLA", QLatin1String(sigla)},
                               {"CODICEISTAT", QLatin1String(codice)}});
        // the limits of EPi at 2101 degree-days, from S/V 0.2 to 0.9: S/V 0.5 gives 60 kWh/m² (E1)
        // and 16 kWh/m³ (the other categories)
        const db::DatabasePtr archivi = db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015));
        for (const auto &[categoria, da02, da09] : {std::tuple{"E1", 30.0, 100.0}, std::tuple{"TUTTI", 10.0, 24.0}})
            AggiungiRigaProva(archivi, QStringLiteral("ZONECLIMATICHE"),
                              {{"TIPO", 1}, {"MINGRADIGIORNO", 2100}, {"MAXGRADIGIORNO", 3000},
                               {"CATEDIFICIO", QLatin1String(categoria)}, {"DALLADATA", QDate(2010, 1, 1)},
                               {"EDIFICIOSUPVOL02DA", da02}, {"EDIFICIOSUPVOL02A", da02 + 10},
                               {"EDIFICIOSUPVOL09DA", da09}, {"EDIFICIOSUPVOL09A", da09 + 10}});
        Edificio({{"SUPERFICIENETTA", 400.0}});
        veneto = std::make_unique<ContestoVeneto>(*pratica);
        veneto->ApriTabelle();
    }
    void TearDown() override
    {
        veneto.reset();
        CertificatoTest::TearDown();
    }

    db::Table &Veneto() { return veneto->DBISAMTableQUADROVENET; }
    db::Field CampoVeneto(const char *nome) { return veneto->Campo(QLatin1String(nome)); }
    QString TestoVeneto(const char *nome) { return CampoVeneto(nome).asString(); }
    void ImpostaVeneto(ValoriProva valori) { progetto_certificato_prova::Imposta(Veneto(), valori); }
    // The building row of the project tree (the lowest key).
    void Edificio(ValoriProva valori)
    {
        db::Table e(Lavoro(), QStringLiteral("EDIFICIO"));
        e.open();
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), 1));
        progetto_certificato_prova::Imposta(e, valori);
    }
    qint64 Zona(const char *categoria)
    {
        return AggiungiRigaProva(pratica->DBISAMTableEDIFICIO, {{"PADRE", 1}, {"ORDINE", ++ordineZone}, {"TIPO", 1},
                                                                 {"CATEGORIAZONA", QLatin1String(categoria)}});
    }
    qint64 Generatore(ValoriProva valori) { return AggiungiRigaProva(pratica->DBISAMTableGENERATORE, valori); }
    void Soggetto(const char *figura, const char *cognome, const char *nome)
    {
        AggiungiRigaProva(pratica->DBISAMTableSOGGETTI,
                          {{"PADRE", 0}, {"ORDINE", ++ordineSoggetti}, {"FIGURA", QLatin1String(figura)},
                           {"NOMINATIVO", QLatin1String(cognome)}, {"NOME", QLatin1String(nome)},
                           {"INDIRIZZO", QStringLiteral("Via Roma %1").arg(ordineSoggetti)},
                           {"CITTA", QStringLiteral("Padova")}, {"PROVINCIA", QStringLiteral("PD")},
                           {"CAP", QStringLiteral("35100")}, {"TEL", QStringLiteral("049 1234")},
                           {"EMAIL", QStringLiteral("%1@esempio.it").arg(QString::fromLatin1(cognome).toLower())}});
    }
    // A calculated project: two flats "E1 (2)", a condensing boiler for heating and hot water
    // burning methane, photovoltaics, local renewables, the client and three other subjects,
    // the rows of the legal checks and two recommendations.
    void ProgettoVeneto()
    {
        Zona("E1 (2)");
        Zona("E1 (2)");
        Edificio({{"FABBENERGIALOCALE", 800.0}, {"FABBENERGIALOCALEACQUA", 400.0}});
        Generatore({{"TIPOGENERATORE", QStringLiteral("CALDAIA A GAS A CONDENSAZIONE")}, {"SERVIZIO_RSC", true},
                    {"SERVIZIO_ACS", true}, {"COMBUSTIBILE", QStringLiteral("Metano")}, {"POTENZANOMINALE", 24.0},
                    {"FABBCOMBUSTIBILE", 1000.0}, {"FABBCOMBUSTIBILEACQUA", 200.0}, {"FABBENERGIARETE", 300.0}});
        Generatore({{"TIPOGENERATORE", QStringLiteral("FOTOVOLTAICO")}, {"ENERGIA_ELE_FOTOVOLTAICO", 1500.0}});
        Soggetto("Committente", "Rossi", "Anna");
        Soggetto("Progettista Architettonico", "Bianchi", "Luca");
        Soggetto("Impresa", "Edilcasa Srl", "");
        Soggetto("Direttore dei Lavori", "Verdi", "Marco");
        Verifica("EPi", 85.5);
        Verifica("EPi,invol", 60.25);
        Verifica("etaG", 78.4);
        Verifica("EPe", 22.1);
        Verifica("EPacs", 15.75);
        Raccomandazione("Cappotto termico", 62.3, 8.6);
        Raccomandazione("Sostituzione infissi", 70.1, 12);
    }
    void Raccomandazione(const char *descrizione, double ep, double ritorno)
    {
        AggiungiRigaProva(Lavoro(), QStringLiteral("RACCOMANDAZIONI"),
                          {{"PADRE", 1}, {"ORDINE", ++ordineRaccomandazioni}, {"DESCRIZIONEBREVE", QString::fromUtf8(descrizione)},
                           {"EPGLRAGG", ep}, {"TEMPORITORNO", ritorno}});
    }
    // What the export asks of the certifier beyond what the gathering finds.
    void CompletaVeneto()
    {
        ImpostaVeneto({{"FOGLIO", 12}, {"PARTICELLA", 345}, {"SUBALTERNO", 7}, {"SEZIONE", QStringLiteral("A")},
                       {"CIVICO", QStringLiteral("12")}, {"PROPRIETACIVICO", QStringLiteral("3")},
                       {"ANNOCOSTRUZIONE", QStringLiteral("1978")}, {"RISCALDAMENTOANNO", QStringLiteral("2010")},
                       {"ACSANNO", QStringLiteral("2011")}, {"FRANNO", QStringLiteral("2012")},
                       {"FRTIPOLOGIA", QStringLiteral("0")}, {"DATAEMISSIONE", QDate(2014, 6, 30)}});
    }

    std::unique_ptr<ContestoVeneto> veneto;
    int ordineZone = 100, ordineSoggetti = 0, ordineRaccomandazioni = 0;
};
