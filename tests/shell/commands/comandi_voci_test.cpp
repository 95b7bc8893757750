// The project window's delete, copy, paste and duplicate commands on the items of its tree.

#include "../shell_fixture.h"

#include "platform/db/query.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/drag_drop.h"
#include "platform/ui/tree_model.h"
#include "platform/ui/db_combo_box.h"
#include "project/items/appunti.h"
#include "project/items/strutture_elementi.h"
#include "shell/dialogs/modifica_elementi_form.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QCheckBox>
#include <optional>
#include <vector>

namespace {

// Runs item commands on the open sample project through the window's own actions, as a menu or
// toolbar would, then checks what they left in the EDIFICIO and ELEMENTI tables. The helpers put
// the tree on an item, trigger an action by name, count rows with a separate query and imitate a
// drag from the grid to the tree. What copy takes depends on the widget with the focus, so the
// tests set focus and selection before they trigger anything. Answers to questions are given to
// messaggi beforehand, because the command asks while it runs.
class ComandiVociTest : public EsempioApertoTest {
protected:
    // The copied items are reached through free functions that take no window, so they are emptied
    // here rather than left for the next test. This is done before the base class takes its own
    // fixture down.
    void TearDown() override
    {
        SvuotaAppuntiMemoria();
        EsempioApertoTest::TearDown();
    }
    // This is the window's own table, not a copy: a locate() on it moves the cursor that the
    // window works with.
    db::Table &Albero() { return finestra->pratica.DBISAMTableEDIFICIO; }
    // Moves both the table's cursor and the tree's focus to an item of the given TIPO: 0 is the
    // building, 1 a zone, 10 a plant. A failed ASSERT leaves this helper but not the test that
    // called it.
    void Scegli(int tipo)
    {
        ASSERT_TRUE(Albero().locate(QStringLiteral("TIPO"), tipo)) << tipo;
        finestra->cxDBTreeListSTRUCT->focusKey(Albero().field(QStringLiteral("IDUNICO")).asInteger());
    }
    // The condition goes into the SQL as it stands, so it must be valid after WHERE; "1" holds for
    // every row and counts the whole table. Being a query of its own, it leaves the cursor of
    // Albero() where it was.
    qint64 Righe(const char *dove)
    {
        db::Query q(db::Database::openFolder(finestra->pratica.cArchivioPath),
                    QStringLiteral("SELECT COUNT(*) AS N FROM EDIFICIO WHERE ") + QLatin1String(dove));
        return q.open().field(QStringLiteral("N")).asInteger();
    }
    void Esegui(const char *azione) { finestra->Azione(QLatin1String(azione))->trigger(); }

