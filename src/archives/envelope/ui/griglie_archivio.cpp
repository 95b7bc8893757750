/*
 * Posts the table behind a grid as soon as a cell's editor hands over its text, and dresses the
 * archive dialogs. Editors pass through EditoreCreato, which announces them to the grid; when one
 * is committed, setModelData stores the value and Registra posts the row. ChiudiCella starts that
 * same path from outside by taking the focus away.
 */
#include "archives/envelope/ui/griglie_archivio.h"

#include "common/table_routines.h"
#include "platform/db/error.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/field_write.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>

DelegatoGrigliaRegistra::DelegatoGrigliaRegistra(ui::DbGrid *griglia) : QStyledItemDelegate(griglia), griglia_(griglia) {}

QWidget *DelegatoGrigliaRegistra::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    return EditoreCreato(QStyledItemDelegate::createEditor(parent, option, index), index);
}

QWidget *DelegatoGrigliaRegistra::EditoreCreato(QWidget *editor, const QModelIndex &index) const
{
    // A derived delegate that builds its own editor can announce it through here; a null one goes
    // back unannounced.
    if (editor)
        emit griglia_->editorCreated(editor, index.row(), index.column());
    return editor;
}

void DelegatoGrigliaRegistra::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // The value must reach the model first: Registra posts what the table holds by then.
    QStyledItemDelegate::setModelData(editor, model, index);
    Registra();
}

void DelegatoGrigliaRegistra::Registra() const
{
    db::Table *t = griglia_->table();
    if (!t)
        return;
    // Qt calls the delegate from its event handling, where an exception must not escape, so a
    // refused post becomes a message.
    try {
        PostaSeInModifica(*t);
    } catch (const db::Error &e) {
        ui::reportError(e.message());
    }
}

QString DelegatoGrigliaRegistra::Campo(const QModelIndex &index) const
{
    // A column without a field yields a negative number, hence the empty name.
    const int f = griglia_->gridModel()->fieldOf(index.column());
    return f >= 0 && griglia_->table() ? griglia_->table()->fieldDefs()[size_t(f)].name.toUpper() : QString();
}

void ChiudiCella(ui::DbGrid *griglia)
{
    // Nothing happens unless the focus is on a widget inside the grid.
    QWidget *fuoco = QApplication::focusWidget();
    if (fuoco && fuoco != griglia && griglia->isAncestorOf(fuoco))
        griglia->setFocus();  // the editor loses the focus: the delegate writes it
}

QPushButton *AggiungiPulsanteChiudi(QDialog *dialogo, QBoxLayout *layout)
{
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), dialogo);
    chiudi->setObjectName(QStringLiteral("ButtonCHIUDI"));
    // Otherwise Enter in the dialog could press it.
    chiudi->setAutoDefault(false);
    basso->addWidget(chiudi);
    layout->addLayout(basso);
    // Escape closes the dialog by itself (reject)
    QObject::connect(chiudi, &QPushButton::clicked, dialogo, &QDialog::accept);
    return chiudi;
}

void ImpostaGrigliaArchivio(ui::DbGrid *griglia)
{
    griglia->setSortingEnabled(false);
    griglia->horizontalHeader()->setSectionsMovable(false);
    griglia->horizontalHeader()->setStretchLastSection(true);
}
