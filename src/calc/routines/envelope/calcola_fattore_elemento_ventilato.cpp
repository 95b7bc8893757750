/*
 * Blends two conductances by a stepped weight: t = 0.07 weighs U by 0.5.
 */
#include "calc/routines/envelope/calcola_fattore_elemento_ventilato.h"

double CalcolaFattoreElementoVentilato(double U, double Ui, double Ue, double t)
{
    const double f = t <= 0.05 ? 0.8 : t <= 0.1 ? 0.5 : 0.0;
    return f * U + (1.0 - f) * Ui * Ue / (Ui + Ue + 15.0);
}
