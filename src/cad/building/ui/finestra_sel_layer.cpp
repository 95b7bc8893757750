/*
 * Lets the user pick one layer by name from a list and explains, on request, what selecting a room
 * by an inside point requires. Seleziona fills the combo box, runs the dialog modally and turns
 * the chosen name back into an index of the caller's list. The help button opens the explanation
 * on top of the picker, which stays open underneath.
 */
#include "cad/building/ui/finestra_sel_layer.h"

#include "cad/base/messaggi.h"
#include "cad/base/testi.h"
#include "cad/building/ui/pannelli_misura.h"
#include "cad/properties/ui/modale.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cad {

namespace {
// Shared by the picker's title and the explanation that quotes it, so the two cannot drift apart.
const QString kTitoloSelLayer = QStringLiteral("Seleziona layer");
}

// Each string is one line of the memo and the constructor joins them with line feeds. The trailing
// space in a line is part of the text.
QStringList TFinInfoSel::Righe()
{
    return {
        QStringLiteral("Questa impostazione permette di selezionare un vano semplicemente "),
        QStringLiteral("cliccando al suo interno. Per fare ciò, però, sono necessarie alcune "),
        QStringLiteral("condizioni:"),
        QStringLiteral("- il vano da selezionare deve essere composto da linee e polilinee "),
        QStringLiteral("che definiscano un'area chiusa: non ci devono essere, cioè, aperture "),
        QStringLiteral("come porte o finestre;"),
        QStringLiteral("- ogni linea e polilinea che definisce il vano deve condividere con la "),
        QStringLiteral("successiva il vertice estremo: non viene, quindi, presa in "),
        QStringLiteral("considerazione una comune intersezione di linee;"),
        QStringLiteral("- le linee e polilinee che delimitano il vano devono tutte appartenere al "),
        QStringLiteral("layer selezionato tramite la finestra \"") + kTitoloSelLayer + QStringLiteral("\"."),
        QStringLiteral(" "),
    };
}

TFinInfoSel::TFinInfoSel(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FinInfoSel"));
    setWindowTitle(AssegnaTesto(QStringLiteral("Info: Selezione punto interno")));
    auto *v = new QVBoxLayout(this);
    Memo = new QPlainTextEdit(this);
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setPlainText(Righe().join(QLatin1Char('\n')));
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setDefault(true);
    // Closes with the program's own modal code rather than through accept(), because callers
    // compare the result of EseguiModale with kModaleOk.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(kModaleOk); });
    v->addWidget(Memo);
    v->addWidget(ButtonOK, 0, Qt::AlignHCenter);
    resize(560, 260);
}

TFinSelLayer::TFinSelLayer(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FinSelLayer"));
    setWindowTitle(kTitoloSelLayer);
    auto *v = new QVBoxLayout(this);
    LabelPanelHelpVel1 = new TLabelPanelHelpVel(this, QStringLiteral("LabelPanelHelpVel1"));
    LabelPanelHelpVel1->setCaptionLabel(QStringLiteral("Seleziona il layer"));
    LabelPanelHelpVel1->OnButtonClick = [this](QObject *) { LabelPanelHelpVel1ButtonClick(); };
    CBLayer = new QComboBox(this);
    CBLayer->setObjectName(QStringLiteral("CBLayer"));
    CBLayer->setEditable(false);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setDefault(true);
    ButtonAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(kModaleOk); });
    connect(ButtonAnnulla, &QPushButton::clicked, this, [this] { done(kModaleAnnulla); });
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonAnnulla);
    v->addWidget(LabelPanelHelpVel1);
    v->addWidget(CBLayer);
    v->addLayout(pulsanti);
    resize(260, 120);
}

int TFinSelLayer::Seleziona(const QString &richiesta, const std::vector<DatiLayer> &layer)
{
    LabelPanelHelpVel1->setCaptionLabel(richiesta);
    // The same dialog can be asked several times; the names of the previous call are removed
    // first.
    CBLayer->clear();
    for (const DatiLayer &l : layer)
        CBLayer->addItem(l.Nome);
    // The first layer is preselected. With an empty list the index is -1 and the current text is
    // empty.
    CBLayer->setCurrentIndex(CBLayer->count() > 0 ? 0 : -1);
    if (EseguiModale(*this) != kModaleOk)
        return -1;
    // The position is looked up by name in the list passed in, so the result refers to that list
    // as it stands during this call. A caller that adds or removes layers afterwards must not keep
    // the number.
    return CercaNomeLayer(CBLayer->currentText(), layer);
}

void TFinSelLayer::LabelPanelHelpVel1ButtonClick()
{
    // Lives on the stack for the length of the modal run. Having this window as parent is
    // harmless, because a QObject destroyed first removes itself from its parent.
    TFinInfoSel info(this);
    EseguiModale(info);
}

}  // namespace cad
