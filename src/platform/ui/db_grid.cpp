#include "platform/ui/db_grid.h"

#include <QPainter>

namespace ui {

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
        if (c.width > 0)
            setColumnWidth(i, c.width);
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
