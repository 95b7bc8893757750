// The Veneto export window offscreen, from its opening to the file: the record appended and
// gathered, the class and the province kept in step with what is typed, the certifier's kind,
// the long texts, "Preleva dati", and the export with its save dialog.

#include "certificates/regional/ui/esporta_venet_form.h"
#include "certificates/regional/ui/finestre_regionali.h"

#include "certificates/regional/veneto_fixture.h"
#include "common/recorded_messages.h"
#include "common/ui/testo_descrizione.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/xml/document.h"
#include "project/document/uscite_pratica.h"
#include "support/dialogo_modale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Plays the Veneto export window as its user would, in one long run from the first opening to the
// written XML and a reopening, then in a short test that opens it through the registered command.
// In the long run the steps depend on each other: typed indices, chosen entries and the path held
// by the file chooser carry over, so their order matters. Each test starts from the Veneto project
// with an empty QUADROVENET table. The save dialog and the long-text editor are replaced by
// functions, which are taken out again after each test.
class EsportaVENETFormTest : public VenetoTest {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_regional_ui_tests"); }

    void SetUp() override
    {
        VenetoTest::SetUp();
        ProgettoVeneto();
        // the window works on its own context, on a project that has no record yet
        db::Table &r = Veneto();
        // The table is emptied after the project has been prepared, so rows present by then go as
        // well and the later count starts from zero.
        while (!r.isEmpty()) {
            r.first();
            r.remove();
        }
        veneto.reset();
    }
    void TearDown() override
    {
        // Both replacements are held outside the window, and the long test installs lambdas that
        // refer to its local variables. They must be gone before another test can call them.
        TEsportaVENETForm::ImpostaSceltaFileVENET({});
        RegistraEditorDescrizione({});
        VenetoTest::TearDown();
    }
    int Record()
    {
        db::Table r(Lavoro(), QStringLiteral("QUADROVENET"));
        r.open();
        return r.recordCount();
    }
    static QString Campo(TEsportaVENETForm &f, const char *nome) { return f.contesto.Campo(QLatin1String(nome)).asString(); }
    // Types into the editor named "cxDB" plus the field name and commits it, so the window reacts
    // as it does to a user. A missing editor ends only this helper, not the calling test; the
    // field name is added to the failure message to tell which one it was.
    static void Digita(TEsportaVENETForm &f, const char *campo, const QString &testo)
    {
        auto *e = f.findChild<ui::DbLineEdit *>(QStringLiteral("cxDB") + QLatin1String(campo));
        ASSERT_NE(e, nullptr) << campo;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, testo);
        EXPECT_TRUE(e->commit());
    }
};

