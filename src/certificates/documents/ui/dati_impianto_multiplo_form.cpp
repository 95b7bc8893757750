/*
 * Lets the user edit a list of plants held as one encoded string. DecodificaGrigliaImpianti turns
 * the string into grid rows when the dialog is shown, and CodificaGrigliaImpianti turns the rows
 * back into a string when OK is pressed. Between the two, the grid items are the only copy of the
 * data, so additions and deletions act on the grid alone. The input text must be set before the
 * dialog is shown. EditMultiplePlants wraps this sequence and can also run the decoding and
 * encoding without showing a window.
 */
#include "certificates/documents/ui/dati_impianto_multiplo_form.h"

#include "certificates/documents/record_certificato.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/popup_menu.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The kind column: a list of the three kinds in which any other text can be typed.
class DelegatoTipoImpianto : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // The combo box opens with its first kind selected; setEditorData then replaces that with
        // the text of the cell.
        auto *c = new QComboBox(parent);
        c->setEditable(true);
        c->addItems(TipiImpiantoRinnovabile());
        return c;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // The cast relies on createEditor making a combo box for this column. As the box is
        // editable, a text outside the list is shown as it is, and an empty cell shows empty
        // instead of the first kind.
        static_cast<QComboBox *>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // Stores the text and not the list index, so that a typed kind reaches the model too.
        model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }
};

} // namespace

QStringList TipiImpiantoRinnovabile()
{
    return {QStringLiteral("Impianto fotovoltaico"), QStringLiteral("Impianto solare termico"),
            QStringLiteral("Pompa di calore")};
}

TDatiImpiantoMultiploForm::TDatiImpiantoMultiploForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DatiImpiantoMultiploForm"));
    setWindowTitle(QStringLiteral("Dati impianti"));
    cxGridIMPIANTI = new QTableWidget(0, 4);
    cxGridIMPIANTI->setObjectName(QStringLiteral("cxGridIMPIANTI"));
    cxGridIMPIANTI->setHorizontalHeaderLabels({QStringLiteral("Tipo impianto"), QStringLiteral("Anno"),
                                               QStringLiteral("Potenza termica / Superficie colletori "),
                                               QStringLiteral("Codice catasto impianti")});
    cxGridIMPIANTI->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cxGridIMPIANTI->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    cxGridIMPIANTI->verticalHeader()->hide();
    cxGridIMPIANTI->setAlternatingRowColors(true);
    cxGridIMPIANTI->setWordWrap(true);
    // The order of the rows is the order in which ScriviRisultato writes the plants. Sorting would
    // also move a row while CaricaGriglia is still filling its cells.
    cxGridIMPIANTI->setSortingEnabled(false);
    // The view does not take ownership of a delegate, so the grid is given as its parent to have
    // it deleted.
    cxGridIMPIANTI->setItemDelegateForColumn(0, new DelegatoTipoImpianto(cxGridIMPIANTI));
    auto *menu = new ui::PopupMenu(this);
    menu->addItem(QStringLiteral("Appendi"), [this] { Appendi(); }, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    menu->addItem(QStringLiteral("Elimina"), [this] { Elimina(); }, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    menu->attachTo(cxGridIMPIANTI);

    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("ButtonOK"));
    auto *annulla = new QPushButton(QStringLiteral("Annulla"));
    annulla->setObjectName(QStringLiteral("ButtonANNULLA"));
    // A QDialog presses an auto-default button on Enter; with both switched off, Enter in the grid
    // does not close the window.
    ok->setAutoDefault(false);
    annulla->setAutoDefault(false);
    // The result must be written before accept(), because the caller reads cResult as soon as
    // exec() returns.
    connect(ok, &QPushButton::clicked, this, [this] {
        ScriviRisultato();
        accept();
    });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    // Hooked to the signal and not to the button, so Escape and the window's close box empty the
    // result as well.
    connect(this, &QDialog::rejected, this, [this] { cResult.clear(); });
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(ok);
    barra->addWidget(annulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cxGridIMPIANTI);
    layout->addLayout(barra);
    setFixedSize(720, 320);
}

void TDatiImpiantoMultiploForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Loading again then would throw away the edits made so far.
    if (event->spontaneous())
        return;
    AttaccaGestoriEditor(this);
    RotellaGriglia(cxGridIMPIANTI);
    CaricaGriglia();
}

void TDatiImpiantoMultiploForm::CaricaGriglia()
{
    // Starts from an empty grid, so loading a second time replaces the rows instead of doubling
    // them.
    cxGridIMPIANTI->setRowCount(0);
    for (const ImpiantoRinnovabile &i : DecodificaGrigliaImpianti(cDatiImpianto)) {
        const int r = cxGridIMPIANTI->rowCount();
        cxGridIMPIANTI->insertRow(r);
        const QString celle[] = {i.tipo, i.anno, i.potenza, i.codice};
        for (int c = 0; c < 4; ++c) {
            auto *cella = new QTableWidgetItem(celle[c]);
            if (c == 2)
                cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cxGridIMPIANTI->setItem(r, c, cella);
        }
    }
}

void TDatiImpiantoMultiploForm::ScriviRisultato()
{
    std::vector<ImpiantoRinnovabile> impianti;
    for (int r = 0; r < cxGridIMPIANTI->rowCount(); ++r) {
        const auto cella = [&](int c) {
            // A cell has no item until something is put in it: a row just added by Appendi has
            // none, and its cells are read as empty texts.
            const QTableWidgetItem *i = cxGridIMPIANTI->item(r, c);
            return i ? i->text() : QString();
        };
        impianti.push_back({cella(0), cella(1), cella(2), cella(3)});
    }
    cResult = CodificaGrigliaImpianti(impianti);
}

void TDatiImpiantoMultiploForm::Appendi()
{
    const int r = cxGridIMPIANTI->rowCount();
    cxGridIMPIANTI->insertRow(r);
    // Makes the kind cell of the new row current, ready for typing.
    cxGridIMPIANTI->setCurrentCell(r, 0);
}

void TDatiImpiantoMultiploForm::Elimina()
{
    if (cxGridIMPIANTI->rowCount() == 0)
        return;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare l'elemento selezionato?"), QStringLiteral("CANCEL")))
        return;
    QList<int> righe;
    for (const QModelIndex &i : cxGridIMPIANTI->selectionModel()->selectedRows())
        righe << i.row();
    // selectedRows() lists only rows selected across all their columns. When there are none, the
    // row of the current cell is the one deleted.
    if (righe.isEmpty() && cxGridIMPIANTI->currentRow() >= 0)
        righe << cxGridIMPIANTI->currentRow();
    // Removes from the bottom up, since each removal shifts the rows below it. With rows 1 and 3,
    // removing 1 first would turn 3 into 2 and the second removal would hit the wrong row.
    std::sort(righe.begin(), righe.end(), std::greater<int>());
    for (int r : righe)
        cxGridIMPIANTI->removeRow(r);
}

// The input is copied into the dialog before anything is written to result, so both may be the
// same string. After a cancelled dialog result is overwritten with an empty text, not left as it
// was.
void EditMultiplePlants(const QString &datiImpianto, bool silent, QString &result, QWidget *parent)
{
    TDatiImpiantoMultiploForm dialogo(parent);
    dialogo.cDatiImpianto = datiImpianto;
    dialogo.lSilent = silent;
    if (silent) {
        dialogo.CaricaGriglia();
        dialogo.ScriviRisultato();
    } else {
        dialogo.exec();
    }
    result = dialogo.cResult;
}
