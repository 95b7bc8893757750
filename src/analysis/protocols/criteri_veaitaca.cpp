#include "analysis/protocols/criteri_veaitaca.h"

namespace {

// a / b × 100, or the current value when b is not positive.
double PercentualeVEA(double a, double b, double attuale) { return b > 0 ? a / b * 100 : attuale; }

} // namespace

double CalcolaCriterioB12(const IngressiVEAITACA &d, double attuale) { return PercentualeVEA(d.EPI, d.EPILIM, attuale); }
double CalcolaCriterioB33(const IngressiVEAITACA &d, double attuale) { return PercentualeVEA(d.QGEL, d.QEL, attuale); }

double CalcolaCriterioB62(const IngressiVEAITACA &d, double attuale)
{
    return PercentualeVEA(d.EPEINVOL, d.EPEINVOLLIM, attuale);
}

double CalcolaCriterioB63(const IngressiVEAITACA &d, double attuale)
{
    return d.UMEDIALIM > 0 ? d.UMEDIA * 100 / d.UMEDIALIM : attuale;
}

double CalcolaCriterioB64(const IngressiVEAITACA &d, double attuale)
{
    return PercentualeVEA(d.SOMMATORIA_G_INF, d.SOMMATORIA_PESO_ESP, attuale);
}

double CalcolaCriterioB65(const IngressiVEAITACA &d, double attuale) { return PercentualeVEA(d.YIEMED, d.YIELIM, attuale); }

double CalcolaCriterioC12(const IngressiVEAITACA &d, double attuale)
{
    return PercentualeVEA(d.CO2, d.CO2_EDIFICIO_STD, attuale);
}

double CalcolaEPacsVEAITACA(const IngressiVEAITACA &d)
{
    return (d.QW + d.QLW - d.QGW) * d.FP + (d.QAUXW - d.QGELW) * d.FPEL;
}
