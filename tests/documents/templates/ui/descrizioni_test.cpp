// The dialogs of the descriptive texts offscreen: the editor's result and its "OK", the
// archive's chapter at opening, the text it inserts with or without the paragraph's title,
// its duplicate, and the editor taking a text from the archive or the plant types.

#include "common/recorded_messages.h"
#include "common/ui/testo_descrizione.h"
#include "documents/templates/ui/scegli_descrizione_form.h"
#include "documents/templates/ui/tabella_descrizioni_form.h"
#include "documents/templates/ui/vel_editor_form.h"
#include "platform/db/table.h"
#include "platform/ui/db_grid.h"
#include "support/archivi_prova.h"
#include "support/dialogo_modale.h"
#include "support/qt_applicazione.h"
#include "support/righe_prova.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Shows each dialog offscreen, works its widgets as a user would, and checks the text left in
// cResult or the rows left in the archive. Before each test the fixture creates the
// DESCRIZIONIIMPIANTI table under the test folder; Testo adds rows to it and Testi reads them back
// as strings. A form's fields, such as cTesto, cCapitolo and nArchivio, are set before show(),
// which lays the dialog out from them. Where a click opens a second dialog, the handler that will
// answer it is registered with QuandoAppare first.
class DescrizioniTest : public ArchiviProva {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("documents_templates_ui_tests"); }
    void SetUp() override
    {
        // The base goes first: the next line needs the folder that radice names.
        ArchiviProva::SetUp();
        schema::CreaTabellaArchivio(schema::PercorsoArchivi(radice.path()), QStringLiteral("DESCRIZIONIIMPIANTI"));
    }
    void Testo(const char *capitolo, int paragrafo, const char *testo)
    {
        // Chapter codes are plain ASCII, hence Latin-1; the text is decoded as UTF-8 so that it
        // may hold accented letters.
        AggiungiRigaProva(archivi, QStringLiteral("DESCRIZIONIIMPIANTI"),
                          {{"CAPITOLO", QLatin1String(capitolo)}, {"PARAGRAFO", paragrafo}, {"DESCRIZIONE", QString::fromUtf8(testo)}});
    }
    QStringList Testi()
    {
        // A table object of its own reads what was stored, not what a dialog's grid shows. A row
        // comes back as "52/0/Moduli in silicio".
        db::Table t(archivi, QStringLiteral("DESCRIZIONIIMPIANTI"));
        t.open();
        QStringList testi;
        for (t.first(); !t.eof(); t.next())
            testi << t.field(QStringLiteral("CAPITOLO")).asString() + QLatin1Char('/')
                         + QString::number(t.field(QStringLiteral("PARAGRAFO")).asInteger()) + QLatin1Char('/')
                         + t.field(QStringLiteral("DESCRIZIONE")).asString();
        return testi;
    }
};

TEST_F(DescrizioniTest, ReadOnlyEditorShowsAndReturnsItsText)
{
    TVelEditorForm f;
    f.cTitolo = QStringLiteral("Nominativo");
    f.cTesto = QStringLiteral("Mario Rossi");
    f.lEditabile = false;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nominativo"));
    // isHidden() tells whether the button itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(f.ButtonOK->isHidden());
    EXPECT_FALSE(f.cxMemoDESCRIZIONE->isEnabled());
    EXPECT_TRUE(f.ButtonARCHIVIO->isHidden());  // no archive
    f.ButtonCHIUDI->click();
    EXPECT_EQ(f.cResult, QStringLiteral("Mario Rossi"));
}

TEST_F(DescrizioniTest, TypingAndRestoringTheTextDisablesOK)
{
    TVelEditorForm f;
    f.cTesto = QStringLiteral("Caldaia");
    f.nArchivio = kArchivioDescrizioniImpianti;
    f.show();
    EXPECT_FALSE(f.ButtonARCHIVIO->isHidden());
    // The text still equals cTesto, so there is nothing to confirm.
    EXPECT_FALSE(f.ButtonOK->isEnabled());
    f.cxMemoDESCRIZIONE->setFocus();
    // Keys are inserted at the cursor; without this move they could land before "Caldaia".
    f.cxMemoDESCRIZIONE->moveCursor(QTextCursor::End);
    QTest::keyClicks(f.cxMemoDESCRIZIONE, QStringLiteral(" a gas"));
    EXPECT_TRUE(f.ButtonOK->isEnabled());
    // One Backspace for each of the six characters of " a gas", spaces included.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(f.cxMemoDESCRIZIONE, Qt::Key_Backspace);
    EXPECT_EQ(f.cxMemoDESCRIZIONE->toPlainText(), QStringLiteral("Caldaia"));
    // "OK" follows a comparison with the text received, not the fact that something was typed.
    EXPECT_FALSE(f.ButtonOK->isEnabled());
    QTest::keyClicks(f.cxMemoDESCRIZIONE, QStringLiteral(" murale"));
    f.ButtonOK->click();
    EXPECT_EQ(f.cResult, QStringLiteral("Caldaia murale"));
    // The form object outlives its closing, so it can be ended a second time: the result must go
    // back to cTesto, not stay at the "Caldaia murale" of the first ending.
    f.cxMemoDESCRIZIONE->setPlainText(QStringLiteral("altro"));
    f.reject();  // "Chiudi" or Esc: the text received
    EXPECT_EQ(f.cResult, QStringLiteral("Caldaia"));
}

