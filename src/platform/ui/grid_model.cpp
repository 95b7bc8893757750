/*
 * Presents a table to Qt views, with row and column counts that change only together with the
 * matching model signals. Source signals end in either a full reset or a repaint of all cells,
 * depending on whether the open state or the row count moved. Reads address a row directly, while
 * setData() first makes the row current, then checks the value and hands it to writeField(). Text
 * edits leave the record in edit, whereas a tick is posted at once.
 */
#include "platform/ui/grid_model.h"

#include "platform/db/error.h"
#include "platform/db/values.h"
#include "platform/ui/field_write.h"
#include "platform/ui/number_input.h"

#include <QFont>

namespace ui {

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {}

void GridModel::setSource(DataSource *source)
{
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataSource::dataChanged, this, &GridModel::rowsChanged);
        connect(source_, &DataSource::tableChanged, this, &GridModel::reset);
        connect(source_, &DataSource::stateChanged, this, &GridModel::stateChanged);
        connect(source_, &DataSource::recordChanged, this, &GridModel::refreshCells);
        connect(source_, &DataSource::fieldChanged, this, &GridModel::refreshCells);
        // Queued, so that source_ already reads null when reset() runs and the model comes out
        // empty.
        connect(source_, &QObject::destroyed, this, &GridModel::reset, Qt::QueuedConnection);
    }
    reset();
}

void GridModel::reset()
{
    beginResetModel();
    wasActive_ = table() && table()->active();
    // Taken between the begin and end calls, because rowCount() answers from rows_ and views must
    // not see it change outside them.
    rows_ = wasActive_ ? table()->recordCount() : 0;
    endResetModel();
}

// A post that leaves the number of rows as it was only rewrites cells: the views keep
// their selection, and no reset happens while a view is moving its current row.
void GridModel::rowsChanged()
{
    const bool active = table() && table()->active();
    // With 10 rows told to the views, a post that leaves 10 repaints, and one that leaves 11
    // resets. A closed table always resets.
    if (active == wasActive_ && active && table()->recordCount() == rows_)
        refreshCells();
    else
        reset();
}

void GridModel::stateChanged()
{
    // Opening and closing change the rows; edit, insert, post and cancel only the current one.
    if ((table() && table()->active()) != wasActive_)
        reset();
    else
        refreshCells();
}

void GridModel::refreshCells()
{
    const int rows = rowCount();
    // Without rows or columns the last index would be built from -1, so nothing is emitted.
    if (rows > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rows - 1, int(columns_.size()) - 1));
}

int GridModel::addColumn(const Column &column)
{
    // First and last are the same position, the end: with 2 columns present this announces 2 to 2,
    // and the new column's index 2 is returned.
    beginInsertColumns({}, int(columns_.size()), int(columns_.size()));
    columns_.push_back(column);
    endInsertColumns();
    emit columnsChanged();
    return int(columns_.size()) - 1;
}

void GridModel::clearColumns()
{
    beginResetModel();
    columns_.clear();
    endResetModel();
    emit columnsChanged();
}

void GridModel::setColumnVisible(int i, bool visible)
{
    // A hidden column stays in the model and keeps its index; columnCount() does not change, so
    // acting on the flag is up to the receivers of columnsChanged. The index is not range-checked.
    columns_[size_t(i)].visible = visible;
    emit columnsChanged();
}

void GridModel::setColumnCaption(int i, const QString &caption)
{
    columns_[size_t(i)].caption = caption;
    emit headerDataChanged(Qt::Horizontal, i, i);
}

