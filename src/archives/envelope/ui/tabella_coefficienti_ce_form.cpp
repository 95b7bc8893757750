/*
 * Edits in place the VALORE column of the project's own ORIENTAMENTO table, which the dialog
 * borrows and does not open itself. The first showEvent connects the table to the grid, then asks
 * MotivoCoefficientiEsposizioneNonUsati whether the coefficients count at the project's
 * application date; a non-empty answer is displayed and disables the grid. Whichever way the
 * dialog ends, done writes the pending cell and posts the row before closing.
 */
#include "archives/envelope/ui/tabella_coefficienti_ce_form.h"

#include "archives/envelope/ui/griglie_archivio.h"
#include "calc/routines/base/determina_regime_legislativo.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/field_link.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TTabellaCoefficientiCEForm::TTabellaCoefficientiCEForm(Pratica &pratica, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), fPraticaForm(pratica)
{
    setObjectName(QStringLiteral("TabellaCoefficientiCEForm"));
    setWindowTitle(QStringLiteral("Coefficienti di esposizione/orientamento"));
    resize(340, 360);
    auto *layout = new QVBoxLayout(this);
    // The source starts without a table: showEvent gives it the project's one after checking that
    // it is open.
    dsORIENTAMENTO = new ui::DataSource(nullptr, this);
    cxGridORIENTAMENTO = new ui::DbGrid(this);
    cxGridORIENTAMENTO->setObjectName(QStringLiteral("cxGridORIENTAMENTO"));
    ui::Column orientamento;
    orientamento.field = QStringLiteral("ORIENTAMENTO");
    orientamento.caption = QStringLiteral("Orientamento");
    orientamento.width = 180;
    orientamento.editable = false;
    cxGridORIENTAMENTO->addColumn(orientamento);
    ui::Column valore;
    valore.field = QStringLiteral("VALORE");
    valore.width = 100;
    valore.nonNegative = true;
    cxGridORIENTAMENTO->addColumn(valore);
    cxGridORIENTAMENTO->setItemDelegate(new DelegatoGrigliaRegistra(cxGridORIENTAMENTO));
    ImpostaGrigliaArchivio(cxGridORIENTAMENTO);
    layout->addWidget(cxGridORIENTAMENTO, 1);
    LabelREGIME = new QLabel(this);
    LabelREGIME->setObjectName(QStringLiteral("LabelREGIME"));
    LabelREGIME->setWordWrap(true);
    LabelREGIME->hide();
    layout->addWidget(LabelREGIME);
    ButtonCHIUDI = AggiungiPulsanteChiudi(this, layout);
    // The orientation is not for typing: the focus stays on the coefficients.
    connect(cxGridORIENTAMENTO->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &corrente) {
                // Landing on column 0 moves the cursor to VALORE in the same row. That raises the
                // signal a second time, now with column 1, so the test fails and the chain stops.
                if (corrente.isValid() && corrente.column() == 0)
                    cxGridORIENTAMENTO->setCurrentIndex(corrente.siblingAtColumn(1));
            });
}

// The source was created before the grid and Qt deletes children in that order, so the grid is
// detached while both still exist.
TTabellaCoefficientiCEForm::~TTabellaCoefficientiCEForm() { cxGridORIENTAMENTO->setSource(nullptr); }

void TTabellaCoefficientiCEForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mostrata_)
        return;
    mostrata_ = true;
    db::Table &t = fPraticaForm.DBISAMTableORIENTAMENTO;
    if (!t.active()) {
        MostraMessaggioErrore(QStringLiteral("La tabella ORIENTAMENTO della pratica non è aperta"));
        return;
    }
    t.setOnGetText(QStringLiteral("VALORE"), TestoNumeroCampo);
    t.first();
    dsORIENTAMENTO->setTable(&t);
    cxGridORIENTAMENTO->setSource(dsORIENTAMENTO);
    AttaccaGestoriEditor(this);
    TastoPremutoEditor(cxGridORIENTAMENTO);
    RotellaGriglia(cxGridORIENTAMENTO);
    // Column 1 is VALORE, so typing can start at once on the first orientation.
    cxGridORIENTAMENTO->setCurrentIndex(cxGridORIENTAMENTO->model()->index(0, 1));
    cxGridORIENTAMENTO->setFocus();
    const QString motivo = MotivoCoefficientiEsposizioneNonUsati(fPraticaForm.DBISAMTableDATI);
    LabelREGIME->setText(motivo);
    LabelREGIME->setVisible(!motivo.isEmpty());
    // A disabled grid cannot keep the focus given to it just above, so it passes to the close
    // button.
    cxGridORIENTAMENTO->setEnabled(motivo.isEmpty());
    if (!motivo.isEmpty())
        ButtonCHIUDI->setFocus();
}

QString MotivoCoefficientiEsposizioneNonUsati(db::Table &dati)
{
    // A closed or empty DATI table gives an invalid date, which counts as "not used" and is worded
    // "non indicata" in the message.
    const QDate data = dati.active() && !dati.isEmpty() ? dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() : QDate();
    QString regione;
    // The regime is asked for only with a valid date. Result 192 returns an empty text, which the
    // caller takes as "used"; with any other, a date of 15 March 2010 appears in the message as
    // 15/03/2010.
    if (data.isValid() && DeterminaRegimeLegislativo(dati, regione, data) == 192)
        return {};
    return QStringLiteral("Coefficienti non usati dal calcolo: maggiorano le dispersioni di progetto solo nel regime "
                          "del D.Lgs. 192/2005 (data di applicazione dall'8/10/2005 al 1/2/2007). Con la data di "
                          "applicazione della pratica (%1) le dispersioni seguono la UNI/TS 11300-1, che non prevede "
                          "coefficienti di esposizione.")
        .arg(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("non indicata"));
}

// Both accept and reject pass through here. The open cell goes first, because its text must reach
// the record before the record is posted. A database error is reported and does not keep the
// dialog open.
void TTabellaCoefficientiCEForm::done(int result)
{
    try {
        ChiudiCella(cxGridORIENTAMENTO);
        PostaSeInModifica(fPraticaForm.DBISAMTableORIENTAMENTO);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    }
    QDialog::done(result);
}

void ApriTabellaCoefficientiCE(Pratica &pratica, QWidget *parent)
{
    TTabellaCoefficientiCEForm f(pratica, parent);
    f.exec();
}
