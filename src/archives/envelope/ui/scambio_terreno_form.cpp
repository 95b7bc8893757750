/*
 * Edits the project's TERRENO table in place: a tree lists the floors, and a stack of four pages,
 * one per kind, shows the fields of the current row through a single shared data source. A change
 * to an input only raises a pending flag; the calculation runs after the row is posted, with a
 * second flag up so that the calculation's own writes do not count as new input. The commands post
 * the open edit before they add, delete, move or print a row. The dialog answers through
 * nIDUnicoTerreno, which ApriScambioTerreno returns to its caller.
 */
#include "archives/envelope/ui/scambio_terreno_form.h"

#include "archives/envelope/structures/scambio_terreno_archivio.h"
#include "archives/envelope/common/stampa_scheda_archivi.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/record_order.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"
#include "project/document/pratica.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A line of a kind's page: caption, field, an ellipsis to the structures archive, a result.
struct RigaTerreno {
    // Caption and unit are read as UTF-8, but the field name goes through QLatin1String and into
    // the keys of edit_, so it has to be plain upper-case ASCII.
    const char *didascalia, *campo, *unita;
    // With archivio the edit gets a button that calls ScegliDaArchivio; with risultato it is
    // read-only, because the calculation fills it.
    bool archivio = false, risultato = false;
};

// Rows used by more than one page are kept once, so that caption, unit and flags agree.
// RESISTENZAVERSOTERRENO appears on all four pages, but kinds 3 and 4 give it a caption of their
// own and so do not use kResistenza.
const RigaTerreno kArea{" Area complessiva del pavimento: ", "AREA", "m²"};
const RigaTerreno kPerimetro{" Perimetro esposto del pavimento: ", "PERIMETRO", "m"};
const RigaTerreno kPareti{" Spessore pareti esterne:", "SPESSOREPARETI", "m"};
const RigaTerreno kResistenza{" Resistenza verso il terreno:", "RESISTENZAVERSOTERRENO", "m²K/W", true};
const RigaTerreno kLambda{" Conduttività termica del terreno: ", "CONDUTTIVITATERRENO", "W/mK"};
// The first flag is spelled out as false only to reach the second: the initialiser is positional.
const RigaTerreno kAccoppiamento{" Coefficiente di accoppiamento termico", "COEFFACCOPPIAMENTO", "W/K", false, true};
const RigaTerreno kU{" Trasmittanza termica:", "TRASMITTANZAGLOBALE", "W/m²K", false, true};

// Gives the rows of a kind in the order they are laid out. The reference points into a static
// built at the first call, so it may be kept.
const std::vector<RigaTerreno> &RigheTipo(int tipo)
{
    // A row added to a list needs no other code here: the constructor's loop makes its edit, unit
    // label and edit_ entry. The column must exist in TERRENO.
    static const std::vector<RigaTerreno> righe[4] = {
        {kArea, kPerimetro, kPareti, kResistenza, kLambda,
         {" Ponte termico perimetrale: ", "PONTEPERIMETRALE", "W/mK"}, kAccoppiamento, kU},
        {kArea, kPerimetro, kPareti, kResistenza, kLambda,
         {" Spessore isolamento perimetrale:", "SPESSOREISOLAMENTOPERIM", "m"},
         {" Larghezza/Altezza isolamento perimetrale:", "LARGHEZZAISOLAMENTOPERIM", "m"},
         {" Resistenza termica isolamento perimetrale:", "RESISTENZAISOLAMENTOPERIM", "m²K/W", true}, kAccoppiamento, kU},
        {kArea, kPerimetro, kPareti, kLambda,
         {" Resistenza isolamenti sul fondo intercapedine:", "RESISTENZAVERSOTERRENO", "m²K/W", true},
         {" Trasmittanza pareti intercapedine: ", "TRASMITTANZAPARETIINTERCAP", "W/m²K", true},
         {" Velocità media del vento a 10m di altezza: ", "VELOCITAVENTO", "m/s"},
         {" Coefficiente protezione dal vento: ", "COEFFICIENTEVENTO", ""},
         {" Altezza del pavimento dal livello del terreno: ", "ALTEZZAPAVIMENTO", "m"},
         {" Area aperture per unità di perimetro: ", "AREAAPERTURE", "m²/m"},
         {" Trasmittanza pavimento sospeso: ", "TRASMITTANZAPAVIMENTO", "W/m²K", true}, kAccoppiamento, kU},
        {kArea, kPerimetro, kPareti, {" Resistenza termica pavimento:", "RESISTENZAVERSOTERRENO", "m²K/W", true}, kLambda,
         {" Resistenza termica pareti interrate:", "RESISTENZAPARETI", "m²K/W", true},
         {" Profondità del pavimento dal livello del terreno: ", "ALTEZZAPAVIMENTO", "m"}, kAccoppiamento,
         {" Trasmittanza termica intera parte interrata:", "TRASMITTANZAGLOBALE", "W/m²K", false, true},
         {" Trasmittanza termica pareti interrate:", "TRASMITTANZAPARETIINTERRATE", "W/m²K", false, true},
         {" Trasmittanza termica pavimento interrato:", "TRASMITTANZAPAVIMENTOINTERRATO", "W/m²K", false, true}},
    };
    // A kind out of range falls on the nearest page: 0 gives righe[0], 3 gives righe[2], 9 gives
    // righe[3].
    return righe[qBound(1, tipo, 4) - 1];
}

