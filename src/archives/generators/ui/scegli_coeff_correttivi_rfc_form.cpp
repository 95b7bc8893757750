/*
 * Runs a seven-page wizard over a single table row, holding the user's choices in that row until
 * the dialog closes. The constructor builds the widgets for every kind of machine; the opening
 * function then sets the public fields, ApriRiga opens the row, and the first show runs FormShow,
 * which hides what the kind doesn't use. Each page change commits the controls and recomputes the
 * buttons. Every way out goes through FormClose, which either cancels the row's edit or commits it
 * and writes the product of the coefficients.
 */
#include "archives/generators/ui/scegli_coeff_correttivi_rfc_form.h"

#include "archives/generators/coefficienti_rfc.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// These captions are also the state of the forward button: ButtonAVANTIClick compares the button's
// text with kOk to decide between closing and moving on. Set the text only from these constants,
// or the last page will no longer close the dialog.
const QString kOk = QStringLiteral("&OK");
const QString kAvanti = QStringLiteral("&Avanti >");

} // namespace

// nTipoMacchinaRFC is still 0 here, as callers set it after construction, so nothing may depend on
// the kind of machine. All pages and lists are made now and FormShow picks among them.
TScegliCoeffCorrettiviRFCForm::TScegliCoeffCorrettiviRFCForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ScegliCoeffCorrettiviRFCForm"));
    setWindowTitle(QStringLiteral(" Coefficienti di correzione - UNI 11300-3 Appendici C e D"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    PageControl = new QStackedWidget;
    layout->addWidget(PageControl, 1);
    for (int eta = 1; eta <= 7; ++eta) {
        auto *p = new QWidget;
        p->setObjectName(QStringLiteral("TabSheetETA%1").arg(eta));
        auto *v = new QVBoxLayout(p);
        v->setContentsMargins(0, 0, 0, 0);
        auto *titolo = new TTitoloPanelVel(QString(), p);
        titoli_ << titolo;
        v->addWidget(titolo);
        auto *g = new QGridLayout;
        g->setContentsMargins(12, 12, 12, 0);
        g->setColumnStretch(2, 1);
        v->addLayout(g);
        // Next free grid row of this page, shared by the temperatures, the coefficient lists and
        // the valve check box.
        int r = 0;
        if (eta == 1) {
            const auto temperatura = [&](const char *campo, QLabel *&etichetta, ui::DbLineEdit *&e) {
                etichetta = new QLabel;
                e = new ui::DbLineEdit;
                e->setObjectName(QLatin1String(campo));
                e->bind(&DataSourceEDIFICIO, QLatin1String(campo));
                e->setFixedWidth(90);
                e->setAlignment(Qt::AlignRight);
                // Without this, leaving the entry could post the row and "Annulla" would have
                // nothing left to cancel. The same setting is repeated on each bound control of
                // the dialog.
                e->link().setAutoPost(false);
                g->addWidget(etichetta, r, 0);
                g->addWidget(e, r, 1);
                g->addWidget(new QLabel(QStringLiteral("°C")), r, 2);
                ++r;
            };
            temperatura("RFC_T_ACQUAIN", cxLabelTIN, cxDBTextEditTIN);
            temperatura("RFC_T_ACQUAOUT", cxLabelTOUT, cxDBTextEditTOUT);
            rigaTIN = cxDBTextEditTIN;
        }
        // A list lands on the page whose number equals its eta, so an entry outside 1 to 7 would
        // get no widget and no place in liste or combo.
        for (const ListaCoefficienteRFC &l : ListeCoefficientiRFC()) {
            if (l.eta != eta)
                continue;
            auto *riga = new QWidget;
            auto *h = new QHBoxLayout(riga);
            h->setContentsMargins(0, 0, 0, 0);
            auto *etichetta = new QLabel(QString::fromUtf8(l.etichetta));
            etichetta->setMinimumWidth(330);
            h->addWidget(etichetta);
            auto *c = new ui::DbComboBox;
            c->setObjectName(QLatin1String(l.nome));
            c->bind(&DataSourceEDIFICIO, QLatin1String(l.campo));
            c->link().setAutoPost(false);
            for (const RigaValoreDefault &s : l.scelte)
                c->addItem(ValoreRigaDefault(s), QString::fromUtf8(s.descrizione));
            c->setMinimumWidth(230);
            h->addWidget(c);
            h->addStretch(1);
            // The whole line is one widget across the three columns, so FormShow can hide caption
            // and combo box with a single call.
            g->addWidget(riga, r++, 0, 1, 3);
            liste.insert(QLatin1String(l.nome), riga);
            combo.insert(QLatin1String(l.nome), c);
        }
        if (eta == 4) {
            cxDBCheckBoxETA4Valvola = new ui::DbCheckBox(
                QStringLiteral("Unità con valvola pressostatica o termostatica (trascura fattori correttivi da 5 a 7)"));
            cxDBCheckBoxETA4Valvola->setObjectName(QStringLiteral("cxDBCheckBoxETA4Valvola"));
            cxDBCheckBoxETA4Valvola->bind(&DataSourceEDIFICIO, QStringLiteral("RFC_VALVOLAPRESSOSTATICA"));
            cxDBCheckBoxETA4Valvola->link().setAutoPost(false);
            g->addWidget(cxDBCheckBoxETA4Valvola, r++, 0, 1, 3);
            connect(cxDBCheckBoxETA4Valvola, &QCheckBox::clicked, this,
                    &TScegliCoeffCorrettiviRFCForm::cxDBCheckBoxETA4ValvolaClick);
        }
        v->addStretch(1);
        PageControl->addWidget(p);
    }
    auto *pulsanti = new QHBoxLayout;
    pulsanti->setContentsMargins(12, 6, 12, 0);
    pulsanti->addStretch(1);
    ButtonINDIETRO = new QPushButton(QStringLiteral("< &Indietro"));
    ButtonAVANTI = new QPushButton(kAvanti);
    ButtonAVANTI->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    for (QPushButton *b : {ButtonINDIETRO, ButtonAVANTI, ButtonANNULLA})
        pulsanti->addWidget(b);
    layout->addLayout(pulsanti);
    setMinimumSize(640, 260);
    connect(ButtonAVANTI, &QPushButton::clicked, this, &TScegliCoeffCorrettiviRFCForm::ButtonAVANTIClick);
    connect(ButtonINDIETRO, &QPushButton::clicked, this, &TScegliCoeffCorrettiviRFCForm::ButtonINDIETROClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TScegliCoeffCorrettiviRFCForm::ButtonANNULLAClick);
}

// Must succeed before exec, since the pages show the row opened here. A row that isn't found and a
// database error both end in a message and false; with nIdZona at -1 the message speaks of the
// plant, otherwise of the zone.
bool TScegliCoeffCorrettiviRFCForm::ApriRiga()
{
    try {
        if (ApriRigaCoefficientiRFC(DBISAMTableEDIFICIO, nIdZona, cArchivioPath, cTableName, nIDImpianto))
            return true;
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
        return false;
    }
    MostraMessaggioErrore(nIdZona == -1 ? QStringLiteral("Impianto non trovato: impossibile impostare i coefficienti "
                                                         "di correzione")
                                        : QStringLiteral("Zona non trovata: impossibile impostare i coefficienti di "
                                                         "correzione"));
    return false;
}

// A dialog can receive several show events; the flag lets FormShow run on the first one only, so a
// later show doesn't send the user back to page 1.
void TScegliCoeffCorrettiviRFCForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!mostrato_) {
        mostrato_ = true;
        FormShow();
    }
}

