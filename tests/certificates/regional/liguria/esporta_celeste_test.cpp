// The CELESTE file's head, general data, unit and hot-water activities: the values as the
// registry wants them, every missing item listed (and no file), and the file of the fixture
// against its reviewed copy.

#include "../celeste_fixture.h"
#include "common/recorded_messages.h"
#include "support/convalida_xml.h"
#include "support/testi_bianchi.h"

namespace {

// Runs the export on a project record that CompletaLiguria fills and single ImpostaLiguria calls
// then spoil or vary. Three ways in are used: EsportaDocumentoCeleste hands back the error lines,
// WriteCelesteXml turns the outcome into message boxes, and Scrivi yields the written document for
// reading by element path. The record keeps its changes within a test, so a later step starts from
// what the earlier ones left.
class EsportaCelesteTest : public CelesteTest {};

// The certifier's fields are emptied after CompletaLiguria, so the lines reported can only come
// from them.
TEST_F(EsportaCelesteTest, WithoutTheCertifierEveryMissingItemIsListedAndNoFileIsWritten)
{
    CompletaLiguria();
    // Seven fields are cleared but six lines are expected below: TITOLOCERTIFICATORE is optional
    // and must not show up among the errors.
    ImpostaLiguria({{"NOMECERTIFICATORE", QString()}, {"INDIRIZZOCERTIFICATORE", QString()}, {"TELCERTIFICATORE", QString()},
                    {"EMAILCERTIFICATORE", QString()}, {"NUMEROCERTIFICATORE", QString()}, {"TITOLOCERTIFICATORE", QString()},
                    {"DATARILASCIO", QVariant()}});
    const EsitoCeleste esito = EsportaDocumentoCeleste(*liguria, File());
    EXPECT_FALSE(esito);
    // The lists are compared in order. The number comes before the name although the record was
    // set the other way round, so the order belongs to the export and not to the caller.
    EXPECT_EQ(esito.errori, (QStringList{QStringLiteral("- Numero certificatore non specificato"),
                                         QStringLiteral("- Nominativo certificatore non specificato"),
                                         QStringLiteral("- Indirizzo certificatore non specificato"),
                                         QStringLiteral("- Telefono certificatore non specificato"),
                                         QStringLiteral("- Email certificatore non specificata"),
                                         QStringLiteral("- Data rilascio APE non specificata")}));
    EXPECT_FALSE(QFile::exists(File()));

    // the window's run: one box with every line, and the record's other lacks after them
    ImpostaLiguria({{"FOGLIOEDIFICIO", QString()}, {"MAPPALEEDIFICIO", QString()}, {"PROPRIETA_COGN", QString()},
                    {"PROPRIETAINDIRIZZO", QString()}});
    // Has to exist before the run, because it collects the boxes that the run would show.
    RecordedMessages messaggi;
    EXPECT_FALSE(WriteCelesteXml(*liguria, File()));
    // The expected list has a single entry, so one box per missing item would fail here. The four
    // lines of the building and the owner come after the six of the certifier, which are still
    // empty from the first half.
    EXPECT_EQ(messaggi.texts(),
              QStringList{QStringLiteral("Attenzione, sono stati riscontratti i seguenti errori:\n"
                                         "- Numero certificatore non specificato\n"
                                         "- Nominativo certificatore non specificato\n"
                                         "- Indirizzo certificatore non specificato\n"
                                         "- Telefono certificatore non specificato\n"
                                         "- Email certificatore non specificata\n"
                                         "- Data rilascio APE non specificata\n"
                                         "- Numero foglio non specificato\n"
                                         "- Numero mappale non specificato\n"
                                         "- Cognome proprietario non specificato\n"
                                         "- Indirizzo proprietario non specificato\n"
                                         "Impossibile creare il file. Inserire le informazioni mancanti.")});
    EXPECT_FALSE(QFile::exists(File()));
}

// Every mandatory text of the Liguria record, empty, of blanks or of a tab only, is missing
// alike; what is written is the text without the white space around it.
TEST_F(EsportaCelesteTest, ATextOfWhiteSpaceOnlyIsMissingAndTextsAreWrittenTrimmed)
{
    CompletaLiguria();
    // Pairs each mandatory field with the line its absence must give. A new mandatory text of the
    // record needs its row here.
    const std::pair<const char *, const char *> campi[] = {
        {"NUMEROCERTIFICATORE", "- Numero certificatore non specificato"},
        {"NOMECERTIFICATORE", "- Nominativo certificatore non specificato"},
        {"INDIRIZZOCERTIFICATORE", "- Indirizzo certificatore non specificato"},
        {"TELCERTIFICATORE", "- Telefono certificatore non specificato"},
        {"EMAILCERTIFICATORE", "- Email certificatore non specificata"},
        {"NUMCERTIFICATO", "- Numero certificato non specificato"},
        {"FOGLIOEDIFICIO", "- Numero foglio non specificato"},
        {"MAPPALEEDIFICIO", "- Numero mappale non specificato"},
        {"PROPRIETA_COGN", "- Cognome proprietario non specificato"},
        {"PROPRIETAINDIRIZZO", "- Indirizzo proprietario non specificato"},
    };
    // The three callbacks read a field, write it and run a fresh export that returns its error
    // lines, so the shared check needs to know nothing of the Liguria record.
    ControllaTestiBianchi(
        campi, [&](const char *campo) { return CampoLiguria(campo).value(); },
        [&](const char *campo, const QVariant &v) { ImpostaLiguria({{campo, v}}); },
        [&] { return EsportaDocumentoCeleste(*liguria, File()).errori; });
    // Only the outer white space goes: the blank between the two words stays, and the whole name
    // lands in the element cognome.
    ImpostaLiguria({{"NOMECERTIFICATORE", QStringLiteral("  Mario Rossi\t")}, {"FOGLIOEDIFICIO", QStringLiteral(" 12 ")}});
    const xml::Document d = Scrivi();
    EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/certificatore/cognome")), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/foglio")), QStringLiteral("12"));
}

