/*
 * Offers the structures of a project folder, or of the program's general archive, in a tree with a
 * detail pane, and writes the choice as text in cResult. The mode decides which tabs are visible
 * and whether several rows are ticked or a single one is focused. Changing tab or archive reopens
 * the one table behind the tree, and a change of record refreshes the OK button and the details.
 * Ticks are stored in the table's SELEZIONATO field, not in the widgets, and are collected from
 * the folder shown when OK is pressed.
 */
#include "archives/envelope/ui/seleziona_strutture_parete_form.h"

#include "archives/envelope/structures/risposta_strutture.h"
#include "archives/envelope/ui/filtro_eventi.h"
#include "archives/envelope/ui/immagini_archivio.h"
#include "platform/ui/item_state.h"
#include "common/field_display.h"
#include "common/number_text.h"
#include "platform/db/query.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/hourglass.h"
#include "project/schema/archivi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct PaginaStrutture {
    // The table name also gives the name of the layer table, which AggiornaDettaglio builds by
    // putting STRATI in front of it.
    const char *tab, *tabella, *titolo;
};
// The position in this array is the tab index and has to agree with the kPagina constants below.
const PaginaStrutture kPagineStrutture[] = {
    {"Strutture Verticali", "STRUTTUREV", " Dettaglio struttura verticale"},
    {"Componenti Finestrati", "INFISSI", " Dettaglio infisso"},
    {"Strutture Orizzontali", "STRUTTUREH", " Dettaglio struttura orizzontale"},
    {"Ponti Termici", "PONTITERMICI", " Dettaglio ponte termico"},
};
enum { kPaginaVerticali = 0, kPaginaInfissi = 1, kPaginaOrizzontali = 2, kPaginaPonti = 3 };

// Folder of the general archives, or an empty string when the program has no system path set; the
// code that opens tables tests for that.
QString CartellaArchiviGenerali()
{
    const QString radice = os::programSettings().SystemPath2015;
    return radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice);
}

QString NumeroDettaglio(db::Table &t, const char *campo, int decimali)
{
    // A column that the table lacks gives an empty text, so the details can be shown for tables
    // without it.
    return t.fieldIndex(QLatin1String(campo)) < 0 ? QString() : FormattaNumero(t.field(QLatin1String(campo)).asDouble(), decimali);
}

// The material of a layer, by the class of its code, in the same folder.
QString DescrizioneStrato(const db::DatabasePtr &cartella, const QString &codice)
{
    // The class is compared in upper case, so "mur.05" is looked up in MURATURE as well; the code
    // itself is passed on unchanged. A code of no known class gives an empty description.
    const QString classe = codice.left(4).toUpper();
    const QString tabella = classe == QLatin1String("SOL.") ? QStringLiteral("SOLAI")
                            : classe == QLatin1String("MUR.") ? QStringLiteral("MURATURE")
                            : classe == QLatin1String("MAT.") ? QStringLiteral("MATERIALI") : QString();
    if (tabella.isEmpty() || !cartella->tableExists(tabella))
        return {};
    db::Table t(cartella, tabella);
    t.open();
    const auto v = t.lookup(QStringLiteral("CODICE"), codice, QStringLiteral("DESCRIZIONEESTESA"));
    return v ? v->toString() : QString();
}

} // namespace

