// The Liguria certificate window offscreen: the record it appends and fills, the certifier from
// the subjects archive, and the export driven from its button.

#include "certificates/regional/ui/certificato_liguria_form.h"

#include "certificates/documents/ui/archivio_soggetti_form.h"
#include "certificates/regional/liguria_fixture.h"
#include "common/recorded_messages.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/xml/document.h"
#include "project/schema/archivi.h"
#include "support/dialogo_modale.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Drives the Liguria certificate window through its own widgets and checks the result in the
// LIGURIA table, in the window's context and in the XML file it writes. Every test starts with an
// empty LIGURIA table, so a record counted later was appended by the window. The count goes
// through a separate table handle, while certificate data that is not typed is written straight
// into the window's table, after the window has been shown. A replaceable file chooser stands in
// for the save dialog.
class CertificatoLiguriaFormTest : public LiguriaTest {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_regional_ui_tests"); }

    void SetUp() override
    {
        LiguriaTest::SetUp();
        // the window works on its own context, on a project that has no record yet
        db::Table &l = Liguria();
        // Going back to the first row before each removal avoids stepping a cursor through a table
        // that shrinks under it.
        while (!l.isEmpty()) {
            l.first();
            l.remove();
        }
        liguria.reset();
    }
    void TearDown() override
    {
        // The chooser is set through a static function and so outlives the window. The export test
        // installs a lambda that holds references to its local variables, which would dangle if it
        // stayed installed.
        TCertificatoLiguriaForm::ImpostaSceltaFileCeleste({});
        LiguriaTest::TearDown();
    }
    int Record()
    {
        // A new handle is opened at each call, so the count does not depend on where the window's
        // own cursor stands.
        db::Table l(Lavoro(), QStringLiteral("LIGURIA"));
        l.open();
        return l.recordCount();
    }
    db::DatabasePtr Archivi() { return db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015)); }
    static void ImpostaRecord(TCertificatoLiguriaForm &f, ValoriProva valori)
    {
        progetto_certificato_prova::Imposta(f.contesto.DBISAMTableLIGURIA, valori);
    }
};

TEST_F(CertificatoLiguriaFormTest, ShowingAppendsTheRecordAndFillsItFromTheProject)
{
    // Without a known zero here, the count of 1 after show() would not prove that the window
    // appended the record.
    ASSERT_EQ(Record(), 0);
    TCertificatoLiguriaForm f(*pratica);
    f.show();
    EXPECT_EQ(Record(), 1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Esportazione file XML per CELESTE (Regione Liguria)"));
    ASSERT_EQ(f.cxPageControlCERTIFICATOLIGURIA->count(), 3);
    EXPECT_EQ(f.cxPageControlCERTIFICATOLIGURIA->tabText(2), QStringLiteral("Soggetto certificatore "));
    EXPECT_EQ(f.cxPageControlCERTIFICATOLIGURIA->currentIndex(), 0);
    auto *comune = f.findChild<ui::DbLineEdit *>(QStringLiteral("cxDBCOMUNEEDIFICIO"));
    ASSERT_NE(comune, nullptr);
    EXPECT_EQ(comune->text(), QStringLiteral("GENOVA"));
    EXPECT_FALSE(comune->isEnabled());
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("TIPOLOGIAAPE")).asInteger(), 3);
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("PROPRIETA_COGN")).asString(), QString());  // no client

    // the net floor area typed over comes back from the project at the next opening
    auto *superficie = f.findChild<ui::DbLineEdit *>(QStringLiteral("cxDBSUPCALPESTABILE"));
    ASSERT_NE(superficie, nullptr);
    superficie->setFocus();
    // With everything selected, the keystrokes replace the present text instead of being inserted
    // into it.
    superficie->selectAll();
    QTest::keyClicks(superficie, QStringLiteral("123,5"));
    // commit() moves the editor's text into the field. The decimal comma is understood here:
    // "123,5" becomes 123.5.
    EXPECT_TRUE(superficie->commit());
    EXPECT_DOUBLE_EQ(f.contesto.Campo(QStringLiteral("SUPCALPESTABILE")).asDouble(), 123.5);
    f.ButtonCHIUDI->click();
    EXPECT_FALSE(f.isVisible());
    // The same window is shown a second time. It must find its record instead of appending
    // another, and the area goes back from 123.5 to 0.
    f.show();
    EXPECT_EQ(Record(), 1);
    EXPECT_DOUBLE_EQ(f.contesto.Campo(QStringLiteral("SUPCALPESTABILE")).asDouble(), 0.0);  // the project's
    f.close();
}

