/*
 * Builds a modal dialog whose inputs are bound straight to the current row of the project's
 * DBISAMTableEDIFICIO, so no copy of the row is kept. The VENT_REC_SINGOLE_UUII checkbox decides
 * whether the three temperature differences can be edited, through a change handler the
 * constructor puts on that field. The handler is chained to the one already there, and the
 * destructor puts the earlier one back. The opener does nothing unless the table has a current
 * row.
 */
#include "shell/dialogs/calcolo_appendice_f_form.h"

#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/restore_on_exit.h"
#include "shell/project_window/pratica_form.h"
#include "shell/dialogs/righe_dialogo.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSingoleUnita = QStringLiteral("VENT_REC_SINGOLE_UUII");
// Each name is used both as a field of the row and as the object name of its edit, with "Label" in
// front for the caption. A name changed here must also change in the constructor's matching row.
const char *const kDifferenze[] = {"VENT_DELTA_IN_REE", "VENT_DELTA_INEX_INTSET", "VENT_DELTA_SUP_OUT_RE"};

} // namespace

TCalcolo11300_1_AppendiceFForm::TCalcolo11300_1_AppendiceFForm(TPraticaForm &finestra, QWidget *parent)
    : QDialog(parent), finestra_(finestra)
{
    setObjectName(QStringLiteral("Calcolo11300_1_AppendiceFForm"));
    setWindowTitle(QStringLiteral("Calcolo efficienza sistema recupero termico di ventilazione"));
    auto *ds = new ui::DataSource(&finestra_.pratica.DBISAMTableEDIFICIO, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral("  UNI/TS 11300-1 - Appendice \"F\" "), this));
    auto *f = new QFormLayout;
    layout->addLayout(f);
    dialogo::numero(f, ds, "VENTILAZIONE_QMNE", " Portata d'aria nel condotto di aspirazione-immisione: ", "m³/h");
    dialogo::numero(f, ds, "VENTILAZIONE_QN", " Portata nominale dell'aria nel recuperatore termico: ", "m³/h");
    dialogo::numero(f, ds, "VENTILAZIONE_QMNEXT", " Portata d'aria nel condotto di estrazione-espulsione: ", "m³/h");
    dialogo::numero(f, ds, "VENTILAZIONE_ETAHRUN", " Efficienza termica del recuperatore a portata nominale: ");
    dialogo::numero(f, ds, "VENTILAZIONE_ETAHRU67", " Efficienza del recuperatore al 67% della portata nominale: ");
    dialogo::numero(f, ds, "VENTILAZIONE_ETAHRU150", " Efficienza del recuperatore al 150% della portata nominale: ");
    dialogo::spunta(f, ds, "VENT_REC_SINGOLE_UUII",
                    " Sistemi di ventilazione a doppio condotto con recuperatore a singole unità immobiliari");
    dialogo::numero(f, ds, "VENT_DELTA_IN_REE", " Differenza temperatura tra ingresso recuperatore e griglia di aspirazione: ", "K");
    dialogo::numero(f, ds, "VENT_DELTA_INEX_INTSET", " Differenza temperatura tra ingresso recuperatore e estrazione dalla zona: ", "K");
    dialogo::numero(f, ds, "VENT_DELTA_SUP_OUT_RE", " Differenza temperatura tra immissione in zona e mandata del recuperatore: ", "K");
    ButtonCHIUDI = dialogo::pulsanti(layout, {QStringLiteral("Chiudi")}).front();
    connect(ButtonCHIUDI, &QPushButton::clicked, this, [this] {
        // Text still being typed in the focused control has to reach the row before the dialog
        // closes.
        ui::commitFocusedControl();
        accept();
    });
    AttaccaGestoriEditor(this);

    db::Table &z = finestra_.pratica.DBISAMTableEDIFICIO;
    // The table belongs to the project and may already have a handler on this field, so it is kept
    // to be called from the new one and restored later.
    gestorePrecedente_ = z.onChange(kSingoleUnita);
    z.setOnChange(kSingoleUnita, [this](db::Field c) {
        if (gestorePrecedente_)
            gestorePrecedente_(c);
        RegolaSingoleUnita();
    });
    // The handler runs only on a change, so the state for the value already stored is set once
    // here.
    RegolaSingoleUnita();
}

TCalcolo11300_1_AppendiceFForm::~TCalcolo11300_1_AppendiceFForm()
{
    // The handler captures this dialog, while the table lives on after it. Left in place, it would
    // call a destroyed object at the next change of the field.
    db::restoreOnExit([&] { finestra_.pratica.DBISAMTableEDIFICIO.setOnChange(kSingoleUnita, gestorePrecedente_); });
}

ui::DbLineEdit *TCalcolo11300_1_AppendiceFForm::Edit(const char *campo) const
{
    return findChild<ui::DbLineEdit *>(QLatin1String(campo));
}

void TCalcolo11300_1_AppendiceFForm::RegolaSingoleUnita()
{
    // Only the enabled state follows the flag: when it is ticked the three edits and captions go
    // grey, but this method leaves their stored values alone.
    const bool singole = finestra_.pratica.DBISAMTableEDIFICIO.field(kSingoleUnita).asBool();
    for (const char *c : kDifferenze) {
        if (ui::DbLineEdit *e = Edit(c))
            e->setEnabled(!singole);
        if (auto *l = findChild<QLabel *>(QStringLiteral("Label") + QLatin1String(c)))
            l->setEnabled(!singole);
    }
}

void ApriCalcolo11300_1_AppendiceF(TPraticaForm &finestra)
{
    db::Table &z = finestra.pratica.DBISAMTableEDIFICIO;
    if (!z.active() || z.isEmpty())
        return;
    TCalcolo11300_1_AppendiceFForm form(finestra, &finestra);
    form.exec();
}
