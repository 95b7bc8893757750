/*
 * Lets the user pick one row of the EDIFICIO table, leaving out the current zone, and returns its
 * IDUNICO. The constructor opens a filtered table behind a read-only grid, whose current row is
 * the table's current record. OK and a double click both lead to ButtonOKClick, which asks for
 * confirmation, stores the identifier and accepts. ApriSelezionaZona turns a cancelled dialog into
 * -1.
 */
#include "analysis/ui/seleziona_zona_form.h"

#include "analysis/ui/controlli_diagnosi.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

TSelezionaZonaForm::TSelezionaZonaForm(const QString &cartella, qint64 zonaCorrente, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelezionaZonaForm"));
    setWindowTitle(QStringLiteral("Selezionare la zona da cui copiare i dati"));
    DBISAMTableZONE.setDatabase(db::Database::openFolder(cartella));
    DBISAMTableZONE.setTableName(QStringLiteral("EDIFICIO"));
    // TIPO=1 keeps the rows offered as thermal zones, and the second test drops the zone being
    // copied into, so it cannot be its own source. With zonaCorrente 7 the filter reads "TIPO=1
    // AND IDUNICO<>7". It is set before open(), so the grid starts on a matching row.
    DBISAMTableZONE.setFilter(QStringLiteral("TIPO=1 AND IDUNICO<>") + QString::number(zonaCorrente));
    DBISAMTableZONE.setFiltered(true);
    DBISAMTableZONE.open();
    DataSourceZONE = new ui::DataSource(&DBISAMTableZONE, this);

    auto *layout = new QVBoxLayout(this);
    cxGridZONE = new ui::DbGrid;
    cxGridZONE->setObjectName(QStringLiteral("cxGridZONE"));
    cxGridZONE->setSource(DataSourceZONE);
    ui::Column c;
    c.field = QStringLiteral("DESCRIZIONEBREVE");
    c.caption = QStringLiteral("Zona termica");
    c.width = 320;
    c.editable = false;
    cxGridZONE->addColumn(c);
    cxGridZONE->verticalHeader()->hide();
    cxGridZONE->horizontalHeader()->setStretchLastSection(true);
    // A double click is a choice here and must not open a cell editor.
    cxGridZONE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RotellaGriglia(cxGridZONE);
    layout->addWidget(cxGridZONE);
    const QList<QPushButton *> pulsanti =
        diagnosi::BarraPulsanti(layout, {{"ButtonOK", "OK"}, {"ButtonANNULLA", "Annulla"}});
    // Positions follow the order of the list passed to BarraPulsanti; reordering the buttons there
    // means changing these indexes too.
    QPushButton *ok = pulsanti[0], *annulla = pulsanti[1];
    connect(ok, &QPushButton::clicked, this, &TSelezionaZonaForm::ButtonOKClick);
    connect(cxGridZONE, &QAbstractItemView::doubleClicked, this, &TSelezionaZonaForm::ButtonOKClick);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 320);
}

// The data source, a child of the dialog, is deleted after the table member, so it is detached
// while the table still exists.
TSelezionaZonaForm::~TSelezionaZonaForm() { DataSourceZONE->setTable(nullptr); }

void TSelezionaZonaForm::ButtonOKClick()
{
    // Fields are read only when there is a current row. With no other zone the name stays empty
    // and the result is -1.
    const bool zona = DBISAMTableZONE.active() && !DBISAMTableZONE.isEmpty();
    const QString nome = zona ? DBISAMTableZONE.field(QStringLiteral("DESCRIZIONEBREVE")).asString() : QString();
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Copiare tutti i dati dalla zona termica ") + nome + QStringLiteral(" ?"),
                                 QStringLiteral("CANCEL")))
        return;
    // The identifier comes from the current row, the same one whose name was shown in the
    // question. Refusing returns earlier, so the dialog stays open with risultato_ unchanged.
    risultato_ = zona ? DBISAMTableZONE.field(QStringLiteral("IDUNICO")).asInteger() : -1;
    accept();
}

qint64 ApriSelezionaZona(const QString &cartella, qint64 zonaCorrente, QWidget *parent)
{
    TSelezionaZonaForm f(cartella, zonaCorrente, parent);
    // -1 covers both a cancelled dialog and a confirmation without a row, so callers need a single
    // test.
    return f.exec() == QDialog::Accepted ? f.Risultato() : -1;
}
