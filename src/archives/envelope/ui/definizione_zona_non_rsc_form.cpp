/*
 * Runs the modal dialog that edits an unheated zone: its own data at the top, the list of the
 * elements bounding it in the middle, and the detail of the current element below. The constructor
 * builds the controls on two data sources that have no table yet; the first show creates the work
 * table, loads the zone into it and attaches both sources. The zone's fields edit the project's
 * building table in place, while the list lives in the work table until OK hands it to
 * ScriviZonaNonRiscaldata. Row moves and field changes all lead to AggiornaDettaglio, which picks
 * the detail page and enables its controls. Closing passes through done(), which puts back the
 * building table's change handler and detaches the sources before the work table is destroyed.
 */
#include "archives/envelope/ui/definizione_zona_non_rsc_form.h"

#include "archives/envelope/common/copia_in_progetto.h"
#include "archives/envelope/structures/elemento_composto.h"
#include "archives/envelope/structures/scrivi_zona_non_riscaldata.h"
#include "archives/envelope/ui/calcolo_fattore_ombreggiatura_form.h"
#include "archives/envelope/ui/filtro_eventi.h"
#include "archives/envelope/ui/scambio_terreno_form.h"
#include "archives/envelope/ui/seleziona_strutture_parete_form.h"
#include "archives/envelope/ui/tabella_ponti_termici_form.h"
#include "archives/envelope/ui/wizard_pt_form.h"
#include "archives/envelope/structures/zona_non_riscaldata.h"
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/thermal_bridges/valuta_formula_ponte_termico.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/record_order.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/popup_menu.h"
#include "project/document/pratica.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The eight compass points run counter-clockwise from north in steps of 45 degrees; the ninth
// entry is for an internal wall. The wall and window pages share this list.
const QStringList kOrientamenti = {QStringLiteral("Nord"),      QStringLiteral("Nord Ovest"), QStringLiteral("Ovest"),
                                   QStringLiteral("Sud Ovest"), QStringLiteral("Sud"),        QStringLiteral("Sud Est"),
                                   QStringLiteral("Est"),       QStringLiteral("Nord Est"),   QStringLiteral("Parete Interna")};

// Draws the picture for an element's TIPO: a brown square for 3, a flat grey bar for 4, a pane
// with a central bar for 5 and a red dot for 6. Other values give a fully transparent icon, so the
// cell stays blank. The same four numbers select the detail pages in AggiornaDettaglio.
QIcon IconaTipoZona(int tipo)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    switch (tipo) {
    case 3: g.fillRect(1, 1, 12, 12, QColor(0xb0, 0x6a, 0x3b)); break;
    case 4: g.fillRect(1, 4, 12, 6, QColor(0x80, 0x80, 0x80)); break;
    case 5:
        g.fillRect(1, 1, 12, 12, QColor(0xa8, 0xd8, 0xf0));
        g.setPen(QColor(0x30, 0x60, 0x90));
        g.drawRect(1, 1, 11, 11);
        g.drawLine(7, 1, 7, 12);
        break;
    case 6: g.setBrush(QColor(0xd0, 0x30, 0x30)); g.setPen(Qt::NoPen); g.drawEllipse(2, 2, 10, 10); break;
    default: break;
    }
    return QIcon(p);
}

} // namespace

