#pragma once
// Gain and loss utilisation factors of the current zone and its ideal heating and cooling needs
// (monthly method): the need as the zone's plant sees it and the need of the envelope with the
// zone's whole exchange; they differ only for a zone ventilated by its air-conditioning plant.

struct StatoCalcolo;

void PreparaGrandezzeImpianto(StatoCalcolo &s);
void CalcolaUtilizzazioneH(StatoCalcolo &s);
void CalcolaFabbisognoIdealeH(StatoCalcolo &s);
void CalcolaFabbisognoInvolucroH(StatoCalcolo &s);
void CalcolaUtilizzazioneC(StatoCalcolo &s);
void CalcolaFabbisognoIdealeC(StatoCalcolo &s);  // both QC,nd rows
void CalcolaFabbisognoInvolucroC(StatoCalcolo &s);
void ScriviFabbisognoResiduoH(StatoCalcolo &s);   // after the hot-water need

// The steps above up to the envelope cooling need, in the zone loop's order.
void CalcolaFabbisogniZona(StatoCalcolo &s);

// Utilisation factor of one month: of the gains for heating, of the losses for cooling (Aw and
// Af count only for cooling). Cm in kJ/K, H in W/K, Q and gains in MJ.
double CalcolaFattoreUtilizzazione(bool raffrescamento, double aw, double af, double apporto1, double apporto2,
                                   double scambio, double h, double cm, double deltaT);
