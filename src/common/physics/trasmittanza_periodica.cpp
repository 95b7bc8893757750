/*
 * Builds a complex 2×2 matrix for each layer, multiplies such matrices, and reads transmittance,
 * attenuation and areal capacity from the product. Exponential growth is kept apart as a natural
 * logarithm beside the entries, so it is added in products and turned back into a factor only in
 * the final quantities. A scaled matrix must therefore go to the scaled functions, as its entries
 * alone are not the real values.
 */
#include "common/physics/trasmittanza_periodica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double ProfonditaPenetrazione(double c, double rho, double lambda)
{
    if (rho == 0.0 || c == 0.0)
        return 0.0;
    // For λ = 1, ρ = 2000 and c = 1000 this is √(86400 / (π · 2000000)), about 0.117 m.
    return std::sqrt(lambda * kPeriodoGiornaliero / (std::numbers::pi * rho * c));
}

namespace {

// Beyond this ξ the layer is written with e^ξ/2 in the scale; cosh 20 is still far from overflow.
constexpr double kXiScalato = 20.0;

} // namespace

MatriceScalata MatriceTrasferimentoStrato(double d, double c, double rho, double lambda)
{
    const double delta = ProfonditaPenetrazione(c, rho, lambda);
    // A layer without heat storage has δ = 0, and ξ = 0 then makes the matrix the identity. Its
    // resistance is not in it; MatriceResistenzaStrato is the form that carries one.
    const double xi = delta == 0.0 ? 0.0 : d / delta;
    const double cs = std::cos(xi), sn = std::sin(xi);
    double ch, sh, logScala = 0.0;
    if (xi <= kXiScalato) {
        ch = std::cosh(xi);
        sh = std::sinh(xi);
    } else {
        // 2e^-ξ cosh ξ and 2e^-ξ sinh ξ: the terms in e^ξ leave the entries for the scale
        const double e = std::exp(-2.0 * xi);
        ch = 1.0 + e;
        sh = 1.0 - e;
        // Dividing e^ξ by 2 is subtracting ln 2 from the exponent: for ξ = 30 the scale is about
        // 29.31.
        logScala = xi - std::numbers::ln2;
    }

    MatriceScalata z{{}, logScala};
    // Real and imaginary part of cosh((1 + i)ξ).
    z.m.Z11 = {cs * ch, sn * sh};
    z.m.Z22 = z.m.Z11;
    // The two guards keep a zero λ or δ from becoming a divisor; the entry concerned then stays 0.
    if (lambda != 0.0) {
        const double k = -delta / (2.0 * lambda);
        z.m.Z12 = {k * (cs * sh + sn * ch), k * (sn * ch - cs * sh)};
    }
    if (delta != 0.0) {
        const double k = -lambda / delta;
        z.m.Z21 = {k * (cs * sh - sn * ch), k * (cs * sh + sn * ch)};
    }
    return z;
}

MatriceScalata MoltiplicaMatriciScalate(const MatriceScalata &a, const MatriceScalata &b)
{
    // The factors e^logScala multiply, so their logarithms add.
    MatriceScalata r{MoltiplicaMatriciComplesse(a.m, b.m), a.logScala + b.logScala};
    const double massimo = std::max({ModuloComplesso(r.m.Z11), ModuloComplesso(r.m.Z12), ModuloComplesso(r.m.Z21),
                                     ModuloComplesso(r.m.Z22)});
    // Two matrices with entries up to 1e100 multiply to about 2e200 at most, still within a
    // double. Dividing by the largest modulus and adding its logarithm to the scale leaves the
    // matrix's value unchanged.
    if (massimo > 1e100) {
        const double f = 1.0 / massimo;
        for (NumeroComplesso *z : {&r.m.Z11, &r.m.Z12, &r.m.Z21, &r.m.Z22})
            *z = {z->re * f, z->im * f};
        r.logScala += std::log(massimo);
    }
    return r;
}

MatriceComplessa2x2 MatriceResistenzaStrato(double R)
{
    return {{1.0, 0.0}, {-R, 0.0}, {0.0, 0.0}, {1.0, 0.0}};
}

NumeroComplesso CalcolaTrasmittanzaPeriodica(NumeroComplesso Z12)
{
    return OppostoComplesso(DividiComplessi({1.0, 0.0}, Z12));
}

NumeroComplesso CalcolaTrasmittanzaPeriodicaScalata(const MatriceScalata &z)
{
    // -1 / (S Z̃12): the scale's inverse underflows to 0 for a semi-infinite layer
    const NumeroComplesso y = CalcolaTrasmittanzaPeriodica(z.m.Z12);
    const double inversaScala = std::exp(-z.logScala);
    return {y.re * inversaScala, y.im * inversaScala};
}

double CalcolaFattoreAttenuazione(double moduloY12, double U)
{
    // A modulus of 0.1 with U = 0.5 gives 0.2.
    return U == 0.0 ? 0.0 : moduloY12 / U;
}

double CalcolaCapacitaAreica(NumeroComplesso Z11, NumeroComplesso Z12, double periodo)
{
    const NumeroComplesso q = DividiComplessi(SottraiComplessi(Z11, {1.0, 0.0}), Z12);
    // For a period of 86400 s the factor before the modulus is about 13751.
    return periodo / (2.0 * std::numbers::pi) * ModuloComplesso(q);
}

double CalcolaCapacitaAreicaScalata(const MatriceScalata &z, bool latoZ22, double periodo)
{
    // with Z = S·Z̃: κ = T/2π |(Z̃11 - 1/S) / Z̃12|
    const NumeroComplesso lato = latoZ22 ? z.m.Z22 : z.m.Z11;
    // The 1 taken from the real part has to be in the scale of the entries, hence e^-logScala.
    // With scale 0 it is exactly 1, as in CalcolaCapacitaAreica.
    const NumeroComplesso q = DividiComplessi({lato.re - std::exp(-z.logScala), lato.im}, z.m.Z12);
    return periodo / (2.0 * std::numbers::pi) * ModuloComplesso(q);
}
