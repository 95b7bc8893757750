/*
 * Turns the program's message, confirmation and text requests into modal Qt dialogs. Each request
 * builds its dialog on the stack over the window found by Genitore, runs it and translates the
 * outcome back into the program's own values.
 */
#include "common/ui/qt_message_sink.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {

// A modal dialog comes before the active window, so that a box opened from a dialog lies above it.
// The result may be null, which gives a box without a parent.
QWidget *Genitore()
{
    if (QWidget *modale = QApplication::activeModalWidget())
        return modale;
    return QApplication::activeWindow();
}

// Every button gets the same role, so that they stay left to right in the order given
// whatever the platform's button layout.
QPushButton *AggiungiPulsante(QMessageBox &box, Button b)
{
    QPushButton *p = box.addButton(captionOf(b), QMessageBox::ActionRole);
    p->setObjectName(internalNameOf(b));
    return p;
}

} // namespace

void QtMessageSink::show(MessageKind kind, const QString &text)
{
    const bool errore = kind == MessageKind::Error;
    if (errore)
        QApplication::beep();
    QMessageBox box(errore ? QMessageBox::Critical : QMessageBox::Information,
                    errore ? QStringLiteral("Errore") : QStringLiteral("Informazione"), text, QMessageBox::NoButton,
                    Genitore());
    QPushButton *ok = AggiungiPulsante(box, Button::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

Button QtMessageSink::ask(ConfirmKind kind, const QString &text, Button focus)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Conferma"), text, QMessageBox::NoButton, Genitore());
    // Ties each Qt button to its program value, to translate the click after exec.
    std::vector<std::pair<QAbstractButton *, Button>> pulsanti;  // left to right
    QPushButton *conFuoco = nullptr;
    for (Button b : buttonsOf(kind)) {
        QPushButton *p = AggiungiPulsante(box, b);
        pulsanti.emplace_back(p, b);
        if (b == focus)
            conFuoco = p;
        // The escape button has to be named: with the same role on every button, Qt has no reject
        // role to find it by.
        if (b == escapeButtonOf(kind))
            box.setEscapeButton(p);
    }
    // The focused button comes first in the tab order and Enter presses it.
    QWidget *precedente = conFuoco;
    // Chains the other buttons after the focused one in their visible order: with A, B, C and
    // focus on B, Tab goes B, A, C.
    for (const auto &[p, b] : pulsanti)
        if (p != conFuoco) {
            QWidget::setTabOrder(precedente, p);
            precedente = p;
        }
    box.setDefaultButton(conFuoco);
    box.exec();

    for (const auto &[p, b] : pulsanti)
        if (p == box.clickedButton())
            return b;
    return escapeButtonOf(kind);
}

// `text` goes in as the proposal and is changed only on OK; on cancel the caller's value stays as
// it was.
bool QtMessageSink::askText(const QString &title, const QString &prompt, QString &text)
{
    QInputDialog dialogo(Genitore());
    dialogo.setInputMode(QInputDialog::TextInput);
    dialogo.setWindowTitle(title);
    dialogo.setLabelText(prompt);
    dialogo.setTextValue(text);
    dialogo.setOkButtonText(QStringLiteral("OK"));
    dialogo.setCancelButtonText(QStringLiteral("Annulla"));
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    text = dialogo.textValue();
    return true;
}

void UsaMessaggiQt()
{
    // Static because the message routines receive its address and use it after this function has
    // returned.
    static QtMessageSink sink;
    setMessageSink(&sink);
}
