/*
 * Carries out the project window's commands on items: copy, paste, duplicate, delete, composite
 * walls and floors, multiple editing and the realignment of materials. The page shown, and on the
 * room page whether the tree has the focus, decide which kind of item a command acts on. Bound
 * actions run through one wrapper that applies the command as a group of changes and turns
 * failures into messages; handlers that change something refresh the window themselves. Dragging
 * takes its own path: an event filter on each view packs the selection into bytes, and the drop
 * unpacks them and does its own error handling. The window a drag started from is kept in a shared
 * pointer only while that drag runs.
 */
#include "shell/commands/comandi_voci.h"

#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/drag_drop.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/tree_model.h"
#include "project/document/modifiche_pratica.h"
#include "project/items/appunti.h"
#include "project/items/duplicazioni.h"
#include "project/items/eliminazioni.h"
#include "project/items/strutture_elementi.h"
#include "project/items/trascinamento.h"
#include "shell/dialogs/composti_pratica.h"
#include "shell/project_window/pages/elementi_composti.h"
#include "shell/dialogs/modifica_elementi_form.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/project_window/pratica_form.h"
#include "upgrades/chain/riallinea_materiali.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// The drag and the drop targets both use this one format name; if they differed, no drop would be
// recognised.
const QString kFormato = QStringLiteral("QuovaraCEDragInterno");

// The window a drag started from: the drop asks it for the clipboard copy first.
QPointer<TPraticaForm> gSorgente;

// Gives -1 for a closed or empty table, so callers test for a negative key instead of checking the
// table first.
qint64 Chiave(db::Table &t) { return t.active() && !t.isEmpty() ? t.field(QStringLiteral("IDUNICO")).asInteger() : -1; }

// Keys of the selected grid rows, or of the focused row when none is selected. It reads them by
// moving the window's own cursor over the elements, so the position is saved first and restored at
// the end; otherwise the current element would change under the user. A row whose record can't be
// reached is left out, so the result can be shorter than the selection, or empty.
std::vector<qint64> ElementiSelezionati(TPraticaForm &f)
{
    std::vector<qint64> chiavi;
    db::Table &elementi = f.pratica.DBISAMTableELEMENTI;
    if (!elementi.active() || elementi.isEmpty())
        return chiavi;
    const db::Bookmark qui = elementi.bookmark();
    QList<int> righe = f.cxGridELEMENTI->selectedRows();
    if (righe.isEmpty() && f.cxGridELEMENTI->focusedRow() >= 0)
        righe << f.cxGridELEMENTI->focusedRow();
    // Bound controls stay still while the cursor runs over the rows; they are enabled again only
    // once it is back in place.
    elementi.disableControls();
    // Grid rows count from 0 and record numbers from 1: row 0 is record 1, row 4 is record 5.
    for (int r : righe)
        if (elementi.setRecNo(r + 1))
            chiavi.push_back(Chiave(elementi));
    elementi.gotoBookmark(qui);
    elementi.enableControls();
    return chiavi;
}

// Runs the tree's after-scroll handler by hand, because a command can change data without moving
// the cursor, then signals the new state.
void Aggiorna(TPraticaForm &f)
{
    f.DBISAMTableEDIFICIOAfterScroll();
    emit f.statoCambiato();
}

// Compares object names, not pointers. With no page control it is false for each page, and the
// commands then fall through to their last branch.
bool Pagina(TPraticaForm &f, const QWidget *pagina) { return f.PageControlDATI && f.PaginaAttiva() == pagina->objectName(); }

// What a command says when the page shown and the focus leave it nothing to act on.
const QString kSelezionaVoce = QStringLiteral(
    "Selezionare nell'albero del progetto la voce su cui eseguire il comando (o, nella pagina del vano, gli elementi "
    "nella griglia)");
const QString kSelezionaElemento = QStringLiteral("Selezionare nella griglia del vano l'elemento su cui eseguire il comando");

