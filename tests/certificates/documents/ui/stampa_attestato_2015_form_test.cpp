// The 2015 certificate window offscreen: the record it appends, the fetch it asks about, the
// export's proposed name and complete flag, and its pages and caption by print kind.

#include "certificates/documents/ui/stampa_attestato_2015_form.h"

#include "certificates/documents/esportazione_xml.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/documents/ui/archivio_soggetti_form.h"
#include "certificates/documents/ui/dati_catastali_ape_form.h"
#include "certificates/documents/ui/dati_impianto_multiplo_form.h"
#include "common/recorded_messages.h"
#include "common/ui/testo_descrizione.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "support/dialogo_modale.h"
#include "certificates/documents/certificato_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Each test starts from a project with one E1 (1) zone and an empty QUALIFICAZIONE table, so the
// window under test has to append the certificate record itself unless the test adds one first.
// The window is driven through its public widgets and handlers. Results are read back through its
// own contesto or through a separate table on the same database.
class StampaAttestato2015FormTest : public CertificatoTest {
protected:
    // Runs once before the first test of the suite: widgets cannot be constructed before a
    // QApplication exists.
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_documents_ui_tests"); }

    void SetUp() override
    {
        CertificatoTest::SetUp();
        contesto.reset();  // the window has its own
        db::Table edificio(Lavoro(), QStringLiteral("EDIFICIO"));
        edificio.open();
        // The single E1 (1) zone makes the building residential. Tests that need the other caption
        // add an E2 zone beside it.
        AggiungiRigaProva(edificio, {{"PADRE", 1}, {"ORDINE", 1}, {"TIPO", 1}, {"CATEGORIAZONA", QStringLiteral("E1 (1)")}});
        db::Table q(Lavoro(), QStringLiteral("QUALIFICAZIONE"));
        q.open();
        // The cursor goes back to the first row before each removal, so the loop ends with no row
        // left wherever a removal leaves the cursor. A row left over would be found by the window,
        // and nothing would be appended.
        while (!q.isEmpty()) {
            q.first();
            q.remove();
        }
    }
    void TearDown() override
    {
        // The hooks outlive a test, and the lambdas set by the export test hold references to its
        // local variables. They are dropped here, even after a failed assertion, so that no later
        // test calls into a finished one.
        TStampaAttestato2015Form::ImpostaSceltaFileXML({});
        for (const FormatoXMLAPE f : {FormatoXMLAPE::Versione3, FormatoXMLAPE::Versione4, FormatoXMLAPE::Versione5})
            RegistraScrittoreXMLAPE(f, {});
        RegistraVerificaDatiMancanti({});
        CertificatoTest::TearDown();
    }
    // Counts the rows through a table of its own, independent of the cursor and edit state of the
    // window's table.
    int Record()
    {
        db::Table q(Lavoro(), QStringLiteral("QUALIFICAZIONE"));
        q.open();
        return q.recordCount();
    }
};

TEST_F(StampaAttestato2015FormTest, ShowingAppendsTheMissingRecordAndGathersIt)
{
    ASSERT_EQ(Record(), 0);
    ImpostaDati({{"COMUNE", QStringLiteral("FIRENZE")}, {"REGIONE", QStringLiteral("TOSCANA")}});
    // With the third argument false the window opens for printing. With true it opens for
    // composing, which changes the caption and the buttons.
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    // Has to be replaced before show(), because showing the window already gathers the record.
    f.contesto.RiepilogaBilancio = [] {};  // no calculation ran: the summaries stay as they are
    f.show();
    EXPECT_EQ(Record(), 1);
    // The municipality arrives from the project data set above: COMUNE is gathered into
    // EDIFICIO_COMUNE.
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("EDIFICIO_COMUNE")).asString(), QStringLiteral("FIRENZE"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Stampa attestato di prestazione energetica - Edifici residenziali"));
    // isVisibleTo asks whether the button would show when the window does, so the answer depends
    // on what the form hid and not on the state of the offscreen window.
    EXPECT_TRUE(f.btnStampa->isVisibleTo(&f));
    EXPECT_FALSE(f.btnComponi->isVisibleTo(&f));
    EXPECT_TRUE(f.btnEsporta->isVisibleTo(&f));
    f.close();
    EXPECT_EQ(Record(), 1);  // a second showing finds it
    f.show();
    EXPECT_EQ(Record(), 1);
    f.close();
}