// Controls are bound here to sources with a null table, so nothing is read from the project yet.
// The caller can still set the zone number and the greenhouse flag after construction, because
// FormShow reads them at the first show.
TDefinizioneZonaNonRSCForm::TDefinizioneZonaNonRSCForm(Pratica *pratica, QWidget *parent) : QDialog(parent), fPraticaForm(pratica)
{
    setObjectName(QStringLiteral("DefinizioneZonaNonRSCForm"));
    setWindowTitle(QStringLiteral(" Definizione zona non riscaldata"));
    resize(900, 640);
    // Set before any bridge dialog can run, since the wizard and the bridge table both receive the
    // address of editor_.
    editor_.zonaNonRiscaldata = true;
    // This source feeds the grid and the detail pages from the work table; the next one feeds the
    // zone's fields from the building table. Keeping them apart lets the current element change
    // without touching the zone's data.
    sorgente_ = new ui::DataSource(nullptr, this);
    zona_ = new ui::DataSource(nullptr, this);
    auto *layout = new QVBoxLayout(this);

    // The zone's data.
    layout->addWidget(new TTitoloPanelVel(QStringLiteral(" Dati relativi alla zona non climatizzata"), this));
    auto *gz = new QGridLayout;
    layout->addLayout(gz);
    // Caption, field name and unit of measure. The field name also forms the control's object
    // name, so changing it changes both the binding and the key in controlli_.
    const std::tuple<const char *, const char *, const char *> datiZona[] = {
        {" Volume netto: ", "VOLUMENETTO", "m³"},         {" Superficie utile: ", "SUPERFICIENETTA", "m²"},
        {" Apporti interni: ", "APPORTIINTERNI", "W"},    {" Superficie verso terreno: ", "SUPERFICIEVERSOTERRENO", "m²"},
        {" Ricambi d'aria naturali: ", "VENTILAZIONENATURALE", "vol/h"}, {" Scambio terreno: ", "DISPERSIONETERRENO", "W"}};
    int n = 0;
    for (const auto &[didascalia, campo, unita] : datiZona) {
        auto *e = new ui::DbLineEdit;
        e->setObjectName(QStringLiteral("cxDBTextEdit") + QLatin1String(campo));
        e->bind(zona_, QLatin1String(campo));
        e->setFixedWidth(110);
        controlli_.insert(e->objectName(), e);
        // Two fields per row, each taking three columns for caption, edit and unit. For n = 3 this
        // gives r = 1 and c = 3, so the fourth field fills columns 3 to 5 of the second row.
        const int r = n / 2, c = (n % 2) * 3;
        gz->addWidget(new QLabel(QString::fromUtf8(didascalia)), r, c);
        gz->addWidget(e, r, c + 1);
        gz->addWidget(new QLabel(QString::fromUtf8(unita)), r, c + 2);
        // The ground loss is not typed in: the edit is read-only and its button runs
        // ScambioTerreno, which ends with a recalculation.
        if (QLatin1String(campo) == QLatin1String("DISPERSIONETERRENO")) {
            cxDBButtonEditCALCOLADISPERSIONETERRENO = e;
            e->setObjectName(QStringLiteral("cxDBButtonEditCALCOLADISPERSIONETERRENO"));
            ImpostaSolaLettura(e, true);
            e->addButton({}, QStringLiteral("Scambio terreno-pavimenti"));
            connect(e, &ui::DbLineEdit::buttonClicked, this, [this] { Esegui([this] { ScambioTerreno(); }); });
        }
        ++n;
    }

    // The list.
    layout->addWidget(new TTitoloPanelVel(QStringLiteral("  Elenco delle strutture e degli infissi delimitanti la zona"), this));
    cxGridALTRESTRUTTURE = new ui::DbGrid;
    cxGridALTRESTRUTTURE->setObjectName(QStringLiteral("cxGridALTRESTRUTTUREDBTableView1"));
    cxGridALTRESTRUTTURE->setSource(sorgente_);
    // The order in which columns are added must agree with the Col constants used by the style and
    // editing callbacks below and by FormShow. A column inserted in the middle shifts those that
    // follow, so the constants have to move with it.
    const auto colonna = [this](const char *campo, const char *titolo, int larghezza, bool visibile = true, bool casella = false) {
        ui::Column c;
        c.field = QLatin1String(campo);
        c.caption = QString::fromUtf8(titolo);
        c.width = larghezza;
        c.visible = visibile;
        c.checkBox = casella;
        cxGridALTRESTRUTTURE->addColumn(c);
    };
    {
        ui::Column tipo;
        tipo.field = QStringLiteral("TIPO");
        tipo.width = 28;
        tipo.editable = false;
        // The text is emptied so that the type number does not appear beside the icon set by the
        // cell style.
        tipo.text = [](const QVariant &, int) { return QString(); };
        cxGridALTRESTRUTTURE->addColumn(tipo);
    }
    colonna("CODICE", "Codice", 90);
    colonna("DESCRIZIONE", "Descrizione della struttura", 330);
    colonna("TRASMITTANZA", "U", 70);
    // Length and height are hidden in the grid because they are edited on the detail pages, under
    // captions that suit the kind of element.
    colonna("LUNGHEZZA", "L", 60, false);
    colonna("ALTEZZA", "H", 60, false);
    colonna("ESTERNO", "esterno", 60, true, true);
    // Hidden at first; FormShow makes it visible when the zone is a solar greenhouse.
    colonna("DIVISORIOSERRA", "divisorio", 65, false, true);
    colonna("TEMPERATURA", "T (°C) confine", 95);
    colonna("ORIENTAMENTO", "Orientamento", 80, false);
    colonna("TIPOSOLAIO", "Tipo solaio", 60, false);
    colonna("FATTOREOMBREGGIATURA", "F.O.", 60, false);
    colonna("EMISSIVITARADIAZIONIVETRI", "Emissività vetri", 60, false);
    colonna("PTVALIDO", "Validita PT", 60, false);
    cxGridALTRESTRUTTURE->gridModel()->setCellEditable([this](int riga, int c) { return CellaModificabile(riga, c); });
    // Values are read by row number, because the cell being painted usually belongs to a row other
    // than the current record. The table may also be closed, in which case no style is set.
    cxGridALTRESTRUTTURE->gridModel()->setCellStyle([this](int riga, int c, ui::CellStyle &stile) {
        db::Table &t = AltreStrutture();
        if (!t.active())
            return;
        if (c == ColTipo) {
            stile.icon = IconaTipoZona(int(t.valueAt(riga, t.fieldIndex(QStringLiteral("TIPO"))).toLongLong()));
            return;
        }
        const QString codice = t.valueAt(riga, t.fieldIndex(QStringLiteral("CODICE"))).toString();
        // For a bridge whose value comes from a formula, code and description turn red while
        // PTVALIDO is false. U takes the read-only background with the normal text colour, since
        // it is the outcome of the formula.
        if (PonteConFormulaZona(codice)) {
            if ((c == ColCodice || c == ColDescrizione) && !t.valueAt(riga, t.fieldIndex(QStringLiteral("PTVALIDO"))).toBool())
                stile.foreground = Qt::red;
            if (c == ColU) {
                stile.background = ColoreSolaLettura();
                stile.foreground = palette().color(QPalette::WindowText);
            }
        }
        // An element marked as external needs no boundary temperature, so the cell looks read-only
        // and shows no number. This changes the display alone; the value in the record stays as it
        // is.
        if (c == ColTemperatura && t.valueAt(riga, t.fieldIndex(QStringLiteral("ESTERNO"))).toBool()) {
            stile.background = ColoreSolaLettura();
            stile.text = QString();
        }
    });
    cxGridALTRESTRUTTURE->setEmptyText(kGrigliaChiusa);
    layout->addWidget(cxGridALTRESTRUTTURE, 1);
    // The filter sits on the viewport because that is the widget that receives a scroll area's
    // mouse events. Returning true consumes the double click, so the grid does not act on it as
    // well; other events pass through.
    new FiltroEventi(cxGridALTRESTRUTTURE->viewport(), [this](QEvent *e) {
        if (e->type() != QEvent::MouseButtonDblClick)
            return false;
        Esegui([this] {
            db::Table &t = AltreStrutture();
            // On an empty list a double click opens the choice of structures. On a bridge that is
            // not a personal one it reopens the wizard, and on other rows it does nothing.
            if (!t.active() || t.isEmpty()) {
                InserisciStrutture(true);
            } else if (t.field(QStringLiteral("TIPO")).asInteger() == 6 && !t.field(QStringLiteral("PTPERSONALE")).asBool()) {
                // the wizard writes the variables and Ψ itself
                for (int i = 1; i <= 3; ++i)
                    t.clearOnChange(QStringLiteral("FORMULAPTVAR%1").arg(i));
                ApriWizardPT(fPraticaForm, &editor_, true, AggiornaVariabile, this);
                // Attaches again the variable handlers removed above, so that later edits of the
                // three variables re-evaluate the formula.
                CollegaValutaFormulaPonteTermico(t, {});
                t.refresh();
                AggiornaDettaglio();
            }
        });
        return true;
    });

    // The detail of the current row.
    PageControlELEMENTO = new QStackedWidget;
    // Pages must be created in the order empty, wall, floor, window, bridge, because
    // AggiornaDettaglio computes the index from TIPO. An empty title leaves out the title panel.
    const auto pagina = [this](const char *nome, const char *titolo) {
        auto *w = new QWidget;
        w->setObjectName(QLatin1String(nome));
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        if (*titolo)
            v->addWidget(new TTitoloPanelVel(QString::fromUtf8(titolo), w));
        auto *f = new QFormLayout;
        v->addLayout(f);
        v->addStretch(1);
        PageControlELEMENTO->addWidget(w);
        return f;
    };
    // The same field appears on several pages, for instance LUNGHEZZA on four of them, so the
    // object name is passed separately and must be unique: it is the key in controlli_. The
    // control is returned so that the caller can adjust it.
    const auto edit = [this](QFormLayout *f, const char *didascalia, const char *campo, const char *nome) {
        auto *e = new ui::DbLineEdit;
        e->setObjectName(QLatin1String(nome));
        e->bind(sorgente_, QLatin1String(campo));
        e->setFixedWidth(110);
        f->addRow(QString::fromUtf8(didascalia), e);
        controlli_.insert(e->objectName(), e);
        return e;
    };
    const auto orientamento = [this](QFormLayout *f, const char *nome) {
        auto *c = new ui::DbComboBox;
        c->setObjectName(QLatin1String(nome));
        c->setTextItems(kOrientamenti);
        c->bind(sorgente_, QStringLiteral("ORIENTAMENTO"));
        f->addRow(QStringLiteral(" Esposizione: "), c);
        controlli_.insert(c->objectName(), c);
    };
    // The list shows a word but works on the solar absorption coefficient: choosing Medio stands
    // for 0.6. A coefficient of 0 has its own entry with a blank label.
    const auto colore = [this](QFormLayout *f, const char *nome) {
        auto *c = new ui::DbComboBox;
        c->setObjectName(QLatin1String(nome));
        c->addItem(0.0, QString());
        c->addItem(0.3, QStringLiteral("Chiaro"));
        c->addItem(0.6, QStringLiteral("Medio"));
        c->addItem(0.9, QStringLiteral("Scuro"));
        c->bind(sorgente_, QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE"));
        f->addRow(QStringLiteral(" Colore pareti (coeff. ass. solare):"), c);
    };
    // The factor is shown read-only because it comes from the calculation behind the button. The
    // button's name also completes the edit's name, which keeps the three pages distinct.
    const auto ombra = [this](QFormLayout *f, const char *nome) {
        auto *riga = new QHBoxLayout;
        auto *e = new ui::DbLineEdit;
        e->setObjectName(QStringLiteral("cxDBTextEditFATTOREOMBREGGIATURA") + QLatin1String(nome));
        e->bind(sorgente_, QStringLiteral("FATTOREOMBREGGIATURA"));
        e->setFixedWidth(110);
        ImpostaSolaLettura(e, true);
        riga->addWidget(e);
        auto *b = new QPushButton(QStringLiteral("Calcola fattore di ombreggiatura"));
        b->setObjectName(QLatin1String(nome));
        connect(b, &QPushButton::clicked, this, [this] { Esegui([this] { CalcolaFattoreOmbreggiatura(); }); });
        riga->addWidget(b);
        riga->addStretch(1);
        f->addRow(QStringLiteral(" Fattore di ombreggiatura:"), riga);
        controlli_.insert(b->objectName(), b);
    };
    {
        QFormLayout *f = pagina("TabSheetDETTAGLIONONE", "");
        f->addRow(new QLabel(QStringLiteral(" Nessun elemento inserito nella zona non riscaldata")));
    }
    {
        QFormLayout *f = pagina("TabSheetDETTAGLIOSTRUTTUREV", " Dettaglio elemento disperdente selezionato (struttura verticale)");
        edit(f, " Lunghezza: ", "LUNGHEZZA", "cxDBTextEditLUNGHEZZAV");
        edit(f, " Altezza: ", "ALTEZZA", "cxDBTextEditALTEZZAV");
        orientamento(f, "cxDBComboBoxORIENTAMENTO");
        // The tilt of a vertical element is displayed but stays disabled. On the floor page
        // AggiornaDettaglio decides it row by row.
        edit(f, " Inclinazione (Tilt): ", "TILT", "cxDBTextEditTILTV")->setEnabled(false);
        ombra(f, "SpeedButtonFO1");
        colore(f, "cxDBImageComboBoxCOLOREV");
    }
    {
        QFormLayout *f = pagina("TabSheetDETTAGLIOSTRUTTUREH", " Dettaglio elemento disperdente selezionato (struttura orizzontale)");
        edit(f, " Larghezza: ", "LUNGHEZZA", "cxDBTextEditLUNGHEZZAH");
        edit(f, " Lunghezza: ", "ALTEZZA", "cxDBTextEditALTEZZAH");
        auto *tipo = new ui::DbComboBox;
        tipo->setObjectName(QStringLiteral("cxDBImageComboBoxTIPOSOLAIO"));
        // The floor kind is stored as a one-character text, not as a number. AggiornaDettaglio
        // compares it with "4" to enable the tilt, so the codes cannot be renumbered here alone.
        for (const auto &[valore, testo] : {std::pair{"1", "Solaio inferiore"}, std::pair{"2", "Solaio superiore"},
                                            std::pair{"3", "Solaio esterno orizzontale"}, std::pair{"4", "Solaio esterno inclinato"},
                                            std::pair{"5", "Solaio interno alla zona"}})
            tipo->addItem(QLatin1String(valore), QString::fromUtf8(testo));
        tipo->bind(sorgente_, QStringLiteral("TIPOSOLAIO"));
        f->addRow(QStringLiteral(" Tipologia struttura:"), tipo);
        edit(f, " Inclinazione (Tilt): ", "TILT", "cxDBTextEditTILTH");
        ombra(f, "SpeedButtonFO2");
        colore(f, "cxDBImageComboBoxCOLOREH");
    }
    {
        QFormLayout *f = pagina("TabSheetDETTAGLIOINFISSI", " Dettaglio elemento disperdente selezionato (componente finestrato)");
        edit(f, " Larghezza: ", "LUNGHEZZA", "cxDBTextEditLUNGHEZZAI");
        edit(f, " Altezza: ", "ALTEZZA", "cxDBTextEditALTEZZAI");
        edit(f, " Emissività vetri: ", "EMISSIVITARADIAZIONIVETRI", "cxDBTextEditEMISSIVITA");
        orientamento(f, "cxDBComboBoxORIENTAMENTOI");
        edit(f, " Inclinazione (Tilt): ", "TILT", "cxDBTextEditTILTI");
        ombra(f, "SpeedButtonFO3");
    }
    {
        QFormLayout *f = pagina("TabSheetDETTAGLIOPONTITERMICI", " Dettaglio elemento disperdente selezionato (ponte termico)");
        edit(f, " Lunghezza ponte termico: ", "LUNGHEZZA", "cxDBTextEditLUNGHEZZAPT");
    }
    PageControlELEMENTO->setFixedHeight(170);
    layout->addWidget(PageControlELEMENTO);

    PopupMenuGRID = new ui::PopupMenu(this);
    Inseriscistrutture1 = PopupMenuGRID->addItem(QStringLiteral("Inserisci strutture"), [this] { Esegui([this] { InserisciStrutture(false); }); },
                                                 QKeySequence(QStringLiteral("Ctrl+Ins")));
    ui::PopupMenu *ponti = PopupMenuGRID->addSubMenu(QStringLiteral("Inserisci Ponte termico"));
    InserisciPTDaAbaco = ponti->addItem(QStringLiteral("Da Abaco"), [this] {
        Esegui([this] {
            // Same sequence as the double click on a bridge, with the wizard's flag set to false:
            // variable handlers off, wizard, handlers on again, then a refresh of the list.
            db::Table &t = AltreStrutture();
            for (int i = 1; i <= 3; ++i)
                t.clearOnChange(QStringLiteral("FORMULAPTVAR%1").arg(i));
            ApriWizardPT(fPraticaForm, &editor_, false, AggiornaVariabile, this);
            CollegaValutaFormulaPonteTermico(t, {});
            t.refresh();
            AggiornaDettaglio();
        });
    });
    InserisciPTArchivioPersonalizzato =
        ponti->addItem(QStringLiteral("da Archivio personalizzato"), [this] { Esegui([this] { InserisciPontiPersonali(); }); });
    InserisciPTPersonalizzato = ponti->addItem(QStringLiteral("Personalizzato"), [this] {
        Esegui([this] {
            ApriTabellaPontiTermici(fPraticaForm, true, false, false, &editor_, true, this);
            AltreStrutture().refresh();
            AggiornaDettaglio();
        });
    });
    PopupMenuGRID->addSeparator();
    Eliminastruttura1 = PopupMenuGRID->addItem(QStringLiteral("Elimina struttura"), [this] { Esegui([this] { EliminaStruttura(); }); },
                                               QKeySequence(QStringLiteral("Ctrl+Del")));
    Duplicastruttura1 = PopupMenuGRID->addItem(QStringLiteral("Duplica struttura"), [this] { Esegui([this] { DuplicaStruttura(); }); },
                                               QKeySequence(Qt::Key_F7));
    PopupMenuGRID->addSeparator();
    SpostaInAlto1 = PopupMenuGRID->addItem(QStringLiteral("Sposta in Alto"), [this] { Esegui([this] { Sposta(true); }); },
                                           QKeySequence(QStringLiteral("Ctrl+Up")));
    SpostaInBasso1 = PopupMenuGRID->addItem(QStringLiteral("Sposta in Basso"), [this] { Esegui([this] { Sposta(false); }); },
                                            QKeySequence(QStringLiteral("Ctrl+Down")));
    PopupMenuGRID->attachTo(cxGridALTRESTRUTTURE);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    connect(ButtonOK, &QPushButton::clicked, this, &TDefinizioneZonaNonRSCForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TDefinizioneZonaNonRSCForm::ButtonANNULLAClick);
    // The detail depends on which row is current and also on values inside it, so row moves, data
    // changes and single field changes all have to refresh it.
    connect(sorgente_, &ui::DataSource::recordChanged, this, &TDefinizioneZonaNonRSCForm::AggiornaDettaglio);
    connect(sorgente_, &ui::DataSource::dataChanged, this, &TDefinizioneZonaNonRSCForm::AggiornaDettaglio);
    connect(sorgente_, &ui::DataSource::fieldChanged, this, [this] { AggiornaDettaglio(); });  // "esterno", the floor kind
}

// Covers a form destroyed without passing through done(). The sources let go of their tables
// before altre_ is destroyed, otherwise they would be left pointing at a dead table. After a
// normal close these steps find nothing left to release.
TDefinizioneZonaNonRSCForm::~TDefinizioneZonaNonRSCForm()
{
    db::restoreOnExit([&] {
        sorgente_->setTable(nullptr);
        zona_->setTable(nullptr);
        altre_.reset();
    });
}

// Gives a null pointer for a name that was not registered, which is why AggiornaDettaglio tests
// the result before using it.
QWidget *TDefinizioneZonaNonRSCForm::Controllo(const QString &nome) const { return controlli_.value(nome); }

// Creates an empty work table on demand, so callbacks that run before the first show have
// something to query. FormShow replaces that table and done() destroys it, so a reference obtained
// here must not be kept across either of them.
db::Table &TDefinizioneZonaNonRSCForm::AltreStrutture()
{
    if (!altre_)
        altre_ = std::make_unique<TabellaLavoro>(kTabellaAltreStrutture, CampiAltreStruttureZona(), IndiciAltreStruttureZona());
    return altre_->tabella();
}

// Common entry for the actions started by menus, buttons and the first show. Qt does not support
// exceptions escaping from an event handler or slot, so new actions should be wrapped in it too.
void TDefinizioneZonaNonRSCForm::Esegui(const std::function<void()> &azione) { EseguiMostrandoErrore(azione); }

void TDefinizioneZonaNonRSCForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt can send further show events for the same dialog. The flag is raised before FormShow
    // runs, so loading is attempted once and done() knows that the form has been shown.
    if (!mostrata_) {
        mostrata_ = true;
        Esegui([this] { FormShow(); });
    }
}

