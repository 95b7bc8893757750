#pragma once
// A generator's rows shared among the zones its plant serves, in proportion to each zone's part
// of the plant's heat at the generation output, and added to the rows of the zones, of the
// zones in the plant and of the plant: after the plant's last generator they hold the sum over
// its generators.

#include "calc/routines/base/mensili.h"

struct StatoCalcolo;

// For the generator on `s.TabGeneratori` of the plant on `s.TabImpianti`, over the zone links
// of `s.TabImpiantiPerZona` (filtered on the plant).
void SommaRigheGeneratoriImpianto(StatoCalcolo &s);

// The electricity of the resistance that gives the plant's uncovered heat `calore` (MJ, heating
// or hot water), at efficiency 1: into the energy at the generation input and the primary
// energy rows of the zones and of the plant, shared as a generator's.
void SommaIntegrazioneElettricaZone(StatoCalcolo &s, bool acs, const Mensili &calore);

// The zone's part of a generator's quantity `g` of one month: by the zone's heat at the
// generation output over the plant's in that month (`zonaMese`, `impiantoMese`); a month
// without plant heat shares by the yearly totals (`zona`, `impianto`) when `ripiego` and g > 0.
double QuotaZonaGeneratore(double g, double zonaMese, double impiantoMese, double zona, double impianto, bool ripiego);
