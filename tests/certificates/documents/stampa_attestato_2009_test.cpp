// The print of the 2009 certificates over their template: the model and title of each kind,
// the needles, the achievable arrow, the legal-limit mark, the class arrow, the rows' fitting
// and alignment and the photo, read back from the drawn pages; and the file as a reader sees it.

#include "certificates/documents/stampa_attestato_2009.h"

#include "certificates/documents/modello_attestato_2009.h"
#include "common/recorded_messages.h"
#include "platform/os/program_settings.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the 2009 certificate print from single pages to the finished PDF. The drawing tests fill
// a DatiStampa2009 and a few rows, call DisegnaPagineAttestato2009 and search the returned page
// records for pictures, lines, boxes, paths and texts; rows count pages from 1, the returned
// vector from 0. Later tests write files with ScriviAttestato2009, or run the whole command with
// EseguiStampaAttestato2009, and read the PDF back. The fixture starts the Qt application before
// each test, since fonts and painting depend on it. The tests on shipped data skip themselves when
// QV_DATA lacks the templates.
class Stampa2009 : public ::testing::Test {
protected:
    void SetUp() override { AvviaApplicazioneDiTest<QGuiApplication>("certificates_documents_tests"); }
};

// Copies the pictures out of a page in the order they were recorded, which the tests rely on: the
// large needle comes before the small one, and the photo is the last. For items of other kinds
// get_if gives null and they are passed over.
std::vector<report::ImageItem> Immagini(const report::PageRecord &p)
{
    std::vector<report::ImageItem> out;
    for (const report::Item &i : p.items)
        if (const auto *img = std::get_if<report::ImageItem>(&i))
            out.push_back(*img);
    return out;
}

// Makes a row in a box 80 wide from column 20, so text aligned right ends at 100. The font size
// stays at its default. The page counts beyond the row itself: one row on page 2 is enough to get
// two pages back.
RigaStampa2009 Riga(int pagina, const QString &testo, const QString &giustifica = QStringLiteral("SINISTRA"))
{
    RigaStampa2009 r;
    r.pagina = pagina;
    r.colonna = 20;
    r.riga = 50;
    r.dim = 80;
    r.stringa = testo;
    r.giustifica = giustifica;
    return r;
}

// For kind 2, documents 0 and 1 share the APE template and title while 2 takes the ACE ones; kind
// 3 parts 0 and 2 in the same way. Kind 1 stays on AQE even with document 2, and kind 4 has its
// own template under kind 1's title.
TEST_F(Stampa2009, EachKindHasItsModelAndTitle)
{
    const struct {
        int tipo, documento;
        const char *modello;
        const char *titolo;
    } casi[] = {
        {1, 2, "AQE", "Stampa dell'Attestato di Qualificazione Energetica"},
        {4, 0, "AQENONRESIDENZIALI", "Stampa dell'Attestato di Qualificazione Energetica"},
        {2, 0, "APERESIDENZIALI", "Stampa dell'Attestato di Prestazione Energetica - Edifici Residenziali"},
        {2, 1, "APERESIDENZIALI", "Stampa dell'Attestato di Prestazione Energetica - Edifici Residenziali"},
        {2, 2, "ACERESIDENZIALI", "Stampa dell'Attestato di Certificazione Energetica - Edifici Residenziali"},
        {3, 0, "APENONRESIDENZIALI", "Stampa dell'Attestato di Prestazione Energetica - Edifici non Residenziali"},
        {3, 2, "ACENONRESIDENZIALI", "Stampa dell'Attestato di Certificazione Energetica - Edifici non Residenziali"},
    };
    for (const auto &c : casi) {
        const ModelloStampa2009 m = ScegliModelloStampa2009(c.tipo, c.documento);
        EXPECT_EQ(m.modello, QString::fromLatin1(c.modello)) << c.tipo << " " << c.documento;
        EXPECT_EQ(m.titolo, QString::fromLatin1(c.titolo)) << c.tipo << " " << c.documento;
    }
}

