/*
 * Shows and edits the archive of layered structures, vertical or horizontal: a tree of structures
 * with the drawn section, the detail of the current one and the grid of its layers. The
 * constructor builds the widgets, and FormShow opens the tables and adapts the dialog to how it
 * was opened: archive, selection, or a project's copy of one structure. Changing a field that
 * matters only raises a pending flag; the post that follows runs Ricalcola, which computes the
 * values from the layers and refreshes the section, the thickness and the project transmittances.
 * While it runs, the field handlers are detached and ricalcolando_ blocks a second run.
 */
#include "archives/envelope/ui/tabella_strutture_form.h"

#include "archives/envelope/structures/materiali_archivio.h"
#include "archives/envelope/common/posizione_archivio.h"
#include "archives/envelope/common/stampa_scheda_archivi.h"
#include "archives/envelope/structures/strutture_archivio.h"
#include "archives/envelope/ui/griglie_archivio.h"
#include "archives/envelope/ui/tabella_cm_prospetto16_form.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "calc/routines/envelope/adduttanze_struttura.h"
#include "common/drawing/structure_section.h"
#include "common/field_display.h"
#include "common/number_text.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/view_img_form.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/popup_menu.h"
#include "project/document/pratica.h"

#include <cmath>

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const QString kCodiceStruttura = QStringLiteral("CODICE");
const QString kIdUnicoStruttura = QStringLiteral("IDUNICO");
const QString kStrutturaCalcolata = QStringLiteral("STRUTTURACALCOLATA");

// The values panel, in the order shown: the five computed from the layers are typed only for a
// structure entered by hand.
struct ValoreStruttura {
    const char *campo, *caption, *unita;
    // True for the boxes that open for typing when the structure is entered by hand. The two
    // marked false are never typed: the resistance is derived and the heat capacity comes from its
    // table through a button.
    bool dagliStrati;
};
// The order decides the place: CreaDettaglio puts the first four in the left column and the other
// three in the right one.
const ValoreStruttura kValoriStruttura[] = {
    {"TRASMITTANZA", " Trasmittanza:", "W/m²K", true},
    {"RESISTENZA", " Resistenza:", "m²K/W", false},
    {"MASSASUPERFICIALE", " Massa Superficiale:", "kg/m²", true},
    {"CMUNITARIA", " Capacità Termica:", "kJ/m²K", false},
    {"UPERIODICA", " Trasmittanza periodica: ", "W/m²K", true},
    {"FATTENUAZIONE", " Attenuazione:", "", true},
    {"SFASAMENTO", " Sfasamento: ", "h", true},
};

// A change of these fields of an item computes the structure again.
constexpr const char *kCampiRicalcolo[] = {"ADDUTTANZAINTERNA", "ADDUTTANZAESTERNA", "DIMENSIONE", "ALTEZZA",
                                           "TEMPERATURAINTERNA", "TEMPERATURAESTERNA", "ORIENTAMENTO", "CONFINE",
                                           "PARETEINTERNA", "OSTRUZIONIESTERNE"};

// Indexed by the logical column of the layer grid, so the order must match the one in which
// CreaColonneStrati adds the columns.
const char *const kSuggerimentiStrati[] = {"Codice del materiale dello strato", "Descrizione del materiale dello strato",
                                           "Spessore del singolo strato",
                                           "Strato da considerare nel computo della massa superficiale"};

} // namespace

// Builds the widgets and hooks the posts, but opens no table: the kind of archive and the mode are
// set by the caller afterwards and read in FormShow.
TTabellaStruttureForm::TTabellaStruttureForm(QWidget *parent) : TArchivioForm(parent)
{
    setObjectName(QStringLiteral("TabellaStruttureForm"));
    resize(1000, 700);
    wwDataSourceSTRUTTURE = new ui::DataSource(&DBISAMTableSTRUTTURE, this);
    wwDataSourceSTRATI = new ui::DataSource(&DBISAMTableSTRATI, this);

    auto *layout = new QVBoxLayout(this);
    auto *divisore = new QSplitter(Qt::Horizontal, this);
    divisore->setChildrenCollapsible(false);
    auto *albero = new QGroupBox(QStringLiteral(" Elenco delle strutture"), divisore);
    PanelALBERO = albero;
    PanelALBERO->setObjectName(QStringLiteral("PanelALBERO"));
    PanelALBERO->setMinimumWidth(280);
    QVBoxLayout *va = CreaPannelloAlbero(albero, wwDataSourceSTRUTTURE, ButtonOPERAZIONI, cxDBTreeListSTRUTTURE);
    cxDBTreeListSTRUTTURE->setObjectName(QStringLiteral("cxDBTreeListSTRUTTURE"));
    ImageSEZIONE = new QLabel(albero);
    ImageSEZIONE->setObjectName(QStringLiteral("ImageSEZIONE"));
    ImageSEZIONE->setFixedSize(250, 250);
    ImageSEZIONE->setAlignment(Qt::AlignCenter);
    ImageSEZIONE->setFrameShape(QFrame::StyledPanel);
    ImageSEZIONE->setToolTip(QStringLiteral("Doppio clic per ingrandire la sezione"));
    // A QLabel has no double-click signal, so the enlargement is started from eventFilter.
    ImageSEZIONE->installEventFilter(this);
    va->addWidget(ImageSEZIONE, 0, Qt::AlignHCenter);

    PanelDETTAGLIO = new QGroupBox(QStringLiteral(" Dettaglio struttura selezionata"), divisore);
    PanelDETTAGLIO->setObjectName(QStringLiteral("PanelDETTAGLIO"));
    CreaDettaglio(PanelDETTAGLIO);
    divisore->addWidget(PanelALBERO);
    divisore->addWidget(PanelDETTAGLIO);
    divisore->setStretchFactor(1, 1);
    divisore->setSizes({300, 680});
    layout->addWidget(divisore, 1);

    CreaPulsantiPiede(layout, ButtonAPPENDI, ButtonCHIUDI, [this] { ButtonAPPENDIClick(); });

    // the structure's own handlers run before the one that hands "VERO" back
    DBISAMTableSTRUTTURE.afterPost = [this](db::Table &) {
        // The flag is raised when the check box changes and served here, once the new state is
        // stored. It is lowered before the call, so a post made inside does not repeat the work.
        if (statoPendente_) {
            statoPendente_ = false;
            AbilitaCampiStrutturaCalcolata();
        }
        // A post made while Ricalcola is running must not start another calculation, hence the
        // test on ricalcolando_.
        if (ricalcoloPendente_ && !ricalcolando_) {
            ricalcoloPendente_ = false;
            Ricalcola();
        }
    };
    DBISAMTableSTRATI.afterPost = [this](db::Table &) {
        // A layer is computed after its post, so the calculation finds its new thickness or mass
        // flag in the table.
        if (stratoPendente_ && !ricalcolando_) {
            stratoPendente_ = false;
            Ricalcola();
        }
    };
    // Called after both assignments above, since assigning afterPost again would replace the
    // handler added here.
    SegnaRisultato(DBISAMTableSTRUTTURE);
    SegnaRisultato(DBISAMTableSTRATI);
}