TEST_F(StampaAttestato2015FormTest, CancellingTheFetchKeepsEveryValue)
{
    ImpostaDati({{"COMUNE", QStringLiteral("FIRENZE")}});
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};  // no calculation ran: the summaries stay as they are
    f.show();
    // A reference to the window's own table: the edits below are those a user would make in the
    // editors, and the fetch works on the same record.
    db::Table &q = f.contesto.DBISAMTableQUALIFICAZIONE;
    q.edit();
    // One value the project can supply again and, on the next line, one it cannot: the fetch must
    // replace the first and leave the certificate code alone.
    q.field(QStringLiteral("EDIFICIO_COMUNE")).setString(QStringLiteral("Scandicci"));
    q.field(QStringLiteral("CODICECERTIFICATO")).setString(QStringLiteral("0480170001234"));
    q.post();
    {
        RecordedMessages messaggi;
        // The answer is prepared before the click, since the question is asked while the handler
        // runs.
        messaggi.answer(Button::No);
        f.ButtonPRELEVADATIClick();
        ASSERT_EQ(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages()[0].text,
                  QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"));
        // No is the preselected button, so confirming the question by habit keeps the edited
        // values.
        EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    }
    // After No the value typed by hand is still there, although the project says FIRENZE.
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("EDIFICIO_COMUNE")).asString(), QStringLiteral("Scandicci"));
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::Yes);
        f.ButtonPRELEVADATIClick();
        EXPECT_EQ(messaggi.messages().size(), 1u);  // the validity is not asked about
    }
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("EDIFICIO_COMUNE")).asString(), QStringLiteral("FIRENZE"));
    // Even a confirmed fetch keeps the certificate code, which is not among the values gathered
    // from the project.
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("CODICECERTIFICATO")).asString(), QStringLiteral("0480170001234"));
    f.close();
}

TEST_F(StampaAttestato2015FormTest, ExportProposesTheDocumentNameAndIsCompleteOnlyForPiemonteAndLiguria)
{
    // What a writer was called with. The tests look at these calls, and no XML file is produced.
    struct Scritta {
        QString file;
        bool completo;
        QString regione;
    };
    std::vector<Scritta> scritte;
    // With the check reporting missing data in every case, a complete flag that is true can only
    // come from the region.
    RegistraVerificaDatiMancanti([](ContestoCertificato &, bool) { return true; });  // the record is not complete
    // The same recorder stands in for the three formats, so the test holds whichever of them the
    // window picks.
    for (const FormatoXMLAPE formato : {FormatoXMLAPE::Versione3, FormatoXMLAPE::Versione4, FormatoXMLAPE::Versione5})
        RegistraScrittoreXMLAPE(formato, [&](ContestoCertificato &, Pratica &, const QString &file, bool completo, qint64,
                                             const QString &regione) { scritte.push_back({file, completo, regione}); });
    QString proposto;
    QString scelto;
    // Stands in for the file dialog: it notes the proposed name and returns scelto, which is
    // captured by reference. Still empty at the first click, it acts as a cancelled dialog; once
    // assigned below, it is the chosen path.
    TStampaAttestato2015Form::ImpostaSceltaFileXML([&](const QString &, const QString &nome) {
        proposto = nome;
        return scelto;
    });
    // The proposal comes from the project's file name: the folder and the extension go, and .XML
    // is added, so /home/tecnico/Pratiche/Casa.QVN gives Casa.XML.
    pratica->cNomeFileQuovara = QStringLiteral("/home/tecnico/Pratiche/Casa.QVN");
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};  // no calculation ran: the summaries stay as they are
    f.show();
    f.btnEsporta->click();  // cancelled: nothing is written
    EXPECT_EQ(proposto, QStringLiteral("Casa.XML"));
    EXPECT_TRUE(scritte.empty());

    scelto = dir.filePath(QStringLiteral("Casa.XML"));
    const std::pair<const char *, bool> regioni[] = {{"PIEMONTE", true}, {"LIGURIA", true}, {"TOSCANA", false}, {"VENETO", false}};
    for (const auto &[regione, completo] : regioni) {
        // The region changes while the window stays open, so the flag has to follow the project
        // data at the moment of the click and not those of the first showing.
        ImpostaDati({{"REGIONE", QLatin1String(regione)}});
        // Emptied at each pass, so that the size check below counts the calls of this click alone:
        // one writer out of the three registered.
        scritte.clear();
        f.btnEsporta->click();
        ASSERT_EQ(scritte.size(), 1u) << regione;
        EXPECT_EQ(scritte[0].completo, completo) << regione;
        EXPECT_EQ(scritte[0].file, scelto);
    }
    f.close();
}