// The order of the tests matters: on the room page the grid's elements win unless the tree has the
// focus or the grid is empty, and only then is the whole room copied.
void Copia(TPraticaForm &f)
{
    if (Pagina(f, f.TabSheetVANO) && !f.cxDBTreeListSTRUCT->hasFocus() && f.pratica.DBISAMTableELEMENTI.active()
        && !f.pratica.DBISAMTableELEMENTI.isEmpty())
        CopiaElementiInAppunti(f.pratica, ElementiSelezionati(f));
    else if (Pagina(f, f.TabSheetVANO))
        CopiaVanoInAppunti(f.pratica);
    else if (Pagina(f, f.TabSheetZONA))
        CopiaZonaInAppunti(f.pratica);
    else
        MostraMessaggio(QStringLiteral("Per copiare selezionare nell'albero del progetto la zona o il vano, oppure gli "
                                       "elementi nella griglia del vano"));
}

// The clipboard of project items, when it is what was copied last; else says why nothing is pasted.
bool AppuntiDaIncollare()
{
    if (!AppuntiConElementi() && !AppuntiConZona() && !AppuntiConVani()) {
        MostraMessaggio(QStringLiteral("Non ci sono voci del progetto da incollare: copiarle prima con il comando \"Copia\""));
        return false;
    }
    // Tested after the empty case, so that each refusal gets its own message: here items are still
    // held, but a text was copied later.
    if (!AppuntiUltimaCopia()) {
        MostraMessaggio(QStringLiteral("L'ultima copia è di un testo, che si incolla in un campo: per incollare voci del "
                                       "progetto copiarle di nuovo"));
        return false;
    }
    return true;
}

// The elements of the clipboard into the room of the tree; a whole room copied asks first.
bool IncollaElementiNelVano(TPraticaForm &f)
{
    // Asked only when whole rooms are on the clipboard; single elements go in without a question.
    // Cancel is the default.
    if (AppuntiConVani() && !ChiediConfermaOkAnnulla(QStringLiteral("Gli appunti contengono un vano intero: incollare nel vano "
                                                                    "selezionato tutti i suoi elementi?"),
                                                     QStringLiteral("CANCEL")))
        return false;
    return IncollaElementi(f.pratica, Chiave(f.pratica.DBISAMTableEDIFICIO), -1);
}

void Incolla(TPraticaForm &f)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    // On the room page pasting needs the focus outside the tree, since the target is the room's
    // grid; on the building and zone pages the focus does not matter.
    const bool pagina = (Pagina(f, f.TabSheetVANO) && !f.cxDBTreeListSTRUCT->hasFocus()) || Pagina(f, f.TabSheetEDIFICIO)
                        || Pagina(f, f.TabSheetZONA);
    if (!pagina) {
        MostraMessaggio(QStringLiteral("Per incollare selezionare nell'albero del progetto l'edificio (per una zona), una zona "
                                       "(per i suoi vani) o, nella griglia di un vano, gli elementi"));
        return;
    }
    if (!AppuntiDaIncollare())
        return;
    bool fatto = false;
    if (Pagina(f, f.TabSheetVANO))
        fatto = IncollaElementiNelVano(f);
    else if (Pagina(f, f.TabSheetEDIFICIO))
        fatto = IncollaZona(f.pratica);
    else
        fatto = AppuntiConZona() ? IncollaZona(f.pratica) : AppuntiConVani() && IncollaVani(f.pratica, Chiave(albero));
    if (fatto) {
        f.pratica.SegnaPraticaModificata();
        // Reached with nothing pasted. The hint is for a clipboard holding elements alone on a
        // building or zone page; after a declined question on the room page nothing more is said.
        Aggiorna(f);
    } else if (!AppuntiConZona() && !AppuntiConVani() && !Pagina(f, f.TabSheetVANO)) {
        MostraMessaggio(QStringLiteral("Gli appunti contengono elementi: si incollano nella griglia di un vano"));
    }
}

// The element the composite and structure commands act on: the current row of the room's grid.
bool ElementoPresente(TPraticaForm &f)
{
    db::Table &e = f.pratica.DBISAMTableELEMENTI;
    if (e.active() && !e.isEmpty())
        return true;
    MostraMessaggio(kSelezionaElemento);
    return false;
}

