#pragma once
// Linear thermal transmittance of a pipe run (W/mK) from its diameters, up to four insulation
// layers and its surroundings, by the pipe formulas of UNI/TS 11300-2 Appendix A.

#include "platform/db/table.h"

#include <QString>
#include <array>

struct DatiTubazione {
    QString ubicazione;                // UBICAZIONE, "1" … "12"
    QString fattoreBtrx;               // FATTOREBTRX, for location "3"
    double diametro = 0;               // d0, bare pipe, mm
    std::array<double, 4> diametri{};  // d1 … d4, outer diameter with layer i, mm
    std::array<double, 4> lambda{};    // conductivity of layer i, W/mK
    double temperatura = 0;            // of the water, °C
    double profondita = 0;             // embedding depth z, mm
    double interasse = 0;              // centre distance E of paired pipes, mm; 0 single pipe
    double lambdaStruttura = 0;        // TRASMITTANZAMURO, W/mK, embedded runs
    double lambdaTerreno = 0;          // DATI CONDUTTANZATERRENO, W/mK, buried runs
};

struct EsitoTrasmittanza {
    bool errore = false;
    QString dettaglio;     // the reason to add to the message, when there is one
    bool valore = false;   // a transmittance results (a bare pipe in air colder than its room gives none)
    double u = 0;
};

// The number of layers: the last i whose diameter is above 0, at least 1; a pipe whose d1 is 0
// is bare whatever follows.
int StratiTubazione(const DatiTubazione &d);
EsitoTrasmittanza CalcolaTrasmittanzaTubazione(const DatiTubazione &d);

// The run's data from the current TUBAZIONI row (the ground conductivity given apart).
DatiTubazione LeggiDatiTubazione(db::Table &tubazioni, double lambdaTerreno);

// The message of a failed calculation, with the detail when there is one.
QString MessaggioTrasmittanzaTubazione(const EsitoTrasmittanza &e);
