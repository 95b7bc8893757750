#pragma once
// What the building-system summary shows, in both media: its title, what serves the building
// or the plant, and the building's figures (volume, envelope, floor and glazed areas, heat
// capacity, season lengths). The monthly tables and the legal checks are read by the writers
// from the result tables.

#include "documents/datasheets/common/contenuto_scheda.h"

#include <QString>

class Pratica;

inline constexpr qint64 kEdificioIntero = -1;  // the plant key of the whole building

struct ContenutoSistemaEdificioImpianto {
    QString titolo;            // "CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO", or the plant's name
    QString elenco;            // the plants (two or more) or the generators, names joined by ", "
    RigheScheda datiEdificio;  // the whole building only
};

// The filter of the monthly result rows of the whole building or of one plant.
QString FiltroRisultatiImpianto(qint64 impianto);

// The summary of the whole building (kEdificioIntero) or of one plant, read from the work
// folder of the project and its DATI row. The heat capacity is the sum over the heated zones,
// the useful area the building's own; S/V, the glazed area and its ratio only when their
// divisors are above 0. The work tables are named for the medium.
ContenutoSistemaEdificioImpianto ContenutoSchedaImpianto(Pratica &pratica, qint64 impianto, Supporto supporto);
