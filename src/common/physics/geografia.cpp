/*
 * Small stateless formulas for placing a locality relative to climate stations and adapting their
 * wind data.
 */
#include "common/physics/geografia.h"

#include <algorithm>
#include <cmath>

double ConvertiGradiDecimali(int gradi, int primi, int secondi)
{
    // The floating-point divisors matter, since integer division would drop the fractions: 45, 30,
    // 36 gives 45 + 0.5 + 0.01 = 45.51.
    return gradi + primi / 60.0 + secondi / 3600.0;
}

double DistanzaSferica(double latitudine1, double longitudine1, double latitudine2, double longitudine2)
{
    const double coseno = std::sin(latitudine1) * std::sin(latitudine2)
        + std::cos(latitudine1) * std::cos(latitudine2) * std::cos(longitudine1 - longitudine2);
    // rounding can push the cosine of a zero angle just above 1
    return std::acos(std::clamp(coseno, -1.0, 1.0)) * kRaggioTerrestre;
}

double FattoreZonaVento(int zonaLocalita, int zonaStazione)
{
    // ((place + 2) / (station + 2))², as tabulated
    static constexpr double tabella[4][4] = {
        {1.0, 1.78, 2.78, 4.0},
        {0.562, 1.0, 1.56, 2.25},
        {0.36, 0.64, 1.0, 1.44},
        {0.25, 0.445, 0.694, 1.0},
    };
    const auto indice = [](int zona) { return zona >= 1 && zona <= 3 ? zona - 1 : 3; };
    // The station picks the row and the place the column: place 4 with station 1 gives 4.0, the
    // reverse 0.25.
    return tabella[indice(zonaStazione)][indice(zonaLocalita)];
}