// The element belongs to a composite of that kind (3 wall, 4 floor); else says so.
bool ElementoDelComposto(TPraticaForm &f, int tipo)
{
    if (!ElementoPresente(f))
        return false;
    db::Table &e = f.pratica.DBISAMTableELEMENTI;
    // The kind is asked only for an IDPARETE of 1 or more, which marks an element as part of a
    // composite.
    if (e.field(QStringLiteral("IDPARETE")).asInteger() >= 1 && TipoElementoComposto(e) == tipo)
        return true;
    MostraMessaggio(tipo == 4 ? QStringLiteral("L'elemento selezionato non fa parte di un solaio composto")
                              : QStringLiteral("L'elemento selezionato non fa parte di una parete composta"));
    return false;
}

// Returns the current element's key and, if asked, its IDPARETE, read from the same row. With no
// row the key is -1 and IDPARETE is 0, the same 0 a standalone element has, so callers must test
// the key first.
qint64 ElementoCorrente(TPraticaForm &f, qint64 *parete = nullptr)
{
    db::Table &e = f.pratica.DBISAMTableELEMENTI;
    if (parete)
        *parete = e.active() && !e.isEmpty() ? e.field(QStringLiteral("IDPARETE")).asInteger() : 0;
    return Chiave(e);
}

// Chooses what to duplicate from the page shown. On the room page the focus splits two cases: in
// the tree the room itself is duplicated, elsewhere the current element. The branches that only
// show a message return early, so they neither mark the project as modified nor refresh.
void Duplica(TPraticaForm &f)
{
    Pratica &p = f.pratica;
    if (Pagina(f, f.TabSheetANAGRAFICA)) {
        DuplicaSoggetto(p);
    } else if (Pagina(f, f.TabSheetZONA) || Pagina(f, f.TabSheetZONANONSERVITA) ||
               (Pagina(f, f.TabSheetVANO) && f.cxDBTreeListSTRUCT->hasFocus())) {
        DuplicaZonaOVano(p);
    } else if (Pagina(f, f.TabSheetVANO)) {
        qint64 parete = 0;
        const qint64 e = ElementoCorrente(f, &parete);
        if (e < 0) {
            MostraMessaggio(kSelezionaElemento);
            return;
        }
        // An IDPARETE of 0 is a standalone element, duplicated at once; any other value asks
        // first, because the whole composite is then duplicated.
        if (parete == 0)
            DuplicaElemento(p, e);
        else if (ChiediConfermaSiNo(QStringLiteral("Duplicare l'intera parete selezionata?"), QStringLiteral("SI")))
            DuplicaComposto(p, e);
    } else if (Pagina(f, f.TabSheetGENERATORE)) {
        DuplicaGeneratore(p);
    } else {
        MostraMessaggio(kSelezionaVoce);
        return;
    }
    p.SegnaPraticaModificata();
    Aggiorna(f);
}

