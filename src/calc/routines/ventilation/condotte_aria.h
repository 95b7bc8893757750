#pragma once
// Air temperatures along the duct tree of a plant (table CONDOTTEARIA, a tree through PADRE
// whose roots, TIPOCONDOTTA "0", are the air-handling unit's end): from the zones served
// back to the unit, month by month.

#include "calc/routines/base/mensili.h"
#include "platform/db/table.h"

class Pratica;

// W/(m K) of a duct of those diameters (m) and insulation conductivity with the external
// surface resistance; 0 when the inner diameter is not positive. Data that give no finite
// value throw ErroreCalcolo.
double CalcolaTrasmittanzaLineareCondotta(double diametroEsterno, double diametroInterno, double conduttivita,
                                          double resistenzaEsterna);

// Temperature at the unit end of a duct from the one at its zone end; 0 without flow.
double CalcolaTemperaturaEstremoCondotta(bool mandata, double portata, double velocita, double lunghezza,
                                         double trasmittanza, double temperaturaAmbiente, double temperaturaZona);

// Temperatures around the current duct, by its UBICAZIONE: the plant room 5 °C above the
// outside, the crossed zone, underground the outside, outdoors the outside (with the means
// of the heated part of the months the season starts or ends in, unless `soloEsterna`).
Mensili TemperatureAmbienteCondotta(Pratica &pratica, db::Table &condotte, const NomiMesi &mesi, bool soloEsterna);

// True when the current duct's parent shows in the cursor and is a root; the cursor's row
// is kept.
bool ControllaPadreRadiceCondotta(db::Table &condotte);

// One duct of the walk: writes its zone-end, unit-end and surrounding temperatures (and its
// flow in a branch pass), raises the running maxima and, under a root, sets the result.
void CalcolaTemperatureSingolaCondotta(Pratica &pratica, db::Table &condotte, bool mandata, bool terminale,
                                       bool padreRadice, bool recupero, double efficienza, const NomiMesi &mesi,
                                       double portata, const Mensili &somme, Mensili &massimi, Mensili &risultato);

// Walks the supply (or return) ducts of the zone and plant from the leaves up and leaves in
// `temperature` the unit-end temperature of the last duct computed under a root (after heat
// recovery when asked). A tree whose branches cannot all be computed throws ErroreCalcolo
// after the temperatures that could be computed are written.
void CalcolaTemperatureCondotteAria(Pratica &pratica, qint64 zona, bool mandata, Mensili &temperature,
                                    const NomiMesi &mesi, bool recupero, double efficienza, qint64 impianto);
// The same walk over `condotte`, a closed cursor on a table of CONDOTTEARIA's layout in any
// database (a copy in memory leaves the project's ducts as they are); its filter is set here.
void CalcolaTemperatureCondotteAria(Pratica &pratica, db::Table &condotte, qint64 zona, bool mandata,
                                    Mensili &temperature, const NomiMesi &mesi, bool recupero, double efficienza,
                                    qint64 impianto);
