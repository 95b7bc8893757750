// The Emilia-Romagna (SACE) window offscreen: the record it appends and fills at every opening,
// the choices it keeps, the lists and enabling rules, the grids kept in the record and their
// commands, and "Preleva dati".

#include "certificates/regional/ui/stampa_quadro_sace_form.h"

#include "certificates/regional/emilia_romagna/griglia_sace.h"
#include "certificates/regional/sace_fixture.h"
#include "common/recorded_messages.h"
#include "common/ui/testo_descrizione.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Every test starts from a project with one zone and no QUADROSACE row, so the first window a test
// opens has to create the record itself. Campo and Imposta work through the context of an open
// window, while Record and Memo open the table afresh and so see what the project has stored.
class StampaQuadroSACEFormTest : public SaceTest {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_regional_ui_tests"); }

    void SetUp() override
    {
        // The base set-up has to run first because `sace`, used just below, comes from it.
        SaceTest::SetUp();
        // the window works on its own context, on a project that has no record yet
        db::Table &q = sace->Record;
        // Removing the first row until none is left avoids stepping through a table that shrinks
        // under the cursor.
        while (!q.isEmpty()) {
            q.first();
            q.remove();
        }
        // From here on `sace` is empty, so the tests of this class must reach the record through a
        // window or a table of their own.
        sace.reset();
        // 80.0 is the surface the first test expects back in SUPERFICIEUTILE after typing over it.
        zona = ZonaSACE({{"SUPERFICIENETTA", 80.0}, {"CATEGORIAZONA", QStringLiteral("E1 (1)")}});
    }
    // A window on the zone; the energy summary is the tests' own rows.
    std::unique_ptr<TStampaQuadroSACEForm> Finestra()
    {
        auto f = std::make_unique<TStampaQuadroSACEForm>(*pratica, zona);
        // Replaced before the window is shown, so that the empty callback is already in place when
        // the opening gathers the project's values.
        f->contesto.RiepilogaBilancio = [] {};
        return f;
    }
    int Record()
    {
        // A table object of its own keeps the count independent of the cursor and edit state of an
        // open window.
        db::Table q(Lavoro(), QStringLiteral("QUADROSACE"));
        q.open();
        return q.recordCount();
    }
    QString Memo(const char *campo)
    {
        db::Table q(Lavoro(), QStringLiteral("QUADROSACE"));
        q.open();
        // Reads the first row, so a record must already exist; callers use it after a window has
        // been opened and closed.
        q.first();
        return q.field(QLatin1String(campo)).asString();
    }
    static void Imposta(TStampaQuadroSACEForm &f, ValoriProva valori)
    {
        // The qualification is needed: inside the class the plain name finds the member Imposta,
        // not the namespace function.
        progetto_certificato_prova::Imposta(f.contesto.DBISAMTableQUADROSACE, valori);
    }
    static db::Field Campo(TStampaQuadroSACEForm &f, const char *nome) { return f.contesto.Campo(QLatin1String(nome)); }
    static bool Abilitato(TStampaQuadroSACEForm &f, const char *campo)
    {
        // A field without an editor fails here under its own name, and the null check then returns
        // false instead of crashing. An EXPECT_FALSE on a misspelt field therefore still fails the
        // test.
        QWidget *e = f.Editore(QLatin1String(campo));
        EXPECT_NE(e, nullptr) << campo;
        return e && e->isEnabled();
    }
    static void Scrivi(QTableWidget *g, int riga, int colonna, const QString &testo)
    {
        // QTableWidget::item gives null for a cell that has no item, so the row must have been
        // added by the grid's own command first.
        g->item(riga, colonna)->setText(testo);
    }

    // Key of the zone made in SetUp, the IDUNICO by which EDIFICIO is searched; each window is
    // opened on it.
    qint64 zona = 0;
};

