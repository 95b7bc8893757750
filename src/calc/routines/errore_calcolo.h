#pragma once
// Thrown by a routine when its input makes the calculation impossible; the engine's pass
// records the message in the calculation error list.

#include <QString>
#include <stdexcept>

class ErroreCalcolo : public std::runtime_error {
public:
    explicit ErroreCalcolo(const QString &messaggio)
        : std::runtime_error(messaggio.toStdString()), messaggio_(messaggio)
    {
    }
    const QString &messaggio() const { return messaggio_; }

private:
    QString messaggio_;
};