// Same choice by page and focus as duplication, with more pages. `fatto` stays false where nothing
// was deleted, and the window is then not refreshed from here. The diagnosis page hands over to
// its own form and returns, and the deductions page leaves the work to the window.
void Elimina(TPraticaForm &f)
{
    Pratica &p = f.pratica;
    bool fatto = false;
    if (Pagina(f, f.TabSheetDIAGNOSI)) {
        if (f.fDiagnosiForm && f.fDiagnosiForm->MostraConsumi())
            f.fDiagnosiForm->MenuItemEliminaConsumoClick();
        return;
    }
    if (Pagina(f, f.TabSheetANAGRAFICA)) {
        fatto = EliminaSoggetto(p);
    } else if (Pagina(f, f.TabSheetZONANONSERVITA) || Pagina(f, f.TabSheetZONA) ||
               (Pagina(f, f.TabSheetVANO) && f.cxDBTreeListSTRUCT->hasFocus())) {
        fatto = EliminaZonaOVano(p);
    } else if (Pagina(f, f.TabSheetIMPIANTO)) {
        fatto = EliminaImpianto(p);
    } else if (Pagina(f, f.TabSheetGENERATORE)) {
        fatto = EliminaGeneratore(p, Chiave(p.DBISAMTableGENERATORE), false);
    } else if (Pagina(f, f.TabSheetVANO)) {
        qint64 parete = 0;
        if (ElementoCorrente(f, &parete) < 0) {
            MostraMessaggio(kSelezionaElemento);
            return;
        }
        // The current element decides: with IDPARETE 0 deletion goes on, with 7, say, it stops
        // here and the message names the editor for a floor or a wall.
        if (parete >= 1) {
            // an element of a composite goes through the composite's editor
            const bool solaio = TipoElementoComposto(p.DBISAMTableELEMENTI) == 4;
            MostraMessaggio(solaio ? QStringLiteral("Attenzione! Per eliminare un elemento da un solaio composto è necessario "
                                                    "utilizzare il comando \"Solai composti | Modifica solaio composto\"")
                                   : QStringLiteral("Attenzione! Per eliminare un elemento da una parete composto è necessario "
                                                    "utilizzare il comando \"Pareti composte | Modifica parete composta\""));
            return;
        }
        fatto = EliminaElementiSelezionati(p, ElementiSelezionati(f), true);
    } else if (Pagina(f, f.TabSheetDETRAZIONI)) {
        f.EliminaRigaDetrazioni();
    } else {
        MostraMessaggio(kSelezionaVoce);
    }
    if (fatto)
        Aggiorna(f);
}

} // namespace

// Turns an action's caption into the phrase used in error messages: "&Elimina" becomes: eseguire
// il comando "Elimina". Every ampersand goes, not only the first.
QString CosaComando(QString testo)
{
    testo.remove(QLatin1Char('&'));  // the mnemonic
    return QStringLiteral("eseguire il comando \"%1\"").arg(testo.trimmed());
}

// Runs a command as one group of changes. When the group reports failure or an exception arrives,
// the window is refreshed, since it may still show rows that were not kept; after a success the
// refresh is the command's own task. Exceptions of both kinds end here because Qt does not support
// letting them escape from a slot.
void EseguiComandoVoce(TPraticaForm &f, const QString &testoAzione, const std::function<void()> &comando)
{
    // An item command writes several rows: kept all, or none when one is refused.
    const QString cosa = CosaComando(testoAzione);
    try {
        // A false result gets no message here, only the refresh.
        if (!EseguiModifichePratica(f.pratica, comando, cosa))
            Aggiorna(f);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(MessaggioErrorePratica(e, cosa));
        Aggiorna(f);
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
        Aggiorna(f);
    }
}