// Takes the export through missing data, a path that cannot be written, and success. The two
// memory tables must be gone after each, while the earlier file is touched by a successful run
// only.
TEST_F(EsportaCelesteTest, MissingDataLeaveAnEarlierFileAndDropTheRunsTablesOnEveryPath)
{
    // Stands in for the tables a run leaves in the memory database. It is called again before a
    // path is tried, because the run before it has dropped them.
    const auto tabelleMemoria = [] {
        for (const char *nome : {"PDCPOTENZETERMICHE_1", "PDCCOP_1"})
            db::Database::memory()->createTable(QLatin1String(nome), {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}}}, {});
    };
    // True as soon as one of the two tables is left, so a false result proves that both were
    // dropped.
    const auto rimaste = [] {
        return db::Database::memory()->tableExists(QStringLiteral("PDCPOTENZETERMICHE_1"))
               || db::Database::memory()->tableExists(QStringLiteral("PDCCOP_1"));
    };
    {
        // The inner block closes the file before the export starts, so the bytes are on disk and
        // no handle is held on the path.
        QFile precedente(File());
        ASSERT_TRUE(precedente.open(QIODevice::WriteOnly));
        precedente.write("<precedente/>");
    }
    tabelleMemoria();
    // CompletaLiguria has not run yet, so this stops at the missing data, before anything is
    // written to the path.
    EXPECT_FALSE(EsportaDocumentoCeleste(*liguria, File()));  // nothing of the certifier yet
    EXPECT_EQ(LeggiFileProva(File()), QByteArray("<precedente/>"));
    EXPECT_FALSE(rimaste());

    CompletaLiguria();
    tabelleMemoria();
    // The data are complete now, so the only obstacle is the folder manca, which does not exist.
    // The failure leaves the function as an exception, and the tables must be dropped on that way
    // out too.
    EXPECT_THROW(EsportaDocumentoCeleste(*liguria, dir.filePath(QStringLiteral("manca/Casa.XML"))), xml::Error);
    EXPECT_FALSE(rimaste());
    {
        RecordedMessages messaggi;  // the window's run reports what the file system said
        // The same failure through the window's entry point: the exception does not reach the
        // caller but becomes false and one error message.
        EXPECT_FALSE(WriteCelesteXml(*liguria, dir.filePath(QStringLiteral("manca/Casa.XML"))));
        // An assertion and not an expectation, because front() on an empty list in the next check
        // would be undefined.
        ASSERT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
        EXPECT_TRUE(messaggi.texts().front().startsWith(QStringLiteral("Impossibile creare il file XML per Celeste: "
                                                                       "Impossibile scrivere il file")));
    }

    tabelleMemoria();
    RecordedMessages messaggi;
    EXPECT_TRUE(WriteCelesteXml(*liguria, File()));
    EXPECT_FALSE(rimaste());
    // The path held only the earlier content until now, so finding the root tag shows that a
    // successful run replaces it.
    EXPECT_TRUE(LeggiFileProva(File()).contains("<Celeste2_dati version=\"v1.0_rev001_20140731_083000\">"));
    // Success is reported as well, with exactly one message; the recorder declared just above
    // holds nothing of the failed run.
    EXPECT_EQ(messaggi.texts(),
              QStringList{QStringLiteral("Operazione completata. Attenzione! Attualmente il file XML generato non può "
                                         "essere inviato direttamente ma è necessario accedere a Celeste 2.0, caricarlo "
                                         "nel software regionale tramite la funzione \"Importa XML\" e completarlo "
                                         "inserendo i dati della Centrale Termica.")});
}