void TDefinizioneZonaNonRSCForm::FormShow()
{
    AttaccaGestoriEditor(this);
    TastoPremutoEditor(cxGridALTRESTRUTTURE);
    RotellaGriglia(cxGridALTRESTRUTTURE);
    PageControlELEMENTO->setCurrentIndex(0);
    cxGridALTRESTRUTTURE->setEmptyText(kGrigliaAltreStruttureAperta);
    // Starts from a new table even if AltreStrutture() has already made one, so no earlier rows or
    // handlers remain.
    altre_ = std::make_unique<TabellaLavoro>(kTabellaAltreStrutture, CampiAltreStruttureZona(), IndiciAltreStruttureZona());
    db::Table &altre = altre_->tabella();
    for (const char *campo : {"LUNGHEZZA", "ALTEZZA", "TEMPERATURA", "TRASMITTANZA", "EMISSIVITARADIAZIONIVETRI",
                              "FATTOREOMBREGGIATURA", "FORMULAPTVAR1", "FORMULAPTVAR2", "FORMULAPTVAR3"})
        altre.setOnGetText(QLatin1String(campo), TestoNumeroCampo);
    // A borrowed pointer through which the bridge dialogs reach this list; done() clears it before
    // the table goes away.
    editor_.altreStrutture = &altre;
    // A zone number of 0 or less means a new zone, and the list starts empty.
    if (fPraticaForm && nIdZonaDaModificare > 0)
        LeggiZonaNonRiscaldata(db::Database::openFolder(fPraticaForm->cArchivioPath), nIdZonaDaModificare, altre);
    // Connected after the load, so that filling the rows from the project does not trigger the
    // formula evaluation.
    CollegaValutaFormulaPonteTermico(altre, {});
    // The refresh is queued to run once the field change under way has finished. With the form as
    // context object, Qt drops the call if the form is destroyed first.
    altre.setOnChange(QStringLiteral("TIPOSOLAIO"), [this](db::Field) { QMetaObject::invokeMethod(this, [this] { AggiornaDettaglio(); }, Qt::QueuedConnection); });
    // Attached after loading, so the grid and the detail do not have to follow the rows as they
    // are read.
    sorgente_->setTable(&altre);
    altre.first();
    if (fPraticaForm) {
        db::Table &edificio = fPraticaForm->DBISAMTableEDIFICIO;
        zona_->setTable(&edificio);
        // The building table belongs to the project and outlives the dialog. Its previous handler
        // is saved here because the next line replaces it with one that captures this form; done()
        // puts it back.
        gestoreSuperficie_ = edificio.onChange(QStringLiteral("SUPERFICIEVERSOTERRENO"));
        edificio.setOnChange(QStringLiteral("SUPERFICIEVERSOTERRENO"), [this](db::Field) { Ricalcolaterreno(); });
        gestoreInstallato_ = true;
    }
    cxGridALTRESTRUTTURE->setColumnHidden(ColDivisorio, !lSerraSolare);
    AggiornaDettaglio();
}