void TScegliCoeffCorrettiviRFCForm::FormShow()
{
    lPremutoAnnulla = false;
    AttaccaGestoriEditor(this);
    ImpostaTestoNumeroCampi(DBISAMTableEDIFICIO);
    DataSourceEDIFICIO.setTable(&DBISAMTableEDIFICIO);
    const int tipo = nTipoMacchinaRFC;
    const TemperatureRFC t = TemperaturePaginaRFC(tipo);
    cxLabelTIN->setVisible(t.ingresso);
    cxDBTextEditTIN->setVisible(t.ingresso);
    cxLabelTIN->setText(t.etichettaIngresso);
    cxLabelTOUT->setText(t.etichettaUscita);
    // titoli_ is filled in page order from index 0, so page η3 has its title at index 2.
    for (int eta = 1; eta <= 7; ++eta)
        titoli_[eta - 1]->setText(QStringLiteral(" η%1").arg(eta) + TitoloPaginaRFC(tipo, eta));
    for (int eta = 2; eta <= 7; ++eta) {
        const QStringList usate = ListePaginaRFC(tipo, eta);
        // The lookup in liste relies on the constructor having walked the same
        // ListeCoefficientiRFC() and inserted every name; a missing name would give a null widget
        // here.
        for (const ListaCoefficienteRFC &l : ListeCoefficientiRFC())
            if (l.eta == eta)
                liste[QLatin1String(l.nome)]->setVisible(usate.contains(QLatin1String(l.nome)));
    }
    cxDBCheckBoxETA4Valvola->setVisible(ValvolaRFC(tipo));
    PageControl->setCurrentIndex(0);
    AggiornaPulsanti();
}

// The stack counts from 0 and the coefficients from 1: index 3 is page η4.
int TScegliCoeffCorrettiviRFCForm::PaginaCorrente() const { return PageControl->currentIndex() + 1; }

