/*
 * Shows the SACE record of one zone on tabs for completion and exports it. The editors made by
 * SezioneSACE are bound to the record's fields, but the three grids are not: contesto holds their
 * rows as lists, MostraGriglie copies these into the grids, LeggiGriglie copies them back and
 * SalvaGriglie also saves them through the context. The map editori_ links each field to its
 * editor, so AggiornaControlliSACE can enable editors as the record changes. Fetching, exporting
 * and closing all save the grids first, otherwise edits made there would be missed.
 */
#include "certificates/regional/ui/stampa_quadro_sace_form.h"

#include "certificates/regional/emilia_romagna/esporta_sace.h"
#include "certificates/regional/emilia_romagna/griglia_sace.h"
#include "certificates/regional/emilia_romagna/preleva_sace.h"
#include "certificates/regional/emilia_romagna/scelte_sace.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/testo_descrizione.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/popup_menu.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The column is found by this title, so it must equal the one in ColonneRaccomandazioniSACE. If
// the two differ, indexOf gives -1 and no column shows check boxes.
const QString kColonnaRistrutturazioneSACE = QStringLiteral("Ristrutturazione importante");

// Letters typed in upper case (the reachable class).
class MaiuscoleSACE : public QValidator {
public:
    using QValidator::QValidator;
    // The text is changed in place and never refused: "a1" becomes "A1" while it is typed. Whether
    // it is a valid class is not checked here.
    State validate(QString &testo, int &) const override
    {
        testo = testo.toUpper();
        return Acceptable;
    }
};

// A grid column chosen from a list of texts.
class DelegatoElencoSACE : public QStyledItemDelegate {
public:
    // A view does not take ownership of its delegates, so the parent passed here is what deletes
    // this one.
    DelegatoElencoSACE(QStringList voci, QObject *parent) : QStyledItemDelegate(parent), voci_(std::move(voci)) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *c = new QComboBox(parent);
        c->addItems(voci_);
        return c;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // The cell holds the text itself, not a position in the list, so the entry is found by its
        // text. A text that is not in the list leaves the box on its first entry.
        static_cast<QComboBox *>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }

private:
    QStringList voci_;
};

// The editors of one section of a page: a title panel above rows of labelled editors bound to
// the record, two per row; every editor is registered by its field for the enabling rules.
class SezioneSACE {
public:
    // The section keeps a reference to the caller's map, which must outlive it. The widgets and
    // the layout belong to the page, so the section can be a local that ends with the function
    // building the page.
    SezioneSACE(QVBoxLayout *pagina, const QString &titolo, ui::DataSource *origine, QHash<QString, QWidget *> &editori)
        : origine_(origine), editori_(editori)
    {
        pagina->addWidget(new TTitoloPanelVel(titolo));
        griglia_ = new QGridLayout;
        griglia_->setContentsMargins(8, 6, 8, 10);
        // Grid columns 0 and 2 hold captions, 1 and 3 the editors; only the editors share the
        // spare width.
        griglia_->setColumnStretch(1, 1);
        griglia_->setColumnStretch(3, 1);
        pagina->addLayout(griglia_);
    }

    // Names, binds, registers and places an editor. The next free place is riga_ and colonna_,
    // where colonna_ is 0 for the left half of a row and 2 for the right half whenever a call
    // begins.
    template <class Editore>
    Editore *Aggiungi(const QString &etichetta, const char *campo, Editore *e, bool rigaIntera = false)
    {
        e->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
        e->bind(origine_, QLatin1String(campo));
        // The map holds one editor per field: adding a second one for the same field would replace
        // the first, and the enabling rules would no longer reach it.
        editori_.insert(QLatin1String(campo), e);
        // A full-width editor cannot start in the right half, so a half-filled row is left as it
        // is and a new one begun.
        if (rigaIntera && colonna_ != 0)
            ACapo();
        if (!etichetta.isEmpty())
            griglia_->addWidget(new QLabel(etichetta), riga_, colonna_);
        griglia_->addWidget(e, riga_, colonna_ + 1, 1, rigaIntera ? 3 : 1);
        // Two half-width editors fill a row: after the first colonna_ goes from 0 to 2, after the
        // second from 2 to 4, which is past the last pair and starts a new row. A full-width
        // editor spans columns 1 to 3 and ends its row at once.
        if (rigaIntera || (colonna_ += 2) > 2)
            ACapo();
        return e;
    }
    ui::DbLineEdit *Testo(const QString &etichetta, const char *campo, bool rigaIntera = false)
    {
        return Aggiungi(etichetta, campo, new ui::DbLineEdit, rigaIntera);
    }
    ui::DbLineEdit *Numero(const QString &etichetta, const char *campo)
    {
        ui::DbLineEdit *e = Testo(etichetta, campo);
        e->setNumberRule({ui::captionWithoutUnit(etichetta), false});
        return e;
    }
    void Numeri(std::initializer_list<std::pair<const char *, const char *>> righe)
    {
        for (const auto &[etichetta, campo] : righe)
            Numero(QString::fromUtf8(etichetta), campo);
    }
    // The field name also selects the list of choices, so a new list needs its entry in
    // VociSceltaSACE. The box takes a full row.
    ui::DbComboBox *Elenco(const QString &etichetta, const char *campo)
    {
        auto *c = Aggiungi(etichetta, campo, new ui::DbComboBox, true);
        c->setTextItems(VociSceltaSACE(QLatin1String(campo)));
        return c;
    }
    // Each entry has a value for the field and a separate text for the screen, whereas Elenco has
    // texts alone. The box takes half a row.
    ui::DbComboBox *Codificato(const QString &etichetta, const char *campo)
    {
        auto *c = Aggiungi(etichetta, campo, new ui::DbComboBox);
        for (const auto &[valore, testo] : VociCodificateSACE(QLatin1String(campo)))
            c->addItem(valore, testo);
        return c;
    }
    // The text stands on the check box itself, so the caption cell beside it stays empty.
    ui::DbCheckBox *Spunta(const QString &testo, const char *campo)
    {
        return Aggiungi(QString(), campo, new ui::DbCheckBox(testo));
    }
    ui::DbDateEdit *Data(const QString &etichetta, const char *campo) { return Aggiungi(etichetta, campo, new ui::DbDateEdit); }
    // A list with its "Altro" text below it.
    void ElencoConAltro(const QString &etichetta, const char *campo, const char *altro)
    {
        Elenco(etichetta, campo);
        Testo(QStringLiteral("Altro (specificare)"), altro, true);
    }
    // Places a widget across all four columns on a row of its own. It is neither bound to a field
    // nor registered, which suits the grids, whose rows travel through contesto.
    void Widget(QWidget *w)
    {
        if (colonna_ != 0)
            ACapo();
        griglia_->addWidget(w, riga_, 0, 1, 4);
        ACapo();
    }

private:
    void ACapo()
    {
        ++riga_;
        colonna_ = 0;
    }

