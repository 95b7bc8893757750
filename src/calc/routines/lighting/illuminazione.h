#pragma once
// Electric energy of the artificial lighting of a zone, inside its rooms and outdoors.

#include "calc/routines/base/mensili.h"
#include "platform/db/table.h"

#include <QString>

class Pratica;

// Yearly daytime and night-time operating hours of the zone category (0 for any other).
void LeggiOreFunzionamentoIlluminazione(const QString &categoria, double &ore, double &oreNotturne);

// Occupancy dependency factor of the lighting row; a pass suffix takes the reference F_OC.
double CalcolaFattoreOccupazione(db::Table &illuminazione, const QString &suffisso);

// kWh per year of the controls and emergency lighting of the room: 6 per m2.
double CalcolaEnergiaParassitaIlluminazione(db::Table &vano);

// Adds to `energia` the interior lighting of the zone (kWh per month) over the rooms of
// `vani` (EDIFICIO on its parent index) that have a row in `illuminazione`, writing each
// room's FATTORELUCEDIURNA. Zones "E1 (1)" and "E1 (2)" get nothing.
void CalcolaEnergiaIlluminazioneZona(Mensili &energia, const GiorniMensili &giorni, Pratica &pratica, db::Table &zona,
                                     db::Table &vani, db::Table &illuminazione, const QString &suffisso);

// Exterior lighting of the zone, kWh per month (overwritten).
void CalcolaEnergiaIlluminazioneEsterna(Mensili &energia, const GiorniMensili &giorni, db::Table &zona);