// On dial 1 the value 150 stands upright at 0 degrees and 75 leans left to -45.5, while 300 and
// 400 both give 90: the needle stops there instead of turning on. Zero and negative values have no
// angle at all, which is different from an angle of 0.
TEST_F(Stampa2009, TheNeedlesTakeTheAngleOfTheirValue)
{
    const struct {
        int quadrante;
        double valore;
        std::optional<double> angolo;
    } casi[] = {
        {1, 400, 90}, {1, 150, 0}, {1, 75, -45.5}, {1, 300, 90}, {1, 0, std::nullopt}, {1, -3, std::nullopt},
        {4, 15, -16.15}, {4, 40, 90}, {3, 50, -61.5}, {2, 175, 16.15},
    };
    for (const auto &c : casi) {
        const auto a = AngoloQuadrante2009(c.quadrante, c.valore);
        // Presence is compared first and ends the test on a mismatch, so once the result holds an
        // angle the expected one is known to hold one too, and both can be dereferenced.
        ASSERT_EQ(a.has_value(), c.angolo.has_value()) << c.quadrante << " " << c.valore;
        if (a)
            EXPECT_NEAR(*a, *c.angolo, 1e-9) << c.quadrante << " " << c.valore;
    }

    // On the dial page: the large needle dropped by 1.2 above 220, the small one of EPACS by 1.
    DatiStampa2009 d;
    d.tipoAttestato = 1;
    d.prestEnergGlob = 400;
    d.epacs = 40;
    const auto pagine = DisegnaPagineAttestato2009(d, {Riga(2, "x")});
    ASSERT_EQ(pagine.size(), 2u);
    const auto aghi = Immagini(pagine[1]);
    ASSERT_EQ(aghi.size(), 2u);
    // The drop moves a needle left and down by the same amount: 107 becomes 105.8 and 72 becomes
    // 73.2 for the value 400, and 153.5 becomes 152.5 and 124.5 becomes 125.5 for the EPACS of 40.
    EXPECT_DOUBLE_EQ(aghi[0].rect.left(), 107 - 1.2);
    EXPECT_DOUBLE_EQ(aghi[0].rect.bottom(), 72 + 1.2);
    EXPECT_DOUBLE_EQ(aghi[0].rect.height(), 18);
    EXPECT_DOUBLE_EQ(aghi[0].angle, 90);
    EXPECT_DOUBLE_EQ(aghi[1].rect.left(), 153.5 - 1);
    EXPECT_DOUBLE_EQ(aghi[1].rect.bottom(), 124.5 + 1);
    EXPECT_DOUBLE_EQ(aghi[1].angle, 90);
    EXPECT_TRUE(Immagini(pagine[0]).empty());  // page 1 of a qualification has no dials
}

TEST_F(Stampa2009, TheAchievableArrowAndBoxFollowTheirValue)
{
    // Gives the pictures and the number of boxes on the page that carries the achievable value:
    // page 2 for kind 1, page 1 for the certificate kinds. The only row is put on that page, so it
    // is also the last one returned.
    const auto frecce = [](int tipo, double valore) {
        DatiStampa2009 d;
        d.tipoAttestato = tipo;
        d.prestEnergRagg = valore;
        const auto pagine = DisegnaPagineAttestato2009(d, {Riga(tipo == 1 ? 2 : 1, "x")});
        return std::pair(Immagini(pagine.back()), pagine.back().rects().size());
    };
    // 140: the yellow box and its caption, no arrow.
    auto [nessuna, riquadri] = frecce(1, 140);
    EXPECT_TRUE(nessuna.empty());
    EXPECT_EQ(riquadri, 1u);
    // A value of 0 leaves out the box as well as the arrow, unlike 140, which is off the arrow's
    // scale but still has its box.
    EXPECT_TRUE(frecce(1, 0).first.empty());
    EXPECT_EQ(frecce(1, 0).second, 0u);
    // 50 on a scale point; 75 interpolated, x + 1; the certificate kinds move it by their shift.
    const struct {
        int tipo;
        double valore, x, y;
    } casi[] = {{1, 50, 137, 58}, {2, 50, 137 - 1.5, 58 + 89}, {3, 75, 133.3 - 1.5, 51.85 + 90}, {1, 130, 113, 38}};
    // The shift is 1.5 to the left for both certificate kinds, but 89 down for kind 2 and 90 for
    // kind 3. So 50 on kind 2 lands at 135.5 and 147, and 75 on kind 3 at 131.8 and 141.85. The
    // last case shows that 130 still has an arrow.
    for (const auto &c : casi) {
        const auto immagini = frecce(c.tipo, c.valore).first;
        ASSERT_EQ(immagini.size(), 1u) << c.valore;
        EXPECT_NEAR(immagini[0].rect.left(), c.x, 1e-9) << c.tipo << " " << c.valore;
        EXPECT_NEAR(immagini[0].rect.bottom(), c.y, 1e-9) << c.tipo << " " << c.valore;
        EXPECT_DOUBLE_EQ(immagini[0].angle, 20);
    }
}

