// The bills page of the diagnosis ("Consumi reali"): the grid of the energy bills and the detail
// of the current one.

#include "analysis/ui/diagnosi_form.h"

#include "analysis/ui/controlli_diagnosi.h"
#include "analysis/ui/griglie_diagnosi.h"
#include "analysis/diagnosis/validazione_modello.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/popup_menu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace diagnosi;

// Builds the page over a single data source, DataSourceCONSUMI_DGN, which is handed both to the
// grid of the bills and to the editors below it, so the detail follows the current record without
// code to copy values across. The operations menu is shared by the button and the grid, and its
// two commands run inside EseguiMostrandoErrore. When the data source reports a field change,
// AbilitaConsumi decides again which editors accept input: no bill closes them, and a bill without
// a fuel keeps its quantity and its cost closed.
QWidget *TDiagnosiForm::CreaPaginaConsumi()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheetCONSUMI"));
    auto *l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Consumi reali (bollette energetiche)"), pagina));

    QPushButton *operazioni = Pulsante("ButtonOPERAZIONI", QStringLiteral("OPERAZIONI"));
    PopupMenuCONSUMI = new ui::PopupMenu(this);
    PopupMenuCONSUMI->addItem(QStringLiteral("Appendi "),
                              [this] { EseguiMostrandoErrore([this] { MenuItemAppendiConsumoClick(); }); },
                              QKeySequence(QStringLiteral("Ctrl+Ins")));
    PopupMenuCONSUMI->addItem(QStringLiteral("Elimina"),
                              [this] { EseguiMostrandoErrore([this] { MenuItemEliminaConsumoClick(); }); },
                              QKeySequence(QStringLiteral("Ctrl+Del")));
    // The button is captured by value because the local pointer is gone by the time of the click;
    // the menu needs it to know where to open.
    connect(operazioni, &QPushButton::clicked, this, [this, operazioni] { PopupMenuCONSUMI->popupBelow(operazioni); });
    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(8, 0, 8, 0);
    barra->addWidget(operazioni);
    barra->addStretch(1);
    l->addLayout(barra);

    cxGridCONSUMI = GrigliaConsumi(DataSourceCONSUMI_DGN);
    // The same menu object serves the grid, so a command added above appears in both places.
    PopupMenuCONSUMI->attachTo(cxGridCONSUMI);
    // The grid has the only stretch factor in this column, so it takes the spare height while the
    // detail keeps its natural size.
    l->addWidget(cxGridCONSUMI, 1);

    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Dettaglio dati bolletta"), pagina));
    auto *dettaglio = new QGridLayout;
    dettaglio->setContentsMargins(8, 4, 8, 8);
    dettaglio->setHorizontalSpacing(8);
    // Returns the label so that a caller can keep it; most calls ignore the result. The widgets
    // get their parent when the finished grid is added to the page layout.
    const auto etichetta = [&](int r, int c, const QString &testo) {
        auto *e = new QLabel(testo);
        dettaglio->addWidget(e, r, c);
        return e;
    };
    cxDBLookupComboBoxCOMBUSTIBILE = new ui::DbComboBox;
    cxDBLookupComboBoxCOMBUSTIBILE->setObjectName(QStringLiteral("cxDBLookupComboBoxCOMBUSTIBILE"));
    cxDBLookupComboBoxCOMBUSTIBILE->bind(DataSourceCONSUMI_DGN, QStringLiteral("COMBUSTIBILE"));
    // Both column arguments are DESCRIZIONE: the bill stores the fuel's description itself, which
    // is why AbilitaConsumi can test COMBUSTIBILE as plain text.
    cxDBLookupComboBoxCOMBUSTIBILE->setLookup(DataSourceCOMBUSTIBILI, QStringLiteral("DESCRIZIONE"),
                                              QStringLiteral("DESCRIZIONE"));
    cxDBLookupComboBoxCOMBUSTIBILE->setMinimumWidth(220);
    etichetta(0, 0, QStringLiteral(" Combustibile:"));
    dettaglio->addWidget(cxDBLookupComboBoxCOMBUSTIBILE, 0, 1);
    etichetta(1, 0, QStringLiteral(" Consumo combustibile: "));
    cxDBEditCONSUMO = Campo(DataSourceCONSUMI_DGN, QStringLiteral("CONSUMO"), QStringLiteral(" Consumo combustibile: "),
                            120, true);
    dettaglio->addWidget(cxDBEditCONSUMO, 1, 1);
    etichetta(2, 0, QStringLiteral(" Costo €: "));
    cxDBEditCOSTOTOTALE = Campo(DataSourceCONSUMI_DGN, QStringLiteral("COSTOTOTALE"), QStringLiteral(" Costo: "), 120, true);
    dettaglio->addWidget(cxDBEditCOSTOTOTALE, 2, 1);
    cxLabelCOSTOUNITARIO = etichetta(3, 0, QStringLiteral(" Unitario (€/):"));
    cxLabelCOSTOUNITARIO->setObjectName(QStringLiteral("cxLabelCOSTOUNITARIO"));
    cxDBEditCOSTOUNITARIO = Campo(DataSourceCONSUMI_DGN, QStringLiteral("COSTOUNITARIO"), {}, 120);
    // The unit cost is shown but not typed. The lock is set on the editor and again on its field
    // link, and AbilitaConsumi leaves this editor out.
    ImpostaSolaLettura(cxDBEditCOSTOUNITARIO, true);
    cxDBEditCOSTOUNITARIO->link().setReadOnly(true);
    dettaglio->addWidget(cxDBEditCOSTOUNITARIO, 3, 1);
    etichetta(4, 0, QStringLiteral(" Percentuale utilizzo per impianto: "));
    cxDBEditUTILIZZO = Campo(DataSourceCONSUMI_DGN, QStringLiteral("UTILIZZO"),
                             QStringLiteral(" Percentuale utilizzo per impianto: "), 120, true);
    // A nested row keeps the percent sign next to the editor; a grid column of its own would also
    // widen the rows above and below.
    auto *utilizzo = new QHBoxLayout;
    utilizzo->addWidget(cxDBEditUTILIZZO);
    utilizzo->addWidget(new QLabel(QStringLiteral("%")));
    utilizzo->addStretch();
    dettaglio->addLayout(utilizzo, 4, 1);

    etichetta(0, 2, QStringLiteral(" Anno di riferimento: "));
    cxDBSpinEditANNO = new ui::DbSpinEdit;
    cxDBSpinEditANNO->setObjectName(QStringLiteral("cxDBSpinEditANNO"));
    // The lower bound doubles as the blank value, because Qt shows the special text whenever the
    // value equals the minimum. If the bound moves, the year shown as blank moves with it.
    cxDBSpinEditANNO->setRange(1900, 2999);
    cxDBSpinEditANNO->setSpecialValueText(QStringLiteral(" "));  // no bill: no year, rather than 1900
    cxDBSpinEditANNO->bind(DataSourceCONSUMI_DGN, QStringLiteral("ANNO"));
    cxDBSpinEditANNO->setFixedWidth(90);
    dettaglio->addWidget(cxDBSpinEditANNO, 0, 3);
    // The field name also forms the object name: "DAL" gives cxDBDateEditDAL. Renaming a field
    // here therefore renames the widget for whoever finds it by name.
    const auto data = [&](int r, const char *campo, const char *testo) {
        etichetta(r, 2, QString::fromUtf8(testo));
        auto *d = new ui::DbDateEdit;
        d->setObjectName(QStringLiteral("cxDBDateEdit") + QLatin1String(campo));
        d->bind(DataSourceCONSUMI_DGN, QLatin1String(campo));
        d->setFixedWidth(120);
        dettaglio->addWidget(d, r, 3);
        return d;
    };
    cxDBDateEditDAL = data(1, "DAL", " Dal: ");
    cxDBDateEditAL = data(2, "AL", " Al: ");
    etichetta(3, 2, QStringLiteral(" Descrizione:"));
    cxDBEditDESCRIZIONE = Campo(DataSourceCONSUMI_DGN, QStringLiteral("DESCRIZIONE"), {}, 0);
    cxDBEditDESCRIZIONE->setMinimumWidth(260);
    // Spans columns 3 and 4, and column 4 is the one that stretches, so the description grows with
    // the window while the dates stay narrow.
    dettaglio->addWidget(cxDBEditDESCRIZIONE, 3, 3, 1, 2);
    dettaglio->setColumnStretch(4, 1);
    l->addLayout(dettaglio);
    // AbilitaConsumi is not called here, so the page is returned with the editors in their initial
    // state until the signal or another caller sets them.
    connect(DataSourceCONSUMI_DGN, &ui::DataSource::fieldChanged, this, [this] { AbilitaConsumi(); });
    return pagina;
}

