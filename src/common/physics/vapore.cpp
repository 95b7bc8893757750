/*
 * Gives saturation pressure from temperature and inverts the same formulas for the dew point. Both
 * formulas yield 610.5 Pa at 0 °C, so the inverse can choose its branch by comparing the pressure
 * with that value.
 */
#include "common/physics/vapore.h"

#include <cmath>

namespace {
constexpr double kPressioneZero = 610.5; // Pa at 0 °C
}

double PressioneSaturazione(double theta)
{
    if (theta >= 0.0)
        return kPressioneZero * std::pow(10.0, 7.5 * theta / (theta + 237.3));
    return kPressioneZero * std::pow(10.0, 9.5 * theta / (theta + 265.5));
}

double PressioneParzialeVapore(double theta, double umiditaRelativa)
{
    return PressioneSaturazione(theta) * umiditaRelativa / 100.0;
}

double TemperaturaDiRugiada(double p)
{
    if (p == 0.0)
        return 0.0;
    // Half of that pressure, 1168.5 Pa, has L = 0.649, and 237.3 * 0.649 / 16.62 is about 9.3 °C.
    const double L = std::log(p / kPressioneZero);
    // 17.269 and 21.875 are 7.5 and 9.5 times ln 10, as the inverse of the formulas above
    const double den = p >= kPressioneZero ? 17.269 - L : 21.875 - L;
    if (den == 0.0)
        return 0.0;
    return (p >= kPressioneZero ? 237.3 : 265.5) * L / den;
}