// The handlers capture this form, and the tree and grid still point at the tables. Both ties are
// cut before anything is destroyed, so that closing a table cannot call into a form half gone.
TTabellaStruttureForm::~TTabellaStruttureForm()
{
    db::restoreOnExit([&] {
        DBISAMTableSTRUTTURE.afterScroll = {};
        DBISAMTableSTRUTTURE.afterPost = {};
        DBISAMTableSTRATI.afterPost = {};
        cxDBTreeListSTRUTTURE->setSource(nullptr);
        cxGridSTRATI->setSource(nullptr);
    });
}

// Builds the right-hand panel. The number boxes are registered in cxDBEdit by field name as they
// are made, and later code finds them there.
void TTabellaStruttureForm::CreaDettaglio(QWidget *pannello)
{
    auto *v = new QVBoxLayout(pannello);
    auto *alto = new QGridLayout;
    ButtonOPERAZIONISTRATI = new QPushButton(QStringLiteral("OPERAZIONI"), pannello);
    ButtonOPERAZIONISTRATI->setObjectName(QStringLiteral("ButtonOPERAZIONISTRATI"));
    ButtonOPERAZIONISTRATI->setAutoDefault(false);
    cxDBTextEditCODICE = new ui::DbLineEdit(pannello);
    cxDBTextEditCODICE->setObjectName(QStringLiteral("cxDBTextEditCODICE"));
    cxDBTextEditCODICE->bind(wwDataSourceSTRUTTURE, kCodiceStruttura);
    cxDBTextEditCODICE->setMaximumWidth(160);
    cxDBComboBoxTIPOLOGIA = new ui::DbComboBox(pannello);
    cxDBComboBoxTIPOLOGIA->setObjectName(QStringLiteral("cxDBComboBoxTIPOLOGIA"));
    // The empty first entry lets a structure have no type.
    cxDBComboBoxTIPOLOGIA->setTextItems({QString(), QStringLiteral("Parete"), QStringLiteral("Porta"),
                                         QStringLiteral("Parapetto"), QStringLiteral("Cassonetto"),
                                         QStringLiteral("Solaio"), QStringLiteral("Pannello opaco")});
    cxDBComboBoxTIPOLOGIA->bind(wwDataSourceSTRUTTURE, QStringLiteral("TIPOLOGIA"));
    cxDBComboBoxTIPOLOGIA->setMinimumWidth(160);
    LabelTIPOLOGIA = new QLabel(QStringLiteral(" Tipologia:"), pannello);
    cxDBMemoDESCRIZIONEBREVE = new ui::DbMemo(pannello);
    cxDBMemoDESCRIZIONEBREVE->setObjectName(QStringLiteral("cxDBMemoDESCRIZIONEBREVE"));
    cxDBMemoDESCRIZIONEBREVE->bind(wwDataSourceSTRUTTURE, QStringLiteral("DESCRIZIONEBREVE"));
    cxDBMemoDESCRIZIONEBREVE->setFixedHeight(40);
    cxDBMemoDESCRIZIONEESTESA = new ui::DbMemo(pannello);
    cxDBMemoDESCRIZIONEESTESA->setObjectName(QStringLiteral("cxDBMemoDESCRIZIONEESTESA"));
    cxDBMemoDESCRIZIONEESTESA->bind(wwDataSourceSTRUTTURE, QStringLiteral("DESCRIZIONEESTESA"));
    cxDBMemoDESCRIZIONEESTESA->setFixedHeight(54);
    LabelDESCRIZIONEESTESA = new QLabel(QStringLiteral(" Descrizione estesa:"), pannello);
    alto->addWidget(new QLabel(QStringLiteral(" Codice:"), pannello), 0, 0);
    alto->addWidget(cxDBTextEditCODICE, 0, 1, Qt::AlignLeft);
    alto->addWidget(LabelTIPOLOGIA, 0, 2, Qt::AlignRight);
    alto->addWidget(cxDBComboBoxTIPOLOGIA, 0, 3, Qt::AlignLeft);
    alto->addWidget(ButtonOPERAZIONISTRATI, 0, 4, Qt::AlignRight);
    alto->addWidget(new QLabel(QStringLiteral(" Descrizione breve:"), pannello), 1, 0, Qt::AlignTop);
    alto->addWidget(cxDBMemoDESCRIZIONEBREVE, 1, 1, 1, 4);
    alto->addWidget(LabelDESCRIZIONEESTESA, 2, 0, Qt::AlignTop);
    alto->addWidget(cxDBMemoDESCRIZIONEESTESA, 2, 1, 1, 4);
    alto->setColumnStretch(3, 1);
    v->addLayout(alto);

    auto *riga = new QHBoxLayout;
    // the archive's own conditions: surface conductances and design temperatures
    PanelARCHIVIO = new QWidget(pannello);
    PanelARCHIVIO->setObjectName(QStringLiteral("PanelARCHIVIO"));
    auto *ga = new QGridLayout(PanelARCHIVIO);
    ga->setContentsMargins(0, 0, 0, 0);
    // Makes a combo box that stores a number and shows its Italian text: choosing 7,7 writes 7.7
    // to the field.
    const auto adduttanza = [this](const char *campo) {
        auto *c = new ui::DbComboBox(PanelARCHIVIO);
        c->setObjectName(QStringLiteral("cxDBComboBox") + QLatin1String(campo));
        for (const auto &[valore, testo] : {std::pair{5.9, "5,9"}, std::pair{7.7, "7,7"}, std::pair{10.0, "10"},
                                            std::pair{25.0, "25"}})
            c->addItem(valore, QLatin1String(testo));
        c->bind(wwDataSourceSTRUTTURE, QLatin1String(campo));
        c->setFixedWidth(90);
        return c;
    };
    cxDBComboBoxADDUTTANZAINTERNA = adduttanza("ADDUTTANZAINTERNA");
    cxDBComboBoxADDUTTANZAESTERNA = adduttanza("ADDUTTANZAESTERNA");
    LabelADDUTTANZAINTERNA = new QLabel(QStringLiteral(" Adduttanza interna:"), PanelARCHIVIO);
    LabelADDUTTANZAESTERNA = new QLabel(QStringLiteral(" Adduttanza esterna:"), PanelARCHIVIO);
    // Makes a number box, binds it to a field of the structure and files it in cxDBEdit. A box
    // must be made here before cxDBEdit.value can return it, otherwise the lookup gives a null
    // pointer.
    const auto numero = [this](QWidget *padre, const char *campo, const QString &didascalia) {
        auto *e = new ui::DbLineEdit(padre);
        e->setObjectName(QStringLiteral("cxDBEdit") + QLatin1String(campo));
        e->setFixedWidth(90);
        e->setAlignment(Qt::AlignRight);
        ui::NumberRule regola;
        regola.caption = ui::captionWithoutUnit(didascalia);
        // no wall has a transmittance or a resistance of zero or below
        const QLatin1String nome(campo);
        regola.positive = nome == QLatin1String("TRASMITTANZA") || nome == QLatin1String("RESISTENZA");
        regola.nonNegative = !regola.positive;
        e->setNumberRule(regola);
        e->bind(wwDataSourceSTRUTTURE, QLatin1String(campo));
        cxDBEdit.insert(QLatin1String(campo), e);
        return e;
    };
    ga->addWidget(LabelADDUTTANZAINTERNA, 0, 0);
    ga->addWidget(cxDBComboBoxADDUTTANZAINTERNA, 0, 1);
    ga->addWidget(new QLabel(QStringLiteral("W/m²K"), PanelARCHIVIO), 0, 2);
    ga->addWidget(LabelADDUTTANZAESTERNA, 1, 0);
    ga->addWidget(cxDBComboBoxADDUTTANZAESTERNA, 1, 1);
    ga->addWidget(new QLabel(QStringLiteral("W/m²K"), PanelARCHIVIO), 1, 2);
    ga->addWidget(new QLabel(QStringLiteral(" Temperatura interna: "), PanelARCHIVIO), 2, 0);
    ga->addWidget(numero(PanelARCHIVIO, "TEMPERATURAINTERNA", QStringLiteral(" Temperatura interna: ")), 2, 1);
    ga->addWidget(new QLabel(QStringLiteral("°C"), PanelARCHIVIO), 2, 2);
    ga->addWidget(new QLabel(QStringLiteral(" Temperatura esterna:"), PanelARCHIVIO), 3, 0);
    ga->addWidget(numero(PanelARCHIVIO, "TEMPERATURAESTERNA", QStringLiteral(" Temperatura esterna:")), 3, 1);
    ga->addWidget(new QLabel(QStringLiteral("°C"), PanelARCHIVIO), 3, 2);
    ga->setRowStretch(4, 1);
    riga->addWidget(PanelARCHIVIO);

    PanelVALORI = new QWidget(pannello);
    PanelVALORI->setObjectName(QStringLiteral("PanelVALORI"));
    auto *gv = new QGridLayout(PanelVALORI);
    gv->setContentsMargins(0, 0, 0, 0);
    int r = 0, c = 0;
    for (const ValoreStruttura &val : kValoriStruttura) {
        const QString didascalia = QString::fromUtf8(val.caption);
        gv->addWidget(new QLabel(didascalia, PanelVALORI), r, c);
        gv->addWidget(numero(PanelVALORI, val.campo, didascalia), r, c + 1);
        gv->addWidget(new QLabel(QString::fromUtf8(val.unita), PanelVALORI), r, c + 2);
        // After the fourth value r reaches 4 and goes back to 0, with c at 3. The periodic
        // transmittance, attenuation and time shift then fill rows 0 to 2 of the right column,
        // leaving row 3 for the check box.
        if (++r == 4) {
            r = 0;
            c = 3;
        }
    }
    // The resistance follows from the calculation or from the typed transmittance, so it is never
    // typed, and the Tab key passes over it.
    ImpostaSolaLettura(cxDBEdit.value(QStringLiteral("RESISTENZA")), true);
    cxDBEdit.value(QStringLiteral("RESISTENZA"))->setFocusPolicy(Qt::NoFocus);
    // the areal heat capacity of a structure entered by hand, from the heat-capacity table
    ui::DbLineEdit *capacita = cxDBEdit.value(QStringLiteral("CMUNITARIA"));
    QAction *prospetto = capacita->addButton({}, QStringLiteral("Capacità termica areica da prospetto"));
    prospetto->setObjectName(QStringLiteral("ButtonCMUNITARIA"));
    connect(capacita, &ui::DbLineEdit::buttonClicked, this, [this] {
        Esegui([this] {
            // The table value is for structures entered by hand. In a computed one the layers give
            // the heat capacity, a category has none, and a read-only archive must not be written.
            if (!VoceCorrente() || Calcolata() || lSolaLettura)
                return;
            // Text still being typed in another box is written to the record before the second
            // dialog takes the focus.
            ui::commitFocusedControl();
            const double valore = ApriTabellaCMProspetto16(this);
            if (valore <= 0)
                return;  // none chosen
            // The value is stored at once, in an edit and post of its own, so the afterPost
            // handlers run as for a typed change.
            DBISAMTableSTRUTTURE.edit();
            DBISAMTableSTRUTTURE.field(QStringLiteral("CMUNITARIA")).setDouble(valore);
            DBISAMTableSTRUTTURE.post();
        });
    });
    cxDBCheckBoxSTRUTTURACALCOLATA = new ui::DbCheckBox(QStringLiteral("Struttura calcolata"), PanelVALORI);
    cxDBCheckBoxSTRUTTURACALCOLATA->setObjectName(QStringLiteral("cxDBCheckBoxSTRUTTURACALCOLATA"));
    cxDBCheckBoxSTRUTTURACALCOLATA->bind(wwDataSourceSTRUTTURE, kStrutturaCalcolata);
    gv->addWidget(cxDBCheckBoxSTRUTTURACALCOLATA, 3, 3, 1, 2);
    PanelSPESSORE = new QWidget(PanelVALORI);
    auto *hs = new QHBoxLayout(PanelSPESSORE);
    hs->setContentsMargins(0, 0, 0, 0);
    hs->addWidget(new QLabel(QStringLiteral(" Spessore:"), PanelSPESSORE));
    hs->addWidget(numero(PanelSPESSORE, "SPESSORE", QStringLiteral(" Spessore:")));
    hs->addWidget(new QLabel(QStringLiteral("mm"), PanelSPESSORE));
    // The thickness box serves structures entered by hand. For a computed one it is hidden and the
    // thickness stands below the layer grid instead.
    gv->addWidget(PanelSPESSORE, 4, 0, 1, 3);
    riga->addWidget(PanelVALORI, 1);
    v->addLayout(riga);
    LabelUPROGETTO = new QLabel(pannello);
    LabelUPROGETTO->setObjectName(QStringLiteral("LabelUPROGETTO"));
    LabelUPROGETTO->setWordWrap(true);
    v->addWidget(LabelUPROGETTO);
    CreaGrigliaStrati(pannello, v);
}

