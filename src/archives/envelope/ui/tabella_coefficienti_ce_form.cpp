#include "archives/envelope/ui/tabella_coefficienti_ce_form.h"

#include "archives/envelope/ui/griglie_archivio.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/error.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/field_link.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

TTabellaCoefficientiCEForm::TTabellaCoefficientiCEForm(Pratica &pratica, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), fPraticaForm(pratica)
{
    setObjectName(QStringLiteral("TabellaCoefficientiCEForm"));
    setWindowTitle(QStringLiteral("Coefficienti di esposizione/orientamento"));
    resize(340, 360);
    auto *layout = new QVBoxLayout(this);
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
    ButtonCHIUDI = AggiungiPulsanteChiudi(this, layout);
    // The orientation is not for typing: the focus stays on the coefficients.
    connect(cxGridORIENTAMENTO->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &corrente) {
                if (corrente.isValid() && corrente.column() == 0)
                    cxGridORIENTAMENTO->setCurrentIndex(corrente.siblingAtColumn(1));
            });
}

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
    cxGridORIENTAMENTO->setCurrentIndex(cxGridORIENTAMENTO->model()->index(0, 1));
    cxGridORIENTAMENTO->setFocus();
}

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
