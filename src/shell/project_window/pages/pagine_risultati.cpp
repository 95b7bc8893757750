/*
 * Builds two result pages of the project window, the monthly results over the legal checks and the
 * energy balance with its class, and refills them when the calculation has run. A calculation is
 * bracketed by InizioCalcolo, which takes the grids off their tables, and FineCalcolo, which binds
 * them again and refreshes the summary labels. The grids read the project's own tables through
 * data sources, except the legal checks, which have a separate filtered table object over the same
 * in-memory data. The two Crea methods must run first, since the other methods use the widgets
 * they make without testing them. The choice of building and the service buttons decide which
 * monthly columns and grids are seen.
 */
#include "shell/project_window/pages/pagine_risultati.h"

#include "calc/verification/riepilogo_prestazione.h"
#include "common/number_text.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/hourglass.h"
#include "shell/project_window/pages/classe_energetica.h"
#include "shell/project_window/errori_calcolo_form.h"
#include "shell/project_window/pages/moduli_pagina.h"
#include "shell/project_window/pratica_form.h"
#include "shell/project_window/pages/regole_pagine.h"

#include <QApplication>
#include <QButtonGroup>
#include <algorithm>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using moduli::grigliaRisultati;
// banda is the position of a band in the order of the addBand calls, as 0, 1 and 2 in
// VisualizzaColonneCalcoli; grids without bands leave it at -1.
ui::Column Colonna(const QString &campo, const QString &titolo, int larghezza, int banda = -1)
{
    return moduli::colonnaSolaLettura(campo, titolo, larghezza, banda);
}

// The fuel-needs page's own texts, from the text the field shows: "0,00" as nothing, costs in
// euro, the renewable share in per cent.
std::function<QString(const QString &)> TestoBilancio(const QString &campo)
{
    static const QStringList costi = {"COSTOUNITARIO", "RSCCOSTO", "ACSCOSTO", "RFCCOSTO", "VENCOSTO",
                                      "ILLCOSTO", "TRACOSTO", "TOTALECOSTO"};
    static const QStringList valori = {"RSCCONSUMO", "ACSCONSUMO", "RFCCONSUMO", "VENCONSUMO", "ILLCONSUMO",
                                       "TRACONSUMO", "TOTALECONSUMO", "RSC", "ACS", "RFC", "VEN", "ILL", "TRA",
                                       "TOTALE", "EPREN", "EPNREN", "EPTOT", "EPIREN", "EPINREN", "EPITOT"};
    if (costi.contains(campo))
        return TestoCostoCombustibile;
    if (valori.contains(campo))
        return TestoConsumoCombustibile;
    if (campo == QLatin1String("QR"))
        return TestoQuotaRinnovabile;
    // An empty function, which Colonne tests as false: columns such as SERVIZIO or UM then keep
    // the grid's normal text.
    return {};
}

// The first column is at least primaLarghezza wide and the others at least larghezza, so the name
// column gets room. The position of each pair in the list becomes the column's position, which
// other methods count on.
void Colonne(ui::DbGrid *g, std::initializer_list<std::pair<const char *, const char *>> colonne, int larghezza = 110,
             int primaLarghezza = 230)
{
    bool prima = true;
    // Measured with the header's own font, since the captions are drawn with it; the 16 added
    // pixels leave a margin around the text.
    const QFontMetrics metriche(g->horizontalHeader()->font());
    for (const auto &[campo, titolo] : colonne) {
        const QString testo = QString::fromUtf8(titolo);
        // Never narrower than its caption.
        ui::Column c = Colonna(QLatin1String(campo), testo,
                               std::max(prima ? primaLarghezza : larghezza, metriche.horizontalAdvance(testo) + 16));
        if (auto trasforma = TestoBilancio(c.field)) {
            // The lambda keeps the pointer to the data source and not to its table, so it follows
            // a later setTable. The source must therefore outlive the grid's columns.
            ui::DataSource *ds = g->source();
            // The raw value is ignored on purpose: the conversions start from the text the field
            // displays, so that text is fetched again for the row.
            c.text = [ds, nome = c.field, trasforma](const QVariant &, int riga) {
                // Looked up at each drawing, because the source may have no table or one without
                // this field at that moment; the cell is then blank.
                const int f = ds && ds->table() ? ds->table()->fieldIndex(nome) : -1;
                return f < 0 ? QString() : trasforma(ds->displayTextAt(riga, f));
            };
        }
        g->addColumn(c);
        prima = false;
    }
    // These modes are set after the loop because a resize mode for section 0 needs that section to
    // exist.
    g->horizontalHeader()->setStretchLastSection(true);
    // the indices', services' and carriers' names whole ("EPW - Indice di prestazione ...")
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

// A field's text shown with thousands grouping and as many decimals as its declared size.
QString Numero(db::Table &t, const char *campo)
{
    // A field the table does not have gives an empty text, so the label built from it shows a gap
    // in place of the number.
    const int i = t.fieldIndex(QLatin1String(campo));
    if (i < 0)
        return QString();
    return t.field(QLatin1String(campo)).displayText();
}

} // namespace