TEST_F(DescrizioniTest, ChapterCodesSelectTheirEntry)
{
    // A code does not spell the number in the title: "51J" leads to 5.3, while "53" lands on the
    // same entry as an empty code. The lower-case letter of "51c" is part of the code.
    const std::pair<const char *, const char *> casi[] = {
        {"51J", "5.3 - Impianti solari termici"},
        {"53", "Descrizioni impianti"},
        {"51c", "5.1.c - Sistemi di regolazione dell'impianto termico"},
        {"", "Descrizioni impianti"},
        {"55", "5.5 - Altri impianti di rilevante importanza"},
    };
    for (const auto &[capitolo, titolo] : casi) {
        // A new form for each case, because the chapter is chosen at opening.
        TTabellaDescrizioniForm f;
        f.cCapitolo = QLatin1String(capitolo);
        f.show();
        // Fatal on null, since the next check dereferences the item.
        ASSERT_NE(f.cxTreeListCAPITOLI->currentItem(), nullptr);
        EXPECT_EQ(f.cxTreeListCAPITOLI->currentItem()->text(0), QLatin1String(titolo)) << capitolo;
        EXPECT_TRUE(f.ButtonINSERISCI->isHidden());  // edit mode
        EXPECT_EQ(f.ButtonCHIUDI->text(), QStringLiteral("Chiudi"));
    }
    EXPECT_EQ(VoceDelCapitolo(QStringLiteral("51c")), 12);
}

TEST_F(DescrizioniTest, InsertedTextWithOrWithoutTheParagraphTitle)
{
    // Two rows share chapter and paragraph, while the 51A rows differ only by paragraph: the row
    // counts below show that both fields filter the grid.
    Testo("51E", 0, "Radiatori in ghisa");
    Testo("51E", 0, "Ventilconvettori");
    Testo("51A", 0, "Impianto autonomo");
    Testo("51A", 1, "Centralizzato");
    // With the title, the result is the title without its number, then " : ", then the text. The
    // last case asks for the title too and still gets the text alone.
    const struct {
        const char *capitolo;
        bool titolo;
        const char *atteso;
    } casi[] = {
        {"51E", true, "Terminali di erogazione : Radiatori in ghisa"},  // from two characters after the hyphen
        {"51E", false, "Radiatori in ghisa"},
        {"51A", true, "Impianto autonomo"},  // entry 1 has no hyphen
    };
    for (const auto &c : casi) {
        TTabellaDescrizioniForm f;
        f.lSeleziona = true;
        f.cCapitolo = QLatin1String(c.capitolo);
        f.show();
        EXPECT_FALSE(f.ButtonINSERISCI->isHidden());
        EXPECT_EQ(f.ButtonCHIUDI->text(), QStringLiteral("Annulla"));
        // QLatin1String makes this a comparison of characters; two plain pointers would compare
        // addresses.
        EXPECT_EQ(f.cxGridDESCRIZIONI->model()->rowCount(), c.capitolo == QLatin1String("51E") ? 2 : 1);
        f.CheckBoxTITOLO->setChecked(c.titolo);
        // No row is selected by hand, so the text inserted is that of the row current at opening,
        // the first one added.
        f.ButtonINSERISCI->click();
        EXPECT_EQ(f.cResult, QString::fromUtf8(c.atteso)) << c.capitolo;
    }
    TTabellaDescrizioniForm annullata;
    annullata.lSeleziona = true;
    annullata.cCapitolo = QStringLiteral("51E");
    annullata.show();
    annullata.ButtonCHIUDI->click();
    EXPECT_EQ(annullata.cResult, QString());
}

