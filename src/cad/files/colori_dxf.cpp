/*
 * Converts colours between the drawing's values and the numbers of DXF files, in both directions.
 * Exact matches in a fixed table are tried first; other colours go through a hue table whose index
 * combines a hue in the tens with a darkness step in the units. The reading and writing functions
 * at the end add the by-layer number and the marker bit that keeps small colour values apart from
 * palette indexes.
 */
#include "cad/files/colori_dxf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cad {

namespace {

// Colour values and indexes that the two directions share.
constexpr std::pair<std::int64_t, int> kFissi[] = {
    {0x000000, 250}, {0x0000FF, 1}, {0x00FFFF, 2}, {0x00FF00, 3}, {0xFFFF00, 4}, {0xFF0000, 5},   {0xFF00FF, 6},
    {0xFFFFFF, 7},   {0x7F7F7F, 8}, {0xBFBFBF, 9}, {0x555555, 251}, {0x888888, 252}, {0xAAAAAA, 253}, {0xDDDDDD, 254}};

// Base index of the hue of quantised components $BBGGRR.
constexpr std::pair<int, int> kTinte[] = {
    {0x000000, 250}, {0x00003F, 12},  {0x00007F, 15},  {0x0000BF, 17},  {0x0000FF, 10},  {0x003F00, 92},
    {0x003FFF, 20},  {0x007F00, 95},  {0x007FFF, 30},  {0x00BF00, 97},  {0x00BFFF, 40},  {0x00FFFF, 50},
    {0x3F0000, 172}, {0x3F00FF, 240}, {0x3FFF00, 100}, {0x7F0000, 175}, {0x7F00FF, 230}, {0x7FFF00, 110},
    {0x00FF00, 90},  {0x00FF3F, 80},  {0x00FF7F, 70},  {0x00FFBF, 60},  {0xBF0000, 177}, {0xBF00FF, 220},
    {0xBFFF00, 120}, {0xFF0000, 170}, {0xFF003F, 180}, {0xFF007F, 190}, {0xFF00BF, 200}, {0xFF00FF, 210},
    {0xFF3F00, 160}, {0xFF7F00, 150}, {0xFFBF00, 140}, {0xFFFF00, 130}};

// Rounds a component to the nearest of the five levels used in kTinte. The limits lie halfway
// between levels: 94 goes to 0x3F (63), 95 to 0x7F (127).
int quantizza(int k)
{
    if (k < 31)
        return 0x00;
    if (k < 95)
        return 0x3F;
    if (k < 159)
        return 0x7F;
    if (k < 223)
        return 0xBF;
    return 0xFF;
}

}  // namespace

int IndiceDXFDaColore(std::int64_t colore)
{
    if (colore == -1)
        return 256;
    for (const auto &[valore, indice] : kFissi)
        if (valore == colore)
            return indice;
    // The components are stretched so that the smallest becomes 0 and the largest 255, which
    // isolates the hue; the chroma then gives the darkness step. Dark red 0x00007F has chroma 127
    // and hue 0x0000FF, base 10, and (255 - 127) / 15 = 8 makes index 18.
    const int rosso = int(colore & 0xFF), verde = int((colore >> 8) & 0xFF), blu = int((colore >> 16) & 0xFF);
    const int minimo = std::min({rosso, verde, blu}), massimo = std::max({rosso, verde, blu});
    const int croma = massimo - minimo;
    const auto normale = [&](int c) {
        // Equal components have no spread to divide by, so the quota is fixed at 1.
        const double quota = croma == 0 ? 1.0 : double(c - minimo) / croma;
        return quantizza(int(std::nearbyint(255 * quota)));
    };
    const int tinta = (normale(blu) << 16) | (normale(verde) << 8) | normale(rosso);
    int base = 7;
    for (const auto &[valore, indice] : kTinte)
        if (valore == tinta)
            base = indice;
    int indice = base + (255 - croma) / 15;
    // Steps added to the last hue can run past the table: 240 + 13 = 253 would be read as a grey,
    // and wraps to 13.
    if (indice > 249)
        indice -= 240;
    return indice;
}

std::int64_t ColoreDaIndiceDXF(int indice)
{
    if (indice == -1)
        return -1;
    if (indice == 255)
        return 0xFFFFFF;
    for (const auto &[valore, fisso] : kFissi)
        if (fisso == indice)
            return valore;
    if (indice < 10 || indice > 249)
        return 0xFFFFFF;
    // The three channels follow the same ramp, shifted by eight hues from one another. Index 35 is
    // hue 3, step 5: red 255, green 127, blue 0, each lowered by 80 and held at 0, giving
    // 0x002FAF.
    const int h = indice / 10, s = indice % 10;
    const int blu = (h == 10 || h == 24) ? 0x3F : (h == 11 || h == 23) ? 0x7F : (h == 12 || h == 22) ? 0xBF
                  : (h >= 13 && h <= 21) ? 0xFF : 0;
    const int verde = (h == 2 || h == 16) ? 0x3F : (h == 3 || h == 15) ? 0x7F : (h == 4 || h == 14) ? 0xBF
                    : (h >= 5 && h <= 13) ? 0xFF : 0;
    const int rosso = ((h >= 1 && h <= 5) || (h >= 21 && h <= 24)) ? 0xFF : (h == 6 || h == 20) ? 0xBF
                    : (h == 7 || h == 19) ? 0x7F : (h == 8 || h == 18) ? 0x3F : 0;
    const auto abbassa = [s](int c) { return std::max(c - 16 * s, 0); };
    return (std::int64_t(abbassa(blu)) << 16) | (abbassa(verde) << 8) | abbassa(rosso);
}

std::int64_t ColoreDaDXF(std::int64_t numero, bool soloACI)
{
    // Tested before the palette, which would answer white for 256.
    if (numero == 256)
        return -1;
    // In an ACI-only file a number above 256 is no index; it is passed on as 0, which the palette
    // turns into white.
    if (numero < 8 || soloACI)
        return ColoreDaIndiceDXF(numero > 256 ? 0 : int(numero));
    return numero & 0xFFFFFF;  // the bit above the colour marks a value that would read as an index
}

std::int64_t ColorePerDXF(std::int64_t colore, int modo)
{
    switch (modo) {
    case 0:
        // A value the reader would take for a palette index or for "by layer" goes with the bit
        // above the colour set, which the reader drops: black stays black.
        return colore >= 0 && (colore < 8 || colore == 256) ? colore | 0x1000000 : colore;
    case 1: return IndiceDXFDaColore(colore);
    case 2: return 0;
    case 4: return 16777215;
    case 5: return 7;
    default: return kNessunColoreDXF;
    }
}

std::int64_t ColoreVeroDXF(std::int64_t valore)
{
    // The outer bytes change places and green stays: 0x112233 becomes 0x332211. Bits above the
    // 24th are dropped.
    return ((valore & 0xFF) << 16) | (valore & 0xFF00) | ((valore >> 16) & 0xFF);
}

}  // namespace cad
