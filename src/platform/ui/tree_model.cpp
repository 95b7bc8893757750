/*
 * Presents the rows of a table as a tree computed from two fields, the node's key and its parent's
 * key. The source's signals lead to rebuild, which calls build and then either repaints or resets
 * the model. A node's number is its cursor row, and the same number is its position in nodes_, its
 * entry in children, tops_ and byKey_, and the internalId of its model indexes. A drop changes no
 * node here: it writes the parent field, and the tree follows when the source signals the change.
 */
#include "platform/ui/tree_model.h"

#include "platform/db/values.h"
#include "platform/ui/field_write.h"

#include <QMimeData>
#include <QPainter>
#include <QTimer>

namespace ui {

namespace {

const QString kNodeFormat = QStringLiteral("application/x-quovara-tree-node");

} // namespace

TreeModel::TreeModel(QObject *parent) : QAbstractItemModel(parent) {}

void TreeModel::setSource(DataSource *source)
{
    // Without this the previous source would go on triggering rebuilds.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataSource::dataChanged, this, &TreeModel::rebuild);
        connect(source_, &DataSource::tableChanged, this, &TreeModel::rebuild);
        connect(source_, &DataSource::stateChanged, this, &TreeModel::rebuild);
        connect(source_, &DataSource::fieldChanged, this, &TreeModel::rebuild);
    }
    rebuild();
}

void TreeModel::setKeyFields(const QString &key, const QString &parent, qint64 rootValue)
{
    keyField_ = key;
    parentField_ = parent;
    rootValue_ = rootValue;
    rebuild();
}

int TreeModel::addColumn(const Column &column)
{
    // The reset announces the new column count, which rebuild would not do when the shape of the
    // tree is unchanged.
    beginResetModel();
    columns_.push_back(column);
    endResetModel();
    rebuild();
    return int(columns_.size()) - 1;
}

void TreeModel::setImageField(const QString &field, ImageOf image)
{
    imageField_ = field;
    image_ = std::move(image);
    rebuild();
}

void TreeModel::setStateField(const QString &field, ImageOf image)
{
    stateField_ = field;
    state_ = std::move(image);
    rebuild();
}

int TreeModel::fieldIndex(const QString &name) const
{
    const db::Table *t = table();
    // A result of 0 or more therefore also means an open table, which decoration and hasState rely
    // on when they use table() unchecked.
    return t && t->active() && !name.isEmpty() ? t->fieldIndex(name) : -1;
}

std::vector<TreeModel::Node> TreeModel::build() const
{
    std::vector<Node> nodes;
    db::Table *t = table();
    const int key = fieldIndex(keyField_), parent = fieldIndex(parentField_);
    if (key < 0 || parent < 0)
        return nodes;
    const int rows = t->recordCount();
    nodes.resize(size_t(rows));
    QHash<qint64, int> byKey;
    for (int r = 0; r < rows; ++r) {
        Node &n = nodes[size_t(r)];
        n.row = r;
        n.key = t->valueAt(r, key).toLongLong();
        n.parent = t->valueAt(r, parent).toLongLong();
        // With duplicate keys the first row stands for the key, here and in rebuild's byKey_.
        if (!byKey.contains(n.key))
            byKey.insert(n.key, r);
    }
    // Links each row to its parent's row. For (key, parent) rows (1,0), (2,1), (3,9) and root
    // value 0, row 1 goes under row 0, while rows 0 and 2 keep up = -1 as top nodes, the latter
    // because no row has key 9. A row that would be its own parent stays on top too.
    for (Node &n : nodes) {
        const auto up = byKey.constFind(n.parent);
        if (n.parent != rootValue_ && up != byKey.cend() && *up != n.row) {
            n.up = *up;
            nodes[size_t(*up)].children.push_back(n.row);
        }
    }
    // Nodes that no top node reaches lie in a cycle: the first of each cycle becomes a top node.
    std::vector<bool> reached(nodes.size(), false);
    std::function<void(int)> reach = [&](int i) {
        reached[size_t(i)] = true;
        for (int c : nodes[size_t(i)].children)
            if (!reached[size_t(c)])
                reach(c);
    };
    for (const Node &n : nodes)
        if (n.up < 0)
            reach(n.row);
    // Rows (4,5) and (5,4) point at each other, so neither is reached above. Row 0 is taken out of
    // row 1's children and becomes a top node; reach then marks row 1 through it, so row 1 stays
    // its child. Breaking loops here is what lets later walks along up come to an end.
    for (Node &n : nodes) {
        if (reached[size_t(n.row)])
            continue;
        auto &siblings = nodes[size_t(n.up)].children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), n.row));
        n.up = -1;
        reach(n.row);
    }
    return nodes;
}

