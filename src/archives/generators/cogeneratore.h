#pragma once
// Cogeneration generators ("COGENERATORE"): up to three combined heat-and-power units
// (COGENERATORI, with their part-load curves in COGENCURVE) that cover month by month a part
// of the heating and hot-water need assigned to the generator (UNI/TS 11300-4).

#include "archives/generators/mesi_motore.h"

#include "platform/db/table.h"

#include <vector>

class Pratica;

struct UnitaCogenerazione {
    qint64 id = 0;
    double pEl = 0, pTh = 0;      // nominal outputs, kW
    double etaEl = 0, etaTh = 0;  // nominal efficiencies, fractions
};

// The active units of the generator in key order (at most the first three count).
std::vector<UnitaCogenerazione> UnitaAttiveCogeneratore(db::Table &generatore);

struct AggregatiCogenerazione {
    double pElTot = 0, pThTot = 0;
    double etaElMedio = 0, etaThMedio = 0;  // output over fuel input of the set; 0 without input
};
AggregatiCogenerazione AggregaUnitaCogenerazione(const std::vector<UnitaCogenerazione> &unita);

// Storage capacity of the volume (litres) over the month's reference heat (kWh); 0 without one.
double RapportoAccumuloCogeneratore(double volume, double tMandata, double tRitorno, double qH, double qW,
                                    double pThTot);
// The monthly coverage of n units at dimensioning ratio rDim with storage ratio rAcc; −1
// where the table holds no value (units too large for the need).
double FrazioneCoperturaCogeneratore(int n, double rDim, double rAcc);

// The engine's monthly call for one generator: efficiencies, electricity produced and the
// shares of the fuel input for electric and thermal use; CG_METODOCALCOLO 1 is the monthly
// fractional method, any other the typical-day method. Data that leave the calculation
// undefined (no active unit, no efficiency) go to the project's error list, with zero outputs.
void CalcolaCogeneratoreMensile(Mensili &etaGnH, Mensili &etaGnW, const NomiMesi &mesi, const GiorniMesi &giorni,
                                const Mensili &fabbisognoH, const Mensili &fabbisognoW, Mensili &qelOut,
                                double &fEl, double &fTh, db::Table &generatore, db::Table &dati, Pratica &pratica,
                                const QString &suffisso);

void CalcolaCogeneratoreMetodoA(Mensili &etaGnH, Mensili &etaGnW, const GiorniMesi &giorni,
                                const Mensili &fabbisognoH, const Mensili &fabbisognoW, Mensili &qelOut,
                                db::Table &generatore, Pratica &pratica);

// Curves of a unit: the table shows that unit's points (a detail of the unit or a range).
void AggiungiPuntoCurvaCogeneratore(db::Table &curva, qint64 idUnita, double fcEl, double gamma, double delta);
void SvuotaCurvaCogeneratore(db::Table &curva);
// The standard curve of UNI/TS 11300-4 appendix I for the prime mover (1 internal combustion
// engine, 2 gas turbine, 3 Stirling engine), replacing the unit's points.
void CaricaCurveStandardCogeneratore(db::Table &curva, int tipoMotore, qint64 idUnita);

// For the certificate files: the number of active units and their totals.
int ContaModuliCogenerazione(db::Table &generatore);
void TotaliModuliCogenerazione(db::Table &generatore, double &etaEl, double &etaTh, double &pEl, double &pTh);