// Four columns can be edited in the grid and the rest are refused at once. For those four the
// answer comes from CellaZonaModificabile, based on the code and the two check boxes of the row
// asked about, not of the current one.
bool TDefinizioneZonaNonRSCForm::CellaModificabile(int riga, int colonna)
{
    db::Table &t = AltreStrutture();
    if (!t.active())
        return false;
    const auto valore = [&t, riga](const char *campo) { return t.valueAt(riga, t.fieldIndex(QLatin1String(campo))); };
    ColonnaZona c;
    switch (colonna) {
    case ColU: c = ColonnaZona::U; break;
    case ColEsterno: c = ColonnaZona::Esterno; break;
    case ColDivisorio: c = ColonnaZona::Divisorio; break;
    case ColTemperatura: c = ColonnaZona::Temperatura; break;
    default: return false;
    }
    return CellaZonaModificabile(c, valore("CODICE").toString(), valore("ESTERNO").toBool(), valore("DIVISORIOSERRA").toBool());
}

// Uses altre_ directly instead of AltreStrutture(), because a late signal or queued call may
// arrive after the table has been released and must not create a new one. With no table or no rows
// it shows the empty page.
void TDefinizioneZonaNonRSCForm::AggiornaDettaglio()
{
    if (!altre_ || !altre_->tabella().active() || altre_->tabella().isEmpty()) {
        PageControlELEMENTO->setCurrentIndex(0);
        return;
    }
    db::Table &t = altre_->tabella();
    const int tipo = int(t.field(QStringLiteral("TIPO")).asInteger());
    // Types 3 to 6 map to pages 1 to 4: a window, type 5, opens page 3. A value outside the range,
    // such as 7, falls back to the empty page 0.
    PageControlELEMENTO->setCurrentIndex(tipo >= 3 && tipo <= 6 ? tipo - 2 : 0);
    const bool esterno = t.field(QStringLiteral("ESTERNO")).asBool();
    // A wall has an exposure when it is external; in a solar greenhouse the choice stays open for
    // internal walls as well.
    if (QWidget *w = Controllo(QStringLiteral("cxDBComboBoxORIENTAMENTO")))
        w->setEnabled(esterno || lSerraSolare);
    // The tilt can be typed for an external floor of kind 4, the inclined one; both conditions are
    // needed.
    if (QWidget *w = Controllo(QStringLiteral("cxDBTextEditTILTH")))
        w->setEnabled(esterno && t.field(QStringLiteral("TIPOSOLAIO")).asString() == QLatin1String("4"));
    // Cell styles depend on other columns of the row: ticking ESTERNO changes how the temperature
    // cell looks, so the whole viewport is repainted.
    cxGridALTRESTRUTTURE->viewport()->update();
}

