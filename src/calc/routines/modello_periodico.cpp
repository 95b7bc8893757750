/*
 * Computes the daily periodic thermal properties of a layered wall by multiplying 2x2 complex
 * transfer matrices. Each layer and each surface becomes a matrix with a separate logarithmic
 * scale, Moltiplica chains them and adds the scales, and DaMatrice turns the finished product into
 * capacity, transmittance and time shift. The chain is run once from each side, because the matrix
 * product depends on order.
 */
#include "calc/routines/modello_periodico.h"

#include "common/physics/trasmittanza_periodica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A matrix kept as exp(logScala) × m, so that thick layers do not overflow a double.
struct MatriceScalata {
    MatriceComplessa2x2 m;
    double logScala = 0.0;
};

// Beyond this ξ the layer is written with e^ξ/2 factored out.
constexpr double kXiScalato = 20.0;

// The scale returned is 0 except for a layer with a large ξ, where the hyperbolic terms are built
// without their growing factor.
MatriceScalata MatriceStrato(const StratoPeriodico &s)
{
    // without capacity, or stored by its resistance only, a layer still resists
    if (s.densita == 0.0 || s.calore == 0.0 || s.conduttivita == 0.0) {
        // A stored positive resistance wins; otherwise 0.1 thick at conductivity 0.04 gives 2.5,
        // and a layer with neither counts as 0.
        const double r = s.resistenza > 0.0 ? s.resistenza : (s.conduttivita > 0.0 ? s.spessore / s.conduttivita : 0.0);
        return {MatriceResistenzaStrato(r), 0.0};
    }
    const double delta = ProfonditaPenetrazione(s.calore, s.densita, s.conduttivita);
    const double xi = delta == 0.0 ? 0.0 : s.spessore / delta;
    if (xi <= kXiScalato)
        return {MatriceTrasferimentoStrato(s.spessore, s.calore, s.densita, s.conduttivita), 0.0};
    // cosh ξ and sinh ξ times 2e^-ξ
    const double e = std::exp(-2.0 * xi);
    const double ch = 1.0 + e, sh = 1.0 - e, cs = std::cos(xi), sn = std::sin(xi);
    MatriceComplessa2x2 z;
    z.Z11 = {cs * ch, sn * sh};
    z.Z22 = z.Z11;
    const double k12 = -delta / (2.0 * s.conduttivita);
    z.Z12 = {k12 * (cs * sh + sn * ch), k12 * (sn * ch - cs * sh)};
    const double k21 = -s.conduttivita / delta;
    z.Z21 = {k21 * (cs * sh - sn * ch), k21 * (cs * sh + sn * ch)};
    // The entries above were multiplied by 2e^-ξ, so the logarithm of the inverse, ξ - ln 2, goes
    // into the scale.
    return {z, xi - std::log(2.0)};
}

MatriceScalata Moltiplica(const MatriceScalata &a, const MatriceScalata &b)
{
    MatriceScalata r{MoltiplicaMatriciComplesse(a.m, b.m), a.logScala + b.logScala};
    const double massimo = std::max({ModuloComplesso(r.m.Z11), ModuloComplesso(r.m.Z12), ModuloComplesso(r.m.Z21),
                                     ModuloComplesso(r.m.Z22)});
    // Factors with entries up to 1e100 multiply to about 2e200 at most, still within a double; the
    // product is then brought back to a largest modulus of 1 and the amount moved into logScala.
    if (massimo > 1e100) {
        const double f = 1.0 / massimo;
        for (NumeroComplesso *z : {&r.m.Z11, &r.m.Z12, &r.m.Z21, &r.m.Z22})
            *z = {z->re * f, z->im * f};
        r.logScala += std::log(massimo);
    }
    return r;
}

MatriceScalata Superficie(double h)
{
    // A coefficient of 0 stands for no surface resistance, which avoids dividing by zero.
    return {MatriceResistenzaStrato(h == 0.0 ? 0.0 : 1.0 / h), 0.0};
}

struct Lato {
    double capacita, trasmittanza, sfasamento;
};

Lato DaMatrice(const MatriceScalata &z)
{
    // with Z = S·Z̃: Y = -1/(S Z̃12), κ = T/2π |(Z̃11 - 1/S)/Z̃12|
    const double inversaScala = std::exp(-z.logScala);
    // The 1 is added so that subtracting 1 in the capacity formula leaves Z̃11 - 1/S; S then
    // cancels in the ratio to Z̃12.
    const NumeroComplesso z11{z.m.Z11.re - inversaScala + 1.0, z.m.Z11.im};
    const NumeroComplesso y = CalcolaTrasmittanzaPeriodica(z.m.Z12);
    return {CalcolaCapacitaAreica(z11, z.m.Z12, kPeriodoGiornaliero) / 1000.0,
            ModuloComplesso(y) * inversaScala, SfasamentoDaFase(ArgomentoComplesso(z.m.Z12))};
}

} // namespace

double SfasamentoDaFase(double fase)
{
    // Half the 24-hour period matches π, and the sign of the phase is dropped: 0 gives 12 hours,
    // ±π/2 gives 6 and ±π gives 0.
    const double ore = 12.0 - std::abs(fase) * 12.0 / std::numbers::pi;
    return ore < 0.0 ? ore + 24.0 : ore;
}

// The first layer of the vector is the one next to p and the last the one next to q. In each pair
// of results the forward value comes first.
ProprietaPeriodiche CalcolaProprietaPeriodiche(const std::vector<StratoPeriodico> &strati, double p, double q)
{
    // forward: S(q) · L(last) · … · L(first) · S(p); reverse: S(p) · L(first) · … · L(last) · S(q)
    MatriceScalata avanti = Superficie(q);
    for (auto s = strati.rbegin(); s != strati.rend(); ++s)
        avanti = Moltiplica(avanti, MatriceStrato(*s));
    avanti = Moltiplica(avanti, Superficie(p));

    MatriceScalata indietro = Superficie(p);
    for (const StratoPeriodico &s : strati)
        indietro = Moltiplica(indietro, MatriceStrato(s));
    indietro = Moltiplica(indietro, Superficie(q));

    const Lato a = DaMatrice(avanti), b = DaMatrice(indietro);
    return {a.capacita, b.capacita, a.trasmittanza, b.trasmittanza, a.sfasamento, b.sfasamento};
}
