#pragma once
// Photovoltaic production of a plant: each of its photovoltaic generators' monthly electricity
// and the primary energy it stands for, as rows of the generator and of the plant, the yearly
// electricity stored in the generator, and each generator's production shared among the
// zones by thousandths (recomputed from the zones' net floor areas when the shares are
// automatic).

#include <QtGlobal>

struct StatoCalcolo;

// For the plant `idImpianto`, over its zone links in `s.TabImpiantiPerZona`; GENERATORE and
// GENERATORIPERZONA are left unfiltered.
void CalcolaProduzioneFotovoltaicaImpianto(StatoCalcolo &s, qint64 idImpianto);
