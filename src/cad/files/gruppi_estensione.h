#pragma once
// The groups of references ("102" groups) of a kept record that stay with it while the objects
// of its file are written back with their handles: its extension dictionary and its reactors.

#include "cad/geometry/info_entita.h"

#include <vector>

namespace cad {

// The "{ACAD_XDICTIONARY" and "{ACAD_REACTORS" groups of the first record of the pairs (up to
// its next keyword), each with its opening and closing "102" pairs, in their order.
std::vector<CoppiaDXF> GruppiDiEstensione(const std::vector<CoppiaDXF> &coppie);

}  // namespace cad
