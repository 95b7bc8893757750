/*
 * Holds the behaviour that the archive dialogs inherit: building the tree, its menu and the foot
 * buttons, toggling choices, searching, locking and closing. User actions pass through Esegui,
 * which shows a failure as a message and then calls DopoVerbo, and they ask AlberoCorrente for the
 * service at the moment they run, so a dialog with pages acts on the current one. Controls commit
 * their text before a verb or a search touches the table. The state fields must be set before the
 * menu, the selection mode and the read-only lock are built, because those read lSolaLettura once,
 * while drop and code editing test it at each event.
 */
#include "archives/envelope/ui/archivio_form.h"
#include "archives/envelope/ui/filtro_eventi.h"

#include "archives/envelope/common/posizione_archivio.h"
#include "archives/envelope/ui/immagini_archivio.h"
#include "platform/ui/item_state.h"
#include "archives/envelope/ui/trova_form.h"
#include "calc/routines/base/errore_calcolo.h"
#include "common/messages.h"
#include "common/messaggio_database.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/error.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_image.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <optional>

namespace {

// A value above 0 marks an item, 0 or less a category; both the pictures and the selection boxes
// rest on this.
const QString kTipo = QStringLiteral("TIPO");

// Cuts at the first carriage return or line feed, so "Muro\r\nesterno" gives "Muro"; text without
// a break comes back whole and a null value gives an empty string.
QString PrimaRiga(const QVariant &v)
{
    static const QRegularExpression fineRiga(QStringLiteral("[\r\n]"));
    return v.toString().section(fineRiga, 0, 0);
}

} // namespace

TArchivioForm::TArchivioForm(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
}

// The search dialog is handed this form by Trova and TrovaProssimo, so it is told when the form
// goes away.
TArchivioForm::~TArchivioForm() { TTrovaForm::Rilascia(this); }

// Handlers are tried in order, so the general one stays last: the first two read the message from
// their own error type. Anything not derived from std::exception passes through to the caller.
void EseguiMostrandoErrori(const std::function<void()> &azione)
{
    try {
        azione();
    } catch (const db::Error &e) {
        MostraMessaggioErrore(LeggiMessaggioDatabase(e).testo());
    } catch (const ErroreCalcolo &e) {
        MostraMessaggioErrore(e.messaggio());
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
}

void TArchivioForm::Esegui(const std::function<void()> &verbo)
{
    EseguiMostrandoErrori(verbo);
    // Runs after a failed verb too, since the error has already been shown; an exception thrown
    // here is not caught by this method.
    DopoVerbo();
}

void TArchivioForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mostrata_)
        return;
    // Set before FormShow runs, so a show event arriving meanwhile, or a FormShow that failed,
    // does not start the initialisation again. Hiding and showing the dialog later keeps the count
    // of chosen items.
    mostrata_ = true;
    AttaccaGestoriEditor(this);
    nSelezionati = 0;
    Esegui([this] { FormShow(); });
}

// Accept and reject both end here, so closing by button or by Escape posts alike. The focused
// control is committed first, otherwise its last typed text would not be in the record when the
// tables are posted. An error is shown and the dialog still closes.
void TArchivioForm::done(int result)
{
    try {
        ui::commitFocusedControl();
        PostaTabelleAperte(Proprietario, false);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(LeggiMessaggioDatabase(e).testo());
    }
    QDialog::done(result);
}

ArchivioRicerca TArchivioForm::ArchivioDaCercare()
{
    ArchivioRicerca a;
    if (AlberoArchivio *albero = AlberoCorrente()) {
        a.tabella = &albero->tabella();
        db::Table *t = a.tabella;
        // The table is checked again when the search calls this, because it may have been closed
        // since; the lambda keeps only the pointer, so the table must outlive the search that uses
        // it.
        a.dopo = [t] {
            if (t->active() && t->afterScroll)
                t->afterScroll(*t);
        };
    }
    return a;
}

void TArchivioForm::Trova()
{
    Esegui([this] {
        // Order matters: the text of the focused control goes into the record, then the record is
        // posted, and only then does the search walk the table.
        ui::commitFocusedControl();
        const ArchivioRicerca a = ArchivioDaCercare();
        if (a.tabella)
            PostaSeInModifica(*a.tabella);
        TTrovaForm::Istanza(this).Mostra(a, this);
    });
}

void TArchivioForm::TrovaProssimo()
{
    Esegui([this] {
        ui::commitFocusedControl();
        const ArchivioRicerca a = ArchivioDaCercare();
        if (a.tabella)
            PostaSeInModifica(*a.tabella);
        TTrovaForm::Istanza(this).TrovaProssimo(a, this);
    });
}

