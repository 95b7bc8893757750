/*
 * Shows one archive table in a modal dialog: a tree lists its rows and a stacked detail page edits
 * the current one, both fed by a single data source. The constructor builds the widgets while the
 * data source has no table; the first show opens the table and attaches it, so code that needs
 * records belongs in FormShow or later. Handlers act on the table's current record, after
 * committing the focused control where typed text could still be pending. The subject kind fixes
 * the visible detail page, the surname field and what the confirm button copies into the caller's
 * tables. Pending edits are posted as the dialog closes.
 */
#include "certificates/documents/ui/archivio_soggetti_form.h"

#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/testo_descrizione.h"
#include "platform/db/restore_on_exit.h"
#include "project/items/soggetti_elenco.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/field_link.h"
#include "platform/ui/item_state.h"
#include "platform/ui/popup_menu.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

// Labelled data-aware controls of a detail page, one per row.
class RigheDettaglio {
public:
    // Creating the grid with the page as its parent installs it there and gives the page
    // ownership, so this helper can be a local that goes away once the rows are built.
    RigheDettaglio(QWidget *pagina, ui::DataSource *origine) : g_(new QGridLayout(pagina)), origine_(origine)
    {
        g_->setColumnStretch(1, 1);
    }
    // Returns the concrete control type so the caller can go on configuring it. The label goes in
    // column 0 and the control spans columns 1 to 3: the first call fills row 0 and leaves riga_
    // at 1 for the next.
    template <class Controllo>
    Controllo *Aggiungi(const QString &etichetta, const char *campo, Controllo *c)
    {
        c->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
        c->bind(origine_, QLatin1String(campo));
        g_->addWidget(new QLabel(etichetta), riga_, 0, Qt::AlignRight | Qt::AlignVCenter);
        g_->addWidget(c, riga_++, 1, 1, 3);
        return c;
    }
    ui::DbLineEdit *Testo(const QString &etichetta, const char *campo) { return Aggiungi(etichetta, campo, new ui::DbLineEdit); }
    QGridLayout *layout() const { return g_; }
    // A reference, because rows built by hand must advance the same counter; otherwise the next
    // Aggiungi would land on top of them.
    int &riga() { return riga_; }

private:
    QGridLayout *g_;
    ui::DataSource *origine_;
    int riga_ = 0;
};

// Suggestions for the FIGURA combo box, which is editable, so a record may hold a role that is not
// in this list.
QStringList FigureSoggetto()
{
    return {QStringLiteral("Committente"),        QStringLiteral("Progettista Isolamento"),
            QStringLiteral("Progettista Strutturale"), QStringLiteral("Progettista Architettonico"),
            QStringLiteral("Direttore dei Lavori"), QStringLiteral("Responsabile dei Lavori"),
            QStringLiteral("Impresa"),            QStringLiteral("Responsabile UTC"),
            QStringLiteral("Tecnico Rilevatore"), QStringLiteral("Progettista Impianti")};
}

} // namespace

