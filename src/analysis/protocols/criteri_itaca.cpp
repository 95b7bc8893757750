/*
 * Turns the values of an IngressiITACA into percentages or points and keeps no state. Most
 * criteria are ratios through PercentualeITACA; 2.1.6 and 2.2.1 check their inputs first, then a
 * Punti function picks the band. An empty result means not assessed, which is not a score of 0.
 */
#include "analysis/protocols/criteri_itaca.h"

namespace {

// The bounds must rise, because PuntiCriterio216 stops at the first match: 0.13 gets 3 points,
// while 0.17 passes all three and gets -1.
constexpr FasciaPunti216 kFasce216[] = {{0.12, 5}, {0.136, 3}, {0.162, 0}};

// a × 100 / b; none when b is not positive.
std::optional<double> PercentualeITACA(double a, double b)
{
    return b > 0 ? std::optional(a * 100 / b) : std::nullopt;
}

} // namespace

std::optional<double> CalcolaCriterio212(const IngressiITACA &d) { return PercentualeITACA(d.UMEDIA, d.UMEDIALIM); }
std::optional<double> CalcolaCriterio213(const IngressiITACA &d) { return PercentualeITACA(d.QH, d.QHLIM); }
std::optional<double> CalcolaCriterio214(const IngressiITACA &d) { return PercentualeITACA(d.EPI, d.EPILIM); }
std::optional<double> CalcolaCriterio217(const IngressiITACA &d) { return PercentualeITACA(d.QC, d.QCLIM); }

std::optional<double> CalcolaCriterio218(const IngressiITACA &d)
{
    // An EPE of 0 counts as no value; the ratio alone would report 0%.
    return d.EPE > 0 ? PercentualeITACA(d.EPE, d.EPELIM) : std::nullopt;
}

std::optional<double> CalcolaCriterio216(const IngressiITACA &d)
{
    return d.YIETOT > 0 ? std::optional<double>(PuntiCriterio216(d.YIETOT)) : std::nullopt;
}

std::optional<double> CalcolaCriterio221(const IngressiITACA &d)
{
    // the floors choose the bands: without them (nor a historic centre) there is no score
    if (d.EPACS <= 0 || (!d.CENTROSTORICO && d.NPIANI <= 0))
        return std::nullopt;
    return PuntiCriterio221(d.EPACSFS, d.NPIANI, d.CENTROSTORICO);
}

std::span<const FasciaPunti216> FascePunti216() { return kFasce216; }

int PuntiCriterio216(double yieTot)
{
    for (const FasciaPunti216 &f : kFasce216)
        if (yieTot <= f.fino)
            return f.punti;
    return kPuntiOltre216;
}

Soglie221 SoglieCriterio221(int piani, bool centroStorico)
{
    if (centroStorico)
        return kSoglie221CentroStorico;
    return piani <= 4 ? kSoglie221FinoA4Piani : kSoglie221DaCinquePiani;
}

int PuntiCriterio221(double quotaSolare, int piani, bool centroStorico)
{
    const Soglie221 s = SoglieCriterio221(piani, centroStorico);
    // Tested from the highest threshold down: a share of 62 earns 3 points with 4 floors (t2 is
    // 62) but 5 with 5 floors (t3 is 60).
    const int fascia = quotaSolare >= s.t3 ? 3 : quotaSolare >= s.t2 ? 2 : quotaSolare >= s.t1 ? 1 : 0;
    return kPunti221[fascia];
}
