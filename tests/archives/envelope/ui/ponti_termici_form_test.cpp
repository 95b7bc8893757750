// The thermal-bridge archive and its wizard over temporary shared archives and a new project:
// the abacus, the personal archive, custom bridges of the project and the wizard in the
// project and for an editor's list.

#include "ui_prova.h"

#include "archives/envelope/structures/ponti_termici_archivio.h"
#include "archives/envelope/common/tabella_lavoro.h"
#include "archives/envelope/ui/comandi_tabelle.h"
#include "archives/envelope/ui/tabella_ponti_termici_form.h"
#include "archives/envelope/ui/wizard_pt_form.h"
#include "archives/envelope/structures/wizard_ponte_termico.h"
#include "platform/db/database.h"
#include "platform/ui/db_image.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "project/document/documento.h"
#include "project/items/nuove_voci.h"
#include "project/document/pratica.h"
#include "support/righe_prova.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// A drawing of a wall corner with its insulation, as the abacus pictures show bridges.
QByteArray DisegnoPonteProva()
{
    QImage img(360, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    // Grey is the wall, an L made of two rectangles; yellow is the insulation along its outer
    // sides; the dashed red circle is centred on the inner corner, (120, 180), where the
    // rectangles meet.
    p.setBrush(QColor(0xa0, 0xa0, 0xa0));
    p.drawRect(40, 40, 80, 220);
    p.drawRect(120, 180, 200, 80);
    p.setBrush(QColor(0xf4, 0xe0, 0x4d));
    p.drawRect(20, 20, 20, 260);
    p.drawRect(40, 20, 280, 20);
    p.setPen(QPen(Qt::red, 3, Qt::DashLine));
    p.drawEllipse(QPoint(120, 180), 40, 40);
    // The painter is ended before the image is saved, so that drawing on it is finished and the
    // image is free to be read.
    p.end();
    QByteArray dati;
    // The buffer writes straight into dati. If the JPG could not be written, dati would stay empty
    // and the abacus test would find no drawing.
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG");
    return dati;
}

// Fixture for the thermal-bridge archive: shared archives with a system branch and a personal one,
// and a new project with one zone and one room. The tests arm QuandoModale with what to do in the
// dialog, then make the call that opens it and blocks, and finally read the project's tables with
// Colonna and Numeri. The wizard's fixture below is built on this one.
class PontiTermiciFormTest : public ArchiviUiProva {
protected:
    void SetUp() override
    {
        ArchiviUiProva::SetUp();
        // the abacus: a bridge with a fixed value and a formula bridge; the personal archive
        const qint64 abaco = Ponte({{"TIPO", 0}, {"DESCRIZIONEBREVE", "Abaco"}, {"PTDISISTEMA", true}});
        angolo = Ponte({{"PADRE", abaco}, {"TIPO", 1}, {"CODICE", "PTR.001"}, {"DESCRIZIONEBREVE", "Angolo tra pareti"},
                        {"DESCRIZIONEESTESA", "Angolo sporgente tra due pareti con isolamento esterno"},
                        {"COEFFICIENTELINEICO", 0.1}, {"PTDISISTEMA", true}, {"DISEGNO", DisegnoPonteProva()}});
        // This bridge has no fixed coefficient: its value comes from FORMULAPT, written with
        // decimal commas. The limits put the variable between its bounds, so "100<VAR1>2000" means
        // from 100 to 2000. PTVALIDO starts false because no values have been entered yet.
        pilastro = Ponte({{"PADRE", abaco}, {"TIPO", 1}, {"CODICE", "PTR.101"}, {"DESCRIZIONEBREVE", "Pilastro in parete"},
                          {"DESCRIZIONEESTESA", "Pilastro d'angolo non isolato"}, {"PTDISISTEMA", true},
                          {"DISEGNO", DisegnoPonteProva()},
                          {"FORMULAPT", "VAR1*0,0001+VAR2"}, {"FORMULAPTDESC", "Ψ = 0,0001·L + s"},
                          {"VALIDITAPTDESC", "100 <= L <= 2000; 0,1 <= s <= 0,5"}, {"DESCPTVAR1", "Larghezza"},
                          {"DESCPTVAR2", "Spessore"}, {"UMPTVAR1", "mm"}, {"UMPTVAR2", "m"},
                          {"VALIDITAPT1", "100<VAR1>2000"}, {"VALIDITAPT2", "0,1<VAR2>0,5"}, {"PTVALIDO", false}});
        // The personal branch. PTR.300 is written before PTR.305, the order on which the test that
        // ticks them the other way round relies.
        const qint64 miei = Ponte({{"TIPO", 0}, {"DESCRIZIONEBREVE", "Miei"}, {"PTDISISTEMA", false}});
        Ponte({{"PADRE", miei}, {"TIPO", 1}, {"CODICE", "PTR.300"}, {"DESCRIZIONEBREVE", "Balcone"},
               {"COEFFICIENTELINEICO", 0.5}, {"PTDISISTEMA", false}, {"PTPERSONALE", true}});
        Ponte({{"PADRE", miei}, {"TIPO", 1}, {"CODICE", "PTR.305"}, {"DESCRIZIONEBREVE", "Soglia"},
               {"COEFFICIENTELINEICO", 0.25}, {"PTDISISTEMA", false}, {"PTPERSONALE", true}});

        ApriPraticaDiProva(QStringLiteral("PontiTermiciTest"));
        db::Table &edificio = pratica->DBISAMTableEDIFICIO;
        edificio.first();
        AppendiZonaProgetto(*pratica, QStringLiteral("Zona"), false);
        zona = edificio.field(QStringLiteral("IDUNICO")).asInteger();
        // The room that elements added through the dialog are expected to name in IDVANO.
        vano = AppendiNuovoVano(*pratica, QStringLiteral("Soggiorno"));
        // A fatal failure in SetUp keeps the test body from running, so no dialog is opened on a
        // project without a room.
        ASSERT_GT(vano, 0);
    }

    // Adds a bridge to the shared archives, not to the project, and returns its key, which serves
    // as PADRE for the rows beneath a category.
    qint64 Ponte(ValoriProva valori) { return AggiungiRigaProva(archivi, QStringLiteral("PONTITERMICI"), valori); }
    db::DatabasePtr Lavoro() const { return db::Database::openFolder(pratica->cArchivioPath); }
    // The project's rows of a table, a field of each.
    QStringList Colonna(const char *tabella, const char *campo) const
    {
        // A table object of its own: going through its rows does not move the current row of the
        // document's tables, on which the dialogs work.
        db::Table t(Lavoro(), QLatin1String(tabella));
        t.open();
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.field(QLatin1String(campo)).asString();
        return out;
    }
    // As Colonna, but for numbers. A Boolean field can be read this way too, true giving 1.
    QList<double> Numeri(const char *tabella, const char *campo) const
    {
        db::Table t(Lavoro(), QLatin1String(tabella));
        t.open();
        QList<double> out;
        for (t.first(); !t.eof(); t.next())
            out << t.field(QLatin1String(campo)).asDouble();
        return out;
    }
    // Types as a user would, with key events: the old text is selected so that the new one
    // replaces it, and Tab leaves the field, which is when the entry is taken. The window has to
    // be active for the focus to arrive, hence the calls to Attiva before it.
    static void Digita(QWidget *e, const QString &testo)
    {
        e->setFocus();
        if (auto *l = qobject_cast<QLineEdit *>(e))
            l->selectAll();
        QTest::keyClicks(e, testo);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    // In the archive dialog the wizard opens: the bridge of that code, then "Seleziona".
    static void ScegliNellArchivio(const QString &codice)
    {
        // Only arms the handler; the choice is made later, when the wizard opens the archive. The
        // code is captured by value because this function has returned by then.
        QuandoModale<TTabellaPontiTermiciForm>([codice](TTabellaPontiTermiciForm &a) {
            EXPECT_EQ(a.ButtonAPPENDI->text(), QStringLiteral("Seleziona"));
            ASSERT_TRUE(a.DBISAMTablePONTITERMICI.locate(QStringLiteral("CODICE"), codice));
            QTest::mouseClick(a.ButtonAPPENDI, Qt::LeftButton);
        });
    }

    qint64 angolo = 0, pilastro = 0, zona = 0, vano = 0;
};

TEST_F(PontiTermiciFormTest, TheAbacusShowsSystemBridgesWithTheirDrawingAndLegend)
{
    // Set when the dialog's handler has run. Without it, a command that opened nothing would skip
    // every check in the handler and still pass.
    bool visto = false;
    QuandoModale<TTabellaPontiTermiciForm>(
        [this](TTabellaPontiTermiciForm &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Tabella ponti termici - Abaco CENED+"));
            EXPECT_FALSE(f.ButtonOPERAZIONI->isVisible()) << "no tree verbs on the abacus";
            EXPECT_FALSE(f.ButtonAPPENDI->isVisible());
            db::Table &t = f.DBISAMTablePONTITERMICI;
            // The category and its two bridges; the three rows of the personal branch are filtered
            // out.
            EXPECT_EQ(t.recordCount(), 3) << "the personal bridges are not shown";
            // Moving the table is enough to change what the panels show: a fixed-value bridge
            // brings up the legend and the coefficient, a formula bridge the formula panel.
            ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), angolo));
            EXPECT_TRUE(f.PanelLEGENDA->isVisible());
            EXPECT_TRUE(f.PanelTRASMITTANZA->isVisible());
            EXPECT_FALSE(f.PanelFORMULA->isVisible());
            EXPECT_FALSE(f.cxDBImageDISEGNO->image().isNull());
            // The picture is saved just when the environment names a folder for it; no check
            // depends on it.
            if (qEnvironmentVariableIsSet("QV_SCREENSHOT_DIR"))
                f.grab().save(qEnvironmentVariable("QV_SCREENSHOT_DIR") + QStringLiteral("/abaco.png"));
            ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), pilastro));
            EXPECT_FALSE(f.PanelLEGENDA->isVisible()) << "a formula bridge has no legend";
            EXPECT_FALSE(f.PanelTRASMITTANZA->isVisible());
            EXPECT_TRUE(f.PanelFORMULA->isVisible());
            EXPECT_EQ(f.cxDBTextEditFORMULAPTDESC->text(), QStringLiteral("Ψ = 0,0001·L + s"));
        },
        &visto);
    ASSERT_TRUE(ComandoTabellaInvolucro(QStringLiteral("btnTabellaPontiTermici")));
    EseguiComandoTabellaInvolucro(QStringLiteral("btnTabellaPontiTermici"), nullptr);
    EXPECT_TRUE(visto);
}

