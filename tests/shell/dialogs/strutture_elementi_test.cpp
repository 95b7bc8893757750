// The structures and windows of the sample house from its project window: the tree's new wall
// or window taken from the shared archive into a room, the element's own structure or window
// type shown, its condensation check, and the replacement of windows proposing the element the
// user stands on; "Duplica" of the toolbar after a window appended acts on the grid that shows it.

#include "../shell_fixture.h"

#include "archives/envelope/windows/infissi_archivio.h"
#include "archives/envelope/ui/condensa_form.h"
#include "archives/envelope/ui/sostituisci_strutture_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "platform/db/query.h"
#include "project/schema/archivi.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/popup_menu.h"
#include "shell/dialogs/archivi_progetto.h"
#include "shell/dialogs/copia_struttura_archivio.h"
#include "shell/dialogs/nuova_voce_form.h"
#include "support/dialogo_modale.h"
#include "support/voce_menu.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Drives the project window of the sample house through its menus, grid and toolbar, and checks
// what ends up in the project tables. Each test first puts the tree on a room, then queues the
// steps for the dialogs to come, and only then triggers the command, which returns when those
// dialogs have closed. Results are read both from the window's own tables, whose current row the
// grid follows, and from fresh queries on the project folder. What the steps see inside a dialog
// is copied into local variables, since the dialog is gone when the checks run.
class StruttureElementiTest : public EsempioApertoTest {
protected:
    void TearDown() override
    {
        // Replaces whatever archives a test has registered with an empty registration, before the
        // base class tears the window down, so that nothing of it reaches the next test.
        RegistraArchiviProgetto({});
        EsempioApertoTest::TearDown();
    }
    // Moves the table to the row first, since the tree is focused by key and the key is read from
    // that row. A description that is not found fails here, but ASSERT leaves only this method and
    // the calling test goes on.
    void Scegli(const QString &descrizione)
    {
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), descrizione)) << descrizione.toStdString();
        finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    }
    // A window type "INF.090" put into the shared archive, its key.
    qint64 NuovoInfissoArchivio()
    {
        db::Table tipi(db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi"))), QStringLiteral("INFISSI"));
        tipi.open();
        tipi.append();
        tipi.field(QStringLiteral("TIPO")).setInteger(1);
        tipi.field(QStringLiteral("PADRE")).setInteger(0);
        tipi.field(QStringLiteral("CODICE")).setString(QStringLiteral("INF.090"));
        tipi.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Lucernario"));
        // Fills in the remaining values of the new type while the appended row is still being
        // edited, so it has to come before post().
        ValoriNuovoInfisso(tipi);
        tipi.post();
        // Read after post(), with the table still on the row just written; the tests use this key
        // to find the type in the picker.
        return tipi.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // Counts the elements with this code in this room through a query of its own, so the result
    // does not depend on the row or the selection of the grid's table, and that table's cursor
    // does not move.
    int Elementi(const QString &codice, qint64 vano)
    {
        db::Query q(db::Database::openFolder(finestra->pratica.cArchivioPath),
                    QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI WHERE CODICESTRUTTURA = ? AND IDVANO = ?"));
        q.bind(1, codice);
        q.bind(2, vano);
        q.open();
        return int(q.field(QStringLiteral("N")).asInteger());
    }
};

TEST_F(StruttureElementiTest, ANewWallOfTheTreeComesFromTheSharedArchiveIntoTheRoom)
{
    // a wall of the house put into the archive under a code of its own
    const db::DatabasePtr archivio = db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi")));
    // The category is posted first because its key is the place in the archive under which the
    // wall is then copied.
    db::Table categorie(archivio, QStringLiteral("STRUTTUREV"));
    categorie.open();
    categorie.append();
    categorie.field(QStringLiteral("TIPO")).setInteger(0);
    categorie.field(QStringLiteral("PADRE")).setInteger(0);
    categorie.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Pareti"));
    categorie.post();
    Scegli(QStringLiteral("Soggiorno e cucina"));
    db::Table &e = finestra->pratica.DBISAMTableELEMENTI;
    ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 3));
    // The type 3 matches the one the element was located by, and the code it carries names the
    // wall to copy. The code returned is the one the copy has in the archive, which may differ
    // from the original; an empty one means that nothing was copied.
    const QString codice = CopiaStrutturaInArchivio(finestra->pratica, 3, e.field(QStringLiteral("CODICESTRUTTURA")).asString(),
                                                    archivio, categorie.field(QStringLiteral("IDUNICO")).asInteger());
    ASSERT_FALSE(codice.isEmpty());
    const qint64 vano = finestra->pratica.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();
    // the archive's code may be one the house uses already
    const int prima = Elementi(codice, vano);
    // A second count beside the query's: this one is of the rows in the grid's own table, so it
    // shows whether the window was refreshed and not only whether the element was written.
    const int righe = e.recordCount();

    bool visto = false;
    // Capturing by reference is fine here because the dialog opens and closes inside trigger(),
    // while the locals are still alive.
    QuandoAppare<TTabellaStruttureForm>([&](TTabellaStruttureForm &d) {
        visto = true;
        EXPECT_TRUE(d.ButtonAPPENDI->isVisible());
        ASSERT_TRUE(d.DBISAMTableSTRUTTURE.locate(QStringLiteral("CODICE"), codice));
        // The copied wall lies under a category, so the branches are opened before its row is
        // focused.
        d.cxDBTreeListSTRUTTURE->expandAll();
        d.cxDBTreeListSTRUTTURE->focusKey(d.DBISAMTableSTRUTTURE.field(QStringLiteral("IDUNICO")).asInteger());
        d.cxDBTreeListSTRUTTURE->setFocus();
        // The key goes to the row that has the focus in the tree, so the row is chosen and the
        // tree focused before it is pressed; the append button comes last.
        QTest::keyClick(d.cxDBTreeListSTRUTTURE, Qt::Key_Space);
        d.ButtonAPPENDI->click();
    });
    VoceDelMenu(finestra->PopupMenuSTRUTTURAEDIFICIO, QStringLiteral("Struttura verticale"))->trigger();
    EXPECT_TRUE(visto);
    EXPECT_EQ(Elementi(codice, vano), prima + 1);
    // Adding the element must leave the tree's table on the same room.
    EXPECT_EQ(finestra->pratica.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger(), vano);
    EXPECT_EQ(e.recordCount(), righe + 1) << "the room's grid shows the new element";
    // The element refers to its structure by code, so the project must have received the structure
    // as well.
    EXPECT_TRUE(finestra->pratica.DBISAMTableSTRUTTUREV.locate(QStringLiteral("CODICE"), codice));
}

