/*
 * Edits one cadastral entry that travels as an encoded string, with no table behind it. The caller
 * fills the public inputs before exec; FormShow decodes the string into the fields, and OK gathers
 * them into a DatoCatastale, checks it for the region and encodes it into cResult. Cancelling
 * empties cResult, so an empty result tells the caller that nothing was confirmed.
 */
#include "certificates/documents/ui/dati_catastali_ape_form.h"

#include "certificates/documents/dati_catastali.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// Builds empty fields only; the inputs are assigned after construction and are read by FormShow.
TDatiCatastaliAPEForm::TDatiCatastaliAPEForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DatiCatastaliAPEForm"));
    setWindowTitle(QStringLiteral("Dati catastali"));
    const auto testo = [](const QString &nome) {
        auto *e = new QLineEdit;
        e->setObjectName(nome);
        return e;
    };
    cxTextEditCOMUNE = testo(QStringLiteral("cxTextEditCOMUNE"));
    cxTextEditSEZIONE = testo(QStringLiteral("cxTextEditSEZIONE"));
    cxTextEditFOGLIO = testo(QStringLiteral("cxTextEditFOGLIO"));
    cxTextEditPARTICELLA = testo(QStringLiteral("cxTextEditPARTICELLA"));
    cxComboBoxTIPOCATASTO = new QComboBox;
    cxComboBoxTIPOCATASTO->setObjectName(QStringLiteral("cxComboBoxTIPOCATASTO"));
    // These texts are data as well as labels: ButtonOKClick stores the current text and FormShow
    // selects by it. Index 1 makes CF the choice for a new entry.
    cxComboBoxTIPOCATASTO->addItems({QStringLiteral("CT"), QStringLiteral("CF")});
    cxComboBoxTIPOCATASTO->setCurrentIndex(1);

    auto *g = new QGridLayout;
    const auto riga = [&](int r, const QString &etichetta, QWidget *w) {
        g->addWidget(new QLabel(etichetta), r, 0, Qt::AlignRight);
        g->addWidget(w, r, 1, 1, 4);
    };
    riga(0, QStringLiteral("Comune catastale:"), cxTextEditCOMUNE);
    riga(1, QStringLiteral("Sezione:"), cxTextEditSEZIONE);
    riga(2, QStringLiteral("Foglio:"), cxTextEditFOGLIO);
    riga(3, QStringLiteral("Particella:"), cxTextEditPARTICELLA);
    g->addWidget(new QLabel(QStringLiteral("Subalterni:")), 4, 0, Qt::AlignRight);
    // The four ranges take grid rows 4 to 7, which is why the next label goes in row 8. Arrays
    // count from 0 and object names from 1: n = 3 is cxTextEditSUBDA4 in row 7.
    for (int n = 0; n < 4; ++n) {
        cxTextEditSUBDA[size_t(n)] = testo(QStringLiteral("cxTextEditSUBDA%1").arg(n + 1));
        cxTextEditSUBA[size_t(n)] = testo(QStringLiteral("cxTextEditSUBA%1").arg(n + 1));
        g->addWidget(new QLabel(QStringLiteral("da")), 4 + n, 1, Qt::AlignRight);
        g->addWidget(cxTextEditSUBDA[size_t(n)], 4 + n, 2);
        g->addWidget(new QLabel(QStringLiteral("a")), 4 + n, 3, Qt::AlignRight);
        g->addWidget(cxTextEditSUBA[size_t(n)], 4 + n, 4);
    }
    g->addWidget(new QLabel(QStringLiteral("Altri subalterni:")), 8, 0, Qt::AlignRight | Qt::AlignTop);
    auto *altri = new QGridLayout;
    // Twenty fields, five to a row: n = 7 is cxTextEditALTRISUB8, in row 1, column 2.
    for (int n = 0; n < 20; ++n) {
        cxTextEditALTRISUB[size_t(n)] = testo(QStringLiteral("cxTextEditALTRISUB%1").arg(n + 1));
        cxTextEditALTRISUB[size_t(n)]->setFixedWidth(64);
        altri->addWidget(cxTextEditALTRISUB[size_t(n)], n / 5, n % 5);
    }
    g->addLayout(altri, 8, 1, 1, 4);
    riga(9, QStringLiteral("Tipo catasto:"), cxComboBoxTIPOCATASTO);

    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("ButtonOK"));
    auto *annulla = new QPushButton(QStringLiteral("Annulla"));
    annulla->setObjectName(QStringLiteral("ButtonANNULLA"));
    ok->setAutoDefault(false);
    annulla->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    // Connected to the signal and not just to the button, so Escape and closing the window also
    // empty the result.
    connect(this, &QDialog::rejected, this, [this] { cResult.clear(); });
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(ok);
    barra->addWidget(annulla);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addLayout(barra);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border
}