TEST_F(Stampa2009, TheLegalLimitIsDashedAndTheOutlinesAfterItAreSolid)
{
    DatiStampa2009 d;
    d.tipoAttestato = 1;
    d.epilim = 100;
    const auto pagine = DisegnaPagineAttestato2009(d, {Riga(2, "x")});
    const auto linee = pagine[1].lines();
    ASSERT_EQ(linee.size(), 1u);
    EXPECT_EQ(linee[0].from, QPointF(115.75, 99));
    // The mark ends on the lower left corner of its box, which starts at 119 and 91.5 and is 4
    // high: 91.5 + 4 = 95.5. Moving one without the other would detach them.
    EXPECT_EQ(linee[0].to, QPointF(119, 95.5));
    EXPECT_EQ(linee[0].pen.dash, (std::vector<double>{0.25, 0.25}));
    const auto riquadri = pagine[1].rects();
    ASSERT_EQ(riquadri.size(), 1u);
    EXPECT_EQ(riquadri[0].rect, QRectF(119, 91.5, 16, 4));
    EXPECT_EQ(riquadri[0].pen.style, Qt::SolidLine);
    // The style alone would not be enough: a dash pattern left over from the mark would still show
    // in the pen, so the list must be empty too.
    EXPECT_TRUE(riquadri[0].pen.dash.empty());
    EXPECT_TRUE(pagine[1].findText("LIMITE DI LEGGE"));

    // No mark is drawn for a limit of 0, nor for 150 and 200, while 100 had one. The same data is
    // used again with only the limit changed.
    for (const double limite : {150.0, 200.0, 0.0}) {
        d.epilim = limite;
        EXPECT_TRUE(DisegnaPagineAttestato2009(d, {Riga(2, "x")})[1].lines().empty()) << limite;
    }
}

// A value equal to a bound belongs to the class below that bound: with bounds 34, 59 and 87, a
// value of 59 keeps the second height, 134.25, and 60 moves to the third, 144.25.
TEST_F(Stampa2009, TheClassArrowTakesTheBetterClassOnABound)
{
    DatiStampa2009 d;
    d.tipoAttestato = 2;
    d.epilim = 100;
    d.acsIncluso = true;
    // Each bound is a share of the limit plus a hot-water term: 25 + 9, 50 + 9, 75 + 12, 100 + 18,
    // 125 + 21, 175 + 24 and 250 + 30. The last one is repeated, so 280 and anything above it
    // share the lowest height.
    EXPECT_EQ(LimitiClassi2009(d), (std::vector<double>{34, 59, 87, 118, 146, 199, 280, 280}));
    const struct {
        double valore;
        double y;
    } casi[] = {{59, 134.25}, {60, 144.25}, {300, 195.5}, {20, 124}, {280, 195.5}};
    for (const auto &c : casi)
        EXPECT_EQ(AltezzaFrecciaClasse2009(2, c.valore, LimitiClassi2009(d)), c.y) << c.valore;
    // A value of 0 has no class, so there is no height to draw at.
    EXPECT_FALSE(AltezzaFrecciaClasse2009(2, 0, LimitiClassi2009(d)));

    // On page 2, the value itself is written, not the bound it was lowered to.
    d.epi = 280;
    d.epacs = 20;
    const auto pagine = DisegnaPagineAttestato2009(d, {Riga(1, "a"), Riga(2, "b")});
    ASSERT_EQ(pagine[1].paths().size(), 1u);
    EXPECT_EQ(pagine[1].paths()[0].path.elementAt(0), QPointF(107, 195.5));
    EXPECT_TRUE(pagine[1].findText("300,00"));
    EXPECT_TRUE(pagine[1].findText(QStringLiteral("kWh/m²·anno")));
    // Per cubic metre on kind 3, with V/A in the hot-water terms.
    d.tipoAttestato = 3;
    d.volumeLordo = 3000;
    d.superficieUtile = 1000;
    // Here V/A is 3000 / 1000 = 3 and divides only the hot-water terms: 9 becomes 3 and gives 25 +
    // 3 = 28, 30 becomes 10 and gives 250 + 10 = 260. The shares of the limit stay as they were
    // for kind 2.
    EXPECT_EQ(LimitiClassi2009(d), (std::vector<double>{28, 53, 79, 106, 132, 183, 260, 260}));
}