// The subject kind must be final here: the tree's main field is chosen from it while the columns
// are built, before any table is open.
TArchivioSoggettiForm::TArchivioSoggettiForm(const DestinazioneSoggetti &destinazione, int tipoSoggetto,
                                             int tipoAPEChiamante, QWidget *parent)
    : QDialog(parent), fDestinazione(destinazione), nTipo(tipoSoggetto), nTipoAPEChiamante(tipoAPEChiamante)
{
    setObjectName(QStringLiteral("ArchivioSoggettiForm"));
    DataSourceSOGGETTI = new ui::DataSource(nullptr, this);

    cxDBTreeListSOGGETTI = new ui::DbTreeList;
    cxDBTreeListSOGGETTI->setObjectName(QStringLiteral("cxDBTreeListSOGGETTI"));
    cxDBTreeListSOGGETTI->setHeaderHidden(true);
    cxDBTreeListSOGGETTI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxDBTreeListSOGGETTI->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cxDBTreeListSOGGETTI->setRootIsDecorated(false);
    cxDBTreeListSOGGETTI->setKeyFields(QStringLiteral("IDUNICO"), QStringLiteral("PADRE"), 0);
    ui::Column nome;
    // The field named here does not decide the text on its own: TestoRiga builds it from the row
    // number and ignores the value passed in.
    nome.field = nTipo == kCertificatori ? QStringLiteral("COGNOME") : QStringLiteral("NOMINATIVO");
    nome.editable = false;
    nome.text = [this](const QVariant &, int riga) { return TestoRiga(riga); };
    cxDBTreeListSOGGETTI->addColumn(nome);
    for (const char *nascosta : {"FIGURA", "NOME"}) {
        ui::Column c;
        c.field = QLatin1String(nascosta);
        c.visible = false;
        c.editable = false;
        cxDBTreeListSOGGETTI->addColumn(c);
    }
    cxDBTreeListSOGGETTI->setSource(DataSourceSOGGETTI);
    // one visible column, without headers; the role and the name ride along hidden
    cxDBTreeListSOGGETTI->setHeaderHidden(true);
    // Indexes 1 and 2 are FIGURA and NOME, in the order the loop above added them; a column
    // inserted before them would shift these numbers.
    cxDBTreeListSOGGETTI->setColumnHidden(1, true);
    cxDBTreeListSOGGETTI->setColumnHidden(2, true);
    cxDBTreeListSOGGETTI->header()->setStretchLastSection(false);
    cxDBTreeListSOGGETTI->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Both gestures end in the same toggle, which works on the table's current record and not on
    // the clicked index.
    connect(cxDBTreeListSOGGETTI, &QAbstractItemView::doubleClicked, this, [this] { DoppioClick(); });
    connect(cxDBTreeListSOGGETTI, &ui::DbTreeList::stateClicked, this, [this] { DoppioClick(); });

    auto *menu = new ui::PopupMenu(this);
    menu->addItem(QStringLiteral("Appendi"), [this] { NuovoSoggetto(true); }, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    menu->addItem(QStringLiteral("Inserisci"), [this] { NuovoSoggetto(false); }, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    menu->addItem(QStringLiteral("Duplica"), [this] { Duplica(); }, QKeySequence(Qt::Key_F7));
    menu->addItem(QStringLiteral("Elimina"), [this] { Elimina(); }, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    menu->attachTo(cxDBTreeListSOGGETTI);

    PanelDETTAGLIO = new QWidget;
    PanelDETTAGLIO->setObjectName(QStringLiteral("PanelDETTAGLIO"));
    auto *vd = new QVBoxLayout(PanelDETTAGLIO);
    vd->setContentsMargins(0, 0, 0, 0);
    auto *titolo = new QLabel(QStringLiteral(" Dettaglio soggetto selezionato"));
    titolo->setStyleSheet(QStringLiteral("QLabel { background: palette(mid); color: palette(bright-text); font-weight: bold; padding: 3px; }"));
    vd->addWidget(titolo);
    PageControlDETTAGLIO = new QStackedWidget;
    // The order matters: FormShow selects page 0 for subjects and page 1 for certifiers by index.
    PageControlDETTAGLIO->addWidget(PaginaSoggetto());
    PageControlDETTAGLIO->addWidget(PaginaCertificatore());
    vd->addWidget(PageControlDETTAGLIO);

    ButtonAPPENDI = new QPushButton(QStringLiteral("Appendi"));
    ButtonAPPENDI->setObjectName(QStringLiteral("ButtonAPPENDI"));
    ButtonAPPENDI->setEnabled(false);
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in a
    // detail field would then click one of them.
    for (QPushButton *b : {ButtonAPPENDI, ButtonCHIUDI})
        b->setAutoDefault(false);
    connect(ButtonAPPENDI, &QPushButton::clicked, this, [this] { ButtonAPPENDIClick(); });
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(ButtonAPPENDI);
    barra->addWidget(ButtonCHIUDI);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cxDBTreeListSOGGETTI, 1);
    layout->addWidget(PanelDETTAGLIO);
    layout->addLayout(barra);
    ButtonAPPENDI->hide();  // shown for a caller that takes a copy
    resize(640, 720);
}

// The table is a member and is destroyed before the QObject base deletes its children, so the data
// source outlives it. Detaching it here, and dropping the scroll handler that captures this
// window, leaves neither with a dangling reference.
TArchivioSoggettiForm::~TArchivioSoggettiForm()
{
    db::restoreOnExit([&] {
        DBISAMTableSOGGETTI.afterScroll = {};
        DataSourceSOGGETTI->setTable(nullptr);
    });
}

// Builds page 0. The page starts without a parent; the stacked widget takes ownership when the
// constructor adds it. Every field here is bound to the shared data source, so no code copies
// values between controls and record.
QWidget *TArchivioSoggettiForm::PaginaSoggetto()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheetSOGGETTO"));
    RigheDettaglio r(pagina, DataSourceSOGGETTI);
    auto *figura = r.Aggiungi(QStringLiteral(" Figura: "), "FIGURA", new ui::DbComboBox);
    figura->setEditable(true);
    figura->setMaxVisibleItems(10);
    figura->setTextItems(FigureSoggetto());
    r.Testo(QStringLiteral(" Cognome: "), "NOMINATIVO");
    r.Testo(QStringLiteral(" Nome: "), "NOME");
    r.Testo(QStringLiteral(" Indirizzo: "), "INDIRIZZO");
    auto *luogo = new QWidget;
    auto *h = new QHBoxLayout(luogo);
    h->setContentsMargins(0, 0, 0, 0);
    // A width of 0 means no fixed width: CAP stays at 70 pixels and PROVINCIA at 44, while CITTA
    // gets stretch 1 and takes the rest of the row.
    const struct {
        const char *campo;
        int larghezza;
    } parti[] = {{"CAP", 70}, {"CITTA", 0}, {"PROVINCIA", 44}};
    for (const auto &p : parti) {
        auto *e = new ui::DbLineEdit;
        e->setObjectName(QStringLiteral("cxDB") + QLatin1String(p.campo));
        e->bind(DataSourceSOGGETTI, QLatin1String(p.campo));
        if (p.larghezza)
            e->setFixedWidth(p.larghezza);
        h->addWidget(e, p.larghezza ? 0 : 1);
        // textEdited fires for typing only, so values loaded from a record are not converted and
        // the setText below does not call this handler again.
        if (QLatin1String(p.campo) == QLatin1String("PROVINCIA"))  // the province code is typed in capitals
            connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                if (t != t.toUpper()) {
                    // setText moves the cursor to the end, so its place is saved first: an "m"
                    // typed before an existing "I" becomes "MI" with the cursor still at 1.
                    const int posizione = e->cursorPosition();
                    e->setText(t.toUpper());
                    e->setCursorPosition(posizione);
                }
            });
    }
    // The label reads the row number without advancing it and the next statement advances it after
    // use, which keeps both on the same row.
    r.layout()->addWidget(new QLabel(QStringLiteral(" CAP, Città, Prov.: ")), r.riga(), 0, Qt::AlignRight);
    r.layout()->addWidget(luogo, r.riga()++, 1, 1, 3);
    r.Testo(QStringLiteral(" Telefono: "), "TEL");
    r.Testo(QStringLiteral(" Cellulare:"), "TEL1");
    r.Testo(QStringLiteral(" Fax: "), "FAX");
    r.Testo(QStringLiteral(" e-mail: "), "EMAIL");
    r.Testo(QStringLiteral(" Codice fiscale: "), "CODFISC");
    r.Testo(QStringLiteral(" Partita IVA: "), "PIVA");
    // The empty row after the last one takes the spare height, so the fields stay packed at the
    // top.
    r.layout()->setRowStretch(r.riga(), 1);
    return pagina;
}

