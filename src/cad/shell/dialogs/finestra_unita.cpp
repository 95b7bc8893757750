#include "cad/shell/dialogs/finestra_unita.h"

#include "cad/base/messaggi.h"
#include "cad/files/unita_disegno.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cad {

TFinUnitaDisegno::TFinUnitaDisegno(int letta, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Unità del disegno")));
    auto *colonna = new QVBoxLayout(this);
    Letta = new QLabel(MessaggioUnitaDXF(letta), this);
    Letta->setWordWrap(true);
    colonna->addWidget(Letta);
    auto *form = new QFormLayout;
    Unita = new QComboBox(this);
    for (const int codice : UnitaProposteDXF())
        Unita->addItem(NomeUnitaDXF(codice), codice);
    // Proposed: metres, the unit the drawing is in once read.
    Unita->setCurrentIndex(0);
    form->addRow(AssegnaTesto(QStringLiteral("Il disegno, così com'è ora, è in:")), Unita);
    colonna->addLayout(form);
    auto *nota = new QLabel(AssegnaTesto(QStringLiteral("Un'unità diversa dai metri converte il disegno in metri; "
                                                        "la conversione non si annulla.")),
                            this);
    nota->setWordWrap(true);
    colonna->addWidget(nota);
    auto *pulsanti = new QHBoxLayout;
    Ok = new QPushButton(AssegnaTesto(QStringLiteral("OK")), this);
    Ok->setDefault(true);
    Annulla = new QPushButton(AssegnaTesto(QStringLiteral("Annulla")), this);
    pulsanti->addStretch(1);
    pulsanti->addWidget(Ok);
    pulsanti->addWidget(Annulla);
    colonna->addLayout(pulsanti);
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Annulla, &QPushButton::clicked, this, &QDialog::reject);
}

int TFinUnitaDisegno::UnitaScelta() const { return Unita->currentData().toInt(); }

}  // namespace cad
