/*
 * Shows a dialog that collects one set of values for many rooms or elements and turns it into a
 * list of text slots. ApriAssegnamentoMultiplo fills the form's public members, runs it and
 * returns lResult. At the first show FormShow picks the page from nTipo, fills the fields from the
 * list and has aggancia connect the signals that tick the boxes. BtOKClick writes the slots back
 * through sListaValori, a pointer to the caller's list, which must outlive the form. Box numbers
 * tie the parts together: 1 to 5 on the rooms page, 6 to 15 on the other, both in slot order.
 */
#include "cad/building/ui/assegnamento_multiplo_form.h"

#include "cad/base/messaggi.h"
#include "cad/building/assegnamento_multiplo.h"
#include "cad/building/scelta_struttura.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace cad {

// A function set here gets the caller's list by reference and must write the slots itself, since
// no form is built then.
std::function<bool(int tipo, QStringList &valori)> ApriAssegnamentoMultiploProva;

namespace {

// setValue pulls a number outside 0 to 1000 to the nearer limit and rounds it to two decimals, the
// same precision that BtOKClick writes.
QDoubleSpinBox *spin(QWidget *parent)
{
    auto *s = new QDoubleSpinBox(parent);
    s->setDecimals(2);
    s->setRange(0, 1000);
    s->setSingleStep(0.1);
    return s;
}

}  // namespace

