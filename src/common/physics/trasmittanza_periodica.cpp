#include "common/physics/trasmittanza_periodica.h"

#include <cmath>
#include <numbers>

double ProfonditaPenetrazione(double c, double rho, double lambda)
{
    if (rho == 0.0 || c == 0.0)
        return 0.0;
    return std::sqrt(lambda * kPeriodoGiornaliero / (std::numbers::pi * rho * c));
}

MatriceComplessa2x2 MatriceTrasferimentoStrato(double d, double c, double rho, double lambda)
{
    const double delta = ProfonditaPenetrazione(c, rho, lambda);
    const double xi = delta == 0.0 ? 0.0 : d / delta;
    const double cs = std::cos(xi), sn = std::sin(xi), ch = std::cosh(xi), sh = std::sinh(xi);

    MatriceComplessa2x2 z;
    z.Z11 = {cs * ch, sn * sh};
    z.Z22 = z.Z11;
    if (lambda != 0.0) {
        const double k = -delta / (2.0 * lambda);
        z.Z12 = {k * (cs * sh + sn * ch), k * (sn * ch - cs * sh)};
    }
    if (delta != 0.0) {
        const double k = -lambda / delta;
        z.Z21 = {k * (cs * sh - sn * ch), k * (cs * sh + sn * ch)};
    }
    return z;
}

MatriceComplessa2x2 MatriceResistenzaStrato(double R)
{
    return {{1.0, 0.0}, {-R, 0.0}, {0.0, 0.0}, {1.0, 0.0}};
}

NumeroComplesso CalcolaTrasmittanzaPeriodica(NumeroComplesso Z12)
{
    return OppostoComplesso(DividiComplessi({1.0, 0.0}, Z12));
}

double CalcolaFattoreAttenuazione(double moduloY12, double U)
{
    return U == 0.0 ? 0.0 : moduloY12 / U;
}

double CalcolaCapacitaAreica(NumeroComplesso Z11, NumeroComplesso Z12, double periodo)
{
    const NumeroComplesso q = DividiComplessi(SottraiComplessi(Z11, {1.0, 0.0}), Z12);
    return periodo / (2.0 * std::numbers::pi) * ModuloComplesso(q);
}
