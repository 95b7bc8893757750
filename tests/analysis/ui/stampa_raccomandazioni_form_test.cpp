// The window of the comparison with a reference document, offscreen: the reference chosen
// through the chooser (cancelled, refused, taken), read again by "Preleva dati" without asking,
// the pages of the services the project lacks hidden, the print handed to the viewer, and no
// reference's work folder left once the window has closed. Its registration at start-up.

#include "analysis/ui/stampa_raccomandazioni_form.h"

#include "support/documenti_raffronto.h"
#include "analysis/ui/finestre_analisi.h"
#include "common/recorded_messages.h"
#include "project/document/uscite_pratica.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test runs on the "Dopo" sample opened afresh as the project, while the sample documents
// themselves are built once for the suite. The real file chooser is replaced by a lambda, so a
// test decides the outcome of a click by setting `scelta_` beforehand.
class StampaRaccomandazioniFormTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Qt needs its application object before any widget is constructed, so this comes first.
        AvviaApplicazioneDiTest<QApplication>("analysis_ui_tests");
        documenti_ = new DocumentiRaffronto;
    }
    static void TearDownTestSuite()
    {
        delete documenti_;
        documenti_ = nullptr;
    }
    void SetUp() override
    {
        dopo_ = DocumentiRaffronto::Apri(documenti_->Dopo(), QStringLiteral("PraticaDopo"));
        ASSERT_TRUE(dopo_);
        // Counts the calls and records the starting folder it was given. An empty `scelta_` stands
        // for a cancelled chooser.
        ImpostaSceltaPraticaRiferimento([this](QWidget *, const QString &cartella) {
            ++scelte_;
            cartella_ = cartella;
            return scelta_;
        });
    }
    void TearDown() override
    {
        // The lambda captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        ImpostaSceltaPraticaRiferimento({});
        dopo_->Rilascia();
        // Any folder still listed after the project is released fails the test, whichever window
        // or opening created it.
        EXPECT_EQ(DocumentiRaffronto::CartelleDiLavoro(), QStringList{});
    }

    // The window shown on the project, `azione` run, then closed.
    void Apri(const std::function<void(TStampaRaccomandazioniForm &)> &azione, qint64 zona = -1)
    {
        // The window lives only for this call. A second call builds a new one on the same project,
        // so what it shows then can only come from what the project kept.
        TStampaRaccomandazioniForm f(*dopo_, zona);
        f.show();
        azione(f);
        f.reject();
    }
    // The first record of the project's measures, as stored.
    double Memorizzato(const char *campo)
    {
        // Reads through a table of its own on the project's folder, not through the window's, so
        // the checks see posted values.
        db::Table t(db::Database::openFolder(dopo_->cArchivioPath), QStringLiteral("RACCOMANDAZIONI"));
        t.open();
        t.first();
        return t.field(QLatin1String(campo)).asDouble();
    }

    static DocumentiRaffronto *documenti_;
    std::unique_ptr<Pratica> dopo_;
    QString scelta_, cartella_;
    int scelte_ = 0;
};
DocumentiRaffronto *StampaRaccomandazioniFormTest::documenti_ = nullptr;

