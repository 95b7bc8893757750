// The Abruzzo certificate line read back as the registry reads it: the fields by position, the
// quoting of texts, the numbers whatever the locale, what stops the export and what the
// certifier is asked before it.

#include "certificates/documents/certificato_fixture.h"
#include "certificates/regional/abruzzo/csv_abruzzo.h"
#include "common/recorded_messages.h"
#include "project/archives/estratti_csv.h"
#include "support/disco_pieno.h"

#include <QLocale>

namespace {

// The fields of a line of the file; each field ends with a comma.
QStringList Campi(const QByteArray &riga)
{
    // A line that ends with a comma splits into one empty text after the last field, so "1,2,"
    // gives "1", "2" and "". That extra text is checked and then dropped. When the comma is
    // missing, the real last field is dropped instead and the tests count 132 fields, not 133.
    // Latin-1 is enough to read à and è, which have the same bytes in Windows-1252.
    QStringList campi = CampiCSV(QString::fromLatin1(riga));
    EXPECT_TRUE(campi.last().isEmpty()) << "the last field has no comma: " << campi.last().toStdString();
    campi.removeLast();
    return campi;
}

// Gives each test a complete record that exports without questions. A test changes only the fields
// it is about, then reads the file back and looks at the messages recorded on the way.
class CsvAbruzzoTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        // Googletest calls only this override, so the base SetUp has to be run by hand, and before
        // the lines that use the project.
        CertificatoTest::SetUp();
        ImpostaNumeroCertificatoSoftware(QStringLiteral("123"));
        // a building in the region, whose registry the file is for
        ImpostaDati({{"COMUNE", QStringLiteral("PESCARA")}, {"SIGLA", QStringLiteral("PE")}, {"REGIONE", QStringLiteral("ABRUZZO")}});
        db::Table &q = pratica->DBISAMTableQUALIFICAZIONE;
        // ImpostaRecord edits the current row, so one must exist. It is added only when the table
        // is empty, which keeps a single record.
        if (q.isEmpty()) {
            q.append();
            q.post();
        }
        // Some values are chosen for what the export must do with them: the blanks around 345 are
        // trimmed, the null section becomes an empty field, and EPI 85.5 plus EPACS 20.25 must
        // give the total 105.75.
        ImpostaRecord({{"FOGLIO", QStringLiteral("12")}, {"PARTICELLA", QStringLiteral(" 345 ")},
                       {"SUBALTERNO", QStringLiteral("7")}, {"GRADIGIORNO", QStringLiteral("1580")},
                       {"EDIFICIO_COMUNE", QStringLiteral("PESCARA")}, {"SEZIONE", QString()},
                       {"DESTINAZIONEUSO", QStringLiteral("E1 (1) abitazioni")}, {"EPI", 85.5}, {"EPACS", 20.25},
                       {"TIPOCERTIFICATO", 2}, {"PROPRIETA_COGN", QStringLiteral("Città \"Alta\"")},
                       {"ACSINCLUSO", true}, {"DATAASSTECNICO", QDate(2014, 3, 5)}});
        // An empty number among those the export checks brings up a question to the certifier.
        // Filling them with 1.0 lets the other tests go straight to the end.
        for (const char *n : {"EMCO2", "PRESTENERGRAGG", "PRESTAZIONEENERGETICA1", "PRESTAZIONEENERGETICA2",
                              "PRESTAZIONEENERGETICA3", "PRESTAZIONEENERGETICA4", "PRESTAZIONEENERGETICA5", "EPEINV",
                              "EPILIM", "EPIINV", "ETAG", "FONTIRINNOVABILIRISC", "FONTIRINNOVABILIACS", "VOLUMELORDO",
                              "SUPERFICIEUTILE", "SUPERFICIEDISPERDENTE", "RAPPORTOSV", "RISCALDAMENTOPOTENZANOMINALE",
                              "ACSPOTENZANOMINALE", "FRENERGIAANNUALE_ELE", "FRENERGIAANNUALE"})
            ImpostaRecord({{n, 1.0}});
        // Has to come after the loop, which sets the same field to 1. Five digits before the point
        // and three after show both grouping and rounding: 12345.678 must be written 12345.68.
        ImpostaRecord({{"VOLUMELORDO", 12345.678}});
    }
    // Changes only the fields given and leaves the others as they were, so values from an earlier
    // call last until the end of the test. A null QVariant empties a field.
    void ImpostaRecord(ValoriProva valori)
    {
        db::Table &q = pratica->DBISAMTableQUALIFICAZIONE;
        q.edit();
        for (const auto &[campo, v] : valori)
            q.field(QLatin1String(campo)).setValue(v);
        q.post();
    }
    QString File() const { return dir.filePath(QStringLiteral("abruzzo.csv")); }
    // Returns what is on disk after the export, whether or not this call wrote it: an empty array
    // when no file can be opened, the former content when the export stopped and left the file in
    // place.
    QByteArray Esporta()
    {
        EseguiEsportaCSVAbruzzo(*pratica, File());
        QFile f(File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    RecordedMessages messaggi;
};

TEST_F(CsvAbruzzoTest, OneLineOf133FieldsByPosition)
{
    // The Italian locale writes 12.345,68. A number formatted through it would bring in a comma
    // and shift all the fields after it.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const QByteArray file = Esporta();
    ASSERT_TRUE(file.endsWith(",\r\n"));
    EXPECT_EQ(file.count('\n'), 1);  // no header line
    // In Windows-1252 à is the single byte E0, where UTF-8 would write C3 A0.
    EXPECT_TRUE(file.contains("Citt\xe0"));  // Windows-1252
    // Takes off only the CR and LF. The comma before them stays, because Campi expects it.
    const QStringList c = Campi(file.chopped(2));
    ASSERT_EQ(c.size(), 133);
    // Counts fields from 1 while the list counts from 0, so campo(29) is c[28]. The later tests
    // index the list directly.
    const auto campo = [&](int n) { return c[n - 1]; };
    EXPECT_EQ(campo(1), QStringLiteral("1"));
    EXPECT_EQ(campo(2), QStringLiteral("1"));
    EXPECT_EQ(campo(3), QStringLiteral("Edifici residenziali"));
    EXPECT_EQ(campo(4), QStringLiteral("PESCARA"));
    // Looks at the raw bytes because splitting removes the quotes: this way the sheet, parcel and
    // sub-unit are seen to be written bare, and the parcel without its blanks.
    EXPECT_TRUE(file.contains("PESCARA,,12,345,7,"));  // an empty section is nothing between two commas
    EXPECT_EQ(campo(15), QStringLiteral("PESCARA"));
    // The same town must be in quotes here, while the first one, before the section, is not
    // followed by a quote.
    EXPECT_TRUE(file.contains(",\"PESCARA\","));
    EXPECT_EQ(campo(17), QStringLiteral("2"));
    EXPECT_EQ(campo(18), QStringLiteral("Città \"Alta\""));
    // 85.5 + 20.25, always with two decimals.
    EXPECT_EQ(campo(29), QStringLiteral("105.75"));
    EXPECT_EQ(campo(30), QStringLiteral("85.50"));
    EXPECT_EQ(campo(31), QStringLiteral("20.25"));
    EXPECT_EQ(campo(33), QStringLiteral("Norme UNI/TS 11300 - D.M 26/06/2009 - Allegato A"));
    EXPECT_EQ(campo(56), QStringLiteral("TRUE"));
    EXPECT_EQ(campo(57), QStringLiteral("TRUE"));
    EXPECT_EQ(campo(59), QStringLiteral("85.50"));
    EXPECT_EQ(campo(64), QStringLiteral("20.25"));
    EXPECT_EQ(campo(71), QStringLiteral("12345.68"));  // no grouping, a point, whatever the locale
    EXPECT_EQ(campo(75), QStringLiteral("1580"));
    EXPECT_EQ(campo(124), QString());
    EXPECT_EQ(campo(130), QStringLiteral("Quovara8 v. 8.01s"));
    EXPECT_TRUE(campo(132).contains(QStringLiteral("CTI R14:2013")));
    EXPECT_TRUE(campo(132).contains(QStringLiteral("n. 123")));
    // 5 March 2014, day first and with leading zeros.
    EXPECT_EQ(campo(133), QStringLiteral("05/03/2014"));
    // The whole list is compared, so a question asked before the export would fail here too.
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Esportazione completata, il file ") + File()
                                            + QStringLiteral(" è stato creato.")});
}

