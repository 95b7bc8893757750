/*
 * Computes a distribution efficiency in one of two modes: from a list of pipe runs that the user
 * edits, or from the standard's tables using choices stored in the plant row. The caller sets
 * mode, ids and starting value after construction, so both pages are built without them and
 * FormShow() does the mode-dependent work at first show. In pipe mode, table events feed
 * AggiornaDettaglioTubazione(), which matches the detail panel to the current row. In table mode,
 * a change of plant type runs AbilitaECompilaCampi(), and OK stores the computed value in nResult.
 * done() detaches the handlers before the tables are let go.
 */
#include "archives/envelope/ui/calcola_eta_d_form.h"

#include "archives/envelope/distribution/efficienza_distribuzione_tabellata.h"
#include "archives/envelope/distribution/tubazioni_distribuzione.h"
#include "archives/envelope/ui/calcolatrice_temperature_rete_form.h"
#include "archives/envelope/ui/seleziona_strutture_parete_form.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/envelope/resistenza_struttura_archivio.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/popup_menu.h"
#include "project/document/pratica.h"
#include "project/items/zone.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// done() gives this general text back to the grid, while kVuotaTubazioni is shown only while the
// pipe table is in use.
const QString kVuotaGriglie = QStringLiteral("Nessun record inserito. Premere il pulsante Appendi [+].");
const QString kVuotaTubazioni =
    QStringLiteral("Utilizzare le funzioni del popup menu (oppure doppio click) per inserire le tubazioni");

// Makes an editor bound to one field, with a button at its end when pulsante is true. It has no
// parent yet; the layout it is added to gives it one.
ui::DbLineEdit *CampoEtaD(ui::DataSource *ds, const QString &campo, bool pulsante = false)
{
    auto *e = new ui::DbLineEdit;
    e->setObjectName(QStringLiteral("cxDBTextEdit") + campo);
    e->bind(ds, campo);
    e->setFixedWidth(120);
    if (pulsante)
        e->addButton();
    return e;
}

// A read-only column of the runs' grid.
ui::Column ColonnaTubazioni(const char *campo, const char *titolo, int larghezza)
{
    ui::Column c;
    c.field = QLatin1String(campo);
    c.caption = QString::fromUtf8(titolo);
    c.width = larghezza;
    c.editable = false;
    return c;
}

// A caption and its control on a row of the grid.
QLabel *RigaEtaD(QGridLayout *g, int riga, const QString &testo, QWidget *controllo, int colonna = 0, int larghezza = 1)
{
    // The caption goes in column colonna and the control starts in the next one: with colonna 2
    // they land in columns 2 and 3. The label is returned so that callers can disable it or change
    // its text later.
    auto *l = new QLabel(testo);
    g->addWidget(l, riga, colonna);
    g->addWidget(controllo, riga, colonna + 1, 1, larghezza, Qt::AlignLeft);
    return l;
}

} // namespace