// The window is the parent and so destroys this object. verifiche_ starts on the memory database
// with no table name: FineCalcolo names and opens it once there are results.
PagineRisultati::PagineRisultati(TPraticaForm &finestra)
    : QObject(&finestra), f_(finestra), verifiche_(db::Database::memory(), QString())
{
    dsH_.setTable(&f_.pratica.DBISAMTableVERIFICHEMENSILI);
    dsC_.setTable(&f_.pratica.DBISAMTableVERIFICHEMENSILIRFC);
    dsL_.setTable(&f_.pratica.DBISAMTableVERIFICHEMENSILIILL);
    dsT_.setTable(&f_.pratica.DBISAMTableVERIFICHEMENSILITRA);
    dsVerifiche_.setTable(&verifiche_);
    dsIndici_.setTable(&f_.pratica.DBISAMTableINDICIPRESTAZIONE);
    dsEnergia_.setTable(&f_.pratica.DBISAMTableENERGIAPRIMARIA);
    dsBilancio_.setTable(&f_.pratica.DBISAMTableBILANCIOENERGETICO);
    dsCombustibili_.setTable(&f_.pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI);
}

// The returned widget has no parent yet, so the caller has to place it. Besides filling this
// object's pointers it creates the window's cxBtnVerifica, which does not exist for the window's
// code before this call.
QWidget *PagineRisultati::CreaPaginaCalcoli()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheetCALCOLI"));
    auto *layout = new QVBoxLayout(p);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral(" Rendimenti, fabbisogni ed EP"), p));

    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(6, 0, 6, 0);
    PanelSceltaEdificioR = new QWidget;
    auto *scelta = new QHBoxLayout(PanelSceltaEdificioR);
    scelta->setContentsMargins(0, 0, 0, 0);
    // A button group is exclusive by default, so pressing one of the checkable building buttons
    // releases the other two.
    auto *edifici = new QButtonGroup(this);
    // The list holds the addresses of the member pointers, so that the loop can assign each member
    // through pulsante.
    for (auto [pulsante, testo] : {std::pair{&cxBtnEDIFICIOREALE, "Edificio Reale"},
                                   std::pair{&cxBtnEDIFICIORIF2015, "Edificio Rif. 2015"},
                                   std::pair{&cxBtnEDIFICIORIF2021, "Edificio Rif. 2021"}}) {
        *pulsante = new QPushButton(QString::fromUtf8(testo));
        (*pulsante)->setCheckable(true);
        edifici->addButton(*pulsante);
        scelta->addWidget(*pulsante);
        // Copied out because the lambda runs long after the loop variable is gone; the handler
        // tells the buildings apart by this pointer.
        QPushButton *b = *pulsante;
        connect(b, &QPushButton::clicked, this, [this, b] { cxBtnEDIFICIOREALEClick(b); });
    }
    // Hidden until SceltaEdificio finds that the project has a reference building to compare with.
    PanelSceltaEdificioR->setVisible(false);
    barra->addWidget(PanelSceltaEdificioR);
    f_.cxBtnVerifica = new QPushButton(QStringLiteral("Calcola"));
    f_.cxBtnVerifica->setObjectName(QStringLiteral("cxBtnVerifica"));
    f_.cxBtnVerifica->setToolTip(QStringLiteral("Esegui calcoli e verifiche"));
    connect(f_.cxBtnVerifica, &QPushButton::clicked, this, [this] { f_.cxBtnVerificaClick(); });
    barra->addWidget(f_.cxBtnVerifica);
    PanelRapportoSV = new QLabel;
    PanelRapportoSV->setObjectName(QStringLiteral("PanelRapportoSV"));
    barra->addWidget(PanelRapportoSV, 1);
    layout->addLayout(barra);

    auto *servizi = new QHBoxLayout;
    servizi->setContentsMargins(6, 0, 6, 0);
    mesi_ = new QButtonGroup(this);
    PaginaMensili = new QStackedWidget;
    const auto pagina = [&](QPushButton **pulsante, const char *testo, ui::DbGrid **griglia, ui::DataSource *ds,
                            const char *nome) {
        *pulsante = new QPushButton(QString::fromUtf8(testo));
        (*pulsante)->setCheckable(true);
        // The id is taken before the grid is added to the stack, so it equals the index the grid
        // is about to get: 0 for the first, 3 for the fourth. The connection of idClicked to
        // setCurrentIndex rests on this match.
        mesi_->addButton(*pulsante, PaginaMensili->count());
        servizi->addWidget(*pulsante);
        *griglia = grigliaRisultati(ds, nome);
        PaginaMensili->addWidget(*griglia);
    };
    // The order of these four calls fixes the page numbers 0 to 3. VisualizzaColonneCalcoli tests
    // for 2 (lighting) and 3 (transport), so a page put in between would have to be reflected
    // there.
    pagina(&BtnRiscaldamento, "Riscaldamento e A.C.S.", &cxGridVERIFICHEMENSILI, &dsH_, "cxGridVERIFICHEMENSILI");
    pagina(&BtnRaffrescamento, "Raffrescamento", &cxGridVERIFICHEMENSILIRFC, &dsC_, "cxGridVERIFICHEMENSILIRFC");
    pagina(&BtnIlluminazione, "Illuminazione", &cxGridVERIFICHEMENSILIILL, &dsL_, "cxGridVERIFICHEMENSILIILL");
    pagina(&BtnTrasporto, "Trasporto", &cxGridVERIFICHEMENSILITRA, &dsT_, "cxGridVERIFICHEMENSILITRA");
    servizi->addStretch(1);
    // The months of the grid shown, 55 pixels at a time.
    for (auto [pulsante, testo, passo] : {std::tuple{&cxButtonMESEPRIOR, "<", -55}, std::tuple{&cxButtonMESENEXT, ">", 55}}) {
        *pulsante = new QPushButton(QLatin1String(testo));
        (*pulsante)->setFixedWidth(32);
        (*pulsante)->setToolTip(passo < 0 ? QStringLiteral("Mesi precedenti") : QStringLiteral("Mesi successivi"));
        servizi->addWidget(*pulsante);
        // The step is copied into the lambda under its own name, and its sign gives the direction:
        // -55 goes back, 55 goes on.
        connect(*pulsante, &QPushButton::clicked, this, [this, passo = passo] { cxButtonMESEPRIORClick(passo); });
    }
    // Hidden: the rows of the plant alone, or every row of the heating results.
    for (auto [testo, filtrati] : {std::pair{"Calcoli completi", false}, std::pair{"Solo impianto", true}}) {
        auto *b = new QPushButton(QLatin1String(testo));
        b->setVisible(false);
        servizi->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, filtrati = filtrati] {
            // This switches the filter that VisualizzaColonneCalcoli last put on the table; the
            // filter's text is left as it is. A closed table is not touched.
            db::Table &t = f_.pratica.DBISAMTableVERIFICHEMENSILI;
            if (t.active())
                t.setFiltered(filtrati);
        });
    }
    connect(mesi_, &QButtonGroup::idClicked, PaginaMensili, &QStackedWidget::setCurrentIndex);
    // setChecked does not emit idClicked, but none is needed: the first widget added to the stack
    // is already the current one.
    BtnRiscaldamento->setChecked(true);
    BtnIlluminazione->setVisible(false);
    BtnTrasporto->setVisible(false);
    layout->addLayout(servizi);

    auto *divisore = new QSplitter(Qt::Vertical);
    divisore->addWidget(PaginaMensili);
    auto *basso = new QWidget;
    auto *lb = new QVBoxLayout(basso);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->setSpacing(2);
    TitoloVerifiche = new TTitoloPanelVel(QStringLiteral(" Verifiche di legge"), basso);
    lb->addWidget(TitoloVerifiche);
    cxGridVERIFICHELEGGE = grigliaRisultati(&dsVerifiche_, "cxGridVERIFICHELEGGE");
    ui::Column descrizione = Colonna(QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione"), 430);
    descrizione.toolTip = true;  // error texts are long: the whole text under the mouse
    // The row of an error holds its first 150 characters, the rows below the rest: the first shows
    // the whole text of the error list, and the rows of the rest are hidden (NascondiSeguitiErrori).
    descrizione.text = [this](const QVariant &v, int riga) -> QString {
        // Empty for ordinary checks and for rows whose text does not match the error list; these
        // show the stored description.
        const QString intero = TestoInteroErrore(riga);
        return intero.isEmpty() ? v.toString() : intero;
    };
    cxGridVERIFICHELEGGE->addColumn(descrizione);
    for (const auto &[campo, titolo, larghezza] :
         {std::tuple{"CALCOLATO", "Valore effettivo", 105}, std::tuple{"LIMITE", "Valore limite", 105},
          std::tuple{"UNITA", "Unità di misura", 95}, std::tuple{"ESITO", "Esito", 150}}) {
        ui::Column c = Colonna(QLatin1String(campo), QString::fromUtf8(titolo), larghezza);
        if (QLatin1String(campo) == QLatin1String("CALCOLATO") || QLatin1String(campo) == QLatin1String("LIMITE")) {
            // A row without a value (a heading, an error) shows none rather than a 0.
            c.text = [this, campo](const QVariant &v, int riga) -> QString {
                if (v.isNull())
                    return QString();
                // The unit decides what a zero means. A value of 0 with an empty unit belongs to a
                // heading and is left blank, while 0 with a unit is a real result and is shown
                // with two decimals. A value other than zero is shown even without a unit.
                const QVariant unita = verifiche_.valueAt(riga, verifiche_.fieldIndex(QStringLiteral("UNITA")));
                if (unita.toString().isEmpty() && v.toDouble() == 0)
                    return QString();
                return FormattaNumero(v.toDouble(), 2);
            };
        }
        cxGridVERIFICHELEGGE->addColumn(c);
    }
    // The description takes what the values leave, and a long text wraps onto more lines; the
    // outcome is read whole ("omessa a video: premere \"Calcola\"").
    cxGridVERIFICHELEGGE->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The outcome column is found by its field, and only after all the columns were added, since
    // the mode applies to a section that must already exist.
    cxGridVERIFICHELEGGE->horizontalHeader()->setSectionResizeMode(
        cxGridVERIFICHELEGGE->gridModel()->columnOfField(QStringLiteral("ESITO")), QHeaderView::ResizeToContents);
    cxGridVERIFICHELEGGE->setWordWrap(true);
    cxGridVERIFICHELEGGE->setTextElideMode(Qt::ElideRight);
    cxGridVERIFICHELEGGE->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The outcome of an error row is a link to the item at fault: drawn as one, with the hand
    // cursor over it, and followed on a left click.
    const int esito = cxGridVERIFICHELEGGE->gridModel()->columnOfField(QStringLiteral("ESITO"));
    // Colour, hand cursor and click all rely on the same test, an outcome that begins with
    // "CODICE.", so what looks like a link is also what can be followed.
    cxGridVERIFICHELEGGE->gridModel()->setCellStyle([this, esito](int riga, int colonna, ui::CellStyle &s) {
        if (colonna == esito && RigaCollegata(riga))
            s.foreground = QColor(0, 0, 255);
    });
    connect(cxGridVERIFICHELEGGE, &QAbstractItemView::clicked, this, [this, esito](const QModelIndex &i) {
        // clicked arrives when the button is released; if the right button is still held at that
        // moment, the jump is not made.
        if (i.column() == esito && (QApplication::mouseButtons() & Qt::RightButton) == 0)
            ClicVerifica(i.row());
    });
    // Without mouse tracking the view sends entered only while a button is pressed, and the hand
    // cursor would not follow a plain movement of the mouse.
    cxGridVERIFICHELEGGE->setMouseTracking(true);
    connect(cxGridVERIFICHELEGGE, &QAbstractItemView::entered, this, [this, esito](const QModelIndex &i) {
        const bool collegamento = i.column() == esito && RigaCollegata(i.row());
        cxGridVERIFICHELEGGE->viewport()->setCursor(collegamento ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
    // Over the empty part of the grid no cell is entered, so the hand cursor left by the last link
    // has to be taken away here.
    connect(cxGridVERIFICHELEGGE, &QAbstractItemView::viewportEntered, this,
            [this] { cxGridVERIFICHELEGGE->viewport()->unsetCursor(); });
    const QAbstractItemModel *righe = cxGridVERIFICHELEGGE->gridModel();
    // The view keeps hidden rows by row number and not by record. Whenever the rows are reset,
    // reordered or added, the numbers may stand for other records, so the hiding is worked out
    // again.
    connect(righe, &QAbstractItemModel::modelReset, this, &PagineRisultati::NascondiSeguitiErrori);
    connect(righe, &QAbstractItemModel::layoutChanged, this, &PagineRisultati::NascondiSeguitiErrori);
    connect(righe, &QAbstractItemModel::rowsInserted, this, &PagineRisultati::NascondiSeguitiErrori);
    lb->addWidget(cxGridVERIFICHELEGGE, 1);
    divisore->addWidget(basso);
    divisore->setStretchFactor(0, 3);
    divisore->setStretchFactor(1, 2);
    layout->addWidget(divisore, 1);
    return p;
}

// Gives the full text of an error for the row that begins it, and an empty text for other rows.
// ORDINE of the check row is the key IDERRORE of the error list. Both NascondiSeguitiErrori and
// the description column use this answer, so that the rows hidden are those whose text is already
// shown whole.
QString PagineRisultati::TestoInteroErrore(int riga)
{
    const QString esito = verifiche_.valueAt(riga, verifiche_.fieldIndex(QStringLiteral("ESITO"))).toString();
    db::Table &errori = f_.pratica.DBISAMTableERRORI;
    if (!esito.startsWith(QLatin1String("CODICE.")) || !errori.active())
        return {};
    const std::optional<QVariant> intero = errori.lookup(
        QStringLiteral("IDERRORE"), verifiche_.valueAt(riga, verifiche_.fieldIndex(QStringLiteral("ORDINE"))),
        QStringLiteral("DESCRIZIONE"));
    const QString testo = verifiche_.valueAt(riga, verifiche_.fieldIndex(QStringLiteral("DESCRIZIONE"))).toString();
    // The row's text must be the beginning of the text found; otherwise the record with that
    // number belongs to something else and the row keeps its own text.
    return intero && intero->toString().startsWith(testo) ? intero->toString() : QString();
}

// Walks the rows once from top to bottom, remembering the last error met and how much of its text
// has been covered. It depends on the pieces following their first row in order.
void PagineRisultati::NascondiSeguitiErrori()
{
    // the rows after an error's first one, of its order and without outcome, that hold the rest
    // of its text
    const int ordine = verifiche_.fieldIndex(QStringLiteral("ORDINE"));
    const int esito = verifiche_.fieldIndex(QStringLiteral("ESITO"));
    const int descrizione = verifiche_.fieldIndex(QStringLiteral("DESCRIZIONE"));
    // Without these fields, as when the table is not open, there is nothing to compare and the
    // rows stay as they are.
    if (ordine < 0 || esito < 0 || descrizione < 0)
        return;
    QString intero;
    QVariant ordineErrore;
    // For an error of 380 characters cut at 150, the first row sets this to 150; the second piece
    // is found at 150 and moves it to 300; the third, of 80 characters, moves it to 380. Searching
    // from here keeps a repeated phrase from matching an earlier part, and allows for blanks lost
    // between pieces.
    qsizetype mostrato = 0;  // the part of the whole text the rows so far hold
    // The row number serves both the grid and verifiche_, so the two must list the same records in
    // the same order.
    for (int r = 0; r < cxGridVERIFICHELEGGE->gridModel()->rowCount(); ++r) {
        const QString testo = verifiche_.valueAt(r, descrizione).toString();
        bool seguito = false;
        if (const QString e = TestoInteroErrore(r); !e.isEmpty()) {
            intero = e;
            ordineErrore = verifiche_.valueAt(r, ordine);
            mostrato = testo.size();
        } else if (!intero.isEmpty() && !testo.isEmpty() && verifiche_.valueAt(r, esito).toString().isEmpty()
                   && verifiche_.valueAt(r, ordine) == ordineErrore && intero.indexOf(testo, mostrato) >= 0) {
            seguito = true;
            mostrato = intero.indexOf(testo, mostrato) + testo.size();
        } else {
            // Any other row ends the error: a later row that happens to repeat part of its text is
            // not taken for a continuation.
            intero.clear();
        }
        // Called with false as well, so that a row hidden on an earlier pass appears again when it
        // now holds something else.
        cxGridVERIFICHELEGGE->setRowHidden(r, seguito);
    }
}

// Makes the balance page with an empty zone list and four grids; RiepilogaBilancio fills the list
// and asks for the figures. Here too the caller places the widget returned.
QWidget *PagineRisultati::CreaPaginaBilancio()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheetFABBISOGNICOMBUSTIBILE"));
    auto *layout = new QVBoxLayout(p);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral(" Bilancio energetico e consumi"), p));
    auto *riga = new QHBoxLayout;
    riga->setContentsMargins(6, 0, 6, 0);
    riga->addWidget(new QLabel(QStringLiteral("Zona:")));
    cxImageComboBoxZONABILANCIO = new QComboBox;
    cxImageComboBoxZONABILANCIO->setMinimumWidth(260);
    riga->addWidget(cxImageComboBoxZONABILANCIO);
    riga->addStretch(1);
    layout->addLayout(riga);

    layout->addWidget(new TTitoloPanelVel(QStringLiteral(" Classe energetica dell'edificio (D.M. 26/06/2015)"), p));
    auto *classe = new QHBoxLayout;
    classe->setContentsMargins(6, 0, 6, 0);
    classe->setSpacing(12);
    LabelClasseEnergetica = new QLabel;
    LabelClasseEnergetica->setObjectName(QStringLiteral("LabelClasseEnergetica"));
    LabelClasseEnergetica->setAlignment(Qt::AlignCenter);
    LabelClasseEnergetica->setMinimumSize(64, 40);
    QFont grande = LabelClasseEnergetica->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.8);
    grande.setBold(true);
    LabelClasseEnergetica->setFont(grande);
    LabelIndiciClasse = new QLabel;
    LabelIndiciClasse->setObjectName(QStringLiteral("LabelIndiciClasse"));
    LabelIndiciClasse->setWordWrap(true);
    classe->addWidget(LabelClasseEnergetica);
    classe->addWidget(LabelIndiciClasse, 1);
    layout->addLayout(classe);
    // Possible only now that both labels exist, because the method writes to them directly.
    AggiornaClasseEnergetica();

    // activated is sent for a choice by the user and not for changes made by code, so refilling
    // the list in RiempiZoneBilancio does not start a summary of its own. The entry's data is the
    // zone's IDUNICO, or -1 for all the zones.
    connect(cxImageComboBoxZONABILANCIO, &QComboBox::activated, this, [this] {
        ui::Hourglass clessidra;
        RiepilogaIndiciPrestazioneEnergetica(f_.pratica, *this, cxImageComboBoxZONABILANCIO->currentData().toLongLong());
    });

    // Adds a title and its grid to the page; the order of the calls below, not that in which the
    // grids are made, is the order on screen.
    const auto sezione = [&](const char *titolo, ui::DbGrid *g, int stretch) {
        layout->addWidget(new TTitoloPanelVel(QString::fromUtf8(titolo), p));
        layout->addWidget(g, stretch);
    };
    cxGridINDICI = grigliaRisultati(&dsIndici_, "cxGridINDICI");
    Colonne(cxGridINDICI, {{"SERVIZIO", "Indice di prestazione"}, {"EPINREN", "EP non rinnovabile"},
                           {"EPIREN", "EP rinnovabile"}, {"EPITOT", "EP totale"}, {"UM", "Unità di misura"}},
            130, 380);
    cxGridENERGIAPRIMARIA = grigliaRisultati(&dsEnergia_, "cxGridENERGIAPRIMARIA");
    Colonne(cxGridENERGIAPRIMARIA, {{"SERVIZIO", "Servizio"}, {"EPNREN", "Energia primaria non rinnovabile"},
                                    {"EPREN", "Energia primaria rinnovabile"}, {"EPTOT", "Energia primaria totale"},
                                    {"QR", "Quota da rinnovabili"}, {"UM", "Unità di misura"}},
            150);
    // This grid and cxGridCOMBUSTIBILI must keep cooling, ventilation, lighting and transport at
    // positions 3, 4, 5 and 6, since MostraColonneServiziBilancio hides them in both by number.
    cxGridBILANCIO = grigliaRisultati(&dsBilancio_, "cxGridBILANCIO");
    Colonne(cxGridBILANCIO, {{"COMBUSTIBILE", "Vettore energetico"}, {"RSC", "Riscaldamento"}, {"ACS", "A.C.S."},
                             {"RFC", "Raffrescamento"}, {"VEN", "Ventilazione"}, {"ILL", "Illuminazione"},
                             {"TRA", "Trasporto"}, {"TOTALE", "Totale"}, {"UM", "Unità di misura"}},
            95);
    cxGridCOMBUSTIBILI = grigliaRisultati(&dsCombustibili_, "cxGridCOMBUSTIBILI");
    Colonne(cxGridCOMBUSTIBILI, {{"COMBUSTIBILE", "Vettore energetico"}, {"RSCCONSUMO", "Riscaldamento"},
                                 {"ACSCONSUMO", "A.C.S."}, {"RFCCONSUMO", "Raffrescamento"}, {"VENCONSUMO", "Ventilazione"},
                                 {"ILLCONSUMO", "Illuminazione"}, {"TRACONSUMO", "Trasporto"},
                                 {"TOTALECONSUMO", "Consumo annuo"}, {"UMCONSUMO", "Unità di misura"},
                                 {"COSTOUNITARIO", "Costo unitario"}, {"TOTALECOSTO", "Costo annuo"}},
            95);
    sezione(" Indici di prestazione energetica", cxGridINDICI, 2);
    sezione(" Energia primaria per servizio", cxGridENERGIAPRIMARIA, 2);
    sezione(" Energia fornita per vettore energetico", cxGridBILANCIO, 2);
    sezione(" Consumi e costi dei vettori energetici", cxGridCOMBUSTIBILI, 2);
    return p;
}