// Builds page 1. Unlike the bound fields, the four radio buttons are kept in step with TIPOTECNICO
// by hand: MostraTipoTecnico reads the field into them and the click handler below writes it back.
QWidget *TArchivioSoggettiForm::PaginaCertificatore()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheetCERTIFICATORE"));
    RigheDettaglio r(pagina, DataSourceSOGGETTI);
    auto *tipi = new QWidget;
    auto *g = new QGridLayout(tipi);
    g->setContentsMargins(0, 0, 0, 0);
    auto *gruppo = new QButtonGroup(this);
    const char *testi[] = {"Ente / Organismo pubblico", "Tecnico abilitato", "Energy Manager", "Organismo / Società"};
    // Button ids are the stored values, 1 to 4, while list positions start at 0. With i = 2 the
    // button gets id 3 and sits in row 1, column 0 of the two-by-two grid.
    for (int i = 0; i < 4; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(testi[i]));
        b->setObjectName(QStringLiteral("cxRadioButtonTIPOTECNICO%1").arg(i + 1));
        gruppo->addButton(b, i + 1);
        RadioTIPOTECNICO << b;
        g->addWidget(b, i / 2, i % 2);
    }
    // idClicked reports user clicks and not setChecked, so showing another record never writes to
    // it. The choice is posted at once, and since post works on the whole record, other edits
    // pending in it are saved too.
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int tipo) {
        db::Table &t = DBISAMTableSOGGETTI;
        if (!t.active() || t.isEmpty())
            return;
        if (!t.editing())
            t.edit();
        t.field(QStringLiteral("TIPOTECNICO")).setInteger(tipo);
        t.post();
    });
    r.layout()->addWidget(tipi, r.riga()++, 0, 1, 4);
    // For certifiers NOMINATIVO holds the denomination and COGNOME the surname, whereas the
    // subject page shows NOMINATIVO as the surname. The tree column and TestoRiga switch fields
    // for the same reason.
    r.Testo(QStringLiteral(" Denominazione:"), "NOMINATIVO");
    r.Testo(QStringLiteral(" Cognome: "), "COGNOME");
    r.Testo(QStringLiteral(" Nome: "), "NOME");
    r.Testo(QStringLiteral(" Indirizzo:"), "INDIRIZZO");
    r.Testo(QStringLiteral(" Telefono:"), "TEL");
    r.Testo(QStringLiteral(" e-mail:"), "EMAIL");
    r.Testo(QStringLiteral(" Titolo:"), "TECNICOTITOLO");
    r.Testo(QStringLiteral(" Ordine/Iscrizione:"), "TECNICOORDINE");
    // The two long texts are shown in read-only memos; the "..." button beside each is the way to
    // change them, through ModificaTesto.
    for (const auto &[etichetta, campo, titolo] :
         {std::tuple{" Informazioni aggiuntive:", "INFOAGGIUNTIVE", "Informazioni aggiuntive"},
          std::tuple{" Dichiarazione di indipendenza:", "TECNICODICHIARAZIONE", "Dichiarazione di indipendenza"}}) {
        auto *contenitore = new QWidget;
        auto *h = new QHBoxLayout(contenitore);
        h->setContentsMargins(0, 0, 0, 0);
        auto *m = new ui::DbMemo;
        m->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
        m->bind(DataSourceSOGGETTI, QLatin1String(campo));
        m->setReadOnly(true);
        m->setFixedHeight(64);
        auto *puntini = new QToolButton;
        puntini->setObjectName(QStringLiteral("Puntini") + QLatin1String(campo));
        puntini->setText(QStringLiteral("..."));
        // Held as strings the handler can capture by value, since the loop's bindings no longer
        // exist when the button is clicked.
        const QString nomeCampo = QLatin1String(campo), titoloEditor = QString::fromUtf8(titolo);
        connect(puntini, &QToolButton::clicked, this, [this, nomeCampo, titoloEditor] { ModificaTesto(nomeCampo, titoloEditor); });
        h->addWidget(m, 1);
        h->addWidget(puntini, 0, Qt::AlignTop);
        r.layout()->addWidget(new QLabel(QString::fromUtf8(etichetta)), r.riga(), 0, Qt::AlignRight | Qt::AlignTop);
        r.layout()->addWidget(contenitore, r.riga()++, 1, 1, 3);
    }
    r.layout()->setRowStretch(r.riga(), 1);
    return pagina;
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Skipping them keeps FormShow from clearing the picks in the middle of a session.
void TArchivioSoggettiForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Prepares the window each time the program shows it. The table is opened and hooked up once,
// while the picks and the confirm button are set again on every call.
void TArchivioSoggettiForm::FormShow()
{
    AttaccaGestoriEditor(this);
    RotellaAlbero(cxDBTreeListSOGGETTI);
    db::Table &t = DBISAMTableSOGGETTI;
    // The field definitions are read after the open, and the table is handed to the data source
    // last, once its text and scroll handlers are in place.
    if (!t.active()) {
        ApriArchivioSoggettiTabella(t, nTipo);
        for (const db::FieldDef &f : t.fieldDefs())
            if (f.type == db::FieldType::Memo)
                t.setOnGetText(f.name, MostraTestoMemo);
        t.afterScroll = [this](db::Table &) { MostraTipoTecnico(); };
        DataSourceSOGGETTI->setTable(&t);
    }
    AbilitaDettaglio();
    PageControlDETTAGLIO->setCurrentIndex(nTipo == kCertificatori ? 1 : 0);
    // Picks do not survive from one showing to the next; for a project the confirm button is
    // disabled again below to match.
    scelti.clear();
    if (!fDestinazione.nessuna()) {
        ButtonAPPENDI->setVisible(true);
        // A project copies the ticked rows, so the button waits for a tick. A certifier is copied
        // from the current record, so OK is available straight away.
        if (nTipo == kSoggettiProgetto) {
            ButtonAPPENDI->setText(QStringLiteral("Appendi"));
            ButtonAPPENDI->setEnabled(false);
            // each row's tick box tells whether it is picked; a click on it picks, as a double click does
            cxDBTreeListSOGGETTI->setStateField(QStringLiteral("IDUNICO"), [this](const QVariant &chiave) {
                return ui::stateBoxIcon(scelti.contains(chiave.toLongLong()));
            });
            // Extended selection does not decide what is copied: ButtonAPPENDIClick takes the keys
            // in scelti, whichever rows are highlighted.
            cxDBTreeListSOGGETTI->setSelectionMode(QAbstractItemView::ExtendedSelection);
        } else {
            ButtonAPPENDI->setText(QStringLiteral("OK"));
            ButtonAPPENDI->setEnabled(true);
        }
    }
    layout()->activate();
    // Sets the radio buttons for the record that is current at opening, without relying on a
    // scroll to have happened.
    MostraTipoTecnico();
    setWindowTitle(nTipo == kCertificatori ? QStringLiteral("Archivio Soggetti Certificatori")
                                           : QStringLiteral("Archivio Soggetti"));
    cxDBTreeListSOGGETTI->followCursor();
}

