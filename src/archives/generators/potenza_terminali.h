#pragma once
// The design power that the emission terminals must deliver: the maximum transmission and
// ventilation losses of the design condition plus the reheat allowance, the reheat factor
// times the useful heated area.

// The losses that the terminal power and the combustion efficiency dialog are opened with.
struct DispersioniProgetto {
    double ventilazione = 0;   // maximum ventilation loss, W
    double trasmissione = 0;   // maximum transmission loss (ground included), W
    double superficieUtile = 0;  // useful heated area, m²
};

// W: fattoreRipresa (W/m²) × area + ventilation + transmission.
double PotenzaRichiestaTerminali(double fattoreRipresa, const DispersioniProgetto &d);