// To be called before the calculation makes its tables again. The sources are emptied first, so
// that no grid reads verifiche_ while it closes; the grids stay without rows until FineCalcolo.
// The sources of the balance page are not released here.
void PagineRisultati::InizioCalcolo()
{
    for (ui::DataSource *ds : {&dsH_, &dsC_, &dsL_, &dsT_, &dsVerifiche_})
        ds->setTable(nullptr);
    verifiche_.close();
}

void PagineRisultati::FineCalcolo()
{
    db::Table &legge = f_.pratica.DBISAMTableVERIFICHELEGGE;
    // If the calculation left no open table of checks, verifiche_ stays closed and its grid is
    // bound to it with nothing to show.
    if (legge.active()) {
        verifiche_.setDatabaseName(QStringLiteral("MEMORY"));
        verifiche_.setTableName(legge.tableName());
        // The filter is set on this separate table object, so the project's own table keeps its
        // filter and its current record.
        verifiche_.setFilter(QStringLiteral("VISIBILE"));
        verifiche_.setFiltered(true);
        verifiche_.open();
    }
    dsH_.setTable(&f_.pratica.DBISAMTableVERIFICHEMENSILI);
    dsC_.setTable(&f_.pratica.DBISAMTableVERIFICHEMENSILIRFC);
    dsL_.setTable(&f_.pratica.DBISAMTableVERIFICHEMENSILIILL);
    dsT_.setTable(&f_.pratica.DBISAMTableVERIFICHEMENSILITRA);
    dsVerifiche_.setTable(&verifiche_);
    // Both summaries come from the project's data, so they are renewed only after the calculation
    // has ended.
    AggiornaRapportoSV();
    AggiornaClasseEnergetica();
}

