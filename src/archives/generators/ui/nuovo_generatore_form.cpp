/*
 * Asks for the details of a new generator or a new transport service in two modal dialogs. The
 * functions at the end create the form, run it and copy its members to the caller's references.
 * FormShow fills the controls, and only the OK handlers write them back to the members. In the
 * generator dialog the chosen kind also decides which service ticks are set and which can be
 * changed.
 */
#include "archives/generators/ui/nuovo_generatore_form.h"

#include "calc/verification/acs_locale_zone.h"
#include "common/ui/form_handlers.h"
#include "project/items/tipi_generatore.h"
#include "project/document/pratica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Creates the button row both dialogs share and hands the buttons back through the references.
// They have no parent until the caller adds the row to the dialog's layout.
QHBoxLayout *Pulsanti(QPushButton *&ok, QPushButton *&annulla)
{
    auto *riga = new QHBoxLayout;
    riga->addStretch(1);
    ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    annulla = new QPushButton(QStringLiteral("Annulla"));
    riga->addWidget(ok);
    riga->addWidget(annulla);
    return riga;
}

// The text is what the user sees; the code is stored as item data and is what the caller receives.
// The first entry is the one preselected.
const struct {
    const char *valore, *testo;
} kTrasporti[] = {{"1", "Ascensore"}, {"2", "Montascale/piattaforme"}, {"3", "Montacarichi/montauto"},
                  {"4", "Scala mobile"}, {"5", "Marciapiede mobile"}};

} // namespace

TNuovoGeneratoreForm::TNuovoGeneratoreForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NuovoGeneratoreForm"));
    setWindowTitle(QStringLiteral("Nuovo generatore"));
    auto *layout = new QVBoxLayout(this);
    auto *campi = new QGridLayout;
    campi->addWidget(new QLabel(QStringLiteral(" Descrizione breve del generatore:")), 0, 0);
    cxTextEditDESCRIZIONE = new QLineEdit;
    cxTextEditDESCRIZIONE->setMinimumWidth(300);
    campi->addWidget(cxTextEditDESCRIZIONE, 0, 1);
    campi->addWidget(new QLabel(QStringLiteral(" Tipologia: ")), 1, 0);
    cxComboBoxTIPOLOGIA = new QComboBox;
    campi->addWidget(cxComboBoxTIPOLOGIA, 1, 1);
    layout->addLayout(campi);
    auto *servizi = new QGroupBox(QStringLiteral("  Servizi gestiti dal generatore  "));
    auto *ls = new QVBoxLayout(servizi);
    cxCheckBoxRSC = new QCheckBox(QStringLiteral("Servizio RISCALDAMENTO"));
    cxCheckBoxACS = new QCheckBox(QStringLiteral("Servizio A.C.S."));
    cxCheckBoxRFC = new QCheckBox(QStringLiteral("Servizio RAFFRESCAMENTO"));
    for (QCheckBox *c : {cxCheckBoxRSC, cxCheckBoxACS, cxCheckBoxRFC})
        ls->addWidget(c);
    // The cooling tick is never shown, but it still carries lRFC from FormShow to OK.
    cxCheckBoxRFC->hide();
    layout->addWidget(servizi);
    layout->addLayout(Pulsanti(ButtonOK, ButtonANNULLA));
    // The window takes the size its layout asks for and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ButtonOK, &QPushButton::clicked, this, &TNuovoGeneratoreForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TNuovoGeneratoreForm::ButtonANNULLAClick);
    connect(cxComboBoxTIPOLOGIA, &QComboBox::currentTextChanged, this, &TNuovoGeneratoreForm::cxComboBoxTIPOLOGIAChange);
}

void TNuovoGeneratoreForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TNuovoGeneratoreForm::FormShow()
{
    AttaccaGestoriEditor(this);
    {
        // Clearing and filling the list changes the current text; without the blocker the handler
        // would run on entries nobody chose.
        const QSignalBlocker quieto(cxComboBoxTIPOLOGIA);
        cxComboBoxTIPOLOGIA->clear();
        for (const TipoGeneratore &t : TipiGeneratore()) {
            const QString nome = QLatin1String(t.nome);
            // Opened from the tree menu, the dialog does not offer these two kinds.
            if (lFromPopUpMenu && (nome == QLatin1String("SOLARE TERMICO") || nome == QLatin1String("FOTOVOLTAICO")))
                continue;
            cxComboBoxTIPOLOGIA->addItem(nome);
        }
    }
    // Set before a kind is selected, because the selection handler reads it. Without a project it
    // is false.
    lACSdiZona = fPraticaForm && NormalizzaAcsLocalePerZona(fPraticaForm->cArchivioPath);
    // The kind given sets the services' states; the ticks given then win over its presets.
    cxComboBoxTIPOLOGIA->setCurrentIndex(-1);
    // Filling the list has already selected entry 0 in silence. Going through -1 makes this a real
    // change even when the wanted kind is that entry, so the handler runs. A kind not in the list
    // leaves the box empty.
    cxComboBoxTIPOLOGIA->setCurrentIndex(cxComboBoxTIPOLOGIA->findText(cTipoGeneratore));
    cxTextEditDESCRIZIONE->setText(cDescriBreve);
    cxCheckBoxACS->setEnabled(!lACSdiZona);
    cxCheckBoxRSC->setChecked(lRSC);
    cxCheckBoxACS->setChecked(lACS);
    cxCheckBoxRFC->setChecked(lRFC);
    // Comes last, so that it overrides the enabling above; the handler leaves the ticks' enabled
    // state alone in this mode, so they stay locked when the kind changes.
    if (lInterventiMigliorativi)
        for (QCheckBox *c : {cxCheckBoxRSC, cxCheckBoxACS, cxCheckBoxRFC})
            c->setEnabled(false);
}

// First decides which ticks the user may change, then sets those the kind prescribes. With
// "BOLLITORE PER A.C.S." both are locked, heating off and hot water on. With "SOLARE TERMICO" the
// ticks start the same way, but heating can still be changed.
void TNuovoGeneratoreForm::cxComboBoxTIPOLOGIAChange()
{
    const QString tipo = cxComboBoxTIPOLOGIA->currentText();
    // The comparison is exact, case included, so these names must match those of TipiGeneratore().
    const auto uno = [&tipo](std::initializer_list<const char *> tipi) {
        for (const char *t : tipi)
            if (tipo == QLatin1String(t))
                return true;
        return false;
    };
    if (!lInterventiMigliorativi) {
        cxCheckBoxRSC->setEnabled(!uno({"BOLLITORE PER A.C.S.", "IMPIANTO RISCALDAMENTO ASSENTE", "FOTOVOLTAICO"}));
        cxCheckBoxACS->setEnabled(
            !uno({"IMPIANTO RISCALDAMENTO ASSENTE", "FOTOVOLTAICO", "BOLLITORE PER A.C.S.", "CALDAIA ELETTRICA"})
            && !lACSdiZona);
    }
    // Presets apply even to disabled ticks. A kind without a branch here leaves the ticks as they
    // stand.
    if (tipo == QLatin1String("IMPIANTO RISCALDAMENTO ASSENTE")) {
        cxCheckBoxRSC->setChecked(true);
        cxCheckBoxACS->setChecked(false);
    } else if (tipo == QLatin1String("BOLLITORE PER A.C.S.") || tipo == QLatin1String("SOLARE TERMICO")) {
        cxCheckBoxRSC->setChecked(false);
        cxCheckBoxACS->setChecked(true);
    } else if (tipo == QLatin1String("FOTOVOLTAICO")) {
        cxCheckBoxRSC->setChecked(false);
        cxCheckBoxACS->setChecked(false);
    }
}

// The only place where the user's choices reach the members. Ticks that are disabled or hidden are
// read as well.
void TNuovoGeneratoreForm::ButtonOKClick()
{
    cDescriBreve = cxTextEditDESCRIZIONE->text();
    cTipoGeneratore = cxComboBoxTIPOLOGIA->currentText();
    lRSC = cxCheckBoxRSC->isChecked();
    lACS = cxCheckBoxACS->isChecked();
    lRFC = cxCheckBoxRFC->isChecked();
    lResult = true;
    accept();
}