// Only builds and connects the controls. Tabs and table are set up by FormShow at the first show,
// so until then the dialog holds no data.
TSelezionaStrutturePareteForm::TSelezionaStrutturePareteForm(const QString &cartella, const ModoSelezioneStruttureParete &m,
                                                             QWidget *parent)
    : QDialog(parent), cArchivioPath(cartella), modo(m)
{
    setObjectName(QStringLiteral("SelezionaStrutturePareteForm"));
    setWindowTitle(QStringLiteral("Selezione delle strutture che compongono la parete"));
    resize(760, 480);
    auto *layout = new QVBoxLayout(this);
    PageControlSTRUTTURE = new QTabBar;
    for (const PaginaStrutture &p : kPagineStrutture)
        PageControlSTRUTTURE->addTab(QLatin1String(p.tab));
    layout->addWidget(PageControlSTRUTTURE);
    cxCheckBoxSTRUTTUREFROMARCHIVIO = new QCheckBox(QStringLiteral("Visualizza strutture dall'archivio generale del programma"));
    layout->addWidget(cxCheckBoxSTRUTTUREFROMARCHIVIO);

    auto *centro = new QHBoxLayout;
    sorgente_ = new ui::DataSource(nullptr, this);
    cxDBTreeListSTRUTTURA = new ui::DbTreeList;
    cxDBTreeListSTRUTTURA->setSource(sorgente_);
    cxDBTreeListSTRUTTURA->setKeyFields(QStringLiteral("IDUNICO"), QStringLiteral("PADRE"), 0);
    ui::Column testo;
    testo.caption = QStringLiteral("Struttura");
    testo.editable = false;
    testo.width = 0;
    // Column positions are looked up at each call because tabella_ changes table with the tab.
    // Code M1 with description Muro reads "[M1] Muro"; without a code the description stands
    // alone.
    testo.value = [this](int riga) -> QVariant {
        const int codice = tabella_.fieldIndex(QStringLiteral("CODICE"));
        const int descrizione = tabella_.fieldIndex(QStringLiteral("DESCRIZIONEBREVE"));
        const QString c = codice < 0 ? QString() : tabella_.valueAt(riga, codice).toString();
        const QString d = descrizione < 0 ? QString() : tabella_.valueAt(riga, descrizione).toString();
        return c.isEmpty() ? d : u'[' + c + QStringLiteral("] ") + d;
    };
    cxDBTreeListSTRUTTURA->addColumn(testo);
    cxDBTreeListSTRUTTURA->setHeaderHidden(true);
    cxDBTreeListSTRUTTURA->setMinimumWidth(380);
    centro->addWidget(cxDBTreeListSTRUTTURA, 3);

    auto *dettaglio = new QVBoxLayout;
    LabelTITOLODETTAGLIO = new QLabel;
    LabelTITOLODETTAGLIO->setStyleSheet(QStringLiteral("font-weight: bold"));
    dettaglio->addWidget(LabelTITOLODETTAGLIO);
    // Index 0 is the blank page for a category, index 1 the page with text, picture and layers;
    // AggiornaDettaglio switches between them by number.
    PageControlDETTAGLIO = new QStackedWidget;
    PageControlDETTAGLIO->addWidget(new QWidget);  // a category
    auto *pagina = new QWidget;
    auto *lp = new QVBoxLayout(pagina);
    lp->setContentsMargins(0, 0, 0, 0);
    LabelDETTAGLIO = new QLabel;
    LabelDETTAGLIO->setWordWrap(true);
    LabelDETTAGLIO->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lp->addWidget(LabelDETTAGLIO);
    ImmagineDETTAGLIO = new QLabel;
    ImmagineDETTAGLIO->setMaximumSize(260, 200);
    ImmagineDETTAGLIO->setScaledContents(false);
    lp->addWidget(ImmagineDETTAGLIO);
    GrigliaSTRATI = new QTableWidget(0, 2);
    GrigliaSTRATI->setHorizontalHeaderLabels({QStringLiteral("S T R A T I G R A F I A"), QStringLiteral("Spess. mm.")});
    GrigliaSTRATI->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    GrigliaSTRATI->verticalHeader()->hide();
    GrigliaSTRATI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrigliaSTRATI->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrigliaSTRATI->setSelectionMode(QAbstractItemView::SingleSelection);
    lp->addWidget(GrigliaSTRATI, 1);
    PageControlDETTAGLIO->addWidget(pagina);
    dettaglio->addWidget(PageControlDETTAGLIO, 1);
    centro->addLayout(dettaglio, 2);
    layout->addLayout(centro, 1);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonOK->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);

    connect(PageControlSTRUTTURE, &QTabBar::currentChanged, this, [this] { PageControlSTRUTTUREChange(); });
    // Runs on a click and also when the code ticks the box. In the second case cambiando_ is up,
    // and PageControlSTRUTTUREChange returns at once.
    connect(cxCheckBoxSTRUTTUREFROMARCHIVIO, &QCheckBox::toggled, this, [this] {
        PageControlSTRUTTUREChange();
        cxDBTreeListSTRUTTURA->setFocus();
    });
    connect(sorgente_, &ui::DataSource::recordChanged, this, [this] {
        AggiornaOK();
        AggiornaDettaglio();
    });
    // With several structures to choose, a double click ticks the row; with a single one it
    // confirms it.
    connect(cxDBTreeListSTRUTTURA, &QTreeView::doubleClicked, this, [this] {
        if (SceltaMultipla())
            CommutaSelezione();
        else
            ButtonOKClick();
    });
    connect(cxDBTreeListSTRUTTURA, &ui::DbTreeList::stateClicked, this, [this] { CommutaSelezione(); });
    // In multiple choice the space bar toggles the tick of the current row. Other keys, and the
    // other modes, are left to the tree.
    new FiltroEventi(cxDBTreeListSTRUTTURA, [this](QEvent *e) {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(e)->key() != Qt::Key_Space || !SceltaMultipla())
            return false;
        CommutaSelezione();
        return true;
    });
    connect(ButtonOK, &QPushButton::clicked, this, &TSelezionaStrutturePareteForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, [this] {
        cResult.clear();
        reject();
    });
}