TEST_F(StampaAttestato2015FormTest, PagesAndCaptionByKind)
{
    {
        // The qualification certificate opened for composing. The block ends this window before
        // the second one opens on the same project.
        TStampaAttestato2015Form f(*pratica, kStampaAQE, true, -1, QString());
        f.contesto.RiepilogaBilancio = [] {};
    f.contesto.RiepilogaBilancio = [] {};  // no calculation ran: the summaries stay as they are
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Composizione attestato di qualificazione energetica - Edifici residenziali"));
        QTabWidget *p = f.PageControlQUALIFICAZIONE;
        for (int i = 0; i < p->count(); ++i) {
            const QString nome = p->widget(i)->objectName();
            // These two pages belong to the performance certificate; the others stay in the
            // qualification one. Pages are recognised by object name, so their order may change
            // without touching the test.
            const bool soloApe = nome == QLatin1String("TabSheetPRESTAZIONIENERGETICHE") || nome == QLatin1String("TabSheetRACCOMANDAZIONI");
            EXPECT_EQ(p->isTabVisible(i), !soloApe) << nome.toStdString();
        }
        // Composing a qualification certificate offers neither the export nor the print, just the
        // button that composes.
        EXPECT_FALSE(f.btnEsporta->isVisibleTo(&f));
        EXPECT_FALSE(f.btnStampa->isVisibleTo(&f));
        EXPECT_TRUE(f.btnComponi->isVisibleTo(&f));
        // isHidden tells whether the panel itself was hidden. isVisible would be false here merely
        // because another page is in front.
        EXPECT_FALSE(f.PanelCARATTERISTICHECOSTRUTTIVE->isHidden());  // its page is not the current one
        EXPECT_FALSE(f.PanelDICHIARAZIONE->isEnabled());
        f.close();
    }
    db::Table edificio(Lavoro(), QStringLiteral("EDIFICIO"));
    edificio.open();
    // One E2 zone beside the E1 (1) zone is enough to turn the whole building's caption to
    // non-residential.
    AggiungiRigaProva(edificio, {{"PADRE", 1}, {"ORDINE", 2}, {"TIPO", 1}, {"CATEGORIAZONA", QStringLiteral("E2")}});
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};  // no calculation ran: the summaries stay as they are
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Stampa attestato di prestazione energetica - Edifici non residenziali"));
    // The two panels checked here are hidden or shown by the form itself, so isHidden answers for
    // them whichever page is current.
    EXPECT_TRUE(f.PanelCARATTERISTICHECOSTRUTTIVE->isHidden());
    EXPECT_FALSE(f.PanelSOPRALLUOGO->isHidden());
    f.close();
}

TEST_F(StampaAttestato2015FormTest, SeveralCadastralRangesShowTheirGrid)
{
    DatoCatastale d;
    d.numero = 1;
    d.comune = QStringLiteral("D612");
    d.foglio = QStringLiteral("12");
    d.particella = QStringLiteral("345");
    // Index 0 holds a closed range from 1 to 5. Index 1 below has a start and no end, which stands
    // for the single number 7.
    d.subalternoDa[0] = QStringLiteral("1");
    d.subalternoA[0] = QStringLiteral("5");
    d.subalternoDa[1] = QStringLiteral("7");
    {
        db::Table q(Lavoro(), QStringLiteral("QUALIFICAZIONE"));
        q.open();
        // Written before the window opens: showing then finds this record and appends none. The
        // flag selects the multiple-data page, and the encoded text fills the grid.
        AggiungiRigaProva(q, {{"PIUDATICATASTALI", true}, {"DATICATASTALIMULTIPLI", CodificaDatoCatastale(d)}});
    }
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};  // no calculation ran: the summaries stay as they are
    f.show();
    EXPECT_EQ(f.PageControlDATICATASTALI->currentIndex(), 1);
    ASSERT_EQ(f.cxGridDATICATASTALI->rowCount(), 1);
    // Column 4 joins the ranges of one row: 1 to 5 gives "1-5", the start without an end gives
    // "7", and a comma separates them.
    EXPECT_EQ(f.cxGridDATICATASTALI->item(0, 4)->text(), QStringLiteral("1-5,7"));
    f.close();
}