    // The first element of the sample's first room and the second room, the tree's rooms ordered by key.
    struct Trascinamento {
        qint64 elemento = 0, vano = 0;
    };
    // With rooms 5, 8 and 9, and elements 12 and 14 in room 5, the result is {12, 8}. Fewer than
    // two rooms give nullopt, as there would be nowhere to drop. The tree is left open and focused
    // on the room the element comes from.
    std::optional<Trascinamento> ElementoEVanoDiArrivo()
    {
        const QString cartella = finestra->pratica.cArchivioPath;
        db::Query vani(db::Database::openFolder(cartella),
                       QStringLiteral("SELECT IDUNICO FROM EDIFICIO WHERE TIPO = 2 ORDER BY IDUNICO"));
        std::vector<qint64> chiavi;
        for (db::Table &r = vani.open(); !r.eof(); r.next())
            chiavi.push_back(r.field(QStringLiteral("IDUNICO")).asInteger());
        vani.close();
        if (chiavi.size() < 2)
            return std::nullopt;
        db::Query elementi(db::Database::openFolder(cartella),
                           QStringLiteral("SELECT IDUNICO FROM ELEMENTI WHERE IDVANO = %1 ORDER BY IDUNICO").arg(chiavi[0]));
        Trascinamento t{elementi.open().field(QStringLiteral("IDUNICO")).asInteger(), chiavi[1]};
        elementi.close();
        // A row under a closed branch has no rectangle on screen, and Trascina() aims at the
        // centre of the arrival room's rectangle.
        finestra->cxDBTreeListSTRUCT->expandAll();
        finestra->cxDBTreeListSTRUCT->focusKey(chiavi[0]);
        return t;
    }
    // Drops the element, dragged from the grid, on the room of the tree; false when the room is not shown.
    bool Trascina(const Trascinamento &t)
    {
        const QModelIndex bersaglio = finestra->cxDBTreeListSTRUCT->treeModel()->indexOfKey(t.vano);
        if (!bersaglio.isValid())
            return false;
        // visualRect() is in the viewport's coordinates, which is why the events below go to the
        // viewport and not to the tree itself.
        const QPoint punto = finestra->cxDBTreeListSTRUCT->visualRect(bersaglio).center();
        // The payload is text in three parts split by semicolons: the component's name, 0 and the
        // element's key, so element 12 ends it with ";0;12".
        const QByteArray carico = (finestra->pratica.NomeComponente() + QStringLiteral(";0;%1").arg(t.elemento)).toUtf8();
        // The events keep a bare pointer to this data, so it must outlive both sendEvent() calls.
        std::unique_ptr<QMimeData> dati(ui::makeDragData(QStringLiteral("QuovaraCEDragInterno"), carico));
        QWidget *vista = finestra->cxDBTreeListSTRUCT->viewport();
        // A drop is preceded by an enter event, as in a real drag, so that the view can accept the
        // data first.
        QDragEnterEvent entra(punto, Qt::MoveAction, dati.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vista, &entra);
        QDropEvent rilascio(QPointF(punto), Qt::MoveAction, dati.get(), Qt::LeftButton, Qt::NoModifier);
        // sendEvent() returns after the drop has been handled, so the caller can read the table at
        // once. Whether the drop was accepted is not reported: true means that the room was found.
        QCoreApplication::sendEvent(vista, &rilascio);
        return true;
    }
};

TEST_F(ComandiVociTest, TheTreeCommandsCopyPasteDuplicateAndDeleteZones)
{
    // The counts before any command; the checks below are relative to them, not tied to the
    // sample's numbers.
    const qint64 zone = Righe("TIPO = 1"), vani = Righe("TIPO = 2");
    ASSERT_GT(vani, 0);
    Scegli(1);
    ASSERT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetZONA"));
    finestra->activateWindow();
    finestra->cxDBTreeListSTRUCT->setFocus();
    // The window system grants activation and focus later, so the test waits for it before
    // copying.
    QV_WAIT_TRUE(finestra->cxDBTreeListSTRUCT->hasFocus());
    Esegui("ActionCopia");
    EXPECT_TRUE(AppuntiConZona());
    // The paste goes to the selected item, so the building is chosen to receive the zone.
    Scegli(0);
    ASSERT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetEDIFICIO"));
    Esegui("ActionIncolla");
    EXPECT_EQ(Righe("TIPO = 1"), zone + 1);
    // The one copied zone holds all the sample's rooms, so pasting it doubles them: 4 rooms would
    // become 8.
    EXPECT_EQ(Righe("TIPO = 2"), 2 * vani);
    EXPECT_TRUE(finestra->pratica.lPraticaModificata);

    Scegli(1);
    Esegui("ActionDuplica");
    EXPECT_EQ(Righe("TIPO = 1"), zone + 2);

    // The answer is set before the command, whose question opens inside trigger(). After Cancel
    // the count stays at zone + 2; after Ok it falls to zone + 1.
    messaggi.answer(Button::Cancel);
    Esegui("ActionElimina");
    EXPECT_EQ(Righe("TIPO = 1"), zone + 2);
    messaggi.answer(Button::Ok);
    Esegui("ActionElimina");
    EXPECT_EQ(Righe("TIPO = 1"), zone + 1);
    EXPECT_EQ(messaggi.texts().last(), QStringLiteral("Eliminare la zona selezionata?"));
}

} // namespace