// The source is a child object and outlives the table member, so it is detached before tabella_ is
// destroyed.
TSelezionaStrutturePareteForm::~TSelezionaStrutturePareteForm() { sorgente_->setTable(nullptr); }

// Ticking several rows is what remains when neither of the two single-choice modes is set; the
// tree's icons, the OK rule and the form of the answer all depend on this.
bool TSelezionaStrutturePareteForm::SceltaMultipla() const
{
    return !modo.lStrutturaPrincipale && !modo.lPerPonteTermico;
}

bool TSelezionaStrutturePareteForm::ArchivioMostrato() const { return cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked(); }

// Follows the check box at the moment of the call. The result can be empty when the general
// archive has no path.
QString TSelezionaStrutturePareteForm::CartellaMostrata() const
{
    return ArchivioMostrato() ? CartellaArchiviGenerali() : cArchivioPath;
}

void TSelezionaStrutturePareteForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The set-up must not run again at a later show: it would drop the ticks and go back to the
    // starting tab.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TSelezionaStrutturePareteForm::FormShow()
{
    // Shows exactly the listed tabs and hides the others, so a branch below does not depend on
    // what was visible before.
    const auto mostra = [this](std::initializer_list<int> pagine) {
        for (int i = 0; i < PageControlSTRUTTURE->count(); ++i)
            PageControlSTRUTTURE->setTabVisible(i, std::find(pagine.begin(), pagine.end(), i) != pagine.end());
    };
    // Hiding the current tab makes the bar move to another one and emit currentChanged. The flag
    // keeps those signals from opening tables while the tabs are being arranged.
    cambiando_ = true;
    // Tested before the plain main-structure case, which would otherwise take these modes and show
    // a single tab.
    if (modo.lStrutturaPrincipale && (modo.lOrizzontaliEVerticali || modo.lSelezionaStrato)) {
        mostra({kPaginaVerticali, kPaginaOrizzontali});
        setWindowTitle(QStringLiteral("Selezione della muratura o solaio di incasso"));
    } else if (modo.lStrutturaPrincipale) {
        mostra({modo.lSolaio ? kPaginaOrizzontali : kPaginaVerticali});
        setWindowTitle(modo.lSolaio ? QStringLiteral("Selezione della struttura orizzontale")
                                    : QStringLiteral("Selezione della struttura principale della parete"));
    } else {
        if (modo.lTuttiTipi)
            mostra({kPaginaVerticali, kPaginaInfissi, kPaginaOrizzontali});
        else
            mostra({kPaginaVerticali, kPaginaInfissi});
    }
    if (SceltaMultipla()) {
        // Both folders are reset, because the check box can switch between them and ticks from an
        // earlier session would not be counted in nSelezionati.
        for (const QString &cartella : {CartellaArchiviGenerali(), cArchivioPath})
            if (!cartella.isEmpty() && db::Database::folderHasTable(cartella, QStringLiteral("STRUTTUREV")))
                AzzeraSceltaStrutture(db::Database::openFolder(cartella));
        nSelezionati = 0;
        // A negative value draws no box, 1 a ticked box, and 0 an empty one.
        cxDBTreeListSTRUTTURA->setStateField(QStringLiteral("SELEZIONATO"), [](const QVariant &v) {
            return v.isValid() && v.toLongLong() < 0 ? QIcon() : ui::stateBoxIcon(v.toLongLong() == 1);
        });
    } else {
        cxDBTreeListSTRUTTURA->setImageField(QStringLiteral("TIPO"), [](const QVariant &v) {
            return v.toLongLong() > 0 ? IconaVoceArchivio() : IconaCategoriaArchivio();
        });
    }
    // the thermal bridges are not offered in any mode
    PageControlSTRUTTURE->setTabVisible(kPaginaPonti, false);
    PageControlSTRUTTURE->setCurrentIndex(modo.lSolaio ? kPaginaOrizzontali : kPaginaVerticali);
    // The layers can be selected only when the answer needs one; otherwise the grid just informs.
    GrigliaSTRATI->setSelectionMode(modo.lSelezionaStrato ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    cambiando_ = false;
    // Called directly, since the signals were ignored until now and the index may not have changed
    // at all.
    PageControlSTRUTTUREChange();
}

// Setting the index that is already current emits no signal, so in that case the page is reloaded
// by hand.
void TSelezionaStrutturePareteForm::ApriPagina(int pagina)
{
    if (PageControlSTRUTTURE->currentIndex() == pagina)
        PageControlSTRUTTUREChange();
    else
        PageControlSTRUTTURE->setCurrentIndex(pagina);
}

// Reopens tabella_ for the current tab and folder, then refreshes the OK button and the details.
// Tab changes, the check box and FormShow all lead here.
void TSelezionaStrutturePareteForm::PageControlSTRUTTUREChange()
{
    // Also stops the call that comes back from the check box when it is ticked further down.
    if (cambiando_)
        return;
    cambiando_ = true;
    ui::Hourglass attesa;
    // The source is detached before the table closes, so the tree does not go on reading rows that
    // are no longer there.
    sorgente_->setTable(nullptr);
    tabella_.close();
    // The bar reports -1 when no tab is current; that counts as the first page, so the array is
    // not read out of range.
    const int pagina = qMax(0, PageControlSTRUTTURE->currentIndex());
    const QString nome = QLatin1String(kPagineStrutture[pagina].tabella);
    // Opens the page's table in the folder shown and returns false if folder or table is missing.
    // The folder is worked out at each call, so a second call after ticking the box opens the
    // general archive.
    const auto apri = [&] {
        tabella_.close();
        const QString cartella = CartellaMostrata();
        if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, nome))
            return false;
        tabella_.setDatabase(db::Database::openFolder(cartella));
        tabella_.setTableName(nome);
        // The order set for the previous table is dropped first, because the new one may not have
        // those columns.
        tabella_.setIndexFieldNames(QString());
        tabella_.open();
        // Whether ORDINE exists is known only once the table is open, so it is closed and opened
        // again with the order. IDUNICO settles rows with the same ORDINE.
        if (tabella_.fieldIndex(QStringLiteral("ORDINE")) >= 0) {
            tabella_.close();
            tabella_.setIndexFieldNames(QStringLiteral("ORDINE;IDUNICO"));
            tabella_.open();
        }
        return true;
    };
    const bool aperta = apri();
    // The box stays ticked afterwards, so the tabs opened next also show the general archive until
    // the user clears it.
    if (!ArchivioMostrato() && (!aperta || tabella_.isEmpty())) {
        // nothing of this kind in the project: the shared archives' are shown
        cxCheckBoxSTRUTTUREFROMARCHIVIO->setChecked(true);
        apri();
    }
    // Both attempts may have failed; the table is then closed, and the tree and details come out
    // empty.
    if (tabella_.active())
        ImpostaTestoNumeroCampi(tabella_);
    sorgente_->setTable(&tabella_);
    LabelTITOLODETTAGLIO->setText(QLatin1String(kPagineStrutture[pagina].titolo));
    cambiando_ = false;
    // Both are refreshed explicitly, so the button and the pane are also reset when the table is
    // closed or empty.
    AggiornaOK();
    AggiornaDettaglio();
}