ui::DbTreeList *TArchivioForm::CreaAlbero(QWidget *genitore, ui::DataSource *sorgente, const QString &campoDescrizione)
{
    auto *albero = new ui::DbTreeList(genitore);
    albero->setSource(sorgente);
    albero->setKeyFields(QStringLiteral("IDUNICO"), QStringLiteral("PADRE"), 0);
    ui::Column descrizione;
    descrizione.field = campoDescrizione;
    descrizione.caption = QStringLiteral("STRUTTURA DEL DOCUMENTO");
    descrizione.editable = false;
    descrizione.width = 0;
    descrizione.text = [](const QVariant &v, int) { return PrimaRiga(v); };
    albero->addColumn(descrizione);
    albero->setHeaderHidden(true);
    // long descriptions are read whole, the tree scrolls sideways rather than cut them
    albero->header()->setStretchLastSection(false);
    // The single column is also the last one, and a stretched last section would ignore its
    // content width; hence stretching is turned off before this mode is set. The header does this
    // sizing even while hidden.
    albero->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    albero->setImageField(kTipo, [](const QVariant &v) {
        return v.toLongLong() > 0 ? IconaVoceArchivio() : IconaCategoriaArchivio();
    });
    // Evaluated at each drop, so lSolaLettura may still be set after the tree is built. Without a
    // current service the drop is refused.
    albero->setDropToNode([this](qint64 trascinato, qint64 destinazione) {
        AlberoArchivio *a = AlberoCorrente();
        return !lSolaLettura && a && a->AccettaTrascinamento(trascinato, destinazione);
    });
    RotellaAlbero(albero);
    return albero;
}

// Hands the button and the tree back through the reference parameters. The button does nothing
// until CreaMenuAlbero receives it.
QVBoxLayout *TArchivioForm::CreaPannelloAlbero(QWidget *pannello, ui::DataSource *sorgente, QPushButton *&operazioni,
                                              ui::DbTreeList *&albero)
{
    auto *v = new QVBoxLayout(pannello);
    operazioni = new QPushButton(QStringLiteral("OPERAZIONI"), pannello);
    operazioni->setObjectName(QStringLiteral("ButtonOPERAZIONI"));
    // Push buttons in a QDialog are auto-default, so without this Enter in a field could press the
    // button.
    operazioni->setAutoDefault(false);
    v->addWidget(operazioni, 0, Qt::AlignRight);
    albero = CreaAlbero(pannello, sorgente);
    v->addWidget(albero, 1);
    return v;
}

void TArchivioForm::CreaPulsantiPiede(QBoxLayout *layout, QPushButton *&appendi, QPushButton *&chiudi,
                                      const std::function<void()> &azioneAppendi)
{
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    appendi = new QPushButton(QStringLiteral("Appendi"), this);
    appendi->setObjectName(QStringLiteral("ButtonAPPENDI"));
    chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("ButtonCHIUDI"));
    for (QPushButton *b : {appendi, chiudi}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        basso->addWidget(b);
    }
    appendi->hide();
    layout->addLayout(basso);
    connect(appendi, &QPushButton::clicked, this, [this, azioneAppendi] { Esegui(azioneAppendi); });
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);  // Escape rejects, the same
}

