/*
 * Asks what to add to the project and returns it as a type code, with a name for zones and rooms.
 * MostraNuovaVoce sets nAbilita before exec, since FormShow reads it when the dialog appears to
 * decide which entries are open and which one starts selected. While the dialog is open
 * nTipoSelezionato holds the entry number, 1 to 5; ButtonOKClick turns it into the final code, and
 * cancelling sets it to -1. The labels, the pictures and the stacked pages share one order, so
 * entry n is always index n - 1.
 */
#include "shell/dialogs/nuova_voce_form.h"

#include "common/ui/form_handlers.h"
#include "platform/ui/colors.h"
#include "shell/project_window/immagini_albero.h"
#include "shell/project_window/immagini_elementi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The order is binding: the position picks the picture, the page and the case in ButtonOKClick. A
// new entry has to be added in all of them, and in the loops that count to 5.
const char *const kVoci[] = {" Nuova zona termica", " Nuovo vano", " Nuovi elementi disperdenti",
                             " Definizione nuova parete composta", " Definizione nuovo solaio composto"};
// The pictures of the entries: a zone and a room as in the tree, then elements, walls, floors.
QIcon ImmagineVoceNuova(int voce)
{
    switch (voce) {
    case 0: return ImmagineVoce(1);
    case 1: return ImmagineVoce(2);
    case 2: return ImmagineElemento(6);
    case 3: return ImmagineElemento(3);
    default: return ImmagineElemento(4);
    }
}

// The element kinds in the order of the choice, with their pictures.
const struct {
    // The number here picks only the picture. The code returned comes from the position in the
    // list plus 3, so rows can't be reordered without changing ButtonOKClick.
    const char *testo;
    int immagine;
} kTipiElemento[] = {{"Strutture opache verticali", 3}, {"Strutture opache orizzontali", 4},
                     {"Componenti finestrati", 5}, {"Ponti termici", 6}};  // ELEMENTI TIPO

} // namespace

TNewVoceForm::TNewVoceForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewVoceForm"));
    setWindowTitle(QStringLiteral("Nuova voce"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *voci = new QGridLayout;
    voci->setHorizontalSpacing(8);
    voci->setColumnStretch(1, 1);
    for (int i = 0; i < 5; ++i) {
        Immagine[i] = new QLabel;
        Immagine[i]->setPixmap(ImmagineVoceNuova(i).pixmap(16, 16));
        Immagine[i]->setToolTip(QStringLiteral("Premere per modificare la tipologia"));
        Immagine[i]->setFocusPolicy(Qt::StrongFocus);
        // Labels have no click signal, so presses on pictures and texts are caught in eventFilter.
        Immagine[i]->installEventFilter(this);
        Etichetta[i] = new QLabel(QString::fromUtf8(kVoci[i]));
        // Without its own filled background a label wouldn't show the selection colour that
        // Seleziona gives it.
        Etichetta[i]->setAutoFillBackground(true);
        Etichetta[i]->setMinimumWidth(300);
        Etichetta[i]->installEventFilter(this);
        voci->addWidget(Immagine[i], i, 0);
        voci->addWidget(Etichetta[i], i, 1);
    }
    layout->addLayout(voci);

    // One page per entry, added in entry order. The entries with nothing to ask get an empty page,
    // which keeps the index right for those that follow.
    PageControlVOCI = new QStackedWidget;
    auto *zona = new QWidget;
    auto *lz = new QGridLayout(zona);
    lz->addWidget(new QLabel(QStringLiteral(" Descrizione della zona: ")), 0, 0);
    cxTextEditDESCRIZIONEZONA = new QLineEdit;
    lz->addWidget(cxTextEditDESCRIZIONEZONA, 0, 1);
    cxCheckBoxZONANONSERVITA = new QCheckBox(QStringLiteral(" Zona NON servita dal generatore"));
    lz->addWidget(cxCheckBoxZONANONSERVITA, 1, 1);
    PageControlVOCI->addWidget(zona);
    PageControlVOCI->addWidget(new QWidget);  // a room: nothing to ask
    auto *elementi = new QWidget;
    auto *le = new QGridLayout(elementi);
    le->addWidget(new QLabel(QStringLiteral(" Tipologia dell'elemento:")), 0, 0);
    cxImageComboBoxTIPOELEMENTO = new QComboBox;
    for (const auto &t : kTipiElemento)
        cxImageComboBoxTIPOELEMENTO->addItem(ImmagineElemento(t.immagine), QString::fromUtf8(t.testo));
    le->addWidget(cxImageComboBoxTIPOELEMENTO, 0, 1);
    le->setRowStretch(1, 1);
    PageControlVOCI->addWidget(elementi);
    PageControlVOCI->addWidget(new QWidget);
    PageControlVOCI->addWidget(new QWidget);
    PageControlVOCI->setFixedHeight(70);
    layout->addWidget(PageControlVOCI);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("&OK"));
    ButtonOK->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    connect(ButtonOK, &QPushButton::clicked, this, &TNewVoceForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TNewVoceForm::ButtonANNULLAClick);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TNewVoceForm::showEvent(QShowEvent *event)
{
    // The base class goes first, so that the focus chosen by FormShow isn't replaced by the
    // initial focus of the dialog.
    QDialog::showEvent(event);
    FormShow();
}

void TNewVoceForm::FormShow()
{
    AttaccaGestoriEditor(this);
    cxTextEditDESCRIZIONEZONA->setText(QStringLiteral("Nuova zona"));
    cxImageComboBoxTIPOELEMENTO->setCurrentIndex(0);
    // Entry 4 is the start when nothing is restricted; the branches below replace it with an entry
    // that is still enabled, as Seleziona ignores disabled ones.
    int iniziale = 4;
    for (int i = 0; i < 5; ++i) {
        Etichetta[i]->setEnabled(true);
        Immagine[i]->setEnabled(true);
    }
    const auto disabilita = [this](int voce) {
        Etichetta[voce - 1]->setEnabled(false);
        Immagine[voce - 1]->setEnabled(false);
    };
    // With 2 a room is the deepest thing that can be added, and with 1 only a zone. Other values
    // leave all five entries open.
    if (nAbilita == 2) {
        disabilita(3);
        iniziale = 2;
    } else if (nAbilita == 1) {
        disabilita(3);
        disabilita(2);
        iniziale = 1;
    }
    // Composite walls and floors follow the elements entry (index 2), so this must come after the
    // branches that may disable it. With nAbilita 2, entries 1 and 2 remain.
    for (int voce : {4, 5}) {
        Etichetta[voce - 1]->setEnabled(Etichetta[2]->isEnabled());
        Immagine[voce - 1]->setEnabled(Etichetta[2]->isEnabled());
    }
    Seleziona(iniziale);
}

// Takes the entry number, not the index. A number out of range or a disabled entry leaves the
// present selection as it is.
void TNewVoceForm::Seleziona(int voce)
{
    if (voce < 1 || voce > 5 || !Etichetta[voce - 1]->isEnabled())
        return;
    nTipoSelezionato = -1;
    // Every enabled label goes back to the window background first, so just one entry is
    // highlighted.
    for (QLabel *l : Etichetta)
        if (l->isEnabled())
            l->setBackgroundRole(QPalette::Window);
    nTipoSelezionato = qint8(voce);
    QLabel *l = Etichetta[voce - 1];
    QPalette p = l->palette();
    p.setColor(QPalette::Base, ui::colorFromBgr(10930928));
    l->setPalette(p);
    l->setBackgroundRole(QPalette::Base);
    // The picture takes the focus for entries without input; for 1 and 3 it then moves on to the
    // field to fill in.
    Immagine[voce - 1]->setFocus();
    PageControlVOCI->setCurrentIndex(voce - 1);
    if (voce == 1)
        cxTextEditDESCRIZIONEZONA->setFocus();
    else if (voce == 3)
        cxImageComboBoxTIPOELEMENTO->setFocus();
}

bool TNewVoceForm::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 5; ++i)
            if (oggetto == Etichetta[i] || oggetto == Immagine[i]) {
                // The press is consumed even when Seleziona refuses a disabled entry.
                Seleziona(i + 1);
                return true;
            }
    return QDialog::eventFilter(oggetto, evento);
}

