// The document commands of the main window: new, save under a name, close, reopen from the
// recent list, and the questions before changes are lost.

#include "../shell_fixture.h"

#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "project/documento_fixture.h"
#include "support/schema_precedente.h"
#include "upgrades/chain/catena_pratica.h"
#include "upgrades/chain/versioni_schema.h"

#include "platform/db/error.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>
#include <QMenu>

namespace {

// Every table of a work folder, its rows as texts.
struct Tabelle : DocumentoTest {
    using DocumentoTest::istantanea;
};

// Finds the entry by its object name and by the path kept in its data, not by its visible text.
// The paths are compared as plain strings, so the caller must spell the path as the list does.
// Gives null when the document is not listed, which callers use both to check and to trigger.
QAction *VoceRecente(TMainForm &w, const QString &percorso)
{
    for (QAction *a : w.Menu(QStringLiteral("File"))->actions())
        if (a->objectName() == QLatin1String("btnMRUItem") && a->data().toString() == percorso)
            return a;
    return nullptr;
}

// Follows one document through its whole life: created, named by its first save, closed, and
// opened again from the menu. The tables are compared across two different work folders, so what
// matches must have passed through the saved file.
TEST_F(ShellTest, ANewDocumentSavedUnderANameReopensFromTheRecentListWithTheSameTables)
{
    TMainForm &w = Avvia();
    w.btnNuovoClick();
    TPraticaForm *f = w.FinestraAttiva();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Nuovo documento"));
    EXPECT_EQ(f->pratica.cNomeFileQuovara, documento("Nuovo documento.QVN"));
    EXPECT_TRUE(w.DocumentiRecenti().isEmpty());  // a new document is not listed
    // Copied now because the path is still needed after the window, and the Pratica inside it, are
    // gone.
    const QString cartella = f->pratica.cArchivioPath;

    nomeSalvataggio = documento("Villetta");  // the extension comes by itself
    w.btnSalvaClick(false);  // never saved: the plain save asks for a name
    // Nothing is proposed in the save dialog, although the document already carries the name
    // "Nuovo documento.QVN".
    EXPECT_EQ(propostoAlSalvataggio, QString());
    const QString salvato = documento("Villetta.QVN");
    ASSERT_TRUE(QFileInfo::exists(salvato));
    EXPECT_EQ(f->pratica.cNomeFileQuovara, salvato);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Villetta"));
    EXPECT_EQ(w.btnWindows.front().first, QStringLiteral("Villetta"));
    EXPECT_FALSE(f->pratica.lPraticaModificata);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(w.DocumentiRecenti(), QStringList{salvato});
    // Taken before the close, since the work folder is deleted together with its window.
    const auto prima = Tabelle::istantanea(cartella);
    EXPECT_EQ(prima.size(), 57u);

    Chiudi(f);  // nothing changed since the save: no question
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_EQ(w.nMdiChilds, 0);
    EXPECT_EQ(w.FinestraAttiva(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(cartella));  // the work folder went with its window
    EXPECT_TRUE(w.btnWindows.empty());

    QAction *recente = VoceRecente(w, salvato);
    ASSERT_NE(recente, nullptr);
    recente->trigger();
    // A new window: f was closed above and must not be used any more.
    TPraticaForm *g = w.FinestraAttiva();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Villetta"));
    EXPECT_EQ(Tabelle::istantanea(g->pratica.cArchivioPath), prima);
    EXPECT_FALSE(g->pratica.lPraticaModificata);
    EXPECT_TRUE(messaggi.messages().empty());
}

// Of the four rows a new document starts with in EDIFICIO, two are looked up by their description.
TEST_F(ShellTest, ANewDocumentStartsWithAGeneratorAndAZoneAndIsMarkedModified)
{
    TMainForm &w = Avvia();
    w.btnNuovoClick();
    Pratica &p = w.FinestraAttiva()->pratica;
    EXPECT_EQ(p.DBISAMTableEDIFICIO.recordCount(), 4);
    EXPECT_TRUE(p.DBISAMTableEDIFICIO.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Nuova zona")));
    // The order of the two lookups matters: locate() leaves the table on the row it finds, and the
    // TIPO read next is that of the generator.
    EXPECT_TRUE(p.DBISAMTableEDIFICIO.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Nuovo generatore")));
    EXPECT_EQ(p.DBISAMTableEDIFICIO.field(QStringLiteral("TIPO")).asInteger(), 11);
    EXPECT_TRUE(p.lPraticaModificata);
}

// One row for each way out of the question. The window stays both when the user cancels the
// question and when he says yes but then gives no name, and in both cases it must still count as
// modified.
TEST_F(ShellTest, ClosingAModifiedDocumentAsksAndKeepsTheChangesUnlessToldOtherwise)
{
    const struct {
        const char *caso;
        Button risposta;
        const char *nome;  // of the save dialog
        bool resta, scritto;
    } casi[] = {
        {"Annulla", Button::Cancel, "", true, false},
        {"No", Button::No, "", false, false},
        {"Si e un nome", Button::Yes, "Casa.QVN", false, true},
        {"Si, nome annullato", Button::Yes, "", true, false},  // nothing saved: nothing lost either
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        TMainForm &w = Avvia();
        w.btnNuovoClick();
        TPraticaForm *f = w.FinestraAttiva();
        // An empty name plays the user cancelling the save dialog.
        nomeSalvataggio = *c.nome ? documento(c.nome) : QString();
        messaggi.clear();
        // Answers are queued before the action, because the question is asked and answered inside
        // the close itself.
        messaggi.answer(c.risposta);
        Chiudi(f);
        ASSERT_EQ(messaggi.messages().size(), 1u);
        EXPECT_EQ(messaggi.messages()[0].text, QStringLiteral("Salvare le modifiche a Nuovo documento?"));
        EXPECT_EQ(messaggi.messages()[0].focus, Button::Yes);
        EXPECT_EQ(w.FinestraAttiva() != nullptr, c.resta);
        EXPECT_EQ(w.nMdiChilds, c.resta ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(documento("Casa.QVN")), c.scritto);
        if (c.resta)
            EXPECT_TRUE(w.FinestraAttiva()->pratica.lPraticaModificata);
        principale.reset();  // the program ends with the window still modified: one last question
        // The third case leaves this file behind. Without the removal the fourth would find it and
        // seem to have written something.
        QFile::remove(documento("Casa.QVN"));
    }
}

// Here the window is destroyed rather than closed, so refusing to close is no longer possible and
// the question has only Ok and Cancel. No answer is queued: the recorded message takes the button
// that has the focus, and that is what makes the save happen.
TEST_F(ShellTest, AProjectWindowEndedWithUnsavedChangesOffersToSaveWithOkAsTheDefault)
{
    TMainForm &w = Avvia();
    w.btnNuovoClick();
    nomeSalvataggio = documento("Ultima.QVN");
    principale.reset();  // the project window ends without being closed
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].kind, RecordedMessage::Kind::OkCancel);
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Ok);
    EXPECT_TRUE(QFileInfo::exists(documento("Ultima.QVN")));  // Enter saved it
}

// The number in the title is the count of windows already open: none gives the bare name, one
// gives (1), two give (2). Quitting goes through the windows backwards and stops at the first
// refusal, but a window closed before that refusal stays closed.
TEST_F(ShellTest, NewDocumentsAreNumberedByTheOpenWindowsAndOneEsciClosesThemAll)
{
    TMainForm &w = Avvia();
    for (int i = 0; i < 3; ++i)
        w.btnNuovoClick();
    QStringList titoli;
    for (TPraticaForm *f : w.FinestreAperte())
        titoli << f->windowTitle();
    EXPECT_EQ(titoli, (QStringList{QStringLiteral("Nuovo documento"), QStringLiteral("Nuovo documento (1)"),
                                   QStringLiteral("Nuovo documento (2)")}));
    QStringList componenti;
    for (TPraticaForm *f : w.FinestreAperte())
        componenti << f->pratica.NomeComponente();
    // Three names left after dropping the duplicates means that no two documents share one.
    componenti.removeDuplicates();
    EXPECT_EQ(componenti.size(), 3);  // each its own result tables

    // The three new documents are changed: one question each, last first, then the end.
    messaggi.answer(Button::No);
    // The No goes to document (2), which closes, and the Cancel to document (1), which stops the
    // quitting. The first document is not asked at all, so two windows remain.
    messaggi.answer(Button::Cancel);
    w.btnEsciClick();
    // Closed windows are deleted later, by an event. No event loop runs here, so those deletions
    // are delivered by hand before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.FinestreAperte().size(), 2);  // the second kept itself and the program open
    EXPECT_TRUE(w.isVisible());
    messaggi.clear();
    for (int i = 0; i < 2; ++i)
        messaggi.answer(Button::No);
    w.btnEsciClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.FinestreAperte().isEmpty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messaggi.texts(), (QStringList{QStringLiteral("Salvare le modifiche a Nuovo documento (1)?"),
                                             QStringLiteral("Salvare le modifiche a Nuovo documento?")}));
    // Both answers were used, so exactly the two expected questions came up.
    EXPECT_EQ(messaggi.pendingAnswers(), 0);
}

