#pragma once
// Heating coil and fans of a plant's air-handling unit, and the air flow of the duct tree.

#include "calc/routines/base/mensili.h"
#include "platform/db/table.h"

class Pratica;

// kWh of the heating coil bringing the flow (m3/h) from the entering to the supply temperature.
double CalcolaFabbisognoBatteriaUTA(int ore, double portata, double temperaturaIngresso, double temperaturaMandata,
                                    double fattore1, double fattore2);

// Electric energy of the unit's fans in each month (kWh, MJ with `inMJ`): for the reference
// building the specific fan power times the flow, otherwise the effective powers of the fans
// present. `energia` is overwritten.
void CalcolaEnergiaVentilatoriUTA(db::Table &impianto, bool inMJ, bool predefinitoRiferimento, const QString &suffisso,
                                  Mensili &energia, double portata, const GiorniMensili &giorni);

// Supply flow (m3/h) of the children of the first root of the table (PADRE 0), the return
// flow when they carry no supply; 0 without a root.
double SommaPortataCondotte(Pratica &pratica);

// Equivalent diameter of a rectangular duct of sides a and b; 0 when a + b is 0 or a side is
// negative.
double CalcolaDiametroEquivalente(double a, double b);
// Diameter (m) carrying the flow (m3/h) at the speed (m/s); 0 without speed or with a
// negative flow.
double CalcolaDiametroDaPortata(double velocita, double portata);
