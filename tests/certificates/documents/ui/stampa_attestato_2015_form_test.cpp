// The 2015 certificate window offscreen: the record it appends, the fetch it asks about, the
// export's proposed name and complete flag, and its pages and caption by print kind.

#include "certificates/documents/ui/stampa_attestato_2015_form.h"

#include "certificates/documents/esportazione_xml.h"
#include "certificates/documents/record_certificato.h"
#include "common/recorded_messages.h"
#include "certificates/documents/certificato_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

class StampaAttestato2015FormTest : public CertificatoTest {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_documents_ui_tests"); }

    void SetUp() override
    {
        CertificatoTest::SetUp();
        contesto.reset();  // the window has its own
        db::Table edificio(Lavoro(), QStringLiteral("EDIFICIO"));
        edificio.open();
        AggiungiRigaProva(edificio, {{"PADRE", 1}, {"ORDINE", 1}, {"TIPO", 1}, {"CATEGORIAZONA", QStringLiteral("E1 (1)")}});
        db::Table q(Lavoro(), QStringLiteral("QUALIFICAZIONE"));
        q.open();
        while (!q.isEmpty()) {
            q.first();
            q.remove();
        }
    }
    void TearDown() override
    {
        TStampaAttestato2015Form::ImpostaSceltaFileXML({});
        for (const FormatoXMLAPE f : {FormatoXMLAPE::Versione3, FormatoXMLAPE::Versione4, FormatoXMLAPE::Versione5})
            RegistraScrittoreXMLAPE(f, {});
        RegistraVerificaDatiMancanti({});
        CertificatoTest::TearDown();
    }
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
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};  // no calculation ran: the summaries stay as they are
    f.show();
    EXPECT_EQ(Record(), 1);
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("EDIFICIO_COMUNE")).asString(), QStringLiteral("FIRENZE"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Stampa attestato di prestazione energetica - Edifici residenziali"));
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
    db::Table &q = f.contesto.DBISAMTableQUALIFICAZIONE;
    q.edit();
    q.field(QStringLiteral("EDIFICIO_COMUNE")).setString(QStringLiteral("Scandicci"));
    q.field(QStringLiteral("CODICECERTIFICATO")).setString(QStringLiteral("0480170001234"));
    q.post();
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::No);
        f.ButtonPRELEVADATIClick();
        ASSERT_EQ(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages()[0].text,
                  QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"));
        EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    }
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("EDIFICIO_COMUNE")).asString(), QStringLiteral("Scandicci"));
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::Yes);
        f.ButtonPRELEVADATIClick();
        EXPECT_EQ(messaggi.messages().size(), 1u);  // the validity is not asked about
    }
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("EDIFICIO_COMUNE")).asString(), QStringLiteral("FIRENZE"));
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("CODICECERTIFICATO")).asString(), QStringLiteral("0480170001234"));
    f.close();
}

TEST_F(StampaAttestato2015FormTest, ExportProposesTheDocumentNameAndIsCompleteOnlyForPiemonteAndLiguria)
{
    struct Scritta {
        QString file;
        bool completo;
        QString regione;
    };
    std::vector<Scritta> scritte;
    RegistraVerificaDatiMancanti([](ContestoCertificato &, bool) { return true; });  // the record is not complete
    for (const FormatoXMLAPE formato : {FormatoXMLAPE::Versione3, FormatoXMLAPE::Versione4, FormatoXMLAPE::Versione5})
        RegistraScrittoreXMLAPE(formato, [&](ContestoCertificato &, Pratica &, const QString &file, bool completo, qint64,
                                             const QString &regione) { scritte.push_back({file, completo, regione}); });
    QString proposto;
    QString scelto;
    TStampaAttestato2015Form::ImpostaSceltaFileXML([&](const QString &, const QString &nome) {
        proposto = nome;
        return scelto;
    });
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
        ImpostaDati({{"REGIONE", QLatin1String(regione)}});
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
        TStampaAttestato2015Form f(*pratica, kStampaAQE, true, -1, QString());
        f.contesto.RiepilogaBilancio = [] {};
    f.contesto.RiepilogaBilancio = [] {};  // no calculation ran: the summaries stay as they are
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Composizione attestato di qualificazione energetica - Edifici residenziali"));
        QTabWidget *p = f.PageControlQUALIFICAZIONE;
        for (int i = 0; i < p->count(); ++i) {
            const QString nome = p->widget(i)->objectName();
            const bool soloApe = nome == QLatin1String("TabSheetPRESTAZIONIENERGETICHE") || nome == QLatin1String("TabSheetRACCOMANDAZIONI");
            EXPECT_EQ(p->isTabVisible(i), !soloApe) << nome.toStdString();
        }
        EXPECT_FALSE(f.btnEsporta->isVisibleTo(&f));
        EXPECT_FALSE(f.btnStampa->isVisibleTo(&f));
        EXPECT_TRUE(f.btnComponi->isVisibleTo(&f));
        EXPECT_FALSE(f.PanelCARATTERISTICHECOSTRUTTIVE->isHidden());  // its page is not the current one
        EXPECT_FALSE(f.PanelDICHIARAZIONE->isEnabled());
        f.close();
    }
    db::Table edificio(Lavoro(), QStringLiteral("EDIFICIO"));
    edificio.open();
    AggiungiRigaProva(edificio, {{"PADRE", 1}, {"ORDINE", 2}, {"TIPO", 1}, {"CATEGORIAZONA", QStringLiteral("E2")}});
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};  // no calculation ran: the summaries stay as they are
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Stampa attestato di prestazione energetica - Edifici non residenziali"));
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
    d.subalternoDa[0] = QStringLiteral("1");
    d.subalternoA[0] = QStringLiteral("5");
    d.subalternoDa[1] = QStringLiteral("7");
    {
        db::Table q(Lavoro(), QStringLiteral("QUALIFICAZIONE"));
        q.open();
        AggiungiRigaProva(q, {{"PIUDATICATASTALI", true}, {"DATICATASTALIMULTIPLI", CodificaDatoCatastale(d)}});
    }
    TStampaAttestato2015Form f(*pratica, kStampaAPE, false, -1, QString());
    f.contesto.RiepilogaBilancio = [] {};  // no calculation ran: the summaries stay as they are
    f.show();
    EXPECT_EQ(f.PageControlDATICATASTALI->currentIndex(), 1);
    ASSERT_EQ(f.cxGridDATICATASTALI->rowCount(), 1);
    EXPECT_EQ(f.cxGridDATICATASTALI->item(0, 4)->text(), QStringLiteral("1-5,7"));
    f.close();
}

} // namespace