    ui::DataSource *origine_;
    QHash<QString, QWidget *> &editori_;
    QGridLayout *griglia_;
    int riga_ = 0, colonna_ = 0;
};

// Returns the scroll area, to be used as the tab, while layout receives the layout of the widget
// inside it, where the sections go. The scroll area owns that widget.
QWidget *PaginaScorrevoleSACE(const char *nome, QVBoxLayout *&layout)
{
    auto *contenuto = new QWidget;
    layout = new QVBoxLayout(contenuto);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *scorrimento = new QScrollArea;
    scorrimento->setObjectName(QLatin1String(nome));
    // The content follows the width of the window and scrolls only when it does not fit.
    scorrimento->setWidgetResizable(true);
    scorrimento->setFrameShape(QFrame::NoFrame);
    scorrimento->setWidget(contenuto);
    return scorrimento;
}

QTableWidget *NuovaGrigliaSACE(const char *nome, const QStringList &colonne)
{
    auto *g = new QTableWidget(0, int(colonne.size()));
    g->setObjectName(QLatin1String(nome));
    g->setHorizontalHeaderLabels(colonne);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    g->verticalHeader()->setVisible(false);
    // Whole rows are selected because the deletion asks for selectedRows(), which lists only rows
    // selected in all their columns.
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->setMinimumHeight(120);
    return g;
}

// Replaces the whole content of a grid. The loop runs over the grid's columns, so a row with fewer
// texts is filled up with empty cells and texts beyond the last column are not shown.
void MostraRigheSACE(QTableWidget *g, const QList<QStringList> &righe)
{
    // Going through zero rows discards the old cells and their check boxes before the new ones are
    // made.
    g->setRowCount(0);
    g->setRowCount(int(righe.size()));
    const int colonnaSpunta = int(ColonneRaccomandazioniSACE().indexOf(kColonnaRistrutturazioneSACE));
    // The recommendations grid is recognised by its number of columns alone. If another grid came
    // to have the same number, its cell at this position would turn into a check box too.
    const bool raccomandazioni = g->columnCount() == ColonneRaccomandazioniSACE().size();
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString testo = c < righe[r].size() ? righe[r][c] : QString();
            auto *cella = new QTableWidgetItem;
            if (raccomandazioni && c == colonnaSpunta) {
                // The cell can be ticked but not typed in, so no text editor opens over the check
                // box.
                cella->setFlags((cella->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
                cella->setCheckState(testo == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
                cella->setData(Qt::UserRole, testo);  // "" until the certifier ticks or unticks it
            } else {
                cella->setText(testo);
            }
            g->setItem(r, c, cella);
        }
}

// The counterpart of MostraRigheSACE: it must use the same test for the check box column, or ticks
// would be read as cell text.
QList<QStringList> LeggiRigheSACE(const QTableWidget *g)
{
    const int colonnaSpunta = int(ColonneRaccomandazioniSACE().indexOf(kColonnaRistrutturazioneSACE));
    const bool raccomandazioni = g->columnCount() == ColonneRaccomandazioniSACE().size();
    QList<QStringList> righe;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList riga;
        for (int c = 0; c < g->columnCount(); ++c) {
            const QTableWidgetItem *cella = g->item(r, c);
            // A cell without an item counts as empty text, so each row has as many entries as the
            // grid has columns and positions never shift.
            if (!cella)
                riga << QString();
            else if (raccomandazioni && c == colonnaSpunta)
                riga << (cella->checkState() == Qt::Checked ? QStringLiteral("1") : cella->data(Qt::UserRole).toString());
            else
                riga << cella->text();
        }
        righe << riga;
    }
    return righe;
}

// Appends an empty row at the end of the grid; its index.
int AppendiRigaSACE(QTableWidget *g)
{
    const int r = g->rowCount();
    g->setRowCount(r + 1);
    // Every cell gets an item, because a new table row has none and item() would return null to a
    // caller that sets a text straight away.
    for (int c = 0; c < g->columnCount(); ++c)
        g->setItem(r, c, new QTableWidgetItem);
    return r;
}

} // namespace