// The number has to consist of digits, and the expiry is counted from the release date.
TEST_F(EsportaCelesteTest, CertificateNumberAndDates)
{
    CompletaLiguria();
    // a number that is none is a missing-data line, never a stand-in "1"
    const struct {
        const char *numero, *errore;
    } numeri[] = {{"12A", "- Numero certificato non valido: sono ammesse solo cifre"},
                  {"2016/12", "- Numero certificato non valido: sono ammesse solo cifre"},
                  {"", "- Numero certificato non specificato"}};
    for (const auto &n : numeri) {
        // An empty number is reported as missing and not also as invalid: the comparison below
        // admits one line per case.
        ImpostaLiguria({{"NUMCERTIFICATO", QLatin1String(n.numero)}});
        EXPECT_EQ(EsportaDocumentoCeleste(*liguria, File()).errori, QStringList{QLatin1String(n.errore)}) << n.numero;
    }
    // A number of digits only goes into the file with the same characters, without grouping or
    // shortening.
    ImpostaLiguria({{"NUMCERTIFICATO", QStringLiteral("2016000123")}});
    EXPECT_EQ(Testo(Scrivi(), QStringLiteral("attestato/dati_generali/ID_attestato")), QStringLiteral("2016000123"));
    xml::Document d = Scrivi();
    EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/anno_rilascio_idattestato")), QStringLiteral("2016"));
    EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/data_rilascio")), QStringLiteral("15-03-2016"));
    // Ten years after the release: 15-03-2016 gives 15-03-2026.
    EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/data_scadenza")), QStringLiteral("15-03-2026"));
    // Ten years after 29 February 2016 falls in a year without that day, so the expiry moves back
    // to 28 February and not on to 1 March.
    ImpostaLiguria({{"DATARILASCIO", QDate(2016, 2, 29)}});
    EXPECT_EQ(Testo(Scrivi(), QStringLiteral("attestato/dati_generali/data_scadenza")), QStringLiteral("28-02-2026"));
}

