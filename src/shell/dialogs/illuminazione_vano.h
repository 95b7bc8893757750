#pragma once
// The lighting data of a room or of a zone not conditioned (table ILLUMINAZIONE, one row per
// EDIFICIO key): the lists of the control systems (Fo) and of the kinds of building or room
// (absence factor, UNI EN 15193), the enabling rules of the occupancy and daylight inputs,
// and the row a first opening gives.

#include "platform/db/table.h"

#include <QList>
#include <QString>

struct VoceIlluminazione {
    QString testo;
    double valore = 0;
};

// VALOREFOC: the lighting control systems, in list order.
QList<VoceIlluminazione> SistemiControlloIlluminazione();

// VALOREFA: the kinds of building (TIPOCALCOLO "1", whole building) or of room (any other
// calculation type) of the zone category; empty for dwellings and unknown categories.
QList<VoceIlluminazione> TipiEdificioIlluminazione(const QString &categoria, const QString &tipoCalcolo);

// Which occupancy inputs take input, from the three switches of the row.
struct StatoOccupazioneIlluminazione {
    bool salaRiunioni = true;  // " Sala riunioni"
    bool areaMaggiore = true;  // "Area di illuminazione maggiore di 30 m²"
    bool liste = true;         // control system, calculation type and kind of building or room
};
StatoOccupazioneIlluminazione RegolaOccupazioneIlluminazione(bool attivazioneCentrale, bool areaMaggiore30,
                                                             bool salaRiunioni);

// Puts the cursor on the row of the room, appending it (PENETRAZIONELUCE "Media") when there
// is none; an empty TIPOCALCOLO becomes "2" and a zero maintenance factor 1. True when the
// row was appended.
bool PreparaRigaIlluminazione(db::Table &illuminazione, qint64 vano);

// The zone category whose lists the dialog shows for the current EDIFICIO row: its own for a
// zone not conditioned (TIPO 9), its parent's otherwise, read from the work folder (empty
// when the parent is not found).
QString CategoriaIlluminazione(db::Table &edificio, const QString &cartellaLavoro);