// Locks the detail panel while there is no record to type into. It is called after opening, adding
// and deleting; Duplica can do without it because it needs an existing record and so never changes
// whether the table is empty.
void TArchivioSoggettiForm::AbilitaDettaglio()
{
    PanelDETTAGLIO->setEnabled(DBISAMTableSOGGETTI.active() && !DBISAMTableSOGGETTI.isEmpty());
}

// Reads the values by row number instead of from the current record, because the tree asks for the
// text of every row it paints. Gives an empty string while the table is closed.
QString TArchivioSoggettiForm::TestoRiga(int riga) const
{
    auto &t = const_cast<db::Table &>(DBISAMTableSOGGETTI);
    if (!t.active())
        return {};
    const auto valore = [&](const char *campo) { return t.valueAt(riga, t.fieldIndex(QLatin1String(campo))).toString(); };
    return TestoSoggetto(valore(nTipo == kCertificatori ? "COGNOME" : "NOMINATIVO"), valore("NOME"), valore("FIGURA"));
}

// Runs after each scroll and once at opening. A stored 3 checks the third button.
void TArchivioSoggettiForm::MostraTipoTecnico()
{
    db::Table &t = DBISAMTableSOGGETTI;
    if (!t.active() || t.isEmpty())
        return;
    const qint64 tipo = t.field(QStringLiteral("TIPOTECNICO")).asInteger();
    if (tipo < 1 || tipo > RadioTIPOTECNICO.size())
        return;
    // In an exclusive group setChecked(false) has no effect on the checked button; it is cleared
    // when setChecked(true) reaches the matching one.
    for (int i = 0; i < RadioTIPOTECNICO.size(); ++i) {
        const QSignalBlocker blocco(RadioTIPOTECNICO[i]);
        RadioTIPOTECNICO[i]->setChecked(i + 1 == tipo);
    }
}