// The same refusal as with Esci, but reached by closing the main window directly: one Cancel
// leaves both windows in place.
TEST_F(ShellTest, ClosingTheMainWindowStopsWhenAProjectWindowRefuses)
{
    TMainForm &w = Avvia();
    w.btnNuovoClick();
    messaggi.answer(Button::Cancel);
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.nMdiChilds, 1);
}

TEST_F(ShellTest, ARecentEntryWhoseFileIsGoneLeavesTheList)
{
    const QString esempio = Esempio();
    TMainForm &w = Avvia();
    nomeApertura = esempio;
    // The first opening goes through the file dialog, whose choice is nomeApertura. This is what
    // puts the sample on the recent list.
    w.btnApriClick(TMainForm::Origine::Dialogo);
    ASSERT_NE(w.FinestraAttiva(), nullptr);
    Chiudi(w.FinestraAttiva());
    ASSERT_EQ(w.DocumentiRecenti(), QStringList{esempio});
    // Removed only after the window is closed and the entry is listed, so that the entry is the
    // one thing still pointing to the file.
    QFile::remove(esempio);
    messaggi.clear();
    VoceRecente(w, esempio)->trigger();
    EXPECT_EQ(w.FinestraAttiva(), nullptr);
    EXPECT_TRUE(w.DocumentiRecenti().isEmpty());
    // The menu has to follow the list: an entry left there would still offer the missing file.
    EXPECT_EQ(VoceRecente(w, esempio), nullptr);
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Impossibile aprire il documento ")));
}

