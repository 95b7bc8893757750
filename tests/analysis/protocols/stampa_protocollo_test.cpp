// The summary prints of the two scoring records as a PDF reader sees them: the running header
// instead of the frame, an empty value cell for a value not given with its row kept, "non
// valutato" for a criterion without its data, two decimals for every
// number, the C.1.2 rows of the defaults, the units of a building measured per m³, texts too wide
// for their cell fitted into it, the hidden criterion left out, the footer, and a second print
// replacing the first.

#include "analysis/protocols/preleva_dati_protocollo.h"
#include "analysis/protocols/protocollo.h"
#include "analysis/reports/stampa_analisi.h"
#include "analysis/protocols/stampa_protocollo.h"

#include "common/recorded_messages.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/report/record.h"
#include "project/schema/certificati.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class StampaProtocolloTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("analysis_tests"); }
    void SetUp() override
    {
        precedenti_ = os::programSettings();
        os::ProgramSettings s = precedenti_;
        s.StampePath = dir_.filePath(QStringLiteral("stampe"));
        os::setProgramSettings(s);
        schema::CreaTabellaITACA(dir_.path());
        schema::CreaTabellaVEAITACA(dir_.path());
    }
    void TearDown() override { os::setProgramSettings(precedenti_); }

    // The record of the table, with the values given.
    std::unique_ptr<db::Table> Record(const char *tabella, std::initializer_list<std::pair<const char *, QVariant>> campi)
    {
        auto t = std::make_unique<db::Table>(db::Database::openFolder(dir_.path()), QLatin1String(tabella));
        t->open();
        t->first();
        t->edit();
        for (const auto &[campo, valore] : campi)
            t->field(QLatin1String(campo)).setValue(valore);
        t->post();
        return t;
    }
    // The text's line of the PDF, blanks squeezed.
    static QString Riga(const QString &testo, const QString &inizio)
    {
        for (QString l : testo.split(u'\n')) {
            l = l.simplified();
            if (l.startsWith(inizio))
                return l;
        }
        return {};
    }
    QString Stampe() const { return dir_.filePath(QStringLiteral("stampe")); }

    QTemporaryDir dir_;
    os::ProgramSettings precedenti_;
};