void TDefinizioneZonaNonRSCForm::InserisciStrutture(bool daDoppioClick)
{
    if (!fPraticaForm)
        return;
    db::Table &altre = AltreStrutture();
    // Repeats the double-click condition inside the method, so a double click can never add to a
    // list that already has rows.
    if (daDoppioClick && !altre.isEmpty())
        return;
    // An edit still open on the current row is posted before other rows are added to the same
    // table.
    PostaSeInModifica(altre);
    ModoSelezioneStruttureParete modo;
    modo.lTuttiTipi = true;
    modo.lZonaNonRSC = true;
    const QList<RigaSceltaStrutture> righe =
        LeggiSceltaStrutture(ApriSelezionaStruttureParete(fPraticaForm->cArchivioPath, modo, this));
    // The add returns the entries it discarded, and these are reported together in one message,
    // separated by commas.
    const QStringList scartate = AggiungiSceltaZonaNonRiscaldata(altre, righe, ArchiviCondivisiInvolucro());
    if (!scartate.isEmpty())
        MostraMessaggio(kTestoTrasmittanzeScartate + scartate.join(QStringLiteral(", ")));
    AggiornaDettaglio();
}

void TDefinizioneZonaNonRSCForm::InserisciPontiPersonali()
{
    // The answer is a text of lines separated by CR LF. "VERO", CR LF, "A", CR LF, "B" gives the
    // codes A and B: the leading VERO is a marker and is removed, and empty lines are skipped. An
    // answer without any CR LF adds nothing.
    const QString risposta = ApriTabellaPontiTermici(fPraticaForm, true, true, false, &editor_, true, this);
    if (!risposta.contains(QStringLiteral("\r\n")))
        return;
    QStringList codici = risposta.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!codici.isEmpty() && codici.front() == QLatin1String("VERO"))
        codici.removeFirst();
    AggiungiPontiPersonaliAltreStrutture(AltreStrutture(), ArchiviCondivisiInvolucro(), codici);
    AggiornaDettaglio();
}