// Builds the layer grid, the thickness label below it and the menu. The columns are added later by
// CreaColonneStrati, because a heading depends on the orientation.
void TTabellaStruttureForm::CreaGrigliaStrati(QWidget *pannello, QLayout *layout)
{
    cxGridSTRATI = new ui::DbGrid(pannello);
    cxGridSTRATI->setObjectName(QStringLiteral("cxGridSTRATI"));
    cxGridSTRATI->setSource(wwDataSourceSTRATI);
    cxGridSTRATI->setMultiSelect(true);
    ImpostaGrigliaArchivio(cxGridSTRATI);
    cxGridSTRATI->setItemDelegate(new DelegatoGrigliaRegistra(cxGridSTRATI));
    // only a material's thickness is typed: a block is as thick as it is made
    const auto modificabile = [this](int row) {
        // A field index below zero means the code column cannot be found, and the row then counts
        // as not editable.
        const int campo = DBISAMTableSTRATI.fieldIndex(QStringLiteral("CODICESTRATO"));
        return campo >= 0 && StratoModificabile(DBISAMTableSTRATI.valueAt(row, campo).toString());
    };
    // The rule looks at the row and ignores the column, so a layer that cannot be changed has both
    // its thickness and its mass flag locked.
    cxGridSTRATI->gridModel()->setCellEditable([this, modificabile](int row, int) {
        return !lSolaLettura && modificabile(row);
    });
    // The grey starts at column 2, the thickness, because the code and description are never typed
    // anyway. The focused row is left out, so its own highlight stays visible.
    cxGridSTRATI->gridModel()->setCellStyle([this, modificabile](int row, int column, ui::CellStyle &stile) {
        if (column >= 2 && !modificabile(row) && cxGridSTRATI->focusedRow() != row)
            stile.background = ColoreSolaLettura();
    });
    // Qt delivers the mouse and tooltip events of a header to its viewport, so the filter goes
    // there and not on the header itself.
    cxGridSTRATI->horizontalHeader()->setMouseTracking(true);
    cxGridSTRATI->horizontalHeader()->viewport()->installEventFilter(this);
    cxGridSTRATI->installEventFilter(this);
    RotellaGriglia(cxGridSTRATI);
    connect(cxGridSTRATI, &QAbstractItemView::doubleClicked, this, [this] { Esegui([this] { DettaglioMateriale(); }); });
    layout->addWidget(cxGridSTRATI);
    LabelPIEDE = new QLabel(pannello);
    LabelPIEDE->setObjectName(QStringLiteral("LabelPIEDE"));
    LabelPIEDE->setAlignment(Qt::AlignRight);
    layout->addWidget(LabelPIEDE);
    CreaMenuStrati();
}

