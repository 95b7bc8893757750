/*
 * Prepares a project for the Liguria certificate tests and gives them short ways to read and fill
 * its tables. SetUp writes the general data and the Genova municipality first, then builds the
 * Liguria context on that project and opens its record and the municipalities, so the helpers work
 * on tables that are already open. The tests reach the LIGURIA table through the context, while
 * zones are added straight to the project. TearDown drops the context before the base fixture
 * cleans up.
 */
#pragma once
// A new project in Genova for the tests of the Liguria certificate: the general data a
// calculated project holds, the municipality in the shared archive, and the project's LIGURIA
// record opened through its context (appended when missing) without the gathering.

#include "certificates/documents/certificato_fixture.h"
#include "certificates/regional/liguria/contesto_liguria.h"
#include "support/progetto_certificato_prova.h"

#include <QDate>

// GoogleTest builds a new object for each test, so the context, the LIGURIA record and the zone
// counter start afresh and nothing written by one test reaches the next.
class LiguriaTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        // The base goes first because the lines below already write through pratica.
        CertificatoTest::SetUp();
        contesto.reset();  // the 2015 certificate's own is not needed here
        ImpostaDati({{"COMUNE", QStringLiteral("GENOVA")}, {"SIGLA", QStringLiteral("GE")},
                     {"REGIONE", QStringLiteral("LIGURIA")}, {"UBICAZIONE", QStringLiteral("Via XX Settembre 10")},
                     {"VOLUMELORDO", 600.0}, {"SUPERFICIEINVOLUCRO", 330.0}, {"CONDUTTANZATERRENO", 2.0},
                     {"ALTITUDINE", 19}, {"EDIFICIOPUBBLICO", false}, {"ELE_FP_REN", 0.47}, {"ELE_FP_NREN", 1.95},
                     {"TIPOVALUTAZIONE", 2}, {"TIPOINTERVENTO", QString()}});
        // The row goes into the database that DATICOMUNI itself belongs to, and before ApriComuni
        // below, so that GENOVA is already there when the municipalities are opened.
        AggiungiRigaProva(pratica->DBISAMTableDATICOMUNI.database(), QStringLiteral("DATICOMUNI"),
                          {{"COMUNE", QStringLiteral("GENOVA")}, {"SIGLA", QStringLiteral("GE")},
                           {"CODICEISTAT", QStringLiteral("010025")}});
        liguria = std::make_unique<ContestoLiguria>(*pratica);
        liguria->ApriRecordLiguria();
        liguria->ApriComuni();
    }
    void TearDown() override
    {
        // The context was built on the project, so it is released while the base fixture still
        // stands.
        liguria.reset();
        CertificatoTest::TearDown();
    }

    // The reference points into the context, so it must not be kept beyond TearDown.
    db::Table &Liguria() { return liguria->DBISAMTableLIGURIA; }
    db::Field CampoLiguria(const char *nome) { return liguria->Campo(QLatin1String(nome)); }
    void ImpostaLiguria(ValoriProva valori) { progetto_certificato_prova::Imposta(Liguria(), valori); }
    // Everything the export asks of the certifier.
    void CompletaLiguria()
    {
        // TIPOLOGIAAPE is given as a number but TIPOVALUTAZIONE as text, unlike the numeric
        // TIPOVALUTAZIONE that SetUp writes to DATI.
        ImpostaLiguria({{"NUMCERTIFICATO", QStringLiteral("2016000123")}, {"DATARILASCIO", QDate(2016, 3, 15)},
                        {"NUMEROCERTIFICATORE", QStringLiteral("GE-4455")}, {"NOMECERTIFICATORE", QStringLiteral("Mario Rossi")},
                        {"INDIRIZZOCERTIFICATORE", QStringLiteral("Via Balbi 5, Genova")},
                        {"TELCERTIFICATORE", QStringLiteral("010 123456")}, {"EMAILCERTIFICATORE", QStringLiteral("m.rossi@esempio.it")},
                        {"TITOLOCERTIFICATORE", QStringLiteral("Ingegnere")}, {"FOGLIOEDIFICIO", QStringLiteral("12")},
                        {"MAPPALEEDIFICIO", QStringLiteral("345")}, {"SUBEDIFICIO", QStringLiteral("7")},
                        {"SEZIONEEDIFICIO", QStringLiteral("GEA")}, {"UBICAZIONE", QStringLiteral("Via XX Settembre 10")},
                        {"PROPRIETA_COGN", QStringLiteral("Bianchi")}, {"PROPRIETA_NOME", QStringLiteral("Anna")},
                        {"PROPRIETAINDIRIZZO", QStringLiteral("Via Assarotti 2, Genova")},
                        {"TIPOLOGIAAPE", 2}, {"TIPOVALUTAZIONE", QStringLiteral("2")},
                        {"TIPOLOGIAEDILIZIA", QStringLiteral("6")}, {"CONTESTOTERRITORIALE", QStringLiteral("1")},
                        {"ANNOCOSTRUZIONELIGURIA", QStringLiteral("1976 - 1985")},
                        {"STRUTTURAPORTANTELIGURIA", QStringLiteral("Cemento armato")}});
    }
    // A heated zone below the building, with the hot-water data of the activities.
    qint64 Zona(const char *categoria, bool acs, const char *destinazione, int bagni)
    {
        // The counter is raised before use, so the first zone gets ORDINE 101 and the next 102: no
        // two zones of a test share a position. The returned value comes from the row just added.
        return AggiungiRigaProva(pratica->DBISAMTableEDIFICIO,
                                 {{"PADRE", 1}, {"ORDINE", ++ordineZone}, {"TIPO", 1},
                                  {"CATEGORIAZONA", QLatin1String(categoria)}, {"ZONACONACS", acs}, {"TIPOVENTILAZIONE", QStringLiteral("1")},
                                  {"DESTINAZIONEZONA", QLatin1String(destinazione)}, {"NUMEROBAGNI", bagni}});
    }

    std::unique_ptr<ContestoLiguria> liguria;
    int ordineZone = 100;
};
