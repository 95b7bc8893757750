#include "calc/routines/elemento_ventilato.h"

double CalcolaFattoreElementoVentilato(double trasmittanza, double conduttanzaInterna, double conduttanzaEsterna,
                                       double rapportoAperture)
{
    double f = 0.0;
    if (rapportoAperture <= 0.05)
        f = 0.8;
    else if (rapportoAperture <= 0.1)
        f = 0.5;
    const double denominatore = conduttanzaInterna + conduttanzaEsterna + 15.0;
    // both conductances are positive in use; a denominator of 0 leaves only the first term
    const double serie = denominatore != 0.0 ? conduttanzaInterna * conduttanzaEsterna / denominatore : 0.0;
    return f * trasmittanza + (1.0 - f) * serie;
}