TEST_F(PontiTermiciFormTest, TwoPickedPersonalBridgesAnswerVeroAndTheirCodes)
{
    QuandoModale<TTabellaPontiTermiciForm>([](TTabellaPontiTermiciForm &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Tabella ponti termici - Personalizzati"));
        EXPECT_FALSE(f.ButtonAPPENDI->isEnabled()) << "nothing chosen yet";
        Attiva(f);
        // Ticked in the reverse of their order in the table, so that the answer can show which of
        // the two orders it follows.
        for (const char *codice : {"PTR.305", "PTR.300"}) {
            ASSERT_TRUE(f.DBISAMTablePONTITERMICI.locate(QStringLiteral("CODICE"), QLatin1String(codice)));
            // The focus is set again for each row, because Space acts on the widget that has it.
            f.cxDBTreeListPONTITERMICI->setFocus();
            QTest::keyClick(f.cxDBTreeListPONTITERMICI, Qt::Key_Space);
        }
        EXPECT_EQ(f.nSelezionati, 2);
        QTest::mouseClick(f.ButtonAPPENDI, Qt::LeftButton);
    });
    const QString risposta = ApriTabellaPontiTermici(pratica.get(), true, true, false, nullptr, true);
    // The first line says that the call went through; the codes follow, one to a line.
    EXPECT_EQ(risposta, QStringLiteral("VERO\r\nPTR.300\r\nPTR.305")) << "in table order";
    EXPECT_EQ(Colonna("ELEMENTI", "CODICESTRUTTURA"), (QStringList{"PTR.300", "PTR.305"}));
    // The coefficient of each bridge is copied into its element, so the element has a value of its
    // own.
    EXPECT_EQ(Numeri("ELEMENTI", "TRASMITTANZALINEICA"), (QList<double>{0.5, 0.25}));
    EXPECT_EQ(Numeri("ELEMENTI", "IDVANO"), (QList<double>{double(vano), double(vano)}));
    EXPECT_EQ(Colonna("PONTITERMICI", "CODICE"), (QStringList{"PTR.300", "PTR.305"}));
    // The copies in the project have no parent: the category they hung from is a row of the
    // archives, and its key would mean nothing here.
    EXPECT_EQ(Numeri("PONTITERMICI", "PADRE"), (QList<double>{0, 0}));
}

