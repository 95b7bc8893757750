/*
 * Shows the data of one room in a two-column table and writes each change back to the drawing.
 * MostraElementoIspettore fills the rows; after that typed values, the structure picker and the
 * cancel menu all end in impostaValore, whose setText raises itemChanged. That signal runs
 * VLEDatiStringsChange, the one place that calls ScriviRigheIspettore. The flag riempimento_ mutes
 * this path while the program itself fills or corrects cells.
 */
#include "cad/building/ui/ispettore_elementi.h"

#include "cad/base/messaggi.h"
#include "cad/building/scelta_struttura.h"
#include "cad/building/ui/finestre_strumento.h"
#include "cad/selection/selezione.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace cad {

namespace {

// The editors of the value column: a line for the typed rows, the line with its ellipsis for
// the structures, the pick list for the boundaries.
class EditoriIspettore : public QStyledItemDelegate {
public:
    // The inspector is the delegate's parent and so deletes it; the table does not take ownership
    // of a delegate.
    explicit EditoriIspettore(TFinMuriObjInsp &ispettore) : QStyledItemDelegate(&ispettore), ispettore_(ispettore) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &opzioni, const QModelIndex &indice) const override
    {
        const int riga = indice.row();
        // A structure cell gets a composite editor. Its line is read-only, so the value can change
        // only through the button beside it.
        if (riga == riga_ispettore::StrutturaInf || riga == riga_ispettore::StrutturaSup) {
            auto *w = new QWidget(parent);
            auto *h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(0);
            auto *testo = new QLineEdit(w);
            testo->setReadOnly(true);
            testo->setText(indice.data().toString());
            auto *puntini = new QToolButton(w);
            puntini->setText(QStringLiteral("..."));
            QObject::connect(puntini, &QToolButton::clicked, &ispettore_, [this] { ispettore_.VLEDatiEditButtonClick(); });
            h->addWidget(testo, 1);
            h->addWidget(puntini);
            return w;
        }
        if (riga == riga_ispettore::ConfineInf || riga == riga_ispettore::ConfineSup) {
            auto *c = new QComboBox(parent);
            // The list is copied when the editor opens, so it shows the entries of the last
            // filling.
            c->addItems(ispettore_.VociConfine);
            return c;
        }
        return QStyledItemDelegate::createEditor(parent, opzioni, indice);
    }

    void setEditorData(QWidget *editor, const QModelIndex &indice) const override
    {
        if (auto *c = qobject_cast<QComboBox *>(editor)) {
            // Entries are matched by the key of ConfineDaTesto, not by their wording. With no
            // match the index stays -1, and setModelData then leaves the cell as it was; with
            // several matches the last one wins.
            const int chiave = ConfineDaTesto(indice.data().toString());
            c->setCurrentIndex(-1);
            for (int i = 0; i < c->count(); ++i)
                if (ConfineDaTesto(c->itemText(i)) == chiave)
                    c->setCurrentIndex(i);
            return;
        }
        // The composite editor is a plain QWidget, so the first cast fails for it and its inner
        // line is looked up. The view calls this again when the cell changes under an open editor,
        // which is how the picked code gets into the line.
        if (qobject_cast<QLineEdit *>(editor))
            QStyledItemDelegate::setEditorData(editor, indice);
        else if (auto *testo = editor->findChild<QLineEdit *>())
            testo->setText(indice.data().toString());  // the code the picker gave
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &indice) const override
    {
        // The model is not written here directly: ValoreDigitato first passes the text through
        // TestoModificatoIspettore. A boundary is passed on only when its key differs, so closing
        // the list unchanged writes nothing. The composite editor of the structures matches
        // neither cast, as the picker has already set the cell.
        if (auto *c = qobject_cast<QComboBox *>(editor)) {
            if (c->currentIndex() >= 0 && ConfineDaTesto(c->currentText()) != ConfineDaTesto(indice.data().toString()))
                ispettore_.ValoreDigitato(indice.row(), c->currentText());
            return;
        }
        if (auto *e = qobject_cast<QLineEdit *>(editor))
            ispettore_.ValoreDigitato(indice.row(), e->text());
    }

private:
    TFinMuriObjInsp &ispettore_;
};

}  // namespace

