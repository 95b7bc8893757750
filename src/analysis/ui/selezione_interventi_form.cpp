/*
 * Shows trees whose nodes can be ticked and returns the codes of the ticked ones as text.
 * TElencoSpunteForm holds the shared behaviour: it draws box and picture as one icon, turns
 * clicks, double clicks and the space bar into CambiaSpunta, and collects the codes in Conferma.
 * Two derived dialogs supply the nodes by overriding RiempiElenco, one with improvement measures,
 * the other with plants read from the project. The list is filled at the first show, so callers
 * set the options between construction and exec().
 */
#include "analysis/ui/selezione_interventi_form.h"

#include "analysis/measures/interventi_tipi.h"
#include "analysis/ui/immagini_interventi.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/ui/item_state.h"
#include "project/document/pratica.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// Both values live on column 0 of each node. The picture number is kept beside the state because
// the icon is redrawn whole at each state change.
constexpr int kRuoloStato = Qt::UserRole;
constexpr int kRuoloImmagine = Qt::UserRole + 1;

// The tick box and the node's picture side by side.
QIcon ImmagineNodo(int stato, int icona)
{
    // 34 pixels are a 16 pixel box, a gap of 2 and a 16 pixel picture, which therefore starts at
    // 18. The tree's icon size must stay the same 34 by 16, or the icon would be scaled.
    QPixmap pm(34, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // A negative state draws no box but leaves its space empty, so the pictures of all nodes stay
    // aligned.
    if (stato >= 0)
        p.drawPixmap(0, 0, ImmagineSpunta(stato).pixmap(16, 16));
    p.drawPixmap(18, 0, ImmagineIntervento(icona).pixmap(16, 16));
    return QIcon(pm);
}

} // namespace