TEST_F(PontiTermiciFormTest, AbandonedCustomEntryLeavesNothingAndAConfirmedOneBecomesAnElement)
{
    QuandoModale<TTabellaPontiTermiciForm>([](TTabellaPontiTermiciForm &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Ponte termico personalizzato"));
        EXPECT_EQ(f.ButtonCHIUDI->text(), QStringLiteral("Annulla"));
        // Numbering looks at the project's table, which is empty, so the first code is PTR.001
        // even though the archives hold a bridge with that code.
        EXPECT_EQ(f.cxDBTextEditCODICE->text(), QStringLiteral("PTR.001"));
        EXPECT_FALSE(f.PanelALBERO->isVisible());
        QTest::mouseClick(f.ButtonCHIUDI, Qt::LeftButton);
    });
    // The answer is VERO after Annulla as well, so it cannot tell a cancelled entry from a
    // confirmed one; the tables checked next do.
    EXPECT_EQ(ApriTabellaPontiTermici(pratica.get(), true, false, false, nullptr, true), QStringLiteral("VERO"));
    EXPECT_TRUE(Colonna("PONTITERMICI", "CODICE").isEmpty()) << "the record the opening appended is gone";
    EXPECT_TRUE(Colonna("ELEMENTI", "CODICESTRUTTURA").isEmpty());

    QuandoModale<TTabellaPontiTermiciForm>([this](TTabellaPontiTermiciForm &f) {
        Attiva(f);
        // The coefficient is still empty at this point, so the first click is refused with a
        // message and the same dialog can be completed and confirmed.
        QTest::mouseClick(f.ButtonAPPENDI, Qt::LeftButton);
        EXPECT_EQ(messaggi.texts(), QStringList{kTestoPonteSenzaTrasmittanza + u'.'});
        EXPECT_TRUE(f.isVisible()) << "without Ψ the dialog stays";
        Digita(f.cxDBTextEditCOEFFICIENTELINEICO, QStringLiteral("0,35"));
        QTest::mouseClick(f.ButtonAPPENDI, Qt::LeftButton);
    });
    EXPECT_EQ(ApriTabellaPontiTermici(pratica.get(), true, false, false, nullptr, true), QStringLiteral("VERO"));
    EXPECT_EQ(Colonna("PONTITERMICI", "CODICE"), QStringList{"PTR.001"});
    EXPECT_EQ(Colonna("ELEMENTI", "CODICESTRUTTURA"), QStringList{"PTR.001"});
    // The value typed as 0,35 reaches the element too, and the element is marked as using a
    // personal bridge.
    EXPECT_EQ(Numeri("ELEMENTI", "TRASMITTANZALINEICA"), QList<double>{0.35});
    EXPECT_EQ(Numeri("ELEMENTI", "PTPERSONALE"), QList<double>{1});
}

