/*
 * Shows the system information as a two-column list in a modal dialog. The constructor lays out an
 * empty list; the first show event runs FormShow, which reads the system and fills the rows.
 */
#include "shell/main_window/info_sistema_form.h"

#include "shell/main_window/info_sistema.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TInfoSistemaForm::TInfoSistemaForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InfoSistemaForm"));
    setWindowTitle(QStringLiteral("Informazioni di sistema"));
    resize(640, 360);
    auto *layout = new QVBoxLayout(this);
    ListViewINFO = new QTreeWidget(this);
    ListViewINFO->setColumnCount(2);
    ListViewINFO->setHeaderHidden(true);
    ListViewINFO->setRootIsDecorated(false);
    ListViewINFO->setSortingEnabled(false);
    ListViewINFO->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewINFO->setColumnWidth(0, 180);
    // The caption column cannot be dragged below 180 pixels; the value column takes the remaining
    // width.
    ListViewINFO->header()->setMinimumSectionSize(180);
    ListViewINFO->header()->setStretchLastSection(true);
    layout->addWidget(ListViewINFO, 1);
    auto *pulsanti = new QHBoxLayout;
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("ButtonCHIUDI"));
    pulsanti->addStretch(1);
    pulsanti->addWidget(chiudi);
    layout->addLayout(pulsanti);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TInfoSistemaForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later show events leave the list as it is.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TInfoSistemaForm::FormShow()
{
    ListViewINFO->clear();
    // One reading serves both cOSVersion and the rows, so they agree; the clear() above lets
    // FormShow run again without doubling the rows.
    const DatiSistema dati = LeggiDatiSistema();
    cOSVersion = NomeSistemaOperativo(dati);
    for (const auto &[titolo, valore] : RigheInfoSistema(dati))
        ListViewINFO->addTopLevelItem(new QTreeWidgetItem(QStringList{titolo, valore}));
}

void ApriInfoSistema(QWidget *parent)
{
    TInfoSistemaForm finestra(parent);
    finestra.exec();
}
