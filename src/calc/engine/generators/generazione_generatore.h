#pragma once
// The current generator's share of the plant's needs turned into its generation efficiency,
// by the calculation of its kind; its output and efficiency rows.

struct StatoCalcolo;

// Once per generator (not solar thermal nor photovoltaic), after the need split.
void CalcolaGenerazioneGeneratore(StatoCalcolo &s);
// The heat pump's part of it: bin method or water heater, reference values, residual heat.
void CalcolaGenerazionePompaCalore(StatoCalcolo &s);
// A heat pump that used no energy while heat was left uncovered is listed ("07").
void ControllaPompaCaloreInFunzione(StatoCalcolo &s);
