/*
 * Runs one modeless search window on behalf of whichever archive asks, leaving the matching to its
 * ricerca member. Mostra and TrovaProssimo both hand over the archive and let Accanto put the
 * dialog under the asking window; the buttons and TrovaProssimo then end in Cerca. A file-wide
 * pointer holds the shared dialog. An archive window that has taken it as a child must call
 * Rilascia before ending, because Qt destroys children with their parent.
 */
#include "archives/envelope/ui/trova_form.h"

#include "common/messages.h"
#include "platform/ui/hourglass.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// Does not own the dialog: the first one constructed sets it, and only that one's destructor
// clears it.
TTrovaForm *istanza = nullptr;

// What is typed is sought in upper case: the box shows it so.
class Maiuscole : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text through the reference and accepts whatever is typed, even nothing, so it
    // converts without ever refusing input.
    State validate(QString &testo, int &) const override
    {
        testo = testo.toUpper();
        return Acceptable;
    }
};

const QString kDescrizioneBreve = QStringLiteral("DESCRIZIONEBREVE");

} // namespace

TTrovaForm::TTrovaForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    if (!istanza)
        istanza = this;
    setObjectName(QStringLiteral("TrovaForm"));
    setWindowTitle(QStringLiteral("Trova voce"));
    setModal(false);

    auto *valore = new QGroupBox(QStringLiteral(" Valore del campo: "), this);
    EditVALORE = new QLineEdit(valore);
    EditVALORE->setObjectName(QStringLiteral("EditVALORE"));
    EditVALORE->setValidator(new Maiuscole(EditVALORE));
    EditVALORE->setMinimumWidth(260);
    (new QVBoxLayout(valore))->addWidget(EditVALORE);

    auto *campo = new QGroupBox(QStringLiteral(" Campo di ricerca: "), this);
    ComboBoxCAMPO = new QComboBox(campo);
    ComboBoxCAMPO->setObjectName(QStringLiteral("ComboBoxCAMPO"));
    (new QVBoxLayout(campo))->addWidget(ComboBoxCAMPO);
    // before the first show the list holds the three fields, the short description chosen
    ComboBoxCAMPO->addItems(ricerca.Campi());
    ComboBoxCAMPO->setCurrentText(kDescrizioneBreve);

    ButtonPRIMO = new QPushButton(QStringLiteral("&Primo"), this);
    ButtonSUCCESSIVO = new QPushButton(QStringLiteral("&Successivo"), this);
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"), this);
    ButtonPRIMO->setObjectName(QStringLiteral("ButtonPRIMO"));
    ButtonSUCCESSIVO->setObjectName(QStringLiteral("ButtonSUCCESSIVO"));
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    ButtonPRIMO->setDefault(true);
    // Stays off until Cerca has found a first match.
    ButtonSUCCESSIVO->setEnabled(false);

    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(ButtonPRIMO);
    pulsanti->addWidget(ButtonSUCCESSIVO);
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonCHIUDI);
    auto *campi = new QVBoxLayout;
    campi->addWidget(valore);
    campi->addWidget(campo);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(campi, 1);
    layout->addLayout(pulsanti);

    connect(ButtonPRIMO, &QPushButton::clicked, this, [this] { Cerca(true); });
    connect(ButtonSUCCESSIVO, &QPushButton::clicked, this, [this] { Cerca(false); });
    // Escape closes the dialog by itself (reject)
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::hide);
}

TTrovaForm::~TTrovaForm()
{
    // A second dialog ending must not unregister the first.
    if (istanza == this)
        istanza = nullptr;
}

TTrovaForm &TTrovaForm::Istanza(QWidget *finestraArchivio)
{
    if (!istanza) {
        auto *f = new TTrovaForm(finestraArchivio);
        // The constructor has just registered the dialog. The flag makes Rilascia and Accanto
        // leave it with its window, which destroys it; the next request then makes another.
        f->diFinestra_ = true;
    }
    return *istanza;
}

void TTrovaForm::Rilascia(QWidget *finestraArchivio)
{
    // Nothing to do when the dialog has meanwhile moved to another archive window.
    if (!istanza || istanza->diFinestra_ || istanza->parentWidget() != finestraArchivio)
        return;
    istanza->hide();
    // The flags are passed again because setParent with the parent alone would reset them.
    istanza->setParent(nullptr, istanza->windowFlags());
    istanza->ricerca.ImpostaArchivio({});
}

void TTrovaForm::Accanto(QWidget *finestraArchivio)
{
    // A window beside a modal archive dialog must belong to it to take input.
    if (finestraArchivio && parentWidget() != finestraArchivio && !diFinestra_) {
        // Changing the parent hides a widget, so its visibility is noted before and restored
        // after.
        const bool visibile = isVisible();
        setParent(finestraArchivio, windowFlags());
        if (visibile)
            show();
    }
}

void TTrovaForm::Mostra(const ArchivioRicerca &archivio, QWidget *finestraArchivio)
{
    ricerca.ImpostaArchivio(archivio);
    Accanto(finestraArchivio);
    // The searchable fields come from the archive just set, so the list is rebuilt and its first
    // entry chosen.
    ComboBoxCAMPO->clear();
    ComboBoxCAMPO->addItems(ricerca.Campi());
    ComboBoxCAMPO->setCurrentIndex(0);
    ricerca.cSearchFieldName.clear();
    // Only a hidden dialog is centred; an open one stays where the user put it. On a free area of
    // 1920 × 1040 a 400 × 200 dialog goes to 959 - 199 = 760, 519 - 99 = 420.
    if (!isVisible()) {
        adjustSize();
        if (const QScreen *schermo = finestraArchivio ? finestraArchivio->screen() : QGuiApplication::primaryScreen())
            move(schermo->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    EditVALORE->setFocus();
}

void TTrovaForm::TrovaProssimo(const ArchivioRicerca &archivio, QWidget *finestraArchivio)
{
    ricerca.ImpostaArchivio(archivio);
    Accanto(finestraArchivio);
    Cerca(false);
}

QString TTrovaForm::Campo() const
{
    // Such an archive is searched on DESCRIZIONE whatever the box shows.
    if (ricerca.Archivio().soloDescrizione)
        return QStringLiteral("DESCRIZIONE");
    return ComboBoxCAMPO->currentText().isEmpty() ? kDescrizioneBreve : ComboBoxCAMPO->currentText();
}

void TTrovaForm::Cerca(bool dalPrimo)
{
    bool trovato = false;
    {
        // The block ends the wait cursor before a message can appear.
        ui::Hourglass attesa;
        trovato = ricerca.Cerca(EditVALORE->text(), Campo(), dalPrimo);
    }
    if (trovato) {
        ButtonSUCCESSIVO->setEnabled(true);
        return;
    }
    // The dialog stays on top of other windows and would cover the message, so it is hidden
    // meanwhile. It is shown afterwards even if the search began unseen.
    hide();
    MostraMessaggio(QStringLiteral("Nessuna corrispondenza trovata"));
    show();
    raise();
    activateWindow();
}