TEST_F(PontiTermiciFormTest, ACustomBridgeEnteredFromAnEditorStaysWhileTheEditorNamesIt)
{
    // A stand-alone list like the one a wall editor keeps, with the columns that describe a
    // bridge. It is declared before parete, which holds a bare pointer to its table and must not
    // outlive it.
    TabellaLavoro altre(QStringLiteral("ALTRESTRUTTURE"),
                        {db::fField(QStringLiteral("TIPO"), db::FieldType::SmallInt),
                         db::fField(QStringLiteral("CODICE"), db::FieldType::String, 100),
                         db::fField(QStringLiteral("TIPOLOGIA"), db::FieldType::String, 40),
                         db::fField(QStringLiteral("DESCRIZIONE"), db::FieldType::String, 200),
                         db::fField(QStringLiteral("TRASMITTANZALINEICA"), db::FieldType::BCD, 3),
                         db::fField(QStringLiteral("PTPERSONALE"), db::FieldType::Boolean)});
    EditorPontiTermici parete;
    parete.altreStrutture = &altre.tabella();
    QuandoModale<TTabellaPontiTermiciForm>([](TTabellaPontiTermiciForm &f) {
        Attiva(f);
        Digita(f.cxDBTextEditCOEFFICIENTELINEICO, QStringLiteral("0,2"));
        QTest::mouseClick(f.ButtonAPPENDI, Qt::LeftButton);
    });
    ApriTabellaPontiTermici(pratica.get(), true, false, false, &parete, true);
    // No element uses the new bridge yet, since the editor has not been saved. The row in the
    // editor's list is what keeps the record from being removed as unused.
    EXPECT_EQ(Colonna("PONTITERMICI", "CODICE"), QStringList{"PTR.001"}) << "the editor's row names it";
    EXPECT_TRUE(Colonna("ELEMENTI", "CODICESTRUTTURA").isEmpty());
    db::Table &riga = altre.tabella();
    riga.first();
    EXPECT_EQ(riga.field(QStringLiteral("CODICE")).asString(), QStringLiteral("PTR.001"));
    EXPECT_EQ(riga.field(QStringLiteral("TIPOLOGIA")).asString(), QStringLiteral("Ponte termico"));
    EXPECT_DOUBLE_EQ(riga.field(QStringLiteral("TRASMITTANZALINEICA")).asDouble(), 0.2);
}

