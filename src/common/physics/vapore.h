#pragma once
// Saturation and partial vapour pressure and dew point, for the condensation check.

// Pa, over water at or above 0 °C and over ice below.
double PressioneSaturazione(double theta);
// PressioneSaturazione(θ) × φ / 100, with φ the relative humidity in per cent.
double PressioneParzialeVapore(double theta, double umiditaRelativa);
// °C whose saturation pressure is p (Pa); 0 for p = 0.
double TemperaturaDiRugiada(double p);
