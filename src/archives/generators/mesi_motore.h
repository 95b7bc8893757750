#pragma once
// The monthly arrays that the calculation engine exchanges with the generator routines:
// twelve entries in the engine's month order (index 0 is the first month of the heating
// season), energies in MJ, efficiencies in per cent.

#include <QString>
#include <array>

using Mensili = std::array<double, 12>;
using NomiMesi = std::array<QString, 12>;  // "GEN".."DIC"
using GiorniMesi = std::array<int, 12>;