TEST_F(Stampa2009, RowsShrinkToTheirWidthAndKeepThePreviousAlignment)
{
    RigaStampa2009 lunga = Riga(1, QStringLiteral("Un testo piuttosto lungo per la sua riga"));
    lunga.fontSize = 10;
    lunga.dim = 40;
    // The row has 40 for a text too wide at 10 points, so the size must go down; 1 is the least it
    // may come to.
    const double adattata = DimensioneAdattata2009(lunga);
    EXPECT_LT(adattata, 10);
    EXPECT_GE(adattata, 1);
    // The first size from 9 down at which it is narrower: it fits there, one point more does not.
    RigaStampa2009 prova = lunga;
    prova.fontSize = adattata;
    // A size that already fits is returned untouched, and the next larger one comes back down to
    // it, so fitting a row twice changes nothing.
    EXPECT_EQ(DimensioneAdattata2009(prova), adattata);
    prova.fontSize = adattata + 1;
    EXPECT_EQ(DimensioneAdattata2009(prova), adattata);
    lunga.multiriga = true;
    // A row that may run over several lines is not shrunk, however long its text.
    EXPECT_EQ(DimensioneAdattata2009(lunga), 10);
    RigaStampa2009 corta = Riga(1, QStringLiteral("Breve"));
    EXPECT_EQ(DimensioneAdattata2009(corta), 10);

    // An empty GIUSTIFICA keeps the alignment of the row before.
    RigaStampa2009 destra = Riga(1, QStringLiteral("Destra"), QStringLiteral("DESTRA"));
    RigaStampa2009 seguente = Riga(1, QStringLiteral("Seguente"), QString());
    seguente.riga = 60;
    // The order of the rows matters here: the second one has no alignment of its own and takes the
    // right alignment from the first, so both texts must end at 20 + 80 = 100.
    const auto pagine = DisegnaPagineAttestato2009({}, {destra, seguente});
    const report::TextItem *t1 = pagine[0].findText("Destra");
    const report::TextItem *t2 = pagine[0].findText("Seguente");
    ASSERT_TRUE(t1 && t2);
    EXPECT_NEAR(t1->x + t1->width, 100, 1e-6);
    EXPECT_NEAR(t2->x + t2->width, 100, 1e-6);
    // The text of a "Edificio di classe" row is orange on the certificate kinds.
    RigaStampa2009 classe = Riga(1, QStringLiteral("B"));
    classe.descrizione = QStringLiteral("Edificio di classe");
    DatiStampa2009 cert;
    cert.tipoAttestato = 2;
    EXPECT_EQ(DisegnaPagineAttestato2009(cert, {classe})[0].findText("B")->font.color, QColor::fromRgbF(1, 0.8f, 0));
    // With default data the same row stays black: the description alone does not colour it, the
    // kind must be a certificate too.
    EXPECT_EQ(DisegnaPagineAttestato2009({}, {classe})[0].findText("B")->font.color, QColor(Qt::black));
}

// The longer side fills the box and the other follows. For kind 1 the box is 48 square, so 4 to 3
// gives 48 by 36 and 3 to 4 gives 36 by 48. For kind 2 the width is 43 and the height 43 * 3 / 4 =
// 32.25, kept as a whole 32.
TEST_F(Stampa2009, ThePhotoFitsItsBoxKeepingItsProportions)
{
    const struct {
        int tipo, larghezza, altezza;
        QRectF atteso;
        int pagina;
    } casi[] = {
        {1, 4000, 3000, QRectF(142, 74, 48, 36), 1},
        {1, 3000, 4000, QRectF(142, 74, 36, 48), 1},
        {2, 4000, 3000, QRectF(143, 109, 43, 32), 3},
        {3, 1000, 1000, QRectF(143, 111, 43, 43), 3},
    };
    for (const auto &c : casi) {
        DatiStampa2009 d;
        d.tipoAttestato = c.tipo;
        d.foto = QImage(c.larghezza / 10, c.altezza / 10, QImage::Format_RGB32);  // the proportions are what count
        d.foto.fill(Qt::gray);
        const auto pagine = DisegnaPagineAttestato2009(d, {Riga(1, "x")});
        // The only row is on page 1, yet kinds 2 and 3 carry the photo on page 3: the photo itself
        // must make the drawing reach that page.
        ASSERT_GE(int(pagine.size()), c.pagina);
        const auto immagini = Immagini(pagine[size_t(c.pagina - 1)]);
        ASSERT_FALSE(immagini.empty()) << c.tipo;
        EXPECT_EQ(immagini.back().rect, c.atteso) << c.tipo << " " << c.larghezza;
    }
}

