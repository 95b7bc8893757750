// The diagnosis of the sample through its view, offscreen: the charts page after a calculation,
// two measures taken from improvement projects, their charts, and the two reports composed
// and read back as text.

#include "analysis/ui/diagnosi_form.h"
#include "analysis/ui/grafici_interventi_form.h"

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/recorded_messages.h"
#include "common/ui/grafico_widget.h"
#include "platform/db/database.h"
#include "platform/richtext/document.h"
#include "platform/ui/db_grid.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/qt_applicazione.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The folder that holds the sample, the archives and the report texts. If the variable is unset
// the result is empty, and the paths built on it start at the root.
QString Dati() { return qEnvironmentVariable("QV_DATA"); }

// The sample as an improvement project whose own diagnosis was calculated and saved.
QString SalvaMiglioramento(const QString &cartella, const char *nome, double epgl, const char *classe, double costo)
{
    const QString copia = cartella + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".QVN");
    const bool salvata = SalvaCopiaModificata(
        Dati() + QStringLiteral("/esempio/Esempio.QVN"), Dati() + QStringLiteral("/archivi/sorgenti"), copia, [&](Pratica &p) {
            db::Table &dgn = p.DBISAMTableDATI_DGN;
            // The diagnosis data are treated as a single row: it is created if the sample has
            // none, otherwise the current row is overwritten, so a copy never gains a second one.
            if (dgn.isEmpty())
                dgn.append();
            else
                dgn.edit();
            dgn.field(QStringLiteral("EPGLRAGG_DGN")).setDouble(epgl);
            dgn.field(QStringLiteral("CLASSERAGG_DGN")).setString(QLatin1String(classe));
            // This cost is what a measure's saving is measured against: with 900 the test expects
            // the saving to be the diagnosis cost minus 900.
            dgn.field(QStringLiteral("COSTOCOMBUSTIBILE_DGN")).setDouble(costo);
            dgn.field(QStringLiteral("EMISSIONICO2_DGN")).setDouble(1000);
            dgn.post();
        });
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. The path is returned even if saving failed.
    EXPECT_TRUE(salvata);
    return copia;
}

