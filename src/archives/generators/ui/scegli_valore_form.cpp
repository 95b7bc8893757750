/*
 * Shows one list of default values and hands back the value and position of the row the user
 * picks. ApriScegliValore copies its arguments into the form and runs it; the first show event
 * fills the combo box, and OkButtonClick is the one place that overwrites nResult and nIndice. A
 * cancelled dialog therefore returns the caller's own value and index, with lOk false.
 */
#include "archives/generators/ui/scegli_valore_form.h"

#include "common/ui/form_handlers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The list isn't filled here, because nTipo is given only after construction.
TScegliValoreForm::TScegliValoreForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ScegliValoreForm"));
    setWindowTitle(QStringLiteral("Selezione valore"));
    auto *layout = new QVBoxLayout(this);
    cxLabelCAPTION = new QLabel;
    cxLabelCAPTION->setObjectName(QStringLiteral("cxLabelCAPTION"));
    QFont grassetto = cxLabelCAPTION->font();
    grassetto.setBold(true);
    cxLabelCAPTION->setFont(grassetto);
    cxLabelCAPTION->setWordWrap(true);
    layout->addWidget(cxLabelCAPTION);
    auto *riga = new QHBoxLayout;
    cxLabel5 = new QLabel(QStringLiteral(" Tipologia del generatore:"));
    cxLabel5->setObjectName(QStringLiteral("cxLabel5"));
    riga->addWidget(cxLabel5);
    cxImageComboBox1 = new QComboBox;
    cxImageComboBox1->setObjectName(QStringLiteral("cxImageComboBox1"));
    // Some rows are long: the list keeps a readable width and its drop-down shows them whole.
    cxImageComboBox1->setMinimumWidth(520);
    cxImageComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cxImageComboBox1->setMinimumContentsLength(60);
    riga->addWidget(cxImageComboBox1, 1);
    layout->addLayout(riga);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    OkButton = new QPushButton(QStringLiteral("&OK"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    AnnullaButton = new QPushButton(QStringLiteral("Annulla"));
    AnnullaButton->setObjectName(QStringLiteral("AnnullaButton"));
    pulsanti->addWidget(OkButton);
    pulsanti->addWidget(AnnullaButton);
    layout->addLayout(pulsanti);
    // The dialog stays at the size its layout asks for, so it follows a caption that wraps onto
    // more lines and can't be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(OkButton, &QPushButton::clicked, this, &TScegliValoreForm::OkButtonClick);
    connect(AnnullaButton, &QPushButton::clicked, this, &TScegliValoreForm::AnnullaButtonClick);
    // With no row chosen there is no value to give: only "Annulla" closes then.
    connect(cxImageComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        OkButton->setEnabled(i >= 0);
        cxImageComboBox1->setToolTip(cxImageComboBox1->currentText());
    });
}

void TScegliValoreForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!mostrato_) {
        mostrato_ = true;
        FormShow();
    }
}

// Runs once, at the first show, and needs nTipo, nIndice and lAvanti already set. An nTipo without
// a list leaves the combo box empty and the OK button disabled.
void TScegliValoreForm::FormShow()
{
    AttaccaGestoriEditor(this);
    if (lAvanti)
        OkButton->setText(QStringLiteral("&Avanti"));
    cxImageComboBox1->clear();
    if (const ListaValoriDefault *lista = ListaValoriDefaultTipo(nTipo)) {
        cxLabelCAPTION->setText(QString::fromUtf8(lista->titolo));
        cxLabel5->setText(QString::fromUtf8(lista->etichetta));
        int larghezza = 0;
        const QFontMetrics fm(cxImageComboBox1->font());
        for (const RigaValoreDefault &r : lista->righe) {
            const QString testo = QString::fromUtf8(r.descrizione);
            cxImageComboBox1->addItem(testo, ValoreRigaDefault(r));
            // The widest text in pixels sets the width of the drop-down; the extra 40 leaves room
            // beyond the text itself.
            larghezza = std::max(larghezza, fm.horizontalAdvance(testo));
        }
        cxImageComboBox1->view()->setMinimumWidth(larghezza + 40);
    } else
        cxLabelCAPTION->clear();
    // An index outside the list selects nothing: with 5 rows, 4 selects the last one, while 5 or
    // -1 gives -1.
    cxImageComboBox1->setCurrentIndex(nIndice >= 0 && nIndice < cxImageComboBox1->count() ? nIndice : -1);
    // Set by hand because currentIndexChanged isn't emitted when the index stays the same, as with
    // an empty list that was already at -1.
    OkButton->setEnabled(cxImageComboBox1->currentIndex() >= 0);
}

void TScegliValoreForm::OkButtonClick()
{
    const int i = cxImageComboBox1->currentIndex();
    // Covers a call that doesn't come from the button, which is disabled when no row is chosen.
    if (i < 0)
        return;
    nResult = cxImageComboBox1->itemData(i).toDouble();
    nIndice = i;
    lOk = true;
    accept();
}

// Qualified on purpose: the override of reject() calls this method, so a plain reject() would
// recurse.
void TScegliValoreForm::AnnullaButtonClick() { QDialog::reject(); }

void TScegliValoreForm::reject() { AnnullaButtonClick(); }

SceltaValore ApriScegliValore(int nIndice, int nTipo, bool lAvanti, double nValoreAttuale)
{
    TScegliValoreForm f;
    f.nTipo = nTipo;
    f.nResult = nValoreAttuale;
    f.lAvanti = lAvanti;
    f.nIndice = nIndice;
    f.exec();
    // The fields are returned whatever exec gave, since lOk already tells whether the other two
    // were changed.
    return {f.lOk, f.nResult, f.nIndice};
}
