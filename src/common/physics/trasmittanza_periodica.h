#pragma once
// Heat-transfer matrices of EN ISO 13786 for a 24-hour period, and the dynamic
// quantities of a wall derived from the product of its matrices.
// Units: d m, λ W/mK, ρ kg/m³, c J/kgK, R m²K/W.

#include "common/physics/complessi.h"

inline constexpr double kPeriodoGiornaliero = 86400.0; // s

// δ = √(λ T / (π ρ c)) with T = 24 h; 0 when ρ or c is 0.
double ProfonditaPenetrazione(double c, double rho, double lambda);

// A matrix kept as e^logScala × m: the entries of a layer grow as e^ξ/2 (ξ = d/δ), past what a
// double holds from ξ ≈ 710 on.
struct MatriceScalata {
    MatriceComplessa2x2 m;
    double logScala = 0.0;
};

// Matrix of a homogeneous layer. Up to ξ = 20 as written (scale 0); beyond, with e^ξ/2 in the
// scale, cosh ξ and sinh ξ becoming 1 ± e^-2ξ: finite for any thickness, and the form of a
// semi-infinite layer once e^-2ξ vanishes.
MatriceScalata MatriceTrasferimentoStrato(double d, double c, double rho, double lambda);

// A · B, brought back within 1e100 by the scale.
MatriceScalata MoltiplicaMatriciScalate(const MatriceScalata &a, const MatriceScalata &b);

// Matrix of a pure thermal resistance: Z12 = -R, identity elsewhere.
MatriceComplessa2x2 MatriceResistenzaStrato(double R);

// Y12 = -1 / Z12 (0 when Z12 is 0).
NumeroComplesso CalcolaTrasmittanzaPeriodica(NumeroComplesso Z12);
// The same of a scaled matrix: tends to 0 as the scale grows (a semi-infinite layer lets
// nothing through).
NumeroComplesso CalcolaTrasmittanzaPeriodicaScalata(const MatriceScalata &z);

// f = |Y12| / U; 0 when U is 0.
double CalcolaFattoreAttenuazione(double moduloY12, double U);

// κ = T / (2π) |(Z11 - 1) / Z12| in J/m²K (0 when Z12 is 0).
double CalcolaCapacitaAreica(NumeroComplesso Z11, NumeroComplesso Z12, double periodo);
// The same of a scaled matrix, of the side of Z11 or, with `latoZ22`, of Z22: the scale cancels
// in the ratio, so a semi-infinite layer keeps a finite capacity.
double CalcolaCapacitaAreicaScalata(const MatriceScalata &z, bool latoZ22, double periodo);
