// The variables of a composition: every name in its order, and the computed texts where the
// project's data make them differ.

#include "composizione_fixture.h"

#include "project/schema/archivi.h"

#include <QTextStream>

namespace {

// Fills the project's tables, has the variables of a composition computed, and compares them with
// what is expected. One test checks the names and their order against a list kept in a data file;
// the others check the texts computed from areas, dates, roles and archive rows. A test may read
// texts with Testo straight after its first rows, but once it changes the data again it calls
// Variabili() before reading. Expected texts use the Italian decimal comma, and CR LF between
// lines.
class VariabiliTest : public ComponiDocumentoTest {
protected:
    // The names of the table, the first that differs from the expected list reported.
    QStringList Nomi(const QStringList &attesi)
    {
        QStringList nomi;
        db::Table &v = forma->DBISAMTableVARIABILI;
        for (v.first(); !v.eof(); v.next())
            nomi << v.field(QStringLiteral("NOME")).asString();
        // Stops at the shorter list, so a missing or extra tail is not reported here; the caller's
        // comparison of the whole lists catches it.
        for (qsizetype i = 0; i < std::min(nomi.size(), attesi.size()); ++i)
            if (nomi[i] != attesi[i]) {
                ADD_FAILURE() << "at " << i << ": " << nomi[i].toStdString() << " for " << attesi[i].toStdString();
                // One name missing shifts all those after it, so only the first difference, with
                // its zero-based position, is useful.
                break;
            }
        return nomi;
    }
    static QStringList NomiAttesi()
    {
        // The folder comes from the environment, so QV_TEST_DATA must be set for the run. If the
        // file does not open, the list is empty and the caller's check on the size stops the test.
        QFile f(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/documents/templates/variabili_attese.txt"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        // One name a line; skipping empty parts drops the one after the final line feed.
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The first name may be left out, as for a company.
    void Soggetto(const char *figura, const char *nominativo, const char *nome = "")
    {
        Aggiungi("SOGGETTI", {{"FIGURA", QString::fromUtf8(figura)}, {"NOMINATIVO", QString::fromUtf8(nominativo)},
                              {"NOME", QString::fromUtf8(nome)}});
    }
    void Finestra(const char *codice)
    {
        // The code refers to CODICE in INFISSI, which holds the measures; nothing here requires
        // that row to exist.
        Aggiungi("ELEMENTI", {{"TIPO", 5}, {"CODICESTRUTTURA", QLatin1String(codice)}});
    }
};

TEST_F(VariabiliTest, EveryNameInTheOrderOfReplacement)
{
    QStringList attesi = NomiAttesi();
    // Fatal, because comparing with a truncated list would only produce noise. A variable added to
    // the program needs both the file and this number changed.
    ASSERT_EQ(attesi.size(), 293);
    // This variable needs its table in the memory database, which must therefore exist before
    // Variabili() runs.
    db::Database::memory()->createTable(QStringLiteral("VALIDAZIONEMODELLO"),
                                        {db::fField(QStringLiteral("ANNO"), db::FieldType::Integer),
                                         db::fString(QStringLiteral("CONGRUITA"), 1)});
    Variabili(dir.filePath(QStringLiteral("testi/RelazioneDiagnosi.vel")));
    EXPECT_EQ(Nomi(attesi), attesi);
    // The memory database is reached through a static call and is not the test's own, so the table
    // is removed by hand.
    db::Database::memory()->dropTable(QStringLiteral("VALIDAZIONEMODELLO"));
    // Any other template has no model validation.
    Variabili(dir.filePath(QStringLiteral("testi/Asseverazione.vel")));
    // The other 292 names must keep their order, with no gap where this one stood.
    attesi.removeOne(QStringLiteral("VALIDAZIONEMODELLO"));
    EXPECT_EQ(Nomi(attesi), attesi);
}

TEST_F(VariabiliTest, AreasRatiosAndTemperaturesOfTheZones)
{
    ImpostaDati({{"SUPERFICIEINVOLUCRO", 400.0}, {"VOLUMELORDO", 500.0}});
    // No zones, no windows: the sums are zero with their decimals, no ratio.
    EXPECT_EQ(Testo("EDIFICIO.SUP.CALPESTABILE"), QStringLiteral("0,00"));
    EXPECT_EQ(Testo("EDIFICIO.ZONA.T_INT"), QStringLiteral("0,00"));
    EXPECT_EQ(Testo("EDIFICIO.SUP.FINESTRE"), QStringLiteral("0,00"));
    // With nothing to divide by, the text is empty rather than "0,00".
    EXPECT_EQ(Testo("EDIFICIO.RAPPORTO.SUPFIN-SUPUTI"), QString());
    EXPECT_EQ(Testo("EDIFICIO.CLASSIFICAZIONE"), QString());
    // 400 of envelope over 500 of volume.
    EXPECT_EQ(Testo("DATI.RAPPORTOSV"), QStringLiteral("0,80"));

    // Two windows of one type of 1200 x 1500 mm count twice; one whose type is missing, nothing.
    Aggiungi("INFISSI", {{"CODICE", QStringLiteral("INF.001")}, {"LARGHEZZAINFISSO", 1200.0}, {"ALTEZZAINFISSO", 1500.0}});
    Finestra("INF.001");
    Finestra("INF.001");
    Finestra("INF.099");
    // Windows but no floor area: no ratio, and no division.
    Zona("Appartamento", 2, {{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"TEMPERATURAINTERNA", 0.0}});
    Variabili();
    // 1.2 m x 1.5 m is 1.80 square metres, and two such windows make 3.60.
    EXPECT_EQ(Testo("EDIFICIO.SUP.FINESTRE"), QStringLiteral("3,60"));
    EXPECT_EQ(Testo("EDIFICIO.RAPPORTO.SUPFIN-SUPUTI"), QString());

    // Added second but with order 1, so it comes before "Appartamento" in the lists below.
    Zona("Uffici", 1, {{"CATEGORIAZONA", QStringLiteral("E2")}, {"SUPERFICIENETTA", 100.0},
                        {"TEMPERATURAINTERNA", 20.0}, {"UMIDITARELATIVAINTERNAMAX", 65.0}});
    Variabili();
    EXPECT_EQ(Testo("EDIFICIO.SUP.CALPESTABILE"), QStringLiteral("100,00"));
    // 3.60 / 100 = 0.0360: ratios of this kind keep four decimals, where areas keep two.
    EXPECT_EQ(Testo("EDIFICIO.RAPPORTO.SUPFIN-SUPUTI"), QStringLiteral("0,0360"));
    EXPECT_EQ(Testo("EDIFICIO.ZONA.T_INT"), QStringLiteral("20,00"));  // the first zone with a value
    EXPECT_EQ(Testo("EDIFICIO.ZONA.UR_INT"), QStringLiteral("65,00"));
    // Neither zone gives this temperature, so it stays at zero.
    EXPECT_EQ(Testo("EDIFICIO.ZONA.T_INT_C"), QStringLiteral("0,00"));
    // in ORDINE order
    EXPECT_EQ(Testo("EDIFICIO.CLASSIFICAZIONE"),
              QStringLiteral("Zona: Uffici - Classificazione: E2\r\nZona: Appartamento - Classificazione: E1 (1)"));
    // Unlike the single value above, the list keeps a zone whose temperature is zero.
    EXPECT_EQ(Testo("EDIFICIO.ELENCO.DATITERMICI"),
              QStringLiteral("Uffici: Temperatura 20,00 °C\r\nAppartamento: Temperatura 0,00 °C"));
}

TEST_F(VariabiliTest, InterventionTextsByRegime)
{
    // The date of application chooses the set of texts and the code the text within it. The sets
    // differ in small ways that must stay: code 4 reads "RELATIVE A AMPLIAMENTO" in 2006 and
    // "RELATIVE AD AMPLIAMENTO" in 2008, and code 7 mentions the power only in 2006.
    const struct {
        QDate applicazione;
        const char *codice;
        const char *prima;  // the first line; null for an empty text
    } casi[] = {
        {QDate(2006, 6, 1), "4",
         "OPERE RELATIVE A AMPLIAMENTO DELL'EDIFICIO DI ENTITÁ VOLUMETRICAMENTE SUPERIORE AL 20% DELL'INTERO EDIFICIO "
         "ESISTENTE"},
        {QDate(2008, 6, 1), "4",
         "OPERE RELATIVE AD AMPLIAMENTO DELL'EDIFICIO DI ENTITÁ VOLUMETRICAMENTE SUPERIORE AL 20% DELL'INTERO EDIFICIO "
         "ESISTENTE"},
        {QDate(2006, 6, 1), "7",
         "OPERE RELATIVE A NUOVA INSTALLAZIONE O RISTRUTTURAZIONE DI IMPIANTO TERMICO IN EDIFICIO ESISTENTE (Potenza < 100 kW)"},
        {QDate(2020, 1, 1), "7",
         "OPERE RELATIVE A NUOVA INSTALLAZIONE O RISTRUTTURAZIONE DI IMPIANTO TERMICO IN EDIFICIO ESISTENTE"},
        {QDate(2004, 1, 1), "1", "OPERE RELATIVE A EDIFICI DI NUOVA COSTRUZIONE"},  // no regime: the second set
        {QDate(2020, 1, 1), "11", nullptr},  // the 2015 regime's own codes
        {QDate(2020, 1, 1), "", nullptr},
    };
    for (const auto &c : casi) {
        // Both fields are written at each turn, so nothing is left over from the case before.
        ImpostaDati({{"DATAAPPLICAZIONE", c.applicazione}, {"TIPOINTERVENTO", QLatin1String(c.codice)}});
        Variabili();
        const QString testo = Testo("DATI.TIPOINTERVENTO.DESCRIZIONEESTESA");
        if (!c.prima) {
            EXPECT_EQ(testo, QString()) << c.codice;
            // Skips the checks on the content: an empty text could not contain the decree that the
            // last one expects for 2020.
            continue;
        }
        // Fields 0 to 0 are the first line alone; the rest of the text is checked only for the
        // decree.
        EXPECT_EQ(testo.section(QStringLiteral("\r\n"), 0, 0), QString::fromUtf8(c.prima)) << c.codice;
        // Only the 2006 cases lack the reference. The 2004 date has it too, because it takes the
        // second set.
        EXPECT_EQ(testo.contains(QStringLiteral("così come modificato dal D.Lgs. 311/2006")),
                  c.applicazione.year() != 2006)
            << c.codice;
    }
}

TEST_F(VariabiliTest, SubjectsByTheirRoles)
{
    Soggetto("Committente", "Rossi", "Mario");
    Soggetto("Committente", "Bianchi Srl");
    // Roles are matched letter for letter, so this spelling must stay: the row after it, spelled
    // "Direttore", does not reach SOGGETTI.DIRETTORE.
    Soggetto("Drettore Lavori Climatizzazione Invernale", "Verdi", "Anna");
    Soggetto("Direttore Lavori Climatizzazione Invernale", "Neri");  // a role the list does not offer
    Soggetto("Progettista Strutturale", "Gialli");                    // a role of no variable
    Soggetto("Progettista Impianti", "Blu", "Luca");
    // Clients are listed without their role, joined by "; ", and a subject with no first name
    // leaves no trailing space. The two texts after this put the role in front.
    EXPECT_EQ(Testo("SOGGETTI.COMMITTENTE"), QStringLiteral("Rossi Mario; Bianchi Srl"));
    EXPECT_EQ(Testo("SOGGETTI.DIRETTORE"), QStringLiteral("Drettore Lavori Climatizzazione Invernale: Verdi Anna"));
    EXPECT_EQ(Testo("SOGGETTI.PROGETTISTA"), QStringLiteral("Progettista Impianti: Blu Luca"));
    EXPECT_EQ(Testo("SOGGETTI.IMPRESA"), QString());
}

TEST_F(VariabiliTest, ProvinceTechnicianAndDiagnosisTexts)
{
    ImpostaDati({{"SIGLA", QStringLiteral("FI")}, {"COMUNE", QStringLiteral("Firenze")},
                 {"UBICAZIONE", QStringLiteral("Via Roma 1")}, {"NZEB", false}});
    EXPECT_EQ(Testo("DATI.PROVINCIA.ESTESA"), QString());  // a province the archive lacks
    EXPECT_EQ(Testo("SYS.DATIPROVINCE.IRRADIAMENTOSGEN"), QString());
    // The row goes into the archives folder under the system path, whereas CHIAVE, opened further
    // down, lies in the system path itself.
    AggiungiRigaProva(db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015)),
                      QStringLiteral("DATIPROVINCE"),
                      {{"PROVINCIA", QStringLiteral("Firenze")}, {"SIGLA", QStringLiteral("FI")},
                       {"IRRADIAMENTOSGEN", 9.87}});
    db::Table chiave(db::Database::openFolder(os::programSettings().SystemPath2015), QStringLiteral("CHIAVE"));
    chiave.open();
    // "F" selects the feminine forms of the sentence checked below: "La sottoscritta", "iscritta",
    // "si è recata".
    Imposta(chiave, {{"TECNICOSESSO", QStringLiteral("F")}, {"TECNICOTITOLO", QStringLiteral("Ing.")},
                     {"TECNICONOME", QStringLiteral("Anna Verdi")}, {"TECNICOSEDE", QStringLiteral("Prato")},
                     {"TECNICOALBO", QStringLiteral("Ordine degli Ingegneri di Prato")}, {"TECNICONUMERO", QStringLiteral("123")}});
    // Years out of order and one of them twice: the text must list 2019 first and 2020 once.
    Aggiungi("CONSUMI_DGN", {{"ANNO", 2020}});
    Aggiungi("CONSUMI_DGN", {{"ANNO", 2019}});
    Aggiungi("CONSUMI_DGN", {{"ANNO", 2020}});
    // The texts were already read above, so the new rows count only after another computation.
    Variabili();
    EXPECT_EQ(Testo("DATI.PROVINCIA.ESTESA"), QStringLiteral("Firenze"));
    EXPECT_EQ(Testo("SYS.DATIPROVINCE.IRRADIAMENTOSGEN"), QStringLiteral("9,87"));
    EXPECT_EQ(Testo("SYS.CHIAVE.TECNICONOME"), QStringLiteral("Anna Verdi"));
    // An assignment date not set leaves room to write it by hand.
    EXPECT_EQ(Testo("DATITECNICO.RELAZIONEDGN"),
              QStringLiteral("La sottoscritta Ing. Anna Verdi, con studio in Prato, iscritta all'Ordine degli Ingegneri di "
                             "Prato al n. 123 ha ricevuto incarico in data ")
                  + QString(11, QLatin1Char(' '))
                  + QStringLiteral(" di redigere la diagnosi energetica dell'immobile sito in Firenze (FI), Via Roma 1, "
                                   "presso il quale si è recata in sopralluogo."));
    EXPECT_EQ(Testo("ANNICONSUMIREALI"), QStringLiteral("2019, 2020"));  // table order: by year
    EXPECT_EQ(Testo("APPLICAZIONE10200"), QStringLiteral("è necessario applicare la norma UNI 10200"));
    EXPECT_TRUE(Testo("DATI.NZEB").contains(QStringLiteral("non può essere definito")));
    // No reason was entered for the "No", so a visible marker takes its place in the text.
    EXPECT_EQ(Testo("EDIFICIO.IMPIANTO.RIFLETTANZASOLARE_COPERTURE"),
              QStringLiteral("No\r\nRagioni tecnico-economiche che hanno portato al non utilizzo dei materiali "
                             "riflettenti: #DATI-MANCANTI#"));
    // The expected day is a constant, so the composition must take today's date from a fixed
    // clock, not from the system.
    EXPECT_EQ(Testo("DATAODIERNA"), QStringLiteral("15 maggio 2024"));
}

} // namespace