TEST_F(StruttureElementiTest, AnElementShowsItsOwnStructureAndItsCondensationCheck)
{
    UsaArchiviProgetto();
    Scegli(QStringLiteral("Soggiorno e cucina"));
    db::Table &e = finestra->pratica.DBISAMTableELEMENTI;
    ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 3));
    const QString codice = e.field(QStringLiteral("CODICESTRUTTURA")).asString();

    QString mostrata;
    bool nascosto = false;
    // Nothing is chosen in this dialog: it has to open already on the element's own structure,
    // with the tree panel hidden. The step only notes both facts and closes it.
    QuandoAppare<TTabellaStruttureForm>([&](TTabellaStruttureForm &d) {
        mostrata = d.DBISAMTableSTRUTTURE.field(QStringLiteral("CODICE")).asString();
        nascosto = !d.PanelALBERO->isVisible();
        d.reject();
    });
    finestra->cxGridELEMENTIDBTableView1DblClick();
    EXPECT_EQ(mostrata, codice);
    EXPECT_TRUE(nascosto);

    // The menu is never popped up in the test, so its handler is called directly before the state
    // of the entry is read.
    finestra->PopupMenuELEMENTIPopup();
    QAction *condensa = VoceDelMenu(finestra->PopupMenuELEMENTI, QStringLiteral("Verifica condensa ..."));
    ASSERT_NE(condensa, nullptr);
    ASSERT_TRUE(condensa->isEnabled()) << "the house's walls are computed from their layers";
    QString verifica;
    int mesi = 0;
    QuandoAppare<TCondensaForm>([&](TCondensaForm &d) {
        verifica = d.cxLabel.value(QStringLiteral("VERIFICAINTERSTIZIALE"))->text();
        // Each panel with a text adds one, and twelve are expected, so a single month without a
        // result would make the count fall short.
        for (QLabel *p : d.Panel)
            mesi += !p->text().isEmpty();
        d.accept();
    });
    condensa->trigger();
    EXPECT_FALSE(verifica.isEmpty());
    EXPECT_EQ(mesi, 12);
    // Covers both dialogs: neither showing the structure nor the condensation check may have put
    // up a message.
    EXPECT_TRUE(messaggi.messages().empty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(StruttureElementiTest, ANewWindowOfTheTreeComesFromTheSharedArchiveIntoTheRoom)
{
    const qint64 id = NuovoInfissoArchivio();
    Scegli(QStringLiteral("Soggiorno e cucina"));
    const qint64 vano = finestra->pratica.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();

    bool visto = false;
    QuandoAppare<TTabellaInfissiForm>([&](TTabellaInfissiForm &d) {
        visto = true;
        EXPECT_EQ(d.ButtonAPPENDI->text(), QStringLiteral("Appendi"));
        ASSERT_TRUE(d.DBISAMTableINFISSI.locate(QStringLiteral("IDUNICO"), id));
        // The key comes from the shared archive, and the picker lists that archive, so the same
        // key finds the row.
        d.cxDBTreeListINFISSI->focusKey(id);
        d.cxDBTreeListINFISSI->setFocus();
        QTest::keyClick(d.cxDBTreeListINFISSI, Qt::Key_Space);
        d.ButtonAPPENDI->click();
    });
    VoceDelMenu(finestra->PopupMenuSTRUTTURAEDIFICIO, QStringLiteral("Infisso"))->trigger();
    EXPECT_TRUE(visto);
    // No count is taken beforehand as in the wall's test: INF.090 is the code the test itself has
    // put into the archive, so exactly one element is expected.
    EXPECT_EQ(Elementi(QStringLiteral("INF.090"), vano), 1);
    // The type must have been copied from the shared archive into the project along with the
    // element.
    EXPECT_TRUE(finestra->pratica.DBISAMTableINFISSI.locate(QStringLiteral("CODICE"), QStringLiteral("INF.090")));
    EXPECT_EQ(finestra->pratica.DBISAMTableELEMENTI.field(QStringLiteral("CODICESTRUTTURA")).asString(),
              QStringLiteral("INF.090")) << "the room's grid on the new element";
}

TEST_F(StruttureElementiTest, AWindowElementShowsItsOwnTypeAndTheReplacementProposesItsCode)
{
    UsaArchiviProgetto();
    Scegli(QStringLiteral("Soggiorno e cucina"));
    db::Table &e = finestra->pratica.DBISAMTableELEMENTI;
    // Type 5 marks a window element, as 3 marks a wall in the tests above.
    ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 5));
    const QString codice = e.field(QStringLiteral("CODICESTRUTTURA")).asString();
    QString mostrato;
    bool senzaAlbero = false;
    QuandoAppare<TTabellaInfissiForm>([&](TTabellaInfissiForm &d) {
        mostrato = d.DBISAMTableINFISSI.field(QStringLiteral("CODICE")).asString();
        senzaAlbero = !d.PanelALBERO->isVisible();
        d.reject();
    });
    finestra->cxGridELEMENTIDBTableView1DblClick();
    EXPECT_EQ(mostrato, codice);
    EXPECT_TRUE(senzaAlbero);

    // The replacement is to start from the element the user stands on, so the room's page is
    // brought forward and its grid given the focus before the command runs.
    finestra->PageControlDATI->setCurrentWidget(finestra->TabSheetVANO);
    // the focus reaches the grid of the active window only
    finestra->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(finestra->window(), 5000);
    finestra->cxGridELEMENTI->setFocus();
    // Makes sure that changing page and focus has not moved the table to another element;
    // otherwise the proposed code would be compared with the wrong window.
    ASSERT_EQ(e.field(QStringLiteral("CODICESTRUTTURA")).asString(), codice);
    QString proposto, titolo;
    QuandoAppare<TSostituisciStruttureForm>([&](TSostituisciStruttureForm &d) {
        titolo = d.windowTitle();
        // The code is read from the item's data, not from the text the combo box shows.
        proposto = d.cxComboBoxSORGENTE->currentData().toString();
        d.reject();
    });
    finestra->Azione(QStringLiteral("ActionSostuisciElementiFinestre"))->trigger();
    EXPECT_EQ(titolo, QStringLiteral(" Sostituisci Infissi"));
    EXPECT_EQ(proposto, codice);
    EXPECT_TRUE(messaggi.messages().empty()) << messaggi.texts().join(u'|').toStdString();
}

