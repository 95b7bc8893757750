#pragma once
// A failure that ends an export of the certificate XML (a photo that cannot be read, a file
// that cannot be written): the message is the Italian text the user sees.

#include <QString>

#include <stdexcept>

class ErroreEsportazioneXML : public std::runtime_error {
public:
    explicit ErroreEsportazioneXML(const QString &messaggio)
        : std::runtime_error(messaggio.toStdString()), messaggio_(messaggio) {}
    const QString &messaggio() const { return messaggio_; }

private:
    QString messaggio_;
};