// The two improvement projects are saved once for the suite and shared by path, while document and
// view are built anew for each test. GoogleTest makes a new fixture object per test, so calcoli
// and aperti start at zero and empty; the tests read them to tell whether the view calculated or
// reused its results, and which reports it opened.
class RelazioniDiagnosiTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AvviaApplicazioneDiTest<QApplication>("analysis_ui_tests");
        miglioramenti_ = std::make_unique<QTemporaryDir>();
        // the sample after a new boiler and after a coat: better indices, lower costs
        caldaia_ = SalvaMiglioramento(miglioramenti_->path(), "Caldaia", 60, "C", 900);
        cappotto_ = SalvaMiglioramento(miglioramenti_->path(), "Cappotto", 45, "B", 700);
    }
    // Destroying the QTemporaryDir deletes the two saved projects, so it is left until the last
    // test has run.
    static void TearDownTestSuite() { miglioramenti_.reset(); }

    void SetUp() override
    {
        documento = DocumentoEsempio(QStringLiteral("PraticaRelazioniDiagnosi"));
        Pratica &p = *documento->pratica;
        // A fatal failure here keeps the test body from running, so no test works on a project
        // without a calculation.
        ASSERT_TRUE(CalcolaVerificaEsempio(p));
        // The settings are copied, changed in three places and set back whole, so the other values
        // survive. The print folder lies in this test's own document folder, and it is created
        // before a report is written there.
        os::ProgramSettings s = os::programSettings();
        s.TestiPath = Dati() + QStringLiteral("/TESTI");
        s.StampePath = documento->dir.filePath(QStringLiteral("stampe"));
        s.TipoWP = 2;
        QDir().mkpath(s.StampePath);
        os::setProgramSettings(s);
        vista = std::make_unique<TDiagnosiForm>(p);
        // The view asks for its calculation through this function; the replacement runs the real
        // one for the diagnosis without a window. The counter goes up before the run, so a
        // calculation that fails is counted too. The project is captured by reference and must
        // outlive the view.
        vista->dati.CalcoloPratica = [this, &p] {
            ++calcoli;
            FinestraSenzaVideo finestra;
            OpzioniCalcoloPratica o;
            o.diagnosi = true;
            return EseguiCalcoloPratica(p, finestra, o).eseguito;
        };
        // Records the path instead of opening the report in an external program.
        vista->OpzioniRelazioni.apri = [this](const QString &file, int) { aperti << file; };
        vista->FormShow();
        // two years of bills of the sample's carrier
        QString combustibile;
        {
            FinestraBilancioSenzaVideo senzaVideo;
            // The carrier's name is taken from the summary of the calculated project, not written
            // out here, so that the bills name a fuel the model uses.
            RiepilogaIndiciPrestazioneEnergetica(p, senzaVideo, -1);
            db::Table &r = p.DBISAMTableRIEPILOGOCOMBUSTIBILI;
            if (!r.active())
                r.open();
            r.first();
            combustibile = r.field(QStringLiteral("COMBUSTIBILE")).asString();
        }
        // The consumption differs by year: 1400 + 1 × 100 = 1500 for 2023 and 1400 + 0 × 100 =
        // 1400 for 2024, at the same cost of 1300.
        for (int anno : {2023, 2024}) {
            vista->dati.AppendiConsumo();
            db::Table &b = vista->dati.DBISAMTableCONSUMI_DGN;
            for (const auto &[campo, valore] :
                 std::initializer_list<std::pair<const char *, QVariant>>{{"COMBUSTIBILE", combustibile},
                                                                          {"ANNO", anno},
                                                                          {"DAL", QDateTime(QDate(anno, 1, 1), QTime())},
                                                                          {"AL", QDateTime(QDate(anno, 12, 31), QTime())},
                                                                          {"CONSUMO", 1400 + anno % 2 * 100},
                                                                          {"COSTOTOTALE", 1300}}) {
                // Each field gets its own edit and post, in the listed order, with the carrier
                // first. The row is posted only if it is still being edited, since setting a value
                // may already have brought the table back to Browse.
                b.edit();
                b.field(QLatin1String(campo)).setValue(valore);
                if (b.state() != db::State::Browse)
                    b.post();
            }
        }
    }
    void TearDown() override
    {
        // The chooser's answer is not part of the fixture object, so it is cleared here or the
        // next test would inherit it.
        ImpostaSceltaPraticaMiglioramento({});
        // The view works on the project inside the document, so it has to go first.
        vista.reset();
        documento.reset();
    }

    // Adds the boiler and then the coat as measures, through the view's own command. The rows are
    // told apart by position afterwards, so call this while the measures' table is still empty.
    void PrelevaMisure()
    {
        for (const QString &f : {caldaia_, cappotto_}) {
            // Answers the question for an improvement project with the file of this round; the
            // lambda keeps its own copy of the path.
            ImpostaSceltaPraticaMiglioramento([f](QWidget *, const QString &) { return f; });
            vista->ItemPrelevaConfrontoClick();
        }
        db::Table &m = vista->dati.DBISAMTableRACCOMANDAZIONI_DGN;
        int n = 0;
        for (m.first(); !m.eof(); m.next(), ++n) {
            m.edit();
            m.field(QStringLiteral("DESCRIZIONEBREVE")).setString(n == 0 ? QStringLiteral("Nuova caldaia")
                                                                          : QStringLiteral("Cappotto"));
            // The cost is posted row by row; the boiler's 4000 comes back as the first flow,
            // -4000, in the chart of its investment.
            m.field(QStringLiteral("COSTOINTERVENTO")).setDouble(n == 0 ? 4000 : 25000);
            m.post();
        }
    }

    // Loads the report as RTF and returns its plain text, so that sentences can be searched
    // without formatting codes between them.
    static QString Testo(const QString &file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        richtext::Document documento;
        EXPECT_TRUE(documento.loadRtf(f.readAll()));
        return documento.plainText();
    }
    // Lists the placeholders left in a report: capitals, digits, dots and underscores between two
    // dollar signs, such as "$ZONA.1$". An empty list means that the template was filled
    // completely, and a name in lower case would not be found.
    static QStringList Segnaposto(const QString &testo)
    {
        QStringList rimasti;
        for (const auto &m : QRegularExpression(QStringLiteral("\\$[A-Z0-9_.]+\\$")).globalMatch(testo))
            rimasti << m.captured();
        return rimasti;
    }
    // Walks the view's own table and leaves its cursor past the last row; move it before reading a
    // field of the current zone.
    QList<qint64> Zone()
    {
        QList<qint64> zone;
        db::Table &z = vista->dati.DBISAMTableEDIFICIO_DGN;
        for (z.first(); !z.eof(); z.next())
            zone << z.field(QStringLiteral("IDUNICO")).asInteger();
        return zone;
    }

    static inline std::unique_ptr<QTemporaryDir> miglioramenti_;
    static inline QString caldaia_, cappotto_;
    std::unique_ptr<DocumentoProva> documento;
    std::unique_ptr<TDiagnosiForm> vista;
    // Paths of the reports that the view wanted to open, in order.
    QStringList aperti;
    int calcoli = 0;
};

} // namespace

