/*
 * Grid editor for the shared COMBUSTIBILI table. DelegatoCombustibili supplies the cell editors
 * and records what they change, while the menu verbs append, delete and duplicate through Esegui,
 * which guards them against a read-only archive and reports database errors.
 * ApriTabellaCombustibili decides lSolaLettura before showing the dialog, the first show event
 * runs FormShow to open the table and apply that flag, and done saves what is still pending. An
 * event filter on the grid's header shows the column hints.
 */
#include "archives/envelope/ui/tabella_combustibili_form.h"

#include "archives/envelope/common/combustibili_archivio.h"
#include "archives/envelope/common/posizione_archivio.h"
#include "archives/envelope/ui/griglie_archivio.h"
#include "calc/routines/base/errore_calcolo.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/error.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/field_link.h"
#include "platform/ui/field_write.h"
#include "platform/ui/popup_menu.h"

#include <QComboBox>
#include <QEvent>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const QString kUnita = QStringLiteral("UNITAMISURA");
const QString kStato = QStringLiteral("STATO");

// The cells of the grid: the unit chosen from a list (any text accepted), the state from its
// four values, posted as soon as it is chosen.
class DelegatoCombustibili : public DelegatoGrigliaRegistra {
public:
    using DelegatoGrigliaRegistra::DelegatoGrigliaRegistra;

    // Two columns get a combo box, chosen by field name rather than by position, so the columns
    // can be reordered freely; the rest keep the inherited editor.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString campo = Campo(index);
        if (campo == kUnita) {
            auto *c = new QComboBox(parent);
            c->setEditable(true);
            c->addItems({QStringLiteral("m³"), QStringLiteral("kg")});
            return EditoreCreato(c, index);
        }
        if (campo == kStato) {
            auto *c = new QComboBox(parent);
            // The state number travels as the item's data, so setModelData can store the number
            // while the user sees the text.
            for (int s = 0; s <= 3; ++s)
                c->addItem(TestoStatoCombustibile(s), s);
            // createEditor is const, but emitting the delegate's signals is not, hence the cast.
            auto *self = const_cast<DelegatoCombustibili *>(this);
            connect(c, &QComboBox::activated, self, [self, c] {
                // The commit must come first: it makes the view call setModelData while the editor
                // still exists, and closing then disposes of it. The activated signal comes from a
                // user's choice alone, so filling the editor in setEditorData commits nothing.
                emit self->commitData(c);
                emit self->closeEditor(c);
            });
            return EditoreCreato(c, index);
        }
        return DelegatoGrigliaRegistra::createEditor(parent, option, index);
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *c = qobject_cast<QComboBox *>(editor);
        const QString campo = Campo(index);
        // The unit is set as text, which also keeps a unit absent from the list. A state that is
        // not in the list makes findData return -1, raised to 0: a stored 7 would open on the
        // first item, while a stored 2 opens on the third.
        if (c && campo == kUnita)
            c->setCurrentText(index.data(Qt::EditRole).toString());
        else if (c && campo == kStato)
            c->setCurrentIndex(std::max(0, c->findData(index.data(Qt::EditRole).toInt())));
        else
            DelegatoGrigliaRegistra::setEditorData(editor, index);
    }

    // The remaining fields go straight to the Qt base class, skipping the direct parent's version,
    // because Registra is called here once for all the branches.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *c = qobject_cast<QComboBox *>(editor);
        const QString campo = Campo(index);
        if (c && campo == kUnita)
            model->setData(index, c->currentText(), Qt::EditRole);
        else if (c && campo == kStato)
            model->setData(index, c->currentData().toLongLong(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
        // This must follow setData, as the new value has to be in the record by then.
        Registra();
    }
};

} // namespace

