#pragma once
// The figure of a HATCH kept as another program wrote it, for the hatch engine to draw: the
// boundary paths as straight sides (polyline bulges, arcs, elliptic arcs and splines by chords of
// the given step), and the solid fill or the pattern lines the entity carries, turned from its
// plane into the drawing's. The entity itself stays as it was read and goes back so.

#include "cad/geometry/info_entita.h"

#include <optional>

namespace cad {

// Nothing when the pairs do not read as a hatch with a boundary and something to fill it with.
std::optional<TratteggioLetto> LeggiTratteggioConservato(const std::vector<CoppiaDXF> &coppie, double passoCorde);

}  // namespace cad