void PagineRisultati::AggiornaRapportoSV()
{
    db::Table &dati = f_.pratica.DBISAMTableDATI;
    // With no project data the label is emptied rather than left with the figures of an earlier
    // calculation.
    if (!dati.active() || dati.isEmpty()) {
        PanelRapportoSV->clear();
        return;
    }
    const double v = dati.field(QStringLiteral("VOLUMELORDO")).asDouble();
    const double s = dati.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble();
    // A volume of zero leaves the ratio blank instead of dividing by it. With a surface of 450 and
    // a volume of 900 the ratio is 0.5, written with two decimals.
    const QString rapporto = v != 0 ? FormattaNumero(s / v, 2) : QString();
    PanelRapportoSV->setText(QStringLiteral(" Superficie Disperdente: ") + Numero(dati, "SUPERFICIEINVOLUCRO")
                             + QStringLiteral(" m² - Volume lordo riscaldato: ") + Numero(dati, "VOLUMELORDO")
                             + QStringLiteral(" m³ - Rapporto S/V: ") + rapporto);
}

// Sets the page for a new set of results: the building buttons are offered or hidden, the real
// building is marked and the heating grid is brought to the front.
void PagineRisultati::SceltaEdificio(const QString &suffissoRiferimento, bool diagnosi)
{
    db::Table &dati = f_.pratica.DBISAMTableDATI;
    const QDate data = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
    // The three conditions must hold together, and the date limit is inclusive: a project dated 1
    // October 2015 shows the buttons, one dated 30 September does not.
    const bool visibile = !diagnosi && dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger() == 1 && data.isValid()
                          && data >= QDate(2015, 10, 1);
    PanelSceltaEdificioR->setVisible(visibile);
    if (visibile) {
        cxBtnEDIFICIOREALE->setText(QStringLiteral("Edificio reale"));
        // The reference building of the second pass, under one caption.
        const bool nuovi = suffissoRiferimento == QLatin1String("_2021");
        // Only the suffix "_2021" selects the 2021 button; any other, the empty one included,
        // selects that of 2015. The captions can change freely because the click handler compares
        // pointers.
        cxBtnEDIFICIORIF2015->setVisible(!nuovi);
        cxBtnEDIFICIORIF2021->setVisible(nuovi);
        (nuovi ? cxBtnEDIFICIORIF2021 : cxBtnEDIFICIORIF2015)->setText(QStringLiteral("Edificio riferimento"));
    }
    // Marking the button does not emit clicked, so the monthly columns are not rebuilt from here.
    cxBtnEDIFICIOREALE->setChecked(true);
    // click, unlike setChecked, makes the group send idClicked, and this turns the stack back to
    // page 0.
    BtnRiscaldamento->click();
}

