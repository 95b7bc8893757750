#pragma once
// April in climate zone D, whose heating season ends on the 15th, worked out by hand: the mean
// outdoor temperature of its heated days, from the whole-month means of March and April.

// Its mean over the heated days lies on the line from the middle of March to the middle of April,
// 23 of the 30 days past March's middle.
inline double MediaAprileRiscaldatoZonaD(double marzo, double aprile) { return marzo + (aprile - marzo) * 23.0 / 30.0; }
