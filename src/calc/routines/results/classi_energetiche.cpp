#include "calc/routines/results/classi_energetiche.h"

#include <array>

QString CalcolaClasseEnergeticaDM2009(bool globale, bool perSuperficie, double epRiscaldamento, double epAcs,
                                      double limite, double superficie, double volume)
{
    static const std::array<const char *, 8> kClassi = {"A+", "A", "B", "C", "D", "E", "F", "G"};
    static constexpr std::array<double, 7> kK = {9, 9, 12, 18, 21, 24, 30};
    static constexpr std::array<double, 7> kM = {0.25, 0.5, 0.75, 1.0, 1.25, 1.75, 2.5};
    const double r = (!perSuperficie && superficie > 0) ? volume / superficie : 1.0;
    const double v = globale ? epRiscaldamento + epAcs : epRiscaldamento;
    for (size_t i = 0; i < kM.size(); ++i) {
        const double limiteClasse = (globale ? kK[i] / r : 0.0) + kM[i] * limite;
        if (v < limiteClasse)
            return QLatin1String(kClassi[i]);
    }
    return QLatin1String(kClassi.back());
}

QString CalcolaClasseEnergetica2015(double ep, double riferimento)
{
    static const std::array<const char *, 10> kClassi = {"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"};
    static constexpr std::array<double, 9> kFattori = {0.40, 0.60, 0.80, 1.00, 1.20, 1.50, 2.00, 2.60, 3.50};
    for (size_t i = 0; i < kFattori.size(); ++i)
        if (ep <= kFattori[i] * riferimento)
            return QLatin1String(kClassi[i]);
    return QLatin1String(kClassi.back());
}