// Called from FormShow, when the orientation is known: a wall is read from inside to outside, a
// floor from top to bottom.
void TTabellaStruttureForm::CreaColonneStrati(bool verticale)
{
    const auto colonna = [](const char *campo, const char *caption, int larghezza) {
        ui::Column c;
        c.field = QLatin1String(campo);
        c.caption = QString::fromUtf8(caption);
        c.width = larghezza;
        return c;
    };
    ui::Column codice = colonna("CODICESTRATO", "Codice", 80);
    codice.editable = false;
    cxGridSTRATI->addColumn(codice);
    // This column has no field. Its text is looked up for each row from the layer's code, so it
    // follows the description held in the item's own table.
    ui::Column descrizione = colonna("", verticale ? "S T R A T I G R A F I A  (interno -> esterno)"
                                                   : "S T R A T I G R A F I A  (superiore -> inferiore)",
                                     330);
    descrizione.editable = false;
    descrizione.toolTip = true;
    descrizione.value = [this](int row) -> QVariant {
        const int campo = DBISAMTableSTRATI.fieldIndex(QStringLiteral("CODICESTRATO"));
        return DescrizioneStrato(DBISAMTableSTRATI.valueAt(row, campo).toString(), Archivi());
    };
    cxGridSTRATI->addColumn(descrizione);
    ui::Column spessore = colonna("SPESSORE", "Spessore mm.", 90);
    // A layer of zero thickness is refused, not just a negative one.
    spessore.positive = true;
    cxGridSTRATI->addColumn(spessore);
    ui::Column massa = colonna("CONSIDERAMS", "Ms", 40);
    massa.checkBox = true;
    cxGridSTRATI->addColumn(massa);
}