TEST_F(Stampa2009, TheFileIsTheTemplateWithTheRowsAndTheDocumentInformation)
{
    QTemporaryDir dir;
    {
        // The template has the name the print looks for with kind 1. The inner block matters:
        // painter and writer are destroyed at its end, painter first, which completes the PDF on
        // disk before it is read as a template.
        QPdfWriter modello(dir.filePath("AQE.pdf"));
        modello.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&modello);
        p.drawText(QPointF(500, 500), QStringLiteral("MODELLO PAGINA UNO"));
        for (int i = 2; i <= 3; ++i) {
            modello.newPage();
            p.drawText(QPointF(500, 500), QStringLiteral("MODELLO PAGINA %1").arg(i));
        }
    }
    DatiStampa2009 d;
    d.tipoAttestato = 1;
    d.prestEnergGlob = 75;
    d.epi = 120;
    d.epe = 30;
    d.epacs = 15;
    d.prestEnergRagg = 75;
    d.epilim = 100;
    const QString file = dir.filePath("Attestato.PDF");
    ScriviAttestato2009(d, {Riga(1, QStringLiteral("Classe energetica C")), Riga(2, QStringLiteral("Indice 75,00"))},
                        dir.path(), file);
    // The rows reach only page 2, but the template's third page must be kept in the result.
    EXPECT_EQ(PdfInfoField(file, "Pages"), "3");
    EXPECT_EQ(PdfInfoField(file, "Title"), "Stampa dell'Attestato di Qualificazione Energetica");
    EXPECT_EQ(PdfInfoField(file, "Author"), "Velmora Srl");
    EXPECT_TRUE(PdfInfoField(file, "Page size").contains("595")) << PdfInfoField(file, "Page size").toStdString();
    const QString pagina1 = PdfText(file, 1);
    EXPECT_TRUE(pagina1.contains("MODELLO PAGINA UNO"));
    EXPECT_TRUE(pagina1.contains("Classe energetica C"));
    EXPECT_TRUE(PdfText(file, 2).contains("LIMITE DI LEGGE"));
    if (const QString cartella = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !cartella.isEmpty()) {
        // QFile::copy does not overwrite, so the copy of an earlier run is removed first.
        QFile::remove(cartella + QStringLiteral("/attestato_2009.pdf"));
        QFile::copy(file, cartella + QStringLiteral("/attestato_2009.pdf"));
    }

    // A template the folder lacks is the one built into the program.
    const QString altro = dir.filePath("Altro.PDF");
    // The folder holds only AQE.pdf, so kind 2 does not find its template there. One row on page 1
    // still gives all five pages of the built-in one.
    d.tipoAttestato = 2;
    ScriviAttestato2009(d, {Riga(1, QStringLiteral("Prima pagina"))}, dir.path(), altro);
    EXPECT_EQ(PdfInfoField(altro, "Pages"), "5");
    EXPECT_TRUE(PdfText(altro, 1).contains("ATTESTATO DI PRESTAZIONE ENERGETICA"));
}