// A flag held for the length of a block, also when it throws.
struct Sospensione {
    // A reference to the form's own flag, which therefore has to outlive this object.
    bool &flag;
    explicit Sospensione(bool &f) : flag(f) { flag = true; }
    // Lowers the flag instead of restoring its earlier value, so two of these must not be nested
    // on the same flag: the inner one would end the outer one's hold.
    ~Sospensione() { flag = false; }
};

// Object names of the pages, indexed by TIPO - 1 like the lists of RigheTipo.
const char *const kTabSheet[] = {"TabSheetNONISOLATO", "TabSheetISOLATO", "TabSheetINTERCAPEDINE", "TabSheetINTERRATO"};

// One picture per kind of floor: the slab, its edge insulation, the crawl space, the basement.
QIcon IconaTipoTerreno(int tipo)
{
    QPixmap p(16, 16);
    // A new pixmap has undefined content, so it has to be cleared before painting.
    p.fill(Qt::transparent);
    QPainter g(&p);
    // The rectangles are painted from back to front: what a kind adds below covers part of the
    // ground and the floor drawn first.
    g.fillRect(0, 9, 16, 7, QColor(0x9c, 0x7a, 0x4f));  // the ground
    g.fillRect(2, 6, 12, 3, QColor(0x80, 0x80, 0x80));  // the floor
    switch (tipo) {
    case 2: g.fillRect(1, 6, 2, 6, QColor(0xf0, 0xd0, 0x40)); g.fillRect(13, 6, 2, 6, QColor(0xf0, 0xd0, 0x40)); break;
    // The slab moves up to rows 3 to 5, and a light band takes its old place at rows 6 to 8,
    // between slab and ground.
    case 3: g.fillRect(2, 3, 12, 3, QColor(0x80, 0x80, 0x80)); g.fillRect(2, 6, 12, 3, QColor(0xd8, 0xe8, 0xf8)); break;
    // drawRect with a one-pixel pen reaches one pixel further than its width: 11 from column 2
    // ends at column 13, the last one that the fill of width 12 covers.
    case 4: g.fillRect(2, 9, 12, 6, QColor(0xe0, 0xe0, 0xe0)); g.setPen(Qt::darkGray); g.drawRect(2, 9, 11, 6); break;
    default: break;
    }
    return QIcon(p);
}

} // namespace

