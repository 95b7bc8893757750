// The fill of the 2015 templates and the documents made of them: placeholders by their rules,
// the composed pictures' layout, the PDF and the compositions, and the five shipped templates.

#include "certificato_fixture.h"

#include "certificates/documents/compila_modello.h"
#include "certificates/documents/immagini_attestato.h"
#include "certificates/documents/raccolta_dati_2015.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/documents/stampa_attestato_2015.h"
#include "common/recorded_messages.h"
#include "platform/richtext/document.h"
#include "support/poppler.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Fills the 2015 templates from the certificate's record and checks the text, the pictures and the
// files that come out. Most tests set fields with Imposta, write a tiny RTF template into a
// temporary folder and load it through CaricaModelloAttestato2015; Compila joins the last two
// steps and returns the text. Others call the picture layout directly, or print and compose whole
// documents and read them back, partly through the external pdfinfo program run here. TestiPath
// links the two sides: the tests write where the setting points, and the last one turns it to the
// shipped templates.
QString Comando(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Looks for the line that starts with the field's name and a colon, so a name that is only the
// beginning of another does not match. Cutting by length keeps colons inside the value, and
// trimming drops the padding: "Title:   AQE" gives "AQE". A missing field, or no output at all,
// gives an empty string.
QString CampoPdf(const QString &pdf, const QString &campo)
{
    for (const QString &riga : Comando(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (riga.startsWith(campo + QLatin1Char(':')))
            return riga.mid(campo.size() + 1).trimmed();
    return {};
}

// Lists what still looks like a placeholder, in order and with repeats: letters, digits,
// underscores or hyphens between two dollar signs. Spaces are not allowed inside, so in "$5$ D
// $5$" the stretch between the two marks is not taken for one.
QStringList Segnaposti(const QString &testo)
{
    static const QRegularExpression segnaposto(QStringLiteral("\\$[A-Za-z0-9_\\-]+\\$"));
    QStringList trovati;
    for (auto it = segnaposto.globalMatch(testo); it.hasNext();)
        trovati << it.next().captured();
    return trovati;
}

// Gives each test its own empty template folder, so the print finds just the templates that the
// test writes.
class StampaAttestatoTest : public CertificatoTest {
protected:
    void SetUp() override
    {
        // The base goes first: the settings are then read as it leaves them, and only the template
        // path is changed in the copy.
        CertificatoTest::SetUp();
        os::ProgramSettings s = os::programSettings();
        s.TestiPath = modelli.path();
        os::setProgramSettings(s);
    }
    // Wraps the body in the smallest RTF that sets the code page, one font and 10 points (fs20
    // counts half points). The file is closed on return, so it can be loaded at once.
    void Modello(const char *nome, const QByteArray &corpo)
    {
        QFile f(modelli.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 " + corpo + "\\par}");
    }
    // Works with the fixture's own context, whose template is APE2015.rtf; a test that needs
    // another template must call Modello and load it itself. The raw text has a single replacement
    // character where a picture stands and a paragraph separator at the end, which is why callers
    // trim it.
    QString Compila(const QByteArray &corpo)
    {
        Modello("APE2015.rtf", corpo);
        richtext::Document documento;
        EXPECT_TRUE(CaricaModelloAttestato2015(*contesto, documento));
        return documento.textDocument().toRawText();
    }
    QTemporaryDir modelli;
};

TEST_F(StampaAttestatoTest, TextsReplacedEverywhereCheckMarksOnlyOnce)
{
    // The code's value contains a placeholder on purpose, and OGGETTOAPE set to 5 makes $5$ the
    // mark to tick.
    Imposta({{"CODICECERTIFICATO", QStringLiteral("0480170001234 $EPGLNREN$")}, {"OGGETTOAPE", QStringLiteral("5")}});
    const QString testo = Compila("A $CODICECERTIFICATO$ B $CODICECERTIFICATO$ C $5$ D $5$ E $SCONOSCIUTO$");
    // the record's own text is never searched again
    EXPECT_EQ(testo.count(QStringLiteral("0480170001234 $EPGLNREN$")), 2);
    EXPECT_EQ(testo.count(QStringLiteral("$5$")), 1);
    // The first $5$ has become a picture, seen here as its replacement character, and the second
    // stays as typed. So does a placeholder with an unknown name.
    EXPECT_TRUE(testo.contains(QStringLiteral("C ") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" D $5$")));
    EXPECT_TRUE(testo.contains(QStringLiteral("$SCONOSCIUTO$")));
}

TEST_F(StampaAttestatoTest, FieldTextsByType)
{
    // A zero does not print alike everywhere: the two EPGL fields show 0,00, while ETAG and
    // NUMAPPARTAMENTI are left blank. A switch never set prints NO, an identifier never set prints
    // nothing, and $COORDINATE_GIS$ is built from degrees, minutes and seconds, not from the field
    // of that name.
    Imposta({{"EPGLNREN", 0.0}, {"EPGLREN", 0.0}, {"ETAG", 0.0}, {"YIE", 1234.5}, {"NUMAPPARTAMENTI", 0},
             {"TEMPORITORNO1", 12}, {"SOPRALLUOGO", true}, {"VALIDITA2015", QDate(2034, 3, 1)},
             {"LATITUDINEGRADI", 43}, {"LATITUDINEPRIMI", 46}, {"LATITUDINESECONDI", 17}, {"LONGITUDINEGRADI", 11},
             {"LONGITUDINEPRIMI", 15}, {"LONGITUDINESECONDI", 0}, {"COORDINATE_GIS", QStringLiteral("ignorato")}});
    const QString testo = Compila("[$EPGLNREN$][$EPGLREN$][$ETAG$][$YIE$][$NUMAPPARTAMENTI$][$TEMPORITORNO1$]"
                                  "[$SOPRALLUOGO$][$ENERGIAQUASIZERO$][$VALIDITA2015$][$IDUNICO$][$COORDINATE_GIS$]");
    EXPECT_EQ(testo.trimmed(), QStringLiteral("[0,00][0,00][][1.234,50][][12][SI][NO][01/03/2034][][Lat: 43°46' 17'' "
                                              "Long: 11°15' 0'' ]"));
}

TEST_F(StampaAttestatoTest, FixedTextsOfUnitsRecommendationsAndTotals)
{
    // The total is worked out, 90,25 + 10,50 = 100,75. A unit appears only beside a consumption,
    // so gas has one and electricity none. Recommendation 3 is ticked but has neither class nor
    // value, so both of its placeholders come out blank.
    Imposta({{"EPGLNREN", 90.25}, {"EPGLREN", 10.5}, {"CONSUMOGASNATURALE", 700.0}, {"CLASSE2", QStringLiteral("B")},
             {"PRESTAZIONEENERGETICA2", 55.0}, {"RISTRUTTURAZIONE2", true}, {"RISTRUTTURAZIONE3", true}});
    const QString testo = Compila("[$EPGLTOT$][$UMGAS$][$UMELE$][$CLASSERAGG2$][$CLASSERAGG3$][$RISTRUTTURAZIONE2$]"
                                  "[$RISTRUTTURAZIONE3$][$VETTOREENERGIAESPORTATA$][$PROGRAMMA$]");
    EXPECT_EQ(testo.trimmed(), QStringLiteral("[100,75][Nm³][][(B) 55,00 kWh/m² anno][][SI][][Elettricità]"
                                              "[Quovara Certificazione Energetica v. 8.01s]"));
}

TEST_F(StampaAttestatoTest, SeveralCadastralRangesOnlyWithTheirSwitch)
{
    DatoCatastale d;
    d.numero = 1;
    d.comune = QStringLiteral("D612");
    d.foglio = QStringLiteral("12");
    d.particella = QStringLiteral("345");
    d.subalternoDa[0] = QStringLiteral("1");
    d.subalternoA[0] = QStringLiteral("5");
    // The second range differs from the first by having a section and no sub-units, to show that
    // each part is written only when present.
    DatoCatastale e = d;
    e.sezione = QStringLiteral("A");
    e.subalternoDa[0].clear();
    e.subalternoA[0].clear();
    Imposta({{"EDIFICIO_COMUNE", QStringLiteral("Firenze")},
             {"DATICATASTALIMULTIPLI", CodificaDatoCatastale(d) + CodificaDatoCatastale(e)}});
    // Without the switch the placeholder stays in the text, although the ranges are already in the
    // record.
    EXPECT_TRUE(Compila("$DESCRIZIONE-DATI-CATASTALI-MULTIPLI$").contains(QStringLiteral("$DESCRIZIONE-DATI-CATASTALI-MULTIPLI$")));

    Imposta({{"PIUDATICATASTALI", true}});
    // The switch also changes the template's file name, so Compila, which writes APE2015.rtf,
    // cannot serve here.
    Modello("APE2015_DATICATASTALI.rtf", "$DESCRIZIONE-DATI-CATASTALI-MULTIPLI$");
    richtext::Document documento;
    ASSERT_TRUE(CaricaModelloAttestato2015(*contesto, documento));
    // The numbers before the brackets come from the position in the list: both ranges were given
    // numero 1, yet the second is printed as 2. The plain text is used because it turns paragraph
    // ends into line breaks.
    EXPECT_EQ(documento.plainText().trimmed(),
              QStringLiteral("1) Firenze (D612); Foglio: 12; Particella: 345; Subalterni: 1-5.\n"
                             "2) Firenze (D612); Sezione: A; Foglio: 12; Particella: 345;."));
}

TEST_F(StampaAttestatoTest, RegionLogoOnlyFromTheFixedListOfRegions)
{
    const QString regioni = os::programSettings().SystemPath2015 + QStringLiteral("/stampe/regioni");
    QDir().mkpath(regioni);
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save(regioni + QStringLiteral("/toscana.png")));
    // This picture lies one folder above the logos, exactly where "../segreto" would lead. Since
    // the file exists, an empty logo for that name proves that the list of regions refused it, not
    // a missing file.
    ASSERT_TRUE(logo.save(os::programSettings().SystemPath2015 + QStringLiteral("/stampe/segreto.png")));
    EXPECT_FALSE(LogoRegione(QStringLiteral("TOSCANA")).isNull());
    EXPECT_TRUE(LogoRegione(QStringLiteral("LIGURIA")).isNull());       // no file for it
    EXPECT_TRUE(LogoRegione(QStringLiteral("../segreto")).isNull());    // no region of the list
    Imposta({{"EDIFICIO_REGIONE", QStringLiteral("../segreto")}});
    // A region without a logo clears its placeholder instead of leaving it in the certificate.
    EXPECT_EQ(Compila("[$LOGOREGIONE$]").trimmed(), QStringLiteral("[]"));
}

// The G row also serves as the fallback: an empty class and "A+", which is not on this scale, both
// get its height and its red.
TEST_F(StampaAttestatoTest, ClassScaleRowsAndWhereTheClassIsWritten)
{
    const struct {
        const char *classe;
        int y;
        QColor colore;
    } righe[] = {{"A4", 77, QColor(51, 102, 0)}, {"B", 171, QColor(153, 204, 0)}, {"F", 267, QColor(192, 80, 77)},
                 {"", 291, QColor(255, 0, 0)},    {"G", 291, QColor(255, 0, 0)},    {"A+", 291, QColor(255, 0, 0)}};
    for (const auto &r : righe) {
        EXPECT_EQ(RigaScalaClassi(QLatin1String(r.classe)).y, r.y) << r.classe;
        EXPECT_EQ(RigaScalaClassi(QLatin1String(r.classe)).colore, r.colore) << r.classe;
    }
    EXPECT_EQ(DisponiScalaClassi(QStringLiteral("B"), QStringLiteral("1,00")).posizioneClasse, QPoint(284, 138));
    // The two-character class starts 14 further left than the single letter, at the same height.
    EXPECT_EQ(DisponiScalaClassi(QStringLiteral("A4"), QStringLiteral("1,00")).posizioneClasse, QPoint(270, 138));
    // a wider value starts further left in its box
    EXPECT_LT(DisponiScalaClassi(QStringLiteral("B"), QStringLiteral("1.234,56")).xValore,
              DisponiScalaClassi(QStringLiteral("B"), QStringLiteral("1,00")).xValore);
}

// The sizes change between 39 and 40 characters and between 57 and 58. As the code grows its font
// shrinks from 20 to 17 to 16, and the date moves right to make room: 900, 1050, 1100.
TEST_F(StampaAttestatoTest, HeadingFontByTheLengthOfTheCode)
{
    const struct {
        int lunghezza, dimensione, xData;
    } casi[] = {{39, 20, 900}, {40, 17, 1050}, {57, 17, 1050}, {58, 16, 1100}};
    for (const auto &c : casi) {
        const DisposizioneTestata d = DisponiTestataAPE(QString(c.lunghezza, QLatin1Char('7')));
        EXPECT_EQ(d.dimensione, c.dimensione) << c.lunghezza;
        EXPECT_EQ(d.xData, c.xData) << c.lunghezza;
    }
}

TEST_F(StampaAttestatoTest, ComposedPicturesAreDrawnWithTheirBackgrounds)
{
    const QImage grafico = ComponiGraficoClassi(QString(), QStringLiteral("0,00"));
    ASSERT_EQ(grafico.size(), QSize(358, 334) * kDettaglioImmagini);
    // Converts a point of the 358 by 334 layout into the enlarged picture. The 2 extra pixels move
    // the sample off the edge of the shape, where blended colours would upset the comparison.
    const auto pixel = [&](int x, int y) { return grafico.pixelColor(x * kDettaglioImmagini + 2, y * kDettaglioImmagini + 2); };
    EXPECT_EQ(pixel(345, 180), QColor(255, 0, 0));  // the class panel in the G row's red
    EXPECT_EQ(pixel(15, 291 - 8).red(), 255);       // the G bar of the scale's background
    EXPECT_FALSE(ComponiTestataAPE(QStringLiteral("X"), QStringLiteral("01/03/2034")).isNull());
    EXPECT_FALSE(ComponiPrestazioniInvolucro(QStringLiteral("1"), QStringLiteral("3")).isNull());
    // There is no face 4, so the result is an empty picture.
    EXPECT_TRUE(ImmagineFaccia(QStringLiteral("4"), false).isNull());
    EXPECT_FALSE(ImmagineFaccia(QStringLiteral("3"), true).isNull());
}

// Each print under its own name and title: the announcement printed after the qualification
// certificate leaves it in place; printing one again replaces its own file without asking.
TEST_F(StampaAttestatoTest, EachPrintIsWrittenUnderItsOwnNameAndTitle)
{
    Modello("AQE2015.rtf", "Qualificazione $CODICECERTIFICATO$");
    Modello("ANNUNCIO.rtf", "Annuncio $CODICECERTIFICATO$ $GRAFICOCLASSI$");
    Modello("APE2015.rtf", "Attestato");
    const QString temp = os::programSettings().TempPath;
    {
        // The old file holds no PDF at all, so reading a title and a page from it later shows that
        // it was really replaced. The inner block closes it before the print writes there.
        QFile vecchio(temp + QStringLiteral("/Annuncio commerciale.PDF"));  // an earlier announcement
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("vecchio");
    }
    const struct {
        int tipo;
        const char *file, *titolo;
    } casi[] = {
        {kStampaAQE, "Attestato di qualificazione energetica.PDF", "AQE"},
        {kStampaAnnuncio, "Annuncio commerciale.PDF", "Annuncio commerciale"},
        {kStampaAPE, "Attestato di prestazione energetica.PDF", "APE"},
    };
    RecordedMessages messaggi;
    QStringList scritti;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.file);
        // Each kind needs a context of its own on the same record, with its tables opened before
        // printing, because the kind decides template, file name and title.
        ContestoCertificato stampa(*pratica, c.tipo);
        stampa.ApriTabelle();
        const QString pdf = StampaAttestato2015(stampa);
        EXPECT_EQ(pdf, temp + QLatin1Char('/') + QLatin1String(c.file));
        EXPECT_EQ(CampoPdf(pdf, QStringLiteral("Title")), QLatin1String(c.titolo));
        EXPECT_EQ(CampoPdf(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
        scritti << pdf;
    }
    // The recorder has been listening since before the first print, so a question about
    // overwriting the old announcement would show up here.
    EXPECT_TRUE(messaggi.texts().isEmpty());
    // the three files are there side by side, each with its own text
    EXPECT_TRUE(PdfText(scritti[0]).contains(QStringLiteral("Qualificazione")));
    EXPECT_TRUE(PdfText(scritti[1]).contains(QStringLiteral("Annuncio")));
    EXPECT_TRUE(PdfText(scritti[2]).contains(QStringLiteral("Attestato")));
    // a composed document that is no certificate keeps its own name as the PDF's title
    EXPECT_EQ(TitoloDocumentoComposto(QStringLiteral("Annuncio commerciale")), QStringLiteral("Annuncio commerciale"));
    EXPECT_EQ(TitoloDocumentoComposto(QStringLiteral("Villetta - Relazione")), QStringLiteral("Villetta - Relazione"));
}

// No template is written in this test, so the folder is empty. The print must return an empty path
// and show one message, not a file without content.
TEST_F(StampaAttestatoTest, MissingTemplateStopsWithItsMessage)
{
    RecordedMessages messaggi;
    EXPECT_EQ(StampaAttestato2015(*contesto), QString());
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts().front().startsWith(QStringLiteral("Errore durante l'apertura ")));
}