// Follows one record through two windows and a forced fetch. The surface typed as 55 is the
// project's value, so reopening brings back 80, while the choices and the house number survive. A
// confirmed "Preleva dati" goes further and resets the choices too, but still leaves CIVICO alone.
TEST_F(StampaQuadroSACEFormTest, OpeningAppendsTheRecordRefreshesTheProjectValuesAndKeepsTheChoices)
{
    ASSERT_EQ(Record(), 0);
    {
        TStampaQuadroSACEForm f(*pratica, zona);  // the project's own energy summary
        f.show();
        EXPECT_EQ(Record(), 1);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Esportazione dati SACE (Regione Emilia Romagna)"));
        EXPECT_EQ(f.PageControlSACE->currentIndex(), 0);
        EXPECT_EQ(f.PageControlSACE->tabText(0), QStringLiteral(" Dati generali "));
        EXPECT_EQ(Campo(f, "COMUNE").asString(), QStringLiteral("BOLOGNA"));
        EXPECT_FALSE(Abilitato(f, "IMPIANTORSC"));
        auto *superficie = f.findChild<ui::DbLineEdit *>(QStringLiteral("cxDBSUPERFICIEUTILE"));
        ASSERT_NE(superficie, nullptr);
        superficie->setFocus();
        // Selecting everything makes the typed 55 replace the value shown instead of being
        // inserted into it.
        superficie->selectAll();
        QTest::keyClicks(superficie, QStringLiteral("55"));
        EXPECT_TRUE(superficie->commit());
        // 3 and 4 differ from the 1 and 3 that the forced fetch proposes later, so both keeping
        // and resetting can be seen.
        Imposta(f, {{"TIPOLOGIAEDILIZIA", 3}, {"MOTIVAZIONEATTESTATO", 4},
                    {"SIS_REGOLAZIONE", QStringLiteral("Zona più climatica")}, {"CIVICO", QStringLiteral("4/B")}});
        f.ButtonCHIUDI->click();
        EXPECT_FALSE(f.isVisible());
    }
    // The first window has gone out of scope, so whatever this one shows was read back from the
    // project.
    auto f = Finestra();
    f->show();
    // Still one: the second opening finds the record and does not append another.
    EXPECT_EQ(Record(), 1);
    EXPECT_DOUBLE_EQ(Campo(*f, "SUPERFICIEUTILE").asDouble(), 80.0);  // the project's again
    EXPECT_EQ(Campo(*f, "TIPOLOGIAEDILIZIA").asInteger(), 3);
    EXPECT_EQ(Campo(*f, "MOTIVAZIONEATTESTATO").asInteger(), 4);
    EXPECT_EQ(Campo(*f, "SIS_REGOLAZIONE").asString(), QStringLiteral("Zona più climatica"));
    EXPECT_EQ(Campo(*f, "CIVICO").asString(), QStringLiteral("4/B"));
    auto *tipologia = f->findChild<ui::DbComboBox *>(QStringLiteral("cxDBTIPOLOGIAEDILIZIA"));
    ASSERT_NE(tipologia, nullptr);
    // The field stores the number 3; the combo box must turn it into the matching list entry.
    EXPECT_EQ(tipologia->currentText(), QStringLiteral("Edificio isolato (villetta monofamiliare)"));

    // "Preleva dati" asks first; on "Sì" the choices are proposed again
    {
        RecordedMessages messaggi;
        // The answer is queued before the click because the question is asked and answered inside
        // click(). Each block has its own recorder, so its count starts from zero.
        messaggi.answer(Button::No);
        f->ButtonPRELEVADATI->click();
        ASSERT_EQ(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages()[0].text,
                  QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"));
        EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    }
    // After "No" the record is as it was.
    EXPECT_EQ(Campo(*f, "TIPOLOGIAEDILIZIA").asInteger(), 3);
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::Yes);
        f->ButtonPRELEVADATI->click();
    }
    EXPECT_EQ(Campo(*f, "TIPOLOGIAEDILIZIA").asInteger(), 1);
    EXPECT_EQ(Campo(*f, "MOTIVAZIONEATTESTATO").asInteger(), 3);
    EXPECT_EQ(Campo(*f, "CIVICO").asString(), QStringLiteral("4/B"));  // not the fetch's
    f->close();
}

