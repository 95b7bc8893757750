#pragma once
// Primary-energy factors of grid electricity and the monthly energy of an auxiliary.

class Pratica;

// Non-renewable and renewable factors of grid electricity for the project: before 1 October
// 2015 the stored factors (unless `ricalcola` or none stored) or the chosen method's factor;
// from that date the last energy carrier whose description names electricity. With no such
// carrier the outputs keep the caller's values.
void CalcolaFattoriEnergiaElettrica(Pratica &pratica, double &nonRinnovabile, double &rinnovabile, bool ricalcola);

// Electric energy (MJ) of an auxiliary of `potenzaAusiliario` W in a month of `giorni` days
// serving a circuit of `potenzaCircuito` that delivered `energia` MJ; 85 % of it unless
// `valorePieno`.
double CalcolaEnergiaAusiliari(int giorni, bool sempreAcceso, double potenzaAusiliario, double velocita,
                               double potenzaCircuito, double energia, double ignorato, bool valorePieno);
