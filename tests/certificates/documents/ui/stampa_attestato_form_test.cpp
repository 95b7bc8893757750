// The window of the certificates of D.M. 26/06/2009 offscreen: the panels of the record's layout,
// the class bounds, class and global index that follow the indices, the purposes by kind, the
// caption of the composition and the hand-over of the filled layout rows to the print.

#include "certificates/documents/ui/stampa_attestato_form.h"

#include "certificates/documents/certificato_fixture.h"
#include "certificates/documents/indici_attestato_2009.h"
#include "certificates/documents/stampa_attestato_2009.h"
#include "support/poppler.h"
#include "common/recorded_messages.h"
#include "common/table_routines.h"
#include "platform/ui/db_line_edit.h"
#include "common/ui/testo_descrizione.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Each test writes the record it needs, opens the window with Apri, changes fields through Cambia
// and reads the derived ones back with Testo, Numero and Scala. The three readers look at the
// window itself, so what they return includes its reactions to the change.
class StampaAttestatoFormTest : public CertificatoTest {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_documents_ui_tests"); }

    void SetUp() override
    {
        CertificatoTest::SetUp();
        // The context built by the base fixture is released first, so that the window's own is the
        // one working on the project.
        contesto.reset();  // the window has its own
        db::Table edificio(Lavoro(), QStringLiteral("EDIFICIO"));
        edificio.open();
        AggiungiRigaProva(edificio, {{"PADRE", 1}, {"ORDINE", 1}, {"TIPO", 1}, {"CATEGORIAZONA", QStringLiteral("E1 (1)")},
                                     {"SUPERFICIENETTA", 100.0}});
        ImpostaDati({{"DATAAPPLICAZIONE", QDate(2012, 5, 1)}, {"VOLUMELORDO", 300.0}, {"SUPERFICIEINVOLUCRO", 240.0}});
    }
    void TearDown() override
    {
        // Both hooks are static and would stay set for the next test, with references to local
        // variables of the test that set them.
        TStampaAttestatoForm::ImpostaStampa({});
        TStampaAttestatoForm::ImpostaComposizione({});
        CertificatoTest::TearDown();
    }
    // The record as the project holds it before the window opens.
    void Record(ValoriProva valori) { ImpostaRecordLavoro(valori); }
    // The record has to be in place before this call, because showing the window gathers and lays
    // it out. The caller owns the window, which is destroyed when the pointer goes out of scope.
    std::unique_ptr<TStampaAttestatoForm> Apri(int tipo, bool composizione = false)
    {
        auto f = std::make_unique<TStampaAttestatoForm>(*pratica, tipo, -1, composizione);
        f->show();
        return f;
    }
    // A change in the window's record, as its editors make it.
    static void Cambia(TStampaAttestatoForm &f, const char *campo, const QVariant &valore)
    {
        db::Table &q = f.contesto.DBISAMTableQUALIFICAZIONE;
        // The table may already be in edit; starting a second edit is avoided.
        if (!q.editing())
            q.edit();
        q.field(QLatin1String(campo)).setValue(valore);
        // The change ends posted, so the checks that follow read a settled record and can tell
        // whether the window itself left an edit open.
        PostaSeInModifica(q);
    }
    static QString Testo(TStampaAttestatoForm &f, const char *campo) { return f.contesto.Campo(QLatin1String(campo)).asString(); }
    static double Numero(TStampaAttestatoForm &f, const char *campo) { return f.contesto.Campo(QLatin1String(campo)).asDouble(); }
    static QStringList Scala(TStampaAttestatoForm &f)
    {
        QStringList s;
        for (QLabel *l : f.LabelSCALACLASSI)
            s << l->text();
        return s;
    }
};

TEST_F(StampaAttestatoFormTest, TheRecordsLayoutChoosesItsPanels)
{
    const struct {
        // An empty version counts as the new layout, like 8.01s; 5.02h gets the old panels.
        const char *versione;
        bool nuovo;
    } casi[] = {{"5.02h", false}, {"8.01s", true}, {"", true}};
    for (const auto &k : casi) {
        SCOPED_TRACE(k.versione);
        Record({{"VERSIONEATTESTATO", QLatin1String(k.versione)}});
        auto f = Apri(kStampa2009ACEResidenziale);
        EXPECT_EQ(f->lAttestato502i, k.nuovo);
        // isHidden answers for the panel itself, also when it lies on a page that is not in front.
        for (QWidget *w : f->PannelliNuovi)
            EXPECT_EQ(!w->isHidden(), k.nuovo) << w->objectName().toStdString();
        for (QWidget *w : f->PannelliVecchi)
            EXPECT_EQ(!w->isHidden(), !k.nuovo) << w->objectName().toStdString();
        EXPECT_EQ(!f->PanelCOMUNEEDIFICIO->isHidden(), k.nuovo);
        EXPECT_EQ(f->lControllaCampi, k.nuovo);  // the missing fields only for the new layout
        f->close();
    }
}