// Two windows on one file must not share a work folder, or the edits of one would land in the
// tables of the other. The recent list goes by path and so keeps a single entry.
TEST_F(ShellTest, TheSameDocumentOpenedTwiceGetsTwoWorkFolders)
{
    const QString esempio = Esempio();
    TMainForm &w = Avvia();
    w.btnApriClick(TMainForm::Origine::Recenti, esempio);
    messaggi.answer(Button::Yes);  // read-only, as the second window is told
    w.btnApriClick(TMainForm::Origine::Recenti, esempio);
    const QList<TPraticaForm *> finestre = w.FinestreAperte();
    ASSERT_EQ(finestre.size(), 2);
    EXPECT_NE(finestre[0]->pratica.cArchivioPath, finestre[1]->pratica.cArchivioPath);
    EXPECT_EQ(w.btnWindows.size(), 2u);
    EXPECT_EQ(w.DocumentiRecenti(), QStringList{esempio});
}

// The list is read back from where the program stores it and not from the window, which no longer
// exists at that point. The inner block keeps the reference w from outliving the main window it
// refers to.
TEST_F(ShellTest, TheRecentListIsWrittenWhenTheProgramEnds)
{
    const QString esempio = Esempio();
    {
        TMainForm &w = Avvia();
        w.btnApriClick(TMainForm::Origine::Recenti, esempio);
        Chiudi(w.FinestraAttiva());
        principale.reset();
    }
    EXPECT_EQ(os::readRecentDocuments(), QStringList{esempio});
}

} // namespace

