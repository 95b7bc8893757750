#include "platform/ui/db_tree_list.h"

#include "platform/db/error.h"
#include "platform/ui/field_write.h"

#include <QHeaderView>

namespace ui {

DbTreeList::DbTreeList(QWidget *parent) : QTreeView(parent), model_(new TreeModel(this))
{
    setModel(model_);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, &DbTreeList::keepExpanded);
    connect(model_, &QAbstractItemModel::modelReset, this, &DbTreeList::restoreExpanded);
    connect(model_, &TreeModel::rebuilt, this, &DbTreeList::followCursor);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { cursorFollowsView(current); });
}

void DbTreeList::setSource(DataSource *source)
{
    if (model_->source())
        disconnect(model_->source(), nullptr, this, nullptr);
    model_->setSource(source);
    if (source)
        connect(source, &DataSource::recordChanged, this, &DbTreeList::followCursor);
    followCursor();
}

int DbTreeList::addColumn(const Column &column)
{
    const int i = model_->addColumn(column);
    setHeaderHidden(model_->columns() < 2);
    if (column.width > 0)
        setColumnWidth(i, column.width);
    return i;
}

void DbTreeList::setDropToNode(TreeModel::DropTest test)
{
    const bool on = bool(test);
    model_->setDropToNode(std::move(test));
    setDragEnabled(on);
    setAcceptDrops(on);
    setDropIndicatorShown(on);
    setDragDropMode(on ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

void DbTreeList::focusKey(qint64 key)
{
    const QModelIndex i = model_->indexOfKey(key);
    if (!i.isValid())
        return;
    for (QModelIndex up = i.parent(); up.isValid(); up = up.parent())
        expand(up);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

void DbTreeList::followCursor()
{
    db::Table *t = table();
    if (following_ || !t || !t->active() || t->state() == db::State::Insert)
        return;
    const int key = t->fieldIndex(model_->keyField());
    if (key < 0 || t->recNo() < 1)
        return;
    const qint64 current = t->field(key).asInteger();
    if (focusedKey() == current && currentIndex().isValid())
        return;
    following_ = true;
    focusKey(current);
    following_ = false;
}

void DbTreeList::cursorFollowsView(const QModelIndex &current)
{
    db::Table *t = table();
    if (following_ || !current.isValid() || !t || !t->active())
        return;
    following_ = true;
    try {
        const int key = t->fieldIndex(model_->keyField());
        if (key >= 0 && (t->recNo() < 1 || t->field(key).asInteger() != model_->keyOf(current)))
            t->locate(model_->keyField(), model_->keyOf(current));
    } catch (const db::Error &e) {  // a pending edit that cannot be posted keeps the cursor
        reportError(e.message());
    }
    following_ = false;
    followCursor();
}

void DbTreeList::keepExpanded()
{
    expanded_.clear();
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int r = 0; r < model_->rowCount(parent); ++r) {
            const QModelIndex i = model_->index(r, 0, parent);
            if (isExpanded(i)) {
                expanded_.insert(model_->keyOf(i));
                walk(i);
            }
        }
    };
    walk({});
}

void DbTreeList::restoreExpanded()
{
    for (qint64 key : std::as_const(expanded_)) {
        const QModelIndex i = model_->indexOfKey(key);
        if (i.isValid())
            expand(i);
    }
}

} // namespace ui
