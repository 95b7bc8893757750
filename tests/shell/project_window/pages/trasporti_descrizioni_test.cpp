// The plant page's transport services and report texts on the sample house: new services and
// their presets, the data page of each kind, the usage data of UNI/TS 11300-6, delete and
// rename; the eleven chapters of the technical report and their editor.

#include "../../shell_fixture.h"
#include "../../scegli_valore_prova.h"

#include "archives/generators/ui/scegli_valore_form.h"
#include "common/ui/testo_descrizione.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "shell/project_window/pages/descrizioni_impianto.h"
#include "archives/generators/ui/nuovo_generatore_form.h"
#include "shell/project_window/pages/trasporti_impianto.h"
#include "support/dialogo_modale.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives the plant page's transport services in the project window and checks the records, the tab
// shown and the report chapter texts that result. The set-up switches transport services on for
// the plant item; the tests add services through the menu handler and its dialog, then read back
// the current row of DBISAMTableTRASPORTO. That row is shared state: adding, picking usage data,
// renaming and deleting work on it, so the order of calls in a test matters. Answers to dialogs
// are queued before the call that opens them.
class TrasportiTest : public EsempioApertoTest {
protected:
    void SetUp() override
    {
        EsempioApertoTest::SetUp();
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        // A fatal failure here ends the set-up, and GoogleTest then skips the test body, so no
        // test goes on with the wrong record.
        ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 10));
        // The tree is focused on the key of the record just located, so that window and table
        // stand on the same item.
        finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
        albero.edit();
        // With this flag off the list and its pages are disabled, as the end of the delete test
        // checks.
        albero.field(QStringLiteral("IMPIANTITRASPORTO")).setBool(true);
        albero.post();
    }
    db::Table &Trasporto() { return finestra->pratica.DBISAMTableTRASPORTO; }
    // Reads the current row, so the result follows whatever last moved the table.
    QString Campo(const char *c) { return Trasporto().field(QLatin1String(c)).asString(); }
    // A new service through the page's menu command and its dialog.
    void Nuovo(const QString &tipo, const QString &descrizione)
    {
        // Registered before the click because it runs when the dialog appears, during
        // AppendiTrasportoClick. A combo box that is not editable ignores a text it does not list,
        // so tipo must be spelled exactly as in the list.
        QuandoAppare<TNuovoTrasportoForm>([tipo, descrizione](TNuovoTrasportoForm &t) {
            t.cxTextEditDESCRIZIONE->setText(descrizione);
            t.cxComboBoxTIPOLOGIA->setCurrentText(tipo);
            t.ButtonOK->click();
        });
        finestra->AppendiTrasportoClick();
    }
    // Pages are compared by object name, so the checks do not depend on the order of the tabs.
    QString Pagina() const { return finestra->PageControlTRASPORTO->currentWidget()->objectName(); }
    // Queues the answer to the next value picker: a 0-based row, or -1 to cancel. The tests call
    // it once before each click that opens the picker.
    static void AlPicker(int riga) { RispostaAlPicker(riga); }
};

