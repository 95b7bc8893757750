#pragma once
// The grids of the archive tables and the bottom row of their dialogs: cells whose every
// change is posted as soon as the cell is left, their editors reached by the common key
// handlers as those of any grid.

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

class QBoxLayout;
class QDialog;
class QPushButton;
// The bottom row of a table dialog: its "Chiudi" button at the right, which closes it.
QPushButton *AggiungiPulsanteChiudi(QDialog *dialogo, QBoxLayout *layout);
// A grid of an archive table: its columns neither sorted nor moved.
void ImpostaGrigliaArchivio(ui::DbGrid *griglia);