// Builds every control first and calls FormShow last, because opening the table runs MostraPagina,
// which needs the panel, the stack and the combo box to exist.
TScambioTerrenoForm::TScambioTerrenoForm(Pratica *pratica, QWidget *parent) : QDialog(parent), fPraticaForm(pratica)
{
    setObjectName(QStringLiteral("ScambioTerrenoForm"));
    setWindowTitle(QStringLiteral(" Scambi termici terreno-pavimenti (UNI EN ISO 13370-2001)"));
    resize(860, 520);
    // Starts without a table. The controls bind to the source by field name now and get their data
    // when FormShow hands it the opened table.
    sorgente_ = new ui::DataSource(nullptr, this);

    auto *layout = new QVBoxLayout(this);
    auto *corpo = new QHBoxLayout;
    layout->addLayout(corpo, 1);

    // The list.
    auto *sinistra = new QVBoxLayout;
    auto *testa = new QHBoxLayout;
    testa->addWidget(new TTitoloPanelVel(QStringLiteral(" Elenco dei pavimenti"), this), 1);
    ButtonOPERAZIONI = new QPushButton(QStringLiteral("OPERAZIONI"));
    testa->addWidget(ButtonOPERAZIONI);
    sinistra->addLayout(testa);
    cxDBTreeListSTRUTTURA = new ui::DbTreeList;
    cxDBTreeListSTRUTTURA->setObjectName(QStringLiteral("cxDBTreeListSTRUTTURA"));
    cxDBTreeListSTRUTTURA->setKeyFields(QStringLiteral("IDUNICO"), QStringLiteral("PADRE"), 0);
    ui::Column colonna;
    colonna.field = QStringLiteral("DESCRIZIONE");
    colonna.caption = QStringLiteral("STRUTTURA DEL DOCUMENTO");
    colonna.width = 300;
    colonna.editable = false;
    cxDBTreeListSTRUTTURA->addColumn(colonna);
    // The tree and the combo box draw their pictures with the same function. A null TIPO becomes 0
    // and gets the plain slab of the default case.
    cxDBTreeListSTRUTTURA->setImageField(QStringLiteral("TIPO"), [](const QVariant &v) { return IconaTipoTerreno(v.toInt()); });
    cxDBTreeListSTRUTTURA->setMinimumWidth(300);
    sinistra->addWidget(cxDBTreeListSTRUTTURA, 1);
    corpo->addLayout(sinistra, 2);

    // The current floor.
    auto *destra = new QVBoxLayout;
    PanelDESCRIZIONE = new QWidget;
    auto *fd = new QFormLayout(PanelDESCRIZIONE);
    auto *descrizione = new ui::DbLineEdit;
    descrizione->setObjectName(QStringLiteral("cxDBTextEditDESCRIZIONE"));
    descrizione->bind(sorgente_, QStringLiteral("DESCRIZIONE"));
    fd->addRow(QStringLiteral(" Descrizione: "), descrizione);
    cxDBImageComboBoxTIPO = new ui::DbComboBox;
    cxDBImageComboBoxTIPO->setObjectName(QStringLiteral("cxDBImageComboBoxTIPO"));
    const QStringList tipi = TestiTipiScambioTerreno();
    // The stored value is the position plus one, so the order of these texts has to match the
    // order of the pages: the text at index 2 is written as TIPO 3.
    for (int i = 0; i < tipi.size(); ++i)
        cxDBImageComboBoxTIPO->addItem(i + 1, tipi.at(i), IconaTipoTerreno(i + 1));
    cxDBImageComboBoxTIPO->bind(sorgente_, QStringLiteral("TIPO"));
    fd->addRow(QStringLiteral(" Tipologia: "), cxDBImageComboBoxTIPO);
    auto *escludi = new ui::DbCheckBox(QStringLiteral("Elemento preesistente (escludi dalle verifiche)"));
    escludi->bind(sorgente_, QStringLiteral("ESCLUDIDAVERIFICHE"));
    fd->addRow(QString(), escludi);
    fd->addRow(new TTitoloPanelVel(
        QStringLiteral(" Dettaglio pavimento selezionato (dati complessivi non riferiti al singolo vano)"), this));
    PageControlTERRENO = new QStackedWidget;
    // Pages are added in order of kind, which is what lets MostraPagina use TIPO - 1 as page
    // index. A field such as AREA gets a separate edit on each of the four pages, all bound to the
    // same column.
    for (int tipo = 1; tipo <= 4; ++tipo) {
        auto *pagina = new QWidget;
        pagina->setObjectName(QLatin1String(kTabSheet[tipo - 1]));
        auto *f = new QFormLayout(pagina);
        for (const RigaTerreno &r : RigheTipo(tipo)) {
            const QString campo = QLatin1String(r.campo);
            auto *e = new ui::DbLineEdit;
            // The kind is part of the name because fields repeat between pages: AREA gives
            // cxDBTextEditAREA_1 to cxDBTextEditAREA_4.
            e->setObjectName(QStringLiteral("cxDBTextEdit%1_%2").arg(campo).arg(tipo));
            e->bind(sorgente_, campo);
            e->setFixedWidth(110);
            if (r.risultato)
                ImpostaSolaLettura(e, true);
            if (r.archivio) {
                e->addButton({}, QStringLiteral("Valore dall'archivio strutture"));
                // The field name is captured by value, since the loop variable is gone by the time
                // the button is clicked.
                connect(e, &ui::DbLineEdit::buttonClicked, this, [this, campo] { ScegliDaArchivio(campo); });
            }
            edit_.insert(QStringLiteral("%1:%2").arg(tipo).arg(campo), e);
            auto *riga = new QHBoxLayout;
            riga->addWidget(e);
            riga->addWidget(new QLabel(QString::fromUtf8(r.unita)));
            // Only the list of kind 1 holds this field, so the combo box is created once.
            if (tipo == 1 && campo == QLatin1String("PONTEPERIMETRALE")) {
                cxComboBoxPONTEPERIMETRALE = new QComboBox;
                for (const VocePontePerimetrale &v : kPontiPerimetrali)
                    cxComboBoxPONTEPERIMETRALE->addItem(QString::fromUtf8(v.testo), v.valore);
                // Nothing is chosen until MostraPagina finds an entry equal to the stored value.
                cxComboBoxPONTEPERIMETRALE->setCurrentIndex(-1);
                // activated comes from a choice by the user and not from setCurrentIndex, so
                // MostraPagina can move the selection without writing to the table.
                connect(cxComboBoxPONTEPERIMETRALE, &QComboBox::activated, this, [this](int i) {
                    db::Table &t = DBISAMTableTERRENO;
                    if (!t.active() || t.isEmpty() || i < 0)
                        return;
                    // The choice is written and posted in one go, so afterPost runs at once and
                    // recalculates if the change raised pendente_. The user does not have to leave
                    // the row.
                    t.edit();
                    t.field(QStringLiteral("PONTEPERIMETRALE")).setDouble(cxComboBoxPONTEPERIMETRALE->itemData(i).toDouble());
                    t.post();
                });
                riga->addWidget(cxComboBoxPONTEPERIMETRALE, 1);
            }
            // The orientation sits beside the width because ScegliDaArchivio reads
            // ISOLAMENTOVERTICALE when it decides which structures to offer.
            if (tipo == 2 && campo == QLatin1String("LARGHEZZAISOLAMENTOPERIM")) {
                auto *verticale = new ui::DbCheckBox(QStringLiteral("Verticale"));
                verticale->setObjectName(QStringLiteral("cxDBCheckBoxISOLAMENTOVERTICALE"));
                verticale->bind(sorgente_, QStringLiteral("ISOLAMENTOVERTICALE"));
                riga->addWidget(verticale);
                riga->addWidget(new QLabel(QStringLiteral("(altrimenti Orizzontale)")));
            }
            riga->addStretch(1);
            f->addRow(QString::fromUtf8(r.didascalia), riga);
        }
        PageControlTERRENO->addWidget(pagina);
    }
    fd->addRow(PageControlTERRENO);
    destra->addWidget(PanelDESCRIZIONE, 1);
    corpo->addLayout(destra, 3);

    PopupMenuOPERAZIONI = new ui::PopupMenu(this);
    // Adds a menu item whose action runs through EseguiMostrandoErrore. The inner lambda copies
    // the action, because the parameter ends with this call while the menu item stays.
    const auto voce = [this](const char *testo, std::function<void()> azione, const QKeySequence &tasto = {}) {
        return PopupMenuOPERAZIONI->addItem(QString::fromUtf8(testo), [azione] { EseguiMostrandoErrore(azione); }, tasto);
    };
    Appendi1 = voce("Appendi", [this] { Appendi(); }, QKeySequence(QStringLiteral("Ctrl+Ins")));
    Elimina1 = voce("Elimina", [this] { Elimina(); }, QKeySequence(QStringLiteral("Ctrl+Del")));
    Duplica1 = voce("Duplica", [this] { Duplica(); }, QKeySequence(Qt::Key_F7));
    PopupMenuOPERAZIONI->addSeparator();
    SpostaSu1 = voce("Sposta su", [this] { Sposta(true); }, QKeySequence(QStringLiteral("Ctrl+Up")));
    SpostaGiu1 = voce("Sposta giù", [this] { Sposta(false); }, QKeySequence(QStringLiteral("Ctrl+Down")));
    PopupMenuOPERAZIONI->addSeparator();
    StampaScheda1 = voce("Stampa Scheda ...", [this] { StampaScheda(); });
    PopupMenuOPERAZIONI->addSeparator();
    AnnullaValore1 = voce("Annulla valore assegnato al vano", [this] { AnnullaValoreAssegnato(); });
    PopupMenuOPERAZIONI->attachTo(cxDBTreeListSTRUTTURA);
    connect(ButtonOPERAZIONI, &QPushButton::clicked, this, [this] { PopupMenuOPERAZIONI->popupBelow(ButtonOPERAZIONI); });

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("Ok"));
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    // The controls are committed before the key is read, so that text still in an editor reaches
    // the row. accept() then goes through done(), which posts it. With no floor in the table the
    // answer is 0, the same as clearing the assignment.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        sorgente_->commitControls();
        db::Table &t = DBISAMTableTERRENO;
        nIDUnicoTerreno = t.active() && !t.isEmpty() ? t.field(QStringLiteral("IDUNICO")).asInteger() : 0;
        accept();
    });
    // reject() also passes through done(), so the edits made so far are posted; only the answer
    // stays at -1.
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
    FormShow();
}

