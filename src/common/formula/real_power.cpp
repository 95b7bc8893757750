#include "common/formula/real_power.h"

#include <cmath>

namespace {

// The sign of (-1)^e for an exponent that is a fraction p/q of odd q: -1 or 1;
// 0 when it has no such form (an even denominator, or none up to 1000).
int SegnoPotenzaNegativa(double e)
{
    if (e == std::trunc(e))
        return std::fmod(std::fabs(e), 2.0) == 1.0 ? -1 : 1;
    for (int q = 2; q <= 1000; ++q) {
        const double p = e * q;
        const double intero = std::round(p);
        if (std::fabs(p - intero) <= 1e-9 * std::max(1.0, std::fabs(p))) {
            if (q % 2 == 0)
                return 0;
            return std::fmod(std::fabs(intero), 2.0) == 1.0 ? -1 : 1;
        }
    }
    return 0;
}

} // namespace

Potenza PotenzaReale(double base, double esponente)
{
    if (base == 0)
        return {0, esponente < 0 ? EsitoPotenza::DivisionePerZero : EsitoPotenza::Ok};
    if (esponente == 0)
        return {1, EsitoPotenza::Ok};
    int segno = 1;
    if (base < 0) {
        segno = SegnoPotenzaNegativa(esponente);
        if (segno == 0)
            return {0, EsitoPotenza::NonReale};
    }
    const double valore = segno * std::pow(std::fabs(base), esponente);
    if (!std::isfinite(valore))
        return {0, EsitoPotenza::Overflow};
    return {valore, EsitoPotenza::Ok};
}