TStampaQuadroSACEForm::TStampaQuadroSACEForm(Pratica &pratica, qint64 zona, QWidget *parent)
    : FinestraRegionale(parent), contesto(pratica, zona)
{
    setObjectName(QStringLiteral("StampaQuadroSACEForm"));
    setWindowTitle(QStringLiteral("Esportazione dati SACE (Regione Emilia Romagna)"));
    contesto.finestra = this;
    // Created before the pages, since their sections bind every editor to it. It gets its table
    // only in FormShow.
    DataSourceQUADROSACE = new ui::DataSource(&contesto.DBISAMTableQUADROSACE, this);

    PageControlSACE = new QTabWidget;
    PageControlSACE->setObjectName(QStringLiteral("PageControlSACE"));
    // The page functions also create the grids, so the tabs must be built before the menus below
    // are attached to them.
    PageControlSACE->addTab(PaginaDatiGenerali(), QStringLiteral(" Dati generali "));
    PageControlSACE->addTab(PaginaFabbricato(), QStringLiteral("Fabbricato"));
    PageControlSACE->addTab(PaginaImpianti(), QStringLiteral("Impianti"));
    PageControlSACE->addTab(PaginaPrestazioni(), QStringLiteral("Prestazioni energetiche "));
    PageControlSACE->addTab(PaginaSoggetti(), QStringLiteral("Soggetti"));
    PageControlSACE->addTab(PaginaRaccomandazioni(), QStringLiteral("Raccomandazioni"));

    PopupMenuOPERAZIONI = new ui::PopupMenu(this);
    PopupMenuOPERAZIONI->setObjectName(QStringLiteral("PopupMenuOPERAZIONI"));
    AppendiItem = PopupMenuOPERAZIONI->addItem(QStringLiteral("Appendi"), [this] { AppendiItemClick(); },
                                               QKeySequence(Qt::CTRL | Qt::Key_Insert));
    EliminaItem = PopupMenuOPERAZIONI->addItem(QStringLiteral("Elimina"), [this] { EliminaItemClick(); },
                                               QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // One menu serves two grids on different tabs; its handlers tell them apart by the current
    // tab.
    PopupMenuOPERAZIONI->attachTo(cxGridDATICATASTALITableView1);
    PopupMenuOPERAZIONI->attachTo(cxGridRACCOMANDAZIONITableView1);
    PopupMenuPROPRIETARI = new ui::PopupMenu(this);
    PopupMenuPROPRIETARI->setObjectName(QStringLiteral("PopupMenuPROPRIETARI"));
    ItemAppendiPROPRIETARI = PopupMenuPROPRIETARI->addItem(QStringLiteral("Appendi"), [this] { ItemAppendiPROPRIETARIClick(); },
                                                           QKeySequence(Qt::CTRL | Qt::Key_Insert));
    ItemEliminaPROPRIETARI = PopupMenuPROPRIETARI->addItem(QStringLiteral("Elimina"), [this] { ItemEliminaPROPRIETARIClick(); },
                                                           QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenuPROPRIETARI->attachTo(cxGridPROPRIETARITableView1);

    ButtonPRELEVADATI = new QPushButton(QStringLiteral("Preleva dati"));
    ButtonPRELEVADATI->setObjectName(QStringLiteral("ButtonPRELEVADATI"));
    btnEsporta = new QPushButton(QStringLiteral("Esporta"));
    btnEsporta->setObjectName(QStringLiteral("btnEsporta"));
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in an editor
    // could then press one of them.
    for (QPushButton *p : {ButtonPRELEVADATI, btnEsporta, ButtonCHIUDI}) {
        p->setMinimumWidth(100);
        p->setAutoDefault(false);
    }
    connect(ButtonPRELEVADATI, &QPushButton::clicked, this, [this] { ButtonPRELEVADATIClick(); });
    connect(btnEsporta, &QPushButton::clicked, this, [this] { btnEsportaClick(); });
    connect(ButtonCHIUDI, &QPushButton::clicked, this, [this] { ButtonCHIUDIClick(); });
    auto *barra = new QHBoxLayout;
    barra->addWidget(ButtonPRELEVADATI);
    barra->addStretch();
    barra->addWidget(btnEsporta);
    barra->addWidget(ButtonCHIUDI);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControlSACE);
    layout->addLayout(barra);
    resize(900, 680);
}

TStampaQuadroSACEForm::~TStampaQuadroSACEForm()
{
    // FormClose must run here, while this class still exists: in the base destructor its
    // PrimaDellaChiusura could no longer be reached. The data source is then detached because, as
    // a child object, it is destroyed after contesto and its table.
    db::restoreOnExit([&] {
        FormClose();
        DataSourceQUADROSACE->setTable(nullptr);
    });
}

QWidget *TStampaQuadroSACEForm::PaginaDatiGenerali()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = PaginaScorrevoleSACE("TabSheetDATIGENERALI", v);
    // Kept so that the append and delete commands can tell whether this tab is the current one.
    TabSheetDATIGENERALI = pagina;
    SezioneSACE edificio(v, QStringLiteral(" Ubicazione e destinazione d'uso"), DataSourceQUADROSACE, editori_);
    ImpostaSolaLettura(edificio.Testo(QStringLiteral("Comune"), "COMUNE"), true);
    ImpostaSolaLettura(edificio.Testo(QStringLiteral("Provincia"), "PROVINCIA"), true);
    cxDBButtonEdit1 = edificio.Testo(QStringLiteral("Indirizzo"), "INDIRIZZO", true);
    ImpostaSolaLettura(cxDBButtonEdit1, true);  // edited in the text editor of its button
    cxDBButtonEdit1->addButton();
    connect(cxDBButtonEdit1, &ui::DbLineEdit::buttonClicked, this, [this] { cxDBButtonEdit1PropertiesButtonClick(); });
    edificio.Testo(QStringLiteral("Civico"), "CIVICO");
    edificio.Testo(QStringLiteral("CAP"), "CAP");
    edificio.Elenco(QStringLiteral("Destinazione d'uso"), "DESTINAZIONEUSO");
    edificio.Testo(QStringLiteral("Anno di costruzione"), "ANNOCOSTRUZIONE");
    edificio.Testo(QStringLiteral("Piano"), "PIANO");
    edificio.Testo(QStringLiteral("Interno"), "INTERNO");

    SezioneSACE attestato(v, QStringLiteral(" Attestato"), DataSourceQUADROSACE, editori_);
    attestato.Elenco(QStringLiteral("Riferito a"), "RIFTIPOATTESATO");
    attestato.Numero(QStringLiteral("Numero unità"), "NUMEROUNITA");
    attestato.Codificato(QStringLiteral("Motivazione"), "MOTIVAZIONEATTESTATO");
    attestato.Data(QStringLiteral("Data di emissione"), "DATAEMISSIONE");
    attestato.Elenco(QStringLiteral("Tipo di intervento edilizio"), "TIPOINTERVENTOEDILIZIO");
    attestato.Codificato(QStringLiteral("Titolo abilitativo"), "TITOLOABILITATIVO");
    attestato.Data(QStringLiteral("Data titolo abilitativo"), "DATATITOLOABILITATIVO");
    attestato.Testo(QStringLiteral("Numero titolo abilitativo"), "NUMTITOLOABILITATIVO");
    attestato.Elenco(QStringLiteral("Metodologia di calcolo"), "METODOLOGIACALCOLO");
    attestato.Elenco(QStringLiteral("Sottometodologia di calcolo"), "SOTTOMETODOLOGIACALCOLO");
    attestato.ElencoConAltro(QStringLiteral("Origine dei dati"), "TIPOORIGINEDATI", "ALTRAORIGINEDATI");

    SezioneSACE catasto(v, QStringLiteral(" Dati catastali e proprietari"), DataSourceQUADROSACE, editori_);
    cxGridDATICATASTALITableView1 = NuovaGrigliaSACE("cxGridDATICATASTALITableView1", ColonneDatiCatastaliSACE());
    catasto.Widget(cxGridDATICATASTALITableView1);
    cxGridPROPRIETARITableView1 = NuovaGrigliaSACE("cxGridPROPRIETARITableView1", ColonneProprietariSACE());
    // Column 0 accepts only the listed owner types; the other columns keep the plain text editor.
    cxGridPROPRIETARITableView1->setItemDelegateForColumn(0, new DelegatoElencoSACE(TipiProprietarioSACE(), this));
    catasto.Widget(cxGridPROPRIETARITableView1);
    catasto.Spunta(QStringLiteral("E'  stato eseguito sopralluogo/rilievo"), "SOPRALLUOGO");
    catasto.Data(QStringLiteral("Data sopralluogo"), "DATA_SOPRALLUOGO");
    v->addStretch();
    return pagina;
}

