#pragma once
// Generation of the plant on `s.TabImpianti`: its needs shared among its generators, then every
// generator in the plant's order through its kind calculation, auxiliaries, input and primary
// energy, cogeneration rows, consumption fields and renewable share, and its rows into the zone
// and plant totals.

struct StatoCalcolo;

void CalcolaGeneratoriImpianto(StatoCalcolo &s);

// The plant's flags: no heating generator, a cogenerator, photovoltaic panels, and local
// production of electricity (either of the last two).
void ImpostaIndicatoriImpianto(StatoCalcolo &s);
