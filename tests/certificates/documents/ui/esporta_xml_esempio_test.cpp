// "Esporta XML" of the 2015 certificate window on the sample house, calculated as the
// certificate command does: the national file is written and told, and the export leaves every
// table of the project as it was; "Stampa" checks the certificate's mandatory data first.

#include "certificates/documents/calcolo_attestato.h"
#include "certificates/documents/esportazione_xml.h"
#include "certificates/documents/stampa_dati_mancanti_attestato.h"
#include "certificates/documents/ui/stampa_attestato_2015_form.h"
#include "certificates/xml/certificate/esporta_xml_ape.h"
#include "common/recorded_messages.h"
#include "platform/os/shell_open.h"
#include "platform/xml/document.h"
#include "support/attestato_esportabile.h"
#include "support/convalida_xml.h"
#include "support/documento_prova.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QUrl>
#include <QPushButton>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Every row of every table of the work folder.
QList<QVariantList> Tabelle(const QString &cartella)
{
    const db::DatabasePtr lavoro = db::Database::openFolder(cartella);
    QList<QVariantList> righe;
    for (const QString &nome : lavoro->tables()) {
        db::Table t(lavoro, nome);
        t.open();
        for (t.first(); !t.eof(); t.next()) {
            QVariantList riga{nome};
            for (int i = 0; i < t.fieldCount(); ++i)
                riga << t.field(i).value();
            righe << riga;
        }
    }
    return righe;
}

// The sample house opened in a folder of the test's own and calculated as the certificate
// command does; the installation's conformity number set.
class EsportaXMLEsempio : public ::testing::Test {
protected:
    void SetUp() override
    {
        AvviaApplicazioneDiTest<QApplication>("certificates_documents_ui_tests");
        const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
        if (!QFileInfo::exists(esempio))
            GTEST_SKIP() << "no sample project";
        documento = std::make_unique<DocumentoProva>(esempio, qEnvironmentVariable("QV_SORGENTI_ARCHIVI"),
                                                     QStringLiteral("PraticaEsempioXML"));
        os::ProgramSettings s = os::programSettings();
        s.NumeroCertificatoSoftware = QStringLiteral("123");
        os::setProgramSettings(s);
        const EsitoCalcoloAttestato calcolo = CalcolaPerAttestato(*documento->pratica);
        ASSERT_TRUE(calcolo) << calcolo.messaggio.toStdString();
    }
    std::unique_ptr<DocumentoProva> documento;
};

TEST_F(EsportaXMLEsempio, TheCalculatedSampleExportsAndKeepsItsTables)
{
    Pratica &pratica = *documento->pratica;

    UsaScrittoriXMLAPE();
    const QString file = documento->dir.filePath(QStringLiteral("Esempio.XML"));
    TStampaAttestato2015Form::ImpostaSceltaFileXML([&](const QString &, const QString &) { return file; });
    struct Fine {
        ~Fine()
        {
            TStampaAttestato2015Form::ImpostaSceltaFileXML({});
            for (const FormatoXMLAPE f : {FormatoXMLAPE::Versione3, FormatoXMLAPE::Versione4, FormatoXMLAPE::Versione5})
                RegistraScrittoreXMLAPE(f, {});
        }
    } fine;

    TStampaAttestato2015Form f(pratica, kStampaAPE, false, -1, QString());
    f.show();
    // what only the certifier knows
    db::Table &q = f.contesto.DBISAMTableQUALIFICAZIONE;
    CompletaAttestatoEsempio(q);
    const QList<QVariantList> prima = Tabelle(pratica.cArchivioPath);

    RecordedMessages messaggi;
    f.btnEsporta->click();
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Operazione completata, file XML generato.")});
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(Tabelle(pratica.cArchivioPath), prima);
    const QString classe = f.contesto.Campo(QStringLiteral("CLASSEENERGETICA")).asString();
    f.close();

    // the sample lies in Toscana: the minimal file of format 3, the record's class and index in it
    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(d.root().name(), QStringLiteral("ape2015"));
    EXPECT_EQ(d.root().child(QStringLiteral("info")).child(QStringLiteral("versione")).text(), QStringLiteral("9.00"));
    const xml::Element classificazione = d.findFirst(QStringLiteral("prestazioneEnergeticaGlobale")).child(QStringLiteral("classificazione"));
    EXPECT_EQ(classificazione.child(QStringLiteral("classeEnergetica")).text(), classe);
    EXPECT_FALSE(classe.isEmpty());
    EXPECT_TRUE(convalida::BenFormato(file).valido);
}