QWidget *TStampaQuadroSACEForm::PaginaFabbricato()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = PaginaScorrevoleSACE("TabSheetFABBRICATO", v);
    SezioneSACE dati(v, QStringLiteral(" Dati del fabbricato"), DataSourceQUADROSACE, editori_);
    // The order fixes the layout, two per row: the useful area stands beside the gross volume, and
    // so on. Moving one entry shifts all those after it.
    dati.Numeri({{"Superficie utile riscaldata (m²)", "SUPERFICIEUTILE"}, {"Volume lordo riscaldato (m³)", "VOLUMELORDO"},
                 {"Superficie disperdente (m²)", "SUPERFICIEDISPERDENTE"}, {"Rapporto S/V", "RAPPORTOSV"},
                 {"Superficie utile raffrescata (m²)", "SUPERFICIEUTILERFC"}, {"Volume lordo raffrescato (m³)", "VOLUMELORDORFC"},
                 {"EPH,nd (kWh/m²)", "EPI"}, {"EPH,nd limite (kWh/m²)", "EPHNDLIM"},
                 {"Asol,est/Asup,utile", "ASOLASUP"}, {"YIE (W/m²K)", "YIE"}});
    dati.Codificato(QStringLiteral("Tipologia edilizia"), "TIPOLOGIAEDILIZIA");
    dati.ElencoConAltro(QStringLiteral("Caratteristiche edilizie"), "CARATTERISTICHEEDILIZIE", "ALTRACARATTERISTICHEEDILIZIE");

    // The four groups have the same editors and differ only in title and field names. A further
    // group needs one more line here, not a new block of code.
    const struct {
        const char *titolo, *tipo, *altro, *u, *uMedia;
    } gruppi[] = {
        {" Chiusure verticali opache", "TIPOOPACHE_VERT", "ALTRATIPOOPACHE_VERT", "U_OPACHE_VERT", "U_MEDIA_OPACHE_VERT"},
        {" Chiusure di copertura opache", "TIPOOPACHE_COPER", "ALTRATIPOOPACHE_COPER", "U_OPACHE_COPER", "U_MEDIA_OPACHE_COPER"},
        {" Chiusure di basamento", "TIPOBASAMENTO", "ALTRATIPOBASAMENTO", "U_BASAMENTO", "U_MEDIA_BASAMENTO"},
        {" Chiusure trasparenti", "TIPOVETRI", "ALTRATIPOVETRI", "U_VETRI", "U_MEDIA_VETRI"},
    };
    for (const auto &g : gruppi) {
        SezioneSACE s(v, QString::fromUtf8(g.titolo), DataSourceQUADROSACE, editori_);
        s.ElencoConAltro(QStringLiteral("Tipologia"), g.tipo, g.altro);
        s.Numero(QStringLiteral("Trasmittanza (W/m²K)"), g.u);
        s.Numero(QStringLiteral("Trasmittanza media (W/m²K)"), g.uMedia);
    }
    v->addStretch();
    return pagina;
}