namespace {

// Binds an action by name; a name the window doesn't know is skipped silently. The command is
// stored in the connection, so whatever it captures must live as long as the window.
void Collega(TPraticaForm &f, const char *azione, std::function<void()> comando)
{
    QAction *a = f.Azione(QLatin1String(azione));
    if (!a)
        return;
    // Drops every handler already on this signal, so binding again replaces the command instead of
    // running it twice.
    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    // The window is the connection's context object, so the binding goes when the window is
    // destroyed. The caption is read at each trigger and so follows later changes of the text.
    QObject::connect(a, &QAction::triggered, &f,
                     [&f, a, comando = std::move(comando)] { EseguiComandoVoce(f, a->text(), comando); });
}

// The project's layer archives brought in line with the shared archives, through cursors of
// its own that the window's cursors see. An edit left open in the window goes in first, so that
// its later post overwrites nothing.
void RiallineaArchiviDeiMateriali(TPraticaForm &f)
{
    if (!ChiediConfermaSiNo(QStringLiteral("Attenzione! Questa funzione permette di inserire all'interno della pratica "
                                           "eventuali modifiche apportate agli archivi di sistema (materiali omogenei e "
                                           "non omogenei) successivamente alla sua creazione. Si desidera proseguire?"),
                            QStringLiteral("NO")))
        return;
    PostaTabelleAperte(f.pratica.Proprietario, false);
    {
        // The inner block ends the hourglass before the closing message is shown.
        ui::Hourglass clessidra;
        RiallineaMaterialiConArchivi(f.pratica.cArchivioPath, true);
    }
    f.pratica.SegnaPraticaModificata();
    MostraMessaggio(QStringLiteral("Operazione terminata"));
}

// --- drag and drop ---

QByteArray Carico(const DatiTrascinamento &d)
{
    // Layout of the payload: window name, 1 or 0 for a drag from the tree, then the element keys,
    // separated by semicolons. Elements 12 and 15 dragged from the grid of window P give
    // "P;0;12;15". The name must contain no semicolon, or the later fields would shift.
    QStringList parti{d.finestra, d.daAlbero ? QStringLiteral("1") : QStringLiteral("0")};
    for (qint64 e : d.elementi)
        parti << QString::number(e);
    return parti.join(QLatin1Char(';')).toUtf8();
}

// The inverse of `Carico`: "P;0;12;15" gives window P, not from the tree, elements 12 and 15.
// Missing parts read as empty text, so a short payload yields no elements instead of failing, and
// a key that is not a number becomes 0.
DatiTrascinamento Dati(const QByteArray &carico)
{
    const QStringList parti = QString::fromUtf8(carico).split(QLatin1Char(';'));
    DatiTrascinamento d;
    d.finestra = parti.value(0);
    d.daAlbero = parti.value(1) == QLatin1String("1");
    for (int i = 2; i < parti.size(); ++i)
        d.elementi.push_back(parti[i].toLongLong());
    return d;
}

// Event filter that starts a drag from the tree or the grid. It is a child of the widget it
// watches, which deletes it and which it passes on as the drag's source; giving it another parent
// would break the cast in the filter.
class Trascinamento : public QObject {
public:
    Trascinamento(TPraticaForm &f, QWidget *controllo, bool albero) : QObject(controllo), f_(f), albero_(albero) {}

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::MouseButtonPress) {
            // Only the starting point is noted; the press still goes on to the view, which needs
            // it to select the row.
            premuto_ = static_cast<QMouseEvent *>(evento)->position().toPoint();
        } else if (evento->type() == QEvent::MouseMove) {
            auto *m = static_cast<QMouseEvent *>(evento);
            if ((m->buttons() & Qt::LeftButton) && TrascinamentoIniziato(premuto_, m->position().toPoint())) {
                // A drag from the tree carries no keys, just the flag; one from the grid carries
                // those of the selected rows, read before the drag begins.
                DatiTrascinamento d{f_.pratica.NomeComponente(), albero_, {}};
                if (!albero_)
                    d.elementi = ElementiSelezionati(f_);
                // Set only around the call, so a drop handled during it finds the source window,
                // and none is left behind afterwards.
                gSorgente = &f_;
                ui::startDrag(static_cast<QWidget *>(parent()), kFormato, Carico(d), Qt::MoveAction);
                gSorgente = nullptr;
                // Measures the next drag from here, so that the old press point does not start
                // another at once. Returning true keeps this move from the view, which would
                // otherwise take it as a change of selection.
                premuto_ = m->position().toPoint();
                return true;
            }
        }
        return false;
    }

private:
    TPraticaForm &f_;
    bool albero_;
    QPoint premuto_;
};

