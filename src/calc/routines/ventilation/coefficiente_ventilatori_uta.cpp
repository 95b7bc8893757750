/*
 * Picks the fan power from the fans present; recovery matters only with both.
 */
#include "calc/routines/ventilation/coefficiente_ventilatori_uta.h"

double LeggiCoefficienteVentilatoriUTA(bool mandata, bool ripresa, bool recupero)
{
    if (mandata && ripresa)
        return recupero ? 0.5 : 0.35;
    if (mandata)
        return 0.3;
    return 0.25;
}
