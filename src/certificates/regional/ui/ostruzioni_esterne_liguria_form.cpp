/*
 * Edits the obstruction rows in a memory table behind a grid and turns them to and from one text
 * field of DATI. The member functions move rows between the table and RigaOstruzioni, while the
 * global functions of the same names read and compose the text. Nothing reaches DATI before
 * ButtonOKClick, which closes the open cell editor, composes the text and posts it. Enter, caught
 * by eventFilter, walks through the number cells instead of pressing a button.
 */
#include "certificates/regional/ui/ostruzioni_esterne_liguria_form.h"

#include "certificates/regional/liguria/ostruzioni_esterne.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/column.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The order is a rule: entry 0 is the exposure text, entries 1 to 3 are numbers and match
// valori[0] to valori[2] of a row. The grid's captions follow the same index.
const char *const kCampiOstruzioni[] = {"ESPOSIZIONE", "ALTEZZAEDIF", "DISTANZAEDIFADIACENTE", "ALTEZZAEDIFADIACENTE"};

// The MEMORY table of the grid's rows, one per window.
QString CreaTabellaOstruzioni()
{
    // The counter only grows, so two windows never share a table in the common memory database:
    // the first gets OSTRUZIONILIGURIA_1, the second OSTRUZIONILIGURIA_2.
    static int progressivo = 0;
    const QString nome = QStringLiteral("OSTRUZIONILIGURIA_%1").arg(++progressivo);
    std::vector<db::FieldDef> campi = {{QStringLiteral("IDUNICO"), db::FieldType::AutoInc, 0, {}},
                                       {QLatin1String(kCampiOstruzioni[0]), db::FieldType::String, 10, {}}};
    for (int i = 1; i < 4; ++i)
        campi.push_back({QLatin1String(kCampiOstruzioni[i]), db::FieldType::Float, 0, {}});
    const db::DatabasePtr memoria = db::Database::memory();
    // A table left under this name is dropped, so the new one starts with these fields and no
    // rows.
    if (memoria->tableExists(nome))
        memoria->dropTable(nome);
    memoria->createTable(nome, campi, {{QString(), QStringLiteral("IDUNICO"), true, true, false}});
    return nome;
}

} // namespace

TOstruzioniEsterneLiguriaForm::TOstruzioniEsterneLiguriaForm(Pratica &pratica, QWidget *parent)
    : QDialog(parent), fPraticaForm(pratica)
{
    setObjectName(QStringLiteral("OstruzioniEsterneLiguriaForm"));
    setWindowTitle(QStringLiteral("Ostruzioni esterne edificio"));
    const QString tabella = CreaTabellaOstruzioni();
    Proprietario.ownMemoryTable(tabella);
    TabellaOSTRUZIONI.setDatabase(db::Database::memory());
    TabellaOSTRUZIONI.setTableName(tabella);
    TabellaOSTRUZIONI.open();
    for (int i = 1; i < 4; ++i)  // numbers the Italian way, as many decimals as typed
        TabellaOSTRUZIONI.setOnGetText(QLatin1String(kCampiOstruzioni[i]), TestoNumeroSenzaZeri);
    DataSourceOSTRUZIONI = new ui::DataSource(&TabellaOSTRUZIONI, this);

    cxGridOSTRUZIONI = new ui::DbGrid;
    cxGridOSTRUZIONI->setObjectName(QStringLiteral("cxGridOSTRUZIONI"));
    cxGridOSTRUZIONI->setSelectionBehavior(QAbstractItemView::SelectItems);
    const QStringList didascalie = ColonneOstruzioni();
    for (int i = 0; i < 4; ++i) {
        ui::Column c;
        c.field = QLatin1String(kCampiOstruzioni[i]);
        c.caption = didascalie[i];
        c.width = i == 0 ? 90 : 170;
        c.editable = i > 0;
        c.nonNegative = i > 0;  // heights and distances
        cxGridOSTRUZIONI->addColumn(c);
    }
    cxGridOSTRUZIONI->setSource(DataSourceOSTRUZIONI);
    // Keys go to the widget that has the focus: the grid itself, or the cell editor while one is
    // open. The filter is therefore put on the grid here and on each editor as it is created.
    cxGridOSTRUZIONI->installEventFilter(this);
    connect(cxGridOSTRUZIONI, &ui::DbGrid::editorCreated, this, [this](QWidget *editor, int, int) {
        editor->installEventFilter(this);
        SostituisciPuntoDecimale(editor);
    });

    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // The default button answers Enter anywhere in the dialog, except where the event filter takes
    // the key first.
    ButtonOK->setDefault(true);
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCHIUDI, &QPushButton::clicked, this, [this] { ButtonCHIUDIClick(); });
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(ButtonOK);
    barra->addWidget(ButtonCHIUDI);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cxGridOSTRUZIONI);
    layout->addLayout(barra);
    resize(640, 300);
}

TOstruzioniEsterneLiguriaForm::~TOstruzioniEsterneLiguriaForm()
{
    // The grid and the data source are child objects, destroyed by the QDialog base after this
    // window's members. They are detached here because they would otherwise outlive the table they
    // point to.
    db::restoreOnExit([&] {
        cxGridOSTRUZIONI->setSource(nullptr);
        DataSourceOSTRUZIONI->setTable(nullptr);
        TabellaOSTRUZIONI.close();
    });
}

void TOstruzioniEsterneLiguriaForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Reloading then would overwrite values typed but not yet stored.
    if (!event->spontaneous())
        FormShow();
}

