// The kind of works of the general data page: the kinds of the legal regime of the application
// date, and the works options that the kind allows.

#include "shell/project_window/pratica_form.h"

#include "calc/routines/base/determina_regime_legislativo.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "shell/project_window/pages/interruttori_dati.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Fills the list of kinds of works for the legal regime in force at the application date, and
// enables the works options the chosen kind allows. CreaTipoIntervento creates the bound controls
// but leaves the list empty; AggiornaTipiIntervento fills it and ends in CambiaTipoIntervento,
// which sets the check boxes. Both ask Regime2015, so list and options follow the same date.
bool Regime2015(db::Table &dati)
{
    if (!dati.active() || dati.isEmpty())
        return false;
    // Needed as an argument of the call; its value is not used here, where only the comparison
    // with 2015 counts.
    QString regione;
    return DeterminaRegimeLegislativo(dati, regione, dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate()) == 2015;
}

} // namespace

QWidget *TPraticaForm::CreaTipoIntervento()
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 4, 0, 0);
    auto *riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral(" Tipo di intervento:")));
    cxDBImageComboBoxTIPOINTERVENTO = new ui::DbComboBox;
    cxDBImageComboBoxTIPOINTERVENTO->setObjectName(QStringLiteral("cxDBImageComboBoxTIPOINTERVENTO"));
    cxDBImageComboBoxTIPOINTERVENTO->bind(&dsDATI, QStringLiteral("TIPOINTERVENTO"));
    riga->addWidget(cxDBImageComboBoxTIPOINTERVENTO, 1);
    l->addLayout(riga);

    auto *gruppo = new QGroupBox;
    // CambiaTipoIntervento takes this pointer as the sign that the page exists, and then uses the
    // four check boxes without testing them. They must therefore be created together with the
    // group.
    GroupBoxOPZIONIINTERVENTO = gruppo;
    auto *g = new QVBoxLayout(gruppo);
    const auto spunta = [this, g](const char *campo, const char *testo) {
        auto *c = new ui::DbCheckBox(QString::fromUtf8(testo));
        c->bind(&dsDATI, QLatin1String(campo));
        g->addWidget(c);
        return c;
    };
    cxDBCheckBoxISOLAMENTOINTERNO =
        spunta("ISOLAMENTOINTERNO", "Intervento di isolamento termico dall'interno o in intercapedine");
    cxDBCheckBoxINTERVENTO_SU_RSC = spunta("INTERVENTO_SU_RSC", "Intervento su impianto di riscaldamento");
    cxDBCheckBoxINTERVENTO_SU_ACS = spunta("INTERVENTO_SU_ACS", "Intervento su impianto per la produzione di ACS");
    cxDBCheckBoxINTERVENTO_SU_RFC = spunta("INTERVENTO_SU_RFC", "Intervento su impianto di raffrescamento");
    l->addWidget(gruppo);
    return p;
}

// With correggi the list comes from RiempiComboTipoIntervento, which also receives the DATI table;
// without it, from TipiIntervento, which sees the regime alone.
void TPraticaForm::AggiornaTipiIntervento(bool correggi)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    if (!cxDBImageComboBoxTIPOINTERVENTO)
        return;
    // Cleared before the table is checked, so a closed or empty table leaves no kinds from an
    // earlier record in the list.
    cxDBImageComboBoxTIPOINTERVENTO->clearItems();
    if (!dati.active() || dati.isEmpty())
        return;
    const bool regime2015 = Regime2015(dati);
    for (const TipoLavori &t : correggi ? RiempiComboTipoIntervento(dati, regime2015) : TipiIntervento(regime2015))
        cxDBImageComboBoxTIPOINTERVENTO->addItem(t.valore, t.descrizione);
    CambiaTipoIntervento();
}

void TPraticaForm::CambiaTipoIntervento()
{
    db::Table &dati = pratica.DBISAMTableDATI;
    if (!GroupBoxOPZIONIINTERVENTO)
        return;
    const bool righe = dati.active() && !dati.isEmpty();
    // Without a record the rule gets false and an empty kind, and no field is read. Spaces around
    // the stored code are trimmed, so " 1 " is judged as "1".
    const StatoOpzioniIntervento s =
        StatoTipoIntervento(righe && Regime2015(dati),
                            righe ? dati.field(QStringLiteral("TIPOINTERVENTO")).asString().trimmed() : QString());
    GroupBoxOPZIONIINTERVENTO->setEnabled(s.gruppo);
    cxDBCheckBoxISOLAMENTOINTERNO->setEnabled(s.isolamentoInterno);
    cxDBCheckBoxINTERVENTO_SU_RSC->setEnabled(s.interventoRsc);
    cxDBCheckBoxINTERVENTO_SU_ACS->setEnabled(s.interventoAcs);
    cxDBCheckBoxINTERVENTO_SU_RFC->setEnabled(s.interventoRfc);
}