TFinMuriObjInsp::TFinMuriObjInsp(ContestoDisegno &ctx, std::function<CartelleStrutture()> cartelle, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ctx_(ctx), cartelle_(std::move(cartelle))
{
    setObjectName(QStringLiteral("FinMuriObjInsp"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Ispettore elementi")));
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(2, 2, 2, 2);
    VLEDati = new QTableWidget(0, 2, this);
    VLEDati->setHorizontalHeaderLabels({AssegnaTesto(QStringLiteral("Proprietà")), AssegnaTesto(QStringLiteral("Valore"))});
    VLEDati->verticalHeader()->hide();
    VLEDati->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    VLEDati->setSelectionBehavior(QAbstractItemView::SelectRows);
    VLEDati->setSelectionMode(QAbstractItemView::SingleSelection);
    VLEDati->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                             | QAbstractItemView::EditKeyPressed);
    VLEDati->setItemDelegateForColumn(1, new EditoriIspettore(*this));
    VLEDati->setContextMenuPolicy(Qt::CustomContextMenu);
    colonna->addWidget(VLEDati, 1);

    PopupMenuANNULLAVALORE = new QMenu(this);
    Annullavalore1 = PopupMenuANNULLAVALORE->addAction(AssegnaTesto(QStringLiteral("Annulla valore struttura")));
    connect(Annullavalore1, &QAction::triggered, this, [this] { Annullavalore1Click(); });
    // The menu entry is shown or hidden for the current row before the menu opens. The point comes
    // in viewport coordinates, hence the mapping through viewport().
    connect(VLEDati, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopupMenuANNULLAVALOREPopup();
        PopupMenuANNULLAVALORE->popup(VLEDati->viewport()->mapToGlobal(p));
    });

    PnObjI = new QWidget(this);
    auto *fondo = new QHBoxLayout(PnObjI);
    fondo->setContentsMargins(0, 0, 0, 0);
    BtChiudi = new QPushButton(AssegnaTesto(QStringLiteral("Nascondi")), PnObjI);
    fondo->addStretch();
    fondo->addWidget(BtChiudi);
    colonna->addWidget(PnObjI);
    connect(BtChiudi, &QPushButton::clicked, this, [this] { BtChiudiClick(); });
    // itemChanged is raised by setText as well as by an editor, so changes made by the program
    // reach the drawing too, unless riempimento_ is set.
    connect(VLEDati, &QTableWidget::itemChanged, this, [this] { VLEDatiStringsChange(); });
    resize(300, 430);
}

TFinMuriObjInsp::~TFinMuriObjInsp() = default;

void TFinMuriObjInsp::MostraIspettore()
{
    // A window already visible is neither moved nor raised again, so showing another room leaves
    // it where it is.
    if (!isVisible()) {
        PosizionaFinestraStrumento(*this, parentWidget(), Qt::BottomRightCorner);
        show();
        raise();
    }
}

void TFinMuriObjInsp::MostraElementoIspettore(const Mur_Entita &vano)
{
    MostraIspettore();
    QString errore;
    // The boundary entries are read again for each room, before its rows appear. An empty
    // cartelle_ gives an empty project folder, and a read error is only reported: the rows are
    // filled all the same.
    VociConfine = VociConfineIspettore(cartelle_ ? cartelle_().Progetto : QString(), &errore);
    if (!errore.isEmpty())
        ctx_.Messaggi.ScriviMessaggio(AssegnaTesto(QStringLiteral("Impossibile leggere le zone della pratica: ")) + errore);
    // Placing an item raises itemChanged. Without the flag the handler would run after the first
    // cell, when the new rows are counted but most cells have no item yet, and Righe() would
    // dereference null.
    riempimento_ = true;
    VLEDati->setRowCount(0);
    const std::vector<RigaIspettore> righe = RigheIspettoreVano(vano);
    VLEDati->setRowCount(int(righe.size()));
    for (int i = 0; i < int(righe.size()); ++i) {
        auto *chiave = new QTableWidgetItem(righe[std::size_t(i)].Chiave);
        chiave->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto *valore = new QTableWidgetItem(righe[std::size_t(i)].Valore);
        // The structure and boundary rows need the editable flag even where RigaModificabile
        // denies it, because the view opens the delegate's editor only on editable cells. The
        // range test relies on these row numbers being consecutive.
        const bool editore = RigaModificabile(i) || (i >= riga_ispettore::StrutturaInf && i <= riga_ispettore::ConfineSup);
        valore->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (editore ? Qt::ItemIsEditable : Qt::NoItemFlags));
        VLEDati->setItem(i, 0, chiave);
        VLEDati->setItem(i, 1, valore);
    }
    riempimento_ = false;
}

