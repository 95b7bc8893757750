#pragma once
// The cover of a zone's electricity needs by the electricity that the plant's cogeneration
// units produce for it: grid electricity out, the units' fuel in, the surplus credited.

struct StatoCalcolo;

// For the zone of the current plant-zone link (TabZone on the zone, TabGeneratori any filter).
void RipartisciProduzioneCogenerazioneZona(StatoCalcolo &s);
