/*
 * Lets the user choose a thermal bridge, fill in its variables and length, and confirm or drop it.
 * ApriWizardPT sets the inputs and runs the dialog; the first show leads to FormShow, which
 * attaches the tables, and for a new bridge on to ScegliPonte. With an editor the data stay in a
 * scratch table until OK writes them to the editor. Without one the project's ELEMENTI record is
 * edited directly, and elementoNuovo_ remembers the appended element so that cancelling can delete
 * it.
 */
#include "archives/envelope/ui/wizard_pt_form.h"

#include "archives/envelope/ui/tabella_ponti_termici_form.h"
#include "archives/envelope/structures/wizard_ponte_termico.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "calc/routines/thermal_bridges/valuta_formula_ponte_termico.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/view_img_form.h"
#include "platform/db/error.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_image.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_link.h"
#include "project/items/eliminazioni.h"
#include "project/document/pratica.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kPromptWizard = QStringLiteral(" Premere il pulsante per selezionare il ponte termico");

// Shared by the change handlers and by the direct evaluation in PulsanteVariabile, so both
// evaluate the formula in the same context.
AmbitoFormulaPonte AmbitoWizard()
{
    AmbitoFormulaPonte a;
    a.origine = OrigineTabellaPonte::Wizard;
    return a;
}

} // namespace

