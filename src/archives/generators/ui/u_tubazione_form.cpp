/*
 * Edits one pipe run directly on the caller's table row and computes its linear transmittance from
 * it. ApriUTubazione hands over the table, the work folder and the current value, then runs the
 * dialog; the first show copies the row's values and binds the editors. Editors and pickers write
 * to the row, OK posts it and calculates, and cancelling puts the copied values back. Accepting
 * and rejecting both end in done, which unhooks the table and settles nResult, so the caller gets
 * a figure in either case.
 */
#include "archives/generators/ui/u_tubazione_form.h"

#include "archives/envelope/ui/seleziona_strutture_parete_form.h"
#include "archives/generators/trasmittanza_tubazione.h"
#include "archives/generators/ui/scegli_valore_form.h"
#include "calc/engine/plants/servizi_impianto.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/db_line_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The editor has no parent yet: it gets one when the layout holding it is installed in the dialog.
// Its object name is built from the field, such as cxDBTextEditSPESSORE1.
ui::DbLineEdit *CampoTubazione(ui::DataSource *ds, const QString &campo, bool solaLettura = false)
{
    auto *e = new ui::DbLineEdit;
    e->setObjectName(QStringLiteral("cxDBTextEdit") + campo);
    e->bind(ds, campo);
    e->setFixedWidth(110);
    e->setAlignment(Qt::AlignRight);
    if (solaLettura)
        ImpostaSolaLettura(e, true);
    return e;
}

// The ground's conductivity of the project.
double ConduttanzaTerreno(const QString &cartella)
{
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, QStringLiteral("DATI")))
        return 0;
    db::Table dati(db::Database::openFolder(cartella), QStringLiteral("DATI"));
    dati.open();
    return dati.isEmpty() ? 0 : dati.field(QStringLiteral("CONDUTTANZATERRENO")).asDouble();
}

} // namespace

TUTubazioneForm::TUTubazioneForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UTubazioneForm"));
    setWindowTitle(QStringLiteral("Dati tubazione"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral(" Sezione tubazione"), this));
    auto *griglia = new QGridLayout;
    griglia->setContentsMargins(10, 6, 10, 6);
    int r = 0;
    cxDBTextEditDIAMETROESTERNO = CampoTubazione(&ds_, QStringLiteral("DIAMETROESTERNO"));
    griglia->addWidget(new QLabel(QStringLiteral(" Diametro tubazione al netto dell'isolante: ")), r, 0);
    griglia->addWidget(cxDBTextEditDIAMETROESTERNO, r, 1);
    griglia->addWidget(new QLabel(QStringLiteral("mm")), r++, 2);
    const char *const strati[] = {" 1° strato (interno)", " 2° strato", " 3° strato", " 4° strato (esterno)"};
    // Each layer takes three grid rows: title, diameter, conductivity. The index starts at 0 and
    // the fields at 1, so i = 2 edits SPESSORE3 and UISOLANTE3. The label asks for an outer
    // diameter in mm in the SPESSORE fields.
    for (int i = 0; i < 4; ++i) {
        auto *titolo = new QLabel(QString::fromUtf8(strati[i]));
        QFont f = titolo->font();
        f.setBold(true);
        titolo->setFont(f);
        griglia->addWidget(titolo, r++, 0);
        cxDBTextEditSPESSORE[size_t(i)] = CampoTubazione(&ds_, QStringLiteral("SPESSORE%1").arg(i + 1));
        griglia->addWidget(new QLabel(QStringLiteral(" Diametro esterno (mm):")), r, 0);
        griglia->addWidget(cxDBTextEditSPESSORE[size_t(i)], r, 1);
        griglia->addWidget(new QLabel(QStringLiteral("mm")), r++, 2);
        cxDBTextEditUISOLANTE[size_t(i)] = CampoTubazione(&ds_, QStringLiteral("UISOLANTE%1").arg(i + 1));
        cxDBTextEditUISOLANTE[size_t(i)]->addButton();
        connect(cxDBTextEditUISOLANTE[size_t(i)], &ui::DbLineEdit::buttonClicked, this,
                [this, i] { cxDBTextEdit1PropertiesButtonClick(i); });
        griglia->addWidget(new QLabel(QStringLiteral(" Trasmittanza (W/mK):")), r, 0);
        griglia->addWidget(cxDBTextEditUISOLANTE[size_t(i)], r, 1);
        griglia->addWidget(new QLabel(QStringLiteral("W/mK")), r++, 2);
    }
    cxLabelTRASMITTANZAMURO = new QLabel(QStringLiteral(" Trasmittanza struttura in cui è incassata:"));
    cxDBButtonEdit6 = CampoTubazione(&ds_, QStringLiteral("TRASMITTANZAMURO"));
    cxDBButtonEdit6->setObjectName(QStringLiteral("cxDBButtonEdit6"));
    cxDBButtonEdit6->addButton();
    connect(cxDBButtonEdit6, &ui::DbLineEdit::buttonClicked, this, &TUTubazioneForm::cxDBButtonEdit6PropertiesButtonClick);
    cxLabelUNITAMURO = new QLabel(QStringLiteral("W/mK"));
    griglia->addWidget(cxLabelTRASMITTANZAMURO, r, 0);
    griglia->addWidget(cxDBButtonEdit6, r, 1);
    griglia->addWidget(cxLabelUNITAMURO, r++, 2);
    cxDBTextEditDISTANZATUBAZIONI = CampoTubazione(&ds_, QStringLiteral("DISTANZATUBAZIONI"));
    griglia->addWidget(new QLabel(QStringLiteral(" Interasse tra tubazioni (se tubazioni in coppia):")), r, 0);
    griglia->addWidget(cxDBTextEditDISTANZATUBAZIONI, r, 1);
    griglia->addWidget(new QLabel(QStringLiteral("mm")), r++, 2);
    const std::pair<const char *, const char *> letti[] = {
        {"UBICAZIONE", " Ubicazione:"}, {"SPESSOREMURO", " Profondità incasso (mm):"},
        {"TEMPERATURA", " Temperatura (°C):"}, {"FATTOREBTRX", " Fattore btr,x:"}};
    for (const auto &[campo, testo] : letti) {
        griglia->addWidget(new QLabel(QString::fromUtf8(testo)), r, 0);
        griglia->addWidget(CampoTubazione(&ds_, QLatin1String(campo), true), r++, 1);
    }
    layout->addLayout(griglia);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->setContentsMargins(10, 0, 10, 0);
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    ButtonANNULLA->setObjectName(QStringLiteral("ButtonANNULLA"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ButtonOK, &QPushButton::clicked, this, &TUTubazioneForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TUTubazioneForm::ButtonANNULLAClick);
}