TEST_F(PontiTermiciFormTest, ChangingACustomBridgeUpdatesEveryElementUsingIt)
{
    db::DatabasePtr lavoro = Lavoro();
    AggiungiRigaProva(lavoro, QStringLiteral("PONTITERMICI"),
                      {{"TIPO", 1}, {"CODICE", "PTR.001"}, {"DESCRIZIONEBREVE", "Soglia"}, {"COEFFICIENTELINEICO", 0.3},
                       {"PTPERSONALE", true}});
    // Two elements share the bridge, and just one of them can be the current row when the dialog
    // opens; the other shows that the change reaches beyond it.
    for (int i = 0; i < 2; ++i)
        AggiungiRigaProva(lavoro, QStringLiteral("ELEMENTI"),
                          {{"IDVANO", vano}, {"TIPO", 6}, {"CODICESTRUTTURA", "PTR.001"}, {"TRASMITTANZALINEICA", 0.3},
                           {"PTPERSONALE", true}});
    // The rows were written through another table object, so the document's table is refreshed to
    // see them, then placed on an element whose bridge is to be changed.
    pratica->DBISAMTableELEMENTI.refresh();
    pratica->DBISAMTableELEMENTI.first();
    QuandoModale<TTabellaPontiTermiciForm>([](TTabellaPontiTermiciForm &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Ponte termico personalizzato"));
        EXPECT_EQ(f.cxDBTextEditCODICE->text(), QStringLiteral("PTR.001"));
        Attiva(f);
        Digita(f.cxDBTextEditCOEFFICIENTELINEICO, QStringLiteral("0,75"));
        // On an existing bridge this button closes and keeps the new value; on a new one, as in
        // the test of the abandoned entry, it is labelled Annulla and drops the record.
        QTest::mouseClick(f.ButtonCHIUDI, Qt::LeftButton);
    });
    // The first false asks for a change of the current element's bridge rather than for a new one.
    ApriTabellaPontiTermici(pratica.get(), false, false, false, nullptr, true);
    EXPECT_EQ(Numeri("ELEMENTI", "TRASMITTANZALINEICA"), (QList<double>{0.75, 0.75}));
    EXPECT_EQ(Colonna("PONTITERMICI", "CODICE"), QStringList{"PTR.001"}) << "a used bridge stays";
}

