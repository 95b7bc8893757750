/*
 * Shows a table of plant descriptions beside a tree of report paragraphs, to maintain the rows or
 * to pick one. The current tree entry gives a chapter and paragraph pair, which filters the grid
 * and is stamped on new rows. ApriTabellaDescrizioni sets the mode and the chapter, then runs the
 * dialog; the first show opens the table and selects the entry. Inserisci builds the result, and
 * every other way out passes through done(), which clears it.
 */
#include "documents/templates/ui/tabella_descrizioni_form.h"

#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/popup_menu.h"
#include "project/schema/archivi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

// The position in this list identifies an entry: VoceDelCapitolo returns it, the tree items store
// it and the constructor picks parents by it. A new entry in the middle means changing the numbers
// in both those places. Entries with the same pair show the same rows, as 13 and 14 do with "51C"
// and 1.
const std::vector<VoceCapitolo> &VociCapitoli()
{
    static const std::vector<VoceCapitolo> voci = {
        {"Descrizioni impianti", "5", -1},
        {"5.1.a Descrizione impianto termico", "51A", 0},
        {"5.1.a.1 - Tipologia di impianto", "51A", 1},
        {"5.1.a.3 - Sistemi di termoregolazione", "51A", 3},
        {"5.1.a.4 - Sistemi di contabilizzazione energia termica", "51A", 4},
        {"5.1.a.5 - Sistemi di distribuzione", "51A", 5},
        {"5.1.a.6 - Sistemi di ventilazione forzata", "51A", 6},
        {"5.1.a.7 - Sistemi di accumulo termico", "51A", 7},
        {"5.1.a.8 - Produzione e distribuzione ACS", "51A", 8},
        {"5.1.a.9 - Trattamento condizionamento chimico acqua", "51A", 9},
        {"5.1.a.10 - Durezza dell'acqua (gradi francesi) ", "51A", 10},
        {"5.1.a.11 - Filtro di sicurezza", "51A", 11},
        {"5.1.c - Sistemi di regolazione dell'impianto termico", "51C", 0},
        {"5.1.c.1a - Tipo di conduzione invernale prevista", "51C", 1},
        {"5.1.c.1b - Tipo di conduzione estiva prevista", "51C", 1},
        {"5.1.c.2 - Sistema di gestione impianto ", "51C", 2},
        {"5.1.c.3 - Sistema di regolazione climatica in centrale termica", "51C", 3},
        {"5.1.c.3a - Centralina climatica, numero di livelli di programmazione temperatura  nelle 24 ore", "51C", 0},
        {"5.1.c.4 - Regolatori delle singole zone o u.i.", "51C", 4},
        {"5.1.c.5 - Dispositivi regolazione T. nei singoli locali", "51C", 5},
        {"5.1.c.6 - Numero di apparecchi, descrizione funzioni, numero livelli temperatura nelle 24 ore", "51C", 0},
        {"5.1.d - Dispositivi per la contabilizzazione del calore", "51D", 0},
        {"5.1.e - Terminali di erogazione ", "51E", 0},
        {"5.1.f - Condotti evacuazione prodotti della combustione", "51F", 0},
        {"5.1.g - Sistemi di trattamento dell’acqua", "51G", 0},
        {"5.1.h - Isolamento termico della rete di distribuzione", "51H", 0},
        {"5.1.i - Schemi funzionali degli impianti termici", "51I", 0},
        {"5.2 - Impianti fotovoltaici", "52", 0},
        {"5.3 - Impianti solari termici", "53", 0},
        {"5.4 - Impianti Illuminazione", "54", 0},
        {"5.5 - Altri impianti di rilevante importanza", "55", 0},
    };
    return voci;
}

// Maps a caller's chapter code to a position in VociCapitoli, in either letter case: "51j" gives
// 28, whose rows are stored under chapter "53". An unknown or empty code gives 0, the root.
int VoceDelCapitolo(const QString &capitolo)
{
    // the codes of the callers; solar plants are asked for as "51J", under entry 28
    static const std::pair<const char *, int> codici[] = {
        {"51A", 1},  {"51C", 12}, {"51D", 21}, {"51E", 22}, {"51F", 23}, {"51G", 24}, {"51H", 25},
        {"51I", 26}, {"52", 27},  {"51J", 28}, {"54", 29},  {"55", 30},
    };
    const QString codice = capitolo.toUpper();
    for (const auto &[c, voce] : codici)
        if (codice == QLatin1String(c))
            return voce;
    return 0;
}