TEST_F(StampaAttestato2015FormTest, CadastralGridRowsScrollBarAndDeletion)
{
    DatoCatastale d;
    d.comune = QStringLiteral("D612");
    d.foglio = QStringLiteral("12");
    d.particella = QStringLiteral("345");
    d.subalternoDa[0] = QStringLiteral("1");
    d.subalternoA[0] = QStringLiteral("5");
    d.subalternoDa[1] = QStringLiteral("7");
    // Numbers outside the ranges are listed after them, so the same cell reads "1-5,7; Altri: 12".
    d.altriSubalterni[0] = QStringLiteral("12");
    {
        db::Table q(Lavoro(), QStringLiteral("QUALIFICAZIONE"));
        q.open();
        AggiungiRigaProva(q, {{"PIUDATICATASTALI", true}, {"DATICATASTALIMULTIPLI", CodificaDatoCatastale(d)}});
    }
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};
    f.show();
    QTableWidget *g = f.cxGridDATICATASTALI;
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 4)->text(), QStringLiteral("1-5,7; Altri: 12"));
    // deleting the only row empties the field
    g->setCurrentCell(0, 0);
    {
        RecordedMessages messaggi;
        // Ok confirms the deletion, while the question itself opens with Cancel preselected.
        messaggi.answer(Button::Ok);
        f.ItemEliminaClick();
        EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare l'elemento selezionato?")});
        EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
    }
    EXPECT_EQ(g->rowCount(), 0);
    // The deletion reaches the record at once: with no row left the encoded field is an empty
    // string, not an encoded empty row.
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("DATICATASTALIMULTIPLI")).asString(), QString());
    // The handler that runs as the menu opens decides which items are enabled. With no row in the
    // grid there is nothing to change or delete.
    f.PopupMenuDATICATASTALIPopup();
    EXPECT_FALSE(f.ItemModifica->isEnabled());
    EXPECT_FALSE(f.ItemElimina->isEnabled());

    // three rows without a scroll bar, four with one
    for (int n = 1; n <= 4; ++n) {
        d.numero = n;
        // Registered before the click that opens the dialog, because that click returns only when
        // the modal dialog has closed. The lambda fills in the dialog and confirms it from inside.
        QuandoAppare<TDatiCatastaliAPEForm>([n](TDatiCatastaliAPEForm &dialogo) {
            // The dialog receives the number of the row being added, counted from 1: the first
            // addition to the empty grid is row 1.
            EXPECT_EQ(dialogo.nRiga, n);
            dialogo.cxTextEditFOGLIO->setText(QString::number(n));
            dialogo.cxTextEditPARTICELLA->setText(QStringLiteral("345"));
            dialogo.cxTextEditCOMUNE->setText(QStringLiteral("D612"));
            dialogo.ButtonOKClick();
        });
        f.ItemAPPENDIClick();
        // The policy is set again after each addition: still off with n = 3, on with n = 4.
        EXPECT_EQ(g->verticalScrollBarPolicy(), n >= 4 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff) << n;
    }
    EXPECT_EQ(g->item(3, 2)->text(), QStringLiteral("4"));
    // The field is decoded again to show that the four additions were stored and not just
    // displayed.
    EXPECT_EQ(DecodificaDatiCatastali(f.contesto.Campo(QStringLiteral("DATICATASTALIMULTIPLI")).asString()).size(), 4u);
    // a change replaces its own line
    g->setCurrentCell(1, 0);
    // The dialog opens on the current row, index 1, whose sheet number is 2 because the rows were
    // numbered as they were added.
    QuandoAppare<TDatiCatastaliAPEForm>([](TDatiCatastaliAPEForm &dialogo) {
        EXPECT_EQ(dialogo.cxTextEditFOGLIO->text(), QStringLiteral("2"));
        dialogo.cxTextEditFOGLIO->setText(QStringLiteral("22"));
        dialogo.ButtonOKClick();
    });
    f.ItemModificaClick();
    const auto dati = DecodificaDatiCatastali(f.contesto.Campo(QStringLiteral("DATICATASTALIMULTIPLI")).asString());
    ASSERT_EQ(dati.size(), 4u);
    // The changed entry keeps its place in the stored list, and the count stays at four: nothing
    // was appended or reordered.
    EXPECT_EQ(dati[1].foglio, QStringLiteral("22"));
    EXPECT_EQ(g->item(1, 2)->text(), QStringLiteral("22"));
    f.close();
}