// Contrasts two list fields filled by the fetch: category E9 leaves DESTINAZIONEUSO empty, while
// the text for the hot water generator stays in the record and is what the combo box shows.
TEST_F(StampaQuadroSACEFormTest, TheListsKeepWhatTheFetchWritesAndClearWhatTheyLack)
{
    db::Table zone(Lavoro(), QStringLiteral("EDIFICIO"));
    zone.open();
    // Imposta writes the row the table stands on, so the zone must be found first; the change
    // comes before the window opens because the fetch reads it then.
    ASSERT_TRUE(zone.locate(QStringLiteral("IDUNICO"), zona));
    progetto_certificato_prova::Imposta(zone, {{"CATEGORIAZONA", QStringLiteral("E9")}});
    // a warm-air generator for hot water
    GeneratoreSACE({{"TIPOGENERATORE", QStringLiteral("GENERATORE ARIA CALDA")}, {"SERVIZIO_ACS", true},
                    {"METODO_ETAGN", 1}, {"P23TIPO", 8}});
    auto f = Finestra();
    f->show();
    EXPECT_EQ(Campo(*f, "DESTINAZIONEUSO").asString(), QString());  // a category outside the list
    EXPECT_EQ(Campo(*f, "SIS_GENERAZIONE_ACS").asString(), QStringLiteral("generatore aria calda"));
    auto *acs = f->findChild<ui::DbComboBox *>(QStringLiteral("cxDBSIS_GENERAZIONE_ACS"));
    ASSERT_NE(acs, nullptr);
    // The widget is checked as well as the field, since a combo box can show nothing while its
    // field holds a text.
    EXPECT_EQ(acs->currentText(), QStringLiteral("generatore aria calda"));
    f->close();
    // the text stays at the next opening
    auto g = Finestra();
    g->show();
    EXPECT_EQ(Campo(*g, "SIS_GENERAZIONE_ACS").asString(), QStringLiteral("generatore aria calda"));
    g->close();
}

// The editor's answer ends in two line ends. Only those at the end are dropped: "Via Zamboni
// 33\r\nScala B\r\n\r\n" is stored as "Via Zamboni 33\r\nScala B", with the inner break kept.
TEST_F(StampaQuadroSACEFormTest, TheAddressIsEditedInTheTextEditorAndKeptWithoutItsLastLineEnds)
{
    auto f = Finestra();
    f->show();
    EXPECT_EQ(Campo(*f, "INDIRIZZO").asString(), QStringLiteral("Via Irnerio 4 2° piano"));  // one line
    EXPECT_TRUE(f->cxDBButtonEdit1->isReadOnly());
    QString titolo, ricevuto;
    // Registering returns the editor that was in place, which is put back right after the click.
    // The callback holds references to locals of this test and must not outlive it.
    const EditorDescrizione prima = RegistraEditorDescrizione(
        [&](const QString &t, const QString &testo, bool editabile, int, const QString &) {
            titolo = t;
            ricevuto = testo;
            EXPECT_TRUE(editabile);
            return QStringLiteral("Via Zamboni 33\r\nScala B\r\n\r\n");
        });
    f->cxDBButtonEdit1PropertiesButtonClick();
    RegistraEditorDescrizione(prima);
    EXPECT_EQ(titolo, QStringLiteral("Ubicazione dell'edificio"));
    EXPECT_EQ(ricevuto, QStringLiteral("Via Irnerio 4 2° piano"));
    EXPECT_EQ(Campo(*f, "INDIRIZZO").asString(), QStringLiteral("Via Zamboni 33\r\nScala B"));
    f->close();
}