TEST_F(StampaAttestatoTest, CompositionFormatByTheWordProcessorSetting)
{
    Modello("APE2015.rtf", "Attestato $CODICECERTIFICATO$");
    Imposta({{"CODICECERTIFICATO", QStringLiteral("<codice>")}});
    // Only 3 gives HTML. Values outside the known choices, such as -1 and 7, fall back to RTF.
    const struct {
        int tipoWP;
        const char *estensione;
    } casi[] = {{0, "RTF"}, {1, "RTF"}, {2, "RTF"}, {3, "HTML"}, {-1, "RTF"}, {7, "RTF"}};
    for (const auto &c : casi) {
        os::ProgramSettings s = os::programSettings();
        s.TipoWP = c.tipoWP;
        os::setProgramSettings(s);
        const QString file = ComponiAttestato2015(*contesto);
        EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Attestato di prestazione energetica.") + QLatin1String(c.estensione));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray dati = f.readAll();
        // In HTML the angle brackets of the code must be escaped, or a reader would take
        // "<codice>" for a tag and hide it. For RTF the opening signature is enough to tell the
        // format.
        if (c.tipoWP == 3)
            EXPECT_TRUE(dati.contains("&lt;codice&gt;")) << c.tipoWP;
        else
            EXPECT_TRUE(dati.startsWith("{\\rtf")) << c.tipoWP;
    }
}

