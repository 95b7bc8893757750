#include "calc/routines/distribution_emission/esponente_terminali.h"

#include <array>
#include <cstddef>

double LeggiEsponenteTerminali(int tipoEmissione)
{
    static constexpr std::array<double, 21> kEsponenti = {
        0.0,                                    // no emitter
        1.4, 1.0, 1.0,                          // convectors, fan coils, air vents
        1.3, 1.3, 1.3, 1.3,                     // radiators
        1.1, 1.1, 1.1, 1.1,                     // embedded panels
        1.0, 1.0, 1.0, 1.0, 1.0,                // air heaters, radiant strips, infrared
        1.1, 1.1, 1.1, 1.1,                     // thermally decoupled panels
    };
    if (tipoEmissione < 0 || tipoEmissione >= int(kEsponenti.size()))
        return 0.0;
    return kEsponenti[size_t(tipoEmissione)];
}