// This tab is itself a set of tabs: the inner tab widget is returned as the page, although its
// object name is that of a sheet.
QWidget *TStampaQuadroSACEForm::PaginaImpianti()
{
    PageControlIMPIANTI = new QTabWidget;
    PageControlIMPIANTI->setObjectName(QStringLiteral("TabSheetIMPIANTI"));

    QVBoxLayout *v = nullptr;
    QWidget *climatizzazione = PaginaScorrevoleSACE("TabSheetRSCRFCACS", v);
    SezioneSACE rsc(v, QStringLiteral(" Climatizzazione invernale"), DataSourceQUADROSACE, editori_);
    rsc.Spunta(QStringLiteral("Impianto presente"), "IMPIANTORSC")->setEnabled(false);  // always present
    rsc.Numero(QStringLiteral("Anno di installazione"), "RISCALDAMENTOANNO");
    rsc.Testo(QStringLiteral("Codice catasto impianti CITER"), "RSC_CATASTOIMPIANTI");
    rsc.Numero(QStringLiteral("Potenza nominale (kW)"), "POTENZA_RISCALDAMENTO");
    rsc.Numero(QStringLiteral("Rendimento medio stagionale"), "RSCETAG");
    rsc.ElencoConAltro(QStringLiteral("Sistema di generazione"), "SIS_GENERAZIONE", "ALTRASIS_GENERAZIONE");
    rsc.ElencoConAltro(QStringLiteral("Sistema di distribuzione"), "SIS_DISTRIBUZIONE", "ALTRASIS_DISTRIBUZIONE");
    rsc.ElencoConAltro(QStringLiteral("Sistema di emissione"), "SIS_EMISSIONE", "ALTRASIS_EMISSIONE");
    rsc.ElencoConAltro(QStringLiteral("Sistema di regolazione"), "SIS_REGOLAZIONE", "ALTRASIS_REGOLAZIONE");

    SezioneSACE acs(v, QStringLiteral(" Produzione di acqua calda sanitaria"), DataSourceQUADROSACE, editori_);
    acs.Spunta(QStringLiteral("Impianto presente"), "IMPIANTOACS");
    acs.Elenco(QStringLiteral("Tipo di impianto"), "TIPOIMPIANTO_ACS");
    acs.Numero(QStringLiteral("Anno di installazione"), "ACSANNO");
    acs.Testo(QStringLiteral("Codice catasto impianti CITER"), "ACS_CATASTOIMPIANTI");
    acs.Numero(QStringLiteral("Potenza nominale (kW)"), "POTENZA_RISCALDAMENTO_ACS");
    acs.Numero(QStringLiteral("Rendimento medio stagionale"), "ACSETAG");
    acs.ElencoConAltro(QStringLiteral("Sistema di generazione"), "SIS_GENERAZIONE_ACS", "ALTRASIS_GENERAZIONE_ACS");

    SezioneSACE rfc(v, QStringLiteral(" Climatizzazione estiva"), DataSourceQUADROSACE, editori_);
    rfc.Spunta(QStringLiteral("Impianto presente"), "IMPIANTORFC");
    rfc.Numero(QStringLiteral("Anno di installazione"), "RAFFRESCAMENTOANNO");
    rfc.Testo(QStringLiteral("Codice catasto impianti CITER"), "RFC_CATASTOIMPIANTI");
    rfc.Numero(QStringLiteral("Potenza nominale (kW)"), "POTENZA_RFC");
    rfc.Numero(QStringLiteral("Rendimento medio stagionale"), "RFCETAG");
    rfc.ElencoConAltro(QStringLiteral("Sistema di generazione"), "SIS_GENERAZIONE_RFC", "ALTRASIS_GENERAZIONE_RFC");
    rfc.ElencoConAltro(QStringLiteral("Sistema di distribuzione"), "SIS_DISTRIBUZIONE_RFC", "ALTRASIS_DISTRIBUZIONE_RFC");
    rfc.ElencoConAltro(QStringLiteral("Sistema di emissione"), "SIS_EMISSIONE_RFC", "ALTRASIS_EMISSIONE_RFC");
    rfc.ElencoConAltro(QStringLiteral("Sistema di regolazione"), "SIS_REGOLAZIONE_RFC", "ALTRASIS_REGOLAZIONE_RFC");
    // These two editors are built and then hidden, so they stay bound and registered: value()
    // finds them here and the enabling rules still can.
    for (const char *nascosto : {"SIS_DISTRIBUZIONE_RFC", "ALTRASIS_DISTRIBUZIONE_RFC"})
        editori_.value(QLatin1String(nascosto))->setVisible(false);
    v->addStretch();
    PageControlIMPIANTI->addTab(climatizzazione, QStringLiteral("RISCALDAMENTO, RAFFRESCAMENTO, ACS"));

    // The layout pointer is set anew, so the sections from here on go to the second inner tab.
    QWidget *altri = PaginaScorrevoleSACE("TabSheetVENILLTRA", v);
    // A null potenza or etag means that the service has no such field, and the loop below chooses
    // its rows by that.
    const struct {
        const char *titolo, *incluso, *anno, *catasto, *potenza, *etag;
    } servizi[] = {
        {" Ventilazione meccanica", "VENTILAZIONEINCLUSO", "VENTILAZIONEANNO", "VEN_CATASTOIMPIANTI", "POTENZA_VEN", "VENETAG"},
        {" Solare termico", "SOLARETERMICOINCLUSO", "SOLARETERMICOANNO", "SOL_CATASTOIMPIANTI", nullptr, nullptr},
        {" Trasporto di persone o cose", "TRASPORTOINCLUSO", "TRASPORTOANNO", "TRA_CATASTOIMPIANTI", "POTENZA_TRA", "TRAETAG"},
        {" Fotovoltaico", "FOTOVOLTAICOINCLUSO", "FOTOVOLTAICOANNO", "FV_CATASTOIMPIANTI", "POTENZA_FV", nullptr},
        {" Illuminazione", "ILLUMINAZIONEINCLUSO", "ILLUMINAZIONEANNO", "ILL_CATASTOIMPIANTI", "POTENZA_ILL", "ILLETAG"},
    };
    for (const auto &s : servizi) {
        SezioneSACE sezione(v, QString::fromUtf8(s.titolo), DataSourceQUADROSACE, editori_);
        sezione.Spunta(QStringLiteral("Impianto presente"), s.incluso);
        sezione.Numero(QStringLiteral("Anno di installazione"), s.anno);
        sezione.Testo(QStringLiteral("Codice catasto impianti CITER"), s.catasto);
        // Solar thermal has no power field and shows the collector area instead, bound to a fixed
        // field name, so potenza may be null for that service alone. It also has no efficiency
        // row; photovoltaics has a power row but no efficiency.
        if (s.potenza)
            sezione.Numero(QStringLiteral("Potenza (kW)"), s.potenza);
        else
            sezione.Numero(QStringLiteral("Superficie dei collettori (m²)"), "SOLARETERMICO_SUP");
        if (s.etag)
            sezione.Numero(QStringLiteral("Rendimento medio stagionale"), s.etag);
    }
    v->addStretch();
    PageControlIMPIANTI->addTab(altri, QStringLiteral("VENTILAZIONE MECCANICA, ILLUMINAZIONE, TRASPORTO"));
    return PageControlIMPIANTI;
}