TEST_F(StampaAttestatoFormTest, HotWaterSwitchesTheBoundsTheClassAndTheGlobalIndex)
{
    Record({{"EPI", 40.0}, {"EPACS", 20.0}, {"EPILIM", 100.0}, {"TIPOCERTIFICATO", 1}});
    auto f = Apri(kStampa2009ACEResidenziale);
    // The starting point of the whole test: with hot water already included, the first scale would
    // be the other one.
    ASSERT_FALSE(f->contesto.Campo(QStringLiteral("ACSINCLUSO")).asBool());  // no hot-water generator
    const QString u = QStringLiteral(" kWh/(m²·anno)");
    // Heating alone: the limit 100 is multiplied by 0.25, 0.5, 0.75, 1, 1.25, 1.75 and 2.5. The
    // eighth label has no upper bound and repeats the last value with ">=".
    const QStringList senza = {"< 25,00" + u, "< 50,00" + u, "< 75,00" + u, "< 100,00" + u,
                               "< 125,00" + u, "< 175,00" + u, "< 250,00" + u, ">= 250,00" + u};
    // With hot water, fixed amounts of 9, 9, 12, 18, 21, 24 and 30 are added to the same bounds:
    // 25 + 9 = 34, 50 + 9 = 59, up to 250 + 30 = 280.
    const QStringList con = {"< 34,00" + u, "< 59,00" + u, "< 87,00" + u, "< 118,00" + u,
                             "< 146,00" + u, "< 199,00" + u, "< 280,00" + u, ">= 280,00" + u};
    EXPECT_EQ(Scala(*f), senza);
    EXPECT_EQ(Testo(*f, "CLASSEENERGETICA"), QStringLiteral("A"));  // 40 below 0.5 L
    Cambia(*f, "ACSINCLUSO", true);
    EXPECT_EQ(Scala(*f), con);
    EXPECT_EQ(Testo(*f, "CLASSEENERGETICA"), QStringLiteral("B"));  // 40 + 20 from 59 up
    EXPECT_DOUBLE_EQ(Numero(*f, "PRESTENERGGLOB"), 60.0);
    // Switching back must restore scale, class and global index in full: the index returns from 40
    // + 20 = 60 to the heating part, 40.
    Cambia(*f, "ACSINCLUSO", false);
    EXPECT_EQ(Scala(*f), senza);
    EXPECT_EQ(Testo(*f, "CLASSEENERGETICA"), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(Numero(*f, "PRESTENERGGLOB"), 40.0);

    // the envelope quality for cooling by EPe,inv
    const struct {
        double epeInv;
        // Values on both sides of two thresholds: a value equal to the threshold already belongs
        // to the worse quality, so 10 gives II and 40 gives V.
        const char *qualita;
    } qualita[] = {{9.99, "I"}, {10, "II"}, {39.99, "IV"}, {40, "V"}};
    for (const auto &q : qualita) {
        Cambia(*f, "EPEINV", q.epeInv);
        EXPECT_EQ(Testo(*f, "QUALITAINVOLUCRO"), QLatin1String(q.qualita)) << q.epeInv;
    }
    // a new limit gives the class and the bounds again, not the global index
    Cambia(*f, "PRESTENERGGLOB", 123.0);
    // The 123 posted just before is no result of the indices. If the new limit recalculated the
    // global index, it would be overwritten with 40.
    Cambia(*f, "EPILIM", 60.0);
    EXPECT_EQ(Testo(*f, "CLASSEENERGETICA"), QStringLiteral("B"));  // 40 from 0.5·60 = 30 up to 0.75·60 = 45
    // The first bound is a quarter of the new limit, 0.25·60 = 15.
    EXPECT_EQ(Scala(*f).value(0), "< 15,00" + u);
    EXPECT_DOUBLE_EQ(Numero(*f, "PRESTENERGGLOB"), 123.0);
    // and a new heating index the class and the global index
    Cambia(*f, "EPI", 70.0);
    // 70 lies between the limit 60 and 1.25·60 = 75, which is class D. Without hot water the
    // global index is the heating index alone, so the 123 is gone.
    EXPECT_EQ(Testo(*f, "CLASSEENERGETICA"), QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(Numero(*f, "PRESTENERGGLOB"), 70.0);
}

TEST_F(StampaAttestatoFormTest, QualificationCertificatesOfferNoRentalButKeepAStoredOne)
{
    const struct {
        int tipo;
        bool locazione;
    } casi[] = {{kStampa2009AQE, false}, {kStampa2009AQENonResidenziale, false}, {kStampa2009ACEResidenziale, true}};
    for (const auto &k : casi) {
        SCOPED_TRACE(k.tipo);
        // Purpose 4, the rental, is stored before the window opens, as if the record had been made
        // with a kind that offers it.
        Record({{"TIPOCERTIFICATO", 4}});
        auto f = Apri(k.tipo);
        // The button ids are the stored values, so button 4 is the one for the stored purpose.
        QAbstractButton *locazione = f->RadioGroupTIPOCERTIFICATO->button(4);
        EXPECT_EQ(!locazione->isHidden(), k.locazione);
        EXPECT_EQ(locazione->isChecked(), k.locazione);
        // For the qualification kinds no other purpose is checked in its place, which would
        // misstate the stored one.
        EXPECT_EQ(f->RadioGroupTIPOCERTIFICATO->checkedButton() != nullptr, k.locazione);
        f->close();
        db::Table q(Lavoro(), QStringLiteral("QUALIFICAZIONE"));
        q.open();
        // Read through a separate table after the window has closed: opening and closing it did
        // not replace the value it could not show.
        EXPECT_EQ(q.field(QStringLiteral("TIPOCERTIFICATO")).asInteger(), 4);
    }
    // a purpose chosen is written at once
    auto f = Apri(kStampa2009AQE);
    f->RadioGroupTIPOCERTIFICATO->button(2)->click();
    EXPECT_EQ(f->contesto.Campo(QStringLiteral("TIPOCERTIFICATO")).asInteger(), 2);
    // The click both edits and posts; no later action is needed to keep the choice.
    EXPECT_FALSE(f->contesto.DBISAMTableQUALIFICAZIONE.editing());
}

TEST_F(StampaAttestatoFormTest, CompositionChangesOnlyTheFirstWordOfTheCaption)
{
    for (int tipo : {kStampa2009AQE, kStampa2009ACEResidenziale, kStampa2009ACENonResidenziale}) {
        QString stampa, composizione;
        {
            // The block destroys the first window before the composing one opens on the same
            // project.
            auto f = Apri(tipo);
            stampa = f->windowTitle();
            EXPECT_EQ(f->btnStampa->text(), QStringLiteral("Stampa"));
            QTabWidget *p = f->PageControlQUALIFICAZIONE;
            // The classification page is hidden for the qualification kinds and shown for the
            // others.
            EXPECT_EQ(p->isTabVisible(p->indexOf(f->TabSheetCLASSIFICAZIONE)), !TipoQualificazione2009(tipo));
        }
        {
            auto f = Apri(tipo, true);
            composizione = f->windowTitle();
            EXPECT_EQ(f->btnStampa->text(), QStringLiteral("Componi"));
        }
        EXPECT_TRUE(stampa.startsWith(QStringLiteral("Stampa attestato di "))) << stampa.toStdString();
        // mid(6) drops the six letters of "Stampa", so the rest of the caption, from the space on,
        // must be identical in both windows.
        EXPECT_EQ(composizione, QStringLiteral("Composizione") + stampa.mid(6));
    }
}

TEST_F(StampaAttestatoFormTest, ThePrintGetsTheFilledRowsAndTheMissingFields)
{
    Record({{"CODICECERTIFICATO", QStringLiteral("ACE-7")}});
    auto f = Apri(kStampa2009ACEResidenziale);
    QStringList righe;
    // Starts as true, so the false expected at the end can only have come from the hook.
    bool completo = true;
    // Takes the place of the print: it receives the window, the filled layout and the complete
    // flag, and copies the rows because the test reads them after the click.
    TStampaAttestatoForm::ImpostaStampa([&](TStampaAttestatoForm &finestra, ModelloAttestato2009 &modello, bool c) {
        righe = modello.Stringhe();
        completo = c;
        EXPECT_FALSE(finestra.sCampiVuoti.empty());
    });
    f->cxComboBoxTIPODOCUMENTO->setCurrentIndex(1);  // "(Atto Notorio)"
    f->btnStampa->click();
    // Stops the test before the fixed row numbers below are used on a shorter list.
    ASSERT_EQ(righe.size(), 169);
    EXPECT_EQ(righe[0], QStringLiteral("ACE-7"));
    EXPECT_EQ(righe[129], QStringLiteral("X"));  // the certifier kind the gathering set: "Tecnico abilitato"
    EXPECT_TRUE(righe[164].startsWith(QStringLiteral("Ai sensi dell'art. 15")));
    EXPECT_FALSE(completo);  // a new record lacks fields
}

TEST_F(StampaAttestatoFormTest, LongTextsGoThroughTheirEditorAndAreWrittenBack)
{
    Record({{"NOTE", QStringLiteral("x")}});
    auto f = Apri(kStampa2009AQE);
    QStringList titoli;
    QString risposta;  // empty: the editor left without changes
    // The editor registered before is kept and put back at the end, since this hook is shared
    // beyond the test and the lambda refers to local variables.
    const EditorDescrizione prima =
        RegistraEditorDescrizione([&](const QString &titolo, const QString &testo, bool, int, const QString &) {
            titoli << titolo;
            return risposta.isEmpty() ? testo : risposta;
        });
    auto *ubicazione = f->findChild<QToolButton *>(QStringLiteral("ButtonUBICAZIONE"));
    auto *proprieta = f->findChild<QToolButton *>(QStringLiteral("ButtonPROPRIETA"));
    ASSERT_TRUE(ubicazione && proprieta);
    const QString prima_ = Testo(*f, "UBICAZIONE");
    ubicazione->click();
    EXPECT_EQ(Testo(*f, "UBICAZIONE"), prima_);
    // Leaving the editor without changes must not leave the record in edit either.
    EXPECT_FALSE(f->contesto.DBISAMTableQUALIFICAZIONE.editing());
    risposta = QStringLiteral("Rossi Mario");
    proprieta->click();
    EXPECT_EQ(Testo(*f, "PROPRIETA"), risposta);
    EXPECT_FALSE(f->contesto.DBISAMTableQUALIFICAZIONE.editing());
    // The titles in order show that each button opened its own editor once.
    EXPECT_EQ(titoli, QStringList({"Ubicazione dell'edificio", "Proprietà"}));
    RegistraEditorDescrizione(prima);
}

TEST_F(StampaAttestatoFormTest, TheValidityAndTheMunicipalityOpenOnADoubleClickOfTheirLabel)
{
    auto f = Apri(kStampa2009ACEResidenziale);
    const auto doppioClic = [&f](const char *etichetta) {
        auto *l = f->findChild<QLabel *>(QLatin1String(etichetta));
        ASSERT_NE(l, nullptr) << etichetta;
        // The event is built by hand and sent straight to the label. sendEvent returns after it
        // has been handled, so an event on the stack is enough.
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), l->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l, &e);
    };
    EXPECT_FALSE(f->EditVALIDITA->isEnabled());
    EXPECT_TRUE(f->EditVALIDITA->isReadOnly());
    doppioClic("cxLabel18");
    EXPECT_TRUE(f->EditVALIDITA->isEnabled());
    EXPECT_FALSE(f->EditVALIDITA->isReadOnly());
    // Unlocking the validity leaves the municipality locked: each label opens its own fields.
    EXPECT_FALSE(f->EditEDIFICIOCOMUNE->isEnabled());
    doppioClic("cxLabel135");
    // One double click opens municipality and province together. The casts give both pointers the
    // one type the braced list needs.
    for (QLineEdit *e : {static_cast<QLineEdit *>(f->EditEDIFICIOCOMUNE), static_cast<QLineEdit *>(f->EditEDIFICIOPROV)}) {
        EXPECT_TRUE(e->isEnabled());
        EXPECT_FALSE(e->isReadOnly());
    }
}

