/*
 * Scales the loss data of an element by the share of sky its tilt lets it see, cutting negative
 * products to zero.
 */
#include "calc/routines/envelope/calcola_extraflusso_elemento.h"

#include <cmath>
#include <numbers>

double CalcolaExtraflussoElemento(double emissivita, double area, double trasmittanza, double resistenzaEsterna,
                                  double inclinazione, double fattoreCielo)
{
    const double beta = inclinazione * std::numbers::pi / 180.0;
    // Tilt 90° gives 0.5, 0° gives 1.
    const double x = (1.0 + std::cos(beta)) / 2.0 * fattoreCielo * emissivita * area * trasmittanza * resistenzaEsterna;
    return x < 0 ? 0.0 : x;
}
