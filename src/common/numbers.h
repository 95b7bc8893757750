#pragma once
// Number tests, rounding and linear interpolation used by every calculation and print.

#include <QString>
#include <optional>

// The number written in the text with the program's format (blanks around it allowed,
// an optional sign and exponent, no thousands separators unless senzaMigliaia removes
// them first); nothing when the text is no number or out of the range of a double.
std::optional<double> TestoInNumero(const QString &testo, bool senzaMigliaia = false);

// True when the text converts to a number with the program's format; with senzaMigliaia
// every thousands separator is removed first.
bool VerificaNumero(const QString &testo, bool senzaMigliaia);

// The value rounded to n decimals, halves away from zero. The half is judged on the
// scaled value taken to four further decimals, so that representation errors (2.675 held
// as 2.67499999...) do not turn a half down; a result never carries more than 4 decimals.
double ArrotondaDecimali(int n, double valore);

// y1 + (y2 - y1)(x - x1)/(x2 - x1), extrapolating outside [x1, x2]; y1 when x1 equals x2.
double InterpolaLineare(double x, double x1, double x2, double y1, double y2);