// Builds the menu of layer operations, shared by the button and the grid. Each entry is kept in
// vociStrati_ under its own text.
void TTabellaStruttureForm::CreaMenuStrati()
{
    auto *m = PopupMenuSTRATI = new ui::PopupMenu(this);
    m->setObjectName(QStringLiteral("PopupMenuSTRATI"));
    const auto voce = [this, m](const char *testo, std::function<void()> verbo, const QKeySequence &tasto = {}) {
        // The verb runs inside Esegui after the focused control is committed, so a thickness still
        // being typed is in the record before a layer is moved, copied or deleted.
        QAction *a = m->addItem(QString::fromUtf8(testo), [this, verbo] {
            Esegui([verbo] {
                ui::commitFocusedControl();
                verbo();
            });
        }, tasto);
        // The visible text is the key that AbilitaMenuStrati looks up. A text changed here must be
        // changed there too, or the lookup returns a null action.
        vociStrati_.insert(QString::fromUtf8(testo), a);
    };
    voce("Appendi strato", [this] { AppendiStrato(); }, QKeySequence(QStringLiteral("Ctrl+Ins")));
    voce("Elimina strato", [this] { EliminaStrato(); }, QKeySequence(QStringLiteral("Ctrl+Del")));
    voce("Duplica strato", [this] { DuplicaStrato(); }, QKeySequence(Qt::Key_F7));
    m->addSeparator();
    voce("Sposta su", [this] { SpostaStrato(true); }, QKeySequence(QStringLiteral("Ctrl+Up")));
    voce("Sposta giù", [this] { SpostaStrato(false); }, QKeySequence(QStringLiteral("Ctrl+Down")));
    m->addSeparator();
    voce("Dettaglio materiale ...", [this] { DettaglioMateriale(); });
    voce("Stratigrafia ...", [this] { Stratigrafia(); });
    voce("Stampa scheda ...", [this] { StampaScheda(); });
    voce("Verifica condensa ...", [this] { VerificaCondensa(); });
    m->attachTo(cxGridSTRATI);
    connect(ButtonOPERAZIONISTRATI, &QPushButton::clicked, m, [this, m] { m->popupBelow(ButtonOPERAZIONISTRATI); });
    // Brings the entries up to date as the menu opens. The shortcuts work without opening it, so
    // AbilitaCampiStrutturaCalcolata refreshes them as well.
    connect(m, &QMenu::aboutToShow, this, [this] { AbilitaMenuStrati(); });
}

// Empty when no project is given.
QString TTabellaStruttureForm::CartellaPratica() const { return fPraticaForm ? fPraticaForm->cArchivioPath : QString(); }

// False until FormShow has built the tree, which lets handlers and drawing code ask at any time.
// It is also false when the tree says the current row is not an item.
bool TTabellaStruttureForm::VoceCorrente() const { return albero_ && albero_->VoceCorrente(); }

// The field is read only when the current row is a structure, so a category, or a form still
// without its tree, counts as not computed.
bool TTabellaStruttureForm::Calcolata()
{
    return VoceCorrente() && DBISAMTableSTRUTTURE.field(kStrutturaCalcolata).asBool();
}

// Any type other than floors and masonry falls back to the materials table.
db::Table &TTabellaStruttureForm::TabellaMateriali(int tipo)
{
    return tipo == kTipoSolai ? DBISAMTableSOLAI : tipo == kTipoMurature ? DBISAMTableMURATURE : DBISAMTableMATERIALI;
}

// Sets or removes the field handlers. The tree calls it through its hooks and Ricalcola calls it
// around its own writes, so that values written by the program are not taken for changes by the
// user.
void TTabellaStruttureForm::StaccaAttaccaMetodi(bool attacca)
{
    attaccati_ = attacca;
    db::Table &s = DBISAMTableSTRUTTURE;
    db::Table &l = DBISAMTableSTRATI;
    if (!s.active() || !l.active())
        return;
    // Gives an empty handler when detaching, so the same statements below serve both directions
    // and the lists of fields cannot drift apart.
    const auto quando = [attacca](std::function<void(db::Field)> f) -> db::Table::FieldEvent {
        return attacca ? db::Table::FieldEvent(std::move(f)) : db::Table::FieldEvent();
    };
    // The record is still being edited at this point, so the handler just raises a flag. For
    // example, a new internal conductance sets ricalcoloPendente_, the post stores it, and
    // afterPost then runs Ricalcola.
    for (const char *campo : kCampiRicalcolo)
        s.setOnChange(QLatin1String(campo), quando([this](db::Field) {
                          if (VoceCorrente())
                              ricalcoloPendente_ = true;
                      }));
    // Switching the check box either way changes which boxes are open. Only switching it on also
    // asks for a calculation, since a structure entered by hand keeps the values it has.
    s.setOnChange(kStrutturaCalcolata, quando([this](db::Field campo) {
                      statoPendente_ = true;
                      if (campo.asBool())
                          ricalcoloPendente_ = true;
                  }));
    // the U box of a structure entered by hand gives its resistance
    s.setOnChange(QStringLiteral("TRASMITTANZA"), quando([](db::Field campo) {
                      db::Table &t = campo.table();
                      // In a computed structure the calculation provides both values, so a change
                      // of the transmittance is left alone.
                      if (!t.field(QStringLiteral("STRUTTURACALCOLATA")).asBool())
                          ResistenzaDaTrasmittanza(t);
                  }));
    // a layer's thickness or mass flag: its thermal data read again from its item (which
    // writes neither of the two), the structure computed once the layer is posted
    for (const char *campo : {"SPESSORE", "CONSIDERAMS"})
        l.setOnChange(QLatin1String(campo), quando([this](db::Field campo) {
                          // The layer is refreshed while still in edit, so its thermal data and
                          // the changed value are stored by the same post.
                          AggiornaStratoDaArchivio(campo.table(), Archivi());
                          stratoPendente_ = true;
                      }));
}

// Computes the current structure from its layers and refreshes what depends on it. The afterPost
// handlers and RicalcolaStrutture come through here.
void TTabellaStruttureForm::Ricalcola()
{
    // This return comes before the guard is created. A nested call therefore leaves without
    // lowering the flag or attaching the handlers that the outer run still needs off.
    if (!VoceCorrente() || ricalcolando_)
        return;
    // Undoes both settings on each way out, including an exception from the calculation. Otherwise
    // the form would stay without handlers and never compute again.
    struct Guardia {
        TTabellaStruttureForm *f;
        ~Guardia()
        {
            db::restoreOnExit([&] {
                f->ricalcolando_ = false;
                f->StaccaAttaccaMetodi(true);
            });
        }
    } guardia{this};
    ricalcolando_ = true;
    StaccaAttaccaMetodi(false);
    // A layer still in edit is stored first, so the calculation reads its new values. Its
    // afterPost finds ricalcolando_ set and does not call back here.
    PostaSeInModifica(DBISAMTableSTRATI);
    RicalcolaStrutturaArchivio(DBISAMTableSTRUTTURE);
    // Whatever was waiting is covered by this calculation, so the next post must not repeat it.
    ricalcoloPendente_ = false;
    stratoPendente_ = false;
    DisegnaSezione();
    AggiornaPiede();
    AggiornaTrasmittanzeProgetto();
}

void TTabellaStruttureForm::RicalcolaStruttura() { Ricalcola(); }