// Adds to the archive fixture the list of other structures that an editor would pass to the
// wizard. Tests that pass editor expect the result in that list; the one that passes no editor
// works on the project's elements.
class WizardPTTest : public PontiTermiciFormTest {
protected:
    void SetUp() override
    {
        PontiTermiciFormTest::SetUp();
        std::vector<db::FieldDef> campi = {
            db::fField(QStringLiteral("ORDINE"), db::FieldType::Integer),
            db::fField(QStringLiteral("IDUNICO"), db::FieldType::AutoInc),
            db::fField(QStringLiteral("TIPO"), db::FieldType::SmallInt),
            db::fField(QStringLiteral("CODICE"), db::FieldType::String, 100),
            db::fField(QStringLiteral("TIPOLOGIA"), db::FieldType::String, 40),
            db::fField(QStringLiteral("DESCRIZIONE"), db::FieldType::String, 200),
            db::fField(QStringLiteral("LUNGHEZZA"), db::FieldType::BCD, 2),
            db::fField(QStringLiteral("ESTERNO"), db::FieldType::Boolean),
            db::fField(QStringLiteral("TRASMITTANZA"), db::FieldType::BCD, 3),
            db::fField(QStringLiteral("TRASMITTANZALINEICA"), db::FieldType::BCD, 3),
            db::fField(QStringLiteral("FORMULAPTVAR1"), db::FieldType::BCD, 2),
            db::fField(QStringLiteral("FORMULAPTVAR2"), db::FieldType::BCD, 2),
            db::fField(QStringLiteral("FORMULAPTVAR3"), db::FieldType::BCD, 2),
            db::fField(QStringLiteral("PTVALIDO"), db::FieldType::Boolean),
            db::fField(QStringLiteral("PTPERSONALE"), db::FieldType::Boolean),
        };
        altre = std::make_unique<TabellaLavoro>(QStringLiteral("ALTRESTRUTTURE"), campi);
        // The editor just points to the table owned by altre, so the pointer is good until
        // TearDown resets it.
        editor.altreStrutture = &altre->tabella();
    }
    void TearDown() override
    {
        // The scratch list is released while the base fixture is still standing, the reverse of
        // the order in SetUp.
        altre.reset();
        PontiTermiciFormTest::TearDown();
    }
    // The wizard opens the archive at once: `azione` runs on the wizard once the choice made
    // there has come back (never blocking while the archive's own loop is still unwinding).
    static void QuandoPonteScelto(std::function<void(TWizardPTForm &)> azione, int tentativi = 400)
    {
        // Polls every 10 ms, at most for about 4 seconds with 400 retries. While the archive is in
        // front the cast gives null, and until the choice has come back the wizard's code is
        // empty; in both cases another timer is queued and control goes back to the event loop, so
        // the archive can close. The action is copied into each timer, since the caller's object
        // may be gone by then.
        QTimer::singleShot(10, [azione, tentativi] {
            auto *w = qobject_cast<TWizardPTForm *>(QApplication::activeModalWidget());
            if (!w || w->cxTextEditCODICE->text().isEmpty()) {
                if (tentativi > 0)
                    QuandoPonteScelto(azione, tentativi - 1);
                return;
            }
            azione(*w);
            // A wizard left open by the action is closed here, otherwise the blocked call in the
            // test would not return.
            if (w->isVisible())
                w->reject();
        });
    }
    std::unique_ptr<TabellaLavoro> altre;
    EditorPontiTermici editor;
};

