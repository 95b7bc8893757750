// The page conventions of the analyses' prints: texts fitted into columns, numbers ending at
// their column's right side, the frame and title band where a PDF reader finds them, the
// footer, the page-break test, and a second print replacing the first.

#include "analysis/reports/stampa_analisi.h"

#include "platform/os/program_settings.h"
#include "platform/report/record.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gives a StampaAnalisi a Corpo that draws the body, runs the print, and then examines
// the pages kept in ReportSystem1 or the PDF read back with Poppler. Recorded positions are in
// millimetres from the paper's corner, while the body's coordinates start at the 15 mm margin,
// hence the 15 added in the expected values.
class StampaAnalisiTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("analysis_tests"); }

    // The texts of a page, as drawn.
    static std::vector<report::TextItem> Testi(const report::PageRecord &pagina)
    {
        // The items keep their drawing order, which lets a test tell the page's own title from the
        // body's text. They are copies and do not depend on the record.
        std::vector<report::TextItem> t;
        for (const report::Item &i : pagina.items)
            if (const auto *testo = std::get_if<report::TextItem>(&i))
                t.push_back(*testo);
        return t;
    }
};

// A text is printed whole when its width plus 2 mm fits the column; otherwise it is shortened and
// ends in " ...". A column without width prints nothing.
TEST_F(StampaAnalisiTest, TextsFitTheirColumnsAndNumbersEndAtTheRightSide)
{
    const QString testo = QStringLiteral("Energia primaria non rinnovabile per riscaldamento");
    struct Caso {
        const char *nome;
        // At 0 the column is exactly the text plus 2 mm and the text stays whole; at -0.1 it is
        // already cut.
        double margine;  // column width - (text width + 2 mm)
        report::Justify allineamento;
        // intero expects the text unchanged, vuoto expects no text at all.
        bool intero, vuoto;
    };
    const Caso casi[] = {
        {"exactly wide enough", 0, report::Justify::Left, true, false},
        {"0.1 mm too narrow", -0.1, report::Justify::Left, false, false},
        {"right-aligned, wide enough", 0, report::Justify::Right, true, false},
        {"centred, too narrow", -5, report::Justify::Center, false, false},
        {"no width", 0, report::Justify::Left, false, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        StampaAnalisi s(QStringLiteral("Prova"), report::Orientation::Portrait);
        s.cTitolo = QStringLiteral("PROVA");
        double x1 = 20, x2 = 0;
        s.Corpo = [&](report::Report &r) {
            // Worked out inside the body because the text's width is that of the report in its
            // state at this point. x2 is kept outside the lambda for the check of the right side
            // after the print.
            x2 = c.vuoto ? x1 : x1 + r.textWidth(testo) + 2 + c.margine;
            const Riquadro q{40, kRiquadroUnaRiga, 0, 150, {}};
            ScriviNelRiquadro(r, q, RigaRiquadro::Prima, testo, c.allineamento, x1, x2);
        };
        // An empty path is enough here, as the pages are recorded without a PDF being asked for.
        s.Stampa(QString());
        const std::vector<report::TextItem> t = Testi(s.ReportSystem1.pages().at(0));
        // the page's title comes first; the body's text, if any, after it
        ASSERT_EQ(t.size(), c.vuoto ? 1u : 2u);
        if (c.vuoto)
            continue;
        const report::TextItem &corpo = t.back();
        // The 15 mm margin, the box's top at 40 and 3 mm down to its first line: 58 mm.
        EXPECT_DOUBLE_EQ(corpo.y, 15 + 40 + 3);
        if (c.intero) {
            EXPECT_EQ(corpo.text, testo);
        } else {
            EXPECT_TRUE(corpo.text.endsWith(QLatin1String(" ..."))) << corpo.text.toStdString();
            // The shortened text must be shorter even with its ellipsis counted.
            EXPECT_LT(corpo.text.size(), testo.size());
        }
        // The text ends exactly at x2 with no inset. In the case that just fits, the 2 mm to spare
        // therefore lie wholly on its left.
        if (c.allineamento == report::Justify::Right)
            EXPECT_NEAR(corpo.x + corpo.width, 15 + x2, 1e-9);
        if (c.allineamento == report::Justify::Left)
            EXPECT_NEAR(corpo.x, 15 + x1, 1e-9);
    }
}

TEST_F(StampaAnalisiTest, FrameTitleAndFooterWhereAReaderFindsThem)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    StampaAnalisi s(QStringLiteral("Prova"), report::Orientation::Portrait);
    s.cTitolo = QStringLiteral("TITOLO DI PROVA");
    s.cSottoTitolo = QStringLiteral("sottotitolo");
    s.cProduttore = kProduttoreStampeAnalisi;
    double inizio = 0, area = 0;
    s.Corpo = [&](report::Report &r) {
        // Read before anything is drawn, so it is the height at which the print hands the page to
        // the body.
        inizio = r.yPos();
        area = s.nAreaStampa;
        TitoloSezioneStampa(r, QStringLiteral("SEZIONE"), false);
        // Forces a second page, so that the frame and the footer are also checked on a page begun
        // by the body.
        r.newPage();
    };
    s.Stampa(pdf);
    EXPECT_DOUBLE_EQ(inizio, 15 + 19);
    // The width of A4 less both margins: 210 - 2 * 15 = 180.
    EXPECT_DOUBLE_EQ(area, 180);
    ASSERT_EQ(s.ReportSystem1.pages().size(), 2u);

    // the frame 13 mm inside every edge and the title rule 28 mm below the top, on every page
    for (const report::PageRecord &p : s.ReportSystem1.pages()) {
        bool regola = false;
        // They start beyond any possible position, so the first line found replaces them; a page
        // without lines would fail the checks.
        double sinistra = 1e9, destra = -1e9, alto = 1e9, basso = -1e9;
        for (const report::Item &i : p.items)
            if (const auto *l = std::get_if<report::LineItem>(&i)) {
                // The rule has to run the frame's full width, from 13 to 210 - 13 = 197.
                if (l->from.y() == l->to.y() && std::abs(l->from.y() - 28) < 1e-9 && l->from.x() == 13 && l->to.x() == 197)
                    regola = true;
                sinistra = std::min({sinistra, l->from.x(), l->to.x()});
                destra = std::max({destra, l->from.x(), l->to.x()});
                alto = std::min({alto, l->from.y(), l->to.y()});
                // The lowest point is taken from vertical lines only, so a horizontal line near
                // the foot cannot stand in for sides that stop short of 297 - 13 = 284.
                if (l->from.x() == l->to.x())
                    basso = std::max({basso, l->from.y(), l->to.y()});
            }
        EXPECT_TRUE(regola) << "page " << p.number;
        EXPECT_DOUBLE_EQ(sinistra, 13);
        EXPECT_DOUBLE_EQ(destra, 197);
        EXPECT_DOUBLE_EQ(alto, 13);
        EXPECT_DOUBLE_EQ(basso, 297 - 13);
    }

    // the 13-pt title centred between the frame's sides less 1 mm, at 7 mm below its top
    const QString bbox = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), QStringLiteral("-f"),
                                                                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                                pdf, QStringLiteral("-")});
    ASSERT_FALSE(bbox.isEmpty()) << "pdftotext missing";
    // Captures the box of the whole line whose first word is TITOLO, not that of the word, since
    // the centre of the full title is what counts.
    const QRegularExpression riga(QStringLiteral("<line xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                                 "yMax=\"([0-9.]+)\">\\s*<word[^>]*>TITOLO</word>"));
    const QRegularExpressionMatch m = riga.match(bbox);
    ASSERT_TRUE(m.hasMatch()) << bbox.toStdString();
    // pdftotext gives points measured from the top left corner of the page; dividing turns them
    // into millimetres.
    const double xMin = m.captured(1).toDouble() / kPuntiPerMm, xMax = m.captured(3).toDouble() / kPuntiPerMm;
    // The height expected below is 13 * 25.4 / 72 = 4.59 mm of type times 1.15, about 5.27 mm,
    // give or take 0.8.
    const double yMin = m.captured(2).toDouble() / kPuntiPerMm, yMax = m.captured(4).toDouble() / kPuntiPerMm;
    // The middle works out at (14 + 196) / 2 = 105 mm, which is also the middle of the paper.
    EXPECT_NEAR((xMin + xMax) / 2, (13 + 1 + 197 - 1) / 2.0, 0.3);
    // a 13-pt line is about 4.6 mm high; its baseline, 20 mm below the top, lies inside it
    EXPECT_NEAR(yMax - yMin, 13 * 25.4 / 72 * 1.15, 0.8);
    EXPECT_GT(20, yMin);
    EXPECT_LT(20, yMax);

    const QString testo = PdfText(pdf);
    EXPECT_TRUE(testo.contains(QLatin1String("sottotitolo")));
    EXPECT_TRUE(testo.contains(QLatin1String("Velmora srl")));
    // The first page already names the total of 2, although the second page comes into being only
    // while the body runs.
    EXPECT_TRUE(testo.contains(QLatin1String("Pagina 1 di 2")));
    EXPECT_TRUE(testo.contains(QLatin1String("Pagina 2 di 2")));
}

