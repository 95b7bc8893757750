// The ENEA summary window offscreen: the sub-pages and fields that the record selects, "Preleva
// dati" overwriting only on Yes, the memos edited and explained through the text editor, the
// print handed to the viewer, the project's check rows untouched, and its registration.

#include "certificates/documents/ui/prospetto_enea_form.h"

#include "certificates/documents/certificato_fixture.h"
#include "certificates/documents/ui/uscite_documenti.h"
#include "common/recorded_messages.h"
#include "common/ui/testo_descrizione.h"
#include "project/document/uscite_pratica.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The tests share one pattern: Apri shows the window on the fixture's project, Imposta changes the
// ENEA record behind it, and the widgets are then looked up by object name to see how the window
// followed.
class ProspettoEneaFormTest : public CertificatoTest {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_documents_ui_tests"); }

    // The window lives only while azione runs, so whatever a test needs afterwards must be copied
    // out of it. A failed ASSERT inside azione leaves only the lambda: reject still runs, and so
    // does the caller's code after Apri.
    void Apri(const std::function<void(TStampaProspettoENEAForm &)> &azione)
    {
        TStampaProspettoENEAForm f(*pratica);
        f.show();
        azione(f);
        f.reject();
    }
    // Writes the given fields into the current ENEA row and posts them. Callers check the widgets
    // straight afterwards without running an event loop, so the window has to follow the record
    // synchronously.
    static void Imposta(TStampaProspettoENEAForm &f, ValoriProva valori)
    {
        db::Table &t = f.DBISAMTableENEA;
        // An edit already open is continued, and its pending values are posted together with the
        // new ones.
        if (!t.editing())
            t.edit();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }
    // ASSERT_NE cannot be used in a function that returns a value, so a missing control is
    // recorded as a failure under its name and nullptr is returned.
    template <class T>
    static T *Controllo(TStampaProspettoENEAForm &f, const QString &nome)
    {
        T *c = f.findChild<T *>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }
};

TEST_F(ProspettoEneaFormTest, TheRecordChoosesSubPagesAndFields)
{
    Apri([](TStampaProspettoENEAForm &f) {
        EXPECT_EQ(f.windowTitle(), "Prospetto riassuntivo ENEA per detrazioni fiscali ");
        EXPECT_EQ(f.PageControlENEA->currentIndex(), 0);
        // Both selectors are set one way and then the other, so a page that merely happened to be
        // in front at the start cannot satisfy the two checks.
        Imposta(f, {{"TIPOBENEFICIARIO", 2}, {"TIPODATICATASTALI", 1}});
        EXPECT_EQ(f.PageControlBENEFICIARIO->currentWidget()->objectName(), "TabSheetPERSONAGIURIDICA");
        EXPECT_EQ(f.PageControlIMMOBILE->currentWidget()->objectName(), "TabSheetCATASTO");
        Imposta(f, {{"TIPOBENEFICIARIO", 1}, {"TIPODATICATASTALI", 2}});
        EXPECT_EQ(f.PageControlBENEFICIARIO->currentWidget()->objectName(), "TabSheetPERSONAFISICA");
        EXPECT_EQ(f.PageControlIMMOBILE->currentWidget()->objectName(), "TabSheetUBICAZIONE");

        // Each row gives a COMMAINTERVENTO value, the page it must bring up, whether the saving
        // field of TabSheet345b is enabled, whether cxDBBA_H and cxDBRISPARMIOENERGETICOACS of
        // TabSheetAllegatoE are, and the label of that page's saving field; nullptr leaves the
        // label unchecked. Values may share a page and still differ: 3, 4 and 9 show TabSheet345b
        // but only 3 disables its field, and 6 and 7 show TabSheetAllegatoE with the two fields
        // swapped.
        const struct {
            int comma;
            const char *pagina;
            bool risparmio345b, riscaldamentoE, acsE;
            const char *etichettaE;
        } casi[] = {{1, "TabSheet344", true, false, true, " Risparmio energetico per impianto termico [kWh]"},
                    {3, "TabSheet345b", false, false, true, nullptr},
                    {4, "TabSheet345b", true, false, true, nullptr},
                    {5, "TabSheet346", true, false, true, nullptr},
                    {6, "TabSheetAllegatoE", true, false, true, " Risparmio energetico per impianto termico [kWh]"},
                    {7, "TabSheetAllegatoE", true, true, false, " Risparmio energetico in fonti primarie [kWh]"},
                    {9, "TabSheet345b", true, false, true, nullptr}};
        // One window goes through all the rows, so every state must also be undone: 3 disables the
        // saving field and 4 has to enable it again.
        for (const auto &c : casi) {
            Imposta(f, {{"COMMAINTERVENTO", c.comma}});
            EXPECT_EQ(f.PageControlINTERVENTO->currentWidget()->objectName(), c.pagina) << c.comma;
            // The search starts from the page because cxDBRISPARMIOENERGETICO exists on this page
            // and on TabSheetAllegatoE; from the window it could return either.
            QWidget *pagina345b = f.findChild<QWidget *>("TabSheet345b");
            EXPECT_EQ(pagina345b->findChild<QWidget *>("cxDBRISPARMIOENERGETICO")->isEnabled(), c.risparmio345b) << c.comma;
            QWidget *paginaE = f.findChild<QWidget *>("TabSheetAllegatoE");
            EXPECT_EQ(paginaE->findChild<QWidget *>("cxDBBA_H")->isEnabled(), c.riscaldamentoE) << c.comma;
            EXPECT_TRUE(paginaE->findChild<QWidget *>("cxDBBA_W")->isEnabled());
            EXPECT_EQ(paginaE->findChild<QWidget *>("cxDBRISPARMIOENERGETICOACS")->isEnabled(), c.acsE) << c.comma;
            QWidget *pagina346 = f.findChild<QWidget *>("TabSheet346");
            EXPECT_FALSE(pagina346->findChild<QWidget *>("cxDBBA_C")->isEnabled());
            if (c.etichettaE) {
                QWidget *risparmio = paginaE->findChild<QWidget *>("cxDBRISPARMIOENERGETICO");
                const auto *righe = qobject_cast<QFormLayout *>(paginaE->findChild<QFormLayout *>());
                ASSERT_NE(righe, nullptr);
                // The label is reached through the form layout row of its field, so no object name
                // is needed for it.
                auto *etichetta = qobject_cast<QLabel *>(righe->labelForField(risparmio));
                ASSERT_NE(etichetta, nullptr);
                EXPECT_EQ(etichetta->text(), c.etichettaE) << c.comma;
            }
        }
    });
}