// The handler on COLLOCAZIONETUBO captures this, while the table belongs to the caller: left
// attached, it would call into a destroyed dialog. done clears it as well; here it is cleared even
// if the dialog was never closed.
TUTubazioneForm::~TUTubazioneForm()
{
    db::restoreOnExit([&] {
        if (DBISAMTableTUBAZIONI)
            DBISAMTableTUBAZIONI->clearOnChange(QStringLiteral("COLLOCAZIONETUBO"));
    });
}

void TUTubazioneForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show event comes each time the dialog appears; a second FormShow would append another set
    // of values to valoriIniziali_.
    if (!mostrato_) {
        mostrato_ = true;
        FormShow();
    }
}

void TUTubazioneForm::FormShow()
{
    AttaccaGestoriEditor(this);
    db::Table *t = DBISAMTableTUBAZIONI;
    // Without a row valoriIniziali_ stays empty, which ButtonANNULLAClick takes as nothing to put
    // back.
    if (!t || !t->active() || t->isEmpty())
        return;
    // The caller's pending edits are posted before the copy is taken, so they belong to the
    // starting state and a later cancel keeps them.
    PostaSeInModifica(*t);
    for (int i = 0; i < t->fieldCount(); ++i)
        valoriIniziali_ << t->field(i).value();
    ds_.setTable(t);
    t->setOnChange(QStringLiteral("COLLOCAZIONETUBO"), [this](db::Field) { DBISAMTableCOLLOCAZIONETUBOChange(); });
    // The handler waits for a change, so the first state of the wall fields is set by a direct
    // call.
    DBISAMTableCOLLOCAZIONETUBOChange();
}

void TUTubazioneForm::DBISAMTableCOLLOCAZIONETUBOChange()
{
    QString classe;
    ClassificaUbicazioneTubazione(DBISAMTableTUBAZIONI->field(QStringLiteral("UBICAZIONE")).asString(), classe);
    const bool incassata = classe == QLatin1String("I");
    for (QWidget *w : {static_cast<QWidget *>(cxLabelTRASMITTANZAMURO), static_cast<QWidget *>(cxDBButtonEdit6),
                       static_cast<QWidget *>(cxLabelUNITAMURO)})
        w->setEnabled(incassata);
}

