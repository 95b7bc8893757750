#pragma once
// Fraction of time with movable shading in use, by orientation and month (UNI/TS 11300-1).

#include <QString>

// "NORD", "EST", "SUD" and "OVEST" (compared upper-cased) read their row; the four
// intermediate orientations take the mean of their two neighbours; any other text, the
// horizontal included, and months outside 1..12 give 0.
double LeggiValoreMensileOrientamento(const QString &orientamento, int mese);

// The factor of a window's movable shading in the month (1..12): the device of reduction factor
// F in use for the month's share f of the orientation, over the glazing's solar transmittance
// times its exposure factor (gFe): ((1 - f)·gFe + f·gFe·F) / gFe; 1 without a device (F not
// above 0) or when gFe is not above 0.
double FattoreSchermatureMobili(double fattoreTendaggi, double trasmissioneEsposta, const QString &orientamento,
                                int mese);
