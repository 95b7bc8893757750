/*
 * Lets the user edit a project's improvement measures: a tree on the left, the current measure's
 * general data and detail page on the right, and the figures before and after all measures below.
 * The constructor only builds widgets; Apri opens the tables in dati and connects them. From then
 * on a move in the measure table runs DBISAMTableRACCOMANDAZIONIAfterScroll, which opens the
 * detail, chooses the page and refreshes the totals. Adding, deleting and recalculating go through
 * Verbo, which holds that handler back while rows change. done commits and closes once, before the
 * destructor detaches the sources.
 */
#include "analysis/ui/interventi_migliorativi_form.h"

#include "analysis/measures/interventi_economia.h"
#include "analysis/measures/stampa_interventi.h"
#include "analysis/ui/immagini_interventi.h"
#include "analysis/ui/selezione_interventi_form.h"
#include "archives/envelope/ui/tabella_combustibili_form.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/ui/form_handlers.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/popup_menu.h"
#include "project/items/generatori_zone.h"
#include "project/document/pratica.h"
#include "project/document/visualizza_stampa.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *Etichetta(const QString &testo, QWidget *padre)
{
    auto *l = new QLabel(testo, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Serves both the amounts the user types and the results that are only shown; a read-only field is
// bound to its source in the same way.
ui::DbLineEdit *Campo(const char *nome, ui::DataSource *sorgente, const QString &campo, QWidget *padre, bool solaLettura)
{
    auto *e = new ui::DbLineEdit(padre);
    e->setObjectName(QLatin1String(nome));
    e->bind(sorgente, campo);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(100);
    if (solaLettura)
        ImpostaSolaLettura(e, true);
    return e;
}

QLabel *Unita(const QString &testo, QWidget *padre) { return new QLabel(testo, padre); }

// The stack as large as the page it shows, not as its largest: the scroll box round the pages
// scrolls only what the current one lacks.
void DimensionaSullaPagina(ui::PageStack *pagine)
{
    const auto adatta = [pagine] {
        // A page with the Ignored policy no longer counts in the size of the stack, so only the
        // current page decides it. The policies must be set again at each change of page.
        for (int i = 0; i < pagine->count(); ++i)
            pagine->widget(i)->setSizePolicy(i == pagine->currentIndex() ? QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred)
                                                                         : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
        pagine->updateGeometry();
    };
    QObject::connect(pagine, &QTabWidget::currentChanged, pagine, adatta);
    // The page already shown sends no change signal, so the first adjustment is made by hand.
    adatta();
}

} // namespace

// The data sources start without a table, so the editors can be bound to field names before
// anything is open. The panels read dati.lAPENazionale while they are built, so dati must be
// constructed with its flags first.
TInterventiMigliorativiForm::TInterventiMigliorativiForm(Pratica &pratica, bool residenziale, bool apeNazionale,
                                                         qint64 zona, QWidget *parent)
    : QDialog(parent), dati(pratica, zona, residenziale, apeNazionale),
      DataSourceRACCOMANDAZIONI(new ui::DataSource(nullptr, this)), DataSourceDATIIM(new ui::DataSource(nullptr, this)),
      DataSourceDATI(new ui::DataSource(nullptr, this)), DataSourceRIEPILOGOCOMBUSTIBILI(new ui::DataSource(nullptr, this))
{
    setObjectName(QStringLiteral("InterventiMigliorativiForm"));
    setWindowTitle(QStringLiteral("Interventi migliorativi"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    // Lets dati ask for a plant without opening a dialog itself. The answer is a list separated by
    // semicolons of which only the first code counts: "12;15" gives 12. An empty answer returns
    // nullopt, which tells it apart from a plant code.
    dati.ScegliImpianto = [this](const QString &didascalia) -> std::optional<qint64> {
        const QString scelto = ApriSelezionaImpianto(dati.fPraticaForm, QString(), true, didascalia, this);
        const QStringList codici = scelto.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (codici.isEmpty())
            return std::nullopt;
        return codici.front().toLongLong();
    };

    auto *layout = new QVBoxLayout(this);
    auto *sopra = new QHBoxLayout;
    layout->addLayout(sopra, 1);
    // the tree keeps its width whether a measure or a group row shows the general data
    sopra->addWidget(PannelloAlbero());
    auto *destra = new QVBoxLayout;
    sopra->addLayout(destra, 1);
    destra->addWidget(PannelloDatiGenerali());
    PageControlTIPOINTERVENTIMIGLIOR = new ui::PageStack(this);
    PageControlTIPOINTERVENTIMIGLIOR->setObjectName(QStringLiteral("PageControlTIPOINTERVENTIMIGLIOR"));
    // The tabs are hidden because the page follows the type of the current measure and is not the
    // user's choice.
    PageControlTIPOINTERVENTIMIGLIOR->setTabsHidden(true);
    PageControlSTRUTTURE = new ui::PageStack(this);
    PageControlSTRUTTURE->setObjectName(QStringLiteral("PageControlSTRUTTURE"));
    PageControlSTRUTTURE->setTabsHidden(true);
    PageControlGENERATORE = new ui::PageStack(this);
    PageControlGENERATORE->setObjectName(QStringLiteral("PageControlGENERATORE"));
    PageControlGENERATORE->setTabsHidden(true);
    struct {
        PaginaIntervento pagina;
        const char *nome;
    } const pagine[] = {
        {PaginaIntervento::Vuota, "TabSheetVUOTA"},
        {PaginaIntervento::Strutture, "TabSheetSTRUTTURE"},
        {PaginaIntervento::Generatore, "TabSheetGENERATORE"},
        {PaginaIntervento::AcsLocale, "TabSheetACSLOCALE"},
        {PaginaIntervento::SolareTermico, "TabSheetSOLARETERMICO"},
        {PaginaIntervento::Fotovoltaico, "TabSheetFOTOVOLTAICO"},
        {PaginaIntervento::MacchinaFrigorifera, "TabSheetMACCHINAFRIGORIFERA"},
        {PaginaIntervento::Regolazione, "TabSheetREGOLAZIONE"},
    };
    // Each page gets an empty layout and an entry in pagine_, the map that Pagina and
    // PaginaCorrente search. A value of PaginaIntervento without a row in this table has no page.
    for (const auto &p : pagine) {
        auto *w = new QWidget(PageControlTIPOINTERVENTIMIGLIOR);
        w->setObjectName(QLatin1String(p.nome));
        new QVBoxLayout(w);
        PageControlTIPOINTERVENTIMIGLIOR->addTab(w, QString());
        pagine_[p.pagina] = w;
    }
    CreaPagineDettaglio();
    // The main stack has its pages by now, so the first adjustment inside the call already reaches
    // them.
    for (ui::PageStack *pagine : {PageControlTIPOINTERVENTIMIGLIOR, PageControlSTRUTTURE, PageControlGENERATORE})
        DimensionaSullaPagina(pagine);
    // the widest and tallest pages scroll: the window fits a small screen
    ScrollBoxDETTAGLIO = new QScrollArea(this);
    ScrollBoxDETTAGLIO->setObjectName(QStringLiteral("ScrollBoxDETTAGLIO"));
    ScrollBoxDETTAGLIO->setFrameShape(QFrame::NoFrame);
    ScrollBoxDETTAGLIO->setWidgetResizable(true);
    // The scroll area takes ownership of the stack, which was created as a child of the form.
    ScrollBoxDETTAGLIO->setWidget(PageControlTIPOINTERVENTIMIGLIOR);
    destra->addWidget(ScrollBoxDETTAGLIO, 1);

    layout->addWidget(PannelloStatoDiFatto());
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonSTAMPA = new QPushButton(QStringLiteral("Stampa"), this);
    ButtonSTAMPA->setObjectName(QStringLiteral("ButtonSTAMPA"));
    // Stays disabled until the first refresh in Apri asks dati.StampaAbilitata.
    ButtonSTAMPA->setEnabled(false);
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"), this);
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    pulsanti->addWidget(ButtonSTAMPA);
    pulsanti->addWidget(ButtonCHIUDI);
    layout->addLayout(pulsanti);
    connect(ButtonSTAMPA, &QPushButton::clicked, this, [this] { ButtonSTAMPAClick(); });
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::accept);
    // as large as the screen allows, up to the size the pages want
    QSize dimensione(1240, 720);
    // With 1366 by 728 available, the bound is 1350 by 688 and the window opens at 1240 by 688.
    // The minimum size hint is applied last and wins over the screen limit.
    if (const QScreen *schermo = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dimensione = dimensione.boundedTo(schermo->availableGeometry().size() - QSize(16, 40));
    resize(dimensione.expandedTo(minimumSizeHint()));
}

TInterventiMigliorativiForm::~TInterventiMigliorativiForm()
{
    // The tables belong to dati, a member that is destroyed right after this body, while the child
    // widgets live on until the QWidget destructor. Detaching here keeps a control from reaching a
    // table that is gone, also when the dialog ends without passing through done.
    db::restoreOnExit([&] {
        // the controls let go of the cursors before the measures close them
        for (ui::DataSource *s : {DataSourceRACCOMANDAZIONI, DataSourceDATIIM, DataSourceDATI, DataSourceRIEPILOGOCOMBUSTIBILI})
            s->setTable(nullptr);
        dati.DBISAMTableRACCOMANDAZIONI.afterScroll = {};
    });
}

QWidget *TInterventiMigliorativiForm::PannelloAlbero()
{
    cxDBTreeListIM = new ui::DbTreeList(this);
    cxDBTreeListIM->setObjectName(QStringLiteral("cxDBTreeListIM"));
    cxDBTreeListIM->setSource(DataSourceRACCOMANDAZIONI);
    // A row hangs under the row whose IDUNICO equals its PADRE; a PADRE of 0 marks the top level.
    cxDBTreeListIM->setKeyFields(QStringLiteral("IDUNICO"), QStringLiteral("PADRE"), 0);
    ui::Column colonna;
    colonna.field = QStringLiteral("DESCRIZIONEBREVE");
    colonna.caption = QStringLiteral("STRUTTURA DEL DOCUMENTO");
    // wide enough for the longest kind with its icon, indented under its group
    int larghezza = 0;
    for (const TipoInterventoMigliorativo &t : TipiInterventiMigliorativi())
        larghezza = std::max(larghezza, cxDBTreeListIM->fontMetrics().horizontalAdvance(QString::fromUtf8(t.descrizione)));
    // The column follows the text and the tree follows the column: a longest description of 200
    // pixels gives a column of 260 and a tree of 268.
    colonna.width = larghezza + 60;
    colonna.editable = false;
    cxDBTreeListIM->addColumn(colonna);
    cxDBTreeListIM->setFixedWidth(colonna.width + 8);
    cxDBTreeListIM->setHeaderHidden(false);
    cxDBTreeListIM->setImageField(QStringLiteral("ICONA"), [](const QVariant &v) { return ImmagineIntervento(v.toInt()); });
    // The user cannot open or close branches, so the code must call expandAll whenever rows are
    // added, or new ones could stay hidden.
    cxDBTreeListIM->setItemsExpandable(false);
    cxDBTreeListIM->setRootIsDecorated(false);
    RotellaAlbero(cxDBTreeListIM);
    PopupMenuIM = new ui::PopupMenu(this);
    PopupMenuIM->addItem(QStringLiteral("Appendi intervento"), [this] { ItemAPPENDIClick(); },
                         QKeySequence(Qt::CTRL | Qt::Key_Insert));
    PopupMenuIM->addItem(QStringLiteral("Elimina intervento "), [this] { ItemELIMINAClick(); },
                         QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenuIM->attachTo(cxDBTreeListIM);
    return cxDBTreeListIM;
}

QWidget *TInterventiMigliorativiForm::PannelloDatiGenerali()
{
    auto *gruppo = new QGroupBox(QStringLiteral(" Dati generali dell'intervento "), this);
    PanelIMDATIGENERALI = gruppo;
    PanelIMDATIGENERALI->setObjectName(QStringLiteral("PanelIMDATIGENERALI"));
    auto *g = new QGridLayout(gruppo);
    cxDBComboBoxTIPOINTERVENTO = new ui::DbComboBox(gruppo);
    cxDBComboBoxTIPOINTERVENTO->setObjectName(QStringLiteral("cxDBComboBoxTIPOINTERVENTO"));
    // The list pairs the stored code with its description and icon, so the box can show the type
    // from the number in TIPOINTERVENTO.
    for (const TipoInterventoMigliorativo &t : TipiInterventiMigliorativi())
        cxDBComboBoxTIPOINTERVENTO->addItem(QString::number(t.codice), QString::fromUtf8(t.descrizione),
                                            ImmagineIntervento(t.icona));
    cxDBComboBoxTIPOINTERVENTO->bind(DataSourceRACCOMANDAZIONI, QStringLiteral("TIPOINTERVENTO"));
    // The type only informs here: the link is read-only and the box disabled, so the row keeps the
    // type it was added with.
    cxDBComboBoxTIPOINTERVENTO->link().setReadOnly(true);
    cxDBComboBoxTIPOINTERVENTO->setEnabled(false);
    g->addWidget(Etichetta(QStringLiteral(" Tipologia intervento: "), gruppo), 0, 0);
    g->addWidget(cxDBComboBoxTIPOINTERVENTO, 0, 1, 1, 5);
    LabelIMPIANTO = Etichetta(QStringLiteral(" Impianto di riferimento: "), gruppo);
    // The member cxTextEditIMPIANTO is cast back to QLineEdit when the row changes, so the widget
    // made here must remain one.
    auto *impianto = new QLineEdit(gruppo);
    impianto->setObjectName(QStringLiteral("cxTextEditIMPIANTO"));
    ImpostaSolaLettura(impianto, true);
    cxTextEditIMPIANTO = impianto;
    g->addWidget(LabelIMPIANTO, 1, 0);
    g->addWidget(cxTextEditIMPIANTO, 1, 1, 1, 5);

    cxDBEditCOSTOINTERVENTO = Campo("cxDBEditCOSTOINTERVENTO", DataSourceRACCOMANDAZIONI, QStringLiteral("COSTOINTERVENTO"), gruppo, false);
    cxDBEditCOSTOINTERVENTO->setNumberRule({QStringLiteral("Costo totale intervento"), true});
    cxDBEditDETRAZIONI = Campo("cxDBEditDETRAZIONI", DataSourceRACCOMANDAZIONI, QStringLiteral("DETRAZIONI"), gruppo, false);
    cxDBEditDETRAZIONI->setNumberRule({QStringLiteral("Detrazioni fiscali"), true});
    cxDBSpinANNIDETRAZIONI = new ui::DbSpinEdit(gruppo);
    cxDBSpinANNIDETRAZIONI->setObjectName(QStringLiteral("cxDBSpinANNIDETRAZIONI"));
    cxDBSpinANNIDETRAZIONI->setRange(0, 30);
    cxDBSpinANNIDETRAZIONI->bind(DataSourceRACCOMANDAZIONI, QStringLiteral("ANNIDETRAZIONI"));
    g->addWidget(Etichetta(QStringLiteral(" Costo totale intervento, €:"), gruppo), 2, 0);
    g->addWidget(cxDBEditCOSTOINTERVENTO, 2, 1);
    g->addWidget(Etichetta(QStringLiteral(" Detrazioni fiscali, €:"), gruppo), 2, 2);
    g->addWidget(cxDBEditDETRAZIONI, 2, 3);
    g->addWidget(Etichetta(QStringLiteral(" Detrazioni fiscali, anni:"), gruppo), 2, 4);
    g->addWidget(cxDBSpinANNIDETRAZIONI, 2, 5);

    // what the last recalculation gave
    cxDBEditEPGLRAGG = Campo("cxDBEditEPGLRAGG", DataSourceRACCOMANDAZIONI, QStringLiteral("EPGLRAGG"), gruppo, true);
    cxDBEditCLASSERAGG = Campo("cxDBEditCLASSERAGG", DataSourceRACCOMANDAZIONI, QStringLiteral("CLASSERAGG"), gruppo, true);
    cxDBEditCOSTOCOMBUSTIBILE = Campo("cxDBEditCOSTOCOMBUSTIBILE", DataSourceRACCOMANDAZIONI, QStringLiteral("COSTOCOMBUSTIBILE"), gruppo, true);
    cxDBEditTEMPORITORNO = Campo("cxDBEditTEMPORITORNO", DataSourceRACCOMANDAZIONI, QStringLiteral("TEMPORITORNO"), gruppo, true);
    auto *unita = Unita(UnitaIndice(), gruppo);
    unita->setObjectName(QStringLiteral("LabelUNITAEPGLRAGG"));
    g->addWidget(Etichetta(QStringLiteral(" Prestazione raggiungibile: "), gruppo), 3, 0);
    g->addWidget(cxDBEditEPGLRAGG, 3, 1);
    g->addWidget(unita, 3, 2);
    LabelCLASSE = Etichetta(QStringLiteral(" Classe energetica: "), gruppo);
    g->addWidget(LabelCLASSE, 3, 3);
    g->addWidget(cxDBEditCLASSERAGG, 3, 4);
    g->addWidget(Etichetta(QStringLiteral(" Costo combustibile, €:"), gruppo), 4, 0);
    g->addWidget(cxDBEditCOSTOCOMBUSTIBILE, 4, 1);
    g->addWidget(Etichetta(QStringLiteral(" Tempo di ritorno, anni:"), gruppo), 4, 3);
    g->addWidget(cxDBEditTEMPORITORNO, 4, 4);
    // The class widgets are built in either case and only hidden, so the code that fills them
    // needs no test for null.
    LabelCLASSE->setVisible(dati.lAPENazionale);
    cxDBEditCLASSERAGG->setVisible(dati.lAPENazionale);
    return gruppo;
}

QWidget *TInterventiMigliorativiForm::PannelloStatoDiFatto()
{
    auto *riga = new QWidget(this);
    auto *h = new QHBoxLayout(riga);
    h->setContentsMargins(0, 0, 0, 0);
    GroupBoxSTATODIFATTO = new QGroupBox(QStringLiteral(" Stato di fatto "), riga);
    GroupBoxSTATODIFATTO->setObjectName(QStringLiteral("GroupBoxSTATODIFATTO"));
    auto *g = new QGridLayout(GroupBoxSTATODIFATTO);
    cxDBEditEPGLPREC = Campo("cxDBEditEPGLPREC", DataSourceDATI, QStringLiteral("EPGLPREC"), GroupBoxSTATODIFATTO, true);
    // Makes a read-only box that is not bound to a field. The present cost and class are ready
    // texts in dati, and AggiornaStatoDiFatto must copy them again whenever they change.
    const auto casella = [this](const char *nome) {
        auto *e = new QLineEdit(GroupBoxSTATODIFATTO);
        e->setObjectName(QLatin1String(nome));
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(100);
        ImpostaSolaLettura(e, true);
        return e;
    };
    cxTextEditCOSTOSTATODIFATTO = casella("cxTextEditCOSTOSTATODIFATTO");
    cxTextEditCLASSESTATODIFATTO = casella("cxTextEditCLASSESTATODIFATTO");
    g->addWidget(Etichetta(QStringLiteral(" Prestazione energetica: "), GroupBoxSTATODIFATTO), 0, 0);
    g->addWidget(cxDBEditEPGLPREC, 0, 1);
    g->addWidget(Unita(UnitaIndice(), GroupBoxSTATODIFATTO), 0, 2);
    g->addWidget(Etichetta(QStringLiteral(" Costo totale combustibili: "), GroupBoxSTATODIFATTO), 1, 0);
    g->addWidget(cxTextEditCOSTOSTATODIFATTO, 1, 1);
    auto *classe = Etichetta(QStringLiteral(" Classe energetica: "), GroupBoxSTATODIFATTO);
    g->addWidget(classe, 2, 0);
    g->addWidget(cxTextEditCLASSESTATODIFATTO, 2, 1);
    g->setRowStretch(3, 1);
    classe->setVisible(dati.lAPENazionale);
    cxTextEditCLASSESTATODIFATTO->setVisible(dati.lAPENazionale);
    h->addWidget(GroupBoxSTATODIFATTO, 2);

    GroupBoxTOTALE = new QGroupBox(QStringLiteral(" Risultato a valle di tutti gli interventi "), riga);
    GroupBoxTOTALE->setObjectName(QStringLiteral("GroupBoxTOTALE"));
    auto *t = new QGridLayout(GroupBoxTOTALE);
    // The totals read the same DATI table as the present state, from the fields ending in RAGG,
    // whereas the editors with similar names above read the current measure.
    cxDBEditEPGLTOTALE = Campo("cxDBEditEPGLTOTALE", DataSourceDATI, QStringLiteral("EPGLRAGG"), GroupBoxTOTALE, true);
    cxDBEditCLASSETOTALE = Campo("cxDBEditCLASSETOTALE", DataSourceDATI, QStringLiteral("CLASSERAGG"), GroupBoxTOTALE, true);
    cxDBEditCOSTOTOTALE = Campo("cxDBEditCOSTOTOTALE", DataSourceDATI, QStringLiteral("COSTOCOMBUSTIBILERAGG"), GroupBoxTOTALE, true);
    // shown as the print shows it: "-" for no payback
    cxTextEditTEMPOTOTALE = new QLineEdit(GroupBoxTOTALE);
    // Not bound to a field: AggiornaTotale writes the text at each refresh of the current row.
    cxTextEditTEMPOTOTALE->setObjectName(QStringLiteral("cxTextEditTEMPOTOTALE"));
    cxTextEditTEMPOTOTALE->setAlignment(Qt::AlignRight);
    cxTextEditTEMPOTOTALE->setMinimumWidth(100);
    ImpostaSolaLettura(cxTextEditTEMPOTOTALE, true);
    t->addWidget(Etichetta(QStringLiteral(" Prestazione energetica: "), GroupBoxTOTALE), 0, 0);
    t->addWidget(cxDBEditEPGLTOTALE, 0, 1);
    t->addWidget(Unita(UnitaIndice(), GroupBoxTOTALE), 0, 2);
    t->addWidget(Etichetta(QStringLiteral(" Costo totale combustibile, €:"), GroupBoxTOTALE), 1, 0);
    t->addWidget(cxDBEditCOSTOTOTALE, 1, 1);
    t->addWidget(Etichetta(QStringLiteral(" Tempo di ritorno, anni:"), GroupBoxTOTALE), 2, 0);
    t->addWidget(cxTextEditTEMPOTOTALE, 2, 1);
    auto *classeTotale = Etichetta(QStringLiteral(" Classe energetica: "), GroupBoxTOTALE);
    t->addWidget(classeTotale, 3, 0);
    t->addWidget(cxDBEditCLASSETOTALE, 3, 1);
    t->setRowStretch(4, 1);
    classeTotale->setVisible(dati.lAPENazionale);
    cxDBEditCLASSETOTALE->setVisible(dati.lAPENazionale);
    h->addWidget(GroupBoxTOTALE, 2);

    auto *combustibili = new QGroupBox(QStringLiteral(" Costo unitario dei vettori energetici "), riga);
    auto *c = new QVBoxLayout(combustibili);
    cxGridCOMBUSTIBILI = new ui::DbGrid(combustibili);
    cxGridCOMBUSTIBILI->setObjectName(QStringLiteral("cxGridCOMBUSTIBILI"));
    cxGridCOMBUSTIBILI->setSource(DataSourceRIEPILOGOCOMBUSTIBILI);
    ui::Column nome;
    nome.field = QStringLiteral("COMBUSTIBILE");
    nome.caption = QStringLiteral("Combustibile");
    nome.width = 130;
    nome.editable = false;
    cxGridCOMBUSTIBILI->addColumn(nome);
    ui::Column costo;
    costo.field = QStringLiteral("COSTOUNITARIO");
    costo.caption = QStringLiteral("Costo unitario");
    costo.width = 100;
    costo.editable = false;
    costo.text = [](const QVariant &v, int) {
        const double valore = v.toDouble();
        // The test uses two decimals and the display three: 0.004 rounds to "0,00" and stays
        // blank, while 0.006 rounds to "0,01" and shows "€ 0,006".
        return v.isNull() || FormattaNumero(valore, 2) == QLatin1String("0,00") ? QString()
                                                                                 : QStringLiteral("€ ") + FormattaNumero(valore, 3);
    };
    cxGridCOMBUSTIBILI->addColumn(costo);
    // a project has a few carriers: the measures keep the height
    cxGridCOMBUSTIBILI->setMinimumHeight(90);
    cxGridCOMBUSTIBILI->setMaximumHeight(110);
    c->addWidget(cxGridCOMBUSTIBILI);
    ButtonCOSTICOMBUSTIBILI = new QPushButton(QStringLiteral("Modifica costo unitario combustibili"), combustibili);
    ButtonCOSTICOMBUSTIBILI->setObjectName(QStringLiteral("ButtonCOSTICOMBUSTIBILI"));
    connect(ButtonCOSTICOMBUSTIBILI, &QPushButton::clicked, this, [this] { ButtonCOSTICOMBUSTIBILIClick(); });
    c->addWidget(ButtonCOSTICOMBUSTIBILI);
    h->addWidget(combustibili, 3);
    return riga;
}

QString TInterventiMigliorativiForm::UnitaIndice() const
{
    return kUnitaIndiceInterventi;
}

QWidget *TInterventiMigliorativiForm::Pagina(PaginaIntervento pagina) const
{
    const auto it = pagine_.find(pagina);
    // A page that was never registered gives nullptr.
    return it == pagine_.end() ? nullptr : it->second;
}

PaginaIntervento TInterventiMigliorativiForm::PaginaCorrente() const
{
    // Searches the map backwards, from widget to key; a widget that is not in it counts as the
    // empty page.
    for (const auto &[pagina, w] : pagine_)
        if (w == PageControlTIPOINTERVENTIMIGLIOR->currentWidget())
            return pagina;
    return PaginaIntervento::Vuota;
}

// --- opening and closing ---

void TInterventiMigliorativiForm::Apri()
{
    // The order matters: the tables open first, then the display rules are set, and only then do
    // the sources connect, so the first text shown already follows the rules.
    dati.Apri();
    // the yearly cost is kept to the tenth of a cent and shown to the cent, as the total's
    dati.DBISAMTableRACCOMANDAZIONI.setOnGetText(QStringLiteral("COSTOCOMBUSTIBILE"), [](db::Field campo, bool visualizza) {
        // The rounding applies only when the text is for display. 812.3456 shows as 812,35, while
        // the text used for editing comes from TestoNumeroCampo, so that a shortened figure is not
        // offered for editing.
        return visualizza && !campo.isNull() ? FormattaNumero(campo.asDouble(), 2) : TestoNumeroCampo(campo, visualizza);
    });
    // no saving, no payback: "-" as in the print; a measure never recalculated shows nothing
    dati.DBISAMTableRACCOMANDAZIONI.setOnGetText(QStringLiteral("TEMPORITORNO"), [](db::Field campo, bool visualizza) {
        // A null value takes the other branch, which keeps a measure without a result apart from
        // one whose payback is "-".
        return visualizza && !campo.isNull() ? TestoRitornoIntervento(campo.asDouble()) : TestoNumeroCampo(campo, visualizza);
    });
    DataSourceRACCOMANDAZIONI->setTable(&dati.DBISAMTableRACCOMANDAZIONI);
    DataSourceDATIIM->setTable(&dati.DBISAMTableDATIIM);
    DataSourceDATI->setTable(&dati.fPraticaForm.DBISAMTableDATI);
    DataSourceRIEPILOGOCOMBUSTIBILI->setTable(&dati.fPraticaForm.DBISAMTableRIEPILOGOCOMBUSTIBILI);
    AttaccaGestoriEditor(this);
    cxDBTreeListIM->expandAll();
    cxDBTreeListIM->followCursor();
    // The handler is attached after the sources and the tree are ready, so connecting them does
    // not run it. That is why the first refresh is called directly at the end.
    dati.DBISAMTableRACCOMANDAZIONI.afterScroll = [this](db::Table &) { DBISAMTableRACCOMANDAZIONIAfterScroll(); };
    AggiornaStatoDiFatto();
    DBISAMTableRACCOMANDAZIONIAfterScroll();
}

void TInterventiMigliorativiForm::FormShow()
{
    ui::Hourglass clessidra;
    if (!cIMSelezionati.isEmpty()) {
        // The selection is copied and cleared before use, so a second call would not add the same
        // measures again.
        const QString selezione = cIMSelezionati;
        cIMSelezionati.clear();
        Verbo([&] { dati.AggiungiSelezionati(selezione); });
    }
    cxDBTreeListIM->setFocus();
}

void TInterventiMigliorativiForm::done(int risultato)
{
    // The work of closing is done once; a later call goes straight to QDialog::done. The flag is
    // set first, so a row change caused by the closing finds it and returns.
    if (!chiuso_) {
        chiuso_ = true;
        dati.DBISAMTableRACCOMANDAZIONI.afterScroll = {};
        // A value still being typed is not yet in its table, so the controls are committed before
        // the tables close. The scroll handler is already detached, which keeps the commit from
        // opening details again.
        for (ui::DataSource *s : {DataSourceRACCOMANDAZIONI, DataSourceDATIIM, DataSourceDATI, DataSourceRIEPILOGOCOMBUSTIBILI})
            s->commitControls();
        EseguiMostrandoErrore([this] { dati.Chiudi(); });
    }
    QDialog::done(risultato);
}

// --- the verbs ---

void TInterventiMigliorativiForm::Verbo(const std::function<void()> &azione)
{
    db::Table &t = dati.DBISAMTableRACCOMANDAZIONI;
    AgganciaEventiDatiIntervento(false);  // the verbs write the rows themselves
    // The handler is saved and put back instead of being set anew, so Verbo leaves the table as it
    // found it. If it stayed attached, each row touched by the action would open its detail and
    // switch the page.
    const db::Table::Event scorrimento = t.afterScroll;
    t.afterScroll = {};
    t.disableControls();
    // The lines that follow must run even when the action fails, or the controls would stay
    // disabled and the handler detached; they rely on EseguiMostrandoErrore returning normally
    // after an error.
    EseguiMostrandoErrore(azione);
    t.enableControls();
    t.afterScroll = scorrimento;
    cxDBTreeListIM->expandAll();
    cxDBTreeListIM->followCursor();
    // The cursor may have moved while the handler was off, so the page, the print button and the
    // total are refreshed once by hand.
    DBISAMTableRACCOMANDAZIONIAfterScroll();
}

void TInterventiMigliorativiForm::ItemAPPENDIClick()
{
    // Stores an edit in progress before new rows move the cursor away from it.
    DataSourceRACCOMANDAZIONI->commitControls();
    const QString selezione = ApriSelezioneInterventiMigliorativi(dati.TipiPresenti(), this);
    if (selezione.isEmpty())
        return;
    ui::Hourglass clessidra;
    // All the chosen codes are added in one Verbo, so the tree and the page are refreshed once and
    // not for each measure.
    Verbo([&] {
        for (const QString &codice : CodiciIntervento(selezione))
            dati.AggiungiInterventoMigliorativo(codice.toInt());
    });
}

void TInterventiMigliorativiForm::ItemELIMINAClick()
{
    // Group rows are not measures and cannot be deleted, so the command does nothing on them.
    if (!dati.RigaIntervento())
        return;
    if (!ChiediConfermaSiNo(QStringLiteral("Eliminare l'intervento migliorativo selezionato?"), QStringLiteral("NO")))
        return;
    ui::Hourglass clessidra;
    Verbo([this] { dati.EliminaInterventoMigliorativo(); });
}

void TInterventiMigliorativiForm::ButtonSTAMPAClick()
{
    // The recalculation works from the tables, so both the measure and its detail must be
    // committed first.
    DataSourceRACCOMANDAZIONI->commitControls();
    DataSourceDATIIM->commitControls();
    // Starts as false so that an error inside the action, before the assignment, also stops the
    // print.
    bool ricalcolati = false;
    {
        // The block ends the hourglass before the print is shown.
        ui::Hourglass clessidra;
        Verbo([&] { ricalcolati = dati.RicalcolaPerStampa(); });
    }
    if (!ricalcolati)
        return;
    EseguiMostrandoErrore([this] {
        // When StampaRiepilogo is set it replaces the whole output step; otherwise the summary is
        // produced and displayed here.
        if (StampaRiepilogo)
            StampaRiepilogo(*this);
        else
            VisualizzaStampa(StampaRiepilogoInterventiNellaCartella(dati));
    });
}

void TInterventiMigliorativiForm::ButtonCOSTICOMBUSTIBILIClick()
{
    ApriTabellaCombustibili(this);
    ui::Hourglass clessidra;
    // The costs are read again whatever the user did in the table of fuels, as its call returns
    // nothing that is used here.
    EseguiMostrandoErrore([this] { dati.AggiornaCostiCombustibili(); });
    // The present cost is a plain text, so it has to be copied again after the update.
    AggiornaStatoDiFatto();
}

void TInterventiMigliorativiForm::AggiornaStatoDiFatto()
{
    cxTextEditCOSTOSTATODIFATTO->setText(dati.cCostoStatoDiFatto);
    cxTextEditCLASSESTATODIFATTO->setText(dati.cClasseStatoDiFatto);
}

void TInterventiMigliorativiForm::AggiornaTotale()
{
    const db::Field ritorno = dati.fPraticaForm.DBISAMTableDATI.field(QStringLiteral("TEMPORITORNORAGG"));
    // A null result leaves the box empty, while a stored number, zero included, goes through
    // TestoRitornoIntervento.
    cxTextEditTEMPOTOTALE->setText(ritorno.isNull() ? QString() : TestoRitornoIntervento(ritorno.asDouble()));
}

// --- following the measure table ---

void TInterventiMigliorativiForm::DBISAMTableRACCOMANDAZIONIAfterScroll()
{
    // Two cases return at once: a call made while a refresh is running, which would otherwise
    // nest, and one made after closing has begun, when the tables may be closed.
    if (inScorrimento_ || chiuso_)
        return;
    inScorrimento_ = true;
    db::Table &t = dati.DBISAMTableRACCOMANDAZIONI;
    const db::Table::Event scorrimento = t.afterScroll;
    // Opening the detail may move the cursor of this table, so the handler is taken off meanwhile
    // and then restored.
    t.afterScroll = {};
    EseguiMostrandoErrore([this] { dati.ApriDettaglioCorrente(); });
    t.afterScroll = scorrimento;
    const bool multi = dati.lMultiImpianto;
    LabelIMPIANTO->setVisible(multi);
    cxTextEditIMPIANTO->setVisible(multi);
    const int tipo = dati.TipoCorrente();
    // The cast is valid because PannelloDatiGenerali creates this widget as a QLineEdit.
    auto *impianto = static_cast<QLineEdit *>(cxTextEditIMPIANTO);
    // Types 1 to 6 have no plant, so the box is cleared and disabled; 7 to 13 show the plant named
    // by IDIMPIANTO. For any other type, such as that of a row that is not a measure, the box is
    // left as it is.
    if (tipo >= 1 && tipo <= 6) {
        impianto->clear();
        impianto->setEnabled(false);
    } else if (tipo >= 7 && tipo <= 13) {
        // testo starts empty, so a failed reading clears the previous plant's name instead of
        // leaving it beside another measure.
        QString testo;
        EseguiMostrandoErrore([&] {
            LeggiDatiImpianto(dati.fPraticaForm.cArchivioPath, t.field(QStringLiteral("IDIMPIANTO")).asInteger(), 1, testo);
        });
        impianto->setText(QLatin1Char(' ') + testo);
        impianto->setEnabled(true);
    }
    MostraPaginaIntervento();
    ButtonSTAMPA->setEnabled(dati.StampaAbilitata());
    AggiornaTotale();
    // Must be reached on every path after the flag is set: a return added above would block all
    // later refreshes.
    inScorrimento_ = false;
}

void TInterventiMigliorativiForm::MostraPaginaIntervento()
{
    // On a row that is not a measure the general data are hidden, since they would have nothing to
    // edit.
    PanelIMDATIGENERALI->setVisible(dati.RigaIntervento());
    // The type alone does not settle the page: lACSLocale also takes part in the choice.
    const PaginaIntervento pagina = PaginaTipoIntervento(dati.TipoCorrente(), dati.lACSLocale);
    PageControlTIPOINTERVENTIMIGLIOR->setCurrentWidget(Pagina(pagina));
    // Called after the switch, so the detail is filled for the page that is now current.
    AggiornaPaginaDettaglio(pagina);
}

void ApriInterventiMigliorativi(Pratica &pratica, QWidget *parent, bool residenziale, bool apeNazionale, qint64 zona,
                                const QString &selezione)
{
    EseguiMostrandoErrore([&] {
        TInterventiMigliorativiForm finestra(pratica, residenziale, apeNazionale, zona, parent);
        // Must be set before the event loop starts, because FormShow reads it; an empty selection
        // adds nothing.
        finestra.cIMSelezionati = selezione;
        {
            // The block limits the hourglass to the opening; without it the wait cursor would last
            // as long as the dialog.
            ui::Hourglass clessidra;
            finestra.Apri();
        }
        // The zero timer fires once exec runs its event loop, so the preselected measures are
        // added with the window already up. The form is the timer's context, so the call is
        // dropped if the form is destroyed first, and the captured reference stays valid.
        QTimer::singleShot(0, &finestra, [&finestra] { finestra.FormShow(); });
        finestra.exec();
    });
}
