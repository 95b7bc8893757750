#pragma once
// Primary-energy conversion factors of grid electricity and the electric energy of auxiliaries.

class Pratica;
namespace db { class Table; }

// The non-renewable factor of one conversion method (DATI METODOCONVERSIONEELETTRICA): 0 the
// authority's factor (per thousand) × 11860, 1 national system 1/0.36, 2 1/0.46, any other 2.18.
double FattoreElettricoMetodo(int metodo, double fattoreAutorita);

// Before 1 October 2015 the stored factors (unless `ricalcola` or none is stored) or the method's;
// from that date the carrier whose description holds "ELETTRICIT" (the last one wins; with none
// the outputs keep the caller's values).
void CalcolaFattoriEnergiaElettrica(Pratica &pratica, double &nonRinnovabile, double &rinnovabile, bool ricalcola);
void CalcolaFattoriEnergiaElettrica(db::Table &dati, db::Table &combustibili, double &nonRinnovabile,
                                    double &rinnovabile, bool ricalcola);

// Electric energy in MJ of an auxiliary of `potenzaAusiliario` W in a month of `giorni` days,
// serving a circuit of power `potenzaCircuito` that delivered `energia` MJ; 85 % of it unless
// `valorePieno`. Running is continuous only when `sempreAcceso` and `velocita` is 1.
double CalcolaEnergiaAusiliari(int giorni, bool sempreAcceso, double potenzaAusiliario, double velocita,
                               double potenzaCircuito, double energia, double ignorato, bool valorePieno);

// The share of an auxiliary's electricity that a circuit takes back as heat, kept apart from
// the circuit's losses: it replaces generated heat, at most all the heat the circuit takes in
// (output plus losses), never below 0.
double RecuperoAusiliari(double recuperabile, double caloreCircuito);
