/*
 * Shows the program's messages and value requests as modal Qt dialogs and turns what the user did
 * into a Risposta or an optional string. Each call builds its dialog on the stack, owned by the
 * current proprietario_, and returns after it closes. MessaggiQt::mostra maps kinds and answers to
 * Qt icons and roles through the two helpers, while chiediValore fills and reads a
 * TFinInserisciValore.
 */
#include "cad/shell/window/messaggi_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

namespace cad {

namespace {

QMessageBox::Icon icona(TipoMessaggio tipo)
{
    switch (tipo) {
    case TipoMessaggio::Conferma: return QMessageBox::Question;
    case TipoMessaggio::Errore: return QMessageBox::Critical;
    case TipoMessaggio::Attenzione: return QMessageBox::Warning;
    case TipoMessaggio::Informazione: break;
    }
    return QMessageBox::Information;
}

QMessageBox::ButtonRole ruolo(Risposta r)
{
    switch (r) {
    case Risposta::Ok: return QMessageBox::AcceptRole;
    case Risposta::Si: return QMessageBox::YesRole;
    case Risposta::No: return QMessageBox::NoRole;
    case Risposta::Annulla: break;
    }
    return QMessageBox::RejectRole;
}

}  // namespace

Risposta MessaggiQt::mostra(const Messaggio &m)
{
    QMessageBox box(icona(m.tipo), m.didascalia, m.testo, QMessageBox::NoButton, proprietario_);
    // Qt reports the clicked button as a pointer, and this map leads from it back to the answer.
    std::map<QAbstractButton *, Risposta> pulsanti;
    for (Risposta r : m.pulsanti) {
        QPushButton *b = box.addButton(DidascaliaPulsante(r), ruolo(r));
        pulsanti[b] = r;
        // Esc and the close box press this button. A box with Ok alone thus answers Ok when closed
        // by Esc, not Annulla.
        if (r == Risposta::Annulla || (m.pulsanti.size() == 1))
            box.setEscapeButton(b);
    }
    if (!m.pulsanti.empty())
        box.setDefaultButton(static_cast<QPushButton *>(pulsanti.begin()->first));
    box.exec();
    // Closing the box without a button counts as Annulla.
    const auto it = pulsanti.find(box.clickedButton());
    return it == pulsanti.end() ? Risposta::Annulla : it->second;
}

void MessaggiQt::beep() { QApplication::beep(); }

// Cancelling gives nullopt, which callers can tell from an accepted empty string.
std::optional<QString> MessaggiQt::chiediValore(const QString &didascalia, const QString &richiesta,
                                                const QString &predefinito)
{
    TFinInserisciValore finestra(proprietario_);
    finestra.setWindowTitle(didascalia);
    finestra.Messaggio->setText(richiesta);
    finestra.Valore->setEditText(predefinito);
    // The default is selected so that typing replaces it. lineEdit() would be null had the
    // constructor not made the combo box editable.
    finestra.Valore->lineEdit()->selectAll();
    finestra.Valore->setFocus();
    if (finestra.exec() != QDialog::Accepted)
        return std::nullopt;
    return finestra.Valore->currentText();
}

// These flags leave a title bar without a close button. The widgets are children of the dialog and
// are deleted with it.
TFinInserisciValore::TFinInserisciValore(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Messaggio(new QLabel(this)),
      Valore(new QComboBox(this)),
      OkButton(new QPushButton(QStringLiteral("Ok"), this)),
      AnnullaButton(new QPushButton(QStringLiteral("Annulla"), this))
{
    Valore->setEditable(true);
    // Without this, Enter would add the typed text to the list of choices.
    Valore->setInsertPolicy(QComboBox::NoInsert);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(AnnullaButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *riga = new QHBoxLayout;
    riga->addWidget(Valore, 1);
    riga->addSpacing(15);
    riga->addWidget(OkButton);
    riga->addWidget(AnnullaButton);
    auto *colonna = new QVBoxLayout(this);
    colonna->addWidget(Messaggio);
    colonna->addLayout(riga);
}

}  // namespace cad