TEST_F(ProspettoEneaFormTest, PrelevaDatiOverwritesOnlyOnYes)
{
    // Must come before Apri: the first check expects the place of compilation to be filled from
    // COMUNE as soon as the window opens.
    ImpostaDati({{"COMUNE", "Asti"}});
    Apri([](TStampaProspettoENEAForm &f) {
        EXPECT_EQ(f.DBISAMTableENEA.field(QStringLiteral("LUOGOCOMPILAZIONE")).asString(), "Asti");
        Imposta(f, {{"LUOGOCOMPILAZIONE", "Alba"}});
        // Created once the window is open, so the two messages counted below come from the two
        // clicks. The answers are used in order: No keeps "Alba", Yes brings back "Asti".
        RecordedMessages messaggi;
        messaggi.answer(Button::No);
        messaggi.answer(Button::Yes);
        f.btnPrelevaDatiClick();
        EXPECT_EQ(f.DBISAMTableENEA.field(QStringLiteral("LUOGOCOMPILAZIONE")).asString(), "Alba");
        f.btnPrelevaDatiClick();
        EXPECT_EQ(f.DBISAMTableENEA.field(QStringLiteral("LUOGOCOMPILAZIONE")).asString(), "Asti");
        ASSERT_EQ(messaggi.messages().size(), 2u);
        EXPECT_EQ(messaggi.messages()[0].text, "Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?");
        // The focus is on No, so confirming the question without choosing keeps the user's data.
        EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    });
}

