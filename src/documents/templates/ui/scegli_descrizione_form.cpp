/*
 * Shows a modal dialog with a drop-down list and hands back the text picked. ApriScegliDescrizione
 * sets the kind and runs the dialog; the show event fills the list for that kind, and OK copies
 * the current item into cResult. Leaving in another way empties cResult, so the caller tells a
 * refusal by the empty string.
 */
#include "documents/templates/ui/scegli_descrizione_form.h"

#include "common/ui/form_handlers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// Built at the first call and kept until the program ends, so the reference stays valid. The order
// here is the order in the box.
const QStringList &TipologieImpianto()
{
    static const QStringList tipi = {
        QStringLiteral("Caldaia standard"), QStringLiteral("Caldaia a condensazione"), QStringLiteral("Stufa o caminetto"),
        QStringLiteral("Riscaldamento elettrico"), QStringLiteral("HP elettrica aria-aria"),
        QStringLiteral("HP elettrica aria-acqua"), QStringLiteral("HP elettrica acqua-aria"),
        QStringLiteral("HP elettrica acqua-acqua"), QStringLiteral("HP ad assorbimento aria-aria"),
        QStringLiteral("HP ad assorbimento aria-acqua"), QStringLiteral("HP ad assorbimento acqua-aria"),
        QStringLiteral("HP ad assorbimento acqua-acqua"), QStringLiteral("HP a motore endotermico aria-aria"),
        QStringLiteral("HP a motore endotermico aria-acqua"), QStringLiteral("HP a motore endotermico acqua-aria"),
        QStringLiteral("HP a motore endotermico acqua-acqua"), QStringLiteral("Impianto solare termico"),
        QStringLiteral("Impianto fotovoltaico"), QStringLiteral("Cogeneratore"), QStringLiteral("Teleriscaldamento"),
        QStringLiteral("Eolico"), QStringLiteral("Ventilatori"), QStringLiteral("Lampade ad incandescenza"),
        QStringLiteral("Lampade fluorescenti"), QStringLiteral("Lampade a led"), QStringLiteral("Lampade a scarica"),
        QStringLiteral("Ascensore a motore elettrico a fune con contrappeso"),
        QStringLiteral("Ascensore a motore elettrico a fune con argano agganciato"), QStringLiteral("Ascensore idraulico"),
        QStringLiteral("Scala mobile"), QStringLiteral("Marciapiede mobile"),
    };
    return tipi;
}

TScegliDescrizioneForm::TScegliDescrizioneForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ScegliDescrizioneForm"));
    setWindowTitle(QStringLiteral("Scegli descrizione"));
    LabelTITOLO = new QLabel;
    LabelTITOLO->setObjectName(QStringLiteral("LabelTITOLO"));
    LabelDESCRIZIONE = new QLabel(QStringLiteral(" Tipologia del generatore: "));
    cxComboBoxDESCRIZIONE = new QComboBox;
    cxComboBoxDESCRIZIONE->setObjectName(QStringLiteral("cxComboBoxDESCRIZIONE"));
    cxComboBoxDESCRIZIONE->setMinimumWidth(320);
    auto *ok = new QPushButton(QStringLiteral("&OK"));
    auto *annulla = new QPushButton(QStringLiteral("Annulla"));
    // The result is taken before accept() closes the dialog.
    connect(ok, &QPushButton::clicked, this, [this] {
        cResult = cxComboBoxDESCRIZIONE->currentData().toString();
        accept();
    });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    // The signal covers "Annulla", the Esc key and the window's close button alike.
    connect(this, &QDialog::rejected, this, [this] { cResult.clear(); });
    auto *riga = new QHBoxLayout;
    riga->addWidget(LabelDESCRIZIONE);
    riga->addWidget(cxComboBoxDESCRIZIONE, 1);
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(ok);
    barra->addWidget(annulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelTITOLO);
    layout->addLayout(riga);
    layout->addLayout(barra);
}

void TScegliDescrizioneForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window returns; filling
    // again then would lose the choice made.
    if (!event->spontaneous())
        FormShow();
}

void TScegliDescrizioneForm::FormShow()
{
    AttaccaGestoriEditor(this);
    // Emptied first, so that a second show does not list the items twice.
    cxComboBoxDESCRIZIONE->clear();
    // Another kind leaves the box empty, and OK then returns an empty string.
    if (nTipo != 1)
        return;
    LabelTITOLO->setText(QStringLiteral(" Tipologia dell'impianto "));
    LabelDESCRIZIONE->setText(QStringLiteral(" Tipologia impianto: "));
    // The text is stored as item data too, which is where OK reads it.
    for (const QString &t : TipologieImpianto())
        cxComboBoxDESCRIZIONE->addItem(t, t);
    // With the first item selected, OK without a choice returns "Caldaia standard".
    cxComboBoxDESCRIZIONE->setCurrentIndex(0);
}

QString ApriScegliDescrizione(int tipo, QWidget *parent)
{
    TScegliDescrizioneForm finestra(parent);
    // Set before exec(), because FormShow reads it while exec() runs.
    finestra.nTipo = tipo;
    finestra.exec();
    return finestra.cResult;
}
