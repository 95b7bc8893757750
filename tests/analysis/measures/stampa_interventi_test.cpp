// The measures' summary report: what the state of fact, the two measure tables and the summary
// carry with and without the class column, the payback "-", the shortened description, the
// summary and the table rows moving to a further page, and a second print replacing the first.

#include "analysis/measures/interventi_migliorativi.h"
#include "analysis/interventi_prova.h"
#include "analysis/measures/interventi_tipi.h"
#include "analysis/measures/stampa_interventi.h"
#include "platform/os/program_settings.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Prints the measures' summary report from a sample project and checks what comes out. The first
// two tests read the print back twice: as page records, for positions in millimetres, and as the
// PDF on disk, for its text and page count. The third prints into the configured folder and looks
// at the files there. In each, Apri opens the measures object first, then Prepara writes the
// measures and the project's totals through that object's tables, and the print follows.
struct Misura {
    bool impianto;
    QString descrizione;
    // The tests fill these by position: {true, "Valvole termostatiche", 800, 150, 2100, -3, "D"}
    // costs 800 €, reaches an EPGL of 150, leaves 2100 € of fuel and has a payback of -3 years.
    double costo, epgl, combustibile, ritorno;
    QString classe;
};

class StampaInterventiTest : public testing::Test {
protected:
    // Qt needs a QGuiApplication before it can measure fonts or draw text; gtest runs this once,
    // ahead of the suite's first test.
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("analysis_tests"); }

    // The sample's measures table holding `misure` (rows only: the print reads no copy) and the
    // project's results of all measures.
    static void Prepara(InterventiMigliorativi &m, const std::vector<Misura> &misure)
    {
        db::Table &t = m.DBISAMTableRACCOMANDAZIONI;
        // Looks the group up by name under parent 0 and appends it when the lookup finds nothing,
        // so a group already in the table is not doubled. The id is read after post, from the row
        // just written, because the table assigns IDUNICO itself.
        const auto gruppo = [&t](const QString &nome, int ordine) {
            if (const auto id = t.lookup(QStringLiteral("PADRE;DESCRIZIONEBREVE"), {0, nome}, QStringLiteral("IDUNICO")))
                return id->toLongLong();
            t.append();
            t.field(QStringLiteral("PADRE")).setInteger(0);
            t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(nome);
            t.field(QStringLiteral("ORDINE")).setInteger(ordine);
            t.post();
            return qint64(t.field(QStringLiteral("IDUNICO")).asInteger());
        };
        const qint64 impianto = gruppo(kGruppoImpianto, 1), edificio = gruppo(kGruppoEdificio, 2);
        // One counter runs through both groups, so the order within a group can have gaps: with
        // Misure(5) the plant's measures get 1, 3 and 5, the building's 2 and 4.
        int ordine = 0;
        for (const Misura &x : misure) {
            t.append();
            t.field(QStringLiteral("PADRE")).setInteger(x.impianto ? impianto : edificio);
            t.field(QStringLiteral("ORDINE")).setInteger(++ordine);
            t.field(QStringLiteral("TIPOINTERVENTO")).setString(QStringLiteral("1"));
            t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(x.descrizione);
            t.field(QStringLiteral("COSTOINTERVENTO")).setDouble(x.costo);
            t.field(QStringLiteral("EPGLRAGG")).setDouble(x.epgl);
            t.field(QStringLiteral("COSTOCOMBUSTIBILE")).setDouble(x.combustibile);
            t.field(QStringLiteral("TEMPORITORNO")).setDouble(x.ritorno);
            t.field(QStringLiteral("CLASSERAGG")).setString(x.classe);
            t.post();
        }
        db::Table &d = m.fPraticaForm.DBISAMTableDATI;
        d.edit();
        d.field(QStringLiteral("EPGLPREC")).setDouble(187.456);
        d.field(QStringLiteral("EPGLRAGG")).setDouble(98.7);
        d.field(QStringLiteral("COSTOCOMBUSTIBILERAGG")).setDouble(1234.5);
        d.field(QStringLiteral("TEMPORITORNORAGG")).setDouble(11.6);
        d.field(QStringLiteral("CLASSERAGG")).setString(QStringLiteral("B"));
        d.post();
        // The state of fact's cost and class are members of the object, not table fields, and the
        // cost is already formatted text.
        m.cCostoStatoDiFatto = QStringLiteral("€ 2.345,67");
        m.cClasseStatoDiFatto = QStringLiteral("E");
    }

    // Odd numbers go to the plant and even ones to the building, so Misure(5) gives three and two.
    // The names all begin with "Intervento ", which the page-break test relies on to count the
    // rows.
    static std::vector<Misura> Misure(int quante)
    {
        std::vector<Misura> v;
        for (int i = 1; i <= quante; ++i)
            v.push_back({i % 2 == 1, QStringLiteral("Intervento %1").arg(i), 1000.0 * i, 100 - i, 2000 - i, 5, "C"});
        return v;
    }

    // The right end of the widest ruled box, from the left margin.
    static double Larghezza(const report::PageRecord &p)
    {
        // A page without rectangles gives 0. A box whose right side lies 217 mm from the paper's
        // edge gives 217 - 15 = 202.
        double x = 0;
        for (const report::RectItem &r : p.rects())
            x = std::max(x, r.rect.right() - 15);
        return x;
    }
};

