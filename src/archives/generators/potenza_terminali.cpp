/*
 * Adds the reheat allowance, factor times area, to the two design losses.
 */
#include "archives/generators/potenza_terminali.h"

double PotenzaRichiestaTerminali(double fattoreRipresa, const DispersioniProgetto &d)
{
    return fattoreRipresa * d.superficieUtile + d.ventilazione + d.trasmissione;
}
