#pragma once
// Object-snap mode bits and their preset codes (the registry value SavedOsnap and the twelve
// snap-mode commands).

#include <cstdint>
#include <optional>

namespace cad {

namespace osnap {
inline constexpr std::uint16_t Nodi = 0x01, Fine = 0x02, Medio = 0x04, Centro = 0x08, Intersezione = 0x10,
                               Perpendicolare = 0x20, Tangente = 0x40, Vicino = 0x80, Testo = 0x100,
                               TratteggioArea = 0x200;
}  // namespace osnap

// The modes of a preset code 0 to 11; any other code gives none.
std::uint16_t ModiDaCodiceSnap(int codice);
// The preset code saved for the modes: 11 nodes, end and intersection together, 10 nodes and
// end, else the first mode on of hatches and areas 9, text 8, nearest 7, perpendicular 6,
// intersection 5, centre 4, middle 3, end 2, nodes 1; 0 with no mode; nothing when only modes
// without a code are on.
std::optional<int> CodiceSnapSalvato(std::uint16_t modi);

}  // namespace cad
