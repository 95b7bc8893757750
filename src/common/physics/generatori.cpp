/*
 * Ranks generator types and derives useful output by taking percentage losses off the nominal
 * output, with a heat pump passed through unchanged. Only the condensing boiler recovers part of
 * its flue loss.
 */
#include "common/physics/generatori.h"

int ClassificaTipoGeneratore(const QString &tipo)
{
    if (tipo == QLatin1String("FOTOVOLTAICO"))
        return -1;
    if (tipo == QLatin1String("SOLARE TERMICO") || tipo == QLatin1String("TELERISCALDAMENTO"))
        return 1;
    if (tipo == QLatin1String("COGENERATORE"))
        return 2;
    if (tipo == QLatin1String("GENERATORE A BIOMASSA"))
        return 3;
    if (tipo == QLatin1String("POMPA DI CALORE"))
        return 4;
    return 5;
}

double CalcolaPotenzaUtileGeneratore(const DatiPotenzaGeneratore &g, const DatiCombustibile &combustibile)
{
    const QString tipo = g.tipo.toUpper();
    const double P = g.potenzaNominale;
    if (tipo == QLatin1String("POMPA DI CALORE"))
        return P;
    if (tipo != QLatin1String("CALDAIA A GAS A CONDENSAZIONE"))
        return P - (g.perditeInvolucro + g.perditeCaminoAcceso) * P / 100.0;

    // condensation gain at the return temperature, on the line through 30 °C and 50 °C
    const double c30 = g.condensazioneC30, c50 = g.condensazioneC50;
    // A return of 30 gives c30, 50 gives c50, and 40 their average; outside that range the line is
    // extrapolated.
    const double h = (c50 - c30) * g.temperaturaRitorno / 20.0 + 2.5 * c30 - 1.5 * c50;
    const double pci = combustibile.nPCI, pcs = combustibile.nPCS;
    const double gg = (pcs - pci) / 2.5;
    // An unknown carrier has both values at -1, so gg is 0 and no gain is credited.
    const double r = (gg != 0.0 && pci != 0.0) ? (pcs - pci) / pci * 100.0 * h / gg : 0.0;
    return P - (g.perditeInvolucro + (g.perditeCaminoAcceso - r)) * P / 100.0;
}