std::vector<RigaIspettore> TFinMuriObjInsp::Righe() const
{
    std::vector<RigaIspettore> righe;
    // Both cells of a row must have their item, which holds once MostraElementoIspettore has
    // finished.
    for (int i = 0; i < VLEDati->rowCount(); ++i)
        righe.push_back({VLEDati->item(i, 0)->text(), VLEDati->item(i, 1)->text()});
    return righe;
}

// Unless riempimento_ is set, this also writes the rows to the drawing, through itemChanged. A row
// out of range, such as -1 when no row is current, is ignored.
void TFinMuriObjInsp::impostaValore(int riga, const QString &valore)
{
    if (riga >= 0 && riga < VLEDati->rowCount())
        VLEDati->item(riga, 1)->setText(valore);
}

QString TFinMuriObjInsp::VLEDatiGetEditText(int riga, const QString &testo) const
{
    return TestoModificatoIspettore(riga, testo);
}

void TFinMuriObjInsp::ValoreDigitato(int riga, const QString &testo) { impostaValore(riga, VLEDatiGetEditText(riga, testo)); }

void TFinMuriObjInsp::VLEDatiStringsChange()
{
    // The row count guards the index of the volume below, as the table is empty before the first
    // room and after DisegnoCambiato.
    if (riempimento_ || VLEDati->rowCount() < kRigheIspettore)
        return;
    std::vector<RigaIspettore> righe = Righe();
    // When the write reports failure the cells keep what was typed, and the volume is not
    // refreshed.
    if (!ScriviRigheIspettore(ctx_, righe))
        return;
    // The volume follows the height.
    riempimento_ = true;
    // The volume is taken from the local rows after the write. The flag keeps this setText from
    // starting a second write.
    impostaValore(riga_ispettore::Volume, righe[riga_ispettore::Volume].Valore);
    riempimento_ = false;
}

void TFinMuriObjInsp::VLEDatiEditButtonClick()
{
    // The target row is read before the picker opens, so the choice goes to the row that was
    // current at the click.
    const int corrente = VLEDati->currentRow();
    const QString scelta = SelezionaStruttura(cartelle_ ? cartelle_() : CartelleStrutture{}, tipo_scelta::Solai, this);
    if (scelta.isEmpty())
        return;
    impostaValore(corrente == riga_ispettore::StrutturaInf ? riga_ispettore::StrutturaInf : riga_ispettore::StrutturaSup,
                  TestoPrimaDi(scelta, QStringLiteral("\t")));
}

void TFinMuriObjInsp::PopupMenuANNULLAVALOREPopup()
{
    const int riga = VLEDati->currentRow();
    // The range is tested first, since item() gives null for row -1.
    Annullavalore1->setVisible(riga >= 0 && riga < VLEDati->rowCount() && AnnullaValoreVisibile(riga, VLEDati->item(riga, 1)->text()));
}

void TFinMuriObjInsp::Annullavalore1Click()
{
    const int riga = VLEDati->currentRow();
    // A cancelled boundary becomes the text "-1", a cancelled structure an empty text. Other rows
    // are left alone, and nothing changes until the question is confirmed.
    if (riga == riga_ispettore::ConfineInf || riga == riga_ispettore::ConfineSup) {
        if (ConfermaOkAnnulla(AssegnaTesto(QStringLiteral(
                "L'operazione annullerà il valore del confine associato all'entità. Si desidera proseguire?"))))
            impostaValore(riga, QStringLiteral("-1"));
    } else if (riga == riga_ispettore::StrutturaInf || riga == riga_ispettore::StrutturaSup) {
        if (ConfermaOkAnnulla(AssegnaTesto(QStringLiteral(
                "L'operazione annullerà il valore del codice struttura associato all'entità. Si desidera proseguire?"))))
            impostaValore(riga, QString());
    }
}

void TFinMuriObjInsp::DisegnoCambiato()
{
    VLEDati->setRowCount(0);
    VociConfine.clear();
    hide();
}

void TFinMuriObjInsp::BtChiudiClick()
{
    // The selection is cleared before Rigenera runs, so the redraw no longer shows the room as
    // selected.
    DeselezionaTutto(ctx_, false);
    close();
    if (Rigenera)
        Rigenera();
}

}  // namespace cad