TScambioTerrenoForm::~TScambioTerrenoForm()
{
    // The source is a child of the dialog and is destroyed after the members, so it has to let go
    // of the table while the table still exists, and before it is closed.
    db::restoreOnExit([&] {
        sorgente_->setTable(nullptr);
        DBISAMTableTERRENO.close();
    });
}

ui::DbLineEdit *TScambioTerrenoForm::Edit(int tipo, const QString &campo) const
{
    // The name may come in any case, since the keys are upper case: kind 2 with "area" looks up
    // "2:AREA".
    return edit_.value(QStringLiteral("%1:%2").arg(tipo).arg(campo.toUpper()));
}

// Key of the EDIFICIO row that is current at the moment of the call. It is read again for each
// calculation; 0 stands for no project, a closed table or an empty one.
qint64 TScambioTerrenoForm::VanoChiamante() const
{
    if (!fPraticaForm)
        return 0;
    db::Table &albero = fPraticaForm->DBISAMTableEDIFICIO;
    return albero.active() && !albero.isEmpty() ? albero.field(QStringLiteral("IDUNICO")).asInteger() : 0;
}

// Opens TERRENO and hooks its events before the source receives it, so that the first move to a
// row already finds the handlers in place.
void TScambioTerrenoForm::FormShow()
{
    nIDUnicoTerreno = -1;
    // Without a project folder the table stays closed and the source stays empty.
    if (!fPraticaForm || fPraticaForm->cArchivioPath.isEmpty())
        return;
    db::Table &t = DBISAMTableTERRENO;
    t.setDatabase(db::Database::openFolder(fPraticaForm->cArchivioPath));
    t.setTableName(QStringLiteral("TERRENO"));
    t.open();
    ImpostaTestoNumeroCampi(t);
    // A change to an input only marks the row as to be calculated. Writes made while ricalcolando_
    // is up are results or the values of a new row and are passed over.
    for (const char *c : kCampiIngressoTerreno)
        t.setOnChange(QLatin1String(c), [this](db::Field campo) {
            if (ricalcolando_)
                return;
            pendente_ = true;
            // The page follows the kind at once, before the row is posted, so that the user can
            // fill in the right fields.
            if (campo.name().compare(QLatin1String("TIPO"), Qt::CaseInsensitive) == 0)
                MostraPagina();
        });
    // the floor is computed once the change is posted, with its results written meanwhile
    t.afterPost = [this](db::Table &) {
        // A post that touched no input leaves pendente_ down and costs no calculation.
        // ricalcolando_ also holds off the posts made while NuovoPavimento creates a row.
        if (pendente_ && !ricalcolando_)
            Ricalcola();
    };
    t.afterScroll = [this](db::Table &) {
        // Sposta raises spostando_ while it reorders, so rows passed on the way do not flip the
        // page; it calls MostraPagina itself at the end.
        if (!spostando_)
            MostraPagina();
    };
    sorgente_->setTable(&t);
    cxDBTreeListSTRUTTURA->setSource(sorgente_);
    t.first();
    MostraPagina();
}

void TScambioTerrenoForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show event can come more than once, while the editor handlers and the wheel handling are
    // to be attached a single time.
    if (!mostrata_) {
        mostrata_ = true;
        AttaccaGestoriEditor(this);
        RotellaAlbero(cxDBTreeListSTRUTTURA);
    }
}

// Brings the right side in line with the current row: panel visible or not, page of the kind,
// entry of the perimeter bridge. It writes nothing to the table.
void TScambioTerrenoForm::MostraPagina()
{
    db::Table &t = DBISAMTableTERRENO;
    const bool corrente = t.active() && !t.isEmpty();
    PanelDESCRIZIONE->setVisible(corrente);
    if (!corrente)
        return;
    // Same limits as RigheTipo, so page and fields agree even for a stored kind out of range: 0
    // shows page 0, 6 shows page 3.
    const int tipo = qBound(1, int(t.field(QStringLiteral("TIPO")).asInteger()), 4);
    PageControlTERRENO->setCurrentIndex(tipo - 1);
    if (cxComboBoxPONTEPERIMETRALE) {
        // This combo box is not bound to the source, so its entry is looked up from the stored
        // number, with a small tolerance for doubles. A value typed by hand that matches no entry
        // leaves it blank.
        const double ponte = t.field(QStringLiteral("PONTEPERIMETRALE")).asDouble();
        int scelta = -1;
        for (int i = 0; i < cxComboBoxPONTEPERIMETRALE->count(); ++i)
            if (qAbs(cxComboBoxPONTEPERIMETRALE->itemData(i).toDouble() - ponte) < 1e-9)
                scelta = i;
        cxComboBoxPONTEPERIMETRALE->setCurrentIndex(scelta);
    }
}

