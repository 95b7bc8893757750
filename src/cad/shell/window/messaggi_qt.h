#pragma once
// The CAD message boxes and value prompt on real dialogs: Italian captions and buttons, the
// box owned by the drawing window.

#include "cad/base/messaggi.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace cad {

class MessaggiQt : public InterfacciaMessaggi {
public:
    explicit MessaggiQt(QWidget *proprietario = nullptr) : proprietario_(proprietario) {}
    void impostaProprietario(QWidget *w) { proprietario_ = w; }
    Risposta mostra(const Messaggio &messaggio) override;
    void beep() override;
    std::optional<QString> chiediValore(const QString &didascalia, const QString &richiesta,
                                        const QString &predefinito) override;

private:
    QWidget *proprietario_;
};

// The one-value prompt: the prompt, an edit line holding the default, "Ok" and "Annulla".
class TFinInserisciValore : public QDialog {
public:
    explicit TFinInserisciValore(QWidget *parent = nullptr);
    QLabel *Messaggio;
    QComboBox *Valore;
    QPushButton *OkButton;
    QPushButton *AnnullaButton;
};

}  // namespace cad
