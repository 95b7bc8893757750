/*
 * Shows a drawing's measures in a modal window: a list of groups, the measures of the chosen
 * group, and the fields and openings of the current one. Three table cursors feed the grids and
 * editors through data sources, and cursor movements come back as recordChanged signals that
 * refilter the list or switch the detail page. Tables are opened at the first showing, not in the
 * constructor, and FormClose posts what is pending before it closes them. The flags ricostruzione_
 * and chiusa_ silence the signal handlers while the group list is rebuilt and after closing.
 */
#include "cad/building/ui/finestra_misure.h"

#include "cad/base/messaggi.h"
#include "cad/building/elenco_misure.h"
#include "cad/building/ui/pannelli_misura.h"
#include "cad/properties/ui/modale.h"

#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/popup_menu.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace cad {

// Empty until something is assigned at start-up; DimForiEsterniClick tests it before the call,
// because calling an empty std::function throws.
std::function<void(const QString &, int, qint64, const LuogoMisure &)> ApriDimensioniForiMisura;

namespace {

// The editors of one page: caption and field, in the order the page shows them.
struct EditorPaginaMisure {
    // campo is the name of a column of the measures table; creaPagina binds the editor to it and
    // also appends it to the page name to form the object name, such as "VanoSUPNETTA".
    const char *etichetta, *campo;
};
struct PaginaMisure {
    // nome becomes the object name of the page and the prefix of its editors' names, while badge
    // is the text shown beside "Tipologia".
    const char *nome, *badge;
    std::vector<EditorPaginaMisure> editor;  // after " Gruppo:" and " Nome Misura: "
};

const std::array<PaginaMisure, 5> &PagineMisure()
{
    // The position in this array is the page index that creaPagina receives and that
    // MostraPaginaTipologia selects, so reordering the rows changes which page a kind gets. The
    // pages share the columns of one table under different captions: PERIMETRO reads "Perimetro"
    // for a Vano and "Sviluppo" for Pareti and Muri.
    static const std::array<PaginaMisure, 5> p{{
        {"Vano", "Vani",
         {{" Altezza: ", "ALTEZZAPARETI"}, {" Superficie Netta: ", "SUPNETTA"}, {" Perimetro: ", "PERIMETRO"},
          {" Superficie pareti: ", "SUPPARETI"}}},
        {"Struttura", "Strutture",
         {{" Superficie Netta: ", "SUPNETTA"}, {" Altezza/Spessore:", "ALTEZZAPARETI"}, {" Volume:", "VOLUMESTRUTTURA"}}},
        {"Prospetti", "Prospetti", {{" Superficie Netta: ", "SUPNETTA"}}},
        {"Pareti", "Pareti",
         {{" Altezza: ", "ALTEZZAPARETI"}, {" Sviluppo:", "PERIMETRO"}, {" Superficie: ", "SUPPARETI"}}},
        {"Muri", "Muri",
         {{" Spessore: ", "SPESSOREMURI"}, {" Altezza: ", "ALTEZZAPARETI"}, {" Sviluppo: ", "PERIMETRO"},
          {" Volume: ", "VOLUMESTRUTTURA"}}},
    }};
    return p;
}

TLabelPanelVel *CellaMisure(QWidget *parent, const char *testo)
{
    // The parent given here owns the label, so callers may drop the returned pointer unless they
    // need to change the text later, as creaPagina does for the formula caption.
    auto *l = new TLabelPanelVel(parent);
    l->setText(AssegnaTesto(QString::fromUtf8(testo)));
    return l;
}

// The next (or previous) control of the tab order that takes the focus: labels are skipped.
void SpostaFuocoMisure(QWidget *da, bool avanti)
{
    // The focus chain is circular, so the walk stops when it comes back to the starting widget; if
    // no other control can take the focus, it stays where it was. Controls on hidden pages fail
    // the isVisible test and are passed over.
    for (QWidget *w = avanti ? da->nextInFocusChain() : da->previousInFocusChain(); w && w != da;
         w = avanti ? w->nextInFocusChain() : w->previousInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
            w->setFocus(avanti ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
}

ui::Column ColonnaMisure(const char *campo, const char *titolo, int larghezza)
{
    ui::Column c;
    c.field = QLatin1String(campo);
    c.caption = AssegnaTesto(QString::fromUtf8(titolo));
    c.width = larghezza;
    // The grids only display; values are changed in the bound editors of the detail page.
    c.editable = false;
    return c;
}

}  // namespace

TMisurazioniForm::TMisurazioniForm(const LuogoMisure &luogo, QWidget *parent) : QDialog(parent), luogo_(luogo)
{
    setObjectName(QStringLiteral("MisurazioniForm"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Misurazioni")));
    // The sources come before any widget, because the grids and the editors made by creaPagina are
    // attached to them. The tables behind them are still closed at this point and are opened by
    // FormShow.
    sorgenteMisure_ = new ui::DataSource(&DBISAMTableMISURE, this);
    sorgenteGruppi_ = new ui::DataSource(&DBISAMTableGRUPPI, this);
    sorgenteFori_ = new ui::DataSource(&DBISAMTableFORI, this);

    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(CellaMisure(this, " Visualizza:"));
    auto *divisore = new QSplitter(Qt::Horizontal, this);
    colonna->addWidget(divisore, 1);

    auto *sinistra = new QWidget(divisore);
    auto *vs = new QVBoxLayout(sinistra);
    vs->setContentsMargins(0, 0, 0, 0);
    vs->addWidget(CellaMisure(sinistra, " Gruppi"));
    GrigliaGruppi = new ui::DbGrid(sinistra);
    GrigliaGruppi->setObjectName(QStringLiteral("GrigliaGruppi"));
    ui::Column g = ColonnaMisure("GRUPPO", "Gruppo", 150);
    // Only the displayed text is replaced. The GRUPPO field of that row stays empty, and it is the
    // empty string that reaches MostraGruppo to select the measures without a group.
    g.text = [](const QVariant &v, int) {
        return v.toString().isEmpty() ? AssegnaTesto(QStringLiteral("(senza gruppo)")) : v.toString();
    };
    GrigliaGruppi->addColumn(g);
    GrigliaGruppi->setSource(sorgenteGruppi_);
    vs->addWidget(GrigliaGruppi);

    auto *destra = new QWidget(divisore);
    auto *vd = new QVBoxLayout(destra);
    vd->setContentsMargins(0, 0, 0, 0);
    vd->addWidget(CellaMisure(destra, " Elenco misure"));
    GrigliaMisure = new ui::DbGrid(destra);
    GrigliaMisure->setObjectName(QStringLiteral("GrigliaMisure"));
    GrigliaMisure->addColumn(ColonnaMisure("TIPOLOGIA", "Tipologia", 80));
    GrigliaMisure->addColumn(ColonnaMisure("GRUPPO", "Gruppo", 90));
    GrigliaMisure->addColumn(ColonnaMisure("DESCRIZIONE", "Nome Misura", 130));
    GrigliaMisure->addColumn(ColonnaMisure("SUPNETTA", "Sup. netta", 80));
    GrigliaMisure->addColumn(ColonnaMisure("PERIMETRO", "Perimetro", 80));
    GrigliaMisure->addColumn(ColonnaMisure("NUMFORI", "Fori", 40));
    GrigliaMisure->setEmptyText(AssegnaTesto(QStringLiteral("Nessuna misura")));
    GrigliaMisure->setSource(sorgenteMisure_);
    vd->addWidget(GrigliaMisure, 2);
    // The list of measures carries the deletion of the current one on its menu.
    auto *menu = new ui::PopupMenu(this);
    menu->addItem(AssegnaTesto(QStringLiteral("Elimina")), [this] { btnEliminaClick(); },
                  QKeySequence(Qt::CTRL | Qt::Key_Delete));
    menu->attachTo(GrigliaMisure);

    auto *record = new QWidget(destra);
    record->setObjectName(QStringLiteral("Proprietà del record"));
    auto *vr = new QVBoxLayout(record);
    vr->setContentsMargins(0, 0, 0, 0);
    vr->addWidget(CellaMisure(record, " Dettaglio misura"));
    PageControl = new QStackedWidget(record);
    // Each page is stored in Pagine under the index it gets in the stack, so that one number
    // addresses both, as well as the per-page arrays filled by creaPagina.
    for (int k = 0; k < 5; ++k)
        PageControl->addWidget(Pagine[std::size_t(k)] = creaPagina(k));
    vr->addWidget(PageControl);
    vr->addWidget(CellaMisure(record, " Fori della misura"));
    GrigliaFori = new ui::DbGrid(record);
    GrigliaFori->setObjectName(QStringLiteral("GrigliaFori"));
    GrigliaFori->addColumn(ColonnaMisure("DESCRIZIONE", "Descrizione", 120));
    GrigliaFori->addColumn(ColonnaMisure("LETTERA", "Lato", 40));
    GrigliaFori->addColumn(ColonnaMisure("LARGHEZZA", "Larghezza", 80));
    GrigliaFori->addColumn(ColonnaMisure("ALTEZZA", "Altezza", 80));
    GrigliaFori->addColumn(ColonnaMisure("SPESSORE", "Spessore", 80));
    GrigliaFori->setEmptyText(AssegnaTesto(QStringLiteral("Nessun foro")));
    GrigliaFori->setSource(sorgenteFori_);
    vr->addWidget(GrigliaFori, 1);
    vd->addWidget(record, 3);
    divisore->setStretchFactor(1, 1);

    auto *basso = new QHBoxLayout;
    btnElimina = new QPushButton(AssegnaTesto(QStringLiteral("&Elimina")), this);
    btnChiudi = new QPushButton(AssegnaTesto(QStringLiteral("&Chiudi")), this);
    // Without auto-default neither button reacts to an Enter pressed elsewhere in the dialog;
    // Enter is used to move between the editors.
    btnElimina->setAutoDefault(false);
    btnChiudi->setAutoDefault(false);
    basso->addStretch(1);
    basso->addWidget(btnElimina);
    basso->addWidget(btnChiudi);
    colonna->addLayout(basso);
    connect(btnElimina, &QPushButton::clicked, this, &TMisurazioniForm::btnEliminaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);

    // A move to another measure may change its kind, hence the page, the formula caption and the
    // state of the delete button.
    connect(sorgenteMisure_, &ui::DataSource::recordChanged, this, [this] {
        if (!chiusa_)
            MostraPaginaTipologia();
    });
    // While the list is being rebuilt its cursor passes over rows nobody chose. Reacting then
    // would refilter the measures and overwrite gruppoMostrato_, which aggiornaGruppo still needs
    // to find its row again.
    connect(sorgenteGruppi_, &ui::DataSource::recordChanged, this, [this] {
        if (!ricostruzione_ && !chiusa_ && DBISAMTableGRUPPI.active() && !DBISAMTableGRUPPI.isEmpty())
            MostraGruppo(DBISAMTableGRUPPI.field(QStringLiteral("GRUPPO")).asString());
    });
    resize(900, 640);
}

TMisurazioniForm::~TMisurazioniForm()
{
    // An exception leaving a destructor would end the program, so a database error is swallowed
    // here. When done() has already run, FormClose returns at once and this call does nothing.
    try {
        FormClose();
    } catch (const db::Error &) {
        // Closed without its window: nothing is left to report the failure to.
    }
}

// Builds one page from its table row, counting the grid rows in riga. For "Vano", with four
// editors of its own, the badge takes row 0, group and name rows 1 and 2, the editors rows 3 to 6,
// the openings row 7, the formula caption row 8 and its memo row 9. Row 10 is left for the
// stretch.
QWidget *TMisurazioniForm::creaPagina(int indice)
{
    const PaginaMisure &p = PagineMisure()[std::size_t(indice)];
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QString::fromUtf8(p.nome));
    auto *griglia = new QGridLayout(pagina);
    griglia->setContentsMargins(2, 2, 2, 2);
    int riga = 0;
    griglia->addWidget(CellaMisure(pagina, " Tipologia: "), riga, 0);
    auto *badge = new TInfoPanelVel(pagina);
    badge->setText(AssegnaTesto(QString::fromUtf8(p.badge)));
    griglia->addWidget(badge, riga++, 1);
    // Caption and field share one row, so riga advances only with the second addWidget. The lambda
    // works on riga by reference, and the rows added after it continue from where it stopped.
    const auto editor = [&](const char *etichetta, const char *campo) {
        griglia->addWidget(CellaMisure(pagina, etichetta), riga, 0);
        auto *e = new ui::DbLineEdit(pagina);
        e->setObjectName(QString::fromUtf8(p.nome) + QLatin1String(campo));
        e->bind(sorgenteMisure_, QLatin1String(campo));
        griglia->addWidget(e, riga++, 1);
        legaEditor(e);
        return e;
    };
    EditGruppo[std::size_t(indice)] = editor(" Gruppo:", "GRUPPO");
    EditNome[std::size_t(indice)] = editor(" Nome Misura: ", "DESCRIZIONE");
    for (const EditorPaginaMisure &e : p.editor)
        editor(e.etichetta, e.campo);
    // Qt keeps a single registration for the same filter object: installing it again moves it to
    // the front, and eventFilter still runs once for each event.
    EditGruppo[std::size_t(indice)]->installEventFilter(this);

    griglia->addWidget(CellaMisure(pagina, " Numero Fori: "), riga, 0);
    auto *fori = new QHBoxLayout;
    auto *numero = new ui::DbLineEdit(pagina);
    numero->setObjectName(QString::fromUtf8(p.nome) + QStringLiteral("NUMFORI"));
    numero->bind(sorgenteMisure_, QStringLiteral("NUMFORI"));
    legaEditor(numero);
    EditNumFori[std::size_t(indice)] = numero;
    auto *edita = new QPushButton(AssegnaTesto(QStringLiteral("Edita...")), pagina);
    edita->setAutoDefault(false);
    connect(edita, &QPushButton::clicked, this, &TMisurazioniForm::DimForiEsterniClick);
    BtnEdita[std::size_t(indice)] = edita;
    fori->addWidget(numero, 1);
    fori->addWidget(edita);
    griglia->addLayout(fori, riga++, 1);

    auto *etichetta = CellaMisure(pagina, " Formula di calcolo (Erone):");
    EtichetteFormula[std::size_t(indice)] = etichetta;
    griglia->addWidget(etichetta, riga++, 0, 1, 2);
    auto *memo = new ui::DbMemo(pagina);
    memo->setObjectName(QString::fromUtf8(p.nome) + QStringLiteral("FORMULA"));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFixedHeight(54);
    memo->bind(sorgenteMisure_, QStringLiteral("FORMULA"));
    legaEditor(memo);
    MemoFormula[std::size_t(indice)] = memo;
    griglia->addWidget(memo, riga++, 0, 1, 2);
    griglia->setColumnStretch(1, 1);
    // The empty row after the last one takes the spare height, which keeps the fields together at
    // the top of a tall page.
    griglia->setRowStretch(riga, 1);
    return pagina;
}

void TMisurazioniForm::legaEditor(QWidget *editor)
{
    editor->installEventFilter(this);
}

// Filters the keys of every bound editor and the focus loss of the group editors. Returning true
// for Enter keeps the key from the editor, so in the formula memo it moves the focus and inserts
// no line break.
bool TMisurazioniForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    auto *w = qobject_cast<QWidget *>(oggetto);
    if (w && evento->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter goes on to the next control, Ctrl+Enter back to the previous one.
            SpostaFuocoMisure(w, !(k->modifiers() & Qt::ControlModifier));
            return true;
        }
    }
    // The filter runs before the editor handles its own loss of focus, so the rebuild waits for
    // the next turn of the event loop, when the editor has finished. The window may have been
    // closed in between, hence the test of chiusa_; with this as context the timer is dropped if
    // the window is destroyed.
    if (w && evento->type() == QEvent::FocusOut && std::find(EditGruppo.begin(), EditGruppo.end(), w) != EditGruppo.end())
        QTimer::singleShot(0, this, [this] {
            if (!chiusa_)
                wwDBEdit1Exit();
        });
    return QDialog::eventFilter(oggetto, evento);
}

void TMisurazioniForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events can come more than once, for instance after the window is restored; the tables
    // must be opened and the cursor placed on the first one only.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TMisurazioniForm::FormShow()
{
    // The tables have to exist before the cursors are opened on them.
    AssicuraTabelleMisure(luogo_);
    const db::DatabasePtr d = DatabaseMisure(luogo_);
    DBISAMTableMISURE.setDatabase(d);
    DBISAMTableMISURE.setTableName(luogo_.TabellaMisure());
    DBISAMTableMISURE.open();
    DBISAMTableFORI.setDatabase(d);
    DBISAMTableFORI.setTableName(luogo_.TabellaFori());
    // The link makes the openings follow the current measure: the rows whose ID_MISURA equals its
    // AUTOINC.
    DBISAMTableFORI.setMaster(&DBISAMTableMISURE, QStringLiteral("AUTOINC"), QStringLiteral("ID_MISURA"));
    DBISAMTableFORI.open();
    // Set before aggiornaGruppo, which looks for this group in the rebuilt list; the window
    // therefore starts with all the measures.
    gruppoMostrato_ = kVisualizzaTutti;
    aggiornaGruppo();
    PageControl->setCurrentIndex(0);
    MostraPaginaTipologia();
}

void TMisurazioniForm::FormClose()
{
    if (chiusa_)
        return;
    // Raised before the work, so that signals caused by the post and by closing the tables find
    // the handlers already silent, and a second call from the destructor returns immediately.
    chiusa_ = true;
    if (DBISAMTableMISURE.active()) {
        // Text still in an editor reaches the record first; only then does editing() tell whether
        // there is something to post. A window that was never shown has an inactive table and
        // skips this step.
        sorgenteMisure_->commitControls();
        if (DBISAMTableMISURE.editing())
            DBISAMTableMISURE.post();
    }
    DBISAMTableFORI.close();
    // The groups cursor is closed before the table kTabellaGruppi is dropped from the in-memory
    // database.
    DBISAMTableGRUPPI.close();
    db::Database::memory()->dropTableIfExists(kTabellaGruppi);
}

// Every way of closing a QDialog, the title bar button included, ends up in done(). A failed save
// is reported, and the window closes all the same.
void TMisurazioniForm::done(int risultato)
{
    try {
        FormClose();
    } catch (const db::Error &e) {
        MostraErrore(e.message());
    }
    QDialog::done(risultato);
}

// Rebuilds the group list from the measures and puts it back on the group being shown. If the last
// measure of that group is gone, the list falls back on the row of all the measures. The handler
// is silent meanwhile, so the grid and the filter are brought up to date explicitly at the end.
void TMisurazioniForm::aggiornaGruppo()
{
    ricostruzione_ = true;
    RicostruisciGruppi(DBISAMTableMISURE, DBISAMTableGRUPPI);
    // Back on the group shown, written as the list now writes it; gone, every measure.
    if (!DBISAMTableGRUPPI.locate(QStringLiteral("GRUPPO"), gruppoMostrato_, {true, false}))
        DBISAMTableGRUPPI.locate(QStringLiteral("GRUPPO"), kVisualizzaTutti);
    ricostruzione_ = false;
    GrigliaGruppi->followCursor();
    MostraGruppo(DBISAMTableGRUPPI.field(QStringLiteral("GRUPPO")).asString());
}

void TMisurazioniForm::wwDBEdit1Exit()
{
    // The edited group has to be stored before the list is rebuilt from the table. The bookmark is
    // taken after the post and used at the end, because a change of filter in MostraGruppo moves
    // the cursor to the first measure.
    if (DBISAMTableMISURE.editing())
        DBISAMTableMISURE.post();
    const db::Bookmark dove = DBISAMTableMISURE.bookmark();
    aggiornaGruppo();
    if (dove)
        DBISAMTableMISURE.gotoBookmark(dove);
}

void TMisurazioniForm::MostraGruppo(const QString &gruppo)
{
    if (DBISAMTableMISURE.editing())
        DBISAMTableMISURE.post();
    gruppoMostrato_ = gruppo;
    const QString filtro = FiltroGruppoMisure(gruppo);
    // Reapplying an identical filter would send the cursor back to the first row, so nothing is
    // touched when both the text and the on/off state already agree. An empty filter on an
    // unfiltered table, for example, leaves the current measure alone.
    if (filtro != DBISAMTableMISURE.filter() || DBISAMTableMISURE.filtered() != !filtro.isEmpty()) {
        DBISAMTableMISURE.setFilter(filtro);
        DBISAMTableMISURE.setFiltered(!filtro.isEmpty());
        DBISAMTableMISURE.first();
    }
    MostraPaginaTipologia();
}

void TMisurazioniForm::MostraPaginaTipologia()
{
    // With no current measure the fields are not read: page 0 is shown, the caption is that of
    // formula type 0 and deletion is disabled.
    const bool riga = DBISAMTableMISURE.active() && !DBISAMTableMISURE.isEmpty();
    const int pagina = riga ? PaginaTipologia(DBISAMTableMISURE.field(QStringLiteral("TIPOLOGIA")).asString()) : 0;
    const QString etichetta =
        AssegnaTesto(EtichettaFormula(riga ? int(DBISAMTableMISURE.field(QStringLiteral("TIPOFORMULA")).asInteger()) : 0));
    for (TLabelPanelVel *l : EtichetteFormula)
        l->setText(etichetta);
    PageControl->setCurrentIndex(pagina);
    for (int k = 0; k < 5; ++k)
        Pagine[std::size_t(k)]->setVisible(k == pagina);
    btnElimina->setEnabled(riga);
}

void TMisurazioniForm::btnEliminaClick()
{
    // The menu entry and its Ctrl+Delete key arrive here without passing through the button, so
    // the disabled button alone does not rule out an empty list.
    if (!DBISAMTableMISURE.active() || DBISAMTableMISURE.isEmpty())
        return;
    if (ConfermaOkAnnulla(AssegnaTesto(QStringLiteral("Eliminare la misura selezionata?")))) {
        // A pending edit is completed before the record is deleted.
        if (DBISAMTableMISURE.editing())
            DBISAMTableMISURE.post();
        EliminaMisuraCorrente(DBISAMTableMISURE, luogo_);
        DBISAMTableFORI.refresh();
        MostraPaginaTipologia();
    }
    // Runs after a refusal too. It posts pending changes and rebuilds the groups, so a group that
    // lost its last measure leaves the list.
    wwDBEdit1Exit();
}

void TMisurazioniForm::DimForiEsterniClick()
{
    // The other window works through its own cursors, so what has been typed here must be in the
    // table before it opens.
    sorgenteMisure_->commitControls();
    if (DBISAMTableMISURE.editing())
        DBISAMTableMISURE.post();
    if (DBISAMTableMISURE.isEmpty())
        return;
    const QString titolo = TitoloForiTipologia(DBISAMTableMISURE.field(QStringLiteral("TIPOLOGIA")).asString());
    // A kind with an empty title has no openings to edit, and the button then does nothing.
    if (titolo.isEmpty() || !ApriDimensioniForiMisura)
        return;
    // The refresh that follows the openings window may move the cursor; the bookmark brings back
    // the measure whose openings were edited, and the linked openings are reread after that.
    const db::Bookmark dove = DBISAMTableMISURE.bookmark();
    ApriDimensioniForiMisura(AssegnaTesto(titolo), int(DBISAMTableMISURE.field(QStringLiteral("NUMFORI")).asInteger()),
                             DBISAMTableMISURE.field(QStringLiteral("AUTOINC")).asInteger(), luogo_);
    // The openings window wrote the openings and the totals through cursors of its own.
    DBISAMTableMISURE.refresh();
    if (dove)
        DBISAMTableMISURE.gotoBookmark(dove);
    DBISAMTableFORI.refresh();
}

// Returns only after the window has been closed. True means that it ran without a database error
// escaping, whatever the user did in it.
bool ApriMisurazioni(const QString &percorsoDisegno, QWidget *parent)
{
    const auto luogo = LuogoMisureDisegno(percorsoDisegno);
    if (!luogo) {
        MostraInformazione(AssegnaTesto(MessaggioDisegnoSenzaNome()));
        return false;
    }
    try {
        TMisurazioniForm finestra(*luogo, parent);
        EseguiModale(finestra);
    } catch (const db::Error &e) {
        MostraErrore(e.message());
        return false;
    }
    return true;
}

}  // namespace cad