TEST_F(TrasportiTest, NewServicesGetThePresetsAndThePageOfTheirKind)
{
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheetNONE"));
    // Searched below the current page only, so finding the label also proves that it is on the
    // page being shown.
    const auto nessuno = finestra->PageControlTRASPORTO->currentWidget()->findChild<QLabel *>(QStringLiteral("LabelNESSUNTRASPORTO"));
    ASSERT_NE(nessuno, nullptr);
    EXPECT_EQ(nessuno->text(), QStringLiteral(" Nessun tipo di impianto di trasporto inserito"));

    Nuovo(QStringLiteral("Scala mobile"), QStringLiteral("Scala del negozio"));
    EXPECT_EQ(Campo("DESCRIZIONE"), QStringLiteral("Scala del negozio"));
    EXPECT_EQ(Campo("TIPOTRASPORTO"), QStringLiteral("4"));
    EXPECT_EQ(Campo("TIPOFUNZIONAMENTO"), QStringLiteral("1"));
    // The service belongs to the plant through IDIMPIANTO, which must hold the plant's IDUNICO.
    EXPECT_EQ(Trasporto().field(QStringLiteral("IDIMPIANTO")).asInteger(),
              finestra->pratica.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger());
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheetSCALE"));

    Nuovo(QStringLiteral("Montascale/piattaforme"), QStringLiteral("Montascale"));
    EXPECT_EQ(Campo("TIPOTRASPORTO"), QStringLiteral("2"));
    // This kind gets no presets for operation and type, and its count stays 0, whereas the lift
    // below starts from 1.
    EXPECT_TRUE(Campo("TIPOFUNZIONAMENTO").isEmpty());
    EXPECT_TRUE(Campo("TIPOLOGIAIMPIANTO").isEmpty());
    EXPECT_EQ(Trasporto().field(QStringLiteral("NUMEROIMPIANTIPERTIPO")).asInteger(), 0);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheetMONTASCALE"));

    Nuovo(QStringLiteral("Marciapiede mobile"), QStringLiteral("Tappeto"));
    EXPECT_EQ(Campo("TIPOLOGIAIMPIANTO"), QStringLiteral("1"));
    EXPECT_EQ(Campo("TIPOFUNZIONAMENTO"), QStringLiteral("1"));
    EXPECT_TRUE(finestra->ControlloTrasportoAbilitato(QStringLiteral("MARCIAPIEDI_INCLINAZIONE")));
    Nuovo(QStringLiteral("Ascensore"), QStringLiteral("Ascensore A"));
    // One lift keeps the collective control field disabled; raising the count to 2 enables it. The
    // second question follows the post directly, so the answer must come from the row's new value.
    EXPECT_EQ(Trasporto().field(QStringLiteral("NUMEROIMPIANTIPERTIPO")).asInteger(), 1);
    EXPECT_FALSE(finestra->ControlloTrasportoAbilitato(QStringLiteral("ASCENSORE_MANOVRACOLLETTIVA")));
    Trasporto().edit();
    Trasporto().field(QStringLiteral("NUMEROIMPIANTIPERTIPO")).setInteger(2);
    Trasporto().post();
    EXPECT_TRUE(finestra->ControlloTrasportoAbilitato(QStringLiteral("ASCENSORE_MANOVRACOLLETTIVA")));
    EXPECT_EQ(Trasporto().recordCount(), 4);
    // in the order they were made
    Trasporto().first();
    EXPECT_EQ(Campo("DESCRIZIONE"), QStringLiteral("Scala del negozio"));

    // a kind this program does not know shows no page
    Trasporto().edit();
    Trasporto().field(QStringLiteral("TIPOTRASPORTO")).setString(QStringLiteral("9"));
    Trasporto().post();
    // The edit stays on the same row, so the after-scroll handler is called by hand to choose the
    // page again for the new kind.
    finestra->DBISAMTableTRASPORTOAfterScroll();
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheetNONE"));
    // a cancelled dialog appends nothing
    QuandoAppare<TNuovoTrasportoForm>([](TNuovoTrasportoForm &t) { t.ButtonANNULLA->click(); });
    finestra->AppendiTrasportoClick();
    EXPECT_EQ(Trasporto().recordCount(), 4);
}