// Only widgets are built here. nTipo, lACS and the ids still hold their initial values, so code
// that depends on them belongs in FormShow().
TCalcolaEtaDForm::TCalcolaEtaDForm(Pratica &pratica, ServiziEtaD servizi, QWidget *parent)
    : QDialog(parent), fPraticaForm(pratica), servizi_(std::move(servizi))
{
    setObjectName(QStringLiteral("CalcolaEtaDForm"));
    setWindowTitle(QStringLiteral(" Calcolo rendimento di distribuzione"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    PageControl = new ui::PageStack;
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(CreaPaginaProgetto(), QStringLiteral("Progetto"));
    PageControl->addTab(CreaPaginaTabelle(), QStringLiteral("Tabelle"));
    layout->addWidget(PageControl, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->setContentsMargins(10, 0, 10, 0);
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // OK stays off until FormShow() enables it: at once in table mode, through AbilitaOk() in pipe
    // mode.
    ButtonOK->setEnabled(false);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    ButtonANNULLA->setObjectName(QStringLiteral("ButtonANNULLA"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    connect(ButtonOK, &QPushButton::clicked, this, &TCalcolaEtaDForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TCalcolaEtaDForm::ButtonANNULLAClick);
}

// The pipe events capture this, so they are removed before the members go. The plant data source
// is also detached, because its table belongs to the project and outlives the dialog.
TCalcolaEtaDForm::~TCalcolaEtaDForm()
{
    db::restoreOnExit([&] {
        AgganciaEventiTubazioni(false);
        dsIMPIANTO_.setTable(nullptr);
    });
}

// Lays out the pipe grid with its menu, the detail panel of the current row and the network
// settings. Labels and buttons that change with the row are kept as members for
// AggiornaDettaglioTubazione() and DBISAMTableRETEUTENZAChange().
QWidget *TCalcolaEtaDForm::CreaPaginaProgetto()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new TTitoloPanelVel(QStringLiteral("  UNI/TS 11300-2:2014 Appendice A (Design Rating)"), p));
    cxGridTUBAZIONI = new ui::DbGrid;
    cxGridTUBAZIONI->setObjectName(QStringLiteral("cxGridTUBAZIONI"));
    cxGridTUBAZIONI->setSource(&dsTUBAZIONI_);
    ui::Column ubicazione = ColonnaTubazioni("UBICAZIONE", "Ubicazione", 190);
    // The row stores a location code and the grid shows its short text. A code without a short
    // text, or one not in the list, is shown as it is, trimmed, rather than as an empty cell.
    ubicazione.text = [](const QVariant &valore, int) {
        const QString codice = valore.toString().trimmed();
        for (const UbicazioneTubo &u : UbicazioniTubazione())
            if (codice == QLatin1String(u.codice))
                return u.testoGriglia ? QString::fromUtf8(u.testoGriglia) : codice;
        return codice;
    };
    for (const ui::Column &c : {ColonnaTubazioni("DESCRIZIONE", "Descrizione della tubazione", 300), ubicazione,
                                ColonnaTubazioni("LUNGHEZZA", "L. (m)", 70), ColonnaTubazioni("TEMPERATURA", "T (°C) ", 70),
                                ColonnaTubazioni("TRASMITTANZA", "U (W/mK)", 80)})
        cxGridTUBAZIONI->addColumn(c);
    cxGridTUBAZIONI->setMinimumHeight(150);
    // The double click adds a pipe only while the grid is empty, as the text of the empty grid
    // promises.
    connect(cxGridTUBAZIONI, &QAbstractItemView::doubleClicked, this, &TCalcolaEtaDForm::cxGridTUBAZIONIDBTableView1DblClick);
    PopupMenuTUBAZIONI = new ui::PopupMenu(this);
    Inseriscitubazione1 = PopupMenuTUBAZIONI->addItem(QStringLiteral("Inserisci tubazione"), [this] { Inseriscitubazione1Click(); },
                                                     QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Eliminastruttura1 = PopupMenuTUBAZIONI->addItem(QStringLiteral("Elimina tubazione"), [this] { Eliminastruttura1Click(); },
                                                   QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Duplicastruttura1 = PopupMenuTUBAZIONI->addItem(QStringLiteral("Duplica tubazione"), [this] { Duplicastruttura1Click(); },
                                                   QKeySequence(Qt::Key_F7));
    PopupMenuTUBAZIONI->attachTo(cxGridTUBAZIONI);
    v->addWidget(cxGridTUBAZIONI, 1);

    PanelDETTAGLIO = new QWidget;
    PanelDETTAGLIO->setObjectName(QStringLiteral("PanelDETTAGLIO"));
    auto *d = new QVBoxLayout(PanelDETTAGLIO);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(new TTitoloPanelVel(QStringLiteral("  Dettaglio tubazione"), PanelDETTAGLIO));
    auto *g = new QGridLayout;
    g->setContentsMargins(8, 4, 8, 4);
    auto *desc = CampoEtaD(&dsTUBAZIONI_, QStringLiteral("DESCRIZIONE"));
    desc->setFixedWidth(420);
    RigaEtaD(g, 0, QStringLiteral(" Descrizione: "), desc, 0, 3);
    RigaEtaD(g, 1, QStringLiteral(" Lunghezza (m): "), CampoEtaD(&dsTUBAZIONI_, QStringLiteral("LUNGHEZZA")));
    cxDBImageComboBox2 = new ui::DbComboBox;
    cxDBImageComboBox2->setObjectName(QStringLiteral("cxDBImageComboBox2"));
    cxDBImageComboBox2->bind(&dsTUBAZIONI_, QStringLiteral("UBICAZIONE"));
    // The field receives the code, and the long text is only what the user sees. The grid column
    // above looks up the same code, so both must use the same list.
    for (const UbicazioneTubo &u : UbicazioniTubazione())
        cxDBImageComboBox2->addItem(QLatin1String(u.codice), QString::fromUtf8(u.testo));
    cxDBImageComboBox2->setFixedWidth(420);
    RigaEtaD(g, 2, QStringLiteral(" Ubicazione: "), cxDBImageComboBox2, 0, 3);
    cxDBButtonEditTRASMITTANZA = CampoEtaD(&dsTUBAZIONI_, QStringLiteral("TRASMITTANZA"));
    // The button is kept because DBISAMTableRETEUTENZAChange() hides it when the field holds a
    // diameter instead of a transmittance.
    PulsanteTRASMITTANZA = cxDBButtonEditTRASMITTANZA->addButton();
    connect(cxDBButtonEditTRASMITTANZA, &ui::DbLineEdit::buttonClicked, this,
            &TCalcolaEtaDForm::cxDBButtonEditTRASMITTANZAPropertiesButtonClick);
    cxLabelTRASMITTANZA = RigaEtaD(g, 3, QStringLiteral(" Trasmittanza (W/mK): "), cxDBButtonEditTRASMITTANZA);
    cxDBImageComboBoxZONA = new ui::DbComboBox;
    cxDBImageComboBoxZONA->setObjectName(QStringLiteral("cxDBImageComboBoxZONA"));
    cxDBImageComboBoxZONA->bind(&dsTUBAZIONI_, QStringLiteral("ZONAUBICAZIONE"));
    cxDBImageComboBoxZONA->setFixedWidth(220);
    // Column 2 places this pair to the right of the transmittance on the same grid row 3.
    cxLabelZONA = RigaEtaD(g, 3, QStringLiteral(" Zona di ubicazione: "), cxDBImageComboBoxZONA, 2);
    cxDBCheckBoxPERDITARECUPERABILE = new ui::DbCheckBox(QStringLiteral("Perdite della tubazione recuperabili"));
    cxDBCheckBoxPERDITARECUPERABILE->bind(&dsTUBAZIONI_, QStringLiteral("PERDITARECUPERABILE"));
    g->addWidget(cxDBCheckBoxPERDITARECUPERABILE, 4, 0, 1, 2);
    cxDBTextEditSPESSOREMURO = CampoEtaD(&dsTUBAZIONI_, QStringLiteral("SPESSOREMURO"));
    cxLabelSPESSOREMURO = RigaEtaD(g, 4, QStringLiteral(" Profondità incasso (mm):"), cxDBTextEditSPESSOREMURO, 2);
    cxDBImageComboBoxZONARECUPERO = new ui::DbComboBox;
    cxDBImageComboBoxZONARECUPERO->setObjectName(QStringLiteral("cxDBImageComboBoxZONARECUPERO"));
    cxDBImageComboBoxZONARECUPERO->bind(&dsTUBAZIONI_, QStringLiteral("ZONARECUPERO"));
    cxDBImageComboBoxZONARECUPERO->setFixedWidth(220);
    cxLabelZONARECUPERO = RigaEtaD(g, 5, QStringLiteral(" Zona recupero perdite: "), cxDBImageComboBoxZONARECUPERO);
    cxDBTextEditUINTERNO = CampoEtaD(&dsTUBAZIONI_, QStringLiteral("U_INCASSO_INTERNO"), true);
    cxDBTextEditUESTERNO = CampoEtaD(&dsTUBAZIONI_, QStringLiteral("U_INCASSO_ESTERNO"), true);
    // Both buttons share one handler. The flag selects the field to write: true for
    // U_INCASSO_INTERNO, false for U_INCASSO_ESTERNO.
    connect(cxDBTextEditUINTERNO, &ui::DbLineEdit::buttonClicked, this, [this] { cxDBTextEditUINTERNOPropertiesButtonClick(true); });
    connect(cxDBTextEditUESTERNO, &ui::DbLineEdit::buttonClicked, this, [this] { cxDBTextEditUINTERNOPropertiesButtonClick(false); });
    cxLabelUINTERNO = RigaEtaD(g, 6, QStringLiteral(" U lato interno incasso: "), cxDBTextEditUINTERNO);
    cxLabelUESTERNO = RigaEtaD(g, 6, QStringLiteral(" U lato esterno incasso:"), cxDBTextEditUESTERNO, 2);
    btnCalcolaUIntExt = new QPushButton(QStringLiteral("Calcola U interno e U esterno"));
    // In a QDialog push buttons are auto-default, so without this Enter in an editor could press
    // this button and open the structure selection.
    btnCalcolaUIntExt->setAutoDefault(false);
    g->addWidget(btnCalcolaUIntExt, 7, 1, 1, 2, Qt::AlignLeft);
    connect(btnCalcolaUIntExt, &QPushButton::clicked, this, &TCalcolaEtaDForm::btnCalcolaUIntExtClick);
    g->setColumnStretch(4, 1);
    d->addLayout(g);

    // Two alternative pages for the network data. FormShow() selects them by index, 0 when lACS is
    // false and 1 when it is true, so the order in which they are added matters.
    PageControlRETE = new QStackedWidget;
    {
        auto *rsc = new QWidget;
        auto *r = new QGridLayout(rsc);
        r->setContentsMargins(8, 4, 8, 4);
        cxDBCheckBoxTERMINALI =
            new ui::DbCheckBox(QStringLiteral("Circuito di distribuzione collegato direttamente alle reti di utenza e terminali"));
        cxDBCheckBoxTERMINALI->bind(&dsTUBAZIONI_, QStringLiteral("TERMINALICOLLEGATIDIRETTAMENTE"));
        r->addWidget(cxDBCheckBoxTERMINALI, 0, 0, 1, 3);
        btnCalcolaTMensili = new QPushButton(QStringLiteral("Calcola"));
        btnCalcolaTMensili->setAutoDefault(false);
        r->addWidget(btnCalcolaTMensili, 0, 3);
        RigaEtaD(r, 1, QStringLiteral(" Esponente caratteristico curva dei terminali: "),
                 CampoEtaD(&dsTUBAZIONI_, QStringLiteral("ESPONENTETERMINALI")));
        btnEsponenteCaratteristico = new QPushButton(QStringLiteral("Esponente da Prospetto A.5 UNI 11300-2:2014"));
        btnEsponenteCaratteristico->setAutoDefault(false);
        r->addWidget(btnEsponenteCaratteristico, 1, 2, 1, 2, Qt::AlignLeft);
        RigaEtaD(r, 2, QStringLiteral(" Temperatura mandata da progetto (°C): "), CampoEtaD(&dsTUBAZIONI_, QStringLiteral("TMANDATAPRG")));
        RigaEtaD(r, 3, QStringLiteral(" Temperatura ritorno da progetto (°C): "), CampoEtaD(&dsTUBAZIONI_, QStringLiteral("TRITORNOPRG")));
        RigaEtaD(r, 4, QStringLiteral(" Temperatura mandata da progetto estivo (°C): "),
                 CampoEtaD(&dsTUBAZIONI_, QStringLiteral("TMANDATAPRG_RFC")));
        RigaEtaD(r, 5, QStringLiteral(" Temperatura ritorno da progetto estivo (°C): "),
                 CampoEtaD(&dsTUBAZIONI_, QStringLiteral("TRITORNOPRG_RFC")));
        r->setColumnStretch(4, 1);
        PageControlRETE->addWidget(rsc);
        connect(btnCalcolaTMensili, &QPushButton::clicked, this, &TCalcolaEtaDForm::btnCalcolaTMensiliClick);
        connect(btnEsponenteCaratteristico, &QPushButton::clicked, this, &TCalcolaEtaDForm::btnEsponenteCaratteristicoClick);
    }
    {
        auto *acs = new QWidget;
        auto *r = new QGridLayout(acs);
        r->setContentsMargins(8, 4, 8, 4);
        // On this page the water temperature is typed in. The other page has no editor for it, and
        // there btnCalcolaTMensiliClick() writes the same field.
        RigaEtaD(r, 0, QStringLiteral(" Temperatura dell'acqua nella rete (°C): "), CampoEtaD(&dsTUBAZIONI_, QStringLiteral("TEMPERATURA")));
        btnProspetti32e33_11300_2 = new QPushButton(QStringLiteral("Prospetti 32 e 33 - UNI/TS 11300-2:2014"));
        btnProspetti32e33_11300_2->setAutoDefault(false);
        r->addWidget(btnProspetti32e33_11300_2, 0, 2);
        cxDBCheckBoxRETEUTENZA = new ui::DbCheckBox(QStringLiteral("Tubazione della rete di distribuzione finale alle utenze"));
        cxDBCheckBoxRETEUTENZA->bind(&dsTUBAZIONI_, QStringLiteral("RETEUTENZA"));
        r->addWidget(cxDBCheckBoxRETEUTENZA, 1, 0, 1, 3);
        r->setColumnStretch(3, 1);
        r->setRowStretch(2, 1);
        PageControlRETE->addWidget(acs);
        connect(btnProspetti32e33_11300_2, &QPushButton::clicked, this, &TCalcolaEtaDForm::btnProspetti32e33_11300_2Click);
    }
    d->addWidget(PageControlRETE);
    v->addWidget(PanelDETTAGLIO);
    return p;
}

// The controls are bound to dsIMPIANTO_, whose table is set only in FormShow(), once it is known
// whether the choices live in the generator or in the building table.
QWidget *TCalcolaEtaDForm::CreaPaginaTabelle()
{
    auto *p = new QWidget;
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new TTitoloPanelVel(QStringLiteral("  UNI/TS 11300-2:2014 Prospetti 21, 22, 23 e 24 (Asset Rating)"), p));
    auto *g = new QGridLayout;
    g->setContentsMargins(8, 6, 8, 6);
    const auto combo = [this](const char *campo) {
        auto *c = new ui::DbComboBox;
        c->setObjectName(QStringLiteral("cxDBImageComboBox") + QLatin1String(campo));
        c->bind(&dsIMPIANTO_, QLatin1String(campo));
        c->setMinimumWidth(560);
        return c;
    };
    cxDBImageComboBoxTIPOIMPIANTO = combo("ETAD_TIPOIMPIANTO");
    // The numbers are the codes stored in the row and passed to VociEtaD(), not positions in the
    // list: the second entry stores 4 and the third stores 2. Reordering the entries is harmless,
    // but renumbering them changes the meaning of saved rows.
    cxDBImageComboBoxTIPOIMPIANTO->addItem(1, QStringLiteral("Prospetto 21.1 - Impianti autonomi in edificio condominiale"));
    cxDBImageComboBoxTIPOIMPIANTO->addItem(4, QStringLiteral("Prospetto 21.2 - Impianti autonomi in edificio singolo a 1 piano"));
    cxDBImageComboBoxTIPOIMPIANTO->addItem(2, QStringLiteral("Prospetto 22 - Impianti unifamiliari a zone in edificio condominiale"));
    cxDBImageComboBoxTIPOIMPIANTO->addItem(3, QStringLiteral("Prospetto 23  - Impianti centralizzati tradizionali a montanti"));
    cxDBImageComboBoxTIPOIMPIANTO->addItem(5, QStringLiteral("Impianti a espansione diretta"));
    RigaEtaD(g, 0, QStringLiteral(" Tipologia impianto: "), cxDBImageComboBoxTIPOIMPIANTO);
    // This list and the insulation list start empty, since their entries depend on the plant type.
    // AbilitaECompilaCampi() fills them.
    cxDBImageComboBoxTIPODISTRIBUZIONE = combo("ETAD_TIPODISTRIBUZIONE");
    RigaEtaD(g, 1, QStringLiteral(" Tipo di distribuzione: "), cxDBImageComboBoxTIPODISTRIBUZIONE);
    cxDBImageComboBoxISOLAMENTO = combo("ETAD_ISOLAMENTO");
    cxLabelISOLAMENTO = RigaEtaD(g, 2, QStringLiteral(" Isolamento distribuzione orizzontale: "), cxDBImageComboBoxISOLAMENTO);
    cxDBImageComboBoxALTEZZA = combo("ETAD_ALTEZZA");
    cxDBImageComboBoxALTEZZA->setMinimumWidth(160);
    // The value 4 covers four floors and more, so a taller building is stored as 4.
    for (int piani = 1; piani <= 4; ++piani)
        cxDBImageComboBoxALTEZZA->addItem(piani, piani == 1   ? QStringLiteral("1 Piano")
                                                 : piani < 4 ? QStringLiteral("%1 Piani").arg(piani)
                                                             : QStringLiteral("4 Piani o più"));
    RigaEtaD(g, 3, QStringLiteral(" Altezza: "), cxDBImageComboBoxALTEZZA);
    cxDBButtonEdit16 = CampoEtaD(&dsIMPIANTO_, QStringLiteral("ETAD_DELTATPROGETTO"), true);
    // Replaces the name that CampoEtaD() derived from the field.
    cxDBButtonEdit16->setObjectName(QStringLiteral("cxDBButtonEdit16"));
    connect(cxDBButtonEdit16, &ui::DbLineEdit::buttonClicked, this, &TCalcolaEtaDForm::cxDBButtonEdit16PropertiesButtonClick);
    // RigaEtaD() places a single control, so the editor and its unit are wrapped in one widget.
    auto *delta = new QWidget;
    auto *h = new QHBoxLayout(delta);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(cxDBButtonEdit16);
    h->addWidget(new QLabel(QStringLiteral("°C")));
    RigaEtaD(g, 4, QStringLiteral(" Delta temperatura tubazione-ambiente: "), delta);
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    v->addStretch(1);
    return p;
}

// A zone id of -1 selects the generator row, and any other value the building table. The handler
// is set and later cleared through this method, so nIDZona must not change while the dialog is
// open or the two calls would reach different tables.
db::Table &TCalcolaEtaDForm::TabellaImpianto()
{
    return nIDZona == -1 ? fPraticaForm.DBISAMTableGENERATORE : fPraticaForm.DBISAMTableEDIFICIO;
}

// A dialog can receive several show events. The flag makes FormShow() run once, so tables are not
// opened and handlers not attached again.
void TCalcolaEtaDForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!mostrato_) {
        mostrato_ = true;
        FormShow();
    }
}

// Prepares the dialog for its mode. Table mode works on a table of the project that is already
// there and returns early; pipe mode opens its own table for the given network.
void TCalcolaEtaDForm::FormShow()
{
    AttaccaGestoriEditor(this);
    RotellaGriglia(cxGridTUBAZIONI);
    // The user cannot switch pages, since the mode alone decides which one applies.
    PageControl->setTabsHidden(true);
    const bool tabelle = nTipo != 1;
    PageControl->setCurrentIndex(tabelle ? 1 : 0);
    if (tabelle) {
        db::Table &impianto = TabellaImpianto();
        // Changes pending from before are settled here, so that Annulla, which cancels the edit of
        // this row, drops only what was chosen in this dialog.
        PostaSeInModifica(impianto);
        dsIMPIANTO_.setTable(&impianto);
        impianto.setOnChange(QStringLiteral("ETAD_TIPOIMPIANTO"), [this](db::Field) { AbilitaECompilaCampi(); });
        ButtonOK->setEnabled(true);
        // The handler set above runs only on a change, so the lists for the plant type already
        // stored must be filled by hand once.
        AbilitaECompilaCampi();
        resize(width(), 174 + ButtonOK->sizeHint().height());
        return;
    }
    PageControlRETE->setCurrentIndex(lACS ? 1 : 0);
    cxGridTUBAZIONI->setEmptyText(kVuotaTubazioni);
    ApriTubazioniRete(DBISAMTableTUBAZIONI, fPraticaForm.cArchivioPath, lACS, nIDZona, nIDGeneratore, nIDImpianto);
    ImpostaTestoNumeroCampi(DBISAMTableTUBAZIONI);
    setWindowTitle(lACS ? QStringLiteral(" Calcolo rendimento di distribuzione per A.C.S.")
                        : QStringLiteral(" Calcolo rendimento di distribuzione"));
    // Events are attached after the table is open and its fields are prepared, so opening it does
    // not trigger refreshes. The two calls that follow do the first one.
    AgganciaEventiTubazioni(true);
    AbilitaOk();
    AggiornaDettaglioTubazione();
    resize(760, lACS ? 543 : 587);
}

// Attaches or detaches all that the pipe table calls back into this dialog. Detaching may be
// repeated, as when the destructor follows done(): field handlers are touched only while the table
// is active, and clearing the table events again changes nothing.
void TCalcolaEtaDForm::AgganciaEventiTubazioni(bool aggancia)
{
    db::Table &t = DBISAMTableTUBAZIONI;
    const auto dettaglio = [this](db::Table &) { AggiornaDettaglioTubazione(); };
    t.afterScroll = aggancia ? db::Table::Event(dettaglio) : db::Table::Event();
    t.afterDelete = aggancia ? db::Table::Event(dettaglio) : db::Table::Event();
    t.afterPost = aggancia ? db::Table::Event(dettaglio) : db::Table::Event();
    for (const char *campo : {"TERMINALICOLLEGATIDIRETTAMENTE", "UBICAZIONE", "PERDITARECUPERABILE"}) {
        if (aggancia)
            t.setOnChange(QLatin1String(campo), [this](db::Field) { AggiornaDettaglioTubazione(); });
        else if (t.active())
            t.clearOnChange(QLatin1String(campo));
    }
    // This field gets the lighter handler, which updates only the transmittance caption and its
    // button and leaves the zone lists alone.
    if (aggancia)
        t.setOnChange(QStringLiteral("RETEUTENZA"), [this](db::Field) { DBISAMTableRETEUTENZAChange(); });
    else if (t.active())
        t.clearOnChange(QStringLiteral("RETEUTENZA"));
}

// At least one pipe is needed to confirm. Each method that adds or removes a row calls this
// afterwards, because the table events refresh only the detail panel.
void TCalcolaEtaDForm::AbilitaOk()
{
    db::Table &t = DBISAMTableTUBAZIONI;
    ButtonOK->setEnabled(t.active() && !t.isEmpty());
}

// Brings the detail panel in line with the current row. With no pipes the whole panel is hidden
// and the rest is skipped, as there is no row to read.
void TCalcolaEtaDForm::AggiornaDettaglioTubazione()
{
    db::Table &t = DBISAMTableTUBAZIONI;
    if (nTipo != 1 || !t.active())
        return;
    const bool riga = !t.isEmpty();
    PanelDETTAGLIO->setVisible(riga);
    if (!riga)
        return;
    // StatoTubazione() decides from the row's values which inputs apply, and the lines below only
    // carry that over to the controls. A new rule belongs there, not here.
    const StatoDettaglioTubazione s = StatoTubazione(
        t.field(QStringLiteral("UBICAZIONE")).asString(), t.field(QStringLiteral("TERMINALICOLLEGATIDIRETTAMENTE")).asBool(),
        t.field(QStringLiteral("PERDITARECUPERABILE")).asBool(), lACS, t.field(QStringLiteral("RETEUTENZA")).asBool());
    btnCalcolaTMensili->setEnabled(s.calcolaTemperatura);
    cxDBTextEditSPESSOREMURO->setEnabled(s.profondita);
    cxLabelSPESSOREMURO->setEnabled(s.profondita);
    cxDBImageComboBoxZONA->setEnabled(s.zonaUbicazione);
    cxLabelZONA->setEnabled(s.zonaUbicazione);
    cxDBCheckBoxPERDITARECUPERABILE->setEnabled(s.perditaRecuperabile);
    for (QWidget *w : {static_cast<QWidget *>(btnCalcolaUIntExt), static_cast<QWidget *>(cxDBTextEditUINTERNO),
                       static_cast<QWidget *>(cxDBTextEditUESTERNO), static_cast<QWidget *>(cxLabelUINTERNO),
                       static_cast<QWidget *>(cxLabelUESTERNO), static_cast<QWidget *>(cxDBImageComboBoxZONARECUPERO),
                       static_cast<QWidget *>(cxLabelZONARECUPERO)})
        w->setEnabled(s.datiRecupero);
    // The list of zones depends on the location, which may have just changed or belong to another
    // row, so it is rebuilt on each refresh.
    RiempiZone();
    DBISAMTableRETEUTENZAChange();
}

void TCalcolaEtaDForm::DBISAMTableRETEUTENZAChange()
{
    db::Table &t = DBISAMTableTUBAZIONI;
    if (!t.active() || t.isEmpty())
        return;
    // Only the caption and the diametro flag are used from this result, so the two recovery flags
    // are passed as false instead of being read.
    const StatoDettaglioTubazione s = StatoTubazione(t.field(QStringLiteral("UBICAZIONE")).asString(), false, false,
                                                     lACS, t.field(QStringLiteral("RETEUTENZA")).asBool());
    cxLabelTRASMITTANZA->setText(s.etichettaTrasmittanza);
    PulsanteTRASMITTANZA->setVisible(!s.diametro);
}

// Rebuilds both zone lists from the archive. The location list follows the pipe's UBICAZIONE, with
// type 0 when there is no row, while the recovery list uses type 1 whatever the location.
void TCalcolaEtaDForm::RiempiZone()
{
    db::Table &t = DBISAMTableTUBAZIONI;
    const int tipo = t.active() && !t.isEmpty() ? TipoZoneUbicazione(t.field(QStringLiteral("UBICAZIONE")).asString()) : 0;
    const auto riempi = [this](ui::DbComboBox *c, int tipoZone) {
        // Emptied first, because this runs at each scroll and the entries would otherwise pile up.
        c->clearItems();
        for (const VoceZona &v : ZoneEdificio(fPraticaForm.cArchivioPath, tipoZone, true))
            c->addItem(v.valore, v.descrizione);
    };
    riempi(cxDBImageComboBoxZONA, tipo);
    riempi(cxDBImageComboBoxZONARECUPERO, 1);
}

void TCalcolaEtaDForm::cxGridTUBAZIONIDBTableView1DblClick()
{
    if (DBISAMTableTUBAZIONI.isEmpty())
        Inseriscitubazione1Click();
}

void TCalcolaEtaDForm::Inseriscitubazione1Click()
{
    db::Table &t = DBISAMTableTUBAZIONI;
    if (!t.active())
        return;
    // The row being edited is settled before the new one is started.
    PostaSeInModifica(t);
    // The location handler is off during the insertion, so a write to that field cannot refresh
    // the panel from a half-filled row. The handler must be set again right after, and the panel
    // is then refreshed once explicitly.
    t.clearOnChange(QStringLiteral("UBICAZIONE"));
    InserisciNuovaTubazione(t, lACS, nIDZona, nIDGeneratore, nIDImpianto);
    t.setOnChange(QStringLiteral("UBICAZIONE"), [this](db::Field) { AggiornaDettaglioTubazione(); });
    AbilitaOk();
    AggiornaDettaglioTubazione();
}

void TCalcolaEtaDForm::Duplicastruttura1Click()
{
    db::Table &t = DBISAMTableTUBAZIONI;
    if (!t.active() || t.isEmpty())
        return;
    PostaSeInModifica(t);
    // The destructor turns the copy flag off on leaving the method, even if insert() or post()
    // throws. If it stayed on, the next inserted pipe would start as a copy too.
    struct CopiaSpenta {
        db::Table &t;
        ~CopiaSpenta() { t.setCopyOnAppend(false); }
    } spenta{t};
    t.setCopyOnAppend(true);
    t.insert();
    // Posting fires afterPost, which refreshes the detail panel, so only the OK button is left to
    // update.
    t.post();
    AbilitaOk();
}

void TCalcolaEtaDForm::Eliminastruttura1Click()
{
    db::Table &t = DBISAMTableTUBAZIONI;
    if (!t.active() || t.isEmpty())
        return;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare la tubazione selezionata?"), QStringLiteral("CANCEL")))
        return;
    // A pending edit is dropped before the delete, as the row is going away and there is no use in
    // saving it.
    if (t.editing())
        t.cancel();
    t.remove();
    AbilitaOk();
    AggiornaDettaglioTubazione();
}

// Lets the user pick a value for one field of the current pipe through the scegliValore service,
// and does nothing if the caller did not supply it. The field is changed but not posted here, so
// the row stays in edit.
void TCalcolaEtaDForm::ScegliValoreTubazione(int tipo, const char *campo)
{
    db::Table &t = DBISAMTableTUBAZIONI;
    if (!t.active() || t.isEmpty() || !servizi_.scegliValore)
        return;
    // Text still in an editor is moved to the field first, so the choice starts from what the user
    // sees and a later commit does not overwrite the picked value.
    dsTUBAZIONI_.commitControls();
    double valore = t.field(QLatin1String(campo)).asDouble();
    if (!servizi_.scegliValore(tipo, valore))
        return;  // cancelled: the field stays as it was
    if (!t.editing())
        t.edit();
    t.field(QLatin1String(campo)).setDouble(valore);
}

void TCalcolaEtaDForm::btnCalcolaTMensiliClick()
{
    db::Table &t = DBISAMTableTUBAZIONI;
    if (!t.active() || t.isEmpty())
        return;
    dsTUBAZIONI_.commitControls();
    // The calculator receives only the row's id and the archive path, not this table, so the row
    // is settled before it opens.
    PostaSeInModifica(t);
    const double valore = ApriCalcolatriceTemperatureRete(t.field(QStringLiteral("IDUNICO")).asInteger(), 3,
                                                          fPraticaForm.cArchivioPath);
    // -1 means that no temperature came back, and the field keeps its value.
    if (valore == -1)
        return;
    t.edit();
    // For example 54.6 is stored as 55.
    t.field(QStringLiteral("TEMPERATURA")).setInteger(qRound(valore));  // whole degrees
}

// The number is passed on to scegliValore to say which list to offer, and the name is the field
// that gives the starting value and receives the choice.
void TCalcolaEtaDForm::btnEsponenteCaratteristicoClick() { ScegliValoreTubazione(24, "ESPONENTETERMINALI"); }

void TCalcolaEtaDForm::btnProspetti32e33_11300_2Click() { ScegliValoreTubazione(23, "TEMPERATURA"); }

// Does for the plant row what ScegliValoreTubazione() does for a pipe. The extra field test is
// needed because TabellaImpianto() may return a table without this column.
void TCalcolaEtaDForm::cxDBButtonEdit16PropertiesButtonClick()
{
    db::Table &impianto = TabellaImpianto();
    if (!impianto.active() || impianto.isEmpty() || !servizi_.scegliValore
        || impianto.fieldIndex(QStringLiteral("ETAD_DELTATPROGETTO")) < 0)
        return;
    dsIMPIANTO_.commitControls();
    double valore = impianto.field(QStringLiteral("ETAD_DELTATPROGETTO")).asDouble();
    if (!servizi_.scegliValore(20, valore))
        return;
    if (!impianto.editing())
        impianto.edit();
    impianto.field(QStringLiteral("ETAD_DELTATPROGETTO")).setDouble(valore);
}

void TCalcolaEtaDForm::cxDBButtonEditTRASMITTANZAPropertiesButtonClick()
{
    db::Table &t = DBISAMTableTUBAZIONI;
    if (!t.active() || t.isEmpty() || !servizi_.uTubazione)
        return;
    dsTUBAZIONI_.commitControls();
    PostaSeInModifica(t);
    const double valore = servizi_.uTubazione(t, fPraticaForm.cArchivioPath, t.field(QStringLiteral("TRASMITTANZA")).asDouble());
    // The table is read again after the service returns, as the service was handed the table
    // itself. This is why the row was settled before the call.
    t.refresh();
    // A zero or negative answer means there is no value to store.
    if (valore <= 0)
        return;
    t.edit();
    t.field(QStringLiteral("TRASMITTANZA")).setDouble(valore);
    // Posted at once, unlike the values picked through ScegliValoreTubazione(). The afterPost
    // event then refreshes the panel.
    t.post();
}

void TCalcolaEtaDForm::cxDBTextEditUINTERNOPropertiesButtonClick(bool interno)
{
    db::Table &t = DBISAMTableTUBAZIONI;
    if (!t.active() || t.isEmpty())
        return;
    const std::optional<double> r = TestoInNumero(ApriSelezionaStrutturaIncasso(fPraticaForm.cArchivioPath, false));
    if (!r || *r == 0)
        return;
    if (!t.editing())
        t.edit();
    t.field(interno ? QStringLiteral("U_INCASSO_INTERNO") : QStringLiteral("U_INCASSO_ESTERNO")).setDouble(1 / *r);
}

void TCalcolaEtaDForm::btnCalcolaUIntExtClick()
{
    db::Table &t = DBISAMTableTUBAZIONI;
    if (!t.active() || t.isEmpty())
        return;
    const QString risposta = ApriSelezionaStrutturaIncasso(fPraticaForm.cArchivioPath, true);
    // The answer is tab-separated. The first part joins a one-digit type and the structure's code,
    // and the third is the layer: "1ABC", a second part and "3" give type 1, code "ABC" and layer
    // 3. An empty answer splits into a single empty part and is refused by the size test.
    const QStringList parti = risposta.split(QLatin1Char('\t'));
    if (parti.size() < 3 || parti[0].isEmpty())
        return;
    bool tipoOk = false, stratoOk = false;
    const int tipo = parti[0].left(1).toInt(&tipoOk);
    const qint64 strato = parti[2].trimmed().toLongLong(&stratoOk);
    // Both numbers must parse before the archive is read; a failed conversion gives 0, which could
    // pass for a real type or layer.
    if (!tipoOk || !stratoOk)
        return;
    double prima = 0, dopo = 0;
    if (!LeggiResistenzaStrutturaArchivio(prima, dopo, tipo, strato, parti[0].mid(1), fPraticaForm.cArchivioPath))
        return;
    if (!t.editing())
        t.edit();
    t.field(QStringLiteral("U_INCASSO_INTERNO")).setDouble(prima);
    t.field(QStringLiteral("U_INCASSO_ESTERNO")).setDouble(dopo);
}

// Fits the choices to the plant type of the current row. It runs once when the dialog opens and
// again at each change of ETAD_TIPOIMPIANTO.
void TCalcolaEtaDForm::AbilitaECompilaCampi()
{
    db::Table &impianto = TabellaImpianto();
    if (!impianto.active() || impianto.isEmpty())
        return;
    const VociEtaDTabellata v = VociEtaD(int(impianto.field(QStringLiteral("ETAD_TIPOIMPIANTO")).asInteger()));
    // When the type has no distribution choice, the two lists keep their earlier entries and are
    // only disabled below.
    if (v.distribuzioneAttiva) {
        cxDBImageComboBoxTIPODISTRIBUZIONE->clearItems();
        for (const auto &[valore, testo] : v.distribuzione)
            cxDBImageComboBoxTIPODISTRIBUZIONE->addItem(valore, testo);
        cxDBImageComboBoxISOLAMENTO->clearItems();
        for (const auto &[valore, testo] : v.isolamento)
            cxDBImageComboBoxISOLAMENTO->addItem(valore, testo);
        cxLabelISOLAMENTO->setText(v.etichettaIsolamento);
    }
    cxDBImageComboBoxTIPODISTRIBUZIONE->setEnabled(v.distribuzioneAttiva);
    cxDBImageComboBoxISOLAMENTO->setEnabled(v.distribuzioneAttiva);
    cxDBImageComboBoxALTEZZA->setEnabled(v.pianiAttivi);
    // Only the plant rows of EDIFICIO hold a design temperature difference.
    cxDBButtonEdit16->setEnabled(v.deltaTAttivo && impianto.fieldIndex(QStringLiteral("ETAD_DELTATPROGETTO")) >= 0);
}

void TCalcolaEtaDForm::ButtonOKClick()
{
    if (nTipo == 1) {
        // Values still in the editors must reach the fields before the row is posted.
        dsTUBAZIONI_.commitControls();
        PostaSeInModifica(DBISAMTableTUBAZIONI);
        accept();
        return;
    }
    dsIMPIANTO_.commitControls();
    // A calculation error is shown and the dialog stays open with the choices as they are, so the
    // user can correct them and press OK again. nResult is assigned only when the calculation
    // succeeds.
    try {
        nResult = CalcolaEtaDTabellata(TabellaImpianto());
    } catch (const ErroreCalcolo &e) {
        MostraMessaggioErrore(e.messaggio());
        return;
    }
    accept();
}

// In table mode the edit of the plant row is undone and nResult takes the efficiency the caller
// passed in, so a cancelled dialog hands back the starting value.
void TCalcolaEtaDForm::ButtonANNULLAClick()
{
    if (nTipo == 2) {
        db::Table &impianto = TabellaImpianto();
        if (impianto.editing())
            impianto.cancel();
        nResult = nEtaD;
    }
    // The base class is named on purpose: reject() is overridden to call this method, and an
    // unqualified call would recurse without end.
    QDialog::reject();
}

// Qt calls reject() for Esc and for the window's close button, so these take the same path as
// Annulla.
void TCalcolaEtaDForm::reject() { ButtonANNULLAClick(); }

// OK and Annulla both end here. The flag keeps the release of the tables from running twice if
// done() is called again.
void TCalcolaEtaDForm::done(int r)
{
    if (!chiuso_) {
        chiuso_ = true;
        if (nTipo != 1) {
            TabellaImpianto().clearOnChange(QStringLiteral("ETAD_TIPOIMPIANTO"));
            dsIMPIANTO_.setTable(nullptr);
        } else if (DBISAMTableTUBAZIONI.active()) {
            // The order matters: events go first so that commit and post do not refresh a closing
            // dialog, then editor texts reach the row, then the row is settled, and only then is
            // the table closed.
            AgganciaEventiTubazioni(false);
            dsTUBAZIONI_.commitControls();
            PostaSeInModifica(DBISAMTableTUBAZIONI);
            DBISAMTableTUBAZIONI.close();
        }
        cxGridTUBAZIONI->setEmptyText(kVuotaGriglie);
    }
    QDialog::done(r);
}

// Runs the dialog and returns an efficiency only for mode 2: the computed value after OK, or etaD
// after Annulla. Other modes return -1, since their outcome is the stored list of pipes.
double ApriCalcolaEtaD(Pratica &pratica, double tipo, bool acs, double etaD, qint64 zona, qint64 generatore,
                       qint64 impianto, const ServiziEtaD &servizi)
{
    TCalcolaEtaDForm f(pratica, servizi);
    // These must be set before exec(), because FormShow() reads them at the first show to choose
    // the page and the tables.
    f.nTipo = tipo;
    f.lACS = acs;
    f.nEtaD = etaD;
    f.nIDZona = zona;
    f.nIDGeneratore = generatore;
    f.nIDImpianto = impianto;
    f.nResult = -1;
    f.exec();
    return f.nTipo == 2 ? f.nResult : -1;
}
