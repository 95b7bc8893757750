/*
 * Shows the categories of an archive table in a list and returns the key of the chosen one. It
 * works on the caller's own cursor: the constructor filters it and walks it to the end, the
 * destructor takes the filter off. The key travels as item data from the list to nRisultato, which
 * ApriSelezionaCategoria reads once the dialog closes.
 */
#include "shell/dialogs/seleziona_categoria_form.h"

#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSelezionaCategoriaForm::TSelezionaCategoriaForm(db::Table &archivio, QWidget *parent)
    : QDialog(parent), archivio_(archivio)
{
    setObjectName(QStringLiteral("SelezionaCategoriaForm"));
    setWindowTitle(QStringLiteral("Seleziona categoria"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral(" Categoria dell'archivio in cui copiare la struttura:")));
    ListaCATEGORIE = new QListWidget;
    ListaCATEGORIE->setMinimumSize(380, 240);
    layout->addWidget(ListaCATEGORIE, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonOK->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);

    // This replaces a filter already set on the table, and the destructor clears it; a caller that
    // needs its own filter or row must set it again.
    archivio_.setFilter(QStringLiteral("TIPO=0"));
    archivio_.setFiltered(true);
    for (archivio_.first(); !archivio_.eof(); archivio_.next()) {
        // Passing the list as parent appends the item and gives the list its ownership.
        auto *riga = new QListWidgetItem(archivio_.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), ListaCATEGORIE);
        riga->setData(Qt::UserRole, archivio_.field(QStringLiteral("IDUNICO")).asInteger());
    }
    if (ListaCATEGORIE->count() > 0)
        ListaCATEGORIE->setCurrentRow(0);
    ButtonOK->setEnabled(ListaCATEGORIE->count() > 0);  // nothing to choose in an archive without categories
    connect(ListaCATEGORIE, &QListWidget::itemDoubleClicked, this, &TSelezionaCategoriaForm::ButtonOKClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TSelezionaCategoriaForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
}

TSelezionaCategoriaForm::~TSelezionaCategoriaForm()
{
    db::restoreOnExit([&] {
        archivio_.setFiltered(false);
        archivio_.setFilter(QString());
    });
}

void TSelezionaCategoriaForm::ButtonOKClick()
{
    // Reached from both the OK button and a double click; without a current item the dialog stays
    // open.
    const QListWidgetItem *riga = ListaCATEGORIE->currentItem();
    if (!riga)
        return;
    nRisultato = riga->data(Qt::UserRole).toLongLong();
    accept();
}

qint64 ApriSelezionaCategoria(db::Table &archivio, QWidget *parent)
{
    TSelezionaCategoriaForm dialogo(archivio, parent);
    // The dialog is a local object, so its result is read before the destructor runs and the table
    // is unfiltered.
    return dialogo.exec() == QDialog::Accepted ? dialogo.nRisultato : -1;
}
