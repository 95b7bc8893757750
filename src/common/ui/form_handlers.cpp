/*
 * Gives editors, grids and trees common key, wheel and read-only behaviour, mostly through event
 * filters. TastoPremutoEditor installs one shared GestoreTasti, which makes Enter move to the next
 * control and turns a typed point into the program's decimal separator in numeric fields;
 * AttaccaGestoriEditor does this for the editors of a whole form. SostituisciPuntoDecimale
 * installs the point replacement alone, whatever the field type. The wheel functions give each
 * view its own GestoreRotella, which moves the current item instead of scrolling. The remaining
 * functions act directly on selection, row order, focus and appearance.
 */
#include "common/ui/form_handlers.h"

#include "common/number_format.h"
#include "common/record_order.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/colors.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeView>
#include <QWheelEvent>

namespace {

bool CampoNumerico(db::FieldType t) { return t == db::FieldType::Float || t == db::FieldType::BCD; }

// The field type of a cell editor of a data grid, Unknown for any other control.
db::FieldType TipoCellaGriglia(QWidget *editor)
{
    // The property is set by TastoPremutoEditor when a grid opens a cell editor.
    const QVariant tipo = editor->property("qvTipoCampo");
    return tipo.isValid() ? db::FieldType(tipo.toInt()) : db::FieldType::Unknown;
}

bool PuntoDaSostituire(const QKeyEvent *e)
{
    // False when the separator is itself a point. This also ends the replacement: the substitute
    // key passes through the filters again, but its text is no longer a point.
    return e->text() == QLatin1String(".") && FormatoNumeriProgramma().separatoreDecimale != u'.';
}

bool Sostituisci(QObject *controllo, QKeyEvent *e)
{
    const QChar sep = FormatoNumeriProgramma().separatoreDecimale;
    QKeyEvent sostituto(QEvent::KeyPress, sep == u',' ? Qt::Key_Comma : Qt::Key_unknown, e->modifiers(), QString(sep));
    // sendEvent delivers at once and takes no ownership, so the event can live on the stack. The
    // caller returns true and drops the original key: with a comma as separator, typing 12.5
    // enters 12,5.
    QCoreApplication::sendEvent(controllo, &sostituto);
    return true;
}

void AlProssimoControllo(QWidget *da)
{
    QWidget *finestra = da->window();
    // The focus chain is a ring, so the walk ends when it comes back to its start; if no control
    // qualifies, the focus stays put. Children of the starting control are passed over, or Enter
    // in a grid could land inside the same grid.
    for (QWidget *w = da->nextInFocusChain(); w && w != da; w = w->nextInFocusChain()) {
        if (w->window() == finestra && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
            && w->isEnabled() && !da->isAncestorOf(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

class GestoreTasti : public QObject {
public:
    // One filter without state serves all controls and is never deleted with any of them.
    static GestoreTasti &istanza()
    {
        static GestoreTasti g;
        return g;
    }

    bool eventFilter(QObject *o, QEvent *ev) override
    {
        if (ev->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        auto *e = static_cast<QKeyEvent *>(ev);
        auto *w = static_cast<QWidget *>(o);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // The value is committed before the focus moves on.
            if (auto *edit = qobject_cast<ui::DbLineEdit *>(w))
                edit->commit();
            // In a grid the cell editor writes its value when it loses the focus.
            AlProssimoControllo(w->parentWidget() && qobject_cast<QAbstractItemView *>(w->parentWidget()->parentWidget())
                                    ? w->parentWidget()->parentWidget()
                                    : w);
            // Enter is consumed here and so does not reach the dialog, where it would press the
            // default button.
            return true;
        }
        if (!PuntoDaSostituire(e))
            return false;
        auto *edit = qobject_cast<ui::DbLineEdit *>(w);
        // Text fields keep their point; only Float and BCD fields, in a form or a grid cell, get
        // the separator.
        if ((edit && CampoNumerico(edit->link().fieldType())) || CampoNumerico(TipoCellaGriglia(w)))
            return Sostituisci(o, e);
        return false;
    }
};

class GestorePunto : public QObject {
public:
    static GestorePunto &istanza()
    {
        static GestorePunto g;
        return g;
    }
    bool eventFilter(QObject *o, QEvent *ev) override
    {
        return ev->type() == QEvent::KeyPress && PuntoDaSostituire(static_cast<QKeyEvent *>(ev))
               && Sostituisci(o, static_cast<QKeyEvent *>(ev));
    }
};

// Wheel handlers: the wheel over the view's viewport (where the events arrive).
class GestoreRotella : public QObject {
public:
    // The view is the parent and deletes the filter with itself. Each view needs its own because
    // the filter remembers which view it moves.
    explicit GestoreRotella(QAbstractItemView *vista, bool albero) : QObject(vista), vista_(vista), albero_(albero) {}

    bool eventFilter(QObject *, QEvent *ev) override
    {
        if (ev->type() != QEvent::Wheel)
            return false;
        const int delta = static_cast<QWheelEvent *>(ev)->angleDelta().y();
        albero_ ? nodo(delta) : riga(delta);
        return true;
    }

private:
    void nodo(int delta)
    {
        auto *t = static_cast<QTreeView *>(vista_);
        const QModelIndex c = t->currentIndex();
        // Without a current node the first one is taken. At either end the neighbour is invalid
        // and the current node stays.
        const QModelIndex n = !c.isValid() ? t->model()->index(0, 0) : delta <= 0 ? t->indexBelow(c) : t->indexAbove(c);
        if (n.isValid()) {
            t->setCurrentIndex(n);
            t->scrollTo(n);
        }
    }
    void riga(int delta)
    {
        QAbstractItemModel *m = vista_->model();
        const QModelIndex c = vista_->currentIndex();
        if (delta != 0 && m && m->rowCount() > 0) {
            // Each wheel event moves one row, however large its delta, and stops at the ends: in
            // 10 rows, wheeling down from row 9 gives 10, clamped back to 9.
            const int r = !c.isValid() ? 0 : std::clamp(c.row() + (delta > 0 ? -1 : 1), 0, m->rowCount() - 1);
            if (!c.isValid() || r != c.row())
                vista_->selectionModel()->setCurrentIndex(m->index(r, std::max(c.column(), 0)),
                                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        // The current row can be unselected even if it did not move, so its selection is restored
        // here.
        const QModelIndex f = vista_->currentIndex();
        if (f.isValid() && !vista_->selectionModel()->isRowSelected(f.row(), f.parent()))
            SelezionaSoloRigaCorrente(vista_);
    }

    QAbstractItemView *vista_;
    bool albero_;
};

bool Editore(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
           || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QCheckBox *>(w);
}

} // namespace

void TastoPremutoEditor(QWidget *controllo)
{
    controllo->installEventFilter(&GestoreTasti::istanza());
    auto *griglia = qobject_cast<ui::DbGrid *>(controllo);
    // The property marks a grid already served; a second call would otherwise connect
    // editorCreated twice. Installing the same filter again does no harm, since Qt keeps it once
    // per object.
    if (!griglia || griglia->property("qvTastiCelle").toBool())
        return;
    griglia->setProperty("qvTastiCelle", true);
    QObject::connect(griglia, &ui::DbGrid::editorCreated, griglia, [griglia](QWidget *editor, int, int colonna) {
        const int campo = griglia->gridModel()->fieldOf(colonna);
        // A column without a field leaves the type unset, and the point is then typed as it is.
        if (campo >= 0)
            editor->setProperty("qvTipoCampo", int(griglia->table()->fieldDefs()[size_t(campo)].type));
        editor->installEventFilter(&GestoreTasti::istanza());
    });
}

// Reaches only the controls that exist at the time of the call. Grids are not among the editors
// found here and need their own call to TastoPremutoEditor.
void AttaccaGestoriEditor(QWidget *form)
{
    for (QWidget *w : form->findChildren<QWidget *>()) {
        // The edit inside a combo or spin box is served through its owner.
        if (!Editore(w) || (w->parentWidget() && (qobject_cast<QComboBox *>(w->parentWidget())
                                                  || qobject_cast<QAbstractSpinBox *>(w->parentWidget()))))
            continue;
        if (w->parentWidget() && qobject_cast<QAbstractItemView *>(w->parentWidget()->parentWidget()))
            continue;  // an open cell editor
        TastoPremutoEditor(w);
    }
}

void SostituisciPuntoDecimale(QWidget *controllo) { controllo->installEventFilter(&GestorePunto::istanza()); }

void RotellaAlbero(QTreeView *albero) { albero->viewport()->installEventFilter(new GestoreRotella(albero, true)); }

void RotellaGriglia(QAbstractItemView *griglia)
{
    griglia->viewport()->installEventFilter(new GestoreRotella(griglia, false));
}

void SelezionaSoloRigaCorrente(QAbstractItemView *griglia)
{
    const QModelIndex c = griglia->currentIndex();
    if (!c.isValid())
        return;
    griglia->selectionModel()->select(c, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool GrigliaHaFuoco(const QAbstractItemView *griglia)
{
    // Climbs from the focused widget, so an open cell editor counts as its grid. Trees are passed
    // over, and a null argument asks whether any grid has the focus.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        auto *vista = qobject_cast<const QAbstractItemView *>(w);
        if (vista && !qobject_cast<const QTreeView *>(vista))
            return !griglia || vista == griglia;
    }
    return false;
}

void SpostaRigheSelezionate(ui::DbGrid &griglia, bool su)
{
    db::Table *t = griglia.table();
    QList<int> righe = griglia.selectedRows();
    if (!t || !t->active() || righe.isEmpty())
        return;
    // A selection touching the edge it moves towards stays where it is as a whole. The test takes
    // first and last as the top and bottom rows, so selectedRows must be in ascending order.
    if ((su && righe.first() == 0) || (!su && righe.last() == griglia.gridModel()->rowCount() - 1))
        return;
    // Rows are remembered by key because their numbers change with each move.
    const int id = t->fieldIndex(QStringLiteral("IDUNICO"));
    QList<qint64> chiavi;
    for (int r : righe)
        chiavi << t->valueAt(r, id).toLongLong();
    // Moving down starts from the lowest row. With A B C D and B, C selected, moving C then B
    // gives A D B C; B then C would swap the two back and forth and end at A B C D.
    if (!su)
        std::reverse(chiavi.begin(), chiavi.end());

    {
        t->disableControls();
        // The destructor enables the controls again even when a move throws, and before the
        // selection is rebuilt below.
        struct Riabilita {
            db::Table *t;
            ~Riabilita() { db::restoreOnExit([&] { t->enableControls(); }); }
        } riabilita{t};
        for (qint64 k : std::as_const(chiavi))
            if (t->locate(QStringLiteral("IDUNICO"), k))
                SpostaRecordPerOrdine(*t, su, false);
    }
    // The selection is made anew from the keys, so it follows the records to their new rows.
    griglia.clearSelection();
    for (int r = 0; r < griglia.gridModel()->rowCount(); ++r)
        if (chiavi.contains(t->valueAt(r, id).toLongLong()))
            griglia.selectRow(r, true);
}

QColor ColoreSolaLettura() { return ui::colorFromBgr(10930928); }

void ImpostaSolaLettura(QWidget *controllo, bool solaLettura)
{
    if (auto *edit = qobject_cast<QLineEdit *>(controllo))
        edit->setReadOnly(solaLettura);
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(controllo))
        spin->setReadOnly(solaLettura);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(controllo))
        memo->setReadOnly(solaLettura);
    // The data link carries a read-only flag of its own, set in step with the widget.
    if (auto *dati = qobject_cast<ui::DbLineEdit *>(controllo))
        dati->link().setReadOnly(solaLettura);
    QPalette p = controllo->palette();
    // The normal colours come from the application's palette and not from the control, which may
    // already wear the read-only colour; that is how switching back restores them.
    const QPalette normale = QApplication::palette(controllo);
    p.setColor(QPalette::Base, solaLettura ? ColoreSolaLettura() : normale.color(QPalette::Base));
    p.setColor(QPalette::Text, normale.color(QPalette::WindowText));
    controllo->setPalette(p);
    if (solaLettura)
        controllo->setCursor(Qt::ForbiddenCursor);
    else
        controllo->unsetCursor();
}
