/*
 * Asks which unit the drawing is in, through two alternatives that each have their own list. The
 * dialog converts nothing itself: after it closes, UnitaScelta gives the code and FileSbagliato
 * tells which alternative it belongs to.
 */
#include "cad/shell/dialogs/finestra_unita.h"

#include "cad/base/messaggi.h"
#include "cad/files/unita_disegno.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cad {

namespace {

// Each entry shows the unit's name and carries its code as item data, so UnitaScelta does not
// depend on the order or wording of the list.
QComboBox *elencoUnita(QWidget *padre)
{
    auto *elenco = new QComboBox(padre);
    for (const int codice : UnitaProposteDXF())
        elenco->addItem(NomeUnitaDXF(codice), codice);
    // Proposed: metres, the unit the drawing is in once read.
    elenco->setCurrentIndex(0);
    return elenco;
}

}  // namespace

TFinUnitaDisegno::TFinUnitaDisegno(int letta, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(AssegnaTesto(QStringLiteral("Unità del disegno")));
    auto *colonna = new QVBoxLayout(this);
    Letta = new QLabel(MessaggioUnitaDXF(letta), this);
    Letta->setWordWrap(true);
    colonna->addWidget(Letta);
    auto *griglia = new QGridLayout;
    ComeOra = new QRadioButton(AssegnaTesto(QStringLiteral("Il disegno, così com'è ora, è in:")), this);
    Unita = elencoUnita(this);
    // A file that gave a unit may have given the wrong one: its lengths then go back to what the
    // file said, taken in the unit chosen.
    const bool conUnita = MetriPerUnitaDXF(letta) > 0;
    const QString sbagliata = conUnita
                                  ? AssegnaTesto(QStringLiteral("L'unità del file (%1) è sbagliata: il disegno è in:"))
                                        .arg(NomeUnitaDXF(letta))
                                  : AssegnaTesto(QStringLiteral("L'unità del file è sbagliata: il disegno è in:"));
    Sbagliata = new QRadioButton(sbagliata, this);
    UnitaVera = elencoUnita(this);
    // Without a usable unit in the file there is nothing to call wrong, so this choice is greyed.
    Sbagliata->setEnabled(conUnita);
    UnitaVera->setEnabled(false);
    ComeOra->setChecked(true);
    griglia->addWidget(ComeOra, 0, 0);
    griglia->addWidget(Unita, 0, 1);
    griglia->addWidget(Sbagliata, 1, 0);
    griglia->addWidget(UnitaVera, 1, 1);
    colonna->addLayout(griglia);
    // One connection is enough: radio buttons with the same parent exclude each other, so choosing
    // either one toggles this one. Only the list beside the chosen button stays enabled.
    connect(Sbagliata, &QRadioButton::toggled, this, [this](bool si) {
        UnitaVera->setEnabled(si);
        Unita->setEnabled(!si);
    });
    auto *nota = new QLabel(AssegnaTesto(QStringLiteral("Il disegno è convertito in metri; \"Annulla ultima "
                                                        "operazione\" lo riporta com'era.")),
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
    // The buttons only set the dialog's result; the choice remains readable in the widgets
    // afterwards.
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Annulla, &QPushButton::clicked, this, &QDialog::reject);
}

int TFinUnitaDisegno::UnitaScelta() const
{
    // Reads the list that belongs to the checked button; with no current entry the result would be
    // 0.
    return (FileSbagliato() ? UnitaVera : Unita)->currentData().toInt();
}

bool TFinUnitaDisegno::FileSbagliato() const { return Sbagliata->isChecked(); }

}  // namespace cad
