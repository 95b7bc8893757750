#pragma once
// Coefficients of wind exposure, airtightness and mechanical ventilation of UNI/TS 11300-1
// (prospetti 9, 10, 11 and 13) and the altitude correction of the outdoor-air flow.

#include <QString>

// Air changes at 50 Pa (n50, 1/h) of the airtightness class, compared upper-cased; any other
// text counts as 4.
int LeggiRicambiPermeabilita(const QString &classePermeabilita, bool monofamiliare);

// Air changes per hour of hybrid ventilation; both texts compared upper-cased, 0.6 for a class
// other than "BASSA", "MEDIA" and "ALTA".
double LeggiRicambiVentilazioneIbrida(const QString &posizioneVento, const QString &classePermeabilita,
                                      bool piuFacceEsposte, bool monofamiliare);

// Wind shielding coefficient e; a position other than "POSIZIONE PROTETTA" and
// "POSIZIONE MEDIA" counts as exposed.
double LeggiCoefficienteProtezioneVento(const QString &posizioneVento, bool piuFacceEsposte);

// Coefficient f of the exposed faces: 15 with more than one, 20 otherwise.
int LeggiCoefficienteFacceEsposte(bool piuFacceEsposte);

// Fraction of the day with the fans running: 1 for "E1 (1)", "E1 (2)", "E1 (A)" and "E3"
// (exact texts), 1/3 for every other category.
double LeggiFrazioneTempoVentilazione(const QString &categoriaZona);

// Regulation-efficiency factor of mechanical ventilation by zone category (exact), use
// description (upper-cased) and detection-sensor kind 1..8 (any other kind: no sensor, 1).
double LeggiFattoreCorrezioneVentilazione(const QString &categoriaZona, const QString &destinazioneUso,
                                          int tipoSensore);

// Correction of the outdoor-air flow for the altitude (m): linear between the tabulated
// points, the first segment also below 0 m, 1.38 from 3000 m up.
double LeggiFattoreAltitudine(int altitudine);