void TScambioTerrenoForm::Ricalcola()
{
    // Lowered before the calculation: should that throw, the next post does not repeat it until an
    // input changes again.
    pendente_ = false;
    db::Table &t = DBISAMTableTERRENO;
    if (!fPraticaForm || !t.active() || t.isEmpty())
        return;
    {
        // The inner block ends the suspension before MostraPagina reads the finished row.
        Sospensione s(ricalcolando_);
        RicalcolaScambioTerreno(*fPraticaForm, t, VanoChiamante());
    }
    MostraPagina();
}

// Common path of the commands that add a floor; crea returns the key of the new row, which becomes
// the current one.
void TScambioTerrenoForm::NuovoPavimento(const std::function<qint64()> &crea)
{
    // What is being typed belongs to the floor current until now. It is committed and posted
    // first, and calculated if an input changed, before crea moves away from that row.
    sorgente_->commitControls();
    PostaSeInModifica(DBISAMTableTERRENO);
    qint64 chiave = 0;
    {
        Sospensione s(ricalcolando_);  // no calculation: the results stay as they come
        chiave = crea();
    }
    // The new floor starts with nothing pending, so it is first calculated after one of its inputs
    // changes.
    pendente_ = false;
    cxDBTreeListSTRUTTURA->focusKey(chiave);
    MostraPagina();
}

void TScambioTerrenoForm::Appendi()
{
    if (fPraticaForm)
        NuovoPavimento([this] { return AppendiScambioTerreno(DBISAMTableTERRENO, fPraticaForm->DBISAMTableDATI); });
}

void TScambioTerrenoForm::Duplica()
{
    db::Table &t = DBISAMTableTERRENO;
    if (t.active() && !t.isEmpty())
        NuovoPavimento([&t] { return DuplicaScambioTerreno(t); });
}

void TScambioTerrenoForm::Elimina()
{
    db::Table &t = DBISAMTableTERRENO;
    if (!fPraticaForm || !t.active() || t.isEmpty())
        return;
    PostaSeInModifica(t);
    const db::DatabasePtr progetto = db::Database::openFolder(fPraticaForm->cArchivioPath);
    // The uses are counted before asking, so that the question can say how many zones and rooms
    // lose their floor.
    const int usi = VaniConScambioTerreno(progetto, t.field(QStringLiteral("IDUNICO")).asInteger());
    QString domanda = QStringLiteral("Eliminare lo scambio termico con il terreno selezionato?");
    if (usi > 0)
        domanda += QStringLiteral(" È assegnato a %1 tra zone e vani, che resteranno senza scambio con il terreno.")
                       .arg(usi);
    if (!ChiediConfermaOkAnnulla(domanda, QStringLiteral("CANCEL")))
        return;
    EliminaScambioTerreno(t, progetto);
    // The open EDIFICIO table is read again only when rows there referred to the deleted floor;
    // otherwise nothing in it is affected.
    if (usi > 0 && fPraticaForm->DBISAMTableEDIFICIO.active())
        fPraticaForm->DBISAMTableEDIFICIO.refresh();
    MostraPagina();
}

