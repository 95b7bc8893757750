/*
 * Keeps the tree's current node and the table's cursor on the same record. A cursor move reaches
 * followCursor, which focuses the node with that key; a move in the view reaches
 * cursorFollowsView, which locates the record; following_ keeps either from answering the other.
 * Around a model reset the expanded nodes are saved and restored by key, since indexes do not
 * survive it. The mouse handlers tell clicks on a state image from clicks elsewhere.
 */
#include "platform/ui/db_tree_list.h"

#include "platform/db/error.h"
#include "platform/ui/field_write.h"
#include "platform/ui/item_state.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace ui {

DbTreeList::DbTreeList(QWidget *parent) : QTreeView(parent), model_(new TreeModel(this))
{
    setModel(model_);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, &DbTreeList::keepExpanded);
    // Connected after setModel, so the view's own reset, which collapses the nodes, runs before
    // they are expanded again.
    connect(model_, &QAbstractItemModel::modelReset, this, &DbTreeList::restoreExpanded);
    connect(model_, &TreeModel::rebuilt, this, &DbTreeList::followCursor);
    // The selection model exists only once setModel has run, and setting another model would
    // replace it and lose this connection.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { cursorFollowsView(current); });
}

void DbTreeList::setSource(DataSource *source)
{
    // Without this, a source set earlier would go on moving the focus.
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

void DbTreeList::setImageField(const QString &field, TreeModel::ImageOf image)
{
    model_->setImageField(field, std::move(image));
    fitIcons();
}

void DbTreeList::setStateField(const QString &field, TreeModel::ImageOf image)
{
    model_->setStateField(field, std::move(image));
    fitIcons();
}

void DbTreeList::fitIcons()
{
    // a state before the image makes a picture twice as wide: drawn at its size, not shrunk;
    // a size the form chose stays
    if (model_->composesPictures() && !iconSize().isValid()) {
        setIconSize(QSize(34, 16));
        widened_ = true;
    } else if (!model_->composesPictures() && widened_) {
        setIconSize(QSize());
        widened_ = false;
    }
}

QRect DbTreeList::stateRect(const QModelIndex &index) const
{
    // A cell of another column stands for its node: the rectangle is taken from column 0.
    return model_->hasState(index) ? stateImageRect(*this, index.siblingAtColumn(0)) : QRect();
}

void DbTreeList::mousePressEvent(QMouseEvent *event)
{
    pressedState_ = QPersistentModelIndex();
    // the press moves the cursor, which may rebuild the nodes
    const QPersistentModelIndex i(indexAt(event->position().toPoint()));
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && stateRect(i).contains(event->position().toPoint()))
        pressedState_ = i;
}

void DbTreeList::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex pressed = pressedState_;
    pressedState_ = QPersistentModelIndex();
    QTreeView::mouseReleaseEvent(event);
    // Press and release must both hit the image of the same node; a press dragged off it emits
    // nothing.
    if (event->button() == Qt::LeftButton && pressed.isValid() && indexAt(event->position().toPoint()) == pressed
        && stateRect(pressed).contains(event->position().toPoint()))
        emit stateClicked(pressed);
}

void DbTreeList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // on the box the first click of the two ticked it: the second neither ticks nor counts as
    // a double click on the node
    if (stateRect(indexAt(event->position().toPoint())).contains(event->position().toPoint())) {
        // Qt sends press, release, double click, release: with no pressed node, the last release
        // emits nothing.
        pressedState_ = QPersistentModelIndex();
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

void DbTreeList::setDropToNode(TreeModel::DropTest test)
{
    // Read before the move below, which may leave test empty.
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
    // A change of current node raises currentChanged and so cursorFollowsView, which is how a
    // direct call moves the cursor; under followCursor the flag stops it there.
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
    // Leaving here spares a node already current from having its parents expanded and the view
    // scrolled again. The validity test keeps the key given for no node from passing as a match.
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
        // The cursor is left alone when it already stands on the node's record.
        if (key >= 0 && (t->recNo() < 1 || t->field(key).asInteger() != model_->keyOf(current)))
            t->locate(model_->keyField(), model_->keyOf(current));
    } catch (const db::Error &e) {  // a pending edit that cannot be posted keeps the cursor
        reportError(e.message());
    }
    following_ = false;
    // Called with the flag down, to bring the focus back if the cursor did not follow. With the
    // cursor on key 5 and node 8 clicked, a failed post leaves the cursor on 5, and node 5 is
    // focused again.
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
                // Only expanded nodes are descended into, so a node left open under a collapsed
                // parent is not remembered.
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
        // A key whose node is gone after the reset is skipped.
        if (i.isValid())
            expand(i);
    }
}

} // namespace ui