void PagineRisultati::cxBtnEDIFICIOREALEClick(QPushButton *pulsante)
{
    // The suffix is added to the names of the value fields: the 2015 button leads to MESE1_2015
    // and TOTALE_2015, the real building to MESE1 and TOTALE.
    const QString suffisso = pulsante == cxBtnEDIFICIOREALE     ? QString()
                             : pulsante == cxBtnEDIFICIORIF2015 ? QStringLiteral("_2015")
                                                                : QStringLiteral("_2021");
    // A table object of its own, so that going through the zones does not move the current record
    // of another one.
    db::Table zone(db::Database::openFolder(f_.pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    zone.setFilter(QStringLiteral("TIPO=1"));
    zone.setFiltered(true);
    zone.open();
    bool altri = false;
    // Stops at the first zone of another category. With zones "E1 (1)" and "E2" altri becomes true
    // and lighting and transport are asked for; with only "E1 (1)" and "E1 (2)", or with no zones,
    // it stays false.
    for (zone.first(); !zone.eof() && !altri; zone.next()) {
        const QString c = zone.field(QStringLiteral("CATEGORIAZONA")).asString();
        altri = c != QLatin1String("E1 (1)") && c != QLatin1String("E1 (2)");
    }
    f_.VisualizzaColonneCalcoli(altri, altri, suffisso);
}

// Rebuilds the columns of the monthly grids for one building, chosen by the suffix, then shows or
// hides the lighting and transport buttons to match.
void PagineRisultati::VisualizzaColonneCalcoli(bool illuminazione, bool trasporto, const QString &suffisso)
{
    const struct {
        db::Table *tabella;
        ui::DbGrid *griglia;
        bool mostra, edificio;  // edificio: only the building's rows, without the headings
        int descrizione;
    } mensili[] = {
        {&f_.pratica.DBISAMTableVERIFICHEMENSILI, cxGridVERIFICHEMENSILI, true, false, 330},
        {&f_.pratica.DBISAMTableVERIFICHEMENSILIRFC, cxGridVERIFICHEMENSILIRFC, true, false, 330},
        {&f_.pratica.DBISAMTableVERIFICHEMENSILIILL, cxGridVERIFICHEMENSILIILL, illuminazione, true, 348},
        {&f_.pratica.DBISAMTableVERIFICHEMENSILITRA, cxGridVERIFICHEMENSILITRA, trasporto, true, 348},
    };
    for (const auto &m : mensili) {
        db::Table &t = *m.tabella;
        // A grid passed over here keeps the columns it had; for lighting and transport the button
        // that leads to it is dealt with after the loop.
        if (!m.mostra || !t.active() || t.isEmpty())
            continue;
        t.setIndexName(QStringLiteral("IndiceIndex"));
        // The number of months and their names are read from the first record in index order. The
        // filter comes off for that reading, since it may exclude this record, and is put back
        // once the columns are made.
        t.setFiltered(false);
        t.first();
        m.griglia->clearColumns();
        const int n = int(t.field(QStringLiteral("MESIRISCALDAMENTO")).asInteger());
        if (n > 0) {
            // The bands come before the columns, which refer to them by number: 0 for symbol,
            // description and unit, 1 for the months, 2 for the total.
            m.griglia->addBand(QString());
            m.griglia->addBand(QStringLiteral("Mesi"));
            m.griglia->addBand(QString());
            ui::Column c = Colonna(QStringLiteral("TIPOCALCOLO"), QStringLiteral(" "), 60, 0);
            c.alignment = Qt::AlignCenter;
            m.griglia->addColumn(c);
            m.griglia->addColumn(Colonna(QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione"), m.descrizione, 0));
            // Wider than the original's 55 and 65 pixels: our font writes "12.345,67" wider.
            m.griglia->addColumn(Colonna(QStringLiteral("UNITAMISURA"), QStringLiteral("Unità misura"), 80, 0));
            // With n = 7 and suffix "_2015" this adds MESE1_2015 to MESE7_2015, titled from
            // NOMEMESE1 to NOMEMESE7: the names carry no suffix, being shared by the buildings.
            // The count is capped at 12.
            for (int i = 1; i <= n && i <= 12; ++i)
                m.griglia->addColumn(Colonna(QStringLiteral("MESE%1").arg(i) + suffisso,
                                             t.field(QStringLiteral("NOMEMESE%1").arg(i)).asString(), 78, 1));
            m.griglia->addColumn(Colonna(QStringLiteral("TOTALE") + suffisso, QStringLiteral("TOTALE"), 90, 2));
            // the symbol and the description whole ("QH,d,aux,rvd"): the months scroll beside them
            for (int colonna : {0, 1})
                m.griglia->horizontalHeader()->setSectionResizeMode(colonna, QHeaderView::ResizeToContents);
        }
        t.setFilter(m.edificio ? QStringLiteral("IDUNICOEDIFICIO=-1") : QStringLiteral("IDUNICOEDIFICIO=-1 AND ORDINE>0"));
        t.setFiltered(true);
        t.first();
    }
    BtnIlluminazione->setVisible(illuminazione);
    // Transport needs rows as well as the request, so its button may stay hidden where that of
    // lighting is shown.
    const bool conTrasporto = trasporto && f_.pratica.DBISAMTableVERIFICHEMENSILITRA.active()
                              && !f_.pratica.DBISAMTableVERIFICHEMENSILITRA.isEmpty();
    BtnTrasporto->setVisible(conTrasporto);
    // If the grid on view has just lost its button, the page goes back to heating; otherwise it
    // would show a service with no button pressed in sight.
    if ((!illuminazione && PaginaMensili->currentIndex() == 2) || (!conTrasporto && PaginaMensili->currentIndex() == 3))
        BtnRiscaldamento->click();
}

void PagineRisultati::AggiornaClasseEnergetica()
{
    const ClasseEnergeticaPratica c = LeggiClasseEnergetica(f_.pratica);
    LabelClasseEnergetica->setText(c.classe);
    const QColor sfondo = ColoreClasseEnergetica(c.classe);
    // Lightness is the mean of the strongest and weakest colour channels, from 0 to 1. A ground of
    // (0, 128, 0) has about 0.25 and gets white letters; one of (204, 255, 204) has about 0.9 and
    // gets black.
    const bool chiaro = sfondo.lightnessF() > 0.55;
    // Without a class the style is emptied, or the label would keep the colour of the class shown
    // before.
    LabelClasseEnergetica->setStyleSheet(c.classe.isEmpty() ? QString()
                                                             : QStringLiteral("QLabel { color: %1; background: %2; }")
                                                                   .arg(chiaro ? QStringLiteral("black") : QStringLiteral("white"),
                                                                        sfondo.name()));
    QString testo = c.testo;
    // The warning qualifies a class that is shown; where there is none, the text stands alone even
    // if errors exist.
    if (!c.classe.isEmpty() && EsistonoErroriBloccanti(f_))
        testo += QStringLiteral("\nClasse indicativa: il calcolo ha segnalato errori (vedere le verifiche di legge).");
    LabelIndiciClasse->setText(testo);
}

void PagineRisultati::RiempiZoneBilancio()
{
    QComboBox *c = cxImageComboBoxZONABILANCIO;
    c->clear();
    // Stored as a qint64 like the zone identifiers, so that the combo box handler reads all its
    // entries in the same way.
    c->addItem(QStringLiteral("Tutte le zone"), qint64(-1));
    db::Table zone(db::Database::openFolder(f_.pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    zone.setFilter(QStringLiteral("TIPO=1"));
    zone.setFiltered(true);
    zone.open();
    for (zone.first(); !zone.eof(); zone.next())
        c->addItem(zone.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), zone.field(QStringLiteral("IDUNICO")).asInteger());
    c->setCurrentIndex(0);
}

void PagineRisultati::RiepilogaBilancio()
{
    ui::Hourglass clessidra;
    // Refilling the list puts it back on "Tutte le zone", so the zone chosen before is lost; the
    // summary is therefore asked for with -1, to agree with what the list shows.
    RiempiZoneBilancio();
    RiepilogaIndiciPrestazioneEnergetica(f_.pratica, *this, -1);
    AggiornaClasseEnergetica();
}

bool PagineRisultati::RigaCollegata(int riga)
{
    // Asked while drawing and while the mouse moves, so it must also answer when the table is
    // closed, as it is during a calculation.
    return riga >= 0 && verifiche_.active()
           && verifiche_.valueAt(riga, verifiche_.fieldIndex(QStringLiteral("ESITO"))).toString().startsWith(QLatin1String("CODICE."));
}

void PagineRisultati::ClicVerifica(int riga)
{
    if (riga < 0 || !verifiche_.active())
        return;
    const QString esito = verifiche_.valueAt(riga, verifiche_.fieldIndex(QStringLiteral("ESITO"))).toString();
    if (!esito.startsWith(QLatin1String("CODICE.")))
        return;  // an ordinary check row has no link
    // ORDINE carries the error's number here, the same key TestoInteroErrore looks up; it is
    // passed on together with the code in the outcome.
    const int ordine = verifiche_.valueAt(riga, verifiche_.fieldIndex(QStringLiteral("ORDINE"))).toInt();
    VaiAErroreCalcolo(f_, ordine, esito);
}

void PagineRisultati::cxButtonMESEPRIORClick(int pixel)
{
    auto *griglia = qobject_cast<QAbstractItemView *>(PaginaMensili->currentWidget());
    if (!griglia)
        return;
    // The step is in pixels. In per-item mode the bar counts columns, and 55 would jump past all
    // of them at once. setValue keeps the result within the bar's range, so pressing at either end
    // does nothing.
    griglia->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScrollBar *barra = griglia->horizontalScrollBar();
    barra->setValue(barra->value() + pixel);
}

void PagineRisultati::ImpostaTitoloPannello(const QString &titolo) { TitoloVerifiche->setText(titolo); }

void PagineRisultati::ImpostaSuggerimentoPannello(const QString &suggerimento)
{
    TitoloVerifiche->setToolTip(suggerimento);
}

// Hides or shows positions 1 to 3, which are CALCOLATO, LIMITE and UNITA in the order
// CreaPaginaCalcoli adds them; a column inserted before ESITO would shift this range.
void PagineRisultati::MostraColonneEsito(bool visibili)
{
    // the values go with the checks; the outcome stays, for under the blocking headline it
    // says which line blocks and gives the error's code
    for (int c = 1; c <= 3; ++c)
        cxGridVERIFICHELEGGE->gridModel()->setColumnVisible(c, visibili);
}

void PagineRisultati::MostraColonneServiziBilancio(bool raffrescamento, bool illuminazione, bool ventilazione,
                                                   bool trasporto)
{
    // Columns 3 to 6 of both grids: cooling, ventilation, lighting, transport.
    for (ui::DbGrid *g : {cxGridBILANCIO, cxGridCOMBUSTIBILI}) {
        g->gridModel()->setColumnVisible(3, raffrescamento);
        g->gridModel()->setColumnVisible(4, ventilazione);
        g->gridModel()->setColumnVisible(5, illuminazione);
        g->gridModel()->setColumnVisible(6, trasporto);
    }
}

// --- the project window's own entries ---

void TPraticaForm::VisualizzaColonneCalcoli(bool lIlluminazione, bool lTrasporto, const QString &cSuffissoCampo)
{
    // A click on a building button also passes through here, by way of f_, so the page must
    // already have been assigned to risultati.
    risultati->VisualizzaColonneCalcoli(lIlluminazione, lTrasporto, cSuffissoCampo);
}
