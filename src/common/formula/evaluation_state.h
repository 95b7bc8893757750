#pragma once
// Failure state of one evaluation, shared by the reader, the operators and the functions.

#include <QString>

struct StatoValutazione {
    bool fallito = false;
    QString messaggio;  // the latest failure text, without the "Errore: " prefix

    void fallisci(const QString &testo)
    {
        fallito = true;
        messaggio = testo;
    }
};
