#pragma once
// What the routines of this library ask of the energy calculation engine, which lies above
// them: the engine registers its implementation when it starts, tests register their own.
// Without one registered a routine that needs it stops with a calculation error.

#include "calc/routines/mensili.h"

class Pratica;

// Where a storage tank stands: the temperature around it, the factor that reduces its loss
// (towards an unheated zone evaluated with a given factor) and whether the loss is regained by
// the heating.
struct AmbienteUbicazione {
    double temperatura = 20;
    double riduzione = 1;
    bool recuperabile = false;
};

class ServiziMotore {
public:
    virtual ~ServiziMotore() = default;

    // Mean water temperature of a plant's circuit in the month (mode 1; 0 otherwise).
    virtual double CalcolaTemperaturaMediaAcquaCaricoParziale(Pratica &pratica, int modo, int giorni, bool raffrescamento,
                                                               int zona, qint64 impianto, int tipo, double tRitorno,
                                                               double tMandata, double esponente, double energia) = 0;
    // Monthly temperature of a zone, in the order of the month names given.
    virtual Mensili LeggiTemperatureMensiliZona(Pratica &pratica, qint64 zona, const NomiMesi &mesi, bool raffrescamento) = 0;
    // Surroundings of a tank of the given location kind in a zone, for one month.
    virtual AmbienteUbicazione LeggiAmbienteUbicazione(Pratica &pratica, int tipoUbicazione, qint64 zona,
                                                       const QString &mese, const QString &suffissoCalcolo) = 0;
    // Utilisation efficiency of the reference building for a service (1 heating, 2 cooling, 3 hot water).
    virtual double LeggiEfficienzaUtilizzazioneRiferimento(int servizio, Pratica &pratica) = 0;
};

void RegistraServiziMotore(ServiziMotore *servizi);  // nullptr removes the registration
ServiziMotore &ServiziMotoreRegistrati();            // throws ErroreCalcolo when none is registered