TTabellaDescrizioniForm::TTabellaDescrizioniForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TabellaDescrizioniForm"));
    setWindowTitle(QStringLiteral(" Tabella Descrizioni Impianto"));
    // Starts without a table; FormShow attaches it once open.
    DataSourceDESCRIZIONI = new ui::DataSource(nullptr, this);

    cxTreeListCAPITOLI = new QTreeWidget;
    cxTreeListCAPITOLI->setObjectName(QStringLiteral("cxTreeListCAPITOLI"));
    cxTreeListCAPITOLI->setColumnCount(1);
    cxTreeListCAPITOLI->setHeaderHidden(true);
    const std::vector<VoceCapitolo> &voci = VociCapitoli();
    // Items are made in list order, so a parent is in voci_ before its children ask for it: entry
    // 15 hangs under voci_[12]. Entry 0 has no parent and goes straight into the tree.
    for (int i = 0; i < int(voci.size()); ++i) {
        // the paragraphs under their section, the other sections under the root
        QTreeWidgetItem *padre = i == 0 ? nullptr : (i >= 2 && i <= 11) ? voci_[1] : (i >= 13 && i <= 20) ? voci_[12] : voci_[0];
        auto *voce = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(cxTreeListCAPITOLI);
        voce->setText(0, QString::fromUtf8(voci[size_t(i)].titolo));
        // The handlers get back from an item to its entry through this number, not through the
        // title.
        voce->setData(0, Qt::UserRole, i);
        voci_.push_back(voce);
    }
    cxTreeListCAPITOLI->expandAll();
    // Each change of current entry filters the grid, by mouse, keyboard or code. With no current
    // entry the value is -1, which FiltraVoce ignores.
    connect(cxTreeListCAPITOLI, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *voce) { FiltraVoce(voce ? voce->data(0, Qt::UserRole).toInt() : -1); });

    cxGridDESCRIZIONI = new ui::DbGrid;
    cxGridDESCRIZIONI->setObjectName(QStringLiteral("cxGridDESCRIZIONI"));
    cxGridDESCRIZIONI->setSource(DataSourceDESCRIZIONI);
    ui::Column testo;
    testo.field = QStringLiteral("DESCRIZIONE");
    testo.caption = QStringLiteral("D E S C R I Z I O N E");
    testo.width = 480;
    testo.toolTip = true;
    cxGridDESCRIZIONI->addColumn(testo);
    cxGridDESCRIZIONI->horizontalHeader()->setStretchLastSection(true);
    cxGridDESCRIZIONI->verticalHeader()->hide();
    auto *menu = new ui::PopupMenu(this);
    menu->addItem(QStringLiteral("Appendi"), [this] { Appendi(); }, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    menu->addItem(QStringLiteral("Elimina"), [this] { Elimina(); }, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    menu->addItem(QStringLiteral("Duplica"), [this] { Duplica(); }, QKeySequence(Qt::Key_F7));
    menu->attachTo(cxGridDESCRIZIONI);
    // A double click picks the row in selection mode only.
    connect(cxGridDESCRIZIONI, &QAbstractItemView::doubleClicked, this, [this] {
        if (lSeleziona)
            Inserisci();
    });

    auto *sinistra = new QWidget;
    auto *vs = new QVBoxLayout(sinistra);
    vs->setContentsMargins(0, 0, 0, 0);
    vs->addWidget(new QLabel(QStringLiteral("Filtra per tipologia")));
    vs->addWidget(new QLabel(QStringLiteral("(paragrafi della relazione tecnica)")));
    vs->addWidget(cxTreeListCAPITOLI);
    auto *divisore = new QSplitter;
    divisore->addWidget(sinistra);
    divisore->addWidget(cxGridDESCRIZIONI);
    divisore->setStretchFactor(1, 1);

    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    ButtonINSERISCI = new QPushButton(QStringLiteral("&Inserisci"));
    ButtonINSERISCI->setObjectName(QStringLiteral("ButtonINSERISCI"));
    CheckBoxTITOLO = new QCheckBox(QStringLiteral("Inserisci anche il titolo del paragrafo"));
    CheckBoxTITOLO->setObjectName(QStringLiteral("CheckBoxTITOLO"));
    CheckBoxTITOLO->setChecked(true);
    // In a dialog, push buttons react to Enter by default; switched off, so that Enter in the tree
    // or the grid does not close the window.
    for (QPushButton *b : {ButtonCHIUDI, ButtonINSERISCI})
        b->setAutoDefault(false);
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonINSERISCI, &QPushButton::clicked, this, [this] { Inserisci(); });
    auto *barra = new QHBoxLayout;
    barra->addWidget(CheckBoxTITOLO);
    barra->addStretch();
    barra->addWidget(ButtonINSERISCI);
    barra->addWidget(ButtonCHIUDI);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(divisore, 1);
    layout->addLayout(barra);
    resize(900, 520);
}