// Handles a drop on either view. It is not run by the wrapper of the bound actions, so it catches
// errors itself and refreshes the window after them. On the tree the node under the pointer is the
// target; for the grid only the flag `albero` is set here.
void Rilascio(TPraticaForm &f, const QByteArray &carico, const QPoint &punto, bool suAlbero)
{
    const DatiTrascinamento dati = Dati(carico);
    try {
        if (gSorgente)
            PrimaDelRilascio(gSorgente->pratica, dati);
        BersaglioRilascio b;
        b.albero = suAlbero;
        if (suAlbero) {
            const QModelIndex indice = f.cxDBTreeListSTRUCT->indexAt(punto);
            const qint64 nodo = f.cxDBTreeListSTRUCT->treeModel()->keyOf(indice);
            // A drop on no valid node ends quietly, without a message.
            if (nodo <= 0)
                return;
            // A separate table looks up the node's type, so the window's own tree cursor stays on
            // its item. A node no longer found there ends the drop too.
            db::Table voci(db::Database::openFolder(f.pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
            voci.open();
            if (!voci.locate(QStringLiteral("IDUNICO"), nodo))
                return;
            b.nodo = nodo;
            b.tipo = int(voci.field(QStringLiteral("TIPO")).asInteger());
        }
        if (RilascioVoci(f.pratica, dati, b))
            Aggiorna(f);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(MessaggioErrorePratica(e, QStringLiteral("spostare le voci trascinate")));
        Aggiorna(f);
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
        Aggiorna(f);
    }
}

} // namespace

// Opens the multiple editing of elements on a list of rooms: with `ambito` 0 the current tree
// item, with 1 all the rooms under the same parent. Any other value, or 1 with an empty tree,
// passes an empty list.
void ModificaMultiplaElementi(TPraticaForm &f, int tipo, int ambito)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    QStringList vani;
    if (ambito == 0) {
        vani << QString::number(Chiave(albero));
    } else if (ambito == 1 && albero.active() && !albero.isEmpty()) {
        db::Query q(db::Database::openFolder(f.pratica.cArchivioPath),
                    QStringLiteral("SELECT IDUNICO FROM EDIFICIO WHERE TIPO = 2 AND PADRE = ? ORDER BY IDUNICO"));
        // If the current room has PADRE 5, this lists every room with PADRE 5, the current one
        // included.
        q.bind(1, albero.field(QStringLiteral("PADRE")).asInteger());
        for (db::Table &r = q.open(); !r.eof(); r.next())
            vani << QString::number(r.field(QStringLiteral("IDUNICO")).asInteger());
    }
    // The editor is given the folder, not the window's tables, so pending edits are posted before
    // it opens, and the elements are reread after it closes.
    PostaTabelleAperte(f.pratica.Proprietario, false);
    ApriModificaElementi(tipo, f.pratica.cArchivioPath, vani);
    f.pratica.DBISAMTableELEMENTI.refresh();
}

// Copies the selected elements without looking at the page or the focus, unlike the general copy
// command.
void CopiaElementiGriglia(TPraticaForm &f)
{
    if (ElementoPresente(f))
        CopiaElementiInAppunti(f.pratica, ElementiSelezionati(f));
}

// Pastes into the room current in the tree, whatever the page or focus. The item must have TIPO 2,
// a room, because its key becomes the target of the elements.
void IncollaElementiGriglia(TPraticaForm &f)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    if (!albero.active() || albero.isEmpty() || albero.field(QStringLiteral("TIPO")).asInteger() != 2) {
        MostraMessaggio(QStringLiteral("Per incollare gli elementi selezionare nell'albero del progetto il vano che li riceve"));
        return;
    }
    if (!AppuntiDaIncollare() || !IncollaElementiNelVano(f))
        return;
    f.pratica.SegnaPraticaModificata();
    // The grid's table is reread before the window is refreshed, and the recalculation comes last,
    // when the new elements are in place.
    f.pratica.DBISAMTableELEMENTI.refresh();
    Aggiorna(f);
    RicalcoloSeTempoReale(f);
}