TEST_F(StampaInterventiTest, WithoutTheClassColumnAndPaybacksOfNoneOrLoss)
{
    EsempioInterventi e(false);
    // Prepara writes a class for the measures, the state of fact and the final result, so a print
    // without classes cannot come from empty data.
    InterventiMigliorativi m(*e.pratica, -1, false, false);
    m.Apri();
    // 103 characters, the last sixty without a blank, so the text cannot fit its column whole.
    const QString lunga = QStringLiteral("Isolamento a cappotto delle pareti esterne ") + QString(60, u'x');
    // The paybacks cover zero, a negative value and an ordinary one. The costs add up to 5000 +
    // 800 + 25000 = 30800, the "30.800,00" expected below, a total that Prepara writes nowhere.
    Prepara(m, {{true, QStringLiteral("Nuova caldaia"), 5000, 120.5, 1800.25, 0, "C"},
                {true, QStringLiteral("Valvole termostatiche"), 800, 150, 2100, -3, "D"},
                {false, lunga, 25000, 90.75, 1500, 12.4, "B"}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("riepilogo.pdf"));
    std::vector<report::PageRecord> pagine;
    StampaRiepilogoInterventi(m, pdf, &pagine);
    ASSERT_EQ(pagine.size(), 1u);
    const report::PageRecord &p = pagine[0];
    EXPECT_GT(p.width, p.height);  // landscape
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    const QString testo = PdfText(pdf);
    for (const char *atteso : {"RIEPILOGO RISULTATI INTERVENTI MIGLIORATIVI", "STATO DI FATTO", "187,46", "2.345,67",
                               "INTERVENTI MIGLIORATIVI IMPIANTO", "INTERVENTI MIGLIORATIVI EDIFICIO", "Nuova caldaia",
                               "€ 5.000,00", "120,50", "€ 1.800,25", "€ 25.000,00", "RISULTATO A VALLE DI TUTTI GLI INTERVENTI",
                               "98,70", "1.234,50", "30.800,00", "kWh/m²·anno"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    // no class anywhere: two state-of-fact rows, four summary rows, tables of 202 mm
    EXPECT_FALSE(testo.contains(QStringLiteral("Classe energetica dell'edificio")));
    EXPECT_FALSE(p.findText(QStringLiteral("Classe")));
    EXPECT_NEAR(Larghezza(p), 202, 0.01);
    EXPECT_FALSE(testo.contains(QStringLiteral("kWh/m³")));
    // paybacks: 0 and below "-"; the summary's 11.6 rounded
    const auto riga = [&p](const QString &inizio) {
        const report::TextItem *t = p.findText(inizio);
        QStringList r;
        if (t)
            for (const report::TextItem &x : p.texts())
                if (std::abs(x.y - t->y) < 0.01 && !x.text.isEmpty())
                    r << x.text;
        return r;
    };
    EXPECT_EQ(riga(QStringLiteral("Nuova caldaia")).last(), QStringLiteral("-"));
    EXPECT_EQ(riga(QStringLiteral("Valvole termostatiche")).last(), QStringLiteral("-"));
    EXPECT_EQ(riga(QStringLiteral("Tempo di ritorno")),
              (QStringList{QStringLiteral("Tempo di ritorno"), QStringLiteral("12"), QStringLiteral("anni")}));
    // the long description is cut to its column
    const std::vector<report::TextItem> testi = p.texts();
    const auto descrizione = std::find_if(testi.begin(), testi.end(), [](const report::TextItem &t) {
        return t.text.startsWith(QStringLiteral("Isolamento a cappotto"));
    });
    // Stops the test here when nothing matches, since the end iterator must not be dereferenced
    // below.
    ASSERT_NE(descrizione, testi.end());
    EXPECT_TRUE(descrizione->text.endsWith(QStringLiteral(" ..."))) << descrizione->text.toStdString();
    // The cut text, its dots included, has to end within 129 mm of the paper's left edge.
    EXPECT_LE(descrizione->x + descrizione->width, 15 + 114);
}

TEST_F(StampaInterventiTest, TheSummaryAndTheTableRowsMoveToAFurtherPage)
{
    EsempioInterventi e(false);
    QTemporaryDir dir;
    struct Caso {
        int misure;
        size_t pagine;
        int paginaRiepilogo;  // from 0
        bool riepilogoInCima;  // alone on its page, below the frame's title
    };
    // Five measures leave room for the summary on the first page. Ten push it alone onto a second
    // page, while fifteen also carry table rows over, so there the summary comes below them.
    for (const Caso c : {Caso{5, 1, 0, false}, Caso{10, 2, 1, true}, Caso{15, 2, 1, false}}) {
        SCOPED_TRACE(c.misure);
        InterventiMigliorativi m(*e.pratica, -1, true, true);
        m.Apri();
        db::Table &t = m.DBISAMTableRACCOMANDAZIONI;
        // The loop has no step of its own because remove brings the cursor to the following row; a
        // next here would skip rows. The cases share one project, and the count below needs this
        // case's measures alone. The groups go too, and Prepara creates them again.
        for (t.first(); !t.eof();)
            t.remove();
        Prepara(m, Misure(c.misure));
        const QString pdf = dir.filePath(QStringLiteral("riepilogo%1.pdf").arg(c.misure));
        std::vector<report::PageRecord> pagine;
        StampaRiepilogoInterventi(m, pdf, &pagine);
        // Has to be an ASSERT: the pages are indexed below, and a missing one would be read out of
        // bounds.
        ASSERT_EQ(pagine.size(), c.pagine);
        EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QString::number(c.pagine));
        for (const report::PageRecord &p : pagine) {
            EXPECT_TRUE(p.findText(QStringLiteral("RIEPILOGO RISULTATI INTERVENTI MIGLIORATIVI")));
            // nothing drawn past the frame, 2 mm below the bottom margin
            for (const report::RectItem &r : p.rects())
                EXPECT_LE(r.rect.bottom(), p.height - 15 + 2 + 0.01);
        }
        const report::PageRecord &riepilogo = pagine[size_t(c.paginaRiepilogo)];
        const report::TextItem *titolo = riepilogo.findText(QStringLiteral("RISULTATO A VALLE DI TUTTI GLI INTERVENTI"));
        ASSERT_TRUE(titolo);
        // The class column makes the tables 22 mm wider than the 202 mm of the print without it.
        EXPECT_NEAR(Larghezza(pagine[0]), 224, 0.01);
        // 37 mm is the height of the first line below the frame's title; a title further down has
        // table rows above it.
        if (c.riepilogoInCima)
            EXPECT_NEAR(titolo->y, 15 + 18 + 4, 0.01);
        else
            EXPECT_GT(titolo->y, 15 + 18 + 4);
        EXPECT_TRUE(riepilogo.findText(QStringLiteral("Classe energetica dell'edificio")));
        // every measure printed once
        int righe = 0;
        // The match is case-sensitive, so headings in capitals are not counted. Adding up over all
        // the pages shows a row lost at the page break as well as one printed on both sides of it.
        for (const report::PageRecord &p : pagine)
            for (const report::TextItem &x : p.texts())
                righe += x.text.startsWith(QStringLiteral("Intervento "));
        EXPECT_EQ(righe, c.misure);
        if (c.misure == 15)  // the rows that go on below the next frame come under the header again
            EXPECT_TRUE(pagine[1].findText(QStringLiteral("raggiungibile")));
    }
}

TEST_F(StampaInterventiTest, ASecondPrintReplacesTheFirst)
{
    EsempioInterventi e(false);
    InterventiMigliorativi m(*e.pratica, -1, true, true);
    m.Apri();
    Prepara(m, Misure(2));
    QTemporaryDir dir;
    // The settings are shared by the whole process. They are put back before the checks, so that
    // later tests do not print into a folder that is deleted together with dir.
    const os::ProgramSettings prima = os::programSettings();
    os::ProgramSettings s = prima;
    s.StampePath = dir.filePath(QStringLiteral("stampe"));
    os::setProgramSettings(s);
    const QString primo = StampaRiepilogoInterventiNellaCartella(m);
    const QString secondo = StampaRiepilogoInterventiNellaCartella(m);
    os::setProgramSettings(prima);
    EXPECT_EQ(primo, secondo);
    // Listing the folder also catches a second file left beside the first, which equal return
    // values alone would not show.
    EXPECT_EQ(QDir(s.StampePath).entryList(QDir::Files),
              QStringList{QStringLiteral("Riepilogo risultati interventi migliorativi.PDF")});
}

} // namespace