TEST_F(CsvAbruzzoTest, UseCategoryReasonAndTextsWithSeparators)
{
    // Field 3 follows the use category, and the lower-case "e1 (1)" counts as non-residential.
    // Field 124 takes the additional notes. When they are empty, type 4 gets the sentence on the
    // lease and type 1 gets nothing. The town and the notes also carry an apostrophe, a comma,
    // quotes and a line break, which must come back unchanged.
    const struct {
        const char *destinazione;
        int tipo;
        const char *info, *comune;
        const char *residenziale, *campo124, *campo4;
    } casi[] = {
        {"E1 (2)", 4, "", "PESCARA", "Edifici residenziali",
         "Il presente ape e' stato redatto per la stipula di un contratto di locazione, nel rispetto della normativa "
         "vigente",
         "PESCARA"},
        {"E1 (3) collegi", 4, "Nota mia", "L'AQUILA", "Edifici residenziali", "Nota mia", "L'AQUILA"},
        {"E2 uffici", 1, "", "Vasto, frazione", "Edifici non residenziali", "", "Vasto, frazione"},
        {"e1 (1)", 3, "riga 1\nriga \"2\"", "PESCARA", "Edifici non residenziali", "riga 1\nriga \"2\"", "PESCARA"},
    };
    for (const auto &k : casi) {
        SCOPED_TRACE(k.destinazione);
        ImpostaRecord({{"DESTINAZIONEUSO", QLatin1String(k.destinazione)}, {"TIPOCERTIFICATO", k.tipo},
                       {"INFOAGGIUNTIVE", QString::fromUtf8(k.info)}, {"EDIFICIO_COMUNE", QString::fromUtf8(k.comune)}});
        const QByteArray file = Esporta();
        // Only the end is checked, not the number of line feeds, since the last case has one
        // inside a quoted text.
        ASSERT_TRUE(file.endsWith(",\r\n"));
        const QStringList c = Campi(file.chopped(2));
        ASSERT_EQ(c.size(), 133);
        EXPECT_EQ(c[2], QLatin1String(k.residenziale));
        EXPECT_EQ(c[3], QString::fromUtf8(k.campo4));
        EXPECT_EQ(c[123], QString::fromUtf8(k.campo124));
    }
}