// Walks the whole table with the real cursor, computing the structures that have layers and
// skipping categories and those entered by hand. The key of the starting row is kept so the cursor
// can return to it.
void TTabellaStruttureForm::RicalcolaStrutture()
{
    db::Table &s = DBISAMTableSTRUTTURE;
    const qint64 ricorda = albero_ ? albero_->ChiaveCorrente() : 0;
    for (s.first(); !s.eof(); s.next())
        if (VoceCorrente() && Calcolata())
            Ricalcola();
    // A key of 0 stands for no current row, and then there is nothing to go back to.
    if (ricorda)
        s.locate(kIdUnicoStruttura, ricorda);
}

// Prepares the dialog once the caller has set its mode. The order matters: tables first, then the
// tree over them, then the starting row, and the handlers last.
void TTabellaStruttureForm::FormShow()
{
    ui::Hourglass attesa;
    lStrutturaHSuperiore = false;
    // Any value other than the horizontal kind is treated as vertical, and nTipoArchivio is then
    // set to one of the two, so later tests can rely on it.
    const bool verticale = nTipoArchivio != kStruttureOrizzontali;
    nTipoArchivio = verticale ? kStruttureVerticali : kStruttureOrizzontali;
    setWindowTitle(verticale ? QStringLiteral(" Strutture complesse verticali") : QStringLiteral(" Strutture complesse orizzontali"));
    if (!verticale) {
        LabelADDUTTANZAINTERNA->setText(QStringLiteral(" Adduttanza superiore:"));
        LabelADDUTTANZAESTERNA->setText(QStringLiteral(" Adduttanza inferiore:"));
    }
    // The columns must exist before the header is told to stretch section 1, the description, over
    // the spare width.
    CreaColonneStrati(verticale);
    cxGridSTRATI->horizontalHeader()->setStretchLastSection(false);
    cxGridSTRATI->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    const QString cartella = CartellaPratica();
    const std::pair<db::Table *, const char *> lookup[] = {
        {&DBISAMTableMATERIALI, "MATERIALI"}, {&DBISAMTableSOLAI, "SOLAI"}, {&DBISAMTableMURATURE, "MURATURE"}};
    // The tables of materials, floors and masonry come from the same place as the structures,
    // shared archive or project folder, since the layers refer to them by code.
    for (const auto &[t, nome] : lookup)
        ApriTabellaDaArchivio(*t, QLatin1String(nome), lArchivioSistema, cartella);
    try {
        pattern_ = std::make_unique<db::Table>();
        ApriTabellaArchivio(*pattern_, QStringLiteral("PATTERN"));
    } catch (const ErroreCalcolo &) {
        pattern_.reset();  // the sections go without hatches
    }
    ApriTabellaDaArchivio(DBISAMTableSTRUTTURE, NomeTabellaStrutture(nTipoArchivio), lArchivioSistema, cartella);
    ImpostaTestoNumeroCampi(DBISAMTableSTRUTTURE);
    ApriTabellaDaArchivio(DBISAMTableSTRATI, NomeTabellaStrati(nTipoArchivio), lArchivioSistema, cartella);
    ImpostaTestoNumeroCampi(DBISAMTableSTRATI);
    // Links the layers to their structure: the grid and the calculation see the rows whose
    // IDUNICOSTRUTTURA equals the current IDUNICO.
    DBISAMTableSTRATI.setMaster(&DBISAMTableSTRUTTURE, kIdUnicoStruttura, QStringLiteral("IDUNICOSTRUTTURA"));

    // The tree handles structures without knowing about layers. These hooks let it detach the
    // handlers, fill in a new item, and delete or copy the layers together with their structure.
    AgganciAlberoArchivio agganci;
    agganci.staccaAttaccaMetodi = [this](bool attacca) { StaccaAttaccaMetodi(attacca); };
    agganci.valoriNuovaVoce = ValoriNuovaStruttura;
    agganci.eliminaDettagli = [this](qint64 voce) { EliminaStratiStruttura(DBISAMTableSTRUTTURE, voce); };
    agganci.copiaDettagli = [this](qint64 origine, qint64 copia) {
        CopiaStratiStruttura(DBISAMTableSTRUTTURE, origine, copia);
    };
    RegoleAlberoArchivio regole = RegoleStrutture(nTipoArchivio);
    regole.solaLettura = lSolaLettura;
    // From here VoceCorrente can be true. The tree needs the open table and the final rules,
    // read-only state included.
    albero_ = std::make_unique<AlberoArchivio>(DBISAMTableSTRUTTURE, regole, agganci);

    // Old marks are cleared first. Several structures can then be marked in the tree, unless
    // ModoScelta asks for a single one, where the mark images are removed and one row is selected.
    if (lSelezione) {
        albero_->AzzeraSelezione();
        if (!ModoScelta()) {
            ImpostaSelezione(cxDBTreeListSTRUTTURE);
        } else {
            cxDBTreeListSTRUTTURE->setImageField({}, {});
            cxDBTreeListSTRUTTURE->setSelectionMode(QAbstractItemView::SingleSelection);
        }
        ButtonOPERAZIONI->hide();
        ButtonAPPENDI->setText(lSostituisci ? QStringLiteral("Sostituisci")
                                            : lRitornaResistenza ? QStringLiteral("Ok") : QStringLiteral("Appendi"));
        ButtonAPPENDI->show();
    } else {
        VociAlberoArchivio voci;
        voci.nuovaVoce = QStringLiteral("Nuova struttura");
        voci.nuovaSottoCategoria = true;
        CreaMenuAlbero(voci, cxDBTreeListSTRUTTURE, ButtonOPERAZIONI);
    }

    // A project alone is not enough: with lArchivioSistema set, the shared archive is shown in
    // full even if a project is open.
    const bool progetto = fPraticaForm && !lArchivioSistema;
    if (progetto) {
        // the project's copy of one structure: its detail alone, the code as it is
        QString codice = cCodiceStruttura;
        db::Table &elementi = fPraticaForm->DBISAMTableELEMENTI;
        const bool elemento = elementi.active() && !elementi.isEmpty();
        // Without a code from the caller, the structure of the project's current element is shown.
        if (codice.isEmpty() && elemento)
            codice = elementi.field(QStringLiteral("CODICESTRUTTURA")).asString();
        // Applies to a horizontal structure that the current element really uses. A TIPOSOLAIO
        // other than "1" sets the flag, which DisegnaSezione hands to the drawing.
        if (!verticale && elemento && elementi.field(QStringLiteral("CODICESTRUTTURA")).asString() == codice)
            lStrutturaHSuperiore = elementi.field(QStringLiteral("TIPOSOLAIO")).asString() != QLatin1String("1");
        // A code that is not found falls back to the first row, so the detail is never left on an
        // undefined position.
        if (!DBISAMTableSTRUTTURE.locate(kCodiceStruttura, codice))
            DBISAMTableSTRUTTURE.first();
        PanelALBERO->hide();
        // The window gives up the width of the hidden tree but stays at least 640 wide: 1000 less
        // 300 gives 700, while 1000 less 400 would give 600 and becomes 640.
        resize(std::max(640, width() - PanelALBERO->width()), 480);
        cxDBMemoDESCRIZIONEESTESA->setFixedHeight(213 / 3);
        // The project's elements find their structure by this code, so changing it here would
        // break the link.
        cxDBTextEditCODICE->link().setReadOnly(true);
        cxDBTextEditCODICE->setFocusPolicy(Qt::NoFocus);
    } else {
        DBISAMTableSTRUTTURE.first();
        ImpostaCampoCodice(cxDBTextEditCODICE);
    }
    if (lSolaLettura)
        ApplicaSolaLettura();
    // The handlers are attached after the cursor is in place, so the positioning above triggers
    // neither calculations nor redraws. The scroll handler is then called once by hand to fill the
    // detail.
    StaccaAttaccaMetodi(true);
    DBISAMTableSTRUTTURE.afterScroll = [this](db::Table &) { DBISAMTableSTRUTTUREAfterScroll(); };
    DBISAMTableSTRUTTUREAfterScroll();
    cxDBTreeListSTRUTTURE->followCursor();
    DopoVerbo();
}

