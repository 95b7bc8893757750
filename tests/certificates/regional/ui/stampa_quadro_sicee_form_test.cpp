// The Piemonte summary window offscreen: the record it appends and fetches at every opening,
// the caption and units of the destination, "Preleva dati", the export from its button and the
// memo editors.

#include "certificates/regional/ui/stampa_quadro_sicee_form.h"

#include "certificates/regional/sicee_fixture.h"
#include "common/recorded_messages.h"
#include "common/ui/testo_descrizione.h"
#include "platform/ui/db_line_edit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The project fetch is replaced by a stub that writes the destination and a volume of 500 and
// counts its calls. The tests steer it through the fields below and can tell a fetched field from
// one the fetch never touches.
class StampaQuadroSiceeFormTest : public SiceeTest {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_regional_ui_tests"); }

    void SetUp() override
    {
        SiceeTest::SetUp();
        // the window works on its own context, on a project that has no record yet
        db::Table &q = Quadro();
        while (!q.isEmpty()) {
            q.first();
            q.remove();
        }
        sicee.reset();
        // the fetch of the project as far as these tests need it: the destination and a volume
        TStampaQuadroSICEEForm::ImpostaPrelievoSICEE([this](ContestoSICEE &c) {
            // The count separates a fetch that ran from one that was refused.
            ++prelievi;
            // `destinazione` is read at each call, so a test can change it between two fetches.
            progetto_certificato_prova::Imposta(c.DBISAMTableQUADROSICEE,
                                                {{"DESTINAZIONEUSO", destinazione}, {"VOLUMELORDO", 500.0}});
            c.lErroreCalcolo = erroreCalcolo;
        });
    }
    void TearDown() override
    {
        // The hooks are static and so shared by all windows; they hold references to this fixture
        // and to locals of a test, and must be emptied before those are gone.
        TStampaQuadroSICEEForm::ImpostaPrelievoSICEE({});
        TStampaQuadroSICEEForm::ImpostaSceltaFileSICEE({});
        SiceeTest::TearDown();
    }
    int Record()
    {
        db::Table q(Lavoro(), QStringLiteral("QUADROSICEE"));
        q.open();
        return q.recordCount();
    }
    // Types as a user would, so the text passes through the editor's own conversion. A failed
    // ASSERT_NE leaves only this helper, not the test that called it.
    static void Digita(TStampaQuadroSICEEForm &f, const char *campo, const QString &testo)
    {
        auto *e = f.findChild<ui::DbLineEdit *>(QStringLiteral("cxDB") + QLatin1String(campo));
        ASSERT_NE(e, nullptr) << campo;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, testo);
        EXPECT_TRUE(e->commit()) << campo;
    }
    static QStringList Unita(const TStampaQuadroSICEEForm &f)
    {
        QStringList testi;
        for (const QLabel *l : f.EtichetteUnitaSpecifiche)
            testi << l->text();
        // Equal texts collapse into one, so a list with a single entry means that all the labels
        // agree; mixed units would give two.
        testi.removeDuplicates();
        return testi;
    }

    // Has to be set before show() or the "Preleva dati" click that should pick it up.
    QString destinazione = QStringLiteral("E1 (2)");
    bool erroreCalcolo = false;
    int prelievi = 0;
};