void TOstruzioniEsterneLiguriaForm::FormShow()
{
    // The starting rows are made only when the table has none, so a second showing with nothing
    // stored keeps the rows already there.
    if (TabellaOSTRUZIONI.isEmpty())
        LeggiTabellaOstruzioni(QString());
    const QString testo = fPraticaForm.DBISAMTableDATI.field(QStringLiteral("OSTRUZIONIESTERNELIGURIA")).asString();
    if (!testo.isEmpty())
        LeggiTabellaOstruzioni(testo);
}

void TOstruzioniEsterneLiguriaForm::LeggiTabellaOstruzioni(const QString &testo)
{
    // The :: picks the global reader of the text; without it the name would mean this method.
    const LetturaOstruzioni lettura = ::LeggiTabellaOstruzioni(testo);
    db::Table &t = TabellaOSTRUZIONI;
    // The grid is not refreshed while the rows are removed and appended one by one.
    t.disableControls();
    while (!t.isEmpty()) {
        t.first();
        t.remove();
    }
    for (const RigaOstruzioni &r : lettura.righe) {
        t.append();
        t.field(QLatin1String(kCampiOstruzioni[0])).setString(r.esposizione);
        // A value that is absent is not written, so its cell stays empty instead of showing 0.
        for (int i = 0; i < 3; ++i)
            if (r.valori[size_t(i)])
                t.field(QLatin1String(kCampiOstruzioni[i + 1])).setDouble(*r.valori[size_t(i)]);
        t.post();
    }
    t.first();
    t.enableControls();
    if (!lettura.integra)
        MostraMessaggio(QStringLiteral("Attenzione: le ostruzioni esterne registrate nel progetto non sono leggibili per "
                                       "intero; i valori non leggibili sono stati posti a 0"));
}

QString TOstruzioniEsterneLiguriaForm::ComponiTestoOstruzioni()
{
    db::Table &t = TabellaOSTRUZIONI;
    // A row still being edited is posted first, because the loop moves the table's cursor away
    // from it.
    PostaSeInModifica(t);
    std::vector<RigaOstruzioni> righe;
    for (t.first(); !t.eof(); t.next()) {
        RigaOstruzioni r;
        r.esposizione = t.field(QLatin1String(kCampiOstruzioni[0])).asString();
        // An empty cell stays without a value in the row, which keeps it distinct from a typed 0.
        for (int i = 0; i < 3; ++i) {
            const db::Field f = t.field(QLatin1String(kCampiOstruzioni[i + 1]));
            if (!f.isNull())
                r.valori[size_t(i)] = f.asDouble();
        }
        righe.push_back(r);
    }
    t.first();
    return ::ComponiTestoOstruzioni(righe);
}

void TOstruzioniEsterneLiguriaForm::ButtonOKClick()
{
    // A value still in a cell editor is not in the table yet; composing the text first would lose
    // it.
    ChiudiEditoreCella(nullptr);
    db::Table &dati = fPraticaForm.DBISAMTableDATI;
    const QString testo = ComponiTestoOstruzioni();
    // DATI belongs to the project and may already be in edit state, in which case editing is not
    // started again.
    if (!dati.editing())
        dati.edit();
    dati.field(QStringLiteral("OSTRUZIONIESTERNELIGURIA")).setString(testo);
    dati.post();
    accept();
}

void TOstruzioniEsterneLiguriaForm::ButtonCHIUDIClick() { reject(); }

bool TOstruzioniEsterneLiguriaForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            // The grid is not an editor, so null is passed for it and ChiudiEditoreCella looks for
            // an open one itself.
            CellaSuccessiva(oggetto == cxGridOSTRUZIONI ? nullptr : static_cast<QWidget *>(oggetto));
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Enter: the value typed goes into its cell, and the next number of the row, or the first of
// the next row, becomes the current cell.
void TOstruzioniEsterneLiguriaForm::CellaSuccessiva(QWidget *editor)
{
    ui::DbGrid *g = cxGridOSTRUZIONI;
    // The position is taken before the editor closes, so the step starts from the cell that was
    // being typed in.
    const QModelIndex corrente = g->currentIndex();
    ChiudiEditoreCella(editor);
    if (!corrente.isValid())
        return;
    int riga = corrente.row(), colonna = corrente.column() + 1;
    // Column 0, the exposure, is skipped: from column 3 of row 0 the next column would be 4, so
    // the move goes to column 1 of row 1. After the last number of the last row the current cell
    // stays where it is.
    if (colonna >= g->model()->columnCount()) {
        colonna = 1;
        ++riga;
    }
    if (riga < g->model()->rowCount())
        g->setCurrentIndex(g->model()->index(riga, colonna));
}

// The open cell editor (the one given, or the one with the focus) writes its value and closes.
void TOstruzioniEsterneLiguriaForm::ChiudiEditoreCella(QWidget *editor)
{
    ui::DbGrid *g = cxGridOSTRUZIONI;
    if (!editor) {
        // an open editor is a child of the viewport: the one with the focus, else the one shown
        editor = QApplication::focusWidget();
        if (!editor || !g->viewport()->isAncestorOf(editor))
            for (QWidget *w : g->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisible())
                    editor = w;
        if (!editor || !g->viewport()->isAncestorOf(editor))
            return;
    }
    QAbstractItemDelegate *d = g->itemDelegate();
    // The grid listens to these delegate signals. The commit must come first, since closing does
    // away with the editor that holds the value.
    emit d->commitData(editor);
    // NoHint leaves the choice of the next cell to CellaSuccessiva.
    emit d->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ApriOstruzioniEsterneLiguria(Pratica &pratica, QWidget *parent)
{
    TOstruzioniEsterneLiguriaForm f(pratica, parent);
    f.exec();
}