TEST_F(RelazioniDiagnosiTest, TheChartsAndTheMeasuresPageAfterTheCalculation)
{
    RecordedMessages messaggi;
    vista->dxNavBarDIAGNOSILinkClick(QStringLiteral("Grafici"));
    ASSERT_EQ(vista->PaginaAttiva(), vista->TabSheetGRAFICI) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    // Nobody asked for a calculation explicitly: opening the charts page has to start it, once.
    EXPECT_EQ(calcoli, 1);
    // the losses by category, a slice opening on its structures and back
    const QList<ColonnaGrafico> categorie = vista->cxGridDISPERSIONI->colonne();
    ASSERT_FALSE(categorie.isEmpty());
    EXPECT_TRUE(vista->cxGridDISPERSIONI->suggerimento(0).startsWith(QStringLiteral("HTR ")));
    EXPECT_TRUE(vista->cxGridDISPERSIONI->suggerimento(0).endsWith(QStringLiteral(" W/K")));
    // The categories were copied beforehand, because this call replaces the chart's columns with
    // the structures of one category.
    vista->MostraDispersioni(categorie.front().etichetta);
    double strutture = 0;
    for (const ColonnaGrafico &c : vista->cxGridDISPERSIONI->colonne())
        strutture += c.valore;
    // Opening a slice may only split it: its structures must add up to the category's own value.
    EXPECT_NEAR(strutture, categorie.front().valore, 1e-9);
    EXPECT_TRUE(vista->ButtonTIPOLOGIE->isVisibleTo(vista.get()));
    vista->MostraDispersioni();
    // value(0) gives an empty column if the chart has none, so the test then fails with a message
    // and does not read out of range.
    EXPECT_EQ(vista->cxGridFABBISOGNI->colonne().value(0).etichetta, QStringLiteral("Riscaldamento"));
    EXPECT_TRUE(vista->cxGridFABBISOGNI->suggerimento(0).endsWith(QStringLiteral(" KWH")));
    EXPECT_FALSE(vista->cxGridEPNREN->colonne().isEmpty());

    // the measures: none yet, then two from their improvement projects
    vista->dxNavBarDIAGNOSILinkClick(QStringLiteral("Miglioramenti"));
    // Changing page without a change in the data must reuse the calculation already made.
    EXPECT_EQ(calcoli, 1);
    EXPECT_TRUE(vista->PanelNESSUNINTERVENTO->isVisibleTo(vista.get()));
    PrelevaMisure();
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    db::Table &m = vista->dati.DBISAMTableRACCOMANDAZIONI_DGN;
    ASSERT_EQ(m.recordCount(), 2);
    EXPECT_FALSE(vista->PanelNESSUNINTERVENTO->isVisibleTo(vista.get()));
    m.first();
    const double risparmio = m.field(QStringLiteral("RISPARMIORISCALDAMENTO")).asDouble();
    // The saving is the cost in this diagnosis minus the 900 saved in the boiler's project.
    EXPECT_NEAR(risparmio, vista->dati.SommaCostoDiagnosi() - 900, 0.01);
    EXPECT_GT(m.field(QStringLiteral("VAN")).asDouble(), 0) << "4 000 € saving more than 1 000 € a year over 10 years";
    // the investment's charts: eleven years, the first flow the investment
    const qint64 id = m.field(QStringLiteral("IDUNICO")).asInteger();
    TGraficiInterventiMigliorativiForm grafici(vista->dati.DBISAMTableANALISIECONOMICA, id, QStringLiteral("Nuova caldaia"));
    EXPECT_EQ(grafici.windowTitle(), QStringLiteral("Grafici intervento - Nuova caldaia"));
    // Column 0 is the investment and columns 1 to 10 are the years, which makes eleven. The
    // boiler's cost of 4000 therefore shows as -4000 in front.
    ASSERT_EQ(grafici.cxGrid[2]->colonne().size(), 11);
    EXPECT_DOUBLE_EQ(grafici.cxGrid[2]->colonne().front().valore, -4000);
    // The first 31 characters are exactly the fixed words; what follows them is cut off.
    EXPECT_EQ(grafici.cxGrid[2]->suggerimento(1).left(31), QStringLiteral("FLUSSO DI CASSA PER IL 1 ° ANNO"));
    ASSERT_TRUE(grafici.SalvaGrafici());
    for (const QString &f : DiagnosiPratica::FileGraficiIntervento(id))
        EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();

    // the current one deleted after the question
    messaggi.answer(Button::Ok);
    // The answer is set beforehand because the question is asked inside this call. No message had
    // been recorded until now, so the question is the first text.
    vista->MenuItemEliminaInterventoClick();
    EXPECT_EQ(messaggi.texts().value(0), QStringLiteral("Eliminare l'intervento migliorativo selezionato?"));
    EXPECT_EQ(m.recordCount(), 1);
}