// Enables or disables the writing verbs once, from lSolaLettura as it stands now, so that flag
// must be set before the menu is built.
ui::PopupMenu *TArchivioForm::CreaMenuAlbero(const VociAlberoArchivio &voci, ui::DbTreeList *albero,
                                             QPushButton *operazioni)
{
    auto *menu = new ui::PopupMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenuALBERO"));
    // the verbs that write: off in read-only archives
    QList<QAction *> scritture;
    // Wraps an operation on the service into a menu action: it runs under Esegui, does nothing
    // without a current service, and commits the focused control before the operation can move or
    // change rows.
    const auto verbo = [this](auto metodo, bool attesa = false) {
        return [this, metodo, attesa] {
            Esegui([this, metodo, attesa] {
                AlberoArchivio *a = AlberoCorrente();
                if (!a)
                    return;
                ui::commitFocusedControl();
                // The wait cursor exists only for verbs that ask for it and is released when the
                // lambda ends, also by an exception.
                std::optional<ui::Hourglass> cursore;
                if (attesa)
                    cursore.emplace();
                metodo(*a);
                // the detail panes follow the record the verb left current
                db::Table &t = a->tabella();
                if (t.active() && t.afterScroll)
                    t.afterScroll(t);
            });
        };
    };
    const std::function<void(AlberoArchivio &)> nuova =
        voci.nuovaVoceConDati ? voci.nuovaVoceConDati : [](AlberoArchivio &a) { a.NuovaVoce(); };
    // With nuovaVoce "Nuovo materiale" and both category flags false the item stands directly in
    // the menu; with nuovaCategoria left at its default true it goes under the submenu. With no
    // text and both flags false neither branch adds anything.
    if (!voci.nuovaVoce.isEmpty() && !voci.nuovaCategoria && !voci.nuovaSottoCategoria) {
        // an archive without categories: the new row is the menu's own first item
        scritture << menu->addItem(voci.nuovaVoce, verbo(nuova), QKeySequence(QStringLiteral("Ctrl+Ins")));
    } else if (!voci.nuovaVoce.isEmpty() || voci.nuovaCategoria || voci.nuovaSottoCategoria) {
        ui::PopupMenu *appendi = menu->addSubMenu(QStringLiteral("Appendi"));
        appendi->menuAction()->setObjectName(QStringLiteral("ItemAPPENDI"));
        // The submenu's own entry joins the list as well, so a read-only archive greys the whole
        // branch.
        scritture << appendi->menuAction();
        if (!voci.nuovaVoce.isEmpty())
            scritture << appendi->addItem(voci.nuovaVoce, verbo(nuova), QKeySequence(QStringLiteral("Ctrl+Ins")));
        if (voci.nuovaCategoria)
            scritture << appendi->addItem(QStringLiteral("Nuova categoria"),
                                          verbo([](AlberoArchivio &a) { a.NuovaCategoria(); }));
        if (voci.nuovaSottoCategoria)
            scritture << appendi->addItem(QStringLiteral("Nuova sotto-categoria"),
                                          verbo([](AlberoArchivio &a) { a.NuovaSottoCategoria(); }));
    }
    if (voci.elimina)
        scritture << menu->addItem(QStringLiteral("Elimina"), verbo([](AlberoArchivio &a) { a.Elimina(); }),
                                   QKeySequence(QStringLiteral("Ctrl+Del")));
    if (voci.duplica)
        scritture << menu->addItem(QStringLiteral("Duplica"), verbo([](AlberoArchivio &a) { a.Duplica(); }, true),
                                   QKeySequence(Qt::Key_F7));
    // The callback ignores the service, yet going through the wrapper gives it the same commit
    // beforehand and the same refresh of the detail panes.
    if (voci.rinomina)
        scritture << menu->addItem(QStringLiteral("Rinomina"), verbo([f = voci.rinomina](AlberoArchivio &) { f(); }));
    if (voci.sposta) {
        menu->addSeparator();
        scritture << menu->addItem(QStringLiteral("Sposta su"), verbo([](AlberoArchivio &a) { a.Sposta(true); }),
                                   QKeySequence(QStringLiteral("Ctrl+Up")));
        scritture << menu->addItem(QStringLiteral("Sposta giù"), verbo([](AlberoArchivio &a) { a.Sposta(false); }),
                                   QKeySequence(QStringLiteral("Ctrl+Down")));
    }
    // Searching changes no archive item, so these entries stay enabled in read-only archives; both
    // methods already run under Esegui and need no wrapper.
    if (voci.trova) {
        menu->addSeparator();
        menu->addItem(QStringLiteral("Trova ..."), [this] { Trova(); }, QKeySequence(QStringLiteral("Ctrl+F")));
        menu->addItem(QStringLiteral("Trova il prossimo"), [this] { TrovaProssimo(); }, QKeySequence(Qt::Key_F3));
    }
    if (voci.stampaScheda) {
        menu->addSeparator();
        QAction *scheda = menu->addItem(QStringLiteral("Stampa scheda"), [this, f = voci.stampaScheda] { Esegui(f); });
        // Asked again at each opening of the menu, since the answer may depend on the current
        // record.
        if (voci.stampaSchedaAbilitata)
            connect(menu, &QMenu::aboutToShow, scheda,
                    [scheda, abilitata = voci.stampaSchedaAbilitata] { scheda->setEnabled(abilitata()); });
    }
    for (QAction *a : std::as_const(scritture))
        a->setEnabled(!lSolaLettura);
    menu->attachTo(albero);
    if (operazioni)
        connect(operazioni, &QPushButton::clicked, menu, [menu, operazioni] { menu->popupBelow(operazioni); });
    return menu;
}