TEST_F(Stampa2009, EveryShippedTemplateTakesEveryRowOfItsLayout)
{
    const QString stampe = qEnvironmentVariable("QV_DATA") + QStringLiteral("/stampe");
    if (!QFileInfo::exists(stampe + QStringLiteral("/AQE.pdf")))
        GTEST_SKIP() << "no data folder";
    QTemporaryDir dir;
    const struct {
        int tipo, documento, pagine;
    } casi[] = {{1, 0, 3}, {4, 0, 3}, {2, 0, 5}, {2, 2, 5}, {3, 1, 5}, {3, 2, 5}};
    for (const auto &c : casi) {
        DatiStampa2009 d;
        d.tipoAttestato = c.tipo;
        d.tipoDocumento = c.documento;
        d.prestEnergGlob = 120;
        d.epi = 90;
        d.epilim = 100;
        // The shipped layout rows, each with a text of its own: the last one must show too.
        ModelloAttestato2009 modello(c.tipo);
        std::vector<RigaStampa2009> righe = RigheStampaModello2009(modello);
        ASSERT_FALSE(righe.empty());
        // The texts are numbered from r0 up, so the last row has the highest number and no other
        // row's text can contain it. Finding it on its page therefore proves that this very row
        // was printed.
        for (size_t i = 0; i < righe.size(); ++i)
            righe[i].stringa = QStringLiteral("r%1").arg(i);
        const QString file = dir.filePath(QStringLiteral("%1_%2.PDF").arg(c.tipo).arg(c.documento));
        ScriviAttestato2009(d, righe, stampe, file);
        EXPECT_EQ(PdfInfoField(file, "Pages").toInt(), c.pagine) << c.tipo;
        EXPECT_EQ(PdfInfoField(file, "Title"), ScegliModelloStampa2009(c.tipo, c.documento).titolo) << c.tipo;
        EXPECT_TRUE(PdfInfoField(file, "Page size").contains("A4")) << c.tipo;
        const RigaStampa2009 &ultima = righe.back();
        EXPECT_TRUE(PdfText(file, ultima.pagina).contains(ultima.stringa)) << c.tipo << " " << ultima.pagina;
        int ultimaPagina = 0;
        for (const RigaStampa2009 &r : righe)
            ultimaPagina = std::max(ultimaPagina, r.pagina);
        // A layout row on a page beyond the template's end would have nothing to be drawn over.
        EXPECT_LE(ultimaPagina, c.pagine) << c.tipo;
    }
}

TEST_F(Stampa2009, TheCommandAsksWritesUnderItsTitleAndOpens)
{
    const QString dati = qEnvironmentVariable("QV_DATA");
    if (!QFileInfo::exists(dati + QStringLiteral("/stampe/AQE.pdf")))
        GTEST_SKIP() << "no data folder";
    QTemporaryDir dir;
    // The settings are shared by the whole program: a copy is kept to put back at the end. The
    // templates are found in the stampe folder under SystemPath2015.
    const os::ProgramSettings prima = os::programSettings();
    os::ProgramSettings s = prima;
    s.TempPath = dir.filePath(QStringLiteral("temp"));
    s.SystemPath2015 = dati;
    os::setProgramSettings(s);
    int compilazioni = 0, rapporti = 0;
    QStringList aperti;
    bool completo = true;
    // The three callbacks fill the rows, print the report of missing fields and open the file.
    // They hold the local variables by reference, so changing completo later changes what the next
    // fill reports.
    const ComandoStampa2009 comando{[&](std::vector<RigaStampa2009> &righe) {
                                        ++compilazioni;
                                        righe.push_back(Riga(1, QStringLiteral("Riga")));
                                        return completo;
                                    },
                                    [&] { ++rapporti; }, [&](const QString &f) {
                                        aperti << f;
                                        return true;
                                    }};
    DatiStampa2009 d;
    d.tipoAttestato = 2;
    d.tipoDocumento = 2;
    {
        // EPi of 0: Cancel (the default) stops before anything is filled.
        RecordedMessages messaggi;
        // The answer is set before the call, because the command asks while it runs and would not
        // come back in between.
        messaggi.answer(Button::Cancel);
        EXPECT_TRUE(EseguiStampaAttestato2009(d, comando).isEmpty());
        ASSERT_EQ(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
        EXPECT_EQ(compilazioni, 0);
    }
    d.epi = 80;
    completo = false;
    {
        // Missing fields: No (the default) prints the report instead.
        RecordedMessages messaggi;
        messaggi.answer(Button::No);
        EXPECT_TRUE(EseguiStampaAttestato2009(d, comando).isEmpty());
        EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
        EXPECT_EQ(rapporti, 1);
        EXPECT_TRUE(aperti.isEmpty());
    }
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::Yes);
        // The fields are still missing, but Yes prints all the same. The title for kind 2 and
        // document 2 becomes the file name, and the file handed to the opener is the one returned.
        const QString file = EseguiStampaAttestato2009(d, comando);
        EXPECT_EQ(QFileInfo(file).fileName(),
                  "Stampa dell'Attestato di Certificazione Energetica - Edifici Residenziali.PDF");
        EXPECT_EQ(aperti, QStringList{file});
        EXPECT_EQ(PdfInfoField(file, "Pages"), "5");
    }
    os::setProgramSettings(prima);
}

} // namespace
