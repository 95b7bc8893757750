/*
 * Shows an archive table of illuminance values in a read-only grid and returns the value of the
 * chosen row as a whole number. The constructor opens the table and explains in a label when that
 * fails or when there are no rows. OK and a double click share one handler, which accepts only a
 * row with a value above zero. The opening function turns every other outcome into 0, so its
 * caller can read 0 as no choice.
 */
#include "shell/dialogs/illuminamento_mantenuto_form.h"

#include "archives/envelope/common/posizione_archivio.h"
#include "calc/routines/base/errore_calcolo.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "shell/project_window/pages/moduli_pagina.h"
#include "shell/dialogs/righe_dialogo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTabellaValori = QStringLiteral("VALORI-12464");

} // namespace

TTabellaIlluminamentoMantenutoForm::TTabellaIlluminamentoMantenutoForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TabellaIlluminamentoMantenutoForm"));
    setWindowTitle(QStringLiteral("Valori livello illuminamento mantenuto medio"));
    auto *layout = new QVBoxLayout(this);
    cxGridVALORI = new ui::DbGrid;
    cxGridVALORI->setObjectName(QStringLiteral("cxGridVALORI"));
    cxGridVALORI->setMinimumSize(640, 360);
    cxGridVALORI->verticalHeader()->hide();
    cxGridVALORI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LabelVUOTA = new QLabel;
    LabelVUOTA->setWordWrap(true);
    LabelVUOTA->hide();
    layout->addWidget(cxGridVALORI, 1);
    layout->addWidget(LabelVUOTA);
    const QList<QPushButton *> pulsanti = dialogo::pulsanti(layout, {QStringLiteral("OK"), QStringLiteral("Annulla")});
    ButtonOK = pulsanti[0];
    ButtonANNULLA = pulsanti[1];
    connect(ButtonOK, &QPushButton::clicked, this, &TTabellaIlluminamentoMantenutoForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
    // A double click passes the same check as OK, so a row without a positive value shows the
    // message instead of closing the dialog.
    connect(cxGridVALORI, &QAbstractItemView::doubleClicked, this, &TTabellaIlluminamentoMantenutoForm::ButtonOKClick);

    // A failure to open the table does not stop the dialog: the text of the error goes into the
    // label and the grid stays without a source. The buttons are already connected, so Annulla
    // works and OK finds no value to accept.
    try {
        ApriTabellaDaArchivio(DBISAMTableVALORI, kTabellaValori, true, {});
    } catch (const ErroreCalcolo &e) {
        LabelVUOTA->setText(e.messaggio());
        LabelVUOTA->show();
        return;
    }
    ImpostaTestoNumeroCampi(DBISAMTableVALORI);
    ds_ = new ui::DataSource(&DBISAMTableVALORI, this);
    cxGridVALORI->setSource(ds_);
    cxGridVALORI->addColumn(moduli::colonnaSolaLettura(QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione"), 420));
    cxGridVALORI->addColumn(moduli::colonnaSolaLettura(QStringLiteral("VALORE"), QStringLiteral("Valore"), 80));
    cxGridVALORI->addColumn(moduli::colonnaSolaLettura(QStringLiteral("RANGE"), QStringLiteral("Range"), 100));
    // Looked up once for all the cells; it is negative when the table has no TIPO column, and then
    // no row is styled as a heading.
    const int tipo = DBISAMTableVALORI.fieldIndex(QStringLiteral("TIPO"));
    cxGridVALORI->gridModel()->setCellStyle([this, tipo](int riga, int, ui::CellStyle &stile) {
        // Compared as trimmed text, so a number 1 and a padded "1 " both mark a heading. The row
        // is the one being drawn, not the current record.
        if (tipo < 0 || DBISAMTableVALORI.valueAt(riga, tipo).toString().trimmed() != QLatin1String("1"))
            return;
        stile.bold = true;
        stile.background = ColoreSolaLettura();
    });
    RotellaGrigliaDB(cxGridVALORI);
    if (DBISAMTableVALORI.isEmpty()) {
        // UNI EN 12464 cannot ship: the certifier fills the table in the shared archives
        LabelVUOTA->setText(QStringLiteral("La tabella \"%1\" degli archivi condivisi è vuota: inserirvi i valori di "
                                           "illuminamento mantenuto della UNI EN 12464 oppure digitare il valore.")
                                .arg(kTabellaValori));
        LabelVUOTA->show();
    }
}

void TTabellaIlluminamentoMantenutoForm::ButtonOKClick()
{
    // A table that is closed or empty counts as 0 and so falls into the refusal below.
    const double valore = DBISAMTableVALORI.active() && !DBISAMTableVALORI.isEmpty()
                              ? DBISAMTableVALORI.field(QStringLiteral("VALORE")).asDouble()
                              : 0;
    // Written as a negation so that a value that is not a number is refused too, along with zero
    // and negatives.
    if (!(valore > 0)) {
        MostraMessaggio(QStringLiteral("Selezionare una voce con valore maggiore di zero"));
        return;
    }
    // The decimals are dropped: 300.7 gives 300.
    nResult = int(valore);
    accept();
}

int ApriTabellaIlluminamentoMantenuto(QWidget *parent)
{
    TTabellaIlluminamentoMantenutoForm form(parent);
    return form.exec() == QDialog::Accepted ? form.nResult : 0;
}