TEST_F(StampaAttestatoFormTest, FetchingAgainAsksAndOverwritesOnlyOnYes)
{
    ImpostaDati({{"COMUNE", QStringLiteral("FIRENZE")}});
    auto f = Apri(kStampa2009AQE);
    ASSERT_EQ(Testo(*f, "EDIFICIO_COMUNE"), QStringLiteral("FIRENZE"));
    Cambia(*f, "EDIFICIO_COMUNE", QStringLiteral("PRATO"));
    Cambia(*f, "EPI", 40.0);
    // 99 does not follow from the heating index of 40, so it shows below whether the fetch
    // calculates the global index again.
    Cambia(*f, "PRESTENERGGLOB", 99.0);
    RecordedMessages messaggi;
    // The first answer refuses, and the edited PRATO must survive. The second, given to the same
    // recorder, accepts.
    messaggi.answer(Button::No);
    f->ButtonPRELEVADATI->click();
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].text,
              QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"));
    EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    EXPECT_EQ(Testo(*f, "EDIFICIO_COMUNE"), QStringLiteral("PRATO"));
    messaggi.answer(Button::Yes);
    f->ButtonPRELEVADATI->click();
    EXPECT_EQ(Testo(*f, "EDIFICIO_COMUNE"), QStringLiteral("FIRENZE"));
    // then as after a new heating index: the global index again, with the hot water the
    // gathering found (none here)
    EXPECT_DOUBLE_EQ(Numero(*f, "PRESTENERGGLOB"), Numero(*f, "EPI"));
    EXPECT_FALSE(f->contesto.DBISAMTableQUALIFICAZIONE.editing());
}