TEST_F(CertificatoLiguriaFormTest, TheCertifierFromTheArchiveFillsTheRecord)
{
    // The key of the new row is kept because the handler below uses it to pick this row in the
    // archive's list.
    const qint64 chiave = AggiungiRigaProva(Archivi(), QStringLiteral("SOGGETTI"),
                                            {{"TIPOSOGGETTO", 2}, {"ORDINE", 1}, {"COGNOME", QStringLiteral("Rossi")},
                                             {"NOME", QStringLiteral("Mario")}, {"INDIRIZZO", QStringLiteral("Via Balbi 5")},
                                             {"TEL", QStringLiteral("010 55")}, {"EMAIL", QStringLiteral("m@r.it")},
                                             {"TECNICOTITOLO", QStringLiteral("Ing.")}});
    TCertificatoLiguriaForm f(*pratica);
    f.show();
    ImpostaRecord(f, {{"EMAILCERTIFICATORE", QStringLiteral("certificatore@esempio.it")}});
    bool comparso = false;
    // This must be registered before the click, because the archive window is dealt with while
    // click() is still running. The flag stays false if the window never appears or has another
    // title.
    QuandoAppare<TArchivioSoggettiForm>([&](TArchivioSoggettiForm &a) {
        comparso = a.windowTitle() == QStringLiteral("Archivio Soggetti Certificatori");
        a.cxDBTreeListSOGGETTI->focusKey(chiave);
        a.ButtonAPPENDI->click();
    });
    f.SpeedButtonPRELEVADATI->click();
    EXPECT_TRUE(comparso);
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("NOMECERTIFICATORE")).asString(), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("INDIRIZZOCERTIFICATORE")).asString(), QStringLiteral("Via Balbi 5"));
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("TELCERTIFICATORE")).asString(), QStringLiteral("010 55 / m@r.it"));
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("TITOLOCERTIFICATORE")).asString(), QStringLiteral("Ing."));
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("EMAILCERTIFICATORE")).asString(), QStringLiteral("certificatore@esempio.it"));
    f.close();
}

TEST_F(CertificatoLiguriaFormTest, ExportProposesTheDocumentsFolderAndClosesOnlyWhenWritten)
{
    const QString cartella = dir.filePath(QStringLiteral("Pratiche"));
    QDir().mkpath(cartella);
    pratica->cNomeFileQuovara = cartella + QStringLiteral("/Nuovo documento.QVN");  // never saved
    QString inCartella, proposto, scelto;
    // `scelto` is captured by reference, so the test steers later clicks by changing it: empty
    // stands for a cancelled dialog, a path for a chosen file.
    TCertificatoLiguriaForm::ImpostaSceltaFileCeleste([&](const QString &c, const QString &p) {
        inCartella = c;
        proposto = p;
        return scelto;
    });
    TCertificatoLiguriaForm f(*pratica);
    f.show();
    {
        // Each of the first two exports has a recorder in its own scope, so the messages counted
        // belong to that click alone.
        RecordedMessages messaggi;
        f.btnEsporta->click();  // cancelled: nothing happens
        EXPECT_TRUE(messaggi.messages().empty());
    }
    EXPECT_EQ(inCartella, cartella);
    // The folder comes from the project's path, but the default document name is not offered as a
    // file name: the proposal is empty.
    EXPECT_EQ(proposto, QString());

    scelto = cartella + QStringLiteral("/Casa.XML");
    {
        RecordedMessages messaggi;
        f.btnEsporta->click();  // nothing of the certifier yet: the list, and the window stays
        // A fatal check, because front() on an empty list is undefined.
        ASSERT_EQ(messaggi.texts().size(), 1);
        EXPECT_TRUE(messaggi.texts().front().startsWith(QStringLiteral("Attenzione, sono stati riscontratti i seguenti errori:")));
    }
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(QFile::exists(scelto));

    // These values complete the record, so the same button that listed errors a moment ago now
    // writes the file.
    ImpostaRecord(f, {{"DATARILASCIO", QDate(2016, 3, 15)}, {"NUMCERTIFICATO", QStringLiteral("2016000123")},
                      {"NUMEROCERTIFICATORE", QStringLiteral("GE-4455")}, {"NOMECERTIFICATORE", QStringLiteral("Mario Rossi")},
                      {"INDIRIZZOCERTIFICATORE", QStringLiteral("Via Balbi 5")}, {"TELCERTIFICATORE", QStringLiteral("010 55")},
                      {"EMAILCERTIFICATORE", QStringLiteral("m@r.it")}, {"FOGLIOEDIFICIO", QStringLiteral("12")},
                      {"MAPPALEEDIFICIO", QStringLiteral("345")}, {"PROPRIETA_COGN", QStringLiteral("Bianchi")},
                      {"PROPRIETAINDIRIZZO", QStringLiteral("Via Assarotti 2")},
                      {"ANNOCOSTRUZIONELIGURIA", QStringLiteral("1976 - 1985")}});
    RecordedMessages messaggi;
    f.btnEsporta->click();
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts().front().startsWith(QStringLiteral("Operazione completata.")));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const xml::Document d = xml::Document::load(scelto);
    // The project name is the file name without folder and extension, even though that name was
    // not proposed for the export.
    EXPECT_EQ(d.root().findFirst(QStringLiteral("nomeprogetto")).text(), QStringLiteral("Nuovo documento"));
    // The date is written day first, with two digits for the month: 15 March 2016 gives
    // 15-03-2016.
    EXPECT_EQ(d.root().findFirst(QStringLiteral("data_rilascio")).text(), QStringLiteral("15-03-2016"));
    EXPECT_EQ(d.root().findFirst(QStringLiteral("codice_istat_comune")).text(), QStringLiteral("010025"));
}

} // namespace