// The commit has to come before the post, or text still in the focused control would miss the
// record being left. Only then is the new record created, after the last one or at the current
// place as appendi says.
void TArchivioSoggettiForm::NuovoSoggetto(bool appendi)
{
    ui::commitFocusedControl();
    PostaSeInModifica(DBISAMTableSOGGETTI);
    NuovoSoggettoArchivio(DBISAMTableSOGGETTI, nTipo, appendi);
    AbilitaDettaglio();
    cxDBTreeListSOGGETTI->followCursor();
}

// Adds a copy of the current record at the end. Its values are first gathered in a list, because
// last() and append() both move away from the record being copied.
void TArchivioSoggettiForm::Duplica()
{
    db::Table &t = DBISAMTableSOGGETTI;
    if (!t.active() || t.isEmpty())
        return;
    ui::commitFocusedControl();
    PostaSeInModifica(t);
    // IDUNICO is left out of the copy: the tree and scelti identify rows by it, so two rows must
    // not share one value.
    const int chiave = t.fieldIndex(QStringLiteral("IDUNICO"));
    QVariantList valori;
    for (int i = 0; i < t.fieldCount(); ++i)
        valori << t.field(i).value();
    // Keeps the bound controls from following the moves below. The call has to be paired with
    // enableControls on both paths, which is why the catch block enables them again before
    // rethrowing.
    t.disableControls();
    try {
        t.last();
        // The copy is numbered from the last row, not from its source: if the last ORDINE is 12,
        // the copy gets 13. It is set after the loop, which has just copied the source's own
        // ORDINE.
        const qint64 ultimo = t.field(QStringLiteral("ORDINE")).asInteger();
        t.append();
        for (int i = 0; i < t.fieldCount(); ++i)
            if (i != chiave)
                t.field(i).setValue(valori[i]);
        t.field(QStringLiteral("ORDINE")).setInteger(ultimo + 1);
        t.post();
    } catch (...) {
        // Drops the half-filled new record, so that a failed copy leaves no edit open.
        if (t.editing())
            t.cancel();
        t.enableControls();
        throw;
    }
    t.enableControls();
}