void TDefinizioneZonaNonRSCForm::EliminaStruttura()
{
    db::Table &altre = AltreStrutture();
    // The empty list is tested first, so the question is not asked when there is no current row to
    // delete.
    if (altre.isEmpty() || !ChiediConfermaOkAnnulla(QStringLiteral("Eliminare la struttura selezionata?"), QStringLiteral("CANCEL")))
        return;
    altre.remove();
    AggiornaDettaglio();
}

void TDefinizioneZonaNonRSCForm::DuplicaStruttura()
{
    DuplicaRigaZona(AltreStrutture());
    AggiornaDettaglio();
}

void TDefinizioneZonaNonRSCForm::Sposta(bool su)
{
    db::Table &altre = AltreStrutture();
    if (altre.isEmpty())
        return;
    // Moving changes the order of the records, so a pending edit is posted first.
    PostaSeInModifica(altre);
    SpostaRecordPerOrdine(altre, su, false);
    AggiornaDettaglio();
}

void TDefinizioneZonaNonRSCForm::CalcolaFattoreOmbreggiatura()
{
    db::Table &altre = AltreStrutture();
    if (!fPraticaForm || altre.isEmpty())
        return;
    // Text still in an edit control is brought into the record and posted, so the shading dialog,
    // which receives this same table, starts from what the user sees.
    sorgente_->commitControls();
    PostaSeInModifica(altre);
    ApriCalcoloFattoreOmbreggiatura(fPraticaForm, &altre, this);
    db::Table &dati = fPraticaForm->DBISAMTableDATI;
    const bool conDati = dati.active() && !dati.isEmpty();
    ArchiviCalcolo archivi = ArchiviCalcoloPratica(*fPraticaForm);
    // The project's latitude is passed in degrees and minutes. When the project data table is
    // closed or empty, 45 degrees and 0 minutes are used instead.
    AggiornaFattoreOmbreggiaturaZona(altre, archivi.appendiceD,
                                     conDati ? int(dati.field(QStringLiteral("LATITUDINEGRADI")).asInteger()) : 45,
                                     conDati ? int(dati.field(QStringLiteral("LATITUDINEPRIMI")).asInteger()) : 0);
}