void TreeModel::rebuild()
{
    std::vector<Node> fresh = build();
    // Key and up at each position decide tops_, byKey_ and the children, so when they match, those
    // stay valid, as do the indexes that views hold. Avoiding the reset lets the views keep their
    // selection and expanded nodes.
    const bool sameShape = fresh.size() == nodes_.size()
                           && std::equal(fresh.begin(), fresh.end(), nodes_.begin(), [](const Node &a, const Node &b) {
                                  return a.key == b.key && a.up == b.up;
                              });
    if (sameShape) {  // only texts and images may differ: every group of siblings repaints
        nodes_ = std::move(fresh);
        auto repaint = [this](const std::vector<int> &siblings, int up) {
            if (siblings.empty())
                return;
            // dataChanged needs both corners under one parent, hence a separate signal for each
            // group of siblings.
            const QModelIndex parent = up < 0 ? QModelIndex() : createIndex(positionOf(up), 0, quintptr(up));
            emit dataChanged(index(0, 0, parent), index(int(siblings.size()) - 1, columnCount() - 1, parent));
        };
        repaint(tops_, -1);
        for (const Node &n : nodes_)
            repaint(n.children, n.row);
        emit rebuilt();
        return;
    }
    beginResetModel();
    nodes_ = std::move(fresh);
    tops_.clear();
    byKey_.clear();
    for (const Node &n : nodes_) {
        if (n.up < 0)
            tops_.push_back(n.row);
        if (!byKey_.contains(n.key))
            byKey_.insert(n.key, n.row);
    }
    endResetModel();
    emit rebuilt();
}

// Searches the siblings one by one, since a node knows its parent but not its place among them;
// the cost grows with the size of the group.
int TreeModel::positionOf(int node) const
{
    const auto &siblings = siblingsOf(nodes_[size_t(node)].up);
    return int(std::find(siblings.begin(), siblings.end(), node) - siblings.begin());
}

QModelIndex TreeModel::indexOfKey(qint64 key) const
{
    const auto it = byKey_.constFind(key);
    if (it == byKey_.cend())
        return {};
    return createIndex(positionOf(*it), 0, quintptr(*it));
}

qint64 TreeModel::keyOf(const QModelIndex &index) const
{
    return index.isValid() ? nodes_[size_t(index.internalId())].key : 0;
}

// The node number is the cursor row, so no lookup is needed.
int TreeModel::rowOf(const QModelIndex &index) const { return index.isValid() ? int(index.internalId()) : -1; }

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const auto &siblings = siblingsOf(parent.isValid() ? int(parent.internalId()) : -1);
    if (row < 0 || row >= int(siblings.size()) || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column, quintptr(siblings[size_t(row)]));
}

QModelIndex TreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    const int up = nodes_[size_t(child.internalId())].up;
    return up < 0 ? QModelIndex() : createIndex(positionOf(up), 0, quintptr(up));
}

int TreeModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only the first column has children, which matches the column 0 that
    // parent() gives.
    if (parent.column() > 0)
        return 0;
    return int(siblingsOf(parent.isValid() ? int(parent.internalId()) : -1).size());
}

// At least one column, so that the nodes exist for a view even before addColumn; data returns
// nothing then.
int TreeModel::columnCount(const QModelIndex &) const { return std::max(1, int(columns_.size())); }

