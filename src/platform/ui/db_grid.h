#pragma once
// A grid over a cursor: the focused row follows the cursor and the cursor follows the
// focused row; rows can be selected one or many at a time; columns can be hidden, banded,
// runtime (computed), check boxes (posted at once) or read only, also cell by cell; cells
// can be styled or painted by the form; an empty grid shows a text. A column is never narrower
// than its caption. A cell editor's value is
// replaced by what the user types first (unless a part of it is selected), and stays as typed
// while the rows are refreshed under it.

#include "platform/ui/band_header.h"
#include "platform/ui/grid_model.h"

#include <QStyledItemDelegate>
#include <QTableView>

namespace ui {

class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(QWidget *parent = nullptr);

    GridModel *gridModel() const { return model_; }
    void setSource(DataSource *source);
    DataSource *source() const { return model_->source(); }
    db::Table *table() const { return model_->table(); }

    int addColumn(const Column &column) { return model_->addColumn(column); }
    int addBand(const QString &caption) { return model_->addBand(caption); }
    void clearColumns() { model_->clearColumns(); }

    void setMultiSelect(bool on);
    QList<int> selectedRows() const;  // ascending
    void selectRow(int row, bool keepOthers);
    int focusedRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
    void setFocusedRow(int row);      // moves the cursor too
    void followCursor();              // focuses the cursor's row (done on every move)

    void setEmptyText(const QString &text);
    QString emptyText() const { return emptyText_; }

    // Paints a cell itself; true when it did, false to leave it to the grid.
    using CellPainter = std::function<bool(QPainter *painter, const QStyleOptionViewItem &option, int row, int column)>;
    void setCellPainter(CellPainter painter) { painter_ = std::move(painter); }

signals:
    void editorCreated(QWidget *editor, int row, int column);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

private:
    class Delegate;
    void applyColumns();
    void cursorFollowsView(const QModelIndex &current);

    GridModel *model_;
    BandHeader *header_;
    QString emptyText_;
    CellPainter painter_;
    bool following_ = false;
};

} // namespace ui
