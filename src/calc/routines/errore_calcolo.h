#pragma once
// A calculation error that stops a routine, with the Italian text shown to the user.

#include <QString>
#include <stdexcept>

class ErroreCalcolo : public std::runtime_error { public: explicit ErroreCalcolo(const QString &messaggio) : std::runtime_error(messaggio.toStdString()), messaggio_(messaggio) {} const QString &messaggio() const { return messaggio_; } private: QString messaggio_; };
