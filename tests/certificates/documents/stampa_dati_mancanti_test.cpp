// The missing-data report: sections and items as the certifier reads them, the explanation
// lines of the special checks, the free name beside a report still open, the page frame.

#include "certificates/documents/stampa_dati_mancanti_attestato.h"

#include "common/recorded_messages.h"
#include "platform/os/program_settings.h"
#include "platform/os/shell_open.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <ostream>

// Checks the missing-data report on two levels: the pages the form records, with the place and
// font of each text, and the PDF that reaches the user. The page tests build a form from two
// lists, call Stampa and then read ReportSystem1. The others call StampaElencoDatiMancanti and
// look at what came to the file opener or was recorded as a message. The fixture replaces the
// program's settings and opener for each test, so nothing opens on the desktop and files land in
// its own directory. PrintTo makes a failed QString comparison readable.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Settings and opener are global to the process, so a test that changes them relies on TearDown to
// put them back. That happens before dir_ is destroyed with the fixture, so the settings never
// name a deleted directory.
class DatiMancantiTest : public testing::Test {
protected:
    // Runs once, before the first test of the suite: Qt needs a QGuiApplication before it can load
    // fonts and measure text.
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("certificates_documents_tests"); }

    void SetUp() override
    {
        // Saved before anything changes. The copy below differs in TempPath alone, so the other
        // settings keep their values.
        precedenti_ = os::programSettings();
        os::ProgramSettings s = precedenti_;
        // Only a name: SetUp does not create this folder.
        s.TempPath = dir_.filePath(QStringLiteral("temp"));
        os::setProgramSettings(s);
        // Returning true reports a successful opening. The lambda holds this fixture's pointer, so
        // it must not outlive the test.
        os::setFileOpener([this](const QUrl &url) {
            aperti_ << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        // Drops the lambda with its pointer to this fixture, which would dangle once the fixture
        // is destroyed.
        os::setFileOpener({});
        os::setProgramSettings(precedenti_);
    }

    // The texts of the pages, in the order drawn, below the title band.
    static QStringList Righe(const TStampaDatiMancantiAttestatoForm &form)
    {
        // One flat list over the pages. The title is recognised by its text, so it is left out on
        // each page and a list that runs over a page break reads without interruption.
        QStringList righe;
        for (const report::PageRecord &p : form.ReportSystem1.pages())
            for (const report::TextItem &t : p.texts())
                if (t.text != QLatin1String("VERIFICA DATI MANCANTI PER ESPORTAZIONE FILE XML"))
                    righe << t.text;
        return righe;
    }

    QTemporaryDir dir_;
    os::ProgramSettings precedenti_;
    // Local paths in the order they were opened; empty when nothing was opened.
    QStringList aperti_;
    RecordedMessages messaggi_;
};

TEST_F(DatiMancantiTest, SectionsTheirItemsAndABlankLineBetween)
{
    // The two lists run in parallel: voci[i] belongs to categorie[i]. A category repeated on
    // consecutive rows gives one heading, and the letter prefix is not printed:
    // "A-Raccomandazioni" twice becomes "Raccomandazioni" with two items below it.
    const QStringList categorie = {QStringLiteral("A-Raccomandazioni"), QStringLiteral("A-Raccomandazioni"),
                                   QStringLiteral("B-Soggetto certificatore")};
    const QStringList voci = {QStringLiteral("A-il tempo di ritorno dell'intervento"), QStringLiteral("A-la classe raggiungibile"),
                              QStringLiteral("B-il nome del certificatore")};
    TStampaDatiMancantiAttestatoForm form(categorie, voci);
    const QString file = form.Stampa();
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Verifica Attestato.PDF"));
    EXPECT_EQ(Righe(form), (QStringList{QStringLiteral("Raccomandazioni"), QStringLiteral("- indicare il tempo di ritorno dell'intervento"),
                                        QStringLiteral("- indicare la classe raggiungibile"), QStringLiteral("Soggetto certificatore"),
                                        QStringLiteral("- indicare il nome del certificatore")}));
    const auto testi = form.ReportSystem1.pages().front().texts();
    // The title, two headings and three items. The indices below depend on it: 1 and 4 are
    // headings, 2, 3 and 5 are items. A blank line leaves no text of its own, only a wider gap.
    ASSERT_EQ(testi.size(), 6u);
    // The sections in Arial 10 bold, the items in Arial 9 one line below each other, and one
    // blank line before the second section.
    EXPECT_TRUE(testi[1].font.bold);
    EXPECT_EQ(testi[1].font.size, 10);
    EXPECT_FALSE(testi[2].font.bold);
    EXPECT_EQ(testi[2].font.size, 9);
    // The line height is measured between two neighbouring items instead of being fixed here. The
    // check that it exceeds 3 mm keeps the next one meaningful, as items drawn on top of each
    // other would give a height of zero.
    const double riga = testi[3].y - testi[2].y;
    EXPECT_GT(riga, 3);
    EXPECT_NEAR(testi[4].y - testi[3].y, 2 * riga, 0.5);
    EXPECT_NEAR(testi[1].x, 18 + 1.27, 1e-9);  // the tab at 18 mm, its margin of 5 hundredths of an inch
    // the body starts 19 mm below the top margin
    EXPECT_NEAR(testi[1].y, 15 + 19, 1e-9);

    const QString testo = PdfText(file);
    // Each search starts where the previous match ended, so the order is checked as well as the
    // presence. After a miss the position stays put and the remaining lines are still looked for.
    qsizetype at = 0;
    for (const QString &r : Righe(form)) {
        const qsizetype trovato = testo.indexOf(r, at);
        EXPECT_GE(trovato, 0) << r.toStdString() << " in:\n" << testo.toStdString();
        at = trovato < 0 ? at : trovato + r.size();
    }
    EXPECT_EQ(PdfInfoField(file, QStringLiteral("Pages")), QStringLiteral("1"));
}

TEST_F(DatiMancantiTest, SpecialChecksExplainThemselvesAndDropTheirCodes)
{
    const QStringList categorie = {QStringLiteral("H-Materiali con massa volumica uguale a zero"),
                                   QStringLiteral("I-Elementi con dimensione minore o uguali a zero"),
                                   QStringLiteral("J-Ponti termici con trasmittanza lineica negativa"),
                                   QStringLiteral("K-Componenti finestrati con perimetro vetro negativo")};
    // Two of the items carry a second code after the letter, and both go: "H-MV-MAT.012 Intonaco
    // di calce" prints as "- MAT.012 Intonaco di calce", "K-PV-INF.003 Finestra bagno" as "-
    // INF.003 Finestra bagno".
    const QStringList voci = {QStringLiteral("H-MV-MAT.012 Intonaco di calce"), QStringLiteral("I-Parete nord"),
                              QStringLiteral("J-PTR.171 Angolo"), QStringLiteral("K-PV-INF.003 Finestra bagno")};
    TStampaDatiMancantiAttestatoForm form(categorie, voci);
    form.Stampa();
    const QStringList righe = Righe(form);
    // Each entry is one drawn row, so a long explanation takes several. The blanks at the end of
    // some rows belong to the text and count in the comparison.
    const QStringList attese = {
        QStringLiteral("Materiali con massa volumica uguale a zero"),
        QStringLiteral("Sono presenti materiali con valore di massa volumica uguale a zero (che non sono accettati nel formato XML)."),
        QStringLiteral("Inserire il valore tramite la funzione \"Strumenti | Tabelle di sistema | Materiali (omogenei o non omogenei)\" "),
        QStringLiteral("ed eseguire la funzione \"Strutture | Riallinea archivi dei materiali\" disponibile all'interno del menu "
                       "contestuale nell'elenco"),
        QStringLiteral("degli elementi disperdenti"),
        QStringLiteral("- MAT.012 Intonaco di calce"),
        QStringLiteral("Elementi con dimensione minore o uguali a zero"),
        QStringLiteral("- indicare Parete nord"),
        QStringLiteral("Ponti termici con trasmittanza lineica negativa"),
        QStringLiteral("Sono presenti ponti termici con valori di trasmittanza lineica negativi (che non sono accettati nel "
                       "formato XML). "),
        QStringLiteral("Nel caso si sia utilizzato PTR.171 (SER.006) si consiglia di sostituirlo con PTR.171MOD (SER.006*)"),
        QStringLiteral("- PTR.171 Angolo"),
        QStringLiteral("Componenti finestrati con perimetro vetro negativo"),
        QStringLiteral("Sono presenti Componenti finestrati con perimetro vetro negativo"),
        QStringLiteral("Controllare i dati inseriti nella pagina \"Struttura\" nella schermata \"Dettaglio dell'infisso\" accessibile "
                       "dalla pratica tramite "),
        QStringLiteral("il doppio click o la funzione \"Visualizza dettaglio\" associata al pulsante destro del mouse"),
        QStringLiteral("- INF.003 Finestra bagno"),
    };
    EXPECT_EQ(righe, attese);
}

TEST_F(DatiMancantiTest, LongListsGoOnUnderTheFrameAndLongTitlesAreCut)
{
    QStringList categorie, voci;
    // Eighty items under a single heading, more than one page holds.
    for (int i = 0; i < 80; ++i) {
        categorie << QStringLiteral("C-Dati generali | DATI IDENTIFICATIVI");
        voci << QStringLiteral("C-il dato numero %1").arg(i + 1);
    }
    // 29 characters repeated 8 times make 232, too wide for one line of the page.
    const QString lungo = QStringLiteral("D-") + QStringLiteral("Sezione dal nome molto lungo ").repeated(8);
    categorie << lungo;
    voci << QStringLiteral("D-l'ultimo dato");
    TStampaDatiMancantiAttestatoForm form(categorie, voci);
    form.Stampa();
    const auto &pagine = form.ReportSystem1.pages();
    ASSERT_EQ(pagine.size(), 2u);
    for (const report::PageRecord &p : pagine) {
        // the frame and the title band on every page
        ASSERT_NE(p.findText(QStringLiteral("VERIFICA DATI MANCANTI PER ESPORTAZIONE FILE XML")), nullptr);
        // The four sides of the frame and the rule under the title, at 28 mm.
        const auto righe = p.lines();
        ASSERT_EQ(righe.size(), 5u);
        EXPECT_EQ(righe[0].from, QPointF(13, 13));
        EXPECT_EQ(righe[1].to, QPointF(197, 297 - 13));
        EXPECT_EQ(righe[4].from, QPointF(13, 28));
        EXPECT_EQ(righe[4].to, QPointF(197, 28));
        for (const report::TextItem &t : p.texts()) {
            // Texts stay above the bottom margin, 297 - 15 = 282 mm, and end at least 1 mm before
            // the frame's right side at 197 mm. The tiny allowance absorbs floating-point
            // rounding.
            EXPECT_LE(t.y, 297 - 15 + 1e-9);
            EXPECT_LE(t.x + t.width, 196 + 1e-9) << t.text.toStdString();
        }
    }
    const report::TextItem *titolo = pagine[0].findText(QStringLiteral("VERIFICA DATI MANCANTI PER ESPORTAZIONE FILE XML"));
    // The middle of the frame is (13 + 197) / 2 = 105 mm.
    EXPECT_NEAR(titolo->x + titolo->width / 2, 105, 1e-9);  // centred on the frame
    const auto ultimi = pagine[1].texts();
    ASSERT_GE(ultimi.size(), 3u);
    EXPECT_EQ(ultimi[1].y, 15 + 19);  // the list goes on below the header
    // The long heading has a single item, so it is the last text but one.
    const report::TextItem &sezione = ultimi[ultimi.size() - 2];
    EXPECT_TRUE(sezione.text.endsWith(QStringLiteral(" ..."))) << sezione.text.toStdString();
    // mid(2) takes off "D-" and chopped(4) the " ..." mark; what is left must be the beginning of
    // the full name.
    EXPECT_TRUE(lungo.mid(2).startsWith(sezione.text.chopped(4)));
    EXPECT_EQ(ultimi.back().text, QStringLiteral("- indicare l'ultimo dato"));
}

TEST_F(DatiMancantiTest, AReportStillOpenKeepsItsNameAndTheNextIsNumbered)
{
    const QStringList categorie = {QStringLiteral("A-Raccomandazioni")};
    const QStringList voci = {QStringLiteral("A-la classe raggiungibile")};
    StampaElencoDatiMancanti(categorie, voci);
    ASSERT_EQ(aperti_.size(), 1);
    const QString base = aperti_[0];
    EXPECT_TRUE(base.endsWith(QStringLiteral("/Verifica Attestato.PDF"))) << base.toStdString();
    // written in the user's own folder below the temporary folder, closed to others
    const QFileInfo cartella(QFileInfo(base).absolutePath());
    EXPECT_EQ(QFileInfo(cartella.absolutePath()).absoluteFilePath(), QFileInfo(os::programSettings().TempPath).absoluteFilePath());
    // None of these four permissions may be set, so the masked value must be empty.
    EXPECT_EQ(cartella.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                        QFileDevice::WriteOther),
              QFileDevice::Permissions());

    StampaElencoDatiMancanti(categorie, voci);  // the older one goes
    ASSERT_EQ(aperti_.size(), 2);
    // The same path again: a file that can be deleted is replaced, with no number added to its
    // name.
    EXPECT_EQ(aperti_[1], base);
    // A name that cannot be deleted, as a file a viewer holds open on other systems.
    ASSERT_TRUE(QFile::remove(base));
    // A folder with something in it takes the PDF's place. Removing it as a file fails on every
    // system, which forces the report to look for another name.
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/aperto")));
    StampaElencoDatiMancanti(categorie, voci);
    ASSERT_EQ(aperti_.size(), 3);
    EXPECT_EQ(QFileInfo(aperti_[2]).fileName(), QStringLiteral("Verifica Attestato (1).PDF"));
    EXPECT_TRUE(QFileInfo(aperti_[2]).isFile());
    // Moving on to a numbered name is normal behaviour and shows the user no message.
    EXPECT_TRUE(messaggi_.messages().empty());
}

