#pragma once
// Colour numbers of drawing files. Colour values are $00BBGGRR (red in the low byte) or -1 by
// layer; DXF colour indexes run from 0 to 256 (1 to 7 the basic colours, 8 and 9 greys, 10 to
// 249 the hue table, 250 to 255 greys, 256 by layer).

#include <cstdint>

namespace cad {

inline constexpr int kNessunColoreDXF = -10;  // ColorePerDXF: write no colour code

int IndiceDXFDaColore(std::int64_t colore);
std::int64_t ColoreDaIndiceDXF(int indice);
// A number read from a file (its absolute value): below 8, or every number when the file is
// ACI only, through the palette; 256 by layer; any other number is the colour value itself (its
// low 24 bits).
std::int64_t ColoreDaDXF(std::int64_t numero, bool soloACI);
// The number to write for a colour by the save's colour mode: 0 the value (the values below 8 and
// 256 with the bit 24 set, so that they read back as values), 1 the nearest index,
// 2 black 0, 4 white 16777215, 5 white 7, any other kNessunColoreDXF.
std::int64_t ColorePerDXF(std::int64_t colore, int modo);
// A true colour (group 420, $00RRGGBB) as a colour value ($00BBGGRR), and back: the same swap.
std::int64_t ColoreVeroDXF(std::int64_t valore);

}  // namespace cad