TEST_F(StampaAttestato2015FormTest, ValidityTenYearsAfterTheIssueDate)
{
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};
    f.show();
    // The validity falls on the same day ten years later. For 29 February 2016 that day does not
    // exist in 2026, so the last day of February is taken.
    const std::pair<QDate, QDate> casi[] = {{QDate(2016, 3, 14), QDate(2026, 3, 14)},
                                            {QDate(2016, 2, 29), QDate(2026, 2, 28)}};
    db::Table &q = f.contesto.DBISAMTableQUALIFICAZIONE;
    for (const auto &[emissione, validita] : casi) {
        // A new recorder at each pass, in place before the edit starts, so that the text check
        // sees the one question raised by this change.
        RecordedMessages messaggi;
        messaggi.answer(Button::Ok);
        q.edit();
        f.contesto.Campo(QStringLiteral("DATAASSTECNICO")).setDate(emissione);
        q.post();
        EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral(
                                        "Si desidera cambiare la data di validità dell'Attestato di Prestazione Energetica?")});
        EXPECT_EQ(f.contesto.Campo(QStringLiteral("VALIDITA2015")).asDate(), validita);
    }
    // Cancel leaves the validity alone: 1 January 2020 would give 1 January 2030, but the date
    // from the last accepted case remains.
    RecordedMessages messaggi;
    messaggi.answer(Button::Cancel);
    q.edit();
    f.contesto.Campo(QStringLiteral("DATAASSTECNICO")).setDate(QDate(2020, 1, 1));
    q.post();
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("VALIDITA2015")).asDate(), QDate(2026, 2, 28));
    f.close();
}

TEST_F(StampaAttestato2015FormTest, ClassScaleCertifierKindServicesAndUmbriaLists)
{
    // The region is set before the window is built, and the building type list is checked against
    // it further down.
    ImpostaDati({{"REGIONE", QStringLiteral("UMBRIA")}});
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};
    f.show();
    // no calculation: R = 0, and every label shows 0,00
    ASSERT_EQ(f.LabelSCALACLASSI.size(), 10);
    // Nine upper bounds separate ten classes: labels 0 to 8 read "<=", and the last has no upper
    // bound and repeats the ninth with ">".
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(f.LabelSCALACLASSI[i]->text(), QStringLiteral("<= 0,00 kWh/(m²·anno)"));
    EXPECT_EQ(f.LabelSCALACLASSI[9]->text(), QStringLiteral("> 0,00 kWh/(m²·anno)"));

    // The stored kind counts from 1 and the radio buttons from 0, so button 1 writes 2.
    f.RadioTIPOTECNICO[1]->click();
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("TIPOTECNICO")).asInteger(), 2);
    db::Table &q = f.contesto.DBISAMTableQUALIFICAZIONE;
    // Neither 0 nor 5 selects a button by its number: the window falls back to the second one for
    // both.
    for (int tipo : {0, 5}) {
        q.edit();
        f.contesto.Campo(QStringLiteral("TIPOTECNICO")).setInteger(tipo);
        q.post();
        f.MostraTipoTecnico();
        EXPECT_TRUE(f.RadioTIPOTECNICO[1]->isChecked()) << tipo;
    }

    const bool riscaldamento = f.contesto.Campo(QStringLiteral("RISCALDAMENTOINCLUSO")).asBool();
    // The handler takes the field name of the service and inverts its flag. The same handler
    // leaves transport unchanged in this project, whose one zone is E1 (1).
    f.cxImageRISCALDAMENTOINCLUSODblClick(QStringLiteral("RISCALDAMENTOINCLUSO"));
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("RISCALDAMENTOINCLUSO")).asBool(), !riscaldamento);
    const bool trasporto = f.contesto.Campo(QStringLiteral("TRASPORTOINCLUSO")).asBool();
    f.cxImageRISCALDAMENTOINCLUSODblClick(QStringLiteral("TRASPORTOINCLUSO"));
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("TRASPORTOINCLUSO")).asBool(), trasporto);

    ASSERT_EQ(f.ComboTIPOLOGIAEDILIZIA->count(), 10);
    EXPECT_EQ(f.ComboTIPOLOGIAEDILIZIA->itemText(0), QStringLiteral("Edificio isolato (monofamiliare)"));
    // Each entry carries its code as item data; for the tenth entry the code equals its index, 9.
    EXPECT_EQ(f.ComboTIPOLOGIAEDILIZIA->itemData(9).toInt(), 9);
    ASSERT_EQ(f.ComboTIPOLOGIACOSTRUTTIVA->count(), 15);
    EXPECT_EQ(f.ComboTIPOLOGIACOSTRUTTIVA->itemText(14), QStringLiteral("Altro"));
    f.close();

    ImpostaDati({{"REGIONE", QStringLiteral("TOSCANA")}});
    // Under another region a newly opened window offers nine building types instead of the ten for
    // Umbria.
    TStampaAttestato2015Form altra(*pratica, kStampaAPE, false, -1, QString());
    altra.contesto.RiepilogaBilancio = [] {};
    altra.show();
    EXPECT_EQ(altra.ComboTIPOLOGIAEDILIZIA->count(), 9);
    altra.close();
}