// Shows the same window twice. The second opening fetches again over the typed volume but adds no
// record, and the stamp number stays because the fetch does not write it.
TEST_F(StampaQuadroSiceeFormTest, OpeningAppendsTheRecordFetchesItAndKeepsWhatTheFetchDoesNotWrite)
{
    ASSERT_EQ(Record(), 0);
    TStampaQuadroSICEEForm f(*pratica);
    {
        RecordedMessages messaggi;
        f.show();
        EXPECT_TRUE(messaggi.messages().empty());
    }
    EXPECT_EQ(Record(), 1);
    EXPECT_EQ(prelievi, 1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Edifici residenziali"));
    ASSERT_EQ(f.cxPageControlSICEE->count(), 6);
    EXPECT_EQ(f.cxPageControlSICEE->tabText(5), QStringLiteral("Dichiarazioni"));
    EXPECT_EQ(f.PagineInterne.size(), 5);
    EXPECT_EQ(f.EtichetteUnitaSpecifiche.size(), 13);
    EXPECT_EQ(Unita(f), QStringList{QStringLiteral("kWh/m²")});

    // a fetched volume typed over comes back from the project; a plant stamp number stays
    f.cxPageControlSICEE->setCurrentIndex(3);
    // Both sets of pages leave their first page here, so the zeros checked after reopening show
    // that the window goes back to the start.
    f.PagineInterne[0]->setCurrentIndex(2);
    // The decimal comma is read as such: "123,5" must reach the field as 123.5.
    Digita(f, "VOLUMELORDO", QStringLiteral("123,5"));
    Digita(f, "NUMEROBOLLINO", QStringLiteral("TO-77"));
    EXPECT_DOUBLE_EQ(f.contesto.Campo(QStringLiteral("VOLUMELORDO")).asDouble(), 123.5);
    f.ButtonCHIUDI->click();
    EXPECT_FALSE(f.isVisible());
    f.show();
    EXPECT_EQ(Record(), 1);
    EXPECT_DOUBLE_EQ(f.contesto.Campo(QStringLiteral("VOLUMELORDO")).asDouble(), 500.0);
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("NUMEROBOLLINO")).asString(), QStringLiteral("TO-77"));
    EXPECT_EQ(f.cxPageControlSICEE->currentIndex(), 0);
    EXPECT_EQ(f.PagineInterne[0]->currentIndex(), 0);
    f.close();

    // the record as the document keeps it
    db::Table q(Lavoro(), QStringLiteral("QUADROSICEE"));
    // Read through a separate table, so the value has to be stored and not merely held by the
    // window's context.
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("NUMEROBOLLINO")).asString(), QStringLiteral("TO-77"));
}

// E2 switches the specific units to cubic metres, except for the cooling label. The destination
// then changes in the project, and the units must follow it only after a confirmed fetch.
TEST_F(StampaQuadroSiceeFormTest, ANonResidentialDestinationGivesItsCaptionAndUnitsPerCubicMetre)
{
    destinazione = QStringLiteral("E2");
    TStampaQuadroSICEEForm f(*pratica);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Edifici non residenziali"));
    EXPECT_EQ(Unita(f), QStringList{QStringLiteral("kWh/m³")});
    EXPECT_EQ(f.LabelUnitaEPEINV->text(), QStringLiteral("kWh/m²"));  // cooling needs stay per m²

    // "Preleva dati" asks first, and the units follow the fetched destination
    destinazione = QStringLiteral("E1 (2)");
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::No);
        f.ButtonPRELEVADATI->click();
        ASSERT_EQ(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages().front().text,
                  QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"));
        EXPECT_EQ(messaggi.messages().front().focus, Button::No);
    }
    // After "No" the stub has not run again, and the units still belong to E2 although
    // `destinazione` already says otherwise.
    EXPECT_EQ(prelievi, 1);
    EXPECT_EQ(Unita(f), QStringList{QStringLiteral("kWh/m³")});
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::Yes);
        f.ButtonPRELEVADATI->click();
    }
    EXPECT_EQ(prelievi, 2);
    EXPECT_EQ(Unita(f), QStringList{QStringLiteral("kWh/m²")});
    f.close();
}

// The stub raises the context's error flag; opening must turn it into exactly one message and
// still show the window.
TEST_F(StampaQuadroSiceeFormTest, AFetchThatCannotComputeTheTheoreticalIndexIsToldOnOpening)
{
    erroreCalcolo = true;
    TStampaQuadroSICEEForm f(*pratica);
    RecordedMessages messaggi;
    f.show();
    EXPECT_EQ(messaggi.texts(),
              QStringList{QStringLiteral("Impossibile completare il calcolo. Sono stati riscontrati uno o più dati mancanti; "
                                         "per maggior informazioni relative a questo problema visualizzare la pagina "
                                         "\"Rendimenti, fabbisogni ed EPi\".")});
    EXPECT_TRUE(f.isVisible());
    f.close();
}