namespace {

// Only the new document starts out modified, so a single No is enough to quit all three. Its title
// ends in (2) although it is the only new one, because two windows were already open when it was
// made.
TEST_F(ShellTest, ThreeOpenProjectsQuitWithOneEsciAskingOnlyForTheChangedOne)
{
    const QString esempio = Esempio();
    TMainForm &w = Avvia();
    w.btnApriClick(TMainForm::Origine::Recenti, esempio);
    messaggi.answer(Button::Yes);  // the second read-only
    w.btnApriClick(TMainForm::Origine::Recenti, esempio);
    w.btnNuovoClick();  // a new document starts changed
    ASSERT_EQ(w.FinestreAperte().size(), 3);
    messaggi.clear();
    messaggi.answer(Button::No);
    w.btnEsciClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.FinestreAperte().isEmpty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Salvare le modifiche a Nuovo documento (2)?")});
}

// The text of the tree row that reads `descrizione`, empty when no row does.
QString TestoAlbero(TPraticaForm &f, const QString &descrizione)
{
    const QAbstractItemModel *m = f.cxDBTreeListSTRUCT->model();
    // The search starts at the first top-level row and goes down into the children, so it reaches
    // nested rows without wrapping round. It stops at the first exact match in the first column.
    const QModelIndexList trovati =
        m->match(m->index(0, 0), Qt::DisplayRole, descrizione, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return trovati.isEmpty() ? QString() : trovati.first().data().toString();
}

// Two kinds of row are renamed. The generator's page edits DESCRIZIONE, while the tree row is
// found by DESCRIZIONEBREVE, so the new name has to be carried over. The room's page edits
// DESCRIZIONEBREVE itself. Both names must then survive the trip through the file.
TEST_F(ShellTest, AGeneratorRenamedOnItsPageIsRenamedInTheTreeAlsoAfterSavingAndReopening)
{
    const QString esempio = Esempio();
    TMainForm &w = Avvia();
    w.btnApriClick(TMainForm::Origine::Recenti, esempio);
    TPraticaForm *f = w.FinestraAttiva();
    ASSERT_NE(f, nullptr);
    db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Caldaia murale a condensazione")));
    // Moving the tree to the row's key is what brings up its page. The editors are looked for only
    // after the right page is seen to be active.
    f->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    ASSERT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetGENERATORE"));
    ui::DbLineEdit *descrizione = nullptr;
    // The editor is recognised by the field it is linked to, so the test does not depend on widget
    // names.
    for (ui::DbLineEdit *e : f->TabSheetGENERATORE->findChildren<ui::DbLineEdit *>())
        if (e->link().fieldName() == QLatin1String("DESCRIZIONE"))
            descrizione = e;
    ASSERT_NE(descrizione, nullptr);
    descrizione->setText(QStringLiteral("Caldaia a gas"));
    // setText() clears the modified flag of a line edit, as the text did not come from typing. The
    // flag is set again so that the commit takes the text as a user's change.
    descrizione->setModified(true);
    ASSERT_TRUE(descrizione->commit());
    QCoreApplication::processEvents();
    EXPECT_EQ(TestoAlbero(*f, QStringLiteral("Caldaia a gas")), QStringLiteral("Caldaia a gas"));
    // The old name must be gone too: a second row added beside the first would pass the check
    // above.
    EXPECT_TRUE(TestoAlbero(*f, QStringLiteral("Caldaia murale a condensazione")).isEmpty());
    // A room's description is its tree row's own text.
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Bagno")));
    f->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    for (ui::DbLineEdit *e : f->TabSheetVANO->findChildren<ui::DbLineEdit *>())
        if (e->link().fieldName() == QLatin1String("DESCRIZIONEBREVE")) {
            e->setText(QStringLiteral("Bagno principale"));
            e->setModified(true);
            ASSERT_TRUE(e->commit());
        }
    EXPECT_EQ(TestoAlbero(*f, QStringLiteral("Bagno principale")), QStringLiteral("Bagno principale"));

    ASSERT_TRUE(w.SalvaDocumento(f, false));
    // From here on f and the reference albero are dead. f is assigned again after the reopening,
    // and albero is not used any more.
    Chiudi(f);
    w.btnApriClick(TMainForm::Origine::Recenti, esempio);
    f = w.FinestraAttiva();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(TestoAlbero(*f, QStringLiteral("Caldaia a gas")), QStringLiteral("Caldaia a gas"));
    EXPECT_EQ(TestoAlbero(*f, QStringLiteral("Bagno principale")), QStringLiteral("Bagno principale"));
    // The tree alone could show the right name while the generator's own record kept the old one,
    // so that table is checked as well.
    ASSERT_TRUE(f->pratica.DBISAMTableGENERATORE.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Caldaia a gas")));
}

// A document of an older schema opens upgraded; one whose upgrade fails is refused with the
// reason, no window stays open and the file is not touched.
TEST_F(ShellTest, AnOlderDocumentOpensUpgradedOrIsRefusedWithTheReasonOfItsUpgrade)
{
    QString cartella;
    ASSERT_TRUE(ApriPratica(Esempio(), false, cartella));
    const QString vecchio = documento("Vecchio.QVN");
    ASSERT_TRUE(DocumentoAllaVersione(cartella, QStringLiteral("8.01p"), vecchio));
    // A hash of the whole file, used to show that opening leaves it untouched. It is empty when
    // the file cannot be read, and so would also differ if the file had vanished.
    const auto impronta = [&] {
        QFile f(vecchio);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    };
    const QByteArray prima = impronta();
    TMainForm &w = Avvia();
    {
        // Replaces one step of the upgrade with one that throws, for the length of this block
        // only. The document starts at 8.01p, so the chain has to pass through the 8.01r step on
        // its way to 8.01s.
        PassoPraticaProva guasto(PassiPratica(), QStringLiteral("AggiornaPraticaVersione801r"),
                                 [](const QString &) { throw db::Error(QStringLiteral("Errore di prova")); });
        w.btnApriClick(TMainForm::Origine::Recenti, vecchio);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the refused window's frame
    EXPECT_EQ(w.FinestraAttiva(), nullptr);
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_EQ(messaggi.texts()[0], QStringLiteral("Impossibile aprire il documento ") + QDir::toNativeSeparators(vecchio)
                                       + QStringLiteral("\r\nImpossibile aggiornare il documento dalla versione 8.01p alla "
                                                        "versione 8.01s (passo della versione 8.01r)\r\nErrore di prova."));
    EXPECT_EQ(impronta(), prima);

    messaggi.clear();
    // The same step is now replaced by one that does nothing, so the chain can run to its end.
    PassoPraticaProva passo(PassiPratica(), QStringLiteral("AggiornaPraticaVersione801r"), [](const QString &) {});
    w.btnApriClick(TMainForm::Origine::Recenti, vecchio);
    ASSERT_NE(w.FinestraAttiva(), nullptr);
    EXPECT_TRUE(messaggi.messages().empty());
    // The new version is in the work folder, while the file on disk is still the old one.
    EXPECT_EQ(LeggiVersionePratica(w.FinestraAttiva()->pratica.cArchivioPath), QStringLiteral("8.01s"));
    EXPECT_EQ(impronta(), prima);  // until it is saved
}

} // namespace

#include <QMdiArea>
#include <QTest>
#include <QMdiSubWindow>

namespace {

// The document saved is the first one, not the one opened last. If saving let the activation go
// elsewhere, the other window would come forward and the test would notice.
TEST_F(ShellTest, SavingADocumentKeepsItsWindowTheActiveOne)
{
    TMainForm &w = Avvia();
    w.show();
    w.btnApriClick(TMainForm::Origine::Recenti, Esempio());
    w.btnNuovoClick();
    ASSERT_EQ(w.FinestreAperte().size(), 2);
    TPraticaForm *esempio = w.FinestreAperte()[0];
    ASSERT_EQ(esempio->windowTitle(), QStringLiteral("Esempio"));
    // The project form sits inside an MDI frame, which is its parent widget, and the area
    // activates frames, not forms.
    w.AreaDocumenti()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(esempio->parentWidget()));
    ASSERT_EQ(w.FinestraAttiva(), esempio);
    // the focus in it, as when the user works on it
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    esempio->cxDBTreeListSTRUCT->setFocus();
    // Focus may arrive through events, so it is waited for. The check after the save means
    // something only if the focus was here before it.
    QV_WAIT_TRUE(esempio->cxDBTreeListSTRUCT->hasFocus());
    ASSERT_TRUE(w.SalvaDocumento(esempio, false));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.FinestraAttiva(), esempio);
    EXPECT_EQ(w.AreaDocumenti()->activeSubWindow(), esempio->parentWidget());
    EXPECT_TRUE(esempio->isAncestorOf(QApplication::focusWidget())) << "the focus back where it was";

    // under another name too
    nomeSalvataggio = documento("Copia.QVN");
    // With true the name is asked even though the document already has one.
    ASSERT_TRUE(w.SalvaDocumento(esempio, true));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.FinestraAttiva(), esempio);
    EXPECT_EQ(esempio->windowTitle(), QStringLiteral("Copia"));
}

} // namespace