QWidget *TStampaQuadroSACEForm::PaginaPrestazioni()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = PaginaScorrevoleSACE("TabSheetPRESTAZIONI", v);
    SezioneSACE indici(v, QStringLiteral(" Prestazione energetica globale"), DataSourceQUADROSACE, editori_);
    indici.Numeri({{"EPgl,ren (kWh/m²)", "EPGLREN"}, {"EPgl,nren (kWh/m²)", "EPGLNREN"},
                   {"EPgl,nren edificio di riferimento (kWh/m²)", "EPGLEDRIF"},
                   {"EPgl,nren per i nuovi edifici (kWh/m²)", "RIFERIMENTINEWEPGLNREN"}});
    // The class is shown but cannot be typed.
    ImpostaSolaLettura(indici.Testo(QStringLiteral("Classe energetica"), "CLASSE"), true);
    indici.Spunta(QStringLiteral("Edificio a energia quasi zero"), "ENERGIAQUASIZERO");
    SezioneSACE note(v, QStringLiteral(" Informazioni sul miglioramento della prestazione energetica"), DataSourceQUADROSACE,
                     editori_);
    // Without a caption the memo still starts in column 1, in line with the editors above, and
    // spans to column 3.
    note.Aggiungi(QString(), "NOTE", new ui::DbMemo, true)->setMinimumHeight(160);
    v->addStretch();
    return pagina;
}

QWidget *TStampaQuadroSACEForm::PaginaSoggetti()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = PaginaScorrevoleSACE("TabSheetSOGGETTI", v);
    // Kept because AggiornaControlliSACE shows or hides this tab according to the record.
    TabSheetSOGGETTI = pagina;
    SezioneSACE costruttore(v, QStringLiteral(" Costruttore"), DataSourceQUADROSACE, editori_);
    costruttore.Testo(QStringLiteral("Impresa costruttrice"), "COSTRUTTORE", true);
    const struct {
        const char *titolo, *prefisso;
        bool azienda;
    } soggetti[] = {
        {" Progettista architettonico", "PROGARCH_", true},
        {" Progettista impianti elettrici", "PROGELE_", true},
        {" Progettista impianti meccanici", "PROGMECC_", true},
        {" Direttore dei lavori", "DIRLAV_", false},
    };
    for (const auto &s : soggetti) {
        SezioneSACE sezione(v, QString::fromUtf8(s.titolo), DataSourceQUADROSACE, editori_);
        // Field names are made of prefix and ending: "PROGARCH_" and "TITOLO" give
        // PROGARCH_TITOLO. Each joined name lives only until its call ends, so the called
        // functions must copy the text and not keep the pointer.
        const QByteArray p(s.prefisso);
        sezione.Codificato(QStringLiteral("Titolo"), QByteArray(p + "TITOLO").constData());
        sezione.Testo(QStringLiteral("Cognome"), QByteArray(p + "COGNOME").constData());
        sezione.Testo(QStringLiteral("Nome"), QByteArray(p + "NOME").constData());
        // The works director has no company field, so that section ends with the name.
        if (s.azienda)
            sezione.Testo(QStringLiteral("Azienda"), QByteArray(p + "AZIENDA").constData());
    }
    v->addStretch();
    return pagina;
}

