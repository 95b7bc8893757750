/*
 * Builds the snap markers as lists of figures in integer pixel coordinates around a centre point,
 * and draws nothing itself. Both functions scale their shapes from the half and the quarter of the
 * requested size.
 */
#include "cad/selection/marcatore_osnap.h"

namespace cad {

std::vector<FiguraMarcatore> FigureMarcatoreOsnap(int x, int y, int tipo, int s)
{
    // Integer division drops the remainder: a size of 11 gives h = 5 and q = 2, so the figure
    // spans 10 pixels.
    const int h = s / 2, q = s / 4;
    using F = FiguraMarcatore;
    const F croce1{F::Linea, {x - h, y - h, x + h, y + h}}, croce2{F::Linea, {x + h, y - h, x - h, y + h}};
    const F cerchio{F::Ellisse, {x - h, y - h, x + h, y + h}};
    switch (tipo) {
    case 0: return {cerchio, croce1, croce2};
    case 1: return {{F::Contorno, {x - h, y - h, x + h, y - h, x + h, y + h, x - h, y + h, x - h, y - h}}};
    case 2: return {{F::Contorno, {x, y - h, x + h, y + h, x - h, y + h, x, y - h}}};
    case 3: return {cerchio};
    case 4: return {croce1, croce2};
    case 5:
        return {{F::Linea, {x - h, y - h, x - h, y + h}},
                {F::Linea, {x + h, y + h, x - h, y + h}},
                {F::Linea, {x, y, x, y + h}},
                {F::Linea, {x, y, x - h, y}}};
    // The second side runs from the top right to the bottom left corner, so the outline crosses
    // itself and forms an hourglass; the last point repeats the first to close it.
    case 7: return {{F::Contorno, {x - h, y - h, x + h, y - h, x - h, y + h, x + h, y + h, x - h, y - h}}};
    case 8:
        return {{F::Linea, {x - h, y + h, x, y - h}}, {F::Linea, {x, y - h, x + h, y + h}},
                {F::Linea, {x - q, y + q, x + q, y + q}}};
    default: return {};
    }
}

std::vector<FiguraMarcatore> FigureMarcatoreSnap(int x, int y, int s)
{
    const int h = s / 2, q = s / 4;
    using F = FiguraMarcatore;
    return {{F::Contorno, {x - q, y - q, x + q, y - q, x + q, y + q, x - q, y + q, x - q, y - q}},
            {F::Linea, {x, y - h, x, y + h}},
            {F::Linea, {x - h, y, x + h, y}}};
}

}  // namespace cad
