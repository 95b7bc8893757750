#include "platform/ui/db_grid.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

namespace ui {

namespace {

// The edit a cell editor types into: the editor itself, or the one inside a spin or combo box.
QLineEdit *EditDellaCella(QWidget *editor)
{
    if (auto *e = qobject_cast<QLineEdit *>(editor))
        return e;
    auto *c = qobject_cast<QComboBox *>(editor);
    if (qobject_cast<QAbstractSpinBox *>(editor) || (c && c->isEditable()))
        return editor->findChild<QLineEdit *>();
    return nullptr;
}

// The first text typed into a cell editor replaces its value, as in a spreadsheet: a click into
// the editor that has just opened under the pointer only places the cursor, and would make the
// typing go after the value ("10" and "100" typed gave 10100). A part of the value that the user
// selected is replaced alone; a key that edits or moves the cursor first ends the rule.
class PrimaDigitazione : public QObject {
public:
    explicit PrimaDigitazione(QLineEdit *edit) : QObject(edit), edit_(edit) {}

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (fatto_)
            return false;
        if (e->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control || k->key() == Qt::Key_Alt
                || k->key() == Qt::Key_Meta || k->key() == Qt::Key_AltGr)
                return false;
            const bool testo = !k->text().isEmpty() && k->text().at(0).isPrint()
                               && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            Inizio(testo);
        } else if (e->type() == QEvent::InputMethod && !static_cast<QInputMethodEvent *>(e)->commitString().isEmpty()) {
            Inizio(true);
        }
        return false;
    }

private:
    void Inizio(bool testo)
    {
        fatto_ = true;
        if (testo && !edit_->hasSelectedText())
            edit_->selectAll();
    }
    QLineEdit *edit_;
    bool fatto_ = false;
};

} // namespace

class DbGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(DbGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (grid_->painter_) {
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            if (grid_->painter_(painter, opt, index.row(), index.column()))
                return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor)
            emit grid_->editorCreated(editor, index.row(), index.column());
        return editor;
    }

private:
    DbGrid *grid_;
};

DbGrid::DbGrid(QWidget *parent) : QTableView(parent), model_(new GridModel(this)), header_(new BandHeader(this))
{
    header_->setGridModel(model_);
    header_->setSectionsClickable(true);
    header_->setHighlightSections(false);
    setHorizontalHeader(header_);
    setModel(model_);
    setItemDelegate(new Delegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();

    connect(this, &DbGrid::editorCreated, this, [](QWidget *editor) {
        if (QLineEdit *e = EditDellaCella(editor))
            e->installEventFilter(new PrimaDigitazione(e));
    });
    connect(model_, &GridModel::columnsChanged, this, &DbGrid::applyColumns);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumns();
        followCursor();
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { cursorFollowsView(current); });
}

void DbGrid::setSource(DataSource *source)
{
    if (model_->source())
        disconnect(model_->source(), nullptr, this, nullptr);
    model_->setSource(source);
    if (source) {
        connect(source, &DataSource::recordChanged, this, &DbGrid::followCursor);
        connect(source, &DataSource::dataChanged, this, &DbGrid::followCursor);
    }
    followCursor();
}

void DbGrid::applyColumns()
{
    for (int i = 0; i < model_->columns(); ++i) {
        const Column &c = model_->column(i);
        setColumnHidden(i, !c.visible);
        if (c.width > 0)  // never narrower than its caption
            setColumnWidth(i, std::max(c.width, header_->captionWidth(i)));
    }
    header_->updateGeometry();
    header_->viewport()->update();
}

void DbGrid::setMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QList<int> DbGrid::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &i : selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void DbGrid::selectRow(int row, bool keepOthers)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    const auto flags = (keepOthers ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect)
                       | QItemSelectionModel::Rows;
    selectionModel()->select(model_->index(row, 0), flags);
}

void DbGrid::setFocusedRow(int row)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    const int column = std::max(currentIndex().column(), 0);
    selectionModel()->setCurrentIndex(model_->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void DbGrid::followCursor()
{
    db::Table *t = table();
    if (following_ || !t || !t->active())
        return;
    const int row = t->recNo() - 1;
    if (row < 0 || row >= model_->rowCount())
        return;
    if (focusedRow() == row)
        return;
    following_ = true;
    int column = currentIndex().column();
    if (column < 0 || isColumnHidden(column))
        for (column = 0; column < model_->columns() && isColumnHidden(column); ++column) {
        }
    selectionModel()->setCurrentIndex(model_->index(row, std::min(column, model_->columns() - 1)),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(currentIndex());
    following_ = false;
}

void DbGrid::cursorFollowsView(const QModelIndex &current)
{
    if (following_ || !current.isValid())
        return;
    following_ = true;
    model_->moveTo(current.row());
    following_ = false;
    if (table() && table()->recNo() != current.row() + 1)
        followCursor();  // the cursor could not leave its row: the grid goes back to it
}

void DbGrid::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    const QModelIndex cella = state() == EditingState ? currentIndex() : QModelIndex();
    if (!cella.isValid() || cella.row() < topLeft.row() || cella.row() > bottomRight.row()
        || cella.column() < topLeft.column() || cella.column() > bottomRight.column()) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // Every cell but the one being edited: Qt would write the stored value back into its editor,
    // over what the user typed, and leave the cursor after it.
    const auto parte = [&](int r0, int c0, int r1, int c1) {
        if (r0 <= r1 && c0 <= c1)
            QTableView::dataChanged(model_->index(r0, c0), model_->index(r1, c1), roles);
    };
    parte(topLeft.row(), topLeft.column(), cella.row() - 1, bottomRight.column());
    parte(cella.row() + 1, topLeft.column(), bottomRight.row(), bottomRight.column());
    parte(cella.row(), topLeft.column(), cella.row(), cella.column() - 1);
    parte(cella.row(), cella.column() + 1, cella.row(), bottomRight.column());
}

void DbGrid::setEmptyText(const QString &text)
{
    emptyText_ = text;
    viewport()->update();
}

void DbGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    if (model_->rowCount() > 0 || emptyText_.isEmpty())
        return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               emptyText_);
}

} // namespace ui
