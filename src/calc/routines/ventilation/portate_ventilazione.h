#pragma once
// Air flows by which a thermal zone exchanges heat by ventilation (UNI/TS 11300-1, 12.1):
// natural, infiltration, supply temperature after heat recovery, mechanical, hybrid and
// the cooling-season flow with night free cooling. Flows in m³/h unless stated.

#include <QString>

namespace db { class Table; }

// The zone's pre-heating and heat-recovery data.
struct DatiRecuperoVentilazione {
    bool preriscaldamento = false;   // VENT_MEC_PRERISCALDAMENTO
    bool singoleUnita = false;       // VENT_REC_SINGOLE_UUII
    bool recuperatore = false;       // VENTILAZIONE_RECUPERATORE
    double qmne = 0, qmnext = 0;     // flows through the recovery unit
    double qn = 0;                   // nominal flow of the unit
    double etaN = 0, eta67 = 0, eta150 = 0;
    double deltaIn = 0, deltaInEx = 0, deltaSup = 0;  // temperature increments, K
    double thetaSup = 0;             // design supply temperature without recovery, °C
};

// The recovery data of a zone row of EDIFICIO.
DatiRecuperoVentilazione LeggiDatiRecuperoZona(db::Table &zona);

// Mechanical or hybrid ventilation of a zone.
struct DatiVentilazioneMeccanica {
    DatiRecuperoVentilazione recupero;
    double fcve = 1;            // regulation efficiency VENTILAZIONE_FCVE
    double qnat = 0;            // natural flow, m³/h
    double qsup = 0, qext = 0;  // supply and extract fans
    double e = 0;               // wind shielding coefficient
    double volume = 0;          // net volume, m³
    double thetaI = 20, thetaE = 0;
    int n = 0;                  // air changes at 50 Pa
    int f = 20;                 // exposed-faces coefficient
    QString categoriaZona;      // CATEGORIAZONA
    QString tipoFlusso;         // VENT_TIPOFLUSSO: "1" extract, "2" supply, "3" both
    QString descrizioneZona;    // for the error list
    qint64 chiaveZona = 0;
};

// Natural flow in m³/s: residential zones and zones with the bathrooms flag by their air
// changes, the others by the minimum outdoor air corrected for the altitude.
double CalcolaPortataVentilazioneNaturale(int altitudine, double qos, double qop, double affollamento,
                                          double ricambi, double superficie, double volume, bool bagni,
                                          bool residenziale);

// Wind-driven infiltration through the envelope with the supply and extract flows qb and qa:
// n·V·e / (1 + (f/e)·((qa − qb)/(n·V))²); 0 when there is no volume, no air change or no wind.
double CalcolaPortataInfiltrazione(int n, int f, double volume, double e, double qb, double qa);

// Temperature of the supply air after the pre-heating or heat-recovery unit, °C.
double CalcolaTemperaturaImmissioneRecupero(const DatiRecuperoVentilazione &recupero, double thetaE,
                                            double thetaI);

// Equivalent flow of mechanical ventilation. Pre-heated supply air needs a set-point above the
// outdoor temperature; otherwise the fans carry no load and, when `errori` is given, the zone
// is listed there.
double CalcolaPortataVentilazioneMeccanica(const DatiVentilazioneMeccanica &dati, db::Table *errori = nullptr);

// Equivalent flow of hybrid ventilation with the air changes k of its natural part.
double CalcolaPortataVentilazioneIbrida(const DatiVentilazioneMeccanica &dati, double k, db::Table *errori = nullptr);

// Flow of a cooling month with night free cooling. n, e and f come from the DATI row, the
// recovery data, ESCURSIONE_FREECOOLING and VENTILAZIONE_FCVE from the zone row. A zone
// set-point equal to the month's outdoor temperature leaves the temperature factor
// undefined: it is listed in `errori` (when given) and the fans' part counts as 0.
double CalcolaPortataVentilazioneFreeCooling(db::Table &zona, db::Table &dati, double volume, double thetaI,
                                             double thetaE, double qsup, double qext, double qnat,
                                             const QString &tipoFlusso, db::Table *errori = nullptr);
