#pragma once
// The calculation that a 2015 certificate stands on, without a window: the project in asset
// rating (as the certificate commands make it), every pass, the legal checks of its regime.
// For the headless tools; the project window runs its own calculation command.

#include <QString>

class Pratica;

struct EsitoCalcoloAttestato {
    bool eseguito = false;
    bool erroriBloccanti = false;  // the checks could not be made: the figures are indicative
    QString messaggio;             // why nothing was calculated, or the blocking errors' warning
    explicit operator bool() const { return eseguito; }
};

// The open project (tables of the work folder and of the archives open) is calculated; false
// when nothing was calculated. The project window refuses a certificate with blocking errors;
// the tools print it and say so.
EsitoCalcoloAttestato CalcolaPerAttestato(Pratica &pratica);