TEST_F(ProspettoEneaFormTest, MemosAreEditedAndExplainedInTheTextEditor)
{
    struct Chiamata {
        QString titolo, testo;
        bool editabile;
        int archivio;
    };
    std::vector<Chiamata> chiamate;
    // Stands in for the text editor. It adds " rivisto" only when the text may be edited, so a
    // text written back to the record can be told from one left alone. The call returns the editor
    // registered before, which is put back below because this lambda refers to the local chiamate.
    const EditorDescrizione prima = RegistraEditorDescrizione(
        [&](const QString &titolo, const QString &testo, bool editabile, int archivio, const QString &) {
            chiamate.push_back({titolo, testo, editabile, archivio});
            return editabile ? testo + QStringLiteral(" rivisto") : testo;
        });
    Apri([&](TStampaProspettoENEAForm &f) {
        Imposta(f, {{"COMMAINTERVENTO", 1}, {"DESCRIZIONEEDIFICIO", "Villetta"}});
        Controllo<QToolButton>(f, "btnModificaDESCRIZIONEEDIFICIO")->click();
        Controllo<QToolButton>(f, "btnGuidaDATITECNICO")->click();
        // Imposta has already posted, so an edit still open here could only come from the clicks.
        EXPECT_FALSE(f.DBISAMTableENEA.editing());  // posted at once
        EXPECT_EQ(f.DBISAMTableENEA.field(QStringLiteral("DESCRIZIONEEDIFICIO")).asString(), "Villetta rivisto");
    });
    RegistraEditorDescrizione(prima);
    ASSERT_EQ(chiamate.size(), 2u);
    EXPECT_EQ(chiamate[0].titolo, "Descrizione dell'edificio, localizzazione e destinazione d'uso");
    EXPECT_EQ(chiamate[0].testo, "Villetta");
    EXPECT_TRUE(chiamate[0].editabile);
    EXPECT_EQ(chiamate[0].archivio, kSenzaArchivio);
    EXPECT_EQ(chiamate[1].titolo, "Dati del tecnico compilatore ");
    EXPECT_TRUE(chiamate[1].testo.startsWith("Indicare il nome, cognome, luogo e data di nascita"));
    EXPECT_FALSE(chiamate[1].editabile);
}

TEST_F(ProspettoEneaFormTest, PrintIsHandedToTheViewerAndTheProjectChecksStay)
{
    db::Table verifiche(db::Database::memory(), schema::NomeTabellaRisultati(QLatin1String(schema::prefisso::VERIFICALEGGE),
                                                                             pratica->NomeComponente()));
    verifiche.open();
    AggiungiRigaProva(verifiche, {{"ORDINE", 2}, {"TIPOCALCOLO", "EPi"}, {"CALCOLATO", 48.0}, {"LIMITE", 55.0}});
    // Lists type and calculated value of each check row. The refresh comes first so that rows
    // changed through another table object on the same data are seen too.
    const auto righe = [&] {
        QStringList r;
        verifiche.refresh();
        for (verifiche.first(); !verifiche.eof(); verifiche.next())
            r << verifiche.field(QStringLiteral("TIPOCALCOLO")).asString() + QLatin1Char('|')
                    + verifiche.field(QStringLiteral("CALCOLATO")).asString();
        return r;
    };
    const QStringList prima = righe();
    // Starts from the current settings and changes only StampePath, so the folders set by the
    // fixture stay valid.
    os::ProgramSettings s = os::programSettings();
    s.StampePath = dir.filePath(QStringLiteral("stampe"));
    os::setProgramSettings(s);
    QString aperto;
    Apri([&](TStampaProspettoENEAForm &f) {
        // Replaces the opening of the viewer with a recorder. The path goes to a variable outside,
        // since f no longer exists once Apri returns, and for the same reason it is compared with
        // fileStampato in here.
        f.apriStampa = [&](const QString &file) { aperto = file; };
        f.btnStampaClick();
        EXPECT_EQ(aperto, f.fileStampato);
    });
    EXPECT_EQ(righe(), prima);
    EXPECT_EQ(QFileInfo(aperto).absolutePath(), QFileInfo(s.StampePath).absoluteFilePath());
    // QFileInfo reports size 0 for a file that does not exist, so this covers both a missing and
    // an empty print.
    EXPECT_GT(QFileInfo(aperto).size(), 0);
}

TEST_F(ProspettoEneaFormTest, TheWindowIsRegisteredForTheProjectWindow)
{
    // Cleared first, so that the check proves UsaUsciteDocumenti sets the entry and does not just
    // find an earlier registration. The registry is shared and outlives the test, hence the
    // restoring call at the end.
    UsciteRegistrate().ApriStampaProspettoENEA = nullptr;
    UsaUsciteDocumenti();
    EXPECT_TRUE(bool(UsciteRegistrate().ApriStampaProspettoENEA));
    RipristinaUscitePratica();
}

} // namespace