// Beside each service box, a tick only when the certificate covers the service; a double click
// on the picture switches the service and its tick.
TEST_F(StampaAttestato2015FormTest, AServiceShowsItsTickOnlyWhenTheCertificateCoversIt)
{
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};
    f.show();
    ASSERT_EQ(f.ImmaginiSERVIZI.size(), 6);
    // A label without a tick has no pixmap set, and pixmap() then returns a null one.
    const auto spuntato = [](QLabel *immagine) { return !immagine->pixmap().isNull(); };
    int coperti = 0;
    // Each picture names its record field in the "campo" property, so one loop can compare every
    // picture with its own flag.
    for (QLabel *immagine : f.ImmaginiSERVIZI) {
        const QString campo = immagine->property("campo").toString();
        const bool incluso = f.contesto.Campo(campo).asBool();
        EXPECT_EQ(spuntato(immagine), incluso) << campo.toStdString();
        coperti += incluso;
    }
    // These two bounds make sure the loop met both states. If all flags were equal, a picture that
    // never changes could pass.
    EXPECT_GE(coperti, 1) << "heating is always covered";
    EXPECT_LT(coperti, 6) << "the project has no cooling, lighting or transport";

    QLabel *estiva = f.findChild<QLabel *>(QStringLiteral("cxImageRAFFRESCAMENTOINCLUSO"));
    ASSERT_NE(estiva, nullptr);
    const bool prima = f.contesto.Campo(QStringLiteral("RAFFRESCAMENTOINCLUSO")).asBool();
    // A real double click on the label, not a call of the handler, so the connection between
    // picture and handler is tested too.
    QTest::mouseDClick(estiva, Qt::LeftButton);
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("RAFFRESCAMENTOINCLUSO")).asBool(), !prima);
    EXPECT_EQ(spuntato(estiva), !prima);
    f.close();
}

TEST_F(StampaAttestato2015FormTest, AZoneCertificateOfAnE1ZoneIsResidential)
{
    db::Table edificio(Lavoro(), QStringLiteral("EDIFICIO"));
    edificio.open();
    // The returned id of the new row serves as the zone id in the calls below.
    const qint64 ufficio = AggiungiRigaProva(edificio, {{"PADRE", 1}, {"ORDINE", 2}, {"TIPO", 1}, {"CATEGORIAZONA", QStringLiteral("E2")}});
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    // With -1 the whole building is judged, and the E2 zone makes it non-residential. With an id
    // just that zone counts, so the E1 (1) zone in the same building is still residential.
    EXPECT_FALSE(f.contesto.ZoneResidenziali(-1));
    EXPECT_FALSE(f.contesto.ZoneResidenziali(ufficio));
    ASSERT_TRUE(edificio.locate(QStringLiteral("CATEGORIAZONA"), QStringLiteral("E1 (1)")));
    EXPECT_TRUE(f.contesto.ZoneResidenziali(edificio.field(QStringLiteral("IDUNICO")).asInteger()));
    EXPECT_TRUE(f.contesto.ZoneResidenziali(99999));  // no such zone
}

