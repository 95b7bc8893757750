/*
 * Multiplies one matrix per layer, plus one surface matrix at each end, into a single matrix for
 * the whole wall, once from each side. Each product is then reduced to capacity, periodic
 * transmittance and time lag. The matrix product does not commute, so the order of the factors
 * decides which face the capacity refers to.
 */
#include "calc/routines/envelope/modello_periodico.h"

#include "common/physics/trasmittanza_periodica.h"

#include <cmath>
#include <numbers>

namespace {

MatriceScalata MatriceStrato(const StratoPeriodico &s)
{
    // without capacity, or stored by its resistance only, a layer still resists
    if (s.densita == 0.0 || s.calore == 0.0 || s.conduttivita == 0.0) {
        // A stored resistance wins over thickness divided by conductivity: 0.1 m at 0.5 W/mK gives
        // 0.2 only if no resistance is stored. With neither, the layer adds nothing.
        const double r = s.resistenza > 0.0 ? s.resistenza : (s.conduttivita > 0.0 ? s.spessore / s.conduttivita : 0.0);
        return {MatriceResistenzaStrato(r), 0.0};
    }
    return MatriceTrasferimentoStrato(s.spessore, s.calore, s.densita, s.conduttivita);
}

MatriceScalata Superficie(double h)
{
    return {MatriceResistenzaStrato(h == 0.0 ? 0.0 : 1.0 / h), 0.0};
}

struct Lato {
    double capacita, trasmittanza, sfasamento;
};

Lato DaMatrice(const MatriceScalata &z)
{
    return {CalcolaCapacitaAreicaScalata(z, false, kPeriodoGiornaliero) / 1000.0,
            ModuloComplesso(CalcolaTrasmittanzaPeriodicaScalata(z)), SfasamentoDaFase(ArgomentoComplesso(z.m.Z12))};
}

} // namespace

double SfasamentoDaFase(double fase)
{
    // A phase of -π/2 gives 12 - 6 = 6 h; the 24 is added only when |fase| exceeds π.
    const double ore = 12.0 - std::abs(fase) * 12.0 / std::numbers::pi;
    return ore < 0.0 ? ore + 24.0 : ore;
}

ProprietaPeriodiche CalcolaProprietaPeriodiche(const std::vector<StratoPeriodico> &strati, double p, double q)
{
    // forward: S(q) · L(last) · … · L(first) · S(p); reverse: S(p) · L(first) · … · L(last) · S(q)
    MatriceScalata avanti = Superficie(q);
    for (auto s = strati.rbegin(); s != strati.rend(); ++s)
        avanti = MoltiplicaMatriciScalate(avanti, MatriceStrato(*s));
    avanti = MoltiplicaMatriciScalate(avanti, Superficie(p));

    MatriceScalata indietro = Superficie(p);
    for (const StratoPeriodico &s : strati)
        indietro = MoltiplicaMatriciScalate(indietro, MatriceStrato(s));
    indietro = MoltiplicaMatriciScalate(indietro, Superficie(q));

    const Lato a = DaMatrice(avanti), b = DaMatrice(indietro);
    return {a.capacita, b.capacita, a.trasmittanza, b.trasmittanza, a.sfasamento, b.sfasamento};
}