TEST_F(DatiMancantiTest, ATemporaryFolderThatCannotBeMadeIsReported)
{
    os::ProgramSettings s = os::programSettings();
    QFile f(dir_.filePath(QStringLiteral("file")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // No folder can be created below a regular file, whatever rights the user running the test
    // has.
    s.TempPath = f.fileName() + QStringLiteral("/temp");  // below a file
    os::setProgramSettings(s);
    StampaElencoDatiMancanti({QStringLiteral("A-Raccomandazioni")}, {QStringLiteral("A-la classe")});
    EXPECT_TRUE(aperti_.isEmpty());
    // Exactly one error, asserted because the next line reads the first entry.
    ASSERT_EQ(messaggi_.texts(RecordedMessage::Kind::Error).size(), 1);
    EXPECT_TRUE(messaggi_.texts(RecordedMessage::Kind::Error)[0].startsWith(QStringLiteral("Impossibile creare la cartella temporanea ")));
}

TEST_F(DatiMancantiTest, TheFirstPageAsAnImage)
{
    TStampaDatiMancantiAttestatoForm form({QStringLiteral("A-Raccomandazioni")}, {QStringLiteral("A-la classe")});
    const QString file = form.Stampa();
    // Given without an extension, because pdftoppm adds ".png" itself.
    const QString png = dir_.filePath(QStringLiteral("pagina"));
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("127"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), file, png});
    const QImage pagina(png + QStringLiteral(".png"));
    // 127 dots per inch over 25.4 mm is 5 pixels per millimetre, so the 210 mm of A4 give 1050
    // pixels and the 297 mm give 1485, with one pixel allowed for rounding.
    ASSERT_EQ(pagina.width(), 1050);  // five pixels a millimetre
    ASSERT_NEAR(pagina.height(), 1485, 1);
    // The darkest pixel within half a millimetre of a point given in millimetres.
    const auto scuro = [&pagina](double x, double y) {
        int minimo = 255;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                minimo = std::min(minimo, pagina.pixelColor(int(x * 5) + dx, int(y * 5) + dy).lightness());
        return minimo;
    };
    EXPECT_LT(scuro(13, 150), 128);   // the frame's left side
    EXPECT_LT(scuro(197, 150), 128);  // its right side
    EXPECT_LT(scuro(100, 28), 128);   // the title rule
    // The darkest pixel is pure white, so the whole square is blank.
    EXPECT_EQ(scuro(100, 150), 255);  // nothing in the middle of the page
}

} // namespace