// Brings the whole detail in line with the current row. On a category the values, the extended
// description and the layers are hidden and the code box is disabled.
void TTabellaStruttureForm::DBISAMTableSTRUTTUREAfterScroll()
{
    // the layers follow their structure only after this handler: the section wants them now
    if (DBISAMTableSTRATI.active())
        DBISAMTableSTRATI.refresh();
    const bool voce = VoceCorrente();
    LabelDESCRIZIONEESTESA->setVisible(voce);
    cxDBMemoDESCRIZIONEESTESA->setVisible(voce);
    cxDBTextEditCODICE->setEnabled(voce);
    // The type is an archive classification and is left out whenever a project is given.
    const bool tipologia = voce && !fPraticaForm;
    LabelTIPOLOGIA->setVisible(tipologia);
    cxDBComboBoxTIPOLOGIA->setVisible(tipologia);
    // Conductances and temperatures are edited in the shared archive alone. A project's structure
    // keeps its values but does not show these boxes.
    PanelARCHIVIO->setVisible(voce && lArchivioSistema);
    PanelVALORI->setVisible(voce);
    AbilitaCampiStrutturaCalcolata();
    DisegnaSezione();
    AggiornaPiede();
    AggiornaTrasmittanzeProgetto();
}

// Writes the note that tells how the transmittance changes once the structure is placed in a
// project, using the project's conductances where there are any.
void TTabellaStruttureForm::AggiornaTrasmittanzeProgetto()
{
    db::Table &s = DBISAMTableSTRUTTURE;
    const double r = VoceCorrente() ? s.field(QStringLiteral("RESISTENZA")).asDouble() : 0.0;
    // The resistance is preferred to the stored transmittance: 2.5 gives 0.4. With a resistance of
    // zero the stored value is used, and for a category the result is 0, which hides the note.
    const double u = VoceCorrente() ? (r > 0.0 ? 1.0 / r : s.field(QStringLiteral("TRASMITTANZA")).asDouble()) : 0.0;
    const double hInt = s.field(QStringLiteral("ADDUTTANZAINTERNA")).asDouble();
    const double hEst = s.field(QStringLiteral("ADDUTTANZAESTERNA")).asDouble();
    // The conversion starts from the conductances already contained in the transmittance, so the
    // note needs all three numbers above zero.
    LabelUPROGETTO->setVisible(u > 0.0 && hInt > 0.0 && hEst > 0.0);
    // The first call comes while the dialog is still being shown, when isVisible could be false.
    // isVisibleTo tells whether the label would appear with the form.
    if (!LabelUPROGETTO->isVisibleTo(this))
        return;
    db::Table *dati = fPraticaForm ? &fPraticaForm->DBISAMTableDATI : nullptr;
    // Without open project data that has a row, the external conductance is taken as 25 W/m²K.
    const AdduttanzeProgetto h = LeggiAdduttanzeProgetto(
        dati, dati && dati->active() && !dati->isEmpty() ? dati->field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble() : 25.0);
    // Whole numbers are written without decimals and the others with one: 25 stays 25, and 7.7
    // keeps its decimal.
    const auto adduttanza = [](double x) { return FormattaNumero(x, x == std::floor(x) ? 0 : 1); };
    // Builds one sentence for a position, with its conductances and the resulting transmittance to
    // three decimals. The category passed must be one for which AdduttanzeCategoria gives a
    // result, as it is dereferenced.
    const auto posizione = [&](const char *nome, const char *flusso, int categoria) {
        const std::pair<double, double> lati = AdduttanzeLatiCategoria(categoria, h);
        return QStringLiteral("%1 (%2interna %3, esterna %4 W/m²K) U = %5 W/m²K")
            .arg(QLatin1String(nome), QString::fromUtf8(flusso), adduttanza(lati.first), adduttanza(lati.second),
                 FormattaNumero(TrasmittanzaInPosizione(u, hInt, hEst, *AdduttanzeCategoria(categoria, h)), 3));
    };
    // A wall has one case. A horizontal structure has two, as roof and as lower floor, because the
    // heat flows up in one and down in the other and the surface conductances differ.
    const bool verticale = nTipoArchivio != kStruttureOrizzontali;
    LabelUPROGETTO->setText(
        QStringLiteral("La trasmittanza qui è calcolata con le adduttanze della struttura. In un progetto ogni elemento "
                       "la ricalcola con le adduttanze della sua posizione (UNI EN ISO 6946, dati generali della "
                       "pratica): ")
        + (verticale ? posizione("come parete verso l'esterno", "", 1)
                     : posizione("come copertura verso l'esterno", "flusso ascendente: ", 10) + QStringLiteral("; ")
                           + posizione("come solaio inferiore verso l'esterno", "flusso discendente: ", 11))
        + QLatin1Char('.'));
}