QWidget *TStampaQuadroSACEForm::PaginaRaccomandazioni()
{
    QVBoxLayout *v = nullptr;
    QWidget *pagina = PaginaScorrevoleSACE("TabSheetRACCOMANDAZIONI", v);
    TabSheetRACCOMANDAZIONI = pagina;
    SezioneSACE interventi(v, QStringLiteral(" Interventi raccomandati"), DataSourceQUADROSACE, editori_);
    cxGridRACCOMANDAZIONITableView1 = NuovaGrigliaSACE("cxGridRACCOMANDAZIONITableView1", ColonneRaccomandazioniSACE());
    cxGridRACCOMANDAZIONITableView1->setItemDelegateForColumn(0, new DelegatoElencoSACE(CategorieRaccomandazioneSACE(), this));
    // The last column is chosen from the list of classes. Its position comes from the number of
    // titles, so it stays right if columns are added before it.
    cxGridRACCOMANDAZIONITableView1->setItemDelegateForColumn(
        int(ColonneRaccomandazioniSACE().size()) - 1, new DelegatoElencoSACE(ClassiRaccomandazioneSACE(), this));
    cxGridRACCOMANDAZIONITableView1->setMinimumHeight(260);
    // the description takes what the other columns leave
    QHeaderView *intestazione = cxGridRACCOMANDAZIONITableView1->horizontalHeader();
    // This replaces the stretching set by NuovaGrigliaSACE for all columns, so it must come before
    // the line for column 1, which it would otherwise undo.
    intestazione->setSectionResizeMode(QHeaderView::ResizeToContents);
    intestazione->setSectionResizeMode(1, QHeaderView::Stretch);
    interventi.Widget(cxGridRACCOMANDAZIONITableView1);
    SezioneSACE totali(v, QStringLiteral(" Raccomandazioni totali"), DataSourceQUADROSACE, editori_);
    totali.Numero(QStringLiteral("EPgl,nren raggiungibile (kWh/m²)"), "EPGLNRENRAGG");
    // The validator puts the class in upper case as it is typed; the window owns it.
    totali.Testo(QStringLiteral("Classe energetica raggiungibile"), "CLASSERAGG")->setValidator(new MaiuscoleSACE(this));
    v->addStretch();
    return pagina;
}

bool TStampaQuadroSACEForm::PaginaSoggettiVisibile() const
{
    // The tab is looked up by its page, not by a fixed number. A hidden tab keeps its index, so
    // the lookup works in both states.
    return PageControlSACE->isTabVisible(PageControlSACE->indexOf(TabSheetSOGGETTI));
}

void TStampaQuadroSACEForm::FormShow()
{
    // Declared outside the block so that the warnings appear after the hourglass is gone.
    QStringList avvisi;
    {
        ui::Hourglass clessidra;
        // Marked as open before the record is prepared: if a later step fails, the closing still
        // runs and closes what was opened.
        SegnaAperta();
        AttaccaGestoriEditor(this);
        RotellaGriglia(cxGridDATICATASTALITableView1);
        RotellaGriglia(cxGridRACCOMANDAZIONITableView1);
        // The record is made ready before the change handlers and the data source are attached, so
        // the editors see it only when complete.
        avvisi = PreparaQuadroSACE(contesto);
        db::Table &q = contesto.DBISAMTableQUADROSACE;
        ImpostaTestoNumeroCampi(q);
        // A change in any field the enabling rules depend on recomputes all of them. The handlers
        // hold a pointer to this window, which is why PrimaDellaChiusura removes them for the same
        // list of fields.
        for (const QString &campo : CampiAbilitazioniSACE())
            q.setOnChange(campo, [this](db::Field) { AggiornaControlliSACE(); });
        DataSourceQUADROSACE->setTable(&q);
        // Setting the handlers does not run them, so the first state is computed by hand.
        AggiornaControlliSACE();
        MostraGriglie();
        PageControlSACE->setCurrentIndex(0);
        PageControlIMPIANTI->setCurrentIndex(0);
    }
    MostraAvvisi(avvisi);
}

void TStampaQuadroSACEForm::AggiornaControlliSACE()
{
    const AbilitazioniSACE a = CalcolaAbilitazioniSACE(contesto.DBISAMTableQUADROSACE);
    // The rules may name a field that has no editor in this window; value() then gives null and
    // the field is skipped.
    for (auto it = a.abilitati.constBegin(); it != a.abilitati.constEnd(); ++it)
        if (QWidget *e = editori_.value(it.key()))
            e->setEnabled(it.value());
    PageControlSACE->setTabVisible(PageControlSACE->indexOf(TabSheetSOGGETTI), a.paginaSoggetti);
}

// The grids are not bound to the record, so this must be called whenever the lists in contesto
// have been refilled.
void TStampaQuadroSACEForm::MostraGriglie()
{
    MostraRigheSACE(cxGridDATICATASTALITableView1, contesto.righeDatiCatastali);
    MostraRigheSACE(cxGridPROPRIETARITableView1, contesto.righeProprietari);
    MostraRigheSACE(cxGridRACCOMANDAZIONITableView1, contesto.righeRaccomandazioni);
}

// Replaces the three lists in contesto with what the grids show, in grid order. Rows appended or
// deleted on screen exist only in the grids until then.
void TStampaQuadroSACEForm::LeggiGriglie()
{
    // a cell being edited gives its text when its editor loses the focus
    for (QTableWidget *g : {cxGridDATICATASTALITableView1, cxGridPROPRIETARITableView1, cxGridRACCOMANDAZIONITableView1})
        if (QWidget *fuoco = QApplication::focusWidget(); fuoco && fuoco != g && g->isAncestorOf(fuoco))
            g->setFocus();
    contesto.righeDatiCatastali = LeggiRigheSACE(cxGridDATICATASTALITableView1);
    contesto.righeProprietari = LeggiRigheSACE(cxGridPROPRIETARITableView1);
    contesto.righeRaccomandazioni = LeggiRigheSACE(cxGridRACCOMANDAZIONITableView1);
}

void TStampaQuadroSACEForm::SalvaGriglie()
{
    // The lists must be brought up to date first, since the saving below takes its rows from
    // contesto and not from the grids.
    LeggiGriglie();
    for (const char *campo : {"DATICATASTALI", "RACCOMANDAZIONI", "PROPRIETA"})
        SalvaGrigliaSACE(contesto, QLatin1String(campo));
}

void TStampaQuadroSACEForm::MostraAvvisi(const QStringList &avvisi)
{
    // One message after another, in the order received; with no warnings nothing is shown.
    for (const QString &a : avvisi)
        MostraMessaggio(a);
}