TEST_F(CsvAbruzzoTest, ACadastralTextThatIsNoNumberStopsTheExportAndKeepsTheFormerFile)
{
    {
        // The inner braces close the file before the export runs, so its content is on disk by
        // then.
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precedente");
    }
    // the field named as the certificate window shows it, with what is wrong and what the file wants
    const struct {
        const char *campo, *valore, *motivo;
    } casi[] = {
        {"FOGLIO", "12a", "Foglio: \"12a\" non è un numero intero, e il file della Regione Abruzzo vuole il numero del "
                          "foglio catastale come numero intero: correggerlo nel campo \"Foglio:\" dei dati catastali"},
        {"GRADIGIORNO", "", "Gradi giorno: il campo \"Gradi giorno:\" della pagina \"EDIFICIO\" della finestra "
                            "dell'attestato è vuoto"},
    };
    for (const auto &[campo, valore, motivo] : casi) {
        SCOPED_TRACE(campo);
        // Puts both fields right before one is spoiled. Otherwise the "12a" of the first case
        // would still be there in the second, which is about the degree days.
        ImpostaRecord({{"FOGLIO", QStringLiteral("12")}, {"GRADIGIORNO", QStringLiteral("1580")}});
        ImpostaRecord({{campo, QLatin1String(valore)}});
        messaggi.clear();
        // Both cases rely on the same former file, so the first one must leave it whole for the
        // second.
        EXPECT_EQ(Esporta(), QByteArray("precedente"));
        // An assertion that ends the test, because the next lines read the first message.
        ASSERT_EQ(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::Error);
        EXPECT_TRUE(messaggi.texts()[0].contains(QString::fromUtf8(motivo))) << messaggi.texts()[0].toStdString();
    }
}