TEST_F(WizardPTTest, ABridgeForAnEditorIsComputedFromTheNumbersOfItsVariables)
{
    // Two handlers are armed before the single call below: this one answers the archive that the
    // wizard opens first, the next waits for the wizard itself.
    ScegliNellArchivio(QStringLiteral("PTR.101"));
    QuandoPonteScelto([this](TWizardPTForm &w) {
        Attiva(w);
        EXPECT_EQ(w.cxTextEditCODICE->text(), QStringLiteral("PTR.101"));
        EXPECT_EQ(w.cxButtonEditDESCRIZIONE->text(), QStringLiteral("Pilastro in parete"));
        EXPECT_TRUE(w.PanelDATIPT->isVisible());
        EXPECT_TRUE(w.cxDBButtonEditVAR[0]->isEnabled());
        EXPECT_FALSE(w.cxDBButtonEditVAR[2]->isEnabled()) << "the formula has two variables";
        // The wizard shows the archive's "Larghezza" as a label, with a leading space and a colon.
        EXPECT_EQ(w.cxDBTextEditDESCVAR[0]->text(), QStringLiteral(" Larghezza:"));

        // With no variables entered the linear coefficient is still zero, which OK refuses.
        QTest::mouseClick(w.ButtonOK, Qt::LeftButton);
        EXPECT_EQ(messaggi.texts(), QStringList{kTestoPsiZero + u'.'}) << "OK before any variable";
        EXPECT_TRUE(w.isVisible());

        // 1200 shows as "1.200,00": the formula must see the number, not that text
        Digita(w.cxDBButtonEditVAR[0], QStringLiteral("1200"));
        Digita(w.cxDBButtonEditVAR[1], QStringLiteral("0,3"));
        Digita(w.cxDBTextEditLUNGHEZZAPONTE, QStringLiteral("2,5"));
        // 1200 · 0.0001 + 0.3 = 0.42; the length of 2.5 typed last has no part in it.
        EXPECT_NEAR(w.RigaPonte().field(QStringLiteral("TRASMITTANZALINEICA")).asDouble(), 1200 * 0.0001 + 0.3, 1e-9);
        EXPECT_TRUE(w.RigaPonte().field(QStringLiteral("PTVALIDO")).asBool());
        if (qEnvironmentVariableIsSet("QV_SCREENSHOT_DIR"))
            w.grab().save(qEnvironmentVariable("QV_SCREENSHOT_DIR") + QStringLiteral("/wizard.png"));

        // Drops the message of the refused OK, so that the next comparison sees just the one about
        // the range.
        messaggi.clear();
        // 3000 lies above the limit of 2000. Had it been computed, the result would be 3000 ·
        // 0.0001 + 0.3 = 0.6 instead of the 0.42 expected below.
        Digita(w.cxDBButtonEditVAR[0], QStringLiteral("3000"));
        EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Valore 3.000,00 fuori dal limite [100<=Larghezza<=2000].")});
        EXPECT_NEAR(w.RigaPonte().field(QStringLiteral("TRASMITTANZALINEICA")).asDouble(), 0.42, 1e-9)
            << "the last valid value stays";
        EXPECT_FALSE(w.RigaPonte().field(QStringLiteral("PTVALIDO")).asBool());
        // OK goes through this time: a value out of range is recorded in PTVALIDO, not refused,
        // and the coefficient is no longer zero.
        QTest::mouseClick(w.ButtonOK, Qt::LeftButton);
    });
    EXPECT_EQ(ApriWizardPT(pratica.get(), &editor, false), QStringLiteral("VERO"));
    db::Table &r = altre->tabella();
    // The archive's choice and the wizard's figures end up in the same row of the list.
    ASSERT_EQ(r.recordCount(), 1);
    r.first();
    EXPECT_EQ(r.field(QStringLiteral("TIPO")).asInteger(), 6);
    EXPECT_EQ(r.field(QStringLiteral("CODICE")).asString(), QStringLiteral("PTR.101"));
    EXPECT_EQ(r.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Pilastro in parete"));
    EXPECT_EQ(r.field(QStringLiteral("TIPOLOGIA")).asString(), QStringLiteral("Ponte termico"));
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("TRASMITTANZALINEICA")).asDouble(), 0.42);
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("LUNGHEZZA")).asDouble(), 2.5);
    // The row keeps the 3000 that was typed next to the 0.42 computed from 1200, so the two do not
    // match; PTVALIDO false is the sign of it.
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("FORMULAPTVAR1")).asDouble(), 3000);
    EXPECT_FALSE(r.field(QStringLiteral("PTVALIDO")).asBool()) << "its values were last outside their range";
    EXPECT_FALSE(db::Database::memory()->tableExists(QStringLiteral("WIZARDPT"))) << "the scratch table goes with the wizard";
}

