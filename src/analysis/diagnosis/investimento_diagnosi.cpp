/*
 * Works out what a measure costs and returns year by year and condenses it into a few indices.
 * CalcolaInvestimento turns the costs and savings into one flow a year, summing and discounting
 * them as it goes, then passes the same flows to TassoInternoRendimento. That tries Newton's
 * method first and falls back on bisection, which weighs each trial rate with ValoreAttuale. A
 * flow's position in the vector is its year, so the order matters throughout, and nothing is kept
 * between calls.
 */
#include "analysis/diagnosis/investimento_diagnosi.h"

#include <cmath>

// The rate is a fraction above -1, not a percentage, and flow 0 is not discounted: -100 and 110 at
// 0.1 give -100 + 110 / 1.1 = 0.
double ValoreAttuale(const std::vector<double> &flussi, double tasso)
{
    double somma = 0;
    for (std::size_t i = 0; i < flussi.size(); ++i)
        somma += flussi[i] / std::pow(1 + tasso, double(i));
    return somma;
}

namespace {

// The present value split into its positive and negative flows, at x = 1 / (1 + r), with
// their derivatives in t = ln x.
struct Parti {
    double positiva = 0, negativa = 0, dPositiva = 0, dNegativa = 0;
};

// The derivative of x^i in ln x is i times x^i, so each derivative is the same sum weighted by the
// year.
Parti Dividi(const std::vector<double> &flussi, double x)
{
    Parti p;
    for (std::size_t i = 0; i < flussi.size(); ++i) {
        const double v = flussi[i] * std::pow(x, double(i));
        (flussi[i] > 0 ? p.positiva : p.negativa) += v;
        (flussi[i] > 0 ? p.dPositiva : p.dNegativa) += double(i) * v;
    }
    return p;
}

// Bisection on the rate; false when no change of sign is found.
bool Bisezione(const std::vector<double> &flussi, double &tasso)
{
    // Just above -100 %, since at -1 itself the discount factor would be a division by zero.
    double basso = -1 + 1e-9, alto = 1;
    const double vBasso = ValoreAttuale(flussi, basso);
    // The upper end starts at 100 % and doubles until the value there has the other sign.
    while (alto < 1e6 && (ValoreAttuale(flussi, alto) > 0) == (vBasso > 0))
        alto *= 2;
    if ((ValoreAttuale(flussi, alto) > 0) == (vBasso > 0))
        return false;
    for (int i = 0; i < 200 && alto - basso > 1e-12; ++i) {
        const double medio = (basso + alto) / 2;
        ((ValoreAttuale(flussi, medio) > 0) == (vBasso > 0) ? basso : alto) = medio;
    }
    tasso = (basso + alto) / 2;
    return true;
}

} // namespace

EsitoTasso TassoInternoRendimento(const std::vector<double> &flussi, int passiNewton)
{
    double t = 0;
    for (int passo = 0; passo < passiNewton; ++passo) {
        const Parti p = Dividi(flussi, std::exp(t));
        if (p.negativa >= 0 || p.positiva <= 0)
            return {-100, true};
        // A Newton step on ln(-N / P), with N the negative and P the positive part. For -100 and
        // 110 it is ln(100 / 110) / (0 - 1) = 0.0953; t becomes -0.0953 and the rate e^0.0953 - 1
        // = 10 %.
        const double delta =
            std::log(-p.negativa / p.positiva) / (p.dNegativa / p.negativa - p.dPositiva / p.positiva);
        // Leaving here keeps t at its last value, which the final return may still need.
        if (!std::isfinite(delta))
            break;
        t -= delta;
        if (std::abs(delta) < 1e-12 * std::abs(t) + 1e-15)
            return {100 * (std::exp(-t) - 1), true};
    }
    const Parti p = Dividi(flussi, 1);
    if (p.negativa >= 0 || p.positiva <= 0)
        return {-100, true};
    double tasso = 0;
    if (Bisezione(flussi, tasso))
        return {100 * tasso, true};
    // no rate cancels the value: the last estimate of the iterations, said to be one
    return {std::isfinite(t) ? 100 * (std::exp(-t) - 1) : 0, false};
}

EsitoInvestimento CalcolaInvestimento(const DatiInvestimento &d)
{
    EsitoInvestimento e;
    // A negative life counts as 0 and leaves just the row of year 0.
    const int n = std::max(d.anni, 0);
    e.righe.resize(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        e.righe[std::size_t(i)].anno = i;
    if (d.costoIntervento <= 0)
        return e;
    const double c0 = d.costoIntervento, mg = d.risparmioManutenzione + d.risparmioGestione;
    std::vector<double> flussi(std::size_t(n) + 1);
    flussi[0] = -c0;
    e.righe[0].flussoCassa = e.righe[0].flussoCumulato = -c0;
    double cumulato = -c0;
    e.van = -c0;
    for (int i = 1; i <= n; ++i) {
        // The exponent is i - 1, so year 1 is at today's prices: with 3 % the factors are 1, 1.03,
        // 1.0609. Energy follows its own increase, maintenance and management follow inflation,
        // and the deduction stays constant.
        const double ke = std::pow(1 + d.aumentoEnergia / 100, i - 1), kf = std::pow(1 + d.tassoInflazione / 100, i - 1);
        RigaInvestimento &r = e.righe[std::size_t(i)];
        // The maintenance and management savings are shown as costs borne before the measure, so
        // the two yearly costs differ by the flow without the deduction when the energy saving is
        // costoPrima - costoDopo.
        r.costoPrima = ke * d.costoPrima + kf * mg;
        r.costoDopo = ke * d.costoDopo;
        r.manutenzione = kf * d.risparmioManutenzione;
        r.gestione = kf * d.risparmioGestione;
        r.detrazioni = d.detrazioni;
        r.flussoCassa = ke * d.risparmioEnergia + kf * mg + d.detrazioni;
        cumulato += r.flussoCassa;
        r.flussoCumulato = cumulato;
        flussi[std::size_t(i)] = r.flussoCassa;
        e.van += r.flussoCassa / std::pow(1 + d.tassoSconto / 100, i);
        // Counted on undiscounted flows: a cost of 1000 with 400 a year gives -600, -200, 200,
        // hence year 3.
        if (e.annoRitorno == 0 && cumulato > 0)
            e.annoRitorno = i;
    }
    e.tir = TassoInternoRendimento(flussi);
    e.ip = e.van / c0;
    e.conveniente = e.van > 0;
    return e;
}
