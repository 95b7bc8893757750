#pragma once
// The last steps of each generator: a cogenerator's input shares, net electricity and primary
// energy factor; the yearly consumption fields of the generator; the heat a heat pump takes
// from the environment, counted as renewable when its performance factor is above the minimum.

struct StatoCalcolo;

void RipartisciIngressoCogeneratore(StatoCalcolo &s);
void ScriviProduzioneElettricaCogeneratore(StatoCalcolo &s);
// Non-renewable primary energy per unit of electricity produced; 1 without production.
double CalcolaFattoreEpCogeneratore(StatoCalcolo &s);

// FABBCOMBUSTIBILE, FABBENERGIARETE and their hot-water twins, QWSUMMER, QWWINTER,
// QRISCALDAMENTO and UM_COMBUSTIBILE of the current generator, from its rows.
void AggiornaConsumiGeneratore(StatoCalcolo &s);

void CalcolaQuotaRinnovabilePompaCalore(StatoCalcolo &s);