int GridModel::columnOfField(const QString &field) const
{
    // Case is ignored, and the first match wins when several columns show the same field.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int GridModel::addBand(const QString &caption)
{
    bands_ << caption;
    emit columnsChanged();
    return int(bands_.size()) - 1;
}

QString GridModel::bandCaption(int band) const { return band >= 0 && band < bands_.size() ? bands_[band] : QString(); }

void GridModel::setCellStyle(CellStyler styler)
{
    cellStyle_ = std::move(styler);
    refreshCells();
}

// Accepts any column number, unlike storedValue(), text() and isEditable(), which index the
// columns directly and need a valid one.
int GridModel::fieldOf(int column) const
{
    if (column < 0 || column >= int(columns_.size()))
        return -1;
    return columnField(columns_[size_t(column)], source_);
}

QVariant GridModel::storedValue(int row, int column) const { return cellValue(columns_[size_t(column)], source_, row); }

QString GridModel::text(int row, int column) const { return cellText(columns_[size_t(column)], source_, row); }

bool GridModel::isEditable(int row, int column) const
{
    const Column &c = columns_[size_t(column)];
    if (!c.editable || fieldOf(column) < 0)
        return false;
    // The cell test can only narrow: it is not even asked when the column is not editable or has
    // no field.
    return !cellEditable_ || cellEditable_(row, column);
}

bool GridModel::moveTo(int row) const
{
    db::Table *t = table();
    if (!t || !t->active())
        return false;
    // Records count from 1 and model rows from 0, so row 0 is record 1. Staying on the current
    // record returns early and leaves its pending edit alone.
    if (t->recNo() == row + 1)
        return true;
    try {
        return t->setRecNo(row + 1);
    } catch (const db::Error &e) {  // the pending edit of another row could not be posted
        reportError(e.message());
        return false;
    }
}

// Runs the styler afresh on each call, and data() calls it for several roles of the same cell, so
// a styler should be quick.
CellStyle GridModel::style(int row, int column) const
{
    CellStyle s;
    if (cellStyle_)
        cellStyle_(row, column, s);
    return s;
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // The row test turns away indexes that outlived a shrinking table.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row(), col = index.column();
    const Column &c = columns_[size_t(col)];
    switch (role) {
    case Qt::DisplayRole: {
        if (c.checkBox)
            return {};
        const CellStyle s = style(row, col);
        // A styler's text replaces only what is displayed; editing and the tool tip still use the
        // cell's own text.
        return s.text ? *s.text : text(row, col);
    }
    case Qt::EditRole: {
        const int f = fieldOf(col);
        if (f < 0)
            return text(row, col);
        // The current record may hold an edit in progress, so its text comes from the live field;
        // other rows are formatted from their stored value, which leaves the cursor where it is.
        if (table()->recNo() == row + 1)
            return table()->field(f).editText();
        return db::defaultText(table()->fieldDefs()[size_t(f)], storedValue(row, col), false);
    }
    case Qt::CheckStateRole:
        if (!c.checkBox)
            return {};
        return db::storedToBool(storedValue(row, col)) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        // An alignment set on the column wins; otherwise numeric fields go right, and everything
        // else, columns without a field included, goes left.
        if (c.alignment)
            return int(c.alignment);
        const int f = fieldOf(col);
        const bool number = f >= 0 && db::isNumericType(table()->fieldDefs()[size_t(f)].type);
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole: {
        const CellStyle s = style(row, col);
        return s.background.isValid() ? QVariant(s.background) : QVariant();
    }
    case Qt::ForegroundRole: {
        const CellStyle s = style(row, col);
        return s.foreground.isValid() ? QVariant(s.foreground) : QVariant();
    }
    case Qt::FontRole: {
        if (!style(row, col).bold)
            return {};
        QFont f;
        f.setBold(true);
        return f;
    }
    case Qt::ToolTipRole: {
        if (!c.toolTip || c.checkBox)
            return {};
        const QString t = text(row, col);
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case Qt::DecorationRole: {
        const CellStyle s = style(row, col);
        return s.icon.isNull() ? QVariant() : QVariant(s.icon);
    }
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !isEditable(index.row(), index.column()))
        return false;
    const Column &c = columns_[size_t(index.column())];
    const bool check = role == Qt::CheckStateRole && c.checkBox;
    if (!check && role != Qt::EditRole)
        return false;
    // Must precede the reading and writing below, which work on the current record. It fails when
    // another row's pending edit cannot be posted, and then nothing is written here.
    if (!moveTo(index.row()))
        return false;
    const int f = fieldOf(index.column());
    // Posts the whole record, so text typed earlier in the same row goes with the tick.
    if (check)
        return writeField(*table(), f, value.toInt() == Qt::Checked, true);
    if (table()->field(f).editText() == value.toString())
        return true;  // left as it was: no edit begun
    NumberRule rule;
    rule.caption = captionWithoutUnit(c.caption);
    rule.nonNegative = c.nonNegative;
    rule.positive = c.positive;
    QString refused;
    // Only strings are parsed and held against the column's number rule; a value of another type
    // is passed on as it is.
    const std::optional<QVariant> typed =
        value.typeId() == QMetaType::QString ? typedValue(table()->fieldDefs()[size_t(f)], value.toString(), rule, refused)
                                             : std::optional<QVariant>(value);
    if (!typed) {
        reportError(refused);
        return false;
    }
    // Not posted, so several cells of one row can be filled in before the record is posted.
    return writeField(*table(), f, *typed, false);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool editable = isEditable(index.row(), index.column());
    // A tick column never gets the editable flag, so views open no text editor on it.
    if (columns_[size_t(index.column())].checkBox) {
        if (editable)
            f |= Qt::ItemIsUserCheckable;
    } else if (editable) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return columns_[size_t(section)].caption;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

} // namespace ui