// The field receives the reciprocal of the number picked: 2.5 gives 0.4. A text that is no number,
// or a 0, which cannot be divided by, changes nothing. The row is left in edit, for OK to post or
// cancel to drop.
void TUTubazioneForm::cxDBButtonEdit6PropertiesButtonClick()
{
    db::Table *t = DBISAMTableTUBAZIONI;
    const std::optional<double> r = TestoInNumero(ApriSelezionaStrutturaIncasso(cArchivioPath, false));
    if (!t || !r || *r == 0)
        return;
    if (!t->editing())
        t->edit();
    t->field(QStringLiteral("TRASMITTANZAMURO")).setDouble(1 / *r);
}

// The list of kind 19 is opened with the index of the current value: 0.045 gives 1, a value not in
// the list -1. The pick is posted at once, unlike the wall's, so cancelling has to write the old
// value back.
void TUTubazioneForm::cxDBTextEdit1PropertiesButtonClick(int strato)
{
    db::Table *t = DBISAMTableTUBAZIONI;
    if (!t)
        return;
    const db::Field campo = t->field(QStringLiteral("UISOLANTE%1").arg(strato + 1));
    const SceltaValore scelta = ApriScegliValore(IndiceValoreDefault(19, campo.asDouble()), 19, false, campo.asDouble());
    if (!scelta.ok)
        return;  // a cancelled pick leaves the field as it was
    if (!t->editing())
        t->edit();
    campo.setDouble(scelta.valore);
    t->post();
}

// commitControls comes first, to bring text still in an editor into the row; the calculation reads
// the posted row, not the widgets. After an error the dialog stays open with the row already
// posted.
void TUTubazioneForm::ButtonOKClick()
{
    db::Table *t = DBISAMTableTUBAZIONI;
    if (!t || !t->active() || t->isEmpty())
        return;
    ds_.commitControls();
    PostaSeInModifica(*t);
    const EsitoTrasmittanza e = CalcolaTrasmittanzaTubazione(LeggiDatiTubazione(*t, ConduttanzaTerreno(cArchivioPath)));
    if (e.errore) {
        MostraMessaggio(MessaggioTrasmittanzaTubazione(e));
        return;
    }
    // A result that is missing or not above 0 leaves nResult at -1, and done replaces that with
    // the value passed in.
    if (e.valore && e.u > 0)
        nResult = e.u;
    accept();
}

void TUTubazioneForm::ButtonANNULLAClick()
{
    db::Table *t = DBISAMTableTUBAZIONI;
    if (t && t->active() && !t->isEmpty() && !valoriIniziali_.isEmpty()) {
        // Unposted edits are dropped first, so that the comparison below sees the stored values.
        if (t->editing())
            t->cancel();
        // What this dialog posted (a failed OK, a picked conductivity) goes too.
        bool diverso = false;
        for (int i = 0; i < t->fieldCount() && !diverso; ++i)
            diverso = t->field(i).value() != valoriIniziali_[i];
        if (diverso) {
            t->edit();
            for (int i = 0; i < t->fieldCount(); ++i)
                if (t->field(i).value() != valoriIniziali_[i])
                    t->field(i).setValue(valoriIniziali_[i]);
            t->post();
        }
    }
    // The base version is named because the override of reject calls this method: a plain reject
    // would recurse without end.
    QDialog::reject();
}

void TUTubazioneForm::reject() { ButtonANNULLAClick(); }

// The caller's table is released before the dialog goes. A negative nResult means that no new
// value was found: with 0.25 passed in, a cancel returns 0.25.
void TUTubazioneForm::done(int r)
{
    if (DBISAMTableTUBAZIONI)
        DBISAMTableTUBAZIONI->clearOnChange(QStringLiteral("COLLOCAZIONETUBO"));
    ds_.setTable(nullptr);
    if (nResult < 0)
        nResult = nUTubo;
    QDialog::done(r);
}

double ApriUTubazione(db::Table &tubazioni, const QString &cartellaLavoro, double uAttuale)
{
    TUTubazioneForm f;
    f.DBISAMTableTUBAZIONI = &tubazioni;
    f.cArchivioPath = cartellaLavoro;
    f.nUTubo = uAttuale;
    f.exec();
    return f.nResult;
}