TEST_F(StampaAttestato2015FormTest, TextEditorsPlantsAndTheCertifierFromTheArchive)
{
    std::vector<std::tuple<QString, QString, int>> aperti;
    // Stands in for the text editor: it notes title, text and archive, and returns the text with a
    // suffix, so that a value written back can be told from the one handed over.
    RegistraEditorDescrizione([&](const QString &titolo, const QString &testo, bool, int archivio, const QString &) {
        aperti.emplace_back(titolo, testo, archivio);
        return testo + QStringLiteral(" modificato");
    });
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};
    f.show();
    auto *tipo = f.findChild<ui::DbLineEdit *>(QStringLiteral("cxDBTIPOGENERATORE"));
    ASSERT_NE(tipo, nullptr);
    // Emits the signal of the editor's first button directly; the connected slot has run by the
    // time the call returns.
    emit tipo->buttonClicked(0);
    auto *info = f.findChild<QToolButton *>();
    for (QToolButton *b : f.findChildren<QToolButton *>())
        if (b->text() == QLatin1String("...")) {
            info = b;  // the first: additional information
            break;
        }
    info->click();
    // Removed as soon as both editors have been used: the lambda refers to the local aperti, and
    // TearDown does not clear this hook.
    RegistraEditorDescrizione({});
    ASSERT_EQ(aperti.size(), 2u);
    EXPECT_EQ(std::get<0>(aperti[0]), QStringLiteral("Tipologia impianto [Climatizzazione invernale]"));
    // The plant type opens with its own archive of descriptions, the additional information
    // without one.
    EXPECT_EQ(std::get<2>(aperti[0]), kArchivioTipologieImpianto);
    EXPECT_EQ(std::get<0>(aperti[1]), QStringLiteral("Informazioni aggiuntive"));
    EXPECT_EQ(std::get<2>(aperti[1]), kSenzaArchivio);
    EXPECT_TRUE(f.contesto.Campo(QStringLiteral("INFOAGGIUNTIVE")).asString().endsWith(QStringLiteral(" modificato")));

    // the plants through their dialog: a kind without a year comes with a blank year
    db::Table &q = f.contesto.DBISAMTableQUALIFICAZIONE;
    q.edit();
    f.contesto.Campo(QStringLiteral("TIPOLOGIARINNOVABILI")).setString(QStringLiteral("Impianto fotovoltaico"));
    f.contesto.Campo(QStringLiteral("FRANNO")).setString(QString());
    // The unit is cut when the plants are encoded, but the space before it stays: "3 kW" becomes
    // "3 " in both texts checked below.
    f.contesto.Campo(QStringLiteral("FRPOTENZANOMINALE")).setString(QStringLiteral("3 kW"));
    f.contesto.Campo(QStringLiteral("FRMCATASTOIMPIANTI")).setString(QStringLiteral("PV1"));
    q.post();
    QuandoAppare<TDatiImpiantoMultiploForm>([](TDatiImpiantoMultiploForm &d) {
        ASSERT_EQ(d.cxGridIMPIANTI->rowCount(), 1);
        EXPECT_EQ(d.cxGridIMPIANTI->item(0, 1)->text(), QStringLiteral(" "));
        d.cxGridIMPIANTI->item(0, 1)->setText(QStringLiteral("2019"));
        // Confirms through the dialog's own OK button, found by its caption, so the edited grid is
        // taken over as it would be for a user.
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->text() == QLatin1String("OK"))
                b->click();
    });
    f.SpeedButtonModificaMultipla->click();
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("FRANNO")).asString(), QStringLiteral("2019"));
    // The plant's four values are joined by "§" in the order kind, year, power, register code.
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("FRDATIIMPIANTOMULTIPLO")).asString(), QStringLiteral("Impianto fotovoltaico§2019§3 §PV1"));
    EXPECT_EQ(f.MemoIMPIANTIMULTIPLI->toPlainText(), QStringLiteral("Impianto fotovoltaico, anno 2019, potenza 3 , codice catasto PV1"));
    // Leaves the dialog without confirming. The encoded text is emptied, while the separate fields
    // such as FRANNO keep what was last confirmed.
    QuandoAppare<TDatiImpiantoMultiploForm>([](TDatiImpiantoMultiploForm &d) { d.reject(); });
    f.SpeedButtonModificaMultipla->click();  // cancelled: only the grid text empties
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("FRDATIIMPIANTOMULTIPLO")).asString(), QString());
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("FRANNO")).asString(), QStringLiteral("2019"));

    // "Preleva dati da archivio ": the certifier chosen comes into the record
    AggiungiRigaProva(db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015)),
                      QStringLiteral("SOGGETTI"),
                      {{"TIPOSOGGETTO", 2}, {"ORDINE", 1}, {"COGNOME", QStringLiteral("Bianchi")}, {"TIPOTECNICO", 3}});
    QuandoAppare<TArchivioSoggettiForm>([](TArchivioSoggettiForm &a) { a.ButtonAPPENDI->click(); });
    // The certifier picked in the archive dialog fills the record. The stored kind 3 checks the
    // third button, index 2.
    f.SpeedButtonPRELEVADATI->click();
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("COGNOMECERTIFICATORE")).asString(), QStringLiteral("Bianchi"));
    EXPECT_TRUE(f.RadioTIPOTECNICO[2]->isChecked());
    f.close();
}

