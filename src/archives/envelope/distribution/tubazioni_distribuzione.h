#pragma once
// The pipe runs of a distribution network (project table TUBAZIONI) as the distribution
// efficiency dialog edits them: which runs belong to a network, what a new run holds, and which
// details of a run apply by where it lies.

#include "platform/db/table.h"

#include <QString>
#include <vector>

// Where a run lies (UBICAZIONE), in the order the detail selector offers them.
struct UbicazioneTubo {
    const char *codice;
    const char *testo;        // of the detail selector
    const char *testoGriglia; // of the grid column; nullptr where it shows the code
};
const std::vector<UbicazioneTubo> &UbicazioniTubazione();

// The filter of the runs of a network: of the zone (of its plant or of none), else of no zone;
// of the generator, else of none. Keys are whole numbers, -1 for none.
QString FiltroTubazioni(qint64 zona, qint64 generatore, qint64 impianto);

// Opens the runs of one network of the work folder (hot water TIPO 2, heating TIPO 1). A zone
// with a plant and no generator whose filter shows no run shows the runs of the zone alone.
void ApriTubazioniRete(db::Table &tubazioni, const QString &cartellaLavoro, bool acs, qint64 zona,
                       qint64 generatore, qint64 impianto);

// Inserts and posts a new run of the network with its defaults.
void InserisciNuovaTubazione(db::Table &tubazioni, bool acs, qint64 zona, qint64 generatore, qint64 impianto);

// The details of the current run that apply.
struct StatoDettaglioTubazione {
    bool calcolaTemperatura = false;  // the network-temperature calculator ("Calcola")
    bool profondita = false;          // SPESSOREMURO: the run is buried or embedded
    bool zonaUbicazione = false;      // ZONAUBICAZIONE
    bool perditaRecuperabile = false; // the box PERDITARECUPERABILE
    bool datiRecupero = false;        // the embedding transmittances and the recovery zone
    bool diametro = false;            // TRASMITTANZA holds a diameter (hot-water final network)
    QString etichettaTrasmittanza;
};
StatoDettaglioTubazione StatoTubazione(const QString &ubicazione, bool terminaliCollegati, bool perditaRecuperabile,
                                       bool acs, bool reteUtenza);

// The zones the zone-of-location selector offers for a location: 1 the heated ones, 2 those not
// served, 0 both.
int TipoZoneUbicazione(const QString &ubicazione);