TEST_F(DescrizioniTest, AppendDuplicateAndDeleteInTheSelectedParagraph)
{
    Testo("52", 0, "Moduli in silicio");
    TTabellaDescrizioniForm f;
    f.cCapitolo = QStringLiteral("52");
    f.show();
    // The copy keeps chapter and paragraph and adds " (copia)" to the text; Appendi then adds a
    // row with a fixed placeholder text.
    f.Duplica();
    f.Appendi();
    EXPECT_EQ(Testi(), (QStringList{QStringLiteral("52/0/Moduli in silicio"), QStringLiteral("52/0/Moduli in silicio (copia)"),
                                    QStringLiteral("52/0/Nuova descrizione")}));
    RecordedMessages messaggi;
    // The answer must be ready before Elimina, which asks for confirmation.
    messaggi.answer(Button::Ok);
    f.Elimina();
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare la descrizione selezionata?")});
    EXPECT_EQ(Testi().size(), 2);
    f.SelezionaVoce(0);  // the root: chapter "5", paragraph -1
    f.Appendi();
    EXPECT_TRUE(Testi().contains(QStringLiteral("5/-1/Nuova descrizione")));
    f.SelezionaVoce(29);  // nothing under lighting: delete and duplicate do nothing
    // Forgets the question already recorded, so that an empty list below proves that no new one
    // was asked.
    messaggi.clear();
    f.Elimina();
    f.Duplica();
    EXPECT_TRUE(messaggi.messages().empty());
    // Three rows, less the one deleted, plus the one added at the root.
    EXPECT_EQ(Testi().size(), 3);
}

TEST_F(DescrizioniTest, EditorAppendsTheTextPickedAndALineFeed)
{
    Testo("51E", 0, "Pannelli radianti");
    TVelEditorForm f;
    f.cTesto = QStringLiteral("Terminali:");
    f.nArchivio = kArchivioDescrizioniImpianti;
    f.cCapitolo = QStringLiteral("51E");
    f.show();
    // Registered before the click, which returns only once the dialog it opens has been closed.
    QuandoAppare<TTabellaDescrizioniForm>([](TTabellaDescrizioniForm &d) {
        d.CheckBoxTITOLO->setChecked(false);
        d.ButtonINSERISCI->click();
    });
    f.ButtonARCHIVIO->click();
    // The text is joined with no separator in front; only the line feed after it is added.
    EXPECT_EQ(f.cxMemoDESCRIZIONE->toPlainText(), QStringLiteral("Terminali:Pannelli radianti\n"));
    QuandoAppare<TTabellaDescrizioniForm>([](TTabellaDescrizioniForm &d) { d.ButtonCHIUDI->click(); });
    f.ButtonARCHIVIO->click();  // cancelled: nothing changes
    EXPECT_EQ(f.cxMemoDESCRIZIONE->toPlainText(), QStringLiteral("Terminali:Pannelli radianti\n"));

    // The archive is read at the click, so changing it on the open form is enough to get the other
    // dialog.
    f.nArchivio = kArchivioTipologieImpianto;
    QuandoAppare<TScegliDescrizioneForm>([](TScegliDescrizioneForm &d) {
        EXPECT_EQ(d.cxComboBoxDESCRIZIONE->count(), 31);
        EXPECT_EQ(d.cxComboBoxDESCRIZIONE->currentText(), QStringLiteral("Caldaia standard"));
        d.cxComboBoxDESCRIZIONE->setCurrentIndex(17);
        // The button is found by its label; text() keeps the "&" of the shortcut, so it belongs in
        // the comparison.
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->text() == QLatin1String("&OK"))
                b->click();
    });
    f.ButtonARCHIVIO->click();
    // The line feed left by the first insertion puts this text on a line of its own.
    EXPECT_EQ(f.cxMemoDESCRIZIONE->toPlainText(), QStringLiteral("Terminali:Pannelli radianti\nImpianto fotovoltaico\n"));
}

TEST_F(DescrizioniTest, ModificaTestoDescrizioneOpensTheRegisteredEditor)
{
    // With no editor registered the text comes back unchanged. This must run before
    // UsaEditorDescrizioni, and no earlier test may leave an editor behind.
    EXPECT_EQ(ModificaTestoDescrizione(QStringLiteral("Note"), QStringLiteral("senza editor")), QStringLiteral("senza editor"));
    UsaEditorDescrizioni();
    QuandoAppare<TVelEditorForm>([](TVelEditorForm &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Note"));
        EXPECT_TRUE(d.ButtonARCHIVIO->isHidden());
        d.cxMemoDESCRIZIONE->setPlainText(QStringLiteral("nuovo"));
        d.ButtonOK->click();
    });
    EXPECT_EQ(ModificaTestoDescrizione(QStringLiteral("Note"), QStringLiteral("vecchio")), QStringLiteral("nuovo"));
    // The registration outlives the test, so an empty one is put back for whatever runs next in
    // the process.
    RegistraEditorDescrizione({});
}

} // namespace
