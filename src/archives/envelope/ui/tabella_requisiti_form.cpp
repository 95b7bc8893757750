/*
 * Two modal dialogs over the limit tables of the shared archives: a read-only grid of one table,
 * and a small editor for its current row. The opening routine sets the table number and the
 * read-only flag first, because the list looks up its configuration and opens the table when it is
 * first shown. The editor has no table of its own: it binds its boxes to the list's data source,
 * so both work on the same record and the grid shows what is confirmed. Changes are posted or
 * cancelled in the editor's closing step.
 */
#include "archives/envelope/ui/tabella_requisiti_form.h"

#include "archives/envelope/common/posizione_archivio.h"
#include "archives/envelope/ui/griglie_archivio.h"
#include "calc/routines/base/errore_calcolo.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/error.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Limits are reals: shown with the digits they have, Italian decimals.
void TestoNumeriReali(db::Table &t)
{
    // Float fields get a text routine that drops trailing zeros, so a limit of 0.50 shows as 0,5
    // and one of 0.345 keeps its three decimals.
    for (const db::FieldDef &c : t.fieldDefs())
        if (c.type == db::FieldType::Float)
            t.setOnGetText(c.name, TestoNumeroSenzaZeri);
    ImpostaTestoNumeroCampi(t);
}

} // namespace

// Builds the widgets alone. The columns, the heading and the data depend on nTabella, which the
// caller sets after construction, so they wait for FormShow.
TTabellaRequisitiAllCForm::TTabellaRequisitiAllCForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("TabellaRequisitiAllCForm"));
    setWindowTitle(CaptionRequisiti());
    resize(720, 420);
    auto *layout = new QVBoxLayout(this);
    cxLabelTITOLO = new QLabel(this);
    cxLabelTITOLO->setObjectName(QStringLiteral("cxLabelTITOLO"));
    cxLabelTITOLO->setAlignment(Qt::AlignCenter);
    cxLabelTITOLO->setWordWrap(true);
    QFont f = cxLabelTITOLO->font();
    f.setBold(true);
    cxLabelTITOLO->setFont(f);
    layout->addWidget(cxLabelTITOLO);

    wwDataSourceREQUISITI = new ui::DataSource(&DBISAMTableREQUISITI, this);
    cxGridREQUISITI = new ui::DbGrid(this);
    cxGridREQUISITI->setObjectName(QStringLiteral("cxGridREQUISITI"));
    cxGridREQUISITI->setSource(wwDataSourceREQUISITI);
    ImpostaGrigliaArchivio(cxGridREQUISITI);
    cxGridREQUISITI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(cxGridREQUISITI, 1);

    ButtonCHIUDI = AggiungiPulsanteChiudi(this, layout);
    connect(cxGridREQUISITI, &QAbstractItemView::doubleClicked, this, [this] { cxGridREQUISITIDblClick(); });
}

// The table is a member and is destroyed before the child widgets, which go with the QDialog base.
// Detaching the grid here keeps it from reaching a table that no longer exists.
TTabellaRequisitiAllCForm::~TTabellaRequisitiAllCForm() { cxGridREQUISITI->setSource(nullptr); }

void TTabellaRequisitiAllCForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window appears again. Without this guard FormShow would
    // add the columns a second time.
    if (mostrata_)
        return;
    mostrata_ = true;
    FormShow();
}

void TTabellaRequisitiAllCForm::FormShow()
{
    AttaccaGestoriEditor(this);
    TastoPremutoEditor(cxGridREQUISITI);
    RotellaGriglia(cxGridREQUISITI);
    // An unknown number leaves the dialog open but empty: the table stays closed and modificabile_
    // stays false, so a double click does nothing.
    const std::optional<TabellaRequisiti> conf = ConfigurazioneRequisiti(nTabella);
    if (!conf) {
        MostraMessaggioErrore(QStringLiteral("Tabella dei requisiti %1 sconosciuta").arg(nTabella));
        return;
    }
    if (!conf->caption.isEmpty())
        setWindowTitle(conf->caption);
    cxLabelTITOLO->setText(conf->titolo);
    if (conf->contestoAiuto)
        nContestoAiuto = conf->contestoAiuto;
    // Both conditions are needed: the kind of table must allow changes and the archive folder must
    // be writable. The double click tests this flag.
    modificabile_ = conf->modificabile && !lSolaLettura;
    for (const ColonnaRequisiti &c : conf->colonne) {
        ui::Column colonna;
        colonna.field = c.campo;
        colonna.caption = c.caption;
        // A configured width of zero or below means none was given: 0 becomes 120, while 80 stays
        // 80.
        colonna.width = c.larghezza > 0 ? c.larghezza : 120;
        colonna.visible = c.visibile;
        // Cells are not typed in the grid, even on a table that can be changed: values pass
        // through the row editor, which checks the numbers.
        colonna.editable = false;
        cxGridREQUISITI->addColumn(colonna);
    }
    if (lSolaLettura)
        setWindowTitle(windowTitle() + QStringLiteral(" (sola lettura)"));
    try {
        db::Table &t = DBISAMTableREQUISITI;
        ApriTabellaDaArchivio(t, conf->tabella, true, {});
        // The index comes before the range, because the range bounds are values of the indexed
        // field. Equal lower and upper bounds keep the rows of one value.
        if (!conf->indice.isEmpty())
            t.setIndexName(conf->indice);
        if (!conf->intervallo.isEmpty())
            t.setRange(conf->intervallo, conf->intervallo);
        TestoNumeriReali(t);
        t.refresh();
        t.first();
    } catch (const ErroreCalcolo &e) {
        MostraMessaggioErrore(e.messaggio());
        return;
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
        return;
    }
    // Set once the table is open, so a failed opening is not presented as a table without rows.
    cxGridREQUISITI->setEmptyText(QStringLiteral("La tabella %1 degli archivi condivisi non ha righe").arg(conf->tabella));
    if (lSolaLettura)
        MostraMessaggio(TestoArchivioSolaLettura());
}