// The data source is a child object, destroyed after this body has run, so it lets go of the table
// here first.
TTabellaDescrizioniForm::~TTabellaDescrizioniForm() { DataSourceDESCRIZIONI->setTable(nullptr); }

void TTabellaDescrizioniForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // As the window returns from the minimised state the event is spontaneous, and the entry
    // selected by the user must stay.
    if (!event->spontaneous())
        FormShow();
}

void TTabellaDescrizioniForm::FormShow()
{
    // A dialog shown again must not hand back the previous choice.
    cResult.clear();
    // Opened at the first show and kept open for later ones. The data source is attached last,
    // when the table is ready to be read.
    if (!DBISAMTableDESCRIZIONI.active()) {
        DBISAMTableDESCRIZIONI.setDatabase(
            db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015)));
        DBISAMTableDESCRIZIONI.setTableName(QStringLiteral("DESCRIZIONIIMPIANTI"));
        DBISAMTableDESCRIZIONI.open();
        DataSourceDESCRIZIONI->setTable(&DBISAMTableDESCRIZIONI);
    }
    RotellaGrigliaDB(cxGridDESCRIZIONI);
    // One dialog serves two modes: for maintenance, the insert button and the title box are
    // hidden.
    ButtonCHIUDI->setText(lSeleziona ? QStringLiteral("Annulla") : QStringLiteral("Chiudi"));
    ButtonINSERISCI->setVisible(lSeleziona);
    CheckBoxTITOLO->setVisible(lSeleziona);
    // Has to follow the opening of the table, since FiltraVoce does nothing while it is closed.
    SelezionaVoce(VoceDelCapitolo(cCapitolo));
    cxTreeListCAPITOLI->setFocus();
}

int TTabellaDescrizioniForm::VoceSelezionata() const
{
    const QTreeWidgetItem *voce = cxTreeListCAPITOLI->currentItem();
    return voce ? voce->data(0, Qt::UserRole).toInt() : -1;
}

void TTabellaDescrizioniForm::SelezionaVoce(int voce)
{
    if (voce < 0 || voce >= int(voci_.size()))
        return;
    // The tree sends no signal when the item is already current, so the filter is then applied by
    // hand; otherwise the change of item does it.
    if (cxTreeListCAPITOLI->currentItem() == voci_[size_t(voce)])
        FiltraVoce(voce);
    else
        cxTreeListCAPITOLI->setCurrentItem(voci_[size_t(voce)]);
}

void TTabellaDescrizioniForm::FiltraVoce(int voce)
{
    db::Table &t = DBISAMTableDESCRIZIONI;
    if (!t.active() || voce < 0)
        return;
    // A row still being edited is posted before the range changes, while it is the current one.
    PostaSeInModifica(t);
    const VoceCapitolo &v = VociCapitoli()[size_t(voce)];
    // a range on the leading fields of the key (chapter, paragraph): the values are bound
    const QVariantList valori{QString::fromLatin1(v.capitolo), v.paragrafo};
    // Equal ends admit just the exact pair. The root therefore shows rows filed under "5" and -1,
    // not the whole table, and section "51A" with 0 does not include the rows of its paragraphs.
    t.setRange(valori, valori);
    t.first();
}