void TScegliCoeffCorrettiviRFCForm::AggiornaPulsanti()
{
    ButtonINDIETRO->setEnabled(PageControl->currentIndex() > 0);
    // The row is tested before its field is read, so with no open row the valve counts as not set.
    const bool valvola = DBISAMTableEDIFICIO.active() && !DBISAMTableEDIFICIO.isEmpty()
                         && DBISAMTableEDIFICIO.field(QStringLiteral("RFC_VALVOLAPRESSOSTATICA")).asBool();
    // If UltimaPaginaRFC gives 4, page 3 still shows kAvanti and page 4 shows kOk. The comparison
    // is "at least", so a page beyond the last one also offers to close.
    ButtonAVANTI->setText(PaginaCorrente() >= UltimaPaginaRFC(nTipoMacchinaRFC, valvola) ? kOk : kAvanti);
}

void TScegliCoeffCorrettiviRFCForm::ButtonAVANTIClick()
{
    // The entry being edited must reach the row before the page changes, because AggiornaPulsanti
    // reads the valve from the row and not from the check box.
    DataSourceEDIFICIO.commitControls();
    if (ButtonAVANTI->text() == kOk) {
        // close() leads through closeEvent to reject() with daTitolo_ set, so this is the saving
        // way out.
        close();
        return;
    }
    PageControl->setCurrentIndex(std::min(PageControl->currentIndex() + 1, PageControl->count() - 1));
    AggiornaPulsanti();
}

void TScegliCoeffCorrettiviRFCForm::ButtonINDIETROClick()
{
    if (!ButtonINDIETRO->isEnabled())
        return;
    DataSourceEDIFICIO.commitControls();
    PageControl->setCurrentIndex(std::max(PageControl->currentIndex() - 1, 0));
    AggiornaPulsanti();
}

// Reads the check box itself, so the button changes at the click without waiting for the value to
// be committed to the row. With the valve set, page 4 becomes the last one.
void TScegliCoeffCorrettiviRFCForm::cxDBCheckBoxETA4ValvolaClick()
{
    ButtonAVANTI->setText(cxDBCheckBoxETA4Valvola->isChecked() ? kOk : kAvanti);
}

// lPremutoAnnulla has to be set before FormClose, which chooses between cancelling and saving by
// it. The qualified QDialog::reject() avoids this class's override, which would call back here
// without end.
void TScegliCoeffCorrettiviRFCForm::ButtonANNULLAClick()
{
    lPremutoAnnulla = true;
    FormClose();
    QDialog::reject();
}

// QDialog::closeEvent calls the virtual reject() on a visible dialog. The flag tells that call
// apart from Escape: closing the window, like the final OK, keeps the choices, while Escape drops
// them.
void TScegliCoeffCorrettiviRFCForm::closeEvent(QCloseEvent *event)
{
    daTitolo_ = true;
    QDialog::closeEvent(event);
    daTitolo_ = false;
}

void TScegliCoeffCorrettiviRFCForm::reject()
{
    if (!daTitolo_) {
        ButtonANNULLAClick();
        return;
    }
    FormClose();
    QDialog::reject();
}

void TScegliCoeffCorrettiviRFCForm::FormClose()
{
    // The closing work is done once; chiuso_ is never reset, so a form that has been closed can't
    // be used for a second run.
    if (chiuso_)
        return;
    chiuso_ = true;
    db::Table &t = DBISAMTableEDIFICIO;
    if (!t.active() || t.isEmpty())
        return;
    if (lPremutoAnnulla) {
        // Every choice waited in the row: cancelling it gives back what the row held.
        if (t.editing())
            t.cancel();
    } else {
        // The controls are committed first because the product is computed from the row. The data
        // source is detached only after that, as the commit still goes through it.
        DataSourceEDIFICIO.commitControls();
        ScriviProdottoCoefficientiRFC(t, nTipoMacchinaRFC);
    }
    DataSourceEDIFICIO.setTable(nullptr);
}

void ApriScegliCoeffCorrettiviRFC(int nTipoMacchinaRFC, int nIdZona, const QString &cArchivioPath,
                                  const QString &cTableName, int nIDImpianto)
{
    // The fields are set before ApriRiga, which uses them to find the row, and before exec, whose
    // first show event runs FormShow with the kind of machine.
    TScegliCoeffCorrettiviRFCForm f;
    f.nTipoMacchinaRFC = nTipoMacchinaRFC;
    f.nIdZona = nIdZona;
    f.cArchivioPath = cArchivioPath;
    f.cTableName = cTableName;
    f.nIDImpianto = nIDImpianto;
    if (!f.ApriRiga())
        return;
    f.exec();
}
