#pragma once
// A tree list over a cursor with key and parent fields (IDUNICO and PADRE unless told):
// the focused node follows the cursor and the other way round; node and state images come
// from fields; a node dropped on another takes it as parent when the form allows it.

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
    void setImageField(const QString &field, TreeModel::ImageOf image) { model_->setImageField(field, std::move(image)); }
    void setStateField(const QString &field, TreeModel::ImageOf image) { model_->setStateField(field, std::move(image)); }
    void setDropToNode(TreeModel::DropTest test);

    qint64 focusedKey() const { return model_->keyOf(currentIndex()); }
    void focusKey(qint64 key);  // focuses the node (its parents expanded) and moves the cursor
    void followCursor();

private:
    void cursorFollowsView(const QModelIndex &current);
    void keepExpanded();
    void restoreExpanded();

    TreeModel *model_;
    QSet<qint64> expanded_;
    bool following_ = false;
};

} // namespace ui
