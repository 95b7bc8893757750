/*
 * Builds the diagnosis view and steers it: the constructor creates the data sources, then the
 * pages, then the navigation bar, and at last hooks the view to the callbacks of `dati`. Opening
 * the tables refreshes what is enabled, and a navigation link or a zone chosen in the tree decides
 * the page shown. Pages that depend on a calculation are reached only after a successful one
 * whenever `dati` asks for it. ApriTuttoDGN and ChiudiTuttoDGN work as a pair around a reload and
 * share the remembered page and the suspended painting. IncorporaDiagnosi is the entry point that
 * creates the view and runs FormShow.
 */
#include "analysis/ui/diagnosi_form.h"

#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/nav_bar.h"
#include "platform/ui/page_stack.h"
#include "project/document/pratica.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The navigation look of the project window, which the view takes.
constexpr int kVistaNavigazione = 100;

// The picture of a thermal zone in the zone tree.
QIcon IconaZona()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 60, 30), 1));
    p.setBrush(QColor(235, 140, 60));
    p.drawRoundedRect(QRectF(2.5, 3.5, 11, 10), 2, 2);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(QPointF(5, 8.5), QPointF(11, 8.5));
    return QIcon(pm);
}

} // namespace

QString TestoMoneta(const QString &numero)
{
    QString testo = numero;
    const int virgola = int(testo.indexOf(QLatin1Char(',')));
    if (virgola >= 0 && testo.size() - virgola - 1 > 2)
        testo.chop(1);
    return QStringLiteral("€ ") + testo;
}

