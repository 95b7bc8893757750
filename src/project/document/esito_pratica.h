#pragma once
#include <QString>

// The outcome of a document routine: on failure the Italian text to show the user.
struct EsitoPratica {
    bool riuscito = true;
    QString messaggio;

    explicit operator bool() const { return riuscito; }
    static EsitoPratica errore(const QString &testo) { return {false, testo}; }
};
