#pragma once
// Primary-energy factors of grid electricity for a project, and the monthly energy of an
// auxiliary (pump or fan).

class Pratica;

// Non-renewable and renewable factors of grid electricity by the rules of the project's
// application date; from 1 October 2015 the last carrier whose description holds
// "ELETTRICIT" wins, and with none the outputs keep the caller's values.
void CalcolaFattoriEnergiaElettrica(Pratica &pratica, double &nonRinnovabile, double &rinnovabile, bool ricalcola);

// Electric energy of an auxiliary in the month, MJ.
double CalcolaEnergiaAusiliari(int giorni, bool sempreAcceso, double potenzaAusiliario, double velocita,
                               double potenzaCircuito, double energia, double ignorato, bool valorePieno);
