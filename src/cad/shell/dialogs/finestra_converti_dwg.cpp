/*
 * Edits a caller's OpzioniDwg in place: the constructor copies its values into the controls, and
 * OkClick copies them back and accepts, while Annulla leaves the caller's options untouched. The
 * object is held by reference, so it must outlive the dialog. For uses other than the import the
 * DXF groups are hidden, yet their controls are still filled and written back, so those values
 * pass through the window.
 */
#include "cad/shell/dialogs/finestra_converti_dwg.h"

#include "cad/base/messaggi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace cad {

TFinConvertiDwg::TFinConvertiDwg(OpzioniDwg &opzioni, UsoConversione uso, QWidget *parent)
    : QDialog(parent), opzioni_(opzioni)
{
    setObjectName(QStringLiteral("FinConvertiDwg"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Converti dwg")));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);

    OpzioniGenerali = new QGroupBox(AssegnaTesto(QStringLiteral("Opzioni generali")), this);
    auto *generali = new QFormLayout(OpzioniGenerali);
    cbVerAcad = new QComboBox(OpzioniGenerali);
    // The index in VersioniAcadDwg is the value kept in VerAcad, so the order of that list is part
    // of the stored option.
    cbVerAcad->addItems(VersioniAcadDwg());
    generali->addRow(AssegnaTesto(QStringLiteral("versione")), cbVerAcad);
    cbConvPol = new QCheckBox(AssegnaTesto(QStringLiteral("converti polilinee")), OpzioniGenerali);
    generali->addRow(cbConvPol);
    seAttConv = new QSpinBox(OpzioniGenerali);
    // setValue clamps to this range: a wait of 90 would be shown as 60, and Ok would then write 60
    // back.
    seAttConv->setRange(0, 60);
    generali->addRow(AssegnaTesto(QStringLiteral("attesa conversione (secondi)")), seAttConv);
    auto *riga = new QHBoxLayout;
    Convertitore = new QLineEdit(OpzioniGenerali);
    Convertitore->setObjectName(QStringLiteral("Convertitore"));
    Convertitore->setMinimumWidth(260);
    auto *sfoglia = new QPushButton(QStringLiteral("..."), OpzioniGenerali);
    sfoglia->setFixedWidth(30);
    riga->addWidget(Convertitore, 1);
    riga->addWidget(sfoglia);
    generali->addRow(AssegnaTesto(QStringLiteral("programma di conversione")), riga);
    layout->addWidget(OpzioniGenerali);

    rgTipoDxf = new QGroupBox(AssegnaTesto(QStringLiteral("Formato del file dxf")), this);
    auto *tipo = new QHBoxLayout(rgTipoDxf);
    Binario = new QRadioButton(AssegnaTesto(QStringLiteral("binario")), rgTipoDxf);
    Ascii = new QRadioButton(AssegnaTesto(QStringLiteral("ASCII")), rgTipoDxf);
    tipo->addWidget(Binario);
    tipo->addWidget(Ascii);
    layout->addWidget(rgTipoDxf);

    OpzioniAscii = new QGroupBox(AssegnaTesto(QStringLiteral("Opzioni formato ASCII")), this);
    auto *ascii = new QFormLayout(OpzioniAscii);
    cbAzzQuote = new QCheckBox(AssegnaTesto(QStringLiteral("azzera quote")), OpzioniAscii);
    cbAzzQuoteNeg = new QCheckBox(AssegnaTesto(QStringLiteral("trasforma quote in zero negativo")), OpzioniAscii);
    cbHeader = new QCheckBox(AssegnaTesto(QStringLiteral("crea header di AutoCAD R12")), OpzioniAscii);
    sePrecisione = new QSpinBox(OpzioniAscii);
    sePrecisione->setRange(0, 16);
    ascii->addRow(cbAzzQuote);
    ascii->addRow(cbAzzQuoteNeg);
    ascii->addRow(cbHeader);
    ascii->addRow(AssegnaTesto(QStringLiteral("precisione decimali")), sePrecisione);
    layout->addWidget(OpzioniAscii);

    auto *pulsanti = new QHBoxLayout;
    auto *ok = new QPushButton(AssegnaTesto(QStringLiteral("&Ok")), this);
    auto *annulla = new QPushButton(AssegnaTesto(QStringLiteral("&Annulla")), this);
    ok->setDefault(true);
    pulsanti->addStretch(1);
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    layout->addLayout(pulsanti);

    // The format and its ASCII options belong to the import alone.
    const bool importazione = uso == UsoConversione::Importazione;
    // Hidden before adjustSize runs, so that a window without the two groups leaves no room for
    // them.
    rgTipoDxf->setVisible(importazione);
    OpzioniAscii->setVisible(importazione);

    cbVerAcad->setCurrentIndex(opzioni.VerAcad);
    cbConvPol->setChecked(opzioni.ConvPol);
    seAttConv->setValue(opzioni.Attesa);
    Convertitore->setText(opzioni.Convertitore);
    (opzioni.TipoDxf == 0 ? Binario : Ascii)->setChecked(true);
    cbAzzQuote->setChecked(opzioni.AzzQuote);
    cbAzzQuoteNeg->setChecked(opzioni.AzzQuoteNeg);
    cbHeader->setChecked(opzioni.Header);
    sePrecisione->setValue(opzioni.Precisione);
    // No signal is connected yet, so the enabled state that matches the loaded format is set by
    // hand.
    rgTipoDxfClick();

    // One connection serves both buttons: they share a parent and so exclude each other, and
    // checking Ascii unchecks Binario, which toggles too.
    connect(Binario, &QRadioButton::toggled, this, &TFinConvertiDwg::rgTipoDxfClick);
    connect(ok, &QPushButton::clicked, this, &TFinConvertiDwg::OkClick);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    // ScegliConvertitore is looked up at the click, so it can be set after the constructor has
    // run. An empty result means cancelled and keeps the path typed so far.
    connect(sfoglia, &QPushButton::clicked, this, [this] {
        const QString scelto = ScegliConvertitore
                                   ? ScegliConvertitore(Convertitore->text())
                                   : QFileDialog::getOpenFileName(this, AssegnaTesto(QStringLiteral("Programma di conversione")),
                                                                  Convertitore->text());
        if (!scelto.isEmpty())
            Convertitore->setText(scelto);
    });
    ok->setFocus();
    adjustSize();
}

void TFinConvertiDwg::rgTipoDxfClick()
{
    // Disabling keeps the values: the ASCII choices survive a switch to binary and back, and
    // OkClick stores them in either case.
    const bool ascii = Ascii->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{cbAzzQuote, cbAzzQuoteNeg, cbHeader, sePrecisione})
        w->setEnabled(ascii);
}

void TFinConvertiDwg::OkClick()
{
    opzioni_.VerAcad = cbVerAcad->currentIndex();
    opzioni_.ConvPol = cbConvPol->isChecked();
    opzioni_.Attesa = seAttConv->value();
    // Spaces typed around the path are dropped on the way out; the field itself keeps them.
    opzioni_.Convertitore = Convertitore->text().trimmed();
    // 0 is binary and 1 ASCII; the constructor reads any non-zero value as ASCII, so a 2 found
    // there goes back as 1.
    opzioni_.TipoDxf = Binario->isChecked() ? 0 : 1;
    opzioni_.AzzQuote = cbAzzQuote->isChecked();
    opzioni_.AzzQuoteNeg = cbAzzQuoteNeg->isChecked();
    opzioni_.Header = cbHeader->isChecked();
    opzioni_.Precisione = sePrecisione->value();
    accept();
}

}  // namespace cad