TElencoSpunteForm::TElencoSpunteForm(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    cxTreeList = new QTreeWidget(this);
    cxTreeList->setObjectName(QStringLiteral("cxTreeList"));
    cxTreeList->setColumnCount(2);
    cxTreeList->setHeaderLabels({QStringLiteral("STRUTTURA DEL DOCUMENTO"), QStringLiteral("CODICE")});
    // The hidden column carries the code of each node, which Codice() reads back.
    cxTreeList->setColumnHidden(1, true);
    cxTreeList->setIconSize(QSize(34, 16));
    // Branches are expanded once after filling and cannot be collapsed, so no tick is hidden in a
    // closed branch. Double clicks are free to change the tick instead.
    cxTreeList->setItemsExpandable(false);
    cxTreeList->setExpandsOnDoubleClick(false);
    cxTreeList->header()->setStretchLastSection(true);
    // Key presses reach the tree itself while mouse events reach its viewport, so the filter is
    // needed on both.
    cxTreeList->installEventFilter(this);
    cxTreeList->viewport()->installEventFilter(this);
    // Serves double clicks outside the box; those on the box are stopped in eventFilter before
    // this signal is emitted.
    connect(cxTreeList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *nodo) { CambiaSpunta(nodo); });
    layout->addWidget(cxTreeList, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setEnabled(false);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"), this);
    ButtonANNULLA->setObjectName(QStringLiteral("ButtonANNULLA"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    connect(ButtonOK, &QPushButton::clicked, this, &TElencoSpunteForm::Conferma);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
}

// No node counts as a group, so callers may pass the result of itemAt() or currentItem() without
// checking it first.
int TElencoSpunteForm::Stato(const QTreeWidgetItem *nodo) { return nodo ? nodo->data(0, kRuoloStato).toInt() : kNodoGruppo; }

QString TElencoSpunteForm::Codice(const QTreeWidgetItem *nodo) { return nodo ? nodo->text(1) : QString(); }

QTreeWidgetItem *TElencoSpunteForm::AggiungiNodo(QTreeWidgetItem *padre, const QString &testo, const QString &codice,
                                                 int icona, int stato)
{
    auto *nodo = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(cxTreeList);
    nodo->setText(0, testo);
    nodo->setText(1, codice);
    // The picture number must be stored before ImpostaStato, which reads it back to draw the icon.
    nodo->setData(0, kRuoloImmagine, icona);
    if (stato == kNodoBloccato)
        nodo->setForeground(0, QColor(192, 192, 192));
    ImpostaStato(nodo, stato);
    return nodo;
}

// State and icon change together here; setting the role directly would leave the old box on
// screen.
void TElencoSpunteForm::ImpostaStato(QTreeWidgetItem *nodo, int stato)
{
    nodo->setData(0, kRuoloStato, stato);
    nodo->setIcon(0, ImmagineNodo(stato, nodo->data(0, kRuoloImmagine).toInt()));
}

void TElencoSpunteForm::CambiaSpunta(QTreeWidgetItem *nodo)
{
    // Only free and ticked nodes react; groups and blocked nodes are left as they are.
    const int stato = Stato(nodo);
    if (stato != kNodoLibero && stato != kNodoSpuntato)
        return;
    if (stato == kNodoLibero) {
        // With a single choice allowed, the new tick replaces the old one. If A is ticked and the
        // user ticks B, the loop frees A, the count drops to 0, then B is ticked and the count is
        // 1.
        if (lNoMultiselezione) {
            for (QTreeWidgetItemIterator it(cxTreeList); *it; ++it)
                if (Stato(*it) == kNodoSpuntato)
                    ImpostaStato(*it, kNodoLibero);
            nSelezionati = 0;
        }
        ImpostaStato(nodo, kNodoSpuntato);
        ++nSelezionati;
    } else {
        ImpostaStato(nodo, kNodoLibero);
        nSelezionati = lNoMultiselezione ? 0 : nSelezionati - 1;
    }
    // OK follows the count: with two ticks, removing one leaves 1 and OK stays enabled; removing
    // the other gives 0 and disables it.
    ButtonOK->setEnabled(nSelezionati > 0);
}

void TElencoSpunteForm::Conferma()
{
    // Rebuilt from scratch in tree order, not in the order of ticking. Each code is followed by a
    // semicolon, the last one included: 12 and 15 give "12;15;".
    cResult.clear();
    for (QTreeWidgetItemIterator it(cxTreeList); *it; ++it)
        if (Stato(*it) == kNodoSpuntato)
            cResult += Codice(*it) + QLatin1Char(';');
    accept();
}

void TElencoSpunteForm::showEvent(QShowEvent *event)
{
    // Filling waits for the first show because RiempiElenco is overridden in the derived classes,
    // which a call from the base constructor would not reach, and because it uses fields set after
    // construction. The flag keeps later show events from wiping the ticks.
    if (!riempito_) {
        riempito_ = true;
        nSelezionati = 0;
        cxTreeList->clear();
        RiempiElenco();
        cxTreeList->expandAll();
        if (cxTreeList->topLevelItemCount() > 0)
            cxTreeList->setCurrentItem(cxTreeList->topLevelItem(0));
    }
    QDialog::showEvent(event);
}

// Takes a point in viewport coordinates and returns the node only if the point is on the box of a
// node that can be toggled; a click on text or picture gives nullptr.
QTreeWidgetItem *TElencoSpunteForm::NodoDellaCasella(const QPoint &punto) const
{
    QTreeWidgetItem *nodo = cxTreeList->itemAt(punto);
    const int stato = Stato(nodo);
    if (!nodo || (stato != kNodoLibero && stato != kNodoSpuntato))
        return nullptr;
    return ui::stateImageRect(*cxTreeList, cxTreeList->indexFromItem(nodo)).contains(punto) ? nodo : nullptr;
}

bool TElencoSpunteForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == cxTreeList && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        // The key is consumed, so the tree's own handling of the space bar does not run as well.
        CambiaSpunta(cxTreeList->currentItem());
        return true;
    }
    const bool delMouse = evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonRelease
                          || evento->type() == QEvent::MouseButtonDblClick;
    if (oggetto == cxTreeList->viewport() && delMouse) {
        const auto *mouse = static_cast<QMouseEvent *>(evento);
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
            // As with an ordinary check box, the press only remembers the node; the tick changes
            // at release, and only if the pointer is still on the same box.
            casellaPremuta_ = mouse->button() == Qt::LeftButton ? NodoDellaCasella(mouse->position().toPoint()) : nullptr;
            break;
        case QEvent::MouseButtonRelease: {
            // Reading and clearing in one step leaves no pointer behind for a later release.
            QTreeWidgetItem *premuta = std::exchange(casellaPremuta_, nullptr);
            if (mouse->button() == Qt::LeftButton && premuta && NodoDellaCasella(mouse->position().toPoint()) == premuta) {
                cxTreeList->setCurrentItem(premuta);
                CambiaSpunta(premuta);
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            // on the box the first click of the two ticked it: the second does nothing more
            if (NodoDellaCasella(mouse->position().toPoint())) {
                // Qt sends press, release, double click, release. The first release has already
                // changed the tick; with the pointer cleared the last one does nothing, and
                // returning true stops itemDoubleClicked. Otherwise one double click would toggle
                // the box more than once.
                casellaPremuta_ = nullptr;
                return true;
            }
            break;
        default:
            break;
        }
    }
    // Presses and releases still go on to the tree, so normal selection of rows keeps working.
    return QDialog::eventFilter(oggetto, evento);
}

// --- the kinds ---

TSelezioneInterventiMigliorativiForm::TSelezioneInterventiMigliorativiForm(QWidget *parent) : TElencoSpunteForm(parent)
{
    setObjectName(QStringLiteral("SelezioneInterventiMigliorativiForm"));
    setWindowTitle(QStringLiteral("Selezione interventi migliorativi"));
    resize(520, 440);
}

void TSelezioneInterventiMigliorativiForm::RiempiElenco()
{
    // The types to exclude are handed to the function, which returns groups with their state
    // already decided; this method only copies two levels, group and children, into the tree.
    for (const VoceElencoInterventi &gruppo : RiempiElencoInterventiMigliorativi(cTipiNonSelezionabili)) {
        QTreeWidgetItem *nodo = AggiungiNodo(nullptr, gruppo.testo, gruppo.codice, gruppo.icona, gruppo.stato);
        for (const VoceElencoInterventi &v : gruppo.figli)
            AggiungiNodo(nodo, v.testo, v.codice, v.icona, v.stato);
    }
}

// --- the plants ---

TSelezionaImpiantoForm::TSelezionaImpiantoForm(Pratica &pratica, QWidget *parent)
    : TElencoSpunteForm(parent), fPraticaForm(pratica)
{
    setObjectName(QStringLiteral("SelezionaImpiantoForm"));
    setWindowTitle(QStringLiteral("Seleziona impianto termico"));
    LabelTIPOINTERVENTO = new QLabel(this);
    LabelTIPOINTERVENTO->setObjectName(QStringLiteral("LabelTIPOINTERVENTO"));
    LabelTIPOINTERVENTO->setWordWrap(true);
    QFont grassetto = LabelTIPOINTERVENTO->font();
    grassetto.setBold(true);
    LabelTIPOINTERVENTO->setFont(grassetto);
    // The label goes above the tree. The cast relies on the base constructor having installed a
    // QVBoxLayout, so changing that layout type means changing this line.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, LabelTIPOINTERVENTO);
    resize(420, 190);
}

void TSelezionaImpiantoForm::RiempiElenco()
{
    LabelTIPOINTERVENTO->setText(cTipoIntervento);
    LabelTIPOINTERVENTO->setVisible(!cTipoIntervento.isEmpty());
    // The used plants become a list so that whole identifiers are compared: a used plant 12 does
    // not block plant 1, as a search in the joined text would.
    const QStringList usati = CodiciIntervento(cIDImpiantiUsati);
    db::Table impianti(db::Database::openFolder(fPraticaForm.cArchivioPath), QStringLiteral("EDIFICIO"));
    impianti.setFilter(QStringLiteral("TIPO=10"));
    impianti.setFiltered(true);
    impianti.open();
    for (impianti.first(); !impianti.eof(); impianti.next()) {
        const QString id = impianti.field(QStringLiteral("IDUNICO")).asString();
        // Plants already used are still listed, but greyed and blocked, so they cannot be ticked.
        // The node code is IDUNICO, which is what cResult later returns.
        AggiungiNodo(nullptr, impianti.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), id, kIconaGruppoImpianto,
                     usati.contains(id) ? kNodoBloccato : kNodoLibero);
    }
}

