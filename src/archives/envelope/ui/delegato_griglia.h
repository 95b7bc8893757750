#pragma once
// The cells of an archive grid whose every change is posted as soon as the cell is left; the
// common key handlers reach its editors as those of any grid.

#include <QStyledItemDelegate>

namespace ui {
class DbGrid;
}

class DelegatoGrigliaRegistra : public QStyledItemDelegate {
public:
    explicit DelegatoGrigliaRegistra(ui::DbGrid *griglia);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    ui::DbGrid *griglia() const { return griglia_; }
    QString Campo(const QModelIndex &index) const;  // the cell's field, upper case; empty for none
    QWidget *EditoreCreato(QWidget *editor, const QModelIndex &index) const;  // told to the grid
    void Registra() const;  // posts the grid's table

private:
    ui::DbGrid *griglia_;
};

// A cell being edited in the grid writes what was typed, as leaving it would.
void ChiudiCella(ui::DbGrid *griglia);
