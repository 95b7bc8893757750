#pragma once
// Azimuth of an orientation name and the angle of an obstruction.

#include <QString>

// Degrees from south, west positive: "S"/"Sud" 0, "SE"/"Sud Est" -45, "E"/"Est" -90,
// "NE"/"Nord Est" -135, "N"/"Nord" 180, "NW"/"Nord Ovest" 135, "W"/"Ovest" 90,
// "SW"/"Sud Ovest" 45; 0 for any other text (compared exactly).
int AngoloOrientamento(const QString &orientamento);

// The code of an orientation name, compared upper-cased: "NORD" "N", "NORD OVEST" "NW", "OVEST"
// "W", "SUD OVEST" "SW", "SUD" "S", "SUD EST" "SE", "EST" "E", "NORD EST" "NE"; empty for any
// other text.
QString SiglaOrientamento(const QString &orientamento);

// arctan(a / b) in degrees; 0 when b is 0.
double ArcoTangenteGradi(double a, double b);
