// The windows of the sample house from its project window: the tree's new window taken from the
// shared archive into a room, a window element showing the project's own type, and the
// replacement of windows proposing the element the user stands on.

#include "shell_fixture.h"

#include "archives/envelope/infissi_archivio.h"
#include "archives/envelope/ui/sostituisci_strutture_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/trova_form.h"
#include "platform/db/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"
#include "project/schema/archivi.h"
#include "shell/archivi_progetto.h"
#include "support/dialogo_modale.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace {

// Follows windows of the sample house through the dialogs that the project window opens. Scegli
// puts both the table and the tree on a room, a menu item, a double click or an action then opens
// a modal dialog, and a callback registered beforehand with QuandoAppare reads or operates it.
// Results are checked in the project's tables, with Conta reading them through a fresh query.
class FinestreElementiTest : public EsempioApertoTest {
protected:
    void TearDown() override
    {
        // Replaces whatever a test registered with an empty value, so that the registration does
        // not carry over into later tests.
        RegistraArchiviProgetto({});
        EsempioApertoTest::TearDown();
    }
    void Scegli(const QString &descrizione)
    {
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        // An ASSERT leaves only this helper, so the calling test continues after a failed search.
        ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), descrizione)) << descrizione.toStdString();
        finestra->cxDBTreeListSTRUCT->focusKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
    }
    // The statement must name its single result N, and its first row is read without checking for
    // an empty result, which suits COUNT queries.
    int Conta(const QString &sql)
    {
        db::Query q(db::Database::openFolder(finestra->pratica.cArchivioPath), sql);
        q.open();
        return int(q.field(QStringLiteral("N")).asInteger());
    }
    // Depth-first search through the submenus for an exact text; the first match wins and null
    // means none. The caller below uses the result directly, so a renamed menu item would crash
    // that test.
    static QAction *VoceMenu(QMenu *menu, const QString &testo)
    {
        for (QAction *a : menu->actions()) {
            if (a->text() == testo)
                return a;
            if (a->menu())
                if (QAction *b = VoceMenu(a->menu(), testo))
                    return b;
        }
        return nullptr;
    }
    TTrovaForm trova;
};

TEST_F(FinestreElementiTest, ANewWindowOfTheTreeComesFromTheSharedArchiveIntoTheRoom)
{
    db::Table tipi(db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi"))), QStringLiteral("INFISSI"));
    tipi.open();
    tipi.append();
    tipi.field(QStringLiteral("TIPO")).setInteger(1);
    tipi.field(QStringLiteral("PADRE")).setInteger(0);
    tipi.field(QStringLiteral("CODICE")).setString(QStringLiteral("INF.090"));
    tipi.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Lucernario"));
    // Called between append and post, so the defaults end up in the same new row as the values set
    // above.
    ValoriNuovoInfisso(tipi);
    tipi.post();
    const qint64 id = tipi.field(QStringLiteral("IDUNICO")).asInteger();
    Scegli(QStringLiteral("Soggiorno e cucina"));
    // Scegli left the cursor on the room, so this is the key that the new element must carry in
    // IDVANO.
    const qint64 vano = finestra->pratica.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();

    bool visto = false;
    // Registered before the menu item is triggered, because the trigger does not return until the
    // dialog closes.
    QuandoAppare<TTabellaInfissiForm>([&](TTabellaInfissiForm &d) {
        visto = true;
        EXPECT_EQ(d.ButtonAPPENDI->text(), QStringLiteral("Appendi"));
        ASSERT_TRUE(d.DBISAMTableINFISSI.locate(QStringLiteral("IDUNICO"), id));
        d.cxDBTreeListINFISSI->focusKey(id);
        d.cxDBTreeListINFISSI->setFocus();
        // Space goes to the focused node of the focused tree, so both focus calls have to come
        // first.
        QTest::keyClick(d.cxDBTreeListINFISSI, Qt::Key_Space);
        d.ButtonAPPENDI->click();
    });
    VoceMenu(finestra->PopupMenuSTRUTTURAEDIFICIO, QStringLiteral("Infisso"))->trigger();
    EXPECT_TRUE(visto);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI WHERE CODICESTRUTTURA = 'INF.090' AND IDVANO = %1")
                        .arg(vano)),
              1);
    // The element stores only a code, so the type itself must have been copied from the shared
    // archive into the project.
    EXPECT_TRUE(finestra->pratica.DBISAMTableINFISSI.locate(QStringLiteral("CODICE"), QStringLiteral("INF.090")));
    EXPECT_EQ(finestra->pratica.DBISAMTableELEMENTI.field(QStringLiteral("CODICESTRUTTURA")).asString(),
              QStringLiteral("INF.090")) << "the room's grid on the new element";
}

TEST_F(FinestreElementiTest, AWindowElementShowsItsOwnTypeAndTheReplacementProposesItsCode)
{
    UsaArchiviProgetto();
    Scegli(QStringLiteral("Soggiorno e cucina"));
    db::Table &e = finestra->pratica.DBISAMTableELEMENTI;
    // Elements of type 5 are the windows; the double click below acts on the row this leaves
    // current.
    ASSERT_TRUE(e.locate(QStringLiteral("TIPO"), 5));
    const QString codice = e.field(QStringLiteral("CODICESTRUTTURA")).asString();
    QString mostrato;
    bool senzaAlbero = false;
    QuandoAppare<TTabellaInfissiForm>([&](TTabellaInfissiForm &d) {
        // The values are copied out while the dialog exists, and its visibility is read before
        // reject hides it.
        mostrato = d.DBISAMTableINFISSI.field(QStringLiteral("CODICE")).asString();
        senzaAlbero = !d.PanelALBERO->isVisible();
        d.reject();
    });
    finestra->cxGridELEMENTIDBTableView1DblClick();
    EXPECT_EQ(mostrato, codice);
    EXPECT_TRUE(senzaAlbero);

    // A widget on a page that is not current cannot take the focus, and the replacement depends on
    // where the focus is.
    finestra->PageControlDATI->setCurrentWidget(finestra->TabSheetVANO);
    // the focus reaches the grid of the active window only
    finestra->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(finestra->window(), 5000);
    finestra->cxGridELEMENTI->setFocus();
    // The cursor must still be on the same window after the page change, or the proposal would be
    // compared with the wrong code.
    ASSERT_EQ(e.field(QStringLiteral("CODICESTRUTTURA")).asString(), codice);
    QString proposto, titolo;
    QuandoAppare<TSostituisciStruttureForm>([&](TSostituisciStruttureForm &d) {
        titolo = d.windowTitle();
        proposto = d.cxComboBoxSORGENTE->currentData().toString();
        d.reject();
    });
    finestra->Azione(QStringLiteral("ActionSostuisciElementiFinestre"))->trigger();
    EXPECT_EQ(titolo, QStringLiteral(" Sostituisci Infissi"));
    EXPECT_EQ(proposto, codice);
    // Neither dialog may have left a message; the texts are printed on failure to show which one
    // did.
    EXPECT_TRUE(messaggi.messages().empty()) << messaggi.texts().join(u'|').toStdString();
}

} // namespace
