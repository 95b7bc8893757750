/*
 * Lets the user pick one building structure from a database table, either the open project's or
 * the shared archive's, and hands it back as a text. SelezionaStruttura runs the dialog: the first
 * show event opens both databases, PageControlSTRUTTUREChange loads the table of the requested
 * kind from one of them, and each record change refreshes the detail panel and the OK button.
 * sorgente_ refers to whichever database is on view, and the table, the layer queries and the
 * prefix of the result all depend on it, so it changes only together with tabella_. The two
 * functions at the end serve the input fields of other windows and share only the number format
 * with the dialog.
 */
#include "cad/building/ui/selezione_strutture.h"

#include "cad/base/messaggi.h"
#include "cad/building/scelta_struttura.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_tree_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cad {

// While this is empty the real window opens; once set, it receives only the kind and its return
// value becomes the choice text as it stands.
std::function<QString(int tipo)> SelezionaStrutturaProva;

namespace {

// A zero comes back as an empty text, so a detail line whose value is 0 shows its label with
// nothing after it.
QString numeroDettaglio(double v, int decimali) { return TestoCampoReale(v, decimali, true); }

}  // namespace

// Builds the widgets and connections only. No database is touched until FormShow, so the tree is
// empty and OK disabled when this returns.
TSelezionaStrutturePareteForm::TSelezionaStrutturePareteForm(const CartelleStrutture &cartelle, int tipo, QWidget *parent)
    : QDialog(parent), nTipo(tipo), cartelle_(cartelle)
{
    setObjectName(QStringLiteral("SelezionaStrutturePareteForm"));
    // The floors compose a slab, every other page a wall.
    setWindowTitle(AssegnaTesto(tipo == tipo_scelta::Solai ? QStringLiteral("Selezione delle strutture che compongono il solaio")
                                                           : QStringLiteral("Selezione delle strutture che compongono la parete")));
    resize(720, 480);
    auto *colonna = new QVBoxLayout(this);
    PageControlSTRUTTURE = new QTabBar(this);
    // Tabs are added in kind order, so a tab's index equals its kind number; FormShow relies on
    // this to pick the one to leave visible.
    for (int k = 0; k < kTipiScelta; ++k)
        PageControlSTRUTTURE->addTab(AssegnaTesto(QString::fromUtf8(PaginaTipoScelta(k).Didascalia)));
    colonna->addWidget(PageControlSTRUTTURE);
    cxCheckBoxSTRUTTUREFROMARCHIVIO =
        new QCheckBox(AssegnaTesto(QStringLiteral("Visualizza strutture dall'archivio generale del programma")), this);
    colonna->addWidget(cxCheckBoxSTRUTTUREFROMARCHIVIO);
    auto *centro = new QHBoxLayout;
    cxDBTreeListSTRUTTURA = new ui::DbTreeList(this);
    cxDBTreeListSTRUTTURA->setHeaderHidden(true);
    centro->addWidget(cxDBTreeListSTRUTTURA, 3);
    auto *destra = new QVBoxLayout;
    TitoloDettaglio = new QLabel(AssegnaTesto(QStringLiteral(" Edificio")), this);
    Dettaglio = new QLabel(this);
    // Plain text keeps the line breaks and leading spaces that dettaglio() puts in, and stops a
    // formula read from the database from being rendered as markup.
    Dettaglio->setTextFormat(Qt::PlainText);
    Dettaglio->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GrigliaStrati = new QTableWidget(0, 2, this);
    GrigliaStrati->setHorizontalHeaderLabels(
        {AssegnaTesto(QStringLiteral("S T R A T I G R A F I A")), AssegnaTesto(QStringLiteral("Spess. mm."))});
    GrigliaStrati->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    GrigliaStrati->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrigliaStrati->verticalHeader()->hide();
    destra->addWidget(TitoloDettaglio);
    destra->addWidget(Dettaglio);
    destra->addWidget(GrigliaStrati, 1);
    centro->addLayout(destra, 2);
    colonna->addLayout(centro, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    ButtonOK = new QPushButton(AssegnaTesto(QStringLiteral("OK")), this);
    ButtonANNULLA = new QPushButton(AssegnaTesto(QStringLiteral("Annulla")), this);
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    colonna->addLayout(pulsanti);

    sorgenteDati_ = new ui::DataSource(nullptr, this);
    cxDBTreeListSTRUTTURA->setSource(sorgenteDati_);
    ui::Column nodo;
    nodo.field = QStringLiteral("DESCRIZIONEBREVE");
    nodo.editable = false;
    nodo.width = 400;
    // The table is looked up at each call instead of being captured, because tabella_ is replaced
    // at every reload while this column stays. A table without a CODICE column gives the bare
    // description.
    nodo.text = [this](const QVariant &valore, int riga) {
        db::Table *t = tabella_.get();
        if (!t || !t->active())
            return valore.toString();
        const int campo = t->fieldIndex(QStringLiteral("CODICE"));
        return TestoNodo(campo >= 0 ? t->valueAt(riga, campo).toString() : QString(), valore.toString());
    };
    cxDBTreeListSTRUTTURA->addColumn(nodo);
    // The signal is clicked, not toggled: it fires for the user but not for setChecked, so the
    // automatic switch to the archives does not come back through this handler.
    connect(cxCheckBoxSTRUTTUREFROMARCHIVIO, &QCheckBox::clicked, this, [this] { cxCheckBoxSTRUTTUREFROMARCHIVIOClick(); });
    // The detail panel is skipped while a table is being swapped, and PageControlSTRUTTUREChange
    // fills it once at the end. The OK state is updated in either case.
    connect(sorgenteDati_, &ui::DataSource::recordChanged, this, [this] {
        if (!caricamento_)
            dettaglio();
        aggiornaOk();
    });
    connect(cxDBTreeListSTRUTTURA, &QTreeView::doubleClicked, this, [this] { ButtonOKClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
    ButtonOK->setEnabled(false);
}

TSelezionaStrutturePareteForm::~TSelezionaStrutturePareteForm()
{
    // The data source is a child object, deleted by the base class after tabella_ has already
    // gone, so it must let go of the table first.
    sorgenteDati_->setTable(nullptr);
}

db::DatabasePtr TSelezionaStrutturePareteForm::apri(const QString &cartella) const
{
    // The empty test comes first because QDir takes an empty path as the current directory, where
    // a database file could happen to lie. No folder, no file and a failed opening all give null,
    // which callers treat as a source without items.
    if (cartella.isEmpty() || !QFileInfo::exists(QDir(cartella).filePath(db::Database::kFileName)))
        return nullptr;
    try {
        return db::Database::openFolder(cartella);
    } catch (const db::Error &) {
        return nullptr;
    }
}

void TSelezionaStrutturePareteForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Show events can come again, for instance after the window was hidden; running FormShow twice
    // would reopen the databases, clear the marks and lose the position.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TSelezionaStrutturePareteForm::FormShow()
{
    for (int k = 0; k < kTipiScelta; ++k)
        PageControlSTRUTTURE->setTabVisible(k, k == nTipo);
    PageControlSTRUTTURE->setCurrentIndex(nTipo);
    progetto_ = apri(cartelle_.Progetto);
    archivi_ = cartelle_.RadiceArchivi.isEmpty() ? nullptr : apri(CartellaArchiviStrutture(cartelle_.RadiceArchivi));
    try {
        AzzeraSelezionatiArchivi(archivi_);
        if (progetto_)
            AzzeraSelezionati(*progetto_);
    } catch (const db::Error &) {
        // Marks that cannot be written (a folder held by the main program past the busy wait)
        // are only display state: the choice goes on.
    }
    TitoloDettaglio->hide();
    GrigliaStrati->hide();
    // Comes last because it needs both databases and may show again the title hidden just above.
    PageControlSTRUTTUREChange();
}

void TSelezionaStrutturePareteForm::PageControlSTRUTTUREChange()
{
    const PaginaScelta &pagina = PaginaTipoScelta(nTipo);
    caricamento_ = true;
    // Detach first, then destroy: in the other order the data source would be left pointing at a
    // freed table.
    sorgenteDati_->setTable(nullptr);
    tabella_.reset();
    const bool daArchivio = cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked();
    sorgente_ = daArchivio ? archivi_ : progetto_;
    const QString nome = QLatin1String(pagina.Tabella);
    // Without a database or without the table, tabella_ stays null and the tree is simply empty;
    // the methods that read it test for this.
    if (sorgente_ && sorgente_->tableExists(nome)) {
        tabella_ = std::make_unique<db::Table>(sorgente_, nome);
        if (*pagina.Filtro) {
            tabella_->setFilter(QLatin1String(pagina.Filtro));
            tabella_->setFiltered(true);
        }
        tabella_->open();
    }
    // A project without items of the page (its folders alone are none) shows the shared archives.
    if (!daArchivio && !VociSceltaPresenti(progetto_, nTipo) && archivi_) {
        caricamento_ = false;
        // setChecked does not emit clicked, so the reload is called by hand. It nests only once,
        // since the second pass finds the box ticked and cannot enter this branch; it also sets
        // caricamento_ again for itself.
        cxCheckBoxSTRUTTUREFROMARCHIVIO->setChecked(true);
        PageControlSTRUTTUREChange();
        return;
    }
    sorgenteDati_->setTable(tabella_.get());
    caricamento_ = false;
    if (tabella_ && !tabella_->isEmpty()) {
        tabella_->first();
        // aggiornaOk() combines the tree's current index with the table's current record, so the
        // two have to stand on the same item.
        cxDBTreeListSTRUTTURA->followCursor();
    }
    // Called directly because signals were muted during the load, and an empty or absent table
    // still has to clear the previous detail.
    dettaglio();
    aggiornaOk();
}

void TSelezionaStrutturePareteForm::cxCheckBoxSTRUTTUREFROMARCHIVIOClick()
{
    PageControlSTRUTTUREChange();
    cxDBTreeListSTRUTTURA->setFocus();
}

QString TSelezionaStrutturePareteForm::TestoNodo(const QString &codice, const QString &descrizione)
{
    return codice.isEmpty() ? descrizione : QLatin1Char('[') + codice + QStringLiteral("] ") + descrizione;
}

QString TSelezionaStrutturePareteForm::DescrizioneGetText(const QString &codiceStrato)
{
    // The dot belongs to the prefix: "MAT.012" is looked up in MATERIALI, while "MAT012" matches
    // nothing and gives an empty text. The lookup uses sorgente_, so the layers of an archive
    // structure are described from the archive too.
    static const std::pair<const char *, const char *> kTabelle[] = {
        {"MAT.", "MATERIALI"}, {"SOL.", "SOLAI"}, {"MUR.", "MURATURE"}};
    if (!sorgente_)
        return {};
    for (const auto &[prefisso, tabella] : kTabelle) {
        if (!codiceStrato.startsWith(QLatin1String(prefisso)) || !sorgente_->tableExists(QLatin1String(tabella)))
            continue;
        // A table name cannot be a bound parameter, so it goes through sqlName; the code is a
        // value and is bound.
        db::Query q(sorgente_, QStringLiteral("SELECT DESCRIZIONEESTESA FROM %1 WHERE CODICE = ?")
                                   .arg(sorgente_->sqlName(QLatin1String(tabella))));
        q.bind(1, codiceStrato);
        q.open();
        return q.eof() ? QString() : q.field(QStringLiteral("DESCRIZIONEESTESA")).asString();
    }
    return {};
}

void TSelezionaStrutturePareteForm::dettaglio()
{
    GrigliaStrati->hide();
    db::Table *t = tabella_.get();
    // Rows with TIPO 0 are the folders of the tree: they carry no thermal data, so the panel is
    // emptied.
    if (!t || !t->active() || t->isEmpty() || t->field(QStringLiteral("TIPO")).asInteger() == 0) {
        TitoloDettaglio->hide();
        Dettaglio->clear();
        return;
    }
    TitoloDettaglio->show();
    const auto valore = [t](const char *campo) { return t->field(QLatin1String(campo)).asDouble(); };
    QStringList righe;
    const QString tabella = QLatin1String(PaginaTipoScelta(nTipo).Tabella);
    if (nTipo == tipo_scelta::Infissi) {
        righe << AssegnaTesto(QStringLiteral(" Trasmittanza termica: ")) + numeroDettaglio(valore("CONDUTTIVITATERMICA"), 3);
        // A single window shows one glazing value and, unless TIPOCALCOLOTELAIO is 3, one frame
        // value. A double window shows the gap resistance and pairs joined by " / ", with the
        // frame pair shown whatever that field holds.
        if (!t->field(QStringLiteral("INFISSODOPPIO")).asBool()) {
            righe << AssegnaTesto(QStringLiteral(" Trasmittanza vetri:   ")) + numeroDettaglio(valore("COEFTRASMITTANZAVETRO"), 3);
            if (t->field(QStringLiteral("TIPOCALCOLOTELAIO")).asInteger() != 3)
                righe << AssegnaTesto(QStringLiteral(" Trasmittanza telaio: ")) +
                             numeroDettaglio(valore("COEFTRASMITTANZATELAIO"), 3);
        } else {
            righe << AssegnaTesto(QStringLiteral(" Resistenza intercapedine: ")) +
                         numeroDettaglio(valore("RESISTENZAINTERCAPEDINEINFISSO"), 3) + QStringLiteral(" m ² K/W");
            righe << AssegnaTesto(QStringLiteral(" Trasmittanza vetri:   ")) + numeroDettaglio(valore("COEFTRASMITTANZAVETRO"), 3) +
                         QStringLiteral(" / ") + numeroDettaglio(valore("COEFTRASMITTANZAVETROEXT"), 3);
            righe << AssegnaTesto(QStringLiteral(" Trasmittanza telaio: ")) + numeroDettaglio(valore("COEFTRASMITTANZATELAIO"), 3) +
                         QStringLiteral(" / ") + numeroDettaglio(valore("COEFTRASMITTANZATELAIOEXT"), 3);
        }
    } else if (nTipo == tipo_scelta::PontiTermici) {
        if (t->field(QStringLiteral("PTDISISTEMA")).asBool() && t->findField(QStringLiteral("FORMULAPTDESC")))
            righe << AssegnaTesto(QStringLiteral(" Formula descrizione:")) + QLatin1Char(' ') +
                         t->field(QStringLiteral("FORMULAPTDESC")).asString();
        else
            righe << AssegnaTesto(QStringLiteral(" Trasmittanza lineica:")) + QLatin1Char(' ') +
                         numeroDettaglio(valore("COEFFICIENTELINEICO"), 4) + QStringLiteral(" W/mK");
    } else {
        righe << AssegnaTesto(QStringLiteral(" Trasmittanza:")) + QLatin1Char(' ') + numeroDettaglio(valore("TRASMITTANZA"), 3) +
                     QStringLiteral(" W/m ² K");
        righe << AssegnaTesto(QStringLiteral(" Spessore:")) + QLatin1Char(' ') + numeroDettaglio(valore("SPESSORE"), 0) +
                     QStringLiteral(" mm");
        // The layer table is named after the page's table: with SOLAI it is STRATISOLAI. A
        // structure not marked STRUTTURACALCOLATA, or a database without that table, leaves the
        // grid hidden as set at the start.
        const QString strati = QStringLiteral("STRATI") + tabella;
        if (t->field(QStringLiteral("STRUTTURACALCOLATA")).asBool() && sorgente_->tableExists(strati)) {
            // IDUNICO breaks ties between layers with the same ORDINE, so their sequence stays the
            // same from one display to the next.
            db::Query q(sorgente_, QStringLiteral("SELECT CODICESTRATO, SPESSORE FROM %1 WHERE IDUNICOSTRUTTURA = ? ORDER BY ORDINE, IDUNICO")
                                       .arg(sorgente_->sqlName(strati)));
            q.bind(1, t->field(QStringLiteral("IDUNICO")).asInteger());
            q.open();
            // Hiding the grid does not empty it, so the rows of the previously focused structure
            // are dropped here.
            GrigliaStrati->setRowCount(0);
            qint64 somma = 0;
            for (; !q.eof(); q.next()) {
                const int r = GrigliaStrati->rowCount();
                GrigliaStrati->insertRow(r);
                const qint64 s = q.field(QStringLiteral("SPESSORE")).asInteger();
                somma += s;
                GrigliaStrati->setItem(r, 0, new QTableWidgetItem(DescrizioneGetText(q.field(QStringLiteral("CODICESTRATO")).asString())));
                GrigliaStrati->setItem(r, 1, new QTableWidgetItem(QString::number(s)));
            }
            // The closing row holds the total with no description: layers of 15, 120 and 15 end
            // with 150. It is added even when the structure has no layers, and then shows 0.
            const int r = GrigliaStrati->rowCount();
            GrigliaStrati->insertRow(r);
            GrigliaStrati->setItem(r, 1, new QTableWidgetItem(QString::number(somma)));
            GrigliaStrati->show();
        }
    }
    Dettaglio->setText(righe.join(QLatin1Char('\n')));
}

void TSelezionaStrutturePareteForm::aggiornaOk()
{
    db::Table *t = tabella_.get();
    const QModelIndex i = cxDBTreeListSTRUTTURA->currentIndex();
    // An item with children is a branch of the tree and cannot be chosen; the TIPO test below also
    // rules out a folder that happens to be empty.
    const bool foglia = i.isValid() && cxDBTreeListSTRUTTURA->model()->rowCount(i) == 0;
    ButtonOK->setEnabled(t && t->active() && !t->isEmpty() && foglia && t->field(QStringLiteral("TIPO")).asInteger() != 0);
}

void TSelezionaStrutturePareteForm::ButtonOKClick()
{
    // A double click arrives here whatever the button's state, so the state is worked out afresh;
    // on a folder nothing happens. Past the check tabella_ and sorgente_ are not null, so the
    // comparison below cannot match two missing databases.
    aggiornaOk();
    if (!ButtonOK->isEnabled())
        return;
    const QString prefisso = QLatin1String(sorgente_ == archivi_ ? kPrefissoArchivio : kPrefissoPratica);
    cResult = TestoSceltaStruttura(*tabella_, nTipo, prefisso, archivi_);
    accept();
}

QString SelezionaStruttura(const CartelleStrutture &cartelle, int tipo, QWidget *parent)
{
    if (SelezionaStrutturaProva)
        return SelezionaStrutturaProva(tipo);
    TSelezionaStrutturePareteForm form(cartelle, tipo, parent);
    // cResult is written only by ButtonOKClick, so an empty text after exec() means the window was
    // cancelled or closed, and the dialog's return code is not needed.
    form.cResult.clear();
    form.exec();
    return form.cResult;
}

bool GestisciTastoCampo(QLineEdit *campo, int tasto, bool numerico)
{
    if (!campo)
        return false;
    // The focus chain is a ring, so the walk ends on returning to the field. Ancestors are skipped
    // because a field inside a composite control, such as an editable combo box, would otherwise
    // pass the focus to its own container. The key counts as taken even when no other control
    // qualifies.
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
        // The next control that takes the focus: the labels between the fields are passed over.
        for (QWidget *w = campo->nextInFocusChain(); w && w != campo; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->isAncestorOf(campo)) {
                // With the Tab reason a line edit selects its whole content on entry, as if the
                // user had pressed Tab.
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        return true;
    }
    // insert() works at the cursor and replaces any selection, like ordinary typing: the keys 2 .
    // 7 leave "2,7" in the field.
    if (numerico && tasto == Qt::Key_Period) {
        campo->insert(QString(QLocale(QLocale::Italian).decimalPoint()));
        return true;
    }
    return false;
}

QString TestoCampoReale(double valore, int decimali, bool perVisualizzare)
{
    // The editing form has a point and no grouping: 12345.5 with two decimals is "12345.50" here
    // and "12.345,50" for display.
    if (!perVisualizzare)
        return QString::number(valore, 'f', decimali);
    // Only an exact zero is blank; 0.0004 with three decimals still shows "0,000".
    if (valore == 0)
        return {};
    return QLocale(QLocale::Italian).toString(valore, 'f', decimali);
}

}  // namespace cad
