#pragma once
// Periodic (24 h) thermal properties of a wall from its layers by the heat-transfer
// matrices of EN ISO 13786, in both directions.

#include <vector>

struct StratoPeriodico {
    double spessore = 0.0;       // m
    double conduttivita = 0.0;   // W/mK
    double densita = 0.0;        // kg/m³
    double calore = 0.0;         // J/kgK
    double resistenza = 0.0;     // m²K/W, used for a layer without heat capacity
};

struct ProprietaPeriodiche {
    double capacita = 0.0, capacitaInv = 0.0;  // areal heat capacity of the first / last side, kJ/m²K
    double trasmittanza = 0.0, trasmittanzaInv = 0.0;  // |Y12|, W/m²K
    double sfasamento = 0.0, sfasamentoInv = 0.0;      // h
};

// Layers listed from the inside surface (conductance p) to the outside one (q); a zero
// conductance adds no surface resistance. A layer with density, specific heat or
// conductivity 0 is a pure resistance. A layer too thick for the hyperbolic functions of a double gives the
// limit of a semi-infinite one (no periodic transmittance, finite capacity).
ProprietaPeriodiche CalcolaProprietaPeriodiche(const std::vector<StratoPeriodico> &strati, double p, double q);

// Hours of lag from the phase of Z12: 12 - |φ| 12/π, plus 24 when negative.
double SfasamentoDaFase(double fase);
