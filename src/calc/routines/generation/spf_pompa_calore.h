#pragma once
// Seasonal performance factor of a heat pump and the threshold above which its heat
// counts as renewable.

#include <QString>

class Pratica;

// Electric machines (carrier holding "ELETTRICIT"): 1.15 over the efficiency of the
// electricity system, taken as 1/(fP,nren + fP,ren) of the project's grid electricity;
// other carriers 1.15. ErroreCalcolo when the project has no electricity factors.
double CalcolaSPFMinimoRinnovabile(Pratica &pratica, const QString &vettore);

// (caloreRiscaldamento + caloreACS)/(assorbitaRiscaldamento + assorbitaACS); 0 with nothing absorbed.
double CalcolaRapportoSPF(double caloreRiscaldamento, double caloreACS, double assorbitaRiscaldamento,
                          double assorbitaACS);
