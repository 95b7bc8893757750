#pragma once
// Heat exchanged by the current zone month by month (transmission, ventilation, total), its
// solar and internal gains, for the heating and the cooling season: they fill the zone's
// monthly arrays of the pass and write the zone's rows.

#include "calc/routines/base/mensili.h"

#include <QString>

struct StatoCalcolo;

void CalcolaScambioTrasmissioneH(StatoCalcolo &s);
void CalcolaScambioVentilazioneH(StatoCalcolo &s);
void CalcolaScambioTotaleH(StatoCalcolo &s);
void ScriviApportiSolariH(StatoCalcolo &s);
void CalcolaApportiInterniH(StatoCalcolo &s);
void CalcolaScambioTrasmissioneC(StatoCalcolo &s);
void CalcolaScambioVentilazioneC(StatoCalcolo &s);
void CalcolaScambioTotaleC(StatoCalcolo &s);
void ScriviApportiSolariC(StatoCalcolo &s);
void ScriviAreaSolareEstiva(StatoCalcolo &s);
void CalcolaApportiInterniC(StatoCalcolo &s);

// All of them, in the order the zone loop calls them.
void CalcolaScambiZona(StatoCalcolo &s);

// The pieces the needs share with the exchanges.
double CoefficienteTrasmissioneZona(StatoCalcolo &s);                  // Htr, W/K
double FlussoCieloMese(StatoCalcolo &s, const QString &mese);           // Φsky, W
double FlussoTerrenoMese(StatoCalcolo &s, double thetaSet, double thetaE);  // Φg, W
int IndiceCalendario(int indiceStagione, int primoMese);                // 0-based; primoMese 1..12
double EnergiaMese(double potenza, int giorni);                         // MJ
double TemperaturaEsternaMese(StatoCalcolo &s, const QString &mese);
void ApportiSolariZona(StatoCalcolo &s, bool raffrescamento, Mensili &vetrati, Mensili &opachi, double *totale);
double PotenzaApportiInterni(StatoCalcolo &s);                          // ΦInt, W