void TScambioTerrenoForm::Sposta(bool su)
{
    db::Table &t = DBISAMTableTERRENO;
    if (!t.active() || t.isEmpty())
        return;
    PostaSeInModifica(t);
    // The key is taken before the move, because the cursor may end on another row; the tree is
    // then brought back to the same floor by key.
    const qint64 chiave = t.field(QStringLiteral("IDUNICO")).asInteger();
    {
        Sospensione s(spostando_);
        SpostaRecordPerOrdine(t, su, false);
    }
    cxDBTreeListSTRUTTURA->focusKey(chiave);
    MostraPagina();
}

void TScambioTerrenoForm::StampaScheda()
{
    db::Table &t = DBISAMTableTERRENO;
    if (!fPraticaForm || !t.active() || t.isEmpty())
        return;
    PostaSeInModifica(t);
    // Both tables are posted so that the print finds the values on screen stored, including those
    // of the zone or room being edited.
    PostaSeInModifica(fPraticaForm->DBISAMTableEDIFICIO);
    const StampaSchedaArchivi &stampa = StampaSchedaArchiviRegistrata();
    // The print function is registered from elsewhere and may be absent; the user is then told and
    // nothing is printed.
    if (!stampa) {
        MostraMessaggio(QStringLiteral("Stampa della scheda non disponibile"));
        return;
    }
    const qint64 chiave = t.field(QStringLiteral("IDUNICO")).asInteger();
    stampa(11, chiave, fPraticaForm, -1);
    // Rows are read again after the print, and the floor is found by its key, since a refresh need
    // not keep the position.
    t.refresh();
    t.locate(QStringLiteral("IDUNICO"), chiave);
    if (fPraticaForm->DBISAMTableEDIFICIO.active())
        fPraticaForm->DBISAMTableEDIFICIO.refresh();
}

// Closes like "Ok" but answers 0, so the caller clears the assignment. The floor itself stays in
// TERRENO.
void TScambioTerrenoForm::AnnullaValoreAssegnato()
{
    sorgente_->commitControls();
    nIDUnicoTerreno = 0;
    done(QDialog::Accepted);
}

void TScambioTerrenoForm::ScegliDaArchivio(const QString &campo)
{
    db::Table &t = DBISAMTableTERRENO;
    if (!fPraticaForm || !t.active() || t.isEmpty())
        return;
    sorgente_->commitControls();
    PostaSeInModifica(t);
    // The field and the orientation of the insulation decide between horizontal and vertical
    // structures. The same flag chooses the archive's page and is passed on with the answer, so
    // both steps refer to the same sort of structure.
    const bool orizzontale = ArchivioOrizzontaleTerreno(campo, t.field(QStringLiteral("ISOLAMENTOVERTICALE")).asBool());
    const QString risposta = ApriTabellaStrutture(fPraticaForm, true, orizzontale ? 2 : 1, 20, 0, true, false, true,
                                                  QString(), this);
    ApplicaRispostaArchivioTerreno(t, campo, risposta, orizzontale);
}

// Accepting, rejecting and clearing all end here, so this is the one place where the last edit is
// posted.
void TScambioTerrenoForm::done(int esito)
{
    sorgente_->commitControls();
    // A failed post is reported and the dialog closes all the same. The exception is stopped here
    // because it would otherwise travel up through Qt's event handling.
    try {
        PostaSeInModifica(DBISAMTableTERRENO);
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
    QDialog::done(esito);
}

qint64 ApriScambioTerreno(Pratica *pratica, QWidget *parent)
{
    TScambioTerrenoForm form(pratica, parent);
    try {
        // If the dialog ends with an exception, the answer is whatever was set by then: -1 unless
        // a floor had been confirmed or the assignment cleared.
        form.exec();
    } catch (...) {
        return form.nIDUnicoTerreno;
    }
    return form.nIDUnicoTerreno;
}
