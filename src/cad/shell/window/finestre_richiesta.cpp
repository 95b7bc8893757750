#include "cad/shell/window/finestre_richiesta.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace cad {

namespace {

constexpr Qt::WindowFlags kBordoDialogo = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

}  // namespace

Tfingen::Tfingen(QWidget *parent)
    : QDialog(parent, kBordoDialogo),
      Scrgen(new QLabel(this)),
      Scrnota(new QLabel(this)),
      edfg(new QLineEdit(this)),
      Chiudi(new QPushButton(QStringLiteral("&OK"), this)),
      Annulla(new QPushButton(QStringLiteral("&Annulla"), this)),
      CBox(new QCheckBox(this))
{
    setObjectName(QStringLiteral("fingen"));
    setWindowTitle(QStringLiteral("fingen"));
    CBox->hide();
    Chiudi->setAutoDefault(true);
    Chiudi->setDefault(true);
    connect(Chiudi, &QPushButton::clicked, this, [this] {
        edfg->setFocus();
        CBox->setChecked(true);
        accept();
    });
    connect(Annulla, &QPushButton::clicked, this, [this] {
        edfg->setFocus();
        reject();
    });
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Chiudi);
    pulsanti->addWidget(Annulla);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Scrgen);
    l->addWidget(edfg);
    l->addWidget(Scrnota);
    l->addLayout(pulsanti);
}

void Tfingen::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (Tag == 1)
        Chiudi->setFocus();
    else if (Tag == 0)
        edfg->setFocus();
}

Tfingen2::Tfingen2(QWidget *parent)
    : QDialog(parent, kBordoDialogo),
      Label1(new QLabel(this)),
      Label2(new QLabel(this)),
      Label3(new QLabel(this)),
      Edit1(new QLineEdit(this)),
      Edit2(new QLineEdit(this)),
      Button1(new QPushButton(QStringLiteral("&OK"), this)),
      Button2(new QPushButton(QStringLiteral("&Annulla"), this)),
      cbValido(new QCheckBox(this))
{
    setObjectName(QStringLiteral("fingen2"));
    setWindowTitle(QStringLiteral("fingen2"));
    cbValido->setChecked(true);
    cbValido->hide();
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, [this] {
        cbValido->setChecked(false);
        reject();
    });
    auto *campi = new QGridLayout;
    campi->addWidget(Label2, 0, 0);
    campi->addWidget(Edit1, 0, 1);
    campi->addWidget(Label3, 1, 0);
    campi->addWidget(Edit2, 1, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Button1);
    pulsanti->addWidget(Button2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addLayout(campi);
    l->addLayout(pulsanti);
}

void Tfingen2::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Edit1->setFocus();
}

}  // namespace cad