TEST_F(StampaAnalisiTest, ARowNeedsItsMinimumOfLinesOnThePage)
{
    for (const int minimo : {2, 3}) {
        SCOPED_TRACE(minimo);
        StampaAnalisi s(QStringLiteral("Prova"), report::Orientation::Landscape);
        s.cTitolo = QStringLiteral("PROVA");
        // Moves the body's start to 15 + 18 = 33 mm, the height at which a row must go on after a
        // page break.
        s.nInizioCorpo = 18;
        std::vector<int> righeRimaste;  // before each row that stayed on its page
        int salti = 0;
        s.Corpo = [&](report::Report &r) {
            r.clearTabs();
            r.setTab({report::kAfterPrevious, report::Justify::Left, 50, MargineTab(6), report::LineAll, 0});
            // 80 rows are more than a landscape page holds, so at least one break has to occur.
            for (int i = 0; i < 80; ++i) {
                // Must be read before SaltoPaginaTabella, which may begin a new page and so change
                // the count.
                const int rimaste = r.linesLeft();
                if (SaltoPaginaTabella(r, minimo)) {
                    ++salti;
                    EXPECT_LT(rimaste, minimo);
                    // the row goes on at the body's start, under the frame, with the same tab
                    EXPECT_DOUBLE_EQ(r.yPos(), 15 + 18);
                    // The tab set once before the loop must survive the break, or the row would be
                    // printed without its column.
                    EXPECT_EQ(r.tabCount(), 1);
                } else {
                    righeRimaste.push_back(rimaste);
                }
                r.printTab(QStringLiteral("riga %1").arg(i));
                r.newLine();
            }
        };
        s.Stampa(QString());
        EXPECT_GE(salti, 1);
        // Shows that the break does not come too early either. Each row uses one line, so the
        // count passes through every value: with a minimum of 2, a row with 2 lines left stays and
        // the next, with 1 left, moves on.
        EXPECT_EQ(*std::min_element(righeRimaste.begin(), righeRimaste.end()), minimo);
    }
}

