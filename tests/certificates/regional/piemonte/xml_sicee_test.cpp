// The Piemonte SICEE file: the record's values as the registry reads them, the required
// fields reported by their sheet labels (and no file, an earlier one kept), and the file of
// the fixture against its reviewed copy.

#include "certificates/regional/piemonte/xml_sicee.h"
#include "certificates/regional/piemonte/xml_sicee_codici.h"
#include "certificates/regional/piemonte/xml_sicee_valori.h"
#include "common/number_format.h"
#include "common/recorded_messages.h"
#include "platform/xml/xml_error.h"
#include "../sicee_fixture.h"
#include "support/convalida_xml.h"

#include <QLocale>

namespace {

// Covers the export from single codes up to the finished file. The code functions turn a sheet
// text into a registry code, DocumentoSICEE builds the XML tree and collects the missing fields,
// EsportaFileSICEE writes the file and returns the outcome, and ScriviXMLSICEE tells the user
// about it in a message and returns whether it succeeded. The tests on the sheet begin with
// CompletaQuadro, which leaves nothing missing, and then change or empty single fields. What is
// reported afterwards can therefore be traced to that change.
class XmlSiceeTest : public SiceeTest {
protected:
    // The text of a child of the root, "(assente)" when the file has none.
    static QString Elemento(const xml::Document &d, const char *nome)
    {
        // An element that is absent and one that is present but empty would both give an empty
        // text, so the null check keeps them apart.
        const xml::Element e = d.root().child(QLatin1String(nome));
        return e.isNull() ? QStringLiteral("(assente)") : e.text();
    }
};

// Counts the element itself and, by recursion, everything below it: an element with three plain
// children gives 4.
int ContaElementi(const xml::Element &e)
{
    int n = 1;
    for (const xml::Element &f : e.children())
        n += ContaElementi(f);
    return n;
}

TEST_F(XmlSiceeTest, ACompleteSheetWritesEveryElementAndTellsTheFileName)
{
    CompletaQuadro();
    RecordedMessages messaggi;
    EXPECT_TRUE(ScriviXMLSICEE(*sicee, File()));
    // The complete list of messages is compared, so a second message of whatever kind would fail
    // the test.
    EXPECT_EQ(messaggi.texts(),
              QStringList{QStringLiteral("Esportazione completata, il file ") + File() + QStringLiteral(" è stato creato.")});
    // The file is loaded back from disk, so the checks below see what was really written.
    const xml::Document d = xml::Document::load(File());
    // the root, aziendaCertificata with its three children and the 103 values
    EXPECT_EQ(ContaElementi(d.root()), 108);
    EXPECT_EQ(d.root().name(), QStringLiteral("certificato"));
    // The attributes are compared as a list of pairs, so their order counts as well as their
    // values.
    EXPECT_EQ(d.root().attributes(),
              (QList<std::pair<QString, QString>>{
                  {QStringLiteral("xsi:noNamespaceSchemaLocation"), QStringLiteral("siceeimport-2.0.1.xsd")},
                  {QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")},
                  {QStringLiteral("versione"), QStringLiteral("2.0.1")}}));
    // The company block has to be the first child of the root, before the values of the sheet.
    const xml::Element azienda = d.root().children().front();
    EXPECT_EQ(azienda.name(), QStringLiteral("aziendaCertificata"));
    EXPECT_EQ(azienda.child(QStringLiteral("ragioneSociale")).text(), QStringLiteral("Velmora srl"));
    EXPECT_EQ(azienda.child(QStringLiteral("email")).text(), QLatin1String(os::kEmailAssistenza));
}

TEST_F(XmlSiceeTest, ValuesFollowTheirRulesAndOnlyRequiredOnesAreReported)
{
    // Each case sets one field and names the element it feeds, the text expected there and whether
    // the field is reported. The last two are independent: an empty DESTINAZIONEUSO still writes
    // code 18 and is reported, while an empty ETAGN writes an empty element and is not. Zero and
    // null differ too: a SUPERFICIEDISPERDENTE of 0 is written as 0.0000, a null one is missing.
    const struct {
        const char *campo;
        QVariant valore;
        const char *elemento;
        const char *atteso;
        bool segnalato;
    } casi[] = {
        {"VOLUMELORDO", 0.0, "volumeLordoRiscaldato", "", true},  // zero is no volume
        {"VOLUMELORDO", 1234.5, "volumeLordoRiscaldato", "1234.5000", false},
        {"SUPERFICIEDISPERDENTE", 0.0, "superficieDisperdenteTot", "0.0000", false},
        {"SUPERFICIEDISPERDENTE", QVariant(), "superficieDisperdenteTot", "", true},
        {"ETAGN", QVariant(), "rendimentoGenerazione", "", false},
        {"QUOTA_RINNOV", QVariant(), "quotaEnergiaCopertaFontiRinnovabili", "0.00", false},
        {"QUOTA_RINNOV", 0.35, "quotaEnergiaCopertaFontiRinnovabili", "0.35", false},
        // 14 significant digits, 17 for the equivalent wood
        {"GASSERRA", 12345678901234.56, "emissioniGasSerra", "12345678901235.0000", false},
        {"BOSCOEQUIVALENTE", 12345678901234.56, "superficieBoscoEquivalente", "12345678901234.56000", false},
        {"EPI", -3.5, "indicePrestazioneEnergRiscaldamentoEpi", "-3.5000", false},
        {"CLASSEENERGETICA", QStringLiteral("a+"), "codiceClasseEnergica", "1", false},
        {"DESTINAZIONEUSO", QStringLiteral("e1 (1)"), "destinazioneUso", "18", false},  // compared as stored
        {"DESTINAZIONEUSO", QString(), "destinazioneUso", "18", true},
        {"MOTIVAZIONE", QStringLiteral("Ampliamenti in deroga (LR 20/2009)"), "motivazioneRilascio", "6", false},
        {"TIPOIMPIANTO", QStringLiteral("Non presente"), "tipoImpianto", "3", false},
        {"TIPOIMPIANTO", QString(), "tipoImpianto", "", true},
        {"COMBUSTIBILE", QStringLiteral("Gasolio"), "fonteEnergeticaUtilizzataRiscaldamento", "2", false},
        {"COMBUSTIBILE_ACS", QStringLiteral("Pellet di legno"), "fonteEnergeticaUtilizzataAcs", "10", false},
        {"CLASSE_GEN", QString(), "classeEfficienzaEnergeticaRiscaldamento", "1", false},
        {"DATASOPRALLUOGO", QDate(2016, 3, 5), "dataSopralluogo", "2016-03-05", false},
        {"DATASOPRALLUOGO", QDate(812, 1, 9), "dataSopralluogo", "0812-01-09", false},
        {"DATASOPRALLUOGO", QVariant(), "dataSopralluogo", "", false},  // never 1899-12-30
        {"EDIFICIOPUBBLICO", QStringLiteral("Si"), "edificioPubblico", "S", false},
        {"EDIFICIOPUBBLICO", QStringLiteral("NO"), "edificioPubblico", "N", false},
        {"EDIFICIOPUBBLICO", QString(), "edificioPubblico", "N", false},
        {"PIANO", QStringLiteral("T"), "piano", "", false},
        {"PIANO", QStringLiteral("12"), "piano", "12", false},
        {"PIANO", QStringLiteral("1,5"), "piano", "", false},  // no whole floor
        {"PIANO", QStringLiteral("1234"), "piano", "123", false},
        {"ANNOCOSTRUZIONE", QVariant(), "annoCostruzione", "", true},
        {"ANNOCOSTRUZIONE", 0, "annoCostruzione", "0", false},
        {"ZONACLIMATICA", QStringLiteral("F+"), "zonaClimatica", "F", false},
        {"ZONACLIMATICA", QString(), "zonaClimatica", "", true},
        {"COCERT_MATRICOLA", QStringLiteral("TO-1234567"), "matricolaCoCertificatore", "TO-123", false},
        {"UNITASERVITE", 12, "unitaImmobiliariServite", "12", false},
        {"NOTE", QStringLiteral("a < b & c"), "noteAce", "a < b & c", false},
    };
    for (const auto &c : casi) {
        // The sheet is completed again for each case, otherwise the field emptied by one case
        // would be reported in the next.
        CompletaQuadro();
        ImpostaQuadro({{c.campo, c.valore}});
        QStringList mancanti;
        // The document is built even when fields are missing: their names go into the list, and
        // the element can still be read.
        const xml::Document d = DocumentoSICEE(*sicee, mancanti);
        // Field and value go into the failure message, as many cases share the same field.
        const QString ctx = QLatin1String(c.campo) + QLatin1Char('=') + c.valore.toString();
        EXPECT_EQ(Elemento(d, c.elemento), QString::fromUtf8(c.atteso)) << ctx.toStdString();
        // The list must match exactly, so a case also fails if it makes some other field count as
        // missing.
        EXPECT_EQ(mancanti, c.segnalato ? QStringList{QLatin1String(c.campo)} : QStringList()) << ctx.toStdString();
    }
}

TEST_F(XmlSiceeTest, CodeListsTakeTheFirstMatchingTestAndReportEmptyRequiredTexts)
{
    using CodiceSICEE = QString (*)(const QString &, QStringList &);
    // The two efficiency functions report nothing and take just the text. These wrappers give them
    // the signature of the table, and they capture nothing because only such lambdas convert to a
    // plain function pointer.
    const auto efficienza = [](const QString &t, QStringList &) { return CodiceClasseEfficienzaSICEE(t); };
    const auto efficienzaAcs = [](const QString &t, QStringList &) { return CodiceClasseEfficienzaAcsSICEE(t); };
    // The last column is the name reported, or null when nothing is. The order of the tests inside
    // a function shows where a text fits more than one: "Gasolio" contains "Gas" but must give 2,
    // not 3. Unknown texts fall to a default code without being reported, as "E9" gives 18,
    // whereas an empty required text gives its default and is reported.
    const struct {
        CodiceSICEE codice;
        const char *testo;
        const char *atteso;
        const char *segnalato;
    } casi[] = {
        {CodiceDestinazioneUsoSICEE, "E1 (1)", "2", nullptr},
        {CodiceDestinazioneUsoSICEE, "E4 (3)", "10", nullptr},
        {CodiceDestinazioneUsoSICEE, "E8", "17", nullptr},
        {CodiceDestinazioneUsoSICEE, "E1 (A)", "19", nullptr},
        {CodiceDestinazioneUsoSICEE, "E9", "18", nullptr},
        {CodiceClasseEnergeticaSICEE, "A", "2", nullptr},
        {CodiceClasseEnergeticaSICEE, "g", "8", nullptr},
        {CodiceClasseEnergeticaSICEE, "A++", "9", nullptr},
        {CodiceClasseEnergeticaSICEE, "", "9", "CLASSEENERGETICA"},
        {CodiceMotivazioneSICEE, "Nuova costruzione", "1", nullptr},
        {CodiceMotivazioneSICEE, "Ristrutturazione edilizia", "2", nullptr},
        {CodiceMotivazioneSICEE, "Riqualificazione energetica", "3", nullptr},
        {CodiceMotivazioneSICEE, "Passaggio di proprietà", "4", nullptr},
        {CodiceMotivazioneSICEE, "Locazione", "5", nullptr},
        {CodiceMotivazioneSICEE, "Modifica delle prestazioni energetiche", "7", nullptr},
        {CodiceMotivazioneSICEE, "Situazione ante operam", "9", nullptr},
        {CodiceMotivazioneSICEE, "Altro", "8", nullptr},
        {CodiceMotivazioneSICEE, "", "8", "MOTIVAZIONE"},
        {CodiceClasseNazionaleSICEE, "A+", "1", nullptr},
        {CodiceClasseNazionaleSICEE, "F", "7", nullptr},
        {CodiceClasseNazionaleSICEE, "G", "8", nullptr},
        {CodiceClasseNazionaleSICEE, "", "8", "CLASSENAZIONALE"},
        {CodiceQualitaEstivaSICEE, "iv", "4", nullptr},
        {CodiceQualitaEstivaSICEE, "V", "5", nullptr},
        {CodiceQualitaEstivaSICEE, "", "5", "QUALITAINVOLUCRO"},
        {CodiceOrigineDatiSICEE, "documentazione progettuale", "1", nullptr},
        {CodiceOrigineDatiSICEE, "Rilievo su edificio", "2", nullptr},
        {CodiceOrigineDatiSICEE, "documentazione progettuale e rilievo dell'edificio", "3", nullptr},
        {CodiceOrigineDatiSICEE, "", "3", "DATIREDAZIONE"},
        {efficienza, "1 Stella", "2", nullptr},
        {efficienza, "4 Stelle", "5", nullptr},
        {efficienza, "5 Stelle", "1", nullptr},
        {efficienzaAcs, "2 stelle", "1", nullptr},  // compared as stored
        {efficienzaAcs, "2 Stelle", "3", nullptr},
        {CodiceFonteEnergeticaSICEE, "Olio combustibile", "1", nullptr},
        {CodiceFonteEnergeticaSICEE, "Gasolio", "2", nullptr},  // before GAS
        {CodiceFonteEnergeticaSICEE, "Gas naturale", "3", nullptr},
        {CodiceFonteEnergeticaSICEE, "Metano di rete", "3", nullptr},
        {CodiceFonteEnergeticaSICEE, "GPL", "4", nullptr},
        {CodiceFonteEnergeticaSICEE, "G.P.L.", "1", nullptr},  // no word of the list in it
        {CodiceFonteEnergeticaSICEE, "Biomassa solida", "5", nullptr},
        {CodiceFonteEnergeticaSICEE, "Biomassa liquida", "6", nullptr},
        {CodiceFonteEnergeticaSICEE, "Elettricità", "7", nullptr},
        {CodiceFonteEnergeticaSICEE, "Teleriscaldamento", "8", nullptr},
        {CodiceFonteEnergeticaSICEE, "Solare termico", "9", nullptr},
        {CodiceFonteEnergeticaSICEE, "", "1", "COMBUSTIBILE"},
        {CodiceFonteEnergeticaAcsSICEE, "Elettricità", "7", nullptr},
        {CodiceFonteEnergeticaAcsSICEE, "Pellet", "10", nullptr},
        {CodiceFonteEnergeticaAcsSICEE, "", "10", "COMBUSTIBILE PER ACS"},
        {CodiceTipoImpiantoSICEE, "centralizzato", "2", nullptr},
        {CodiceTipoImpiantoSICEE, "Autonomo", "1", nullptr},
    };
    for (const auto &c : casi) {
        // A new list for each case, because the functions add to the one they are given.
        QStringList mancanti;
        // The texts hold accented letters and are decoded as UTF-8, or "Elettricità" would not
        // match.
        EXPECT_EQ(c.codice(QString::fromUtf8(c.testo), mancanti), QString::fromUtf8(c.atteso)) << c.testo;
        EXPECT_EQ(mancanti, c.segnalato ? QStringList{QString::fromUtf8(c.segnalato)} : QStringList()) << c.testo;
    }
}

TEST_F(XmlSiceeTest, TheFileIsTheSameWhateverTheNumberAndLocaleSettings)
{
    CompletaQuadro();
    QStringList mancanti;
    // The reference bytes, made with the settings in force at the start.
    const QByteArray italiano = DocumentoSICEE(*sicee, mancanti).toBytes();
    const QLocale locale;
    // German writes decimals with a comma and groups thousands with a dot, so a number formatted
    // through the default locale would show in the bytes.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The program's own number format is separate from Qt's locale and is changed as well, since
    // either one could reach the file.
    const FormatoNumeri precedente = ImpostaFormatoNumeri({u'.', u','});
    const QByteArray altrove = DocumentoSICEE(*sicee, mancanti).toBytes();
    // Both settings apply to the whole process, so they are put back before the checks and do not
    // affect the tests that follow.
    ImpostaFormatoNumeri(precedente);
    QLocale::setDefault(locale);
    EXPECT_EQ(altrove, italiano);
    // Both documents added to the same list, so its being empty covers the two of them.
    EXPECT_TRUE(mancanti.isEmpty());
}

TEST_F(XmlSiceeTest, MissingFieldsAreListedByTheirSheetLabelsOnce)
{
    CompletaQuadro();
    // A single missing field, to compare the complete wording of the message, line breaks
    // included.
    ImpostaQuadro({{"GRADIGIORNO", QVariant()}});
    {
        RecordedMessages messaggi;
        EXPECT_FALSE(ScriviXMLSICEE(*sicee, File()));
        EXPECT_EQ(messaggi.texts(RecordedMessage::Kind::Error),
                  QStringList{QStringLiteral("Il file SICEE non è stato scritto: i seguenti campi mancano o hanno valori non "
                                             "validi:\r\n\r\n"
                                             "2 GRADI GIORNO\r\n"
                                             "\r\n"
                                             "Inserire le informazioni mancanti e ripetere l'esportazione.")});
    }
    // The check comes before the writing: an incomplete sheet does not leave even a partial file.
    EXPECT_FALSE(QFile::exists(File()));

    // each field once, in the order of the elements, each by its caption
    ImpostaQuadro({{"PRODUTTORE", QString()}, {"ETAG_LIM_NAZIOANLE", 0.0}, {"COMBUSTIBILE_ACS", QString()},
                   {"EPI_LIM_NAZIOANLE", QVariant()}, {"BOSCOEQUIVALENTE", QVariant()}});
    // GRADIGIORNO is still empty from the first half, so six fields are missing. They come back in
    // the order of the file's elements, not in the order they were emptied above.
    const EsitoSICEE esito = EsportaFileSICEE(*sicee, File());
    EXPECT_FALSE(esito);
    // These are the internal names, one of which is not a field: an empty COMBUSTIBILE_ACS is
    // reported as "COMBUSTIBILE PER ACS". The message turns each name into the caption the user
    // sees on the sheet.
    EXPECT_EQ(esito.mancanti, (QStringList{QStringLiteral("PRODUTTORE"), QStringLiteral("GRADIGIORNO"),
                                           QStringLiteral("EPI_LIM_NAZIOANLE"), QStringLiteral("ETAG_LIM_NAZIOANLE"),
                                           QStringLiteral("COMBUSTIBILE PER ACS"), QStringLiteral("BOSCOEQUIVALENTE")}));
    // The message has three parts divided by blank lines: introduction, list and advice. Part 1,
    // counted from 0, is the list alone.
    const QString righe = esito.messaggio.section(QStringLiteral("\r\n\r\n"), 1, 1);
    EXPECT_EQ(righe.split(QStringLiteral("\r\n")),
              (QStringList{QStringLiteral("6.1 PRODUTTORE SOFTWARE"), QStringLiteral("2 GRADI GIORNO"),
                           QStringLiteral("6.3  LIMITE NORMATIVO NAZIONALE RISCALDAMENTO:"),
                           QStringLiteral("8.1 LIMITE NORMATIVO REGIONALE IMPIANTO TERMICO"),
                           QStringLiteral("8.2 FONTE ENERGETICA ACS"), QStringLiteral("9 BOSCO EQUIVALENTE")}));
}

TEST_F(XmlSiceeTest, AFailedExportLeavesAnEarlierFileAsItWas)
{
    CompletaQuadro();
    ASSERT_TRUE(EsportaFileSICEE(*sicee, File()));
    // The bytes of a good export, against which the file is compared after each failure.
    const QByteArray valido = LeggiFileSICEE(File());
    // An unreadable file would otherwise equal another unreadable one, and the comparisons below
    // would pass for nothing.
    ASSERT_FALSE(valido.isEmpty());

    // One field fails as an empty text and the other as a zero volume, yet they share a single
    // message.
    ImpostaQuadro({{"COMBUSTIBILE", QString()}, {"VOLUMELORDO", 0.0}});
    {
        RecordedMessages messaggi;
        EXPECT_FALSE(ScriviXMLSICEE(*sicee, File()));
        EXPECT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
    }
    // Unchanged to the byte, so the refused export neither emptied nor rewrote the file.
    EXPECT_EQ(LeggiFileSICEE(File()), valido);

    // a file that cannot be written: the reason, and no message of success
    CompletaQuadro();
    // The folder "manca" does not exist. The sheet was completed again just before, so the path is
    // the one reason left for a failure.
    const QString senzaCartella = dir.filePath(QStringLiteral("manca/Villa.XML"));
    // The two functions differ here: this one throws when the file cannot be created, whereas
    // ScriviXMLSICEE catches the error, shows its reason and returns false.
    EXPECT_THROW(EsportaFileSICEE(*sicee, senzaCartella), xml::Error);
    RecordedMessages messaggi;
    EXPECT_FALSE(ScriviXMLSICEE(*sicee, senzaCartella));
    // Stops before front() is called on a list that might be empty.
    ASSERT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
    EXPECT_TRUE(messaggi.texts().front().startsWith(QStringLiteral("Impossibile creare il file XML per SICEE: ")));
    EXPECT_EQ(LeggiFileSICEE(File()), valido);
}

TEST_F(XmlSiceeTest, WithoutTheInstallationsCertificateOneRefusalNamesBothSettings)
{
    // The sheet itself is complete, so the refusal can only come from the settings emptied below.
    CompletaQuadro();
    os::ProgramSettings impostazioni = os::programSettings();
    impostazioni.NumeroCertificatoSoftware.clear();
    impostazioni.DataCertificatoSoftware = QDate();
    os::setProgramSettings(impostazioni);
    RecordedMessages messaggi;
    EXPECT_FALSE(ScriviXMLSICEE(*sicee, File()));
    const QStringList errori = messaggi.texts(RecordedMessage::Kind::Error);
    // Number and date are both missing, but the user gets one message that names the two settings
    // and not one for each.
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].startsWith(QStringLiteral("File non scritto."))) << errori[0].toStdString();
    EXPECT_TRUE(errori[0].contains(QStringLiteral("NumeroCertificatoSoftware:")));
    EXPECT_TRUE(errori[0].contains(QStringLiteral("DataCertificatoSoftware:")));
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(XmlSiceeTest, TheFixturesFileMatchesItsReviewedCopy)
{
    CompletaQuadro();
    ASSERT_TRUE(EsportaFileSICEE(*sicee, File()));
    const QByteArray testo = LeggiFileSICEE(File());
    // The folder of the test data comes from the environment, so the variable has to be set when
    // the tests run.
    const QString copia = qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/certificates/regional/golden/sicee_completo.xml");
    // On a difference the path of the new file is shown, to compare it with the expected copy by
    // hand.
    EXPECT_EQ(testo, LeggiFileSICEE(copia)) << File().toStdString();
    const convalida::Esito e = convalida::BenFormato(File());
    EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
    // Loading the file and writing it again with the tabbed layout must give the same bytes, so
    // nothing is lost on the way and the layout on disk is the tabbed one.
    EXPECT_EQ(xml::Document::load(File()).toBytes(xml::Layout::Tabbed), testo);
}

} // namespace