TWizardPTForm::TWizardPTForm(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WizardPTForm"));
    setWindowTitle(QStringLiteral("Wizard Ponti Termici"));
    resize(820, 600);
    // Both sources start without a table. The controls bind to them by field name here, and
    // FormShow decides which tables they show.
    DataSourcePONTITERMICI = new ui::DataSource(nullptr, this);
    DataSourceELEMENTI = new ui::DataSource(nullptr, this);

    auto *layout = new QVBoxLayout(this);
    auto *scelta = new QGridLayout;
    cxButtonEditDESCRIZIONE = new QLineEdit(this);
    cxButtonEditDESCRIZIONE->setObjectName(QStringLiteral("cxButtonEditDESCRIZIONE"));
    cxButtonEditDESCRIZIONE->setReadOnly(true);
    cxButtonEditDESCRIZIONE->setText(kPromptWizard);
    PulsanteDESCRIZIONE = cxButtonEditDESCRIZIONE->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                                             QLineEdit::TrailingPosition);
    PulsanteDESCRIZIONE->setToolTip(QStringLiteral("Seleziona il ponte termico dall'abaco"));
    // A double click on the text opens the picker too; see eventFilter.
    cxButtonEditDESCRIZIONE->installEventFilter(this);
    cxTextEditCODICE = new QLineEdit(this);
    cxTextEditCODICE->setObjectName(QStringLiteral("cxTextEditCODICE"));
    // Not just for display: an empty code means that no bridge is chosen, and FormShow and reject
    // test it.
    cxTextEditCODICE->setEnabled(false);
    cxTextEditCODICE->setMaximumWidth(120);
    scelta->addWidget(new QLabel(QStringLiteral(" Ponte termico:"), this), 0, 0);
    scelta->addWidget(cxButtonEditDESCRIZIONE, 0, 1);
    scelta->addWidget(cxTextEditCODICE, 0, 2);
    scelta->setColumnStretch(1, 1);
    layout->addLayout(scelta);

    auto *corpo = new QHBoxLayout;
    cxGroupBoxIMMAGINE = new QGroupBox(this);
    cxGroupBoxIMMAGINE->setObjectName(QStringLiteral("cxGroupBoxIMMAGINE"));
    cxDBImagePT = new ui::DbImage(cxGroupBoxIMMAGINE);
    cxDBImagePT->setObjectName(QStringLiteral("cxDBImagePT"));
    cxDBImagePT->setFit(true);
    cxDBImagePT->setAlignment(Qt::AlignCenter);
    cxDBImagePT->setMinimumSize(300, 300);
    cxDBImagePT->bind(DataSourcePONTITERMICI, QStringLiteral("DISEGNO"));
    cxDBImagePT->installEventFilter(this);
    (new QVBoxLayout(cxGroupBoxIMMAGINE))->addWidget(cxDBImagePT);
    corpo->addWidget(cxGroupBoxIMMAGINE, 1);

    PanelDATIPT = new QWidget(this);
    PanelDATIPT->setObjectName(QStringLiteral("PanelDATIPT"));
    auto *dati = new QGridLayout(PanelDATIPT);
    // Makes an edit bound to a field of the bridge's row. The row comes from the scratch table or
    // from ELEMENTI, so both need the field names used here. Read-only edits are also kept out of
    // the focus order.
    const auto campo = [this](const QString &nome, bool solaLettura) {
        auto *e = new ui::DbLineEdit(PanelDATIPT);
        e->setObjectName(QStringLiteral("cxDBTextEdit") + nome);
        e->bind(DataSourceELEMENTI, nome);
        if (solaLettura) {
            ImpostaSolaLettura(e, true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    };
    // Running grid row: the last widget placed on a row advances it.
    int r = 0;
    dati->addWidget(new QLabel(QStringLiteral(" Descrizione estesa:"), PanelDATIPT), r++, 0, 1, 4);
    cxMemoDESCRIZIONEESTESA = new QPlainTextEdit(PanelDATIPT);
    cxMemoDESCRIZIONEESTESA->setObjectName(QStringLiteral("cxMemoDESCRIZIONEESTESA"));
    cxMemoDESCRIZIONEESTESA->setEnabled(false);
    cxMemoDESCRIZIONEESTESA->setFixedHeight(80);
    dati->addWidget(cxMemoDESCRIZIONEESTESA, r++, 0, 1, 4);
    dati->addWidget(new QLabel(QStringLiteral(" Formula descrizione:"), PanelDATIPT), r++, 0, 1, 4);
    cxDBTextEditFORMULAPTDESC = campo(QStringLiteral("FORMULAPTDESC"), true);
    dati->addWidget(cxDBTextEditFORMULAPTDESC, r++, 0, 1, 4);
    // The index starts at 0 but the field names at 1: i = 0 binds DESCPTVAR1, FORMULAPTVAR1 and
    // UMPTVAR1.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        cxDBTextEditDESCVAR[size_t(i)] = campo(QStringLiteral("DESCPTVAR") + n, true);
        cxDBButtonEditVAR[size_t(i)] = campo(QStringLiteral("FORMULAPTVAR") + n, false);
        // Replaces the name given by campo, so the first edit is cxDBButtonEditVAR1 and not
        // cxDBTextEditFORMULAPTVAR1.
        cxDBButtonEditVAR[size_t(i)]->setObjectName(QStringLiteral("cxDBButtonEditVAR") + n);
        cxDBButtonEditVAR[size_t(i)]->setFixedWidth(110);
        cxDBButtonEditVAR[size_t(i)]->setAlignment(Qt::AlignRight);
        cxDBButtonEditVAR[size_t(i)]->addButton({}, QStringLiteral("Preleva il valore da un componente"));
        ui::NumberRule regola;
        regola.caption = QStringLiteral("Variabile ") + n;
        // A variable may be negative; the length further down keeps the rule's default.
        regola.nonNegative = false;
        cxDBButtonEditVAR[size_t(i)]->setNumberRule(regola);
        // The button passes the number from 1 to 3, as in the field names, not the array index.
        connect(cxDBButtonEditVAR[size_t(i)], &ui::DbLineEdit::buttonClicked, this,
                [this, i] { Esegui([this, i] { PulsanteVariabile(i + 1); }); });
        cxDBTextEditUMVAR[size_t(i)] = campo(QStringLiteral("UMPTVAR") + n, true);
        cxDBTextEditUMVAR[size_t(i)]->setFixedWidth(70);
        dati->addWidget(cxDBTextEditDESCVAR[size_t(i)], r, 0, 1, 2);
        dati->addWidget(cxDBButtonEditVAR[size_t(i)], r, 2);
        dati->addWidget(cxDBTextEditUMVAR[size_t(i)], r++, 3);
    }
    cxDBTextEditTRASMITTANZALINEICA = campo(QStringLiteral("TRASMITTANZALINEICA"), true);
    // The transmittance is a result of the formula, so it cannot be typed.
    cxDBTextEditTRASMITTANZALINEICA->setEnabled(false);
    cxDBTextEditLUNGHEZZAPONTE = campo(QStringLiteral("LUNGHEZZAPONTE"), false);
    ui::NumberRule lunghezza;
    lunghezza.caption = QStringLiteral("Lunghezza ponte termico");
    cxDBTextEditLUNGHEZZAPONTE->setNumberRule(lunghezza);
    for (ui::DbLineEdit *e : {cxDBTextEditTRASMITTANZALINEICA, cxDBTextEditLUNGHEZZAPONTE}) {
        e->setFixedWidth(110);
        e->setAlignment(Qt::AlignRight);
    }
    dati->addWidget(new QLabel(QStringLiteral(" Trasmittanza lineica: "), PanelDATIPT), r, 0);
    dati->addWidget(new QLabel(QStringLiteral("Ψ"), PanelDATIPT), r, 1, Qt::AlignRight);
    dati->addWidget(cxDBTextEditTRASMITTANZALINEICA, r, 2);
    dati->addWidget(new QLabel(QStringLiteral("W/m K"), PanelDATIPT), r++, 3);
    dati->addWidget(new QLabel(QStringLiteral(" Lunghezza ponte termico: "), PanelDATIPT), r, 0);
    dati->addWidget(new QLabel(QStringLiteral("l"), PanelDATIPT), r, 1, Qt::AlignRight);
    dati->addWidget(cxDBTextEditLUNGHEZZAPONTE, r, 2);
    dati->addWidget(new QLabel(QStringLiteral("m"), PanelDATIPT), r++, 3);
    // By now r is the first empty row; it takes the spare height and keeps the fields together at
    // the top.
    dati->setRowStretch(r, 1);
    dati->setColumnStretch(0, 1);
    PanelDATIPT->setFixedWidth(420);
    corpo->addWidget(PanelDATIPT);
    layout->addLayout(corpo, 1);

    auto *basso = new QHBoxLayout;
    basso->addStretch();
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonANNULLA->setObjectName(QStringLiteral("ButtonANNULLA"));
    for (QPushButton *b : {ButtonOK, ButtonANNULLA}) {
        // Without this, Enter in a field could press one of the buttons and close the dialog.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        basso->addWidget(b);
    }
    layout->addLayout(basso);
    connect(PulsanteDESCRIZIONE, &QAction::triggered, this, [this] { Esegui([this] { ScegliPonte(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Esegui([this] { ButtonOKClick(); }); });
    connect(ButtonANNULLA, &QPushButton::clicked, this, [this] { reject(); });
}

// The sources are child objects, destroyed by the base class after this form's own members.
// Detaching them here keeps them from pointing at a scratch table that has already gone.
TWizardPTForm::~TWizardPTForm()
{
    db::restoreOnExit([&] {
        DataSourceELEMENTI->setTable(nullptr);
        DataSourcePONTITERMICI->setTable(nullptr);
    });
}

void TWizardPTForm::Esegui(const std::function<void()> &azione) { EseguiMostrandoErrori(azione); }

// The row being filled in. It needs the scratch table made by FormShow when there is an editor,
// and a project when there is none.
db::Table &TWizardPTForm::RigaPonte()
{
    return Editore() ? wizardPT_->tabella() : fPraticaForm->DBISAMTableELEMENTI;
}

void TWizardPTForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog gets a show event each time it reappears, but the set-up must run once. The flag is
    // set before FormShow so that a show event during it cannot start it again.
    if (mostrata_)
        return;
    mostrata_ = true;
    Esegui([this] { FormShow(); });
}

// Attaches or removes the handlers that evaluate the formula when a variable changes. They are
// removed while code fills the row, otherwise each write would evaluate a formula with only part
// of its data. Does nothing without an editor, so the project's table keeps the handlers it has.
void TWizardPTForm::CollegaFormula(bool attacca)
{
    if (!Editore() || !wizardPT_)
        return;
    db::Table &riga = wizardPT_->tabella();
    if (attacca)
        CollegaValutaFormulaPonteTermico(riga, AmbitoWizard());
    else
        for (int n = 1; n <= 3; ++n)
            riga.clearOnChange(QStringLiteral("FORMULAPTVAR") + QString::number(n));
}

void TWizardPTForm::FormShow()
{
    AttaccaGestoriEditor(this);
    if (Editore()) {
        ApriTabellaArchivio(DBISAMTablePONTITERMICISYS, QStringLiteral("PONTITERMICI"));
        // The sources receive the scratch table only once it is built and its handlers are
        // attached.
        wizardPT_ = std::make_unique<TabellaLavoro>(kTabellaWizardPT, CampiWizardPT());
        ImpostaTestoNumeroCampi(wizardPT_->tabella());
        CollegaFormula(true);
        DataSourcePONTITERMICI->setTable(&DBISAMTablePONTITERMICISYS);
        DataSourceELEMENTI->setTable(&wizardPT_->tabella());
    } else if (fPraticaForm) {
        DataSourcePONTITERMICI->setTable(&fPraticaForm->DBISAMTablePONTITERMICI);
        DataSourceELEMENTI->setTable(&fPraticaForm->DBISAMTableELEMENTI);
    } else {
        // With neither an editor nor a project there is nothing to bind.
        return;
    }

    if (lModifica) {
        // An existing bridge can have its values changed but cannot be swapped for another.
        PulsanteDESCRIZIONE->setVisible(false);
        if (Editore()) {
            db::Table *altre = fEditor->altreStrutture;
            // The row is reloaded from the editor only for an unheated zone with a current record
            // in the other structures; in other cases the panels stay hidden.
            if (fEditor->zonaNonRiscaldata && altre && altre->active() && !altre->isEmpty()) {
                const QString codice = altre->field(QStringLiteral("CODICE")).asString();
                // The locate also moves the archive to that bridge, whose data the copy reads and
                // whose drawing the image shows.
                if (DBISAMTablePONTITERMICISYS.locate(QStringLiteral("CODICE"), codice)) {
                    CollegaFormula(false);
                    RigaWizardPTDaEditore(wizardPT_->tabella(), *altre, DBISAMTablePONTITERMICISYS);
                    CollegaFormula(true);
                    MostraPonte(DBISAMTablePONTITERMICISYS, codice);
                }
            }
        } else {
            db::Table &elementi = fPraticaForm->DBISAMTableELEMENTI;
            db::Table &ponti = fPraticaForm->DBISAMTablePONTITERMICI;
            const QString codice = elementi.active() && !elementi.isEmpty()
                                       ? elementi.field(QStringLiteral("CODICESTRUTTURA")).asString()
                                       : QString();
            // Moving the project's bridge table also brings up the right drawing, since the image
            // is bound to it.
            if (!codice.isEmpty() && ponti.active() && ponti.locate(QStringLiteral("CODICE"), codice))
                MostraPonte(ponti, codice);
        }
    }
    // Without a bridge the drawing and the data stay hidden; MostraPonte shows them after a
    // choice.
    const bool scelto = !cxTextEditCODICE->text().isEmpty();
    cxGroupBoxIMMAGINE->setVisible(scelto);
    PanelDATIPT->setVisible(scelto);
    // Waits for the event loop, so the wizard is on screen before the picker opens over it.
    // ScegliPonte gives up if the window has been closed in the meantime.
    if (!lModifica)
        QTimer::singleShot(0, this, [this] { Esegui([this] { ScegliPonte(); }); });
}

void TWizardPTForm::MostraPonte(db::Table &ponte, const QString &codice)
{
    cxButtonEditDESCRIZIONE->setText(ponte.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
    // A long description is then shown from its beginning.
    cxButtonEditDESCRIZIONE->setCursorPosition(0);
    cxMemoDESCRIZIONEESTESA->setPlainText(ponte.field(QStringLiteral("DESCRIZIONEESTESA")).asString());
    cxTextEditCODICE->setText(codice);
    cxGroupBoxIMMAGINE->setVisible(true);
    PanelDATIPT->setVisible(true);
    // Comes after the row is in place, because the row decides which variables are enabled.
    AbilitaVariabili();
}

void TWizardPTForm::AbilitaVariabili()
{
    db::Table &riga = RigaPonte();
    // A row still being appended counts even when the table has no posted records yet.
    const bool righe = riga.active() && (riga.editing() || !riga.isEmpty());
    for (int i = 0; i < 3; ++i) {
        // Only the variables the bridge uses can be edited: with just the first in use, the second
        // and third rows are greyed out.
        const bool usata = righe && VariabilePonteUsata(riga, i + 1);
        cxDBButtonEditVAR[size_t(i)]->setEnabled(usata);
        cxDBTextEditDESCVAR[size_t(i)]->setEnabled(usata);
        cxDBTextEditUMVAR[size_t(i)]->setEnabled(usata);
    }
}

void TWizardPTForm::ScegliPonte()
{
    if (lModifica || !isVisible())
        return;
    // A value still being typed reaches the table before another bridge replaces the row.
    ui::commitFocusedControl();
    if (Editore()) {
        const QString codice = ApriTabellaPontiTermici(fPraticaForm, false, true, true, fEditor, false, this);
        // An empty code means the picker was closed without a choice; the present bridge then
        // stays as it is.
        if (codice.isEmpty() || !DBISAMTablePONTITERMICISYS.locate(QStringLiteral("CODICE"), codice))
            return;
        // The handlers are off while the new row is filled from the archive.
        CollegaFormula(false);
        NuovaRigaWizardPT(wizardPT_->tabella(), DBISAMTablePONTITERMICISYS);
        CollegaFormula(true);
        MostraPonte(DBISAMTablePONTITERMICISYS, codice);
        return;
    }
    if (!fPraticaForm)
        return;
    // Pending changes are posted first, because the picker appends the new element to this same
    // table.
    PostaSeInModifica(fPraticaForm->DBISAMTableELEMENTI);
    const QString codice = ApriTabellaPontiTermici(fPraticaForm, false, true, true, nullptr, false, this);
    if (codice.isEmpty())
        return;
    db::Table &elementi = fPraticaForm->DBISAMTableELEMENTI;
    elementi.refresh();
    // The picker returns only the code, so the appended element is taken to be the last record;
    // the refresh makes it visible here.
    elementi.last();
    const qint64 nuovo = elementi.isEmpty() ? 0 : elementi.field(QStringLiteral("IDUNICO")).asInteger();
    // a bridge chosen again replaces the one this wizard appended before
    if (elementoNuovo_ > 0 && elementoNuovo_ != nuovo) {
        // If the first choice appended element 41 and the second 42, 41 is deleted. The table is
        // then refreshed and put back on 42, as the deletion may have moved the cursor.
        EliminaElementiSelezionati(*fPraticaForm, {elementoNuovo_}, false);
        elementi.refresh();
        elementi.locate(QStringLiteral("IDUNICO"), nuovo);
    }
    // From here on reject knows which element to take away.
    elementoNuovo_ = nuovo;
    fPraticaForm->DBISAMTablePONTITERMICI.refresh();
    if (fPraticaForm->DBISAMTablePONTITERMICI.locate(QStringLiteral("CODICE"), codice))
        MostraPonte(fPraticaForm->DBISAMTablePONTITERMICI, codice);
}

void TWizardPTForm::PulsanteVariabile(int n)
{
    // n runs from 1 to 3. Without a callback, or with a variable the bridge does not use, the
    // button has no effect.
    if (!AggiornaVariabile || !cxDBButtonEditVAR[size_t(n - 1)]->isEnabled())
        return;
    ui::commitFocusedControl();
    const QString variabile = QString::number(n);
    if (!Editore()) {
        AggiornaVariabile(fPraticaForm->DBISAMTableELEMENTI, variabile);
        return;
    }
    db::Table &riga = wizardPT_->tabella();
    // The callback may write the field without setting off an evaluation; the formula is evaluated
    // once, explicitly, when it returns.
    CollegaFormula(false);
    // The destructor attaches the handlers again even if the callback or the evaluation throws;
    // otherwise later typing would no longer update the transmittance.
    struct Ricollega {
        TWizardPTForm *f;
        ~Ricollega() { db::restoreOnExit([&] { f->CollegaFormula(true); }); }
    } ricollega{this};
    AggiornaVariabile(riga, variabile);
    ValutaFormulaPonteTermico(riga.field(QStringLiteral("FORMULAPTVAR") + variabile), AmbitoWizard());
}

void TWizardPTForm::ButtonOKClick()
{
    ui::commitFocusedControl();
    db::Table &riga = RigaPonte();
    // With no open table there is nothing to confirm, so OK acts as a cancel.
    if (!riga.active()) {
        reject();
        return;
    }
    const bool righe = riga.editing() || !riga.isEmpty();
    // Only a transmittance of exactly zero is turned away, with the dialog left open: 0.0 brings
    // the message, while -0.05 is accepted.
    if (!righe || riga.field(QStringLiteral("TRASMITTANZALINEICA")).asDouble() == 0.0) {
        MostraMessaggio(kTestoPsiZero);
        return;
    }
    if (Editore())
        ScriviPonteWizardInEditore(riga, cxTextEditCODICE->text(), cxButtonEditDESCRIZIONE->text(), *fEditor, lModifica);
    else
        PostaSeInModifica(riga);
    cResult = QStringLiteral("VERO");
    // The element is confirmed and no longer belongs to the wizard, so reject must not find an id
    // to delete.
    elementoNuovo_ = 0;
    accept();
}

void TWizardPTForm::ButtonANNULLAClick() { reject(); }

// Escape and the window's close button come here as well as Annulla, so the clean-up sits in this
// override and not in a button handler.
void TWizardPTForm::reject()
{
    Esegui([this] {
        ui::commitFocusedControl();
        // the element the archive appended for a new bridge goes again
        if (!Editore() && fPraticaForm && !lModifica && !cxTextEditCODICE->text().isEmpty() && elementoNuovo_ > 0) {
            // The row is taken out of edit mode before its element is deleted. Both tables are
            // refreshed afterwards, so the project no longer shows the dropped bridge.
            PostaSeInModifica(fPraticaForm->DBISAMTableELEMENTI);
            EliminaElementiSelezionati(*fPraticaForm, {elementoNuovo_}, false);
            elementoNuovo_ = 0;
            fPraticaForm->DBISAMTableELEMENTI.refresh();
            fPraticaForm->DBISAMTablePONTITERMICI.refresh();
        }
    });
    // Outside Esegui, so the dialog closes even when the clean-up has reported an error.
    QDialog::reject();
}

bool TWizardPTForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (oggetto == cxButtonEditDESCRIZIONE) {
            if (!lModifica)
                Esegui([this] { ScegliPonte(); });
            // The double click is consumed even when changing the bridge is not allowed, so the
            // edit does not select a word.
            return true;
        }
        if (oggetto == cxDBImagePT) {
            // A bridge without a drawing has nothing to enlarge.
            if (!cxDBImagePT->image().isNull())
                MostraImmagine(cxDBImagePT->image());
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

QString ApriWizardPT(Pratica *pratica, const EditorPontiTermici *editor, bool modifica,
                     std::function<void(db::Table &, const QString &)> aggiornaVariabile, QWidget *parent)
{
    TWizardPTForm f(parent);
    // The inputs must be in place before exec, because FormShow reads them at the first show. The
    // pointers are only borrowed, and exec does not return until the dialog is closed.
    f.fPraticaForm = pratica;
    f.fEditor = editor;
    f.lModifica = modifica;
    f.AggiornaVariabile = std::move(aggiornaVariabile);
    f.exec();
    // Only ButtonOKClick sets it to VERO, which is how the caller tells a confirmed bridge from a
    // cancelled one.
    return f.cResult;
}
