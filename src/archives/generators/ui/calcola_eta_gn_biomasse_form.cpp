/*
 * Edits the biomass features of a generator row and derives an efficiency from them. The
 * constructor builds the rows on one shared data source that has no table yet; FormShow attaches
 * the table and listens for field changes, which rebuild the ratio list and lock or unlock rows.
 * OK commits, posts and computes from the stored row, while cancelling also keeps the edits but
 * gives 0. The change connection lives from FormShow until one of the buttons ends the dialog.
 */
#include "archives/generators/ui/calcola_eta_gn_biomasse_form.h"

#include "archives/generators/rendimento_biomasse.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_combo_box.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TCalcolaEtaGNBiomasseForm::TCalcolaEtaGNBiomasseForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CalcolaEtaGNBiomasseForm"));
    setWindowTitle(QStringLiteral("Calcolo rendimento di generazione"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral("  UNI/TS 11300-4 Prospetti dal 12 al 17"), this));
    auto *griglia = new QGridLayout;
    griglia->setContentsMargins(10, 6, 10, 0);
    griglia->setColumnStretch(1, 1);
    layout->addLayout(griglia);
    RigheDialogo r(griglia, &DataSourceGENERATORE);
    rigaCLASSE = r.scelta("BM_TIPOBIOMASSA", " Classificazione del generatore: ");
    cxDBImageComboBox2 = static_cast<ui::DbComboBox *>(rigaCLASSE.controllo);
    for (const auto &[codice, descrizione] : ClassiBiomasse())
        cxDBImageComboBox2->addItem(codice, descrizione);
    rigaVALOREDICHIARATO =
        r.spunta("BM_VALOREDICHIARATO", "       Valore dichiarato dal fabbricante da norme UNI di riferimento: ");
    rigaVALOREBASE = r.numero("BM_VALOREBASE", " Valore dichiarato: ", "%");
    // The list stays empty here: its items depend on the class and are filled in by
    // AggiornaControlliTipoBiomassa.
    rigaF1 = r.scelta("BM_RAPPORTOPOTENZA", " Rapporto tra potenza del generatore e potenza di progetto: ");
    cxDBImageComboBoxF1 = static_cast<ui::DbComboBox *>(rigaF1.controllo);
    // The first text of each pair is the code stored in the field: choosing "60°C" stores "3", not
    // a temperature.
    rigaF7 = r.scelta("BM_TEMPMESEFREDDO", " Temperatura di ritorno in caldaia nel mese più freddo: ",
                      {{QStringLiteral("1"), "40°C"},
                       {QStringLiteral("2"), "50°C"},
                       {QStringLiteral("3"), "60°C"},
                       {QStringLiteral("4"), "Maggiore di 60°C"}});
    rigaF2 = r.spunta("BM_ESTERNO", "Installazione all'esterno");
    rigaF3 = r.spunta("BM_CAMINO10METRI", "Camino di altezza maggiore di 10m");
    rigaF4 = r.spunta("BM_TEMPERATURAOLTRE65", "Temperatura media di caldaia maggiore di 65°C in condizioni di progetto");
    rigaF5 = r.spunta("BM_GENERATOREMONOSTADIO", "Generatore monostadio");
    rigaF6 = r.spunta("BM_ASSENZACHIUSURAARIA",
                      "Camino di altezza maggiore di 10m in assenza di chiusura dell'aria comburente all'arresto");
    rigaSERBINERZIALE =
        r.spunta("BM_SERBATOIOINERZIALE", "Generatore operante su un serbatoio inerziale dimensionato secondo UNI 303-5");
    rigaANTE96 = r.spunta("BM_ANTE1996", "Generatore antecedente al 1996");
    cxDBImageComboBox2->setMinimumWidth(460);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->setContentsMargins(10, 8, 10, 0);
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonOK->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ButtonOK, &QPushButton::clicked, this, &TCalcolaEtaGNBiomasseForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TCalcolaEtaGNBiomasseForm::ButtonANNULLAClick);
}

void TCalcolaEtaGNBiomasseForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Running FormShow twice would connect the change handler a second time, and closing would
    // disconnect only the last connection.
    if (!mostrato_) {
        mostrato_ = true;
        FormShow();
    }
}