TEST_F(RelazioniDiagnosiTest, TheDiagnosisReportCalculatesOnceAndWritesItsPicturesEveryTime)
{
    RecordedMessages messaggi;
    vista->dxNavBarDIAGNOSILinkClick(QStringLiteral("Miglioramenti"));
    ASSERT_EQ(calcoli, 1) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    PrelevaMisure();
    // the sample's zones have no hourly profile yet
    const db::DatabasePtr lavoro = db::Database::openFolder(documento->pratica->cArchivioPath);
    db::Table profili(lavoro, QStringLiteral("TORARIE_DGN"));
    profili.open();
    // Removing a row shifts the others, so the loop returns to the first row each time and ends
    // when the table is empty.
    for (profili.first(); !profili.isEmpty(); profili.first())
        profili.remove();
    // The profiles were removed through another table object, not through the view. The flag is
    // set by hand so that the report has to calculate again.
    vista->dati.RicalcoloRichiesto = true;

    const QString composto = vista->ComponiRelazioneDiagnosi();
    ASSERT_FALSE(composto.isEmpty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    // One calculation for opening the measures page and one for the report.
    EXPECT_EQ(calcoli, 2);
    EXPECT_EQ(aperti, QStringList{composto});
    // The validation table exists in memory only while the report is composed and must not be left
    // behind.
    EXPECT_FALSE(db::Database::memory()->tableExists(QStringLiteral("VALIDAZIONEMODELLO")));
    QStringList immagini = DiagnosiPratica::FileGraficiDiagnosi();
    // The expected pictures are built from the ids in the tables, so the list stays right if the
    // sample gains a zone or a measure.
    for (qint64 zona : Zone())
        immagini << DiagnosiPratica::FileGraficoTemperature(zona, QStringLiteral("RSC"));
    db::Table &m = vista->dati.DBISAMTableRACCOMANDAZIONI_DGN;
    for (m.first(); !m.eof(); m.next())
        immagini << DiagnosiPratica::FileGraficiIntervento(m.field(QStringLiteral("IDUNICO")).asInteger());
    for (const QString &f : immagini)
        EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    // every zone got its heating profile at 20 °C while the report was prepared
    profili.refresh();
    // One profile per zone, and no more: the table was emptied above, so the rows counted here
    // were created while composing.
    EXPECT_EQ(profili.recordCount(), Zone().size());
    for (profili.first(); !profili.eof(); profili.next()) {
        EXPECT_EQ(profili.field(QStringLiteral("SERVIZIO")).asString(), QStringLiteral("RSC"));
        EXPECT_DOUBLE_EQ(profili.field(QStringLiteral("ORE1")).asDouble(), 20);
    }

    const QString testo = Testo(composto);
    EXPECT_TRUE(testo.contains(QStringLiteral("RELAZIONE DI DIAGNOSI ENERGETICA")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Nuova caldaia"))) << "the measures' table";
    EXPECT_TRUE(testo.contains(QStringLiteral("2024"))) << "the bills' table";
    EXPECT_TRUE(testo.contains(QStringLiteral("Cappotto")));
    EXPECT_EQ(Segnaposto(testo), QStringList());
    // the validation's sums as amounts, not with the eight decimals of a floating-point field
    EXPECT_FALSE(testo.contains(QRegularExpression(QStringLiteral(",[0-9]{8} kWh")))) << testo.toStdString();

    // again without changes: no calculation, the pictures deleted and written anew
    QFile::remove(immagini.front());
    // One picture was deleted just before. It has to come back although the calculation is reused,
    // so writing pictures must not depend on a new calculation.
    ASSERT_FALSE(vista->ComponiRelazioneDiagnosi().isEmpty());
    EXPECT_EQ(calcoli, 2);
    EXPECT_TRUE(QFileInfo::exists(immagini.front()));

    // the view going takes the pictures with it
    vista.reset();
    // The view was destroyed ahead of TearDown, whose own reset then finds an empty pointer and
    // does nothing.
    for (const QString &f : immagini)
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
}

TEST_F(RelazioniDiagnosiTest, TheAuditReportComposesAtOnceWhenNothingChanged)
{
    RecordedMessages messaggi;
    // The calculation is made before the report is asked for; the unchanged count after composing
    // shows that the report reused it.
    ASSERT_TRUE(vista->EseguiCalcoli()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(calcoli, 1);
    const QString composto = vista->ComponiRelazioneDLGS102();
    ASSERT_FALSE(composto.isEmpty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(calcoli, 1);
    // no chart saved for this report
    for (const QString &f : DiagnosiPratica::FileGraficiDiagnosi())
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    const QString testo = Testo(composto);
    EXPECT_TRUE(testo.contains(QStringLiteral("D.Lgs. 4 luglio 2014, n. 102")));
    EXPECT_TRUE(testo.contains(QStringLiteral("2024"))) << "the bills' table";
    // Either sentence will do: the report must state a decision, whichever way it falls for the
    // sample.
    EXPECT_TRUE(testo.contains(QStringLiteral("è necessario applicare la norma UNI 10200"))
                || testo.contains(QStringLiteral("è possibile non applicare la norma UNI 10200")));
    EXPECT_EQ(Segnaposto(testo), QStringList());
}

// The zone's row of the hot-water need of the last calculation (kWh).
double FabbisognoAcsZona(Pratica &p, qint64 zona)
{
    // A table object of its own on the calculation's results in memory, so the project's cursor
    // stays where it is.
    db::Table r(db::Database::memory(), p.DBISAMTableVERIFICHEMENSILI.tableName());
    r.open();
    // Zone and row order together pick one row; the zone alone would match the rows of its other
    // quantities as well.
    EXPECT_TRUE(r.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), {zona, 9}));
    const double totale = r.field(QStringLiteral("TOTALE")).asDouble();
    // The row states its own unit. One kWh is 3.6 MJ, so 3600 MJ are returned as 1000 kWh and a
    // total already in kWh is left alone.
    return r.field(QStringLiteral("UNITAMISURA")).asString() == QLatin1String("MJ") ? totale / 3.6 : totale;
}

TEST_F(RelazioniDiagnosiTest, TheZonesHotWaterIsTheProjectsUntilTheRealUseIsTyped)
{
    db::Table &z = vista->dati.DBISAMTableEDIFICIO_DGN;
    ASSERT_EQ(z.recordCount(), 1);
    z.first();
    const qint64 zona = z.field(QStringLiteral("IDUNICO")).asInteger();
    // UNI/TS 11300-2 for a dwelling of 93.27 m²: 1.067 × 93.27 + 36.67 = 136.19 l a day, whole litres
    EXPECT_EQ(z.field(QStringLiteral("NUMEROBAGNI_DGN")).asInteger(), 136);
    EXPECT_TRUE(z.field(QStringLiteral("ACS_PRATICA")).asBool());  // "STANDARD" ticked
    RecordedMessages messaggi;
    ASSERT_TRUE(vista->EseguiCalcoli()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    // the project's need of hot water (the calculation of the sample: 1,431.05 kWh)
    EXPECT_NEAR(FabbisognoAcsZona(*documento->pratica, zona), 1431.05, 0.05);

    // the real use typed: the volume of the zone's page
    z.edit();
    z.field(QStringLiteral("ACS_PRATICA")).setBool(false);
    z.post();
    // Changing the zone's source of hot water must itself ask for a new calculation, or the next
    // call would reuse the old need.
    ASSERT_TRUE(vista->dati.RicalcoloRichiesto);
    ASSERT_TRUE(vista->EseguiCalcoli());
    // The need follows the volume in proportion: 1431.05 × 136 / 136.19 is about 1429.05. The
    // difference of 2 kWh is larger than the tolerance of 0.5, so a need still taken from the
    // project would fail.
    EXPECT_NEAR(FabbisognoAcsZona(*documento->pratica, zona), 1431.05 * 136 / 136.19, 0.5);
    // a volume given stays at the next opening, a 1 typed on purpose too
    for (const qint64 volume : {80, 1}) {
        db::Table &zona = vista->dati.DBISAMTableEDIFICIO_DGN;
        zona.edit();
        zona.field(QStringLiteral("NUMEROBAGNI_DGN")).setInteger(volume);
        zona.post();
        // Closing and opening all the diagnosis tables stands for leaving the project and coming
        // back, which is when a default could replace the typed volume.
        vista->dati.ChiudiTuttoDGN();
        vista->dati.ApriTuttoDGN();
        EXPECT_EQ(vista->dati.DBISAMTableEDIFICIO_DGN.field(QStringLiteral("NUMEROBAGNI_DGN")).asInteger(), volume);
        EXPECT_FALSE(vista->dati.DBISAMTableEDIFICIO_DGN.field(QStringLiteral("ACS_PRATICA")).asBool());
    }
}

TEST_F(RelazioniDiagnosiTest, OneYearOutOfTheClassesLeavesTheModelNotConformingInTheViewAndTheReport)
{
    RecordedMessages messaggi;
    // one year of bills only, 21.56 % above the model's consumption
    db::Table &b = vista->dati.DBISAMTableCONSUMI_DGN;
    // Removes one of the two bills made in SetUp and leaves a single year to validate.
    b.last();
    b.remove();
    vista->dati.RicalcoloRichiesto = true;
    // A first calculation is needed to learn the model's consumption, from which the bill is then
    // derived.
    ASSERT_TRUE(vista->EseguiCalcoli()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    db::Table &v = vista->dati.DBISAMTableVALIDAZIONE;
    ASSERT_EQ(v.recordCount(), 1);
    v.first();
    const double modello = v.field(QStringLiteral("CONSUMODGN")).asDouble();  // kWh, every carrier
    ASSERT_GT(modello, 0);
    b.first();
    // The conversion is taken from the bill itself, so the test holds for whichever carrier the
    // sample uses.
    const double kWhPerUnita = b.field(QStringLiteral("CONSUMOKWH")).asDouble() / b.field(QStringLiteral("CONSUMO")).asDouble();
    b.edit();
    // With a model of 10000 kWh and 10 kWh per unit this gives 1215.6 units, which is 12156 kWh on
    // the bill.
    b.field(QStringLiteral("CONSUMO")).setDouble(modello * 1.2156 / kWhPerUnita);
    b.post();
    ASSERT_TRUE(vista->dati.RicalcoloRichiesto);
    ASSERT_TRUE(vista->EseguiCalcoli());
    db::Table &validazione = vista->dati.DBISAMTableVALIDAZIONE;
    ASSERT_EQ(validazione.recordCount(), 1);
    validazione.first();
    // The deviation is negative when the bill exceeds the model, and it is relative to the model:
    // (10000 - 12156) / 10000 = -21.56 %. Dividing by the bill would give -17.74 %.
    EXPECT_NEAR(validazione.field(QStringLiteral("VARIAZIONE")).asDouble(), -21.56, 0.01);
    EXPECT_EQ(validazione.field(QStringLiteral("CONGRUITA")).asString(), QStringLiteral("4"));
    // the default tolerance of one year cannot stand for the only year billed
    EXPECT_EQ(vista->cxLabelCONFORMITA->text(),
              QStringLiteral(" Conformità modello di calcolo: NON CONFORME (1 anno non conforme su 1; ne è ammesso al "
                             "massimo 1, purché almeno un anno risulti conforme)"));
    const QString composto = vista->ComponiRelazioneDiagnosi();
    ASSERT_FALSE(composto.isEmpty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    // Runs of white space are reduced to one blank, so a line break in the report cannot split the
    // sentence searched for.
    const QString testo = Testo(composto).simplified();
    EXPECT_TRUE(testo.contains(QStringLiteral("Il modello di calcolo risulta NON CONFORME (1 anno non conforme su 1;")))
        << testo.toStdString();
    // The positive verdict is not part of "risulta NON CONFORME", so this fails only if the report
    // also calls the model conforming.
    EXPECT_FALSE(testo.contains(QStringLiteral("risulta CONFORME")));
}

TEST_F(RelazioniDiagnosiTest, NoBillStopsTheReportAfterItsMessage)
{
    db::Table &b = vista->dati.DBISAMTableCONSUMI_DGN;
    // Both bills of SetUp are removed, from the first row each time because the rows move up.
    for (b.first(); !b.isEmpty(); b.first())
        b.remove();
    vista->dati.RicalcoloRichiesto = true;
    RecordedMessages messaggi;
    EXPECT_TRUE(vista->ComponiRelazioneDiagnosi().isEmpty());
    // The bills are checked before calculating: even with a calculation requested, none is
    // started.
    EXPECT_EQ(calcoli, 0);
    EXPECT_TRUE(aperti.isEmpty());
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts().front().contains(QStringLiteral("nessuna bolletta")));
    // As nothing was calculated the request must stay pending, so that the report calculates once
    // a bill is entered.
    EXPECT_TRUE(vista->dati.RicalcoloRichiesto);
}