// Called by the change handler of the ground area and by ScambioTerreno. gestoreInstallato_ works
// as a gate: it is false before FormShow, after done() and during a calculation, and in those
// states the call returns at once.
void TDefinizioneZonaNonRSCForm::Ricalcolaterreno()
{
    if (!fPraticaForm || !gestoreInstallato_)
        return;
    db::Table &edificio = fPraticaForm->DBISAMTableEDIFICIO;
    gestoreInstallato_ = false;  // what it writes starts no second calculation
    try {
        RicalcolaScambioTerrenoZona(*fPraticaForm, edificio);
    } catch (...) {
        // The gate is reopened before the exception goes on; if it stayed closed, later changes of
        // the area would be ignored until the dialog closed.
        gestoreInstallato_ = true;
        throw;
    }
    gestoreInstallato_ = true;
}

void TDefinizioneZonaNonRSCForm::ScambioTerreno()
{
    if (!fPraticaForm)
        return;
    db::Table &edificio = fPraticaForm->DBISAMTableEDIFICIO;
    // Values typed in the zone's fields reach the building record and are posted before the ground
    // dialog opens on the same project.
    zona_->commitControls();
    PostaSeInModifica(edificio);
    const qint64 risposta = ApriScambioTerreno(fPraticaForm, this);
    // An answer of 0 or more is stored as the zone's ground record number. A negative one leaves
    // the link unchanged, but the recalculation below runs in both cases.
    if (risposta >= 0) {
        edificio.edit();
        edificio.field(QStringLiteral("IDUNICOTERRENO")).setInteger(risposta);
        edificio.post();
    }
    Ricalcolaterreno();
}