void TCalcolaEtaGNBiomasseForm::FormShow()
{
    AttaccaGestoriEditor(this);
    db::Table *g = DBISAMTableGENERATORE;
    if (!g)
        return;
    // An edit left open by the caller is closed before the controls are bound to the row.
    PostaSeInModifica(*g);
    DataSourceGENERATORE.setTable(g);
    // The class rebuilds its controls, the declared value unlocks its entry, while the dialog is open.
    const int classe = g->fieldIndex(QStringLiteral("BM_TIPOBIOMASSA"));
    // The indexes are looked up once, and the handler compares numbers. They are captured by value
    // because the handler outlives this method.
    const int dichiarato = g->fieldIndex(QStringLiteral("BM_VALOREDICHIARATO"));
    cambi_ = connect(&DataSourceGENERATORE, &ui::DataSource::fieldChanged, this, [=, this](int campo) {
        if (campo == classe)
            AggiornaControlliTipoBiomassa();
        else if (campo == dichiarato)
            AggiornaValoreDichiaratoBiomassa();
    });
    // Brings the controls in line with the row as it was opened; later changes come through the
    // handler. The table must be attached by now.
    AggiornaControlliTipoBiomassa();
    AggiornaValoreDichiaratoBiomassa();
}

void TCalcolaEtaGNBiomasseForm::AggiornaControlliTipoBiomassa()
{
    db::Table *g = DBISAMTableGENERATORE;
    const StatoControlliBiomasse s = StatoControlliClasseBiomasse(g->field(QStringLiteral("BM_TIPOBIOMASSA")).asString());
    // Rebuilding the list and switching the rows are separate decisions: a class can ask for one
    // without the other.
    if (s.aggiornaRapporti) {
        cxDBImageComboBoxF1->clearItems();
        // The pairs hold text first and code second, while addItem takes the code first.
        for (const auto &[testo, codice] : s.rapporti)
            cxDBImageComboBoxF1->addItem(codice, testo);
    }
    // When the class calls for no change, the rows keep the state they already have.
    if (!s.cambia)
        return;
    rigaF2.abilita(s.esterno);
    rigaF3.abilita(s.camino10Metri);
    rigaF4.abilita(s.temperaturaOltre65);
    rigaF5.abilita(s.monostadio);
    rigaF6.abilita(s.assenzaChiusuraAria);
    rigaF7.abilita(s.tempMeseFreddo);
    rigaVALOREDICHIARATO.abilita(s.valoreDichiarato);
    rigaSERBINERZIALE.abilita(s.serbatoioInerziale);
    rigaANTE96.abilita(s.ante1996);
    // The declared value row may just have been locked or unlocked, and the entry below depends on
    // that, so this has to come last.
    AggiornaValoreDichiaratoBiomassa();
}

void TCalcolaEtaGNBiomasseForm::AggiornaValoreDichiaratoBiomassa()
{
    // Classes 7 and 8 take no declared value: their entry stays locked whatever the field says.
    rigaVALOREBASE.abilita(rigaVALOREDICHIARATO.controllo->isEnabled()
                           && DBISAMTableGENERATORE->field(QStringLiteral("BM_VALOREDICHIARATO")).asBool());
}

void TCalcolaEtaGNBiomasseForm::ButtonOKClick()
{
    // The order matters: text in the controls goes to the row, the row is posted, and only then is
    // the calculation fed from the row.
    DataSourceGENERATORE.commitControls();
    db::Table *g = DBISAMTableGENERATORE;
    PostaSeInModifica(*g);
    const EsitoRendimentoBiomasse e = CalcolaRendimentoBiomasse(LeggiDatiRendimentoBiomasse(*g));
    disconnect(cambi_);
    // A failed calculation closes the dialog as rejected with 0, but the features were posted
    // above and remain in the row.
    if (!e.errore.isEmpty()) {
        MostraMessaggio(e.errore);
        nResult = 0;
        // Calls the base version, since the override would run the whole cancel path again.
        QDialog::reject();
        return;
    }
    nResult = e.rendimento;
    accept();
}

void TCalcolaEtaGNBiomasseForm::ButtonANNULLAClick()
{
    // Cancelling drops only the result; what was entered is still committed and posted.
    DataSourceGENERATORE.commitControls();
    if (DBISAMTableGENERATORE)
        PostaSeInModifica(*DBISAMTableGENERATORE);
    disconnect(cambi_);
    nResult = 0;
    QDialog::reject();
}

void TCalcolaEtaGNBiomasseForm::reject() { ButtonANNULLAClick(); }

double ApriCalcolaEtaGNBiomasse(db::Table &generatore)
{
    TCalcolaEtaGNBiomasseForm f;
    f.DBISAMTableGENERATORE = &generatore;
    // The table is borrowed by pointer and has to stay valid until exec returns.
    f.exec();
    return f.nResult;
}