TEST_F(WizardPTTest, AChangedZoneBridgeRowKeepsItsCodeAndTakesTheArchiveDescription)
{
    // For an unheated zone the figure is looked for in TRASMITTANZA, where the row below has its
    // 0.42, and not in TRASMITTANZALINEICA.
    editor.zonaNonRiscaldata = true;
    db::Table &r = altre->tabella();
    AggiungiRigaProva(r, {{"ORDINE", 9}, {"TIPO", 6}, {"CODICE", "PTR.101"}, {"DESCRIZIONE", "vecchia"}, {"LUNGHEZZA", 2},
                          {"FORMULAPTVAR1", 1200}, {"FORMULAPTVAR2", 0.3}, {"TRASMITTANZA", 0.42}, {"ESTERNO", true}});
    AggiungiRigaProva(r, {{"ORDINE", 1}, {"TIPO", 3}, {"CODICE", "STR.001"}});
    // Adding the second row moved the table off the bridge, and the wizard changes the current
    // row, so the bridge is located again before the call.
    ASSERT_TRUE(r.locate(QStringLiteral("CODICE"), QStringLiteral("PTR.101")));
    const qint64 id = r.field(QStringLiteral("IDUNICO")).asInteger();
    // The plain handler is enough here: in change mode the wizard does not open the archive first,
    // so there is nothing to wait for.
    QuandoModale<TWizardPTForm>([](TWizardPTForm &w) {
        Attiva(w);
        EXPECT_FALSE(w.PulsanteDESCRIZIONE->isVisible()) << "change mode: the choice cannot change";
        EXPECT_EQ(w.cxTextEditCODICE->text(), QStringLiteral("PTR.101"));
        EXPECT_EQ(w.cxDBButtonEditVAR[0]->text(), QStringLiteral("1.200,00"));
        Digita(w.cxDBTextEditLUNGHEZZAPONTE, QStringLiteral("3"));
        QTest::mouseClick(w.ButtonOK, Qt::LeftButton);
    });
    EXPECT_EQ(ApriWizardPT(pratica.get(), &editor, true), QStringLiteral("VERO"));
    EXPECT_EQ(r.recordCount(), 2) << "changed, not appended";
    // Found again by key, because the change rewrites ORDINE and the current row need not be this
    // one.
    ASSERT_TRUE(r.locate(QStringLiteral("IDUNICO"), id));
    EXPECT_EQ(r.field(QStringLiteral("CODICE")).asString(), QStringLiteral("PTR.101"));
    EXPECT_EQ(r.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Pilastro in parete"));
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("LUNGHEZZA")).asDouble(), 3);
    // The variables are untouched, so the figure is the same as before: 1200 · 0.0001 + 0.3 =
    // 0.42.
    EXPECT_DOUBLE_EQ(r.field(QStringLiteral("TRASMITTANZA")).asDouble(), 0.42);
    EXPECT_TRUE(r.field(QStringLiteral("PTVALIDO")).asBool()) << "its values lie in their ranges";
    // ORDINE was 9 before the change; it now equals the row's IDUNICO.
    EXPECT_EQ(r.field(QStringLiteral("ORDINE")).asInteger(), id) << "placed by its own key";
}

TEST_F(WizardPTTest, CancellingANewBridgeInTheProjectRemovesTheElementTheArchiveAdded)
{
    ScegliNellArchivio(QStringLiteral("PTR.101"));
    QuandoPonteScelto([this](TWizardPTForm &w) {
        EXPECT_EQ(w.cxTextEditCODICE->text(), QStringLiteral("PTR.101"));
        // By the time the wizard can be used, the element and the project's copy of the bridge are
        // already stored, so cancelling has to undo work done rather than just stop.
        EXPECT_EQ(Colonna("ELEMENTI", "CODICESTRUTTURA"), QStringList{"PTR.101"}) << "the archive added it";
        EXPECT_EQ(Colonna("ELEMENTI", "DESCPTVAR1"), QStringList{" Larghezza:"});
        EXPECT_EQ(Colonna("PONTITERMICI", "CODICE"), QStringList{"PTR.101"});
        QTest::mouseClick(w.ButtonANNULLA, Qt::LeftButton);
    });
    // A cancelled wizard answers an empty string, unlike the archive dialog, which answers VERO
    // even then.
    EXPECT_EQ(ApriWizardPT(pratica.get(), nullptr, false), QString());
    EXPECT_TRUE(Colonna("ELEMENTI", "CODICESTRUTTURA").isEmpty());
    EXPECT_TRUE(Colonna("PONTITERMICI", "CODICE").isEmpty()) << "its copy went with its only element";
}

} // namespace