// Deletes the current record after a confirmation that defaults to cancel.
void TArchivioSoggettiForm::Elimina()
{
    db::Table &t = DBISAMTableSOGGETTI;
    if (!t.active() || t.isEmpty())
        return;
    ui::commitFocusedControl();
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare il soggetto ") + t.field(QStringLiteral("NOMINATIVO")).asString()
                                     + QLatin1Char('?'),
                                 QStringLiteral("CANCEL")))
        return;
    // Unsaved changes are dropped and not posted, as the record is about to go.
    if (t.editing())
        t.cancel();
    // The key has to be read before the removal, after which another record is current. Forgetting
    // the pick keeps a deleted key from reaching AppendiSoggettiAPratica.
    scelti.remove(t.field(QStringLiteral("IDUNICO")).asInteger());
    t.remove();
    AbilitaDettaglio();
}

// Toggles the pick of the current record: a first double click on key 7 adds 7 to scelti, a second
// takes it out. Does nothing for certifiers, without a project table to copy to, or when the tree
// has no focused key.
void TArchivioSoggettiForm::DoppioClick()
{
    db::Table &t = DBISAMTableSOGGETTI;
    if (nTipo != kSoggettiProgetto || !fDestinazione.soggettiPratica || !t.active() || t.isEmpty()
        || cxDBTreeListSOGGETTI->focusedKey() == 0)
        return;
    const qint64 chiave = t.field(QStringLiteral("IDUNICO")).asInteger();
    const bool scelto = !scelti.contains(chiave);
    if (scelto)
        scelti.insert(chiave);
    else
        scelti.remove(chiave);
    ButtonAPPENDI->setEnabled(scelto);
    // The picks live outside the table, so no data change tells the tree to redraw its tick boxes.
    cxDBTreeListSOGGETTI->viewport()->update();
}