TEST_F(StampaProtocolloTest, ItacaSummary)
{
    auto t = Record("ITACA", {{"UMEDIA", 0.36}, {"UMEDIALIM", 0.48}, {"CRITERIO212", 75.0}, {"QH", 53.97},
                              {"QHLIM", QVariant()}, {"GRADIGIORNO", 1821}, {"NPIANI", 4}, {"ZONACLIMATICA", "D"},
                              {"YIETOT", 0.1361}, {"CRITERIO216", 0.0}, {"GTOT", 0.5}, {"CRITERIO215", 3.0},
                              {"CENTROSTORICO", true}, {"CRITERIO221", -1.0}});
    const QString pdf = StampaProspettoProtocollo(ProtocolloITACA(), *t, QStringLiteral("m²"));
    EXPECT_EQ(pdf, QDir(Stampe()).filePath(QStringLiteral("Prospetto Riassuntivo Protocollo ITACA.PDF")));
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(PdfInfoField(pdf, QStringLiteral("Page size")).startsWith(QLatin1String("595 x 842")));
    const QString testo = PdfText(pdf, 0, true);
    EXPECT_EQ(Riga(testo, QStringLiteral("Prospetto")), QStringLiteral("Prospetto Riassuntivo Protocollo ITACA"));
    EXPECT_EQ(Riga(testo, QStringLiteral("U Lim")),
              QStringLiteral("U Lim Trasmittanza media corrispondente ai valori limite di legge 0,48 W/m² K"));
    EXPECT_EQ(Riga(testo, QStringLiteral("2.1.2")),
              QStringLiteral("2.1.2 Indicatore di prestazione, rapporto percentuale tra U+PT ed U Lim 75,00 %"));
    // nothing typed: an empty value cell, the rest of the row kept; the criterion it leaves
    // without data is not assessed
    EXPECT_EQ(Riga(testo, QStringLiteral("Qh Lim")),
              QStringLiteral("Qh Lim Energia netta per riscaldamento corrispondente alla tipica pratica costruttiva kWh/m²"));
    EXPECT_EQ(Riga(testo, QStringLiteral("2.1.3")),
              QStringLiteral("2.1.3 Indicatore di prestazione, rapporto percentuale tra Qh e Qh Lim non valutato"));
    // a score of 0 points is a score
    EXPECT_EQ(Riga(testo, QStringLiteral("2.1.6")),
              QStringLiteral("2.1.6 Indicatore di prestazione, benchmark basato su Yie tot 0,00 punti"));
    // every number with two decimals, integers and the periodic transmittance of four included
    EXPECT_EQ(Riga(testo, QStringLiteral("GG")), QStringLiteral("GG Gradi giorno della località 1.821,00"));
    EXPECT_EQ(Riga(testo, QStringLiteral("piani")), QStringLiteral("piani Numero di piani abitabili dell'edificio 4,00"));
    EXPECT_EQ(Riga(testo, QStringLiteral("Yie tot")).section(u' ', -3), QStringLiteral("0,14 W/m ²K"));
    EXPECT_EQ(Riga(testo, QStringLiteral("Zona climatica")), QStringLiteral("Zona climatica D"));
    EXPECT_TRUE(testo.contains(QLatin1String("Immobile situato in centro storico")));
    EXPECT_EQ(Riga(testo, QStringLiteral("2.2.1")).section(u' ', -2), QStringLiteral("-1,00 punti"));
    // criterion 2.1.5 is not printed
    EXPECT_FALSE(testo.contains(QLatin1String("2.1.5")));
    EXPECT_FALSE(testo.contains(QLatin1String("g tot")));
    EXPECT_EQ(Riga(testo, QStringLiteral("Velmora srl")), QStringLiteral("Velmora srl Pagina 1 di 1"));

    // a second print replaces the first
    t->edit();
    t->field(QStringLiteral("CENTROSTORICO")).setBool(false);
    t->post();
    EXPECT_EQ(StampaProspettoProtocollo(ProtocolloITACA(), *t, QStringLiteral("m²")), pdf);
    EXPECT_EQ(QDir(Stampe()).entryList(QDir::Files), QStringList{QStringLiteral("Prospetto Riassuntivo Protocollo ITACA.PDF")});
    EXPECT_TRUE(PdfText(pdf).contains(QLatin1String("Immobile NON situato in centro storico")));
}

TEST_F(StampaProtocolloTest, ARunningHeaderInsteadOfTheFrame)
{
    auto t = Record("ITACA", {});
    StampaAnalisi s(ProtocolloITACA().nomeStampa, report::Orientation::Portrait);
    PreparaStampaProtocollo(s, ProtocolloITACA(), *t, QStringLiteral("m²"));
    s.Stampa(QString());
    const report::PageRecord &pagina = s.ReportSystem1.pages().at(0);
    std::vector<report::TextItem> testi;
    int cornici = 0;
    for (const report::Item &i : pagina.items) {
        if (const auto *testo = std::get_if<report::TextItem>(&i))
            testi.push_back(*testo);
        if (const auto *linea = std::get_if<report::LineItem>(&i))
            cornici += linea->from.x() == 13 || linea->to.x() == 13;  // the frame lies 13 mm from the paper's edge
    }
    ASSERT_FALSE(testi.empty());
    EXPECT_EQ(testi.front().text, QStringLiteral("Prospetto Riassuntivo Protocollo ITACA"));
    EXPECT_EQ(testi.front().font.size, 7);
    EXPECT_EQ(cornici, 0);
    // the rows go on in Arial 8 pt below it
    const auto riga = std::find_if(testi.begin(), testi.end(), [](const report::TextItem &i) { return i.text == u"U Lim"; });
    ASSERT_NE(riga, testi.end());
    EXPECT_EQ(riga->font.size, 8);
    EXPECT_EQ(riga->font.name, QStringLiteral("Arial"));
}