TEST_F(StampaAnalisiTest, ASecondPrintReplacesTheFirst)
{
    QTemporaryDir dir;
    // The settings are shared by the whole program, so they are kept here and put back before the
    // checks, whatever these give.
    const os::ProgramSettings prima = os::programSettings();
    os::ProgramSettings s = prima;
    // The test does not create this subfolder; the print has to do it.
    s.StampePath = dir.filePath(QStringLiteral("stampe"));
    os::setProgramSettings(s);
    QString primo, secondo;
    {
        StampaAnalisi stampa(QStringLiteral("Stampa di prova"), report::Orientation::Portrait);
        // Both prints come from the same object, so the second must start from an empty report:
        // the page count of 1 at the end would show pages left over from the first. No Corpo is
        // set, and a print without a body still gives its one page.
        primo = stampa.StampaNellaCartella();
        secondo = stampa.StampaNellaCartella();
    }
    os::setProgramSettings(prima);
    EXPECT_EQ(primo, secondo);
    EXPECT_EQ(QFileInfo(primo).fileName(), QStringLiteral("Stampa di prova.PDF"));
    // The folder must hold this one file, with no numbered copy or leftover beside it.
    EXPECT_EQ(QDir(s.StampePath).entryList(QDir::Files), QStringList{QStringLiteral("Stampa di prova.PDF")});
    EXPECT_EQ(PdfInfoField(primo, QStringLiteral("Pages")), QStringLiteral("1"));
}

} // namespace