TEST_F(EsportaCelesteTest, CodesOfTheRecordAndTheEmptyValues)
{
    CompletaLiguria();
    // The two codes do not depend on each other and share a row only to save runs. In the last row
    // the structure is empty and gets the code 3, the same as Cemento armato.
    const struct {
        const char *struttura, *tipologiaCostruttiva, *anno, *annoCostruzione;
    } codici[] = {{"Muratura portante", "1", "Prima del 1976", "1"},
                  {"Struttura mista in c.a.+muratura", "2", "2002 - 2011", "5"},
                  {"Cemento armato", "3", "Dopo il 2011", "6"},
                  {"", "3", "1986 - 1991", "3"}};
    for (const auto &c : codici) {
        // Both fields are set in each pass, so nothing of the row before carries over.
        ImpostaLiguria({{"STRUTTURAPORTANTELIGURIA", QLatin1String(c.struttura)}, {"ANNOCOSTRUZIONELIGURIA", QLatin1String(c.anno)}});
        const xml::Document d = Scrivi();
        EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/tipologia_costruttiva")), QLatin1String(c.tipologiaCostruttiva));
        EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/anno_costruzione")), QLatin1String(c.annoCostruzione));
    }
    // merely empty values: present empty or "-", and no error
    ImpostaLiguria({{"SEZIONEEDIFICIO", QString()}, {"SUBEDIFICIO", QString()}, {"TITOLOCERTIFICATORE", QString()},
                    {"PROPRIETA_NOME", QString()}, {"PROPRIETANUMTEL", QString()},
                    {"PROPRIETAEMAIL", QString()}, {"TIPOVALUTAZIONE", QStringLiteral("1")}});
    ImpostaDati({{"EDIFICIOPUBBLICO", true}});
    const xml::Document d = Scrivi();
    EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/sezione")), QString());
    // An empty subalterno becomes a dash while an empty sezione stays an empty text; the two
    // conventions must not be merged.
    EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/subalterno")), QStringLiteral("-"));
    EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/certificatore/titolo")), QString());
    // Compared as text, since the leading zero belongs to the code and would be lost in a number.
    EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/codice_istat_comune")), QStringLiteral("010025"));
    EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/edificio_pubblico_privato")), QStringLiteral("1"));
    EXPECT_EQ(Testo(d, QStringLiteral("attestato/dati_generali/disponibilita_legge10")), QStringLiteral("1"));
    // The owner's optional texts take the dash, unlike the certifier's title above, which stays
    // empty.
    for (const char *campo : {"nome", "telefono", "email"})
        EXPECT_EQ(Testo(d, QStringLiteral("attestato/elenco_ui/unita_immobiliare/proprietario/") + QLatin1String(campo)),
                  QStringLiteral("-"));
}

// One number of the record becomes three elements: for 2 they read 0, 1, 0.
TEST_F(EsportaCelesteTest, TheReasonOfTheCertificateAsThreeFlags)
{
    CompletaLiguria();
    // The order matters: position i stands for the value i + 1 of TIPOLOGIAAPE.
    const QStringList motivi = {QStringLiteral("nuova_costruzione"), QStringLiteral("passaggio_proprieta"),
                                QStringLiteral("locazione")};
    // Runs one step beyond the valid range 1 to 3 on both sides.
    for (int tipologia = 0; tipologia <= 4; ++tipologia) {
        ImpostaLiguria({{"TIPOLOGIAAPE", tipologia}});
        const xml::Element unita = Scrivi().root().findFirst(QStringLiteral("unita_immobiliare"));
        for (int i = 0; i < 3; ++i) {
            const xml::Element e = unita.child(motivi[i]);
            // For 0 and 4 the elements must be absent altogether; three zeros would not do.
            if (tipologia < 1 || tipologia > 3)
                EXPECT_TRUE(e.isNull()) << tipologia;
            else
                EXPECT_EQ(e.text(), i + 1 == tipologia ? QStringLiteral("1") : QStringLiteral("0")) << tipologia;
        }
    }
}

// Zones are merged into one entry per activity, and the list appears only when there is something
// to put in it.
TEST_F(EsportaCelesteTest, HotWaterActivitiesByUseCodeOfTheZones)
{
    CompletaLiguria();
    Zona("E1 (1)", true, "1", 7);  // dwellings of the first category are not listed
    // With no zone to list, the element itself is left out; an empty one would fail this check.
    EXPECT_TRUE(Scrivi().root().findFirst(QStringLiteral("elenco_attivita_acs")).isNull());

    Zona("E1 (2)", true, "1", 2);
    Zona("E2", true, "G", 4);      // offices go by floor area: no units
    // The same category again, after the offices: its units must join the first entry, 2 + 3 = 5,
    // and not open a third one.
    Zona("E1 (2)", true, "1", 3);
    // If this zone counted, the dwellings would show 14 units instead of 5.
    Zona("E1 (2)", false, "1", 9);  // no hot water
    const xml::Element lista = Scrivi().root().findFirst(QStringLiteral("elenco_attivita_acs"));
    // The entries are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(lista.children().size(), 2);
    // Entries follow the first appearance of their category, so the dwellings come first with ID
    // 1.
    const xml::Element abitazione = lista.children()[0];
    // Compares the names in sequence, so an element moved within the entry fails as well as a
    // missing one.
    EXPECT_EQ(Figli(abitazione), (QStringList{QStringLiteral("ID"), QStringLiteral("descrizione"),
                                             QStringLiteral("IDUnitaimmobiliare"), QStringLiteral("numero_unita"),
                                             QStringLiteral("fabbisogno_giornaliero")}));
    EXPECT_EQ(abitazione.child(QStringLiteral("ID")).text(), QStringLiteral("1"));
    EXPECT_EQ(abitazione.child(QStringLiteral("descrizione")).text(), QStringLiteral("Abitazione"));
    EXPECT_EQ(abitazione.child(QStringLiteral("IDUnitaimmobiliare")).text(), QStringLiteral("998"));
    EXPECT_EQ(abitazione.child(QStringLiteral("numero_unita")).text(), QStringLiteral("5"));
    // a dwelling of 1 m² (up to 35 m²): 50 litres a day
    EXPECT_EQ(abitazione.child(QStringLiteral("fabbisogno_giornaliero")).text(), QStringLiteral("50.00"));
    const xml::Element uffici = lista.children()[1];
    EXPECT_EQ(uffici.child(QStringLiteral("ID")).text(), QStringLiteral("2"));
    EXPECT_EQ(uffici.child(QStringLiteral("descrizione")).text(), QStringLiteral("Uffici"));
    EXPECT_EQ(uffici.child(QStringLiteral("numero_unita")).text(), QStringLiteral("0"));
    // The 0.2 litres are multiplied by the floor area of 1 m², and the zero units do not bring the
    // need down to zero.
    EXPECT_EQ(uffici.child(QStringLiteral("fabbisogno_giornaliero")).text(), QStringLiteral("0.20"));  // 0.2 l/m²
}

