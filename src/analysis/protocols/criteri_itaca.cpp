#include "analysis/protocols/criteri_itaca.h"

namespace {

constexpr FasciaPunti216 kFasce216[] = {{0.12, 5}, {0.136, 3}, {0.162, 0}};

// a × 100 / b, or the current value when b is not positive.
double PercentualeITACA(double a, double b, double attuale) { return b > 0 ? a * 100 / b : attuale; }

} // namespace

double CalcolaCriterio212(const IngressiITACA &d, double attuale) { return PercentualeITACA(d.UMEDIA, d.UMEDIALIM, attuale); }
double CalcolaCriterio213(const IngressiITACA &d, double attuale) { return PercentualeITACA(d.QH, d.QHLIM, attuale); }
double CalcolaCriterio214(const IngressiITACA &d, double attuale) { return PercentualeITACA(d.EPI, d.EPILIM, attuale); }
double CalcolaCriterio217(const IngressiITACA &d, double attuale) { return PercentualeITACA(d.QC, d.QCLIM, attuale); }

double CalcolaCriterio218(const IngressiITACA &d, double attuale)
{
    return d.EPE > 0 ? PercentualeITACA(d.EPE, d.EPELIM, attuale) : attuale;
}

double CalcolaCriterio216(const IngressiITACA &d, double attuale)
{
    return d.YIETOT > 0 ? PuntiCriterio216(d.YIETOT) : attuale;
}

double CalcolaCriterio221(const IngressiITACA &d, double attuale)
{
    return d.EPACS > 0 ? PuntiCriterio221(d.EPACSFS, d.NPIANI, d.CENTROSTORICO) : attuale;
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
    const int fascia = quotaSolare >= s.t3 ? 3 : quotaSolare >= s.t2 ? 2 : quotaSolare >= s.t1 ? 1 : 0;
    return kPunti221[fascia];
}
