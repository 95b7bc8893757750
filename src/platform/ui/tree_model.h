#pragma once
// The rows of a cursor as a tree: each row is a node, its parent the row whose key field
// holds the row's parent field; rows whose parent is the root value, is missing or lies
// in a cycle are top nodes. Siblings keep the cursor's order.

#include "platform/ui/column.h"
#include "platform/ui/data_source.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <vector>

namespace ui {

class TreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TreeModel(QObject *parent = nullptr);

    void setSource(DataSource *source);
    DataSource *source() const { return source_; }
    db::Table *table() const { return source_ ? source_->table() : nullptr; }
    void setKeyFields(const QString &key, const QString &parent, qint64 rootValue = 0);
    const QString &keyField() const { return keyField_; }
    const QString &parentField() const { return parentField_; }

    int addColumn(const Column &column);
    const Column &column(int i) const { return columns_[size_t(i)]; }
    int columns() const { return int(columns_.size()); }

    // Node image chosen by a field's value, and a state image before it (none for a null icon).
    using ImageOf = std::function<QIcon(const QVariant &value)>;
    void setImageField(const QString &field, ImageOf image);
    void setStateField(const QString &field, ImageOf image);
    bool hasState(const QModelIndex &index) const;  // the node shows a state image
    bool composesPictures() const { return image_ && state_; }

    // Dropping a node on another gives it that node as parent, when the test allows it.
    using DropTest = std::function<bool(qint64 dragged, qint64 target)>;
    void setDropToNode(DropTest test) { dropTest_ = std::move(test); }
    bool dropsToNode() const { return bool(dropTest_); }
    bool moveNode(qint64 dragged, qint64 target);  // writes the new parent and posts

    QModelIndex indexOfKey(qint64 key) const;
    qint64 keyOf(const QModelIndex &index) const;  // 0 for none
    int rowOf(const QModelIndex &index) const;     // the cursor's row of the node, -1 for none
    void rebuild();

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

signals:
    void rebuilt();

private:
    struct Node {
        qint64 key = 0, parent = 0;
        int row = -1;           // row of the cursor
        int up = -1;            // parent node, -1 for a top node
        std::vector<int> children;
    };
    std::vector<Node> build() const;
    const std::vector<int> &siblingsOf(int up) const { return up < 0 ? tops_ : nodes_[size_t(up)].children; }
    int positionOf(int node) const;
    QIcon decoration(const Node &n) const;
    int fieldIndex(const QString &name) const;

    QPointer<DataSource> source_;
    QString keyField_ = QStringLiteral("IDUNICO"), parentField_ = QStringLiteral("PADRE");
    qint64 rootValue_ = 0;
    std::vector<Column> columns_;
    QString imageField_, stateField_;
    ImageOf image_, state_;
    DropTest dropTest_;
    std::vector<Node> nodes_;
    std::vector<int> tops_;
    QHash<qint64, int> byKey_;
};

} // namespace ui