// Looks only in the table now open, so ApriPagina has to bring up the right tab first. If the code
// is not there, it returns false and the focus is not moved.
bool TSelezionaStrutturePareteForm::Scegli(const QString &codice)
{
    if (!tabella_.active() || !tabella_.locate(QStringLiteral("CODICE"), codice))
        return false;
    cxDBTreeListSTRUTTURA->focusKey(tabella_.field(QStringLiteral("IDUNICO")).asInteger());
    AggiornaOK();
    AggiornaDettaglio();
    return true;
}

// Works on the rows now in the grid, which AggiornaDettaglio fills, so the structure has to be
// focused before its layer.
bool TSelezionaStrutturePareteForm::ScegliStrato(qint64 strato)
{
    for (int r = 0; r < GrigliaSTRATI->rowCount(); ++r)
        if (GrigliaSTRATI->item(r, 0)->data(Qt::UserRole).toLongLong() == strato) {
            GrigliaSTRATI->selectRow(r);
            // ButtonOKClick reads the current row rather than the selection, so the current cell
            // is set as well.
            GrigliaSTRATI->setCurrentCell(r, 0);
            return true;
        }
    return false;
}

// Flips the tick of the current row and posts it at once, which keeps it when the tab changes and
// the table is closed. Categories, with TIPO 0 or less, cannot be ticked.
void TSelezionaStrutturePareteForm::CommutaSelezione()
{
    if (!SceltaMultipla() || !tabella_.active() || tabella_.isEmpty() || tabella_.field(QStringLiteral("TIPO")).asInteger() <= 0)
        return;
    const bool spuntata = tabella_.field(QStringLiteral("SELEZIONATO")).asInteger() == 1;
    tabella_.edit();
    tabella_.field(QStringLiteral("SELEZIONATO")).setInteger(spuntata ? 0 : 1);
    tabella_.post();
    // The counter moves together with the stored value, so AggiornaOK does not have to search the
    // tables for ticks.
    nSelezionati += spuntata ? -1 : 1;
    cxDBTreeListSTRUTTURA->viewport()->update();
    AggiornaOK();
}