// Leaves the other members as the caller set them, so the values copied back are the ones passed
// in.
void TNuovoGeneratoreForm::ButtonANNULLAClick()
{
    lResult = false;
    // Named explicitly because reject() itself leads here.
    QDialog::reject();
}

void TNuovoGeneratoreForm::reject() { ButtonANNULLAClick(); }

TNuovoTrasportoForm::TNuovoTrasportoForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NuovoTrasportoForm"));
    setWindowTitle(QStringLiteral("Nuovo servizio di trasporto"));
    auto *layout = new QVBoxLayout(this);
    auto *campi = new QGridLayout;
    campi->addWidget(new QLabel(QStringLiteral(" Descrizione breve del trasporto:")), 0, 0);
    cxTextEditDESCRIZIONE = new QLineEdit;
    cxTextEditDESCRIZIONE->setMinimumWidth(280);
    campi->addWidget(cxTextEditDESCRIZIONE, 0, 1);
    campi->addWidget(new QLabel(QStringLiteral(" Tipologia: ")), 1, 0);
    cxComboBoxTIPOLOGIA = new QComboBox;
    for (const auto &t : kTrasporti)
        cxComboBoxTIPOLOGIA->addItem(QString::fromUtf8(t.testo), QLatin1String(t.valore));
    campi->addWidget(cxComboBoxTIPOLOGIA, 1, 1);
    layout->addLayout(campi);
    layout->addLayout(Pulsanti(ButtonOK, ButtonANNULLA));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ButtonOK, &QPushButton::clicked, this, &TNuovoTrasportoForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TNuovoTrasportoForm::ButtonANNULLAClick);
}

void TNuovoTrasportoForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Takes nothing from the caller: each showing starts with the standard description and the first
// kind, code 1.
void TNuovoTrasportoForm::FormShow()
{
    AttaccaGestoriEditor(this);
    cxTextEditDESCRIZIONE->setText(QStringLiteral("Nuovo servizio di trasporto"));
    cxComboBoxTIPOLOGIA->setCurrentIndex(0);
}

void TNuovoTrasportoForm::ButtonOKClick()
{
    cDescrizione = cxTextEditDESCRIZIONE->text();
    // Returns the code, not the text: "Scala mobile" gives "4". The generator dialog returns the
    // displayed name instead.
    cTipoTrasporto = cxComboBoxTIPOLOGIA->currentData().toString();
    lResult = true;
    accept();
}

void TNuovoTrasportoForm::ButtonANNULLAClick()
{
    lResult = false;
    QDialog::reject();
}

void TNuovoTrasportoForm::reject() { ButtonANNULLAClick(); }

// Runs the generator dialog on the caller's values. The references are written back whatever the
// outcome, which changes nothing after Annulla; the result is true only after OK.
bool MostraNuovoGeneratore(Pratica *pratica, QString &descrizione, QString &tipo, bool &riscaldamento, bool &acs,
                           bool &raffrescamento, bool daMenuAlbero, bool interventiMigliorativi)
{
    TNuovoGeneratoreForm form;
    form.fPraticaForm = pratica;
    form.cDescriBreve = descrizione;
    form.cTipoGeneratore = tipo;
    form.lRSC = riscaldamento;
    form.lACS = acs;
    form.lRFC = raffrescamento;
    form.lFromPopUpMenu = daMenuAlbero;
    form.lInterventiMigliorativi = interventiMigliorativi;
    form.lResult = false;
    form.exec();
    descrizione = form.cDescriBreve;
    tipo = form.cTipoGeneratore;
    riscaldamento = form.lRSC;
    acs = form.lACS;
    raffrescamento = form.lRFC;
    return form.lResult;
}

// Both strings are overwritten even after Annulla, when the dialog has not filled them, so they
// mean something only if the result is true.
bool MostraNuovoTrasporto(QString &descrizione, QString &tipo)
{
    TNuovoTrasportoForm form;
    form.lResult = false;
    form.exec();
    descrizione = form.cDescrizione;
    tipo = form.cTipoTrasporto;
    return form.lResult;
}
