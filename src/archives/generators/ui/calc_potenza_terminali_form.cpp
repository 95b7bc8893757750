/*
 * Runs a small modal dialog that turns two design losses, a useful area and a reheat factor into
 * the power asked of the terminals. The caller fills the public fields and executes the dialog;
 * the first show event then binds the factor editor to the row and remembers its starting value. A
 * calculation commits the editor and reads the factor back from the row, so the row, not the
 * screen, is the source. OK and cancel both end in Chiudi, which posts an edit begun here and lets
 * go of the table.
 */
#include "archives/generators/ui/calc_potenza_terminali_form.h"

#include "calc/routines/distribution_emission/esponente_terminali.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_line_edit.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *Valore()
{
    auto *e = new QLineEdit;
    e->setEnabled(false);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(130);
    return e;
}

// The trailing stretch keeps the fixed-width field and its unit together at the left; the layout
// makes both children of the returned widget.
QWidget *ConUnita(QWidget *campo, const QString &unita)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(campo);
    h->addWidget(new QLabel(unita));
    h->addStretch(1);
    return w;
}

} // namespace

TCalcPotenzaTerminaliForm::TCalcPotenzaTerminaliForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CalcPotenzaTerminaliForm"));
    setWindowTitle(QStringLiteral(" Calcolo potenza dei terminali "));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral(" Inserire il valore di ripresa dei terminali  "), this));
    auto *campi = new QFormLayout;
    campi->setContentsMargins(10, 6, 10, 0);
    cxTextEditTRASMISSIONE = Valore();
    cxTextEditVENTILAZIONE = Valore();
    cxTextEditSUPERFICIE = Valore();
    cxDBTextEditFR = new ui::DbLineEdit;
    cxDBTextEditFR->setObjectName(QStringLiteral("cxDBTextEditFR"));
    cxDBTextEditFR->setFixedWidth(130);
    cxDBTextEditFR->setAlignment(Qt::AlignRight);
    cxDBTextEditFR->setNumberRule({QStringLiteral("Fattore di ripresa"), true});
    // A typed factor stays pending in the row instead of being posted at once, so Chiudi can
    // decide whether this dialog posts it.
    cxDBTextEditFR->link().setAutoPost(false);
    cxDBTextEditFRButton = cxDBTextEditFR->addButton();
    cxTextEditRISULTATO = Valore();
    cxTextEditRISULTATO->setObjectName(QStringLiteral("cxTextEditRISULTATO"));
    ImpostaSolaLettura(cxTextEditRISULTATO, true);
    campi->addRow(QStringLiteral(" Dispersione massima per trasmissione: "), ConUnita(cxTextEditTRASMISSIONE, QStringLiteral("W")));
    campi->addRow(QStringLiteral(" Dispersione massima per ventilazione: "), ConUnita(cxTextEditVENTILAZIONE, QStringLiteral("W")));
    campi->addRow(QStringLiteral(" Superficie utile: "), ConUnita(cxTextEditSUPERFICIE, QStringLiteral("m²")));
    campi->addRow(QStringLiteral(" Fattore di ripresa: "), ConUnita(cxDBTextEditFR, QStringLiteral("W/m²")));
    campi->addRow(QStringLiteral(" Potenza richiesta ai terminali: "), ConUnita(cxTextEditRISULTATO, QStringLiteral("W")));
    layout->addLayout(campi);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->setContentsMargins(10, 6, 10, 0);
    Button1 = new QPushButton(QStringLiteral("&Calcola"));
    // The calculation, not OK, is the default action, so Enter does not close the dialog.
    Button1->setDefault(true);
    OkButton = new QPushButton(QStringLiteral("&Ok"));
    AnnullaButton = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(Button1);
    pulsanti->addStretch(1);
    pulsanti->addWidget(OkButton);
    pulsanti->addWidget(AnnullaButton);
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button1, &QPushButton::clicked, this, &TCalcPotenzaTerminaliForm::Button1Click);
    connect(OkButton, &QPushButton::clicked, this, &TCalcPotenzaTerminaliForm::OkButtonClick);
    connect(AnnullaButton, &QPushButton::clicked, this, &TCalcPotenzaTerminaliForm::AnnullaButtonClick);
    connect(cxDBTextEditFR, &ui::DbLineEdit::buttonClicked, this,
            &TCalcPotenzaTerminaliForm::cxDBTextEditFRPropertiesButtonClick);
}

void TCalcPotenzaTerminaliForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can get more than one show event. A second FormShow would take an already edited
    // factor as the initial one, and a row put in edit here as the caller's.
    if (!mostrato_) {
        mostrato_ = true;
        FormShow();
    }
}

