#pragma once
// An input that makes a calculation impossible (a division by zero, a value out of range, a
// missing archive row): the routine stops with the reason in Italian, and the engine's pass
// records it in the project's calculation error list instead of writing a meaningless number.

#include <QString>

#include <stdexcept>

class ErroreCalcolo : public std::runtime_error {
public:
    explicit ErroreCalcolo(const QString &messaggio)
        : std::runtime_error(messaggio.toStdString()), messaggio_(messaggio) {}
    const QString &messaggio() const { return messaggio_; }

private:
    QString messaggio_;
};