TEST_F(StampaProtocolloTest, VeaItacaSummaryPerCubicMetre)
{
    const QString vettore = QStringLiteral("Energia elettrica da rete e gasolio per riscaldamen");  // 50 characters
    auto t = Record("VEAITACA", {{"QW", 2.5}, {"VETTOREENERGETICOACS", vettore.left(50)}, {"FP", 1.0}, {"UMEDIA", 0.36},
                                 {"YIEMED", 0.07}, {"CO2", 1.0}, {"CO2_EDIFICIO_STD", 1.0}, {"CRITERIOC12", 100.0},
                                 {"CRITERIOB65", 43.75}, {"CRITERIOB64", 25.0}});
    StampaAnalisi s(ProtocolloVEAITACA().nomeStampa, report::Orientation::Portrait);
    PreparaStampaProtocollo(s, ProtocolloVEAITACA(), *t, QStringLiteral("m³"));
    const QString pdf = s.StampaNellaCartella();
    EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("Prospetto Riassuntivo Protocollo VEA-ITACA 2011.PDF"));
    const QString testo = PdfText(pdf, 0, true);
    EXPECT_EQ(Riga(testo, QStringLiteral("Prospetto")),
              QStringLiteral("Prospetto Riassuntivo Protocollo VEA-ITACA 2011 - Modulo Energia"));
    // the defaults of the emissions
    EXPECT_EQ(Riga(testo, QStringLiteral("CO2 Emissioni")).section(u' ', -2), QStringLiteral("1,00 kgCO2/m³"));
    EXPECT_EQ(Riga(testo, QStringLiteral("CO2 std")).section(u' ', -2), QStringLiteral("1,00 kgCO2/m³"));
    EXPECT_EQ(Riga(testo, QStringLiteral("C.1.2")).section(u' ', -2), QStringLiteral("100,00 %"));
    // energies per m³, transmittances per m²
    EXPECT_EQ(Riga(testo, QStringLiteral("Qw")).section(u' ', -2), QStringLiteral("2,50 kWh/m³"));
    EXPECT_EQ(Riga(testo, QStringLiteral("U Trasmittanza")).section(u' ', -2), QStringLiteral("0,36 W/m²K"));
    EXPECT_EQ(Riga(testo, QStringLiteral("Yie,med")).section(u' ', -3), QStringLiteral("0,07 W/m² K"));
    EXPECT_EQ(Riga(testo, QStringLiteral("fp Fattore")).section(u' ', -1), QStringLiteral("1,00"));
    EXPECT_EQ(Riga(testo, QStringLiteral("Velmora srl")), QStringLiteral("Velmora srl Pagina 1 di 1"));

    // the carrier and the long symbol fit their 20 mm cells
    const report::PageRecord &pagina = s.ReportSystem1.pages().at(0);
    const double valore1 = 15 + 20 + 120, valore2 = valore1 + 20;
    bool vettoreTrovato = false, simboloTrovato = false;
    for (const report::Item &i : pagina.items) {
        const auto *testo = std::get_if<report::TextItem>(&i);
        if (!testo)
            continue;
        if (testo->text.startsWith(QLatin1String("Ene")) && testo->x >= valore1 && testo->x < valore2) {
            vettoreTrovato = true;
            EXPECT_GE(testo->x, valore1);
            EXPECT_LE(testo->x + testo->width, valore2);
            EXPECT_TRUE(testo->text.endsWith(QLatin1String(" ..."))) << testo->text.toStdString();
        }
        if (testo->text == QLatin1String("EPe,invol Lim")) {
            simboloTrovato = true;
            EXPECT_LE(testo->x + testo->width, 15 + 20);
            EXPECT_LT(testo->font.size, 8);
        }
    }
    EXPECT_TRUE(vettoreTrovato);
    EXPECT_TRUE(simboloTrovato);

    // and so a PDF reader finds it: the words of the carrier's row right of the description lie
    // inside the value cell
    const QString bbox = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression parola(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                                   "yMax=\"[0-9.]+\">([^<]*)</word>"));
    struct Parola {
        double x1, y, x2;
        QString testo;
    };
    std::vector<Parola> parole;
    for (const QRegularExpressionMatch &m : parola.globalMatch(bbox))
        parole.push_back({m.captured(1).toDouble() / kPuntiPerMm, m.captured(2).toDouble() / kPuntiPerMm,
                          m.captured(3).toDouble() / kPuntiPerMm, m.captured(4)});
    const auto descrizione = std::find_if(parole.begin(), parole.end(), [](const Parola &p) { return p.testo == u"Vettore"; });
    ASSERT_NE(descrizione, parole.end()) << bbox.toStdString();
    int nellaCella = 0;
    for (const Parola &p : parole)
        if (std::abs(p.y - descrizione->y) < 1.5 && p.x1 > valore1 - 1) {
            ++nellaCella;
            EXPECT_GE(p.x1, valore1) << p.testo.toStdString();
            EXPECT_LE(p.x2, valore2) << p.testo.toStdString();
        }
    EXPECT_GT(nellaCella, 0);
}