namespace {

// Makes the function of DocumentoTest callable from tests that are built on ShellTest and do not
// derive from that fixture.
struct Contenuto : DocumentoTest {
    using DocumentoTest::contenuto;
};

// Changes one field of the current DATI row through the document's own table, so that the window
// counts as modified. edit() must come before the change and post() after it, as the change is
// only written to the row by the post.
void ScriviOggetto(TPraticaForm *f, const QString &testo)
{
    db::Table &dati = f->pratica.DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("OGGETTOOPERA")).setString(testo);
    dati.post();
}

// One document opened twice: the second window is told, opens it read-only, and can never write
// it over the first window's save, neither by a plain save nor by choosing its name again.
TEST_F(ShellTest, TheSameDocumentOpenedAgainIsToldAndCannotOverwriteTheFirstsSave)
{
    const QString esempio = Esempio();
    const QString nativo = QDir::toNativeSeparators(esempio);
    TMainForm &w = Avvia();
    w.btnApriClick(TMainForm::Origine::Recenti, esempio);
    TPraticaForm *prima = w.FinestraAttiva();
    ASSERT_NE(prima, nullptr);
    EXPECT_FALSE(prima->pratica.lSolaLettura);
    EXPECT_TRUE(messaggi.messages().empty());

    // Kept in a variable because both openings must ask exactly the same thing: first answered No,
    // then Yes.
    const QString domanda = QStringLiteral("Il documento %1 è già aperto in un'altra finestra di questo programma.\r\n"
                                           "Aprirlo in sola lettura? Le modifiche si potranno salvare solo con un altro nome.")
                                .arg(nativo);
    messaggi.answer(Button::No);
    w.btnApriClick(TMainForm::Origine::Recenti, esempio);
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].text, domanda);
    // The focus is on No, so a hasty Enter does not open a second copy.
    EXPECT_EQ(messaggi.messages()[0].focus, Button::No);
    EXPECT_EQ(w.FinestreAperte().size(), 1);  // not opened

    messaggi.clear();
    messaggi.answer(Button::Yes);
    w.btnApriClick(TMainForm::Origine::Recenti, esempio);
    ASSERT_EQ(w.FinestreAperte().size(), 2);
    TPraticaForm *seconda = w.FinestraAttiva();
    ASSERT_NE(seconda, prima);
    EXPECT_TRUE(seconda->pratica.lSolaLettura);
    EXPECT_EQ(messaggi.texts(), QStringList{domanda});

    // the first saves its change
    ScriviOggetto(prima, QStringLiteral("Villetta della prima finestra"));
    ASSERT_TRUE(w.SalvaDocumento(prima, false));
    // The bytes as the first window saved them. Each later attempt by the second window is
    // measured against these.
    const QByteArray salvato = Contenuto::contenuto(esempio);

    // the second's plain save asks for a name; its own document's name again is refused
    ScriviOggetto(seconda, QStringLiteral("Villetta della seconda finestra"));
    messaggi.clear();
    // The user picks the very document that the first window still holds.
    nomeSalvataggio = esempio;
    EXPECT_FALSE(w.SalvaDocumento(seconda, false));
    EXPECT_EQ(propostoAlSalvataggio, QStringLiteral("Esempio.QVN"));
    EXPECT_EQ(messaggi.texts(),
              QStringList{QStringLiteral("Impossibile salvare il documento %1: è aperto in un'altra finestra di questo "
                                         "programma.\r\nSalvarlo con un altro nome, oppure chiuderlo dove è aperto e "
                                         "salvare di nuovo.")
                              .arg(nativo)});
    EXPECT_EQ(Contenuto::contenuto(esempio), salvato);
    // A refused save must not clear the flag, or closing the window would drop the changes without
    // a word.
    EXPECT_TRUE(seconda->pratica.lPraticaModificata);  // nothing of it lost either

    // once the first is closed its save stands: writing over it is asked first
    Chiudi(prima);
    messaggi.clear();
    messaggi.answer(Button::Cancel);
    EXPECT_FALSE(w.SalvaDocumento(seconda, false));
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Il documento %1 è stato modificato su disco dopo che è "
                                                              "stato aperto").arg(nativo)))
        << messaggi.texts()[0].toStdString();
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
    EXPECT_EQ(Contenuto::contenuto(esempio), salvato);

    // under another name the second's work is kept, and that document is its own from then on
    messaggi.clear();
    nomeSalvataggio = documento("Copia.QVN");
    // A plain save, yet it goes through the name dialog because the window is read-only. Saving
    // under a free name ends that state.
    ASSERT_TRUE(w.SalvaDocumento(seconda, false));
    EXPECT_TRUE(messaggi.messages().empty()) << messaggi.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(seconda->pratica.lSolaLettura);
    EXPECT_EQ(seconda->pratica.cNomeFileQuovara, documento("Copia.QVN"));
    EXPECT_EQ(Contenuto::contenuto(esempio), salvato);
    ScriviOggetto(seconda, QStringLiteral("Ancora"));
    // nomeSalvataggio still holds the same name, so the silence of the messages is what shows that
    // no warning was raised against the window's own earlier save.
    EXPECT_TRUE(w.SalvaDocumento(seconda, false));  // a plain save again: no name, no question
    EXPECT_TRUE(messaggi.messages().empty()) << messaggi.texts().join(QLatin1Char('\n')).toStdString();
}