TEST_F(CsvAbruzzoTest, AFullOrReadOnlyDiskKeepsTheFormerFileAndSaysWhy)
{
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        DiscoPieno disco(guasto);
        // The former file has to be written while the disk still works, so this comes before
        // guasta().
        disco.prepara(QStringLiteral("abruzzo.csv"), "la riga di ieri\r\n");
        disco.guasta();
        messaggi.clear();
        // Called directly because Esporta writes to the test folder and not to the faulty disk.
        EseguiEsportaCSVAbruzzo(*pratica, disco.file(QStringLiteral("abruzzo.csv")));
        ASSERT_EQ(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::Error);
        EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                                                       .arg(disco.file(QStringLiteral("abruzzo.csv")), disco.motivoAtteso())))
            << messaggi.texts()[0].toStdString();
        disco.controllaInvariato();
    }
}

TEST_F(CsvAbruzzoTest, EmptyNumbersAreListedAndTheCertifierDecides)
{
    ImpostaRecord({{"EMCO2", QVariant()}, {"ETAG", QVariant()}});
    // The question is asked during the export, so the answer must be ready before it.
    messaggi.answer(Button::No);
    // No file was there before, so empty content means that "No" stopped the export before it
    // wrote one.
    EXPECT_TRUE(Esporta().isEmpty());
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::YesNo);
    // The question names the two emptied fields and leaves out the useful area, which SetUp
    // filled.
    EXPECT_TRUE(messaggi.texts()[0].contains(QStringLiteral("Emissioni di CO2")));
    EXPECT_TRUE(messaggi.texts()[0].contains(QStringLiteral("Rendimento medio stagionale")));
    EXPECT_FALSE(messaggi.texts()[0].contains(QStringLiteral("Superficie utile")));
    messaggi.clear();
    // The two numbers are still empty, so the second export asks again and needs an answer of its
    // own.
    messaggi.answer(Button::Yes);
    const QStringList c = Campi(Esporta().chopped(2));
    ASSERT_EQ(c.size(), 133);
    // left empty: a 0 would read as emissions and an efficiency of nothing
    EXPECT_TRUE(c[26].isEmpty()) << c[26].toStdString();
    EXPECT_TRUE(c[61].isEmpty()) << c[61].toStdString();
}

// A project whose measures have no result: the achievable performance (fields 28 and 54) and its
// payback (55) are left empty, as an empty measure slot, never "0.00"; nothing is asked for them.
TEST_F(CsvAbruzzoTest, NoAchievablePerformanceWithoutTheMeasuresResult)
{
    // SetUp gave PRESTENERGRAGG the value 1, so it must be emptied here.
    ImpostaRecord({{"PRESTENERGRAGG", QVariant()}, {"PRESTENERGRAGGTEMPORITORNO", QVariant()}});
    const QStringList c = Campi(Esporta().chopped(2));
    ASSERT_EQ(c.size(), 133);
    for (const int n : {28, 54, 55})
        EXPECT_TRUE(c[n - 1].isEmpty()) << n << " " << c[n - 1].toStdString();
    // A single message, the final one, shows that these two fields are not among the numbers asked
    // about.
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Esportazione completata"))) << messaggi.texts()[0].toStdString();

    // With a result, 61.5 goes with two decimals into both fields 28 and 54, and the payback goes
    // into field 55 as the whole number 9.
    ImpostaRecord({{"PRESTENERGRAGG", 61.5}, {"PRESTENERGRAGGTEMPORITORNO", 9}});
    const QStringList r = Campi(Esporta().chopped(2));
    EXPECT_EQ(r[27], QStringLiteral("61.50"));
    EXPECT_EQ(r[53], QStringLiteral("61.50"));
    EXPECT_EQ(r[54], QStringLiteral("9"));
}

