#pragma once
// The total primary energy (non-renewable plus renewable) of every service, for the building
// and for every zone, over all plants.

struct StatoCalcolo;

void CalcolaEnergiaPrimariaTotale(StatoCalcolo &s);