// The field name is matched without regard to case. An empty result means "no hint" and makes
// eventFilter hide the one on screen.
QString TTabellaCombustibiliForm::SuggerimentoColonna(const QString &campo)
{
    if (campo.compare(QLatin1String("PCI"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Valore in MJ");
    if (campo.compare(QLatin1String("FATTORECO2"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Fattore emissioni CO2 Kg/kWh");
    return {};
}

TTabellaCombustibiliForm::TTabellaCombustibiliForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TabellaCombustibiliForm"));
    setWindowTitle(QStringLiteral(" Tabella vettori energetici"));
    resize(880, 460);
    auto *layout = new QVBoxLayout(this);
    wwDataSourceCOMBUSTIBILI = new ui::DataSource(&DBISAMTableCOMBUSTIBILI, this);
    cxGridCOMBUSTIBILI = new ui::DbGrid(this);
    cxGridCOMBUSTIBILI->setObjectName(QStringLiteral("cxGridCOMBUSTIBILI"));
    cxGridCOMBUSTIBILI->setSource(wwDataSourceCOMBUSTIBILI);
    const struct {
        const char *campo, *caption;
        int larghezza;
    } colonne[] = {
        {"DESCRIZIONE", "Nome combustibile", 230}, {"PCI", "P.C.I.", 80},   {"FATTORECO2", "CO2", 70},
        {"UNITAMISURA", "u.m.", 60},               {"COSTOUNITARIO", "Costo unitario", 100},
        {"STATO", "Stato", 90},                    {"FP_NREN", "fp,nren", 70},   {"FP_REN", "fp,ren", 70},
    };
    for (const auto &c : colonne) {
        ui::Column colonna;
        colonna.field = QLatin1String(c.campo);
        colonna.caption = QString::fromUtf8(c.caption);
        colonna.width = c.larghezza;
        // The state is a number shown as centred text. Of the other columns, all but the name and
        // the unit are numeric and refuse negative values.
        if (colonna.field == kStato) {
            colonna.text = [](const QVariant &v, int) { return TestoStatoCombustibile(v.toInt()); };
            colonna.alignment = Qt::AlignCenter;
        }
        else if (colonna.field != QLatin1String("DESCRIZIONE") && colonna.field != kUnita)
            colonna.nonNegative = true;
        cxGridCOMBUSTIBILI->addColumn(colonna);
    }
    cxGridCOMBUSTIBILI->setItemDelegate(new DelegatoCombustibili(cxGridCOMBUSTIBILI));
    cxGridCOMBUSTIBILI->setSortingEnabled(false);
    cxGridCOMBUSTIBILI->horizontalHeader()->setSectionsMovable(false);
    // Section 0 is the name because DESCRIZIONE comes first in the list above; if that order
    // changes, this index must follow.
    cxGridCOMBUSTIBILI->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    cxGridCOMBUSTIBILI->horizontalHeader()->setMouseTracking(true);
    // Without tracking, Qt delivers mouse moves only while a button is held, and the hints would
    // not appear on plain hovering. The filter sits on the viewport because that is the widget
    // receiving the header's mouse events.
    cxGridCOMBUSTIBILI->horizontalHeader()->viewport()->setMouseTracking(true);
    cxGridCOMBUSTIBILI->horizontalHeader()->viewport()->installEventFilter(this);
    layout->addWidget(cxGridCOMBUSTIBILI, 1);

    auto *basso = new QHBoxLayout;
    ButtonOPERAZIONI = new QPushButton(QStringLiteral("OPERAZIONI"), this);
    ButtonOPERAZIONI->setObjectName(QStringLiteral("ButtonOPERAZIONI"));
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"), this);
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    // Buttons in a QDialog are auto-default, so Enter pressed while working in the grid could
    // otherwise trigger one of them.
    for (QPushButton *b : {ButtonOPERAZIONI, ButtonCHIUDI})
        b->setAutoDefault(false);
    basso->addWidget(ButtonOPERAZIONI);
    basso->addStretch();
    basso->addWidget(ButtonCHIUDI);
    layout->addLayout(basso);

    PopupMenuCOMBUSTIBILI = new ui::PopupMenu(this);
    PopupMenuCOMBUSTIBILI->setObjectName(QStringLiteral("PopupMenuCOMBUSTIBILI"));
    PopupMenuCOMBUSTIBILI->addItem(QStringLiteral("Appendi"), [this] { ItemAPPENDIClick(); },
                                   QKeySequence(QStringLiteral("Ctrl+Ins")));
    PopupMenuCOMBUSTIBILI->addItem(QStringLiteral("Elimina"), [this] { ItemELIMINAClick(); },
                                   QKeySequence(QStringLiteral("Ctrl+Del")));
    PopupMenuCOMBUSTIBILI->addItem(QStringLiteral("Duplica"), [this] { ItemDUPLICAClick(); }, QKeySequence(Qt::Key_F7));
    PopupMenuCOMBUSTIBILI->attachTo(cxGridCOMBUSTIBILI);
    connect(ButtonOPERAZIONI, &QPushButton::clicked, this, [this] { PopupMenuCOMBUSTIBILI->popupBelow(ButtonOPERAZIONI); });
    // Escape closes the dialog by itself (reject)
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::accept);
}

// The grid is a child widget and outlives the member table, so it is detached before the table
// goes.
TTabellaCombustibiliForm::~TTabellaCombustibiliForm() { cxGridCOMBUSTIBILI->setSource(nullptr); }

void TTabellaCombustibiliForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mostrata_)
        return;
    mostrata_ = true;
    FormShow();
}

// Runs once, at the first show, and reads lSolaLettura at that moment: setting the flag later
// would not lock the grid.
void TTabellaCombustibiliForm::FormShow()
{
    AttaccaGestoriEditor(this);
    TastoPremutoEditor(cxGridCOMBUSTIBILI);
    RotellaGriglia(cxGridCOMBUSTIBILI);
    try {
        db::Table &t = DBISAMTableCOMBUSTIBILI;
        ApriTabellaDaArchivio(t, QStringLiteral("COMBUSTIBILI"), true, {});
        ImpostaTestoNumeroCampi(t);
        // These two formats come after the general one, so that theirs is the one left on the
        // fields. PCS is not a column of this grid.
        for (const char *campo : {"PCI", "PCS"})
            t.setOnGetText(QLatin1String(campo), TestoNumeroSenzaZeri);
        t.first();
    } catch (const ErroreCalcolo &e) {
        // The table stays closed here; Esegui and done both test for that, so the dialog can still
        // be shown and closed.
        MostraMessaggioErrore(e.messaggio());
        return;
    }
    // Read-only mode is applied to the edit triggers, to the model's cells and to the menu
    // entries; Esegui checks the flag once more for the verbs themselves.
    if (lSolaLettura) {
        setWindowTitle(windowTitle() + QStringLiteral(" (sola lettura)"));
        cxGridCOMBUSTIBILI->setEditTriggers(QAbstractItemView::NoEditTriggers);
        cxGridCOMBUSTIBILI->gridModel()->setCellEditable([](int, int) { return false; });
        for (QAction *a : PopupMenuCOMBUSTIBILI->actions())
            a->setEnabled(false);
        MostraMessaggio(TestoArchivioSolaLettura());
    }
}

// Common path of the three menu verbs, which do nothing on a read-only or closed table.
void TTabellaCombustibiliForm::Esegui(const std::function<void()> &verbo)
{
    if (lSolaLettura || !DBISAMTableCOMBUSTIBILI.active())
        return;
    try {
        // The cell being edited is written first, so the verb finds the record up to date. If that
        // write fails the verb is skipped and the error is shown.
        ui::commitFocusedControl();
        verbo();
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    }
}

void TTabellaCombustibiliForm::ItemAPPENDIClick()
{
    Esegui([this] { AppendiCombustibile(DBISAMTableCOMBUSTIBILI); });
}

void TTabellaCombustibiliForm::ItemELIMINAClick()
{
    Esegui([this] { EliminaCombustibile(DBISAMTableCOMBUSTIBILI); });
}

void TTabellaCombustibiliForm::ItemDUPLICAClick()
{
    Esegui([this] { DuplicaCombustibile(DBISAMTableCOMBUSTIBILI); });
}

// Handles just the header's viewport. Moves and leaves are still passed on at the end, so the
// header keeps its normal behaviour; the tool tip event alone is swallowed.
bool TTabellaCombustibiliForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    QHeaderView *intestazione = cxGridCOMBUSTIBILI->horizontalHeader();
    if (oggetto != intestazione->viewport())
        return QDialog::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::MouseMove) {
        const auto *m = static_cast<QMouseEvent *>(evento);
        // logicalIndexAt gives -1 beyond the last column, which ends as an empty hint. Otherwise
        // the column leads to a field index and then to a name: the column captioned "CO2" leads
        // to FATTORECO2 and its emission text.
        const int colonna = intestazione->logicalIndexAt(m->position().toPoint());
        const int campo = colonna >= 0 ? cxGridCOMBUSTIBILI->gridModel()->fieldOf(colonna) : -1;
        const QString testo = campo >= 0 && DBISAMTableCOMBUSTIBILI.active()
                                  ? SuggerimentoColonna(DBISAMTableCOMBUSTIBILI.fieldDefs()[size_t(campo)].name)
                                  : QString();
        // The last hint is remembered so that moving within one column does not show it again and
        // again. Passing over a column without a hint clears the memory, so coming back shows it
        // anew.
        if (testo.isEmpty()) {
            QToolTip::hideText();
            cGridHeaderHint.clear();
        } else if (testo != cGridHeaderHint) {
            cGridHeaderHint = testo;
            QToolTip::showText(m->globalPosition().toPoint(), testo, intestazione);
        }
    } else if (evento->type() == QEvent::Leave) {
        QToolTip::hideText();
        cGridHeaderHint.clear();
    } else if (evento->type() == QEvent::ToolTip) {
        return true;  // the hint is shown as the mouse moves, not by the header's own tool tip
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Closing the cell moves its text into the record, and the post then saves it. The table may be
// closed if FormShow failed, hence the test. An error is reported but the dialog closes anyway.
void TTabellaCombustibiliForm::done(int result)
{
    try {
        ChiudiCella(cxGridCOMBUSTIBILI);
        if (DBISAMTableCOMBUSTIBILI.active())
            PostaSeInModifica(DBISAMTableCOMBUSTIBILI);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    }
    QDialog::done(result);
}

void ApriTabellaCombustibili(QWidget *parent)
{
    TTabellaCombustibiliForm f(parent);
    // The folder tested for writing is asked for with the same arguments FormShow uses to open the
    // table. The flag must be set before exec, which triggers FormShow.
    f.lSolaLettura = !CartellaScrivibile(CartellaArchivio(true, {}));
    f.exec();
}