// Values are written straight into the record, not through the widgets, to show that the enabling
// rules follow the data whatever changed it.
TEST_F(StampaQuadroSACEFormTest, TheRecordsValuesEnableTheEditorsAndThePageOfTheSubjects)
{
    auto f = Finestra();
    f->show();
    // Row 5 tells the two rules apart: the kind of building work can be edited while the page of
    // the subjects stays hidden. In the other rows both answers agree.
    const struct {
        int motivazione;
        bool intervento, soggetti;
    } casi[] = {{1, true, true}, {2, true, true}, {3, false, false}, {5, true, false}, {6, false, false}};
    for (const auto &c : casi) {
        Imposta(*f, {{"MOTIVAZIONEATTESTATO", c.motivazione}});
        EXPECT_EQ(Abilitato(*f, "TIPOINTERVENTOEDILIZIO"), c.intervento) << c.motivazione;
        EXPECT_EQ(f->PaginaSoggettiVisibile(), c.soggetti) << c.motivazione;
    }

    Imposta(*f, {{"IMPIANTOACS", true}, {"TIPOIMPIANTO_ACS", QStringLiteral("Impianto termico per la SOLA produzione di ACS")},
                 {"SIS_GENERAZIONE_ACS", QStringLiteral("Altro")}});
    const char *const generatoreAcs[] = {"ACSANNO", "ACS_CATASTOIMPIANTI", "POTENZA_RISCALDAMENTO_ACS", "ACSETAG",
                                         "SIS_GENERAZIONE_ACS", "ALTRASIS_GENERAZIONE_ACS"};
    for (const char *e : generatoreAcs)
        EXPECT_TRUE(Abilitato(*f, e)) << e;
    // Only the plant type changes, so the switch comes from it alone. ALTRASIS_GENERAZIONE_ACS
    // goes off too, although SIS_GENERAZIONE_ACS still holds "Altro".
    Imposta(*f, {{"TIPOIMPIANTO_ACS", QStringLiteral("Impianto termico MISTO per la climatizzazione e la produzione di ACS")}});
    for (const char *e : generatoreAcs)
        EXPECT_FALSE(Abilitato(*f, e)) << e;
    // The plant type itself stays editable, otherwise a mixed plant could not be changed back.
    EXPECT_TRUE(Abilitato(*f, "TIPOIMPIANTO_ACS"));

    // Opposite values show that each efficiency follows its own flag.
    Imposta(*f, {{"ILLUMINAZIONEINCLUSO", false}, {"TRASPORTOINCLUSO", true}});
    EXPECT_FALSE(Abilitato(*f, "ILLETAG"));
    EXPECT_TRUE(Abilitato(*f, "TRAETAG"));

    Imposta(*f, {{"TIPOBASAMENTO", QStringLiteral("Verso ambiente riscaldato")}, {"TIPOVETRI", QStringLiteral("Altro")},
                 {"METODOLOGIACALCOLO",
                  QStringLiteral("Procedura e metodi di calcolo da rilievo sull'edificio (all. A-3 punto 3.2, 4.2)")}});
    // A floor over a heated space needs no transmittance, while the roof's editor is unaffected.
    // The free text fields open on "Altro" alone: glazing has it, the floor does not.
    EXPECT_FALSE(Abilitato(*f, "U_BASAMENTO"));
    EXPECT_TRUE(Abilitato(*f, "U_OPACHE_COPER"));
    EXPECT_TRUE(Abilitato(*f, "ALTRATIPOVETRI"));
    EXPECT_FALSE(Abilitato(*f, "ALTRATIPOBASAMENTO"));
    EXPECT_TRUE(Abilitato(*f, "SOTTOMETODOLOGIACALCOLO"));
    f->close();
}

// The grids live in text fields of the record and are written when the window closes, so the check
// reads the stored memos and then opens a second window on them.
TEST_F(StampaQuadroSACEFormTest, TheGridsAreKeptInTheRecordWhenTheWindowCloses)
{
    {
        auto f = Finestra();
        f->show();
        QTableWidget *catasto = f->cxGridDATICATASTALITableView1;
        f->AppendiItemClick();  // on the page " Dati generali "
        ASSERT_EQ(catasto->rowCount(), 1);
        // Leading zeros are lost on the way to the record: "0012" returns as "12", while "12/A" in
        // the next column is kept as typed.
        Scrivi(catasto, 0, 0, QStringLiteral("0012"));
        Scrivi(catasto, 0, 1, QStringLiteral("12/A"));
        f->ItemAppendiPROPRIETARIClick();
        ASSERT_EQ(f->cxGridPROPRIETARITableView1->rowCount(), 1);
        f->close();
    }
    QList<QStringList> righe;
    ASSERT_TRUE(LeggiGrigliaSACE(Memo("DATICATASTALI"), 4, righe));
    EXPECT_EQ(righe, (QList<QStringList>{{"12", "12/A", "", ""}}));
    // `righe` is used again without clearing; the single owner expected below shows that a read
    // replaces its content.
    ASSERT_TRUE(LeggiGrigliaSACE(Memo("PROPRIETA"), 4, righe));
    EXPECT_EQ(righe, (QList<QStringList>{{"PF", "Nuovo proprietario", "", ""}}));
    // a grid without rows is its header alone, and opens with no rows
    EXPECT_EQ(Memo("RACCOMANDAZIONI"), ScriviGrigliaSACE(ColonneRaccomandazioniSACE(), {}));
    auto f = Finestra();
    f->show();
    EXPECT_EQ(f->cxGridRACCOMANDAZIONITableView1->rowCount(), 0);
    ASSERT_EQ(f->cxGridDATICATASTALITableView1->rowCount(), 1);
    EXPECT_EQ(f->cxGridDATICATASTALITableView1->item(0, 0)->text(), QStringLiteral("12"));
    f->close();
}