// Another program saved over the document after this window opened it: the save asks, and
// keeps that version as the newest backup when told to go on.
TEST_F(ShellTest, ADocumentChangedOnDiskIsNotSavedOverWithoutAsking)
{
    const QString esempio = Esempio();
    TMainForm &w = Avvia();
    w.btnApriClick(TMainForm::Origine::Recenti, esempio);
    TPraticaForm *f = w.FinestraAttiva();
    ASSERT_NE(f, nullptr);
    // The real contents plus a few bytes: enough for the file to differ from the one the window
    // opened, and easy to recognise later in the backup.
    QByteArray altrui = Contenuto::contenuto(esempio);
    altrui.append("un altro programma");
    {
        QFile file(esempio);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(altrui);
    }
    ScriviOggetto(f, QStringLiteral("Villetta"));
    // Cancel must leave both sides alone: the other program's bytes on disk and the unsaved change
    // in the window.
    messaggi.answer(Button::Cancel);
    EXPECT_FALSE(w.SalvaDocumento(f, false));
    EXPECT_EQ(Contenuto::contenuto(esempio), altrui);
    EXPECT_TRUE(f->pratica.lPraticaModificata);
    messaggi.clear();
    messaggi.answer(Button::Ok);
    EXPECT_TRUE(w.SalvaDocumento(f, false));
    EXPECT_EQ(messaggi.messages().size(), 1u);
    EXPECT_NE(Contenuto::contenuto(esempio), altrui);
    // Going on does not destroy the other version: its exact bytes are in the first backup.
    EXPECT_EQ(Contenuto::contenuto(documento("Esempio.~QV1")), altrui);
    messaggi.clear();
    // After a save the window compares against what it wrote itself. Were it still comparing with
    // the file first opened, each save would ask again.
    EXPECT_TRUE(w.SalvaDocumento(f, false));  // its own save since: no question
    EXPECT_TRUE(messaggi.messages().empty());
}

} // namespace

