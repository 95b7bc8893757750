#pragma once
// Numeric routines of the CAD program: rounding, safe division and product, smallest and largest
// value, and the conversion of typed numbers ("." as decimal separator whatever the locale).

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>

namespace cad {

// The small-value bound of the safe division and product.
inline constexpr double kMinimoDivisore = 1e-10;

// The smallest or largest of the values; of equal values the first. An empty call gives 0.
double MinimoVarianti(std::initializer_list<double> valori);
double MassimoVarianti(std::initializer_list<double> valori);
void ScambiaReali(double &a, double &b);

// Value rounded to n decimals (0 to 255), halves to the even neighbour; unchanged when the
// arithmetic overflows.
double ArrotondaVariante(double valore, int decimali);
// x rounded to n decimals, halves away from zero, on four guard decimals so that a value stored
// just below a half still rounds up (1.235 gives 1.24).
double ArrotondaADecimali(int decimali, double x);
inline double ArrotondaDecimaliCAD(int decimali, double x) { return ArrotondaADecimali(decimali, x); }

// a / b, or the fallback when |b| < 1e-10 (unless divisionBy0, CAD.INI [ENVIROMENT]) or when the
// quotient is not finite.
double DividiSicuro(double a, double b, double fallback, bool divisionBy0 = false);
// a * b, or the fallback when both factors are below 1e-10 (unless divisionBy0) or the product
// is not finite.
double MoltiplicaSicuro(double a, double b, double fallback, bool divisionBy0 = false);

template <class T>
T ScegliVariante(bool scelta, const T &primo, const T &secondo)
{
    return scelta ? primo : secondo;
}

// The trimmed text as a number with "." as decimal point (sign, digits, point, exponent);
// nothing for an empty text, another separator, "inf" or a value out of range.
std::optional<double> ConvertiReale(QStringView testo);
// The trimmed text as a 32-bit integer: decimal, or hexadecimal after "0x" or "$".
std::optional<int> ConvertiIntero(QStringView testo);

bool EValoreIntero(const QString &testo);
bool EValoreNumerico(const QString &testo);
int StringaAIntero(const QString &testo);   // 0 when empty or not an integer
double StringaAReale(const QString &testo); // 0 when empty or not a number

}  // namespace cad