TDiagnosiForm::TDiagnosiForm(Pratica &pratica, QWidget *parent) : QWidget(parent), dati(pratica)
{
    setObjectName(QStringLiteral("DiagnosiForm"));
    setWindowTitle(QStringLiteral("Diagnosi energetica"));
    // The data sources come before the pages and the zone tree, which receive these pointers when
    // their controls are created. A source made later would reach them as null.
    DataSourceDATI_DGN = new ui::DataSource(&dati.DBISAMTableDATI_DGN, this);
    DataSourceEDIFICIO_DGN = new ui::DataSource(&dati.DBISAMTableEDIFICIO_DGN, this);
    DataSourceCONSUMI_DGN = new ui::DataSource(&dati.DBISAMTableCONSUMI_DGN, this);
    DataSourceRACCOMANDAZIONI_DGN = new ui::DataSource(&dati.DBISAMTableRACCOMANDAZIONI_DGN, this);
    DataSourceCOMBUSTIBILI = new ui::DataSource(&pratica.DBISAMTableCOMBUSTIBILI, this);
    DataSourceRAFFRONTO = new ui::DataSource(&dati.DBISAMTableRAFFRONTO, this);
    DataSourceVALIDAZIONE = new ui::DataSource(&dati.DBISAMTableVALIDAZIONE, this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *sinistra = new QWidget;
    sinistra->setObjectName(QStringLiteral("PanelLEFT"));
    sinistra->setFixedWidth(199);
    layout->addWidget(sinistra);

    cxPageControlDIAGNOSI = new ui::PageStack;
    cxPageControlDIAGNOSI->setObjectName(QStringLiteral("cxPageControlDIAGNOSI"));
    // the order of the pages: general data, bills, results, zone, measures, charts
    TabSheetDATIGENERALI = CreaPaginaDatiGenerali();
    TabSheetCONSUMI = CreaPaginaConsumi();
    TabSheetRISULTATI = CreaPaginaRisultati();
    TabSheetZONA = CreaPaginaZona();
    TabSheetMIGLIORAMENTI = CreaPaginaMiglioramenti();
    TabSheetGRAFICI = CreaPaginaGrafici();
    for (QWidget *p : {TabSheetDATIGENERALI, TabSheetCONSUMI, TabSheetRISULTATI, TabSheetZONA, TabSheetMIGLIORAMENTI,
                       TabSheetGRAFICI})
        cxPageControlDIAGNOSI->addTab(p, p->objectName());
    // With the tabs hidden, pages change through MostraPagina alone, so the titles given to addTab
    // are not seen by the user.
    cxPageControlDIAGNOSI->setTabsHidden(true);
    layout->addWidget(cxPageControlDIAGNOSI, 1);
    CreaNavigazione(sinistra);

    // The callbacks are set after all the pages exist because they touch controls without testing
    // for null. AbilitaServizi, for example, reaches controls of both the general page and the
    // zone page.
    dati.AbilitaServizi = [this] { AbilitaServiziDGN(); };
    dati.AbilitaZona = [this] { DBISAMTableAPPORTI_PRATICAChange(); };
    dati.ZonaSpostata = [this] { ZonaSpostata(); };
    dati.AbilitaConsumi = [this] { AbilitaConsumi(); };
    // The unit goes into the caption of the unit cost: "kg" gives " Unitario (€/kg):".
    dati.UnitaConsumo = [this](const QString &unita) {
        cxLabelCOSTOUNITARIO->setText(QStringLiteral(" Unitario (€/") + unita + QStringLiteral("):"));
    };
    AttaccaGestoriEditor(this);
}

TDiagnosiForm::~TDiagnosiForm()
{
    // An exception leaving a destructor ends the program, so a failure to release the data is
    // shown here and the destruction goes on.
    try {
        dati.Rilascia();
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
    // The data sources are children of this widget and are deleted by the QWidget base, after the
    // member `dati` and its tables are gone. Detaching them here keeps them from pointing at
    // destroyed tables in between. A new data source of the view must be added to this list.
    for (ui::DataSource *d : {DataSourceDATI_DGN, DataSourceEDIFICIO_DGN, DataSourceCONSUMI_DGN,
                              DataSourceRACCOMANDAZIONI_DGN, DataSourceCOMBUSTIBILI, DataSourceRAFFRONTO,
                              DataSourceVALIDAZIONE})
        d->setTable(nullptr);
}

void TDiagnosiForm::CreaNavigazione(QWidget *sinistra)
{
    auto *l = new QVBoxLayout(sinistra);
    l->setContentsMargins(0, 0, 0, 0);
    dxNavBarDIAGNOSI = new ui::NavBar;
    dxNavBarDIAGNOSI->setObjectName(QStringLiteral("dxNavBarDIAGNOSI"));
    dxNavBarDIAGNOSI->setView(kVistaNavigazione);
    dxNavBarDIAGNOSI->setGroupSpacing(4);
    l->addWidget(dxNavBarDIAGNOSI);
    const auto gruppo = [this](const QString &titolo, std::initializer_list<std::pair<const char *, const char *>> link) {
        ui::NavGroup *g = dxNavBarDIAGNOSI->addGroup(titolo);
        for (const auto &[testo, suggerimento] : link) {
            QToolButton *b = g->addLink(QString::fromUtf8(testo), {}, QString::fromUtf8(suggerimento));
            // The caption is also the key that dxNavBarDIAGNOSILinkClick compares. Changing a
            // caption here without changing it there leaves a link that does nothing.
            const QString nome = QString::fromUtf8(testo);
            // The click runs inside EseguiMostrandoErrore because it may start a calculation, and
            // an exception must not travel through Qt's signal delivery.
            connect(b, &QToolButton::clicked, this,
                    [this, nome] { EseguiMostrandoErrore([this, nome] { dxNavBarDIAGNOSILinkClick(nome); }); });
        }
        return g;
    };
    gruppo(QStringLiteral("Dati generali"), {{"Dati generali", "Dati climatici, periodi degli impianti, servizi"},
                                             {"Consumi reali", "Bollette energetiche"}});
    // This group has no links: the zone tree takes its place as the group's control.
    ui::NavGroup *zone = gruppo(QStringLiteral("Elenco zone"), {});
    cxDBTreeListZONE = new ui::DbTreeList;
    cxDBTreeListZONE->setObjectName(QStringLiteral("cxDBTreeListZONE"));
    cxDBTreeListZONE->setSource(DataSourceEDIFICIO_DGN);
    ui::Column c;
    c.field = QStringLiteral("DESCRIZIONEBREVE");
    c.editable = false;
    cxDBTreeListZONE->addColumn(c);
    // The picture is the same for every zone, since the value of ICONA is ignored.
    cxDBTreeListZONE->setImageField(QStringLiteral("ICONA"), [](const QVariant &) { return IconaZona(); });
    cxDBTreeListZONE->setHeaderHidden(true);
    cxDBTreeListZONE->setRootIsDecorated(false);
    cxDBTreeListZONE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RotellaAlbero(cxDBTreeListZONE);
    zone->setControl(cxDBTreeListZONE);
    // entering the tree shows the zone it is on
    connect(cxDBTreeListZONE, &QAbstractItemView::clicked, this, [this] { ZonaSpostata(); });
    gruppo(QStringLiteral("Calcoli"), {{"Grafici", "Grafici della diagnosi"},
                                       {"Risultati", "Prestazione energetica e validazione del modello"},
                                       {"Miglioramenti", "Interventi migliorativi"}});
}

// --- showing and the tables ---

void TDiagnosiForm::FormShow()
{
    // The tables are opened first because the steps after it work on them. The general page is
    // chosen last and so prevails over whatever the opening has shown.
    ApriTuttoDGN();
    dati.CreaTabelleMemoriaDGN();
    dati.ImpostaEdificioEsistente();
    MostraPagina(TabSheetDATIGENERALI);
}

void TDiagnosiForm::ApriTuttoDGN()
{
    caricamento_ = true;
    // The guard clears the loading flag and turns painting on again even when opening a table
    // throws. Without it a failed reload would leave the view frozen and the zone page unreachable
    // by moving in the tree.
    struct Fine {
        TDiagnosiForm &f;
        ~Fine()
        {
            f.caricamento_ = false;
            f.setUpdatesEnabled(true);
        }
    } fine{*this};
    dati.ApriTuttoDGN();
    // The three enabling methods read the tables, so they follow the opening. They are called
    // directly to bring the controls into line with the records just loaded.
    AbilitaServiziDGN();
    DBISAMTableAPPORTI_PRATICAChange();
    AbilitaConsumi();
    // Null at the first opening, when nothing has been closed yet: the page is then left to
    // FormShow.
    QWidget *ricordata = paginaRicordata_;
    if (ricordata == TabSheetRISULTATI || ricordata == TabSheetGRAFICI)
        ricordata = TabSheetDATIGENERALI;  // their results are those of a calculation to repeat
    if (ricordata) {
        paginaRicordata_ = ricordata;
        MostraPagina(ricordata);
    }
}

void TDiagnosiForm::ChiudiTuttoDGN()
{
    // The text still being typed must reach its field while the table is open.
    ui::commitFocusedControl();
    dati.ChiudiTuttoDGN();
    paginaRicordata_ = PaginaAttiva();
    // Painting stays off until ApriTuttoDGN, whose guard turns it on again, so each close must be
    // followed by an opening.
    setUpdatesEnabled(false);  // nothing to paint until the tables are back
}

// --- navigation ---

QWidget *TDiagnosiForm::PaginaAttiva() const { return cxPageControlDIAGNOSI->currentWidget(); }

void TDiagnosiForm::MostraPagina(QWidget *pagina) { cxPageControlDIAGNOSI->setCurrentWidget(pagina); }

// These are the same three pages that the navigation opens only with a calculation up to date.
// Keep the two lists alike.
bool TDiagnosiForm::MostraRisultati() const
{
    QWidget *p = PaginaAttiva();
    return p == TabSheetRISULTATI || p == TabSheetGRAFICI || p == TabSheetMIGLIORAMENTI;
}

bool TDiagnosiForm::MostraConsumi() const { return PaginaAttiva() == TabSheetCONSUMI; }

void TDiagnosiForm::dxNavBarDIAGNOSILinkClick(const QString &link)
{
    // A value still in the editor is written first, so that the test of RicalcoloRichiesto below
    // can take it into account.
    ui::commitFocusedControl();
    if (link == QLatin1String("Dati generali"))
        return MostraPagina(TabSheetDATIGENERALI);
    if (link == QLatin1String("Consumi reali"))
        return MostraPagina(TabSheetCONSUMI);
    QWidget *pagina = link == QLatin1String("Risultati")       ? TabSheetRISULTATI
                      : link == QLatin1String("Miglioramenti") ? TabSheetMIGLIORAMENTI
                      : link == QLatin1String("Grafici")       ? TabSheetGRAFICI
                                                               : nullptr;
    // An unknown caption leaves the current page as it is and starts no calculation.
    if (!pagina)
        return;
    // the results are those of the data shown: calculated again when the data changed
    if (dati.RicalcoloRichiesto && !EseguiCalcoli())
        return;
    MostraPagina(pagina);
}

void TDiagnosiForm::ZonaSpostata()
{
    // The zone's controls are brought up to date even during loading, while the change of page
    // waits for a move made after the opening and needs at least one zone. Otherwise each reload
    // would jump to the zone page.
    DBISAMTableAPPORTI_PRATICAChange();
    if (!caricamento_ && dati.DBISAMTableEDIFICIO_DGN.active() && !dati.DBISAMTableEDIFICIO_DGN.isEmpty())
        MostraPagina(TabSheetZONA);
}

// --- the project window's append, insert and delete on the bills ---

void TDiagnosiForm::MenuItemAppendiConsumoClick()
{
    ui::commitFocusedControl();
    dati.AppendiConsumo();
    // The order matters: the record is appended first, then the grid moves to it, then the focus
    // goes to the fuel, the first thing to enter.
    cxGridCONSUMI->followCursor();
    cxDBLookupComboBoxCOMBUSTIBILE->setFocus();
}

void TDiagnosiForm::MenuItemEliminaConsumoClick()
{
    ui::commitFocusedControl();
    dati.EliminaConsumo();
}

// --- enabling ---

void TDiagnosiForm::AbilitaServiziDGN()
{
    const bool rfc = dati.ServizioRaffrescamento(), acs = dati.ServizioAcs();
    for (QWidget *w : {static_cast<QWidget *>(GroupBoxRAFFRESCAMENTO), static_cast<QWidget *>(cxDBDateEditDDINI_RFC),
                       static_cast<QWidget *>(cxDBDateEditDDFIN_RFC), static_cast<QWidget *>(SpeedButtonRFC),
                       static_cast<QWidget *>(cxDBEditTEMPERATURAINTERNA_RFC_DGN),
                       static_cast<QWidget *>(SpeedButtonTEMPERATURARFC)})
        w->setEnabled(rfc);
    for (QWidget *w : {static_cast<QWidget *>(GroupBoxACS), static_cast<QWidget *>(cxDBEditGGUTILIZZOACS),
                       static_cast<QWidget *>(SpeedButtonACS)})
        w->setEnabled(acs);
    // a service the results do not have cannot be included
    cxDBCheckBoxSERVIZIO_RSC_DGN->link().setReadOnly(true);
    cxDBCheckBoxSERVIZIO_RSC_DGN->setEnabled(false);
    cxDBCheckBoxSERVIZIO_RFC_DGN->link().setReadOnly(!dati.RaffrescamentoDisponibile());
    cxDBCheckBoxSERVIZIO_RFC_DGN->setEnabled(dati.RaffrescamentoDisponibile());
    cxDBCheckBoxSERVIZIO_ACS_DGN->link().setReadOnly(!dati.AcsDisponibile());
    cxDBCheckBoxSERVIZIO_ACS_DGN->setEnabled(dati.AcsDisponibile());
}

void TDiagnosiForm::DBISAMTableAPPORTI_PRATICAChange()
{
    db::Table &z = dati.DBISAMTableEDIFICIO_DGN;
    const bool zona = z.active() && !z.isEmpty();
    // An editor is free when there is a current zone and its switch is off. With APPORTI_PRATICA
    // true, the internal gains cannot be typed. The test of `zona` comes first, so no field is
    // read from a closed or empty table.
    const auto libero = [&](const char *interruttore) { return zona && !z.field(QLatin1String(interruttore)).asBool(); };
    cxDBEditAPPORTIINTERNI_DGN->setEnabled(libero("APPORTI_PRATICA"));
    const bool ventilazione = libero("VENTILAZIONE_PRATICA");
    for (ui::DbLineEdit *e : cxDBEditVENTILAZIONE)
        e->setEnabled(ventilazione);
    SpeedButtonVENTILAZIONE->setEnabled(ventilazione);
    const bool acs = libero("ACS_PRATICA");
    cxDBEditNUMEROBAGNI_DGN->setEnabled(acs);
    cxDBEditACSTEMPERATURACALDA_DGN->setEnabled(acs);
}

// --- embedding ---

std::unique_ptr<VistaDiagnosi> IncorporaDiagnosi(Pratica &pratica, QWidget *pagina, std::function<bool()> calcolo)
{
    ui::Hourglass clessidra;
    auto vista = std::make_unique<TDiagnosiForm>(pratica, pagina);
    // Set before FormShow, so that the calculation is in place before the view can be used.
    vista->dati.CalcoloPratica = std::move(calcolo);
    try {
        vista->FormShow();
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
        // Leaving here destroys the half-opened view, and its destructor releases the data and
        // detaches the sources.
        return nullptr;
    }
    vista->cxDBDateEditDATAINCARICO_DGN->setFocus();
    return vista;
}
