#pragma once
// The calculation that a 2015 certificate stands on, without a window: the project in asset
// rating (as the certificate commands make it), every pass, the legal checks of its regime.
// For the headless tools; the project window runs its own calculation command.

#include <QString>

class Pratica;

struct EsitoCalcoloAttestato {
    bool eseguito = false;
    bool erroriBloccanti = false;  // the checks could not be made: no certificate may stand on it
    QString messaggio;             // why nothing was calculated, or the blocking errors, one a line
    explicit operator bool() const { return eseguito; }
};

// The open project (tables of the work folder and of the archives open) is calculated; false
// when nothing was calculated. A certificate is refused on blocking errors, by the project
// window and by the batch tools alike.
EsitoCalcoloAttestato CalcolaPerAttestato(Pratica &pratica);
