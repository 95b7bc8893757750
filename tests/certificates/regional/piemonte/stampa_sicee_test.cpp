// The SICEE summary print: the PDF of the fetched sheet, its page frame and the rows a
// certifier checks, read back from the pages drawn and from the PDF as its readers see it.

#include "certificates/regional/piemonte/fogli_stampa_sicee.h"
#include "certificates/regional/piemonte/preleva_sicee.h"
#include "certificates/regional/piemonte/stampa_sicee.h"
#include "platform/report/report_system.h"
#include "../sicee_calcolo_fixture.h"
#include "support/poppler.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <optional>

namespace {

// Prints a fetched sheet and checks it in two ways. StampaQuadroSICEE writes a real PDF, which is
// read back as text and document information, while Pagine runs the same kind of sheets through a
// report system without a file and returns the drawn items with their positions, fonts and
// colours. SetUp prepares zone, generator and check results, fetches them into the record and then
// adds the typed values. The tests change that record where needed and draw again, so each call of
// Pagine shows the record as it is at that moment.
class StampaSICEETest : public SiceeCalcoloTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first: the folder and the SICEE context used below come from
        // it.
        SiceeCalcoloTest::SetUp();
        os::ProgramSettings s = os::programSettings();
        // The prints go to a folder of the test's own directory. The certificate number must be in
        // the settings before the fetch, which writes it into the conformity statement.
        s.StampePath = dir.filePath(QStringLiteral("stampe"));
        s.NumeroCertificatoSoftware = QStringLiteral("CTI-0042");
        os::setProgramSettings(s);
        Zona({{"CATEGORIAZONA", QStringLiteral("E1 (1)")}, {"SUPERFICIENETTA", 120.0}});
        Generatore({{"TIPOGENERATORE", QStringLiteral("CALDAIA A GAS")}, {"COMBUSTIBILE", QStringLiteral("Metano")},
                    {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}, {"POTENZANOMINALE", 24.0}});
        // The first list holds the values of the real site, the second those of Torino. EPI_TO
        // combines both: 60 from the second list over the etaG of 80 % from the first gives 75.
        Legge({{"EPi-Pie", 80, 95}, {"QHW", 1800, 0}, {"EPacs", 15, 0}, {"etaG", 80, 70}, {"EPe", 12, 0}},
              {{"EPi-Pie", 60, 75}, {"QHW", 1700, 0}, {"EPacs", 14, 0}, {"etaG", 82, 70}});
        PrelevaDatiSICEE(*sicee);
        // Set after the fetch, so these are the values the record holds when it is printed.
        ImpostaSicee({{"INDIRIZZO", QStringLiteral("Corso Nizza 12")}, {"FOGLIO", QStringLiteral("31")},
                      {"COST_REGIONE", QStringLiteral("Piemonte")}, {"COST_CIVICO", QStringLiteral("7B")},
                      {"COST_COGNOME", QStringLiteral("Edilcuneo")}, {"PRIORITA1", QStringLiteral("ALTA ")},
                      {"INTERVENTO1", QStringLiteral("Cappotto termico")}, {"TEMPORITORNO1", 9}});
    }
    QString Logo() const { return os::programSettings().SystemPath2015 + QStringLiteral("/Stampe/logopiemonte.bmp"); }
    // The pages as drawn, without a file.
    std::vector<report::PageRecord> Pagine()
    {
        // The three handlers refer to this local object, so it has to live until execute has
        // returned.
        FogliStampaSICEE fogli(sicee->DBISAMTableQUADROSICEE, sicee->ControllaNonResidenziale(), Logo());
        report::ReportSystem sistema;
        sistema.onNewPage = [&](report::Report &r) { fogli.ReportSystem1NewPage(r); };
        sistema.onPrintFooter = [&](report::Report &r) { fogli.ReportSystem1PrintFooter(r); };
        sistema.onPrint = [&](report::Report &r) { fogli.ReportSystem1Print(r); };
        // The empty name makes the report draw its pages without writing a file.
        sistema.execute(QString());
        return sistema.pages();
    }
    static QString Testi(const std::vector<report::PageRecord> &pagine)
    {
        QString t;
        for (const report::PageRecord &p : pagine)
            t += p.text() + QLatin1Char('\n');
        return t;
    }
    // The texts of the page in drawing order.
    static QStringList Righe(const report::PageRecord &pagina)
    {
        QStringList righe;
        for (const report::TextItem &t : pagina.texts())
            righe << t.text;
        return righe;
    }
};

