#pragma once
// Formula texts typed into numeric fields, with Italian numbers ("1,25"), ";" between
// function arguments and the functions of the formula menu. No variables: callers put
// numbers in place of names first.

#include <QString>

struct EsitoEspressione {
    double valore = 0;        // on failure, the partial value reached (see ValutaEspressione)
    int posizioneErrore = 0;  // 0 on success, else the 1-based position where reading stopped
    QString messaggio;        // "" on success, else "Errore: " and the text of the latest failure
    bool errore() const { return posizioneErrore != 0; }
};

// Evaluates the formula. The program's decimal separator is read as ",", and a formula
// that begins with "," gets a "0" in front; positions refer to that text. Characters
// left after a whole expression ("1e5") fail at their position with an empty message, so
// callers test errore(), not the message.
EsitoEspressione ValutaEspressione(const QString &formula);
