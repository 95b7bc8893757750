#pragma once
// What the routines of this library ask of the energy calculation engine, which lies above
// them: the engine registers its implementation when it starts, tests register their own.
// Without one registered, or with a service the registered one does not give, a routine that
// needs it stops with a calculation error.

#include "calc/routines/base/mensili.h"

class Pratica;

class ServiziMotore {
public:
    virtual ~ServiziMotore() = default;

    // Mean water temperature of a plant's circuit in the month (mode 1; 0 otherwise).
    virtual double CalcolaTemperaturaMediaAcquaCaricoParziale(Pratica &pratica, int modo, int giorni, bool raffrescamento,
                                                               int zona, qint64 impianto, int tipo, double tRitorno,
                                                               double tMandata, double esponente, double energia);
    // Utilisation efficiency of the reference building for a service (1 heating, 2 cooling, 3 hot water).
    virtual double LeggiEfficienzaUtilizzazioneRiferimento(int servizio, Pratica &pratica);
};

void RegistraServiziMotore(ServiziMotore *servizi);  // nullptr removes the registration
ServiziMotore &ServiziMotoreRegistrati();            // throws ErroreCalcolo when none is registered
