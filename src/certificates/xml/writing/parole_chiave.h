#pragma once
// Keyword tests of the code lists: a text is searched for key words, in a fixed order.

#include <QLatin1String>
#include <QString>

#include <initializer_list>
#include <span>

// True when the text holds one of the words (letter case as given).
inline bool Contiene(const QString &testo, std::initializer_list<const char *> parole)
{
    for (const char *parola : parole)
        if (testo.contains(QLatin1String(parola)))
            return true;
    return false;
}

// One row of a keyword list: the word searched for and the code it gives.
struct ParolaCodice {
    const char *parola;
    const char *codice;
};

// The code of the first word of the list that the text holds, or the fallback.
inline QString CodicePrimaParola(const QString &testo, std::span<const ParolaCodice> elenco, const char *altrimenti)
{
    for (const ParolaCodice &r : elenco)
        if (testo.contains(QString::fromUtf8(r.parola)))
            return QString::fromUtf8(r.codice);
    return QString::fromUtf8(altrimenti);
}