TEST_F(TrasportiTest, UsageDataFromTheTablesOfThePartSix)
{
    Nuovo(QStringLiteral("Ascensore"), QStringLiteral("Ascensore"));
    // The three picks go to the same lift, so each must overwrite what the one before left: after
    // row 6 the fields hold 7A, 1500 and 5.0, and row 0 must turn them into 1A, 15 and 0.63.
    const struct {
        int riga;  // picked row, 0-based
        const char *categoria;
        int corse;
        double velocita;
    } ascensori[] = {{3, "4A", 130, 1.0}, {6, "7A", 1500, 5.0}, {0, "1A", 15, 0.63}};
    for (const auto &c : ascensori) {
        AlPicker(c.riga);
        // The argument chooses the table: 6 for the lift, 9 for the stairlift further down.
        finestra->SpeedButtonProspetto6_113006Click(6);
        EXPECT_EQ(Campo("CATEGORIAUSO"), QLatin1String(c.categoria));
        EXPECT_EQ(Trasporto().field(QStringLiteral("NUMEROMEDIOCORSE")).asInteger(), c.corse);
        EXPECT_DOUBLE_EQ(Trasporto().field(QStringLiteral("VELOCITA")).asDouble(), c.velocita);
    }
    AlPicker(-1);  // cancelled: nothing written
    finestra->SpeedButtonProspetto6_113006Click(6);
    // 1A is what the last pick of the loop wrote, so finding it again shows that the cancelled
    // picker left the row alone.
    EXPECT_EQ(Campo("CATEGORIAUSO"), QStringLiteral("1A"));

    Nuovo(QStringLiteral("Montascale/piattaforme"), QStringLiteral("Servoscala"));
    AlPicker(2);
    finestra->SpeedButtonProspetto6_113006Click(9);
    EXPECT_EQ(Campo("CATEGORIAUSO"), QStringLiteral("3H"));
    EXPECT_EQ(Trasporto().field(QStringLiteral("NUMEROMEDIOCORSE")).asInteger(), 15);

    // the moving walk's own button fills the passengers as the escalator's does
    Nuovo(QStringLiteral("Marciapiede mobile"), QStringLiteral("Tappeto"));
    AlPicker(1);
    // The other buttons are tested by calling their handler; this one is found by name and
    // clicked, so its connection to the handler is tested too.
    auto *pulsante = finestra->PageControlTRASPORTO->findChild<QPushButton *>(QStringLiteral("SpeedButton1"));
    ASSERT_NE(pulsante, nullptr);
    pulsante->click();
    EXPECT_EQ(Trasporto().field(QStringLiteral("NUMEROMEDIOPASSEGGERI")).asInteger(), 10000);
    // The row must be posted by the button itself and not left in edit.
    EXPECT_FALSE(Trasporto().editing());

    // rows of the tables that do not exist write nothing
    EXPECT_FALSE(ApplicaProspettoTrasporto(Trasporto(), 9, 5));
    // Row 0 is refused here although the picker's first row is 0: this function does not number
    // its rows as the picker does.
    EXPECT_FALSE(ApplicaProspettoTrasporto(Trasporto(), 6, 0));
}

TEST_F(TrasportiTest, DeleteAsksAndRenameWritesTheNewName)
{
    messaggi.answer(Button::Ok);
    finestra->Eliminatrasporto1Click();  // nothing to delete: no question
    // The answer still waiting proves that no question was asked. It is then cleared, or it would
    // confirm a later question by mistake.
    EXPECT_EQ(messaggi.pendingAnswers(), 1);
    messaggi.clear();
    Nuovo(QStringLiteral("Ascensore"), QStringLiteral("Ascensore"));
    messaggi.answerText(QStringLiteral("Ascensore condominiale"));
    finestra->Rinominatrasporto1Click();
    EXPECT_EQ(Campo("DESCRIZIONE"), QStringLiteral("Ascensore condominiale"));
    // A cancelled text box must keep the name given just before.
    messaggi.cancelText();
    finestra->Rinominatrasporto1Click();
    EXPECT_EQ(Campo("DESCRIZIONE"), QStringLiteral("Ascensore condominiale"));
    // Cancel must keep the record and Ok must remove it, so the count goes from 1 to 0 only at the
    // second question.
    messaggi.answer(Button::Cancel);
    finestra->Eliminatrasporto1Click();
    EXPECT_EQ(Trasporto().recordCount(), 1);
    messaggi.answer(Button::Ok);
    finestra->Eliminatrasporto1Click();
    EXPECT_EQ(Trasporto().recordCount(), 0);
    EXPECT_TRUE(messaggi.texts().contains(QStringLiteral("Eliminare il servizio di trasporto selezionato?")));
    // without transport services the list and its pages take no input
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    albero.edit();
    albero.field(QStringLiteral("IMPIANTITRASPORTO")).setBool(false);
    albero.post();
    // Runs the event loop for 50 ms, so that updates still queued after the post are handled
    // before the widgets are checked.
    QTest::qWait(50);
    EXPECT_FALSE(finestra->cxGridIMPIANTITRASPORTO->isEnabled());
    EXPECT_FALSE(finestra->PageControlTRASPORTO->isEnabled());
}