namespace {

// Another copy of the program holds the document: the window says who, and opens it read-only.
TEST_F(ShellTest, ADocumentAnotherCopyOfTheProgramHoldsOpensReadOnlyWhenAsked)
{
    const QString esempio = Esempio();
    QProcess altra;
    // A real second process is used, since a second window in this one would get a different
    // question.
    altra.start(qEnvironmentVariable("QV_TIENI_DOCUMENTO"), {esempio});
    ASSERT_TRUE(altra.waitForReadyRead(10000));
    // The helper prints this line once it is ready. Opening the document earlier would be a race
    // that this window might win.
    ASSERT_EQ(altra.readLine().trimmed(), QByteArray("pronto"));
    TMainForm &w = Avvia();
    messaggi.answer(Button::Yes);
    w.btnApriClick(TMainForm::Origine::Recenti, esempio);
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(
        QStringLiteral("Il documento %1 è già aperto in un'altra copia del programma (project_tieni_documento, processo %2 ")
            .arg(QDir::toNativeSeparators(esempio))
            .arg(altra.processId())))
        << messaggi.texts()[0].toStdString();
    ASSERT_NE(w.FinestraAttiva(), nullptr);
    EXPECT_TRUE(w.FinestraAttiva()->pratica.lSolaLettura);
    // Closing its input tells the helper to finish. It is waited for because a QProcess destroyed
    // while still running kills its process.
    altra.closeWriteChannel();
    ASSERT_TRUE(altra.waitForFinished(10000));
}

} // namespace
