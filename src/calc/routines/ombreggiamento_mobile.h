#pragma once
// Fraction of time in which movable shading devices are in use, by orientation and month
// (UNI/TS 11300-1).

#include <QString>

// "NORD", "EST", "SUD", "OVEST" (any letter case) read their row; "NORD EST" and the other
// intermediate orientations the mean of their two neighbours; any other text, the
// horizontal included, and a month outside 1..12 give 0.
double LeggiValoreMensileOrientamento(const QString &orientamento, int mese);