// The plants' table shows a kind of plant and its carrier whole, from their first letter, at the
// window's own size: "Caldaia a gas a condensazione" was cut to its last letters ("ione").
TEST_F(StampaAttestato2015FormTest, ThePlantsTableShowsTheKindOfPlantWhole)
{
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};
    f.show();
    db::Table &q = f.contesto.DBISAMTableQUALIFICAZIONE;
    // The names are record fields, and each one's editor is found below by the prefix cxDB
    // followed by the field name.
    const std::pair<const char *, const char *> valori[] = {
        {"TIPOGENERATORE", "Caldaia a gas a condensazione"}, {"ACSTIPOLOGIA", "Caldaia a gas a condensazione"},
        {"COMBUSTIBILE", "Gas naturale"}, {"RISCALDAMENTOANNO", "2024"}, {"ETAG", "0,63"}};
    q.edit();
    for (const auto &[campo, valore] : valori)
        f.contesto.Campo(QLatin1String(campo)).setString(QString::fromUtf8(valore));
    q.post();
    // The outer page is found by what it contains, not by a fixed index.
    for (int i = 0; i < f.PageControlQUALIFICAZIONE->count(); ++i)
        if (f.PageControlQUALIFICAZIONE->widget(i)->isAncestorOf(f.PageControlFABBRICATOIMPIANTO))
            f.PageControlQUALIFICAZIONE->setCurrentIndex(i);
    f.PageControlFABBRICATOIMPIANTO->setCurrentIndex(1);
    // Lets the pending layout events run, since the widths measured below are wrong until the page
    // just selected has its final geometry.
    QApplication::processEvents();
    for (const auto &[campo, valore] : valori) {
        SCOPED_TRACE(campo);
        auto *e = f.findChild<ui::DbLineEdit *>(QStringLiteral("cxDB") + QLatin1String(campo));
        ASSERT_NE(e, nullptr);
        // True only if the editor and all its parents are showing, so this also confirms that the
        // right pages were selected.
        ASSERT_TRUE(e->isVisible());
        EXPECT_EQ(e->text(), QString::fromUtf8(valore));
        EXPECT_EQ(e->cursorPosition(), 0);  // shown from its beginning
        // the whole text without scrolling: the cursor at its end stands as far from the one at its
        // beginning as the text is wide
        const auto cursore = [e] { return e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(); };
        const int inizio = cursore();
        e->setCursorPosition(int(e->text().size()));
        // If the text did not fit, the editor would scroll and the end cursor would stop at its
        // edge, giving a distance shorter than the text. One pixel is allowed for rounding.
        EXPECT_GE(cursore() - inizio, e->fontMetrics().horizontalAdvance(e->text()) - 1);
        e->setCursorPosition(0);
    }
    f.close();
}

} // namespace