// Runs the export three times on one window: file choice cancelled, sheet incomplete, sheet
// complete. The first and last close the window, the second keeps it open so the data can be
// filled in.
TEST_F(StampaQuadroSiceeFormTest, ExportProposesTheDocumentsNameAndClosesWhenWrittenOrCancelled)
{
    os::ProgramSettings s = os::programSettings();
    s.DataPath = dir.filePath(QStringLiteral("Pratiche"));
    os::setProgramSettings(s);
    QDir().mkpath(s.DataPath);
    // The project lies in another folder on purpose: the proposal takes only its base name, giving
    // Villa.XML, and the folder comes from DataPath.
    pratica->cNomeFileQuovara = dir.filePath(QStringLiteral("altrove/Villa.QVN"));
    // `scelto` starts empty, which stands for a cancelled choice; the callback reads it by
    // reference, so setting it later makes the same hook choose a file.
    QString inCartella, proposto, scelto;
    TStampaQuadroSICEEForm::ImpostaSceltaFileSICEE([&](const QString &c, const QString &p) {
        inCartella = c;
        proposto = p;
        return scelto;
    });
    const QString file = s.DataPath + QStringLiteral("/Villa.XML");

    TStampaQuadroSICEEForm f(*pratica);
    f.show();
    {
        RecordedMessages messaggi;
        f.btnEsportaXML->click();  // cancelled: nothing written, and the window closes
        EXPECT_TRUE(messaggi.messages().empty());
    }
    EXPECT_EQ(inCartella, s.DataPath);
    EXPECT_EQ(proposto, QStringLiteral("Villa.XML"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(QFile::exists(file));

    scelto = file;
    f.show();
    {
        RecordedMessages messaggi;
        f.btnEsportaXML->click();  // the sheet is far from complete: the report, and the window stays
        // One report for the whole sheet, not one message for each missing value.
        EXPECT_EQ(messaggi.texts(RecordedMessage::Kind::Error).size(), 1);
    }
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(QFile::exists(file));

    // Filled in after the opening, whose fetch writes to this same record, and through the context
    // of the window still open.
    CompletaQuadro(f.contesto.DBISAMTableQUADROSICEE);
    {
        RecordedMessages messaggi;
        f.btnEsportaXML->click();
        EXPECT_EQ(messaggi.texts(RecordedMessage::Kind::Information).size(), 1);
    }
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(QFile::exists(file));
}

// A callback stands in for the text editor: it notes the title and returns either the prepared
// answer or, when that is null, the text it was given, as a cancelled editor would.
TEST_F(StampaQuadroSiceeFormTest, TheMemoEditorsOpenWithTheTitleOfTheirTagAndPostTheText)
{
    QString titolo;
    QString risposta = QStringLiteral("Edificio vincolato");
    const EditorDescrizione precedente =
        RegistraEditorDescrizione([&](const QString &t, const QString &testo, bool editabile, int archivio, const QString &) {
            titolo = t;
            EXPECT_TRUE(editabile);
            EXPECT_EQ(archivio, kSenzaArchivio);
            // isNull, not isEmpty, so that a deliberately empty text would still count as an
            // answer.
            return risposta.isNull() ? testo : risposta;
        });
    TStampaQuadroSICEEForm f(*pratica);
    f.show();
    ASSERT_EQ(f.EditorMemo.size(), 5);
    ui::DbLineEdit *perche = f.EditorMemo[3];
    ASSERT_NE(perche, nullptr);
    // Pins the position: index 3 must be the editor of PERCHENO, or the title and field checks
    // below would be about another memo.
    EXPECT_EQ(perche->link().fieldName(), QStringLiteral("PERCHENO"));
    emit perche->buttonClicked(0);
    EXPECT_EQ(titolo, QStringLiteral(" Normative energetiche vigenti - Motivi del mancato rispetto"));
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("PERCHENO")).asString(), QStringLiteral("Edificio vincolato"));
    // The text must be posted at once, not left in an open edit.
    EXPECT_FALSE(f.contesto.DBISAMTableQUADROSICEE.editing());
    EXPECT_EQ(perche->text(), QStringLiteral("Edificio vincolato"));

    risposta = QString();  // cancelled: the text stays
    // A second editor shows that the title follows the button pressed, and its empty field that
    // cancelling writes nothing.
    emit f.EditorMemo[0]->buttonClicked(0);
    EXPECT_EQ(titolo, QStringLiteral(" Dati Catastali - Note"));
    EXPECT_EQ(f.contesto.Campo(QStringLiteral("NOTE")).asString(), QString());
    f.close();
    // The callback refers to locals of this test, so the earlier editor goes back before they end.
    RegistraEditorDescrizione(precedente);
}

} // namespace
