#pragma once
// A tree list over a cursor with key and parent fields (IDUNICO and PADRE unless told):
// the focused node follows the cursor and the other way round; node and state images come
// from fields; a node dropped on another takes it as parent when the form allows it. A left
// click on a node's state image (its tick box) emits stateClicked; a double click there emits it
// once, and no doubleClicked.

#include "platform/ui/tree_model.h"

#include <QSet>
#include <QTreeView>

namespace ui {

class DbTreeList : public QTreeView {
    Q_OBJECT
public:
    explicit DbTreeList(QWidget *parent = nullptr);

    TreeModel *treeModel() const { return model_; }
    void setSource(DataSource *source);
    db::Table *table() const { return model_->table(); }
    void setKeyFields(const QString &key, const QString &parent, qint64 rootValue = 0)
    {
        model_->setKeyFields(key, parent, rootValue);
    }
    int addColumn(const Column &column);
    void setImageField(const QString &field, TreeModel::ImageOf image);
    void setStateField(const QString &field, TreeModel::ImageOf image);
    void setDropToNode(TreeModel::DropTest test);

    qint64 focusedKey() const { return model_->keyOf(currentIndex()); }
    void focusKey(qint64 key);  // focuses the node (its parents expanded) and moves the cursor
    void followCursor();

    // Where the node's state image lies in the viewport; empty for a node without one.
    QRect stateRect(const QModelIndex &index) const;

signals:
    // A left click on the state image of the node, which is current by then.
    void stateClicked(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void cursorFollowsView(const QModelIndex &current);
    void keepExpanded();
    void restoreExpanded();

    TreeModel *model_;
    void fitIcons();
    QSet<qint64> expanded_;
    QPersistentModelIndex pressedState_;
    bool following_ = false;
    bool widened_ = false;
};

} // namespace ui
