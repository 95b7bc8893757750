/*
 * Lets the user pick one of four kinds of check and hands the result back as an OpzioniControllo.
 * The check boxes are the one store of the options: TipoClick fills them from the preset of the
 * checked radio button, and Opzioni reads them back, whichever preset is chosen. FormShow starts
 * again from the first preset at each show, so a caller has to read Opzioni after the dialog
 * closes and before it is shown again.
 */
#include "cad/shell/dialogs/finestra_controllo.h"

#include "cad/base/messaggi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cad {

namespace {

// The literals hold accented letters, as in "Controllo entità", so they are decoded as UTF-8
// before AssegnaTesto gets them.
QString t(const char *s) { return AssegnaTesto(QString::fromUtf8(s)); }

}  // namespace

TFinTipoControllo::TFinTipoControllo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FinTipoControllo"));
    setWindowTitle(t("Controllo entità"));
    auto *colonna = new QVBoxLayout(this);
    // The fixed size follows the layout's size hint, so the dialog shrinks and grows by itself
    // when TipoClick hides or shows CorrezPers.
    colonna->setSizeConstraint(QLayout::SetFixedSize);

    auto *alto = new QHBoxLayout;
    TipoGruppo = new QGroupBox(t("Scegliere il tipo di controllo:"), this);
    auto *voci = new QVBoxLayout(TipoGruppo);
    TipoScelta = new QButtonGroup(this);
    const char *testi[] = {"Correzione automatica di errori ed imperfezioni", "Correzione automatica di errori",
                           "Correzione personalizzata...", "Nessuna correzione"};
    for (int i = 0; i < 4; ++i) {
        Tipo[i] = new QRadioButton(t(testi[i]), TipoGruppo);
        // The button id is the preset number passed to OpzioniPredefinite, so the order of the
        // texts matters: the third gets id 2, the value TipoClick tests for the custom check.
        TipoScelta->addButton(Tipo[i], i);
        voci->addWidget(Tipo[i]);
    }
    alto->addWidget(TipoGruppo, 1);
    auto *pulsanti = new QVBoxLayout;
    OkButton = new QPushButton(t("Ok"), this);
    OkButton->setDefault(true);
    AnnullaButton = new QPushButton(t("Annulla"), this);
    pulsanti->addWidget(OkButton);
    pulsanti->addWidget(AnnullaButton);
    pulsanti->addStretch(1);
    alto->addLayout(pulsanti);
    colonna->addLayout(alto);

    CorrezPers = new QGroupBox(t("Correzione personalizzata:"), this);
    auto *scelte = new QVBoxLayout(CorrezPers);
    const auto casella = [&](const char *testo) {
        auto *c = new QCheckBox(t(testo), CorrezPers);
        scelte->addWidget(c);
        return c;
    };
    Poly2Vert = casella("Polilinea/Area/Faccia 3D/Tratteggio con meno di 2 vertici");
    Linea2Vert = casella("Linea con i 2 vertici coincidenti");
    CerchioRaggio0 = casella("Cerchio/Arco con raggio uguale a 0 o angolo giro");
    ArcoAmpiezza0 = casella("Arco con ampiezza uguale a 0");
    TestoAltezza0 = casella("Testo con altezza uguale a 0");
    TestoVuoto = casella("Testo vuoto");
    BloccoScala = casella("Blocco con fattore di scala uguale a 0");
    RigeneraGestori = casella("Rigenerazione dei gestori delle entità");
    colonna->addWidget(CorrezPers);

    // idClicked comes from a user's click and not from setChecked, which is why FormShow calls
    // TipoClick itself.
    connect(TipoScelta, &QButtonGroup::idClicked, this, [this] { TipoClick(); });
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(AnnullaButton, &QPushButton::clicked, this, &QDialog::reject);
    FormShow();
}

void TFinTipoControllo::showEvent(QShowEvent *e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TFinTipoControllo::FormShow()
{
    Tipo[0]->setChecked(true);
    TipoClick();
}

void TFinTipoControllo::TipoClick()
{
    // checkedId gives -1 when no button is checked; that counts as preset 0.
    const int scelta = std::max(TipoScelta->checkedId(), 0);
    const OpzioniControllo o = OpzioniPredefinite(scelta);
    // The boxes are set even while hidden, since Opzioni reads them for every preset. Picking the
    // custom check therefore starts from the values of preset 2, and edits made earlier are
    // replaced.
    const std::pair<QCheckBox *, bool> caselle[] = {
        {Poly2Vert, o.Poly2Vert},         {Linea2Vert, o.Linea2Vert},   {CerchioRaggio0, o.CerchioRaggio0},
        {ArcoAmpiezza0, o.ArcoAmpiezza0}, {TestoAltezza0, o.TestoAltezza0}, {TestoVuoto, o.TestoVuoto},
        {BloccoScala, o.BloccoScala},     {RigeneraGestori, o.RigeneraGestori}};
    for (const auto &[c, v] : caselle)
        c->setChecked(v);
    // Only the custom check shows its options, the dialog growing to hold them.
    const bool personalizzata = scelta == 2;
    CorrezPers->setEnabled(personalizzata);
    CorrezPers->setVisible(personalizzata);
}

OpzioniControllo TFinTipoControllo::Opzioni() const
{
    OpzioniControllo o;
    o.Poly2Vert = Poly2Vert->isChecked();
    o.Linea2Vert = Linea2Vert->isChecked();
    o.CerchioRaggio0 = CerchioRaggio0->isChecked();
    o.ArcoAmpiezza0 = ArcoAmpiezza0->isChecked();
    o.TestoAltezza0 = TestoAltezza0->isChecked();
    o.TestoVuoto = TestoVuoto->isChecked();
    o.BloccoScala = BloccoScala->isChecked();
    o.RigeneraGestori = RigeneraGestori->isChecked();
    return o;
}

}  // namespace cad