TEST_F(TrasportiTest, TheChaptersOfTheReportOpenWithTheirTitlesAndKeepAnUnconfirmedText)
{
    struct Chiamata {
        QString titolo, testo, capitolo;
        bool editabile;
        int archivio;
    };
    QList<Chiamata> chiamate;
    // The editor is replaced by a recorder, so no dialog opens. The lambda refers to the local
    // list, so the previous editor, returned here, is put back at the end of the test.
    const EditorDescrizione precedente = RegistraEditorDescrizione(
        [&chiamate](const QString &titolo, const QString &testo, bool editabile, int archivio, const QString &capitolo) {
            chiamate.append({titolo, testo, capitolo, editabile, archivio});
            return testo;  // closed without confirming
        });
    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    albero.edit();
    // Gives one chapter a known text, to be found again in the editor's call and in the field
    // afterwards.
    albero.field(QStringLiteral("DESCRIZIONEFOTOVOLTAICO")).setString(QStringLiteral("Nessun impianto fotovoltaico."));
    albero.post();
    const auto capitoli = CapitoliImpianto();
    ASSERT_EQ(capitoli.size(), 11u);
    for (const CapitoloImpianto &c : capitoli) {
        auto *edit = finestra->findChild<ui::DbLineEdit *>(QLatin1String(c.edit));
        ASSERT_NE(edit, nullptr) << c.edit;
        // Button 0 opens the chapter's own text and button 1 its guide. Two calls for each of 11
        // chapters give 22 records: chapter i has its text at 2i and its guide at 2i + 1.
        emit edit->buttonClicked(0);
        emit edit->buttonClicked(1);
    }
    ASSERT_EQ(chiamate.size(), 22);
    // Titles and codes are listed in the order of CapitoliImpianto, as they are matched by
    // position.
    const QStringList titoli{QStringLiteral("Descrizione dell'impianto termico"),
                             QStringLiteral("Specifiche relative ai sistemi di regolazione dell'impianto termico"),
                             QStringLiteral("Dispositivi per la contabilizzazione del calore nelle singole unità immobiliari"),
                             QStringLiteral("Terminali di erogazione dell'energia termica"),
                             QStringLiteral("Condotti di evacuazione dei prodotti della combustione"),
                             QStringLiteral("Sistemi di trattamento dell'acqua"),
                             QStringLiteral("Isolamento termico della rete di distribuzione"),
                             QStringLiteral("Schemi funzionali impianti termici"),
                             QStringLiteral("Descrizione impianti solari termici"),
                             QStringLiteral("Descrizione impianti fotovoltaici"),
                             QStringLiteral("Descrizione di altri impianti")};
    // The codes are no regular run: 51B is absent and the last two are 52 and 53, so they cannot
    // be worked out from the index.
    const QStringList codici{QStringLiteral("51A"), QStringLiteral("51C"), QStringLiteral("51D"), QStringLiteral("51E"),
                             QStringLiteral("51F"), QStringLiteral("51G"), QStringLiteral("51H"), QStringLiteral("51I"),
                             QStringLiteral("51J"), QStringLiteral("52"),  QStringLiteral("53")};
    for (int i = 0; i < 11; ++i) {
        const Chiamata &modifica = chiamate[2 * i], &guida = chiamate[2 * i + 1];
        EXPECT_EQ(modifica.titolo, titoli[i]);
        EXPECT_TRUE(modifica.editabile);
        EXPECT_EQ(modifica.archivio, kArchivioDescrizioniImpianti);
        EXPECT_EQ(modifica.capitolo, codici[i]);
        EXPECT_EQ(guida.titolo, titoli[i]);
        // The guide is read-only and has no archive, unlike the chapter's text, which is editable
        // and opens with the archive of plant descriptions.
        EXPECT_FALSE(guida.editabile);
        EXPECT_EQ(guida.archivio, kSenzaArchivio);
        EXPECT_TRUE(guida.testo.startsWith(QStringLiteral("Relazione Tecnica paragrafo 5."))) << i;
    }
    // Chapter 9, the photovoltaic one, has its text at 2 * 9 = 18.
    EXPECT_EQ(chiamate[18].testo, QStringLiteral("Nessun impianto fotovoltaico."));
    EXPECT_TRUE(chiamate[1].testo.contains(QStringLiteral("\r\n- Tipologia di impianti termici\r\n")));
    EXPECT_EQ(albero.field(QStringLiteral("DESCRIZIONEFOTOVOLTAICO")).asString(), QStringLiteral("Nessun impianto fotovoltaico."));
    // An editor closed without confirming must not leave the plant's record in edit.
    EXPECT_FALSE(albero.editing());
    RegistraEditorDescrizione(precedente);
}

} // namespace