// The sample's two scoring records drawn from its calculation and printed: the project's
// indices, needs, floors, carrier factor and emissions, and "non valutato" where the project
// holds no limit or reference.
TEST(ProtocolliEsempio, TheSampleScoresWithTheProjectsValuesAndSaysWhatItCannotAssess)
{
    AvviaApplicazioneDiTest<QGuiApplication>("analysis_tests");
    auto documento = DocumentoEsempio(QStringLiteral("PraticaProtocolliEsempio"));
    Pratica &p = *documento->pratica;
    ASSERT_TRUE(CalcolaVerificaEsempio(p));
    os::ProgramSettings s = os::programSettings();
    s.StampePath = documento->dir.filePath(QStringLiteral("stampe"));
    os::setProgramSettings(s);
    RecordedMessages messaggi;
    const auto record = [&](const char *tabella) {
        auto t = std::make_unique<db::Table>(db::Database::openFolder(p.cArchivioPath), QLatin1String(tabella));
        t->open();
        t->first();
        return t;
    };
    const auto vuoto = [](db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).isNull(); };
    const auto n = [](db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); };
    // the calculation of the sample over its 93.27 m²: Ep,H,nren 7,920.68 kWh, QH,nd 5,044.32 kWh,
    // Ep,W,nren 1,743.93 kWh; the summer check EpC,nd 16.52 kWh/m² against 16.61
    constexpr double kSuperficie = 93.27;

    auto itaca = record("ITACA");
    EXPECT_EQ(PrelevaDatiITACA(p, *itaca, true), QStringLiteral("m²"));
    EXPECT_EQ(messaggi.texts(), QStringList{});  // no real EPi to ask about in this regime
    EXPECT_NEAR(n(*itaca, "EPI"), 7920.68 / kSuperficie, 0.01);  // 84.92
    EXPECT_NEAR(n(*itaca, "QH"), 5044.32 / kSuperficie, 0.01);
    EXPECT_NEAR(n(*itaca, "QC"), 16.52, 0.005);
    EXPECT_EQ(itaca->field(QStringLiteral("NPIANI")).asInteger(), 1);
    EXPECT_NEAR(n(*itaca, "EPACS"), 1743.93 / kSuperficie, 0.01);
    // no solar heat for hot water: 0 % against 50 % for up to four floors, the protocol's -1
    EXPECT_EQ(n(*itaca, "EPACSFS"), 0);
    EXPECT_FALSE(vuoto(*itaca, "EPACSFS"));
    EXPECT_EQ(n(*itaca, "CRITERIO221"), -1);
    // the typical practice's values and the limit of EPi are not the project's: not assessed
    EXPECT_TRUE(vuoto(*itaca, "EPILIM"));
    for (const char *criterio : {"CRITERIO213", "CRITERIO214", "CRITERIO217", "CRITERIO218"})
        EXPECT_TRUE(vuoto(*itaca, criterio)) << criterio;
    const QString testoItaca = PdfText(StampaProspettoProtocollo(ProtocolloITACA(), *itaca, QStringLiteral("m²")), 0, true);
    const auto riga = [](const QString &testo, const QString &inizio) {
        for (QString l : testo.split(u'\n'))
            if (l.simplified().startsWith(inizio))
                return l.simplified();
        return QString();
    };
    for (const char *criterio : {"2.1.3", "2.1.4", "2.1.7", "2.1.8"})
        EXPECT_TRUE(riga(testoItaca, QLatin1String(criterio)).endsWith(QStringLiteral(" non valutato")))
            << riga(testoItaca, QLatin1String(criterio)).toStdString();
    EXPECT_TRUE(riga(testoItaca, QStringLiteral("EPi ")).endsWith(QStringLiteral("84,92 kWh/m²")))
        << riga(testoItaca, QStringLiteral("EPi ")).toStdString();
    EXPECT_EQ(riga(testoItaca, QStringLiteral("piani")), QStringLiteral("piani Numero di piani abitabili dell'edificio 1,00"));
    EXPECT_TRUE(riga(testoItaca, QStringLiteral("EPacs FS")).endsWith(QStringLiteral("0,00 %")));
    EXPECT_TRUE(riga(testoItaca, QStringLiteral("2.2.1")).endsWith(QStringLiteral("-1,00 punti")));

    auto vea = record("VEAITACA");
    EXPECT_EQ(PrelevaDatiVEAITACA(p, *vea, true), QStringLiteral("m²"));
    EXPECT_NEAR(n(*vea, "EPI"), 7920.68 / kSuperficie, 0.01);
    EXPECT_TRUE(vuoto(*vea, "EPILIM"));
    EXPECT_TRUE(vuoto(*vea, "CRITERIOB12"));
    EXPECT_EQ(vea->field(QStringLiteral("VETTOREENERGETICOACS")).asString(), QStringLiteral("Metano"));
    // the shipped carrier table: natural gas 1.05 non-renewable and 0 renewable
    EXPECT_DOUBLE_EQ(n(*vea, "FP"), 1.05);
    // the carriers delivered (gas 7,247.53 + 1,660.89 kWh, grid 159.36 kWh) by their factors of
    // the table (0.21 and 0.46 kg/kWh)
    EXPECT_NEAR(n(*vea, "CO2"), ((7247.53 + 1660.89) * 0.21 + 159.36 * 0.46) / kSuperficie, 0.02);
    EXPECT_TRUE(vuoto(*vea, "CO2_EDIFICIO_STD"));
    EXPECT_TRUE(vuoto(*vea, "CRITERIOC12"));
    EXPECT_NEAR(n(*vea, "EPEINVOL"), 16.52, 0.005);
    EXPECT_NEAR(n(*vea, "EPEINVOLLIM"), 16.61, 0.005);
    EXPECT_NEAR(n(*vea, "CRITERIOB62"), 16.52 / 16.61 * 100, 0.05);
    const QString testoVea = PdfText(StampaProspettoProtocollo(ProtocolloVEAITACA(), *vea, QStringLiteral("m²")), 0, true);
    EXPECT_TRUE(riga(testoVea, QStringLiteral("C.1.2")).endsWith(QStringLiteral(" non valutato")));
    EXPECT_TRUE(riga(testoVea, QStringLiteral("fp Fattore")).endsWith(QStringLiteral("1,05")));
    EXPECT_FALSE(testoVea.contains(QStringLiteral("-1,00"))) << testoVea.toStdString();
}

} // namespace