// Loads the fields when the program shows the dialog; restoring it from minimised is a spontaneous
// event and must not overwrite what has been typed.
void TDatiCatastaliAPEForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// The caller's municipality is a starting value for a new entry. With an entry to modify, the
// decoded one replaces it, even when it is empty.
void TDatiCatastaliAPEForm::FormShow()
{
    AttaccaGestoriEditor(this);
    if (!cComuneCatastale.isEmpty())
        cxTextEditCOMUNE->setText(cComuneCatastale);
    if (cDatiDaModificare.isEmpty())
        return;
    const DatoCatastale d = DecodificaDatoCatastale(cDatiDaModificare);
    cxTextEditCOMUNE->setText(d.comune);
    cxTextEditSEZIONE->setText(d.sezione);
    cxTextEditFOGLIO->setText(d.foglio);
    cxTextEditPARTICELLA->setText(d.particella);
    // On a list that is not editable, setCurrentText ignores a text it does not contain, so an
    // entry with another value leaves the selection as it was.
    cxComboBoxTIPOCATASTO->setCurrentText(d.catasto);
    for (size_t i = 0; i < 4; ++i) {
        cxTextEditSUBDA[i]->setText(d.subalternoDa[i]);
        cxTextEditSUBA[i]->setText(d.subalternoA[i]);
    }
    for (size_t i = 0; i < 20; ++i)
        cxTextEditALTRISUB[i]->setText(d.altriSubalterni[i]);
}

// Collects all the fields before checking them, so the check sees the entry as a whole. cResult
// has to be set before accept, because exec returns to a caller that reads it straight away.
void TDatiCatastaliAPEForm::ButtonOKClick()
{
    DatoCatastale d;
    d.numero = nRiga;  // the caller's row, whatever the line said
    d.comune = cxTextEditCOMUNE->text();
    d.sezione = cxTextEditSEZIONE->text();
    d.foglio = cxTextEditFOGLIO->text();
    d.particella = cxTextEditPARTICELLA->text();
    d.catasto = cxComboBoxTIPOCATASTO->currentText();
    for (size_t i = 0; i < 4; ++i) {
        d.subalternoDa[i] = cxTextEditSUBDA[i]->text();
        d.subalternoA[i] = cxTextEditSUBA[i]->text();
    }
    for (size_t i = 0; i < 20; ++i)
        d.altriSubalterni[i] = cxTextEditALTRISUB[i]->text();
    // An empty string means the entry is accepted. Otherwise the message is shown and the dialog
    // stays open with the fields and cResult unchanged.
    const QString errore = VerificaDatoCatastale(d, cRegione);
    if (!errore.isEmpty()) {
        MostraMessaggio(errore);
        return;
    }
    cResult = CodificaDatoCatastale(d);
    accept();
}

// The inputs are set before exec because FormShow reads them as the window appears. result is
// overwritten in both cases: after a cancel it is empty and not the old daModificare, so the
// caller must test for that before storing it.
void EditCadastralData(int riga, const QString &comuneCatastale, const QString &daModificare, QString &result,
                       const QString &regione, QWidget *parent)
{
    TDatiCatastaliAPEForm dialogo(parent);
    dialogo.nRiga = riga;
    dialogo.cComuneCatastale = comuneCatastale;
    dialogo.cDatiDaModificare = daModificare;
    dialogo.cRegione = regione;
    dialogo.exec();
    result = dialogo.cResult;
}
