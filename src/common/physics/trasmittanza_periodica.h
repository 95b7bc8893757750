#pragma once
// Heat-transfer matrices of EN ISO 13786 for a 24-hour period, and the dynamic
// quantities of a wall derived from the product of its matrices.
// Units: d m, λ W/mK, ρ kg/m³, c J/kgK, R m²K/W.

#include "common/physics/complessi.h"

inline constexpr double kPeriodoGiornaliero = 86400.0; // s

// δ = √(λ T / (π ρ c)) with T = 24 h; 0 when ρ or c is 0.
double ProfonditaPenetrazione(double c, double rho, double lambda);

// Matrix of a homogeneous layer.
MatriceComplessa2x2 MatriceTrasferimentoStrato(double d, double c, double rho, double lambda);

// Matrix of a pure thermal resistance: Z12 = -R, identity elsewhere.
MatriceComplessa2x2 MatriceResistenzaStrato(double R);

// Y12 = -1 / Z12 (0 when Z12 is 0).
NumeroComplesso CalcolaTrasmittanzaPeriodica(NumeroComplesso Z12);

// f = |Y12| / U; 0 when U is 0.
double CalcolaFattoreAttenuazione(double moduloY12, double U);

// κ = T / (2π) |(Z11 - 1) / Z12| in J/m²K (0 when Z12 is 0).
double CalcolaCapacitaAreica(NumeroComplesso Z11, NumeroComplesso Z12, double periodo);