// Binds the actions and sets up dragging. Call it once per window: actions can be bound again
// without harm, but the event filters and drop targets would be installed a second time.
void CollegaComandiVoci(TPraticaForm &f)
{
    // In a text editor the three act on its text; on the items, cutting removes nothing from
    // the project.
    const auto testo = [] {
        // Evaluated when the command runs, not when it is bound. With no focused widget the casts
        // give null and the command acts on the items.
        QWidget *fuoco = QApplication::focusWidget();
        return qobject_cast<QLineEdit *>(fuoco) || qobject_cast<QTextEdit *>(fuoco) || qobject_cast<QPlainTextEdit *>(fuoco);
    };
    // Codes 1, 2 and 3 stand for cut, copy and paste in the text editor.
    Collega(f, "ActionTaglia", [&f, testo] { testo() ? f.ActionTagliaExecute(1) : Copia(f); });
    Collega(f, "ActionCopia", [&f, testo] { testo() ? f.ActionTagliaExecute(2) : Copia(f); });
    Collega(f, "ActionIncolla", [&f, testo] { testo() ? f.ActionTagliaExecute(3) : Incolla(f); });
    Collega(f, "ActionDuplica", [&f] { Duplica(f); });
    Collega(f, "ActionElimina", [&f] { Elimina(f); });
    Collega(f, "ActionDuplicaStruttura", [&f] {
        if (ElementoPresente(f) && DuplicaStrutturaElemento(f.pratica, ElementoCorrente(f)) > 0)
            Aggiorna(f);
    });
    // The kind is checked first, so a floor's element gets a message from the wall command instead
    // of being duplicated.
    const auto duplicaComposto = [&f](int tipo) {
        if (ElementoDelComposto(f, tipo) && DuplicaComposto(f.pratica, ElementoCorrente(f)) > 0)
            Aggiorna(f);
    };
    // The first flag chooses floor over wall, the second editing an existing composite over
    // defining a new one. Only editing needs a current element of the right kind.
    Collega(f, "ActionDefinisciParete", [&f] { ApriCompostoPratica(f, false, false); });
    Collega(f, "ActionDefinisciSolaio", [&f] { ApriCompostoPratica(f, true, false); });
    Collega(f, "ActionModificaPareteComposta", [&f] {
        if (ElementoDelComposto(f, 3))
            ApriCompostoPratica(f, false, true);
    });
    Collega(f, "ActionModificaSolaioComposto", [&f] {
        if (ElementoDelComposto(f, 4))
            ApriCompostoPratica(f, true, true);
    });
    Collega(f, "ActionDuplicaPareteComposta", [duplicaComposto] { duplicaComposto(3); });
    Collega(f, "ActionDuplicaSolaioComposto", [duplicaComposto] { duplicaComposto(4); });
    Collega(f, "ActionEliminaPareteComposta", [&f] {
        if (ElementoDelComposto(f, 3) && EliminaComposto(f.pratica, ElementoCorrente(f)))
            Aggiorna(f);
    });
    Collega(f, "ActionEliminaSolaioComposto", [&f] {
        if (!ElementoDelComposto(f, 4) || !EliminaComposto(f.pratica, ElementoCorrente(f), true))
            return;
        Aggiorna(f);
        SelezionaSoloRigaCorrente(f.cxGridELEMENTI);
    });
    Collega(f, "ActionCopiaStrutturaInArchivio", [&f] {
        if (ElementoPresente(f))
            f.ActionCopiaStrutturaInArchivioExecute();
    });
    Collega(f, "ActionSostuisciElementiStruttureV", [&f] { f.SostituisciElementi(3); });
    Collega(f, "ActionSostuisciElementiStruttureH", [&f] { f.SostituisciElementi(4); });
    Collega(f, "ActionSostuisciElementiFinestre", [&f] { f.SostituisciElementi(5); });
    Collega(f, "ActionRiallineaArchiviDeiMateriali", [&f] { RiallineaArchiviDeiMateriali(f); });

    for (const auto &[controllo, albero] : {std::pair<QAbstractItemView *, bool>{f.cxDBTreeListSTRUCT, true},
                                            std::pair<QAbstractItemView *, bool>{f.cxGridELEMENTI, false}}) {
        // Item views receive mouse events on their viewport, so filter and drop target sit there;
        // the drop point is then in the coordinates that `indexAt` expects.
        QWidget *vista = controllo->viewport();
        vista->installEventFilter(new Trascinamento(f, vista, albero));
        // A plain copy for the lambda below, as structured bindings can't be captured before
        // C++20.
        const bool suAlbero = albero;
        // Accepts any position while hovering; whether the target is valid is decided only at the
        // drop.
        new ui::DropTarget(
            vista, {kFormato}, [](const QString &, const QByteArray &, const QPoint &) { return true; },
            [&f, suAlbero](const QString &, const QByteArray &carico, const QPoint &punto) {
                Rilascio(f, carico, punto, suAlbero);
            });
    }
}