void TTabellaRequisitiAllCForm::cxGridREQUISITIDblClick()
{
    // The editor works on the current record, so it needs an open table with at least one row.
    if (!modificabile_ || !DBISAMTableREQUISITI.active() || DBISAMTableREQUISITI.isEmpty())
        return;
    ApriTabellaRequisitiAllCMod(*this, nTabella);
}

void TTabellaRequisitiAllCForm::done(int result)
{
    try {
        if (DBISAMTableREQUISITI.active())
            PostaSeInModifica(DBISAMTableREQUISITI);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    }
    QDialog::done(result);
}

// Makes one label and one number box for each field that ModificaRequisiti lists for this table.
// The source stays the list dialog's property and must outlive the editor.
TTabellaRequisitiAllCModForm::TTabellaRequisitiAllCModForm(ui::DataSource *sorgente, int tabella, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), nMyTabella(tabella), sorgente_(sorgente)
{
    setObjectName(QStringLiteral("TabellaRequisitiAllCModForm"));
    setWindowTitle(CaptionModificaRequisiti());
    const CampiModificaRequisiti campi = ModificaRequisiti(tabella);
    auto *layout = new QVBoxLayout(this);
    auto *griglia = new QGridLayout;
    // The field names and the labels are parallel lists, read with the same index, so they must
    // have the same length and order.
    for (int i = 0; i < campi.campi.size(); ++i) {
        auto *etichetta = new QLabel(campi.etichette[i], this);
        auto *valore = new ui::DbLineEdit(this);
        valore->setObjectName(QStringLiteral("cxDBTextEdit") + campi.campi[i]);
        // The row must not be posted when the focus leaves a box: posting is left to Conferma, so
        // that Annulla can still undo the changes to the whole row.
        valore->link().setAutoPost(false);
        valore->setFixedWidth(120);
        valore->setAlignment(Qt::AlignRight);
        ui::NumberRule regola;
        regola.caption = ui::captionWithoutUnit(campi.etichette[i]);
        // Zero is an acceptable limit, a negative number is not.
        regola.nonNegative = true;
        valore->setNumberRule(regola);
        valore->bind(sorgente, campi.campi[i]);
        griglia->addWidget(etichetta, i, 0);
        griglia->addWidget(valore, i, 1);
        etichette << etichetta;
        valori << valore;
    }
    layout->addLayout(griglia);
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    ButtonCONFERMA = new QPushButton(QStringLiteral("Conferma"), this);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"), this);
    ButtonCONFERMA->setObjectName(QStringLiteral("ButtonCONFERMA"));
    ButtonANNULLA->setObjectName(QStringLiteral("ButtonANNULLA"));
    // In a QDialog push buttons are auto-default, so Enter in a box could press one of them. This
    // turns it off for both.
    ButtonCONFERMA->setAutoDefault(false);
    ButtonANNULLA->setAutoDefault(false);
    basso->addWidget(ButtonCONFERMA);
    basso->addWidget(ButtonANNULLA);
    layout->addLayout(basso);
    connect(ButtonCONFERMA, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
}

TTabellaRequisitiAllCModForm::~TTabellaRequisitiAllCModForm()
{
    // The data source lives on in the list dialog, so the boxes are unbound from it before they
    // are destroyed.
    for (ui::DbLineEdit *v : std::as_const(valori))
        v->link().unbind();
}

void TTabellaRequisitiAllCModForm::done(int result)
{
    // Conferma, Annulla, Esc and the window's close button all end here. The first posts the row,
    // the others discard an edit in progress.
    db::Table *t = sorgente_ ? sorgente_->table() : nullptr;
    try {
        if (t && t->active()) {
            if (result == QDialog::Accepted) {
                // The box with the focus may hold text not yet written to the record. It has to be
                // committed before the post, or the last value typed would be missing from it.
                ui::commitFocusedControl();
                PostaSeInModifica(*t);
            } else if (t->editing()) {
                t->cancel();
            }
        }
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
        return;  // the values stay in the editor, not lost
    }
    QDialog::done(result);
}

void ApriTabellaRequisitiAllC(qint16 tabella, QWidget *parent)
{
    TTabellaRequisitiAllCForm f(parent);
    f.nTabella = tabella;
    // The shared archive counts as read-only when its folder cannot be written. Both settings must
    // be in place before exec, since showing the dialog reads them.
    f.lSolaLettura = !CartellaScrivibile(CartellaArchivio(true, {}));
    f.exec();
}

void ApriTabellaRequisitiAllCMod(TTabellaRequisitiAllCForm &elenco, int tabella)
{
    TTabellaRequisitiAllCModForm f(elenco.wwDataSourceREQUISITI, tabella, &elenco);
    AttaccaGestoriEditor(&f);
    f.exec();
}