// Chooses where the ticks are kept at the time of the call, so lSolaLettura and the current
// service must already be in place.
void TArchivioForm::ImpostaSelezione(ui::DbTreeList *albero)
{
    albero->setImageField({}, {});
    AlberoArchivio *a = AlberoCorrente();
    const bool inMemoria = lSolaLettura || (a && a->regole().solaLettura);
    if (inMemoria) {
        // the choices are the service's: the state follows the key
        albero->setStateField(QStringLiteral("IDUNICO"), [this, albero](const QVariant &id) {
            AlberoArchivio *s = AlberoCorrente();
            db::Table *t = albero->table();
            if (!s || !t)
                return QIcon();
            // The state callback gets only the key, so the type is looked up in the table; a
            // missing row or a category gets no box.
            const auto tipo = t->lookup(QStringLiteral("IDUNICO"), id, kTipo);
            if (!tipo || tipo->toLongLong() <= 0)
                return QIcon();
            return ui::stateBoxIcon(s->Scelta(id.toLongLong(), {}));
        });
    } else {
        // Here the tick is a field of the row: 1 shows a ticked box, 0 or an empty value an
        // unticked one, and a negative value no box at all.
        albero->setStateField(QStringLiteral("SELEZIONATO"), [](const QVariant &v) {
            if (v.isValid() && v.toLongLong() < 0)
                return QIcon();
            return ui::stateBoxIcon(v.toLongLong() == 1);
        });
    }
    connect(albero, &QTreeView::doubleClicked, this, [this, albero] { CommutaSelezione(albero); });
    connect(albero, &ui::DbTreeList::stateClicked, this, [this, albero] { CommutaSelezione(albero); });
    new FiltroEventi(albero, [this, albero](QEvent *e) {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Space) {
            CommutaSelezione(albero);
            // True reports the key as handled, so Space toggles the item without also reaching the
            // tree's own key handling.
            return true;
        }
        return false;
    });
}

void TArchivioForm::CommutaSelezione(ui::DbTreeList *albero)
{
    Esegui([this, albero] {
        AlberoArchivio *a = AlberoCorrente();
        if (!a)
            return;
        // The service returns a signed change: with 3 items chosen, a return of -1 leaves 2.
        // DopoVerbo runs afterwards and therefore sees the updated count.
        nSelezionati += a->CommutaSelezione();
        // Choices held by the service change no field of the table, so the boxes are repainted
        // explicitly.
        albero->viewport()->update();
    });
}

void TArchivioForm::ImpostaCampoCodice(ui::DbLineEdit *codice)
{
    codice->link().setReadOnly(true);
    codice->setFocusPolicy(Qt::NoFocus);
    codice->setCursor(Qt::PointingHandCursor);
    new FiltroEventi(codice, [this](QEvent *e) {
        if (e->type() != QEvent::MouseButtonDblClick)
            return false;
        if (!lSelezione && !lSolaLettura)
            Esegui([this] {
                if (AlberoArchivio *a = AlberoCorrente())
                    a->ModificaCodice();
            });
        // The double click is consumed even when editing is not allowed, so the field does not
        // select a word.
        return true;
    });
}

// Chains onto the handler already present, which runs after the result is set. Code that assigns
// afterPost later must chain too, or the result stays empty.
void TArchivioForm::SegnaRisultato(db::Table &tabella)
{
    db::Table::Event precedente = tabella.afterPost;
    tabella.afterPost = [this, precedente](db::Table &t) {
        cResult = QStringLiteral("VERO");
        if (precedente)
            precedente(t);
    };
}

// Reaches only the controls that exist at the time of the call, at any depth of the dialog, so it
// belongs after they are all built.
void TArchivioForm::ApplicaSolaLettura()
{
    if (!lSolaLettura)
        return;
    // The suffix is tested first, so a second call does not add it twice.
    if (!windowTitle().endsWith(QLatin1String(" (sola lettura)")))
        setWindowTitle(windowTitle() + QStringLiteral(" (sola lettura)"));
    for (auto *c : findChildren<ui::DbLineEdit *>())
        ImpostaSolaLettura(c, true);
    for (auto *c : findChildren<ui::DbMemo *>()) {
        c->link().setReadOnly(true);
        c->setReadOnly(true);
    }
    // Combo and check boxes are also disabled, as they change by a click or the wheel and not only
    // by typing.
    for (auto *c : findChildren<ui::DbComboBox *>()) {
        c->link().setReadOnly(true);
        c->setEnabled(false);
    }
    for (auto *c : findChildren<ui::DbCheckBox *>()) {
        c->link().setReadOnly(true);
        c->setEnabled(false);
    }
    for (auto *c : findChildren<ui::DbImage *>())
        c->link().setReadOnly(true);
    for (auto *c : findChildren<ui::DbGrid *>()) {
        c->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Replaces the rule the grid had for its cells; setting another one afterwards would undo
        // this part of the lock.
        c->gridModel()->setCellEditable([](int, int) { return false; });
    }
    MostraMessaggio(TestoArchivioSolaLettura());
}