// Works in two steps: a current bill opens the general editors, and a fuel on that bill also opens
// consumption and total cost. For a bill with an empty COMBUSTIBILE the year and the dates are
// open and the two amounts closed; choosing a fuel opens them at the next call.
void TDiagnosiForm::AbilitaConsumi()
{
    db::Table &b = dati.DBISAMTableCONSUMI_DGN;
    const bool bolletta = dati.ConsumoCorrente();
    // The field is read only after ConsumoCorrente has returned true, so the order of the two
    // operands matters.
    const bool combustibile = bolletta && !b.field(QStringLiteral("COMBUSTIBILE")).asString().isEmpty();
    // The casts give the braced list one element type; the editors have different classes and the
    // loop would not compile without them.
    for (QWidget *w : {static_cast<QWidget *>(cxDBSpinEditANNO), static_cast<QWidget *>(cxDBLookupComboBoxCOMBUSTIBILE),
                       static_cast<QWidget *>(cxDBEditUTILIZZO), static_cast<QWidget *>(cxDBEditDESCRIZIONE),
                       static_cast<QWidget *>(cxDBDateEditDAL), static_cast<QWidget *>(cxDBDateEditAL)})
        w->setEnabled(bolletta);
    cxDBEditCONSUMO->setEnabled(combustibile);
    cxDBEditCOSTOTOTALE->setEnabled(combustibile);
}
