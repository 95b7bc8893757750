/*
 * Converts preset codes to snap-mode bits and back. Codes 0 to 11 survive the round trip, but a
 * mix of modes without a preset is reduced to one: Medio | Centro is saved as 4 and comes back as
 * Centro alone.
 */
#include "cad/base/modi_osnap.h"

#include <array>
#include <utility>

namespace cad {

std::uint16_t ModiDaCodiceSnap(int codice)
{
    using namespace osnap;
    // The position in the array is the code, so reordering it would change the meaning of saved
    // values.
    constexpr std::array<std::uint16_t, 12> modi = {0,    Nodi,  Fine, Medio, Centro, Intersezione, Perpendicolare,
                                                    Vicino, Testo, TratteggioArea, Nodi | Fine,
                                                    Nodi | Fine | Intersezione};
    return codice >= 0 && codice < int(modi.size()) ? modi[codice] : 0;
}

std::optional<int> CodiceSnapSalvato(std::uint16_t modi)
{
    using namespace osnap;
    const auto tutti = [modi](std::uint16_t bit) { return (modi & bit) == bit; };
    // Tested before the pair, because a mask holding all three bits also holds Nodi | Fine and
    // would give 10.
    if (tutti(Nodi | Fine | Intersezione))
        return 11;
    if (tutti(Nodi | Fine))
        return 10;
    constexpr std::array<std::pair<std::uint16_t, int>, 9> ordine = {{{TratteggioArea, 9},
                                                                       {Testo, 8},
                                                                       {Vicino, 7},
                                                                       {Perpendicolare, 6},
                                                                       {Intersezione, 5},
                                                                       {Centro, 4},
                                                                       {Medio, 3},
                                                                       {Fine, 2},
                                                                       {Nodi, 1}}};
    for (const auto &[bit, codice] : ordine)
        if (modi & bit)
            return codice;
    if (modi == 0)
        return 0;
    // Reached with Tangente alone, for example; SalvaPreferenzeRegistro then leaves the stored
    // code as it was.
    return std::nullopt;
}

}  // namespace cad