void TStampaQuadroSACEForm::PrimaDellaChiusura()
{
    // FormClose calls this before it closes the tables, so the grids can still be saved. The
    // handlers go afterwards, so that the closing cannot call back into a window that may be in
    // its destructor.
    SalvaGriglie();
    db::Table &q = contesto.DBISAMTableQUADROSACE;
    for (const QString &campo : CampiAbilitazioniSACE())
        q.clearOnChange(campo);
}

void TStampaQuadroSACEForm::ButtonCHIUDIClick() { reject(); }

void TStampaQuadroSACEForm::ButtonPRELEVADATIClick()
{
    // Clicking a button need not make an editor write its value, so the pending text is sent to
    // the record explicitly.
    ui::commitFocusedControl();
    if (ChiediConfermaSiNo(QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"),
                           QStringLiteral("NO"))) {
        // The warnings outlive the inner block, as in FormShow, and are shown once the hourglass
        // is gone.
        QStringList avvisi;
        {
            ui::Hourglass clessidra;
            SalvaGriglie();  // the fetch reads the grids from the record
            avvisi = PrelevaDatiSACE(contesto, true);
            // The fetch works on contesto, so the grids, which are not bound, are filled again by
            // hand and the enabling is recomputed.
            MostraGriglie();
            AggiornaControlliSACE();
        }
        MostraAvvisi(avvisi);
    }
    PageControlSACE->setFocus();
}

void TStampaQuadroSACEForm::btnEsportaClick()
{
    // The order matters: first the value still being typed, then the grids, and last the post, so
    // that the export finds a complete record.
    ui::commitFocusedControl();
    SalvaGriglie();
    PostaSeInModifica(contesto.DBISAMTableQUADROSACE);
    // The window closes only if the export reports success; otherwise it stays open with the data
    // in place. Closing through accept() also runs FormClose.
    if (EseguiEsportaSACE(contesto))
        accept();
}

void TStampaQuadroSACEForm::cxDBButtonEdit1PropertiesButtonClick()
{
    db::Table &q = contesto.DBISAMTableQUADROSACE;
    QString testo = ModificaTestoDescrizione(QStringLiteral("Ubicazione dell'edificio"),
                                             q.field(QStringLiteral("INDIRIZZO")).asString(), true, kSenzaArchivio);
    // Line ends at the end of the text are removed one at a time, while those inside it stay. For
    // "Via\r\n\n" the first pass cuts one character and leaves "Via\r\n", the second cuts two and
    // leaves "Via".
    while (testo.endsWith(QLatin1String("\r\n")) || testo.endsWith(QLatin1Char('\n')))
        testo.chop(testo.endsWith(QLatin1String("\r\n")) ? 2 : 1);
    // The record may already be in edit state from another editor; editing is started only if it
    // is not.
    if (!q.editing())
        q.edit();
    q.field(QStringLiteral("INDIRIZZO")).setString(testo);
    q.post();
}

void TStampaQuadroSACEForm::AppendiItemClick()
{
    // The menu does not say which grid it was opened on. Only two tabs have a grid with this menu,
    // so any tab other than the general data means the recommendations.
    QTableWidget *g = PageControlSACE->currentWidget() == TabSheetDATIGENERALI ? cxGridDATICATASTALITableView1
                                                                                : cxGridRACCOMANDAZIONITableView1;
    AppendiRigaSACE(g);
    // AppendiRigaSACE makes plain cells. Reading the grid and showing it again rebuilds them, and
    // the empty text of the new row gives an unticked check box.
    if (g == cxGridRACCOMANDAZIONITableView1)
        MostraRigheSACE(g, LeggiRigheSACE(g));  // the new row's check box too
}

void TStampaQuadroSACEForm::ItemAppendiPROPRIETARIClick()
{
    const int r = AppendiRigaSACE(cxGridPROPRIETARITableView1);
    // The row starts with a type and a placeholder name, so it is not blank in the list. Both
    // cells exist because AppendiRigaSACE gives every column an item.
    cxGridPROPRIETARITableView1->item(r, 0)->setText(QStringLiteral("PF"));
    cxGridPROPRIETARITableView1->item(r, 1)->setText(QStringLiteral("Nuovo proprietario"));
}

void TStampaQuadroSACEForm::EliminaItemClick()
{
    EliminaRigheSelezionate(PageControlSACE->currentWidget() == TabSheetDATIGENERALI ? cxGridDATICATASTALITableView1
                                                                                      : cxGridRACCOMANDAZIONITableView1,
                            QStringLiteral("Eliminare l'elemento selezionato?"));
}

void TStampaQuadroSACEForm::ItemEliminaPROPRIETARIClick()
{
    EliminaRigheSelezionate(cxGridPROPRIETARITableView1, QStringLiteral("Eliminare il proprietario selezionato?"));
}

// Removes the selected rows from the grid after a confirmation. Only the grid changes here; the
// record follows at the next SalvaGriglie, which the closing also runs.
void TStampaQuadroSACEForm::EliminaRigheSelezionate(QTableWidget *griglia, const QString &domanda)
{
    if (!ChiediConfermaOkAnnulla(domanda, QStringLiteral("CANCEL")))
        return;
    QList<int> righe;
    for (const QModelIndex &i : griglia->selectionModel()->selectedRows())
        righe << i.row();
    // Rows go from the last to the first, because removing one moves up all those below it. With
    // rows 1 and 3 selected, removing 1 first would turn 3 into 2, and the second removal would
    // hit the former row 4.
    std::sort(righe.begin(), righe.end(), std::greater<int>());
    for (const int r : righe)
        griglia->removeRow(r);
}

void ApriStampaQuadroSACE(Pratica &pratica, qint64 zona, QWidget *parent)
{
    // A local window: exec() returns when it is closed, and the destructor then finds the closing
    // already done.
    TStampaQuadroSACEForm f(pratica, zona, parent);
    f.exec();
}