void TDefinizioneZonaNonRSCForm::ButtonOKClick()
{
    if (!fPraticaForm)
        return;
    Esegui([this] {
        // Both sources are flushed and the building record posted before writing, so a value whose
        // control still has the focus is included.
        sorgente_->commitControls();
        zona_->commitControls();
        PostaSeInModifica(fPraticaForm->DBISAMTableEDIFICIO);
        ScriviZonaNonRiscaldata(*fPraticaForm, nIdZonaDaModificare, AltreStrutture(), ArchiviCondivisiInvolucro());
        // Reached when the write has not thrown. After a failure lResult stays false and accept()
        // is skipped, so the dialog remains open with its rows. accept() leads to done(), which
        // destroys the work table, so it must stay last.
        lResult = true;
        accept();
    });
}

void TDefinizioneZonaNonRSCForm::ButtonANNULLAClick()
{
    // Drops the edit still open on the building record. Changes to the list need no undoing here,
    // because they disappear with the work table in done().
    if (fPraticaForm && fPraticaForm->DBISAMTableEDIFICIO.editing())
        fPraticaForm->DBISAMTableEDIFICIO.cancel();
    reject();
}

// accept() and reject() both end here, which makes it the one place for releasing what FormShow
// attached.
void TDefinizioneZonaNonRSCForm::done(int r)
{
    // The saved handler exists once the form has been shown, and without a show nothing was
    // replaced. Leaving the form's own handler in place would let the project's table call into a
    // destroyed dialog.
    if (fPraticaForm && mostrata_) {
        db::Table &edificio = fPraticaForm->DBISAMTableEDIFICIO;
        if (edificio.active())
            edificio.setOnChange(QStringLiteral("SUPERFICIEVERSOTERRENO"), gestoreSuperficie_);
    }
    gestoreInstallato_ = false;
    cxGridALTRESTRUTTURE->setEmptyText(kGrigliaChiusa);
    // The pointer and the two sources are cleared before altre_.reset(), since each may refer to
    // the table about to be destroyed.
    editor_.altreStrutture = nullptr;
    sorgente_->setTable(nullptr);
    zona_->setTable(nullptr);
    altre_.reset();
    QDialog::done(r);
}

// Runs the dialog modally on the stack and returns true when OK has written the zone. The zone
// number and the greenhouse flag must be set before exec(), because the first show reads them. An
// empty name keeps the default title.
bool ApriDefinizioneZonaNonRSC(Pratica *pratica, qint64 zona, const QString &nome, bool serraSolare,
                               std::function<void(db::Table &, const QString &)> aggiornaVariabile, QWidget *parent)
{
    TDefinizioneZonaNonRSCForm form(pratica, parent);
    form.nIdZonaDaModificare = zona;
    if (!nome.isEmpty())
        form.setWindowTitle(QStringLiteral(" Definizione zona non riscaldata: ") + nome);
    form.lSerraSolare = serraSolare;
    form.AggiornaVariabile = std::move(aggiornaVariabile);
    form.lResult = false;
    try {
        form.exec();
    } catch (...) {
        // An exception while closing does not hide a completed write: if OK had already set
        // lResult, the caller still gets true.
        return form.lResult;
    }
    return form.lResult;
}