void TSelezionaImpiantoForm::reject()
{
    // Leaves no earlier selection in cResult when the dialog is cancelled.
    cResult.clear();
    TElencoSpunteForm::reject();
}

QString ApriSelezioneInterventiMigliorativi(const QString &nonSelezionabili, QWidget *parent)
{
    TSelezioneInterventiMigliorativiForm dialogo(parent);
    dialogo.cTipiNonSelezionabili = nonSelezionabili;
    // An empty result means cancelled: OK is enabled only with at least one tick, and each tick
    // adds at least a semicolon.
    return dialogo.exec() == QDialog::Accepted ? dialogo.cResult : QString();
}

QString ApriSelezionaImpianto(Pratica &pratica, const QString &impiantiNonSelezionabili, bool singolo,
                              const QString &didascalia, QWidget *parent)
{
    TSelezionaImpiantoForm dialogo(pratica, parent);
    // These fields must be set before exec(), since the first show reads them to fill the list and
    // the label. With singolo true the result holds one code followed by a semicolon.
    dialogo.cIDImpiantiUsati = impiantiNonSelezionabili;
    dialogo.lNoMultiselezione = singolo;
    dialogo.cTipoIntervento = didascalia;
    return dialogo.exec() == QDialog::Accepted ? dialogo.cResult : QString();
}
