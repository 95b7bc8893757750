#pragma once
// The archive windows of structures and windows that the project window opens in project mode
// (on the project's own copy of a structure or window, from a check row or an element). The
// envelope archives fill this registration point at start-up; until they do, the project
// window says that the function is not available yet.

#include <QString>
#include <functional>

class Pratica;
class QWidget;

// A structure of the project shown in its archive window.
struct StrutturaProgetto {
    bool verticale = true;          // STRUTTUREV, else STRUTTUREH
    QString codice;                 // the structure to show
    double temperaturaEsterna = 0;  // design temperatures of the element's side
    double temperaturaInterna = 20;
};

// Each returns the window's result text: empty when nothing was changed or chosen.
struct ArchiviProgetto {
    std::function<QString(Pratica &pratica, QWidget *padre, const StrutturaProgetto &struttura)> strutture;
    std::function<QString(Pratica &pratica, QWidget *padre, qint64 elemento, const QString &codiceInfisso)> infissi;
};

// Replaces what is registered (an empty member keeps the placeholder for that window).
void RegistraArchiviProgetto(ArchiviProgetto archivi);
const ArchiviProgetto &ArchiviProgettoRegistrati();

// The registered window, or the message "Funzione non ancora disponibile in questa versione
// del programma" and an empty result.
QString ApriTabellaStrutture(Pratica &pratica, QWidget *padre, const StrutturaProgetto &struttura);
QString ApriTabellaInfissi(Pratica &pratica, QWidget *padre, qint64 elemento, const QString &codiceInfisso);

// The windows of the envelope archives registered, as the program does at start-up, and the
// default-value picker their buttons open.
void UsaArchiviProgetto();
