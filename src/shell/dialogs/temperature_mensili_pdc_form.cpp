/*
 * Edits twelve monthly temperatures of the current heat pump through number boxes bound straight
 * to the table row. The kind picks a field-name prefix, and that one prefix builds both the list
 * of fields given to Ricorda and the boxes, so the two cannot drift apart.
 * ApriTemperatureMensiliPdC opens the dialog just when there is a generator row to edit.
 */
#include "shell/dialogs/temperature_mensili_pdc_form.h"

#include "common/ui/form_handlers.h"
#include "shell/project_window/pratica_form.h"
#include "shell/dialogs/righe_dialogo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These are the endings of the field names as well as the captions of the boxes, so a change to
// the spelling would also change the fields addressed.
const char *const kMesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

// The prefix PDC_T_SORGFREDDA_ gives PDC_T_SORGFREDDA_GEN to PDC_T_SORGFREDDA_DIC.
QStringList CampiMensili(const QString &radice)
{
    QStringList campi;
    for (const char *m : kMesi)
        campi << radice + QLatin1String(m);
    return campi;
}

} // namespace

TTemperatureMensiliPdCForm::TTemperatureMensiliPdCForm(TPraticaForm &finestra, int tipo, QWidget *parent)
    : DialogoAnnullabile(parent)
{
    setObjectName(QStringLiteral("TemperatureMensiliPdCForm"));
    const bool sorgente = tipo == 1;
    setWindowTitle(sorgente ? QStringLiteral("Temperature mensili della sorgente fredda")
                            : QStringLiteral("Temperature mensili del pozzo caldo"));
    db::Table &g = finestra.pratica.DBISAMTableGENERATORE;
    const QString radice = sorgente ? QStringLiteral("PDC_T_SORGFREDDA_") : QStringLiteral("PDC_T_POZZOCALDO_H_");
    Ricorda(g, CampiMensili(radice));
    auto *ds = new ui::DataSource(&g, this);
    auto *layout = new QVBoxLayout(this);
    const auto pannello = [&](const char *titolo, const QString &campi) {
        auto *p = new QGroupBox(QString::fromUtf8(titolo));
        auto *f = new QFormLayout(p);
        f->addRow(new QLabel(QStringLiteral(" Temperature (°C): ")));
        for (const char *m : kMesi) {
            // A named local keeps the bytes alive for the whole call below, which receives a bare
            // pointer to them.
            const QByteArray campo = (campi + QLatin1String(m)).toLatin1();
            dialogo::numero(f, ds, campo.constData(), m, "°C");
        }
        layout->addWidget(p);
        return p;
    };
    // One panel is built per dialog; the pointer to the other stays nullptr and must be tested
    // before use.
    if (sorgente)
        PanelSORGENTEFREDDA = pannello(" Sorgente fredda", radice);
    else
        PanelPOZZOCALDO = pannello(" Pozzo caldo", radice);
    AggiungiOkAnnulla(layout, ButtonOK, ButtonANNULLA);
    AttaccaGestoriEditor(this);
}

void ApriTemperatureMensiliPdC(TPraticaForm &finestra, int tipo)
{
    db::Table &g = finestra.pratica.DBISAMTableGENERATORE;
    if (!g.active() || g.isEmpty())
        return;
    TTemperatureMensiliPdCForm form(finestra, tipo, &finestra);
    form.exec();
}
