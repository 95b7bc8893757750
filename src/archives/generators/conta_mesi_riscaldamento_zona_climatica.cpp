/*
 * Finds the season's length by exact, case-sensitive match on the zone letter, so a lower-case "d"
 * gives 7.
 */
#include "archives/generators/conta_mesi_riscaldamento_zona_climatica.h"

int ContaMesiRiscaldamentoZonaClimatica(const QString &zonaClimatica)
{
    if (zonaClimatica == QLatin1String("A") || zonaClimatica == QLatin1String("B"))
        return 4;
    if (zonaClimatica == QLatin1String("C"))
        return 5;
    if (zonaClimatica == QLatin1String("D"))
        return 6;
    return 7;
}