// The steps share one window and build on each other: cancelled, refused, taken, read again. Each
// leaves the state that the next is compared with, so their order matters.
TEST_F(StampaRaccomandazioniFormTest, ChoosingCancellingAndReadingAgain)
{
    Apri([&](TStampaRaccomandazioniForm &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Interventi migliorativi"));
        EXPECT_EQ(f.cxButtonEditPRATICARIFERIMENTO->text(),
                  QStringLiteral(" Premere il pulsante per inserire la pratica con i dati originali (pre-interventi)"));
        EXPECT_FALSE(f.btnStampa->isEnabled());
        // the sample has neither lighting nor ventilation: their pages are hidden
        EXPECT_TRUE(f.PageControlSERVIZI->isTabVisible(0));
        EXPECT_FALSE(f.PageControlSERVIZI->isTabVisible(3));
        EXPECT_FALSE(f.PageControlSERVIZI->isTabVisible(4));
        EXPECT_EQ(f.PageControlSERVIZI->tabText(3), QStringLiteral("ILLUMINAZIONE"));

        // Collects messages for the rest of this window's life. The count is cumulative: one after
        // the refusal, and still one at the end.
        RecordedMessages messaggi;
        // cancelled: nothing changes
        const QString prima = f.cxButtonEditPRATICARIFERIMENTO->text();
        scelta_.clear();
        f.ButtonSCEGLIRIFERIMENTO->click();
        EXPECT_EQ(scelte_, 1);
        EXPECT_EQ(cartella_, os::programSettings().DataPath);
        EXPECT_EQ(f.cxButtonEditPRATICARIFERIMENTO->text(), prima);
        EXPECT_EQ(Memorizzato("QPREC"), 0);
        EXPECT_FALSE(f.btnStampa->isEnabled());

        // an older document: refused, its name shown, nothing stored
        scelta_ = documenti_->Percorso("Vecchia.QVN");
        // The older document is a copy of "Prima" with only its version field changed, saved under
        // another name, so "Prima" itself stays valid for the next step.
        DocumentiRaffronto::Salva(documenti_->Prima(), scelta_, [](Pratica &p) {
            p.DBISAMTableDATI.edit();
            p.DBISAMTableDATI.field(QStringLiteral("VERSIONEDATABASE")).setString(QStringLiteral("8.01p"));
            p.DBISAMTableDATI.post();
        });
        f.ButtonSCEGLIRIFERIMENTO->click();
        EXPECT_EQ(messaggi.texts().size(), 1);
        // The box shows the file name without folder or extension, after a leading space. The
        // empty reference name checked next shows that the refused document was not adopted.
        EXPECT_EQ(f.cxButtonEditPRATICARIFERIMENTO->text(), QStringLiteral(" Vecchia"));
        EXPECT_EQ(f.raffronto.NomeRiferimento(), QString());
        EXPECT_FALSE(f.btnStampa->isEnabled());

        // taken
        scelta_ = documenti_->Prima();
        f.ButtonSCEGLIRIFERIMENTO->click();
        EXPECT_EQ(f.cxButtonEditPRATICARIFERIMENTO->text(), QStringLiteral(" Prima"));
        EXPECT_TRUE(f.btnStampa->isEnabled());
        const double qprec = Memorizzato("QPREC");
        EXPECT_GT(qprec, Memorizzato("QRAGG"));
        EXPECT_GT(Memorizzato("RISPARMIOTOTALE"), 0);

        // "Preleva dati" reads the stored document again, asking nothing
        db::Table &t = f.raffronto.DBISAMTableRACCOMANDAZIONI;
        // Spoils the stored value on purpose. If the button did nothing, the record would still
        // hold 1 instead of `qprec`.
        t.edit();
        t.field(QStringLiteral("QPREC")).setDouble(1);
        t.post();
        // Three by now, one for each click on the choose button. Reading again must not add a
        // fourth.
        const int chieste = scelte_;
        f.ButtonPRELEVADATI->click();
        EXPECT_EQ(scelte_, chieste);
        EXPECT_EQ(Memorizzato("QPREC"), qprec);
        EXPECT_EQ(messaggi.texts().size(), 1);
    });
    // the choice is kept in the project for the next time
    Apri([&](TStampaRaccomandazioniForm &f) {
        // Nothing has been clicked in this second window, so the name and the enabled print button
        // come from the project.
        EXPECT_EQ(f.cxButtonEditPRATICARIFERIMENTO->text(), QStringLiteral(" Prima"));
        EXPECT_TRUE(f.btnStampa->isEnabled());
    });
}

TEST_F(StampaRaccomandazioniFormTest, ThePrintGoesToTheViewer)
{
    scelta_ = documenti_->Prima();
    Apri([&](TStampaRaccomandazioniForm &f) {
        f.ButtonSCEGLIRIFERIMENTO->click();
        // The cost is posted through the window's own table before the click, so that the print
        // and the labels are checked with a cost in the record.
        db::Table &t = f.raffronto.DBISAMTableRACCOMANDAZIONI;
        t.edit();
        t.field(QStringLiteral("COSTOINTERVENTO")).setDouble(15000);
        t.post();
        QString aperta;
        // Stands in for the viewer, so no external program starts and the path handed over can be
        // compared.
        f.apriStampa = [&](const QString &file) { aperta = file; };
        RecordedMessages messaggi;
        f.btnStampa->click();
        EXPECT_EQ(messaggi.texts(), QStringList{});
        // A failure here leaves only the lambda; `Apri` still goes on to close the window.
        ASSERT_FALSE(aperta.isEmpty());
        EXPECT_EQ(aperta, f.fileStampato);
        EXPECT_TRUE(PdfText(aperta).contains(QLatin1String("RIEPILOGO RISULTATI INTERVENTI MIGLIORATIVI")));
        EXPECT_TRUE(f.cxTextEditIMCOSTOCM->text().startsWith(QStringLiteral("€ ")));
        EXPECT_TRUE(f.cxLabelTEMPORITORNO->text().endsWith(QLatin1String(" anni")));
        // Saves a picture of the window only when the variable names a folder. It checks nothing.
        if (const QString cartella = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !cartella.isEmpty())
            f.grab().save(QDir(cartella).filePath(QStringLiteral("interventi_migliorativi.png")));
    });
}

TEST(FinestreAnalisi, RegisteredAtStartUp)
{
    // Cleared first, so that a registration made by an earlier test cannot satisfy the check, and
    // again at the end, so that this one does not reach later tests.
    RipristinaUscitePratica();
    UsaFinestreAnalisi();
    EXPECT_TRUE(UsciteRegistrate().ApriStampaRaccomandazioni);
    RipristinaUscitePratica();
}

} // namespace
