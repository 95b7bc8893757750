/*
 * Grades an energy index by walking ascending bounds and returning the first class whose bound
 * holds, with the last letter as the fallback. The 2009 scale compares doubles strictly, while the
 * 2015 functions all pass their inputs through Centesimi, so that letter, ratio and printed bounds
 * agree.
 */
#include "calc/routines/results/classi_energetiche.h"

#include "platform/db/types.h"

#include <cmath>

namespace {

// One entry longer than the bounds, which share its index: G has no upper bound.
const std::array<const char *, 10> kClassi2015 = {"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"};
// the upper bounds in hundredths of the reference value
constexpr std::array<long long, 9> kPercentuali2015 = {40, 60, 80, 100, 120, 150, 200, 260, 350};

// An index in hundredths of kWh/m², rounded as the record's two-decimal field stores it.
long long Centesimi(double valore) { return std::llround(db::roundHalfAway(valore, 2) * 100); }

} // namespace

QString CalcolaClasseEnergeticaDM2009(bool globale, bool perSuperficie, double epRiscaldamento, double epAcs,
                                      double limite, double superficie, double volume)
{
    static const std::array<const char *, 8> kClassi = {"A+", "A", "B", "C", "D", "E", "F", "G"};
    static constexpr std::array<double, 7> kK = {9, 9, 12, 18, 21, 24, 30};
    static constexpr std::array<double, 7> kM = {0.25, 0.5, 0.75, 1.0, 1.25, 1.75, 2.5};
    const double r = (!perSuperficie && superficie > 0) ? volume / superficie : 1.0;
    const double v = globale ? epRiscaldamento + epAcs : epRiscaldamento;
    for (size_t i = 0; i < kM.size(); ++i) {
        // With a global index, volume 300, area 100 and limit 60, r is 3 and the A+ bound is 9/3 +
        // 0.25 × 60 = 18; a value of exactly 18 is already A.
        const double limiteClasse = (globale ? kK[i] / r : 0.0) + kM[i] * limite;
        if (v < limiteClasse)
            return QLatin1String(kClassi[i]);
    }
    return QLatin1String(kClassi.back());
}

QString CalcolaClasseEnergetica2015(double ep, double riferimento)
{
    // whole hundredths on both sides: the comparison is exact, a bound falls in the class below
    const long long e = Centesimi(ep), r = Centesimi(riferimento);
    for (size_t i = 0; i < kPercentuali2015.size(); ++i)
        if (e * 100 <= kPercentuali2015[i] * r)
            return QLatin1String(kClassi2015[i]);
    return QLatin1String(kClassi2015.back());
}

double RapportoClasseEnergetica2015(double ep, double riferimento)
{
    const long long r = Centesimi(riferimento);
    return r > 0 ? double(Centesimi(ep)) / double(r) : 0.0;
}

std::array<double, 9> LimitiClassiEnergetiche2015(double riferimento)
{
    const long long r = Centesimi(riferimento);
    std::array<double, 9> limiti{};
    // The product carries a percentage and hundredths, hence 10000: 40 × 10000 / 10000 = 40 for a
    // reference of 100.
    for (size_t i = 0; i < limiti.size(); ++i)
        limiti[i] = double(kPercentuali2015[i] * r) / 10000.0;
    return limiti;
}