void TCalcPotenzaTerminaliForm::FormShow()
{
    AttaccaGestoriEditor(this);
    db::Table *t = DBISAMTableGENERATORE;
    DataSourceGENERATORE.setTable(t);
    cxDBTextEditFR->bind(&DataSourceGENERATORE, QStringLiteral("FATTOREDIRIPRESA"));
    // Must be read before the user can type, because an edit from this dialog puts the row in the
    // same editing state.
    modificaPropria_ = t && !t->editing();
    if (t && t->active() && !t->isEmpty())
        fattoreIniziale_ = t->field(QStringLiteral("FATTOREDIRIPRESA")).value();
    // Only the caption depends on lAvanti; the click does the same work either way.
    OkButton->setText(lAvanti ? QStringLiteral("&Avanti") : QStringLiteral("&Ok"));
    cxTextEditRISULTATO->setText(FormattaNumero(nValoreAttuale, 2));
    cxTextEditVENTILAZIONE->setText(FormattaNumero(nMaxDispersioniVe, 2));
    cxTextEditTRASMISSIONE->setText(FormattaNumero(nMaxDispersioniTr, 2));
    cxTextEditSUPERFICIE->setText(FormattaNumero(nSupUtileRSC, 2));
    // The factor by the zone's emitters can be asked for only on a zone.
    cxDBTextEditFRButton->setVisible(t && t->tableName().compare(QLatin1String("EDIFICIO"), Qt::CaseInsensitive) == 0);
}

void TCalcPotenzaTerminaliForm::Button1Click()
{
    // The factor is read from the row below, so text still in the editor has to reach it first.
    cxDBTextEditFR->commit();
    db::Table *t = DBISAMTableGENERATORE;
    // Without an open table that has rows, the factor counts as 0.
    const double fattore = t && t->active() && !t->isEmpty() ? t->field(QStringLiteral("FATTOREDIRIPRESA")).asDouble() : 0;
    // The values go by position: ventilation, transmission, area. All three are doubles, so a
    // swapped pair would still compile.
    nResult = PotenzaRichiestaTerminali(fattore, {nMaxDispersioniVe, nMaxDispersioniTr, nSupUtileRSC});
    cxTextEditRISULTATO->setText(FormattaNumero(nResult, 2));
}

void TCalcPotenzaTerminaliForm::OkButtonClick()
{
    // Recalculates so that nResult matches the factor on screen even if "Calcola" was never
    // pressed; it comes before Chiudi, which unbinds the editor.
    Button1Click();
    Chiudi();
    accept();
}

void TCalcPotenzaTerminaliForm::AnnullaButtonClick()
{
    nResult = nValoreAttuale;
    db::Table *t = DBISAMTableGENERATORE;
    if (t && t->active() && !t->isEmpty()) {
        const db::Field f = t->field(QStringLiteral("FATTOREDIRIPRESA"));
        // An untouched row is not put in edit for nothing. With 20 at opening and 25 now in the
        // row, 20 is written back, and Chiudi posts it if the edit began here.
        if (f.value() != fattoreIniziale_) {
            if (!t->editing())
                t->edit();
            f.setValue(fattoreIniziale_);
        }
    }
    Chiudi();
    // The base version is called on purpose: the override of reject leads back to this method and
    // would recurse.
    QDialog::reject();
}

void TCalcPotenzaTerminaliForm::reject() { AnnullaButtonClick(); }

void TCalcPotenzaTerminaliForm::Chiudi()
{
    // A row that the caller was editing stays in its hands; one this dialog began is posted.
    db::Table *t = DBISAMTableGENERATORE;
    if (modificaPropria_ && t && t->editing())
        t->post();
    DataSourceGENERATORE.setTable(nullptr);
}

void TCalcPotenzaTerminaliForm::cxDBTextEditFRPropertiesButtonClick()
{
    db::Table *t = DBISAMTableGENERATORE;
    if (!t || !t->active() || t->isEmpty())
        return;
    if (!ChiediConfermaOkAnnulla(
            QStringLiteral("Calcolare il fattore di ripresa dei terminali in base alla tipologia inserita nella zona?"),
            QStringLiteral("CANCEL")))
        return;
    if (!t->editing())
        t->edit();
    // Takes the factor from the emission type stored in the same row, overwriting whatever was
    // typed.
    t->field(QStringLiteral("FATTOREDIRIPRESA"))
        .setDouble(LeggiEsponenteTerminali(int(t->field(QStringLiteral("TIPOEMISSIONE")).asInteger())));
    t->post();
    // The posted factor becomes the new starting value, so a later "Annulla" keeps it and undoes
    // only what was typed after it.
    fattoreIniziale_ = t->field(QStringLiteral("FATTOREDIRIPRESA")).value();
}

double ApriCalcPotenzaTerminali(db::Table &tabella, bool lAvanti, QWidget *parent, const DispersioniProgetto &d,
                                double valoreAttuale)
{
    TCalcPotenzaTerminaliForm f(parent);
    f.DBISAMTableGENERATORE = &tabella;
    f.lAvanti = lAvanti;
    // The result starts as the value passed in. These fields must be set before exec, whose first
    // show event runs FormShow and displays them.
    f.nResult = f.nValoreAttuale = valoreAttuale;
    f.nMaxDispersioniVe = d.ventilazione;
    f.nMaxDispersioniTr = d.trasmissione;
    f.nSupUtileRSC = d.superficieUtile;
    f.exec();
    return f.nResult;
}