// The general commands act on the grid of the current page, so the same call adds first to the
// recommendations and then to the land registry data. Owners have commands of their own.
TEST_F(StampaQuadroSACEFormTest, GridCommandsActOnTheGridOfThePageAndAskBeforeDeleting)
{
    auto f = Finestra();
    f->show();
    QTableWidget *catasto = f->cxGridDATICATASTALITableView1;
    QTableWidget *misure = f->cxGridRACCOMANDAZIONITableView1;
    f->PageControlSACE->setCurrentWidget(f->TabSheetRACCOMANDAZIONI);
    f->AppendiItemClick();
    f->AppendiItemClick();
    EXPECT_EQ(misure->rowCount(), 2);
    EXPECT_EQ(catasto->rowCount(), 0);
    // Marks the second row, so that after the first is deleted the survivor can be recognised.
    Scrivi(misure, 1, 1, QStringLiteral("Cappotto"));
    misure->selectRow(0);
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::Cancel);
        f->EliminaItemClick();
        ASSERT_EQ(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages()[0].text, QStringLiteral("Eliminare l'elemento selezionato?"));
        EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
    }
    EXPECT_EQ(misure->rowCount(), 2);
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::Ok);
        // Uses the selection made before the cancelled attempt, which must therefore have survived
        // it.
        f->EliminaItemClick();
    }
    ASSERT_EQ(misure->rowCount(), 1);
    EXPECT_EQ(misure->item(0, 1)->text(), QStringLiteral("Cappotto"));

    f->PageControlSACE->setCurrentWidget(f->TabSheetDATIGENERALI);
    f->AppendiItemClick();
    EXPECT_EQ(catasto->rowCount(), 1);
    EXPECT_EQ(misure->rowCount(), 1);

    QTableWidget *proprietari = f->cxGridPROPRIETARITableView1;
    f->ItemAppendiPROPRIETARIClick();
    f->ItemAppendiPROPRIETARIClick();
    ASSERT_EQ(proprietari->rowCount(), 2);
    EXPECT_EQ(proprietari->item(1, 0)->text(), QStringLiteral("PF"));
    EXPECT_EQ(proprietari->item(1, 1)->text(), QStringLiteral("Nuovo proprietario"));
    // Whatever row the last append left selected, the deletion below must find none.
    proprietari->clearSelection();
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::Ok);
        f->ItemEliminaPROPRIETARIClick();  // nothing selected: nothing removed
        // The question is asked even without a selection; "Ok" then leaves both rows in place.
        ASSERT_EQ(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages()[0].text, QStringLiteral("Eliminare il proprietario selezionato?"));
    }
    EXPECT_EQ(proprietari->rowCount(), 2);
    f->close();
}

// Closing a window normally writes its grids back. A memo that could not be read shows as an empty
// grid, so writing that one back would replace the text with a bare header; the stored text must
// come through unchanged.
TEST_F(StampaQuadroSACEFormTest, AnUnreadableGridMemoWarnsAndIsKept)
{
    const QString rotto = QStringLiteral("4\tFoglio\t·12\t");
    {
        ContestoSACE c(*pratica, zona);
        // Opening the record comes before Imposta, since the project has none yet. The block ends
        // this context before the window makes its own.
        c.ApriRecord();
        progetto_certificato_prova::Imposta(c.Record, {{"DATICATASTALI", rotto}});
    }
    {
        auto f = Finestra();
        // The recorder is in place before show(), because the warning is given while the window
        // opens.
        RecordedMessages messaggi;
        f->show();
        ASSERT_EQ(messaggi.texts().size(), 1);
        EXPECT_TRUE(messaggi.texts()[0].contains(QStringLiteral("dati catastali"))) << messaggi.texts()[0].toStdString();
        EXPECT_EQ(f->cxGridDATICATASTALITableView1->rowCount(), 0);
        f->close();
    }
    EXPECT_EQ(Memo("DATICATASTALI"), rotto);
}

} // namespace