TEST_F(StampaAttestatoFormTest, PrintingWritesTheCertificateOverItsTemplateAndClosesTheWindow)
{
    // The values agree with each other: 80 for heating and 15 for hot water make the global 95.
    Record({{"EPI", 80.0}, {"EPILIM", 100.0}, {"EPACS", 15.0}, {"PRESTENERGGLOB", 95.0}, {"ACSINCLUSO", true},
            {"PRESTENERGRAGG", 60.0}});
    QString aperto;
    // Replaces the opening of the finished PDF: it keeps the path for the checks below, and
    // returning true reports that the file was shown.
    VisualizzazioneStampa2009() = [&](const QString &file) {
        aperto = file;
        return true;
    };
    auto f = Apri(2);
    f->cxComboBoxTIPODOCUMENTO->setCurrentIndex(2);
    RecordedMessages messaggi;
    messaggi.answer(Button::Yes);  // print in spite of the fields a new record lacks
    f->btnStampa->click();
    // Cleared before the first assertion that can end the test, because the lambda refers to the
    // local aperto and TearDown does not reset this hook.
    VisualizzazioneStampa2009() = {};
    // If no file was written, the messages the window showed are printed with the failure, since
    // they tell where the print stopped.
    ASSERT_FALSE(aperto.isEmpty()) << messaggi.texts().join(" | ").toStdString();
    EXPECT_EQ(QFileInfo(aperto).fileName(),
              QStringLiteral("Stampa dell'Attestato di Certificazione Energetica - Edifici Residenziali.PDF"));
    EXPECT_EQ(PdfInfoField(aperto, "Pages"), "5");
    EXPECT_EQ(PdfInfoField(aperto, "Title"),
              QStringLiteral("Stampa dell'Attestato di Certificazione Energetica - Edifici Residenziali"));
    EXPECT_TRUE(PdfText(aperto, 1).contains("ATTESTATO DI CERTIFICAZIONE ENERGETICA"));
    EXPECT_TRUE(PdfText(aperto, 2).contains("80,00") || PdfText(aperto).contains("80,00")) << PdfText(aperto).toStdString();
    // A successful print closes the window by itself; the test never calls close().
    EXPECT_FALSE(f->isVisible());
    if (const QString cartella = qEnvironmentVariable("QV_SCREENSHOT_DIR"); !cartella.isEmpty()) {
        // QFile::copy does not overwrite an existing file, so the copy of an earlier run has to go
        // first. The block runs only when the environment variable names a folder.
        QFile::remove(cartella + QStringLiteral("/attestato_2009_finestra.pdf"));
        QFile::copy(aperto, cartella + QStringLiteral("/attestato_2009_finestra.pdf"));
    }
}

} // namespace