namespace {

TEST_F(ComandiVociTest, TheBulkEditWritesOnlyTheTickedGroups)
{
    const QString cartella = finestra->pratica.cArchivioPath;
    db::Query pareti(db::Database::openFolder(cartella), QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI WHERE TIPO = 3"));
    const qint64 n = pareti.open().field(QStringLiteral("N")).asInteger();
    pareti.close();
    ASSERT_GT(n, 0);
    // The form's 2 and the rows' TIPO = 3 both mean walls here: the two numberings differ and must
    // not be swapped.
    TModificaElementiForm form(2, cartella, {});
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Modifica elementi "));
    EXPECT_EQ(form.Casella(ModificaDimensione), nullptr);  // walls have no size group
    QCheckBox *colore = form.Casella(ModificaColore);
    ASSERT_NE(colore, nullptr);
    auto *combo = form.findChild<ui::DbComboBox *>();
    ASSERT_NE(combo, nullptr);
    // The editor follows its group's tick: disabled until the box is checked.
    EXPECT_FALSE(combo->isEnabled());
    colore->setChecked(true);
    EXPECT_TRUE(combo->isEnabled());
    const int scuro = combo->findValue(QStringLiteral("3"));
    // Setting the index from code does not emit activated(), hence the explicit signal after it.
    combo->setCurrentIndex(scuro);
    emit combo->activated(scuro);  // as the user's choice
    form.Conferma();
    EXPECT_EQ(messaggi.texts().last(), QStringLiteral("Operazione completata."));
    db::Query q(db::Database::openFolder(cartella),
                QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI WHERE TIPO = 3 AND COEFFICIENTEASSORBIMENTOSOLARE = 0.9"));
    // The choice stored as "3" in the combo reaches the rows as the coefficient 0.9. The count
    // must equal that of all walls, so a single wall left out fails the test.
    EXPECT_EQ(q.open().field(QStringLiteral("N")).asInteger(), n) << n;
}

} // namespace

namespace {

// Elements dragged from the grid onto another room of the tree move there.
TEST_F(ComandiVociTest, ElementsDroppedOnAnotherRoomMoveThere)
{
    const QString cartella = finestra->pratica.cArchivioPath;
    const std::optional<Trascinamento> t = ElementoEVanoDiArrivo();
    ASSERT_TRUE(t);
    ASSERT_TRUE(Trascina(*t));
    db::Query q(db::Database::openFolder(cartella), QStringLiteral("SELECT IDVANO FROM ELEMENTI WHERE IDUNICO = %1").arg(t->elemento));
    // Read back with a query on the work folder, so the move is seen in the database and not just
    // in the window's table.
    EXPECT_EQ(q.open().field(QStringLiteral("IDVANO")).asInteger(), t->vano);
    EXPECT_TRUE(finestra->pratica.lPraticaModificata);
}

} // namespace

#include "platform/ui/db_grid.h"

#include <QApplication>
#include <QClipboard>

namespace {

TEST_F(ComandiVociTest, APastePutsWhatWasCopiedLast)
{
    // Runs a new query at each call, so the count is current and the window's cursors do not move.
    // Parameters of bind() are numbered from 1.
    const auto elementi = [this](qint64 vano) {
        db::Query q(db::Database::openFolder(finestra->pratica.cArchivioPath),
                    QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI WHERE IDVANO = ?"));
        q.bind(1, vano);
        return q.open().field(QStringLiteral("N")).asInteger();
    };
    finestra->activateWindow();
    // a whole room copied from the tree
    ASSERT_TRUE(Albero().locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Soggiorno e cucina")));
    const qint64 soggiorno = Albero().field(QStringLiteral("IDUNICO")).asInteger();
    finestra->cxDBTreeListSTRUCT->focusKey(soggiorno);
    finestra->cxDBTreeListSTRUCT->setFocus();
    QV_WAIT_TRUE(finestra->cxDBTreeListSTRUCT->hasFocus());
    Esegui("ActionCopia");
    ASSERT_TRUE(AppuntiConVani());
    // With more than one element in the room, pasting its contents by mistake could not look like
    // pasting the single wall.
    ASSERT_GT(elementi(soggiorno), 1);
    // then one wall of its grid
    finestra->cxGridELEMENTI->setFocus();
    // From here the focus is on the grid, so the same "ActionCopia" takes the element and no
    // longer the room.
    QV_WAIT_TRUE(finestra->cxGridELEMENTI->hasFocus());
    ASSERT_TRUE(finestra->pratica.DBISAMTableELEMENTI.locate(QStringLiteral("TIPO"), 3));
    Esegui("ActionCopia");
    // The second copy replaces the first instead of adding to it.
    EXPECT_FALSE(AppuntiConVani());

    ASSERT_TRUE(Albero().locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Bagno")));
    const qint64 bagno = Albero().field(QStringLiteral("IDUNICO")).asInteger();
    const qint64 prima = elementi(bagno);
    finestra->cxDBTreeListSTRUCT->focusKey(bagno);
    finestra->cxGridELEMENTI->setFocus();
    QV_WAIT_TRUE(finestra->cxGridELEMENTI->hasFocus());
    // Emptied so that the checks below see messages of the pastes alone.
    messaggi.clear();
    Esegui("ActionIncolla");
    EXPECT_EQ(elementi(bagno), prima + 1) << "the wall, not the room copied before it";
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'|').toStdString();

    // a text copied since then is what a paste would take: the items are not pasted
    QApplication::clipboard()->setText(QStringLiteral("testo"));
    Esegui("ActionIncolla");
    EXPECT_EQ(elementi(bagno), prima + 1);
    // The first paste said nothing, so the one message is that of the refused paste.
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("L'ultima copia è di un testo")));
}

} // namespace

#include "shell/main_window/main_form.h"

#include <QFileInfo>
#include <QToolButton>
#include <functional>

namespace {

// A write the document's database refuses, in each command of the items: the message says what
// could not be done and the database's reason, never the SQL statement, and nothing is kept.
TEST_F(ComandiVociTest, ARefusedWriteOfAnItemCommandIsSaidAsWhatCouldNotBeDone)
{
    const QString cartella = finestra->pratica.cArchivioPath;
    // The trigger aborts the statement at the first row it touches, with 'no' as its reason. Its
    // name is fixed, so it must be dropped before the next case can create it again.
    const auto rifiuta = [&](const char *operazione, const char *tabella) {
        db::Database::openFolder(cartella)->exec(
            QStringLiteral("CREATE TRIGGER rifiuta BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'no'); END")
                .arg(QLatin1String(operazione), QLatin1String(tabella)));
    };
    // Gives null for an unknown name; the cast makes both returns the same type, which the lambda
    // needs to deduce its result.
    const auto voceDelMenu = [&](const char *nome) {
        for (QAction *a : finestra->findChildren<QAction *>())
            if (a->objectName() == QLatin1String(nome))
                return a;
        return static_cast<QAction *>(nullptr);
    };
    // The "no" quoted in the message is the text the trigger raises: change one and the other must
    // follow.
    const QString ragione = QStringLiteral(": il database del documento ha rifiutato la modifica, perché una sua regola "
                                           "interna (trigger o vincolo) non la ammette (\"no\"). Nessuna modifica è stata "
                                           "registrata.");
    // The commands capture the test's locals by reference, which holds because they run in the
    // loop below, while those locals exist.
    const struct {
        const char *caso, *operazione, *tabella;
        std::function<void()> comando;
        QString messaggio;
    } casi[] = {
        {"Duplica", "INSERT", "EDIFICIO",
         [&] {
             Scegli(1);
             Esegui("ActionDuplica");
         },
         QStringLiteral("Impossibile eseguire il comando \"Duplica\"") + ragione},
        {"Elimina", "DELETE", "EDIFICIO",
         [&] {
             Scegli(1);
             messaggi.answer(Button::Ok);
             Esegui("ActionElimina");
         },
         QStringLiteral("Impossibile eseguire il comando \"Elimina\"") + ragione},
        {"Incolla", "INSERT", "EDIFICIO",
         [&] {
             Scegli(1);
             finestra->cxDBTreeListSTRUCT->setFocus();
             Esegui("ActionCopia");
             Scegli(0);
             Esegui("ActionIncolla");
         },
         QStringLiteral("Impossibile eseguire il comando \"Incolla\"") + ragione},
        {"nuova zona", "INSERT", "EDIFICIO",
         [&] {
             Scegli(1);
             QAction *a = voceDelMenu("ItemNUOVAZONANONSERVITA");
             // A failed ASSERT here leaves just the lambda; the loop then goes on to its own check
             // that a message was given.
             ASSERT_NE(a, nullptr);
             a->trigger();
         },
         QStringLiteral("Impossibile eseguire il comando \"Nuova Zona NON Servita\"") + ragione},
        {"trascinamento", "UPDATE", "ELEMENTI",
         [&] {
             // Moving an element rewrites the room of an existing row, so this case refuses UPDATE
             // on ELEMENTI rather than INSERT.
             const std::optional<Trascinamento> t = ElementoEVanoDiArrivo();
             ASSERT_TRUE(t);
             ASSERT_TRUE(Trascina(*t));
         },
         QStringLiteral("Impossibile spostare le voci trascinate") + ragione},
    };
    finestra->activateWindow();
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Counts are taken before the trigger and the command, to show afterwards that no row was
        // added or lost.
        const qint64 voci = Righe("1");
        db::Query conta(db::Database::openFolder(cartella), QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI"));
        const qint64 elementi = conta.open().field(QStringLiteral("N")).asInteger();
        conta.close();
        rifiuta(c.operazione, c.tabella);
        messaggi.clear();
        c.comando();
        ASSERT_FALSE(messaggi.texts().isEmpty());
        // The last message is compared because a command may speak earlier: "Elimina" first asks
        // for confirmation.
        EXPECT_EQ(messaggi.texts().last(), c.messaggio);
        for (const QString &t : messaggi.texts()) {
            EXPECT_FALSE(t.contains(QStringLiteral("INSERT INTO")) || t.contains(QStringLiteral("UPDATE "))
                         || t.contains(QStringLiteral("DELETE FROM")) || t.contains(QStringLiteral("Istruzione")))
                << t.toStdString();
        }
        db::Database::openFolder(cartella)->exec(QStringLiteral("DROP TRIGGER rifiuta"));
        EXPECT_EQ(Righe("1"), voci);
        // The query was closed above, so opening it again runs it anew.
        EXPECT_EQ(conta.open().field(QStringLiteral("N")).asInteger(), elementi);
        conta.close();
        // A refused write must not leave a record half edited, which a later post could still try
        // to store.
        for (db::Table *t : finestra->pratica.TabelleProgetto())
            EXPECT_FALSE(t->editing()) << t->tableName().toStdString();
    }
}

// "Salva", done or refused by the disk, leaves the project window on the page it showed and its
// tree on the item it stood on.
TEST_F(ComandiVociTest, ASaveLeavesTheWindowOnItsPage)
{
    Scegli(10);  // a plant, whose page the reopened tables would show
    const qint64 impianto = Albero().field(QStringLiteral("IDUNICO")).asInteger();
    for (const bool riuscito : {true, false}) {
        SCOPED_TRACE(riuscito ? "salvato" : "disco pieno");
        // Moves to another page while the tree stays on the plant, so page and item can be checked
        // separately.
        QToolButton *link = finestra->CollegamentoNavigazione(QStringLiteral("Dati dell'opera"));
        ASSERT_NE(link, nullptr);
        link->click();
        const QString pagina = finestra->PaginaAttiva();
        // If the page were the plant's own, a save that jumped back to it would go unnoticed.
        ASSERT_NE(pagina, QStringLiteral("TabSheetIMPIANTO"));
        // the disk of the document full: the document is not written
        if (!riuscito)
            qputenv("QV_WRITE_FAILURE", "ENOSPC:0:" + QFile::encodeName(QFileInfo(finestra->pratica.cNomeFileQuovara).absolutePath()));
        messaggi.clear();
        // An EXPECT, not an ASSERT: the test must go on to the next line, since the variable
        // belongs to the whole process and would make later saves fail too.
        EXPECT_EQ(principale->SalvaDocumento(finestra, false), riuscito) << messaggi.texts().join(u'|').toStdString();
        qunsetenv("QV_WRITE_FAILURE");
        EXPECT_EQ(finestra->PaginaAttiva(), pagina);
        EXPECT_EQ(Albero().field(QStringLiteral("IDUNICO")).asInteger(), impianto);
    }
}

} // namespace