void TTabellaDescrizioniForm::Appendi()
{
    db::Table &t = DBISAMTableDESCRIZIONI;
    PostaSeInModifica(t);
    const int voce = VoceSelezionata();
    // With no entry selected the new row goes under the root. Otherwise it takes the pair that the
    // filter uses, so it shows up in the list at hand.
    const VoceCapitolo &v = VociCapitoli()[size_t(voce < 0 ? 0 : voce)];
    t.append();
    t.field(QStringLiteral("CAPITOLO")).setString(QString::fromLatin1(v.capitolo));
    t.field(QStringLiteral("PARAGRAFO")).setInteger(v.paragrafo);
    t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Nuova descrizione"));
    t.post();
}

void TTabellaDescrizioniForm::Elimina()
{
    db::Table &t = DBISAMTableDESCRIZIONI;
    // With no rows under the filter there is nothing to remove, and no question is asked.
    if (t.isEmpty())
        return;
    if (ChiediConfermaOkAnnulla(QStringLiteral("Eliminare la descrizione selezionata?"), QStringLiteral("OK")))
        t.remove();
}

void TTabellaDescrizioniForm::Duplica()
{
    db::Table &t = DBISAMTableDESCRIZIONI;
    if (t.isEmpty())
        return;
    PostaSeInModifica(t);
    // The three values are read before append(), which moves the table to a new row. The copy
    // keeps the pair of its source and so stays in the same list.
    const QString capitolo = t.field(QStringLiteral("CAPITOLO")).asString();
    const qint64 paragrafo = t.field(QStringLiteral("PARAGRAFO")).asInteger();
    const QString testo = t.field(QStringLiteral("DESCRIZIONE")).asString();
    t.append();
    t.field(QStringLiteral("CAPITOLO")).setString(capitolo);
    t.field(QStringLiteral("PARAGRAFO")).setInteger(paragrafo);
    t.field(QStringLiteral("DESCRIZIONE")).setString(testo + QStringLiteral(" (copia)"));
    t.post();
}

void TTabellaDescrizioniForm::Inserisci()
{
    db::Table &t = DBISAMTableDESCRIZIONI;
    PostaSeInModifica(t);
    // With an empty list the result stays empty, yet the dialog still closes as accepted.
    if (!t.isEmpty()) {
        cResult = t.field(QStringLiteral("DESCRIZIONE")).asString();
        const int voce = VoceSelezionata();
        if (CheckBoxTITOLO->isChecked() && voce >= 0) {
            const QString titolo = QString::fromUtf8(VociCapitoli()[size_t(voce)].titolo);
            // The title is what follows the first hyphen and its space: "5.1.a.1 - Tipologia di
            // impianto" puts "Tipologia di impianto: " before the description. A title with no
            // hyphen, such as "5.1.a Descrizione impianto termico", adds nothing.
            const qsizetype trattino = titolo.indexOf(QLatin1Char('-'));
            if (trattino >= 0)
                cResult = titolo.mid(trattino + 2) + QStringLiteral(": ") + cResult;
        }
    }
    // Calls the base version directly: the edit was posted at the start of this method, and the
    // result has to survive.
    QDialog::done(QDialog::Accepted);
}

void TTabellaDescrizioniForm::done(int risultato)
{
    // Esc, the close button and ButtonCHIUDI all arrive here as a rejection, so a cancelled choice
    // returns empty. The text is dropped, but a pending edit of the table is still posted below.
    if (risultato != QDialog::Accepted)
        cResult.clear();
    // The table is not open if the dialog ends before its first show.
    if (DBISAMTableDESCRIZIONI.active())
        PostaSeInModifica(DBISAMTableDESCRIZIONI);
    QDialog::done(risultato);
}

QString ApriTabellaDescrizioni(bool seleziona, const QString &capitolo, QWidget *parent)
{
    TTabellaDescrizioniForm finestra(parent);
    // Both fields are set before exec(), as FormShow reads them to arrange the buttons and choose
    // the entry.
    finestra.lSeleziona = seleziona;
    finestra.cCapitolo = capitolo;
    finestra.exec();
    // In maintenance mode the caller gets an empty string whatever was done in the dialog.
    return seleziona ? finestra.cResult : QString();
}