QIcon TreeModel::decoration(const Node &n) const
{
    const int imageField = fieldIndex(imageField_), stateField = fieldIndex(stateField_);
    const QIcon image = image_ && imageField >= 0 ? image_(table()->valueAt(n.row, imageField)) : QIcon();
    const QIcon state = state_ && stateField >= 0 ? state_(table()->valueAt(n.row, stateField)) : QIcon();
    if (state.isNull() || image.isNull())
        return state.isNull() ? image : state;
    // Two pictures 16 pixels wide with a gap of 2 make 16 + 2 + 16 = 34, the state on the left.
    QPixmap both(34, 16);
    both.fill(Qt::transparent);
    QPainter p(&both);
    p.drawPixmap(0, 0, state.pixmap(16, 16));
    p.drawPixmap(18, 0, image.pixmap(16, 16));
    return QIcon(both);
}

bool TreeModel::hasState(const QModelIndex &index) const
{
    const int stateField = fieldIndex(stateField_);
    if (!index.isValid() || !state_ || stateField < 0)
        return false;
    return !state_(table()->valueAt(nodes_[size_t(index.internalId())].row, stateField)).isNull();
}

QVariant TreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || columns_.empty())
        return {};
    const Node &n = nodes_[size_t(index.internalId())];
    const Column &c = columns_[size_t(index.column())];
    if (role == Qt::DisplayRole)
        return cellText(c, source_, n.row);
    if (role == Qt::DecorationRole && index.column() == 0) {
        const QIcon icon = decoration(n);
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    return {};
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < int(columns_.size()))
        return columns_[size_t(section)].caption;
    return {};
}

Qt::ItemFlags TreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return dropTest_ ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (dropTest_)
        f |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return f;
}

QStringList TreeModel::mimeTypes() const { return {kNodeFormat}; }

QMimeData *TreeModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    // Only the first node travels, as its key in decimal text; unlike a row number, the key still
    // names the node after a rebuild.
    data->setData(kNodeFormat, QByteArray::number(keyOf(indexes.first())));
    return data;
}

bool TreeModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int row, int, const QModelIndex &parent) const
{
    if (!dropTest_ || !data || !data->hasFormat(kNodeFormat) || row >= 0 || !parent.isValid())
        return false;  // only onto a node, never between nodes
    // With node 3 under 2 and 2 under 1, dragging 1 onto 3 walks up through 3, 2 and 1, meets the
    // dragged key and is refused.
    const qint64 dragged = data->data(kNodeFormat).toLongLong();
    const qint64 target = keyOf(parent);
    if (dragged == target)
        return false;
    // Never under one of its own descendants.
    for (int up = int(parent.internalId()); up >= 0; up = nodes_[size_t(up)].up)
        if (nodes_[size_t(up)].key == dragged)
            return false;
    // Asked last, so the test sees only moves that would not put a node below itself.
    return dropTest_(dragged, target);
}

bool TreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // The keys are captured rather than indexes, which a rebuild before the timer fires could
    // invalidate. The true returned below means that the move is queued, not that it has been
    // written.
    const qint64 dragged = data->data(kNodeFormat).toLongLong();
    const qint64 target = keyOf(parent);
    // Written after the drop has finished, so that the view is not rebuilt in its midst.
    QTimer::singleShot(0, this, [this, dragged, target] { moveNode(dragged, target); });
    return true;
}

bool TreeModel::moveNode(qint64 dragged, qint64 target)
{
    db::Table *t = table();
    const int parent = fieldIndex(parentField_);
    if (!t || parent < 0)
        return false;
    try {
        // The write below names no row, so the cursor must first stand on the dragged one.
        if (!t->locate(keyField_, dragged))
            return false;
    } catch (const std::exception &e) {
        reportError(QString::fromUtf8(e.what()));
        return false;
    }
    return writeField(*t, parent, target, true);
}

} // namespace ui