// Compares the whole file byte for byte, so a change of order, format or indentation that the
// tests above do not look at is caught here.
TEST_F(EsportaCelesteTest, TheFixturesFileMatchesItsReviewedCopy)
{
    CompletaLiguria();
    // Two zones of one category, so that the merging of hot-water units is part of the compared
    // file.
    Zona("E1 (2)", true, "1", 2);
    Zona("E1 (2)", true, "1", 3);
    for (const char *tipo : {"FOTOVOLTAICO", "POMPA DI CALORE", "CALDAIA A GAS A CONDENSAZIONE"})
        AggiungiRigaProva(pratica->DBISAMTableGENERATORE, {{"TIPOGENERATORE", QLatin1String(tipo)}});
    // The file name goes first, since the project name is worked out from it, and both must be in
    // place before Scrivi.
    pratica->cNomeFileQuovara = dir.filePath(QStringLiteral("Casa Rossi.QVN"));
    liguria->cNomeProgetto = NomeProgettoDocumento(pratica->cNomeFileQuovara);
    Scrivi();
    const QByteArray testo = LeggiFileProva(File());
    // QV_TEST_DATA must point to the root of the test data. Unset, it counts as empty and the path
    // would start at the root of the file system.
    const QString copia = qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/regional/golden/celeste_dati_generali.xml");
    EXPECT_EQ(testo, LeggiFileProva(copia)) << File().toStdString();
    const convalida::Esito e = convalida::BenFormato(File());
    EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
    // Loading the file and writing it again in the tabbed layout must give the same bytes, so the
    // file has that layout and reading loses nothing of it.
    EXPECT_EQ(xml::Document::load(File()).toBytes(xml::Layout::Tabbed), testo);
}

// The same comparison with the fixture's building in place, which brings structures, layers,
// windows, doors and bridges into the file.
TEST_F(EsportaCelesteTest, TheCompleteFileOfTheBuildingMatchesItsReviewedCopy)
{
    CompletaLiguria();
    // The returned identifiers are not needed, since the file is compared as a whole.
    CostruisciEdificio();
    pratica->cNomeFileQuovara = dir.filePath(QStringLiteral("Casa Rossi.QVN"));
    liguria->cNomeProgetto = NomeProgettoDocumento(pratica->cNomeFileQuovara);
    Scrivi();
    const QByteArray testo = LeggiFileProva(File());
    const QString copia = qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/regional/golden/celeste_completo.xml");
    EXPECT_EQ(testo, LeggiFileProva(copia)) << File().toStdString();
    const convalida::Esito e = convalida::BenFormato(File());
    EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
    // Repeats the round trip on the larger file, where more kinds of element and text have to
    // survive reading and writing.
    EXPECT_EQ(xml::Document::load(File()).toBytes(xml::Layout::Tabbed), testo);
}

} // namespace