void TSelezionaStrutturePareteForm::AggiornaOK()
{
    if (SceltaMultipla()) {
        // In multiple choice the focused row does not matter: ticks made on another tab are enough
        // to confirm.
        ButtonOK->setEnabled(nSelezionati > 0);
        return;
    }
    // A single choice needs a focused row that is a structure, not a category, and that has no
    // children in the tree.
    const bool voce = tabella_.active() && !tabella_.isEmpty() && tabella_.field(QStringLiteral("TIPO")).asInteger() > 0
                      && cxDBTreeListSTRUTTURA->currentIndex().isValid()
                      && cxDBTreeListSTRUTTURA->model()->rowCount(cxDBTreeListSTRUTTURA->currentIndex()) == 0;
    ButtonOK->setEnabled(voce);
}

void TSelezionaStrutturePareteForm::AggiornaDettaglio()
{
    // Everything from the previous row is cleared and hidden first; the branches below show again
    // only what the new row has.
    GrigliaSTRATI->setRowCount(0);
    ImmagineDETTAGLIO->clear();
    ImmagineDETTAGLIO->hide();
    GrigliaSTRATI->hide();
    if (!tabella_.active() || tabella_.isEmpty() || tabella_.field(QStringLiteral("TIPO")).asInteger() <= 0) {
        PageControlDETTAGLIO->setCurrentIndex(0);
        LabelTITOLODETTAGLIO->hide();
        return;
    }
    LabelTITOLODETTAGLIO->show();
    PageControlDETTAGLIO->setCurrentIndex(1);
    const int pagina = qMax(0, PageControlSTRUTTURE->currentIndex());
    QStringList righe;
    if (pagina == kPaginaVerticali || pagina == kPaginaOrizzontali) {
        righe << QStringLiteral("Trasmittanza: %1 W/m² K").arg(NumeroDettaglio(tabella_, "TRASMITTANZA", 3))
              << QStringLiteral("Spessore: %1 mm").arg(NumeroDettaglio(tabella_, "SPESSORE", 0));
        // Layers are listed for a calculated structure, and for any structure when one of its
        // layers has to be chosen.
        if (tabella_.field(QStringLiteral("STRUTTURACALCOLATA")).asBool() || modo.lSelezionaStrato) {
            const db::DatabasePtr cartella = tabella_.database();
            // STRUTTUREV has its layers in STRATISTRUTTUREV, and STRUTTUREH in STRATISTRUTTUREH,
            // in the same folder as the structure.
            const QString strati = QStringLiteral("STRATI") + tabella_.tableName();
            if (cartella->tableExists(strati)) {
                // A table name cannot be a query parameter, so it is inserted through sqlName; the
                // structure's key is bound.
                db::Query q(cartella, QStringLiteral("SELECT * FROM %1 WHERE IDUNICOSTRUTTURA = ? ORDER BY ORDINE, IDUNICO")
                                          .arg(cartella->sqlName(strati)));
                q.bind(1, tabella_.field(QStringLiteral("IDUNICO")).asInteger());
                for (db::Table &r = q.open(); !r.eof(); r.next()) {
                    const int n = GrigliaSTRATI->rowCount();
                    GrigliaSTRATI->insertRow(n);
                    auto *d = new QTableWidgetItem(DescrizioneStrato(cartella, r.field(QStringLiteral("CODICESTRATO")).asString()));
                    // The layer's key travels with its description in column 0, where ScegliStrato
                    // and ButtonOKClick read it back.
                    d->setData(Qt::UserRole, r.field(QStringLiteral("IDUNICO")).asInteger());
                    GrigliaSTRATI->setItem(n, 0, d);
                    GrigliaSTRATI->setItem(n, 1, new QTableWidgetItem(FormattaNumero(r.field(QStringLiteral("SPESSORE")).asDouble(), 0)));
                }
                // The first layer is selected in advance, which makes it the answer if the user
                // confirms without choosing another.
                if (GrigliaSTRATI->rowCount() > 0 && modo.lSelezionaStrato)
                    GrigliaSTRATI->selectRow(0);
                GrigliaSTRATI->show();
            }
        }
    } else if (pagina == kPaginaInfissi) {
        righe << QStringLiteral("Trasmittanza Uw: %1 W/m² K").arg(NumeroDettaglio(tabella_, "CONDUTTIVITATERMICA", 3));
        const bool doppio = tabella_.field(QStringLiteral("INFISSODOPPIO")).asBool();
        // For the value 3 the frame lines are left out; any other value shows them.
        const bool telaio = tabella_.field(QStringLiteral("TIPOCALCOLOTELAIO")).asInteger() != 3;
        // A double window adds the cavity and the outer glass, and the outer frame if the frame
        // lines are shown at all.
        if (doppio)
            righe << QStringLiteral("Resistenza intercapedine: %1 m² K/W").arg(NumeroDettaglio(tabella_, "RESISTENZAINTERCAPEDINEINFISSO", 3));
        righe << QStringLiteral("Trasmittanza vetro Ug: %1 W/m² K").arg(NumeroDettaglio(tabella_, "COEFTRASMITTANZAVETRO", 3));
        if (doppio)
            righe << QStringLiteral("Trasmittanza vetro esterno: %1 W/m² K").arg(NumeroDettaglio(tabella_, "COEFTRASMITTANZAVETROEXT", 3));
        if (telaio) {
            righe << QStringLiteral("Trasmittanza telaio Uf: %1 W/m² K").arg(NumeroDettaglio(tabella_, "COEFTRASMITTANZATELAIO", 3));
            if (doppio)
                righe << QStringLiteral("Trasmittanza telaio esterno: %1 W/m² K").arg(NumeroDettaglio(tabella_, "COEFTRASMITTANZATELAIOEXT", 3));
        }
    } else {
        const QByteArray disegno = tabella_.field(QStringLiteral("DISEGNO")).asBytes();
        QPixmap immagine;
        // Empty bytes, or bytes that Qt cannot read as an image, leave the picture hidden, as set
        // at the start.
        if (!disegno.isEmpty() && immagine.loadFromData(disegno)) {
            // Fitted within the label's 260 by 200 limit with the proportions kept: a picture of
            // 520 by 200 becomes 260 by 100.
            ImmagineDETTAGLIO->setPixmap(immagine.scaled(ImmagineDETTAGLIO->maximumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            ImmagineDETTAGLIO->show();
        }
        // With PTDISISTEMA set the stored description takes the place of the numeric coefficient.
        if (tabella_.field(QStringLiteral("PTDISISTEMA")).asBool())
            righe << tabella_.field(QStringLiteral("FORMULAPTDESC")).asString();
        else
            righe << QStringLiteral("Trasmittanza lineica: %1 W/mK").arg(NumeroDettaglio(tabella_, "COEFFICIENTELINEICO", 3));
    }
    LabelDETTAGLIO->setText(righe.join(u'\n'));
}

// Kind digit of the answer. Vertical is 3 in both cases; a horizontal structure is 4 for a thermal
// bridge or when lSolaio is set, and otherwise 5.
int TSelezionaStrutturePareteForm::TipoRisposta() const
{
    const int pagina = PageControlSTRUTTURE->currentIndex();
    if (modo.lPerPonteTermico)
        return pagina == kPaginaVerticali ? 3 : pagina == kPaginaOrizzontali ? 4 : 5;
    return pagina == kPaginaVerticali ? 3 : modo.lSolaio ? 4 : 5;
}

// Builds cResult in the form the mode asks for and accepts. When something is still to be chosen
// it returns without closing, and the user can go on.
void TSelezionaStrutturePareteForm::ButtonOKClick()
{
    if (SceltaMultipla()) {
        if (nSelezionati <= 0 || CartellaMostrata().isEmpty())
            return;
        // An edit still open would be missed by the collection below, which reads the ticks from
        // the folder and not from tabella_.
        if (tabella_.editing())
            tabella_.post();
        cResult = ScriviSceltaStrutture(RigheSceltaStrutture(db::Database::openFolder(CartellaMostrata()),
                                                             {modo.lTuttiTipi, modo.lZonaNonRSC}));
        accept();
        return;
    }
    // The state is worked out again because a double click arrives here too, without passing
    // through the button, and may have hit a category.
    AggiornaOK();
    if (!ButtonOK->isEnabled())
        return;  // a category, or nothing focused
    // This mode answers with the resistance alone and needs neither code nor layer. Removing the
    // dots turns "1.234,5" into "1234,5".
    if (modo.lOrizzontaliEVerticali) {
        // without grouping: the callers read it back as a number
        cResult = FormattaNumero(tabella_.field(QStringLiteral("RESISTENZA")).asDouble(), 4, 15).remove(u'.');
        accept();
        return;
    }
    SceltaStruttura s;
    // Only the thermal bridge mode records where the structure comes from: A for the general
    // archive, P for the project folder.
    if (modo.lPerPonteTermico)
        s.origine = ArchivioMostrato() ? QLatin1Char('A') : QLatin1Char('P');
    s.tipo = TipoRisposta();
    s.codice = tabella_.field(QStringLiteral("CODICE")).asString();
    s.descrizione = tabella_.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    if (modo.lSelezionaStrato) {
        const int riga = GrigliaSTRATI->currentRow();
        // A structure without listed layers has no current row, so in this mode it cannot be
        // confirmed.
        if (riga < 0)
            return;  // no layer chosen
        s.strato = GrigliaSTRATI->item(riga, 0)->data(Qt::UserRole).toLongLong();
    }
    cResult = ScriviSceltaStruttura(s);
    accept();
}

QString ApriSelezionaStruttureParete(const QString &cartella, const ModoSelezioneStruttureParete &modo, QWidget *parent)
{
    TSelezionaStrutturePareteForm form(cartella, modo, parent);
    form.cResult.clear();
    // An exception ends the dialog without reaching the caller, who gets the text set so far:
    // empty unless OK had already written an answer.
    try {
        form.exec();
    } catch (...) {
        return form.cResult;
    }
    return form.cResult;
}

// Opens the same dialog as a single choice among vertical and horizontal structures. With
// conStrato it asks for a layer, and a horizontal structure is answered as 5, since lSolaio is not
// set here; without it the answer is the resistance.
QString ApriSelezionaStrutturaIncasso(const QString &cartellaLavoro, bool conStrato, QWidget *parent)
{
    ModoSelezioneStruttureParete modo;
    modo.lStrutturaPrincipale = true;
    (conStrato ? modo.lSelezionaStrato : modo.lOrizzontaliEVerticali) = true;
    return ApriSelezionaStruttureParete(cartellaLavoro, modo, parent);
}
