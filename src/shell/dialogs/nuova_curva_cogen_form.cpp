/*
 * Edits one row directly in the table of the caller, which stays in edit or append state while the
 * dialog is open. "Ok" commits the editors and posts; any other way of closing passes through
 * done, which cancels the row.
 */
#include "shell/dialogs/nuova_curva_cogen_form.h"

#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "shell/dialogs/righe_dialogo.h"

#include <QPushButton>
#include <QVBoxLayout>

TNuovaCurvaCoGenForm::TNuovaCurvaCoGenForm(db::Table &curva, bool aggiungi, QWidget *parent)
    : QDialog(parent), curva_(curva)
{
    setObjectName(QStringLiteral("NuovaCurvaCoGenForm"));
    setWindowTitle(QStringLiteral("Curva prestazionale unità di cogenerazione"));
    // A change already pending on the curve is saved first, so a later cancel undoes only what was
    // done in this dialog.
    PostaSeInModifica(curva_);
    if (aggiungi)
        curva_.append();
    else
        curva_.edit();
    ds_ = new ui::DataSource(&curva_, this);
    auto *layout = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    layout->addLayout(f);
    // With automatic posting off, leaving a field doesn't save the row, and "Annulla" can still
    // discard all three values.
    for (const auto &[campo, didascalia] : {std::pair{"FC_EL", " Fattore di Carico elettrico"},
                                            std::pair{"PARAMETRO_GAMMA", " Parametro Gamma"},
                                            std::pair{"PARAMETRO_DELTA", " Parametro Delta"}})
        dialogo::numero(f, ds_, campo, didascalia)->link().setAutoPost(false);
    const QList<QPushButton *> pulsanti = dialogo::pulsanti(layout, {QStringLiteral("Ok"), QStringLiteral("Annulla")});
    ButtonOK = pulsanti[0];
    ButtonANNULLA = pulsanti[1];
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        for (ui::DbLineEdit *e : findChildren<ui::DbLineEdit *>())
            e->commit();
        curva_.post();
        // Must be set before accept, which calls done: there a false lResult means that the row is
        // to be cancelled.
        lResult = true;
        accept();
    });
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
    AttaccaGestoriEditor(this);
}

void TNuovaCurvaCoGenForm::done(int esito)
{
    if (!lResult && curva_.editing())
        curva_.cancel();
    QDialog::done(esito);
}

bool ApriNuovaCurvaCoGen(db::Table &curva, bool aggiungi, QWidget *parent)
{
    // Editing needs a current row, while appending also works on an empty table.
    if (!curva.active() || (!aggiungi && curva.isEmpty()))
        return false;
    TNuovaCurvaCoGenForm form(curva, aggiungi, parent);
    form.exec();
    return form.lResult;
}