TEST_F(CsvAbruzzoTest, TheSameLineUnderAnEnglishLocaleWithAnOwnerHoldingACommaAndAQuote)
{
    // Here the risk is the grouping comma: 12,345.68 would split into two fields.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ImpostaRecord({{"PROPRIETA_COGN", QStringLiteral("Bianchi, detto \"il Moro\"")}, {"PROPRIETA_NOME", QStringLiteral("Giosuè")}});
    const QByteArray file = Esporta();
    // The default locale belongs to the whole process. It is set back before the checks because a
    // failed ASSERT leaves the test at once.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Quotes inside a text are doubled and the text is enclosed in quotes, so its comma does not
    // end the field. The è is the single byte E8.
    EXPECT_TRUE(file.contains(",\"Bianchi, detto \"\"il Moro\"\"\",\"Giosu\xe8\","));
    const QStringList c = Campi(file.chopped(2));
    ASSERT_EQ(c.size(), 133);
    EXPECT_EQ(c[17], QStringLiteral("Bianchi, detto \"il Moro\""));
    EXPECT_EQ(c[18], QStringLiteral("Giosuè"));
    EXPECT_EQ(c[28], QStringLiteral("105.75"));
    EXPECT_EQ(c[29], QStringLiteral("85.50"));
    EXPECT_EQ(c[30], QStringLiteral("20.25"));
    EXPECT_EQ(c[70], QStringLiteral("12345.68"));
}

TEST_F(CsvAbruzzoTest, TheFixturesLineMatchesItsReviewedCopy)
{
    // Fills more of the fields that the other tests leave alone, so the stored line also covers
    // their positions.
    ImpostaRecord({{"SEZIONE", QStringLiteral("B")}, {"CATEGORIA", QStringLiteral("A/2")}, {"UBICAZIONE", QStringLiteral("Corso Umberto I, 5")},
                   {"EDIFICIO_CAP", QStringLiteral("65122")}, {"EDIFICIO_PROV", QStringLiteral("PE")},
                   {"PROPRIETA_NOME", QStringLiteral("Giosuè")}, {"PROPRIETA_CAP", QStringLiteral("65100")},
                   {"CLASSEENERGETICA", QStringLiteral("C")}, {"EMCO2", 18.4}, {"QUALITAINVOLUCRO", QStringLiteral("II")},
                   {"INTERVENTI1", QStringLiteral("Caldaia a condensazione")}, {"PRESTAZIONEENERGETICA1", 72.25},
                   {"CLASSE1", QStringLiteral("B")}, {"TEMPORITORNO1", 6}, {"PRESTENERGRAGGTEMPORITORNO", 6},
                   {"NUMAPPARTAMENTI", 2}, {"ZONACLIMATICA", QStringLiteral("D")}, {"PROGARCH_COGN", QStringLiteral("Bianchi")},
                   {"PROGARCH_CAP", QStringLiteral("65121")}, {"DATIINGRESSO", 2},
                   {"PROVRESPONSABILITA", QStringLiteral("Rilievo sul posto")}});
    const QByteArray file = Esporta();
    // QV_TEST_DATA must point to the test data folder. If it is not set, the file is not found and
    // the failure prints the path tried.
    const QString copia = qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/regional/golden/abruzzo.csv");
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << copia.toStdString();
    // Compared byte by byte, quotes and line end included, so a wanted change to the line needs
    // the stored copy changed with it.
    EXPECT_EQ(file, f.readAll());
}

TEST(FormattaNumeroCSV, DecimalsWithAPointAndNoGrouping)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const struct {
        int decimali;
        // -0.001 rounds to zero and must lose its minus sign, giving "0.00" and not "-0.00". With
        // no decimals, 1234567.4 becomes "1234567" without a point.
        double valore;
        const char *testo;
    } casi[] = {{2, 12345.678, "12345.68"}, {2, -3.5, "-3.50"}, {2, -0.001, "0.00"}, {0, 1234567.4, "1234567"},
                {2, 0, "0.00"}};
    for (const auto &c : casi)
        EXPECT_EQ(FormattaNumeroCSV(c.decimali, c.valore), QLatin1String(c.testo)) << c.valore;
}

} // namespace
