#pragma once
// Fraction of time with movable shading in use, by orientation and month (UNI/TS 11300-1).

#include <QString>

// "NORD", "EST", "SUD" and "OVEST" (compared upper-cased) read their row; the four
// intermediate orientations take the mean of their two neighbours; any other text, the
// horizontal included, and months outside 1..12 give 0.
double LeggiValoreMensileOrientamento(const QString &orientamento, int mese);