TEST_F(StampaSICEETest, TheSheetsPrintOnThreePagesWithTheirFrame)
{
    const QString pdf = StampaQuadroSICEE(*sicee);
    EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("Riepilogo Attestato Prestazione Energetica SICEE.PDF"));
    // The page count is checked in the PDF here and on the drawn pages below, so both ways of
    // reading must agree.
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_TRUE(PdfInfoField(pdf, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    const QString seconda = PdfText(pdf, 2);
    EXPECT_TRUE(seconda.contains(QStringLiteral("Pagina 2 di 3")));
    EXPECT_TRUE(seconda.contains(QStringLiteral("Velmora srl")));
    // the theoretical sheet 4.2 and the hot water 8.2 open their pages
    EXPECT_TRUE(seconda.trimmed().startsWith(QStringLiteral("4.2 Localizzazione teorica dell'edificio a Torino")));
    EXPECT_TRUE(PdfText(pdf, 3).trimmed().startsWith(QStringLiteral("8.2 Acqua calda sanitaria")));
    const QString prima = PdfText(pdf, 1);
    EXPECT_TRUE(prima.contains(QStringLiteral("I campi contrassegnati con asterisco (*) sono obbligatori")));
    EXPECT_TRUE(prima.contains(QStringLiteral("CUNEO")));
    EXPECT_TRUE(seconda.contains(QStringLiteral("75,00"))) << "EPI_TO, 60 over the real ETAG 0.8";

    const std::vector<report::PageRecord> pagine = Pagine();
    ASSERT_EQ(pagine.size(), 3u);
    for (const report::PageRecord &p : pagine) {
        const std::vector<report::TextItem> testi = p.texts();
        // Guards the index below: size() is unsigned, and subtracting 2 from a shorter list would
        // wrap round.
        ASSERT_GE(testi.size(), 2u);
        // the footer, in the bottom margin
        for (size_t i = testi.size() - 2; i < testi.size(); ++i) {
            // Positions are in millimetres from the top: on a page of 297 mm, anything beyond 282
            // lies in the 15 mm bottom margin.
            EXPECT_GT(testi[i].y, 297 - 15) << p.number;
            EXPECT_EQ(testi[i].font.size, 7);
        }
        // The footer is drawn last on each page, the producer's name before the page number, so
        // its texts are the last two of the list.
        EXPECT_EQ(testi[testi.size() - 2].text, QStringLiteral("Velmora srl"));
        EXPECT_EQ(testi.back().text, QStringLiteral("Pagina %1 di 3").arg(p.number));
    }
}

TEST_F(StampaSICEETest, ASecondPrintReplacesTheFirstUnlessItIsHeld)
{
    const QString primo = StampaQuadroSICEE(*sicee);
    // The same path comes back, so the second print took the place of the first and got no
    // numbered name.
    EXPECT_EQ(StampaQuadroSICEE(*sicee), primo);
    // a name that cannot be deleted, as a file a viewer holds open on other systems
    QFile::remove(primo);
    // A folder that is not empty now bears the name of the PDF, and deleting it as a file fails.
    // The first PDF had to go before, because a folder cannot be created where a file of that name
    // exists.
    ASSERT_TRUE(QDir().mkpath(primo + QStringLiteral("/aperto")));
    const QString secondo = StampaQuadroSICEE(*sicee);
    // The print does not fail on the occupied name but moves on to the next one, numbered (1).
    EXPECT_EQ(QFileInfo(secondo).fileName(), QStringLiteral("Riepilogo Attestato Prestazione Energetica SICEE (1).PDF"));
    EXPECT_EQ(PdfInfoField(secondo, QStringLiteral("Pages")), QStringLiteral("3"));
}

TEST_F(StampaSICEETest, SpecificIndicesFollowTheDestination)
{
    struct Caso {
        const char *destinazione, *unita, *altra;
    };
    // One case for each unit: "E1 (2)" is measured by floor area and "E2" by volume.
    for (const Caso &c : {Caso{"E1 (2)", "[kWh/m²]", "[kWh/m³]"}, Caso{"E2", "[kWh/m³]", "[kWh/m²]"}}) {
        ImpostaSicee({{"DESTINAZIONEUSO", QLatin1String(c.destinazione)}});
        const QString testi = Testi(Pagine());
        // the fourteen labels of specific indices, the cooling need's among them
        EXPECT_EQ(testi.count(QString::fromUtf8(c.unita)), 14) << c.destinazione;
        EXPECT_EQ(testi.count(QString::fromUtf8(c.altra)), 0) << c.destinazione;
    }
}

TEST_F(StampaSICEETest, RowsPrintWhatTheRecordHoldsAndNothingForNoDate)
{
    // One date is null and the other filled, to compare an empty cell with a printed one.
    ImpostaSicee({{"DATASOPRALLUOGO", QVariant()}, {"DATA_DICHIARAZIONE", QDate(2024, 3, 5)}});
    const std::vector<report::PageRecord> pagine = Pagine();
    QStringList righe;
    // The pages are joined into one list in drawing order, so the text after a label is normally
    // its value.
    for (const report::PageRecord &p : pagine)
        righe << Righe(p);
    // indexOf gives -1 for a missing label, hence the check before the index is used.
    const qsizetype sopralluogo = righe.indexOf(QStringLiteral("Data sopralluogo *"));
    ASSERT_GE(sopralluogo, 0);
    // An empty cell adds no text to the list, so the next label follows at once.
    EXPECT_EQ(righe.value(sopralluogo + 1), QStringLiteral("Dati redazione *")) << "an empty date cell";
    // The value is read as day/month/year. If the label were missing, -1 + 1 would pick the first
    // text of the list and the comparison would fail.
    EXPECT_EQ(righe.value(righe.indexOf(QStringLiteral("Data Dichiarazione *")) + 1), QStringLiteral("05/03/2024"));
    // 150 m² × (100 + 15) kWh/m² × 0.203 kg/kWh = 3501.75 kg a year, over 600 m³ and in hectares
    EXPECT_EQ(righe.value(righe.indexOf(QStringLiteral("Emissioni gas serra *[kg/m³·anno]")) + 1), QStringLiteral("5,84"));
    // The same 3501.75 kg come out as 0.0350175 ha, which five decimals print as 0,03502.
    EXPECT_EQ(righe.value(righe.indexOf(QStringLiteral("Superficie di bosco equivalente *[ha]")) + 1),
              QStringLiteral("0,03502"));
    EXPECT_EQ(righe.value(righe.indexOf(QStringLiteral("Volume lordo riscaldato (V) *[m³]")) + 1), QStringLiteral("600,00"));

    // The builder's block: its title, and what the user typed where the fetch writes nothing.
    const qsizetype costruttore = righe.indexOf(QStringLiteral("Costruttore"));
    ASSERT_GE(costruttore, 0);
    // The search is limited to the 30 texts from the title on, so a match further away in the
    // sheet does not count.
    const QStringList blocco = righe.mid(costruttore, 30);
    for (const char *atteso : {"Edilcuneo", "Piemonte", "7B"})
        EXPECT_TRUE(blocco.contains(QLatin1String(atteso))) << atteso;
    EXPECT_TRUE(righe.contains(QStringLiteral("Progettista")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Direttore lavori")));

    // the recommendations: typed priority, payback 9, empty slots 0
    const qsizetype prima = righe.indexOf(QStringLiteral("Cappotto termico"));
    ASSERT_GE(prima, 0);
    EXPECT_EQ(righe.mid(prima + 1, 2), (QStringList{QStringLiteral("ALTA "), QStringLiteral("9")}));
    // The texts that follow belong to slot 2: its number and its payback of 0. System, measure and
    // priority are empty and leave no text between the two.
    EXPECT_EQ(righe.mid(prima + 3, 2), (QStringList{QStringLiteral("2"), QStringLiteral("0")}));

    // a dark value is white on 50 % grey, and the colour comes back
    const report::PageRecord &p1 = pagine.front();
    // Holds a copy of the item, and stays empty if the degree days are not on the page, which the
    // assertion below catches before the value is used.
    std::optional<report::TextItem> gradi;
    for (const report::TextItem &t : p1.texts())
        if (t.text == QStringLiteral("3012"))
            gradi = t;
    ASSERT_TRUE(gradi);
    EXPECT_EQ(gradi->font.color, QColor(Qt::white));
    // The municipality is an ordinary value on the same page: its black text shows that the white
    // did not spread to other cells.
    EXPECT_EQ(p1.findText(QStringLiteral("CUNEO"))->font.color, QColor(Qt::black));
    bool grigio = false;
    // The point tested lies half a millimetre above the text's own position, so it falls inside
    // the cell the text stands in. The colour has to match on a rectangle that contains this
    // point, not just somewhere on the page.
    for (const report::RectItem &r : p1.rects())
        grigio |= r.brush.color == QColor(128, 128, 128) && r.rect.contains(QPointF(gradi->x, gradi->y - 0.5));
    EXPECT_TRUE(grigio);
    EXPECT_EQ(p1.findText(QStringLiteral("1. Dati anagrafici dell'immobile"))->font.size, 9);
    EXPECT_TRUE(p1.findText(QStringLiteral("1. Dati anagrafici dell'immobile"))->font.bold);
    EXPECT_EQ(p1.findText(QStringLiteral("Provincia *"))->font.size, 8);
    EXPECT_EQ(p1.findText(QStringLiteral("I campi contrassegnati con asterisco (*) sono obbligatori"))->font.size, 7);
}

// The statement the fetch writes, with the installation's certificate number, wraps to three
// lines in its 134 mm; only the first row carries the label.
TEST_F(StampaSICEETest, TheConformityStatementWrapsUnderOneLabel)
{
    // This text was written by the fetch in SetUp, when the settings had a number but no date, so
    // it ends right after the number.
    const QString testo = Sicee("RISPONDENZAUNI11300").asString();
    EXPECT_TRUE(testo.endsWith(QStringLiteral("(CTI) n. CTI-0042.")));
    {
        // with the certificate's date among the settings, the statement quotes it
        os::ProgramSettings s = os::programSettings();
        s.DataCertificatoSoftware = QDate(2016, 3, 15);
        os::setProgramSettings(s);
        // Asks for the statement directly. The text already in the record does not change, and it
        // is that one the pages below print.
        EXPECT_TRUE(RispondenzaUNI11300SICEE().endsWith(QStringLiteral("(CTI) n. CTI-0042 del 15/03/2016.")));
        // The settings are shared by the whole program, so the date is emptied again before
        // drawing.
        s.DataCertificatoSoftware = QDate();
        os::setProgramSettings(s);
    }
    const std::vector<report::PageRecord> pagine = Pagine();
    const report::PageRecord &p = pagine[1];
    const report::TextItem *etichetta = p.findText(QStringLiteral("Rispondenza a UNI TS 11300 *"));
    ASSERT_NE(etichetta, nullptr);
    EXPECT_EQ(Righe(p).count(QStringLiteral("Rispondenza a UNI TS 11300 *")), 1);
    // the memo's lines, 1 mm inside the value cell that starts 44 mm after the margin
    QStringList righe;
    std::vector<double> basi;
    // Picks the lines by position: 15 mm of margin, 44 mm of label cell and 1 mm of inset put the
    // text at x = 60. Rows above the label use the same column and are left out by the height
    // test.
    for (const report::TextItem &t : p.texts())
        if (std::abs(t.x - (15 + 44 + 1)) < 0.01 && t.y >= etichetta->y - 0.01) {
            righe << t.text;
            basi.push_back(t.y);
        }
    // Must hold before the three positions are indexed below. On failure the lines found are
    // shown, separated by bars.
    ASSERT_EQ(righe.size(), 3) << righe.join(QLatin1Char('|')).toStdString();
    // Joined by blanks and with runs of spaces reduced, the lines must give back the complete
    // statement, so the wrapping lost no word.
    EXPECT_EQ(righe.join(QLatin1Char(' ')).simplified(), testo.simplified());
    EXPECT_NEAR(basi[0], etichetta->y, 0.01) << "the first line beside the label";
    EXPECT_GT(basi[2], basi[1]);
    EXPECT_GT(basi[1], basi[0]);
    // each line has its pair of framed cells: three label cells, the first with the label
    const std::vector<report::RectItem> celle = p.rects();
    for (const double base : basi)
        EXPECT_TRUE(std::any_of(celle.begin(), celle.end(), [&](const report::RectItem &r) {
            return std::abs(r.rect.left() - 15) < 0.01 && std::abs(r.rect.width() - 44) < 0.01 && r.rect.top() < base
                   && r.rect.bottom() > base;
        })) << base;
}

TEST_F(StampaSICEETest, TheLogoHeadsEveryPageWhenInstalled)
{
    // The logo has not been created yet: without it the pages are drawn with no image at all, and
    // without an error.
    for (const report::PageRecord &p : Pagine())
        EXPECT_TRUE(std::none_of(p.items.begin(), p.items.end(),
                                 [](const report::Item &i) { return std::holds_alternative<report::ImageItem>(i); }));
    // At 96 dpi, 200 pixels are about 52.9 mm wide, and the print scales them by 0.65 to about
    // 34.4 mm.
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // The resolution is kept as whole dots per metre. 3780 is not exactly 96 dpi, and the
    // tolerance on the width absorbs the difference.
    logo.setDotsPerMeterX(3780);  // 96 dpi
    logo.setDotsPerMeterY(3780);
    // Saving an image does not create its folder, so that has to exist first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Logo()).path()));
    ASSERT_TRUE(logo.save(Logo(), "BMP"));
    for (const report::PageRecord &p : Pagine()) {
        const auto immagine = std::find_if(p.items.begin(), p.items.end(),
                                           [](const report::Item &i) { return std::holds_alternative<report::ImageItem>(i); });
        // Stops before the iterator is used if a page has no image.
        ASSERT_NE(immagine, p.items.end()) << p.number;
        const QRectF r = std::get<report::ImageItem>(*immagine).rect;
        // The image starts where the two 15 mm margins meet, on each page.
        EXPECT_NEAR(r.left(), 15, 1e-6);
        EXPECT_NEAR(r.top(), 15, 1e-6);
        EXPECT_NEAR(r.width(), 200 * 25.4 / 96 * 0.65, 0.05);
    }
}

} // namespace