TEST_F(StampaAttestatoTest, ShippedTemplatesLeaveNoPlaceholderUnfilled)
{
    os::ProgramSettings s = os::programSettings();
    s.TestiPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/TESTI");
    os::setProgramSettings(s);
    // The data is gathered first and the class and the face are set over it, so that the
    // placeholders of those two have a value to show.
    PrelevaDatiAttestato2015(*contesto, true);
    Imposta({{"CLASSEENERGETICA", QStringLiteral("C")}, {"FACCIAEPHND", QStringLiteral("2")}});
    for (const int tipo : {kStampaAQE, kStampaAPE, kStampaAnnuncio})
        for (const bool multipli : {false, true}) {
            // Set before the context is made, because the switch takes part in choosing the
            // template: three kinds with and without it make six passes.
            Imposta({{"PIUDATICATASTALI", multipli}});
            ContestoCertificato c(*pratica, tipo);
            c.ApriTabelle();
            c.lResidenziale = true;
            richtext::Document documento;
            ASSERT_TRUE(CaricaModelloAttestato2015(c, documento)) << FileModelloAttestato2015(c).toStdString();
            // Header and footer are separate documents that the body's text does not include, so
            // each is searched by itself. Comparing with an empty list makes a failure print the
            // names left over.
            for (QTextDocument *parte : {&documento.textDocument(), &documento.header(), &documento.footer()})
                EXPECT_EQ(Segnaposti(parte->toRawText()), QStringList()) << FileModelloAttestato2015(c).toStdString();
        }
}

} // namespace
