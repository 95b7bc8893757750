/*
 * Shows a modal editor for one field's formula and hands the resulting number back to the caller.
 * ApriFormulaCampo sets the field name and the table, then runs the dialog; showing it binds the
 * memo and loads the former value. From then on, a change of the memo's text evaluates the whole
 * formula again. Saving evaluates it once more, commits and posts the memo, and only then closes,
 * while cancelling drops the table's edit. The number travels in nRisultato: the dialog writes the
 * formula to the record but leaves the numeric field to the caller.
 */
#include "common/ui/formula_form.h"

#include "common/formula/expression.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/error.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/popup_menu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Funzione {
    const char *voce;
    const char *modello;
};

// Each template holds one "|", which ScriviFormulaInMemo looks for, removes and replaces with the
// caret. A new entry needs it too, otherwise the caret simply stays after the inserted text.
const Funzione kFunzioni[] = {
    {"Formula di Erone", "&(|Lato1;Lato2;Lato3)"},
    {"Valore assoluto", "abs(|)"},
    {"Arcotangente", "arctan(|)"},
    {"Coseno", "cos(|)"},
    {"Seno", "sin(|)"},
    {"Logaritmo naturale", "ln(|)"},
    {"Esponenziazione", "exp(|)"},
    {"Quadrato", "sqr(|)"},
    {"Radice quadrata", "sqrt(|)"},
    {"Parte intera", "int(|)"},
    {"Elevazione a potenza", "elev(|numero;esponente)"},
    {"Interpolazione", "intp(|x;x1;x2;y1;y2)"},
    {"Area Trapezio (Lati)", "TrapL(|BaseMaggiore;LatoSx;BaseMinore;LatoDx)"},
    {"Area Trapezio (h)", "TrapH(|BaseMaggiore;BaseMinore;Altezza)"},
};

} // namespace

TFormulaForm::TFormulaForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      cxDBMemoFORMULA(new ui::DbMemo(this)), cxLabelFORMULA(new QLabel(this)),
      ButtonANNULLA(new QPushButton(QStringLiteral("Annulla"), this)),
      SpeedButtonSALVA(new QPushButton(QStringLiteral("Salva"), this)), PopupMenuFORMULE(new ui::PopupMenu(this))
{
    setWindowTitle(QStringLiteral("Formula per"));
    resize(480, 160);
    cxDBMemoFORMULA->setAcceptLineBreaks(false);
    // The explicit commit and post are in SpeedButtonSALVAClick, so that "Annulla" still has an
    // unposted edit to cancel.
    cxDBMemoFORMULA->link().setAutoPost(false);
    // The bound field holds text, so the Float and BCD rule of TastoPremutoEditor would not cover
    // it; this routine works on any field.
    SostituisciPuntoDecimale(cxDBMemoFORMULA);
    cxLabelFORMULA->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Push buttons in a QDialog are auto-default, and Enter would press one of them while a
    // formula is being written.
    ButtonANNULLA->setAutoDefault(false);
    SpeedButtonSALVA->setAutoDefault(false);

    auto *basso = new QHBoxLayout;
    basso->addWidget(new QLabel(QStringLiteral(" Risultato formula:"), this));
    basso->addWidget(cxLabelFORMULA, 1);
    basso->addWidget(ButtonANNULLA);
    basso->addWidget(SpeedButtonSALVA);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cxDBMemoFORMULA, 1);
    layout->addLayout(basso);

    PopupMenuFORMULE->addItem(QStringLiteral("Taglia"), [this] { cxDBMemoFORMULA->cut(); }, QKeySequence::Cut);
    PopupMenuFORMULE->addItem(QStringLiteral("Copia"), [this] { cxDBMemoFORMULA->copy(); }, QKeySequence::Copy);
    PopupMenuFORMULE->addItem(QStringLiteral("Incolla"), [this] { cxDBMemoFORMULA->paste(); }, QKeySequence::Paste);
    PopupMenuFORMULE->addSeparator();
    // The captured QLatin1String only points at its characters, which outlive the menu because
    // they are string literals.
    for (const Funzione &f : kFunzioni)
        PopupMenuFORMULE->addItem(QLatin1String(f.voce),
                                  [this, modello = QLatin1String(f.modello)] { ScriviFormulaInMemo(modello); });
    PopupMenuFORMULE->attachTo(cxDBMemoFORMULA);

    // Text set by the program raises this signal as well, so templates and trimming also refresh
    // the result.
    connect(cxDBMemoFORMULA, &QPlainTextEdit::textChanged, this, &TFormulaForm::ScriviRisultato);
    connect(SpeedButtonSALVA, &QPushButton::clicked, this, &TFormulaForm::SpeedButtonSALVAClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TFormulaForm::ButtonANNULLAClick);
}