// "Appendi" of the toolbar on a room, "Infisso" in the new item's dialog, a window of the
// archive in the picker: the room's grid shows the new window selected and has the focus, so that
// "Duplica" of the toolbar duplicates the window, once, and not the room.
TEST_F(StruttureElementiTest, DuplicateAfterAppendingAWindowActsOnTheGridThatShowsIt)
{
    const qint64 id = NuovoInfissoArchivio();
    Scegli(QStringLiteral("Soggiorno e cucina"));
    const qint64 vano = finestra->pratica.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();
    // Runs a new query at each call, so it sees rooms added in the meantime; the count before and
    // after tells whether a room was duplicated by mistake.
    const auto vani = [this] {
        db::Query q(db::Database::openFolder(finestra->pratica.cArchivioPath),
                    QStringLiteral("SELECT COUNT(*) AS N FROM EDIFICIO WHERE TIPO = 2"));
        return int(q.open().field(QStringLiteral("N")).asInteger());
    };
    const int vaniPrima = vani();
    finestra->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(finestra->window(), 5000);
    // The toolbar's append depends on where the focus is: it starts on the tree, with the room
    // selected, so that the new item's dialog opens.
    finestra->cxDBTreeListSTRUCT->setFocus();

    // Two dialogs follow one another within a single trigger() below, so both steps are queued
    // now. The picker's step keeps looking until the first dialog has given way to it.
    QuandoAppare<TNewVoceForm>([](TNewVoceForm &d) {
        d.Seleziona(3);
        d.cxImageComboBoxTIPOELEMENTO->setCurrentIndex(2);  // "Infisso"
        d.ButtonOKClick();
    });
    QuandoAppare<TTabellaInfissiForm>([id](TTabellaInfissiForm &d) {
        d.cxDBTreeListINFISSI->focusKey(id);
        d.cxDBTreeListINFISSI->setFocus();
        QTest::keyClick(d.cxDBTreeListINFISSI, Qt::Key_Space);
        d.ButtonAPPENDI->click();
    });
    principale->Voce(QStringLiteral("btnAppendi"))->trigger();
    // Exactly one window before duplicating is what gives the later count of 2 its meaning: one
    // copy, made once.
    ASSERT_EQ(Elementi(QStringLiteral("INF.090"), vano), 1);
    EXPECT_EQ(finestra->pratica.DBISAMTableELEMENTI.field(QStringLiteral("CODICESTRUTTURA")).asString(), QStringLiteral("INF.090"));
    // the dialogs gone, the window is active again with the focus where the command left it
    finestra->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(finestra->window(), 5000);
    EXPECT_TRUE(finestra->cxGridELEMENTI->hasFocus());

    // Drops the messages of the append, so that the last check speaks of the duplication alone.
    messaggi.clear();
    principale->Voce(QStringLiteral("btnDuplica"))->trigger();
    // The window count goes from 1 to 2 while the rooms stay as they were. Had the command acted
    // on the tree, the room count would have grown instead.
    EXPECT_EQ(Elementi(QStringLiteral("INF.090"), vano), 2);
    EXPECT_EQ(vani(), vaniPrima);
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'|').toStdString();
}

} // namespace
