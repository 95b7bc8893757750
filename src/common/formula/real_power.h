#pragma once
// Powers with real results: a negative base keeps its sign only for odd exponents.

enum class EsitoPotenza { Ok, DivisionePerZero, NonReale, Overflow };

struct Potenza {
    double valore = 0;
    EsitoPotenza esito = EsitoPotenza::Ok;
};

// 0 for a zero base (0^0 too; a negative exponent is a division by zero), 1 for a zero
// exponent. A negative base gives a real result for integer exponents ((-2)^2 = 4,
// (-2)^3 = -8) and for fractions of odd denominator ((-8)^(1/3) = -2); other exponents
// have no real result.
Potenza PotenzaReale(double base, double esponente);