// Switches the detail between a structure computed from its layers and one entered by hand. It
// runs on each scroll and after the post that follows a change of the check box.
void TTabellaStruttureForm::AbilitaCampiStrutturaCalcolata()
{
    const bool voce = VoceCorrente();
    // Also false on a category, so the tests on voce below are what hides the thickness panel
    // there.
    const bool calcolata = Calcolata();
    cxGridSTRATI->setVisible(voce && calcolata);
    LabelPIEDE->setVisible(voce && calcolata);
    for (const ValoreStruttura &val : kValoriStruttura) {
        if (!val.dagliStrati)
            continue;
        ui::DbLineEdit *e = cxDBEdit.value(QLatin1String(val.campo));
        // Two reasons lock a box: the layers provide the value, or the archive is read-only. Only
        // the first also disables it and takes it out of the Tab order.
        ImpostaSolaLettura(e, calcolata || lSolaLettura);
        e->setEnabled(!calcolata);
        e->setFocusPolicy(calcolata ? Qt::NoFocus : Qt::StrongFocus);
    }
    ui::DbLineEdit *capacita = cxDBEdit.value(QStringLiteral("CMUNITARIA"));
    // The heat capacity is never typed. What changes is its button, which appears for a structure
    // entered by hand and opens the heat-capacity table.
    ImpostaSolaLettura(capacita, true);
    for (QAction *a : capacita->actions())
        a->setVisible(!calcolata);
    PanelSPESSORE->setVisible(voce && !calcolata);
    // A structure without layers has no section, so the image of the previous one is removed,
    // together with the copy that a double click would enlarge.
    if (!calcolata) {
        Sezione = QImage();
        ImageSEZIONE->clear();
    }
    AbilitaMenuStrati();
}

// Reading the layers needs a computed structure, and changing them also needs a writable archive.
void TTabellaStruttureForm::AbilitaMenuStrati()
{
    const bool strati = Calcolata();
    const bool scrive = strati && !lSolaLettura;
    for (const char *v : {"Appendi strato", "Elimina strato", "Duplica strato", "Sposta su", "Sposta giù"})
        vociStrati_.value(QString::fromUtf8(v))->setEnabled(scrive);
    for (const char *v : {"Dettaglio materiale ...", "Stratigrafia ..."})
        vociStrati_.value(QString::fromUtf8(v))->setEnabled(strati);
    // The data sheet is printed by a routine registered elsewhere, so the entry stays off while
    // none is registered.
    vociStrati_.value(QStringLiteral("Stampa scheda ..."))->setEnabled(strati && StampaSchedaArchiviRegistrata() != nullptr);
    // The condensation check is offered for a project's own structure, not from the shared
    // archive.
    vociStrati_.value(QStringLiteral("Verifica condensa ..."))
        ->setEnabled(strati && !lArchivioSistema && fPraticaForm != nullptr);
}

// Draws the layers of the current structure into Sezione, which is also kept for the enlarged
// view.
void TTabellaStruttureForm::DisegnaSezione()
{
    // Starting from a null image means that a category, a structure entered by hand or a drawing
    // that yields nothing ends with an empty label and not with the old section.
    Sezione = QImage();
    if (VoceCorrente() && Calcolata() && DBISAMTableSTRATI.active()) {
        // The pattern table is null when PATTERN could not be opened in FormShow.
        const ArchiviPattern archivi{&DBISAMTableMATERIALI, &DBISAMTableSOLAI, &DBISAMTableMURATURE, pattern_.get()};
        DisegnaSezioneStruttura(DBISAMTableSTRUTTURE, DBISAMTableSTRATI, archivi, Sezione, false, true, 240, false,
                                lStrutturaHSuperiore);
    }
    if (Sezione.isNull())
        ImageSEZIONE->clear();
    else
        ImageSEZIONE->setPixmap(QPixmap::fromImage(Sezione));
}

// The thickness is rounded to whole millimetres, so 365.0 is shown as "mm. 365". A category shows
// nothing.
void TTabellaStruttureForm::AggiornaPiede()
{
    const bool voce = VoceCorrente();
    LabelPIEDE->setText(voce ? QStringLiteral("mm. ") + FormattaNumero(DBISAMTableSTRUTTURE.field(QStringLiteral("SPESSORE")).asDouble(), 0)
                             : QString());
}

// When several structures can be picked, the button stays off until at least one is marked. In a
// single choice it is left as it is.
void TTabellaStruttureForm::DopoVerbo()
{
    if (lSelezione && !ModoScelta())
        ButtonAPPENDI->setEnabled(nSelezionati > 0);
}

// Handles the double click on the section and the hints of the grid header. Other events go on to
// the base class.
bool TTabellaStruttureForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == ImageSEZIONE && evento->type() == QEvent::MouseButtonDblClick) {
        if (!Sezione.isNull())
            MostraImmagine(Sezione);
        // The double click is consumed even when there is no section to enlarge.
        return true;
    }
    // The section label gets this filter before the grid is built, so an event may come while
    // there is no grid yet.
    if (cxGridSTRATI && oggetto == cxGridSTRATI->horizontalHeader()->viewport()) {
        if (evento->type() == QEvent::ToolTip) {
            const auto *h = static_cast<QHelpEvent *>(evento);
            const int colonna = cxGridSTRATI->horizontalHeader()->logicalIndexAt(h->pos());
            // The position may be outside the columns, where Qt returns -1, and the hint array has
            // four entries. The index must be inside it before it is read.
            if (colonna >= 0 && colonna < 4)
                QToolTip::showText(h->globalPos(), QString::fromUtf8(kSuggerimentiStrati[colonna]), cxGridSTRATI);
            // Consumed so that Qt does not follow with its own tooltip handling, which could
            // replace or hide the hint.
            return true;
        }
        if (evento->type() == QEvent::Leave)
            QToolTip::hideText();
    }
    // The hint also goes away when the pointer leaves the grid as a whole. The event is not
    // consumed, so the grid still receives it.
    if (cxGridSTRATI && oggetto == cxGridSTRATI && evento->type() == QEvent::Leave)
        QToolTip::hideText();
    return TArchivioForm::eventFilter(oggetto, evento);
}