// Chooses the destination in a fixed order: picked subjects for a project, the Liguria record when
// the calling kind is 2, otherwise the 2015 record before the pre-2015 one. Posting first lets the
// copy include what was just typed. If the chosen branch has no table, nothing is copied and the
// dialog still closes.
void TArchivioSoggettiForm::ButtonAPPENDIClick()
{
    ui::commitFocusedControl();
    db::Table &t = DBISAMTableSOGGETTI;
    PostaSeInModifica(t);
    if (nTipo == kSoggettiProgetto) {
        // A QSet has no defined order, so the keys are not passed in the order they were picked.
        if (fDestinazione.soggettiPratica)
            AppendiSoggettiAPratica(t, QList<qint64>(scelti.begin(), scelti.end()), *fDestinazione.soggettiPratica);
    } else if (nTipoAPEChiamante == 2) {
        if (fDestinazione.liguria)
            CopiaCertificatoreLiguria(t, *fDestinazione.liguria);
    } else if (fDestinazione.attestato2015) {
        CopiaCertificatoreAttestato2015(t, *fDestinazione.attestato2015);
    } else if (fDestinazione.attestatoPre2015) {
        CopiaCertificatoreAttestatoPre2015(t, *fDestinazione.attestatoPre2015);
    }
    accept();
}

// Commits before reading, so the editor starts from the latest text. What it returns is written
// and posted without being compared with the old value.
void TArchivioSoggettiForm::ModificaTesto(const QString &campo, const QString &titolo)
{
    db::Table &t = DBISAMTableSOGGETTI;
    if (!t.active() || t.isEmpty())
        return;
    ui::commitFocusedControl();
    const QString testo = ModificaTestoDescrizione(titolo, t.field(campo).asString(), true, kSenzaArchivio);
    if (!t.editing())
        t.edit();
    t.field(campo).setString(testo);
    t.post();
}

// Accept, reject, Escape and the window's close button all end here, so "Chiudi" saves pending
// edits too. If the post throws, QDialog::done is not reached and the window stays open.
void TArchivioSoggettiForm::done(int risultato)
{
    ui::commitFocusedControl();
    if (DBISAMTableSOGGETTI.active())
        PostaSeInModifica(DBISAMTableSOGGETTI);
    QDialog::done(risultato);
}

// Blocks until the dialog closes. The tables in destinazione are used through plain pointers and
// must stay alive until then; the outcome is found in them, as no result is returned.
void ApriArchivioSoggetti(const DestinazioneSoggetti &destinazione, int tipoSoggetto, int tipoAPEChiamante, QWidget *parent)
{
    TArchivioSoggettiForm finestra(destinazione, tipoSoggetto, tipoAPEChiamante, parent);
    finestra.exec();
}