void TFormulaForm::FormShow()
{
    setWindowTitle(QStringLiteral("Formula per") + QStringLiteral(" ") + cCampo);
    wwDataSourceMISURE.setTable(DBISAMTableTEMP);
    // For a field named AREA the memo is bound to AREAFORMULA; the record must have both fields.
    cxDBMemoFORMULA->bind(&wwDataSourceMISURE, cCampo + QStringLiteral("FORMULA"));
    cxLabelFORMULA->clear();
    if (DBISAMTableTEMP && DBISAMTableTEMP->active()) {
        if (auto campo = DBISAMTableTEMP->findField(cCampo))
            nOldRisultato = campo->asDouble();
    }
    // Set before ScriviRisultato, which leaves nRisultato alone when there is no formula.
    nRisultato = nOldRisultato;
    cxDBMemoFORMULA->setFocus();
    ScriviRisultato();
}

void TFormulaForm::ScriviRisultato()
{
    const QString testo = cxDBMemoFORMULA->toPlainText();
    if (testo.isEmpty()) {
        setToolTip(QString());
        cxLabelFORMULA->clear();
        return;
    }
    const EsitoEspressione esito = ValutaEspressione(testo);
    // Provisional, and assigned even when the evaluation fails: a successful save and "Annulla"
    // both set nRisultato again before closing.
    nRisultato = esito.valore;
    setToolTip(esito.messaggio);
    if (esito.errore())
        cxLabelFORMULA->clear();
    else
        cxLabelFORMULA->setText(FormattaNumero(esito.valore, 2, 18) + QStringLiteral(" "));
}

void TFormulaForm::ScriviFormulaInMemo(const QString &modello)
{
    cxDBMemoFORMULA->insertPlainText(modello);
    QString testo = cxDBMemoFORMULA->toPlainText();
    // With "abs(|)" inserted into an empty memo the mark is at 4: the text becomes "abs()" and the
    // caret goes to position 4, between the brackets.
    const int segno = testo.indexOf(QLatin1Char('|'));
    if (segno < 0)
        return;
    testo.remove(segno, 1);
    cxDBMemoFORMULA->setPlainText(testo);
    // setPlainText clears the modified flag and moves the caret to the start, so both are put back
    // here.
    cxDBMemoFORMULA->document()->setModified(true);
    QTextCursor c = cxDBMemoFORMULA->textCursor();
    c.setPosition(segno);
    cxDBMemoFORMULA->setTextCursor(c);
}

void TFormulaForm::SpeedButtonSALVAClick()
{
    const QString formula = cxDBMemoFORMULA->toPlainText().trimmed();
    if (formula != cxDBMemoFORMULA->toPlainText()) {
        cxDBMemoFORMULA->setPlainText(formula);
        cxDBMemoFORMULA->document()->setModified(true);
    }
    // A formula that cannot be evaluated is refused before anything is stored.
    const EsitoEspressione esito = ValutaEspressione(formula);
    // An empty formula is let through whatever the evaluation says: it clears the stored formula
    // and gives the value 0.
    if (esito.errore() && !formula.isEmpty()) {
        MostraMessaggioErrore(esito.messaggio.isEmpty() ? QStringLiteral("Formula non valida") : esito.messaggio);
        return;
    }
    if (DBISAMTableTEMP && DBISAMTableTEMP->active()) {
        // The memo's text must reach the record before the record is posted. A failure in either
        // step returns with the dialog still open, so the user can correct the formula or cancel.
        if (!cxDBMemoFORMULA->commit())
            return;  // the refusal has been shown
        try {
            PostaSeInModifica(*DBISAMTableTEMP);
        } catch (const db::Error &e) {
            MostraMessaggioErrore(e.message());
            return;
        }
    }
    nRisultato = formula.isEmpty() ? 0 : esito.valore;
    accept();
}

void TFormulaForm::ButtonANNULLAClick()
{
    if (DBISAMTableTEMP && DBISAMTableTEMP->active())
        DBISAMTableTEMP->cancel();
    nRisultato = nOldRisultato;
    // Called with its class name because the override of reject() leads back to this method and
    // would recurse without end.
    QDialog::reject();
}

// QDialog also calls reject() when its window is closed, so that route restores the old value too.
void TFormulaForm::reject() { ButtonANNULLAClick(); }

void TFormulaForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Field and table are set before exec(), since FormShow reads them as the dialog appears. The
// dialog code is ignored because nRisultato is right after either button.
double ApriFormulaCampo(const QString &campo, db::Table &tabella)
{
    TFormulaForm dialogo(QApplication::activeWindow());
    dialogo.cCampo = campo;
    dialogo.DBISAMTableTEMP = &tabella;
    dialogo.exec();
    return dialogo.nRisultato;
}
