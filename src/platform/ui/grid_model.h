#pragma once
// The rows of a cursor as a Qt table model: one line per row the cursor shows, in its
// order, with the columns given (fields of the table or runtime columns). Cells are read
// without moving the cursor; an edit first makes the cell's row the current one.

#include "platform/ui/column.h"
#include "platform/ui/data_source.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QPointer>
#include <optional>
#include <vector>

namespace ui {

// The look of one cell, as a styler leaves it (nothing set: the view's default).
struct CellStyle {
    QColor background, foreground;
    bool bold = false;
    QIcon icon;
    std::optional<QString> text;  // replaces the cell's text
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);

    void setSource(DataSource *source);
    DataSource *source() const { return source_; }
    db::Table *table() const { return source_ ? source_->table() : nullptr; }

    int addColumn(const Column &column);
    void clearColumns();
    const Column &column(int i) const { return columns_[size_t(i)]; }
    int columns() const { return int(columns_.size()); }
    void setColumnVisible(int i, bool visible);
    void setColumnCaption(int i, const QString &caption);
    int columnOfField(const QString &field) const;  // -1 when no column shows it

    int addBand(const QString &caption);
    int bands() const { return int(bands_.size()); }
    QString bandCaption(int band) const;

    // Editability beyond the column's own flag, and the look of single cells.
    using CellTest = std::function<bool(int row, int column)>;
    using CellStyler = std::function<void(int row, int column, CellStyle &style)>;
    void setCellEditable(CellTest test) { cellEditable_ = std::move(test); }
    void setCellStyle(CellStyler styler);

    int fieldOf(int column) const;           // field index in the table, -1 for none
    QVariant storedValue(int row, int column) const;
    QString text(int row, int column) const;
    bool isEditable(int row, int column) const;
    bool moveTo(int row) const;              // makes the row current; false when it cannot

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void columnsChanged();

private:
    void reset();
    void rowsChanged();
    void refreshCells();
    void stateChanged();
    CellStyle style(int row, int column) const;

    QPointer<DataSource> source_;
    std::vector<Column> columns_;
    QStringList bands_;
    CellTest cellEditable_;
    CellStyler cellStyle_;
    bool wasActive_ = false;
    int rows_ = 0;  // as last told to the views
};

} // namespace ui
