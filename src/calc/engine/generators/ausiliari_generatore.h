#pragma once
// The electricity of the current generator's auxiliaries in each month (burner, pumps of its
// own circuit, the yearly figure of hot-water generators), shared between heating and hot
// water by days and energy, and its four rows.

struct StatoCalcolo;

void CalcolaAusiliariGeneratore(StatoCalcolo &s);