TEST_F(EsportaVENETFormTest, FromOpeningToTheExportedFile)
{
    const QString cartella = dir.filePath(QStringLiteral("Dati"));
    QDir().mkpath(cartella);
    // The settings are copied, changed and written back whole, so only DataPath differs from what
    // the fixture had set.
    os::ProgramSettings s = os::programSettings();
    s.DataPath = cartella;
    os::setProgramSettings(s);
    pratica->cNomeFileQuovara = dir.filePath(QStringLiteral("Casa Rossi.v2.QVN"));
    QString inCartella, proposto, scelto;
    TEsportaVENETForm::ImpostaSceltaFileVENET([&](const QString &c, const QString &p) {
        inCartella = c;
        proposto = p;
        return scelto;
    });
    // One recorder serves the whole test, so it has to be cleared before a count that must cover
    // only the next click.
    RecordedMessages messaggi;

    ASSERT_EQ(Record(), 0);
    TEsportaVENETForm f(*pratica);
    f.show();
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_EQ(Record(), 1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Esportazione file XML per VE.NET (Regione Veneto)"));
    EXPECT_EQ(f.cxPageControlVENET->count(), 7);
    EXPECT_EQ(f.cxPageControlVENET->currentIndex(), 0);
    // isHidden() tells whether the panel itself was hidden. isVisible() would not do, since it is
    // also false for a panel on a page that is not in front.
    EXPECT_TRUE(f.PanelILLUMINAZIONE->isHidden());  // two residential flats
    EXPECT_TRUE(f.PanelILLUMINAZIONEIMPIANTO->isHidden());
    auto *comune = f.findChild<ui::DbLineEdit *>(QStringLiteral("cxDBEDIFICIO_COMUNE"));
    ASSERT_NE(comune, nullptr);
    EXPECT_EQ(comune->text(), QStringLiteral("VENEZIA"));
    EXPECT_TRUE(comune->isReadOnly());
    EXPECT_TRUE(f.cxRadioGroupTIPOCERTIFICATO->button(1)->isChecked());
    EXPECT_TRUE(f.cxRadioButtonSOCIETA->button(2)->isChecked());
    EXPECT_EQ(Campo(f, "CLASSEENERGETICA"), QStringLiteral("E"));

    // the class and the envelope quality follow the indices typed
    Digita(f, "EPI", QStringLiteral("200"));
    // The typed 200 is not judged alone: the total is 215.75, over the limit of 30 + 150 = 180,
    // hence G.
    EXPECT_EQ(Campo(f, "CLASSEENERGETICA"), QStringLiteral("G"));  // 215.75 beyond 30 + 2.5 × 60
    Digita(f, "EPEINV", QStringLiteral("5"));
    EXPECT_EQ(Campo(f, "QUALITAINVOLUCRO"), QStringLiteral("I"));

    // the owner's municipality chosen gives the province
    auto *residenza = f.findChild<ui::DbComboBox *>(QStringLiteral("cxDBPROPRIETA_COMUNE"));
    ASSERT_NE(residenza, nullptr);
    const int venezia = residenza->findValue(QStringLiteral("VENEZIA"));
    ASSERT_GE(venezia, 0);
    residenza->setCurrentIndex(venezia);
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // test emits it to set off the window's reaction.
    emit residenza->activated(venezia);
    EXPECT_EQ(Campo(f, "PROPRIETA_COMUNE"), QStringLiteral("VENEZIA"));
    EXPECT_EQ(Campo(f, "PROPRIETA_PROV"), QStringLiteral("VE"));

    // The free text for the structure type stays disabled until "Altro" is chosen in the combo
    // box, as the next steps show.
    EXPECT_FALSE(f.cxDBALTRATIPOLOGIACOSTRUTTIVA->isEnabled());
    auto *costruttiva = f.findChild<ui::DbComboBox *>(QStringLiteral("cxDBTIPOLOGIACOSTRUTTIVA"));
    ASSERT_NE(costruttiva, nullptr);
    const int altro = costruttiva->findValue(QStringLiteral("Altro"));
    costruttiva->setCurrentIndex(altro);
    emit costruttiva->activated(altro);
    EXPECT_TRUE(f.cxDBALTRATIPOLOGIACOSTRUTTIVA->isEnabled());

    f.cxRadioButtonSOCIETA->button(4)->click();
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("TIPOTECNICO")).asInteger(), 4);

    QString titolo, ricevuto;
    // Stands in for the long-text editor: it notes the title and text it is given, and what it
    // returns becomes the new content of the field.
    RegistraEditorDescrizione([&](const QString &t, const QString &testo, bool, int, const QString &) {
        titolo = t;
        ricevuto = testo;
        return QStringLiteral("Isolamento in fibra di legno");
    });
    auto *note = f.findChild<ui::DbLineEdit *>(QStringLiteral("cxDBNOTE1"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isReadOnly());
    // The field is read-only, so its text changes through the button and the editor behind it, not
    // by typing.
    emit note->buttonClicked(0);
    EXPECT_EQ(titolo, QStringLiteral("Note intervento migliorativo"));
    EXPECT_EQ(Campo(f, "NOTE1"), QStringLiteral("Isolamento in fibra di legno"));

    // "Preleva dati": nothing without the certifier's yes; the project's values with it
    messaggi.answer(Button::No);
    f.ButtonPRELEVADATI->click();
    ASSERT_EQ(messaggi.messages().size(), 1u);
    // The question has its focus on No, so pressing Enter by habit does not overwrite the typed
    // data.
    EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    EXPECT_DOUBLE_EQ(f.contesto.Campo(QStringLiteral("EPI")).asDouble(), 200);
    messaggi.clear();
    messaggi.answer(Button::Yes);
    f.ButtonPRELEVADATI->click();
    EXPECT_DOUBLE_EQ(f.contesto.Campo(QStringLiteral("EPI")).asDouble(), 85.5);
    EXPECT_EQ(Campo(f, "CLASSEENERGETICA"), QStringLiteral("E"));
    EXPECT_EQ(Campo(f, "QUALITAINVOLUCRO"), QStringLiteral("III"));
    EXPECT_EQ(Campo(f, "PROPRIETA_COMUNE"), QStringLiteral("Padova"));
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("TIPOTECNICO")).asInteger(), 4);  // only set when none
    EXPECT_EQ(Campo(f, "NOTE1"), QStringLiteral("Isolamento in fibra di legno"));
    // The project's structure type has replaced "Altro", which is why the free text is disabled
    // again.
    EXPECT_EQ(Campo(f, "TIPOLOGIACOSTRUTTIVA"), QStringLiteral("Mista calcestruzzo armato e laterizio"));
    EXPECT_FALSE(f.cxDBALTRATIPOLOGIACOSTRUTTIVA->isEnabled());
    // "Altro" has to be chosen once more, or the free text could not be typed into.
    costruttiva->setCurrentIndex(altro);
    emit costruttiva->activated(altro);
    Digita(f, "ALTRATIPOLOGIACOSTRUTTIVA", QStringLiteral("Pietra"));

    // a cancelled save dialog leaves the window open
    messaggi.clear();
    // `scelto` is still empty here, which stands for a cancelled dialog.
    f.btnEsporta->click();
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_TRUE(f.isVisible());
    // The dialog starts in DataPath, not in the folder that holds the project file.
    EXPECT_EQ(inCartella, cartella);
    // The proposal drops the extension and also the dot inside the name: "Casa Rossi.v2.QVN" gives
    // "Casa Rossiv2.XML".
    EXPECT_EQ(proposto, QStringLiteral("Casa Rossiv2.XML"));

    // what is missing is listed and the window stays
    scelto = cartella + QStringLiteral("/Casa.XML");
    f.btnEsporta->click();
    // No clear() is needed before this count, since the cancelled export left no message.
    ASSERT_EQ(messaggi.texts().size(), 1);
    // The line breaks on both sides make sure that FOGLIO is a whole entry and the first of the
    // numbered list.
    EXPECT_TRUE(messaggi.texts()[0].contains(QStringLiteral("\n1. FOGLIO\n"))) << messaggi.texts()[0].toStdString();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(QFile::exists(scelto));

    f.cxPageControlVENET->setCurrentIndex(0);
    Digita(f, "FOGLIO", QStringLiteral("12"));
    Digita(f, "PARTICELLA", QStringLiteral("345"));
    // The point is taken as a thousands separator, so the file has 1234 as the house number.
    Digita(f, "CIVICO", QStringLiteral("1.234"));
    Digita(f, "PROPRIETACIVICO", QStringLiteral("3"));
    // The remaining values go straight into the window's table, since typing them is not what is
    // being checked here.
    progetto_certificato_prova::Imposta(f.contesto.DBISAMTableQUADROVENET,
                                        {{"ANNOCOSTRUZIONE", QStringLiteral("1978")}, {"RISCALDAMENTOANNO", QStringLiteral("2010")},
                                         {"ACSANNO", QStringLiteral("2011")}, {"FRANNO", QStringLiteral("2012")},
                                         {"FRTIPOLOGIA", QStringLiteral("0")}, {"DATAEMISSIONE", QDate(2014, 6, 30)}});
    messaggi.clear();
    f.btnEsporta->click();
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_EQ(messaggi.texts()[0], QStringLiteral("Esportazione completata, il file ") + scelto + QStringLiteral(" è stato creato."));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const xml::Document d = xml::Document::load(scelto);
    EXPECT_EQ(d.root().name(), QStringLiteral("certificato"));
    EXPECT_EQ(d.root().child(QStringLiteral("indirizzo_edificio")).child(QStringLiteral("civico")).text(), QStringLiteral("1234"));
    // The text is put in capitals only in the file; the record still holds "Pietra", as the
    // reopening shows.
    EXPECT_EQ(d.root().child(QStringLiteral("edificio")).child(QStringLiteral("altra_tipologia")).text(), QStringLiteral("PIETRA"));
    // The certifier's kind is written as a code: the choice with id 4 becomes "os".
    EXPECT_EQ(d.root().child(QStringLiteral("certificatore")).child(QStringLiteral("tipo")).text(), QStringLiteral("os"));

    // the next opening keeps every value typed
    f.show();
    // Showing the window again finds the existing record and does not append a second one.
    EXPECT_EQ(Record(), 1);
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("FOGLIO")).asInteger(), 12);
    EXPECT_EQ(Campo(f, "ALTRATIPOLOGIACOSTRUTTIVA"), QStringLiteral("Pietra"));
    EXPECT_TRUE(f.cxDBALTRATIPOLOGIACOSTRUTTIVA->isEnabled());
    EXPECT_TRUE(f.cxRadioButtonSOCIETA->button(4)->isChecked());
    f.close();
}

TEST_F(EsportaVENETFormTest, ANonResidentialBuildingShowsTheLightingPanelsAndTheCommandOpensTheWindow)
{
    Zona("E2");
    // The registry of commands is shared, so it is reset first: the command found below can then
    // only come from UsaFinestreRegionali().
    RipristinaUscitePratica();
    UsaFinestreRegionali();
    ASSERT_TRUE(UsciteRegistrate().ApriEsportaVENET);
    bool visti = false;
    // The handler has to be in place before the command runs, because it is what closes the
    // window. It notes the panels first, while the window is still there.
    QuandoAppare<TEsportaVENETForm>([&](TEsportaVENETForm &f) {
        visti = !f.PanelILLUMINAZIONE->isHidden() && !f.PanelILLUMINAZIONEIMPIANTO->isHidden();
        f.ButtonCHIUDI->click();
    });
    UsciteRegistrate().ApriEsportaVENET(*pratica, nullptr);
    // Puts the shared registry back, so that later tests do not find the regional windows
    // registered.
    RipristinaUscitePratica();
    EXPECT_TRUE(visti);
    // The record is appended on opening, so it is there even though the window was closed with
    // nothing typed or exported.
    EXPECT_EQ(Record(), 1);
}

} // namespace