// In LIGURIA the window writes the complete file of format 4: the certificate with the
// calculation data, no namespace, the version of the building's region.
TEST_F(EsportaXMLEsempio, InLiguriaTheCompleteFileOfFormatFour)
{
    Pratica &pratica = *documento->pratica;
    db::Table &dati = pratica.DBISAMTableDATI;
    dati.first();
    dati.edit();
    dati.field(QStringLiteral("REGIONE")).setString(QStringLiteral("LIGURIA"));
    dati.post();

    UsaScrittoriXMLAPE();
    const QString file = documento->dir.filePath(QStringLiteral("Esempio.XML"));
    TStampaAttestato2015Form::ImpostaSceltaFileXML([&](const QString &, const QString &) { return file; });
    // the record's check is another test's: here it lets every record through
    RegistraVerificaDatiMancanti([](ContestoCertificato &, bool) { return true; });
    struct Fine {
        ~Fine()
        {
            TStampaAttestato2015Form::ImpostaSceltaFileXML({});
            RegistraVerificaDatiMancanti({});
            for (const FormatoXMLAPE f : {FormatoXMLAPE::Versione3, FormatoXMLAPE::Versione4, FormatoXMLAPE::Versione5})
                RegistraScrittoreXMLAPE(f, {});
        }
    } fine;

    TStampaAttestato2015Form f(pratica, kStampaAPE, false, -1, QString());
    f.show();
    CompletaAttestatoEsempio(f.contesto.DBISAMTableQUALIFICAZIONE);
    const bool liguria = f.contesto.Campo(QStringLiteral("EDIFICIO_REGIONE")).asString() == QLatin1String("LIGURIA");
    RecordedMessages messaggi;
    f.btnEsporta->click();
    ASSERT_FALSE(messaggi.texts().isEmpty());
    EXPECT_TRUE(messaggi.texts().front().startsWith(QStringLiteral("Operazione completata, file XML generato")))
        << messaggi.texts().join(u'\n').toStdString();
    f.close();

    const xml::Document d = xml::Document::load(file);
    EXPECT_EQ(d.root().name(), QStringLiteral("documento"));
    EXPECT_TRUE(d.root().attribute(QStringLiteral("xmlns")).isEmpty());
    const xml::Element info = d.root().child(QStringLiteral("datiCalcolo")).child(QStringLiteral("info"));
    EXPECT_EQ(info.child(QStringLiteral("versione")).text(), liguria ? QStringLiteral("4-RL.00") : QStringLiteral("4.00"));
    EXPECT_FALSE(d.findFirst(QStringLiteral("zoneLithing")).isNull());
    EXPECT_FALSE(d.findFirst(QStringLiteral("zonaH")).isNull());
    EXPECT_TRUE(convalida::BenFormato(file).valido);
}

// The sample's record as it ships: no certifier, no code, no cadastral data. "Stampa" says the
// certificate was not printed and opens the list of what is missing; completed, it prints.
TEST_F(EsportaXMLEsempio, ThePrintChecksTheMandatoryDataBeforePrinting)
{
    Pratica &pratica = *documento->pratica;
    os::ProgramSettings s = os::programSettings();
    s.TestiPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/TESTI");
    os::setProgramSettings(s);
    QStringList aperti;
    os::setFileOpener([&aperti](const QUrl &url) {
        aperti << url.toLocalFile();
        return true;
    });
    struct Fine {
        ~Fine() { os::setFileOpener({}); }
    } fine;
    const auto certificati = [] {
        QStringList trovati;
        QDirIterator it(os::programSettings().TempPath, {QStringLiteral("Attestato di prestazione energetica*.PDF")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            trovati << it.next();
        return trovati;
    };

    TStampaAttestato2015Form f(pratica, kStampaAPE, false, -1, QString());
    f.show();
    RecordedMessages messaggi;
    f.btnStampa->click();
    EXPECT_EQ(messaggi.texts(), QStringList{kRifiutoDatiMancantiStampa});
    EXPECT_TRUE(certificati().isEmpty());
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_TRUE(aperti[0].endsWith(QStringLiteral("Verifica Attestato.PDF"))) << aperti[0].toStdString();
    const QString elenco = PdfText(aperti[0]).simplified();
    // titled after the command that ran
    EXPECT_TRUE(elenco.startsWith(QStringLiteral("VERIFICA DATI MANCANTI PER STAMPA ATTESTATO"))) << elenco.toStdString();
    EXPECT_FALSE(elenco.contains(QStringLiteral("XML")));
    for (const char *voce : {"i dati del soggetto certificatore", "il codice identificativo dell'attestato", "il foglio",
                             "la particella"})
        EXPECT_TRUE(elenco.contains(QString::fromUtf8(voce))) << voce << "\n" << elenco.toStdString();

    // what only the certifier knows, the code too
    db::Table &q = f.contesto.DBISAMTableQUALIFICAZIONE;
    CompletaAttestatoEsempio(q);
    q.edit();
    q.field(QStringLiteral("CODICECERTIFICATO")).setString(QStringLiteral("0480172024000123"));
    q.post();
    messaggi.clear();
    aperti.clear();
    f.btnStampa->click();
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'|').toStdString();
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_EQ(certificati(), aperti);
    EXPECT_EQ(PdfInfoField(aperti[0], QStringLiteral("Title")), QStringLiteral("APE"));
    EXPECT_TRUE(PdfText(aperti[0]).contains(QStringLiteral("0480172024000123")));
    f.close();
}

} // namespace