TAssegnamentoMultiploForm::TAssegnamentoMultiploForm(const CartelleStrutture &cartelle, QWidget *parent)
    : QDialog(parent), cartelle_(cartelle)
{
    setObjectName(QStringLiteral("AssegnamentoMultiploForm"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Assegnamento multiplo proprietà")));
    auto *colonna = new QVBoxLayout(this);
    // Both pages are built whatever the type, because nTipo is set only after construction. This
    // also lets aggancia connect the fields of both pages without null checks.
    pagine_ = new QStackedWidget(this);
    // The order is fixed: FormShow selects index 0 for rooms and index 1 for elements.
    pagine_->addWidget(costruisciVani());
    pagine_->addWidget(costruisciElementi());
    colonna->addWidget(pagine_, 1);
    auto *fondo = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *annulla = new QPushButton(AssegnaTesto(QStringLiteral("Annulla")), this);
    ok->setObjectName(QStringLiteral("BtOK"));
    annulla->setObjectName(QStringLiteral("BtEsci"));
    fondo->addStretch();
    fondo->addWidget(ok);
    fondo->addWidget(annulla);
    colonna->addLayout(fondo);
    connect(ok, &QPushButton::clicked, this, [this] { BtOKClick(); });
    connect(annulla, &QPushButton::clicked, this, [this] { BtEsciClick(); });
}

QWidget *TAssegnamentoMultiploForm::costruisciVani()
{
    auto *pagina = new QWidget(this);
    auto *g = new QGridLayout(pagina);
    // The number n is the index of the box and, less one, the grid row: box 1 sits in row 0.
    const auto riga = [&](int n, const char *testo, QWidget *campo, QToolButton *pulsante = nullptr) {
        // Six leading blanks: the box sits over them.
        cxCheckBox[std::size_t(n)] = new QCheckBox(QStringLiteral("      ") + AssegnaTesto(QString::fromUtf8(testo)), pagina);
        g->addWidget(cxCheckBox[std::size_t(n)], n - 1, 0);
        g->addWidget(campo, n - 1, 1);
        // The field carries its box number in this property, and aggancia reads it back to know
        // which box to tick.
        campo->setProperty("tag", n);
        if (pulsante)
            g->addWidget(pulsante, n - 1, 2);
    };
    // The click handler copies campo and tipo, since these locals are gone when the click comes.
    // The field must therefore be created before its button.
    const auto bottone = [&](QLineEdit *campo, int tipo) {
        auto *b = new QToolButton(pagina);
        b->setText(QStringLiteral("..."));
        connect(b, &QToolButton::clicked, this, [this, campo, tipo] { ButtonClick(campo, tipo); });
        return b;
    };
    cxSpinEditALTEZZA1 = spin(pagina);
    cxButtonEditSOLAIOSUP = new QLineEdit(pagina);
    cxButtonEditSOLAIOINF = new QLineEdit(pagina);
    // Read only, so that a code can be entered only through the picker in ButtonClick.
    cxButtonEditSOLAIOSUP->setReadOnly(true);
    cxButtonEditSOLAIOINF->setReadOnly(true);
    // The combos stay empty here; their entries reach the form after construction and FormShow
    // adds them.
    cxImageComboBoxCONFINESUP = new QComboBox(pagina);
    cxImageComboBoxCONFINEINF = new QComboBox(pagina);
    riga(1, "Altezza media:", cxSpinEditALTEZZA1);
    riga(2, "Solaio superiore:", cxButtonEditSOLAIOSUP, bottone(cxButtonEditSOLAIOSUP, tipo_scelta::Solai));
    riga(3, "Confine superiore:", cxImageComboBoxCONFINESUP);
    riga(4, "Solaio inferiore:", cxButtonEditSOLAIOINF, bottone(cxButtonEditSOLAIOINF, tipo_scelta::Solai));
    riga(5, "Confine inferiore:", cxImageComboBoxCONFINEINF);
    return pagina;
}

QWidget *TAssegnamentoMultiploForm::costruisciElementi()
{
    auto *pagina = new QWidget(this);
    auto *colonna = new QVBoxLayout(pagina);
    auto *muri = new QGridLayout;
    auto *gruppo = new QGroupBox(AssegnaTesto(QStringLiteral("Componenti finestrati")), pagina);
    auto *finestrati = new QGridLayout(gruppo);
    colonna->addLayout(muri);
    colonna->addWidget(gruppo);
    const auto riga = [&](QGridLayout *g, int n, const char *testo, QWidget *campo, int tipo) {
        QWidget *dove = g == muri ? pagina : static_cast<QWidget *>(gruppo);
        cxCheckBox[std::size_t(n)] = new QCheckBox(QStringLiteral("      ") + AssegnaTesto(QString::fromUtf8(testo)), dove);
        // The row is read once, before anything is added, and used for box, field and button
        // alike. An empty QGridLayout already counts one row, so the first line goes to row 1.
        const int r = g->rowCount();
        g->addWidget(cxCheckBox[std::size_t(n)], r, 0);
        g->addWidget(campo, r, 1);
        campo->setProperty("tag", n);
        // A tipo below 0 means a field without a picker. From 0 up the field must be a QLineEdit,
        // because the cast below is not checked.
        if (tipo >= 0) {
            auto *b = new QToolButton(dove);
            b->setText(QStringLiteral("..."));
            auto *edit = static_cast<QLineEdit *>(campo);
            connect(b, &QToolButton::clicked, this, [this, edit, tipo] { ButtonClick(edit, tipo); });
            g->addWidget(b, r, 2);
        }
    };
    // Takes the member by reference and sets it, so a field is created in the very call that hands
    // it to riga.
    const auto codice = [&](QLineEdit *&campo, QWidget *dove) {
        campo = new QLineEdit(dove);
        campo->setReadOnly(true);
        return campo;
    };
    riga(muri, 6, "Muri esterni:", codice(cxButtonEditMURIEXT, pagina), tipo_scelta::Muri);
    riga(muri, 7, "Muri divisori:", codice(cxButtonEditDIVISORI, pagina), tipo_scelta::Muri);
    riga(muri, 8, "Tramezzature:", codice(cxButtonEditTRAMEZZATURE, pagina), tipo_scelta::Muri);
    riga(muri, 9, "Porte:", codice(cxButtonEditPORTE, pagina), tipo_scelta::Porte);
    riga(finestrati, 10, "Finestre:", codice(cxButtonEditFINESTRE, gruppo), tipo_scelta::Infissi);
    riga(finestrati, 11, "Parapetti:", codice(cxButtonEditPARAPETTI, gruppo), tipo_scelta::Parapetti);
    riga(finestrati, 12, "Cassonetti:", codice(cxButtonEditCASSONETTI, gruppo), tipo_scelta::Cassonetti);
    cxSpinEditALTEZZAPARA = spin(gruppo);
    cxSpinEditALTEZZACASSO = spin(gruppo);
    riga(finestrati, 13, "Altezza parapetti:", cxSpinEditALTEZZAPARA, -1);
    riga(finestrati, 14, "Altezza cassonetti:", cxSpinEditALTEZZACASSO, -1);
    // Box 15 follows the two heights because the thermal bridge code is slot 9, and 6 + 9 = 15.
    riga(finestrati, 15, "Ponti termici:", codice(cxButtonEditPONTITERMICI, gruppo), tipo_scelta::PontiTermici);
    return pagina;
}

void TAssegnamentoMultiploForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A window hidden and shown again gets another show event; without the flag FormShow would
    // overwrite what the user has entered.
    if (!mostrato_) {
        mostrato_ = true;
        FormShow();
    }
}

void TAssegnamentoMultiploForm::FormShow()
{
    const QStringList v = sListaValori ? *sListaValori : QStringList();
    // value(k) gives an empty string past the end, so a short list, or none at all, is accepted.
    const auto valore = [&v](int k) { return v.value(k); };
    if (nTipo == 6) {
        pagine_->setCurrentIndex(0);
        // The choices must be in the combos before findData below looks for a code among them.
        for (auto [combo, voci] : {std::pair{cxImageComboBoxCONFINESUP, &cbiConfiniSup}, std::pair{cxImageComboBoxCONFINEINF, &cbiConfiniInf}}) {
            combo->clear();
            for (const VoceConfine &c : *voci)
                combo->addItem(c.Testo, c.Valore);
        }
        cxSpinEditALTEZZA1->setValue(NumeroTollerante(valore(0)));
        cxButtonEditSOLAIOSUP->setText(valore(1));
        // findData compares with the integer code stored beside each text. An unknown code gives
        // -1, which leaves the combo without a choice.
        cxImageComboBoxCONFINESUP->setCurrentIndex(cxImageComboBoxCONFINESUP->findData(int(NumeroTollerante(valore(2)))));
        cxButtonEditSOLAIOINF->setText(valore(3));
        cxImageComboBoxCONFINEINF->setCurrentIndex(cxImageComboBoxCONFINEINF->findData(int(NumeroTollerante(valore(4)))));
        resize(width(), 189);
    } else {
        pagine_->setCurrentIndex(1);
        // The array order is the slot order, 0 to 6, and must match the list built in BtOKClick.
        QLineEdit *codici[] = {cxButtonEditMURIEXT, cxButtonEditDIVISORI, cxButtonEditTRAMEZZATURE, cxButtonEditPORTE,
                               cxButtonEditFINESTRE, cxButtonEditPARAPETTI, cxButtonEditCASSONETTI};
        for (int k = 0; k < 7; ++k)
            codici[k]->setText(valore(k));
        cxSpinEditALTEZZAPARA->setValue(NumeroTollerante(valore(7)));
        cxSpinEditALTEZZACASSO->setValue(NumeroTollerante(valore(8)));
        cxButtonEditPONTITERMICI->setText(valore(9));
        resize(width(), 320);
    }
    // Only now: filling the fields ticks nothing.
    aggancia();
}

void TAssegnamentoMultiploForm::aggancia()
{
    // FormShow is public and may run again; a second round of connections would call each handler
    // twice.
    if (agganciato_)
        return;
    agganciato_ = true;
    // A field without the property reads as 0, which the test shuts out, and box 0 is never
    // created. The box is only ever ticked here; clearing it is left to the user.
    const auto spunta = [this](QObject *campo) {
        const int n = campo->property("tag").toInt();
        if (n > 0 && n < int(cxCheckBox.size()) && cxCheckBox[std::size_t(n)])
            cxCheckBox[std::size_t(n)]->setChecked(true);
    };
    for (QDoubleSpinBox *s : {cxSpinEditALTEZZA1, cxSpinEditALTEZZAPARA, cxSpinEditALTEZZACASSO})
        connect(s, &QDoubleSpinBox::valueChanged, this, [s, spunta] { spunta(s); });
    // textChanged and not textEdited: these fields are read only and change through setText, which
    // textEdited does not report.
    for (QLineEdit *l : {cxButtonEditSOLAIOSUP, cxButtonEditSOLAIOINF, cxButtonEditMURIEXT, cxButtonEditDIVISORI,
                         cxButtonEditTRAMEZZATURE, cxButtonEditPORTE, cxButtonEditFINESTRE, cxButtonEditPARAPETTI,
                         cxButtonEditCASSONETTI, cxButtonEditPONTITERMICI})
        connect(l, &QLineEdit::textChanged, this, [l, spunta] { spunta(l); });
    for (QComboBox *c : {cxImageComboBoxCONFINESUP, cxImageComboBoxCONFINEINF})
        connect(c, &QComboBox::currentIndexChanged, this, [c, spunta] { spunta(c); });
}

void TAssegnamentoMultiploForm::ButtonClick(QLineEdit *campo, int tipoScelta)
{
    const QString scelta = SelezionaStruttura(cartelle_, tipoScelta, this);
    // An empty answer from the picker leaves the field and its box as they were. A new code also
    // ticks the box, through textChanged.
    if (!scelta.isEmpty())
        campo->setText(TestoPrimaDi(scelta, QStringLiteral("\t")));
}

void TAssegnamentoMultiploForm::BtOKClick()
{
    if (!sListaValori)
        return;
    QStringList &v = *sListaValori;
    // QString::number writes a decimal point whatever the locale: 2.7 becomes "2.70".
    const auto numero = [](QDoubleSpinBox *s) { return QString::number(s->value(), 'f', 2); };
    // Without a choice the slot is empty; the missing data would otherwise read as 0 and look like
    // a code.
    const auto confine = [](QComboBox *c) { return c->currentIndex() < 0 ? QString() : QString::number(c->currentData().toInt()); };
    QStringList campi;
    // The number of the page's first box. Slot k belongs to box primo + k: on the elements page
    // slot 3 is box 9, the doors.
    int primo = 0;
    if (nTipo == 6) {
        primo = 1;
        campi = {numero(cxSpinEditALTEZZA1), cxButtonEditSOLAIOSUP->text(), confine(cxImageComboBoxCONFINESUP),
                 cxButtonEditSOLAIOINF->text(), confine(cxImageComboBoxCONFINEINF)};
    } else {
        primo = 6;
        campi = {cxButtonEditMURIEXT->text(),   cxButtonEditDIVISORI->text(),  cxButtonEditTRAMEZZATURE->text(),
                 cxButtonEditPORTE->text(),     cxButtonEditFINESTRE->text(),  cxButtonEditPARAPETTI->text(),
                 cxButtonEditCASSONETTI->text(), numero(cxSpinEditALTEZZAPARA), numero(cxSpinEditALTEZZACASSO),
                 cxButtonEditPONTITERMICI->text()};
    }
    // The list only grows. Slots past the page's own fields are left alone.
    while (v.size() < campi.size())
        v << QString();
    bool spuntato = false;
    for (int k = 0; k < campi.size(); ++k) {
        const bool s = cxCheckBox[std::size_t(primo + k)]->isChecked();
        // An unticked slot is marked as unchanged even when its field shows a value.
        v[k] = s ? campi[k] : QLatin1String(kValoreInvariato);
        spuntato |= s;
    }
    // With no box ticked nothing will be overwritten, so the question is skipped. A refusal keeps
    // the dialog open, and the next OK builds the slots again from the fields.
    if (spuntato && !ConfermaOkAnnulla(QString::fromUtf8(kDomandaAssegnamento)))
        return;
    lResult = true;
    accept();
}

void TAssegnamentoMultiploForm::BtEsciClick() { reject(); }

bool ApriAssegnamentoMultiplo(const CartelleStrutture &cartelle, int tipo, QStringList &valori,
                              const std::vector<VoceConfine> &confiniSup, const std::vector<VoceConfine> &confiniInf,
                              QWidget *parent)
{
    if (ApriAssegnamentoMultiploProva)
        return ApriAssegnamentoMultiploProva(tipo, valori);
    TAssegnamentoMultiploForm f(cartelle, parent);
    // The members must be set before exec, because the first show runs FormShow, which reads them.
    f.nTipo = tipo;
    f.sListaValori = &valori;
    f.cbiConfiniSup = confiniSup;
    f.cbiConfiniInf = confiniInf;
    f.exec();
    // Go by this result and not by the list, which BtOKClick fills before it asks for
    // confirmation.
    return f.lResult;
}

}  // namespace cad
