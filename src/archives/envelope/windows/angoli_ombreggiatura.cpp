/*
 * Stateless shading arithmetic, where a zero distance or a floor area not above zero gives an
 * empty or zero result instead of a division.
 */
#include "archives/envelope/windows/angoli_ombreggiatura.h"

#include "common/physics/orientamento.h"

std::optional<double> AngoloOmbreggiatura(double profondita, double distanza)
{
    if (distanza == 0)
        return std::nullopt;
    return ArcoTangenteGradi(profondita, distanza);
}

double IndicePozzetto(double lunghezza, double larghezza, double altezza)
{
    const double area = lunghezza * larghezza;
    // A 10 by 5 well 6 high gives 6 · 15 / 100 = 0.9.
    return area > 0 ? altezza * (lunghezza + larghezza) / (2 * area) : 0;
}

double TrasmissioneDoppiaFacciata(double trasmissione, double k1, double k2, double k3)
{
    return k1 * trasmissione * k2 * k3;
}