// Translates the entry into the code for the caller: 1 stays 1, or becomes 9 for a zone not
// served, 2 stays 2, 3 becomes 3 to 6, 4 becomes 10 and 5 becomes 12. It must run once per choice,
// because the codes overlap the entry numbers. For elements and composites the name is left as the
// caller gave it.
void TNewVoceForm::ButtonOKClick()
{
    switch (nTipoSelezionato) {
    case 1:
        cNomeCodice = cxTextEditDESCRIZIONEZONA->text();
        if (cxCheckBoxZONANONSERVITA->isChecked())
            nTipoSelezionato = 9;
        break;
    case 2: cNomeCodice = QStringLiteral("Nuovo vano"); break;
    // "Componenti finestrati" is at index 2 and gives 5. A list with no current item reports -1,
    // which counts as the first kind and gives 3.
    case 3: nTipoSelezionato = qint8(3 + qMax(0, cxImageComboBoxTIPOELEMENTO->currentIndex())); break;
    case 4: nTipoSelezionato = 10; break;
    case 5: nTipoSelezionato = 12; break;
    default: break;
    }
    accept();
}

void TNewVoceForm::ButtonANNULLAClick()
{
    nTipoSelezionato = -1;
    // The base version is named on purpose: reject is overridden to call this method, and a plain
    // reject() would recurse without end.
    QDialog::reject();
}

// The close box counts as "Annulla": a close without a choice must create nothing.
void TNewVoceForm::reject() { ButtonANNULLAClick(); }

int MostraNuovaVoce(int abilita, QString &nome)
{
    TNewVoceForm form;
    form.nTipoSelezionato = -1;
    form.nAbilita = abilita;
    form.cNomeCodice = nome;
    // The result of exec isn't needed, since -1 in nTipoSelezionato already tells a cancelled
    // dialog. In that case the name comes back unchanged.
    form.exec();
    nome = form.cNomeCodice;
    return form.nTipoSelezionato;
}
