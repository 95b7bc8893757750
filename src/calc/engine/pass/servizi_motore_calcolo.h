#pragma once
// The engine's answers to the routines below it (their ServiziMotore), for one project and
// its window. A pass registers one while it runs; the project window may register one too.

#include "calc/routines/base/servizi_motore.h"

class FinestraProgetto;

class ServiziMotoreCalcolo : public ServiziMotore {
public:
    explicit ServiziMotoreCalcolo(FinestraProgetto &finestra) : finestra_(finestra) {}

    double CalcolaTemperaturaMediaAcquaCaricoParziale(Pratica &pratica, int modo, int giorni, bool raffrescamento,
                                                       int zona, qint64 impianto, int tipo, double tRitorno,
                                                       double tMandata, double esponente, double energia) override;
    double LeggiEfficienzaUtilizzazioneRiferimento(int servizio, Pratica &pratica) override;

private:
    FinestraProgetto &finestra_;
};

// Registers the services for its lifetime and removes them on every exit path.
class RegistrazioneServiziMotore {
public:
    explicit RegistrazioneServiziMotore(ServiziMotore &servizi) { RegistraServiziMotore(&servizi); }
    ~RegistrazioneServiziMotore() { RegistraServiziMotore(nullptr); }
    RegistrazioneServiziMotore(const RegistrazioneServiziMotore &) = delete;
    RegistrazioneServiziMotore &operator=(const RegistrazioneServiziMotore &) = delete;
};
