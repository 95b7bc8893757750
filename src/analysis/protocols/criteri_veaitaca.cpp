/*
 * Computes the VEA ITACA percentages as stateless ratios of two record values, and the hot-water
 * primary energy as a sum weighted by two factors.
 */
#include "analysis/protocols/criteri_veaitaca.h"

namespace {

// a / b × 100; none when b is not positive.
std::optional<double> PercentualeVEA(double a, double b) { return b > 0 ? std::optional(a / b * 100) : std::nullopt; }

} // namespace

std::optional<double> CalcolaCriterioB12(const IngressiVEAITACA &d) { return PercentualeVEA(d.EPI, d.EPILIM); }
std::optional<double> CalcolaCriterioB33(const IngressiVEAITACA &d) { return PercentualeVEA(d.QGEL, d.QEL); }
std::optional<double> CalcolaCriterioB62(const IngressiVEAITACA &d) { return PercentualeVEA(d.EPEINVOL, d.EPEINVOLLIM); }

std::optional<double> CalcolaCriterioB63(const IngressiVEAITACA &d)
{
    return d.UMEDIALIM > 0 ? std::optional(d.UMEDIA * 100 / d.UMEDIALIM) : std::nullopt;
}

std::optional<double> CalcolaCriterioB64(const IngressiVEAITACA &d)
{
    return PercentualeVEA(d.SOMMATORIA_G_INF, d.SOMMATORIA_PESO_ESP);
}

std::optional<double> CalcolaCriterioB65(const IngressiVEAITACA &d) { return PercentualeVEA(d.YIEMED, d.YIELIM); }
std::optional<double> CalcolaCriterioC12(const IngressiVEAITACA &d) { return PercentualeVEA(d.CO2, d.CO2_EDIFICIO_STD); }

std::optional<double> CalcolaEPacsVEAITACA(const IngressiVEAITACA &d)
{
    // Only the net electricity matters: with QAUXW 3 and QGELW 3 it is 0, and a missing FPEL does
    // not block the result.
    const double ausiliariRete = d.QAUXW - d.QGELW;
    if (d.FP <= 0 || (ausiliariRete != 0 && d.FPEL <= 0))
        return std::nullopt;
    // With QW 10, QLW 2, QGW 4, FP 1, a net 2 of electricity and FPEL 2, this gives 8 + 4 = 12.
    return (d.QW + d.QLW - d.QGW) * d.FP + ausiliariRete * d.FPEL;
}
