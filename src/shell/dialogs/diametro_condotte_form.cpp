/*
 * Works out an equivalent duct diameter directly in the current row of the duct table. Change
 * handlers on the two input fields call Calcola, which writes the result into the same row while
 * it is still being edited. OK posts that edit, and any other way of closing cancels it in done().
 */
#include "shell/dialogs/diametro_condotte_form.h"

#include "calc/routines/ventilation/unita_trattamento_aria.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_line_edit.h"
#include "shell/dialogs/righe_dialogo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Any kind other than 2 is taken as 1, so `nTipo` holds only these two values.
TDiametroCondotteForm::TDiametroCondotteForm(db::Table &condotte, int tipo, QWidget *parent)
    : QDialog(parent), nTipo(tipo == 2 ? 2 : 1), condotte_(condotte)
{
    setObjectName(QStringLiteral("DiametroCondotteForm"));
    setWindowTitle(nTipo == 1 ? QStringLiteral(" Diametro equivalente esterno") : QStringLiteral(" Diametro equivalente interno"));
    // An edit begun before the dialog is posted first, so that a later cancel takes back only what
    // was changed here.
    PostaSeInModifica(condotte_);
    ds_ = new ui::DataSource(&condotte_, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral(" Dimensioni condotta d'aria -  UNI 11300-2:2014 Appendice A"), this));
    auto *f = new QFormLayout;
    layout->addLayout(f);
    const auto campo = [this, f](const char *nome, const char *didascalia, const char *unita, bool calcolato) {
        ui::DbLineEdit *e = dialogo::numero(f, ds_, nome, didascalia, unita);
        // If leaving a control posted the row, done() would have no open edit left to cancel.
        e->link().setAutoPost(false);  // kept only after OK
        if (calcolato)
            ImpostaSolaLettura(e, true);
        return e;
    };
    if (nTipo == 1) {
        cxDBTextEditLATO1 = campo("LATO1", " Misura interna lato 1 della condotta d'aria a sezione quadrangolare:", "m", false);
        cxDBTextEditLATO2 = campo("LATO2", " Misura interna lato 2 della condotta d'aria a sezione quadrangolare: ", "m", false);
        campo("SPESSOREISOLANTE", " Spessore isolante: ", "m", true);
        cxDBTextEditRISULTATO = campo("DIAMETROESTERNO", " Diametro eq. esterno: ", "m", true);
        // Only the inputs are listed, since these are the fields that get handlers. The result
        // field stays out, so writing it does not set off Calcola again.
        campi_ = {QStringLiteral("LATO1"), QStringLiteral("LATO2")};
    } else {
        cxDBTextEditPORTATA = campo("PORTATAARIANOMINALE", " Portata d'aria della condotta:", "m³/h", false);
        cxDBTextEditVELOCITA = campo("VELOCITAARIA", " Velocità aria (m/s): ", "m/s", false);
        cxDBTextEditRISULTATO = campo("DIAMETROINTERNO", " Diametro eq. interno: ", "m", true);
        campi_ = {QStringLiteral("PORTATAARIANOMINALE"), QStringLiteral("VELOCITAARIA")};
    }
    const QList<QPushButton *> pulsanti = dialogo::pulsanti(layout, {QStringLiteral("OK"), QStringLiteral("Annulla")});
    ButtonOK = pulsanti[0];
    ButtonANNULLA = pulsanti[1];
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        // Every edit is committed, not just the focused one, so that Calcola has run on the last
        // typed values before the row is posted.
        for (ui::DbLineEdit *e : findChildren<ui::DbLineEdit *>())
            e->commit();
        // Must be set before accept(), because done() cancels the edit unless it finds 1 here.
        nResult = 1;
        PostaSeInModifica(condotte_);
        accept();
    });
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
    AttaccaGestoriEditor(this);
    for (const QString &c : campi_)
        condotte_.setOnChange(c, [this](db::Field) { Calcola(); });
}

TDiametroCondotteForm::~TDiametroCondotteForm()
{
    db::restoreOnExit([&] {
        for (const QString &c : campi_)
            condotte_.clearOnChange(c);
    });
}

void TDiametroCondotteForm::Calcola()
{
    db::Table &t = condotte_;
    const auto numero = [&t](const char *c) { return t.field(QLatin1String(c)).asDouble(); };
    if (!t.editing())
        t.edit();
    if (nTipo == 1) {
        // Insulation lies on both faces, so each side grows by twice its thickness: sides of 0.30
        // and 0.20 m with 0.03 m of insulation are passed on as 0.36 and 0.26 m.
        const double isolante = 2 * numero("SPESSOREISOLANTE");
        t.field(QStringLiteral("DIAMETROESTERNO"))
            .setDouble(CalcolaDiametroEquivalente(numero("LATO2") + isolante, numero("LATO1") + isolante));
    } else {
        // The velocity goes first and the flow second, the reverse of their order on screen.
        t.field(QStringLiteral("DIAMETROINTERNO"))
            .setDouble(CalcolaDiametroDaPortata(numero("VELOCITAARIA"), numero("PORTATAARIANOMINALE")));
    }
}

void TDiametroCondotteForm::done(int esito)
{
    // The handlers go before the cancel, so that restoring the old values cannot call Calcola,
    // which would put the row back into editing. Emptying the list leaves the destructor nothing
    // to clear.
    for (const QString &c : campi_)
        condotte_.clearOnChange(c);
    campi_.clear();
    if (nResult != 1 && condotte_.editing())
        condotte_.cancel();
    QDialog::done(esito);
}

int ApriDiametroCondotte(db::Table &condotte, int tipo, double, QWidget *parent)
{
    TDiametroCondotteForm form(condotte, tipo, parent);
    form.exec();
    return form.nResult;
}
